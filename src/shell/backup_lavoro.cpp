// Numbered backups of the open job: "Backup/<job>_NNNN.zip" in its work folder, the last
// number in "dati.nbk", the newest numeroBackup zips kept.
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/prog_gen.h"
#include "shell/zip_lavoro.h"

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

}  // namespace

std::string ProgGen::fileBackup(int numero) const
{
    return formatta("%s%s_%04d.zip", dirDatiLavoro + "Backup/", nomeLavoro, numero);
}

void ProgGen::eliminaBackupVecchi(long ultimo) const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> vecchi;
    for (fs::directory_iterator it(dirDatiLavoro + "Backup", ec), fine; !ec && it != fine; it.increment(ec)) {
        long n = numeroBackupDi(it->path().filename().string(), nomeLavoro);
        if (n >= 0 && n <= ultimo)
            vecchi.push_back(it->path());
    }
    for (const fs::path& p : vecchi)
        fs::remove(p, ec);
}

int ProgGen::backupLavoro()
{
    std::string zip;
    std::error_code ec;
    std::filesystem::create_directories(dirDatiLavoro + "Backup", ec);
    if (std::filesystem::is_directory(dirDatiLavoro + "Backup", ec)) {
        const std::string fileContatore = dirDatiLavoro + "dati.nbk";
        int32_t contatore = leggiContatore(fileContatore) + 1;
        // A counter that cannot be written stays as it was; the zip takes the new number.
        scriviFileSicuro(fileContatore, [contatore](FileBin& f) {
            f.scriviInt32(contatore);
            return true;
        });
        eliminaBackupVecchi(contatore - numeroBackup);
        // The name and what goes under it are taken together, before the wait cursor
        // lets the screen catch up: the zip named after a job holds that job.
        zip = fileBackup(contatore);
        const std::string file = fileLavoro, cartella = dirDatiLavoro;
        cursoreAttesa(true);
        bool scritto = impacchettaLavoro(zip, file, cartella);
        cursoreAttesa(false);
        if (scritto)
            return 1;
    } else {
        zip = dirDatiLavoro + "Backup/";
    }
    avvisoId(11901, zip);
    return 0;
}
