#pragma once
// The maker's web host and mail address (the program's version: foundation/versione_programma.h).
#include <string>

extern const char* const hostSito;        // lower case, without scheme
extern const char* const indirizzoEmail;  // lower case

// A web address with the tracking query every address the program opens carries; the
// year is that of the program file's last write.
std::string componiIndirizzoWeb(const std::string& indirizzo, const std::string& utmTerm,
                                const std::string& utmContent, int annoProgramma);
// The maker's site with its scheme.
std::string indirizzoSito();
