// The limit-state checks of one face section (bending, shear) and the punching checks
// along the control perimeters.
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "footing/confronti_punzonamento.h"
#include "footing/confronti_sl.h"
#include "footing/confronti_taglio.h"
#include "footing/letture_beta.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/regole_registrate.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_confronto.h"
#include "output/righe_estere.h"
#include "output/righe_puntoni.h"
#include "output/righe_punzonamento.h"
#include "output/righe_verifica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using namespace verifica;

// The shear resistances are VRd = convKnTonEsatta(100 bw d (v + 0.15 sigma_cp)) kg with bw, d
// in cm and v, sigma_cp in MPa (NTC 2008 eq. 4.1.14), and the calculation keeps vmin already
// through convKnTonEsatta: a stress printed beside them is the one they were worked with, so that
// the printed v bw d gives the printed VRd (in kg/cm², 100 times the stored kg/mm² figure).
double vMinTensione(double vMinKn) { return T(100 * vMinKn); }
// sigma_cp is kept in kg/cm²; the resistance took it in MPa through the same factor.
double scpTensione(double kgcm2) { return T(100 * convKnTonEsatta(convKgcm2MpaEsatta(kgcm2))); }


// The needed bent-bar area: the demand per metre over the length the bars serve, so that
// it compares with the whole area of the bars placed.
void areaTaglioNecessaria(FileRtf* doc, const char* nome, const RisulDir& d)
{
    const double L = d.armTaglioCalc > 0 ? d.armTaglioRich / d.armTaglioCalc : 0;
    doc->scriviParagrafo(1, "   Armatura a taglio necessaria : %s = Asw/s•L = %0.2f cm²/m • %0.2f m = %0.2f cm²", nome,
                         d.armTaglioCalc, L, d.armTaglioRich);
}

// The bent bars that would carry the shear did not fit in the overhang: none was placed.
int barreNonInserite(FileRtf* doc)
{
    troppiPiegati(doc);
    return 1;
}

// Shear by NTC: no reinforcement needed, web crushing, or reinforcement designed.
int taglioNtc(FileRtf* doc, const RisulDir& d, const ConfrontoTaglio* c, bool troppiPiegati, const Forze& fr)
{
    if (d.statoArmTaglio == 2) {
        doc->scriviParagrafo(1, "   VEd=%.2f %s; d=%.2f cm; bw=%.2f cm; ¥rL=%.6f; k=%.4f, ¥scp=%.4f %s, Vmin=%.4f %s", fr(d.vEd),
                             fr.u, d.altezzaUtileTaglio, d.bwTaglio, d.rhoL, d.coeffK, scpTensione(d.tensCompMedia), umTensione,
                             vMinTensione(d.vMin), umTensione);
        doc->scriviParagrafo(1, "   VRd1=(0.18•k•(100•¥rL•fck)^(1/3)/¥gc  +  0.15•¥scp)•bw•d = %.2f %s", fr(d.taglioRdc1), fr.u);
        doc->scriviParagrafo(1, "   VRd2=( Vmin  +  0.15•¥scp)•bw•d = %.2f %s", fr(d.taglioRdc2), fr.u);
        doc->scriviParagrafo(1, "   VEd < max(VRd1, VRd2)  =>");
        positiva(doc);
        doc->scriviParagrafo(1, "   Non e' necessaria armatura al taglio.");
        return 0;
    }
    if (d.verTaglio == -3) {
        doc->scriviParagrafo(1, "   VEd=%.2f %s; d=%.2f cm; bw=%.2f cm, ¥ac=%.4f,  ¥q=45°, cot(45°)=1, ¥a=45°", fr(d.vEd), fr.u,
                             d.altezzaUtileTaglio, d.bwTaglio, d.alfaC);
        doc->scriviParagrafo(1, "   VRcd(¥q=45°)= 0.90•d•bw•fcd•0.5•(cot(¥a)+cot(¥q))/(1+ cot(¥q)²) = %.2f %s.", fr(d.taglioRd2), fr.u);
        doc->scriviParagrafo(1, "   Verifica cls d'anima per ¥q=45° : VEd > VRcd   Sezione non adatta");
        doc->scriviParagrafo(1, "   Per nessun valore di ¥q ammesso la sezione potrà verificare ");
        negativa(doc, 0);
        return 1;
    }
    doc->scriviParagrafo(1, "   Essendo    VEd=%.2f %s > max(VRd1, VRd2),  con:", fr(d.vEd), fr.u);
    doc->scriviParagrafo(1, "   VRd1=(0.18•k•(100•¥rL•fck)^(1/3)/¥gc  +  0.15•¥scp)•bw•d = %.2f %s", fr(d.taglioRdc1), fr.u);
    doc->scriviParagrafo(1, "   VRd2=( Vmin  +  0.15•¥scp)•bw•d = %.2f %s", fr(d.taglioRdc2), fr.u);
    doc->scriviParagrafo(1, "   dove: ¥rL=%.6f; k=%.4f, ¥scp=%.4f %s, Vmin=%.4f %s", d.rhoL, d.coeffK, scpTensione(d.tensCompMedia),
                         umTensione, vMinTensione(d.vMin), umTensione);
    doc->scriviParagrafo(1, "   e' necessaria armatura al taglio.");
    doc->scriviParagrafo(2, "   Progetto armatura a taglio (posto VRsd=VEd).");
    doc->scriviParagrafo(1, "   d=%.2f cm; bw=%.2f cm, ¥ac=%.4f, cot(¥q)=%.4f, ¥a=45°", d.altezzaUtileTaglio, d.bwTaglio, d.alfaC,
                         d.cotThetaTaglio);
    doc->scriviParagrafo(1, "   VRcd= 0.9•bw•d•¥ac•fcd•0.5•(cot(¥a)+cot(¥q))/(1+ cot(¥q)²) = %.2f %s", fr(d.taglioCls), fr.u);
    doc->scriviParagrafo(1, "   Asw/s= VRsd/(0.9•d•fyd•( cot(¥a) + cot(¥q))•sin(¥a)) = %.2f  cm²/m", d.armTaglioCalc);
    doc->scriviParagrafo(1, "   VEd < min(VRsd, VRcd)         => ");
    positiva(doc);
    if (troppiPiegati)
        return barreNonInserite(doc);
    if (!chiedePiegati(d.armTaglioRich))
        return 0;
    areaTaglioNecessaria(doc, "AfTgNec", d);
    return piegatiConfrontati(doc, c,
                              {"   AfTgIns (%s) + AfPunzIns (%s) = %0.2f cm²  >  AfTgNec",
                               "   AfTgIns (%s) + AfPunzIns (%s) = %0.2f cm²  <  AfTgNec",
                               "   L'armatura a taglio e punzonamento inserita è sufficiente => ",
                               "   L'armatura a taglio e punzonamento inserita è insufficiente => "},
                              true);
}

