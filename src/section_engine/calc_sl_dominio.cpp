// Strain planes of the ultimate states and their integration over the section: the
// material laws, the regions of the pivots, the boundary states and the plane that
// matches a given axial force or lies on the ray of a load.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "section_engine/geometria_sezione.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <cstring>

double CalcSl::tensioneCls(double eps) const
{
    if (eps >= 0)
        return 0;
    const MaterialeSezione& m = *materiale;
    if (normativa::italiana(opz.codiceNormativa)) {
        if (eps <= -m.epsC2)
            return -m.fcdDominio;
        return m.fcdDominio * (eps * coeffParabola1) * (1 + eps * coeffParabola2);
    }
    switch (m.leggeCls) {
    case 1:
        if (eps <= -m.epsC2)
            return -m.fcd;
        [[fallthrough]];
    case 2: {
        // Beyond eps_c2 the power curve has no meaning: the full strength holds there.
        double base = std::max(1 + eps / m.epsC2, 0.0);
        return -(1 - std::pow(base, m.esponenteParabola)) * m.fcd;
    }
    default:
        return eps > -(1 - m.beta1Cls) * m.epsCu ? 0 : -m.fcd;
    }
}

double CalcSl::tensioneAcciaio(double eps) const
{
    double ey = deformSnervamento, fyd = materiale->fyd;
    if (std::fabs(eps) < ey)
        return materiale->esAcciaio * eps;
    return eps >= ey ? moduloIncrudimento * eps + fyd : moduloIncrudimento * eps - fyd;
}

void CalcSl::ruotaSezione(double theta)
{
    ruotaPunti(nVertici, vertici.data(), sezione.xg, sezione.yg, theta, vertLavoro.data());
    ruotaPunti(*nFerri, coordFerri, sezione.xg, sezione.yg, theta, ferriLavoro.data());
}

void CalcSl::ruotaLavoro(double theta)
{
    ruotaSezione(theta);
    estremiSezione();
}

void CalcSl::estremiSezione()
{
    double yMaxF = 0;
    int n = *nFerri;
    calcEstremiY(nVertici, vertLavoro.data(), &n, ferriLavoro.data(), &yMinLav, &yMaxLav,
                 &yMinFerriLav, &yMaxF);
    if (n <= 0)   // without bars the tension pivot sits on the bottom fibre
        yMinFerriLav = yMinLav;
    altezzaLav = yMaxLav - yMinLav;
}

bool CalcSl::impostaRegione(int regione)
{
    const MaterialeSezione& m = *materiale;
    double ymin = yMinLav, ymax = yMaxLav, yBar = yMinFerriLav;
    switch (regione) {
    case 1:
        deformPivot = m.epsUd;
        yPivot = yBar;
        curvIniziale = 0;
        curvFinale = (-m.epsCu - m.epsUd) / (ymax - yBar);
        break;
    case 2:
        deformPivot = -m.epsCu;
        yPivot = ymax;
        curvIniziale = (m.epsUd + m.epsCu) / (yBar - ymax);
        curvFinale = m.epsCu / (ymin - ymax);
        break;
    case 3:
        if (normativa::italiana(opz.codiceNormativa) || m.parabolaRettangolo) {
            deformPivot = -m.epsC2;
            yPivot = ymax - rapportoDeformCls * (ymax - ymin);
            curvIniziale = m.epsC2 / (ymin - yPivot);
        } else {
            deformPivot = -m.epsCu;
            yPivot = ymax;
            curvIniziale = m.epsCu / (ymin - ymax);
        }
        curvFinale = 0;
        break;
    default:
        diagnostiche.testoPronto(Gravita::avvisoErrore, "dominio", "DOMINIO Di Sicurezza");
        return false;
    }
    passoCurvatura = curvFinale - curvIniziale;
    return true;
}

void CalcSl::impostaPiano(double k)
{
    curvatura = k;
    deformOrigine = deformPivot - k * yPivot;
    kLav = k;
    if (std::fabs(k) < 1e-6)
        yAsseNeutroLav = deformOrigine >= 0 ? 1000000.0 : -1000000.0;
    else
        yAsseNeutroLav = -deformOrigine / k;
}

