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

CalcTa::CalcTa(RisulSez2* risul_, int32_t* nFerri_,
               Punto2D* const* coordFerri_, double* areeFerri_, MaterialeSezione* materiale_,
               DatiSoll* soll_, FormaSez* formaSez_, const OpzioniCalcComm& opzioni)
    : CalcComm(materiale_, formaSez_, nFerri_, coordFerri_, areeFerri_, soll_, risul_,
               [&] {
                   OpzioniCalcComm o = opzioni;
                   o.classeDuttilita = ClasseDuttilita::nessuna;
                   o.saltaRegoleDuttilita = 0;
                   return o;
               }())
{
    risul->areaSezione = std::fabs(sezione.areaPoligono);
    tensVertici.assign(std::max(nVertici, 1), 0.0);
    tensBarre.assign(maxFerri, 0.0);
    reagente.assign(2 * nVertici + 50, Punto2D{});
    for (Punto2D& p : reagente)
        pReagente.push_back(&p);
    for (int i = 0; soll && i < soll->numComb; ++i)
        soll->N[i] = -soll->N[i];
    MaterialeSezione& m = *materiale;
    double fattore = m.tipoCompressione == 0 ? 1.0 : (m.tipoCompressione == 1 ? 0.7 : 0.9);
    tensAmmCls = m.tensAmmCls * fattore;
    if (tensAmmCls == 0)
        tensAmmCls = 60;
    if (m.tensAmmAcc == 0)
        m.tensAmmAcc = 1000;
    if (m.tensAmmStaffe == 0)
        m.tensAmmStaffe = 1000;
    double b = m.dimMinPilastro;
    coeffCompressione = b >= 25 ? 0.7 : (1 - (25 - b) * 0.03) * 0.7;
    modoVerifica = ModoVerifica::armaturaRichiesta;
}

int CalcTa::calcPianoTensioni(int modo, double n, double mx, double my)
{
    const double nh = materiale->coeffOmogeneizzazione;
    int nf = numFerri();
    const SezioneElastica sez{nVertici, vertici.data(), nFerri && nf > 0 ? &nf : nullptr,
                              coordFerri, areeFerri, nh, pReagente.data()};
    PianoElastico p;
    int esito = calcPianoElastico(sez, modo, n, mx, my, 1e-5, &p);
    pianoA = p.a, pianoB = p.b, pianoC = p.c;
    integrali = p.integrali;
    nVertReag = p.nIntersezioni;
    std::copy(p.xIntersezioni, p.xIntersezioni + maxIntersezioniReagente, xReag);
    std::copy(p.yIntersezioni, p.yIntersezioni + maxIntersezioniReagente, yReag);
    if (esito < 0)
        return -1;
    for (int i = 0; i < nVertici; ++i)
        tensVertici[i] = pianoA * vertici[i]->x + pianoB * vertici[i]->y + pianoC;
    for (int i = 0; i < nf; ++i)
        tensBarre[i] = nh * (pianoA * coordFerri[i]->x + pianoB * coordFerri[i]->y + pianoC);
    return 1;
}

void CalcTa::memorizzaCmb(int m)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    int i = m - 1;
    r.combGovernante = m;
    r.nComb = t.N[i];
    r.mxComb = t.Mx[i];
    r.myComb = t.My[i];
    r.vxComb = t.conTaglio ? t.Tx[i] : 0;
    r.vyComb = t.conTaglio ? t.Ty[i] : 0;
    r.nVertPoligono = std::min(nVertReag, RisulSez2::capacitaPoligono);
    r.xPoligono.assign(xReag, xReag + r.nVertPoligono);
    r.yPoligono.assign(yReag, yReag + r.nVertPoligono);
    r.pianoA = pianoA;
    r.pianoB = pianoB;
    r.pianoC = pianoC;
    r.nValVertici = nVertici;
    r.valVertici.assign(tensVertici.begin(), tensVertici.begin() + nVertici);
    int nf = numFerri();
    r.nValPunti = nf;
    r.valPunti.assign(tensBarre.begin(), tensBarre.begin() + nf);
    r.areaBarreTese = 0;
    for (int k = 0; k < nf; ++k)
        if (tensBarre[k] < 0)
            r.areaBarreTese += areeFerri[k];
    r.areaReagente = integrali.area;
    r.sxReagente = integrali.y;
    r.syReagente = integrali.x;
    r.ixxReagente = integrali.yy;
    r.iyyReagente = integrali.xx;
    r.ixyReagente = integrali.xy;
}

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

