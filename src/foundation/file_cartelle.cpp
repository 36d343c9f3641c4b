#include "foundation/file_cartelle.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"

#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool cartellaUtilizzabile(const std::string& cartella)
{
    std::error_code ec;
    return fs::is_directory(cartella, ec) && ::access(cartella.c_str(), X_OK) == 0;
}

// One level of the tree: true when it is there or could be made.
bool livelloPresente(const std::string& livello)
{
    if (cartellaUtilizzabile(livello))
        return true;
    std::error_code ec;
    fs::create_directory(livello, ec);
    return !ec && cartellaUtilizzabile(livello);
}

bool corrisponde(const std::string& nome, const std::string& modello)
{
    if (modello == "*.*" || modello == "*")
        return true;
    return ::fnmatch(modello.c_str(), nome.c_str(), FNM_CASEFOLD) == 0;
}
}

bool stringaVuota(const std::string& testo)
{
    return testo.find_first_not_of(' ') == std::string::npos;
}

int esisteCartella(const std::string& cartella)
{
    return cartellaUtilizzabile(cartella) ? 1 : 0;
}

int creaAlberoCartelle(const std::string& cartella)
{
    std::string percorso = cartella;
    if (percorso.size() > 1 && percorso.back() == '/')
        percorso.pop_back();
    if (cartellaUtilizzabile(percorso))
        return 1;
    if (percorso.empty()) {
        erroreId(10327, percorso);
        return -1;
    }
    for (size_t i = 1; i <= percorso.size(); ++i) {
        if (i < percorso.size() && percorso[i] != '/')
            continue;
        std::string livello = percorso.substr(0, i);
        if (!livelloPresente(livello)) {
            erroreId(10327, livello);
            return -1;
        }
    }
    return 1;
}

int creaCartella(const std::string& cartella)
{
    if (esisteCartella(cartella))
        return 1;
    return creaAlberoCartelle(cartella) == 1 ? 1 : -1;
}

int cancellaAlbero(const std::string& cartella, const std::string& modello)
{
    std::error_code ec;
    std::string base = cartella.empty() || cartella.back() == '/' ? cartella : cartella + '/';
    for (const auto& voce : fs::directory_iterator(base, ec)) {
        std::string nome = voce.path().filename().string();
        if (!corrisponde(nome, modello))
            continue;
        std::error_code e;
        if (!voce.is_symlink(e) && voce.is_directory(e)) {
            cancellaAlbero(base + nome + "/", modello);
            fs::remove(voce.path(), e);  // stays when something is left in it
        } else {
            fs::remove(voce.path(), e);
        }
    }
    return 0;
}

int copiaFile(const std::string& sorgente, const std::string& destinazione)
{
    std::error_code ec;
    if (fs::is_directory(sorgente, ec))
        return 0;
    std::ifstream in(sorgente, std::ios::binary);
    if (!in)
        return 0;
    bool ok = scriviFileSicuro(destinazione, [&](FileBin& f) {
        char blocco[65536];
        while (in) {
            in.read(blocco, sizeof blocco);
            f.scriviByte(blocco, static_cast<size_t>(in.gcount()));
        }
        return !in.bad();
    });
    return ok ? 1 : 0;
}

void mostraGuida(int argomento)
{
    // Topic 0, the help context of a form that has none of its own, is the contents page.
    std::string pagina = cartellaGuida + (argomento == 0 ? "index" : std::to_string(argomento)) + ".html";
    std::error_code ec;
    if (fs::is_regular_file(pagina, ec))
        apriConAvviso(pagina);
    else
        avvisoId(11900, pagina);
}

bool apriConAvviso(const std::string& indirizzo)
{
    if (interfacciaUtente().apriIndirizzo(indirizzo))
        return true;
    avvisaNonAperto(indirizzo);
    return false;
}

void avvisaNonAperto(const std::string& indirizzo)
{
    // A folder is shown by a file manager, a page or a manual by a browser or a PDF reader, a
    // message is written by the desktop's mail program: the advice names what is missing. A
    // message's address is never shown whole (its text is percent-encoded): its recipient is.
    if (indirizzo.rfind("mailto:", 0) == 0) {
        const std::string destinatario = indirizzo.substr(7, indirizzo.find('?') == std::string::npos
                                                                 ? std::string::npos
                                                                 : indirizzo.find('?') - 7);
        if (destinatario.empty())
            avvisoId(21954);
        else
            avvisoId(21953, destinatario);
        return;
    }
    std::error_code ec;
    avvisoId(fs::is_directory(indirizzo, ec) ? 21802 : 11930, indirizzo);
}
