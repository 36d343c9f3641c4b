/*
 * Edits the seismic data on a private copy, copia_, to which the fields are bound; dati_ changes
 * only when the dialog closes with valid fields and without Cancel. Each of the three correction
 * factors is either computed or typed by the user, and the bits of fattoriZDigitati record which.
 * Editing the third kh refreshes the computed ones. The calculate button runs two further dialogs
 * on the same copy, recomputes the coefficients and binds the fields again.
 */
#include "seismic/ui/dlg_dati_sismici.h"

#include "data/dati_vari.h"
#include "foundation/file_cartelle.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "seismic/limiti_sismici.h"
#include "foundation/ui/controlli.h"
#include "platform/interfaccia_utente.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/ui/dlg_parametri_spettri.h"
#include "seismic/ui/dlg_pericolosita_sito.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// Result of the second calculation dialog that sends the user back to the first.
constexpr int modaleIndietro = 4;
}

// The order matters: the controls must exist before they are bound, and the factors in copia_ are
// settled before collegaCampi binds the fields to them.
TDlgDatiSismici::TDlgDatiSismici(QWidget* genitore, DatiSismici2& dati)
    : FormModale(genitore), dati_(dati), copia_(dati)
{
    creaControlli();
    impostaCheckBox(CheckBoxInZonaSismica, copia_.inZonaSismica != 0);
    // Factors kept from before the soil was entered are shown as the calculation takes them.
    FattoriCorrezioneSismica z = fattoriCorrezioneUsati(copia_, attritoTerreno());
    copia_.zc = z.zc, copia_.zq = z.zq, copia_.zg = z.zg;
    collegaCampi();
    // Each factor typed is the user's own; the other two stay computed.
    const std::pair<QLineEdit*, uint8_t> fattori[] = {{EditZc, digitatoZc}, {EditZq, digitatoZq}, {EditZg, digitatoZg}};
    for (const auto& [e, bit] : fattori)
        connect(e, &QLineEdit::textEdited, this, [this, bit] { copia_.fattoriZDigitati |= bit; });
    connect(EditKh[2], &QLineEdit::textEdited, this, &TDlgDatiSismici::aggiornaFattoriZ);
    impostaPulsantiStandard(ButtonOk, ButtonCancel, ButtonHelp);
    disponi();
}

void TDlgDatiSismici::creaControlli()
{
    setWindowTitle(q(caricaTesto(20706)));
    CheckBoxInZonaSismica = new QCheckBox(q(caricaTesto(20707)), this);
    auto etichetta = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    LabelZc = etichetta("Zc");
    LabelZq = etichetta("Zq");
    LabelZg = etichetta("Zg");
    LabelKh = etichetta("kh");
    LabelKv = etichetta("kv");
    LabelAmax = etichetta("a");
    LabelAmax2 = etichetta("max(m/s²)");
    LabelBeta = etichetta("β");
    QFont piccolo = LabelAmax2->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.8);
    // The smaller font makes the second label read as a subscript of the "a" beside it.
    LabelAmax2->setFont(piccolo);
    // Wide enough for a coefficient with its six decimals, whole ("3.277870", not ".277870").
    const int larghezzaCampo = QFontMetrics(font()).horizontalAdvance("-00.000000") + 16;
    auto campo = [this, larghezzaCampo] {
        auto* e = new QLineEdit(this);
        e->setMinimumWidth(larghezzaCampo);
        return e;
    };
    EditZc = campo();
    EditZq = campo();
    EditZg = campo();
    for (int i = 0; i < 4; ++i) {
        EditKh[i] = campo();
        EditKv[i] = campo();
        EditAmax[i] = campo();
        EditBeta[i] = campo();
    }
    LabelCoeffGammaBicch = new QLabel(q(caricaTesto(20710)), this);
    EditCoeffGammaBicch = campo();
    Button1Calcola = new QPushButton(q(caricaTesto(20709)), this);
    ButtonSalvaDef = new QPushButton(q(caricaTesto(10269)), this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    ButtonOk->setDefault(true);
    connect(Button1Calcola, &QPushButton::clicked, this, &TDlgDatiSismici::Button1CalcolaClick);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiSismici::ButtonSalvaDefClick);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(contestoAiuto); });
}

