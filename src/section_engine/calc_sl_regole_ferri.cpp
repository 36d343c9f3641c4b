// Bar-area rules of the limit-state engine: shear carried by the bars, support bars of
// seismic beams, the minimum tension reinforcement of beams and the reinforcement
// ratios of seismic beams.
#include "section_engine/calc_sl.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/vettori_sezione.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "materials/unita.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <tuple>

// Takes the resultant of Tx and Ty for each combination, so Tx = 3000 with Ty = 4000 counts as
// 5000. The combination number returned starts from 1; 0 means that none has shear. On a tie the
// earlier one stays.
std::pair<double, int> CalcSl::taglioMassimo() const
{
    const DatiSoll& t = *soll;
    double massimo = 0;
    int comb = 0;
    for (int i = 0; i < t.numComb; ++i)
        if (double v = std::hypot(t.Tx[i], t.Ty[i]); v > massimo)
            massimo = v, comb = i + 1;
    return {massimo, comb};
}

// Spreads the largest shear over the total bar area and compares the mean stress with fyd: 40000
// over an area of 20 gives 2000. An esito of 0 makes passoDaRegole enlarge the bars on all sides,
// except for a plinto.
CalcSl::TaglioSulleBarre CalcSl::verifTaglioFerri()
{
    RisulSez2& r = *risul;
    r.esitoStaffe = 1;   // verTaglioFerri
    TaglioSulleBarre e;
    std::tie(e.taglio, e.comb) = taglioMassimo();
    double somma = 0;
    for (int i = 0; i < numeroFerri(); ++i)
        somma += areeFerri[i];
    // Returning here keeps a total near zero out of the division below.
    if (somma < 0.1) {
        e.esito = 0;
        return e;
    }
    e.rapporto = e.taglio / somma;
    if (e.rapporto > materiale->fyd) {
        r.esitoStaffe = 0;
        e.esito = 0;
    }
    return e;
}

// Returns 1 also when the rule does not apply, so only 0 means too little area. passoDaRegole then
// adds bars on the side that facciaArma selects here, and the two choices must stay matched.
int CalcSl::verifArmaAppoggio()
{
    RisulSez2& r = *risul;
    const bool regolaTaglio = opz.modoStaffe == ModoStaffe::sismiche || opz.modoStaffe == ModoStaffe::soloMinimoTaglio;
    if (r.tipoVerifica != TipoElemento::trave || !sismica() || !regolaTaglio || !opz.modoStaffe2)
        return 1;
    const double taglioMaxRis = taglioMassimo().first;
    double lungo2 = 0, lungo1 = 0;
    // Sides and outputs both go in the order 2, 1; swapping one pair alone would exchange the two
    // faces.
    areeFerriLati(r.latoArma2, r.latoArma1, &lungo2, &lungo1);
    r.regolaAppoggio = 1;
    r.armaAppoggioRich = taglioMaxRis / materiale->fyd;
    // The required area is already in the record at this point, even when no face is selected for
    // the comparison.
    if (opz.facciaArma != FacciaArma::prima && opz.facciaArma != FacciaArma::seconda)
        return 1;
    r.armaAppoggio = opz.facciaArma == FacciaArma::prima ? lungo1 : lungo2;
    if (r.armaAppoggio < r.armaAppoggioRich) {
        r.esitoArmaAppoggio = 0;   // verArmaAppoggio
        return 0;
    }
    return 1;
}

