#include "cantiere.h"

#include "data/dati_arma_quz.h"
#include "drawing/quota_ogl.h"
#include "foundation/testi.h"
#include "output/dis_bicchiere.h"
#include "output/dis_quzet.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace {
// The numbers of the bar labels of one mark: count and length of each schedule row.
struct Riga {
    int n = 0;
    double l = 0;
};

std::vector<Riga> righeDi(const std::vector<std::string>& righe, int pos)
{
    std::vector<Riga> v;
    for (const std::string& r : righe) {
        int n = 0, p = 0;
        double d = 0, l = 0;
        if (std::sscanf(r.c_str(), "QUOTEFERRI|%d@%lf pos. %d L=%lf", &n, &d, &p, &l) == 4 && p == pos)
            v.push_back({n, l});
    }
    return v;
}
}

TEST_F(Cantiere, TruncatedPyramidMarksEachBentShapeThenTheSocketOnTheFootingsMarks)
{
    troncoDiPiramide();
    ASSERT_EQ(costruisci(), 1);
    const ArmaturaDirezione &x = arma.armaturaX, &y = arma.armaturaY;
    EXPECT_EQ(x.tabTaglio1[0], 5);
    EXPECT_EQ(x.tabTaglio2[0], 5);
    // A symmetric footing: the two directions' bars are alike.
    EXPECT_EQ(x.lungPiegTaglio, y.lungPiegTaglio);
    EXPECT_EQ(x.lungPiegPunz, y.lungPiegPunz);
    // No L bars and no starter bars under the socket: the bent shapes follow mark 4 in the
    // order shear X, shear Y, punching X, Y, a mark for each shape (a length as the bill
    // rounds it), rows of one length sharing it; a group's mark is its first shape's.
    int atteso = 5;
    const std::vector<DatiArmaQuz::SagomaPiegato>* gruppi[] = {&arma.sagomeTaglio[0], &arma.sagomeTaglio[1],
                                                               &arma.sagomePunz[0], &arma.sagomePunz[1]};
    const int primi[] = {x.posPiegTaglio, y.posPiegTaglio, x.posPiegPunz, y.posPiegPunz};
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        ASSERT_FALSE(gruppi[g]->empty());
        EXPECT_EQ(primi[g], atteso);
        std::map<long, int> marchi;
        for (const DatiArmaQuz::SagomaPiegato& r : *gruppi[g]) {
            const long l = std::lround(r.lunghezza);
            if (!marchi.count(l))
                marchi[l] = atteso++;
            EXPECT_EQ(r.posizione, marchi[l]) << r.lunghezza;
        }
    }
    EXPECT_GT(atteso, 9);   // more shapes than groups: the shear rows of 2 and of 1 differ
    // The socket from the next mark: verticals +0..+3; upper shaped groups alike (nU1 = nU2
    // = 3, one diameter), so one detail of two shapes: lateral bars +4, front bars +5; lower
    // shaped lateral +6 and front +7, upper ring +8, lower ring +9.
    const int s = atteso;
    const ArmaturaBicchiere &a = arma.barreBicc1, &b = arma.barreBicc2;
    EXPECT_EQ(a.posVertPilastrini, s);
    EXPECT_EQ(a.posVertPareti, s + 1);
    EXPECT_EQ(b.posVertPilastrini, s + 2);
    EXPECT_EQ(b.posVertPareti, s + 3);
    EXPECT_EQ(b.posOrizz4, s + 4);
    EXPECT_EQ(a.posOrizz2, s + 4);
    EXPECT_EQ(a.posOrizz4, s + 5);
    EXPECT_EQ(b.posOrizz2, s + 5);
    EXPECT_EQ(arma.datiBicc.posOrizzInfA, s + 6);
    EXPECT_EQ(arma.datiBicc.posOrizzInfB, s + 9);
    // Equal ring areas: the ring of nR3 takes mark +8.
    EXPECT_EQ(a.posOrizz3, s + 8);
    EXPECT_EQ(b.posOrizz1, s + 8);
    EXPECT_EQ(a.lungVertPareti, a.lungVertPilastrini);

    // The same data numbered again gives the same marks.
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(arma.datiBicc.posOrizzInfB, s + 9);
    EXPECT_EQ(y.posPiegPunz, primi[3]);
}

