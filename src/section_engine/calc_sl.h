#pragma once
// The limit-state section engine: the section properties and the principal frame, the
// strain planes of the ultimate states, the N-M interaction domain and the safety
// factor of a combination. Axial force is negative in compression; strains are
// positive in tension. Loads of the ultimate table are moved to the centroid and
// turned into the principal axes at construction, in place.
#include "data/dati_soll.h"
#include "section_engine/calc_comm.h"
#include "section_engine/governante.h"
#include "section_engine/legge_calcestruzzo.h"
#include "section_engine/piano_deformazione.h"
#include "section_engine/proprieta_contorno.h"
#include "section_engine/sezione_ruotata.h"
#include "section_engine/sezioni_ruotate.h"
#include "section_engine/taglio_ntc.h"
#include "section_engine/taglio_in_lavoro.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// The options of the limit-state engine; the footing gives 0 to every one.
struct OpzioniCalcSl {
    int32_t modoDominio = 0;         // minimum-eccentricity rule of the domain
    uint8_t eccMinimaRichiesta = 0;
    uint8_t eccMinimaSoloPilastri = 0;
    int32_t modoDominio2 = 0;        // moment-shift rule of the domain
    double lunghLibera2 = 0, lunghLibera1 = 0;
    uint8_t opzioneTaglio2 = 0, opzioneTaglio1 = 0;
    int32_t classeAmbiente = 0;
    int32_t sensibilitaArmature = 0;
    uint8_t opzioneTaglio3 = 0, opzioneTorsione = 0;
};

// The value form of a verification (verifica_sezione.h), which alone runs the engine's own.
struct SezioneDaVerificare;
struct Barre;
struct CombinazioniSezione;
struct OpzioniVerifica;
struct StatoDiProgetto;
struct EsitoSezione;
struct ProgettoSezione;

// Angles of a vector whose components below 1 count as 0.
double angoloVettore(double x, double y);
double angoloVettore2Pi(double x, double y);
double angoloVettoreRif(double x, double y, double riferimento);
double angoloVettore2PiRif(double x, double y, double riferimento);

class CalcSl : public CalcComm {
public:
    // The engine keeps the exact area of a round shape in the shape it is given.
    CalcSl(RisulSez2* risul, int32_t* nFerri, double* areeFerri,
           Punto2D* const* coordFerri, MaterialeSezione* materiale, FormaSez* formaSez,
           DatiSoll* soll, DatiSoll* sollRare, DatiSoll* sollFrequenti, DatiSoll* sollQuasiPerm,
           const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni);
    // The same on a shape it leaves as it is.
    CalcSl(RisulSez2* risul, int32_t* nFerri, double* areeFerri,
           Punto2D* const* coordFerri, MaterialeSezione* materiale, const FormaSez& formaSez,
           DatiSoll* soll, DatiSoll* sollRare, DatiSoll* sollFrequenti, DatiSoll* sollQuasiPerm,
           const OpzioniCalcSl& opzioniSl, const OpzioniCalcComm& opzioni);
    // The same on the shape's section as analysed already.
    CalcSl(RisulSez2* risul, int32_t* nFerri, double* areeFerri,
           Punto2D* const* coordFerri, MaterialeSezione* materiale, const FormaSez& formaSez,
           const SezioneAnalizzata& analizzata, DatiSoll* soll, DatiSoll* sollRare,
           DatiSoll* sollFrequenti, DatiSoll* sollQuasiPerm, const OpzioniCalcSl& opzioniSl,
           const OpzioniCalcComm& opzioni);

