// The section editor's fields applied to the shape, its checks, OK and Cancel.
#include "sections/ui/tdlg_input_form4.h"

#include "drawing/fdc.h"
#include "foundation/gest_elem_base2.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"
#include "sections/campi_sezione.h"
#include "sections/forma_sez.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QTreeWidget>

namespace {
// Space, '*' and '/' are allowed in a name; accented letters, dots and hyphens are not.
const char* const caratteriNome =
    "ABCDEFGHIJKLMNOPQRSTUVXYWZabcdefghijklmnopqrstuvwxyz_1234567890 */";

bool nomeValido(const QLineEdit* e)
{
    std::string n = e->text().toStdString();
    return !n.empty() && caratteriValidi(n, caratteriNome);
}

bool stessoNome(std::string a, std::string b)
{
    // The cast matters because a plain char may be negative, and toupper is undefined for such
    // values.
    auto maiuscolo = [](std::string& s) { for (char& c : s) c = char(std::toupper((unsigned char)c)); };
    maiuscolo(a);
    maiuscolo(b);
    return a == b;
}
}  // namespace

std::vector<double> TDlgInputForm4::valoriCampi(QLineEdit* const* edit, int n) const
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(leggiEditDouble(edit[i]));
    return v;
}

void TDlgInputForm4::EditChange(QLineEdit* edit)
{
    // A field that has just been emptied applies nothing, so the shape keeps its last value while
    // the user clears a number to type another.
    if (!formPronta || edit->text().isEmpty())
        return;
    applicaModifiche();
    ridisegna();
}

void TDlgInputForm4::applicaModifiche()
{
    if (!formPronta)
        return;
    FormaSez& s = *sezione;
    s.coloreElemento = coloreForma;
    // The family must be settled before the branches below, because it decides which set of fields
    // is read and how it is applied.
    leggiTipoDaAlbero();
    if (s.tipoSezione == sezGenerica)
        s.diametroEquivalente = leggiEditDouble(Edit[7]);
    else if (s.tipoSezione >= profTubo)
        applicaCampiProfilato(s, valoriCampi(EditPro, 12));
    else
        applicaCampiFamiglia(s, valoriCampi(Edit, 7));
    if (s.tipoSezione > profTubo)
        s.nomeProfilo = EditNomeProf->text().toStdString().substr(0, lunghezzaNomeProfilo);
    QString lettera = (PanelTozze->isVisibleTo(this) ? EditTipInst2 : EditTipInst)->text();
    // The size test matters because indexOf gives 0 for an empty text, which would otherwise
    // select curve a, and "bc" would be found at 1. A single "c" gives 2; a text that is not one
    // of the four letters leaves the curve as it was.
    int curva = QString("abcd").indexOf(lettera);
    if (lettera.size() == 1 && curva >= 0)
        s.curvaInstabilita = curva;
}

void TDlgInputForm4::ButtonOkClick()
{
    if (!formPronta)
        return;
    // Cleared first, so that an early return below leaves FormCloseQuery refusing to close on OK.
    datiAccettati = false;
    if (!misureDigitate())
        return;
    if (!chiudiEOrienta(*sezione))
        return;
    applicaModifiche();
    if (!controllaSezione(*sezione))
        return;
    datiAccettati = true;
    sezione->misureDaDigitare = false;
    sezione->calcProprieta();
    sezione->calcIngombro();
    Proprietario* p = sezione->gestore() ? sezione->gestore()->proprietario() : nullptr;
    // The owner is marked as modified only when the shape differs from the copy taken at opening,
    // so OK without a change does not touch it.
    if (p && !sezione->uguale(*sezioneSalvata))
        p->segnaModificato();
}

// A section made from a name that gives no size: each size must be typed, none is taken
// from another shape.
bool TDlgInputForm4::misureDigitate()
{
    const FormaSez& s = *sezione;
    if (!s.misureDaDigitare || s.tipoSezione == sezGenerica || s.tipoSezione >= profTubo)
        return true;
    // Hidden and disabled fields are skipped, and a field holding only blanks counts as empty. The
    // first one found is named and gets the focus, so two empty fields are reported one OK at a
    // time.
    for (int i = 0; i < 7; ++i)
        if (Edit[i]->isVisibleTo(this) && Edit[i]->isEnabled() && Edit[i]->text().trimmed().isEmpty()) {
            erroreId(21618, nomeCampoPulito(Label[i]->text().toStdString()));
            Edit[i]->setFocus();
            return false;
        }
    return true;
}

// Shapes below profTubo need only a valid EditNome. The others need a valid EditNomeAcc and a
// profile name found in the library, compared without regard to case.
bool TDlgInputForm4::controllaNomi()
{
    if (!nomeModificabile)
        return true;
    if (sezione->tipoSezione < profTubo) {
        if (nomeValido(EditNome))
            return true;
        erroreId(10353);
        return false;
    }
    if (!nomeValido(EditNomeAcc)) {
        erroreId(10353);
        if (PanelAcc->isVisible())
            EditNomeAcc->setFocus();
        return false;
    }
    std::string prof = EditNomeProf->text().toStdString();
    bool trovato = false;
    for (const auto& d : profilatario.profilati)
        trovato = trovato || (!prof.empty() && stessoNome(d.nome, prof));
    if (!trovato) {
        erroreId(10372);
        return false;
    }
    // Whichever branch accepted it, the name ends up in EditNome.
    EditNome->setText(EditNomeAcc->text());
    return true;
}

// Cancel by its button, by Escape and by the close box alike puts the shape back as it
// was when the editor opened. No close while a vertex input runs.
bool TDlgInputForm4::FormCloseQuery()
{
    if (fdc->inputAttivo)
        return false;
    if (ModalResult == mrCancel) {
        ButtonCancelClick();
        return true;
    }
    // Passing the shape checks is not enough: a bad name keeps the dialog open even when
    // datiAccettati is true.
    return controllaNomi() && datiAccettati;
}

void TDlgInputForm4::ButtonCancelClick()
{
    if (formPronta)
        sezione->inputPropElemento(*sezioneSalvata);
}

// Undoes the edits without closing: the shape is restored first, then colour, tree node and fields
// are refilled from it.
void TDlgInputForm4::annullaModifiche()
{
    sezione->inputPropElemento(*sezioneSalvata);
    // The restored family is the current one, so showing it keeps the restored shape.
    famigliaCorrente = sezione->tipoSezione;
    impostaColore(sezione->coloreElemento);
    selezionaNodoTipo();
    if (TreeView1->isEnabled())
        TreeView1->setFocus();
    mostraCampi();
    ridisegna();
}

void TDlgInputForm4::ButtonColorClick()
{
    QColor c = QColorDialog::getColor(QColor(), this);
    // TColor holds red in the low byte, then green, then blue: red 255, green 128, blue 0 gives
    // 255 + 32768 = 33023. An invalid colour means the user cancelled, and the old one stays.
    if (c.isValid())
        impostaColore(TColor(c.red() | c.green() << 8 | c.blue() << 16));
}
