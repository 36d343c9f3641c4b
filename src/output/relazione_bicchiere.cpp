// The socket checks of the report and of the results summary: title and legend, the
// dimensional checks and the strength checks of both directions by CNR 10025/84 or /98.
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/dimensioni_bicchiere.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_verifica.h"
#include "seismic/dati_sismici2.h"

#include <string>

namespace {

using namespace verifica;

// The symbols of one call: by code and by method.
struct Simboli {
    // Symbols as printed: L1 the column length inside the socket, L2 the column side, C and T the
    // concrete's compressive and tensile stress, A the steel's stress.
    std::string L1, L2, C, T, A;
};

// The letter "h" changes meaning with the code: the column side under CNR 10025/84, the embedded
// length under the other. Texts must therefore take it from here and not spell it out, unless they
// serve one code only.
Simboli simboli(MetodoBicchiere norma, MetodoCalcolo metodo)
{
    const bool sl = metodo != MetodoCalcolo::tensioniAmmissibili;
    return {norma == MetodoBicchiere::cnr84 ? "lp" : "h", norma == MetodoBicchiere::cnr84 ? "h" : "a", sl ? "fcd" : "¥scamm", sl ? "fctd" : "¥sctamm",
            sl ? "fyd" : "¥ssamm"};
}

// The socket is checked on one list, the static combinations followed by the seismic
// ones: a seismic check names its combination by its place in the seismic table.
int numeroNellaTabella(const OutQuzetRtf& o, int numero, FamigliaCarichi famiglia)
{
    // With 4 static combinations, number 6 of the joint list is printed as seismic combination 2.
    // By allowable stresses the number is left as it is.
    return famiglia == FamigliaCarichi::slv && o.metodoRisultati() != MetodoCalcolo::tensioniAmmissibili ? numero - o.numeroCombinazioni(0) : numero;
}

// " < " when the verdict value passes (at least 1), " > " otherwise.
const char* segno(double v) { return v >= 1.0 ? " < " : " > "; }
// For the side wall checks, which compare against the FS1 already printed for the front walls:
// only its name is repeated, not its figure.
const char* segnoFS1(double v) { return v >= 1.0 ? "FS1 < " : "FS1 > "; }

// Takes a ratio of resistance to action, or a bool that converts to 1 or 0; exactly 1 passes. A
// value that is not a number fails the comparison and so counts as negative. The flag is only ever
// set here, never cleared, so the caller can pass the same one through a whole series of checks
// and still find an early failure at the end.
void scriviEsito(FileRtf* doc, double valore, int& fallito)
{
    doc->scriviParagrafo(0, "   ");
    if (valore >= 1.0) {
        positiva(doc);
        return;
    }
    negativa(doc, 0);
    fallito = 1;
}

// Explains the symbols the later lines print, so its branches on code and method must stay in step
// with those of the two strength writers. A symbol added there needs its line here.
void scriviLegenda(FileRtf* doc, const BicchiereElemQuze& b, const RisulBicc& r, const DatiVari& v,
                   const DatiSismici2* s, const Simboli& k, const std::string& nome, const Materiale* m, const Forze& fr,
                   MetodoCalcolo metodo)
{
    const MetodoBicchiere norma = v.normaBicchiere;
    doc->scriviParagrafo(1, "Sup.: %s - Tipo di superfici di contatto (L=lisce, S=scabre);", b.superfici == 0 ? "L" : "S");
    doc->scriviParagrafo(1, "He=%.1f, Hi=%.1f, %s=%0.1f (cm): altezza esterna, altezza interna, tratto di pilastro interno al bicchiere;",
                         b.He, b.Hi, k.L1, r.lp);
    doc->scriviParagrafo(1, "Aei=%.1f, Bei=%.1f, Aii=%.1f, Bii=%.1f - Dimensioni del bicchiere, esterne ed interne, alla base (cm);",
                         b.Aei, b.Bei, b.Aii, b.Bii);
    doc->scriviParagrafo(1, "Aes=%.1f, Bes=%.1f, Ais=%.1f, Bis=%.1f: dimensioni del bicchiere, esterne ed interne, in sommità (cm);",
                         b.Aes, b.Bes, b.Ais, b.Bis);
    doc->scriviParagrafo(1, "tfs, tps, tfi, tpi, (cm): spessore parete frontale e pareti laterali in sommità ed alla base;");
    if (norma == MetodoBicchiere::cnr84)
        doc->scriviParagrafo(1, "¥a=%0.2f; ¥a1=%0.2f; ¥a2=%0.2f: coefficienti formule C.N.R. 10025/84", v.alfaBic, v.alfa1Bic,
                             v.alfa2Bic);
    doc->scriviParagrafo(1, "comb : combinazione di carico più sfavorevole per la verifica in questione;");
    doc->scriviParagrafo(1, "bps, bpi (cm): larghezze interne (tra le pareti laterali) in sommità ed alla base;");
    // The two codes refer the column's forces to different levels of the socket, which the reader
    // needs to know to compare Msd with the load tables.
    if (norma == MetodoBicchiere::cnr84)
        doc->scriviParagrafo(1, "Msd, Nsd, Vsd (%scm, %s): azioni esterne sollecitanti in sommità dal bicchiere;", fr.u, fr.u);
    else
        doc->scriviParagrafo(1, "Msd, Nsd, Vsd (%scm, %s): azioni esterne sollecitanti ad 1/4*%s dalla sommità dal bicchiere;",
                             fr.u, fr.u, k.L1);
    // The seismic record may be absent, so it is tested before its zone flag is read.
    if (metodo != MetodoCalcolo::tensioniAmmissibili && s && s->inZonaSismica)
        doc->scriviParagrafo(1, "Le azioni sismiche provenienti dal pilastro sono moltiplicate per ¥g=%0.2f (art. 7.4.5.2.1 NTC);",
                             s->fattoreSovraresistenza);
    // These symbols belong to the horizontal frame and strut model, which only the CNR 10025/84
    // strength checks print.
    if (norma == MetodoBicchiere::cnr84) {
        doc->scriviParagrafo(1, "c (cm): copriferro (distanza bordo cls-baricentro armatura);");
        doc->scriviParagrafo(1, "q, L (cm): carico distribuito e luce della trave frontale del telaio orizzontale;");
        doc->scriviParagrafo(1, "hc, a=2*0.15*hc*sen(¥b) (cm), ¥b: larghezza base, dimensione del puntone ed  inclinazione del puntone;");
        if (metodo != MetodoCalcolo::tensioniAmmissibili) {
            doc->scriviParagrafo(1, "Ms, Mr (%scm): momenti sollecitante e resistente SLU della sezione inflessa;", fr.u);
        } else {
            doc->scriviParagrafo(1, "¥sc: tensione massima nel cls dovuta al momento flettente (negativa se di compressione);");
            doc->scriviParagrafo(1, "¥sf: tensione massima acciaio  ''    ''   ''       ''         ''     ''        ''      ;");
        }
    }
    doc->scriviParagrafo(1, "Materiale bicchiere: %s", nome);
    doc->scriviParagrafo(1, "Conglomerato cementizio: Rck=%.2f; Rcm= %.2f; Ec= %.2f; (in %s); ¥gc= %0.2f; PS= %0.2f (%s/mc).", T(m->rck),
                         T(m->rcm), T(m->moduloE), umTensione, m->gammaC, F(m->pesoSpecifico), umForza);
    // The tensile limit is not a datum of its own but a tenth of the compressive one: 97.5 gives
    // 9.75.
    if (metodo == MetodoCalcolo::tensioniAmmissibili)
        doc->scriviParagrafo(1, "Tensioni ammissibili: ¥scamm=%0.2f; ¥sctamm=¥scamm/10=%0.2f; ¥ssamm=%.2f; (in %s)", T(m->tensAmmCls),
                             T(m->tensAmmCls) * 0.1, T(m->tensAmmAcc), umTensione);
    else
        doc->scriviParagrafo(1, "Tensioni di calcolo: fcd=%0.2f; fctd=%0.2f; fyd=%.2f; (in %s)", T(m->fcd), T(m->fctd), T(m->fyd), umTensione);
}

// The socket's combinations come from one table, named by its family alone.
IdCombinazione senzaApproccio(FamigliaCarichi famiglia) { return {ApproccioGeotecnico::nessuno, -1, famiglia}; }

}  // namespace

