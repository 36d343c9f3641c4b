#include "plinti_casuali_verdetti.h"

#include "footing/confronti_ammissibili.h"
#include "footing/confronti_sl.h"
#include "footing/equilibrio_registrato.h"
#include "footing/regole_estere.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "footing/tiranti_registrati.h"
#include "footing/pressione_adottata.h"
#include "materials/formule_aci.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <sstream>

namespace {

bool contiene(const std::string& t, const char* s) { return t.find(s) != std::string::npos; }

// Whether some line of t holds every one of the pieces, in their order.
bool rigaCon(const std::string& t, std::initializer_list<const char*> pezzi)
{
    std::istringstream s(t);
    for (std::string riga; std::getline(s, riga);) {
        size_t p = 0;
        bool tutti = true;
        for (const char* x : pezzi) {
            p = riga.find(x, p);
            if (p == std::string::npos) {
                tutti = false;
                break;
            }
        }
        if (tutti)
            return true;
    }
    return false;
}

size_t quante(const std::string& t, const std::string& x)
{
    size_t n = 0;
    for (size_t p = t.find(x); p != std::string::npos; p = t.find(x, p + 1))
        ++n;
    return n;
}

// The verdicts of one document of this kind (a governing check's, or a single combination's);
// only those whose own words were printed (detti).
int conta(const OutQuzetRtf::Verdetto& d, EsitoVerifica esito, bool dettaglio, bool detti = false)
{
    return static_cast<int>(std::count_if(d.verifiche.begin(), d.verifiche.end(), [&](const VerdettoVerifica& v) {
        return v.esito == esito && v.dettaglio == dettaglio && (!detti || v.detto);
    }));
}

// The number a closing text gives after `prima`: "una" is 1, none found -1.
int numeroDopo(const std::string& t, const std::string& prima)
{
    const size_t p = t.find(prima);
    if (p == std::string::npos)
        return -1;
    const std::string resto = t.substr(p + prima.size());
    return resto.rfind("una ", 0) == 0 ? 1 : std::atoi(resto.c_str());
}

// The checks not made that the summary's closing verdict says, 0 where it says none.
int nonEseguiteNelRiquadro(const std::string& t)
{
    for (const std::string prima : {"Le verifiche eseguite sono tutte positive; ", "Inoltre "}) {
        const size_t p = t.rfind(prima);
        if (p == std::string::npos)
            continue;
        const std::string resto = t.substr(p + prima.size());
        if (resto.rfind("una verifica non è stata eseguita", 0) == 0)
            return 1;
        const int n = std::atoi(resto.c_str());
        if (resto.rfind(std::to_string(n) + " verifiche non sono state eseguite", 0) == 0)
            return n;
    }
    return 0;
}

// The closing question of the run and the summary's closing verdict count the verdicts their
// document recorded, one for each check; each recorded verdict is printed in it.
void verdettiContati(const EsitoCasuale& e, std::vector<std::string>& v)
{
    const OutQuzetRtf::Verdetto& r = e.verdettoRiepilogo;
    const OutQuzetRtf::Verdetto& chiude = e.verdettoRelazione.scritto ? e.verdettoRelazione : r;
    if (r.negative != conta(r, EsitoVerifica::negativa, false) || r.nonEseguite != conta(r, EsitoVerifica::nonEseguita, false))
        v.push_back("conteggi del riepilogo diversi dai verdetti registrati");
    std::string domanda;
    for (const EventoUtente& u : e.lavoro.eventi)
        if (u.genere == EventoUtente::Box && u.testo.rfind("Calcoli eseguiti", 0) == 0)
            domanda = u.testo;
    const int negative = conta(chiude, EsitoVerifica::negativa, false);
    const int nonEseguite = conta(chiude, EsitoVerifica::nonEseguita, false);
    if (chiude.scritto && !domanda.empty()) {
        const int dette = contiene(domanda, "una verifica NEGATIVA") ? 1 : numeroDopo(domanda, "eseguiti: ");
        if (contiene(domanda, "NEGATIV") && dette != negative)
            v.push_back("domanda finale con " + std::to_string(dette) + " verifiche negative, registrate " +
                        std::to_string(negative));
        if (!contiene(domanda, "NEGATIV") && negative > 0)
            v.push_back("domanda finale senza le verifiche negative registrate");
        const int nonDette = std::max(numeroDopo(domanda, "non eseguite: "), 0);
        if ((contiene(domanda, "non eseguite: ") || nonEseguite > 0) && !contiene(domanda, "alcune non") &&
            nonDette != nonEseguite)
            v.push_back("domanda finale con " + std::to_string(nonDette) + " verifiche non eseguite, registrate " +
                        std::to_string(nonEseguite));
        if (domanda.rfind("Calcoli eseguiti: verifiche tutte positive.", 0) == 0 && (negative > 0 || nonEseguite > 0))
            v.push_back("domanda finale positiva con verifiche negative o non eseguite registrate");
    }
    if (!r.scritto)
        return;
    const std::string& t = e.lavoro.riepilogo;
    const int nonDette = nonEseguiteNelRiquadro(t);
    if (nonDette != conta(r, EsitoVerifica::nonEseguita, false))
        v.push_back("riquadro del riepilogo con " + std::to_string(nonDette) + " verifiche non eseguite, registrate " +
                    std::to_string(conta(r, EsitoVerifica::nonEseguita, false)));
    if (contiene(t, "VERIFICHE TUTTE POSITIVE") != r.positive)
        v.push_back("riquadro del riepilogo diverso dal verdetto registrato");
    if (conta(r, EsitoVerifica::negativa, false) > 0 && !contiene(t, "VERIFICHE NON TUTTE POSITIVE"))
        v.push_back("verifica negativa registrata senza VERIFICHE NON TUTTE POSITIVE");
    // Each verdict recorded is printed: failed and passed verdicts, detail ones included (an
    // overturning check prints one about each edge), and the reason of each check not made.
    if (static_cast<size_t>(conta(r, EsitoVerifica::negativa, false) + conta(r, EsitoVerifica::negativa, true)) >
        quante(t, "VERIFICA NEGATIVA"))
        v.push_back("verifiche negative registrate più di quelle stampate nel riepilogo");
    // A check whose lines say it passed in their own words ("Forze orizzontali nulle") prints
    // no verdict's words.
    if (static_cast<size_t>(conta(r, EsitoVerifica::positiva, false, true) + conta(r, EsitoVerifica::positiva, true, true)) >
        quante(t, "VERIFICA POSITIVA"))
        v.push_back("verifiche positive registrate più di quelle stampate nel riepilogo");
    // The reason's head as printed: up to a Greek letter's escape or a line break.
    for (const VerdettoVerifica& x : r.verifiche)
        if (x.esito == EsitoVerifica::nonEseguita &&
            (x.motivo.empty() || !contiene(t, x.motivo.substr(0, std::min<size_t>(x.motivo.find_first_of("¥\n"), 40)).c_str())))
            v.push_back("verifica non eseguita registrata senza il motivo stampato: " + x.motivo.substr(0, 60));
}

// The checks the job asks of its governing combinations, from its code, its method, the kind
// of footing and what the run found (a lifted overhang, a combination that lifts the footing):
// each must be recorded once (obbligatoria), or at most once where another check's lines speak
// for it (the struts of a tie whose model was not built; two-way shear where the punching came
// to no perimeter).
struct Richiesta {
    NomeVerifica nome;
    int sezione;
    bool obbligatoria;
};

std::vector<Richiesta> verificheRichieste(const PlintoCasuale& p, const EsitoCasuale& e)
{
    const RisulQuz& r = e.lavoro.risul;
    std::vector<Richiesta> v;
    auto deve = [&](NomeVerifica n, int s = -1) { v.push_back({n, s, true}); };
    auto puo = [&](NomeVerifica n, int s = -1) { v.push_back({n, s, false}); };
    deve(NomeVerifica::caricoLimite);
    const std::optional<PressioneAdottata> pressione = pressioneAdottataDi(r);
    if (pressione ? pressione->verificata : (p.metodo == 0 || e.verifSempreSigT))
        deve(NomeVerifica::pressioni);
    const std::optional<EquilibrioRegistrato> eq = equilibrioDi(r);
    const bool tutteSollevate = eq && eq->sollevate > 0 && eq->verificate == 0;
    // A code that asks no factor of overturning leaves no check.
    if ((r.risulDirX.krRichiesto != 0 && r.risulDirY.krRichiesto != 0) || tutteSollevate)
        deve(NomeVerifica::ribaltamento);
    if (r.combSollevamento != 0)
        deve(NomeVerifica::sollevamento);
    deve(NomeVerifica::scorrimento);
    const bool alto = r.quzetoAlto != 0;
    const bool estera = p.estera();
    for (int i = 0; i < 2; ++i) {
        const RisulDir& d = i == 0 ? r.risulDirX : r.risulDirY;
        if (d.esitoNegativo != RisulDir::nessunNegativo)
            deve(NomeVerifica::sbalzo, i);
        if (alto) {
            deve(NomeVerifica::tirante, i);
            // The tie's lines say its model was not built and count it: its struts, on that
            // model, have no record of their own (other combinations' struts may).
            const auto t = tirantiDi(r);
            const ModelloPuntoni* m = t ? &(*t)[static_cast<size_t>(i)].modello : nullptr;
            if (m && m->compresso && !m->fatto())
                puo(NomeVerifica::puntoni, i);
            else
                deve(NomeVerifica::puntoni, i);
        }
        if (p.metodo == 0) {
            deve(NomeVerifica::flessione, i);
            if (!alto)
                deve(NomeVerifica::taglio, i);
            continue;
        }
        if (alto) {
            deve(NomeVerifica::tensioneTirante, i);
            if (estera) {
                deve(NomeVerifica::ancoraggio, i);
                deve(NomeVerifica::regoleEstere, i);
            }
        } else {
            deve(NomeVerifica::flessione, i);
            deve(NomeVerifica::taglio, i);
            if (estera) {
                if (!sezioneSenzaMomento(d.momentoFilo))
                    deve(NomeVerifica::deformazioneNetta, i);
                deve(NomeVerifica::regoleEstere, i);
                deve(NomeVerifica::sviluppo, i);
            }
        }
        if (p.sle) {
            deve(NomeVerifica::tensioniSle, i);
            deve(NomeVerifica::fessure, i);
        }
    }
    deve(NomeVerifica::punzonamento);
    // Where the punching came to no perimeter it says why, and the two-way shear has nothing
    // more to say (passed where the column presses nothing).
    const bool senzaPerimetri = !taglioBidirezionaleDi(r) && r.punzU.comb == 0 && r.punzU0.comb == 0;
    if (p.metodo == 1 && estera && senzaPerimetri)
        puo(NomeVerifica::taglioBidirezionale);
    else if (p.metodo == 1 && estera)
        deve(NomeVerifica::taglioBidirezionale);
    if (p.bicchiere)
        deve(NomeVerifica::bicchiere);
    return v;
}

std::string nomeCon(NomeVerifica n, int sezione)
{
    return std::string(nomeVerifica(n)) + (sezione == 0 ? " x" : sezione == 1 ? " y" : "");
}

// Every check the governing combinations ask for is recorded exactly once, and none they do
// not ask for; each load table's checks and each single combination's are recorded once.
void verificheUnaVolta(const PlintoCasuale& p, const EsitoCasuale& e, const OutQuzetRtf::Verdetto& d, const char* documento,
                       std::vector<std::string>& v)
{
    if (!d.scritto || !e.lavoro.risultati)
        return;
    const std::string dove = std::string(" (") + documento + ")";
    // The checks of the governing combinations; the struts of a tall footing are checked on
    // each combination's model, once for each.
    std::map<std::pair<NomeVerifica, int>, std::vector<CombinazioneVerdetto>> governanti;
    std::map<std::tuple<int, int, NomeVerifica>, int> tabelle;
    std::map<std::tuple<int, int, int>, std::map<NomeVerifica, std::vector<EsitoVerifica>>> singole;
    for (const VerdettoVerifica& x : d.verifiche) {
        if (x.verifica == NomeVerifica::nessuna)
            v.push_back("verdetto registrato fuori da ogni verifica" + dove);
        const CombinazioneVerdetto& c = x.combinazione;
        if (!x.dettaglio && (c.ambito == CombinazioneVerdetto::governanti ||
                             (c.ambito == CombinazioneVerdetto::singola && x.verifica == NomeVerifica::puntoni)))
            governanti[{x.verifica, x.sezione}].push_back(c);
        else if (c.ambito == CombinazioneVerdetto::tabella)
            ++tabelle[{static_cast<int>(c.famiglia), c.gruppo, x.verifica}];
        else if (c.ambito == CombinazioneVerdetto::singola && x.dettaglio)
            singole[{static_cast<int>(c.famiglia), c.gruppo, c.numero}][x.verifica].push_back(x.esito);
        else
            v.push_back("verdetto di " + nomeCon(x.verifica, x.sezione) + " con combinazione e dettaglio discordi" + dove);
    }
    for (const Richiesta& q : verificheRichieste(p, e)) {
        const auto k = std::make_pair(q.nome, q.sezione);
        const auto t = governanti.find(k);
        const size_t n = t == governanti.end() ? 0 : t->second.size();
        if (n == 0 && q.obbligatoria)
            v.push_back("verifica " + nomeCon(q.nome, q.sezione) + " richiesta e non registrata" + dove);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (t->second[i] == t->second[j])
                    v.push_back("verifica " + nomeCon(q.nome, q.sezione) + " registrata più volte per una combinazione" + dove);
        if (t != governanti.end())
            governanti.erase(t);
    }
    for (const auto& [k, n] : governanti)
        v.push_back("verifica " + nomeCon(k.first, k.second) + " registrata e non richiesta" + dove);
    for (const auto& [k, n] : tabelle)
        if (n > 1)
            v.push_back(std::string("verifica ") + nomeVerifica(std::get<2>(k)) + " di una tabella vuota registrata " +
                        std::to_string(n) + " volte" + dove);
    // A single combination: its bearing capacity and sliding, its soil pressure where the job
    // checks it, its overturning and uplift at most once; one that lifts the footing has its
    // uplift check alone.
    const std::optional<PressioneAdottata> pressione = pressioneAdottataDi(e.lavoro.risul);
    const bool conPressioni = pressione && pressione->verificata;
    for (const auto& [k, verifiche] : singole) {
        const std::string comb = " della comb. " + std::to_string(std::get<2>(k)) + " (tabella " +
                                 std::to_string(std::get<0>(k)) + "/" + std::to_string(std::get<1>(k)) + ")" + dove;
        for (const auto& [nome, esiti] : verifiche)
            if (esiti.size() > 1)
                v.push_back(std::string("verifica ") + nomeVerifica(nome) + " registrata " + std::to_string(esiti.size()) +
                            " volte" + comb);
        const auto solleva = verifiche.find(NomeVerifica::sollevamento);
        const bool sollevata = solleva != verifiche.end() && solleva->second.front() == EsitoVerifica::negativa;
        if (sollevata || verifiche.count(NomeVerifica::equilibrio))
            continue;
        for (NomeVerifica n : {NomeVerifica::caricoLimite, NomeVerifica::scorrimento})
            if (!verifiche.count(n))
                v.push_back(std::string("verifica ") + nomeVerifica(n) + " richiesta e non registrata" + comb);
        if (verifiche.count(NomeVerifica::pressioni) != (conPressioni ? 1u : 0u))
            v.push_back(std::string("verifica pressioni ") + (conPressioni ? "richiesta e non registrata" : "registrata e non richiesta") + comb);
        for (const auto& [nome, esiti] : verifiche)
            if (nome != NomeVerifica::caricoLimite && nome != NomeVerifica::scorrimento && nome != NomeVerifica::pressioni &&
                nome != NomeVerifica::ribaltamento && nome != NomeVerifica::sollevamento)
                v.push_back(std::string("verifica ") + nomeVerifica(nome) + " registrata e non richiesta" + comb);
    }
}

}  // namespace