TEST_F(Cantiere, TruncatedPyramidDxfSchedulesAgreeWithTheRecordGroupByGroup)
{
    troncoDiPiramide();
    ASSERT_EQ(costruisci(), 1);
    const auto righe = letturaDxf();
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0], "errori 0");
    const ArmaturaDirezione &x = arma.armaturaX, &y = arma.armaturaY;
    // Three shear bars: rows of 2 and 1 bars, each labelled with its shape's own mark as
    // the record keeps it; the total the sum of count x row length.
    for (int i = 0; i < 2; ++i) {
        const ArmaturaDirezione* d = i == 0 ? &x : &y;
        std::vector<Riga> r;
        for (const DatiArmaQuz::SagomaPiegato& g : arma.sagomeTaglio[i]) {
            const auto etichette = righeDi(righe, g.posizione);
            ASSERT_EQ(etichette.size(), 1u) << g.posizione;
            EXPECT_EQ(etichette[0].n, g.numero);
            r.push_back(etichette[0]);
        }
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].n, 2);
        EXPECT_EQ(r[1].n, 1);
        EXPECT_NEAR(d->lungPiegTaglio, 2 * r[0].l + r[1].l, 2);
        ASSERT_EQ(arma.sagomePunz[i].size(), 2u);   // two rows of 2
        double punz = 0;
        for (const DatiArmaQuz::SagomaPiegato& g : arma.sagomePunz[i])
            for (const Riga& e : righeDi(righe, g.posizione))
                punz += e.n * e.l;
        EXPECT_NEAR(d->lungPiegPunz, punz, 2);
    }
    EXPECT_TRUE(contiene(righe, "QUOTEFERRI|Piegati a taglio  =>"));
    EXPECT_TRUE(contiene(righe, "QUOTEFERRI|Piegati a punzonamento  =>"));
    // Each section's hairpins, one bar's length: 2 pillars a wall and the wall's own, in two
    // walls; the "orizz." shapes one bar in each of two walls.
    const ArmaturaBicchiere& a = arma.barreBicc1;
    EXPECT_TRUE(contiene(righe, formatta("QUOTEFERRI|%d@%.0f pos. %d  L=%.0f", 4 * a.nVertPilastrini, 12.0,
                                         a.posVertPilastrini, a.lungVertPilastrini)));
    EXPECT_TRUE(contiene(righe, formatta("QUOTEFERRI|%d@%.0f pos. %d  L=%.0f", 2 * a.nVertPareti, a.diamVertPareti,
                                         a.posVertPareti, a.lungVertPareti)));
    // Every socket label is one shape the bill lists, count and length alike.
    for (const DatiArmaQuz::SagomaBicchiere& f : arma.sagomeBicchiere)
        EXPECT_TRUE(contiene(righe, formatta("QUOTEFERRI|%d@%.0f pos. %d  L=%.0f", f.numero, f.diametro, f.posizione,
                                             f.lunghezza)))
            << f.descrizione;
    EXPECT_GE(arma.sagomeBicchiere.size(), 8u);
    // The texts are in the code page the header declares: "metà" is one byte 0xE0 there,
    // and ezdxf reads it back whole.
    EXPECT_TRUE(contiene(righe, "QUOTEFERRI|orizz. metà superiore"));
    const std::vector<uint8_t> b = leggiByteFile(p.radice / "disegno.dxf");
    const std::string file(b.begin(), b.end());
    EXPECT_NE(file.find("$DWGCODEPAGE\n  3\nANSI_1252\n"), std::string::npos);
    EXPECT_NE(file.find("met\xE0 superiore"), std::string::npos);
    EXPECT_EQ(file.find("met\xC3\xA0"), std::string::npos);
    EXPECT_TRUE(contiene(righe, formatta("QUOTEFERRI|%d@%.0f pos. %d  L=%.0f", arma.datiBicc.nOrizzInf, 8.0,
                                         arma.datiBicc.posOrizzInfB, arma.datiBicc.lungOrizzInfB)));
    // Socket walls: 80 x 70 outside at the base, the hollow 45 x 35 at its bottom.
    for (const char* q : {"QUOTECLS|80", "QUOTECLS|70", "QUOTECLS|45", "QUOTECLS|35", "TESTO1|Sezione A-A",
                          "TESTO1|Sezione B-B"})
        EXPECT_TRUE(contiene(righe, q)) << q;
    // Truncated pyramid outline: base 220, top face 50 + 50, Hmin 40 and the slope 40.
    for (const char* q : {"QUOTECLS|220", "QUOTECLS|110", "QUOTECLS|50", "QUOTECLS|40", "QUOTECLS|80"})
        EXPECT_TRUE(contiene(righe, q)) << q;
}

