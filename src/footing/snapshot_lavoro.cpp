/*
 * Gathers the separate records of a job into one DatiCalcolo for the calculation, and carries
 * computed dimensions back into their record. The gathering first resolves the column section and
 * the foundation material, the two lookups that can make it fail, and only then resets the result
 * and fills it group by group. Optional records that are absent leave their fields as the reset
 * made them. Numbers and tables are copied, while the material and the section stay pointers to
 * the job's own objects, which must outlive the result.
 */
#include "footing/snapshot_lavoro.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/verifica_dati.h"
#include "foundation/calcoli_in_corso.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"

#include <algorithm>
#include <cstddef>

namespace {

void dimensioni(const DatiDime& dime, DatiCalcolo& d)
{
    // Filled by position: the list must follow the member order of Dimensioni, since two swapped
    // doubles would still compile.
    d.dimensioni = {dime.As, dime.Ad, dime.Bs, dime.Bg, dime.as, dime.ad, dime.bs, dime.bg,
                    dime.Htot, dime.Hmin};
    d.spSottoQuz = dime.sp;
    d.stSottoQuz = dime.st;
}

void terrenoEOpzioni(const DatiVari& v, DatiCalcolo& d)
{
    d.normativa = v.codiceNormativa;
    d.tensAmmTerr = v.tensAmmTerr;
    d.maxRappLati = v.maxRappLati;
    d.profBaseSup = v.quotaRelTerr;
    d.delta = v.angAttrTerFond;
    d.gammaTerr = v.psTerreno;
    d.phi = v.angAttrTer;
    d.metodoCarLim = metodoCarLimDaNumero(v.metodoCarl);
    d.sovrTerr = v.sovrSulTerr;
    d.sovrQuzeto = v.sovrSulFondazione;
    d.coesione = v.coesione;
    d.coesioneNDre = v.coesioneNDre;
    d.inclPendB = v.inclPendB;
    d.inclPendL = v.inclPendL;
    d.inclPianoB = v.inclPiaFondB;
    d.inclPianoL = v.inclPiaFondL;
    d.fsTensTerr = v.coeffSicSigT;
    d.fsRibalt = v.coefSicRibalt;
    d.fsScorr = v.coefSicSlitt;
    d.nonConsTerraSopra = v.nonConsTerraSopra;
    d.tensTerrManuale = v.insSigTAMano;
    d.tensTerrLimInf = v.sigTLimMin;
    d.verifTensTerrSL = v.verifSempreSigT;
    d.coeffSIncl = v.consiSconH;
    d.riduciEcc = v.ridEcc;
    d.gammaTerrSat = v.psTerrenoSaturo;
    d.profFalda = v.profFalda;
    d.aderenza = v.aderenzaTerrFond;
    // Any nonzero flag is stored as exactly 1.
    d.presFalda = v.presFalda ? 1 : 0;
    d.rappNastro = v.consNastrif;
    d.tipoApproccio = v.approccioGeotecnico;
    d.altezzaMinima = v.hMinima;
    d.verificheSLE = v.verificheSLE;
    d.ambiente = v.ambiente;
    d.sensibArma = v.sensibArma;
}

void coefficientiParziali(const DatiVari& v, DatiCalcolo& d)
{
    d.gPhiM1 = v.cpTanfiM1, d.gCoesM1 = v.cpCoesM1, d.gCuM1 = v.cpCoesNDreM1, d.gGammaM1 = v.cpGammaM1;
    d.gPhiM2 = v.cpTanfiM2, d.gCoesM2 = v.cpCoesM2, d.gCuM2 = v.cpCoesNDreM2, d.gGammaM2 = v.cpGammaM2;
    d.gRCapR1 = v.cpSLUCapPortR1, d.gRScorR1 = v.cpSLUScorR1, d.gRRibR1 = v.cpSLURibR1;
    d.gRCapR2 = v.cpSLUCapPortR2, d.gRScorR2 = v.cpSLUScorR2, d.gRRibR2 = v.cpSLURibR2;
    d.gRCapR3 = v.cpSLUCapPortR3, d.gRScorR3 = v.cpSLUScorR3, d.gRRibR3 = v.cpSLURibR3;
    d.gGSfavDM96 = v.gammaPPDM96Sfav, d.gGFavDM96 = v.gammaPPDM96Fav;
    d.gGSfavA1 = v.gammaPPNTCSfavA1, d.gGFavA1 = v.gammaPPNTCFavA1;
    d.gGSfavA2 = v.gammaPPNTCSfavA2, d.gGFavA2 = v.gammaPPNTCFavA2;
}

void bicchiere(const VistaLavoro& lavoro, DatiCalcolo& d)
{
    // Set ahead of the early return, so it holds with or without a socket.
    d.conPesoProprio = 1;
    const BicchiereElemQuze* b = lavoro.bicchiere;
    if (!b || !b->presente)
        return;
    // The socket material of the job gives the weight; none when its archive lacks it.
    const Materiale* materiale = materialeBicchiere(lavoro);
    // A missing material zeroes only the weight; the heights and sides below are still filled in.
    d.pesoBicchiere = materiale ? b->calcPeso(materiale->pesoSpecifico) : 0;
    d.hBicchiere = b->calcAltezzaAzioni(lavoro.datiVari ? lavoro.datiVari->normaBicchiere : MetodoBicchiere::cnr84);
    d.heBicchiere = b->He;
    d.hiBicchiere = b->Hi;
    d.aeiBicchiere = b->Aei, d.beiBicchiere = b->Bei, d.aesBicchiere = b->Aes, d.besBicchiere = b->Bes;
}

}  // namespace

