#include "footing/inviluppo_punzonamento.h"

#include "footing/esito_punzonamento.h"
#include "footing/risul_quz.h"
#include "footing/verifica_punzonamento.h"

#include <cmath>

namespace {

// Each value of the envelope beside its place in the results, listed once for both ways.
template <class I, class R, class F>
void coppie(I& inv, R& r, F f)
{
    f(inv.areaBasePunz, r.areaBasePunz);
    f(inv.dPunz, r.dPunz);
    f(inv.vRdMaxPunz, r.vRdMaxPunz);
    f(inv.rhoLPunz, r.rhoLPunz);
    f(inv.rhoPunz, r.rhoPunz);
    f(inv.spessoreInsuffPunz, r.spessoreInsuffPunz);
    f(inv.punzU, r.punzU);
    f(inv.punzU0, r.punzU0);
    f(inv.punzUout, r.punzUout);
    f(inv.punzUAsw, r.punzUAsw);
    f(inv.aswTrovata, r.aswTrovata);
    f(inv.aswFila, r.aswFila);
    f(inv.aswMin, r.aswMin);
    f(inv.angoloPunz, r.angoloPunz);
    f(inv.aswTotale, r.aswTotale);
    f(inv.fywdEff, r.fywdEff);
    f(inv.srPunz, r.srPunz);
    f(inv.stPunz, r.stPunz);
    f(inv.nFilePunz, r.nFilePunz);
    f(inv.latiPilastroPunz, r.latiPilastroPunz);
    for (int k = 0; k < 2; ++k) {
        auto& d = inv.direzioni[k];
        auto& rd = k == 0 ? r.risulDirX : r.risulDirY;
        f(d.diamPunzonamento, rd.diamPunzonamento);
        f(d.numPunzonamento, rd.numPunzonamento);
        f(d.latiPunz, rd.latiPunz);
        f(d.totPunzonamento, rd.totPunzonamento);
        f(d.areaPunzSempl, rd.areaPunzSempl);
    }
    f(inv.forzaPunz, r.forzaPunz);
    f(inv.combPunzTA, r.combPunzTA);
    f(inv.idCombPunzTA, r.idCombPunzTA);
}

// One perimeter of the combination with its identifier, and the column's VEd, Mx and My
// that the check worked it with, with where the column stands.
void perimetro(RisulPunz& a, const RisulPunz& da, int indice, const IdCombinazione& id, const RisulQuz& S)
{
    a.copiaValori(da);
    a.vEd = S.vEdPunz;
    a.mEd = da.mEd;
    a.posizione = da.posizione;
    a.comb = indice;
    a.famiglia = id.famiglia;
    a.approccio = id.approccio;
    a.gruppo = id.gruppo;
}

// The area of one row per unit of radial spacing.
double perPasso(double aswFila, double sr)
{
    return sr > 0 ? aswFila / sr : 0.0;
}

// u_out: the farthest from the column, which the rows must reach (the larger ratio of two
// equally far). Distances equal within rounding are one (perimeters at the base's far
// edge, reached along different paths, or in a mirrored footing): there the larger ratio
// is kept, a combination's that needs bars up to the edge before another's that just
// stops there.
bool uOutGoverna(const RisulPunz& uo, const RisulPunz& uoMax)
{
    const bool pari = std::fabs(uo.aSuD - uoMax.aSuD) <= 1e-9 * uoMax.aSuD;
    return uo.u > 0 && ((!pari && uo.aSuD > uoMax.aSuD) || (pari && uo.rapporto > uoMax.rapporto));
}

// The rows of a combination's check, and its bars per direction.
void righe(InviluppoPunzonamento& inv, const RisulQuz& S)
{
    inv.aswTrovata = S.aswTrovata;
    inv.aswFila = S.aswFila;
    inv.aswMin = S.aswMin;
    inv.nFilePunz = S.nFilePunz;
    inv.angoloPunz = S.angoloPunz;
    inv.aswTotale = S.aswTotale;
    inv.fywdEff = S.fywdEff;
    inv.srPunz = S.srPunz;
    inv.stPunz = S.stPunz;
    // The rows laid later to the farthest u_out are spread over the same column sides.
    inv.latiPilastroPunz = S.latiPilastroPunz;
    for (int k = 0; k < 2; ++k) {
        InviluppoPunzonamento::Direzione& d = inv.direzioni[k];
        const RisulDir& s = k == 0 ? S.risulDirX : S.risulDirY;
        d.diamPunzonamento = s.diamPunzonamento;
        d.numPunzonamento = s.numPunzonamento;
        d.latiPunz = s.latiPunz;
        d.totPunzonamento = S.nFilePunz * s.numPunzonamento;
        d.areaPunzSempl = 0;
    }
}

}  // namespace

