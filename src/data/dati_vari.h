#pragma once
// Soil, design code, partial factors, pre-dimensioning, lean concrete, socket method and
// output options of the job. Stresses in kg/cm², unit weights in kg/m³, surface loads in
// kg/m², lengths in cm, angles in degrees.
#include "data/approccio_geotecnico.h"
#include "data/metodo_bicchiere.h"
#include "foundation/base_file.h"
#include "foundation/normativa.h"

class CorpoVari;

class DatiVari : public BaseFile {
public:
    explicit DatiVari(Proprietario* formPrincipale);

    int scriviDati(FileBin& f) override;
    // Reads every older body it knows and brings it up to date; bodies before version 155
    // hand their lean-concrete thickness to the owner's DatiDime. 0 only when the file
    // ends inside what the version promises (nothing changed then).
    int leggiDati(FileBin& f) override;
    // Any value is read: fuoriIntervallo lists what the other-data and design-code dialogs
    // would not let through, a value that is not a number and a code the program does not
    // know (design code, bearing-capacity method, environment, socket rule).
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;

    void leggiDefault();
    void salvaDefault();
    void impostaDefaultTerreno();
    void impostaCoeffNormativa();
    void impostaDefaultBicchiere();
    void impostaDefaultUscita();

    Proprietario* formPrincipale;

    // Design code and general options.
    Normativa codiceNormativa = normativa::ntc2018;
    int normaBarre = 0;            // foreign editions: 0 ASTM A 615, 1 IRAM-IAS, 2 NCh204
    ApproccioGeotecnico approccioGeotecnico = ApproccioGeotecnico::approccio2;
    int ambiente = 0;              // 0 slightly, 1 moderately, 2 very aggressive
    int sensibArma = 0;            // 0 slightly sensitive, 1 sensitive
    bool verificheSLE = false;
    bool visualizzaRisTutteComb = false;

    // Soil and bearing capacity.
    int metodoCarl = 3;   // 0 Terzaghi, 1 Meyerhof, 2 Hansen, 3 Brinch-Hansen, 4 Vesic, 5 EC7
    double angAttrTer = 22;
    double angAttrTerFond = 20;
    double coesione = 0;
    double coesioneNDre = 0;
    double aderenzaTerrFond = 0;
    double psTerreno = 1900;
    double psTerrenoSaturo = 1900;
    double quotaRelTerr = 0;
    double sovrSulTerr = 0;
    double sovrSulFondazione = 0;
    bool nonConsTerraSopra = false;
    double inclPendB = 0, inclPendL = 0;
    double inclPiaFondB = 0, inclPiaFondL = 0;
    bool presFalda = false;
    double profFalda = 1000;
    double consNastrif = 2;
    bool ridEcc = true;
    bool consiSconH = true;
    bool insSigTAMano = true;
    double tensAmmTerr = 2.5;
    bool sigTLimMin = true;
    bool verifSempreSigT = false;

    // Pre-dimensioning and lean concrete.
    double maxRappLati = 4;
    double hMinima = 40;
    double composMagrone = 150;

    // Safety and partial factors.
    double coeffSicSigT = 3, coefSicSlitt = 1.3, coefSicRibalt = 1.5;
    double gammaPPDM96Sfav = 1.5, gammaPPDM96Fav = 1;
    double cpTanfiM1 = 1, cpCoesM1 = 1, cpCoesNDreM1 = 1, cpGammaM1 = 1;
    double cpTanfiM2 = 1.25, cpCoesM2 = 1.25, cpCoesNDreM2 = 1.4, cpGammaM2 = 1;
    double cpSLUCapPortR1 = 1, cpSLUScorR1 = 1, cpSLURibR1 = 1;
    double cpSLUCapPortR2 = 1.8, cpSLUScorR2 = 1.1, cpSLURibR2 = 1;
    double cpSLUCapPortR3 = 2.3, cpSLUScorR3 = 1.1, cpSLURibR3 = 1;
    double gammaPPNTCSfavA1 = 1.3, gammaPPNTCFavA1 = 1;
    double gammaPPNTCSfavA2 = 1, gammaPPNTCFavA2 = 1;

    // Socket calculation.
    MetodoBicchiere normaBicchiere = MetodoBicchiere::cnr84;
    double alfaBic = 0.3, alfa1Bic = 0.35, alfa2Bic = 0.27;
    bool verifFsBase = false;
    int riservatoBicchiere = 1;

    static constexpr int32_t marcatore = 125678;
    static constexpr int32_t versione = 155;

private:
    void corpo(CorpoVari& c);
    void aggiornaVersione(int versioneLetta, double spessoreMagrone);
};
