// A column section the engineer draws: from the shape dialog through the archive browser
// into the section editor, then chosen for the job and drawn on the footing sketch.
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/ui/dlg_dati_forma.h"
#include "data/ui/proprietario_dialoghi.h"
#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/ui/tdlg_select_pos_2d_new.h"
#include "drawing/ui/tela_qt.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_archivi_new.h"
#include "platform/interfaccia_utente.h"
#include "sections/gest_forma_sez.h"
#include "sections/ui/dialoghi_sezioni_qt.h"
#include "sections/ui/tdlg_input_form4.h"

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
void invio(QWidget& w)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// Types the points in the point window, Return after each, then ends the input.
void digitaVertici(const std::vector<std::pair<const char*, const char*>>& punti)
{
    auto* passo = new QTimer;
    size_t k = 0;
    QObject::connect(passo, &QTimer::timeout, [passo, punti, k]() mutable {
        auto& w = DlgSelectPos2DNew();
        if (!w.isVisible())
            return;
        if (k == punti.size()) {
            w.ButtonCancel->click();   // "&Fine"
            passo->deleteLater();
            passo->stop();
            return;
        }
        w.EditX->setText(punti[k].first);
        w.EditY->setText(punti[k].second);
        ++k;
        invio(w);
    });
    passo->start(5);
}

void disegnaPoligono(TDlgInputForm4& d)
{
    d.show();
    QApplication::processEvents();
    for (int i = 0; i < d.TreeView1->topLevelItem(0)->childCount(); ++i)
        if (d.TreeView1->topLevelItem(0)->child(i)->data(0, Qt::UserRole).toInt() == static_cast<int>(sezGenerica))
            d.TreeView1->setCurrentItem(d.TreeView1->topLevelItem(0)->child(i));
    d.ButtonElimTuttVert->click();
    // An L, 40 wide and 50 high, legs 15 thick.
    digitaVertici({{"0", "0"}, {"0", "50"}, {"15", "50"}, {"15", "15"}, {"40", "15"}, {"40", "0"}, {"0", "0"}});
    d.ButtonAggVert->click();
    d.EditNome->setText("Libera");
    invio(d);
}
}  // namespace

TEST(SezioneNuova, DrawnInTheEditorChosenForTheJobAndSketched)
{
    ProprietarioDialoghi p;
    RegistratoreUtente ui;
    ui.rispostaDomanda = IDYES;
    GestFormaSez archivio(&p);
    archivio.creaSezioneBase();
    p.gestFormaSez = &archivio;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    p.datiForm = &forma;
    gancioTest::azzera();
    installaDialoghiSezioni();
    GestElemArcBaseNew::impostaApriDialogo(TDlgArchiviNew::apri);

    bool editore = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& dlg = dynamic_cast<TDlgDatiForma&>(f);
        gancioTest::pilotaProssima([&](FormModale& b) {
            gancioTest::pilotaProssima([&](FormModale& e) {
                editore = true;
                disegnaPoligono(dynamic_cast<TDlgInputForm4&>(e));
            });
            dynamic_cast<TDlgArchiviNew&>(b).ButtonNew->click();
            b.chiudiCon(mrOk);
        });
        dlg.ButtonArcSez->click();
        EXPECT_GE(dlg.ComboBoxSez->findText("Libera"), 0);
        dlg.ComboBoxSez->setEditText("Libera");
        dlg.chiudiCon(mrOk);
    });
    inputDatiForma(forma);
    GestElemArcBaseNew::impostaApriDialogo(nullptr);
    FormaSez::editor = nullptr;
    ASSERT_TRUE(editore) << "the section editor never opened";

    FormaSez* s = archivio.cercaSezione("Libera");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tipoSezione, sezGenerica);
    EXPECT_EQ(s->nVertici, 7);
    EXPECT_EQ(s->area, 40 * 15 + 15 * 35);
    EXPECT_EQ(forma.nomeSezione, "Libera");
    double bx, by, xc, yc;
    EXPECT_EQ(forma.calcIngombroPilastro(bx, by, xc, yc), 1);
    EXPECT_NEAR(bx, 40, 1e-9);
    EXPECT_NEAR(by, 50, 1e-9);

    // The sketch draws the column's outline: its corner (15, 15), seen from the side,
    // is not what the default square gives.
    TelaQt tela{600, 800, coloreSfondoGrafico};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    p.fdc = &fdc;
    DatiDime dime{&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto};
    dime.fdc = &fdc;
    fdc.impostaFinestra(93, -85, 189, -106);
    double yTesta = 0;
    dime.disegnaSchema(yTesta, 0, 0, 0, 0);
    EXPECT_TRUE(tela.immagine().save(QDir::temp().filePath("sezione_libera_schizzo.png")));
}

