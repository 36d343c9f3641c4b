// The structural checks of the report: bending, shear and punching of the two sections at
// the column faces, by allowable stresses and by limit states.
#include "data/dati_arma_quz.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "footing/confronti_ammissibili.h"
#include "footing/confronti_cono.h"
#include "footing/confronti_taglio.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_confronto.h"
#include "output/righe_puntoni.h"
#include "output/righe_verifica.h"

#include <cmath>
#include <numbers>

namespace {

using namespace verifica;

// The index 0 or 1 is the key shared by this document: 0 picks risulDirX, armaturaX and
// sezioni[0], and the title names the section orthogonal to x. Every other value takes the y
// title.
const char* titoloDirezione(int dir)
{
    return dir == 0 ? "- Verifiche per la sezione ortogonale all'asse x (Azioni al filo del pilastro):"
                    : "- Verifiche per la sezione ortogonale all'asse y (Azioni al filo del pilastro):";
}

// The comparisons a section's report prints were all made: σf, and for a low footing σc and τ.
bool sezioneRegistrata(const ConfrontiSezioneTA& s, bool bassa)
{
    // For a tall footing the steel comparison alone is enough, since neither σc nor the shear is
    // printed for it. The compressed bars are left out of the condition because scriviTensioniTA
    // tests their own flag before printing them.
    return s.acciaio.fatta && (!bassa || (s.cls.fatta && s.taglio.fatta && s.taglioSenzaArmatura.fatta));
}

// The face section's stresses against their limits as the check compared them: σc of a low
// footing, σf, and σf' where the compressed bars were checked (they belong to the face
// section's stresses, above the block of a hogging overhang). 1 when one failed.
int scriviTensioniTA(FileRtf* doc, const ConfrontiSezioneTA& s, bool bassa)
{
    // The outcomes are gathered with |=, which evaluates its right side even when e is already
    // set, so a failed σc does not suppress the steel lines below it. A logical || would stop at
    // the first failure and leave the report without them.
    int e = 0;
    if (bassa)
        e |= scriviTensione(doc, s.cls, {"       Tensioni: ¥sc = %8.2f %s < ¥sc amm = %.2f %s",
                                         "       Tensioni: ¥sc = %8.2f %s > ¥sc amm = %.2f %s"});
    e |= scriviTensione(doc, s.acciaio, {"                                   ¥sf = |%8.2f|   (%s)   < ¥sf amm = %.2f %s",
                                         "                                   ¥sf = |%8.2f|  (%s)   > ¥sf amm = %.2f %s"});
    if (bassa && s.acciaioCompr.fatta)
        e |= scriviTensione(doc, s.acciaioCompr, {"                                   ¥sf'= |%8.2f|   (%s)   < ¥sf amm = %.2f %s",
                                                  "                                   ¥sf'= |%8.2f|   (%s)   > ¥sf amm = %.2f %s"});
    return e;
}

// The bent bars laid against AfpNec of direction i, as the check compared them; 3 when short.
int scriviPiegatiTA(FileRtf* doc, const RisulQuz& r, int i)
{
    // The optional has to stay in a local variable, because the call below receives a pointer into
    // its array. When the results hold no record, a null pointer is passed instead, so the array
    // is not indexed.
    const std::optional<ConfrontiTaglio> piegati = confrontiTaglioDi(r);
    return piegatiConfrontati(doc, piegati ? &(*piegati)[static_cast<size_t>(i)] : nullptr,
                              {" AfpIns (%s) =%0.2f cm²   >  AfpNec", " AfpIns (%s) =%0.2f cm²   <  AfpNec²",
                               " L'armatura a taglio e punzonamento inserita è sufficiente => ",
                               " L'armatura a taglio e punzonamento inserita è insufficiente "},
                              false);
}

}  // namespace

