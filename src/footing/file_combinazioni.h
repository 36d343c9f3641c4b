#pragma once
// The per-combination files a calculation makes (one record per combination of a load table,
// for the report and the soil-stress list), handed back for the command to write once the
// calculation is over. A path made again replaces what it held before: a later pass's file
// stands, as it would had each pass written its own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FileCombinazioni {
    std::string percorso;
    // None: the path is left without a file (a table without combinations; the file of an
    // earlier run goes).
    std::optional<std::vector<uint8_t>> byte;
    // A file the run cannot do without (the bearing capacity's, which the report reads): when
    // it cannot be written the run fails, saying why (or that the bearing capacity is not
    // complete).
    bool necessario = false;
};

// Room for per-combination images, kept from one run to the next: a buffer with room for n
// bytes, holding whatever it held when it was given back (its writer writes every byte it
// keeps), and the room of one no longer needed given back for the next run.
std::vector<uint8_t> spazioImmagini(size_t n);
void restituisciSpazioImmagini(std::vector<uint8_t>&& byte);

class FileRisultatiCombinazioni {
public:
    FileRisultatiCombinazioni() = default;
    FileRisultatiCombinazioni(const FileRisultatiCombinazioni&) = default;
    FileRisultatiCombinazioni(FileRisultatiCombinazioni&&) = default;
    FileRisultatiCombinazioni& operator=(const FileRisultatiCombinazioni&) = default;
    FileRisultatiCombinazioni& operator=(FileRisultatiCombinazioni&&) = default;
    // The files' room is kept for the next run.
    ~FileRisultatiCombinazioni();

    void scrivi(const std::string& percorso, std::vector<uint8_t> byte, bool necessario = false)
    {
        sostituisci({percorso, std::move(byte), necessario});
    }
    void togli(const std::string& percorso) { sostituisci({percorso, std::nullopt, false}); }
    // The files of a later pass over these.
    void unisci(FileRisultatiCombinazioni&& dopo)
    {
        for (FileCombinazioni& f : dopo.file_)
            sostituisci(std::move(f));
        dopo.file_.clear();
    }
    // In the order each path was last made.
    const std::vector<FileCombinazioni>& file() const { return file_; }
    const FileCombinazioni* cerca(const std::string& percorso) const
    {
        for (const FileCombinazioni& f : file_)
            if (f.percorso == percorso)
                return &f;
        return nullptr;
    }

private:
    void sostituisci(FileCombinazioni f)
    {
        std::erase_if(file_, [&](FileCombinazioni& g) {
            if (g.percorso != f.percorso)
                return false;
            if (g.byte)
                restituisciSpazioImmagini(std::move(*g.byte));
            return true;
        });
        file_.push_back(std::move(f));
    }
    std::vector<FileCombinazioni> file_;
};
