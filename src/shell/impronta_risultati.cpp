#include "shell/impronta_risultati.h"

#include "data/dati_form.h"
#include "footing/verifica_dati.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"
#include "seismic/dati_sismici2.h"
#include "shell/file_dati_lavoro.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace impronta_risultati {

namespace {

// 64-bit FNV-1a: a change of any byte changes the fingerprint.
uint64_t fnv1a(const std::vector<uint8_t>& byte, uint64_t h = 14695981039346656037ull)
{
    for (uint8_t b : byte) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

std::string percorso(const Proprietario& lavoro)
{
    return lavoro.dirDatiLavoro + nomeFile;
}

// An archive element as the archive stores it; a missing one only by its name, so that
// creating it later changes the fingerprint too.
void scriviElemento(FileBin& f, ElemBase2* elemento, const std::string& nome)
{
    f.scriviUint8(elemento ? 1 : 0);
    if (elemento)
        elemento->scriviDatiElementoVar(f);
    else
        f.scriviTesto(nome, ElemBase2::lunghezzaNome + 1);
}

}  // namespace

std::string calcola(Proprietario& lavoro)
{
    FileBin f = FileBin::inMemoria();
    FileDatiLavoro::di(lavoro).scrivi(f);
    f.scriviInt32(metodoCalcolo);
    f.scriviUint8(lavoro.datiSismici && lavoro.datiSismici->fattoriZDigitati ? 1 : 0);
    if (lavoro.datiMate) {
        scriviElemento(f, materialeFondazione(lavoro), lavoro.datiMate->nomeMaterialeFondazione);
        scriviElemento(f, materialeBicchiere(lavoro), lavoro.datiMate->nomeMaterialeBicchiere);
    }
    if (lavoro.datiForm) {
        const std::string& sezione = lavoro.datiForm->nomeSezione;
        scriviElemento(f, lavoro.gestFormaSez ? lavoro.gestFormaSez->cercaNome(sezione) : nullptr, sezione);
    }
    char testo[17];
    std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(fnv1a(f.byte())));
    return testo;
}

bool registra(Proprietario& lavoro)
{
    const std::string impronta = calcola(lavoro);
    return scriviFileSicuri({{percorso(lavoro), [&](FileBin& f) {
                                  f.scriviByte(impronta.data(), impronta.size());
                                  return true;
                              }}});
}

bool presente(const Proprietario& lavoro)
{
    return std::ifstream(percorso(lavoro)).good();
}

bool aggiornati(Proprietario& lavoro)
{
    std::ifstream in(percorso(lavoro), std::ios::binary);
    if (!in)
        return false;
    const std::string letta{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return !letta.empty() && letta == calcola(lavoro);
}

}  // namespace impronta_risultati
