#include "seismic/coefficienti_sismici.h"

#include "seismic/dati_sismici2.h"

#include <cmath>
#include <filesystem>
#include <fstream>

double calcolaBeta(int catSottosuolo, double ag)
{
    // The table's bands are in g, ag is kept in tenths of g: 0.2 g is 2, 0.1 g is 1.
    bool rocciaA = catSottosuolo == 0;
    if (ag > 2)
        return rocciaA ? 0.30 : 0.28;
    if (ag > 1)
        return rocciaA ? 0.27 : 0.24;
    return 0.20; // also for a value that is not a number
}

double fattoreCorrezioneZq(double kh, double attritoGradi)
{
    double base = 1 - kh / std::tan(attritoGradi * M_PI / 180);
    return base > 0 ? std::pow(base, 0.35) : 0.0;
}

void calcolaCoefficienti(DatiSismici2& d, double attritoGradi)
{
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
    d.fattoriZDigitati = false;
}

FattoriCorrezioneSismica fattoriCorrezioneUsati(const DatiSismici2& dati, double attritoGradi)
{
    if (dati.fattoriZDigitati)
        return {dati.zc, dati.zq, dati.zg};
    return fattoriCorrezioneSismica(dati.kh[2], attritoGradi);
}

bool leggiFattoriZDigitati(const std::string& dirLavoro)
{
    std::error_code ec;
    return std::filesystem::exists(dirLavoro + fileFattoriZDigitati, ec);
}

bool scriviFattoriZDigitati(const std::string& dirLavoro, bool digitati)
{
    const std::string file = dirLavoro + fileFattoriZDigitati;
    if (!digitati) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        return !ec;
    }
    std::ofstream f(file);
    f << "1\n";
    return static_cast<bool>(f);
}

FattoriCorrezioneSismica fattoriCorrezioneSismica(double khSLV, double attritoGradi)
{
    FattoriCorrezioneSismica z;
    if (attritoGradi != 0) {
        z.zq = z.zg = fattoreCorrezioneZq(khSLV, attritoGradi);
        z.zc = 1 - 0.32 * khSLV;
    }
    return z;
}
