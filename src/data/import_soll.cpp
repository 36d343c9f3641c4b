/*
 * Turns load combinations from text and .csp files into rows of six actions in the program's
 * units, and keeps the settings that steer this. Both readers cut the file with righeFile, send
 * each position to its quantity through quantitaInPosizione and finish with convertiUnita. They
 * differ on a value that cannot be read: the text reader gives up the whole import, the .csp
 * reader leaves a zero.
 */
#include "data/import_soll.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "materials/unita.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace {
constexpr size_t lunghezzaLettura = 255;

bool separatore(char c) { return c == ' ' || c == ';' || c == '\t'; }
// strchr also finds the closing zero of its string, hence the test for c != 0.
bool carattereNumero(char c) { return c != 0 && std::strchr("Ee-+1234567890.,", c) != nullptr; }

// Characters that count towards a combination line.
size_t caratteriSignificativi(const std::string& riga)
{
    return static_cast<size_t>(std::count_if(riga.begin(), riga.end(), [](char c) {
        return !separatore(c) && c != '\r' && c != '\n';
    }));
}

int troncaIntero(double v)
{
    // The negated test also catches NaN, which ends at the lower limit; converting a double
    // outside the int range is undefined. 3e9 gives 2147483647.
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return v > 0 ? 2147483647 : -2147483647 - 1;
    return static_cast<int>(v);
}
}

OpzioniImportSoll OpzioniImportSoll::predefinite()
{
    OpzioniImportSoll o;
    // Either way the file unit is the program's own, so convertiUnita leaves forces unscaled.
    o.unitaForze = sistemaUnita == SistemaUnita::tecnico ? 3 : 0;
    return o;
}

OpzioniImportSoll OpzioniImportSoll::leggi(const std::string& dirProgramma)
{
    OpzioniImportSoll o = predefinite();
    FileBin f;
    if (!f.apri(dirProgramma + nomeFile, "rb"))
        return o;
    // Read apart from o, so that a short or invalid file cannot mix stored values with defaults.
    OpzioniImportSoll letto;
    for (int32_t& c : letto.colonna)
        c = f.int32();
    letto.unitaForze = f.int32();
    letto.unitaLunghezze = f.int32();
    return f.fallito() || !letto.valide() ? o : letto;
}

bool OpzioniImportSoll::valide() const
{
    for (int q = 0; q < 5; ++q)
        if (colonna[q] < 0 || colonna[q] > 4)
            return false;
    return unitaForze >= 0 && unitaForze <= 4 && (unitaLunghezze == 0 || unitaLunghezze == 1);
}

bool OpzioniImportSoll::scrivi(const std::string& dirProgramma) const
{
    return scriviFileSicuro(dirProgramma + nomeFile, [this](FileBin& f) {
        for (int32_t c : colonna)
            f.scriviInt32(c);
        f.scriviInt32(unitaForze);
        f.scriviInt32(unitaLunghezze);
        return !f.fallito();
    });
}

int OpzioniImportSoll::quantitaInPosizione(int k) const
{
    // When two quantities share a position the first wins: with N and Mx both at 0, the value goes
    // to N and Mx stays zero.
    for (int q = 0; q < 6; ++q)
        if (colonna[q] == k)
            return q;
    return -1;
}

void convertiUnita(const OpzioniImportSoll& o, CombinazioneImport& v)
{
    // Only the moments, at 1, 2 and 5, carry a length. The force factor below applies to all six:
    // 1500 KN cm becomes 15, then 15000 N m.
    if (o.unitaLunghezze == 1)
        for (int q : {1, 2, 5})
            v[q] *= 0.01;
    bool tecnico = sistemaUnita == SistemaUnita::tecnico;
    for (double& x : v) {
        switch (o.unitaForze) {
        case 0: x = tecnico ? x / 9.81 : x; break;
        case 1: x = tecnico ? x / 0.981 : x * 10; break;
        case 2: x = tecnico ? x / 0.00981 : x * 1000; break;
        case 3: x = tecnico ? x : x * 9.81; break;
        case 4: x = tecnico ? x * 1000 : x * 9810; break;
        default: break;
        }
    }
}

