#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/globali.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "platform/file_bin.h"
#include "seismic/dati_sismici2.h"
#include "shell/file_dati_lavoro.h"
#include "shell/stato_lavoro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>

namespace {

// An owner with every job record of the main form, in its construction order.
struct LavoroCompleto {
    LavoroCompleto()
    {
        p.gestMateriali = materiali.get();
        materiali->creaMaterialeBase();
        for (const char* nome : {"Mio", "Altro"}) {
            auto m = materiali->getNewPoint();
            m->nome = nome;
            materiali->inserisci(std::move(m));
        }
        p.datiSismici = &sismici;
        p.datiArma = &arma;
        p.datiMate = &mate;
        p.datiForm = &forma;
        p.datiDime = &dime;
        p.datiVari = &vari;
        p.bicchiere = &bicchiere;
        p.datiPrez = &prez;
        for (int i : {2, 3, 4, 0, 1, 5, 6, 7}) {
            soll[i] = std::make_unique<DatiSoll>(&p, 1, 0, 5000);
            p.datiSoll[i] = soll[i].get();
        }
        FileDatiLavoro::di(p).datiDefault();
    }
    void cambia(double base)
    {
        sismici.ag = {base, base, base, base};
        sismici.classeUso = 2;
        bicchiere.presente = 1;
        bicchiere.He = 60 + base;
        mate.nomeMaterialeFondazione = "Mio";
        mate.nomeMaterialeBicchiere = "Altro";
        forma.rotazione = base;
        prez.prezzoCls = 100 + base;
        for (int i = 0; i < 8; ++i) {
            soll[i]->numComb = 3;
            soll[i]->N[2] = 1000 * (i + 1) + base;
            soll[i]->Tx[1] = base;
        }
    }
    std::vector<uint8_t> salva()
    {
        FileBin f = FileBin::inMemoria();
        EXPECT_EQ(FileDatiLavoro::di(p).scrivi(f), 1);
        return f.byte();
    }
    int carica(std::vector<uint8_t> byte)
    {
        FileBin f = FileBin::daByte(std::move(byte));
        return FileDatiLavoro::di(p).leggi(f);
    }

    ProprietarioProva p;
    std::unique_ptr<GestMateriali> materiali = std::make_unique<GestMateriali>(&p);
    int dialogoFormaAperto = 0, disegnoAbilitato = 1;
    DatiSismici2 sismici{&p};
    DatiArmaQuz arma{&p};
    DatiMate2 mate{&p};
    DatiForm forma{&p, &dialogoFormaAperto, &disegnoAbilitato};
    DatiDime dime{&p, &forma, &disegnoAbilitato, &dialogoFormaAperto};
    DatiVari vari{&p};
    BicchiereElemQuze bicchiere{&p, &disegnoAbilitato};
    DatiPrez prez{&p};
    std::unique_ptr<DatiSoll> soll[8];
};

}

TEST(DatiLavoro, JobReloadsEveryRecordAndRewritesTheSameBytes)
{
    LavoroCompleto a;
    a.cambia(7.0);
    const auto b = a.salva();

    LavoroCompleto l;
    ASSERT_EQ(l.carica(b), 1);
    EXPECT_EQ(l.salva(), b);
    EXPECT_EQ(l.soll[7]->N[2], 8007.0);
    EXPECT_EQ(l.sismici.ag[3], 7.0);
    EXPECT_EQ(l.mate.nomeMaterialeFondazione, "Mio");
    EXPECT_EQ(l.bicchiere.He, 67.0);
}

// A job names its materials even where the archive lacks one: nothing silently stands in
// for it (the shell takes the job's own copy, or says it is missing).
TEST(DatiLavoro, AMaterialTheArchiveLacksKeepsItsName)
{
    LavoroCompleto a;
    a.cambia(1.0);
    const auto b = a.salva();
    LavoroCompleto l;
    l.materiali->eliminaNome("Mio");
    ASSERT_EQ(l.carica(b), 1);
    EXPECT_EQ(l.mate.nomeMaterialeFondazione, "Mio");
    EXPECT_EQ(l.mate.nomeMaterialeBicchiere, "Altro");
}

