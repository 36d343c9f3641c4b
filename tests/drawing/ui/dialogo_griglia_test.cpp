/*
 * Drives the grid settings dialog without a user and checks what reaches the drawing context. Each
 * test first registers a callback for the next modal form, then calls dialogoGriglia, during which
 * the callback edits the fields and closes the form. The call returns 1 when the values are
 * accepted and 0 otherwise. Its argument selects the unit label: 1 for centimetres, 0 for metres.
 */
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "drawing/ui/tdlg_pian_ins_2d.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>

namespace {
// The tests count on its starting values: grid limits from -60 to 60, grid step 10 and snap step
// 1. The canvas comes first because the context keeps its address.
struct Contesto {
    TelaRegistro tela{{0, 0, 400, 400}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    Contesto() { fdc.vistaPredefinita(10); }
};

// Unchecked cast, valid while the piloted form is the grid dialog.
TdlgPianIns2D& dialogo(FormModale& f) { return static_cast<TdlgPianIns2D&>(f); }
}

TEST(DialogoGriglia, MostraLeImpostazioniEConOkLeRiprende)
{
    Contesto c;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        EXPECT_EQ(d.windowTitle(), "Parametri del piano di inserimento");
        EXPECT_EQ(d.LabelUnita->text(), "(Valori in centimetri)");
        EXPECT_EQ(d.EditXs->text(), "-60.00");
        EXPECT_EQ(d.EditPassoGri->text(), "10.000");
        EXPECT_TRUE(d.CheckSnap->isChecked());
        d.EditXs->setText("-30");
        d.EditPassoGri->setText("5");
        d.EditPassoSnap->setText("0.5");
        d.CheckGriglia->setChecked(false);
        d.chiudiCon(mrOk);
    });
    EXPECT_EQ(c.fdc.dialogoGriglia(1), 1);
    EXPECT_EQ(c.fdc.limitiGriglia[0], -30);
    // A field left alone survives the trip through its text form.
    EXPECT_EQ(c.fdc.limitiGriglia[2], 60);
    EXPECT_EQ(c.fdc.passoGriglia, 5);
    EXPECT_EQ(c.fdc.passoSnap, 0.5);
    EXPECT_EQ(c.fdc.grigliaAttiva, 0);
    EXPECT_EQ(c.fdc.snapAttivo, 1);
}

TEST(DialogoGriglia, UnPassoNulloONegativoNonSiAccetta)
{
    // Field 0 is the grid step and 1 the snap step; text that is not a number is refused like
    // zero.
    for (auto [campo, valore] : {std::pair{0, "0"}, std::pair{0, "-2"}, std::pair{1, "0"}, std::pair{1, "abc"}}) {
        SCOPED_TRACE(valore);
        Contesto c;
        RegistratoreUtente ui;
        // Starts true, so the later check fails if the callback never ran.
        bool chiusa = true;
        gancioTest::pilotaProssima([&, campo = campo, valore = valore](FormModale& f) {
            auto& d = dialogo(f);
            EXPECT_EQ(d.LabelUnita->text(), "(Valori in metri)");
            (campo == 0 ? d.EditPassoGri : d.EditPassoSnap)->setText(valore);
            // A valid edit beside the bad step: the limit must stay at -60, since a refusal
            // applies none of the fields.
            d.EditXs->setText("-1");
            chiusa = d.chiudiCon(mrOk);
        });
        EXPECT_EQ(c.fdc.dialogoGriglia(0), 0);
        EXPECT_FALSE(chiusa);
        EXPECT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(c.fdc.passoGriglia, 10);
        EXPECT_EQ(c.fdc.passoSnap, 1);
        EXPECT_EQ(c.fdc.limitiGriglia[0], -60);
    }
}

TEST(DialogoGriglia, AnnullaNonCambiaNulla)
{
    Contesto c;
    gancioTest::pilotaProssima([](FormModale& f) {
        dialogo(f).EditPassoGri->setText("3");
        f.chiudiCon(mrCancel);
    });
    EXPECT_EQ(c.fdc.dialogoGriglia(1), 0);
    EXPECT_EQ(c.fdc.passoGriglia, 10);
}

TEST(DialogoGriglia, F1ApreLaSuaPagina)
{
    Contesto c;
    RegistratoreUtente ui;
    // The page name is appended directly, hence the trailing slash.
    cartellaGuida = QUZ_SOURCE_DATA_DIR "/help/";
    bool aperto = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        aperto = true;
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // sendEvent delivers the key at once, so the help request is made before the form closes.
        QApplication::sendEvent(&f, &f1);
        f.chiudiCon(mrCancel);
    });
    c.fdc.dialogoGriglia(1);
    ASSERT_TRUE(aperto);
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].genere, EventoUtente::Indirizzo);
    EXPECT_EQ(ui.eventi[0].testo, QUZ_SOURCE_DATA_DIR "/help/151.html");
    // The folder is a global, emptied here so that it does not carry over into later tests.
    cartellaGuida.clear();
}
