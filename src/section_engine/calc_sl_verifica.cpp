// Limit-state verification of a section with its bars: the interaction domain of every
// ultimate combination with its retries, the governing combination, the bar areas, the
// shear check and the column bar rules.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "materials/barre.h"
#include "materials/unita.h"
#include "section_engine/azioni_senza_piano.h"
#include "section_engine/geometria_sezione.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

CalcSl::PianoUltimo CalcSl::sicurezzaConRiprove(int i, double cotTheta)
{
    PianoUltimo p = pianoNCostante(i, cotTheta);
    if (!p.converge) {
        p = pianoRadiale(i, cotTheta);
        if (p.momentiNulli)
            p = pianoNCostante(i, cotTheta);
    }
    if (p.converge)
        return p;
    // Retries with the axial force nudged and looser tolerances.
    const AzioniDominio azioni = azioniDominio(i, cotTheta);
    const PrecisioneDominio prec0 = precisioneDominio();
    PrecisioneDominio prec = prec0;
    auto prova = [&](double fattore, bool radiale) {
        AzioniDominio a = azioni;
        a.n = azioni.n * fattore;
        p = radiale ? pianoRadiale(a, prec) : pianoNCostante(a, prec);
        return p.converge;
    };
    bool fatto = prova(1.01, false);
    if (!fatto) {
        prec.tolleranza = prec0.tolleranza * 10;
        for (int k = 0; k < 5 && !fatto; ++k) {
            prec.strisce *= 2;
            fatto = prova(1.01, false);
        }
    }
    fatto = fatto || prova(1.1, true);
    if (!fatto) {
        prec.tolleranza = prec0.tolleranza * 100;
        prec.strisce = prec0.strisce;
        for (int k = 0; k < 5 && !fatto; ++k) {
            prec.strisce *= 2;
            fatto = prova(1.1, true);
        }
    }
    fatto = fatto || prova(1.3, true) || prova(1.5, true) || prova(1.3, false);
    // A load ray without moments found on a retry ends the search with the factor 0.
    p.momentiNulli = false;
    return p;
}

int CalcSl::salvaCombPressoflessione(int i, const PianoUltimo& p)
{
    const double sicurezza = p.sicurezza;
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    r.coefficienteSicurezza = sicurezza;        // sicMin
    r.combGovernante = i + 1;                   // cmbSicMin
    r.nComb = t.N[i];
    r.mxComb = t.Mx[i];
    r.myComb = t.My[i];
    if (t.conTaglio) {
        r.vxComb = t.Tx[i];
        r.vyComb = t.Ty[i];
    }
    r.mxResistente = p.mxRes;
    r.myResistente = p.myRes;
    r.nResistente = p.nRes;
    r.pianoA = p.a;
    r.pianoB = p.b;
    r.pianoC = p.c;
    r.angoloComb = angoliComb[i];
    r.nVertPoligono = std::min(static_cast<int32_t>(p.xReagente.size()), RisulSez2::capacitaPoligono);
    r.xPoligono.assign(p.xReagente.begin(), p.xReagente.begin() + r.nVertPoligono);
    r.yPoligono.assign(p.yReagente.begin(), p.yReagente.begin() + r.nVertPoligono);
    r.nValVertici = nVertici;
    r.valVertici = p.deformVertici;
    r.areaBarreTese = 0;   // areaFerriTesiGov
    if (*nFerri <= 0)
        return 0;
    r.nValPunti = *nFerri;
    r.valPunti = p.deformFerri;
    for (int k = 0; k < *nFerri; ++k)
        if (p.deformFerri[k] > 0)
            r.areaBarreTese += areeFerri[k];
    return *nFerri;
}

