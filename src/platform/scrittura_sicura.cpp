#include "platform/scrittura_sicura.h"

#include "platform/file_bin.h"
#include "platform/lavori_insieme.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool eSolaLettura(const std::string& percorso)
{
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0 || ::access(percorso.c_str(), W_OK) != 0;
}

std::string percorsoTemporaneo(const std::string& percorso)
{
    return percorso + ".tmp~";
}

void rimuoviTemporaneo(const std::string& percorso)
{
    std::remove(percorsoTemporaneo(percorso).c_str());
}

void rimuoviTemporaneoAbbandonato(const std::string& percorso)
{
    // A report of some hundred kB is written in well under a second, even on a slow disk.
    constexpr auto abbandonato = std::chrono::seconds(5);
    std::error_code ec;
    const fs::path temporaneo = percorsoTemporaneo(percorso);
    if (!fs::is_regular_file(fs::symlink_status(temporaneo, ec)))
        return;
    const auto scritto = fs::last_write_time(temporaneo, ec);
    if (!ec && fs::file_time_type::clock::now() - scritto >= abbandonato)
        fs::remove(temporaneo, ec);
}

namespace {
int ultimoErrore = 0;

// Best effort: some file systems cannot flush a folder, and a save must not fail for it.
void sincronizzaCartella(const fs::path& cartella)
{
    int d = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
}

fs::path cartellaDi(const std::string& percorso)
{
    fs::path cartella = fs::path(percorso).parent_path();
    return cartella.empty() ? fs::path(".") : cartella;
}

// The file written whole to its temporary, which f holds open: its bytes are not flushed
// to the disk yet.
bool apriTemporaneo(const FileDaScrivere& d, FileBin& f)
{
    if (guastoScrittura())
        if (int e = guastoScrittura()(d.percorso)) {
            ultimoErrore = e;
            return false;
        }
    // A folder that cannot be written is a cause the user can act on; a file marked
    // read-only, the desktop's attribute, is no system error.
    if (eSolaLettura(cartellaDi(d.percorso).string())) {
        ultimoErrore = EACCES;
        return false;
    }
    if (eSolaLettura(d.percorso)) {
        ultimoErrore = 0;
        return false;
    }
    if (!f.apri(percorsoTemporaneo(d.percorso), "wb")) {
        ultimoErrore = f.errore();
        return false;
    }
    const bool ok = d.scrittore(f) && !f.fallito();
    if (!ok) {
        f.chiudi();
        ultimoErrore = f.errore();
    }
    return ok;
}

// Flushes the open files to the disk and closes them; false, with the error of the first
// that failed, when any did. The flushes run side by side: each waits for the disk to take
// its bytes and empty its cache, and the disk serves the waits of several files at once in
// about the time of one, where one after another they added up (eleven per-combination files
// waited some 57 ms, side by side 12). Every file is on the disk when this returns, as before.
bool sincronizzaTutti(std::vector<FileBin>& file)
{
    std::vector<std::function<void()>> flussi;
    for (FileBin& f : file)
        flussi.push_back([&f] { f.sincronizza(); });
    eseguiInsieme(flussi);
    bool ok = true;
    ultimoErrore = 0;
    for (FileBin& f : file) {
        f.chiudi();
        if (ok && f.fallito()) {
            ultimoErrore = f.errore();
            ok = false;
        }
    }
    return ok;
}

// The file written whole to its temporary and flushed to the disk.
bool scriviTemporaneo(const FileDaScrivere& d)
{
    std::vector<FileBin> f(1);
    return apriTemporaneo(d, f.front()) && sincronizzaTutti(f);
}
}

int erroreUltimaScrittura()
{
    return ultimoErrore;
}

std::function<int(const std::string&)>& guastoScrittura()
{
    static std::function<int(const std::string&)> guasto;
    return guasto;
}

