// Service stresses of the limit-state engine: the elastic section with the modular
// ratio 15, uncracked or cracked, and the concrete and steel stress limits of the
// characteristic (rare) and quasi-permanent combinations.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "section_engine/piano_elastico.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <utility>

namespace {
constexpr double nOmogeneizzazione = 15.0;
constexpr double nSenzaAzioni = -10.0;
constexpr double inizioMax = -100000.0, inizioMin = 100000.0;

bool senzaMomento(const DatiSoll& t, int i) { return std::fabs(t.Mx[i]) < 1 && std::fabs(t.My[i]) < 1; }

// A combination without actions is given 10 kg of compression, which marks it as one
// the stress checks pass over.
void marcaSenzaAzioni(DatiSoll& t)
{
    for (int i = 0; i < t.numComb; ++i)
        if (senzaMomento(t, i) && std::fabs(t.N[i]) < 1)
            t.N[i] = nSenzaAzioni;
}
}

// The governing stresses folded over the service sets: the largest concrete stress of the
// characteristic and of the quasi-permanent combinations and the most stretched bar of the
// characteristic ones, each with its combination from 1 (0 while none set it).
struct CalcSl::TensioniGovernanti {
    double clsRara = inizioMax, accRara = inizioMin, clsQp = inizioMax;
    int32_t combClsRara = 0, combAcc = 0, combQp = 0;
};

size_t CalcSl::HashPianoServizio::operator()(const ChiavePianoServizio& k) const
{
    size_t h = static_cast<size_t>(k.modo);
    for (uint64_t v : {k.n, k.mx, k.my})
        h = h * 1099511628211u ^ v;
    return h;
}

CalcSl::PianoServizioFatto CalcSl::tensioniEsercizio(int modo, double n, double mx, double my)
{
    if (!pianiServizio)
        return pianoServizio(modo, n, mx, my);
    const ChiavePianoServizio chiave{modo, std::bit_cast<uint64_t>(n), std::bit_cast<uint64_t>(mx),
                                     std::bit_cast<uint64_t>(my)};
    const auto [voce, nuova] = pianiServizio->try_emplace(chiave);
    if (nuova)
        voce->second = pianoServizio(modo, n, mx, my);
    return voce->second;
}

CalcSl::PianoServizioFatto CalcSl::pianoServizio(int modo, double n, double mx, double my)
{
    // No outline, no section to hold the actions.
    if (nVertici <= 0)
        return nullptr;
    if (pReagenteLav.empty()) {
        reagenteLav.assign(2 * nVertici + 50, Punto2D{});
        for (Punto2D& p : reagenteLav)
            pReagenteLav.push_back(&p);
    }
    int nf = *nFerri;
    const SezioneElastica sez{nVertici, vertici.data(), nf > 0 ? &nf : nullptr, coordFerri,
                              areeFerri, nOmogeneizzazione, pReagenteLav.data()};
    PianoElastico p;
    int esito = calcPianoElastico(sez, modo, -n, mx, my, 1e-6, &p);
    if (esito < 0)
        return nullptr;
    PianoServizio s{p.a, p.b, p.c, {}, {}};
    s.vertici.reserve(static_cast<size_t>(nVertici));
    s.ferri.reserve(static_cast<size_t>(std::max(nf, 0)));
    for (int k = 0; k < nVertici; ++k)
        s.vertici.push_back(p.a * vertici[k]->x + p.b * vertici[k]->y + p.c);
    for (int j = 0; j < nf; ++j)
        s.ferri.push_back(nOmogeneizzazione * (p.a * coordFerri[j]->x + p.b * coordFerri[j]->y + p.c));
    return std::make_shared<const PianoServizio>(std::move(s));
}

