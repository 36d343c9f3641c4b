/*
 * Converts text to numbers and back, for file lines and for typed fields. Field text passes
 * through testoCampo first; valoreCampo and interoCampo then take whatever leading number they
 * find, while controllaTestoCampo accepts only a whole number within its range and words the
 * refusal. A field therefore has to be checked before its value is read. Conversions go through
 * strtod and printf, which follow the C locale: its decimal mark must be the point.
 */
#include "foundation/testo_numeri.h"

#include "foundation/testi.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <regex>

// Membership alone does not make a number: "1-2" and "E" pass, so testoNumero has the last word.
const char* const caratteriNumero = "Ee-+1234567890.";

bool testoNumero(const std::string& testo, double& valore)
{
    char* fine = nullptr;
    valore = std::strtod(testo.c_str(), &fine);
    // strtod stops at the first character it cannot use. On false, valore still holds the leading
    // part: "12-5" leaves 12.
    return *fine == '\0';
}

bool caratteriValidi(const std::string& testo, const std::string& ammessi)
{
    return testo.find_first_not_of(ammessi) == std::string::npos;
}

bool leggiNumeroRiga(const std::string& riga, int n, double& valore)
{
    std::string run;
    int contati = 0;
    for (char c : riga) {
        if (std::string_view(caratteriNumero).find(c) != std::string_view::npos) {
            run += c;
            continue;
        }
        // Empty runs are not counted, so adjacent separators do not advance the count, but a run
        // that is no number does: in "Et 5 " the "E" is the first and 5 the second. Asking for the
        // first there gives false and leaves valore untouched.
        if (!run.empty() && ++contati == n) {
            double v = 0;
            if (testoNumero(run, v)) {
                valore = v;
                return true;
            }
        }
        run.clear();
    }
    return false;
}

double testoDouble(const std::string& testo)
{
    return std::strtod(testo.c_str(), nullptr);
}

