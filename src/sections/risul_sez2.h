#pragma once
// The results of one reinforced-concrete section analysis: the outcome of every check
// (1 passed, 0 or a negative code failed), the governing combination and its forces,
// the plane of the governing solution with the compressed polygon, the values of that
// solution at the outline vertices and at the bars, and the values of the shear,
// torsion, stirrup, service-stress and crack-width checks. The footing calculation
// creates one per analysed section; the section engine resets and fills it.
//
// Units: cm, cm², kg, kg·cm, kg/cm²; a combination is its 1-based index in its load table
// (0 none). The members named riservato... are slots of the stored body that no pass of
// this engine fills; they keep their place and their first value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base_file.h"
#include "sections/tipo_elemento.h"

// The three sets of service combinations of the crack-width check, as RisulSez2::fessure
// holds them.
enum InsiemeSle : int { sleFrequente = 0, sleRara = 1, sleQuasiPermanente = 2 };

class RisulSez2 : public BaseFile {
public:
    static constexpr int capacitaPoligono = 50;
    static constexpr int capacitaVertici = 120;
    static constexpr int capacitaPunti = 1000;

    RisulSez2();

    // The reset at the start of every limit-state verification: outcome codes to 1, the
    // extremes to their "not found yet" values; the counts and most values are kept.
    void azzera();
    // The body below; 1 when whole. A count beyond its array's capacity is refused (0).
    int scriviDati(FileBin& f) override;
    int leggiDati(FileBin& f) override;

    // The shear check of the governing shear combination (codes 0 and 1: D.M. 1996; 2 and
    // 3: NTC; above 70: ACI and the codes of its family).
    struct Taglio {
        double taglioSdGov = 0;           // VEd of the governing shear combination
        double tauMax = 0;                // largest shear stress, signed (allowable stresses)
        double forzaTrazPrincipale = 0;   // largest principal tensile force per metre (kg/m)
        std::array<double, 6> riservatiTa = {};
        uint8_t primoTaglioCls = 0;       // 1 until the rule without shear bars stored one
        uint8_t primoTaglioRd2 = 0;       // 1 until the strut rule stored one
        double hTaglio = 0;               // section height across the shear direction
        double deltaTaglio = 0;           // axial-force coefficient delta
        double taglioRd2 = 0;             // strut resistance (VRd2, VRd,max at 45°, Vc)
        double taglioRd1 = 0;             // resistance without shear bars (VRd1, VRd,c)
        double coeffR = 0;                // r = 1.6 - d (m)
        double rhoL = 0;                  // tension reinforcement ratio, at most 0.02
        double armTaglioRich = 0;         // required shear bars with the minimum (cm²/m)
        double armTaglioCalc = 0;         // computed shear bars before the minimum (cm²/m)
        double armStaffeRich = 0;         // required stirrups (cm²/m)
        double armPiegatiRich = 0;        // required bent bars (cm²/m)
        double armTaglioTot = 0;          // shear bars if the stirrups took it all (cm²/m)
        double areaTesaTaglio = 0;        // tension bar area used by the check
        double momentoMod = 0;            // ACI modified moment Mm
        double vcDettaglio = 0;           // ACI Vc by the detailed formula
        double vcMax = 0;                 // ACI upper limit of Vc under compression
        double vsRich = 0;                // ACI required Vs = Vu/phi - Vc
        double vsMax = 0;                 // ACI largest Vs
        double momentoUlt = 0;            // ACI resultant moment Mu
        double riservato = 0;
        double taglioCls = 0;             // Vcd, VRd,max at the chosen strut angle, or Vc
        double taglioResStaffe = 0;       // resistance of the given stirrups
        double taglioResPiegati = 0;      // resistance of the given bent bars
        double coeffK = 0;                // k = 1 + sqrt(200/d), at most 2
        double vMin = 0;                  // v_min
        double taglioRdc1 = 0;            // VRd,c by the rho_l formula
        double taglioRdc2 = 0;            // VRd,c by v_min
        double tensCompMedia = 0;         // mean axial compressive stress sigma_cp
        double alfaCw = 0;                // alpha_c of the compressed struts
        double taglioRdMax25 = 0;         // VRd,max with cot theta 2.5
        double cotThetaTaglio = 0;        // cot theta of the governing combination
        double bwStaffe = 0;              // the same five values for combStaffe
        double dStaffe = 0;
        double hStaffe = 0;
        double deltaStaffe = 0;
        double taglioSdStaffe = 0;
    };

