// The material's archive record: the marked layout 145 and the older layouts, with the
// upgrades that bring an old record up to date.
#include "materials/materiale.h"

#include "foundation/fuori_intervallo.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "materials/formule_materiali.h"
#include "materials/unita.h"
#include "platform/file_bin.h"

#include <algorithm>

namespace {
// Fields read and written in one pass: a reader and a writer share the field order.
struct Campi {
    FileBin& f;
    bool scrittura;
    // Set: neither reads nor writes, only clears it at a number that is not finite or lies
    // beyond ±valoreLimite.
    bool* ammessi = nullptr;

    void i32(int32_t& v)
    {
        if (ammessi)
            return;
        if (scrittura)
            f.scriviInt32(v);
        else
            f.leggiInt32(v);
    }
    void d(double& v)
    {
        // A NaN fails both comparisons, so it clears the flag like a number out of range does. The
        // flag is combined with its old value, so one bad field stays recorded while the rest are
        // visited.
        if (ammessi)
            *ammessi = *ammessi && v >= -valoreLimite && v <= valoreLimite;
        else if (scrittura)
            f.scriviDouble(v);
        else
            f.leggiDouble(v);
    }
    void d(double* v, int n)
    {
        for (int i = 0; i < n; ++i)
            d(v[i]);
    }
    void b(uint8_t& v)
    {
        if (ammessi)
            return;
        if (scrittura)
            f.scriviUint8(v);
        else
            f.leggiUint8(v);
    }
    void t(std::string& v, size_t n)
    {
        if (ammessi)
            return;
        if (scrittura)
            f.scriviTesto(v, n);
        else
            f.leggiTesto(v, n);
    }
    // Keeps the place of fields no longer held. Writing puts valore there n times; reading steps
    // over 8 bytes for each, so n = 3 skips 24 bytes and the stored numbers are dropped.
    void riservato(double valore, int n)
    {
        if (ammessi)
            return;
        if (scrittura)
            for (int i = 0; i < n; ++i)
                f.scriviDouble(valore);
        else
            f.salta(8 * n);
    }
};
}

// The body after the layout number (and, in the marked layout, the name and the id). The
// older layouts carry the groups from their own layout numbers on; the marked layout
// carries every group up to 137 whatever its number.
void Materiale::corpo(FileBin& file, bool scrittura, int versione, bool marcato, bool* ammessi)
{
    Campi c{file, scrittura, ammessi};
    // True for any marked record, so the tests up to 136 cut short only the older layouts. An
    // older record numbered 128, for instance, is read as far as fcm and stops at da(129).
    auto da = [&](int numero) { return marcato || versione >= numero; };
    c.t(descrizione, 51);
    c.i32(tipoMateriale);
    c.d(rck);
    c.riservato(44.0, 1);
    c.d(coeffOmog), c.d(tensAmmCls), c.d(tensAmmAcc), c.d(tensAmmAccPiegati);
    c.i32(riduzioneTensCls);
    c.d(dimMinPilastro), c.d(tauTorLimite), c.d(percTorLimite), c.d(fyk), c.d(es), c.d(fyks);
    c.d(moduloE), c.d(poisson), c.d(dilatTermica), c.d(pesoSpecifico), c.d(moduloG);
    c.i32(gAssegnato);
    if (!da(124))
        return;
    // moduloE is in the record twice, here and in the first group. Both places must stay, or every
    // later field would shift; on reading, this second value wins.
    c.d(epsCu), c.d(epsC2), c.d(epsSu), c.d(rcm), c.d(moduloE), c.d(fck), c.d(fcd), c.d(fctk);
    c.d(fctd), c.d(fctm), c.d(fcfm), c.d(f2), c.d(fyd), c.d(fbd), c.d(coeffK), c.d(fyds);
    if (!da(125))
        return;
    c.d(tauC0), c.d(tauC1);
    if (!da(126))
        return;
    c.i32(codiceClasseCls);
    if (!da(127))
        return;
    c.i32(tipoAcciaioBarre);
    if (!da(128))
        return;
    c.d(fcm);
    if (!da(129))
        return;
    c.d(gammaC), c.d(gammaS);
    if (!da(130))
        return;
    c.i32(leggeCls), c.i32(leggeAcciaio), c.b(flagRiservatoCls), c.b(flagRiservatoAcc);
    c.t(nomeAltroCls, 20), c.t(nomeAltroAccBarre, 20);
    c.d(espParabola), c.b(pivotC2), c.d(beta1);
    c.d(phiTrazione), c.d(phiCompStaffe), c.d(phiCompSpirale), c.d(phiTaglio);
    c.d(epsLimiteComp), c.d(epsLimiteTraz);
    if (!da(131))
        return;
    c.i32(fctSpecificato), c.d(lambdaCls), c.b(limitaRadiceFc);
    if (!da(132))
        return;
    c.d(alfaCC);
    if (!da(133))
        return;
    // Taken as 36 doubles in a row from the first element, so the table's dimensions must keep
    // multiplying to 36.
    c.d(&tabelleAusiliarie[0][0], 36);
    if (!da(134))
        return;
    c.b(verTensSempreParz);
    if (!da(135))
        return;
    c.d(costElastiche2, 4), c.d(costElastiche3, 4), c.i32(costElasticheDistinte);
    if (!da(136))
        return;
    c.d(valoreAggiuntivo);
    // An older layout ends here whatever its number. From here on the groups test versione itself,
    // so a marked 140 stops after coloreElemento and leaves the timber and stirrup fields to
    // aggiornaMarcato.
    if (!marcato || versione < 138)
        return;
    c.riservato(0, 3);
    if (versione < 139)
        return;
    c.d(resCarA), c.d(gammaResA), c.d(resProgA), c.d(resCarB), c.d(resProgB), c.d(gammaResB);
    c.d(gammaMateriale);
    if (versione < 140)
        return;
    c.i32(coloreElemento);
    if (versione < 141)
        return;
    c.i32(classeLegno), c.t(nomeClasseLegno, 100);
    c.d(fmk), c.d(ft0k), c.d(ft90k), c.d(fc0k), c.d(fc90k), c.d(fvk);
    c.riservato(0, 2), c.d(e90Medio), c.riservato(0, 2), c.d(rhoK), c.riservato(0, 1);
    c.d(coeffLegnoA), c.b(opzioneLegnoA);
    if (versione < 142)
        return;
    c.d(gammaMLegno), c.d(kdef, 3);
    if (versione < 143)
        return;
    c.b(opzioneLegnoB);
    if (versione < 144)
        return;
    // The last stored group. Layout 145 adds no field: its number only tells aggiornaMarcato
    // whether the timber defaults are still to be applied. A new group belongs after this one,
    // with a higher versioneRecord.
    c.i32(tipoAcciaioStaffe), c.t(nomeAltroAccStaffe, 20);
}

