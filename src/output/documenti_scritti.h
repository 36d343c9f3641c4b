#pragma once
// The documents the program writes into a job's work folder, as it wrote them: beside them
// the fingerprint of each one's bytes, so that a document changed since (the engineer's
// notes added in the report editor) is told from one the program may write over.
#include <ctime>
#include <string>

namespace documenti_scritti {

constexpr const char* nomeFile = "documenti.imp";

// Records the document just written, by its fingerprint; false when the record cannot be
// written.
bool registra(const std::string& percorso);
// Whether the document exists and is not what the program last wrote there: changed
// since, or written by an earlier program that kept no fingerprint of it.
bool modificato(const std::string& percorso);
// The free name that keeps a document aside with the time given: "Relaz.rtf" becomes
// "Relaz 2026-12-14 18.47.rtf" in the same folder, " (2)" and on when that is taken.
std::string nomeDatato(const std::string& percorso, std::time_t quando);

// What to do with a changed report before a new one is written over it.
enum class Scelta { scrivi, lascia };
// Asks, when the report changed since the program wrote it: keep it under a dated name and
// write the new one (the default), write over it, or leave it as it is (perAprire: to open
// it as it is). scrivi: the new report may be written, the old one kept when so chosen.
Scelta primaDiSovrascrivere(const std::string& percorso, bool perAprire);

}  // namespace documenti_scritti