TEST(DatiLavoro, NewJobStartsFromTheMaterialsSavedAsDefault)
{
    LavoroCompleto a;
    a.mate.nomeMaterialeFondazione = "Mio";
    a.mate.nomeMaterialeBicchiere = "Altro";
    a.mate.salvaDefault();
    a.mate.nomeMaterialeFondazione = a.mate.nomeMaterialeBicchiere = "C25/30_B450C";
    FileDatiLavoro::di(a.p).datiDefault();
    EXPECT_EQ(a.mate.nomeMaterialeFondazione, "Mio");
    EXPECT_EQ(a.mate.nomeMaterialeBicchiere, "Altro");
    // A saved material the archive lost since gives the built-in one.
    a.materiali->eliminaNome("Mio");
    FileDatiLavoro::di(a.p).datiDefault();
    EXPECT_EQ(a.mate.nomeMaterialeFondazione, "C25/30_B450C");
    EXPECT_EQ(a.mate.nomeMaterialeBicchiere, "Altro");
}

TEST(DatiLavoro, CutsAndRandomBytesNeverHalfLoadARealJob)
{
    LavoroCompleto a;
    a.cambia(7.0);
    const auto completo = a.salva();
    LavoroCompleto l;
    l.cambia(3.0);
    const auto prima = l.salva();
    std::mt19937 gen(5);
    for (size_t n = 0; n < completo.size(); n += 1 + gen() % 173) {
        const int esito = l.carica({completo.begin(), completo.begin() + n});
        if (esito == 0) {
            ASSERT_EQ(l.salva(), prima) << n;
        } else {
            ASSERT_TRUE(l.carica(prima)) << n;
        }
    }
    for (size_t n : {3u, 600u, 4000u, 60000u}) {
        std::vector<uint8_t> b(n);
        for (auto& x : b)
            x = static_cast<uint8_t>(gen());
        if (l.carica(b) == 0) {
            ASSERT_EQ(l.salva(), prima) << n;
        } else {
            ASSERT_TRUE(l.carica(prima)) << n;
        }
    }
}

