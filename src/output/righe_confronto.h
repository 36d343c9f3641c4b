#pragma once
// The lines of a comparison a check recorded (footing/confronto_registrato.h), printed as the
// check made it, whatever the job's data became after the run: its line as it came out,
// closed by its verdict. Results that hold none (an earlier version's), or a comparison the
// check did not make, print the line that says so instead: a check not made, never passed.
#include "footing/confronto_registrato.h"
#include "output/righe_verifica.h"

#include <string>

struct ConfrontoTaglio;

namespace verifica {

// The comparison's line where it passed and where it failed; for the bars laid against those
// asked for, the line after it that says whether they are enough, likewise.
struct TestiConfronto {
    std::string entro, oltre;
    std::string esitoEntro = {}, esitoOltre = {};
};

// How a comparison's verdict closes its lines.
enum class Chiusura {
    // Failed: the failed verdict on a line of its own. Passed: no verdict printed, one recorded.
    negativaSotto,
    // Right after the line: the positive verdict, or the line in red and the failed one.
    inLinea,
    // The bars laid against those asked for: the line, the one that says whether they are
    // enough, and the verdict right after it; failed, all in the warning style.
    armatura,
};

// Whether the comparison c was recorded and made: where it was not (c null: the results hold
// none), the line nonRiportato says so, a check not made.
template <class T>
bool riportato(FileRtf* doc, const ConfrontoDi<T>* c, const std::string& nonRiportato)
{
    if (c && c->fatta)
        return true;
    nonEseguita(doc, 1, nonRiportato);
    return false;
}

// The lines of the comparison c as it came out, with the figures a on its line, closed as
// chiusura says: passed only where it was made and passed (riportato first says one not made
// so). 1 when it failed.
template <class T, class... A>
int scriviConfronto(FileRtf* doc, const ConfrontoDi<T>& c, Chiusura chiusura, const TestiConfronto& testi, const A&... a)
{
    const bool ok = c.positivo();
    switch (chiusura) {
    case Chiusura::negativaSotto:
        doc->scriviParagrafo(1, ok ? testi.entro : testi.oltre, a...);
        if (ok)
            passata(doc);
        else
            negativa(doc, 1);
        break;
    case Chiusura::inLinea:
        if (ok) {
            doc->scriviParagrafo(1, testi.entro, a...);
            positiva(doc);
        } else {
            rosso(doc, 1, testi.oltre, a...);
            negativa(doc, 0);
        }
        break;
    case Chiusura::armatura:
        if (ok) {
            doc->scriviParagrafo(1, testi.entro, a...);
            doc->scriviParagrafo(1, testi.esitoEntro);
            positiva(doc);
        } else {
            doc->setStileAvviso();
            doc->scriviParagrafo(1, testi.oltre, a...);
            doc->scriviParagrafo(1, testi.esitoOltre);
            negativaInLinea(doc);
            doc->resetStileAvviso();
        }
        break;
    }
    return ok ? 0 : 1;
}

// A stress against its limit: the line takes the stress and the limit, each with its unit.
inline int scriviTensione(FileRtf* doc, const Confronto& c, const TestiConfronto& testi)
{
    return scriviConfronto(doc, c, Chiusura::negativaSotto, testi, T(c.valore), umTensione, T(c.limite), umTensione);
}

// The bent shear bars laid against the area the face section asks of them, as the check
// recorded them (footing/confronti_taglio.h): the line of testi with the bent bars, the
// punching bars where conPunzonamento, and the area laid, then the one that says whether they
// are enough. Results that record none say so. 3 when they fall short.
int piegatiConfrontati(FileRtf* doc, const ConfrontoTaglio* c, const TestiConfronto& testi, bool conPunzonamento);

}  // namespace verifica
