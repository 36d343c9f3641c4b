#pragma once
// What the clipboard offers, in words a user knows: the refusal of a paste names it so, never
// by the formats' technical names nor by the X11 selection's own bookkeeping targets
// ("TARGETS", "MULTIPLE", "TIMESTAMP", ...), which no program offers as data.
#include <string>
#include <vector>

// The kinds of data the formats hold, each named once, in the order first offered: "un
// elenco di file o di indirizzi, un documento PDF"; when none is named, data of another
// program.
std::string formatiAppunti(const std::vector<std::string>& formati);