// Shear by the earlier codes.
int taglioDm96(FileRtf* doc, const Materiale* m, const RisulDir& d, const ConfrontoTaglio* c, bool troppiPiegati,
               const Forze& fr)
{
    doc->scriviParagrafo(1, "   VSdu=%.2f  %s; d=%.2f cm; bw=%.2f cm;", fr(d.vEd), fr.u, d.altezzaUtileTaglio, d.bwTaglio);
    if (d.statoArmTaglio == 2) {
        doc->scriviParagrafo(1, "   fctd=%.2f %s; r=%.4f metri; ¥rL=%.6f; ¥d=%.2f;", T(m->fctd), umTensione, d.coeffR, d.rhoL,
                             d.deltaTaglio);
        doc->scriviParagrafo(1, "   Verif. piastra:  Vsdu < 0.25•fctd•r•(1+50•¥rL)•bw•d•¥d=%.2f %s  => ", fr(d.taglioRd1), fr.u);
        positiva(doc);
        doc->scriviParagrafo(1, "   Non e' necessaria armatura al taglio.");
        return 0;
    }
    if (d.verTaglio == -3) {
        doc->scriviParagrafo(1, "   VSdu > 0.30•fcd•bw•d = %.2f %s. ", fr(d.taglioRd2), fr.u);
        negativa(doc, 0);
        return 1;
    }
    doc->scriviParagrafo(1, "   VSdu < 0.30•fcd•bw•d = %.2f %s.  =>", fr(d.taglioRd2), fr.u);
    positiva(doc);
    if (troppiPiegati)
        return barreNonInserite(doc);
    if (!chiedePiegati(d.armTaglioRich))
        return 0;
    doc->scriviParagrafo(1, "   E' necessaria armatura al taglio.");
    areaTaglioNecessaria(doc, "AfpNec", d);
    return piegatiConfrontati(doc, c,
                              {"   AfpIns (%s) = %0.2f cm² >  AfpNec", "   AfpIns (%s) = %0.2f cm²  <  AfpNec",
                               "   L'armatura a taglio e punzonamento inserita è sufficiente =>",
                               "   L'armatura a taglio e punzonamento inserita è insufficiente =>"},
                              false);
}

// The bent bars a shear needs beyond the concrete, against those placed.
int piegatiNecessari(FileRtf* doc, const RisulDir& d, const ConfrontoTaglio* c, bool troppiPiegati)
{
    if (troppiPiegati)
        return barreNonInserite(doc);
    if (!chiedePiegati(d.armTaglioRich))
        return 0;
    areaTaglioNecessaria(doc, "AfpNec", d);
    if (!riportato(doc, c ? &c->area : nullptr, caricaTesto(21927)))
        return 0;
    const double ins = c->area.valore;
    if (!c->area.ok) {
        rosso(doc, 1, "   AfpIns (%s) = %0.2f cm²  <  AfpNec   => ", barre(c->barreTaglio, c->diametroTaglio), ins);
        negativaInLinea(doc);
        return 3;
    }
    doc->scriviParagrafo(1, "   AfpIns (%s) = %0.2f cm² >  AfpNec   => ", barre(c->barreTaglio, c->diametroTaglio), ins);
    positiva(doc);
    return 0;
}

