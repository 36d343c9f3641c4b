// Construction of the section engine: the outline copy, the per-side arrays, the
// diameter rules and the section-dimension rules of seismic sections.
#include "section_engine/calc_comm.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <cmath>
#include <numbers>
#include <utility>

using std::numbers::pi;

// Analyses the shape's outline and delegates to the constructor that takes a finished analysis, so
// both ways of building share one set-up. formaSez_ is dereferenced at once and must not be null.
CalcComm::CalcComm(MaterialeSezione* materiale_, const FormaSez* formaSez_,
                   int32_t* nFerri_, Punto2D* const* coordFerri_, double* areeFerri_,
                   DatiSoll* soll_, RisulSez2* risul_, const OpzioniCalcComm& opzioni, FDC* fdc_)
    : CalcComm(materiale_, formaSez_, analizzaSezione(*formaSez_, maxLati), nFerri_, coordFerri_,
               areeFerri_, soll_, risul_, opzioni, fdc_)
{
}

// The order of the body matters. copiaContorno comes first because nLati sizes the arrays by side,
// and impostaTipoElemento comes before impostaSpilli, regolaDiametri and verificaDimensioni, which
// all branch on risul->tipoVerifica. The material and the results record must exist; the load
// table may be null.
CalcComm::CalcComm(MaterialeSezione* materiale_, const FormaSez* formaSez_,
                   SezioneAnalizzata analizzata, int32_t* nFerri_, Punto2D* const* coordFerri_,
                   double* areeFerri_, DatiSoll* soll_, RisulSez2* risul_,
                   const OpzioniCalcComm& opzioni, FDC* fdc_)
    : materiale(materiale_), nFerri(nFerri_), sezione(std::move(analizzata)),
      coordFerri(coordFerri_), areeFerri(areeFerri_), formaSez(formaSez_), opz(opzioni),
      soll(soll_), risul(risul_), fdc(fdc_)
{
    // The engines rewrite derived values of their material: they work on a copy, so the
    // caller's (an archive element) stays as it was.
    materialeProprio = *materiale_;
    // The pointer now refers to a member of this same object, so a memberwise copy of the engine
    // would still point into the first one; the header deletes copying.
    materiale = &materialeProprio;
    copiaContorno();
    // One entry at least, even with no load table or an empty one, so index 0 can be used in every
    // case.
    angoliComb.assign(soll ? std::max(soll->numComb, 1) : 1, 0.0);
    // The record is the caller's and may hold an earlier result. impostaSpilli only ever sets this
    // flag to 1, and a circle never gets there, so it is cleared here.
    risul->legatureSismiche = 0;
    if (circolare()) {
        impostaTipoElemento();
        perLato.areaMinLato.assign(std::max(nLati, 1), 0.0);
    } else {
        // Each slot starts with fineLista (-1000000) as its x, which cannot be mistaken for a
        // coordinate of a section measured in cm.
        perLato.posFerriLato.assign(nLati,
                                    std::vector<Punto2D>(posizioniLato, Punto2D{fineLista, 0}));
        perLato.areeFerriLato.assign(nLati, std::vector<double>(posizioniLato, 0.0));
        perLato.posFerroAngolo.assign(nLati + 1, Punto2D{});
        perLato.areaFerroLato.assign(nLati, 0.0);
        perLato.areaMinLato.assign(nLati, 0.0);
        perLato.areaFerriIntLato.assign(nLati, 0.0);
        impostaFerriSpigoli();
        perLato.ferriStaffeLato.assign(nLati, {});
        perLato.ferriSpilliLato.assign(nLati, {});
        // Without a list of diameters no stirrup bars are counted or placed here.
        if (opz.diametri) {
            calcNumFerriStaffe();
            calcPosFerriStaffe();
        }
        impostaTipoElemento();
        impostaSpilli();
        posizionaReggiSpilloni();
        // -1 in the options asks the engine to find the side itself; another value is taken as it
        // stands, without a check against nLati.
        risul->latoArma2 = opz.latoArma2Dato == -1 ? trovaLatoArma2() : opz.latoArma2Dato;
        risul->latoArma1 = opz.latoArma1Dato == -1 ? trovaLatoArma1() : opz.latoArma1Dato;
    }
    diamMinStaffe = 6.0;
    // The 8 mm apply to a column under the seismic rules of a code outside the NTC, such as DM
    // 1996; in the other cases 6 mm stay.
    if (sismica() && risul->tipoVerifica == TipoElemento::pilastro)
        diamMinStaffe = normativa::ntc(opz.codiceNormativa) ? 6.0 : 8.0;
    // This may rewrite opz.diamLongRichiesto, so opzioni() can differ from what the caller passed.
    regolaDiametri();
    verificaDimensioni();
}

