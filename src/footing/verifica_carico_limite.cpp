#include "footing/base_calc.h"

#include "footing/risul_quz.h"
#include "foundation/normativa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

VolumiQuzeto BaseCalc::volumeQuzeto() const
{
    const Dimensioni& d = dimensioni;
    VolumiQuzeto v;
    double X = d.As + d.Ad, Y = d.Bs + d.Bg;
    double& V = v.quzeto;
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo) {
        V = X * Y * d.Htot;
        v.eccX = (d.Ad - d.As) / 2;
        v.eccY = (d.Bs - d.Bg) / 2;
    } else {
        // Base prism, top prism, four wedges and four corner pyramids of the sloped faces.
        double h = d.Htot - d.Hmin, tx = d.as + d.ad, ty = d.bs + d.bg;
        double ws = d.As - d.as, wd = d.Ad - d.ad, vs = d.Bs - d.bs, vg = d.Bg - d.bg;
        double P0 = d.Hmin * X * Y, P1 = h * tx * ty;
        double WyP = h * tx * vs / 2, WyM = h * tx * vg / 2, WxM = h * ty * ws / 2, WxP = h * ty * wd / 2;
        double CmM = h * vg * ws / 3, CmP = h * vs * ws / 3, CpM = h * vg * wd / 3, CpP = h * vs * wd / 3;
        V = P0 + P1 + WyP + WyM + WxM + WxP + CmM + CmP + CpM + CpP;
        // A wedge's centroid lies a third of its run from the top face, a corner
        // pyramid's three eighths.
        v.eccX = ((P1 + WyP + WyM) * (d.ad - d.as) / 2 + (-d.as - ws / 3) * WxM +
                  (-d.as - 3 * ws / 8) * (CmM + CmP) + (d.ad + wd / 3) * WxP +
                  (d.ad + 3 * wd / 8) * (CpM + CpP) + P0 * (d.Ad - d.As) / 2) / V;
        v.eccY = ((WxP + P1 + WxM) * (d.bs - d.bg) / 2 + (d.bs + vs / 3) * WyP +
                  (d.bs + 3 * vs / 8) * (CpP + CmP) + (-d.bg - vg / 3) * WyM +
                  (-d.bg - 3 * vg / 8) * (CpM + CmM) + P0 * (d.Bs - d.Bg) / 2) / V;
    }
    // The soil over the base: from the ground down to the base, less the concrete below the
    // ground; none over a base that stands above it.
    const double zBase = std::max(0.0, dati.profBaseSup + d.Htot);
    v.terra = dati.nonConsTerraSopra ? 0 : std::max(0.0, X * Y * zBase - V + quzetoSopraTerra(dati, d));
    return v;
}

