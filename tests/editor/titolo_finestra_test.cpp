// The editor window's title and place: the windows of the reports of different jobs are
// told apart by their titles, and each new one stands a step from the one before it.
#include "editor/dimensioni_finestra.h"
#include "editor/titolo_finestra.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(TitoloFinestra, IlDocumentoDiUnLavoroPortaIlNomeELaCartellaDelLavoro)
{
    const struct {
        const char* percorso;
        const char* titolo;
    } casi[] = {
        {"/home/ing/lavori/Plinto A.lav/Relaz.rtf", "Relaz.rtf - Plinto A (~/lavori)"},
        {"/home/ing/lavori/Plinto.2.lav/Ris - non aggiornato.rtf", "Ris - non aggiornato.rtf - Plinto.2 (~/lavori)"},
        // Two jobs of one name in two folders: two titles.
        {"/home/ing/Rossi/Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (~/Rossi)"},
        {"/home/ing/Bianchi/Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (~/Bianchi)"},
        {"/home/ing/Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (~)"},
        // Outside the home folder, or in a folder whose name only begins as it does: the
        // folder as it is.
        {"/mnt/server/Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (/mnt/server)"},
        {"/home/ingegnere/Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (/home/ingegnere)"},
        {"/Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (/)"},
        {"/home/ing/lavori/./Plinto.lav/Relaz.rtf", "Relaz.rtf - Plinto (~/lavori)"},
        // Not a job's work folder: the name alone.
        {"/home/ing/documenti/Relaz.rtf", "Relaz.rtf"},
        {"/home/ing/.lav/Relaz.rtf", "Relaz.rtf"},
        {"Relaz.rtf", "Relaz.rtf"},
        {"/home/ing/lavori/Plinto.lav.bak/Relaz.rtf", "Relaz.rtf"},
    };
    for (const char* home : {"/home/ing", "/home/ing/"})
        for (const auto& c : casi)
            EXPECT_EQ(titoloFinestra(c.percorso, home), c.titolo) << c.percorso << " " << home;
    // Without a home folder, and for a path given from the current folder.
    EXPECT_EQ(titoloFinestra("/home/ing/lavori/Plinto.lav/Relaz.rtf", ""), "Relaz.rtf - Plinto (/home/ing/lavori)");
    const std::string qui = std::filesystem::current_path().string();
    EXPECT_EQ(titoloFinestra("Plinto.lav/Relaz.rtf"), titoloFinestra(qui + "/Plinto.lav/Relaz.rtf"));
    EXPECT_EQ(titoloFinestra("Plinto.lav/Relaz.rtf").rfind("Relaz.rtf - Plinto (", 0), 0u);
}

// A 1280 x 1024 screen takes windows 640 x 870: 641 places across, 155 down. The first is
// centred, each next 32 pixels right and down, back to the edge where it would leave.
TEST(PostoFinestra, OgniNuovaFinestraUnPassoDallUltima)
{
    const DimensioniFinestra d = dimensioniFinestra(1280, 1024);
    ASSERT_EQ(d.larghezza, 640);
    ASSERT_EQ(d.altezza, 870);
    const int attesi[][2] = {{320, 77}, {352, 109}, {384, 141}, {416, 18}, {448, 50}};
    for (int posto = 0; posto < 5; ++posto) {
        const PostoFinestra p = postoFinestra(posto, 1280, 1024, d);
        EXPECT_EQ(p.x, attesi[posto][0]) << posto;
        EXPECT_EQ(p.y, attesi[posto][1]) << posto;
    }
    // Past the right edge: back to the left one. (320 + 10 x 32) % 641 = 640, then 31.
    EXPECT_EQ(postoFinestra(10, 1280, 1024, d).x, 640);
    EXPECT_EQ(postoFinestra(11, 1280, 1024, d).x, 31);
    // A window as large as the screen stays at its corner.
    const PostoFinestra pieno = postoFinestra(3, 800, 600, {800, 600});
    EXPECT_EQ(pieno.x, 0);
    EXPECT_EQ(pieno.y, 0);
}
