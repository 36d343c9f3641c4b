/*
 * Edits one library profile, whose record keeps millimetres while the scratch section keeps
 * centimetres. The constructor loads the record into the scratch section, whose family then
 * decides how many of the twelve fields appear and with which limits. On OK, FormCloseQuery checks
 * the name and the fields, leggiCampi carries the values back through the scratch section into the
 * caller's record, and the owner is told of a change only if the record differs from the copy
 * taken at opening.
 */
#include "sections/ui/tdlg_dati_profilato.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/pulsanti_standard.h"
#include "sections/campi_sezione.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(int n) { return QString::fromStdString(caricaTesto(n)); }

struct VoceFamiglia { const char* testo; TipoSezione famiglia; };
const VoceFamiglia famiglie[] = {
    {"ad I e H", profI}, {"ad I rinforzato", profIRinforzato},
    {"ad I rinforzato sopra", profIRinforzatoSopra}, {"A cassone generico", profCassone},
    {"A cassone con anima", profCassoneConAnima}, {"Piatto", profPiatto}, {"a C", profC},
    {"ad L", profL}, {"a T", profT}, {"Circolare cavo", profTubo},
    {"Quadrato cavo", profCavoQuadrato}, {"Rettangolare cavo", profCavoRettangolare}};
}  // namespace

// p must not be null and must outlive the dialog, which writes to it on OK.
TDlgDatiProfilato::TDlgDatiProfilato(QWidget* proprietario, int modifica, GestFormaSez* gestore,
                                     DatiProfilato* p)
    : FormModale(proprietario), profilato(p), copiaProfilato(*p),
      sezioneProva(std::make_unique<FormaSez>(gestore)),
      proprietario_(gestore ? gestore->proprietario() : nullptr)
{
    setObjectName("DlgDatiProfilato");
    setWindowTitle(t(11201));
    LabelNomeProf = new QLabel(t(11202), this);
    EditNomeProf = new QLineEdit(this);
    EditNomeProf->setMaxLength(Profilatario::lunghezzaNome);
    EditNomeProf->setEnabled(modifica == 0);
    LabelTipo = new QLabel(t(11148), this);
    ComboBoxTipo = new QComboBox(this);
    LabelTInst = new QLabel(t(11149), this);
    ComboBoxTInst = new QComboBox(this);
    LabelInmm = new QLabel(t(11154), this);
    LabelNomeProf->setBuddy(EditNomeProf);
    LabelTipo->setBuddy(ComboBoxTipo);
    LabelTInst->setBuddy(ComboBoxTInst);
    auto* campi = new QGridLayout;
    // Two label and field pairs share a grid row: field 5 goes to row 2, with its label in column
    // 2 and its edit in column 3.
    for (int i = 0; i < 12; ++i) {
        LabelPro[i] = new QLabel(this);
        EditPro[i] = new QLineEdit(this);
        LabelPro[i]->setBuddy(EditPro[i]);
        campi->addWidget(LabelPro[i], i / 2, (i % 2) * 2);
        campi->addWidget(EditPro[i], i / 2, (i % 2) * 2 + 1);
    }
    auto [ok, annulla, aiuto] = creaPulsantiStandard(this, 0);
    ButtonOk = ok, ButtonCancel = annulla, ButtonHelp = aiuto;

    auto* testa = new QGridLayout;
    testa->addWidget(LabelNomeProf, 0, 0);
    testa->addWidget(EditNomeProf, 0, 1);
    testa->addWidget(LabelTipo, 1, 0);
    testa->addWidget(ComboBoxTipo, 1, 1);
    testa->addWidget(LabelTInst, 2, 0);
    testa->addWidget(ComboBoxTInst, 2, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* b : {ButtonOk, ButtonCancel, ButtonHelp})
        pulsanti->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(testa);
    l->addWidget(LabelInmm);
    l->addLayout(campi);
    l->addLayout(pulsanti);

    // The section must have its family and dimensions before impostaCampi, which reads the fields'
    // number, values and limits from it.
    FormaSez& s = *sezioneProva;
    s.nomeProfilo = p->nome;
    s.tipoSezione = famigliaInLibreria(p->famiglia);
    s.curvaInstabilita = p->classe;
    applicaProfilato(s, p->dimensioni);
    impostaCampi();
}

