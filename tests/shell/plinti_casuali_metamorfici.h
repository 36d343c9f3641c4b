#pragma once
// The same random footing looked at another way, run again and held to what the first run
// found:
//   - mirrored in x or in y: the same verdicts and the same numbers;
//   - its axes swapped (B and L, the column's sides, moments, shears and bars mapped): the
//     same soil pressures, bearing capacity, sliding and overturning figures and the same
//     punching perimeters; a section moved into the upper layer is no safer, one moved into
//     the lower layer no less safe, than it was;
//   - every action of the column ×1.15, the weights unchanged: no failing check passes (but
//     that of a lifted overhang, which a larger load presses down);
//   - two more bars of the same diameter each way: no passing strength check fails;
//   - the combinations of each table in reverse order: the same results;
//   - a zero moment made 0.001 kg·m: the same verdicts;
//   - saved, reopened and run again: the same results files;
//   - the column moved 1 mm inwards from the base edges it touches: the same punching
//     perimeter u0 (the same class of column) and the same verdicts;
//   - the base 0.1 mm wider on one side: the same verdicts (after either nudge, where it
//     takes the longest overhang across the footing's height and so makes a low footing
//     tall or a tall one low, only the soil's and the socket's; nor the bars of the
//     simplified punching cone where its stress lies within 0.1 % of the limit that asks
//     for them, nor the punching of control perimeters whose ratio lies within 0.1 % of 1);
//   - its y bars, which lie on the x bars, made the lower layer of the footing swapped under
//     a cover larger by the x diameter: the same figures of their section (to 1 % where the
//     section is not symmetric, which sees the outermost bars moved in by the larger cover;
//     the bent bars but where neither footing lays punching bars, whose depth it lessens;
//     where the shear of an overhang that hogs governs, taken at the depth under the top
//     cover, which the larger cover lessens too: there the shear steel no smaller);
//   - the water table 25 cm lower: no uplift, overturning or sliding nearer failing.
//   - the edge farthest from the column moved out, where it lies beyond every punching
//     perimeter (5d) and twice the limit of the near edges: the same punching verdicts but
//     within the change of the soil's mean pressure of their limit, and the same u0;
//   - the nearest edge beyond every punching perimeter the record keeps and beyond 2d moved
//     5 cm farther out: the same class of column, weights of its near edges, u0, u1, u1's
//     beta, and the same u, k and W of beta where the critical perimeter lies at the same
//     distance (neither edge invariant where the moved base loses a combination's
//     equilibrium, the base's weight and centroid being its data);
//   - a tall footing's column turned by 3 degrees: no stress of a combination's struts and
//     nodes moves by more than the column's length along the tie does.
//   - one edge 1 mm inside the column's or the socket's face, and a verification as thin as
//     its covers and bars: refused before the run, the field named; on a square base, its
//     effective base not reduced, each combination's horizontal load turned by 40°: the
//     same bearing capacity (plinti_casuali_dati.h).
// Each invariant runs on a sample of the footings: the footing whose index modulo passo is
// the invariant's own remainder (every footing when passo is 1).
#include "plinti_casuali.h"

#include <string>
#include <vector>

// The footing mirrored in x (As and Ad exchanged, My and Tx of opposite sign), or in y.
PlintoCasuale specchioX(const PlintoCasuale& p);
PlintoCasuale specchioY(const PlintoCasuale& p);
// The footing with x and y exchanged: a reflection about the line x = y.
PlintoCasuale scambioAssi(const PlintoCasuale& p);

// The footing run again in technical units (where it computes): the same results record, the
// same verdict, and its report and results summary saying the same, each number converted by
// the unit printed beside it.
void unitaTecniche(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                   std::vector<std::string>& v);

// The lines of the invariants the footing breaks, "invariant, aspect: details"; the runs it
// makes go into folders under cartella.
std::vector<std::string> invariantiMetamorfici(const PlintoCasuale& p, const EsitoCasuale& e,
                                               const std::string& cartella, int passo);

// A fault known and still open that an invariant finds: lines starting with prefisso are
// counted but do not fail the suite.
struct GuastoNoto {
    const char* prefisso;
    const char* perche;
};
const std::vector<GuastoNoto>& guastiNoti();
// The known fault a line of a broken invariant is; nullptr when it is none, and for every
// line when QUZ_PLINTI_GUASTI_NOTI is 0.
const GuastoNoto* guastoNoto(const std::string& riga);