namespace {
void passo()
{
    if (passoScrittura())
        passoScrittura()();
}

// Files written together: once each temporary is whole on disk, this file lists them; from
// then on they all go into place, and a write stopped half-way is completed by the next
// completaScrittureInsieme. Without it, the temporaries are only leftovers.
constexpr const char* suffissoInsieme = ".insieme~";

// The rename goes to the disk with the folder's flush; files written together flush it
// once after the last of theirs, since until their list goes each rename can be done again.
bool rinominaInPosto(const std::string& percorso, bool sincronizza = true)
{
    passo();
    std::error_code ec;
    fs::rename(percorsoTemporaneo(percorso), percorso, ec);
    if (ec)
        ultimoErrore = ec.value();
    if (sincronizza)
        sincronizzaCartella(cartellaDi(percorso));
    return !ec;
}

// The files a group's renames and its list's removal let go, held until the group is in
// place: the disk room of a file is handed back when its last name and its last holder go,
// and a disk told of every block handed back makes that wait. Let go one by one, inside each
// rename, the waits add up (eleven per-combination files 21-32 ms); let go side by side at the
// end they take about one (6 ms). Each is held by an O_PATH descriptor: the file itself is
// neither opened nor read.
class Lasciati {
public:
    Lasciati() = default;
    Lasciati(const Lasciati&) = delete;
    Lasciati& operator=(const Lasciati&) = delete;
    ~Lasciati()
    {
        std::vector<std::function<void()>> chiusure;
        for (int fd : fd_)
            chiusure.push_back([fd] { ::close(fd); });
        eseguiInsieme(chiusure);
    }
    // The file at the path, if any, held until the end.
    void tieni(const std::string& percorso)
    {
        const int fd = ::open(percorso.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            fd_.push_back(fd);
    }

private:
    std::vector<int> fd_;
};
}  // namespace

bool scriviFileSicuri(const std::vector<FileDaScrivere>& file)
{
    // The list names its files by name alone, relative to its own folder: they lie there.
    for (const auto& d : file)
        if (cartellaDi(d.percorso) != cartellaDi(file.front().percorso))
            return false;
    bool ok = true;
    std::vector<FileBin> temporanei(file.size());
    for (size_t i = 0; i < file.size(); ++i) {
        passo();
        ok = ok && apriTemporaneo(file[i], temporanei[i]);
    }
    // Each file's bytes reach the disk before any name changes, all of them flushed at once.
    if (ok)
        ok = sincronizzaTutti(temporanei);
    for (FileBin& f : temporanei)
        f.chiudi();
    std::string elenco;
    if (ok && file.size() > 1) {
        elenco = file.front().percorso + suffissoInsieme;
        passo();
        ok = scriviTemporaneo({elenco, [&file](FileBin& f) {
                                   for (const auto& d : file) {
                                       const std::string riga = fs::path(d.percorso).filename().string() + "\n";
                                       f.scriviByte(reinterpret_cast<const uint8_t*>(riga.data()), riga.size());
                                   }
                                   return true;
                               }}) &&
             rinominaInPosto(elenco);
        if (!ok)
            rimuoviTemporaneo(elenco);
    }
    Lasciati lasciati;
    for (const auto& d : file) {
        if (ok) {
            if (file.size() > 1)
                lasciati.tieni(d.percorso);
            ok = rinominaInPosto(d.percorso, elenco.empty());
            // Past the list, a file that cannot go into place is not taken back: the next
            // opening completes the write. Before it, nothing changed.
            if (!ok && !elenco.empty())
                return false;
        }
        if (!ok)
            rimuoviTemporaneo(d.percorso);
    }
    if (!elenco.empty()) {
        sincronizzaCartella(cartellaDi(elenco));
        passo();
        lasciati.tieni(elenco);
        std::remove(elenco.c_str());
        sincronizzaCartella(cartellaDi(elenco));
    }
    return ok;
}

namespace {
bool finisceCon(const std::string& s, const std::string& fine)
{
    return s.size() > fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
}

bool nomeSemplice(const std::string& nome)
{
    return !nome.empty() && nome != "." && nome != ".." && nome.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// The files a list names, directly in its folder; none when any line names something else:
// a list is obeyed only as a whole, and only inside its own folder.
// Earlier versions listed full paths. The list always lay in the one folder of its files,
// so each path stands for its last part there: a job moved or copied after the kill
// completes its own files, and never those of the folder it came from.
std::vector<std::string> nomiElenco(const std::string& elenco)
{
    std::vector<std::string> nomi;
    std::ifstream f(elenco);
    for (std::string riga; std::getline(f, riga);) {
        if (riga.empty())
            continue;
        const std::string nome = riga.front() == '/' ? fs::path(riga).filename().string() : riga;
        if (!nomeSemplice(nome))
            return {};
        nomi.push_back(nome);
    }
    return nomi;
}
}  // namespace

bool nomeDiScrittura(const std::string& nome)
{
    return finisceCon(nome, percorsoTemporaneo("")) || finisceCon(nome, suffissoInsieme);
}

void completaScrittureInsieme(const std::string& cartella)
{
    std::error_code ec;
    const fs::path dove = fs::path(cartella).has_filename() ? fs::path(cartella) : fs::path(cartella).parent_path();
    for (const auto& voce : fs::directory_iterator(cartella, ec)) {
        const std::string elenco = voce.path().string();
        if (!finisceCon(voce.path().filename().string(), suffissoInsieme))
            continue;
        for (const std::string& nome : nomiElenco(elenco)) {
            const std::string percorso = (dove / nome).string();
            if (fs::exists(fs::symlink_status(percorsoTemporaneo(percorso), ec)))
                rinominaInPosto(percorso);
        }
        std::remove(elenco.c_str());
    }
    sincronizzaCartella(cartella);
}

std::function<void()>& passoScrittura()
{
    static std::function<void()> gancio;
    return gancio;
}

bool rinominaFile(const std::string& da, const std::string& a)
{
    passo();
    std::error_code ec;
    fs::rename(da, a, ec);
    ultimoErrore = ec ? ec.value() : 0;
    if (!ec)
        sincronizzaCartella(cartellaDi(a));
    return !ec;
}

bool rimuoviFile(const std::string& percorso)
{
    passo();
    std::error_code ec;
    const bool tolto = fs::remove(percorso, ec);
    ultimoErrore = ec ? ec.value() : 0;
    return tolto && !ec;
}

bool scriviFileSicuro(const std::string& percorso, const std::function<bool(FileBin&)>& scrittore)
{
    return scriviFileSicuri({{percorso, scrittore}});
}

std::vector<EsitoScrittura> scriviFileUnoPerUno(const std::vector<FileDaScrivere>& file)
{
    std::vector<EsitoScrittura> esiti;
    std::vector<fs::path> cartelle;
    for (const auto& d : file) {
        passo();
        bool scritto = scriviTemporaneo(d) && rinominaInPosto(d.percorso, false);
        if (!scritto)
            rimuoviTemporaneo(d.percorso);
        esiti.push_back({scritto, scritto ? 0 : ultimoErrore});
        const fs::path cartella = cartellaDi(d.percorso);
        if (scritto && std::find(cartelle.begin(), cartelle.end(), cartella) == cartelle.end())
            cartelle.push_back(cartella);
    }
    for (const fs::path& cartella : cartelle)
        sincronizzaCartella(cartella);
    return esiti;
}
