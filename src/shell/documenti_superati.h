#pragma once
// The documents of a calculation whose results the data have since left behind: the
// report, the results summary, the bill of bars and the drawing's DXF are renamed "… - non
// aggiornato" in the job's work folder, so that nobody (nor the report editor) takes them
// for the job's current documents. A report the engineer changed since it was written is
// kept under a dated name of that kind, never replaced.
#include <ctime>
#include <string>

class Proprietario;

namespace documenti_superati {

// The marked name of a document: "Relaz.rtf" gives "Relaz - non aggiornato.rtf".
std::string nomeSuperato(const std::string& percorso);
// When the job's results are out of date, moves its documents aside; how many it moved.
// Results that carry no record of their data (an earlier program's) are left alone, as is
// a calculation under way (its record is written once its results are).
int mettiDaParte(Proprietario& lavoro, std::time_t quando);

}  // namespace documenti_superati
