#pragma once
// Design of the bars of the socket and its checks after CNR 10025/84 (socket code 0) or
// CNR 10025/98 (socket code 1). Direction A takes N, Mx and Ty of each combination,
// direction B takes N, My and Tx; in each direction the walls across it are the frontal
// walls and the two others the lateral ones. Bars are added group by group until every
// bar-dependent check of both directions passes; then the dimensional checks are made.
//
// Units: cm, kg, kg·cm, kg/cm², cm²; bar diameters mm. The load combinations come in
// kg and kg·m as the load tables hold them.
#include "data/famiglia_carichi.h"
#include "data/metodo_bicchiere.h"
#include "data/misure_bicchiere.h"
#include "footing/risul_bicc.h"
#include "foundation/diagnostica.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"
#include "section_engine/materiale_sezione.h"

#include <cstdint>
#include <vector>

class DatiArmaQuz;
class Materiale;

// What the socket designer reads of the job besides the socket and the bar data.
struct ParametriBicchiere {
    MetodoCalcolo metodo = MetodoCalcolo::statiLimite;
    MetodoBicchiere metodoBicchiere = MetodoBicchiere::cnr84;
    Normativa codiceNormativa = normativa::ntc2008;
    double tfond = 0;            // total height of the footing
    uint8_t saltaRegoleDuttilita = 0;  // seismic record flag, handed to the frontal beam
    double alfa = 0, alfa1 = 0, alfa2 = 0;   // CNR 10025/84 coefficients of DatiVari
    double latoPilastroA = 0, latoPilastroB = 0;   // column extent along A and along B
    int ambiente = 0, sensibArma = 0;        // environment class and bar sensitivity
    bool avvisiInterni = false;              // the frontal beam's engine names its internal faults
};

class ProgettaBicchieri {
public:
    ProgettaBicchieri(const MaterialeSezione& materiale, const DatiArmaQuz& arma,
                      const MisureBicchiere& bicchiere, const ParametriBicchiere& parametri);
    virtual ~ProgettaBicchieri() = default;

    // Designs (soloVerifica 0) and checks the socket into r. 1 designed; 0 when it is not
    // designable: the embedded length or a bar spacing is not positive, a dimensional
    // check fails (no bar is designed then: r.origineBarre says so), the checks do not
    // pass within the bounded passes, or a check still fails with the most bars the walls
    // hold. A message then says so and r keeps what was found, so that the report shows
    // the failing checks. With soloVerifica 1 the bar groups already in r are checked as they
    // are (1, whatever the checks give).
    // The combinations come one entry per array: the family of its table, N (kg), Mx, My (kg·m), Tx, Ty (kg) and the factor on the
    // column's actions; the indices are not read.
    int progetta(RisulBicc& r, int soloVerifica, const FamigliaCarichi* famiglie, int nComb,
                 const int* indici, const double* N, const double* Mx, const double* My,
                 const double* Tx, const double* Ty, const double* fattori);

    // Adds one bar to a group, or passes to the next listed diameter once the group has
    // reached its limit; nothing when the ratio is 1 or more, or when the group already
    // has its limit of the last diameter (no more bars fit).
    void aumentaBarre(double rapporto, int limite, int ripresa, int& indice, int32_t& numero,
                      double& diametro, double& area, int& cambiato) const;

    // The largest number of design passes for the groups' limits.
    int passiMassimi(int nLim, int limPilastrini, int limVertA, int limVertB) const;

    // The starting count of the frontal and lateral groups and their limit, from the
    // embedded length and the horizontal spacing of the last design.
    int barreIniziali() const { return C; }
    int limiteBarre() const { return nLim; }

    static constexpr double nessunRapporto = 1000.0;

    // What the design has to tell the user, in order; the checks (const) append to it too.
    mutable Diagnostiche diagnostiche;

private:
    // The actions of one direction, from kg·m to kg·cm, times the combination factor.
    struct Azioni {
        std::vector<FamigliaCarichi> famiglia;
        std::vector<double> N, M, V;
    };
    // The sides of the socket as one direction sees them.
    struct Lati {
        double esternoBase, esternoSommita, internoBase, internoSommita;
    };

    void calcForze98(RisulBiccDir& d, const Azioni& a) const;
    void verifica98(RisulBiccDir& d, const Lati& propri, const Lati& altri, double bPil,
                    double diametro) const;
    void verifica84(RisulBiccDir& d, const Azioni& a, const Lati& propri, const Lati& altri,
                    double diametro) const;
    // Frontal beam by limit states: true when the verification ran; its safety factor and
    // resisting moment.
    bool verificaTraveFrontale(double b, double h, double copriferro, double as, double as1,
                               double ms, double& sicurezza, double& momentoRes) const;
    void verificaGeometria(RisulBiccDir& d, const Azioni& a, const Lati& propri,
                           const Lati& altri, double latoPilastro) const;
    // The first strength check of either direction below 1 (its symbol, and "A" or "B"),
    // or null when all pass.
    const char* verificaNonSoddisfatta(const RisulBicc& r, const char*& direzione) const;

    // The strength checks of both directions on the bar groups r holds.
    void verificaBarre(RisulBicc& r, const Azioni& a, const Azioni& b) const;
    // One pass over every group; 1 when a group grew.
    int passoProgetto(RisulBicc& r, const Azioni& a, const Azioni& b);
    void iniziaGruppi(RisulBicc& r);
    void uguagliaFrontali(RisulBicc& r) const;
    void uguagliaLaterali(RisulBicc& r) const;
    double areaBarre(int n, double d) const;

    MaterialeSezione mat;
    double fcd = 0, fctd = 0, fyd = 0, alfaC = 0;
    ParametriBicchiere par;
    const MisureBicchiere& bic;
    std::vector<double> diametri;
    double copriferro = 0, passoOrizz = 0, passoVert = 0;
    bool stesseBarre = false;
    // Stirrup diameter and the options handed through to the frontal-beam engine.
    int32_t parBicc[3] = {};
    double lp = 0;

    // Work values of a design: the groups' limits and restart counts and the indices
    // into the diameter list.
    int C = 1, nLim = 1, ripresaPil = 1, limPil = 1;
    int ripresaVertA = 2, ripresaVertB = 2, limVertA = 1, limVertB = 1;
    int indFrontA = 0, indFrontB = 0, indPil = 0, indVertA = 0, indVertB = 0;
};

// The socket bars stored in the job: present when both directions have frontal bars of a
// diameter.
bool barreBicchierePresenti(const DatiArmaQuz& arma);
// The stored socket bars into the bar groups and diameters of r, as a design leaves them:
// the inverse of DatiArmaQuz::copiaDaRisulBicc, with the areas of the vertical and corner
// bars (on two faces) from their counts and diameters.
void barreBicchiereDaArchivio(const DatiArmaQuz& arma, RisulBicc& r);

// The socket design as the calculation driver runs it, on the socket sizes and the bar
// data it is given, with the socket material; the combinations as progetta takes them.
// 1 designed, 0 not designable (results kept, its message appended to diagnostiche).
// soloVerifica 1 checks the bar groups already in r.
int progettaBicchiereQuzeto(const Materiale& materiale, const DatiArmaQuz& arma, const MisureBicchiere& bicchiere,
                            const ParametriBicchiere& par, RisulBicc& r, int soloVerifica,
                            const FamigliaCarichi* famiglie, int nComb, const double* N, const double* Mx,
                            const double* My, const double* Tx, const double* Ty,
                            const double* fattori, Diagnostiche& diagnostiche);
