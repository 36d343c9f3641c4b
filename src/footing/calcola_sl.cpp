// The limit-state path: the ultimate tables evaluated, each direction's section designed
// or verified on the face moments and shears of every combination, the bars laid out.
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "data/dati_soll.h"
#include "footing/aree_archivio.h"
#include "footing/calcola_tirante.h"
#include "footing/confronti_cono.h"
#include "footing/confronti_punzonamento.h"
#include "footing/confronti_sl.h"
#include "footing/confronti_taglio.h"
#include "footing/lista_registrata.h"
#include "footing/piegati_nel_taglio.h"
#include "footing/pressione_adottata.h"
#include "footing/puntoni_nodi.h"
#include "footing/regole_estere.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "footing/risultati_sezione_sl.h"
#include "footing/tiranti_registrati.h"
#include "foundation/normativa.h"
#include "foundation/vettori.h"
#include "materials/materiale.h"
#include "section_engine/calc_sl.h"
#include "section_engine/progetta_sezione.h"
#include "section_engine/sezione_insufficiente.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {
// The empty marker a design leaves in the current folder when the section, not its bars,
// must grow: the job's files around it stay as they are.
void segnaRidimensionamento()
{
    if (FILE* f = std::fopen("ridimens.ver", "wb"))
        std::fclose(f);
}

}  // namespace

void CalcArmaQuzeto::sollecitazioniSLE(int tabella, const TabellaCarichi& tab,
                                       std::vector<double>& M1, std::vector<double>& M2)
{
    M1.assign(tab.numComb, 0.0);
    M2.assign(tab.numComb, 0.0);
    // The service soil pressures go to a file of their own, for the soil-stress dialog.
    const std::string percorso = dati.cartellaLavoro.empty() ? "" : nomeFileTensioniServizio(dati.cartellaLavoro, tabella);
    if (tab.numComb == 0) {
        if (!percorso.empty())
            fileCombinazioni.togli(percorso);
        return;
    }
    FileRisulComb file(tab.numComb);
    static constexpr FamigliaCarichi famiglie[] = {FamigliaCarichi::sleRara, FamigliaCarichi::sleFrequente,
                                                   FamigliaCarichi::sleQuasiPermanente};
    const PesiPropri pesi = usaPesi(famiglie[tabella - 1], ApproccioGeotecnico::approccio1, 1);
    for (int i = 0; i < tab.numComb; ++i) {
        AzioniBase b = riduciAlCentro(tab.N[i], tab.Mx[i], tab.My[i], tab.Tx[i], tab.Ty[i], pesi);
        const TensioniTerreno t = calcTensioniTerreno(b.Mx, b.My, b.N, b.pressioneAcqua);
        diagnostiche.accoda(t.messaggi);
        const double* vertici = t.vertici;
        RisulQuz R = RisulQuz::nuovo();
        R.combTensMax = i + 1;
        R.areaTensTerr = t.area;
        R.nIntersezioniAsse = t.nPunti;
        for (int k = 0; k < 4; ++k)
            R.tensVertici[k] = vertici[k];
        file.scrivi(i, R);
        // Sides 1 and 3 load direction 1, sides 2 and 4 direction 2; every pass asks in this
        // order, in which the face actions are kept.
        const double M1a = azioniFaccia(1, vertici, b.gammaPesi, b.pressioneAcqua).M;
        M1[i] = std::max(M1a, azioniFaccia(3, vertici, b.gammaPesi, b.pressioneAcqua).M);
        const double M2a = azioniFaccia(2, vertici, b.gammaPesi, b.pressioneAcqua).M;
        M2[i] = std::max(M2a, azioniFaccia(4, vertici, b.gammaPesi, b.pressioneAcqua).M);
    }
    if (!percorso.empty())
        fileCombinazioni.scrivi(percorso, file.prendiByte());
}

