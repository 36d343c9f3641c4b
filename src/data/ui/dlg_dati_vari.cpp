/*
 * Builds a three-page form on a private copy of a DatiVari record and hands the result to
 * riportaDatiVari when the user confirms. The page builders register each numeric edit and check
 * box by name in two maps, campi and caselle, together with the record member it stands for;
 * enabling rules, validation and reading back then work through those maps. On confirming, the
 * edits are checked first, then read into the copy, then passed on to the record. inputDatiVari
 * chooses between this form and the foreign one by the value of edizione.
 */
#include "data/ui/dlg_dati_vari.h"

#include "data/dati_dime.h"
#include "data/riporta_dati_vari.h"
#include "data/ui/dlg_dati_vari_aci.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Validation order of the close query.
const char* const ordineControllo[] = {
    "tensAmmTerr", "angAttrTer", "angAttrTerFond", "maxRappLati", "hMinima", "composMagrone",
    "coesione", "coesioneNDre", "aderenzaTerrFond", "sovrSulTerr", "sovrSulFondazione",
    "profFalda", "consNastrif", "inclPendB", "inclPiaFondB", "inclPendL", "inclPiaFondL",
    "quotaRelTerr", "psTerreno", "psTerrenoSaturo", "alfaBic", "alfa1Bic", "alfa2Bic",
};

// The item index follows the order of voci, so code that stores an index depends on the order in
// which the texts are listed.
GruppoRadio* gruppoRadio(QWidget* genitore, int titolo, std::initializer_list<int> voci)
{
    QStringList testi;
    for (int v : voci)
        testi << qs(caricaTesto(v));
    return new GruppoRadio(qs(caricaTesto(titolo)), testi, genitore);
}

QGridLayout* griglia(QWidget* contenitore)
{
    // The layout is installed on contenitore, and aggiungiCampo and aggiungiCasella later get the
    // parent of their controls back from it through parentWidget().
    auto* g = new QGridLayout(contenitore);
    g->setColumnStretch(0, 1);
    return g;
}
}

// dati is dereferenced for the copy and kept for the write-back, so it must not be null and must
// outlive the dialog.
TDlgDatiVari::TDlgDatiVari(QWidget* genitore, DatiVari* dati)
    : FormModale(genitore), dati(dati), copia(*dati)
{
    setWindowTitle(qs(caricaTesto(20511)));
    PageControl1 = new QTabWidget(this);
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet4 = new QWidget;
    PageControl1->addTab(TabSheet2, qs(caricaTesto(20512)));
    PageControl1->addTab(TabSheet3, qs(caricaTesto(20513)));
    PageControl1->addTab(TabSheet4, qs(caricaTesto(11424)));
    creaPaginaTerreno();
    creaPaginaAltri();
    creaPaginaBicchieri();

    PulsantiDati p;
    p.crea(this, 100, true);
    p.assegna(ButtonOk, ButtonCancel, ButtonHelp, ButtonSalvaDef);
    connect(ButtonSalvaDef, &QPushButton::clicked, this, &TDlgDatiVari::ButtonSalvaDefClick);
    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl1);
    p.disponi(l);
    // Looks up controls on all three pages, so it has to follow the page builders. The boxes were
    // set before their signals were connected, so this call is what first brings the enabled
    // states in line with the record.
    applicaRegole();
    PageControl1->setCurrentWidget(TabSheet2);
}

// Adds one labelled edit on the next free row and registers it under nome, which must be unique: a
// second use would replace the first entry and leave its edit unread. The value and max are turned
// into the displayed unit, while min is passed as given; the force and stress fields here all have
// 0 as their minimum.
void TDlgDatiVari::aggiungiCampo(QGridLayout* g, const std::string& nome,
                                 const std::string& testo, double DatiVari::*membro,
                                 Unita unita, double min, double max, int car, int dec)
{
    QLabel* etichetta = nullptr;
    QLineEdit* e = rigaCampo(g->parentWidget(), g, g->rowCount(), 0, etichetta, testo);
    double v = copia.*membro;
    if (unita == Unita::Forza) {
        v = convertiForzaOut(v);
        max = convertiForzaOut(max);
    } else if (unita == Unita::Tensione) {
        v = convertiTensOut(v);
        max = convertiTensOut(max);
    }
    Campo& c = campi[nome];
    c.membro = membro;
    c.unita = unita;
    c.campo.collega(e, etichetta, v, min, max, car, dec);
    // Taken after collega, so that it is the text as displayed, rounding included; leggiCampi
    // compares the edit with it to tell whether the user changed anything.
    c.testoMostrato = e->text();
    c.archiviato = copia.*membro;
}

