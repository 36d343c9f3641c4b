// The archive record of a shape (layout 231, 312 + 16 x nVertici bytes after the
// archive's marker) and the readers of every older layout. The description is not kept.
// A record whose vertex count is outside 0..120, or that ends early, is damaged: the archive
// stops at it. A whole record with a vertex that is not a number or lies beyond 1e6 cm
// (10 km) is refused alone: the archive goes on with the shapes after it.
#include "sections/forma_sez.h"

#include "platform/file_bin.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
constexpr int32_t layoutCorrente = 231;

bool contoValido(int32_t n) { return n >= 0 && n <= maxVerticiSezione; }

// Beyond the outline's own bounding-box start (1e6 cm) a coordinate is damage, and the
// drawing would convert it to pixels.
bool coordinataValida(double v) { return coordinataSezioneValida(v); }

bool ugualeSenzaMaiuscole(const std::string& a, const char* b)
{
    std::string s(b);
    return a.size() == s.size()
        && std::equal(a.begin(), a.end(), s.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}

const Vertice* verticeFuoriLimite(const Vertice* v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!coordinataValida(v[i].x) || !coordinataValida(v[i].y))
            return v + i;
    return nullptr;
}

// The nine dimension doubles, the six properties and the diameter and angle.
static void scriviMisure(FileBin& f, const FormaSez& s)
{
    for (double v : {s.base, s.altezza, s.baseSup, s.baseInf, s.spessoreSup, s.spessoreInf,
                     s.xBaricentro, s.yBaricentro, s.angoloRotazione, s.area,
                     s.inerziaTorsionale, s.inerziaX, s.inerziaY, s.areaTaglioX,
                     s.areaTaglioY, s.diametroEquivalente, s.angoloV})
        f.scriviDouble(v);
}

static void leggiMisure(FileBin& f, FormaSez& s)
{
    for (double* v : {&s.base, &s.altezza, &s.baseSup, &s.baseInf, &s.spessoreSup,
                      &s.spessoreInf, &s.xBaricentro, &s.yBaricentro, &s.angoloRotazione,
                      &s.area, &s.inerziaTorsionale, &s.inerziaX, &s.inerziaY,
                      &s.areaTaglioX, &s.areaTaglioY, &s.diametroEquivalente, &s.angoloV})
        f.leggiDouble(*v);
}

static void leggiDatiProfilo(FileBin& f, FormaSez& s)
{
    for (double* v : {&s.raggioRaccordo, &s.datoProfiloRiservato, &s.distanzaProfili,
                      &s.spessoreAnimaCentrale})
        f.leggiDouble(*v);
}

static void leggiPiatti(FileBin& f, FormaSez& s)
{
    for (double* v : {&s.basePiattoSup, &s.spessorePiattoSup, &s.basePiattoInf,
                      &s.spessorePiattoInf})
        f.leggiDouble(*v);
}

int FormaSez::scriviDatiElementoVar(FileBin& f)
{
    f.scriviInt32(layoutCorrente);
    f.scriviTesto(nome, 30);
    f.scriviInt32(ID_El);
    scriviMisure(f, *this);
    for (int32_t v : {static_cast<int32_t>(tipoSezione), static_cast<int32_t>(sottotipo), nLati,
                      nVertici})
        f.scriviInt32(v);
    f.scriviTesto(nomeProfilo, 50);
    for (double v : {raggioRaccordo, datoProfiloRiservato, distanzaProfili,
                     spessoreAnimaCentrale, basePiattoSup, spessorePiattoSup, basePiattoInf,
                     spessorePiattoInf})
        f.scriviDouble(v);
    f.scriviInt32(curvaInstabilita);
    for (int i = 0; i < nVertici; ++i) {
        f.scriviDouble(vertici[i].x);
        f.scriviDouble(vertici[i].y);
    }
    f.scriviInt32(coloreElemento);
    return f.fallito() ? -1 : 1;
}

// All n vertices, so that the file goes on right after them; false when one of them is not
// a sensible coordinate (the outline is then left empty).
static bool leggiCoppie(FileBin& f, FormaSez& s, int32_t n)
{
    s.nVertici = n;
    for (int i = 0; i < n; ++i) {
        f.leggiDouble(s.vertici[i].x);
        f.leggiDouble(s.vertici[i].y);
    }
    if (!verticeFuoriLimite(s.vertici.data(), n))
        return true;
    s.vertici.fill(Vertice{});
    s.nVertici = 0;
    return false;
}

// The vertex count, then its vertices: 1 read, 0 when the count cannot be held or the file
// ends, elementoRifiutato when read whole with a vertex beyond the limit.
int FormaSez::leggiVertici(FileBin& f)
{
    int32_t n = f.int32();
    if (f.fallito() || !contoValido(n))
        return 0;
    bool entro = leggiCoppie(f, *this, n);
    if (f.fallito())
        return 0;
    return entro ? 1 : elementoRifiutato;
}

int FormaSez::leggiDatiElementoVar(FileBin& f)
{
    int32_t layout = f.int32();
    nome = f.testo(layout < layoutCorrente ? 13 : 30);
    ID_El = f.int32();
    leggiMisure(f, *this);
    tipoSezione = static_cast<TipoSezione>(f.int32());
    sottotipo = static_cast<SottotipoTRovescia>(f.int32());
    nLati = f.int32();
    int32_t n = f.int32();
    if (f.fallito() || !contoValido(n))
        return 0;
    nomeProfilo = f.testo(50);
    leggiDatiProfilo(f, *this);
    leggiPiatti(f, *this);
    curvaInstabilita = f.int32();
    bool entro = leggiCoppie(f, *this, n);
    if (layout >= 230)
        coloreElemento = f.int32();
    if (f.fallito())
        return 0;
    return entro ? 1 : elementoRifiutato;
}

int FormaSez::leggiDatiElementoVarVecchio(FileBin& f)
{
    std::string chiave = f.testo(20);
    if (ugualeSenzaMaiuscole(chiave, "new")) {
        int32_t layout = f.int32();
        leggiMisure(f, *this);
        tipoSezione = static_cast<TipoSezione>(f.int32());
        sottotipo = static_cast<SottotipoTRovescia>(f.int32());
        nLati = f.int32();
        int vertici = leggiVertici(f);
        if (vertici == 0)
            return 0;
        if (layout >= 226)
            nomeProfilo = f.testo(50);
        if (layout >= 227)
            leggiDatiProfilo(f, *this);
        if (layout >= 228)
            leggiPiatti(f, *this);
        if (layout >= 229)
            curvaInstabilita = f.int32();
        return f.fallito() ? 0 : vertici;
    }
    f.salta(20);
    leggiMisure(f, *this);
    double segno = f.reale64();
    if (segno == 123.0) {
        int32_t versione = f.int32();
        if (versione >= 125)
            sottotipo = static_cast<SottotipoTRovescia>(f.int32());
    } else {
        f.salta(23 * 8 + 6 * 4);
    }
    tipoSezione = static_cast<TipoSezione>(f.int32());
    if (tipoSezione == sezTRovescia)
        calcSottotipoTRovescia();
    nLati = f.int32();
    int vertici = leggiVertici(f);
    return f.fallito() ? 0 : vertici;
}
