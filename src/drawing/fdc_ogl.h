#pragma once
// The drawing device of the construction-drawing window. It keeps colour and line style,
// turns circles and arcs into line strips, and holds the view: an orthographic window,
// three rotations, a translation and the depth range, with the projection built here and
// handed to OpenGL. It converts between world points and window pixels (origin at the
// lower left, y upward), drives the navigation by commands, wheel and mouse, keeps the
// saved views and writes the view file. The OpenGL panel implements the output hooks;
// here they do nothing, so the whole view logic runs without a display.
#include "drawing/tela.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct VerticeOGL {
    double x = 0, y = 0, z = 0;
};

// The form that fits its drawing into the window.
class TFormOGL {
public:
    virtual ~TFormOGL() = default;
    // Moves the view so that the drawing's projected extents are centred on the panel.
    virtual void centraVista() = 0;
    // Zooms so that the projected extents fill the panel with a margin.
    virtual void adattaVista() = 0;
};

// One saved view: window, depth range, rotations and translation.
struct PVistaOGL {
    float sinistra, destra, basso, alto, vicino, lontano, rotX, rotY, rotZ, traslX, traslY, traslZ;
};

// Mouse buttons and held keys of the mouse events.
enum : int { tastoSinistro = 1, tastoDestro = 2, tastoCentrale = 4 };
enum : int { maiuscolo = 1, alt = 2, ctrl = 4 };

class FDCOGL {
public:
    explicit FDCOGL(TFormOGL* proprietario = nullptr);
    virtual ~FDCOGL() = default;

    void setColore(TColor colore);
    void setColoreTesto(TColor colore);
    void setStileLinea(uint8_t tipo, int larghezza);
    void linea(double x1, double y1, double z1, double x2, double y2, double z2);
    void quadrilatero(const VerticeOGL& a, const VerticeOGL& b, const VerticeOGL& c, const VerticeOGL& d);
    void cerchio(double cx, double cy, double cz, double raggio);
    // Counterclockwise from inizio to fine (radians) at z = 0.
    void arco(double cx, double cy, double inizio, double fine, double raggio);
    // Between two window pixels.
    void lineaPixel(int x1, int y1, int x2, int y2);
    // The outline of a text in font units, baseline along x from the origin, and its size;
    // false when the panel has no font.
    virtual bool contornoTesto(const std::string& testo, std::vector<std::vector<VerticeOGL>>& contorno,
                               double& larghezza, double& altezza) const;
    // A text of the plane z = 0 as the paper has it: its baseline at the angle (radians) from
    // the point, the font em high (drawing units), set on the point by the alignment flags
    // (TA_...), in the text colour. Here its outline; the panel writes it filled.
    virtual void scriviTesto(double x, double y, double angolo, double em, int allineamento,
                             const std::string& testo, const std::string& font);
    // The em and the average character width of the font whose cell is that high.
    virtual void metricheTesto(const std::string& font, double cella, double& em, double& media) const;

    TColor colore() const { return colore_; }
    TColor coloreTesto() const { return coloreTesto_; }
    uint8_t tipoLinea() const { return tipoLinea_; }
    int larghezzaLinea() const { return larghezza_; }
    // Stipple pattern of a line type; 0 for continuous.
    static uint16_t motivoTratteggio(uint8_t tipo);

    // View set-up and projection.
    void valoriIniziali();
    void vistaPredefinita(int unita);
    void ridimensiona(int larghezza, int altezza);
    void impostaProiezione();
    void leggiMatrici();
    void aggiornaPiano();

    // Projections with the matrices last read.
    bool mondoSchermoPreciso(double x, double y, double z, double& sx, double& sy, double& sz) const;
    void mondoSchermo(double x, double y, double z, int& sx, int& sy) const;
    bool schermoMondo(double sx, double sy, double sz, double& x, double& y, double& z) const;
    bool schermoPiano(double sx, double sy, double& x, double& y, double& z) const;

    // View steps and commands.
    double passo() const;
    void zoomPiu();
    void zoomMeno();
    void traslaSu();
    void traslaGiu();
    void traslaSinistra();
    void traslaDestra();
    void ruotaXPiu();
    void ruotaXMeno();
    void ruotaZPiu();
    void ruotaZMeno();
    void rotazioneIniziale();
    void vistaStandard(float rotX, float rotY, float rotZ);
    void applicaVista();
    void comandoVista(int comando);
    void zoomTutto();
    // Mouse position in panel pixels (y downward).
    void zoomRotellaSu(int x, int y);
    void zoomRotellaGiu(int x, int y);

    // Mouse, in panel pixels with y downward; mouseMuove turns y into window coordinates.
    int mouseGiu(int tasto, int tasti, int x, int y);
    void mouseMuove(int tasti, int x, int& y);
    int mouseSu(int tasto, int tasti, int x, int y);
    int tastiPremuti = 0;  // buttons held, for the moves

