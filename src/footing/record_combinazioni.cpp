/*
 * Takes each combination file's record count as its byte length over the fixed record size, stores
 * it among the results' added lists under a prefixed file name, and finds it again by rebuilding
 * that name.
 */
#include "footing/record_combinazioni.h"

#include "footing/file_combinazioni.h"
#include "footing/risul_quz.h"

#include <cstdint>
#include <filesystem>

namespace {

const std::string prefisso = ListaRecord::nome;

// The list's name: the file's own name, the work folder being that of the results.
std::string nomeLista(const std::string& percorso)
{
    return prefisso + std::filesystem::path(percorso).filename().string();
}

}  // namespace

void registraRecordCombinazioni(const FileRisultatiCombinazioni& file, RisulQuz& r)
{
    // Clears by prefix, not by file, since one with no bytes this time is skipped below and would
    // keep its old count.
    std::erase_if(r.aggiunti, [](const auto& l) { return l.first.rfind(prefisso, 0) == 0; });
    for (const FileCombinazioni& f : file.file())
        if (f.byte)
            lista_registrata::scrivi<ListaRecord>(
                r.aggiunti, static_cast<int32_t>(f.byte->size() / RisulQuz::dimensione), nomeLista(f.percorso));
}

int recordRegistrati(const RisulQuz& r, const std::string& percorso)
{
    return lista_registrata::leggi<ListaRecord>(r.aggiunti, nomeLista(percorso)).value_or(-1);
}
