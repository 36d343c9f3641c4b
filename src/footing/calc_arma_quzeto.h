#pragma once
// The footing reinforcement calculator: designs or verifies the bottom and top bars of the
// two directions on the vertical sections cut at the column faces, with the checks of each
// load combination (soil stresses, overturning, sliding, punching, overhang shear), by
// limit states or by allowable stresses; then the buildable bar layouts, the bent bars,
// the punching rows and the tie of a tall footing.
//
// Direction 1: bars along x, section across y, loaded by overhangs 1 and 3, results in
// risulDirX. Direction 2: bars along y, section across x, overhangs 2 and 4, risulDirY.
#include "footing/aree_richieste.h"
#include "footing/base_calc.h"
#include "footing/confronti_cono.h"
#include "footing/confronti_punzonamento.h"
#include "footing/confronti_taglio.h"
#include "footing/consegna_risultati.h"
#include "footing/contatto_base.h"
#include "footing/decodifica_combinazione.h"
#include "footing/esito_punzonamento.h"
#include "footing/ferri_piegati.h"
#include "footing/fessure_tirante.h"
#include "footing/gruppi_vuoti.h"
#include "footing/inviluppi_sl.h"
#include "footing/inviluppo_punzonamento.h"
#include "footing/posizioni_punzonamento.h"
#include "footing/puntoni_nodi.h"
#include "footing/regole_estere.h"
#include "footing/regole_registrate.h"
#include "footing/tirante_alto.h"
#include "footing/tiranti_registrati.h"
#include "footing/verifica_tirante.h"
#include "footing/verifica_punzonamento.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/punto2d.h"
#include "foundation/scorta.h"
#include "section_engine/calc_comm.h"
#include "section_engine/materiale_sezione.h"
#include "section_engine/progetta_sezione.h"

class DatiArmaQuz;
class RisulDir;
class FormaSez;
class RisulSez2;

// Bars of a section handed to the section engine: positions (cm) and areas (cm²), with
// room for every bar the engine may place.
struct BarreSezione {
    BarreSezione();
    int32_t n = 0;
    std::vector<Punto2D> pos;
    std::vector<Punto2D*> pPos;
    std::vector<double> area;
    void aggiungi(double x, double y, double a);
    // count bars of diameter d (mm) evenly from x1 to x2 at height y; none below 2.
    void fila(int count, double d, double x1, double x2, double y);
};

// What one load combination gives at the base and at the column faces.
struct EsitoCombinazione {
    EsitoSollevamento soll;
    AzioniBase base;
    EsitoRibaltamento rib;
    EsitoScorrimento scorr;
    double tensMax = 0, vertici[5] = {};
    double area = 0;                   // not above 0: no equilibrium, or a footing lifted
    int nPunti = 0;
    double xPunti[maxPuntiContatto] = {}, yPunti[maxPuntiContatto] = {};
    // The punching check: the simplified one's values, or the detailed one's record; its
    // result.
    EsitoPunzonamentoTA punz;
    PunzonamentoCombinazione punzDettagliato;
    int esitoPunz = 0;
    // Per direction (0: direction 1, 1: direction 2): the larger sagging face moment
    // (0 when both overhangs hog) and face shear (a magnitude) of its two overhangs, whether
    // that shear is a hogging overhang's, the more negative moment of an overhang that hogs
    // with its side (0 and 0 when none does), the larger bent-bar force and the strip
    // shears of the side that gives it.
    double M[2] = {}, V[2] = {};
    // Each direction's face moments, its two overhangs' in MomentiFacce's order.
    double Mfacce[2][2] = {};
    bool taglioNegativo[2] = {};
    double Mneg[2] = {};
    int latoNegativo[2] = {};
    double forza[2] = {};
    int latoForza[2] = {};
    double taglio[2][50] = {};
};

