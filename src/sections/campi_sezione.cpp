/*
 * Describes the input fields of each concrete family and steel profile, and turns a list of typed
 * values into a section. The tables give label, member, range and threshold; the applying
 * functions write the values into the members by position, then build the outline and place it.
 * Concrete values come in cm and steel ones in mm, stored as cm. The last two functions serve as
 * gates: they report what is wrong through erroreId and return 0 when the section cannot be used.
 */
#include "sections/campi_sezione.h"

#include "foundation/testi.h"
#include "sections/import_vertici.h"
#include "sections/profilatario.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {
using F = FormaSez;
using C = CampoSezione;
constexpr double pi = std::numbers::pi;

// The largest value comes before the smallest in the arguments, so that most fields can leave the
// lower bound at 0.01.
C c(int testo, double F::* m, double mx, double mn = 0.01) { return {testo, nullptr, m, mn, mx}; }
// The flag only marks the field: leggiCampi does not look at it, so a disabled rotation is still
// read from the list and applied.
C rotazione(bool abilitato = true)
{
    C r{11105, nullptr, &F::angoloRotazione, -360, 360, Soglia::nessuna};
    r.abilitato = abilitato;
    return r;
}
// The null member is what marks the side count; leggiCampi sends such a field to nLati as a
// rounded integer.
C lati() { return {11123, nullptr, nullptr, 3, 100, Soglia::nessuna, 0, 1, 0, 4}; }
// A positive value is the side of the polygon, a negative one its radius with the sign turned.
// Just an exact 0 has no meaning and becomes 1.
C latoORaggio() { return {11124, nullptr, &F::base, -300, 300, Soglia::zero, 0, 1}; }
// Works on a copy and returns it, so that a table entry can wrap c() and change its threshold in
// one expression.
C conSoglia(C r, Soglia s, double limite, double sostituto)
{
    r.soglia = s;
    r.limite = limite;
    r.sostituto = sostituto;
    return r;
}

// The wall of a hollow circle may reach its radius: -1 stands for the current base.
constexpr double finoAllaBase = -1;

// The order of the fields in an entry is the order in which callers must pass the values, since
// leggiCampi pairs them by index. Moving a field here without moving the value there would fill
// the wrong member. The map is static, so references into it stay valid.
const std::map<TipoSezione, std::vector<C>>& tabellaConcreto()
{
    static const std::map<TipoSezione, std::vector<C>> t = {
        {sezRettangolare, {c(11103, &F::base, 500), c(11104, &F::altezza, 500), rotazione(false)}},
        {sezRettangolareCava, {c(11103, &F::base, 500), c(11104, &F::altezza, 500),
                               c(11109, &F::spessoreSup, 300), c(11110, &F::spessoreInf, 300),
                               rotazione(false)}},
        {sezCircolare, {c(11121, &F::base, 300)}},
        {sezCircolareCava, {c(11121, &F::base, 300), c(11122, &F::spessoreSup, finoAllaBase)}},
        {sezPoligonale, {lati(), latoORaggio(), rotazione()}},
        {sezPoligonaleCava, {lati(), latoORaggio(), c(11122, &F::spessoreSup, 300), rotazione()}},
        {sezTrapezoidale, {c(11107, &F::baseSup, 500), c(11108, &F::baseInf, 500),
                           c(11104, &F::altezza, 500), rotazione(false)}},
        {sezT, {c(11125, &F::base, 300), c(11126, &F::altezza, 500), c(11120, &F::spessoreSup, 300),
                c(11119, &F::baseSup, 300), rotazione()}},
        {sezI, {c(11125, &F::base, 300), c(11126, &F::altezza, 500), c(11127, &F::baseSup, 1000),
                [] { C r = c(11128, &F::spessoreSup, 500); r.lunghezza = 7; return r; }(),
                c(11129, &F::baseInf, 500), c(11130, &F::spessoreInf, 500), rotazione()}},
        {sezC, {c(11125, &F::base, 300), c(11126, &F::altezza, 500), c(11112, &F::baseInf, 300),
                c(11113, &F::spessoreInf, 300), rotazione()}},
        {sezL, {c(11125, &F::base, 300), c(11126, &F::altezza, 300), c(11119, &F::baseInf, 300),
                c(11120, &F::spessoreInf, 300), rotazione()}},
        {sezV, {c(11114, &F::altezza, 300), c(11115, &F::base, 300), c(11116, &F::baseInf, 300),
                c(11117, &F::spessoreInf, 300),
                conSoglia(c(11118, &F::angoloV, 300), Soglia::nessuna, 0, 0), rotazione()}},
        {sezTRovescia, {c(11131, &F::base, 300), c(11132, &F::altezza, 500),
                        c(11133, &F::spessoreSup, 300),
                        conSoglia(c(11134, &F::spessoreInf, 300), Soglia::sopra, 0, 0),
                        conSoglia(c(11135, &F::baseSup, 300), Soglia::sopra, 0, 0),
                        conSoglia(c(11136, &F::baseInf, 300), Soglia::sopra, 0, 0)}},
    };
    return t;
}

