// Set-up of the limit-state engine: section properties, principal frame, the constants
// of the material laws and the minimum eccentricities.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "section_engine/geometria_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

CalcSl::CalcSl(RisulSez2* risul_, int32_t* nFerri_, double* areeFerri_,
               Punto2D* const* coordFerri_, MaterialeSezione* materiale_, const FormaSez& formaSez_,
               DatiSoll* soll_, DatiSoll* rare, DatiSoll* frequenti, DatiSoll* quasiPerm,
               const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni)
    : CalcSl(risul_, nFerri_, areeFerri_, coordFerri_, materiale_, formaSez_,
             analizzaSezione(formaSez_, maxLati), soll_, rare, frequenti, quasiPerm, opzioniSl,
             opzioni)
{
}

// The base class changes its own material and options, so materialeDato and opzioniDate keep both
// as the caller gave them. The table soll_ is not copied: inizializza rewrites its moments and
// shears in place.
CalcSl::CalcSl(RisulSez2* risul_, int32_t* nFerri_, double* areeFerri_,
               Punto2D* const* coordFerri_, MaterialeSezione* materiale_, const FormaSez& formaSez_,
               const SezioneAnalizzata& analizzata, DatiSoll* soll_, DatiSoll* rare,
               DatiSoll* frequenti, DatiSoll* quasiPerm, const OpzioniCalcSl& opzioniSl,
               const OpzioniCalcComm& opzioni)
    : CalcComm(materiale_, &formaSez_, analizzata, nFerri_, coordFerri_, areeFerri_, soll_, risul_,
               opzioni),
      opzSl(opzioniSl), sollRare(rare), sollFrequenti(frequenti), sollQuasiPerm(quasiPerm),
      materialeDato(*materiale_), opzioniDate(opzioni)
{
    inizializza();
}

// Takes the shape as non-const because, for a circle, the analysed area is written back into it
// once the engine is built.
CalcSl::CalcSl(RisulSez2* risul_, int32_t* nFerri_, double* areeFerri_,
               Punto2D* const* coordFerri_, MaterialeSezione* materiale_, FormaSez* formaSez_,
               DatiSoll* soll_, DatiSoll* rare, DatiSoll* frequenti, DatiSoll* quasiPerm,
               const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni)
    : CalcSl(risul_, nFerri_, areeFerri_, coordFerri_, materiale_, *formaSez_, soll_, rare,
             frequenti, quasiPerm, opzioniSl, opzioni)
{
    // The loads follow the shape's own outline, which the engine copied unchanged.
    if (circolare())
        formaSez_->area = sezione.area;
}

void CalcSl::proprietaSezione()
{
    // Both arrays get their full size before the addresses of their elements are collected below.
    // Growing them later would leave vertLavoro and ferriLavoro dangling.
    puntiLavoro.assign(nVertici + 50, Punto2D{});
    ferriLav.assign(maxFerri, Punto2D{});
    vertLavoro.clear();
    ferriLavoro.clear();
    for (Punto2D& p : puntiLavoro)
        vertLavoro.push_back(&p);
    for (Punto2D& p : ferriLav)
        ferriLavoro.push_back(&p);

    RisulSez2& r = *risul;
    r.xBaricentroSezione = sezione.xg;
    r.yBaricentroSezione = sezione.yg;
    r.areaSezione = sezione.area;
    costantiMateriale();
}

// Works on the engine's own material, so the caller's stays unchanged. Outside the Italian codes
// several strengths are derived again, and the order counts: fctm feeds fctk, which feeds fctd and
// fbd.
void CalcSl::costantiMateriale()
{
    MaterialeSezione& m = *materiale;
    if (normativa::italiana(opz.codiceNormativa)) {
        // The factor 10/9 stretches epsUd to the strain where the full ratio is reached. With a
        // ratio of 1.15, fyd 3913 and epsUd 0.0675 the slope is 586.95 / 0.075 = 7826 kg/cm².
        moduloIncrudimento = (m.rapportoFtFy - 1) * m.fyd / (m.epsUd * 10.0 / 9.0);
    } else {
        // The strength formulas below expect MPa while the material is in kg/cm²; these two
        // factors convert there and back. An fck of 250 becomes 24.5 MPa.
        const double mpa = 0.0981, kg = 10.19367991845056;
        double fckMpa = m.fck * mpa;
        m.coeffOmogeneizzazione = 15.0;
        m.fywk = m.fywd;
        m.fyk = m.fyd;
        m.fcm = (fckMpa + 8) * kg;
        // The rectangular block is 0.85 f'c by ACI 318M-08 10.2.7.1 whatever alpha_cc the
        // material keeps for the Italian codes.
        m.fcd = 0.85 * m.fck;
        double fctm = m.codiceClasseCls <= 5060 ? 0.3 * std::pow(fckMpa, 2.0 / 3)
                                                : 2.12 * std::log(1 + fckMpa / 10);
        m.fctm = fctm * kg;
        m.fcfm = 1.2 * m.fctm;
        m.fctk = 0.7 * m.fctm;
        m.fctd = m.fctk;
        m.fcdDominio = m.fcd;
        m.fbd = 2.25 * m.fctk;
        moduloIncrudimento = m.incrudimento ? (m.rapportoFtFy - 1) * m.fyd / m.epsUd : 0;
    }
    // The share of the ultimate strain beyond epsC2: 0.0035 and 0.002 give 0.43.
    rapportoDeformCls = (m.epsCu - m.epsC2) / m.epsCu;
    // Together they describe a parabola, coeffParabola1 * e * (1 - coeffParabola2 * e), that
    // reaches 1 at epsC2. For 0.002 they are 1000 and 250, and 2 * (1 - 0.5) = 1.
    coeffParabola1 = 2 / m.epsC2;
    coeffParabola2 = 1 / (2 * m.epsC2);
    deformSnervamento = m.fyd / m.esAcciaio;
    limiteXD = m.fck > 350 ? 0.35 : 0.45;
}