void CalcSl::integraSezione(double* n, double* mx, double* my)
{
    double h = altezzaLav;
    int strisce = std::max(static_cast<int>(2 * h), static_cast<int>(nStrisce));
    double dy = h / strisce;
    *n = *mx = *my = 0;
    cache->larghezze.prepara(nVertici, vertLavoro.data(), yMinLav, h, strisce, &diagnostiche);
    bool blocco = bloccoRettangolare();
    for (int i = 0; i < strisce; ++i) {
        double y = yMinLav + dy / 2 + i * dy;
        if (blocco && strisciaTagliataDalBlocco(y, dy, n, mx, my))
            continue;
        double s = tensioneCls(deformazione(y));
        if (s == 0)
            continue;
        double b = 0, xc = 0;
        cache->larghezze.striscia(i, y, b, xc);
        double dn = b * s * dy;
        *n += dn;
        *mx += dn * y;
        *my -= dn * xc;
    }
    for (int i = 0; i < *nFerri; ++i) {
        const Punto2D& p = *ferriLavoro[i];
        double f = areeFerri[i] * tensioneAcciaio(deformazione(p.y));
        *n += f;
        *mx += f * p.y;
        *my -= f * p.x;
    }
}

bool CalcSl::bloccoRettangolare() const
{
    int legge = materiale->leggeCls;
    return !normativa::italiana(opz.codiceNormativa) && legge != 1 && legge != 2;
}

// The equivalent rectangular block (ACI 318-08 10.2.7.1: 0.85 f'c over a = beta1 c) is a
// step in the strain. A strip it cuts carries the stress over its compressed part only,
// so the resultant follows the block's depth without jumps: a whole strip switched on at
// once moves N by b fcd dy, far more than the force tolerance of the plane search, which
// then never meets it. Strips the block covers or misses wholly are left to the caller.
bool CalcSl::strisciaTagliataDalBlocco(double y, double dy, double* n, double* mx, double* my)
{
    const MaterialeSezione& m = *materiale;
    double limite = -(1 - m.beta1Cls) * m.epsCu;
    double y0 = y - dy / 2, y1 = y + dy / 2;
    bool sotto = deformazione(y0) <= limite, sopra = deformazione(y1) <= limite;
    if (sotto == sopra)
        return false;
    double yTaglio = std::clamp((limite - deformOrigine) / curvatura, y0, y1);
    double da = sopra ? yTaglio : y0, a = sopra ? y1 : yTaglio;
    double yMedio = (da + a) / 2, b = 0, xc = 0;
    calcB(nVertici, vertLavoro.data(), yMedio, &b, &xc, &diagnostiche);
    double dn = -m.fcd * b * (a - da);
    *n += dn;
    *mx += dn * yMedio;
    *my -= dn * xc;
    return true;
}

void CalcSl::datiConfini(std::vector<double>& d) const
{
    const MaterialeSezione& m = *materiale;
    d.assign({static_cast<double>(opz.codiceNormativa.numero()), m.epsUd, m.epsCu, m.epsC2, m.fcdDominio, m.fcd,
              static_cast<double>(m.leggeCls), m.esponenteParabola, m.beta1Cls,
              static_cast<double>(m.parabolaRettangolo), m.fyd, m.esAcciaio, moduloIncrudimento,
              deformSnervamento, coeffParabola1, coeffParabola2, rapportoDeformCls, nStrisce, yMinLav, yMaxLav,
              yMinFerriLav, altezzaLav, static_cast<double>(nVertici), static_cast<double>(*nFerri)});
    for (int i = 0; i < nVertici; ++i)
        d.insert(d.end(), {vertLavoro[i]->x, vertLavoro[i]->y});
    for (int i = 0; i < *nFerri; ++i)
        d.insert(d.end(), {ferriLavoro[i]->x, ferriLavoro[i]->y, areeFerri[i]});
}

void CalcSl::puntiConfine()
{
    // Compared bit for bit: a state worked from anything else is worked out afresh.
    datiConfini(datiConfiniLavoro);
    const size_t byte = datiConfiniLavoro.size() * sizeof(double);
    for (const CacheDominio::ConfiniTenuti& c : cache->confini)
        if (c.dati.size() == datiConfiniLavoro.size() &&
            std::memcmp(c.dati.data(), datiConfiniLavoro.data(), byte) == 0) {
            std::copy(c.sforzi, c.sforzi + 4, sforziConfine);
            std::copy(c.momentiX, c.momentiX + 4, momentiConfineX);
            std::copy(c.momentiY, c.momentiY + 4, momentiConfineY);
            // The plane the integration leaves set, as below.
            impostaRegione(3);
            impostaPiano(curvFinale);
            return;
        }
    for (int j = 0; j < 4; ++j) {
        int regione = j < 3 ? j + 1 : 3;
        impostaRegione(regione);
        impostaPiano(j < 3 ? curvIniziale : curvFinale);
        integraSezione(&sforziConfine[j], &momentiConfineX[j], &momentiConfineY[j]);
    }
    CacheDominio::ConfiniTenuti& c = cache->confini[cache->prossimiConfini];
    cache->prossimiConfini = (cache->prossimiConfini + 1) % CacheDominio::nConfini;
    c.dati.swap(datiConfiniLavoro);
    std::copy(sforziConfine, sforziConfine + 4, c.sforzi);
    std::copy(momentiConfineX, momentiConfineX + 4, c.momentiX);
    std::copy(momentiConfineY, momentiConfineY + 4, c.momentiY);
}

