#pragma once
// A path split into folder, name and extension ('/' is the separator).
#include <string>

// The folder part with its final '/' (empty when there is none).
std::string cartellaDiFile(const std::string& percorso);
// The name without folder and extension.
std::string nomeDiFile(const std::string& percorso);
// The extension with its dot: from the last dot of the name (empty without a dot).
std::string estensioneDiFile(const std::string& percorso);
