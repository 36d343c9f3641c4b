#pragma once
// Every document of a job's work folder is named for what it is. A document of the job's
// results (the report, the results summary, the bill of bars, the drawing's DXF and a
// drawing printed to a file) keeps its name while the results are those of the data; once
// the data or the method leave them behind it is renamed "… - non aggiornato", so that
// nobody (nor the report editor) takes it for the job's current document; when the data
// come back to those results (a change undone, or not saved and the job opened again) it
// takes its name back, where that name is free. A document changed since the program wrote
// it (the engineer's notes) is set aside under a dated name of that kind, and nothing the
// engineer changed is ever written over.
#include "output/documenti_scritti.h"

#include <ctime>
#include <string>
#include <vector>

class Proprietario;

namespace documenti_superati {

// The marked name of a document: "Relaz.rtf" gives "Relaz - non aggiornato.rtf".
std::string nomeSuperato(const std::string& percorso);
// A document renamed, by its names in the work folder.
struct Rinomina {
    std::string da, a;
};
// Names the job's documents after the results and the data as they are now; the renames it
// made. Nothing is renamed while the job has no record of the data of its results (an
// earlier program's results, none at all, or a calculation under way, which writes it
// once its results are written). The record of the documents goes to disk before each
// rename, so that a run stopped at any point (the program killed) leaves each document
// recorded as it lies, and the next alignment completes the work; when it cannot be written
// (a full disk, a folder that cannot be written) nothing is renamed, and a box names the
// documents left under names that no longer say what they are.
std::vector<Rinomina> allinea(Proprietario& lavoro, std::time_t quando);
// The same for a folder whose data are not known to be those of its results (another job's
// folder a save writes over, or the folder a save leaves behind with data it never saved):
// every document of the job nomeLavoro under its own name is set aside, none is named back.
// The next alignment of the job open there names back those its data are of.
std::vector<Rinomina> mettiDaParte(const std::string& dir, const std::string& nomeLavoro, std::time_t quando);
// Before a job is saved over the work folder of another of the name nomeLavoro: its documents
// are set aside, as not of the data saved there, and those whose names the files to come take
// (inArrivo, names in the folder) go under dated names of their own first; nothing is written
// over. Gives the folder's record then, for unisciRegistro once the job's files are there.
documenti_scritti::Registro lasciaCartella(const std::string& dir, const std::string& nomeLavoro,
                                           const std::vector<std::string>& inArrivo, std::time_t quando);
// Before a received job's files (unpacked into the folder estratta) replace those of the work
// folder dir: each document of dir the engineer changed since the program wrote it, whose name
// a received file takes, is copied into estratta under a dated name free in both folders, and
// named in estratta's record as set aside from it. It then lands in the work folder with the
// received files, in the same step, and is never written over; a refused import takes it away
// with the rest. The names it took there.
std::vector<std::string> conservaModificati(const std::string& dir, const std::string& estratta, std::time_t quando);
// Adds to the folder's record the documents of rimasti still in the folder that it does not
// name: those of the job written over, once the saved job's own record came in its place.
void unisciRegistro(const std::string& dir, const documenti_scritti::Registro& rimasti);
// The name a document of the job vecchio takes in the job nuovo: its drawing and the drawing's
// file print take the new name, set aside or not; every other name stays as it is.
std::string nomeNelLavoro(const std::string& nome, const std::string& vecchio, const std::string& nuovo);
// The job of the work folder renamed from vecchio to nuovo (its first save, "Salva con nome",
// a received job imported under another name): the documents named after the job, set aside
// or not, take the new name, and the record follows them, so that none is ever taken for a
// file the program did not write.
void seguiNomeLavoro(const std::string& dir, const std::string& vecchio, const std::string& nuovo);

}  // namespace documenti_superati
