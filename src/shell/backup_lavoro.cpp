// Numbered backups of the open job: "Backup/<job>_NNNN.zip" in its work folder, the last
// number in "dati.nbk", the newest numeroBackup zips kept.
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/prog_gen.h"
#include "shell/zip_lavoro.h"

#include <filesystem>

namespace {

int32_t leggiContatore(const std::string& file)
{
    FileBin f;
    int32_t n = 0;
    if (!f.apri(file, "rb") || !f.leggiInt32(n))
        return 0;
    return n;
}

}  // namespace

std::string ProgGen::fileBackup(int numero) const
{
    return formatta("%s%s_%04d.zip", dirDatiLavoro + "Backup/", nomeLavoro, numero);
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
        for (int32_t n = contatore - numeroBackup; n >= 0; --n)
            std::filesystem::remove(fileBackup(n), ec);
        zip = fileBackup(contatore);
        cursoreAttesa(true);
        bool scritto = impacchettaLavoro(zip, fileLavoro, dirDatiLavoro);
        cursoreAttesa(false);
        if (scritto)
            return 1;
    } else {
        zip = dirDatiLavoro + "Backup/";
    }
    avvisoId(11901, zip);
    return 0;
}