    // The torsion check of the governing torsion combination (combTorsione).
    struct Torsione {
        uint8_t senzaStaffe = 1;          // ACI: 0 once a combination needs shear bars
        uint8_t torsioneConsiderata = 0;  // ACI: 1 once a combination passes the threshold
        double torsioneSoglia = 0;        // ACI threshold torsion Tth
        double areaAcp = 0;               // ACI outline area Acp
        double perimPcp = 0;              // ACI outline perimeter pcp
        double torsioneFess = 0;          // ACI cracking torsion Tcr
        double torsioneSdACI = 0;         // ACI design torsion Tu (kg cm)
        double radiceFc = 0;              // ACI sqrt(f'c) in kg/cm²
        double lambdaCls = 0;             // ACI lightweight-concrete factor
        double tensLimiteACI = 0;         // ACI stress limit (MPa)
        double tensTotACI = 0;            // ACI combined shear and torsion stress (MPa)
        double areaAoh = 0;               // ACI area inside the stirrup line
        double perimPh = 0;               // ACI perimeter of the stirrup line
        double bwTors = 0;
        double dTors = 0;
        double nTors = 0;
        double dTorsStaffe = 0;           // kept in memory only
        double bwTorsStaffe = 0;          // kept in memory only
        double taglioSdTors = 0;
        double vcTors = 0;
        double armaLongTorsCalc = 0;      // Al from At/s
        double armaLongTorsMin = 0;       // minimum Al
        double staffeTorsMin1 = 0;        // minimum torsion stirrups per leg (cm²/m)
        double staffeTorsMin2 = 0;
        int32_t formulaSezPiena = 0;      // ACI: 1 solid-section stress formula, 0 hollow
        uint8_t primoTorsione = 0;        // 1 until the first governing one is stored
        double torsioneSd = 0;            // TEd (kg cm)
        double areaNucleoTors = 0;        // area Ak inside the line of the bar axes
        double perimNucleoTors = 0;       // perimeter uk of that line
        double armaLongTorsRichiesta = 0; // longitudinal bars required by torsion
        double armStaffeTorsRich = 0;     // torsion stirrups, one leg (cm²/m); 100 crushing
        double dimTors = 0;
        double torsioneRd45 = 0;          // resistance used by the outcome (kg cm)
        double torsioneRd = 0;            // strut resistance at the chosen angle (kg cm)
        double dimNucleoTors = 0;
        double spessoreTors = 0;          // wall of the equivalent hollow section
        double torsioneRdc45 = 0;         // TRcd with cot theta 1
        double torsioneRdc25 = 0;         // TRcd with cot theta 2.5
        double areaTors = 0;              // outline area A
        double spessoreEff = 0;           // effective wall t
        double perimTors = 0;             // outline perimeter u
        double cotThetaTors = 0;
        std::array<double, 7> riservatiTa = {};
        int32_t riservatoTaIntero = 0;
        double riservato = 0;
    };

    // The crack width of one set of service combinations (D.M. 9/1/1996 4.3.1.7.1.4) at
    // its governing combination. The four factors are single-precision values kept in the
    // bits of an integer slot.
    struct FessureSle {
        int32_t esito = 1;
        int32_t comb = 0;
        double apertura = 0;              // largest crack width wk (mm)
        double mx = 0;
        double my = 0;
        double tensMin = 0;               // smallest uncracked concrete stress of the set
        double srm = 0;                   // mean crack spacing
        double epsSm = 0;                 // mean steel strain
        double areaEff = 0;               // effective tension area Ac,eff
        double areaFerriEff = 0;          // bar area inside it As,eff
        double diamMedio = 0;             // mean diameter of those bars
        double interasse = 0;             // bar spacing used by srm
        double tensMinGov = 0;            // smallest uncracked stress of the combination
        double tensAcc = 0;               // largest steel tension, negative
        int32_t k2 = 0;
        int32_t k3 = 0;
        int32_t beta1 = 0;
        int32_t beta2 = 0;
        double zeta = 0;                  // 1 - beta1 beta2 (fct/sigma)², at least 0.4
    };

