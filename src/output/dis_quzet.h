#pragma once
// The construction drawing of one isolated footing, on one sheet in cm: the outline
// plan, the plans of the bottom bars and of the bent bars, sections A-A and B-B with
// every bar, a schedule of each bar type, the starter-bar detail, the socket detail, a
// graphic scale and a title block. It writes each bar group's mark and cut length into
// the reinforcement record, where the bill of bars reads them.
#include "data/dati_arma_quz.h"
#include "data/forma_plinto.h"
#include "drawing/ferri_sagomati.h"
#include "footing/bande_disegno.h"
#include "footing/sviluppi_disegno.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

#include <string>
#include <vector>

class DisBicchiere;
class Materiale;
class GestLineeOGL;
class GestQuoteOGL;
class GestCerchiOGL;
class GestArchiOGL;

// The bars that one section cuts: position from the section's left end (cm), mark,
// diameter (mm). Growable: a section may cut any number of bars.
struct FerroSezione {
    double posizione = 0;
    int pos = 0;
    double diametro = 0;
};
using ElencoFerriSezione = std::vector<FerroSezione>;

// The rows of bent shear bars the design's table holds: a count that needs more (the design
// says so) is drawn with these rows.
constexpr int fileMaxPiegati = 49;

// Smallest and largest abscissa of each row of bent bars as drawn in its section.
struct EstremiFile {
    std::vector<double> min = std::vector<double>(51, 0), max = std::vector<double>(51, 0);
};

struct DatiDisQuzet {
    DatiArmaQuz* datiArma = nullptr;
    const Materiale* materiale = nullptr;
    DisBicchiere* disBicchiere = nullptr;
    double offBicchiereX = 0, offBicchiereY = 0;
    std::string nomeSezione;
    std::vector<double> xPil, yPil;   // column outline, m, centred and turned; first vertex repeated
    double larghPilX = 0, larghPilY = 0;
    FormaPlinto forma = FormaPlinto::parallelepipedo;
    double As = 0, Ad = 0, Bs = 0, Bg = 0, as = 0, ad = 0, bs = 0, bg = 0;
    double Htot = 0, Hmin = 0, sp = 0;
    double sporgenza[4] = {};         // lean concrete beyond the base: left, right, top, bottom
    double composMagrone = 0;
    double heBicchiere = 0, aeiBicchiere = 0, beiBicchiere = 0;
    std::string nomeLavoro;
    float scala = 50, txtQuote = 2;
    // Where a foreign code's straight bars lie across the base, x and y bars
    // (footing/bande_disegno.h), handed by the caller: as the check recorded them, or as it
    // would lay bars it did not check. A foreign code's drawing lays no straight bar without.
    BandeDritti bandeDritti;
    // How long a foreign code's bars of each direction must develop, ld, handed by the caller
    // with the band (footing/sviluppi_disegno.h).
    SviluppiBarre sviluppi;
    MetodoCalcolo metodoCalcolo = MetodoCalcolo::statiLimite;
    Normativa normativa = normativa::dm1996;
    GestLineeOGL* linee = nullptr;
    GestQuoteOGL* quote = nullptr;
    GestCerchiOGL* cerchi = nullptr;
    GestArchiOGL* archi = nullptr;
};

class DisQuzet {
public:
    explicit DisQuzet(const DatiDisQuzet& dati);
    void disegna(bool conTesti);

    // conNome false leaves the column's name out: a plan whose bars cross the column
    // would cover it; the bare plan names it.
    void disegnaPianta(double x0, double y0, bool conNome = true);
    void disegnaSezione(int numero, double x0, double y0, double larghPil, double e1, double e2, double t1,
                        double t2, bool quoteAltezza, double dosaggio, double sporg1, double sporg2,
                        double hBicchiere);
    void scalaGrafica(double x, double y);
    void cartiglio(double x, double y);

    // dir 1: the x bars, 2: the y bars.
    double ferroDritto(double x0, double y0, double e1, double e2, double t1, double t2, int dir, int n,
                       double diam, int pos, bool inSezione);
    double staffone(double x0, double y0, double e1, double e2, double t1, double t2, int n, double diam,
                    int pos, bool inSezione);
    double ferriL(double x0, double y0, double diam, int pos, bool inSezione, ElencoFerriSezione& elencoX,
                  ElencoFerriSezione& elencoY);
    double ferriRipresa(double asse, double base, double larghPil, double diamSotto, int n, double diam,
                        bool inSezione);
    void puntiSezione(double x0, double y0, const ElencoFerriSezione& elenco, bool sezioneA);

