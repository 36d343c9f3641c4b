// The section editor's panels and fields for the family shown.
#include "sections/ui/tdlg_input_form4.h"

#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "sections/campi_sezione.h"
#include "sections/forma_sez.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString t(int n) { return QString::fromStdString(caricaTesto(n)); }
}

void TDlgInputForm4::mostraCampi()
{
    if (!formPronta)
        return;
    for (int i = 0; i < 7; ++i) {
        Label[i]->hide();
        Edit[i]->hide();
        // The previous family may have disabled this field, so it is enabled again before the next
        // one sets its own flags.
        Edit[i]->setEnabled(true);
    }
    for (QPushButton* b : {ButtonAggVert, ButtonModifVert, ButtonElimVert, ButtonElimTuttVert,
                           ButtonChiudiSez, ButtonImportaSez, ButtonAssBar, ButtonTras, ButtonRuo})
        b->hide();
    // This must come before the dispatch below, because impostaCampiFamiglia changes it to 1 for a
    // free polygon.
    modoAdatta = 2;
    sezione->mostraNumeriVertici = false;
    bool generica = sezione->tipoSezione == sezGenerica;
    PanelIniz->setVisible(!generica);
    PanelGener->setVisible(generica);
    PanelAmb->setVisible(generica);
    // Types outside this range go to impostaCampiFamiglia, which turns those it does not know into
    // a rectangle.
    if (sezione->tipoSezione >= profTubo && sezione->tipoSezione <= profQuattroLCroce)
        mostraCampiProfilato();
    else
        impostaCampiFamiglia();
    if (sezione->curvaInstabilita >= 0 && sezione->curvaInstabilita <= 3) {
        // Curve 0 gives "a" and 3 gives "d". Both fields get the letter because applicaModifiche
        // reads the one that belongs to the panel in use.
        QString lettera(QChar('a' + sezione->curvaInstabilita));
        EditTipInst->setText(lettera);
        EditTipInst2->setText(lettera);
    }
}

void TDlgInputForm4::impostaCampiFamiglia()
{
    PanelTozze->show();
    PanelAcc->hide();
    FormaSez& s = *sezione;
    if (s.tipoSezione == sezGenerica) {
        modoAdatta = 1;
        s.mostraNumeriVertici = true;
        Label[7]->setText(t(11137));
        impostaEditNumero(Edit[7], s.diametroEquivalente, 1, 300, 8, 3);
        const int testi[] = {11138, 11139, 11140, 11141, 11142, 11143};
        QPushButton* b[] = {ButtonAggVert, ButtonModifVert, ButtonElimVert, ButtonElimTuttVert,
                            ButtonChiudiSez, ButtonImportaSez};
        for (int i = 0; i < 6; ++i) {
            b[i]->setText(t(testi[i]));
            b[i]->show();
        }
        for (QPushButton* p : {ButtonAssBar, ButtonTras, ButtonRuo})
            p->show();
        s.nLati = s.calcNumLati();
        ridisegna();
        // Leaving here keeps the drawn vertices: the reset below would also run for a polygon that
        // has none yet.
        return;
    }
    // Another family, or an empty outline, starts from the defaults.
    if (famigliaCorrente != s.tipoSezione || s.nVertici == 0) {
        // The type is corrected before it is stored in famigliaCorrente and before the outline is
        // built from it.
        if (s.tipoSezione < sezGenerica || s.tipoSezione > sezTRovescia)
            s.tipoSezione = sezRettangolare;
        famigliaCorrente = s.tipoSezione;
        s.azzeraDati();
        // A polygon starts with five sides, set after the reset and before the outline is built.
        if (s.tipoSezione == sezPoligonale || s.tipoSezione == sezPoligonaleCava)
            s.nLati = 5;
        s.costruisciContorno();
        if (s.tipoSezione >= sezT && s.tipoSezione <= sezV)
            s.centraSuBaricentro();
    }
    const auto& campi = campiFamiglia(s.tipoSezione);
    // A family's table must not exceed seven entries: mostraCampi hides only fields 0 to 6, and
    // applicaModifiche reads back only those.
    for (size_t i = 0; i < campi.size(); ++i) {
        const CampoSezione& c = campi[i];
        // A row without a member pointer stands for the number of sides.
        double valore = c.membro ? s.*c.membro : s.nLati;
        // A negative maximum means the limit is the current base: with base 30 the field accepts
        // up to 30.
        double massimo = c.massimo < 0 ? s.base : c.massimo;
        Label[i]->setText(t(c.testo));
        impostaEditNumero(Edit[i], valore, c.minimo, massimo, c.lunghezza, c.decimali);
        Edit[i]->setEnabled(c.abilitato);
        Label[i]->show();
        Edit[i]->show();
        // Sizes to be typed start empty, and so does the drawing.
        if (s.misureDaDigitare && c.membro && c.membro != &FormaSez::angoloRotazione)
            Edit[i]->clear();
    }
    if (s.misureDaDigitare)
        s.nVertici = 0;
}

void TDlgInputForm4::mostraCampiProfilato()
{
    FormaSez& s = *sezione;
    if (PanelTozze->isVisibleTo(this)) {
        PanelTozze->hide();
        // An empty name is not carried over, so one already in EditNomeAcc survives the change of
        // panel.
        if (!EditNome->text().isEmpty())
            EditNomeAcc->setText(EditNome->text());
        EditFilt->clear();
    }
    PanelAcc->show();
    // Coming back to the same family with an outline keeps its dimensions; otherwise they restart
    // from the defaults.
    if (famigliaCorrente != s.tipoSezione || s.nVertici == 0) {
        famigliaCorrente = s.tipoSezione;
        s.azzeraDati();
        s.costruisciContorno();
        s.centraSuBaricentro();
    }
    riempiListaProfilati(s.tipoSezione);
    // Without the block, clearing the filter would emit textChanged and EditFiltChange would fill
    // the list a second time.
    EditFilt->blockSignals(true);
    EditFilt->clear();
    EditFilt->blockSignals(false);
    mostraDimensioniProfilo();
}
