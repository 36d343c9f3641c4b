#pragma once
// A field of a results record by name and value: how a record lists itself for a readable
// listing of its file, one line a field.
#include <string>
#include <vector>

struct CampoNominato {
    std::string nome;   // the member's name; "sotto.campo" inside a nested record, "campo[i]" in an array
    double valore;
};

using CampiNominati = std::vector<CampoNominato>;
