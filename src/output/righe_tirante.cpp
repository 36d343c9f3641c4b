// The lines of a tall footing's tie: see righe_tirante.h.
#include "output/righe_tirante.h"

#include "materials/formule_aci.h"
#include "materials/materiale.h"

namespace righe_tirante {

using namespace verifica;

namespace {

// The node's stress as the code gives it, with its formula and clause.
std::string tensioneNodo(const DatiTirante& d, const Materiale& m, Normativa codice, MetodoCalcolo metodo)
{
    if (metodo == MetodoCalcolo::tensioniAmmissibili)
        return formatta("¥sRd=¥sc amm=%.2f %s", T(d.sigma), umTensione);
    if (normativa::estera(codice))
        return formatta("¥sRd=¥f•0.85•¥bn•f'c=%.2f•0.85•1.00•%.2f=%.2f %s (nodo di soli puntoni: ¥bn=1.0, A.5.2.1, eq. (A-8); "
                        "¥f 9.3.2.6)",
                        aci::phiPuntoniTiranti, T(m.fck), T(d.sigma), umTensione);
    return formatta("¥sRd=¥n'•fcd=(1-fck[MPa]/250)•fcd=%.4f•%.2f=%.2f %s (nodo di soli puntoni, EN 1992-1-1 6.5.4(4)a)",
                    1 - convKgcm2MpaEsatta(m.fck) / 250, T(m.fcd), T(d.sigma), umTensione);
}

}  // namespace

int modello(FileRtf* doc, const Tirante& t, const DatiTirante& d, const Materiale& m, Normativa codice,
            MetodoCalcolo metodo, const Forze& fr, const std::string& etichettaN)
{
    if (!(t.A > 0))
        return 0;
    const std::string nodo = tensioneNodo(d, m, codice, metodo);
    const std::string forza = fr.u + "•cm";
    if (!t.nodoOk) {
        const std::string carico = t.daMomento ? formatta("M=%.2f %s", fr(t.M), forza)
                                               : formatta("N•l/%.0f=%.2f %s", d.k, fr(t.A), forza);
        rosso(doc, 1, "   Nodo sotto il pilastro: %s > b•¥sRd•d²/2=%.2f %s (b=%.2f cm; d=%.2f cm; %s): il nodo non equilibra "
                      "il tirante entro l'altezza, T su z=d/2=%.2f cm",
              carico, fr(d.b * d.sigma * d.d * d.d / 2), forza, d.b, d.d, nodo, t.z);
        negativa(doc, 0);
        return 1;
    }
    if (t.daMomento)
        doc->scriviParagrafo(1, "   T=M/z=%.2f %s/%.2f cm (momento al filo maggiore di N•l/%.0f)", fr(t.M), forza, t.z, d.k);
    else
        doc->scriviParagrafo(1, "   T=N•l/(%.0f•z)=%.2f %s•%.2f cm/(%.0f•%.2f cm) (massimo N: %s)", d.k, fr(t.N), fr.u, d.luce,
                             d.k, t.z, etichettaN);
    doc->scriviParagrafo(1, "   z=d-a/2=%.2f-%.2f/2=%.2f cm: braccio dal baricentro dei ferri del tirante al nodo sotto il pilastro",
                         d.d, t.a, t.z);
    doc->scriviParagrafo(1, "   a=T/(b•¥sRd)=%.2f cm: altezza del nodo; b=%.2f cm: larghezza media del pilastro; %s", t.a, d.b,
                         nodo);
    return 0;
}

}  // namespace righe_tirante
