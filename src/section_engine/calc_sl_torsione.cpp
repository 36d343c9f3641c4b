// Torsion of one ultimate combination by the D.M. 9/1/1996 and the NTC 2008: the
// equivalent hollow section on the line of the bar axes, the resistance of the concrete
// struts, the stirrups and longitudinal bars the torsion needs, and the outcome.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "section_engine/geometria_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
double areaChiusa(int n, const Punto2D* const* p)
{
    double a = 0;
    for (int i = 0; i + 1 < n; ++i)
        a += p[i + 1]->x * p[i]->y - p[i]->x * p[i + 1]->y;
    return std::fabs(a / 2);
}
double perimetroChiuso(int n, const Punto2D* const* p)
{
    double u = 0;
    for (int i = 0; i + 1 < n; ++i)
        u += std::hypot(p[i + 1]->x - p[i]->x, p[i + 1]->y - p[i]->y);
    return u;
}
}

// The family dimensions d1 .. d7 of the shape in the order of their storage.
double CalcSl::dimForma(int k) const
{
    const FormaSez& f = *formaSez;
    const double d[7] = {f.base, f.altezza, f.spessoreSup, f.baseSup, f.baseInf, f.spessoreInf,
                         f.diametroEquivalente};
    return d[k - 1];
}

double CalcSl::distanzaAsseFerri() const
{
    double aMin = 1e6;
    for (int k = 0; k < *nFerri; ++k)
        aMin = std::min(aMin, areeFerri[k]);
    return opz.copriferro + std::sqrt(400 * aMin / pi) / 10 / 2;
}

// The line of the bar axes: the outline moved inwards by c; Ak and uk inside it.
SezioneTorsione CalcSl::nucleoTorsione(double c) const
{
    int k = 0;
    std::vector<Punto2D> dentro(nVertici + 2);
    std::vector<Punto2D*> p;
    for (Punto2D& q : dentro)
        p.push_back(&q);
    calcCopriferro(tipoSezione, c, nVertici, nLati, vertici.data(), &k, p.data(), &diagnostiche);
    SezioneTorsione s;
    s.areaNucleo = areaChiusa(k + 1, p.data());
    s.perimNucleo = perimetroChiuso(k + 1, p.data());
    return s;
}

// D.M. 1996 4.2.2.4: the hollow section of thickness t = (D - 2c) / 6 on the bar line.
RisultatoTorsione CalcSl::torsioneDM96(RisultatoTorsione t) const
{
    const MaterialeSezione& m = *materiale;
    t.codice = CodiceTorsione::dm96;
    double c = distanzaAsseFerri();
    const SezioneTorsione nucleo = nucleoTorsione(c);
    t.areaNucleo = nucleo.areaNucleo;
    t.perimNucleo = nucleo.perimNucleo;
    auto d = [&](int k) { return dimForma(k); };
    double h = 0;
    switch (tipoSezione) {
    case sezCircolare: case sezCircolareCava: h = 2 * d(1); break;
    case sezRettangolare: case sezRettangolareCava: h = std::min(d(1), d(2)); break;
    case sezT:
        h = std::max({std::min(d(1), d(2) - d(3)), std::min(d(4), d(3)), std::min(d(1), d(2)),
                      std::min((d(4) - d(1)) / 2, d(3))});
        break;
    case sezTRovescia:
        h = std::max({std::min(d(1), d(2) - d(3)), std::min(d(1) + d(4) + d(5), d(3)),
                      std::min(d(1), d(2)), std::min(d(4), d(3)), std::min(d(5), d(3))});
        break;
    case sezI: h = std::max({std::min(d(5), d(6)), std::min(d(2) - d(3) - d(6), d(1)),
                           std::min(d(4), d(3)), std::min(d(1), d(2)),
                           std::min((d(5) - d(1)) / 2, d(6)), std::min((d(4) - d(1)) / 2, d(3))}); break;
    case sezL: case sezV: h = std::max({std::min(d(5), d(6)), std::min(d(1), d(2) - d(6)),
                                    std::min(d(1), d(2)), std::min(d(5) - d(1), d(6))}); break;
    case sezC: h = std::max({std::min(d(5), d(6)), std::min(d(1), d(2) - 2 * d(6)),
                           std::min(d(5) - d(1), d(6)), std::min(d(1), d(2))}); break;
    default: h = d(7); break;
    }
    t.dimNucleo = h - 2 * c;
    t.spessore = t.dimNucleo / 6;
    if (tipoSezione == sezCircolareCava)
        t.spessore = std::min(t.spessore, d(3));
    else if (tipoSezione == sezRettangolareCava)
        t.spessore = std::min(t.spessore, std::max(d(6), d(3)));
    bool pareteDoppia = tipoSezione == sezCircolare || tipoSezione == sezCircolareCava ||
                        tipoSezione == sezRettangolareCava ||
                        !(tipoSezione == sezRettangolare ||
                          (tipoSezione >= sezT && tipoSezione <= sezTRovescia));
    t.dim = pareteDoppia ? 2 * t.spessore : h;
    double ak = t.areaNucleo;
    t.tRd = t.tRd45 = 0.5 * m.fcd * ak * t.spessore;
    t.armStaffe = 100 * t.tEd / (2 * ak * m.fywd);
    t.armLong = t.tEd * t.perimNucleo / (2 * ak * m.fyd);
    return t;
}

