// Longitudinal bar design: the minimum area of every side, the starting layout, the ring
// of a circular section, and the single bar list the checks use and the caller reads.
#include "section_engine/calc_comm.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/vettori_sezione.h"

#include "data/dati_soll.h"
#include "drawing/colori_grafici.h"
#include "foundation/normativa.h"
#include "materials/unita.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// From mm to cm²: pi d² / 4 / 100, so a 12 mm bar gives 1.131.
double areaBarra(double diametroMm) { return diametroMm * diametroMm * pi * 0.0025; }
constexpr uint32_t coloreFerri = 0x000000FF;
}

// When simmetriaSoloPilastri is set, an element that is not a column gets all three flags false,
// whatever the single options say.
void CalcComm::simmetrieAttive(bool* s24, bool* s13, bool* tutti) const
{
    bool valgono = opz.simmetriaSoloPilastri == 0 || risul->tipoVerifica == TipoElemento::pilastro;
    *s24 = valgono && opz.simmetriaLati24;
    *s13 = valgono && opz.simmetriaLati13;
    *tutti = valgono && opz.simmetriaTutti;
}

// Fills perLato.areaMinLato, which the layout then has to reach. A circle uses element 0 alone and
// returns early; other shapes get a value by side, then the column spacing rule, and last the
// symmetries, so that these act on the final values.
void CalcComm::calcAreeMinime()
{
    const RisulSez2& r = *risul;
    const double ac = r.areaSezione;
    const double fy = opz.metodo == MetodoCalcolo::statiLimite ? materiale->fyd : materiale->tensAmmAcc;
    const double fykMpa = convKgcm2MpaEsatta(materiale->fyk);
    bool regolaTrave = false, regolaPilastro = false;
    double aMinTrave = 0, a1 = 0;
    int nAnello = 0;
    if (sismica() && r.tipoVerifica == TipoElemento::trave) {
        regolaTrave = true;
        // With 1500 cm² and 450 MPa this is 4.67 cm², against 3.0 from the 0.002 rule below;
        // opzioneArmaMin keeps the 3.0, otherwise the larger holds.
        aMinTrave = 1.4 * ac / fykMpa;
        if (normativa::normeTecniche(opz.codiceNormativa) && opz.facciaArma == FacciaArma::seconda)
            aMinTrave = opz.opzioneArmaMin ? 0.002 * ac : std::max(0.002 * ac, aMinTrave);
    } else if (sismica() && r.tipoVerifica == TipoElemento::pilastro) {
        regolaPilastro = true;
        // Here sezione.base is the radius: base 30 and cover 3 leave a ring of radius 26.4 cm,
        // 165.9 cm round, so 6 + 1 = 7 bars.
        if (circolare())   // bars at most 25 cm apart on a ring of 12 mm bars
            nAnello = static_cast<int>((sezione.base - opz.copriferro - 0.6) * 2 * pi * 0.04) + 1;
        a1 = 0.01 * ac;
    }
    bool conSpigoli = false;
    for (int j = 0; !circolare() && j < nLati; ++j)
        conSpigoli = conSpigoli || perLato.ferroSpigolo[j];
    double vMax = 0;
    if (normativa::italiana(opz.codiceNormativa) && soll && fy > 0) {
        // With no combinations vMax stays hugely negative and loses every maximum it enters below.
        vMax = -1000000.0;
        for (int i = 0; i < soll->numComb; ++i)
            vMax = std::max(vMax, std::hypot(soll->Tx[i], soll->Ty[i]));
    }
    if (circolare()) {
        // A ring has at least six bars of the smallest diameter, even where shear and the 1%
        // column rule ask for less.
        perLato.areaMinLato[0] =
            std::max({vMax / fy, std::max(nAnello, 6) * areaBarra(diamMinLong), a1});
        return;
    }
    // h and l are sides counted from 1, and -1 matches none. With g = 0 the shear area is spread
    // over the sides; with g = 1 it goes whole to side h when f is set, and is otherwise left out.
    int h = -1, l = -1, g = 0, f = 0;
    bool conTaglio = soll && soll->conTaglio;
    if (!conSpigoli || regolaTrave || (opz.tipoElemento == TipoElemento::trave && conTaglio) ||
        opz.tipoElemento == TipoElemento::plinto) {
        h = opz.latoArma1Dato == -1 ? r.latoArma1 : opz.latoArma1Dato;
        g = 1;
        f = (opz.modoStaffe == ModoStaffe::sismiche || opz.modoStaffe == ModoStaffe::soloMinimoTaglio) && opz.modoStaffe2 != 0;
    }
    if (regolaTrave)
        l = opz.latoArma2Dato == -1 ? r.latoArma2 : opz.latoArma2Dato;
    double o = diamMinLong;
    if (normativa::italiana(opz.codiceNormativa)) {
        bool ntcSismica = normativa::ntc(opz.codiceNormativa) && opz.zonaSismica;
        // Takes the first listed diameter that reaches the threshold: 10, 12, 14, 16 with a
        // threshold of 14 gives 14. If none does, the first of the list stays.
        o = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
        double soglia = ntcSismica ? 14.0 : 12.0;
        for (int i = 0; o < soglia && opz.diametri && i < opz.nDiametri; ++i)
            if (opz.diametri[i] >= soglia) {
                o = opz.diametri[i];
                break;
            }
    }
    const double t = areaBarra(diamMinLong);
    double u = static_cast<float>(2 * t);
    const double A = static_cast<float>(areaBarra(o));
    const double cFaccia = regolaTrave && diamMinLong < o ? 2 * A : 0;
    const bool v = tipoSezione == sezV;
    // Sides 2 and 5 of a sezV are skipped in the loop, so its shear is shared by four sides.
    const double taglio = v ? vMax / (4 * fy) : vMax / (nLati * fy);
    for (int s = 1; s <= nLati; ++s) {
        if (v && (s == 2 || s == 5))
            continue;
        double valore;
        if (s == h) {
            // Without corner bars side h must hold three bars of its own instead of two.
            if (!conSpigoli)
                u += t;
            double b = cFaccia > 0 ? cFaccia : u;
            valore = f ? std::max({vMax / fy, b, aMinTrave}) : std::max(b, aMinTrave);
        } else {
            valore = g == 1 ? u : std::max(taglio, u);
            if (s == l)
                valore = std::max({valore, cFaccia, aMinTrave});
        }
        if (v && (s == h || s == l))
            valore /= 2;
        perLato.areaMinLato[s - 1] = valore;
        if (v && (s == h || s == l)) {
            static const int partner[7] = {0, 6, 0, 4, 3, 0, 1};
            if (partner[s] > 0)
                perLato.areaMinLato[partner[s] - 1] = valore;
        }
    }
    if (regolaPilastro) {
        for (int i = 0; i < nLati; ++i) {
            double lung = lunghezza(sezione.contorno[i], sezione.contorno[i + 1]);
            // Rounds to the nearest count: the two-bar minimum went through float, and plain
            // truncation could read 1.9999999 bars as 1.
            int d = static_cast<int>(perLato.areaMinLato[i] / t + 0.5);
            // Gaps of at most 25 cm between the end bars: a 60 cm side with cover 3 has 52.8 cm,
            // so 2 + 2 = 4 bars, and a side with area for two gains two more.
            int gg = static_cast<int>((lung - 2 * opz.copriferro - 1.2) * 0.04) + 2;
            if (d < gg)
                perLato.areaMinLato[i] += t * (gg - d);
        }
    }
    bool s24, s13, tutti;
    simmetrieAttive(&s24, &s13, &tutti);
    applicaSimmetrie(s24, s13, tutti, false);
}

