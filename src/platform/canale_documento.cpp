#include "platform/canale_documento.h"

#include "platform/blocco_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string forma(const std::string& documento)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(documento, ec), ec);
    return ec ? documento : p.string();
}

// A folder of the user's own, reachable by nobody else: the runtime folder the session gives,
// else one made under the temporary folder and checked to be a real folder of this user
// with no access for others.
std::string cartellaCanali()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (runtime && runtime[0] == '/' && fs::is_directory(runtime, ec))
        return runtime;
    const std::string cartella = (fs::temp_directory_path(ec) / ("quzeto-" + std::to_string(getuid()))).string();
    if (ec)
        return {};
    mkdir(cartella.c_str(), 0700);
    struct stat s{};
    if (lstat(cartella.c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != getuid() || (s.st_mode & 077) != 0)
        return {};
    return cartella;
}

bool indirizzo(const std::string& percorso, sockaddr_un& a)
{
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    if (percorso.empty() || percorso.size() >= sizeof a.sun_path)
        return false;
    std::memcpy(a.sun_path, percorso.data(), percorso.size());
    return true;
}

// A connected socket to the channel; -1 when nobody listens on it.
int connetti(const std::string& percorso)
{
    sockaddr_un a;
    if (!indirizzo(percorso, a))
        return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether an editor listens on the socket. The probe does not wait: a place whose queue of
// probes nobody takes is full refuses with EAGAIN, and is still held.
bool inAscolto(const std::string& percorso)
{
    sockaddr_un a;
    if (!indirizzo(percorso, a))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const bool vivo = connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 || errno == EAGAIN;
    close(fd);
    return vivo;
}

// The channels' folder held by one editor at a time while it looks for a free place or
// channel and binds it: the probe, the removal of what an ended editor left and the bind of
// two editors starting at once never interleave, so that the second never removes the socket
// the first has just bound and takes its place too. The lock goes with its descriptor: an
// editor killed while it holds it stops no later one. Where the lock file cannot be made the
// editor goes on without it, as alone. Held for the few probes of one start at most.
BloccoFile bloccoCanali(const std::string& cartella)
{
    BloccoFile blocco;
    if (!cartella.empty())
        blocco.prendi((fs::path(cartella) / "pelmarex-posti.lock").string(), true);
    return blocco;
}

// A socket let go: its name removed while it still listens, so that no editor takes the
// name in between and loses it to this removal.
void lasciaSocket(int fd, const std::string& percorso)
{
    unlink(percorso.c_str());
    close(fd);
}

}  // namespace

std::string percorsoCanaleDocumento(const std::string& documento)
{
    if (documento.empty())
        return {};
    const std::string cartella = cartellaCanali();
    if (cartella.empty())
        return {};
    char nome[64];
    std::snprintf(nome, sizeof nome, "pelmarex-%016llx", static_cast<unsigned long long>(std::hash<std::string>{}(forma(documento))));
    return (fs::path(cartella) / nome).string();
}

bool mostraDocumentoAperto(const std::string& documento)
{
    const int fd = connetti(percorsoCanaleDocumento(documento));
    if (fd < 0)
        return false;
    const std::string richiesta = forma(documento) + "\n";
    const bool inviata = send(fd, richiesta.data(), richiesta.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(richiesta.size());
    close(fd);
    return inviata;
}

CanaleDocumento::Ascolto CanaleDocumento::prendi(const std::string& documento)
{
    chiudi();
    const std::string percorso = percorsoCanaleDocumento(documento);
    sockaddr_un a;
    if (!indirizzo(percorso, a))
        return Ascolto::impossibile;
    const BloccoFile blocco = bloccoCanali(fs::path(percorso).parent_path().string());
    // Another editor shows it already: that one answers for it.
    if (const int altro = connetti(percorso); altro >= 0) {
        close(altro);
        return Ascolto::altroEditore;
    }
    // What is left there is the socket of an editor that ended.
    unlink(percorso.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Ascolto::impossibile;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return Ascolto::impossibile;
    }
    fd_ = fd;
    percorso_ = percorso;
    documento_ = forma(documento);
    return Ascolto::inAscolto;
}

void CanaleDocumento::chiudi()
{
    if (fd_ < 0)
        return;
    lasciaSocket(fd_, percorso_);
    fd_ = -1;
    percorso_.clear();
    documento_.clear();
}

int CanaleDocumento::richieste()
{
    int n = 0;
    for (;;) {
        const int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            break;
        // The asker writes its line and closes at once: read to the end, a moment at most.
        timeval attesa{0, 200000};
        setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &attesa, sizeof attesa);
        std::string testo;
        char buf[512];
        for (ssize_t letti; testo.size() < 8192 && (letti = recv(c, buf, sizeof buf, 0)) > 0;)
            testo.append(buf, static_cast<size_t>(letti));
        close(c);
        if (testo == documento_ + "\n")
            ++n;
    }
    return n;
}

int PostoEditor::prendi()
{
    lascia();
    const std::string cartella = cartellaCanali();
    if (cartella.empty())
        return -1;
    const BloccoFile blocco = bloccoCanali(cartella);
    for (int posto = 0; posto < 100; ++posto) {
        const std::string percorso = (fs::path(cartella) / ("pelmarex-posto-" + std::to_string(posto))).string();
        sockaddr_un a;
        if (!indirizzo(percorso, a))
            return -1;
        if (inAscolto(percorso))
            continue;
        // What is left there is the place of an editor that ended.
        unlink(percorso.c_str());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        // A name that cannot be bound (taken by something else than an editor): the next one.
        if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || listen(fd, 4) != 0) {
            close(fd);
            continue;
        }
        fd_ = fd;
        percorso_ = percorso;
        return posto;
    }
    return -1;
}

void PostoEditor::lascia()
{
    if (fd_ < 0)
        return;
    lasciaSocket(fd_, percorso_);
    fd_ = -1;
    percorso_.clear();
}
