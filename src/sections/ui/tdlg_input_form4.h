#pragma once
// The section editor: the user picks the family of a shape in a tree, types its
// dimensions (or draws a free polygon vertex by vertex, or picks a steel profile from
// the library), names it and colours it, while the view shows the outline with its
// dimensions. It edits the shape in place: every field change rebuilds the outline, and
// Cancel (button, Escape or the close box) puts back the copy taken when it opened.
#include "drawing/tela.h"
#include "platform/ui/form_modale.h"
#include "sections/profilatario.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FDC;
class FormaSez;
class PaintBoxFDC;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TDlgInputForm4 : public FormModale {
    Q_OBJECT
public:
    static constexpr int contestoAiuto = 150;
    static constexpr int lunghezzaNome = 29;
    static constexpr int lunghezzaNomeProfilo = 49;
    // The side panels: wide enough for the longest caption beside its field.
    static constexpr int larghezzaPannello = 240;
    // Where the editor keeps its grid and snap, in the job's work folder.
    static constexpr const char* fileVista = "ParVisSez";

    TDlgInputForm4(QWidget* proprietario, bool nomeModificabile, const std::string& nome,
                   FormaSez* sezione);
    ~TDlgInputForm4() override;

    // The name the caller receives once the dialog has ended.
    std::string nome() const;

    // --- family tree and fields
    void mostraCampi();
    void impostaCampiFamiglia();
    void mostraCampiProfilato();
    void leggiTipoDaAlbero();
    void selezionaNodoTipo();
    void TreeView1Change();
    void TreeView1Click();
    // --- applying, checks, OK and Cancel
    void applicaModifiche();
    void EditChange(QLineEdit* edit);
    void ButtonOkClick();
    void ButtonCancelClick();
    void ButtonColorClick();
    void annullaModifiche();
    // --- view
    void PaintBox1Paint();
    void ToolButtonCambiaPV(int tag);
    void ridisegna();
    // --- buttons and the free-polygon tools
    void Buttons(int tag);
    void aggiungiVertici();
    void modificaVertici();
    void eliminaVertici();
    void traslaSezione();
    void disabilitaComandi();
    void abilitaComandi();
    // --- steel profiles
    void riempiListaProfilati(TipoSezione tipoSezione);
    void EditFiltChange();
    void ListBoxPrifilClick();
    void mostraDimensioniProfilo();
    // --- the library's profiles: new, modify, delete, each written back at once
    void ButtonAddProfClick();
    void ButtonModProfClick();
    void ButtonDelProfClick();
    void scriviProfilatario();

    QLabel* LabelTiporma;
    QTreeWidget* TreeView1;
    QFrame* Panel1;
    QWidget* PanelAmb;
    std::vector<QToolButton*> toolButtons;  // Tags 1-4, 6-8
    PaintBoxFDC* PaintBox1;
    QLabel* LabelCoordinate;
    QWidget* PanelTozze;
    QLabel *LabelNome, *LabelColor;
    QLineEdit* EditNome;
    QFrame* ShapeColor;
    QPushButton* ButtonColor;
    QWidget *PanelIniz, *PanelGener, *PanelElab;
    QLabel* Label[8];       // Label1..Label8
    QLineEdit* Edit[8];     // Edit1..Edit8
    QPushButton *ButtonAggVert, *ButtonModifVert, *ButtonElimVert, *ButtonElimTuttVert,
        *ButtonChiudiSez, *ButtonImportaSez;
    QPushButton *ButtonAssBar, *ButtonTras, *ButtonRuo, *ButtonGrid, *ButtonAnn;
    QLabel* LabelTInst2;
    QLineEdit* EditTipInst2;
    QWidget* PanelAcc;
    QLabel *LabelNomeSez, *LabelNomeProf, *LabelFilt, *LabelInmm, *LabelTInst;
    QLineEdit *EditNomeAcc, *EditNomeProf, *EditFilt, *EditTipInst;
    QListWidget* ListBoxPrifil;
    QLabel* LabelPro[12];
    QLineEdit* EditPro[12];
    QPushButton *ButtonAddProf, *ButtonModProf, *ButtonDelProf;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;

    FormaSez* sezione;
    std::unique_ptr<FormaSez> sezioneSalvata;
    TipoSezione famigliaCorrente = sezNessuna;
    bool datiAccettati = false;
    bool misureDigitate();
    bool formPronta = false;
    bool nomeModificabile;
    Profilatario profilatario;
    bool mantieniVista = false;
    // 1 fit only when the outline leaves the window, 2 always, 3 never.
    int modoAdatta = 2;
    TColor coloreForma = 0;
    std::unique_ptr<FDC> fdc;

protected:
    bool FormCloseQuery() override;
    void FormShow() override;
    void keyPressEvent(class QKeyEvent* e) override;

private:
    void creaAlbero();
    void creaPannelloTozze();
    void creaPannelloAcciaio();
    void creaVista();
    void impostaColore(TColor colore);
    void comandiDuranteInput(bool abilitati);
    bool controllaNomi();
    std::vector<double> valoriCampi(QLineEdit* const* edit, int n) const;
    // Points the node input picks from: the outline's vertices.
    std::vector<struct Punto2D> puntiContorno() const;

    QTreeWidgetItem* radici_[2] = {};
    std::map<TipoSezione, QTreeWidgetItem*> nodi_;
};
