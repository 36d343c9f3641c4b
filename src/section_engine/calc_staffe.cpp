// Stirrup design after the checks of every ultimate combination: the largest spacing
// the demand and the detailing rules of the design code allow, the stirrups it gives
// and, under the NTC, the share of the shear left to the bent bars.
#include "section_engine/calc_sl.h"

#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// A spacing in cm that stands for "no rule"; it lies above the 100 cm from which chiudiStaffe
// falls back to a default spacing.
constexpr double nessunLimite = 1000;
// Both stirrup designs fill an array of this size with nessunLimite and take the minimum, so a
// slot no rule writes has no effect.
constexpr int nCandidati = 7;

bool sezioneFormaNota(TipoSezione t)
{
    return t == sezRettangolare || t == sezRettangolareCava || t == sezT || t == sezTRovescia || t == sezI || t == sezL || t == sezC;
}
}

double CalcSl::areaBraccio() const { return pi * opz.diamStaffe * opz.diamStaffe / 400; }

// Only outcomes of -2 or lower stop the stirrup design; a -1 still lets it go on.
bool CalcSl::fallimentoGrave() const
{
    const RisulSez2& r = *risul;
    return r.esitoTaglio <= -2 || r.esitoTorsione <= -2 || r.esitoArmaLongTors <= -2 ||
           r.esitoTaglioPiuTorsione <= -2;
}

// The start shared by the codes up to 70: false when no stirrup rule applies. A footing
// section takes its own spacing here.
bool CalcSl::inizioStaffe()
{
    RisulSez2& r = *risul;
    const TipoElemento t = opz.tipoElemento;
    // This exit comes before datiStaffeRisultati, so the bar and stirrup data of the results stay
    // as they were.
    if (famigliaNtc() && r.esitoTaglio == -3)
        return false;
    if (t == TipoElemento::baseTerreno || (t == TipoElemento::dueFacce && !opz.armTaglioTipo2) ||
        (t != TipoElemento::dueFacce && t != TipoElemento::plinto && consentiSenzaArmTaglio()))
        return false;
    // Filled before the failure test, so the results carry the bar diameter, legs and stirrup
    // diameter even when the design stops there.
    datiStaffeRisultati();
    if (fallimentoGrave())
        return false;
    if (t == TipoElemento::plinto) {
        // The two legs of a stirrup of the first offered diameter per metre of the demand.
        double d = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : opz.diamStaffe;
        double ast = r.taglio.armTaglioRich;   // armTaglioRich
        // With 8 mm legs and a demand of 5 cm²/m: 100 * 2 * 0.503 / 5 = 20.1 cm. Without demand
        // the spacing is 50 cm.
        r.passoStaffeMax = ast != 0 ? 100 * 2 * pi * d * d / 400 / ast : 50.0;
        // The footing's spacing is final: false keeps the caller from applying the beam and column
        // limits or chiudiStaffe to it.
        return false;
    }
    return true;
}

void CalcSl::datiStaffeRisultati()
{
    RisulSez2& r = *risul;
    double aMin = 1e6;
    for (int k = 0; k < *nFerri; ++k)
        aMin = std::min(aMin, areeFerri[k]);
    // Stored in cm, not mm, so that multiples of it are spacings: a smallest bar of 2.01 cm² gives
    // 1.6, and 12 diameters are 19.2 cm.
    r.diamFerroMin = *nFerri > 0 ? std::sqrt(400 * aMin / pi) / 10 : 0;
    if (r.nBracciStaffeRis == 0)   // nBracciStaffeRis
        r.nBracciStaffeRis = opz.nBracciStaffe ? opz.nBracciStaffe : numBracciStaffe(0);
    r.diamStaffeRis = opz.diamStaffe;
}

// The demand is in cm² per metre. When shear and torsion both have a governing combination their
// combined value is used, not the larger of the two; for shear alone the NTC family counts just
// the stirrups' share. Zero means that the demand sets no spacing.
double CalcSl::domandaStaffe() const
{
    const RisulSez2& r = *risul;
    bool taglio = r.combTaglio != 0, torsione = r.combTorsione != 0;
    if (taglio && torsione)
        return r.staffeTaglioTors;   // staffeTaglioTors
    if (taglio)
        return famigliaNtc() ? r.taglio.armStaffeRich : r.taglio.armTaglioRich;   // armStaffeRich, armTaglioRich
    if (torsione)
        return r.torsione.armStaffeTorsRich;   // armStaffeTorsRich
    return 0;
}

