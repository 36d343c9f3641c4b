// The documents of a job's results in its work folder. The engineer's notes in the report,
// the results summary and the bill of bars (saved from the report editor) are never lost: a
// calculation asks once, naming every document that holds notes; the Results commands ask
// before they write one again; a data change sets them aside under dated names, never over
// one another. A document an editor shows already is brought forward there, not opened in a
// second editor. And every document is named for what it is: set aside as "non aggiornato"
// while the data or the method are not those of its results, under its own name again once
// they are.
#include "data/dati_dime.h"
#include "data/ui/dlg_dati_dime.h"
#include "foundation/testi.h"
#include "platform/canale_documento.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"
#include "shell/ui/lavoro_finestra.h"

#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

namespace fs = std::filesystem;

const std::string nota = "Nota dell'ingegnere";

std::string leggi(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool conNota(const std::string& p)
{
    return leggi(p).find(nota) != std::string::npos;
}

// The note added as the report editor saves it: a paragraph before the document's end; in
// the drawing, as a CAD program keeps a comment, a group 999 before its first section.
void annota(const std::string& p)
{
    std::string testo = leggi(p);
    ASSERT_FALSE(testo.empty()) << p;
    if (fs::path(p).extension() == ".dxf")
        testo.insert(0, "999\n" + nota + "\n");
    else
        testo.insert(testo.rfind('}'), "\\par " + nota);
    std::ofstream(p, std::ios::binary) << testo;
}

struct DocumentiLavoro : Finestra {
    std::string dir;
    void calcola()
    {
        ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));  // "vedere i risultati?" no
        dir = f->dirDatiLavoro;
    }
    void SetUp() override
    {
        Finestra::SetUp();
        lavoroCalcolabile(*f);
        f->risposteFile = {t / "Note.quz"};
        calcola();
        for (const char* d : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf"})
            ASSERT_TRUE(fs::exists(dir + d)) << d;
        ui.pulisci();
    }
    // The files of the work folder whose name starts so, with the extension given.
    std::vector<std::string> chiamati(const std::string& inizio, const std::string& estensione = ".rtf") const
    {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            if (n.rfind(inizio, 0) == 0 && e.path().extension() == estensione)
                r.push_back(e.path().string());
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<const EventoUtente*> domande() const
    {
        std::vector<const EventoUtente*> r;
        for (const EventoUtente& e : ui.eventi)
            if (e.genere == EventoUtente::Box && e.testo.find("modificat") != std::string::npos &&
                e.testo.find("dopo che il programma") != std::string::npos)
                r.push_back(&e);
        return r;
    }
    bool aperto(const std::string& p) const
    {
        return std::any_of(ui.eventi.begin(), ui.eventi.end(), [&](const EventoUtente& e) {
            return e.genere == EventoUtente::Programma && e.argomenti == std::vector<std::string>{p};
        });
    }
    // The footing's As typed in the dimensions dialog and confirmed.
    void larghezza(const char* as) { digitaLarghezza(*f, as); }
    // The work folder's files, sorted, the time of a dated name (and the number that tells
    // two of one minute apart) written "<data>".
    std::vector<std::string> elenco() const
    {
        static const std::regex data(R"(\d{4}-\d{2}-\d{2} \d{2}\.\d{2}( \(\d+\))?)");
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(dir))
            r.push_back(std::regex_replace(e.path().filename().string(), data, "<data>"));
        std::sort(r.begin(), r.end());
        return r;
    }
    // The question after the run: the last box.
    std::string domandaFinale() const
    {
        for (auto e = ui.eventi.rbegin(); e != ui.eventi.rend(); ++e)
            if (e->genere == EventoUtente::Box)
                return e->testo;
        return {};
    }
};

// The files of a work folder beside the documents: the job's own, its results and records.
std::vector<std::string> conLavoro(std::vector<std::string> documenti)
{
    for (const char* n : {"dati.dau", "dati.qz2", "dati.vst", "documenti.imp", "isdirty.qz2", "materiali.mtr",
                          "risult.ris", "risultAggiunti.ris", "risultCarLimNCmb_SLU_1.ris", "risultati.imp", "risultatiSigPunzNCmb_SLU_1.ris",
                          "sezioni.sec"})
        documenti.push_back(n);
    std::sort(documenti.begin(), documenti.end());
    return documenti;
}

}  // namespace

