// The document commands of the main window: new, open, save, save as, clear.
#include "editor/ui/dlg_pelmarex.h"

#include "editor/cartella_dialoghi.h"
#include "editor/titolo_finestra.h"
#include "editor/ui/annuncio_documento.h"
#include "editor/ui/documento_qt.h"
#include "editor/ui/file_documento.h"
#include "foundation/errore_scrittura.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextEdit>

#include <filesystem>

namespace {
QString titoloDi(const std::string& percorso)
{
    return QString::fromStdString(titoloFinestra(percorso));
}

// Text saved as a copy has lines of at most 80 characters, as a text screen shows them.
constexpr size_t colonneTesto = 80;

// The pictures of an HTML page are named after it ("Relaz_img1.jpg" beside "Relaz.htm"),
// so a second page saved into the folder keeps the first one's pictures. Characters an
// address would read otherwise become '_'.
std::string prefissoImmagini(const std::string& pagina)
{
    QString nome = QFileInfo(QString::fromStdString(pagina)).completeBaseName();
    for (QChar& c : nome)
        if (c.isSpace() || QString("#?%&\"<>").contains(c))
            c = '_';
    return nome.toStdString() + "_img";
}

class CursoreAttesa {
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

}

std::string TDlgPelmarex::cartellaDialogo() const
{
    // A desktop without a documents folder starts in the home folder, never on a name that is
    // not there.
    QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documenti).exists())
        documenti = QDir::homePath();
    return cartellaIniziale(nomeDocumento, cartellaDialoghi, documenti.toStdString());
}

SceltaFile TDlgPelmarex::sceltaRicordata(SceltaFile scelta)
{
    if (!scelta.percorso.empty())
        cartellaDialoghi = QFileInfo(QString::fromStdString(scelta.percorso)).absolutePath().toStdString() + "/";
    return scelta;
}

SceltaFile TDlgPelmarex::chiediFileApertura(const std::string& titolo, const QStringList& filtri)
{
    return sceltaRicordata(dialogoFile(this, QFileDialog::AcceptOpen, titolo, filtri, cartellaDialogo()));
}

SceltaFile TDlgPelmarex::chiediFileSalvataggio(const std::string& titolo, const QStringList& filtri)
{
    return sceltaRicordata(dialogoFile(this, QFileDialog::AcceptSave, titolo, filtri, cartellaDialogo()));
}

bool TDlgPelmarex::confermaSalvataggio()
{
    if (!modificato())
        return true;
    int risposta = interfacciaUtente().mostraBox(TipoBox::DomandaAnnulla, caricaTesto(10095), caricaTesto(10094));
    if (risposta == IDYES)
        return salvaDocumento();
    return risposta == IDNO;
}

void TDlgPelmarex::nuovoDocumento()
{
    if (!confermaSalvataggio())
        return;
    nomeDocumento.clear();
    codificaTesto.reset();
    stileHtml.reset();
    colonneSalvataggio = 0;
    sorvegliaFile();
    pannello0->clear();
    setWindowTitle(QString::fromStdString(caricaTesto(10572)));
    rve->clear();
    dimenticaPiePagina(*rve->document());
    rve->setCurrentCharFormat(formatoQt(FormatoCarattere()));
    rvs.azzera();
    // A new document has nothing to save, whatever the one before had.
    rve->document()->setModified(false);
    rveCurTextStyleChanged();
}

void TDlgPelmarex::FormShow()
{
    std::error_code ec;
    // What a save of this document that never ended (the editor killed) left beside it.
    if (!nomeDocumento.empty())
        rimuoviTemporaneoAbbandonato(nomeDocumento);
    if (!nomeDocumento.empty() && std::filesystem::is_regular_file(nomeDocumento, ec)) {
        rve->clear();
        codificaTesto.reset();
        stileHtml.reset();
        colonneSalvataggio = 0;
        if (!caricaRtf(*rve->document(), nomeDocumento)) {
            // As Open does: the unreadable file must not become the target of Save.
            interfacciaUtente().mostraBox(TipoBox::Errore, caricaTesto(10315), caricaTesto(10082));
            nomeDocumento.clear();
            nuovoDocumento();
        } else {
            documentoCaricato();
            setWindowTitle(titoloDi(nomeDocumento));
            sorvegliaFile();
            annunciaDocumentoMostrato(windowTitle(), *rve->document());
        }
    } else {
        nuovoDocumento();
    }
    rve->setFocus();
}

void TDlgPelmarex::documentoCaricato()
{
    rve->document()->setModified(false);
    rve->moveCursor(QTextCursor::Start);
    rvs.azzera();
    rveCurTextStyleChanged();
    rveCurParaStyleChanged();
    pannello0->clear();
}

namespace {

// A save that failed names the file and why (a full disk, a folder that cannot be written),
// so that the engineer knows where the notes did not go and what to do.
void erroreSalvataggio(const std::string& percorso)
{
    const int causa = causaErroreScrittura(erroreUltimaScrittura());
    erroreId(21469, percorso, caricaTesto(causa ? causa : 21457));
}

}  // namespace