// Writes the bars needed and laid for the punching cone. Returns 1 when the bars did not fit, 3
// when the area laid is short in at least one direction, and 0 when both suffice or when no
// comparison is recorded. Both methods of calculation use it, once their own test has found that
// the cone needs steel.
int OutQuzetRtf::scriviArmaturaCono(FileRtf* doc, const RisulQuz& r)
{
    if (r.troppiPiegatiPunz) {
        troppiPiegati(doc);
        return 1;
    }
    doc->scriviParagrafo(1, "       Armatura necessaria lungo x: Afpx = %8.2f cm²", r.risulDirX.areaPunzSempl);
    doc->scriviParagrafo(1, "       Armatura necessaria lungo y: Afpy = %8.2f cm²", r.risulDirY.areaPunzSempl);
    const std::optional<ConfrontiCono> c = confrontiConoDi(r);
    // The two directions are recorded together in one array, so the presence of the first stands
    // for both, and the loop below may dereference c for X and for Y.
    if (!riportato(doc, c ? &(*c)[0].area : nullptr, caricaTesto(21920)))
        return 0;
    int esito = 0;
    const char* nomi[] = {"X", "Y"};
    for (size_t i = 0; i < 2; ++i) {
        const ConfrontoCono& x = (*c)[i];
        // The label joins the two groups of bars only where some were laid for punching; with
        // barrePunz at 0 it names the shear bars alone. It fills the %s of the texts below, and
        // the compared area fills their %0.2f.
        const std::string inseriti = x.barrePunz > 0 ? barre(x.barreTaglio, x.diametroTaglio) + " + " +
                                                           barre(x.barrePunz, x.diametroPunz)
                                                     : barre(x.barreTaglio, x.diametroTaglio);
        const std::string n = i == 0 ? "Afpx" : "Afpy";
        const TestiConfronto testi{" AfpIns (%s) = %0.2f  >  " + n, " AfpIns (%s) = %0.2f  <  " + n,
                                   formatta(" L'armatura inserita in direzione %s è sufficiente => ", nomi[i]),
                                   formatta(" L'armatura inserita in direzione %s è insufficiente => ", nomi[i])};
        if (scriviConfronto(doc, x.area, Chiusura::armatura, testi, inseriti, x.area.valore))
            esito = 3;
    }
    return esito;
}

// Sums the bars that count as bottom steel Af and gives the top steel Af' apart. With 10Ø16
// straight, 2Ø14 in numTaglioFlex, nothing for punching and 5Ø12 staffoni not closed, Af holds
// 10Ø16 and 2Ø14, Af' holds 5Ø12, and the line reads "10Ø16 dritti inf. + 2Ø14 da piegati a taglio
// + 5Ø12 superiori)".
void scriviArmaturaInserita(FileRtf* doc, const ArmaturaDirezione& a, bool staffoniChiusi, double diamFerriL)
{
    const double afSup = area(a.numStaffoni, a.diamStaffoni);
    // Both counts must be nonzero for the group to appear, but only the Flex count enters Af and
    // is printed. The same flag governs the sum and the text, which keeps the list in step with
    // the total.
    const bool taglio = a.numTaglio != 0 && a.numTaglioFlex != 0;
    const bool punz = a.numPunzonamento != 0 && a.numPunzFlex != 0;
    double af = area(a.numDritti, a.diamDritti);
    if (taglio)
        af += area(a.numTaglioFlex, a.diamTaglio);
    if (punz)
        af += area(a.numPunzFlex, a.diamPunzonamento);
    // Closed staffoni count at both faces: their area is added to Af and is still printed as Af'.
    if (staffoniChiusi)
        af += afSup;
    doc->scriviParagrafo(1, "       Armatura inserita: Af=%-8.2f cm²;  Af'=%-8.2f cm²", af, afSup);
    // The parenthesis opened here is closed by the last piece of the list, whichever groups come
    // between, so a new group has to be written before that closing piece.
    doc->scriviParagrafo(1, "       (equivalente a: %dØ%.0f dritti inf.", a.numDritti, a.diamDritti);
    if (taglio)
        doc->scriviParagrafo(0, " + %dØ%.0f da piegati a taglio", a.numTaglioFlex, a.diamTaglio);
    if (punz)
        doc->scriviParagrafo(0, " + %dØ%.0f da piegati a punz.", a.numPunzFlex, a.diamPunzonamento);
    if (a.numStaffoni != 0)
        doc->scriviParagrafo(0, " + %dØ%.0f %s", a.numStaffoni, a.diamStaffoni, staffoniChiusi ? "staffoni" : "superiori");
    doc->scriviParagrafo(0, ")");
    // A diameter of 0 drops this line; the allowable-stress caller passes 0 when the job has no L
    // bars.
    if (diamFerriL > 0)
        doc->scriviParagrafo(1, "       Ferri a L inferiori perimetrali: 2Ø%.0f (non computati in Af)", diamFerriL);
}

