#pragma once
// The foreign codes' rules on a footing's bottom bars (footing/regole_estere.h), worked by
// the calculation on the bars it checked and recorded beside the results for the report,
// which prints them as they were found: the smallest bars and their spacing, the net
// tensile strain of a section no moment bends, and the short direction's central band. The
// results image has no room for them: they are the list "REGOLE_ESTERE" of
// RisulQuz::aggiunti, led by its version. The development length of each direction's bars,
// which the construction drawing lays them by, is the list "SVILUPPO_BARRE", led by its own;
// the development of a low footing's bottom bars beyond the column face the list
// "SVILUPPO_OLTRE_FILO", led by its own.
#include "footing/lista_registrata.h"
#include "footing/aree_richieste.h"
#include "footing/regole_estere.h"

#include <array>
#include <optional>

class Materiale;
class RisulQuz;

// One direction's figures.
struct RegoleEstere {
    ArmaturaMinima minima;
    DeformazioneNetta deformazione;
    DisposizioneBanda banda;
};

// Those of direction dir (1 the x bars, 2 the y bars) of the bars arma in the footing d of
// form forma, on the area the direction needs (negative: not known).
RegoleEstere regoleEstere(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                          const Materiale& m, double areaRichiesta);

// What the end of a foreign code's pass records of the bars as they stand: both directions'
// rules, their development lengths, and a low footing's development beyond the column face
// (none for a tall one). The results take them once (scriviIn).
struct RegoleRegistrate {
    std::array<RegoleEstere, 2> regole;
    std::array<SviluppoBarre, 2> sviluppi;
    std::optional<std::array<SviluppiOltreFilo, 2>> oltreFilo;
    void scriviIn(RisulQuz& r) const;
};

// Both directions' figures into the results' lists, and back: none where the results hold
// none (results of an earlier version) or hold them damaged.
void registraRegoleEstere(RisulQuz& r, const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma,
                          const Materiale& m, const AreeRichieste& aree);
std::optional<std::array<RegoleEstere, 2>> regoleEstereDi(const RisulQuz& r);

// Both directions' development lengths on the bars arma, laid by bande, into the results'
// lists, and back: none where the results hold none or hold them damaged.
void registraSviluppi(RisulQuz& r, const Dimensioni& d, const DatiArmaQuz& arma, const Materiale& m,
                      Normativa codice, const BandeDritti& bande);
std::optional<std::array<SviluppoBarre, 2>> sviluppiDi(const RisulQuz& r);

// Both directions' development beyond the column face, as the check found it, into the
// results' lists, and back: none where the results hold none or hold them damaged.
void registraSviluppiOltreFilo(RisulQuz& r, const std::array<SviluppiOltreFilo, 2>& s);
std::optional<std::array<SviluppiOltreFilo, 2>> sviluppiOltreFiloDi(const RisulQuz& r);

// "REGOLE_ESTERE": the foreign codes' rules on each direction's bottom bars.
struct ListaRegoleEstere : Descrizione<"REGOLE_ESTERE", std::array<RegoleEstere, 2>, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& r : v) {
            auto& m = r.minima;
            c(CAMPO(m.rapporto)), c(CAMPO(m.fy)), c(CAMPO(m.areaLorda)), c(CAMPO(m.area)), c(CAMPO(m.passo));
            c(CAMPO(m.passoBanda)), c(CAMPO(m.passoMassimo));
            auto& e = r.deformazione;
            c(CAMPO(e.barre)), c(CAMPO(e.area)), c(CAMPO(e.a)), c(CAMPO(e.c)), c(CAMPO(e.dt)), c(CAMPO(e.epsCu));
            c(CAMPO(e.epsT));
            auto& b = r.banda;
            c(CAMPO(b.banda)), c(CAMPO(b.lungo)), c(CAMPO(b.corto)), c(CAMPO(b.beta)), c(CAMPO(b.gammaS));
            c(CAMPO(b.larghezza)), c(CAMPO(b.bordo)), c(CAMPO(b.inizio)), c(CAMPO(b.fine));
            c(CAMPO(b.areaTotale)), c(CAMPO(b.areaBarra)), c(CAMPO(b.necessariaNota));
            c(CAMPO(b.necessita.areaRichiesta)), c(CAMPO(b.necessita.areaMinima)), c(CAMPO(b.necessita.passoMassimo));
            c(CAMPO(b.areaAltre)), c(CAMPO(b.areaNecessaria)), c(CAMPO(b.nBanda)), c(CAMPO(b.nPrima));
            c(CAMPO(b.nDopo)), c(CAMPO(b.passoMassimo));
        }
    }
};

// "SVILUPPO_BARRE": the development length of each direction's bars, which the
// construction drawing lays them by.
struct ListaSviluppi : Descrizione<"SVILUPPO_BARRE", std::array<SviluppoBarre, 2>, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& s : v) {
            c(CAMPO(s.passo)), c(CAMPO(s.copriferro));
            for (auto* g : {&s.dritti, &s.taglio, &s.punzonamento})
                c(CAMPO(g->diametro)), c(CAMPO(g->spaziati)), c(CAMPO(g->ld));
        }
    }
};

// "SVILUPPO_OLTRE_FILO": a low footing's bottom bars of each direction developed beyond the
// column face.
// Version 3: the bars' cover, within which an overhang holds no bar (2 held the faces of
// each direction and the critical one checked; 1 took the shorter overhang).
struct ListaOltreFilo : Descrizione<"SVILUPPO_OLTRE_FILO", std::array<SviluppiOltreFilo, 2>, 3> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& s : v) {
            c(CAMPO(s.faccia.sbalzi)), c(CAMPO(s.faccia.critiche)), c(CAMPO(s.faccia.copriferro));
            for (auto* g : {&s.dritti, &s.staffoni}) {
                c(CAMPO(g->esiste)), c(CAMPO(g->diametro)), c(CAMPO(g->fy)), c(CAMPO(g->fc)), c(CAMPO(g->radice));
                c(CAMPO(g->lambda)), c(CAMPO(g->k)), c(CAMPO(g->ld)), c(CAMPO(g->ldh));
                c(CAMPO(g->areaRichiesta)), c(CAMPO(g->areaFornita)), c(CAMPO(g->dritto)), c(CAMPO(g->finoAlGancio));
                c(CAMPO(g->gamba)), c(CAMPO(g->uncino));
            }
        }
    }
};
