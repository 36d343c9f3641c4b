/*
 * Checks that datiCreazioneLavoro copies the dialog's texts into the header and marks the owner
 * modified only when OK brings a real change. The lambda plays the user while the call is running.
 */
#include "common/fixtures.h"
#include "shell/intestazione_lavoro.h"
#include "shell/ui/dlg_dati_creaz_lavoro.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(TDlgDatiCreazLavoro, OkTakesChangedTextsAndMarksTheJob)
{
    ProprietarioProva p;
    IntestazioneLavoro h;
    h.autore = "Rossi";
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dynamic_cast<TDlgDatiCreazLavoro&>(f);
        EXPECT_EQ(d.EditAutore->text().toStdString(), "Rossi");
        // Only autore was filled in, so the dialog shows this text and leaves Label2 empty.
        EXPECT_EQ(d.Label1->text().toStdString(), "Lavoro creato prima del 6/10/2003");
        EXPECT_EQ(d.Label2->text().toStdString(), "");
        d.Memo1->setPlainText("Nuova nota");
        f.chiudiCon(mrOk);
    });
    datiCreazioneLavoro(nullptr, h, p);
    EXPECT_EQ(h.note, "Nuova nota");
    EXPECT_EQ(p.modifiche, 1);

    // The count stays at 1 both times: OK with "ROSSI" differs from "Rossi" only in case and is
    // not taken, and Cancel drops "Verdi".
    for (int risultato : {mrOk, mrCancel}) {
        gancioTest::pilotaProssima([risultato](FormModale& f) {
            auto& d = dynamic_cast<TDlgDatiCreazLavoro&>(f);
            d.EditAutore->setText(risultato == mrOk ? "ROSSI" : "Verdi");
            f.chiudiCon(risultato);
        });
        datiCreazioneLavoro(nullptr, h, p);
        EXPECT_EQ(h.autore, "Rossi");
        EXPECT_EQ(p.modifiche, 1);
    }
}