    // The resultants of the four planes that bound the regions of the domain: the start of
    // regions 1, 2 and 3 and the end of region 3.
    struct ConfiniDominio {
        double sforzi[4] = {}, momentiX[4] = {}, momentiY[4] = {};
    };
    // A plane of the domain found at the angle theta and its resultant, the moments in the
    // principal frame.
    struct PuntoDominio {
        double theta = 0;
        int regione = 0;
        PianoDeformazione piano;
        double n = 0, mx = 0, my = 0;
    };
    // What the domain's integration keeps from one verification to the next of the same
    // section: the last turned sections with the widths of their strips and their boundary
    // states, each kept with everything it was worked from, so that reuse is sound.
    struct CacheDominio {
        // The turned sections, each with the widths of its strips.
        SezioniRuotate ruotate;
        // The boundary states of each kept turned section, with what else they were worked
        // from (dati: the material's laws, the strips, the bar areas); none for a section
        // turned afresh.
        struct ConfiniTenuti {
            std::vector<double> dati;
            ConfiniDominio confini;
            // The planes found at a given N on this section with these values (the strips are
            // among them), by the N, the tolerance and the principal angle they were found
            // with, compared bit for bit: dropped with the boundary states. A design verifies
            // one trial after another, and each combination without axial force asks for the
            // same plane again.
            struct PuntoTrovato {
                double n, tolleranza, alfa;
                std::optional<PuntoDominio> punto;
            };
            std::vector<PuntoTrovato> punti;
        };
        // The planes kept for each section, the oldest dropped first.
        static constexpr size_t puntiTenutiMassimi = 32;
        ConfiniTenuti confini[SezioniRuotate::capienza];
        // The room the values of a section are gathered in before they are looked for.
        std::vector<double> datiConfini;
    };
    // The verifications of this engine keep their boundary states and widths in c (a
    // design hands its trials its own), which outlives them.
    void usaCacheDominio(CacheDominio* c) { cache = c; }
    // The strain region of the last plane a search found, 1 to 5.
    int regioneUltimoPiano() const { return regioneFinale; }
    // A combination of the last verification found no stirrup legs in its direction.
    bool senzaBracciTaglio() const { return esitoComb.senzaBracci; }
    // The shear and torsion outcomes the combinations of the last verification left.
    const UltimiTaglioTorsione& ultimiTaglioTorsione() const { return esitoComb.ultimi; }

    // The steps of a check one by one; each writes its outcome into the record.
    void eccentricitaMinime(double* ecc2, double* ecc1, double* dim2, double* dim1);
    // --- interaction domain
    double tensioneCls(double eps) const;
    // The same law with the material's constants read once.
    LeggeCalcestruzzo leggeCalcestruzzo() const;
    double tensioneAcciaio(double eps) const;
    // The principal axes' angle to the section's x axis (radians).
    double alfaAssiPrincipali() const { return sezione.alfa; }
    // The uniform tension and uniform compression (eps_c2) states: N and the moments in
    // the principal frame.
    struct ResistenzeAssiali {
        double nT = 0, mxT = 0, myT = 0;
        double nC = 0, mxC = 0, myC = 0;
    };
    // The bar total, the axial resistances and the compressive limit of the domain, as
    // every verification sets them before its combinations.
    ResistenzeAssiali impostaResistenzeAssiali();
    // The plane of the ultimate state a search found for a combination and what it resists.
    struct PianoUltimo {
        double sicurezza = -1;         // -1 when no plane was found
        bool converge = false;
        bool momentiNulli = false;     // the load ray: both moments below 1, factor 0
        double angolo = 0;             // of the neutral axis
        int regione = 0;               // the strain region of the domain, 1 to 5
        double nRes = 0, mxRes = 0, myRes = 0;   // the resisting forces, principal frame
        double cx = 0, cy = 0;         // the centre of the domain's section at that N
        std::vector<double> deformFerri;   // the bars' strains
        std::vector<double> deformVertici;   // the outline's vertices' strains
        // The neutral axis a x + b y + c = 0 in the section's frame and the outline of the
        // compressed part.
        double a = 0, b = 0, c = 0;
        std::vector<double> xReagente, yReagente;
    };
    // Safety factor of ultimate combination i at constant N, and the same along the load
    // ray (both moments below 1: factor 0, momentiNulli), the shear shifting the moments
    // at the strut inclination cotTheta. A search leaves nothing behind.
    PianoUltimo pianoNCostante(int i, double cotTheta = 2.5);
    PianoUltimo pianoRadiale(int i, double cotTheta = 2.5);
    // The actions of a combination on the domain, in the principal frame: N, the moments
    // and the shear that may shift them at the strut inclination cot theta.
    struct AzioniDominio {
        double n = 0, mx = 0, my = 0, tx = 0, ty = 0;
        double cotTheta = 2.5;
    };
    // How finely a search integrates the section (at least that many strips) and how close
    // it comes to its target forces.
    struct PrecisioneDominio {
        double tolleranza = 0, strisce = 0;
    };
    PianoUltimo pianoNCostante(const AzioniDominio& a, const PrecisioneDominio& prec);
    PianoUltimo pianoRadiale(const AzioniDominio& a, const PrecisioneDominio& prec);
    // The moment shift of the shear at the strut inclination cot theta and the minimum
    // eccentricity of the domain.
    void traslazioneMomenti(double tx, double ty, double cotTheta, double* mx, double* my);
    void applicaEccMinima(double n, double tx, double ty, double* mx, double* my) const;