// The calculation's one question names each document with notes: Sì keeps each under a
// dated name and writes all three; Annulla leaves those with notes as they are and writes the
// others; No writes over them.
TEST_F(DocumentiLavoro, LaDomandaDelCalcoloNominaOgniDocumentoAnnotato)
{
    for (const char* d : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf"})
        annota(dir + d);
    ui.risposte = {IDYES};
    calcola();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(domande()[0], &ui.eventi[0]);
    EXPECT_EQ(domande()[0]->testo.rfind("I file Relaz.rtf, Ris.rtf e Distinta.rtf sono stati modificati", 0), 0u)
        << domande()[0]->testo;
    EXPECT_EQ(domande()[0]->tipoBox, TipoBox::DomandaAnnulla);
    for (const char* stem : {"Relaz 2", "Ris 2", "Distinta 2"}) {
        const auto copie = chiamati(stem);
        ASSERT_EQ(copie.size(), 1u) << stem;
        EXPECT_TRUE(conNota(copie[0])) << copie[0];
        // The dated name the question gave is the one the copy has.
        EXPECT_NE(domande()[0]->testo.find("\"" + fs::path(copie[0]).filename().string() + "\""), std::string::npos)
            << stem;
    }
    for (const char* d : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf"}) {
        EXPECT_FALSE(conNota(dir + d)) << d;
        EXPECT_FALSE(leggi(dir + d).empty()) << d;
    }

    // Annulla: the summary and the bill with notes stay as they are, under names that say
    // they are not of these results; the report, unchanged, is written.
    annota(dir + "Ris.rtf");
    annota(dir + "Distinta.rtf");
    ui.pulisci();
    ui.risposte = {IDCANCEL};
    calcola();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(domande()[0]->testo.rfind("I file Ris.rtf e Distinta.rtf sono stati modificati", 0), 0u)
        << domande()[0]->testo;
    for (const char* stem : {"Ris - non aggiornato 2", "Distinta - non aggiornato 2"}) {
        ASSERT_EQ(chiamati(stem).size(), 1u) << stem;
        EXPECT_TRUE(conNota(chiamati(stem)[0])) << stem;
    }
    EXPECT_FALSE(fs::exists(dir + "Ris.rtf"));
    EXPECT_FALSE(fs::exists(dir + "Distinta.rtf"));
    EXPECT_FALSE(conNota(dir + "Relaz.rtf"));
    EXPECT_EQ(chiamati("Ris 2").size(), 1u);

    // One document with notes: the question names it alone. No writes over it.
    annota(dir + "Relaz.rtf");
    ui.pulisci();
    ui.risposte = {IDNO};
    calcola();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(domande()[0]->testo.rfind("Il file Relaz.rtf è stato modificato", 0), 0u) << domande()[0]->testo;
    EXPECT_FALSE(conNota(dir + "Relaz.rtf"));
    for (const char* d : {"Ris.rtf", "Distinta.rtf"})
        EXPECT_FALSE(conNota(dir + d)) << d;
    EXPECT_EQ(chiamati("Relaz 2").size(), 1u);
}

// "Risultati" and "Distinta armature" write their document again before they open it: with
// notes in it they ask first, as the report command does.
TEST_F(DocumentiLavoro, IComandiDeiRisultatiChiedonoPrimaDiRiscrivereRiepilogoEDistinta)
{
    for (const auto& [azione, documento, stem] : {std::tuple{"MnRisulVediRis", "Ris.rtf", "Ris 2"},
                                                  std::tuple{"MnRisulDistinta", "Distinta.rtf", "Distinta 2"}}) {
        SCOPED_TRACE(azione);
        const std::string p = dir + documento;
        annota(p);
        // Annulla: opened as it is.
        ui.pulisci();
        ui.risposte = {IDCANCEL};
        f->azione(azione)->trigger();
        ASSERT_EQ(domande().size(), 1u);
        EXPECT_NE(domande()[0]->testo.find("Annulla: lo apre così com'è"), std::string::npos);
        EXPECT_TRUE(conNota(p));
        EXPECT_TRUE(aperto(p));
        // Sì: kept under a dated name, written again and opened.
        ui.pulisci();
        ui.risposte = {IDYES};
        f->azione(azione)->trigger();
        ASSERT_EQ(domande().size(), 1u);
        ASSERT_EQ(chiamati(stem).size(), 1u);
        EXPECT_TRUE(conNota(chiamati(stem)[0]));
        EXPECT_FALSE(conNota(p));
        EXPECT_TRUE(aperto(p));
        // As the program wrote it: no question.
        ui.pulisci();
        f->azione(azione)->trigger();
        EXPECT_TRUE(domande().empty());
        EXPECT_TRUE(aperto(p));
    }
}

// Documents set aside by a data change keep their notes through the next calculation and
// the next change: the newer document goes under a dated name, never over the notes.
TEST_F(DocumentiLavoro, UnSecondoCambioDeiDatiNonCopreLeNote)
{
    larghezza("120");
    const std::string riepilogoSuperato = dir + "Ris - non aggiornato.rtf";
    ASSERT_TRUE(fs::exists(riepilogoSuperato));
    ASSERT_FALSE(fs::exists(dir + "Ris.rtf"));
    // The engineer writes the notes in the summary set aside, and in the bill of the new run.
    annota(riepilogoSuperato);
    calcola();
    annota(dir + "Distinta.rtf");
    ui.pulisci();
    larghezza("140");
    EXPECT_TRUE(conNota(riepilogoSuperato));
    ASSERT_EQ(chiamati("Ris - non aggiornato 2").size(), 1u);
    EXPECT_FALSE(conNota(chiamati("Ris - non aggiornato 2")[0]));
    ASSERT_EQ(chiamati("Distinta - non aggiornato 2").size(), 1u);
    EXPECT_TRUE(conNota(chiamati("Distinta - non aggiornato 2")[0]));
    for (const char* d : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf"})
        EXPECT_FALSE(fs::exists(dir + d)) << d;
    EXPECT_EQ(ui.contaBox(), 0);  // a data change asks nothing
}

// An editor that shows the summary already (its channel open for that file) is asked to
// come forward: no second editor starts on the same file. Once it has closed, one starts.
TEST_F(DocumentiLavoro, UnRiepilogoGiaApertoNellEditorVieneAvanti)
{
    const std::string riepilogo = dir + "Ris.rtf";
    CanaleDocumento editor;
    ASSERT_TRUE(editor.ascolta(riepilogo));
    f->azione("MnRisulVediRis")->trigger();
    EXPECT_EQ(editor.richieste(), 1);
    EXPECT_FALSE(aperto(riepilogo));
    EXPECT_EQ(ui.contaBox(), 0);

    // Another document is not that editor's.
    f->azione("MnRisulRelaz")->trigger();
    EXPECT_EQ(editor.richieste(), 0);
    EXPECT_TRUE(aperto(dir + "Relaz.rtf"));

    editor.chiudi();
    ui.pulisci();
    f->azione("MnRisulVediRis")->trigger();
    EXPECT_TRUE(aperto(riepilogo));
}

// The data back at those of the results, by undoing the change in its dialog, by leaving the
// job with the change not saved, or by switching the method back: the documents
// are the job's current ones again, under their own names, the DXF among them.
TEST_F(DocumentiLavoro, IDocumentiRiprendonoIlLoroNomeQuandoIDatiTornanoQuelliDeiRisultati)
{
    const std::vector<std::string> documenti = {"Relaz.rtf", "Ris.rtf", "Distinta.rtf", "Note.dxf"};
    int passo = 0;
    auto tutti = [&](bool correnti) {
        SCOPED_TRACE(++passo);
        for (const std::string& d : documenti) {
            const fs::path p(d);
            const std::string superato = p.stem().string() + " - non aggiornato" + p.extension().string();
            EXPECT_EQ(fs::exists(dir + d), correnti) << d;
            EXPECT_EQ(fs::exists(dir + superato), !correnti) << superato;
        }
    };
    tutti(true);
    larghezza("120");
    tutti(false);
    larghezza("100");
    tutti(true);

    // Left unsaved: "Dati modificati. Vuoi salvare le modifiche?" No, for a new job. The job
    // on disk (saved with the bars of its design) is at the data of its results as soon as
    // it is left, and so are its documents, before it is ever opened again.
    ASSERT_TRUE(f->comandi.esegui(Menu::File, 104));
    const std::string lavoro = f->fileLavoro;
    larghezza("120");
    tutti(false);
    ui.pulisci();
    ui.risposte = {IDNO};
    f->azione("MnFileNew")->trigger();
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10396));
    ASSERT_NE(f->fileLavoro, lavoro);
    tutti(true);
    ui.pulisci();
    f->risposteFile = {lavoro};
    f->azione("MnFileOpen")->trigger();
    ASSERT_EQ(f->fileLavoro, lavoro);
    tutti(true);
    ui.pulisci();
    f->azione("MnRisulRelaz")->trigger();
    EXPECT_TRUE(aperto(dir + "Relaz.rtf"));

    // The method switched and back.
    f->azione("MnCalcModif")->trigger();
    tutti(false);
    f->azione("MnCalcModif")->trigger();
    tutti(true);
}

