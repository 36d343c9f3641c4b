/*
 * Drives the sketch drawer directly, with plain measures and a column outline instead of job
 * records, and reads the result from a recording canvas. Expected positions follow from the
 * default measures by adding them up, and are compared as pixels through the same window that drew
 * them. Texts are counted, because one dimension can appear in both plan and section.
 */
#include "data/schizzo_plinto.h"
#include "drawing/colori_grafici.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "foundation/globali.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const DisegnoSezione quadrato30{{-15, 15, 15, -15, -15}, {-15, -15, 15, 15, -15}};

// tela is declared before fdc, which takes its address. Tests change misure, colonna or bicchiere
// first and then draw.
struct Schizzo {
    TelaRegistro tela{{0, 0, 600, 800}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    MisurePlinto misure;
    ColonnaSchizzo colonna{"30x30", &quadrato30};
    ValoriBicchiere bicchiere;

    Schizzo() { fdc.impostaFinestra(93, -85, 189, -106); }  // the defaults' window
    // A new drawer is made for each call, so it sees the current measures. The canvas is not
    // cleared: a second drawing adds to the first unless azzera is called.
    double disegna(int disegnoAbilitato = 1, int formaAperta = 0)
    {
        SchizzoPlinto s(fdc, misure, disegnoAbilitato, formaAperta);
        return s.disegnaSchema(colonna, bicchiere);
    }
    bool haLinea(double a1, double b1, double a2, double b2) const
    {
        const PixelPunto p = fdc.pianoSchermo(a1, b1), q = fdc.pianoSchermo(a2, b2);
        return std::any_of(tela.linee.begin(), tela.linee.end(), [&](const auto& l) {
            return (l.da == p && l.a == q) || (l.da == q && l.a == p);
        });
    }
    int conta(const std::string& testo) const
    {
        const auto t = tela.soloTesti();
        return static_cast<int>(std::count(t.begin(), t.end(), testo));
    }
};
}

TEST(SchizzoPlinto, DefaultBaseDellaSezioneEAltezzaDellaTesta)
{
    Schizzo s;
    SchizzoPlinto schizzo(s.fdc, s.misure, 1, 0);
    EXPECT_DOUBLE_EQ(schizzo.margine(), 7);
    // Half side 70, three margins of 7, then 8 for the lean concrete's projection and 15 for its
    // thickness: 70 + 21 + 8 + 15 = 114.
    EXPECT_DOUBLE_EQ(schizzo.baseSezione(), 114);
    // decimaliQuote is global, so it is set to another value first to show that drawing makes it
    // 1.
    decimaliQuote = 0;
    EXPECT_DOUBLE_EQ(s.disegna(), 154);
    EXPECT_EQ(decimaliQuote, 1);
    EXPECT_TRUE(s.haLinea(-70, 114, 70, 114)) << "the section's base line";
    EXPECT_TRUE(s.haLinea(-70, 114, -70, 154));
    // The lean concrete sticks out 8 beyond 70 and is 15 thick, so its bottom is at 114 - 15 = 99.
    EXPECT_TRUE(s.haLinea(-78, 99, 78, 99)) << "the lean concrete's bottom";
    EXPECT_TRUE(s.haLinea(-15, 154, -70, 154)) << "the top line from the column face";
    EXPECT_EQ(s.tela.linee.front().colore, coloreLineeCls);
}

TEST(SchizzoPlinto, LeQuoteMostranoINomiADialogoApertoPoiLeLunghezze)
{
    Schizzo s;
    s.misure.tipoForma = FormaPlinto::troncoPiramide;
    s.disegna(0);
    for (const char* nome : {"As", "Ad", "Bs", "Bg", "as", "ad", "bs", "bg", "Hmin", "H1", "Htot", "st", "sp", "AP"})
        EXPECT_GE(s.conta(nome), 1) << nome;
    EXPECT_EQ(s.conta("As"), 2);  // plan and section

    // Without this the names of the first drawing would still be counted below.
    s.tela.azzera();
    s.disegna(1);
    EXPECT_EQ(s.conta("As"), 0);
    EXPECT_EQ(s.conta("70.0"), 4 + 2);  // As, Ad, Bs, Bg of the plan; As, Ad of the section
    EXPECT_EQ(s.conta("40.0"), 1);               // Htot
    EXPECT_EQ(s.conta("20.0"), 4 + 2 + 2);       // as ad bs bg; as ad again; Hmin H1
    EXPECT_EQ(s.conta("8.0"), 1);
    EXPECT_EQ(s.conta("15.0"), 1);
    EXPECT_EQ(s.conta("30.0"), 1) << "the column width in place of AP";
}

