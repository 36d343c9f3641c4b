// The section editor opened on an archive section as the archive browser opens it: fields
// typed, OK and Cancel, the steel profiles, and a free polygon drawn with the mouse.
#include "sections/ui/tdlg_input_form4.h"
#include "common/fixtures.h"
#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "drawing/ui/tdlg_select_pos_2d_new.h"
#include "foundation/ui/dlg_archivi_new.h"
#include "foundation/ui/dlg_input_nome.h"
#include "foundation/ui/griglia_archivio_qt.h"
#include "platform/interfaccia_utente.h"
#include "sections/gest_forma_sez.h"
#include "sections/ui/dialoghi_sezioni_qt.h"
#include "sections/ui/tdlg_dati_profilato.h"
#include "sections/ui/tdlg_import_vert.h"
#include "foundation/ui/gruppo_radio.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {
// p is declared before g because g is built from its address: members are built in this order and
// destroyed in reverse, so the owner outlives the manager that points at it. s only borrows the
// section. Once the constructor has moved it into g, the manager holds it, and s is good only as
// long as g keeps that section.
struct Editor {
    ProprietarioProva p;
    GestFormaSez g{&p};
    FormaSez* s;
    RegistratoreUtente ui;
    Editor()
    {
        // The hooks are called without an object, so their state is shared between tests. Clearing
        // it here and in the destructor keeps a pilot left waiting by one test from driving a
        // dialog of the next.
        gancioTest::azzera();
        installaDialoghiSezioni();
        auto e = std::make_unique<FormaSez>(&g);
        e->nome = "S";
        // The raw pointer is taken before the move, after which e is null.
        s = e.get();
        g.inserisci(std::move(e));
        // copy_file without options throws if the target exists, so each owner needs a program
        // directory without a library. Working on a copy lets the tests rewrite it and leave the
        // source data alone.
        std::filesystem::copy_file(QUZ_SOURCE_DATA_DIR "/profilib.csv", p.dirProgramma + "profilib.csv");
    }
    ~Editor()
    {
        gancioTest::azzera();
        // A static hook outlives the fixture, so it is cleared by hand.
        FormaSez::editor = nullptr;
    }
    // Opens the editor as the browser does (new: the name may change) and runs the pilot.
    int apri(const std::function<void(TDlgInputForm4&)>& pilota, int nuovo = 0)
    {
        // Many tests keep their checks inside the pilot. Without this flag a dialog that never
        // opened would skip them all and the test would still pass.
        bool aperto = false;
        gancioTest::pilotaProssima([&](FormModale& f) {
            aperto = true;
            // The cast to a reference throws std::bad_cast if the next form shown is not the
            // section editor, so a pilot never works on the wrong dialog.
            pilota(dynamic_cast<TDlgInputForm4&>(f));
        });
        // The call gets a copy of the name, separate from the section's own field.
        std::string nome = s->nome;
        int r = s->modificaProprieta(1, nome, nuovo);
        EXPECT_TRUE(aperto) << "the editor never opened";
        return r;
    }
};

// Picks the tree node that carries tipo in the user data of its first column. Only the children of
// the top-level items are searched, so a group heading is never matched. If there is no such node
// the failure is recorded, but the pilot goes on with the old selection.
void seleziona(TDlgInputForm4& d, TipoSezione tipo)
{
    for (int r = 0; r < d.TreeView1->topLevelItemCount(); ++r)
        for (int i = 0; i < d.TreeView1->topLevelItem(r)->childCount(); ++i) {
            QTreeWidgetItem* n = d.TreeView1->topLevelItem(r)->child(i);
            if (static_cast<TipoSezione>(n->data(0, Qt::UserRole).toInt()) == tipo) {
                d.TreeView1->setCurrentItem(n);
                return;
            }
        }
    ADD_FAILURE() << "no node for " << static_cast<int>(tipo);
}

// As the user types: the edit's text, then its edited signal.
void scrivi(QLineEdit* e, const char* testo)
{
    e->setText(testo);
    // setText emits textChanged but not textEdited, which Qt keeps for changes made by the user,
    // so a handler on that signal would miss the new value without this line.
    emit e->textEdited(testo);
}

