#pragma once
// The allowable-stress section engine: the stress plane of a section whose concrete
// takes no tension, for every load combination, and the checks of the largest
// concrete stress, the most stretched bar, the mean compression and the shear on the
// bars. Stresses are positive in compression. The constructor negates N of the load
// table in place (from then on positive in compression): callers pass a work copy.
#include "section_engine/calc_comm.h"
#include "section_engine/geometria_sezione.h"

#include <vector>

class CalcTa : public CalcComm {
public:
    CalcTa(RisulSez2* risul, int32_t* nFerri, Punto2D* const* coordFerri,
           double* areeFerri, MaterialeSezione* materiale, DatiSoll* soll, FormaSez* formaSez,
           const OpzioniCalcComm& opzioni);

    // 1 when every combination was processed, 0 when one has no equilibrium.
    int verifica(ModoVerifica modo);
    // Stress plane of one combination; mode 2 without tension, 1 on the whole section.
    // 1, or -1 when the equilibrium system is singular.
    int calcPianoTensioni(int modo, double n, double mx, double my);

    double tensAmmCls = 0;
    double coeffCompressione = 0.7;
    double pianoA = 0, pianoB = 0, pianoC = 0;
    IntegraliSezione integrali;
    std::vector<double> tensVertici, tensBarre;
    double areaBarreTot = 0;
    ModoVerifica modoVerifica = ModoVerifica::armaturaRichiesta;
    // The shear on the bars: the largest resultant shear, its combination, and that shear
    // over the whole bar area.
    double taglioMaxRis = 0, rappTaglioArmatura = 0;
    int32_t cmbTaglioMaxRis = 0;
    int32_t nVertReag = 0;
    double xReag[maxIntersezioniReagente] = {}, yReag[maxIntersezioniReagente] = {};

    // design
    // The allowable-stress design loop: the stress verification it repeats, the sides it
    // reinforces and the shear results of the final layout.
    int progetta();
    void verificaProgetto();
    int lato(int azione);
    int latoTeso() const;
    int latoCompresso() const;
    void verificaTaglioFinale();
    double areaTotale() const;

private:
    int numFerri() const { return nFerri ? *nFerri : 0; }
    void memorizzaCmb(int m);
    // Combination m, whose stress plane is set, against the running governing ratios of
    // concrete and steel (the steel stress taken times margine); its mean compression
    // against the largest. True when it becomes the governing combination.
    bool classificaCombinazione(int m, double n, double margine, double& migliorCls,
                                double& migliorAcc);
    double calcAltezzaUtile(double angolo);
    // The tensile bar area of the governing combination, when one governed; the unset
    // extremes of the envelope read as 0.
    void chiudiInviluppo(bool governata);
    void verifTaglioBarre();
    std::vector<Punto2D> reagente;
    std::vector<Punto2D*> pReagente;
};
