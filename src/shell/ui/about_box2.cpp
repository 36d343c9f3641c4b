/*
 * Shows the program's picture, version, web site and e-mail address in a modal box. The
 * constructor builds the widgets without their data, and FormShow fills them in each time it runs.
 * The two address labels are plain labels made to act as links: this form filters their mouse
 * events, choosing the colour on a move and opening the address on a release.
 */
#include "shell/ui/about_box2.h"

#include "foundation/testi.h"
#include "foundation/versione_programma.h"
#include "platform/interfaccia_utente.h"
#include "shell/ui/immagine_programma.h"
#include "shell/versione.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

QLabel* collegamento(QWidget* genitore)
{
    auto* l = new QLabel(genitore);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends move events only while a mouse button is held, and the colour
    // would not follow a bare pointer.
    l->setMouseTracking(true);
    return l;
}

}  // namespace

TAboutBox2::TAboutBox2(QWidget* genitore) : FormModale(genitore)
{
    setMouseTracking(true);
    Image1 = new QLabel(this);
    LabelVers = new QLabel(this);
    LabelVers->setAlignment(Qt::AlignCenter);
    Label7 = new QLabel("Sito Web:", this);
    Label8 = new QLabel("E-mail:", this);
    LabelURL = collegamento(this);
    LabelEMail = collegamento(this);
    LabelURL->installEventFilter(this);
    LabelEMail->installEventFilter(this);
    Button1 = new QPushButton("OK", this);
    Button1->setDefault(true);
    // OK closes the box with mrCancel: there is nothing to confirm.
    collegaRisultato(Button1, mrCancel);

    auto* indirizzi = new QGridLayout;
    indirizzi->addWidget(Label7, 0, 0);
    indirizzi->addWidget(LabelURL, 0, 1);
    indirizzi->addWidget(Label8, 1, 0);
    indirizzi->addWidget(LabelEMail, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(LabelVers);
    layout->addLayout(indirizzi);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

// The date is the program file's last modification, not a stored one. Version 4, 0, 2, 15 and a
// file of 7 March 2021 give " 4.0.2  Build 15 - 7/3/2021" after the text, with no zero padding; a
// file that cannot be found gives 0/0/0.
std::string TAboutBox2::rigaVersione(const std::string& fileProgramma)
{
    leggiVersioneProgramma();
    QDate data = QFileInfo(QString::fromStdString(fileProgramma)).lastModified().date();
    return caricaTesto(10281) + formatta(" %d.%d.%d  Build %d - %u/%u/%u", versioneProgramma[0], versioneProgramma[1],
                                         versioneProgramma[2], versioneProgramma[3], static_cast<unsigned>(data.day()),
                                         static_cast<unsigned>(data.month()), static_cast<unsigned>(data.year()));
}

void TAboutBox2::FormShow()
{
    setWindowTitle(testo(10280));
    LabelURL->setText(QString::fromStdString(indirizzoSito()));
    LabelVers->setText(QString::fromStdString(rigaVersione(QCoreApplication::applicationFilePath().toStdString())));
    LabelEMail->setText(indirizzoEmail);
    Image1->setPixmap(immagineProgramma());
    colora(nullptr);
}

// At most one label is red; nullptr matches neither and turns both blue.
void TAboutBox2::colora(QLabel* rossa)
{
    for (QLabel* l : {LabelURL, LabelEMail})
        l->setStyleSheet(l == rossa ? "color: red" : "color: blue");
}

bool TAboutBox2::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove) {
        colora(oggetto == LabelURL ? LabelURL : LabelEMail);
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        if (oggetto == LabelURL)
            interfacciaUtente().apriIndirizzo(componiIndirizzoWeb(
                LabelURL->text().toStdString(), "pag_home", "ButtonAbout",
                QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date().year()));
        else if (oggetto == LabelEMail)
            interfacciaUtente().apriIndirizzo(formatta("mailto:%s?subject=info", LabelEMail->text().toStdString()));
    }
    // The event is passed on even after it was used here, so the base class decides whether the
    // label gets it too.
    return FormModale::eventFilter(oggetto, evento);
}

void TAboutBox2::mouseMoveEvent(QMouseEvent* e)
{
    // A move that reaches the form itself is not over a link, so both go back to blue.
    colora(nullptr);
    FormModale::mouseMoveEvent(e);
}
