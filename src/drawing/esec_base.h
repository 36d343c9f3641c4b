#pragma once
// The output side of the construction drawing: it decides when the drawing is rebuilt,
// how it lies on the printed sheet and where it goes (window, preview, paper, DXF), and
// runs the commands of the construction-drawing window by number. Building the drawing
// itself is the derived class's.
#include "drawing/opzioni_cad.h"
#include "drawing/stampante.h"
#include "drawing/tela.h"

#include <functional>
#include <memory>
#include <string>

class DatiCad;
class Disegno;
class FDCOGL;

// Whether the bars the drawing shows are those a calculation checked: the results of the
// data as they are now, results older than the data, results of these data by the method
// that is no longer set, or none at all.
enum class StatoRisultati { aggiornati, nonAggiornati, altroMetodo, mancanti, versionePrecedente };

// The construction-drawing window, as the output drives it.
class FinestraEsecutivo {
public:
    virtual ~FinestraEsecutivo() = default;
    virtual FDCOGL* dispositivo() = 0;
    virtual int mostraModale() = 0;
    virtual void setColoreFinestra(TColor colore) = 0;
    virtual void ridisegna() = 0;
    // The preview items off and the end-preview items on while in preview, and back.
    virtual void mostraStatoAnteprima(bool inAnteprima) = 0;
    // The save dialog of the DXF export; false when cancelled.
    virtual bool scegliFileDxf(const std::string& proposto, const std::string& cartella,
                               std::string& scelto) = 0;
    // The CAD settings and the rotation, origin and font dialog; true on OK.
    virtual bool dialogoDatiCad(DatiCad& dati) = 0;
    virtual bool dialogoRotOrig(DatiCad& dati) = 0;
    // The notice over the drawing that it shows data no calculation checked; empty: none.
    virtual void mostraAvvisoDati(const std::string& /*testo*/) {}
};

// What the output needs of the main form.
class PrincipaleEsecutivo {
public:
    virtual ~PrincipaleEsecutivo() = default;
    virtual std::string dirDatiLavoro() const = 0;
    virtual std::string nomeLavoro() const = 0;
    virtual void scriviConfigurazione() = 0;
    // Back to the footing sketch, repainted at once.
    virtual void mostraSchizzo() = 0;
    virtual void invalida() = 0;
    // True the first time it is asked for the named marker of the install folder, which it
    // then leaves there; false afterwards, and where there is no install folder.
    virtual bool primaVolta(const std::string& /*marcatore*/) { return false; }
    // Whether the job's results are those of its data now.
    virtual StatoRisultati statoRisultati() { return StatoRisultati::aggiornati; }
    // A document of the drawing just written (its DXF, a print to a file): one in the job's
    // work folder is recorded there as a document of the job's results.
    virtual void documentoScritto(const std::string& /*percorso*/) {}
    // Whether the file is a document the program wrote and nobody changed since, which an
    // export may write again without a question.
    virtual bool documentoDelProgramma(const std::string& /*percorso*/) { return false; }
    // One of the program's help entries, by its row of the Help menu (1 the contents of the
    // help, 3 the printable manual).
    virtual void guida(int /*voce*/) {}
};

// 1 once the user has stopped the print running; 0 when a print starts.
extern int stampaInterrotta;

// The settings the figures read, from the CAD record.
OpzioniCad opzioniDa(const DatiCad& dati);
// The drawing scales offered when a drawing does not fit its sheet, smallest first.
extern const int scaleDisegno[9];
// Millimetres of paper in drawing units at 1:scala, truncated toward zero.
int unitaFoglio(int millimetri, float scala);

class EsecBase {
public:
    EsecBase(PrincipaleEsecutivo* principale, DatiCad* datiCad, Disegno* disegno, Stampante* stampante);
    virtual ~EsecBase() = default;

    // Empties and refills the drawing; non-zero on success.
    virtual int costruisciDisegno(int modo) = 0;

    // The window creator, given by the forms.
    using CreaFinestra = std::function<std::unique_ptr<FinestraEsecutivo>(EsecBase&, int modo)>;
    static void impostaCreaFinestra(CreaFinestra crea);

    // 0 when the drawing could not be built, and the window was not shown.
    int mostraEsecutivo(uint8_t modo);
    // Runs a command of the window; without an open window the commands that act on it
    // are ignored. True when the number is one of them.
    bool comando(int numero);
    void azzeraDisegno();
    void disegna();
    void esportaDxf();
    void configura();
    void ruotaOrigine();
    void anteprima();
    void fineAnteprima();
    int disegnaBordoPagina();
    // The DXF of the drawing, named after the job, in its work folder, written with no
    // question (the calculation asks first about one the engineer changed); false when it
    // could not be built or written.
    bool creaDxfAutomatico();
    void svuotaDisegno();
    int leggiFoglio();
    int stampa();
    bool stampaPagine();
    void mappaPagina(int larghezzaPx, int altezzaPx, int larghezza, int altezza);
    int impostaStampante();

    // The printable area in drawing units.
    int larghezzaDisegno() const;
    int altezzaDisegno() const;
    // The settings the figures read, refreshed from the CAD record.
    const OpzioniCad& opzioni() const { return opzioni_; }
    void aggiornaOpzioni();
    // The window's notice brought up to the results as they are now: whatever door opened
    // the drawing, and after the bars were edited over it.
    void aggiornaAvvisoDati();
    // True when the results are the data's; otherwise says why not (missing, or older than
    // the data) and gives false: a drawing of unchecked bars is neither printed nor exported.
    bool risultatiUtilizzabili();

    FinestraEsecutivo* finestra = nullptr;
    PrincipaleEsecutivo* principale = nullptr;
    int larghezzaFoglio = 0, altezzaFoglio = 0;
    int larghezzaFoglioPx = 0, altezzaFoglioPx = 0;
    bool inAnteprima = false;
    Disegno* disegno = nullptr;
    DatiCad* datiCad = nullptr;
    Stampante* stampante = nullptr;

private:
    // The drawing rebuilt on settings the user has just confirmed, which are saved first;
    // the window's background too when the colours may have changed.
    void ricostruisciConImpostazioni(bool colori);
    // Builds the drawing with the current settings.
    int ricostruisci();
    // Places the freshly built drawing on the sheet, then adds the sheet in preview.
    void posizionaSulFoglio();
    // Places the built drawing on the sheet; true when nothing of it falls outside.
    bool piazzaEVerifica();
    // Before a print: a drawing that does not fit the sheet at its scale is said, with the
    // smallest scale that holds it offered, else the sheet turned at the scale that holds it
    // (taken for this print when accepted: the settings keep theirs). The drawing is left
    // built and placed as it is to be printed; false when the user cancels the print.
    bool controllaFoglio();
    // The smallest scale, from the one chosen up to 1:100, at which the drawing turned by the
    // quarters given beyond the settings' turn fits the sheet; 0 when none does.
    int scalaCheEntra(float scelta, int quarti);
    void ridisegnaFinestra();
    // The print job of stampaPagine, at the scale controllaFoglio leaves.
    bool stampaLavoro();

    OpzioniCad opzioni_;
    // The scale of the print running, when it is not the settings' one; 0 otherwise.
    float scalaDiStampa_ = 0;
    // The quarter turns of the print running beyond the settings' turn.
    int quartiDiStampa_ = 0;
};
