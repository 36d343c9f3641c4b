// The lines of a tall footing's tie: see righe_tirante.h.
#include "output/righe_tirante.h"

#include "materials/formule_aci.h"
#include "materials/materiale.h"

#include <cmath>

namespace righe_tirante {

using namespace verifica;

namespace {

// The node's stress as the code gives it, with its formula and clause.
std::string tensioneNodo(const DatiTirante& d, const Materiale& m, Normativa codice, MetodoCalcolo metodo)
{
    // The method is tested before the code: with allowable stresses the value is printed as it is,
    // even for a foreign code.
    if (metodo == MetodoCalcolo::tensioniAmmissibili)
        return formatta("¥sRd=¥sc amm=%.2f %s", T(d.sigma), umTensione);
    if (normativa::estera(codice))
        return formatta("¥sRd=¥f•0.85•¥bn•f'c=%.2f•0.85•1.00•%.2f=%.2f %s (nodo di soli puntoni: ¥bn=1.0, A.5.2.1, eq. (A-8); "
                        "¥f 9.3.2.6)",
                        aci::phiPuntoniTiranti, T(m.fck), T(d.sigma), umTensione);
    // The factor is worked here from fck, stored in kg/cm² and brought to MPa first, while the
    // result is d.sigma; the two must follow the same rule for the line to recompute. With fck=25
    // MPa the factor is 1-25/250=0.9.
    return formatta("¥sRd=¥n'•fcd=(1-fck[MPa]/250)•fcd=%.4f•%.2f=%.2f %s (nodo di soli puntoni, EN 1992-1-1 6.5.4(4)a)",
                    1 - convKgcm2MpaEsatta(m.fck) / 250, T(m.fcd), T(d.sigma), umTensione);
}

}  // namespace

// The text is a fragment without a final stop, since ripartizione() appends it to "Modello dei
// puntoni non costruito: ". A model with nothing missing gives an empty string.
std::string mancanza(const ModelloPuntoni& m, const DatiTirante& d, int dir)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a new reason is added.
    switch (m.mancante) {
    case ModelloMancante::pilastroAperto:
        // The distance pilastro.meno is kept positive and the format supplies its minus sign; a
        // signed value would print two.
        return formatta("e=M/N=%.2f cm, fuori della sezione del pilastro (da %s=-%.2f a %s=%.2f cm): la sezione non porta N "
                        "con la sola parte compressa, servirebbe il modello con le sue armature tese ancorate nel plinto",
                        m.e(), asse(dir), d.pilastro.meno, asse(dir), d.pilastro.piu);
    case ModelloMancante::sezioneIgnota:
        return "la sezione del pilastro non ha un contorno con area su cui i puntoni possano appoggiare";
    case ModelloMancante::fuoriBase:
        return formatta("e=M/N=%.2f cm: la risultante cade fuori della base", m.e());
    case ModelloMancante::unSoloLato:
        return "il terreno preme sotto una sola metà della base: un puntone non ha appoggio";
    case ModelloMancante::piedeInterno:
        return "la risultante del terreno di una metà cade dentro la parte di pilastro che la porta: il puntone non si "
               "apre (x<=0)";
    case ModelloMancante::piedeFuori:
        return "il piede di un puntone cade fuori della sua metà di base: il puntone non vi trova appoggio";
    case ModelloMancante::nessuno:
        break;
    }
    return "";
}

