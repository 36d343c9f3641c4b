#pragma once
// The copy a job keeps, in its work folder, of the archive elements it names: its column
// section ("sezioni.sec") and its two materials ("materiali.mtr"), each file in the layout
// of the archive it comes from. A job opened where the user's archives lack one of them
// computes with its copy; one that neither holds is named when the job opens, and the
// calculation stops at it (texts 10379, 10386) until the user chooses another.
#include <functional>
#include <string>
#include <vector>

class Proprietario;

constexpr const char* fileCopiaSezioni = "sezioni.sec";
constexpr const char* fileCopiaMateriali = "materiali.mtr";

struct ElementoLavoro {
    int genere;   // the kind's text: 11409 "sezione" or 11403 "materiale"
    std::string nome;
};

// An element whose copy differs from the archive's element of its name: the job now names
// its copy nuovoNome; giaInArchivio when the archive held an equal element under it.
struct CopiaRinominata {
    ElementoLavoro elemento;
    std::string nuovoNome;
    std::string differenze;   // "Base (cm): 25 nel lavoro, 60 nell'archivio; …"
    bool giaInArchivio = false;
};

// What the opening of a job found of the elements it names.
struct EsitoCopie {
    std::vector<ElementoLavoro> dallaCopia;   // not in the archive: taken from the job's copy
    std::vector<ElementoLavoro> mancanti;     // in neither
    std::vector<CopiaRinominata> rinominate;  // in both, with other values
};

// The job's copy written into its work folder, with the elements of the archives it names
// (none of a name the archives lack). false when a file could not be written (told).
bool scriviCopieLavoro(Proprietario& p);
// Once the job's data file is read: the elements the job open before brought leave the
// archives, then each element this job names and the archives lack is taken from its copy;
// one the archive holds with other values is taken from the copy under a new name, which
// the job's data then name.
EsitoCopie caricaCopieLavoro(Proprietario& p);
// Tells what the opening found: the elements taken from the copy, asking whether to add
// them to the user's archive (salvaArchivi then writes it at once); the renamed ones, with
// the values that differ, asking whether to add them under their new names; the missing
// ones, with what the sketch shows in their place.
void avvisaCopieLavoro(Proprietario& p, const EsitoCopie& esito, const std::function<void()>& salvaArchivi);
