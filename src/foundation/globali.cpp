/*
 * Defines the shared settings with the values they hold until other code sets them. The texts
 * without an initializer start empty.
 */
#include "foundation/globali.h"

std::string titoloErrore;
std::string titoloAvviso;
std::string nomeProgramma;
std::string indirizzoSupporto;
int edizione = 0;
const char* const nomeFileIni = "quzetis.ini";
float versioneDati = 5.0f;
MetodoCalcolo metodoCalcolo = MetodoCalcolo::statiLimite;
int sollecitazioniK = 0;
std::string unitaMonetaria;
std::string nomeDatiDefault;
int decimaliQuote = 0;
int scalaStampa = 0;
std::string cartellaGuida;
int numeroRighe = 64;
int distanzaNumeroPagina = 47;
unsigned char paginazione = 0;
int numeroPrimaPagina = 1;
int margineSinistro = 3;
std::string fontRelazione[5] = {"Times New Roman", "Times New Roman", "Times New Roman", "Times New Roman",
                                 "Courier New"};
int dimFontRelazione[5] = {10, 12, 8, 8, 8};
unsigned char stileFontRelazione[5] = {};
// Black texts, a grey heading background with 192 in each channel, a white table background and
// black lines.
int coloriRelazione[7] = {0, 0, 0, 0, 0xC0C0C0, 0xFFFFFF, 0};
unsigned char centraTabelle = 1;