// Reduces any positive result to 1 and passes 0 or a negative failure on as it is.
int CalcComm::layoutIniziale()
{
    int r = posizionaFerriIniziali();
    return r > 0 ? 1 : r;
}

// Corner areas come first, then the bars of each side, then assFerri merges them into the single
// list. A side that cannot be laid stops the work before the merge.
int CalcComm::posizionaFerriIniziali()
{
    if (circolare()) {
        mostraFerri(coloreSfondoGrafico);
        int r = progettaFerriCerchio();
        mostraFerri(coloreFerri);
        return r;
    }
    const int l1 = risul->latoArma1, l2 = risul->latoArma2;
    auto suFaccia = [&](int j) {   // vertex j starts or ends a main face
        // Side l runs from vertex l - 1 to vertex l, and the last side closes on vertex 0: side 4
        // of 4 has vertices 3 and 0.
        for (int l : {l1, l2})
            if (l >= 1 && (j == l - 1 || j == l % nLati))
                return true;
        return false;
    };
    for (int j = 0; j < nLati; ++j)
        perLato.areaFerroLato[j] = areaBarra(suFaccia(j) ? diamLongSismico : diamMinLong);
    for (int s = 1; s <= nLati; ++s)
        if (int r = posizionaFerriLato(s); r <= 0)
            return r;
    // This call must precede assFerri, which overwrites the positions of the bars laid before.
    mostraFerri(coloreSfondoGrafico);
    int r = assFerri() != 0 ? 1 : 0;
    mostraFerri(coloreFerri);
    return r;
}