// Returns 0 when the job has no socket, writing nothing, or when the whole check passed; 1 when
// something failed or could not be checked. The order is title, legend, notes on where the bars
// come from, then directions A and B, and last the overall line, which depends on both directions.
int OutQuzetRtf::scriviVerificheBicchiere(FileRtf* doc, bool riepilogo, const RisulBicc& r)
{
    const BicchiereElemQuze* b = form->bicchiere;
    if (!b || !b->presente)
        return 0;
    const DatiVari& v = *form->datiVari;
    const Materiale* m = materialeDi(form->datiMate->nomeMaterialeBicchiere);
    const MetodoBicchiere norma = v.normaBicchiere;
    // The method comes from the results' own record, so the symbols match the figures printed
    // beside them even if the job's method has been changed since.
    const Simboli k = simboli(norma, metodoRisultati());
    // The socket's checks are one check of the report: failed where one failed.
    Verifica bicchiere(doc, NomeVerifica::bicchiere);
    doc->scriviParagrafo(2, "");
    const std::string titolo = formatta("Verifiche del bicchiere (pozzetto) in c.a. (Metodo %s - C.N.R 10025/%s)",
                                        metodoRisultati() == MetodoCalcolo::tensioniAmmissibili ? "tensioni ammissibili" : "stati limite", norma == MetodoBicchiere::cnr84 ? "84" : "98");
    // The summary gets the bare title; the legend goes into the full report only.
    if (riepilogo) {
        doc->scriviParagrafo(1, titolo);
    } else {
        doc->scriviTitolo(titolo, 132, 0);
        scriviLegenda(doc, *b, r, v, form->datiSismici, k, form->datiMate->nomeMaterialeBicchiere, m,
                      forzeRelazione(fattoreForze, umForzaRelazione), metodoRisultati());
    }
    // Without whole results the socket was not checked, which is no positive verdict.
    if (r.marcatore != RisulBicc::marcatoreRisultati) {
        nonEseguita(doc, 2, caricaTesto(20985));
        return 1;
    }
    int fallito[2] = {};
    // A note only: the checks that follow are written and judged as usual.
    if (r.origineBarre == RisulBicc::ProgettateInVerifica)
        doc->scriviParagrafo(2, caricaTesto(20986));
    // The directions are still written with their figures, but this flag alone keeps the closing
    // line from being positive, even when neither direction fails.
    const bool nonProgettabile = r.origineBarre == RisulBicc::NonProgettabile;
    // The bars printed are not the job's, which has none: its socket is not checked.
    if (nonProgettabile)
        nonEseguita(doc, 2, caricaTesto(20987));
    // A dimensional check that failed stopped the design before any bar: only the
    // dimensional checks were made.
    const bool senzaBarre = r.origineBarre == RisulBicc::NonProgettabileDimensioni;
    if (senzaBarre) {
        // Names the first dimensional check that failed, with its direction, ahead of the detailed
        // lines that show it.
        const VerificaDimensionaleFallita f = primaVerificaDimensionaleFallita(r, norma);
        rosso(doc, 2, caricaTesto(21801, f.verifica, f.direzione));
    }
    const RisulBiccDir* dir[] = {&r.direzioneA, &r.direzioneB};
    // The bars of one direction's front walls are the side wall bars of the other, so the
    // diameters swap. With 12 mm for A and 10 mm for B, direction A gets front 12 and side 10,
    // direction B front 10 and side 12.
    const double d1[] = {r.diamFrontA, r.diamFrontB}, d2[] = {r.diamFrontB, r.diamFrontA};
    for (int i = 0; i < 2; ++i) {
        doc->scriviParagrafo(2, i == 0 ? "Verifiche direzione A" : "Verifiche direzione B");
        // The strength writers print the dimensional checks themselves; here they are called
        // directly because no strength line may follow. The direction is marked failed whatever
        // they return, since its strength was not checked.
        if (senzaBarre) {
            scriviVerificheDimensionali(doc, r, *dir[i], fallito[i]);
            doc->scriviParagrafo(1, "-- Verifiche di resistenza non eseguite: armature non progettate.");
            fallito[i] = 1;
            continue;
        }
        fallito[i] = norma == MetodoBicchiere::cnr84 ? scriviResistenzaCnr84(doc, r, *dir[i], d1[i], d2[i])
                                : scriviResistenzaCnr98(doc, r, *dir[i], d1[i], d2[i]);
    }
    if (fallito[0] == 0 && fallito[1] == 0 && !nonProgettabile) {
        doc->scriviParagrafo(2, "VERIFICHE BICCHIERE: TUTTE LE VERIFICHE SONO POSITIVE.");
        return 0;
    }
    rosso(doc, 2, "***** VERIFICHE BICCHIERE: NON TUTTE LE VERIFICHE SONO POSITIVE. *****");
    return 1;
}

