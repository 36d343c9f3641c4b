// The section editor's view: paint, pan and zoom, and the grid settings.
#include "sections/ui/tdlg_input_form4.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "foundation/gest_elem_base2.h"
#include "foundation/proprietario.h"
#include "sections/forma_sez.h"

#include <algorithm>

void TDlgInputForm4::PaintBox1Paint()
{
    // Until the form is ready there may be no section or drawing context to paint with.
    if (!formPronta)
        return;
    PaintBox1->tela().pulisci(coloreSfondoGrafico);
    fdc->aggiornaDimensioni();
    FormaSez& s = *sezione;
    s.fdc = fdc.get();
    // A pan or zoom sets mantieniVista so that this paint leaves its window alone. The flag is
    // cleared below, so the next paint fits the section again.
    if (!mantieniVista)
        s.adattaFinestra(modoAdatta);
    fdc->disegnaAssi("X", "Y", 0);
    s.disegna();
    // The range test relies on the profiles from profTubo to profQuattroLCroce staying contiguous
    // in the enumeration.
    bool senzaQuote = s.tipoSezione == sezCircolare || s.tipoSezione == sezCircolareCava
        || (s.tipoSezione >= profTubo && s.tipoSezione <= profQuattroLCroce);
    if (!senzaQuote) {
        if (s.mostraNumeriVertici)
            s.numeraVertici();
        s.disegnaQuoteLati();
    }
    mantieniVista = false;
    fdc->ridisegnaElastico();
}

void TDlgInputForm4::ToolButtonCambiaPV(int tag)
{
    if (!formPronta || tag == 0)
        return;
    double* f = fdc->finestraMondo;  // xMin, yMax, xMax, yMin
    // One step is a tenth of the longer side: a window 200 wide and 100 high pans by 20, and
    // zooming in leaves 160 by 60.
    double c = 0.1 * std::max(f[2] - f[0], f[1] - f[3]);
    double xa = f[0], xb = f[2], ya = f[3], yb = f[1];
    switch (tag) {
    case 1: ya += c; yb += c; break;
    case 2: ya -= c; yb -= c; break;
    case 3: xa -= c; xb -= c; break;
    case 4: xa += c; xb += c; break;
    case 6:
        // The fit sets the window itself, so the edges copied above are out of date and must not
        // be applied below.
        sezione->adattaFinestra(2);
        modoAdatta = 1;
        break;
    case 7: xa += c; xb -= c; ya += c; yb -= c; break;
    case 8: xa -= c; xb += c; ya -= c; yb += c; break;
    default: return;
    }
    if (tag != 6)
        fdc->impostaFinestra(xa, xb, ya, yb);
    fdc->calcMatrice();
    mantieniVista = true;
    ridisegna();
}