// The soil pressures of a combination into a record or an envelope: area, corners and the
// points where the neutral axis crosses the base.
template <class R>
void copiaTensioniTerreno(R& r, const EsitoCombinazione& e)
{
    r.areaTensTerr = e.area;
    r.nIntersezioniAsse = e.nPunti;
    for (int k = 0; k < 4; ++k)
        r.tensVertici[k] = e.vertici[k];
    if (e.nPunti == 1 || e.nPunti == 2)
        for (int k = 0; k < e.nPunti; ++k) {
            r.xAsseNeutro[k] = e.xPunti[k];
            r.yAsseNeutro[k] = e.yPunti[k];
        }
}

// Face moments and shears of every combination of the ultimate tables, in table order,
// with the soil pressures at the four corners and the factor on the weights they were
// worked from (all 0 for a combination left empty or without soil equilibrium). A shear is
// negative where a hogging overhang gives it: the section carries it on its top bars.
struct AzioniRaccolte {
    std::vector<double> M1, V1, M2, V2;
    std::vector<std::array<double, 4>> pressioni;
    std::vector<double> gammaPesi;
    // The water's pressure on the base the pressures hold (AzioniBase::pressioneAcqua).
    std::vector<double> pressioniAcqua;
    // Every combination evaluated, as a tall footing's ties take it (footing/modello_puntoni.h):
    // those of a table evaluated again in another group as well.
    std::vector<CaricoTirante> carichi;
    // The largest sagging moment of each face over the combinations collected.
    MomentiFacce momentiFacce = {};
    int n() const { return static_cast<int>(M1.size()); }
};

// What the ultimate tables of a limit-state pass hand to its sections and its end: 0, or
// -1 for a combination without soil equilibrium; the face actions of every combination;
// the envelopes, which the results take whatever the outcome, with the concrete's volume
// of the weights the tables took (none when no table had combinations).
struct ValutazioneSL {
    int esito = 0;
    AzioniRaccolte azioni;
    InviluppiSL inviluppi;
    std::optional<double> volumeQuzeto;
    // The code's groups the job holds no combination of.
    GruppiVuoti gruppiVuoti;
    // The one place the tables' values enter the results.
    void scriviIn(RisulQuz& r) const;
};

// The simplified punching an allowable-stress pass keeps: the combination of the largest
// stress among those whose column presses a cone within the base, and the cone's surface.
struct InviluppoPunzonamentoTA {
    double tauPunzMax = -1000.0, forzaPunz = 0, superficiePunz = 0;
    std::array<double, 2> areaPunzSempl = {};
    int32_t combPunzTA = 0;
    IdCombinazione idCombPunzTA;
};

// Of one direction of an allowable-stress pass: the face moments, the overturning, the
// largest face shear with its stress, and the largest force for the bent bars with the side
// whose strip shears give it (0: none) and those strip shears.
struct InviluppoDirezioneTA {
    InviluppoFaccia faccia;
    InviluppoRibaltamento ribaltamento;
    double taglioFiloMax = -1000.0, tensTaglio = 0, altezzaUtileTaglio = 0, bwTaglio = 0;
    int32_t combTaglio = 0;
    IdCombinazione idCombTaglio;
    double forzaPiegati = -1000.0, armTaglioRich = 0;
    int32_t combPiegati = 0;
    FamigliaCarichi famigliaPiegati = FamigliaCarichi::nessuna;
    int latoPiegati = 0;
    std::array<double, 50> strisce = {};

    void scriviIn(RisulDir& r) const;
};

// What the allowable-stress pass folds from its static table into its seismic one, from
// the start values of the pass (nothing of an earlier pass): the soil pressures and the
// largest N, each direction's face moments, overturning, shear and bent bars, the sliding,
// the simplified punching, the uplift and the overturning about each edge. The results take
// them once, whatever the outcome (scriviIn).
struct InviluppiTA {
    InviluppoTerreno terreno;
    // Every combination evaluated, as a tall footing's ties take it (footing/modello_puntoni.h).
    std::vector<CaricoTirante> carichiTirante;
    std::array<InviluppoDirezioneTA, 2> direzioni;
    InviluppoScorrimento scorrimento;
    InviluppoPunzonamentoTA punzonamento;
    InviluppoSollevamento sollevamento;
    std::array<InviluppoRibaltamento, 4> ribaltamentoBordi;
    // The combinations that lifted the footing, which have no overturning, and those checked.
    int sollevateRibaltamento = 0, verificateRibaltamento = 0;
    // The equilibrium checks of every combination checked (equilibrio_combinazioni.h).
    EquilibriCombinazioni equilibri;

