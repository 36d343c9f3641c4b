#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "forma_prova.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"
#include "shell/import_dos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// The fields of a DOS job file as the test writes them.
struct FileDos {
    double grado = 44, gammaS = 1.15;
    double spessoreMagrone = 12, larghezzaPilastro = 40, As = 100;
    int16_t tipoForma = 1;
    int16_t combinazioni = 2;
    int16_t ferriL = 1;
    double Mx2 = 20.0;
    size_t taglio = 0;  // bytes kept, 0 all

    std::vector<uint8_t> byte() const
    {
        FileBin f = FileBin::inMemoria();
        f.scriviFloat(0);
        f.scriviZeri(4);
        for (double v : {300.0, 0.2, grado, 15.0, 97.5, 2600.0, 2200.0, 1.5, 0.0035, 0.002, 4400.0, 2.1e6, gammaS,
                         0.01, 3900.0})
            f.scriviDouble(v);
        f.scriviInt16(1);
        f.scriviZeri(6);
        f.scriviDouble(12345);
        f.scriviZeri(24);
        for (double v : {2.2, 0.5, 3.0, 50.0, spessoreMagrone, 200.0, -30.0, 1800.0, 1.6, 1.4})
            f.scriviDouble(v);
        f.scriviZeri(40);
        for (double v : {larghezzaPilastro, 50.0, 99.0})
            f.scriviDouble(v);
        f.scriviInt16(tipoForma);
        f.scriviInt16(1);
        f.scriviZeri(40);
        for (double v : {25.0, 26.0, 27.0, 28.0, As, 110.0, 120.0, 130.0, 60.0, 30.0})
            f.scriviDouble(v);
        f.scriviZeri(40);
        for (double v : {5.0, 14.0, 16.0, 18.0, 20.0, 22.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0})
            f.scriviDouble(v);
        for (int16_t v : {int16_t(0), int16_t(2), ferriL, int16_t(4), int16_t(1)})
            f.scriviInt16(v);
        f.scriviZeri(40);
        f.scriviInt16(combinazioni);
        for (double v : {1000.0, 2000.0, 10.0, Mx2, 30.0, 40.0, 1.0, 2.0, 3.0, 4.0})
            f.scriviDouble(v);
        for (double v : {100.0, 20.0, 80.0, 15.0, 1.5})
            f.scriviDouble(v);
        auto b = f.byte();
        if (taglio)
            b.resize(taglio);
        return b;
    }
};

struct ImportDos : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f{t};
    void SetUp() override
    {
        f.creaOggettiLavoro();
        f.caricaLibreria();
    }
    std::string scrivi(const FileDos& d, const std::string& nome = "PLINTO.QUZ")
    {
        scriviByteFile(t / nome, d.byte());
        return t / nome;
    }
    Materiale* materiale(const std::string& nome) const
    {
        return dynamic_cast<Materiale*>(f.gestMateriali->cercaNome(nome));
    }
};
}