TEST_F(Cantiere, BentBarLegOnTheTopFaceDoesNotDependOnWhereTheSectionLies)
{
    // A flat top reaching near the edge: the 45-degree rise from a bend point close to the
    // column meets the top inset first, and its leg runs along the top.
    troncoDiPiramide();
    DatiDisQuzet d;
    d.datiArma = &arma;
    d.materiale = materiale;
    d.forma = FormaPlinto::troncoPiramide;
    d.As = d.Ad = d.Bs = d.Bg = 110;
    d.as = d.ad = d.bs = d.bg = 100;
    d.Htot = 80, d.Hmin = 70;
    d.larghPilX = d.larghPilY = 30;
    d.linee = disegno.linee.get(), d.quote = disegno.quote.get();
    d.cerchi = disegno.cerchi.get(), d.archi = disegno.archi.get();
    disegno.nuovoLayer("BARRE", 0, 1, 0, 1);
    disegno.nuovoLayer("QUOTEFERRI", 0, 1, 0, 1);
    DisQuzet dq(d);
    double xMax = 0, xMin = 0;
    const double qui = dq.ferroPiegato(0, 0, 110, 110, 100, 100, 5, 5, 1, 1, 14, 5, true, xMax, xMin);
    const double lontano = dq.ferroPiegato(-5000, 0, 110, 110, 100, 100, 5, 5, 1, 1, 14, 5, true, xMax, xMin);
    EXPECT_EQ(qui, lontano);
    // r = 4 + 0.7; rise from (105, 4.7) to the top inset 75.3: 70.6 high, at x = 34.4; leg
    // 10 x 1.4 = 14 along the top. The ends span 34.4 ... 185.6 in the section.
    EXPECT_NEAR(xMin + 5000, 34.4, 1e-6);
    EXPECT_NEAR(xMax + 5000, 185.6, 1e-6);
}

namespace {
// The y of the first label with that text.
double yEtichetta(const GestQuoteOGL& q, const std::string& t)
{
    for (ElemBase* e = q.primo(); e; e = e->prossimo)
        if (static_cast<QuotaOGL*>(e)->testo == t)
            return static_cast<QuotaOGL*>(e)->y1;
    return 1e9;
}
}

TEST_F(Cantiere, SocketVerticalBarsAnchorFortyDiametersOrTheWholeFootingHeight)
{
    troncoDiPiramide();
    ASSERT_EQ(costruisci(), 1);
    struct Caso {
        double diametro, Htot, gamba;
    };
    // 16 mm: 4 x 16 = 64 cm; 64 + 10 is not below 60, so the legs go 60 down; below 80 they
    // keep 64. 5 mm: the minimum 25.
    for (const Caso& c : {Caso{16, 60, 60}, Caso{16, 80, 64}, Caso{5, 80, 25}}) {
        disegno.quote->svuota();
        DisBicchiere b(&arma, &bicchiere, c.Htot, 0, 50, 2, disegno.linee.get(), disegno.quote.get(),
                       disegno.cerchi.get(), disegno.archi.get());
        b.h = 10;
        b.disegnaVerticali(0, 0, 1, 2, c.diametro, 0, 0, 1, 9, 10, 0);
        // The pillar label 1.5 h under the legs, its second line 1.3 h lower.
        EXPECT_NEAR(yEtichetta(*disegno.quote, "verticali nei pilastrini"), -c.gamba - 28, 1e-4) << c.diametro;
        EXPECT_EQ(yEtichetta(*disegno.quote, "verticali nelle pareti"), 1e9);
    }
}

