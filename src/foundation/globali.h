#pragma once
// Values the shell sets once at start-up and every subsystem reads.
#include "foundation/metodo_calcolo.h"

#include <string>

extern std::string titoloErrore;       // caption of error boxes, text 10316
extern std::string titoloAvviso;       // caption of warning and question boxes, text 10395
extern std::string nomeProgramma;      // short program name
extern std::string indirizzoSupporto;  // recipient of the error-report mail (a setting)
extern int edizione;                   // 0 Italian, 1 Spanish, other English; always 0 here
extern const char* const nomeFileIni;  // the program's profile file, without a folder
extern float versioneDati;             // data version written as the header of every file
extern MetodoCalcolo metodoCalcolo;    // the configured method of the calculations
extern int sollecitazioniK;            // 1 loads typed in the large force unit
extern std::string unitaMonetaria;     // currency symbol, at most 19 characters
extern std::string nomeDatiDefault;    // text 10579, default file name of records and archives
extern int decimaliQuote;              // decimals of measured dimension texts
extern int scalaStampa;                // multiplier of figure coordinates on a printer
extern std::string cartellaGuida;      // folder of the help pages, ending in '/'

// Layout of the plain-text report (kept in the configuration, edited nowhere visible).
extern int numeroRighe;            // lines per page
extern int distanzaNumeroPagina;   // margin of the page number
extern unsigned char paginazione;  // 1 prints page numbers
extern int numeroPrimaPagina;
extern int margineSinistro;        // characters of left margin
// Styles of the calculation report: 0 normal text, 1 titles, 2 table headings, 3 tables,
// 4 the fixed-pitch text (never stored). Colours 0x00BBGGRR; -1 no colour of its own.
extern std::string fontRelazione[5];
extern int dimFontRelazione[5];
extern unsigned char stileFontRelazione[5];  // bit 0 bold, 1 italic, 2 underline, 3 strikeout
// [0-3] the texts' colours, [4] table-heading background, [5] table background, [6] table lines.
extern int coloriRelazione[7];
extern unsigned char centraTabelle;