TEST_F(ImportDos, TheFileLandsInTheRecordsAndInANewMaterial)
{
    const std::string origine = f.datiMate->nomeMaterialeFondazione;
    ASSERT_NE(materiale(origine), nullptr);
    Materiale prima(f.gestMateriali);
    prima.inputPropElemento(*materiale(origine));
    ASSERT_EQ(importaDatiDos(scrivi({}), f), 1);

    const DatiVari& v = *f.datiVari;
    EXPECT_EQ(v.tensAmmTerr, 2.2);
    EXPECT_NEAR(v.angAttrTerFond, 26.565, 0.001);  // atan(0.5) in degrees
    EXPECT_EQ(v.maxRappLati, 3);
    EXPECT_EQ(v.hMinima, 50);
    EXPECT_EQ(v.composMagrone, 200);
    EXPECT_EQ(v.quotaRelTerr, -30);
    EXPECT_EQ(v.psTerreno, 1800);
    EXPECT_EQ(v.coefSicRibalt, 1.6);
    EXPECT_EQ(v.coefSicSlitt, 1.4);
    const DatiDime& d = *f.datiDime;
    EXPECT_EQ((std::vector<double>{d.as, d.ad, d.bg, d.bs, d.As, d.Ad, d.Bg, d.Bs, d.Htot, d.Hmin, d.sp}),
              (std::vector<double>{25, 26, 27, 28, 100, 110, 120, 130, 60, 30, 12}));
    EXPECT_EQ(f.datiForm->larghezzaPilastro, 40);
    EXPECT_EQ(f.datiForm->altezzaPilastro, 50);
    EXPECT_EQ(f.datiForm->tipoForma, FormaPlinto::troncoPiramide);
    EXPECT_EQ(f.datiForm->improntaMensola, 1);
    const DatiArmaQuz& a = *f.datiArma;
    EXPECT_EQ(a.copriferro, 5);
    EXPECT_EQ(a.diamBarre[4], 22);
    EXPECT_EQ(a.ancorPiegati, 1);
    EXPECT_EQ(a.sporgenzaFerriRipresa, 9);
    EXPECT_EQ((std::vector<int>{a.staffoniChiusi, a.numMinStaffoni, a.ferriL, a.numFerriRipresa, a.ferriU}),
              (std::vector<int>{0, 2, 1, 4, 1}));
    const DatiSoll& s = *f.datiSoll[2];
    EXPECT_EQ(s.numComb, 2);
    EXPECT_EQ((std::vector<double>{s.N[1], s.Mx[0], s.My[1], s.Tx[0], s.Ty[1]}),
              (std::vector<double>{2000, 10, 40, 1, 4}));
    const DatiPrez& p = *f.datiPrez;
    EXPECT_EQ((std::vector<double>{p.prezzoCls, p.prezzoCasseratura, p.prezzoMagrone, p.prezzoScavo, p.prezzoAcciaio}),
              (std::vector<double>{100, 20, 80, 15, 1.5}));

    // The job now uses a material of its own; the shared one is untouched.
    EXPECT_EQ(f.datiMate->nomeMaterialeFondazione, "DOS PLINTO");
    const Materiale* m = materiale("DOS PLINTO");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rck, 300);
    EXPECT_EQ(m->tipoAcciaioBarre, 3);
    EXPECT_EQ(m->tipoAcciaioStaffe, 3);
    EXPECT_NEAR(m->fyd, 3826.087, 0.0005);  // 4400 / 1.15
    EXPECT_EQ(m->moduloG, 12345);
    EXPECT_EQ(m->gAssegnato, 1);
    EXPECT_TRUE(materiale(origine)->uguale(prima));
    // What the file does not give follows its Rck of 300 kg/cm² (24.42 MPa), never the
    // C25/30 the copy started from: fck = 0.83 Rck = 249 kg/cm² (NTC 2018 11.2.10.1);
    // E = 22000 ((fck + 8)/10)^0.3 = 22000 · 3.24186^0.3 = 31308.6 MPa (NTC 2018 eq. 11.2.5).
    // No class has that Rck; what the file gives stays.
    ASSERT_TRUE(normativa::ntc(f.datiVari->codiceNormativa));
    EXPECT_NEAR(m->fck, 249, 1e-9);
    EXPECT_NEAR(convKgcm2MpaEsatta(m->moduloE), 31308.6, 30);
    EXPECT_EQ(m->codiceClasseCls, 0);
    EXPECT_EQ(m->rcm, 300);
    EXPECT_EQ(m->tensAmmCls, 97.5);
    EXPECT_EQ(m->coeffOmog, 15);
    EXPECT_EQ(m->epsCu, 0.0035);
}

TEST_F(ImportDos, GradesFactorsAndShortFiles)
{
    // The four DOS grades are the steel types 0 to 3, for bars and stirrups alike.
    for (const auto& [grado, tipo] : {std::pair{22.0, 0}, std::pair{32.0, 1}, std::pair{38.0, 2}, std::pair{44.0, 3}}) {
        FileDos d;
        d.grado = grado;
        ASSERT_EQ(importaDatiDos(scrivi(d, "GRADO.QUZ"), f), 1) << grado;
        const Materiale* m = materiale(f.datiMate->nomeMaterialeFondazione);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->tipoAcciaioBarre, tipo) << grado;
        EXPECT_EQ(m->tipoAcciaioStaffe, tipo) << grado;
    }
    f.caricaLibreria();
    FileDos d;
    d.gammaS = 0;
    const double fydPrima = materiale(f.datiMate->nomeMaterialeFondazione)->fyd;
    ASSERT_EQ(importaDatiDos(scrivi(d), f), 1);
    const Materiale* m = materiale("DOS PLINTO");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->fyd, fydPrima);  // a factor of 0 leaves the design strength alone

    // A second import of a file of the same name gets a name of its own.
    FileDos corto;
    corto.taglio = 4 + 4 + 160 + 8 * 2;  // ends after the friction
    const double hMinima = f.datiVari->hMinima;
    f.datiVari->tensAmmTerr = 9;
    ASSERT_EQ(importaDatiDos(scrivi(corto), f), 1);
    EXPECT_EQ(f.datiMate->nomeMaterialeFondazione, "DOS PLINTO 2");
    EXPECT_EQ(f.datiVari->tensAmmTerr, 2.2);
    EXPECT_EQ(f.datiVari->hMinima, hMinima);
}

