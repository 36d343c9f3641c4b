/*
 * Builds the site address and the tracked web addresses from one host name, which also goes into
 * the campaign value of the query.
 */
#include "shell/versione.h"

#include "foundation/testi.h"

const char* const hostSito = "www.quzeto.it";
const char* const indirizzoEmail = "info@quzeto.it";

std::string componiIndirizzoWeb(const std::string& indirizzo, const std::string& utmTerm,
                                const std::string& utmContent, int annoProgramma)
{
    std::string campagna = std::string("Software_") + hostSito;
    // Dots become underscores: a host "a.b" would give "Software_a_b".
    for (char& c : campagna)
        if (c == '.')
            c = '_';
    return formatta("%s?utm_source=%s&utm_medium=%s&utm_term=%s&utm_content=%s&utm_campaign=%s", indirizzo,
                    std::string("Quzeto"), "Reg" + std::to_string(annoProgramma), utmTerm, utmContent, campagna);
}

std::string indirizzoSito()
{
    return std::string("https://") + hostSito;
}
