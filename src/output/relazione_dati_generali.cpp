// The opening sections of the calculation report: heading, method and code, materials,
// cover, partial factors, seismic data, soil options, dimensions and load tables.
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/voci_normativa.h"
#include "materials/dati_mate2.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_verifica.h"
#include "output/tabella_relazione.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

// Text numbers go through togliAmpersand here, so a label fetched with testo has that character
// handled, while the places that call caricaTesto directly print the text as it was loaded.
std::string testo(int n) { return togliAmpersand(caricaTesto(n)); }
template <typename A>
std::string testo(int n, const A& a) { return togliAmpersand(caricaTesto(n, a)); }
// Every yes/no answer in this document goes through this pair of texts, so changing 10525 or 10526
// changes them all together.
std::string siNo(bool si) { return testo(si ? 10525 : 10526); }
// T and F are applied at the moment of printing, to stresses and to forces or weights, so the data
// stay in their stored units. Each converted value needs the matching label beside it, umTensione
// with T and umForza with F. Strains, angles and factors are printed unconverted.
double T(double x) { return convertiTensOut(x); }
double F(double x) { return convertiForzaOut(x); }

// The code's name is found by scanning the tables of entries and printing each one whose codice
// equals the job's. A code found in none of them leaves the label with nothing after it, and one
// listed twice would be printed twice.
void scriviMetodo(FileRtf* doc, MetodoCalcolo metodo, Normativa codice)
{
    doc->scriviParagrafo(2, "METODO DI CALCOLO: ");
    doc->scriviParagrafo(0, metodo != MetodoCalcolo::tensioniAmmissibili ? "Stati limite;" : "Tensioni Ammissibili;");
    doc->scriviParagrafo(0, " %s: ", caricaTesto(20471));
    auto scrivi = [&](const VoceNormativa& v) {
        if (v.codice == codice)
            doc->scriviParagrafo(0, "%s; ", testo(v.testo));
    };
    for (const VoceNormativa& v : vociNormativeItaliane)
        scrivi(v);
    // The Eurocodes are in this call as a single entry built on the spot and pass through the same
    // comparison, so they print only when they are the job's code.
    scrivi({normativa::eurocodici, 11549});
    for (const VoceNormativa& v : vociNormativeEstere)
        scrivi(v);
}

// A foreign code's material by the values its calculation reads, whatever code the
// material was made under: f'c and its block 0.85 f'c with beta1 and the strain 0.003 (ACI
// 318M-08 10.2.7, 10.2.3), the bars' fy and Es (9.3.1, 8.5.2) with phi of a
// tension-controlled section and of shear (9.3.2), and the gammaC that only the punching
// check by control perimeters takes.
void scriviMaterialiEsteri(FileRtf* doc, const Materiale& m, Normativa codice)
{
    doc->scriviParagrafo(1, "Conglomerato cementizio: f'c=%.2f; Ec= %.2f; (in %s); PS= %0.2f (%s/mc).", T(m.fck), T(m.moduloE),
                         umTensione, F(m.pesoSpecifico), umForza);
    // The 0.85 is applied in the stored unit and the product is then converted: a stored fck of 28
    // goes to T as 23.8. The ultimate strain comes from aci::deformazioniCls and not from m.epsCu,
    // which the other limit state text uses, so the printed strain follows the foreign
    // calculation.
    doc->scriviParagrafo(1, "Blocco rettangolare: 0.85•f'c=%.2f %s; ¥b1=%.4f; ¥ecu=%.4f; ¥l=%.2f", T(0.85 * m.fck), umTensione, m.beta1,
                         aci::deformazioniCls(m.fck).epsCu, calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, codice));
    doc->scriviParagrafo(1, "Tipo acciaio barre longitudinali: %s;", m.creaNomeAcciaio());
    // fy and Es are asked of the aci functions instead of being read from m.fyk and m.es, as the
    // Italian and Eurocode text does. Replacing them with the fields could make the report differ
    // from the values the calculation reads.
    doc->scriviParagrafo(1, "fy=%.2f; Es=%.2f; (in %s); ¥esu=%.4f;  k=%.2f", T(aci::fy(m)), T(aci::moduloAcciaio()), umTensione,
                         m.epsSu, m.coeffK);
    doc->scriviParagrafo(1, "Fattori di riduzione: ¥f flessione (sezione tesa)=%.2f; ¥f taglio=%.2f; ¥gc punzonamento=%.2f",
                         m.phiTrazione, m.phiTaglio, m.gammaC);
    doc->scriviParagrafo(1, "Tipo acciaio piegati a taglio e punzonamento: %s;", m.creaNomeAcciaioStaffe());
    doc->scriviParagrafo(1, "fyt=%.2f (%s);", T(aci::fyt(m)), umTensione);
}

