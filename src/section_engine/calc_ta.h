#pragma once
// The allowable-stress section engine: the stress plane of a section whose concrete
// takes no tension, for every load combination, and the checks of the largest
// concrete stress, the most stretched bar, the mean compression and the shear on the
// bars. Stresses are positive in compression. The engine works on the arrays, the table
// and the record it is given, and negates N of that table (from then on positive in
// compression): the functions of verifica_sezione_ta.h hand it their own copies, and they
// are the way in for everyone else.
#include "section_engine/calc_comm.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/piano_elastico.h"

#include <optional>
#include <vector>

// The stresses of one combination: its stress plane with the reacting area, and the stress
// at each outline vertex and, times the modular ratio, at each bar.
struct TensioniCombinazione {
    PianoElastico piano;
    std::vector<double> vertici, barre;
};

class CalcTa : private CalcComm {
public:
    CalcTa(RisulSez2* risul, int32_t* nFerri, Punto2D* const* coordFerri,
           double* areeFerri, MaterialeSezione* materiale, DatiSoll* soll, const FormaSez& forma,
           const OpzioniCalcComm& opzioni);

    // Checks the bars given. 1 when every combination was processed, 0 when one has no
    // equilibrium.
    int verifica();
    // The allowable-stress design loop: the stress verification it repeats, the sides it
    // reinforces and the shear results of the final layout.
    int progetta();

    using CalcComm::messaggi;
    using CalcComm::areeFerriIntermedi;
    using CalcComm::areeFerriSpigoli;

private:
    int numFerri() const { return nFerri ? *nFerri : 0; }
    double areaTotale() const;
    // Stress plane of one combination; mode 2 without tension, 1 on the whole section.
    // Nothing when the equilibrium system is singular.
    std::optional<TensioniCombinazione> calcPianoTensioni(int modo, double n, double mx,
                                                          double my);
    void memorizzaCmb(int m, const TensioniCombinazione& t);
    // Combination m and its stresses t against the running governing ratios of concrete and
    // steel (the steel stress taken times margine); its mean compression on the section with
    // the bar area areaBarre against the largest. True when it becomes the governing
    // combination.
    bool classificaCombinazione(int m, double n, const TensioniCombinazione& t, double margine,
                                double areaBarre, double& migliorCls, double& migliorAcc);
    // The stresses of every combination with actions on the bars of area areaBarre, each
    // classified, then the governing combination's effective depth and the envelope closed.
    // A combination without equilibrium ends a verification (false), and in a design it is
    // told and skipped.
    bool tensioniCombinazioni(double areaBarre, double margine, bool progetto);
    double calcAltezzaUtile(double angolo);
    // The tensile bar area of the governing combination, when one governed; the unset
    // extremes of the envelope read as 0.
    void chiudiInviluppo(bool governata);
    // The shear on the bars of total area areaBarre: the largest resultant shear of the
    // combinations over that area, against the allowable steel stress.
    void verifTaglioBarre(double areaBarre);

    // design: a verification of the current bars that returns their area, and one step
    // on the side the verification points at
    double verificaProgetto();
    int lato(int azione);
    int latoTeso() const;
    int latoCompresso() const;
    void verificaTaglioFinale();

    // fixed at construction: the allowable concrete stress of the compression kind and the
    // reduction of the mean compression of thin columns
    double tensAmmCls = 0;
    double coeffCompressione = 0.7;
    // work room of the stress plane's reacting area
    std::vector<Punto2D> reagente;
    std::vector<Punto2D*> pReagente;
};
