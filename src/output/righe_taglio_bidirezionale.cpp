/*
 * Writes the report lines of the two-way shear check around the column and returns a code the
 * report counts. The check's scope is opened first, then results that hold no usable section leave
 * early with a not-made record. Otherwise the lines follow the calculation: the critical
 * perimeter, the concrete's limit vc, the shear reduced by the soil inside the perimeter, the
 * moments transferred by eccentric shear, and the comparison that closes with a verdict. The
 * figures come from the stored results and are converted for display; the limit ¥f•vc is
 * multiplied out here.
 */
#include "output/righe_taglio_bidirezionale.h"

#include "materials/formule_aci.h"
#include "output/righe_verifica.h"

namespace {

using namespace verifica;

// The clauses of an edition: the critical section, the concrete's limits, the moment by
// eccentric shear. CIRSOC 201-05 and NCh 430 adopt ACI 318M-05 with its numbers.
struct Clausole {
    const char* sezione;
    const char* limiti;
    const char* momento;
};
// Two numberings cover the editions: those that aci::testo2008 accepts take the 11.11 clauses, and
// whatever else arrives falls to 11.12. An edition with other numbers needs a branch of its own
// here, or it prints the 11.12 ones.
Clausole clausole(Normativa codice)
{
    return aci::testo2008(codice) ? Clausole{"11.11.1.2", "11.11.2.1", "11.11.7.2"}
                                  : Clausole{"11.12.1.2", "11.12.2.1", "11.12.6.2"};
}

const char* posizione(int lati)
{
    // Anything other than 4 or 3 sides reads as a corner column, so the last wording is also the
    // fallback.
    return lati == 4 ? "pilastro interno" : lati == 3 ? "pilastro di bordo" : "pilastro d'angolo";
}

}  // namespace

