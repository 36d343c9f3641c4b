// One editor to a document: the channel of a live editor answers, the socket an editor left
// when it ended does not, and a request counts only for the document it names. The places of
// the editors' windows: one to each live editor, however many start at once.
#include "common/fixtures.h"
#include "platform/canale_documento.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(CanaleDocumento, RispondeSoloUnEditorVivoPerIlSuoDocumento)
{
    CartellaTemporanea t;
    setenv("XDG_RUNTIME_DIR", t.percorso().c_str(), 1);
    const std::string documento = t / "Relaz.rtf", altro = t / "Ris.rtf";
    const std::string canale = percorsoCanaleDocumento(documento);
    ASSERT_EQ(canale.rfind(t / "pelmarex-", 0), 0u) << canale;
    EXPECT_EQ(percorsoCanaleDocumento(t / "./Relaz.rtf"), canale);  // the same file, however written
    EXPECT_NE(percorsoCanaleDocumento(altro), canale);

    // The socket of an editor that ended: bound, never closed by it.
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, canale.c_str(), sizeof a.sun_path - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
        close(fd);
    }
    EXPECT_TRUE(esisteFile(canale));
    EXPECT_FALSE(mostraDocumentoAperto(documento));

    CanaleDocumento editor;
    ASSERT_TRUE(editor.ascolta(documento));  // takes the place of the dead one
    EXPECT_TRUE(mostraDocumentoAperto(documento));
    EXPECT_TRUE(mostraDocumentoAperto(documento));
    EXPECT_EQ(editor.richieste(), 2);
    EXPECT_FALSE(mostraDocumentoAperto(altro));
    // A second editor on the same document leaves it to the first; its probe is no request.
    CanaleDocumento secondo;
    EXPECT_FALSE(secondo.ascolta(documento));
    EXPECT_EQ(editor.richieste(), 0);

    // The editor goes to another document: nobody answers for the first any more.
    ASSERT_TRUE(editor.ascolta(altro));
    EXPECT_FALSE(esisteFile(canale));
    EXPECT_FALSE(mostraDocumentoAperto(documento));
    EXPECT_TRUE(mostraDocumentoAperto(altro));
    EXPECT_EQ(editor.richieste(), 1);
    unsetenv("XDG_RUNTIME_DIR");
}

// The places of the editors' windows: the least one no live editor holds, free again when
// its editor ends, however it ended; a probe never waits on a place nobody answers.
TEST(PostoEditor, IlPiuPiccoloLiberoTraQuelliDegliEditorVivi)
{
    CartellaTemporanea t;
    setenv("XDG_RUNTIME_DIR", t.percorso().c_str(), 1);
    // The place 0 of an editor that ended: its socket bound, never closed by it.
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, (t / "pelmarex-posto-0").c_str(), sizeof a.sun_path - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
        close(fd);
    }
    PostoEditor primo, secondo, terzo;
    EXPECT_EQ(primo.prendi(), 0);
    // More probes than the place's queue holds, none taken by its editor.
    for (int i = 0; i < 12; ++i) {
        PostoEditor p;
        EXPECT_EQ(p.prendi(), 1);
    }
    EXPECT_EQ(secondo.prendi(), 1);
    primo.lascia();
    EXPECT_FALSE(esisteFile(t / "pelmarex-posto-0"));
    EXPECT_EQ(terzo.prendi(), 0);
    EXPECT_EQ(primo.prendi(), 2);
    unsetenv("XDG_RUNTIME_DIR");
}

namespace {

// Editors started together: each a process that waits for the start, takes what prendi
// takes (a place, a document's channel), says what it got and holds it until told to end.
struct EditoriInsieme {
    struct Posto {
        pid_t pid;
        int posto;
    };
    std::vector<pid_t> pid;
    int via[2] = {-1, -1}, posti[2] = {-1, -1}, fine[2] = {-1, -1};

    std::function<int()> prendi;

