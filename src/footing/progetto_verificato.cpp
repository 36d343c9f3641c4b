// A design ends with bars that pass the checks it makes on them, or says it could not.
// The section engines design an area on a section of their own making (equivalent bars of
// one diameter, the y ones on x bars of the main diameter); the bars laid out for it lie
// otherwise (on the x bars laid, of the diameter the layout chose), and may fall short of
// what they were designed for by a fraction. Each direction is verified on the bars
// laid out; one that fails a check more bars cure gets more area and is laid out again.
// A direction's bottom or top bars stop growing where the growth no longer cures: where the
// last round's growth did not raise the ratio of the check it was made for (a slab too thin
// for its moment, whose concrete fails before more steel helps), and where no more bars fit
// across the base (grown to the most that fit first). The design then ends on the bars it
// has, its checks failed with their figures, and says why.
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "footing/regole_estere.h"
#include "footing/risul_quz.h"
#include "foundation/normativa.h"
#include "materials/formule_aci.h"
#include "materials/materiale.h"
#include "section_engine/esiti_fessure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Rounds of growth before the design gives up.
constexpr int giriMassimi = 12;

// The growth of an area that fell short by the ratio s (resistance over demand, below 1).
double crescita(double s)
{
    return std::clamp(s > 0.5 ? 1.02 / s : 2.0, 1.05, 2.0);
}

// A service check that was made and failed: more bottom bars lower the stresses and the
// crack widths.
bool servizioFallito(const RisulDir& r)
{
    const int combTens[3] = {r.combServizio[0], r.combServizio[1], r.combServizio[2]};
    const int combFess[3] = {r.combServizio[5], r.combServizio[4], r.combServizio[3]};
    for (size_t j = 0; j < 3; ++j)
        if ((combTens[j] != 0 && r.verTensioni[j] == 0) ||
            (combFess[j] != 0 && r.verFess[j] == 0 && !r.fessuraSenzaFerriTesi(j)))
            return true;
    return false;
}

// A failed service check of a low footing that more bottom bars cure: a stress, or a crack
// width past a limit that is one, on a face whose bottom bars the crack stretches; the
// decompression and the formation of cracks (limit 0) no bar cures.
bool servizioCurabile(const RisulDir& r, const RegoleTirante& regole)
{
    for (size_t j = 0; j < 3; ++j)
        if (r.combServizio[j] != 0 && r.verTensioni[j] == 0)
            return true;
    const std::array<double, 3> limiti = ampiezzeGiudicate(regole.primaNtc, regole.ambiente, regole.sensibArma);
    const size_t combFess[3] = {5, 4, 3};
    for (size_t p = 0; p < 3; ++p)
        if (r.combServizio[combFess[p]] != 0 && r.verFess[p] == 0 && !r.fessuraSenzaFerriTesi(p) && limiti[p] > 0 &&
            !(r.aperturaFess[p] <= limiti[p]))
            return true;
    return false;
}

// Why a design stopped growing a direction's bottom (0) or top (1) bars.
enum class Fermo { no, senzaEffetto, senzaPosto };

// The growth of the design's bars round by round: each direction's bottom and top bars grow
// by the factor their failed check asks, while the last growth raised its ratio (resistance
// over demand; none for the service checks, which grow by a step) and up to the most bars
// that fit across the base.
class Crescita {
public:
    // The factor component c of direction k grows by this round, 1 where it passes or has
    // stopped; rapporto its check's ratio now, area its area and massima the most that fits.
    double fattore(size_t k, size_t c, double f, double rapporto, double area, double massima)
    {
        Stato& s = stato[k][c];
        if (f == 1 || s.fermo != Fermo::no) {
            s.cresciuto = false;
            return 1;
        }
        if (s.cresciuto && std::isfinite(rapporto) && std::isfinite(s.rapporto) && !(rapporto > s.rapporto)) {
            s.fermo = Fermo::senzaEffetto;
            s.dopo = rapporto;
            return 1;
        }
        if (area > 0.1) {
            if (!(area < massima * (1 - 1e-9))) {
                s.fermo = Fermo::senzaPosto;
                s.massima = massima;
                s.area = area;
                return 1;
            }
            f = std::min(f, massima / area);
        }
        s.cresciuto = true;
        s.rapporto = rapporto;
        return f;
    }
    bool fermata(size_t k) const { return stato[k][0].fermo != Fermo::no || stato[k][1].fermo != Fermo::no; }
    // Why each stopped direction stopped, once.
    void avvisa(Diagnostiche& diagnostiche) const
    {
        for (size_t k = 0; k < 2; ++k)
            for (size_t c = 0; c < 2; ++c) {
                const Stato& s = stato[k][c];
                if (s.fermo == Fermo::senzaEffetto)
                    diagnostiche.errore("progettoVerificato", 21879, int(k) + 1, s.rapporto, s.dopo);
                else if (s.fermo == Fermo::senzaPosto)
                    diagnostiche.errore("progettoVerificato", c == 0 ? 21880 : 21881, int(k) + 1, s.massima, s.area);
                if (s.fermo != Fermo::no)
                    break;
            }
    }

private:
    struct Stato {
        Fermo fermo = Fermo::no;
        bool cresciuto = false;        // the last round grew it
        double rapporto = NAN, dopo = NAN, massima = 0, area = 0;
    };
    Stato stato[2][2];
};