int scriviTaglioBidirezionale(FileRtf* doc, const std::optional<InviluppoTaglioBidirezionale>& inv, Normativa codice,
                              const std::string& combinazione, const Forze& fr)
{
    // The constructor opens the check and the destructor closes it, so the early returns below
    // close it too. It must stand before the first verdict, which is recorded into the check that
    // is open.
    Verifica taglio(doc, NomeVerifica::taglioBidirezionale);
    const Clausole c = clausole(codice);
    const std::string norma = nomeCodice(codice) + " " + c.limiti;
    if (!inv) {
        nonEseguita(doc, 2, formatta("- Verifica a taglio bidirezionale a d/2 dal pilastro (%s) non eseguita: questi risultati, "
                                     "scritti da una versione precedente, non la contengono; un nuovo calcolo la esegue.",
                                     norma));
        return 0;
    }
    // This test comes before the results are read: with comb at 0 no combination governs, and the
    // fields of taglio are not printed.
    if (inv->comb == 0) {
        nonEseguita(doc, 2, formatta("- Verifica a taglio bidirezionale a d/2 dal pilastro (%s) non eseguita: la sezione critica "
                                     "non ha potuto essere valutata.",
                                     norma));
        return 0;
    }
    const TaglioBidirezionale& t = inv->taglio;
    doc->scriviParagrafo(2, "- Verifica a taglio bidirezionale a d/2 dal pilastro, %s (%s)", norma, combinazione);
    // This does not stop the check: the governing combination is still printed and judged below,
    // so one check can hold a not-made record beside its passed or failed one.
    if (inv->nonEseguita)
        nonEseguita(doc, 1, "  In alcune combinazioni la sezione critica non ha potuto essere valutata.");
    // Three wordings for where the section lies: a base whose d is printed without a slope, a
    // sloped base cut at s=d/2, and a sloped base where a section farther out governs. The field
    // oltre is read only when tronco is set. On a slope s and d go with one decimal, because d is
    // the depth found at s.
    if (!t.tronco)
        doc->scriviParagrafo(1, "  b0=%.0f mm. Perimetro della sezione critica a d/2 dal pilastro, dentro la base (%s); d=%.0f mm;",
                             t.b0, c.sezione, t.d);
    else if (!t.oltre)
        doc->scriviParagrafo(1, "  b0=%.0f mm. Perimetro della sezione critica a s=d/2=%.1f mm dal pilastro, sulla pendenza della base, "
                                "dentro la base (%s, 15.9.1); d=%.1f mm, l'altezza utile che la base ha a s;",
                             t.b0, t.s, c.sezione, t.d);
    else
        doc->scriviParagrafo(1, "  b0=%.0f mm. Perimetro della sezione a s=%.1f mm dal pilastro, oltre d/2, dove la pendenza della base "
                                "la rende la più sollecitata, dentro la base (%s, 15.9.1); d=%.1f mm, l'altezza utile che la base ha a s;",
                             t.b0, t.s, c.sezione, t.d);
    doc->scriviParagrafo(1, "  %s: ¥as=%.0f; ¥bc=lato lungo/lato corto del pilastro=%.4f; ¥f=%.2f;", posizione(t.lati), t.alfaS,
                         t.betaC, t.phi);
    const bool testo2008 = aci::testo2008(codice);
    // The 2005 text has no lambda in its expressions: printed only where 11.2 reduces sqrt(f'c).
    const bool conLambda = testo2008 || t.lambda != 1;
    // Both fragments are empty strings when lambda is left out, so the format below keeps the same
    // arguments in either case.
    const std::string lambda = conLambda ? formatta("¥l•") : std::string();
    const std::string datiLambda = conLambda ? formatta(" ¥l=%.2f;", t.lambda) : std::string();
    // M is one MPa in the display unit, which lets the coefficients stay those of the MPa formula
    // whatever unit is printed. With f'c=25 MPa the root is 5 and 0.33•5=1.65 MPa; shown in
    // kg/cm², M is about 10.197 and the same limit reads about 16.83. The coefficient texts differ
    // by edition (0.33 against 1/3) and must match those the limits were worked with, or the line
    // no longer recomputes.
    doc->scriviParagrafo(1, "  vc=min(%s; %s; %s)•%s(f'c/M)^0.5•M=min(%.4f %s; %.4f %s; %.4f %s)=%.4f %s; (f'c/M)^0.5=%.4f;%s M=%.4f %s "
                            "(un MPa);",
                         testo2008 ? "0.17•(1+2/¥bc)" : "(1/6)•(1+2/¥bc)",
                         testo2008 ? "0.083•(¥as•d/b0+2)" : "(1/12)•(¥as•d/b0+2)", testo2008 ? "0.33" : "(1/3)", lambda,
                         tensioneDaMpa(t.limiti[0]), umTensione, tensioneDaMpa(t.limiti[1]), umTensione,
                         tensioneDaMpa(t.limiti[2]), umTensione, tensioneDaMpa(t.vc), umTensione, t.radiceFc, datiLambda,
                         tensioneDaMpa(1), umTensione);
    // The order of the branches matters: the mean-pressure case comes first, then partial contact
    // with water, and only then partial contact without it, which would otherwise take the water
    // case and drop qw from the formula. For the mean, Vu=1000 with A/Ab=0.09 gives Vu rid=910.
    // The other branches subtract a soil reaction Ru smaller than Vu•A/Ab, so more shear is left
    // to carry.
    if (t.media)
        doc->scriviParagrafo(1, "  Vu=%.1f %s; Vu rid=Vu•(1-A/Ab)=%.1f %s, A=%.0f mm² della base dentro b0, Ab=%.0f mm²;", fr.daN(t.vu),
                             fr.u, fr.daN(t.vuRid), fr.u, t.area, t.areaBase);
    else if (t.parziale && t.acqua > 0)
        doc->scriviParagrafo(1, "  Vu=%.1f %s; Vu rid=Vu-Ru=%.1f %s; Ru=qc•Ac+(qw-qp)•A=%.1f %s, reazione netta del terreno dentro b0, "
                                "minore di Vu•A/Ab, con la base in contatto col terreno solo in parte: qc=%.6f %s pressione dei grani "
                                "nel baricentro di Ac, Ac=%.0f mm² della parte di A in contatto, qw=%.6f %s dell'acqua, qp=%.6f %s "
                                "dei pesi propri, A=%.0f mm² della base dentro b0, Ab=%.0f mm²;",
                             fr.daN(t.vu), fr.u, fr.daN(t.vuRid), fr.u, fr.daN(t.reazione), fr.u, tensioneDaMpa(t.pressioneContatto),
                             umTensione, t.areaContatto, tensioneDaMpa(t.acqua), umTensione, tensioneDaMpa(t.pesi), umTensione,
                             t.area, t.areaBase);
    else if (t.parziale)
        doc->scriviParagrafo(1, "  Vu=%.1f %s; Vu rid=Vu-Ru=%.1f %s; Ru=qc•Ac-qp•A=%.1f %s, reazione netta del terreno dentro b0, "
                                "minore di Vu•A/Ab, con la base in contatto col terreno solo in parte: qc=%.6f %s pressione del "
                                "terreno nel baricentro di Ac, Ac=%.0f mm² della parte di A in contatto, qp=%.6f %s dei pesi propri, "
                                "A=%.0f mm² della base dentro b0, Ab=%.0f mm²;",
                             fr.daN(t.vu), fr.u, fr.daN(t.vuRid), fr.u, fr.daN(t.reazione), fr.u, tensioneDaMpa(t.pressioneContatto),
                             umTensione, t.areaContatto, tensioneDaMpa(t.pesi), umTensione, t.area, t.areaBase);
    else
        doc->scriviParagrafo(1, "  Vu=%.1f %s; Vu rid=Vu-Ru=%.1f %s; Ru=(qu-qp)•A=%.1f %s, reazione netta del terreno dentro b0, minore di "
                                "Vu•A/Ab: qu=%.6f %s pressione del terreno nel baricentro di A, qp=%.6f %s dei pesi propri, A=%.0f mm² "
                                "della base dentro b0, Ab=%.0f mm²;",
                             fr.daN(t.vu), fr.u, fr.daN(t.vuRid), fr.u, fr.daN(t.reazione), fr.u, tensioneDaMpa(t.pressione),
                             umTensione, tensioneDaMpa(t.pesi), umTensione, t.area, t.areaBase);
    const char* assi[2] = {"x", "y"};
    bool momenti = false;
    for (size_t i = 0; i < 2; ++i) {
        const MomentoTrasferito& m = t.momenti[i];
        // Written as a negated comparison so that a NaN is skipped along with a zero moment.
        if (!(m.m > 0))
            continue;
        momenti = true;
        // For a square section b1=b2 and ¥gv=1-1/(1+2/3)=0.4. The moment is kept in N•mm, and the
        // same factor that turns N into the force unit gives force unit•mm.
        doc->scriviParagrafo(1, "  Mu,%s=%.1f %smm sul baricentro della sezione critica; ¥gv=1-1/(1+(2/3)•(b1/b2)^0.5)=%.4f, "
                                "b1=%.0f mm, b2=%.0f mm; Jc=%.6e mm4; c=%.0f mm (%s);",
                             assi[i], fr.daN(m.m), fr.u, m.gammaV, m.b1, m.b2, m.jc, m.c, c.momento);
    }
    // The formula shows the moment term only if a moment line was printed above, so that it names
    // no quantity the reader has not been given.
    const std::string vu = momenti ? "vu=Vu rid/(b0•d)+¥S¥gv•Mu•c/Jc" : "vu=Vu rid/(b0•d)";
    const double phiVc = t.phi * t.vc;
    // The verdict follows t.ok(), not the rounded figures of the line. The passing line ends in
    // "=> " because the positive verdict continues it.
    if (t.ok()) {
        doc->scriviParagrafo(1, "  %s=%.4f %s <= ¥f•vc=%.4f %s   => ", vu, tensioneDaMpa(t.tensione), umTensione,
                             tensioneDaMpa(phiVc), umTensione);
        positiva(doc);
        return 0;
    }
    doc->scriviParagrafo(1, "  %s=%.4f %s > ¥f•vc=%.4f %s", vu, tensioneDaMpa(t.tensione), umTensione, tensioneDaMpa(phiVc),
                         umTensione);
    // With 0 the verdict stays on the line just written, and verdetto() adds the blank that line
    // does not end with.
    negativa(doc, 0);
    rosso(doc, 1, " *****  Lo spessore della base è insufficiente per il taglio bidirezionale del calcestruzzo: serve una "
                  "base più alta o un pilastro più grande.");
    return 2;
}
