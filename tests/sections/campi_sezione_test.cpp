// The editor's fields applied to a shape: floors and limits first, then the rules on OK.
#include "sections/campi_sezione.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CampiSezione, FloorsAndLimitsThenTheRules)
{
    struct Caso {
        TipoSezione tipo;
        std::vector<double> valori;
        double FormaSez::* membro;   // null: the number of sides
        double atteso;
        const char* messaggio;       // of the rule that then fails, or null
    } casi[] = {
        {sezRettangolare, {30, 30, 0}, &FormaSez::altezza, 30 + 1e-6, nullptr},
        {sezRettangolare, {-5, 20, 0}, &FormaSez::base, 1, nullptr},
        {sezRettangolareCava, {40, 50, 30, 5, 0}, &FormaSez::spessoreSup, 25,
         "La somma degli spessori orizzontale non può essere maggiore dell'altezza totale."},
        {sezCircolareCava, {30, 40}, &FormaSez::spessoreSup, 30, "Spessore non valido."},
        {sezPoligonale, {200, 20, 0}, nullptr, 118, "Il numero dei lati non può essere superiore a 100."},
        {sezPoligonaleCava, {200, 20, 2, 0}, nullptr, 58, nullptr},
        {sezT, {30, 60, 80, 50, 0}, &FormaSez::spessoreSup, 60,
         "L'altezza deve essere maggiore dello spessore dell'ala."},
        {sezT, {30, 60, 10, 20, 0}, &FormaSez::baseSup, 30,
         "La larghezza delle ali deve essere maggiore dell'anima."},
        {sezTRovescia, {40, 60, 25, -3, 10, 10}, &FormaSez::spessoreInf, 0, nullptr},
    };
    for (const auto& k : casi) {
        RegistratoreUtente ui;
        FormaSez s;
        s.tipoSezione = k.tipo;
        s.azzeraDati();
        applicaCampiFamiglia(s, k.valori);
        double valore = k.membro ? s.*k.membro : s.nLati;
        EXPECT_NEAR(valore, k.atteso, 1e-12) << static_cast<int>(k.tipo);
        EXPECT_EQ(controllaSezione(s), k.messaggio ? 0 : 1) << static_cast<int>(k.tipo);
        if (k.messaggio) {
            ASSERT_EQ(ui.contaBox(), 1) << static_cast<int>(k.tipo);
            EXPECT_EQ(ui.ultimo()->testo, k.messaggio);
        }
    }
}

TEST(CampiSezione, SteelFieldsInMillimetresWithTheirFloors)
{
    FormaSez s;
    s.tipoSezione = profI;
    applicaCampiProfilato(s, {0, 5, 0, 0, 120, 8, 0});
    EXPECT_EQ(s.altezza, 10);
    EXPECT_EQ(s.base, 0.5);
    EXPECT_EQ(s.baseSup, 5);
    EXPECT_EQ(s.spessoreSup, 1);
    EXPECT_EQ(s.baseInf, 12);
    EXPECT_EQ(s.raggioRaccordo, 1);
    applicaCampiProfilato(s, {300, 5, 100, 8, 100, 8, 12});
    EXPECT_EQ(s.altezza, 30);
    EXPECT_GT(s.nVertici, 12);

    s.tipoSezione = profCavoQuadrato;
    applicaCampiProfilato(s, {200, 8});
    EXPECT_EQ(s.base, s.altezza);
}

TEST(CampiSezione, ANullOrCrossingFreePolygonIsNotConfirmed)
{
    RegistratoreUtente ui;
    FormaSez s;
    s.tipoSezione = sezGenerica;
    s.nVertici = 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {0.0, 20.0}})
        s.aggiungiVertice(x, y);
    EXPECT_EQ(chiudiEOrienta(s), 0);
    EXPECT_EQ(ui.ultimo()->testo, "L'area della sezione è nulla.");
    s.nVertici = 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {30.0, 30.0}, {30.0, 0.0}, {0.0, 30.0}})
        s.aggiungiVertice(x, y);
    EXPECT_EQ(chiudiEOrienta(s), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Il contorno della sezione si interseca: correggere i vertici.");
}

// The editor's OK takes no vertex beyond the archive record's limit, whatever the family.
TEST(CampiSezione, AVertexBeyondTheLimitIsNotConfirmed)
{
    RegistratoreUtente ui;
    FormaSez s;
    s.tipoSezione = sezGenerica;
    s.diametroEquivalente = 10;
    s.nVertici = 0;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {1e6, 10.0}, {1e6, 0.0}})
        s.aggiungiVertice(x, y);
    ASSERT_EQ(chiudiEOrienta(s), 1);
    EXPECT_EQ(controllaSezione(s), 1);
    s.vertici[2].x = 1.5e6;
    EXPECT_EQ(controllaSezione(s), 0);
    EXPECT_EQ(ui.ultimo()->testo, "La coordinata 1500000 cm di un vertice è oltre il limite di una "
                                  "sezione (±1000000 cm): la sezione non è accettata.");
    s.vertici[2].x = 0;
    s.vertici[1].y = std::nan("");
    EXPECT_EQ(controllaSezione(s), 0);
    EXPECT_EQ(ui.ultimo()->testo, "La coordinata nan cm di un vertice è oltre il limite di una "
                                  "sezione (±1000000 cm): la sezione non è accettata.");
}
