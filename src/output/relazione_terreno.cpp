// The geotechnical checks of the report: allowable pressure, vertical bearing capacity,
// soil pressures and the reacting part of the base, overturning and sliding.
#include "data/dati_dime.h"
#include "data/dati_vari.h"
#include "data/metodo_car_lim.h"
#include "footing/equilibrio.h"
#include "footing/gruppi_vuoti.h"
#include "footing/pressione_adottata.h"
#include "footing/ribaltamento_bordi.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_verifica.h"
#include "output/tabella_relazione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace verifica;


struct Contesto {
    FileRtf* doc;
    const RisulQuz& r;
    const DatiVari& v;
    double f;              // report force factor
    const std::string& u;  // report force label
    MetodoCalcolo metodo;  // of the printed results
    // The favourable factor of the weights of the governing bearing-capacity combination,
    // which the water's pressure on the base takes.
    double gammaPesi = 1;
    bool drenata() const { return std::abs(r.phiCarLim) >= 0.1; }
    // A drained case under a water table: the water's pressure on the foundation plane is
    // taken off the load, and qlim does not hold it.
    bool conFalda() const { return std::abs(r.phiCarLim) > 0.01 && r.qwCarLim != 0; }
};

// The outcomes of the bearing-capacity calculation that give no value: each refusal is a
// failed check, since the footing is not shown to carry its load; an outcome 0 without
// a refusal is a combination the calculation did not take (no loads, or a negative total
// vertical load), which is said: nothing presses the soil, and the check holds (a footing
// pulled up fails its uplift check).
int esitoNegativo(const Contesto& c)
{
    // The sliding test of the refusal uses the friction between footing and soil (delta).
    static const char* const righe[] = {
        "Metodo non applicabile poiché H>=(V•tan(¥d) + Af•ca)", "Metodo non applicabile poiché ¥b>¥f",
        "Metodo non applicabile poiché ¥b + ¥h > 90°",            "Metodo non applicabile poiché iq<0",
        "Metodo non applicabile poiché i¥g<0",                   "Metodo non applicabile H>(Af•ca)",
        "La formula di Terzaghi non può essere applicata in quanto  D>B.",
        "Metodo non applicabile poiché non tiene conto dell'inclinazione del piano campagna (¥b) né del "
        "piano di posa (¥h)"};
    const int e = c.r.esitoCarLim;
    if (e <= -1 && e >= -8) {
        rosso(c.doc, 1, righe[-e - 1]);
    } else if (c.r.dimEffNegative) {
        rosso(c.doc, 1, caricaTesto(20086));
    } else if (e == 0) {
        c.doc->scriviParagrafo(1, "Carico limite non calcolato per questa combinazione (carichi nulli o carico verticale "
                                  "totale negativo).");
        passata(c.doc);
        return 0;
    }
    negativa(c.doc, 0);
    return 1;
}

void scriviFattori(const Contesto& c, MetodoCarLim metodo)
{
    const RisulQuz& r = c.r;
    const auto& fc = r.fattoriC;
    const auto& fq = r.fattoriQ;
    const auto& fg = r.fattoriGamma;
    FileRtf* doc = c.doc;
    doc->scriviParagrafo(1, "Fattori :");
    if (metodo == MetodoCarLim::terzaghi) {
        doc->scriviParagrafo(1, "Nc=%.2f; Nq=%.2f; N¥g=%.2f; ", fc[0], fq[0], fg[0]);
        doc->scriviParagrafo(1, "sc=%.2f; sq=%.2f; s¥g=%.2f;", fc[1], fq[1], fg[1]);
    } else if (metodo == MetodoCarLim::meyerhof) {
        doc->scriviParagrafo(1, "Nc=%.2f; Nq=%.2f; N¥g=%.2f; ", fc[0], fq[0], fg[0]);
        if (std::abs(r.inclCarico) >= 0.1)
            doc->scriviParagrafo(1, "sc=%.2f; ic=%.2f; sq=%.2f; iq=%.2f; s¥g=%.2f; i¥g=%.2f;", fc[1], fc[3], fq[1],
                                 fq[3], fg[1], fg[3]);
        else
            doc->scriviParagrafo(1, "sc=%.2f; dc=%.2f; sq=%.2f; dq=%.2f; s¥g=%.2f; d¥g=%.2f;", fc[1], fc[2], fq[1],
                                 fq[2], fg[1], fg[2]);
    } else if (c.drenata()) {
        doc->scriviParagrafo(1, "Nc=%.2f; Nq=%.2f; N¥g=%.2f; ", fc[0], fq[0], fg[0]);
        doc->scriviParagrafo(1, "sc=%.2f; dc=%.2f; ic=%.2f; gc=%.2f; bc=%.2f;", fc[1], fc[2], fc[3], fc[4], fc[5]);
        doc->scriviParagrafo(1, "sq=%.2f; dq=%.2f; iq=%.2f; gq=%.2f; bq=%.2f;", fq[1], fq[2], fq[3], fq[4], fq[5]);
        doc->scriviParagrafo(1, "s¥g=%.2f; d¥g=%.2f; i¥g=%.2f; g¥g=%.2f; b¥g=%.2f;", fg[1], fg[2], fg[3], fg[4],
                             fg[5]);
    } else {
        doc->scriviParagrafo(1, "Nc=%.2f; sc=%.2f; dc=%.2f; ic=%.2f; gc=%.2f; bc=%.2f;", fc[0], fc[1], fc[2], fc[3],
                             fc[4], fc[5]);
        if (metodo == MetodoCarLim::brinchHansen && std::abs(r.betaCarLim) > 0.1)
            doc->scriviParagrafo(1, "Nc=%.2f; N¥g=%.2f; s¥g=%.2f; ", fc[0], fg[0], fg[1]);
    }
}