// There are three layouts, and the first two return early: foreign code at limit states, other
// codes at limit states, and allowable stresses. The material's name heads all three. A foreign
// code worked by allowable stresses falls through to the last one, because the first test needs
// both conditions.
void scriviMateriali(FileRtf* doc, const std::string& nome, const Materiale& m, MetodoCalcolo metodo, Normativa codice)
{
    doc->scriviParagrafo(1, "Materiale quzeto: %s", nome);
    if (normativa::estera(codice) && metodo != MetodoCalcolo::tensioniAmmissibili) {
        scriviMaterialiEsteri(doc, m, codice);
        return;
    }
    // This line is shared by the two remaining layouts, so it must stay ahead of the method test
    // below. It carries gammaC and the specific weight, which neither of them repeats.
    doc->scriviParagrafo(1, "Conglomerato cementizio: Rck=%.2f; Rcm= %.2f; Ec= %.2f; (in %s); ¥gc= %0.2f; PS= %0.2f (%s/mc).",
                         T(m.rck), T(m.rcm), T(m.moduloE), umTensione, m.gammaC, F(m.pesoSpecifico), umForza);
    if (metodo != MetodoCalcolo::tensioniAmmissibili) {
        doc->scriviParagrafo(1, "fck=%.2f; fcd=%.2f; fctk=%.2f; fctd=%.2f; fctm=%.2f; fcfm=%.2f; (in %s)", T(m.fck),
                             T(m.fcd), T(m.fctk), T(m.fctd), T(m.fctm), T(m.fcfm), umTensione);
        doc->scriviParagrafo(1, "Grafico tensioni/deformazioni cls: f2=%.2f %s; ¥ecu2=%.4f; ¥ec2=%.4f", T(m.f2),
                             umTensione, m.epsCu, m.epsC2);
        // The same m.gammaS is printed for the longitudinal bars and, further down, for the
        // stirrup steel: the material holds one steel factor for both, while their names and
        // strengths are separate.
        doc->scriviParagrafo(1, "Tipo acciaio barre longitudinali: %s; ¥gs: %0.2f", m.creaNomeAcciaio(), m.gammaS);
        doc->scriviParagrafo(1, "fyk=%.2f; fyd=%.2f; fbd=%.2f; Es=%.2f; (in %s);", T(m.fyk), T(m.fyd), T(m.fbd),
                             T(m.es), umTensione);
        doc->scriviParagrafo(1, "Grafico tensioni/deformazioni acciaio: ¥esu=%.4f;  k=%.2f", m.epsSu, m.coeffK);
        doc->scriviParagrafo(1, "Tipo acciaio piegati a taglio e punzonamento: %s; ¥gs: %0.2f",
                             m.creaNomeAcciaioStaffe(), m.gammaS);
        doc->scriviParagrafo(0, ";  fyks=%.2f; fyds=%.2f (%s);", T(m.fyks), T(m.fyds), umTensione);
        return;
    }
    // From here on the method can only be allowable stresses, since the limit state branch has
    // returned. The values are the material's permitted stresses, with no design strengths among
    // them.
    doc->scriviParagrafo(1, "Tensione ammissibile cls: ¥sc amm. = %7.2f    (%s)", T(m.tensAmmCls), umTensione);
    doc->scriviParagrafo(1, "Tensione tangenziale amm. cls: ¥tc0 = %7.2f    (%s)", T(m.tauC0), umTensione);
    doc->scriviParagrafo(1, "Tensione tangenziale amm. cls massima: ¥tc1 = %7.2f   (%s)", T(m.tauC1), umTensione);
    doc->scriviParagrafo(1, "Tipo acciaio barre: %s; ¥gs: %0.2f", m.creaNomeAcciaio(), m.gammaS);
    doc->scriviParagrafo(1, "Tensione ammissibile  acciaio: ¥sf amm. = %7.2f    (%s)", T(m.tensAmmAcc), umTensione);
    doc->scriviParagrafo(1, "Tipo acciaio armatura piegati: %s; ¥gs: %0.2f", m.creaNomeAcciaioStaffe(), m.gammaS);
    doc->scriviParagrafo(1, "Tensione ammissibile piegati: ¥sf amm. = %7.2f    (%s)", T(m.tensAmmAccPiegati),
                         umTensione);
    // The ratio is printed with no decimals, so 15 appears as 15 and 14.6 would also appear as 15.
    doc->scriviParagrafo(1, "Coefficiente di omogeneizzazione  Ea/Ec : n = %3.0f", m.coeffOmog);
}