namespace {
// The shape dialog with a section name the archive lacks, answered Yes to the offer to
// create it; the real section editor opens and the step drives it.
void creaDalNome(GestFormaSez& archivio, const std::string& nome, const std::function<void(TDlgInputForm4&)>& passo)
{
    ProprietarioDialoghi p;
    p.gestFormaSez = &archivio;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    p.datiForm = &forma;
    gancioTest::azzera();
    installaDialoghiSezioni();
    bool editore = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& dlg = dynamic_cast<TDlgDatiForma&>(f);
        gancioTest::pilotaProssima([&](FormModale& e) {
            editore = true;
            auto& ed = dynamic_cast<TDlgInputForm4&>(e);
            ed.show();
            QApplication::processEvents();
            passo(ed);
        });
        dlg.ComboBoxSez->setEditText(QString::fromStdString(nome));
        EXPECT_TRUE(dlg.chiudiCon(mrOk)) << nome;
    });
    inputDatiForma(forma);
    FormaSez::editor = nullptr;
    EXPECT_TRUE(editore) << "the section editor never opened for " << nome;
    EXPECT_EQ(forma.nomeSezione, nome);
}
}  // namespace

// "Create 40x40" makes a 40 × 40: the editor opens on the sizes the name gives, and OK at
// once saves them; a name that gives none opens with the sizes empty, and OK waits until
// they are typed.
TEST(SezioneNuova, MadeFromItsNameHasTheSizesTheNameGivesOrNone)
{
    RegistratoreUtente ui;
    ui.rispostaDomanda = IDYES;
    GestFormaSez archivio(nullptr);
    archivio.creaSezioneBase();

    creaDalNome(archivio, "40x40", [](TDlgInputForm4& ed) {
        EXPECT_EQ(ed.Edit[0]->text(), "40.000");
        EXPECT_EQ(ed.Edit[1]->text(), "40.000");
        invio(ed);
    });
    const FormaSez* s = archivio.cercaSezione("40x40");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tipoSezione, sezRettangolare);
    EXPECT_EQ(s->base, 40);
    EXPECT_NEAR(s->altezza, 40, 1e-5);
    EXPECT_NEAR(s->area, 1600, 1e-3);

    creaDalNome(archivio, "P1", [&ui](TDlgInputForm4& ed) {
        EXPECT_EQ(ed.Edit[0]->text(), "");
        EXPECT_EQ(ed.Edit[1]->text(), "");
        invio(ed);
        ASSERT_TRUE(ed.isVisible());
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21618, std::string("Base (cm)")));
        ed.Edit[0]->setText("35");
        emit ed.Edit[0]->textEdited("35");
        invio(ed);
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21618, std::string("Altezza (cm)")));
        ed.Edit[1]->setText("50");
        emit ed.Edit[1]->textEdited("50");
        invio(ed);
    });
    s = archivio.cercaSezione("P1");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->base, 35, 1e-5);
    EXPECT_NEAR(s->altezza, 50, 1e-5);
    EXPECT_NEAR(s->area, 35 * 50, 1e-3);
    EXPECT_FALSE(s->misureDaDigitare);
}