int32_t testoIntero(const std::string& testo)
{
    double v = std::trunc(testoDouble(testo));
    // NaN fails both comparisons below and would reach the cast, which is undefined for it. The
    // limits are applied before the cast for the same reason: 3e9 gives INT32_MAX.
    if (std::isnan(v))
        return 0;
    if (v >= INT32_MAX)
        return INT32_MAX;
    if (v <= INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

std::string testoCampo(const std::string& testo)
{
    const size_t inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string::npos)
        return {};
    // A character that is not blank exists at this point, so the backward search succeeds: two
    // blanks, "600,5" and one blank give start 2, end 6, length 5.
    std::string t = testo.substr(inizio, testo.find_last_not_of(" \t") - inizio + 1);
    for (char& c : t)
        if (c == ',')
            c = '.';
    return t;
}

double valoreCampo(const std::string& testo)
{
    return testoDouble(testoCampo(testo));
}

int32_t interoCampo(const std::string& testo)
{
    return testoIntero(testoCampo(testo));
}

std::string nomeCampoPulito(const std::string& etichetta)
{
    std::string t;
    for (size_t k = 0; k < etichetta.size(); ++k) {
        const char c = etichetta[k];
        const bool doppio = k + 1 < etichetta.size() && etichetta[k + 1] == c;
        if (c == '&' || (c == '\'' && doppio)) {   // "&&" is a "&"; a lone "&" a mnemonic
            if (c == '&' && doppio)
                t += '&';
            // Steps over the second character of a pair so it is not examined again. A doubled
            // apostrophe disappears whole, a single one stays.
            k += doppio ? 1 : 0;
            continue;
        }
        if (c != '"')
            t += c == '\t' ? ' ' : c;
    }
    // The numbering of the dialog's line: "1) As (cm)", "a)  Hmin".
    const size_t i = t.find_first_not_of(' ');
    if (i != std::string::npos) {
        // The prefix is a run of digits or one single letter, and counts as numbering only with
        // ")" right after it and then a blank or the end: "2)x" is left alone.
        size_t j = t.find_first_not_of("0123456789", i);
        if (j == i && std::isalpha(static_cast<unsigned char>(t[i])))
            j = i + 1;
        if (j != std::string::npos && j > i && j < t.size() && t[j] == ')' &&
            (j + 1 == t.size() || t[j + 1] == ' '))
            t.erase(0, j + 1);
    }
    std::string r;
    // Keeps the first blank of each run and none at the start; the loop after it strips blanks and
    // colons in any mixture, so "Hmin :" gives "Hmin".
    for (char c : t)
        if (c != ' ' || (!r.empty() && r.back() != ' '))
            r += c;
    while (!r.empty() && (r.back() == ' ' || r.back() == ':'))
        r.pop_back();
    return r;
}

std::string testoValore(double valore, int decimali)
{
    return formatta("%.*f", decimali, valore);
}

std::string testoValoreFedele(double valore, int decimali, int massimo)
{
    // Relative for large values, absolute below 1. For 71355.76 it is about 0.00007: "71356" and
    // "71355.8" miss it, "71355.76" meets it.
    const double tolleranza = 1e-9 * std::max(1.0, std::fabs(valore));
    // When decimali is not below massimo the loop is skipped and massimo sets the decimals.
    for (int d = decimali; d < massimo; ++d) {
        const std::string t = testoValore(valore, d);
        if (std::fabs(std::strtod(t.c_str(), nullptr) - valore) <= tolleranza)
            return t;
    }
    return testoValore(valore, massimo);
}

std::string suggerimentoIntervallo(double minimo, double massimo, int decimali)
{
    return formatta(" (%.*f ÷ %.*f)", decimali, minimo, decimali, massimo);
}

namespace {
std::string primaRiga(const std::string& nomeCampo)
{
    return caricaTesto(10337, nomeCampoPulito(nomeCampo));
}

// Digits grouped by thousands with a point or a comma, as "1.000,5", "1,000.5" or
// "12.500.000": the group separator is not part of a number.
bool conSeparatoreMigliaia(const std::string& numero)
{
    static const std::regex migliaia(R"(^[+-]?\d{1,3}([.,]\d{3})+([.,]\d*)?$)");
    const size_t separatori = static_cast<size_t>(std::count_if(
        numero.begin(), numero.end(), [](char c) { return c == '.' || c == ','; }));
    // One separator alone reads as a decimal mark, so "1.000" is not taken as grouped. "1.000.5"
    // matches, while "1.2.5" fails because each group needs three digits.
    return separatori >= 2 && std::regex_match(numero, migliaia);
}
}

std::string controllaTestoCampo(const std::string& testo, double minimo, double massimo,
                                const std::string& nomeCampo, const std::string& suggerimento,
                                bool intero)
{
    const std::string numero = testoCampo(testo);
    // An empty field would be read as 0, a value the user never typed.
    if (numero.empty())
        return primaRiga(nomeCampo) + "\n" + caricaTesto(21402, suggerimento);
    // Tested before the conversion because strtod would also accept words such as "inf" and "nan".
    if (!caratteriValidi(numero, caratteriNumero))
        return primaRiga(nomeCampo) + "\n" + caricaTesto(10338);
    // A text that is not one whole number ("1.2.5", "12-5", "1.000,5") would be read as its
    // leading part, a value the user did not type: it is refused with the range.
    double valore = 0;
    // An overflow such as "1e999" converts to infinity; it counts as not read and ends in the
    // range message.
    const bool letto = testoNumero(numero, valore) && std::isfinite(valore);
    // Both limits are accepted values.
    if (letto && minimo <= valore && valore <= massimo && (!intero || valore == std::trunc(valore)))
        return {};
    if (!letto && conSeparatoreMigliaia(numero))
        return primaRiga(nomeCampo) + "\n" + caricaTesto(21403);
    // Reached only by a fraction within the limits: for 0 to 10, "1.5" is told to be whole, "20.5"
    // gets the range message.
    if (letto && intero && minimo <= valore && valore <= massimo)
        return primaRiga(nomeCampo) + "\n" + caricaTesto(21310, suggerimento);
    return primaRiga(nomeCampo) + "\n" + caricaTesto(10339, suggerimento);
}

void impostaStileFont(uint8_t& stile, int numero)
{
    stile = 0;
    // Styles 1, 2 and 3 give bits 2, 4 and 8; the bold bit never comes from here, and other
    // numbers leave the set empty.
    if (numero >= 1 && numero <= 3)
        stile = static_cast<uint8_t>(1u << numero);
}
