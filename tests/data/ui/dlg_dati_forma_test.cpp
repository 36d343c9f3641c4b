/*
 * Drives the column shape dialog without a user. Each test queues a callback with
 * gancioTest::pilotaProssima and then calls inputDatiForma, which runs the callback against the
 * open dialog, so the callback has to be queued before the call. Checks inside the callback see
 * the record while the dialog is open; checks after the call see what OK or Cancel left behind.
 * The counters in the dialog owner tell redraws, re-fits and marks on the job apart.
 */
#include "data/dati_form.h"
#include "data/ui/dlg_dati_forma.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// The order of the members matters: forma receives the addresses of p and of two of its flags, so
// p has to be constructed first and destroyed last.
struct Lavoro {
    ProprietarioDialoghi p;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
};

// The reference cast throws if another kind of dialog was opened, so a wrong dialog fails the test
// instead of being read as this one.
TDlgDatiForma& dialogo(FormModale& f) { return dynamic_cast<TDlgDatiForma&>(f); }
}

TEST(TDlgDatiForma, ChangesFollowLiveAndCancelRestores)
{
    Lavoro l;
    // -1 is a value the flag does not take here, so the check for 1 after the call also fails if
    // the callback did not run.
    int apertoDurante = -1;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        apertoDurante = l.p.dialogoFormaAperto;
        EXPECT_EQ(d.ComboBoxSez->currentText().toStdString(), "30x30");
        EXPECT_FALSE(d.EditDx->isEnabled());
        d.ComboBoxSez->setEditText("40x60");
        EXPECT_EQ(l.forma.nomeSezione, "40x60");
        d.ComboBoxFor->setCurrentIndex(1);
        EXPECT_EQ(l.forma.tipoForma, FormaPlinto::troncoPiramide);
        // Qt emits textEdited for typing only, not for setText, so the signal is raised by hand to
        // reach the live update.
        d.EditAngSez->setText("45");
        emit d.EditAngSez->textEdited("45");
        EXPECT_EQ(l.forma.rotazione, 45);
        // Three edits were made (section, shape, rotation). The bound is a minimum because one
        // edit may cause more than one re-fit or redraw.
        EXPECT_GE(l.p.adattamenti, 3);
        EXPECT_GE(l.p.ridisegni, 3);
        f.chiudiCon(mrCancel);
    });
    int adattamentiPrima = l.p.adattamenti;
    inputDatiForma(l.forma);
    EXPECT_EQ(apertoDurante, 1);
    EXPECT_EQ(l.p.dialogoFormaAperto, 0);
    EXPECT_EQ(l.p.disegnoAbilitato, 1);
    EXPECT_EQ(l.forma.nomeSezione, "30x30");
    EXPECT_EQ(l.forma.tipoForma, FormaPlinto::parallelepipedo);
    EXPECT_EQ(l.forma.rotazione, 0);
    // Strictly more than three above the count taken before opening: three for the live edits and
    // at least one more for Cancel, which has to fit the job to 30x30 again.
    EXPECT_GT(l.p.adattamenti, adattamentiPrima + 3);   // re-fitted to the restored column
    EXPECT_EQ(l.p.modifiche, 0);
}

TEST(TDlgDatiForma, OkMarksOnChangeOnly)
{
    Lavoro l;
    // OK with nothing touched must not mark the job; the second half then shows the mark going
    // from 0 to 1.
    gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrOk); });
    inputDatiForma(l.forma);
    EXPECT_EQ(l.p.modifiche, 0);

    // The footprint has no live effect, but OK stores it and marks the job.
    gancioTest::pilotaProssima([&](FormModale& f) {
        // Read inside the callback, after the dialog has opened, so that redraws caused by the
        // opening are not counted against the combo box.
        int ridisegni = l.p.ridisegni;
        dialogo(f).ComboBoxImpr->setCurrentIndex(1);
        EXPECT_EQ(l.p.ridisegni, ridisegni);
        EXPECT_EQ(l.forma.improntaMensola, 0);
        f.chiudiCon(mrOk);
    });
    inputDatiForma(l.forma);
    EXPECT_EQ(l.forma.improntaMensola, 1);
    EXPECT_EQ(l.p.modifiche, 1);
}