void CalcSl::chiudiStaffe(double passo, double domanda)
{
    RisulSez2& r = *risul;
    // Replaced before the comparison and the division below, so the verdict and the area both
    // refer to the 33 cm actually stored.
    if (passo > 100)
        passo = 33.0;
    r.passoStaffeMax = passo;
    // Just a verification of given reinforcement can fail here; in the other modes the spacing is
    // a result and there is nothing to compare.
    if (esitoComb.modo == ModoVerifica::armaturaData && passo < opz.passoStaffe)
        r.esitoCalcoloStaffe = 0;   // verPassoStaffe
    // Area per metre at the chosen spacing, never below the demand: two 8 mm legs at 20 cm give
    // 5.03 cm²/m.
    r.armStaffeMinRich = std::max(100 * r.nBracciStaffeRis * areaBraccio() / passo, domanda);
}

void CalcSl::calcStaffe_()
{
    if (!inizioStaffe())
        return;
    RisulSez2& r = *risul;
    double s = domandaStaffe(), a1 = areaBraccio(), phiMin = r.diamFerroMin;
    double c[nCandidati];
    std::fill(c, c + nCandidati, nessunLimite);
    // The threshold avoids dividing by a vanishing demand.
    c[0] = s > 0.0001 ? 100 * r.nBracciStaffeRis * a1 / s : nessunLimite;
    const TipoElemento tipo = r.tipoVerifica;   // tipoElementoRis
    bool sism = sismica(), duttileA = classeAlta();
    double d = r.altezzaUtileTaglio;
    // D.M. 1996 5.3.2 and 7.2: the beam and column spacing rules, with the seismic ones.
    if (tipo == TipoElemento::trave || tipo == TipoElemento::dueFacce) {
        // A depth that was never set would give a candidate near zero, which would win the
        // minimum.
        if (d > 1 && tipo != TipoElemento::dueFacce)
            c[1] = 0.8 * d;
        c[2] = 33.3;
        r.passoRegolaBase = 12 * phiMin;
        if (opz.modoStaffe == ModoStaffe::sismiche && tipo != TipoElemento::dueFacce) {
            c[3] = 12 * phiMin;
            // In the low class the last term is c[3] itself, which leaves the minimum unchanged.
            // With 16 mm bars and d = 50 cm the terms are 19.2, 15 and 12.5, plus 9.6 in the high
            // class.
            if (sism)
                c[3] = std::min({c[3], 15.0, d / 4, duttileA ? 6 * phiMin : c[3]});
        }
    } else if (tipo == TipoElemento::pilastro) {
        // For a circular section the first shape dimension is doubled to get the full width.
        double dimMin = circolare() ? dimForma(1) * 2 : r.dimMinSez;   // dimMinSez
        c[1] = 25;
        c[2] = 15 * phiMin;
        r.passoRegolaBase = 12 * phiMin;
        if (opz.modoStaffe == ModoStaffe::sismiche) {
            c[3] = 12 * phiMin;
            if (sism)
                c[3] = std::min({c[3], 15.0, dimMin / 4, duttileA ? 6 * phiMin : c[3]});
        } else if (sism) {
            c[3] = std::min(25.0, dimMin / 2);
            if (opz.codiceNormativa == normativa::dm1996)
                c[3] = std::min(c[3], 10 * phiMin);
        }
    } else {
        diagnostiche.erroreInterno("if: calcStaffe_()");
    }
    // Tightens c[3] whether a branch above set it or left it without a limit.
    if (opz.regola12Diametri && tipo != TipoElemento::dueFacce)
        c[3] = std::min(c[3], 12 * phiMin);
    if (r.combTorsione != 0 && tipo != TipoElemento::dueFacce) {
        double dimT = r.torsione.dimTors;   // dimTors
        // c[0] is already computed, so the raised demand acts through chiudiStaffe's area and
        // through c[4], which turns the same minimum into a spacing with two legs. For dimT = 30
        // the minimum is 4.5 cm²/m, and 8 mm stirrups give 22.3 cm.
        s = std::max(s, 0.15 * dimT);
        c[4] = 200 * a1 / (0.15 * dimT);
        c[5] = 20;
        c[6] = r.torsione.perimNucleoTors / 8;   // perimNucleoTors
    }
    chiudiStaffe(*std::min_element(c, c + nCandidati), s);
}

