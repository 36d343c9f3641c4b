// A tall footing's tie as a value: see verifica_tirante.h.
#include "footing/verifica_tirante.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_dir.h"
#include "materials/materiale.h"
#include "section_engine/esiti_fessure.h"

#include <algorithm>
#include <cmath>

namespace {

// The tie of each service combination, its model's moment on the lever arm z of the ultimate
// one, as its strength check takes it.
std::vector<double> tiriServizio(const CombinazioniServizio& c, int dir, const DatiTirante& d, double z)
{
    std::vector<double> T;
    const size_t k = dir == 1 ? 0 : 1;
    for (size_t i = 0; i < c.N.size() && i < c.M.size() && i < c.Mc.size(); ++i) {
        CaricoTirante carico;
        carico.N = c.N[i];
        carico.M[k] = c.Mc[i];
        carico.Mfaccia[k] = c.M[i];
        const double A = modelloPuntoni(carico, dir, d).tirante.A;
        T.push_back(A > 0 && z > 0 ? A / z : 0);
    }
    return T;
}

// The tie alone carries the stretched bars' force: sigma_s = T / As, within 0.7 fyk (D.M.
// 1996 4.3.1) or 0.8 fyk (NTC 2018 4.1.2.2.5, EN 1992-1-1 7.2(5)). A tie without bars has no
// stress within any limit.
TensioneServizioTirante tensioneServizio(const CombinazioniServizio& rare, const std::vector<double>& T, double area,
                                         const RegoleTirante& regole)
{
    TensioneServizioTirante s;
    if (T.empty())
        return s;
    s.fatta = true;
    s.comb = 1;
    for (size_t i = 0; i < T.size(); ++i)
        if (T[i] > s.T) {
            s.T = T[i];
            s.comb = static_cast<int>(i) + 1;
        }
    s.M = rare.M[static_cast<size_t>(s.comb - 1)];
    s.sigma = area > 0 ? s.T / area : (s.T > 0 ? 1e30 : 0);
    s.ok = s.sigma <= (regole.primaNtc ? 0.7 : 0.8) * regole.fyk;
    return s;
}

// One service set of the crack checks: its set among the service ones (rare, frequent,
// quasi-permanent) and its slot among those kept frequent, quasi-permanent, rare.
struct InsiemeTirante {
    size_t insieme;
    size_t posizione;
};
constexpr InsiemeTirante insiemiTirante[] = {{0, 2}, {2, 1}, {1, 0}};

// The cracks each service combination's tie opens, judged as the section's are.
std::array<FessureTirante, 3> fessureServizio(const DomandaTirante& domanda, const DatiTirante& d, double z,
                                              const SezioneTirante& sezione, const RegoleTirante& regole)
{
    std::array<FessureTirante, 3> esiti;
    // The sets the code judges: the characteristic one in the very aggressive environment of
    // the codes before the NTC, the quasi-permanent one otherwise, and the frequent one.
    const bool usaRare = regole.ambiente == 2 && regole.primaNtc;
    const double limite = regole.primaNtc ? regole.fctk : regole.fctm / 1.2;
    std::array<InsiemeFessure, 3> giudizi;   // frequent, quasi-permanent, rare
    for (const InsiemeTirante& k : insiemiTirante) {
        const CombinazioniServizio& c = domanda.servizio[k.insieme];
        if (c.N.empty() || (k.insieme == 0 && !usaRare) || (k.insieme == 2 && usaRare))
            continue;
        std::vector<FessuraTirante> v;
        for (double T : tiriServizio(c, domanda.dir, d, z))
            v.push_back(fessuraTirante(sezione, T));
        // The largest width governs, the more stretched tie among equal ones.
        size_t g = 0;
        double tensMin = v[0].sigmaT;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].wk > v[g].wk || (v[i].wk == v[g].wk && v[i].sigmaT < v[g].sigmaT))
                g = i;
            tensMin = std::min(tensMin, v[i].sigmaT);
        }
        FessureTirante& e = esiti[k.posizione];
        e.giudicato = true;
        e.comb = static_cast<int>(g) + 1;
        e.M = c.M[g];
        e.tensMin = tensMin;
        e.fessura = v[g];
        giudizi[k.posizione] = {v[g].wk, tensMin, limite, true};
    }
    const EsitiFessure g = esitiFessure(ampiezzeLimite(regole.primaNtc), regole.primaNtc, regole.ambiente,
                                        regole.sensibArma, giudizi[0], giudizi[2], giudizi[1]);
    esiti[0].ok = g.freq;
    esiti[1].ok = g.qp;
    esiti[2].ok = g.rara;
    return esiti;
}

}  // namespace