PesiPropri BaseCalc::pesiPropri(FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo) const
{
    const Dimensioni& d = dimensioni;
    const VolumiQuzeto volumi = volumeQuzeto();
    const double V = volumi.quzeto, volumeTerra = volumi.terra;
    PesiPropri p;
    p.volume = V;
    p.pesoQuzetoCar = dati.gammaCls * V + dati.pesoBicchiere;
    // The socket's walls stand round the column, on its axis: the weights' centroid is the
    // concrete's moved towards it.
    const double quotaCls = p.pesoQuzetoCar > 0 ? dati.gammaCls * V / p.pesoQuzetoCar : 1;
    p.eccPesoX = volumi.eccX * quotaCls;
    p.eccPesoY = volumi.eccY * quotaCls;
    // The soil that rests on the footing holds it down: the column's footprint left out, at
    // its saturated unit weight under the water table. Pressing on the soil, the whole base's
    // soil at its natural unit weight (the column's stub, heavier than the soil it takes the
    // place of, is not among the loads).
    p.equilibrio = pesiEquilibrio(dati, d);
    p.pesoTerraCar = p.equilibrio.terra();
    p.pesoQuzetoSfav = p.pesoQuzetoFav = p.pesoQuzetoCar;
    p.pesoTerraSfav = volumeTerra * dati.gammaTerr * 1e-6 + p.equilibrio.sovraccarico;
    p.pesoTerraFav = p.pesoTerraCar + p.equilibrio.sovraccarico;
    p.fattoriSoll = fattoriSollevamento(dati.metodo, dati.normativa, famiglia);
    p.gammaPesiSfav = p.gammaPesiFav = 1;
    if (dati.metodo == MetodoCalcolo::statiLimite && famiglia == FamigliaCarichi::slu) {
        const double sfav = fattorePesiGruppo(dati.normativa, approccio, gruppo, dati.gGSfavDM96, dati.gGSfavA1,
                                              dati.gGSfavA2);
        const double fav = fattorePesiGruppo(dati.normativa, approccio, gruppo, dati.gGFavDM96, dati.gGFavA1,
                                             dati.gGFavA2);
        p.gammaPesiSfav = sfav;
        p.gammaPesiFav = fav;
        p.pesoQuzetoSfav *= sfav;
        p.pesoTerraSfav *= sfav;
        p.pesoQuzetoFav *= fav;
        p.pesoTerraFav *= fav;
    }
    p.fattoreAcquaScorr = fattoreAcquaScorrimento(dati.metodo, dati.normativa, famiglia, p.gammaPesiSfav);
    p.gPhiScorr = p.gCoesScorr = 1;
    if (dati.metodo == MetodoCalcolo::statiLimite && dati.normativa != normativa::dm1996) {
        const bool m2 = approccio == ApproccioGeotecnico::approccio1 && gruppo == 2;
        p.gPhiScorr = m2 ? dati.gPhiM2 : dati.gPhiM1;
        p.gCoesScorr = m2 ? dati.gCoesM2 : dati.gCoesM1;
    }
    return p;
}

PesiPropri BaseCalc::usaPesi(FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo)
{
    const PesiPropri pesi = pesiPropri(famiglia, approccio, gruppo);
    risul.volumeQuzeto = pesi.volume;
    return pesi;
}

double BaseCalc::caricoSottoFalda(double N, const PesiPropri& p) const
{
    // Where the column pulls, the favourable weights (azioniAlCentro), the soil its
    // footprint takes the place of going with the column's N to the same centre. The water's
    // pressure lessens the load: a favourable permanent action (NTC 2018 Tab. 6.2.I γG1,fav).
    const bool tira = N < 0;
    const double quzeto = tira ? p.pesoQuzetoFav : p.pesoQuzetoSfav, g = tira ? p.gammaPesiFav : p.gammaPesiSfav;
    return N + quzeto + g * (p.equilibrio.terraBase + p.equilibrio.sovraccarico) - p.gammaPesiFav * p.equilibrio.acqua;
}

