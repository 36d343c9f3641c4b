#include "shell/ui/dlg_selez_dir.h"

#include "foundation/testi.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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
    Label4 = new QLabel(this);

    cartelle_ = new QFileSystemModel(this);
    cartelle_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    cartelle_->setRootPath("/");
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setModel(cartelle_);
    for (int c = 1; c < cartelle_->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();

    file_ = new QFileSystemModel(this);
    file_->setFilter(QDir::Files);
    FileListBox1 = new QListView(this);
    FileListBox1->setModel(file_);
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

    auto* griglia = new QGridLayout;
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(Label2, 0, 1);
    griglia->addWidget(DirectoryListBox1, 1, 0);
    griglia->addWidget(FileListBox1, 1, 1);
    auto* nome = new QHBoxLayout;
    nome->addWidget(Label5);
    nome->addWidget(Label4, 1);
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
    Label4->setText(cartella);
    FileListBox1->setRootIndex(file_->setRootPath(cartella));
}

void TDlgSelezDir::impostaCartella(const std::string& cartella)
{
    QModelIndex i = cartelle_->index(QDir::cleanPath(QString::fromStdString(cartella)));
    DirectoryListBox1->setCurrentIndex(i);
    DirectoryListBox1->scrollTo(i);
    mostraFile(cartelle_->filePath(i));
}

std::string TDlgSelezDir::cartellaScelta() const
{
    std::string c = Label4->text().toStdString();
    if (!c.empty() && c.back() != '/')
        c += '/';
    return c;
}
