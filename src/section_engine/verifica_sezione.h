#pragma once
// The limit-state verification of a section as a function of values: the shape, its bars,
// the material and the load combinations in, the results record and the messages out.
// Nothing the caller holds is changed.
//
// Units as in the engine: cm, cm², kg, kg·cm, kg/cm²; N negative in compression.
#include <optional>
#include <vector>

#include "data/dati_soll.h"
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"
#include "section_engine/calc_sl.h"
#include "section_engine/sezione_analizzata.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

// The bars of a section, one entry each: the position (cm) and the area (cm²).
struct Barre {
    std::vector<Punto2D> posizioni;
    std::vector<double> aree;

    // The first n bars of a design's arrays.
    static Barre prime(int n, const Punto2D* const* posizioni, const double* aree);
};

// The engines' bar arrays, with room for every bar a design may place, filled with the
// first bars given and zeros after them. Not copied: the pointers lead into its own arrays.
struct FerriLavoro {
    int32_t n = 0;
    std::vector<Punto2D> posizioni;
    std::vector<Punto2D*> pPosizioni;
    std::vector<double> aree;

    explicit FerriLavoro(const Barre& barre);
    FerriLavoro(const FerriLavoro&) = delete;
    FerriLavoro& operator=(const FerriLavoro&) = delete;
    Barre barre() const { return Barre::prime(n, pPosizioni.data(), aree.data()); }
};

// The combinations a section is verified against, in the frame of its shape: the ultimate
// ones, and the rare, frequent and quasi-permanent service ones; without all three service
// tables the service checks are not made.
struct CombinazioniSezione {
    DatiSoll ultime;
    std::optional<DatiSoll> rare, frequenti, quasiPermanenti;
};

// The section a verification reads besides its bars: the shape (the stirrup legs and the
// torsion's core read its measures), the section analysed from it once, the material.
struct SezioneDaVerificare {
    const FormaSez& forma;
    const SezioneAnalizzata& analizzata;
    const MaterialeSezione& materiale;
};

// The options of a verification; a design's trial stops a combination whose safety factor
// stays below 1 after the strut inclination moved, leaves the bar rules the design's steps
// cure to them and keeps the shear reversal for the design's end.
struct OpzioniVerifica {
    OpzioniCalcSl sl;
    OpzioniCalcComm comm;
    bool progetto = false;
};

// What a design hands a trial from the trials and steps before it: the record they left
// (a verification resets its verdicts and extremes, the rest it reads as it finds it: the
// governing combinations so far, the shear's effective depth, the minimum areas), the bars
// by side it laid, and the domain's cache of the section.
struct StatoDiProgetto {
    const RisulSez2& risultati;
    const LayoutLati& perLato;
    CalcSl::CacheDominio& cache;
};

// What a verification gives: 1 when it ran to its end, 0 when a combination found no
// plane or the bar rules stopped it; the results, the messages for the user in order (a
// design's trial only those of its checks); what a design's steps read besides the record;
// the service tables as the checks left them, a combination without actions marked with
// 10 kg of compression.
struct EsitoSezione {
    int esito = 0;
    RisulSez2 risultati;
    Diagnostiche messaggi;
    int regioneFinale = 0;      // the strain region of the last plane found, 1 to 5
    bool senzaBracci = false;   // a combination found no stirrup legs in its direction
    UltimiTaglioTorsione ultimi;   // the shear and torsion outcomes the combinations left
    std::optional<DatiSoll> rare, frequenti, quasiPermanenti;
};

EsitoSezione verificaSezione(const SezioneDaVerificare& sezione, const Barre& barre,
                             CombinazioniSezione combinazioni, const OpzioniVerifica& opzioni,
                             const StatoDiProgetto* stato = nullptr);
// The same on a shape not analysed yet.
EsitoSezione verificaSezione(const FormaSez& forma, const Barre& barre,
                             const MaterialeSezione& materiale, CombinazioniSezione combinazioni,
                             const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni);
