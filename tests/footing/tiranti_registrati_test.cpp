// A tall footing's ties and their anchorage travel beside the results as the calculation
// worked them, for the report to print.
#include "footing/risul_quz.h"
#include "footing/tiranti_registrati.h"
#include "footing/liste_registrate.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
    d.pilastro = pilastroRettangolare(40, 40);
    d.larghezzaBase = 200;
    d.latoMeno = d.latoPiu = 100;
    d.altezza = 85;
    return d;
}

ModelloPuntoni modello(double N, double M, double Mfaccia, const DatiTirante& d)
{
    CaricoTirante c;
    c.id.indice = 3;
    c.id.famiglia = FamigliaCarichi::slv;
    c.N = N;
    c.M = {M, 0};
    c.Mfaccia = {Mfaccia, 0};
    return modelloPuntoni(c, 1, d);
}

std::vector<double> valori(const ModelloPuntoni& m)
{
    std::vector<double> v;
    ScriviLista s(v);
    campiModello(m, s);
    return v;
}

}  // namespace

// The x tie is the model of 330,000 with a moment of 1e6, on a node that balances it; the y
// one a face moment of 2e7 past b sigma d² / 2 = 1.6576906e7, whose node cannot: T on z =
// d/2. Each comes back with its combination and every figure the report prints, to the bit.
TEST(TirantiRegistrati, TornanoComeLiHaLavoratiIlCalcolo)
{
    const DatiTirante d = modello();
    const std::array<TiranteRegistrato, 2> t = {{{d, modello(330000, 1e6, 0, d)}, {d, modello(1000, 0, 2e7, d)}}};
    ASSERT_TRUE(t[0].modello.fatto());
    ASSERT_TRUE(t[0].modello.tirante.nodoOk);
    ASSERT_FALSE(t[1].modello.tirante.nodoOk);
    ASSERT_TRUE(t[1].modello.tirante.daMomento);
    AncoraggioTirante dritti, gancio;
    dritti = {28.5, 37.8, 10, false, true};
    gancio = {28.5, 38.1, 20, true, true};
    RisulQuz r;
    scriviTiranti(t, r);
    scriviAncoraggi({dritti, gancio}, r);

    const auto letti = tirantiDi(r);
    ASSERT_TRUE(letti);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(valori((*letti)[k].modello), valori(t[k].modello));
        EXPECT_EQ((*letti)[k].modello.id.famiglia, FamigliaCarichi::slv);
        for (auto campo : {&DatiTirante::luce, &DatiTirante::d, &DatiTirante::b, &DatiTirante::sigma,
                           &DatiTirante::larghezzaBase, &DatiTirante::altezza, &DatiTirante::latoMeno,
                           &DatiTirante::latoPiu})
            EXPECT_EQ((*letti)[k].dati.*campo, t[k].dati.*campo);
        // The column's section as the report names it; its widths stay with the calculation.
        for (auto campo : {&PilastroLungoTirante::meno, &PilastroLungoTirante::piu, &PilastroLungoTirante::area})
            EXPECT_EQ((*letti)[k].dati.pilastro.*campo, t[k].dati.pilastro.*campo);
    }
    EXPECT_EQ((*letti)[1].modello.tirante.z, 40);   // d/2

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
    scriviTiranti({{{d, modello(330000, 0, 0, d)}, {d, modello(330000, 0, 0, d)}}}, r);
    scriviAncoraggi({AncoraggioTirante{}, AncoraggioTirante{}}, r);
    ASSERT_TRUE(tirantiDi(r));
    ASSERT_TRUE(ancoraggiDi(r));

    EXPECT_FALSE(tirantiDi(RisulQuz{}));
    EXPECT_FALSE(ancoraggiDi(RisulQuz{}));
    // The first whole number of each: the tie's combination's approach, the anchorage's flag.
    for (auto [lista, intero] : {std::pair{"TIRANTE", 12}, std::pair{"ANCORAGGIO_TIRANTE", 1}}) {
        RisulQuz guasto = r;
        guasto.aggiunti[lista][static_cast<size_t>(intero)] = 0.5;
        EXPECT_FALSE(tirantiDi(guasto) && ancoraggiDi(guasto)) << lista;
        guasto = r;
        guasto.aggiunti[lista].pop_back();
        EXPECT_FALSE(tirantiDi(guasto) && ancoraggiDi(guasto)) << lista;
        guasto = r;
        guasto.aggiunti[lista][0] = 7;
        EXPECT_FALSE(tirantiDi(guasto) && ancoraggiDi(guasto)) << lista;
    }
}
