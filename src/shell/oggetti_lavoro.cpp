/*
 * Owns the job's archives and records through unique pointers and lends raw pointers to them to
 * the Proprietario, through which other code reaches them. The constructor publishes each object
 * as soon as it exists, and the destructor withdraws each pointer before deleting its object. The
 * Proprietario must therefore outlive this object. voci passes the same records on for the job's
 * data file, while caricaArchivi and salvaArchivi handle the two library archives.
 */
#include "shell/oggetti_lavoro.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/colori_elementi.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "sections/gest_forma_sez.h"
#include "seismic/dati_sismici2.h"

namespace {
// Order in which the eight load records are created and deleted; each index from 0 to 7 must
// appear once, or a slot would stay null.
constexpr int ordineSoll[8] = {2, 3, 4, 0, 1, 5, 6, 7};
}

OggettiLavoro::OggettiLavoro(Proprietario& p) : p_(p)
{
    ricominciaColoriElementi();
    gestFormaSez_ = std::make_unique<GestFormaSez>(&p);
    // Published before the next object is built, so that later constructors can already find it
    // through the owner.
    p.gestFormaSez = gestFormaSez_.get();
    gestMateriali_ = std::make_unique<GestMateriali>(&p);
    p.gestMateriali = gestMateriali_.get();
    sismici_ = std::make_unique<DatiSismici2>(&p);
    p.datiSismici = sismici_.get();
    arma_ = std::make_unique<DatiArmaQuz>(&p);
    p.datiArma = arma_.get();
    mate_ = std::make_unique<DatiMate2>(&p);
    p.datiMate = mate_.get();
    form_ = std::make_unique<DatiForm>(&p, &p.dialogoFormaAperto, &p.disegnoAbilitato);
    p.datiForm = form_.get();
    // Takes the raw pointer of form_, which must therefore be created first.
    dime_ = std::make_unique<DatiDime>(&p, form_.get(), &p.disegnoAbilitato, &p.dialogoFormaAperto);
    p.datiDime = dime_.get();
    vari_ = std::make_unique<DatiVari>(&p);
    p.datiVari = vari_.get();
    bicchiere_ = std::make_unique<BicchiereElemQuze>(&p, &p.disegnoAbilitato);
    p.bicchiere = bicchiere_.get();
    prez_ = std::make_unique<DatiPrez>(&p);
    p.datiPrez = prez_.get();
    for (int i : ordineSoll) {
        soll_[i] = std::make_unique<DatiSoll>(&p, 1, 0, combinazioniPerTabella);
        p.datiSoll[i] = soll_[i].get();
    }
}

// The explicit resets set the order of deletion, which would otherwise be the reverse of the
// member declarations. The two archives go last, after the records that look things up in them.
OggettiLavoro::~OggettiLavoro()
{
    for (int i : ordineSoll) {
        p_.datiSoll[i] = nullptr;
        soll_[i].reset();
    }
    p_.datiArma = nullptr;
    arma_.reset();
    p_.datiForm = nullptr;
    p_.datiDime = nullptr;
    dime_.reset();  // it points at the shape record
    form_.reset();
    p_.bicchiere = nullptr;
    bicchiere_.reset();
    p_.datiPrez = nullptr;
    prez_.reset();
    p_.datiVari = nullptr;
    vari_.reset();
    p_.datiSismici = nullptr;
    sismici_.reset();
    p_.datiMate = nullptr;
    mate_.reset();
    p_.gestFormaSez = nullptr;
    gestFormaSez_.reset();
    p_.gestMateriali = nullptr;
    gestMateriali_.reset();
}

// The entries hold raw pointers and the callbacks capture this, so the result must not be used
// after this object is gone.
VociLavoro OggettiLavoro::voci()
{
    VociLavoro v;
    v.scriviMaterialiVecchi = [](FileBin& f) { DatiMate2::scriviDatiVecchi(f); };
    v.leggiMaterialiVecchi = [](FileBin& f) { DatiMate2::leggiDatiVecchi(f); };
    v.vari = {vari_.get(), [this] { vari_->leggiDefault(); }};
    v.forma = {form_.get(), [this] { form_->leggiDefault(); }, conservaForma(form_.get())};
    v.dime = {dime_.get(), [this] { dime_->leggiDefault(); }};
    v.arma = {arma_.get(), [this] { arma_->leggiDefault(); }};
    v.prez = {prez_.get(), [this] { prez_->leggiDefault(); }};
    v.sismici = {sismici_.get(), [this] { sismici_->leggiDefault(); }};
    v.bicchiere = {bicchiere_.get(), [this] { bicchiere_->leggiDefault(); }};
    v.materiali = {mate_.get(), [this] { mate_->leggiDefault(); }};
    // Filled by slot number, not in ordineSoll order; these records fall back to azzera, where the
    // others load defaults.
    for (int i = 0; i < 8; ++i)
        v.soll[i] = {soll_[i].get(), [this, i] { soll_[i]->azzera(); }};
    return v;
}

void OggettiLavoro::caricaArchivi(const std::string& dirLibreria)
{
    // Both archives share this base name and differ only in the extension, their codiceTipo.
    std::string nome = dirLibreria + caricaTesto(10579) + ".";
    // Emptied first, so that loading again does not add to the elements already there; the
    // built-in element is created after the read.
    gestFormaSez_->svuota();
    gestFormaSez_->leggiArchivio(nome + gestFormaSez_->codiceTipo);
    gestFormaSez_->creaSezioneBase();
    gestMateriali_->svuota();
    gestMateriali_->leggiArchivio(nome + gestMateriali_->codiceTipo);
    gestMateriali_->creaMaterialeBase();
}

bool OggettiLavoro::salvaArchivi(const std::string& dirLibreria)
{
    std::string nome = dirLibreria + caricaTesto(10579) + ".";
    // What a job brought from its own copy stays out of the user's archive.
    bool sezioni = gestFormaSez_->scriviArchivioUtente(nome + gestFormaSez_->codiceTipo) > 0;
    // Both writes are done before the results are combined, so a failure on the sections does not
    // keep the materials from being saved.
    bool materiali = gestMateriali_->scriviArchivioUtente(nome + gestMateriali_->codiceTipo) > 0;
    return sezioni && materiali;
}
