/*
 * Works out the user's folders from the environment and fills an install folder from a source tree
 * without replacing what is there. Both folder functions share one helper that prefers the XDG
 * variable to HOME. The copy goes on past an entry it cannot copy and reports the failure at the
 * end.
 */
#include "platform/cartelle_utente.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
std::string conBarraFinale(const std::string& cartella)
{
    return cartella.empty() || cartella.back() == '/' ? cartella : cartella + '/';
}

// XDG_CONFIG_HOME=/srv/cfg gives /srv/cfg/quzeto/; without it, HOME=/home/u gives
// /home/u/.config/quzeto/.
std::string cartellaXdg(const char* variabile, const char* sottoCasa)
{
    const char* v = std::getenv(variabile);
    // A relative value is invalid by the desktop's rules and is ignored.
    if (v && v[0] == '/')
        return conBarraFinale(v) + "quzeto/";
    const char* casa = std::getenv("HOME");
    return conBarraFinale(casa && casa[0] ? casa : "/tmp") + sottoCasa + "quzeto/";
}
}

std::string cartellaConfigurazione()
{
    return cartellaXdg("XDG_CONFIG_HOME", ".config/");
}

std::string cartellaDatiUtente()
{
    return cartellaXdg("XDG_DATA_HOME", ".local/share/");
}

bool copiaDatiMancanti(const std::string& origine, const std::string& destinazione,
                       const std::initializer_list<const char*>& escluse)
{
    std::error_code ec;
    fs::path da(origine), a(destinazione);
    if (!fs::is_directory(da, ec))
        return false;
    bool ok = true;
    auto it = fs::recursive_directory_iterator(da, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from ec, which ends the walk: a failure on one entry must not stop the
        // others.
        std::error_code e;
        fs::path relativo = it->path().lexically_relative(da);
        bool cartella = it->is_directory(e);
        if (cartella && it.depth() == 0) {
            bool esclusa = false;
            for (const char* nome : escluse)
                esclusa = esclusa || relativo == nome;
            if (esclusa) {
                // Without this the iterator would still enter the folder at the next increment.
                it.disable_recursion_pending();
                continue;
            }
        }
        fs::path meta = a / relativo;
        if (cartella) {
            fs::create_directories(meta, e);
            ok = ok && !e;
            continue;
        }
        // The link itself is tested, so even a dangling link counts as present and is left alone.
        if (fs::exists(fs::symlink_status(meta, e)))
            continue;
        fs::create_directories(meta.parent_path(), e);
        // The copy stands before "&& ok", so an earlier failure does not skip it.
        ok = fs::copy_file(it->path(), meta, e) && ok;
        // copy_file carries over the source's permissions, which may be read-only.
        fs::permissions(meta, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, e);
    }
    return ok && !ec;
}
