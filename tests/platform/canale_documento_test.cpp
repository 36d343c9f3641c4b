// One editor to a document: the channel of a live editor answers, the socket an editor left
// when it ended does not, and a request counts only for the document it names.
#include "common/fixtures.h"
#include "platform/canale_documento.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