namespace {
// A moment vector of the frame turned by theta, in the frame turned by alfa.
void riportaMomenti(double mx, double my, double angolo, double* rx, double* ry)
{
    double c = std::cos(angolo), s = std::sin(angolo);
    *rx = mx * c + my * s;
    *ry = -mx * s + my * c;
}
}

void CalcSl::calcResistenzeAssiali(double* mxT, double* myT, double* nT, double* mxC,
                                   double* myC, double* nC)
{
    ruotaLavoro(0);
    double mx = 0, my = 0;
    impostaRegione(1);
    impostaPiano(curvIniziale);
    integraSezione(nT, &mx, &my);
    riportaMomenti(mx, my, sezione.alfa, mxT, myT);
    impostaRegione(3);
    impostaPiano(curvFinale);
    integraSezione(nC, &mx, &my);
    riportaMomenti(mx, my, sezione.alfa, mxC, myC);
}

bool CalcSl::puntoDominioN(double n, double theta)
{
    ruotaLavoro(theta);
    puntiConfine();
    int regione = 0;
    for (int j = 1; j <= 3 && !regione; ++j)
        if (n <= sforziConfine[j - 1] && n >= sforziConfine[j])
            regione = j;
    if (!regione)
        return false;
    double tollN = std::max(std::fabs(sforziConfine[regione - 1] - sforziConfine[regione]) *
                                tolleranza,
                            1.0);
    impostaRegione(regione);
    double passo = passoCurvatura / 2, k = curvIniziale + passo;
    double nr = 0, mx = 0, my = 0;
    for (int iter = 0;; ++iter) {
        if (iter > 200)
            return false;
        impostaPiano(k);
        integraSezione(&nr, &mx, &my);
        if (std::fabs(nr - n) < tollN)
            break;
        passo /= 2;
        if (nr - n < -tollN)
            k -= passo;
        else if (nr - n > tollN)
            k += passo;
    }
    sforzoRes = nr;
    riportaMomenti(mx, my, sezione.alfa - theta, &momentoResX, &momentoResY);
    regioneFinale = regione;
    return true;
}

bool CalcSl::puntoDominioRaggio(double n, double mxL, double myL, double theta)
{
    ruotaLavoro(theta);
    puntiConfine();
    double phi = std::atan2(myL, mxL);
    double p = std::cos(phi), q = std::sin(phi);
    double m = p * mxL + q * myL;
    double scala = std::max(std::floor(std::fabs(n)), std::floor(std::fabs(m)));
    if (scala < 1)
        scala = 1;
    double r = -n / scala, s = m / scala;
    auto funzione = [&](double nr, double mx, double my) {
        double rx = 0, ry = 0;
        riportaMomenti(mx, my, sezione.alfa - theta, &rx, &ry);
        return r * (p * rx + q * ry) + s * nr;
    };
    if (std::fabs(mxL) < 1 && std::fabs(myL) < 1) {
        int j = n > 0 ? 0 : 3;
        impostaRegione(j == 0 ? 1 : 3);
        impostaPiano(j == 0 ? curvIniziale : curvFinale);
        sforzoRes = sforziConfine[j];
        riportaMomenti(momentiConfineX[j], momentiConfineY[j], sezione.alfa - theta,
                       &momentoResX, &momentoResY);
        regioneFinale = j == 0 ? 1 : 3;
        return true;
    }
    double f[4];
    for (int j = 0; j < 4; ++j)
        f[j] = funzione(sforziConfine[j], momentiConfineX[j], momentiConfineY[j]);
    int regione = 0;
    for (int j = 1; j < 4 && !regione; ++j)
        if ((f[j] > 0) != (f[j - 1] > 0))
            regione = j;
    if (!regione)
        return false;
    double toll = std::max(std::fabs(f[regione] - f[regione - 1]) * tolleranza, 1.0);
    impostaRegione(regione);
    // The sign of F along the region fixes which way the slope moves.
    double verso = f[regione] > f[regione - 1] ? 1.0 : -1.0;
    double passo = passoCurvatura / 2, k = curvIniziale + passo;
    double nr = 0, mx = 0, my = 0;
    for (int iter = 0;; ++iter) {
        if (iter > 200)
            return false;
        impostaPiano(k);
        integraSezione(&nr, &mx, &my);
        double v = funzione(nr, mx, my) * verso;
        if (std::fabs(v) < toll)
            break;
        passo /= 2;
        k += v > 0 ? -passo : passo;
    }
    sforzoRes = nr;
    riportaMomenti(mx, my, sezione.alfa - theta, &momentoResX, &momentoResY);
    regioneFinale = regione;
    return true;
}
