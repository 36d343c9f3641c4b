// The lines of a tall footing's struts and nodes: see righe_puntoni.h.
#include "output/righe_puntoni.h"

#include "footing/risul_quz.h"
#include "footing/tiranti_registrati.h"
#include "materials/formule_aci.h"
#include "output/righe_tirante.h"

#include <cmath>
#include <numbers>

namespace righe_puntoni {

using namespace verifica;

namespace {

// The stress a strut or a node takes, with its formula and clause.
std::string limitePuntone(const LimitiPuntoni& l)
{
    // The ACI and allowable-stress cases return inside the switch; the Eurocode one leaves it for
    // the return at the end, which also gives any other value of the rule a text. The factors are
    // only printed: the result shown is the recorded l.puntone, so a coefficient changed here
    // alters the line and not the check.
    switch (l.regola) {
    case RegolaPuntoni::aci:
        // Here l.nu fills the place of ¥l inside ¥bs=0.60•¥l, while in the Eurocode line the same
        // field is printed as ¥n'.
        return formatta("¥f•0.85•¥bs•f'c=%.2f•0.85•(0.60•%.2f)•%.2f=%.2f %s (puntone a bottiglia senza l'armatura di A.3.3: "
                        "¥bs=0.60•¥l, A.3.2.2(b), eq. (A-3); ¥f 9.3.2.6)",
                        aci::phiPuntoniTiranti, l.nu, T(l.fc), T(l.puntone), umTensione);
    case RegolaPuntoni::ammissibili:
        return formatta("0.6•¥sc amm=0.6•%.2f=%.2f %s (puntone con trazione trasversale: il rapporto di EN 1992-1-1 6.5.2(2))",
                        T(l.fc), T(l.puntone), umTensione);
    case RegolaPuntoni::eurocodice:
        break;
    }
    // With ¥n' 0.9 and fcd 14.17 MPa the line reads 0.6•0.9000•14.17=7.65.
    return formatta("0.6•¥n'•fcd=0.6•%.4f•%.2f=%.2f %s (puntone con trazione trasversale, EN 1992-1-1 6.5.2(2), eq. 6.56; "
                    "NTC 2018 4.1.2.3.7)",
                    l.nu, T(l.fc), T(l.puntone), umTensione);
}

// The flag picks both the recorded limit and the clause quoted for it, so it must match the limit
// the caller compares: true goes with nodoTirante, false with nodoPuntoni.
std::string limiteNodo(const LimitiPuntoni& l, bool tirante)
{
    const double s = tirante ? l.nodoTirante : l.nodoPuntoni;
    switch (l.regola) {
    case RegolaPuntoni::aci:
        return tirante ? formatta("¥f•0.85•¥bn•f'c=%.2f•0.85•0.80•%.2f=%.2f %s (nodo con un tirante: ¥bn=0.80, A.5.2.2, "
                                  "eq. (A-8); ¥f 9.3.2.6)",
                                  aci::phiPuntoniTiranti, T(l.fc), T(s), umTensione)
                       : formatta("¥f•0.85•¥bn•f'c=%.2f•0.85•1.00•%.2f=%.2f %s (nodo di soli puntoni: ¥bn=1.0, A.5.2.1, "
                                  "eq. (A-8); ¥f 9.3.2.6)",
                                  aci::phiPuntoniTiranti, T(l.fc), T(s), umTensione);
    case RegolaPuntoni::ammissibili:
        return tirante ? formatta("0.85•¥sc amm=0.85•%.2f=%.2f %s (nodo con un tirante: il rapporto k2 di EN 1992-1-1 6.5.4(4)b)",
                                  T(l.fc), T(s), umTensione)
                       : formatta("¥sc amm=%.2f %s (nodo di soli puntoni)", T(s), umTensione);
    case RegolaPuntoni::eurocodice:
        break;
    }
    return tirante ? formatta("k2•¥n'•fcd=0.85•%.4f•%.2f=%.2f %s (nodo con un tirante ancorato, EN 1992-1-1 6.5.4(4)b, eq. 6.61)",
                              l.nu, T(l.fc), T(s), umTensione)
                   : formatta("k1•¥n'•fcd=1.00•%.4f•%.2f=%.2f %s (nodo di soli puntoni, EN 1992-1-1 6.5.4(4)a, eq. 6.60)",
                              l.nu, T(l.fc), T(s), umTensione);
}

// A line that compares, its verdict after it: positive on the line, or red and negative
// with what cures it.
int confronto(FileRtf* doc, bool ok, const std::string& testo)
{
    if (ok) {
        // The text goes in as an argument of "%s", so a percent sign within it is not read as a
        // format.
        doc->scriviParagrafo(1, "%s   => ", testo);
        positiva(doc);
        return 0;
    }
    rosso(doc, 1, "%s: nessuna armatura lo cura, occorre un pilastro più grande o una base più alta", testo);
    negativa(doc, 0);
    return 1;
}

const char* confronta(double s, double limite) { return s <= limite ? "<=" : ">"; }

// The side's name and whether it is the heavier.
std::string nomeLato(const ModelloPuntoni& m, const PuntoniNodi& p, int dir)
{
    // Equality is tested first, so that neither of two equally loaded sides is called the heavier.
    const char* quale = m.uguali()            ? "i due lati ugualmente caricati"
                        : p.lato == m.pesante() ? "il più caricato"
                                                : "il meno caricato, che si apre di più";
    return formatta("lato %s%s, %s", righe_tirante::asse(dir), p.lato == 1 ? "+" : "-", quale);
}

// Writes the geometry line and then the four comparisons of the side kept, all from recorded
// values; returns 1 if at least one fails. Lengths are printed in cm, forces go through fr and
// stresses through T.
int righe(FileRtf* doc, const ModelloPuntoni& m, const PuntoniNodi& p, int dir, const Forze& fr)
{
    // Sine and cosine serve only the printed formulas; C and the widths w and w' were recorded
    // with the model. p.theta is in radians and is turned into degrees for the text alone.
    const double sn = std::sin(p.theta), cs = std::cos(p.theta);
    const LimitiPuntoni& l = p.limiti;
    const char* segno = p.lato == 1 ? "+" : "-";
    // With z=60 and x=80 cm, ¥q=atan(0.75)=36.87° and cos¥q=0.8, so a tie force of 400 kN gives a
    // strut force C of 500 kN.
    doc->scriviParagrafo(1, "   Puntone del %s: R%s=%.2f %s; C=T/cos¥q=%.2f %s/%.4f=%.2f %s; ¥q=atan(z/x)=atan(%.2f/%.2f)=%.2f°; "
                            "x%s=%.2f cm dal nodo sotto il pilastro al piede del puntone",
                         nomeLato(m, p, dir), segno, fr(p.R), fr.u, fr(p.T), fr.u, cs, fr(p.C), fr.u, p.z, p.x,
                         p.theta * 180 / std::numbers::pi, segno, p.x);
    // At that inclination c=20 and a=10 cm give w=20•0.6+10•0.8=20 cm.
    int esito = confronto(
        doc, p.sPuntone <= l.puntone,
        formatta("   Puntone al nodo sotto il pilastro: ¥s=C/(w•b%s)=%.2f %s/(%.2f•%.2f cm)=%.2f %s %s ¥sRd=%s; "
                 "w=c%s•sin¥q+a•cos¥q=%.2f•%.4f+%.2f•%.4f=%.2f cm",
                 segno, fr(p.C), fr.u, p.w, p.b, T(p.sPuntone), umTensione, confronta(p.sPuntone, l.puntone),
                 limitePuntone(l), segno, p.c, sn, p.a, cs, p.w));
    // The |= calls confronto even after a failure, so every line is written; a short-circuiting ||
    // would drop those after the first failure. The limit is printed as a bare figure because the
    // line above has given its formula. For a foot at 30 cm with p.meta 100, lb=2•min(30; 70)=60
    // cm; with u=12 cm and the same angle, w'=60•0.6+12•0.8=45.6 cm.
    esito |= confronto(
        doc, p.sPuntone2 <= l.puntone,
        formatta("   Puntone al nodo del tirante: ¥s=C/(w'•B)=%.2f %s/(%.2f•%.2f cm)=%.2f %s %s ¥sRd=%.2f %s; "
                 "w'=lb•sin¥q+u•cos¥q=%.2f•%.4f+%.2f•%.4f=%.2f cm; u=2•(h-d)=2•(%.2f-%.2f)=%.2f cm; "
                 "lb=2•min(p%s+x%s; %.2f-(p%s+x%s))=2•min(%.2f; %.2f-%.2f)=%.2f cm: base sotto il piede del puntone entro la "
                 "sua metà; B=%.2f cm: larghezza della base",
                 fr(p.C), fr.u, p.w2, p.B, T(p.sPuntone2), umTensione, confronta(p.sPuntone2, l.puntone), T(l.puntone),
                 umTensione, p.lb, sn, p.u, cs, p.w2, p.h, p.d, p.u, segno, segno, p.meta, segno, segno, p.piede, p.meta,
                 p.piede, p.lb, p.B));
    // The bearing faces take the vertical load R, not the inclined C: 300 kN on 20•40 cm is 3.75
    // MPa.
    esito |= confronto(doc, p.sNodo <= l.nodoPuntoni,
                       formatta("   Nodo sotto il pilastro, faccia sotto il pilastro: ¥s=R%s/(c%s•b%s)=%.2f %s/(%.2f•%.2f cm)=%.2f "
                                "%s %s ¥sRd=%s",
                                segno, segno, segno, fr(p.R), fr.u, p.c, p.b, T(p.sNodo), umTensione,
                                confronta(p.sNodo, l.nodoPuntoni), limiteNodo(l, false)));
    esito |= confronto(doc, p.sNodo2 <= l.nodoTirante,
                       formatta("   Nodo del tirante, faccia sul terreno: ¥s=R%s/(lb•B)=%.2f %s/(%.2f•%.2f cm)=%.2f %s %s ¥sRd=%s",
                                segno, fr(p.R), fr.u, p.lb, p.B, T(p.sNodo2), umTensione, confronta(p.sNodo2, l.nodoTirante),
                                limiteNodo(l, true)));
    return esito;
}

// Only what numeri() returns decides whether two combinations are the same.
bool stessaCombinazione(const IdCombinazioneIndice& a, const IdCombinazioneIndice& b)
{
    return a.numeri() == b.numeri();
}

}  // namespace

// Returns 1 only for a comparison that failed. A check that could not be made is reported through
// nonEseguita and leaves the result unchanged, so a 0 alone does not tell the caller that
// everything was checked.
int scrivi(FileRtf* doc, const RisulQuz& r, int dir, const Forze& fr, const Etichetta& etichetta, const Materiale& m,
           Normativa codice, MetodoCalcolo metodo)
{
    const RisulDir& d = dir == 1 ? r.risulDirX : r.risulDirY;
    const auto p = puntoniNodiDi(r);
    const auto t = tirantiDi(r);
    if (!p || !t) {
        // Without a pull in this direction there is no tie to report on, and the missing record
        // passes in silence.
        if (d.tiro > 0)
            nonEseguita(doc, 1, "   Puntoni e nodi del modello non riportati: i risultati sono di una versione precedente");
        return 0;
    }
    // dir counts from 1 and the records from 0, so dir must be 1 or 2.
    const TiranteRegistrato& tirante = (*t)[static_cast<size_t>(dir - 1)];
    // No combination presses the footing through a strut (each pulls the column, or none
    // loads the tie): there is no strut to fail.
    if ((*p)[static_cast<size_t>(dir - 1)].combinazioni.empty()) {
        // Reached only once the record is known to exist, which keeps an empty list apart from
        // results that hold no record.
        passata(doc);
        return 0;
    }
    int esito = 0;
    // Each combination on its own model: the tie's printed above it, any other's here.
    for (const PuntoniCombinazione& c : (*p)[static_cast<size_t>(dir - 1)].combinazioni) {
        // Each combination's struts are a check of their own, on its own model: one that
        // fails hides no other that was not made.
        const IdCombinazioneIndice& id = c.modello.id;
        // Never used by name: it has to be a named object, alive to the end of the iteration, to
        // span the lines below and the paths that leave by continue.
        Verifica propri(doc, NomeVerifica::puntoni, dir - 1, {CombinazioneVerdetto::singola, id.famiglia, id.gruppo, id.indice});
        const std::string nome = etichetta(c.modello.id);
        const bool delTirante = stessaCombinazione(c.modello.id, tirante.modello.id);
        if (!c.verificati()) {
            // The tie's lines said already that its model is not made, and counted it; a model
            // made with no strut to check is said here, as the design's box counts it.
            if (delTirante && !c.modello.fatto())
                continue;
            // A model that was made but not verified lacks the lever arm; otherwise the reason
            // comes from what the model is missing.
            const std::string perche = c.modello.fatto()
                                           ? std::string("il tirante non ha braccio")
                                           : "modello dei puntoni non costruito: " +
                                                 righe_tirante::mancanza(c.modello, tirante.dati, dir);
            nonEseguita(doc, 1, formatta("   Puntoni e nodi (%s) non verificati: %s", nome, perche));
            continue;
        }
        if (delTirante) {
            doc->scriviParagrafo(1, "   Puntoni e nodi (%s), sul modello del tirante:", nome);
        } else {
            doc->scriviParagrafo(1, "   Puntoni e nodi (%s), sul modello della combinazione:", nome);
            // Only another combination needs its model's lines here, and a failure among them
            // counts in the result too.
            esito |= righe_tirante::ripartizione(doc, c.modello, tirante.dati, dir, m, codice, metodo, fr, nome);
        }
        esito |= righe(doc, c.modello, c.puntoni, dir, fr);
    }
    return esito;
}

}  // namespace righe_puntoni