// The stresses of combination i of a service set, in the state the combination leaves the
// section in. The cracked section where the material takes every section as cracked or
// where the combination's own uncracked stress passes fct (fcfm under a moment, fctm
// without); one whose uncracked section has no solution is taken as cracking it. A
// cracked section must hang its tension on the bars of its stretched side: where no bar is
// stretched on the uncracked section (the top of a face the moment hogs, with no top bars)
// the cracked one has none, and its only "solution" hangs the section on the concrete under
// the bars. There the combination that does not crack the section has the uncracked
// section's stresses (EN 1992-1-1 7.1(2)); the one that cracks it has none. A face section
// carries no axial force that the concrete alone could hold.
CalcSl::TensioniServizio CalcSl::tensioniCombinazione(const DatiSoll& t, int i)
{
    const MaterialeSezione& m = *materiale;
    const double fct = senzaMomento(t, i) ? m.fctm : m.fcfm;
    const auto intera = tensioniEsercizio(1, t.N[i], t.Mx[i], t.My[i]);
    const double minimo = intera ? *std::min_element(intera->vertici.begin(), intera->vertici.end()) : 0;
    const bool fessura = !intera || minimo < -fct;
    const bool senzaFerriTesi = intera && minimo < 0 &&
                                std::none_of(intera->ferri.begin(), intera->ferri.end(), [](double s) { return s < 0; });
    if (senzaFerriTesi && fessura)
        return {TensioniServizio::senzaFerriTesi};
    const PianoServizioFatto p =
        !senzaFerriTesi && (fessura || m.sezioneFessurata) ? tensioniEsercizio(2, t.N[i], t.Mx[i], t.My[i]) : intera;
    if (!p)
        return {TensioniServizio::senzaSoluzione};
    TensioniServizio s;
    s.cls = *std::max_element(p->vertici.begin(), p->vertici.end());
    s.acc = p->ferri.empty() ? inizioMin : *std::min_element(p->ferri.begin(), p->ferri.end());
    return s;
}

// Every combination with actions (the last one when none has them), each in its own state:
// the largest concrete stress and the most stretched bar.
// A combination whose elastic section has no solution gives no stresses: the checks of its
// set were not made, which the user is told with the combination.
template <class Esito>
CalcSl::InsiemeServizio CalcSl::scorriCombinazioni(const DatiSoll& t, Esito esito)
{
    InsiemeServizio insieme;
    bool fatta = false;
    for (int i = 0; i < t.numComb; ++i) {
        bool ultima = i == t.numComb - 1;
        if (t.N[i] == nSenzaAzioni && !(ultima && !fatta))
            continue;
        fatta = true;
        const TensioniServizio s = tensioniCombinazione(t, i);
        if (s.esito == TensioniServizio::senzaSoluzione) {
            diagnostiche.errore("tensioni", 20069, i + 1);
            insieme.risolte = false;
            continue;
        }
        if (s.esito == TensioniServizio::senzaFerriTesi) {
            if (insieme.senzaFerriTesi == 0)
                insieme.senzaFerriTesi = i + 1;
            continue;
        }
        esito(i, s.cls, s.acc);
    }
    return insieme;
}

