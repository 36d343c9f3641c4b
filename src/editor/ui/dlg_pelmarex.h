#pragma once
// Pelmarex's main window: one rich-text document with its file, edit, print and
// formatting commands, and the question before unsaved changes are lost.
#include "editor/file_seguito.h"
#include "editor/foglio_stili.h"
#include "editor/scrittore_html.h"
#include "editor/testo_codifiche.h"
#include "editor/ui/area_testo.h"
#include "editor/ui/dialogo_file.h"
#include "editor/ui/stampa_documento.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

class BarraTrova;
class CanaleDocumento;
class PostoEditor;
class QAction;
class QButtonGroup;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QPrinter;
class QSocketNotifier;
class QTextEdit;
class QToolButton;

class TDlgPelmarex : public QMainWindow {
    Q_OBJECT
public:
    // The start document: the program's argument when it has one, which wins over the
    // shared profile (another start may have written it meanwhile); otherwise the profile's.
    explicit TDlgPelmarex(QWidget* genitore = nullptr, const std::optional<std::string>& avvio = std::nullopt);
    ~TDlgPelmarex() override;

    // Document commands.
    bool confermaSalvataggio();
    bool salvaDocumento();
    bool salvaDocumentoCome();
    void apriDocumento();
    void nuovoDocumento();
    void FormShow();
    bool FormCloseQuery() { return confermaSalvataggio(); }
    void FormHelp();
    void mitNewClick() { nuovoDocumento(); }
    void mitOpenClick() { apriDocumento(); }
    void mitSaveClick() { salvaDocumento(); }
    void mitSaveAsClick() { salvaDocumentoCome(); }
    void mitClearClick();
    void mitExitClick() { close(); }
    void btmExitClick() { close(); }

    // Printing.
    void mitPrintPreviewClick();
    void mitPrintClick();
    void mitImpPrintClick();

    // Editing and formatting.
    void mitUndoClick();
    void mitRedoClick();
    void mitCutClick();
    void mitCopyClick();
    void mitPasteClick();
    void mitDeleteClick();
    void mitSelAllClick();
    void mitFindClick();
    void mitInsDisegnoClick();
    void cmbFontClick();
    void cmbFontSizeClick();
    void FontStyleButtonClick(QToolButton* pulsante);
    void btnApplyPara();
    void rveCurTextStyleChanged();
    void rveCurParaStyleChanged();
    int allineamentoScelto() const;
    void mostraAllineamento(int allineamento);

    bool modificato() const;
    const std::string& documento() const { return nomeDocumento; }
    // The document's file changed on disk by another program: the window follows it to the
    // name it was renamed to, marks it removed, or shows the file written in its place (at
    // once when it holds no edit of its own; otherwise it asks, now when it is in front,
    // else when it next comes forward).
    void fileCambiato();
    // Another program asked for the document this window shows: the window comes forward.
    void mostraInPrimoPiano();
    // The channel of the start document, taken before the window was made so that of two
    // editors started at once on one document only one opens it: the window answers on it
    // once it shows the document.
    void rispondiSulCanale(std::unique_ptr<CanaleDocumento> preso);

    AreaTesto* rve;
    FoglioStili rvs;
    StampaDocumento RVPrint1;
    QLabel* pannello0;
    QLabel* pannello1;
    QComboBox* cmbFont;
    QComboBox* cmbFontSize;
    QToolButton* btnBold;
    QToolButton* btnItalic;
    QToolButton* btnUnderline;
    QToolButton* btnLeft;
    QToolButton* btnCenter;
    QToolButton* btnRight;
    QToolButton* btnJustify;
    QAction* mitNew;
    QAction* mitOpen;
    QAction* mitSave;
    QAction* mitSaveAs;
    QAction* mitClear;
    QAction* mitImpPrint;
    QAction* mitPrintPreview;
    QAction* mitPrint;
    QAction* mitExit;
    QAction* mitUndo;
    QAction* mitRedo;
    QAction* mitInsDisegno;
    QAction* mitCut;
    QAction* mitCopy;
    QAction* mitPaste;
    QAction* mitDelete;
    QAction* mitSelAll;
    // Find (Ctrl+F) and find next (F3, Shift+F3 back); the find bar under the text.
    QAction* mitFind;
    QAction* mitFindNext;
    QAction* mitFindPrevious;
    BarraTrova* barraTrova;
    // Bold, italic and underline of the selection (Ctrl+B, Ctrl+I, Ctrl+U), as their buttons.
    QAction* azioneGrassetto;
    QAction* azioneCorsivo;
    QAction* azioneSottolineato;
    QToolButton* btmExit;

protected:
    // The common dialogs, apart so that a test can answer them.
    virtual SceltaFile chiediFileApertura(const std::string& titolo, const QStringList& filtri);
    virtual SceltaFile chiediFileSalvataggio(const std::string& titolo, const QStringList& filtri);
    virtual std::string chiediImmagine(const std::string& titolo, const QStringList& filtri);
    virtual bool chiediStampante(QPrinter& stampante);

    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void FormCreate();
    void creaComandi();
    void creaBarra();
    void applicaConversione(int codice);
    bool caricaFileTesto(const std::string& percorso, int formato);
    void documentoCaricato();
    // Where a file dialog starts, and the chosen file's folder kept for the next one.
    std::string cartellaDialogo() const;
    SceltaFile sceltaRicordata(SceltaFile scelta);
    void rveChange();
    // Watches the document's file from now, taking its present state as the one known.
    void sorvegliaFile();
    void osservaPercorso();
    // What became of the file since it was loaded or saved here, shown; chiediOra asks about
    // a file written in its place even when the window is not in front.
    void controllaFile(bool chiediOra);
    void chiediRicarica();
    void ricarica();
    // The text stays, unsaved and with no name: the file under its name is not the one loaded.
    void lasciaSenzaFile();
    // Answers from now for the document shown, to a program about to open it again.
    void rispondiPerDocumento();
    // The channel closed and taken again for the document shown now.
    void cambiaCanale();
    void richiestaDelDocumento(std::string chiesto);
    void apriInUnAltroEditor(const std::string& documento);

    std::string nomeDocumento;
    // The encoding of a document opened as plain text, which Save keeps; none for rich text.
    std::optional<Codifica> codificaTesto;
    // A document saved as HTML is saved again as HTML in that style; a text one with its lines
    // broken at that width (0: kept whole).
    std::optional<StileHtml> stileHtml;
    size_t colonneSalvataggio = 0;
    QFileSystemWatcher* sorvegliante = nullptr;
    std::optional<StatoFile> fileNoto;     // the file as last loaded or saved here
    std::optional<StatoFile> fileChiesto;  // the file written in its place last asked about
    bool fileRimosso = false;
    bool controlloInCorso = false;
    std::unique_ptr<CanaleDocumento> canale;
    // The window's place among the editors' windows open, held while it is open.
    std::unique_ptr<PostoEditor> posto;
    QSocketNotifier* avvisoCanale = nullptr;
    std::string documentoCanale;  // the document the channel answers for
    std::string titoloHtml;
    std::string cartellaDialoghi;  // the folder last chosen in a file dialog
    std::string nomeCarattere;
    int dimensioneCarattere = 12;
    int aggiornandoControlli = 0;
    QButtonGroup* gruppoAllineamento;
};
