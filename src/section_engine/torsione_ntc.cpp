// Torsion of the NTC 2008 and 2018 for one combination, from its equivalent hollow
// section, material and moments alone.
#include "section_engine/torsione_ntc.h"

#include "section_engine/risolvi_eq2.h"

namespace {
// The strut inclination: the shear's when the combination has one; else 2.5 when the
// struts hold there, else where TRcd = TEd (cot² - w cot + 1 = 0, w = Ak t fcd / TEd).
double inclinazioneTorsione(const SezioneTorsione& s, const MaterialeTorsione& m,
                            const ForzeTorsione& f, double tRd25, int* testoErrore)
{
    if (f.vEd >= 1.0)
        return f.cotThetaTaglio;
    if (f.tEd < tRd25)
        return 2.5;
    const RadiciEq2 e = risolviEq2Grado(1, -s.areaNucleo * s.spessore * m.fcd / f.tEd, 1);
    *testoErrore = e.testoErrore;
    double c = (e.t1 >= 0.4 && e.t1 <= 2.5) ? e.t1 : e.t2;
    return (c < 0.4 || c > 2.5) ? 1.0 : c;   // no root: the 45-degree strut, which holds
}

// A quotient whose denominator is 0 gives 0 and raises its flag.
double quoziente(double a, double b, bool* senzaDivisore)
{
    *senzaDivisore = b == 0;
    return b != 0 ? a / b : 0;
}
}

// NTC 2008 eq. 4.1.27 to 4.1.29 (NTC 2018 4.1.2.3.6): TRcd = 2 Ak t 0.5 fcd
// cot theta / (1 + cot² theta); stirrups Asw / s = TEd / (2 Ak fywd cot theta), one leg;
// longitudinal bars Al = TEd uk cot theta / (2 Ak fyd).
RisultatoTorsioneNtc torsioneNtc(const SezioneTorsione& s, const MaterialeTorsione& m,
                                 const ForzeTorsione& f, bool senzaStaffe)
{
    RisultatoTorsioneNtc r;
    r.sezione = s;
    double ak = s.areaNucleo, t = s.spessore, tEd = f.tEd;
    auto tRcd = [&](double ct) { return 2 * ak * t * 0.5 * m.fcd * ct / (1 + ct * ct); };
    r.tRd45 = tRcd(1);
    if (tEd > r.tRd45) {
        r.tRd = r.tRd45;   // the struts crush at any angle
        r.armStaffe = r.armLong = 100;
        return r;
    }
    r.conBielle = true;
    r.tRd25 = tRcd(2.5);
    double ct = r.cotTheta = inclinazioneTorsione(s, m, f, r.tRd25, &r.testoEquazione);
    r.tRd = tRcd(ct);
    if (!senzaStaffe)
        r.armStaffe = quoziente(100 * tEd, 2 * ak * m.fywd * ct, &r.staffeSenzaDivisore);
    r.armLong = quoziente(tEd * s.perimNucleo * ct, 2 * ak * m.fyd, &r.longSenzaDivisore);
    return r;
}

void aggiornaTorsioneNtc(RisultatoTorsioneNtc& ultimo, const RisultatoTorsioneNtc& nuovo)
{
    RisultatoTorsioneNtc prima = ultimo;
    ultimo = nuovo;
    if (!nuovo.conBielle) {
        ultimo.conBielle = prima.conBielle;
        ultimo.tRd25 = prima.tRd25;
        ultimo.cotTheta = prima.cotTheta;
    }
}
