// The bars of one side: the required area turned into a count and a diameter from the
// offered list, placed inside the cover at equal gaps in up to four layers.
#include "section_engine/calc_comm.h"
#include "section_engine/vettori_sezione.h"

#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// Diameter in mm to area in cm², so 16 gives 2.01; diametroDaArea is the inverse and turns an area
// of 0 into a diameter of 0.
double areaBarra(double diametroMm) { return diametroMm * diametroMm * pi * 0.0025; }
double diametroDaArea(double area) { return std::sqrt(area * 400 / pi); }
constexpr double senzaBarra = 0.1;   // a place without a bar in the diameter lists (cm)
constexpr int maxBarreLato = 500;
}

// Sides are counted from 1 here. True for a side shorter than dimLatoMinFerri, which
// posizionaFerriLato then leaves untouched.
int CalcComm::latoSenzaIntermedi(int s) const
{
    const double l0 = opz.dimLatoMinFerri;
    const double d1 = dimForma(1), d2 = dimForma(2), d3 = dimForma(3), d6 = dimForma(6);
    auto tra = [&](std::initializer_list<int> lati) {
        for (int l : lati)
            if (l == s)
                return true;
        return false;
    };
    const SottotipoTRovescia v = sottoTipoSezione;
    using enum SottotipoTRovescia;
    switch (tipoSezione) {
    case sezRettangolare:
        // A short pair is skipped only if the other pair is long enough: with a limit of 25, a 20
        // x 50 section skips sides 2 and 4, while a 20 x 20 one skips none.
        return (tra({2, 4}) && d1 < l0 && l0 <= d2) || (tra({1, 3}) && d2 < l0 && l0 <= d1);
    case sezT: return (tra({3, 5}) && d3 < l0) || (s == 8 && d1 < l0);
    case sezTRovescia:
        if (aliBasse(v) && dueAli(v))
            return (tra({1, 7}) && d3 < l0) || (s == 4 && d1 < l0);
        if (aliBasse(v) && soloAlaDestra(v)) return (s == 5 && d3 < l0) || (s == 2 && d1 < l0);
        if (aliBasse(v) && soloAlaSinistra(v)) return (s == 1 && d3 < l0) || (s == 4 && d1 < l0);
        if (v == aliAlteEntrambeInclinate) return tra({1, 5}) && d3 < l0;
        if (v == aliAlteSoloDestraInclinata) return s == 4 && d3 < l0;
        if (v == aliAlteSoloSinistraInclinata) return s == 1 && d3 < l0;
        return false;
    case sezI: return (tra({5, 7}) && d3 < l0) || (tra({1, 11}) && d6 < l0);
    case sezC: return tra({3, 7}) && d3 < l0;
    case sezL:
    case sezV: return (s == 2 && d1 < l0) || (s == 5 && d6 < l0);
    default: return false;
    }
}

// Length taken by entries a to b, counted from 1: half the first bar, then for each further bar
// its diameter plus a gap no smaller than g or either neighbour. Three bars of 1.6 with g = 2 take
// 0.8 + 3.6 + 3.6 = 8. Later places without a bar add nothing.
double CalcComm::lunghezzaOccupata(const double* dia, int a, int b, double g)
{
    if (a == b)
        return dia[a - 1];
    double l = dia[a - 1] / 2;
    for (int i = a + 1; i <= b; ++i)
        if (dia[i - 1] > senzaBarra)
            l += std::max({g, dia[i - 2], dia[i - 1]}) + dia[i - 1];
    return l;
}