// The detail of a computed bearing capacity and its verdict; 1 when the check failed.
int scriviCaricoLimite(const Contesto& c)
{
    const RisulQuz& r = c.r;
    FileRtf* doc = c.doc;
    const double f = c.f;
    const bool eccentrico = r.eccB != 0 || r.eccL != 0;
    doc->scriviParagrafo(1, "Dimensioni adottate (cm): B=%.2f; L=%.2f; D=%.2f;", r.bCarLim, r.lCarLim, r.dPiano);
    // Each eccentricity beside the moment it comes from: B' is reduced by the moment along L.
    if (eccentrico)
        doc->scriviParagrafo(0, " eccB=|ML/N|=%.2f; eccL=|MB/N|=%.2f; B'=B-2•eccB=%.2f; L'=L-2•eccL=%.2f; ", r.eccB, r.eccL,
                             r.bEff, r.lEff);
    const auto& q = r.carichiCarLim;
    doc->scriviParagrafo(1, "Carichi (%s, %s·cm): N=%.2f; MB=%.2f; ML=%.2f; HB=%.2f; HL=%.2f", c.u, c.u, F(q[0]) * f,
                         F(q[1]) * f, F(q[2]) * f, F(q[3]) * f, F(q[4]) * f);
    if (r.dimEffNegative) {
        rosso(doc, 1, caricaTesto(20086));
        negativa(doc, 1);
        return 1;
    }
    if (r.deformazionePiana)
        doc->scriviParagrafo(1, "Essendo L/B >2 e ¥f attr >34°, si assume ¥f attr=1.5•¥f attr - 17° (condizione di "
                                "deformazione piana)");
    // Unit weights in kg/cm³, printed per m³: the undrained formula takes the saturated
    // one; the drained one takes gamma in the surcharge and, with the water table within B
    // below the base, the submerged gamma' in the N-gamma term.
    auto peso = [f](double g) { return F(g) * 1000000 * f; };
    if (c.drenata()) {
        doc->scriviParagrafo(1, "Parametri geotecnici adottati: angolo di attrito=%.5f°; coesione eff.=%.5f %s; peso "
                                "spec. terreno=%.2f %s/m³", r.phiCarLim, T(r.coesioneCarLim), umTensione, peso(r.gammaCarLim), c.u);
        if (r.gammaNgamma > 0 && std::abs(r.gammaNgamma - r.gammaCarLim) > 1e-12)
            doc->scriviParagrafo(0, "; peso spec. efficace nel termine N¥g (falda) ¥g'=%.2f %s/m³", peso(r.gammaNgamma), c.u);
    } else {
        doc->scriviParagrafo(1, "Parametri geotecnici adottati: angolo di attrito=0.0°; coesione non drenata=%.5f %s; "
                                "peso spec. terreno saturo=%.2f %s/m³", T(r.coesioneNDreCarLim), umTensione,
                             peso(r.gammaSatCarLim), c.u);
    }
    doc->scriviParagrafo(1, "Parametri intermedi:");
    // The horizontal load is one force, the resultant of its two components (EN 1997-1 D.4).
    const bool orizzontale = std::abs(q[3]) > 0.1 || std::abs(q[4]) > 0.1;
    doc->scriviParagrafo(0, orizzontale ? "  Sovraccarico sul piano di posa q=%.5f %s; V=%.2f %s; H=sqrt(HB²+HL²)=%.2f %s;"
                                        : "  Sovraccarico sul piano di posa q=%.5f %s; V=%.2f %s; H=%.2f %s;",
                         T(c.drenata() ? r.qDrenato : r.qNonDrenato), umTensione, F(r.vCarLim) * f, c.u,
                         F(r.hCarLim) * f, c.u);
    if (std::abs(r.inclCarico) > 0.01)
        doc->scriviParagrafo(0, "  incl. carico=%.5f°;", r.inclCarico);
    const MetodoCarLim metodo = metodoCarLimDaNumero(c.v.metodoCarl);
    if (metodo == MetodoCarLim::terzaghi)
        doc->scriviParagrafo(0, " Kpy=%0.4f;", r.kpGamma);
    // Terzaghi 1943 has no inclination factors: said where there is a horizontal load.
    if (metodo == MetodoCarLim::terzaghi && orizzontale)
        doc->scriviParagrafo(1, "Il metodo di Terzaghi non ha fattori di inclinazione del carico: H non riduce qlim;");
    // Terzaghi and Meyerhof take no load-inclination exponents.
    if (!metodoClassico(metodo) && orizzontale)
        doc->scriviParagrafo(1, "angolo forza orizz. direz. L  ¥aL=%.5f°; mB=%.2f; mL=%.2f; m=%.2f; k=%.2f;", r.thetaH,
                             r.esponentiM[0], r.esponentiM[1], r.esponentiM[2], r.esponentiM[3]);
    scriviFattori(c, metodo);
    // EN 1997-1 6.5.2.1: the water's pressure an action, the load N the one left, on which
    // the eccentricities are worked.
    if (c.conFalda())
        doc->scriviParagrafo(1, "Spinta dell'acqua sulla base U=%.2f %s, azione tolta dal carico: N=N+pesi-¥gG,fav•U con "
                                "¥gG,fav=%.2f e il terreno saturo sotto la falda; qlim non comprende la pressione "
                                "dell'acqua qw=%.5f %s;",
                             F(r.acquaSullaBase()) * f, c.u, c.gammaPesi, T(r.qwCarLim), umTensione);
    doc->scriviParagrafo(1, "Pressione limite: qlim=%.5f %s (%.2f %s/m²); Carico Limite: ", T(r.qlim), umTensione,
                         F(r.qlim * 10000) * f, c.u);
    doc->scriviParagrafo(0, eccentrico ? " Qlim=qlim•B'•L'=%.2f %s" : " Qlim=qlim•B•L=%.2f %s", F(r.caricoLimite) * f,
                         c.u);
    const bool sicurezza = c.metodo == MetodoCalcolo::tensioniAmmissibili || c.v.codiceNormativa == normativa::dm1996;
    // The factor the check divided by, as the results record it: the safety factor FS of
    // allowable stresses and of D.M. 1996, else the code's gammaR.
    const double divisore = r.fattoreSicurezza;
    // A zero divisor leaves the capacity unchecked: that is a failed check, not a pass.
    if (divisore == 0) {
        negativa(doc, 1);
        return 1;
    }
    const std::string nome = sicurezza ? "FS" : "¥gR";
    const double ridotto = F(r.caricoLimite) / divisore * f;
    if (r.caricoLimite / divisore >= q[0]) {
        doc->scriviParagrafo(1, "Verifica del carico limite: Qlim/" + nome + "=%.2f/%.4f=%.2f  > N=%.2f %s   => ",
                             F(r.caricoLimite) * f, divisore, ridotto, F(q[0]) * f, c.u);
        positiva(doc);
        return 0;
    }
    doc->scriviParagrafo(1, "Verifica del carico limite: Qlim/" + nome + "=%.2f/%.4f=%.2f  < N=%.2f %s",
                         F(r.caricoLimite) * f, divisore, ridotto, F(q[0]) * f, c.u);
    negativa(doc, 1);
    return 1;
}

