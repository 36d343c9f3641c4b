#pragma once
// The validation report shipped as "Valid/ValidQuz.rtf": every reference job run through
// the job runner, with its data, the program's key results and the values worked
// independently beside them. tools/genera_validazione.sh writes it into data/Valid/.
#include <string>

// Runs the reference jobs under cartellaLavori and writes the report to nomeFile; false
// when a job leaves no results or the file cannot be written.
bool scriviValidazione(const std::string& nomeFile, const std::string& cartellaLavori);
