// One reinforcing step of the bar design: more area on a side (or on the sides that take
// its bars), and the symmetry options that keep paired sides equal.
#include "section_engine/calc_comm.h"
#include "section_engine/vettori_sezione.h"

#include "drawing/colori_grafici.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <numbers>

namespace {
// Area in square centimetres from a diameter in millimetres: 0.0025 is the quarter of the circle
// formula over 100, so 16 mm gives about 2.01.
double areaBarra(double diametroMm) { return diametroMm * diametroMm * std::numbers::pi * 0.0025; }
constexpr uint32_t coloreFerri = 0x000000FF;
}

// Where a side that takes no bars of its own sends its increment; 1 when it was sent
// (the outcome in *esito), 0 when the side takes it itself.
int CalcComm::redirigiIncremento(int s, int assembla, bool dividi, float x, int* esito)
{
    auto intero = [&](int a, bool ancora = true) {
        *esito = aumentaAreaLato(a, assembla, ancora, x);
        return 1;
    };
    // Each side gets half the step. The second is tried only when the first succeeds; otherwise
    // the first one's failure becomes the outcome.
    auto meta = [&](int a, int b, bool ancora = true) {
        int r1 = aumentaAreaLato(a, assembla, ancora, x / 2);
        if (r1 <= 0) {
            *esito = r1;
            return 1;
        }
        *esito = aumentaAreaLato(b, assembla, ancora, x / 2);
        return 1;
    };
    auto tra = [s](std::initializer_list<int> lati) {
        return std::find(lati.begin(), lati.end(), s) != lati.end();
    };
    const double l0 = opz.dimLatoMinFerri;
    const double d1 = dimForma(1), d2 = dimForma(2), d3 = dimForma(3), d6 = dimForma(6);
    const SottotipoTRovescia v = sottoTipoSezione;
    using enum SottotipoTRovescia;
    // Tested before the shape, so in a two-face element sides 1 and 3 pass their increment on
    // whatever the section is.
    if (opz.tipoElemento == TipoElemento::dueFacce && tra({1, 3}))
        return meta(2, 4);
    switch (tipoSezione) {
    case sezRettangolare:
        // The receiving sides must be long enough themselves. With l0 = 10, d1 = 8 and d2 = 30, a
        // step for side 2 goes half to side 1 and half to side 3; with both dimensions under l0
        // neither case holds and the side keeps its step.
        if (tra({2, 4}) && d1 < l0 && l0 <= d2) return meta(1, 3);
        if (tra({1, 3}) && d2 < l0 && l0 <= d1) return meta(2, 4);
        break;
    case sezT:
        if (tra({3, 5}) && d3 < l0) return intero(4);
        if (s == 8 && d1 < l0) return meta(1, 7);
        break;
    case sezTRovescia:
        // For this shape the subtype alone decides where the step goes, with no length test.
        if (aliBasse(v) && dueAli(v)) {
            if (tra({1, 2, 6, 7})) return intero(8);
            if (tra({3, 5})) return intero(4);
        } else if (aliBasse(v) && soloAlaDestra(v)) {
            if (s == 1) return meta(6, 2, false);
            if (s == 3) return intero(2);
            if (tra({4, 5})) return intero(6);
        } else if (aliBasse(v) && soloAlaSinistra(v)) {
            if (tra({1, 2})) return intero(6);
            if (s == 3) return intero(4);
            if (s == 5) return meta(6, 4, false);
        } else if (v == aliAlteEntrambeInclinate) {
            if (tra({1, 5})) return intero(6);
            if (tra({2, 4})) return intero(3);
        } else if (v == aliAlteSoloDestraInclinata) {
            if (s == 4) return intero(5);
            if (s == 3) return intero(2);
        } else if (v == aliAlteSoloSinistraInclinata) {
            if (s == 1) return intero(5);
            if (s == 2) return intero(3);
        }
        break;
    case sezI:
        if (tra({5, 7}) && d3 < l0) return intero(6);
        if (tra({1, 11}) && d6 < l0) return intero(12);
        break;
    case sezC:
        if (s == 3 && d3 < l0) return meta(2, 4);
        if (s == 7 && d3 < l0) return meta(6, 8);
        break;
    case sezL:
        if (s == 2 && d1 < l0) return meta(1, 3);
        if (s == 5 && d6 < l0) return meta(4, 6);
        break;
    case sezV:
        // Only this shape reads dividi. The calls below pass false because a side belongs to its
        // own pair: side 1 gives half to itself and half to 6, and with true it would split again
        // at each call.
        if (!dividi)
            break;
        if (tra({1, 6})) return meta(1, 6, false);
        if (tra({3, 4})) return meta(3, 4, false);
        if (tra({2, 5})) {
            // Sides 2 and 5 spread the step over four sides, a quarter each, stopping at the first
            // failure with its code left in *esito.
            for (int a : {3, 1, 4, 6})
                if ((*esito = aumentaAreaLato(a, assembla, false, x / 4)) <= 0)
                    return 1;
            return 1;
        }
        break;
    default: break;
    }
    return 0;
}

