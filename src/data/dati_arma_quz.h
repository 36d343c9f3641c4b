#pragma once
// Reinforcement of the footing and of its socket: the designer's choices (diameters,
// cover, spacings, anchorages, starter bars) and the bars placed per direction, which the
// design fills from the results and the user may change for a verification.
#include "data/armatura_bicchiere.h"
#include "data/armatura_direzione.h"
#include "foundation/base_file.h"

#include <cstdint>
#include <string>
#include <vector>

class DatiArmaQuz : public BaseFile {
public:
    explicit DatiArmaQuz(Proprietario* formPrincipale);

    int scriviDati(FileBin& f) override;
    // Reads every older body it knows and brings it up to date. A body whose counts lie
    // beyond their tables, or a file ending inside the body, is refused with 0 and the
    // record is left as it was.
    int leggiDati(FileBin& f) override;
    // A cover, anchorage or starter-bar value (the construction drawing reads them) or a
    // value no dialog shows that is not a number within ±misuraLimite, a count that does not
    // fit its table (0 to 99, diameters 0 to 6); the design dialog's ranges, the available
    // diameters and the spacings included, are what fuoriIntervallo lists.
    void valoriRifiutati(ElencoFuoriIntervallo& elenco) const override;
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;

    void leggiDefault();
    void salvaDefault();
    void azzeraArmature();
    // The socket bars as a job that was never designed has them: none.
    void azzeraBarreBicchiere();
    // Whether the record holds a socket bar of some count and diameter.
    bool haBarreBicchiere() const;
    // From the footing results image (7,056 bytes) and the socket results image (2,040
    // bytes); 0 and nothing copied when the image is shorter.
    int copiaDaRisulQuz(const std::vector<uint8_t>& risultati);
    int copiaDaRisulBicc(const std::vector<uint8_t>& risultati);
    // The fields the two dialogs edit are equal.
    bool stessiDati(const DatiArmaQuz& altro) const;
    // The cover of the stored lower bars of a direction (1 x, 2 y), in cm: the y bars lie
    // on the straight x bars, as the construction drawing lays them.
    double copriferroInferiore(int direzione) const;
    // The cover of the stored top bars of a direction, in cm: the y stirrup-bars lie under
    // the x ones, when x has a top layer.
    double copriferroSuperiore(int direzione) const;

    double copriferro = 4;
    int numDiamBarre = 3;
    int numDiamPunz = 3;
    double diamBarre[6] = {10, 12, 16, 0, 0, 0};   // the sixth is never saved
    double diamPunz[6] = {10, 12, 16, 0, 0, 0};    // the sixth is never saved
    double diamFerriRipresa = 12;
    double diamFerriL = 10;
    double ancorPiegati = 10;        // multiples of the diameter
    double ancorAltro = 10;
    double ancorDritti = 5;
    double ancorFerriL = 10;
    double ancorFerriRipresa = 5;    // cm
    double distMinBarre = 2;
    double distMaxBarre = 40;
    double sporgenzaFerriRipresa = 50;
    int staffoniChiusi = 1;
    int numMinStaffoni = 2;
    int ferriL = 1;
    int numFerriRipresa = 4;
    int ferriU = 0;
    int opzioneAltra = 1;
    // Left by the construction drawing; never saved.
    int posFerriL = 0, posFerriRipresa = 0;
    double lungFerriL = 0, lungFerriRipresa = 0;
    int nFerriRipresa = 0;           // the starter bars as cut (a U pair is one bar)
    // Each row shape of bent bars as the drawing's schedule labels it: its count of bars,
    // one bar's developed length (cm) and its mark (rows of one length share one); x and
    // y. Left by the drawing; never saved.
    struct SagomaPiegato {
        int numero = 0;
        double lunghezza = 0;
        int posizione = 0;
    };
    std::vector<SagomaPiegato> sagomeTaglio[2], sagomePunz[2];
    // Each bar shape of the socket as the drawing's details label it: the bill's text of
    // its group, its mark, count of bars, diameter (mm) and one bar's developed length
    // (cm), in the order of the marks. Left by the drawing; never saved.
    struct SagomaBicchiere {
        std::string descrizione;
        int posizione = 0;
        int numero = 0;
        double diametro = 0;
        double lunghezza = 0;
    };
    std::vector<SagomaBicchiere> sagomeBicchiere;
    double valoreRisultati = 0;      // from the footing results; never saved

    int numDiamBicc = 5;
    double diamBicc[6] = {8, 10, 12, 14, 18, 0};
    double copriferroBicc = 2;
    double distMaxFerriOrizzBicc = 10;
    double distMaxFerriVertBicc = 10;
    bool staffeVertChiuseBicc = false;
    bool staffeOrizChiuseBicc = false;
    bool armaturaSimmBicc = false;
    int parBicc[3] = {2, 8, 1};      // working values, never saved
    bool flagBicc[3] = {};

    ArmaturaDirezione armaturaX;
    ArmaturaDirezione armaturaY;
    int numFilePunz = 1;
    double inclinazionePunz = 45;    // degrees
    ArmaturaBicchiere barreBicc1;
    ArmaturaBicchiere barreBicc2;
    DatiBicc datiBicc;

    static constexpr double marcatore = 12345.678;
    static constexpr int32_t versione = 132;
    static constexpr int dimensioneRisulQuz = 7056;
    static constexpr int dimensioneRisulBicc = 2040;

private:
    void impostaOpzioniBicchiere();
    void leggiDalla192(FileBin& f, int versioneLetta);
    void aggiornaVersione(int versioneLetta);
    bool contiValidi() const;
};