// The checks of the load tables the run asked for and evaluated no combination of, each said
// not made; a list the results do not hold readably (results of an earlier version, or
// damaged) is said not recorded, once, where the bearing capacity is, and counts as not made:
// it may have held any of them.
enum class VerificaGruppo { caricoLimite, pressioni, strutturali, scorrimento, ribaltamento };

NomeVerifica nomeDelGruppo(VerificaGruppo quale)
{
    switch (quale) {
    case VerificaGruppo::caricoLimite: return NomeVerifica::caricoLimite;
    case VerificaGruppo::pressioni: return NomeVerifica::pressioni;
    case VerificaGruppo::strutturali: return NomeVerifica::strutturali;
    case VerificaGruppo::scorrimento: return NomeVerifica::scorrimento;
    case VerificaGruppo::ribaltamento: return NomeVerifica::ribaltamento;
    }
    return NomeVerifica::nessuna;
}

// The table's combinations as the report names them (as nomeCombinazione does: D.M. 1996 and
// allowable stresses by their family alone, the other codes by approach and group), and why
// the code asks for them.
std::pair<std::string, std::string> nomeTabellaVuota(const IdCombinazione& id, bool perFamiglia)
{
    const bool sismica = id.famiglia == FamigliaCarichi::slv;
    const std::string motivo = sismica ? "sito sismico" : "Approccio 1";
    if (perFamiglia)
        return {sismica ? "sismiche" : "SLU", motivo};
    if (!sismica)
        return {id.gruppo == 2 ? "SLU A2+M2+R2" : "SLU A1+M1+R1", motivo};
    if (id.approccio != ApproccioGeotecnico::approccio1)
        return {"SLV sismica+M1+R3", motivo};
    return {id.gruppo == 2 ? "SLV sismica+M2+R2" : "SLV sismica+M1+R1", motivo};
}

void scriviGruppiVuoti(FileRtf* doc, const RisulQuz& r, bool perFamiglia, VerificaGruppo quale, int righe)
{
    const std::optional<GruppiVuoti> gruppi = gruppiVuotiDi(r);
    if (!gruppi) {
        if (quale == VerificaGruppo::caricoLimite) {
            Verifica v(doc, NomeVerifica::tabelle);
            nonEseguita(doc, righe, caricaTesto(21960));
        }
        return;
    }
    for (const GruppoVuoto& g : *gruppi) {
        const bool governa = quale == VerificaGruppo::caricoLimite   ? g.caricoLimite
                             : quale == VerificaGruppo::pressioni   ? g.pressioni
                             : quale == VerificaGruppo::strutturali ? g.strutturali
                             : quale == VerificaGruppo::scorrimento ? g.scorrimento
                                                                    : g.ribaltamento;
        if (!governa)
            continue;
        const auto [nome, motivo] = nomeTabellaVuota(g.id, perFamiglia);
        const char* verifica = quale == VerificaGruppo::caricoLimite   ? "- Verifica carico limite verticale"
                               : quale == VerificaGruppo::pressioni   ? "- Verifica pressioni sul terreno"
                               : quale == VerificaGruppo::scorrimento ? "- Verifica allo scorrimento"
                               : quale == VerificaGruppo::ribaltamento ? "       Verifica al ribaltamento"
                                                                       : "- Verifiche strutturali (flessione, taglio, punzonamento)";
        const char* esito = quale == VerificaGruppo::strutturali ? "non eseguite" : "non eseguita";
        // The checks of the table, not the governing ones.
        Verifica v(doc, nomeDelGruppo(quale), -1, {CombinazioneVerdetto::tabella, g.id.famiglia, g.id.gruppo, 0});
        nonEseguita(doc, righe, formatta("%s con le combinazioni " + nome + " %s: il lavoro non ha combinazioni " + nome +
                                         " (" + motivo + ")", verifica, esito));
    }
}