    // --- shear and torsion
    // The moment that brings the least compressed fibre to zero stress under N; 0 when the
    // search finds none or an elastic section of it has no solution.
    double calcMomentoDecompressione(double n, double mx, double my);
    void verifInversioneTaglio();
    // Torsion of combination i, from the values the combinations before it left (its own
    // shear among them), folded into the record: the combination's outcome, whose steps it
    // did not reach keep the last one's values.
    RisultatoTorsione verifTorsioneComb(int i, const UltimiTaglioTorsione& finora);
    // The shear and the torsion of one combination side by side.
    struct TaglioPiuTorsione {
        double tEd = 0, tRd = 0, armStaffeTors = 0;       // TEd, TRd and its stirrups
        double vEd = 0, vRd = 0, d = 0, cotTheta = 2.5;   // VEd, its resistance, d, cot theta
    };
    int progettaTaglioPiuTors(int i, const TaglioPiuTorsione& v);
    // Stirrup rules after the combinations.
    void calcStaffe_();
    void limitiPassoStaffeNTC(double a1, int n, double c[7]);

    // --- service states
    // Elastic stresses (compression positive) of the uncracked (1) or cracked (2)
    // section with the modular ratio 15, at the vertices and at the bars; esito 1, or -1
    // and no stresses when the system is singular.
    struct TensioniElastiche {
        int esito = 0;
        std::vector<double> vertici, ferri;
    };
    TensioniElastiche tensioniElastiche(int modo, double n, double mx, double my);
    int verifCombSLETens(int progetto);
    int verifCombSLEFess(int progetto);
    // The crack width of one service combination: wk (mm), the least stress of the
    // uncracked section, srm and eps_sm, and the terms of the width (EN 1992-1-1 7.3.4
    // keeps sr,max in srm, eps_sm - eps_cm in epsSm, alpha_e in k3, kt in beta1, h - x in
    // beta2 and hc,ef in zeta).
    struct ValoriFessura {
        bool fatta = true;   // false: an elastic analysis of the combination had no solution
        double wk = 0, sMin = 0, srm = 0, epsSm = 0;
        double areaEff = 0, areaFerriEff = 0, diamMedio = 0, interasse = 0, tensAcc = 0;
        float beta1 = 0, beta2 = 0, k2 = 0, k3 = 0, zeta = 0;
    };
    // What the crack checks of one verification carry over its service tables, started
    // afresh by each verification: once a service combination of the run cracks the
    // section, every crack width of the run is worked on the cracked section.
    struct StatoEsercizio {
        bool fessurata = false;
    };
    // Crack width of combination i of a service table in the state s of the run, from that
    // combination's terms alone (those a step it does not reach are 0).
    ValoriFessura aperturaFessura(const DatiSoll& t, int i, StatoEsercizio s);

