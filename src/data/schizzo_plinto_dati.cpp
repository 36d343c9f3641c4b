// The footing sketch of the job's own records: the dimensions, the footing shape and the
// column section looked up in the section archive.
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/schizzo_plinto.h"
#include "data/sezioni_colonna.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"

namespace {
const char* const sezioneBase = "30x30";

MisurePlinto misure(const DatiDime& d)
{
    MisurePlinto m;
    m.As = d.As, m.Ad = d.Ad, m.Bs = d.Bs, m.Bg = d.Bg;
    m.as = d.as, m.ad = d.ad, m.bs = d.bs, m.bg = d.bg;
    m.Htot = d.Htot, m.Hmin = d.Hmin, m.sp = d.sp, m.st = d.st;
    m.tipoForma = d.datiForm ? d.datiForm->tipoForma : FormaPlinto::parallelepipedo;
    return m;
}

// The outline of the named section, else of the archive's "30x30", else the built-in
// square. Only the drawing falls back: the job keeps its section name, so that the
// calculation still reports the missing section.
DisegnoSezione contornoColonna(const SezioniColonna* sezioni, const std::string& nome, std::string& etichetta)
{
    std::vector<double> x, y;
    etichetta = nome;
    if (sezioni && sezioni->contorno(nome, x, y))
        return {x, y};
    etichetta = sezioneBase;
    if (sezioni && sezioni->contorno(sezioneBase, x, y))
        return {x, y};
    return {{-15, 15, 15, -15, -15}, {-15, -15, 15, 15, -15}};
}

// The job's column as the sketch draws it: its name, size, place and turn; returns its
// outline.
DisegnoSezione colonnaDelLavoro(DatiForm* forma, ColonnaSchizzo& colonna)
{
    const SezioniColonna* sezioni = forma ? forma->sezioniUsate() : nullptr;
    DisegnoSezione contorno = contornoColonna(sezioni, forma ? forma->nomeSezione : sezioneBase, colonna.nome);
    if (forma) {
        colonna.rotazione = forma->rotazione;
        forma->calcIngombroPilastro(colonna.larghezza, colonna.altezza, colonna.xCentro, colonna.yCentro);
    }
    return contorno;
}
}

void DatiDime::disegnaSchema(double& yTesta, double He, double Hi, double spazioSotto, double latoBase)
{
    if (!fdc)
        return;
    const MisurePlinto m = misure(*this);
    ColonnaSchizzo colonna;
    const DisegnoSezione contorno = colonnaDelLavoro(datiForm, colonna);
    colonna.contorno = &contorno;
    SchizzoPlinto schizzo(*fdc, m, disegnoAbilitato ? *disegnoAbilitato : 1,
                          dialogoFormaAperto ? *dialogoFormaAperto : 0);
    yTesta = schizzo.disegnaSchema(colonna, ValoriBicchiere{He, Hi, spazioSotto, latoBase});
}

IngombroPianta DatiDime::ingombroPianta() const
{
    return ::ingombroPianta(misure(*this));
}

void DatiDime::disegnaPianta()
{
    if (!fdc)
        return;
    const MisurePlinto m = misure(*this);
    const FinestraSchizzo w = finestraSchizzo(0, 0, 0, margineSchizzo());
    fdc->impostaFinestra(w.destra, w.sinistra, w.alto, w.basso);
    SchizzoPlinto(*fdc, m, 1, 0).disegnaPianta();
}

void DatiDime::disegnaColonnaInPianta()
{
    if (!fdc)
        return;
    ColonnaSchizzo colonna;
    const DisegnoSezione contorno = colonnaDelLavoro(datiForm, colonna);
    colonna.contorno = &contorno;
    SchizzoPlinto(*fdc, misure(*this), 1, 0).disegnaColonna(colonna, false);
}
