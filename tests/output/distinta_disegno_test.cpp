// The bill of bars of a designed footing through the real path: the construction drawing is
// built, its schedules labelled, and the bill lists what the labels say, counted by hand.
#include "cantiere.h"
#include "testo_documento.h"

#include "data/dati_prez.h"
#include "materials/unita.h"
#include "output/out_quzet_rtf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class DistintaDalDisegno : public Cantiere {
protected:
    void SetUp() override
    {
        // The footing's materials are made and its bill checked in SI units, whatever an
        // earlier test left set.
        sistemaUnita = SistemaUnita::si;
        Cantiere::SetUp();
        p.nomeLavoro = "plinto";
        p.gestMateriali = &materiali;
        p.datiMate = &mate;
        p.datiForm = &form;
        p.datiDime = &dime;
        p.datiVari = &vari;
        p.datiPrez = &prez;
        p.datiArma = &arma;
        p.bicchiere = &bicchiere;
        writer.esec = &esec;
    }
    std::string distinta()
    {
        writer.leggiDatiDime();
        EXPECT_EQ(writer.scriviDistinta(), 1);
        return testoRtf(p.dirDatiLavoro + "Distinta.rtf");
    }
    DatiPrez prez{&p};
    OutQuzetRtf writer{&p};
};

// The schedule labels "n@d pos. m L=l" of one mark in the drawing's DXF, read by ezdxf.
std::vector<std::string> etichette(const std::vector<std::string>& righe, int pos)
{
    std::vector<std::string> v;
    for (const std::string& r : righe) {
        int n = 0, m = 0;
        double d = 0, l = 0;
        if (std::sscanf(r.c_str(), "QUOTEFERRI|%d@%lf pos. %d L=%lf", &n, &d, &m, &l) == 4 && m == pos)
            v.push_back(r.substr(r.find('|') + 1));
    }
    return v;
}

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

