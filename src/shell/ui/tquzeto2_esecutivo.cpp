// The construction-drawing command of the main window.
#include "output/esec_quzet.h"
#include "shell/ui/esecutivo_principale.h"
#include "shell/ui/tquzeto2.h"

void TQuzeto2::registraComandiEsecutivo()
{
    esecutivo_ = std::make_unique<EsecutivoPrincipale>(*this);
    comandi.registra(Menu::Risultati, 507, [this] { esecutivo_->esec().mostraEsecutivo(0); });
}
