/*
 * Stores, loads and upgrades the job's soil, design-code and output settings in a versioned binary
 * layout. One field list, corpo, serves both directions: CorpoVari writes or reads each field, and
 * marca fixes the version that blocco then tests. Loading works on a copy, which aggiornaVersione
 * completes for older versions before it replaces the object. The imposta methods supply both the
 * starting values and those an older body lacks.
 */
#include "data/dati_vari.h"

#include "data/dati_dime.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "platform/file_bin.h"

#include <cmath>
#include <numbers>

// Walks the body once, writing or reading each field at its place. Reading stops at the
// first block whose version the file does not reach.
class CorpoVari {
public:
    CorpoVari(FileBin& f, bool scrittura) : f(f), scrittura(scrittura) {}

    // The (void) drops the result of each read; leggiDati asks fallito() once, after the whole
    // body.
    void campo(double& v) { scrittura ? f.scriviDouble(v) : (void)f.leggiDouble(v); }
    void campo(int& v) { scrittura ? f.scriviInt32(v) : (void)f.leggiInt32(v); }
    void campo(Normativa& v)
    {
        // Writing also assigns the value back from its number, so the two conversions have to undo
        // each other; the next two campo functions rely on this too.
        int32_t n = v.numero();
        campo(n);
        v = Normativa(n);
    }
    void campo(ApproccioGeotecnico& v)
    {
        int32_t n = numeroApproccio(v);
        campo(n);
        v = approccioDaNumero(n);
    }
    void campo(MetodoBicchiere& v)
    {
        int32_t n = numeroMetodoBicchiere(v);
        campo(n);
        v = metodoBicchiereDaNumero(n);
    }
    void campo(bool& v)
    {
        if (scrittura) {
            f.scriviUint8(v ? 1 : 0);
        } else {
            uint8_t b = 0;
            f.leggiUint8(b);
            v = b != 0;
        }
    }
    // The comma fold calls campo from left to right, so the order of the arguments is the order in
    // the file.
    template <typename... T>
    void campi(T&... v) { (campo(v), ...); }
    void zeri(size_t n) { scrittura ? f.scriviZeri(n) : (void)f.salta(n); }
    void marca()
    {
        if (scrittura) {
            f.scriviInt32(DatiVari::marcatore);
            f.scriviInt32(DatiVari::versione);
        } else {
            marcaLetta = f.int32();
            versioneLetta = f.int32();
        }
    }
    // Writing passes every test, so a saved body is complete. In reading, versioneLetta is 0 until
    // marca has run, so no block may be tested before it.
    bool blocco(int daVersione) { return scrittura || versioneLetta >= daVersione; }

    FileBin& f;
    bool scrittura;
    int32_t marcaLetta = 0;
    int32_t versioneLetta = 0;
    double spessoreMagrone = 0;   // offset 32, the lean-concrete thickness of old bodies
};

DatiVari::DatiVari(Proprietario* formPrincipale)
    : BaseFile(formPrincipale), formPrincipale(formPrincipale)
{
    leggiDefault();
}

