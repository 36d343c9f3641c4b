#pragma once
// The readings of beta of the results' governing perimeters (the critical u, and the basic
// perimeter u1 whose beta u0 takes) among the lists beyond the results image: "BETA_U" and
// "BETA_U1", each the fields of LettureBeta (ListaLettureBeta, below). u keeps
// the column's class also where no perimeter could be evaluated. Results without them
// (written by an earlier version) keep no readings.
#include "footing/letture_beta.h"
#include "footing/lista_registrata.h"
#include "footing/risul_aggiunti.h"

class RisulPunz;

namespace letture_registrate {

constexpr const char* nomeU = "BETA_U";
constexpr const char* nomeU1 = "BETA_U1";

// a with the readings of the results' u and u0 where they have them.
RisulAggiunti conLetture(RisulAggiunti a, const RisulPunz& u, const RisulPunz& u0);
// Into u and u0 the readings a keeps for them; none where a holds no list of this version
// and length.
void leggi(const RisulAggiunti& a, RisulPunz& u, RisulPunz& u0);

}  // namespace letture_registrate

// "BETA_U", "BETA_U1": the readings of beta of the critical perimeter u and of the basic
// perimeter u1 whose beta u0 takes (footing/letture_beta.h).
struct ListaLettureBeta {
    static constexpr const char* nome = letture_registrate::nomeU;   // and nomeU1
    static constexpr std::optional<double> versione = 1;
    using Valore = LettureBeta;
    template <class V, class C>
    static void campi(V& l, C& c)
    {
        c(CAMPO(l.registrate));
        c(CAMPO(l.forma), Intervallo{0, static_cast<int32_t>(FormaBeta::formula)});
        c(CAMPO(l.lunghezza)), c(CAMPO(l.ridotto)), c(CAMPO(l.azione)), c(CAMPO(l.a)), c(CAMPO(l.diametro));
        c(CAMPO(l.usato)), c(CAMPO(l.M)), c(CAMPO(l.termine));
        c(CAMPO(l.rapporto)), c(CAMPO(l.betaA)), c(CAMPO(l.eCerchio));
        c(CAMPO(l.e)), c(CAMPO(l.fuori)), c(CAMPO(l.conMomento));
        for (auto& x : l.letture) {
            c(CAMPO(x.peso)), c(CAMPO(x.valore));
            auto& t = x.termini;
            c(CAMPO(t.presi)), c(CAMPO(t.M)), c(CAMPO(t.k)), c(CAMPO(t.c1)), c(CAMPO(t.c2)), c(CAMPO(t.t));
            c(CAMPO(x.circolare)), c(CAMPO(x.e));
        }
        c(CAMPO(l.eq639)), c(CAMPO(l.eq639Oltre));
        auto& k = l.classe;
        c(CAMPO(k.registrata)), c(CAMPO(k.luci));
        // Edges: 0 left, 1 right, 2 top, 3 bottom; the nearest one across, -1 none. The
        // nearest indexes the gaps the report prints.
        c(CAMPO(k.vicino), Intervallo{0, 3}), c(CAMPO(k.altro), Intervallo{-1, 3});
        c(CAMPO(k.limiteVicino)), c(CAMPO(k.limiteAltro));
        c(CAMPO(k.pesi)), c(CAMPO(k.luce)), c(CAMPO(k.limite)), c(CAMPO(k.conPeso)), c(CAMPO(k.staccato));
        c(CAMPO(k.lati)), c(CAMPO(k.cx)), c(CAMPO(k.cy));
        c(CAMPO(k.u0Angolo)), c(CAMPO(k.u0Bordo1)), c(CAMPO(k.u0Bordo2)), c(CAMPO(k.u0Intero));
        c(CAMPO(k.pesiU0)), c(CAMPO(k.u0Bordo)), c(CAMPO(k.u0Staccato));
    }
};