// vertici holds addresses of points inside sezione.contorno. They stay valid for the engine's life
// because sezione is a const member, whose outline is never resized.
void CalcComm::copiaContorno()
{
    nVertici = sezione.nVertici;
    nLati = sezione.nLati;
    tipoSezione = sezione.tipo;
    sottoTipoSezione = sezione.sottotipo;
    vertici.clear();
    for (const Punto2D& p : sezione.contorno)
        vertici.push_back(&p);
}

// The two families of codes are switched differently. DM 1996 needs both a seismic zone and its
// own flag, while the normeTecniche codes count as seismic whatever zonaSismica says, unless
// senzaRegoleSismiche is set. Code that depends on the zone has to test it separately, as
// impostaSpilli does.
bool CalcComm::sismica() const
{
    const Normativa c = opz.codiceNormativa;
    return (opz.zonaSismica && c == normativa::dm1996 && opz.sismicaDM96) ||
           (normativa::normeTecniche(c) && !opz.senzaRegoleSismiche);
}

// Starts from the element type in the options and turns a beam into a column only under DM 1996
// with its seismic rules on. With no load table the given type stays.
void CalcComm::impostaTipoElemento()
{
    risul->tipoVerifica = opz.tipoElemento;   // tipoElementoRis
    bool regolaTravePilastro = normativa::italiana(opz.codiceNormativa) &&
                               risul->tipoVerifica == TipoElemento::trave && opz.zonaSismica &&
                               opz.codiceNormativa == normativa::dm1996 && opz.sismicaDM96;
    if (!regolaTravePilastro || !soll)
        return;
    // Five per cent of area times cubic strength, raised by half for limit states. For 1500 cm²
    // and 300 kg/cm² that is 22500 kg, or 33750 kg with the factor 1.5. The absolute value keeps
    // the limit positive whatever the sign of the area.
    double limite = 0.05 * std::fabs(sezione.area) * materiale->resistenzaCubica *
                    (opz.metodo == MetodoCalcolo::statiLimite ? 1.5 : 1.0);
    // Tension counts as much as compression, and a single combination over the limit is enough.
    for (int i = 0; i < soll->numComb; ++i)
        if (std::fabs(soll->N[i]) > limite) {
            risul->tipoVerifica = TipoElemento::pilastro;   // the beam carries a column's axial load
            return;
        }
}

// Returns the first entry that reaches the minimum, which is the smallest one only because the
// list is ascending. 0 means that there is no list or that no diameter is large enough.
double CalcComm::primoDiametroAlmeno(double minimo) const
{
    for (int i = 0; opz.diametri && i < opz.nDiametri; ++i)
        if (opz.diametri[i] >= minimo)
            return opz.diametri[i];
    return 0;
}

// Derives two diameters: diamMinLong for the section at large and diamLongSismico for the faces of
// a seismic one. They differ only for beams.
void CalcComm::regolaDiametri()
{
    const double* d = opz.diametri;
    double primo = d && opz.nDiametri > 0 ? d[0] : 0;
    if (d && opz.diamLongRichiesto > primo)
        opz.diamLongRichiesto = primo;
    diamMinLong = 0;
    switch (risul->tipoVerifica) {
    case TipoElemento::pilastro:
        // A column takes no less than 12 mm. A request that reaches 12 is kept, otherwise the list
        // decides: 8, 10, 14 gives 14.
        if (opz.diamLongRichiesto != 0 && opz.diamLongRichiesto >= 12) {
            diamMinLong = opz.diamLongRichiesto;
        } else if (double p = primoDiametroAlmeno(12); p > 0) {
            diamMinLong = opz.diamLongRichiesto = p;
        } else {
            // With no listed diameter of 12 mm or more the error is recorded and the work goes on
            // with 12, a value that is then not in the list.
            diagnostiche.errore("diametri", 20073);
            diamMinLong = opz.diamLongRichiesto = 12.0;
        }
        diamLongSismico = diamMinLong;
        break;
    case TipoElemento::trave: {
        diamMinLong = opz.diamLongRichiesto != 0 ? opz.diamLongRichiesto : primo;
        opz.diamLongRichiesto = diamLongSismico = diamMinLong;
        // The faces of a beam start from 14 mm under the NTC in a seismic zone and from 12 mm
        // elsewhere. With the list 8, 12, 14, 16 and no request, an NTC beam in a seismic zone
        // keeps diamMinLong at 8 while diamLongSismico rises to 14.
        double soglia = (normativa::ntc(opz.codiceNormativa) && opz.zonaSismica)
                            ? 14.0 : 12.0;
        // If nothing in the list reaches the threshold, faccia stays at the first diameter and no
        // error is raised.
        double faccia = primo;
        if (faccia < soglia)
            if (double p = primoDiametroAlmeno(soglia); p > 0)
                faccia = p;
        if (sismica() && diamLongSismico < faccia)
            if (double p = primoDiametroAlmeno(faccia); p > 0)
                diamLongSismico = p;
        break;
    }
    default:
        // Other element types have no minimum of their own: the request holds, and the first
        // listed diameter stands in for a missing one. With neither, the result is 0.
        if (opz.diamLongRichiesto == 0 && d && opz.nDiametri > 0)
            diamMinLong = opz.diamLongRichiesto = primo;
        else
            diamMinLong = opz.diamLongRichiesto;
        diamLongSismico = diamMinLong;
    }
}