int CalcComm::aumentaAreaLato(int s, int assembla, bool dividi, float x)
{
    bool s24, s13, tutti;
    simmetrieAttive(&s24, &s13, &tutti);
    // With the flags cleared the step is not halved and applicaSimmetrie is not called for this
    // shape.
    if (tipoSezione == sezTRovescia)
        s24 = s13 = tutti = false;
    // Sides that send their increment to sides that send it back (a two-face element whose
    // faces are shorter than the sides that may take bars) would recurse without end: no
    // side can take the bars, and the design says so.
    constexpr int maxRinvii = 8;
    if (rinviiIncremento >= maxRinvii) {
        diagnostiche.errore("ferriLongitudinali", 21500);
        return 0;
    }
    // Counts nested redirections, not calls in a row: it must be lowered again on the way out,
    // before any return, or later increments would hit the limit.
    ++rinviiIncremento;
    int esito = 1;
    const int rinviato = redirigiIncremento(s, assembla, dividi, x, &esito);
    --rinviiIncremento;
    if (rinviato)
        return esito;
    if (circolare()) {
        // A circular section keeps a single area in the first slot, whatever side was asked for.
        perLato.areaMinLato[0] += x * areaFerro;
        mostraFerri(coloreSfondoGrafico);
        int r = progettaFerriCerchio();
        mostraFerri(coloreFerri);
        return r;
    }
    const bool simmetria = s24 || s13 || tutti;
    // The partner side is raised to the same area afterwards, so half a step on each makes one
    // step for the pair. The comparison depends on the order of the enumerators.
    if (simmetria && tipoSezione >= sezRettangolare)
        x /= 2;
    const double a = perLato.areaMinLato[s - 1];
    const double primo = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
    // With 16 mm requested and 12 mm as the first diameter, two 16 mm bars are 4.02, so a side at
    // 4.02 is below the 4.12 limit and its two corners drop to 1.13 each. Corner slots are shared:
    // side s uses s - 1 and s % nLati, the last side wrapping to slot 0.
    if (2 * areaBarra(opz.diamLongRichiesto) + 0.1 > a && opz.diamLongRichiesto != primo) {
        // a side still at its corner bars starts again from the smallest diameter
        perLato.areaFerroLato[s - 1] = perLato.areaFerroLato[s % nLati] = areaBarra(primo);
        // The area never falls below two bars of the first diameter: in that example a step of 0.5
        // gives the larger of 2.26 and 4.52.
        perLato.areaMinLato[s - 1] = std::max(2 * areaBarra(primo), a + x * areaFerro);
    } else {
        perLato.areaMinLato[s - 1] = a + x * areaFerro;
    }
    if (int r = posizionaFerriLato(s); r <= 0)
        return r;
    if (simmetria)
        if (int r = applicaSimmetrie(s24, s13, tutti, true); r <= 0)
            return r;
    // With assembla at 0 the areas and side layouts are updated, but assFerri is not run and
    // nothing is redrawn.
    if (assembla == 0)
        return 1;
    mostraFerri(coloreSfondoGrafico);
    int r = assFerri();
    mostraFerri(coloreFerri);
    return r == 0 ? 0 : 1;
}

int CalcComm::aumentaTuttiLati()
{
    int r = 1;
    for (int s = 1; s <= nLati; ++s) {
        // Sides 1 and 3 would hand their step to 2 and 4, which already get their own in this
        // loop.
        if (opz.tipoElemento == TipoElemento::dueFacce && (s == 1 || s == 3))
            continue;
        // Stops at the first failure; the sides already raised keep their new area.
        if ((r = aumentaAreaLato(s, 1, true, 1.0f)) <= 0)
            break;
    }
    return r;
}

