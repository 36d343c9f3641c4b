// The per-combination files as the documents and the soil-stress list read them: how many
// whole records each holds, which of them are missing or cut short, and what the user is
// told of those.
#include "footing/calc_arma_quzeto.h"
#include "footing/snapshot_lavoro.h"
#include "foundation/testi.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"

#include <algorithm>
#include <filesystem>

namespace {

std::string soloNome(const std::string& percorso)
{
    return std::filesystem::path(percorso).filename().string();
}

}  // namespace

int OutQuzetRtf::combinazioniSulFile(FamigliaCarichi famiglia, int gruppo, int numero) const
{
    const int k = famiglia == FamigliaCarichi::slv ? 2 : (famiglia == FamigliaCarichi::slu && gruppo == 2 ? 1 : 0);
    const TabellaCarichi t = ::tabellaCarichi(tabellaCarichi(k));
    // An empty combination is neither evaluated nor written: the file ends at the last one
    // that is not.
    int n = std::min(numero, t.numComb);
    while (n > 0 && CalcArmaQuzeto::combinazioneVuota(t, n - 1))
        --n;
    return n;
}

int OutQuzetRtf::recordLeggibili(const std::string& percorso, int numero, int attesi)
{
    std::error_code ec;
    const auto dimensione = std::filesystem::file_size(percorso, ec);
    if (ec) {
        fileMancanti.push_back({percorso, false, 1, numero});
        return -1;
    }
    const int interi = static_cast<int>(std::min<std::uintmax_t>(dimensione / RisulQuz::dimensione, 1u << 30));
    // A record cut in two, or fewer records than the run writes, is a file cut short: what
    // follows its last whole record is not read.
    if ((dimensione % RisulQuz::dimensione != 0 || interi < attesi) && interi < numero)
        fileMancanti.push_back({percorso, true, interi + 1, numero});
    return interi;
}

void OutQuzetRtf::scriviCombinazioniMancanti(FileRtf* doc, const FileCombinazioniMancante& f)
{
    doc->setStileAvviso();
    if (!f.presente)
        doc->scriviParagrafo(1, "Risultati di queste combinazioni mancanti: il file %s non c'è. Eseguire di nuovo i "
                                "calcoli.",
                             soloNome(f.percorso).c_str());
    else
        doc->scriviParagrafo(1, "Risultati delle combinazioni da %d a %d mancanti: il file %s è incompleto. Eseguire "
                                "di nuovo i calcoli.",
                             f.primaMancante, f.ultima, soloNome(f.percorso).c_str());
    doc->resetStileAvviso();
}

std::string OutQuzetRtf::avvisoFileMancanti() const
{
    if (fileMancanti.empty())
        return {};
    std::string righe;
    for (const FileCombinazioniMancante& f : fileMancanti)
        righe += f.presente ? caricaTesto(21483, f.percorso, f.primaMancante, f.ultima) : caricaTesto(21482, f.percorso);
    return documentoMancanti_.empty() ? caricaTesto(21481, righe) : caricaTesto(21480, documentoMancanti_, righe);
}
