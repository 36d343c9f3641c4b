// Printing the drawing to a PDF that already exists: the print dialog asks before it replaces
// it. The file the program printed there itself, as it printed it, is the same drawing printed
// again: Return (the default) replaces it. Any other file, another program's or one changed
// since, keeps No as the default.
#include "common/fixtures.h"
#include "drawing/ui/stampante_qt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(StampanteQt, PrintingAgainToItsOwnPdfHasSiAsTheDefault)
{
    CartellaTemporanea t;
    QWidget finestra;
    finestra.show();
    const std::string pdf = t / "Plinto.pdf";
    scriviByteFile(pdf, {'%', 'P', 'D', 'F'});
    for (const bool proprio : {true, false}) {
        SCOPED_TRACE(proprio);
        StampanteQt s(&finestra);
        s.stampante.setOutputFormat(QPrinter::PdfFormat);
        s.proponiFile(t / "Plinto", [&](const std::string& file) { return proprio && file == pdf; });
        std::string proposto;
        bool chiesto = false, siPredefinito = false;
        QTimer::singleShot(300, [&] {
            auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            if (auto* nome = dialogo->findChild<QLineEdit*>("filename"))
                proposto = nome->text().toStdString();
            QTimer::singleShot(300, [&, dialogo] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    chiesto = true;
                    siPredefinito = box->defaultButton() == box->button(QMessageBox::Yes);
                    box->button(QMessageBox::No)->click();
                }
                QTimer::singleShot(200, dialogo, &QDialog::reject);
            });
            if (auto* pulsanti = dialogo->findChild<QDialogButtonBox*>())
                pulsanti->button(QDialogButtonBox::Ok)->click();  // Stampa
        });
        int copie = 0;
        EXPECT_FALSE(s.dialogoStampa(copie));
        EXPECT_EQ(proposto, pdf);
        ASSERT_TRUE(chiesto) << "the print dialog asked nothing before replacing the file";
        EXPECT_EQ(siPredefinito, proprio);
    }
}