namespace {

// Which side carries more.
std::string piuCaricato(const ModelloPuntoni& m, const char* a)
{
    if (m.uguali())
        return "i due lati ugualmente caricati";
    // pesante() is an index into lati: 1 is the side towards the positive axis, 0 the other.
    return formatta("lato %s%s il più caricato", a, m.pesante() == 1 ? "+" : "-");
}

// The loads, the soil's halves and the column's parts of model m.
void righeCarichi(FileRtf* doc, const ModelloPuntoni& m, const DatiTirante& d, const char* a, const Forze& fr)
{
    const BloccoLineare& t = m.terreno;
    const BloccoLineare& p = m.pilastro;
    // The order of lati is fixed throughout these lines: 0 is the minus side, 1 the plus side.
    // Swapping them would put the wrong sign on every run and resultant.
    const LatoPuntone& meno = m.lati[0];
    const LatoPuntone& piu = m.lati[1];
    doc->scriviParagrafo(1, "   Terreno lungo %s (asse del pilastro in 0, pressione lineare senza trazioni): p=%.2f %s/cm a "
                            "%s=%.2f cm, p=%.2f %s/cm a %s=%.2f cm",
                         a, fr(t.p0), fr.u, a, t.x0, fr(t.p1), fr.u, a, t.x1);
    doc->scriviParagrafo(1, "   R+=%.2f %s: metà %s+ (da 0 a %.2f cm), risultante a s+=%.2f cm dall'asse; R-=%.2f %s: metà "
                            "%s- (da -%.2f a 0 cm), risultante a s-=%.2f cm; R+ + R- = N",
                         fr(piu.R), fr.u, a, d.latoPiu, piu.s, fr(meno.R), fr.u, a, d.latoMeno, meno.s);
    // The column is wholly compressed when the stress block reaches both its faces. With faces at
    // -15 and 15, a block from -15 to 15 is whole, while one from -5 to 15 covers only a part.
    const bool tutta = p.x0 <= -d.pilastro.meno && p.x1 >= d.pilastro.piu;
    doc->scriviParagrafo(1, "   Pilastro (sezione reale da %s=-%.2f a %s=%.2f cm, area %.2f cm²; sezioni piane, tensione lineare "
                            "senza trazioni, %s): ¥s=%.2f %s a %s=%.2f cm, ¥s=%.2f %s a %s=%.2f cm",
                         a, d.pilastro.meno, a, d.pilastro.piu, d.pilastro.area,
                         tutta ? "sezione tutta compressa" : "compressa la parte tra i due punti", T(p.p0), umTensione, a,
                         p.x0, T(p.p1), umTensione, a, p.x1);
    doc->scriviParagrafo(1, "   R+ dalla parte del pilastro verso %s+, c+=%.2f cm, larghezza media b+=%.2f cm (¥s da %.2f a "
                            "%.2f %s), risultante a p+=%.2f cm dall'asse; R- dal resto, c-=%.2f cm, b-=%.2f cm (¥s da %.2f "
                            "a %.2f %s), risultante a p-=%.2f cm",
                         a, piu.c, piu.b, T(piu.sigmaInterno), T(piu.sigmaEsterno), umTensione, piu.p, meno.c, meno.b,
                         T(meno.sigmaInterno), T(meno.sigmaEsterno), umTensione, meno.p);
}

// The struts' tie of model m: the loads, the soil's halves and the column's parts, each
// side's run and the tie they give.
void righeRipartizione(FileRtf* doc, const ModelloPuntoni& m, const DatiTirante& d, const char* a, const Forze& fr,
                       const std::string& momento)
{
    // The loads go first because the lines below use R, s and p as already given.
    righeCarichi(doc, m, d, a, fr);
    const LatoPuntone& meno = m.lati[0];
    const LatoPuntone& piu = m.lati[1];
    const int pesante = m.pesante();
    const LatoPuntone& forte = m.lati[static_cast<size_t>(pesante)];
    const char* segno = pesante == 1 ? "+" : "-";
    // The tie comes either from the struts, as R•x/z on the heavier side, or from the moment at
    // the column's face when that is larger. In the first case R=500, x=30 and z=50 give T=300,
    // and each x is plainly s-p.
    if (!m.tirante.daMomento) {
        doc->scriviParagrafo(1, "   x+=s+-p+=%.2f-%.2f=%.2f cm; x-=s--p-=%.2f-%.2f=%.2f cm: dai nodi sotto il pilastro ai "
                                "piedi dei puntoni, ciascuno sotto la risultante della sua metà; %s, R%s•x%s=%.2f %s",
                             piu.s, piu.p, piu.x, meno.s, meno.p, meno.x, piuCaricato(m, a), segno, segno,
                             fr(forte.R * forte.x), momento);
        doc->scriviParagrafo(1, "   T=R%s•x%s/z=%.2f %s•%.2f cm/%.2f cm=%.2f %s", segno, segno, fr(forte.R), fr.u, forte.x,
                             m.tirante.z, fr(m.tirante.T), fr.u);
        return;
    }
    // Here the stored x is no longer s-p: the struts have opened to x=T•z/R to match the larger
    // tie, so the product to compare with M' is worked again from s and p. With R=400 and s-p=20
    // it is 8000; against M'=10000 and z=50 the tie is T=200 and the run becomes 200•50/400=25
    // instead of 20.
    const double Rx = forte.R * (forte.s - forte.p);
    doc->scriviParagrafo(1, "   R%s•(s%s-p%s)=%.2f %s•(%.2f-%.2f)=%.2f %s < M'=%.2f %s: momento al filo; %s", segno, segno,
                         segno, fr(forte.R), fr.u, forte.s, forte.p, fr(Rx), momento, fr(m.Mfaccia), momento,
                         piuCaricato(m, a));
    doc->scriviParagrafo(1, "   T=M'/z=%.2f %s/%.2f cm=%.2f %s; i puntoni portano R+ e R- e si aprono fino a x=T•z/R: "
                            "x+=%.2f cm, x-=%.2f cm",
                         fr(m.Mfaccia), momento, m.tirante.z, fr(m.tirante.T), fr.u, piu.x, meno.x);
}

// A strut's foot beyond its half of the base: the loads as the struts share them, the foot
// that leaves its half (its run leant by the face moment where that is larger than R x), and
// the tie on the safe side, the larger of the struts' and the centric one.
void righePiedeFuori(FileRtf* doc, const ModelloPuntoni& m, const DatiTirante& d, const char* a, const Forze& fr,
                     const std::string& momento)
{
    righeCarichi(doc, m, d, a, fr);
    const int pesante = m.pesante();
    const LatoPuntone& forte = m.lati[static_cast<size_t>(pesante)];
    const char* segno = pesante == 1 ? "+" : "-";
    // Worked from s and p rather than read from forte.x, which may already hold the run leant by
    // the face moment.
    const double x = forte.s - forte.p, Rx = forte.R * x;
    const bool inclinati = m.Mfaccia > Rx;
    // Indexed as lati, minus side first, so that the same i picks a side and the length of its
    // half.
    const double meta[2] = {d.latoMeno, d.latoPiu};
    for (size_t i = 0; i < 2; ++i) {
        const LatoPuntone& l = m.lati[i];
        const double piede = l.p + l.x;
        // A foot exactly at the axis or at the base's edge counts as outside. With p=10 and x=85
        // the foot is at 95, beyond a half of 90.
        if (piede > 0 && piede < meta[i])
            continue;
        const char* s = i == 1 ? "+" : "-";
        // The run is shown by the formula that gave it: M'/R when the face moment governs, s-p
        // otherwise.
        const std::string corsa =
            inclinati ? formatta("x%s=M'/R%s=%.2f %s/%.2f %s=%.2f cm", s, s, fr(m.Mfaccia), momento, fr(l.R), fr.u, l.x)
                      : formatta("x%s=s%s-p%s=%.2f-%.2f=%.2f cm", s, s, s, l.s, l.p, l.x);
        doc->scriviParagrafo(1, "   %s; piede a p%s+x%s=%.2f+%.2f=%.2f cm dall'asse, fuori della metà %s%s da 0 a %.2f cm", corsa,
                             s, s, l.p, l.x, piede, a, s, meta[i]);
        // One foot outside is enough to explain the refusal; if both are, the minus side is the
        // one printed.
        break;
    }
    const Tirante& t = m.tirante;
    // The largest of three moments is divided by z. With R•x=8000, N•l/8=800•200/8=20000 and
    // M'=10000, z=50 gives T=400. The x of the heavier side is spelled out at the end because it
    // can differ from the run shown for the foot.
    doc->scriviParagrafo(1, "   Tirante dal lato della sicurezza: T=max(R%s•x%s; N•l/8; M')/z=max(%.2f %s•%.2f cm; %.2f %s•%.2f "
                            "cm/8; %.2f %s)/%.2f cm=%.2f %s (x%s=s%s-p%s=%.2f-%.2f)",
                         segno, segno, fr(forte.R), fr.u, x, fr(m.N), fr.u, d.luce, fr(m.Mfaccia), momento, t.z, fr(t.T),
                         fr.u, segno, segno, segno, forte.s, forte.p);
}

}  // namespace

