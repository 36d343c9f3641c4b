/*
 * Gives a material its defaults, derives its concrete and steel parameters from the design code,
 * and copies, compares and names it. The code is read from the owner reached through gestore_, so
 * the same inputs can give other values and names under another job. calcDerivati passes the
 * fields through parameter structs to the code's formulas and takes the results back, so inputs
 * such as rck, the partial factors and the steel types must be set before it runs.
 */
#include "materials/materiale.h"

#include "foundation/gest_elem_base2.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/formule_materiali.h"
#include "materials/unita.h"

#include <strings.h>

Materiale::Materiale(GestElemBase2* gestore) : ElemArcBaseNew(gestore)
{
    impostaDefault();
}

// Null for a material without a manager, or whose manager has no owner; callers test for it.
Proprietario* Materiale::principale() const
{
    return gestore_ ? gestore_->proprietario() : nullptr;
}

// A material outside any job follows the Italian edition's default code.
Normativa Materiale::normativa() const
{
    Proprietario* p = principale();
    return p ? p->getNormativa() : normativa::ntc2018;
}

void Materiale::segnaModificato() const
{
    if (Proprietario* p = principale())
        p->segnaModificato();
}

// Under any other code the bar type stays as it was.
void Materiale::acciaioEsteroDiNorma(Normativa codice)
{
    if (normativa::aci318(codice))
        tipoAcciaioBarre = acciaio::grado40;
    else if (codice == normativa::cirsoc201)
        tipoAcciaioBarre = acciaio::adn420;
    else if (codice == normativa::nch430)
        tipoAcciaioBarre = acciaio::a4428h;
}

int Materiale::impostaDefault()
{
    descrizione.clear();
    tipoMateriale = 0;
    costElasticheDistinte = 0;
    valoreAggiuntivo = 0;
    // The Italian formulas take fck as 0.83 Rck, here 24.9 MPa, and not as the 25 of the class
    // name; the foreign ones read fck itself, set further down.
    rck = rcm = convMpaKgcm2(30);
    codiceClasseCls = 2530;
    moduloG = costElastiche2[3] = costElastiche3[3] = 0;
    gAssegnato = 0;
    alfaCC = 0.85;
    lambdaCls = 1.0;
    limitaRadiceFc = 1;
    fctSpecificato = 0;
    Normativa codice = normativa();
    bool estera = normativa::estera(codice);
    leggeCls = leggeAcciaio = pivotC2 = estera ? 0 : 1;
    // The stirrups keep this type under foreign codes too: their strength is set apart, to 420
    // MPa, and the name shown is translated by tipoAcciaioDellaNorma.
    tipoAcciaioStaffe = acciaio::b450c;
    if (!estera) {
        tipoAcciaioBarre = acciaio::b450c;
    } else {
        // f'c in MPa by the exact factor, as every value of these codes: the same concrete
        // in both unit systems (the rounded 10 kg/cm² per MPa is the Italian classes' own).
        fck = convMpaKgcm2Esatta(codiceClasseCls / 100);
        acciaioEsteroDiNorma(codice);
        // The strength must be known before the derived values are computed: the foreign concrete
        // branch copies fyk into tensAmmAcc.
        fyk = fyd = calcFykDaTipoAcc(tipoAcciaioBarre);
        fyks = fyds = convMpaKgcm2Esatta(420);
    }
    gammaC = 1.5;
    gammaS = 1.15;
    resCarA = 10, gammaResA = 2, resProgA = 10.0 / 2;
    resCarB = 15, gammaResB = 1, resProgB = 15.0 / 1;
    gammaMateriale = 1;
    tauTorLimite = 100;
    percTorLimite = 100;
    // The Italian formulas never write this exponent, so the 2 stands for them; the foreign branch
    // replaces it by the value for f'c.
    espParabola = 2;
    impostaDatiGeneraliCls();
    // Comes after the derived values because the Italian codes obtain fck there. At about 25 MPa
    // the strength is below the threshold of 28 or 30, so beta1 starts at 0.85.
    beta1 = calcBeta1ACI(fck, codice);
    phiTrazione = 0.9;
    phiCompStaffe = 0.65;
    phiCompSpirale = codice == normativa::aci318_08 ? 0.75 : 0.70;
    phiTaglio = 0.75;
    // The selector has always been given the code's number, not the bar standard's: it
    // matches a selector only for a foreign steel under an Italian code.
    epsLimiteComp = calcDeformSnervamento(tipoAcciaioBarre, codice.numero(), es, fyd);
    epsLimiteTraz = 0.005;
    for (auto& tabella : tabelleAusiliarie)
        for (double& v : tabella)
            v = 0;
    impostaDefaultLamellare();
    verTensSempreParz = 1;
    return 1;
}

