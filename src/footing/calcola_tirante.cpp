// The tie of a tall footing in the calculation: its force on the lever arm from its own
// bars to the node (footing/tirante_alto.h), the bottom area it asks, its stress and the
// cracks it opens under the service combinations (footing/fessure_tirante.h).
#include "footing/calc_arma_quzeto.h"

#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "footing/regole_estere.h"
#include "footing/risul_quz.h"
#include "foundation/normativa.h"
#include "materials/materiale.h"
#include "section_engine/esiti_fessure.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <array>
#include <cmath>

DatiTirante CalcArmaQuzeto::datiTiranteDir(int dir) const
{
    const double altezza = barreMemorizzate() ? altezzaBarreTirante(datiArma, dir) : baricentroInferiore(dir);
    const MetodoCalcolo metodo = metodoCalcoloDaNumero(risul.metodo);
    return datiTirante(dimensioni, dati.ingPilX, dati.ingPilY, dati.formaArea, dir, altezza,
                       larghezzaNodo(dati.sezPilastro, dati.ingPilX, dati.ingPilY, dir),
                       tensioneNodo(*dati.materiale, dati.normativa, metodo));
}

Tirante CalcArmaQuzeto::tiranteDir(int dir) const
{
    return tiranteAlto(risul.nMax, risulDir(dir).momentoFilo, datiTiranteDir(dir));
}

void CalcArmaQuzeto::tiranteQuzetoAlto(double f)
{
    for (int dir = 1; dir <= 2; ++dir) {
        RisulDir& r = risulDir(dir);
        r.tiro = tiranteDir(dir).T;
        r.areaInf = f > 0 ? r.tiro / f : 0;
        r.areaSup = 0;
    }
}

double CalcArmaQuzeto::rapportoTirante(int dir, double f, bool& nodoOk)
{
    RisulDir& r = risulDir(dir);
    const Tirante t = tiranteDir(dir);
    r.tiro = t.T;
    nodoOk = t.nodoOk;
    return t.T > 0 ? f * r.areaInf / t.T : INFINITY;
}

void CalcArmaQuzeto::servizioTirante(int dir, const std::vector<double>& Mrare, double area)
{
    const TabellaCarichi& t = dati.tabRara;
    const int n = std::min(t.numComb, static_cast<int>(Mrare.size()));
    if (n <= 0)
        return;
    RisulDir& r = risulDir(dir);
    const DatiTirante dt = datiTiranteDir(dir);
    const double z = tiranteAlto(risul.nMax, r.momentoFilo, dt).z;
    double T = 0;
    int comb = 1;
    for (int i = 0; i < n; ++i) {
        const double Ti = tiroSulBraccio(t.N[i], Mrare[static_cast<size_t>(i)], dt, z);
        if (Ti > T) {
            T = Ti;
            comb = i + 1;
        }
    }
    // The tie alone carries the stretched bars' force: sigma_s = T / As, within 0.7 fyk
    // (D.M. 1996 4.3.1) or 0.8 fyk (NTC 2018 4.1.2.2.5, EN 1992-1-1 7.2(5)). A tie without
    // bars has no stress within any limit.
    const double sigma = area > 0 ? T / area : (T > 0 ? 1e30 : 0);
    const double limite = (normativa::preNtc(dati.normativa) ? 0.7 : 0.8) * dati.materiale->fyk;
    r.combServizio[2] = comb;
    r.momentiServizio[2] = Mrare[static_cast<size_t>(comb - 1)];
    r.tensServizio[1] = -sigma;
    r.tiroServizio = T;
    r.verTensioni[2] = sigma <= limite ? 1 : 0;
}

SezioneTirante CalcArmaQuzeto::sezioneTirante(int dir, double nodo) const
{
    SezioneTirante s;
    FormaSez forma;
    if (!iniVertSezQuz(dir, forma))
        return s;
    for (int i = 0; i < forma.nVertici; ++i) {
        s.xCls.push_back(forma.vertici[static_cast<size_t>(i)].x);
        s.yCls.push_back(forma.vertici[static_cast<size_t>(i)].y);
    }
    // The tie's bars: the straight ones and the bottom legs of closed stirrup-bars, as its
    // strength check counts them, laid as the section's checks lay them.
    BarreSezione b;
    posaBarreBase(dir, b, false);
    for (size_t i = 0; i < static_cast<size_t>(b.n); ++i) {
        s.xFerri.push_back(b.pos[i].x);
        s.yFerri.push_back(b.pos[i].y);
        s.aree.push_back(b.area[i]);
    }
    const ArmaturaDirezione& a = dir == 1 ? datiArma.armaturaX : datiArma.armaturaY;
    s.areaTirante = areaDiametro(a.diamDritti) * a.numDritti +
                    (datiArma.staffoniChiusi ? areaDiametro(a.diamStaffoni) * a.numStaffoni : 0);
    s.nodo = nodo;
    s.copriferro = datiArma.copriferroInferiore(dir);
    const MaterialeSezione m = materialeSezione();
    s.fctm = m.fctm;
    s.es = m.esAcciaio;
    s.ec = m.ec > 0 ? m.ec : m.esAcciaio / m.coeffOmogeneizzazione;
    s.ntc = !normativa::preNtc(dati.normativa);
    return s;
}

