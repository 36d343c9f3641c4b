#include "shell/prog_gen.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "shell/nomi_lavoro.h"

#include <filesystem>

namespace fs = std::filesystem;

void ProgGen::avvio()
{
    fileConfig = dirProgramma + "Dati_cfg" + estDati;
    nomeLavoro = nomeSenzanome();
    dirLavoro = dirProgramma;
    fileLavoro = dirLavoro + nomeLavoro + estLavoro;
    cancellaLavoro(fileLavoro);

    std::string ultimo;
    bool trovato = leggiUltimoLavoro(fileInstallazione("Prec_nom"), ultimo);
    std::error_code ec;
    bool riapribile = fs::is_regular_file(ultimo, ec) && esisteFileSegnale("chiusura.ok") != 0;
    creaFileSegnale("chiusura.ok");

    bool aperto = false;
    if ((trovato || ultimo != nomeSenzanome()) && riapribile) {
        fileLavoro = ultimo;
        dirLavoro = cartellaDiFile(ultimo);
        nomeLavoro = nomeDiFile(ultimo);
        dirDatiLavoro = cartellaLavoroDi(dirLavoro, nomeLavoro);
        fs::create_directories(dirDatiLavoro, ec);
        caricaLibreria();
        int esito = caricaLavoro();
        aperto = esito > 0;
        if (!aperto) {
            avvisaCaricamento(esito);
            cancellaSegnaleModifica();
            nomeLavoro = nomeSenzanome();
            dirLavoro = dirProgramma;
            fileLavoro = dirLavoro + nomeLavoro + estLavoro;
        }
    }
    if (!aperto) {
        cancellaSegnaleModifica();
        avviaSenzanome();
        salvaDatiLavoro();
    }
    aggiornaTitolo();
    aggiornaComandi();
    avvioCompletato = 1;
}

void ProgGen::chiusuraProgramma()
{
    cancellaFileSegnale("chiusura.ok");
}