void CalcArmaQuzeto::copiaRisulSezioneSL(const RisulSez2& rs, const std::vector<double>& M,
                                         const std::vector<double>& V, ApproccioTabelle tabelle, int c1, int c2,
                                         RisulDir& r) const
{
    const bool sismico = dati.inZonaSismica != 0;
    const int n = static_cast<int>(M.size());
    r.verPressoflessione = rs.esitoPressoflessione;
    int k = rs.combGovernante;
    if (k >= 1 && k <= n) {
        IdCombinazioneIndice& id = r.idCombFlessione;
        id.indice = k;
        decodificaCombinazione(sismico, tabelle, k, c1, c2, id.indice, id.approccio, id.gruppo, id.famiglia);
        r.momentoFilo = M[k - 1];
        r.taglioFilo = std::fabs(V[k - 1]);
    }
    r.sicMin = rs.coefficienteSicurezza;
    if (!rs.valVertici.empty())
        r.tensCls = minimoVettore(rs.valVertici.data(), rs.nValVertici);
    if (!rs.valPunti.empty()) {
        r.tensAcciaio = massimoVettore(rs.valPunti.data(), rs.nValPunti);
        r.tensAcciaioCompr = minimoVettore(rs.valPunti.data(), rs.nValPunti);
    }
    int kt = rs.combTaglio;
    if (kt >= 1 && kt <= n) {
        r.combTaglio = kt;
        IdCombinazione& id = r.idCombTaglio;
        decodificaCombinazione(sismico, tabelle, kt, c1, c2, r.combTaglio, id.approccio, id.gruppo, id.famiglia);
        r.taglioFiloMax = std::fabs(V[kt - 1]);
    }
    r.altezzaUtile = rs.altezzaUtileGovernante;
    r.verTaglio = rs.esitoTaglio;
    r.statoArmTaglio = rs.esitoArmaturaTaglio;
    r.armTaglioRich = rs.taglio.armTaglioRich;
    copiaTaglioSL(rs, r);
}

