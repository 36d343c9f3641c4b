#include "footing/verifica_dati.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/limiti_soll.h"
#include "data/pagine_soll.h"
#include "data/pilastro_nella_base.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "seismic/dati_sismici2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

Materiale* cercaMateriale(const VistaLavoro& lavoro, const std::string& nome)
{
    if (!lavoro.gestMateriali)
        return nullptr;
    return dynamic_cast<Materiale*>(lavoro.gestMateriali->cercaNome(nome));
}

bool pesante(const std::vector<double>& valori, int i)
{
    return i < static_cast<int>(valori.size()) && std::fabs(valori[static_cast<size_t>(i)]) >= 10;
}

// Whether some combination carries at least 10 (kg or kg·m) in one of its actions.
bool azioniSignificative(const DatiSoll& tabella)
{
    for (int i = 0; i < tabella.numComb; ++i)
        for (const std::vector<double>* v : {&tabella.N, &tabella.Mx, &tabella.My, &tabella.Tx,
                                             &tabella.Ty, &tabella.Mt})
            if (pesante(*v, i))
                return true;
    return false;
}

// The thinnest bars a design may lay, in mm: the smallest of the diameters it chooses from;
// 0 without any.
double diametroMinimo(const DatiArmaQuz& arma)
{
    double minimo = 0;
    for (int i = 0; i < std::clamp(arma.numDiamBarre, 0, 5); ++i) {
        const double d = arma.diamBarre[i];
        if (d > 0 && (minimo == 0 || d < minimo))
            minimo = d;
    }
    return minimo;
}

// The thickness of a direction's layer of bottom bars as the job holds it, in mm: its
// thickest straight bar or bottom leg of a closed stirrup-bar; 0 without any.
double stratoInferiore(const ArmaturaDirezione& a, bool chiusi)
{
    double d = a.numDritti > 0 ? a.diamDritti : 0;
    if (chiusi && a.numStaffoni > 0)
        d = std::max(d, a.diamStaffoni);
    return d;
}

std::string numero(double v)
{
    return formatta("%g", v);
}

// A footing must hold its bottom cover, the two crossed layers of bottom bars and the top
// cover, with concrete left between them: one no thicker has no section a run can design
// (it ends on "too many bars" or a direction that cannot be designed, with no verdict), and
// bars that do not fit under the top cover have no section a verification can check (its
// depth would leave less concrete over them than the cover). A design and the
// pre-dimensioning are judged on the thinnest bars they may lay (the design lays none that
// do not fit); a verification on the bars the job holds, each direction's layer as thick as
// its thickest bar. Refused with the fields named and the sum worked out.
bool spessoreSufficiente(const DatiDime& dime, const DatiArmaQuz* arma, BarreDelCalcolo barre,
                         Diagnostiche& diagnostiche)
{
    if (!arma)
        return true;
    // On the limit (to the rounding of the sum) the concrete left is none: refused.
    constexpr double arrotondamento = 1e-9;
    const double c = arma->copriferro;
    if (barre == BarreDelCalcolo::posate) {
        const double fi = diametroMinimo(*arma) / 10;
        const double minimo = 2 * c + 2 * fi;
        if (dime.Htot > minimo + arrotondamento)
            return true;
        diagnostiche.testoPronto(Gravita::errore, "dati",
                                 caricaTesto(21811, numero(dime.Htot), numero(10 * fi), numero(c), numero(fi),
                                             numero(minimo)));
        return false;
    }
    const bool chiusi = arma->staffoniChiusi != 0;
    const double fx = stratoInferiore(arma->armaturaX, chiusi) / 10, fy = stratoInferiore(arma->armaturaY, chiusi) / 10;
    const double minimo = 2 * c + fx + fy;
    if (dime.Htot > minimo + arrotondamento)
        return true;
    diagnostiche.testoPronto(Gravita::errore, "dati",
                             caricaTesto(21878, numero(dime.Htot), numero(10 * fx), numero(10 * fy), numero(c),
                                         numero(fx), numero(fy), numero(minimo)));
    return false;
}