namespace {

// The bar areas of one combination's plane, from the strains it gives the outline's
// vertices and the bars: those in tension, those the shear counts in rho_l (in tension
// and past the strain at mid-depth, halfway between the extreme strains of the outline),
// all of them, and the largest strain of the bars. A combination without actions counts
// half the bars in tension.
struct AreeBarrePiano {
    double tesa = 0, tesaTaglio = 0, totale = 0, deformMax = -1e10;
};

template <class LeggeAcciaio>
AreeBarrePiano areeBarrePiano(const std::vector<double>& deformVertici, int nVertici,
                              const std::vector<double>& deformFerri, const double* aree,
                              int nFerri, LeggeAcciaio tensione, bool senzaPiano)
{
    AreeBarrePiano a;
    const auto estremi = std::minmax_element(deformVertici.begin(), deformVertici.begin() + nVertici);
    const double epsMeta = nVertici > 0 ? (*estremi.first + *estremi.second) / 2 : 0;
    for (int k = 0; k < nFerri; ++k) {
        const double s = tensione(deformFerri[k]);
        a.totale += aree[k];
        if (s > 0)
            a.tesa += aree[k];
        if (s > 0 && deformFerri[k] >= epsMeta)
            a.tesaTaglio += aree[k];
        a.deformMax = std::max(a.deformMax, deformFerri[k]);
    }
    if (senzaPiano)
        a.tesa = a.tesaTaglio = a.totale / 2;
    return a;
}

// The extremes over the combinations of the bar areas in tension and, of a combination
// with a moment, of the others.
void piegaAreeBarre(RisulSez2& r, int i, const AreeBarrePiano& a, bool conMomento)
{
    if (a.tesa < r.areaTesaMin) {
        r.areaTesaMin = a.tesa;
        r.combAreaTesaMin = i + 1;
    }
    if (a.tesa > r.areaTesaMax) {
        r.areaTesaMax = a.tesa;
        r.combAreaTesaMax = i + 1;
    }
    if (!conMomento)
        return;
    const double compressa = a.totale - a.tesa;
    if (compressa > r.areaNonTesaMax) {
        r.areaNonTesaMax = compressa;
        r.combAreaNonTesaMax = i + 1;
    }
    if (compressa < r.areaNonTesaMin) {
        r.areaNonTesaMin = compressa;
        r.combAreaNonTesaMin = i + 1;
    }
}

}  // namespace

CalcSl::BarreTeseComb CalcSl::areeFerriComb(int i, const PianoUltimo& p, bool senzaPiano)
{
    const DatiSoll& t = *soll;
    if (*nFerri <= 0)
        return {};
    const AreeBarrePiano a = areeBarrePiano(p.deformVertici, nVertici, p.deformFerri, areeFerri, *nFerri,
                                            [this](double eps) { return tensioneAcciaio(eps); },
                                            senzaPiano);
    piegaAreeBarre(*risul, i, a, std::fabs(t.Mx[i]) > 1 || std::fabs(t.My[i]) > 1);
    return {a.deformMax, a.tesaTaglio};
}

double CalcSl::calcAltezzaUtile(double* rapporto)
{
    const RisulSez2& r = *risul;
    int nf = *nFerri;
    if (nf <= 0 || r.nValVertici <= 0)
        return 0;
    const auto& vv = r.valVertici;
    auto [vMin, vMax] = std::minmax_element(vv.begin(), vv.begin() + r.nValVertici);
    if (!(*vMax > 0) || !(*vMin < 0)) {
        const SezioneRuotata s = ruotata(sezione.alfa);
        *rapporto = 1.0;
        return s.yMaxFerri - s.yMinFerri;
    }
    const Punto2D& v = *vertici[vMin - vv.begin()];
    const auto& vp = r.valPunti;
    const Punto2D& f = *coordFerri[std::max_element(vp.begin(), vp.begin() + r.nValPunti) - vp.begin()];
    double a = r.pianoA, b = r.pianoB, c = r.pianoC, mod = std::hypot(a, b);
    double x = mod == 0 ? -1 : std::fabs(c + a * v.x + b * v.y) / mod;
    double u = mod == 0 ? -1 : std::fabs(c + a * f.x + b * f.y) / mod;
    *rapporto = x / (x + u);
    return x + u;
}