// Steel fields: label, member, range in mm, floor in cm.
C p(const char* e, double F::* m, double mn, double mx, double limite, double sostituto,
    bool abilitato = false)
{
    // The range is in mm but limite and sostituto are in cm, because the threshold is applied
    // after the scaling. A height of 5 mm becomes 0.5 cm, which is not above the limit of 1, and
    // so turns into 10 cm.
    C r{0, e, m, mn, mx, Soglia::sopra, limite, sostituto, 1, 6};
    r.abilitato = abilitato;
    return r;
}
C h() { return p("h:", &F::altezza, 10, 3000, 1, 10); }
C tw() { return p("tw:", &F::base, 0.1, 100, 0.01, 1); }
C bs() { return p("bs:", &F::baseSup, 10, 3000, 1, 5); }
C ts() { return p("ts:", &F::spessoreSup, 0.1, 100, 0.01, 1); }
C bi() { return p("bi:", &F::baseInf, 10, 3000, 1, 5); }
C ti() { return p("ti:", &F::spessoreInf, 0.1, 100, 0.01, 1); }
C r(double mn = 0) { return p("r:", &F::raggioRaccordo, mn, 500, 0, 1); }
C d(const char* e) { return p(e, &F::distanzaProfili, 0, 500, 0, 1, true); }

const std::map<TipoSezione, std::vector<C>>& tabellaAcciaio()
{
    // Here distanzaProfili is a main measure of the box, with a floor of 1 cm, unlike the gap
    // between paired profiles that d() describes.
    static const std::vector<C> cassone = {h(), tw(), p("d:", &F::distanzaProfili, 10, 3000, 1, 5),
                                           bs(), ts(), bi(), ti()};
    static const std::vector<C> doppioL = {h(), tw(), bs(), d("d1:"),
                                           p("d2:", &F::spessoreAnimaCentrale, 0, 500, 0, 1, true), r()};
    static const std::map<TipoSezione, std::vector<C>> t = {
        {profTubo, {p("d:", &F::base, 1, 3000, 1, 10), p("tw:", &F::spessoreSup, 0.1, finoAllaBase, 0.01, 1)}},
        {profCavoQuadrato, {h(), p("tw:", &F::spessoreSup, 0.1, 100, 0.01, 1)}},
        {profCavoRettangolare, {h(), p("b:", &F::base, 0.1, 3000, 0.01, 1),
                                p("tw:", &F::spessoreSup, 0.1, 100, 0.01, 1)}},
        {profCassone, cassone},
        {profCassoneConAnima, [] {
             // The central web is appended last, so the first seven values keep the positions they
             // have in the plain box.
             auto v = cassone;
             v.push_back(p("td:", &F::spessoreAnimaCentrale, 0, 500, 0.01, 1));
             return v;
         }()},
        {profPiatto, {h(), tw()}},
        {profT, {h(), tw(), bs(), ts(), r()}},
        {profC, {h(), tw(), bs(), ts(), r()}},
        {profI, {h(), tw(), bs(), ts(), bi(), ti(), r()}},
        {profIRinforzatoSopra, {h(), tw(), bs(), ts(), bi(), ti(),
                                p("brs:", &F::basePiattoSup, 10, 3000, 1, 5),
                                p("trs:", &F::spessorePiattoSup, 0.1, 100, 0.01, 1), r()}},
        {profIRinforzato, {h(), tw(), bs(), ts(), bi(), ti(),
                           p("brs:", &F::basePiattoSup, 10, 3000, 1, 5),
                           p("trs:", &F::spessorePiattoSup, 0.1, 100, 0.01, 1),
                           p("bri:", &F::basePiattoInf, 10, 3000, 1, 5),
                           p("tri:", &F::spessorePiattoInf, 0.1, 100, 0.01, 1), r()}},
        {profDueCInterne, {h(), tw(), bs(), ts(), d("d:"), r()}},
        {profDueCEsterne, {h(), tw(), bs(), ts(), d("d:"), r()}},
        {profL, {h(), tw(), bs(), r(0.1)}},
        {profDueLInterne, {h(), tw(), bs(), d("d1:"), r()}},
        {profDueLEsterne, {h(), tw(), bs(), d("d1:"), r()}},
        {profDueLFarfalla, doppioL},
        {profQuattroLCroce, doppioL},
    };
    return t;
}

