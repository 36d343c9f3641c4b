#pragma once
// The column's real section as one direction of a tall footing's strut-and-tie model sees
// it, and the stresses N and M put on it.
//   - The section along the tie: its width across the tie at each place t along it, from the
//     column's axis, linear between the places of the outline's vertices (whatever outline
//     the column has, turned as it stands; a hole takes its width away).
//   - Its stresses under N at e = M/N along the tie: plane sections with no tension, sigma
//     linear along the tie over the part that presses, the neutral axis square to the tie
//     (the planar model carries the moment of its own direction): the linear law over the
//     whole section while it stays compressed, otherwise sigma = k (t - tn) on the side e
//     leans to, tn the neutral axis where the resultant of sigma w falls at e. None where
//     e is not inside the section along the tie: its compressed part cannot carry N.
// Its load per unit length along the tie is sigma w: forces and moments over any stretch by
// Simpson's rule, exact on a width and a stress both linear.
// Lengths cm, areas cm², forces kg, stresses kg/cm².
#include <optional>
#include <vector>

class FormaSez;

// One stretch along the tie: the width from w0 at t0 to w1 at t1.
struct TrattoLarghezza {
    double t0 = 0, t1 = 0, w0 = 0, w1 = 0;
};

struct PilastroLungoTirante {
    std::vector<TrattoLarghezza> tratti;   // in order along the tie; none: no outline
    double meno = 0, piu = 0;              // from the axis to its ends: -meno and +piu
    double area = 0;

    double larghezza(double t) const;
    // The area over [u, v].
    double areaTra(double u, double v) const;
};

// A rectangle c long along the tie and b wide across, centred on the axis.
PilastroLungoTirante pilastroRettangolare(double c, double b);
// The outline x, y (cm, about the column's axis, in the column's own frame) turned by gradi
// counter-clockwise, along the tie of direction dir (1 along x, 2 along y). The vertices
// follow one another as the outline runs, a hole's included: the width at t is what lies
// inside by the even-odd rule.
PilastroLungoTirante pilastroLungoTirante(const std::vector<double>& x, const std::vector<double>& y, double gradi,
                                          int dir);
// The column's section s as it stands, turned by gradi.
PilastroLungoTirante pilastroDaSezione(const FormaSez& s, double gradi, int dir);

// The stresses of N at e on the section, with no tension.
class PressioniPilastro {
public:
    // sigma at t (0 outside the compressed part).
    double sigma(double t) const;
    // The force sigma w over [u, v] and its moment about the axis.
    double forza(double u, double v) const;
    double momento(double u, double v) const;
    // The cut u at which the part beyond it, [u, x1], carries F (0 <= F <= N).
    double taglioDaFine(double F) const;
    double x0 = 0, x1 = 0;   // the compressed part

private:
    friend std::optional<PressioniPilastro> pressioniSenzaTrazione(const PilastroLungoTirante& s, double N, double e);
    template <class F>
    double integra(double u, double v, F f) const;
    const PilastroLungoTirante* sezione = nullptr;
    double alfa = 0, beta = 0;   // sigma = alfa + beta t where positive
};

// Valid while s lives.
std::optional<PressioniPilastro> pressioniSenzaTrazione(const PilastroLungoTirante& s, double N, double e);
