// Where the inner legs of multiple stirrups meet the sides of a section: the count of
// points per side and their positions on the line of the bar axes, family by family.
#include "section_engine/calc_comm.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/staffe_multiple.h"
#include "section_engine/vettori_sezione.h"

#include "drawing/colori_grafici.h"
#include "foundation/geometria_piana.h"
#include "section_engine/disegno_ferri.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>

double CalcComm::dimForma(int k) const
{
    const FormaSez& f = *formaSez;
    switch (k) {
    case 1: return f.base;
    case 2: return f.altezza;
    case 3: return f.spessoreSup;
    case 4: return f.baseSup;
    case 5: return f.baseInf;
    case 6: return f.spessoreInf;
    default: return 0;
    }
}

// Moves the outline inwards by d into puntiInterni and returns the code of calcCopriferro, of
// which 0 is treated as a failure by calcPosFerriStaffe. Each call overwrites the previous bar
// line, so a caller that needs two lines copies what it wants from the first.
int CalcComm::calcVerticiInterni(double d, bool ordineContorno)
{
    // The pointers are collected only after the points have their final storage; resizing
    // puntiInterni later would leave verticiInterni pointing at freed memory.
    puntiInterni.assign(nVertici + 2, Punto2D{});
    verticiInterni.clear();
    for (Punto2D& p : puntiInterni)
        verticiInterni.push_back(&p);
    int k = 0;
    int esito = calcCopriferro(tipoSezione, d, nVertici, nLati, vertici.data(), &k,
                               verticiInterni.data(), &diagnostiche);
    nVerticiInterni = k;
    if (opz.rialzoFerriBase > 0 && k > 0) {
        // The base's corners go up their vertical sides: the base's line of bars alone rises.
        double yMin = puntiInterni[0].y;
        for (int i = 1; i < k; ++i)
            yMin = std::min(yMin, puntiInterni[i].y);
        for (int i = 0; i <= k; ++i)
            if (std::fabs(puntiInterni[i].y - yMin) < 1e-6)
                puntiInterni[i].y += opz.rialzoFerriBase;
    }
    // The last corner found is brought to the front: with k = 4 the order 0 1 2 3 becomes 3 0 1 2,
    // and entry 4 repeats 3. The side code relies on this to read side j as entries j and j + 1,
    // the closing side included.
    if (ordineContorno && k > 0) {
        // entry j becomes the image of vertex j, entry k repeats entry 0
        std::rotate(puntiInterni.begin(), puntiInterni.begin() + (k - 1), puntiInterni.begin() + k);
        puntiInterni[k] = puntiInterni[0];
    }
    return esito;
}