// An unknown type gives a reference to a static empty list, never to a temporary; the applying
// functions take an empty list as a sign to leave the section alone.
const std::vector<C>& cerca(const std::map<TipoSezione, std::vector<C>>& t, TipoSezione tipo)
{
    static const std::vector<C> nessuno;
    auto i = t.find(tipo);
    return i == t.end() ? nessuno : i->second;
}

double conSoglia(const C& campo, double v)
{
    // Written as a negated comparison so that a NaN is replaced too, as is a value equal to the
    // limit.
    if (campo.soglia == Soglia::sopra && !(v > campo.limite))
        return campo.sostituto;
    // Negative values pass, as they carry a radius.
    if (campo.soglia == Soglia::zero && v == 0)
        return campo.sostituto;
    return v;
}

// Stops at the shorter of the two lists, so members without a value keep what they had. The scale
// is 1 for concrete and 0.1 for steel; the side count is neither scaled nor put through a
// threshold.
void leggiCampi(F& s, const std::vector<C>& campi, const std::vector<double>& valori, double scala)
{
    for (size_t i = 0; i < campi.size() && i < valori.size(); ++i) {
        if (campi[i].membro)
            s.*campi[i].membro = conSoglia(campi[i], valori[i] * scala);
        else
            s.nLati = static_cast<int32_t>(std::lround(valori[i]));
    }
}

// The wall of a hollow polygon must leave an opening: R - t / cos(a/2) > 0.
void limitaPoligonoCavo(F& s)
{
    // The angle at the centre under one side; nLati must already be clamped, since 0 would divide
    // by zero.
    double a = 2 * pi / s.nLati;
    // A side s gives the radius s / (2 sin(a/2)): a hexagon with side 30 has a = 60 degrees and a
    // radius of 30.
    double raggio = s.base > 0 ? std::fabs(s.base * 0.5 / std::sin(a / 2)) : std::fabs(s.base);
    // The wall is measured square to the side, so dividing by the cosine gives its extent along
    // the radius. The cut leaves an inner radius of 1: for that hexagon a wall of 26 takes 30.02
    // of the radius and is reduced to 0.866 * 29, about 25.1.
    if (raggio - s.spessoreSup / std::cos(a / 2) <= 0)
        s.spessoreSup = std::cos(a / 2) * (raggio - 1);
}

