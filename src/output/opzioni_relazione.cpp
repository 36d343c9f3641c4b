/*
 * Copies the report options between the configuration's globals and an OpzioniRelazione, one
 * function for each direction. An option added to the structure has to be copied in both, or it is
 * lost on the way. The globals keep flags and colours as ints, so these are converted here.
 */
#include "output/opzioni_relazione.h"

#include "foundation/globali.h"

// The configuration keeps the options in its globals, which its file and its dialogs fill;
// the documents read them there, so a changed option takes effect with the next document.
OpzioniRelazione opzioniRelazione()
{
    OpzioniRelazione o;
    for (int i = 0; i < 5; ++i) {
        o.fontRelazione[i] = fontRelazione[i];
        o.dimFontRelazione[i] = dimFontRelazione[i];
    }
    for (int i = 0; i < 4; ++i)
        o.stileFontRelazione[i] = stileFontRelazione[i];
    // The cast keeps the bits, so a stored -1 becomes senzaColore, and impostaOpzioniRelazione
    // turns it back into -1.
    for (int i = 0; i < 7; ++i)
        o.coloriRelazione[i] = static_cast<uint32_t>(coloriRelazione[i]);
    o.centraTabelle = centraTabelle != 0;
    o.numeroPrimaPagina = numeroPrimaPagina;
    o.righePerPaginaRelazione = numeroRighe;
    o.inserisciNumeroPagina = paginazione != 0;
    o.distanzaNumeroPagina = distanzaNumeroPagina;
    o.margineSinistroRelazione = margineSinistro;
    return o;
}

void impostaOpzioniRelazione(const OpzioniRelazione& o)
{
    for (int i = 0; i < 5; ++i) {
        fontRelazione[i] = o.fontRelazione[i];
        dimFontRelazione[i] = o.dimFontRelazione[i];
    }
    // Only four styles exist for the five fonts: index 4 has a name and a size but no style.
    for (int i = 0; i < 4; ++i)
        stileFontRelazione[i] = o.stileFontRelazione[i];
    for (int i = 0; i < 7; ++i)
        coloriRelazione[i] = static_cast<int>(o.coloriRelazione[i]);
    centraTabelle = o.centraTabelle ? 1 : 0;
    numeroPrimaPagina = o.numeroPrimaPagina;
    numeroRighe = o.righePerPaginaRelazione;
    paginazione = o.inserisciNumeroPagina ? 1 : 0;
    distanzaNumeroPagina = o.distanzaNumeroPagina;
    margineSinistro = o.margineSinistroRelazione;
}

const std::string& sitoDitta()
{
    static const std::string sito = "www.quzeto.it";
    return sito;
}

// Swaps the red and blue bytes and drops the top one: 0x800000 becomes 0x000080. senzaColore would
// come out as white, 0xFFFFFF, so test for it before converting.
uint32_t rgbDaColoreWindows(uint32_t colore)
{
    return ((colore & 0xFF) << 16) | (colore & 0xFF00) | ((colore >> 16) & 0xFF);
}