int CalcComm::uguagliaLati(int i, int j, bool riposiziona)
{
    // A pair may name a side this section does not have; it counts as done.
    if (i > nLati || j > nLati)
        return 1;
    double& ai = perLato.areaMinLato[i - 1];
    double& aj = perLato.areaMinLato[j - 1];
    if (ai == aj)
        return 1;
    // Must be read before both areas become equal: with 3 on side 1 and 5 on side 3, side 1 is the
    // one raised and the only one laid out again.
    const int alzato = ai < aj ? i : j;
    ai = aj = std::max(ai, aj);
    if (!riposiziona)
        return 1;
    // the corners crosswise: the start of side i with the end of side j and back
    auto pari = [this](int a, int b) {
        double m = std::max(perLato.areaFerroLato[a], perLato.areaFerroLato[b]);
        perLato.areaFerroLato[a] = perLato.areaFerroLato[b] = m;
    };
    // For sides 1 and 3 of four, this levels slots 0 and 3, and the next line slots 1 and 2.
    pari(i - 1, j == nLati ? 0 : j);
    pari(i % nLati, j - 1);
    return posizionaFerriLato(alzato);
}

int CalcComm::applicaSimmetrie(bool s24, bool s13, bool tutti, bool riposiziona)
{
    using Coppie = std::vector<std::pair<int, int>>;
    Coppie c13, c24;
    const SottotipoTRovescia v = sottoTipoSezione;
    switch (tipoSezione) {
    case sezRettangolare: case sezRettangolareCava: case sezTrapezoidale:
        c13 = {{1, 3}}; c24 = {{2, 4}}; break;
    case sezT: c13 = {{1, 7}, {2, 6}, {3, 5}}; break;
    case sezI:
        c13 = {{3, 9}, {1, 11}, {4, 8}, {5, 7}, {2, 10}}; c24 = {{6, 12}, {2, 4}, {8, 10}}; break;
    case sezC: c13 = {{1, 5}}; c24 = {{2, 8}, {3, 7}, {4, 6}}; break;
    case sezL:
        if (s13 && s24) c13 = {{1, 6}, {2, 5}, {3, 4}};
        break;
    case sezV:
        // Either flag is enough here, and s13 is forced on because the loop below reads c13 only
        // through it.
        if (s13 || s24) c13 = {{1, 6}, {3, 4}, {2, 5}}, s13 = true;
        break;
    case sezTRovescia:
        if (aliBasse(v) && dueAli(v)) c13 = {{3, 5}, {2, 6}, {1, 7}};
        else if (contornoRettangolare(v)) c13 = {{1, 3}}, c24 = {{2, 4}};
        break;
    default: break;
    }
    // Set even when the pair lists are empty, which is how the polygons, having no pairs, reach
    // their own step at the end.
    bool corso = false;
    if ((s24 || s13) && !tutti) {
        corso = true;
        for (auto [i, j] : s13 ? c13 : Coppie{})
            if (int r = uguagliaLati(i, j, riposiziona); r <= 0)
                return r;
        for (auto [i, j] : s24 ? c24 : Coppie{})
            if (int r = uguagliaLati(i, j, riposiziona); r <= 0)
                return r;
    }
    const TipoSezione t = tipoSezione;
    if (tutti && (t == sezRettangolare || t == sezRettangolareCava || t == sezTrapezoidale) && nLati >= 4) {
        corso = true;
        auto& minime = perLato.areaMinLato;
        auto& spigoli = perLato.areaFerroLato;
        double a = *std::max_element(minime.begin(), minime.begin() + 4);
        double f = *std::max_element(spigoli.begin(), spigoli.begin() + 4);
        // All four areas and corners are set before any side is laid out, since neighbouring sides
        // share a corner slot.
        std::fill(minime.begin(), minime.begin() + 4, a);
        std::fill(spigoli.begin(), spigoli.begin() + 4, f);
        for (int s = 1; riposiziona && s <= 4; ++s)
            if (int r = posizionaFerriLato(s); r <= 0)
                return r;
    }
    // Polygons level the minimum area over all sides but leave the corner areas alone. This runs
    // only when s24 or s13 is on without tutti.
    if (corso && (t == sezPoligonale || t == sezPoligonaleCava) && nLati > 0) {
        double a = *std::max_element(perLato.areaMinLato.begin(), perLato.areaMinLato.end());
        std::fill(perLato.areaMinLato.begin(), perLato.areaMinLato.end(), a);
        for (int s = 1; riposiziona && s <= nLati; ++s)
            if (int r = posizionaFerriLato(s); r <= 0)
                return r;
    }
    return 1;
}
