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
#include "foundation/ui/dlg_archivi_new.h"
#include "platform/interfaccia_utente.h"
#include "sections/gest_forma_sez.h"
#include "sections/ui/dialoghi_sezioni_qt.h"
#include "sections/ui/tdlg_input_form4.h"

#include <QApplication>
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