// Vertices are compared index by index, so two equal shapes that start at another corner or turn
// the other way do not match. The count is asserted first because the loop reads both arrays up to
// the count of a. The inertias get a wider tolerance, as they grow with the fourth power of the
// lengths.
void expectStessoContorno(const FormaSez& a, const FormaSez& b)
{
    ASSERT_EQ(a.nVertici, b.nVertici);
    for (int i = 0; i < a.nVertici; ++i) {
        EXPECT_NEAR(a.vertici[i].x, b.vertici[i].x, 1e-9) << i;
        EXPECT_NEAR(a.vertici[i].y, b.vertici[i].y, 1e-9) << i;
    }
    EXPECT_NEAR(a.area, b.area, 1e-6);
    EXPECT_NEAR(a.inerziaX, b.inerziaX, 1e-4);
    EXPECT_NEAR(a.inerziaY, b.inerziaY, 1e-4);
}
}  // namespace

TEST(EditorSezione, TypedFamiliesGiveTheOutlinesOfTheBuildersAndSurviveTheArchive)
{
    // campi[i] is typed into Edit[i], so the order of the texts must be that of the edits. For the
    // T, 20, 60, 15 and 50 have to reach base, altezza, spessoreSup and baseSup, the same values
    // that costruisci sets directly.
    struct Caso {
        TipoSezione tipo;
        std::vector<const char*> campi;
        std::function<void(FormaSez&)> costruisci;
    } casi[] = {
        {sezRettangolare, {"40", "25"}, [](FormaSez& r) { r.base = 40; r.altezza = 25; }},
        {sezRettangolareCava, {"40", "60", "8", "6"},
         [](FormaSez& r) { r.base = 40; r.altezza = 60; r.spessoreSup = 8; r.spessoreInf = 6; }},
        {sezCircolare, {"20"}, [](FormaSez& r) { r.base = 20; }},
        {sezT, {"20", "60", "15", "50"},
         [](FormaSez& r) { r.base = 20; r.altezza = 60; r.spessoreSup = 15; r.baseSup = 50; }},
    };
    for (const auto& k : casi) {
        // A new fixture for each family makes the count of changes start again, so the 1 expected
        // below belongs to this OK alone.
        Editor e;
        EXPECT_EQ(e.apri([&](TDlgInputForm4& d) {
            seleziona(d, k.tipo);
            for (size_t i = 0; i < k.campi.size(); ++i)
                scrivi(d.Edit[i], k.campi[i]);
            d.ButtonOk->click();
        }), mrOk) << static_cast<int>(k.tipo);
        FormaSez r;
        r.tipoSezione = k.tipo;
        // The defaults go in after the type and before costruisci. In the other order they would
        // overwrite the values of the case.
        r.azzeraDati();
        k.costruisci(r);
        r.costruisciContorno();
        if (k.tipo == sezT)
            r.centraSuBaricentro();
        // The direction of the outline decides the vertex order, so it must be settled before the
        // comparison by index.
        r.orientaOrario();
        r.calcProprieta();
        expectStessoContorno(*e.s, r);
        EXPECT_EQ(e.p.modifiche, 1);

        std::string percorso = e.p.dirDatiLavoro + "sezioni.sec";
        ASSERT_EQ(e.g.scriviArchivio(percorso), 1);
        // A second manager reads the file, so the section found in it comes from the archive and
        // not from the one still in memory.
        GestFormaSez letto(&e.p);
        letto.leggiArchivio(percorso);
        ASSERT_NE(letto.cercaSezione("S"), nullptr);
        expectStessoContorno(*letto.cercaSezione("S"), r);
    }
}

TEST(EditorSezione, TheTHasTheAreaAndInertiaWorkedByHand)
{
    Editor e;
    e.apri([&](TDlgInputForm4& d) {
        seleziona(d, sezT);
        for (auto [i, v] : {std::pair{0, "20"}, {1, "60"}, {2, "15"}, {3, "50"}})
            scrivi(d.Edit[i], v);
        d.ButtonOk->click();
    });
    // Flange 50 x 15 over a web 20 x 45: A = 750 + 900; centroid from the top
    // (750 * 7.5 + 900 * 37.5) / 1650; I by the parallel-axis theorem.
    double yc = (750 * 7.5 + 900 * 37.5) / 1650;
    // With yc = 39375 / 1650 = 23.864 the flange gives 14062.5 + 200826.4 and the web 151875 +
    // 167355.4, about 534119 in all. The products are whole numbers divided by 12.0, so no integer
    // division truncates them.
    double ix = 50 * 15 * 15 * 15 / 12.0 + 750 * (yc - 7.5) * (yc - 7.5)
        + 20 * 45 * 45 * 45 / 12.0 + 900 * (37.5 - yc) * (37.5 - yc);
    EXPECT_NEAR(e.s->area, 1650, 1e-9);
    EXPECT_NEAR(e.s->inerziaX, ix, 1e-6);
    // Flange and web share the vertical axis, so there are no transfer terms: 156250 + 30000 =
    // 186250.
    EXPECT_NEAR(e.s->inerziaY, 15 * 50 * 50 * 50 / 12.0 + 45 * 20 * 20 * 20 / 12.0, 1e-6);
}

