// The report's bar lines: groups per direction, the spacing checks of a design run and
// the bent bars by design code.
#include "output/righe_armatura.h"

#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "output/file_rtf.h"

#include <gtest/gtest.h>

namespace {

// Each test changes the bars in arma, prints through doc into vista and compares what righe()
// reads back. Members initialise in declaration order, so owner, forma and vista must stay above
// the objects that are given their addresses.
struct Armatura : ::testing::Test {
    ProprietarioProva owner;
    DatiArmaQuz arma{&owner};
    int abilitato = 0, aperto = 0;
    DatiForm forma{&owner, &aperto, &abilitato};
    DatiDime dime{&owner, &forma, &abilitato, &aperto};
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};

    // Joins the segments of each paragraph into one string. std::get throws if a block is not a
    // Paragrafo, so any other kind of block fails the test.
    std::vector<std::string> righe()
    {
        std::vector<std::string> r;
        for (const Blocco& b : vista.documento.blocchi) {
            std::string t;
            for (const Segmento& s : std::get<Paragrafo>(b).segmenti)
                t += s.testo;
            // A paragraph holding just the leading blank is an empty line and is skipped; for the
            // others substr(1) drops that blank, so the expected texts start at the first word.
            if (t != " ")
                r.push_back(t.substr(1));
        }
        return r;
    }
    void SetUp() override
    {
        arma.staffoniChiusi = 0;
        arma.ferriL = 0;
        arma.copriferro = 4;
        // In cm: the limit lies between the two clear distances worked out below, so X (19.56)
        // falls short and Y (25.89) passes.
        arma.distMinBarre = 20;
        arma.armaturaX.numDritti = 10;
        arma.armaturaX.diamDritti = 16;
        arma.armaturaY.numDritti = 8;
        arma.armaturaY.diamDritti = 12;
        // Both sides add up to 200 cm, the length the spacing sums start from.
        dime.Bs = dime.Bg = 100;
        dime.As = dime.Ad = 100;
    }
};

TEST_F(Armatura, DesignRunChecksTheClearDistanceOfTheBars)
{
    ContestoArmatura c;
    // This flag selects the design heading and the distance check; the same X bars printed without
    // it, in the tests below, give no distance message.
    c.progetto = true;
    scriviRigheArmatura(&doc, arma, dime, c);
    // X: 200 - 8 - 1.6 = 190.4 cm over 9 gaps = 21.16, less 1.6 = 19.56 cm.
    // Y: 200 - 8 - 2.4 = 189.6 cm over 7 gaps = 27.09, less 1.2 = 25.89 cm: no message.
    const std::vector<std::string> attese = {
        "Vista l'armatura minima calcolata e tenendo conto delle distanze minime e numero di Ferri superiori "
        "minimi, l'armatura progettata e':",
        "Ferri dritti inferiori direzione X  : 10Ø16",
        "Ferri dritti inferiori direzione Y  : 8Ø12",
        "19.56 < 20.00 cm - Distanza tra le barre in direz. X < di quella minima imposta => Aumentare i diametri",
    };
    // The whole vector is compared, so an extra, missing or reordered line fails too.
    EXPECT_EQ(righe(), attese);
}

TEST_F(Armatura, VerificationListsGroupsAndBentBarsByCode)
{
    arma.staffoniChiusi = 1;
    arma.armaturaX.numStaffoni = 4;
    arma.armaturaX.diamStaffoni = 14;
    arma.armaturaX.numTaglio = 2;
    arma.armaturaX.diamTaglio = 20;
    arma.armaturaY.numPunzonamento = 3;
    arma.armaturaY.diamPunzonamento = 10;
    ContestoArmatura c;
    // Multiplies the punching bars alone: 3 x 2 rows print as 6Ø10, while the 2 shear bars stay
    // 2Ø20.
    c.fileArmPunz = 2;
    scriviRigheArmatura(&doc, arma, dime, c);
    const std::vector<std::string> attese = {
        "Armatura inserita da verificare:",
        "Staffoni direzione X      : 4Ø14",
        "Ferri dritti inferiori direzione X  : 10Ø16",
        "Ferri dritti inferiori direzione Y  : 8Ø12",
        "Ferri piegati a taglio direzione X : 2Ø20",
        "Ferri piegati a punzonamento direzione Y : 6Ø10",
    };
    EXPECT_EQ(righe(), attese);

    // By allowable stresses the bent bars serve shear and punching together; punching bars
    // entered besides them are billed, so they are listed: 3 per row in 2 rows.
    vista.Clear();
    c.metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    scriviRigheArmatura(&doc, arma, dime, c);
    const std::vector<std::string> ta = {"Ferri piegati a taglio e punzonamento direzione X : 2Ø20",
                                         "Ferri piegati a punzonamento direzione Y : 6Ø10"};
    const std::vector<std::string> r = righe();
    // Stops the test here if fewer than two lines came out, since r.end() - 2 would then point
    // before the start.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(r.end() - 2, r.end()), ta);
}

TEST_F(Armatura, TheLBarsOfTheBillAreListed)
{
    // The test enters a switch and a diameter but no count: the 2 of 2Ø12 does not come from its
    // input.
    arma.ferriL = 1;
    arma.diamFerriL = 12;
    scriviRigheArmatura(&doc, arma, dime, ContestoArmatura{});
    const std::vector<std::string> attese = {
        "Armatura inserita da verificare:",
        "Ferri dritti inferiori direzione X  : 10Ø16",
        "Ferri dritti inferiori direzione Y  : 8Ø12",
        "Ferri a L inferiori perimetrali     : 2Ø12",
    };
    EXPECT_EQ(righe(), attese);
}

}
