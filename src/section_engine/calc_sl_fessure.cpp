// Crack widths of the service combinations: by the D.M. 9/1/1996 (4.3.1.7.1.4) for the
// D.M. 1996 and the NTC 2005, wk = 1.7 srm eps_sm with srm = 2 (c + s/10) + k2 k3 phi /
// rho_r; by EN 1992-1-1 7.3.4 for the NTC 2008 and 2018, whose width limits (0.2, 0.3,
// 0.4 mm) are set for that wk; and the limits of the environment class and of the
// sensitivity of the reinforcement.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "section_engine/esiti_fessure.h"
#include "section_engine/fessure_ec2.h"
#include "section_engine/geometria_sezione.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

using std::numbers::pi;

// The governing crack width of one service set as its record keeps it, the stress limit of
// its decompression check, and whether every combination of the set could be worked.
struct CalcSl::FessureInsieme {
    RisulSez2::FessureSle sle;
    double limite = 0;
    bool fatta = true;
};

namespace {
constexpr double srmSenzaFerri = 1000.0;
constexpr double wkSenzaFerri = 10.0;
constexpr double inizioTens = 1000000.0, inizioApertura = -1000000.0;

double diametroCm(double area) { return std::sqrt(400 * area / pi) / 10; }

// c of the crack formulas: the cover of the layer the crack opens to.
double copriferroFessure(const OpzioniCalcComm& o)
{
    return o.copriferroFessure > 0 ? o.copriferroFessure : o.copriferro;
}

// The factors are single-precision values kept in the bits of an integer slot.
int32_t bitsFloat(float v) { return std::bit_cast<int32_t>(v); }

// A width governs its set when it is larger, or as large at a smaller uncracked stress than
// the governing one's; one that is not a number governs: it is no width within any limit.
bool governaFessura(const RisulSez2::FessureSle& s, const CalcSl::ValoriFessura& v)
{
    return std::isnan(v.wk) || v.wk > s.apertura || (v.wk == s.apertura && v.sMin < s.tensMinGov);
}

void tieniFessura(RisulSez2::FessureSle& s, const CalcSl::ValoriFessura& v, const DatiSoll& t,
                  int i)
{
    s.comb = i + 1;
    s.mx = t.Mx[i];
    s.my = t.My[i];
    s.apertura = v.wk;
    s.srm = v.srm;
    s.epsSm = v.epsSm;
    s.areaEff = v.areaEff;
    s.areaFerriEff = v.areaFerriEff;
    s.diamMedio = v.diamMedio;
    s.interasse = v.interasse;
    s.tensMinGov = v.sMin;
    s.tensAcc = v.tensAcc;
    s.k2 = bitsFloat(v.k2);
    s.k3 = bitsFloat(v.k3);
    s.beta1 = bitsFloat(v.beta1);
    s.beta2 = bitsFloat(v.beta2);
    s.zeta = v.zeta;
}

void minMaxValori(const std::vector<double>& v, double* lo, double* hi)
{
    auto [a, b] = std::minmax_element(v.begin(), v.end());
    *lo = *a;
    *hi = *b;
}
}

double CalcSl::deformMediaAcciaio(const PianoServizio& fessurata, double fct, ValoriFessura& v)
{
    const std::vector<double>& ferri = fessurata.ferri;
    double ss = ferri.empty() ? 0 : *std::min_element(ferri.begin(), ferri.end());
    v.tensAcc = ss;
    v.beta1 = 1.0f;
    v.beta2 = 0.5f;
    double rapporto = v.sMin != 0 ? fct / v.sMin : 1e13;
    double quadrato = rapporto * rapporto;
    if (std::fabs(rapporto) > 1e12) {
        diagnostiche.erroreInterno(" base > 1e12 sub quadrato, Matemat.CPP");
        quadrato = 0;
    }
    double zeta = std::max(1 - v.beta1 * v.beta2 * quadrato, 0.4);
    v.zeta = static_cast<float>(zeta);
    return std::fabs(ss * zeta / materiale->esAcciaio);
}