    std::vector<double> xPoligono, yPoligono;   // nVertPoligono vertices (cm)
    std::vector<double> valVertici;             // nValVertici values, one per outline vertex
    std::vector<double> valPunti;               // nValPunti values, one per bar

    int32_t esitoRiservato = 0;
    int32_t esitoPressoflessione = 1;
    int32_t esitoTensioni = 1;
    int32_t esitoDiametroStaffe = 1;
    int32_t esitoTaglio = 1;
    int32_t esitoTorsione = 1;
    int32_t esitoRiservato2 = 1;
    int32_t esitoArmaLongTors = 1;
    int32_t esitoTaglioPiuTorsione = 1;
    int32_t esitoDuttilita = 1;
    int32_t esitoCompressione = 1;
    int32_t esitoTrazione = 1;
    int32_t esitoCompressioneSismica = 1;
    int32_t esitoCompressioneCentrata = 1;
    int32_t esitoArmaturaTaglio = 1;
    int32_t esitoInterasseBarre = 1;
    int32_t esitoStaffe = 1;
    int32_t esitoArmaAppoggio = 1;
    int32_t esitoInversioneTaglio = 1;
    int32_t esitoCalcoloStaffe = 1;
    int32_t esitoDominio = 1;
    double valoreDominio = 0;
    uint8_t regolaAppoggio = 0;           // 1 when the support-bar rule was applied
    double armaAppoggioRich = 0;          // bars required along the main face
    double armaAppoggio = 0;              // bars found along the main face
    int32_t combGenerale = 0;
    uint8_t verDeformTraz = 1;            // ACI: 0 when the net tensile strain is below 0.004
    uint8_t deformTrazPresente = 0;       // ACI: 1 when a combination has a tensile strain
    double deformTrazMax = -1e10;         // ACI: largest net tensile strain
    double diametroStaffeMinimo = 0;
    double areaSezione = 0;
    double xBaricentroSezione = 0;
    double yBaricentroSezione = 0;
    double pianoA = 0;
    double pianoB = 0;
    double pianoC = 0;
    double angoloComb = 0;
    // Integrals over the reacting homogenised section of the allowable-stress solution.
    double areaReagente = 0;
    double sxReagente = 0;                // of y (cm³)
    double syReagente = 0;                // of x (cm³)
    double ixxReagente = 0;               // of y² (cm⁴)
    double iyyReagente = 0;               // of x² (cm⁴)
    double ixyReagente = 0;               // of x y (cm⁴)
    int32_t nVertPoligono = 0;
    int32_t combEstremoTa = 0;
    double estremoTa = 0;
    double areaTesaMin = 0;
    double areaTesaMax = 0;
    double areaNonTesaMax = 0;
    double areaNonTesaMin = 0;
    int32_t combAreaTesaMin = 0;
    int32_t combAreaTesaMax = 0;
    int32_t combAreaNonTesaMax = 0;
    int32_t combAreaNonTesaMin = 0;
    uint8_t flagDominio = 0;
    TipoElemento tipoVerifica = TipoElemento::pilastro;
    int32_t nValVertici = 0;
    int32_t nValPunti = 0;
    int32_t combGovernante = 0;
    int32_t combGovernante2 = 0;
    int32_t combGovernante3 = 0;
    double nComb = 0;
    double mxComb = 0;
    double myComb = 0;
    double vxComb = 0;
    double vyComb = 0;
    double mxResistente = 0;
    double myResistente = 0;
    double nResistente = 0;
    double nRd = 0;
    double nRdTrazione = 0;               // axial tensile resistance of the bars (positive)
    double nLimiteCompressione = 0;       // compressive limit of the domain
    std::array<double, 7> riservatiGovernante = {};
    double coefficienteSicurezza = 0;
    double rappTaglioMin = 0;             // smallest given shear resistance over VEd
    double riservatoRappMin = 0;
    double areaBarreTese = 0;
    uint8_t flagTaglioPresente = 0;
    int32_t governanteIntero = 0;
    double altezzaUtileGovernante = 0;
    double rapportoAsseNeutro = 0;
    double riservatoGovernanteTa = 0;
    double armaturaMinima1 = 0;
    double armaturaMinima2 = 0;
    double larghezzaZonaTesa = 0;
    double altezzaUtile = 0;
    int32_t combTaglio = 0;
    double nCombTaglio = 0;
    double mxCombTaglio = 0;
    double myCombTaglio = 0;
    double vxCombTaglio = 0;
    double vyCombTaglio = 0;
    int32_t combStaffe = 0;
    std::array<double, 2> riservatiStaffe = {};
    int32_t combTaglio2 = 0;
    int32_t nBracciStaffeRis = 0;         // stirrup legs
    double altezzaUtileTaglio = 0;
    double larghezzaTaglio = 0;
    double angoloCombTaglio = 0;
    double passoRegolaBase = 0;           // basic spacing rule (12 diameters, 33.3, 60, 30 cm)
    double diamStaffeRis = 0;             // stirrup diameter used (mm)
    double passoStaffeMax = 0;            // largest stirrup spacing allowed
    double passoPiegatiCalc = 0;          // spacing of the bent-bar sets (1e6 without them)
    double larghezzaNucleo = 0;           // confined core width of a column
    double armStaffeMinRich = 0;          // stirrups at the largest spacing (cm²/m)
    Taglio taglio;
    double taglioMinimo = 1e10;
    double taglioMassimo = -1e10;
    double taglioMassimoModulo = -1e10;
    double rapportoInversione = 0;
    double taglioLimiteInversione = 0;
    double areaBarreInclinate = 0;
    uint8_t barreInclinate = 0;
    int32_t combTorsione = 0;
    Torsione torsione;
    int32_t combTaglioTorsione = 0;
    std::array<double, 3> riservatiTaglioTorsione = {};
    double taglioSdTT = 0;                // VEd of the shear plus torsion combination
    double taglioRdTT = 0;                // strut resistance to shear in the interaction
    double torsioneRdTT = 0;              // strut resistance to torsion in the interaction
    double torsioneSdTT = 0;              // TEd of that combination
    double rappTaglioTors = 0;            // largest TEd/TRd + VEd/VRd
    double staffeTaglioTors = 0;          // stirrups for shear plus torsion (cm²/m)
    double armaturaPilastro = 0;
    int32_t esitoSleTensioniRara = 1;
    int32_t esitoSleTensioniQp = 1;
    int32_t esitoSleTensioniAcciaio = 1;
    int32_t combSleTensioniRara = 0;
    int32_t combSleTensioniAcciaio = 0;
    int32_t combSleTensioniQp = 0;
    double maxTensioneClsRara = 0;
    double minTensioneAcciaio = 0;
    double maxTensioneClsQp = 0;
    std::array<FessureSle, 3> fessure;    // by InsiemeSle
    uint8_t legatureSismiche = 0;         // the seismic spacing of held bars applies
    double passoMaxLegature = 0;          // largest distance of held bars: 25 or 30 cm
    double rhoCompressaMin = 0;
    double riservatoImpostazioni = 0;
    double valoreControlliFinali = 0;
    int32_t riservatoImpostazioniIntero = 0;
    uint8_t verRhoMax = 1;                // 0: a seismic beam above its largest ratio
    uint8_t verRhoMin = 1;                // 0: a seismic beam below its smallest ratio
    std::array<uint8_t, 3> verRiservate = {1, 1, 1};
    uint8_t richiedeArmaCompressa = 0;
    int32_t latoArma1 = 0;                // 1-based outline side of the first bar face
    int32_t latoArma2 = 0;
    double diamFerroMin = 0;              // smallest longitudinal bar (cm)
    double dimMinSez = 0;                 // shortest side (twice the radius for circles)
    double dimMaxSez = 0;                 // longest side
    uint8_t verDimMinPilastro = 1;
    uint8_t verRapportoLatiPilastro = 1;
    uint8_t verTerzaRegolaSezione = 1;    // a third section-dimension flag, only set to 1
    double larghezzaTrave = 0;
    double altezzaTrave = 0;
    uint8_t verLarghezzaTrave = 1;
    uint8_t verRapportoTrave = 1;
    int32_t nCombUlt = 0;
    uint8_t eccMinimaAttiva = 0;
    double eccMinima2 = 0;
    double eccMinima1 = 0;
    double dimSezione2 = 0;
    double dimSezione1 = 0;
};
