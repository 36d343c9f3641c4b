/*
 * The lock is tied to one open descriptor: prendi opens and locks the file, lascia closes it, and
 * -1 means no lock is held. scrivi needs the lock, while leggi opens the file separately and takes
 * none.
 */
#include "platform/blocco_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

// The source is left at -1, so its destructor does not release the moved lock.
BloccoFile::BloccoFile(BloccoFile&& altro) noexcept : fd_(std::exchange(altro.fd_, -1)) {}

BloccoFile& BloccoFile::operator=(BloccoFile&& altro) noexcept
{
    if (this != &altro) {
        lascia();
        fd_ = std::exchange(altro.fd_, -1);
    }
    return *this;
}

BloccoFile::Esito BloccoFile::prendi(const std::string& percorso, bool attendi)
{
    lascia();
    // O_CLOEXEC keeps a program started later from inheriting the descriptor and prolonging the
    // lock.
    const int fd = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Esito::impossibile;
    int esito;
    while ((esito = ::flock(fd, LOCK_EX | (attendi ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
    }
    if (esito != 0) {
        // Read before close, which may change errno.
        const bool occupato = errno == EWOULDBLOCK;
        ::close(fd);
        return occupato ? Esito::occupato : Esito::impossibile;
    }
    fd_ = fd;
    return Esito::preso;
}

void BloccoFile::lascia()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool BloccoFile::scrivi(const std::string& testo) const
{
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0)
        return false;
    size_t scritti = 0;
    while (scritti < testo.size()) {
        // Explicit offsets make each text start at 0, wherever earlier writes ended.
        const ssize_t n = ::pwrite(fd_, testo.data() + scritti, testo.size() - scritti, off_t(scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        scritti += size_t(n);
    }
    return true;
}

std::string BloccoFile::leggi(const std::string& percorso)
{
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    std::string testo;
    char buffer[512];
    // A path, a few hundred bytes: what is beyond is no text of the holder's.
    for (ssize_t n; testo.size() < 8192 && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        // A read error returns the text gathered so far.
        if (n < 0)
            break;
        testo.append(buffer, size_t(n));
    }
    ::close(fd);
    return testo;
}