CalcSl::ValoriFessura CalcSl::aperturaFessura(const DatiSoll& t, int i, StatoEsercizio stato)
{
    // Every term from this combination alone: one that leaves the section uncracked keeps
    // none of another's, whatever the order of the combinations. An elastic section without
    // solution gives no width: the check of the combination was not made.
    ValoriFessura v;
    const MaterialeSezione& m = *materiale;
    double lo = 0, hi = 0;
    const auto integra = tensioniEsercizio(1, t.N[i], t.Mx[i], t.My[i]);
    if (!integra) {
        v.fatta = false;
        return v;
    }
    minMaxValori(integra->vertici, &lo, &hi);
    v.sMin = lo;
    if (lo >= 0 && hi >= 0)
        return v;
    const auto fessurata = tensioniEsercizio(2, t.N[i], t.Mx[i], t.My[i]);
    if (!fessurata) {
        v.fatta = false;
        return v;
    }
    double fct = (std::fabs(t.Mx[i]) >= 1 || std::fabs(t.My[i]) >= 1) ? m.fcfm : m.fctm;
    // A section some service combination has cracked stays cracked (EN 1992-1-1 7.1(2)).
    if (!stato.fessurata && !(lo < -0.7 * fct || hi < -0.7 * fct))
        return v;
    // A crack opening at a face with no bar near it (a hogging moment over bottom bars
    // alone) has no width: the cracked section hangs on the thin concrete past the bars,
    // and neither their stress nor a spacing belongs to that crack.
    if (!ferriNelLatoTeso(*fessurata)) {
        v.srm = srmSenzaFerri;
        v.wk = wkSenzaFerri;
        return v;
    }
    if (famigliaNtc())
        return aperturaEc2(*fessurata, v);
    v.srm = calcSrm(*fessurata, v);
    if (v.srm == srmSenzaFerri) {
        v.wk = wkSenzaFerri;
        return v;
    }
    v.epsSm = deformMediaAcciaio(*fessurata, fct, v);
    v.wk = 1.7 * v.srm * v.epsSm * 10;   // cm to mm
    return v;
}

// Whether combination i of a service table cracks the section: its uncracked tension
// beyond 0.7 fct, fct the flexural strength under a moment; a combination without actions
// cracks nothing, one whose uncracked section has no solution is taken as cracking it.
bool CalcSl::combinazioneFessura(const DatiSoll& t, int i)
{
    const bool momento = std::fabs(t.Mx[i]) >= 1 || std::fabs(t.My[i]) >= 1;
    if (!momento && std::fabs(t.N[i]) < 1)
        return false;
    double lo = 0, hi = 0;
    const auto integra = tensioniEsercizio(1, t.N[i], t.Mx[i], t.My[i]);
    if (!integra)
        return true;
    minMaxValori(integra->vertici, &lo, &hi);
    const double fct = momento ? materiale->fcfm : materiale->fctm;
    return lo < -0.7 * fct || hi < -0.7 * fct;
}

// A section cracked by any service combination of the run (the characteristic ones
// included) is cracked for the frequent and quasi-permanent checks too (EN 1992-1-1
// 7.1(2), 7.3.4): the safe reading of a member whose loads come in any order.
CalcSl::StatoEsercizio CalcSl::statoEsercizio()
{
    StatoEsercizio s;
    for (const DatiSoll* t : {sollRare, sollFrequenti, sollQuasiPerm})
        for (int i = 0; t && i < t->numComb && !s.fessurata; ++i)
            s.fessurata = combinazioneFessura(*t, i);
    return s;
}