// Gives each bar's area to the nearer of the two sides, if it lies along one of them within the
// band. A bar equally far from both counts for neither. When a side has coincident ends the result
// is 0 and both areas stay zero.
int CalcSl::areeFerriLati(int latoA, int latoB, double* areaA, double* areaB)
{
    *areaA = *areaB = 0;
    // Sides are numbered from 1 and side k runs from contorno[k - 1] to contorno[k], so the
    // outline must hold nLati + 1 points. Numbers out of range are clamped to the nearest side.
    auto estremi = [this](int lato, Punto2D* p, Punto2D* q) {
        int k = std::clamp(lato, 1, std::max(nLati, 1));
        *p = sezione.contorno[k - 1];
        *q = sezione.contorno[k];
    };
    Punto2D a0, a1, b0, b1;
    estremi(latoA, &a0, &a1);
    estremi(latoB, &b0, &b1);
    if ((a0.x == a1.x && a0.y == a1.y) || (b0.x == b1.x && b0.y == b1.y)) {
        diagnostiche.testoPronto(Gravita::errore, "regoleTrave", "Profilo con vertici coincidenti");
        return 0;
    }
    // A quarter of the section's depth across the neutral axis of the last combination
    // that reached the domain (in the section's own frame before any).
    const double fascia = std::max(20.0, ruotata(esitoComb.ultimoPiano.angolo).altezza / 4);
    // distance of a bar from a side's line when it lies along the side, else -1
    auto distanza = [fascia](Punto2D p, Punto2D s0, Punto2D s1) {
        // t is the position along the side and v the distance across it. For a side from (0,0) to
        // (30,0), a bar at (10,4) has t = 10 and v = 4 and is accepted, since the band is at least
        // 20.
        double l = lunghezza(s0, s1);
        Punto2D u = versore(s0, s1);
        double t = (p.x - s0.x) * u.x + (p.y - s0.y) * u.y;
        double v = std::fabs((p.x - s0.x) * u.y - (p.y - s0.y) * u.x);
        return t > -0.5 && t < l + 0.5 && v < fascia ? v : -1.0;
    };
    for (int i = 0; i < numeroFerri(); ++i) {
        double da = distanza(*coordFerri[i], a0, a1), db = distanza(*coordFerri[i], b0, b1);
        if (da >= 0 && (db < 0 || da < db))
            *areaA += areeFerri[i];
        else if (db >= 0 && (da < 0 || db < da))
            *areaB += areeFerri[i];
    }
    return 1;
}

// Outline and bars of the section in the frame of the neutral axis of the plane: the
// axis on y = 0 with the compressed side up; d from the top of the outline to the
// lowest bar.
void CalcSl::estremiTrave(const PianoUltimo& piano, double angolo, double* d, std::vector<Punto2D>* vert,
                          std::vector<Punto2D>* ferri)
{
    // The rotation centre is the point of the line ax + by + c = 0 closest to the origin: a = 0, b
    // = 2, c = -10 gives (0, 5). With a and b both zero there is no line, and the centroid serves
    // instead.
    double a = piano.a, b = piano.b, c = piano.c, m = a * a + b * b;
    double x0 = sezione.xg, y0 = sezione.yg;
    if (m > 0) {
        x0 = -a * c / m;
        y0 = -b * c / m;
    }
    const int nf = numeroFerri();
    vert->assign(nVertici, Punto2D{});
    ferri->assign(std::max(nf, 1), Punto2D{});
    // The pointers refer to the elements of the output vectors, which must not be resized from
    // here on.
    std::vector<Punto2D*> pv, pf;
    for (Punto2D& p : *vert) pv.push_back(&p);
    for (Punto2D& p : *ferri) pf.push_back(&p);
    // Each call starts again from the original coordinates, so a second call replaces the first.
    // The half turn below therefore adds pi to angolo instead of turning by pi alone.
    auto gira = [&](double t) {
        ruotaPunti(nVertici, vertici.data(), x0, y0, t, pv.data());
        ruotaPunti(nf, coordFerri, x0, y0, t, pf.data());
    };
    gira(angolo);
    // the most stretched bar lies below the axis
    const std::vector<double>& deform = piano.deformFerri;
    int teso = static_cast<int>(std::max_element(deform.begin(), deform.begin() + nf) - deform.begin());
    if (nf > 0 && (*ferri)[teso].y > 0)
        gira(angolo + 3.141592653589793);
    int n = nVertici;
    double yMin, yMax, yfMin, yfMax;
    calcEstremiY(n, pv.data(), &nf, pf.data(), &yMin, &yMax, &yfMin, &yfMax);
    *d = yMax - yfMin;
}

