// The design loops of both engines on footing strips, checked against hand formulas.
#include "common/diagnostiche_prova.h"
#include "section_engine/calc_sl.h"
#include "section_engine/progetta_sezione.h"
#include "section_engine/verifica_sezione_ta.h"
#include "section_engine/sezione_insufficiente.h"
#include "section_engine/verifica_sezione.h"
#include "platform/file_bin.h"
#include "sections/risul_sez2.h"

#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>

using std::numbers::pi;

namespace {

// A footing strip as the footing code builds it: a free polygon from the lower left
// corner, clockwise (sides 1 left, 2 top, 3 right, 4 bottom), element kind 6.
void striscia(SezioneProva& s, double b, double h)
{
    s.poligono({{0, 0}, {0, h}, {b, h}, {b, 0}});
    s.opz.tipoElemento = TipoElemento::plinto;
}

double bisezione(double a, double b, const std::function<double(double)>& f)
{
    for (int i = 0; i < 200; ++i) {
        double m = (a + b) / 2;
        (f(a) < 0) == (f(m) < 0) ? a = m : b = m;
    }
    return (a + b) / 2;
}

// Resisting moment of a rectangle b x h by the parabola-rectangle block (EN 1992-1-1
// 3.1.7: eps_c2 = 0.002, eps_cu = 0.0035, so the block is 0.8095 b x fcd with its
// resultant 0.416 x below the top) with the bottom bars As at depth d yielding and the
// top bars At at depth d2 at their strain (elastic-perfectly plastic steel).
double momentoResistente(const MaterialeSezione& m, double b, double d, double d2, double as,
                         double at)
{
    auto sigma = [&](double eps) { return std::clamp(m.esAcciaio * eps, -m.fyd, m.fyd); };
    auto squilibrio = [&](double x) {
        double c = 0.8095 * b * x * m.fcd + at * sigma(0.0035 * (x - d2) / x);
        return c - as * sigma(0.0035 * (d - x) / x);
    };
    double x = bisezione(0.01, d, squilibrio);
    double sTop = sigma(0.0035 * (x - d2) / x);
    return 0.8095 * b * x * m.fcd * (d - 0.416 * x) + at * sTop * (d - d2);
}

struct Armature {
    double sotto = 0, sopra = 0;
};

// Bottom (side 4 and its corners) and top (side 2 and its corners) areas read back.
Armature leggi(const ProgettoSezione& p)
{
    const std::vector<double>& intermedi = p.areeLati;
    const std::vector<double>& angoli = p.areeSpigoli;
    EXPECT_GE(intermedi.size(), 4u);
    EXPECT_GE(angoli.size(), 4u);
    if (intermedi.size() < 4 || angoli.size() < 4)
        return {};
    EXPECT_NEAR(intermedi[0] + intermedi[2], 0, 1e-9);   // nothing along the vertical faces
    return {intermedi[3] + angoli[0] + angoli[3], intermedi[1] + angoli[1] + angoli[2]};
}

ProgettoSezione progetta(const SezioneProva& s)
{
    return progettaSezione(s.forma, s.mat, {s.soll, {}, {}, {}}, OpzioniCalcSl{}, s.opz);
}

std::unique_ptr<CalcSl> creaSl(SezioneProva& s)
{
    return std::make_unique<CalcSl>(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(),
                                    &s.mat, &s.forma, &s.soll, nullptr, nullptr, nullptr,
                                    OpzioniCalcSl{}, s.opz);
}

TEST(ProgettoSl, StrisciaDiPlintoComeIlBloccoParabolaRettangolo)
{
    SezioneProva s;
    striscia(s, 250, 60);
    s.materialeNtc2008();
    const double M = 95e5;   // kg cm; a negative Mx stretches the bottom
    s.combinazione(0, -M, 0);
    const ProgettoSezione p = progetta(s);
    ASSERT_EQ(p.esito.esito, 1);
    Armature a = leggi(p);
    // 10 mm bars: d = 60 - 4 - 0.5, d2 = 4.5; the bottom area M needs with the top bars
    // the loop placed
    const double d = 55.5, d2 = 4.5, barra = 0.7854;
    double richiesta = bisezione(1, 200, [&](double as) {
        return momentoResistente(s.mat, 250, d, d2, as, a.sopra) - M;
    });
    EXPECT_GE(a.sotto, richiesta * 0.999);
    EXPECT_LE(a.sotto, richiesta + barra + 1e-6);
    EXPECT_LT((a.sotto - richiesta) / richiesta, 0.02);
    EXPECT_GE(p.esito.risultati.coefficienteSicurezza, 1.0);

    // the designed bars, verified afresh
    SezioneProva v;
    striscia(v, 250, 60);
    v.materialeNtc2008();
    v.combinazione(0, -M, 0);
    const EsitoSezione w = verificaSezione(v.forma, p.barre, v.mat, {v.soll, {}, {}, {}}, OpzioniCalcSl{}, v.opz);
    ASSERT_EQ(w.esito, 1);
    EXPECT_GE(w.risultati.coefficienteSicurezza, 1.0);
    EXPECT_LT(w.risultati.coefficienteSicurezza, 1.15);
}

// The footing's face actions: a positive moment stretches the bottom, and the shear goes
// along y with its combination. The design lays its main bars at the bottom, the table
// keeps one combination a moment.
TEST(ProgettoSl, CombinazioniDiFlessioneTendonoIlFondo)
{
    const DatiSoll t = combinazioniFlessione({95e5, 40e5}, {20000, 10000});
    ASSERT_EQ(t.numComb, 2);
    EXPECT_EQ(t.Ty[1], 10000);
    SezioneProva s;
    striscia(s, 250, 60);
    s.materialeNtc2008();
    const ProgettoSezione p = progettaSezione(s.forma, s.mat, {t, {}, {}, {}}, OpzioniCalcSl{}, s.opz);
    ASSERT_EQ(p.esito.esito, 1);
    const Armature a = leggi(p);
    EXPECT_GT(a.sotto, 3 * a.sopra);
    EXPECT_EQ(p.esito.risultati.nCombUlt, 2);
}

// Allowable stresses, n = 15, C25/30 with 97.5 and 2550 kg/cm²: the cracked section with
// bottom bars As at d and top bars At at d2 has its neutral axis at
// b x² / 2 + n At (x - d2) = n As (d - x), I = b x³ / 3 + n At (x - d2)² + n As (d - x)²,
// and sigma_s = n M (d - x) / I; the loop keeps 1.1 sigma_s within the allowable stress.
TEST(ProgettoTa, StrisciaDiPlintoComeLaSezioneFessurata)
{
    SezioneProva s;
    s.opz.metodo = MetodoCalcolo::tensioniAmmissibili;
    striscia(s, 250, 60);
    s.mat.tensAmmCls = 97.5;
    s.mat.tensAmmAcc = 2550;
    s.mat.coeffOmogeneizzazione = 15;
    const double M = 30e5;
    s.combinazione(0, -M, 0);
    const ProgettoSezioneTa p = progettaSezioneTa(s.forma, s.mat, s.soll, s.opz);
    ASSERT_EQ(p.esito.esito, 1);
    // sides 0 left, 1 top, 2 right, 3 base; corners from the lower left, clockwise
    ASSERT_EQ(p.areeLati.size(), 4u);
    EXPECT_NEAR(p.areeLati[0] + p.areeLati[2], 0, 1e-9);
    const Armature a{p.areeLati[3] + p.areeSpigoli[0] + p.areeSpigoli[3],
                     p.areeLati[1] + p.areeSpigoli[1] + p.areeSpigoli[2]};
    const double b = 250, d = 55.5, d2 = 4.5, n = 15, barra = 0.7854;
    auto tensioneAcciaio = [&](double as) {
        double x = bisezione(0.01, d, [&](double x) {
            return b * x * x / 2 + n * a.sopra * (x - d2) - n * as * (d - x);
        });
        double i = b * x * x * x / 3 + n * a.sopra * (x - d2) * (x - d2) + n * as * (d - x) * (d - x);
        return n * M * (d - x) / i;
    };
    double richiesta = bisezione(1, 200, [&](double as) { return 1.1 * tensioneAcciaio(as) - 2550; });
    EXPECT_GE(a.sotto, richiesta * 0.999);
    EXPECT_LE(a.sotto, richiesta + barra + 1e-6);
    EXPECT_LT((a.sotto - richiesta) / richiesta, 0.02);
    EXPECT_EQ(p.esito.risultati.esitoPressoflessione, 1);
}

// A table of many combinations: a column runs first on the six extremes of N, Mx and My
// and then on all of them, a footing section on all of them at once; the table the
// caller gave comes back unchanged.
TEST(ProgettoSl, InviluppoDelleCombinazioni)
{
    for (auto [tipo, n] : {std::pair{TipoElemento::pilastro, 12}, {TipoElemento::plinto, 11}, {TipoElemento::pilastro, 10}}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(tipo) << ", " << n << " combinations");
        SezioneProva s;
        s.rettangolo(40, 40);
        s.materialeNtc2008();
        s.opz.tipoElemento = tipo;
        for (int i = 0; i < n; ++i)
            s.combinazione(-50000 - 10000 * i, 1e5 * (i % 4) - 1.5e5, 4e4 * (i % 3), 0, 0);
        const DatiSoll prima = s.soll;
        const ProgettoSezione p = progetta(s);
        EXPECT_EQ(p.esito.esito, 1);
        EXPECT_EQ(s.soll.numComb, n);
        EXPECT_EQ(s.soll.confronta(prima), 1);
        EXPECT_EQ(p.esito.risultati.nCombUlt, n);   // the last verification saw the whole table
        EXPECT_GE(p.esito.risultati.coefficienteSicurezza, 1.0);
    }
}