// Resets these general values even if they were changed, then recomputes everything derived from
// the present inputs.
void Materiale::impostaDatiGeneraliCls()
{
    riduzioneTensCls = 0;
    dimMinPilastro = 25;
    poisson = 0.2;
    pesoSpecifico = sistemaUnita == SistemaUnita::tecnico ? 2500 : convKnTonEsatta(25000);
    dilatTermica = 0.00001;
    calcDerivati();
}

// Each array holds E, Poisson's ratio, thermal expansion and G, in that order. Both are
// overwritten with the main values, so distinct constants do not survive a recalculation.
void Materiale::copiaCostantiElastiche()
{
    for (double* c : {costElastiche2, costElastiche3}) {
        c[0] = moduloE;
        c[1] = poisson;
        c[2] = dilatTermica;
        c[3] = moduloG;
    }
}

void Materiale::calcDerivatiCls()
{
    if (!formuleDellaNormativa(normativa()))
        return;
    ParametriCls p;
    p.rck = rck, p.rcm = rcm, p.gammaC = gammaC, p.fyk = fyk, p.alfaCC = alfaCC;
    p.tipoAcciaioBarre = tipoAcciaioBarre, p.codiceClasseCls = codiceClasseCls;
    // The outputs are loaded too, because a branch leaves alone what it does not compute: the
    // foreign one never writes fbd or fctm, which would otherwise come back as 0.
    p.moduloE = moduloE, p.fck = fck, p.fcd = fcd, p.fcm = fcm, p.fctm = fctm, p.fcfm = fcfm;
    p.fctk = fctk, p.fctd = fctd, p.f2 = f2, p.epsCu = epsCu, p.epsC2 = epsC2, p.fbd = fbd;
    p.coeffOmog = coeffOmog, p.espParabola = espParabola, p.tensAmmCls = tensAmmCls;
    p.tauC0 = tauC0, p.tauC1 = tauC1, p.tensAmmAcc = tensAmmAcc;
    calcolaDaNormativa(normativa(), p);
    moduloE = p.moduloE, fck = p.fck, fcd = p.fcd, fcm = p.fcm, fctm = p.fctm, fcfm = p.fcfm;
    fctk = p.fctk, fctd = p.fctd, f2 = p.f2, epsCu = p.epsCu, epsC2 = p.epsC2, fbd = p.fbd;
    coeffOmog = p.coeffOmog, espParabola = p.espParabola, tensAmmCls = p.tensAmmCls;
    tauC0 = p.tauC0, tauC1 = p.tauC1, tensAmmAcc = p.tensAmmAcc;
    copiaCostantiElastiche();
}

void Materiale::calcDerivatiAcciaio()
{
    if (!formuleDellaNormativa(normativa()))
        return;
    ParametriAcciaio p;
    p.tipoAcciaioBarre = tipoAcciaioBarre, p.tipoAcciaioStaffe = tipoAcciaioStaffe;
    p.gammaS = gammaS, p.rck = rck;
    p.fyk = fyk, p.fyd = fyd, p.fyks = fyks, p.fyds = fyds, p.es = es, p.epsSu = epsSu;
    p.coeffK = coeffK, p.coeffOmog = coeffOmog, p.tensAmmAcc = tensAmmAcc;
    p.tensAmmAccPiegati = tensAmmAccPiegati;
    calcParAcciaioDaNorma(normativa(), p);
    fyk = p.fyk, fyd = p.fyd, fyks = p.fyks, fyds = p.fyds, es = p.es, epsSu = p.epsSu;
    coeffK = p.coeffK, coeffOmog = p.coeffOmog, tensAmmAcc = p.tensAmmAcc;
    tensAmmAccPiegati = p.tensAmmAccPiegati;
    copiaCostantiElastiche();
}

// Both steps carry tensAmmAcc and coeffOmog. The steel step starts from the concrete's results,
// and what it writes stands last.
void Materiale::calcDerivati()
{
    calcDerivatiCls();
    calcDerivatiAcciaio();
}

// Call it after calcDerivati, not before: under a code with formulas that would put the concrete's
// modulus back and level the two arrays with the main constants.
void Materiale::impostaDefaultLegno()
{
    costElasticheDistinte = 1;
    valoreAggiuntivo = 0;
    moduloE = convMpaKgcm2Esatta(11600);
    costElastiche2[0] = costElastiche3[0] = convMpaKgcm2Esatta(9400);
    moduloG = costElastiche2[3] = costElastiche3[3] = convMpaKgcm2Esatta(729);
    gAssegnato = 1;
    pesoSpecifico = 380;
    gammaMateriale = 1.25;
    dilatTermica = 0.000005;
    costElastiche2[2] = costElastiche3[2] = 0.00005;
    poisson = costElastiche2[1] = costElastiche3[1] = 0.4;
}