// A job file is outside input. One value that is not a number or is infinite, record by
// record and field by field. Where the drawing of the job reads it (the sketch: dimensions,
// column, socket; the construction drawing: covers, anchorages, starter bars) or no dialog
// shows it, the file is refused, the job open keeps every value it had and the refusal
// names dialog and field. Anywhere else (prices, loads of the combinations in use, the
// available diameters and spacings) the job opens and lists it, as a value out of range:
// the calculation waits for its correction.
TEST(DatiLavoro, EveryValueThatIsNoFiniteNumberIsNamedByItsDialogAndField)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Caso {
        std::string riga;   // as the refusal or the list names the value
        bool rifiutato;
        std::function<void(LavoroCompleto&)> guasta;
    };
    std::vector<Caso> casi;
    // Every dimension and every size of the socket, alternately not a number and infinite.
    const std::pair<const char*, double DatiDime::*> dimensioni[] = {
        {"As", &DatiDime::As}, {"Ad", &DatiDime::Ad},     {"Bs", &DatiDime::Bs},     {"Bg", &DatiDime::Bg},
        {"as", &DatiDime::as}, {"ad", &DatiDime::ad},     {"bs", &DatiDime::bs},     {"bg", &DatiDime::bg},
        {"Htot", &DatiDime::Htot}, {"Hmin", &DatiDime::Hmin}, {"sp", &DatiDime::sp}, {"st", &DatiDime::st}};
    for (size_t i = 0; i < std::size(dimensioni); ++i) {
        const auto m = dimensioni[i].second;
        const double v = i % 2 ? inf : nan;
        casi.push_back({std::string("Dimensioni, ") + dimensioni[i].first + " (cm): " +
                            (i % 2 ? "infinito" : "non è un numero"),
                        true, [m, v](LavoroCompleto& l) { l.dime.*m = v; }});
    }
    const std::pair<const char*, double BicchiereElemQuze::*> bicchiere[] = {
        {"He", &BicchiereElemQuze::He}, {"Hi", &BicchiereElemQuze::Hi}, {"Aei", &BicchiereElemQuze::Aei},
        {"Bei", &BicchiereElemQuze::Bei}, {"Aii", &BicchiereElemQuze::Aii}, {"Bii", &BicchiereElemQuze::Bii},
        {"Aes", &BicchiereElemQuze::Aes}, {"Bes", &BicchiereElemQuze::Bes}, {"Ais", &BicchiereElemQuze::Ais},
        {"Bis", &BicchiereElemQuze::Bis}, {"Spazio sotto il pilastro", &BicchiereElemQuze::SpazioSotto},
        {"Spazio inf. parete-pilastro", &BicchiereElemQuze::SpazioInf},
        {"Spazio sup. parete-pilastro", &BicchiereElemQuze::SpazioSup},
        {"Spess. pareti inferiormente", &BicchiereElemQuze::SpessInf},
        {"Spess. pareti superiormente", &BicchiereElemQuze::SpessSup}};
    for (size_t i = 0; i < std::size(bicchiere); ++i) {
        const auto m = bicchiere[i].second;
        const double v = i % 2 ? nan : -inf;
        casi.push_back({std::string("Dati bicchiere, ") + bicchiere[i].first + ": " +
                            (i % 2 ? "non è un numero" : "infinito"),
                        true, [m, v](LavoroCompleto& l) { l.bicchiere.*m = v; }});
    }
    const std::vector<Caso> altri = {
        {"Tipo forma, Rotaz. (gradi): non è un numero", true, [nan](LavoroCompleto& l) { l.forma.rotazione = nan; }},
        {"Tipo forma, Larghezza del pilastro della versione DOS (cm): infinito", true,
         [](LavoroCompleto& l) { l.forma.larghezzaPilastro = INFINITY; }},
        {"Tipo forma, Altezza del pilastro della versione DOS (cm): non è un numero", true,
         [nan](LavoroCompleto& l) { l.forma.altezzaPilastro = nan; }},
        {"Dati di progetto delle armature, Copriferro (cm): non è un numero", true,
         [nan](LavoroCompleto& l) { l.arma.copriferro = nan; }},
        {"Dati di progetto delle armature, Copriferro (cm) (Bicchiere): infinito", true,
         [](LavoroCompleto& l) { l.arma.copriferroBicc = INFINITY; }},
        {"Dati di progetto delle armature, Lunghezza ancoraggio ferri piegati (coeff. molt.): ø *: infinito", true,
         [](LavoroCompleto& l) { l.arma.ancorPiegati = INFINITY; }},
        {"Dati di progetto delle armature, Lunghezza ancoraggio ferri dritti inferiori (coeff. molt.): ø *: non è "
         "un numero", true, [nan](LavoroCompleto& l) { l.arma.ancorDritti = nan; }},
        {"Dati di progetto delle armature, Lunghezza ancoraggio ferri ad L inferiori (coeff. molt.): ø *: infinito",
         true, [](LavoroCompleto& l) { l.arma.ancorFerriL = -INFINITY; }},
        {"Dati di progetto delle armature, Diametro dei ferri di ripresa (mm): non è un numero", true,
         [nan](LavoroCompleto& l) { l.arma.diamFerriRipresa = nan; }},
        {"Dati di progetto delle armature, Sporgenza dei ferri di ripresa dal quzeto (cm): infinito", true,
         [](LavoroCompleto& l) { l.arma.sporgenzaFerriRipresa = INFINITY; }},
        {"Dati di progetto delle armature, Lung. di ancoraggio dei ferri di ripresa (cm): non è un numero", true,
         [nan](LavoroCompleto& l) { l.arma.ancorFerriRipresa = nan; }},
        {"Dati di progetto delle armature, Coefficiente di ancoraggio di riserva: infinito", true,
         [](LavoroCompleto& l) { l.arma.ancorAltro = INFINITY; }},
        {"Armatura inserita, Diametro dei ferri ad L inferiori (mm): non è un numero", true,
         [nan](LavoroCompleto& l) { l.arma.diamFerriL = nan; }},
        {"Piegati a punzonamento, Inclinazione dei piegati a punzonamento (gradi): non è un numero", true,
         [nan](LavoroCompleto& l) { l.arma.inclinazionePunz = nan; }},
        // Read by the design alone.
        {"Dati di progetto delle armature, Diametro n. 2 (mm) (Diam. disponibili longit. e pieg. taglio): non è "
         "un numero", false, [nan](LavoroCompleto& l) { l.arma.diamBarre[1] = nan; }},
        {"Dati di progetto delle armature, Diametro n. 5 (mm) (Diam. disponibili e piegati punzonamento): "
         "infinito", false, [](LavoroCompleto& l) { l.arma.diamPunz[4] = INFINITY; }},
        {"Dati di progetto delle armature, Diametro n. 1 (mm) (Diam. disponibili): infinito", false,
         [](LavoroCompleto& l) { l.arma.diamBicc[0] = INFINITY; }},
        {"Dati di progetto delle armature, Distanza minima barre (cm): non è un numero", false,
         [nan](LavoroCompleto& l) { l.arma.distMinBarre = nan; }},
        {"Dati di progetto delle armature, Distanza massima barre (media) (cm): infinito", false,
         [](LavoroCompleto& l) { l.arma.distMaxBarre = INFINITY; }},
        {"Dati di progetto delle armature, Distanza massima ferri orizzontali: non è un numero", false,
         [nan](LavoroCompleto& l) { l.arma.distMaxFerriOrizzBicc = nan; }},
        {"Dati di progetto delle armature, Distanza massima ferri verticali: infinito", false,
         [](LavoroCompleto& l) { l.arma.distMaxFerriVertBicc = INFINITY; }},
        {"Prezzi Unitari, Prezzo cls, escluso scavo e casseratura (€/m³): non è un numero", false,
         [nan](LavoroCompleto& l) { l.prez.prezzoCls = nan; }},
        {"Prezzi Unitari, Prezzo unitario scavo (€/m³): infinito", false,
         [](LavoroCompleto& l) { l.prez.prezzoScavo = -INFINITY; }},
        {"Prezzi Unitari, Prezzo cls bicchiere (escl. casseratura) (€/m³): infinito", false,
         [](LavoroCompleto& l) { l.prez.prezzoClsBicchiere = INFINITY; }},
        // The first ultimate table, under its page of the loads dialog, and its combination.
        {"Sollecitazioni - Combinazioni, SLU A1, Comb. N.ro 3, N: non è un numero", false,
         [nan](LavoroCompleto& l) { l.soll[2]->N[2] = nan; }},
        {"Sollecitazioni - Combinazioni, SLU A1, Comb. N.ro 1, Mx: infinito", false,
         [](LavoroCompleto& l) { l.soll[2]->Mx[0] = INFINITY; }},
        {"Sollecitazioni - Combinazioni, SLU A1, Comb. N.ro 2, Ty: non è un numero", false,
         [nan](LavoroCompleto& l) { l.soll[2]->Ty[1] = nan; }},
        {"Dati materiali, Materiale bicchiere: nome con caratteri di controllo", true,
         [](LavoroCompleto& l) { l.mate.nomeMaterialeBicchiere = "C25\x01"; }},
    };
    casi.insert(casi.end(), altri.begin(), altri.end());

    const std::string moneta = unitaMonetaria;
    unitaMonetaria = "€";
    const MetodoCalcolo metodo = metodoCalcolo;
    metodoCalcolo = MetodoCalcolo::statiLimite;
    LavoroCompleto l;
    l.cambia(3.0);
    const auto prima = l.salva();
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.riga);
        LavoroCompleto a;
        a.cambia(7.0);
        a.vari.codiceNormativa = normativa::ntc2018;
        a.sismici.inZonaSismica = 0;
        k.guasta(a);
        FileBin f = FileBin::daByte(a.salva());
        FileDatiLavoro file = FileDatiLavoro::di(l.p);
        if (k.rifiutato) {
            EXPECT_EQ(file.leggi(f), 0);
            EXPECT_EQ(l.salva(), prima);
            ASSERT_EQ(file.valoriRifiutati().size(), 1u);
            EXPECT_EQ(rigaFuoriIntervallo(file.valoriRifiutati()[0]), k.riga);
            continue;
        }
        ASSERT_EQ(file.leggi(f), 1);
        EXPECT_TRUE(file.valoriRifiutati().empty());
        std::vector<std::string> righe;
        for (const FuoriIntervallo& x : StatoLavoro(l.p).fuoriIntervallo())
            righe.push_back(rigaFuoriIntervallo(x));
        EXPECT_NE(std::find(righe.begin(), righe.end(), k.riga), righe.end()) << ::testing::PrintToString(righe);
        ASSERT_EQ(l.carica(prima), 1);
    }
    metodoCalcolo = metodo;
    unitaMonetaria = moneta;
}

