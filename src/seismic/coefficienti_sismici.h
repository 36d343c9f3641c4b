#pragma once
// Pseudo-static seismic coefficients of a foundation (NTC 2008, 7.11.6) and the seismic
// correction factors of the bearing capacity, from the site hazard and the spectrum.
#include <cstdint>
#include <string>

class DatiSismici2;

// Beta of NTC 2008 Table 7.11.I for ag in tenths of g (as the site hazard gives it):
// ag/g above 0.2, above 0.1, up to 0.1.
double calcolaBeta(int catSottosuolo, double ag);

// Fills amax, betaS, kh, kv of the four limit states and zc, zq, zg from the SLV kh and
// the soil's friction angle in degrees.
void calcolaCoefficienti(DatiSismici2& dati, double attritoGradi);

// zq = zg = (1 - kh / tan phi)^0.35; 0 when kh reaches tan phi, where the soil can no
// longer carry the seismic thrust.
double fattoreCorrezioneZq(double kh, double attritoGradi);

// The three bearing-capacity factors of the SLV combinations: zc = 1 - 0.32 kh and
// zq = zg as above; all 1 without friction. They follow the soil's friction angle, so the
// calculation and the report take them from the data of the moment, not from a copy.
struct FattoriCorrezioneSismica {
    double zc = 1, zq = 1, zg = 1;
};
FattoriCorrezioneSismica fattoriCorrezioneSismica(double khSLV, double attritoGradi);
// The bits of DatiSismici2::fattoriZDigitati: which factors the user typed.
constexpr uint8_t digitatoZc = 1, digitatoZq = 2, digitatoZg = 4, digitatiTutti = 7;
// The factors a calculation takes: each the user's own when typed (fattoriZDigitati), the
// others fattoriCorrezioneSismica of the record's SLV kh and the friction angle.
FattoriCorrezioneSismica fattoriCorrezioneUsati(const DatiSismici2& dati, double attritoGradi);

// Which factors are typed is kept, for the job, in a file of its work folder: the seismic
// record's body has no field for it and keeps its layout. Missing: none; "1" (all three,
// as older jobs wrote it): all; else the names of the typed ones ("Zq", "Zc Zg").
constexpr const char* fileFattoriZDigitati = "fattori_z.dig";
uint8_t leggiFattoriZDigitati(const std::string& dirLavoro);
// false when the file could not be written or removed.
bool scriviFattoriZDigitati(const std::string& dirLavoro, uint8_t digitati);