// EN 1992-1-1 7.3.4 (the Circolare's C4.1.2.2.4 to the NTC) on the cracked section just
// computed. The values carry its terms: spacing sr,max in srm, eps_sm - eps_cm in eps_sm,
// alpha_e in k3, kt in beta1, h - x in beta2, hc,ef in zeta.
CalcSl::ValoriFessura CalcSl::aperturaEc2(const PianoServizio& fessurata, ValoriFessura v)
{
    const MaterialeSezione& m = *materiale;
    double a = fessurata.a, b = fessurata.b, c = fessurata.c;
    double l = std::hypot(a, b), angolo = std::atan2(-a, b);
    int nf = *nFerri;
    ruotaPunti(nVertici, vertici.data(), 0, 0, angolo, vertLavoro.data());
    ruotaPunti(nf, coordFerri, 0, 0, angolo, ferriLavoro.data());
    SezioneFessurata sez;
    for (int k = 0; k < nVertici; ++k) {
        sez.xCls.push_back(vertLavoro[k]->x);
        sez.yCls.push_back(vertLavoro[k]->y);
    }
    for (int f = 0; f < nf; ++f) {
        sez.xFerri.push_back(ferriLavoro[f]->x);
        sez.yFerri.push_back(ferriLavoro[f]->y);
        sez.areeFerri.push_back(areeFerri[f]);
        sez.tensFerri.push_back(fessurata.ferri[static_cast<size_t>(f)]);
    }
    // A plane without slope stretches (or compresses) the whole section evenly.
    sez.yAsse = l > 0 ? -c / l : (c < 0 ? 1e30 : -1e30);
    auto tens = [&](double y) { return l > 0 ? l * (y - sez.yAsse) : c; };
    sez.tensBassa = tens(*std::min_element(sez.yCls.begin(), sez.yCls.end()));
    sez.tensAlta = tens(*std::max_element(sez.yCls.begin(), sez.yCls.end()));
    ParametriFessureEc2 p;
    p.copriferro = copriferroFessure(opz);
    p.fctEff = m.fctm;
    p.es = m.esAcciaio;
    p.ecm = m.ec > 0 ? m.ec : m.esAcciaio / m.coeffOmogeneizzazione;
    AperturaEc2 r = aperturaFessuraEc2(sez, p);
    v.areaEff = r.areaEff;
    v.areaFerriEff = r.areaFerri;
    v.diamMedio = r.diametro;
    v.interasse = r.interasse;
    v.tensAcc = r.sigmaS;
    v.k2 = static_cast<float>(r.k2);
    v.k3 = static_cast<float>(r.alfaE);
    v.beta1 = static_cast<float>(p.kt);
    v.beta2 = static_cast<float>(r.hMenoX);
    v.zeta = static_cast<float>(r.hcEff);
    if (r.senzaFerri) {
        v.srm = srmSenzaFerri;
        v.wk = wkSenzaFerri;
        return v;
    }
    v.srm = r.srMax;
    v.epsSm = r.deltaEps;
    v.wk = r.wk;
    return v;
}

bool CalcSl::ferriNelLatoTeso(const PianoServizio& fessurata)
{
    const double a = fessurata.a, b = fessurata.b;
    // A plane without slope stretches the whole section evenly: every bar is in it.
    if (a == 0 && b == 0)
        return true;
    // The frame whose y runs across the neutral axis, tension below it.
    const double angolo = std::atan2(-a, b);
    const int nf = *nFerri;
    ruotaPunti(nVertici, vertici.data(), 0, 0, angolo, vertLavoro.data());
    ruotaPunti(nf, coordFerri, 0, 0, angolo, ferriLavoro.data());
    double yMin = 1e30, yMax = -1e30;
    for (int k = 0; k < nVertici; ++k) {
        yMin = std::min(yMin, vertLavoro[k]->y);
        yMax = std::max(yMax, vertLavoro[k]->y);
    }
    const double meta = (yMin + yMax) / 2;
    for (int f = 0; f < nf; ++f)
        if (ferriLavoro[f]->y < meta)
            return true;
    return false;
}