namespace {

// The longitudinal bars of a column and what their rules read: the column's largest
// compression (a magnitude), its concrete area, the bars' design strength.
struct BarrePilastro {
    const double* aree = nullptr;
    int n = 0;
    bool circolare = false;
    double nMassimo = 0, areaCls = 0, fyd = 0;
};

// The rules of a column's longitudinal bars: 1 when they hold, -1 too little area, -2 too
// much, -3 a bar thinner than 12 mm, -4 too few bars; a code without rules says so and
// passes (NTC 2008 4.1.6.1.2 and 7.4.6.2.2, D.M. 1996 5.3.4, ACI 318 10.9).
int esitoBarrePilastro(Normativa c, const BarrePilastro& b, bool zonaSismica, bool sismica,
                       Diagnostiche& diagnostiche)
{
    double a = 0;
    for (int i = 0; i < b.n; ++i)
        a += b.aree[i];
    const double n = b.nMassimo, ac = b.areaCls, fyd = b.fyd;
    double min1 = 0, min2 = 0, max = 0;
    if (normativa::ntc(c)) {
        min1 = 0.1 * n / fyd;
        min2 = zonaSismica ? 0.01 * ac : 0.003 * ac;
        max = 0.04 * ac;
    } else if (normativa::preNtc(c)) {
        min1 = 0.15 * n / fyd;
        min2 = sismica ? 0.01 * ac : 0.003 * ac;
        max = sismica ? 0.04 * ac : 0.06 * ac;
    } else if (normativa::esteraDa70(c)) {
        min2 = 0.01 * ac;
        max = 0.08 * ac;
    } else {
        diagnostiche.erroreInterno("CalcSl::verifArmaLongPilas()");
        return 1;
    }
    int esito = 1;
    if (a < min1 || a < min2)
        esito = -1;
    else if (a > max)
        esito = -2;
    if ((normativa::italianaSotto70(c) || c == normativa::cirsoc201) && b.n > 0) {
        double aMin = *std::min_element(b.aree, b.aree + b.n);
        if (std::sqrt(400 * aMin / std::numbers::pi) < 12 - 1e-9)
            esito = -3;
    }
    if (b.n > 0) {
        if (b.circolare ? (normativa::italianaSotto70(c) && b.n < 6) : b.n < 4)
            esito = -4;
    }
    return esito;
}

}  // namespace

namespace {

// Smallest tie diameter (mm) of a column whose largest bar is dL mm, by the foreign codes:
// CIRSOC 201-05 7.10.5.1 and NCh 430 by millimetres; ACI 318 7.10.5.1 No. 3 ties for bars
// up to No. 10 and No. 4 above (10 and 13 in soft-metric sizes), from the standard bar
// nearest dL.
double diametroStaffeEstero(Normativa codice, double dL)
{
    if (codice == normativa::cirsoc201)
        return dL <= 16 ? 6 : dL <= 25 ? 8 : dL <= 32 ? 10 : 12;
    if (codice == normativa::nch430)
        return dL <= 32 ? 10 : 12;
    const double d = diamBarraPiuVicino(dL);
    if (unitaDiametri == 1)
        return diamDaNumeroBarra(numeroBarraDaDiam(d) <= 10 ? 3 : 4);
    return diamDaMisuraMetrica(misuraMetricaDaDiam(d) <= 32 ? 10 : 13);
}

// The smallest tie diameter (mm) of a column with the given bars: by the Italian codes the
// smallest stirrup, at least a quarter of the largest bar; by the foreign ones the rule of
// the largest bar, and none without bars.
std::optional<double> diametroStaffePilastro(Normativa codice, double diamMinStaffe,
                                             const double* aree, int n)
{
    const bool estera = normativa::estera(codice);
    if (n <= 0)
        return estera ? std::nullopt : std::optional<double>(diamMinStaffe);
    const double dL = std::sqrt(400 * *std::max_element(aree, aree + n) / std::numbers::pi);
    return estera ? diametroStaffeEstero(codice, dL) : std::max(diamMinStaffe, 0.25 * dL);
}


// Flag of a perimeter bar-spacing rule from the failure kind it reported: too little area
// -4, a gap too wide -5 while designing (the loop adds bars there) and left alone in a
// verification, anything else -6.
void esitoSpaziatura(int tipo, int progetto, int32_t* esito)
{
    if (tipo == 1)
        *esito = -4;
    else if (tipo == 2)
        *esito = progetto ? -5 : *esito;
    else
        *esito = -6;
}

}  // namespace

