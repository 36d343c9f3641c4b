/*
 * Manages a table of load combinations held as parallel arrays, one entry per combination, of
 * which the first numComb count. The shear and torsion flags choose which arrays are written,
 * read, cleared and compared, while copying takes them all. Capacity is fixed at construction, and
 * reading and copying keep the count within it.
 */
#include "data/dati_soll.h"

#include "platform/file_bin.h"

#include <algorithm>

DatiSoll::DatiSoll(Proprietario* proprietario, int conTaglio, int conTorsione, int maxComb)
    : BaseFile(proprietario), conTaglio(conTaglio), conTorsione(conTorsione),
      maxComb(std::max(maxComb, 0))
{
    // The member is meant here, not the parameter of the same name: a negative capacity has been
    // raised to 0 only in the member.
    for (auto* a : {&N, &Mx, &My, &aux1, &aux2, &Tx, &Ty, &Mt})
        a->assign(this->maxComb, 0.0);
}

std::vector<std::vector<double>*> DatiSoll::arrayScritti()
{
    // This order is the file's order, shared by writing and reading. With shears but no torsion, 3
    // combinations take 5 * 3 * 8 = 120 bytes after the count.
    std::vector<std::vector<double>*> a{&N, &Mx, &My};
    if (conTaglio == 1) {
        a.push_back(&Tx);
        a.push_back(&Ty);
    }
    if (conTorsione == 1)
        a.push_back(&Mt);
    return a;
}

int DatiSoll::scriviDati(FileBin& f)
{
    f.scriviInt32(numComb);
    for (auto* a : arrayScritti())
        for (int i = 0; i < numComb; ++i)
            f.scriviDouble((*a)[i]);
    return !f.fallito();
}

int DatiSoll::leggiDati(FileBin& f)
{
    int32_t n = 0;
    if (!f.leggiInt32(n) || n < 0 || n > maxComb)
        return 0;
    auto array = arrayScritti();
    // The whole body first, so that a file cut inside it changes nothing.
    std::vector<uint8_t> corpo(array.size() * 8 * static_cast<size_t>(n));
    if (!f.leggiByte(corpo.data(), corpo.size()))
        return 0;
    const uint8_t* p = corpo.data();
    // The body runs array by array, all N first, then all Mx, not combination by combination.
    for (auto* a : array)
        for (int i = 0; i < n; ++i, p += 8)
            (*a)[i] = le::f64(p);
    numComb = n;
    return 1;
}

void DatiSoll::azzera()
{
    std::vector<std::vector<double>*> a{&N, &Mx, &My, &aux1, &aux2};
    if (conTaglio == 1) {
        a.push_back(&Tx);
        a.push_back(&Ty);
    }
    if (conTorsione == 1)
        a.push_back(&Mt);
    // The whole capacity is cleared, not just the entries in use; shears or torsion whose flag is
    // off keep their values.
    for (auto* v : a)
        std::fill(v->begin(), v->end(), 0.0);
    numComb = 0;
}

void DatiSoll::copia(const DatiSoll& s)
{
    conTaglio = s.conTaglio;
    conTorsione = s.conTorsione;
    // The smaller capacity wins: 300 combinations copied into a table of 100 leave the first 100.
    numComb = std::clamp(s.numComb, 0, std::min(maxComb, s.maxComb));
    std::vector<std::pair<std::vector<double>*, const std::vector<double>*>> coppie{
        {&N, &s.N}, {&Mx, &s.Mx}, {&My, &s.My}, {&aux1, &s.aux1},
        {&aux2, &s.aux2}, {&Tx, &s.Tx}, {&Ty, &s.Ty}, {&Mt, &s.Mt}};
    for (auto [d, o] : coppie)
        std::copy_n(o->begin(), numComb, d->begin());
}

int DatiSoll::confronta(const DatiSoll& o) const
{
    if (numComb != o.numComb)
        return 0;
    // Equal counts were checked first, so numComb entries exist on both sides. aux1 and aux2 take
    // no part in the comparison.
    auto uguali = [&](const std::vector<double>& a, const std::vector<double>& b) {
        return std::equal(a.begin(), a.begin() + numComb, b.begin());
    };
    if (!uguali(N, o.N) || !uguali(Mx, o.Mx) || !uguali(My, o.My))
        return 0;
    if (conTaglio == 1 && (!uguali(Tx, o.Tx) || !uguali(Ty, o.Ty)))
        return 0;
    if (conTorsione == 1 && !uguali(Mt, o.Mt))
        return 0;
    return 1;
}
