/*
 * Walks the command table and checks that each row with a button has an icon file that exists,
 * that Qt can draw it, and that no two buttons get the same picture.
 */
#include "shell/tabella_comandi.h"
#include "shell/ui/icone_comandi.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {
// How many pixels the pictogram paints: a file Qt cannot draw paints none.
int pixelDipinti(const QImage& immagine)
{
    int dipinti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            dipinti += qAlpha(immagine.pixel(x, y)) > 0;
    return dipinti;
}
}  // namespace

TEST(IconeComandi, OgniPulsanteHaUnPittogrammaSuoDisegnato)
{
    std::map<std::string, std::string> disegnati;  // image bytes -> button
    for (const auto& r : tabellaComandi()) {
        if (!r.pulsante)
            continue;
        std::string file = fileIconaComando(r.pulsante);
        ASSERT_FALSE(file.empty()) << r.pulsante;
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(file))) << file;
        QImage immagine = QIcon(QString::fromStdString(file)).pixmap(32, 32).toImage()
                              .convertToFormat(QImage::Format_ARGB32);
        // The floor is 102 pixels by integer division, 1024 / 10, so an image of 103 painted
        // pixels passes and a blank one fails.
        EXPECT_GT(pixelDipinti(immagine), 32 * 32 / 10) << file;
        // The whole pixel buffer is the map key, so two differently named files that draw alike
        // still collide. The conversion to ARGB32 above makes the buffers comparable.
        std::string byte(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes());
        auto [altro, nuovo] = disegnati.emplace(byte, r.pulsante);
        EXPECT_TRUE(nuovo) << r.pulsante << " looks like " << altro->second;
    }
    EXPECT_EQ(disegnati.size(), 32u);
}