// The growth of a tall footing's bottom area its tie asks within f on the bars laid, area
// As (1 when none).
double fattoreTirante(const Tirante& t, double f, double area)
{
    const double s = rapportoTirante(t, f, area);
    return s >= 1 ? 1 : crescita(s);
}

// The allowable over the working stress of the steel and of the concrete, the smaller.
double rapportoTensioni(const TensioniTA& t, double ammAcciaio, double ammCls)
{
    const double sf = std::fabs(t.accMin) > 0 ? ammAcciaio / std::fabs(t.accMin) : 1e9;
    const double sc = t.cls > 0 ? ammCls / t.cls : 1e9;
    return std::min(sf, sc);
}

// The growth of a section's bottom area whose allowable-stress section has the stresses t:
// the steel stress falls as the area grows; the concrete's, more slowly. 1 when both pass.
double fattoreTensioni(const TensioniTA& t, double ammAcciaio, double ammCls)
{
    const double s = rapportoTensioni(t, ammAcciaio, ammCls);
    return s >= 1 ? 1 : crescita(s);
}

// 1 when no direction of a tall footing fails what no bar cures (its node, the
// decompression or the formation of its tie's cracks); else 0, with 20099 for each that
// does when avvisa.
int incurabili(const bool* curabile, bool avvisa, Diagnostiche& diagnostiche)
{
    int esito = 1;
    for (int k = 0; k < 2; ++k)
        if (!curabile[k]) {
            if (avvisa)
                diagnostiche.errore("progettoVerificato", 20099, k + 1);
            esito = 0;
        }
    return esito;
}

// The end of a design whose bars grow no more (all pass, or those that fail stopped): 1 when
// every check passes; else 0, each stopped direction said by its reason and each other one
// that fails what no bar cures by 20099, when avvisa.
int fineCrescita(const Crescita& crescite, const bool* curabile, bool avvisa, Diagnostiche& diagnostiche)
{
    if (avvisa)
        crescite.avvisa(diagnostiche);
    const bool detto[2] = {curabile[0] || crescite.fermata(0), curabile[1] || crescite.fermata(1)};
    const int esito = incurabili(detto, avvisa, diagnostiche);
    return esito == 1 && !crescite.fermata(0) && !crescite.fermata(1) ? 1 : 0;
}

// The last round: the directions still growing, or failing what no bar cures, by 20099;
// those stopped by their reason.
void giriFiniti(const Crescita& crescite, const double (*fattore)[2], const bool* curabile, bool avvisa,
                Diagnostiche& diagnostiche)
{
    if (!avvisa)
        return;
    crescite.avvisa(diagnostiche);
    for (size_t k = 0; k < 2; ++k)
        if (!crescite.fermata(k) && (fattore[k][0] != 1 || fattore[k][1] != 1 || !curabile[k]))
            diagnostiche.errore("progettoVerificato", 20099, int(k) + 1);
}

}  // namespace

