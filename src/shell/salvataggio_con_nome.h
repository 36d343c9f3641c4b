#pragma once
// "Salva con nome" into a work folder not there yet: the job is written whole into a hidden
// folder beside it, ".<nome>.salvataggio-XXXXXX", which then takes the work folder's name,
// and only then is the job file made. A note in the install folder names the job while this
// runs: what a kill left (the hidden folder, a work folder without its job file) is mended at
// the next start, so that no folder nor job file of the new name is ever without its data.
#include <string>

constexpr const char* notaSalvataggio = "salvataggio";
constexpr const char* suffissoSalvataggio = ".salvataggio-";

// The folders a chosen name asks for that are not there yet ("Kill/" of "Kill/Plinto K"):
// the outermost of them, empty when there is none.
std::string primaCartellaMancante(const std::string& cartella);
// Removes the folder and those above it up to the outermost one given, each only when empty:
// the folders a refused or stopped save made, never one holding anything.
void togliCartelleVuote(const std::string& cartella, const std::string& finoA);

// The note: the job file being saved, and the outermost folder the save makes for it (none
// when its folder is there).
void scriviNotaSalvataggio(const std::string& nota, const std::string& fileLavoro,
                           const std::string& cartellaNuova = {});
// Puts the hidden folder in place as the work folder and makes the job file beside it. false,
// said with the folder and the cause, when it cannot: the hidden folder is then where it was.
bool mettiAlPosto(const std::string& provvisoria, const std::string& cartella, const std::string& fileLavoro);
// The hidden folder the job "nomeLavoro" is written into, inside the folder chosen for it,
// which is made first when missing, with the missing ones above it (each after
// passoScrittura). Empty when it cannot be made: said with the folder and the cause.
std::string preparaCartellaProvvisoria(const std::string& dirLavoro, const std::string& nomeLavoro);
// Mends what a save that never ended left and removes the note: its hidden folders go; a
// work folder put in place whole gets its job file; without one, the folders the save made
// for it go when empty.
void recuperaSalvataggio(const std::string& nota, const std::string& estLavoro);
