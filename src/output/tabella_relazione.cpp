#include "output/tabella_relazione.h"

#include "editor/testo_codifiche.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// A character is taken as 0.6 em wide, the widest digits of the report fonts with room for
// bold; an em is the font size, 20 twips a point. The cell's inner margins (the rich-text
// gap of 60 twips on each side) and its border come on top.
constexpr double emCarattere = 0.6;
constexpr int margineCella = 2 * 60 + 30;

// Twips the longest unbreakable run of the cell needs.
int larghezzaParola(const Cella& c)
{
    double massima = 0;
    for (const Paragrafo& p : c.paragrafi) {
        double parola = 0;
        for (const Segmento& s : p.segmenti) {
            const double carattere = emCarattere * s.formato.mezziPunti * 10;
            for (char32_t k : codiciDaUtf8(s.testo)) {
                parola = k == ' ' ? 0 : parola + carattere;
                massima = std::max(massima, parola);
            }
        }
    }
    return massima > 0 ? static_cast<int>(std::lround(massima)) + margineCella : 0;
}

}  // namespace

void allargaColonne(Tabella& t, int larghezzaPagina)
{
    if (t.righe.empty())
        return;
    const size_t colonne = t.righe[0].size();
    std::vector<int> larghezza(colonne, 0), minima(colonne, 0);
    for (const auto& riga : t.righe) {
        if (riga.size() != colonne)
            return;
        for (size_t c = 0; c < colonne; ++c) {
            larghezza[c] = std::max(larghezza[c], riga[c].larghezzaTwip);
            if (riga[c].unioneOrizzontale == Unione::Nessuna)
                minima[c] = std::max(minima[c], larghezzaParola(riga[c]));
        }
    }
    std::vector<int> nuova(colonne);
    for (size_t c = 0; c < colonne; ++c)
        nuova[c] = std::max(larghezza[c], minima[c]);
    // Beyond the page, the columns wider than their words give back their spare width.
    int oltre = std::accumulate(nuova.begin(), nuova.end(), 0) - std::max(larghezzaPagina,
                std::accumulate(larghezza.begin(), larghezza.end(), 0));
    int margine = 0;
    for (size_t c = 0; c < colonne; ++c)
        margine += nuova[c] - minima[c];
    if (oltre > 0 && margine > 0) {
        const double quota = std::min(1.0, double(oltre) / margine);
        for (size_t c = 0; c < colonne; ++c)
            nuova[c] -= static_cast<int>(quota * (nuova[c] - minima[c]));
    }
    for (auto& riga : t.righe)
        for (size_t c = 0; c < colonne; ++c)
            riga[c].larghezzaTwip = nuova[c];
}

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