// Two layouts exclude each other. Limit states under any code but the DM 1996 list the partial
// factors on soil, resistances and actions; the DM 1996, and allowable stresses under any code,
// list five single coefficients instead.
void scriviCoefficienti(FileRtf* doc, const DatiVari& v, MetodoCalcolo metodo)
{
    if (v.codiceNormativa != normativa::dm1996 && metodo != MetodoCalcolo::tensioniAmmissibili) {
        doc->scriviParagrafo(2, "%s ", testo(20491));
        // The approach only picks the title. Both the M1 and M2 columns, and all of R1 to R3 and
        // A1 to A2, are printed whichever approach is in use.
        const bool approccio1 = v.approccioGeotecnico == ApproccioGeotecnico::approccio1;
        doc->scriviParagrafo(0, "%s", caricaTesto(approccio1 ? 20492 : 20493));
        doc->scriviParagrafo(2, caricaTesto(20494));
        doc->scriviParagrafo(0, " (M1, M2):");
        // The order of these values is tied to the text numbers: element i is labelled by text
        // 20495 + i. For i = 2 the label is 20497 and the values are cpCoesNDreM1 and
        // cpCoesNDreM2. Both arrays must be reordered together with the texts.
        const double m1[] = {v.cpTanfiM1, v.cpCoesM1, v.cpCoesNDreM1, v.cpGammaM1};
        const double m2[] = {v.cpTanfiM2, v.cpCoesM2, v.cpCoesNDreM2, v.cpGammaM2};
        for (int i = 0; i < 4; ++i)
            doc->scriviParagrafo(1, "¥g %s: %7.4f; %7.4f", testo(20495 + i), m1[i], m2[i]);
        doc->scriviParagrafo(2, caricaTesto(20499));
        doc->scriviParagrafo(0, " (R1, R2, R3):");
        // Rows are bearing capacity, sliding and overturning, labelled by texts 20500, 20501 and
        // 20502; columns are the sets R1, R2 and R3. A row moved here without its text would print
        // factors under the wrong check.
        const double r[3][3] = {{v.cpSLUCapPortR1, v.cpSLUCapPortR2, v.cpSLUCapPortR3},
                                {v.cpSLUScorR1, v.cpSLUScorR2, v.cpSLUScorR3},
                                {v.cpSLURibR1, v.cpSLURibR2, v.cpSLURibR3}};
        for (int i = 0; i < 3; ++i)
            doc->scriviParagrafo(1, "¥gR %s: %7.4f; %7.4f; %7.4f", testo(20500 + i), r[i][0], r[i][1], r[i][2]);
        doc->scriviParagrafo(2, testo(20503));
        doc->scriviParagrafo(0, " (A1, A2):");
        doc->scriviParagrafo(1, "¥gGsfav %s %7.4f; %7.4f", testo(20504), v.gammaPPNTCSfavA1, v.gammaPPNTCSfavA2);
        doc->scriviParagrafo(1, "¥gGfav  %s %7.4f; %7.4f", testo(20505), v.gammaPPNTCFavA1, v.gammaPPNTCFavA2);
        return;
    }
    doc->scriviParagrafo(1, caricaTesto(20483));
    // Each coefficient is paired with its own text number because the numbers are not consecutive:
    // 20485 is skipped, so a label computed from the position would be wrong from the second row
    // on.
    const std::pair<int, double> righe[] = {{20484, v.coeffSicSigT},
                                            {20486, v.coefSicSlitt},
                                            {20487, v.coefSicRibalt},
                                            {20488, v.gammaPPDM96Sfav},
                                            {20489, v.gammaPPDM96Fav}};
    for (auto [n, x] : righe)
        doc->scriviParagrafo(1, "%s %7.4f", testo(n), x);
}

// Both indexes count from zero while the printed names count from one: tipoCostruzione 1 prints
// "Tipo 2" and classeUso 2 prints "Classe III". An index out of range prints the label alone and
// reads nothing from the arrays.
void scriviClassificazione(FileRtf* doc, const DatiSismici2& s, Normativa codice)
{
    static const char* const tipi[] = {"Tipo 1 (Vita nominale di progetto<=10 anni)",
                                       "Tipo 2 (Vita nominale di progetto >=50 anni)",
                                       "Tipo 3 (Vita nominale di progetto >=100 anni)"};
    static const char* const classi[] = {"Classe I", "Classe II", "Classe III", "Classe IV"};
    // The nominal life is the same clause in both issues of the NTC.
    doc->scriviParagrafo(1, codice == normativa::ntc2018 ? "Tipo di costruzione (Art. 2.4.1. NTC 2018): " : "Tipo di costruzione (Art. 2.4.1. NTC 2008): ");
    if (s.tipoCostruzione >= 0 && s.tipoCostruzione <= 2)
        doc->scriviParagrafo(0, tipi[s.tipoCostruzione]);
    doc->scriviParagrafo(1, "Classe d'uso (Art. 2.4.2.): ");
    if (s.classeUso >= 0 && s.classeUso <= 3)
        doc->scriviParagrafo(0, classi[s.classeUso]);
}