TEST(TDlgDatiForma, RotationOutOfRangeIsRefused)
{
    Lavoro l;
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        // No textEdited is raised here: the range is checked on OK from the text in the field.
        d.EditAngSez->setText("180.5");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_EQ(ui.ultimo()->testo,
                  "Nella casella \"Rotaz. (gradi)\",\n"
                  "il valore deve essere compreso nell'intervallo (-180.00000 ÷ 180.00000).");
        // The limits are part of the range, so -180 closes the same dialog that 180.5 kept open.
        d.EditAngSez->setText("-180");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiForma(l.forma);
    EXPECT_EQ(l.forma.rotazione, -180);
    EXPECT_EQ(l.p.modifiche, 1);
}

TEST(TDlgDatiForma, SectionNameKeepsToTheFileField)
{
    Lavoro l;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto* e = dialogo(f).ComboBoxSez->lineEdit();
        e->clear();
        // 40 characters go in through the combo's line edit and 30 reach the record.
        e->insert(QString(40, 'S'));
        f.chiudiCon(mrOk);
    });
    inputDatiForma(l.forma);
    EXPECT_EQ(l.forma.nomeSezione, std::string(30, 'S'));
}

// A typed column section the archive lacks would stop the design: OK says so and offers to
// create it. No keeps the dialog open on the name; Yes opens the section editor, whose OK
// puts the section in the archive and lets the dialog close, whose Cancel creates nothing.
TEST(TDlgDatiForma, UnaSezioneCheLArchivioNonHaSiCreaOSiCorregge)
{
    Lavoro l;
    // The owner holds only a raw pointer to this local archive. The pointer is cleared at the end
    // because the archive is destroyed before the owner, which was declared earlier.
    GestFormaSez archivio(&l.p);
    auto esistente = std::make_unique<FormaSez>(&archivio);
    esistente->nome = "30x30";
    archivio.inserisci(std::move(esistente));
    l.p.gestFormaSez = &archivio;
    RegistratoreUtente ui;
    // Captured by reference by the editor stub, so changing esitoEditor between two attempts
    // changes how the next editor closes.
    int editorAperto = 0, esitoEditor = mrCancel;
    // Stands in for the section editor. It is a static hook whose lambda refers to locals of this
    // test, so it has to be emptied before they go out of scope.
    FormaSez::editor = [&](FormaSez& s, std::string& nome, int nuovo) {
        ++editorAperto;
        EXPECT_EQ(nuovo, 1);
        EXPECT_EQ(s.nome, "40x40");
        nome = "40x40";
        return esitoEditor;
    };
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        d.ComboBoxSez->setEditText("40x40");
        ui.risposte = {IDNO};
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21407, std::string("40x40")));
        ui.risposte = {IDYES};   // the editor is cancelled: nothing is created
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_EQ(archivio.cercaNome("40x40"), nullptr);
        // An empty name cannot be created, so it gets a message of its own and the editor does not
        // open.
        d.ComboBoxSez->setEditText("");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21408));
        d.ComboBoxSez->setEditText("40x40");
        ui.risposte = {IDYES};
        esitoEditor = mrOk;
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiForma(l.forma);
    FormaSez::editor = nullptr;
    // Four OK attempts but two editor openings: No and the empty name open none, the cancelled Yes
    // opens one and the confirmed Yes the other.
    EXPECT_EQ(editorAperto, 2);
    EXPECT_NE(archivio.cercaNome("40x40"), nullptr);
    EXPECT_EQ(l.forma.nomeSezione, "40x40");
    l.p.gestFormaSez = nullptr;
}
