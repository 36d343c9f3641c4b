#include "shell/documenti_superati.h"

#include "footing/risul_quz.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "shell/impronta_risultati.h"

#include <filesystem>

namespace documenti_superati {

namespace fs = std::filesystem;

std::string nomeSuperato(const std::string& percorso)
{
    const fs::path p(percorso);
    return (p.parent_path() / (p.stem().string() + " - non aggiornato" + p.extension().string())).string();
}

int mettiDaParte(Proprietario& lavoro, std::time_t quando)
{
    const std::string& dir = lavoro.dirDatiLavoro;
    if (dir.empty() || !RisulQuz::presenti(dir) || !impronta_risultati::presente(lavoro) ||
        impronta_risultati::aggiornati(lavoro))
        return 0;
    const std::string relazione = caricaTesto(10102);
    int spostati = 0;
    for (const std::string& nome : {relazione, caricaTesto(10101), caricaTesto(10103), lavoro.nomeLavoro + ".dxf"}) {
        const std::string percorso = dir + nome;
        std::error_code ec;
        if (!fs::is_regular_file(percorso, ec))
            continue;
        // The program's own documents replace their older marked copy; the engineer's
        // notes never do.
        const bool note = nome == relazione && documenti_scritti::modificato(percorso);
        const std::string destinazione = note ? documenti_scritti::nomeDatato(nomeSuperato(percorso), quando)
                                              : nomeSuperato(percorso);
        fs::rename(percorso, destinazione, ec);
        if (!ec)
            ++spostati;
    }
    return spostati;
}

}  // namespace documenti_superati
