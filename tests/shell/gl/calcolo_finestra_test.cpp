// A footing typed into the window's dialogs and designed from the Calculation menu, on a
// real X server; the picture of the window after the run is left beside the test.
#include "common/fixtures.h"
#include "data/dati_soll.h"
#include "data/ui/dlg_dati_dime.h"
#include "data/ui/dlg_sollec3.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "platform/ui/form_modale.h"
#include "shell/ui/tquzeto2.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

void digita(QLineEdit* e, const char* testo)
{
    e->setText(testo);
    emit e->textEdited(testo);
}

// The dimensions and the loads are typed; every other dialog of the sequence is cancelled.
void compila(FormModale& f)
{
    if (auto* d = dynamic_cast<TDlgDatiDime*>(&f)) {
        const char* valori[] = {"110", "110", "110", "110"};
        for (int i = 0; i < 4; ++i)
            digita(d->Edit[i], valori[i]);
        digita(d->Edit[8], "60");
        f.chiudiCon(mrOk);
    } else if (auto* s = dynamic_cast<TDlgSollec3*>(&f)) {
        QTableWidget* g = s->AdvStringGrid[0];
        // The window starts in the SI units: 60000 kg and 2000, 1000 kg·m at 9.81 N/kg.
        const char* carico[] = {"588600", "-19620", "9810"};
        for (int c = 0; c < 3; ++c)
            g->setItem(1, c + 1, new QTableWidgetItem(carico[c]));
        f.chiudiCon(mrOk);
    }
}

// Names the unnamed job in the save dialog the design asks first.
void nominaAlSalvataggio(const std::string& percorso)
{
    QTimer::singleShot(100, [percorso] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            const std::filesystem::path p(percorso);
            d->setDirectory(QString::fromStdString(p.parent_path().string()));
            if (auto* nome = d->findChild<QLineEdit*>("fileNameEdit"))
                nome->setText(QString::fromStdString(p.filename().string()));
                    static_cast<QDialog*>(d)->accept();
        } else {
            nominaAlSalvataggio(percorso);
        }
    });
}

}  // namespace

TEST(CalcoloDallaFinestra, NuovoLavoroDatiDigitatiEProgettoSL)
{
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "config");
    std::filesystem::create_directories(t / "inst");
    std::filesystem::create_directories(t / "lavori");
    ::setenv("XDG_CONFIG_HOME", (t / "config").c_str(), 1);
    RegistratoreUtente ui;
    ui.rispostaDomanda = IDYES;
    metodoCalcolo = MetodoCalcolo::statiLimite;
    for (int i = 0; i < 3; ++i)   // the first start's settings, all cancelled
        gancioTest::pilotaProssima([](FormModale&) {});
    TQuzeto2 f(t / "inst/");
    f.show();
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 5000 && !(f.windowHandle() && f.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    gancioTest::azzera();
    QTimer cane;
    QObject::connect(&cane, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
            if (w) w->close();
    });
    cane.start(5000);

    f.azione("MnFileNew")->trigger();
    for (int i = 0; i < 10; ++i)
        gancioTest::pilotaProssima(compila);
    f.azione("MnDatiInSucc")->trigger();
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiDime"), 1);
    EXPECT_EQ(gancioTest::mostrate("TDlgSollec3"), 1);
    gancioTest::azzera();

    nominaAlSalvataggio(t / "lavori/Plinto.quz");
    ASSERT_TRUE(f.azione("MnCalcProgettoSL")->isEnabled());
    gancioTest::pilotaProssima([](FormModale&) {});   // the soil-stress dialog
    gancioTest::pilotaProssima([](FormModale&) {});   // the construction drawing
    f.azione("MnCalcProgettoSL")->trigger();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 30);
    f.grab().toImage().save(QDir::temp().filePath("calcolo_finestra.png"));

    EXPECT_EQ(f.nomeLavoro, "Plinto");
    const std::string risultati = RisulQuz::nomeFile(t / "lavori/Plinto.lav/");
    ASSERT_TRUE(esisteFile(risultati));
    EXPECT_EQ(std::filesystem::file_size(risultati), 7056u);
    EXPECT_NEAR(f.datiSoll[2]->N[0], 60000, 1e-6);
    RisulQuz r;
    ASSERT_TRUE(r.leggiFile(risultati));
    EXPECT_EQ(r.progetto, 1);
    EXPECT_GT(r.risulDirX.numDritti, 0);
    // 220 x 220 base: the corners' mean is N plus the factored weight over the area.
    const double media = (r.tensVertici[0] + r.tensVertici[1] + r.tensVertici[2] + r.tensVertici[3]) / 4;
    EXPECT_NEAR(media, (60000 + 1.3 * 220 * 220 * 60 * 2548.42e-6) / (220.0 * 220), 1e-4);
    // The results are offered and shown: the report goes to the report editor.
    EXPECT_TRUE(std::any_of(ui.eventi.begin(), ui.eventi.end(), [](const EventoUtente& e) {
        return e.genere == EventoUtente::Box && e.testo.rfind("Calcoli eseguiti: ", 0) == 0;
    }));
    for (const char* nome : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf"})
        EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/" + nome)) << nome;
    ::unsetenv("XDG_CONFIG_HOME");
}
