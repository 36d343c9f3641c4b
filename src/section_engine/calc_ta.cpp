// Allowable-stress verification of a section without tension in the concrete.
#include "section_engine/calc_ta.h"

#include "data/dati_soll.h"
#include "foundation/geometria_piana.h"
#include "section_engine/calc_sl.h"
#include "section_engine/piano_elastico.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Finds the elastic stresses of a section under each load combination and keeps the one that uses
// most of an allowable stress. The constructor settles the allowables, the sign of N and the work
// arrays that the later steps rely on. For each combination a stress plane is solved, turned into
// vertex and bar stresses and compared with the running worst ratios; a new worst is copied into
// the shared result record. The effective depth and the tensile bar area are then read back from
// that record, so they come after the loop.
CalcTa::CalcTa(RisulSez2* risul_, int32_t* nFerri_,
               Punto2D* const* coordFerri_, double* areeFerri_, MaterialeSezione* materiale_,
               DatiSoll* soll_, const FormaSez& forma, const OpzioniCalcComm& opzioni)
    : CalcComm(materiale_, &forma, nFerri_, coordFerri_, areeFerri_, soll_, risul_,
               [&] {
                   OpzioniCalcComm o = opzioni;
                   o.classeDuttilita = ClasseDuttilita::nessuna;
                   o.saltaRegoleDuttilita = 0;
                   return o;
               }())
{
    risul->areaSezione = std::fabs(sezione.areaPoligono);
    reagente.assign(2 * nVertici + 50, Punto2D{});
    // The pointers refer to the elements of reagente, so the vector must not be resized after this
    // loop or they would dangle.
    for (Punto2D& p : reagente)
        pReagente.push_back(&p);
    // The change is made in the caller's table: a second engine built on the same table would turn
    // the signs back.
    for (int i = 0; soll && i < soll->numComb; ++i)
        soll->N[i] = -soll->N[i];
    MaterialeSezione& m = *materiale;
    double fattore = m.tipoCompressione == 0 ? 1.0 : (m.tipoCompressione == 1 ? 0.7 : 0.9);
    tensAmmCls = m.tensAmmCls * fattore;
    // The fallback comes after the factor, so 60 is used as it is, whatever the kind of
    // compression. A nonzero value is needed because the concrete ratios divide by it.
    if (tensAmmCls == 0)
        tensAmmCls = 60;
    if (m.tensAmmAcc == 0)
        m.tensAmmAcc = 1000;
    if (m.tensAmmStaffe == 0)
        m.tensAmmStaffe = 1000;
    double b = m.dimMinPilastro;
    // Below a width of 25 the factor loses 3% per unit: b = 20 gives (1 - 5 * 0.03) * 0.7 = 0.595.
    coeffCompressione = b >= 25 ? 0.7 : (1 - (25 - b) * 0.03) * 0.7;
}

std::optional<TensioniCombinazione> CalcTa::calcPianoTensioni(int modo, double n, double mx,
                                                              double my)
{
    const double nh = materiale->coeffOmogeneizzazione;
    int nf = numFerri();
    const SezioneElastica sez{nVertici, vertici.data(), nFerri && nf > 0 ? &nf : nullptr,
                              coordFerri, areeFerri, nh, pReagente.data()};
    TensioniCombinazione t;
    if (calcPianoElastico(sez, modo, n, mx, my, 1e-5, &t.piano) < 0)
        return std::nullopt;
    const double a = t.piano.a, b = t.piano.b, c = t.piano.c;
    // one vertex at least, so that the largest vertex stress is a number
    t.vertici.assign(std::max(nVertici, 1), 0.0);
    for (int i = 0; i < nVertici; ++i)
        t.vertici[i] = a * vertici[i]->x + b * vertici[i]->y + c;
    t.barre.assign(std::max(nf, 0), 0.0);
    // The plane gives the stress of concrete at the bar, and steel carries nh times that: with nh
    // = 15, a plane value of -80 means -1200 in the bar.
    for (int i = 0; i < nf; ++i)
        t.barre[i] = nh * (a * coordFerri[i]->x + b * coordFerri[i]->y + c);
    return t;
}

