/*
 * Swaps the files of a job for an unpacked set by way of a plan on disk, so that the plan and the
 * files' positions are enough to undo a half-made swap. sostituisciLavoro checks the destination,
 * writes the plan into a new hidden folder and lets esegui carry it out with renames. annulla
 * serves both its failure path and recuperaImportazioni, which reads the same plan back after a
 * kill. The order matters: the plan comes before the first rename and "fatto" after the last
 * change, because recovery chooses between undoing and finishing by that file alone.
 */
#include "shell/sostituzione_lavoro.h"

#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"
#include "shell/nomi_lavoro.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* filePiano = "piano";
constexpr const char* fileFatto = "fatto";
constexpr const char* prefissoSostituiti = ".sostituiti-";
constexpr const char* prefissoImportazione = ".importazione-";

void passo()
{
    if (passoImportazione())
        passoImportazione()();
}

// "/lavori/ponte/" has an empty last component, so its parent, "/lavori/ponte", is taken. The plan
// needs that last name, and a path ending in a slash would make symlink_status look through a
// link.
fs::path senzaBarra(const std::string& cartella)
{
    fs::path p(cartella);
    return p.has_filename() ? p : p.parent_path();
}

// Looks at the entry itself, so a dangling link counts as present. An entry that cannot be
// examined counts as absent.
bool esiste(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool rinomina(const fs::path& da, const fs::path& a)
{
    passo();
    std::error_code ec;
    fs::rename(da, a, ec);
    return !ec;
}

void rimuovi(const fs::path& p)
{
    passo();
    std::error_code ec;
    fs::remove(p, ec);
}

void rimuoviTutto(const fs::path& cartella)
{
    passo();
    rimuoviCartella(cartella.string());
}

// What the replacement is about to do, as its plan file holds it: one item a line.
struct Piano {
    std::string estratta;         // the unpacked folder's name, beside the work folder
    bool cartellaNuova = false;   // the work folder was not there
    bool fileCreato = false;      // the job file was not there
    std::vector<std::string> nomi;
};

// For a job "ponte" with an existing work folder, no job file and one file a.dat, the text is
// ".ponte.importazione-a1B2c3", "0", "1", "a.dat", one a line. leggiPiano relies on this order.
bool scriviPiano(const fs::path& sostituiti, const Piano& p)
{
    std::string testo = p.estratta + "\n" + (p.cartellaNuova ? "1" : "0") + "\n" + (p.fileCreato ? "1" : "0") + "\n";
    for (const std::string& n : p.nomi)
        testo += n + "\n";
    passo();
    return scriviFileSicuro((sostituiti / filePiano).string(), [&testo](FileBin& f) {
        f.scriviByte(reinterpret_cast<const uint8_t*>(testo.data()), testo.size());
        return true;
    });
}

// False when the file is missing or has fewer than three lines; p may then be partly filled, so
// callers use it only on true.
bool leggiPiano(const fs::path& sostituiti, Piano& p)
{
    std::ifstream f(sostituiti / filePiano);
    std::string nuova, creato, nome;
    if (!std::getline(f, p.estratta) || !std::getline(f, nuova) || !std::getline(f, creato))
        return false;
    p.cartellaNuova = nuova == "1";
    p.fileCreato = creato == "1";
    while (std::getline(f, nome))
        if (!nome.empty())
            p.nomi.push_back(nome);
    // The names are joined to folders and renamed: one with a slash, or "..", would reach outside
    // them. An empty first line passes here, but recuperaImportazioni's prefix test stops it.
    auto nomeFile = [](const std::string& n) { return n != "." && n != ".." && n.find('/') == std::string::npos; };
    return nomeFile(p.estratta) && std::all_of(p.nomi.begin(), p.nomi.end(), nomeFile);
}

// The hidden folders of the job's imports in the destination, by prefix.
std::vector<fs::path> cartelleNascoste(const fs::path& destinazione, const std::string& prefisso)
{
    std::vector<fs::path> r;
    std::error_code ec;
    for (fs::directory_iterator it(destinazione, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        std::error_code e;
        // The name must be the prefix plus exactly six characters: ".ponte.sostituiti-" has 18, so
        // only names of 24 match. A link to a folder is left out, since its own type is tested.
        if (n.rfind(prefisso, 0) == 0 && n.size() == prefisso.size() + 6 && it->symlink_status(e).type() == fs::file_type::directory)
            r.push_back(it->path());
    }
    return r;
}

// Puts back what a replacement without "fatto" changed: each new file moved in goes back
// to the unpacked folder, each old one set aside back in place. Every step can be made again.
void annulla(const fs::path& cartella, const fs::path& estratta, const fs::path& sostituiti, const Piano& p,
             const fs::path& fileLavoro)
{
    // With a new work folder the whole swap was one rename: unpacked folder gone and work folder
    // present means that it took place.
    if (p.cartellaNuova) {
        if (!esiste(estratta) && esiste(cartella))
            rinomina(cartella, estratta);
    } else {
        for (auto n = p.nomi.rbegin(); n != p.nomi.rend(); ++n) {
            // A name missing from the unpacked folder but present in the work folder is a new file
            // already moved in. It must leave before the old one returns, or that rename would
            // overwrite it. After a kill between the two renames of esegui, the new file is still
            // unpacked and only the second step acts.
            if (!esiste(estratta / *n) && esiste(cartella / *n))
                rinomina(cartella / *n, estratta / *n);
            if (esiste(sostituiti / *n))
                rinomina(sostituiti / *n, cartella / *n);
        }
    }
    if (p.fileCreato && esiste(fileLavoro))
        rimuovi(fileLavoro);
}

// The replacement whose plan is written, up to "fatto".
bool esegui(const fs::path& cartella, const fs::path& estratta, const fs::path& sostituiti, const Piano& p,
            const fs::path& fileLavoro)
{
    if (p.cartellaNuova) {
        if (!rinomina(estratta, cartella))
            return false;
    } else {
        for (const std::string& n : p.nomi) {
            // A false return leaves the names done so far in place; the caller must then run
            // annulla. A name with no old file has nothing to set aside.
            const bool vecchio = esiste(cartella / n);
            if (vecchio && !rinomina(cartella / n, sostituiti / n))
                return false;
            if (!rinomina(estratta / n, cartella / n))
                return false;
        }
    }
    if (p.fileCreato) {
        passo();
        if (!std::ofstream(fileLavoro, std::ios::binary))
            return false;
    }
    passo();
    // The file stays empty: recovery tests only that it exists.
    return static_cast<bool>(std::ofstream(sostituiti / fileFatto, std::ios::binary));
}

}  // namespace

std::function<void()>& passoImportazione()
{
    static std::function<void()> gancio;
    return gancio;
}

bool sostituisciLavoro(const std::string& estratta, const std::string& destinazione, const std::string& nome,
                       const std::string& estLavoro)
{
    const fs::path da = senzaBarra(estratta), cartella = senzaBarra(cartellaLavoroDi(destinazione, nome));
    const fs::path fileLavoro = fs::path(destinazione) / (nome + estLavoro);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(cartella, ec);
    // A link or a file in the work folder's place is never written through.
    if (esiste(cartella) && !fs::is_directory(st)) {
        rimuoviTutto(da);
        return false;
    }
    Piano piano;
    piano.estratta = da.filename().string();
    piano.cartellaNuova = !esiste(cartella);
    piano.fileCreato = !esiste(fileLavoro);
    for (const std::string& n : nomiFileCartella(da.string())) {
        // A folder standing where a file must go refuses the import here, before anything in the
        // destination has changed.
        if (!piano.cartellaNuova && fs::is_directory(fs::symlink_status(cartella / n, ec))) {
            rimuoviTutto(da);
            return false;
        }
        piano.nomi.push_back(n);
    }
    if (piano.cartellaNuova) {
        // The unpacked folder was private while it was checked; the job's folder is as any other.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        passo();
        // umask can be read only by setting it, hence the two calls. With a mask of 022 the folder
        // gets 0777 without 022, that is 0755, and has it before the rename makes it the work
        // folder.
        fs::permissions(da, fs::perms::all & ~fs::perms(maschera), ec);
    }
    passo();
    const std::string s = cartellaProvvisoria(destinazione, "." + nome + prefissoSostituiti);
    if (s.empty()) {
        rimuoviTutto(da);
        return false;
    }
    const fs::path sostituiti = senzaBarra(s);
    // If the plan cannot be written, esegui does not run, and annulla finds each new file still
    // unpacked and nothing set aside.
    const bool fatto = scriviPiano(sostituiti, piano) && esegui(cartella, da, sostituiti, piano, fileLavoro);
    if (!fatto) {
        annulla(cartella, da, sostituiti, piano, fileLavoro);
        // The plan must go before the unpacked folder is emptied. Otherwise a kill during the
        // deletion would leave a plan beside missing files, and annulla would take the restored
        // old files for new ones and move them out.
        rimuovi(sostituiti / filePiano);
    }
    rimuoviTutto(da);
    rimuoviTutto(sostituiti);
    return fatto;
}

void recuperaImportazioni(const std::string& destinazione, const std::string& nome, const std::string& estLavoro)
{
    const fs::path dove = senzaBarra(destinazione), cartella = senzaBarra(cartellaLavoroDi(destinazione, nome));
    const fs::path fileLavoro = dove / (nome + estLavoro);
    bool interrotta = false, completata = false;
    for (const fs::path& sostituiti : cartelleNascoste(dove, "." + nome + prefissoSostituiti)) {
        Piano piano;
        // A plan that cannot be read, or that names a folder not of this job's imports, moves
        // nothing; its hidden folder is just removed.
        if (leggiPiano(sostituiti, piano) && piano.estratta.rfind("." + nome + prefissoImportazione, 0) == 0) {
            const fs::path estratta = dove / piano.estratta;
            if (!esiste(sostituiti / fileFatto)) {
                annulla(cartella, estratta, sostituiti, piano, fileLavoro);
                interrotta = true;
            } else {
                completata = true;
            }
            // Once undone or done, the plan goes first: a leftover without it is only removed.
            rimuovi(sostituiti / filePiano);
            rimuoviTutto(estratta);
        }
        rimuoviTutto(sostituiti);
    }
    // A kill during the unpacking leaves an import folder and no plan: the job was not touched,
    // and this loop alone reports the interruption. A completed replacement takes precedence in
    // the message.
    for (const fs::path& estratta : cartelleNascoste(dove, "." + nome + prefissoImportazione)) {
        rimuoviTutto(estratta);
        interrotta = interrotta || !completata;
    }
    // The user may have seen the import begin: what became of it is said, never left to guess.
    if (completata)
        avvisoId(21620, fileLavoro.string());
    else if (interrotta)
        avvisoId(21619, fileLavoro.string());
}

void scriviNotaImportazione(const std::string& nota, const std::string& destinazione, const std::string& nome)
{
    const std::string testo = destinazione + "\n" + nome + "\n";
    scriviFileSicuro(nota, [&testo](FileBin& f) {
        f.scriviByte(reinterpret_cast<const uint8_t*>(testo.data()), testo.size());
        return true;
    });
}

void recuperaDaNota(const std::string& nota, const std::string& estLavoro)
{
    std::string destinazione, nome;
    {
        std::ifstream f(nota);
        if (!std::getline(f, destinazione) || !std::getline(f, nome))
            return;
    }
    if (!destinazione.empty() && !nome.empty() && nome.find('/') == std::string::npos)
        recuperaImportazioni(destinazione, nome, estLavoro);
    // The note goes only after the recovery, so a kill during it leaves the note for another try.
    std::error_code ec;
    fs::remove(nota, ec);
}
