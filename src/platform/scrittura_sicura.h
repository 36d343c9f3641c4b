#pragma once
// Files are written to a temporary name beside the target and renamed over it, so a
// failed write never leaves a file half-written and never costs the old one.
#include <functional>
#include <string>

class FileBin;

// Writes the file through the given writer; false when the folder or the target is not
// writable, the writer returns false, or any field could not be written. The old file,
// if any, is then left as it was.
bool scriviFileSicuro(const std::string& percorso, const std::function<bool(FileBin&)>& scrittore);

// True when the path exists and carries no write permission for its owner. A file or
// folder marked read-only counts as such for every user, root included, as a read-only
// attribute does on the desktop the program comes from.
bool eSolaLettura(const std::string& percorso);
