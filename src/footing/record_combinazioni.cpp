#include "footing/record_combinazioni.h"

#include "footing/file_combinazioni.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

#include <cstdint>
#include <filesystem>
#include <limits>

namespace {

const std::string prefisso = "RECORD ";

// The list's name: the file's own name, the work folder being that of the results.
std::string nomeLista(const std::string& percorso)
{
    return prefisso + std::filesystem::path(percorso).filename().string();
}

}  // namespace

void registraRecordCombinazioni(const FileRisultatiCombinazioni& file, RisulQuz& r)
{
    std::erase_if(r.aggiunti, [](const auto& l) { return l.first.rfind(prefisso, 0) == 0; });
    for (const FileCombinazioni& f : file.file())
        if (f.byte)
            r.aggiunti[nomeLista(f.percorso)] = {static_cast<double>(f.byte->size() / RisulQuz::dimensione)};
}

int recordRegistrati(const RisulQuz& r, const std::string& percorso)
{
    const auto l = r.aggiunti.find(nomeLista(percorso));
    int32_t n = 0;
    if (l == r.aggiunti.end() || l->second.size() != 1 ||
        !risul_aggiunti::intero(l->second[0], 0, std::numeric_limits<int32_t>::max(), n))
        return -1;
    return n;
}
