// The report windows of jobs open together: each names its job and the folder that holds it,
// two jobs of one name in two folders as well, and each stands a step from the one before
// instead of over it; the place of a window closed is taken again.
#include "pelmarex_prova.h"

#include "editor/dimensioni_finestra.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

struct FinestreLavori : ProvaEditor {
    void SetUp() override
    {
        ProvaEditor::SetUp();
        // The places of the windows open are this test's alone.
        std::filesystem::create_directories(cartella / "run");
        setenv("XDG_RUNTIME_DIR", (cartella / "run").c_str(), 1);
        // The jobs' folders lie in the home folder, as the user's do.
        if (const char* h = std::getenv("HOME"))
            homePrecedente = h;
        setenv("HOME", cartella.percorso().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        if (homePrecedente)
            setenv("HOME", homePrecedente->c_str(), 1);
        else
            unsetenv("HOME");
        ProvaEditor::TearDown();
    }
    // The report of the job in the folder of that name.
    std::string relazione(const std::string& cartellaLavoro, const std::string& lavoro)
    {
        const std::string nome = cartellaLavoro + "/" + lavoro + ".lav";
        std::filesystem::create_directories(cartella / nome);
        return scriviFile(nome + "/Relaz.rtf", "{\\rtf1\\ansi Relazione di " + lavoro + "\\par}");
    }
    std::optional<std::string> homePrecedente;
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
    auto primo = std::make_unique<PelmarexProva>(nullptr, relazione("Rossi", "Plinto"));
    primo->show();
    PelmarexProva secondo(nullptr, relazione("Bianchi", "Plinto"));
    secondo.show();
    EXPECT_EQ(primo->windowTitle().toStdString(), "Relaz.rtf - Plinto (~/Rossi)");
    EXPECT_EQ(secondo.windowTitle().toStdString(), "Relaz.rtf - Plinto (~/Bianchi)");
    EXPECT_EQ(primo->pos(), posto(0));
    EXPECT_EQ(secondo.pos(), posto(1));
    EXPECT_NE(secondo.pos(), primo->pos());

    // The first closed: the next window takes its place.
    primo.reset();
    PelmarexProva terzo(nullptr, relazione("Verdi", "Plinto C"));
    terzo.show();
    EXPECT_EQ(terzo.pos(), posto(0));
    EXPECT_EQ(terzo.windowTitle().toStdString(), "Relaz.rtf - Plinto C (~/Verdi)");
}