ArmatureProgettate CalcArmaQuzeto::armatureIngrandite(const std::array<AreeDirezione, 2>& aree,
                                                      const double (*fattore)[2])
{
    double a[2][2];
    for (int k = 0; k < 2; ++k) {
        const AreeDirezione& d = aree[static_cast<size_t>(k)];
        a[k][0] = d.areaInf * fattore[k][0];
        a[k][1] = d.areaSup * fattore[k][1];
        // No top bars yet: as many as the hogging moment needs on a lever arm of 0.8 h.
        if (fattore[k][1] > 1 && d.areaSup <= 0.1) {
            const double f = metodoCalcoloDaNumero(risul.metodo) == MetodoCalcolo::tensioniAmmissibili
                                 ? dati.tensAmmAcciaio
                                 : dati.materiale->fyd;
            a[k][1] = std::fabs(risulDir(k + 1).momentoNegativo) / (0.8 * dimensioni.Htot * f);
        }
    }
    return progettaArmature(a[0][0], a[0][1], a[1][0], a[1][1]);
}

int CalcArmaQuzeto::verificaProgettoSL(bool alto, const AzioniRaccolte& racc, const std::vector<double> (*sle)[3],
                                       ApproccioTabelle tabelle, int c1, int c2, bool avvisa, TirantiSL& tiranti)
{
    Crescita crescite;
    const RegoleTirante regole = regoleTirante(dati);
    for (int giro = 0;; ++giro) {
        double fattore[2][2] = {{1, 1}, {1, 1}};
        double rapporto[2][2] = {{NAN, NAN}, {NAN, NAN}};
        bool passa = true;
        bool curabile[2] = {true, true};
        for (int k = 0; k < 2; ++k) {
            RisulDir& r = risulDir(k + 1);
            // A tall footing's bottom bars are its tie, whose strength, service steel stress
            // and cracks are the tie's; the concrete stresses of the service checks are still
            // the section's they lie in.
            const bool sezione = !alto || dati.verificheSLE;
            const std::vector<double>& M = k == 0 ? racc.M1 : racc.M2;
            const std::vector<double>& V = k == 0 ? racc.V1 : racc.V2;
            if (sezione) {
                const SezioneSL s = sezioneSL(0, k + 1, M, V, sle[k], r, tabelle, c1, c2, &racc);
                r = s.risultati;
                if (!s.riuscita)
                    return -1;
            }
            // A design's tie on the bars it laid, which may lie otherwise than those it was
            // sized on: its force again, its service checks on them.
            const EsitoTirante tirante =
                alto ? verificaTiranteDir(k + 1, r.areaInf, dati.verificheSLE ? sle[k] : nullptr) : EsitoTirante{};
            tirante.servizio.scriviIn(r);
            // Under the foreign codes the bars must stretch by at least 0.004 at the
            // section's nominal strength (ACI 318M-08 10.3.5): more bars stretch less, so a
            // section too thin for the bars its bending asks cannot be designed. A section
            // no moment bends, or none by as much as the check searches a plane for, has no
            // plane of its own: its strain is the section's as reinforced, with its smallest
            // bars, never the 0 of a plane the check did not find.
            if (!alto && normativa::estera(dati.normativa)) {
                const bool senza = sezioneSenzaMomento(M.empty() ? 0 : *std::max_element(M.begin(), M.end()));
                const double epsT = senza ? deformazioneNettaSezione(dimensioni, dati.formaQuzeto, k + 1, datiArma,
                                                                     *dati.materiale).epsT
                                          : r.tensAcciaio;
                if (!(epsT >= aci::epsTMinimo)) {
                    diagnostiche.errore("deformazioneNetta", 20094, k + 1, epsT);
                    return -1;
                }
            }
            if (alto) {
                r.tiro = tirante.tirante.T;
                tiranti.tiri[static_cast<size_t>(k)] = r.tiro;
                tiranti.aree[static_cast<size_t>(k)] = r.areaInf;
                curabile[k] = tirante.tirante.nodoOk;
                const double f = tensioneTirante(*dati.materiale, dati.normativa);
                fattore[k][0] = fattoreTirante(tirante.tirante, f, r.areaInf);
                rapporto[k][0] = rapportoTirante(tirante.tirante, f, r.areaInf);
            } else if (r.verPressoflessione == 0 || !(r.sicMin >= 1)) {
                fattore[k][0] = crescita(r.sicMin);
                rapporto[k][0] = r.sicMin;
            }
            // The bars grow for the stresses and the crack widths, which more bars lower; not
            // for the decompression or the formation of cracks.
            const bool daCurare = alto ? servizioTiranteDaCurare(r, regole) : servizioCurabile(r, regole);
            if (fattore[k][0] == 1 && sezione && daCurare)
                fattore[k][0] = 1.15;
            if (sezione && servizioFallito(r) && !daCurare)
                curabile[k] = false;
        }
        if (!verificaSbalziNegativi(false))
            return -1;
        for (int k = 0; k < 2; ++k) {
            const RisulDir& r = risulDir(k + 1);
            if (r.negativoNonPassa()) {
                fattore[k][1] = crescita(r.sicNegativo);
                rapporto[k][1] = r.sicNegativo;
            }
            const auto kk = static_cast<size_t>(k);
            for (size_t c = 0; c < 2; ++c)
                fattore[k][c] = crescite.fattore(kk, c, fattore[k][c], rapporto[k][c], c == 0 ? r.areaInf : r.areaSup,
                                                 areaMassimaPosabile(k + 1, c == 0));
            passa = passa && fattore[k][0] == 1 && fattore[k][1] == 1;
        }
        if (passa)
            return fineCrescita(crescite, curabile, avvisa, diagnostiche);
        if (giro == giriMassimi) {
            giriFiniti(crescite, fattore, curabile, avvisa, diagnostiche);
            return 0;
        }
        if (!armatureIngrandite(AreeDirezione::delRecord(risul), fattore).posaIn(risul, datiArma))
            return -1;
    }
}