// Shear by the foreign codes, as the section engine worked it, each by its own edition
// (N = 0 in the footing's section): ACI 318M-08 11.2.1.1 eq. 11-3, Vc = 0.17 lambda sqrt(f'c)
// bw d; ACI 318M-05 11.3.1.1 eq. 11-3 (CIRSOC 201-05, NCh 430), Vc = (1/6) sqrt(f'c) bw d,
// a lightweight concrete taking 1.8 fct in place of sqrt(f'c) (11.2.1.1): lambda = 1.8 fct /
// sqrt(f'c). In N with f'c in MPa (its root at most 8.3 MPa, 11.1.2, when the material
// asks) and bw, d in mm. Vu on the section d from the column face (11.11.1.1(a), 11.1.3.1;
// 318M-05 11.12.1.1(a)), unless a truncated pyramid's slope starts nearer. No reinforcement
// while Vu <= 0.5 phi Vc (11.4.6.1); above, Vs = Vu/phi - Vc (eq. 11-2) goes to bent bars,
// up to Vs <= w sqrt(f'c) bw d (11.4.7.9: 0.66; 318M-05: 2/3). Vu against 0.5 phi Vc and phi
// Vc as the check compared them (t); results of an earlier version, which recorded none, say
// so and count the check as not made.
int taglioAci(FileRtf* doc, const Materiale* m, const RisulDir& d, const TaglioEstero* t, const ConfrontoTaglio* c,
              bool troppiPiegati, const Forze& fr, Normativa codice)
{
    // Vu against 0.5 phi Vc and against phi Vc are made together, where the section is checked.
    if (!riportato(doc, t && t->fatta && t->senzaArmatura.fatta ? &t->resistente : nullptr, caricaTesto(21965)))
        return 0;
    const double fc = convKgcm2MpaEsatta(m->fck);
    double radice = std::sqrt(fc);
    if (m->limitaRadiceFc)
        radice = std::min(radice, 8.3);
    const double lambda = calcLambdaACI(m->fctSpecificato, m->fctd, m->fck, m->lambdaCls, codice);
    const double phi = t->phi;
    const aci::CostantiTaglio k = aci::costantiTaglio(codice);
    // The 2005 text has no lambda in eq. 11-3: printed only where 11.2 reduces sqrt(f'c).
    const bool conLambda = aci::testo2008(codice) || lambda != 1;
    const std::string dove =
        d.taglioADistanza ? formatta(" a d dal filo del pilastro (%s)", k.sezioneCritica) : std::string(" al filo del pilastro");
    // The formulas take f'c in MPa: f'c/M, M one MPa in the report's stress unit, and the
    // root's MPa back by M, so that the line recomputes from the values it prints in either
    // unit system (M bw d a force).
    const char* radiceBwD = "(f'c/M)^0.5•M•bw•d";
    const std::string unMpa = formatta(" M=%.4f %s (un MPa);", T(convMpaKgcm2Esatta(1)), umTensione);
    const std::string datiLambda = !conLambda ? ""
                                   : aci::testo2008(codice) || !m->fctSpecificato ? formatta(" ¥l=%.2f;", lambda)
                                                                                  : formatta(" ¥l=1.8•fct/(f'c)^0.5=%.2f;", lambda);
    doc->scriviParagrafo(1, "   Vu=%.2f %s%s; d=%.2f cm; bw=%.2f cm; f'c=%.2f %s;%s ¥f=%.2f;", fr(d.vEd), fr.u, dove,
                         d.altezzaUtileTaglio, d.bwTaglio, T(m->fck), umTensione, datiLambda, phi);
    doc->scriviParagrafo(1, "   Vc=%s•%s%s=%.2f %s;%s%s", k.testoV, conLambda ? "¥l•" : "", radiceBwD, fr(d.taglioCls), fr.u,
                         unMpa, m->limitaRadiceFc && radice < std::sqrt(fc) ? " ((f'c/M)^0.5 al più 8.3)" : "");
    if (d.verTaglio == -3) {
        const double vsMax = convKnTonEsatta(k.w * radice * 100 * d.bwTaglio * d.altezzaUtileTaglio);
        rosso(doc, 1, "   Vs=Vu/¥f-Vc > %s•%s=%.2f %s: sezione non adatta   => ", k.testoW, radiceBwD, fr(vsMax), fr.u);
        negativaInLinea(doc);
        return 1;
    }
    if (t->senzaArmatura.ok) {
        doc->scriviParagrafo(1, "   Vu <= 0.5•¥f•Vc=%.2f %s   => ", fr(t->senzaArmatura.limite), fr.u);
        positiva(doc);
        doc->scriviParagrafo(1, "   Non e' necessaria armatura al taglio.");
        return 0;
    }
    if (t->resistente.ok) {
        doc->scriviParagrafo(1, "   Vu <= ¥f•Vc=%.2f %s   => ", fr(t->resistente.limite), fr.u);
        positiva(doc);
        return piegatiNecessari(doc, d, c, troppiPiegati);
    }
    doc->scriviParagrafo(1, "   Vu > ¥f•Vc=%.2f %s: e' necessaria armatura al taglio, Vs=Vu/¥f-Vc=%.2f %s.",
                         fr(t->resistente.limite), fr.u, fr(t->resistente.valore / phi - d.taglioCls), fr.u);
    doc->scriviParagrafo(1, "   Piegati a 45°: Av/s=Vs/(fy•(sin(¥a)+cos(¥a))•d) (eq. 11-16)");
    return piegatiNecessari(doc, d, c, troppiPiegati);
}

// The foreign rules on the bars of direction direzione (0 x, 1 y) as the check recorded them
// with the results r: the net tensile strain of a section no moment bends (deformazione),
// the central band, the smallest bars. Results of an earlier version, which recorded none,
// say that they were not checked. 1 when one fails.
int regoleEstereRegistrate(FileRtf* doc, const RisulQuz& r, int direzione, double diametro, bool deformazione)
{
    const auto regole = regoleEstereDi(r);
    if (!regole) {
        nonEseguita(doc, 1, deformazione ? "   Deformazione netta, banda centrale e armatura minima non verificate: i risultati "
                                           "sono di una versione precedente"
                                         : "   Banda centrale e armatura minima non verificate: i risultati sono di una "
                                           "versione precedente");
        return 0;
    }
    const RegoleEstere& q = (*regole)[static_cast<size_t>(direzione)];
    int esito = 0;
    if (deformazione && righe_estere::deformazioneNettaSezione(doc, q.deformazione))
        esito = 1;
    if (righe_estere::bandaCentrale(doc, q.banda, direzione + 1, diametro))
        esito = 1;
    if (righe_estere::armaturaMinima(doc, q.minima))
        esito = 1;
    return esito;
}

}  // namespace

