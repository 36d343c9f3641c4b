#pragma once
// Names and folders of a job: "<folder>/<name>.quz" beside its work folder
// "<folder>/<name>.lav/". The unnamed job is "Senzanome" in any letter case.
#include "foundation/parti_percorso.h"

#include <string>

bool uguali(const std::string& a, const std::string& b);  // without regard to ASCII case
// The unnamed job's name, text 10578.
std::string nomeSenzanome();
bool eSenzanome(const std::string& nomeLavoro);
std::string cartellaLavoroDi(const std::string& dirLavoro, const std::string& nomeLavoro);
