#pragma once
// One direction of the socket results: dimensional checks, forces, capacities, the
// capacity/demand ratios (passing at 1 or more) and the designed bar groups. A 968-byte
// block of the socket results image. "84" and "98" mark the values only the CNR 10025/84
// or the CNR 10025/98 method fills; the other leaves them 0. Combinations are numbered
// from 1 (0 none); families are 1 SLU, 100 SLV, 5 allowable stresses.
#include "data/famiglia_carichi.h"
#include "footing/campo_nominato.h"

#include <cstddef>
#include <cstdint>

class RisulBiccDir {
public:
    static constexpr size_t dimensione = 968;

    void scriviIn(uint8_t* p) const;
    void leggiDa(const uint8_t* p);
    // Every field by name and value, in the order of the image.
    CampiNominati campiNominati() const;

    // minimum total clearance between column and inner side at the top: 6 (code 98) or 10 (84)
    double giocoMinSommita = 0;
    double altezzaMinAlloggio = 0; // minimum embedded length of the column: 30 (98) or 50 (84)
    // inner side of the socket at the base, this direction (Aii or Bii)
    double latoIntBase = 0;
    double latoIntSommita = 0;  // inner side at the top, this direction (Ais or Bis)
    // column size in this direction (bounding box of the rotated column section)
    double latoPilastro = 0;
    double latoPilastro2 = 0;   // second copy of the column size (same value)
    // largest abs(M/N) over the combinations with N not 0 (start -1000000)
    double eccMax = 0;
    // required embedded length / column size: 1.2 for e ≤ 0.15 b, 2.0 for e ≥ 2 b, 1.2 + 0.8 (e -
    // 0.15 b)/(1.85 b) between
    double rapportoAlloggio = 0;
    double mEccMax = 0;         // moment of the combination of eccMax (kg*cm)
    double nEccMax = 0;         // axial force of that combination (kg)
    double giocoBase = 0;       // latoIntBase - latoPilastro + 0.0001
    double giocoSommita = 0;    // latoIntSommita - latoPilastro2 + 0.0001
    double terzoLatoIntBase = 0; // other direction's inner base side / 3 (98 only)
    double terzoLatoIntSommita = 0; // other direction's inner top side / 3 (98 only)
    int32_t cmbEccMax = 0;      // 1-based combination of eccMax (0 none)
    FamigliaCarichi famigliaEccMax = FamigliaCarichi::nessuna; // family of that combination
    uint8_t verAlloggio = 0;    // 1 when lp + 0.1 ≥ rapportoAlloggio x latoPilastro
    uint8_t verGiocoBase = 0;   // 1 when giocoBase ≥ 6
    uint8_t verGiocoSommita = 0; // 1 when giocoSommita ≥ giocoMinSommita
    // 98 only: 1 when tpi ≥ terzoLatoIntBase and tps ≥ terzoLatoIntSommita (84: 1)
    uint8_t verSpessoreLaterale = 0;
    uint8_t verSpessoreFrontale = 0; // 1 when tfi ≥ 10 and tfs ≥ 10
    uint8_t verAltezzaMin = 0;  // 1 when lp ≥ altezzaMinAlloggio
    double fSdSup = 0;          // 84: largest F'Sd (top edge force) over the combinations
    double fSdBase = 0;         // 84: FSd of the combination with the smallest base ratio
    double mFSdSup = 0;         // 84: moment of the fSdSup combination
    double vFSdSup = 0;         // 84: shear of the fSdSup combination
    double nFSdBase = 0;        // 84: N of the fSdBase combination
    double mFSdBase = 0;        // 84: moment of the fSdBase combination
    double vFSdBase = 0;        // 84: shear of the fSdBase combination
    // 84: strut inclination beta = atan2(0.75 lp, 0.85 hc - tfs/2) (radians)
    double angoloPuntone = 0;
    double larghPuntone = 0;    // 84: strut width a = 0.3 hc sin(beta)
    double spessPuntone = 0;    // 84: wall thickness used for the strut (= tps)
    // 84: inner width between the lateral walls at the top (other direction's inner top side)
    double bps = 0;
    double bpi = 0;             // 84: the same at the base
    double hc = 0;              // 84: outer base side in this direction
    double bTrave = 0;          // 84: width of the frontal beam section = lp/2
    double hTrave = 0;          // 84: height of the frontal beam section = tfs
    double copriferroTrave = 0; // 84: cover to the bar axis = cover + diameter/20
    double luceTrave = 0;       // 84: span of the frontal beam = bps + tps
    double spessLatTrave = 0;   // 84: tps (copy)
    double fRdSup = 0;          // 84: F'Rd = alfa x fcd x bps x lp
    // 84: FRd of the fSdBase combination = alfa1 abs(N) + alfa2 fcd bpi lp
    double fRdBaseMin = 0;
    double ftTiranti = 0;       // 84: Ft = (areaBarreLat + areaBarreLat2) x fyd
    double mResTrave = 0;       // 84, limit states: resisting moment of the frontal beam
    double nsRd = 0;            // 84: NsRd = areaBarrePilastrini x fyd
    double ncRd = 0;            // 84: NcRd = fcd x larghPuntone x spessPuntone
    double caricoTrave = 0;     // 84: q = fSdSup / bps
    double mSolTrave = 0;       // 84: Ms = q luceTrave^2 / 12
    double nsSd = 0;            // 84: NsSd = tan(beta) fSdSup / 2
    double ncSd = 0;            // 84: NcSd = fSdSup / (2 cos(beta))
    double tensClsTrave = 0;    // 84, allowable stresses: concrete stress of the frontal beam
    double tensAccTrave = 0;    // 84, allowable stresses: tension bar stress
    double tensAccCompTrave = 0; // 84, allowable stresses: compression bar stress
    double csSup = 0;           // 84: fRdSup / fSdSup (1000 when no action)
    double csBase = 0;          // 84: smallest FRd/FSd (1000)
    double csTiranti = 0;       // 84: ftTiranti / (fSdSup/2) (1000)
    // 84, allowable stresses: allowable concrete stress / tensClsTrave (1000)
    double csTensCls = 0;
    // 84, allowable stresses: allowable steel stress / tensAccTrave (1000)
    double csTensAcc = 0;
    // 84, allowable stresses: allowable steel stress / tensAccCompTrave (1000)
    double csTensAccComp = 0;
    double csPuntoni = 0;       // 84: ncRd / ncSd (1000)
    int32_t cmbFSdSup = 0;      // 84: 1-based combination of fSdSup (0 none)
    int32_t cmbFSdBase = 0;     // 84: 1-based combination of fSdBase (0 none)
    FamigliaCarichi famigliaFSdSup = FamigliaCarichi::nessuna; // 84: family of cmbFSdSup
    FamigliaCarichi famigliaFSdBase = FamigliaCarichi::nessuna; // 84: family of cmbFSdBase
    int32_t nBarreFront = 0;    // bars of the top frontal group (horizontal, per layer)
    int32_t nBarreFront2 = 0;   // copy of nBarreFront
    double areaBarreFront = 0;  // area of that group As (cm2) = n pi d^2/400
    double areaBarreFront2 = 0; // A's, equal to areaBarreFront
    int32_t nBarreLat = 0;      // bars of the lateral (tie) group
    int32_t nBarreLat2 = 0;     // second lateral group count
    double areaBarreLat = 0;    // Al (cm2)
    double areaBarreLat2 = 0;   // A'l (cm2)
    double diamBarreVert = 0;   // diameter of the vertical wall bars (mm)
    int32_t nBarreVert = 0;     // vertical wall bars per face
    double areaBarreVert = 0;   // Aw = 2 n pi d^2/400 (cm2)
    int32_t nBarrePilastrini = 0; // bars per face of the corner pillars
    double areaBarrePilastrini = 0; // Av = 2 n pi d^2/400 (cm2)
    // frontal wall thickness at the top = (outer - inner top side, this direction)/2
    double tfs = 0;
    double tfi = 0;             // frontal wall thickness at the base
    // lateral wall thickness at the base = (outer - inner base side, other direction)/2
    double tpi = 0;
    double tps = 0;             // lateral wall thickness at the top
    double fS1 = 0;             // 98: largest abs(1.5 M/lp + V) (top edge force)
    double fS2 = 0;             // 98: largest abs(1.5 M/lp) (base force)
    double nMax = 0;            // 98: largest abs(N)
    double mFS1 = 0;            // 98: M of the fS1 combination
    double vFS1 = 0;            // 98: V of the fS1 combination
    double mFS2 = 0;            // 98: M of the fS2 combination
    double vFS2 = 0;            // 98: V of the fS2 combination
    double nNMax = 0;           // 98: N of the nMax combination
    double mNMax = 0;           // 98: M of the nMax combination
    double vNMax = 0;           // 98: V of the nMax combination
    double fRdFerriSup = 0;     // 98: 2 As (1 + alfa) fyd / lambda
    double fRdClsSup = 0;       // 98: 0.8 d (lp/2) fcd / (1 + lambda^2)
    double fRdBase = 0;         // 98: [tfi (BPil + tpi) + alfaC Aw] fctd
    // 98: 2 Al fyd / (alfa c/z' - 1), 0 when the divisor is not positive
    double fRdLatEsterni = 0;
    double fRdLatInterni = 0;   // 98: 2 A'l fyd / (alfa c/z' + 1)
    double fRdPilastrini = 0;   // 98: 2 Av fyd / lambdaO
    double fRdClsLat = 0;       // 98: 0.8 do tps fcd / (1 + lambdaO^2)
    // 98: fRdFerriSup/fS1; 84: limit-state safety factor of the frontal beam (0 when its check
    // fails); 1000 at start
    double cs1 = 0;
    double cs2 = 0;             // 98: fRdClsSup/fS1 (1000)
    double cs3 = 0;             // 98: fRdBase/fS2 (1000)
    double cs4 = 0;             // 98: fRdLatEsterni/abs(fS1) (1000)
    double cs5 = 0;             // 98: fRdLatInterni/fS1 (1000)
    double cs6 = 0;             // 98: fRdPilastrini/fS1; 84: nsRd/nsSd (1000)
    double cs7 = 0;             // 98: fRdClsLat/fS1 (1000)
    int32_t cmbFS1 = 0;         // 98: 1-based combination of fS1 (0 none)
    int32_t cmbFS2 = 0;         // 98: 1-based combination of fS2
    int32_t cmbNMax = 0;        // 98: 1-based combination of nMax
    FamigliaCarichi famigliaFS1 = FamigliaCarichi::nessuna; // 98: family of cmbFS1
    FamigliaCarichi famigliaFS2 = FamigliaCarichi::nessuna; // 98: family of cmbFS2
    FamigliaCarichi famigliaNMax = FamigliaCarichi::nessuna; // 98: family of cmbNMax
    double alfaC = 0;           // 98: Es/Ec of the socket material
    double dSup = 0;            // 98: d = tfs - cover - diameter/20
    double zSup = 0;            // 98: z = 0.9 d
    double cLeva = 0;           // 98: c = (bps + tps)/2 - BPil/4
    double lambda = 0;          // 98: c/z
    double dLat = 0;            // 98: d' = tps - cover - diameter/20
    double zLat = 0;            // 98: z' = 0.9 d'
    double co = 0;              // 98: min(0.2 do, tfond/2)
    double leva0 = 0;           // 98: 3 lp/4 + co
    double doLat = 0;           // 98: outer base side - tfs/2
    double tfond = 0;           // 98: footing thickness (DatiDime value passed by the driver)
    double lambdaO = 0;         // 98: leva0 / do
    // 98: areaBarreFront2/areaBarreFront (100 when areaBarreFront is 0)
    double alfa = 0;
};
