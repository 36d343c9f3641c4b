#pragma once
// The editor's open and save dialogs.
#include <QFileDialog>
#include <QStringList>

#include <string>

// A file chosen in an open or save dialog: the path (empty when cancelled) and the
// number of the chosen format, from 1.
struct SceltaFile {
    std::string percorso;
    int formato = 1;
};

// Filters are "Name (*.a;*.b)". A name typed without extension in a save dialog gets the
// one of the chosen format.
SceltaFile dialogoFile(QWidget* genitore, QFileDialog::AcceptMode modo, const std::string& titolo,
                       const QStringList& filtri, const std::string& cartella);