// A single combination's equilibrium checks as the envelope's record holds them: its
// factors, its terms about each edge, and whether it lifted the footing.
EquilibrioRegistrato equilibrioDellaCombinazione(const EquilibrioCombinazione& c, const RisulQuz& r)
{
    EquilibrioRegistrato e;
    static_cast<FattoriEquilibrio&>(e) = c;
    e.sollevate = r.sollevato(c.gAcquaSollevamento) ? 1 : 0;
    e.verificate = 1 - e.sollevate;
    return e;
}

// The allowable pressure the run worked out from the bearing capacity, where it did (the
// typed one needs no line).
void scriviPressioneAdottata(FileRtf* doc, const RisulQuz& r, const PressioneAdottata& adottata)
{
    if (!adottata.digitata) {
        doc->scriviParagrafo(1, "Tensione ammissibile del terreno calcolata dalla portanza: ¥st amm.= %7.4f  %s",
                             T(r.qamm), umTensione);
    } else if (adottata.minimoPortanza) {
        doc->scriviParagrafo(1, "Tensione ammissibile del terreno calcolata dalla portanza: qamm.= %7.4f  %s", T(r.qamm),
                             umTensione);
        doc->scriviParagrafo(1, "Tensione ammissibile del terreno adottata: ¥st amm=min(qamm., ¥st amm. man.)= %7.4f  %s",
                             T(adottata.limite(r.qamm)), umTensione);
    }
}

// The vertical bearing capacity under the heading that names its combination (etichetta;
// none: the check cannot be made); 1 when it failed. A check without its combination is not
// shown to pass.
int scriviVerificaCaricoLimite(const Contesto& c, const std::string* etichetta, const std::string& metodo)
{
    if (etichetta)
        c.doc->scriviParagrafo(2, c.drenata() ? "- Verifica carico limite verticale in condizione drenata (%s) (%s)"
                                              : "- Verifica carico limite verticale in condizione non drenata (%s) (%s)",
                               metodo, *etichetta);
    else
        nonEseguita(c.doc, 2, "- Impossibile eseguire la Verifica carico limite verticale");
    const int esito = c.r.esitoCarLim >= 1 ? scriviCaricoLimite(c) : esitoNegativo(c);
    return etichetta ? esito : 1;
}

}  // namespace

int OutQuzetRtf::nomeCombinazione(std::string& testo, int numero, const IdCombinazione& id) const
{
    const Normativa codice = form->datiVari->codiceNormativa;
    const bool sismica = id.famiglia == FamigliaCarichi::slv;
    if (codice == normativa::dm1996) {
        const FamigliaCarichi statica =
            metodoRisultati() == MetodoCalcolo::tensioniAmmissibili ? FamigliaCarichi::ta : FamigliaCarichi::slu;
        if (!sismica && id.famiglia != statica)
            return 0;
        testo = formatta(sismica ? "comb. %d sism" : "comb. %d", numero);
        return 1;
    }
    if (!sismica && id.famiglia != FamigliaCarichi::slu)
        return 0;
    const std::string famiglia = sismica ? "SLV sismica" : "SLU";
    const std::string m1 = sismica ? "M1" : "A1+M1";
    const std::string m2 = sismica ? "M2" : "A2+M2";
    const int combinazione = id.gruppo;
    if (id.approccio == ApproccioGeotecnico::approccio1) {
        if (combinazione != 1 && combinazione != 2) {
            testo = "XXXXXXXXXXX";
            return 1;
        }
        testo = formatta("comb. %d " + famiglia + (sismica ? "+" : " ") + (combinazione == 1 ? m1 + "+R1" : m2 + "+R2"),
                         numero);
    } else if (id.approccio == ApproccioGeotecnico::approccio2) {
        testo = formatta("comb. %d " + famiglia + (sismica ? "+" : " ") + m1 + "+R3", numero);
    } else {
        testo = formatta("comb. %d " + famiglia, numero);
    }
    return 1;
}

int OutQuzetRtf::scriviVerificheTerreno(FileRtf* doc, const RisulQuz& r, int kind, const Materiale* materiale,
                                        bool soloGeotecniche, const EquilibrioCombinazione* combinazione)
{
    // The equilibrium checks as the calculation recorded them: the envelope's in the results'
    // list, a single combination's in the list of every combination checked. Results of an
    // earlier version have neither.
    std::optional<EquilibrioRegistrato> eq;
    if (!soloGeotecniche)
        eq = equilibrioDi(r);
    else if (combinazione)
        eq = equilibrioDellaCombinazione(*combinazione, r);
    if (soloGeotecniche && scriviCombinazioneSollevata(doc, r, eq ? &*eq : nullptr))
        return 1;
    const DatiVari& v = *form->datiVari;
    Contesto c{doc, r, v, fattoreForze, umForzaRelazione, metodoRisultati()};
    c.gammaPesi = fattorePesiCarLim(r);
    // The allowable pressure as the run took it; results of an earlier version, which did not
    // record it, ask the check where the job's data does and say it is not recorded.
    const std::optional<PressioneAdottata> adottata = pressioneAdottataDi(risultati);
    const bool tensAmm = adottata ? adottata->verificata
                                  : c.metodo == MetodoCalcolo::tensioniAmmissibili || v.verifSempreSigT;
    if (tensAmm && adottata)
        scriviPressioneAdottata(doc, r, *adottata);
    std::string etichetta;
    const bool nominata = nomeCombinazione(etichetta, r.combCarLim, r.idCombCarLim);
    int esito = 0;
    {
        Verifica caricoLimite(doc, NomeVerifica::caricoLimite);
        esito = scriviVerificaCaricoLimite(c, nominata ? &etichetta : nullptr, nomeMetodoCarLim);
    }
    // The tables named as the combinations' labels name them.
    const bool perFamiglia = v.codiceNormativa == normativa::dm1996 || c.metodo == MetodoCalcolo::tensioniAmmissibili;
    if (!soloGeotecniche)
        scriviGruppiVuoti(doc, r, perFamiglia, VerificaGruppo::caricoLimite, 2);
    if (tensAmm && scriviVerificaPressioni(doc, r, adottata, soloGeotecniche, perFamiglia))
        esito = 1;
    const auto& parti = impostazioni.parti;
    if (kind == 0 && parti[3])
        scriviAsseNeutro(doc, r);
    if (kind == 0 && parti[4])
        scriviPressioniVertici(doc, r);
    if ((parti[3] || kind != 0) && !soloGeotecniche) {
        esito += c.metodo == MetodoCalcolo::tensioniAmmissibili ? scriviVerificheTA(doc, materiale, r) : scriviVerificheSL(doc, materiale, r);
        scriviGruppiVuoti(doc, r, perFamiglia, VerificaGruppo::strutturali, 2);
    }
    // Not recorded: not made, and never passed.
    if (!eq) {
        Verifica equilibrio(doc, NomeVerifica::equilibrio);
        nonEseguita(doc, 2, soloGeotecniche ? caricaTesto(21929)
                                            : "- Verifiche al ribaltamento, al sollevamento e allo scorrimento non "
                                              "riportate: i risultati sono di una versione precedente");
    } else if (scriviEquilibrio(doc, r, *eq, kind, soloGeotecniche, perFamiglia))
        esito = 1;
    return esito;
}