namespace {

// One service set of the crack checks: its load table among the service ones (rare,
// frequent, quasi-permanent), its slot in the arrays kept frequent, quasi-permanent, rare,
// its slot among the six service combinations and its crack values.
struct InsiemeTirante {
    int tabella;
    int posizione;
    int posizioneComb;
    std::array<double, 13> RisulDir::*valori;
};
constexpr InsiemeTirante insiemiTirante[] = {
    {0, 2, 3, &RisulDir::fessRara},
    {2, 1, 4, &RisulDir::fessQP},
    {1, 0, 5, &RisulDir::fessFreq},
};

}  // namespace

void CalcArmaQuzeto::fessureTirante(int dir, const std::vector<double>* sle)
{
    RisulDir& r = risulDir(dir);
    const DatiTirante dt = datiTiranteDir(dir);
    const Tirante ultimo = tiranteAlto(risul.nMax, r.momentoFilo, dt);
    const SezioneTirante sezione = sezioneTirante(dir, ultimo.a);
    const TabellaCarichi* tabelle[3] = {&dati.tabRara, &dati.tabFreq, &dati.tabQP};
    // Each service combination's tie on the lever arm of the model, and what it opens.
    std::vector<FessuraTirante> fessure[3];
    for (int t = 0; t < 3; ++t) {
        const int n = std::min(tabelle[t]->numComb, static_cast<int>(sle[t].size()));
        for (int i = 0; i < n; ++i)
            fessure[t].push_back(
                fessuraTirante(sezione, tiroSulBraccio(tabelle[t]->N[i], sle[t][static_cast<size_t>(i)], dt, ultimo.z)));
    }
    // The sets the code judges: the characteristic one in the very aggressive environment of
    // the codes before the NTC, the quasi-permanent one otherwise, and the frequent one.
    const bool primaNtc = normativa::preNtc(dati.normativa);
    const bool usaRare = dati.ambiente == 2 && primaNtc;
    const double limite = primaNtc ? dati.materiale->fctk : dati.materiale->fctm / 1.2;
    InsiemeFessure giudizi[3];   // frequent, quasi-permanent, rare
    for (const InsiemeTirante& k : insiemiTirante) {
        const std::vector<FessuraTirante>& v = fessure[k.tabella];
        if (v.empty() || (k.tabella == 0 && !usaRare) || (k.tabella == 2 && usaRare))
            continue;
        // The largest width governs, the more stretched tie among equal ones.
        size_t g = 0;
        double tensMin = v[0].sigmaT;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].wk > v[g].wk || (v[i].wk == v[g].wk && v[i].sigmaT < v[g].sigmaT))
                g = i;
            tensMin = std::min(tensMin, v[i].sigmaT);
        }
        const size_t p = static_cast<size_t>(k.posizione), c = static_cast<size_t>(k.posizioneComb);
        r.combServizio[c] = static_cast<int32_t>(g) + 1;
        r.momentiServizio[c] = sle[k.tabella][g];
        r.tensMinServizio[p] = tensMin;
        r.aperturaFess[p] = v[g].wk;
        r.*k.valori = v[g].valori;
        giudizi[p] = {r.aperturaFess[p], tensMin, limite, true};
    }
    const EsitiFessure e = esitiFessure(ampiezzeLimite(primaNtc), primaNtc, dati.ambiente, dati.sensibArma, giudizi[0],
                                        giudizi[2], giudizi[1]);
    const bool esiti[3] = {e.freq, e.qp, e.rara};
    for (int p = 0; p < 3; ++p)
        if (giudizi[p].giudicato)
            r.verFess[static_cast<size_t>(p)] = esiti[p] ? 1 : 0;
}

bool CalcArmaQuzeto::servizioTiranteDaCurare(int dir) const
{
    const RisulDir& r = risulDir(dir);
    // The section's concrete stresses and the tie's steel stress.
    for (size_t j = 0; j < 3; ++j)
        if (r.combServizio[j] != 0 && r.verTensioni[j] == 0)
            return true;
    // A width past its limit; the tie's decompression and the formation of its cracks no
    // bar cures.
    const std::array<double, 3> limiti =
        ampiezzeGiudicate(normativa::preNtc(dati.normativa), dati.ambiente, dati.sensibArma);
    for (size_t p = 0; p < 3; ++p)
        if (r.verFess[p] == 0 && limiti[p] > 0 && !(r.aperturaFess[p] <= limiti[p]))
            return true;
    return false;
}

int CalcArmaQuzeto::ancoraTiranti(bool avvisa)
{
    auto ancoraggio = [&](int dir) {
        return ancoraggioTirante(dimensioni, dati.ingPilX, dati.ingPilY, dati.formaArea, datiArma, dir,
                                 *dati.materiale, dati.normativa);
    };
    // The straight bars end in a 90-degree hook with a leg of 12 diameters (ACI 318M-08
    // 7.1.2(b)), which develops them over ldh (12.5.2) where ld (12.2.2) does not fit.
    for (int dir = 1; dir <= 2; ++dir)
        if (!ancoraggio(dir).ok() && datiArma.ancorDritti < 12)
            datiArma.ancorDritti = 12;
    int esito = 1;
    for (int dir = 1; dir <= 2; ++dir)
        if (!ancoraggio(dir).ok()) {
            if (avvisa)
                diagnostiche.errore("ancoraTiranti", 20099, dir);
            esito = 0;
        }
    return esito;
}