int OutQuzetRtf::scriviDirezioneSL(FileRtf* doc, const Materiale* m, const RisulQuz& r, const RisulDir& d,
                                   const ArmaturaDirezione& a, int direzione)
{
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    int esito = 0;
    std::string et;
    nomeCombinazione(et, d.idCombFlessione.indice, d.idCombFlessione);
    doc->scriviParagrafo(2, direzione == 0 ? "- Verifiche per la sezione ortogonale all'asse x (Azioni al filo del pilastro):"
                                           : "- Verifiche per la sezione ortogonale all'asse y (Azioni al filo del pilastro):");
    if (r.quzetoAlto == 0)
        doc->scriviParagrafo(1, "  Flessione S.L.U.  (%s): M=%8.2f %sm; T= %8.2f %s", et, fr(d.momentoFilo * 0.01), fr.u,
                             fr(d.taglioFilo), fr.u);
    else
        doc->scriviParagrafo(1, "       Azione del tirante  (%s): T = %8.2f %-2s", etichettaTirante(r, direzione + 1, et),
                                 fr(-d.tiro), fr.u);
    // The tie's force from its model, its lever arm and its node.
    if (r.quzetoAlto != 0 && scriviModelloTirante(doc, r, direzione + 1, *m, MetodoCalcolo::statiLimite))
        esito = 1;
    if (r.quzetoAlto != 0 && scriviPuntoniTirante(doc, r, direzione + 1, *m, MetodoCalcolo::statiLimite))
        esito = 1;
    scriviArmaturaInserita(doc, a, form->datiArma->staffoniChiusi,
                           form->datiArma->ferriL ? form->datiArma->diamFerriL : 0);
    // The service checks count in the verdict like every other check.
    const bool sle = form->datiVari->verificheSLE;
    const Normativa codice = form->datiVari->codiceNormativa;
    const bool estera = normativa::estera(codice);
    if (r.quzetoAlto != 0) {
        if (Verifica v(doc, NomeVerifica::tensioneTirante, direzione); righe_estere::tensioneTirante(doc, r, direzione, codice))
            esito = 1;
        if (Verifica v(doc, NomeVerifica::ancoraggio, direzione); estera && righe_estere::ancoraggio(doc, r, direzione + 1) && esito == 0)
            esito = 1;
        if (Verifica v(doc, NomeVerifica::regoleEstere, direzione); estera && regoleEstereRegistrate(doc, r, direzione, a.diamDritti, false))
            esito = 1;
        if (scriviSbalzoNegativo(doc, r, direzione) && esito == 0)
            esito = 1;
        if (sle && scriviVerificheSLE(doc, d, m, direzione, true) && esito == 0)
            esito = 1;
        return esito;
    }
    // A face that no combination bends downwards has no bending to check: the section's
    // factor and strains would be its engine's placeholders, not figures of a check.
    {
        Verifica flessione(doc, NomeVerifica::flessione, direzione);
        if (!(d.momentoFilo > 0)) {
            // Nothing bends the face downwards: the section holds.
            doc->scriviParagrafo(1, "   Nessun momento positivo al filo del pilastro in alcuna combinazione: verifica a flessione non necessaria");
            passata(doc);
        } else {
            doc->scriviParagrafo(1, "  Deformazioni a rottura (x1000): ¥ec= %.4f; ¥ef=%.4f; ¥ef'=%.4f", -1000 * d.tensCls,
                                 -1000 * d.tensAcciaio, -1000 * d.tensAcciaioCompr);
            if (d.verPressoflessione == 0) {
                doc->setStileAvviso();
                doc->scriviParagrafo(1, "   Coeff. sicurezza: %.4f < 1 ;   ", d.sicMin);
                negativaInLinea(doc);
                doc->resetStileAvviso();
                esito = 1;
            } else {
                doc->scriviParagrafo(1, "   Coeff. sicurezza: %.4f > 1 ;   => ", d.sicMin);
                positiva(doc);
            }
        }
    }
    const bool senzaMomento = sezioneSenzaMomento(d.momentoFilo);
    if (Verifica v(doc, NomeVerifica::deformazioneNetta, direzione); estera && !senzaMomento && righe_estere::deformazioneNetta(doc, d))
        esito = 1;
    if (Verifica v(doc, NomeVerifica::regoleEstere, direzione); estera && regoleEstereRegistrate(doc, r, direzione, a.diamDritti, senzaMomento))
        esito = 1;
    if (Verifica v(doc, NomeVerifica::sviluppo, direzione); estera && righe_estere::sviluppoOltreFilo(doc, r, direzione + 1, codice))
        esito = 1;
    if (scriviSbalzoNegativo(doc, r, direzione))
        esito = 1;
    // A foreign code's section no combination loaded in shear (each lifts the footing) has
    // no Vu nor phi Vc of a check: none stands, and the check was not made.
    if (estera && d.combTaglio == 0) {
        Verifica v(doc, NomeVerifica::taglio, direzione);
        nonEseguita(doc, 2, "  Verifiche taglio S.L.U. non eseguite: nessuna combinazione ha sollecitato la sezione a taglio");
        if (sle && scriviVerificheSLE(doc, d, m, direzione) && esito == 0)
            esito = 1;
        return esito;
    }
    std::string etT;
    nomeCombinazione(etT, d.combTaglio, d.idCombTaglio);
    doc->scriviParagrafo(2, "  Verifiche taglio S.L.U. (%s):", etT);
    const bool troppi = r.troppiPiegatiTaglio != 0;
    // The bent bars against the area asked for, as the check compared them.
    const std::optional<ConfrontiTaglio> confronti = confrontiTaglioDi(r);
    const ConfrontoTaglio* c = confronti ? &(*confronti)[static_cast<size_t>(direzione)] : nullptr;
    const std::optional<std::array<TaglioEstero, 2>> aci = estera ? taglioEsteroDi(r) : std::nullopt;
    const TaglioEstero* t = aci ? &(*aci)[static_cast<size_t>(direzione)] : nullptr;
    int taglio = 0;
    {
        Verifica v(doc, NomeVerifica::taglio, direzione);
        taglio = normativa::ntc(codice) ? taglioNtc(doc, d, c, troppi, fr)
                 : estera               ? taglioAci(doc, m, d, t, c, troppi, fr, codice)
                                        : taglioDm96(doc, m, d, c, troppi, fr);
    }
    if (taglio)
        esito = taglio;
    if (sle && scriviVerificheSLE(doc, d, m, direzione) && esito == 0)
        esito = 1;
    return esito;
}