// NTC 2008 4.1.2.1.4: the hollow section of thickness t = max(2c, A / u) on the line of
// the bar axes; a circle takes its own area and perimeter, a hollow one its wall.
SezioneTorsione CalcSl::sezioneTorsioneNtc() const
{
    const FormaSez& f = *formaSez;
    double c = distanzaAsseFerri();
    SezioneTorsione s = nucleoTorsione(c);
    s.area = f.calcArea();
    s.perimetro = f.calcPerimetro();
    double d1 = dimForma(1), d3 = dimForma(3);
    if (circolare()) {
        s.area = pi * d1 * d1;
        s.perimetro = 2 * pi * d1;
        s.areaNucleo = pi * (d1 - c) * (d1 - c);
        s.perimNucleo = 2 * pi * (d1 - c);
    }
    s.spessore = std::max(2 * c, s.area / s.perimetro);
    if (tipoSezione == sezCircolareCava || tipoSezione == sezPoligonaleCava)
        s.spessore = std::max(2 * c, d3);
    else if (tipoSezione == sezRettangolareCava)
        s.spessore = std::max(2 * c, std::min(d3, dimForma(6)));
    return s;
}

RisultatoTorsione CalcSl::torsioneNtc2008(const TaglioDellaTorsione& v, RisultatoTorsione t) const
{
    const MaterialeSezione& m = *materiale;
    const bool senzaStaffe = opz.tipoElemento == TipoElemento::dueFacce || consentiSenzaArmTaglio();
    const SezioneTorsione s = sezioneTorsioneNtc();
    const RisultatoTorsioneNtc n =
        torsioneNtc(s, {m.fcd, m.fyd, m.fywd}, {t.tEd, v.vEd, v.cotTheta}, senzaStaffe);
    t.codice = CodiceTorsione::ntc;
    t.areaNucleo = s.areaNucleo;
    t.perimNucleo = s.perimNucleo;
    aggiornaTorsioneNtc(t.ntc, n);
    t.tRd45 = n.tRd45;
    t.tRd = n.tRd;
    t.armStaffe = n.armStaffe;
    t.armLong = n.armLong;
    return t;
}

// The messages of the NTC check of the combination just made.
void CalcSl::segnalaTorsioneNtc(const RisultatoTorsioneNtc& t) const
{
    if (t.testoEquazione)
        diagnostiche.errore("torsione", t.testoEquazione);
    if (t.staffeSenzaDivisore)
        segnalaDivisoreNullo(2);
    if (t.longSenzaDivisore)
        segnalaDivisoreNullo(3);
}

// The step of a zero denominator is named when the caller asked for internal warnings.
void CalcSl::segnalaDivisoreNullo(int passo) const
{
    if (opz.avvisiInterni)
        diagnostiche.erroreInterno(formatta("CalcSl::calcTorsione_NTC2008  %d", passo));
}

// The NTC values of the governing combination.
void CalcSl::copiaTorsioneNtc(const RisultatoTorsioneNtc& t, RisulSez2& r)
{
    r.torsione.torsioneRdc45 = t.tRd45;
    r.torsione.torsioneRdc25 = t.tRd25;
    r.torsione.areaTors = t.sezione.area;
    r.torsione.spessoreEff = t.sezione.spessore;
    r.torsione.perimTors = t.sezione.perimetro;
    r.torsione.cotThetaTors = t.cotTheta;
}

// The torsion check of combination i by the engine's code, from the shear of the same
// combination; what it does not reach keeps the values of the last outcome.
RisultatoTorsione CalcSl::torsioneComb(int i, const TaglioDellaTorsione& v,
                                       const RisultatoTaglio& taglio, RisultatoTorsione t) const
{
    t.codice = CodiceTorsione::nessuna;
    t.tEd = std::fabs(soll->Mt[i]);
    if (opz.tipoElemento != TipoElemento::pilastro && opz.tipoElemento != TipoElemento::trave)
        return t;
    const Normativa c = opz.codiceNormativa;
    if (normativa::preNtc(c))
        return torsioneDM96(t);
    if (normativa::ntc(c))
        return torsioneNtc2008(v, t);
    if (normativa::esteraDa70(c))
        return torsioneACI(i, v, taglio, t);
    return t;
}