int CalcArmaQuzeto::verificaProgettoTA(bool alto, ArmatureProgettate barre,
                                       const std::array<InviluppoDirezioneTA, 2>& direzioni)
{
    Crescita crescite;
    for (int giro = 0;; ++giro) {
        const std::array<AreeDirezione, 2> aree = barre.aree();
        double fattore[2][2] = {{1, 1}, {1, 1}};
        double rapporto[2][2] = {{NAN, NAN}, {NAN, NAN}};
        bool curabile[2] = {true, true};
        for (size_t k = 0; k < 2; ++k) {
            const AreeDirezione& a = aree[k];
            const int dir = static_cast<int>(k) + 1;
            if (alto) {
                const Tirante t = verificaTiranteDir(dir, a.areaInf, nullptr).tirante;
                risulDir(dir).tiro = t.T;
                curabile[k] = t.nodoOk;
                fattore[k][0] = fattoreTirante(t, dati.tensAmmAcciaio, a.areaInf);
                rapporto[k][0] = rapportoTirante(t, dati.tensAmmAcciaio, a.areaInf);
                continue;
            }
            const std::optional<TensioniTA> t = verificaSezioneTA(dir, direzioni[k].faccia.momentoFilo, a.areaInf, a.areaSup);
            if (!t)
                return -1;
            fattore[k][0] = fattoreTensioni(*t, dati.tensAmmAcciaio, dati.materiale->tensAmmCls);
            rapporto[k][0] = rapportoTensioni(*t, dati.tensAmmAcciaio, dati.materiale->tensAmmCls);
        }
        const SbalziNegativi negativi = sbalziNegativi(false, aree);
        negativi.scriviIn(risul);
        if (!negativi.riuscita)
            return -1;
        bool passa = true;
        for (size_t k = 0; k < 2; ++k) {
            const SbalzoNegativo& n = negativi.direzioni[k];
            if (RisulDir::negativoNonPassa(n.esito)) {
                rapporto[k][1] = n.sic != 0 ? dati.tensAmmAcciaio / std::fabs(n.sic) : 0;
                fattore[k][1] = crescita(rapporto[k][1]);
            }
            for (size_t c = 0; c < 2; ++c)
                fattore[k][c] = crescite.fattore(k, c, fattore[k][c], rapporto[k][c],
                                                 c == 0 ? aree[k].areaInf : aree[k].areaSup,
                                                 areaMassimaPosabile(static_cast<int>(k) + 1, c == 0));
            passa = passa && fattore[k][0] == 1 && fattore[k][1] == 1;
        }
        if (passa)
            return fineCrescita(crescite, curabile, true, diagnostiche);
        if (giro == giriMassimi) {
            giriFiniti(crescite, fattore, curabile, true, diagnostiche);
            return 0;
        }
        barre = armatureIngrandite(aree, fattore);
        if (!barre.posaIn(risul, datiArma))
            return -1;
    }
}