// The record and messages a design ends with are those of its last trial alone: the bars it
// laid, verified afresh as a trial, give the same record byte for byte, and the messages of
// that verification close the design's. A footing strip whose centroid lies off the origin
// (the loads move to it); a flat column with service tables, whose principal frame is a
// quarter turn from the shape's; the same column under twelve combinations, which it designs
// first for the six extreme ones.
TEST(ProgettoSl, UltimaProvaComeLaVerificaDelleBarrePosate)
{
    auto byte = [](RisulSez2 r) {
        FileBin f = FileBin::inMemoria();
        r.scriviDati(f);
        return f.byte();
    };
    enum Caso { striscia150x50, pilastroConEsercizio, pilastroInviluppo };
    for (Caso caso : {striscia150x50, pilastroConEsercizio, pilastroInviluppo}) {
        SCOPED_TRACE(testing::Message() << "caso " << caso);
        SezioneProva s;
        s.materialeNtc2008();
        DatiSoll rare{nullptr, 0, 0, 10}, frequenti{nullptr, 0, 0, 10}, quasiPerm{nullptr, 0, 0, 10};
        const bool esercizio = caso == pilastroConEsercizio;
        if (caso == striscia150x50) {
            striscia(s, 150, 50);
            s.combinazione(0, -45e5, 0, 0, 20000);
            s.combinazione(0, -30e5, 0, 0, 35000);
        } else {
            s.rettangolo(60, 30);
            s.opz.tipoElemento = TipoElemento::pilastro;
            s.combinazione(-40000, 3e5, 8e5, 6000, 3000);
            s.combinazione(-90000, -2e5, 10e5, 0, 5000);
        }
        if (caso == pilastroInviluppo)
            for (int i = 0; i < 10; ++i)
                s.combinazione(-30000 - 8000 * i, 1e5 * (i % 4) - 2e5, 2e5 * (i % 3), 0, 2000);
        if (esercizio)
            for (DatiSoll* t : {&rare, &frequenti, &quasiPerm}) {
                t->numComb = 2;
                t->N[0] = -30000, t->Mx[0] = 2e5, t->My[0] = 6e5;
                t->N[1] = 0.5, t->Mx[1] = 0.2, t->My[1] = 0;   // no actions: marked
            }
        const DatiSoll ultime = s.soll;
        const CombinazioniSezione date{ultime,
                                       esercizio ? std::optional(rare) : std::nullopt,
                                       esercizio ? std::optional(frequenti) : std::nullopt,
                                       esercizio ? std::optional(quasiPerm) : std::nullopt};
        const ProgettoSezione p = progettaSezione(s.forma, s.mat, date, OpzioniCalcSl{}, s.opz);
        const EsitoSezione& c = p.esito;
        ASSERT_EQ(c.esito, 1);
        ASSERT_GT(p.barre.aree.size(), 4u);   // more than the first layout: several trials

        const SezioneAnalizzata analizzata = analizzaSezione(s.forma, CalcComm::maxLati);
        const EsitoSezione v = verificaSezione({s.forma, analizzata, s.mat}, p.barre, date,
                                               {OpzioniCalcSl{}, s.opz, true});
        EXPECT_EQ(v.esito, 1);
        EXPECT_GE(v.risultati.coefficienteSicurezza, 1.0);
        EXPECT_EQ(v.risultati.coefficienteSicurezza, c.risultati.coefficienteSicurezza);
        EXPECT_EQ(v.risultati.combGovernante, c.risultati.combGovernante);
        EXPECT_EQ(v.risultati.nCombUlt, c.risultati.nCombUlt);
        EXPECT_EQ(v.risultati.valVertici, c.risultati.valVertici);
        EXPECT_EQ(v.risultati.taglio.taglioRdc1, c.risultati.taglio.taglioRdc1);
        EXPECT_EQ(v.risultati.maxTensioneClsRara, c.risultati.maxTensioneClsRara);
        EXPECT_EQ(v.risultati.fessure[sleFrequente].apertura, c.risultati.fessure[sleFrequente].apertura);
        if (esercizio) {
            EXPECT_GT(v.risultati.maxTensioneClsRara, 0);   // the service checks were made
        }
        EXPECT_EQ(byte(v.risultati), byte(c.risultati));
        // What the engine tells of its last shear and torsion after a design is the last
        // trial's, not what it held before the design.
        EXPECT_EQ(v.ultimi.taglio.vRdMax25, c.ultimi.taglio.vRdMax25);
        EXPECT_EQ(v.ultimi.taglio.cls.vRdc, c.ultimi.taglio.cls.vRdc);
        EXPECT_EQ(v.ultimi.cotTheta, c.ultimi.cotTheta);
        EXPECT_EQ(v.ultimi.comb.dTaglio, c.ultimi.comb.dTaglio);
        EXPECT_EQ(v.senzaBracci, c.senzaBracci);
        ASSERT_LE(v.messaggi.size(), c.messaggi.size());
        const size_t primo = c.messaggi.size() - v.messaggi.size();
        for (size_t i = 0; i < v.messaggi.size(); ++i)
            EXPECT_EQ(v.messaggi[i].testoMostrato(), c.messaggi[primo + i].testoMostrato());
    }
}

