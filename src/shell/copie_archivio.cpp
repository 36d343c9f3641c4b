#include "shell/copie_archivio.h"

#include "data/dati_form.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"
#include "shell/differenze_elementi.h"
#include "shell/nome_copia.h"

#include <filesystem>
#include <strings.h>

namespace {

// Names are compared as the archives compare them: without regard to case.
bool stessoNome(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// The names the job uses, each once (the two materials are often one).
std::vector<ElementoLavoro> elementiUsati(const Proprietario& p)
{
    std::vector<ElementoLavoro> usati;
    auto aggiungi = [&usati](int genere, const std::string& nome) {
        for (const ElementoLavoro& e : usati)
            if (e.genere == genere && e.nome == nome)
                return;
        if (!nome.empty())
            usati.push_back({genere, nome});
    };
    if (p.datiForm)
        aggiungi(genereSezione, p.datiForm->nomeSezione);
    if (p.datiMate) {
        aggiungi(genereMateriale, p.datiMate->nomeMaterialeFondazione);
        aggiungi(genereMateriale, p.datiMate->nomeMaterialeBicchiere);
    }
    return usati;
}

GestElemBase2* archivioDi(const Proprietario& p, int genere)
{
    return genere == genereSezione ? static_cast<GestElemBase2*>(p.gestFormaSez)
                                   : static_cast<GestElemBase2*>(p.gestMateriali);
}

std::unique_ptr<GestElemBase2> archivioVuoto(Proprietario& p, int genere)
{
    if (genere == genereSezione)
        return std::make_unique<GestFormaSez>(&p);
    return std::make_unique<GestMateriali>(&p);
}

std::string fileCopia(const Proprietario& p, int genere)
{
    return p.dirDatiLavoro + (genere == genereSezione ? fileCopiaSezioni : fileCopiaMateriali);
}

// A new element of the archive's kind with the data and the name of the other.
std::unique_ptr<ElemBase2> copiaDi(GestElemBase2& archivio, const ElemBase2& e)
{
    std::unique_ptr<ElemBase2> c = archivio.getNewPoint();
    if (c && c->inputPropElemento(e) > 0) {
        c->impostaNome(e.nome);
        return c;
    }
    return nullptr;
}

}  // namespace

bool scriviCopieLavoro(Proprietario& p, const std::vector<ElementoLavoro>& esclusi)
{
    bool ok = true;
    const std::vector<ElementoLavoro> usati = elementiUsati(p);
    auto escluso = [&esclusi](const ElementoLavoro& u) {
        for (const ElementoLavoro& e : esclusi)
            if (e.genere == u.genere && stessoNome(e.nome, u.nome))
                return true;
        return false;
    };
    for (int genere : {genereSezione, genereMateriale}) {
        GestElemBase2* archivio = archivioDi(p, genere);
        if (!archivio)
            continue;
        std::unique_ptr<GestElemBase2> copia = archivioVuoto(p, genere);
        for (const ElementoLavoro& u : usati)
            if (u.genere == genere && !escluso(u))
                if (const ElemBase2* e = archivio->cercaNome(u.nome))
                    if (auto c = copiaDi(*copia, *e))
                        copia->inserisci(std::move(c));
        ok = copia->scriviArchivio(fileCopia(p, genere)) > 0 && ok;
    }
    return ok;
}

namespace {

std::string differenze(int genere, const ElemBase2& lavoro, const ElemBase2& archivio)
{
    if (genere == genereSezione)
        return testoDifferenze(
            differenzeSezione(static_cast<const FormaSez&>(lavoro), static_cast<const FormaSez&>(archivio)));
    return testoDifferenze(
        differenzeMateriale(static_cast<const Materiale&>(lavoro), static_cast<const Materiale&>(archivio)));
}

bool finito(int genere, const ElemBase2& e)
{
    return valoriFiniti(genere == genereSezione ? valoriSezione(static_cast<const FormaSez&>(e))
                                                : valoriMateriale(static_cast<const Materiale&>(e)));
}

std::string testoElemento(int genere, const ElemBase2& e)
{
    return genere == genereSezione ? testoSezione(static_cast<const FormaSez&>(e))
                                   : testoMateriale(static_cast<const Materiale&>(e));
}

// The job's copy of one kind, as read from its work folder, and why an element it lacks is
// missing from it.
struct CopiaLetta {
    std::unique_ptr<GestElemBase2> elementi;
    int motivoAssenza = 21649;   // not in the copy
};

CopiaLetta leggiCopia(Proprietario& p, int genere)
{
    CopiaLetta c{archivioVuoto(p, genere)};
    std::error_code ec;
    if (!std::filesystem::exists(fileCopia(p, genere), ec)) {
        c.motivoAssenza = 21647;
        return c;
    }
    // The damage is told with what it means for the job, not as an archive's.
    c.elementi->avvisaLetturaParziale = false;
    c.elementi->leggiArchivio(fileCopia(p, genere));
    if (!c.elementi->rifiutatiUltimaLettura().empty() || c.elementi->letturaFermata())
        c.motivoAssenza = 21648;
    return c;
}

// The job's copy, in the archive's kind, marked as the job's.
std::unique_ptr<ElemBase2> copiaDelLavoro(GestElemBase2& archivio, const ElemBase2& e, int genere)
{
    std::unique_ptr<ElemBase2> c = copiaDi(archivio, e);
    if (!c)
        return nullptr;
    c->copiaDelLavoro = true;
    if (genere == genereSezione)
        static_cast<FormaSez&>(*c).calcIngombro();
    return c;
}

// The first name "nome (2)", "nome (3)"… that the archive lacks or holds with the copy's
// values (then giaInArchivio); the copy goes into the archive under a name it lacks.
CopiaRinominata rinomina(GestElemBase2& archivio, const ElementoLavoro& u, const ElemBase2& copia,
                         std::string diff)
{
    CopiaRinominata r{u, {}, std::move(diff)};
    for (int n = 2;; ++n) {
        r.nuovoNome = nomeCopia(u.nome, n);
        const ElemBase2* stesso = archivio.cercaNome(r.nuovoNome);
        if (!stesso)
            break;
        if (differenze(u.genere, copia, *stesso).empty()) {
            r.giaInArchivio = true;
            r.nuovoNome = stesso->nome;
            return r;
        }
    }
    std::unique_ptr<ElemBase2> c = copiaDelLavoro(archivio, copia, u.genere);
    if (!c)
        return {};
    c->impostaNome(r.nuovoNome);
    archivio.inserisci(std::move(c));
    return r;
}

void rinominaNelLavoro(Proprietario& p, const CopiaRinominata& r)
{
    if (r.elemento.genere == genereSezione) {
        if (p.datiForm)
            p.datiForm->nomeSezione = r.nuovoNome;
        return;
    }
    if (p.datiMate)
        for (std::string* nome : {&p.datiMate->nomeMaterialeFondazione, &p.datiMate->nomeMaterialeBicchiere})
            if (*nome == r.elemento.nome)
                *nome = r.nuovoNome;
}

// A copy the job took under a new name on another profile ("25x25 (2)"), opened where the
// archive holds the element it was copied from with the same values: the job names that
// element again, which computes alike, and nothing is offered to the archive. true then.
bool riprendiOriginale(Proprietario& p, const GestElemBase2& archivio, const ElementoLavoro& u, const ElemBase2& copia)
{
    if (const ElemBase2* stesso = archivio.cercaNome(u.nome))
        if (differenze(u.genere, copia, *stesso).empty())
            return false;
    for (const ElemBase2* o = archivio.primo(); o; o = o->successivo())
        if (!o->copiaDelLavoro && eNomeCopiaDi(u.nome, o->nome) && differenze(u.genere, copia, *o).empty()) {
            rinominaNelLavoro(p, CopiaRinominata{u, o->nome, {}});
            return true;
        }
    return false;
}

}  // namespace

EsitoCopie caricaCopieLavoro(Proprietario& p)
{
    EsitoCopie esito;
    for (int genere : {genereSezione, genereMateriale})
        if (GestElemBase2* archivio = archivioDi(p, genere))
            archivio->eliminaCopieDelLavoro();
    CopiaLetta copie[2];
    for (const ElementoLavoro& u : elementiUsati(p)) {
        GestElemBase2* archivio = archivioDi(p, u.genere);
        if (!archivio)
            continue;
        CopiaLetta& copia = copie[u.genere == genereSezione ? 0 : 1];
        if (!copia.elementi)
            copia = leggiCopia(p, u.genere);
        const ElemBase2* e = copia.elementi->cercaNome(u.nome);
        int motivo = copia.motivoAssenza;
        // A value that is not a finite number: the copy cannot be computed, nor offered.
        if (e && !finito(u.genere, *e)) {
            e = nullptr;
            motivo = 21648;
        }
        if (e && riprendiOriginale(p, *archivio, u, *e))
            continue;
        if (const ElemBase2* proprio = archivio->cercaNome(u.nome)) {
            // The archive's element computes the job only when it is the job's own, or once
            // the user has chosen it.
            if (!e) {
                esito.illeggibili.push_back({u, motivo, testoElemento(u.genere, *proprio)});
                continue;
            }
            std::string diff = differenze(u.genere, *e, *proprio);
            if (diff.empty())
                continue;
            CopiaRinominata r = rinomina(*archivio, u, *e, std::move(diff));
            if (r.nuovoNome.empty()) {
                esito.mancanti.push_back(u);
                continue;
            }
            rinominaNelLavoro(p, r);
            esito.rinominate.push_back(std::move(r));
            continue;
        }
        std::unique_ptr<ElemBase2> c = e ? copiaDelLavoro(*archivio, *e, u.genere) : nullptr;
        if (!c) {
            esito.mancanti.push_back(u);
            continue;
        }
        archivio->inserisci(std::move(c));
        esito.dallaCopia.push_back(u);
    }
    return esito;
}

namespace {

std::string nomeElemento(const ElementoLavoro& e)
{
    return "\n" + caricaTesto(e.genere) + " \"" + e.nome + "\"";
}

// Whether the job still names the element for its calculation: the socket's material only
// while the job has a socket.
bool nominato(const Proprietario& p, const ElementoLavoro& e)
{
    if (e.genere == genereSezione)
        return p.datiForm && stessoNome(p.datiForm->nomeSezione, e.nome);
    return p.datiMate && (stessoNome(p.datiMate->nomeMaterialeFondazione, e.nome) ||
                          (p.bicchierePresente() && stessoNome(p.datiMate->nomeMaterialeBicchiere, e.nome)));
}

}  // namespace

void ElementiDaScegliere::imposta(const EsitoCopie& esito)
{
    elementi_.clear();
    for (const CopiaIlleggibile& c : esito.illeggibili)
        elementi_.push_back(c.elemento);
}

void ElementiDaScegliere::scelti(int genere)
{
    std::erase_if(elementi_, [genere](const ElementoLavoro& e) { return e.genere == genere; });
}

std::vector<ElementoLavoro> ElementiDaScegliere::inAttesa(const Proprietario& p) const
{
    std::vector<ElementoLavoro> attesa;
    for (const ElementoLavoro& e : elementi_)
        if (nominato(p, e))
            attesa.push_back(e);
    return attesa;
}

int ElementiDaScegliere::calcoloConsentito(const Proprietario& p) const
{
    const std::vector<ElementoLavoro> attesa = inAttesa(p);
    if (attesa.empty())
        return 1;
    std::string elenco;
    for (const ElementoLavoro& e : attesa)
        elenco += nomeElemento(e);
    erroreId(21645, elenco);
    return 0;
}

void avvisaCopieLavoro(Proprietario& p, const EsitoCopie& esito, const std::function<void()>& salvaArchivi)
{
    // Only what the calculation waits for: a socket's material waits once the job has one.
    std::string illeggibili;
    for (const CopiaIlleggibile& c : esito.illeggibili)
        if (nominato(p, c.elemento))
            illeggibili += "\n" + caricaTesto(21646, caricaTesto(c.elemento.genere), c.elemento.nome,
                                               caricaTesto(c.motivo), c.valoriArchivio);
    if (!illeggibili.empty())
        avvisoId(21644, illeggibili);
    if (!esito.dallaCopia.empty()) {
        std::string elenco;
        for (const ElementoLavoro& e : esito.dallaCopia)
            elenco += nomeElemento(e);
        if (domandaId(21603, elenco) == IDYES) {
            for (const ElementoLavoro& e : esito.dallaCopia)
                if (GestElemBase2* archivio = archivioDi(p, e.genere))
                    if (ElemBase2* x = archivio->cercaNome(e.nome))
                        x->copiaDelLavoro = false;
            salvaArchivi();
        }
    }
    std::string nuove, presenti;
    for (const CopiaRinominata& r : esito.rinominate)
        (r.giaInArchivio ? presenti : nuove) +=
            "\n" + caricaTesto(21612, caricaTesto(r.elemento.genere), r.elemento.nome, r.nuovoNome, r.differenze);
    if (!nuove.empty() && domandaId(21610, nuove) == IDYES) {
        for (const CopiaRinominata& r : esito.rinominate)
            if (GestElemBase2* archivio = archivioDi(p, r.elemento.genere))
                if (ElemBase2* x = archivio->cercaNome(r.nuovoNome))
                    x->copiaDelLavoro = false;
        salvaArchivi();
    }
    if (!presenti.empty())
        avvisoId(21611, presenti);
    if (!esito.mancanti.empty()) {
        std::string elenco;
        for (const ElementoLavoro& e : esito.mancanti)
            elenco += nomeElemento(e) + ": " + caricaTesto(e.genere == genereSezione ? 21605 : 21606);
        avvisoId(21604, elenco);
    }
}
