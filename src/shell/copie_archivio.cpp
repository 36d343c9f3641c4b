#include "shell/copie_archivio.h"

#include "data/dati_form.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"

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

EsitoCopie caricaCopieLavoro(Proprietario& p)
{
    EsitoCopie esito;
    for (int genere : {genereSezione, genereMateriale})
        if (GestElemBase2* archivio = archivioDi(p, genere))
            archivio->eliminaCopieDelLavoro();
    std::unique_ptr<GestElemBase2> copie[2];
    for (const ElementoLavoro& u : elementiUsati(p)) {
        GestElemBase2* archivio = archivioDi(p, u.genere);
        if (!archivio || archivio->cercaNome(u.nome))
            continue;
        std::unique_ptr<GestElemBase2>& copia = copie[u.genere == genereSezione ? 0 : 1];
        if (!copia) {
            copia = archivioVuoto(p, u.genere);
            std::error_code ec;
            if (std::filesystem::exists(fileCopia(p, u.genere), ec))
                copia->leggiArchivio(fileCopia(p, u.genere));
        }
        const ElemBase2* e = copia->cercaNome(u.nome);
        std::unique_ptr<ElemBase2> c = e ? copiaDi(*archivio, *e) : nullptr;
        if (!c) {
            esito.mancanti.push_back(u);
            continue;
        }
        c->copiaDelLavoro = true;
        if (u.genere == genereSezione)
            static_cast<FormaSez&>(*c).calcIngombro();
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
    if (!esito.mancanti.empty()) {
        std::string elenco;
        for (const ElementoLavoro& e : esito.mancanti)
            elenco += nome(e) + ": " + caricaTesto(e.genere == genereSezione ? 21605 : 21606);
        avvisoId(21604, elenco);
    }
}
