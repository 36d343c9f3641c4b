#pragma once
// "Salva con nome" into a work folder not there yet: the job is written whole into a hidden
// folder beside it, ".<nome>.salvataggio-XXXXXX", which then takes the work folder's name,
// and only then is the job file made. A note in the install folder names the job while this
// runs: what a kill left (the hidden folder, a work folder without its job file) is mended at
// the next start, so that no folder nor job file of the new name is ever without its data.
#include <string>

constexpr const char* notaSalvataggio = "salvataggio";
constexpr const char* suffissoSalvataggio = ".salvataggio-";

// The note: the job file being saved.
void scriviNotaSalvataggio(const std::string& nota, const std::string& fileLavoro);
// Puts the hidden folder in place as the work folder and makes the job file beside it. false,
// said with the folder and the cause, when it cannot: the hidden folder is then where it was.
bool mettiAlPosto(const std::string& provvisoria, const std::string& cartella, const std::string& fileLavoro);
// The hidden folder could not be made: said with the folder and the cause.
void avvisaCartellaNonCreata(const std::string& dirLavoro, int errore);
// Mends what a save that never ended left and removes the note: its hidden folders go; a
// work folder put in place whole gets its job file.
void recuperaSalvataggio(const std::string& nota, const std::string& estLavoro);
