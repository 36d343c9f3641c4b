/*
 * Keeps the footing's plan and height dimensions, stores them in a fixed binary body, and derives
 * the concrete volume and the sketch window from them. The constructor loads the defaults at once,
 * so a record starts with usable values. A read fills a copy, which replaces the record only when
 * the body was complete. The window is computed by finestraSchizzo, widened by allargaFinestra and
 * then handed to the drawing context.
 */
#include "data/dati_dime.h"

#include "data/dati_form.h"
#include "drawing/fdc.h"
#include "foundation/proprietario.h"
#include "platform/file_bin.h"

#include <algorithm>

DatiDime::DatiDime(Proprietario* formPrincipale, DatiForm* datiForm, int* disegnoAbilitato,
                   int* dialogoFormaAperto)
    : BaseFile(formPrincipale), formPrincipale(formPrincipale),
      fdc(formPrincipale ? formPrincipale->fdc : nullptr), datiForm(datiForm),
      disegnoAbilitato(disegnoAbilitato), dialogoFormaAperto(dialogoFormaAperto)
{
    leggiDefault();
}

int DatiDime::scriviDati(FileBin& f)
{
    for (double v : {As, Ad, Bs, Bg, as, ad, bs, bg, Htot, Hmin})
        f.scriviDouble(v);
    f.scriviInt32(marcatore);
    f.scriviInt32(versione);
    f.scriviZeri(8);
    f.scriviDouble(sp);
    f.scriviDouble(st);
    f.scriviZeri(16);
    return !f.fallito();
}

int DatiDime::leggiDati(FileBin& f)
{
    // The copy carries the owner, context and flag pointers along, so the final assignment changes
    // only the dimensions.
    DatiDime letto(*this);
    for (double* v : {&letto.As, &letto.Ad, &letto.Bs, &letto.Bg, &letto.as, &letto.ad,
                      &letto.bs, &letto.bg, &letto.Htot, &letto.Hmin})
        f.leggiDouble(*v);
    int32_t marca = f.int32();
    f.salta(4 + 8);
    double spLetto = f.reale64();
    double stLetto = f.reale64();
    f.salta(16);
    if (f.fallito())
        return 0;
    // Bodies of the oldest layout carry no lean concrete: keep what the record held.
    if (marca == marcatore) {
        letto.sp = spLetto;
        letto.st = stLetto;
    }
    *this = letto;
    return 1;
}

void DatiDime::impostaPredefiniti()
{
    As = Ad = Bs = Bg = 70;
    as = ad = bs = bg = 20;
    Htot = 40;
    Hmin = 20;
    sp = 15;
    st = 8;
}

void DatiDime::leggiDefault()
{
    if (formPrincipale && leggiFile(formPrincipale->dirProgramma, "dimen", ".def"))
        return;
    // When the read returns 0, the built-in sizes are also written out, so the next start finds a
    // default file.
    impostaPredefiniti();
    if (formPrincipale)
        scriviFile(formPrincipale->dirProgramma, "dimen", ".def");
}

void DatiDime::salvaDefault()
{
    if (formPrincipale)
        scriviFile(formPrincipale->dirProgramma, "dimen", ".def");
}

double DatiDime::calcVolume() const
{
    double X = As + Ad, Y = Bs + Bg;
    if (!datiForm || datiForm->tipoForma == FormaPlinto::parallelepipedo)
        return X * Y * Htot;
    double x = as + ad, y = bs + bg, h = Htot - Hmin;
    // a and b are the total widths of the slopes along x and y. With the built-in sizes the slab
    // gives 392000 and the frustum 20 * (1600 + 2000 + 2000 + 3333.3) = 178667, about 570667 cm³
    // together.
    double a = (As - as) + (Ad - ad), b = (Bs - bs) + (Bg - bg);
    // The slab, then the frustum: central block, four half side prisms, four corner
    // pyramids.
    return Hmin * X * Y + h * (x * y + x * b / 2 + y * a / 2 + a * b / 3);
}

double DatiDime::margineSchizzo() const
{
    return 0.05 * std::max(As + Ad, Bs + Bg);
}

FinestraSchizzo DatiDime::finestraSchizzo(double x0, double y0, double extra,
                                         double m) const
{
    // The section is stacked above the plan, so its height g enters only the upper limit: built-in
    // sizes, extra 0 and m = 7 give 189 at the top and -106 at the bottom.
    double g = Htot + extra;
    return {x0 - As - m - st, x0 + Ad + sp + st, y0 - Bg - 4 * m - st,
            y0 + Bs + 2 * m + g + 6 * m + sp + st};
}

void DatiDime::adattaFinestra(double extra)
{
    allargaFinestra(extra, 0, 0, 0);
}

void DatiDime::allargaFinestra(double extra, double sotto, double sinistra, double destra)
{
    if (!fdc)
        return;
    const double m = margineSchizzo();
    FinestraSchizzo w = finestraSchizzo(0, 0, extra, m);
    w.basso = std::min(w.basso, sotto - m);
    w.sinistra = std::min(w.sinistra, sinistra - m);
    w.destra = std::max(w.destra, destra + m);
    // The context takes right, left, top, bottom, not the field order of FinestraSchizzo.
    fdc->impostaFinestra(w.destra, w.sinistra, w.alto, w.basso);
}
