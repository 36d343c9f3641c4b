// Under a window manager, with the report editor (another program) already
// on the screen, the construction-drawing window opens and a second later its first-opening
// hint: the hint must come in front of everything, the editor included, and take the focus,
// or the user sees a drawing that does not answer and never the box that blocks it.
#include "drawing/esecutivo_prova.h"

#include "common/fixtures.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "platform/ui/interfaccia_qt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
QString xprop(const QString& proprieta)
{
    QProcess p;
    p.start("xprop", {"-root", "-notype", proprieta});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The managed windows, bottom to top.
std::vector<unsigned long> pila()
{
    std::vector<unsigned long> r;
    QRegularExpression id("0x[0-9a-f]+");
    for (auto it = id.globalMatch(xprop("_NET_CLIENT_LIST_STACKING")); it.hasNext();)
        r.push_back(it.next().captured(0).toULong(nullptr, 16));
    return r;
}

unsigned long attiva()
{
    auto m = QRegularExpression("0x[0-9a-f]+").match(xprop("_NET_ACTIVE_WINDOW"));
    return m.hasMatch() ? m.captured(0).toULong(nullptr, 16) : 0;
}

// A window manager runs: the root names its check window and that window still exists (a
// manager that ended leaves the root's property behind).
bool gestoreFinestre()
{
    auto m = QRegularExpression("0x[0-9a-f]+").match(xprop("_NET_SUPPORTING_WM_CHECK"));
    if (!m.hasMatch())
        return false;
    QProcess p;
    p.start("xprop", {"-id", m.captured(0), "_NET_SUPPORTING_WM_CHECK"});
    p.waitForFinished(5000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void attendi(const std::function<bool()>& fatto, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !fatto()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}
}  // namespace

// Each test runs under a window manager (openbox, started when the display has none) with
// a configuration folder of its own.
struct AvvisoDavanti : ::testing::Test {
    QProcess gestore;
    CartellaTemporanea cartella;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "no X display";
        if (!gestoreFinestre()) {
            QString openbox = QStandardPaths::findExecutable("openbox");
            if (openbox.isEmpty())
                GTEST_SKIP() << "no window manager and no openbox to start";
            gestore.start(openbox, {});
            attendi(gestoreFinestre, 5000);
            ASSERT_TRUE(gestoreFinestre());
        }
        ::setenv("XDG_CONFIG_HOME", (cartella / "config").c_str(), 1);
    }
    void TearDown() override { fermaGestore(); }
    // The next test must find no window manager claimed by one that has ended.
    void fermaGestore()
    {
        if (gestore.state() != QProcess::NotRunning) {
            gestore.terminate();
            gestore.waitForFinished(3000);
        }
        ::unsetenv("XDG_CONFIG_HOME");
    }
};

TEST_F(AvvisoDavanti, IlPrimoAvvisoDelDisegnoSiApreSopraLEditorGiaAperto)
{

    // The report editor, started by the results sequence just before the drawing.
    QProcess editor;
    const std::vector<unsigned long> prima = pila();
    editor.start(QUZ_ESEGUIBILE_PELMAREX, {""});
    unsigned long finestraEditor = 0;
    attendi([&] {
        for (unsigned long w : pila())
            if (std::find(prima.begin(), prima.end(), w) == prima.end())
                finestraEditor = w;
        return finestraEditor != 0;
    }, 10000);
    ASSERT_NE(finestraEditor, 0u) << "the report editor never showed";
    attendi([] { return false; }, 500);

    InterfacciaQt qt([](int, const std::string&) {});
    impostaInterfacciaUtente(&qt);
    PrincipaleProva principale;
    principale.cartella = cartella.percorso();
    principale.conMarcatori = true;
    DatiCad dati{nullptr, 0};
    dati.valoriDefault();
    Disegno disegno{nullptr, nullptr, nullptr, nullptr};
    EsecProva esec{&principale, &dati, &disegno, nullptr};
    TDlgCadEsecOGL::registra();

    // When the hint shows: where it lies among the windows, and whether it has the focus.
    bool visto = false, sopra = false, attivo = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || visto)
                continue;
            visto = true;
            const unsigned long id = box->winId();
            // The window manager settles: on a loaded machine it may take a few seconds.
            attendi([&] {
                std::vector<unsigned long> p = pila();
                auto posBox = std::find(p.begin(), p.end(), id), posEditor = std::find(p.begin(), p.end(), finestraEditor);
                sopra = posBox != p.end() && posEditor != p.end() && posBox > posEditor;
                attivo = attiva() == id;
                return sopra && attivo;
            }, 5000);
            QProcess::execute("import", {"-window", "root", QDir::temp().filePath("avviso_davanti.png")});
            box->accept();
            QTimer::singleShot(200, [] {
                if (auto* f = qobject_cast<FormModale*>(QApplication::activeModalWidget()))
                    f->chiudiCon(mrOk);
            });
        }
    });
    guarda.start(100);
    QTimer::singleShot(8000, [] {  // never left hanging
        if (auto* f = qobject_cast<FormModale*>(QApplication::activeModalWidget()))
            f->chiudiCon(mrOk);
    });
    esec.mostraEsecutivo(0);
    guarda.stop();
    impostaInterfacciaUtente(nullptr);
    editor.kill();
    editor.waitForFinished(3000);
    fermaGestore();

    EXPECT_TRUE(visto) << "the hint never showed";
    EXPECT_TRUE(sopra) << "the hint lies under the report editor";
    EXPECT_TRUE(attivo) << "the hint does not have the focus";
}