// The site is given either by coordinates or by an island, never both: the coordinate branch
// returns before the island label is written.
void scriviSito(FileRtf* doc, const DatiSismici2& s)
{
    // The position in this list is the meaning of indiceIsola, so 0 is Sardegna and 3 is
    // Pantelleria. New names can only go at the end, and the bound 20 in the test below must grow
    // with them.
    static const char* const isole[] = {"Sardegna", "Arcipelago Toscano", "Isole Egadi", "Pantelleria", "Lampedusa",
                                        "Linosa", "Ponza", "Palmarola", "Zannone", "Ventotene", "Santo Stefano",
                                        "Ustica", "Tremiti", "Alicudi", "Filicudi", "Panarea", "Stromboli", "Lipari",
                                        "Vulcano", "Salina"};
    doc->scriviParagrafo(1, "%s: ", testo(11616));
    if (s.sitoDaCoordinate) {
        doc->scriviParagrafo(0, " %s: %0.4f", testo(11619), s.longitudine);
        doc->scriviParagrafo(0, ", %s: %0.4f", testo(11620), s.latitudine);
        return;
    }
    // The island label keeps its colon and gets one more, as it always has.
    doc->scriviParagrafo(1, "%s: ", testo(11613));
    if (s.indiceIsola >= 0 && s.indiceIsola < 20)
        doc->scriviParagrafo(0, isole[s.indiceIsola]);
}

// The last category of each kind is the fallback instead of an array entry: catSottosuolo 3 prints
// D, while 4 or any other value outside 0 to 3 prints E. Topography works the same way, with T4
// for anything outside 0 to 2.
void scriviCategorie(FileRtf* doc, const DatiSismici2& s)
{
    static const char* const suoli[] = {": A", ": B", ": C", ": D"};
    static const char* const topografie[] = {": T1", ": T2", ": T3"};
    doc->scriviParagrafo(1, caricaTesto(11656));
    doc->scriviParagrafo(0, s.catSottosuolo >= 0 && s.catSottosuolo <= 3 ? suoli[s.catSottosuolo] : ": E");
    doc->scriviParagrafo(1, caricaTesto(11662));
    doc->scriviParagrafo(0, s.catTopogr >= 0 && s.catTopogr <= 2 ? topografie[s.catTopogr] : ": T4");
    doc->scriviParagrafo(0, ";  ");
    doc->scriviParagrafo(0, caricaTesto(11667));
    doc->scriviParagrafo(0, " %.2f", s.hHPendio);
    doc->scriviParagrafo(0, ";  ");
    doc->scriviParagrafo(0, caricaTesto(11668));
    doc->scriviParagrafo(0, " %.2f", s.coefAmplTopogSt);
}

// One table of the four limit states SLO to SLC, a column per array.
void tabellaStati(FileRtf* doc, const std::string& titolo, const std::vector<int>& larghezze, const std::vector<std::string>& intestazione,
                  const std::vector<const std::array<double, 4>*>& colonne, const char* formato)
{
    // The names follow the index of the four-value arrays, so element 2 of ag, kh and the rest is
    // the SLV value. Changing this order would relabel every seismic table.
    static const char* const stati[] = {"SLO", "SLD", "SLV", "SLC"};
    // The heading becomes the first row, and its first cell stands over the state names. Headings
    // and widths therefore need one entry more than there are columns in colonne.
    CelleTabella c{intestazione};
    for (size_t i = 0; i < 4; ++i) {
        std::vector<std::string> riga{stati[i]};
        // The columns are pointers to the caller's arrays, read while the table is built. One
        // format serves the whole table, so quantities sharing a table also share their decimals.
        for (const auto* a : colonne)
            riga.push_back(formatta(formato, (*a)[i]));
        c.push_back(riga);
    }
    doc->scriviParagrafo(2, "");
    scriviTabellaTitolata(doc, titolo, 40, larghezze, c);
}