// The value the stored shear record keeps as VEd when a combination without any action
// came before every shear combination: results files written so far carry it.
constexpr double vEdCombinazioneSenzaAzioni = 0.12345678;

int CalcSl::_verificheNew(int progetto, ModoVerifica verifica)
{
    avviaVerifica(verifica);
    scorriCombinazioniUltime(progetto);
    const EsitoCombinazioni& e = esitoComb;
    if (e.senzaAzioniPrimaDelTaglio && risul->combTaglio == 0)
        risul->taglio.taglioSdGov = vEdCombinazioneSenzaAzioni;
    if (e.senzaPiano)
        return 0;
    chiudiPressoflessione();
    verificaInterassi(progetto);
    if (risul->coefficienteSicurezza >= 1 || !progetto)
        regoleTaglioFinali(progetto, e.sicurezzaTrovata);
    if (risul->tipoVerifica == TipoElemento::pilastro && !regolePilastro())
        return 0;
    if (risul->tipoVerifica == TipoElemento::trave && !regoleTrave())
        return 0;
    if (risul->areaTesaMin == 1000000.0)
        risul->areaTesaMin = 0;
    if (normativa::italiana(opz.codiceNormativa)) {
        pianiServizio.emplace();
        verifCombSLETens(progetto);
        verifCombSLEFess(progetto);
        pianiServizio.reset();
    }
    return 1;
}

void CalcSl::avviaVerifica(ModoVerifica verifica)
{
    RisulSez2& r = *risul;
    // What a combination reads from the one before it (the plane of a combination too
    // small for the domain, the shear and torsion terms a step did not reach, the strut
    // inclination) starts afresh in the fold, and the work values as in a new engine: what
    // a verification finds does not hang on the verifications the same engine ran before
    // it (the design loop's).
    esitoComb = {};
    esitoComb.modo = verifica;
    esitoComb.ultimoPiano.deformVertici.assign(nVertici, 0.0);
    esitoComb.ultimoPiano.deformFerri.assign(numeroFerri(), 0.0);
    r.azzera();
    impostaResistenzeAssiali();
    r.eccMinimaAttiva = opzSl.eccMinimaRichiesta &&
                 (!opzSl.eccMinimaSoloPilastri || opz.tipoElemento == TipoElemento::pilastro);   // eccMinimaAttiva
    eccentricitaMinime(&r.eccMinima2, &r.eccMinima1, &r.dimSezione2, &r.dimSezione1);
    r.flagTaglioPresente = 0;   // flessionePresente
    r.nCombUlt = soll->numComb;
}

void CalcSl::scorriCombinazioniUltime(int progetto)
{
    EsitoCombinazioni& e = esitoComb;
    for (int i = 0; i < soll->numComb; ++i) {
        e.nMinimo = std::min(e.nMinimo, soll->N[i]);
        angoliComb[i] = 0;
        if (combinazioneSenzaAzioni(i, &e) || fuoriLimitiAssiali(i, &e))
            continue;
        const EsitoPasso passo = pressoflessioneETaglio(i, progetto, &e);
        if (passo == EsitoPasso::senzaPiano) {
            e.senzaPiano = true;
            return;
        }
        if (passo == EsitoPasso::fatto && std::fabs(soll->Mt[i]) > 1 &&
            (opz.tipoElemento == TipoElemento::pilastro || opz.tipoElemento == TipoElemento::trave)) {
            e.ultimi.torsione = verifTorsioneComb(i, e.ultimi);
            if (normativa::italianaSotto70(opz.codiceNormativa))
                progettaTaglioPiuTors(i, taglioPiuTorsione(e.ultimi));
        }
    }
    if (!e.sicurezzaTrovata && risul->combGovernante == 0 && e.primaSenzaAzioni > 0) {
        e.sicurezzaTrovata = true;
        risul->coefficienteSicurezza = 60.0;
        risul->combGovernante = e.primaSenzaAzioni;
    }
}