bool OutQuzetRtf::pilastroPremeLaBase() const
{
    // The ultimate tables the detailed check runs on: the two static ones and the seismic.
    for (int k = 0; k < 3; ++k)
        if (const DatiSoll* t = tabellaCarichi(k))
            for (int i = 0; i < t->numComb && i < static_cast<int>(t->N.size()); ++i)
                if (t->N[static_cast<size_t>(i)] > 0)
                    return true;
    return false;
}

void OutQuzetRtf::scriviPunzonamentoNonEseguito(FileRtf* doc, const RisulQuz& r)
{
    // A column that only pulls presses no cone through the base: there is nothing to check.
    if (scriviPilastroNonComprime(doc))
        return;
    // The column's gaps to the base edges as the check found them (left, right, top, bottom);
    // results of an earlier version keep none.
    const ClasseLetta& c = r.punzU.letture.classe;
    const std::array<double, 4>& luci = c.luci;
    const double d = r.dPunz;
    if (c.registrata && d > 0 && std::all_of(luci.begin(), luci.end(), [&](double l) { return l <= 0.1 * d; })) {
        nonEseguita(doc, 1, formatta("  Verifica non eseguita: il pilastro dista da ogni bordo della base non più di 0.1d=%.1f mm "
                                     "(%.1f, %.1f, %.1f, %.1f mm): nessun perimetro di verifica intorno al pilastro resta "
                                     "nella base, che è quasi tutta l'area caricata.",
                                     0.1 * d, luci[0], luci[1], luci[2], luci[3]));
        return;
    }
    nonEseguita(doc, 1, "  Verifica non eseguita: nessun perimetro di verifica ha potuto essere valutato in alcuna combinazione.");
}

