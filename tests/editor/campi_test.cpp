// The editor's small rules: window size, number boxes, picture kinds, text encodings and
// the numbered text styles.
#include "editor/campi_numerici.h"
#include "editor/cartella_dialoghi.h"
#include "editor/dimensioni_finestra.h"
#include "editor/foglio_stili.h"
#include "editor/testo_codifiche.h"
#include "editor/tipo_immagine.h"

#include <gtest/gtest.h>

TEST(DimensioniFinestra, WidthShareFallsAsTheScreenGrows)
{
    // The shares are 95% up to 699, 90% from 700, 75% by 850 and 50% from 1200, with fractions
    // dropped: 699 gives 664.05, so 664, and 850 gives 637.5, so 637. The pairs 699/700 and
    // 1199/1200 pin two of the steps exactly.
    struct { int schermo, larghezza; } casi[] = {{640, 608}, {699, 664}, {700, 630}, {800, 720},
                                                  {850, 637}, {1024, 768}, {1199, 899}, {1200, 600}, {1280, 640}};
    for (auto c : casi)
        EXPECT_EQ(dimensioniFinestra(c.schermo, 1000).larghezza, c.larghezza) << c.schermo;
    EXPECT_EQ(dimensioniFinestra(1280, 1024).altezza, 870);  // 870.4 truncated
}

TEST(CampiNumerici, ZoomBoxAcceptsTenToFiveHundredPercent)
{
    // Blanks around the text and the percent sign are optional. A readable number outside 10 to
    // 500 is out of range just as unreadable text is: "25x%" is refused whole, not read as 25.
    struct { const char* testo; SceltaZoom::Tipo tipo; int percentuale; } casi[] = {
        {"250", SceltaZoom::Percentuale, 250},     {" 250% ", SceltaZoom::Percentuale, 250},
        {"10%", SceltaZoom::Percentuale, 10},      {"500", SceltaZoom::Percentuale, 500},
        {"5", SceltaZoom::FuoriIntervallo, 5},     {"600%", SceltaZoom::FuoriIntervallo, 600},
        {"abc", SceltaZoom::FuoriIntervallo, 0},   {"25x%", SceltaZoom::FuoriIntervallo, 0},
        {"", SceltaZoom::FuoriIntervallo, 0},      {"%", SceltaZoom::FuoriIntervallo, 0},
        {"Larghezza pagina", SceltaZoom::LarghezzaPagina, 0},
        {"Pagina intera ", SceltaZoom::PaginaIntera, 0},
    };
    for (auto c : casi) {
        SceltaZoom z = leggiZoom(c.testo, "Larghezza pagina", "Pagina intera");
        EXPECT_EQ(z.tipo, c.tipo) << c.testo;
        // For the other kinds the number in the table is not compared, so the 5 and 600 above are
        // not verified.
        if (z.tipo == SceltaZoom::Percentuale) {
            EXPECT_EQ(z.percentuale, c.percentuale) << c.testo;
        }
    }
    // The whole text must be a number that fits an int; otherwise the second argument comes back.
    // "1 5" is not read as 1, and 99999999999 does not wrap round.
    EXPECT_EQ(interoOppure("15", 10), 15);
    EXPECT_EQ(interoOppure("1 5", 10), 10);
    EXPECT_EQ(interoOppure("99999999999", 10), 10);
}

TEST(TipoImmagine, ByExtensionInCapitals)
{
    EXPECT_EQ(estensioneMaiuscola("/a.b/foto.jpeg"), ".JPEG");
    // The dot in the folder name a.b must not be taken for the start of an extension.
    EXPECT_EQ(estensioneMaiuscola("/a.b/foto"), "");
    struct { const char* est; TipoImmagine tipo; } casi[] = {
        {".JPG", TipoImmagine::Jpeg}, {".JPEG", TipoImmagine::Jpeg}, {".BMP", TipoImmagine::Bitmap},
        {".DIB", TipoImmagine::Bitmap}, {".PNG", TipoImmagine::Png}, {".ICO", TipoImmagine::Icona}, {".WMF", TipoImmagine::Metafile},
        {".EMF", TipoImmagine::Metafile}, {".GIF", TipoImmagine::NonSupportato}, {"", TipoImmagine::NonSupportato}};
    for (auto c : casi)
        EXPECT_EQ(tipoImmagine(c.est), c.tipo) << c.est;
}