double CalcSl::calcSrm(const PianoServizio& fessurata, ValoriFessura& v)
{
    double a = fessurata.a, b = fessurata.b, c = fessurata.c;
    double s1 = 0, s2 = 0;
    minMaxValori(fessurata.vertici, &s1, &s2);
    if (a == 0 && b == 0)
        diagnostiche.testoPronto(Gravita::avvisoErrore, "fessure", "Errore atan2: calcSrm");
    // The frame whose y is the distance from the neutral axis, tension below it.
    double l = std::hypot(a, b), angolo = std::atan2(-a, b);
    double yAsse = l > 0 ? -c / l : 0;
    int nf = *nFerri;
    ruotaPunti(nVertici, vertici.data(), 0, 0, angolo, vertLavoro.data());
    ruotaPunti(nf, coordFerri, 0, 0, angolo, ferriLavoro.data());
    double yMin = 1e30;
    for (int k = 0; k < nVertici; ++k)
        yMin = std::min(yMin, vertLavoro[k]->y);
    auto tens = [&](double y) { return l * (y - yAsse); };
    double meta = tens(yMin) / 2;
    double cima = std::min(yAsse, (yMin + yAsse) / 2);
    double altezza = cima - yMin;
    int strisce = std::clamp(static_cast<int>(2 * altezza), 1, 200);
    double dy = altezza / strisce;
    // Ac,eff: the cells of the stretched zone within 7 diameters of some bar. A cell can be
    // within reach only of a bar its strip comes within reach of (the distance is never
    // shorter than either of its legs): each strip tries those bars alone, in bar order.
    v.areaEff = 0;
    std::vector<double> raggio(static_cast<size_t>(std::max(nf, 0)));
    for (int f = 0; f < nf; ++f)
        raggio[static_cast<size_t>(f)] = 7 * diametroCm(areeFerri[f]);
    std::vector<int> vicini;
    for (int k = 0; k < strisce; ++k) {
        double y = yMin + (k + 0.5) * dy;
        if (!(tens(y) < meta))
            continue;
        vicini.clear();
        for (int f = 0; f < nf; ++f)
            if (std::fabs(y - ferriLavoro[f]->y) < raggio[static_cast<size_t>(f)])
                vicini.push_back(f);
        if (vicini.empty())
            continue;
        double x1 = 0, x2 = 0;
        calcBxMinMax(nVertici, vertLavoro.data(), y, &x1, &x2, &diagnostiche);
        int celle = std::max(static_cast<int>((x2 - x1) / dy), 1);
        double w = (x2 - x1) / celle;
        for (int j = 0; j < celle; ++j) {
            double x = x1 + (j + 0.5) * w;
            for (int f : vicini) {
                const Punto2D& p = *ferriLavoro[f];
                const double r = raggio[static_cast<size_t>(f)];
                if (std::fabs(x - p.x) < r && std::hypot(x - p.x, y - p.y) < r) {
                    v.areaEff += w * dy;
                    break;
                }
            }
        }
    }
    // As,eff: the bars stretched beyond half the extreme tension.
    v.areaFerriEff = v.diamMedio = 0;
    int contati = 0, piuBasso = -1;
    for (int f = 0; f < nf; ++f) {
        if (!(fessurata.ferri[static_cast<size_t>(f)] / 15 < meta))
            continue;
        v.areaFerriEff += areeFerri[f];
        v.diamMedio += diametroCm(areeFerri[f]);
        ++contati;
        if (piuBasso < 0 || ferriLavoro[f]->y < ferriLavoro[piuBasso]->y)
            piuBasso = f;
    }
    v.k2 = 0.4f;
    if (contati == 0 || v.areaFerriEff == 0)
        return srmSenzaFerri;
    v.diamMedio /= contati;
    v.interasse = 14 * v.diamMedio;
    // Bars that touch or overlap the lowest one (a closed stirrup-bar laid on a straight
    // bar) are one bar for the spacing: the next bar along the row sets it, not 0.
    const double raggioBasso = diametroCm(areeFerri[piuBasso]) / 2;
    for (int f = 0; f < nf; ++f) {
        if (f == piuBasso)
            continue;
        double s = std::hypot(coordFerri[f]->x - coordFerri[piuBasso]->x,
                              coordFerri[f]->y - coordFerri[piuBasso]->y);
        if (s >= raggioBasso + diametroCm(areeFerri[f]) / 2)
            v.interasse = std::min(v.interasse, s);
    }
    double rho = v.areaEff != 0 ? v.areaFerriEff / v.areaEff : 1e8;
    double k3 = 0.125;
    if (s1 > 0 || s2 < 0)
        k3 = (s1 + s2) / (8 * s1);
    else if (s1 < 0 && std::fabs(s1 - s2) < 0.00001)
        k3 = 0.25;
    v.k3 = static_cast<float>(k3);
    return 2 * (copriferroFessure(opz) + v.interasse / 10) + 0.4 * k3 * v.diamMedio / rho;
}