TEST_F(ImportDos, WhatIsRefusedChangesNothing)
{
    const DatiVari prima = *f.datiVari;
    const int combinazioni = f.datiSoll[2]->numComb;
    FileDos negativa, troppe;
    negativa.combinazioni = -1;
    troppe.combinazioni = 5001;
    std::vector<uint8_t> testata = FileDos{}.byte();
    testata[3] = 0x3f;  // a header of 0.5
    scriviByteFile(t / "ALTRO.QUZ", testata);
    for (const std::string& p : {scrivi(negativa), scrivi(troppe), scrivi({}, "dati_CFG.quz"), t / "ALTRO.QUZ",
                                 t / "manca.quz"}) {
        EXPECT_EQ(importaDatiDos(p, f), 0) << p;
        EXPECT_EQ(f.datiVari->tensAmmTerr, prima.tensAmmTerr) << p;
        EXPECT_EQ(f.datiSoll[2]->numComb, combinazioni) << p;
        EXPECT_EQ(f.gestMateriali->cercaNome("DOS PLINTO"), nullptr) << p;
    }
}

// A thickness that is not a number, a column 1e300 wide and a shape kind 32767 were once
// taken and saved: a value no record can hold refuses the file.
TEST_F(ImportDos, ValuesNoRecordCanHoldRefuseTheFile)
{
    const DatiDime dime = *f.datiDime;
    const DatiForm forma = *f.datiForm;
    FileDos spessore, pilastro, tipo;
    spessore.spessoreMagrone = std::nan("");
    pilastro.larghezzaPilastro = 1e300;
    tipo.tipoForma = 32767;
    for (const FileDos& d : {spessore, pilastro, tipo}) {
        EXPECT_EQ(importaDatiDos(scrivi(d), f), 0);
        EXPECT_EQ(f.datiDime->sp, dime.sp);
        EXPECT_EQ(f.datiForm->larghezzaPilastro, forma.larghezzaPilastro);
        EXPECT_EQ(f.datiForm->tipoForma, forma.tipoForma);
        EXPECT_EQ(f.gestMateriali->cercaNome("DOS PLINTO"), nullptr);
    }
    EXPECT_EQ(importaDatiDos(scrivi({}), f), 1);
}

// A number a record can hold but its dialog would not let through is taken: the job lists
// it, as for a job file, and the calculation waits until it is corrected.
TEST_F(ImportDos, AValueOutsideItsDialogsRangeIsTakenAndListed)
{
    FileDos spesso;
    spesso.spessoreMagrone = 1200;
    f.risposteFile = {scrivi(spesso)};
    f.commonSez.importaLavoroDos();
    EXPECT_EQ(f.datiDime->sp, 1200);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21600, std::string("\nDimensioni, sp (cm): 1200 (0.0 ÷ 1000.0)")));
}

// A DOS job whose base does not reach the column's face on one side (As 12 cm from the
// centre of the job's 30 x 30 column) is taken, as a value of the dimensions dialog, and
// listed with the least value the field takes: the calculation waits until it is corrected.
TEST_F(ImportDos, AColumnOffItsBaseIsTakenAndListed)
{
    FileDos fuori;
    fuori.As = 12;
    f.risposteFile = {scrivi(fuori)};
    f.commonSez.importaLavoroDos();
    EXPECT_EQ(f.datiDime->As, 12);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo,
              caricaTesto(21600, std::string("\nDimensioni, As (cm): 12 (il pilastro esce dalla base: almeno 15.0)")));
}