TEST(EditorSezione, AnIProfileFromTheLibrary)
{
    Editor e;
    EXPECT_EQ(e.apri([&](TDlgInputForm4& d) {
        seleziona(d, profI);
        auto trovati = d.ListBoxPrifil->findItems("HEA200", Qt::MatchExactly);
        // An ASSERT inside a pilot leaves only the pilot. Here it keeps trovati[0] from being read
        // on an empty list.
        ASSERT_EQ(trovati.size(), 1);
        d.ListBoxPrifil->setCurrentItem(trovati[0]);
        // Selecting an item from code emits no itemClicked signal, so the handler is called
        // directly.
        d.ListBoxPrifilClick();
        EXPECT_EQ(d.EditPro[0]->text(), "190.0");
        EXPECT_FALSE(d.EditPro[0]->isEnabled());
        // The steel panel shows no command that rewrites the shipped library.
        EXPECT_FALSE(d.PanelAcc->isHidden());
        // isHidden tells whether the widget itself was hidden, even when the dialog is not on
        // screen. isVisible would then be false for every button and prove nothing.
        for (QPushButton* b : {d.ButtonAddProf, d.ButtonModProf, d.ButtonDelProf})
            EXPECT_TRUE(b->isHidden()) << b->text().toStdString();
        d.ButtonOk->click();
    }), mrOk);
    EXPECT_EQ(e.s->nomeProfilo, "HEA200");
    // 2 x 200 x 10 + 170 x 6.5 + four fillets of r = 18, each arc drawn with four chords:
    // r^2 less the inscribed polygon 4 (r^2 / 2) sin(pi / 8), in mm^2.
    double raccordo = 324 - 4 * 162 * std::sin(std::numbers::pi / 8);
    // One fillet is 324 - 648 x 0.38268 = 76.02 mm^2, so the total is 5105 + 304.08 = 5409.08
    // mm^2, and dividing by 100 gives 54.09 cm^2.
    EXPECT_NEAR(e.s->area, (4000 + 1105 + 4 * raccordo) / 100, 1e-9);
    // The library gives the height as 190 mm while the section works in centimetres, hence 19.
    EXPECT_NEAR(e.s->yMax - e.s->yMin, 19.0, 1e-9);

    // A steel section needs a profile of the library.
    Editor f;
    // No list item is chosen before OK, so the editor refuses and stays open. The pilot must then
    // close it itself, and the result is that of the Cancel.
    EXPECT_EQ(f.apri([&](TDlgInputForm4& d) {
        seleziona(d, profI);
        d.ButtonOk->click();
        EXPECT_FALSE(d.chiusa());
        EXPECT_EQ(f.ui.ultimo()->testo, "Nome del profilato non valido.");
        d.chiudiCon(mrCancel);
    }, 1), mrCancel);
}

TEST(EditorSezione, CancelEscapeAndTheCloseBoxPutTheSectionBack)
{
    Editor e;
    FormaSez prima;
    // The snapshot is taken before the first opening. All three ways of closing run on the same
    // section, so each round also starts from what the previous one put back.
    prima.inputPropElemento(*e.s);
    using Chiudi = std::function<void(TDlgInputForm4&)>;
    Chiudi modi[] = {
        [](TDlgInputForm4& d) { d.ButtonCancel->click(); },
        [](TDlgInputForm4& d) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &esc);
        },
        [](TDlgInputForm4& d) {
            QCloseEvent c;
            QApplication::sendEvent(&d, &c);
        },
    };
    for (const auto& chiudi : modi) {
        EXPECT_EQ(e.apri([&](TDlgInputForm4& d) {
            seleziona(d, sezCircolare);
            scrivi(d.Edit[0], "45");
            // Typing changes the section at once, before OK. This check proves that there is
            // something to undo when the editor is closed.
            EXPECT_EQ(e.s->base, 45);
            chiudi(d);
            EXPECT_TRUE(d.chiusa());
        }), mrCancel);
        EXPECT_EQ(e.s->uguale(prima), 1);
    }
    EXPECT_EQ(e.p.modifiche, 0);
    // The closed editor leaves the section no drawing context.
    EXPECT_EQ(e.s->fdc, nullptr);
}