TEST_F(Cantiere, ClosedWallStirrupsNumberTheSocketFromThirteenToTwenty)
{
    troncoDiPiramide();
    ASSERT_EQ(costruisci(), 1);
    arma.staffeOrizChiuseBicc = true;
    DisBicchiere b(&arma, &bicchiere, 80, 0, 50, 2, disegno.linee.get(), disegno.quote.get(),
                   disegno.cerchi.get(), disegno.archi.get());
    b.disegna(0, 0, 12);
    const ArmaturaBicchiere &a = arma.barreBicc1, &bb = arma.barreBicc2;
    EXPECT_EQ(a.posVertPilastrini, 13);
    EXPECT_EQ(a.posVertPareti, 14);
    EXPECT_EQ(bb.posVertPilastrini, 15);
    EXPECT_EQ(bb.posVertPareti, 16);
    EXPECT_EQ(arma.datiBicc.posOrizzInfA, 17);
    for (int pos : {a.posOrizz4, bb.posOrizz2, a.posOrizz3, bb.posOrizz1})
        EXPECT_EQ(pos, 18);
    EXPECT_EQ(arma.datiBicc.posOrizzInfB, 19);
    for (int pos : {bb.posOrizz4, a.posOrizz2, bb.posOrizz3, a.posOrizz1})
        EXPECT_EQ(pos, 20);
}

TEST_F(Cantiere, BentBarMarksFollowTheLBarsAndTheOldCodeCaptionsShearAndPunchingTogether)
{
    troncoDiPiramide();
    arma.ferriL = 1;
    arma.armaturaX.numPunzonamento = 0;
    vari.codiceNormativa = normativa::dm1996;
    ASSERT_EQ(costruisci(), 1);
    // After the L bars' 5, a mark for each bent shape: shear x and y two shapes each (rows
    // of 2 and of 1), punching y two rows; the socket follows.
    EXPECT_EQ(arma.posFerriL, 5);
    EXPECT_EQ(arma.armaturaX.posPiegTaglio, 6);
    EXPECT_EQ(arma.armaturaY.posPiegTaglio, 8);
    EXPECT_EQ(arma.armaturaY.posPiegPunz, 10);
    EXPECT_EQ(arma.barreBicc1.posVertPilastrini, 10 + int(arma.sagomePunz[1].size()));
    bool didascalia = false;
    for (ElemBase* e = disegno.quote->primo(); e; e = e->prossimo)
        didascalia |= static_cast<QuotaOGL*>(e)->testo == "Piegati a taglio e punzonamento =>";
    EXPECT_TRUE(didascalia);
}

// A socket the design could not reinforce has bars of no diameter: none is drawn (no bend
// of radius 0, no error box), none labelled or billed, and the drawing says so over the
// socket's outline.
TEST_F(Cantiere, ASocketWithoutBarsShowsItsOutlineAndSaysTheBarsAreMissing)
{
    RegistratoreUtente utente;
    troncoDiPiramide();
    arma.datiBicc.diamVertPilastrini = arma.datiBicc.diamOrizzSup1 = arma.datiBicc.diamOrizzSup2 = 0;
    arma.datiBicc.diamOrizzInf = 0;
    for (ArmaturaBicchiere* b : {&arma.barreBicc1, &arma.barreBicc2})
        b->diamVertPareti = 0;
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(utente.contaBox(), 0);
    EXPECT_TRUE(arma.sagomeBicchiere.empty());
    const auto righe = letturaDxf();
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0], "errori 0");
    EXPECT_TRUE(contiene(righe, "TESTO1|" + caricaTesto(21700)));
    EXPECT_TRUE(contiene(righe, "TESTO1|Sezione A-A"));
    for (const std::string& r : righe)
        EXPECT_EQ(r.find("orizz. metà"), std::string::npos) << r;
    // The footing's own bars are still drawn and labelled.
    EXPECT_TRUE(contiene(righe, formatta("QUOTEFERRI|%d@%.0f pos. %d  L=%.0f", arma.armaturaX.numDritti,
                                         arma.armaturaX.diamDritti, arma.armaturaX.posDritti, arma.armaturaX.lungDritti)));
}