int CalcSl::verifCombSLETens(int progetto)
{
    RisulSez2& r = *risul;
    r.esitoSleTensioniRara = r.esitoSleTensioniQp = r.esitoSleTensioniAcciaio = 1;
    // Each check runs on its own set when the set has combinations; a check without them
    // keeps no governing combination, and the report says it was not made.
    const bool conRare = sollRare && sollRare->numComb > 0;
    const bool conQp = sollQuasiPerm && sollQuasiPerm->numComb > 0;
    if (!conRare && !conQp)
        return 1;
    if (conRare)
        marcaSenzaAzioni(*sollRare);
    if (conQp)
        marcaSenzaAzioni(*sollQuasiPerm);
    TensioniGovernanti g;
    InsiemeServizio rare, qp;
    if (conRare)
        rare = scorriCombinazioni(*sollRare, [&g](int i, double cls, double acc) {
            if (cls > g.clsRara)
                g.clsRara = cls, g.combClsRara = i + 1;
            if (acc < g.accRara)
                g.accRara = acc, g.combAcc = i + 1;
        });
    if (conQp)
        qp = scorriCombinazioni(*sollQuasiPerm, [&g](int i, double cls, double) {
            if (cls > g.clsQp)
                g.clsQp = cls, g.combQp = i + 1;
        });
    const MaterialeSezione& m = *materiale;
    // Design runs keep 0.4 % off the limits.
    double f = progetto ? 0.996 : 1.0;
    const Normativa c = opz.codiceNormativa;
    if (normativa::preNtc(c)) {
        // D.M. 1996 4.3.1: 0.6 (0.5) fck rare, 0.45 (0.4) fck quasi-permanent, 0.7 fyk.
        bool aggressivo = opzSl.classeAmbiente == 2;
        controllaTensioni(g, m.fck * (aggressivo ? 0.5 : 0.6) * f, -0.7 * m.fyk * f,
                          m.fck * (aggressivo ? 0.4 : 0.45) * f);
    } else {
        // NTC 2008 4.1.2.2.5 and EN 1992-1-1 7.2: 0.6 fck, 0.45 fck, 0.8 fyk.
        controllaTensioni(g, 0.6 * m.fck * f, -0.8 * m.fyk * f, 0.45 * m.fck * f);
    }
    // A check that was not made for every combination of its set has not passed.
    if (!rare.risolte)
        r.esitoSleTensioniRara = r.esitoSleTensioniAcciaio = 0;
    if (!qp.risolte)
        r.esitoSleTensioniQp = 0;
    // A combination whose stresses cannot be worked leaves its check not made (-1), which
    // names it, unless another combination of the set fails the check.
    auto nonFatta = [](int32_t& esito, double& tensione, int32_t& comb, double inizio, int32_t senzaFerri) {
        if (senzaFerri == 0 || esito != 1)
            return;
        esito = -1;
        tensione = inizio;
        comb = senzaFerri;
    };
    nonFatta(r.esitoSleTensioniRara, g.clsRara, g.combClsRara, inizioMax, rare.senzaFerriTesi);
    nonFatta(r.esitoSleTensioniAcciaio, g.accRara, g.combAcc, inizioMin, rare.senzaFerriTesi);
    nonFatta(r.esitoSleTensioniQp, g.clsQp, g.combQp, inizioMax, qp.senzaFerriTesi);
    // A set without a governing combination keeps the one the record holds, and 0 stresses.
    r.maxTensioneClsRara = g.clsRara == inizioMax ? 0 : g.clsRara;   // tensCalcRaraMax
    r.minTensioneAcciaio = g.accRara == inizioMin ? 0 : g.accRara;   // tensAccRaraMin
    r.maxTensioneClsQp = g.clsQp == inizioMax ? 0 : g.clsQp;         // tensCalcQPMax
    if (g.combClsRara != 0)
        r.combSleTensioniRara = g.combClsRara;
    if (g.combAcc != 0)
        r.combSleTensioniAcciaio = g.combAcc;
    if (g.combQp != 0)
        r.combSleTensioniQp = g.combQp;
    return 1;
}

void CalcSl::controllaTensioni(const TensioniGovernanti& g, double limClsRara, double limAcc,
                               double limClsQp)
{
    RisulSez2& r = *risul;
    // A stress that is not a number is no stress within its limit.
    if (!(g.clsRara <= limClsRara))
        r.esitoSleTensioniRara = 0;
    if (!(g.accRara >= limAcc))
        r.esitoSleTensioniAcciaio = 0;
    if (!(g.clsQp <= limClsQp))
        r.esitoSleTensioniQp = 0;
}

CalcSl::TensioniElastiche CalcSl::tensioniElastiche(int modo, double n, double mx, double my)
{
    TensioniElastiche t;
    const PianoServizioFatto p = tensioniEsercizio(modo, n, mx, my);
    t.esito = p ? 1 : -1;
    if (p) {
        t.vertici = p->vertici;
        t.ferri = p->ferri;
    }
    return t;
}
