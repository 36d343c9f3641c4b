/*
 * Keeps a text record per folder of the documents written there and of their fingerprints, and
 * uses it to decide whether a file may be replaced. A question about a file goes from modificato
 * through leggiRegistro to comeNellaVoce, which compares the stored fingerprint with one taken
 * from the disk. The order of calls matters: daScrivere has to come before prenota, which blanks
 * the fingerprints and so makes the documents look changed, and registra after the bytes are on
 * disk. Nothing is cached here: the record is read again when needed and rewritten whole.
 */
#include "output/documenti_scritti.h"

#include "foundation/impronta.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace documenti_scritti {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, because an iterator on a failed stream
// equals the end one at once. A folder with no record therefore reads as an empty record, not as
// an error.
std::string leggiTutto(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string cartellaDi(const std::string& percorso)
{
    // Empty for a bare file name; joined with a file name later, it then means the current
    // directory.
    return fs::path(percorso).parent_path().string();
}

std::string nomeDi(const std::string& percorso)
{
    return fs::path(percorso).filename().string();
}

// Keeps the document under the dated name; false, said, when it cannot be renamed.
bool conserva(const std::string& percorso, const std::string& datato)
{
    if (rinominaFile(percorso, datato))
        return true;
    // The false returned next keeps the document out of daScrivere's result, so a file that could
    // not be set aside is not offered for overwriting.
    erroreId(21428, nomeDi(percorso), datato);
    return false;
}

std::string minuscolo(std::string s)
{
    // The cast to unsigned char is needed: std::tolower has undefined behaviour for negative
    // values, which the bytes of accented letters can be.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string estensione(const std::string& nome)
{
    return minuscolo(fs::path(nome).extension().string());
}

// A line's entry as the record may hold it: a document's name, and the name it was written
// under, when given, a document's name of the same kind.
bool vocePlausibile(const std::string& nome, const Voce& v)
{
    // "Relaz 2026-12-14 18.47.rtf" may have "Relaz.rtf" as origin but not "Relaz.dxf"; ".RTF" and
    // ".rtf" count as the same kind.
    return nomeDocumento(nome) &&
           (v.origine.empty() || (nomeDocumento(v.origine) && estensione(v.origine) == estensione(nome)));
}

}  // namespace

bool nomeDocumento(const std::string& nome)
{
    if (nome.empty() || nome == "." || nome == ".." || nome.find_first_of("/\\") != std::string::npos)
        return false;
    // Read as unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
    // Refusing tabs and line feeds also protects the record, where they separate fields and lines.
    for (unsigned char c : nome)
        if (c < 0x20 || c == 0x7f)
            return false;
    const fs::path p(nome);
    const std::string e = estensione(nome);
    // A bare ".rtf" is refused through its extension: the library counts a leading dot as part of
    // the stem and gives an empty extension.
    return !p.stem().string().empty() && (e == ".rtf" || e == ".dxf" || e == ".pdf");
}

// One line per document: its name, its fingerprint, that of its results and the name it was
// written under, apart by tabs; the last two only where known (a record of an earlier
// program has the first two).
Registro leggiRegistro(const std::string& cartella, std::vector<std::string>* scartati)
{
    Registro r;
    std::istringstream in(leggiTutto((fs::path(cartella) / nomeFile).string()));
    std::string riga;
    while (std::getline(in, riga)) {
        // A record that went through an editor of another system ends its lines in CR LF.
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        std::vector<std::string> campi;
        std::istringstream parti(riga);
        for (std::string c; std::getline(parti, c, '\t');)
            campi.push_back(c);
        if (campi.size() < 2) {
            if (scartati && !riga.empty())
                scartati->push_back(campi.empty() ? riga : campi[0]);
            continue;
        }
        // Gives a short line its absent fields as empty strings and drops any past the fourth.
        // Lines of the current format need it too: std::getline yields no field after a final tab,
        // so a line with an empty origin splits into three.
        campi.resize(4);
        const Voce v{campi[1], campi[2], campi[3]};
        // A name that occurs twice keeps its last line, since the assignment replaces the earlier
        // entry.
        if (vocePlausibile(campi[0], v))
            r[campi[0]] = v;
        else if (scartati)
            scartati->push_back(campi[0]);
    }
    return r;
}

bool scriviRegistro(const std::string& cartella, const Registro& registro)
{
    std::ostringstream testo;
    // The same test as on reading, needed here because prenota enters names without checking them;
    // an entry that fails it is left out of the file.
    for (const auto& [nome, v] : registro)
        if (vocePlausibile(nome, v))
            testo << nome << '\t' << v.impronta << '\t' << v.risultati << '\t' << v.origine << '\n';
    const std::string byte = testo.str();
    return scriviFileSicuro((fs::path(cartella) / nomeFile).string(), [&byte](FileBin& f) {
        f.scriviByte(byte.data(), byte.size());
        return true;
    });
}

std::string risultatiDellaCartella(const std::string& cartella)
{
    return leggiTutto((fs::path(cartella) / fileImprontaRisultati).string());
}

bool registra(const std::string& percorso)
{
    if (!nomeDocumento(nomeDi(percorso)))
        return true;
    const std::string cartella = cartellaDi(percorso);
    Registro registro = leggiRegistro(cartella);
    // The fingerprint is taken from the file on disk, so the document has to be complete by now.
    // The whole entry is replaced, which also clears its origin.
    registro[nomeDi(percorso)] = {improntaFile(percorso), risultatiDellaCartella(cartella), {}};
    return scriviRegistro(cartella, registro);
}

bool prenota(const std::string& cartella, const std::vector<std::string>& daScrivere,
             const std::vector<std::string>& lasciati)
{
    Registro registro = leggiRegistro(cartella);
    const std::string risultati = risultatiDellaCartella(cartella);
    // With an empty fingerprint comeNellaVoce answers false, so the document counts as changed
    // until registra stores the real one.
    for (const std::string& p : daScrivere)
        registro[nomeDi(p)] = {{}, risultati, {}};
    for (const std::string& p : lasciati) {
        // Creates the entry if there is none. An existing fingerprint stays as it is, so the
        // document still compares as changed against what was written.
        Voce& v = registro[nomeDi(p)];
        v.risultati = risultatiLasciati;
        v.origine.clear();
    }
    return scriviRegistro(cartella, registro);
}

bool comeNellaVoce(const std::string& percorso, const Voce& voce)
{
    // An empty stored fingerprint matches no file, whatever improntaFile returns.
    return !voce.impronta.empty() && voce.impronta == improntaFile(percorso);
}

bool modificato(const std::string& percorso)
{
    // The error_code overload does not throw on an unreadable path; a path that is absent or is a
    // folder counts as not modified.
    std::error_code ec;
    if (!fs::is_regular_file(percorso, ec))
        return false;
    const Registro registro = leggiRegistro(cartellaDi(percorso));
    const auto i = registro.find(nomeDi(percorso));
    return i == registro.end() || !comeNellaVoce(percorso, i->second);
}

bool comeScritto(const std::string& percorso)
{
    std::error_code ec;
    // The first test is not redundant: modificato is false for an absent file as well.
    return fs::is_regular_file(percorso, ec) && !modificato(percorso);
}

std::string nomeDatato(const std::string& percorso, std::time_t quando)
{
    const fs::path p(percorso);
    char data[32];
    std::tm t{};
    localtime_r(&quando, &t);
    // Sixteen characters, as in "2026-12-14 18.47". The point replaces the colon, which Windows
    // does not allow in file names.
    std::strftime(data, sizeof data, "%Y-%m-%d %H.%M", &t);
    const std::string base = p.stem().string() + " " + data;
    std::error_code ec;
    fs::path nome = p.parent_path() / (base + p.extension().string());
    // Tries " (2)", " (3)" and on. Nothing is created, so the name is free only at the moment of
    // the check.
    for (int n = 2; fs::exists(nome, ec); ++n)
        nome = p.parent_path() / (base + " (" + std::to_string(n) + ")" + p.extension().string());
    return nome.string();
}

std::vector<std::string> daScrivere(const std::vector<std::string>& percorsi, bool perAprire)
{
    std::vector<std::string> cambiati, nomi, datati;
    // Read once, so that the documents set aside together carry the same time.
    const std::time_t ora = std::time(nullptr);
    for (const std::string& p : percorsi)
        if (modificato(p)) {
            // cambiati, nomi and datati grow together: one index means the same document in the
            // three of them, which the renaming below relies on.
            cambiati.push_back(p);
            nomi.push_back(nomeDi(p));
            // Each its own free name, also when two share a stem.
            datati.push_back(nomeDatato(p, ora));
        }
    if (cambiati.empty())
        return percorsi;
    // Return keeps the engineer's files under the dated names, Escape leaves them untouched:
    // only an explicit No writes over them.
    int risposta;
    // perAprire changes the question only for a single document; the one for several has a single
    // wording.
    if (cambiati.size() == 1) {
        risposta = domandaAnnullaId(perAprire ? 21426 : 21427, nomi[0], nomeDi(datati[0]));
    } else {
        std::vector<std::string> citati;
        for (const std::string& d : datati)
            citati.push_back("\"" + nomeDi(d) + "\"");
        risposta = domandaAnnullaId(21440, elencoFrase(nomi), elencoFrase(citati));
    }
    // Keeps the order of the list. With A unchanged and B changed, No gives A and B, Yes gives B
    // only if its renaming succeeds, and any other answer gives A alone.
    std::vector<std::string> r;
    for (const std::string& p : percorsi) {
        const auto i = std::find(cambiati.begin(), cambiati.end(), p);
        if (i == cambiati.end() || risposta == IDNO ||
            (risposta == IDYES && conserva(p, datati[static_cast<size_t>(i - cambiati.begin())])))
            r.push_back(p);
    }
    return r;
}

Scelta primaDiSovrascrivere(const std::string& percorso, bool perAprire)
{
    return daScrivere({percorso}, perAprire).empty() ? Scelta::lascia : Scelta::scrivi;
}

}  // namespace documenti_scritti
