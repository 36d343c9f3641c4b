#pragma once
// Plan and height dimensions of the footing, in cm, measured from the column centre.
#include "foundation/base_file.h"

struct IngombroPianta;

class DatiForm;
class FDC;

// World window of the sketch: the plan at (x0, y0) with the section above it.
struct FinestraSchizzo {
    double sinistra, destra, basso, alto;
};

class DatiDime : public BaseFile {
public:
    DatiDime(Proprietario* formPrincipale, DatiForm* datiForm, int* disegnoAbilitato,
             int* dialogoFormaAperto);

    int scriviDati(FileBin& f) override;
    // Always reads the whole body; 0 only when the file ends inside it (record unchanged).
    int leggiDati(FileBin& f) override;
    // A dimension that is not a number within ±misuraLimite (the sketch draws them all); the
    // dialog's range, 0 to misuraMassima cm, is what fuoriIntervallo lists.
    void valoriRifiutati(ElencoFuoriIntervallo& elenco) const override;
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;
    static constexpr double misuraMassima = 1000;

    void leggiDefault();
    void salvaDefault();
    void impostaPredefiniti();

    // Concrete volume of the footing in cm³, lean concrete excluded.
    double calcVolume() const;
    // 5 % of the larger base side: the sketch's unit of spacing.
    double margineSchizzo() const;
    FinestraSchizzo finestraSchizzo(double x0, double y0, double extra, double margine) const;
    // Fits the main context's window to the sketch; extra is the socket's outer height.
    void adattaFinestra(double extra);
    // The window enlarged, when need be, to take in a point below, left or right of the
    // footing's (a socket's plan dimensions placed outside the footing's own).
    void allargaFinestra(double extra, double sotto, double sinistra, double destra);
    // The plan as the sketch draws it, for the socket's dimensions.
    IngombroPianta ingombroPianta() const;
    // The dimensioned sketch on the main context (the socket values all 0 without a
    // socket); returns in yTesta the height of the footing's top in the section view.
    void disegnaSchema(double& yTesta, double He, double Hi, double spazioSotto, double latoBase);
    // The report's plan with numbered corners, in a window fitted to it.
    void disegnaPianta();
    // The column's outline over that plan.
    void disegnaColonnaInPianta();

    Proprietario* formPrincipale;
    FDC* fdc;
    DatiForm* datiForm;
    int* disegnoAbilitato;
    int* dialogoFormaAperto;

    double As = 70, Ad = 70, Bs = 70, Bg = 70;   // base edges: -x, +x, +y, -y
    double as = 20, ad = 20, bs = 20, bg = 20;   // top face of a truncated pyramid
    double Htot = 40;
    double Hmin = 20;   // prismatic slab under the sloped faces
    double sp = 15;     // lean-concrete thickness, 0 for none
    double st = 8;      // lean-concrete overhang on every side

    static constexpr int32_t marcatore = 12345;
    static constexpr int32_t versione = 140;
};
