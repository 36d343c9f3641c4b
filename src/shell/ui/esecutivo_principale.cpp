/*
 * Ties the construction drawing to the job. The constructor builds the drawing, the printer and
 * then the output object over the job's records, and the overrides answer the drawing's questions
 * by forwarding them to the job. Two links reach outside the object, the static bar editor hook
 * and the job's pointer to the drawing: the constructor sets both and the destructor clears both.
 * Documents written into the job's data folder are registered, so that a later question about the
 * same path can be answered.
 */
#include "shell/ui/esecutivo_principale.h"

#include "drawing/disegno.h"
#include "drawing/ui/paint_box_fdc.h"
#include "drawing/ui/stampante_qt.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "data/ui/dlg_dati_arma_ver.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "foundation/proprietario.h"
#include "output/documenti_scritti.h"
#include "output/esec_quzet.h"
#include "data/contorno_pilastro.h"
#include "shell/impronta_risultati.h"
#include "shell/prog_gen.h"
#include "shell/programmi_esterni.h"

#include <filesystem>

EsecutivoPrincipale::EsecutivoPrincipale(ProgGen& lavoro, QWidget* finestra, PaintBoxFDC* schizzo)
    : f_(lavoro), schizzo_(schizzo),
      disegno_(std::make_unique<Disegno>(finestra, nullptr, nullptr, nullptr)),
      stampante_(std::make_unique<StampanteQt>(finestra))
{
    TDlgCadEsecOGL::registra();
    // The drawing window's "Inserisci/Modifica armatura": the bars as placed, edited over the
    // drawing, which the window then rebuilds.
    TDlgCadEsecOGL::editorArmatura() = [this](QWidget* genitore) {
        // Without a bar record there is nothing to edit: no dialog opens and the caller gets the
        // same false as after a cancel.
        if (!f_.datiArma)
            return false;
        TDlgDatiArmaVer dlg(genitore, f_.datiArma, f_.bicchiere && f_.bicchiere->presente ? 1 : 0);
        return dlg.ShowModal() == mrOk;
    };
    RecordEsecQuzet r{f_.datiForm, f_.datiDime, f_.bicchiere, f_.datiMate, f_.datiArma, f_.datiVari, f_.gestMateriali,
                      [this](std::vector<double>& x, std::vector<double>& y) {
                          // datiForm is read when the contour is asked for, not when the record is
                          // built; a null one gives false before it is dereferenced.
                          return f_.datiForm && contornoPilastroDisegno(f_.gestFormaSez, *f_.datiForm, x, y);
                      }};
    // Takes raw pointers to the drawing and the printer. esec_ is declared after both, so it is
    // destroyed before them; keep that order of the members.
    esec_ = std::make_unique<EsecQuzet>(this, f_.datiCad, disegno_.get(), stampante_.get(), r);
    f_.disegno = disegno_.get();
}

EsecutivoPrincipale::~EsecutivoPrincipale()
{
    // The hook captured this object, and a call after its end would reach freed memory. The job's
    // pointer is cleared too, before disegno_ is released with the members.
    TDlgCadEsecOGL::editorArmatura() = nullptr;
    f_.disegno = nullptr;
}

std::string EsecutivoPrincipale::dirDatiLavoro() const { return f_.dirDatiLavoro; }
std::string EsecutivoPrincipale::nomeLavoro() const { return f_.nomeLavoro; }
void EsecutivoPrincipale::scriviConfigurazione() { f_.scriviConfigurazione(); }
void EsecutivoPrincipale::guida(int voce) { comandoGuida(voce, f_); }

bool EsecutivoPrincipale::primaVolta(const std::string& marcatore)
{
    if (f_.esisteFileSegnale(marcatore) == 0)
        return false;
    f_.creaFileSegnale(marcatore);
    return true;
}

void EsecutivoPrincipale::mostraSchizzo()
{
    // Mode 1 makes the window's paint routine draw the footing sketch, so it is set before the
    // repaint is asked for.
    f_.modoDisegno = 1;
    invalida();
}

void EsecutivoPrincipale::invalida()
{
    if (schizzo_)
        schizzo_->update();
}

StatoRisultati EsecutivoPrincipale::statoRisultati()
{
    // The tests run from the strongest answer down: the last one only separates results of the
    // other method from plainly outdated ones, once the earlier ones have failed.
    if (!RisulQuz::presenti(f_.dirDatiLavoro))
        return StatoRisultati::mancanti;
    if (impronta_risultati::aggiornati(f_))
        return StatoRisultati::aggiornati;
    if (impronta_risultati::dellaVersionePrecedente(f_))
        return StatoRisultati::versionePrecedente;
    return impronta_risultati::soloDellAltroMetodo(f_) ? StatoRisultati::altroMetodo : StatoRisultati::nonAggiornati;
}

void EsecutivoPrincipale::documentoScritto(const std::string& percorso)
{
    std::error_code ec;
    // Compares the folders on disk, not their spelling, so a symbolic link to the data folder
    // matches too. With the error code a missing folder gives false instead of an exception, and
    // the document is not registered.
    if (std::filesystem::equivalent(std::filesystem::path(percorso).parent_path(), f_.dirDatiLavoro, ec))
        documenti_scritti::registra(percorso);
}

bool EsecutivoPrincipale::documentoDelProgramma(const std::string& percorso)
{
    return documenti_scritti::comeScritto(percorso);
}