CalcArmaQuzeto::SezioneSL CalcArmaQuzeto::sezioneSL(int progetto, int dir, const std::vector<double>& M,
                                                    const std::vector<double>& V, const std::vector<double>* servizio,
                                                    RisulDir r, ApproccioTabelle tabelle, int c1, int c2,
                                                    const AzioniRaccolte* racc)
{
    SezioneSL s;
    if (progetto)
        r.areaInf = r.areaSup = 0;
    FormaSez forma;
    iniVertSezQuz(dir, forma);
    forma.base = 30;
    // Every layer at its own depth, the top y bars under the top x ones: a hogging
    // overhang's shear stretches them.
    BarreSezione barre;
    if (progetto)
        barreDaAree(dir, r.areaInf, r.areaSup, barre, true);
    else
        barreDaArchivio(dir, barre, true);
    // The foreign codes check the one-way shear at d from the face, d down to the lowest
    // bar as the engine takes it: the stored bars', or the layer a design lays its bars in.
    std::vector<double> taglioADistanza;
    const bool aDistanza = racc && normativa::estera(dati.normativa);
    if (aDistanza) {
        double yFerri = baricentroInferiore(dir);
        if (!progetto)
            for (int i = 0; i < barre.n; ++i)
                yFerri = i == 0 ? barre.pos[i].y : std::min(yFerri, barre.pos[i].y);
        const double d = dimensioni.Htot - yFerri;
        if (sezioneUgualeADistanza(dir, d))
            taglioADistanza = tagliADistanza(dir, *racc, d);
    }
    const std::vector<double>& taglio = taglioADistanza.empty() ? V : taglioADistanza;

    RisulSez2 rs;
    int esito = 0;
    std::optional<ProgettoSezione>& fatto = progettiSezione[dir - 1];
    if (!(progetto && fatto)) {
        CombinazioniSezione combinazioni{combinazioniFlessione(M, taglio), combinazioniFlessione(servizio[0]),
                                         combinazioniFlessione(servizio[1]), combinazioniFlessione(servizio[2])};
        MaterialeSezione mat = materialeSezione();
        OpzioniCalcSl opzSl;
        if (dati.verificheSLE) {
            opzSl.classeAmbiente = dati.ambiente;
            opzSl.sensibilitaArmature = dati.sensibArma;
        }
        if (progetto) {
            const bool conServizio = !servizio[0].empty() || !servizio[1].empty() || !servizio[2].empty();
            fatto = progettaSezione(forma, mat, std::move(combinazioni), opzSl, opzioniSezione(dir, false));
            const bool maggiore = fatto->esito.esito < 0 && richiedeSezioneMaggiore(fatto->esito.risultati);
            if (maggiore)
                segnaRidimensionamento();
            // Bars designed for the service checks as well that no layout holds (a check no
            // bar cures, the decompression or the formation of cracks, or widths only a side
            // too full of bars would meet): the section is designed for its ultimate actions,
            // and the design's checks on the bars it lays grow them for the service checks
            // bars cure, the others reported failed with their figures.
            const auto soloUltime = [&] {
                return CombinazioniSezione{combinazioniFlessione(M, taglio), combinazioniFlessione({}),
                                           combinazioniFlessione({}), combinazioniFlessione({})};
            };
            if (fatto->esito.esito <= 0 && !maggiore && conServizio)
                fatto = progettaSezione(forma, mat, soloUltime(), opzSl, opzioniSezione(dir, false));
            // A section no bars make pass in bending (a slab too thin for its moment, whose
            // concrete fails before more steel helps), or whose shear, torsion or seismic axial
            // load asks a larger section: the design takes the most bars that fit across the
            // base (which raise the shear the concrete resists, EN 1992-1-1 eq. 6.2.a), and
            // ends on the checks they fail, with their figures, rather than with no results.
            if (fatto->esito.esito <= 0)
                fatto = progettoPiuBarre(dir, forma, mat, soloUltime(), opzSl);
        } else {
            // What the section needs, for a foreign code's central band and for the excess of
            // the bars laid that shortens their development (ACI 318M-08 12.2.5): once a pass,
            // where the pass has not found it (a design has, from its own sections; a tall
            // footing's is its tie's).
            if (normativa::estera(dati.normativa) && risul.quzetoAlto != 1 &&
                areeRichieste[static_cast<size_t>(dir - 1)] < 0)
                areaRichiestaVerifica(dir, forma, mat, combinazioni, opzSl, barre,
                                      M.empty() ? 0.0 : *std::max_element(M.begin(), M.end()));
            EsitoSezione v = verificaSezione(forma, Barre::prime(barre.n, barre.pPos.data(), barre.area.data()),
                                             mat, std::move(combinazioni), opzSl, opzioniSezione(dir, true));
            esito = v.esito;
            rs = std::move(v.risultati);
            diagnostiche.accoda(v.messaggi);
        }
    }
    if (progetto) {
        // The design of the section, or the one this run made of it already on the same
        // actions.
        esito = fatto->esito.esito;
        rs = fatto->esito.risultati;
        if (esito > 0)
            leggiAreeSezione(fatto->areeLati, fatto->areeSpigoli, r.areaInf, r.areaSup);
        diagnostiche.accoda(fatto->esito.messaggi);
    }
    if (esito <= 0) {
        diagnostiche.errore("sezione", 20098, dir);
        s.risultati = r;
        return s;
    }
    copiaRisulSezioneSL(rs, M, V, tabelle, c1, c2, r);
    r.taglioADistanza = !taglioADistanza.empty();
    // The engine gives Asw/s (cm²/m); the bent bars are counted whole over the overhang.
    r.armTaglioRich = rs.taglio.armTaglioRich * lunghezzaPiegati(*this, dir);
    copiaServizioSL(rs, servizio, r);
    s.riuscita = true;
    s.risultati = r;
    return s;
}

ProgettoSezione CalcArmaQuzeto::progettoPiuBarre(int dir, const FormaSez& forma, const MaterialeSezione& mat,
                                                 CombinazioniSezione combinazioni, const OpzioniCalcSl& opzSl) const
{
    const double area = areaMassimaPosabile(dir, true);
    BarreSezione barre;
    barreDaAree(dir, area, 0, barre, true);
    ProgettoSezione p;
    p.esito = verificaSezione(forma, Barre::prime(barre.n, barre.pPos.data(), barre.area.data()), mat,
                              std::move(combinazioni), opzSl, opzioniSezione(dir, false));
    // As the engine's design gives them: the base side holds the bottom bars (a
    // parallelepiped's side 3, a truncated pyramid's side 5).
    const size_t base = dati.formaQuzeto == FormaPlinto::parallelepipedo ? 3 : 5;
    p.areeLati.assign(base + 1, 0.0);
    p.areeLati[base] = area;
    p.areeSpigoli.assign(base + 1, 0.0);
    return p;
}