// A combination without moments and axial force has no factor of its own; the first one
// governs with the factor 60 only when no combination of the run gives one (after the
// walk, so that the order of the combinations does not matter). Without shear and torsion
// too it is left out.
namespace {

// What a combination leaves to check: no moment nor axial force (no safety factor of its
// own), and no shear nor torsion either (nothing at all).
struct AzioniAssenti {
    bool senzaPressoflessione = false, senzaAzioni = false;
};

AzioniAssenti azioniAssenti(const DatiSoll& t, int i)
{
    AzioniAssenti a;
    const double tx = t.conTaglio ? t.Tx[i] : 0, ty = t.conTaglio ? t.Ty[i] : 0;
    a.senzaPressoflessione =
        !(std::fabs(t.Mx[i]) > 0.1 || std::fabs(t.My[i]) > 0.1 || std::fabs(t.N[i]) > 0.1);
    a.senzaAzioni = a.senzaPressoflessione &&
                    !(std::fabs(tx) >= 0.1 || std::fabs(ty) >= 0.1 || std::fabs(t.Mt[i]) >= 0.1);
    return a;
}

}  // namespace

bool CalcSl::combinazioneSenzaAzioni(int i, EsitoCombinazioni* e)
{
    const AzioniAssenti a = azioniAssenti(*soll, i);
    if (!a.senzaPressoflessione)
        return false;
    if (e->primaSenzaAzioni == 0)
        e->primaSenzaAzioni = i + 1;
    if (!a.senzaAzioni)
        return false;
    if (risul->combTaglio == 0)
        e->senzaAzioniPrimaDelTaglio = true;
    return true;
}

namespace {

// The axial checks of one combination: beyond the compressive resistance (nRd, negative),
// beyond the seismic limit of the compression when one applies, beyond the tensile
// resistance.
struct LimitiAssiali {
    double nRd = 0, nRdTrazione = 0;
    bool conLimiteSismico = false;
    double nLimiteSismico = 0;
};
struct EsitoAssiale {
    bool oltreResistenza = false, oltreSismico = false, oltreTrazione = false;
};

EsitoAssiale esitoAssiale(double n, const LimitiAssiali& l)
{
    return {n < l.nRd, l.conLimiteSismico && l.nLimiteSismico > n, n > l.nRdTrazione};
}

// The axial limits of the verification: the seismic limit of the compression is 0.55 fcd Ac
// in the high ductility class and 0.65 fcd Ac in the low one (NTC 2008 7.4.4.2.2.1).
LimitiAssiali limitiAssiali(const RisulSez2& r, const OpzioniCalcComm& opz, double fcd,
                            bool sismicaNtc)
{
    LimitiAssiali l{r.nRd, r.nRdTrazione};
    if (!sismicaNtc)
        return l;
    const double tFcd = -fcd * r.areaSezione;
    if (!opz.saltaRegoleDuttilita && opz.classeDuttilita == ClasseDuttilita::alta) {
        l.conLimiteSismico = true;
        l.nLimiteSismico = 0.55 * tFcd;
    } else if (opz.classeDuttilita == ClasseDuttilita::bassa) {
        l.conLimiteSismico = true;
        l.nLimiteSismico = 0.65 * tFcd;
    }
    return l;
}

}  // namespace

