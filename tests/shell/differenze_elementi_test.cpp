// What sets a job's copy of a section apart from the archive's element of its name: only
// what a calculation reads.
#include "sections/forma_sez.h"
#include "shell/differenze_elementi.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
std::unique_ptr<FormaSez> rettangolo(double b, double h)
{
    // costruisciRettangolo takes no arguments, so the kind and both sides have to be in the fields
    // before the call.
    auto s = std::make_unique<FormaSez>();
    s->tipoSezione = sezRettangolare;
    s->base = b;
    s->altezza = h;
    s->costruisciRettangolo();
    return s;
}

std::unique_ptr<FormaSez> poligono(std::initializer_list<Vertice> v)
{
    // The outline is not closed here: the caller repeats the first vertex at the end of the list,
    // and that repeat counts as a vertex.
    auto s = std::make_unique<FormaSez>();
    s->tipoSezione = sezGenerica;
    s->nVertici = 0;
    for (const Vertice& p : v)
        s->aggiungiVertice(p.x, p.y);
    return s;
}
}  // namespace

TEST(DifferenzeElementi, OnlyWhatACalculationReadsSetsTwoSectionsApart)
{
    const auto a = rettangolo(25, 25), b = rettangolo(25, 25);
    b->coloreElemento = 0x123456;
    b->descrizione = "di un altro studio";
    EXPECT_EQ(testoDifferenze(differenzeSezione(*a, *b)), "");

    // The first argument is reported as the job's section, the second as the archive's. The equal
    // base of 25 adds nothing to the text.
    EXPECT_EQ(testoDifferenze(differenzeSezione(*a, *rettangolo(25, 60))),
              "Altezza (cm): 25 nel lavoro, 60 nell'archivio");

    FormaSez cerchio;
    cerchio.tipoSezione = sezCircolare;
    cerchio.base = 12.5;
    cerchio.costruisciCerchio();
    // Base differs too, 25 against 12.5, yet a different kind is expected to give the shape line
    // alone.
    EXPECT_EQ(testoDifferenze(differenzeSezione(*a, cerchio)), "Forma: Rett nel lavoro, Circ nell'archivio");

    // A free polygon is its outline.
    const auto l = poligono({{0, 0}, {0, 50}, {15, 50}, {15, 15}, {40, 15}, {40, 0}, {0, 0}});
    const auto q = poligono({{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}});
    // Six corners plus the closing repeat give 7, four plus one give 5.
    EXPECT_EQ(testoDifferenze(differenzeSezione(*l, *q)), "Contorno: 7 vertici nel lavoro, 5 vertici nell'archivio");
    EXPECT_EQ(testoDifferenze(differenzeSezione(*l, *l)), "");
}
