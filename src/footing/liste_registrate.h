#pragma once
// Every list a run records beside the results image, described once (footing/
// lista_registrata.h): its name, its version and its fields in the list's order. A list's
// layout is its file format: results written by earlier versions read by it, so a field is
// never moved nor dropped; a change of layout is a new version, which the readers of the
// older one refuse as not recorded.
#include "footing/letture_beta.h"
#include "footing/letture_registrate.h"
#include "footing/lista_registrata.h"
#include "footing/modello_puntoni.h"
#include "footing/puntoni_nodi.h"
#include "footing/regole_registrate.h"
#include "footing/ribaltamento_bordi.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "footing/tiranti_registrati.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

// The fields of a strut-and-tie model: the combination's name, what the model lacks, then
// its actions, its blocks, each side's strut and its tie.
template <class M, class C>
void campiModello(M& m, C& c)
{
    c(CAMPO(m.id), std::array<Intervallo, 4>{{{0, 1}, {0, 2}, {0, static_cast<int32_t>(FamigliaCarichi::slv)}, {0, 1 << 30}}});
    c(CAMPO(m.mancante), Intervallo{0, static_cast<int32_t>(ModelloMancante::piedeFuori)});
    c(CAMPO(m.N)), c(CAMPO(m.M)), c(CAMPO(m.Mfaccia)), c(CAMPO(m.compresso));
    for (auto* b : {&m.terreno, &m.pilastro})
        c(CAMPO(b->x0)), c(CAMPO(b->x1)), c(CAMPO(b->p0)), c(CAMPO(b->p1));
    for (auto& l : m.lati)
        c(CAMPO(l.R)), c(CAMPO(l.s)), c(CAMPO(l.p)), c(CAMPO(l.c)), c(CAMPO(l.sigmaInterno)), c(CAMPO(l.sigmaEsterno)),
            c(CAMPO(l.x));
    auto& t = m.tirante;
    c(CAMPO(t.A)), c(CAMPO(t.daMomento)), c(CAMPO(t.a)), c(CAMPO(t.z)), c(CAMPO(t.T)), c(CAMPO(t.nodoOk));
}

// "BETA_U", "BETA_U1": the readings of beta of the critical perimeter u and of the basic
// perimeter u1 whose beta u0 takes (footing/letture_beta.h).
struct ListaLettureBeta {
    static constexpr const char* nome = letture_registrate::nomeU;   // and nomeU1
    static constexpr std::optional<double> versione = 1;
    using Valore = LettureBeta;
    template <class V, class C>
    static void campi(V& l, C& c)
    {
        c(CAMPO(l.registrate));
        c(CAMPO(l.forma), Intervallo{0, static_cast<int32_t>(FormaBeta::formula)});
        c(CAMPO(l.lunghezza)), c(CAMPO(l.ridotto)), c(CAMPO(l.azione)), c(CAMPO(l.a)), c(CAMPO(l.diametro));
        c(CAMPO(l.usato)), c(CAMPO(l.M)), c(CAMPO(l.termine));
        c(CAMPO(l.rapporto)), c(CAMPO(l.betaA)), c(CAMPO(l.eCerchio));
        c(CAMPO(l.e)), c(CAMPO(l.fuori)), c(CAMPO(l.conMomento));
        for (auto& x : l.letture) {
            c(CAMPO(x.peso)), c(CAMPO(x.valore));
            auto& t = x.termini;
            c(CAMPO(t.presi)), c(CAMPO(t.M)), c(CAMPO(t.k)), c(CAMPO(t.c1)), c(CAMPO(t.c2)), c(CAMPO(t.t));
            c(CAMPO(x.circolare)), c(CAMPO(x.e));
        }
        c(CAMPO(l.eq639)), c(CAMPO(l.eq639Oltre));
        auto& k = l.classe;
        c(CAMPO(k.registrata)), c(CAMPO(k.luci));
        // Edges: 0 left, 1 right, 2 top, 3 bottom; the nearest one across, -1 none. The
        // nearest indexes the gaps the report prints.
        c(CAMPO(k.vicino), Intervallo{0, 3}), c(CAMPO(k.altro), Intervallo{-1, 3});
        c(CAMPO(k.limiteVicino)), c(CAMPO(k.limiteAltro));
        c(CAMPO(k.pesi)), c(CAMPO(k.luce)), c(CAMPO(k.limite)), c(CAMPO(k.conPeso)), c(CAMPO(k.staccato));
        c(CAMPO(k.lati)), c(CAMPO(k.cx)), c(CAMPO(k.cy));
        c(CAMPO(k.u0Angolo)), c(CAMPO(k.u0Bordo1)), c(CAMPO(k.u0Bordo2)), c(CAMPO(k.u0Intero));
        c(CAMPO(k.pesiU0)), c(CAMPO(k.u0Bordo)), c(CAMPO(k.u0Staccato));
    }
};