    // Each value as a results record no check has written holds it but the folds' sentinels
    // (nMax, tauPunzMax, momentoFilo, taglioFiloMax and forzaPiegati -1000, rapportoKrMin and
    // rapportoScorrMin 1500); the cone's surface is the footing's,
    // whatever the combinations.
    static InviluppiTA inizio(double superficiePunz);
    void scriviIn(RisulQuz& r) const;
};

// What the tables of an allowable-stress pass hand to its sections: 0, or -1 for a
// combination without soil equilibrium; the envelopes, which the results have taken.
struct ValutazioneTA {
    int esito = 0;
    InviluppiTA inviluppi;
};

// The bottom and top areas of a direction's section (cm²), and the force of its tie where a
// tall footing's tie gives them; the results take them as they are.
struct AreeDirezione {
    double areaInf = 0, areaSup = 0;
    std::optional<double> tiro;
    void scriviIn(RisulDir& r) const;
    // Each direction's areas as the results hold them.
    static std::array<AreeDirezione, 2> delRecord(const RisulQuz& r);
};

// The stresses of a section under allowable stresses (kg/cm²): the concrete's largest, the
// steel's smallest and largest.
struct TensioniTA {
    double cls = 0, accMin = 0, accMax = 0;
};

// The end of a low footing's allowable-stress pass, of each direction: the areas its
// section is stressed on and its stresses, of the sections verified in order (the one the
// engine could not verify has none: zero).
struct ChiusuraBassaTA {
    std::array<AreeDirezione, 2> aree;
    std::array<TensioniTA, 2> tensioni;
    int verificate = 0;
    void scriviIn(RisulQuz& r) const;
};

// A direction's shear on the depth of the bars a design laid: the face shear's stress with
// the depth and width it is worked on, the bent bars' force with the area it asks; each only
// where the envelope has one.
struct TaglioBarrePosate {
    std::optional<TaglioTA> faccia;
    std::optional<double> forzaPiegati, armTaglioRich;
    void scriviIn(RisulDir& r) const;
};

// The end of a tall footing's allowable-stress pass, of each direction: the areas its tie is
// checked on and the tie's steel stress; the punching and bent bars a tie takes the place of
// are none.
struct ChiusuraAltaTA {
    std::array<AreeDirezione, 2> aree;
    std::array<double, 2> tensAcciaio = {};
    void scriviIn(RisulQuz& r) const;
};

// What one ultimate table hands on: 0, or -1 for a combination without soil equilibrium;
// the envelopes with its combinations folded in.
struct EsitoTabellaSL {
    int esito = 0;
    InviluppiSL inviluppi;
};

// The bars a design lays for the areas of each direction: the areas they give, the
// stirrup-bars' and straight bars' diameters and counts, and the smallest bottom count used;
// those of the directions it reached, the one with more bars than a job can hold the last
// (riuscita false). The results take them once, and the calculator's bar record, which the
// checks read, the bars of a design that laid them all (posaIn: riuscita).
struct ArmatureProgettate {
    struct Direzione {
        double areaInf = 0, areaSup = 0, diamStaffoni = 0, diamDritti = 0;
        int32_t numStaffoni = 0, numDritti = 0;
        int extraFine = 0;
    };
    std::array<Direzione, 2> direzioni;
    int raggiunte = 0;
    bool riuscita = true;
    void scriviIn(RisulQuz& r, DatiArmaQuz& arma) const;
    bool posaIn(RisulQuz& r, DatiArmaQuz& arma) const;
    std::array<AreeDirezione, 2> aree() const;
};

// A tall footing's ties as a limit-state pass ends with them, of each direction: the force
// and the area of steel it stresses.
struct TirantiSL {
    std::array<double, 2> tiri = {}, aree = {};
};

class CalcArmaQuzeto : public BaseCalc {
public:
    static constexpr int nStrisce = 50;