// Turns the numbers of stirrup legs asked into points per side, for calcPosFerriStaffe to read.
// That method replaces the counts with the points it has laid, so this one has to run again before
// each new layout. Shapes outside the six listed keep zero on each side.
void CalcComm::calcNumFerriStaffe()
{
    for (int j = 0; j < nLati; ++j)
        perLato.bracciLato[j] = 0;
    const TipoSezione t = tipoSezione;
    if (t != sezRettangolare && t != sezT && t != sezI && t != sezC && t != sezL && t != sezTRovescia)
        return;
    const double dm = opz.dimMinBracci;
    // A family of legs counts only when both dimensions reach dimMinBracci; otherwise it drops to
    // 0 as a whole.
    auto conta = [dm](int n, double a, double b) { return n > 0 && a >= dm && b >= dm ? n : 0; };
    int nX = conta(opz.nBracciX, dimForma(1), dimForma(2));
    int nY = conta(opz.nBracciY, dimForma(1), dimForma(2));
    int nX2 = t == sezL ? conta(opz.nBracciX2, dimForma(6), dimForma(5)) : 0;
    int nY2 = t == sezL ? conta(opz.nBracciY2, dimForma(6), dimForma(5)) : 0;
    // n gives n - 1 points on each of the two facing sides, so 3 gives 2 and 1 gives none. Sides
    // the outline does not have are skipped.
    auto metti = [this](int n, int a, int b) {
        if (n > 0)
            for (int j : {a, b})
                if (j < nLati)
                    perLato.bracciLato[j] = n - 1;
    };
    // The first pair of sides takes the Y family, the second pair the X family; the numbers passed
    // below are sides of the outline, counted from 0.
    auto coppie = [&](int y0, int y1, int x0, int x1) {
        metti(nY, y0, y1);
        metti(nX, x0, x1);
    };
    const SottotipoTRovescia v = sottoTipoSezione;
    using enum SottotipoTRovescia;
    switch (t) {
    case sezRettangolare: coppie(0, 2, 1, 3); break;
    case sezT: coppie(0, 6, 3, 7); break;
    case sezI: coppie(2, 8, 5, 11); break;
    case sezC: coppie(0, 4, 1, 7); break;
    case sezTRovescia:
        if (aliBasse(v) && dueAli(v)) coppie(2, 4, 3, 7);
        else if (aliBasse(v) && soloAlaDestra(v)) coppie(0, 2, 1, 5);
        else if (aliBasse(v) && soloAlaSinistra(v)) coppie(2, 4, 3, 5);
        else if (v == aliAlteEntrambeInclinate) coppie(0, 4, 2, 5);
        else if (v == aliAlteSoloDestraInclinata || v == aliAlteSoloSinistraInclinata)
            coppie(0, 3, 2, 4);
        else coppie(0, 2, 1, 3);
        break;
    case sezL:
        if (nLati < 6)
            break;
        // Side 0 serves both arms of the L. With nY = 3 and nY2 = 2 it gets 4 points, while side 2
        // gets 2 and side 4 gets 1.
        if (nY > 0 || nY2 > 0) perLato.bracciLato[0] = nY + nY2 - 1;
        if (nX > 0) perLato.bracciLato[1] = nX - 1;
        if (nY > 0) perLato.bracciLato[2] = nY - 1;
        if (nX2 > 0) perLato.bracciLato[3] = nX2 - 1;
        if (nY2 > 0) perLato.bracciLato[4] = nY2 - 1;
        if (nX > 0 || nX2 > 0) perLato.bracciLato[5] = nX + nX2 - 1;
        break;
    default: break;
    }
    // With staffeAffiancate at 0 each side that has points gets one more, so 3 legs end with 3
    // points instead of 2. A side without points stays empty.
    if (opz.staffeAffiancate == 0)
        for (int j = 0; j < nLati; ++j)
            if (perLato.bracciLato[j] != 0)
                ++perLato.bracciLato[j];
}

namespace {
// The rows of one section under construction, on the bar line B (B[j] the image of
// vertex j).
struct RigheStaffe {
    // The three members are references: the rows and counts of perLato and the caller's bar line
    // must outlive this object, and the counts must stay unchanged until the last row is laid.
    std::vector<std::vector<Punto2D>>& righe;
    const std::array<int32_t, CalcComm::maxLati>& k;
    const std::vector<Punto2D>& B;

    void su(int j, Punto2D p, Punto2D q) { append(j, puntiSu(p, q, k[j])); }
    void append(int j, const std::vector<Punto2D>& punti)
    {
        // A side number beyond the rows is ignored without a message.
        if (j < static_cast<int>(righe.size()))
            righe[j].insert(righe[j].end(), punti.begin(), punti.end());
    }
    void append(int j, Punto2D p) { append(j, std::vector<Punto2D>{p}); }
    // k points from a toward the direction v at the steps span / (k + 1).
    void passi(int j, Punto2D a, Punto2D v, double span)
    {
        // v has to be a unit vector. Both ends are left out: with k = 3 and a span of 40 the
        // points stand at 10, 20 and 30 from a.
        for (int i = 1; i <= k[j]; ++i)
            append(j, a + v * (i * span / (k[j] + 1)));
    }
};
}

