// The archive browser's commands on the elements: new, modify, duplicate, rename, delete,
// move, select and help.
#include "foundation/ui/dlg_archivi_new.h"

#include "foundation/elem_arc_base_new.h"
#include "foundation/file_cartelle.h"
#include "foundation/gest_elem_arc_base_new.h"
#include "foundation/testi.h"
#include "foundation/ui/griglia_archivio_qt.h"
#include "foundation/ui/nome_archivio.h"
#include "platform/interfaccia_utente.h"

void TDlgArchiviNew::ButtonHelpClick()
{
    mostraGuida(gestore_.contestoAiuto);
}

// An element is taken only under a name of its own: a name the archive holds in another
// case would stand for that element, since the archive finds names without case.
void TDlgArchiviNew::nuovoElemento()
{
    // The new element belongs to this method until inserisci or inserisciDopo takes it, so each
    // early return below simply destroys it and leaves the archive as it was.
    std::unique_ptr<ElemBase2> nuovo = gestore_.getNewPoint();
    auto* elemento = dynamic_cast<ElemArcBaseNew*>(nuovo.get());
    if (!elemento)
        return;
    elemento->impostaDefault();
    std::string nome;
    for (;;) {
        // Any result but 1 abandons the new element. After a refused name the loop opens the same
        // element again, with the properties and the name of the round before.
        if (elemento->modificaProprieta(0, nome, 1) != 1)
            return;
        ElemBase2* esistente = gestore_.cercaNome(nome);
        if (!esistente)
            break;
        // With "Beam" in the archive, typing "beam" finds it under another spelling, so the user
        // is warned and asked again. Typing "Beam" itself leads to the overwrite question, and a
        // yes deletes the old element before the new one goes in.
        if (esistente->nome != nome) {
            avvisoId(10417, esistente->nome);
        } else if (domandaId(10376) == IDYES) {
            gestore_.eliminaElemento(esistente);
            break;
        }
    }
    elemento->impostaNome(nome);
    // The new element goes right after the current row's element. Without such an element, as in
    // an empty archive, inserisci is given no position.
    int riga = rigaCorrente();
    if (riga > 0 && elementoRiga(riga))
        gestore_.inserisciDopo(std::move(nuovo), nomeRiga(riga));
    else
        gestore_.inserisci(std::move(nuovo));
    aggiorna();
    segnaModificato();
}

void TDlgArchiviNew::ButtonNewModClick(bool modifica)
{
    // Modifying with an empty archive or with no element on the current row turns into creating a
    // new one. The test on vuoto comes first, so no row is looked up in an empty archive.
    ElemArcBaseNew* elemento = modifica && !gestore_.vuoto() ? elementoRiga(rigaCorrente()) : nullptr;
    if (!elemento) {
        nuovoElemento();
        return;
    }
    gestore_.impostaNomeScelto(elemento->nome);
    std::string nome = elemento->nome;
    if (elemento->modificaProprieta(1, nome, 0) != 1)
        return;
    modificato_ = true;
    aggiorna();
}