    // What a pass hands the next pass of the same run, besides the bar record (which goes
    // through the driver): the few values of its results the next one takes
    // (ConsegnaRisultati), whose results start new; its section designs, which the design
    // pass with the bottom areas given takes; and what the run works out once whatever the
    // bars (the face actions, the punching perimeters). Each pass runs on a calculator of
    // its own.
    struct Seguito;

    explicit CalcArmaQuzeto(const DatiCalcolo& dati);
    // A later pass of a run, from what the pass before handed on: its results start new,
    // with the values handed on.
    CalcArmaQuzeto(const DatiCalcolo& dati, Seguito seguito);
    // What this pass hands the next, its results included (take it before them); the
    // calculator is done with.
    Seguito seguito();
    // The face actions' room is kept for the next run.
    ~CalcArmaQuzeto();

    // --- bar layouts, bent bars, punching rows, tie
    // Whether two crossed layers of bars of diameter d (mm) fit in the footing's height with
    // both covers: a design lays no others.
    bool diametroPosabile(double d) const;
    // The largest area one layer of the bars a design may lay holds across direction dir's
    // width at the least clear spacing (cm²); of the top bars, the most a job holds.
    double areaMassimaPosabile(int dir, bool inferiore) const;
    // Diameter and count for the area A over the width W; returns the smallest count used;
    // of the diameters of the list that the height holds, where there are some.
    int scegliFerri(double W, double A, int nMin, bool ferriL, double s, double S, double dMin,
                    int g, double& diam, int& num) const;
    int progettaArmaturaDirezione(int dir, double& areaInf, double& areaSup, double& diamStaffoni,
                                  double& diamDritti, int& numStaffoni, int& numDritti) const;
    // Not riuscita, with its message, when a direction would need more bars than a job can
    // hold. The foreign codes' bars are at least those of the smallest flexural area, no
    // farther apart than its largest spacing.
    ArmatureProgettate progettaArmature(double areaInfX, double areaSupX, double areaInfY, double areaSupY);
    // The same, where a direction would need more bars than a job holds, with each area no
    // larger than the most that fit across the base (areaMassimaPosabile), without the message.
    ArmatureProgettate progettaArmaturePosabili(double areaInfX, double areaSupX, double areaInfY,
                                                double areaSupY);
    // More straight bars in direction dir, of its diameter, until the bars along the base
    // (with the bottom legs of closed stirrup-bars) are on average no farther apart than
    // passoMassimo; the bottom area follows.
    void infittisciFerri(int dir, double passoMassimo, ArmatureProgettate::Direzione& r) const;
    // The short direction of a rectangular footing under a foreign code (regole_estere.h
    // disposizioneBanda): more straight bars until its central band carries gammaS of the
    // steel the direction needs, the sides the rest, and no two neighbouring bars, in the
    // band or beside it, lie farther apart than the need's largest spacing; the bottom area
    // follows.
    void posaBanda(int dir, const NecessitaBanda& necessita, ArmatureProgettate::Direzione& r) const;
    // The tie of direction dir (footing/verifica_tirante.h) under the ultimate combinations
    // the pass evaluated (carichiTirante); with sle (the face moments of the service
    // combinations, 0 rare, 1 frequent, 2 quasi-permanent) its service checks on the stored
    // bars of area As.
    EsitoTirante verificaTiranteDir(int dir, double area, const std::vector<double>* sle) const;
    // The ultimate combinations of the pass as the ties take them, in the order evaluated.
    std::vector<CaricoTirante> carichiTirante;
    // The largest moment of each face over the ultimate combinations of the pass, which
    // decides where a foreign low footing's bars develop.
    MomentiFacce momentiFacce = {};
    // All five actions below 0.1: a combination left empty, neither evaluated nor written.
    static bool combinazioneVuota(const TabellaCarichi& t, int i);
    // Runs the bearing capacity before a verification; false (reported) when the run did
    // not complete, which leaves no usable allowable stress nor axial-load limit.
    bool caricoLimiteCompleto();

