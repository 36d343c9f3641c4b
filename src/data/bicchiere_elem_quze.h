#pragma once
// The socket of the footing: a pocket with four walls on top of it into which a precast
// column is set. Heights and plan sides in cm, the plan sides either typed or derived from
// the column through the gaps and wall thicknesses.
#include "data/metodo_bicchiere.h"
#include "data/misure_bicchiere.h"
#include "foundation/base_file.h"

#include <cstdint>
#include <string>
#include <vector>

class FDC;
class SezioniColonna;
struct IngombroPianta;

class BicchiereElemQuze : public BaseFile, public MisureBicchiere {
public:
    static constexpr int32_t versioneCorpo = 128;

    // Takes the new-job values at once (leggiDefault).
    BicchiereElemQuze(Proprietario* proprietario, int* disegnoAbilitato);

    int scriviDati(FileBin& f) override;
    // 0, with the record unchanged, when the body is cut short.
    int leggiDati(FileBin& f) override;
    // A size of the socket (the sketch draws them) that is not a number within ±misuraLimite.
    void valoriRifiutati(ElencoFuoriIntervallo& elenco) const override;
    // With a socket, the sizes its dialog would refuse: heights from 50 cm (30 cm with
    // CNR 10025/98) and sides to 1000 cm, the space under the column to 100 cm, and when
    // the sides follow the column the gaps and walls as well.
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;
    void impostaDefault() override;

    // "bicch.def" of the install folder, or the built-ins, then written there.
    void leggiDefault();
    // The current values as the defaults of new jobs: "bicch.def" of the install folder,
    // the file leggiDefault reads.
    int salvaDefault();

    // Plan sides from the column outline (cm), rotated by the column angle less 90 degrees.
    void adattaAlPilastro(const std::vector<double>& x, const std::vector<double>& y,
                          double angoloPilastroGradi);
    // The same from a column of the section archive, by its name and angle (degrees);
    // nothing changes when the archive has no such section.
    void adattaAlPilastro(const SezioniColonna& archivio, const std::string& nomeSezione, double rotazione);
    // Concrete of the walls (cm³); the pocket below the column end counts as filled.
    double calcVolume() const;
    // kg, from the unit weight of the socket material (kg/m³).
    double calcPeso(double pesoSpecifico) const;
    // From the level where the column actions are taken down to the socket base: a
    // quarter of the embedded length below the top with socket code 1, else the top.
    double calcAltezzaAzioni(MetodoBicchiere metodo) const;

    // The socket over the footing sketch on the main window's drawing context: its section
    // with the base at y0 (the top of the footing in the sketch's section view) and its plan
    // about the column centre. Dimension lines carry their measures while the sketch is
    // enabled, their names otherwise.
    // With the footing's plan given, the plan's dimensions that would fall on its outline
    // or its dimension lines go outside them, beyond the footing's own.
    void disegnaSchizzo(FDC& fdc, double y0, const IngombroPianta* pianta = nullptr) const;
    void disegnaSezione(FDC& fdc, double y0, double u, int modo) const;
    void disegnaPianta(FDC& fdc, double u, int modo, const IngombroPianta* pianta = nullptr) const;
    // How far the plan's dimensions reach with their labels, about the column centre: the
    // lowest point, the leftmost and the rightmost.
    struct EstensioneQuote {
        double sotto = 0, sinistra = 0, destra = 0;
    };
    EstensioneQuote estensioneQuote(FDC& fdc, const IngombroPianta* pianta) const;

    // The values the file carries, to compare a dialog's copy with the record.
    bool stessiDati(const BicchiereElemQuze& altro) const;

    int* disegnoAbilitato;
    uint8_t presente = 0;
    uint8_t adattaPilastro = 0;  // the plan sides follow the column
    double SpazioInf = 3, SpazioSup = 5; // gap between wall and column, base and top
    double SpessInf = 10, SpessSup = 10; // wall thickness, base and top

private:
    // The plan sides around a column box du across B and dv across A.
    void adattaAlRettangolo(double du, double dv);
};
