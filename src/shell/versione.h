#pragma once
// The program's version, set by the build, and the maker's web host and mail address.
#include <string>

struct VersioneProgramma {
    int maggiore, minore, rilascio, build;
};
VersioneProgramma versioneProgramma();

extern const char* const hostSito;        // lower case, without scheme
extern const char* const indirizzoEmail;  // lower case

// A web address with the tracking query every address the program opens carries; the
// year is that of the program file's last write.
std::string componiIndirizzoWeb(const std::string& indirizzo, const std::string& utmTerm,
                                const std::string& utmContent, int annoProgramma);
// The maker's site with its scheme.
std::string indirizzoSito();