// The box spans both columns. It needs no entry in ordineControllo, since a check box has no range
// to validate.
void TDlgDatiVari::aggiungiCasella(QGridLayout* g, const std::string& nome,
                                   const std::string& testo, bool DatiVari::*membro)
{
    auto* c = new QCheckBox(qs(testo), g->parentWidget());
    c->setChecked(copia.*membro);
    g->addWidget(c, g->rowCount(), 0, 1, 2);
    caselle[nome] = {c, membro};
}

void TDlgDatiVari::creaPaginaTerreno()
{
    auto* g = griglia(TabSheet2);
    auto* etichettaMetodo = new QLabel(qs(caricaTesto(20519)), TabSheet2);
    ComboBoxMetodoCarl = new QComboBox(TabSheet2);
    // The position in this list is the number kept in metodoCarl: Terzaghi is 0 and EC7 is 5.
    // Inserting or reordering names would change what existing records mean.
    ComboBoxMetodoCarl->addItems({"Terzaghi", "Meyerhof", "Hansen", "Brinch-Hansen", "Vesic", "EC7"});
    ComboBoxMetodoCarl->setCurrentIndex(copia.metodoCarl);
    etichettaMetodo->setBuddy(ComboBoxMetodoCarl);
    g->addWidget(etichettaMetodo, 0, 0);
    g->addWidget(ComboBoxMetodoCarl, 0, 1);
    using V = DatiVari;
    const Unita F = Unita::Forza, T = Unita::Tensione, N = Unita::Nessuna;
    aggiungiCampo(g, "angAttrTer", caricaTesto(20524), &V::angAttrTer, N, 0, 89.99, 8, 4);
    aggiungiCampo(g, "angAttrTerFond", caricaTesto(20525), &V::angAttrTerFond, N, 0, 89.99, 8, 4);
    aggiungiCampo(g, "psTerreno", caricaTesto(20526, umForza), &V::psTerreno, F, 0, 10000, 8, 2);
    aggiungiCampo(g, "psTerrenoSaturo", caricaTesto(20527, umForza), &V::psTerrenoSaturo, F, 0,
                  10000, 8, 2);
    aggiungiCampo(g, "coesione", caricaTesto(20537, umTensione), &V::coesione, T, 0, 1000, 8, 4);
    aggiungiCampo(g, "coesioneNDre", caricaTesto(20538, umTensione), &V::coesioneNDre, T, 0,
                  1000, 8, 4);
    aggiungiCampo(g, "aderenzaTerrFond", caricaTesto(20539, umTensione), &V::aderenzaTerrFond, T,
                  0, 1000, 8, 4);
    aggiungiCampo(g, "quotaRelTerr", caricaTesto(20540), &V::quotaRelTerr, N, -1000, 1000, 8, 2);
    aggiungiCampo(g, "sovrSulTerr", caricaTesto(20541, umForza), &V::sovrSulTerr, F, 0, 100000,
                  8, 2);
    aggiungiCampo(g, "sovrSulFondazione", caricaTesto(20542, umForza), &V::sovrSulFondazione, F,
                  0, 100000, 8, 2);
    aggiungiCasella(g, "nonConsTerraSopra", caricaTesto(20543), &V::nonConsTerraSopra);
    aggiungiCampo(g, "inclPendB", caricaTesto(20562, "X"), &V::inclPendB, N, 0, 90, 8, 4);
    aggiungiCampo(g, "inclPiaFondB", caricaTesto(20563, "X"), &V::inclPiaFondB, N, 0, 90, 8, 4);
    aggiungiCampo(g, "inclPendL", caricaTesto(20562, "Y"), &V::inclPendL, N, 0, 90, 8, 4);
    aggiungiCampo(g, "inclPiaFondL", caricaTesto(20563, "Y"), &V::inclPiaFondL, N, 0, 90, 8, 4);
    aggiungiCasella(g, "ridEcc", caricaTesto(20536), &V::ridEcc);
    aggiungiCasella(g, "insSigTAMano", caricaTesto(20520) + " (" + umTensione + "):",
                    &V::insSigTAMano);
    aggiungiCampo(g, "tensAmmTerr", "\xcf\x83t", &V::tensAmmTerr, T, 0, 100, 8, 4);
    aggiungiCasella(g, "sigTLimMin", caricaTesto(20521), &V::sigTLimMin);
    aggiungiCasella(g, "verifSempreSigT", caricaTesto(20523), &V::verifSempreSigT);
    aggiungiCasella(g, "presFalda", caricaTesto(20544), &V::presFalda);
    aggiungiCampo(g, "profFalda", caricaTesto(20545), &V::profFalda, N, -10000, 1000000, 8, 2);
    aggiungiCampo(g, "consNastrif", caricaTesto(20546), &V::consNastrif, N, 1, 1000, 7, 2);
    aggiungiCasella(g, "consiSconH", caricaTesto(20547), &V::consiSconH);
    // Connected once the boxes are registered, because casella returns null for a name it does not
    // know yet.
    for (const char* c : {"insSigTAMano", "presFalda"})
        connect(casella(c), &QCheckBox::toggled, this, &TDlgDatiVari::applicaRegole);
}