// Returns 1 when the hogging overhang has no top steel or fails its check, and 0 when it holds,
// when no moment is negative, or when the allowable-stress comparisons are not recorded. The first
// test comes before the Verifica object is built, so a direction without a negative moment opens
// no check.
int OutQuzetRtf::scriviSbalzoNegativo(FileRtf* doc, const RisulQuz& r, int direzione)
{
    const RisulDir& d = direzione == 0 ? r.risulDirX : r.risulDirY;
    if (d.esitoNegativo == RisulDir::nessunNegativo)
        return 0;
    Verifica sbalzo(doc, NomeVerifica::sbalzo, direzione);
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    std::string et;
    nomeCombinazione(et, d.combNegativo, d.idCombNegativo);
    // The moment is held per centimetre and printed per metre, hence the 0.01: 50000 becomes 500
    // before fr applies the report's force unit.
    doc->scriviParagrafo(1, "  Sbalzo %d sollevato (%s): M = %8.2f %sm (momento negativo al filo, lembo superiore teso)",
                         d.latoNegativo, et, fr(d.momentoNegativo * 0.01), fr.u);
    if (d.esitoNegativo == RisulDir::senzaArmaturaSuperiore) {
        rosso(doc, 1, "   Armatura superiore assente: lo sbalzo non è verificato ");
        negativa(doc, 0);
        return 1;
    }
    // The final verdict follows the outcome stored by the calculation. In the allowable-stress
    // branch the ok flags of the two comparisons choose only the sign and wording of their own
    // lines.
    const bool ok = d.esitoNegativo == RisulDir::negativoVerificato;
    if (metodoRisultati() == MetodoCalcolo::tensioniAmmissibili) {
        // The stresses against the limits as the check compared them; none recorded (results
        // of an earlier version) is a check not made: no figure and no verdict, counted once.
        const std::optional<ConfrontiSbalzi> confronti = confrontiSbalziDi(r);
        const ConfrontiSbalzo* c = confronti ? &(*confronti)[static_cast<size_t>(direzione)] : nullptr;
        if (!c || !c->cls.fatta || !c->acciaio.fatta) {
            nonEseguita(doc, 1, caricaTesto(21928));
            return 0;
        } else {
            doc->scriviParagrafo(1, c->cls.ok ? "   Armatura superiore (Af'=%.2f cm²): ¥sc = %8.2f %s < ¥sc amm = %.2f %s"
                                              : "   Armatura superiore (Af'=%.2f cm²): ¥sc = %8.2f %s > ¥sc amm = %.2f %s",
                                 d.areaSup, T(c->cls.valore), umTensione, T(c->cls.limite), umTensione);
            doc->scriviParagrafo(1, c->acciaio.ok ? "                                   ¥sf = |%8.2f|   (%s)   < ¥sf amm = %.2f %s  => "
                                                  : "                                   ¥sf = |%8.2f|   (%s)   > ¥sf amm = %.2f %s",
                                 T(c->acciaio.valore), umTensione, T(c->acciaio.limite), umTensione);
        }
    } else {
        doc->scriviParagrafo(1, ok ? "   Armatura superiore (Af'=%.2f cm²): Coeff. sicurezza: %.4f > 1 ;   => "
                                   : "   Armatura superiore (Af'=%.2f cm²): Coeff. sicurezza: %.4f < 1 ;   ",
                             d.areaSup, d.sicNegativo);
    }
    if (ok) {
        positiva(doc);
        return 0;
    }
    negativa(doc, 0);
    return 1;
}

// Reads the recorded comparisons once and hands them to both directions and to punching. The
// material must not be null, since it is dereferenced here.
int OutQuzetRtf::scriviVerificheTA(FileRtf* doc, const Materiale* m, const RisulQuz& r)
{
    const std::optional<ConfrontiAmmissibili> confronti = confrontiAmmissibiliDi(r);
    int esiti[2] = {};
    for (int i = 0; i < 2; ++i)
        esiti[i] = scriviDirezioneTA(doc, *m, r, i, confronti);
    const int punz = scriviPunzonamentoTA(doc, r, confronti);
    // All three parts are already written when the outcome is chosen, so a failure cuts nothing
    // from the report. The first nonzero value wins in the order x, y, punching: 0, 3 and 1 give
    // 3. The caller adds it to its own outcome, so a code must not be negative, or two failures
    // could cancel out.
    return esiti[0] ? esiti[0] : esiti[1] ? esiti[1] : punz;
}