TEST(ProgettoSl, SenzaAzioniRestaIlLayoutIniziale)
{
    SezioneProva s;
    striscia(s, 100, 60);
    s.materialeNtc2008();
    s.combinazione(0, 0.0005, 0);
    const ProgettoSezione p = progetta(s);
    EXPECT_EQ(p.esito.esito, 1);
    EXPECT_EQ(p.barre.aree.size(), 4u);
    EXPECT_EQ(p.esito.risultati.esitoPressoflessione, 1);
}

// Values 5, 9, 7, 5 at the vertices of a triangle: the largest is vertex 1 and its larger
// neighbour vertex 2, so side 2; the smallest is vertex 0, and 9 >= 7 gives side 3.
TEST(ProgettoSl, LatoDelVerticeEstremo)
{
    SezioneProva s;
    s.poligono({{0, 0}, {0, 50}, {40, 0}});
    s.materialeNtc2008();
    auto c = creaSl(s);
    s.risul.valVertici.assign({5, 9, 7, 5});
    EXPECT_EQ(c->latoVerticeMax(), 2);
    EXPECT_EQ(c->latoVerticeMin(), 3);
}

// A strip too small for its moment fills four layers of its largest bars: the design
// ends with the message and a failure, it never loops for ever.
TEST(ProgettoSl, SezioneTroppoPiccola)
{
    RegistratoreUtente ui;
    SezioneProva s;
    striscia(s, 40, 30);
    s.materialeNtc2008();
    s.combinazione(0, -60e5, 0);
    const ProgettoSezione p = progetta(s);
    const Diagnostiche& messaggi = p.esito.messaggi;
    EXPECT_LE(p.esito.esito, 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_GE(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[messaggi.size() - 1].testo, 20070);
    EXPECT_EQ(messaggi[messaggi.size() - 1].verifica, "ferriLongitudinali");
    EXPECT_NE(testiMostrati(messaggi).back().find("Troppe barre"), std::string::npos);
}

// Shear that crushes the struts is cured by a larger section, not by bars: the design
// says so with -1 and its record, and writes no file into the folder it runs in.
TEST(ProgettoSl, SegnaleDiRidimensionamento)
{
    RegistratoreUtente ui;
    namespace fs = std::filesystem;
    SezioneProva s;
    striscia(s, 100, 60);
    s.materialeNtc2008();
    s.combinazione(0, -10e5, 0, 0, 400000);
    const ProgettoSezione p = progetta(s);
    EXPECT_EQ(p.esito.esito, -1);
    EXPECT_LE(p.esito.risultati.esitoTaglio, -2);
    EXPECT_TRUE(richiedeSezioneMaggiore(p.esito.risultati));
    EXPECT_FALSE(fs::exists("ridimens.ver"));
}

// Each check a larger section cures raises the signal at its own threshold: -1 is still a
// pass for the shear and torsion families, the seismic axial load passes from 1.
TEST(ProgettoSl, SoglieDelRidimensionamento)
{
    using Campo = int32_t RisulSez2::*;
    const Campo famiglie[] = {&RisulSez2::esitoTaglio, &RisulSez2::esitoTorsione,
                              &RisulSez2::esitoArmaLongTors, &RisulSez2::esitoTaglioPiuTorsione};
    EXPECT_FALSE(richiedeSezioneMaggiore(RisulSez2{}));
    for (Campo f : famiglie) {
        RisulSez2 r;
        r.*f = -1;
        EXPECT_FALSE(richiedeSezioneMaggiore(r));
        r.*f = -2;
        EXPECT_TRUE(richiedeSezioneMaggiore(r));
    }
    RisulSez2 r;
    r.esitoCompressioneSismica = 0;
    EXPECT_TRUE(richiedeSezioneMaggiore(r));
}

// The foreign codes rewrite derived material values and a zero allowable steel stress
// becomes 1000: in the engines' own copies, never in the caller's material.
TEST(ProgettoSl, MaterialeDelChiamanteIntatto)
{
    SezioneProva s;
    striscia(s, 100, 60);
    s.materialeNtc2008();
    s.opz.codiceNormativa = normativa::aci318_08;
    const double fyk = s.mat.fyk, fcm = s.mat.fcm;
    auto c = creaSl(s);
    EXPECT_EQ(c->materialeLavoro().fyk, s.mat.fyd);
    EXPECT_EQ(s.mat.fyk, fyk);
    EXPECT_EQ(s.mat.fcm, fcm);
}

} // namespace

// A two-face element (kind 2) takes bars on its faces only; a rectangle narrower than the
// shortest side that takes intermediate bars (100 cm) and at least that deep sends the
// faces' increment to the ends and the ends' back to the faces. The design ends with a
// refusal instead of recursing until the stack overflows.
TEST(ProgettoSl, ElementoADueFacceSenzaLatoArmabileRifiuta)
{
    RegistratoreUtente ui;
    SezioneProva s;
    s.rettangolo(30, 120);
    s.opz.tipoElemento = TipoElemento::dueFacce;
    s.materialeNtc2008();
    s.combinazione(0, -9e6, 0);
    const ProgettoSezione p = progetta(s);
    EXPECT_LE(p.esito.esito, 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_FALSE(p.esito.messaggi.vuota());
    EXPECT_EQ(testiMostrati(p.esito.messaggi).back(), caricaTesto(21500));
}