void TDlgDatiVari::creaPaginaAltri()
{
    auto* l = new QVBoxLayout(TabSheet3);
    auto* pagina = TabSheet3;
    auto* alto = new QWidget(pagina);
    auto* g = griglia(alto);
    l->addWidget(alto);
    aggiungiCasella(g, "visualizzaRisTutteComb", caricaTesto(20559), &DatiVari::visualizzaRisTutteComb);

    auto* gruppoSLE = new QGroupBox(qs(caricaTesto(20560)), pagina);
    auto* gs = griglia(gruppoSLE);
    aggiungiCasella(gs, "verificheSLE", caricaTesto(20561), &DatiVari::verificheSLE);
    RadioGroupAmbiente = gruppoRadio(gruppoSLE, 20548, {20550, 20551, 20552});
    // A value other than 0 and 1 selects the third item, and leggiCampi reads that item back as 2:
    // a stored 5 becomes 2 in the copy.
    RadioGroupAmbiente->setItemIndex(copia.ambiente == 0 ? 0 : copia.ambiente == 1 ? 1 : 2);
    RadioGroupSensibArma = gruppoRadio(gruppoSLE, 20556, {20557, 20558});
    RadioGroupSensibArma->setItemIndex(copia.sensibArma != 0 ? 1 : 0);
    gs->addWidget(RadioGroupAmbiente, gs->rowCount(), 0, 1, 2);
    gs->addWidget(RadioGroupSensibArma, gs->rowCount(), 0, 1, 2);
    l->addWidget(gruppoSLE);
    connect(casella("verificheSLE"), &QCheckBox::toggled, this, &TDlgDatiVari::applicaRegole);

    auto* gruppoMag = new QGroupBox(qs(caricaTesto(20528)), pagina);
    aggiungiCampo(griglia(gruppoMag), "composMagrone", caricaTesto(20530), &DatiVari::composMagrone,
                  Unita::Nessuna, 0, 10000, 8, 2);
    l->addWidget(gruppoMag);
    auto* gruppoProg = new QGroupBox(qs(caricaTesto(20531)), pagina);
    auto* gp = griglia(gruppoProg);
    aggiungiCampo(gp, "maxRappLati", caricaTesto(20532), &DatiVari::maxRappLati, Unita::Nessuna,
                  1, 10, 8, 2);
    aggiungiCampo(gp, "hMinima", caricaTesto(20533), &DatiVari::hMinima, Unita::Nessuna, 10, 200,
                  8, 2);
    l->addWidget(gruppoProg);
}

void TDlgDatiVari::creaPaginaBicchieri()
{
    auto* l = new QVBoxLayout(TabSheet4);
    RadioGroupNorBicchiere = gruppoRadio(TabSheet4, 11425, {11426, 11427});
    RadioGroupNorBicchiere->setItemIndex(numeroMetodoBicchiere(copia.normaBicchiere));
    // Connected after the index is set, because the slot uses GroupBoxCR85, which is created
    // further down.
    connect(RadioGroupNorBicchiere, &GruppoRadio::cambiato, this,
            &TDlgDatiVari::aggiornaOpzioniBicchiere);
    l->addWidget(RadioGroupNorBicchiere);
    GroupBoxCR85 = new QGroupBox(qs(caricaTesto(11430)), TabSheet4);
    auto* g = griglia(GroupBoxCR85);
    aggiungiCampo(g, "alfaBic", "\xce\xb1", &DatiVari::alfaBic, Unita::Nessuna, 0, 1, 5, 3);
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the 1 would become part of the escape.
    aggiungiCampo(g, "alfa1Bic", "\xce\xb1" "1 " + caricaTesto(11431), &DatiVari::alfa1Bic,
                  Unita::Nessuna, 0, 1, 5, 3);
    aggiungiCampo(g, "alfa2Bic", "\xce\xb1" "2", &DatiVari::alfa2Bic, Unita::Nessuna, 0, 1, 5, 3);
    aggiungiCasella(g, "verifFsBase", caricaTesto(11432), &DatiVari::verifFsBase);
    l->addWidget(GroupBoxCR85);
    l->addStretch();
}

// Returns null for a name that no page registered, so callers that dereference the result directly
// must use a registered key.
QLineEdit* TDlgDatiVari::edit(const std::string& campo) const
{
    auto i = campi.find(campo);
    return i == campi.end() ? nullptr : i->second.campo.edit;
}

QLabel* TDlgDatiVari::etichetta(const std::string& campo) const
{
    auto i = campi.find(campo);
    return i == campi.end() ? nullptr : i->second.campo.etichetta;
}

