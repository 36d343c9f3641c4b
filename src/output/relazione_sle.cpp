// The service limit-state checks of one face section: stresses under the rare and
// quasi-permanent combinations and the crack checks chosen by environment, sensitivity of
// the bars and design code.
#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "materials/materiale.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_verifica.h"

#include <array>
#include <cmath>

namespace {

using namespace verifica;

// Indices of the crack combinations in the results: frequent, quasi-permanent, rare.
enum Fess { freq = 0, qperm = 1, rara = 2 };

// Limits of the codes: stress factors and crack widths (NTC for codes 2 and 3, the earlier
// codes otherwise, the tighter concrete factors in a very aggressive environment).
struct Limiti {
    double clsRara, accRara, clsQPerm;
    std::array<double, 3> w;  // w1, w2, w3 (mm)
};

Limiti limiti(Normativa codice, int ambiente)
{
    if (normativa::ntc(codice))
        return {0.6, 0.8, 0.45, {0.2, 0.3, 0.4}};
    return {ambiente == 2 ? 0.5 : 0.6, 0.7, ambiente == 2 ? 0.4 : 0.45, {0.1, 0.2, 0.4}};
}

// One check of the crack block: a width against wN, the decompression or the formation of
// cracks.
struct Controllo {
    enum Tipo { Nessuno, Ampiezza, Decompressione, Formazione } tipo = Nessuno;
    Fess comb = freq;
    int limite = 0;           // index of wN
    const char* oltre = "";   // the exceeded text
    const char* entro = "";   // the within text
};

}  // namespace

namespace {

// The NTC 2008 and 2018 work crack widths by EN 1992-1-1 7.3.4: wk = sr,max (eps_sm -
// eps_cm), printed so; the earlier codes by wk = 1.7 srm eps_sm.
std::string formatoAmpiezza(const char* formato, Normativa codice)
{
    std::string f = formato;
    const std::string dm96 = "wk=1.7•srm•¥esm";
    if (normativa::ntc(codice) && f.compare(0, dm96.size(), dm96) == 0)
        f.replace(0, dm96.size(), "wk=sr,max•(¥esm-¥ecm)");
    return f;
}

// A cracked section with no stretched bar in its effective tension area has no crack
// width: the results keep the spacing 1000 cm and the conventional width 10 mm.
bool senzaBarreTese(const RisulDir& d, int comb)
{
    const auto& f = comb == freq ? d.fessFreq : comb == qperm ? d.fessQP : d.fessRara;
    return d.aperturaFess[static_cast<size_t>(comb)] > 0 && f[6] == 1000.0;
}

// A service moment that bends the top of a section with no top bars: the section cracked
// there has no bar to balance its concrete, so no stress of its concrete or of a bar and
// no crack width can be worked on it; the figures the results keep for it are none.
bool senzaFerriTesi(const RisulDir& d, double momento) { return momento < 0 && !(d.areaSup > 0); }

// The combination numbers of the crack checks in the results: rare, q.perm, frequent at 3-5.
int numeroFess(const RisulDir& d, int comb) { return d.combServizio[static_cast<size_t>(comb == freq ? 5 : comb == qperm ? 4 : 3)]; }
double momentoFess(const RisulDir& d, int comb) { return d.momentiServizio[static_cast<size_t>(comb == freq ? 5 : comb == qperm ? 4 : 3)]; }

}  // namespace

