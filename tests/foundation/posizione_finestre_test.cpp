/*
 * Checks where a dialog or window opens, worked out from the place stored in the profile and the
 * size of the screen. The fixture supplies both: it redirects the configuration folder and
 * installs a fixed screen. The tests then fill a profile section, directly or through the save
 * functions, and read the place back.
 */
#include "common/fixtures.h"
#include "foundation/globali.h"
#include "foundation/posizione_finestre.h"
#include "foundation/schermo.h"
#include "platform/profilo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A 1920 x 1080 screen and a profile file of its own.
class Posizione : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1);
        impostaFornitoreSchermo([] { return DimensioniSchermo{1920, 1080}; });
    }
    void TearDown() override
    {
        // The environment variable and the screen provider belong to the process, not to the
        // fixture object, so without this reset they would reach the tests that run next.
        unsetenv("XDG_CONFIG_HOME");
        impostaFornitoreSchermo(nullptr);
    }
    void scrivi(const char* sezione, const char* chiave, int v)
    {
        scriviProfiloIntero(sezione, chiave, v, nomeFileIni);
    }
    int leggi(const char* sezione, const char* chiave)
    {
        // The fallback -999 keeps a missing key apart from a stored 0.
        return leggiProfiloIntero(sezione, chiave, -999, nomeFileIni);
    }
    CartellaTemporanea casa;
};
}

TEST_F(Posizione, DataDialogWithoutProfileOpensFlushRight)
{
    int top = 0, left = 0;
    posizioneDialogo(500, 300, top, left);
    EXPECT_EQ(top, 95);
    EXPECT_EQ(left, 1420);
}

TEST_F(Posizione, DataDialogIsHeldOnTheScreen)
{
    // The saved width (salvata) tells where the right edge was: 1000 + 600 = 1600, less the new
    // width 500, gives 1100. From 1400 the same sum gives 1500, which is cut to 1920 - 500 = 1420.
    struct { int top, left, salvata, w, h, attesoTop, attesoLeft; } casi[] = {
        {-10, 100, 0, 500, 300, 95, 100},      // above the screen
        {900, 100, 0, 500, 300, 780, 100},     // bottom edge meets the screen's
        {100, -5, 0, 500, 300, 100, 0},
        {100, 1000, 600, 500, 300, 100, 1100}, // right half: keeps the saved right edge
        {100, 1400, 600, 500, 300, 100, 1420}, // ... then held inside the screen
        {100, 400, 600, 500, 300, 100, 400},   // left half: stays
    };
    for (auto c : casi) {
        // The rows share one profile, so each writes all three keys and inherits nothing from the
        // row before.
        scrivi("DIMDLG", "top", c.top);
        scrivi("DIMDLG", "left", c.left);
        scrivi("DIMDLG", "width", c.salvata);
        int top = 0, left = 0;
        posizioneDialogo(c.w, c.h, top, left);
        EXPECT_EQ(top, c.attesoTop) << c.top << " " << c.left;
        EXPECT_EQ(left, c.attesoLeft) << c.top << " " << c.left;
    }
}

TEST_F(Posizione, DataDialogSavesTopLeftWidth)
{
    salvaPosizioneDialogoValori(120, 1300, 620);
    EXPECT_EQ(leggi("DIMDLG", "top"), 120);
    EXPECT_EQ(leggi("DIMDLG", "left"), 1300);
    EXPECT_EQ(leggi("DIMDLG", "width"), 620);
}

TEST_F(Posizione, DefaultSchemeOnANewSection)
{
    int top = 0, left = 0, h = 0, w = 0;
    leggiPosizioneFinestraDefault(top, left, h, w, "DlgSollec");
    // The defaults are shares of the screen, centred: 65% of 1080 is 702, with (1080 - 702) / 2 =
    // 189 above; 75% of 1920 is 1440, with 240 at the left.
    EXPECT_EQ(h, 702);
    EXPECT_EQ(top, 189);
    EXPECT_EQ(w, 1440);
    EXPECT_EQ(left, 240);
}

TEST_F(Posizione, WindowOffScreenIsCentred)
{
    salvaPosizioneFinestra(100, 1800, 500, 400, "Finestra");
    EXPECT_EQ(leggi("Finestra", "heigh"), 500);
    int top = 0, left = 0, h = 0, w = 0;
    // Each axis is judged alone. 1800 + 400 passes 1920, so left becomes (1920 - 400) / 2 = 760,
    // while 100 + 500 fits in 1080 and top stays.
    leggiPosizioneFinestra(top, left, h, w, "Finestra");
    EXPECT_EQ(top, 100);
    EXPECT_EQ(left, 760);
    EXPECT_EQ(w, 400);
    // The default variant replaces the width too on the failing axis, and keeps the saved height
    // and top.
    leggiPosizioneFinestraDefault(top, left, h, w, "Finestra");
    EXPECT_EQ(w, 1440);
    EXPECT_EQ(left, 240);
    EXPECT_EQ(h, 500);
    EXPECT_EQ(top, 100);

    top = 10, left = 20, h = 30, w = 40;
    leggiPosizioneFinestra(top, left, h, w, "Nuova");  // the caller's values stand
    EXPECT_EQ(top, 10);
    EXPECT_EQ(left, 20);
}

TEST_F(Posizione, MaximisedStateKeepsTheNormalPlace)
{
    salvaPosizioneFinestraStato(50, 60, 700, 800, 0, "Cad");
    // State 2 stores only the state, so the place saved with state 0 survives.
    salvaPosizioneFinestraStato(0, 0, 1080, 1920, 2, "Cad");
    EXPECT_EQ(leggi("Cad", "Winstato"), 2);
    EXPECT_EQ(leggi("Cad", "top"), 50);
    EXPECT_EQ(leggi("Cad", "width"), 800);

    int top = 1, left = 2, h = 3, w = 4;
    unsigned char stato = 0;
    // With state 2 the reader leaves the caller's place untouched and returns the state alone.
    leggiPosizioneFinestraStato(top, left, h, w, stato, "Cad");
    EXPECT_EQ(stato, 2);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(w, 4);

    salvaPosizioneFinestraStato(50, 60, 700, 800, 0, "Cad");
    leggiPosizioneFinestraStato(top, left, h, w, stato, "Cad");
    EXPECT_EQ(stato, 0);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(left, 60);
    EXPECT_EQ(h, 700);
    EXPECT_EQ(w, 800);
}

TEST_F(Posizione, SizeMissingOnItsOwnCountsAsMissing)
{
    scrivi("Parziale", "top", 100);
    scrivi("Parziale", "left", 100);
    int top = 0, left = 0, h = 0, w = 0;
    leggiPosizioneFinestraDefault(top, left, h, w, "Parziale");
    EXPECT_EQ(h, 702);
    EXPECT_EQ(w, 1440);
}