// Lays the points shape by shape on the bar line, checks them against the outline, then stores how
// many each side received. It returns 1 even when nothing could be laid, so a caller learns of
// that from the empty rows and zero counts, not from the return value.
int CalcComm::calcPosFerriStaffe()
{
    for (auto& r : perLato.ferriStaffeLato)
        r.clear();
    const double c = opz.copriferro;
    // The first diameter offered is in mm, and 0.05 of it is half the bar in cm: 16 mm adds 0.8 to
    // the cover. Without a list the line lies at the cover itself.
    const double primo = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
    // a bar line that cannot be built (its failure already told) lays no point
    if (calcVerticiInterni(c + 0.05 * primo, true) == 0 || nVerticiInterni < nLati) {
        for (int j = 0; j < nLati; ++j)
            perLato.bracciLato[j] = 0;
        return 1;
    }
    // One entry more than the sides is copied, so that B[j + 1] also exists for the last side,
    // where it repeats B[0] when corners and sides are equal in number.
    std::vector<Punto2D> B(puntiInterni.begin(), puntiInterni.begin() + nLati + 1);
    RigheStaffe R{perLato.ferriStaffeLato, perLato.bracciLato, B};
    const double phiL = opz.diamLongRichiesto;
    // Hr is the length given to a leg over the full height: the height less both covers and 1 cm,
    // so 50 with a cover of 3 gives 43.
    const double H = dimForma(2), Hr = H - 2 * c - 1;
    const bool conBracci = opz.nBracciX > 0 || opz.nBracciY > 0;
    bool valida = true;
    auto u = [&](int a, int b) { return versore(B[a], B[b]); };
    switch (tipoSezione) {
    case sezRettangolare:
        for (int j = 0; j < nLati; ++j)
            R.su(j, B[j], B[j + 1]);
        break;
    case sezT: {
        if (nLati < 8)
            break;
        R.su(7, B[0], B[7]);
        // Each web face starts at its bottom corner and runs for Hr, past the underside of the
        // flange, because the leg goes on up to the top bars. When legs are asked the two ends of
        // the run are added as points too.
        for (auto [j, a, b] : {std::array{0, 0, 1}, std::array{6, 7, 6}}) {
            Punto2D q = B[a] + u(a, b) * Hr;
            R.su(j, B[a], q);
            if (conBracci)
                R.append(j, {B[a], q});
        }
        // The overhang of the flange on one side of the web: 80 over 30 gives 25. Taking it off at
        // both ends keeps the top points over the web, facing those at the bottom.
        double e = (dimForma(4) - dimForma(1)) / 2;
        R.su(3, B[3] + u(3, 4) * e, B[4] - u(3, 4) * e);
        break;
    }
    case sezI: {
        if (nLati < 12)
            break;
        // eb and et are the overhangs of the bottom and top flanges. Moving in by them from the
        // flange corners gives web lines that run from the bottom bars to the top ones through
        // both flanges, instead of stopping at the web's own vertices.
        double eb = (dimForma(5) - dimForma(1)) / 2, et = (dimForma(4) - dimForma(1)) / 2;
        Punto2D w = u(0, 11), t = u(5, 6);
        Punto2D p2 = B[0] + w * eb, q2 = B[5] + w * et, p8 = B[11] - w * eb, q8 = B[6] - w * et;
        R.su(2, p2, q2);
        R.su(8, p8, q8);
        if (conBracci) {
            R.append(2, {p2, q2});
            R.append(8, {p8, q8});
        }
        R.su(5, B[5] + t * et, B[6] - t * et);
        R.su(11, B[0] + w * eb, B[11] - w * eb);
        break;
    }
    case sezC: {
        // The distance between the bar lines on the two faces of the web: thickness less two
        // covers and one diameter, half a bar at each face. 30 with a cover of 3 and 16 mm bars
        // gives 22.4.
        double lw = dimForma(1) - 2 * c - 0.1 * phiL;
        valida = lw > 0;   // a web thinner than its covers and bars has no inner face
        if (nLati < 8 || !valida)
            break;
        Punto2D w = u(0, 1);
        R.su(0, B[0], B[1]);
        // The lengths of sides 6 and 2 measure the flanges between their bar lines, so these two
        // points lie level with the inner bars of the flanges. They are added whatever the number
        // of legs, as are q1 and q7 below.
        R.append(0, {B[0] + w * lunghezza(B[6], B[7]), B[1] - w * lunghezza(B[2], B[3])});
        Punto2D q1 = B[1] + u(1, 2) * lw, q7 = B[0] + u(0, 7) * lw;
        R.su(1, B[1], q1);
        R.append(1, q1);
        // The inner face is side 0 shifted by lw, so it runs over the full height and not just
        // between the flanges.
        R.su(4, B[0] + u(1, 2) * lw, B[1] + u(1, 2) * lw);
        R.su(7, B[0], q7);
        R.append(7, q7);
        break;
    }
    case sezL: valida = posFerriStaffeL(B); break;
    case sezTRovescia: posFerriStaffeTRovescia(B); break;
    default: break;
    }
    // A shape whose dimensions do not fit together (a web wider than its flange, flanges
    // thicker than the height, a leg thinner than its covers) would put bars outside the
    // concrete or in its cover: it gets none.
    if (!valida || !puntiNellaSezione(perLato.ferriStaffeLato)) {
        // One bad point empties all the sides, since a partial set of legs would not close into
        // stirrups.
        diagnostiche.erroreInterno("CalcComm::calcPosFerriStaffe() punto fuori sezione");
        for (auto& r : perLato.ferriStaffeLato)
            r.clear();
    }
    // From here the counts include the end points and crossings added above, so they can exceed
    // those of calcNumFerriStaffe.
    for (int j = 0; j < nLati; ++j)
        perLato.bracciLato[j] = static_cast<int32_t>(perLato.ferriStaffeLato[j].size());
    return 1;
}