bool OutQuzetRtf::scriviCombinazioneSollevata(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato* eq)
{
    if (!sollevata(r, eq))
        return false;
    if (eq) {
        scriviSollevamento(doc, r, *eq);
    } else {
        Verifica equilibrio(doc, NomeVerifica::equilibrio);
        nonEseguita(doc, 2, caricaTesto(21929));
    }
    doc->scriviParagrafo(1, "  Il plinto si solleva: carico limite, pressioni sul terreno, ribaltamento e scorrimento "
                            "non si verificano con questa combinazione.");
    return true;
}

int OutQuzetRtf::scriviVerificaPressioni(FileRtf* doc, const RisulQuz& r, const std::optional<PressioneAdottata>& adottata,
                                         bool soloGeotecniche, bool perFamiglia)
{
    int esito = 0;
    {
        Verifica pressioni(doc, NomeVerifica::pressioni);
        if (!adottata)
            nonEseguita(doc, 1, caricaTesto(21967));
        else
            esito = scriviPressioneAmmissibile(doc, r, *std::max_element(r.tensVertici.begin(), r.tensVertici.end()), *adottata);
    }
    if (!soloGeotecniche)
        scriviGruppiVuoti(doc, r, perFamiglia, VerificaGruppo::pressioni, 1);
    return esito;
}

void OutQuzetRtf::scriviAsseNeutro(FileRtf* doc, const RisulQuz& r)
{
    if (r.nIntersezioniAsse == 0) {
        doc->scriviParagrafo(2, "Sezione interamente reagente");
        return;
    }
    std::string etC;
    const auto& it = r.idCombTensMax;
    nomeCombinazione(etC, r.combTensMax, it);
    doc->scriviParagrafo(2, "Sezione parzializzata");
    doc->scriviParagrafo(2, "Intersezioni tra asse neutro e profilo della base (%s) :", etC);
    // The calculation finds the points from the centre of the base; the report gives every
    // coordinate from the column axis, as the vertex table does.
    const DatiDime& dd = *form->datiDime;
    const double ox = (dd.Ad - dd.As) / 2, oy = (dd.Bs - dd.Bg) / 2;
    doc->scriviParagrafo(1, "   (%.2f , %.2f)  (%.2f , %.2f) cm (origine al centro del pilastro)", r.xAsseNeutro[0] + ox,
                         r.yAsseNeutro[0] + oy, r.xAsseNeutro[1] + ox, r.yAsseNeutro[1] + oy);
}

void OutQuzetRtf::scriviPressioniVertici(FileRtf* doc, const RisulQuz& r)
{
    const DatiDime& d = *form->datiDime;
    const double xy[4][2] = {{-d.As, -d.Bg}, {-d.As, d.Bs}, {d.Ad, d.Bs}, {d.Ad, -d.Bg}};
    doc->scriviParagrafo(1, " ");
    CelleTabella t = FileRtf::allocaCelle(5, 4);
    t[0] = {" v", "X (cm)", "Y (cm)", formatta("¥st (%s)", umTensione)};
    for (int k = 0; k < 4; ++k)
        t[static_cast<size_t>(k) + 1] = {formatta("%d", k + 1), formatta("%15.2f", xy[k][0]),
                                         formatta("%15.2f", xy[k][1]), formatta("%15.4f", T(r.tensVertici[k]))};
    scriviTabellaTitolata(doc,
                          "Pressioni sul terreno nei vertici della base (origine al centro del pilastro) (N.B. "
                          "Le parti in trazione non sono reagenti)",
                          65, {10, 30, 30, 30}, t);
    // Under a water table the soil's grains carry the load less the water's pressure, which
    // each corner's figure has again (a lifted corner too).
    if (r.acquaSullaBase() > 0)
        doc->scriviParagrafo(1, "Con la falda le pressioni nei vertici comprendono la pressione dell'acqua sulla base, "
                                "anche dove la base si solleva.");
}