    // --- bar rules of the design
    int latoVerticeMax() const;
    int latoVerticeMin() const;
    // The shear-by-bars rule: the largest resultant shear over the whole bar area.
    struct TaglioSulleBarre {
        int esito = 1;         // 0 when the bars cannot carry it, or there are none
        int comb = 0;          // the combination of the largest resultant shear, from 1
        double taglio = 0;     // that shear
        double rapporto = 0;   // that shear over the bar area
    };
    TaglioSulleBarre verifTaglioFerri();
    int areeFerriLati(int latoA, int latoB, double* areaA, double* areaB);
    // The minimum bars of a beam from combination i's plane p.
    void armaMinTraveNTC(int i, const PianoUltimo& p);


private:
    // Callers reach a verification as a value (verifica_sezione.h); only the tests that run
    // one verification after another on the same engine call it here.
    friend EsitoSezione verificaSezione(const SezioneDaVerificare&, const Barre&,
                                        CombinazioniSezione, const OpzioniVerifica&,
                                        const StatoDiProgetto*);
    friend struct VerificaSulMotore;
    // Callers reach a design as a value too (progetta_sezione.h).
    friend ProgettoSezione progettaSezione(const FormaSez&, const MaterialeSezione&,
                                           CombinazioniSezione, const OpzioniCalcSl&,
                                           const OpzioniCalcComm&);
    // The limit-state design loop: bars laid and increased until every check holds; 1
    // when it ends with a section that passes.
    int progetta();
    // Checks the given bars against every ultimate combination; 1 when it ran to its
    // end, 0 when a combination found no plane or the bar rules stopped it.
    int _verificheNew(int modoProgetto, ModoVerifica modoVerifica);

    // Uniform tension and uniform compression (eps_c2) states, moments in the principal frame.
    void calcResistenzeAssiali(double* mxT, double* myT, double* nT, double* mxC, double* myC,
                               double* nC);
    // Axial compressive resistance of the section with the bar area As (negative).
    double calcolaNrd(double areaFerri);

    double calcAltezzaUtile(double* rapporto);
    int salvaCombPressoflessione(int i, const PianoUltimo& p);
    // The bar areas of combination i's plane into the record's extremes: the largest strain
    // of the bars and the stretched area the shear counts in rho_l.
    struct BarreTeseComb {
        double deformMax = 0, areaTesaTaglio = 0;
    };
    // senzaPiano: the combination has no plane of its own (half the bars in tension).
    BarreTeseComb areeFerriComb(int i, const PianoUltimo& p, bool senzaPiano);
    int numBracciStaffe(double angolo) const;

    // The elastic section of one service analysis: its stress plane s = a x + b y + c and
    // the stresses at the outline vertices and at the bars.
    struct PianoServizio {
        double a = 0, b = 0, c = 0;
        std::vector<double> vertici, ferri;
    };
    // checks
    RisultatoTaglio calcTaglioDM96(const TaglioInLavoro& g, double n, double mx, double my);
    RisultatoTaglio calcTaglioACI(const TaglioInLavoro& g, const DettaglioTaglioAci& ultimo,
                                  double n, double mx, double my) const;
    void tieniTaglioACI(const DettaglioTaglioAci& a);
    void tieniTaglioSismico(int i, double taglioSd);
    void angoliArmTaglio(double* cotA, double* sinA, double* cotB, double* sinB) const;
    void verifArmaMinTrave();
    void verifArmaMinTraveACI();
    double calcSrm(const PianoServizio& fessurata, ValoriFessura& v);
    // Whether some bar lies in the stretched half of the section's depth under a cracked plane.
    bool ferriNelLatoTeso(const PianoServizio& fessurata);
    double deformMediaAcciaio(const PianoServizio& fessurata, double fct, ValoriFessura& v);
    ValoriFessura aperturaEc2(const PianoServizio& fessurata, ValoriFessura v);
    double distanzaAsseFerri() const;
    void calcStaffeNTC2008(const UltimiTaglioTorsione& u);
    void calcStaffeACI();
    double larghezzaNucleoStaffe(double angolo) const;
    int calcBwDTors(double bw, double d, double* bwOut, double* dOut) const;

