#pragma once
// The pieces every check of the report is written with: the verdicts, a red line, bar
// areas and texts, and the display conversions of stresses and forces.
#include "foundation/testi.h"
#include "materials/unita.h"
#include "output/file_rtf.h"

#include <numbers>
#include <string>
#include <utility>

struct ArmaturaDirezione;

namespace verifica {

inline double T(double x) { return convertiTensOut(x); }
inline double F(double x) { return convertiForzaOut(x); }
// Area (cm²) of n bars of diameter d (mm).
inline double area(int n, double d) { return n * std::numbers::pi * d * d / 400; }
// The bars of a count and a diameter; "0" when there are none.
inline std::string barre(int n, double d) { return n == 0 ? "0" : formatta("%dØ%.0f", n, d); }
// Punching bars: r rows of n bars; "0" when there are none.
inline std::string barrePunz(int r, int n, double d) { return r == 0 || n == 0 ? "0" : formatta("%d*%dØ%.0f", r, n, d); }
// The detailed punching check keeps N, N·mm and MPa: a force or moment goes to the stored
// kg (kg·mm) through the exact factor before the display conversion, a stress to kg/cm².
inline double forzaDaN(double n) { return F(convKnTonEsatta(n)); }
inline double tensioneDaMpa(double mpa) { return T(convMpaKgcm2Esatta(mpa)); }

// Forces and moments in the report's force unit (the large one when the loads are typed
// in it), so that the checks speak the unit of the loads and of the soil checks.
struct Forze {
    double fattore = 1;
    std::string u;
    double operator()(double x) const { return F(x) * fattore; }
    // A value kept in N (N·mm) by the detailed punching check.
    double daN(double n) const { return F(convKnTonEsatta(n)) * fattore; }
};
// The writer's unit; a writer not yet set up by a report prints the small unit.
inline Forze forzeRelazione(double fattore, const std::string& u)
{
    return u.empty() ? Forze{1, umForza} : Forze{fattore, u};
}

// A verdict that continues a line stands a blank apart from what the line says.
inline std::string verdetto(const FileRtf* doc, int righe, int testo)
{
    return (righe == 0 && !doc->rigaFinisceConSpazio() ? " " : "") + caricaTesto(testo);
}

// Each verdict written records its check's outcome: the closing verdict counts the records.
// The positive verdict continues the line that ends in "=> ".
inline void positiva(FileRtf* doc)
{
    doc->scriviParagrafo(0, verdetto(doc, 0, 20783));
    doc->verdetti.registra(EsitoVerifica::positiva);
}

template <typename... A>
void rosso(FileRtf* doc, int righe, const std::string& fmt, const A&... a)
{
    doc->setStileAvviso();
    doc->scriviParagrafo(righe, fmt, a...);
    doc->resetStileAvviso();
}

inline void negativa(FileRtf* doc, int righe)
{
    rosso(doc, righe, verdetto(doc, righe, 20782));
    doc->verdetti.registra(EsitoVerifica::negativa);
}

// The failed verdict in the style of the line it closes, right after its last character.
inline void negativaInLinea(FileRtf* doc)
{
    doc->scriviParagrafo(0, caricaTesto(20782));
    doc->verdetti.registra(EsitoVerifica::negativa);
}

// The bent bars that would carry the shear or the punching did not fit: none was placed,
// and the check fails.
inline void troppiPiegati(FileRtf* doc)
{
    rosso(doc, 1, "****** Troppi ferri piegati - Ferri non inseriti - VERIFICA NEGATIVA ******");
    doc->verdetti.registra(EsitoVerifica::negativa);
}

// A check made and passed whose lines say so in their own words ("Forze orizzontali nulle",
// "Armatura non necessaria"): recorded passed, nothing more printed.
inline void passata(FileRtf* doc) { doc->verdetti.registra(EsitoVerifica::positiva, {}, false); }

// A check not made whose reason the report has just printed, as it stands.
inline void nonEseguitaDetta(FileRtf* doc, std::string motivo)
{
    doc->verdetti.registra(EsitoVerifica::nonEseguita, std::move(motivo));
}

// A check that could not be made says so and why: neither passed nor failed, it keeps the
// closing verdict from being positive without counting as a failure.
inline void nonEseguita(FileRtf* doc, int righe, const std::string& testo)
{
    rosso(doc, righe, testo);
    doc->verdetti.registra(EsitoVerifica::nonEseguita, testo);
}

// One check of the report while it is written: the verdicts of its lines are its own and
// become one, under its name, its section and the combinations being written.
class Verifica {
public:
    Verifica(FileRtf* doc, NomeVerifica nome, int sezione = -1) : doc_(doc) { doc->verdetti.apri(nome, sezione); }
    Verifica(FileRtf* doc, NomeVerifica nome, int sezione, const CombinazioneVerdetto& c) : doc_(doc)
    {
        doc->verdetti.apri(nome, sezione, c);
    }
    ~Verifica() { doc_->verdetti.chiudi(); }
    Verifica(const Verifica&) = delete;
    Verifica& operator=(const Verifica&) = delete;

private:
    FileRtf* doc_;
};

}  // namespace verifica

// The bars of one direction that work in bending, as area and as bars.
// diamFerriL: the diameter of the two bottom L bars, one leg of each along the direction,
// 0 without them; they are not part of Af.
void scriviArmaturaInserita(FileRtf* doc, const ArmaturaDirezione& a, bool staffoniChiusi, double diamFerriL = 0);
