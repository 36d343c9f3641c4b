#pragma once
// Why a file could not be written, told so that the user can act on it: the disk is full,
// the folder cannot be written (read-only, or without permission), the name is too long,
// a part of the path is a file, or the folder is not there.
#include <string>

// Shows that with the path for the system's error number, and returns true; false, and
// nothing shown, for an error that is none of those.
bool spiegaErroreScrittura(const std::string& percorso, int errore);
// The same for a folder the program could not write into (a job unpacked there, a marker
// created in it): the box names the folder as a folder.
bool spiegaErroreCartella(const std::string& cartella, int errore);
// The box for a file a safe write (platform/scrittura_sicura.h) could not write: why, as
// above, from the error that write met; otherwise text 10317 with the path.
void erroreScritturaFile(const std::string& percorso);
// The phrase that says why, for a box of its own: 21455 the disk is full, 21456 the folder
// cannot be written, 21471 the name is too long, 21448 a part of the path is no folder,
// 21474 the folder is not there; 0 for any other error.
int causaErroreScrittura(int errore);
