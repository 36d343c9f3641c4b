#pragma once
// A job for the report tests: every record the report reads, a material archive with the
// built-in material, and plausible results of a limit-state calculation written where the
// calculation leaves them.
#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "output/out_quzet_rtf.h"
#include "seismic/dati_sismici2.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// The reason a document recorded for its check of this name not made, the governing one;
// "(nessuna)" where it recorded none not made.
inline std::string motivoNonEseguita(const OutQuzetRtf::Verdetto& v, NomeVerifica nome)
{
    for (const VerdettoVerifica& x : v.verifiche)
        if (x.verifica == nome && x.esito == EsitoVerifica::nonEseguita && !x.dettaglio)
            return x.motivo;
    return "(nessuna)";
}

class LavoroRelazione : public ProprietarioProva {
public:
    LavoroRelazione();
    Materiale& materiale() { return *dynamic_cast<Materiale*>(archivio.cercaNome(mate.nomeMaterialeFondazione)); }
    // Results of a limit-state run that pass every check: pressures 1.2-2.0 kg/cm².
    static RisulQuz risultatiTipici();
    // Written as a calculation writes them: with the equilibrium checks' record, which the
    // results built here lack, made from their overturning (registraEquilibrio).
    void scriviRisultati(const RisulQuz& r);
    // The overturning of each direction of r about the edge its moment turns the footing
    // towards, recorded as the calculation records it: the column's moment alone, the
    // weights' moment Kr |M| with the factor 1.
    static void registraEquilibrio(RisulQuz& r);

    int aperto = 0;
    GestMateriali archivio{this};
    DatiMate2 mate{this};
    DatiForm forma{this, &aperto, &disegnoAbilitato};
    DatiDime dime{this, &forma, &disegnoAbilitato, &aperto};
    DatiVari vari{this};
    DatiPrez prez{this};
    DatiArmaQuz arma{this};
    DatiSismici2 sismici{this};
    BicchiereElemQuze bicc{this, &disegnoAbilitato};
    std::vector<std::unique_ptr<DatiSoll>> soll;
};
