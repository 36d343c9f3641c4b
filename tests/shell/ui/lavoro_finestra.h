#pragma once
// A job the main window can calculate: NTC 2018, a 200 x 200 x 60 footing on sand (φ 30°,
// δ 20°, 1800 kg/m³, σamm 2.5 kg/cm²) out of any seismic zone, one ultimate combination
// N = 60000 kg, Mx = 2000, My = 1000 kg·m.
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "data/ui/dlg_dati_dime.h"
#include "data/dati_vari.h"
#include "seismic/dati_sismici2.h"
#include "shell/ui/tquzeto2.h"
#include "platform/ui/form_modale.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

inline void lavoroCalcolabile(TQuzeto2& f)
{
    f.datiVari->codiceNormativa = normativa::ntc2018;
    DatiDime& d = *f.datiDime;
    d.As = d.Ad = d.Bs = d.Bg = 100;
    d.Htot = 60;
    f.datiVari->angAttrTer = 30, f.datiVari->angAttrTerFond = 20;
    f.datiVari->psTerreno = 1800, f.datiVari->tensAmmTerr = 2.5;
    f.datiSismici->inZonaSismica = 0;
    for (int i = 2; i < 8; ++i)
        f.datiSoll[i]->numComb = 0;
    DatiSoll& t = *f.datiSoll[2];
    t.numComb = 1;
    t.N[0] = 60000, t.Mx[0] = 2000, t.My[0] = 1000, t.Tx[0] = t.Ty[0] = 0;
}

// The engineer types the base's left half-width As through Dati => Dimensioni, OK.
inline void digitaLarghezza(TQuzeto2& f, const char* as)
{
    gancioTest::azzera();
    gancioTest::pilotaProssima([as](FormModale& d) {
        static_cast<TDlgDatiDime&>(d).Edit[0]->setText(as);
        EXPECT_TRUE(d.chiudiCon(mrOk));
    });
    f.azione("MnDatiDimensioni")->trigger();
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiDime"), 1);
}
