/*
 * Draws the footing sketch through the job's records onto a recording canvas, then looks up the
 * lines and texts it left there. The column section comes by name from an archive, a small fake
 * one in most tests and the program's own in the last. A name the archive lacks must be drawn as
 * the base section without changing the job.
 */
#include "common/fixtures.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/sezioni_colonna.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "foundation/globali.h"
#include "sections/gest_forma_sez.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// An archive with a 40 x 60 rectangle and, unless told otherwise, the base "30x30".
struct Archivio : SezioniColonna {
    bool conBase = true;
    // Each return sets b and h through the comma operator before giving true; for an unknown name
    // they stay unset, so callers must test the result first.
    bool trova(const std::string& nome, double& b, double& h) const
    {
        if (nome == "P40x60")
            return b = 40, h = 60, true;
        if (nome == "30x30" && conBase)
            return b = 30, h = 30, true;
        return false;
    }
    bool ingombroRuotato(const std::string& nome, double angolo, IngombroSezione& i) const override
    {
        double b, h;
        if (!trova(nome, b, h))
            return false;
        // The size of the upright box around the turned rectangle. Absolute values make it hold in
        // each quadrant: 40 x 60 turned by a right angle gives 60 x 40.
        const double c = std::fabs(std::cos(angolo)), s = std::fabs(std::sin(angolo));
        i = {b * c + h * s, b * s + h * c, 0, 0};
        return true;
    }
    bool contorno(const std::string& nome, std::vector<double>& x, std::vector<double>& y) const override
    {
        double b, h;
        if (!trova(nome, b, h))
            return false;
        // The first corner is repeated at the end to close the outline.
        x = {-b / 2, b / 2, b / 2, -b / 2, -b / 2};
        y = {-h / 2, -h / 2, h / 2, h / 2, -h / 2};
        return true;
    }
};

// dime is a pointer so that it can be built after p.fdc is set. The destructor body deletes it
// while p and forma, whose addresses it was given, still exist.
struct Lavoro {
    ProprietarioProva p;
    TelaRegistro tela{{0, 0, 600, 800}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    Archivio archivio;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    DatiDime* dime = nullptr;

    Lavoro()
    {
        p.fdc = &fdc;
        dime = new DatiDime(&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto);
        forma.usaSezioni(&archivio);
    }
    ~Lavoro() { delete dime; }
    // The window is fitted first because it fixes the scale of the drawing; the result is the
    // height of the footing's top in sketch units.
    double disegna()
    {
        dime->adattaFinestra(0);
        double yTesta = 0;
        dime->disegnaSchema(yTesta, 0, 0, 0, 0);
        return yTesta;
    }
    // Compares in pixels, with the ends in either order. It must follow the drawing, since the
    // points are converted with the window in force now.
    bool haLinea(double a1, double b1, double a2, double b2) const
    {
        const PixelPunto p1 = fdc.pianoSchermo(a1, b1), p2 = fdc.pianoSchermo(a2, b2);
        return std::any_of(tela.linee.begin(), tela.linee.end(), [&](const auto& l) {
            return (l.da == p1 && l.a == p2) || (l.da == p2 && l.a == p1);
        });
    }
};
}

TEST(DatiDimeSchizzo, DisegnaLaColonnaDelLavoroRuotata)
{
    Lavoro l;
    l.forma.nomeSezione = "P40x60";
    l.forma.rotazione = 90;
    // The section's base lies at 114 and the footing is 40 high, so its top is at 154.
    EXPECT_DOUBLE_EQ(l.disegna(), 154);
    EXPECT_NE(l.tela.cercaTesto("P40x60"), nullptr);
    EXPECT_TRUE(l.haLinea(30, -20, 30, 20)) << "the 60 side turned to lie along x";
    EXPECT_TRUE(l.haLinea(-30, 154, -70, 154)) << "the stub 60 wide";
}

TEST(DatiDimeSchizzo, UnaSezioneMancanteSiMostraComeBaseMaIlNomeResta)
{
    Lavoro l;
    l.forma.nomeSezione = "Sparita";
    // With drawing off the sketch writes field names such as AP in place of lengths.
    l.p.disegnoAbilitato = 0;
    l.disegna();
    EXPECT_NE(l.tela.cercaTesto("30x30"), nullptr);
    EXPECT_EQ(l.tela.cercaTesto("Sparita"), nullptr);
    EXPECT_TRUE(l.haLinea(-15, -15, 15, -15));
    EXPECT_EQ(l.forma.nomeSezione, "Sparita");
    EXPECT_NE(l.tela.cercaTesto("AP"), nullptr) << "field names while drawing is off";

    // Without even the archive's own "30x30" the built-in square stands in.
    Lavoro n;
    n.archivio.conBase = false;
    n.forma.nomeSezione = "Sparita";
    n.disegna();
    EXPECT_TRUE(n.haLinea(-15, -15, 15, -15));
    EXPECT_EQ(n.forma.nomeSezione, "Sparita");
}

TEST(DatiDimeSchizzo, LaPiantaDelRapportoSiAdattaDaSola)
{
    Lavoro l;
    l.dime->disegnaPianta();
    // The defaults' window with no extra height: x -85..93, y -106..189, widened to fill.
    EXPECT_LE(l.fdc.finestraMondo[0], -85);
    // The window is widened to suit the canvas, so its edges can be checked only as bounds.
    EXPECT_GE(l.fdc.finestraMondo[1], 189);
    EXPECT_EQ(l.tela.soloTesti(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(DatiDimeSchizzo, ConLArchivioDelProgrammaLaSezioneMancanteNonToccaIlLavoro)
{
    ProprietarioProva p;
    TelaRegistro tela{{0, 0, 600, 800}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    p.fdc = &fdc;
    GestFormaSez archivio(&p);
    // The program's archive needs its base section made first; it is the one drawn for the missing
    // name.
    archivio.creaSezioneBase();
    p.gestFormaSez = &archivio;
    DatiForm forma(&p, &p.dialogoFormaAperto, &p.disegnoAbilitato);
    DatiDime dime(&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto);
    forma.nomeSezione = "Sparita";

    dime.adattaFinestra(0);
    double yTesta = 0;
    dime.disegnaSchema(yTesta, 0, 0, 0, 0);
    EXPECT_EQ(yTesta, 154);
    EXPECT_NE(tela.cercaTesto("30x30"), nullptr);
    EXPECT_EQ(forma.nomeSezione, "Sparita");
    // Falling back to the base section must not mark the job as changed.
    EXPECT_EQ(p.modifiche, 0);
}
