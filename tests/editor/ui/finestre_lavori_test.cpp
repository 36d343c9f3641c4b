// The report windows of two jobs open together: each names its job, and the second stands a
// step from the first instead of over it; the place of a window closed is taken again.
#include "pelmarex_prova.h"

#include "editor/dimensioni_finestra.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

struct FinestreLavori : ProvaEditor {
    void SetUp() override
    {
        ProvaEditor::SetUp();
        // The places of the windows open are this test's alone.
        std::filesystem::create_directories(cartella / "run");
        setenv("XDG_RUNTIME_DIR", (cartella / "run").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        ProvaEditor::TearDown();
    }
    std::string relazione(const std::string& lavoro)
    {
        std::filesystem::create_directories(cartella / (lavoro + ".lav"));
        return scriviFile(lavoro + ".lav/Relaz.rtf", "{\\rtf1\\ansi Relazione di " + lavoro + "\\par}");
    }
};

}  // namespace

TEST_F(FinestreLavori, OgniFinestraNominaIlSuoLavoroENonCopreLaPrecedente)
{
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    const DimensioniFinestra d = dimensioniFinestra(schermo.width(), schermo.height());
    auto posto = [&](int n) {
        const PostoFinestra p = postoFinestra(n, schermo.width(), schermo.height(), d);
        return schermo.topLeft() + QPoint(p.x, p.y);
    };
    auto primo = std::make_unique<PelmarexProva>(nullptr, relazione("Plinto A"));
    primo->show();
    PelmarexProva secondo(nullptr, relazione("Plinto B"));
    secondo.show();
    EXPECT_EQ(primo->windowTitle(), "Relaz.rtf - Plinto A");
    EXPECT_EQ(secondo.windowTitle(), "Relaz.rtf - Plinto B");
    EXPECT_EQ(primo->pos(), posto(0));
    EXPECT_EQ(secondo.pos(), posto(1));
    EXPECT_NE(secondo.pos(), primo->pos());

    // The first closed: the next window takes its place.
    primo.reset();
    PelmarexProva terzo(nullptr, relazione("Plinto C"));
    terzo.show();
    EXPECT_EQ(terzo.pos(), posto(0));
    EXPECT_EQ(terzo.windowTitle(), "Relaz.rtf - Plinto C");
}
