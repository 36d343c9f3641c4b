// The foreign codes' lines of a face section's checks: see righe_estere.h.
#include "output/righe_estere.h"

#include "footing/confronti_sl.h"
#include "footing/regole_registrate.h"
#include "footing/risul_dir.h"
#include "footing/tiranti_registrati.h"
#include "foundation/testi.h"
#include "materials/formule_aci.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/righe_confronto.h"
#include "output/righe_verifica.h"

#include <algorithm>

namespace righe_estere {

using namespace verifica;

// direzione counts from 0 here, unlike the dir of the other functions, which counts from 1. The
// verdict is the one recorded; only the wording depends on the code.
int tensioneTirante(FileRtf* doc, const RisulQuz& r, int direzione, Normativa codice)
{
    const auto tensioni = tensioneTiranteDi(r);
    // A null pointer stands for results without the record; riportato then writes the line that
    // says so, and the check counts as not made rather than failed.
    const TensioneTirante* t = tensioni ? &(*tensioni)[static_cast<size_t>(direzione)] : nullptr;
    if (!riportato(doc, t ? &t->tensione : nullptr, caricaTesto(21966)))
        return 0;
    const Confronto& c = t->tensione;
    // The foreign codes show the limit as a product, ¥f times fy, so they take two more figures
    // than the line below. The stress is recorded with the opposite sign: -300 prints as 300.
    if (normativa::estera(codice))
        return scriviConfronto(doc, c, Chiusura::negativaSotto,
                               {"                                   ¥sf = |%8.2f| %s < ¥f•fy = %.2f•%.2f = %.2f %s (9.3.2.6)",
                                "                                   ¥sf = |%8.2f| %s > ¥f•fy = %.2f•%.2f = %.2f %s (9.3.2.6)"},
                               T(-c.valore), umTensione, aci::phiPuntoniTiranti, T(t->fy), T(c.limite), umTensione);
    return scriviConfronto(doc, c, Chiusura::negativaSotto,
                           {"                                   ¥sf = |%8.2f| %s < fyd = %.2f %s",
                            "                                   ¥sf = |%8.2f| %s > fyd = %.2f %s"},
                           T(-c.valore), umTensione, T(c.limite), umTensione);
}

namespace {
// A line that compares, its verdict after it: positive on the line, or red and negative.
template <typename... A>
int confronto(FileRtf* doc, bool ok, const std::string& fmt, const A&... a)
{
    // Passed, the line ends with an arrow that the positive verdict follows. Failed, the same line
    // goes out in red without the arrow. The result is 0 for passed and 1 for failed, so callers
    // test for 0 to mean success.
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

// Compares the length available beyond the node with the one required, both as recorded. Results
// without the record return 0 after a line saying the check was not made.
int ancoraggio(FileRtf* doc, const RisulQuz& r, int dir)
{
    const auto ancoraggi = ancoraggiDi(r);
    if (!ancoraggi) {
        nonEseguita(doc, 1, "   Ancoraggio del tirante oltre il nodo non verificato: i risultati sono di una versione precedente");
        return 0;
    }
    const AncoraggioTirante& a = (*ancoraggi)[static_cast<size_t>(dir - 1)];
    // No anchorage is recorded for this direction, so there is nothing to print and nothing to
    // fail.
    if (!a.esiste)
        return 0;
    // Both wordings take the required length and then the diameter, so the one argument list below
    // fits either. Changing the order in one means changing it in the other.
    const char* come = a.uncino ? "ldh=%.2f cm (Ø%.0f con gancio, 12.5.2)" : "ld=%.2f cm (Ø%.0f diritti, 12.2.2)";
    const std::string testo = std::string("   Ancoraggio del tirante oltre il nodo: la=%.2f cm ") + (a.ok() ? ">= " : "< ") + come;
    return confronto(doc, a.ok(), testo, a.disponibile, a.richiesto, a.diametro);
}

int deformazioneNetta(FileRtf* doc, const RisulDir& d)
{
    // tensAcciaio is read here as a strain, not a stress: 0.0052 passes and 0.0031 fails. The
    // 0.004 in the texts is typed out, so it has to be kept equal to epsTMinimo.
    const double eps = d.tensAcciaio;
    const bool ok = eps >= aci::epsTMinimo;
    return confronto(doc, ok, ok ? "   ¥et = %.4f >= 0.004 (10.3.5)" : "   ¥et = %.4f < 0.004 (10.3.5)", eps);
}

int deformazioneNettaSezione(FileRtf* doc, const DeformazioneNetta& e)
{
    // Without bars along the base there is no strain to compute. This returns 1, a failure,
    // although the line reads as a check not made; results that lack a record return 0 instead.
    if (!e.barre) {
        nonEseguita(doc, 1, "   ¥et non calcolata: la sezione non ha armature lungo la base (10.3.5)");
        return 1;
    }
    // Prints the steps behind the strain, so that a reader can follow it from the steel area to
    // the neutral axis depth c used in the next line.
    doc->scriviParagrafo(1, "   Sezione senza momento flettente: ¥et della sezione armata (10.2.7): As=%.2f cm², a=%.2f cm "
                            "(0.85•f'c sull'area compressa = As•fy), c=a/¥b1=%.2f cm, dt=%.2f cm",
                         e.area, e.a, e.c, e.dt);
    const bool ok = e.ok();
    // c appears twice in the formula and so twice in the arguments. With ¥ecu = 0.003, dt = 50 and
    // c = 10 the strain is 0.003 * 40 / 10 = 0.012, which passes.
    return confronto(doc, ok, ok ? "   ¥et = ¥ecu•(dt-c)/c = %.4f•(%.2f-%.2f)/%.2f = %.4f >= 0.004 (10.3.5)"
                                 : "   ¥et = ¥ecu•(dt-c)/c = %.4f•(%.2f-%.2f)/%.2f = %.4f < 0.004 (10.3.5)",
                     e.epsCu, e.dt, e.c, e.c, e.epsT);
}

void vRdMaxPunzonamento(FileRtf* doc, const Materiale* m, double vRdMax)
{
    // Without a material f'c and ¥gc cannot be read, so only the resulting stress is printed,
    // without its formula.
    if (!m) {
        doc->scriviParagrafo(1, "  vRd max=%.4f %s. Tensione resistente di progetto di punzonamento massimo;", tensioneDaMpa(vRdMax),
                             umTensione);
        return;
    }
    // nu = min(0.5; 0.6 (1 - f'c / 250 MPa)), M one MPa in the report's stress unit.
    const double nu = std::min(0.5, 0.6 * (1 - convKgcm2MpaEsatta(m->fck) / 250));
    // The 0.5 cap on ¥n governs up to f'c of about 41.7 MPa: 30 MPa would give 0.528 and is cut to
    // 0.5, while 50 MPa gives 0.48. The resistance printed is the vRdMax passed in, not the
    // product of these factors.
    doc->scriviParagrafo(1, "  vRd max=0.4*¥n*0.85*f'c/¥gc=0.4*%.4f*0.85*%.2f/%.2f=%.4f %s, ¥n=min(0.5; 0.6*(1-f'c/(250*M))), "
                            "M=%.4f %s (un MPa). Tensione resistente di progetto di punzonamento massimo;",
                         nu, T(m->fck), m->gammaC, tensioneDaMpa(vRdMax), umTensione, T(convMpaKgcm2Esatta(1)), umTensione);
}

// Prints the band's geometry, the steel its share is taken of, then the verdict on the band and,
// where the need is known, the one on the sides. Returns 1 when either falls short.
int bandaCentrale(FileRtf* doc, const DisposizioneBanda& b, int direzione, double diametro)
{
    // Where no band applies nothing is printed and nothing fails.
    if (!b.banda)
        return 0;
    // The band is as wide as the short side, hence b.corto twice. Sides of 300 and 200 cm give ¥b
    // = 1.5 and ¥gs = 2 / 2.5 = 0.8: 80% of the steel belongs in the band.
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
        // The lower legs of closed stirrups already supply part of the need, so the straight bars
        // answer for the rest: 12.4 - 3.0 = 9.4 cm², never below zero.
        if (b.areaAltre > 0)
            doc->scriviParagrafo(1, "   Ai ferri diritti: As=max(%.2f-Ast; 0)=max(%.2f-%.2f; 0)=%.2f cm² (Ast: rami inferiori delle staffe chiuse)",
                                 n.area(), n.area(), b.areaAltre, b.areaNecessaria);
    } else {
        doc->scriviParagrafo(1, "   As,req non registrato nei risultati: As=ferri diritti posati=%.2f cm²", b.areaNecessaria);
    }
    const bool ok = b.bandaOk();
    // With ¥gs = 0.8 and 9.4 cm² needed, the band must hold 7.52 cm².
    const int banda = confronto(doc, ok, "   Nella banda %dØ%.0f=%.2f cm² %s ¥gs•As=%.4f•%.2f cm²=%.2f cm² (15.4.4.2, eq. 15-1)", b.nBanda,
                                diametro, b.areaBanda(), ok ? ">=" : "<", b.gammaS, b.areaNecessaria, b.areaRichiesta());
    // Without the need on record the share is taken of the bars laid themselves. The sides would
    // then fail whenever the band held more than its share: of 10 cm², 8.5 in the band leaves 1.5
    // against the 2 asked for. So only the band is judged.
    if (!b.necessariaNota)
        return banda;
    // The band reaches over the whole strip where bars are laid, so the sides can hold none and
    // asking steel of them would fail a sound layout.
    if (b.latiSenzaSpazio()) {
        doc->scriviParagrafo(1, "   Ai lati nessun ferro: la banda, da %.2f a %.2f cm, copre i ferri posati da %.2f a %.2f cm "
                                "(copriferro all'asse dei ferri); non resta spazio ai lati e la banda prende tutti i ferri diritti",
                             b.inizio, b.fine, b.bordo, b.larghezza - b.bordo);
        return banda;
    }
    // The bars on both sides are judged together, not side by side; they need the remaining 1 -
    // ¥gs of the steel.
    const bool okLati = b.latiOk();
    const int lati = confronto(doc, okLati, "   Ai lati %dØ%.0f=%.2f cm² %s (1-¥gs)•As=%.4f•%.2f cm²=%.2f cm² (15.4.4.2)",
                               b.nPrima + b.nDopo, diametro, b.areaLati(), okLati ? ">=" : "<", 1 - b.gammaS, b.areaNecessaria,
                               b.areaLatiRichiesta());
    // Both comparisons have already run, so both lines are in the report even when the first one
    // failed.
    return banda || lati ? 1 : 0;
}

// Two independent checks, the minimum steel area and the largest bar spacing. Both are printed,
// and the result is 1 if either fails.
int armaturaMinima(FileRtf* doc, const ArmaturaMinima& a)
{
    // Above Grade 420 the ratio by its formula, 0.0018•420/fy with fy in MPa as the clause
    // takes it, which recomputes from the fy printed.
    const char* s = a.areaOk() ? ">=" : "<";
    const double fy = convKgcm2MpaEsatta(a.fy);
    // Only the wording differs: both branches take the verdict from areaOk(). For fy = 500 MPa the
    // ratio is 0.0018 * 420 / 500 = 0.001512, so 5000 cm² of gross section need 7.56 cm². Printed
    // to four decimals the ratio would not recompute, hence the formula.
    const int area =
        aci::rigaMinimaFlessione(fy) == aci::RigaMinima::oltre420
            ? confronto(doc, a.areaOk(), "   As=%.2f cm² %s As,min=0.0018•420/fy•b•h=0.0018•420/%.2f•%.2f cm²=%.2f cm² (fy in MPa; 10.5.4, 7.12.2.1)",
                        a.area, s, fy, a.areaLorda, a.areaMinima())
            : confronto(doc, a.areaOk(), "   As=%.2f cm² %s As,min=%.4f•b•h=%.4f•%.2f cm²=%.2f cm² (10.5.4, 7.12.2.1)", a.area, s,
                        a.rapporto, a.rapporto, a.areaLorda, a.areaMinima());
    // The 45 cm limit governs from a height of 15 cm up; a height of 12 cm gives 36 cm. With a
    // band the spacing is a largest value over band and sides, otherwise an average, and the text
    // says which.
    const int passo = confronto(doc, a.passoOk(),
                                a.passoBanda ? "   Interasse massimo dei ferri inferiori, nella banda e ai lati, s=%.2f cm %s "
                                               "smax=min(3•h; 45 cm)=%.2f cm (10.5.4)"
                                             : "   Interasse medio dei ferri inferiori s=%.2f cm %s smax=min(3•h; 45 cm)=%.2f cm (10.5.4)",
                                a.passo, a.passoOk() ? "<=" : ">", a.passoMassimo);
    return area || passo ? 1 : 0;
}

namespace {
// The line of 12.2.2 a k stands for: the bar's size and whether the layer leaves 2 db clear
// between its bars and db of cover.
const char* rigaSviluppo(double k)
{
    // k is compared exactly, so it must be one of the very constants 2.1, 1.7 or 1.4, not a
    // computed near value. Anything else falls through to the larger bars with tight spacing or
    // cover.
    const bool piccoli = k == 2.1 || k == 1.4;
    const bool spaziati = k == 2.1 || k == 1.7;
    return piccoli ? (spaziati ? "No. 19 e minori, interferro netto >= 2db e copriferro >= db"
                               : "No. 19 e minori, interferro netto < 2db o copriferro < db")
                   : (spaziati ? "No. 22 e maggiori, interferro netto >= 2db e copriferro >= db"
                               : "No. 22 e maggiori, interferro netto < 2db o copriferro < db");
}

// One group of bars developed beyond the column face (nome: the group, "ferri diritti"):
// ld and the straight length beyond the face, and where the bars end in a hook that the
// straight length does not develop, ldh to the hook's outer edge. 1 when it fails.
int sviluppoGruppo(FileRtf* doc, const SviluppoOltreFilo& g, const char* nome, Normativa codice)
{
    // The diameter is in mm and the lengths in cm: a 20 mm bar has db = 2.
    const double db = g.diametro / 10;
    // The clauses take fy and f'c in MPa: fy/M and (f'c/M)^0.5, M one MPa in the report's
    // stress unit, recompute from what the line prints in either unit system.
    // λ as the shear's lines print it: in the 2008 text, and in the 2005 one where it is not 1.
    const double fyM = convKgcm2MpaEsatta(g.fy);
    // The symbol, its value and the note on the first line all hang on this one flag. They are
    // empty strings when ¥l is left out, so one format serves both cases.
    const bool conLambda = aci::testo2008(codice) || g.lambda != 1;
    const std::string lambda = conLambda ? formatta("; ¥l=%.2f", g.lambda) : std::string();
    const std::string perLambda = conLambda ? formatta("%.2f•", g.lambda) : std::string();
    const char* l = conLambda ? "¥l•" : "";
    doc->scriviParagrafo(1, "   Sviluppo dei %s Ø%.0f oltre il filo del pilastro (15.6.3): fy=%.2f %s; f'c=%.2f %s; M=%.4f %s (un MPa); "
                            "(f'c/M)^0.5=%.4f (al più 8.3, 12.1.2)%s; db=%.4f cm",
                         nome, g.diametro, T(g.fy), umTensione, T(g.fc), umTensione, T(convMpaKgcm2Esatta(1)), umTensione,
                         g.radice, lambda, db);
    // ld is printed as recorded, beside the figures that give it: fy = 420 MPa, db = 2, k = 1.7
    // and a root of 5 give 840 / 8.5 = 98.8 cm, well above the 30 cm floor.
    doc->scriviParagrafo(1, "   ld=max((fy/M)•db/(k•%s(f'c/M)^0.5); 30 cm)=max(%.2f•%.4f/(%.1f•%s%.4f); 30) cm=%.2f cm (12.2.2, "
                            "12.2.1; k=%.1f: %s)",
                         l, fyM, db, g.k, perLambda, g.radice, g.ld, g.k, rigaSviluppo(g.k));
    // Three cases: the excess of steel shortens ld; a negative required area marks a need not
    // recorded, so no reduction is taken; or the steel laid is no more than the steel required.
    if (g.ridotto())
        doc->scriviParagrafo(1, "   As,req/As,prov=%.2f/%.2f=%.4f: armatura in eccesso su quella richiesta dal calcolo (12.2.5)",
                             g.areaRichiesta, g.areaFornita, g.rapporto());
    else if (g.areaRichiesta < 0)
        doc->scriviParagrafo(1, "   As,req non registrato nei risultati: nessuna riduzione per armatura in eccesso (12.2.5)");
    else
        doc->scriviParagrafo(1, "   As,req=%.2f cm² >= As,prov=%.2f cm²: nessuna riduzione per armatura in eccesso (12.2.5)",
                             g.areaRichiesta, g.areaFornita);
    const bool dritto = g.drittoOk();
    const char* segno = dritto ? ">=" : "<";
    // A ratio of 0.7 brings 98.8 cm down to 69.2 cm, still subject to the 30 cm floor; the
    // unreduced text leaves that product out.
    const std::string diritti =
        g.ridotto() ? formatta("   Diritti oltre il filo l=%.2f cm %s max(ld•As,req/As,prov; 30 cm)=max(%.2f•%.4f; 30) cm=%.2f cm",
                               g.dritto, segno, g.ld, g.rapporto(), g.ldRichiesto())
                    : formatta("   Diritti oltre il filo l=%.2f cm %s ld=%.2f cm", g.dritto, segno, g.ldRichiesto());
    // Straight bars that suffice end the check here, whether or not they carry a hook. Bars with
    // no usable hook also end here, as a failure.
    if (dritto || !g.uncino) {
        if (confronto(doc, dritto, diritti) == 0)
            return 0;
        // Here uncino is false although the leg alone would count as a hook, so this line tells
        // the reader why it was not relied on.
        if (aci::GancioNormale::gancio(g.gamba))
            rosso(doc, 1, "   Il gancio (piega di diametro interno %.0f db e gamba di %.0f db) non sale diritto nell'altezza del "
                          "bordo: non è un gancio normale (7.1.2, 7.2.1)",
                  aci::gancioNormale(g.diametro).diametriPiega, g.gamba);
        rosso(doc, 1, "   I %s non si sviluppano oltre il filo del pilastro: occorrono ferri di diametro minore, una base più "
                      "larga o un gancio a 90° con gamba di 12 db (7.1.2)",
              nome);
        return 1;
    }
    // The straight length falls short but a hook is there, so this is printed without a verdict:
    // the hook decides below.
    doc->scriviParagrafo(1, diritti + ": i ferri si ancorano con il gancio");
    // The two editions letter the same clauses differently, so the references follow the text in
    // force.
    const char* eccesso = aci::testo2008(codice) ? "12.5.3(d)" : "12.5.3(c)";
    const char* altri = aci::testo2008(codice) ? "12.5.3(a)-(c)" : "12.5.3(a)-(b)";
    // A leg of zero marks bars with no free end, the bottom legs of closed stirrups that turn up
    // the side, so no leg length is quoted.
    doc->scriviParagrafo(1, g.gamba > 0 ? formatta("   Gancio a 90° con piega di diametro interno %.0f db (7.2.1) e gamba di %.0f db "
                                                   ">= 12 db oltre la piega (7.1.2):",
                                                   aci::gancioNormale(g.diametro).diametriPiega, g.gamba)
                                        : std::string("   Il ramo inferiore risvolta sul fianco e prosegue sopra: gancio a 90° (7.1.2):"));
    // With the figures used for ld, 0.24 * 420 * 2 / 5 = 40.3 cm; a ratio of 0.7 makes it 28.2 cm,
    // above both 8 db = 16 cm and 15 cm.
    doc->scriviParagrafo(1, "   ldh=max(0.24•(fy/M)•db/(%s(f'c/M)^0.5)•As,req/As,prov; 8•db; 15 cm)=max(0.24•%.2f•%.4f/(%s%.4f)•%.4f; "
                            "%.2f; 15) cm=%.2f cm (12.5.2, %s, 12.5.1; i fattori di %s presi pari a 1)",
                         l, fyM, db, perLambda, g.radice, g.rapporto(), 8 * db, g.ldhRichiesto(), eccesso, altri);
    const bool gancio = g.uncinoOk();
    // A hook that suffices makes the group pass, although its straight length did not.
    if (confronto(doc, gancio, "   Dal filo al bordo esterno del gancio %.2f cm %s ldh=%.2f cm", g.finoAlGancio, gancio ? ">=" : "<",
                  g.ldhRichiesto()) == 0)
        return 0;
    rosso(doc, 1, "   I %s non si sviluppano oltre il filo del pilastro nemmeno con il gancio: occorrono ferri di diametro "
                  "minore o una base più larga",
          nome);
    return 1;
}
}  // namespace

namespace {
// Where the bars of direction dir develop: the faces with no overhang, and those whose overhang
// lies within the cover at which the bars end, said once and without a verdict, and the
// critical face, the one of the largest moment of those the bars run beyond, with its
// overhang. False where the bars run beyond no face, or none they run beyond takes a moment:
// nothing develops.
bool facceSviluppo(FileRtf* doc, const FacciaCritica& f, int dir)
{
    const char* nomi[2] = {dir == 1 ? "-x" : "-y", dir == 1 ? "+x" : "+y"};
    // Needs at least one face chosen: with neither, it would name the positive one. The callers
    // make sure of that first.
    auto elenco = [&](const std::array<bool, 2>& scelte) {
        return scelte[0] && scelte[1] ? formatta("verso %s e verso %s", nomi[0], nomi[1])
                                      : formatta("verso %s", nomi[scelte[0] ? 0 : 1]);
    };
    const std::array<bool, 2> filo = {FacciaCritica::senzaSbalzo(f.sbalzi[0]), FacciaCritica::senzaSbalzo(f.sbalzi[1])};
    if (filo[0] || filo[1])
        doc->scriviParagrafo(1, "   Nessuno sviluppo oltre il filo del pilastro %s: il pilastro è a filo del bordo della base, "
                                "senza sbalzo oltre il filo (15.6.3)",
                             elenco(filo));
    // Flush faces are skipped because the line above has already named them. An overhang of 4 cm
    // under a cover of 5 cm is reported here, since no bar gets past the face.
    for (size_t k = 0; k < 2; ++k)
        if (!filo[k] && f.senzaFerri(k))
            doc->scriviParagrafo(1, "   Nessuno sviluppo oltre il filo del pilastro verso %s: lo sbalzo di %.2f cm non supera il "
                                    "copriferro di %.2f cm, nessun ferro si estende oltre il filo (15.6.3)",
                                 nomi[k], f.sbalzi[k], f.copriferro);
    if (f.senzaMomento())
        doc->scriviParagrafo(1, "   Nessuno sviluppo oltre il filo del pilastro: nessun momento positivo al filo in alcuna "
                                "combinazione, i ferri non sono tesi al filo (15.6.3, 15.4.2)");
    // A negative face means there is none to develop at; the caller then prints no bar group. This
    // comes before the lines below, which need a critical face to name.
    if (f.faccia() < 0)
        return false;
    // When both faces carry the same largest moment, the shorter overhang is quoted, being the one
    // that leaves the bars less length.
    if (f.critiche[0] && f.critiche[1])
        doc->scriviParagrafo(1, "   Sezione critica dello sviluppo: il filo del pilastro %s, con lo stesso momento massimo (15.6.3, "
                                "15.4.2); lo sbalzo più corto %.2f cm",
                             elenco(f.critiche), f.sbalzo());
    else
        doc->scriviParagrafo(1, "   Sezione critica dello sviluppo: il filo del pilastro %s, dove il momento è massimo (15.6.3, "
                                "15.4.2); sbalzo %.2f cm",
                             elenco(f.critiche), f.sbalzo());
    return true;
}
}  // namespace

// Reads the recorded development of direction dir, explains which face governs, then checks each
// group of bars there. Results without the record return 0 after a line saying so.
int sviluppoOltreFilo(FileRtf* doc, const RisulQuz& r, int dir, Normativa codice)
{
    const auto sviluppi = sviluppiOltreFiloDi(r);
    if (!sviluppi) {
        nonEseguita(doc, 1, "   Sviluppo dei ferri inferiori oltre il filo del pilastro non verificato: i risultati sono di una "
                            "versione precedente");
        return 0;
    }
    const SviluppiOltreFilo& s = (*sviluppi)[static_cast<size_t>(dir - 1)];
    // No face the bars run beyond is critical: the lines said why nothing has to develop.
    if (!facceSviluppo(doc, s.faccia, dir)) {
        // Nothing has to develop, so the check is recorded as passed; otherwise it would leave no
        // verdict at all.
        passata(doc);
        return 0;
    }
    int esito = 0;
    // A group that does not exist is not checked or printed. The second group is checked even if
    // this one failed, so the report shows both, and the result stays 1 at most.
    if (s.dritti.esiste && sviluppoGruppo(doc, s.dritti, "ferri diritti", codice))
        esito = 1;
    if (s.staffoni.esiste && sviluppoGruppo(doc, s.staffoni, "rami inferiori delle staffe chiuse", codice))
        esito = 1;
    return esito;
}

}  // namespace righe_estere