// Brings measures that contradict each other back to a shape that can be built, before the outline
// is made. It corrects silently; controllaSezione is the one that reports.
void limitiFamiglia(F& s)
{
    // Keeps base and height from being equal: a 30 by 30 square gets a height of 30.000001.
    auto diversi = [&] { if (std::fabs(s.base - s.altezza) < 1e-6) s.altezza += 1e-6; };
    switch (s.tipoSezione) {
    case sezRettangolare: diversi(); break;
    case sezRettangolareCava:
        diversi();
        // The top and bottom walls have the thickness spessoreSup, the side walls spessoreInf. A
        // wall cut to exactly half closes the hole, and the strict comparison in controllaSezione
        // then refuses it.
        if (2 * s.spessoreSup > s.altezza) s.spessoreSup = s.altezza / 2;
        if (2 * s.spessoreInf > s.base) s.spessoreInf = s.base / 2;
        break;
    case sezCircolareCava: if (s.spessoreSup > s.base) s.spessoreSup = s.base; break;
    // The clamp allows more sides than controllaSezione accepts, so a count above 100 is still
    // reported there.
    case sezPoligonale: s.nLati = std::clamp(s.nLati, 3, 118); break;
    case sezPoligonaleCava:
        // The clamp must come first, because limitaPoligonoCavo divides by the number of sides.
        s.nLati = std::clamp(s.nLati, 3, 58);
        limitaPoligonoCavo(s);
        break;
    case sezT:
        if (s.spessoreSup > s.altezza) s.spessoreSup = s.altezza;
        if (s.baseSup < s.base) s.baseSup = s.base;
        break;
    // The C has fields for the lower flange alone; the upper one is made equal to it.
    case sezC: s.baseSup = s.baseInf; s.spessoreSup = s.spessoreInf; break;
    // This family has no rotation field, so an angle left in the section by another family would
    // otherwise be applied by ruotaVertici.
    case sezTRovescia: s.angoloRotazione = 0; break;
    default: break;
    }
}

// Relies on the order of the enumerators: a type inserted between these two would be centred as
// well.
bool centrata(TipoSezione t) { return t >= sezTrapezoidale && t <= sezV; }
bool ruotata(TipoSezione t) { return t != sezCircolare && t != sezCircolareCava; }

// The negated comparison makes a NaN fail along with zero and negative values.
bool positivi(std::initializer_list<double> v)
{
    for (double x : v)
        if (!(x > 0)) return false;
    return true;
}

// One rule: its text when it fails.
bool regola(bool passa, int testo)
{
    if (!passa)
        erroreId(testo);
    return passa;
}
}  // namespace

// A type without an entry shows the fields of the rectangle, whereas applicaCampiFamiglia does
// nothing for such a type.
const std::vector<CampoSezione>& campiFamiglia(TipoSezione tipo)
{
    const auto& t = tabellaConcreto();
    return t.count(tipo) ? t.at(tipo) : t.at(sezRettangolare);
}

const std::vector<CampoSezione>& campiProfilato(TipoSezione tipo) { return cerca(tabellaAcciaio(), tipo); }

void applicaCampiFamiglia(FormaSez& s, const std::vector<double>& valori)
{
    const auto& campi = cerca(tabellaConcreto(), s.tipoSezione);
    if (campi.empty())
        return;
    leggiCampi(s, campi, valori, 1.0);
    // The measures are corrected before the outline is built from them, and the vertices are
    // centred before they are turned. Changing a measure after this point would leave the vertices
    // behind.
    limitiFamiglia(s);
    s.costruisciContorno();
    if (centrata(s.tipoSezione))
        s.centraSuBaricentro();
    if (ruotata(s.tipoSezione))
        s.ruotaVertici(s.angoloRotazione);
}

void applicaCampiProfilato(FormaSez& s, const std::vector<double>& valoriMm)
{
    const auto& campi = campiProfilato(s.tipoSezione);
    if (campi.empty())
        return;
    leggiCampi(s, campi, valoriMm, 0.1);
    // The square tube has a single size field, the height, so the base has to be copied before the
    // profile is built.
    if (s.tipoSezione == profCavoQuadrato)
        s.base = s.altezza;
    costruisciProfilo(s);
    s.centraSuBaricentro();
}