TaglioDellaTorsione CalcSl::taglioDellaTorsione(const UltimiTaglioTorsione& u) const
{
    return {u.comb.taglioSd, u.comb.dTaglio, u.comb.bwTaglio, u.cotTheta, u.comb.nBracciTaglio};
}

RisultatoTorsione CalcSl::verifTorsioneComb(int i, const UltimiTaglioTorsione& finora)
{
    if (!soll->conTorsione || senzaFerri())
        return finora.torsione;
    const RisultatoTorsione t = torsioneComb(i, taglioDellaTorsione(finora), finora.taglio, finora.torsione);
    if (t.codice == CodiceTorsione::aci) {
        esitoTorsioneACI(i, t);
        return t;
    }
    if (t.codice == CodiceTorsione::ntc)
        segnalaTorsioneNtc(t.ntc);
    if (t.codice == CodiceTorsione::nessuna)
        return t;
    double perc = materiale->percSogliaTorsione;
    if (std::fabs(t.tRd) * perc / 100 > t.tEd || perc == 100)
        return t;
    esitoTorsione(i, t);
    return t;
}

void CalcSl::esitoTorsione(int i, const RisultatoTorsione& t)
{
    RisulSez2& r = *risul;
    double tEd = t.tEd;
    bool governa = (!esitoComb.torsioneGov.trovata && tEd != 0) || esitoComb.torsioneGov.piuGravosa(t.tRd45, tEd);
    if (!governa)
        return;
    esitoComb.torsioneGov.tieni(t.tRd45, tEd);
    r.torsione.primoTorsione = 0;
    if (tEd > t.tRd45 || tEd > 1.0001 * t.tRd)
        r.esitoTorsione = -3;
    r.combTorsione = i + 1;
    r.torsione.torsioneSd = tEd;
    r.torsione.areaNucleoTors = t.areaNucleo;
    r.torsione.perimNucleoTors = t.perimNucleo;
    r.torsione.armaLongTorsRichiesta = t.armLong;
    r.torsione.armStaffeTorsRich = t.armStaffe;
    r.torsione.dimTors = t.dim;
    r.torsione.torsioneRd45 = t.tRd45;
    r.torsione.torsioneRd = t.tRd;
    r.torsione.dimNucleoTors = t.dimNucleo;
    r.torsione.spessoreTors = t.spessore;
    copiaTorsioneNtc(t.ntc, r);
}

// The combination in work: the D.M. 1996 weighs the shear against VRd2, the NTC against
// VRd,max at the chosen strut inclination.
CalcSl::TaglioPiuTorsione CalcSl::taglioPiuTorsione(const UltimiTaglioTorsione& u) const
{
    const bool dm96 = normativa::preNtc(opz.codiceNormativa);
    return {u.torsione.tEd, u.torsione.tRd, u.torsione.armStaffe,
            u.comb.taglioSd, dm96 ? u.taglio.vRdMax45 : u.taglio.vRdMax, u.comb.dTaglio, u.cotTheta};
}

// Shear and torsion together: TEd / TRd + VEd / VRd <= 1.
int CalcSl::progettaTaglioPiuTors(int i, const TaglioPiuTorsione& v)
{
    const DatiSoll& t = *soll;
    const MaterialeSezione& m = *materiale;
    RisulSez2& r = *risul;
    const double perc = m.percSogliaTorsione, tEd = v.tEd, vEd = v.vEd, torsioneRd = v.tRd;
    if (!t.conTaglio || !t.conTorsione || vEd < 1.0 || perc == 100 ||
        std::fabs(tEd) < std::fabs(torsioneRd) * perc / 100)
        return 1;
    bool dm96 = normativa::preNtc(opz.codiceNormativa);
    const double vRd = v.vRd;
    if (torsioneRd == 0 || vRd == 0)
        return 1;
    double rapporto = std::fabs(tEd / torsioneRd) + std::fabs(vEd / vRd);
    if (!(rapporto > r.rappTaglioTors))   // rappTaglioTors
        return 1;
    r.rappTaglioTors = rapporto;
    r.torsioneRdTT = torsioneRd;
    r.torsioneSdTT = tEd;
    r.taglioSdTT = vEd;
    r.taglioRdTT = vRd;
    r.combTaglioTorsione = i + 1;
    double d = v.d, staffe = 100 * vEd / (m.fywd * 0.9 * d * (dm96 ? 1 : v.cotTheta));
    r.staffeTaglioTors = v.armStaffeTors + staffe;
    if (rapporto > 1)
        r.esitoTaglioPiuTorsione = -3;
    return 1;
}