int OutQuzetRtf::scriviPunzonamentoSLU(FileRtf* doc, const RisulQuz& r)
{
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    int esito = 0;
    const RisulPunz& u = r.punzU;
    Verifica punzonamento(doc, NomeVerifica::punzonamento);
    doc->scriviParagrafo(3, "- Verifiche a punzonamento S.L.U..");
    // A check not made prints its reason, none of its figures.
    if (u.comb == 0 && r.punzU0.comb == 0) {
        scriviPunzonamentoNonEseguito(doc, r);
        return 0;
    }
    doc->scriviParagrafo(1, "  d=%.0f mm. Altezza utile media della base del quzeto d=(dx+dy)/2;", r.dPunz);
    if (u.comb != 0) {
        doc->scriviParagrafo(1, "  u=%.0f mm. Perimetro di verifica critico, che massimizza il rapporto vEd/vRd,c);", u.u);
        doc->scriviParagrafo(1, "  a=%.4f mm. Distanza del perimetro critico u dal pilastro (a/d=%.4f);", u.aSuD * r.dPunz, u.aSuD);
        doc->scriviParagrafo(1, "  vEd=¥b*VEd rid/(d*u). Tensione di punzonamento sollecitante nel perimetro critico u;");
    }
    // The readings of beta and the column's class are those the check recorded with each
    // perimeter. Results of an earlier version keep none: beta's value alone, and once a
    // line that says so (conValore: the value is not printed on a line of its own).
    bool senzaLetture = false;
    auto stampato = [&](const BetaStampato& b, bool conValore) {
        if (b.p.letture.registrate) {
            scriviBetaPunzonamento(doc, b, fr);
            return;
        }
        if (conValore)
            doc->scriviParagrafo(1, "%s¥b=%.4f: coefficiente di amplificazione per eccentricità di carico nel perimetro %s;",
                                 b.rientro, b.p.beta, b.u);
        if (!senzaLetture)
            doc->scriviParagrafo(1, "%sLe letture di ¥b e la posizione del pilastro rispetto ai bordi non sono in questi "
                                    "risultati, scritti da una versione precedente: un nuovo calcolo le riporta;",
                                 b.rientro);
        senzaLetture = true;
    };
    if (u.comb != 0)
        stampato({u, "u", "VEd rid", "  ", false}, true);
    if (r.vRdMaxPunz > 0) {
        if (normativa::estera(form->datiVari->codiceNormativa))
            righe_estere::vRdMaxPunzonamento(doc, materialeDi(form->datiMate->nomeMaterialeFondazione), r.vRdMaxPunz);
        else
            doc->scriviParagrafo(1, "  vRd max=0.4*¥n*fcd=%.4f %s, ¥n=min(0.5; 0.6*(1-fck/250)). Tensione resistente di progetto di punzonamento massimo;",
                                 tensioneDaMpa(r.vRdMaxPunz), umTensione);
    }
    auto azioni = [&](const RisulPunz& p) {
        doc->scriviParagrafo(1, "    VEd=%.1f %s; VEd rid= VEd-¥DVEd=%.1f %s. Azioni verticali data e ridotta;", fr.daN(p.vEd),
                             fr.u, fr.daN(p.vEdRid), fr.u);
    };
    std::string et;
    const RisulPunz& u0 = r.punzU0;
    if (nomeCombinazione(et, u0.comb, {u0.approccio, u0.gruppo, u0.famiglia})) {
        doc->scriviParagrafo(2, "  Verifica nel perimetro in adiacenza al pilastro u0=%.0f mm (%s)", u0.u, et);
        if (u0.letture.registrate && u0.letture.classe.registrata)
            scriviPosizionePilastro(doc, u0.posizione, u0.letture.classe);
        azioni(u0);
        // u0 takes the beta of the basic perimeter u1, worked with the column's VEd and Med.
        if (u0.uBeta > 0) {
            doc->scriviParagrafo(1, "    ¥b=%.4f: quello del perimetro di base u1=%.0f mm, con VEd e Med del pilastro; u1 e W1 sulla "
                                    "stessa linea a 2d, tagliata solo dai bordi vicini al pilastro;",
                                 u0.beta, u0.uBeta);
            stampato({u0, "u1", "VEd", "    ", true}, false);
        }
        if (u0.vEdTens > r.vRdMaxPunz) {
            doc->scriviParagrafo(1, "    vEd=¥b*VEd rid/(u0*d)=%.4f %s > vRd max (¥b=%.4f in u0)", tensioneDaMpa(u0.vEdTens), umTensione,
                                 u0.beta);
            negativa(doc, 0);
            rosso(doc, 1, " *****  Lo spessore della base è insufficiente.");
            return 2;
        }
        doc->scriviParagrafo(1, "    vEd=¥b*VEd rid/(u0*d)=%.4f %s < vRd max (¥b=%.4f in u0)  =>", tensioneDaMpa(u0.vEdTens),
                             umTensione, u0.beta);
        positiva(doc);
    } else {
        nonEseguita(doc, 2, "- Verifica a punzonamento nel perimetro in adiacenza al pilastro u0 non eseguita: il suo perimetro "
                            "non ha potuto essere valutato");
    }
    if (nomeCombinazione(et, u.comb, {u.approccio, u.gruppo, u.famiglia})) {
        doc->scriviParagrafo(2, "  Verifica nel perimetro critico u=%.0f mm (%s)", u.u, et);
        azioni(u);
        doc->scriviParagrafo(1, u.posizione == pilastroInterno
                                    ? "    Mx=%.1f, My=%.1f %smm. Momenti flettenti provenienti dal pilastro (nel sistema di riferimento del pilastro);"
                                    : "    Mx=%.1f, My=%.1f %smm. Momenti flettenti provenienti dal pilastro (nel sistema di riferimento del "
                                      "bordo: x lungo il bordo, y verso l'interno della base);",
                             fr.daN(u.mEd[0]), fr.daN(u.mEd[1]), fr.u);
        doc->scriviParagrafo(1, "    vRd,c=%.6f  %s. Tensione resistente nel quzeto privo di armatura a punzonamento nel perimetro u;",
                             tensioneDaMpa(u.resistenza), umTensione);
        if (u.uRidotto != 0)
            doc->scriviParagrafo(2, "     Perimetro ridotto per pilastri di bordo o d'angolo, nel ¥b:  u*=%.0f mm (u/u*=%.4f)",
                                 u.uRidotto, u.u / u.uRidotto);
        if (u.vEdTens > u.resistenza) {
            doc->scriviParagrafo(1, "    vEd=¥b*VEd rid/(d*u)=%.4f %s > vRd,c=%.4f %s",
                                 tensioneDaMpa(u.vEdTens), umTensione, tensioneDaMpa(u.resistenza), umTensione);
            doc->scriviParagrafo(0, "     E' necessario inserire l'armatura a punzonamento");
            // Without a perimeter u_out no reinforcement is shown to carry the excess.
            if (r.punzUout.comb == 0) {
                negativa(doc, 0);
                rosso(doc, 1, " *****  Lo spessore della base è insufficiente.");
                return 2;
            }
        } else {
            doc->scriviParagrafo(1, "    vEd=¥b*VEd rid/(d*u)=%.4f %s < vRd,c=%.4f %s  => ",
                                 tensioneDaMpa(u.vEdTens), umTensione, tensioneDaMpa(u.resistenza), umTensione);
            positiva(doc);
            doc->scriviParagrafo(0, "  -> Non è necessaria armatura a punzonamento");
        }
    } else {
        nonEseguita(doc, 2, "- Impossibile eseguire la verifica a punzonamento nel perimetro critico u: nessun perimetro di "
                            "verifica ha potuto essere valutato");
    }
    const RisulPunz& uo = r.punzUout;
    if (uo.comb != 0)
        esito = std::max(esito, scriviArmaturaPunzonamentoSLU(doc, r));
    if (esito != 2 && r.troppiPiegatiPunz)
        rosso(doc, 1, " *****  L'armatura a punzonamento è eccessiva. Aumentare lo spessore della base");
    return esito;
}