    void pianoFerriInferiori(double x0, double y0, ElencoFerriSezione& elencoX, ElencoFerriSezione& elencoY);
    void pianoStaffoni(double x0, double y0, ElencoFerriSezione& elencoX, ElencoFerriSezione& elencoY);

    // The mark of a bent-bar shape of this length in the schedule being drawn: the one of
    // an earlier row of the same length, or the next free one.
    int posizioneSagoma(double lunghezza);
    double ferroPiegato(double x0, double y0, double e1, double e2, double t1, double t2, double xa, double xb,
                        int dir, int n, double diam, int pos, bool inSezione, double& xMax, double& xMin);
    // From one row of a bent-bar schedule to the next: the bar's height, its label under it
    // (clear of the lengths of the slopes) and the lengths beside its legs, at any scale.
    double passoFilaPiegati() const { return d_.Htot + 4 * h; }
    double piegatiTaglio(double x0, double y0, double e1, double e2, double t1, double t2, double* x1,
                         double* x2, int dir, int n, double diam, int pos, bool inSezione, double& yFine,
                         EstremiFile& estremi);
    double piegatiPunzonamento(double x0, double y0, double e1, double e2, double t1, double t2, int file,
                               const double* x1, const double* x2, int dir, int n, double diam, int pos,
                               bool inSezione, double& yFine, EstremiFile& estremi);
    void pianoPiegatiTaglio(double x0, double y0, const EstremiFile& estX, const EstremiFile& estY, double xB);
    void pianoPiegatiPunz(double x0, double y0, const EstremiFile& estX, const EstremiFile& estY, double xB);

    // Anchorage of a bar of direction dir: its cover to the axis r, its leg g (cm, from the
    // axis of the bar along the base to the leg's end), the length it needs from the column
    // axis, 2 la, and the bends' radius at the axis (0: the drawing's usual three diameters).
    struct Ancoraggio {
        double r = 0, g = 0, dueLa = 0, raggio = 0;
    };
    Ancoraggio ancoraggioDritti(int dir, double diam) const;
    Ancoraggio ancoraggioPiegati(int dir, double diam) const;

    double h = 0;
    int contaFerri = 0;

    // One end of a straight bar: bottom corner, leg top and leg end.
    struct Estremo {
        double cx = 0, cy = 0, tx = 0, ty = 0, ex = 0, ey = 0;
    };
    Estremo estremoSinistro(double x0, double y0, double e1, double t1, double e2, const Ancoraggio& a) const;
    Estremo estremoDestro(double x0, double y0, double e2, double t2, double e1, const Ancoraggio& a) const;

private:
    struct Livelli;
    Livelli livelli() const;
    void stileQuote(const std::string& layer, int orizz, int vert);
    void etichetta(double x1, double y, double x2, const std::string& testo);
    void disegnaPilastro(double x0, double y0, bool conNome);
    void segniSezione(double x0, double y0);
    void distribuisci(bool dirX, int nChiusi, double diamChiusi, int n, double diam, double e, double bx,
                      double by, double x0, double y0, ElencoFerriSezione& elenco, int pos);
    void fascia(bool dirX, double x0, double y0, double bx, double by, double s, double t, double e, int n,
                int tipo, ElencoFerriSezione& elenco, int pos, double diam);
    // The straight bars of a foreign code where bandeDritti lays them: evenly, or in the
    // short direction's central band and beside it.
    void distribuisciEstera(bool dirX, double e, double bx, double by, double x0, double y0,
                            ElencoFerriSezione& elenco, int pos, double diam);
    // One straight bar at v across the base, with its leader to the label at (bx, by).
    void ferroInPianta(bool dirX, double x0, double y0, double bx, double by, double v, double e,
                       ElencoFerriSezione& elenco, int pos, double diam);
    void ferriPiegatiNelleSezioni(double xB, double yTaglio, double yPunz, double ySez,
                                  double xP);
    void rampaPiegato(double x0, double y0, double e1, double e2, double t1, double t2,
                        double bx, double& tx, double& ty, double& ex, double& ey, const Ancoraggio& a) const;
    double arrotonda(double l) const;
    ListeFerro liste() const;
    std::string nomeLayer(int indice) const;

    DatiDisQuzet d_;
    double L = 0, B = 0;
    // The rows a schedule call has drawn so far: count and developed length of each.
    std::vector<DatiArmaQuz::SagomaPiegato> righeScheda_;
};
