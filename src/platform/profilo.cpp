#include "platform/profilo.h"

#include "platform/cartelle_utente.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {
// Carriage returns count as blanks: a line ended by two of them (an editor that doubled
// the line end) still holds the same section or value.
std::string senzaSpazi(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool ugualiSenzaMaiuscole(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::vector<std::string> leggiRighe(const std::string& percorso)
{
    std::vector<std::string> righe;
    std::ifstream in(percorso, std::ios::binary);
    std::string r;
    while (std::getline(in, r)) {
        if (!r.empty() && r.back() == '\r')
            r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

// The section name of a "[name]" line; false for any other line.
bool nomeSezione(const std::string& riga, std::string& nome)
{
    std::string t = senzaSpazi(riga);
    if (t.empty() || t[0] != '[')
        return false;
    size_t chiusa = t.find(']');
    nome = senzaSpazi(t.substr(1, chiusa == std::string::npos ? std::string::npos : chiusa - 1));
    return true;
}

// The key of a "key=value" line; false for comments and lines without '='.
bool chiaveRiga(const std::string& riga, std::string& chiave, std::string& valore)
{
    std::string t = senzaSpazi(riga);
    size_t uguale = t.find('=');
    if (t.empty() || t[0] == ';' || uguale == std::string::npos)
        return false;
    chiave = senzaSpazi(t.substr(0, uguale));
    valore = senzaSpazi(t.substr(uguale + 1));
    return true;
}

// Where a key lies in the lines: the index of its section header and of its line
// (npos when missing), and the index after the section's last key or text line.
struct Posizione {
    size_t sezione = std::string::npos;
    size_t chiave = std::string::npos;
    size_t fineSezione = 0;
    std::string valore;
};

Posizione trova(const std::vector<std::string>& righe, const std::string& sezione,
                const std::string& chiave)
{
    Posizione p;
    bool dentro = false;
    for (size_t i = 0; i < righe.size(); ++i) {
        std::string nome, k, v;
        if (nomeSezione(righe[i], nome)) {
            if (dentro)
                break;
            dentro = ugualiSenzaMaiuscole(nome, sezione);
            if (dentro)
                p.sezione = p.fineSezione = i;
            continue;
        }
        if (!dentro)
            continue;
        if (!senzaSpazi(righe[i]).empty())
            p.fineSezione = i;
        if (p.chiave == std::string::npos && chiaveRiga(righe[i], k, v) &&
            ugualiSenzaMaiuscole(k, chiave)) {
            p.chiave = i;
            p.valore = v;
        }
    }
    return p;
}
}

std::string percorsoProfilo(const std::string& nomeFile)
{
    if (nomeFile.find('/') != std::string::npos)
        return nomeFile;
    return cartellaConfigurazione() + nomeFile;
}

std::string leggiProfiloTesto(const std::string& sezione, const std::string& chiave,
                              const std::string& predefinito, const std::string& nomeFile)
{
    Posizione p = trova(leggiRighe(percorsoProfilo(nomeFile)), sezione, chiave);
    if (p.chiave == std::string::npos)
        return predefinito;
    std::string& v = p.valore;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        return v.substr(1, v.size() - 2);
    return v;
}

int leggiProfiloIntero(const std::string& sezione, const std::string& chiave, int predefinito,
                       const std::string& nomeFile)
{
    std::string v = leggiProfiloTesto(sezione, chiave, "", nomeFile);
    if (v.empty())
        return predefinito;
    size_t i = 0;
    bool negativo = v[0] == '-';
    if (v[0] == '-' || v[0] == '+')
        i = 1;
    long long n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
        n = std::min(n * 10 + (v[i] - '0'), 4294967295LL);
    return static_cast<int>(static_cast<unsigned int>(negativo ? -n : n));
}

bool scriviProfiloTesto(const std::string& sezione, const std::string& chiave,
                        const std::string& valore, const std::string& nomeFile)
{
    std::string percorso = percorsoProfilo(nomeFile);
    std::error_code ec;
    // A file that is there but cannot be read would be rewritten with this key alone.
    if (std::filesystem::exists(percorso, ec) && !std::ifstream(percorso))
        return false;
    std::vector<std::string> righe = leggiRighe(percorso);
    // A line break in the value would start a line of its own, so another key.
    std::string v = valore;
    for (char& c : v)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::string riga = chiave + "=" + v;
    Posizione p = trova(righe, sezione, chiave);
    if (p.chiave != std::string::npos) {
        righe[p.chiave] = riga;
    } else if (p.sezione != std::string::npos) {
        righe.insert(righe.begin() + static_cast<long>(p.fineSezione) + 1, riga);
    } else {
        if (!righe.empty() && !senzaSpazi(righe.back()).empty())
            righe.emplace_back();
        righe.push_back("[" + sezione + "]");
        righe.push_back(riga);
    }
    std::filesystem::path cartella = std::filesystem::path(percorso).parent_path();
    if (!cartella.empty())
        std::filesystem::create_directories(cartella, ec);
    return scriviFileSicuro(percorso, [&](FileBin& f) {
        for (const auto& r : righe) {
            f.scriviByte(r.data(), r.size());
            f.scriviByte("\n", 1);
        }
        return true;
    });
}

bool scriviProfiloIntero(const std::string& sezione, const std::string& chiave, int valore,
                         const std::string& nomeFile)
{
    return scriviProfiloTesto(sezione, chiave, std::to_string(valore), nomeFile);
}