// Beyond any footing, or a kind the program does not know, is refused and named as well.
TEST(DatiLavoro, ValuesBeyondAnyFootingAndUnknownKindsAreRefusedNamed)
{
    const std::pair<const char*, std::function<void(LavoroCompleto&)>> casi[] = {
        {"Dimensioni, Htot (cm): 2000000 (-1000000 ÷ 1000000)", [](LavoroCompleto& l) { l.dime.Htot = 2e6; }},
        {"Tipo forma, Larghezza del pilastro della versione DOS (cm): 1e+300 (-1000000 ÷ 1000000)",
         [](LavoroCompleto& l) { l.forma.larghezzaPilastro = 1e300; }},
        {"Tipo forma, Forma del quzeto: 32767 (codice sconosciuto)",
         [](LavoroCompleto& l) { l.forma.tipoForma = formaPlintoDaNumero(32767); }},
        {"Dati bicchiere, Aei: 1000000001 (-1000000 ÷ 1000000)", [](LavoroCompleto& l) { l.bicchiere.Aei = 1e9 + 1; }},
    };
    LavoroCompleto l;
    l.cambia(3.0);
    const auto prima = l.salva();
    for (const auto& [riga, guasta] : casi) {
        LavoroCompleto a;
        a.cambia(7.0);
        guasta(a);
        FileBin f = FileBin::daByte(a.salva());
        FileDatiLavoro file = FileDatiLavoro::di(l.p);
        EXPECT_EQ(file.leggi(f), 0) << riga;
        EXPECT_EQ(l.salva(), prima) << riga;
        ASSERT_EQ(file.valoriRifiutati().size(), 1u) << riga;
        EXPECT_EQ(rigaFuoriIntervallo(file.valoriRifiutati()[0]), riga);
    }
}

