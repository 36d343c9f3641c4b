#include "lavoro_relazione.h"

#include "footing/confronti_sl.h"
#include "footing/gruppi_vuoti.h"
#include "footing/pressione_adottata.h"

#include "footing/equilibrio_registrato.h"
#include "footing/ribaltamento_bordi.h"
#include "foundation/globali.h"
#include "materials/unita.h"

#include <cmath>

LavoroRelazione::LavoroRelazione()
{
    // Technical units: stresses in kg/cm², forces in kg, as the results store them.
    sistemaUnita = SistemaUnita::tecnico;
    impostaEtichetteUnita();
    archivio.creaMaterialeBase();
    gestMateriali = &archivio;
    datiMate = &mate;
    datiForm = &forma;
    datiDime = &dime;
    datiVari = &vari;
    datiPrez = &prez;
    datiArma = &arma;
    datiSismici = &sismici;
    bicchiere = &bicc;
    for (int k = 0; k < 8; ++k) {
        soll.push_back(std::make_unique<DatiSoll>(this, 1, 0, 100));
        datiSoll[k] = soll.back().get();
    }
    nomeLavoro = "Prova";
    metodoCalcolo = MetodoCalcolo::statiLimite;
    sismici.inZonaSismica = 0;
    dime.As = dime.Ad = dime.Bs = dime.Bg = 100;
    dime.Htot = 60;
    dime.sp = 10;
    dime.st = 10;
    soll[2]->numComb = 1;
    soll[2]->N[0] = 60000;   // kg
    soll[2]->Mx[0] = 1500;   // kg m, stored with the sign opposite to the typed one
    arma.armaturaX.numDritti = 10;
    arma.armaturaX.diamDritti = 16;
    arma.armaturaY.numDritti = 10;
    arma.armaturaY.diamDritti = 16;
}

void LavoroRelazione::registraEquilibrio(RisulQuz& r)
{
    RibaltamentoBordi bordi = ribaltamentoBordiIniziali();
    for (int k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        if (d.combRibaltamento == 0)
            continue;
        InviluppoRibaltamento b = ribaltamentoDi(d);
        if (d.krRibaltamento != 1000) {
            b.termini.Mazioni = std::fabs(d.momentoRibaltante);
            b.termini.Mpesi = d.krRibaltamento * std::fabs(d.momentoRibaltante);
        }
        bordi[static_cast<size_t>(2 * k + (d.momentoRibaltante > 0 ? 1 : 0))] = b;
    }
    scriviRibaltamentoBordi(bordi, r);
    const int verificate = r.risulDirX.combRibaltamento != 0 ? 1 : 0;
    scriviEquilibrio(equilibrioRegistrato(bordi, 0, verificate, {}, {}), r);
}

void LavoroRelazione::scriviRisultati(const RisulQuz& r)
{
    RisulQuz scritti = r;
    if (!scritti.aggiunti.contains("EQUILIBRIO"))
        registraEquilibrio(scritti);
    // Every run records the tables it evaluated none of: here none.
    if (!scritti.aggiunti.contains(ListaGruppiVuoti::nome))
        scriviGruppiVuoti({}, scritti);
    // Every run records the allowable soil pressure it took, here the job's; a limit-state
    // run its foreign shear and its ties against the job's material, as they stand.
    if (!scritti.aggiunti.contains(ListaPressioneAdottata::nome)) {
        PressioneAdottata p;
        p.verificata = r.metodo == 0 || vari.verifSempreSigT;
        p.digitata = vari.insSigTAMano;
        p.minimoPortanza = vari.sigTLimMin;
        p.tensione = vari.tensAmmTerr;
        lista_registrata::scrivi<ListaPressioneAdottata>(scritti.aggiunti, p);
    }
    if (r.metodo == 1 && !scritti.aggiunti.contains(ListaTensioneTirante::nome))
        registraConfrontiSL(scritti, materiale(), vari.codiceNormativa);
    ASSERT_TRUE(scritti.scriviFile(RisulQuz::nomeFile(dirDatiLavoro)));
}

RisulQuz LavoroRelazione::risultatiTipici()
{
    RisulQuz r;
    r.metodo = 1;
    r.tensVertici = {1.2, 1.6, 2.0, 1.4};
    r.combCarLim = 1;
    r.idCombCarLim = {ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu};
    r.esitoCarLim = 1;
    r.bCarLim = r.lCarLim = 200;
    r.dPiano = 60;
    r.carichiCarLim = {60000, 0, 0, 0, 0};
    r.phiCarLim = 22;
    r.qlim = 6.5;
    r.caricoLimite = 6.5 * 200 * 200;  // qlim B L = 260000 kg
    r.fattoreSicurezza = 2.3;
    r.combScorr = 1;
    r.idCombScorr = {ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu};
    r.ksScorr = 1000;
    r.ksScorrRichiesto = 1;
    r.volumeQuzeto = 200.0 * 200 * 60;
    for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        d->verPressoflessione = 1;
        d->sicMin = 1.8;
        d->idCombFlessione = {ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu, 1};
        d->momentoFilo = 1.2e6;
        d->statoArmTaglio = 2;
    }
    r.punzU0.comb = r.punzU.comb = 1;
    r.punzU0.famiglia = r.punzU.famiglia = FamigliaCarichi::slu;
    r.punzU0.approccio = r.punzU.approccio = ApproccioGeotecnico::approccio2;
    // The detailed punching check keeps MPa: 0.2 fcd of a C25/30 and a vRd,c of 0.5 MPa.
    r.vRdMaxPunz = 2.83333;
    r.punzU.resistenza = 0.5;
    r.punzU.w12 = {-1, -1};  // no shear distribution along either side
    // The readings the check records with both: an inner column 850 mm from every edge of
    // the base, no moment about the perimeter's centroid.
    for (RisulPunz* p : {&r.punzU, &r.punzU0}) {
        LettureBeta& l = p->letture;
        l.registrate = true;
        l.forma = FormaBeta::senzaMomenti;
        l.classe.registrata = true;
        l.classe.luci = {850, 850, 850, 850};
        l.classe.altro = 2;
    }
    return r;
}