int OutQuzetRtf::scriviEquilibrio(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq, int kind,
                                  bool soloGeotecniche, bool perFamiglia)
{
    int esito = 0;
    if (impostazioni.parti[3] || kind != 0) {
        const bool tutteSollevate = eq.sollevate > 0 && eq.verificate == 0;
        if ((r.risulDirX.krRichiesto != 0 && r.risulDirY.krRichiesto != 0) || tutteSollevate)
            esito = scriviRibaltamento(doc, r, eq, soloGeotecniche);
        if (!soloGeotecniche)
            scriviGruppiVuoti(doc, r, perFamiglia, VerificaGruppo::ribaltamento, 1);
    }
    if (scriviSollevamento(doc, r, eq))
        esito = 1;
    if (scriviScorrimento(doc, r, eq))
        esito = 1;
    if (!soloGeotecniche)
        scriviGruppiVuoti(doc, r, perFamiglia, VerificaGruppo::scorrimento, 1);
    return esito;
}

int OutQuzetRtf::scriviRibaltamento(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq, bool soloGeotecniche)
{
    doc->scriviParagrafo(2, metodoRisultati() == MetodoCalcolo::tensioniAmmissibili ? "- Verifiche al ribaltamento:"
                                                                                 : "- Verifiche al ribaltamento S.L.U.:");
    // One check, however many edges it fails about.
    Verifica ribaltamento(doc, NomeVerifica::ribaltamento);
    int fallita = 0;
    if (soloGeotecniche) {
        // x, then y, as the envelope's lines.
        fallita = scriviRibaltamentoCombinazione(doc, 0, r, eq);
        fallita = std::max(fallita, scriviRibaltamentoCombinazione(doc, 1, r, eq));
    } else {
        fallita = scriviRibaltamentoRegistrato(doc, r, eq);
    }
    return fallita;
}

int OutQuzetRtf::scriviSollevamento(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq)
{
    if (r.combSollevamento == 0)
        return 0;
    Verifica sollevamento(doc, NomeVerifica::sollevamento);
    std::string et;
    nomeCombinazione(et, r.combSollevamento, r.idCombSollevamento);
    const double f = fattoreForze;
    const std::string& u = umForzaRelazione;
    const double trattenuta = r.fattoreSollevamento * (r.pesiSollevamento[0] + r.pesiSollevamento[1]);
    // The water's pressure on the base with the destabilising factor the check took.
    const double U = r.acquaSullaBase();
    const double gU = eq.gAcquaSollevamento;
    const bool solleva = r.sollevato(gU);
    if (U > 0)
        doc->scriviParagrafo(2, caricaTesto(solleva ? 21854 : 21853), et, F(r.nSollevamento) * f, u, F(U) * f, u,
                             r.fattoreSollevamento, F(r.pesiSollevamento[0]) * f, F(r.pesiSollevamento[1]) * f,
                             F(trattenuta) * f, u, F(-r.nSollevamento) * f, gU, F(U) * f,
                             F(-r.nSollevamento + gU * U) * f, u);
    else
        doc->scriviParagrafo(2, caricaTesto(solleva ? 21851 : 21850), et, F(r.nSollevamento) * f, u,
                             r.fattoreSollevamento, F(r.pesiSollevamento[0]) * f, F(r.pesiSollevamento[1]) * f,
                             F(trattenuta) * f, u, F(-r.nSollevamento) * f, u);
    // A water table above the ground stands on the soil over the base: its weight goes with
    // the soil's, and its pressure on the base is from its surface.
    const DatiVari& v = *form->datiVari;
    if (U > 0 && v.presFalda && v.profFalda < 0)
        doc->scriviParagrafo(0, " (falda %.2f cm sopra il piano di campagna: Pterreno comprende l'acqua sopra il terreno)",
                             -v.profFalda);
    if (!solleva) {
        positiva(doc);
        return 0;
    }
    negativa(doc, 0);
    return 1;
}

// The allowable pressure and the soil-pressure check; 1 when it failed.
int OutQuzetRtf::scriviPressioneAmmissibile(FileRtf* doc, const RisulQuz& r, double pMax, const PressioneAdottata& a)
{
    const bool acqua = std::abs(r.phiCarLim) > 0.01 && r.qwCarLim != 0;
    const auto& iq = r.idCombQamm;
    std::string b;
    if (r.combQamm != r.combCarLim) {
        nomeCombinazione(b, r.combQamm, iq);
        doc->scriviParagrafo(2, acqua ? "Pressione ammissibile (%s; qlim=%.5f %s): qamm=(qlim-q)/%.4f + q + qw= %.5f %s"
                                      : "Pressione ammissibile (%s; qlim=%.5f %s): qamm=(qlim-q)/%.4f + q= %.5f %s",
                             b, T(r.qlimQamm), umTensione, r.fattoreSicurezza, T(r.qamm), umTensione);
    } else {
        // The limit pressure holds no qw, which the safety factor does not divide.
        doc->scriviParagrafo(2, acqua ? "Pressione ammissibile: qamm=(qlim-q)/%.4f + q + qw= %.5f %s"
                                      : "Pressione ammissibile: qamm=(qlim-q)/%.4f + q= %.5f %s",
                             r.fattoreSicurezza, T(r.qamm), umTensione);
    }
    std::string etC;
    const auto& it = r.idCombTensMax;
    nomeCombinazione(etC, r.combTensMax, it);
    const double pAmm = a.limite(r.qamm);
    // An allowable pressure that is not a number checks nothing: not a pass.
    if (!(pMax <= pAmm)) {
        doc->scriviParagrafo(1, "- Verifica pressioni sul terreno (%s): ¥st max=%.4f > ¥st amm=%.4f %s", etC, T(pMax),
                             T(pAmm), umTensione);
        negativa(doc, 1);
        return 1;
    }
    doc->scriviParagrafo(1, "- Verifica pressioni sul terreno (%s): ¥st max= %.4f < ¥st amm=%.4f %s  => ", etC, T(pMax),
                         T(pAmm), umTensione);
    positiva(doc);
    return 0;
}

