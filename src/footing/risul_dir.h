#pragma once
// The results of one cantilever direction of the footing: the section at the column face,
// its bars, bent bars and punching bars, overturning and the service-state checks. A
// 2,600-byte block of the footing results image. Some slots hold a different quantity
// under allowable stresses and under limit states, as noted.
#include "footing/campo_nominato.h"
#include "footing/id_combinazione.h"

#include <array>
#include <cstddef>
#include <cstdint>

class RisulDir {
public:
    static constexpr size_t dimensione = 2600;

    // Clears every value, the face-flexure flag to -1000; keeps the bottom bar area and
    // the overturning identifier.
    void azzera();
    void scriviIn(uint8_t* p) const;
    void leggiDa(const uint8_t* p);
    // Every field by name and value, in the order of the image.
    CampiNominati campiNominati() const;

    double areaInf = 0;             // bottom bar area (cm²); not reset
    double areaSup = 0;             // top bar area (cm²)
    double tensCls = 0;             // TA largest concrete stress; SL smallest vertex strain
    double tensAcciaio = 0;         // TA smallest steel stress; SL largest bar strain; tie stress
    double tensAcciaioCompr = 0;    // TA largest steel stress; SL smallest bar strain
    int32_t verPressoflessione = 0; // SL: 0 when the safety factor is below 1; -1000 reset
    double taglioFilo = 0;          // SL: face shear of the governing bending combination
    double sicMin = 0;              // SL: smallest safety factor
    int32_t combTaglio = 0;         // 1-based shear-governing combination
    // 76, a slot the layout leaves reserved: 1 when the limit-state shear is that of the
    // section d from the face (the foreign codes), 0 at the face.
    int32_t taglioADistanza = 0;
    double taglioFiloMax = 0;       // face shear of that combination
    double vEd = 0;                 // SL: VEd of the engine's governing shear combination
    double tensTaglio = 0;          // TA: shear stress of the largest face shear
    double altezzaUtile = 0;        // SL: effective depth (cm)
    int32_t verTaglio = 0;
    int32_t statoArmTaglio = 0;
    double areaTesaMin = 0;
    double altezzaUtileTaglio = 0;
    double bwTaglio = 0;
    double passoStaffeMax = 0;
    double deltaTaglio = 0;
    double taglioRd2 = 0;
    double taglioRd1 = 0;
    double coeffR = 0;
    double rhoL = 0;
    double coeffK = 0;
    double tensCompMedia = 0;
    double vMin = 0;
    double taglioRdc1 = 0;
    double taglioRdc2 = 0;
    double alfaC = 0;
    double cotThetaTaglio = 0;
    double armTaglioCalc = 0;
    double taglioCls = 0;
    int32_t combPiegati = 0;        // TA: combination of the largest force for bent bars
    double forzaPiegati = 0;        // TA: that force (kg)
    double armTaglioRich = 0;       // needed shear reinforcement (cm²)
    int32_t numStaffoni = 0;        // closed stirrup-bars or top bars
    double diamStaffoni = 0;
    int32_t numDritti = 0;          // straight bottom bars
    double diamDritti = 0;
    int32_t numTaglio = 0;          // bent shear bars
    double diamTaglio = 0;
    std::array<double, 50> tabTaglio1 = {}; // bend positions over the first overhang
    std::array<double, 50> tabTaglio2 = {}; // over the second overhang
    double diamPunzonamento = 0;
    int32_t numPunzonamento = 0;    // bent punching bars per row
    int32_t latiPunz = 0;           // sides (0-2) where the base extends over 100 mm
    std::array<double, 50> tabPunz1 = {}; // distances of the punching rows from the axis
    std::array<double, 50> tabPunz2 = {};
    int32_t totPunzonamento = 0;
    double areaPunzSempl = 0;       // punching-bar area of the simplified check (cm²)
    double tiro = 0;                // tie force of a tall footing
    double momentoFilo = 0;         // largest bending moment at the column face
    IdCombinazioneIndice idCombFlessione;
    IdCombinazione idCombTaglio;
    FamigliaCarichi famigliaPiegati = FamigliaCarichi::nessuna;
    int32_t combRibaltamento = 0;
    double krRibaltamento = 0;      // 1000 when the overturning moment is nil
    double krRichiesto = 0;         // 0: overturning not checked
    double rapportoKrMin = 0;
    IdCombinazione idCombRibaltamento; // not reset
    double momentoRibaltante = 0;
    // Service states, each in the order tension-rare concrete, quasi-permanent, rare steel,
    // then cracking rare, quasi-permanent, frequent.
    std::array<double, 6> momentiServizio = {};
    std::array<int32_t, 6> combServizio = {};
    // concrete rare, quasi-permanent, steel rare: 1 passed, 0 failed, -1 not made (a
    // combination cracks the section with no bar on its stretched side)
    std::array<int32_t, 3> verTensioni = {};
    std::array<double, 3> tensServizio = {};     // tensCalcRaraMax, tensAccRaraMin, tensCalcQPMax
    std::array<double, 3> tensMinServizio = {};  // frequent, quasi-permanent, rare
    std::array<int32_t, 3> verFess = {};         // frequent, quasi-permanent, rare
    std::array<double, 3> aperturaFess = {};     // mm
    // Crack values: Ac,eff, As,eff, s, mean diameter, k2, k3, srm, zeta, smallest
    // uncracked concrete stress, steel stress, beta1, beta2, esm.
    std::array<double, 13> fessFreq = {};
    std::array<double, 13> fessQP = {};
    std::array<double, 13> fessRara = {};
    // An overhang the soil does not hold up: lifted, it hangs from the column and bends the
    // section the other way (top in tension). Kept in slots the layout leaves reserved.
    enum EsitoNegativo : int32_t { nessunNegativo = 0, negativoVerificato = 1, senzaArmaturaSuperiore = 2,
                                   armaturaSuperioreInsufficiente = 3 };
    int32_t esitoNegativo = nessunNegativo;   // 288
    double momentoNegativo = 0;     // 328: the most negative face moment (kg·cm), 0 when none
    int32_t combNegativo = 0;       // 336: its 1-based combination
    IdCombinazione idCombNegativo;  // 304
    int32_t latoNegativo = 0;       // 1160: the overhang (side 1 to 4)
    // 352: limit states, the safety factor of the top bars under that moment; allowable
    // stresses, their steel stress (tension negative). 1984: allowable stresses, the largest
    // concrete stress under it.
    double sicNegativo = 0;
    double tensClsNegativo = 0;
    // 0: a tall footing's tie force under the rare combination of the service steel stress
    // (kg), which that stress is over the bars' area.
    double tiroServizio = 0;
    bool negativoNonPassa() const { return negativoNonPassa(esitoNegativo); }
    static bool negativoNonPassa(int32_t esito)
    {
        return esito == senzaArmaturaSuperiore || esito == armaturaSuperioreInsufficiente;
    }
    // The crack check j (0 frequent, 1 quasi-permanent, 2 rare) of a face whose service moment
    // stretches its top where there are no top bars: the section cracks with no bar to work a
    // width on (the results keep the spacing 1000 cm), a check that cannot be made.
    bool fessuraSenzaFerriTesi(size_t j) const
    {
        const std::array<double, 13>& f = j == 0 ? fessFreq : j == 1 ? fessQP : fessRara;
        const double momento = momentiServizio[j == 0 ? 5 : j == 1 ? 4 : 3];
        return aperturaFess[j] > 0 && f[6] == 1000.0 && momento < 0 && !(areaSup > 0);
    }
};