// Cancel puts back the inverted-T variant with the outline it goes with: the section
// engine lays its ties by the variant.
TEST(EditorSezione, CancelPutsBackTheInvertedTVariant)
{
    Editor e;
    e.s->tipoSezione = sezTRovescia;
    e.s->azzeraDati();
    e.s->costruisciContorno();
    const SottotipoTRovescia prima = e.s->sottotipo;
    EXPECT_EQ(e.apri([&](TDlgInputForm4& d) {
        // Edit[5] drives baseInf. Setting it to zero changes the variant while the editor is still
        // open, and the check on sottotipo that follows makes sure of it: otherwise the last
        // comparison would pass even if Cancel restored nothing.
        scrivi(d.Edit[5], "0");   // no right wing
        EXPECT_EQ(e.s->baseInf, 0);
        EXPECT_NE(e.s->sottotipo, prima);
        d.ButtonCancel->click();
    }), mrCancel);
    EXPECT_EQ(e.s->baseInf, 10);
    EXPECT_EQ(e.s->sottotipo, prima);
}

TEST(EditorSezione, ChecksKeepTheEditorOpen)
{
    Editor e;
    e.apri([&](TDlgInputForm4& d) {
        seleziona(d, sezRettangolareCava);
        // The height goes in before the thickness because the limit is taken from it: half of 50
        // is 25, so the 30 typed next is stored as 25. OK still refuses, on the sum of the two
        // thicknesses.
        scrivi(d.Edit[1], "50");
        scrivi(d.Edit[2], "30");
        EXPECT_EQ(e.s->spessoreSup, 25);  // cut to half the height
        d.ButtonOk->click();
        EXPECT_FALSE(d.chiusa());
        EXPECT_EQ(e.ui.ultimo()->testo,
                  "La somma degli spessori orizzontale non può essere maggiore dell'altezza totale.");
        // The smaller thickness clears the first refusal, so the next OK gets as far as the name,
        // where the hyphen is refused.
        scrivi(d.Edit[2], "10");
        d.EditNome->setText("Pilastro-1");
        d.ButtonOk->click();
        EXPECT_FALSE(d.chiusa());
        EXPECT_EQ(e.ui.ultimo()->testo,
                  "Nome della sezione non valido (Caratteri validi A-Z,a-z,1-0,_)");
        // A space, an asterisk and a slash are accepted in a name.
        d.EditNome->setText("Pil 1*2/3");
        d.ButtonOk->click();
        EXPECT_TRUE(d.chiusa());
    }, 1);

    // OK on an unchanged section does not mark the job.
    Editor f;
    // The derived values are computed beforehand, so that the section already holds them when the
    // editor opens and OK has no difference to count.
    f.s->calcProprieta();
    f.s->calcIngombro();
    EXPECT_EQ(f.apri([](TDlgInputForm4& d) { d.ButtonOk->click(); }), mrOk);
    EXPECT_EQ(f.p.modifiche, 0);
}