// Writes the geometric checks of one direction: embedded length, wall thicknesses, then the play
// between socket and column. The outcomes were settled by the calculation and are mostly read from
// its flags; f becomes 1 on the first failure and is otherwise left as the caller had it.
void OutQuzetRtf::scriviVerificheDimensionali(FileRtf* doc, const RisulBicc& r, const RisulBiccDir& d, int& f)
{
    const Simboli k = simboli(form->datiVari->normaBicchiere, metodoRisultati());
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    std::string et;
    // The embedded length asked for depends on the eccentricity, so the combination named is the
    // one recorded with the largest.
    nomeCombinazione(et, numeroNellaTabella(*this, d.cmbEccMax, d.famigliaEccMax), senzaApproccio(d.famigliaEccMax));
    doc->scriviParagrafo(1, "-- Verifiche dimensionali.");
    doc->scriviParagrafo(1, "- Verifiche altezza %s alloggiamento. %s; Msd=%0.2f %scm, Nsd=%0.2f %s, e=Msd/Nsd=%0.2f cm", k.L1, et,
                         fr(d.mEccMax), fr.u, fr(d.nEccMax), fr.u, d.eccMax);
    // The sentence is built in pieces: a paragraph with 0 line breaks continues the current line,
    // so the order of these calls is the order of the words.
    doc->scriviParagrafo(1, " %s=%.2f", k.L1, r.lp);
    doc->scriviParagrafo(0, d.verAlloggio ? " >= " : " < ");
    // The factor as the check took it, so that the printed product is its own.
    doc->scriviParagrafo(0, "%.4f*%s=%.4f*%.2f=%.2f  cm", d.rapportoAlloggio, k.L2, d.rapportoAlloggio, d.latoPilastro,
                         d.rapportoAlloggio * d.latoPilastro);
    scriviEsito(doc, d.verAlloggio, f);
    // The absolute minimum is looked at only once the proportional one holds. When the first fails
    // the direction has already failed, and the second line is left out.
    if (d.verAlloggio) {
        doc->scriviParagrafo(1, d.verAltezzaMin ? " %s=%.2f >= %.0f cm" : " %s=%.2f < %.0f cm", k.L1, r.lp, d.altezzaMinAlloggio);
        scriviEsito(doc, d.verAltezzaMin, f);
    }
    doc->scriviParagrafo(1, "- Verifiche spessore pareti");
    // Passing prints both thicknesses on one line; failing prints only the thin ones. With tfi=12
    // and tfs=8 just "tfs=8.00 < 10 cm" appears. Either way one verdict covers both.
    if (d.verSpessoreFrontale) {
        doc->scriviParagrafo(1, " tfi=%.2f >= 10 cm  ;   tfs=%.2f >= 10 cm", d.tfi, d.tfs);
    } else {
        if (d.tfi < 10)
            doc->scriviParagrafo(1, " tfi=%.2f < 10 cm", d.tfi);
        if (d.tfs < 10)
            doc->scriviParagrafo(1, " tfs=%.2f < 10 cm", d.tfs);
    }
    scriviEsito(doc, d.verSpessoreFrontale, f);
    // The side walls' ratio to the inner width is not asked by the CNR 10025/84 branch, so nothing
    // is printed for it there.
    if (form->datiVari->normaBicchiere != MetodoBicchiere::cnr84) {
        if (d.verSpessoreLaterale) {
            doc->scriviParagrafo(1, " tpi=%.2f >= bpi/3=%.2f cm  ;  tps=%.2f >= bps/3=%.2f cm", d.tpi, d.terzoLatoIntBase, d.tps,
                                 d.terzoLatoIntSommita);
            scriviEsito(doc, d.verSpessoreLaterale, f);
        } else {
            // Each wall gets its line and its own verdict, the one that passes too.
            doc->scriviParagrafo(1, d.tpi < d.terzoLatoIntBase ? " tpi=%.2f < bpi/3=%.2f cm" : " tpi=%.2f >= bpi/3=%.2f cm", d.tpi,
                                 d.terzoLatoIntBase);
            // The single flag covers both walls, so each wall's own verdict is worked out again as
            // a ratio: tpi=9 against 12 gives 0.75 and fails, tps=15 against 12 gives 1.25 and
            // passes. A zero limit gives 0, a failure, instead of a division by zero.
            scriviEsito(doc, d.terzoLatoIntBase != 0 ? d.tpi / d.terzoLatoIntBase : 0, f);
            doc->scriviParagrafo(1, d.tps < d.terzoLatoIntSommita ? " tps=%.2f < bps/3=%.2f cm" : " tps=%.2f >= bps/3=%.2f cm",
                                 d.tps, d.terzoLatoIntSommita);
            scriviEsito(doc, d.terzoLatoIntSommita != 0 ? d.tps / d.terzoLatoIntSommita : 0, f);
        }
    }
    doc->scriviParagrafo(1, "- Verifiche lati interni bicchiere");
    // The play is the total over both faces of the column: a 52 cm socket around a 40 cm column
    // leaves 12 cm, to be held against 6.
    doc->scriviParagrafo(1, "alla base: %.2f-%.2f=%.2f cm", d.latoIntBase, d.latoPilastro, d.latoIntBase - d.latoPilastro);
    doc->scriviParagrafo(0, d.verGiocoBase ? " >= 6 cm" : " < 6 cm");
    scriviEsito(doc, d.verGiocoBase, f);
    // The top has its own column side and its own minimum, both taken from the results, while the
    // 6 cm at the base is fixed in the text.
    doc->scriviParagrafo(1, "in sommità: %.2f-%.2f=%.2f cm", d.latoIntSommita, d.latoPilastro2, d.latoIntSommita - d.latoPilastro2);
    doc->scriviParagrafo(0, d.verGiocoSommita ? " >= %.0f cm" : " < %.0f cm", d.giocoMinSommita);
    scriviEsito(doc, d.verGiocoSommita, f);
}

