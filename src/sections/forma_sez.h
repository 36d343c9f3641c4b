#pragma once
// One cross-section shape: a column standing on the footing, a section the footing code
// makes for a design, or a shape kept in the section archive. It holds the family, the
// family dimensions (cm), a rotation (degrees, counterclockwise), the steel-profile data,
// a closed outline of at most 120 vertices and what its geometry gives.
//
// The operations live in files by concern: forma_sez.cpp (defaults, copy, comparison),
// forma_sez_record.cpp (archive record), forma_sez_contorni.cpp (concrete outlines and
// the drawing primitives of the steel ones), forma_sez_profili.cpp (steel outlines),
// forma_sez_geometria.cpp and forma_sez_taglio.cpp (section properties).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/elem_arc_base_new.h"
#include "sections/sottotipo_t_rovescia.h"

class FileBin;
class FDC;
class GestFormaSez;

struct Vertice {
    double x = 0;
    double y = 0;
    bool operator==(const Vertice&) const = default;
};

constexpr int maxVerticiSezione = 120;
// The farthest a vertex may lie from the origin, in cm (10 km): the archive record keeps
// nothing beyond it, and every way into a shape (import, editor, archive, job) refuses it.
constexpr double coordinataMassimaSezione = 1e6;
// Told with the coordinate (cm) when a vertex lies beyond that limit or is not a number.
constexpr int testoCoordinataFuoriLimite = 20792;
inline bool coordinataSezioneValida(double v)
{
    return v >= -coordinataMassimaSezione && v <= coordinataMassimaSezione;
}
// The first of n vertices with a coordinate beyond the limit, or null.
const Vertice* verticeFuoriLimite(const Vertice* v, int n);
// Told when a vertex is asked of an outline whose 120 slots are in use.
constexpr int testoVerticiPieni = 20791;

// The families of a section (tipoSezione). The archive record keeps the number: it becomes
// a family where a record is read and a number where one is written. A family compares
// only with a family, so the code names each one; the names are in scope unqualified.
enum class TipoSezione : int32_t {
    sezNessuna = 0,   // none: a steel profile whose keyword the library does not know
    sezGenerica = 1, sezRettangolare = 2, sezRettangolareCava = 3, sezCircolare = 4,
    sezCircolareCava = 5, sezPoligonale = 6, sezPoligonaleCava = 7, sezTrapezoidale = 8,
    sezT = 9, sezI = 10, sezC = 11, sezL = 12, sezV = 13, sezTRovescia = 14,
    profTubo = 100, profCavoQuadrato = 101, profCavoRettangolare = 102, profCassone = 103,
    profCassoneConAnima = 104, profPiatto = 105, profT = 106, profI = 107,
    profIRinforzatoSopra = 108, profIRinforzato = 109, profC = 110, profCroce = 111,
    profDueCInterne = 112, profDueCEsterne = 113, profL = 114, profDueLInterne = 115,
    profDueLEsterne = 116, profDueLFarfalla = 117, profQuattroLCroce = 118,
};
using enum TipoSezione;

class FormaSez : public ElemArcBaseNew {
public:
    explicit FormaSez(GestElemBase2* gestore = nullptr);
    ~FormaSez() override = default;

    // --- archive element
    int inputPropElemento(const ElemBase2& altro) override;
    int scriviDatiElementoVar(FileBin& f) override;
    int leggiDatiElementoVar(FileBin& f) override;
    int leggiDatiElementoVarVecchio(FileBin& f) override;
    int primaDiEliminare() override { return 1; }
    int impostaDefault() override;
    int modificaProprieta(int nonUsato, std::string& nome, int nuovo) override;

    // The section editor installs itself here; it edits the shape in place and returns
    // its modal result, writing the confirmed name into the buffer.
    using Editor = std::function<int(FormaSez&, std::string& nome, int nuovo)>;
    static Editor editor;
    // Repaints the view a drawing context draws on; set by the code that owns the views.
    static std::function<void(FDC*)> ridisegnaVista;

    void azzeraDati();
    int uguale(const FormaSez& altra) const;
    void copiaDa(const FormaSez& altra);

    // --- outlines of the concrete families
    void costruisciRettangolo();
    void costruisciRettangoloCavo();
    void costruisciCerchio();
    void costruisciCerchioCavo();
    void costruisciPoligono();
    void costruisciPoligonoCavo();
    void costruisciTrapezio();
    void costruisciT();
    void costruisciI();
    void costruisciC();
    void costruisciL();
    void costruisciV();
    void costruisciTRovescia();
    void calcSottotipoTRovescia();
    void costruisciPoligonoRegolare(double raggio, double passo, double spessore);
    // Builds the outline of the current family from its dimensions; false for a family
    // without a builder (the free polygon, 111, unknown codes).
    bool costruisciContorno();

    // Drawing primitives of the steel outlines.
    void iniziaContorno(double x, double y);
    void lineaRelativa(double dx, double dy);
    void quartoDiCerchio(double dx, double dy, double r, int32_t quadrante);
    // Appends a vertex; an outline already holding 120 takes no more.
    void aggiungiVertice(double x, double y);

