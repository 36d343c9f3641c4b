// Steel parameters by design code, steel strengths, names and the yield strain.
#include "materials/formule_materiali.h"

#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/unita.h"

namespace {
double convE(double x) { return convMpaKgcm2Esatta(x); }

struct Duttilita { double epsSu, k; };

// The ductility pair of the foreign codes; false for a type that has none.
bool duttilitaEstera(int tipo, Duttilita& d)
{
    using namespace acciaio;
    // Where k is written as a quotient, its denominator is the value mpaEstero gives for the same
    // type, as in 620 / 420 = 1.476; the two must change together.
    switch (tipo) {
    case grado40: d = {0.11, 1.5}; return true;
    case grado60: d = {0.09, 620.0 / 420.0}; return true;
    case grado75: d = {0.07, 690.0 / 520.0}; return true;
    case adn220: case adn220s: d = {0.18, 370.0 / 220.0}; return true;
    case adn420: case adn420s: d = {0.12, 500.0 / 420.0}; return true;
    case atr500n: case am500n: d = {0.06, 1.1}; return true;
    case a4428h: d = {0.16, 440.0 / 280.0}; return true;
    case a5635h: d = {0.08, 1.6}; return true;
    case a6342h: d = {0.08, 1.5}; return true;
    default: return false;
    }
}

// The nominal MPa value of the foreign types, 0 for the others.
double mpaEstero(int tipo)
{
    using namespace acciaio;
    switch (tipo) {
    case grado40: case a4428h: return 280;
    case grado60: case adn420: case adn420s: case a6342h: return 420;
    case grado75: return 520;
    case adn220: case adn220s: return 220;
    case atr500n: case am500n: return 500;
    case a5635h: return 350;
    default: return 0;
    }
}
}

double calcFykDaTipoAcc(int tipo)
{
    // Zero means that the type is not a foreign one, and the search goes on with the Italian
    // steels.
    if (double mpa = mpaEstero(tipo))
        return convE(mpa);
    // The technical system uses round strengths for the FeB steels instead of converted ones: 215
    // MPa would be about 2192 kg/cm², not 2200. The B450 steels are converted in both systems.
    bool tecnica = sistemaUnita == SistemaUnita::tecnico;
    switch (tipo) {
    case acciaio::feb22k: return tecnica ? 2200 : convE(215);
    case acciaio::feb32k: return tecnica ? 3200 : convE(315);
    case acciaio::feb38k: return tecnica ? 3800 : convE(375);
    case acciaio::feb44k: return tecnica ? 4400 : convE(430);
    case acciaio::b450a:
    case acciaio::b450c: return convE(450);
    default:
        segnalaErrore(0, tecnica ? "calcFykDaTipoAcc() 2" : "calcFykDaTipoAcc(");
        return 0;
    }
}