// Every check starts as passed, so a section outside the seismic rules reports 1 throughout; its
// smallest and largest dimensions are recorded all the same.
void CalcComm::verificaDimensioni()
{
    RisulSez2& r = *risul;
    r.verDimMinPilastro = r.verRapportoLatiPilastro = r.verTerzaRegolaSezione = 1;
    r.verLarghezzaTrave = r.verRapportoTrave = 1;
    calcDimMinMax(&r.dimMinSez, &r.dimMaxSez);
    if (!sismica())
        return;
    double dMin = r.dimMinSez, dMax = r.dimMaxSez;
    if (r.tipoVerifica == TipoElemento::pilastro) {
        // Under the NTC a column is only asked for a 25 cm side; the other codes ask for 30 cm and
        // a side ratio of 0.3. A 25 x 100 section passes the first, but fails both of the others,
        // its ratio being 0.25.
        if (normativa::ntc(opz.codiceNormativa)) {
            if (dMin < 25)
                r.verDimMinPilastro = 0;
        } else {
            if (dMin < 30)
                r.verDimMinPilastro = 0;
            // dMax is negative when calcDimMinMax found no side to measure, so the test also skips
            // the ratio in that case.
            if (dMax > 0 && dMin / dMax < 0.3)
                r.verRapportoLatiPilastro = 0;
        }
    } else if (r.tipoVerifica == TipoElemento::trave) {
        TipoSezione t = tipoSezione;
        // Width and height are written to the record for these shapes only. For the rest the two
        // beam flags stay at 1 without any check.
        if (t == sezRettangolare || t == sezRettangolareCava || t == sezT || t == sezI || t == sezC || t == sezL) {
            r.larghezzaTrave = sezione.base;
            r.altezzaTrave = sezione.altezza;
            if (sezione.base < 20)
                r.verLarghezzaTrave = 0;
            // A 20 x 90 beam passes the width rule but fails here, with a ratio of 0.22.
            if (sezione.altezza > 0 && sezione.base / sezione.altezza < 0.25)
                r.verRapportoTrave = 0;
        }
    }
}

// For a circle sezione.base is the radius, so both results are the diameter. For the other shapes
// they are the shortest and longest sides; if no side counts, the starting values of plus and
// minus 1000000 come back.
void CalcComm::calcDimMinMax(double* minimo, double* massimo) const
{
    if (circolare()) {
        *minimo = *massimo = 2 * sezione.base;
        return;
    }
    *minimo = 1000000.0;
    *massimo = -1000000.0;
    auto vicini = [](const Punto2D& a, const Punto2D& b) {
        return std::fabs(a.x - b.x) <= 0.1 && std::fabs(a.y - b.y) <= 0.1;
    };
    const auto& v = sezione.contorno;
    for (int i = 0; i + 1 < nVertici; ++i) {
        bool fessura = false;   // the two edges of a slit are not sides of the section
        // Edge i belongs to a slit when another edge has the same two ends within 0.1 cm on each
        // axis, run in either direction. Left in, such edges could pass for the longest side.
        for (int j = 0; j + 1 < nVertici && !fessura; ++j)
            fessura = j != i && ((vicini(v[i], v[j]) && vicini(v[i + 1], v[j + 1])) ||
                                 (vicini(v[i], v[j + 1]) && vicini(v[i + 1], v[j])));
        if (fessura)
            continue;
        double l = std::hypot(v[i + 1].x - v[i].x, v[i + 1].y - v[i].y);
        *minimo = std::min(*minimo, l);
        *massimo = std::max(*massimo, l);
    }
}