// True when each point that is not marked empty lies inside the outline or within 1e-9 of it; rows
// without points pass. Infinite or undefined coordinates count as outside.
bool CalcComm::puntiNellaSezione(const std::vector<std::vector<Punto2D>>& righe) const
{
    std::vector<double> x, y;
    for (int i = 0; i < nVertici; ++i) {
        x.push_back(sezione.contorno[i].x);
        y.push_back(sezione.contorno[i].y);
    }
    auto dentro = [&](const Punto2D& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) &&
               puntoInPoligono(p.x, p.y, x.data(), y.data(), nVertici, 1e-9) == 1;
    };
    for (const auto& riga : righe)
        for (const Punto2D& p : riga)
            if (!vuoto(p) && !dentro(p))
                return false;
    return true;
}

// Gives false only when legs are asked and an arm has no room between its bar lines. An outline
// with fewer than six sides gives true and no points.
bool CalcComm::posFerriStaffeL(const std::vector<Punto2D>& B)
{
    const double c = opz.copriferro, phiL = opz.diamLongRichiesto, dm = opz.dimMinBracci;
    const double tv = dimForma(1), H = dimForma(2), larg = dimForma(5), th = dimForma(6);
    const double lv = tv - 2 * c - 0.1 * phiL, lh = th - 2 * c - 0.1 * phiL;
    const bool conStaffe = opz.nBracciX > 0 || opz.nBracciY > 0 || opz.nBracciX2 > 0 ||
                           opz.nBracciY2 > 0;
    if (conStaffe && (lv <= 0 || lh <= 0))
        return false;
    if (nLati < 6)
        return true;
    RigheStaffe R{perLato.ferriStaffeLato, perLato.bracciLato, B};
    R.su(1, B[1], B[2]);
    R.su(4, B[5], B[4]);
    // The inner faces are drawn from the outer corner's side, lv or lh away from B[0], so each
    // line crosses the junction and spans the whole height or width.
    R.su(2, B[0] + versore(B[0], B[5]) * lv, B[2]);
    R.su(3, B[0] + versore(B[0], B[1]) * lh, B[4]);
    auto piu1 = [this](int n) { return n + (opz.staffeAffiancate == 0 && n > 1 ? 1 : 0); };
    // the outer faces carry the legs of both arms: the whole face first, then the arm
    auto faccia = [&](int j, int estremo, int n1, int n2, bool secondo, double l2) {
        perLato.ferriStaffeLato[j].clear();
        Punto2D w = versore(B[0], B[estremo]);
        double l = lunghezza(B[0], B[estremo]);
        int m = piu1(n1);
        // The first family leaves out both ends, the second includes its far end at l2, the inner
        // bar line of the arm. With m = 3 over 60 the points are at 20 and 40; with m2 = 2 over 20
        // they are at 10 and 20.
        for (int i = 1; m > 0 && i < m; ++i)
            R.append(j, B[0] + w * (i * l / m));
        int m2 = n2 > 0 && secondo ? piu1(n2) : 0;
        for (int i = 1; i <= m2; ++i)
            R.append(j, B[0] + w * (i * l2 / m2));
    };
    // The dimension tests for the second family are those calcNumFerriStaffe applies to the same
    // legs, so the outer face agrees with the inner one.
    faccia(0, 1, opz.nBracciY, opz.nBracciY2, dm <= th && dm <= larg, lh);
    faccia(5, 5, opz.nBracciX2, opz.nBracciX, dm <= tv && dm <= H, lv);
    return true;
}

