// Bar-area rules of the limit-state engine.
#include "section_engine/calc_sl.h"

#include "platform/interfaccia_utente.h"
#include "motore_prova.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace {

std::unique_ptr<CalcSl> crea(SezioneProva& s)
{
    return std::make_unique<CalcSl>(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(),
                                    &s.mat, &s.forma, &s.soll, nullptr, nullptr, nullptr,
                                    OpzioniCalcSl{}, s.opz);
}

// Four 10 mm bars, 3.1416 cm²: 20 t of shear is 6366 kg/cm² on them, beyond fyd =
// 3989 kg/cm²; 10 t is 3183 kg/cm² and passes.
TEST(RegoleFerri, TaglioSulleBarre)
{
    for (auto [taglio, esito] : {std::pair{20000.0, 0}, {10000.0, 1}}) {
        SezioneProva s;
        s.rettangolo(30, 50);
        s.materialeNtc2008();
        for (auto [x, y] : {std::pair{-10.5, -20.5}, {-10.5, 20.5}, {10.5, 20.5}, {10.5, -20.5}})
            s.ferro(x, y, 10);
        s.combinazione(0, 1e5, 0, 0, taglio / 2);
        s.combinazione(0, 1e5, 0, 0, taglio);
        auto c = crea(s);
        const CalcSl::TaglioSulleBarre e = c->verifTaglioFerri();
        EXPECT_EQ(e.esito, esito);
        EXPECT_EQ(s.risul.esitoStaffe, esito);
        EXPECT_EQ(e.comb, 2);
        EXPECT_NEAR(e.rapporto, taglio / (std::numbers::pi), 1e-6);
    }
}

// A bar as far from two sides counts for neither; the others for the side they lie along.
TEST(RegoleFerri, BarreLungoDueLati)
{
    RegistratoreUtente ui;
    SezioneProva s;
    s.rettangolo(30, 30);
    s.materialeNtc2008();
    s.ferro(-11, 11, 16);   // 4 cm from side 1 and from side 2
    s.ferro(0, 11, 12);     // along side 2
    s.ferro(-11, 0, 10);    // along side 1
    auto c = crea(s);
    double a1 = 0, a2 = 0;
    EXPECT_EQ(c->areeFerriLati(1, 2, &a1, &a2), 1);
    EXPECT_NEAR(a1, std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(a2, 1.44 * std::numbers::pi / 4, 1e-9);
    EXPECT_EQ(ui.contaBox(), 0);
}

// A 30 x 50 beam bent with the bottom in tension: the neutral axis is horizontal, the
// tension zone as wide as the beam, so bt = 30 and d = 50 - 4.5 (top to the bottom bars):
// NTC 2008 eq. 4.1.45 gives 0.26 fctm bt d / fyk and 0.0013 bt d.
TEST(RegoleFerri, ArmaturaMinimaDiUnaTrave)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.opz.tipoElemento = TipoElemento::trave;
    for (double x : {-10.5, 0.0, 10.5})
        s.ferro(x, -20.5, 10);
    s.ferro(-10.5, 20.5, 10);
    s.ferro(10.5, 20.5, 10);
    s.combinazione(0, -5e5, 0);
    const double d = 45.5;
    // The verification of the beam, and the rule alone on its combination's plane with the
    // bar total and axial resistances set as a verification sets them first.
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_NEAR(v.risultati.altezzaUtile, d, 1e-6);
    EXPECT_NEAR(v.risultati.larghezzaZonaTesa, 30, 1e-6);
    auto c = crea(s);
    c->impostaResistenzeAssiali();
    s.risul.armaturaMinima1 = s.risul.armaturaMinima2 = 1e6;
    c->armaMinTraveNTC(0, c->pianoNCostante(0));
    EXPECT_NEAR(s.risul.altezzaUtile, d, 1e-6);
    EXPECT_NEAR(s.risul.larghezzaZonaTesa, 30, 1e-6);
    EXPECT_NEAR(s.risul.armaturaMinima1, 0.26 * s.mat.fctm * 30 * d / s.mat.fyk, 1e-6);
    EXPECT_NEAR(s.risul.armaturaMinima2, 0.0013 * 30 * d, 1e-9);
}

} // namespace
