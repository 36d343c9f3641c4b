// The real save dialog: a name typed without extension gets the chosen format's.
#include "common/fixtures.h"
#include "editor/ui/dialogo_file.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Chooses the format by its position, types the name and presses Save, as the user would.
void rispondi(int formato, const QString& nome, bool& risposto)
{
    // The dialog is modal, so its answer must be queued before dialogoFile is called; the zero
    // timer fires once the dialog's own event loop runs. By then this function has returned: the
    // format and name are captured by copy, while risposto must outlive the dialog.
    QTimer::singleShot(0, [=, &risposto] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialogo);
        auto* tipi = dialogo->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_TRUE(tipi);
        // Formats count from 1 and the combo box from 0, so format 3 is index 2.
        tipi->setCurrentIndex(formato - 1);
        // Qt emits activated and textActivated only for a user's choice, not for setCurrentIndex,
        // so both are sent by hand.
        emit tipi->activated(formato - 1);
        emit tipi->textActivated(tipi->currentText());
        dialogo->selectFile(nome);
        // accept is protected in QFileDialog; invokeMethod reaches it by name.
        QMetaObject::invokeMethod(dialogo, "accept");
        risposto = true;
    });
}
}  // namespace

TEST(DialogoFile, SaveAddsTheExtensionOfTheChosenFormat)
{
    CartellaTemporanea t;
    const QStringList filtri = {"RTF (*.rtf)", "Text (*.txt)", "HTML - CSS (*.htm;*.html)"};
    // The third filter holds two patterns, and the first of them, .htm, gives the extension.
    struct { int formato; const char* atteso; } casi[] = {{1, "relazione.rtf"}, {2, "relazione.txt"},
                                                           {3, "relazione.htm"}};
    for (auto c : casi) {
        bool risposto = false;
        rispondi(c.formato, "relazione", risposto);
        SceltaFile s = dialogoFile(nullptr, QFileDialog::AcceptSave, "Salva", filtri, t.percorso());
        ASSERT_TRUE(risposto);
        EXPECT_EQ(s.formato, c.formato);
        EXPECT_EQ(s.percorso, t / c.atteso);
    }
}

TEST(DialogoFile, StartsInTheGivenFolder)
{
    CartellaTemporanea t;
    QString vista;
    QTimer::singleShot(0, [&vista] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialogo);
        vista = dialogo->directory().absolutePath();
        dialogo->reject();
    });
    SceltaFile s = dialogoFile(nullptr, QFileDialog::AcceptOpen, "Apri", {"RTF (*.rtf)"}, t.percorso());
    // A rejected dialog returns an empty path.
    EXPECT_TRUE(s.percorso.empty());
    EXPECT_EQ(vista.toStdString() + "/", t / "");
}