// Averages the section width over the tension zone and derives two minimum areas from it. Over
// repeated calls the record keeps the combination with the smallest governing minimum, so it must
// start from larger values.
void CalcSl::armaMinTraveNTC(int i, const PianoUltimo& p)
{
    (void)i;
    if (numeroFerri() <= 0)
        return;
    RisulSez2& r = *risul;
    const MaterialeSezione& m = *materiale;
    double d = 0;
    std::vector<Punto2D> v, f;
    estremiTrave(p, angoloAsseNeutro(1, p.a, p.b), &d, &v, &f);
    std::vector<Punto2D*> pv;
    for (Punto2D& p : v) pv.push_back(&p);
    double yMin = 1e300;
    for (const Punto2D& p : v) yMin = std::min(yMin, p.y);
    double bt = 0;
    if (yMin <= 0) {
        // Two strips per unit of depth, sampled at mid-height: yMin = -30 gives 60 strips of 0.5,
        // from -29.75 to -0.25. A depth under 0.5 would give no strips, hence the 5.
        int n = static_cast<int>(2 * std::fabs(yMin));
        if (n == 0) n = 5;
        double passo = std::fabs(yMin) / n, somma = 0;
        int conti = 0;
        for (int j = 0; j < n; ++j) {
            double y = yMin + (j + 0.5) * passo, b = 0, xc = 0;
            if (y >= 0)
                continue;
            calcB(nVertici, pv.data(), y, &b, &xc, &diagnostiche);
            // Levels with practically no width stay out of both sum and count, so they do not
            // lower the mean.
            if (b > 0.01)
                somma += b, ++conti;
        }
        bt = conti > 0 ? somma / conti : 0;
    }
    // NTC 2008 eq. 4.1.45
    double a1 = 0.26 * m.fctm * bt * d / m.fyk, a2 = 0.0013 * bt * d;
    // The larger of the two formulas governs: with bt = 30, d = 50, fctm = 26 and fyk = 4500, a1
    // is 2.25 and a2 is 1.95, so 2.25 is compared.
    if (std::max(a1, a2) < std::max(r.armaturaMinima1, r.armaturaMinima2)) {
        r.armaturaMinima1 = a1;
        r.armaturaMinima2 = a2;
        r.larghezzaZonaTesa = bt;   // bwArmaMin
        r.altezzaUtile = d;         // dArmaMin
    }
}

// Turns the section about its centroid by the angle of combination i, which must be a valid index
// of angoliComb, and uses the narrowest width between the bar levels. The record keeps the
// smallest governing minimum, as in armaMinTraveNTC.
void CalcSl::armaMinTraveACI(int i)
{
    if (numeroFerri() <= 0)
        return;
    RisulSez2& r = *risul;
    const MaterialeSezione& m = *materiale;
    const int nf = numeroFerri();
    std::vector<Punto2D> v(nVertici), f(nf);
    std::vector<Punto2D*> pv, pf;
    for (Punto2D& p : v) pv.push_back(&p);
    for (Punto2D& p : f) pf.push_back(&p);
    ruotaPunti(nVertici, vertici.data(), sezione.xg, sezione.yg, angoliComb[i], pv.data());
    ruotaPunti(nf, coordFerri, sezione.xg, sezione.yg, angoliComb[i], pf.data());
    int n = nf;
    double yMin, yMax, yfMin, yfMax;
    calcEstremiY(nVertici, pv.data(), &n, pf.data(), &yMin, &yMax, &yfMin, &yfMax);
    const double d = yMax - yfMin;
    // the narrowest web between the lowest and the highest bar, two levels a cm
    int livelli = static_cast<int>(2 * (yfMax - yfMin));
    // Bars less than half a unit apart in height give zero levels, which would divide by zero
    // below.
    if (livelli == 0) livelli = 5;
    double bw = 1e300, prima = -1;
    for (int j = 0; j <= livelli; ++j) {
        double y = yfMin + j * (yfMax - yfMin) / livelli, b = 0, xc = 0;
        calcB(nVertici, pv.data(), y, &b, &xc, &diagnostiche);
        // A width differing by more than a tenth from the previous level is skipped, but becomes
        // the next reference. With widths 80, 30, 30 the first 30 is passed over and the second
        // accepted, so bw = 30.
        bool salto = prima > 0 && std::fabs(b - prima) > 0.1 * prima;
        prima = b;
        if (b > 1 && !salto)
            bw = std::min(bw, b);
    }
    if (bw == 1e300)
        bw = 0;
    // The square root makes the formula depend on units, so the strengths are converted first.
    const double fc = convKgcm2MpaEsatta(m.fck), fy = convKgcm2MpaEsatta(m.fyd);
    // ACI 318 9.6.1.2
    double a1 = 0.0025 * std::sqrt(fc) * bw * d * 100 / fy, a2 = 0.014 * bw * d * 100 / fy;
    if (std::max(a1, a2) < std::max(r.armaturaMinima1, r.armaturaMinima2)) {
        r.armaturaMinima1 = a1;
        r.armaturaMinima2 = a2;
        r.larghezzaZonaTesa = bw;
        r.altezzaUtile = d;
    }
}