TEST(EditorSezione, AFreePolygonDrawnWithTheMouseLandsOnTheSnapGrid)
{
    Editor e;
    e.apri([&](TDlgInputForm4& d) {
        // The dialog must really be on screen: isVisible is checked below, and the mouse positions
        // depend on the size the view gets when it is laid out.
        d.show();
        QApplication::processEvents();
        seleziona(d, sezGenerica);
        EXPECT_TRUE(d.PanelAmb->isVisible());
        // The answer is set before the click, because the question is asked and answered while the
        // click is being handled.
        e.ui.rispostaDomanda = IDYES;
        d.ButtonElimTuttVert->click();
        ASSERT_EQ(e.s->nVertici, 0);

        // Near the corners of a 30 x 40 rectangle; the snap step is 1.
        const double punti[][2] = {{0.3, 0.2}, {0.2, 40.4}, {29.8, 40.3}, {30.4, -0.3}};
        // k counts the points already clicked: ticks with k from 0 to 3 place a corner, and the
        // one with k equal to 4 sends Escape.
        int k = 0;
        bool bloccati = false;
        // The click on ButtonAggVert returns only when the input has ended, so the mouse has to be
        // played by a timer that fires inside that call. Ticks that come before the window is
        // visible do nothing.
        QTimer passo;
        passo.setInterval(5);
        QObject::connect(&passo, &QTimer::timeout, [&] {
            auto& w = DlgSelectPos2DNew();
            if (!w.isVisible())
                return;
            // In this test bloccati turns true, and stays so, if OK or the tree is ever found
            // enabled during the input. The test expects it to remain false.
            bloccati = bloccati || d.ButtonOk->isEnabled() || d.TreeView1->isEnabled();
            if (k == 4) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&w, &esc);
                passo.stop();
                return;
            }
            // Each corner is converted to pixels just before its click, with the view as it is
            // then, in case the drawing was rescaled after the previous point.
            PixelPunto p = d.fdc->mondoSchermo3D(punti[k][0], punti[k][1], 0);
            ++k;
            QPointF pos(p.x, p.y);
            for (auto tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // Qt gives the buttons still held after the event, so the left button is listed on
                // the press and no button on the release.
                QMouseEvent m(tipo, pos, d.PaintBox1->mapToGlobal(pos), Qt::LeftButton,
                              tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
                QApplication::sendEvent(d.PaintBox1, &m);
            }
        });
        passo.start();
        d.ButtonAggVert->click();
        EXPECT_FALSE(bloccati) << "OK and the tree stay disabled during the input";
        EXPECT_TRUE(d.ButtonOk->isEnabled());
        // Closing the outline repeats the first vertex at the end, which is why four clicks give
        // five vertices and four sides.
        d.ButtonChiudiSez->click();
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&d, &invio);  // Return presses OK
        EXPECT_TRUE(d.chiusa());
    });
    ASSERT_EQ(e.s->nVertici, 5);
    EXPECT_EQ(e.s->nLati, 4);
    const Vertice attesi[] = {{0, 0}, {0, 40}, {30, 40}, {30, 0}, {0, 0}};
    // Exact equality is possible because snapping leaves whole coordinates: the click near (29.8,
    // 40.3) becomes (30, 40).
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.s->vertici[i], attesi[i]) << i;
    EXPECT_EQ(e.s->area, 1200);
}

// "Nuovo vertice" ends with its own "Fine" and with Escape, typed in its window or over the
// editor's view: its window belongs to the modal editor, which would otherwise block its
// buttons and keys, and Escape over the editor ends the input without closing the editor.
TEST(EditorSezione, NuovoVerticeFinisceConFineEConEscape)
{
    Editor e;
    e.s->tipoSezione = sezGenerica;
    e.apri([&](TDlgInputForm4& d) {
        d.show();
        QApplication::processEvents();
        // The three ways of ending run one after another in the same open editor, so each round
        // also shows that the input can start again after the previous end.
        for (const char* fine : {"Fine", "Escape nella finestra", "Escape nell'editor"}) {
            bool dellEditor = false, bloccati = false;
            QTimer passo;
            QObject::connect(&passo, &QTimer::timeout, [&] {
                auto& w = DlgSelectPos2DNew();
                if (!w.isVisible())
                    return;
                // The timer stops before anything is sent, so each round gets exactly one end
                // command.
                passo.stop();
                // The window must have the editor as its parent and still be a window of its own:
                // Qt lets the child windows of a modal dialog receive input while it blocks the
                // others.
                dellEditor = w.parentWidget() == &d && w.isWindow();
                bloccati = !d.ButtonOk->isEnabled();
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                if (std::string(fine) == "Fine")
                    w.ButtonCancel->click();
                else
                    QApplication::sendEvent(std::string(fine) == "Escape nella finestra"
                                                ? static_cast<QWidget*>(&w) : static_cast<QWidget*>(&d), &esc);
            });
            passo.start(5);
            QTimer::singleShot(3000, [&] { DlgSelectPos2DNew().ButtonCancel->click(); });   // never hangs
            QElapsedTimer durata;
            durata.start();
            d.ButtonAggVert->click();
            // The rescue click comes after 3000 ms and the limit is 2000, so an input that only
            // the rescue ended fails here instead of passing.
            EXPECT_LT(durata.elapsed(), 2000) << fine << ": the input did not end";
            EXPECT_TRUE(dellEditor) << fine;
            // Here bloccati is true when OK was found disabled, the opposite sense to the polygon
            // test above.
            EXPECT_TRUE(bloccati) << fine;
            EXPECT_TRUE(d.ButtonOk->isEnabled()) << fine;
            EXPECT_FALSE(d.chiusa()) << fine;
            EXPECT_EQ(DlgSelectPos2DNew().ButtonCancel->text(), "&Fine");
        }
        d.chiudiCon(mrCancel);
    });
}