void CalcTa::verifTaglioBarre()
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    double tMax = 0;
    int cmb = 0;
    for (int i = 0; t.conTaglio && i < t.numComb; ++i) {
        double v = modulo2D(t.Tx[i], t.Ty[i]);
        if (v > tMax)
            tMax = v, cmb = i + 1;
    }
    taglioMaxRis = tMax;
    cmbTaglioMaxRis = cmb;
    r.esitoStaffe = 1;   // verTaglioFerri
    if (areaBarreTot > 0.1) {
        rappTaglioArmatura = tMax / areaBarreTot;
        if (std::fabs(materiale->tensAmmAcc) < rappTaglioArmatura)
            r.esitoStaffe = 0;
    }
}

bool CalcTa::classificaCombinazione(int m, double n, double margine, double& migliorCls,
                                    double& migliorAcc)
{
    RisulSez2& r = *risul;
    const double acc = materiale->tensAmmAcc;
    const int nf = numFerri();
    bool governa = false;
    double sMax = *std::max_element(tensVertici.begin(), tensVertici.begin() + nVertici);
    double rc = sMax / tensAmmCls, rs = migliorAcc, ss = 0;
    if (nf > 0) {
        ss = *std::min_element(tensBarre.begin(), tensBarre.begin() + nf);
        rs = ss / -acc;
    }
    if (rc > migliorCls && rc > migliorAcc && rc > rs && rc > 0) {
        migliorCls = rc;
        memorizzaCmb(m);
        governa = true;
        if (sMax > tensAmmCls)
            r.esitoPressoflessione = -1;
    } else if (nf > 0 && rs > migliorAcc && rs > migliorCls && rs > rc) {
        migliorAcc = rs;
        memorizzaCmb(m);
        governa = true;
        if (margine * ss < -acc)
            r.esitoPressoflessione = -2;
    }
    double q = n / (materiale->coeffOmogeneizzazione * areaBarreTot + r.areaSezione);
    if (q > r.estremoTa) {
        r.estremoTa = q;
        r.combEstremoTa = m;   // cmbCompressioneMedia
        if (coeffCompressione * tensAmmCls < q)
            r.esitoCompressioneCentrata = 0;   // verCompressioneCentrata
    }
    return governa;
}

int CalcTa::verifica(ModoVerifica modo)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    modoVerifica = modo;
    r.azzera();
    r.estremoTa = -1000000;   // compressioneMediaMax
    r.areaTesaMin = 1000000;
    const double acc = materiale->tensAmmAcc;
    double migliorCls = -1000000 / tensAmmCls, migliorAcc = -1000000 / acc;
    areaBarreTot = areaTotale();
    bool governata = false;
    for (int i = 0; i < t.numComb; ++i) {
        double n = t.N[i], mx = t.Mx[i], my = t.My[i];
        if (std::fabs(n) < 1 && std::fabs(mx) < 1 && std::fabs(my) < 1)
            continue;
        int m = i + 1;
        if (calcPianoTensioni(2, n, mx, my) == -1) {
            if (opz.tipoElemento != TipoElemento::baseTerreno)
                diagnostiche.errore("equilibrio", 20069, m);
            return 0;
        }
        governata |= classificaCombinazione(m, n, 1.0, migliorCls, migliorAcc);
    }
    if (governata) {
        double angolo = angoloAsseNeutro(r.combGovernante, r.pianoA, r.pianoB);
        r.altezzaUtileGovernante = calcAltezzaUtile(angolo);   // altezzaUtile
    }
    verifTaglioBarre();
    chiudiInviluppo(governata);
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
    if (r.areaTesaMin == 1000000)
        r.areaTesaMin = 0;
    if (r.estremoTa == -1000000)
        r.estremoTa = 0;
}