// The column, and its socket, on the base: refused with the dimension fields to correct.
bool pilastroSullaBase(const VistaLavoro& lavoro, Diagnostiche& diagnostiche)
{
    if (!lavoro.datiForm)
        return true;
    const BicchiereElemQuze* bicchiere = lavoro.bicchiere && lavoro.bicchiere->presente ? lavoro.bicchiere : nullptr;
    const PilastroNellaBase p = pilastroNellaBase(*lavoro.datiDime, *lavoro.datiForm, bicchiere);
    if (p.dentro())
        return true;
    diagnostiche.testoPronto(Gravita::errore, "dati", testoPilastroFuoriBase(p, testoPilastroFuoriCalcolo));
    return false;
}

// The material's gammaC against the value of the design code: the codes of 1996 and 2005
// take 1.6, those of 2008 and 2018 take 1.5. Only the other code's value is questioned.
EsitoVerificaDati verificaGammaC(const Materiale& materiale, Normativa normativa)
{
    EsitoVerificaDati e;
    e.valido = true;
    e.gammaC = materiale.gammaC;
    if (normativa::ntc(normativa) && e.gammaC == 1.6)
        e.gammaCNorma = 1.5;
    else if (normativa::preNtc(normativa) && e.gammaC == 1.5)
        e.gammaCNorma = 1.6;
    return e;
}

// The loads dialog's pages of the job.
PagineSoll pagineDelLavoro(const VistaLavoro& lavoro, MetodoCalcolo metodo)
{
    const DatiVari& vari = *lavoro.datiVari;
    const bool sismica = lavoro.datiSismici && lavoro.datiSismici->inZonaSismica != 0;
    return pagineSollecitazioni(metodo, vari.codiceNormativa, vari.approccioGeotecnico, vari.verificheSLE != 0, sismica);
}

// The title of the page that shows the job's load table (20305, the dialog's, for none).
int titoloTabella(const VistaLavoro& lavoro, MetodoCalcolo metodo, int tabella)
{
    const PagineSoll pagine = pagineDelLavoro(lavoro, metodo);
    for (int k = 0; k < PagineSoll::numeroPagine; ++k)
        if (pagine.tabella[k] == tabella)
            return pagine.titolo[k];
    return 20305;
}

// A value no footing carries (typed before the loads grid refused it, or read from a
// damaged file) would run the whole calculation into its internal checks, box after box:
// the first such combination of a page the loads dialog shows stops it with one message.
bool azioniValide(const VistaLavoro& lavoro, MetodoCalcolo metodo, Diagnostiche& diagnostiche)
{
    const PagineSoll pagine = pagineDelLavoro(lavoro, metodo);
    for (int k = 0; k < PagineSoll::numeroPagine; ++k) {
        const int t = pagine.tabella[k];
        if (t < 0 || !lavoro.datiSoll[t])
            continue;
        const int i = combinazioneNonValida(*lavoro.datiSoll[t]);
        if (i >= 0) {
            diagnostiche.errore("dati", 21311, i + 1, caricaTesto(pagine.titolo[k]));
            return false;
        }
    }
    return true;
}

// The foreign codes give the footing no allowable stresses (the material's allowable steel
// stress would be its yield strength), the socket's rules (CNR 10025) are Italian and so
// are the limits of the service checks and the seismic action: a foreign job is computed by
// limit states, without a socket, service checks or seismic combinations, and says so
// otherwise.
bool calcolabileEstera(const VistaLavoro& lavoro, MetodoCalcolo metodo, Diagnostiche& diagnostiche)
{
    const Normativa codice = lavoro.datiVari->codiceNormativa;
    if (!normativa::estera(codice))
        return true;
    if (metodo == MetodoCalcolo::tensioniAmmissibili) {
        diagnostiche.errore("dati", 20101, nomeCodice(codice));
        return false;
    }
    if (lavoro.bicchiere && lavoro.bicchiere->presente) {
        diagnostiche.errore("dati", 20092, nomeCodice(codice));
        return false;
    }
    // The seismic action on the soil (site hazard, spectra, kh and kv, the correction of
    // the bearing capacity) is the Italian technical standards' own: a foreign job with
    // seismic combinations to compute is refused; without them the zone changes nothing.
    const DatiSoll* slv = lavoro.datiSoll[4];
    if (lavoro.datiSismici && lavoro.datiSismici->inZonaSismica && slv && slv->numComb > 0) {
        diagnostiche.errore("dati", 20095, nomeCodice(codice));
        return false;
    }
    // The section engine has stress and crack-width limits for the Italian codes alone.
    if (lavoro.datiVari->verificheSLE) {
        diagnostiche.errore("dati", 20093, nomeCodice(codice));
        return false;
    }
    return true;
}

}  // namespace

