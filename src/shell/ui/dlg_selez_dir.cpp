/*
 * Lets the user choose a folder from a tree or by typing its path, with the files of the current
 * folder listed beside it for orientation. The text of EditCartella is the actual choice: moving
 * in the tree rewrites it, typing an existing path moves the tree, and cartellaScelta reads it.
 * Since the tree model loads in the background, the chosen folder is located again as levels
 * arrive. OK closes the dialog only when creaCartella reports 1 for that folder.
 */
#include "shell/ui/dlg_selez_dir.h"

#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "shell/ui/dlg_input_nome.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}
}  // namespace

TDlgSelezDir::TDlgSelezDir(QWidget* genitore) : FormModale(genitore)
{
    setWindowTitle(testo(10477));
    Label1 = new QLabel(testo(10480), this);
    Label2 = new QLabel(testo(10481), this);
    Label3 = new QLabel(testo(10482), this);
    Label5 = new QLabel(testo(10479), this);
    EditCartella = new QLineEdit(this);
    Label5->setBuddy(EditCartella);
    ButtonNuova = new QPushButton(testo(21314), this);

    cartelle_ = new QFileSystemModel(this);
    cartelle_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    cartelle_->setRootPath("/");
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setModel(cartelle_);
    // Column 0 is the name; size, type and date are hidden.
    for (int c = 1; c < cartelle_->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();

    file_ = new QFileSystemModel(this);
    file_->setFilter(QDir::Files);
    FileListBox1 = new QListView(this);
    FileListBox1->setModel(file_);
    Label1->setBuddy(DirectoryListBox1);
    Label2->setBuddy(FileListBox1);
    // The files are there to recognise a folder by, so they are grey and cannot be selected.
    FileListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette grigio = FileListBox1->palette();
    grigio.setColor(QPalette::Text, Qt::gray);
    FileListBox1->setPalette(grigio);

    ButtonOk = new QPushButton(testo(10241), this);
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(testo(10484), this);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);

    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { mostraFile(cartelle_->filePath(i)); });
    // A path typed or pasted goes to that folder when it exists.
    connect(EditCartella, &QLineEdit::textEdited, this, [this](const QString& t) {
        // The empty text needs its own test: QDir takes it as the current directory, which exists.
        if (QDir(t).exists() && !t.isEmpty()) {
            QModelIndex i = cartelle_->index(QDir::cleanPath(t));
            DirectoryListBox1->setCurrentIndex(i);
            DirectoryListBox1->scrollTo(i);
            // Moving the tree has just put the model's form of the path in the edit. The typed
            // text is restored, otherwise a slash typed at the end would vanish and the next name
            // could not follow it. setText does not emit textEdited, so this handler is not
            // entered again.
            EditCartella->setText(t);
        }
    });
    connect(ButtonNuova, &QPushButton::clicked, this, &TDlgSelezDir::ButtonNuovaClick);
    // The tree reads its folders in the background: the starting folder is opened and
    // shown again as each level arrives.
    connect(cartelle_, &QFileSystemModel::directoryLoaded, this, [this](const QString& caricata) {
        const QString scelta = QDir::cleanPath(EditCartella->text());
        // Only folders whose path begins the chosen one matter: for /home/a/b the arrival of /home
        // goes on and that of /usr stops here. An empty edit stops here too.
        if (!scelta.startsWith(caricata))
            return;
        QModelIndex i = cartelle_->index(scelta);
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
            DirectoryListBox1->expand(p);
        if (i.isValid() && DirectoryListBox1->currentIndex() != i) {
            // With the signal blocked mostraFile does not run, so a load finishing in the
            // background does not rewrite the text in the edit.
            QSignalBlocker fermo(DirectoryListBox1->selectionModel());
            DirectoryListBox1->setCurrentIndex(i);
        }
        DirectoryListBox1->scrollTo(i, QAbstractItemView::PositionAtCenter);
    });

    auto* griglia = new QGridLayout;
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(Label2, 0, 1);
    griglia->addWidget(DirectoryListBox1, 1, 0);
    griglia->addWidget(FileListBox1, 1, 1);
    auto* nome = new QHBoxLayout;
    nome->addWidget(Label5);
    nome->addWidget(EditCartella, 1);
    nome->addWidget(ButtonNuova);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addLayout(nome);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);
    resize(560, 400);
}

void TDlgSelezDir::mostraFile(const QString& cartella)
{
    EditCartella->setText(cartella);
    // setRootPath makes the model read the folder and returns its index, which the list needs as
    // its root to show that folder's files.
    FileListBox1->setRootIndex(file_->setRootPath(cartella));
}

void TDlgSelezDir::impostaCartella(const std::string& cartella)
{
    const QString percorso = QDir::cleanPath(QString::fromStdString(cartella));
    QModelIndex i = cartelle_->index(percorso);
    DirectoryListBox1->setCurrentIndex(i);
    // The tree opens down to the starting folder, not at the root.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        DirectoryListBox1->expand(p);
    DirectoryListBox1->scrollTo(i, QAbstractItemView::PositionAtCenter);
    // Called directly because setting an unchanged current index emits no signal. A path the model
    // does not find has an invalid index and goes into the edit as given.
    mostraFile(i.isValid() ? cartelle_->filePath(i) : percorso);
}

bool TDlgSelezDir::creaSottocartella(const std::string& nome)
{
    // The name must be a single new level: a/b would reach further down, and the two dot names
    // stand for existing folders.
    if (nome.empty() || nome.find('/') != std::string::npos || nome == "." || nome == "..")
        return false;
    // cartellaScelta ends with a slash, so /home/x/ and prove join to /home/x/prove.
    const std::string nuova = cartellaScelta() + nome;
    if (creaCartella(nuova) != 1)
        return false;
    impostaCartella(nuova);
    EditCartella->setText(QString::fromStdString(nuova));
    return true;
}

void TDlgSelezDir::ButtonNuovaClick()
{
    TDlgInputNome d(this);
    // The window takes the button's caption without the mnemonic mark and the trailing dots.
    d.setWindowTitle(ButtonNuova->text().remove('&').remove("..."));
    d.Label1->setText(testo(21315));
    if (d.ShowModal() == mrOk)
        creaSottocartella(d.Edit1->text().trimmed().toStdString());
}

bool TDlgSelezDir::FormCloseQuery()
{
    // Any result other than OK closes at once and creates nothing.
    if (ModalResult != mrOk)
        return true;
    const std::string c = cartellaScelta();
    // An empty choice or a result other than 1 refuses the close, so the user can correct the
    // path.
    return !c.empty() && creaCartella(c) == 1;
}

std::string TDlgSelezDir::cartellaScelta() const
{
    std::string c = QDir::cleanPath(EditCartella->text().trimmed()).toStdString();
    if (EditCartella->text().trimmed().isEmpty())
        c.clear();
    // Callers can append a name directly: /home/x becomes /home/x/, while the root keeps its
    // single slash and an empty choice stays empty.
    if (!c.empty() && c.back() != '/')
        c += '/';
    return c;
}
