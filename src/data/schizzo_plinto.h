#pragma once
// The dimensioned sketch of the footing in the main window: a plan at the world origin
// with the column centre at (0, 0) and, above it, a vertical section through the column
// centre with the lean concrete, the column stub or the column in its socket. Dimension
// lines carry their measured length while drawing is enabled and the field names while
// a data dialog is open. The report's bare plan with numbered corners comes from here too.
#include "data/forma_plinto.h"
#include "drawing/tela.h"

#include <string>

class DisegnoSezione;
class FDC;

// The twelve footing dimensions (cm) and the footing shape: 0 parallelepiped, any other
// value truncated pyramid.
struct MisurePlinto {
    double As = 70, Ad = 70, Bs = 70, Bg = 70;
    double as = 20, ad = 20, bs = 20, bg = 20;
    double Htot = 40, Hmin = 20, sp = 15, st = 8;
    FormaPlinto tipoForma = FormaPlinto::parallelepipedo;
};

// The socket as the sketch needs it; all zero for a job without socket.
struct ValoriBicchiere {
    double He = 0, Hi = 0, spazioSotto = 0, latoEsterno = 0;
};

// The footing's plan as the sketch draws it about the column centre, for the socket's plan
// dimensions to keep clear of its outline and of its own dimensions: inside, the area that
// carries none of them (the top face of a truncated pyramid); outside, the lines where its
// outline ends on the left (the lean concrete's) and where its As, Ad and Bg, Bs
// dimension lines lie below and on the right.
struct IngombroPianta {
    double internoSinistra = 0, internoDestra = 0, internoSotto = 0;
    double esternoSinistra = 0, esternoDestra = 0, esternoSotto = 0;
};
IngombroPianta ingombroPianta(const MisurePlinto& misure);
// 5 % of the larger base side: the sketch's unit of spacing.
double margineSchizzo(const MisurePlinto& misure);

// The column as drawn: the label written on the plan, its outline (none draws no
// outline), its turn in degrees and the box of the turned outline.
struct ColonnaSchizzo {
    std::string nome;
    const DisegnoSezione* contorno = nullptr;
    double rotazione = 0;
    double larghezza = 30, altezza = 30, xCentro = 0, yCentro = 0;
};

class SchizzoPlinto {
public:
    // disegnoAbilitato 1 writes measured lengths; dialogoFormaAperto 1 hatches the
    // cantilevers.
    SchizzoPlinto(FDC& fdc, const MisurePlinto& misure, int disegnoAbilitato, int dialogoFormaAperto);

    // Draws the whole sketch; returns the height of the footing's top in the section.
    double disegnaSchema(const ColonnaSchizzo& colonna, const ValoriBicchiere& bicchiere);
    // The report's plan: corner numbers 1 to 4 and the base outline, in a window the
    // caller has fitted.
    void disegnaPianta();
    // The column's outline in plan, turned and placed as on the footing, with its name.
    void disegnaColonna(const ColonnaSchizzo& colonna, bool conNome);

    // 5 % of the larger base side: the sketch's unit of spacing.
    double margine() const;
    // The section's base line lies this high above the plan's centre.
    double baseSezione() const;

    void pianta(double x0, double y0);
    void piantaBase(double x0, double y0);
    void piantaTronco(double x0, double y0);
    void sezione(double x0, double y0s, double w, const ValoriBicchiere& bicchiere);
    void sezioneParallelepipedo(double x0, double y0s);
    void sezioneTronco(double x0, double y0s);
    void pilastro(double x0, double yt, double w, double sinistra, double destra, const ValoriBicchiere& bicchiere);
    void tratteggiaMensole(double x0, double y0, double w, double h);

private:
    void quota(double a1, double b1, double a2, double b2, const char* nome, int estensione = 1);
    void rettangolo(double x1, double y1, double x2, double y2);

    FDC& fdc_;
    const MisurePlinto& d_;
    int modo_;
    int dialogoFormaAperto_;
    double m_;
};
