// The ranges the data dialogs enforce, checked again on what a job file or a DOS import
// brings in: a value no dialog lets through (not a number, 1e300, a shape kind 32767)
// never reaches the calculation or the drawing. Values are in the units the records keep.
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"

#include <cmath>
#include <initializer_list>

namespace {
bool entro(double v, double minimo, double massimo) { return v >= minimo && v <= massimo; }

bool tuttiEntro(std::initializer_list<double> valori, double minimo, double massimo)
{
    for (double v : valori)
        if (!entro(v, minimo, massimo))
            return false;
    return true;
}

bool finiti(std::initializer_list<double> valori)
{
    for (double v : valori)
        if (!std::isfinite(v))
            return false;
    return true;
}

struct LimiteVari {
    double DatiVari::* membro;
    double minimo, massimo;
};

// The soil, lean-concrete, design and socket fields of the other-data dialog.
constexpr LimiteVari limitiVari[] = {
    {&DatiVari::angAttrTer, 0, 89.99},       {&DatiVari::angAttrTerFond, 0, 89.99},
    {&DatiVari::psTerreno, 0, 10000},        {&DatiVari::psTerrenoSaturo, 0, 10000},
    {&DatiVari::coesione, 0, 1000},          {&DatiVari::coesioneNDre, 0, 1000},
    {&DatiVari::aderenzaTerrFond, 0, 1000},  {&DatiVari::quotaRelTerr, -1000, 1000},
    {&DatiVari::sovrSulTerr, 0, 100000},     {&DatiVari::sovrSulFondazione, 0, 100000},
    {&DatiVari::inclPendB, 0, 90},           {&DatiVari::inclPiaFondB, 0, 90},
    {&DatiVari::inclPendL, 0, 90},           {&DatiVari::inclPiaFondL, 0, 90},
    {&DatiVari::tensAmmTerr, 0, 100},        {&DatiVari::profFalda, -10000, 1000000},
    {&DatiVari::consNastrif, 1, 1000},       {&DatiVari::composMagrone, 0, 10000},
    {&DatiVari::maxRappLati, 1, 10},         {&DatiVari::hMinima, 10, 200},
    {&DatiVari::alfaBic, 0, 1},              {&DatiVari::alfa1Bic, 0, 1},
    {&DatiVari::alfa2Bic, 0, 1},
};
}  // namespace

int DatiDime::controllaDati()
{
    return tuttiEntro({As, Ad, Bs, Bg, as, ad, bs, bg, Htot, Hmin, sp, st}, 0, misuraMassima);
}

int DatiForm::controllaDati()
{
    return entro(rotazione, -180, 180) && tuttiEntro({dx, dy}, -1000, 1000)
        && tuttiEntro({larghezzaPilastro, altezzaPilastro}, 0, 1000)
        && (tipoForma == 0 || tipoForma == 1) && (improntaMensola == 0 || improntaMensola == 1);
}

int DatiPrez::controllaDati()
{
    return tuttiEntro({prezzoCls, prezzoMagrone, prezzoAcciaio, prezzoCasseratura, prezzoScavo,
                       prezzoAcciaioBicchiere, prezzoClsBicchiere},
                      0, prezzoMassimo);
}

int DatiVari::controllaDati()
{
    for (const LimiteVari& l : limitiVari)
        if (!entro(this->*l.membro, l.minimo, l.massimo))
            return 0;
    // The partial factors of the design-code dialog.
    return finiti({coeffSicSigT, coefSicSlitt, coefSicRibalt, gammaPPDM96Sfav, gammaPPDM96Fav,
                   cpTanfiM1, cpCoesM1, cpCoesNDreM1, cpGammaM1, cpTanfiM2, cpCoesM2,
                   cpCoesNDreM2, cpGammaM2, cpSLUCapPortR1, cpSLUScorR1, cpSLURibR1,
                   cpSLUCapPortR2, cpSLUScorR2, cpSLURibR2, cpSLUCapPortR3, cpSLUScorR3,
                   cpSLURibR3, gammaPPNTCSfavA1, gammaPPNTCFavA1, gammaPPNTCSfavA2,
                   gammaPPNTCFavA2})
        && metodoCarl >= 0 && metodoCarl <= 5 && ambiente >= 0 && ambiente <= 2
        && (normaBicchiere == 0 || normaBicchiere == 1);
}

int DatiSoll::controllaDati()
{
    if (numComb < 0 || numComb > maxComb)
        return 0;
    for (const std::vector<double>* a : {&N, &Mx, &My, &Tx, &Ty, &Mt})
        for (int i = 0; i < numComb && i < static_cast<int>(a->size()); ++i)
            if (!std::isfinite((*a)[i]))
                return 0;
    return 1;
}

int DatiArmaQuz::controllaDati()
{
    for (const double* gruppo : {diamBarre, diamPunz, diamBicc})
        for (int i = 0; i < 5; ++i)
            if (!entro(gruppo[i], 0, 1000))
                return 0;
    return tuttiEntro({copriferro, diamFerriRipresa, diamFerriL, ancorPiegati, ancorAltro,
                       ancorDritti, ancorFerriL, ancorFerriRipresa, distMinBarre, distMaxBarre,
                       sporgenzaFerriRipresa, copriferroBicc, distMaxFerriOrizzBicc,
                       distMaxFerriVertBicc},
                      0, 1000)
        && tuttiEntro({double(numMinStaffoni), double(numFerriRipresa), double(numFilePunz)}, 0, 99)
        && tuttiEntro({double(numDiamBarre), double(numDiamPunz), double(numDiamBicc)}, 0, 6)
        && entro(inclinazionePunz, 0, 90);
}
