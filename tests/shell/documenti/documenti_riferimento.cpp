// Writes every document of the reference jobs and of the service-check job, in both unit
// systems, into a folder: each job designed by the program's own calculators with the
// construction drawing's DXF, its work folder copied whole (results files, report, summary,
// bill, DXF and the job's own files) into "<job>/<unit system>". Two such folders made
// before and after a change that should not move any byte are compared by
// scripts/documenti-identici; the test DocumentiAttesi compares their readable form with
// the expected files on every run.
//
// With a seed and a count it writes instead the work folder of each random footing of the
// seed (tests/shell/plinti_casuali.h), with the boxes and reports the run showed in
// "eventi.txt", into "<folder>/<footing>": scripts/casuali-identici compares two such
// folders.
//
//     documenti_riferimento <folder> [<seed> <count>]
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "shell/lavori_riferimento.h"
#include "shell/plinti_casuali.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void scriviEventi(const std::vector<EventoUtente>& eventi, const fs::path& file)
{
    std::ofstream f(file, std::ios::binary);
    for (const EventoUtente& e : eventi) {
        f << static_cast<int>(e.genere) << ' ' << static_cast<int>(e.tipoBox) << ' ' << e.titolo << ": "
          << e.testo;
        for (const std::string& a : e.argomenti)
            f << " | " << a;
        f << '\n';
    }
}

int scriviPlintiCasuali(const fs::path& destinazione, uint32_t seme, int numero)
{
    for (const PlintoCasuale& p : plintiCasuali(seme, numero)) {
        const std::string nome = std::to_string(p.indice);
        const EsitoCasuale e = eseguiPlinto(p, "plinti/" + nome + "/");
        fs::create_directories(destinazione / nome);
        fs::copy(e.lavoro.cartella, destinazione / nome, fs::copy_options::recursive);
        scriviEventi(e.lavoro.eventi, destinazione / nome / "eventi.txt");
    }
    std::printf("%d random footings of seed %u written to %s\n", numero, seme, destinazione.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <folder> [<seed> <count>]\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    const fs::path destinazione = fs::absolute(argv[1]);
    fs::create_directories(destinazione);
    // The jobs run under a relative folder name inside a temporary current folder, so
    // that no absolute path of this run reaches a document; the same name as the test's.
    CartellaCorrenteTemporanea corrente;
    if (argc == 4)
        return scriviPlintiCasuali(destinazione, static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                             std::atoi(argv[3]));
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
