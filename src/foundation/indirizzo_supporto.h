#pragma once
// The recipient of the error-report mail is a setting of the profile file, so that a
// site can send its reports to its own support.
#include <string>

extern const char* const indirizzoSupportoPredefinito;

// "SUPPORTO"/"indirizzo" of the program's profile file, or the built-in address.
std::string leggiIndirizzoSupporto();