// Chooses the bars of side s, counted from 1, and records positions and areas. It returns 1 when
// done or when the side takes nothing, and 0 on an error.
int CalcComm::posizionaFerriLato(int s)
{
    if (opz.tipoElemento == TipoElemento::dueFacce && (s == 1 || s == 3))
        return 1;
    if (latoSenzaIntermedi(s))
        return 1;
    // The last side ends on the first corner: with 4 sides, s = 4 gives corners 3 and 0.
    const int vInizio = s - 1, vFine = s % nLati;
    const bool corto = tipoSezione == sezGenerica &&
                       (opz.tipoElemento == TipoElemento::pilastro || opz.tipoElemento == TipoElemento::trave) &&
                       lunghezza(sezione.contorno[s - 1], sezione.contorno[s]) < opz.dimLatoMinFerri;
    // A corner shared with a side already treated comes back with the bar chosen there, recovered
    // from its area.
    double dInizio = diametroDaArea(perLato.areaFerroLato[vInizio]);
    double dFine = diametroDaArea(perLato.areaFerroLato[vFine]);
    const bool pilastro = risul->tipoVerifica == TipoElemento::pilastro;
    double d0 = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
    if (pilastro && d0 < 12)
        for (int i = 0; opz.diametri && i < opz.nDiametri; ++i)
            if (opz.diametri[i] >= 12) {
                d0 = opz.diametri[i];
                break;
            }
    areaFerro = areaBarra(d0);
    // Diameters too small for the element are replaced by d0, not skipped: a column offered 10, 12
    // and 16 tries 12, 12 and 16.
    auto candidato = [&](int i) {
        double m = opz.diametri[i];
        return (m < 6 || (pilastro && m < 12)) ? d0 : m;
    };
    std::vector<double> dia;
    int n = 2, k = 0, esito = 1;
    double m = 0;
    if (corto) {
        int i = 0;
        m = opz.diamLongRichiesto != 0 ? opz.diamLongRichiesto : candidato(i++);
        for (int passo = 0; passo < 20; ++passo) {
            bool alzato = false;
            if (dInizio < m) dInizio = m, alzato = true;
            if (dFine < m) dFine = m, alzato = true;
            if (alzato || !opz.diametri || i >= opz.nDiametri)
                break;
            m = candidato(i++);
        }
        dia = {0.1 * dInizio, 0.1 * dFine};
        esito = posizionaFerriSuLato(s, dia.data(), &n, opz.interferroMin, opz.interferroMin2);
        if (esito == 0)
            return 0;
    } else {
        // Diameters are tried in list order until all bars fit in one layer. If none does, the
        // last one tried stands with its further layers; each trial overwrites the positions of
        // the one before.
        for (int i = 0; opz.diametri && i < opz.nDiametri; ++i) {
            m = candidato(i);
            if (opz.diamLongRichiesto == 0)
                dInizio = dFine = m;
            else if (i > 0 && m > dFine)
                dInizio = dFine = m;
            float w = static_cast<float>((perLato.areaMinLato[s - 1] - 2 * areaBarra(dInizio)) /
                                         areaBarra(m));
            // Rounds up, forgiving an excess of up to about 0.01 bar. For 10 cm² with 16 mm bars,
            // w = (10 - 4.02) / 2.01 = 2.97 and k = 3.
            k = w > 0.00001f ? static_cast<int>(w - 0.01f) + 1 : 0;
            n = k + 2;
            if (n > maxBarreLato) {
                diagnostiche.errore("ferriLongitudinali", 20070, n);
                return 0;
            }
            // The order is fixed: start corner, end corner, then the k bars between them.
            // posizionaFerriSuLato and the recording below depend on it.
            dia.assign(n, 0.1 * m);
            dia[0] = perLato.ferroSpigolo[vInizio] ? 0.1 * dInizio : senzaBarra;
            dia[1] = perLato.ferroSpigolo[vFine] ? 0.1 * dFine : senzaBarra;
            if (dia[0] == senzaBarra && dia[1] == senzaBarra && k == 0)
                return 1;
            esito = posizionaFerriSuLato(s, dia.data(), &n, opz.interferroMin, opz.interferroMin2);
            if (esito == 0)
                return 0;
            if (esito == 1)
                break;
        }
    }
    if (dia.empty())
        return 1;
    const auto& pos = perLato.posFerriLato[s - 1];
    // Only a corner that really has a bar is recorded, and its new area is what the adjoining side
    // will read.
    if (dia[0] > senzaBarra) {
        perLato.areaFerroLato[vInizio] = areaBarra(dInizio);
        perLato.posFerroAngolo[vInizio] = pos[0];
    }
    if (dia[1] > senzaBarra) {
        perLato.areaFerroLato[vFine] = areaBarra(dFine);
        perLato.posFerroAngolo[vFine] = pos[1];
    }
    auto& aree = perLato.areeFerriLato[s - 1];
    // The list may be longer than k after a trial with more bars, so old areas are cleared first.
    // Area j belongs to position j + 2.
    std::fill(aree.begin(), aree.end(), 0.0);
    for (int j = 0; j < k && j < static_cast<int>(aree.size()); ++j)
        aree[j] = areaBarra(m);
    if (esito == 5) {
        assFerri();
        diagnostiche.errore("ferriLongitudinali", 20070, n);
        return 0;
    }
    return 1;
}

namespace {
// The layers of one side between the bar-line corners S and E: `dentro` points into the
// section, `passo1` is the step of the first layer.
struct StratiLato {
    std::vector<Punto2D>& pos;
    const double* dia;
    int n;
    double g1, g2, L;
    Punto2D S, E, dentro, passo1;

