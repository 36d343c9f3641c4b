#pragma once
// The material values the section engine reads, in kg/cm² and plain strains. The
// footing code fills one from the archive's material before it builds an engine; the
// limit-state set-up of the foreign codes rewrites the derived values in place, so a
// caller that needs the originals keeps its own copy.
#include <cstdint>

struct MaterialeSezione {
    // concrete
    int32_t codiceClasseCls = 2530;   // fck x 100 + Rck (MPa)
    double resistenzaCubica = 0;      // Rck
    double fck = 0, fcd = 0, fcm = 0, fctk = 0, fctd = 0, fctm = 0, fcfm = 0;
    double fcdDominio = 0;            // strength of the strip integration, codes up to 70
    double epsCu = 0.0035, epsC2 = 0.002;
    double alfaCc = 0.85, gammaC = 1.5;
    double fbd = 0;
    int32_t leggeCls = 1;             // 1 parabola-rectangle, 2 power curve, else stress block
    double esponenteParabola = 2.0;
    double beta1Cls = 0.8;
    uint8_t parabolaRettangolo = 1;   // full compression pivots at eps_c2 (foreign codes)
    uint8_t sezioneFessurata = 1;
    double moduloRiferimento = 0;
    double ec = 0;                    // Ec of the concrete
    // bar steel
    double fyk = 0, fyd = 0, esAcciaio = 2060000.0, epsUd = 0.0675, rapportoFtFy = 1.0;
    int32_t incrudimento = 0;
    // stirrup steel
    double fywk = 0, fywd = 0;
    // allowable stresses
    double tensAmmCls = 0, tensAmmAcc = 0, tensAmmStaffe = 0, tauC0 = 0, tauC1 = 0;
    double coeffOmogeneizzazione = 15.0;
    int32_t tipoCompressione = 0;
    double dimMinPilastro = 25.0;
    // torsion and foreign codes
    double percSogliaTorsione = 100.0;
    int32_t lambdaDaFct = 0;
    double fctSpecificata = 0;        // the typed fct lambda follows from, kept from the set-up
    double lambdaMat = 1.0;
    uint8_t limiteRadiceFc = 1;
    double phiCompressione = 0.65, phiSpirale = 0.75, phiTaglio = 0.75;
    double pesoSpecifico = 2500.0;    // kg/m³
};
