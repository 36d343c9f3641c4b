// Where the ties (pins) of each side meet it: the points where a bar must stand so that
// the tie holds it, family by family, on the outline moved inwards by the cover + 1 cm.
#include "section_engine/calc_comm.h"
#include "section_engine/staffe_multiple.h"
#include "section_engine/vettori_sezione.h"


#include <algorithm>
#include <optional>

namespace {
struct Segmento {
    Punto2D a, b;
    std::optional<double> lunghezza;   // none: the distance from a to b
};
}

int CalcComm::posizionaReggiSpilloni()
{
    bool conSpilli = false;
    for (int i = 0; i < nLati; ++i) {
        perLato.ferriSpilliLato[i].assign(std::max(perLato.spilliLato[i], 0),
                                          Punto2D{puntoVuoto, puntoVuoto});
        conSpilli = conSpilli || perLato.spilliLato[i] > 0;
    }
    if (!conSpilli)
        return 0;
    const double c = opz.copriferro;
    if (tipoSezione == sezTRovescia && aliAlte(sottoTipoSezione)) {
        Punto2D R[5];
        ListeRettangolo liste;
        if (rettangoloCostola(R))
            drawSpillMultiple(R, c, opz.modoSpilli, opz.nSpilliX, opz.nSpilliY, opz.passoSpilliX,
                              opz.passoSpilliY, liste, &diagnostiche);
        for (int j = 0; j < 4 && j < nLati; ++j) {
            perLato.ferriSpilliLato[j] = liste[j];
            perLato.spilliLato[j] = static_cast<int32_t>(liste[j].size());
        }
        return spilliNellaSezione();
    }
    if (calcVerticiInterni(c + 1.0, true) == 0 || nVerticiInterni < nLati)
        return 0;
    const std::vector<Punto2D> e(puntiInterni.begin(), puntiInterni.begin() + nLati + 1);
    const double phiL = opz.diamLongRichiesto;
    const double d1 = dimForma(1), d4 = dimForma(4), d5 = dimForma(5), d6 = dimForma(6);
    auto lato = [&](int a, int b) { return Segmento{e[a], e[b]}; };
    auto accorciato = [&](int a, int b, double t) {
        Punto2D u = versore(e[a], e[b]);
        return Segmento{e[a] + u * t, e[b] - u * t};
    };
    auto verso = [&](int a, int b, double l) {
        return Segmento{e[a], e[a] + versore(e[a], e[b]) * l, l};
    };
    auto segmento = [&](int i) -> std::optional<Segmento> {
        const SottotipoTRovescia v = sottoTipoSezione;
        switch (tipoSezione) {
        case sezRettangolare: return lato(i, i + 1);
        case sezT:
            if (nLati < 8) break;
            if (i == 7) return lato(0, 7);
            if (i == 0) return lato(0, 1);
            if (i == 3) return accorciato(3, 4, (d4 - d1) / 2);
            if (i == 6) return lato(7, 6);
            break;
        case sezI: {
            if (nLati < 12) break;
            Punto2D u = versore(e[0], e[11]);
            double eb = (d5 - d1) / 2, et = (d4 - d1) / 2;
            if (i == 11) return accorciato(0, 11, eb);
            if (i == 5) return accorciato(5, 6, et);
            if (i == 2) return Segmento{e[0] + u * eb, e[5] + u * et};
            if (i == 8) return Segmento{e[11] - u * eb, e[6] - u * et};
            break;
        }
        case sezC: {
            if (nLati < 8) break;
            double lw = d1 - 2 * c - 0.1 * phiL;
            if (i == 0) return lato(0, 1);
            if (i == 1) return verso(1, 2, lw);
            if (i == 7) return verso(0, 7, lw);
            if (i == 4)   // the inner web face, across the web from side 0
                return Segmento{e[0] + versore(e[0], e[7]) * lw, e[1] + versore(e[1], e[2]) * lw};
            break;
        }
        case sezL:
            if (nLati < 6) break;
            if (i == 1) return lato(1, 2);
            if (i == 4) return lato(5, 4);
            if (i == 2 || i == 5) return verso(0, 5, d1 - 2 * c - 0.1 * phiL);
            if (i == 0 || i == 3) return verso(0, 1, d6 - 2 * c - 0.1 * phiL);
            break;
        case sezV:
            if (nLati < 6) break;
            if (i == 2 || i == 3) return lato(i, i + 1);
            // a tie across a leg holds a bar on each face: the outer face (0, 5) takes
            // the far ends of the ties of the inner face (2, 3)
            if (i == 0) return Segmento{e[1], e[1] + (e[3] - e[2])};
            if (i == 5) return Segmento{e[5], e[5] + (e[3] - e[4])};
            break;
        case sezTRovescia:
            if (senzaAli(v)) return lato(i, i + 1);
            if (aliBasse(v) && dueAli(v) && nLati >= 8) {
                if (i == 3) return lato(3, 4);
                if (i == 2) return lato(3, 2);
                if (i == 7) return lato(0, 7);
                if (i == 4) return lato(4, 5);
            }
            if (aliBasse(v) && soloAlaSinistra(v) && nLati >= 6) {
                if (i == 3 || i == 4) return lato(i + 1, i);
                if (i == 2) return Segmento{e[3], e[2], dimForma(2) - 2 * c - 1};
                if (i == 5) return lato(0, 5);
            }
            break;
        default: break;
        }
        return std::nullopt;
    };
    for (int i = 0; i < nLati; ++i) {
        int n = perLato.spilliLato[i];
        if (n <= 0)
            continue;
        auto s = segmento(i);
        if (!s)
            continue;
        double l = s->lunghezza.value_or(lunghezza(s->a, s->b));
        // a leg thinner than its covers and bars gives a span below 0: no room for a tie
        if (lunghezza(s->a, s->b) == 0 || l <= 0) {
            diagnostiche.erroreInterno("Atan(0//0) Subroutine posizionaReggiSpilloni");
            return 0;
        }
        Punto2D u = versore(s->a, s->b);
        for (int k = 0; k < n; ++k)
            perLato.ferriSpilliLato[i][k] = s->a + u * ((k + 1) * l / (n + 1));
    }
    return spilliNellaSezione();
}

// A shape whose dimensions do not fit together would put tie ends outside the concrete:
// then no tie end is kept.
int CalcComm::spilliNellaSezione()
{
    if (puntiNellaSezione(perLato.ferriSpilliLato))
        return 1;
    diagnostiche.erroreInterno("Subroutine posizionaReggiSpilloni punto fuori sezione");
    for (auto& riga : perLato.ferriSpilliLato)
        std::fill(riga.begin(), riga.end(), Punto2D{puntoVuoto, puntoVuoto});
    return 0;
}
