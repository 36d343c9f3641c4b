/*
 * Looks a column section up by name in the archive and hands back its turned box or its closed
 * outline; without an archive or a match both calls return false and leave the outputs untouched.
 */
#include "data/sezioni_archivio.h"

#include "sections/gest_forma_sez.h"

#include <algorithm>

bool SezioniArchivio::ingombroRuotato(const std::string& nome, double angolo,
                                      IngombroSezione& i) const
{
    FormaSez* s = archivio ? archivio->cercaSezione(nome) : nullptr;
    if (!s)
        return false;
    s->calcIngombroRuotato(angolo, i.larghezza, i.altezza, i.xCentro, i.yCentro);
    return true;
}

bool SezioniArchivio::contorno(const std::string& nome, std::vector<double>& x,
                               std::vector<double>& y) const
{
    FormaSez* s = archivio ? archivio->cercaSezione(nome) : nullptr;
    if (!s || s->nVertici <= 0)
        return false;
    int n = std::min<int>(s->nVertici, maxVerticiSezione);
    x.clear();
    y.clear();
    for (int i = 0; i < n; ++i) {
        x.push_back(s->vertici[i].x);
        y.push_back(s->vertici[i].y);
    }
    // Four distinct corners give five points; an outline whose last vertex already repeats the
    // first is left as it is.
    if (s->vertici[n - 1] != s->vertici[0]) {
        x.push_back(x.front());
        y.push_back(y.front());
    }
    return true;
}