// The extreme axial forces, and the axial checks that leave a combination out: a
// compression beyond the resistance is also judged against the seismic limit before the
// combination is left, so that both verdicts show.
bool CalcSl::fuoriLimitiAssiali(int i, EsitoCombinazioni* e)
{
    RisulSez2& r = *risul;
    const double n = soll->N[i];
    if (std::fabs(soll->Mx[i]) > 0.1 || std::fabs(soll->My[i]) > 0.1)
        r.flagTaglioPresente = 1;
    if (n < e->nMin) {
        e->nMin = n;
        r.combGovernante2 = i + 1;   // cmbCompressioneMax
    }
    const EsitoAssiale a = esitoAssiale(n, limitiAssiali(r, opz, materiale->fcd, opz.zonaSismica && ntc()));
    if (a.oltreResistenza)
        r.esitoCompressione = 0;
    if (a.oltreSismico) {
        r.esitoCompressioneSismica = 0;
        return true;
    }
    if (a.oltreResistenza)
        return true;
    if (n > e->nMax) {
        e->nMax = n;
        r.combGovernante3 = i + 1;   // cmbTrazioneMax
    }
    if (a.oltreTrazione) {
        r.esitoTrazione = 0;   // verTrazione
        return true;
    }
    return false;
}

// The plane of combination i with its safety factor, its bar areas and its shear; once
// more when the shear moved the strut inclination.
CalcSl::EsitoPasso CalcSl::pressoflessioneETaglio(int i, int progetto, EsitoCombinazioni* e)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    const double n = t.N[i], mx = t.Mx[i], my = t.My[i];
    const double tx = t.conTaglio ? t.Tx[i] : 0, ty = t.conTaglio ? t.Ty[i] : 0;
    const bool piccola = azioniSenzaPiano(n, mx, my);
    bool primoPasso = true;
    for (;;) {
        if (piccola) {
            angoliComb[i] = (tx == 0 && ty == 0)
                                ? sezione.alfa
                                : std::atan2(std::fabs(tx), std::fabs(ty)) + sezione.alfa;
            // The plane of a combination too small for the domain: none; its
            // strains stay those of the previous one.
        } else {
            if (primoPasso)
                e->ultimi.cotTheta = (!opz.saltaRegoleDuttilita && opz.zonaSismica && ntc() &&
                                      opz.classeDuttilita == ClasseDuttilita::alta && opz.modoStaffe == ModoStaffe::sismiche) ? 1.0 : 2.5;
            e->ultimoPiano = sicurezzaConRiprove(i, e->ultimi.cotTheta);
            const PianoUltimo& piano = e->ultimoPiano;
            angoliComb[i] = piano.angolo;
            const double sicCombinazione = piano.sicurezza;
            if (sicCombinazione < 0.001)
                return EsitoPasso::senzaPiano;
            regioneFinale = piano.regione;
            if (sicCombinazione < r.coefficienteSicurezza) {
                salvaCombPressoflessione(i, piano);
                e->sicurezzaTrovata = true;
            }
            if (numeroFerri() > 0 && opz.tipoElemento == TipoElemento::trave) {
                const normativa::Famiglia f = normativa::famiglia(opz.codiceNormativa);
                if (f == normativa::Famiglia::ntc)
                    armaMinTraveNTC(i, piano);
                else if (f == normativa::Famiglia::estera)
                    armaMinTraveACI(i);
            }
            if (progetto && !primoPasso && r.coefficienteSicurezza < 1)
                return EsitoPasso::interrotto;
        }
        // A combination too small for the domain has no plane of its own: the one passed is
        // another combination's, and its bars in tension are none of this one's. Half the
        // bars, as with no action at all, whatever order the combinations come in.
        const BarreTeseComb tese = areeFerriComb(i, e->ultimoPiano, piccola);
        if (!piccola)
            deformTrazioneACI(i, tese.deformMax);
        const double cot0 = e->ultimi.cotTheta;
        verifTaglioComb(i, e->ultimoPiano, tese.areaTesaTaglio, e);
        if (famigliaNtc() && !piccola && primoPasso && e->ultimi.cotTheta != cot0) {
            primoPasso = false;
            continue;   // once more with the new strut inclination
        }
        return EsitoPasso::fatto;
    }
}

