#pragma once
// The readable form of a file a job run writes, as the expected documents keep it: one line
// a paragraph or table row for an RTF document, one line an entity for a DXF, one line a
// named field for a results file. A changed number changes one line, which says what it is.
#include <optional>
#include <string>

// The readable form of the file by its name; none for a file of a kind it does not know.
std::optional<std::string> formaLeggibile(const std::string& percorso);

// A results value as the listings write it: twelve significant digits.
std::string numeroLeggibile(double v);
