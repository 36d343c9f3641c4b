// Editing and formatting in the main window: the edit commands, font and size boxes,
// bold, italic and underline, alignment, pictures, and the controls that follow the caret.
#include "editor/ui/dlg_pelmarex.h"

#include "editor/campi_numerici.h"
#include "editor/tipo_immagine.h"
#include "editor/ui/documento_qt.h"
#include "editor/ui/file_documento.h"
#include "foundation/testi.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {
// The style as the user reads it: "Times New Roman 12, grassetto, corsivo".
std::string descrizioneStile(const FormatoCarattere& f)
{
    std::string d = f.font + " " + (f.mezziPunti % 2 ? formatta("%.1f", f.mezziPunti / 2.0) : std::to_string(f.mezziPunti / 2));
    const std::pair<bool, int> attributi[] = {{f.grassetto, 10110}, {f.corsivo, 10111}, {f.sottolineato, 10112}};
    for (const auto& [presente, testo] : attributi)
        if (presente)
            d += ", " + caricaTesto(testo);
    return d;
}

// The row of the font in the box. A font the desktop knows only under another name
// (fontconfig gives Liberation Serif for Times New Roman) is listed under the name the
// document uses, so the box never stands empty.
int indiceFont(QComboBox* box, const QString& font)
{
    int i = box->findText(font);
    if (i >= 0 || font.isEmpty())
        return i;
    int riga = 0;
    while (riga < box->count() && QString::compare(box->itemText(riga), font, Qt::CaseInsensitive) < 0)
        ++riga;
    box->insertItem(riga, font);
    return riga;
}
}  // namespace

void TDlgPelmarex::mitUndoClick() { rve->undo(); }
void TDlgPelmarex::mitRedoClick() { rve->redo(); }
void TDlgPelmarex::mitCutClick() { rve->cut(); }
void TDlgPelmarex::mitCopyClick() { rve->copy(); }
void TDlgPelmarex::mitPasteClick() { rve->paste(); }

void TDlgPelmarex::mitDeleteClick()
{
    rve->textCursor().removeSelectedText();
}

void TDlgPelmarex::mitSelAllClick()
{
    rve->selectAll();
    rve->setFocus();
    rve->viewport()->update();
}

void TDlgPelmarex::cmbFontClick()
{
    if (cmbFont->currentIndex() >= 0 && aggiornandoControlli == 0) {
        nomeCarattere = cmbFont->currentText().toStdString();
        applicaConversione(4);
    }
    if (isVisible())
        rve->setFocus();
}

void TDlgPelmarex::cmbFontSizeClick()
{
    cmbFontSize->lineEdit()->setModified(false);
    if (!cmbFontSize->currentText().isEmpty() && aggiornandoControlli == 0) {
        dimensioneCarattere = interoOppure(cmbFontSize->currentText().toStdString(), 10);
        applicaConversione(6);
    }
    if (isVisible())
        rve->setFocus();
}

void TDlgPelmarex::FontStyleButtonClick(QToolButton* pulsante)
{
    applicaConversione(pulsante == btnBold ? 1 : pulsante == btnItalic ? 2 : 3);
}

