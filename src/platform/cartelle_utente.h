#pragma once
// The per-user folders the programs keep their files in, after the desktop's conventions.
// Each ends with '/'.
#include <string>

// $XDG_CONFIG_HOME/quzeto/ (default ~/.config/quzeto/): the profile files.
std::string cartellaConfigurazione();
// $XDG_DATA_HOME/quzeto/ (default ~/.local/share/quzeto/): the install folder when the
// start-up does not take one from the profile file.
std::string cartellaDatiUtente();

// Copies into the install folder every shipped file it lacks, keeping the subfolders;
// files already there are left alone. The copies are writable by the user, since the
// program writes into its install folder. Subfolders named in "escluse" (first level
// only) are not copied. false when a file could not be copied.
bool copiaDatiMancanti(const std::string& origine, const std::string& destinazione,
                       const std::initializer_list<const char*>& escluse = {});