void TDlgDatiSismici::disponi()
{
    auto* gruppo = new QGroupBox(q(caricaTesto(20708)), this);
    auto* g = new QGridLayout(gruppo);
    QLabel* zetas[3] = {LabelZc, LabelZq, LabelZg};
    QLineEdit* campiZ[3] = {EditZc, EditZq, EditZg};
    for (int i = 0; i < 3; ++i) {
        // Label and field alternate along the row: the second factor has its label in column 3 and
        // its field in column 4.
        g->addWidget(zetas[i], 0, 1 + 2 * i, Qt::AlignRight);
        g->addWidget(campiZ[i], 0, 2 + 2 * i);
    }
    const char* stati[4] = {"SLO", "SLD", "SLV", "SLC"};
    for (int i = 0; i < 4; ++i) {
        auto* testa = new QLabel(stati[i], gruppo);
        QFont f = testa->font();
        f.setBold(true);
        testa->setFont(f);
        // Column 0 is left to the row labels, so state i stands in column 1 + i, above its four
        // fields.
        g->addWidget(testa, 1, 1 + i, Qt::AlignCenter);
    }
    auto* amax = new QHBoxLayout;
    amax->addWidget(LabelAmax);
    amax->addWidget(LabelAmax2);
    g->addWidget(LabelKh, 2, 0);
    g->addWidget(LabelKv, 3, 0);
    g->addLayout(amax, 4, 0);
    g->addWidget(LabelBeta, 5, 0);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(EditKh[i], 2, 1 + i);
        g->addWidget(EditKv[i], 3, 1 + i);
        g->addWidget(EditAmax[i], 4, 1 + i);
        g->addWidget(EditBeta[i], 5, 1 + i);
    }
    g->addWidget(Button1Calcola, 6, 1, 1, 2);
    auto* gamma = new QHBoxLayout;
    gamma->addWidget(LabelCoeffGammaBicch);
    gamma->addWidget(EditCoeffGammaBicch);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonSalvaDef);
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* v = new QVBoxLayout(this);
    v->addWidget(CheckBoxInZonaSismica);
    v->addWidget(gruppo);
    v->addLayout(gamma);
    v->addLayout(pulsanti);
    resize(458, 375);
}

// The order in which the fields are checked on closing: 3 factors, then kh, kv, amax and beta with
// four each from positions 3, 7, 11 and 15, then the last coefficient at 19. A new field needs a
// larger array here, or it is never checked.
std::array<CampoEdit*, 20> TDlgDatiSismici::campiInOrdine()
{
    std::array<CampoEdit*, 20> c{&campoZc_, &campoZq_, &campoZg_};
    for (int i = 0; i < 4; ++i) {
        c[3 + i] = &campoKh_[i];
        c[7 + i] = &campoKv_[i];
        c[11 + i] = &campoAmax_[i];
        c[15 + i] = &campoBeta_[i];
    }
    c[19] = &campoGamma_;
    return c;
}

// Runs at construction and again after a calculation, so copia_ must already hold the values to
// bind. The limits come from the shared intervals, not from numbers written here.
void TDlgDatiSismici::collegaCampi()
{
    collegaFattoriZ();
    for (int i = 0; i < 4; ++i)
        campoKh_[i].collega(EditKh[i], LabelKh, copia_.kh[i], intervalloKh.minimo, intervalloKh.massimo, 8, 6);
    for (int i = 0; i < 4; ++i)
        campoKv_[i].collega(EditKv[i], LabelKv, copia_.kv[i], intervalloKv.minimo, intervalloKv.massimo, 8, 6);
    for (int i = 0; i < 4; ++i)
        campoAmax_[i].collegaConUnita(EditAmax[i], LabelAmax, LabelAmax2, copia_.amax[i], intervalloAmax.minimo,
                                      intervalloAmax.massimo, 8, 6);
    for (int i = 0; i < 4; ++i)
        campoBeta_[i].collega(EditBeta[i], LabelBeta, copia_.betaS[i], intervalloBetaS.minimo,
                              intervalloBetaS.massimo, 8, 6);
    campoGamma_.collega(EditCoeffGammaBicch, LabelCoeffGammaBicch, copia_.fattoreSovraresistenza,
                        intervalloSovraresistenza.minimo, intervalloSovraresistenza.massimo, 4, 2);
}

void TDlgDatiSismici::collegaFattoriZ()
{
    const IntervalloSismico z = intervalloFattoriZ;
    campoZc_.collega(EditZc, LabelZc, copia_.zc, z.minimo, z.massimo, 8, 6);
    campoZq_.collega(EditZq, LabelZq, copia_.zq, z.minimo, z.massimo, 8, 6);
    campoZg_.collega(EditZg, LabelZg, copia_.zg, z.minimo, z.massimo, 8, 6);
}

double TDlgDatiSismici::attritoTerreno() const
{
    // Data without an owner, or an owner without general data, count as a friction angle of 0.
    const DatiVari* vari = copia_.proprietario ? copia_.proprietario->datiVari : nullptr;
    return vari ? vari->angAttrTer : 0.0;
}

void TDlgDatiSismici::aggiornaFattoriZ()
{
    // The computed factors follow the new kh of the SLV; the typed ones stay as typed.
    leggiFattoriZ();
    copia_.kh[2] = campoKh_[2].leggiDouble();
    FattoriCorrezioneSismica z = fattoriCorrezioneUsati(copia_, attritoTerreno());
    copia_.zc = z.zc, copia_.zq = z.zq, copia_.zg = z.zg;
    const struct { uint8_t bit; CampoEdit& campo; double valore; } fattori[] = {
        {digitatoZc, campoZc_, z.zc}, {digitatoZq, campoZq_, z.zq}, {digitatoZg, campoZg_, z.zg}};
    for (const auto& f : fattori)
        if (!(copia_.fattoriZDigitati & f.bit))
            f.campo.mostraValore(f.valore);
}

