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

// The kinds, by the text that names them.
constexpr int genereSezione = 11409;     // "sezione"
constexpr int genereMateriale = 11403;   // "materiale"

struct ElementoLavoro {
    int genere;   // genereSezione or genereMateriale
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

// An element whose own copy cannot be read (no copy file, a damaged one, a copy without
// it or holding a value that is not a finite number) while the archive holds one of its
// name, which may not be the one the job was computed with.
struct CopiaIlleggibile {
    ElementoLavoro elemento;
    int motivo;                   // 21647 no copy file, 21648 a damaged copy, 21649 not in the copy
    std::string valoriArchivio;   // "Forma: Rett; Base (cm): 60; Altezza (cm): 60"
};

// What the opening of a job found of the elements it names.
struct EsitoCopie {
    std::vector<ElementoLavoro> dallaCopia;        // not in the archive: taken from the job's copy
    std::vector<ElementoLavoro> mancanti;          // in neither
    std::vector<CopiaRinominata> rinominate;       // in both, with other values
    std::vector<CopiaIlleggibile> illeggibili;     // in the archive, the copy unreadable
};

// The elements of the open job that the archive's element of their name may compute only
// once the user has chosen it: those whose copy could not be read. OK in the dialog that
// names an element chooses the one it shows; naming another element chooses that one.
class ElementiDaScegliere {
public:
    // After an opening; a new job starts with none.
    void imposta(const EsitoCopie& esito);
    // OK in Dati => Tipo forma (genereSezione) or Dati => Materiali (genereMateriale).
    void scelti(int genere);
    // Those the job still names.
    std::vector<ElementoLavoro> inAttesa(const Proprietario& p) const;
    // 1 when none waits; otherwise 0 after text 21645, which names them.
    int calcoloConsentito(const Proprietario& p) const;

private:
    std::vector<ElementoLavoro> elementi_;
};

// The job's copy written into its work folder, with the elements of the archives it names
// (none of a name the archives lack, none of the excluded ones: an element not yet chosen
// is not the job's own). false when a file could not be written (told).
bool scriviCopieLavoro(Proprietario& p, const std::vector<ElementoLavoro>& esclusi = {});
// Once the job's data file is read: the elements the job open before brought leave the
// archives, then each element this job names and the archives lack is taken from its copy;
// one the archive holds with other values is taken from the copy under a new name, which
// the job's data then name; one whose copy cannot be read is left to the user's choice.
EsitoCopie caricaCopieLavoro(Proprietario& p);
// Tells what the opening found: the elements whose copy cannot be read, with what the
// archive's element of their name holds, and that the calculation waits for a choice; the
// elements taken from the copy, asking whether to add them to the user's archive
// (salvaArchivi then writes it at once); the renamed ones, with the values that differ,
// asking whether to add them under their new names; the missing ones, with what the sketch
// shows in their place.
void avvisaCopieLavoro(Proprietario& p, const EsitoCopie& esito, const std::function<void()>& salvaArchivi);
