#pragma once
// The title of an editor window: the document's name without its folder, and, for a
// document in a job's work folder ("<job>.lav"), the job's name and the folder that holds
// the job after it ("Relaz.rtf - Plinto (~/Lavori/Rossi)"), so that the windows of the
// reports of different jobs are told apart, those of two jobs of one name in two folders
// too. The user's home folder is written "~", as the desktop writes it.
#include <string>

// The title for the document at percorso, made absolute from the current folder, with the
// home folder of $HOME.
std::string titoloFinestra(const std::string& percorso);
// The same for an absolute path and the given home folder (none when empty).
std::string titoloFinestra(const std::string& percorso, const std::string& home);