// The soil, design-code and seismic records reach no drawing: a value there that is not a
// number, or a code the program does not know, opens with the job and is listed by its
// dialog and field, as a value out of range is; the calculation waits for its correction.
// A value of the seismic body no dialog shows and nothing reads is kept as it is.
TEST(DatiLavoro, ValuesThatAreNoNumberAndUnknownCodesOpenAndAreListed)
{
    const double nan = std::nan("");
    struct Caso {
        const char* campo;
        std::function<void(LavoroCompleto&)> guasta;
        std::vector<std::string> righe;
    } casi[] = {
        {"coefficiente NaN", [nan](LavoroCompleto& l) { l.vari.cpGammaM2 = nan; },
         {"Normativa e coefficienti, Peso dell'unità di volume (M2): non è un numero"}},
        {"normativa 70", [](LavoroCompleto& l) { l.vari.codiceNormativa = Normativa(70); },
         {"Normativa e coefficienti, Normativa tecnica adottata: 70 (codice sconosciuto)"}},
        {"normativa -1", [](LavoroCompleto& l) { l.vari.codiceNormativa = Normativa(-1); },
         {"Normativa e coefficienti, Normativa tecnica adottata: -1 (codice sconosciuto)"}},
        {"metodo carico limite 9", [](LavoroCompleto& l) { l.vari.metodoCarl = 9; },
         {"Dati terreno ed altri dati, Metodo di calcolo del carico limite (o portanza) verticale: 9 (codice "
          "sconosciuto)"}},
        {"kh SLV NaN", [nan](LavoroCompleto& l) { l.sismici.kh[2] = nan; },
         {"Dati sismici, kh (SLV): non è un numero"}},
        {"Zc inf", [](LavoroCompleto& l) { l.sismici.zc = INFINITY; }, {"Dati sismici, Zc: infinito"}},
        {"sito NaN fuori zona", [nan](LavoroCompleto& l) { l.sismici.latitudine = nan, l.sismici.inZonaSismica = 0; },
         {"Dati sismici, latitudine: non è un numero"}},
        {"spettro NaN", [nan](LavoroCompleto& l) { l.sismici.c932[3][7] = nan; }, {}},
    };
    for (const auto& k : casi) {
        LavoroCompleto a;
        a.cambia(7.0);
        k.guasta(a);
        const auto byte = a.salva();
        LavoroCompleto l;
        ASSERT_EQ(l.carica(byte), 1) << k.campo;
        EXPECT_EQ(l.salva(), byte) << k.campo;
        ElencoFuoriIntervallo elenco;
        for (const BaseFile* r : std::initializer_list<const BaseFile*>{&l.vari, &l.sismici})
            r->fuoriIntervallo(elenco);
        std::vector<std::string> righe;
        for (const FuoriIntervallo& f : elenco)
            righe.push_back(rigaFuoriIntervallo(f));
        EXPECT_EQ(righe, k.righe) << k.campo;
    }
}