TEST(EditorSezione, AFullOutlineTakesNoMorePoints)
{
    Editor e;
    e.s->tipoSezione = sezGenerica;
    // The points zigzag as (0, 0), (1, 1), (2, 0), so no vertex equals its neighbour. The array is
    // filled directly, hence the count is set by hand after the loop.
    for (int i = 0; i < maxVerticiSezione; ++i)
        e.s->vertici[i] = {double(i), double(i % 2)};
    e.s->nVertici = maxVerticiSezione;
    e.apri([&](TDlgInputForm4& d) {
        QTimer passo;
        int k = 0;
        QObject::connect(&passo, &QTimer::timeout, [&] {
            auto& w = DlgSelectPos2DNew();
            if (!w.isVisible())
                return;
            // The first tick that finds the window tries to add a point beyond the limit. The next
            // one ends the input, without which the click on ButtonAggVert would not return.
            if (k++ == 0) {
                w.EditX->setText("500");
                w.EditY->setText("500");
                w.ButtonOk->click();
            } else {
                w.ButtonCancel->click();
                passo.stop();
            }
        });
        passo.start(5);
        d.ButtonAggVert->click();
        d.chiudiCon(mrCancel);
    });
    // The expected text holds 120 as a literal, so it has to be kept in step with
    // maxVerticiSezione.
    EXPECT_EQ(e.ui.ultimo()->testo, "La sezione ha già 120 vertici: non se ne possono aggiungere altri.");
    EXPECT_EQ(e.s->nVertici, maxVerticiSezione);
}

TEST(ArchivioSezioniBrowser, TheJobsSectionCannotTakeANameInUse)
{
    // The override stores the name the job uses, so the test can see whether a refused rename
    // still reached the job.
    struct ConPilastro : ProprietarioProva {
        std::string pilastro = "P1";
        std::string nomeSezionePilastro() const override { return pilastro; }
        void impostaNomeSezionePilastro(const std::string& n) override { pilastro = n; }
    } p;
    RegistratoreUtente ui;
    GestFormaSez g(&p);
    // This provides the section that already owns the name 30X30. Together with P1 it makes the
    // two sections counted at the end.
    g.creaSezioneBase();
    auto e = std::make_unique<FormaSez>(&g);
    e->nome = "P1";
    g.inserisci(std::move(e));
    GestElemArcBaseNew::impostaApriDialogo(TDlgArchiviNew::apri);
    ui.risposte = {IDYES};
    bool chiesto = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dynamic_cast<TDlgArchiviNew&>(f);
        // The search starts at row 1, leaving row 0 out.
        for (int r = 1; r < d.AdvStringGrid1->rowCount(); ++r)
            if (d.AdvStringGrid1->cella(0, r) == "P1")
                d.AdvStringGrid1->selezionaRiga(r);
        // Both pilots must be queued before ButtonModNome is clicked, since the name dialogs open
        // and close inside that click. The first serves the first dialog, the second the repeated
        // one.
        gancioTest::pilotaProssima([&](FormModale& n) {
            chiesto = true;
            dynamic_cast<TDlgInputNome&>(n).Edit1->setText("30X30");
            dynamic_cast<TDlgInputNome&>(n).ButtonOk->click();
        });
        // The name is refused: the dialog asks again, and is cancelled.
        gancioTest::pilotaProssima([](FormModale& n) { n.chiudiCon(mrCancel); });
        d.ButtonModNome->click();
        d.chiudiCon(mrOk);
    });
    g.apriArchivio();
    // The opener is a static setting and would stay in force for the tests that follow.
    GestElemArcBaseNew::impostaApriDialogo(nullptr);
    EXPECT_TRUE(chiesto);
    // One showing for the refused name and one for the repeated request.
    EXPECT_EQ(gancioTest::mostrate("TDlgInputNome"), 2);
    EXPECT_EQ(p.pilastro, "P1");
    EXPECT_NE(g.cercaSezione("P1"), nullptr);
    EXPECT_EQ(g.conta(), 2);
}