// The combinations are stored before trasformaCombinazioni overwrites them, so swapping the two
// steps would lose the values in the shape's own axes.
void CalcSl::inizializza()
{
    proprietaSezione();
    if (soll)
        combinazioniForma.emplace(*soll);
    trasformaCombinazioni();
}

// Moves the moments to the centroid and turns moments and shears by alfa into the principal frame.
// It overwrites the table, so a second call on the same one would shift and rotate it again.
void CalcSl::trasformaCombinazioni()
{
    if (!soll)
        return;
    const double xg = sezione.xg, yg = sezione.yg;
    double c = std::cos(sezione.alfa), s = std::sin(sezione.alfa);
    DatiSoll& t = *soll;
    for (int i = 0; i < t.numComb; ++i) {
        // The axial force brings its lever arm with it: N = -10000 kg with yg = 25 cm and Mx = 0
        // gives 250000 kg·cm.
        double m1 = t.Mx[i] - t.N[i] * yg;
        double m2 = t.N[i] * xg + t.My[i];
        t.Mx[i] = m1 * c + m2 * s;
        t.My[i] = -m1 * s + m2 * c;
        double tx = t.Tx[i], ty = t.Ty[i];
        t.Tx[i] = tx * c + ty * s;
        t.Ty[i] = -tx * s + ty * c;
    }
}

// Each extent is the height of the section turned to that axis, and no eccentricity falls below 2
// cm. For a 60 cm extent NTC 2008 gives 3 cm; NTC 2018 looks at the free length instead, where 300
// cm gives 1.5, raised to 2.
void CalcSl::eccentricitaMinime(double* ecc2, double* ecc1, double* dim2, double* dim1)
{
    auto estensione = [&](double angolo) { return ruotata(angolo).altezza; };
    auto ecc = [&](double dim, double lungh) {
        if (opz.codiceNormativa == normativa::ntc2008)
            return std::max(0.05 * dim, 2.0);
        if (opz.codiceNormativa == normativa::ntc2018)
            return std::max(0.005 * lungh, 2.0);
        return std::max(dim / 30, 2.0);
    };
    *dim1 = estensione(sezione.alfa);
    *ecc1 = ecc(*dim1, opzSl.lunghLibera1);
    *dim2 = estensione(sezione.alfa + pi / 2);
    *ecc2 = ecc(*dim2, opzSl.lunghLibera2);
}

// Compression is negative. Under the NTC, 1500 cm² at fcd 141.7 with 20 cm² of bars at fyd 3913
// give -170040 - 78260 = -248300 kg. A code of no known family records an internal error and
// returns 0.
double CalcSl::calcolaNrd(double as)
{
    const MaterialeSezione& m = *materiale;
    double ac = risul->areaSezione;
    const Normativa c = opz.codiceNormativa;
    if (normativa::preNtc(c))
        return as * tensioneAcciaio(-0.002) - 0.8 * ac * m.fcdDominio;
    if (normativa::ntc(c))
        return -0.8 * m.fcd * ac - as * m.fyd;
    if (normativa::esteraDa70(c)) {
        // Here the bars' area is taken out of the concrete, which the Italian branches do not do.
        double p0 = (ac - as) * m.fcd + as * m.fyd;
        return opz.spirale ? -0.85 * m.phiSpirale * p0 : -0.8 * m.phiCompressione * p0;
    }
    diagnostiche.erroreInterno("CalcSl::calcolaNrd()");
    return 0;
}

CalcSl::ResistenzeAssiali CalcSl::impostaResistenzeAssiali()
{
    RisulSez2& r = *risul;
    double areaBarre = 0;
    for (int i = 0; i < *nFerri; ++i)
        areaBarre += areeFerri[i];
    r.nRd = calcolaNrd(areaBarre);    // nRdCompressione
    r.nLimiteCompressione = r.nRd;
    // The concrete alone, also negative, so std::max below picks the smaller compression. With
    // 1500 cm² at 141.7, 0.65 * t is -138158 kg, which replaces an nRd of -248300.
    double t = -materiale->fcd * r.areaSezione;
    bool ntc = normativa::ntc(opz.codiceNormativa);
    if (opz.zonaSismica && ntc) {
        if (!opz.saltaRegoleDuttilita && opz.classeDuttilita == ClasseDuttilita::alta)
            r.nLimiteCompressione = std::max(r.nRd, 0.55 * t);
        else if (opz.classeDuttilita == ClasseDuttilita::bassa)
            r.nLimiteCompressione = std::max(r.nRd, 0.65 * t);
    }
    ResistenzeAssiali& a = assiali;
    calcResistenzeAssiali(&a.mxT, &a.myT, &a.nT, &a.mxC, &a.myC, &a.nC);
    r.nRdTrazione = a.nT;
    return a;
}

