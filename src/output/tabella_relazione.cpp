#include "output/tabella_relazione.h"

#include <algorithm>

void scriviTabellaTitolata(FileRtf* doc, const std::string& titolo, int larghezza,
                           const std::vector<int>& larghezzeColonne, const CelleTabella& righe, int righeTitolo)
{
    doc->scriviRiquadro(titolo, larghezza);
    const int n = static_cast<int>(righe.size());
    const int colonne = static_cast<int>(larghezzeColonne.size());
    doc->scriviTabella(n, colonne, larghezza, larghezzeColonne.data(), 0, nullptr, righe, 0, righeTitolo - 1);
}

std::string togliAmpersand(std::string testo)
{
    testo.erase(std::remove(testo.begin(), testo.end(), '&'), testo.end());
    return testo;
}
