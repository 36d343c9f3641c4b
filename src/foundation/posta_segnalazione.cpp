/*
 * Builds the error-report link by filling a fixed template. The version is refreshed, the template
 * is chosen by edizione, and riempi puts in the four fields, each encoded by codificaPercento.
 */
#include "foundation/posta_segnalazione.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "foundation/versione_programma.h"

namespace {
// The four "%s" stand for address, program, version and message. Both templates must keep this
// order, because riempi fills them by position.
const char* const modelloItaliano =
    "mailto:%s?subject=Segnalazione%20%20errore&body=%20%20Program=%s%20%20%s;%20%20%s."
    "%20%20%20%20%20%20%20Per meglio rintracciare l'errore, allegare il file .zip creato col "
    "comando Utilita'=>Archivia lavoro.%20%20%20%20%20%20In che momento e' avvenuto l'errore?";

const char* const modelloSpagnolo =
    "mailto:%s?subject=Identificación%20%20error&body=%20%20Program=%s%20%20%s;%20%20%s."
    "%20%20%20%20%20%20%20Para identificar mejor el error, adjuntar el file .zip creado con el "
    "comando Instrumentos=>Salvar trabajo.%20%20%20%20%20%20Cuándo sucedió el error?";

// Puts the fields in place of the template's "%s" in order; every other character,
// "%20" included, stays as it is.
std::string riempi(const std::string& modello, const std::string (&campi)[4])
{
    std::string r;
    size_t campo = 0;
    for (size_t i = 0; i < modello.size(); ++i) {
        // The "%" of "%20" is followed by "2" and so passes through as text. The test on campo
        // keeps the index inside the four fields.
        if (modello[i] == '%' && i + 1 < modello.size() && modello[i + 1] == 's' && campo < 4) {
            // The encoded field goes straight to the result and is not scanned again, so a "%s"
            // inside a message is not taken for a field.
            r += codificaPercento(campi[campo++]);
            ++i;
        } else {
            r += modello[i];
        }
    }
    return r;
}
}

std::string codificaPercento(const std::string& testo)
{
    static const char cifre[] = "0123456789ABCDEF";
    std::string r;
    // Read as unsigned, so that bytes above 127 give a shift result from 0 to 15 and not a
    // negative index into cifre.
    for (unsigned char c : testo) {
        bool libero = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~' || c == '@';
        if (libero) {
            r += static_cast<char>(c);
        } else {
            r += '%';
            // High half first, then the low one: a blank, 32, gives 2 and 0, hence "%20".
            r += cifre[c >> 4];
            r += cifre[c & 15];
        }
    }
    return r;
}

std::string collegamentoSegnalazione(const std::string& messaggio)
{
    // Has to come before the four numbers are read in the next statement.
    leggiVersioneProgramma();
    std::string versione = formatta("Ver.%d.%d.%d.%d", versioneProgramma[0], versioneProgramma[1],
                                    versioneProgramma[2], versioneProgramma[3]);
    const std::string campi[4] = {indirizzoSupporto, nomeProgramma, versione, messaggio};
    return riempi(edizione == 1 ? modelloSpagnolo : modelloItaliano, campi);
}