TEST(CartellaDialoghi, DocumentFolderThenTheLastThenTheDocuments)
{
    // The document's path is cut after its last slash, which stays; the other two folders come
    // back as they were given.
    EXPECT_EQ(cartellaIniziale("/lavori/Plinto.lav/relaz.rtf", "/foto/", "/home/u/Documenti"), "/lavori/Plinto.lav/");
    EXPECT_EQ(cartellaIniziale("", "/foto/", "/home/u/Documenti"), "/foto/");
    EXPECT_EQ(cartellaIniziale("", "", "/home/u/Documenti"), "/home/u/Documenti");
}

TEST(CartellaDialoghi, ExtensionOfTheChosenFormat)
{
    // The first pattern in the brackets decides, whether a semicolon or a space follows it; "*"
    // alone names no extension.
    struct { const char* filtro; const char* estensione; } casi[] = {
        {"RTF (*.rtf)", "rtf"}, {"Text (*.txt)", "txt"}, {"HTML - CSS (*.htm;*.html)", "htm"},
        {"HTML - (*.htm *.html)", "htm"}, {"All (*)", ""}};
    for (auto c : casi)
        EXPECT_EQ(estensioneDelFiltro(c.filtro), c.estensione) << c.filtro;
}

TEST(TestoCodifiche, DetectsAndConvertsTheThreeEncodings)
{
    auto byte = [](std::string s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    // The explicit length keeps the zero bytes, at which a plain C string would end. The literal
    // is split because the escape \xFE would otherwise take the following "a" as another hex
    // digit.
    EXPECT_EQ(rilevaCodifica(byte(std::string("\xFF\xFE" "a\0", 4))), Codifica::Utf16);
    // With no mark in front, the zero high bytes are what gives UTF-16 away.
    EXPECT_EQ(rilevaCodifica(byte(std::string("a\0b\0", 4))), Codifica::Utf16);
    EXPECT_EQ(rilevaCodifica(byte("perch\xC3\xA9")), Codifica::Utf8);
    // A lone E9 is not valid UTF-8, so the text falls back to Ansi, as pure ASCII does below.
    EXPECT_EQ(rilevaCodifica(byte("perch\xE9")), Codifica::Ansi);
    EXPECT_EQ(rilevaCodifica(byte("ascii")), Codifica::Ansi);

    const std::string testo = "Città € α 😀";
    std::vector<uint8_t> u16 = byteDaTesto(testo, Codifica::Utf16);
    EXPECT_EQ(u16.size(), 2u + 2 * 12);  // mark, 11 characters, the emoji in two halves
    EXPECT_EQ(testoDaByte(u16, rilevaCodifica(u16)), testo);
    // In code page 1252 the euro sign is the single byte 80 and "à" is E0.
    EXPECT_EQ(byteDaTesto("Città €", Codifica::Ansi), byte("Citt\xE0 \x80"));
    EXPECT_EQ(testoDaByte(byte("Citt\xE0 \x80"), Codifica::Ansi), "Città €");
}

TEST(FoglioStili, AConversionReusesAnEqualStyle)
{
    FoglioStili foglio;
    ASSERT_EQ(foglio.numeroStili(), 1);
    EXPECT_EQ(foglio.stile(0).font, "Times New Roman");
    EXPECT_EQ(foglio.stile(0).mezziPunti, 24);
    ValoriConversione v;
    v.grassetto = true;
    int grassetto = foglio.converti(0, 1, v);
    EXPECT_EQ(grassetto, 1);
    EXPECT_EQ(foglio.converti(0, 1, v), grassetto);
    EXPECT_EQ(foglio.converti(grassetto, 1, v), grassetto);
    v.grassetto = false;
    // Taking bold off gives the values of style 0 again, so its index is returned and no third
    // style is added.
    EXPECT_EQ(foglio.converti(grassetto, 1, v), 0);
    v.punti = 15;
    int grande = foglio.converti(0, 6, v);
    // Sizes are stored in half points: 15 points become 30.
    EXPECT_EQ(foglio.stile(grande).mezziPunti, 30);
    // Five conversions have added just two styles, the bold one and the 15 point one.
    EXPECT_EQ(foglio.numeroStili(), 3);
    foglio.azzera();
    EXPECT_EQ(foglio.numeroStili(), 1);
}
