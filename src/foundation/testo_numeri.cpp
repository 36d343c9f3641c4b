#include "foundation/testo_numeri.h"

#include "foundation/testi.h"

#include <climits>
#include <cmath>
#include <cstdlib>

const char* const caratteriNumero = "Ee-+1234567890.";

bool testoNumero(const std::string& testo, double& valore)
{
    char* fine = nullptr;
    valore = std::strtod(testo.c_str(), &fine);
    return *fine == '\0';
}

bool caratteriValidi(const std::string& testo, const std::string& ammessi)
{
    return testo.find_first_not_of(ammessi) == std::string::npos;
}

bool leggiNumeroRiga(const std::string& riga, int n, double& valore)
{
    std::string run;
    int contati = 0;
    for (char c : riga) {
        if (std::string_view(caratteriNumero).find(c) != std::string_view::npos) {
            run += c;
            continue;
        }
        if (!run.empty() && ++contati == n) {
            double v = 0;
            if (testoNumero(run, v)) {
                valore = v;
                return true;
            }
        }
        run.clear();
    }
    return false;
}

double testoDouble(const std::string& testo)
{
    return std::strtod(testo.c_str(), nullptr);
}

int32_t testoIntero(const std::string& testo)
{
    double v = std::trunc(testoDouble(testo));
    if (std::isnan(v))
        return 0;
    if (v >= INT32_MAX)
        return INT32_MAX;
    if (v <= INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

std::string testoValore(double valore, int decimali)
{
    return formatta("%.*f", decimali, valore);
}

std::string suggerimentoIntervallo(double minimo, double massimo, int decimali)
{
    return formatta(" (%.*f ÷ %.*f)", decimali, minimo, decimali, massimo);
}

namespace {
std::string primaRiga(const std::string& nomeCampo)
{
    std::string r = caricaTesto(10337, nomeCampo);
    size_t e = r.find('&');
    if (e != std::string::npos)
        r.erase(e, 1);
    return r;
}
}

std::string controllaTestoCampo(const std::string& testo, double minimo, double massimo,
                                const std::string& nomeCampo, const std::string& suggerimento,
                                bool intero)
{
    if (!caratteriValidi(testo, caratteriNumero))
        return primaRiga(nomeCampo) + "\n" + caricaTesto(10338);
    // A text that is not one whole number ("1.2.5", "12-5") would be read as its leading
    // part, a value the user did not type: it is refused with the range.
    double valore = 0;
    if (testoNumero(testo, valore) && minimo <= valore && valore <= massimo
        && (!intero || valore == std::trunc(valore)))
        return {};
    return primaRiga(nomeCampo) + "\n" + caricaTesto(10339, suggerimento);
}

void impostaStileFont(uint8_t& stile, int numero)
{
    stile = 0;
    if (numero >= 1 && numero <= 3)
        stile = static_cast<uint8_t>(1u << numero);
}
