#include "output/documenti_scritti.h"

#include "foundation/impronta.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace documenti_scritti {

namespace {

namespace fs = std::filesystem;

// The fingerprint of the file's bytes; empty when unreadable.
std::string impronta(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    if (!in)
        return {};
    const std::string byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return improntaEsadecimale(fnv1a(reinterpret_cast<const uint8_t*>(byte.data()), byte.size()));
}

std::string fileRegistro(const std::string& percorso)
{
    return (fs::path(percorso).parent_path() / nomeFile).string();
}

// One line per document: its name, a tab, its fingerprint.
std::map<std::string, std::string> leggiRegistro(const std::string& file)
{
    std::map<std::string, std::string> r;
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        const auto tab = riga.find('\t');
        if (tab != std::string::npos)
            r[riga.substr(0, tab)] = riga.substr(tab + 1);
    }
    return r;
}

}  // namespace

bool registra(const std::string& percorso)
{
    const std::string file = fileRegistro(percorso);
    auto registro = leggiRegistro(file);
    registro[fs::path(percorso).filename().string()] = impronta(percorso);
    std::ostringstream testo;
    for (const auto& [nome, h] : registro)
        testo << nome << '\t' << h << '\n';
    const std::string byte = testo.str();
    return scriviFileSicuro(file, [&byte](FileBin& f) {
        f.scriviByte(byte.data(), byte.size());
        return true;
    });
}

bool modificato(const std::string& percorso)
{
    std::error_code ec;
    if (!fs::is_regular_file(percorso, ec))
        return false;
    const auto registro = leggiRegistro(fileRegistro(percorso));
    const auto i = registro.find(fs::path(percorso).filename().string());
    return i == registro.end() || i->second != impronta(percorso);
}

std::string nomeDatato(const std::string& percorso, std::time_t quando)
{
    const fs::path p(percorso);
    char data[32];
    std::tm t{};
    localtime_r(&quando, &t);
    std::strftime(data, sizeof data, "%Y-%m-%d %H.%M", &t);
    const std::string base = p.stem().string() + " " + data;
    std::error_code ec;
    fs::path nome = p.parent_path() / (base + p.extension().string());
    for (int n = 2; fs::exists(nome, ec); ++n)
        nome = p.parent_path() / (base + " (" + std::to_string(n) + ")" + p.extension().string());
    return nome.string();
}

Scelta primaDiSovrascrivere(const std::string& percorso, bool perAprire)
{
    if (!modificato(percorso))
        return Scelta::scrivi;
    const std::string datato = nomeDatato(percorso, std::time(nullptr));
    const std::string nome = fs::path(percorso).filename().string();
    // Return keeps the engineer's file under the dated name, Escape leaves it untouched:
    // only an explicit No writes over it.
    switch (domandaAnnullaId(perAprire ? 21426 : 21427, nome, fs::path(datato).filename().string())) {
    case IDNO:
        return Scelta::scrivi;
    case IDYES: {
        std::error_code ec;
        fs::rename(percorso, datato, ec);
        if (!ec)
            return Scelta::scrivi;
        erroreId(21428, nome, datato);
        return Scelta::lascia;
    }
    default:
        return Scelta::lascia;
    }
}

}  // namespace documenti_scritti