    // the last entry (1-based) of a layer starting after entry `da` that still fits
    int ultimoCheSta(int da) const
    {
        for (int k = n; k > da; --k)
            if (CalcComm::lunghezzaOccupata(dia, da + 1, k, g1) <= L)
                return k;
        // One bar is taken even if it does not fit, so each layer advances and the loop over the
        // layers ends.
        return da + 1;
    }
    // places the layer after entry `da`, `numero` layers in from the first; its last entry
    int strato(int da, int numero)
    {
        int a = ultimoCheSta(da);
        // Layer 2 with bars of 1.6 and g2 = 2 lies 2 * 3.6 = 7.2 inside the first.
        Punto2D o = dentro * (numero * (dia[a - 1] + g2));
        if (a - da == 1) {
            pos[da] = (S + E) * 0.5 + o;
            return a;
        }
        pos[da] = S + o;
        pos[da + 1] = E + o;
        int c = 1;
        for (int j = da + 2, alterno = 0; j < a; ++j, ++alterno) {
            // From a gap of 2 up the layer is spread evenly; below it the bars keep the first
            // layer's step, so they line up with the bars there.
            if (g2 >= 2) {
                pos[j] = S + o + (E - S) * (double(j - da - 1) / (a - da - 1));
            } else if (alterno % 2 == 0) {
                pos[j] = S + o + passo1 * c;   // from the two ends in turn
            } else {
                pos[j] = E + o - passo1 * c;
                ++c;
            }
        }
        return a;
    }
};
}

// Places *n bars with diameters in cm. Returns 1 for one layer, 2 for two, 3 for three or four, 5
// when four are not enough, and 0 for a side without length, which has no direction.
int CalcComm::posizionaFerriSuLato(int s, double* dia, int* n, double g1, double g2)
{
    const Punto2D P = sezione.contorno[s - 1], Q = sezione.contorno[s];
    if (P.x == Q.x && P.y == Q.y) {
        diagnostiche.errore("ferriLongitudinali", 20074);
        return 0;
    }
    double theta = std::atan2(Q.y - P.y, Q.x - P.x);
    if (theta < -0.00001)
        theta += 2 * pi;
    auto& pos = perLato.posFerriLato[s - 1];
    if (static_cast<int>(pos.size()) < *n + 1)
        pos.resize(*n + 1, Punto2D{fineLista, 0});
    if (static_cast<int>(perLato.areeFerriLato[s - 1].size()) < *n)
        perLato.areeFerriLato[s - 1].resize(*n, 0.0);
    const double altro = *n > 2 ? dia[2] : std::max(dia[0], dia[1]);
    // corners at the start and at the end of the side, moved inwards by the cover and half
    // the bar
    auto angoli = [&](double dS, double dE, Punto2D* S, Punto2D* E) {
        // The start corner is copied out before a second offset, needed when the end bar differs,
        // overwrites puntiInterni.
        calcVerticiInterni(opz.copriferro + dS / 2, true);
        *S = puntiInterni[s - 1];
        if (dE != dS)
            calcVerticiInterni(opz.copriferro + dE / 2, true);
        *E = puntiInterni[s];
    };
    Punto2D S, E;
    // A corner without a bar borrows the diameter of the bars beside it; its 0.1 marker would set
    // the line too close to the surface.
    angoli(dia[0] < 0.2 ? altro : dia[0], dia[1] < 0.2 ? altro : dia[1], &S, &E);
    pos[0] = S;
    pos[1] = E;
    int esito = 1;
    if (*n >= 3) {
        StratiLato st{pos, dia, *n, g1, g2, lunghezza(S, E)};
        int k1 = 2;
        for (int k = *n; k >= 2; --k)
            if (lunghezzaOccupata(dia, 1, k, g1) <= st.L) {
                k1 = k;
                break;
            }
        // The line is rebuilt for the last bar of the first layer, while pos[0] and pos[1] keep
        // the offsets of their own bars.
        angoli(dia[k1 - 1], dia[k1 - 1], &S, &E);
        if (dia[0] > senzaBarra || dia[1] > senzaBarra || k1 < 4) {
            // With k1 = 5 the three inner bars stand at 1/4, 2/4 and 3/4 of the line.
            for (int j = 2; j < k1; ++j)
                pos[j] = S + (E - S) * (double(j - 1) / (k1 - 1));
        } else {   // no corner bars: the first two bars take the corners' places
            pos[2] = S;
            pos[3] = E;
            for (int j = 4; j < k1; ++j)
                pos[j] = S + (E - S) * (double(j - 3) / (k1 - 3));
        }
        st.S = S;
        st.E = E;
        // The side's direction turned clockwise by a right angle; it points into the concrete only
        // if the outline runs clockwise.
        st.dentro = {std::cos(theta - pi / 2), std::sin(theta - pi / 2)};
        st.passo1 = (E - S) * (1.0 / std::max(k1 - 1, 1));
        int fine = k1;
        for (int strato = 1; strato <= 3 && fine < *n; ++strato) {
            esito = strato == 1 ? 2 : 3;
            int prossimo = st.strato(fine, strato);
            if (strato == 3 && prossimo < *n) {
                *n = fine;   // four layers cannot take them
                esito = 5;
            }
            fine = prossimo;
        }
    }
    // The marker closes the list at the current count, hiding positions left from a longer trial.
    pos[*n].x = fineLista;
    return esito;
}