void CalcComm::posFerriStaffeTRovescia(const std::vector<Punto2D>& B)
{
    RigheStaffe R{perLato.ferriStaffeLato, perLato.bracciLato, B};
    const SottotipoTRovescia v = sottoTipoSezione;
    const double c = opz.copriferro, H = dimForma(2), Hr = H - 2 * c - 1;
    const double salita = H - dimForma(3) - dimForma(6);   // H - t - h
    const double wL = dimForma(4), wR = dimForma(5);
    auto u = [&](int a, int b) { return versore(B[a], B[b]); };
    // a rib face from corner a toward corner b, with the point at the wing's level first
    auto faccia = [&](int j, int a, int b, bool conSalita) {
        if (conSalita)
            R.append(j, B[a] + u(a, b) * salita);
        // The steps cover Hr from the corner, not the length of the side a to b, so they continue
        // below the wing into the base.
        R.passi(j, B[a], u(a, b), Hr);
    };
    if (senzaAli(v)) {
        for (int j = 0; j < nLati; ++j)
            R.su(j, B[j], B[j + 1]);
    } else if (aliBasse(v) && dueAli(v) && nLati >= 8) {
        R.su(3, B[3], B[4]);
        faccia(2, 3, 2, aliInclinate(v));
        faccia(4, 4, 5, aliInclinate(v));
        // Moving in by the wing widths leaves the stretch of the bottom side under the rib.
        Punto2D p = B[0] + u(0, 7) * wL, q = B[7] - u(0, 7) * wR;
        R.su(7, p, q);
        R.append(7, {p, q});
    } else if (aliBasse(v) && soloAlaDestra(v) && nLati >= 6) {
        R.su(1, B[1], B[2]);
        // This face is stepped from the bottom up, yet this point is measured down from the top
        // corner, which puts it at the level that faccia uses on the opposite face.
        R.append(0, B[1] - u(0, 1) * salita);
        R.passi(0, B[0], u(0, 1), Hr);
        faccia(2, 2, 3, aliInclinate(v));
        R.su(5, B[0], B[5] - u(0, 5) * wR);
    } else if (aliBasse(v) && soloAlaSinistra(v) && nLati >= 6) {
        R.su(3, B[3], B[4]);
        faccia(2, 3, 2, aliInclinate(v));
        R.append(4, B[4] - u(5, 4) * salita);
        R.passi(4, B[5], u(5, 4), Hr);
        R.su(5, B[0] + u(0, 5) * wL, B[5]);
    } else if (aliAlte(v)) {
        staffeCostola();
    }
}

