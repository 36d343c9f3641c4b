#pragma once
// Numbers typed into fields and read from text lines. In a line of a file the point is the
// decimal separator and only "Ee-+1234567890." make up a number (a comma separates fields).
// In a field the user types, a comma is the decimal separator as well, as an Italian
// engineer writes it.
#include <cstdint>
#include <string>

extern const char* const caratteriNumero;

// The whole text as a number: true only when nothing is left after it (an empty text
// gives 0 and true).
bool testoNumero(const std::string& testo, double& valore);
// True when every character of the text is in the set (true for an empty text).
bool caratteriValidi(const std::string& testo, const std::string& ammessi);
// The n-th number (1 = first) of a text line. A number is counted when a character that
// cannot be part of it follows, so a line is expected to end with its line break.
bool leggiNumeroRiga(const std::string& riga, int n, double& valore);
// The leading number of the text, 0 when there is none (the standard conversion).
double testoDouble(const std::string& testo);
// The same value truncated towards zero, held within the range of int.
int32_t testoIntero(const std::string& testo);

// The text of a field as a number text: blanks around it dropped, a comma taken as the
// decimal point ("600,5" is 600.5; "1.000,5" becomes "1.000.5", which is no number).
std::string testoCampo(const std::string& testo);
// The leading number of a field's text, and the same truncated to an int (as testoDouble
// and testoIntero, after testoCampo).
double valoreCampo(const std::string& testo);
int32_t interoCampo(const std::string& testo);
// The caption of a field as a message names it: without "&", without the numbering of
// its line ("1)", "a)"), without the colon, quotes and runs of blanks of its layout.
std::string nomeCampoPulito(const std::string& etichetta);

// "%.*f" of the value.
std::string testoValore(double valore, int decimali);
// The value with at least the given decimals and as many more (up to massimo) as it takes
// to read back as the value itself: a load typed as 71355.76 in a unit shown with no
// decimals shows as typed, not as 71356.
std::string testoValoreFedele(double valore, int decimali, int massimo = 6);
// The range hint of a field: " (min ÷ max)" with the given decimals.
std::string suggerimentoIntervallo(double minimo, double massimo, int decimali);

// The check of a numeric field: an empty result when the text (a comma as the decimal point)
// is a number in [minimo, massimo]; otherwise the message for the user (texts 10337 with
// 10338 or 10339), naming the field and, for a value out of range, the range hint. An intero
// field refuses a fraction saying that a whole number is asked (text 21310): "1.5" would be
// stored as 1 without a word.
std::string controllaTestoCampo(const std::string& testo, double minimo, double massimo,
                                const std::string& nomeCampo, const std::string& suggerimento,
                                bool intero = false);

// Font styles as a set of bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
constexpr uint8_t stileGrassetto = 1;
constexpr uint8_t stileCorsivo = 2;
constexpr uint8_t stileSottolineato = 4;
constexpr uint8_t stileBarrato = 8;
// Empties the set; a style number of 1, 2 or 3 then puts the style of that bit (italic,
// underline, strikeout); 0 leaves the set empty.
void impostaStileFont(uint8_t& stile, int numero);
