#include "editor/titolo_finestra.h"

#include <filesystem>

std::string titoloFinestra(const std::string& percorso)
{
    const std::filesystem::path p(percorso);
    const std::string nome = p.filename().string();
    const std::filesystem::path cartella = p.parent_path();
    if (cartella.extension() != ".lav" || cartella.stem().empty())
        return nome;
    return nome + " - " + cartella.stem().string();
}
