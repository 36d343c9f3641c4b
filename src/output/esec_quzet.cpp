/*
 * Rebuilds the drawing of the footing, with its socket if there is one, from the job's records.
 * costruisciDisegno empties the drawing, creates the layers, looks up the materials, then gathers
 * geometry, materials and target lists in a DatiDisQuzet that DisQuzet draws from. For a foreign
 * code barreEstereLavoro adds bar data from the results file first. The records are dereferenced
 * without a test, so they must be set before a build; a null material archive is treated as a
 * material not found.
 */
#include "output/esec_quzet.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "drawing/disposizione_disegno.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "output/dis_bicchiere.h"
#include "output/dis_quzet.h"

#include <cmath>
#include <memory>

namespace {
const Materiale* cercaMateriale(GestMateriali* archivio, const std::string& nome)
{
    // An entry of that name which is not a Materiale fails the cast and is reported like an absent
    // one.
    const Materiale* m = archivio ? dynamic_cast<const Materiale*>(archivio->cercaNome(nome)) : nullptr;
    if (!m)
        erroreId(10386, nome);
    return m;
}
}

// Copies the record's pointers, not the data behind them: those objects must outlive this one, and
// a change in them shows at the next rebuild.
EsecQuzet::EsecQuzet(PrincipaleEsecutivo* principale, DatiCad* datiCad, Disegno* disegno, Stampante* stampante,
                     const RecordEsecQuzet& record)
    : EsecBase(principale, datiCad, disegno, stampante), r_(record)
{
}

int EsecQuzet::leggiDatiFoglio()
{
    // One value serves the four sides. costruisciDisegno calls this on each build, so values put
    // in sporgenzeMagrone beforehand do not last.
    for (double& s : sporgenzeMagrone)
        s = r_.datiDime->st;
    return leggiFoglio();
}

void EsecQuzet::creaLayer()
{
    const DatiCad& c = *datiCad;
    struct Strato {
        int testo, colore, larghezza;
    };
    // CLS, QUOTECLS, SOTTOQUZETO, BARRE, QUOTEFERRI, TESTO1, TESTO2 with their colour slots.
    const Strato strati[] = {{10564, DatiCad::cls, 0},        {10565, DatiCad::quoteCls, 0},
                             {0, DatiCad::staffeSottoplinto, 0}, {10567, DatiCad::barre, 1},
                             {10568, DatiCad::quoteFerri, 0},  {10569, DatiCad::testo, 0},
                             {10570, DatiCad::testo, 0}};
    // A text number of 0 marks the layer whose name is fixed here instead of loaded. The colour
    // slot indexes both the screen and the DXF colours.
    for (const Strato& s : strati)
        disegno->nuovoLayer(s.testo ? caricaTesto(s.testo) : std::string("SOTTOQUZETO"), c.colSchermo[s.colore],
                            c.colDxf[s.colore], 0, s.larghezza);
}