void CalcArmaQuzeto::areaRichiestaVerifica(int dir, const FormaSez& forma, const MaterialeSezione& mat,
                                           const CombinazioniSezione& combinazioni, const OpzioniCalcSl& opzSl,
                                           const BarreSezione& barre, double momentoMassimo)
{
    const size_t k = static_cast<size_t>(dir - 1);
    // The area the bars laid need where they lie (ACI 318M-08 12.2.5: As,req of the section
    // as reinforced, at its own depth): the bars along the base scaled until the section's
    // least safety factor is 1, the others as they are. The factor follows the area nearly in
    // proportion; the engine's domain search finds it to some 1e-4, and it is taken as 1
    // within 5e-4 (0.05 % of the area).
    const size_t n = static_cast<size_t>(barre.n);
    std::vector<bool> base(n);
    double areaBase = 0;
    for (size_t i = 0; i < n; ++i) {
        base[i] = barre.pos[i].y < dimensioni.Htot / 2;
        areaBase += base[i] ? barre.area[i] : 0;
    }
    // The factor of the bars scaled by t, or nothing where the section cannot be verified.
    auto fattore = [&](double t) -> std::optional<double> {
        std::vector<double> aree(barre.area.begin(), barre.area.begin() + barre.n);
        for (size_t i = 0; i < n; ++i)
            aree[i] *= base[i] ? t : 1;
        const EsitoSezione v = verificaSezione(forma, Barre::prime(barre.n, barre.pPos.data(), aree.data()), mat,
                                               combinazioni, opzSl, opzioniSezione(dir, true));
        const double f = v.risultati.coefficienteSicurezza;
        if (v.esito <= 0 || !(f > 0) || !std::isfinite(f))
            return std::nullopt;
        return f;
    };
    if (areaBase > 0 && !sezioneSenzaMomento(momentoMassimo)) {
        // The secant through the last two scalings, from the bars laid and those scaled in
        // proportion to their factor; the scaling whose factor comes nearest 1 is taken.
        double t0 = 1, t1 = 0, migliore = 1, scarto = 1;
        std::optional<double> f0 = fattore(t0), f1;
        if (f0) {
            t1 = 1 / *f0;
            f1 = fattore(t1);
        }
        for (int passo = 0; f0 && f1 && passo < 12; ++passo) {
            if (std::fabs(*f1 - 1) < scarto)
                migliore = t1, scarto = std::fabs(*f1 - 1);
            if (scarto <= 1e-6 || *f1 == *f0)
                break;
            const double t = t1 + (1 - *f1) * (t1 - t0) / (*f1 - *f0);
            if (!(t > 0))
                break;
            t0 = t1, f0 = f1;
            t1 = t, f1 = fattore(t);
        }
        if (scarto <= 5e-4) {
            areeRichieste[k] = migliore * areaBase;
            return;
        }
    }
    // Without a moment to carry, or a section the scaled bars do not settle, the area its
    // design would lay.
    const ProgettoSezione p = progettaSezione(forma, mat, combinazioni, opzSl, opzioniSezione(dir, false));
    if (p.esito.esito <= 0)
        return;
    double inf = 0, sup = 0;
    leggiAreeSezione(p.areeLati, p.areeSpigoli, inf, sup);
    areeRichieste[k] = inf;
}

