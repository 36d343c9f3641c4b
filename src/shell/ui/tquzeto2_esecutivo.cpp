// The construction-drawing command of the main window.
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "output/esec_quzet.h"
#include "shell/ui/esecutivo_principale.h"
#include "shell/ui/relazione_finestra.h"
#include "shell/ui/tquzeto2.h"

void TQuzeto2::registraComandiEsecutivo()
{
    esecutivo_ = std::make_unique<EsecutivoPrincipale>(*this, this, PaintBox1);
    // The bill of bars takes its marks and lengths from this drawing.
    relazione_->esec = &esecutivo_->esec();
    // As the report and the bill: a job never calculated has no construction drawing to show.
    // Results older than the data are refused before, by the Results menu's guard.
    comandi.registra(Menu::Risultati, 507, [this] {
        if (!RisulQuz::presenti(dirDatiLavoro)) {
            erroreId(10343);
            return;
        }
        esecutivo_->esec().mostraEsecutivo(0);
    });
}

OutQuzetRtf* TQuzeto2::relazione()
{
    relazione_->aggiornaImpostazioni();
    return relazione_.get();
}

EsecBase* TQuzeto2::esecutivo()
{
    return &esecutivo_->esec();
}