    // --- one combination, both paths
    // A footing the column (or the water) lifts out of the ground (e.soll) is left there: its
    // overturning and sliding are worked, not its soil pressures nor what follows from them
    // (e.area 0).
    // The weights are those of the combination's family. The simplified punching check's
    // resistance and surface are e.punz's.
    void valutaCombinazione(double areaX, double areaY, double N, double Mx, double My,
                            double Tx, double Ty, const PesiPropri& pesi, EsitoCombinazione& e);
    // The hogging overhangs of the pass checked on the top bars of each direction (stored
    // bars, or the designed ones): a direction without top bars is not verified (20096
    // shown when avvisa). False when the engine could not run.
    bool verificaSbalziNegativi(bool avvisa = true);
    // What that check finds on each direction's areas aree under the pass's hogging moments,
    // leaving the record as it is: each direction's values, those of the directions it
    // reached when the engine could not run (the one it stopped at without its stresses, its
    // verdict as the record had it).
    struct SbalzoNegativo {
        double sic = 0, tensCls = 0;
        int32_t esito = RisulDir::nessunNegativo;
    };
    struct SbalziNegativi {
        std::array<SbalzoNegativo, 2> direzioni;
        int raggiunte = 0;
        bool riuscita = true;
        void scriviIn(RisulQuz& r) const;
    };
    SbalziNegativi sbalziNegativi(bool avvisa, const std::array<AreeDirezione, 2>& aree);
    // A design verified on the bars it laid out: where a direction fails a check that more
    // bars cure (bending, the service checks, the hogging overhang, the allowable
    // stresses), its areas grow and its bars are laid out again. 1 the bars pass; 0 they
    // still fail after the last round, or a tall footing fails what no bar cures (20099
    // shown); -1 a section could not be run.
    // avvisa: the design pass whose bars stand says when they still fail.
    // tiranti: a tall footing's ties as the last round checked them.
    int verificaProgettoSL(bool alto, const AzioniRaccolte& racc, const std::vector<double> (*sle)[3],
                           ApproccioTabelle tabelle, int c1, int c2, bool avvisa, TirantiSL& tiranti);
    // The allowable-stress design's: each round on the bars it laid (barre, which the results
    // and the bar record hold) under the pass's face moments (direzioni).
    int verificaProgettoTA(bool alto, ArmatureProgettate barre, const std::array<InviluppoDirezioneTA, 2>& direzioni);
    // The bars laid out again for the areas of each direction grown by fattore (bottom,
    // top).
    ArmatureProgettate armatureIngrandite(const std::array<AreeDirezione, 2>& aree, const double (*fattore)[2]);
    // The top bars of direction k under its most negative face moment: limit states, the
    // engine's safety factor; allowable stresses, the concrete and steel stresses.
    // Nothing where the engine could not run.
    std::optional<SbalzoNegativo> verificaNegativo(int k, double momento, double areaInf, double areaSup);

    // --- limit-state evaluation of the ultimate tables
    // The combinations of one table (its approach, group and family in id) on the weights
    // of its family, folded into the envelopes inv, each into its own record of the table's
    // file. Esito -1: a combination without soil equilibrium (20069 told), which ends the
    // table. Appends the face actions of every combination when raccolte is given.
    // The combinations as the ties take them go to carichi, where given.
    EsitoTabellaSL valutaTabellaSL(double areaX, double areaY, const TabellaCarichi& tab, const IdCombinazione& id,
                                   const PesiPropri& pesi, InviluppiSL inv, AzioniRaccolte* raccolte,
                                   std::vector<CaricoTirante>* carichi = nullptr);
    // The ultimate tables of a pass in the order of the code's approach, from the start
    // values of the governing checks; what they hand to the sections and the end of the
    // pass.
    ValutazioneSL valutaTabelleSL(double areaX, double areaY, ApproccioTabelle tabelle);

