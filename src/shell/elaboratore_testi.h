#pragma once
// The word processor a new configuration names: the first of "lowriter" and "libreoffice"
// found on the PATH, as a full path; empty when neither is installed.
#include <string>

std::string elaboratoreTestiPredefinito();
// The full path of an executable file found on the given search path ("a:b:c"), or empty.
std::string trovaProgramma(const std::string& nome, const std::string& percorsoRicerca);