// Layout number, name, id and body must keep the order in which leggiDatiElementoVar takes them. A
// failure of the file is looked at once, at the end, and gives 0.
int Materiale::scriviDatiElementoVar(FileBin& f)
{
    f.scriviInt32(versioneRecord);
    f.scriviTesto(nome, 30);
    f.scriviInt32(ID_El);
    corpo(f, true, versioneRecord, true);
    return f.fallito() ? 0 : 1;
}

int Materiale::leggiDatiElementoVar(FileBin& f)
{
    int32_t versione = f.int32();
    // A record numbered above 145 is treated as 145: the fields known here are read and no upgrade
    // is run.
    versione = std::min(versione, versioneRecord);
    std::string letto;
    f.leggiTesto(letto, 30);
    impostaNome(letto);
    ID_El = f.int32();
    corpo(f, false, versione, true);
    aggiornaMarcato(versione);
    // Checked after the upgrade, so that the values it derives are tested along with those read.
    return valoriAmmessi() ? 1 : elementoRifiutato;
}

// Runs corpo as a dry pass with the current number and the marked layout, so no group is left out.
// The in-memory file only fills the parameter: with ammessi set, Campi never touches it.
bool Materiale::valoriAmmessi()
{
    bool ammessi = true;
    FileBin nessuno = FileBin::inMemoria();
    corpo(nessuno, false, versioneRecord, true, &ammessi);
    return ammessi;
}

// Unlike the marked reader, this one takes neither name nor id from the file and does not cap the
// layout number.
int Materiale::leggiDatiElementoVarVecchio(FileBin& f)
{
    int32_t versione = f.int32();
    corpo(f, false, versione, false);
    aggiornaVecchio(versione);
    return valoriAmmessi() ? 1 : elementoRifiutato;
}

void Materiale::aggiornaMarcato(int versione)
{
    if (versione < 137)
        convertiUnitaVecchie();
    // The stirrup steel has been stored only since 144. Its design strength is divided by the
    // gammaS just read, so this must come after corpo.
    if (versione < 144) {
        tipoAcciaioStaffe = acciaio::b450c;
        fyks = calcFykDaTipoAcc(acciaio::b450c);
        fyds = fyks / gammaS;
    }
    // Run for materials of every kind, since the timber block is part of every record, and also
    // over timber fields read from layouts 141 to 144. Type 2 then gets its own defaults on top.
    if (versione < 145) {
        impostaDefaultLamellare();
        if (tipoMateriale == 2)
            impostaDefaultLegno();
    }
}