namespace {
// The punching bars laid against the rows asked for, as the check compared them and
// recorded the comparisons: 3 where one fails, 1 where the diameter could not be checked.
int confrontiArmaturaPunz(FileRtf* doc, const RisulQuz& r, const ConfrontiArmaturaPunz& c)
{
    doc->scriviParagrafo(1, "    nfX=%d, nbX=%d, ¥f=%.0f mm - N.ro di ferri piegati necessari per fila, n.ro di bracci validi, diametri utilizzati, in direzione X",
                         r.risulDirX.numPunzonamento, r.risulDirX.latiPunz, c.diametri[0]);
    doc->scriviParagrafo(1, "    nfY=%d, nbY=%d, ¥f=%.0f mm - N.ro di ferri piegati necessari per fila, n.ro di bracci validi, diametri utilizzati, in direzione Y",
                         r.risulDirY.numPunzonamento, r.risulDirY.latiPunz, c.diametri[1]);
    int esito = 0;
    if (scriviConfronto(doc, c.area, Chiusura::inLinea,
                        {"    AswIns=%.2f cm²  >=  Asw=%.2f cm²  - L'area di armatura inserita per fila è sufficiente  ",
                         "    AswIns=%.2f cm²  <  Asw=%.2f cm²  - L'area di armatura inserita per fila è insufficiente  "},
                        c.area.valore, c.area.limite))
        esito = 3;
    if (!c.file.ok) {
        rosso(doc, 1, "    nFile Ins=%d <  nFile  - Il numero di file circonferenziali inserite è insufficiente  ", c.file.valore);
        negativa(doc, 0);
        esito = 3;
    } else {
        doc->scriviParagrafo(1, "    nFile Ins=%d  %s  nFile=%d  - Il numero di file circonferenziali inserite è sufficiente  ",
                             c.file.valore, c.file.valore == c.file.limite ? "=" : ">", c.file.limite);
        positiva(doc);
    }
    const double phi = std::min(c.diametri[0], c.diametri[1]);
    if (!c.diametroFatto) {
        // Asw1,min (EN 1992-1-1 eq. 9.11) needs the spacings of the rows laid: without them
        // the minimum diameter is not known.
        nonEseguita(doc, 1, "    Verifica diametro minimo non eseguita: distanze sr, st delle armature non determinate");
        esito = std::max(esito, 1);
    } else if (c.diametroOk) {
        doc->scriviParagrafo(1, "    Verifica diametro minimo  (Asw1,min=%.2f cm²):", c.aswMinimo);
        doc->scriviParagrafo(0, "    ¥f=%.0f mm  >  ¥fmin=%.2f mm   ", phi, c.diametroMinimo);
        positiva(doc);
    } else {
        doc->scriviParagrafo(1, "    Verifica diametro minimo  (Asw1,min=%.2f cm²):", c.aswMinimo);
        rosso(doc, 0, "    ¥f=%.0f mm  <  ¥fmin=%.2f mm   ", phi, c.diametroMinimo);
        negativa(doc, 0);
        rosso(doc, 0, "    => Modificare i diametri o quelli disponibili per il progetto");
        esito = 3;
    }
    const char* testi[2] = {"    nfXIns=%d   <  nfXNec=%d  - Numero di piegati per fila in direzione X insufficiente",
                            "    nfYIns=%d   <  nfYNec=%d  - Numero di piegati per fila in direzione Y insufficiente"};
    for (size_t k = 0; k < 2; ++k)
        if (!c.barre[k].ok) {
            rosso(doc, 0, testi[k], c.barre[k].valore, c.barre[k].limite);
            negativa(doc, 0);
            esito = 3;
        }
    if (!c.file.ok) {
        rosso(doc, 0, "    nfIns=%d < nfNec=%d  - n.ro di file circonferenziali di armature inserite insufficienti", c.file.valore,
              c.file.limite);
        negativa(doc, 0);
        esito = 3;
    }
    return esito;
}
}  // namespace