// A number outside the range its dialog lets through today, as an older program saved it,
// opens with the job and is listed as the dialog names and shows it; the ends of the
// ranges are inside. The list is what the job shows at opening and what stops the
// calculation (StatoLavoro).
TEST(DatiLavoro, ValuesOutsideTheDialogsRangesOpenAndAreListed)
{
    struct Caso {
        const char* campo;
        std::function<void(LavoroCompleto&)> cambia;
        const char* riga;   // empty: nothing listed
    } casi[] = {
        {"estremi",
         [](LavoroCompleto& l) { l.forma.rotazione = -180, l.dime.Htot = 1000, l.vari.profFalda = -10000; }, ""},
        {"Htot 1200", [](LavoroCompleto& l) { l.dime.Htot = 1200; }, "Dimensioni, Htot (cm): 1200 (0.0 ÷ 1000.0)"},
        {"rotazione 181", [](LavoroCompleto& l) { l.forma.rotazione = 181; },
         "Tipo forma, Rotaz. (gradi): 181 (-180.00000 ÷ 180.00000)"},
        {"prezzo -1", [](LavoroCompleto& l) { l.prez.prezzoScavo = -1; },
         "Prezzi Unitari, Prezzo unitario scavo (€/m³): -1 (0.000 ÷ 9000000.000)"},
        {"attrito 90", [](LavoroCompleto& l) { l.vari.angAttrTer = 90; },
         "Dati terreno ed altri dati, Angolo d'attrito interno del terreno (gradi): 90 (0.0000 ÷ 89.9900)"},
        {"gamma M2 0.8", [](LavoroCompleto& l) { l.vari.cpTanfiM2 = 0.8; },
         "Normativa e coefficienti, Tangente dell'angolo di attrito interno (M2): 0.8 (1.00 ÷ 10.00)"},
        {"copriferro 60", [](LavoroCompleto& l) { l.arma.copriferro = 60; },
         "Dati di progetto delle armature, Copriferro (cm): 60 (0.0 ÷ 50.0)"},
        {"bicchiere He 40", [](LavoroCompleto& l) { l.bicchiere.He = 40; },
         "Dati bicchiere, He: 40 (50.0 ÷ 1000.0)"},
        {"kh SLV -1", [](LavoroCompleto& l) { l.sismici.kh[2] = -1; },
         "Dati sismici, kh (SLV): -1 (0.000000 ÷ 1.000000)"},
        {"kh fuori zona", [](LavoroCompleto& l) { l.sismici.kh[2] = -1, l.sismici.inZonaSismica = 0; }, ""},
    };
    const std::string moneta = unitaMonetaria;
    unitaMonetaria = "€";
    for (const auto& k : casi) {
        LavoroCompleto a;
        a.cambia(7.0);
        k.cambia(a);
        LavoroCompleto l;
        ASSERT_EQ(l.carica(a.salva()), 1) << k.campo;
        ElencoFuoriIntervallo elenco;
        for (const BaseFile* r : std::initializer_list<const BaseFile*>{&l.vari, &l.forma, &l.dime, &l.bicchiere,
                                                                       &l.arma, &l.sismici, &l.prez})
            r->fuoriIntervallo(elenco);
        std::vector<std::string> righe;
        for (const FuoriIntervallo& f : elenco)
            righe.push_back(rigaFuoriIntervallo(f));
        EXPECT_EQ(righe, *k.riga ? std::vector<std::string>{k.riga} : std::vector<std::string>{}) << k.campo;
    }
    unitaMonetaria = moneta;
}