namespace {
// Replaces the whole library copied by the fixture with testo. It is called before apri, so that
// the editor opens on the new list. Binary mode keeps the line ends as written on every platform.
void scriviLibreria(const Editor& e, const char* testo)
{
    std::ofstream(e.p.dirProgramma + "profilib.csv", std::ios::binary | std::ios::trunc) << testo;
}

// Reads the whole file unchanged. A file that cannot be opened gives an empty string, because its
// stream iterator is at the end from the start.
std::string testoFile(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
}  // namespace

TEST(LibreriaProfilati, ANewProfileTakesTheFamilyOfTheListAndTheFloors)
{
    Editor e;
    scriviLibreria(e, "C; UPN100; b; 100; 6; 50; 8.5; 8.5\n");
    e.s->tipoSezione = profDueCEsterne;
    e.apri([&](TDlgInputForm4& d) {
        // The pilot for the profile dialog is queued from inside the editor's own pilot, and
        // before the click that opens it.
        gancioTest::pilotaProssima([](FormModale& f) {
            auto& p = dynamic_cast<TDlgDatiProfilato&>(f);
            EXPECT_EQ(p.ComboBoxTipo->currentText(), "a C");
            EXPECT_FALSE(p.ComboBoxTipo->isEnabled());
            p.EditNomeProf->setText("UPN80");
            const char* valori[] = {"10", "0.1", "45", "8", "0"};   // h, tw, bs, ts, r
            for (int i = 0; i < 5; ++i)
                p.EditPro[i]->setText(valori[i]);
            EXPECT_FALSE(p.EditPro[5]->isVisible());
            p.ButtonOk->click();
            EXPECT_TRUE(p.chiusa());
        });
        d.ButtonAddProf->click();
        // The list grows from one entry to two, but the new profile is left unselected.
        EXPECT_EQ(d.ListBoxPrifil->count(), 2);
        EXPECT_EQ(d.ListBoxPrifil->currentItem(), nullptr);
        d.chiudiCon(mrCancel);
    });
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiProfilato"), 1);
    // A height of 10 mm becomes 100, a wall of 0.1 mm 10, a radius of 0 mm 10.
    std::string libreria = testoFile(e.p.dirProgramma + "profilib.csv");
    EXPECT_NE(libreria.find("UPN80"), std::string::npos) << libreria;
    Profilatario letto;
    ASSERT_EQ(letto.leggiProfilatario(e.p.dirProgramma), 1);
    ASSERT_EQ(letto.numProfilati(), 2);
    const DatiProfilato& n = letto.profilati[1];
    // The section type was the double C, yet the profile is stored under the single C family. The
    // 45 and the 8 below lie above the floors and are kept as typed.
    EXPECT_EQ(n.famiglia, profC);
    EXPECT_EQ(n.dimensioni[0], 100);
    EXPECT_EQ(n.dimensioni[1], 10);
    EXPECT_EQ(n.dimensioni[2], 45);
    EXPECT_EQ(n.dimensioni[3], 8);
    EXPECT_EQ(n.dimensioni[4], 10);
    // The editor was cancelled, but the library had already been written and still counts as one
    // change.
    EXPECT_EQ(e.p.modifiche, 1);
}

TEST(LibreriaProfilati, DeletingAListedProfileSelectsItsNeighbour)
{
    Editor e;
    scriviLibreria(e, "H; IPE100; a; 100; 4.1; 55; 5.7; 55; 5.7; 7\n"
                      "H; IPE120; a; 120; 4.4; 64; 6.3; 64; 6.3; 7\n"
                      "H; IPE140; a; 140; 4.7; 73; 6.9; 73; 6.9; 7\n");
    e.s->tipoSezione = profI;
    e.ui.rispostaDomanda = IDYES;
    e.apri([&](TDlgInputForm4& d) {
        d.ListBoxPrifil->setCurrentRow(1);
        d.ButtonDelProf->click();
        EXPECT_EQ(e.ui.eventi[0].testo, "Vuoi eliminare il profilato IPE120 dal profilatario?");
        ASSERT_EQ(d.ListBoxPrifil->count(), 2);
        // Deleting row 1 moves the selection back to row 0, and the section follows it: IPE100 is
        // 100 mm high, so altezza becomes 10.
        EXPECT_EQ(d.ListBoxPrifil->currentRow(), 0);
        EXPECT_EQ(d.EditNomeProf->text(), "IPE100");
        EXPECT_EQ(e.s->altezza, 10);
        // Clearing the selection leads to the branch that asks for a profile instead of opening
        // the dialog.
        d.ListBoxPrifil->setCurrentItem(nullptr);
        d.ButtonModProf->click();
        EXPECT_EQ(e.ui.ultimo()->testo, "Seleziona almeno un profilato?");
        d.chiudiCon(mrCancel);
    });
    Profilatario letto;
    letto.leggiProfilatario(e.p.dirProgramma);
    ASSERT_EQ(letto.numProfilati(), 2);
    // IPE140 has moved from index 2 to 1 in the file, so the deletion survives the Cancel of the
    // editor.
    EXPECT_EQ(letto.profilati[1].nome, "IPE140");
}

TEST(EditorSezione, ZoomAndPanKeepTheViewForOneRepaint)
{
    Editor e;
    e.s->tipoSezione = sezGenerica;
    e.apri([&](TDlgInputForm4& d) {
        d.show();
        QApplication::processEvents();
        d.fdc->impostaFinestra(-50, 50, -40, 40);
        // f points into the live window of the context, so it shows the new limits after every
        // command. Sizes and xMin are copied out to keep the earlier values.
        double* f = d.fdc->finestraMondo;
        double larghezza = f[2] - f[0], altezza = f[1] - f[3];
        d.ToolButtonCambiaPV(7);   // each side moves in by a tenth of the larger side
        EXPECT_TRUE(d.mantieniVista);
        // With a larger side of 100 the width may shrink by 2 x 0.1 x 100, down to 80 at the
        // least. The 1e-9 allows for rounding.
        EXPECT_GE(f[2] - f[0], larghezza - 2 * 0.1 * std::max(larghezza, altezza) - 1e-9);
        EXPECT_LT(f[2] - f[0], larghezza);
        EXPECT_NEAR((f[0] + f[2]) / 2, 0, 1e-9);
        double xMin = f[0];
        // repaint draws at once, while update would only queue the drawing and the flag checked
        // next could still be set.
        d.PaintBox1->repaint();
        EXPECT_FALSE(d.mantieniVista);
        EXPECT_EQ(f[0], xMin);     // the outline lies inside: fit mode 1 leaves the window
        d.ToolButtonCambiaPV(3);   // pan left
        EXPECT_LT(f[0], xMin);
        d.chiudiCon(mrCancel);
    });
}

TEST(EditorSezione, VerticesImportedFromAFileInTheUnitChosen)
{
    Editor e;
    e.s->tipoSezione = sezGenerica;
    std::ofstream(e.p.dirDatiLavoro + "vertici.txt") << "X Y\n0 0\n0 300\n300 300\n300 0\n0 0\n";
    // A start value that differs from the expected one lets the last check also prove that the
    // chooser was called.
    std::string cartellaOfferta = "?";
    FormaSez::scegliFileVertici = [&](const std::string& cartella) {
        cartellaOfferta = cartella;
        return e.p.dirDatiLavoro + "vertici.txt";
    };
    e.apri([&](TDlgInputForm4& d) {
        gancioTest::pilotaProssima([](FormModale& f) {
            auto& u = dynamic_cast<TDlgImportVert&>(f);
            EXPECT_EQ(u.RadioGroupLun->itemIndex(), 0);
            u.RadioGroupLun->setItemIndex(1);   // millimetres
            u.ButtonOk->click();
        });
        d.ButtonImportaSez->click();
        d.ButtonOk->click();
        EXPECT_TRUE(d.chiusa());
    });
    // The hook is static and captures locals of this test by reference, so it must not outlive
    // them.
    FormaSez::scegliFileVertici = nullptr;
    // The heading line gives a first vertex (0, 0), which the next (0, 0) repeats.
    ASSERT_EQ(e.s->nVertici, 5);
    // The 300 of the file is read as millimetres and stored as 30, which gives the area 30 x 30 =
    // 900.
    EXPECT_EQ(e.s->vertici[2], (Vertice{30, 30}));
    EXPECT_EQ(e.s->nLati, 4);
    EXPECT_EQ(e.s->area, 900);
    EXPECT_EQ(cartellaOfferta, "");
    // The chosen index, 1, is kept for the next import as a four-byte integer with the low byte
    // first.
    EXPECT_EQ(leggiByteFile(e.p.dirProgramma + "importVert.dat"), (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST(EditorSezione, UndoChangesPutsTheOpeningShapeBackAndKeepsItShown)
{
    Editor e;
    // A base other than the default tells the shape as opened from a freshly reset rectangle. The
    // outline is rebuilt so that it agrees with the new base before the snapshot.
    e.s->base = 45;
    e.s->costruisciContorno();
    FormaSez prima;
    prima.inputPropElemento(*e.s);
    e.apri([&](TDlgInputForm4& d) {
        seleziona(d, sezCircolare);
        scrivi(d.Edit[0], "20");
        d.ButtonAnn->click();
        EXPECT_EQ(e.s->uguale(prima), 1);   // not the rectangle's defaults: the shape as opened
        EXPECT_EQ(d.Edit[0]->text(), "45.000");
        EXPECT_EQ(d.Edit[1]->text(), "60.000");
        EXPECT_FALSE(d.Edit[2]->isEnabled());   // the rectangle's rotation
        d.chiudiCon(mrCancel);
    });
}