CalcArmaQuzeto::SezioniSL CalcArmaQuzeto::sezioniSL(int progetto, double areaX, double areaY,
                                                    const AzioniRaccolte& racc, const std::vector<double> (*sle)[3],
                                                    ApproccioTabelle tabelle)
{
    const int c1 = dati.tabSlu.numComb, c2 = dati.tabSlu2.numComb;
    const bool alto = risul.quzetoAlto == 1;
    SezioniSL s;
    s.direzioni = {risul.risulDirX, risul.risulDirY};
    // A tall footing's bottom bars are its tie's: a design sizes its section for the ultimate
    // actions alone, and checks the service ones on the bars it lays.
    const std::vector<double> senzaServizio[3];
    const bool servizio = !(progetto && alto);
    for (int dir = 1; dir <= 2; ++dir) {
        const size_t k = static_cast<size_t>(dir - 1);
        const SezioneSL sezione = sezioneSL(progetto, dir, k == 0 ? racc.M1 : racc.M2, k == 0 ? racc.V1 : racc.V2,
                                            servizio ? sle[k] : senzaServizio, s.direzioni[k], tabelle, c1, c2, &racc);
        s.direzioni[k] = sezione.risultati;
        s.raggiunte = dir;
        if (!sezione.riuscita)
            return s;
    }
    s.riuscita = true;
    // The area each tie needs, kept as the pass found it.
    std::array<double, 2> tiranti = {};
    for (size_t k = 0; k < 2 && alto; ++k) {
        dimensionaTirante(verificaTiranteDir(static_cast<int>(k) + 1, 0, nullptr).tirante,
                          tensioneTirante(*dati.materiale, dati.normativa), s.direzioni[k]);
        tiranti[k] = s.direzioni[k].areaInf;
    }
    // What each direction needs, for a foreign code's central band: the area its section was
    // designed for, or its tie's; a verification's section found its own.
    s.richieste = progetto || alto ? AreeRichieste{s.direzioni[0].areaInf, s.direzioni[1].areaInf} : areeRichieste;
    s.registraRichieste = normativa::estera(dati.normativa);
    if (progetto)
        return s;
    // A verification's results carry the areas of the stored bars it checked, as a
    // design's carry the areas it laid; a tall footing keeps below the area its tie needs,
    // with the tie's service stress and cracks on the bars checked, as its strength's.
    const std::array<AreeDirezione, 2> archivio = areeDaArchivio(datiArma);
    const double aree[2] = {areaX, areaY};
    for (size_t k = 0; k < 2; ++k) {
        archivio[k].scriviIn(s.direzioni[k]);
        if (!alto)
            continue;
        s.direzioni[k].areaInf = tiranti[k];
        if (dati.verificheSLE)
            verificaTiranteDir(static_cast<int>(k) + 1, aree[k], sle[k]).servizio.scriviIn(s.direzioni[k]);
    }
    return s;
}

void CalcArmaQuzeto::SezioniSL::scriviIn(RisulQuz& r) const
{
    for (int k = 0; k < raggiunte; ++k)
        (k == 0 ? r.risulDirX : r.risulDirY) = direzioni[static_cast<size_t>(k)];
    // Direction 2's section failing leaves no soil pressures that stand.
    if (!riuscita && raggiunte == 2)
        r.areaTensTerr = -1.0;
    if (riuscita && registraRichieste)
        scriviAreeRichieste(richieste, r);
}

CalcArmaQuzeto::ProgettoSL CalcArmaQuzeto::progettoSL(bool alto, const SezioniSL& sezioni, const AzioniRaccolte& racc,
                                                      const std::vector<double> (*sle)[3], ApproccioTabelle tabelle,
                                                      bool ultimo)
{
    ProgettoSL p;
    // The checks that follow read the bars of the pass's bar record, as a verification does.
    const RisulDir &x = sezioni.direzioni[0], &y = sezioni.direzioni[1];
    if (!progettaArmaturePosabili(x.areaInf, x.areaSup, y.areaInf, y.areaSup).posaIn(risul, datiArma)) {
        p.verificato = -1;
        return p;
    }
    // From here the design checks the bars it laid, where they lie.
    passoVerifica = true;
    p.verificato =
        verificaProgettoSL(alto, racc, sle, tabelle, dati.tabSlu.numComb, dati.tabSlu2.numComb, ultimo, p.tiranti);
    if (p.verificato < 0 || !normativa::estera(dati.normativa))
        return p;
    // A foreign tall footing's design anchors its ties beyond their nodes: straight bars
    // too short for their ld end in a standard hook. A foreign low footing's design hooks
    // the straight bars that do not develop straight beyond the column face; where the hook
    // does not develop them either, or cannot rise within the height, it says so. A
    // direction the design already said fails is not said again.
    DatiArmaQuz barre = datiArma;
    std::array<bool, 2> ok = {true, true};
    const char* controllo = alto ? "ancoraTiranti" : "sviluppoOltreFilo";
    if (alto) {
        const AncoraggiTiranti a = ancoraggiTiranti(dimensioni, dati.ingPilX, dati.ingPilY, barre,
                                                    *dati.materiale, dati.normativa, bandeVerificate(barre));
        barre.ancorDritti = a.ancorDritti;
        for (size_t k = 0; k < 2; ++k)
            ok[k] = a.direzioni[k].ok();
    } else {
        barre.ancorDritti = ancoraggioDrittiProgetto(dimensioni, dati.formaQuzeto, dati.ingPilX, dati.ingPilY, barre,
                                                     *dati.materiale, dati.normativa, bandeVerificate(barre),
                                                     areeRichiesteDi(risul), momentiFacce);
        const std::array<SviluppiOltreFilo, 2> s = sviluppiOltreFiloVerificati(barre);
        for (size_t k = 0; k < 2; ++k)
            ok[k] = s[k].ok();
    }
    p.ancorDritti = barre.ancorDritti;
    for (int dir = 1; dir <= 2; ++dir)
        if (!ok[static_cast<size_t>(dir - 1)] && ultimo && p.verificato == 1)
            diagnostiche.errore(controllo, 20099, dir);
    return p;
}