EsitoTirante verificaTirante(const DomandaTirante& domanda, const ArmaturaTirante& barre, const RegoleTirante& regole,
                             bool servizio)
{
    EsitoTirante e;
    e.modello = barre.modello;
    e.modelli = modelliPuntoni(domanda.ultimi, domanda.dir, barre.modello);
    if (const ModelloPuntoni* g = tiranteMassimo(e.modelli))
        e.governante = *g;
    e.tirante = e.governante.tirante;
    if (e.tirante.z == 0)
        e.tirante.z = barre.modello.d;
    if (!servizio)
        return e;
    const double z = e.tirante.z;
    e.servizio.fatto = true;
    const CombinazioniServizio& rare = domanda.servizio[0];
    e.servizio.tensione = tensioneServizio(rare, tiriServizio(rare, domanda.dir, barre.modello, z), barre.area, regole);
    e.servizio.fessure = fessureServizio(domanda, barre.modello, z, barre.sezione, regole);
    return e;
}

RegoleTirante regoleTirante(const DatiCalcolo& d)
{
    RegoleTirante r;
    r.primaNtc = normativa::preNtc(d.normativa);
    r.ambiente = d.ambiente;
    r.sensibArma = d.sensibArma;
    r.fyk = d.materiale->fyk;
    r.fctk = d.materiale->fctk;
    r.fctm = d.materiale->fctm;
    return r;
}

void ServizioTirante::scriviIn(RisulDir& r) const
{
    if (!fatto)
        return;
    if (tensione.fatta) {
        r.combServizio[2] = tensione.comb;
        r.momentiServizio[2] = tensione.M;
        r.tensServizio[1] = -tensione.sigma;
        r.tiroServizio = tensione.T;
        r.verTensioni[2] = tensione.ok ? 1 : 0;
    }
    // Each set's slot among the six service combinations, and its values.
    constexpr size_t posizioniComb[3] = {5, 4, 3};
    std::array<double, 13> RisulDir::*valori[3] = {&RisulDir::fessFreq, &RisulDir::fessQP, &RisulDir::fessRara};
    for (size_t p = 0; p < 3; ++p) {
        const FessureTirante& f = fessure[p];
        if (!f.giudicato)
            continue;
        r.combServizio[posizioniComb[p]] = f.comb;
        r.momentiServizio[posizioniComb[p]] = f.M;
        r.tensMinServizio[p] = f.tensMin;
        r.aperturaFess[p] = f.fessura.wk;
        r.*valori[p] = f.fessura.valori;
        r.verFess[p] = f.ok ? 1 : 0;
    }
}

void dimensionaTirante(const Tirante& t, double f, RisulDir& r)
{
    r.tiro = t.T;
    r.areaInf = f > 0 ? t.T / f : 0;
    r.areaSup = 0;
}

double rapportoTirante(const Tirante& t, double f, double area)
{
    return t.T > 0 ? f * area / t.T : INFINITY;
}

bool servizioTiranteDaCurare(const RisulDir& r, const RegoleTirante& regole)
{
    // The section's concrete stresses and the tie's steel stress.
    for (size_t j = 0; j < 3; ++j)
        if (r.combServizio[j] != 0 && r.verTensioni[j] == 0)
            return true;
    const std::array<double, 3> limiti = ampiezzeGiudicate(regole.primaNtc, regole.ambiente, regole.sensibArma);
    for (size_t p = 0; p < 3; ++p)
        if (r.verFess[p] == 0 && limiti[p] > 0 && !(r.aperturaFess[p] <= limiti[p]))
            return true;
    return false;
}

AncoraggiTiranti ancoraggiTiranti(const Dimensioni& d, double ingPilX, double ingPilY, DatiArmaQuz arma,
                                  const Materiale& m, Normativa codice, const BandeDritti& bande)
{
    AncoraggiTiranti a;
    auto ancoraggio = [&](int dir) {
        return ancoraggioTirante(d, ingPilX, ingPilY, arma, dir, m, codice, bande[static_cast<size_t>(dir - 1)]);
    };
    for (int dir = 1; dir <= 2; ++dir)
        if (!ancoraggio(dir).ok() && arma.ancorDritti < 12)
            arma.ancorDritti = 12;
    for (int dir = 1; dir <= 2; ++dir)
        a.direzioni[static_cast<size_t>(dir - 1)] = ancoraggio(dir);
    a.ancorDritti = arma.ancorDritti;
    return a;
}
