// Detailed punching check of one combination by control perimeters (EN 1992-1-1 6.4 as
// NTC 2018 takes it): critical perimeter, perimeter along the column, u_out
// and the rows of 45-degree bent punching bars. mm, N, MPa, N·mm.
#include "footing/base_calc.h"

#include "data/dati_arma_quz.h"
#include "footing/armatura_punzonamento.h"
#include "footing/inviluppo_punzonamento.h"
#include "footing/classe_pilastro.h"
#include "footing/memoria_perimetri.h"
#include "footing/regole_estere.h"
#include "footing/risul_quz.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "footing/ruota_punti.h"
#include "footing/valuta_perimetro.h"
#include "footing/verifica_punzonamento.h"
#include "foundation/geometria_piana.h"
#include "foundation/normativa.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {
constexpr double pi = std::numbers::pi;

// Diameter of the main bottom bars: the first listed for a design, the larger of the
// entered ones for a verification.
double diametroPrincipale(const DatiArmaQuz& arma, bool progetto)
{
    double entrato = std::max(arma.armaturaX.diamDritti, arma.armaturaY.diamDritti);
    return progetto || entrato <= 0 ? arma.diamBarre[0] : entrato;
}

// Reinforcement ratios over the width 6d plus the column (EN 1992-1-1 6.4.4(1)); the
// areas in cm².
void rapportiArmatura(double areaX, double areaY, DatiPerimPunz& b, RisulQuz& risul)
{
    double xM, xm, yM, ym;
    estensioneContorno(b.base, xM, xm, yM, ym);
    double Ex = xM - xm, Ey = yM - ym, d = b.d;
    double bx = std::min(Ey, 6 * d + b.cy), by = std::min(Ex, 6 * d + b.cx);
    risul.rhoPunz[0] = std::fabs(areaX) * (bx / Ey) * 100 / (Ey * d);
    risul.rhoPunz[1] = std::fabs(areaY) * (by / Ex) * 100 / (Ex * d);
    risul.rhoLPunz = std::min(std::sqrt(risul.rhoPunz[0] * risul.rhoPunz[1]), 0.02);
    b.rhoL = risul.rhoLPunz;
}


DatiArmaturaPunz datiBarre(const DatiArmaQuz& arma, bool progetto, double copriferro,
                           double fck, const Materiale& mat)
{
    DatiArmaturaPunz a;
    a.progetto = progetto;
    a.copriferro = 10 * copriferro;
    a.fck = fck;
    a.fyk = convKgcm2MpaEsatta(mat.fyk);
    a.diametri = arma.diamPunz;
    a.diamEntrati[0] = arma.armaturaX.diamPunzonamento;
    a.diamEntrati[1] = arma.armaturaY.diamPunzonamento;
    return a;
}

// Sides on which the base reaches more than 100 mm beyond the column, along x and y: a
// row's bars are split between the sides that can anchor them.
void latiLiberi(const DatiPerimPunz& b, int& U, int& V)
{
    double xM, xm, yM, ym;
    estensioneContorno(b.base, xM, xm, yM, ym);
    U = (xM - b.cx / 2 > 100) + (-xm - b.cx / 2 > 100);
    V = (yM - b.cy / 2 > 100) + (-ym - b.cy / 2 > 100);
}

// The column's gaps to the base edges (mm; left, right, top, bottom) from the base's sizes
// about the column's axis and the box of the column turned by rot as it stands.
std::array<double, 4> luciDaiBordi(const FormaSez& pilastro, double rot, const Dimensioni& D)
{
    double xMin, xMax, yMin, yMax;
    pilastro.estremiRuotati(rot, xMin, xMax, yMin, yMax);
    const double lx = xMax - xMin, ly = yMax - yMin, xc = xMin + lx / 2, yc = yMin + ly / 2;
    return {10 * (D.As + xc - lx / 2), 10 * (D.Ad - xc - lx / 2), 10 * (D.Bs - yc - ly / 2), 10 * (D.Bg + yc - ly / 2)};
}

