#pragma once
// Whether the results on disk were worked out from the data the job holds now, by this
// version of the calculation. A finished calculation leaves beside its results the
// fingerprint of everything it read: the job's records as the data file holds them, the
// footing's and the socket's material and the column section as the archives hold them, the
// method, and the version of the calculation's rules that made the results. The results commands compare it
// with the fingerprint of the data as they are: a change of any of them, saved or not, makes
// the results out of date, and undoing it makes them current again.
//
// The fingerprint is a file of its own in the job's work folder, never a field of the data
// file: the data file keeps its layout, older programs read it as before, and the file goes
// with the job wherever its work folder goes (save as, backups, zip export and import).
#include "foundation/metodo_calcolo.h"
#include "output/documenti_scritti.h"

#include <string>

class Proprietario;

namespace impronta_risultati {

constexpr const char* nomeFile = documenti_scritti::fileImprontaRisultati;

// The fingerprint of what a calculation reads, as 16 hexadecimal digits, followed by the mark
// of the calculation's version (":c" and its number, footing/versione_calcolo.h): by the
// method configured, or by the one given. Results of an earlier version, whose fingerprint
// has another mark or none, are never those of the data now.
std::string calcola(Proprietario& lavoro);
std::string calcola(Proprietario& lavoro, MetodoCalcolo metodo);
// The fingerprint the results on disk were recorded with; empty without one.
std::string registrata(const Proprietario& lavoro);
// Writes the current fingerprint beside the results; false when it could not be written.
bool registra(Proprietario& lavoro);
// Before a calculation's first results file lands: the fingerprint goes aside, under the name
// of a temporary the next opening removes, so that a run stopped half-way never leaves its
// files beside it; false when there was none. rimetti puts it back when nothing was written.
bool accantona(const Proprietario& lavoro);
void rimetti(const Proprietario& lavoro);
// The fingerprint set aside; removed with the old results.
std::string percorsoAccantonato(const Proprietario& lavoro);
// Whether the job's work folder holds a fingerprint.
bool presente(const Proprietario& lavoro);
// Whether the fingerprint on disk is the one of the data now; false without one.
bool aggiornati(Proprietario& lavoro);
// Whether the results are those of the data now but for the method, the other one.
bool soloDellAltroMetodo(Proprietario& lavoro);
// Whether the results were worked out by another version of the calculation (whatever their
// data): they are out of date whatever the data and the method.
bool dellaVersionePrecedente(const Proprietario& lavoro);
// The mark of this calculation's version, and that of a fingerprint (empty without one).
std::string marcaVersione();
std::string versioneDi(const std::string& impronta);

}  // namespace impronta_risultati