// The copy is edited apart and enters the archive only when the user confirms it, so a
// cancelled edit leaves an element it would have overwritten as it was.
void TDlgArchiviNew::ButtonDuplicaClick(bool rinomina)
{
    ElemArcBaseNew* sorgente = elementoRiga(rigaCorrente());
    if (!sorgente)
        return;
    // The name is copied because the source may be renamed or deleted below, while the old name is
    // still needed to place the new element after it.
    std::string vecchio = sorgente->nome;
    if (rinomina && domandaErroreId(10422, vecchio) != IDYES)
        return;
    std::string nome = vecchio;
    // A rename passes the source as the element's own, so that changing just the case of its name
    // is accepted. A duplicate passes null, and a name differing only in case is then refused.
    if (!chiediNomeArchivio(this, gestore_, nome, rinomina ? sorgente : nullptr))
        return;
    if (rinomina) {
        // The check comes before any change to the archive, so a refusal leaves both archive and
        // rename list untouched. Accepted pairs are kept in order because
        // ButtonAnnullaModificheClick plays them back from the last to the first.
        if (!gestore_.controllaModifica(vecchio, true, nome))
            return;
        rinomine_.emplace_back(vecchio, nome);
    }
    gestore_.impostaNomeScelto(nome);
    segnaModificato();
    ElemBase2* destinazione = gestore_.cercaNome(nome);
    // Since names are found without case, renaming "Beam" to "BEAM" finds the source itself. A
    // duplicate confirmed onto its own name lands here too and changes nothing in the element.
    if (destinazione == sorgente) {
        sorgente->impostaNome(nome);   // a rename may change the case
    } else if (rinomina) {
        // A rename to another name fills the element being overwritten, or one added after the
        // old. The source is deleted last, because its name gives the position and its properties
        // are still to be copied.
        if (!destinazione)
            destinazione = gestore_.aggiungiDopo(nome, vecchio);
        if (destinazione) {
            destinazione->inputPropElemento(*sorgente);
            gestore_.eliminaElemento(sorgente);
        }
    } else if (std::unique_ptr<ElemBase2> copia = gestore_.getNewPoint()) {
        copia->inputPropElemento(*sorgente);
        // The name is set after the properties are copied and before the edit, so the dialog works
        // on a copy that already bears the chosen name.
        copia->impostaNome(nome);
        std::string editato = nome;
        if (static_cast<ElemArcBaseNew&>(*copia).modificaProprieta(1, editato, 0) == 1) {
            if (destinazione)
                destinazione->inputPropElemento(*copia);
            else
                gestore_.inserisciDopo(std::move(copia), vecchio);
            segnaModificato();
        }
    }
    aggiorna();
}

void TDlgArchiviNew::ButtonElimClick()
{
    std::vector<int> righe = AdvStringGrid1->righeSelezionate();
    if (gestore_.vuoto() || righe.empty() || domandaId(10419) != IDYES)
        return;
    // Names are gathered before anything is deleted, because rows follow archive positions: once
    // row 2 is gone, the element of row 3 is at 2. The names do not shift.
    std::vector<std::string> nomi;
    for (int r : righe)
        nomi.push_back(nomeRiga(r));
    for (const std::string& nome : nomi) {
        if (nome.empty())
            continue;
        // Each element is checked on its own: a refused one is reported and kept, and the loop
        // goes on with the others.
        if (gestore_.controllaModifica(nome, false, ""))
            gestore_.eliminaNome(nome);
        else
            erroreId(10420, nome);
    }
    // The chosen name may be one of those just deleted, so it is cleared.
    gestore_.impostaNomeScelto("");
    aggiorna();
    segnaModificato();
}

void TDlgArchiviNew::sposta(bool su)
{
    int riga = rigaCorrente();
    int ultima = gestore_.conta();
    // Element rows count from 1 to conta(). With three elements, row 1 cannot go up and row 3
    // cannot go down; row 0 is the header.
    if (ultima < 2 || riga < 1 || riga > ultima || riga == (su ? 1 : ultima))
        return;
    if (su)
        gestore_.spostaSu(riga);
    else
        gestore_.spostaGiu(riga);
    aggiorna();
    segnaModificato();
    // The selection follows the element, so pressing the button again moves the same one further:
    // from row 3 up to 2, then to 1. It is set after aggiorna so that it applies to the refreshed
    // grid.
    AdvStringGrid1->selezionaRiga(su ? riga - 1 : riga + 1);
}

void TDlgArchiviNew::SpeedButtonUpClick()
{
    sposta(true);
}

void TDlgArchiviNew::SpeedButtonDownClick()
{
    sposta(false);
}

void TDlgArchiviNew::ButtonSelezClick()
{
    // Outside selection mode the chosen name stays as it was, and the dialog still closes with
    // mrOk. ButtonImpClick relies on that result and then reads the selected rows from the grid.
    int riga = rigaCorrente();
    if (selezione_ && riga > 0)
        gestore_.impostaNomeScelto(nomeRiga(riga));
    chiudiCon(mrOk);
}

void TDlgArchiviNew::AdvStringGrid1DblClick()
{
    // In selection mode a double click just records the name and does not close the dialog here.
    // Otherwise it edits the row, or starts a new element when the row has none.
    int riga = rigaCorrente();
    if (!selezione_)
        ButtonNewModClick(true);
    else if (riga > 0)
        gestore_.impostaNomeScelto(nomeRiga(riga));
}