int OutQuzetRtf::scriviVerificheSLE(FileRtf* doc, const RisulDir& d, const Materiale* m, int direzione, bool tirante)
{
    const DatiVari& v = *form->datiVari;
    const Limiti lim = limiti(v.codiceNormativa, v.ambiente);
    const auto& c = d.combServizio;      // rare cls, q.perm, rare steel, crack rare, q.perm, freq
    const auto& mom = d.momentiServizio;
    int esito = 0;
    // Stored in kg·cm, printed per metre beside the force label and its "m".
    auto momento = [&](double x) { return F(x * 0.01) * fattoreForze; };
    {
        Verifica tensioni(doc, NomeVerifica::tensioniSle, direzione);
        doc->scriviParagrafo(2, "Verifiche S.L.E. tensioni (fck = %.2f %s)", T(m->fck), umTensione);
        const auto& ok = d.verTensioni;  // rare cls, q.perm, rare steel
        const auto& s = d.tensServizio;  // rare cls, rare steel, q.perm
        const std::string& u = umForzaRelazione;
        // A check asked for whose table has no combination was not made: said, and neither
        // a pass nor a failure.
        if (!c[0])
            nonEseguita(doc, 1, "Comb. rara: nessuna combinazione, verifica della tensione nel cls non eseguita");
        if (!c[2])
            nonEseguita(doc, 1, "Comb. rara: nessuna combinazione, verifica della tensione nell'acciaio non eseguita");
        if (!c[1])
            nonEseguita(doc, 1, "Comb. q. per.: nessuna combinazione, verifica della tensione nel cls non eseguita");
        // A combination that cracks a section with no bar on its stretched side has no
        // stresses: the check was not made, which says why and names the combination.
        auto nessunFerroTeso = [&](const char* nome, int k, const char* tensione) {
            const size_t j = static_cast<size_t>(k);
            if (ok[j] != -1)
                return false;
            const char* perche = senzaFerriTesi(d, mom[j]) ? "momento negativo senza armatura superiore (Af'=0): " : "";
            nonEseguita(doc, 1, formatta("%s n.ro %d: M=%.*f %sm; %snessuna barra tesa nella sezione fessurata, %s non si può "
                                         "calcolare: verifica non eseguita",
                                         nome, c[j], decimaliForze, momento(mom[j]), u, perche, tensione));
            return true;
        };
        if (c[0] && !nessunFerroTeso("Comb. rara", 0, "la tensione nel cls"))
            doc->scriviParagrafo(1, ok[0] ? "Comb. rara n.ro %d: M=%.*f %sm;  Tens. cls= %.2f < %.2f•fck = %.2f %s"
                                          : "Comb. rara n.ro %d: M=%.*f %sm;  Tens. cls= %.2f > %.2f•fck = %.2f %s",
                                 c[0], decimaliForze, momento(mom[0]), u, T(s[0]), lim.clsRara, T(lim.clsRara * m->fck),
                                 umTensione);
        // A tall footing's bars are its tie: the stress is the tie's force over them. The
        // force's slot is read for a tall footing only (a low one's results leave it as
        // they found it).
        if (c[2] && tirante && d.tiroServizio > 0) {
            doc->scriviParagrafo(1, ok[2] ? "Comb. rara n.ro %d: M=%.*f %sm; T=%.2f %s; As=%.2f cm²;  Tens. acciaio=-T/As= %.2f > -%.2f•fyk = -%.2f %s"
                                          : "Comb. rara n.ro %d: M=%.*f %sm; T=%.2f %s; As=%.2f cm²;   Tens. acciaio=-T/As= %.2f < -%.2f•fyk = -%.2f %s",
                                 c[2], decimaliForze, momento(mom[2]), u, F(d.tiroServizio) * fattoreForze, u,
                                 d.tiroServizio / -s[1], T(s[1]), lim.accRara, T(lim.accRara * m->fyk), umTensione);
        } else if (c[2] && !nessunFerroTeso("Comb. rara", 2, "la tensione nell'acciaio")) {
            doc->scriviParagrafo(1, ok[2] ? "Comb. rara n.ro %d: M=%.*f %sm;  Tens. acciaio= %.2f > -%.2f•fyk = -%.2f %s"
                                          : "Comb. rara n.ro %d: M=%.*f %sm;   Tens. acciaio= %.2f < -%.2f•fyk = -%.2f %s",
                                 c[2], decimaliForze, momento(mom[2]), u, T(s[1]), lim.accRara, T(lim.accRara * m->fyk),
                                 umTensione);
        }
        if (c[1] && !nessunFerroTeso("Comb. q. per.", 1, "la tensione nel cls"))
            doc->scriviParagrafo(1, ok[1] ? "Comb. q. per. n.ro %d: M=%.*f %sm;   Tens. cls= %.2f < %.2f•fck = %.2f %s"
                                          : "Comb. q. per n.ro %d: M=%.*f %sm;   Tens. cls= %.2f > %.2f•fck = %.2f %s",
                                 c[1], decimaliForze, momento(mom[1]), u, T(s[2]), lim.clsQPerm, T(lim.clsQPerm * m->fck),
                                 umTensione);
        const bool fallita = (c[0] && !ok[0]) || (c[1] && !ok[1]) || (c[2] && !ok[2]);
        const int eseguite = (c[0] && ok[0] != -1) + (c[1] && ok[1] != -1) + (c[2] && ok[2] != -1);
        if (fallita) {
            negativa(doc, 1);
            esito = 1;
        } else if (eseguite == 3) {
            doc->scriviParagrafo(1, "VERIFICHE POSITIVE");
            passata(doc);
        } else if (eseguite > 0) {
            // Those made passed; those not made are recorded so above, and the check is not made.
            doc->scriviParagrafo(1, "VERIFICHE ESEGUITE POSITIVE");
            passata(doc);
        }
    }
    esito |= scriviFessurazione(doc, d, m, lim.w, direzione, tirante);
    return esito;
}