// Tests the measures by family and then the vertices of whatever type, and returns 1 only if
// everything passed. It changes nothing in the section.
int controllaSezione(const FormaSez& s)
{
    bool ok = true;
    // regola stands before ok in the conjunction so that it runs even after a failure: the user
    // gets a message for each broken rule, not just the first.
    auto r = [&](bool passa, int testo) { ok = regola(passa, testo) && ok; };
    switch (s.tipoSezione) {
    case sezGenerica: r(s.diametroEquivalente > 0, 10356); break;
    case sezRettangolare: r(positivi({s.base, s.altezza}), 10357); break;
    case sezRettangolareCava:
        r(positivi({s.base, s.altezza, s.spessoreSup, s.spessoreInf}), 10357);
        r(2 * s.spessoreSup < s.altezza, 10358);
        r(2 * s.spessoreInf < s.base, 10359);
        break;
    case sezCircolare: r(positivi({s.base}), 10357); break;
    case sezCircolareCava:
        r(positivi({s.base, s.spessoreSup}), 10357);
        // Strict, so a wall as thick as the radius, which limitiFamiglia lets through, is refused
        // here.
        r(s.spessoreSup < s.base, 10355);
        break;
    case sezPoligonale: r(s.nLati <= 100, 10360); break;
    case sezPoligonaleCava: {
        r(s.nLati <= 100, 10360);
        // A wall given with a radius (negative base) is checked against that radius.
        double misura = s.base > 0 ? s.base : -s.base;
        r(s.spessoreSup > 0 && s.spessoreSup <= misura, 10355);
        break;
    }
    case sezTrapezoidale: r(positivi({s.altezza, s.baseSup, s.baseInf}), 10357); break;
    case sezT:
        r(positivi({s.base, s.altezza, s.spessoreSup, s.baseSup}), 10357);
        r(s.altezza > s.spessoreSup, 10361);
        r(s.baseSup > s.base, 10362);
        break;
    case sezI:
        r(positivi({s.base, s.altezza, s.spessoreSup, s.baseSup, s.baseInf, s.spessoreInf}), 10357);
        r(s.spessoreSup + s.spessoreInf < s.altezza, 10365);
        r(s.baseSup > s.base && s.baseInf > s.base, 10362);
        break;
    case sezC:
        r(positivi({s.base, s.altezza, s.baseInf, s.spessoreInf}), 10357);
        r(2 * s.spessoreInf < s.altezza, 10365);
        r(s.baseInf > s.base, 10362);
        break;
    case sezL:
        r(positivi({s.base, s.altezza, s.baseInf, s.spessoreInf}), 10357);
        r(s.altezza > s.spessoreInf, 10365);
        r(s.baseInf > s.base, 10362);
        break;
    case sezV: r(positivi({s.base, s.altezza, s.baseInf, s.spessoreInf}), 10357); break;
    case sezTRovescia:
        // Zero is accepted here, unlike in the other families, and so are flanges that together
        // fill the whole height.
        r(s.base >= 0 && s.altezza >= 0 && s.spessoreSup >= 0 && s.spessoreInf >= 0
              && s.baseSup >= 0 && s.baseInf >= 0, 10364);
        r(s.spessoreSup + s.spessoreInf <= s.altezza, 10366);
        break;
    default: break;
    }
    // A null pointer means that no vertex lies outside the limits; otherwise the vertex found is
    // reported and the section refused.
    if (const Vertice* fuori = verticeFuoriLimite(s.vertici.data(), s.nVertici)) {
        segnalaCoordinataFuoriLimite(*fuori);
        ok = false;
    }
    return ok ? 1 : 0;
}

// Closes the outline, then gives it its orientation, and returns 0 with a message if either test
// fails. The section is modified even then, as the closing comes first.
int chiudiEOrienta(FormaSez& s)
{
    s.chiudiContorno();
    // Only a free outline is tested for crossing itself; the other types skip this and go straight
    // to the orientation.
    if (s.tipoSezione == sezGenerica && contornoSiInterseca(s.vertici.data(), s.nVertici)) {
        erroreId(testoContornoIntersecato);
        return 0;
    }
    if (s.orientaOrario() == 0) {
        erroreId(10354);
        return 0;
    }
    return 1;
}