// Prints the model, then the node. The return value speaks for the node alone: a model that could
// not be made records a check not made, goes on with its substitute tie and still returns 0 if the
// node holds.
int ripartizione(FileRtf* doc, const ModelloPuntoni& m, const DatiTirante& d, int dir, const Materiale& mat,
                 Normativa codice, MetodoCalcolo metodo, const Forze& fr, const std::string& etichetta)
{
    const Tirante& t = m.tirante;
    // A tie without force (T printed 0 above it) has no node to hold: nothing fails.
    if (!m.compresso && !(t.A > 0)) {
        // Reached only when the column does not press on the base and the tie has no moment T•z.
        // It records a pass without printing, and leaves before the node's lines, which would have
        // nothing to show.
        passata(doc);
        return 0;
    }
    const char* a = asse(dir);
    const std::string momento = fr.u + "•cm";
    const std::string nodo = tensioneNodo(d, mat, codice, metodo);
    if (m.compresso) {
        doc->scriviParagrafo(1, "   Modello in equilibrio con N e M (%s): N=%.2f %s; M=%.2f %s: momento del pilastro sulla "
                                "base lungo %s, asse del pilastro, con quello del taglio; e=M/N=%.2f cm",
                             etichetta, fr(m.N), fr.u, fr(m.M), momento, a, m.e());
        // This reason is taken out before the general one because its loads and struts are known
        // and can be printed, whereas the other reasons leave only the centric tie.
        if (m.mancante == ModelloMancante::piedeFuori) {
            nonEseguita(doc, 1, "   Modello dei puntoni non costruito: " + mancanza(m, d, dir));
            righePiedeFuori(doc, m, d, a, fr, momento);
        } else if (!m.fatto()) {
            nonEseguita(doc, 1, "   Modello dei puntoni non costruito: " + mancanza(m, d, dir));
            // Without struts to share the loads the tie takes the larger of the centric moment
            // N•l/8 and the face moment M', over the same z.
            doc->scriviParagrafo(1, "   Tirante sul modello centrato: T=max(N•l/8; M')/z=max(%.2f %s•%.2f cm/8; %.2f %s)/%.2f "
                                    "cm=%.2f %s",
                                 fr(m.N), fr.u, d.luce, fr(m.Mfaccia), momento, t.z, fr(t.T), fr.u);
        } else
            righeRipartizione(doc, m, d, a, fr, momento);
    } else
        doc->scriviParagrafo(1, "   T=M'/z=%.2f %s/%.2f cm=%.2f %s (%s): il pilastro tira, nessun puntone; M' momento al filo",
                             fr(m.Mfaccia), momento, t.z, fr(t.T), fr.u, etichetta);
    // The node's block gives T=b•¥sRd•a on the arm z=d-a/2, so T•z=b•¥sRd•a•(d-a/2), which is
    // greatest at a=d and equals b•¥sRd•d²/2. Beyond that no depth a balances the tie, which is
    // why the line gives T on z=d/2. With b=30, d=60 and ¥sRd=100 the ceiling is 5400000.
    if (!t.nodoOk) {
        rosso(doc, 1, "   Nodo sotto il pilastro: T•z=%.2f %s > b•¥sRd•d²/2=%.2f %s (b=%.2f cm; d=%.2f cm; %s): il nodo non "
                      "equilibra il tirante entro l'altezza, T su z=d/2=%.2f cm",
              fr(t.A), momento, fr(d.b * d.sigma * d.d * d.d / 2), momento, d.b, d.d, nodo, t.z);
        // The failure closes the red line just written; the return skips the lines on a and z,
        // which describe a node in balance.
        negativa(doc, 0);
        return 1;
    }
    // z and a depend on each other and satisfy both lines together. With b=30, ¥sRd=100 and d=60,
    // a tie of 30000 gives a=10 and z=60-10/2=55, a moment of 1650000, below the ceiling above.
    doc->scriviParagrafo(1, "   z=d-a/2=%.2f-%.2f/2=%.2f cm: braccio dal baricentro dei ferri del tirante al nodo sotto il pilastro",
                         d.d, t.a, t.z);
    doc->scriviParagrafo(1, "   a=T/(b•¥sRd)=%.2f cm: altezza del nodo; b=%.2f cm: larghezza media del pilastro; %s", t.a, d.b,
                         nodo);
    // The node holds the tie within the height: the lines say so, with no verdict of their own.
    passata(doc);
    return 0;
}

}  // namespace righe_tirante
