#pragma once
// Why a file could not be written, told so that the user can act on it: the disk is full,
// or the folder cannot be written (read-only, or without permission).
#include <string>

// Shows that with the path for the system's error number, and returns true; false, and
// nothing shown, for an error that is neither.
bool spiegaErroreScrittura(const std::string& percorso, int errore);
// The box for a file a safe write (platform/scrittura_sicura.h) could not write: why, as
// above, from the error that write met; otherwise text 10317 with the path.
void erroreScritturaFile(const std::string& percorso);