// Tries the diameters in list order and stops at the first whose bars, enough for the minimum
// area, fit round the ring. If none fits, the last one tried is kept.
int CalcComm::progettaFerriCerchio()
{
    double d = 0;
    int n = 0;
    for (int i = 0; opz.diametri && i < opz.nDiametri; ++i) {
        d = opz.diametri[i];
        double giro = (sezione.base - 0.05 * d - opz.copriferro) * 2 * pi;
        areaFerro = areaBarra(d);
        // The 0.01 absorbs rounding: 6.786 cm² in 12 mm bars is 6 bars' worth, and without it
        // could come out as 7.
        n = static_cast<int>(perLato.areaMinLato[0] / areaFerro - 0.01) + 1;
        // Each bar takes its own diameter plus a clear gap, never less than that diameter: 16 mm
        // bars with interferroMin 2 need 3.6 cm each.
        if (n * (std::max(opz.interferroMin, 0.1 * d) + 0.1 * d) <= giro)
            break;
    }
    if (n > maxFerri) {
        diagnostiche.errore("ferriLongitudinali", 20070, n);
        return 0;
    }
    int primo = 0, posti = 0;
    posizionaFerriCerchio(sezione.base, d, -n, opz.copriferro, &primo, &posti, coordFerri);
    *nFerri = n;
    for (int i = 0; i < n; ++i)
        areeFerri[i] = areaBarra(d);
    return 1;
}

