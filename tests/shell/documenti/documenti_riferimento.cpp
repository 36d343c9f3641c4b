// Writes every document of the reference jobs and of the service-check job, in both unit
// systems, into a folder: each job designed by the program's own calculators with the
// construction drawing's DXF, its work folder copied whole (results files, report, summary,
// bill, DXF and the job's own files) into "<job>/<unit system>". Two such folders made
// before and after a change that should not move any byte are compared by
// scripts/documenti-identici; the test DocumentiAttesi compares their readable form with
// the expected files on every run.
//
//     documenti_riferimento <folder>
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "shell/lavori_riferimento.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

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
    // that no absolute path of this run reaches a document; the same name as the test's.
    CartellaCorrenteTemporanea corrente;
    const std::vector<LavoroDocumenti> lavori = lavoriDocumenti();
    for (const LavoroDocumenti& l : lavori) {
        const EsitoLavoro e = eseguiLavoro(l.descrizione, "lavori/" + l.cartella + "/");
        if (!e.risultati) {
            std::fprintf(stderr, "%s: no results written\n", l.cartella.c_str());
            return 1;
        }
        fs::create_directories(destinazione / l.cartella);
        fs::copy(e.cartella, destinazione / l.cartella, fs::copy_options::recursive);
    }
    std::printf("%zu runs written to %s\n", lavori.size(), destinazione.c_str());
    return 0;
}
