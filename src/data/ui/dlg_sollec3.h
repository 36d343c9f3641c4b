#pragma once
// The loads dialog: up to six pages, one grid per load table, in the force unit the
// program is set to. It edits working copies and, on OK, writes back only the tables that
// changed, marking the job modified once for each. Combinations can be imported from
// files into the current page.
#include "data/dati_soll.h"
#include "data/import_soll.h"
#include "platform/ui/form_modale.h"

#include <functional>
#include <memory>
#include <string>

class Proprietario;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

class TDlgSollec3 : public FormModale {
    Q_OBJECT
public:
    static constexpr int numeroPagine = 6;
    static constexpr int righeVuote = 20;   // empty rows always below the filled ones

    TDlgSollec3(Proprietario* formPrincipale, DatiSoll* const tabelle[numeroPagine],
                const int titoliPagine[numeroPagine], bool nascondiImportaComb,
                QWidget* genitore = nullptr);
    ~TDlgSollec3() override;

    void inserisciDati(QTableWidget* griglia, const DatiSoll* tabella);
    void leggiForm(QTableWidget* griglia, DatiSoll* tabella);
    void svuotaPagina(QTableWidget* griglia, DatiSoll* tabella);
    void numeraRighe(QTableWidget* griglia);

    // The page shown and its grid and working copy (null for a page without one).
    int paginaCorrente() const;
    QTableWidget* grigliaCorrente() const;
    DatiSoll* copiaCorrente() const;
    DatiSoll* copia(int pagina) const { return copieTabelle[pagina].get(); }

    // Imports into the current page's grid, after its last filled row.
    void importaInGriglia(QTableWidget* griglia, const DatiSoll* tabella,
                          const std::string& percorso, const OpzioniImportSoll& opzioni);
    // A Trevalin file; true when combinations beyond the page's capacity were dropped.
    bool importaCsp(QTableWidget* griglia, const DatiSoll* tabella, const std::string& percorso,
                    const OpzioniImportSoll& opzioni);
    // Loads the import settings, lets the user change them and saves them; the modal
    // result of the settings dialog.
    int opzioniImportazione(OpzioniImportSoll& opzioni);

    void ButtonElSingClick();
    void ButtonElTutClick();
    void ButtonImpDaFileClick();
    void ButtonImportDaCombiClick();
    void AdvStringClickCell(QTableWidget* griglia, int riga);
    void CheckBoxSollKClick();

    // The file to import: title, default extension, filter ("description|pattern|..."),
    // initial folder; empty when the user cancelled. The program may put its own here.
    static std::function<std::string(const std::string&, const std::string&,
                                     const std::string&, const std::string&)>
        scegliFile;

    QTabWidget* PageControl1;
    QWidget* TabSheet[numeroPagine];
    QLabel* LabelTitolo[numeroPagine];          // Label11, Label22, ... Label66
    QTableWidget* AdvStringGrid[numeroPagine];
    QLabel* LabelAvvN;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonImpDaFile;
    QPushButton* ButtonElSing;
    QPushButton* ButtonElTut;
    QPushButton* ButtonImportDaCombi;
    QPushButton* ButtonCalcAutoACI;
    // The loads in kN and kN·m (tonnes in technical units) or in N (kg): the general
    // option, offered where the loads are typed; the grids change unit at once.
    QCheckBox* CheckBoxSollK;
    QStatusBar* StatusBar1;

protected:
    bool FormCloseQuery() override;
    void FormShow() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void creaPagina(int k);
    void creaPulsanti();
    // A value cell: the text shown and the stored value (kg, kg·m) it stands for.
    void scriviCella(QTableWidget* griglia, int riga, int colonna, const std::string& testo,
                     double archiviato);
    // The stored value of a cell: the exact one while the cell shows what was written
    // into it, otherwise its text read in the unit shown.
    static double valoreCella(const QTableWidget* griglia, int riga, int colonna, double fattore);
    static bool cellaComeMostrata(const QTableWidgetItem* cella);
    // Every typed cell of the page is a number within the table's bound; otherwise the
    // page and the cell are shown with the field's message, and the result is false.
    bool controllaGriglia(int pagina);
    int ultimaRigaPiena(QTableWidget* griglia) const;
    void scriviImportate(QTableWidget* griglia, const DatiSoll* tabella, int riga,
                         const CombinazioneImport& v, int decimali);
    void incolla(QTableWidget* griglia);
    bool dopoImportazione(const std::string& percorso);

    Proprietario* formPrincipale;
    DatiSoll* tabelle[numeroPagine];
    std::unique_ptr<DatiSoll> copieTabelle[numeroPagine];
    int titoliPagine[numeroPagine];
    bool nascondiImportaComb;
};

// The Data menu's loads command: the pages the job's method and design code call for.
void inputSollecitazioni(Proprietario& formPrincipale, bool inZonaSismica,
                         QWidget* genitore = nullptr);