    explicit EditoriInsieme(int n, std::function<int()> prendi_ = [] { return (new PostoEditor)->prendi(); })
        : prendi(std::move(prendi_))
    {
        if (pipe(via) != 0 || pipe(posti) != 0 || pipe(fine) != 0)
            return;
        for (int i = 0; i < n; ++i) {
            const pid_t p = fork();
            if (p == 0)
                editore();
            pid.push_back(p);
        }
        close(via[0]);
        close(posti[1]);
        close(fine[0]);
    }
    [[noreturn]] void editore()
    {
        close(via[1]);
        close(posti[0]);
        close(fine[1]);
        char c;
        if (read(via[0], &c, 1) != 1)
            _exit(1);
        const Posto detto{getpid(), prendi()};
        if (write(posti[1], &detto, sizeof detto) != sizeof detto)
            _exit(1);
        // Held until the test closes its end.
        while (read(fine[0], &c, 1) > 0) {
        }
        _exit(0);
    }
    // All start at once, the one given (if any) killed as they do; the places the others say,
    // in order. Fewer when one of them has not said its place in ten seconds.
    std::vector<int> parti(pid_t ucciso = 0)
    {
        const std::string via_(pid.size(), 'x');
        EXPECT_EQ(write(via[1], via_.data(), via_.size()), static_cast<ssize_t>(via_.size()));
        if (ucciso)
            kill(ucciso, SIGKILL);
        std::vector<int> r;
        const size_t vivi = pid.size() - (ucciso ? 1 : 0);
        pollfd attesa{posti[0], POLLIN, 0};
        for (Posto p; r.size() < vivi && poll(&attesa, 1, 10000) == 1 && read(posti[0], &p, sizeof p) == sizeof p;)
            if (p.pid != ucciso)
                r.push_back(p.posto);
        std::sort(r.begin(), r.end());
        return r;
    }
    ~EditoriInsieme()
    {
        close(fine[1]);
        for (pid_t p : pid)
            waitpid(p, nullptr, 0);
        close(via[1]);
        close(posti[0]);
    }
};

}  // namespace

// Editors started at the same moment never take one place: each holds its own, the least
// ones free. An editor killed at any moment of its start (its place bound or not, the folder
// held or not) stops no other, and leaves its place free.
TEST(PostoEditor, EditoriAvviatiInsiemeNonPrendonoLoStessoPosto)
{
    CartellaTemporanea t;
    setenv("XDG_RUNTIME_DIR", t.percorso().c_str(), 1);
    constexpr int editori = 6;
    std::vector<int> tutti(editori);
    std::iota(tutti.begin(), tutti.end(), 0);
    for (int giro = 0; giro < 40; ++giro) {
        EditoriInsieme e(editori);
        ASSERT_EQ(e.pid.size(), static_cast<size_t>(editori));
        if (giro % 2 == 0) {
            EXPECT_EQ(e.parti(), tutti) << "giro " << giro;
            continue;
        }
        // One of them killed as they start, every other round: the others' places are
        // their own, the least free but one at most.
        const std::vector<int> posti = e.parti(e.pid.back());
        ASSERT_EQ(posti.size(), static_cast<size_t>(editori - 1)) << "giro " << giro;
        EXPECT_EQ(std::adjacent_find(posti.begin(), posti.end()), posti.end()) << "giro " << giro;
        EXPECT_LE(posti.back(), editori - 1) << "giro " << giro;
    }
    // Every editor gone, killed or not: the first place is free again.
    {
        EditoriInsieme e(1);
        ASSERT_EQ(e.parti(), std::vector<int>{0});
        kill(e.pid[0], SIGKILL);
    }
    // An editor killed while it holds the folder ("pelmarex-posti.lock" locked): the next
    // one takes its place all the same.
    int pronto[2];
    ASSERT_EQ(pipe(pronto), 0);
    const pid_t tiene = fork();
    if (tiene == 0) {
        const int fd = open((t / "pelmarex-posti.lock").c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(pronto[1], "x", 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    char c;
    ASSERT_EQ(read(pronto[0], &c, 1), 1);
    kill(tiene, SIGKILL);
    waitpid(tiene, nullptr, 0);
    close(pronto[0]);
    close(pronto[1]);
    PostoEditor dopo;
    EXPECT_EQ(dopo.prendi(), 0);
    unsetenv("XDG_RUNTIME_DIR");
}

// Editors started at the same moment on one document: one of them listens for it, the others
// leave it to that one.
TEST(CanaleDocumento, EditoriAvviatiInsiemeSulloStessoDocumentoUnoSolo)
{
    CartellaTemporanea t;
    setenv("XDG_RUNTIME_DIR", t.percorso().c_str(), 1);
    const std::string documento = t / "Relaz.rtf";
    for (int giro = 0; giro < 40; ++giro) {
        EditoriInsieme e(6, [&] { return (new CanaleDocumento)->ascolta(documento) ? 1 : 0; });
        const std::vector<int> ascolta = e.parti();
        ASSERT_EQ(ascolta.size(), 6u);
        EXPECT_EQ(std::count(ascolta.begin(), ascolta.end(), 1), 1) << "giro " << giro;
    }
    unsetenv("XDG_RUNTIME_DIR");
}
