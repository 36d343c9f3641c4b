#pragma once
// The print preview: the document's pages with first, previous, next and last page
// buttons, the page text and a zoom box of percentages and two fit modes.
#include "platform/ui/form_modale.h"

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QToolButton;
class QVBoxLayout;
class StampaDocumento;

class TfrmPreview : public FormModale {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* proprietario);

    // Shows the pages the printing component lays out.
    void collega(StampaDocumento& stampa);
    // Goes to the first page.
    void mostraPagina();
    void applicaZoom();

    void SpeedButton1Click() { mostraPagina(); }
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void SpeedButton5Click();
    void SpeedButton6Click() {}
    void rvppZoomChanged();

    QPrintPreviewWidget* rvpp = nullptr;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* cmb;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void vaiA(int pagina);

    QVBoxLayout* colonna_;
    bool applicando_ = false;  // a warning box takes the focus: no second check meanwhile
};
