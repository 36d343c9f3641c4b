#pragma once
// The footing reinforcement calculator: designs or verifies the bottom and top bars of the
// two directions on the vertical sections cut at the column faces, with the checks of each
// load combination (soil stresses, overturning, sliding, punching, overhang shear), by
// limit states or by allowable stresses; then the buildable bar layouts, the bent bars,
// the punching rows and the tie of a tall footing.
//
// Direction 1: bars along x, section across y, loaded by overhangs 1 and 3, results in
// risulDirX. Direction 2: bars along y, section across x, overhangs 2 and 4, risulDirY.
#include "footing/base_calc.h"

#include <vector>

class RisulDir;
class FormaSez;
struct Punto2D;

// Bars of a section handed to the section engine: positions (cm) and areas (cm²).
struct BarreSezione {
    int32_t n = 0;
    std::vector<Punto2D> pos;
    std::vector<double> area;
    void aggiungi(double x, double y, double a);
};

class CalcArmaQuzeto : public BaseCalc {
public:
    static constexpr int nStrisce = 50;

    CalcArmaQuzeto(Proprietario* formPrincipale, const DatiCalcolo& dati, bool verificheSLE,
                   int ambiente, int sensibArma);
    // The calculator is never saved.
    int scriviDati(FileBin&) override { return 1; }
    int leggiDati(FileBin&) override { return 1; }

    void impostaTabelleSLE(const TabellaCarichi& rara, const TabellaCarichi& frequente,
                           const TabellaCarichi& quasiPermanente);

    // --- bar layouts, bent bars, punching rows, tie
    // Diameter and count for the area A over the width W; returns the smallest count used.
    int scegliFerri(double W, double A, int nMin, bool ferriL, double s, double S, double dMin,
                    int g, double& diam, int& num) const;
    int progettaArmaturaDirezione(int dir, double& areaInf, double& areaSup, double& diamStaffoni,
                                  double& diamDritti, int& numStaffoni, int& numDritti) const;
    void progettaArmature(double areaInfX, double areaSupX, double areaInfY, double areaSupY);
    void progettaPiegatiSL(double A1, double A2);
    void piegatiDirezioneSL(int dir, double& A, double dMin);
    // Bend positions from the column face of n bars bent in pairs over an overhang L.
    // False when more than 50 groups were asked for (20085 shown, the 6360 flag set).
    bool posizioniPiegati(double L, int n, double* P, bool dispari);
    void progettaPiegatiTA(double A1, double A2, const double* taglio1, const double* taglio2,
                           double F1, double F2, int n);
    void piegatiDirezioneTA(int dir, double& A, double dMin, const double* taglio, double F, int n);
    bool posizioniPiegatiTA(double F, const double* taglio, double L, int nBarre, double* P,
                            bool dispari, int n);
    void posizioniPunzonamento();
    void filePunzonamento(int dir, int file, double* tab1, double* tab2) const;
    // Tie of the strut-and-tie model of a tall footing, steel stress f (kg/cm²).
    void tiranteQuzetoAlto(double f);

    // --- allowable-stress path
    // Force (kg) the bent bars of side k must carry, from its strip shears.
    double taglioPiegati(int lato, const double* taglio, int n) const;

    RisulDir& risulDir(int dir) const;
    // Smallest count of the bottom layer of each direction, as the last design found it.
    int numMinInf[2] = {0, 0};

    bool verificheSLE = false;
    int32_t ambiente = 0;
    int32_t sensibArma = 0;

private:
    double areaDiametro(double d) const;
    bool troppiGruppi(int gruppi);
    // Bent bars of a direction for the area A (raised to the bars chosen) and the two
    // overhangs they cross; true for an odd count.
    bool scegliPiegati(int dir, double& A, double dMin, double& L1, double& L2);
};
