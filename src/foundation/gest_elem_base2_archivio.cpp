// The archive files of GestElemBase2: the marked layout (a float marker before every
// element, with the two older entry layouts still readable) and the "New" layout.
#include "foundation/gest_elem_base2.h"

#include "foundation/errore_scrittura.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <strings.h>

namespace {
// Loads the default name again at each call, because percorsoDefault builds the path from it.
std::string scegliPercorso(const GestElemBase2& g, const std::string& percorso)
{
    nomeDatiDefault = caricaTesto(10579);
    return percorso.empty() ? g.percorsoDefault() : percorso;
}
}

// The folder is joined as it is, so it must end in its own separator; without an owner the path is
// relative to the current folder.
std::string GestElemBase2::percorsoDefault() const
{
    std::string cartella = proprietario_ ? proprietario_->dirDatiLavoro : std::string();
    return cartella + nomeDatiDefault + "." + codiceTipo;
}

bool GestElemBase2::usaLayoutMarcato(const std::string& codiceTipo)
{
    for (const char* c : {"ter", "cxa", "sec", "mtr", "cri", "cxs", "mnt", "cxn", "bic", "sso"})
        if (strcasecmp(codiceTipo.c_str(), c) == 0)
            return true;
    return false;
}

int GestElemBase2::leggiArchivioTipo(const std::string& percorso)
{
    return usaLayoutMarcato(codiceTipo) ? leggiArchivio(percorso) : leggiArchivioNew(percorso);
}

int GestElemBase2::scriviArchivioTipo(const std::string& percorso)
{
    return usaLayoutMarcato(codiceTipo) ? scriviArchivio(percorso) : scriviArchivioNew(percorso);
}

// Read in part, the file still holds elements this archive lacks.
bool GestElemBase2::riscritturaConsentita(const std::string& dove)
{
    // Only the path last read in part needs the question; a write to a different path goes ahead.
    if (letturaParziale_.empty() || letturaParziale_ != dove)
        return true;
    if (domandaNoId(20795, dove) != IDYES)
        return false;
    letturaParziale_.clear();
    return true;
}

int GestElemBase2::scriviArchivio(const std::string& percorso)
{
    return scriviMarcati(percorso, true);
}

int GestElemBase2::scriviArchivioUtente(const std::string& percorso)
{
    return scriviMarcati(percorso, false);
}

// With copieDelLavoro false the elements marked copiaDelLavoro are skipped in the file but stay in
// the list.
int GestElemBase2::scriviMarcati(const std::string& percorso, bool copieDelLavoro)
{
    std::string dove = scegliPercorso(*this, percorso);
    if (!riscritturaConsentita(dove))
        return 0;
    bool ok = scriviFileSicuro(dove, [this, copieDelLavoro](FileBin& f) {
        for (ElemBase2* p = primo_; p; p = p->successivo())
            if (copieDelLavoro || !p->copiaDelLavoro)
                p->scriviMarcato(f);
        return true;
    });
    if (!ok) {
        erroreScritturaFile(dove);
        return 0;
    }
    return 1;
}

int GestElemBase2::scriviArchivioNew(const std::string& percorso)
{
    std::string dove = scegliPercorso(*this, percorso);
    if (!riscritturaConsentita(dove))
        return 0;
    bool ok = scriviFileSicuro(dove, [this](FileBin& f) {
        scriviElementi(f);
        return true;
    });
    if (!ok) {
        erroreScritturaFile(dove);
        return 0;
    }
    return 1;
}

void GestElemBase2::scriviElementi(FileBin& f)
{
    for (ElemBase2* p = primo_; p; p = p->successivo())
        p->scriviDatiElementoVarNew(f);
}

