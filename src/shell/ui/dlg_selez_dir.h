#pragma once
// A folder chooser: the folder tree, the files of the selected folder, the folder's path
// (typed or pasted too) and a button that makes a new folder in the selected one. The
// caller sets the caption and the starting folder and reads the selection.
#include "platform/ui/form_modale.h"

#include <string>

class QFileSystemModel;
class QLabel;
class QLineEdit;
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
    QLineEdit* EditCartella;   // the selected folder's path; a typed one is gone to
    QPushButton* ButtonNuova;
    QLabel* Label5;
    QTreeView* DirectoryListBox1;
    QListView* FileListBox1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

    // Makes the folder in the selected one and selects it; false (after the message of
    // the folder helper) when it cannot be made.
    bool creaSottocartella(const std::string& nome);

protected:
    // A typed path that does not exist yet is made (the destination the user asked for).
    bool FormCloseQuery() override;

private:
    void mostraFile(const QString& cartella);
    void ButtonNuovaClick();
    QFileSystemModel* cartelle_;
    QFileSystemModel* file_;
};
