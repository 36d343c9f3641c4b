/*
 * Checks the path of a number between text and value: how values and ranges are written, how a
 * typed field is accepted or refused, and how numbers are read from fields, plain strings and
 * lines of a file. The field check returns an empty string for accepted text and otherwise the
 * message to show. Fields and file lines treat the comma differently, so their readers are not
 * interchangeable. The font style bits are checked at the end.
 */
#include "foundation/testo_numeri.h"

#include <gtest/gtest.h>

TEST(TestoNumeri, RangeHintAndValueText)
{
    EXPECT_EQ(suggerimentoIntervallo(0, 50, 0), " (0 ÷ 50)");
    EXPECT_EQ(suggerimentoIntervallo(0.5, 2, 2), " (0.50 ÷ 2.00)");
    EXPECT_EQ(testoValore(7.5, 2), "7.50");
    EXPECT_EQ(testoValore(7.5, 0), "8");
    // As typed, with no fewer decimals than the unit's and no more than it takes.
    struct { double valore; int decimali; const char* testo; } fedeli[] = {
        {71355.76, 0, "71355.76"}, {9174.31, 0, "9174.31"}, {71356, 0, "71356"}, {2.5, 2, "2.50"},
        {-4077.47, 0, "-4077.47"}, {1.0 / 3, 2, "0.333333"}, {0.07135576 * 1e6, 0, "71355.76"},
    };
    // The last row is a product that may carry binary rounding noise, which must not show up as
    // extra decimals. 1/3 has no exact end and stops at six.
    for (const auto& c : fedeli)
        EXPECT_EQ(testoValoreFedele(c.valore, c.decimali), c.testo) << c.valore;
}

TEST(TestoNumeri, FieldCheck)
{
    const std::string campo = "&Larghezza (cm)";
    const std::string primaRiga = "Nella casella \"Larghezza (cm)\",\n";
    const std::string caratteri = primaRiga +
        "possono essere inseriti solo i seguenti caratteri:  1234567890.,Ee-+ (la virgola vale come punto decimale)";
    const std::string fuori = primaRiga + "il valore deve essere compreso nell'intervallo (0 ÷ 50).";
    // An empty field is no 0; digits grouped by thousands are not a value out of range.
    const std::string vuoto = primaRiga + "il campo è vuoto: inserire un numero nell'intervallo (0 ÷ 50).";
    const std::string migliaia = primaRiga + "il separatore delle migliaia non è ammesso: scrivere il numero "
                                             "senza punti né virgole tra le migliaia (per esempio 1000,5).";
    // The kind of refusal depends on the text. A foreign character gives caratteri, which is why
    // inf is refused for its letters. Groups of three digits give migliaia when there are two
    // separators or more, while a single comma is a decimal point: 1,000 is read as 1 and
    // accepted. Allowed characters that form no number, or a value beyond the limits such as
    // 1e999, give fuori.
    struct { const char* testo; std::string atteso; } casi[] = {
        {"25", ""}, {"0", ""}, {"50", ""}, {"", vuoto}, {"   ", vuoto}, {"1e1", ""}, {"-0", ""},
        {"7,5", ""}, {" 5", ""}, {"49,99 ", ""},   // the comma is the decimal point; blanks go
        {"abc", caratteri}, {"5 kg", caratteri}, {"5;", caratteri},
        {"50.0001", fuori}, {"50,0001", fuori}, {"-1", fuori}, {"1e3", fuori},
        {"1.2.5", fuori}, {"12-5", fuori}, {"-", fuori},  // not one whole number
        {"1.000,5", migliaia}, {"1,000.5", migliaia}, {"12.500.000", migliaia}, {"1,000", ""},
        {"1,2,3", fuori}, {"1.00.5", fuori}, {"inf", caratteri}, {"1e999", fuori},
    };
    for (const auto& c : casi)
        EXPECT_EQ(controllaTestoCampo(c.testo, 0, 50, campo, " (0 ÷ 50)"), c.atteso) << c.testo;
    // The same 1e3 refused above passes here, since 1000 lies within 0 to 5000.
    EXPECT_EQ(controllaTestoCampo("1e3", 0, 5000, campo, ""), "");
    // A whole-number field refuses a fraction saying that a whole number is asked, since
    // the range alone is one the fraction satisfies.
    const std::string intero = primaRiga + "il valore deve essere un numero intero compreso nell'intervallo (0 ÷ 50).";
    EXPECT_EQ(controllaTestoCampo("1.5", 0, 50, campo, " (0 ÷ 50)", true), intero);
    EXPECT_EQ(controllaTestoCampo("1,5", 0, 50, campo, " (0 ÷ 50)", true), intero);
    // The range is judged before wholeness, so 60.5 gets the range message.
    EXPECT_EQ(controllaTestoCampo("60.5", 0, 50, campo, " (0 ÷ 50)", true), fuori);
    // Wholeness is a matter of the value, not of the spelling: 2.0 is whole.
    EXPECT_EQ(controllaTestoCampo("2.0", 0, 50, campo, " (0 ÷ 50)", true), "");
}

