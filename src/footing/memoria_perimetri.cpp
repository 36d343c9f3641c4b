#include "footing/memoria_perimetri.h"

#include "footing/dati_perim_punz.h"
#include "footing/ruota_punti.h"
#include "foundation/stessi_bit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// Bounds the memory when the searches wander. Each combination asks again for the distances
// of the grids its searches start from, and for many more of its own that no other asks
// for: those asked for least lately go first, so that the grids stay. A perimeter holds
// under a kilobyte, so the bound holds a set under some 16 MB (more where the base lifts in
// part: a perimeter then keeps its outline in the base too, 104 bytes a stretch, worked once
// for the combinations to cut); it is well above what a long
// job asks (eight tables of 800 combinations with the column near one edge, some 3,400
// distances a run), whose searches come back to many distances after more than two
// thousand others: a bound of 2,048 built every perimeter eight times over.
constexpr size_t maxPerimetri = 16384;

// Clear distance from the column to the farthest base edge.
double distanzaMassima(const Punti& pilastro, const Punti& base)
{
    double bxM, bxm, byM, bym, pxM, pxm, pyM, pym;
    estensioneContorno(base, bxM, bxm, byM, bym);
    estensioneContorno(pilastro, pxM, pxm, pyM, pym);
    return std::max({bxM - pxM, pxm - bxm, byM - pyM, pym - bym});
}

// Into the frame of the nearest base edge: x along it, the base towards +y.
void ruotaSulBordo(FormaPunzonamento& f)
{
    int j = f.indiceBordo;
    f.ruotata = true;
    f.rotazione = std::atan2(f.base.y[j + 1] - f.base.y[j], f.base.x[j + 1] - f.base.x[j]) -
                  std::numbers::pi;
    ruotaContorno(f.base, f.rotazione);
    ruotaContorno(f.baseAlFilo, f.rotazione);
    ruotaContorno(f.pilastro, f.rotazione);
    dimensioniContorno(f.pilastro, f.cx, f.cy);
}

// A rectangle's sides run along the frame's axes when it fills the box round it.
bool allineato(const Punti& pilastro, double cx, double cy)
{
    double xG, yG, area;
    baricentroPoligono(pilastro, xG, yG, area);
    return std::fabs(std::fabs(area) - cx * cy) <= 1e-9 * cx * cy;
}
} // namespace

GeometriaPerimetro& PerimetriTenuti::perimetro(double a, const DatiPerimPunz& b)
{
    if (!std::isfinite(a)) {
        costruisciGeometria(a, b, nonTenuto);
        return nonTenuto;
    }
    auto [it, nuovo] = perimetri.try_emplace({a, b.modoU0 != 0});
    it->second.chiesto = ++richieste;
    if (nuovo) {
        costruisciGeometria(a, b, it->second.geometria);
        if (perimetri.size() > maxPerimetri)
            sfoltisci();
    }
    return it->second.geometria;
}

void PerimetriTenuti::sfoltisci()
{
    std::vector<uint64_t> chiesti;
    chiesti.reserve(perimetri.size());
    for (const auto& [chiave, t] : perimetri)
        chiesti.push_back(t.chiesto);
    auto meta = chiesti.begin() + static_cast<std::ptrdiff_t>(chiesti.size() / 2);
    std::nth_element(chiesti.begin(), meta, chiesti.end());
    // The stamps are all different: the one just asked for is the latest and stays.
    std::erase_if(perimetri, [soglia = *meta](const auto& p) { return p.second.chiesto < soglia; });
}

FormaPunzonamento FormaPunzonamento::di(const DatiPerimPunz& b)
{
    FormaPunzonamento f;
    f.tipoPilastro = b.tipoPilastro;
    f.raggioPilastro = b.raggioPilastro;
    f.d = b.d;
    f.pilastroDato = f.pilastro = b.pilastro;
    f.baseData = f.base = b.base;
    dimensioniContorno(f.pilastro, f.cx, f.cy);
    // The control perimeters run to the base's real edges; only u0 leaves out the strip
    // between the column and an edge it stands near.
    f.posizione = classePilastro(f.pilastro, f.base, f.d, f.bordiToccati, f.indiceBordo);
    baseSulPilastro(f.pilastro, f.base, f.d, f.baseAlFilo);
    int indiceAlFilo;
    posizionePilastro(f.pilastro, f.baseAlFilo, f.bordiAlFilo, indiceAlFilo);
    if (f.posizione >= pilastroBordo && f.posizione <= pilastroTreBordi)
        ruotaSulBordo(f);
    f.aMax = distanzaMassima(f.pilastro, f.base);
    const bool rettangolo = f.tipoPilastro == sezRettangolare || f.tipoPilastro == sezRettangolareCava;
    f.tipoNelRiferimento = rettangolo && !allineato(f.pilastro, f.cx, f.cy) ? sezGenerica : f.tipoPilastro;

    f.pesiU1 = pesiStaccato(f.pilastro, f.base, f.d);
    f.baseU1 = baseDeiBordiToccati(f.base, f.bordiToccati, f.d, f.cx, f.cy);
    return f;
}

bool FormaPunzonamento::valePer(const DatiPerimPunz& b) const
{
    return tipoPilastro == b.tipoPilastro && stessiBit(raggioPilastro, b.raggioPilastro) &&
           stessiBit(d, b.d) && stessiBit(pilastroDato, b.pilastro) && stessiBit(baseData, b.base);
}

void FormaPunzonamento::applicaA(DatiPerimPunz& b)
{
    b.tipoPilastro = tipoNelRiferimento;
    b.pilastro = pilastro;
    b.base = base;
    b.baseAlFilo = baseAlFilo;
    b.bordiToccati = bordiToccati;
    b.bordiAlFilo = bordiAlFilo;
    b.indiceBordo = indiceBordo;
    b.posizione = posizione;
    b.cx = cx;
    b.cy = cy;
    if (ruotata) {
        ruotaPuntiInversa(1, &b.mEdY, &b.mEdX, 0, 0, rotazione, &b.mEdY, &b.mEdX);
        // The soil's plane is read back in the base's frame: by this turn too.
        b.reazione.ruota(b.reazione.rot + rotazione);
    }
    b.forma = this;
    b.perimetri = &perimetri;
}

FormaPunzonamento& MemoriaPerimetri::forma(const DatiPerimPunz& b)
{
    for (int i : {ultima, 1 - ultima}) {
        if (forme[i] && forme[i]->valePer(b)) {
            ultima = i;
            return *forme[i];
        }
    }
    ultima = 1 - ultima;
    forme[ultima] = std::make_unique<FormaPunzonamento>(FormaPunzonamento::di(b));
    return *forme[ultima];
}

int MemoriaPerimetri::nPerimetri() const
{
    int n = 0;
    for (const auto& f : forme)
        if (f)
            n += f->perimetri.n() + f->perimetriU1.n();
    return n;
}
