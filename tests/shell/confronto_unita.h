#pragma once
// The same document written in technical and in SI units, compared line by line: the two
// texts say the same thing, and every number converts by the program's factor for the unit
// printed beside it (a force 9.81, a stress 0.0981, a number with no unit not at all),
// within the rounding of the two printed figures.
#include <cstddef>
#include <string>
#include <vector>

enum class Grandezza { Nessuna, Forza, Tensione };

struct Numero {
    double valore = 0;
    int decimali = 0;
    Grandezza grandezza = Grandezza::Nessuna;
    size_t posizione = 0;
};

bool cifra(char c);

// The numbers of a line, with the unit beside each; digits inside a name (A1, u0, w2)
// are not numbers.
std::vector<Numero> numeri(const std::string& t);

// What differs between the two texts, a line each: the first line that does not say the same
// thing in both (the texts are not compared past it), and every number that does not convert.
std::vector<std::string> differenzeUnita(const std::vector<std::string>& tecniche, const std::vector<std::string>& si);