// Marks every corner with 1 and then clears the re-entrant ones. The indices count from 0 and
// depend on the order in which the analysis lists the vertices of each shape.
void CalcComm::impostaFerriSpigoli()
{
    perLato.ferroSpigolo.fill(0);
    for (int j = 0; j < nLati; ++j)
        perLato.ferroSpigolo[j] = 1;
    auto rientrante = [this](std::initializer_list<int> indici) {
        for (int j : indici)
            perLato.ferroSpigolo[j] = 0;
    };
    switch (tipoSezione) {
    case sezT: rientrante({1, 6}); break;
    case sezI: rientrante({2, 3, 8, 9}); break;
    case sezC: rientrante({4, 5}); break;
    case sezTRovescia:
        // the corners where a lower wing meets the rib
        if (aliBasse(sottoTipoSezione) && dueAli(sottoTipoSezione))
            rientrante({2, 5});
        else if (aliBasse(sottoTipoSezione) && soloAlaDestra(sottoTipoSezione))
            rientrante({3});
        else if (aliBasse(sottoTipoSezione) && soloAlaSinistra(sottoTipoSezione))
            rientrante({2});
        break;
    default: break;
    }
}

namespace {
// Mode 0 takes the given number, mode 1 derives it from the spacing, and another mode gives 0. The
// division is cut, not rounded: a 60 cm side with 4 cm cover and 20 cm spacing gives 52 / 20 =
// 2.6, so 2.
int contaSpilli(int modo, int n, double passo, double dim, double copriferro, bool sismiche,
                double passoMax)
{
    int c = 0;
    if (modo == 0 && n > 0)
        c = n;
    else if (modo == 1 && passo > 0)
        c = static_cast<int>((dim - 2 * copriferro) / passo);
    // The seismic spacing sets a floor that can exceed the user's number: for 110 cm, 102 / 25
    // gives 4 even if 2 were asked. passoMax is read only here, so it has to be set whenever
    // sismiche is true.
    if (sismiche)
        c = std::max(c, static_cast<int>((dim - 2 * copriferro) / passoMax));
    return c;
}
}