void calcParAcciaioDaNorma(Normativa codice, ParametriAcciaio& p)
{
    // A foreign code sets only the modulus and, for a type that has them, the two ductility
    // values. The strengths and allowable stresses keep what the caller put there, and d is read
    // only after duttilitaEstera has filled it.
    if (normativa::estera(codice)) {
        p.es = convE(200000);
        Duttilita d;
        if (duttilitaEstera(p.tipoAcciaioBarre, d)) {
            p.epsSu = d.epsSu;
            p.coeffK = d.k;
        }
        return;
    }
    // For a code that is neither foreign nor national, p stays as it came.
    if (!normativa::nazionale(codice))
        return;
    // An unusable partial factor, such as 0 in a blank material, is replaced for these divisions
    // only; p.gammaS itself is not corrected. With 1.15, an fyk of 4400 gives an fyd of 3826.
    double gs = p.gammaS < 0.1 || p.gammaS > 5 ? 1.15 : p.gammaS;
    p.fyk = calcFykDaTipoAcc(p.tipoAcciaioBarre);
    p.fyd = p.fyk / gs;
    p.fyks = calcFykDaTipoAcc(p.tipoAcciaioStaffe);
    p.fyds = p.fyks / gs;
    p.es = sistemaUnita == SistemaUnita::tecnico ? 2100000 : convE(206000);
    // General values first, which the NTC branches below replace for B450A and B450C. The bar type
    // alone decides; the stirrup type has no part in it.
    p.epsSu = 0.01;
    p.coeffK = 1.0;
    if (normativa::ntc(codice) && p.tipoAcciaioBarre == acciaio::b450a) {
        p.epsSu = 0.0225;
        p.coeffK = 1.05;
    } else if (normativa::ntc(codice) && p.tipoAcciaioBarre == acciaio::b450c) {
        p.epsSu = 0.0675;
        p.coeffK = 1.15;
    }
    p.coeffOmog = 15;
    // These come last because they use the fyk and fyks computed above; rck is an input that the
    // caller must have set. The second stress follows the stirrup steel.
    p.tensAmmAcc = calcTensAcc(p.tipoAcciaioBarre, p.fyk, p.rck, codice);
    p.tensAmmAccPiegati = calcTensAcc(p.tipoAcciaioStaffe, p.fyks, p.rck, codice);
}

double calcDeformSnervamento(double tipo, int selettore, double es, double fyd)
{
    // The selector names the code family whose 420 MPa steel gets the fixed strain 0.002, where
    // 420 / 200000 would give 0.0021. The same type under another selector falls through to the
    // quotient, which needs a nonzero es.
    if ((selettore == 0 && tipo == acciaio::grado60)
        || (selettore == 1 && (tipo == acciaio::adn420 || tipo == acciaio::adn420s))
        || (selettore == 2 && tipo == acciaio::a6342h))
        return 0.002;
    return fyd / es;
}

std::string creaNomeAcciaio(int tipo, const std::string& nomeUtente, double fyk)
{
    using namespace acciaio;
    switch (tipo) {
    case feb22k: return "FeB22k";
    case feb32k: return "FeB32k";
    case feb38k: return "FeB38k";
    case feb44k: return "FeB44k";
    case b450a: return "B450A";
    case b450c: return "B450C";
    // Relies on the three grades having consecutive values in the same order as their texts from
    // 10994 on.
    case grado40: case grado60: case grado75: return caricaTesto(10994 + tipo - grado40);
    case adn220: return "ADN 220";
    case adn220s: return "ADN 220 S";
    case adn420: return "ADN 420";
    case adn420s: return "ADN 420 S";
    case atr500n: return "ATR 500 N";
    case am500n: return "AM 500 N";
    case a4428h: return "A44-28H";
    case a5635h: return "A56-35H";
    case a6342h: return "A63-42H";
    default:
        // The user's name counts only for a type without a fixed one; if it is empty, the strength
        // in display units stands in for it.
        if (!nomeUtente.empty())
            return nomeUtente;
        return formatta("fy=%.2f %s", convertiTensOut(fyk), umTensione);
    }
}

int tipoAcciaioDellaNorma(int tipo, double fy, Normativa codice)
{
    using namespace acciaio;
    // The range test relies on the Italian types being numbered together, from feb22k to b450c; a
    // type outside it is returned unchanged.
    if (!normativa::estera(codice) || tipo < feb22k || tipo > b450c)
        return tipo;
    const std::vector<int> gradi = normativa::aci318(codice)      ? std::vector<int>{grado40, grado60, grado75}
                                   : codice == normativa::cirsoc201 ? std::vector<int>{adn220, adn420, atr500n}
                                                                    : std::vector<int>{a4428h, a5635h, a6342h};
    // The comparison is exact, so fy must come from the same conversion as calcFykDaTipoAcc. The
    // strength of 420 MPa gives grado60, adn420 or a6342h depending on the code, and one that no
    // grade has gives -1.
    for (int g : gradi)
        if (calcFykDaTipoAcc(g) == fy)
            return g;
    return -1;
}
