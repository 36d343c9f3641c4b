#pragma once
// A folder chooser: the folder tree, the files of the selected folder, and the folder's
// name. The caller sets the caption and the starting folder and reads the selection.
#include "platform/ui/form_modale.h"

#include <string>

class QFileSystemModel;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

class TDlgSelezDir : public FormModale {
    Q_OBJECT
public:
    explicit TDlgSelezDir(QWidget* genitore = nullptr);
    void impostaCartella(const std::string& cartella);
    // The selected folder with its trailing '/'.
    std::string cartellaScelta() const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QTreeView* DirectoryListBox1;
    QListView* FileListBox1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

private:
    void mostraFile(const QString& cartella);
    QFileSystemModel* cartelle_;
    QFileSystemModel* file_;
};
