// The archive browser's commands on archive files: export, import, open, save as, save
// as default, and undo from the backup written when the browser opened.
#include "foundation/ui/dlg_archivi_new.h"

#include "foundation/elem_arc_base_new.h"
#include "foundation/gest_elem_arc_base_new.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/griglia_archivio_qt.h"
#include "foundation/ui/nome_archivio.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace {
std::string percorsoScelto(QWidget* genitore, const TDlgArchiviNew::SceltaFile& s)
{
    QString filtro = QString::fromStdString(s.filtro).section('|', 0, 0);
    QFileDialog dialogo(genitore, QString::fromStdString(s.titolo),
                        QString::fromStdString(s.cartella), filtro);
    dialogo.setDefaultSuffix(QString::fromStdString(s.estensione));
    dialogo.setAcceptMode(s.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(s.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::ReadOnly, false);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first().toStdString();
}

bool esiste(const std::string& percorso)
{
    std::error_code errore;
    return std::filesystem::is_regular_file(percorso, errore);
}
}  // namespace

std::function<std::string(QWidget*, const TDlgArchiviNew::SceltaFile&)> TDlgArchiviNew::scegliFile =
    percorsoScelto;

std::string TDlgArchiviNew::chiediFile(bool salva, int titolo)
{
    SceltaFile s;
    s.salva = salva;
    s.titolo = caricaTesto(titolo);
    s.filtro = caricaTesto(11365, gestore_.nomeSingolare, gestore_.codiceTipo, gestore_.codiceTipo);
    s.estensione = gestore_.codiceTipo;
    Proprietario* p = gestore_.proprietario();
    s.cartella = p ? p->dirLibreria : std::string();
    return scegliFile ? scegliFile(this, s) : std::string();
}

// The archive file the user chooses, read into a new manager of this archive's kind; null
// when the user gave none or the kind has no manager. intero tells whether it read whole.
std::unique_ptr<GestElemArcBaseNew> TDlgArchiviNew::leggiFileScelto(const char* comando,
                                                                    std::string& file, bool& intero)
{
    file = chiediFile(false, 11363);
    if (file.empty())
        return nullptr;
    std::unique_ptr<GestElemArcBaseNew> g = gestore_.nuovoGestore();
    if (!g) {
        segnalaErrore(0, "ErDlgArc TDlgArchiviNew::%s() %s", comando, gestore_.codiceTipo);
        return nullptr;
    }
    intero = g->leggiArchivioTipo(file) != 0;
    return g;
}

// An element goes into another archive under a name that archive does not hold yet, or
// that the user agrees to overwrite; false when the user gave up.
bool TDlgArchiviNew::trasferisci(const ElemBase2& elemento, GestElemBase2& destinazione)
{
    std::string nome = taglioCaratteri(elemento.nome, ElemBase2::lunghezzaNome);
    if (destinazione.cercaNome(nome)) {
        avvisoId(10417, nome);
        if (!chiediNomeArchivio(this, destinazione, nome))
            return false;
        gestore_.impostaNomeScelto(nome);
        segnaModificato();
    }
    ElemBase2* copia = destinazione.cercaNome(nome);
    if (!copia)
        copia = destinazione.aggiungiDopo(nome, "");
    if (!copia)
        return false;
    copia->inputPropElemento(elemento);
    return true;
}

// A file that could not be read whole is left as it is: writing the part read would drop
// the rest.
void TDlgArchiviNew::ButtonEspClick()
{
    if (gestore_.vuoto())
        return;
    std::string file;
    bool intero = false;
    std::unique_ptr<GestElemArcBaseNew> archivio = leggiFileScelto("ButtonEspClick", file, intero);
    if (!archivio)
        return;
    if (!intero) {
        erroreId(10317, file);
        return;
    }
    bool esportato = false;
    for (int r : AdvStringGrid1->righeSelezionate())
        if (const ElemArcBaseNew* e = elementoRiga(r))
            esportato = trasferisci(*e, *archivio) || esportato;
    if (esportato)
        archivio->scriviArchivioTipo(file);
}

// The file goes back to disk only when the browser on it changed it and it was read whole.
void TDlgArchiviNew::ButtonImpClick()
{
    std::string file;
    bool intero = false;
    std::unique_ptr<GestElemArcBaseNew> archivio = leggiFileScelto("ButtonImpClick", file, intero);
    if (!archivio)
        return;
    bool cambiato = false;
    {
        TDlgArchiviNew scelta(*archivio, 0, 0, 0, this);
        scelta.preparaImportazione(file);
        if (scelta.ShowModal() == mrOk) {
            for (int r : scelta.AdvStringGrid1->righeSelezionate())
                if (const ElemArcBaseNew* e = scelta.elementoRiga(r))
                    trasferisci(*e, gestore_);
            aggiorna();
            segnaModificato();
        }
        cambiato = scelta.modificato();
    }
    if (cambiato && intero)
        archivio->scriviArchivioTipo(file);
}

void TDlgArchiviNew::preparaImportazione(const std::string& file)
{
    ButtonImp->hide();
    ButtonEsp->hide();
    ButtonModNome->hide();
    setWindowTitle(QString::fromStdString(caricaTesto(11366, file)));
    Label1->setText(QString::fromStdString(caricaTesto(11367)));
    ButtonSelez->setText(QString::fromStdString(caricaTesto(11368)));
    ButtonSelez->show();
    ButtonCancel->show();
    ButtonChiudi->hide();
    ButtonSelez->setDefault(true);
}

void TDlgArchiviNew::ButtonSalvaArchClick()
{
    if (gestore_.vuoto())
        return;
    std::string file = chiediFile(true, 11364);
    if (!file.empty())
        gestore_.scriviArchivioTipo(file);
}

void TDlgArchiviNew::ButtonApriArchClick()
{
    std::string file = chiediFile(false, 11363);
    if (file.empty() || !esiste(file))
        return;
    gestore_.leggiArchivioTipo(file);
    aggiorna();
    segnaModificato();
}

void TDlgArchiviNew::ButtonSalvaPredefClick()
{
    if (gestore_.vuoto())
        return;
    Proprietario* p = gestore_.proprietario();
    std::string cartella = p ? p->dirLibreria : std::string();
    gestore_.scriviArchivioTipo(formatta("%s%s.%s", cartella, "LibDefault", gestore_.codiceTipo));
}

// The job's data take back the names the renames gave them, last rename first, so that
// they name the elements of the archive as it was.
void TDlgArchiviNew::ButtonAnnullaModificheClick()
{
    if (!esiste(fileBackup_))
        return;
    for (auto r = rinomine_.rbegin(); r != rinomine_.rend(); ++r)
        gestore_.controllaModifica(r->second, true, r->first);
    rinomine_.clear();
    gestore_.leggiArchivioTipo(fileBackup_);
    modificato_ = true;
    aggiorna();
}