int OutQuzetRtf::scriviFessurazione(FileRtf* doc, const RisulDir& d, const Materiale* m, const std::array<double, 3>& w,
                                    int direzione, bool tirante)
{
    const DatiVari& v = *form->datiVari;
    const bool sensibile = v.sensibArma == 1;
    const Normativa codice = v.codiceNormativa;
    // The results come from the stored bars: the cover of this direction's lower layer.
    const double c = form->datiArma->copriferroInferiore(direzione + 1);
    // A tall footing's tie: its straight bars and the bottom legs of closed stirrup-bars.
    double areaTirante = 0;
    if (tirante) {
        const DatiArmaQuz& arma = *form->datiArma;
        const ArmaturaDirezione& a = direzione == 0 ? arma.armaturaX : arma.armaturaY;
        areaTirante = area(a.numDritti, a.diamDritti) + (arma.staffoniChiusi ? area(a.numStaffoni, a.diamStaffoni) : 0);
    }
    using C = Controllo;
    std::array<C, 2> controlli{};
    switch (v.ambiente) {
    case 0:
        controlli[0] = sensibile ? C{C::Ampiezza, freq, 1, "wk=1.7•srm•¥esm=%.4f mm > w2=%.1f mm  ", "wk=1.7•srm•¥esm=%.4f mm < w2=%.1f mm\t=> "}
                                 : C{C::Ampiezza, freq, 2, "wk=1.7•srm•¥esm=%.4f mm > w3=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w3=%.1f mm   => "};
        controlli[1] = sensibile ? C{C::Ampiezza, qperm, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm  ", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm   => "}
                                 : C{C::Ampiezza, qperm, 1, "wk=1.7•srm•¥esm=%.4f mm > w2=%.1f mm ", "wk=1.7•srm•¥esm=%.4f mm < w2=%.1f mm  => "};
        break;
    case 1:
        controlli[0] = sensibile ? C{C::Ampiezza, freq, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm  ", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm\t => "}
                                 : C{C::Ampiezza, freq, 1, "wk=1.7•srm•¥esm=%.4f mm > w2=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w2=%.1f mm\t => "};
        controlli[1] = sensibile ? C{C::Decompressione, qperm, 0, "Tens. min. cls < 0       ", "Tens. min. cls > 0    => "}
                                 : C{C::Ampiezza, qperm, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm\t  => ", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm\t => "};
        break;
    case 2:
        if (normativa::preNtc(codice)) {
            controlli[0] = sensibile ? C{C::Ampiezza, rara, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm\t => "}
                                     : C{C::Ampiezza, rara, 1, "wk=1.7•srm•¥esm=%.4f mm > w2=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w2=%.1f mm\t => "};
            controlli[1] = sensibile ? C{C::Decompressione, freq, 0, "Tens. min. cls < 0        ", "Tens. min. cls > 0      => "}
                                     : C{C::Ampiezza, freq, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm\t  => "};
        } else if (normativa::ntc(codice)) {
            controlli[0] = sensibile ? C{C::Formazione, freq, 0, "", ""}
                                     : C{C::Ampiezza, freq, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm  => "};
            controlli[1] = sensibile ? C{C::Decompressione, qperm, 0, "Tens. min. cls < 0        ", "Tens. min. cls > 0     => "}
                                     : C{C::Ampiezza, qperm, 0, "wk=1.7•srm•¥esm=%.4f mm > w1=%.1f mm\t", "wk=1.7•srm•¥esm=%.4f mm < w1=%.1f mm  => "};
        }
        break;
    default:
        break;
    }
    if (controlli[0].tipo == C::Nessuno && controlli[1].tipo == C::Nessuno)
        return 0;
    Verifica fessure(doc, NomeVerifica::fessure, direzione);
    doc->scriviParagrafo(2, "Verifiche S.L.E. fessurazione");
    bool fessurata = false;
    int esito = 0;
    static const char* const senzaCombinazioni[] = {"Comb. freq.: nessuna combinazione, verifica a fessurazione non eseguita",
                                                    "Comb. q. per.: nessuna combinazione, verifica a fessurazione non eseguita",
                                                    "Comb. Rare.: nessuna combinazione, verifica a fessurazione non eseguita"};
    for (size_t i = 0; i < controlli.size(); ++i) {
        const C& k = controlli[i];
        if (k.tipo == C::Nessuno)
            continue;
        if (i > 0 && controlli[0].tipo != C::Nessuno)
            doc->scriviParagrafo(1, "");
        // A check asked for whose table has no combination was not made: said, and neither
        // a pass nor a failure.
        if (numeroFess(d, k.comb) == 0) {
            nonEseguita(doc, 1, senzaCombinazioni[static_cast<size_t>(k.comb)]);
            continue;
        }
        scriviCombinazioneFessure(doc, fessurata, d, m, k.comb, c, areaTirante);
        esito |= scriviEsitoFessure(doc, d, m, k.tipo, k.comb, w[static_cast<size_t>(k.limite)], k.oltre, k.entro);
    }
    // The y bars lie on the x bars: their cover is the typed one and an x diameter.
    const char* legendaC = direzione == 1 ? "c: copriferro inserito dall'utente più il diametro dei ferri x su cui poggiano i ferri y"
                                          : "c: valore del copriferro inserito dall'utente";
    if (fessurata && tirante && normativa::ntc(codice)) {
        doc->scriviParagrafo(2, "posto (per gli altri simboli vedere la normativa):");
        doc->scriviParagrafo(1, "hc,ef = min[2.5•(h-d); h/2]: altezza dell'area tesa efficace Ac,eff del tirante, elemento teso "
                                "(EN 1992-1-1 7.3.2(3) fig. 7.1 c; k2=1.0, 7.3.4(3))");
        doc->scriviParagrafo(1, "¥ss=-T/As: tensione nei ferri del tirante, che ne portano da soli la forza");
        doc->scriviParagrafo(1, legendaC);
    } else if (fessurata && tirante) {
        doc->scriviParagrafo(2, "posto (per gli altri simboli vedere la normativa):");
        doc->scriviParagrafo(1, "¥z = 1-¥b1•¥b2•(fc/¥st)²");
        doc->scriviParagrafo(1, "¥st=-T/(Aceff+¥ae•As): tensione dell'area efficace del tirante non fessurata, Aceff fino a 7¥f sopra i ferri");
        doc->scriviParagrafo(1, "        e non oltre metà dell'altezza h/2: il tirante è un elemento teso (k3=0.25, trazione pura)");
        doc->scriviParagrafo(1, legendaC);
    } else if (fessurata && normativa::ntc(codice)) {
        doc->scriviParagrafo(2, "posto (per gli altri simboli vedere la normativa):");
        doc->scriviParagrafo(1, "hc,ef = min[2.5•(h-d); (h-x)/3; h/2]: altezza dell'area tesa efficace Ac,eff");
        doc->scriviParagrafo(1, "¥ss: tensione nell'armatura tesa più sollecitata, sezione fessurata");
        doc->scriviParagrafo(1, legendaC);
    } else if (fessurata) {
        doc->scriviParagrafo(2, "posto (per gli altri simboli vedere la normativa):");
        doc->scriviParagrafo(1, "¥z = 1-¥b1•¥b2•(fc/¥st)²");
        doc->scriviParagrafo(1, "¥st: tensione max di trazione nel conglomerato con sezione");
        doc->scriviParagrafo(1, "        interamente reagente e resistente a trazione");
        doc->scriviParagrafo(1, legendaC);
    }
    return esito;
}

// The crack check's verdict; 1 when it failed.
int OutQuzetRtf::scriviEsitoFessure(FileRtf* doc, const RisulDir& d, const Materiale* m, int tipo, int comb, double wN,
                                    const char* oltre, const char* entro)
{
    const size_t i = static_cast<size_t>(comb);
    const bool ok = d.verFess[i] != 0;
    if (tipo == Controllo::Formazione) {
        if (d.tensMinServizio[freq] == 1000000.0)
            return 0;
        // The NTC judge the formation of cracks against fctm/1.2 (NTC 2018 4.1.2.2.4).
        const std::string limite = formatta("-fctm/1.2=-%.2f %s", T(m->fctm / 1.2), umTensione);
        if (!ok) {
            doc->scriviParagrafo(1, "Tens. min. cls < %s        ", limite);
            negativa(doc, 0);
            return 1;
        }
        doc->scriviParagrafo(1, "Tens. min. cls > %s   => ", limite);
        positiva(doc);
        return 0;
    }
    const double wk = d.aperturaFess[i];
    const Normativa codice = form->datiVari->codiceNormativa;
    // A crack at a face with no bars has no width: the check cannot be made.
    if (tipo == Controllo::Ampiezza && d.fessuraSenzaFerriTesi(static_cast<size_t>(comb))) {
        nonEseguita(doc, 1, "wk non calcolabile (nessuna barra tesa): verifica dell'ampiezza delle fessure non eseguita");
        return 0;
    }
    if (tipo == Controllo::Ampiezza && senzaBarreTese(d, comb)) {
        // No width can be worked: the 10 mm is a conventional value that fails every limit.
        doc->scriviParagrafo(1, "wk=%.4f mm convenzionale (nessuna barra tesa nell'area efficace) > w=%.1f mm\t", wk, wN);
        negativa(doc, 0);
        return 1;
    }
    if (!ok) {
        if (tipo == Controllo::Ampiezza)
            doc->scriviParagrafo(1, formatoAmpiezza(oltre, codice), wk, wN);
        else
            doc->scriviParagrafo(1, oltre);
        negativa(doc, 0);
        return 1;
    }
    if (tipo == Controllo::Ampiezza && wk == 0)
        doc->scriviParagrafo(1, caricaTesto(20784));
    else if (tipo == Controllo::Ampiezza)
        doc->scriviParagrafo(1, formatoAmpiezza(entro, codice), wk, wN);
    else
        doc->scriviParagrafo(1, entro);
    positiva(doc);
    return 0;
}

void OutQuzetRtf::scriviCombinazioneTirante(FileRtf* doc, const RisulDir& d, const Materiale* m, int comb, double As)
{
    const size_t i = static_cast<size_t>(comb);
    const auto& f = comb == freq ? d.fessFreq : comb == qperm ? d.fessQP : d.fessRara;
    const double momento = F(momentoFess(d, comb) * 0.01) * fattoreForze;
    if (!(f[9] < 0)) {
        const char* scarico[] = {"Comb. freq. n.ro %d: M=%.*f %sm; tirante T=0: non teso, Tens. min. cls= 0.00 %s",
                                 "Comb. q. per. n.ro %d: M=%.*f %sm; tirante T=0: non teso, Tens. min. cls= 0.00 %s",
                                 "Comb. Rare. n.ro %d: M=%.*f %sm; tirante T=0: non teso, Tens. min. cls= 0.00 %s"};
        doc->scriviParagrafo(1, scarico[i], numeroFess(d, comb), decimaliForze, momento, umForzaRelazione, umTensione);
        return;
    }
    // A tie is not bent: the concrete's tensile strength is fctm's.
    const std::string limite = normativa::ntc(form->datiVari->codiceNormativa)
                                   ? formatta("¥st=fctm/1.2=-%.2f %s, fctk=-%.2f %s", T(m->fctm * 0.8333333333333334), umTensione,
                                              T(0.7 * m->fctm), umTensione)
                                   : formatta("fc=fctm=-%.2f %s, fctk=-%.2f %s", T(m->fctm), umTensione, T(0.7 * m->fctm),
                                              umTensione);
    const char* formati[] = {"Comb. freq. n.ro %d: M=%.*f %sm; tirante T=%.2f %s, As=%.2f cm², ¥ss=-T/As=%.2f %s; Ac,eff=%.2f cm², ¥ae=Es/Ec=%.4f; Tens. min. cls=-T/(Ac,eff+¥ae•As)= %.2f %s; %s",
                             "Comb. q. per. n.ro %d: M=%.*f %sm; tirante T=%.2f %s, As=%.2f cm², ¥ss=-T/As=%.2f %s; Ac,eff=%.2f cm², ¥ae=Es/Ec=%.4f; Tens. min. cls=-T/(Ac,eff+¥ae•As)= %.2f %s; %s",
                             "Comb. Rare. n.ro %d: M=%.*f %sm; tirante T=%.2f %s, As=%.2f cm², ¥ss=-T/As=%.2f %s; Ac,eff=%.2f cm², ¥ae=Es/Ec=%.4f; Tens. min. cls=-T/(Ac,eff+¥ae•As)= %.2f %s; %s"};
    doc->scriviParagrafo(1, formati[i], numeroFess(d, comb), decimaliForze, momento, umForzaRelazione,
                         F(-f[9] * As) * fattoreForze, umForzaRelazione, As, T(f[9]), umTensione, f[0], m->es / m->moduloE,
                         T(f[8]), umTensione, limite);
}

void OutQuzetRtf::scriviCombinazioneFessure(FileRtf* doc, bool& fessurata, const RisulDir& d, const Materiale* m, int comb,
                                            double c, double areaTirante)
{
    const bool tirante = areaTirante > 0;
    const Normativa codice = form->datiVari->codiceNormativa;
    const int n = numeroFess(d, comb);
    // The width is worked past 0.7 fct, fct the flexural strength under the section's own
    // moment at the face (not the column's).
    const bool senzaFlessione = !(std::abs(momentoFess(d, comb)) >= 1);
    std::string limite;
    if (normativa::ntc(codice))
        limite = senzaFlessione ? formatta("¥st=fctm/1.2=-%.2f %s, fctk=-%.2f %s", T(m->fctm * 0.8333333333333334), umTensione,
                                           T(0.7 * m->fctm), umTensione)
                                : formatta("¥st=fctm/1.2=-%.2f %s, fcfk=-%.2f %s", T(m->fctm * 0.8333333333333334), umTensione,
                                           T(0.7 * m->fcfm), umTensione);
    else
        limite = senzaFlessione ? formatta("fc=fctm=-%.2f %s, fctk=-%.2f %s", T(m->fctm), umTensione, T(0.7 * m->fctm), umTensione)
                                : formatta("fc=fcfm=-%.2f %s, fcfk=-%.2f %s", T(m->fcfm), umTensione, T(0.7 * m->fcfm), umTensione);
    const char* formati[] = {"Comb. freq. n.ro %d: M=%.*f %sm; Tens. min. cls= %.2f %s; %s",
                             "Comb. q. per. n.ro %d: M=%.*f %sm; Tens. min. cls= %.2f %s; %s",
                             "Comb. Rare. n.ro %d: M=%.*f %sm; Tens. min. cls= %.2f %s; %s"};
    const size_t i = static_cast<size_t>(comb);
    if (tirante)
        scriviCombinazioneTirante(doc, d, m, comb, areaTirante);
    else
        doc->scriviParagrafo(1, formati[i], n, decimaliForze, F(momentoFess(d, comb) * 0.01) * fattoreForze, umForzaRelazione,
                             T(d.tensMinServizio[i]), umTensione, limite);
    if (!(d.aperturaFess[i] > 0))
        return;
    if (d.fessuraSenzaFerriTesi(static_cast<size_t>(comb))) {
        doc->scriviParagrafo(1, "Momento negativo senza armatura superiore (Af'=0): nessuna barra tesa nella sezione fessurata, "
                                "¥ss e l'ampiezza delle fessure non si possono calcolare");
        return;
    }
    const auto& f = comb == freq ? d.fessFreq : comb == qperm ? d.fessQP : d.fessRara;
    if (senzaBarreTese(d, comb)) {
        if (normativa::ntc(codice) && f[7] > 0)
            doc->scriviParagrafo(1, "Nessuna barra tesa entro hc,ef=%.2f cm dal lembo teso: l'ampiezza delle fessure non si può calcolare",
                                 f[7]);
        else
            doc->scriviParagrafo(1, "Nessuna barra tesa nell'area tesa efficace: l'ampiezza delle fessure non si può calcolare");
        return;
    }
    fessurata = true;
    // A combination that does not crack the section itself (its uncracked stress within
    // 0.7 fct, fct = fcfm under the face moment) has a width because another service
    // combination of the run cracked it.
    // A stretched tie is cracked, whatever its stress.
    const bool conMomento = std::abs(momentoFess(d, comb)) >= 1;
    const double sogliaFessura = 0.7 * (conMomento ? m->fcfm : m->fctm);
    if (!tirante && !(f[8] < -sogliaFessura))
        doc->scriviParagrafo(1, conMomento ? "¥st=%.2f %s > -0.7•fcfm=-%.2f %s: sezione già fessurata da un'altra combinazione di esercizio, ampiezza sulla sezione fessurata"
                                           : "¥st=%.2f %s > -0.7•fctm=-%.2f %s: sezione già fessurata da un'altra combinazione di esercizio, ampiezza sulla sezione fessurata",
                             T(f[8]), umTensione, T(sogliaFessura), umTensione);
    const double rho = f[0] != 0 ? f[1] / f[0] : 0;
    if (normativa::ntc(codice)) {
        scriviFessuraEc2(doc, f, m, c);
        return;
    }
    doc->scriviParagrafo(1, "c=%.2f cm; Aceff=%.2f cm²; As=%.2f cm²; ¥r=As/Aceff=%.6f; s=%.2f cm", c, f[0],
                         f[1], rho, f[2]);
    // zeta = max(1 - beta1 beta2 (fc/sigma_t)², 0.4): where the floor holds, the formula's
    // value is not the one printed.
    doc->scriviParagrafo(1, f[7] <= 0.4 ? "¥f=%.2f cm; k2=%.4f; k3=%.4f;  srm=%.4f cm; ¥z=%.5f (minimo 0.4)"
                                        : "¥f=%.2f cm; k2=%.4f; k3=%.4f;  srm=%.4f cm; ¥z=%.5f",
                         f[3], f[4], f[5], f[6], f[7]);
    doc->scriviParagrafo(1, "¥st=%.2f %s; ¥ss=%.2f %s; ¥b1=%.2f; ¥b2=%.2f; ¥esm=%.6f", convertiTensOutEd(f[8]), umTensione,
                         T(f[9]), umTensione, f[10], f[11], f[12]);
}

// EN 1992-1-1 7.3.4 of one combination. The results keep Ac,eff, As, s, phi_eq, k2,
// alpha_e, sr,max, hc,ef, the uncracked stress, sigma_s, kt, h - x and eps_sm - eps_cm.
void OutQuzetRtf::scriviFessuraEc2(FileRtf* doc, const std::array<double, 13>& f, const Materiale* m, double c)
{
    const double rho = f[0] != 0 ? f[1] / f[0] : 0;
    doc->scriviParagrafo(1, "c=%.2f cm; hc,ef=%.2f cm; Ac,eff=%.2f cm²; As=%.2f cm²; ¥r=As/Ac,eff=%.6f; s=%.2f cm", c, f[7],
                         f[0], f[1], rho, f[2]);
    // EN 1992-1-1 7.3.4(3): no stretched bar within Ac,eff bounds the spacing by eq. 7.14,
    // and eq. 7.9 with rho = 0 keeps its lower bound.
    if (f[1] == 0) {
        doc->scriviParagrafo(1, "nessuna barra tesa entro hc,ef: sr,max=1.3•(h-x)=%.4f cm; h-x=%.2f cm", f[6], f[11]);
        doc->scriviParagrafo(1, "¥ss=%.2f %s; Es=%.0f %s", T(f[9]), umTensione, T(m->es), umTensione);
        doc->scriviParagrafo(1, "¥esm-¥ecm=0.6•|¥ss|/Es=%.6f", f[12]);
        return;
    }
    // EN 1992-1-1 eq. 7.14 where the bars are farther apart than 5 (c + phi/2).
    if (f[2] > 5 * (c + f[3] / 2))
        doc->scriviParagrafo(1, "¥f=%.2f cm; s > 5•(c+¥f/2): sr,max=1.3•(h-x)=%.4f cm; h-x=%.2f cm", f[3], f[6], f[11]);
    else
        doc->scriviParagrafo(1, "¥f=%.2f cm; k1=0.8; k2=%.4f; k3=3.4; k4=0.425; sr,max=k3•c+k1•k2•k4•¥f/¥r=%.4f cm", f[3],
                             f[4], f[6]);
    doc->scriviParagrafo(1, "¥ss=%.2f %s; kt=%.1f; fct,eff=fctm=%.2f %s; ¥ae=Es/Ecm=%.4f; Es=%.0f %s", T(f[9]), umTensione,
                         f[10], T(m->fctm), umTensione, f[5], T(m->es), umTensione);
    doc->scriviParagrafo(1, "¥esm-¥ecm=max[(|¥ss|-kt•fct,eff/¥r•(1+¥ae•¥r))/Es; 0.6•|¥ss|/Es]=%.6f", f[12]);
}
