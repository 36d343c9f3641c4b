/*
 * Drives nine numeric edits from one table, opzioni, next to two radio groups for the design code
 * and the bar standard. The constructor shows the record's values in the displayed units and
 * remembers each text; leggiForm turns the controls back into copia_, and closing with anything
 * but Cancel passes that copy to riportaDatiVari. The edits, their labels and the remembered texts
 * share the table's index, so its row order is also the order on screen.
 */
#include "data/ui/dlg_dati_vari_aci.h"

#include "data/riporta_dati_vari.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/voci_normativa.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum class Unita { Nessuna, Tensione, Forza };
// One row per edit. minimo and massimo are in the record's unit and are converted together with
// the value; lunghezza and decimali shape the edit, and testo is the id of its label.
struct Opzione {
    const char* nome;
    double DatiVari::*membro;
    Unita unita;
    double minimo, massimo;
    int lunghezza, decimali, testo;
};
// The range is shown in the hint only: this dialog stores what is typed. The friction
// angle is in degrees, as the record holds it.
const Opzione opzioni[TDlgDatiVariACI::numeroCampi] = {
    {"Edit1", &DatiVari::tensAmmTerr, Unita::Tensione, 0, 100, 8, 4, 20534},
    {"Edit2", &DatiVari::angAttrTerFond, Unita::Nessuna, 0, 89.99, 8, 4, 20535},
    {"Edit3", &DatiVari::maxRappLati, Unita::Nessuna, 1, 10, 8, 4, 20532},
    {"Edit4", &DatiVari::hMinima, Unita::Nessuna, 10, 200, 8, 2, 20533},
    {"Edit6", &DatiVari::composMagrone, Unita::Nessuna, 0, 10000, 8, 2, 20530},
    {"Edit7", &DatiVari::quotaRelTerr, Unita::Nessuna, 0, 1000, 7, 1, 20540},
    {"Edit8", &DatiVari::psTerreno, Unita::Forza, 0, 10000, 8, 3, 20526},
    {"Edit9", &DatiVari::coefSicRibalt, Unita::Nessuna, 1, 10, 8, 2, 20487},
    {"Edit10", &DatiVari::coefSicSlitt, Unita::Nessuna, 1, 10, 8, 2, 20486},
};

// Record unit to displayed unit. dentro is its inverse and must handle the same cases; values
// without a unit pass through both unchanged.
double fuori(Unita u, double v)
{
    return u == Unita::Tensione ? convertiTensOut(v) : u == Unita::Forza ? convertiForzaOut(v) : v;
}

double dentro(Unita u, double v)
{
    return u == Unita::Tensione ? convertiTensIn(v) : u == Unita::Forza ? convertiForzaIn(v) : v;
}

GruppoRadio* gruppo(QWidget* genitore, int titolo, std::initializer_list<int> voci)
{
    QStringList testi;
    for (int v : voci)
        testi << qs(caricaTesto(v));
    return new GruppoRadio(qs(caricaTesto(titolo)), testi, genitore);
}

}  // namespace

TDlgDatiVariACI::TDlgDatiVariACI(QWidget* genitore, DatiVari& dati)
    : FormModale(genitore), dati_(dati), copia_(dati)
{
    setWindowTitle(qs(caricaTesto(20511)));
    RadioGroupNormeTecniche = gruppo(this, 20471, {20472, 20473, 20474, 20475});
    RadioGroupNormBar = gruppo(this, 20478, {20479, 20480, 20481});
    // Stays -1, with no item selected, when the record's code is not among the four entries. The
    // entries must be in the same order as the four texts of the group, because leggiForm uses the
    // item index to find the code.
    int voce = -1;
    for (int i = 0; i < 4; ++i)
        if (copia_.codiceNormativa == vociNormativeEstere[i].codice)
            voce = i;
    RadioGroupNormeTecniche->setItemIndex(voce);
    // An unknown bar standard, such as 3, selects nothing, and leggiForm then leaves the 3 in the
    // copy.
    RadioGroupNormBar->setItemIndex(copia_.normaBarre >= 0 && copia_.normaBarre <= 2 ? copia_.normaBarre : -1);

    auto* griglia = new QGridLayout;
    for (int i = 0; i < numeroCampi; ++i) {
        const Opzione& o = opzioni[i];
        std::string um = o.unita == Unita::Forza ? umForza : umTensione;
        edit[i] = rigaCampo(this, griglia, i, 0, etichetta[i], caricaTesto(o.testo, um));
        edit[i]->setObjectName(o.nome);
        impostaEditNumero(edit[i], fuori(o.unita, copia_.*o.membro), fuori(o.unita, o.minimo),
                          fuori(o.unita, o.massimo), o.lunghezza, o.decimali);
        // Read back after formatting, so it includes the display's rounding.
        mostrato_[i] = edit[i]->text();
    }

    PulsantiDati p;
    p.crea(this, argomentoGuida, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiVariACI::ButtonSalvaDefClick);
    auto* l = new QVBoxLayout(this);
    auto* gruppi = new QHBoxLayout;
    gruppi->addWidget(RadioGroupNormeTecniche);
    gruppi->addWidget(RadioGroupNormBar);
    l->addLayout(gruppi);
    l->addLayout(griglia);
    p.disponi(l);
}

// Both groups keep the copy's former value when nothing is selected, but a missing design code is
// also reported as an error.
void TDlgDatiVariACI::leggiForm()
{
    int voce = RadioGroupNormeTecniche->itemIndex();
    if (voce >= 0)
        copia_.codiceNormativa = vociNormativeEstere[voce].codice;
    else
        segnalaErrore(0, "TDlgDatiOpzioniACI::leggiForm() 2");
    if (int norma = RadioGroupNormBar->itemIndex(); norma >= 0)
        copia_.normaBarre = norma;
    for (int i = 0; i < numeroCampi; ++i) {
        const Opzione& o = opzioni[i];
        // An untouched text takes the value from dati_, not from copia_, which an earlier save of
        // the defaults may have changed. A stored 30.004 shown as 30.00 thus stays 30.004.
        copia_.*o.membro = edit[i]->text() == mostrato_[i] ? dati_.*o.membro
                                                          : dentro(o.unita, leggiEditDouble(edit[i]));
    }
}

void TDlgDatiVariACI::ButtonSalvaDefClick()
{
    leggiForm();
    copia_.salvaDefault();
}

// Never refuses to close: Cancel drops the copy, any other result reads the form and passes it on.
bool TDlgDatiVariACI::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    leggiForm();
    riportaDatiVari(dati_, copia_);
    return true;
}

void inputDatiVariEstere(DatiVari& dati, QWidget* genitore)
{
    TDlgDatiVariACI dlg(genitore, dati);
    dlg.ShowModal();
}
