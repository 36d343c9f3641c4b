#pragma once
// What the shape record asks of the section archive: the box of a named column section
// turned by an angle. The section archive answers through this, so the record does not
// depend on how the archive keeps its shapes.
#include <string>
#include <vector>

struct IngombroSezione {
    double larghezza = 0, altezza = 0;   // widths along x and y
    double xCentro = 0, yCentro = 0;     // centre of the box
};

class SezioniColonna {
public:
    virtual ~SezioniColonna() = default;
    // The box of the section named so (compared without regard to case) turned
    // counter-clockwise by angolo radians about its origin; false when there is none.
    virtual bool ingombroRuotato(const std::string& nome, double angolo,
                                 IngombroSezione& ingombro) const = 0;
    // The outline of the section named so, unturned, closed by its first vertex; false
    // when there is none. The footing sketch draws the column with it.
    virtual bool contorno(const std::string& nome, std::vector<double>& x, std::vector<double>& y) const
    {
        (void)nome, (void)x, (void)y;
        return false;
    }
};

// The box of the built-in 30 x 30 square centred on its origin, turned by angolo
// radians: what the sketch shows when even the archive's own "30x30" is missing.
IngombroSezione ingombroQuadrato30(double angolo);
