// A document in technical and in SI units, line by line: see confronto_unita.h.
#include "confronto_unita.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>

bool cifra(char c) { return c >= '0' && c <= '9'; }

namespace {

double fattore(Grandezza g)
{
    return g == Grandezza::Forza ? 9.81 : g == Grandezza::Tensione ? 0.0981 : 1.0;
}

bool lettera(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// The unit printed right after a number (past blanks, a '|' and a '('), in either system.
Grandezza unitaDopo(const std::string& t, size_t i)
{
    while (i < t.size() && (t[i] == ' ' || t[i] == '|' || t[i] == '('))
        ++i;
    const std::string r = t.substr(i, 8);
    auto inizia = [&](const char* p) { return r.rfind(p, 0) == 0; };
    if (inizia("N/mm²") || inizia("MPa") || inizia("Kg/cm²"))
        return Grandezza::Tensione;
    if (inizia("KN") || inizia("Ton") || inizia("Kg"))
        return Grandezza::Forza;
    // "N", "Nm", "Nmm", "Ncm", "N·cm", "N/m²", "N/cml"; not a symbol such as "Nsd" or "Nq".
    if (inizia("N") && (r.size() == 1 || !std::islower(static_cast<unsigned char>(r[1])) || r[1] == 'm' || r[1] == 'c'))
        return Grandezza::Forza;
    return Grandezza::Nessuna;
}

// Whether the number at i belongs to a name after a word of capitals: a steel's "ATR 500 N"
// is no force.
bool nelNome(const std::string& t, size_t i)
{
    if (i < 3 || t[i - 1] != ' ')
        return false;
    size_t j = i - 1;
    while (j > 0 && std::isupper(static_cast<unsigned char>(t[j - 1])))
        --j;
    return i - 1 - j >= 2 && (j == 0 || !lettera(t[j - 1]));
}

// The line with its numbers as '#' and the technical labels as the SI ones.
std::string scheletro(std::string t)
{
    for (auto [da, a] : {std::pair{"Kg/cm²", "N/mm²"}, {"Ton", "KN"}, {"Kg", "N"}})
        for (size_t p; (p = t.find(da)) != std::string::npos;)
            t.replace(p, std::string(da).size(), a);
    static const std::regex numero(R"((^|[^A-Za-z0-9_.])-?\d+(\.\d+)?)");
    static const std::regex spazi(" +");
    // Fixed-width fields pad with blanks that depend on the figure.
    return std::regex_replace(std::regex_replace(t, numero, "$1#"), spazi, "");
}

// The unit a line declares for a number that has none beside it: "Rck=...; Ec=...; (in
// N/mm²)" for the numbers before it, "Peso specifico (N/m³) γ: 17658.00" for the number of
// its own clause, "Carichi (N, N·cm): N=...; MB=..." for the whole line, and "fyks=...;
// fyds=... (N/mm²)" for the pair.
Grandezza unitaDichiarata(const std::string& s, size_t posizione)
{
    const size_t in = s.find("(in ");
    if (in != std::string::npos && posizione < in)
        return unitaDopo(s, in + 4);
    const size_t clausola = s.rfind(';', posizione);
    const size_t parentesi = s.rfind('(', posizione);
    if (parentesi != std::string::npos && (clausola == std::string::npos || parentesi > clausola))
        if (const Grandezza g = unitaDopo(s, parentesi + 1); g != Grandezza::Nessuna)
            return g;
    if (s.find("(N, N·cm)") != std::string::npos || s.find("(KN, KN·cm)") != std::string::npos)
        return Grandezza::Forza;
    if (s.compare(posizione >= 5 ? posizione - 5 : 0, 5, "fyks=") == 0)
        return Grandezza::Tensione;
    return Grandezza::Nessuna;
}

// A table row's cells (the reader joins them with " | ").
std::vector<std::string> celle(const std::string& riga)
{
    std::vector<std::string> c;
    size_t inizio = 0;
    for (size_t p; (p = riga.find(" | ", inizio)) != std::string::npos; inizio = p + 3)
        c.push_back(riga.substr(inizio, p - inizio));
    c.push_back(riga.substr(inizio));
    return c;
}

// The units a table's heading row gives its columns, "N (N)", "Mx (Nm)"; empty when the
// row declares none.
std::vector<Grandezza> unitaColonne(const std::string& riga)
{
    std::vector<Grandezza> u;
    bool dichiara = false;
    for (const std::string& c : celle(riga)) {
        const size_t p = c.find('(');
        u.push_back(p == std::string::npos ? Grandezza::Nessuna : unitaDopo(c, p + 1));
        dichiara = dichiara || u.back() != Grandezza::Nessuna;
    }
    return dichiara ? u : std::vector<Grandezza>{};
}

// Whether the k-th number of the SI line converts from the technical one by the unit beside
// it, or declared for it by its line or its table column.
bool converte(const std::string& s, const std::vector<Numero>& ns, const std::vector<Numero>& nt, size_t k,
              const std::vector<Grandezza>& colonne)
{
    // A number with no unit of its own in a clause that ends with one ("Tens. cls=
    // 24.70 < 0.60•fck = 152.29 N/mm²", "Mx=..., My=... Nmm") may be either.
    const size_t fine = std::min(s.find(';', ns[k].posizione), s.size());
    Grandezza clausola = Grandezza::Nessuna;
    for (size_t j = k + 1; j < ns.size() && ns[j].posizione < fine && clausola == Grandezza::Nessuna; ++j)
        clausola = ns[j].grandezza;
    Grandezza g = ns[k].grandezza != Grandezza::Nessuna ? ns[k].grandezza : unitaDichiarata(s, ns[k].posizione);
    if (g == Grandezza::Nessuna && !colonne.empty()) {
        const size_t colonna = celle(s.substr(0, ns[k].posizione)).size() - 1;
        g = colonna < colonne.size() ? colonne[colonna] : g;
    }
    auto entro = [&](double f) {
        const double tolleranza = 0.5 * std::pow(10.0, -ns[k].decimali) + f * 0.5 * std::pow(10.0, -nt[k].decimali) +
                                  1e-9 * std::abs(ns[k].valore);
        return std::abs(ns[k].valore - nt[k].valore * f) <= tolleranza;
    };
    // A constant of a formula ("1/4*h", "3/2*(Msd/lp") is the same number in both.
    const size_t dopo = ns[k].posizione + std::to_string(static_cast<long long>(std::abs(ns[k].valore))).size();
    const bool frazione = ns[k].decimali == 0 && ((ns[k].posizione > 0 && s[ns[k].posizione - 1] == '/') ||
                                                  (dopo + 1 < s.size() && s[dopo] == '/' && cifra(s[dopo + 1])));
    return entro(frazione ? 1.0 : fattore(g)) ||
           (g == Grandezza::Nessuna && clausola != Grandezza::Nessuna && entro(fattore(clausola)));
}

}  // namespace

std::vector<Numero> numeri(const std::string& t)
{
    std::vector<Numero> n;
    for (size_t i = 0; i < t.size();) {
        if (!cifra(t[i]) || (i > 0 && (lettera(t[i - 1]) || cifra(t[i - 1]) || t[i - 1] == '.'))) {
            ++i;
            continue;
        }
        size_t inizio = i > 0 && t[i - 1] == '-' ? i - 1 : i;
        const bool nome = nelNome(t, i);
        while (i < t.size() && cifra(t[i]))
            ++i;
        if (nome)
            continue;
        int decimali = 0;
        if (i + 1 < t.size() && t[i] == '.' && cifra(t[i + 1])) {
            ++i;
            while (i < t.size() && cifra(t[i])) {
                ++i;
                ++decimali;
            }
        }
        n.push_back({std::stod(t.substr(inizio, i - inizio)), decimali, unitaDopo(t, i), inizio});
    }
    return n;
}

std::vector<std::string> differenzeUnita(const std::vector<std::string>& tecniche, const std::vector<std::string>& si)
{
    std::vector<std::string> d;
    std::vector<Grandezza> colonne;
    for (size_t i = 0; i < si.size() && i < tecniche.size(); ++i) {
        const std::string& t = tecniche[i];
        const std::string& s = si[i];
        const std::string riga = "riga " + std::to_string(i + 1);
        if (scheletro(t) != scheletro(s)) {
            d.push_back(riga + ": testo diverso\n  tecniche: " + t + "\n  SI:       " + s);
            return d;
        }
        if (s.find(" | ") == std::string::npos)
            colonne.clear();
        else if (auto u = unitaColonne(s); !u.empty())
            colonne = u;
        const std::vector<Numero> nt = numeri(t), ns = numeri(s);
        if (nt.size() != ns.size())
            d.push_back(riga + ": numeri diversi\n  tecniche: " + t + "\n  SI:       " + s);
        for (size_t k = 0; k < ns.size() && k < nt.size(); ++k) {
            std::ostringstream m;
            if (nt[k].grandezza != ns[k].grandezza)
                m << riga << ": il numero " << k + 1 << " ha unità diverse";
            else if (!converte(s, ns, nt, k, colonne))
                m << riga << ": il numero " << k + 1 << " (" << ns[k].valore << ") non converte";
            if (!m.str().empty())
                d.push_back(m.str() + "\n  tecniche: " + t + "\n  SI:       " + s);
        }
    }
    if (tecniche.size() != si.size())
        d.push_back(std::to_string(tecniche.size()) + " righe in unità tecniche, " + std::to_string(si.size()) + " in SI");
    return d;
}
