// The main window's placement as the frame stores it, and its Options commands.
#include "drawing/dati_cad.h"
#include "drawing/fdc.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "shell/ui/dialoghi_impostazioni.h"
#include "shell/ui/dlg_opzi_stam_rel.h"
#include "shell/ui/tquzeto2.h"

namespace {
enum { normale = 0, ridotta = 1, ingrandita = 2 };
}

// Minimized is tested first because Qt can hold both flags: a maximized window then minimized
// gives 1, not 2.
int TQuzeto2::statoFinestra() const
{
    if (windowState() & Qt::WindowMinimized)
        return ridotta;
    return (windowState() & Qt::WindowMaximized) ? ingrandita : normale;
}

// A value other than 1 or 2 gives the normal state.
void TQuzeto2::impostaStatoFinestra(int stato)
{
    setWindowState(stato == ingrandita ? Qt::WindowMaximized
                   : stato == ridotta  ? Qt::WindowMinimized
                                       : Qt::WindowNoState);
}

void TQuzeto2::posizioneFinestra(int& top, int& left, int& altezza, int& larghezza) const
{
    // The place without the frame, the one collocaFinestra takes back.
    QRect posto = geometry();
    top = posto.top();
    left = posto.left();
    altezza = posto.height();
    larghezza = posto.width();
}

// The arguments come top first, while QRect wants left, top, width, height.
void TQuzeto2::impostaPosizioneFinestra(int top, int left, int altezza, int larghezza)
{
    collocaFinestra(this, QRect(left, top, larghezza, altezza));
}

// Only OK hides the side panel and lays the window out again; after a cancel it stays as it is.
int TQuzeto2::dialogoConfigurazione()
{
    int esito = mostraConfigurazione(*this, this);
    if (esito == mrOk) {
        nascondiPannelloLato();
        FormResize();
    }
    return esito;
}

int TQuzeto2::dialogoColori()
{
    return mostraColori(*this, this);
}

int TQuzeto2::dialogoOpzioniRelazione()
{
    return mostraOpzioniRelazione(*this, this);
}

// Every Options command ends with the configuration written (eseguiComando).
void TQuzeto2::registraComandiImpostazioni()
{
    registraDialogoDatiCad();
    comandi.registra(Menu::Opzioni, 654, [this] { dialogoConfigurazione(); });
    comandi.registra(Menu::Opzioni, 653, [this] { datiCad->inputDati(); });
    comandi.registra(Menu::Opzioni, 660, [this] { dialogoColori(); });
    comandi.registra(Menu::Opzioni, 661, [this] { dialogoOpzioniRelazione(); });
    // Runs the four dialogs in turn without looking at their results, so cancelling one still
    // opens the next. The view is written before its file is remembered, both calls naming it by
    // the same folder and "dati"; the configuration follows once, when eseguiComando resumes.
    comandi.registra(Menu::Opzioni, 651, [this] {
        dialogoConfigurazione();
        datiCad->inputDati();
        dialogoColori();
        dialogoOpzioniRelazione();
        fdc->scriviVista(dirDatiLavoro, "dati");
        commonSez.ricordaFile(FDC::fileVista(dirDatiLavoro, "dati"));
    });
}
