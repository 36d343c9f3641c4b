// The allowable-stress comparisons of the sections and the cone: see confronti_ammissibili.h.
#include "footing/confronti_ammissibili.h"

#include "footing/confronti_cono.h"
#include "footing/risul_quz.h"
#include "materials/materiale.h"

#include <cmath>

namespace {

// The stress v against the limit l: within when it does not exceed it.
Confronto confronta(bool fatta, double v, double l, double misura)
{
    if (!fatta)
        return {};
    return confrontoFatto(v, l, !(misura > l));
}

ConfrontiSezioneTA confrontaSezione(const RisulDir& d, const Materiale& m, bool bassa)
{
    ConfrontiSezioneTA s;
    s.cls = confronta(bassa, d.tensCls, m.tensAmmCls, d.tensCls);
    // The steel's stress compares by its size, tension or compression.
    s.acciaio = confronta(true, d.tensAcciaio, m.tensAmmAcc, std::abs(d.tensAcciaio));
    s.acciaioCompr = confronta(bassa && d.areaSup > 0.1 && d.tensAcciaioCompr > 0, d.tensAcciaioCompr, m.tensAmmAcc,
                               std::abs(d.tensAcciaioCompr));
    // τ = V/(0.9 d b) beyond τc1 fails; up to τc0 the concrete alone carries it.
    s.taglio = confronta(bassa, d.tensTaglio, m.tauC1, d.tensTaglio);
    s.taglioSenzaArmatura = confronta(bassa, d.tensTaglio, m.tauC0, d.tensTaglio);
    return s;
}

}  // namespace

ConfrontiAmmissibili confrontaAmmissibili(const RisulQuz& r, const Materiale& m)
{
    const bool bassa = r.quzetoAlto == 0;
    ConfrontiAmmissibili c;
    c.sezioni = {confrontaSezione(r.risulDirX, m, bassa), confrontaSezione(r.risulDirY, m, bassa)};
    // τmax = 1.5 FSu/(u h) on the cone's lateral surface.
    const bool cono = conoVerificato(r);
    c.cono = confronta(cono, r.tauPunzMax, m.tauC1, r.tauPunzMax);
    c.conoSenzaArmatura = confronta(cono, r.tauPunzMax, m.tauC0, r.tauPunzMax);
    return c;
}

ConfrontiSbalzi confrontaSbalzi(const RisulQuz& r, const Materiale& m)
{
    ConfrontiSbalzi c;
    for (size_t k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        // Checked with its top bars: it passed or they fell short.
        const bool fatta = d.esitoNegativo == RisulDir::negativoVerificato ||
                           d.esitoNegativo == RisulDir::armaturaSuperioreInsufficiente;
        c[k].cls = confronta(fatta, d.tensClsNegativo, m.tensAmmCls, d.tensClsNegativo);
        c[k].acciaio = confronta(fatta, d.sicNegativo, m.tensAmmAcc, std::abs(d.sicNegativo));
    }
    return c;
}

void registraConfrontiAmmissibili(RisulQuz& r, const Materiale& m)
{
    lista_registrata::scrivi<ListaAmmissibili>(r.aggiunti, confrontaAmmissibili(r, m));
}

void registraConfrontiSbalzi(RisulQuz& r, const Materiale& m)
{
    lista_registrata::scrivi<ListaSbalziAmmissibili>(r.aggiunti, confrontaSbalzi(r, m));
}

std::optional<ConfrontiSbalzi> confrontiSbalziDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaSbalziAmmissibili>(r.aggiunti);
}

std::optional<ConfrontiAmmissibili> confrontiAmmissibiliDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaAmmissibili>(r.aggiunti);
}