// A question of the main window is open when the report editor maps its window: the
// question comes back in front with the focus, or the program looks frozen and the clicks
// land in the editor.
TEST_F(AvvisoDavanti, UnaDomandaApertaRestaSopraLEditorCheAppareDopo)
{
    InterfacciaQt qt([](int, const std::string&) {});
    impostaInterfacciaUtente(&qt);
    QWidget principale;
    principale.resize(800, 600);
    principale.show();
    attendi([] { return false; }, 500);

    // The editor is started, as the results sequence starts it, once the question is on the
    // screen: however quickly it maps, its window comes after the question's. (Started
    // before the question, a quick editor maps first and there is nothing to check.)
    std::vector<unsigned long> prima;
    QProcess editor;
    unsigned long finestraEditor = 0;
    bool domandaPrima = false, sopra = false, attivo = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        if (!box || finestraEditor != 0)
            return;
        if (!domandaPrima) {
            domandaPrima = true;   // the question shows, the editor has not started yet
            prima = pila();
            editor.start(QUZ_ESEGUIBILE_PELMAREX, {""});
            return;
        }
        for (unsigned long w : pila())
            if (std::find(prima.begin(), prima.end(), w) == prima.end() && w != box->winId()
                && w != principale.winId())
                finestraEditor = w;
        if (finestraEditor == 0)
            return;
        guarda.stop();
        attendi([] { return false; }, 1500);   // the editor settles, the box answers
        std::vector<unsigned long> p = pila();
        auto posBox = std::find(p.begin(), p.end(), box->winId());
        auto posEditor = std::find(p.begin(), p.end(), finestraEditor);
        sopra = posBox != p.end() && posEditor != p.end() && posBox > posEditor;
        attivo = attiva() == box->winId();
        QProcess::execute("import", {"-window", "root", QDir::temp().filePath("domanda_davanti.png")});
        box->reject();
    });
    guarda.start(50);
    QTimer::singleShot(15000, [] {  // never left hanging
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                b->reject();
    });
    qt.mostraBox(TipoBox::DomandaAnnulla, "Quzeto", "Dati modificati. Vuoi salvare le modifiche?");
    guarda.stop();
    impostaInterfacciaUtente(nullptr);
    editor.kill();
    editor.waitForFinished(3000);
    fermaGestore();

    ASSERT_NE(finestraEditor, 0u) << "the report editor never showed: " << editor.readAllStandardError().toStdString();
    EXPECT_TRUE(domandaPrima) << "the question never showed";
    EXPECT_TRUE(sopra) << "the question lies under the report editor";
    EXPECT_TRUE(attivo) << "the question does not have the focus";
}