// The drawing the calculation writes (crea sempre DXF, on by default) is one of the job's
// documents: changed outside the program, it is asked about with the others. Annulla leaves it
// as it is, named at once as not of these results; the answer Return gives (Sì) keeps it under
// a dated name and writes the new one.
TEST_F(DocumentiLavoro, UnDisegnoModificatoFuoriDalProgrammaNonVieneSovrascritto)
{
    ASSERT_EQ(elenco(), conLavoro({"Distinta.rtf", "Note.dxf", "Relaz.rtf", "Ris.rtf"}));
    annota(dir + "Note.dxf");
    ui.risposte = {IDCANCEL};
    calcola();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(domande()[0]->testo.rfind("Il file Note.dxf è stato modificato", 0), 0u) << domande()[0]->testo;
    EXPECT_EQ(domande()[0]->tipoBox, TipoBox::DomandaAnnulla);
    EXPECT_EQ(elenco(), conLavoro({"Distinta.rtf", "Note - non aggiornato <data>.dxf", "Relaz.rtf", "Ris.rtf"}));
    ASSERT_EQ(chiamati("Note - non aggiornato 2", ".dxf").size(), 1u);
    const std::string lasciato = fs::path(chiamati("Note - non aggiornato 2", ".dxf")[0]).filename().string();
    EXPECT_TRUE(conNota(dir + lasciato));
    EXPECT_NE(domandaFinale().find(caricaTesto(21451, caricaTesto(21458, "Note.dxf", lasciato))), std::string::npos)
        << domandaFinale();

    // Written again, changed again: Sì.
    calcola();
    annota(dir + "Note.dxf");
    ui.pulisci();
    ui.risposte = {IDYES};
    calcola();
    ASSERT_EQ(domande().size(), 1u);
    EXPECT_EQ(elenco(), conLavoro({"Distinta.rtf", "Note - non aggiornato <data>.dxf", "Note <data>.dxf", "Note.dxf",
                                   "Relaz.rtf", "Ris.rtf"}));
    ASSERT_EQ(chiamati("Note 2", ".dxf").size(), 1u);
    EXPECT_TRUE(conNota(chiamati("Note 2", ".dxf")[0]));
    EXPECT_FALSE(conNota(dir + "Note.dxf"));
}