// The order is zone, site hazard, correction factors, overstrength. Outside a seismic zone a
// single "no" is printed and the function returns, so neither the tables nor the correction
// factors appear.
void scriviSismica(FileRtf* doc, const DatiSismici2& s, const DatiVari& v)
{
    doc->scriviParagrafo(2, caricaTesto(20707));
    if (!s.inZonaSismica) {
        doc->scriviParagrafo(0, ": %s;", siNo(false));
        return;
    }
    doc->scriviParagrafo(0, ": %s", siNo(true));
    // A site whose hazard was never worked out has ag = kh = 0 in every state: its seismic
    // combinations carry no seismic action, which the engineer must be told.
    if (s.ag == std::array<double, 4>{} && s.kh == std::array<double, 4>{})
        verifica::rosso(doc, 1, "Attenzione: zona sismica senza pericolosità di sito calcolata (ag = 0 in ogni stato limite): "
                                "le azioni sismiche del terreno non sono state determinate.");
    // Classification, site, categories and the three tables are printed just for these two kinds
    // of seismic data. With the others the text goes straight on to the correction factors.
    if (s.tipoDatiSismici == 2 || s.tipoDatiSismici == 7) {
        scriviClassificazione(doc, s, v.codiceNormativa);
        scriviSito(doc, s);
        // In each of the three tables the widths add up to 100, here 10 + 3 × 30, and are listed
        // in the same order as the headings and the arrays.
        tabellaStati(doc, "Parametri di pericolosità sismica", {10, 30, 30, 30}, {"", "ag (g/10)", "F0 (adim)", "TC*(sec)"},
                     {&s.ag, &s.F0, &s.TCstar}, "%8.4f");
        scriviCategorie(doc, s);
        tabellaStati(doc, testo(11672), {10, 18, 18, 18, 18, 18}, {"", "S", "TB", "TC", "TD", "Fv"},
                     {&s.S, &s.TB, &s.TC, &s.TD, &s.Fv}, "%8.4f");
        // Six decimals are used here against four in the tables above, so that small coefficients
        // keep their figures: a kh of 0.0123456 prints as 0.012346.
        tabellaStati(doc, "Coefficienti sismici fondazioni", {20, 20, 20, 20, 20}, {"", "kh", "kv", "amax (m/sec²)", "¥b"},
                     {&s.kh, &s.kv, &s.amax, &s.betaS}, "%8.6f");
    }
    // The factors the calculation used: the user's own, said so, or from the SLV kh and the
    // friction angle printed.
    FattoriCorrezioneSismica z = fattoriCorrezioneUsati(s, v.angAttrTer);
    // With all three factors typed, only the values are shown, followed by one note for the whole
    // line. No formula is printed, since none produced them.
    if (s.fattoriZDigitati == digitatiTutti) {
        doc->scriviParagrafo(2, "%s: Zc=%7.4f; Zq=%7.4f; Z¥g=%7.4f (%s);", caricaTesto(20708), z.zc, z.zq, z.zg,
                             caricaTesto(21410));
    } else if (s.fattoriZDigitati) {
        // Only the typed ones are the user's; the others keep their formula.
        const bool attrito = v.angAttrTer != 0;
        const std::string inserito = " (" + caricaTesto(21805) + ")";
        // Builds the text of one factor, choosing by its bit in fattoriZDigitati. With only the Zc
        // bit set, Zc shows its value and the typed note, while Zq and Zg show formula and value.
        auto fattore = [&](uint8_t bit, const char* nome, const char* formula, double valore) {
            if (s.fattoriZDigitati & bit)
                return formatta("%s=%7.4f%s;", nome, valore, inserito);
            // With zero friction angle the factor is written as 1 and no formula is shown, because
            // kh/tan(0) has no value; Zc follows the same rule although its formula has no
            // tangent. As an example of the formulas, kh = 0.1 and 30 degrees give Zc = 1 - 0.032
            // = 0.9680 and Zq = (1 - 0.1732)^0.35, about 0.9356.
            return attrito ? formatta("%s=%s=%7.4f;", nome, formula, valore) : formatta("%s=1;", nome);
        };
        doc->scriviParagrafo(2, "%s: %s %s %s", caricaTesto(20708), fattore(digitatoZc, "Zc", "(1-0.32•kh)", z.zc),
                             fattore(digitatoZq, "Zq", "(1-kh/tan(¥f))^0.35", z.zq),
                             fattore(digitatoZg, "Z¥g", "(1-kh/tan(¥f))^0.35", z.zg));
    } else if (v.angAttrTer != 0)
        doc->scriviParagrafo(2, "%s: Zc=(1-0.32•kh)=%7.4f; Zq=Z¥g=(1-kh/tan(¥f))^0.35=%7.4f;", caricaTesto(20708),
                             z.zc, z.zq);
    else
        doc->scriviParagrafo(2, "%s: Zc=Zq=Z¥g=1;", caricaTesto(20708));
    // Printed for every site in a seismic zone, whatever the kind of seismic data and however the
    // correction factors were obtained.
    doc->scriviParagrafo(1, "%s %.2f;", caricaTesto(20710), s.fattoreSovraresistenza);
}

