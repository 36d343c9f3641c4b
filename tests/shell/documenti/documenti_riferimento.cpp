// Writes every document of the reference jobs and of the service-check job into a folder: each job designed by the
// program's own calculators with the construction drawing's DXF, its work folder copied
// whole (results files, report, summary, bill, DXF and the job's own files). Two such
// folders made before and after a change that should not move any result are compared
// byte for byte by scripts/documenti-identici.
//
//     documenti_riferimento <folder>
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "shell/lavori_riferimento.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    const fs::path destinazione = fs::absolute(argv[1]);
    fs::create_directories(destinazione);
    // The jobs run under a relative folder name inside a temporary current folder, so
    // that no absolute path of this run reaches a document.
    CartellaCorrenteTemporanea corrente;
    std::vector<std::pair<std::string, std::string>> lavori{{"servizio", lavoroServizio}};
    for (const Riferimento& r : lavoriRiferimento())
        lavori.emplace_back(r.nome, r.lavoro);
    for (const auto& [nome, lavoro] : lavori) {
        const EsitoLavoro e = eseguiLavoro(lavoro + "dxf 1\n", "lavori/" + nome + "/");
        if (!e.risultati) {
            std::fprintf(stderr, "%s: no results written\n", nome.c_str());
            return 1;
        }
        fs::copy(e.cartella, destinazione / nome, fs::copy_options::recursive);
    }
    std::printf("%zu jobs written to %s\n", lavori.size(), destinazione.c_str());
    return 0;
}