// The check into the record of verifica, the footing's values and the combination's
// alike; its result as verificaPunzonamento's.
int controllaPerimetri(const DatiPunzonamento& dati, double areaX, double areaY, double N, double Mx,
                       double My, const PianoTerreno* piano, PunzonamentoCombinazione& verifica)
{
    if (!dati.sezPilastro)
        return 0;
    const Dimensioni& D = dati.dimensioni;
    const DatiArmaQuz& datiArma = *dati.arma;
    RisulQuz &risul = verifica.record, &comb = verifica.record;
    verifica.valoriPlinto = true;
    DatiPerimPunz b;
    b.diagnostiche = &verifica.messaggi;
    b.perimetro.azzera();
    b.normativa = dati.normativa;
    b.tipoPilastro = dati.sezPilastro->tipoSezione;
    b.raggioPilastro = dati.sezPilastro->base * 10;
    b.gammaC = dati.materiale->gammaC;
    b.fck = convKgcm2MpaEsatta(dati.materiale->fck);

    double rot = dati.rotPilastro * pi / 180;
    b.base = baseNelPilastro(D, rot);
    risul.areaBasePunz = (D.As + D.Ad) * (D.Bs + D.Bg) * 100;
    b.vEd = comb.vEdPunz = convTonKn(N);
    // The slab under the socket's pocket; mean depth of the two bottom layers
    // (EN 1992-1-1 eq. 6.32: deff = (dy + dz)/2), the y bars a diameter higher.
    double t = std::max(dati.hiBicchiere - dati.heBicchiere, 0.0);
    double c = datiArma.copriferro, fi = diametroPrincipale(datiArma, dati.progetta);
    double dx = 10 * D.Htot - 10 * t - (10 * c + 0.5 * fi);
    double dy = 10 * D.Htot - 10 * t - (10 * c + 1.5 * fi);
    b.d = risul.dPunz = (dx + dy) / 2;
    b.reazione = reazioneTerreno(D, rot, N, piano);

    // Moments as a vector into the column's frame: x about the x axis, y about the y axis.
    double m[2] = {convTonKn(Mx) * 1000, convTonKn(My) * 1000};
    ruotaPuntiInversa(1, &m[0], &m[1], 0, 0, rot, &m[0], &m[1]);
    comb.mEdPunz = {m[0], m[1]};
    // A load at the column displaced by e = (My, -Mx) / N: the moment with its
    // eccentricity along y comes from Mx, the one along x from My.
    b.mEdY = m[0];
    b.mEdX = m[1];

    contornoPilastro(*dati.sezPilastro, b.pilastro);
    dimensioniContorno(b.pilastro, b.cx, b.cy);
    rapportiArmatura(areaX, areaY, b, risul);
    DatiArmaturaPunz arm = datiBarre(datiArma, dati.progetta, c, b.fck, *dati.materiale);
    latiLiberi(b, arm.latiX, arm.latiY);
    arm.latoX = b.cx;
    arm.latoY = b.cy;

    if (!puntoInPoligono(0, 0, b.base.x.data(), b.base.y.data(), b.base.n(), 0))
        return 0;
    // Where the column stands, in the frame of its nearest edge, and the perimeters: kept by
    // the calculation for its column, base and depth, or worked for this check alone.
    std::optional<FormaPunzonamento> locale;
    FormaPunzonamento& forma = dati.memoria ? dati.memoria->forma(b) : locale.emplace(FormaPunzonamento::di(b));
    forma.applicaA(b);
    const double fcdCls = normativa::estera(dati.normativa) ? fcdPunzonamentoEstero(*dati.materiale) : dati.materiale->fcd;
    double fcd = convKgcm2MpaEsatta(fcdCls), fywd = convKgcm2MpaEsatta(dati.materiale->fyds);
    int esito = verificaPerimetri(b, forma.aMax, fcd, fywd, arm, risul, comb);
    // Where the column stands against the base edges and why, as beta weighs it.
    if (!forma.classe)
        forma.classe = classeDelPilastro(forma, luciDaiBordi(*dati.sezPilastro, rot, D));
    const ClasseLetta& classe = *forma.classe;
    // Every perimeter reports the column's action it was checked for, its moments in the
    // frame its beta was worked in, and where the column stands and why.
    for (RisulPunz* p : {&comb.punzU, &comb.punzU0, &comb.punzUout, &comb.punzUAsw}) {
        p->vEd = comb.vEdPunz;
        p->mEd = {b.mEdY, b.mEdX};
        p->posizione = b.posizione;
        p->letture.classe = classe;
    }
    lettureMisurateU0(comb.punzU0.letture.classe, forma, comb.punzU0.terminiU0, comb.punzU0.u);
    return esito;
}
} // namespace