std::vector<std::string> verdettiViolati(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    verdettiContati(e, v);
    verificheUnaVolta(p, e, e.verdettoRiepilogo, "riepilogo", v);
    verificheUnaVolta(p, e, e.verdettoRelazione, "relazione", v);
    verificheUnaVolta(p, e, e.verdettoCombinazioni, "relazione di ogni combinazione", v);
    const std::string& riepilogo = e.lavoro.riepilogo;
    // Every table the code asks for holds an evaluated combination (one with an action of at
    // least 0.1), or the checks it governs are said not made and the verdict is not positive:
    // Approach 1's A2+M2+R2 table, the seismic table on a seismic site.
    auto valutata = [&p](int tabella) {
        return std::any_of(p.comb.begin(), p.comb.end(), [tabella](const PlintoCasuale::Comb& c) {
            return c.tabella == tabella && (std::abs(c.N) >= 0.1 || std::abs(c.Mx) >= 0.1 || std::abs(c.My) >= 0.1 ||
                                            std::abs(c.Tx) >= 0.1 || std::abs(c.Ty) >= 0.1);
        });
    };
    const bool senzaA2 = p.metodo == 1 && p.normativa != 0 && p.approccio == 0 && !valutata(3);
    const bool senzaSismiche = p.sismico && !valutata(4);
    if ((senzaA2 || senzaSismiche) && e.lavoro.risultati) {
        if (e.positivo)
            v.push_back("VERIFICHE TUTTE POSITIVE con una tabella richiesta senza combinazioni valutate");
        if (senzaA2 && !contiene(riepilogo, "non eseguita: il lavoro non ha combinazioni SLU A2+M2+R2"))
            v.push_back("combinazioni A2+M2+R2 mancanti non dette nel riepilogo");
        if (senzaSismiche && !rigaCon(riepilogo, {"con le combinazioni ", "non eseguit", "(sito sismico)"}))
            v.push_back("combinazioni sismiche mancanti non dette nel riepilogo");
    }
    // An allowable-stress run's hogging overhang checked with top bars is recorded as checked:
    // its stresses against the limits of the run's material, passing together exactly when
    // the check passed it.
    if (p.metodo == 0 && e.lavoro.risultati) {
        const RisulQuz& r = e.lavoro.risul;
        const std::optional<ConfrontiSbalzi> sbalzi = confrontiSbalziDi(r);
        for (int k = 0; k < 2; ++k) {
            const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
            const bool verificato = d.esitoNegativo == RisulDir::negativoVerificato;
            if (!verificato && d.esitoNegativo != RisulDir::armaturaSuperioreInsufficiente)
                continue;
            const std::string dir = k == 0 ? "x" : "y";
            const ConfrontiSbalzo* c = sbalzi ? &(*sbalzi)[static_cast<size_t>(k)] : nullptr;
            if (!c || !c->cls.fatta || !c->acciaio.fatta)
                v.push_back("sbalzo sollevato " + dir + " senza i confronti registrati");
            else if (c->cls.limite != e.tensAmmCls || c->acciaio.limite != e.tensAmmAcc ||
                     c->cls.valore != d.tensClsNegativo || (c->cls.ok && c->acciaio.ok) != verificato)
                v.push_back("sbalzo sollevato " + dir + ": confronti registrati diversi dalla verifica");
        }
    }
    // The allowable soil pressure, the tall tie's stress and a foreign code's one-way shear
    // are recorded as the run took them, for the report to print whatever the job becomes:
    // the pressure checked exactly where the method or the job asks; a tie's stress, where
    // recorded, against the limit of the run's material, passing exactly when within it; the
    // foreign shear made exactly in a low footing of a foreign code.
    if (e.lavoro.risultati) {
        const RisulQuz& r = e.lavoro.risul;
        const std::optional<PressioneAdottata> pressione = pressioneAdottataDi(r);
        if (!pressione)
            v.push_back("pressione ammissibile non registrata");
        else if (pressione->verificata != (p.metodo == 0 || e.verifSempreSigT))
            v.push_back("pressione ammissibile registrata come verificata in un lavoro che non la chiede, o viceversa");
        const auto tiranti = tensioneTiranteDi(r);
        const double limite = p.estera() ? aci::phiPuntoniTiranti * e.fyk : e.fyd;
        for (size_t k = 0; p.metodo == 1 && tiranti && k < 2; ++k) {
            const Confronto& c = (*tiranti)[k].tensione;
            const double s = (k == 0 ? r.risulDirX : r.risulDirY).tensAcciaio;
            if (c.fatta != (r.quzetoAlto != 0))
                v.push_back("tensione del tirante registrata in un plinto basso, o non registrata in uno alto");
            else if (c.fatta && (c.limite != limite || c.valore != s || c.ok != (s <= limite)))
                v.push_back("tensione del tirante registrata diversa dalla verifica");
        }
        const auto taglio = taglioEsteroDi(r);
        for (size_t k = 0; p.metodo == 1 && taglio && k < 2; ++k)
            if ((*taglio)[k].fatta != (p.estera() && r.quzetoAlto == 0))
                v.push_back("taglio estero registrato fuori da un plinto basso di normativa estera, o non registrato");
    }
    for (const std::string* t : {&e.relazione, &riepilogo}) {
        // The cone of the simplified check has a lateral surface wherever a combination
        // checked it; a surface of 0 is a cone that left the base, where no check is made.
        if (p.normativa == 0 || p.metodo == 0)
            for (const char* zero : {"Superficie laterale u•h=0.00", "superficie laterale u•h = 0.00", "AfpIns (0) = 0.00  >"})
                if (contiene(*t, zero))
                    v.push_back(std::string("punzonamento D.M. 1996 stampato senza verifica: ") + zero);
        // A failed verdict names the failed check: a negative verdict, a check that cannot be
        // made and fails, or values that are not numbers.
        if (contiene(*t, "VERIFICHE NON TUTTE POSITIVE") && !contiene(*t, "VERIFICA NEGATIVA") &&
            !contiene(*t, "Impossibile eseguire la Verifica carico limite") && !contiene(*t, "valori non numerici") &&
            !contiene(*t, "Lo spessore della base è insufficiente"))
            v.push_back("verdetto NON TUTTE POSITIVE senza la verifica negativa che lo dà");
        // A combination that lifts the footing has no overturning worked: no Kr of 0 beside
        // the lift.
        if (contiene(*t, "il plinto si solleva") && rigaCon(*t, {"Kr = ", "= 0.00 <"}))
            v.push_back("Kr = 0.00 stampato accanto a un sollevamento");
    }
    return v;
}