int CalcArmaQuzeto::calcolaSL(int progetto, double areaX, double areaY, int verifica)
{
    areeRichieste = areeRichiesteIgnote;
    passoVerifica = !progetto;
    risul.metodo = 1;
    // The comparisons are recorded where the pass ends; none is left from an earlier one.
    cancellaConfrontiSL(risul);
    iniziaAzioniFacce();
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo)
        dimensioni.Hmin = dimensioni.Htot;
    if (verifica && !caricoLimiteCompleto())
        return -1;
    // The design pass with the bottom areas given repeats the one without them but for the
    // punching check, which the sections do not see: it takes that pass's section designs.
    if (!(progetto && (areaX != 0 || areaY != 0)))
        progettiSezione[0] = progettiSezione[1] = std::nullopt;
    // Every code but D.M. 1996 takes its ultimate tables by approach.
    const ApproccioTabelle tabelle =
        dati.normativa == normativa::dm1996 ? ApproccioTabelle{} : ApproccioTabelle{dati.tipoApproccio};
    const ValutazioneSL valutazione = valutaTabelleSL(areaX, areaY, tabelle);
    valutazione.scriviIn(risul);
    registraPressioneAdottata(risul, dati);
    if (valutazione.esito < 0) {
        risul.areaTensTerr = -1.0;
        return -1;
    }
    const AzioniRaccolte& racc = valutazione.azioni;
    carichiTirante = racc.carichi;
    momentiFacce = racc.momentiFacce;
    // The diameters the combinations laid their rows with serve here as well.
    filePerUoutLontano(risul);

    std::vector<double> sle[2][3];
    const TabellaCarichi* tabSle[3] = {&dati.tabRara, &dati.tabFreq, &dati.tabQP};
    for (int t = 0; t < 3; ++t)
        sollecitazioniSLE(t + 1, *tabSle[t], sle[0][t], sle[1][t]);

    const bool alto = risul.quzetoAlto == 1;
    const SezioniSL sezioni = sezioniSL(progetto, areaX, areaY, racc, sle, tabelle);
    sezioni.scriviIn(risul);
    if (!sezioni.riuscita)
        return -1;
    areeRichieste = sezioni.richieste;
    const bool dato = areaX != 0 || areaY != 0;
    // The bars the end of the pass checks, and the ties it stresses: the stored bars and the
    // given areas, or those the design laid with the anchorage it chose.
    DatiArmaQuz barre = datiArma;
    TirantiSL tiranti{{sezioni.direzioni[0].tiro, sezioni.direzioni[1].tiro}, {areaX, areaY}};
    // Past the 1996 code the second design pass (areas given) is the one that stands.
    const bool ultimo = progetto && (dati.normativa == normativa::dm1996 || dato);
    if (progetto) {
        const ProgettoSL p = progettoSL(alto, sezioni, racc, sle, tabelle, ultimo);
        if (p.verificato < 0)
            return -1;
        barre = datiArma;
        barre.ancorDritti = p.ancorDritti.value_or(barre.ancorDritti);
        tiranti = p.tiranti;
    }
    const ChiusuraSL fine = chiudiSL(progetto, ultimo, dato, tiranti, barre);
    fine.scriviIn(risul, datiArma);
    // The shear and tie comparisons with the material the pass ran with, as the report prints them.
    registraConfrontiSL(risul, *dati.materiale, dati.normativa);
    return fine.riuscita() ? 1 : -1;
}

