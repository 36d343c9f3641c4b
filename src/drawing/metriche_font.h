#pragma once
// The size of a text in the font the drawings print with, without a font at hand: the
// advance of each character and the heights of a font family, as fractions of its em
// (the font's pixel size). Arial and its metric twins (Liberation Sans, Helvetica) are the
// drawings' font; a monospaced face has its own widths, any other face is taken as Arial.
#include <string>

struct MetricheFont {
    double ascendente;   // top of the cell above the baseline
    double discendente;  // bottom of the cell below the baseline
    double inchiostroSu;    // top of the letters (capitals, ascenders and the diameter sign)
    double inchiostroGiu;   // bottom of the descenders
    double larghezzaMedia;  // the average character width the font states
    bool monospaziato;
    double cella() const { return ascendente + discendente; }
    // The advance of a UTF-8 text, in ems.
    double larghezza(const std::string& testo) const;
};

const MetricheFont& metricheFont(const std::string& nomeFont);
