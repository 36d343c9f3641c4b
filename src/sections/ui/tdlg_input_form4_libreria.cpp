// The section editor's commands on the steel-profile library.
#include "sections/ui/tdlg_input_form4.h"

#include "foundation/gest_elem_base2.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"
#include "sections/ui/tdlg_dati_profilato.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// The match is exact, case included, and the first of several equal names wins. The pointer leads
// into the vector, so adding or erasing a profile makes it unusable.
DatiProfilato* primoDiNome(Profilatario& p, const std::string& nome)
{
    for (auto& d : p.profilati)
        if (d.nome == nome)
            return &d;
    return nullptr;
}
}  // namespace

void TDlgInputForm4::scriviProfilatario()
{
    // A shape without a manager or an owner gives no program folder, so nothing is written.
    Proprietario* p = sezione->gestore() ? sezione->gestore()->proprietario() : nullptr;
    if (p)
        profilatario.scriviProfilatario(p->dirProgramma);
}

void TDlgInputForm4::ButtonAddProfClick()
{
    DatiProfilato nuovo;
    nuovo.famiglia = famigliaInLibreria(sezione->tipoSezione);
    nuovo.classe = sezione->curvaInstabilita;
    auto* gestore = dynamic_cast<GestFormaSez*>(sezione->gestore());
    TDlgDatiProfilato dlg(this, 0, gestore, &nuovo);
    if (dlg.ShowModal() != mrOk)
        return;
    // The new profile joins the library only after OK; on Cancel the local copy is simply dropped.
    profilatario.profilati.push_back(nuovo);
    scriviProfilatario();
    riempiListaProfilati(nuovo.famiglia);
    ListBoxPrifil->setCurrentItem(nullptr);
}

void TDlgInputForm4::ButtonModProfClick()
{
    QListWidgetItem* scelto = ListBoxPrifil->currentItem();
    DatiProfilato* d = scelto ? primoDiNome(profilatario, scelto->text().toStdString()) : nullptr;
    if (!d) {
        avvisoId(10374);
        return;
    }
    // The dialog receives the library entry itself, so after OK the library only has to be
    // written.
    TDlgDatiProfilato dlg(this, 1, dynamic_cast<GestFormaSez*>(sezione->gestore()), d);
    if (dlg.ShowModal() == mrOk)
        scriviProfilatario();
}

void TDlgInputForm4::ButtonDelProfClick()
{
    QListWidgetItem* scelto = ListBoxPrifil->currentItem();
    if (!scelto) {
        avvisoId(10374);
        return;
    }
    // Name and row are taken now because refilling the list deletes its items, and scelto with
    // them.
    std::string nome = scelto->text().toStdString();
    if (domandaId(10373, nome) != IDYES)
        return;
    int posizione = ListBoxPrifil->row(scelto);
    auto& v = profilatario.profilati;
    for (auto i = v.begin(); i != v.end(); ++i)
        if (i->nome == nome) {
            v.erase(i);
            // Only the first profile of that name goes, and the loop must stop because erase
            // invalidates the iterator.
            break;
        }
    scriviProfilatario();
    riempiListaProfilati(sezione->tipoSezione);
    int n = ListBoxPrifil->count();
    // With four profiles left, deleting row 1 selects row 1 again and deleting row 4 selects row
    // 3. Deleting row 0 with one or none left gives -1, which means no selection.
    int nuova = posizione < n - 1 ? posizione : posizione > 0 ? posizione - 1 : -1;
    if (n == 0 || nuova < 0 || nuova >= n) {
        ListBoxPrifil->setCurrentItem(nullptr);
        return;
    }
    ListBoxPrifil->setCurrentRow(nuova);
    // Selecting a row from code does not emit itemClicked, so the profile is applied by a direct
    // call.
    ListBoxPrifilClick();
    EditNomeProf->setText(ListBoxPrifil->currentItem()->text());
}
