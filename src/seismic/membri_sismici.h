#pragma once
// Every value the seismic body carries, with its built-in value as initialiser, in the
// order of the body. Values per limit state are rows of four: SLO, SLD, SLV, SLC.
// The members this system never uses (further behaviour factors, spectrum tables, texts of
// a seismic analysis of buildings) are kept only so that a saved body stays complete; they
// have no meaning of their own here and are named after their offset in the body.
#include <array>
#include <cstdint>
#include <string>

// A response spectrum: 201 points, each an abscissa and an ordinate.
using TabellaSpettro = std::array<double, 402>;

struct MembriSismici {
    int32_t parametroBicchiere = 0;
    std::array<uint8_t, 3> c12 = {1, 1, 0};     // set by the coefficient calculation
    std::array<int32_t, 2> c15 = {3, 3};
    std::array<double, 6> c23 = {9.0, 1.0, 1.0, 1.0, 2.0, 0.0};
    std::string c71 = "Norma Ita";
    std::array<double, 6> c102 = {1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
    uint8_t c150 = 0;
    double c151 = 0.2;
    std::array<int32_t, 3> c159 = {1, 1, 3};
    double c171 = 0.05;
    int32_t c179 = 2;
    double c183 = 1.0;
    int32_t catSottosuolo = 3;
    double c195 = 1.35;
    double SsVert = 1.0;
    double c211 = 0.2;
    double TBVert = 0.05;
    double c227 = 0.8;
    double TCVert = 0.15;
    double c243 = 2.0;
    double TDVert = 1.0;
    std::array<double, 2> c259 = {1.0, 1.0};
    double qOrizzX = 1.5;
    double qVert = 1.5;
    std::array<double, 2> c291 = {2.5, 2.5};
    double vrMin = 0.0;
    int32_t classDutt = 1;
    std::array<double, 2> c319 = {5.0, 5.0};
    uint8_t c335 = 0;
    double c336 = 0.07;
    int32_t c344 = 1;
    double c348 = 0.0;
    uint8_t c356 = 0;
    std::array<double, 5> c357 = {1.0, 0.0, 0.0, 0.0, 0.0};
    std::array<std::string, 3> c397 = {};
    uint8_t c490 = 0;
    double c491 = 0.0;
    uint8_t opzioneBicchiere = 1;
    double coefAmplTopogSt = 1.0;
    double rigElelCA = 50.0;
    uint8_t rimuoviLimiti = 0;
    int32_t classeUso = 1;
    int32_t tipoCostruzione = 1;
    double vitaNominale = 50.0;

    // Site and hazard.
    std::array<double, 4> PVR = {81.0, 63.0, 10.0, 5.0};
    std::array<double, 4> TR = {30.0, 50.0, 475.0, 975.0};
    std::array<double, 4> ag = {};      // tenths of g
    std::array<double, 4> F0 = {};
    std::array<double, 4> TCstar = {};
    double longitudine = 11.791;
    double latitudine = 45.362;
    int32_t sitoDaCoordinate = 1;
    int32_t indiceComune = 1;
    int32_t indiceIsola = 0;
    int32_t catTopogr = 0;
    double smorzConv = 5.0;
    std::array<double, 4> S = {};
    std::array<double, 4> TB = {};
    std::array<double, 4> TC = {};
    std::array<double, 4> TD = {};
    std::array<double, 4> Fv = {};

    // Spectra; c896[0] is stored twice in the body.
    std::array<int32_t, 9> c896 = {};
    std::array<TabellaSpettro, 8> c932 = {};
    int32_t c26660 = 1;
    std::array<uint8_t, 2> c26668 = {0, 0};
    double hHPendio = 1.0;
    std::array<double, 4> c26678 = {};
    std::array<double, 4> c26710 = {1.0, 1.0, 1.0, 1.0};
    double qOrizzY = 2.5;
    std::array<int32_t, 2> c26750 = {};
    std::array<TabellaSpettro, 2> c26758 = {};
    std::array<double, 2> c33190 = {};
    std::array<double, 14> c33206 = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double c33318 = 1.5;
    int32_t c33326 = 3;                  // set by the coefficient calculation
    int32_t tipoDatiSismici = 7;
    uint8_t nonUsareGR = 0;

    // Pseudo-static coefficients and bearing-capacity factors.
    uint8_t inZonaSismica = 1;
    double zc = 1.0;
    double zq = 1.0;
    double zg = 1.0;
    // Which of zc, zq, zg are the user's own (the bits digitatoZc, digitatoZq, digitatoZg
    // of coefficienti_sismici.h); the others the calculation works out from the SLV kh and
    // the soil's friction angle of the moment. Not a field of the body: the job keeps it in
    // a file of its work folder.
    uint8_t fattoriZDigitati = 0;
    std::array<double, 4> amax = {};    // m/s²
    std::array<double, 4> betaS = {};
    std::array<double, 4> kh = {};
    std::array<double, 4> kv = {};
    std::array<double, 2> c33488 = {1.0, 1.0};
    std::array<double, 2> c33504 = {};
    double fattoreSovraresistenza = 1.2;
    uint8_t c33528 = 1;
    int32_t c33529 = 0;
    std::array<uint8_t, 3> c33533 = {};
    std::array<double, 6> c33536 = {1.5, 1.5, 1.5, 1.5, 1.0, 1.0};
    std::array<double, 4> c33584 = {1.5, 1.5, 1.0, 0.0};
    std::array<uint8_t, 3> c33616 = {1, 0, 0};
    std::array<int32_t, 3> c33619 = {};
    double c33631 = 1.0;
    std::array<int32_t, 3> c33639 = {};
    std::array<double, 5> c33651 = {1.0, 1.0, 1.0, 1.0, 1.0};
    std::array<double, 2> c33691 = {-1.0, -1.0};
    double coeffCU = 1.0;
    double periodoRiferimento = 50.0;
    std::array<double, 4> c33731 = {};
    std::array<double, 4> agReticolo = {};
    std::array<double, 4> livelloSicurezza = {100.0, 100.0, 100.0, 100.0};

    // Exact equality of every value, the texts as texts: what the dialogs use to tell
    // whether the user changed anything.
    bool operator==(const MembriSismici&) const = default;
};
