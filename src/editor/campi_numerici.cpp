/*
 * Trims the text of a number box and accepts it only when from_chars reads it to the very end, so
 * "12a" or a number too large for an int gives the default, not a partial value.
 */
#include "editor/campi_numerici.h"

#include <charconv>

namespace {
std::string senzaSpazi(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}
}

int interoOppure(const std::string& testo, int predefinito)
{
    std::string t = senzaSpazi(testo);
    int v = 0;
    const char* fine = t.data() + t.size();
    // from_chars takes a minus but no plus, so one leading plus is stepped over; a lone "+" stays
    // in and fails.
    const char* inizio = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    auto [p, errore] = std::from_chars(inizio, fine, v);
    if (t.empty() || errore != std::errc() || p != fine)
        return predefinito;
    return v;
}

SceltaZoom leggiZoom(const std::string& testo, const std::string& testoLarghezza,
                     const std::string& testoPagina)
{
    std::string t = senzaSpazi(testo);
    if (t == testoLarghezza)
        return {SceltaZoom::LarghezzaPagina};
    if (t == testoPagina)
        return {SceltaZoom::PaginaIntera};
    if (!t.empty() && t.back() == '%')
        t.pop_back();
    // Text that is no number becomes 0, which falls below 10 and so ends as FuoriIntervallo.
    int v = interoOppure(t, 0);
    if (v < 10 || v > 500)
        return {SceltaZoom::FuoriIntervallo, v};
    return {SceltaZoom::Percentuale, v};
}