InviluppoPunzonamento InviluppoPunzonamento::di(const RisulQuz& r)
{
    InviluppoPunzonamento inv;
    coppie(inv, r, [](auto& a, const auto& b) { a = b; });
    return inv;
}

InviluppoPunzonamento InviluppoPunzonamento::inizio()
{
    InviluppoPunzonamento inv;
    for (RisulPunz* p : {&inv.punzU, &inv.punzU0, &inv.punzUout, &inv.punzUAsw})
        p->azzera();
    return inv;
}

void InviluppoPunzonamento::scriviIn(RisulQuz& r) const
{
    coppie(*this, r, [](const auto& a, auto& b) { b = a; });
}

InviluppoPunzonamento conValoriPlinto(InviluppoPunzonamento inv, const PunzonamentoCombinazione& c)
{
    if (!c.valoriPlinto)
        return inv;
    const RisulQuz& S = c.record;
    inv.areaBasePunz = S.areaBasePunz;
    inv.dPunz = S.dPunz;
    inv.rhoPunz = S.rhoPunz;
    inv.rhoLPunz = S.rhoLPunz;
    // vRd,max = 0.2 fcd comes with every check that found its critical perimeter.
    if (S.vRdMaxPunz != 0)
        inv.vRdMaxPunz = S.vRdMaxPunz;
    if (S.spessoreInsuffPunz)
        inv.spessoreInsuffPunz = 1;
    // Where the column stands against the base edges, kept with u's readings also where no
    // perimeter could be evaluated, so that the report can say why.
    if (inv.punzU.comb == 0 && S.punzU.letture.classe.registrata)
        inv.punzU.letture.classe = S.punzU.letture.classe;
    return inv;
}

InviluppoPunzonamento piegaPunzonamento(InviluppoPunzonamento inv, const PunzonamentoCombinazione& c, int indice,
                                        const IdCombinazione& id)
{
    inv = conValoriPlinto(inv, c);
    const RisulQuz& S = c.record;
    if (S.punzU.rapporto > inv.punzU.rapporto)
        perimetro(inv.punzU, S.punzU, indice, id, S);
    if (S.punzU0.vEdTens > inv.punzU0.vEdTens)
        perimetro(inv.punzU0, S.punzU0, indice, id, S);
    // At every u_out vEd / vRd,c is 1 within the search's tolerance. The bars follow the
    // largest area of one row per unit of radial spacing, the measure that does not depend
    // on the rows a combination's own u_out gave it; the rows are laid to the farthest
    // u_out once every combination is in.
    if (uOutGoverna(S.punzUout, inv.punzUout))
        perimetro(inv.punzUout, S.punzUout, indice, id, S);
    if (S.aswTotale > 0 && perPasso(S.aswFila, S.srPunz) > perPasso(inv.aswFila, inv.srPunz)) {
        perimetro(inv.punzUAsw, S.punzUAsw, indice, id, S);
        righe(inv, S);
    }
    return inv;
}

InviluppoPunzonamento piegaPunzonamentoTA(InviluppoPunzonamento inv, const EsitoPunzonamentoTA& t, int indice,
                                          const IdCombinazione& id)
{
    // A combination whose column presses no cone within the base checks nothing.
    if (t.verificata && (inv.combPunzTA == 0 || t.forzaPunz > inv.forzaPunz)) {
        inv.forzaPunz = t.forzaPunz;
        inv.direzioni[0].areaPunzSempl = t.areaX;
        inv.direzioni[1].areaPunzSempl = t.areaY;
        inv.idCombPunzTA = id;
        inv.combPunzTA = indice;
    }
    return inv;
}

void registraPunzonamento(RisulQuz& R, const PunzonamentoCombinazione& c, int indice, const IdCombinazione& id)
{
    const RisulQuz& S = c.record;
    R.vEdPunz = S.vEdPunz;
    R.mEdPunz = S.mEdPunz;
    perimetro(R.punzU, S.punzU, indice, id, S);
    perimetro(R.punzU0, S.punzU0, indice, id, S);
    perimetro(R.punzUout, S.punzUout, indice, id, S);
    perimetro(R.punzUAsw, S.punzUAsw, indice, id, S);
}

void registraPunzonamentoTA(RisulQuz& R, const EsitoPunzonamentoTA& t, int indice, const IdCombinazione& id)
{
    R.forzaPunz = t.forzaPunz;
    R.risulDirX.areaPunzSempl = t.areaX;
    R.risulDirY.areaPunzSempl = t.areaY;
    R.idCombPunzTA = id;
    R.combPunzTA = indice;
}