int EsecQuzet::costruisciDisegno(int)
{
    aggiornaOpzioni();
    // Emptied before the materials are looked up, so an early return of 0 does not leave the
    // previous drawing in place.
    disegno->svuota();
    leggiDatiFoglio();
    creaLayer();
    // The scale of the print running when it has one of its own (EsecBase), else the settings'.
    const float scala = opzioni().scala, txt = opzioni().txtQuote;
    // A text size of 2.5 at scale 50 gives 2.5 * 50 * 0.1 = 12.5 in drawing units.
    disegno->setAltezzaTesto(txt * scala * 0.1f);

    const DatiDime& dime = *r_.datiDime;
    const BicchiereElemQuze& bic = *r_.bicchiere;
    const Materiale* matFondazione = cercaMateriale(r_.materiali, r_.datiMate->nomeMaterialeFondazione);
    if (!matFondazione)
        return 0;
    // Declared outside the block because d keeps a bare pointer to it: it has to live until
    // DisQuzet has drawn. It stays null without a socket.
    std::unique_ptr<DisBicchiere> disBicchiere;
    if (bic.presente) {
        // Only the presence of the socket's material is checked; the material found is not passed
        // on.
        if (!cercaMateriale(r_.materiali, r_.datiMate->nomeMaterialeBicchiere))
            return 0;
        disBicchiere = std::make_unique<DisBicchiere>(r_.datiArma, &bic, dime.Htot, 0, scala, txt,
                                                      disegno->linee.get(), disegno->quote.get(),
                                                      disegno->cerchi.get(), disegno->archi.get());
    }
    DatiDisQuzet d;
    double xc = 0, yc = 0;
    r_.datiForm->calcIngombroPilastro(d.larghPilX, d.larghPilY, xc, yc);
    // The section's name is set only when the caller supplied an outline, so name and outline
    // appear together.
    if (r_.contornoPilastro && r_.contornoPilastro(d.xPil, d.yPil))
        d.nomeSezione = r_.datiForm->nomeSezione;
    d.datiArma = r_.datiArma;
    d.materiale = matFondazione;
    d.disBicchiere = disBicchiere.get();
    d.forma = r_.datiForm->tipoForma;
    d.As = dime.As, d.Ad = dime.Ad, d.Bs = dime.Bs, d.Bg = dime.Bg;
    d.as = dime.as, d.ad = dime.ad, d.bs = dime.bs, d.bg = dime.bg;
    d.Htot = dime.Htot, d.Hmin = dime.Hmin, d.sp = dime.sp;
    for (int i = 0; i < 4; ++i)
        d.sporgenza[i] = sporgenzeMagrone[i];
    d.composMagrone = r_.datiVari->composMagrone;
    d.heBicchiere = bic.He, d.aeiBicchiere = bic.Aei, d.beiBicchiere = bic.Bei;
    d.nomeLavoro = principale ? principale->nomeLavoro() : std::string();
    d.scala = scala, d.txtQuote = txt;
    d.metodoCalcolo = metodoConfigurato();
    d.normativa = r_.datiVari->codiceNormativa;
    // Has to follow the assignments above: barreEstereLavoro reads shape, dimensions,
    // reinforcement, material and code back from d.
    if (normativa::estera(d.normativa))
        barreEstereLavoro(d);
    d.linee = disegno->linee.get(), d.quote = disegno->quote.get();
    d.cerchi = disegno->cerchi.get(), d.archi = disegno->archi.get();
    DisQuzet(d).disegna(true);
    // Runs last, when the texts to arrange have been drawn.
    disponiTestiDisegno(*disegno);
    return 1;
}

void EsecQuzet::barreEstereLavoro(DatiDisQuzet& d) const
{
    // A parallelepiped's edge height is its height, as the calculation takes it.
    const double hMin = d.forma == FormaPlinto::troncoPiramide ? d.Hmin : d.Htot;
    const Dimensioni dim{d.As, d.Ad, d.Bs, d.Bg, d.as, d.ad, d.bs, d.bg, d.Htot, hMin};
    RisulQuz risul;
    // Without a main form or a readable results file, both calculations below still run, with a
    // null pointer for the results.
    const bool letti = principale && risul.leggiFile(RisulQuz::nomeFile(principale->dirDatiLavoro()));
    d.bandeDritti = bandeDritti(letti ? &risul : nullptr, dim, d.forma, *d.datiArma, *d.materiale);
    // Takes the bands just stored in d, so the two assignments cannot be swapped.
    d.sviluppi = sviluppiDisegno(letti ? &risul : nullptr, dim, *d.datiArma, *d.materiale, d.normativa, d.bandeDritti);
}

int EsecQuzet::calcEstensione(double* xMax, double* yMax, double* xMin, double* yMin) const
{
    // The order of the limits differs: maxima first in this method, minima first in the function
    // called. The four pointers are dereferenced and must not be null.
    return calcEstensioneDisegno(disegno->quote.get(), disegno->quote2.get(), nullptr, disegno->linee.get(),
                                 disegno->linee2.get(), disegno->cerchi.get(), *xMin, *yMin, *xMax, *yMax);
}
