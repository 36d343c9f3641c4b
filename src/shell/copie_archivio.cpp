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

namespace {

constexpr int genereSezione = 11409;
constexpr int genereMateriale = 11403;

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

bool scriviCopieLavoro(Proprietario& p)
{
    bool ok = true;
    const std::vector<ElementoLavoro> usati = elementiUsati(p);
    for (int genere : {genereSezione, genereMateriale}) {
        GestElemBase2* archivio = archivioDi(p, genere);
        if (!archivio)
            continue;
        std::unique_ptr<GestElemBase2> copia = archivioVuoto(p, genere);
        for (const ElementoLavoro& u : usati)
            if (u.genere == genere)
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
    std::unique_ptr<GestElemBase2> copie[2];
    for (const ElementoLavoro& u : elementiUsati(p)) {
        GestElemBase2* archivio = archivioDi(p, u.genere);
        if (!archivio)
            continue;
        std::unique_ptr<GestElemBase2>& copia = copie[u.genere == genereSezione ? 0 : 1];
        if (!copia) {
            copia = archivioVuoto(p, u.genere);
            std::error_code ec;
            if (std::filesystem::exists(fileCopia(p, u.genere), ec))
                copia->leggiArchivio(fileCopia(p, u.genere));
        }
        const ElemBase2* e = copia->cercaNome(u.nome);
        if (e && riprendiOriginale(p, *archivio, u, *e))
            continue;
        if (const ElemBase2* proprio = archivio->cercaNome(u.nome)) {
            // The archive's element computes the job only when it is the job's own.
            std::string diff = e ? differenze(u.genere, *e, *proprio) : std::string();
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

void avvisaCopieLavoro(Proprietario& p, const EsitoCopie& esito, const std::function<void()>& salvaArchivi)
{
    auto nome = [](const ElementoLavoro& e) { return "\n" + caricaTesto(e.genere) + " \"" + e.nome + "\""; };
    if (!esito.dallaCopia.empty()) {
        std::string elenco;
        for (const ElementoLavoro& e : esito.dallaCopia)
            elenco += nome(e);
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
            elenco += nome(e) + ": " + caricaTesto(e.genere == genereSezione ? 21605 : 21606);
        avvisoId(21604, elenco);
    }
}
