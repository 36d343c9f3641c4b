// Numbered backups of the open job: "Backup/<job>_NNNN.zip" in its work folder, the last
// number in "dati.nbk", the newest numeroBackup zips kept.
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"
#include "shell/prog_gen.h"
#include "shell/zip_lavoro.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// A counter from a damaged file starts again rather than overflow.
constexpr int32_t contatoreMassimo = 99999999;

int32_t leggiContatore(const std::string& file)
{
    FileBin f;
    int32_t n = 0;
    if (!f.apri(file, "rb") || !f.leggiInt32(n) || n < 0 || n >= contatoreMassimo)
        return 0;
    return n;
}

// The number of a backup zip of the job ("<job>_NNNN.zip"), -1 for any other file.
long numeroBackupDi(const std::string& file, const std::string& nomeLavoro)
{
    const std::string prefisso = nomeLavoro + "_", suffisso = ".zip";
    if (file.size() <= prefisso.size() + suffisso.size() || file.rfind(prefisso, 0) != 0 ||
        file.compare(file.size() - suffisso.size(), suffisso.size(), suffisso) != 0)
        return -1;
    std::string cifre = file.substr(prefisso.size(), file.size() - prefisso.size() - suffisso.size());
    if (cifre.size() > 9 || cifre.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(cifre);
}

// Of the job's backup zips numbered up to ultimo, deletes all but the newest "tenuti" (whatever
// gaps earlier failures left in the numbers), and the partial zips of backups that never ended.
void eliminaBackup(const std::string& dirDatiLavoro, const std::string& nomeLavoro, long ultimo, int tenuti)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::pair<long, fs::path>> backup;
    std::vector<fs::path> vecchi;
    for (fs::directory_iterator it(dirDatiLavoro + "Backup", ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        long n = numeroBackupDi(nome, nomeLavoro);
        if (n >= 0 && n <= ultimo)
            backup.emplace_back(n, it->path());
        else if (zipBackupInterrotto(nome, nomeLavoro))
            vecchi.push_back(it->path());
    }
    std::sort(backup.begin(), backup.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = size_t(std::max(tenuti, 0)); i < backup.size(); ++i)
        vecchi.push_back(backup[i].second);
    for (const fs::path& p : vecchi)
        fs::remove(p, ec);
}

}  // namespace

std::string ProgGen::fileBackup(int numero) const
{
    return formatta("%s%s_%04d.zip", dirDatiLavoro + "Backup/", nomeLavoro, numero);
}

void ProgGen::eliminaBackupVecchi(long ultimo) const
{
    eliminaBackup(dirDatiLavoro, nomeLavoro, ultimo, numeroBackup);
}

int ProgGen::backupLavoro()
{
    // The names and what goes under them are taken together, before the wait cursor lets
    // the screen catch up: the zip and the counter of a job belong to that job.
    const std::string file = fileLavoro, lavoro = dirDatiLavoro, nome = nomeLavoro;
    const int tenuti = numeroBackup;
    const std::string cartella = lavoro + "Backup/";
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    if (!std::filesystem::is_directory(cartella, ec)) {
        avvisoId(11901, cartella);
        return 0;
    }
    const std::string fileContatore = lavoro + "dati.nbk";
    const int32_t contatore = leggiContatore(fileContatore) + 1;
    const std::string zip = fileBackup(contatore);
    // Room first: the partial zips of backups killed half-way go before a new one is written.
    eliminaBackup(lavoro, nome, contatore - 1, tenuti);
    cursoreAttesa(true);
    const bool scritto = impacchettaLavoro(zip, file, lavoro);
    cursoreAttesa(false);
    if (!scritto) {
        avvisoId(11901, zip);
        return 0;
    }
    // The number is taken once its zip is in place, so a backup killed half-way leaves no gap;
    // a counter that cannot be written stays as it was and the next backup takes this number again.
    scriviFileSicuro(fileContatore, [contatore](FileBin& f) {
        f.scriviInt32(contatore);
        return true;
    });
    eliminaBackup(lavoro, nome, contatore, tenuti);
    return 1;
}
