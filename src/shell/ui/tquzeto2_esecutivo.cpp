// The construction-drawing command of the main window.
#include "output/esec_quzet.h"
#include "shell/ui/esecutivo_principale.h"
#include "shell/ui/relazione_finestra.h"
#include "shell/ui/tquzeto2.h"

void TQuzeto2::registraComandiEsecutivo()
{
    esecutivo_ = std::make_unique<EsecutivoPrincipale>(*this, this, PaintBox1);
    // The bill of bars takes its marks and lengths from this drawing.
    relazione_->esec = &esecutivo_->esec();
    comandi.registra(Menu::Risultati, 507, [this] { esecutivo_->esec().mostraEsecutivo(0); });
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
