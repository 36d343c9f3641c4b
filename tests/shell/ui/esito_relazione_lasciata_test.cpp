// The box after a calculation gives the verdict of the calculation just made, also when the
// engineer keeps the report edited in the report editor as it is: the box says that report
// is not of these results, under the name that now says so, and which documents hold them.
#include "foundation/testi.h"
#include "data/dati_arma_quz.h"
#include "data/dati_soll.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"
#include "shell/ui/lavoro_finestra.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string leggi(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The question after the run: the last box.
const EventoUtente* domandaFinale(const RegistratoreUtente& ui)
{
    for (auto e = ui.eventi.rbegin(); e != ui.eventi.rend(); ++e)
        if (e->genere == EventoUtente::Box)
            return &*e;
    return nullptr;
}

// The one file of the folder whose name starts so.
std::string unoChiamato(const std::string& cartella, const std::string& inizio)
{
    std::vector<std::string> r;
    for (const auto& q : std::filesystem::directory_iterator(cartella))
        if (q.path().filename().string().rfind(inizio, 0) == 0)
            r.push_back(q.path().filename().string());
    EXPECT_EQ(r.size(), 1u) << inizio;
    return r.empty() ? std::string() : r[0];
}

// What the box says of the report left and of the documents written by the run.
std::string notaRelazioneLasciata(const std::string& cartella, const std::string& lavoro)
{
    const std::string nuovo = unoChiamato(cartella, "Relaz - non aggiornato 2");
    return caricaTesto(21451, caricaTesto(21458, "Relaz.rtf", nuovo)) + "\n" +
           caricaTesto(21453, caricaTesto(21632, "Ris.rtf") + ", " + caricaTesto(21633, "Distinta.rtf") + " e " +
                                  caricaTesto(21634, lavoro + ".dxf"));
}

TEST_F(Finestra, TheBoxAfterARunGivesItsVerdictWhenTheEditedReportIsLeft)
{
    // 60 t on a 200 x 200 cm base with an allowable soil pressure of 2.5 kg/cm² passes.
    lavoroCalcolabile(*f);
    f->risposteFile = {t / "Esito.quz"};
    ui.pulisci();
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
    ASSERT_TRUE(domandaFinale(ui));
    EXPECT_EQ(domandaFinale(ui)->testo, caricaTesto(21422));
    const std::string relazione = f->dirDatiLavoro + "Relaz.rtf";

    // The engineer adds a note in the report editor.
    std::string testo = leggi(relazione);
    ASSERT_FALSE(testo.empty());
    testo.insert(testo.rfind('}'), "\\par Nota dell'ingegnere");
    std::ofstream(relazione, std::ios::binary) << testo;

    // Run again on the same data, Annulla to the question about the edited report, which
    // stays as it was under a name that says it is not of these results: the box is this
    // run's verdict, names the report kept so and the documents that hold these results; the
    // question stays last.
    ui.pulisci();
    ui.risposte = {IDCANCEL};
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
    EXPECT_FALSE(std::filesystem::exists(relazione));
    EXPECT_EQ(leggi(f->dirDatiLavoro + unoChiamato(f->dirDatiLavoro, "Relaz - non aggiornato 2")), testo);
    const EventoUtente* d = domandaFinale(ui);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->testo.substr(0, d->testo.find('\n')), caricaTesto(21422).substr(0, caricaTesto(21422).find('\n')));
    EXPECT_NE(d->testo.find("\n" + notaRelazioneLasciata(f->dirDatiLavoro, "Esito") + "\n"), std::string::npos)
        << d->testo;
    EXPECT_EQ(d->testo.substr(d->testo.rfind('\n') + 1), "Vuoi vedere i risultati?");

    // 200 t exceeds the bearing capacity. The data change names the documents of the old
    // results as such, the edited report under a dated name of its own, so the run writes
    // a report of its own results: the box gives their failed checks, with the warning icon.
    f->datiSoll[2]->N[0] = 200000;
    ui.pulisci();
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
    EXPECT_NE(leggi(relazione).find("VERIFICA NEGATIVA"), std::string::npos);
    bool conservata = false;
    for (const auto& q : std::filesystem::directory_iterator(f->dirDatiLavoro))
        conservata = conservata || leggi(q.path().string()) == testo;
    EXPECT_TRUE(conservata);
    d = domandaFinale(ui);
    ASSERT_TRUE(d);
    EXPECT_NE(d->testo.find("verifiche NEGATIVE (VERIFICHE NON TUTTE POSITIVE"), std::string::npos) << d->testo;
    EXPECT_EQ(d->tipoBox, TipoBox::DomandaAvviso);
    EXPECT_EQ(d->testo.find("Relaz.rtf"), std::string::npos) << d->testo;
}

// On the same data the verification of the typed bars fails and the design then passes: with
// the failed run's report edited and left as it is, the box gives the design's verdict, not
// the one of the report kept.
TEST_F(Finestra, TheBoxAfterADesignGivesItsVerdictNotTheOneOfTheReportLeft)
{
    // 2 Ø8 a direction carry no part of the 60 t footing's overhang moment.
    lavoroCalcolabile(*f);
    for (ArmaturaDirezione* a : {&f->datiArma->armaturaX, &f->datiArma->armaturaY})
        a->numDritti = 2, a->diamDritti = 8;
    f->risposteFile = {t / "Esito.quz"};
    ui.pulisci();
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 438));
    const EventoUtente* d = domandaFinale(ui);
    ASSERT_TRUE(d);
    EXPECT_NE(d->testo.find("NEGATIV"), std::string::npos) << d->testo;
    const std::string relazione = f->dirDatiLavoro + "Relaz.rtf";
    std::string testo = leggi(relazione);
    ASSERT_NE(testo.find("VERIFICA NEGATIVA"), std::string::npos);
    testo.insert(testo.rfind('}'), "\\par Nota dell'ingegnere");
    std::ofstream(relazione, std::ios::binary) << testo;

    ui.pulisci();
    ui.risposte = {IDCANCEL};
    ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
    EXPECT_EQ(leggi(f->dirDatiLavoro + unoChiamato(f->dirDatiLavoro, "Relaz - non aggiornato 2")), testo);
    EXPECT_EQ(leggi(f->dirDatiLavoro + "Ris.rtf").find("VERIFICA NEGATIVA"), std::string::npos);
    d = domandaFinale(ui);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->testo.substr(0, d->testo.find('\n')), caricaTesto(21422).substr(0, caricaTesto(21422).find('\n')));
    EXPECT_NE(d->tipoBox, TipoBox::DomandaAvviso);
    EXPECT_NE(d->testo.find("\n" + notaRelazioneLasciata(f->dirDatiLavoro, "Esito") + "\n"), std::string::npos)
        << d->testo;
}

}  // namespace
