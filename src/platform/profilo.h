#pragma once
// Profile (.ini) files with the rules the program was written against: sections and keys
// are found without regard to case, a missing file or key gives the caller's default,
// integers are written as plain decimals. A file named without a folder lives in the
// per-user configuration folder (cartellaConfigurazione).
#include <string>

// The path a profile name stands for: the name as it is when it holds a folder,
// otherwise the configuration folder followed by the name.
std::string percorsoProfilo(const std::string& nomeFile);

// The value of the key, without surrounding blanks and without one pair of enclosing
// double quotes; the default when the file, the section or the key is missing.
std::string leggiProfiloTesto(const std::string& sezione, const std::string& chiave,
                              const std::string& predefinito, const std::string& nomeFile);
// The leading decimal integer of the value (optional sign); 0 when the value is not a
// number; the default when the key is missing or its value empty.
int leggiProfiloIntero(const std::string& sezione, const std::string& chiave, int predefinito,
                       const std::string& nomeFile);

// Sets the key, adding the section and the key where missing and keeping every other line.
// Creates the file (and the configuration folder) when missing. false when not written.
bool scriviProfiloTesto(const std::string& sezione, const std::string& chiave,
                        const std::string& valore, const std::string& nomeFile);
bool scriviProfiloIntero(const std::string& sezione, const std::string& chiave, int valore,
                         const std::string& nomeFile);