// One set of service combinations folded into the record of its check, from what the
// record holds: the largest crack width with its details, the tie to the combination of
// the smaller uncracked stress; the least uncracked stress of all its combinations, which
// its decompression and crack-formation checks judge, and the stress limit of that check
// (0 when no combination set the least stress). Neither depends on the combinations' order.
CalcSl::FessureInsieme CalcSl::scorriFessure(DatiSoll& t, StatoEsercizio stato, FessureInsieme e)
{
    const MaterialeSezione& m = *materiale;
    RisulSez2::FessureSle& s = e.sle;
    for (int i = 0; i < t.numComb; ++i) {
        if (std::fabs(t.Mx[i]) < 1 && std::fabs(t.My[i]) < 1 && std::fabs(t.N[i]) < 1)
            t.N[i] = -10.0;
        const ValoriFessura v = aperturaFessura(t, i, stato);
        if (!v.fatta) {
            diagnostiche.errore("fessure", 20069, i + 1);
            e.fatta = false;
            continue;
        }
        if (governaFessura(s, v))
            tieniFessura(s, v, t, i);
        if (v.sMin < s.tensMin) {
            s.tensMin = v.sMin;
            bool momento = std::fabs(t.Mx[i]) >= 1 || std::fabs(t.My[i]) >= 1;
            e.limite = famigliaNtc() ? m.fctm / 1.2 : (momento ? 1.2 * m.fctk : m.fctk);
        }
    }
    return e;
}

int CalcSl::verifCombSLEFess(int)
{
    RisulSez2& r = *risul;
    for (RisulSez2::FessureSle& s : r.fessure)
        s.esito = 1;
    // Each set is judged when it has combinations; a check without its set keeps no
    // governing combination, and the report says it was not made.
    auto conComb = [](const DatiSoll* t) { return t && t->numComb > 0; };
    if (!conComb(sollFrequenti) && !conComb(sollRare) && !conComb(sollQuasiPerm))
        return 1;
    bool dm96 = normativa::preNtc(opz.codiceNormativa);
    const StatoEsercizio stato = statoEsercizio();
    auto insieme = [&](DatiSoll* t, int k) {
        FessureInsieme e{r.fessure[k], 0};
        e.sle.tensMin = inizioTens;
        e.sle.apertura = inizioApertura;
        return conComb(t) ? scorriFessure(*t, stato, e) : e;
    };
    FessureInsieme freq = insieme(sollFrequenti, sleFrequente);
    // The aggressive environment of the D.M. 1996 judges the characteristic combinations.
    bool usaRare = opzSl.classeAmbiente == 2 && dm96;
    FessureInsieme rara = insieme(usaRare ? sollRare : nullptr, sleRara);
    FessureInsieme qp = insieme(usaRare ? nullptr : sollQuasiPerm, sleQuasiPermanente);
    decidiFessure(freq, rara, qp);
    for (auto [e, k] : {std::pair{&freq, sleFrequente}, std::pair{&rara, sleRara},
                        std::pair{&qp, sleQuasiPermanente}}) {
        // A check not made for every combination of its set has not passed.
        if (!e->fatta)
            e->sle.esito = 0;
        if (e->sle.tensMin == inizioTens)
            e->sle.tensMin = 0;
        if (e->sle.apertura == inizioApertura)
            e->sle.apertura = 0;
        r.fessure[k] = e->sle;
    }
    return 1;
}

void CalcSl::decidiFessure(FessureInsieme& insiemeFreq, FessureInsieme& insiemeRara,
                           FessureInsieme& insiemeQp) const
{
    auto insieme = [](const FessureInsieme& e) {
        return InsiemeFessure{e.sle.apertura, e.sle.tensMin, e.limite, e.sle.tensMin != inizioTens};
    };
    const EsitiFessure esiti =
        esitiFessure(ampiezzeLimite(normativa::preNtc(opz.codiceNormativa)), !famigliaNtc(), opzSl.classeAmbiente,
                     opzSl.sensibilitaArmature, insieme(insiemeFreq), insieme(insiemeRara), insieme(insiemeQp));
    if (!esiti.valido) {
        diagnostiche.testoPronto(Gravita::avvisoErrore, "fessure", "ERRORE IF: verifCombSLEFess()");
        return;
    }
    if (!esiti.freq)
        insiemeFreq.sle.esito = 0;
    if (!esiti.rara)
        insiemeRara.sle.esito = 0;
    if (!esiti.qp)
        insiemeQp.sle.esito = 0;
}