// With the report and the summary both changed and left as they are, the box after the run
// names them under the names that now say they are not of these results, and the documents
// that hold these results; with every document left, it says that none does.
TEST_F(DocumentiLavoro, IlRiquadroFinaleNominaIDocumentiCheHannoQuestiRisultati)
{
    annota(dir + "Relaz.rtf");
    annota(dir + "Ris.rtf");
    ui.risposte = {IDCANCEL};
    calcola();
    EXPECT_EQ(elenco(), conLavoro({"Distinta.rtf", "Note.dxf", "Relaz - non aggiornato <data>.rtf",
                                   "Ris - non aggiornato <data>.rtf"}));
    ASSERT_EQ(chiamati("Relaz - non aggiornato 2").size(), 1u);
    ASSERT_EQ(chiamati("Ris - non aggiornato 2").size(), 1u);
    const std::string relazione = fs::path(chiamati("Relaz - non aggiornato 2")[0]).filename().string();
    const std::string riepilogo = fs::path(chiamati("Ris - non aggiornato 2")[0]).filename().string();
    const std::string nota = caricaTesto(21459, caricaTesto(21458, "Relaz.rtf", relazione) + " e " +
                                                    caricaTesto(21458, "Ris.rtf", riepilogo)) +
                             "\n" + caricaTesto(21453, caricaTesto(21633, "Distinta.rtf") + " e " +
                                                           caricaTesto(21634, "Note.dxf"));
    EXPECT_NE(domandaFinale().find("\n" + nota + "\n"), std::string::npos) << domandaFinale();
    EXPECT_EQ(domandaFinale().find("sono nel riepilogo"), std::string::npos);

    // Written again, every document changed and left: none holds these results.
    calcola();
    for (const char* d : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf", "Note.dxf"})
        annota(dir + d);
    ui.pulisci();
    ui.risposte = {IDCANCEL};
    calcola();
    EXPECT_EQ(elenco(), conLavoro({"Distinta - non aggiornato <data>.rtf", "Note - non aggiornato <data>.dxf",
                                   "Relaz - non aggiornato <data>.rtf", "Relaz - non aggiornato <data>.rtf",
                                   "Ris - non aggiornato <data>.rtf", "Ris - non aggiornato <data>.rtf"}));
    EXPECT_NE(domandaFinale().find("\n" + caricaTesto(21454) + "\n"), std::string::npos) << domandaFinale();
}
