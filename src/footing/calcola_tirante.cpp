// The tie of a tall footing in the calculation: what it carries and its bars as the pass
// holds them, into the value that works it (footing/verifica_tirante.h).
#include "footing/calcola_tirante.h"

#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "footing/area_barra.h"
#include "footing/risul_quz.h"
#include "sections/forma_sez.h"

#include <algorithm>

namespace {

// The first n combinations of a service table: its column loads, their moments about the
// base along the tie of direction dir (h from the base to the column's foot) and the face
// moments M.
CombinazioniServizio combinazioniServizio(const TabellaCarichi& t, const std::vector<double>& M, int dir, double h)
{
    CombinazioniServizio c;
    const int n = std::min(t.numComb, static_cast<int>(M.size()));
    for (size_t i = 0; i < static_cast<size_t>(std::max(n, 0)); ++i) {
        c.N.push_back(t.N[i]);
        c.M.push_back(M[i]);
        c.Mc.push_back(momentiPilastro(t.Mx[i], t.My[i], t.Tx[i], t.Ty[i], h)[dir == 1 ? 0 : 1]);
    }
    return c;
}

}  // namespace

CaricoTirante caricoTirante(const TabellaCarichi& tab, int i, const IdCombinazioneIndice& id,
                            const EsitoCombinazione& e, double altezzaLeva)
{
    CaricoTirante c;
    const size_t k = static_cast<size_t>(i);
    c.id = id;
    c.N = tab.N[k];
    c.M = momentiPilastro(tab.Mx[k], tab.My[k], tab.Tx[k], tab.Ty[k], altezzaLeva);
    if (e.area > 0)
        c.Mfaccia = {e.M[0], e.M[1]};
    return c;
}

DatiTirante datiTiranteDir(const CalcArmaQuzeto& c, int dir)
{
    const DatiCalcolo& dati = c.dati;
    const double altezza = c.barreMemorizzate() ? altezzaBarreTirante(c.datiArma, dir) : c.baricentroInferiore(dir);
    const MetodoCalcolo metodo = metodoCalcoloDaNumero(c.risul.metodo);
    // The struts bear on the column's real section as it stands; none read, no model.
    return datiTirante(c.dimensioni, dati.ingPilX, dati.ingPilY, dir, altezza,
                       larghezzaNodo(dati.sezPilastro, dati.ingPilX, dati.ingPilY, dir),
                       tensioneNodo(*dati.materiale, dati.normativa, metodo),
                       dati.sezPilastro ? pilastroDaSezione(*dati.sezPilastro, dati.rotPilastro, dir)
                                        : PilastroLungoTirante{});
}

EsitoTirante CalcArmaQuzeto::verificaTiranteDir(int dir, double area, const std::vector<double>* sle) const
{
    DomandaTirante domanda;
    domanda.dir = dir;
    domanda.ultimi = carichiTirante;
    ArmaturaTirante barre;
    barre.modello = datiTiranteDir(*this, dir);
    barre.area = area;
    if (sle) {
        const TabellaCarichi* tabelle[3] = {&dati.tabRara, &dati.tabFreq, &dati.tabQP};
        for (size_t t = 0; t < 3; ++t)
            domanda.servizio[t] = combinazioniServizio(*tabelle[t], sle[t], dir, altezzaLeva());
        barre.sezione = sezioneTirante(*this, dir);
    }
    return verificaTirante(domanda, barre, regoleTirante(dati), sle != nullptr);
}

void dicePuntoni(const std::array<PuntoniDirezione, 2>& p, Diagnostiche& diagnostiche)
{
    for (size_t k = 0; k < 2; ++k) {
        const int dir = static_cast<int>(k) + 1;
        if (p[k].falliti())
            diagnostiche.errore("puntoniNodi", 20112, dir);
        const auto senza = std::count_if(p[k].combinazioni.begin(), p[k].combinazioni.end(),
                                         [](const PuntoniCombinazione& c) { return !c.verificati(); });
        if (senza > 0)
            diagnostiche.errore("puntoniNodi", 20143, dir, static_cast<int>(senza));
    }
}

SezioneTirante sezioneTirante(const CalcArmaQuzeto& c, int dir)
{
    const DatiArmaQuz& datiArma = c.datiArma;
    SezioneTirante s;
    FormaSez forma;
    if (!c.iniVertSezQuz(dir, forma))
        return s;
    for (int i = 0; i < forma.nVertici; ++i) {
        s.xCls.push_back(forma.vertici[static_cast<size_t>(i)].x);
        s.yCls.push_back(forma.vertici[static_cast<size_t>(i)].y);
    }
    // The tie's bars: the straight ones and the bottom legs of closed stirrup-bars, as its
    // strength check counts them, laid as the section's checks lay them.
    BarreSezione b;
    c.posaBarreBase(dir, b, false);
    for (size_t i = 0; i < static_cast<size_t>(b.n); ++i) {
        s.xFerri.push_back(b.pos[i].x);
        s.yFerri.push_back(b.pos[i].y);
        s.aree.push_back(b.area[i]);
    }
    const ArmaturaDirezione& a = dir == 1 ? datiArma.armaturaX : datiArma.armaturaY;
    s.areaTirante = areaBarra(a.diamDritti) * a.numDritti +
                    (datiArma.staffoniChiusi ? areaBarra(a.diamStaffoni) * a.numStaffoni : 0);
    s.copriferro = datiArma.copriferroInferiore(dir);
    const MaterialeSezione m = c.materialeSezione();
    s.fctm = m.fctm;
    s.es = m.esAcciaio;
    s.ec = m.ec > 0 ? m.ec : m.esAcciaio / m.coeffOmogeneizzazione;
    s.ntc = !normativa::preNtc(c.dati.normativa);
    return s;
}