double OutQuzetRtf::fattorePesiCarLim(const RisulQuz& r) const
{
    const IdCombinazione& id = r.idCombCarLim;
    if (metodoRisultati() != MetodoCalcolo::statiLimite || id.famiglia != FamigliaCarichi::slu)
        return 1;
    const DatiVari& v = *form->datiVari;
    return fattorePesiGruppo(v.codiceNormativa, id.approccio, id.gruppo, v.gammaPPDM96Fav, v.gammaPPNTCFavA1,
                             v.gammaPPNTCFavA2);
}

// The sliding check; 1 when it failed.
int OutQuzetRtf::scriviScorrimento(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq)
{
    const bool ta = metodoRisultati() == MetodoCalcolo::tensioniAmmissibili;
    Verifica scorrimento(doc, NomeVerifica::scorrimento);
    // No combination kept: every one lifted the footing, which then has nothing to slide on.
    // The check was not made, and no figure stands for it.
    if (r.combScorr == 0) {
        const std::string titolo = ta ? "- Verifica allo scorrimento" : "- Verifica allo scorrimento S.L.U.";
        nonEseguita(doc, 1, titolo + (sollevata(r, &eq) ? " non eseguita: il plinto si solleva in tutte le combinazioni"
                                                  : " non eseguita: nessuna combinazione è stata verificata"));
        return 0;
    }
    std::string etD;
    if (r.ksScorr != 1000) {
        const auto& is = r.idCombScorr;
        nomeCombinazione(etD, r.combScorr, is);
    }
    doc->scriviParagrafo(1, ta ? "- Verifica allo scorrimento" : "- Verifica allo scorrimento  S.L.U.");
    // Under a water table the vertical force is the weights' less the water's pressure with
    // its unfavourable factor.
    const double U = r.acquaSullaBase();
    if (r.ksScorr != 1000 && U > 0)
        doc->scriviParagrafo(0, "  (%s; Ntot=N+pesi-¥gG•U=%.2f %s con la spinta dell'acqua sulla base U=%.2f %s e ¥gG=%.2f, Aeff=%.2f cm², H=%.2f %s):",
                             etD, F(r.nTotScorr) * fattoreForze, umForzaRelazione, F(U) * fattoreForze, umForzaRelazione,
                             eq.gAcquaScorrimento, r.aEffScorr, F(r.hScorr) * fattoreForze, umForzaRelazione);
    else if (r.ksScorr != 1000)
        doc->scriviParagrafo(0, "  (%s; Ntot=%.2f %s, Aeff=%.2f cm², H=%.2f %s):", etD, F(r.nTotScorr) * fattoreForze,
                             umForzaRelazione, r.aEffScorr, F(r.hScorr) * fattoreForze, umForzaRelazione);
    // From the values of the calculation, so that the printed quotient is Ks.
    const double tanDelta = std::tan(r.deltaScorr * std::numbers::pi / 180);
    const double resistenza = tanDelta * r.nTotScorr + r.caScorr * r.aEffScorr;
    // A combination whose soil strengths are factored (M2) takes tan(delta) and ca divided by
    // their factors: the line says by how much, and the values it took.
    const double gPhi = eq.gPhiScorrimento, gCoes = eq.gCoesScorrimento;
    const bool ridotti = std::abs(gPhi - 1) > 1e-9 || std::abs(gCoes - 1) > 1e-9;
    const std::string formula = ridotti ? formatta("Ks = (V•tang(¥d)/%.2f + ca/%.2f•Aeff)/ H", gPhi, gCoes)
                                        : std::string("Ks = (V•tang(¥d) + ca•Aeff)/ H");
    if (r.ksScorr != 1000 && ridotti)
        doc->scriviParagrafo(1, "       tang(¥d)/%.2f = %.4f; ca/%.2f = %.4f %s", gPhi, tanDelta, gCoes, T(r.caScorr), umTensione);
    if (r.ksScorrRichiesto != 0 && r.ksScorr >= r.ksScorrRichiesto) {
        if (r.ksScorr == 1000) {
            // Nothing pushes the footing: the check is made, and it holds.
            doc->scriviParagrafo(1, "       Forze orizzontali nulle");
            passata(doc);
        } else {
            doc->scriviParagrafo(1, "       Coeff. di sicurezza: %s = %.2f/%.2f %s = %.2f > %.2f  => ", formula,
                                 F(resistenza) * fattoreForze, F(r.hScorr) * fattoreForze, umForzaRelazione, r.ksScorr,
                                 r.ksScorrRichiesto);
            positiva(doc);
        }
    } else {
        doc->scriviParagrafo(1, "       Coeff. di sicurezza: %s = %.2f/%.2f %s = %.2f < %.2f", formula,
                             F(resistenza) * fattoreForze, F(r.hScorr) * fattoreForze, umForzaRelazione, r.ksScorr,
                                 r.ksScorrRichiesto);
        negativa(doc, 0);
        return 1;
    }
    return 0;
}

int OutQuzetRtf::scriviRibaltamentoCombinazione(FileRtf* doc, int direzione, const RisulQuz& r,
                                                 const EquilibrioRegistrato& eq)
{
    const RisulDir& d = direzione == 0 ? r.risulDirX : r.risulDirY;
    if (d.krRibaltamento == 1000) {
        // Nothing turns the footing that way: the check holds about that direction.
        doc->scriviParagrafo(1, "       Momento ribaltante nullo in direzione %s", direzione == 0 ? "x" : "y");
        passata(doc);
        return 0;
    }
    // The edge the direction's factor was taken about: the one its moment is signed towards.
    const int bordo = 2 * direzione + (d.momentoRibaltante > 0 ? 1 : 0);
    return scriviBordoRegistrato(doc, bordo, ribaltamentoDi(d), eq.bordi[static_cast<size_t>(bordo)], false);
}