// Only lowers the ratio flags and raises richiedeArmaCompressa, never resetting them, so they must
// be initialised beforehand. That request makes passoDaRegole add bars on the side given by
// latoVerticeMin.
void CalcSl::verifRapportiTrave()
{
    RisulSez2& r = *risul;
    if (r.tipoVerifica != TipoElemento::trave || !r.flagTaglioPresente ||
        normativa::esteraDa70(opz.codiceNormativa) || circolare() || numeroFerri() <= 0 ||
        !sismica())
        return;
    const double ac = r.areaSezione, fyk = convKgcm2MpaEsatta(materiale->fyk);
    const double rhoT = r.areaTesaMax / ac;
    const double rhoC = r.combAreaNonTesaMin != 0 ? r.areaNonTesaMin / ac : 0;
    r.rhoCompressaMin = rhoC;
    const bool ntc = normativa::normeTecniche(opz.codiceNormativa);
    // More compression bars are requested only while that side has less area than the tension
    // side. Side numbers start from 1, hence the - 1.
    auto compressaMinore = [this] {
        const auto& a = perLato.areaMinLato;
        return a[latoVerticeMin() - 1] < a[latoVerticeMax() - 1];
    };
    auto manca = [&] {
        r.verRhoMax = 0;
        r.richiedeArmaCompressa = 1;
    };
    if (ntc && !opz.senzaRegoleSismiche) {
        // With fyk = 450 the margin is 3.5 / 450 = 0.0078, so rhoC = 0.004 allows rhoT up to
        // 0.0118.
        if (rhoT > rhoC + 3.5 / fyk && rhoC != 0 && compressaMinore())
            manca();
        bool cod23 = normativa::ntc(opz.codiceNormativa);
        // For rhoT = 0.012 the compressed ratio must reach 0.006 with seismic stirrups, 0.003
        // otherwise.
        double quota = opz.modoStaffe == ModoStaffe::sismiche ? 0.5 : 0.25;
        if (cod23 && rhoC != 0 && rhoC < quota * rhoT && compressaMinore())
            manca();
    } else if (rhoT > 7 / fyk) {
        r.verRhoMax = 0;
    }
    const double rhoMin = r.areaTesaMin / ac;
    if (ntc && opz.facciaArma == FacciaArma::seconda) {
        // 1.4 / fyk governs up to fyk = 700, for example 0.0031 at 450; above that the floor of
        // 0.002 does.
        double limite = opz.opzioneArmaMin ? 0.002 : std::max(1.4 / fyk, 0.002);
        if (rhoMin < limite)
            r.verRhoMin = 0;
    } else if (rhoMin < 1.4 / fyk) {
        r.verRhoMin = 0;
    }
}