int OutQuzetRtf::scriviDirezioneTA(FileRtf* doc, const Materiale& m, const RisulQuz& r, int i,
                                   const std::optional<ConfrontiAmmissibili>& confronti)
{
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    const DatiArmaQuz& arma = *form->datiArma;
    const RisulDir& d = i == 0 ? r.risulDirX : r.risulDirY;
    int e = 0;
    std::string et;
    nomeCombinazione(et, d.idCombFlessione.indice, d.idCombFlessione);
    doc->scriviParagrafo(2, titoloDirezione(i));
    // A low footing is checked as a cantilever in bending and shows the moment at the column face;
    // a tall one is checked as struts and a tie and shows the tie force, whose stored sign is
    // reversed for printing. The strut and tie writers count directions from 1, hence i + 1.
    if (r.quzetoAlto == 0)
        doc->scriviParagrafo(1, "       Momento fl. (al filo del pilastro) (%s):M = %8.2f %2sm", et,
                             fr(d.momentoFilo * 0.01), fr.u);
    else
        doc->scriviParagrafo(1, "       Azione del tirante  (%s): T = %8.2f %-2s", etichettaTirante(r, i + 1, et),
                             fr(-d.tiro), fr.u);
    // The tie model and the struts are tested in two separate statements so that the struts are
    // still written when the tie fails.
    if (r.quzetoAlto != 0 && scriviModelloTirante(doc, r, i + 1, m, MetodoCalcolo::tensioniAmmissibili))
        e = 1;
    if (r.quzetoAlto != 0 && scriviPuntoniTirante(doc, r, i + 1, m, MetodoCalcolo::tensioniAmmissibili))
        e = 1;
    scriviArmaturaInserita(doc, i == 0 ? arma.armaturaX : arma.armaturaY, arma.staffoniChiusi,
                           arma.ferriL ? arma.diamFerriL : 0);
    // The stresses against the limits as the check compared them; none recorded (results of
    // an earlier version) is no verdict.
    const bool registrata = confronti && sezioneRegistrata(confronti->sezioni[static_cast<size_t>(i)], r.quzetoAlto == 0);
    {
        // Stresses within their limits print no verdict of their own: the check passed.
        Verifica flessione(doc, NomeVerifica::flessione, i);
        // For a low footing the record counts as complete only with its shear comparisons too, so
        // a missing shear figure also withholds the bending stresses. This branch leaves e
        // unchanged: a check not made is not counted as failed.
        if (!registrata)
            nonEseguita(doc, 1, caricaTesto(21928));
        else if (scriviTensioniTA(doc, confronti->sezioni[static_cast<size_t>(i)], r.quzetoAlto == 0))
            e = 1;
        else
            passata(doc);
    }
    // The bending check has closed with its block, so the overhang opens a check of its own. It is
    // placed before the return below because it also applies to tall footings and to results
    // without recorded face stresses.
    if (scriviSbalzoNegativo(doc, r, i))
        e = 1;
    // Past this line confronti is known to hold a value, since registrata includes that test, and
    // the shear writer can take its section by reference.
    if (!registrata || r.quzetoAlto != 0)
        return e;
    const int taglio = scriviTaglioTA(doc, r, i, confronti->sezioni[static_cast<size_t>(i)]);
    // The shear code takes precedence over the bending one: with e at 1 and bent bars short, the
    // direction returns 3.
    return taglio != 0 ? taglio : e;
}