// Merges corner bars, side bars, stirrup corners and ties in that order, since each later group is
// measured against the bars already placed. The merge runs on local lists, so one with too many
// bars leaves the old bar list untouched, though the side areas in perLato have already changed.
int CalcComm::assFerri()
{
    if (!nFerri) {
        diagnostiche.erroreInterno("Sub Nferri=0  CalcComm::assFerri()");
        return 0;
    }
    std::vector<Punto2D> pos;
    std::vector<double> aree;
    std::vector<bool> fisso;
    auto metti = [&](Punto2D p, double a, bool f) {
        pos.push_back(p);
        aree.push_back(a);
        fisso.push_back(f);
    };
    // Gives -1 and a distance of 1e300 while no bar is placed; of two equally near bars the
    // earlier wins.
    auto vicino = [&](Punto2D p, double* dist) {
        int k = -1;
        *dist = 1e300;
        for (size_t i = 0; i < pos.size(); ++i)
            if (double d = lunghezza(p, pos[i]); d < *dist)
                *dist = d, k = static_cast<int>(i);
        return k;
    };
    for (int j = 0; j < nLati; ++j) {
        if (perLato.ferroSpigolo[j] && std::fabs(perLato.areaFerroLato[j]) > 0.01)
            metti(perLato.posFerroAngolo[j], perLato.areaFerroLato[j], true);
        else
            perLato.areaFerroLato[j] = 0;
    }
    perLato.posFerroAngolo[nLati] = perLato.posFerroAngolo[0];
    for (int s = 0; s < nLati; ++s) {
        perLato.areaFerriIntLato[s] = 0;
        const auto& riga = perLato.posFerriLato[s];
        // Bars start at entry 2 of the row while their areas start at 0, hence k - 2; fineLista
        // ends a row early.
        for (size_t k = 2; k < riga.size() && riga[k].x != fineLista; ++k) {
            double a = perLato.areeFerriLato[s][k - 2], d = 0;
            if (a <= 0.01)
                continue;
            vicino(riga[k], &d);
            // A bar under 2 cm from one already placed is dropped, and its area is not counted.
            if (d < 2)
                continue;
            metti(riga[k], a, false);
            perLato.areaFerriIntLato[s] += a;
        }
    }
    const double dl = opz.diamLongRichiesto, aL = areaBarra(dl);
    if (opz.tipoElemento != TipoElemento::plinto && dl > 0.01) {
        for (int s = 0; s < nLati; ++s) {
            const int nStaffe = static_cast<int>(perLato.ferriStaffeLato[s].size());
            for (int k = 0; k < perLato.bracciLato[s] && k < nStaffe; ++k) {
                Punto2D p = perLato.ferriStaffeLato[s][k];
                if (vuoto(p))
                    continue;
                double d = 0;
                int i = vicino(p, &d);
                // A loose bar 3 cm away is moved into the corner, but a fixed bar 3 cm away stays
                // and a new one is added. Under 2 cm even a fixed bar moves, as two bars would not
                // fit. A moved bar keeps its area.
                if (i < 0 || d >= 4 || (d >= 2 && fisso[i])) {
                    metti(p, aL, true);
                    perLato.areaFerriIntLato[s] += aL;
                } else {
                    pos[i] = p;   // the nearest bar moves into the stirrup's corner
                    fisso[i] = true;
                }
            }
        }
        for (int s = 0; s < nLati; ++s)
            for (const Punto2D& p : perLato.ferriSpilliLato[s]) {
                // A tie gets a new bar only where none stands within distMinFerroSpillo, so bars
                // just moved into stirrup corners can serve it.
                double d = 0;
                if (vuoto(p) || (vicino(p, &d) >= 0 && d <= opz.distMinFerroSpillo))
                    continue;
                metti(p, aL, false);
                perLato.areaFerriIntLato[s] += aL;
            }
    }
    if (static_cast<int>(pos.size()) > maxFerri) {
        diagnostiche.errore("ferriLongitudinali", 20070, static_cast<int>(pos.size()));
        return 0;
    }
    for (size_t i = 0; i < pos.size(); ++i) {
        *coordFerri[i] = pos[i];
        areeFerri[i] = aree[i];
    }
    *nFerri = static_cast<int32_t>(pos.size());
    return 1;
}

// The total is summed from the bar list, so it holds for a circle too, whose intermedi and angoli
// are left unwritten.
int CalcComm::leggiArmature(double* intermedi, double* angoli, double* totale) const
{
    if (!circolare())
        for (int j = 0; j < nLati; ++j) {
            intermedi[j] = perLato.areaFerriIntLato[j];
            angoli[j] = perLato.areaFerroLato[j];
        }
    *totale = 0;
    for (int i = 0; i < numeroFerri(); ++i)
        *totale += areeFerri[i];
    return numeroFerri();
}

std::vector<double> CalcComm::areeFerriIntermedi() const
{
    return circolare() ? std::vector<double>{} : perLato.areaFerriIntLato;
}

// A vertex without a corner bar reads 0, because assFerri clears its area.
std::vector<double> CalcComm::areeFerriSpigoli() const
{
    return circolare() ? std::vector<double>{} : perLato.areaFerroLato;
}
