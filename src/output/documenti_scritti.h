#pragma once
// The documents the program writes into a job's work folder, as it wrote them: beside them
// the fingerprint of each one's bytes, so that a document changed since (the engineer's
// notes added in the report editor) is told from one the program may write over, and the
// fingerprint of the results each one was written from, so that it can be named for what
// it is: the document of the job's results, or one the data have since left behind.
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace documenti_scritti {

constexpr const char* nomeFile = "documenti.imp";
// The fingerprint of the data the job's results were worked out from, which the program
// writes beside those results: a document written from them is recorded as theirs.
constexpr const char* fileImprontaRisultati = "risultati.imp";

// Whether a name is one of a document the program writes into a work folder: a plain name
// of a file of that folder (no folder, no "..", no control character) ending in ".rtf",
// ".dxf" or ".pdf". The record holds no other name: never the job's data, archives, results
// or their copies, which a record received with a job (a zip, a folder copied) could
// otherwise have renamed, nor a file outside the folder.
bool nomeDocumento(const std::string& nome);

// The results of a document the engineer left as it was when a calculation wrote the others:
// never those of any data, so that it is named as not up to date at once.
constexpr const char* risultatiLasciati = "-";

// One document of a folder's record.
struct Voce {
    std::string impronta;   // of its bytes as the program wrote them; empty: not known
    std::string risultati;  // of the results it was written from; empty: not known
    std::string origine;    // set aside as out of date: the name it was written under
    bool operator==(const Voce&) const = default;
};
using Registro = std::map<std::string, Voce>;

// Records the document just written, by its fingerprint and that of the results beside it;
// false when the record cannot be written. A file of no document's name is not recorded.
bool registra(const std::string& percorso);
// Before a calculation writes its documents: those it is about to write are recorded as of
// the results beside them (their bytes not known yet), those left as the engineer changed
// them as of no results. A write stopped half-way (the program killed) thus leaves each
// document named after the results it holds. false when the record cannot be written.
bool prenota(const std::string& cartella, const std::vector<std::string>& daScrivere,
             const std::vector<std::string>& lasciati);
// Whether the document exists and is not what the program last wrote there: changed
// since, or written by an earlier program that kept no fingerprint of it.
bool modificato(const std::string& percorso);
// Whether the document exists as the program wrote it, so that writing it again loses
// nothing of anybody's.
bool comeScritto(const std::string& percorso);
// Whether the file's bytes are those the record holds for it.
bool comeNellaVoce(const std::string& percorso, const Voce& voce);
// The record of a folder, by document name (lines naming anything but a document of the
// folder are left out, and their first fields given in scartati), and its writing; false
// when not written.
Registro leggiRegistro(const std::string& cartella, std::vector<std::string>* scartati = nullptr);
bool scriviRegistro(const std::string& cartella, const Registro& registro);
// The fingerprint of the results beside the documents of a folder; empty when none.
std::string risultatiDellaCartella(const std::string& cartella);

// The free name that keeps a document aside with the time given: "Relaz.rtf" becomes
// "Relaz 2026-12-14 18.47.rtf" in the same folder, " (2)" and on when that is taken.
std::string nomeDatato(const std::string& percorso, std::time_t quando);

// Before the program writes documents anew over those of the list: the ones the engineer
// changed since the program wrote them are asked about in one question that names each:
// keep them under a dated name and write the new ones (the default), write over them, or
// leave them as they are (perAprire: to open the one document as it is). Gives the
// documents of the list that may be written: all of them but those left as they are.
std::vector<std::string> daScrivere(const std::vector<std::string>& percorsi, bool perAprire);

// The same for one document.
enum class Scelta { scrivi, lascia };
Scelta primaDiSovrascrivere(const std::string& percorso, bool perAprire);

}  // namespace documenti_scritti