    // Rubber band and window zoom.
    int acquisisciElastico(int& xa, int& xb, int& ya, int& yb, int tipo, const std::string& titolo = {},
                           const std::string& messaggio = {});
    void zoomFinestra();
    void centraSuPunto(int px, int py);
    void adattaAFinestra(int xa, int xb, int ya, int yb);
    void disegnaRettangoloElastico();
    void cancellaRettangoloElastico();
    void disegnaLineaElastica();
    void cancellaLineaElastica();
    void cancellaElastico();
    // The band erased and drawn again at the pointer; its anchor re-projected first when
    // the view changed under it.
    void ridisegnaElastico(bool riproietta);
    void azzeraInput();
    void riproiettaAncora();
    // The band on screen, painted over the drawing by the panel.
    bool bandaVisibile() const { return bandaDisegnata_; }
    std::array<int, 4> banda() const { return banda_; }
    // Set by the floating form or by Enter and Escape: the band input ends.
    void terminaElastico() { fatto_ = true; }

    // Saved views and the view file.
    void salvaVistaCorrente();
    void vistaPrecedente();
    PVistaOGL vistaCorrente() const;
    void impostaVista(const PVistaOGL& v);
    // "<cartella><nome>OGL.vst"; nothing when it cannot be written.
    void scriviVista(const std::string& cartella, const std::string& nome) const;
    static constexpr int massimoViste = 20;
    const std::deque<PVistaOGL>& visteSalvate() const { return viste_; }

    // The view.
    float sinistra = 0, destra = 0, basso = 0, alto = 0;
    float rotX = -40, rotY = 0, rotZ = -30;
    float traslX = 0, traslY = 0, traslZ = 0;
    uint8_t prospettiva = 0;
    float limiteValori = 8e7f, limiteEstensione = 50000;
    float sinistraDefault = -20, destraDefault = 20, altoDefault = 20, bassoDefault = -20;
    float vicino = -500, lontano = 1000;
    float aspetto = 2;
    uint8_t mantieniVista = 0;
    double terzaCoordinata = 0;
    int piano = 0, pianoDefault = 0;  // 0 XY, 1 XZ, 2 YZ
    float passoZoom = 0.1f;
    uint8_t adattaAuto = 1;
    double centroRotX = 0, centroRotY = 0, centroRotZ = 0;
    int abilitato = 0;
    int navigazione = 1;
    uint8_t rotazioneMouse = 0;
    bool pannelloVisibile = true;
    std::string nomeVista;
    TFormOGL* proprietario = nullptr;

    // The panel in pixels.
    int larghezzaPannello = 1, altezzaPannello = 1;

    // Matrices (column-major, as OpenGL) and viewport last read.
    std::array<double, 16> modelView{}, proiezione{};
    std::array<int, 4> viewport{};

    // Point input.
    uint8_t inputAttivo = 0;
    uint8_t ancoraImpostata = 0;
    uint8_t puntoDato = 0, rettangoloFatto = 0, lineaFatta = 0, fine = 0;
    int16_t tipoElastico = 0;  // 0 none, 1 line, 2 rectangle
    std::array<double, 3> ultimoMondo{}, correnteMondo{}, ancoraMondo{};
    std::array<int, 2> ultimoPixel{}, correntePixel{}, ancoraPixel{-2000, -2000};

protected:
    virtual void emettiColore(TColor) {}
    // motivo 0 turns the stipple off.
    virtual void emettiStile(int /*larghezza*/, uint16_t /*motivo*/) {}
    virtual void emettiStriscia(const std::vector<VerticeOGL>&) {}
    virtual void emettiQuadrilatero(const std::array<VerticeOGL, 4>&, const VerticeOGL& /*normale*/) {}
    virtual void emettiProiezione() {}
    // Repaint at once / at the next turn of the event loop.
    virtual void ridisegnaSubito() {}
    virtual void invalida() {}
    virtual void cursore(int /*numero*/) {}
    // The floating form of the band input, and the loop that waits for the band.
    virtual void mostraFormElastico(const std::string& /*titolo*/, const std::string& /*messaggio1*/,
                                    const std::string& /*messaggio2*/) {}
    virtual void nascondiFormElastico() {}
    // Runs the events until the band is done or given up; without a panel it gives up.
    virtual void attendiElastico() { fatto_ = true; }

private:
    void pezzoArco(double cx, double cy, double da, double a, double raggio);
    void reimpostaFinestra();
    bool finestraFuoriLimiti() const;
    void zoomRotella(int x, int y, double segno);
    void puntoMouse(int x, int y, double& wx, double& wy) const;
    void segueBanda(int x, int y, bool vistaCambiata);

    TColor colore_ = 0xFFFFFF;
    TColor coloreTesto_ = 0xFFFFFF;
    uint8_t tipoLinea_ = 0;
    int larghezza_ = 1;
    uint16_t motivo_ = 0;

    std::deque<PVistaOGL> viste_;
    float ultimoX_ = 0, ultimoY_ = 0;  // world point of the last press or drag step
    bool premuto_ = false, trascinato_ = false, occupato_ = false, zoomFinestraInCorso_ = false;
    bool fatto_ = false;
    bool bandaDisegnata_ = false;
    std::array<int, 4> banda_{};
};
