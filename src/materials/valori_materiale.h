#pragma once
// The data of one material, in the order the material record declares them. Stresses and
// moduli in kg/cm², unit weights in kg/m³, strains as plain numbers. The section engine,
// the footing calculation and the report read these fields directly.
#include <cstdint>
#include <string>

struct ValoriMateriale {
    int32_t tipoMateriale = 0;   // 0 reinforced concrete (6, 7 alike), 1 steel, 2 timber,
                                 // 3 masonry, 4 other, 5 auxiliary element
    int32_t codiceClasseCls = 0;
    double rck = 0, rcm = 0, fcm = 0, gammaC = 0;
    int32_t tipoAcciaioBarre = 0, tipoAcciaioStaffe = 0;
    double gammaS = 0;
    double resCarA = 0, resProgA = 0, gammaResA = 0, resCarB = 0, resProgB = 0, gammaResB = 0;
    double gammaMateriale = 0;
    double moduloE = 0, poisson = 0, pesoSpecifico = 0, dilatTermica = 0, moduloG = 0;
    double costElastiche2[4] = {};   // E, Poisson's ratio, thermal expansion, G
    double costElastiche3[4] = {};
    int32_t gAssegnato = 0;          // 1: G is moduloG; 0: G = E/2(1+v)
    int32_t costElasticheDistinte = 0;
    double valoreAggiuntivo = 0;
    uint8_t verTensSempreParz = 0;
    int32_t fctSpecificato = 0;
    double lambdaCls = 0;
    uint8_t limitaRadiceFc = 0;
    double fck = 0, fcd = 0, fctk = 0, fctd = 0, fctm = 0, fcfm = 0, f2 = 0, epsCu = 0, epsC2 = 0;
    double fyk = 0, fyd = 0, fbd = 0, es = 0, epsSu = 0, coeffK = 0, fyks = 0, fyds = 0;
    double alfaCC = 0, percTorLimite = 0;
    double tensAmmCls = 0, tensAmmAcc = 0, coeffOmog = 0, tensAmmAccPiegati = 0, tauC0 = 0, tauC1 = 0;
    int32_t riduzioneTensCls = 0;    // columns in simple compression: 0 none, 1 30 %, 2 10 %
    double dimMinPilastro = 0, tauTorLimite = 0;
    int32_t leggeCls = 0;            // 0 rectangular block, 1 parabola-rectangle, 2 parabola
    int32_t leggeAcciaio = 0;        // 0 elastic-perfectly plastic, 1 hardening K
    uint8_t flagRiservatoCls = 0, flagRiservatoAcc = 0;
    double beta1 = 0;
    double phiTrazione = 0, phiCompStaffe = 0, phiCompSpirale = 0, phiTaglio = 0;
    double epsLimiteComp = 0, epsLimiteTraz = 0;
    uint8_t pivotC2 = 0;
    double espParabola = 0;
    double tabelleAusiliarie[4][9] = {};
    int32_t classeLegno = 0;
    std::string nomeClasseLegno;
    double fmk = 0, ft0k = 0, ft90k = 0, fc0k = 0, fc90k = 0, fvk = 0, e90Medio = 0, rhoK = 0;
    double coeffLegnoA = 0, gammaMLegno = 0;
    uint8_t opzioneLegnoA = 0, opzioneLegnoB = 0;
    double kdef[3] = {};

    bool operator==(const ValoriMateriale&) const = default;
};
