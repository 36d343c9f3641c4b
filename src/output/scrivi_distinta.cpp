// The bill of bars of the job, on the report view.
#include "data/dati_arma_quz.h"
#include "data/dati_vari.h"
#include "drawing/esec_base.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"
#include "output/distinta.h"
#include "output/documenti_scritti.h"
#include "output/file_rtf.h"
#include "output/opzioni_relazione.h"
#include "output/out_quzet_rtf.h"
#include "output/vista_relazione.h"

bool OutQuzetRtf::misureBarre(BarreDisegno& d)
{
    if (!esec || !esec->costruisciDisegno(0))
        return false;
    const DatiArmaQuz& a = *form->datiArma;
    const ArmaturaDirezione* dir[] = {&a.armaturaX, &a.armaturaY};
    for (int i = 0; i < 2; ++i) {
        d.staffoni[i] = {dir[i]->lungStaffoni, dir[i]->posStaffoni};
        d.dritti[i] = {dir[i]->lungDritti, dir[i]->posDritti};
        d.piegTaglio[i] = {dir[i]->lungPiegTaglio, dir[i]->posPiegTaglio, a.sagomeTaglio[i]};
        d.piegPunz[i] = {dir[i]->lungPiegPunz, dir[i]->posPiegPunz, a.sagomePunz[i]};
    }
    d.ferriL = {a.lungFerriL, a.posFerriL};
    d.ripresa = {a.nFerriRipresa, a.lungFerriRipresa, a.posFerriRipresa};
    d.bicchiere = a.sagomeBicchiere;
    esec->svuotaDisegno();
    return true;
}

int OutQuzetRtf::scriviDistinta()
{
    const DatiMate2& mate = *form->datiMate;
    const Materiale* materiale = materialeDi(mate.nomeMaterialeFondazione);
    const Materiale* bicchiere = materialeDi(mate.nomeMaterialeBicchiere);
    for (const auto& [m, nome] : {std::pair{materiale, &mate.nomeMaterialeFondazione},
                                  std::pair{bicchiere, &mate.nomeMaterialeBicchiere}})
        if (!m) {
            erroreId(10386, *nome);
            return 0;
        }
    BarreDisegno disegno;
    // The marks and lengths are the construction drawing's; a bill without them would
    // price bars of no length.
    if (!misureBarre(disegno)) {
        erroreId(10381);
        return 0;
    }
    ContestoDistinta c;
    c.materiale = materiale;
    c.materialeBicchiere = bicchiere;
    c.dime = form->datiDime;
    c.forma = form->datiForm;
    c.prezzi = form->datiPrez;
    c.bicchiere = form->bicchiere;
    c.quotaRelTerr = form->datiVari->quotaRelTerr;
    std::copy(sporgenzeMagrone.begin(), sporgenzeMagrone.end(), c.sporgenzeMagrone);
    const OpzioniRelazione& o = opzioniRelazione();
    const std::string percorso = form->dirDatiLavoro + caricaTesto(10103);
    FileRtf doc(&vistaRelazione(), percorso, o.numeroPrimaPagina, o.righePerPaginaRelazione,
                o.inserisciNumeroPagina, o.distanzaNumeroPagina);
    doc.scriviTitolo(caricaTesto(20013, form->nomeLavoro), 100, 1);
    std::vector<GruppoDistinta> gruppi = gruppiDistinta(*form->datiArma, disegno, *materiale);
    if (form->bicchiere && form->bicchiere->presente) {
        aggiungiGruppiBicchiere(gruppi, disegno.bicchiere, bicchiere->tipoAcciaioBarre);
        // The bill travels without the report: a socket whose bars the drawing does not
        // show is said to have none, not priced as concrete alone without a word.
        if (disegno.bicchiere.empty()) {
            doc.setStileAvviso();
            doc.scriviParagrafo(2, caricaTesto(21700));
            doc.resetStileAvviso();
        }
    }
    scriviCorpoDistinta(&doc, gruppi, c);
    if (!doc.salva())
        return 0;
    // Notes the engineer adds to the bill are never written over without a question.
    documenti_scritti::registra(percorso);
    return 1;
}
