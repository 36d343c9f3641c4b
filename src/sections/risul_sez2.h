#pragma once
// The results of one reinforced-concrete section analysis: the outcome of every check
// (1 passed, 0 or a negative code failed), the governing combination and its forces,
// the plane of the governing solution with the compressed polygon, the values of that
// solution at the outline vertices and at the bars, and the values of the shear,
// torsion, stirrup, service-stress and crack-width checks. The footing calculation
// creates one per analysed section; the section engine resets and fills it.
//
// Members named by a block and a number (taglio07, torsione28 ...) are values whose
// meaning the engine pass that fills them fixes; here only their order, type and first
// value are kept. The section engine knows many members by other names: see the table
// at the end of this file.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base_file.h"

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
    void salvaInCartella(const std::string&) {}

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
    int32_t esitoVerifica07 = 1;
    int32_t esitoTaglioPiuTorsione = 1;
    int32_t esitoDuttilita = 1;
    int32_t esitoCompressione = 1;
    int32_t esitoVerifica11 = 1;
    int32_t esitoCompressioneSismica = 1;
    int32_t esitoVerifica13 = 1;
    int32_t esitoArmaturaTaglio = 1;
    int32_t esitoInterasseBarre = 1;
    int32_t esitoStaffe = 1;
    int32_t esitoVerifica17 = 1;
    int32_t esitoInversioneTaglio = 1;
    int32_t esitoCalcoloStaffe = 1;
    int32_t esitoDominio = 1;
    double valoreDominio = 0;
    uint8_t staffe01 = 0;
    double staffe02 = 0;
    double staffe03 = 0;
    int32_t combGenerale = 0;
    uint8_t generale02 = 1;
    uint8_t generale03 = 0;
    double generale04 = -1e10;
    double diametroStaffeMinimo = 0;
    double areaSezione = 0;
    double xBaricentroSezione = 0;
    double yBaricentroSezione = 0;
    double pianoA = 0;
    double pianoB = 0;
    double pianoC = 0;
    double angoloComb = 0;
    double soluzioneTa01 = 0;
    double soluzioneTa02 = 0;
    double soluzioneTa03 = 0;
    double soluzioneTa04 = 0;
    double soluzioneTa05 = 0;
    double soluzioneTa06 = 0;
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
    int32_t tipoVerifica = 0;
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
    double governante05 = 0;
    double governante06 = 0;
    double governante07 = 0;
    double governante08 = 0;
    double governante09 = 0;
    double governante10 = 0;
    double governante11 = 0;
    double governante12 = 0;
    double governante13 = 0;
    double coefficienteSicurezza = 0;
    double governante14 = 0;
    double governante15 = 0;
    double areaBarreTese = 0;
    uint8_t flagTaglioPresente = 0;
    int32_t governanteIntero = 0;
    double altezzaUtileGovernante = 0;
    double rapportoAsseNeutro = 0;
    double governante18 = 0;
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
    double staffe05 = 0;
    double staffe06 = 0;
    double taglio07 = 0;
    double taglio08 = 0;
    double taglio09 = 0;
    double taglio10 = 0;
    double taglio11 = 0;
    int32_t combTaglio2 = 0;
    double taglio13 = 0;
    double taglio14 = 0;
    double taglio15 = 0;
    double taglio16 = 0;
    uint8_t taglio17 = 0;
    uint8_t taglio18 = 0;
    int32_t staffe07 = 0;
    double altezzaUtileTaglio = 0;
    double larghezzaTaglio = 0;
    double taglio21 = 0;
    double angoloCombTaglio = 0;
    double taglio23 = 0;
    double staffe08 = 0;
    double staffe09 = 0;
    double staffe10 = 0;
    double staffe11 = 0;
    double taglio24 = 0;
    double taglio25 = 0;
    double taglio26 = 0;
    double taglio27 = 0;
    double taglio28 = 0;
    double taglio29 = 0;
    double taglio30 = 0;
    double taglio31 = 0;
    double taglio32 = 0;
    double taglio33 = 0;
    double taglio34 = 0;
    double taglio35 = 0;
    double taglio36 = 0;
    double taglio37 = 0;
    double taglio38 = 0;
    double taglio39 = 0;
    double taglio40 = 0;
    uint8_t torsione01 = 1;
    uint8_t torsione02 = 0;
    double torsione03 = 0;
    double torsione04 = 0;
    double torsione05 = 0;
    double torsione06 = 0;
    double torsione07 = 0;
    double torsione08 = 0;
    double torsione09 = 0;
    double torsione10 = 0;
    double torsione11 = 0;
    double torsione12 = 0;
    double torsione13 = 0;
    double torsione14 = 0;
    double torsione15 = 0;
    double torsione16 = 0;
    double torsione17 = 0;
    double torsione18 = 0;
    double torsione19 = 0;
    double torsione20 = 0;
    double torsione21 = 0;
    double torsione22 = 0;
    double torsione23 = 0;
    double torsione24 = 0;
    int32_t torsione25 = 0;
    double taglio41 = 0;
    double taglio42 = 0;
    double taglio43 = 0;
    double staffe12 = 0;
    double taglio44 = 0;
    double taglio45 = 0;
    double taglio46 = 0;
    double taglio47 = 0;
    double taglio48 = 0;
    double taglio49 = 0;
    double taglio50 = 0;
    double taglio51 = 0;
    double taglioMinimo = 1e10;
    double taglioMassimo = -1e10;
    double taglioMassimoModulo = -1e10;
    double rapportoInversione = 0;
    double taglioLimiteInversione = 0;
    double areaBarreInclinate = 0;
    uint8_t barreInclinate = 0;
    uint8_t torsione26 = 0;
    int32_t combTorsione = 0;
    double torsione28 = 0;
    double torsione29 = 0;
    double torsione30 = 0;
    double torsione31 = 0;
    double torsione32 = 0;
    double torsione33 = 0;
    double torsione34 = 0;
    double torsione35 = 0;
    int32_t torsione36 = 0;
    double torsione37 = 0;
    double torsione38 = 0;
    double torsione39 = 0;
    double torsione40 = 0;
    double torsione41 = 0;
    double torsione42 = 0;
    double torsione43 = 0;
    double torsione44 = 0;
    double torsione45 = 0;
    double torsione46 = 0;
    int32_t combTaglioTorsione = 0;
    double taglioTorsione02 = 0;
    double taglioTorsione03 = 0;
    double taglioTorsione04 = 0;
    double taglioTorsione05 = 0;
    double taglioTorsione06 = 0;
    double taglioTorsione07 = 0;
    double taglioTorsione08 = 0;
    double taglioTorsione09 = 0;
    double taglioTorsione10 = 0;
    double torsione47 = 0;
    double torsione48 = 0;
    double torsione49 = 0;
    double torsione50 = 0;
    double torsione51 = 0;
    double torsione52 = 0;
    double taglio52 = 0;
    double taglio53 = 0;
    double taglio54 = 0;
    double taglio55 = 0;
    double taglio56 = 0;
    double staffe13 = 0;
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
    int32_t esitoFessureRara = 1;
    int32_t esitoFessureQp = 1;
    int32_t esitoFessureFrequente = 1;
    int32_t combFessureRara = 0;
    int32_t combFessureQp = 0;
    int32_t combFessureFrequente = 0;
    double maxFessureFrequente = 0;
    double maxFessureRara = 0;
    double maxFessureQp = 0;
    double fessure01 = 0;
    double fessure02 = 0;
    double fessure03 = 0;
    double fessure04 = 0;
    double fessure05 = 0;
    double fessure06 = 0;
    double fessure07 = 0;
    double fessure08 = 0;
    double fessure09 = 0;
    double fessure10 = 0;
    double fessure11 = 0;
    double fessure12 = 0;
    double fessure13 = 0;
    double fessure14 = 0;
    double fessure15 = 0;
    double fessure16 = 0;
    double fessure17 = 0;
    double fessure18 = 0;
    double fessure19 = 0;
    double fessure20 = 0;
    double fessure21 = 0;
    double fessure22 = 0;
    double fessure23 = 0;
    double fessure24 = 0;
    double fessure25 = 0;
    double fessure26 = 0;
    double fessure27 = 0;
    double fessure28 = 0;
    double fessure29 = 0;
    double fessure30 = 0;
    double fessure31 = 0;
    double fessure32 = 0;
    double fessure33 = 0;
    int32_t fessure34 = 0;
    int32_t fessure35 = 0;
    int32_t fessure36 = 0;
    int32_t fessure37 = 0;
    int32_t fessure38 = 0;
    int32_t fessure39 = 0;
    int32_t fessure40 = 0;
    int32_t fessure41 = 0;
    int32_t fessure42 = 0;
    int32_t fessure43 = 0;
    int32_t fessure44 = 0;
    int32_t fessure45 = 0;
    double fessure46 = 0;
    double fessure47 = 0;
    double fessure48 = 0;
    uint8_t impostazioni01 = 0;
    double impostazioni02 = 0;
    double impostazioni03 = 0;
    double impostazioni04 = 0;
    double impostazioni05 = 0;
    int32_t impostazioni06 = 0;
    uint8_t impostazioni07 = 1;
    uint8_t impostazioni08 = 1;
    uint8_t impostazioni09 = 1;
    uint8_t impostazioni10 = 1;
    uint8_t impostazioni11 = 0;
    uint8_t impostazioni12 = 1;
    int32_t impostazioni13 = 0;
    int32_t impostazioni14 = 0;
    double impostazioni15 = 0;
    double impostazioni16 = 0;
    double impostazioni17 = 0;
    uint8_t impostazioni18 = 1;
    uint8_t impostazioni19 = 1;
    uint8_t impostazioni20 = 1;
    double impostazioni21 = 0;
    double impostazioni22 = 0;
    uint8_t impostazioni23 = 1;
    uint8_t impostazioni24 = 1;
    int32_t finale01 = 0;
    uint8_t finale02 = 0;
    double finale03 = 0;
    double finale04 = 0;
    double finale05 = 0;
    double finale06 = 0;
};