void CalcTa::memorizzaCmb(int m, const TensioniCombinazione& tc)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    // Combinations are numbered from 1 in the record but stored from 0 in the load table.
    int i = m - 1;
    r.combGovernante = m;
    r.nComb = t.N[i];
    r.mxComb = t.Mx[i];
    r.myComb = t.My[i];
    r.vxComb = t.conTaglio ? t.Tx[i] : 0;
    r.vyComb = t.conTaglio ? t.Ty[i] : 0;
    const PianoElastico& p = tc.piano;
    r.nVertPoligono = std::min(p.nIntersezioni, RisulSez2::capacitaPoligono);
    r.xPoligono.assign(p.xIntersezioni, p.xIntersezioni + r.nVertPoligono);
    r.yPoligono.assign(p.yIntersezioni, p.yIntersezioni + r.nVertPoligono);
    r.pianoA = p.a;
    r.pianoB = p.b;
    r.pianoC = p.c;
    r.nValVertici = nVertici;
    r.valVertici.assign(tc.vertici.begin(), tc.vertici.begin() + nVertici);
    int nf = numFerri();
    r.nValPunti = nf;
    r.valPunti.assign(tc.barre.begin(), tc.barre.begin() + nf);
    r.areaBarreTese = 0;
    for (int k = 0; k < nf; ++k)
        if (tc.barre[k] < 0)
            r.areaBarreTese += areeFerri[k];
    // The names cross over because the first moment about the x axis is the integral of y, and the
    // second moment about it that of y squared.
    r.areaReagente = p.integrali.area;
    r.sxReagente = p.integrali.y;
    r.syReagente = p.integrali.x;
    r.ixxReagente = p.integrali.yy;
    r.iyyReagente = p.integrali.xx;
    r.ixyReagente = p.integrali.xy;
}

// Turns outline and bars about the centroid by the given angle, then measures from the highest
// vertex to the lowest bar: 30 and -26 give 56. Without bars the depth is 0.
double CalcTa::calcAltezzaUtile(double angolo)
{
    int nf = numFerri();
    if (nf <= 0)
        return 0;
    const double xg = sezione.xg, yg = sezione.yg;
    std::vector<Punto2D> v(nVertici), f(nf);
    std::vector<Punto2D*> pv, pf;
    for (Punto2D& p : v)
        pv.push_back(&p);
    for (Punto2D& p : f)
        pf.push_back(&p);
    ruotaPunti(nVertici, vertici.data(), xg, yg, angolo, pv.data());
    ruotaPunti(nf, coordFerri, xg, yg, angolo, pf.data());
    double yMax = -1e300, yMinF = 1e300;
    for (const Punto2D& p : v)
        yMax = std::max(yMax, p.y);
    for (const Punto2D& p : f)
        yMinF = std::min(yMinF, p.y);
    return yMax - yMinF;
}

void CalcTa::verifTaglioBarre(double areaBarre)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    double tMax = 0;
    // Takes the largest resultant, not the largest component: shears of 3000 and 4000 count as
    // 5000. A table without shear leaves tMax at 0.
    for (int i = 0; t.conTaglio && i < t.numComb; ++i)
        tMax = std::max(tMax, modulo2D(t.Tx[i], t.Ty[i]));
    r.esitoStaffe = 1;   // verTaglioFerri
    if (areaBarre > 0.1 && std::fabs(materiale->tensAmmAcc) < tMax / areaBarre)
        r.esitoStaffe = 0;
}