int OutQuzetRtf::scriviArmaturaPunzonamentoSLU(FileRtf* doc, const RisulQuz& r)
{
    const Forze fr = forzeRelazione(fattoreForze, umForzaRelazione);
    const RisulPunz& uo = r.punzUout;
    std::string et;
    if (!nomeCombinazione(et, uo.comb, {uo.approccio, uo.gruppo, uo.famiglia})) {
        nonEseguita(doc, 2, "- Impossibile eseguire la verifica a punzonamento nel perimetro u_out");
        return 0;
    }
    // Where the bars are still needed at the outermost perimeter within the base, no
    // perimeter ends the rows: that one is printed with its figures, not as u_out.
    if (uo.vEdTens > uo.resistenza) {
        doc->scriviParagrafo(2, "   Armatura a punzonamento. Nessun perimetro entro la base chiude le file di armatura (%s)", et);
        doc->scriviParagrafo(1, "    VEd=%.1f %s; VEd rid= VEd-¥DVEd=%.1f %s. Azioni verticali data e ridotta;", fr.daN(uo.vEd), fr.u,
                             fr.daN(uo.vEdRid), fr.u);
        doc->scriviParagrafo(1, "    u=%.0f mm. Perimetro di verifica più esterno entro la base, lungo il quale l'armatura per "
                                "punzonamento è ancora richiesta;",
                             uo.u);
        doc->scriviParagrafo(1, "    a=(%.2f mm). Distanza del perimetro più esterno dal pilastro (a/d=%.4f). ", uo.aSuD * r.dPunz,
                             uo.aSuD);
        doc->scriviParagrafo(1, "    vRd,c=%.4f %s. Tensione resistente del quzeto privo di armatura a punzonamento, nel perimetro "
                                "più esterno;",
                             tensioneDaMpa(uo.resistenza), umTensione);
        doc->scriviParagrafo(1, "    vEd=¥b*VEd rid/(u*d)=%.6f %s > vRd,c (¥b=%.4f nel perimetro più esterno)", tensioneDaMpa(uo.vEdTens),
                             umTensione, uo.beta);
        negativa(doc, 0);
        rosso(doc, 1, " *****  Lo spessore della base è insufficiente.");
        return 2;
    }
    doc->scriviParagrafo(2, "   Armatura a punzonamento. Verifica nel perimetro u_out (%s)", et);
    doc->scriviParagrafo(1, "    VEd=%.1f %s; VEd rid= VEd-¥DVEd=%.1f %s. Azioni verticali data e ridotta;", fr.daN(uo.vEd), fr.u,
                         fr.daN(uo.vEdRid), fr.u);
    doc->scriviParagrafo(1, "    u_out=%.0f mm. Perimetro di verifica lungo il quale l'armatura per punzonamento non è più richiesta;", uo.u);
    doc->scriviParagrafo(1, "    a_out=(%.2f mm). Distanza del perimetro u_out dal pilastro (a_out/d=%.4f). ", uo.aSuD * r.dPunz, uo.aSuD);
    doc->scriviParagrafo(1, "    vRd,c=%.4f %s. Tensione resistente del quzeto privo di armatura a punzonamento, nel perimetro u_out;",
                         tensioneDaMpa(uo.resistenza), umTensione);
    // Each perimeter takes its own beta: printed, so that the line recomputes.
    doc->scriviParagrafo(1, "    vEd=¥b*VEd rid/(u_out*d)=%.4f %s <  vRd,c (¥b=%.4f in u_out)  =>", tensioneDaMpa(uo.vEdTens), umTensione,
                         uo.beta);
    positiva(doc);
    // Bars are asked for, and no row could be laid out: no figure of a row to print, and
    // the punching check is not met.
    if (!(r.aswFila > 0) || r.nFilePunz < 1) {
        rosso(doc, 1, "    Armatura a punzonamento non determinata: nessuna fila di ferri per il perimetro critico che la "
                      "richiede");
        negativa(doc, 0);
        return 3;
    }
    const Normativa codice = form->datiVari->codiceNormativa;
    const double asw = 0.01 * r.aswFila;
    doc->scriviParagrafo(codice == normativa::ntc2018 || codice == normativa::eurocodici ? 2 : 1,
                         codice == normativa::ntc2018 || codice == normativa::eurocodici
                             ? "    Asw=(VEd -0.75*Vrd,c)*(u/d)/[1.5*(d/sr)*fywd,ef*sin(¥a)]=%.2f cm²  - Area necessaria su ogni fila circonferenziale;"
                             : "    Asw=VEd*(u/d)/[1.5*(d/sr)*fywd,ef*sin(¥a)]=%.2f cm²  - Area necessaria su ogni fila circonferenziale;",
                         asw);
    const RisulPunz& ua = r.punzUAsw;
    // Its vEd with the beta it was taken with (its own, the critical perimeter's, or u1's),
    // so that Asw recomputes.
    doc->scriviParagrafo(1, "    u=%.0f mm, perimetro che massimizza Asw, distante a=%.0f mm dal pilastro (a/d=%.4f); vEd=%.4f %s con ¥b=%.4f",
                         ua.u, ua.aSuD * r.dPunz, ua.aSuD, tensioneDaMpa(ua.vEdTens), umTensione, ua.beta);
    doc->scriviParagrafo(1, "    fywd,eff =%.2f %s, resistenza di progetto efficace; ¥a=45°, angolo armatura; vRd,c=%.4f %s;  ",
                         tensioneDaMpa(r.fywdEff), umTensione, tensioneDaMpa(ua.resistenza), umTensione);
    doc->scriviParagrafo(1, "    sr=%.1f mm, st=%.1f mm - Distanza radiale tra le file circonferenziali di armature, distanza tangenziale max tra le armature",
                         r.srPunz, r.stPunz);
    // Smallest single-bar diameter from Asw1,min: sqrt(4 A / pi), A in mm².
    const double phiMin = std::sqrt(0.01 * r.aswMin * 400 * 0.3183098861837907);
    doc->scriviParagrafo(1, "    ¥f=%.0f mm; nFile=%d; - Diametro minimo singola armatura; n.ro necessario di file circonferenziali di armature",
                         phiMin, r.nFilePunz);
    doc->scriviParagrafo(1, "    AswTot=%.2f cm² - Area di armatura a punzonamento totale necessaria.", r.nFilePunz * r.aswFila * 0.01);
    // The bars laid against the rows asked for, as the check compared them.
    const std::optional<ConfrontiArmaturaPunz> c = confrontiPunzDi(r);
    if (!riportato(doc, c ? &c->area : nullptr, caricaTesto(21920)))
        return 0;
    return confrontiArmaturaPunz(doc, r, *c);
}

Dimensioni OutQuzetRtf::dimensioniPlinto() const
{
    const DatiDime& d = *form->datiDime;
    // A parallelepiped's edge height is its height, as the calculation takes it.
    const bool tronco = form->datiForm->tipoForma == FormaPlinto::troncoPiramide;
    return {d.As, d.Ad, d.Bs, d.Bg, d.as, d.ad, d.bs, d.bg, d.Htot, tronco ? d.Hmin : d.Htot};
}