// Goes from the upper limit down: τ over τc1 fails whatever the steel, then bars that did not fit
// fail, then the bars laid are compared with the need, and last comes the case that needs none.
// Returns 1 for the first two failures and 3 for bars that are short.
int OutQuzetRtf::scriviTaglioTA(FileRtf* doc, const RisulQuz& r, int i, const ConfrontiSezioneTA& s)
{
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    const RisulDir& d = i == 0 ? r.risulDirX : r.risulDirY;
    Verifica taglio(doc, NomeVerifica::taglio, i);
    std::string etT;
    nomeCombinazione(etT, d.combTaglio, d.idCombTaglio);
    // The stress is the shear over 0.9 d b of the face section.
    doc->scriviParagrafo(1, "       Taglio massimo (%s): T = %8.2f %s; d=%.2f cm; b=%.2f cm", etT, fr(d.taglioFiloMax),
                         fr.u, d.altezzaUtileTaglio, d.bwTaglio);
    // The stress comes from the record and is not worked out again here. As a check by hand, T =
    // 27000 kg with d = 50 cm and b = 100 cm gives 27000 / (0.9 • 50 • 100) = 6 kg/cm².
    if (scriviTensione(doc, s.taglio, {"       Tensione: ¥t = T/(0.9•d•b) = %8.2f %s < ¥tc1 = %.2f %s",
                                       "       Tensione: ¥t = T/(0.9•d•b) = %8.2f %s > ¥tc1 = %.2f %s"}))
        return 1;
    // The bent bars carry the shear or the punching, whichever needs more (the design
    // lays them for the larger): when they did not fit, neither is carried.
    if (chiedePiegati(std::max(d.armTaglioRich, d.areaPunzSempl)) && r.troppiPiegatiTaglio) {
        troppiPiegati(doc);
        return 1;
    }
    // From here only the need of the shear itself counts. When the punching alone asks for bars
    // and they fit, this direction goes on to the τc0 line, and the punching check reports those
    // bars.
    if (chiedePiegati(d.armTaglioRich)) {
        doc->scriviParagrafo(1, "       Armature necessaria: AfpNec = %8.2f cm²", d.armTaglioRich);
        return scriviPiegatiTA(doc, r, i);
    }
    doc->scriviParagrafo(1, "       Tensione: ¥t = %8.2f %s < ¥tc0 = %.2f %s  =>  Armatura non necessaria",
                         T(s.taglioSenzaArmatura.valore), umTensione, T(s.taglioSenzaArmatura.limite), umTensione);
    passata(doc);
    return 0;
}

// Returns 0 both when the check holds and when it could not be made, so the text written tells the
// two apart, not the returned value.
int OutQuzetRtf::scriviPunzonamentoTA(FileRtf* doc, const RisulQuz& r,
                                      const std::optional<ConfrontiAmmissibili>& confronti)
{
    Verifica punzonamento(doc, NomeVerifica::punzonamento);
    std::string et;
    // A check no combination made says why, with no figure.
    if (!conoVerificato(r)) {
        scriviConoNonVerificato(doc, r, 1);
        return 0;
    }
    // nomeCombinazione returns 0 when the stored family is neither seismic nor the static one that
    // goes with the code and method. Without a name the check is reported as not made.
    if (!nomeCombinazione(et, r.combPunzTA, r.idCombPunzTA)) {
        nonEseguita(doc, 1, "- Impossibile eseguire la verifica a punzonamento");
        return 0;
    }
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    // The stress is 1.5 times the punching force over the lateral surface of the cone.
    doc->scriviParagrafo(1, "- Verifica al punzonamento (%s): FSu = %.2f %s; superficie laterale u•h = %.2f cm²", et,
                         fr(r.forzaPunz), fr.u, r.superficiePunz);
    // τmax against τc0 is made with τmax against τc1: both or neither.
    const Confronto* cono = confronti && confronti->conoSenzaArmatura.fatta ? &confronti->cono : nullptr;
    if (!riportato(doc, cono, caricaTesto(21928)))
        return 0;
    if (scriviTensione(doc, *cono, {"       ¥tmax = 1.5•FSu/(u•h) = %8.2f %s < ¥tc1 = %.2f %s",
                                    "       ¥tmax = 1.5•FSu/(u•h) = %8.2f %s > ¥tc1 = %.2f %s"}))
        return 1;
    const Confronto& c0 = confronti->conoSenzaArmatura;
    // Between τc0 and τc1 the cone is acceptable only with bars. With FSu = 20000 kg and u•h =
    // 6000 cm², τmax is 1.5 • 20000 / 6000 = 5 kg/cm²; if τc0 were 4.5 and τc1 16, the check above
    // would hold and this one would lead to the bars.
    if (!c0.ok)
        return scriviArmaturaCono(doc, r);
    doc->scriviParagrafo(1, "       Tensione: ¥t = %8.2f %s < ¥tc0 = %.2f %s  =>  Armatura non necessaria",
                         T(c0.valore), umTensione, T(c0.limite), umTensione);
    passata(doc);
    return 0;
}