TEST(SchizzoPlinto, SenzaMagroNienteMagroEQuoteSottoLaBase)
{
    Schizzo s;
    // A zero thickness removes the projection's dimension st as well, though its measure stays in
    // the 99 worked out below.
    s.misure.sp = 0;
    s.disegna(0);
    EXPECT_EQ(s.conta("st"), 0);
    EXPECT_EQ(s.conta("sp"), 0);
    EXPECT_FALSE(s.haLinea(-78, -78, 78, -78)) << "no lean-concrete outline in plan";
    // The section's base is at 70 + 21 + 8 = 99; its As lies m below, at 92.
    const auto* as = s.tela.cercaTesto("As");
    ASSERT_NE(as, nullptr);
    // Written just above its line, in a size that follows the sketch's scale.
    EXPECT_EQ(as->a.y, s.fdc.pianoSchermo(0, 92).y - 2);
    EXPECT_TRUE(as->trasparente);
    EXPECT_NE(as->font.dimensione, s.fdc.dimensioneFont);
}

TEST(SchizzoPlinto, MonconeConAPSenzaBicchiere)
{
    Schizzo s;
    s.disegna(0);
    EXPECT_EQ(s.conta("AP"), 1);
    // Without a socket the column is a stub one margin high, from 154 to 154 + 7 = 161.
    EXPECT_TRUE(s.haLinea(-15, 154, -15, 161));

    Schizzo b;
    // The last value is the socket's outer width, so its faces stand at -40 and 40.
    b.bicchiere = {60, 50, 5, 80};
    b.disegna(0);
    EXPECT_EQ(b.conta("AP"), 0);
    EXPECT_TRUE(b.haLinea(-40, 154, -70, 154)) << "top line from the socket's outer face";
    // The column's bottom at 154 + 60 + 5 - 50 = 169, its top at 169 + 50 + 7.
    EXPECT_TRUE(b.haLinea(-15, 169, 15, 169));
    EXPECT_TRUE(b.haLinea(15, 169, 15, 226));
}

TEST(SchizzoPlinto, LaSezioneEIlSuoNomeSiDisegnanoSulCentroDellaColonna)
{
    Schizzo s;
    s.colonna.nome = "Pilastro A";
    s.colonna.xCentro = 5;
    s.disegna();
    // With the centre at 5 the sides move from -15 and 15 to -20 and 10; the name below shifts by
    // the same 5.
    EXPECT_TRUE(s.haLinea(-20, -15, 10, -15)) << "the outline moved by -cx";
    const auto* nome = s.tela.cercaTesto("Pilastro A");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->font.escapement, 0);
    EXPECT_EQ(nome->a, s.fdc.pianoSchermo(-5, 5));
}

TEST(SchizzoPlinto, PiantaDelRapportoConGliAngoliNumerati)
{
    Schizzo s;
    // Shortening one side alone shows which way As runs: the left edge moves to -50 while the
    // right one stays at 70.
    s.misure.As = 50;
    SchizzoPlinto(s.fdc, s.misure, 1, 0).disegnaPianta();
    ASSERT_EQ(s.tela.soloTesti(), (std::vector<std::string>{"1", "2", "3", "4"}));
    const int allineamenti[4] = {TA_RIGHT, TA_RIGHT | TA_BOTTOM, TA_BOTTOM, TA_RIGHT};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.tela.testi[i].allineamento, allineamenti[i]) << i;
    EXPECT_EQ(s.tela.testi[0].a, s.fdc.pianoSchermo(-50, -70));
    EXPECT_TRUE(s.haLinea(-50, -70, 70, -70));
    // The report's plan has the four sides of the base and nothing else, neither column nor
    // dimensions.
    EXPECT_EQ(s.tela.linee.size(), 4u);
}