// Units are the thing to watch here. Unit weights and surcharges go through F with umForza set
// into their text, cohesion and adhesion through T with umTensione. Angles, depths and slopes are
// printed as stored.
void scriviTerreno(FileRtf* doc, const DatiVari& v, const std::string& metodoCarLim)
{
    doc->scriviParagrafo(1, "%s %s", testo(20519), metodoCarLim);
    doc->scriviParagrafo(1, "%s ¥f: %.4f", testo(20524), v.angAttrTer);
    doc->scriviParagrafo(0, ";  %s ¥d: %.4f", testo(20525), v.angAttrTerFond);
    doc->scriviParagrafo(1, "%s ¥g: %.2f", testo(20526, umForza), F(v.psTerreno));
    doc->scriviParagrafo(0, ";  %s ¥gsat: %.2f", testo(20527, umForza), F(v.psTerrenoSaturo));
    doc->scriviParagrafo(1, "%s %.4f", testo(20537, umTensione), T(v.coesione));
    doc->scriviParagrafo(0, ";  %s %.4f", testo(20538, umTensione), T(v.coesioneNDre));
    doc->scriviParagrafo(1, "%s %.4f", testo(20539, umTensione), T(v.aderenzaTerrFond));
    doc->scriviParagrafo(1, "%s %.2f", testo(20540), v.quotaRelTerr);
    doc->scriviParagrafo(1, "%s %.2f", testo(20541, umForza), F(v.sovrSulTerr));
    doc->scriviParagrafo(1, "%s %.2f", testo(20542, umForza), F(v.sovrSulFondazione));
    doc->scriviParagrafo(1, "%s: %s", testo(20543), siNo(v.nonConsTerraSopra));
    // One text serves both axes: the letter is passed as its argument, so texts 20562 and 20563
    // are each loaded twice, with X for the B slope and Y for the L slope.
    doc->scriviParagrafo(1, "%s %.5f", testo(20562, "X"), v.inclPendB);
    doc->scriviParagrafo(0, "; %s %.5f", testo(20562, "Y"), v.inclPendL);
    doc->scriviParagrafo(1, "%s %.5f", testo(20563, "X"), v.inclPiaFondB);
    doc->scriviParagrafo(0, "; %s %.5f", testo(20563, "Y"), v.inclPiaFondL);
    doc->scriviParagrafo(1, "%s: %s", testo(20536), siNo(v.ridEcc));
    doc->scriviParagrafo(1, testo(20520));
    // The value of the allowable pressure and the sigTLimMin answer depend on this flag, and both
    // are left out when the pressure was not typed by hand. The "no" is still written, to answer
    // the label above.
    if (v.insSigTAMano) {
        doc->scriviParagrafo(0, ": %s;   ¥st=%.4f %s", siNo(true), T(v.tensAmmTerr), umTensione);
        doc->scriviParagrafo(1, "%s: %s", testo(20521), siNo(v.sigTLimMin));
    } else {
        doc->scriviParagrafo(0, ": %s", siNo(false));
    }
    doc->scriviParagrafo(1, "%s: %s", testo(20523), siNo(v.verifSempreSigT));
    doc->scriviParagrafo(1, "%s: ", testo(20544));
    // The water table's depth is printed only when there is one; otherwise the stored profFalda
    // stays out of the report.
    if (v.presFalda) {
        doc->scriviParagrafo(0, "%s", siNo(true));
        doc->scriviParagrafo(0, ";   %s %.2f", testo(20545), v.profFalda);
    } else {
        doc->scriviParagrafo(0, "%s", siNo(false));
    }
    doc->scriviParagrafo(1, "%s %.2f", testo(20546), v.consNastrif);
    doc->scriviParagrafo(1, "%s: %s", testo(20547), siNo(v.consiSconH));
}