bool CalcSl::classeAlta() const
{
    const Normativa cc = opz.codiceNormativa;
    return (normativa::normeTecniche(cc) && !opz.saltaRegoleDuttilita && opz.classeDuttilita == ClasseDuttilita::alta) ||
           (cc == normativa::dm1996 && opz.sismicaDM96);
}

// NTC 2008 4.1.6.1.1 and 7.4.6.2: the spacing candidates of beams and columns.
void CalcSl::limitiPassoStaffeNTC(double a1, int n, double c[nCandidati])
{
    RisulSez2& r = *risul;
    const MaterialeSezione& m = *materiale;
    // Dividing mm by an area in cm²/m gives a spacing in cm. Slot 0 is not written here: it
    // belongs to the demand, which the caller handles apart.
    double mm = 100 * n * a1, d = r.altezzaUtileTaglio, bw = r.larghezzaTaglio;
    double phiMin = r.diamFerroMin, d1 = dimForma(1), d2 = dimForma(2);
    const TipoElemento tipo = r.tipoVerifica;
    bool a = !opz.saltaRegoleDuttilita && opz.classeDuttilita == ClasseDuttilita::alta;
    if (tipo == TipoElemento::trave || tipo == TipoElemento::dueFacce) {
        // The general cap has its own slot, so it holds whatever the branches below put in c[1]
        // and c[2].
        c[6] = 33.3;
        // Without a shear width from the results, depth and width are estimated from the section's
        // shape, or from the governing depth when the shape is not a listed one.
        if (bw > 1) {
            if (d > 1 && tipo != TipoElemento::dueFacce)
                c[1] = 0.8 * d;
            if (0.15 * bw > 0.01)
                c[2] = mm / (0.15 * bw);
        } else {
            c[1] = c[2] = 33.3;
            if (circolare()) {
                c[1] = 0.8 * (2 * d1 - 4);
                if (0.15 * 2 * d1 > 0.01)
                    c[2] = mm / (0.15 * 2 * d1);
            } else if (sezioneFormaNota(tipoSezione)) {
                double e = r.altezzaUtileGovernante != 0 ? r.altezzaUtileGovernante : d2 - 3;
                if (tipo != TipoElemento::dueFacce)
                    c[1] = 0.8 * e;
                if (0.15 * std::min(d1, d2) > 0.01)
                    c[2] = mm / (0.15 * std::min(d1, d2));
            } else if (r.altezzaUtileGovernante == 0) {
                c[1] = c[2] = 25;
            } else {
                c[1] = 0.8 * r.altezzaUtileGovernante;
                c[2] = 25;
            }
        }
        r.passoRegolaBase = 33.3;
        if (opz.modoStaffe == ModoStaffe::sismiche && tipo != TipoElemento::dueFacce) {
            c[3] = 33.3;
            // The stirrup diameter is divided by 10 to pass from mm to cm. High class, d = 50, 16
            // mm bars and 8 mm stirrups: the least of 33.3, 12.5, 9.6, 17.5 and 19.2 is 9.6 cm.
            if (opz.zonaSismica)
                c[3] = std::min({33.3, d / 4, (a ? 6 : 8) * phiMin, a ? 17.5 : 22.5,
                                 24 * opz.diamStaffe / 10});
        }
    } else if (tipo == TipoElemento::pilastro) {
        double dimMin = r.dimMinSez;   // dimMinSez
        c[1] = 25;
        c[2] = r.passoRegolaBase = 12 * phiMin;
        double bst = std::fabs(larghezzaNucleoStaffe(r.angoloCombTaglio));
        r.larghezzaNucleo = bst;
        if (opz.modoStaffe == ModoStaffe::sismiche) {
            c[3] = 12 * phiMin;
            if (opz.zonaSismica) {
                double v = a ? (circolare() ? 2 * d1 / 3 : dimMin / 3) : (circolare() ? d1 : dimMin / 2);
                c[3] = std::min({c[3], (a ? 6 : 8) * phiMin, a ? 12.5 : 17.5, v});
                // The steel needed per cm of spacing, so no factor 100 appears: bst = 24 and
                // fcd/fywd = 0.036 in the high class give 0.104, and two 8 mm legs then allow
                // about 9.7 cm.
                double den = (a ? 0.12 : 0.08) * bst * m.fcd / m.fywd;
                if (den > 0.01)
                    c[4] = n * a1 / den;
            }
        } else if (opz.zonaSismica && a) {
            double den = 0.08 * bst * m.fcd / m.fywd;
            if (den > 0.01)
                c[3] = n * a1 / den;
        }
    } else {
        diagnostiche.erroreInterno("if: calcStaffe_()");
    }
}

