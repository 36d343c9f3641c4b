// The program's configuration values: defaults, applying them, and the first
// configuration of a start without a readable file.
#include "drawing/colori_grafici.h"
#include "drawing/dati_cad.h"
#include "drawing/fdc.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "shell/prog_quzeto.h"

// Puts the settings back to their starting values in memory; the configuration file is not
// touched. The base class goes first, so values set here win over its own. The calculation method
// and the drawing colours are program-wide, not members of this object.
void ProgQuzeto::configurazioneDefault()
{
    ProgGen::configurazioneDefault();
    unitaDiametri = 0;
    sistemaUnita = SistemaUnita::si;
    impostaMetodoConfigurato(MetodoCalcolo::statiLimite);
    larghezzaPannello = 160;
    visibilitaPannello = 1;
    posizionePannello = 1;
    minutiSalvataggio = 10;
    coloriDefault();
    unitaMonetaria = caricaTesto(10282);
    for (int i = 0; i < 4; ++i)
        righeIntestazione[i] = caricaTesto(10890 + i);
    dirImportSoll = dirProgramma;
    temaGrafico = 3;
    partiRelazione = {1, 1, 1, 1, 1};
    // The CAD settings and the drawing may not exist yet; each is reset only when it is there.
    if (datiCad)
        datiCad->valoriDefault();
    if (fdc)
        fdc->vistaPredefinita(10);
    stiliRelazioneDefault();
}

// Colours hold red in the lowest byte and blue in the highest: 0x0000FF is red and 0x800000 is
// navy.
void ProgQuzeto::coloriDefault()
{
    coloreSfondoGrafico = 0xFFFFFF;  // white
    coloreAssi = 0x808000;           // teal
    coloreLineeCls = 0x008000;       // green
    coloreTratteggio = 0x800000;     // navy
    coloreSfondo = 0x000000;         // black
    coloreTestoQuote = 0xFF00FF;     // fuchsia
    coloreLineeQuote = 0x0000FF;     // red
    colorePuntatore = 0x00FF00;      // lime
}

void ProgQuzeto::stiliRelazioneDefault()
{
    for (int i = 0; i < 4; ++i)
        fontRelazione[i] = "Times New Roman";
    // The configuration file stores the first four fonts; this fifth one is set here.
    fontRelazione[4] = "Courier New";
    const int dimensioni[5] = {10, 12, 8, 8, 8};
    for (int i = 0; i < 5; ++i)
        dimFontRelazione[i] = dimensioni[i];
    for (int i = 0; i < 4; ++i)
        stileFontRelazione[i] = 0;
    const int colori[7] = {0, 0, 0, 0, 0xC0C0C0, 0xFFFFFF, 0};
    for (int i = 0; i < 7; ++i)
        coloriRelazione[i] = colori[i];
    centraTabelle = 1;
}

void ProgQuzeto::applicaConfigurazione()
{
    impostaEtichetteUnita();
    impostaTimer();
}

// The file is written once, after the last dialog, so it takes the values as all three leave them.
void ProgQuzeto::primaConfigurazione()
{
    dialogoConfigurazione();
    if (datiCad)
        datiCad->inputDati();
    dialogoOpzioniRelazione();
    scriviConfigurazione();
}