int BaseCalc::verificaCaricoLimiteComb(const TabellaCarichi& tab, const IdCombinazione& id,
                                       const FattoriCaricoLimite& fattori)
{
    const ApproccioGeotecnico approccio = id.approccio;
    const int gruppo = id.gruppo;
    const FamigliaCarichi famiglia = id.famiglia;
    const PesiPropri pesi = usaPesi(famiglia, approccio, gruppo);
    const Dimensioni& d = dimensioni;
    // The records are gathered in memory and the file made whole at the end.
    FileRisulComb file(tab.numComb);

    double X = d.As + d.Ad, Y = d.Bs + d.Bg;
    // The water's pressure on the foundation plane, which a drained case takes as an action.
    const double qw = pressioneAcqua(dati, dati.profBaseSup + d.Htot + dati.spSottoQuz);
    const bool sottoFalda = qw > 0 && std::fabs(dati.phi) >= 0.01 && dati.conPesoProprio;
    int stato = 1;
    // The worst outcome of a second orientation: it stops nothing at once, but ends the family
    // with it whichever combination it came from, so that their order decides nothing.
    int secondo = 1;
    // The envelope of the run goes on from the values the results hold.
    ValoriCaricoLimite inviluppo = ValoriCaricoLimite::di(risul);
    for (int i = 0; i < tab.numComb; ++i) {
        double N = tab.N[i], Mx = tab.Mx[i], My = tab.My[i], Tx = tab.Tx[i], Ty = tab.Ty[i];
        if (std::fabs(N) < 0.1 && std::fabs(Mx) < 0.1 && std::fabs(My) < 0.1 &&
            std::fabs(Tx) < 0.1 && std::fabs(Ty) < 0.1)
            continue;
        // A footing the combination lifts has no bearing capacity to check: its uplift check
        // tells it, wherever the column stands.
        if (calcSollevamento(N, pesi).solleva())
            continue;
        // The weights as the soil pressure takes them.
        const AzioniBase base = azioniAlCentro(N, Mx, My, Tx, Ty, pesi);
        const double Mxb = base.Mx, Myb = base.My;
        // A drained base under a water table carries the load less the water's pressure on
        // it, an action of its own (EN 1997-1 6.5.2.1): N, the weights with the soil under the
        // water at its saturated unit weight, less the U of the equilibrium checks at the base
        // centre; the eccentricities are worked on what is left.
        const double Ntot = sottoFalda ? caricoSottoFalda(N, pesi) : base.N;
        if (Ntot < 0)
            continue;

        CasoCaricoLimite k;
        k.indice = i;
        k.approccio = approccio;
        k.gruppo = gruppo;
        k.famiglia = famiglia;
        k.coesione = dati.coesione;
        k.coesioneNDre = dati.coesioneNDre;
        k.phi = dati.phi;
        k.N = Ntot;
        k.gPhi = fattori.gPhi;
        k.gCoes = fattori.gCoes;
        k.gCu = fattori.gCu;
        k.gGamma = fattori.gGamma;
        k.gR = fattori.gR;
        k.sismico = fattori.sismico;
        k.zc = dati.zc;
        k.zq = dati.zq;
        k.zg = dati.zg;
        k.acquaComeAzione = sottoFalda;
        k.soloAssiale = std::fabs(Mx) < 0.1 && std::fabs(My) < 0.1 && std::fabs(Tx) < 0.1 && std::fabs(Ty) < 0.1;
        bool lungoY = Y >= X;
        k.B = lungoY ? X : Y;
        k.L = lungoY ? Y : X;
        k.ML = lungoY ? Myb : Mxb;
        k.MB = lungoY ? Mxb : Myb;
        k.HB = lungoY ? Tx : Ty;
        k.HL = lungoY ? Ty : Tx;
        k.Bp = k.B;
        k.Lp = k.L;
        if (dati.riduciEcc && std::fabs(Ntot) > 0.01) {
            k.eB = std::fabs(k.ML / Ntot);
            k.eL = std::fabs(k.MB / Ntot);
            k.Bp = k.B - 2 * k.eB;
            k.Lp = k.L - 2 * k.eL;
        }
        k.nastro = std::max(k.Bp, k.Lp) / std::min(k.Bp, k.Lp) > dati.rappNastro;

        k.eta = dati.inclPianoB;
        k.beta = dati.inclPendB;
        // A case folded into the combination's envelope and that into the run's, its
        // messages after those before; its state.
        ValoriCaricoLimite comb;
        auto piega = [&](const CaricoLimiteCaso& T) {
            diagnostiche.accoda(T.messaggi);
            comb = piegaCaricoLimite(comb, T.valori);
            inviluppo = piegaCaricoLimite(inviluppo, comb);
            return T.stato;
        };
        stato = piega(caricoLimite(k));
        if (stato < 0)
            break;
        stato = 1;

        if (k.B * 1.01 >= k.L || k.Bp * 1.01 >= k.Lp) {
            CasoCaricoLimite s = k;
            s.eta = dati.inclPianoL;
            s.beta = dati.inclPendL;
            std::swap(s.ML, s.MB);
            std::swap(s.HB, s.HL);
            std::swap(s.Bp, s.Lp);
            std::swap(s.B, s.L);
            std::swap(s.eB, s.eL);
            secondo = std::min(secondo, piega(caricoLimite(s)));
        }
        RisulQuz R = RisulQuz::nuovo();
        comb.scriviIn(R);
        file.scrivi(i, R);
    }
    inviluppo.scriviIn(risul);
    fileCombinazioni.scrivi(nomeFileRisulComb(dati.cartellaLavoro, nomeRisultCarLim, famiglia, gruppo),
                           file.prendiByte(), true);
    if (stato > 0)
        stato = secondo;
    return stato;
}

