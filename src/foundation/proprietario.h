#pragma once
// The owner every record, list and dialog is given: the main form in the program, a
// small stand-in in tests. It holds the folders and reaches the job objects; the shell
// fills the pointers as it creates them, and a record used alone finds them null.
#include "foundation/normativa.h"

#include <string>

class DatiDime;
class DatiForm;
class DatiVari;
class DatiPrez;
class DatiSoll;
class DatiArmaQuz;
class DatiMate2;
class DatiSismici2;
class DatiCad;
class BicchiereElemQuze;
class GestFormaSez;
class GestMateriali;
class FDC;
class Disegno;

class Proprietario {
public:
    virtual ~Proprietario() = default;

    // Folders end with '/'.
    std::string dirProgramma;    // install folder: defaults, tables, markers
    std::string dirDatiLavoro;   // the job's work folder
    std::string dirLibreria;     // the archive library, "Library/" in the install folder
    std::string nomeLavoro;      // job name without extension
    std::string dirImportSoll;   // folder of the last load import
    std::string dirImportVertici;  // folder of the last vertex import of this run

    // Marks the job modified.
    virtual void segnaModificato() {}
    // The first modified flag, which a dialog may remember and put back.
    virtual int primoModificato() const { return 0; }
    virtual void impostaPrimoModificato(int) {}
    // The design code of the job (codiceNormativa of DatiVari).
    virtual Normativa getNormativa() const { return normativa::ntc2008; }
    // Writes the configuration file; false when it cannot be written.
    virtual bool scriviConfigurazione() { return true; }
    // Name of the job's column section (kept in DatiForm), and its change when the
    // section is renamed in the archive.
    virtual std::string nomeSezionePilastro() const { return {}; }
    virtual void impostaNomeSezionePilastro(const std::string&) {}
    // Whether the job's footing has a socket (the socket record's presence flag).
    virtual bool bicchierePresente() const { return false; }

    // The archive's guard before an element is renamed or deleted, for a name the job uses.
    // Names are compared without case, as the archive finds them: an element the job uses
    // under another spelling is not deleted, and a rename carries over (job marked
    // modified). False when the element is to be deleted and the job uses it.
    bool aggiornaNomeUsato(std::string& nomeUsato, const std::string& nomeElemento,
                           bool rinomina, const std::string& nuovoNome);
    // Repaints the main window's footing sketch, which follows the data dialogs as the
    // user types.
    virtual void ridisegna() {}
    // Fits the socket to the job's column again when the socket is set to follow it.
    virtual void adattaBicchiere() {}

    // 0 when the named file exists in the install folder, non-zero when missing.
    int esisteFileSegnale(const std::string& nome) const;
    // Creates the named empty file in the install folder; 1.
    int creaFileSegnale(const std::string& nome) const;

    // Job objects (owned by the main form).
    DatiForm* datiForm = nullptr;
    DatiDime* datiDime = nullptr;
    DatiVari* datiVari = nullptr;
    DatiPrez* datiPrez = nullptr;
    DatiSoll* datiSoll[8] = {};
    DatiArmaQuz* datiArma = nullptr;
    DatiMate2* datiMate = nullptr;
    DatiSismici2* datiSismici = nullptr;
    DatiCad* datiCad = nullptr;
    BicchiereElemQuze* bicchiere = nullptr;
    GestFormaSez* gestFormaSez = nullptr;
    GestMateriali* gestMateriali = nullptr;
    FDC* fdc = nullptr;
    Disegno* disegno = nullptr;

    int disegnoAbilitato = 1;    // 1 while the sketch writes measured lengths
    int dialogoFormaAperto = 0;  // 1 while the shape dialog is open
    int modoDisegno = 1;         // 1 footing sketch, 3 the report's page sketch
};
