#include "foundation/globali.h"

std::string titoloErrore;
std::string titoloAvviso;
std::string nomeProgramma;
std::string indirizzoSupporto;
int edizione = 0;
const char* const nomeFileIni = "quzetis.ini";
float versioneDati = 5.0f;
int metodoCalcolo = 1;
int sollecitazioniK = 0;
std::string unitaMonetaria;
std::string nomeDatiDefault;
int decimaliQuote = 0;
int scalaStampa = 0;
std::string cartellaGuida;