    // --- sections of the two directions
    // Outline of the vertical section of a direction, y up from the base; false (with the
    // warning box) for a wrong direction or shape.
    bool iniVertSezQuz(int dir, FormaSez& forma) const;
    // Equivalent bars of two areas: two at the top corners, five along the base.
    // For the checks that stretch the top bars (negativo: the hogging moment, and the
    // limit-state section whose shear may be a hogging overhang's) they lie at their own
    // depth: the y ones under the x ones.
    void barreDaAree(int dir, double areaInf, double areaSup, BarreSezione& b, bool negativo = false) const;
    // The bars stored in the reinforcement record for the direction; for the checks that
    // stretch the top bars the top y bars lie under the top x ones.
    void barreDaArchivio(int dir, BarreSezione& b, bool negativo = false) const;
    // The stored bars along the base of the direction: the straight ones and the bottom legs
    // of closed stirrup-bars (the tie's bars), and with piegati the bent bars counted in
    // bending.
    void posaBarreBase(int dir, BarreSezione& b, bool piegati) const;
    MaterialeSezione materialeSezione() const;
    // Bottom and top areas of the bars a design placed on the section's sides and corners,
    // side by side from side 0 (intermediate bars, and the bar at the side's first corner).
    void leggiAreeSezione(const std::vector<double>& lati, const std::vector<double>& angoli,
                          double& areaInf, double& areaSup) const;
    // The engine options of the section of direction dir (1 x, 2 y), on the stored bars
    // or on the areas of a design.
    OpzioniCalcComm opzioniSezione(int dir, bool barreArchivio) const;

