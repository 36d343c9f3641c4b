// The seismic body: one walk over the fields in file order serves both the writer and the
// reader, so the two can never disagree about an offset. Groups of fields were added
// version after version; a reader stops at the first group its body does not have and
// then gives the missing members the values an older body implies.
#include "seismic/dati_sismici2.h"

#include "foundation/testi.h"
#include "foundation/fuori_intervallo.h"
#include "platform/file_bin.h"
#include "seismic/limiti_sismici.h"

#include <cmath>
#include <vector>

namespace {

// The fields up to c490 are walked without a version test, so they must be present in every body
// accepted.
constexpr int versioneMinima = 128;
// This version changed only the width of the texts, so it has no group of its own in visitaCorpo.
constexpr int versioneTestiLarghi = 150;
// A text is a char[30] and a spare byte (a char[14] before the wide texts): at most 29
// characters (13) and the terminator.
constexpr size_t testoLargo = 31;
constexpr size_t caratteriLarghi = 29;
constexpr size_t testoStretto = 14;

// Writing half of the walk. It offers the same calls as Lettore, which is why its fields take
// non-const references although it changes none of them.
class Scrittore {
public:
    explicit Scrittore(FileBin& f) : f_(f) {}
    // Every group is written, so a saved body has the full current layout even when the record
    // came from an older one.
    bool da(int) { return true; }
    void campo(int32_t& v) { f_.scriviInt32(v); }
    void campo(uint8_t& v) { f_.scriviUint8(v); }
    void campo(double& v) { f_.scriviDouble(v); }
    void campo(std::string& v)
    {
        // The 30 bytes of the text and one zero make the 31 of testoLargo, the width the reader
        // takes from version 150 on.
        f_.scriviTesto(v, caratteriLarghi + 1);
        f_.scriviZeri(testoLargo - caratteriLarghi - 1);
    }
    // A one-byte member kept in the lowest byte of a four-byte field.
    void campoInt32(uint8_t& v) { f_.scriviInt32(v); }
    void riservato(size_t n) { f_.scriviZeri(n); }
    // Nested arrays recurse down to the single values: the eight tables of c932 become 8 × 402
    // doubles, 25728 bytes in a row.
    template <class T, size_t N> void campo(std::array<T, N>& a)
    {
        for (auto& v : a)
            campo(v);
    }
private:
    FileBin& f_;
};

// Reading half of the walk. It checks no single read: leggiDati asks the file once, after the last
// field, whether anything failed.
class Lettore {
public:
    Lettore(FileBin& f, int versione) : f_(f), versione_(versione) {}
    // The answer ends the walk at the first group newer than the body. A version above the current
    // one passes every test and is read with the current layout.
    bool da(int versioneGruppo) { return versione_ >= versioneGruppo; }
    void campo(int32_t& v) { f_.leggiInt32(v); }
    void campo(uint8_t& v) { f_.leggiUint8(v); }
    void campo(double& v) { f_.leggiDouble(v); }
    void campo(std::string& v)
    {
        // The narrow form takes 14 bytes from the file and the wide one 31. A wrong choice would
        // shift every field after the first text.
        if (versione_ < versioneTestiLarghi)
            f_.leggiTesto(v, testoStretto, testoStretto - 1);
        else
            f_.leggiTesto(v, testoLargo, caratteriLarghi);
    }
    // The upper three bytes are dropped, so a stored 257 reads as 1 and a stored 256 as 0.
    void campoInt32(uint8_t& v) { v = static_cast<uint8_t>(f_.int32() & 0xFF); }
    void riservato(size_t n) { f_.salta(n); }
    template <class T, size_t N> void campo(std::array<T, N>& a)
    {
        for (auto& v : a)
            campo(v);
    }
private:
    FileBin& f_;
    int versione_;
};

// Whether every number is finite and within ±valoreLimite.
// The values the seismic dialogs show, by the name the list gives them; a row of four is
// one per limit state. The others (the members named after their offset) nothing reads:
// whatever they hold is kept as it is, so that the body is written back whole.
struct ValoreSismico {
    const char* nome;
    // Points into the record itself, so the entry is usable only while that record exists.
    const double* primo;
    size_t quanti;
};

// Builds the list without copying any number: each entry refers to the first value of a row or to
// a single member. A member left out of the list is not checked by the first loop of
// fuoriIntervallo.
template <class M> std::vector<ValoreSismico> valoriMostrati(M& m)
{
    auto riga = [](const char* nome, const std::array<double, 4>& a) { return ValoreSismico{nome, a.data(), 4}; };
    // The reference parameter matters: the address of a by-value parameter would be dangling as
    // soon as the lambda returned.
    auto uno = [](const char* nome, const double& v) { return ValoreSismico{nome, &v, 1}; };
    return {riga("PVR", m.PVR), riga("TR", m.TR), riga("ag", m.ag), riga("F0", m.F0), riga("TC*", m.TCstar),
            riga("S", m.S), riga("TB", m.TB), riga("TC", m.TC), riga("TD", m.TD), riga("Fv", m.Fv),
            riga("ag (reticolo)", m.agReticolo), riga("livello di sicurezza", m.livelloSicurezza),
            riga("amax (m/s\xc2\xb2)", m.amax), riga("\xce\xb2", m.betaS), riga("kh", m.kh), riga("kv", m.kv),
            uno("longitudine", m.longitudine), uno("latitudine", m.latitudine), uno("VN", m.vitaNominale),
            uno("CU", m.coeffCU), uno("VR", m.periodoRiferimento), uno("VR min", m.vrMin),
            uno("\xce\xbe (%)", m.smorzConv), uno("ST", m.coefAmplTopogSt), uno("h/H", m.hHPendio),
            uno("q (x)", m.qOrizzX), uno("q (y)", m.qOrizzY), uno("q (z)", m.qVert), uno("Ss (z)", m.SsVert),
            uno("TB (z)", m.TBVert), uno("TC (z)", m.TCVert), uno("TD (z)", m.TDVert),
            uno("rigidezza", m.rigElelCA), uno("Zc", m.zc), uno("Zq", m.zq), uno("Zg", m.zg),
            uno("fattore di sovraresistenza", m.fattoreSovraresistenza)};
}

// Every field after the version number, in file order.
template <class V> void visitaCorpo(V& v, MembriSismici& m)
{
    v.campo(m.parametroBicchiere);
    // Four bytes with no member behind them: zeros when written, skipped when read.
    v.riservato(4);
    v.campo(m.c12);
    v.campo(m.c15);
    v.campo(m.c23);
    v.campo(m.c71);
    v.campo(m.c102);
    v.campo(m.c150);
    v.campo(m.c151);
    v.campo(m.c159);
    v.campo(m.c171);
    v.campo(m.c179);
    v.campo(m.c183);
    v.campo(m.catSottosuolo);
    v.campo(m.c195);
    v.campo(m.SsVert);
    v.campo(m.c211);
    v.campo(m.TBVert);
    v.campo(m.c227);
    v.campo(m.TCVert);
    v.campo(m.c243);
    v.campo(m.TDVert);
    v.campo(m.c259);
    v.campo(m.qOrizzX);
    v.campo(m.qVert);
    v.campo(m.c291);
    v.campo(m.vrMin);
    v.campo(m.classDutt);
    v.campo(m.c319);
    v.campo(m.c335);
    v.campo(m.c336);
    v.campo(m.c344);
    v.campo(m.c348);
    v.campo(m.c356);
    v.campo(m.c357);
    v.campo(m.c397);
    v.campo(m.c490);
    // From here each group needs its version. New fields belong at the end under a higher number,
    // with a matching row in completaCorpoVecchio; inserting them earlier would shift the rest of
    // every body already saved.
    if (!v.da(129)) return;
    v.campo(m.c491);
    if (!v.da(130)) return;
    v.campo(m.opzioneBicchiere);
    if (!v.da(131)) return;
    v.campo(m.coefAmplTopogSt);
    if (!v.da(132)) return;
    v.campo(m.rigElelCA);
    if (!v.da(133)) return;
    // One byte in memory but four in the file; a plain campo would put every later field three
    // bytes off.
    v.campoInt32(m.rimuoviLimiti);
    if (!v.da(134)) return;
    v.campo(m.classeUso);
    if (!v.da(135)) return;
    v.campo(m.tipoCostruzione);
    if (!v.da(136)) return;
    v.campo(m.vitaNominale);
    if (!v.da(137)) return;
    v.campo(m.PVR);
    v.campo(m.TR);
    v.campo(m.ag);
    v.campo(m.F0);
    v.campo(m.TCstar);
    v.campo(m.longitudine);
    v.campo(m.latitudine);
    v.campo(m.sitoDaCoordinate);
    v.campo(m.indiceComune);
    v.campo(m.indiceIsola);
    v.campo(m.catTopogr);
    v.campo(m.smorzConv);
    v.campo(m.S);
    v.campo(m.TB);
    v.campo(m.TC);
    v.campo(m.TD);
    v.campo(m.Fv);
    if (!v.da(138)) return;
    v.campo(m.c896);
    v.campo(m.c932);
    v.campo(m.c26660);
    // Second copy of an element already walked with the array. On reading, this one replaces the
    // first; on writing, both places get the same value.
    v.campo(m.c896[0]);
    v.campo(m.c26668);
    if (!v.da(139)) return;
    v.campo(m.hHPendio);
    if (!v.da(140)) return;
    v.campo(m.c26678);
    if (!v.da(141)) return;
    v.campo(m.c26710);
    if (!v.da(142)) return;
    v.campo(m.qOrizzY);
    v.campo(m.c26750);
    v.campo(m.c26758);
    v.campo(m.c33190);
    if (!v.da(143)) return;
    v.campo(m.c33206);
    if (!v.da(144)) return;
    v.campo(m.c33318);
    if (!v.da(145)) return;
    v.campo(m.c33326);
    v.campo(m.tipoDatiSismici);
    if (!v.da(146)) return;
    v.campo(m.nonUsareGR);
    if (!v.da(147)) return;
    v.campo(m.inZonaSismica);
    if (!v.da(148)) return;
    v.campo(m.zc);
    v.campo(m.zq);
    v.campo(m.zg);
    v.campo(m.amax);
    v.campo(m.betaS);
    v.campo(m.kh);
    v.campo(m.kv);
    if (!v.da(149)) return;
    v.campo(m.c33488);
    if (!v.da(151)) return;
    v.campo(m.c33504);
    if (!v.da(152)) return;
    v.campo(m.fattoreSovraresistenza);
    // There is no group for 153: such a body ends where one of version 152 does.
    if (!v.da(154)) return;
    v.campo(m.c33528);
    v.campo(m.c33529);
    if (!v.da(155)) return;
    v.campo(m.c33533);
    if (!v.da(156)) return;
    v.campo(m.c33536);
    if (!v.da(157)) return;
    v.campo(m.c33584);
    if (!v.da(158)) return;
    v.campo(m.c33616);
    v.campo(m.c33619);
    v.campo(m.c33631);
    if (!v.da(159)) return;
    v.campo(m.c33639);
    v.campo(m.c33651);
    if (!v.da(160)) return;
    v.campo(m.c33691);
    if (!v.da(161)) return;
    v.campo(m.coeffCU);
    v.campo(m.periodoRiferimento);
    if (!v.da(162)) return;
    v.riservato(8);
    // Versions 163 and 164 added no bytes. They matter only in completaCorpoVecchio, which
    // replaces values of earlier bodies.
    if (!v.da(165)) return;
    v.campo(m.c33731);
    if (!v.da(166)) return;
    v.campo(m.agReticolo);
    v.campo(m.livelloSicurezza);
    // These 560 bytes close the body. Together with the version number in front, the walk comes to
    // the 34387 bytes of lunghezzaCorpo, so a change to any field width must be matched there.
    v.riservato(50 * 8 + 40 * 4);
}

// The values a body older than each version implies for what it lacks; some also replace
// members the body held. In increasing order, as later rows use earlier results.
void completaCorpoVecchio(DatiSismici2& m, int versione)
{
    // The record being completed began as a copy of the one in use, so a member that neither the
    // body nor a row here supplies would keep the value of the previous data.
    const MembriSismici d;
    if (versione < 129) m.c491 = d.c491;
    if (versione < 130) m.opzioneBicchiere = d.opzioneBicchiere;
    if (versione < 131) m.coefAmplTopogSt = d.coefAmplTopogSt;
    if (versione < 132) m.rigElelCA = d.rigElelCA;
    // A body of version 134 does hold classeUso, but it is replaced as well, so the coefficient
    // worked out further down starts from the built-in class 1.
    if (versione < 135) {
        m.classeUso = d.classeUso;
        m.tipoCostruzione = d.tipoCostruzione;
    }
    if (versione < 136) m.vitaNominale = d.vitaNominale;
    if (versione < 137) m.impostaDefaultSito();
    if (versione < 138) m.impostaDefaultSpettri();
    if (versione < 139) m.hHPendio = d.hHPendio;
    if (versione < 140) m.c26678 = d.c26678;
    if (versione < 141) m.c26710 = d.c26710;
    if (versione < 142) m.impostaDefaultSpettriY();
    // Rebuilt from two other members, so c26710 must have its final value by now. Elements 6 to 9
    // and 10 to 13 each repeat its four values: 1.1, 1.2, 1.3, 1.4 would appear twice in a row.
    // Below version 141 they are all 1.
    if (versione < 143) {
        m.c33206 = {0.0, 0.0, m.c348, m.c348, 1.0, 1.0};
        for (int i = 0; i < 4; ++i)
            m.c33206[6 + i] = m.c33206[10 + i] = m.c26710[i];
    }
    if (versione < 144) m.c33318 = d.c33318;
    if (versione < 145) {
        m.c33326 = d.c33326;
        m.tipoDatiSismici = d.tipoDatiSismici;
    }
    if (versione < 146) m.nonUsareGR = d.nonUsareGR;
    if (versione < 147) m.inZonaSismica = d.inZonaSismica;
    // This also replaces the inZonaSismica that a body of version 147 holds, and clears the marks
    // of the typed factors.
    if (versione < 148) m.impostaDefaultCoefficienti();
    if (versione < 149) m.c33488 = d.c33488;
    if (versione < 151) m.c33504 = d.c33504;
    if (versione < 152) m.fattoreSovraresistenza = d.fattoreSovraresistenza;
    if (versione < 154) {
        m.c33528 = d.c33528;
        m.c33529 = d.c33529;
    }
    if (versione < 155) m.c33533 = d.c33533;
    // Older bodies imply 2.5 for the first two values, not the 1.5 that a new record starts with.
    // The next row likewise differs from its built-in values, in the third element.
    if (versione < 156) m.c33536 = {2.5, 2.5, 1.5, 1.5, 1.0, 1.0};
    if (versione < 157) m.c33584 = {1.5, 1.5, 1.5, 0.0};
    if (versione < 158) {
        m.c33616 = d.c33616;
        m.c33619 = d.c33619;
        m.c33631 = d.c33631;
    }
    if (versione < 159) {
        m.c33639 = d.c33639;
        m.c33651 = d.c33651;
    }
    if (versione < 160) m.c33691 = d.c33691;
    if (versione < 161) {
        static const double cuPerClasse[] = {0.7, 1.0, 1.5, 2.0};
        // The class comes from the file, so it is checked before it indexes the table. Class 2
        // with a nominal life of 50 gives 1.5 and a reference period of 75.
        if (m.classeUso >= 0 && m.classeUso <= 3)
            m.coeffCU = cuPerClasse[m.classeUso];
        m.periodoRiferimento = m.coeffCU * m.vitaNominale;
    }
    // Bodies of versions 133 to 162 hold this member, but what was read is discarded. The next row
    // does the same to vrMin, which every accepted body carries.
    if (versione < 163) m.rimuoviLimiti = 0;
    if (versione < 164) m.vrMin = 0.0;
    if (versione < 165) m.c33731 = d.c33731;
    if (versione < 166) {
        // Must follow the site defaults: for a body older than 137 ag has just been reset, and the
        // zeros are what gets copied.
        m.agReticolo = m.ag;
        m.livelloSicurezza = d.livelloSicurezza;
    }
}

}