TEST(TestoNumeri, AFieldIsNamedByItsCaptionAlone)
{
    // Only a number or letter with a bracket at the start is dropped, so the a) inside the last
    // caption stays. Doubled apostrophes and the closing colon go, a single apostrophe stays, runs
    // of blanks shrink to one, and && becomes one &. Percent signs pass through unchanged, so a
    // caption is not used as a format.
    struct { const char* etichetta; const char* nome; } casi[] = {
        {"''1) As         (cm):''", "As (cm)"},
        {"a)  Hmin        ''    :", "Hmin"},
        {"&Spessore (cm)", "Spessore (cm)"},
        {"A && B", "A & B"},
        {"Coeff. d'attrito", "Coeff. d'attrito"},
        {"Prezzo %s/m³ (%d%%)", "Prezzo %s/m³ (%d%%)"},
        {"12) N° ferri\t:", "N° ferri"},
        {"Armatura a) destra", "Armatura a) destra"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(nomeCampoPulito(c.etichetta), c.nome) << c.etichetta;
    // The first line of the message is exactly 25 characters long, line break included.
    EXPECT_EQ(controllaTestoCampo("x", 0, 1, "''1) As         (cm):''", "").substr(0, 25),
              "Nella casella \"As (cm)\",\n");
}

TEST(TestoNumeri, AFieldReadsACommaAsTheDecimalPoint)
{
    EXPECT_DOUBLE_EQ(valoreCampo("600,5"), 600.5);
    EXPECT_DOUBLE_EQ(valoreCampo(" 150,75 "), 150.75);
    EXPECT_DOUBLE_EQ(valoreCampo("-2,5e3"), -2500);
    // The fraction is cut, not rounded.
    EXPECT_EQ(interoCampo("7,9"), 7);
    // A line of a file keeps the comma as a separator of fields.
    double v = 0;
    // The comma splits this line into 1 and 5, so the second number is 5; a field would read the
    // same text as 1.5.
    EXPECT_TRUE(leggiNumeroRiga("1,5\n", 2, v));
    EXPECT_DOUBLE_EQ(v, 5);
}

TEST(TestoNumeri, ReadingNumbers)
{
    EXPECT_DOUBLE_EQ(testoDouble("1e3"), 1000);
    // Reading stops at the first character that cannot continue the number, and text without a
    // number gives 0.
    EXPECT_DOUBLE_EQ(testoDouble("2.5kg"), 2.5);
    EXPECT_DOUBLE_EQ(testoDouble(""), 0);
    EXPECT_EQ(testoIntero("2.9"), 2);
    EXPECT_EQ(testoIntero("-2.9"), -2);
    // A value too large for 32 bits is held at the largest one instead of wrapping.
    EXPECT_EQ(testoIntero("1e30"), INT32_MAX);
    double v = -1;
    // Empty text counts as a number here and sets v to 0, unlike the field check, which refuses an
    // empty field.
    EXPECT_TRUE(testoNumero("", v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(testoNumero("3-4", v));
    EXPECT_TRUE(caratteriValidi("", "12"));
    EXPECT_FALSE(caratteriValidi("1,2", caratteriNumero));
}

TEST(TestoNumeri, NumbersOfALine)
{
    const std::string riga = "1.5  -20 3e2\n";
    double v = 0;
    EXPECT_TRUE(leggiNumeroRiga(riga, 1, v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(leggiNumeroRiga(riga, 2, v));
    EXPECT_DOUBLE_EQ(v, -20);
    EXPECT_TRUE(leggiNumeroRiga(riga, 3, v));
    EXPECT_DOUBLE_EQ(v, 300);
    // Numbers are counted from 1, and asking past the last one fails.
    EXPECT_FALSE(leggiNumeroRiga(riga, 4, v));
    EXPECT_FALSE(leggiNumeroRiga("1.5  -20 3e2", 3, v));  // no line break after it
    // The run 1-2 still counts as the first number; the reader does not skip ahead to the 5.
    EXPECT_FALSE(leggiNumeroRiga("1-2 5\n", 1, v));       // the first run is no number
    EXPECT_TRUE(leggiNumeroRiga("a;7,x\n", 1, v));
    EXPECT_DOUBLE_EQ(v, 7);
}

TEST(TestoNumeri, FontStyle)
{
    // Starting with every bit set shows that style 0 clears the byte. Each later call replaces the
    // style before it, and 4 gives a plain font again.
    uint8_t stile = 0xFF;
    impostaStileFont(stile, 0);
    EXPECT_EQ(stile, 0);
    impostaStileFont(stile, 2);
    EXPECT_EQ(stile, stileSottolineato);
    impostaStileFont(stile, 1);
    EXPECT_EQ(stile, stileCorsivo);
    impostaStileFont(stile, 4);
    EXPECT_EQ(stile, 0);
}