// Counts the ties along the base (cX) and the height (cY), then assigns each count to the sides
// that run in that direction. The side numbers below count from 0.
void CalcComm::impostaSpilli()
{
    RisulSez2& r = *risul;
    bool ntcSismica = normativa::ntc(opz.codiceNormativa) && opz.zonaSismica;
    // Under the NTC a seismic zone is enough; elsewhere the stirrup mode must be the seismic one
    // as well.
    if (r.tipoVerifica == TipoElemento::pilastro && !circolare() && sismica()
        && (opz.modoStaffe == ModoStaffe::sismiche || ntcSismica)) {
        r.legatureSismiche = 1;
        r.passoMaxLegature = ntcSismica ? 25.0 : 30.0;
    }
    perLato.spilliLato.fill(0);
    bool sism = r.legatureSismiche != 0;
    double pMax = r.passoMaxLegature;
    int cX = contaSpilli(opz.modoSpilli, opz.nSpilliX, opz.passoSpilliX, sezione.base,
                         opz.copriferro, sism, pMax);
    int cY = contaSpilli(opz.modoSpilli, opz.nSpilliY, opz.passoSpilliY, sezione.altezza,
                         opz.copriferro, sism, pMax);
    // A count of zero leaves the side at the 0 set above, and a side number beyond the outline is
    // skipped.
    auto metti = [this](int c, std::initializer_list<int> lati) {
        if (c > 0)
            for (int j : lati)
                if (j < nLati)
                    perLato.spilliLato[j] = c;
    };
    switch (tipoSezione) {
    case sezRettangolare: metti(cY, {0, 2}); metti(cX, {1, 3}); break;
    case sezT: metti(cY, {0, 6}); metti(cX, {3, 7}); break;
    case sezI: metti(cY, {2, 8}); metti(cX, {5, 11}); break;
    case sezC: metti(cY, {0, 4}); metti(cX, {1, 7}); break;
    case sezTRovescia: {
        const SottotipoTRovescia v = sottoTipoSezione;
        if (aliBasse(v) && dueAli(v)) { metti(cY, {2, 4}); metti(cX, {3, 7}); }
        else if (aliBasse(v) && soloAlaDestra(v)) { metti(cY, {0, 2}); metti(cX, {1, 5}); }
        else if (aliBasse(v) && soloAlaSinistra(v)) { metti(cY, {2, 4}); metti(cX, {3, 5}); }
        else if (sottotipoNoto(v)) { metti(cY, {0, 2}); metti(cX, {1, 3}); }
        break;
    }
    case sezL: {
        // The two legs are counted apart, and the long sides 0 and 5 face both of them, so they
        // take the sum. With cY = 2 and cY2 = 1, side 0 gets 3, side 2 gets 2 and side 4 gets 1.
        int cX2 = contaSpilli(opz.modoSpilli, opz.nSpilliX2, opz.passoSpilliX2, dimForma(5),
                              opz.copriferro, sism, pMax);
        int cY2 = contaSpilli(opz.modoSpilli, opz.nSpilliY2, opz.passoSpilliY2, dimForma(6),
                              opz.copriferro, sism, pMax);
        if (cY > 0 || cY2 > 0)
            metti(cY + cY2, {0});
        metti(cY, {2});
        metti(cY2, {4});
        metti(cX, {1});
        metti(cX2, {3});
        if (cX > 0 || cX2 > 0)
            metti(cX + cX2, {5});
        break;
    }
    case sezV: {
        auto lung = [this](int a, int b) {
            return std::hypot(sezione.contorno[b].x - sezione.contorno[a].x,
                              sezione.contorno[b].y - sezione.contorno[a].y);
        };
        // This shape ignores cX and cY and reads only the X2 options. With a spacing, each leg is
        // measured on its own edge, 2-3 or 3-4, and the test on nVertici protects the access to
        // vertex 4.
        if (opz.modoSpilli == 0 && opz.nSpilliX2 > 0) {
            metti(opz.nSpilliX2, {0, 2, 3, 5});
        } else if (opz.modoSpilli == 1 && opz.passoSpilliX2 > 0 && nVertici > 4) {
            metti(contaSpilli(1, 0, opz.passoSpilliX2, lung(2, 3), opz.copriferro, sism, pMax),
                  {0, 2});
            metti(contaSpilli(1, 0, opz.passoSpilliX2, lung(3, 4), opz.copriferro, sism, pMax),
                  {3, 5});
        }
        break;
    }
    default: break;
    }
}

// Finds the lowest vertex, then picks whichever of its two sides has the lower far end. The result
// counts from 1: side a joins v[a - 1] to v[a]. Among equally low vertices the first one wins.
int CalcComm::trovaLatoArma1() const
{
    const auto& v = sezione.contorno;
    int a = 0;
    for (int i = 1; i <= nLati && i < nVertici; ++i)
        if (v[i].y < v[a].y)
            a = i;
    if (tipoSezione == sezV) {
        static const int lati[7] = {-1, 1, 3, 0, 4, 6, -1};
        if (a == 0 || a == 6)
            return v[1].y > v[nLati - 1].y ? 1 : nLati;
        return lati[a];
    }
    // At the point where the outline closes, the neighbours are v[1] and v[nLati - 1]. For (0,0),
    // (0,50), (30,50), (30,0) the far ends lie at 50 and 0, so the answer is side 4, the bottom.
    if (a == 0 || a == nLati)
        return v[1].y < v[nLati - 1].y ? 1 : nLati;
    return v[a - 1].y < v[a + 1].y ? a : a + 1;
}

// The mirror of trovaLatoArma1, from the highest vertex. On the same 30 x 50 rectangle it stops at
// vertex 1, compares 0 with 50 and returns side 2, the top.
int CalcComm::trovaLatoArma2() const
{
    const auto& v = sezione.contorno;
    int a = 0;
    for (int i = 1; i <= nLati && i < nVertici; ++i)
        if (v[i].y > v[a].y)
            a = i;
    if (tipoSezione == sezV) {
        static const int lati[7] = {-1, 1, 3, 0, 4, 6, -1};
        if (a == 0 || a == 6)
            return v[1].y > v[nLati - 1].y ? 1 : nLati;
        return lati[a];
    }
    if (a == 0 || a == nLati)
        return v[1].y > v[nLati - 1].y ? 1 : nLati;
    return v[a - 1].y > v[a + 1].y ? a : a + 1;
}
