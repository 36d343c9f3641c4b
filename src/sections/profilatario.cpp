#include "sections/profilatario.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "platform/cp1252.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {
struct Famiglia {
    const char* parola;
    TipoSezione tipo;
};
constexpr Famiglia famiglie[] = {
    {"TUBO", profTubo}, {"CAVO_QUA", profCavoQuadrato}, {"CAVO_RET", profCavoRettangolare},
    {"CAVO_GEN", profCassone}, {"CAVO_ANI", profCassoneConAnima}, {"PIATTO", profPiatto}, {"T", profT},
    {"H", profI}, {"HRS", profIRinforzatoSopra}, {"HR", profIRinforzato}, {"C", profC}, {"L", profL},
};

constexpr size_t lunghezzaRiga = 499;

bool separatore(char c) { return c == ' ' || c == '\t' || c == ';'; }

// The lines as the file is read: each up to its line feed, a longer one in pieces of
// 499 characters; a carriage return ends the line's content.
std::vector<std::string> righe(const std::string& testo)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < testo.size()) {
        size_t fine = testo.find('\n', i);
        size_t lunga = (fine == std::string::npos ? testo.size() : fine + 1) - i;
        size_t n = std::min(lunga, lunghezzaRiga);
        std::string pezzo = testo.substr(i, n);
        i += n;
        r.push_back(pezzo.substr(0, pezzo.find_first_of("\r\n")));
    }
    return r;
}

bool quasiVuota(const std::string& riga)
{
    int utili = 0;
    for (char c : riga)
        utili += !separatore(c);
    return utili <= 2;
}

// Fields split by any run of blanks, tabs and semicolons; blanks and tabs at the start
// are skipped, a semicolon there ends an empty first field.
std::vector<std::string> campi(const std::string& riga)
{
    std::vector<std::string> c;
    size_t i = riga.find_first_not_of(" \t");
    if (i == std::string::npos)
        return c;
    while (i < riga.size()) {
        size_t j = i;
        while (j < riga.size() && !separatore(riga[j]))
            ++j;
        c.push_back(riga.substr(i, j - i));
        while (j < riga.size() && separatore(riga[j]))
            ++j;
        i = j;
    }
    return c;
}

bool numeroDecimale(const std::string& testo, double& valore)
{
    return !testo.empty() && caratteriValidi(testo, caratteriNumero) && testoNumero(testo, valore)
        && std::isfinite(valore);
}

// Fills one profile from its fields; false (after text 10371) on a field that is not a
// number.
bool leggiProfilo(const std::vector<std::string>& c, DatiProfilato& p)
{
    // An unknown keyword is kept to be written back, as long as a name: a longer one would
    // make the written line longer than a line the reader takes whole.
    p.parolaChiave = c[0].substr(0, Profilatario::lunghezzaNome);
    p.famiglia = famigliaDaParolaChiave(c[0]);
    if (p.famiglia == sezNessuna)
        erroreId(10370);
    if (c.size() > 1)
        p.nome = utf8DaCp1252(c[1].substr(0, Profilatario::lunghezzaNome));
    if (c.size() > 2 && c[2][0] >= 'a' && c[2][0] <= 'd')
        p.classe = c[2][0] - 'a';
    for (size_t k = 3; k < c.size(); ++k) {
        double v = 0;
        if (!numeroDecimale(c[k], v)) {
            erroreId(10371, utf8DaCp1252(c[k]));
            return false;
        }
        // A column the family does not have is written back as -1: it is 0 again.
        if (k - 3 < p.dimensioni.size())
            p.dimensioni[k - 3] = v < 0 ? 0 : v;
    }
    return true;
}

// The name as one field of at most lunghezzaNome bytes: a blank, tab or semicolon typed in
// it would split it when read back, so it is written as '_'.
std::string campoNome(const std::string& nome)
{
    std::string campo = cp1252DaUtf8(nome).substr(0, Profilatario::lunghezzaNome);
    for (char& c : campo)
        if (separatore(c) || c == '\r' || c == '\n')
            c = '_';
    return campo.empty() ? "_" : campo;
}

// "%6g" of a dimension, 0 written as -1 as the library has always held it.
std::string dimensione(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%6g", v == 0 ? -1.0 : v);
    return b;
}
}

std::string parolaChiaveFamiglia(TipoSezione famiglia)
{
    for (const Famiglia& f : famiglie)
        if (f.tipo == famiglia)
            return f.parola;
    return "";
}

TipoSezione famigliaDaParolaChiave(const std::string& parola)
{
    for (const Famiglia& f : famiglie)
        if (parola == f.parola)
            return f.tipo;
    return sezNessuna;
}

int Profilatario::leggiProfilatario(const std::string& dirProgramma)
{
    profilati.clear();
    std::string percorso = dirProgramma + nomeFile;
    std::ifstream in(percorso, std::ios::binary);
    if (!in) {
        erroreId(11074, percorso);
        return 0;
    }
    std::string testo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::string& riga : righe(testo)) {
        if (quasiVuota(riga))
            continue;
        std::vector<std::string> c = campi(riga);
        if (c.empty() || c[0] == "ALIAS")
            continue;
        DatiProfilato p;
        if (!leggiProfilo(c, p)) {
            profilati.clear();
            return 0;
        }
        profilati.push_back(std::move(p));
    }
    return 1;
}

int Profilatario::scriviProfilatario(const std::string& dirProgramma) const
{
    std::string percorso = dirProgramma + nomeFile;
    bool ok = scriviFileSicuro(percorso, [this](FileBin& f) {
        for (const DatiProfilato& p : profilati) {
            std::string parola = p.famiglia != sezNessuna ? parolaChiaveFamiglia(p.famiglia) : p.parolaChiave;
            char classe = static_cast<char>('a' + (p.classe >= 0 && p.classe <= 3 ? p.classe : 0));
            std::string riga = parola + "; " + campoNome(p.nome) + "; " + classe;
            for (double v : p.dimensioni)
                riga += "; " + dimensione(v);
            riga += '\n';
            f.scriviByte(riga.data(), riga.size());
        }
        return true;
    });
    if (!ok) {
        erroreId(11074, percorso);
        return 0;
    }
    return 1;
}