// The 140 x 140 footing of the drawing tests with 9 bent shear bars of 16 mm in each
// direction (rows of 2, 2, 2, 2 and 1) and 3 punching bars of 12 mm per row in 2 rows
// along x. Before, the bill took the drawing's total length of a group for one bar's
// and listed "9Ø16 1340" in x: 120.6 m of steel where the drawing has 13.4 m.
TEST_F(DistintaDalDisegno, BentBarsAreBilledShapeByShapeAsTheDrawingLabelsThem)
{
    parallelepipedo();
    for (ArmaturaDirezione* d : {&arma.armaturaX, &arma.armaturaY}) {
        d->numTaglio = 9, d->diamTaglio = 16;
        for (int i = 1; i <= 5; ++i)
            d->tabTaglio1[i] = d->tabTaglio2[i] = 5.0 * i;
    }
    arma.numFilePunz = 2;
    arma.valoreRisultati = 350;
    arma.armaturaX.numPunzonamento = 3, arma.armaturaX.diamPunzonamento = 12;
    arma.armaturaX.tabPunz1[0] = arma.armaturaX.tabPunz2[0] = 20;
    arma.armaturaX.tabPunz1[1] = arma.armaturaX.tabPunz2[1] = 30;
    ASSERT_EQ(costruisci(), 1);
    // The schedules of the drawing, as ezdxf reads them: a mark for each bar shape, as a
    // workshop cuts them. Marks 1-5 are the stirrups, straight bars and L bars, 6 the
    // starter bars; then shear x 7-11, shear y 12-16, punching x 17-18.
    const auto righe = letturaDxf();
    const std::vector<std::vector<std::string>> schede = {
        {"2@16 pos. 7 L=155"}, {"2@16 pos. 8 L=152"}, {"2@16 pos. 9 L=149"}, {"2@16 pos. 10 L=146"},
        {"1@16 pos. 11 L=136"}, {"2@16 pos. 12 L=176"}, {"2@16 pos. 13 L=166"}, {"2@16 pos. 14 L=156"},
        {"2@16 pos. 15 L=146"}, {"1@16 pos. 16 L=136"}, {"3@12 pos. 17 L=142"}, {"3@12 pos. 18 L=148"}};
    for (int i = 0; i < int(schede.size()); ++i)
        EXPECT_EQ(etichette(righe, 7 + i), schede[size_t(i)]) << 7 + i;
    EXPECT_TRUE(etichette(righe, 19).empty());
    // In plan each group calls its marks.
    for (const char* r : {"TESTO1|pos. 7-11", "TESTO1|pos. 12-16", "TESTO1|pos. 17-18"})
        EXPECT_TRUE(::contiene(righe, r)) << r;

    // The bill: one row per shape, its mark, count and one bar's length as labelled.
    const std::string t = distinta();
    for (const char* r : {" 7 | Piegati a taglio dir. A-A |  2Ø16 |  155", " 8 | Piegati a taglio dir. A-A |  2Ø16 |  152",
                          " 9 | Piegati a taglio dir. A-A |  2Ø16 |  149", "10 | Piegati a taglio dir. A-A |  2Ø16 |  146",
                          "11 | Piegati a taglio dir. A-A |  1Ø16 |  136", "12 | Piegati a taglio dir. B-B |  2Ø16 |  176",
                          "13 | Piegati a taglio dir. B-B |  2Ø16 |  166", "14 | Piegati a taglio dir. B-B |  2Ø16 |  156",
                          "15 | Piegati a taglio dir. B-B |  2Ø16 |  146", "16 | Piegati a taglio dir. B-B |  1Ø16 |  136",
                          "17 | Piegati a punzonamento dir. A-A |  3Ø12 |  142",
                          "18 | Piegati a punzonamento dir. A-A |  3Ø12 |  148"})
        EXPECT_TRUE(contiene(t, r)) << r << "\n" << t;
    EXPECT_FALSE(contiene(t, "9Ø16"));
    EXPECT_FALSE(contiene(t, "6Ø12"));
    // The starter bars the drawing labels "4@12 pos. 6  L=95" are billed with their mark.
    EXPECT_TRUE(::contiene(righe, "QUOTEFERRI|4@12 pos. 6  L=95"));
    EXPECT_TRUE(contiene(t, "\n 6 | Ferri di ripresa |  4Ø12 |   95\n")) << t;
    // Counted by hand from the labels:
    //   Ø16: x 2(155 + 152 + 149 + 146) + 136 = 1340 cm, y 2(176 + 166 + 156 + 146) + 136
    //        = 1424 cm: 27.64 m;
    //   Ø12: straight bars 9·166 + 9·142 = 2772 cm, punching 3·142 + 3·148 = 870 cm,
    //        starter bars 4·95 = 380 cm: 40.22 m;
    //   Ø10: stirrups 2·3·350 = 2100 cm, L bars 2·282 = 564 cm: 26.64 m.
    // Weights at π/4·d²·7850 kg/m³ = 0.006165·d² kg/m (d in mm; 0.00617 in the handbooks):
    //   Ø16 1.5783·27.64 = 43.62 kg, Ø12 0.88778·40.22 = 35.71 kg, Ø10 0.61654·26.64 =
    //   16.42 kg, each to 0.1 kg: 43.6 + 35.7 + 16.4 = 95.7 kg.
    EXPECT_TRUE(contiene(t, "B450C | 16 | 27.64 | 43.60")) << t;
    EXPECT_TRUE(contiene(t, "B450C | 12 | 40.22 | 35.70"));
    EXPECT_TRUE(contiene(t, "B450C | 10 | 26.64 | 16.40"));
    EXPECT_TRUE(contiene(t, "Peso totale barre acciaio B450C |    95.7 Kg"));
    // Concrete 140·140·40 cm³ = 0.784 m³, 0.78: incidence 95.7/0.78 = 122.69 kg/m³.
    EXPECT_TRUE(contiene(t, "Volume calcestruzzo Rck 30 |    0.78 m³"));
    EXPECT_TRUE(contiene(t, "Incidenza (acciaio/cls) |  122.69 Kg/m³"));
}

}  // namespace