// "AREE_RICHIESTE": the bottom area each direction needs (footing/aree_richieste.h).
struct ListaAreeRichieste {
    static constexpr const char* nome = "AREE_RICHIESTE";
    static constexpr std::optional<double> versione = std::nullopt;
    using Valore = std::array<double, 2>;
    template <class V, class C>
    static void campi(V& a, C& c)
    {
        c("aree", a);
    }
};

// "TIRANTE": each direction's tie and the model of the combination of its largest.
struct ListaTiranti {
    static constexpr const char* nome = "TIRANTE";
    static constexpr std::optional<double> versione = 2;
    using Valore = std::array<TiranteRegistrato, 2>;
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& t : v) {
            auto& d = t.dati;
            c(CAMPO(d.luce)), c(CAMPO(d.k)), c(CAMPO(d.d)), c(CAMPO(d.b)), c(CAMPO(d.sigma));
            c(CAMPO(d.lunghezzaPilastro)), c(CAMPO(d.larghezzaBase)), c(CAMPO(d.altezza)), c(CAMPO(d.latoMeno)),
                c(CAMPO(d.latoPiu));
            campiModello(t.modello, c);
        }
    }
};

// "ANCORAGGIO_TIRANTE": a foreign code's anchorage of each direction's tie beyond its node.
struct ListaAncoraggi {
    static constexpr const char* nome = "ANCORAGGIO_TIRANTE";
    static constexpr std::optional<double> versione = 1;
    using Valore = std::array<AncoraggioTirante, 2>;
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& a : v)
            c(CAMPO(a.esiste)), c(CAMPO(a.uncino)), c(CAMPO(a.disponibile)), c(CAMPO(a.richiesto)), c(CAMPO(a.diametro));
    }
};

// "REGOLE_ESTERE": the foreign codes' rules on each direction's bottom bars.
struct ListaRegoleEstere {
    static constexpr const char* nome = "REGOLE_ESTERE";
    static constexpr std::optional<double> versione = 1;
    using Valore = std::array<RegoleEstere, 2>;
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
struct ListaSviluppi {
    static constexpr const char* nome = "SVILUPPO_BARRE";
    static constexpr std::optional<double> versione = 1;
    using Valore = std::array<SviluppoBarre, 2>;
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
struct ListaOltreFilo {
    static constexpr const char* nome = "SVILUPPO_OLTRE_FILO";
    static constexpr std::optional<double> versione = 1;
    using Valore = std::array<SviluppiOltreFilo, 2>;
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& s : v)
            for (auto* g : {&s.dritti, &s.staffoni}) {
                c(CAMPO(g->esiste)), c(CAMPO(g->diametro)), c(CAMPO(g->fy)), c(CAMPO(g->fc)), c(CAMPO(g->radice));
                c(CAMPO(g->lambda)), c(CAMPO(g->k)), c(CAMPO(g->ld)), c(CAMPO(g->ldh));
                c(CAMPO(g->areaRichiesta)), c(CAMPO(g->areaFornita)), c(CAMPO(g->dritto)), c(CAMPO(g->finoAlGancio));
                c(CAMPO(g->gamba)), c(CAMPO(g->uncino));
            }
    }
};

// "PUNTONI_NODI": a tall footing's struts and nodes of each direction, on the model of the
// combination that stresses them most.
struct ListaPuntoniNodi {
    static constexpr const char* nome = "PUNTONI_NODI";
    static constexpr std::optional<double> versione = 2;
    using Valore = std::array<PuntoniDirezione, 2>;
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& q : v) {
            auto& p = q.puntoni;
            c(CAMPO(q.fatto));
            c(CAMPO(p.limiti.regola), Intervallo{0, static_cast<int32_t>(RegolaPuntoni::ammissibili)});
            campiModello(q.modello, c);
            // The side: 0 towards -x or -y, 1 towards +x or +y.
            c(CAMPO(p.fatto)), c(CAMPO(p.lato), Intervallo{0, 1});
            c(CAMPO(p.T)), c(CAMPO(p.z)), c(CAMPO(p.a)), c(CAMPO(p.R)), c(CAMPO(p.x)), c(CAMPO(p.theta));
            c(CAMPO(p.C)), c(CAMPO(p.c)), c(CAMPO(p.b)), c(CAMPO(p.w));
            c(CAMPO(p.h)), c(CAMPO(p.d)), c(CAMPO(p.u)), c(CAMPO(p.piede)), c(CAMPO(p.meta)), c(CAMPO(p.lb));
            c(CAMPO(p.B)), c(CAMPO(p.w2));
            c(CAMPO(p.sPuntone)), c(CAMPO(p.sPuntone2)), c(CAMPO(p.sNodo)), c(CAMPO(p.sNodo2));
            auto& l = p.limiti;
            c(CAMPO(l.fc)), c(CAMPO(l.nu)), c(CAMPO(l.puntone)), c(CAMPO(l.nodoPuntoni)), c(CAMPO(l.nodoTirante));
        }
    }
};

