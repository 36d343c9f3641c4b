#pragma once
// The 2D drawing context: it projects world points of a work plane onto a canvas, fitted
// to a world window with one scale on both axes, and keeps the pen, brush and font state,
// the grid and snap settings and the saved views. Every 2D sketch of the program draws
// through it: the footing sketch of the main window, the section editor, the report plan.
#include "drawing/tela.h"

#include <array>
#include <string>
#include <vector>

class GestPVista;

class FDC {
public:
    // The first window is given by two opposite corners.
    FDC(void* proprietario, Tela* tela, double x1, double y1, double x2, double y2);
    virtual ~FDC();
    FDC(const FDC&) = delete;
    FDC& operator=(const FDC&) = delete;

    virtual void operazioneVuota() {}

    // View and window.
    void calcMatrice();
    void aggiornaDimensioni();
    void impostaFinestra(double xA, double xB, double yA, double yB);
    void proietta(double x, double y, double z, double& u, double& v) const;
    PixelPunto mondoSchermo(double u, double v) const;
    PixelPunto mondoSchermo3D(double x, double y, double z) const;
    PixelPunto pianoSchermo(double a, double b) const;
    void schermoMondo(int px, int py, double& u, double& v) const;
    void schermoPiano(int px, int py, double& x, double& y, double& z);
    void vistaPiano(double u, double v, double& x, double& y, double& z);
    // Rounds to a multiple of the step; halves go toward zero.
    static double arrotonda(double valore, double passo);

    // Grid, snap, axes and view files.
    void vistaPredefinita(int scalaUnita);
    void disegnaGriglia(TColor colore);
    void disegnaAssi(const std::string& nomeX, const std::string& nomeY, int tipo);
    void freccia(double x, double y, double angolo, double lunghezza, const std::string& testo);
    void agganciaSnap(double& x, double& y, double& z) const;
    // Edits grid and snap in the grid dialog (built with the forms); 1 after OK.
    int dialogoGriglia(int unitaCentimetri);
    void scriviGriglia(const std::string& cartella, const std::string& nome) const;
    int leggiGriglia(const std::string& cartella, const std::string& nome);
    void scriviVista(const std::string& cartella, const std::string& nome) const;
    // A step the dots, ticks and snap can advance by.
    static bool passoValido(double passo) { return passo > 0; }

    // Pen, brush and font.
    void setColorePenna(TColor colore);
    void setStileLinea(int stile, int larghezza);
    void setPennello(TColor colore, int stile);
    void applicaFont();
    void setAllineamentoTesto(int flag);
    int getDimensioneFont() const { return dimensioneFont; }
    void setColoreTesto(TColor colore);
    int getPennaX() const { return tela->posizionePenna().x; }
    int getPennaY() const { return tela->posizionePenna().y; }

    // Drawing in in-plane world coordinates of the work plane.
    void spostaA(double a, double b);
    void lineaA(double a, double b);
    void linea(double a1, double b1, double a2, double b2);
    void spostaRelativo(int dx, int dy);
    void puntoColore(double a, double b, TColor colore);
    void cerchio(double a, double b, double raggio);
    static int raggioPixel(double raggio, double scala);
    // A pixel coordinate within a million of the origin (0 for not a number): a damaged
    // coordinate can neither overflow an int nor send the painter on a walk.
    static int pixelLimitato(double p);
    void riempi(double a, double b, TColor bordo);
    int tratteggia(int pendenza, const double* x, const double* y, int n);
    void scriviTesto(const std::string& testo);
    void scriviTestoRuotato(int px, int py, double angolo, const std::string& testo);
    static int escapement(double angolo);
    void scriviTestoSegmento(double a1, double b1, double a2, double b2, const std::string& testo);
    void disegnaQuota(double a1, double b1, double a2, double b2, const std::string& testo,
                      int estensione, int modo);
    // Colour bands over a quadrilateral whose value varies linearly along its sides:
    // corners as x1, y1, v1 ... x4, y4, v4; n + 1 levels, n colours.
    void disegnaQuadrilatero(const double angoli[12], const double* livelli, const TColor* colori,
                             int n, uint8_t soloNegativi);

    Tela* getTela() const { return tela; }
    double getScala() const { return scalaPixel; }

    // State (names as the users of the context know them).
    GestPVista* gestViste = nullptr;
    int abilitato = 0;
    void* proprietario = nullptr;
    Tela* tela = nullptr;
    int modoUtente = 0;
    uint8_t setCaratteri = 1;
    int dimensioneFont = 10;
    TColor coloreTesto = 0xFFFFFF;
    TColor colorePenna = 0xFFFFFF;
    std::string nomeFont = "Courier New";
    uint8_t stileFont = 0;
    uint8_t testoTrasparente = 1;
    int allineamentoTesto = TA_BOTTOM;
    RettangoloPixel rettangoloClient;
    int origineSchermoX = 0;
    int origineSchermoY = 0;
    double matriceProiezione[3][2] = {};  // column 0 the screen right axis U, 1 the up axis V
    double direzioneVista[3] = {};
    double bersaglio[3] = {};
    double occhio[3] = {};
    double angoloElevazione = 0;
    double angoloAzimut = 0;
    double terzaCoordinata = 0;
    double passoGriglia = 1;
    uint8_t grigliaAttiva = 1;
    double passoSnap = 0.1;
    uint8_t snapAttivo = 1;
    int piano = 0;
    int pianoPredefinito = 0;
    double scalaPixel = 1;
    double finestraMondo[4] = {};  // xMin, yMax, xMax, yMin
    double limitiGriglia[4] = {};  // xMin, yMax, xMax, yMin
    uint8_t inputAttivo = 0;
    int modo2D = 0;
    int elasticoAncorato = 0;

private:
    void coloreCanvasPenna(TColor colore);
    void lineaPixel(PixelPunto da, PixelPunto a);
    void assi(const std::string& nomeX, const std::string& nomeY, int tipo);

    // The canvas pen as last set, so that a colour change keeps style and width.
    TColor pennaColore_ = 0xFFFFFF;
    int pennaStile_ = psSolid;
    int pennaLarghezza_ = 1;
};