    OpzioniCalcSl opzSl;
    DatiSoll* sollRare;
    DatiSoll* sollFrequenti;
    DatiSoll* sollQuasiPerm;
    double moduloIncrudimento = 0, limiteXD = 0.45;
    double coeffParabola1 = 0, coeffParabola2 = 0, rapportoDeformCls = 0;

    // The state of the run folded over its service tables, the characteristic ones included.
    StatoEsercizio statoEsercizio();
    bool combinazioneFessura(const DatiSoll& t, int i);

    // The design loop and the bar-area rules it reads.
    int cicloProgetto();
    // One trial of the design: the verification of the bars laid so far as a value, with
    // what the design hands on; its record and messages come back into the design.
    int provaProgetto();
    // What the design hands its trials: the caller's material and options as given, and
    // the ultimate combinations in the shape's frame, ordered as the table in work.
    MaterialeSezione materialeDato;
    OpzioniCalcComm opzioniDate;
    std::optional<DatiSoll> combinazioniForma;
    int aggiungiFerriLato(int tipo, int* lato);
    int verifArmaAppoggio();
    void armaMinTraveACI(int i);
    void verifRapportiTrave();

private:
    double deformSnervamento = 0;
    // The region of the plane of the last combination that reached the domain; in a design,
    // that of its last trial (1 after a trial that found none), which its steps read.
    int32_t regioneFinale = 0;
    // The elastic section under (n, mx, my), none when its equilibrium system is singular;
    // while the service checks of a verification run, the one they found already (shared,
    // not copied: a check asks for one up to three times).
    using PianoServizioFatto = std::shared_ptr<const PianoServizio>;
    PianoServizioFatto tensioniEsercizio(int modo, double n, double mx, double my);
    PianoServizioFatto pianoServizio(int modo, double n, double mx, double my);
    // The elastic sections the service checks of one verification have found, by mode and
    // actions (bit for bit): the stress and the crack checks ask for a combination's up to
    // three times, and the section and its bars do not change in between. Held only while
    // those checks run.
    struct ChiavePianoServizio {
        int modo = 0;
        uint64_t n = 0, mx = 0, my = 0;
        bool operator==(const ChiavePianoServizio&) const = default;
    };
    struct HashPianoServizio {
        size_t operator()(const ChiavePianoServizio& k) const;
    };
    using PianiServizio =
        std::unordered_map<ChiavePianoServizio, PianoServizioFatto, HashPianoServizio>;
    std::optional<PianiServizio> pianiServizio;
    // The stresses of one service combination: made (the largest concrete stress and the
    // most stretched bar), or not, because its elastic section has no solution or because
    // it cracks a section that has no bar on its stretched side.
    struct TensioniServizio {
        enum Esito { fatte, senzaSoluzione, senzaFerriTesi } esito = fatte;
        double cls = 0, acc = 0;
    };
    TensioniServizio tensioniCombinazione(const DatiSoll& t, int i);
    // What a service set's stresses came to: false when some combination's elastic section
    // had no solution; the first combination (from 1) whose cracked section has no
    // stretched bar, 0 when none.
    struct InsiemeServizio {
        bool risolte = true;
        int32_t senzaFerriTesi = 0;
    };
    template <class Esito>
    InsiemeServizio scorriCombinazioni(const DatiSoll& t, Esito esito);
    bool senzaFerri();
    TaglioPiuTorsione taglioPiuTorsione(const UltimiTaglioTorsione& u) const;
    double cercaDecompressione(double n, double mx, double my);
    double coeffAssialeDM96(bool conParteCompressa, double n, double mx, double my);
    void esitoTaglioACI(int i, const UltimiTaglioTorsione& u);
    bool governaBielle(int i, const UltimiTaglioTorsione& u);
    bool conStaffeTaglio() const { return opz.conStaffe || !opz.conPiegati; }
    bool bielle45Sismiche() const;
    bool regoleTraveSismicaA() const;
    bool ntc() const;
    bool famigliaNtc() const;
    double radiceFcACI() const;
    double lambdaACI() const;
    double vcACI(const TaglioInLavoro& g, double n, double mx, double my, double radice, double lambda,
                 DettaglioTaglioAci& aci) const;
    bool regoleTrave();
    void regoleStaffe(const UltimiTaglioTorsione& u);
    void deformTrazioneACI(int i, double deform);
    struct FessureInsieme;   // the governing crack width of one service set
    FessureInsieme scorriFessure(DatiSoll& t, StatoEsercizio stato, FessureInsieme e);
    void decidiFessure(FessureInsieme& freq, FessureInsieme& rara, FessureInsieme& qp) const;
    struct TensioniGovernanti;   // the governing stresses of the service sets
    void controllaTensioni(const TensioniGovernanti& g, double limClsRara, double limAcc,
                           double limClsQp);
    double dimForma(int k) const;
    SezioneTorsione nucleoTorsione(double c) const;
    // The torsion check of combination i by the engine's code, from the shear of the same
    // combination and the last outcome, whose values a step not reached keeps.
    RisultatoTorsione torsioneComb(int i, const TaglioDellaTorsione& v,
                                   const RisultatoTaglio& taglio, RisultatoTorsione t) const;
    TaglioDellaTorsione taglioDellaTorsione(const UltimiTaglioTorsione& u) const;
    RisultatoTorsione torsioneDM96(RisultatoTorsione t) const;
    RisultatoTorsione torsioneNtc2008(const TaglioDellaTorsione& v, RisultatoTorsione t) const;
    RisultatoTorsione torsioneACI(int i, const TaglioDellaTorsione& v, const RisultatoTaglio& taglio,
                                  RisultatoTorsione t) const;
    SezioneTorsione sezioneTorsioneNtc() const;
    void segnalaTorsioneNtc(const RisultatoTorsioneNtc& t) const;
    void segnalaDivisoreNullo(int passo) const;
    static void copiaTorsioneNtc(const RisultatoTorsioneNtc& t, RisulSez2& r);
    // The torsion record: the governing combination's values.
    void esitoTorsione(int i, const RisultatoTorsione& t);
    void esitoTorsioneACI(int i, const RisultatoTorsione& t);
    double areaBraccio() const;
    bool fallimentoGrave() const;
    bool inizioStaffe();
    void datiStaffeRisultati();
    double domandaStaffe() const;
    void chiudiStaffe(double passo, double domanda);
    bool classeAlta() const;
    double altezzaUtileDirezione(double angolo);
    void momentiAggiunti(const AzioniDominio& a, double* mx, double* my);
    std::vector<Punto2D> reagenteLav;
    std::vector<Punto2D*> pReagenteLav;

private:
    int eseguiCiclo(int nComb);
    // The largest resultant shear of the combinations and its combination, from 1.
    std::pair<double, int> taglioMassimo() const;
    int passoDaRegole(int* passo, int* tesiDiSeguito, int* ultimoTeso, int* alternanza);
    void estremiTrave(const PianoUltimo& piano, double angolo, double* d, std::vector<Punto2D>* vert,
                      std::vector<Punto2D>* ferri);
    void inizializza();
    void proprietaSezione();
    void costantiMateriale();
    void trasformaCombinazioni();

