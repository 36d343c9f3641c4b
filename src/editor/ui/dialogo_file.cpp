/*
 * Runs a modal file dialog and returns the chosen path with its format number. The format is the
 * position of the filter in the list, so callers must keep the order of filtri in step with their
 * formats.
 */
#include "editor/ui/dialogo_file.h"

#include "editor/cartella_dialoghi.h"

#include <algorithm>

SceltaFile dialogoFile(QWidget* genitore, QFileDialog::AcceptMode modo, const std::string& titolo,
                       const QStringList& filtri, const std::string& cartella)
{
    QFileDialog dialogo(genitore, QString::fromStdString(titolo), QString::fromStdString(cartella));
    dialogo.setAcceptMode(modo);
    dialogo.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filtriQt;
    // Qt separates patterns by spaces: "Testo (*.a;*.b)" becomes "Testo (*.a *.b)". The loop
    // copies f because replace changes it.
    for (QString f : filtri)
        filtriQt << f.replace(';', ' ');
    dialogo.setNameFilters(filtriQt);
    auto suffisso = [&dialogo](const QString& filtro) {
        dialogo.setDefaultSuffix(QString::fromStdString(estensioneDelFiltro(filtro.toStdString())));
    };
    // filterSelected comes only with a later choice, so the first filter's suffix is set by hand.
    suffisso(filtriQt.value(0));
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, suffisso);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    // A filter that isn't found gives -1, raised to 0, so the format is 1.
    return {dialogo.selectedFiles().front().toStdString(),
            static_cast<int>(std::max<qsizetype>(0, filtriQt.indexOf(dialogo.selectedNameFilter()))) + 1};
}
