// The foreign codes' lines of a face section's checks: see righe_estere.h.
#include "output/righe_estere.h"

#include "footing/risul_dir.h"
#include "footing/tiranti_registrati.h"
#include "materials/formule_aci.h"
#include "materials/materiale.h"
#include "output/righe_verifica.h"

#include <algorithm>

namespace righe_estere {

using namespace verifica;

int tensioneTirante(FileRtf* doc, const Materiale& m, const RisulDir& d, Normativa codice)
{
    const double limite = ::tensioneTirante(m, codice);
    const bool oltre = d.tensAcciaio > limite;
    if (normativa::estera(codice))
        doc->scriviParagrafo(1, oltre ? "                                   ¥sf = |%8.2f| %s > ¥f•fy = %.2f•%.2f = %.2f %s (9.3.2.6)"
                                      : "                                   ¥sf = |%8.2f| %s < ¥f•fy = %.2f•%.2f = %.2f %s (9.3.2.6)",
                             T(-d.tensAcciaio), umTensione, aci::phiPuntoniTiranti, T(aci::fy(m)), T(limite), umTensione);
    else
        doc->scriviParagrafo(1, oltre ? "                                   ¥sf = |%8.2f| %s > fyd = %.2f %s"
                                      : "                                   ¥sf = |%8.2f| %s < fyd = %.2f %s",
                             T(-d.tensAcciaio), umTensione, T(limite), umTensione);
    if (!oltre)
        return 0;
    negativa(doc, 1);
    return 1;
}

namespace {
// A line that compares, its verdict after it: positive on the line, or red and negative.
template <typename... A>
int confronto(FileRtf* doc, bool ok, const std::string& fmt, const A&... a)
{
    if (ok) {
        doc->scriviParagrafo(1, fmt + "   => ", a...);
        positiva(doc);
        return 0;
    }
    rosso(doc, 1, fmt, a...);
    negativa(doc, 0);
    return 1;
}
}  // namespace

int ancoraggio(FileRtf* doc, const RisulQuz& r, int dir)
{
    const auto ancoraggi = ancoraggiDi(r);
    if (!ancoraggi) {
        nonEseguita(doc, 1, "   Ancoraggio del tirante oltre il nodo non verificato: i risultati sono di una versione precedente");
        return 0;
    }
    const AncoraggioTirante& a = (*ancoraggi)[static_cast<size_t>(dir - 1)];
    if (!a.esiste)
        return 0;
    const char* come = a.uncino ? "ldh=%.2f cm (Ø%.0f con gancio, 12.5.2)" : "ld=%.2f cm (Ø%.0f diritti, 12.2.2)";
    const std::string testo = std::string("   Ancoraggio del tirante oltre il nodo: la=%.2f cm ") + (a.ok() ? ">= " : "< ") + come;
    return confronto(doc, a.ok(), testo, a.disponibile, a.richiesto, a.diametro);
}

int deformazioneNetta(FileRtf* doc, const RisulDir& d)
{
    const double eps = d.tensAcciaio;
    const bool ok = eps >= aci::epsTMinimo;
    return confronto(doc, ok, ok ? "   ¥et = %.4f >= 0.004 (10.3.5)" : "   ¥et = %.4f < 0.004 (10.3.5)", eps);
}

int deformazioneNettaSezione(FileRtf* doc, const DeformazioneNetta& e)
{
    if (!e.barre) {
        rosso(doc, 1, "   ¥et non calcolata: la sezione non ha armature lungo la base (10.3.5)");
        return 1;
    }
    doc->scriviParagrafo(1, "   Sezione senza momento flettente: ¥et della sezione armata (10.2.7): As=%.2f cm², a=%.2f cm "
                            "(0.85•f'c sull'area compressa = As•fy), c=a/¥b1=%.2f cm, dt=%.2f cm",
                         e.area, e.a, e.c, e.dt);
    const bool ok = e.ok();
    return confronto(doc, ok, ok ? "   ¥et = ¥ecu•(dt-c)/c = %.4f•(%.2f-%.2f)/%.2f = %.4f >= 0.004 (10.3.5)"
                                 : "   ¥et = ¥ecu•(dt-c)/c = %.4f•(%.2f-%.2f)/%.2f = %.4f < 0.004 (10.3.5)",
                     e.epsCu, e.dt, e.c, e.c, e.epsT);
}

void vRdMaxPunzonamento(FileRtf* doc, const Materiale* m, double vRdMax)
{
    if (!m) {
        doc->scriviParagrafo(1, "  vRd max=%.4f %s. Tensione resistente di progetto di punzonamento massimo;", tensioneDaMpa(vRdMax),
                             umTensione);
        return;
    }
    // nu = min(0.5; 0.6 (1 - f'c / 250 MPa)), M one MPa in the report's stress unit.
    const double nu = std::min(0.5, 0.6 * (1 - convKgcm2MpaEsatta(m->fck) / 250));
    doc->scriviParagrafo(1, "  vRd max=0.4*¥n*0.85*f'c/¥gc=0.4*%.4f*0.85*%.2f/%.2f=%.4f %s, ¥n=min(0.5; 0.6*(1-f'c/(250*M))), "
                            "M=%.4f %s (un MPa). Tensione resistente di progetto di punzonamento massimo;",
                         nu, T(m->fck), m->gammaC, tensioneDaMpa(vRdMax), umTensione, T(convMpaKgcm2Esatta(1)), umTensione);
}

int bandaCentrale(FileRtf* doc, const DisposizioneBanda& b, int direzione, double diametro)
{
    if (!b.banda)
        return 0;
    doc->scriviParagrafo(1, "   Banda centrale (15.4.4.2): ¥b=lato lungo/lato corto=%.2f/%.2f=%.4f, ¥gs=2/(¥b+1)=%.4f; banda larga "
                            "%.2f cm sotto il pilastro, da %.2f a %.2f cm dal lato %s; ai lati %d e %d ferri",
                         b.lungo, b.corto, b.beta, b.gammaS, b.corto, b.inizio, b.fine, direzione == 1 ? "-y" : "-x", b.nPrima,
                         b.nDopo);
    // What the band's share is of: the steel the direction needs, or, where the results do
    // not say it, the straight bars laid, no less.
    if (b.necessariaNota) {
        const NecessitaBanda& n = b.necessita;
        doc->scriviParagrafo(1, "   Armatura necessaria: As=max(As,req; As,min)=max(%.2f; %.2f)=%.2f cm²", n.areaRichiesta, n.areaMinima,
                             n.area());
        if (b.areaAltre > 0)
            doc->scriviParagrafo(1, "   Ai ferri diritti: As=max(%.2f-Ast; 0)=max(%.2f-%.2f; 0)=%.2f cm² (Ast: rami inferiori delle staffe chiuse)",
                                 n.area(), n.area(), b.areaAltre, b.areaNecessaria);
    } else {
        doc->scriviParagrafo(1, "   As,req non registrato nei risultati: As=ferri diritti posati=%.2f cm²", b.areaNecessaria);
    }
    const bool ok = b.bandaOk();
    const int banda = confronto(doc, ok, "   Nella banda %dØ%.0f=%.2f cm² %s ¥gs•As=%.4f•%.2f cm²=%.2f cm² (15.4.4.2, eq. 15-1)", b.nBanda,
                                diametro, b.areaBanda(), ok ? ">=" : "<", b.gammaS, b.areaNecessaria, b.areaRichiesta());
    if (!b.necessariaNota)
        return banda;
    if (b.latiSenzaSpazio()) {
        doc->scriviParagrafo(1, "   Ai lati nessun ferro: la banda, da %.2f a %.2f cm, copre i ferri posati da %.2f a %.2f cm "
                                "(copriferro all'asse dei ferri); non resta spazio ai lati e la banda prende tutti i ferri diritti",
                             b.inizio, b.fine, b.bordo, b.larghezza - b.bordo);
        return banda;
    }
    const bool okLati = b.latiOk();
    const int lati = confronto(doc, okLati, "   Ai lati %dØ%.0f=%.2f cm² %s (1-¥gs)•As=%.4f•%.2f cm²=%.2f cm² (15.4.4.2)",
                               b.nPrima + b.nDopo, diametro, b.areaLati(), okLati ? ">=" : "<", 1 - b.gammaS, b.areaNecessaria,
                               b.areaLatiRichiesta());
    return banda || lati ? 1 : 0;
}

int armaturaMinima(FileRtf* doc, const ArmaturaMinima& a)
{
    // Above Grade 420 the ratio by its formula, 0.0018•420/fy with fy in MPa as the clause
    // takes it, which recomputes from the fy printed.
    const char* s = a.areaOk() ? ">=" : "<";
    const double fy = convKgcm2MpaEsatta(a.fy);
    const int area =
        aci::rigaMinimaFlessione(fy) == aci::RigaMinima::oltre420
            ? confronto(doc, a.areaOk(), "   As=%.2f cm² %s As,min=0.0018•420/fy•b•h=0.0018•420/%.2f•%.2f cm²=%.2f cm² (fy in MPa; 10.5.4, 7.12.2.1)",
                        a.area, s, fy, a.areaLorda, a.areaMinima())
            : confronto(doc, a.areaOk(), "   As=%.2f cm² %s As,min=%.4f•b•h=%.4f•%.2f cm²=%.2f cm² (10.5.4, 7.12.2.1)", a.area, s,
                        a.rapporto, a.rapporto, a.areaLorda, a.areaMinima());
    const int passo = confronto(doc, a.passoOk(),
                                a.passoBanda ? "   Interasse massimo dei ferri inferiori, nella banda e ai lati, s=%.2f cm %s "
                                               "smax=min(3•h; 45 cm)=%.2f cm (10.5.4)"
                                             : "   Interasse medio dei ferri inferiori s=%.2f cm %s smax=min(3•h; 45 cm)=%.2f cm (10.5.4)",
                                a.passo, a.passoOk() ? "<=" : ">", a.passoMassimo);
    return area || passo ? 1 : 0;
}

}  // namespace righe_estere