    // Work copies of the outline and the bars in the frame turned by theta about the
    // centroid, for the shear and the crack widths.
    void ruotaSezione(double theta);
    // The analysed section turned by theta about its centroid, and the place in the domain's
    // cache of the same kept (its boundary states dropped when it is turned afresh).
    SezioneRuotata ruotata(double theta) const;
    int ruotataTenuta(double theta);
    // The region of the domain on the turned section; false after a message for one that
    // is not 1 to 3.
    bool regioneDominio(const SezioneRuotata& s, int regione, RegioneDominio* r) const;
    // The plane that starts (or ends) a region.
    PianoDeformazione pianoEstremo(const SezioneRuotata& s, int regione, bool finale) const;
    // The concrete's strips and the bars under the plane.
    SforziSezione integraSezione(SezioneRuotata& s, const PianoDeformazione& p, double nStrisceMin);
    bool bloccoRettangolare() const;
    bool strisciaTagliataDalBlocco(const SezioneRuotata& s, const PianoDeformazione& p, double y,
                                   double dy, SforziSezione& f) const;
    // Those of the turned section kept in place k.
    ConfiniDominio puntiConfine(int k, double nStrisceMin);
    PuntoDominio puntoDelPiano(double theta, int regione, const PianoDeformazione& p,
                               const SforziSezione& f) const;
    // The strains, the neutral axis and the compressed outline of the plane found at q,
    // with q's region and resisting forces; sr is the section turned by q's angle.
    PianoUltimo pianoDelPunto(const PuntoDominio& q, const SezioneRuotata& sr) const;
    // The plane at the angle theta with the axial force n, or on the ray of (n, mx, my).
    std::optional<PuntoDominio> puntoDominioN(double n, double theta, const PrecisioneDominio& prec);
    // The search of puntoDominioN on the kept section s with its boundary states.
    std::optional<PuntoDominio> cercaPuntoN(SezioneRuotata& s, const ConfiniDominio& confini, double n,
                                            double theta, const PrecisioneDominio& prec);
    std::optional<PuntoDominio> puntoDominioRaggio(double n, double mx, double my, double theta,
                                                   const PrecisioneDominio& prec);
    // Angle search of the neutral axis; the plane search is given as a function of theta.
    template <class Piano>
    std::optional<PuntoDominio> cercaAngolo(double obiettivo, double obiettivo2Pi, double cx,
                                            double cy, double toll, Piano piano);
    // The uniform tension and compression states of the verification in work.
    ResistenzeAssiali assiali;
    PianoUltimo sicurezzaConRiprove(int i, double cotTheta);
    // What one verification folds over its ultimate combinations, started afresh by each
    // verification: the extreme axial forces, whether a combination set the safety factor,
    // whether one without any action came before every shear combination, whether a
    // combination found no plane; the governing combinations so far of the concrete's
    // shear (VRd / VEd), of the struts (VRd2 / VEd) and of the torsion (TRd / TEd), the
    // largest shear demand so far and the least TRd / TEd of the foreign codes.
    struct EsitoCombinazioni {
        ModoVerifica modo = ModoVerifica::armaturaRichiesta;   // of this verification
        double nMin = 0, nMax = 0;
        double nMinimo = 0;   // the most compressive N of every combination
        bool sicurezzaTrovata = false;
        bool senzaAzioniPrimaDelTaglio = false;
        bool senzaPiano = false;
        int primaSenzaAzioni = 0;   // the first combination without any action, 1-based
        Governante clsGov, bielleGov, torsioneGov;
        double armTaglioRichGov = -1e6, armTaglioCalcGov = -1e6;
        double rappTorsioneGov = 0;
        // A combination found no stirrup legs in its direction: from then on the section
        // is checked as one allowed to go without shear reinforcement.
        bool senzaBracci = false;
        // The plane of the last combination that reached the domain, whose bar strains a
        // combination too small for the domain takes (none: all strains 0).
        PianoUltimo ultimoPiano;
        // What the shear and the torsion of the combinations so far hand on to the next.
        UltimiTaglioTorsione ultimi;
    };
    bool consentiSenzaArmTaglio() const { return opz.consentiSenzaArmTaglio || esitoComb.senzaBracci; }
    EsitoCombinazioni esitoComb;
    // One combination's domain and shear: done, no plane found, or the design loop's
    // stop at a safety factor below 1.
    enum class EsitoPasso { fatto, senzaPiano, interrotto };
    void avviaVerifica(ModoVerifica verifica);
    void scorriCombinazioniUltime(int progetto);
    bool combinazioneSenzaAzioni(int i, EsitoCombinazioni* e);
    bool fuoriLimitiAssiali(int i, EsitoCombinazioni* e);
    EsitoPasso pressoflessioneETaglio(int i, int progetto, EsitoCombinazioni* e);
    void chiudiPressoflessione();
    void verificaInterassi(int progetto);
    void regoleTaglioFinali(int progetto, bool sicurezzaTrovata);
    bool regolePilastro();
    // The shear of combination i on the plane p of its domain (the last one found for a
    // combination too small for the domain), with the stretched bar area its rho_l counts,
    // folded into the verification.
    void verifTaglioComb(int i, const PianoUltimo& p, double areaTesaTaglio, EsitoCombinazioni* e);
    // The shear of combination i on the values g its plane gave, from the values u the
    // combinations before it left: u with this combination's.
    UltimiTaglioTorsione calcTaglio(int i, TaglioInLavoro g, UltimiTaglioTorsione u);
    RisultatoTaglio calcTaglioNTC2008(const TaglioInLavoro& g, double n);
    OpzioniTaglioNtc opzioniTaglioNtc() const;
    static void copiaTaglio(const RisultatoTaglio& t, RisulSez2& r);
    // The shear outcome u of combination i into the record and the verification's fold.
    void esitoTaglio(int i, const UltimiTaglioTorsione& u);
    void salvaTaglioGov(int i, const UltimiTaglioTorsione& u);
    void salvaArmaTaglio(int i, const UltimiTaglioTorsione& u);
    bool senzaArmaturaTaglio() const;
    // The crossings of the neutral axis of p with the outline, into p's reacting outline.
    void intersezioniAsseNeutro(PianoUltimo& p) const;
    // The strength reduction factor of the foreign codes from the bars' strains (1 for the
    // Italian ones).
    double fattorePhi(const std::vector<double>& deformFerri) const;
    // Centre of the domain's section at the axial force n (the pure axial resistance's
    // moment in proportion).
    void centroDominio(double n, double* cx, double* cy) const;
    // The actions of ultimate combination i at the strut inclination cotTheta, and the
    // engine's own precision, which the retries of a search loosen.
    AzioniDominio azioniDominio(int i, double cotTheta) const;
    PrecisioneDominio precisioneDominio() const { return {tolleranza, nStrisce}; }
    // The resisting state at n whose moment about the centre points at the target angle.
    std::optional<PianoUltimo> momentoResistenteN(double n, double obiettivo, double obiettivo2Pi,
                                                  const PrecisioneDominio& prec);
    PianoUltimo sicurezzaNCostanteEstera(double n, double mx, double my, double obiettivo,
                                         double obiettivo2Pi, const PrecisioneDominio& prec);
    PianoUltimo sicurezzaAssiale(double n);

    // Room for a turned outline and bars, which the shear and the crack widths fill before
    // they read it (ruotaSezione); the domain works on SezioneRuotata values.
    std::vector<Punto2D> puntiLavoro, ferriLav;
    std::vector<Punto2D*> vertLavoro, ferriLavoro;
    // The turned sections (outline and bars at one angle) with their strip widths and
    // boundary states, so that the many combinations asked of the same bars at the same
    // angle turn and integrate them once: the engine's own, or those its caller hands it.
    CacheDominio cacheProprio;
    CacheDominio* cache = &cacheProprio;
    // What the boundary states of a turned section depend on besides the section, into d:
    // the material's laws, the strips, the bar areas.
    void datiConfini(double nStrisceMin, std::vector<double>& d) const;
};
