/*
 * Keeps the recently used jobs in a fixed array whose first numeroRecenti slots are in use, and
 * reads and writes that list and two single-path files. Reading goes through leggiPercorso, which
 * turns a fixed CP1252 field into UTF-8; writing goes through scriviFileSicuro. The order of the
 * array is the order of use, so aggiorna moves entries instead of marking them, and voci derives
 * the menu from the positions.
 */
#include "shell/lista_recenti.h"

#include "platform/cp1252.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/nomi_lavoro.h"

#include <cstring>
#include <filesystem>

namespace {

bool esiste(const std::string& percorso)
{
    std::error_code ec;
    // With the error code, exists does not throw: a path that cannot be checked counts as missing.
    return !percorso.empty() && std::filesystem::exists(percorso, ec);
}

// A 256-byte path field whose last byte is a terminator whatever the file holds.
std::string leggiPercorso(FileBin& f)
{
    char campo[ListaRecenti::lunghezzaPercorso] = {};
    f.leggiByte(campo, sizeof campo);
    campo[sizeof campo - 1] = '\0';
    return utf8DaCp1252(std::string(campo, std::strlen(campo)));
}

}  // namespace

void ListaRecenti::leggi(const std::string& percorsoFile)
{
    numeroRecenti = 0;
    lavoriRecenti = {};
    FileBin f;
    if (!f.apri(percorsoFile, "rb"))
        return;
    int16_t conta = 0;
    if (!f.leggiInt16(conta) || conta < 1 || conta > massimo)
        return;
    for (int i = 0; i < conta; ++i) {
        std::string p = leggiPercorso(f);
        // A file cut short keeps the paths read before the cut.
        if (f.fallito())
            break;
        // numeroRecenti counts only the paths kept, so no gaps arise: three stored paths with the
        // second gone fill slots 0 and 1.
        if (esiste(p))
            lavoriRecenti[numeroRecenti++] = p;
    }
}

bool ListaRecenti::scrivi(const std::string& percorsoFile) const
{
    return scriviFileSicuro(percorsoFile, [&](FileBin& f) {
        // The count goes first because leggi needs it to know how many path fields follow.
        f.scriviInt16(static_cast<int16_t>(numeroRecenti));
        for (int i = 0; i < numeroRecenti; ++i)
            f.scriviTesto(lavoriRecenti[i], lunghezzaPercorso);
        return true;
    });
}

// Returns 1 even when asked to remove a path that is not listed; only the unnamed job gives 0.
int ListaRecenti::aggiorna(const std::string& percorso, int aggiungi)
{
    if (eSenzanome(nomeDiFile(percorso)))
        return 0;
    int trovato = -1;
    for (int i = 0; i < numeroRecenti && trovato < 0; ++i)
        if (uguali(lavoriRecenti[i], percorso))
            trovato = i;
    if (trovato >= 0 && aggiungi) {
        // Shifts only the entries ahead of the match: with C found at 2, A B C becomes C A B. The
        // head then takes the spelling just passed in.
        for (int i = trovato; i > 0; --i)
            lavoriRecenti[i] = lavoriRecenti[i - 1];
        lavoriRecenti[0] = percorso;
    } else if (trovato >= 0) {
        for (int i = trovato; i < numeroRecenti - 1; ++i)
            lavoriRecenti[i] = lavoriRecenti[i + 1];
        lavoriRecenti[--numeroRecenti].clear();
    } else if (aggiungi) {
        // On a full list the count stays at 11 and the shift overwrites the oldest entry.
        if (numeroRecenti < massimo)
            ++numeroRecenti;
        for (int i = numeroRecenti - 1; i > 0; --i)
            lavoriRecenti[i] = lavoriRecenti[i - 1];
        lavoriRecenti[0] = percorso;
    }
    // Drop later duplicates, whatever their letter case.
    int n = 0;
    // Compacts in place: n never passes i, so no entry is overwritten before it is examined, and
    // the most recent of two equals stays.
    for (int i = 0; i < numeroRecenti; ++i) {
        bool doppio = false;
        for (int j = 0; j < n && !doppio; ++j)
            doppio = uguali(lavoriRecenti[j], lavoriRecenti[i]);
        if (!doppio)
            lavoriRecenti[n++] = lavoriRecenti[i];
    }
    for (int i = n; i < numeroRecenti; ++i)
        lavoriRecenti[i].clear();
    numeroRecenti = n;
    return 1;
}

std::array<ListaRecenti::Voce, ListaRecenti::massimo> ListaRecenti::voci(const std::string& fileLavoro) const
{
    std::array<Voce, massimo> v{};
    int n = 0;
    for (int i = 0; i < numeroRecenti; ++i) {
        // Items keep their list position while the number counts only the others: with the open
        // job in slot 0, slot 1 shows number 1.
        if (uguali(lavoriRecenti[i], fileLavoro))
            continue;
        if (++n <= 10) {
            v[i].visibile = true;
            v[i].didascalia = "&" + std::to_string(n) + ") " + lavoriRecenti[i];
        }
    }
    return v;
}

bool leggiUltimoLavoro(const std::string& percorsoFile, std::string& percorso)
{
    FileBin f;
    if (!f.apri(percorsoFile, "rb")) {
        percorso = nomeSenzanome();
        return false;
    }
    // Matches the 32-bit zero that scriviUltimoLavoro puts before the path.
    f.salta(4);  // spare field, never significant
    percorso = leggiPercorso(f);
    return true;
}

bool scriviUltimoLavoro(const std::string& percorsoFile, const std::string& percorso)
{
    return scriviFileSicuro(percorsoFile, [&](FileBin& f) {
        f.scriviInt32(0);
        f.scriviTesto(percorso, ListaRecenti::lunghezzaPercorso);
        return true;
    });
}

std::string leggiCartellaApertura(const std::string& percorsoFile, const std::string& predefinita)
{
    FileBin f;
    if (!f.apri(percorsoFile, "rb"))
        return predefinita;
    // Here the path starts at the first byte, with no field before it.
    std::string cartella = leggiPercorso(f);
    std::error_code ec;
    if (cartella.empty() || !std::filesystem::is_directory(cartella, ec))
        return predefinita;
    return cartella;
}

bool scriviCartellaApertura(const std::string& percorsoFile, const std::string& cartella)
{
    return scriviFileSicuro(percorsoFile, [&](FileBin& f) {
        f.scriviTesto(cartella, ListaRecenti::lunghezzaPercorso);
        return true;
    });
}