// Writes the two directions, then the punching in the form the code calls for: the cone against
// FRes for D.M. 1996, scriviPunzonamentoSLU for the others, with the two-way shear added for
// foreign codes.
int OutQuzetRtf::scriviVerificheSL(FileRtf* doc, const Materiale* m, const RisulQuz& r)
{
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    const DatiArmaQuz& arma = *form->datiArma;
    const Normativa codice = form->datiVari->codiceNormativa;
    int esiti[2] = {};
    const RisulDir* dir[] = {&r.risulDirX, &r.risulDirY};
    const ArmaturaDirezione* layout[] = {&arma.armaturaX, &arma.armaturaY};
    // A foreign code's face sections take the whole base on one side of them, whatever the
    // footprint the job asks (the calculation's own rule).
    if (normativa::estera(codice) && form->datiForm->improntaMensola != 0)
        doc->scriviParagrafo(2, "- Impronta trapezoidale della mensola non adottata: le sezioni al filo del pilastro prendono "
                                "l'intera area della base da un lato della sezione (15.4.1, 15.4.2, 15.5.2)");
    for (int i = 0; i < 2; ++i)
        esiti[i] = scriviDirezioneSL(doc, m, r, *dir[i], *layout[i], i);
    int punz = 0;
    if (codice == normativa::dm1996) {
        Verifica punzonamento(doc, NomeVerifica::punzonamento);
        std::string et;
        // The cone's combination is read from the combPunzTA fields here too, although the method
        // is limit states: D.M. 1996 shares them with the allowable-stress check.
        if (!conoVerificato(r)) {
            scriviConoNonVerificato(doc, r, 2);
        } else if (!nomeCombinazione(et, r.combPunzTA, r.idCombPunzTA)) {
            nonEseguita(doc, 2, "- Impossibile eseguire la verifica a punzonamento");
        } else {
            doc->scriviParagrafo(2, "- Verifica punzonamento (%s);  Superficie laterale u•h=%.2f cm²", et, r.superficiePunz);
            // These two values are converted for printing only; the test below compares the forces
            // as calculated. Equality counts as holding: with u•h = 6000 cm² and fctd = 10 kg/cm²,
            // FRes is 30000 kg, and an FSu of exactly 30000 needs no bars.
            const double fsu = fr(r.forzaPunz), fres = fr(r.forzaPunzRes);
            // The calculation lays no bars where FSu does not exceed FRes.
            if (r.forzaPunz <= r.forzaPunzRes) {
                doc->scriviParagrafo(1, "  FSu = %8.2f %s < FRes= 0.5•u•h•fctd=%.2f %s => armat. non necessaria", fsu,
                                     fr.u, fres, fr.u);
                passata(doc);
            } else {
                doc->scriviParagrafo(1, "  FSu = %8.2f %s > FRes= 0.5•u•h•fctd=%.2f %s", fsu, fr.u, fres, fr.u);
                // No verdict is given at this point, because exceeding FRes is not yet a failure:
                // the outcome depends on the bars, and scriviArmaturaCono states it.
                punz = scriviArmaturaCono(doc, r);
            }
        }
    } else {
        punz = scriviPunzonamentoSLU(doc, r);
        if (normativa::estera(codice)) {
            // The two-way shear is written before the outcomes are merged, so it appears even
            // after a punching failure. The punching code is kept when nonzero: 0 and 1 give 1, 3
            // and 1 give 3.
            const int taglio = scriviTaglioBidirezionaleSLU(doc, r, fr);
            punz = punz ? punz : taglio;
        }
    }
    // The order of precedence is that of scriviVerificheTA, except that the last place may carry
    // the two-way shear's outcome as well as the punching's.
    return esiti[0] ? esiti[0] : esiti[1] ? esiti[1] : punz;
}
