/*
 * Names, colours, writes and reads one archive element, leaving its own data to virtual operations
 * that report an error unless overridden. Writing puts the current marker before the data; reading
 * takes a float first and picks one of three layouts from it. Entries follow one another in the
 * file, so a data reader must consume exactly its own fields or the next entry is misread.
 */
#include "foundation/elem_base2.h"

#include "foundation/colori_elementi.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"

#include <cstdlib>

std::string taglioCaratteri(const std::string& testo, size_t n)
{
    size_t caratteri = 0;
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. With n = 1,
    // "àb" is three bytes and is cut at index 2, before the b.
    for (size_t i = 0; i < testo.size(); ++i) {
        bool inizio = (static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80;
        if (inizio && caratteri++ == n)
            return testo.substr(0, i);
    }
    return testo;
}

ElemBase2::ElemBase2(GestElemBase2* gestore) : gestore_(gestore)
{
    nuovoColore();
}

ElemBase2::~ElemBase2() = default;

void ElemBase2::nuovoColore()
{
    // Each channel falls between 2 and 251, so pure black and pure white cannot come up.
    int rosso = std::rand() % 250 + 2;
    int verde = std::rand() % 250 + 2;
    int blu = std::rand() % 250 + 2;
    coloreElemento = rosso | (verde << 8) | (blu << 16);
}

void ricominciaColoriElementi()
{
    // The C library's generator starts as if seeded with 1.
    std::srand(1);
}

void ElemBase2::impostaNome(const std::string& nuovo)
{
    nome = taglioCaratteri(nuovo, lunghezzaNome);
}

int ElemBase2::inputPropElemento(const ElemBase2&) { return erroreVirtuale("inputPropElemento"); }
int ElemBase2::scriviDatiElementoVar(FileBin&) { return erroreVirtuale("scriviDatiElementoVar"); }

int ElemBase2::leggiDatiElementoVar(FileBin&)
{
    erroreVirtuale("leggiDatiElementoVar");
    return 0;
}

int ElemBase2::leggiDatiElementoVarVecchio(FileBin&)
{
    erroreVirtuale("leggiDatiElementoVar");
    return 0;
}

int ElemBase2::scriviDatiElementoVarNew(FileBin&) { return erroreVirtuale("scriviDatiElementoVarNew"); }

int ElemBase2::leggiDatiElementoVarNew(FileBin&)
{
    erroreVirtuale("leggiDatiElementoVarNew");
    return 0;
}

int ElemBase2::primaDiEliminare() { return erroreVirtuale("primaDiEliminare"); }

int ElemBase2::inizializzaNuovo(int& flag)
{
    nuovoColore();
    if (!flag)
        return 1;
    // Cleared before the dialog opens, so it is 0 whatever the dialog returns.
    flag = 0;
    return dialogoNuovo(0, "");
}

int ElemBase2::dialogoNuovo(int, const std::string&)
{
    erroreVirtuale("dialogoNuovo");
    return 1;
}

int ElemBase2::scriviMarcato(FileBin& f)
{
    f.scriviFloat(marcatore);
    return scriviDatiElementoVar(f);
}

// An entry that ran past the end of the file is damaged whatever the element's reader
// says: its fields beyond the cut would be left as they were.
int ElemBase2::leggiMarcato(FileBin& f)
{
    float segno = 0;
    if (!f.leggiFloat(segno))
        return -1;
    int esito;
    if (segno == marcatore) {
        esito = leggiDatiElementoVar(f);
        // Refusal is tested first: elementoRifiutato is -2 and would otherwise end up as 0, a
        // damaged entry.
        esito = esito == elementoRifiutato ? letturaRifiutata : esito > 0 ? 1 : 0;
    } else if (segno == marcatoreVecchio)
        esito = leggiVecchio(f);
    else
        esito = leggiVecchissimo(f);
    return f.fallito() ? 0 : esito;
}

int ElemBase2::leggiVecchio(FileBin& f)
{
    std::string letto;
    f.leggiTesto(letto, 13);
    impostaNome(letto);
    ID_El = f.int32();
    f.salta(5 * 4);
    int esito = leggiDatiElementoVarVecchio(f);
    return esito == elementoRifiutato ? letturaRifiutata : esito ? 1 : 0;
}

int ElemBase2::leggiVecchissimo(FileBin& f)
{
    int esito = leggiDatiElementoVarVecchio(f);
    if (!esito)
        return 0;
    // Here the id and name follow the data, the reverse of leggiVecchio, so they can be found only
    // after the element's reader has finished.
    ID_El = f.int32();
    f.salta(4);
    std::string letto;
    f.leggiTesto(letto, 13);
    impostaNome(letto);
    int32_t x = f.int32();
    f.salta(x == 123 ? 4 : 8);
    int16_t coda = 0;
    // The closing 1 shows that the reading kept in step with the layout; a refusal is passed on
    // only after this test, because the next entry must follow it.
    if (!f.leggiInt16(coda) || coda != 1)
        return 0;
    return esito == elementoRifiutato ? letturaRifiutata : 1;
}