void Materiale::impostaDefaultLamellare()
{
    classeLegno = 10;
    nomeClasseLegno = "GL24h";
    fmk = convMpaKgcm2Esatta(24);
    ft0k = convMpaKgcm2Esatta(16.5);
    ft90k = convMpaKgcm2Esatta(0.4);
    fc0k = convMpaKgcm2Esatta(24);
    fc90k = convMpaKgcm2Esatta(2.7);
    fvk = convMpaKgcm2Esatta(2.7);
    e90Medio = convMpaKgcm2Esatta(390);
    rhoK = 380;
    coeffLegnoA = 1.0;
    gammaMLegno = 1.3;
    opzioneLegnoA = 1;
    opzioneLegnoB = 0;
    kdef[0] = 0.6, kdef[1] = 0.8, kdef[2] = 2.0;
}

int Materiale::inputPropElemento(const ElemBase2& altro)
{
    const auto* m = dynamic_cast<const Materiale*>(&altro);
    if (!m)
        return -1;
    // Copies the whole value base at once, derived results included, without recomputing. A field
    // added to ValoriMateriale follows by itself; one added to Materiale must be listed here and
    // in uguale.
    static_cast<ValoriMateriale&>(*this) = *m;
    descrizione = m->descrizione;
    coloreElemento = m->coloreElemento;
    nomeAltroCls = m->nomeAltroCls;
    nomeAltroAccBarre = m->nomeAltroAccBarre;
    nomeAltroAccStaffe = m->nomeAltroAccStaffe;
    return 1;
}

bool Materiale::uguale(const Materiale& altro) const
{
    // Letter case is ignored for the user's concrete and steel names only; the description must
    // match exactly.
    auto senzaCaso = [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) == 0;
    };
    return static_cast<const ValoriMateriale&>(*this) == altro && descrizione == altro.descrizione
           && coloreElemento == altro.coloreElemento && senzaCaso(nomeAltroCls, altro.nomeAltroCls)
           && senzaCaso(nomeAltroAccBarre, altro.nomeAltroAccBarre)
           && senzaCaso(nomeAltroAccStaffe, altro.nomeAltroAccStaffe);
}

double Materiale::calcPhiACI(double epsT, int spirale) const
{
    // Only the value 1 selects the spiral factor; any other takes the one for stirrups.
    double c = spirale == 1 ? phiCompSpirale : phiCompStaffe;
    if (epsT >= epsLimiteTraz)
        return phiTrazione;
    if (epsT <= epsLimiteComp)
        return c;
    // Linear between the two strain limits: with 0.9 and 0.65 at 0.005 and 0.002, a strain of
    // 0.0035 gives 0.9 - 0.25 · 0.0015 / 0.003 = 0.775. The returns above leave a positive divisor
    // here, even if the limits coincide.
    return phiTrazione - (phiTrazione - c) * (epsLimiteTraz - epsT) / (epsLimiteTraz - epsLimiteComp);
}

namespace {
std::string nomeAcciaio(int tipo, const std::string& nomeUtente, double fy, Normativa codice)
{
    const int nominato = tipoAcciaioDellaNorma(tipo, fy, codice);
    // The user's name goes along only when the type is unchanged; a steel translated to a grade of
    // the code is named by that grade.
    return ::creaNomeAcciaio(nominato, nominato == tipo ? nomeUtente : std::string(), fy);
}

// 28, 28.5, 285.52: as many decimals as the value has, up to two.
std::string senzaZeri(double v)
{
    std::string t = formatta("%.2f", v);
    // The decimal point ends the loop, so zeros of the whole part stay: 100.00 becomes 100, not 1.
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == '.')
        t.pop_back();
    return t;
}
}

std::string Materiale::creaNomeAcciaio() const
{
    return nomeAcciaio(tipoAcciaioBarre, nomeAltroAccBarre, fyk, normativa());
}

std::string Materiale::creaNomeAcciaioStaffe() const
{
    return nomeAcciaio(tipoAcciaioStaffe, nomeAltroAccStaffe, fyks, normativa());
}

int Materiale::tipoAcciaioBarreDellaNorma() const
{
    return tipoAcciaioDellaNorma(tipoAcciaioBarre, fyk, normativa());
}

int Materiale::tipoAcciaioStaffeDellaNorma() const
{
    return tipoAcciaioDellaNorma(tipoAcciaioStaffe, fyks, normativa());
}

std::string Materiale::resistenzaCls(const char* separatore, bool conUnita) const
{
    // Foreign codes name the concrete by f'c, Italian ones by Rck rounded to a whole number, where
    // conUnita has no effect.
    if (normativa::estera(normativa()))
        return "f'c" + std::string(separatore) + senzaZeri(convertiTensOut(fck)) + (conUnita ? " " + umTensione : "");
    return "Rck" + std::string(separatore) + formatta("%.0f", convertiTensOutEd(rck));
}
