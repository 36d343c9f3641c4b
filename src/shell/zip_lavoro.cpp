#include "shell/zip_lavoro.h"

#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"
#include "shell/sostituzione_lavoro.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Unix regular file, read and write for the owner, read for the others: never executable.
constexpr zip_uint32_t attributiFile = (S_IFREG | 0644u) << 16;

// The folder without its trailing '/', and its own name.
fs::path senzaBarra(const std::string& cartella)
{
    fs::path p(cartella);
    return p.has_filename() ? p : p.parent_path();
}

bool aggiungiFile(zip_t* z, const fs::path& file, const std::string& nomeVoce)
{
    zip_source_t* s = zip_source_file(z, file.c_str(), 0, -1);
    if (!s)
        return false;
    zip_int64_t i = zip_file_add(z, nomeVoce.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        zip_source_free(s);
        return false;
    }
    zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, attributiFile);
    return true;
}

// The regular files directly inside the work folder, by name.
std::vector<fs::path> fileDellaCartella(const fs::path& cartella, bool& letta)
{
    std::vector<fs::path> r;
    std::error_code ec;
    fs::directory_iterator it(cartella, ec);
    letta = !ec;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code e;
        if (it->symlink_status(e).type() == fs::file_type::regular)
            r.push_back(it->path());
    }
    letta = letta && !ec;
    return r;
}

bool voceDaEstrarre(zip_t* z, zip_uint64_t i)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t attributi = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &attributi) < 0)
        return false;
    if (sistema != ZIP_OPSYS_UNIX)
        return true;  // other makers leave the Unix type out
    mode_t tipo = static_cast<mode_t>(attributi >> 16) & S_IFMT;
    return tipo == 0 || tipo == S_IFREG;
}

// The entry's bytes into a temporary file of the folder, then renamed over the target; at most
// massimo bytes are taken (oltre set when the entry holds more). A file that could not be
// written leaves the system's error number in errore.
bool estraiVoce(zip_t* z, zip_uint64_t i, const fs::path& meta, uint64_t massimo, uint64_t& scritti, bool& oltre,
                int& errore)
{
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(z, i, 0), zip_fclose);
    if (!f)
        return false;
    fs::path temporaneo = meta;
    temporaneo += suffissoEstrazione;
    std::error_code ec;
    fs::remove(temporaneo, ec);
    bool ok = true;
    {
        if (passoImportazione())
            passoImportazione()();
        errno = 0;
        const int guasto = guastoScrittura() ? guastoScrittura()(temporaneo.string()) : 0;
        std::ofstream out(temporaneo, std::ios::binary | std::ios::trunc);
        if (guasto)
            out.setstate(std::ios::failbit);
        char buffer[65536];
        zip_int64_t n = 0;
        uint64_t voce = 0;
        while (out && (n = zip_fread(f.get(), buffer, sizeof buffer)) > 0) {
            voce += uint64_t(n);
            if (voce > massimo) {
                oltre = true;
                break;
            }
            out.write(buffer, n);
        }
        out.flush();
        if (!out.good())
            errore = guasto ? guasto : errno;
        // A read error includes a checksum that does not match: damaged data is never kept.
        ok = out.good() && n == 0 && !oltre;
        scritti += voce;
    }
    if (ok && passoImportazione())
        passoImportazione()();
    if (ok)
        fs::rename(temporaneo, meta, ec);
    if (!ok || ec) {
        fs::remove(temporaneo, ec);
        return false;
    }
    return true;
}

// The sizes the zip declares, before a byte is written.
bool dichiaratoNeiLimiti(zip_t* z, zip_int64_t n, const LimitiEstrazione& limiti)
{
    if (n < 0 || n > limiti.voci)
        return false;
    uint64_t totale = 0;
    for (zip_int64_t k = 0; k < n; ++k) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(k), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            if (st.size > limiti.voce)
                return false;
            totale += st.size;
        }
    }
    return totale <= limiti.totale;
}

}  // namespace

bool impacchettaLavoro(const std::string& zip, const std::string& fileLavoro,
                       const std::string& dirDatiLavoro)
{
    fs::path cartella = senzaBarra(dirDatiLavoro);
    bool letta = false;
    std::vector<fs::path> file = fileDellaCartella(cartella, letta);
    if (!letta)
        return false;
    // Written beside the target and renamed over it by libzip only when whole.
    int errore = 0;
    zip_t* z = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    if (!z)
        return false;
    // The job file is empty and the import makes its own: a job never saved has none yet.
    std::error_code ec;
    bool ok = fs::symlink_status(fileLavoro, ec).type() != fs::file_type::regular ||
              aggiungiFile(z, fileLavoro, fs::path(fileLavoro).filename().string());
    const std::string prefisso = cartella.filename().string() + "/";
    for (const fs::path& p : file)
        if (!nomeProvvisorio(p.filename().string()))
            ok = ok && aggiungiFile(z, p, prefisso + p.filename().string());
    if (!ok) {
        zip_discard(z);
        return false;
    }
    return zip_close(z) == 0 || (zip_discard(z), false);
}

std::string nomeVoceSicuro(const std::string& nomeVoce)
{
    size_t taglio = nomeVoce.find_last_of("/\\");
    std::string nome = taglio == std::string::npos ? nomeVoce : nomeVoce.substr(taglio + 1);
    if (nome == "." || nome == ".." || nome.find('\0') != std::string::npos)
        return {};
    return nome;
}

bool nomeLavoroAccettabile(const std::string& nome)
{
    return !nome.empty() && nome.front() != '.' && nome.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

EsitoEstrazione estraiLavoro(const std::string& zip, const std::string& cartella, const LimitiEstrazione& limiti)
{
    EsitoEstrazione esito;
    const fs::path dove = senzaBarra(cartella);
    // A work folder that is a link would take the files wherever it points.
    std::error_code ec;
    if (fs::symlink_status(dove, ec).type() != fs::file_type::directory)
        return esito;
    int errore = 0;
    zip_t* z = zip_open(zip.c_str(), ZIP_RDONLY, &errore);
    if (!z)
        return esito;
    esito.letto = true;
    zip_int64_t n = zip_get_num_entries(z, 0);
    if (!dichiaratoNeiLimiti(z, n, limiti)) {
        esito.oltreLimite = true;
        zip_discard(z);
        return esito;
    }
    // The declared sizes may lie: the bytes really unpacked are counted too.
    uint64_t scritti = 0;
    for (zip_int64_t k = 0; k < n && !esito.oltreLimite; ++k) {
        auto i = static_cast<zip_uint64_t>(k);
        const char* nomeVoce = zip_get_name(z, i, ZIP_FL_ENC_GUESS);
        std::string voce = nomeVoce ? nomeVoce : "";
        if (!voce.empty() && voce.back() == '/')
            continue;  // a folder: the files land flat anyway
        std::string nome = nomeVoceSicuro(voce);
        // What the program writes on the way is never part of a job: a list or a temporary
        // from elsewhere would be put into place at the job's next opening, unchecked.
        if (nomeProvvisorio(nome))
            continue;
        uint64_t massimo = std::min(limiti.voce, limiti.totale - std::min(scritti, limiti.totale));
        if (nome.empty() || !voceDaEstrarre(z, i) ||
            !estraiVoce(z, i, dove / nome, massimo, scritti, esito.oltreLimite, esito.erroreScrittura))
            ++esito.rifiutati;
        else
            ++esito.estratti;
    }
    zip_discard(z);
    return esito;
}