int DatiSismici2::scriviDati(FileBin& f)
{
    // The version goes first because the reader needs it to choose text widths and groups.
    f.scriviInt32(versioneCorpo);
    Scrittore s(f);
    visitaCorpo(s, *this);
    return f.fallito() ? 0 : 1;
}

int DatiSismici2::leggiDati(FileBin& f)
{
    int32_t versione = 0;
    if (!f.leggiInt32(versione) || versione < versioneMinima)
        return 0;
    // Read into a copy: a body cut short must not leave the record half old, half new.
    DatiSismici2 letto(*this);
    Lettore l(f, versione);
    visitaCorpo(l, letto);
    // Tested before the old-body values are filled in and the copy is assigned, so a failed read
    // leaves this record as it was.
    if (f.fallito())
        return 0;
    // The typed marks are not in the body: from version 148 on they pass through the read
    // unchanged, and the caller has to load them separately.
    completaCorpoVecchio(letto, versione);
    *this = letto;
    return 1;
}

void DatiSismici2::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    const std::string dialogo = caricaTesto(20706);
    const char* const stati[4] = {"SLO", "SLD", "SLV", "SLC"};
    // Wherever the site lies: a value that is not a number, or beyond any footing's.
    for (const ValoreSismico& v : valoriMostrati(*this))
        for (size_t i = 0; i < v.quanti; ++i) {
            // A count of four marks a row, whose entries are told apart by limit state, as in kh
            // for SLV; single values keep their plain name.
            const std::string nome = v.quanti == 4 ? conColonna(v.nome, stati[i]) : std::string(v.nome);
            if (!std::isfinite(v.primo[i]))
                controllaNumero(elenco, dialogo, nome, v.primo[i]);
            else
                controllaIntervallo(elenco, dialogo, nome, v.primo[i], -valoreLimite, valoreLimite, 0);
        }
    // The narrower ranges below concern the coefficients of the seismic calculation, so outside a
    // seismic zone only the general check applies.
    if (!inZonaSismica)
        return;
    auto riga = [&](const std::string& nome, double v, IntervalloSismico i) {
        // Values the first loop has already listed are passed over, so an infinite kh appears
        // once, not twice.
        if (std::isfinite(v) && v >= -valoreLimite && v <= valoreLimite)
            controllaIntervallo(elenco, dialogo, nome, v, i.minimo, i.massimo, 6);
    };
    riga("Zc", zc, intervalloFattoriZ);
    riga("Zq", zq, intervalloFattoriZ);
    riga("Zg", zg, intervalloFattoriZ);
    for (int i = 0; i < 4; ++i) {
        riga(conColonna("kh", stati[i]), kh[i], intervalloKh);
        riga(conColonna("kv", stati[i]), kv[i], intervalloKv);
        riga(conColonna("amax (m/s\xc2\xb2)", stati[i]), amax[i], intervalloAmax);
        riga(conColonna("\xce\xb2", stati[i]), betaS[i], intervalloBetaS);
    }
    // A value that is not finite was listed above; a finite one must lie between 1 and 2, as the
    // built-in 1.2 does.
    if (std::isfinite(fattoreSovraresistenza))
        controllaIntervallo(elenco, dialogo, caricaTesto(20710), fattoreSovraresistenza,
                            intervalloSovraresistenza.minimo, intervalloSovraresistenza.massimo, 2);
}
