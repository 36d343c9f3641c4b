#pragma once
// Pre-dimensioning of the footing: the four base extents, the top face of a truncated
// pyramid and the two heights, grown pass by pass until every load combination satisfies
// soil stress, bearing capacity, overturning, sliding, punching and the shear of the
// overhangs, and the bottom bars of an allowable-stress design fit the base; with prices
// and a free height, the cheapest footing found. Any dimension may be fixed (0 = free); the
// command keeps the fixed ones for the job, the sizing reads and writes no file.
#include "footing/base_calc.h"

class Predim : public BaseCalc {
public:
    Predim(const DatiCalcolo& dati, const PrezziPredim& prezzi, double hMinima,
           const DimensioniFisse& dimFisse);

    // 0 done (also after a failure the user was told of), or the negative code of dimensiona.
    int vai();

    // 0, or -1 too large, -2 not sizeable (after its message).
    int dimensiona();

    // The section sizing of an allowable-stress rectangle b x d under M (kg·cm): bottom
    // and top bar areas (cm²); false when the top bars have no valid lever.
    bool progettaSezRettTA(double b, double d, double M, double& as, double& as1) const;

    // The base extents on multiples of 2.5, then of 5 unless the base is a rectangle whose
    // worst soil stress stays more than 5 % below the allowable one.
    void arrotondaBase(double sigmaPeggiore);

    PrezziPredim prezzi;
    const DimensioniFisse dimFisse;
    double hMinima = 0;
    // 1 with a free height and prices: the cheapest of the heights tried.
    int32_t ottimizzaAltezza = 0;
    // The sizes for the job, kept where a completed sizing hands them back; modificato when
    // the sizing also made the top face the base's (a truncated pyramid become a parallelepiped).
    bool dimensionato = false;
    bool modificato = false;
    Dimensioni dimensioniCalcolate;

    static constexpr int passiMassimi = 200;

private:
    // What the combinations of one pass ask for.
    struct EsitoPasso {
        double sigma = 0;       // worst soil stress
        int K = 0;              // soil code: 1 along x, 2 along y, 3 both
        int k = 0;              // modification kind of the worst combination
        int P = 0;              // punching code
        int F = 0;              // height flag
        int V = 0;              // shear code of the last combination
        int Pultimo = 0;        // punching code of the last combination
        double M1 = 0, M2 = 0;  // overhang moments of the last combination
    };
    struct EsitoCombinazione {
        int K = 0, P = 0, V = 0;
        int lati = 0;           // the sides its soil stresses tell to enlarge, 0 none
        double sigma = 0, M1 = 0, M2 = 0;
    };
    // The sides the last soil stresses that told any told to enlarge.
    int32_t tipoModifica = 0;

    void registraDimensioni();
    int cicloDimensionamento();
    int dimensioniIniziali();
    void calcAltezza();
    void allargaBase(int K, double sigma, int k);
    void imponiFisse();
    void verificaCombinazioni(FamigliaCarichi famiglia, const TabellaCarichi& t, double gRib, double gScorr,
                              EsitoPasso& e);
    EsitoCombinazione verificaCombinazione(double N, double Mx, double My, double Tx, double Ty,
                                           double gRib, double gScorr, const PesiPropri& pesi);
    bool calcArmaturaFlessione(double B, double b, double M, double& as, double& as1) const;
    bool armdopp(double sc, double ss, double b, double d, double c, double M, double n,
                 double& as, double& as1) const;
    double costo(const EsitoPasso& e, const double sbalziMagrone[4]) const;
    void famiglieCombinazioni(EsitoPasso& e);
};

// The pre-dimensioning as the Calculation command runs it: the prices and minimum height of
// its input and the fixed dimensions the user confirmed; the sizes come back for the command
// to write into the job. Its messages are appended to diagnostiche.
EsitoPredimensionamento predimensionaQuzeto(const DatiCalcolo& dati, const DimensioniFisse& dimFisse,
                                            Diagnostiche& diagnostiche);
