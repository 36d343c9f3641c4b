#include "output/tabella_relazione.h"

#include "editor/testo_codifiche.h"

#include <algorithm>

namespace {

// The row becomes one cell: its first cell starts the merge and keeps the text, the cells
// it covers hold none.
void unisciRiga(Tabella& t, size_t riga)
{
    auto& celle = t.righe[riga];
    if (celle.size() < 2)
        return;
    for (size_t k = 0; k < celle.size(); ++k) {
        celle[k].unioneOrizzontale = k == 0 ? Unione::Prima : Unione::Seguente;
        if (k > 0)
            celle[k].paragrafi.clear();
    }
}

}  // namespace

void scriviTabellaTitolata(FileRtf* doc, const std::string& titolo, int larghezza,
                           const std::vector<int>& larghezzeColonne, const CelleTabella& righe)
{
    const int colonne = static_cast<int>(larghezzeColonne.size());
    CelleTabella celle = FileRtf::allocaCelle(static_cast<int>(righe.size()) + 1, colonne);
    celle[0][0] = titolo;
    std::copy(righe.begin(), righe.end(), celle.begin() + 1);
    const std::vector<int> paragrafi = FileRtf::allocaParagrafi(colonne);
    // Rows 0 and 1 are headings: the title and the column names.
    Tabella t = doc->compilaTabella(static_cast<int>(celle.size()), colonne, larghezza, larghezzeColonne.data(), 1,
                                    paragrafi.data(), celle, 0, 1);
    unisciRiga(t, 0);
    doc->aggiungiTabella(std::move(t));
}

std::string togliAmpersand(std::string testo)
{
    testo.erase(std::remove(testo.begin(), testo.end(), '&'), testo.end());
    return testo;
}