// Writes one direction by the horizontal frame model and returns 1 if any dimensional or strength
// check failed. D1 is the diameter of the front wall bars, D2 that of the side wall bars acting as
// ties. The figures are those of the calculation; the formulas in the texts only show where they
// come from, so a change of formula in the calculation must be repeated here.
int OutQuzetRtf::scriviResistenzaCnr84(FileRtf* doc, const RisulBicc& r, const RisulBiccDir& d, double D1, double D2)
{
    int f = 0;
    bool scritto = false;
    const Simboli k = simboli(MetodoBicchiere::cnr84, metodoRisultati());
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    const BicchiereElemQuze& b = *form->bicchiere;
    scriviVerificheDimensionali(doc, r, d, f);
    // The constant is 1/π, turning radians into degrees: 0.7854 prints as 45.
    doc->scriviParagrafo(1, "-- Verifiche di resistenza.  (bps=%0.2f, bpi=%0.2f, hc=%0.2f; ¥b=%0.4f°)", d.bps, d.bpi, d.hc,
                         d.angoloPuntone * 180 * 0.3183098861837907);
    std::string et;
    // Combination numbers start from 1, so 0 means that no combination governs and the block has
    // no figures to show.
    if (d.cmbFSdSup != 0) {
        scritto = true;
        nomeCombinazione(et, numeroNellaTabella(*this, d.cmbFSdSup, d.famigliaFSdSup), senzaApproccio(d.famigliaFSdSup));
        doc->scriviParagrafo(1, "- Verifica bordo superiore.  %s; Msd=%0.2f %scm, Vsd=%0.2f %s", et, fr(d.mFSdSup), fr.u,
                             fr(d.vFSdSup), fr.u);
        // Smooth and rough contact surfaces have different formulas. With Msd/lp=8000 and Vsd=6000
        // the smooth one gives 1.5*(8000+5500)=20250, the rough one 1.2*(8000+6000)=16800.
        doc->scriviParagrafo(1, b.superfici == 0 ? "F'Sd=|3/2*(Msd/lp +11*Vsd/12)|=%0.2f" : "F'Sd=|6/5*(Msd/lp +Vsd)|=%0.2f",
                             fr(d.fSdSup));
        // The sign follows the same stored ratio as the verdict, not the two printed figures, so
        // the line agrees with its verdict even where rounding makes both figures look equal.
        doc->scriviParagrafo(0, segno(d.csSup));
        doc->scriviParagrafo(0, "F'Rd=¥a*%s*bps*lp=%0.2f  %s;", k.C, fr(d.fRdSup), fr.u);
        scriviEsito(doc, d.csSup, f);
        doc->scriviParagrafo(1, "- Verifica tiranti del telaio orizzontale.");
        // The tie counts both layers of side wall bars: 2+2 bars print as 4, with their areas
        // added.
        doc->scriviParagrafo(1, "Armatura tirante orizz.: %dØ%.0f => Ast=%0.2f cm²;", d.nBarreLat + d.nBarreLat2, D2,
                             d.areaBarreLat + d.areaBarreLat2);
        // The tie is held to half of the top force: 20250 becomes 10125.
        doc->scriviParagrafo(1, "F'Sd/2=%0.2f", fr(d.fSdSup) * 0.5);
        doc->scriviParagrafo(0, segno(d.csTiranti));
        doc->scriviParagrafo(0, "Ft=Ast*%s=%0.2f %s;", k.A, fr(d.ftTiranti), fr.u);
        scriviEsito(doc, d.csTiranti, f);
        doc->scriviParagrafo(1, "- Verifica a flessione trave frontale del telaio orizzontale.");
        doc->scriviParagrafo(1, "Dati sezione: B=lp/2=%0.2f cm; H=tfs=%0.2f cm; cf=%0.2f cm", d.bTrave, d.hTrave, d.copriferroTrave);
        doc->scriviParagrafo(1, "Armatura doppia a flessione orizz.: Asf=%dØ%.0f =%0.2f cm² + A'sf=%dØ%.0f=%0.2f cm²", d.nBarreFront, D1,
                             d.areaBarreFront, d.nBarreFront2, D1, d.areaBarreFront2);
        // The front wall is a beam with fixed ends under an even load. For F'Sd=20000, bps=50 and
        // tfs=15: q=400, L=65 and Ms=400*65²/12, about 140833.
        doc->scriviParagrafo(1, "q=F'Sd/bps=%0.2f %s/cml; tfs=%0.2f cm;  L=bps + tfs=%0.2f cm;", fr(d.caricoTrave), fr.u,
                             d.spessLatTrave, d.luceTrave);
        doc->scriviParagrafo(1, "Ms=q*L²/12=%0.2f %scm", fr(d.mSolTrave), fr.u);
        if (metodoRisultati() != MetodoCalcolo::tensioniAmmissibili && d.cs1 <= 0) {
            // The section engine refused the beam: no resisting moment was found, so none is
            // printed and the check is not passed.
            doc->scriviParagrafo(0, "; Mr non determinato: verifica a flessione della trave frontale non eseguita");
            // The 0 forces a negative verdict, so a moment that could not be found is not taken
            // for a pass.
            scriviEsito(doc, 0, f);
        } else if (metodoRisultati() != MetodoCalcolo::tensioniAmmissibili) {
            doc->scriviParagrafo(0, segno(d.cs1));
            doc->scriviParagrafo(0, "Mr=%0.2f %scm;   sic=Mr/Ms=%.2f", fr(d.mResTrave), fr.u, d.cs1);
            scriviEsito(doc, d.cs1, f);
        } else {
            // By allowable stresses the beam has three verdicts instead of one: concrete, tension
            // steel and compression steel, each stress paired with its own stored ratio.
            const std::pair<double, double> righe[] = {{d.tensClsTrave, d.csTensCls}, {d.tensAccTrave, d.csTensAcc},
                                                       {d.tensAccCompTrave, d.csTensAccComp}};
            const char* formati[] = {"¥sc=%0.2f %s", "¥ss=%0.2f %s", "¥s's=%0.2f %s"};
            // Each stress beside the allowable one of the socket's material it is held to.
            const Materiale* mb = materialeDi(form->datiMate->nomeMaterialeBicchiere);
            // The limits are looked up for printing only, and print as 0 if the material is not
            // found; the verdicts rest on the stored ratios.
            const double ammessi[] = {mb ? mb->tensAmmCls : 0, mb ? mb->tensAmmAcc : 0, mb ? mb->tensAmmAcc : 0};
            for (int i = 0; i < 3; ++i) {
                doc->scriviParagrafo(1, formati[i], T(righe[i].first), umTensione);
                doc->scriviParagrafo(0, segno(righe[i].second));
                doc->scriviParagrafo(0, i == 0 ? "¥scamm = %.2f %s" : "¥ssamm = %.2f %s", T(ammessi[i]), umTensione);
                scriviEsito(doc, righe[i].second, f);
            }
        }
    }
    // The base check is optional in the job's data, so it may be absent even where the top one is
    // written.
    if (form->datiVari->verifFsBase && d.cmbFSdBase != 0) {
        scritto = true;
        nomeCombinazione(et, numeroNellaTabella(*this, d.cmbFSdBase, d.famigliaFSdBase), senzaApproccio(d.famigliaFSdBase));
        doc->scriviParagrafo(1, "- Verifica base.  %s; Nsd=%0.2f %s, Msd=%0.2f %scm, Vsd=%0.2f %s", et, fr(d.nFSdBase), fr.u,
                             fr(d.mFSdBase), fr.u, fr(d.vFSdBase), fr.u);
        // Shear weighs far less here than at the top. With Msd/lp=8000 and Vsd=6000: smooth
        // 1.5*(8000+1500)=14250, rough 1.2*(8000+1000)=10800.
        doc->scriviParagrafo(1, b.superfici == 0 ? "FSd=|3/2*(Msd/lp + 3*Vsd/12)|=%0.2f" : "FSd=|6/5*(Msd/lp + Vsd/6)|=%0.2f",
                             fr(d.fSdBase));
        doc->scriviParagrafo(0, segno(d.csBase));
        // The axial force appears on the resisting side, which is why Nsd is printed for this
        // check and not for the top one.
        doc->scriviParagrafo(0, "FRd=¥a1*Nsd + ¥a2*%s*bpi*lp=%0.2f %s;", k.C, fr(d.fRdBaseMin), fr.u);
        scriviEsito(doc, d.csBase, f);
    }
    // The corner ties and the inclined struts carry the top force F'Sd, so they depend on its
    // combination and not on the base check written in between.
    if (d.cmbFSdSup != 0) {
        doc->scriviParagrafo(1, "- Verifica tiranti verticali (pilastrini angolari).");
        // A stirrup counts for its two legs: 3 stirrups print as 6 bars.
        doc->scriviParagrafo(1, "Armatura pilastrino per la direzione: %d staffe Ø%.0f => %dØ%.0f => Asv=%0.2f cm²", d.nBarrePilastrini,
                             r.diamPilastrini, 2 * d.nBarrePilastrini, r.diamPilastrini, d.areaBarrePilastrini);
        doc->scriviParagrafo(1, "NsSd=0.5*F'Sd*tan(¥b)=%0.2f", fr(d.nsSd));
        doc->scriviParagrafo(0, segno(d.cs6));
        doc->scriviParagrafo(0, "NsRd=Asv*%s=%0.2f %s;", k.A, fr(d.nsRd), fr.u);
        scriviEsito(doc, d.cs6, f);
        doc->scriviParagrafo(1, "- Verifica puntoni inclinati.");
        // Half of F'Sd splits into a vertical tie and an inclined strut. At 45° a force of 20000
        // gives 10000 in the tie and about 14142 in the strut.
        doc->scriviParagrafo(1, "NcSd=0.5*F'Sd/cos(¥b)=%0.2f", fr(d.ncSd));
        doc->scriviParagrafo(0, segno(d.csPuntoni));
        doc->scriviParagrafo(0, "NcRd=%s*a*tps=%s*%0.2f*%0.2f=%0.2f %s;", k.C, k.C, d.larghPuntone, d.spessPuntone, fr(d.ncRd), fr.u);
        scriviEsito(doc, d.csPuntoni, f);
    }
    // Reached with no strength block written: the reader is told why, while the returned outcome
    // still carries the dimensional checks.
    if (!scritto)
        doc->scriviParagrafo(1, "Azioni sollecitanti nulle o trascurabili lungo la direzione.");
    return f;
}