// Each run of the selection takes the style that differs from its own by the change,
// as the style sheet finds or adds it; without a selection the change applies to what
// is typed next.
void TDlgPelmarex::applicaConversione(int codice)
{
    ValoriConversione v;
    v.grassetto = btnBold->isChecked();
    v.corsivo = btnItalic->isChecked();
    v.sottolineato = btnUnderline->isChecked();
    v.font = nomeCarattere;
    v.punti = dimensioneCarattere;
    QTextDocument* doc = rve->document();
    QTextCursor selezione = rve->textCursor();
    if (!selezione.hasSelection()) {
        int stile = rvs.trovaOAggiungi(formatoDaQt(rve->currentCharFormat(), doc->defaultFont()));
        rve->mergeCurrentCharFormat(formatoQt(rvs.stile(rvs.converti(stile, codice, v))));
        return;
    }
    int inizio = selezione.selectionStart(), fine = selezione.selectionEnd();
    struct Pezzo { int da, a; QTextCharFormat formato; };
    std::vector<Pezzo> pezzi;
    for (QTextBlock b = doc->findBlock(inizio); b.isValid() && b.position() < fine; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment fr = it.fragment();
            int da = std::max(inizio, fr.position()), a = std::min(fine, fr.position() + fr.length());
            if (da < a && !fr.charFormat().isImageFormat())
                pezzi.push_back({da, a, fr.charFormat()});
        }
    QTextCursor c(doc);
    c.beginEditBlock();
    for (const Pezzo& p : pezzi) {
        int stile = rvs.trovaOAggiungi(formatoDaQt(p.formato, doc->defaultFont()));
        c.setPosition(p.da);
        c.setPosition(p.a, QTextCursor::KeepAnchor);
        c.mergeCharFormat(formatoQt(rvs.stile(rvs.converti(stile, codice, v))));
    }
    c.endEditBlock();
    rveCurTextStyleChanged();
}

int TDlgPelmarex::allineamentoScelto() const
{
    if (btnLeft->isChecked()) return allSinistra;
    if (btnRight->isChecked()) return allDestra;
    if (btnCenter->isChecked()) return allCentro;
    return allGiustificato;
}

void TDlgPelmarex::btnApplyPara()
{
    rve->setAlignment(allineamentoQt(allineamentoScelto()));
}

void TDlgPelmarex::mostraAllineamento(int allineamento)
{
    QToolButton* pulsanti[] = {btnLeft, btnRight, btnCenter, btnJustify};
    pulsanti[allineamento >= 0 && allineamento <= 3 ? allineamento : 0]->setChecked(true);
}

void TDlgPelmarex::rveCurParaStyleChanged()
{
    mostraAllineamento(allineamentoDaQt(rve->alignment()));
}

void TDlgPelmarex::rveCurTextStyleChanged()
{
    aggiornandoControlli = 1;
    FormatoCarattere f = formatoDaQt(rve->currentCharFormat(), rve->document()->defaultFont());
    rvs.trovaOAggiungi(f);
    pannello1->setText(QString::fromStdString(caricaTesto(10075) + " " + descrizioneStile(f)));
    cmbFont->setCurrentIndex(indiceFont(cmbFont, QString::fromStdString(f.font)));
    cmbFontSize->setEditText(f.mezziPunti % 2 ? QString::number(f.mezziPunti / 2.0) : QString::number(f.mezziPunti / 2));
    cmbFontSize->lineEdit()->setModified(false);
    btnBold->setChecked(f.grassetto);
    btnItalic->setChecked(f.corsivo);
    btnUnderline->setChecked(f.sottolineato);
    aggiornandoControlli = 0;
}

std::string TDlgPelmarex::chiediImmagine(const std::string& titolo, const QStringList& filtri)
{
    return sceltaRicordata(dialogoFile(this, QFileDialog::AcceptOpen, titolo, filtri, cartellaDialogo())).percorso;
}

void TDlgPelmarex::mitInsDisegnoClick()
{
    std::string percorso = chiediImmagine(caricaTesto(10086), {"Graphics (*.png;*.jpg;*.jpeg;*.bmp;*.ico)", "All (*)"});
    if (percorso.empty())
        return;
    std::string estensione = estensioneMaiuscola(percorso);
    TipoImmagine tipo = tipoImmagine(estensione);
    // Metafiles cannot be drawn here: said before anything is read.
    if (tipo == TipoImmagine::NonSupportato || tipo == TipoImmagine::Metafile) {
        erroreId(10093, estensione);
        return;
    }
    auto byte = leggiFileIntero(percorso);
    QByteArray dati = byte ? QByteArray(reinterpret_cast<const char*>(byte->data()), static_cast<qsizetype>(byte->size()))
                           : QByteArray();
    QImage immagine = QImage::fromData(dati);
    if (immagine.isNull()) {
        // A file that is no picture of its kind.
        erroreId(10082);
        return;
    }
    rve->inserisciImmagine(immagine, dati, tipo == TipoImmagine::Jpeg);
}
