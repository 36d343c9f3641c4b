/*
 * Hands the DXF to a Python script that puts the bars together from the loose lines and arcs of
 * layer BARRE, matching their ends, and collects the lengths it prints, one for each matching arc.
 */
#include "ganci_dxf.h"

#include "common/fixtures.h"
#include "foundation/testi.h"

#include <sstream>

namespace {

// The walk leaves each arc by its upper end and adds every next piece that touches within 0.01,
// never turning back into the piece just left; 20 steps stop it on a closed loop. An arc with
// nothing beyond it gives 0. The % 360 keeps sweeps positive: from 270 to 0 degrees, -270 becomes
// 90.
const char* const gambeEzdxf = R"(
import sys, math, ezdxf
doc = ezdxf.readfile(sys.argv[1])
raggio = float(sys.argv[2])
pezzi = []
for e in doc.modelspace():
    if e.dxf.layer != "BARRE":
        continue
    if e.dxftype() == "LINE":
        a, b = e.dxf.start, e.dxf.end
        pezzi.append(((a[0], a[1]), (b[0], b[1]), math.hypot(b[0] - a[0], b[1] - a[1]), None))
    elif e.dxftype() == "ARC":
        c, r = e.dxf.center, e.dxf.radius
        p = [(c[0] + r * math.cos(math.radians(t)), c[1] + r * math.sin(math.radians(t))) for t in (e.dxf.start_angle, e.dxf.end_angle)]
        ampiezza = math.radians((e.dxf.end_angle - e.dxf.start_angle) % 360)
        pezzi.append((p[0], p[1], r * ampiezza, r))
def vicino(p, q): return math.hypot(p[0] - q[0], p[1] - q[1]) < 0.01
def seguente(p, escluso):
    for i, q in enumerate(pezzi):
        if i != escluso and (vicino(q[0], p) or vicino(q[1], p)):
            return i, (q[1] if vicino(q[0], p) else q[0])
    return None, None
for i, q in enumerate(pezzi):
    if q[3] is None or abs(q[3] - raggio) > 1e-3:
        continue
    sopra = q[0] if q[0][1] > q[1][1] else q[1]
    lunghezza, j, p, passi = 0.0, i, sopra, 0
    while passi < 20:
        k, altro = seguente(p, j)
        if k is None:
            break
        lunghezza += pezzi[k][2]
        j, p, passi = k, altro, passi + 1
    print("%.6f" % lunghezza)
)";

}  // namespace

std::vector<double> gambeOltreLePieghe(const std::string& percorso, double raggio)
{
    // Path before radius: after -c the script reads them as argv[1] and argv[2].
    std::istringstream uscita(esegui({"/usr/bin/python3", "-c", gambeEzdxf, percorso, formatta("%.9f", raggio)}));
    std::vector<double> g;
    for (double x = 0; uscita >> x;)
        g.push_back(x);
    return g;
}