std::vector<std::string> righeFile(const std::string& percorso, bool& aperto)
{
    std::vector<std::string> righe;
    std::ifstream f(percorso, std::ios::binary);
    aperto = f.is_open();
    std::string riga;
    char c;
    while (f.get(c)) {
        riga += c;
        // A line of 300 characters and its break come out as pieces of 255 and 46.
        if (c == '\n' || riga.size() == lunghezzaLettura) {
            righe.push_back(std::move(riga));
            riga.clear();
        }
    }
    if (!riga.empty())
        righe.push_back(std::move(riga));
    return righe;
}

bool campiRigaTesto(const std::string& riga, std::array<std::string, 6>& campi)
{
    // Separators and line breaks do not count: "7;8" has two characters left and is refused.
    if (riga.size() <= 2 || caratteriSignificativi(riga) <= 2)
        return false;
    // A line without a digit is a heading ("N Mx My", "Momento flettente"), not a
    // combination: it would come in as a row of zeros or stop the import on its letters.
    if (riga.find_first_of("0123456789") == std::string::npos)
        return false;
    campi = {};
    size_t campo = 0;
    bool dopoSeparatore = false;
    for (char c : riga) {
        if (separatore(c)) {
            // Leading blanks and tabs are skipped, but a leading ';' leaves the first field empty.
            // Further on, a run of separators counts as one: "12; 3" gives 12 and 3.
            if (campi[0].empty() && c != ';')
                continue;
            if (!dopoSeparatore)
                ++campo;
            dopoSeparatore = true;
        } else if (carattereNumero(c)) {
            // A field longer than its limit is kept whole here, so that it is refused as
            // a whole instead of being read as a shorter number.
            if (campo < campi.size())
                campi[campo] += c == ',' ? '.' : c;
            dopoSeparatore = false;
        }
    }
    return true;
}

int leggiFileTesto(const std::string& percorso, const OpzioniImportSoll& o,
                   std::vector<CombinazioneImport>& combinazioni)
{
    combinazioni.clear();
    bool aperto = false;
    std::vector<std::string> righe = righeFile(percorso, aperto);
    if (!aperto)
        return 0;
    for (const std::string& riga : righe) {
        std::array<std::string, 6> campi;
        if (!campiRigaTesto(riga, campi))
            continue;
        CombinazioneImport v{};
        for (int k = 0; k < 6; ++k) {
            double x = 0;
            // Tested before the position is looked up, so a bad value stops the import even in a
            // column no quantity uses.
            if (campi[k].size() > lunghezzaCampoImport || !testoNumero(campi[k], x)) {
                erroreId(10387, campi[k]);
                combinazioni.clear();
                return 0;
            }
            int q = o.quantitaInPosizione(k);
            if (q >= 0)
                v[q] = x;
        }
        // Lines past the limit are still parsed, so a bad value there fails the import too.
        if (combinazioni.size() < static_cast<size_t>(maxCombImport))
            combinazioni.push_back(v);
    }
    for (CombinazioneImport& v : combinazioni)
        convertiUnita(o, v);
    return 1;
}

LetturaCsp leggiFileCsp(const std::string& percorso, const OpzioniImportSoll& o)
{
    LetturaCsp l;
    bool aperto = false;
    std::vector<std::string> righe = righeFile(percorso, aperto);
    double v = 0, n = 0;
    if (righe.size() < 2 || !leggiNumeroRiga(righe[0], 1, v) || !leggiNumeroRiga(righe[1], 1, n))
        return l;
    l.valida = true;
    int valori = troncaIntero(v);
    l.annunciate = troncaIntero(n);
    for (size_t j = 2; j < righe.size() && l.lette < l.annunciate; ++j) {
        // Counts lines the limit keeps out too: with 6000 announced and 5500 present, lette is
        // 5500 and 5000 are kept.
        ++l.lette;
        if (l.combinazioni.size() >= static_cast<size_t>(maxCombImport))
            continue;
        CombinazioneImport c{};
        for (int k = 0; k < 6 && k < valori; ++k) {
            int q = o.quantitaInPosizione(k);
            double x = 0;
            if (q >= 0 && leggiNumeroRiga(righe[j], k + 1, x))
                c[q] = x;
        }
        convertiUnita(o, c);
        l.combinazioni.push_back(c);
    }
    return l;
}