void Materiale::aggiornaVecchio(int versione)
{
    // Not in the record below 132, so it gets its value before calcDerivati runs.
    if (versione < 132)
        alfaCC = 0.85;
    if (versione < 124 && tipoMateriale == 0)
        calcDerivati();
    Normativa codice = normativa();
    // fctk is stored from 124 on; for an older record this has to follow calcDerivati.
    if (versione < 125 && tipoMateriale == 0) {
        tauC0 = calcTauC0(rck, fctk, codice);
        tauC1 = calcTauC1(rck, codice);
    }
    if (versione < 126)
        codiceClasseCls = 2530;
    if (versione < 127)
        tipoAcciaioBarre = tipoAcciaioStaffe = acciaio::b450c;
    // Replaces even what was read: the concrete class of layouts 126 to 128 and the bar steel of
    // 127 and 128 give way to these fixed values. They are set before impostaDatiGeneraliCls is
    // called.
    if (versione < 129) {
        alfaCC = 0.85;
        codiceClasseCls = 2530;
        gammaS = 1.15;
        gammaC = 1.5;
        tipoAcciaioBarre = tipoAcciaioStaffe = acciaio::b450c;
        impostaDatiGeneraliCls();
        segnaModificato();
    }
    // Needs the bar steel settled above, because it chooses by it.
    if (versione < 130)
        aggiornaLeggiVecchie(codice);
    if (versione < 131) {
        lambdaCls = 1.0;
        limitaRadiceFc = 1;
        fctSpecificato = 0;
    }
    if (versione < 132)
        alfaCC = 0.85;
    if (versione < 133)
        for (auto& tabella : tabelleAusiliarie)
            for (double& v : tabella)
                v = 0;
    if (versione < 134)
        verTensSempreParz = 1;
    if (versione < 135) {
        costElasticheDistinte = 0;
        copiaCostantiElastiche();
    }
    if (versione < 136)
        valoreAggiuntivo = 0;
    // Done last and for every older layout, so the shear stresses derived above are scaled
    // together with the stored ones.
    convertiUnitaVecchie();
}

// Records older than the stress-strain laws take the laws, steel and factors of the code.
void Materiale::aggiornaLeggiVecchie(Normativa codice)
{
    alfaCC = 0.85;
    // A range test on the steel numbers: a new constant placed between these two would count as
    // Italian.
    bool italiano = tipoAcciaioBarre >= acciaio::feb22k && tipoAcciaioBarre <= acciaio::b450c;
    // Steel and code must belong to the same family. A foreign code replaces an Italian steel, an
    // Italian code replaces any other steel with b450c; a matching one stays. This comes before
    // epsLimiteComp, which is computed from the steel type.
    if (normativa::estera(codice)) {
        leggeCls = leggeAcciaio = pivotC2 = 0;
        if (italiano)
            acciaioEsteroDiNorma(codice);
    } else {
        leggeCls = leggeAcciaio = pivotC2 = 1;
        if (!italiano)
            tipoAcciaioBarre = acciaio::b450c;
    }
    espParabola = 2;
    beta1 = calcBeta1ACI(fck, codice);
    phiTrazione = 0.9;
    phiCompStaffe = 0.65;
    phiCompSpirale = codice == normativa::aci318_08 ? 0.75 : 0.70;
    phiTaglio = 0.75;
    // The selector has always been given the code's number, not the bar standard's: it
    // matches a selector only for a foreign steel under an Italian code.
    epsLimiteComp = calcDeformSnervamento(tipoAcciaioBarre, codice.numero(), es, fyd);
    epsLimiteTraz = 0.005;
}

void Materiale::convertiUnitaVecchie()
{
    // Nothing is scaled in technical units or when edizione is not 0. Nothing records that the
    // scaling was done, so a second call would scale again: call it once for each record read.
    if (sistemaUnita != SistemaUnita::si || edizione != 0)
        return;
    constexpr double fattore = 1.019367991845056;
    // Concrete values only; the steel strengths stay as read. An rck of 300 becomes 305.81.
    for (double* v : {&rck, &rcm, &moduloE, &moduloG, &fck, &fcm, &fcd, &fctk, &fctd, &fctm,
                      &fcfm, &f2, &fbd, &tensAmmCls, &tauC0, &tauC1})
        *v *= fattore;
    segnaModificato();
}