CalcArmaQuzeto::ChiusuraSL CalcArmaQuzeto::chiudiSL(int progetto, bool ultimo, bool dato, const TirantiSL& tiranti,
                                                    const DatiArmaQuz& barre)
{
    const bool alto = risul.quzetoAlto == 1;
    ChiusuraSL fine = alto ? chiudiSLAlto(ultimo, dato, tiranti, risul, barre) : chiudiSLBasso(dato, risul);
    // The punching bars checked against the rows asked for, as the report prints them.
    fine.confronti = confrontaArmaturaPunz(risul, barre);
    // The 1996 code's cone against the bars laid; a tall footing's end takes the cone's force
    // away (a tie takes its place), which leaves no comparison.
    if (!alto)
        fine.confrontiCono = confrontaArmaturaCono(risul, barre);
    // The bent bars against the areas the face sections' shear asks of them.
    fine.confrontiTaglio = confrontaArmaturaTaglio(risul, barre, punzonamentoNelTaglio(dati.normativa));
    // The foreign rules on the bars as they now stand, for the report to print, and their
    // development lengths, for the construction drawing to lay them by.
    if (normativa::estera(dati.normativa))
        fine.regole = regoleRegistrate(alto, barre);
    // The bars the pass ends with carry the anchorage a design chose.
    fine.ancorDritti = barre.ancorDritti;
    if (!progetto)
        fine.negativi = sbalziNegativi(true, AreeDirezione::delRecord(risul));
    return fine;
}

void CalcArmaQuzeto::ChiusuraSL::scriviIn(RisulQuz& r, DatiArmaQuz& arma) const
{
    if (alto) {
        for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
            d->armTaglioRich = 0;
            d->areaPunzSempl = 0;
            d->totPunzonamento = 0;
        }
        r.forzaPunz = 0;
    }
    if (piegati)
        piegati->scriviIn(r);
    if (file)
        file->scriviIn(r);
    for (size_t k = 0; k < 2; ++k)
        if (tensAcciaio[k])
            (k == 0 ? r.risulDirX : r.risulDirY).tensAcciaio = *tensAcciaio[k];
    if (alto) {
        scriviPuntoniNodi(puntoni, r);
        scriviTiranti(tiranti, r);
    }
    if (ancoraggi)
        scriviAncoraggi(*ancoraggi, r);
    lista_registrata::scriviOCancella<ListaArmaturaPunz>(r.aggiunti, confronti);
    lista_registrata::scriviOCancella<ListaArmaturaCono>(r.aggiunti, confrontiCono);
    lista_registrata::scriviOCancella<ListaArmaturaTaglio>(r.aggiunti, confrontiTaglio);
    if (regole)
        regole->scriviIn(r);
    arma.ancorDritti = ancorDritti;
    if (negativi)
        negativi->scriviIn(r);
}

BandeDritti CalcArmaQuzeto::bandeVerificate(const DatiArmaQuz& barre) const
{
    return bandeDelleBarre(dimensioni, dati.formaQuzeto, barre, *dati.materiale, areeRichiesteDi(risul));
}

std::array<SviluppiOltreFilo, 2> CalcArmaQuzeto::sviluppiOltreFiloVerificati(const DatiArmaQuz& barre) const
{
    const BandeDritti bande = bandeVerificate(barre);
    const AreeRichieste aree = areeRichiesteDi(risul);
    std::array<SviluppiOltreFilo, 2> s;
    for (size_t k = 0; k < 2; ++k)
        s[k] = sviluppoOltreFilo(dimensioni, dati.formaQuzeto, dati.ingPilX, dati.ingPilY, static_cast<int>(k) + 1,
                                 barre, *dati.materiale, dati.normativa, bande[k], aree[k], momentiFacce[k]);
    return s;
}