// Goes member by member, the reverse of dimensioni, but leaves sp and st of the record as they
// were.
void scriviDimensioni(const Dimensioni& d, DatiDime& dime)
{
    dime.As = d.As, dime.Ad = d.Ad, dime.Bs = d.Bs, dime.Bg = d.Bg;
    dime.as = d.as, dime.ad = d.ad, dime.bs = d.bs, dime.bg = d.bg;
    dime.Htot = d.Htot, dime.Hmin = d.Hmin;
}

TabellaCarichi tabellaCarichi(const DatiSoll* t)
{
    TabellaCarichi c;
    // No table, or one without combinations, gives a default TabellaCarichi, so callers may pass a
    // null slot.
    if (!t || t->numComb <= 0)
        return c;
    const auto n = static_cast<size_t>(t->numComb);
    // Makes each column exactly n long, whatever the stored vector holds: with n = 3, two stored
    // values gain a zero and five lose the last two. The min keeps the end iterator inside the
    // vector.
    auto copia = [n](const std::vector<double>& v) {
        std::vector<double> r(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size())));
        r.resize(n, 0.0);
        return r;
    };
    c.numComb = t->numComb;
    c.N = copia(t->N);
    c.Mx = copia(t->Mx);
    c.My = copia(t->My);
    c.Tx = copia(t->Tx);
    c.Ty = copia(t->Ty);
    return c;
}

// The records datiForm, datiDime and datiVari are dereferenced unchecked and must exist. On false,
// d is untouched and the reason is in diagnostiche.
bool raccogliDatiCalcolo(const VistaLavoro& lavoro, MetodoCalcolo metodo, uint8_t progetto, DatiCalcolo& d,
                         Diagnostiche& diagnostiche)
{
    const DatiForm& forma = *lavoro.datiForm;
    // The cast gives null both for a name not found and for an object that is not a FormaSez, so
    // the two cases end in the same error.
    auto* sezione = lavoro.gestFormaSez
                        ? dynamic_cast<FormaSez*>(lavoro.gestFormaSez->cercaNome(forma.nomeSezione))
                        : nullptr;
    if (!sezione) {
        diagnostiche.errore("dati", 10379, forma.nomeSezione);
        return false;
    }
    Materiale* materiale = materialeFondazione(lavoro);
    if (!materiale) {
        diagnostiche.errore("dati", 10386, lavoro.datiMate ? lavoro.datiMate->nomeMaterialeFondazione : std::string());
        return false;
    }
    // Clears whatever an earlier use left in d: the seismic, price, bar and socket fields below
    // are written only under a condition and would otherwise keep old values.
    d = DatiCalcolo();
    if (lavoro.datiArma)
        d.barre = *lavoro.datiArma;
    d.materiale = materiale;
    d.progetta = progetto;
    d.metodo = metodo;
    d.cartellaLavoro = lavoro.dirDatiLavoro;
    d.avvisiInterni = calcoliInCorso(lavoro.dirProgramma);
    d.tensAmmAcciaio = materiale->tensAmmAcc;
    d.tensAmmStaffe = materiale->tensAmmAccPiegati;
    // A specific weight that is zero or negative is replaced by 2500, and the scaling turns 2500
    // into 0.0025.
    d.gammaCls = (materiale->pesoSpecifico > 0 ? materiale->pesoSpecifico : 2500) * 1e-6;
    dimensioni(*lavoro.datiDime, d);
    double xCentro = 0, yCentro = 0;
    forma.calcIngombroPilastro(d.ingPilX, d.ingPilY, xCentro, yCentro);
    d.formaArea = forma.improntaMensola;
    d.sezPilastro = sezione;
    d.rotPilastro = forma.rotazione;
    d.formaQuzeto = forma.tipoForma;
    terrenoEOpzioni(*lavoro.datiVari, d);
    coefficientiParziali(*lavoro.datiVari, d);
    // The slots of datiSoll are tied to their tables by index alone, 2 to 7 in this order; whoever
    // fills the array must keep to it.
    d.tabSlu = tabellaCarichi(lavoro.datiSoll[2]);
    d.tabSlu2 = tabellaCarichi(lavoro.datiSoll[3]);
    d.tabSlv = tabellaCarichi(lavoro.datiSoll[4]);
    d.tabRara = tabellaCarichi(lavoro.datiSoll[5]);
    d.tabFreq = tabellaCarichi(lavoro.datiSoll[6]);
    d.tabQP = tabellaCarichi(lavoro.datiSoll[7]);
    // The correction factors are stored whatever the zone flag says, so the flag has to be read
    // along with them.
    if (const DatiSismici2* s = lavoro.datiSismici) {
        d.inZonaSismica = s->inZonaSismica;
        // The user's own, or from the SLV kh and today's friction angle: the seismic data
        // may have been asked before the soil.
        FattoriCorrezioneSismica z = fattoriCorrezioneUsati(*s, lavoro.datiVari->angAttrTer);
        d.zc = z.zc, d.zq = z.zq, d.zg = z.zg;
    }
    // Also filled by position, in the member order of prezziPredim.
    if (const DatiPrez* p = lavoro.datiPrez)
        d.prezziPredim = {p->prezzoAcciaio, p->prezzoCls, p->prezzoCasseratura, p->prezzoScavo, p->prezzoMagrone};
    bicchiere(lavoro, d);
    return true;
}
