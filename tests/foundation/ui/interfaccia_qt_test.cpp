#include "common/fixtures.h"
#include "platform/ui/applicazione.h"
#include "platform/ui/interfaccia_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

TEST(InterfacciaQt, MailLinkReachesTheDesktopUnchanged)
{
    const std::string link = "mailto:s@q.it?subject=Segnalazione%20%20errore&body=%20%20Program="
                             "Q%25s%20%20Ver.5.5.0.0;%20%20Key%3D1%26x.%20In che momento e' avvenuto?";
    QUrl url = indirizzoUrl(link);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(),
              "mailto:s@q.it?subject=Segnalazione%20%20errore&body=%20%20Program="
              "Q%25s%20%20Ver.5.5.0.0;%20%20Key%3D1%26x.%20In%20che%20momento%20e'%20avvenuto?");
}

TEST(InterfacciaQt, ExistingFileIsAFileAddress)
{
    CartellaTemporanea t;
    scriviByteFile(t / "Relaz #1?.rtf", {});
    QUrl url = indirizzoUrl(t / "Relaz #1?.rtf");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile().toStdString(), t / "Relaz #1?.rtf");
}

TEST(InterfacciaQt, QuestionButtonsAreItalian)
{
    ASSERT_TRUE(installaTraduzioniQt());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Sì");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "No");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annulla");
}

TEST(InterfacciaQt, ABoxAfterAClosedDialogBelongsToTheMainWindow)
{
    QWidget finestra;
    finestra.show();
    {
        QDialog dialogo(&finestra);
        dialogo.show();
        QApplication::processEvents();
        dialogo.hide();
    }
    QApplication::processEvents();
    EXPECT_EQ(genitoreBox(), &finestra);
}

namespace {
// Where a box of the text stands once shown: its frame, read 300 ms on, then answered; meanwhile
// the step given (if any) runs 100 ms on.
QRect boxMostrato(TipoBox tipo, const std::string& testo, const std::function<void()>& intanto = {})
{
    InterfacciaQt qt([](int, const std::string&) {});
    QRect box;
    if (intanto)
        QTimer::singleShot(100, intanto);
    QTimer::singleShot(400, [&box] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = b->frameGeometry();
            QAbstractButton* risposta = b->button(QMessageBox::Ok) ? b->button(QMessageBox::Ok) : b->button(QMessageBox::Yes);
            risposta->click();
        }
    });
    qt.mostraBox(tipo, "Quzeto", testo);
    return box;
}
}  // namespace

// A box of many lines takes its size as it is shown: it opens centred over the window it
// blocks all the same.
TEST(InterfacciaQt, ALongBoxOpensCentredOverTheWindow)
{
    QWidget finestra;
    finestra.setGeometry(60, 40, 1000, 760);
    finestra.show();
    QApplication::processEvents();
    std::string lungo;
    for (int i = 0; i < 30; ++i)
        lungo += "Una frase di un messaggio lungo, che va a capo più volte. ";
    const QRect box = boxMostrato(TipoBox::Avviso, lungo);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE((box.center() - finestra.frameGeometry().center()).manhattanLength(), 4)
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

// A box asked as the program starts opens before the window manager has placed the main
// window (moved, framed, maximised): it follows the window to its centre.
TEST(InterfacciaQt, ABoxStaysCentredWhileTheWindowIsPlaced)
{
    QWidget finestra;
    finestra.setGeometry(0, 0, 400, 300);
    finestra.show();
    QApplication::processEvents();
    const QRect box = boxMostrato(TipoBox::Domanda, "Il programma non si è chiuso correttamente l'ultima volta.",
                                  [&finestra] { finestra.setGeometry(200, 150, 1200, 800); });
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE((box.center() - finestra.frameGeometry().center()).manhattanLength(), 4)
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

// xdg-open starts whatever the desktop has: its exit status tells whether there was a program
// for the address. A failure is told when it ends; a success, or a handler still running,
// says nothing. The path is searched for a stand-in xdg-open of the test's own.
namespace {
// The stand-in xdg-open leaves a mark as it ends.
bool processiFiniti(const CartellaTemporanea& t)
{
    return std::filesystem::exists(t / "finito");
}
}

TEST(InterfacciaQt, UnIndirizzoCheIlDesktopNonApreLoDice)
{
    CartellaTemporanea t;
    const std::string percorso = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (t.percorso() + ":" + percorso).c_str(), 1);
    InterfacciaQt qt([](int, const std::string&) {});
    std::vector<std::string> nonAperti;
    qt.impostaNonAperto([&](const std::string& i) { nonAperti.push_back(i); });
    for (int esito : {3, 0}) {
        std::filesystem::remove(t / "finito");
        std::ofstream(t / "xdg-open") << "#!/bin/sh\ntouch " << t / "finito" << "\nexit " << esito << "\n";
        std::filesystem::permissions(t / "xdg-open", std::filesystem::perms::owner_all);
        nonAperti.clear();
        EXPECT_TRUE(qt.apriIndirizzo("https://example.invalid/guida.html")) << esito;
        // Until the stand-in has ended (at most 3 s): its end is what tells.
        QElapsedTimer attesa;
        attesa.start();
        qint64 finito = -1;
        while (attesa.elapsed() < 3000 && nonAperti.empty() && (finito < 0 || attesa.elapsed() - finito < 500)) {
            if (finito < 0 && processiFiniti(t))
                finito = attesa.elapsed();
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        if (esito == 0)
            EXPECT_TRUE(nonAperti.empty());
        else
            EXPECT_EQ(nonAperti, std::vector<std::string>{"https://example.invalid/guida.html"});
    }
    ::setenv("PATH", percorso.c_str(), 1);
}

// Return answers a question with its default button: Yes for an ordinary question, No for
// one whose Yes would lose data (rewriting an archive read in part).
TEST(InterfacciaQt, ReturnAnswersNoWhereYesWouldLoseData)
{
    InterfacciaQt ui({});
    auto risposta = [&ui](TipoBox tipo) {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent premi(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QKeyEvent rilascia(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &premi);
            QApplication::sendEvent(box, &rilascia);
        });
        return ui.mostraBox(tipo, "Attenzione", "Riscriverlo comunque?");
    };
    EXPECT_EQ(risposta(TipoBox::Domanda), IDYES);
    EXPECT_EQ(risposta(TipoBox::DomandaNo), IDNO);
}