TEST(DatiLavoro, OldLayoutAfterASeismicJobGetsTheNewJobSeismicValues)
{
    LavoroCompleto a;
    a.cambia(7.0);
    auto b = a.salva();
    // Without the marker the file ends after the price record and the reserved block.
    FileBin senza = FileBin::inMemoria();
    DatiMate2::scriviDatiVecchi(senza);
    for (BaseFile* r : std::initializer_list<BaseFile*>{&a.vari, &a.forma, &a.dime, &a.arma,
                                                       a.soll[2].get(), &a.prez})
        r->scriviDati(senza);
    senza.scriviZeri(40);

    LavoroCompleto l;
    l.cambia(3.0);
    ASSERT_EQ(l.carica(senza.byte()), 1);
    EXPECT_EQ(l.soll[2]->N[2], 3007.0);
    EXPECT_EQ(l.soll[3]->numComb, 0);
    EXPECT_TRUE(l.sismici == LavoroCompleto().sismici);
    EXPECT_EQ(l.bicchiere.presente, 0);
}

// The job files of the fault reports, kept as seeds of the job file's fuzz target: the SLV
// kh that is not a number and a design code the program does not know are read (and
// listed once the job is open); the footing side that is not a number is refused; a
// material the archive lacks is kept by its name.
TEST(DatiLavoro, TheReportedJobFilesAreReadAsTheyShould)
{
    const std::string semi = QUZ_SOURCE_DATA_DIR "/../tests/fuzz/semi/dati_lavoro/";
    const std::pair<const char*, int> casi[] = {
        {"sismica_kh_nan", 1}, {"normativa_sconosciuta", 1}, {"As_nan", 0}, {"materiale_assente", 1}};
    for (const auto& [file, esito] : casi) {
        std::vector<uint8_t> byte = leggiByteFile(semi + file);
        ASSERT_GT(byte.size(), 4u) << file;
        byte.erase(byte.begin(), byte.begin() + 4);   // the data version, read by the loader
        LavoroCompleto l;
        EXPECT_EQ(l.carica(byte), esito) << file;
        if (std::string(file) == "materiale_assente") {
            EXPECT_EQ(l.mate.nomeMaterialeFondazione, "C45/55_Altro");
        }
    }
}