    int32_t calcNumLati() const;
    void chiudiContorno();
    void eliminaTuttiVertici();
    void calcIngombro();
    void calcIngombroRuotato(double angolo, double& larghezza, double& altezza,
                             double& xCentro, double& yCentro);
    // The extremes of the outline turned counter-clockwise by angolo radians about its
    // origin, the section left as it is.
    void estremiRuotati(double angolo, double& xMinimo, double& xMassimo, double& yMinimo,
                        double& yMassimo) const;

    // --- outlines of the steel profiles
    void costruisciTubo();
    void costruisciCavoQuadrato();
    void costruisciCavoRettangolare();
    void costruisciCassone();
    void costruisciCassoneConAnima();
    void costruisciPiatto();
    void costruisciProfiloT();
    void costruisciProfiloI();
    void costruisciProfiloIRinforzatoSopra();
    void costruisciProfiloIRinforzato();
    void costruisciProfiloC();
    void costruisciDueCInterne();
    void costruisciDueCEsterne();
    void costruisciProfiloL();
    void costruisciDueLInterne();
    void costruisciDueLEsterne();
    void costruisciDueLFarfalla();
    void costruisciQuattroLCroce();

    // --- geometry
    double calcArea() const;
    double calcPerimetro() const;
    int calcBaricentro();
    void calcProprieta();
    double orientaOrario();
    void ruotaVertici(double angoloGradi);
    double calcAngoloRotazione() const;
    void centraSuBaricentro();
    void centraBaricentroEVista();
    void calcScostBaricentro(double& dx, double& dy) const;
    int calcVerticiRuotati(double dx, double dy, double angolo, double* xs, double* ys) const;
    double calcAreaTaglio(double inerzia) const;
    double calcAreaTaglioX(double inerzia);
    double calcLarghezza(double y) const;
    static double calcTorsioneAngolare(double a, double b, double c, double d);
    double distanzaMinimaVertici() const;
    void estremiY(double& yMin, double& yMax) const;

    // --- drawing on the 2D context fdc (edges lying on another edge, the bridge of a
    // hollow outline, are neither drawn nor dimensioned)
    void disegna();
    // Sets fdc, then draws the outline turned by angolo (radians) about the origin,
    // moved by (dx, dy) and hatched.
    void disegnaSezione(FDC* contesto, double dx, double dy, double angolo);
    // Modes: 1 fit only when the outline leaves the window, 3 never, others always.
    void adattaFinestra(int modo);
    void numeraVertici();
    void disegnaQuoteLati();
    void operazioneVuota() {}
    // Replaces the outline with the vertices of a text file the user chooses (built with
    // the forms). The file chooser can be replaced, for tests: it gets the last folder and
    // gives the chosen path, empty for none.
    void importaVertici();
    static std::function<std::string(const std::string& cartella)> scegliFileVertici;

    // --- data (lengths in cm, angles in degrees)
    FDC* fdc = nullptr;              // where the drawing operations draw; not owned
    std::string nomeProfilo;         // designation of the chosen steel profile, at most 49
    double xBaricentro = 0, yBaricentro = 0;
    double angoloRotazione = 0;
    int32_t nVertici = 0;            // closing vertex included; 0 to 120
    int32_t nLati = 0;
    TipoSezione tipoSezione = sezRettangolare;
    SottotipoTRovescia sottotipo = SottotipoTRovescia::aliAlteEntrambeInclinate;   // of an inverted T
    double base = 30;
    double altezza = 60;
    double spessoreSup = 10;
    double baseSup = 55;
    double baseInf = 45;
    double spessoreInf = 10;
    double diametroEquivalente = 30;
    double angoloV = 25;
    double raggioRaccordo = 2;
    double datoProfiloRiservato = 2;
    double distanzaProfili = 2;
    double spessoreAnimaCentrale = 2;
    int32_t curvaInstabilita = 0;    // 0..3 for buckling curves a..d
    double basePiattoSup = 40, spessorePiattoSup = 10;
    double basePiattoInf = 35, spessorePiattoInf = 10;
    std::array<Vertice, maxVerticiSezione> vertici{};
    double area = 0;
    double inerziaTorsionale = 0;
    double inerziaX = 0, inerziaY = 0;
    double areaTaglioX = 0, areaTaglioY = 0;
    bool mostraNumeriVertici = false;
    // A section made from a name that gives no size: the editor shows its sizes empty and
    // takes them only once typed. Neither kept in the archive nor copied.
    bool misureDaDigitare = false;
    double yMax = 0, yMin = 0, xMax = 0, xMin = 0;

private:
    void anelloRettangolare(double b, double h, double sOrizz, double sVert);
    int leggiVertici(FileBin& f);
    void ridisegna();
};

// Grid label of a family in the section archive ("Rett", "Prof. a T" ...); empty for an
// unknown code.
std::string etichettaFamiglia(TipoSezione tipoSezione);