void GestElemBase2::segnalaLetturaParziale(const std::string& dove,
                                           const std::vector<std::string>& rifiutati, bool fermata)
{
    // Recorded before the test of avvisaLetturaParziale, so that a silent reading still leaves its
    // results to the caller and still brings the question before a rewrite.
    letturaParziale_ = dove;
    rifiutati_ = rifiutati;
    fermata_ = fermata;
    if (!avvisaLetturaParziale)
        return;
    if (!rifiutati.empty()) {
        std::string nomi;
        for (const std::string& n : rifiutati)
            nomi += (nomi.empty() ? "" : ", ") + n;
        avvisoId(20793, dove, static_cast<int>(rifiutati.size()), nomi);
    }
    if (fermata)
        avvisoId(20794, dove);
}

int GestElemBase2::leggiArchivio(const std::string& percorso)
{
    std::string dove = scegliPercorso(*this, percorso);
    // The archive browser reads its undo copy back on Cancel: what a job brought stays the
    // job's, not the user's.
    std::vector<std::string> delLavoro;
    // The names are copied now because svuota deletes the elements that hold them.
    for (ElemBase2* p = primo_; p; p = p->successivo())
        if (p->copiaDelLavoro)
            delLavoro.push_back(p->nome);
    // The destructor puts the marks back at whichever return ends the reading, once the new
    // elements are in the list. It must be declared after delLavoro, which it refers to, so that
    // it is destroyed first.
    struct Rimarca {
        GestElemBase2& g;
        const std::vector<std::string>& nomi;
        ~Rimarca()
        {
            for (const std::string& n : nomi)
                if (ElemBase2* e = g.cercaNome(n))
                    e->copiaDelLavoro = true;
        }
    } rimarca{*this, delLavoro};
    svuota();
    // A new reading of the same file starts afresh; a partial reading of another path stays on
    // record.
    if (letturaParziale_ == dove)
        letturaParziale_.clear();
    rifiutati_.clear();
    fermata_ = false;
    FileBin f;
    if (!f.apri(dove, "rb"))
        return -1;
    std::vector<std::string> rifiutati;
    int esito;
    for (;;) {
        std::unique_ptr<ElemBase2> e = getNewPoint();
        if (!e)
            return 0;
        esito = e->leggiMarcato(f);
        // Tested before the general check on esito, so that a refused entry never ends the loop.
        // Otherwise a positive result is an element read, 0 an entry that stops the reading and a
        // negative one the end of the file.
        if (esito == ElemBase2::letturaRifiutata) {
            rifiutati.push_back(e->nome);
            continue;
        }
        if (esito <= 0)
            break;
        // An element the filter turns down is destroyed with e at the end of this pass.
        if (accettato(*e))
            inserisci(std::move(e));
    }
    if (ordinato())
        numeraInOrdine();
    // A file read to its end with nothing refused gives -1, even though elements were read. Two
    // refused entries and then the end of the file give 0, with fermata false.
    if (rifiutati.empty() && esito < 0)
        return -1;
    segnalaLetturaParziale(dove, rifiutati, esito == 0);
    return 0;
}

void GestElemBase2::eliminaCopieDelLavoro()
{
    for (ElemBase2* p = primo_; p;) {
        // Taken first, since eliminaElemento deletes p and its link with it.
        ElemBase2* successivo = p->successivo();
        if (p->copiaDelLavoro)
            eliminaElemento(p);
        p = successivo;
    }
}

int GestElemBase2::leggiArchivioNew(const std::string& percorso)
{
    std::string dove = scegliPercorso(*this, percorso);
    FileBin f;
    bool aperto = f.apri(dove, "rb");
    // A file that cannot be opened is passed as null, so that leggiElementi still empties the list
    // before it gives -1.
    return leggiElementi(aperto ? &f : nullptr);
}

int GestElemBase2::leggiElementi(FileBin* f)
{
    svuota();
    if (!f)
        return -1;
    for (;;) {
        std::unique_ptr<ElemBase2> e = getNewPoint();
        // An element whose reading fails halfway is dropped here, and those read before it are
        // kept.
        if (!e || e->leggiDatiElementoVarNew(*f) <= 0 || f->fallito())
            break;
        if (accettato(*e))
            inserisci(std::move(e));
    }
    if (ordinato())
        numeraInOrdine();
    return conta() > 0 ? 1 : -1;
}