// A refused file (no DOS job, or one holding a value it cannot hold) leaves the program on the
// job that was open, its changes not saved included; a file taken opens a new modified job.
TEST_F(ImportDos, TheCommandOpensANewModifiedJobAndTellsARefusal)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    f.datiVari->tensAmmTerr = 7;
    f.segnaModificato();
    FileDos grado;
    grado.grado = 45;
    const std::string vuoto = t / "VUOTO.QUZ";
    scriviByteFile(vuoto, {});
    for (const auto& [file, testo] :
         {std::pair{scrivi({}, "Dati_cfg.quz"), caricaTesto(20068)},
          // A file cut to nothing is said to be empty, not another program's.
          std::pair{vuoto, caricaTesto(21951, vuoto)},
          std::pair{scrivi(grado), caricaTesto(21622, std::string("PLINTO.QUZ"),
                                              std::string("\nDati sui materiali, Tipo di acciaio della versione DOS: 45 "
                                                          "(non è uno dei tipi 22, 32, 38 e 44 della versione DOS)"))}}) {
        ui.pulisci();
        ui.risposte = {IDNO};  // the changes are not saved
        f.risposteFile = {file};
        f.commonSez.importaLavoroDos();
        EXPECT_EQ(f.dialoghi.back().titolo, caricaTesto(20636));
        ASSERT_EQ(ui.contaBox(), 2);
        EXPECT_EQ(ui.ultimo()->testo, testo);
        EXPECT_EQ(f.nomeLavoro, "Plinto");
        EXPECT_EQ(f.fileLavoro, t / "lavori/Plinto.quz");
        EXPECT_EQ(f.datiVari->tensAmmTerr, 7);
        EXPECT_TRUE(f.leggiModificato());
        EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/isdirty.qz2"));
        EXPECT_FALSE(esisteFile(f.dirProgramma + "Senzanome.quz"));
    }

    ui.pulisci();
    ui.risposte = {IDNO};
    f.risposteFile = {scrivi({})};
    f.commonSez.importaLavoroDos();
    EXPECT_EQ(f.nomeLavoro, caricaTesto(10578));
    EXPECT_EQ(f.datiVari->tensAmmTerr, 2.2);

    ui.pulisci();
    f.impostaPrimoModificato(0);
    f.cancellaSegnaleModifica();
    f.risposteFile = {scrivi({})};
    f.commonSez.importaLavoroDos();
    EXPECT_EQ(ui.contaBox(), 0);  // nothing modified since: nothing to ask
    EXPECT_EQ(f.dialoghi.back().cartella, t.percorso());
    EXPECT_EQ(f.datiVari->tensAmmTerr, 2.2);
    EXPECT_TRUE(f.leggiModificato());
    EXPECT_EQ(f.lavoroAperto, 1);
}

