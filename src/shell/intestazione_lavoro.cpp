/*
 * Stamps a job's header with the program's version and date and the local time of saving, keeps it
 * with author and notes in the job's folder, and turns it into lines to show. daSalvare sets the
 * stamp and hands back a writer that runs scriviIn; leggiDa reads the same fields in the same
 * order, so the two must change together. A day of 0 in dataSalvataggio means that no save date is
 * known, and both display lines test it.
 */
#include "shell/intestazione_lavoro.h"

#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

namespace {
bool ugualiSenzaMaiuscole(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A value is taken only when the file holds it whole.
bool leggiValori(FileBin& f, int32_t* valori, size_t n)
{
    // Values read before a short read stay stored; the rest keep what they had.
    for (size_t i = 0; i < n; ++i) {
        int32_t v = 0;
        if (!f.leggiInt32(v))
            return false;
        valori[i] = v;
    }
    return true;
}

// Cuts to massimo bytes without leaving half a character: trailing continuation bytes go first,
// then the lead byte they belonged to. With massimo 4, "abcé" (5 bytes) is cut to "abc" plus a
// lone lead byte, which is dropped, giving "abc".
std::string tagliaUtf8(std::string s, size_t massimo)
{
    if (s.size() <= massimo)
        return s;
    s.resize(massimo);
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
        s.pop_back();
    if (!s.empty() && (static_cast<unsigned char>(s.back()) & 0x80))
        s.pop_back();
    return s;
}
}

void IntestazioneLavoro::scriviIn(FileBin& f) const
{
    for (int32_t v : dataProgramma)
        f.scriviInt32(v);
    for (int32_t v : versioneSalvataggio)
        f.scriviInt32(v);
    for (int32_t v : dataSalvataggio)
        f.scriviInt32(v);
    for (int32_t v : oraSalvataggio)
        f.scriviInt32(v);
    f.scriviTesto(autore, lunghezzaAutore);
    f.scriviTesto(note, lunghezzaNote);
}

int IntestazioneLavoro::salva(const std::string& dirLavoro, const std::array<int32_t, 4>& versione,
                              const std::array<int32_t, 3>& dataDelProgramma)
{
    auto file = daSalvare(dirLavoro, versione, dataDelProgramma);
    // No file to write counts as success.
    return !file || scriviFileSicuro(file->percorso, file->scrittore) ? 1 : 0;
}

std::optional<FileDaScrivere> IntestazioneLavoro::daSalvare(const std::string& dirLavoro,
                                                            const std::array<int32_t, 4>& versione,
                                                            const std::array<int32_t, 3>& dataDelProgramma)
{
    const std::string percorso = nomeFile(dirLavoro);
    // When disabled, a header already on disk is left untouched, and a missing one is created
    // empty.
    if (!abilitata) {
        std::error_code ec;
        if (std::filesystem::exists(percorso, ec))
            return std::nullopt;
        return FileDaScrivere{percorso, [](FileBin&) { return true; }};
    }
    const std::time_t t = std::time(nullptr);
    std::tm ora{};
    localtime_r(&t, &ora);
    versioneSalvataggio = versione;
    dataProgramma = dataDelProgramma;
    dataSalvataggio = {ora.tm_year + 1900, ora.tm_mon + 1, ora.tm_mday};
    oraSalvataggio = {ora.tm_hour, ora.tm_min, ora.tm_sec};
    // The writer holds this object, not a copy: the object must outlive it, and the fields go out
    // as they stand when it runs.
    return FileDaScrivere{percorso, [this](FileBin& f) {
                              scriviIn(f);
                              return true;
                          }};
}

void IntestazioneLavoro::leggi(const std::string& dirLavoro)
{
    FileBin f;
    if (!f.apri(nomeFile(dirLavoro), "rb"))
        return;
    leggiDa(f, layoutCorrente);
}

void IntestazioneLavoro::leggiDa(FileBin& f, int layout)
{
    // Layouts up to 130 take nothing from the file; the day of 0 set here makes rigaModifica show
    // its fixed text.
    if (layout <= 130) {
        versioneSalvataggio = {};
        dataSalvataggio = {};
        oraSalvataggio = {};
        autore.clear();
        note.clear();
        return;
    }
    if (!leggiValori(f, dataProgramma.data(), 3))
        return;
    // The day is the last of the three date values, so a file cut before or inside the date leaves
    // it at 0 instead of keeping an earlier job's day.
    dataSalvataggio[2] = 0;
    if (!leggiValori(f, versioneSalvataggio.data(), 4) ||
        !leggiValori(f, dataSalvataggio.data(), 3) || !leggiValori(f, oraSalvataggio.data(), 3))
        return;
    std::string testo;
    if (!f.leggiTesto(testo, lunghezzaAutore))
        return;
    autore = testo;
    if (f.leggiTesto(testo, lunghezzaNote))
        note = testo;
}

void IntestazioneLavoro::nuovoLavoro()
{
    autore.clear();
    note.clear();
}

bool IntestazioneLavoro::aggiornaTesti(const std::string& nuovoAutore, const std::string& nuoveNote)
{
    // A change of letter case alone counts as no change, and the old texts stay.
    if (ugualiSenzaMaiuscole(nuovoAutore, autore) && ugualiSenzaMaiuscole(nuoveNote, note))
        return false;
    autore = tagliaUtf8(nuovoAutore, lunghezzaAutore - 1);
    note = tagliaUtf8(nuoveNote, lunghezzaNote - 1);
    return true;
}

std::string IntestazioneLavoro::rigaModifica() const
{
    const int giorno = dataSalvataggio[2];
    if (giorno < 0)
        return {};
    if (giorno == 0)
        return caricaTesto(11065);
    return formatta("%s: %d/%d/%d - %d:%02d:%02d", caricaTesto(11062), giorno, dataSalvataggio[1],
                    dataSalvataggio[0], oraSalvataggio[0], oraSalvataggio[1], oraSalvataggio[2]);
}

std::string IntestazioneLavoro::rigaVersione() const
{
    if (dataSalvataggio[2] <= 0)
        return {};
    const auto& d = dataProgramma;
    // Below build 2 only the program's date is shown, without the version numbers.
    if (versioneSalvataggio[3] < 2)
        return caricaTesto(11064) + formatta(" %u/%u/%u", d[0], d[1], d[2]);
    const auto& v = versioneSalvataggio;
    return caricaTesto(11063) +
           formatta(" %d.%d.%d  Build %d - %u/%u/%u", v[0], v[1], v[2], v[3], d[0], d[1], d[2]);
}

bool IntestazioneLavoro::dataFile(const std::string& percorso, std::array<int32_t, 3>& data)
{
    struct stat s {};
    if (::stat(percorso.c_str(), &s) != 0) {
        erroreId(10318, percorso);
        return false;
    }
    std::tm t{};
    localtime_r(&s.st_mtime, &t);
    // Day, month, year, the order rigaVersione prints; dataSalvataggio runs the other way, year
    // first.
    data = {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900};
    return true;
}
