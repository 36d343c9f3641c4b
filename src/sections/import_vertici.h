#pragma once
// The vertices of a free polygon read from a text file: one vertex a line, x and y as the
// first two runs of "-+1234567890." characters, in the unit the user chose. The file is
// outside input: it is read whole and checked before any vertex reaches the outline.
#include "sections/forma_sez.h"

#include <string>
#include <vector>

// Unit codes of the coordinates read (the item of the unit dialog).
enum UnitaVertici : int { unitaCentimetri = 0, unitaMillimetri = 1, unitaMetri = 2 };

// The file that keeps the last unit chosen, in the install folder.
constexpr const char* nomeFileUnitaVertici = "importVert.dat";
int leggiUnitaVertici(const std::string& dirProgramma);
void scriviUnitaVertici(const std::string& dirProgramma, int unita);

// Reads the points in centimetres. 1 when read; 0 after an error box, with no point: text
// 10387 for a run that is not a number or longer than 19 characters, for a line longer
// than 255 characters and for a point past the outline's 120; text 10318 for a file that
// cannot be opened; the limit's text for a point beyond coordinataMassimaSezione.
int leggiFileVertici(const std::string& percorso, int unita, std::vector<Vertice>& punti);
// The error box of a vertex beyond the limit, with its offending coordinate.
void segnalaCoordinataFuoriLimite(const Vertice& v);

// 1 when two sides of the outline cross each other inside both of them.
int contornoSiInterseca(const Vertice* v, int n);
constexpr int testoContornoIntersecato = 20790;

// Puts the points read into the outline, a point closer than 0.01 cm to the one before
// it left out; the outline is not closed. 0, with the outline unchanged, after an error
// box when two sides cross.
int impostaVerticiImportati(FormaSez& s, const std::vector<Vertice>& punti);
