#pragma once
// Values the shell sets once at start-up and every subsystem reads.
#include <string>

extern std::string titoloErrore;       // caption of error boxes, text 10316
extern std::string titoloAvviso;       // caption of warning and question boxes, text 10395
extern std::string nomeProgramma;      // short program name
extern std::string indirizzoSupporto;  // recipient of the error-report mail (a setting)
extern int edizione;                   // 0 Italian, 1 Spanish, other English; always 0 here
extern const char* const nomeFileIni;  // the program's profile file, without a folder
extern float versioneDati;             // data version written as the header of every file
extern int metodoCalcolo;              // 1 limit states, 0 allowable stresses
extern int sollecitazioniK;            // 1 loads typed in the large force unit
extern std::string unitaMonetaria;     // currency symbol, at most 19 characters
extern std::string nomeDatiDefault;    // text 10579, default file name of records and archives
extern int decimaliQuote;              // decimals of measured dimension texts
extern int scalaStampa;                // multiplier of figure coordinates on a printer
extern std::string cartellaGuida;      // folder of the help pages, ending in '/'