bool TDlgPelmarex::salvaDocumento()
{
    // Never over a file this window did not load: a renamed one is followed, one written in
    // its place is asked about first.
    controllaFile(true);
    if (nomeDocumento.empty())
        return salvaDocumentoCome();
    // A document opened as plain text is saved as such, never as rich text under its name,
    // and with its lines as they were.
    // A failed save is reported and leaves the document marked as changed.
    bool salvato = stileHtml ? salvaHtml(*rve->document(), nomeDocumento, titoloHtml, prefissoImmagini(nomeDocumento),
                                         *stileHtml)
                 : codificaTesto ? salvaTesto(*rve->document(), nomeDocumento, *codificaTesto, colonneSalvataggio)
                                 : salvaRtf(*rve->document(), nomeDocumento);
    if (!salvato) {
        erroreSalvataggio(nomeDocumento);
        return false;
    }
    rve->document()->setModified(false);
    pannello0->clear();
    setWindowTitle(titoloDi(nomeDocumento));
    sorvegliaFile();
    return true;
}

bool TDlgPelmarex::salvaDocumentoCome()
{
    SceltaFile scelta = chiediFileSalvataggio(caricaTesto(10083), {"RTF (*.rtf)", "Text (*.txt)", "Unicode (*.txt)",
                                                                   "HTML - CSS (*.htm;*.html)", "HTML - (*.htm;*.html)"});
    if (scelta.percorso.empty())
        return false;
    bool riuscito = false;
    {
        CursoreAttesa attesa;
        const QTextDocument& doc = *rve->document();
        switch (scelta.formato) {
        case 1: riuscito = salvaRtf(doc, scelta.percorso); break;
        // UTF-8 keeps the report's Greek letters (γ, σ, τ), which Windows-1252 lacks.
        case 2: riuscito = salvaTesto(doc, scelta.percorso, Codifica::Utf8, colonneTesto); break;
        case 3: riuscito = salvaTesto(doc, scelta.percorso, Codifica::Utf16, colonneTesto); break;
        case 4: riuscito = salvaHtml(doc, scelta.percorso, titoloHtml, prefissoImmagini(scelta.percorso), StileHtml::FoglioStile); break;
        default: riuscito = salvaHtml(doc, scelta.percorso, titoloHtml, prefissoImmagini(scelta.percorso), StileHtml::SenzaStile); break;
        }
    }
    if (!riuscito) {
        erroreSalvataggio(scelta.percorso);
        return false;
    }
    // The file saved becomes the document in its format, as in a word processor: the title
    // names it and Save writes it again the same way.
    nomeDocumento = scelta.percorso;
    codificaTesto.reset();
    stileHtml.reset();
    colonneSalvataggio = 0;
    if (scelta.formato == 2 || scelta.formato == 3) {
        codificaTesto = scelta.formato == 2 ? Codifica::Ansi : Codifica::Utf16;
        colonneSalvataggio = colonneTesto;
    } else if (scelta.formato >= 4) {
        stileHtml = scelta.formato == 4 ? StileHtml::FoglioStile : StileHtml::SenzaStile;
    }
    rve->document()->setModified(false);
    pannello0->clear();
    setWindowTitle(titoloDi(nomeDocumento));
    sorvegliaFile();
    return true;
}

void TDlgPelmarex::apriDocumento()
{
    if (!confermaSalvataggio())
        return;
    SceltaFile scelta = chiediFileApertura(caricaTesto(10084), {"RTF (*.rtf)", "Text (*.txt)", "ANSI (*.txt)", "Unicode (*.txt)"});
    if (scelta.percorso.empty())
        return;
    bool riuscito = false;
    {
        CursoreAttesa attesa;
        QTextCharFormat stileTesto = rve->currentCharFormat();
        QTextBlockFormat stileParagrafo = rve->textCursor().blockFormat();
        rve->clear();
        QTextCursor c(rve->document());
        c.setBlockFormat(stileParagrafo);
        rve->setCurrentCharFormat(stileTesto);
        codificaTesto.reset();
        stileHtml.reset();
        colonneSalvataggio = 0;
        dimenticaPiePagina(*rve->document());
        if (scelta.formato == 1)
            riuscito = caricaRtf(*rve->document(), scelta.percorso);
        else
            riuscito = caricaFileTesto(scelta.percorso, scelta.formato);
    }
    if (!riuscito) {
        interfacciaUtente().mostraBox(TipoBox::Errore, caricaTesto(10315), caricaTesto(10082));
        // An unreadable file does not become the target of Save, which would replace it.
        nomeDocumento.clear();
        codificaTesto.reset();
        sorvegliaFile();
        setWindowTitle(QString::fromStdString(caricaTesto(10572)));
        documentoCaricato();
        return;
    }
    nomeDocumento = scelta.percorso;
    rimuoviTemporaneoAbbandonato(nomeDocumento);
    documentoCaricato();
    setWindowTitle(titoloDi(nomeDocumento));
    sorvegliaFile();
}

bool TDlgPelmarex::caricaFileTesto(const std::string& percorso, int formato)
{
    auto byte = leggiFileIntero(percorso);
    if (!byte)
        return false;
    Codifica trovata = rilevaCodifica(*byte);
    // Asked for Unicode, a file that is not is still loaded as such, after the warning.
    if (formato == 4 && trovata == Codifica::Ansi)
        erroreId(10092);
    Codifica codifica = formato == 3 ? Codifica::Ansi
                      : formato == 4 ? (trovata == Codifica::Utf8 ? Codifica::Utf8 : Codifica::Utf16)
                      : trovata;
    QString testo = QString::fromStdString(testoDaByte(*byte, codifica));
    testo.remove(QChar('\r'));
    codificaTesto = codifica;
    QTextCursor c(rve->document());
    c.insertText(testo, rve->currentCharFormat());
    return true;
}

void TDlgPelmarex::mitClearClick()
{
    rve->clear();
}