Materiale* materialeFondazione(const VistaLavoro& lavoro)
{
    return lavoro.datiMate ? cercaMateriale(lavoro, lavoro.datiMate->nomeMaterialeFondazione) : nullptr;
}

Materiale* materialeBicchiere(const VistaLavoro& lavoro)
{
    return lavoro.datiMate ? cercaMateriale(lavoro, lavoro.datiMate->nomeMaterialeBicchiere) : nullptr;
}

EsitoVerificaDati verificaDatiPerCalcolo(const VistaLavoro& lavoro, int lavoroAperto, MetodoCalcolo metodo,
                                         BarreDelCalcolo barre)
{
    EsitoVerificaDati e;
    if (!lavoroAperto || !lavoro.datiVari || !lavoro.datiSoll[2] || !lavoro.datiMate || !lavoro.datiDime) {
        e.diagnostiche.errore("dati", 20062);
        return e;
    }
    // The calculators compute the Italian codes of this edition and the foreign ones (ACI
    // 318, CIRSOC 201, NCh 430) by limit states. The job reader refuses a number that is no
    // code; a job naming 35, the Eurocodes, gets one message here and no calculation.
    const Normativa codice = lavoro.datiVari->codiceNormativa;
    if (!normativa::nazionale(codice) && !normativa::estera(codice)) {
        e.diagnostiche.errore("dati", 20100, nomeCodice(codice));
        return e;
    }
    if (!calcolabileEstera(lavoro, metodo, e.diagnostiche))
        return e;
    const DatiSoll& slu = *lavoro.datiSoll[2];
    if (slu.numComb <= 0) {
        // The table named as the loads dialog titles its page.
        e.diagnostiche.errore("dati", 21952, caricaTesto(titoloTabella(lavoro, metodo, 2)));
        return e;
    }
    if (!azioniValide(lavoro, metodo, e.diagnostiche))
        return e;
    if (!azioniSignificative(slu)) {
        e.diagnostiche.avviso("dati", 20050);
        return e;
    }
    const DatiVari& vari = *lavoro.datiVari;
    const Normativa normativa = vari.codiceNormativa;
    if ((normativa == normativa::nt2005 || normativa::ntc(normativa)) && metodo == MetodoCalcolo::tensioniAmmissibili) {
        e.diagnostiche.errore("dati", 20072);
        return e;
    }
    Materiale* materiale = materialeFondazione(lavoro);
    if (!materiale) {
        e.diagnostiche.errore("dati", 10386, lavoro.datiMate->nomeMaterialeFondazione);
        return e;
    }
    if (lavoro.bicchiere && lavoro.bicchiere->presente && !materialeBicchiere(lavoro)) {
        e.diagnostiche.errore("dati", 10386, lavoro.datiMate->nomeMaterialeBicchiere);
        return e;
    }
    // A footing of no thickness has no section to check (every depth and lever arm is 0):
    // refused with the field named.
    const DatiDime& dime = *lavoro.datiDime;
    if (!(dime.Htot > 0)) {
        e.diagnostiche.errore("dati", 21810, formatta("%g", dime.Htot));
        return e;
    }
    if (!pilastroSullaBase(lavoro, e.diagnostiche))
        return e;
    if (!spessoreSufficiente(dime, lavoro.datiArma, barre, e.diagnostiche))
        return e;
    // The lean concrete counts: the ground may not lie below the bottom of the blinding.
    if (dime.Htot + dime.sp < -vari.quotaRelTerr) {
        // The fields to correct, with the values they hold and the bound the depth must keep.
        e.diagnostiche.errore("dati", 20055,
                              caricaTesto(21955, formatta("%.1f", vari.quotaRelTerr), formatta("%.1f", -(dime.Htot + dime.sp)),
                                          formatta("%.1f", dime.Htot), formatta("%.1f", dime.sp)));
        return e;
    }
    return verificaGammaC(*materiale, normativa);
}