// Names under which the section engine's own code refers to members of this record.
//
//   engine name              member                    engine name           member
//   verPressoflessione       esitoPressoflessione      verArmaLong           esitoTensioni
//   verDiamStaffe            esitoDiametroStaffe       verTaglio             esitoTaglio
//   verTorsione              esitoTorsione             verArmaLongTors       esitoVerifica07
//   verTaglioTorsione        esitoTaglioPiuTorsione    verDuttilita          esitoDuttilita
//   verCompressione          esitoCompressione         verTrazione           esitoVerifica11
//   verLimiteSismico         esitoCompressioneSismica  verCompressioneCentrata esitoVerifica13
//   statoArmTaglio           esitoArmaturaTaglio       verInterferroLong     esitoInterasseBarre
//   verTaglioFerri           esitoStaffe               verArmaAppoggio       esitoVerifica17
//   verTaglioInversione      esitoInversioneTaglio     verPassoStaffe        esitoCalcoloStaffe
//   areaCls                  areaSezione               xBaricentro           xBaricentroSezione
//   yBaricentro              yBaricentroSezione        asseNeutroA, B, C     pianoA, pianoB, pianoC
//   angoloSicMin             angoloComb                areaReagente          soluzioneTa01
//   sxReagente, syReagente   soluzioneTa02, 03         ixxReagente, iyyReagente, ixyReagente
//                                                                            soluzioneTa04, 05, 06
//   cmbCompressioneMedia     combEstremoTa             compressioneMediaMax  estremoTa
//   areaCompressaMax         areaNonTesaMax            areaCompressaMin      areaNonTesaMin
//   cmbAreaTesaMin, Max      combAreaTesaMin, Max      cmbAreaCompressaMax   combAreaNonTesaMax
//   cmbAreaCompressaMin      combAreaNonTesaMin        verArmaMinEseguita    flagDominio
//   tipoElementoRis          tipoVerifica              cmbSicMin             combGovernante
//   cmbCompressioneMax       combGovernante2           cmbTrazioneMax        combGovernante3
//   nSicMin, mxSicMin, mySicMin, txSicMin, tySicMin    nComb, mxComb, myComb, vxComb, vyComb
//   nRdCompressione          nRd                       nRdTrazione           governante05
//   nLimiteCompressione      governante06              sicMin                coefficienteSicurezza
//   rappTaglioMin            governante14              areaFerriTesiGov      areaBarreTese
//   flessionePresente        flagTaglioPresente        altezzaUtile          altezzaUtileGovernante
//   rapportoXD               rapportoAsseNeutro        armaMinRichiesta1, 2  armaturaMinima1, 2
//   bwArmaMin                larghezzaZonaTesa         dArmaMin              altezzaUtile
//   cmbTaglio                combTaglio                nTaglio .. tyTaglio   nCombTaglio .. vyCombTaglio
//   cmbStaffe                combStaffe                primoTaglioCls        taglio17
//   primoTaglioRd2           taglio18                  nBracciStaffeRis      staffe07
//   bwTaglio                 larghezzaTaglio           hTaglio               taglio21
//   angoloTaglio             angoloCombTaglio          taglioMaxAssoluto     taglioMassimoModulo
//   areaDiagonali            areaBarreInclinate        richiedeDiagonali     barreInclinate
//   primoTorsione            torsione26                cmbTorsione           combTorsione
//   torsioneSd               torsione28                cmbTaglioTorsione     combTaglioTorsione
//   verTensCalcRara          esitoSleTensioniRara      verTensCalcQP         esitoSleTensioniQp
//   verTensAccRara           esitoSleTensioniAcciaio   cmbTensCalcRara       combSleTensioniRara
//   cmbTensAccRara           combSleTensioniAcciaio    cmbTensCalcQP         combSleTensioniQp
//   tensCalcRaraMax          maxTensioneClsRara        tensAccRaraMin        minTensioneAcciaio
//   tensCalcQPMax            maxTensioneClsQp          verFessRara, QP, Freq esitoFessureRara, Qp, Frequente
//   cmbFessRara, QP, Freq    combFessureRara, Qp, Frequente
//   aperturaFessFreq, Rara, QP                         maxFessureFrequente, Rara, Qp
//   mxFessRara, myFessRara, mxFessQP, myFessQP, mxFessFreq, myFessFreq   fessure01 .. fessure06
//   tensMinFreq, tensMinRara, tensMinQP                fessure07 .. fessure09
//   srmFreq .. tensAccFreq (8), srmRara .. tensAccRara (8), srmQP .. tensAccQP (8)
//                                                      fessure10 .. fessure33
//   k2Freq .. beta2Rara (12 integers)                  fessure34 .. fessure45
//   zetaFreq, zetaQP, zetaRara                         fessure46 .. fessure48
//   legatureSismiche         impostazioni01            passoMaxLegature      impostazioni02
//   latoArma1, latoArma2     impostazioni13, 14        nCombUlt              finale01
//   eccMinimaAttiva          finale02                  eccMinima2, eccMinima1, dimSezione2, dimSezione1
//                                                                            finale03 .. finale06
//   diamFerroMin, dimMinSez, dimMaxSez                 impostazioni15, 16, 17
//   verDimMinPilastro, verRapportoLatiPilastro         impostazioni18, 19 (20: the third flag)
//   larghezzaTrave, altezzaTrave                       impostazioni21, 22
//   verLarghezzaTrave, verRapportoTrave                impostazioni23, 24
//   deltaTaglio              taglio23                  taglioRd2, taglioRd1  taglio24, taglio25
//   coeffR, rhoL             taglio26, taglio27        armTaglioRich, armTaglioCalc
//                                                                            taglio28, taglio29
//   armStaffeRich, armPiegatiRich, armTaglioTot        taglio30, taglio31, taglio32
//   areaTesaTaglio           taglio33                  nRdTrazione           governante05
//   The same names in both: nVertPoligono, xPoligono, yPoligono, nValVertici, valVertici,
//   nValPunti, valPunti, areaTesaMin, areaTesaMax, altezzaUtileTaglio, taglioMinimo,
//   taglioMassimo, rapportoInversione, taglioLimiteInversione.