// "TAGLIO_BIDIREZIONALE": the two-way shear of the combination that governs it, or why it
// was not made.
struct ListaTaglioBidirezionale {
    static constexpr const char* nome = "TAGLIO_BIDIREZIONALE";
    static constexpr std::optional<double> versione = 2;
    using Valore = InviluppoTaglioBidirezionale;
    template <class V, class C>
    static void campi(V& inv, C& c)
    {
        auto& t = inv.taglio;
        c(CAMPO(t.eseguita)), c(CAMPO(t.b0)), c(CAMPO(t.area)), c(CAMPO(t.areaBase)), c(CAMPO(t.d));
        c(CAMPO(t.betaC)), c(CAMPO(t.lati)), c(CAMPO(t.alfaS)), c(CAMPO(t.radiceFc)), c(CAMPO(t.lambda));
        c(CAMPO(t.phi)), c(CAMPO(t.limiti));
        // The governing limit indexes the three the report prints.
        c(CAMPO(t.governa), Intervallo{0, 2});
        c(CAMPO(t.vc)), c(CAMPO(t.vu)), c(CAMPO(t.vuRid));
        for (auto& m : t.momenti)
            c(CAMPO(m.m)), c(CAMPO(m.b1)), c(CAMPO(m.b2)), c(CAMPO(m.gammaV)), c(CAMPO(m.jc)), c(CAMPO(m.c));
        c(CAMPO(t.tensione)), c(CAMPO(t.rapporto));
        // The section checked, a sloped footing's, and the soil's reaction inside it.
        c(CAMPO(t.s)), c(CAMPO(t.tronco)), c(CAMPO(t.oltre)), c(CAMPO(t.reazione)), c(CAMPO(t.media));
        c(CAMPO(t.pressione)), c(CAMPO(t.pesi));
        c(CAMPO(inv.comb)), c(CAMPO(inv.nonEseguita)), c(CAMPO(inv.id));
    }
};

// "RIBALTAMENTO": the overturning about each of the four edges.
struct ListaRibaltamento {
    static constexpr const char* nome = "RIBALTAMENTO";
    static constexpr std::optional<double> versione = std::nullopt;
    using Valore = RibaltamentoBordi;
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& r : v) {
            c(CAMPO(r.rapportoKrMin)), c(CAMPO(r.krRichiesto)), c(CAMPO(r.krRibaltamento)), c(CAMPO(r.momentoRibaltante));
            c(CAMPO(r.combRibaltamento), qualsiasiIntero), c(CAMPO(r.idCombRibaltamento));
        }
    }
};

// "RECORD <file name>": the records the run wrote into one of its per-combination files.
struct ListaRecord {
    static constexpr const char* nome = "RECORD ";
    static constexpr std::optional<double> versione = std::nullopt;
    using Valore = int32_t;
    template <class V, class C>
    static void campi(V& n, C& c)
    {
        c("record", n);
    }
};

// Every description, for what walks all the lists.
using DescrizioniListe =
    std::tuple<ListaLettureBeta, ListaAreeRichieste, ListaTiranti, ListaAncoraggi, ListaRegoleEstere, ListaSviluppi,
               ListaOltreFilo, ListaPuntoniNodi, ListaTaglioBidirezionale, ListaRibaltamento, ListaRecord>;

// Whether a list named n is one D describes: D's own name, or one it lends (u1's readings,
// the count of each per-combination file under the file's name).
template <class D>
bool descrive(const std::string& n)
{
    if constexpr (std::is_same_v<D, ListaLettureBeta>)
        return n == D::nome || n == letture_registrate::nomeU1;
    else if constexpr (std::is_same_v<D, ListaRecord>)
        return n.rfind(D::nome, 0) == 0;
    else
        return n == D::nome;
}

// f.template operator()<D>() with the description D of the list named n; false, f not
// called, where no description names it.
template <class F>
bool conDescrizione(const std::string& n, F&& f)
{
    return std::apply([&]<class... D>(D...) { return ((descrive<D>(n) && (f.template operator()<D>(), true)) || ...); },
                      DescrizioniListe{});
}