    // --- limit-state path
    // 1 done; negative: a failed evaluation, section or bearing-capacity run.
    int calcolaSL(int progetto, double areaX, double areaY, int verifica);
    // The section of direction dir on the pass's actions: the direction's results r with the
    // section's values taken in, a design's areas those it found (zero where it found none);
    // not riuscita, with 20098, where the engine could not run. With the collected actions
    // (racc), a foreign code checks the one-way shear at d from the column face
    // (tagliADistanza).
    struct SezioneSL {
        bool riuscita = false;
        RisulDir risultati;
    };
    SezioneSL sezioneSL(int progetto, int dir, const std::vector<double>& M, const std::vector<double>& V,
                        const std::vector<double>* servizio, RisulDir r, ApproccioTabelle tabelle, int c1, int c2,
                        const AzioniRaccolte* racc = nullptr);
    // What the sections of a limit-state pass find before a design lays its bars: each
    // direction's results with its section's values (of the directions reached, the one
    // whose section could not be run the last), a tall footing's tie in place of its
    // section's bottom area, a verification's stored bars with the service checks of its
    // ties, and the bottom area each direction needs. The results take them once (scriviIn),
    // whatever the outcome.
    struct SezioniSL {
        std::array<RisulDir, 2> direzioni;
        int raggiunte = 0;
        bool riuscita = false;
        AreeRichieste richieste = areeRichiesteIgnote;
        bool registraRichieste = false;
        void scriviIn(RisulQuz& r) const;
    };
    SezioniSL sezioniSL(int progetto, double areaX, double areaY, const AzioniRaccolte& racc,
                        const std::vector<double> (*sle)[3], ApproccioTabelle tabelle);
    // What a design pass does with what its sections found: the bars it lays for their
    // areas (in the pass's results and bar record, which its checks read), the rounds that
    // verify them (verificaProgettoSL: 1, 0, or -1 when a section could not be run or the
    // bars not laid), with a tall footing's ties as the last round checked them, and under a
    // foreign code the anchorage of its straight bars (a tall footing's beyond the ties'
    // nodes, a low one's beyond the column face), which the bars the pass ends with take.
    struct ProgettoSL {
        int verificato = 1;
        std::optional<double> ancorDritti;
        TirantiSL tiranti;
    };
    ProgettoSL progettoSL(bool alto, const SezioniSL& sezioni, const AzioniRaccolte& racc,
                          const std::vector<double> (*sle)[3], ApproccioTabelle tabelle, bool ultimo);
    // The one-way shear of direction dir of every collected combination on the section cut
    // d cm out from the column face, the larger of its two overhangs as at the face (ACI
    // 318M-08 11.11.1.1(a) with 11.1.3.1, ACI 318M-05 11.12.1.1(a) with 11.1.3.1). The
    // section there must be that of the face: of a truncated pyramid, under the top face.
    std::vector<double> tagliADistanza(int dir, const AzioniRaccolte& racc, double d) const;
    bool sezioneUgualeADistanza(int dir, double d) const;
    // Face moments of the direction's service combinations: table 1 rare, 2 frequent, 3
    // quasi-permanent.
    void sollecitazioniSLE(int tabella, const TabellaCarichi& tab, std::vector<double>& M1,
                           std::vector<double>& M2);
    void copiaRisulSezioneSL(const RisulSez2& rs, const std::vector<double>& M,
                             const std::vector<double>& V, ApproccioTabelle tabelle, int c1, int c2, RisulDir& r) const;
    // The end of a limit-state pass, worked from the results as its sections and a design's
    // rounds left them (prima) and the bars it ends with, written into the results and the
    // bar record once (scriviIn): a tall footing's tie stresses, struts and nodes, ties and
    // their anchorage under a foreign code, with no bent, simplified punching or shear bars
    // (a tie takes their place); a low footing's bent bars; the punching rows where the
    // bottom areas are given; the punching bars against the rows asked for and the cone, the
    // bent bars against the face sections' shear; a foreign code's rules and development lengths; the
    // anchorage of the straight bars a design chose; a verification's hogging overhangs (its
    // end: not riuscita when the engine could not run).
    struct ChiusuraSL {
        bool alto = false;
        std::optional<PiegatiSL> piegati;
        std::optional<PosizioniPunz> file;
        std::array<std::optional<double>, 2> tensAcciaio;
        std::array<PuntoniDirezione, 2> puntoni;
        std::array<TiranteRegistrato, 2> tiranti;
        std::optional<std::array<AncoraggioTirante, 2>> ancoraggi;
        std::optional<ConfrontiArmaturaPunz> confronti;
        std::optional<ConfrontiCono> confrontiCono;
        std::optional<ConfrontiTaglio> confrontiTaglio;
        std::optional<RegoleRegistrate> regole;
        double ancorDritti = 0;
        std::optional<SbalziNegativi> negativi;
        bool riuscita() const { return !negativi || negativi->riuscita; }
        void scriviIn(RisulQuz& r, DatiArmaQuz& arma) const;
    };
    // A tall footing's, on its ties as the pass ends with them.
    ChiusuraSL chiudiSLAlto(bool ultimo, bool dato, const TirantiSL& tiranti, const RisulQuz& prima,
                            const DatiArmaQuz& barre) const;
    // A low footing's: dato, bottom areas given.
    ChiusuraSL chiudiSLBasso(bool dato, const RisulQuz& prima) const;
    // Either, with what follows on the bars barre: ultimo, the design pass that stands.
    ChiusuraSL chiudiSL(int progetto, bool ultimo, bool dato, const TirantiSL& tiranti, const DatiArmaQuz& barre);

    // --- allowable-stress path
    // 0 done; -1 a combination without soil equilibrium, a refused bearing-capacity run
    // or a section that could not be designed.
    int calcolaTA(int progetto, int verifica);
    // The static and the seismic table, both under the weights of the static family.
    ValutazioneTA valutaCombinazioniTA(const PesiPropri& pesi);
    int valutaTabellaTA(const TabellaCarichi& tab, FamigliaCarichi famiglia, const PesiPropri& pesi,
                        InviluppiTA& inviluppi);
    // The areas a design lays the bars of direction dir for, from its section under the face
    // moment M (none for a verification, which takes the stored bars); nothing, with 20098,
    // when the section could not be designed.
    std::optional<AreeDirezione> sezioneTA(int progetto, int dir, double M);
    // Nothing (20098 shown) when the engine could not verify the section.
    std::optional<TensioniTA> verificaSezioneTA(int dir, double M, double areaInf, double areaSup,
                                                bool negativo = false);

    RisulDir& risulDir(int dir);
    const RisulDir& risulDir(int dir) const;


