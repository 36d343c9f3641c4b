#include "footing/verifica_dati.h"

#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/limiti_soll.h"
#include "data/pagine_soll.h"
#include "footing/bicchiere_elem_quze.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"
#include "seismic/dati_sismici2.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

Materiale* cercaMateriale(const Proprietario& lavoro, const std::string& nome)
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

// The material's gammaC against the value of the design code: the codes of 1996 and 2005
// take 1.6, those of 2008 and 2018 take 1.5. Only the other code's value is questioned.
int verificaGammaC(const Materiale& materiale, Normativa normativa)
{
    const double g = materiale.gammaC;
    double valoreNorma = 0;
    if (normativa::ntc(normativa) && g == 1.6)
        valoreNorma = 1.5;
    else if (normativa::preNtc(normativa) && g == 1.5)
        valoreNorma = 1.6;
    else
        return 1;
    return domandaId(10423, g, valoreNorma) == IDYES ? 1 : 0;
}

// A value no footing carries (typed before the loads grid refused it, or read from a
// damaged file) would run the whole calculation into its internal checks, box after box:
// the first such combination of a page the loads dialog shows stops it with one message.
bool azioniValide(const Proprietario& lavoro, MetodoCalcolo metodo)
{
    const DatiVari& vari = *lavoro.datiVari;
    const bool sismica = lavoro.datiSismici && lavoro.datiSismici->inZonaSismica != 0;
    const PagineSoll pagine = pagineSollecitazioni(metodo, vari.codiceNormativa,
                                                   vari.approccioGeotecnico, vari.verificheSLE != 0, sismica);
    for (int k = 0; k < PagineSoll::numeroPagine; ++k) {
        const int t = pagine.tabella[k];
        if (t < 0 || !lavoro.datiSoll[t])
            continue;
        const int i = combinazioneNonValida(*lavoro.datiSoll[t]);
        if (i >= 0) {
            erroreId(21311, i + 1, caricaTesto(pagine.titolo[k]));
            return false;
        }
    }
    return true;
}

}  // namespace

Materiale* materialeFondazione(const Proprietario& lavoro)
{
    return lavoro.datiMate ? cercaMateriale(lavoro, lavoro.datiMate->nomeMaterialeFondazione) : nullptr;
}

Materiale* materialeBicchiere(const Proprietario& lavoro)
{
    return lavoro.datiMate ? cercaMateriale(lavoro, lavoro.datiMate->nomeMaterialeBicchiere) : nullptr;
}

int verificaDatiPerCalcolo(const Proprietario& lavoro, int lavoroAperto, MetodoCalcolo metodo)
{
    if (!lavoroAperto || !lavoro.datiVari || !lavoro.datiSoll[2] || !lavoro.datiMate || !lavoro.datiDime) {
        erroreId(20062);
        return 0;
    }
    // The calculators compute the Italian codes of this edition. The job reader refuses a
    // number that is no code; a job naming a code it knows but the calculators don't (35,
    // the Eurocodes, or a foreign one) gets one message here and no calculation.
    const Normativa codice = lavoro.datiVari->codiceNormativa;
    if (codice != normativa::dm1996 && codice != normativa::nt2005 && !normativa::ntc(codice)) {
        erroreId(20100, codice);
        return 0;
    }
    const DatiSoll& slu = *lavoro.datiSoll[2];
    if (slu.numComb <= 0) {
        erroreId(20063);
        return 0;
    }
    if (!azioniValide(lavoro, metodo))
        return 0;
    if (!azioniSignificative(slu)) {
        avvisoId(20050);
        return 0;
    }
    const DatiVari& vari = *lavoro.datiVari;
    const Normativa normativa = vari.codiceNormativa;
    if ((normativa == normativa::nt2005 || normativa::ntc(normativa)) && metodo == MetodoCalcolo::tensioniAmmissibili) {
        erroreId(20072);
        return 0;
    }
    Materiale* materiale = materialeFondazione(lavoro);
    if (!materiale) {
        erroreId(10386, lavoro.datiMate->nomeMaterialeFondazione);
        return 0;
    }
    if (lavoro.bicchiere && lavoro.bicchiere->presente && !materialeBicchiere(lavoro)) {
        erroreId(10386, lavoro.datiMate->nomeMaterialeBicchiere);
        return 0;
    }
    // The lean concrete counts: the ground may not lie below the bottom of the blinding.
    const DatiDime& dime = *lavoro.datiDime;
    if (dime.Htot + dime.sp < -vari.quotaRelTerr) {
        erroreId(20055, std::string());
        return 0;
    }
    return verificaGammaC(*materiale, normativa);
}
