#pragma once
// The job objects the main form owns for the whole run, created in the order the records
// expect (archives first, then the records that look things up in them) and deleted in the
// order that leaves no record pointing at a deleted one.
#include "shell/voci_lavoro.h"

#include <array>
#include <memory>

class BicchiereElemQuze;
class DatiArmaQuz;
class DatiDime;
class DatiForm;
class DatiMate2;
class DatiPrez;
class DatiSismici2;
class DatiSoll;
class DatiVari;
class GestFormaSez;
class GestMateriali;
class Proprietario;

class OggettiLavoro {
public:
    // Creates every object and fills the owner's pointers; the owner's fdc is set before.
    explicit OggettiLavoro(Proprietario& proprietario);
    ~OggettiLavoro();
    OggettiLavoro(const OggettiLavoro&) = delete;
    OggettiLavoro& operator=(const OggettiLavoro&) = delete;

    // The records as the job's data file holds them.
    VociLavoro voci();
    // Loads the two archives of the library folder, each with its built-in element.
    void caricaArchivi(const std::string& dirLibreria);
    // Writes them back, without the elements a job brought from its own copy; false when
    // either could not be written.
    bool salvaArchivi(const std::string& dirLibreria);

private:
    Proprietario& p_;
    std::unique_ptr<GestFormaSez> gestFormaSez_;
    std::unique_ptr<GestMateriali> gestMateriali_;
    std::unique_ptr<DatiSismici2> sismici_;
    std::unique_ptr<DatiArmaQuz> arma_;
    std::unique_ptr<DatiMate2> mate_;
    std::unique_ptr<DatiForm> form_;
    std::unique_ptr<DatiDime> dime_;
    std::unique_ptr<DatiVari> vari_;
    std::unique_ptr<BicchiereElemQuze> bicchiere_;
    std::unique_ptr<DatiPrez> prez_;
    std::array<std::unique_ptr<DatiSoll>, 8> soll_;
};
