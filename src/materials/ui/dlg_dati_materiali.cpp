/*
 * Lets the user choose the two material names kept in a DatiMate2 record, from lists filled by the
 * job's material archive or by typing. The controls hold the edits until leggiForm copies both
 * names into the record, which happens on OK and on saving the defaults. The names found at
 * opening are kept aside, so closing can either put them back or tell whether the job has changed.
 * Without an owner or an archive the lists stay empty and typing still works.
 */
#include "materials/ui/dlg_dati_materiali.h"

#include "foundation/elem_base2.h"
#include "foundation/file_cartelle.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "foundation/ui/riempi_combo_archivio.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// An editable list, so a name absent from the archive can be kept. NoInsert stops Enter from
// adding the typed text to the list, which holds archive names only.
QComboBox* comboNomi(QWidget* genitore, const std::string& nome)
{
    auto* c = new QComboBox(genitore);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(static_cast<int>(DatiMate2::lunghezzaNome) - 1);
    c->setCurrentText(q(nome));
    return c;
}

std::string testoCombo(const QComboBox* c)
{
    // The edit's limit counts UTF-16 units, while toStdString gives UTF-8, where an accented
    // letter takes two bytes. The same limit is therefore applied again to the converted text.
    return taglioCaratteri(c->currentText().toStdString(), DatiMate2::lunghezzaNome - 1);
}
}

TDlgDatiMateriali::TDlgDatiMateriali(QWidget* genitore, DatiMate2& dati)
    : FormModale(genitore), dati_(dati), fondazionePrima_(dati.nomeMaterialeFondazione),
      bicchierePrima_(dati.nomeMaterialeBicchiere)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(q(caricaTesto(20774)));
    GroupBoxPil = new QGroupBox(this);
    LabelNomeMatQuz = new QLabel(q(caricaTesto(20775)), GroupBoxPil);
    ComboBoxMatQuz = comboNomi(GroupBoxPil, dati.nomeMaterialeFondazione);
    LabelNomeMatBicc = new QLabel(q(caricaTesto(20776)), GroupBoxPil);
    ComboBoxMatBicc = comboNomi(GroupBoxPil, dati.nomeMaterialeBicchiere);
    LabelNomeMatQuz->setBuddy(ComboBoxMatQuz);
    LabelNomeMatBicc->setBuddy(ComboBoxMatBicc);
    ButtonArcMat = new QPushButton(q(caricaTesto(11402)), this);
    ButtonSalvaDef = new QPushButton(q(caricaTesto(10269)), this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    riempiListe();
    // Set again after the filling, so that the boxes open on the record's names whatever the
    // filling did to the current text.
    ComboBoxMatQuz->setCurrentText(q(dati.nomeMaterialeFondazione));
    ComboBoxMatBicc->setCurrentText(q(dati.nomeMaterialeBicchiere));

    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    ButtonOk->setDefault(true);
    connect(ButtonArcMat, &QPushButton::clicked, this, &TDlgDatiMateriali::ButtonArcMatClick);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiMateriali::ButtonSalvaDefClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(contestoAiuto); });

    auto* scelte = new QGridLayout(GroupBoxPil);
    scelte->addWidget(LabelNomeMatQuz, 0, 0);
    scelte->addWidget(ComboBoxMatQuz, 0, 1);
    scelte->addWidget(LabelNomeMatBicc, 1, 0);
    scelte->addWidget(ComboBoxMatBicc, 1, 1);
    auto* comandi = new QHBoxLayout;
    comandi->addWidget(ButtonArcMat);
    comandi->addWidget(ButtonSalvaDef);
    comandi->addStretch();
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* l = new QVBoxLayout(this);
    l->addWidget(GroupBoxPil);
    l->addLayout(comandi);
    l->addLayout(pulsanti);
    adjustSize();   // placed by its real size, so that it stays on the screen
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
}

void TDlgDatiMateriali::riempiListe()
{
    GestMateriali* archivio = dati_.proprietario ? dati_.proprietario->gestMateriali : nullptr;
    if (!archivio)
        return;
    riempiComboBox(*archivio, ComboBoxMatQuz);
    riempiComboBox(*archivio, ComboBoxMatBicc);
}

void TDlgDatiMateriali::leggiForm()
{
    dati_.nomeMaterialeFondazione = testoCombo(ComboBoxMatQuz);
    dati_.nomeMaterialeBicchiere = testoCombo(ComboBoxMatBicc);
}

void TDlgDatiMateriali::ButtonSalvaDefClick()
{
    // The record must take the names first, because salvaDefault works on the record and not on
    // the controls.
    leggiForm();
    dati_.salvaDefault();
}

// The archive opens over the dialog, which stays where it is, then lists its names again.
void TDlgDatiMateriali::ButtonArcMatClick()
{
    GestMateriali* archivio = dati_.proprietario ? dati_.proprietario->gestMateriali : nullptr;
    if (!archivio)
        return;
    archivio->apriDialogoArchivio(0, 0);
    riempiListe();
}

// Cancel also takes back a save as default's change of the record; the defaults file
// keeps the saved choice.
bool TDlgDatiMateriali::FormCloseQuery()
{
    // Runs before the result is looked at, so the position is kept on OK and on Cancel alike.
    salvaPosizioneDialogo(this);
    if (ModalResult != mrOk) {
        dati_.nomeMaterialeFondazione = fondazionePrima_;
        dati_.nomeMaterialeBicchiere = bicchierePrima_;
        return true;
    }
    leggiForm();
    // Compared with the names at opening, not with the record's latest ones. Opened on A, saved as
    // default with B and accepted with B, the record already holds B before OK, yet B differs from
    // A and the job is marked as modified.
    if (dati_.proprietario && (dati_.nomeMaterialeFondazione != fondazionePrima_
                               || dati_.nomeMaterialeBicchiere != bicchierePrima_))
        dati_.proprietario->segnaModificato();
    return true;
}