void DatiVari::corpo(CorpoVari& c)
{
    // The order here is the file layout: a field slipped into an existing block would shift
    // everything after it in files already saved. These ten values precede the marker, so they are
    // read whatever the version.
    c.campi(tensAmmTerr, angAttrTerFond, maxRappLati, hMinima, c.spessoreMagrone,
            composMagrone, quotaRelTerr, psTerreno, coefSicRibalt, coefSicSlitt);
    c.marca();
    c.campi(codiceNormativa, normaBarre, angAttrTer, sovrSulTerr, coesione, inclPendB);
    if (!c.blocco(138))
        return;
    c.campi(inclPiaFondB, coeffSicSigT, metodoCarl, insSigTAMano);
    // A version 140 body passes 138 and stops here, leaving inclPiaFondL and what follows as they
    // were in the copy.
    if (!c.blocco(141))
        return;
    c.campi(inclPiaFondL, inclPendL, cpTanfiM1, cpCoesM1, cpCoesNDreM1, cpGammaM1, ridEcc,
            coesioneNDre, cpSLUCapPortR3, cpSLUScorR3);
    if (!c.blocco(143))
        return;
    c.campi(cpSLURibR3, profFalda, psTerrenoSaturo, aderenzaTerrFond);
    if (!c.blocco(144))
        return;
    c.campo(sigTLimMin);
    if (!c.blocco(145))
        return;
    c.campo(verifSempreSigT);
    if (!c.blocco(146))
        return;
    c.campi(cpTanfiM2, cpCoesM2, cpCoesNDreM2, cpGammaM2, gammaPPDM96Sfav, gammaPPDM96Fav,
            cpSLUCapPortR1, cpSLUScorR1, cpSLURibR1, cpSLUCapPortR2, cpSLUScorR2, cpSLURibR2,
            gammaPPNTCSfavA1, gammaPPNTCFavA1, gammaPPNTCSfavA2, gammaPPNTCFavA2, presFalda);
    if (!c.blocco(147))
        return;
    c.campo(approccioGeotecnico);
    c.zeri(1);
    if (!c.blocco(149))
        return;
    c.campi(normaBicchiere, riservatoBicchiere, alfaBic, alfa1Bic, alfa2Bic, verifFsBase);
    if (!c.blocco(150))
        return;
    c.campo(consNastrif);
    if (!c.blocco(151))
        return;
    c.campo(consiSconH);
    if (!c.blocco(152))
        return;
    c.campi(visualizzaRisTutteComb, verificheSLE, ambiente, sensibArma);
    if (!c.blocco(153))
        return;
    c.campi(sovrSulFondazione, nonConsTerraSopra);
    c.zeri(6 + 48 + 24);
}

int DatiVari::scriviDati(FileBin& f)
{
    CorpoVari c(f, true);
    // The old slot is still written, as zero, so the fields behind it keep their positions.
    c.spessoreMagrone = 0;
    corpo(c);
    return !f.fallito();
}

int DatiVari::leggiDati(FileBin& f)
{
    // The copy keeps the current values for fields a shorter body lacks, and carries the owner
    // pointer aggiornaVersione needs.
    DatiVari letto(*this);
    CorpoVari c(f, false);
    letto.corpo(c);
    // Checked before aggiornaVersione, which writes into the owner's DatiDime: a failed read must
    // change neither object.
    if (f.fallito())
        return 0;
    if (c.marcaLetta != marcatore) {
        letto.normaBarre = 0;
        letto.codiceNormativa = edizione == 0 ? normativa::ntc2018 : normativa::aci318_08;
    } else if (c.versioneLetta < 136) {
        if (edizione != 0)
            letto.codiceNormativa = normativa::aci318_08;
        letto.normaBarre = 0;
    }
    letto.aggiornaVersione(c.versioneLetta, c.spessoreMagrone);
    *this = letto;
    return 1;
}

void DatiVari::aggiornaVersione(int v, double spessoreMagrone)
{
    if (v < 141)
        impostaDefaultTerreno();
    // A stored 0.364 becomes about 20 degrees.
    if (v < 139) {
        // Those files stored the tangents of the friction angles.
        angAttrTerFond = std::atan(angAttrTerFond) * 180 / std::numbers::pi;
        angAttrTer = std::atan(angAttrTer) * 180 / std::numbers::pi;
    }
    // Replaces soil values and factors even where the file held them. It has to precede the step
    // for versions below 151: the defaults turn consiSconH on, and that step turns it off again.
    if (v < 148)
        impostaDefaultTerreno();
    if (v < 149)
        impostaDefaultBicchiere();
    if (v < 150)
        consNastrif = 2;
    if (v < 151)
        consiSconH = false;
    if (v < 152)
        impostaDefaultUscita();
    if (v < versione) {
        sovrSulFondazione = 0;
        nonConsTerraSopra = false;
        // The lean concrete moved to DatiDime; a current DatiDime body read next
        // overwrites both values.
        if (formPrincipale && formPrincipale->datiDime) {
            formPrincipale->datiDime->sp = spessoreMagrone;
            formPrincipale->datiDime->st = 7;
        }
    }
}