int BaseCalc::verificaCaricoLimite()
{
    risul.rapportoCarLim = 0;
    risul.qamm = 1e10;
    const bool sismico = dati.metodo == MetodoCalcolo::statiLimite && dati.inZonaSismica && dati.tabSlv.numComb > 0;
    const int z = dati.inZonaSismica;
    // The soil factors of the two sets, M1 and M2, with the resistance factor and the zone.
    auto m1 = [&](double gR, int zona) { return FattoriCaricoLimite{dati.gPhiM1, dati.gCoesM1, dati.gCuM1, dati.gGammaM1, gR, zona}; };
    auto m2 = [&](double gR, int zona) { return FattoriCaricoLimite{dati.gPhiM2, dati.gCoesM2, dati.gCuM2, dati.gGammaM2, gR, zona}; };
    int stato = 1;
    // Each family stops the run when it ends at 0 or below.
    auto famiglia = [&](const TabellaCarichi& t, int gruppo, FamigliaCarichi fam, const FattoriCaricoLimite& f) {
        stato = verificaCaricoLimiteComb(t, {dati.tipoApproccio, gruppo, fam}, f);
        return stato > 0;
    };
    bool completo;
    if (dati.metodo == MetodoCalcolo::tensioniAmmissibili || dati.normativa == normativa::dm1996) {
        const FamigliaCarichi statica = dati.metodo == MetodoCalcolo::tensioniAmmissibili ? FamigliaCarichi::ta
                                                                                     : FamigliaCarichi::slu;
        const FattoriCaricoLimite senzaFattori{1, 1, 1, 1, dati.fsTensTerr, 0}, sismici{1, 1, 1, 1, dati.fsTensTerr, z};
        completo = famiglia(dati.tabSlu, 1, statica, senzaFattori) &&
                   (!sismico || famiglia(dati.tabSlv, 1, FamigliaCarichi::slv, sismici));
    } else if (dati.tipoApproccio == ApproccioGeotecnico::approccio1) {
        // A first family that gives 0 does not stop Approach 1.
        famiglia(dati.tabSlu, 1, FamigliaCarichi::slu, m1(dati.gRCapR1, 0));
        completo = stato >= 0 && famiglia(dati.tabSlu2, 2, FamigliaCarichi::slu, m2(dati.gRCapR2, 0)) &&
                   (!sismico || (famiglia(dati.tabSlv, 1, FamigliaCarichi::slv, m1(dati.gRCapR1, z)) &&
                                 famiglia(dati.tabSlv, 2, FamigliaCarichi::slv, m2(dati.gRCapR2, z))));
    } else {
        completo = famiglia(dati.tabSlu, 1, FamigliaCarichi::slu, m1(dati.gRCapR3, 0)) &&
                   (!sismico || famiglia(dati.tabSlv, 1, FamigliaCarichi::slv, m1(dati.gRCapR3, z)));
    }

    if (completo) {
        if (!dati.tensTerrManuale)
            tensAmmTerr = risul.qamm;
        else if (dati.tensTerrLimInf)
            tensAmmTerr = std::min(tensAmmTerr, risul.qamm);
        risul.tensTerrAdottata = tensAmmTerr;
        nLimite = risul.fattoreSicurezza != 0 ? risul.caricoLimite / risul.fattoreSicurezza : 0;
    } else if (stato == 0) {
        risul.tensTerrAdottata = tensAmmTerr;
        nLimite = 0;
    }
    return stato;
}
