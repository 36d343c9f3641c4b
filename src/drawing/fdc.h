#pragma once
// The 2D drawing context: it projects world points of a work plane onto a canvas, fitted
// to a world window with one scale on both axes, and keeps the pen, brush and font state,
// the grid and snap settings and the saved views. Every 2D sketch of the program draws
// through it: the footing sketch of the main window, the section editor, the report plan.
#include "drawing/disposizione_testi.h"
#include "drawing/tela.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class GestPVista;
struct VistaTratteggio;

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
    // The file scriviGriglia and scriviVista write.
    static std::string fileVista(const std::string& cartella, const std::string& nome);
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
    // A segment between points of the screen plane (u, v) in a colour and pen style of its
    // own, the end pixel included; the pen width stays.
    void lineaConEstremo(double u1, double v1, double u2, double v2, TColor colore, int stile);
    void cerchio(double a, double b, double raggio);
    static int raggioPixel(double raggio, double scala);
    // A pixel coordinate within a million of the origin (0 for not a number): a damaged
    // coordinate can neither overflow an int nor send the painter on a walk.
    static int pixelLimitato(double p);
    void riempi(double a, double b, TColor bordo);
    // The 45-degree hatch of a closed outline (tratteggiaPoligono), as far as the canvas
    // shows it.
    int tratteggia(int pendenza, const double* x, const double* y, int n);
    bool vistaSulPiano(VistaTratteggio& v) const;
    void scriviTesto(const std::string& testo);
    void scriviTestoRuotato(int px, int py, double angolo, const std::string& testo);
    static int escapement(double angolo);
    void scriviEtichettaQuota(PixelPunto p1, PixelPunto p2, const std::string& etichetta);
    void scriviTestoSegmento(double a1, double b1, double a2, double b2, const std::string& testo);
    // The label is written beside the line, parallel to it, with no box hiding the line.
    // Between iniziaEtichette and posaEtichette the labels wait, and are then written where
    // none covers another label or the lines of another dimension (disponiTesti), each
    // slid along its own line or lifted off it.
    void disegnaQuota(double a1, double b1, double a2, double b2, const std::string& testo,
                      int estensione, int modo);
    void iniziaEtichette();
    void posaEtichette();
    // The height a dimension's label takes beside its line, in world units at the scale.
    double altezzaEtichetta();
    // The labels the last posaEtichette wrote, as rectangles in pixels (y downward).
    const std::vector<RettangoloTesto>& etichettePosate() const { return posate_; }
    // Point size of dimension labels: altezzaTestoQuote (a world length) at the scale, or
    // dimensioneFont when it is 0.
    int dimensioneTestoQuote() const;
    // Colour bands over a quadrilateral whose value varies linearly along its sides:
    // corners as x1, y1, v1 ... x4, y4, v4; n + 1 levels, n colours.
    void disegnaQuadrilatero(const double angoli[12], const double* livelli, const TColor* colori,
                             int n, uint8_t soloNegativi);

    // Rubber band and interactive point input. The two inputs run their own event loop
    // with a tool window (built with the forms) until a point or node is given (1) or the
    // input ends (2 for a point, 3 for a node, also when the program is quitting).
    void azzeraInput();
    void iniziaElastico(double x, double y, double z);
    void disegnaLineaElastica();
    void cancellaLineaElastica();
    void cancellaElastico();
    // After a full repaint has wiped the band: draws it again where it was.
    void ridisegnaElastico();
    void mouseMove(int shift, int x, int y);
    void mouseDown(int pulsante, int shift, int x, int y);
    void mouseUp(int pulsante, int shift, int x, int y);
    int inputPunto(void* form, const std::string& titolo, const std::string& msg1,
                   const std::string& msg2, const std::string& msg3, const std::string& gruppo,
                   const std::string& etichettaX, const std::string& etichettaY,
                   int contestoAiuto, double& x, double& y, int inizio, int modoStrumento);
    // Points are the first massimo of punti; a click picks the nearest within 20 units.
    int inputNodo(void* form, const std::string& titolo, const std::string& msg1,
                  const std::string& msg2, int contestoAiuto, const std::string& etichettaNodo,
                  int valore, int minimo, int massimo, int& numero, int inizio, int indice,
                  const struct Punto2D* const* punti);
    enum : int { pulsanteSinistro = 0, pulsanteDestro = 1, pulsanteCentrale = 2 };
    static constexpr int senzaAncora = -2000;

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
    double altezzaTestoQuote = 0;  // world height of dimension labels; 0: dimensioneFont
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
    std::string nomeVista;          // "vista3d" once the library is loaded
    int modo2D = 0;
    int elasticoAncorato = 0;
    int tastoPremuto = 0;
    int puntoDato = 0;
    int annullaInput = 0;
    int tipoElastico = 0;            // 0 none, 1 line
    double ultimoPunto[3] = {-1e9, -1e9, -1e9};
    double puntoCorrente[3] = {};
    PixelPunto pixelCorrente;
    double puntoAncora[3] = {};
    PixelPunto pixelAncora{senzaAncora, senzaAncora};
    PixelPunto inizioElastico, fineElastico;
    int elasticoVisibile = 0;
    std::string testoStato;          // pointer position while an input runs
    // Set by the view's owner: shows the canvas as it is now (after the band changed),
    // and wakes an input's event loop when a mouse event or a tool window gave a result.
    std::function<void()> aggiornaSchermo;
    std::function<void()> svegliaInput;

private:
    struct EtichettaInAttesa {
        PixelPunto p1, p2;
        std::string testo;
        TColor colore;
    };
    // Where scriviEtichettaQuota writes a label: the rectangle its letters cover.
    RettangoloTesto rettangoloEtichetta(PixelPunto p1, PixelPunto p2, const std::string& etichetta);
    void scriviEtichettaSpostata(const EtichettaInAttesa& e, double dx, double dy);
    void fontEtichetta(PixelPunto p1, PixelPunto p2);
    bool inAttesa_ = false;
    std::vector<EtichettaInAttesa> etichette_;
    std::vector<LineaOstacolo> lineeQuote_;
    std::vector<RettangoloTesto> posate_;

    void coloreCanvasPenna(TColor colore);
    void lineaPixel(PixelPunto da, PixelPunto a);
    void assi(const std::string& nomeX, const std::string& nomeY, int tipo);

    // The canvas pen as last set, so that a colour change keeps style and width.
    TColor pennaColore_ = 0xFFFFFF;
    int pennaStile_ = psSolid;
    int pennaLarghezza_ = 1;
};