namespace {

// The ductility of a section in bending with little axial force (an eccentricity beyond
// the limit; none at all counts as beyond): its neutral axis's depth x / d within the limit.
bool duttilitaInsufficiente(double n, double mx, double my, double eccLimite, double xd,
                            double limiteXD)
{
    const double m = std::hypot(mx, my);
    return m != 0 && std::fabs(n) / m < 1 / eccLimite && xd > limiteXD;
}

}  // namespace

// The verdicts of the governing combination: a safety factor that is not a number is no
// safety factor of 1 or more.
void CalcSl::chiudiPressoflessione()
{
    RisulSez2& r = *risul;
    if (r.combGovernante == 0)
        return;
    if (!(r.coefficienteSicurezza >= 1))
        r.esitoPressoflessione = 0;
    r.altezzaUtileGovernante = calcAltezzaUtile(&r.rapportoAsseNeutro);
    if (normativa::preNtc(opz.codiceNormativa) &&
        duttilitaInsufficiente(r.nComb, r.mxComb, r.myComb, opz.eccLimiteTrave,
                               r.rapportoAsseNeutro, limiteXD))
        r.esitoDuttilita = 0;
}

// The spacing rules of the longitudinal bars and of the torsion's longitudinal bars.
void CalcSl::verificaInterassi(int progetto)
{
    RisulSez2& r = *risul;
    int tipo = 0;
    if (ntc() && r.coefficienteSicurezza >= 1 && r.tipoVerifica == TipoElemento::pilastro &&
        progArmLongTorMax30(&tipo) != 0)
        esitoSpaziatura(tipo, progetto, &r.esitoInterasseBarre);       // verInterferroLong
    if (r.coefficienteSicurezza >= 1 && (r.combTorsione != 0 || r.combTaglioTorsione != 0) &&
        r.torsione.armaLongTorsRichiesta > 0.1 && progArmLongTorMax35(r.torsione.armaLongTorsRichiesta, &tipo) != 0)
        esitoSpaziatura(tipo, progetto, &r.esitoArmaLongTors);           // verArmaLongTors
}

// The shear rules after the combinations. Without a governing combination the shear's
// effective depth is taken as 50 cm.
void CalcSl::regoleTaglioFinali(int progetto, bool sicurezzaTrovata)
{
    RisulSez2& r = *risul;
    if (r.altezzaUtileTaglio == 0)
        r.altezzaUtileTaglio = sicurezzaTrovata ? r.altezzaUtileGovernante : 50.0;
    if (normativa::italianaSotto70(opz.codiceNormativa) && !progetto) {
        verifTaglioFerri();
        verifArmaAppoggio();
    }
    regoleStaffe(esitoComb.ultimi);
    if (!progetto)
        verifInversioneTaglio();
}

// The column bar rules and the stirrup diameter against the largest bar; false when the
// bar rules stopped the verification.
bool CalcSl::regolePilastro()
{
    RisulSez2& r = *risul;
    const BarrePilastro b{areeFerri, std::max(*nFerri, 0), circolare(), std::fabs(esitoComb.nMinimo),
                          r.areaSezione, materiale->fyd};
    r.esitoTensioni = esitoBarrePilastro(opz.codiceNormativa, b, opz.zonaSismica != 0, sismica(),
                                         diagnostiche);   // verArmaLong
    if (r.esitoTensioni == -2)
        return false;
    const std::optional<double> richiesto =
        diametroStaffePilastro(opz.codiceNormativa, diamMinStaffe, areeFerri, *nFerri);
    if (richiesto && opz.diamStaffe < *richiesto) {
        r.esitoDiametroStaffe = 0;
        r.diametroStaffeMinimo = *richiesto;
    }
    return true;
}