RegoleRegistrate CalcArmaQuzeto::regoleRegistrate(bool alto, const DatiArmaQuz& barre) const
{
    const AreeRichieste aree = areeRichiesteDi(risul);
    const BandeDritti bande = bandeVerificate(barre);
    RegoleRegistrate r;
    for (size_t k = 0; k < 2; ++k) {
        const int dir = static_cast<int>(k) + 1;
        r.regole[k] = regoleEstere(dimensioni, dati.formaQuzeto, dir, barre, *dati.materiale, aree[k]);
        r.sviluppi[k] = sviluppoBarre(dimensioni, dir, barre, *dati.materiale, dati.normativa, bande[k]);
    }
    if (!alto)
        r.oltreFilo = sviluppiOltreFiloVerificati(barre);
    return r;
}

CalcArmaQuzeto::ChiusuraSL CalcArmaQuzeto::chiudiSLAlto(bool ultimo, bool dato, const TirantiSL& tiranti,
                                                        const RisulQuz& prima, const DatiArmaQuz& barre) const
{
    ChiusuraSL fine;
    fine.alto = true;
    // A tie takes the place of the bent bars, and of the 1996 code's punching bars with them.
    if (dato && dati.normativa != normativa::dm1996)
        fine.file = posizioniPunzonamento(prima, dati.ingPilX, dati.ingPilY);
    else if (dato)
        fine.piegati = PiegatiSL{};
    for (size_t k = 0; k < 2; ++k)
        if (tiranti.aree[k] != 0)
            fine.tensAcciaio[k] = tiranti.tiri[k] / tiranti.aree[k];
    // The model's struts and nodes on the ties as they stand; the design pass that stands
    // says which direction no bar cures.
    const EsitoTirante t[2] = {verificaTiranteDir(1, 0, nullptr), verificaTiranteDir(2, 0, nullptr)};
    const LimitiPuntoni limiti = limitiPuntoni(*dati.materiale, dati.normativa, MetodoCalcolo::statiLimite);
    for (size_t k = 0; k < 2; ++k)
        fine.puntoni[k] = puntoniDirezione(t[k].modelli, t[k].modello, limiti);
    // The ties for the report, and a foreign code's anchorage of them on the bars as they
    // stand.
    fine.tiranti = {{{t[0].modello, t[0].governante}, {t[1].modello, t[1].governante}}};
    if (normativa::estera(dati.normativa)) {
        const BandeDritti bande = bandeVerificate(barre);
        auto ancoraggio = [&](int dir) {
            return ancoraggioTirante(dimensioni, dati.ingPilX, dati.ingPilY, barre, dir,
                                     *dati.materiale, dati.normativa, bande[static_cast<size_t>(dir - 1)]);
        };
        fine.ancoraggi = {ancoraggio(1), ancoraggio(2)};
    }
    if (ultimo)
        dicePuntoni(fine.puntoni, diagnostiche);
    return fine;
}

CalcArmaQuzeto::ChiusuraSL CalcArmaQuzeto::chiudiSLBasso(bool dato, const RisulQuz& prima) const
{
    ChiusuraSL fine;
    const RisulDir& rx = prima.risulDirX;
    const RisulDir& ry = prima.risulDirY;
    double P = 0, Q = 0;
    if (dati.normativa == normativa::dm1996) {
        P = rx.areaPunzSempl;
        Q = ry.areaPunzSempl;
    } else if (dato && punzonamentoNelTaglio(dati.normativa)) {
        // The punching bars carry one-way shear where the check counts them; elsewhere the
        // bent shear bars are laid for the whole of it.
        P = rx.numPunzonamento * prima.nFilePunz * areaDiametro(rx.diamPunzonamento);
        Q = ry.numPunzonamento * prima.nFilePunz * areaDiametro(ry.diamPunzonamento);
    }
    if (dati.normativa == normativa::dm1996) {
        fine.piegati = progettaPiegatiSL(*this, std::max(rx.armTaglioRich, P), std::max(ry.armTaglioRich, Q), prima);
    } else if (dato) {
        fine.piegati = progettaPiegatiSL(*this, std::max(rx.armTaglioRich - P, 0.0), std::max(ry.armTaglioRich - Q, 0.0), prima);
        fine.file = posizioniPunzonamento(prima, dati.ingPilX, dati.ingPilY);
    }
    return fine;
}
