#include "forma_leggibile.h"

#include "common/fixtures.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "output/testo_documento.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool finisceCon(const std::string& s, const std::string& fine)
{
    return s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
}

bool iniziaCon(const std::string& s, const std::string& inizio) { return s.rfind(inizio, 0) == 0; }

// Fields equal to zero are left out: a value that becomes non-zero shows as a line added
// with its name, and the tables of unused slots add no lines.
void elenca(std::string& t, const std::string& prefisso, const CampiNominati& campi)
{
    for (const CampoNominato& c : campi)
        if (c.valore != 0)
            t += prefisso + c.nome + " = " + numeroLeggibile(c.valore) + "\n";
}

std::string intestazione(const std::string& record, size_t byte)
{
    return "# " + record + ", " + std::to_string(byte) + " bytes; the fields not listed are 0\n";
}

// A results file of one record R.
template <class R> std::string elencoRecord(const char* record, const std::string& percorso)
{
    R r;
    r.leggiFile(percorso);
    std::string t = intestazione(record, leggiByteFile(percorso).size());
    elenca(t, "", r.campiNominati());
    return t;
}

// The lists beyond the results image, each value on a line of its own ("NAME[i] = v"); a
// file that is not the one of the results beside it reads as such.
std::string elencoAggiunti(const std::string& percorso)
{
    const std::string risultati = (fs::path(percorso).parent_path() / "risult.ris").string();
    RisulAggiunti a;
    const std::vector<uint8_t> byte = leggiByteFile(percorso);
    RisulQuz r;
    r.leggiFile(risultati);
    std::string t = "# lists beyond the results image, " + std::to_string(byte.size()) + " bytes\n";
    if (!risul_aggiunti::leggi(byte, r.immagine(), a))
        return t + "not the results' own\n";
    for (const auto& [nome, valori] : a)
        for (size_t i = 0; i < valori.size(); ++i)
            t += nome + "[" + std::to_string(i) + "] = " + numeroLeggibile(valori[i]) + "\n";
    return t;
}

// A per-combination file: one footing results image a slot, slot i for the i-th
// combination of its load table, counted from 1.
std::string elencoCombinazioni(const std::string& percorso)
{
    const std::vector<uint8_t> byte = leggiByteFile(percorso);
    std::string t = intestazione("RisulQuz at each combination", byte.size());
    for (size_t i = 0; i * RisulQuz::dimensione < byte.size(); ++i) {
        RisulQuz r;
        r.caricaImmagine(byte.data() + i * RisulQuz::dimensione,
                         std::min(RisulQuz::dimensione, byte.size() - i * RisulQuz::dimensione));
        elenca(t, "comb" + std::to_string(i + 1) + ".", r.campiNominati());
    }
    return t;
}

// A group that holds a handle: the record's own (5, 105 of a dimension style), a reference to
// another record's (320-369, 390) or in extended data (1005).
bool gruppoManiglia(int codice)
{
    return codice == 5 || codice == 105 || (codice >= 320 && codice <= 369) || codice == 390 || codice == 1005;
}

// The DXF's group pairs, a line for each record that a group 0 opens, each header variable
// (group 9) and each comment (999): its groups as "code=value", values as the file writes them. Handles
// are left out: the writer numbers the records in the order it writes them, so that one
// entity more would change every line after it.
std::string elencoDxf(const std::string& percorso)
{
    const std::vector<uint8_t> byte = leggiByteFile(percorso);
    std::istringstream s(std::string(byte.begin(), byte.end()));
    std::string t = "# the DXF's groups as code=value, a line a record or header variable; handles (5, 105, "
                    "320-369, 390, 1005) left out";
    auto pulisci = [](std::string& x) {
        while (!x.empty() && (x.back() == '\r' || x.back() == ' '))
            x.pop_back();
        x.erase(0, x.find_first_not_of(' '));
    };
    for (std::string codice, valore; std::getline(s, codice);) {
        if (!std::getline(s, valore))
            valore = "(no value)";
        pulisci(codice);
        pulisci(valore);
        const int numero = std::atoi(codice.c_str());
        if (gruppoManiglia(numero))
            continue;
        t += numero == 0 || numero == 9 || numero == 999 ? "\n" : " ";
        t += codice + "=" + valore;
    }
    return t + "\n";
}

}  // namespace

std::string numeroLeggibile(double v)
{
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.12g", v);
    return testo;
}

std::optional<std::string> formaLeggibile(const std::string& percorso)
{
    const std::string nome = fs::path(percorso).filename().string();
    if (finisceCon(nome, ".rtf"))
        return testoRtf(percorso);
    if (finisceCon(nome, ".dxf"))
        return elencoDxf(percorso);
    if (nome == "risult.ris")
        return elencoRecord<RisulQuz>("RisulQuz", percorso);
    if (nome == risul_aggiunti::nome)
        return elencoAggiunti(percorso);
    if (nome == "risultBicc.ris")
        return elencoRecord<RisulBicc>("RisulBicc", percorso);
    if (finisceCon(nome, ".ris") && (iniziaCon(nome, nomeRisultCarLim) || iniziaCon(nome, nomeRisultSigPunz)))
        return elencoCombinazioni(percorso);
    return std::nullopt;
}
