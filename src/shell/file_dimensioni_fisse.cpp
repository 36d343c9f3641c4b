/*
 * Saves and reloads the ten fixed dimensions of a work folder through a small BaseFile record.
 * Each free function builds a record of its own for one call, so no state survives between calls.
 * Writing and reading both walk the same table of member pointers, which keeps the two orders
 * equal; reordering that table changes the file format.
 */
#include "shell/file_dimensioni_fisse.h"

#include "foundation/base_file.h"
#include "platform/file_bin.h"

namespace {

constexpr const char* nome = "dati";
constexpr const char* estensione = ".vin";

// The ten numbers of the file, in its order.
constexpr double DimensioniFisse::*ordineFile[10] = {
    &DimensioniFisse::As, &DimensioniFisse::Ad, &DimensioniFisse::Bs, &DimensioniFisse::Bg,
    &DimensioniFisse::as, &DimensioniFisse::ad, &DimensioniFisse::bs, &DimensioniFisse::bg,
    &DimensioniFisse::Htot, &DimensioniFisse::Hmin};

class RecordDimensioniFisse : public BaseFile {
public:
    RecordDimensioniFisse() : BaseFile(nullptr) {}
    int scriviDati(FileBin& f) override
    {
        for (double DimensioniFisse::*campo : ordineFile)
            f.scriviDouble(fisse.*campo);
        return f.fallito() ? 0 : 1;
    }
    // Takes the values only when all ten were read.
    int leggiDati(FileBin& f) override
    {
        // Reading goes into a local copy, so a file cut after, say, six numbers leaves fisse
        // untouched. The failure is tested once, after the loop.
        DimensioniFisse letti;
        for (double DimensioniFisse::*campo : ordineFile)
            f.leggiDouble(letti.*campo);
        if (f.fallito())
            return 0;
        fisse = letti;
        return 1;
    }
    DimensioniFisse fisse;
};

}  // namespace

std::string nomeFileDimensioniFisse(const std::string& cartella)
{
    return BaseFile::percorsoFile(cartella, nome, estensione);
}

DimensioniFisse leggiDimensioniFisse(const std::string& cartella)
{
    RecordDimensioniFisse r;
    // A failed read returns a fresh DimensioniFisse, not the record's own.
    return r.leggiFile(cartella, nome, estensione) ? r.fisse : DimensioniFisse{};
}

bool scriviDimensioniFisse(const std::string& cartella, const DimensioniFisse& fisse)
{
    RecordDimensioniFisse r;
    r.fisse = fisse;
    return r.scriviFile(cartella, nome, estensione) != 0;
}