int OutQuzetRtf::scriviRibaltamentoRegistrato(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq)
{
    const std::optional<RibaltamentoBordi> bordi = ribaltamentoBordiDi(r);
    if (!bordi) {
        nonEseguita(doc, 1, "       Verifiche al ribaltamento non riportate: i risultati sono di una versione precedente");
        return 0;
    }
    int esito = 0;
    for (int k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        // No combination checked in this direction: every one lifted the footing (said below).
        if (d.combRibaltamento == 0)
            continue;
        // The edges of the direction some combination turns the footing about: each is
        // printed, named where there are two.
        std::vector<int> girati;
        for (int j = 2 * k; j < 2 * k + 2; ++j)
            if ((*bordi)[static_cast<size_t>(j)].combRibaltamento != 0 &&
                (*bordi)[static_cast<size_t>(j)].krRibaltamento != 1000)
                girati.push_back(j);
        if (girati.empty()) {
            doc->scriviParagrafo(1, "       Momento ribaltante nullo in direzione %s", k == 0 ? "x" : "y");
            passata(doc);
            continue;
        }
        for (int j : girati)
            esito = std::max(esito, scriviBordoRegistrato(doc, j, (*bordi)[static_cast<size_t>(j)],
                                                          eq.bordi[static_cast<size_t>(j)], girati.size() == 2));
    }
    // A footing that lifts rests on no edge: its uplift check fails it.
    if (eq.sollevate > 0 && eq.verificate == 0)
        nonEseguita(doc, 1, "       Verifica al ribaltamento non eseguita: il plinto si solleva in tutte le combinazioni "
                            "(vedi la verifica al sollevamento)");
    else if (eq.sollevate > 0)
        doc->scriviParagrafo(1, "       Le combinazioni che sollevano il plinto non poggiano su alcun bordo: non si verificano "
                                "al ribaltamento (vedi la verifica al sollevamento)");
    return esito;
}

int OutQuzetRtf::scriviBordoRegistrato(FileRtf* doc, int bordo, const InviluppoRibaltamento& b,
                                       const TerminiRibaltamento& t, bool nominato)
{
    std::string etichetta;
    nomeCombinazione(etichetta, b.combRibaltamento, b.idCombRibaltamento);
    const char* nome = bordo < 2 ? "x" : "y";
    const int verso = bordo % 2 == 1 ? 1 : -1;
    const double fattore = fattoreForze;
    const std::string& u = umForzaRelazione;
    // Moments per metre and forces in the report's unit; lever arms in metres to the tenth of
    // a millimetre, as the dimensions are typed, so that the printed terms give Kr again.
    auto M = [&](double x) { return formatta("%.2f %sm", F(x * 0.01) * fattore, u); };
    auto Fz = [&](double x) { return formatta("%.2f %s", F(x) * fattore, u); };
    auto braccio = [](double x) { return formatta("%.4f m", x * 0.01); };
    const bool passa = b.krRibaltamento >= b.krRichiesto;
    // The column's own actions alone, without pull nor water, about the one edge of the
    // direction they turn the footing about: the two moments.
    if (!nominato && t.N >= 0 && t.U <= 0) {
        const std::string conFattore = t.gPesi != 1 ? formatta(" (Mstab con ¥gG,fav=%.2f sui pesi)", t.gPesi) : std::string();
        doc->scriviParagrafo(1, "       Coeff. di sicur. lungo %s (%s): Kr = Mstab/(M + T•Hquz) = %.2f/%.2f %sm = %.2f %s %.2f%s%s",
                             nome, etichetta, F(std::max(0.0, t.stab()) * 0.01) * fattore, F(t.rib() * 0.01) * fattore,
                             u, b.krRibaltamento, passa ? ">" : "<", b.krRichiesto, conFattore, passa ? "  => " : "");
    } else {
        const char* B = bordo < 2 ? "Bx" : "By";
        std::string sopra = "(¥gG,fav•Mpesi", sopraV = formatta("(%.2f•%s", t.gPesi, M(t.Mpesi));
        if (t.N > 0) {
            sopra += " + N•e";
            sopraV += formatta(" + %s•%s", Fz(t.N), braccio(t.e));
        }
        if (t.U > 0) {
            sopra += formatta(" - ¥gG,dst•U•%s/2", B);
            sopraV += formatta(" - %.2f•%s•%s", t.gAcqua, Fz(t.U), braccio(t.b));
        }
        sopra += ")";
        sopraV += ")";
        const std::string sotto = t.N < 0 ? std::string("(M + T•Hquz + |N|•e)") : std::string("(M + T•Hquz)");
        const std::string sottoV = t.N < 0 ? formatta("(%s + %s•%s)", M(t.Mazioni), Fz(-t.N), braccio(t.e)) : M(t.Mazioni);
        doc->scriviParagrafo(1, "       Coeff. di sicur. lungo %s attorno al bordo %s=%+.2f cm (%s): Kr = %s/%s = %s/%s = %.2f %s %.2f%s",
                             nome, nome, verso * t.e, etichetta, sopra, sotto, sopraV, sottoV, b.krRibaltamento,
                             passa ? ">" : "<", b.krRichiesto, passa ? "  => " : "");
    }
    if (passa) {
        positiva(doc);
        return 0;
    }
    // The weights, less the water's pressure, hold no moment about the edge.
    if (!(t.stab() > 0))
        doc->scriviParagrafo(0, " (momento stabilizzante nullo o negativo)");
    negativa(doc, 0);
    return 1;
}