// Copies the fields without checking them; FormCloseQuery runs the checks beforehand.
void TDlgDatiSismici::leggiCampi()
{
    copia_.inZonaSismica = CheckBoxInZonaSismica->isChecked() ? 1 : 0;
    leggiFattoriZ();
    for (int i = 0; i < 4; ++i) {
        copia_.kh[i] = campoKh_[i].leggiDouble();
        copia_.kv[i] = campoKv_[i].leggiDouble();
        copia_.amax[i] = campoAmax_[i].leggiDouble();
        copia_.betaS[i] = campoBeta_[i].leggiDouble();
    }
    copia_.fattoreSovraresistenza = campoGamma_.leggiDouble();
}

void TDlgDatiSismici::ButtonSalvaDefClick()
{
    // Brings the values on screen into copia_ before it is saved; dati_ is not involved.
    leggiCampi();
    copia_.salvaDefault();
}

// Decides whether the dialog may close. Cancel leaves at once with dati_ untouched; otherwise the
// first field that fails its check keeps the dialog open, and nothing is copied.
bool TDlgDatiSismici::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    for (CampoEdit* c : campiInOrdine())
        if (!c->controlla())
            return false;
    leggiCampi();
    // Confirming without a change neither writes the data nor marks the owner as modified.
    if (copia_ == dati_)
        return true;
    dati_ = copia_;
    if (dati_.proprietario)
        dati_.proprietario->segnaModificato();
    return true;
}

void TDlgDatiSismici::Button1CalcolaClick()
{
    copia_.c12 = {1, 1, 1};
    Proprietario* p = dati_.proprietario;
    // Taken once before the loop and put back at the start of each pass, so a round repeated after
    // going back begins from the same mark as the first.
    const int modificato = p ? p->primoModificato() : 0;
    for (;;) {
        if (p)
            p->impostaPrimoModificato(modificato);
        copia_.tipoDatiSismici = 2;
        copia_.c33326 = 3;
        copia_.parametroBicchiere = 2;
        {
            // The inner block destroys this dialog before the second is built. Cancel here leaves
            // without computing anything, and the fields keep what they show.
            TDlgTipoDatiSismici_NTC08 sito(this, copia_);
            if (sito.ShowModal() == mrCancel)
                return;
        }
        TDlgTipoDatiSismici_NTC08_Quz spettri(this, copia_);
        // Only the back result repeats the loop; any other goes on to the calculation.
        if (spettri.ShowModal() != modaleIndietro)
            break;
    }
    // The factors the user typed are replaced only when the user says so.
    leggiFattoriZ();
    // Snapshot taken after the fields are read and before the calculation, so it holds both the
    // typed factors and the bits that mark them.
    const DatiSismici2 prima = copia_;
    calcolaCoefficienti(copia_, attritoTerreno());
    if (prima.fattoriZDigitati) {
        std::string inseriti, calcolati;
        // Pointers to members let one loop take the same factor from prima and from copia_.
        const struct { uint8_t bit; const char* nome; double DatiSismici2::*z; } fattori[] = {
            {digitatoZc, "Zc", &DatiSismici2::zc}, {digitatoZq, "Zq", &DatiSismici2::zq}, {digitatoZg, "Zγ", &DatiSismici2::zg}};
        for (const auto& f : fattori)
            if (prima.fattoriZDigitati & f.bit) {
                // Both lists grow together, so the separator chosen from the first suits the
                // second too. With Zc and Zγ typed, each reads like "Zc=0.950000, Zγ=0.980000".
                const char* separa = inseriti.empty() ? "" : ", ";
                inseriti += formatta("%s%s=%.6f", separa, f.nome, prima.*f.z);
                calcolati += formatta("%s%s=%.6f", separa, f.nome, copia_.*f.z);
            }
        if (domandaId(21806, inseriti, calcolati) != IDYES) {
            // Any answer but yes restores the bits and the typed factors from prima; factors that
            // were not typed keep their newly computed values, as do the other coefficients.
            copia_.fattoriZDigitati = prima.fattoriZDigitati;
            for (const auto& f : fattori)
                if (prima.fattoriZDigitati & f.bit)
                    copia_.*f.z = prima.*f.z;
        }
    }
    // The dialogs and the calculation changed copia_ behind the fields, so they are bound again to
    // its new values.
    collegaCampi();
}

// Kept apart from leggiCampi because two callers need the factors alone, without touching the
// other values in copia_.
void TDlgDatiSismici::leggiFattoriZ()
{
    copia_.zc = campoZc_.leggiDouble();
    copia_.zq = campoZq_.leggiDouble();
    copia_.zg = campoZg_.leggiDouble();
}
