#pragma once
// The unit systems. Stresses are stored in kg/cm², large forces in tonnes and small ones in
// kilograms whatever the screens show; a display conversion is applied once on the way out
// and once on the way in.
#include <cstdint>
#include <string>

// The configuration file keeps the unit system as a number (1 technical, 0 SI); it becomes a
// system where the file is read and a number again where it is written. Any other number is
// kept as it is, as the program took it before.
enum class SistemaUnita : int32_t { si = 0, tecnico = 1 };
constexpr SistemaUnita sistemaUnitaDaNumero(int32_t numero) { return static_cast<SistemaUnita>(numero); }
constexpr int32_t numeroSistemaUnita(SistemaUnita s) { return static_cast<int32_t>(s); }

extern SistemaUnita sistemaUnita;   // technical units (kg, Ton, kg/cm²) or SI units
extern int unitaTensioniMPa;   // in SI units, 1 labels stresses "MPa", 0 "N/mm²"
extern int unitaDiametri;      // 0 millimetres, 1 imperial bar numbers, 2 soft-metric sizes

extern std::string umForza;        // "Kg" or "N"
extern std::string umForzaK;       // "Ton" or "KN"
extern std::string umTensione;     // "Kg/cm²", "N/mm²" or "MPa"
extern std::string umTensioneTxt;  // the same in plain characters: "Kg/cm^2", "N/mm^2", "MPa"

// Sets the four labels from sistemaUnita and unitaTensioniMPa.
void impostaEtichetteUnita();

// Display conversions.
double convertiTensOut(double x);
double convertiTensOutEd(double x);
double convertiTensIn(double x);
double convertiTensInEd(double x);
double convertiForzaOut(double x);
double convertiForzaOutEd(double x);
double convertiForzaIn(double x);

// Fixed conversions. The rounded ones count 1 MPa as 10 kg/cm² in technical units of the
// Italian edition, so that a C25/30 has Rck 300 there; the exact ones never round.
double convMpaKgcm2(double x);
double convMpaKgcm2Esatta(double x);
double convKgcm2Mpa(double x);
double convKgcm2MpaEsatta(double x);
double convKnTon(double x);
double convKnTonEsatta(double x);
double convTonKn(double x);