bool CalcTa::classificaCombinazione(int m, double n, const TensioniCombinazione& t,
                                    double margine, double areaBarre, double& migliorCls,
                                    double& migliorAcc)
{
    RisulSez2& r = *risul;
    const double acc = materiale->tensAmmAcc;
    const int nf = numFerri();
    bool governa = false;
    double sMax = *std::max_element(t.vertici.begin(), t.vertici.begin() + nVertici);
    double rc = sMax / tensAmmCls, rs = migliorAcc, ss = 0;
    if (nf > 0) {
        ss = *std::min_element(t.barre.begin(), t.barre.begin() + nf);
        rs = ss / -acc;
    }
    // To govern, a ratio must beat both running bests and the other ratio of its own combination,
    // so ties keep the earlier one. A concrete stress of 48 against 60 gives 0.8 and a bar at
    // -1260 against 1400 gives 0.9, so steel governs.
    if (rc > migliorCls && rc > migliorAcc && rc > rs && rc > 0) {
        migliorCls = rc;
        memorizzaCmb(m, t);
        governa = true;
        if (sMax > tensAmmCls)
            r.esitoPressoflessione = -1;
    } else if (nf > 0 && rs > migliorAcc && rs > migliorCls && rs > rc) {
        migliorAcc = rs;
        memorizzaCmb(m, t);
        governa = true;
        // The margin affects the outcome but not the ratio: at 1.1, a bar at -1300 counts as -1430
        // and fails against 1400, though its ratio is only 0.93.
        if (margine * ss < -acc)
            r.esitoPressoflessione = -2;
    }
    // Mean compression is tested for each classified combination, governing or not. With n =
    // 90000, ratio 15, bars 20 and section 1500, q = 90000 / 1800 = 50, which fails against 0.7 *
    // 60 = 42.
    double q = n / (materiale->coeffOmogeneizzazione * areaBarre + r.areaSezione);
    if (q > r.estremoTa) {
        r.estremoTa = q;
        r.combEstremoTa = m;   // cmbCompressioneMedia
        if (coeffCompressione * tensAmmCls < q)
            r.esitoCompressioneCentrata = 0;   // verCompressioneCentrata
    }
    return governa;
}

bool CalcTa::tensioniCombinazioni(double areaBarre, double margine, bool progetto)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    r.estremoTa = -1000000;   // compressioneMediaMax
    r.areaTesaMin = 1000000;
    // Starting far below zero lets the first real ratio win.
    double migliorCls = -1000000 / tensAmmCls, migliorAcc = -1000000 / materiale->tensAmmAcc;
    bool governata = false;
    for (int i = 0; i < t.numComb; ++i) {
        double n = t.N[i], mx = t.Mx[i], my = t.My[i];
        if (std::fabs(n) < 1 && std::fabs(mx) < 1 && std::fabs(my) < 1)
            continue;
        const int m = i + 1;
        const auto tensioni = calcPianoTensioni(2, n, mx, my);
        if (!tensioni) {
            // the soil under a base tells its own callers
            if (progetto || opz.tipoElemento != TipoElemento::baseTerreno)
                diagnostiche.errore("equilibrio", 20069, m);
            if (progetto)
                continue;
            return false;
        }
        governata |= classificaCombinazione(m, n, *tensioni, margine, areaBarre, migliorCls,
                                            migliorAcc);
    }
    // The plane and combination number in the record belong to this run only if memorizzaCmb was
    // called, which governata tells.
    if (governata) {
        double angolo = angoloAsseNeutro(r.combGovernante, r.pianoA, r.pianoB);
        r.altezzaUtileGovernante = calcAltezzaUtile(angolo);   // altezzaUtile
    }
    chiudiInviluppo(governata);
    return true;
}

int CalcTa::verifica()
{
    // Clearing comes first because the classification writes only failing outcomes and would leave
    // an old failure standing.
    risul->azzera();
    const double areaBarre = areaTotale();
    if (!tensioniCombinazioni(areaBarre, 1.0, false))
        return 0;
    verifTaglioBarre(areaBarre);
    return 1;
}

void CalcTa::chiudiInviluppo(bool governata)
{
    RisulSez2& r = *risul;
    if (governata) {
        double tese = 0;
        for (int k = 0; k < r.nValPunti; ++k)
            if (r.valPunti[k] < 0)
                tese += areeFerri[k];
        r.areaTesaMin = tese;
    }
    // Exact comparison works here because the marker is the same constant assigned before the
    // loop, with no arithmetic in between.
    if (r.areaTesaMin == 1000000)
        r.areaTesaMin = 0;
    if (r.estremoTa == -1000000)
        r.estremoTa = 0;
}