// The counterpart of scriviResistenzaCnr84 for the other code, with the same contract for D1, D2
// and the result. The walls are judged as short brackets: FS1 at the top governs both front and
// side walls, FS2 only the front walls at the base, and bars and concrete get separate verdicts.
int OutQuzetRtf::scriviResistenzaCnr98(FileRtf* doc, const RisulBicc& r, const RisulBiccDir& d, double D1, double D2)
{
    int f = 0;
    bool scritto = false;
    const Simboli k = simboli(MetodoBicchiere::cnr98, metodoRisultati());
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    scriviVerificheDimensionali(doc, r, d, f);
    doc->scriviParagrafo(1, "-- Verifiche di resistenza.");
    std::string et;
    if (d.cmbFS1 != 0) {
        scritto = true;
        nomeCombinazione(et, numeroNellaTabella(*this, d.cmbFS1, d.famigliaFS1), senzaApproccio(d.famigliaFS1));
        doc->scriviParagrafo(1, "- Verifica bordi frontali superiore.  (%s; Msd=%0.2f %scm, Vsd=%0.2f %s;", et, fr(d.mFS1), fr.u,
                             fr(d.vFS1), fr.u);
        // Slenderness of the bracket, on which both resistances below depend: d=50 gives z=45, and
        // c=27 then gives ¥l=0.6.
        doc->scriviParagrafo(1, "¥a=1; ¥ac=%0.2f; ¥l=c/z=%0.2f; z=0.9*d=%0.2f cm; d=%0.2f cm; c=%0.2f cm)", d.alfaC, d.lambda, d.zSup,
                             d.dSup, d.cLeva);
        doc->scriviParagrafo(1, " (ferri)  Armatura: As %dØ%.0f=%0.2f cm² + A's %dØ%.0f=%0.2f cm²", d.nBarreFront, D1, d.areaBarreFront,
                             d.nBarreFront2, D1, d.areaBarreFront2);
        // With Msd=400000, h=50 and Vsd=6000 the force is 6000+1.5*8000=18000.
        doc->scriviParagrafo(1, "  FS1=|Vsd + 3/2*(Msd/h)|=%0.2f", fr(d.fS1));
        doc->scriviParagrafo(0, segno(d.cs1));
        doc->scriviParagrafo(0, "2*As*(1+¥a)*%s/¥l=%0.2f %s;", k.A, fr(d.fRdFerriSup), fr.u);
        scriviEsito(doc, d.cs1, f);
        doc->scriviParagrafo(1, " (calcestruzzo)  FS1");
        doc->scriviParagrafo(0, segno(d.cs2));
        // The concrete's share falls as the bracket gets more slender: ¥l=0.6 divides it by 1.36.
        doc->scriviParagrafo(0, "2*0.4*d*(h/2)*%s/(1+¥l²)=%0.2f %s;", k.C, fr(d.fRdClsSup), fr.u);
        scriviEsito(doc, d.cs2, f);
    }
    if (d.cmbFS2 != 0) {
        scritto = true;
        nomeCombinazione(et, numeroNellaTabella(*this, d.cmbFS2, d.famigliaFS2), senzaApproccio(d.famigliaFS2));
        doc->scriviParagrafo(1, "- Verifica bordi frontali alla base.  (%s; Msd=%0.2f %scm, Vsd=%0.2f %s;", et, fr(d.mFS2), fr.u,
                             fr(d.vFS2), fr.u);
        doc->scriviParagrafo(1, " Armatura verticale non nei pilastrini: %d staffe Ø%.0f => %dØ%.0f => Aw=%0.2f cm²", d.nBarreVert,
                             d.diamBarreVert, 2 * d.nBarreVert, d.diamBarreVert, d.areaBarreVert);
        // Unlike FS1 this has no shear term: the same Msd and h give 12000.
        doc->scriviParagrafo(1, "  FS2=|3/2*(Msd/h)|=%0.2f", fr(d.fS2));
        doc->scriviParagrafo(0, segno(d.cs3));
        // The only strength check here that relies on the concrete's tensile strength, with the
        // vertical bars added to the wall section through ¥ac.
        doc->scriviParagrafo(0, "[tfi*(BPil+tpi) + ¥ac*Aw]*%s=%0.2f %s;", k.T, fr(d.fRdBase), fr.u);
        scriviEsito(doc, d.cs3, f);
    }
    // The side walls have no combination of their own: they are checked under FS1, so its number
    // decides whether they are written.
    if (d.cmbFS1 != 0) {
        doc->scriviParagrafo(1, "- Verifica bordi laterali.  (z'=0.9*d'=%0.2f cm; d'=%0.2f cm;)", d.zLat, d.dLat);
        doc->scriviParagrafo(1, "Armatura: Al %dØ%.0f=%0.2f + A'l %dØ%.0f=%0.2f cm²;", d.nBarreLat, D2, d.areaBarreLat, d.nBarreLat2, D2,
                             d.areaBarreLat2);
        doc->scriviParagrafo(1, " (ferri esterni)  ");
        // The outer bars' formula divides by this term, so it is worked out again to see whether
        // it can be shown. With ¥a=1 and z'=45, c=60 gives 0.33 and the resistance is printed;
        // c=27 gives -0.4 and the line states the value instead. A zero z' also takes that second
        // way.
        const double kk = d.zLat != 0 ? d.alfa * d.cLeva / d.zLat - 1 : 0;
        if (kk > 0) {
            doc->scriviParagrafo(0, segnoFS1(d.cs4));
            doc->scriviParagrafo(0, "2*Al*%s/(¥a*c/z'-1)=%0.2f %s;", k.A, fr(d.fRdLatEsterni), fr.u);
        } else {
            doc->scriviParagrafo(0, "Il valore di (¥a*c/z'-1)=%0.2f  è minore di 0.0", kk);
        }
        // The verdict comes from the stored ratio in both cases, also when no resistance was
        // printed.
        scriviEsito(doc, d.cs4, f);
        doc->scriviParagrafo(1, " (ferri interni)  ");
        doc->scriviParagrafo(0, segnoFS1(d.cs5));
        // Here the divisor adds 1 instead of taking it away, so with positive lever arms it cannot
        // vanish and needs no such test.
        doc->scriviParagrafo(0, "2*A'l*%s/(¥a*c/z'+1)=%0.2f %s;", k.A, fr(d.fRdLatInterni), fr.u);
        scriviEsito(doc, d.cs5, f);
        doc->scriviParagrafo(1, "- Verifica pareti laterali.");
        doc->scriviParagrafo(1, "Armatura pilastrini angolari per la direzione: %d staffe Ø%.0f => %dØ%.0f => Av=%0.2f cm²",
                             d.nBarrePilastrini, r.diamPilastrini, 2 * d.nBarrePilastrini, r.diamPilastrini, d.areaBarrePilastrini);
        doc->scriviParagrafo(1, segnoFS1(d.cs6));
        doc->scriviParagrafo(0, "2*Av*%s/¥lo=%0.2f %s;", k.A, fr(d.fRdPilastrini), fr.u);
        scriviEsito(doc, d.cs6, f);
        // For do=60 and tfond=20, co is the smaller of 12 and 10, so 10.
        doc->scriviParagrafo(1, " (calcestruzzo)  ¥lo=%0.2f; co=min(0.2*do, tfond/2)=%0.2f; do=%0.2f; tfond=%0.2f; tps=%0.2f",
                             d.lambdaO, d.co, d.doLat, d.tfond, d.tps);
        doc->scriviParagrafo(1, segnoFS1(d.cs7));
        // The same form as the front wall's concrete check, with the full tps as width: ¥lo=1
        // halves the resistance.
        doc->scriviParagrafo(0, "2*0.4*do*tps*%s/(1+¥lo²)=%0.2f %s;", k.C, fr(d.fRdClsLat), fr.u);
        scriviEsito(doc, d.cs7, f);
    }
    // Neither FS1 nor FS2 had a governing combination; f may still be 1 from the dimensional
    // checks.
    if (!scritto)
        doc->scriviParagrafo(1, "Azioni sollecitanti nulle o trascurabili lungo la direzione.");
    return f;
}