Punti baseNelPilastro(const Dimensioni& D, double rot)
{
    Punti p;
    p.aggiungi(-D.As * 10, D.Bs * 10);
    p.aggiungi(D.Ad * 10, D.Bs * 10);
    p.aggiungi(D.Ad * 10, -D.Bg * 10);
    p.aggiungi(-D.As * 10, -D.Bg * 10);
    p.chiudi();
    ruotaContorno(p, rot);
    return p;
}

PunzonamentoCombinazione verificaPunzonamento(const DatiPunzonamento& dati, double areaX, double areaY,
                                              double N, double Mx, double My, const PianoTerreno* piano)
{
    PunzonamentoCombinazione verifica;
    verifica.esito = controllaPerimetri(dati, areaX, areaY, N, Mx, My, piano, verifica);
    if (verifica.valoriPlinto && normativa::estera(dati.normativa))
        verifica.taglioEstero = taglioBidirezionaleDelPlinto(dati, verifica.record.dPunz, N, Mx, My, piano);
    return verifica;
}

bool BaseCalc::punzonamentoSemplificato() const
{
    return dati.metodo == MetodoCalcolo::tensioniAmmissibili || dati.normativa == normativa::dm1996;
}

DatiPunzonamento BaseCalc::datiPunzonamento()
{
    DatiPunzonamento d;
    d.sezPilastro = dati.sezPilastro;
    d.rotPilastro = dati.rotPilastro;
    d.dimensioni = dimensioni;
    d.tronco = dati.formaQuzeto == FormaPlinto::troncoPiramide;
    d.hiBicchiere = dati.hiBicchiere;
    d.heBicchiere = dati.heBicchiere;
    d.materiale = dati.materiale;
    d.arma = &datiArma;
    d.progetta = dati.progetta != 0;
    d.normativa = dati.normativa;
    d.memoria = &memoriaPerimetri;
    return d;
}

PunzonamentoCombinazione BaseCalc::punzonamentoDettagliato(double areaX, double areaY, double N, double Mx,
                                                           double My, const PianoTerreno* piano)
{
    if (areaX == 0 || areaY == 0)
        return {};
    return verificaPunzonamento(datiPunzonamento(), areaX, areaY, N, Mx, My, piano);
}

int BaseCalc::punzonamento(double areaX, double areaY, double N, double Mx, double My,
                           EsitoPunzonamentoTA& ta, RisulQuz& comb)
{
    if (punzonamentoSemplificato())
        return verificaPunzonamentoTA(N, ta);
    PunzonamentoCombinazione p = punzonamentoDettagliato(areaX, areaY, N, Mx, My);
    diagnostiche.accoda(p.messaggi);
    if (p.valoriPlinto)
        comb = p.record;
    conValoriPlinto(InviluppoPunzonamento::di(risul), p).scriviIn(risul);
    return p.esito;
}

int BaseCalc::filePerUoutLontano(RisulQuz& r) const
{
    const double d = r.dPunz, aOut = r.punzUout.aSuD * d;
    if (r.punzUout.comb == 0 || !(r.aswFila > 0) || !(r.srPunz > 0) || !(aOut > 0))
        return 0;
    DatiArmaturaPunz arm = datiBarre(datiArma, dati.progetta, datiArma.copriferro,
                                     convKgcm2MpaEsatta(dati.materiale->fck), *dati.materiale);
    arm.latiX = r.risulDirX.latiPunz;
    arm.latiY = r.risulDirY.latiPunz;
    FilePunz f = filePunzonamento(d, arm.copriferro, aOut);
    // EN 1992-1-1 eq. 6.52: the area of one row is proportional to the radial spacing.
    double sr = d / f.rappDSr, asw = r.aswFila * sr / r.srPunz;
    r.aswTrovata = r.aswFila = asw;
    r.nFilePunz = f.nFile;
    r.aswTotale = f.nFile * asw;
    return disponiBarrePunz(arm, d, asw, sr, f.nFile, r.latiPilastroPunz[0],
                            r.latiPilastroPunz[1], r);
}