// The rib rectangle of the inverted-T variants whose wings are as tall as the rib, built
// on the outline's own vertices; false when its top side has no length.
bool CalcComm::rettangoloCostola(Punto2D R[5]) const
{
    const SottotipoTRovescia v = sottoTipoSezione;
    const auto& V = sezione.contorno;
    // the last vertex read: a sloping wing adds a side to the four of the rectangle
    const int ultimo = aliInclinate(v) ? (dueAli(v) ? 5 : 4) : 3;
    if (!aliAlte(v) || nVertici <= ultimo)
        return false;
    const double primo = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
    // Cover plus half the first bar in cm, the same distance calcPosFerriStaffe uses for its bar
    // line.
    const double d = opz.copriferro + 0.05 * primo, wL = dimForma(4), wR = dimForma(5);
    // the top side, after the left wing's slope when there is one
    int a = aliInclinate(v) && alaSinistra(v) ? 2 : 1;
    if (lunghezza(V[a], V[a + 1]) == 0)
        return false;
    Punto2D u = versore(V[a], V[a + 1]);
    using enum SottotipoTRovescia;
    switch (v) {
    case aliAlteEntrambeInclinate:
        // On a sloping side the rectangle reaches d - 1 beyond the rib's face: with d = 3.8 its
        // corners move 2.8 into the wing. Top and bottom move along the same direction u, so the
        // rectangle keeps vertical sides only if the top side is horizontal.
        R[0] = V[0] + u * (wL - d + 1); R[1] = V[2] - u * (d - 1);
        R[2] = V[3] + u * (d - 1); R[3] = V[5] - u * (wR - d + 1);
        break;
    case aliAlteSoloSinistraInclinata:
        R[0] = V[0] + u * (wL - d + 1); R[1] = V[2] - u * (d - 1); R[2] = V[3]; R[3] = V[4];
        break;
    case aliAlteSoloDestraInclinata:
        R[0] = V[0]; R[1] = V[1]; R[2] = V[2] + u * (d - 1); R[3] = V[4] - u * (wR - d + 1);
        break;
    case aliAlteEntrambePiane:
        R[0] = V[0] + u * wL; R[1] = V[1] + u * wL; R[2] = V[2] - u * wR; R[3] = V[3] - u * wR;
        break;
    case aliAlteSoloDestraPiana:
        R[0] = V[0]; R[1] = V[1]; R[2] = V[2] - u * wR; R[3] = V[3] - u * wR;
        break;
    default:   // the left wing alone, flat
        R[0] = V[0] + u * wL; R[1] = V[1] + u * wL; R[2] = V[2]; R[3] = V[3];
        break;
    }
    R[4] = R[0];
    return true;
}

// The legs come straight from the options here, not from the counts per side. The four lists
// replace rows 0 to 3 instead of being appended, and the rows stay empty when the rib gives no
// rectangle.
void CalcComm::staffeCostola()
{
    Punto2D R[5];
    if (!rettangoloCostola(R))
        return;
    const double primo = opz.diametri && opz.nDiametri > 0 ? opz.diametri[0] : 0;
    ListeRettangolo liste;
    drawStaffeMultiple_(R, primo, opz.copriferro, opz.staffeAffiancate, opz.nBracciX,
                        opz.nBracciY, liste, &diagnostiche);
    for (int j = 0; j < 4 && j < nLati; ++j)
        perLato.ferriStaffeLato[j] = liste[j];
}

void CalcComm::mostraFerri(uint32_t colore)
{
    if (fdc)
        disegnaFerri(fdc, coordFerri, areeFerri, numeroFerri(), colore);
}