QCheckBox* TDlgDatiVari::casella(const std::string& campo) const
{
    auto i = caselle.find(campo);
    return i == caselle.end() ? nullptr : i->second.first;
}

// Changes the enabled state and nothing else: leggiCampi still reads disabled edits and boxes, so
// their values are kept in the record while they are greyed out.
void TDlgDatiVari::applicaRegole()
{
    bool aMano = casella("insSigTAMano")->isChecked();
    edit("tensAmmTerr")->setEnabled(aMano);
    casella("sigTLimMin")->setEnabled(aMano);
    edit("profFalda")->setEnabled(casella("presFalda")->isChecked());
    bool sle = casella("verificheSLE")->isChecked();
    RadioGroupAmbiente->setEnabled(sle);
    RadioGroupSensibArma->setEnabled(sle);
    aggiornaOpzioniBicchiere();
}

// Serves both the opening state, through applicaRegole, and later changes of the radio group: item
// 0 enables the group, any other index disables it.
void TDlgDatiVari::aggiornaOpzioniBicchiere()
{
    // The whole group follows: its α edits, their labels and the check box.
    GroupBoxCR85->setEnabled(RadioGroupNorBicchiere->itemIndex() == 0);
}

// Moves the controls into copia and leaves *dati untouched. testoMostrato and archiviato stay as
// the constructor set them, so it can run more than once: if the user types a new value, saves the
// defaults and then retypes the opening text, the original stored value returns.
void TDlgDatiVari::leggiCampi()
{
    for (auto& [nome, c] : campi) {
        double v = c.campo.leggiDouble();
        // With four decimals a converted value of 1.23456 would show as 1.2346, and converting
        // that text back would alter the record although nobody touched the field. Fields without
        // a unit are read straight from their text.
        if (c.unita != Unita::Nessuna && c.campo.edit->text() == c.testoMostrato)
            v = c.archiviato;
        else if (c.unita == Unita::Forza)
            v = convertiForzaIn(v);
        else if (c.unita == Unita::Tensione)
            v = convertiTensIn(v);
        copia.*c.membro = v;
    }
    for (auto& [nome, c] : caselle)
        copia.*c.second = c.first->isChecked();
    copia.metodoCarl = ComboBoxMetodoCarl->currentIndex();
    // Inverse of the numeroMetodoBicchiere call that selected the item; the two mappings have to
    // stay in step.
    copia.normaBicchiere = metodoBicchiereDaNumero(RadioGroupNorBicchiere->itemIndex());
    int ambiente = RadioGroupAmbiente->itemIndex();
    copia.ambiente = ambiente == 0 ? 0 : ambiente == 1 ? 1 : 2;
    copia.sensibArma = RadioGroupSensibArma->itemIndex() != 0 ? 1 : 0;
}

// Returning false keeps the dialog open. Cancel leaves before any check, so an invalid edit cannot
// hold the user in the form, and the copy is simply dropped.
bool TDlgDatiVari::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    // Stops at the first edit that fails. Each name must be a key of campi, since at() throws for
    // an unknown one, and a new numeric field must be added to the list to be checked at all.
    for (const char* nome : ordineControllo)
        if (!campi.at(nome).campo.controlla())
            return false;
    leggiCampi();
    Proprietario* p = dati->formPrincipale;
    // A negative level deeper than Htot needs the user's consent: with Htot 100, a level of -120
    // asks, while -80 passes. Any answer but yes keeps the dialog open with *dati still unchanged.
    // The question is skipped when there is no owner form or it has no dimensions.
    if (p && p->datiDime && -copia.quotaRelTerr > p->datiDime->Htot &&
        domandaId(20055, caricaTesto(10412)) != IDYES)
        return false;
    riportaDatiVari(*dati, copia);
    return true;
}

// Stores what the form shows as the defaults without writing to the record. Cancelling afterwards
// does not take the saved defaults back.
void TDlgDatiVari::ButtonSalvaDefClick()
{
    leggiCampi();
    copia.salvaDefault();
}

// Built during static initialisation, so a replacement has to be assigned after that, not from
// another unit's static initialiser.
std::function<void(DatiVari&, QWidget*)> inputDatiVariACI = inputDatiVariEstere;

void inputDatiVari(DatiVari& dati, QWidget* genitore)
{
    // A nonzero edizione never reaches the dialog below: if the replaceable function has been
    // emptied, the call does nothing.
    if (edizione != 0) {
        if (inputDatiVariACI)
            inputDatiVariACI(dati, genitore);
        return;
    }
    // The result of ShowModal is not needed, because FormCloseQuery has already passed the changes
    // on by the time it returns.
    TDlgDatiVari dlg(genitore, &dati);
    dlg.ShowModal();
}
