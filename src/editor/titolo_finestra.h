#pragma once
// The title of an editor window: the document's name without its folder, and, for a
// document in a job's work folder ("<job>.lav"), the job's name after it, so that the
// windows of the reports of different jobs ("Relaz.rtf - Plinto 1", "Relaz.rtf - Plinto 2")
// are told apart.
#include <string>

std::string titoloFinestra(const std::string& percorso);