double CalcSl::larghezzaNucleoStaffe(double angolo) const
{
    double c = distanzaAsseFerri();
    // atan(tan()) folds opposite directions together, within ±90 degrees. With no rotation, 180
    // degrees becomes 0 and takes the first dimension, while 100 becomes -80 and takes the second.
    double e = std::fabs(formaSez->calcAngoloRotazione() - std::atan(std::tan(angolo)) * 180 / pi);
    double b = (e < 45 || e > 135) ? dimForma(1) - 2 * c : dimForma(2) - 2 * c;
    return b == 0 ? dimForma(7) - 2 * c : b;
}

void CalcSl::calcStaffeNTC2008(const UltimiTaglioTorsione& u)
{
    if (!inizioStaffe())
        return;
    RisulSez2& r = *risul;
    const MaterialeSezione& m = *materiale;
    double a1 = areaBraccio(), s = domandaStaffe();
    int n = r.nBracciStaffeRis;
    double c[nCandidati];
    std::fill(c, c + nCandidati, nessunLimite);
    limitiPassoStaffeNTC(a1, n, c);
    // Slot 0 is skipped: cMin is the detailing limit alone, needed to see what the stirrups carry
    // before the demand is shared with the bent bars.
    double cMin = *std::min_element(c + 1, c + nCandidati);
    double aMin = *nFerri > 0 ? *std::min_element(areeFerri, areeFerri + *nFerri) : 0;
    bool staffe = conStaffeTaglio(), piegati = opz.conPiegati;
    double c0 = s > 0.0001 ? 100 * n * a1 / s : nessunLimite;
    // 1e6 means that no bent bars are needed.
    r.passoPiegatiCalc = 1e6;
    if (staffe && piegati) {
        // The stirrup area per metre that the detailing rules impose anyway.
        double g = 100 * n * a1 / cMin;
        if (g > r.taglio.armTaglioTot) {   // armTaglioTot: the stirrups alone carry the shear
            c0 = r.taglio.armTaglioTot > 0 ? 100 * n * a1 / r.taglio.armTaglioTot : nessunLimite;
        } else {
            double cotA, sinA, cotB, sinB;
            angoliArmTaglio(&cotA, &sinA, &cotB, &sinB);
            double ct = r.taglio.cotThetaTaglio, d = r.altezzaUtileTaglio;   // cotThetaTaglio
            double zPiegati = sinB * 0.9 * m.fyd * d * (cotB + ct);
            // If the stirrups' share exceeds g, it sets the spacing and the bent bars take their
            // quota of the shear. Otherwise the stirrups are denser than their share needs, and
            // the bent bars are relieved of what the surplus over u.taglio.armStaffe carries.
            if (r.taglio.armStaffeRich > g)   // armStaffeRich
                r.taglio.armPiegatiRich = opz.quotaPiegati * u.comb.taglioSd / zPiegati;
            else
                r.taglio.armPiegatiRich -= 100 * (m.fywd * 0.9 * d * sinA * (cotA + ct) * (g - u.taglio.armStaffe) * 0.01) / zPiegati;
            c0 = r.taglio.armStaffeRich > 0 ? 100 * n * a1 / r.taglio.armStaffeRich : nessunLimite;
            // The relief can bring the bent bars' area to zero or below, which counts as none
            // needed.
            r.passoPiegatiCalc = r.taglio.armPiegatiRich > 0 ? 100 * opz.nPiegati * aMin / r.taglio.armPiegatiRich : 1e6;
        }
        chiudiStaffe(std::min(c0, cMin), s);
    } else if (piegati) {
        r.passoPiegatiCalc = r.taglio.armPiegatiRich > 0 ? 100 * opz.nPiegati * aMin / r.taglio.armPiegatiRich : 1e6;
        // With bent bars alone the demand does not narrow the stirrup spacing; it still acts as
        // the floor of the stored area.
        chiudiStaffe(cMin, s);
    } else {
        chiudiStaffe(std::min(c0, cMin), s);
    }
}