// Lengths are printed as stored, with cm written into the texts, so they do not pass through any
// conversion.
void scriviDimensioni(FileRtf* doc, const DatiDime& d, const DatiForm& f)
{
    doc->scriviParagrafo(2, "Sezione pilastro sovrastante: %s", f.nomeSezione);
    doc->scriviParagrafo(1, "Dimensioni base inferiore lungo x: As = %6.2f cm  Ad = %6.2f cm", d.As, d.Ad);
    doc->scriviParagrafo(1, "Dimensioni base inferiore lungo y: Bs = %6.2f cm  Bg = %6.2f cm", d.Bs, d.Bg);
    // A parallelepiped has one height and no separate upper base, so only Htot is given. The other
    // shapes add the upper base and split the height.
    if (f.tipoForma == FormaPlinto::parallelepipedo) {
        doc->scriviParagrafo(1, "Altezza:  Hquz = %.2f cm", d.Htot);
    } else {
        doc->scriviParagrafo(1, "Dimensioni base superiore lungo x: as = %6.2f cm  ad = %6.2f cm", d.as, d.ad);
        doc->scriviParagrafo(1, "Dimensioni base superiore lungo y: bs = %6.2f cm  bg = %6.2f cm", d.bs, d.bg);
        // H1 is derived, not stored, which makes the printed sum agree with the total: Htot = 80
        // and Hmin = 30 give H1 = 50, H2 = 30, H = 80.
        doc->scriviParagrafo(1, "Altezze (cm): H1 = %-6.2f   H2 = %-6.2f  H = H1 + H2 = %-6.2f ", d.Htot - d.Hmin,
                             d.Hmin, d.Htot);
    }
    doc->scriviParagrafo(1, "Spessore e sporgenza sottoquzeto (cm)  sp= %.2f, st= %.2f", d.sp, d.st);
}

}  // namespace

// Writes only for kind 0. Three independent switches then choose the heading, the data sections
// and the load tables. materiale is dereferenced only under the second switch and must not be null
// there; form->datiVari is needed even when just the heading is asked for, while datiSismici may
// be null.
void OutQuzetRtf::scriviDatiGenerali(FileRtf* doc, int kind, const Materiale* materiale)
{
    if (kind != 0)
        return;
    const auto& parti = impostazioni.parti;
    if (parti[0]) {
        std::vector<std::string> righe(impostazioni.intestazione.begin(), impostazioni.intestazione.end());
        // The heading is given exactly ten lines: a shorter list is filled with empty strings and
        // a longer one is cut. This works on a copy, so the settings keep their own lines.
        righe.resize(10);
        doc->scriviTestata(formatta("Quzeto: %s", form->nomeLavoro), righe, 100, 1);
    }
    const DatiVari& v = *form->datiVari;
    // The method is obtained once and handed to every section, so that materials, factors and load
    // tables all describe the same one.
    const MetodoCalcolo metodo = metodoRisultati();
    if (parti[1]) {
        inserisciSchizzo(doc);
        scriviMetodo(doc, metodo, v.codiceNormativa);
        scriviMateriali(doc, form->datiMate->nomeMaterialeFondazione, *materiale, metodo, v.codiceNormativa);
        doc->scriviParagrafo(1, "Copriferro (distanza sup. esterne cls-ferri): c = %.2f  cm", form->datiArma->copriferro);
        // The typed pressure is shown here only if it takes part in a check: with allowable
        // stresses, or when verifSempreSigT asks for the pressure check under the other methods
        // too.
        if ((metodo == MetodoCalcolo::tensioniAmmissibili || v.verifSempreSigT) && v.insSigTAMano)
            doc->scriviParagrafo(1, "Tensione ammissibile del terreno inserita a mano: ¥st amm. man.= %7.4f  %s",
                                 T(v.tensAmmTerr), umTensione);
        scriviCoefficienti(doc, v, metodo);
        // The seismic block is the Italian technical standards' (a foreign job computes no
        // seismic combination).
        if (form->datiSismici && normativa::italiana(v.codiceNormativa))
            scriviSismica(doc, *form->datiSismici, v);
        scriviTerreno(doc, v, nomeMetodoCarLim);
        scriviDimensioni(doc, *form->datiDime, *form->datiForm);
        // A volume of zero means there is nothing to weigh, and the line is dropped instead of
        // showing zeros.
        if (risultati.volumeQuzeto != 0) {
            // Converts cubic centimetres to cubic metres, because the specific weight is per cubic
            // metre: 2500000 becomes 2.5, and with a specific weight of 25 the weight is 62.5
            // before fr converts it.
            const double volume = risultati.volumeQuzeto * 0.000001;
            // Built from the same factor and unit label as the load tables, so the weight can be
            // compared directly with the N column.
            const verifica::Forze fr = verifica::forzeRelazione(fattoreForze, umForzaRelazione);
            doc->scriviParagrafo(1, "Peso e volume (senza sottoquzeto): P = %.2f %-2s   V = %.2f mc",
                                 fr(volume * materiale->pesoSpecifico), fr.u, volume);
        }
    }
    if (!parti[2])
        return;
    // The pointer is tested before the zone flag, so a job without seismic data simply gets no
    // seismic table.
    const bool sism = form->datiSismici && form->datiSismici->inZonaSismica;
    std::vector<std::pair<int, int>> tabelle;  // table, title text
    if (metodo != MetodoCalcolo::tensioniAmmissibili && v.codiceNormativa != normativa::dm1996) {
        // The first number selects the table through tabellaCarichi and the second its title. The
        // order of insertion is the order in the report. Table 1 is added only for approach 1,
        // table 2 only in a seismic zone.
        tabelle.push_back({0, 20336});
        if (v.approccioGeotecnico == ApproccioGeotecnico::approccio1)
            tabelle.push_back({1, 20337});
        if (sism)
            tabelle.push_back({2, 20338});
        // Titles run in step with the table numbers: tables 3, 4 and 5 take texts 20339, 20340 and
        // 20341.
        if (v.verificheSLE)
            for (int k = 3; k <= 5; ++k)
                tabelle.push_back({k, 20336 + k});
    } else {
        const bool ta = metodo == MetodoCalcolo::tensioniAmmissibili;
        // The DM 1996 and allowable stresses use just tables 0 and 2, with titles of their own.
        // Text numbers do not follow the table number here, so each is written out.
        tabelle.push_back({0, ta ? 20320 : 20329});
        if (sism)
            tabelle.push_back({2, ta ? 20321 : 20333});
    }
    for (auto [k, idTesto] : tabelle)
        scriviTabellaCarichi(doc, tabellaCarichi(k), idTesto);
}

