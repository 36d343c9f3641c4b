/*
 * Turns the site hazard into the pseudo-static coefficients and the three bearing-capacity
 * factors, and keeps track of which factors were typed by hand. The chain runs from ag and S to
 * amax, then with beta to kh and kv, and from the SLV kh with the friction angle to the factors. A
 * full calculation overwrites typed factors, while fattoriCorrezioneUsati honours them and works
 * out the rest afresh. The typed marks travel separately, through a small text file.
 */
#include "seismic/coefficienti_sismici.h"

#include "seismic/dati_sismici2.h"

#include <cmath>
#include <filesystem>
#include <fstream>

double calcolaBeta(int catSottosuolo, double ag)
{
    // The table's bands are in g, ag is kept in tenths of g: 0.2 g is 2, 0.1 g is 1.
    bool rocciaA = catSottosuolo == 0;
    // The comparisons are strict, so a value on a boundary takes the lower band: ag = 2 on
    // category 1 gives 0.24, not 0.28.
    if (ag > 2)
        return rocciaA ? 0.30 : 0.28;
    if (ag > 1)
        return rocciaA ? 0.27 : 0.24;
    return 0.20; // also for a value that is not a number
}

double fattoreCorrezioneZq(double kh, double attritoGradi)
{
    double base = 1 - kh / std::tan(attritoGradi * M_PI / 180);
    // A negative base with a fractional exponent would give NaN. With kh 0.1 and 30 degrees the
    // base is about 0.827 and the result about 0.936.
    return base > 0 ? std::pow(base, 0.35) : 0.0;
}

void calcolaCoefficienti(DatiSismici2& d, double attritoGradi)
{
    // accGravita is in cm/s², so c is g in m/s². With ag 2, S 1.2 and a category other than 0,
    // amax is 0.24 g (about 2.35), beta 0.24, kh 0.0576 and kv 0.0288.
    double c = 0.01 * d.accGravita;
    for (int i = 0; i < 4; ++i)
        d.amax[i] = d.ag[i] * d.S[i] * c * 0.1;
    for (int i = 0; i < 4; ++i)
        d.betaS[i] = calcolaBeta(d.catSottosuolo, d.ag[i]);
    for (int i = 0; i < 4; ++i)
        d.kh[i] = d.betaS[i] * d.amax[i] / c;
    for (int i = 0; i < 4; ++i)
        d.kv[i] = 0.5 * d.kh[i];
    FattoriCorrezioneSismica z = fattoriCorrezioneSismica(d.kh[2], attritoGradi);
    d.zc = z.zc, d.zq = z.zq, d.zg = z.zg;
    // The stored factors are now all computed ones, so no typed mark may survive.
    d.fattoriZDigitati = 0;
}

FattoriCorrezioneSismica fattoriCorrezioneUsati(const DatiSismici2& dati, double attritoGradi)
{
    FattoriCorrezioneSismica z = fattoriCorrezioneSismica(dati.kh[2], attritoGradi);
    if (dati.fattoriZDigitati & digitatoZc)
        z.zc = dati.zc;
    if (dati.fattoriZDigitati & digitatoZq)
        z.zq = dati.zq;
    if (dati.fattoriZDigitati & digitatoZg)
        z.zg = dati.zg;
    return z;
}

namespace {
const struct {
    uint8_t bit;
    const char* nome;
} nomiFattori[] = {{digitatoZc, "Zc"}, {digitatoZq, "Zq"}, {digitatoZg, "Zg"}};
}  // namespace

uint8_t leggiFattoriZDigitati(const std::string& dirLavoro)
{
    // The name is appended without a separator, so dirLavoro must already end with one.
    std::ifstream f(dirLavoro + fileFattoriZDigitati);
    if (!f)
        return 0;
    // A file whose content names no factor (an older job's "1") had them all typed.
    uint8_t digitati = 0;
    for (std::string parola; f >> parola;)
        for (const auto& n : nomiFattori)
            if (parola == n.nome)
                digitati |= n.bit;
    return digitati ? digitati : digitatiTutti;
}

bool scriviFattoriZDigitati(const std::string& dirLavoro, uint8_t digitati)
{
    const std::string file = dirLavoro + fileFattoriZDigitati;
    digitati &= digitatiTutti;
    if (!digitati) {
        // Removing a file that does not exist sets no error, so having nothing to clear counts as
        // success.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return !ec;
    }
    std::ofstream f(file);
    if (digitati == digitatiTutti) {
        // This names no factor, which the reader takes as all three.
        f << "1\n";
    } else {
        const char* spazio = "";
        for (const auto& n : nomiFattori)
            if (digitati & n.bit) {
                f << spazio << n.nome;
                spazio = " ";
            }
        f << "\n";
    }
    return static_cast<bool>(f);
}

FattoriCorrezioneSismica fattoriCorrezioneSismica(double khSLV, double attritoGradi)
{
    FattoriCorrezioneSismica z;
    // Without friction the tangent would be a zero divisor; the built-in factors of 1 stay.
    if (attritoGradi != 0) {
        z.zq = z.zg = fattoreCorrezioneZq(khSLV, attritoGradi);
        z.zc = 1 - 0.32 * khSLV;
    }
    return z;
}