    // The actions at the face of an overhang: moment, shear and the running shear of each
    // of its nStrisce strips.
    struct AzioniFacciaSbalzo {
        double M = 0, V = 0;
        std::array<double, nStrisce> taglio = {};
    };
    // The actions at the face of overhang lato under the soil pressures sigma, with the
    // factor gammaPesi of the weights of their combination, as sollecitazioniSezione gives
    // them; worked out once per run.
    AzioniFacciaSbalzo azioniFaccia(int lato, const double* sigma, double gammaPesi, double pressioneAcqua);
    // A pass starts asking for the face actions from the first.
    void iniziaAzioniFacce();

private:
    std::vector<double> diametriOrdinati;
    // The face actions of one overhang, with the soil pressures and the factor on the
    // weights they were worked from.
    struct AzioniFaccia {
        int lato = 0;
        double sigma[4] = {}, gammaPesi = 0, pressioneAcqua = 0;
        AzioniFacciaSbalzo azioni;
    };
    // The face actions of the run in the order a pass asks for them, and the next one; in
    // the room an earlier run left.
    static Scorta<AzioniFaccia>& scortaFacce();
    std::vector<AzioniFaccia> azioniFacce = scortaFacce().prendi();
    size_t prossimaFaccia = 0;
    // Where the face actions of an overhang under given soil pressures and weights were
    // stored, by a hash of those values: a table asked for again within a pass (the seismic
    // table in both groups of Approach 1, under the same unfactored weights) reads them back.
    std::unordered_multimap<size_t, size_t> indiceFacce;
    const AzioniFaccia* cercaFaccia(int lato, const double* sigma, double gammaPesi, double pressioneAcqua,
                                    size_t chiave) const;
    // The section designs of the design pass without bottom areas, for the one with them.
    std::array<std::optional<ProgettoSezione>, 2> progettiSezione;
public:
    struct Seguito {
        Seguito() = default;
        Seguito(Seguito&&) = default;
        Seguito& operator=(Seguito&&) = default;
        // The face actions' room goes back to the store, as a calculator's does: the run
        // after finds it again.
        ~Seguito();
        std::array<std::optional<ProgettoSezione>, 2> progettiSezione;
        std::vector<AzioniFaccia> azioniFacce;
        std::unordered_multimap<size_t, size_t> indiceFacce;
        MemoriaPerimetri memoriaPerimetri;
        ConsegnaRisultati risultati;
    };
private:
    // The bottom area each direction needs (footing/aree_richieste.h), found by the pass.
    AreeRichieste areeRichieste = areeRichiesteIgnote;
    // A section whose design found no bars, bent by its ultimate actions: the most bars that
    // fit across the base (areaMassimaPosabile), verified.
    ProgettoSezione progettoPiuBarre(int dir, const FormaSez& forma, const MaterialeSezione& mat,
                                     CombinazioniSezione combinazioni, const OpzioniCalcSl& opzSl) const;
    // A verification's: the area the bars along the base of a foreign code's direction need
    // for the combinations it checks (combinazioni, whose largest face moment is given), at
    // the depth they lie in barre, for a short direction's band and the development of the
    // bars; where no moment bends the section, or the scaled bars do not settle, the area its
    // design would lay; unknown where that design could not be made.
    void areaRichiestaVerifica(int dir, const FormaSez& forma, const MaterialeSezione& mat,
                               const CombinazioniSezione& combinazioni, const OpzioniCalcSl& opzSl,
                               const BarreSezione& barre, double momentoMassimo);
    // The straight bars of both directions as a foreign code's check lays them, on the areas
    // the results record: the layout its rules, the tie's anchorage and the development
    // lengths recorded for the drawing all take.
    BandeDritti bandeVerificate(const DatiArmaQuz& barre) const;
    // A low footing's bottom bars of both directions developed beyond the column face, as
    // they stand, on the areas the results record.
    std::array<SviluppiOltreFilo, 2> sviluppiOltreFiloVerificati(const DatiArmaQuz& barre) const;
    // The foreign rules, development lengths and (a low footing's) development beyond the
    // column face of the bars barre as they stand, on the areas the results record.
    RegoleRegistrate regoleRegistrate(bool alto, const DatiArmaQuz& barre) const;
    double areaDiametro(double d) const;
};
