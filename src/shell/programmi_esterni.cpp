// Outside programs started detached with an argument list, never through a shell: the
// word processor, the report editor beside this program, the file manager; and the
// update check's date file.
#include "shell/programmi_esterni.h"

#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "shell/prog_gen.h"
#include "shell/versione.h"

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// An empty path, a folder or a path that cannot be examined all give false; with the error code
// passed, a file system error does not throw.
bool esisteFile(const std::string& percorso)
{
    std::error_code ec;
    return !percorso.empty() && fs::is_regular_file(percorso, ec);
}

// 25569 days from 30 December 1899 to 1 January 1970.
constexpr int giorniFinoAl1970 = 25569;

// The day is stored as a double, the form controllaAggiornamenti reads back.
bool scriviData(const std::string& file, int giorno)
{
    return scriviFileSicuro(file, [giorno](FileBin& f) {
        f.scriviDouble(giorno);
        return true;
    });
}

}  // namespace

std::string cartellaEseguibile()
{
    std::error_code ec;
    // The link names the running executable whatever the current directory is; if it cannot be
    // read, the result is an empty string without the '/'.
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.parent_path().string() + "/";
}

int annoFileProgramma()
{
    std::error_code ec;
    auto t = fs::last_write_time("/proc/self/exe", ec);
    // When the file's time cannot be read, the current year stands in for it.
    auto s = ec ? std::chrono::system_clock::now() : std::chrono::file_clock::to_sys(t);
    return int(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(s)).year());
}

int giornoOggi()
{
    // Days are cut at midnight UTC, not local time. 1 January 2000 is day 10957 since 1970, so it
    // gives 10957 + 25569 = 36526.
    auto oggi = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(oggi.time_since_epoch().count()) + giorniFinoAl1970;
}

int ProgGen::apriConElaboratoreTesti(const std::string& file)
{
    if (!esisteFile(pathElaboratoreTesti)) {
        erroreId(10341);
        return 0;
    }
    if (!esisteFile(file)) {
        erroreId(10344);
        return 0;
    }
    // The path travels as one list element, so spaces in it need no quoting.
    return interfacciaUtente().avviaProgramma(pathElaboratoreTesti, {file}) ? 1 : 0;
}

int ProgGen::apriEditorRelazione()
{
    // Any setting but 3 starts the word processor with no document.
    if (editorRelazione != 3)
        return interfacciaUtente().avviaProgramma(pathElaboratoreTesti, {}) ? 1 : 0;
    // The report editor with an empty path opens a new document.
    std::string editor = cartellaEseguibile() + "pelmarex";
    if (!esisteFile(editor)) {
        erroreId(10341);
        return 0;
    }
    return interfacciaUtente().avviaProgramma(editor, {""}) ? 1 : 0;
}

int ProgGen::esploraCartellaProgramma()
{
    return apriConAvviso(dirProgramma) ? 1 : 0;
}

int ProgGen::esploraCartellaLavoro()
{
    return apriConAvviso(dirDatiLavoro) ? 1 : 0;
}

// Returns 1 on every path; without a stored date it only records oggi, asking nothing.
int ProgGen::controllaAggiornamenti(int oggi)
{
    const std::string file = fileInstallazione("Prec_agg");
    FileBin f;
    if (!f.apri(file, "rb")) {
        scriviData(file, oggi);
        return 1;
    }
    double ultimo = 0;
    f.leggiDouble(ultimo);  // a short file counts as day 0
    f.chiudi();
    // Written as a negated range so that a NaN, which fails both comparisons, is also replaced by
    // today.
    if (!(ultimo > -1000000.0 && ultimo < 1000000.0)) {
        scriviData(file, oggi);
        return 1;
    }
    // With 45000 stored, day 45030 stays silent and 45031 asks.
    if (oggi > ultimo + 30) {
        if (domandaId(10432) == IDYES) {
            std::string pagina = indirizzoSito() + "/" + paginaModifiche();
            interfacciaUtente().apriIndirizzo(
                componiIndirizzoWeb(pagina, "pag_modifiche", "ControllaAggiornamenti", annoFileProgramma()));
        }
        // Stored whatever the answer, so a refusal also puts off the next question by more than 30
        // days.
        scriviData(file, oggi);
    }
    return 1;
}