TDlgDatiProfilato::~TDlgDatiProfilato() = default;

// Capped at 12, the size of the label, edit and campiPro arrays that the loops index with it.
int TDlgDatiProfilato::numeroCampi() const
{
    return static_cast<int>(std::min<size_t>(campiProfilato(sezioneProva->tipoSezione).size(), 12));
}

void TDlgDatiProfilato::impostaCampi()
{
    FormaSez& s = *sezioneProva;
    EditNomeProf->setText(QString::fromStdString(profilato->nome));
    for (const auto& f : famiglie)
        ComboBoxTipo->addItem(f.testo, static_cast<int>(f.famiglia));
    for (const char* c : {"1", "2", "3", "4"})
        ComboBoxTInst->addItem(c);
    // The entries "1" to "4" stand for the classes 0 to 3. A class outside that range shows as
    // "1", and OK then stores 0.
    ComboBoxTInst->setCurrentIndex(s.curvaInstabilita >= 0 && s.curvaInstabilita <= 3 ? s.curvaInstabilita : 0);
    ComboBoxTipo->setCurrentIndex(ComboBoxTipo->findData(static_cast<int>(s.tipoSezione)));
    const auto& campi = campiProfilato(s.tipoSezione);
    for (int i = 0; i < 12; ++i) {
        bool usato = i < numeroCampi();
        LabelPro[i]->setVisible(usato);
        EditPro[i]->setVisible(usato);
        if (!usato)
            continue;
        // Past the first field, a negative massimo means that the limit comes from the section: a
        // base of 20 cm gives 200 mm.
        const CampoSezione& c = campi[i];
        // The first dimension goes up to 6 m; a tube's wall up to the diameter shown.
        double massimo = i == 0 ? 6000 : c.massimo < 0 ? s.base * 10 : c.massimo;
        LabelPro[i]->setText(c.etichetta);
        // The section's member is in centimetres and the field in millimetres: 1.2 cm is shown as
        // 12.
        campiPro[i].collega(EditPro[i], LabelPro[i], s.*c.membro * 10, c.minimo, massimo, 6, 1);
    }
    // The family is only shown: the fields above were set up for it and are not rebuilt.
    ComboBoxTipo->setEnabled(false);
}

void TDlgDatiProfilato::leggiCampi()
{
    FormaSez& s = *sezioneProva;
    std::vector<double> mm;
    for (int i = 0; i < numeroCampi(); ++i)
        mm.push_back(campiPro[i].leggiDouble());
    // The floors of the editor, without building an outline.
    const auto& campi = campiProfilato(s.tipoSezione);
    // A value equal to limite is replaced by sostituto too; only one above it is kept.
    for (size_t i = 0; i < mm.size(); ++i) {
        double v = mm[i] / 10;   // so that the lowest 0.1 mm gives 0.01 cm exactly
        s.*campi[i].membro = v > campi[i].limite ? v : campi[i].sostituto;
    }
    profilato->nome = EditNomeProf->text().toStdString();
    profilato->classe = ComboBoxTInst->currentIndex();
    sezioneInProfilato(s, profilato->dimensioni);
}

bool TDlgDatiProfilato::FormCloseQuery()
{
    // Any result but mrOk closes without checks and without touching the record.
    if (ModalResult != mrOk)
        return true;
    if (EditNomeProf->text().trimmed().isEmpty()) {
        erroreId(10372);
        return false;
    }
    // All fields are checked before leggiCampi runs, so a refused value leaves the record
    // unchanged and the dialog open.
    for (int i = 0; i < numeroCampi(); ++i)
        if (!campiPro[i].controlla())
            return false;
    leggiCampi();
    const DatiProfilato& a = *profilato;
    const DatiProfilato& b = copiaProfilato;
    bool diverso = a.nome != b.nome || a.famiglia != b.famiglia || a.classe != b.classe
        || a.dimensioni != b.dimensioni;
    if (diverso && proprietario_)
        proprietario_->segnaModificato();
    return true;
}