// Returns 1 if a table was written and 0 if there was nothing to write. A null table or one
// without combinations leaves no trace, not even a title, so callers may ask for tables that might
// be empty.
int OutQuzetRtf::scriviTabellaCarichi(FileRtf* doc, const DatiSoll* t, int idTesto)
{
    if (!t || t->numComb == 0)
        return 0;
    doc->scriviParagrafo(1, " ");
    const std::string& u = umForzaRelazione;
    // One row more than the combinations, for the heading in row 0; combination i therefore goes
    // in row i + 1 and is also numbered i + 1.
    CelleTabella c = FileRtf::allocaCelle(t->numComb + 1, 6);
    c[0] = {"comb.", formatta("N (%s)", u), formatta("Mx (%sm)", u), formatta("Tx (%s)", u),
            formatta("My (%sm)", u), formatta("Ty (%s)", u)};
    // Formats one action. An array shorter than numComb yields 0 for the absent entries instead of
    // reading past its end. The sign is applied along with the conversion, so a stored Mx of -50
    // is printed as a positive moment; the other four columns keep their sign.
    auto valore = [&](const std::vector<double>& a, int i, double segno) {
        const double x = i < static_cast<int>(a.size()) ? a[static_cast<size_t>(i)] : 0;
        return formatta("%12.*f", decimaliForze, segno * F(x) * fattoreForze);
    };
    // Mx is stored with the sign opposite to the one typed in the loads dialog.
    for (int i = 0; i < t->numComb; ++i)
        c[static_cast<size_t>(i) + 1] = {formatta("%d", i + 1), valore(t->N, i, 1), valore(t->Mx, i, -1),
                                         valore(t->Tx, i, 1), valore(t->My, i, 1), valore(t->Ty, i, 1)};
    scriviTabellaTitolata(doc, "SOLLECITAZIONI " + caricaTesto(idTesto), 70, {10, 18, 18, 18, 18, 18}, c);
    return 1;
}

// Captures the sketch to a temporary bitmap, places it in the document and deletes it. The name is
// appended directly to dirDatiLavoro, which must therefore end with a separator.
void OutQuzetRtf::inserisciSchizzo(FileRtf* doc)
{
    // A file of this job's own, so that two jobs never share one picture.
    const std::string percorso = form->dirDatiLavoro + "imgQuzeto.bmp";
    // If the capture fails the report just goes on without a picture.
    if (!catturaSchizzo(percorso))
        return;
    doc->inserisciImmagine(percorso, 1);
    std::error_code ec;
    // The bitmap is deleted straight after the insertion, so inserisciImmagine must have finished
    // with the file when it returns. The error_code form keeps a failed deletion from throwing and
    // interrupting the report.
    std::filesystem::remove(percorso, ec);
}
