// A tall footing's ties and their anchorage travel beside the results as the calculation
// worked them, for the report to print.
#include "footing/risul_quz.h"
#include "footing/tiranti_registrati.h"

#include <gtest/gtest.h>

namespace {

// A 200 x 200 x 85 base on a 40 x 40 column, the tie's bars 80 below the top, the node
// 129.507074 (EN 1992-1-1 eq. 6.60).
DatiTirante modello()
{
    DatiTirante d;
    d.luce = 160;
    d.d = 80;
    d.b = 40;
    d.sigma = 129.507074;
    d.lunghezzaPilastro = 40;
    d.lunghezzaBase = d.larghezzaBase = 200;
    d.altezza = 85;
    return d;
}

}  // namespace

// The x tie is N l / 8 = 330,000 x 160 / 8 = 6.6e6 on a node that balances it; the y one a
// face moment of 2e7 past b sigma d² / 2 = 1.6576906e7, whose node cannot: T on z = d/2.
// Each comes back with every figure the report prints, to the bit.
TEST(TirantiRegistrati, TornanoComeLiHaLavoratiIlCalcolo)
{
    const DatiTirante d = modello();
    const std::array<TiranteRegistrato, 2> t = {{{d, tiranteAlto(330000, 0, d)}, {d, tiranteAlto(1000, 2e7, d)}}};
    ASSERT_TRUE(t[0].tirante.nodoOk);
    ASSERT_FALSE(t[1].tirante.nodoOk);
    ASSERT_TRUE(t[1].tirante.daMomento);
    AncoraggioTirante dritti, gancio;
    dritti = {28.5, 37.8, 10, false, true};
    gancio = {28.5, 38.1, 20, true, true};
    RisulQuz r;
    scriviTiranti(t, r);
    scriviAncoraggi({dritti, gancio}, r);

    const auto letti = tirantiDi(r);
    ASSERT_TRUE(letti);
    for (size_t k = 0; k < 2; ++k) {
        const Tirante& a = t[k].tirante;
        const Tirante& b = (*letti)[k].tirante;
        EXPECT_EQ(b.nodoOk, a.nodoOk);
        EXPECT_EQ(b.daMomento, a.daMomento);
        for (auto campo : {&Tirante::N, &Tirante::M, &Tirante::A, &Tirante::a, &Tirante::z, &Tirante::T})
            EXPECT_EQ(b.*campo, a.*campo);
        for (auto campo : {&DatiTirante::luce, &DatiTirante::k, &DatiTirante::d, &DatiTirante::b, &DatiTirante::sigma,
                           &DatiTirante::lunghezzaPilastro, &DatiTirante::lunghezzaBase, &DatiTirante::larghezzaBase,
                           &DatiTirante::altezza})
            EXPECT_EQ((*letti)[k].modello.*campo, t[k].modello.*campo);
    }
    EXPECT_EQ((*letti)[1].tirante.z, 40);   // d/2

    const auto ancoraggi = ancoraggiDi(r);
    ASSERT_TRUE(ancoraggi);
    EXPECT_EQ((*ancoraggi)[0].richiesto, 37.8);
    EXPECT_FALSE((*ancoraggi)[0].uncino);
    EXPECT_FALSE((*ancoraggi)[0].ok());
    EXPECT_TRUE((*ancoraggi)[1].uncino);
    EXPECT_EQ((*ancoraggi)[1].diametro, 20);
}

// Results of an earlier version have neither list; a damaged one (a flag neither 0 nor 1, a
// list cut short, another version) gives none rather than figures no run worked.
TEST(TirantiRegistrati, NessunoDaRisultatiSenzaODannati)
{
    const DatiTirante d = modello();
    RisulQuz r;
    scriviTiranti({{{d, tiranteAlto(330000, 0, d)}, {d, tiranteAlto(330000, 0, d)}}}, r);
    scriviAncoraggi({AncoraggioTirante{}, AncoraggioTirante{}}, r);
    ASSERT_TRUE(tirantiDi(r));
    ASSERT_TRUE(ancoraggiDi(r));

    EXPECT_FALSE(tirantiDi(RisulQuz{}));
    EXPECT_FALSE(ancoraggiDi(RisulQuz{}));
    for (const char* lista : {"TIRANTE", "ANCORAGGIO_TIRANTE"}) {
        RisulQuz guasto = r;
        guasto.aggiunti[lista][1] = 0.5;
        EXPECT_FALSE(tirantiDi(guasto) && ancoraggiDi(guasto)) << lista;
        guasto = r;
        guasto.aggiunti[lista].pop_back();
        EXPECT_FALSE(tirantiDi(guasto) && ancoraggiDi(guasto)) << lista;
        guasto = r;
        guasto.aggiunti[lista][0] = 2;
        EXPECT_FALSE(tirantiDi(guasto) && ancoraggiDi(guasto)) << lista;
    }
}
