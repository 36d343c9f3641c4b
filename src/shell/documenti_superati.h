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

}  // namespace documenti_superati