// A DOS job holding a value no record can hold is refused naming it by dialog and field, as
// a job file's refusal does; only what is no DOS job at all is told so (20068). A refused
// file leaves the job that was open as it was.
TEST_F(ImportDos, ARefusalNamesTheValueThatNoRecordCanHold)
{
    const double nan = std::nan("");
    struct Caso {
        const char* riga;
        std::function<void(FileDos&)> guasta;
    };
    const std::vector<Caso> casi = {
        {"Dimensioni, sp (cm): non è un numero", [nan](FileDos& d) { d.spessoreMagrone = nan; }},
        {"Tipo forma, Larghezza del pilastro della versione DOS (cm): infinito",
         [](FileDos& d) { d.larghezzaPilastro = INFINITY; }},
        {"Tipo forma, Forma del quzeto: 32767 (codice sconosciuto)", [](FileDos& d) { d.tipoForma = 32767; }},
        {"Dati sui materiali, Gamma S: non è un numero", [nan](FileDos& d) { d.gammaS = nan; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: infinito", [](FileDos& d) { d.grado = -INFINITY; }},
        // A grade no steel type stands for was once taken as B450C.
        {"Dati sui materiali, Tipo di acciaio della versione DOS: 45 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = 45; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: 450 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = 450; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: 0 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = 0; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: 7 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = 7; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: -1000000 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = -1e6; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: 100000000 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = 1e8; }},
        {"Dati sui materiali, Tipo di acciaio della versione DOS: 44.5 (non è uno dei tipi 22, 32, 38 e 44 della versione DOS)",
         [](FileDos& d) { d.grado = 44.5; }},
        {"Sollecitazioni - Combinazioni, Comb. N.ro 2, Mx: non è un numero", [nan](FileDos& d) { d.Mx2 = nan; }},
        {"Sollecitazioni - Combinazioni, Numero di combinazioni: -3 (0 ÷ 5000)",
         [](FileDos& d) { d.combinazioni = -3; }},
        {"Dati di progetto delle armature, Presenza dei ferri ad L orizzont. inferiori: 7 (codice sconosciuto)",
         [](FileDos& d) { d.ferriL = 7; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        FileDos d;
        c.guasta(d);
        ui.pulisci();
        f.impostaPrimoModificato(0);
        f.cancellaSegnaleModifica();
        f.risposteFile = {scrivi(d)};
        f.commonSez.importaLavoroDos();
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21622, std::string("PLINTO.QUZ"), "\n" + std::string(c.riga)));
        EXPECT_EQ(f.gestMateriali->cercaNome("DOS PLINTO"), nullptr);
        EXPECT_NE(f.datiVari->tensAmmTerr, 2.2);
    }
}

// A DOS file cut short: what it holds is taken, what it lacks keeps a new job's values, and
// the import says that the file ended early and which parts of the job it lacked, by their
// dialogs' names. A cut inside the load table keeps its combinations, with the actions the
// file lacks at a new job's 0. Every cut from the header on is said; the whole file is not.
TEST_F(ImportDos, AFileCutShortIsTakenAndSaidPartByPart)
{
    const size_t intero = FileDos{}.byte().size();
    ASSERT_EQ(intero, 768u);
    const std::string tutto = "\nDati sui materiali\nDati terreno ed altri dati\nDimensioni\nTipo forma"
                              "\nDati di progetto delle armature\nSollecitazioni - Combinazioni\nPrezzi unitari";
    struct Caso {
        size_t taglio;
        std::string elenco;
    };
    // Offsets: 168 the soil data, 316 the column's end, 436 the dimensions' end, 648 the loads
    // (two combinations: N at 648, Mx at 664), 728 the prices.
    const Caso casi[] = {
        {4, tutto},
        {100, tutto},
        {184, "\nDati terreno ed altri dati (in parte)\nDimensioni\nTipo forma\nDati di progetto delle armature"
              "\nSollecitazioni - Combinazioni\nPrezzi unitari"},
        {672, "\nSollecitazioni - Combinazioni (mancano: Mx dalla combinazione 2, My, Tx e Ty)\nPrezzi unitari"},
        {760, "\nPrezzi unitari (in parte)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.taglio);
        FileDos d;
        d.taglio = c.taglio;
        ui.pulisci();
        ui.rispostaDomanda = IDNO;  // the changes of the job open, if any, are not saved
        f.risposteFile = {scrivi(d)};
        f.commonSez.importaLavoroDos();
        EXPECT_EQ(f.nomeLavoro, caricaTesto(10578));
        ASSERT_GE(ui.contaBox(), 1);
        const auto box = std::find_if(ui.eventi.begin(), ui.eventi.end(),
                                      [](const EventoUtente& e) { return e.testo.rfind("Il file PLINTO.QUZ", 0) == 0; });
        ASSERT_NE(box, ui.eventi.end());
        EXPECT_EQ(box->testo, caricaTesto(21476, std::string("PLINTO.QUZ"), c.elenco));
    }
    // Cut inside the loads, imported after a whole file: both combinations stay, N read, Mx of
    // the first read, the rest a new job's 0, not the values of the job open before.
    f.risposteFile = {scrivi(FileDos{})};
    f.commonSez.importaLavoroDos();
    FileDos d;
    d.taglio = 672;
    f.risposteFile = {scrivi(d)};
    f.commonSez.importaLavoroDos();
    const DatiSoll& carichi = *f.datiSoll[2];
    EXPECT_EQ(carichi.numComb, 2);
    EXPECT_EQ(carichi.N[0], 1000);
    EXPECT_EQ(carichi.N[1], 2000);
    EXPECT_EQ(carichi.Mx[0], 10);
    EXPECT_EQ(carichi.Mx[1], 0);
    EXPECT_EQ(carichi.Ty[1], 0);

    for (size_t taglio = 4; taglio <= intero; ++taglio) {
        FileDos cut;
        cut.taglio = taglio;
        std::vector<std::string> mancanti;
        ASSERT_EQ(importaDatiDos(scrivi(cut), f, nullptr, false, &mancanti), 1) << taglio;
        EXPECT_EQ(mancanti.empty(), taglio == intero) << taglio;
    }
}
