#pragma once
// The prepared error-report mail: a "mailto:" link to the support address with the
// program, its version and the message, in the wording of the edition.
#include <string>

// Percent-encodes every byte but letters, digits, "-._~" and "@".
std::string codificaPercento(const std::string& testo);

// The link for the message, with indirizzoSupporto, nomeProgramma, the version of
// leggiVersioneProgramma ("Ver.%d.%d.%d.%d") and the message, each percent-encoded and
// put in place of its field, so that none of them can add headers or break the "%20"
// blanks of the template.
std::string collegamentoSegnalazione(const std::string& messaggio);