void DatiVari::leggiDefault()
{
    // A readable vari.def wins; otherwise the constants below are set and written out as a new
    // one. Without an owner there is no folder, so nothing is saved.
    if (formPrincipale && leggiFile(formPrincipale->dirProgramma, "vari", ".def"))
        return;
    codiceNormativa = edizione == 0 ? normativa::ntc2018 : normativa::aci318_08;
    normaBarre = 0;
    tensAmmTerr = 2.5;
    angAttrTerFond = 20;
    maxRappLati = 4;
    hMinima = 40;
    composMagrone = 150;
    quotaRelTerr = 0;
    // Has to be set before impostaDefaultTerreno, which copies it into psTerrenoSaturo.
    psTerreno = 1900;
    impostaDefaultTerreno();
    impostaDefaultBicchiere();
    impostaDefaultUscita();
    if (formPrincipale)
        scriviFile(formPrincipale->dirProgramma, "vari", ".def");
}

void DatiVari::salvaDefault()
{
    if (formPrincipale)
        scriviFile(formPrincipale->dirProgramma, "vari", ".def");
}

// Leaves psTerreno, angAttrTerFond, quotaRelTerr and tensAmmTerr alone, so an upgraded body keeps
// its own; the safety and partial factors are all reset through impostaCoeffNormativa.
void DatiVari::impostaDefaultTerreno()
{
    metodoCarl = 3;
    angAttrTer = 22;
    sovrSulTerr = sovrSulFondazione = coesione = coesioneNDre = 0;
    inclPendB = inclPendL = inclPiaFondB = inclPiaFondL = 0;
    aderenzaTerrFond = 0;
    nonConsTerraSopra = false;
    insSigTAMano = true;
    sigTLimMin = true;
    verifSempreSigT = false;
    consiSconH = true;
    ridEcc = true;
    psTerrenoSaturo = psTerreno;
    profFalda = 1000;
    consNastrif = 2;
    presFalda = false;
    approccioGeotecnico = ApproccioGeotecnico::approccio2;
    impostaCoeffNormativa();
}

void DatiVari::impostaCoeffNormativa()
{
    coeffSicSigT = 3;
    coefSicSlitt = 1.3;
    coefSicRibalt = 1.5;
    gammaPPDM96Sfav = 1.5;
    gammaPPDM96Fav = 1;
    cpTanfiM1 = cpCoesM1 = cpCoesNDreM1 = cpGammaM1 = 1;
    cpTanfiM2 = 1.25;
    cpCoesM2 = 1.25;
    cpCoesNDreM2 = 1.4;
    cpGammaM2 = 1;
    cpSLUCapPortR1 = cpSLUScorR1 = cpSLURibR1 = 1;
    cpSLUCapPortR2 = 1.8;
    cpSLUScorR2 = 1.1;
    cpSLURibR2 = 1;
    cpSLUCapPortR3 = 2.3;
    cpSLUScorR3 = 1.1;
    cpSLURibR3 = 1;
    gammaPPNTCSfavA1 = 1.3;
    gammaPPNTCFavA1 = 1;
    gammaPPNTCSfavA2 = 1;
    gammaPPNTCFavA2 = 1;
}

void DatiVari::impostaDefaultBicchiere()
{
    normaBicchiere = MetodoBicchiere::cnr84;
    alfaBic = 0.3;
    alfa1Bic = 0.35;
    alfa2Bic = 0.27;
    verifFsBase = false;
    riservatoBicchiere = 1;
}

void DatiVari::impostaDefaultUscita()
{
    visualizzaRisTutteComb = verificheSLE = false;
    ambiente = sensibArma = 0;
}
