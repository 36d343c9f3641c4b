// The Data menu of the main window: each command opens its dialog on the job's record.
#include "shell/ui/tquzeto2.h"

#include "data/ui/dlg_dati_arma_prog.h"
#include "data/ui/dlg_dati_arma_ver.h"
#include "drawing/esec_base.h"
#include "data/ui/dlg_dati_dime.h"
#include "data/ui/dlg_dati_forma.h"
#include "data/ui/dlg_dati_norma.h"
#include "data/ui/dlg_dati_prez.h"
#include "data/ui/dlg_dati_vari.h"
#include "data/ui/dlg_sollec3.h"
#include "footing/ui/dlg_dati_bicchiere_p.h"
#include "foundation/file_cartelle.h"
#include "materials/dati_mate2.h"
#include "materials/dialoghi_materiale.h"
#include "seismic/dati_sismici2.h"
#include "shell/ui/dlg_dati_creaz_lavoro.h"

void TQuzeto2::registraComandiDati()
{
    auto registra = [this](int numero, std::function<void()> azione) {
        comandi.registra(Menu::Dati, numero, std::move(azione));
    };
    registra(322, [this] { inputNorma(*datiVari, this); });
    registra(323, [this] { datiSismici->inputDati(); });
    registra(331, [this] {
        inputDatiVari(*datiVari, this);
        ridisegna();
    });
    // The materials dialog is there once the program has installed the material forms.
    // OK chooses the elements the dialog shows (an element whose copy could not be read
    // waits for it).
    if (dialoghiMateriale().datiMateriali)
        registra(324, [this] {
            if (datiMate->inputDati() == mrOk)
                daScegliere.scelti(genereMateriale);
        });
    registra(325, [this] {
        if (inputDatiForma(*datiForm, this) == mrOk)
            daScegliere.scelti(genereSezione);
    });
    registra(326, [this] { inputDatiDime(*datiDime, 0, this); });
    registra(327, [this] { inputDatiBicchiere(*bicchiere, this); });
    registra(328, [this] { inputDatiArmaProg(*datiArma, this); });
    // The bars as placed: the construction drawing in its modify-reinforcement mode, which
    // opens their editor over the drawing and rebuilds the drawing on every change.
    // Without a drawing (its concrete missing from the archive) the editor opens by itself.
    registra(329, [this] {
        if (!esecutivo()->mostraEsecutivo(1)) {
            inputDatiArmaVer(*datiArma, this);
            ridisegna();
        }
    });
    registra(330, [this] { inputSollecitazioni(*this, datiSismici->inZonaSismica != 0, this); });
    registra(332, [this] { inputDatiPrez(*datiPrez, this); });
    registra(333, [this] { datiCreazioneLavoro(this, intestazione, *this); });
    registra(334, [] { mostraGuida(102); });
}
