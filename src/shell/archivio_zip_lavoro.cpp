// A job packed into a zip the user names, and a zip unpacked into a new job.
#include "foundation/file_cartelle.h"
#include "foundation/parti_percorso.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "shell/nomi_lavoro.h"
#include "shell/prog_gen.h"
#include "shell/zip_lavoro.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

DialogoFile dialogoZip(bool salva, int titolo, const std::string& cartella)
{
    DialogoFile d;
    d.salva = salva;
    d.titolo = caricaTesto(titolo);
    d.estensione = "zip";
    d.filtro = caricaTesto(10901);
    d.cartella = cartella;
    return d;
}

bool esiste(const std::string& percorso)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(percorso, ec));
}

}  // namespace

int ProgGen::esportaLavoroZip()
{
    DialogoFile d = dialogoZip(true, 10899, dirProgramma);
    d.nomeFile = nomeLavoro + ".zip";
    std::string zip = scegliFile(d);
    if (zip.empty())
        return 0;
    // The zip carries the configuration too.
    copiaFile(fileInstallazione("Dati_cfg"), dirDatiLavoro + "Dati_cfg" + estDati);
    cursoreAttesa(true);
    bool scritto = impacchettaLavoro(zip, fileLavoro, dirDatiLavoro);
    cursoreAttesa(false);
    if (scritto)
        return 1;
    erroreId(10317, zip);
    return 0;
}

int ProgGen::importaLavoroZip()
{
    CambioLavoro cambio(*this);
    std::string zip = scegliFile(dialogoZip(false, 10902, dirProgramma));
    if (zip.empty())
        return 0;
    std::string destinazione = scegliCartella(10478, dirProgramma);
    if (destinazione.empty())
        return 0;
    if (destinazione.back() != '/')
        destinazione += '/';
    std::string nome = nomeDiFile(zip);
    bool chiedi = !nomeLavoroAccettabile(nome) ||
                  (esiste(cartellaLavoroDi(destinazione, nome)) && domandaId(10431) != IDYES);
    while (chiedi) {
        if (!chiediNome(nome))
            return 0;
        if (!nomeLavoroAccettabile(nome)) {
            erroreId(11902, nome);
            continue;
        }
        chiedi = (esiste(destinazione + nome + estLavoro) || esiste(cartellaLavoroDi(destinazione, nome))) &&
                 domandaId(10431) != IDYES;
    }
    const std::string cartella = cartellaLavoroDi(destinazione, nome);
    const bool nuova = !esiste(cartella);
    if (creaCartella(cartella) != 1) {
        erroreId(10317, cartella);
        return 0;
    }
    cursoreAttesa(true);
    bool letto = estraiLavoro(zip, cartella).letto;
    cursoreAttesa(false);
    if (!letto) {
        if (nuova)
            fs::remove(cartella);
        erroreId(11903, zip);
        return 0;
    }
    const std::string file = destinazione + nome + estLavoro;
    if (!esiste(file))
        std::ofstream(file, std::ios::binary);
    return apriLavoro(file) > 0 ? 1 : 0;
}
