#pragma once
// The limit-state section engine: the section properties and the principal frame, the
// strain planes of the ultimate states, the N-M interaction domain and the safety
// factor of a combination. Axial force is negative in compression; strains are
// positive in tension. Loads of the ultimate table are moved to the centroid and
// turned into the principal axes at construction, in place.
#include "data/dati_soll.h"
#include "section_engine/calc_comm.h"
#include "section_engine/governante.h"
#include "section_engine/larghezze_strisce.h"
#include "section_engine/proprieta_contorno.h"
#include "section_engine/taglio_ntc.h"
#include "section_engine/risultato_torsione.h"

#include <optional>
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

    // What the domain's integration keeps from one verification to the next of the same
    // section: the boundary states of the last working sections and the widths of their
    // strips, each kept with everything it was worked from, so that reuse is sound.
    struct CacheDominio {
        struct ConfiniTenuti {
            std::vector<double> dati;
            double sforzi[4] = {}, momentiX[4] = {}, momentiY[4] = {};
        };
        static constexpr int nConfini = 4;
        ConfiniTenuti confini[nConfini];
        int prossimiConfini = 0;
        LarghezzeStrisce larghezze;
    };
    // The verifications of this engine keep their boundary states and widths in c (a
    // design hands its trials its own), which outlives them.
    void usaCacheDominio(CacheDominio* c) { cache = c; }
    // The strain region of the last plane a search found, 1 to 5.
    int regioneUltimoPiano() const { return regioneFinale; }
    // A combination of the last verification found no stirrup legs in its direction.
    bool senzaBracciTaglio() const { return esitoComb.senzaBracci; }

    // The limit-state design loop: bars laid and increased until every check holds; 1
    // when it ends with a section that passes.
    int progetta();
    // Checks the given bars against every ultimate combination; 1 when it ran to its
    // end, 0 when a combination found no plane or the bar rules stopped it.
    int _verificheNew(int modoProgetto, ModoVerifica modoVerifica);

    // The steps of a check one by one; each writes its outcome into the record.
    void eccentricitaMinime(double* ecc2, double* ecc1, double* dim2, double* dim1);
    // --- interaction domain
    double tensioneCls(double eps) const;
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
    // Safety factor of ultimate combination i at constant N, and the same along the load ray.
    PianoUltimo pianoNCostante(int i);
    PianoUltimo pianoRadiale(int i);
    // The moment shift of the shear at the strut inclination cot theta and the minimum
    // eccentricity of the domain.
    void traslazioneMomenti(double tx, double ty, double cotTheta, double* mx, double* my);
    void applicaEccMinima(double n, double tx, double ty, double* mx, double* my) const;

    // --- shear and torsion
    // The shear outcome of the last combination checked, whichever code computed it; a
    // step that combination did not reach keeps the last one's values.
    const RisultatoTaglio& ultimoTaglio() const { return taglioLav; }
    // The moment that brings the least compressed fibre to zero stress under N.
    double calcMomentoDecompressione(double n, double mx, double my);
    void verifInversioneTaglio();
    // Torsion of one combination with its outcome.
    int verifTorsioneComb(int i);
    // The torsion outcome of the last combination checked; a step that combination did not
    // reach keeps the last one's values.
    const RisultatoTorsione& ultimaTorsione() const { return torsioneLav; }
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
    // when the system is singular.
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
        double wk = 0, sMin = 0, srm = 0, epsSm = 0;
        double areaEff = 0, areaFerriEff = 0, diamMedio = 0, interasse = 0, tensAcc = 0;
        float beta1 = 0, beta2 = 0, k2 = 0, k3 = 0, zeta = 0;
    };
    // Crack width of combination i of a service table, from that combination's terms alone
    // (those a step it does not reach are 0).
    ValoriFessura aperturaFessura(const DatiSoll& t, int i);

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
    void armaMinTraveNTC(int i);


private:
    // Uniform tension and uniform compression (eps_c2) states, moments in the principal frame.
    void calcResistenzeAssiali(double* mxT, double* myT, double* nT, double* mxC, double* myC,
                               double* nC);
    // Axial compressive resistance of the section with the bar area As (negative).
    double calcolaNrd(double areaFerri);

    // The shear of combination i on the plane p of its domain (the last one found for a
    // combination too small for the domain).
    int verifTaglioComb(int i, const PianoUltimo& p);
    double calcAltezzaUtile(double* rapporto);
    int salvaCombPressoflessione(int i, const PianoUltimo& p);
    // The bar areas of combination i's plane into the record's extremes and the shear's
    // rho_l; the largest strain of the bars.
    double areeFerriComb(int i, const PianoUltimo& p);
    int numBracciStaffe(double angolo) const;

    // The shear values of the combination in work: VEd across the direction of the neutral
    // axis, the effective depth, the height and the web width in that direction, the stirrup
    // legs. The torsion and the stirrup rules read those of the last combination that
    // reached the shear.
    struct TaglioInLavoro {
        double taglioSd = 0, dTaglio = 0, hTaglio = 0, bwTaglio = 0;
        // The width the tension bars are spread over (at the level of the lowest bar), at
        // least bw: the ratio rho_l of the bars over a web narrower than their row (a
        // truncated pyramid's) counts only the bars the web holds.
        double bRhoTaglio = 0;
        int32_t nBracciTaglio = 0;
        // The stretched bars that the shear counts in rho_l: those in the tension half of
        // the section's depth, the ones anchored beyond it (NTC 2018 4.1.2.3.5.1, EN 1992-1-1
        // 6.2.2(1)); a footing's top legs of closed stirrup-bars, stretched too when the
        // neutral axis lies above them, are not among them.
        double areaTesaTaglioComb = 0;
        // The plane has a compressed part (the domain found a reacting outline).
        bool conParteCompressa = false;
    };
    TaglioInLavoro taglioComb;

    // checks
    RisultatoTaglio calcTaglioDM96(double n, double mx, double my);
    RisultatoTaglio calcTaglioACI(double n, double mx, double my);
    void angoliArmTaglio(double* cotA, double* sinA, double* cotB, double* sinB) const;
    void verifArmaMinTrave();
    void verifArmaMinTraveACI();
    double calcSrm(ValoriFessura& v);
    double deformMediaAcciaio(double fct, ValoriFessura& v);
    ValoriFessura aperturaEc2(ValoriFessura v);
    double distanzaAsseFerri() const;
    void calcStaffeNTC2008();
    void calcStaffeACI();
    double larghezzaNucleoStaffe(double angolo) const;
    int calcBwDTors(double bw, double d, double* bwOut, double* dOut) const;

    RisultatoTorsione torsioneLav;

    OpzioniCalcSl opzSl;
    DatiSoll* sollRare;
    DatiSoll* sollFrequenti;
    DatiSoll* sollQuasiPerm;
    double moduloIncrudimento = 0, limiteXD = 0.45;
    double coeffParabola1 = 0, coeffParabola2 = 0, rapportoDeformCls = 0;
    double cotTheta = 2.5;

    // domain state
    double asseNeutroLavA = 0, asseNeutroLavB = 0, asseNeutroLavC = 0;
    double deformPivot = 0, yPivot = 0, curvatura = 0, deformOrigine = 0;
    double curvIniziale = 0, curvFinale = 0, passoCurvatura = 0, altezzaLav = 0;
    double yAsseNeutroLav = 0;
    double momentiConfineX[60] = {}, momentiConfineY[60] = {}, sforziConfine[60] = {};
    double xIntersezioniAsseLav[50] = {}, yIntersezioniAsseLav[50] = {};
    int32_t nIntersezioniAsseLav = 0;
    double yMinLav = 0, yMaxLav = 0, yMinFerriLav = 0;

    // Crack state of the service checks: once a service combination of the run cracks the
    // section, every crack width of the run is worked on the cracked section.
    bool fessurataInEsercizio = false;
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
    // What the steps read of the last trial besides its record: the strain region of its
    // last plane (1 after a trial that found none) and whether a combination found no
    // stirrup legs, which lets the section go without shear reinforcement.
    struct UltimaProva {
        int regioneFinale = 0;
        bool senzaBracci = false;
    };
    UltimaProva ultimaProva;
    int aggiungiFerriLato(int tipo, int* lato);
    int verifArmaAppoggio();
    void armaMinTraveACI(int i);
    void verifRapportiTrave();

private:
    double deformSnervamento = 0;
    std::vector<double> valoriVertici, valoriFerri;
    double momentoResX = 0, momentoResY = 0, sforzoRes = 0;
    double centroDominioX = 0, centroDominioY = 0;
    int32_t regioneFinale = 0;
    // Safety factor of ultimate combination i at constant N; -1 and converged 0 when no
    // plane was found.
    double sicurezzaNCostante(int i, double* angolo, int* converge);
    // The same along the load ray; nullMoments 1 (result 0) when both moments are below 1.
    double sicurezzaRadiale(int i, double* angolo, int* momentiNulli, int* converge);
    // The state the last search left: its region, resisting forces and bar strains.
    PianoUltimo pianoTrovato(double sicurezza, double angolo, int converge) const;
    int tensioniEsercizio(int modo, double n, double mx, double my);
    int modoAnalisiRare(const DatiSoll& rare);
    template <class Esito>
    void scorriCombinazioni(const DatiSoll& t, int modo, Esito esito);
    bool senzaFerri();
    TaglioPiuTorsione taglioPiuTorsione() const;
    double cercaDecompressione(double n, double mx, double my);
    double coeffAssialeDM96(double n, double mx, double my);
    void esitoTaglioACI(int i);
    bool governaBielle(int i);
    bool conStaffeTaglio() const { return opz.conStaffe || !opz.conPiegati; }
    bool bielle45Sismiche() const;
    bool regoleTraveSismicaA() const;
    bool ntc() const;
    bool famigliaNtc() const;
    double radiceFcACI() const;
    double lambdaACI() const;
    double vcACI(double n, double mx, double my, double radice, double lambda,
                 DettaglioTaglioAci& aci) const;
    bool regoleTrave();
    void regoleStaffe();
    void deformTrazioneACI(int i, double deform);
    struct FessureInsieme;   // the governing crack width of one service set
    FessureInsieme scorriFessure(DatiSoll& t, FessureInsieme e);
    void decidiFessure(double w1, double w2, double w3, FessureInsieme& freq,
                       FessureInsieme& rara, FessureInsieme& qp) const;
    void controllaTensioni(double limClsRara, double limAcc, double limClsQp);
    double dimForma(int k) const;
    SezioneTorsione nucleoTorsione(double c) const;
    // The torsion check of combination i by the engine's code, from the shear of the same
    // combination and the last outcome, whose values a step not reached keeps.
    RisultatoTorsione torsioneComb(int i, const TaglioDellaTorsione& v,
                                   const RisultatoTaglio& taglio, RisultatoTorsione t) const;
    TaglioDellaTorsione taglioDellaTorsione() const;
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
    void momentiAggiunti(int i, double* mx, double* my);
    std::vector<Punto2D> reagenteLav;
    std::vector<Punto2D*> pReagenteLav;

private:
    int eseguiCiclo(int nComb);
    // The largest resultant shear of the combinations and its combination, from 1.
    std::pair<double, int> taglioMassimo() const;
    int passoDaRegole(int* passo, int* tesiDiSeguito, int* ultimoTeso, int* alternanza);
    void estremiTrave(int i, double angolo, double* d, std::vector<Punto2D>* vert,
                      std::vector<Punto2D>* ferri);
    void inizializza();
    void proprietaSezione();
    void costantiMateriale();
    void trasformaCombinazioni();

    // Work copies of the outline and the bars in the frame turned by theta about the
    // centroid, the first with the extremes of the domain's search.
    void ruotaSezione(double theta);
    void ruotaLavoro(double theta);
    void estremiSezione();
    bool impostaRegione(int regione);
    double deformazione(double y) const { return curvatura * y + deformOrigine; }
    void impostaPiano(double k);
    void integraSezione(double* n, double* mx, double* my);
    bool bloccoRettangolare() const;
    bool strisciaTagliataDalBlocco(double y, double dy, double* n, double* mx, double* my);
    void puntiConfine();
    bool puntoDominioN(double n, double theta);
    bool puntoDominioRaggio(double n, double mx, double my, double theta);
    // Angle search of the neutral axis; the plane search is given as a function of theta.
    template <class Piano>
    bool cercaAngolo(double obiettivo, double obiettivo2Pi, double cx, double cy, double toll,
                     Piano piano, double* theta);
    // The uniform tension and compression states of the verification in work.
    ResistenzeAssiali assiali;
    void statoFinale(double theta);
    PianoUltimo sicurezzaConRiprove(int i);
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
    void calcTaglio(double angolo, double tx, double ty, double mx, double my, double n);
    RisultatoTaglio calcTaglioNTC2008(double n);
    OpzioniTaglioNtc opzioniTaglioNtc() const;
    static void copiaTaglio(const RisultatoTaglio& t, RisulSez2& r);
    RisultatoTaglio taglioLav;
    void esitoTaglio(int i);
    void salvaTaglioGov(int i);
    void salvaArmaTaglio(int i);
    bool senzaArmaturaTaglio() const;
    void intersezioniAsseNeutro();
    double fattorePhi();
    // Centre of the domain's section at the axial force n (the pure axial resistance's
    // moment in proportion).
    void centroDominio(double n, double* cx, double* cy) const;
    // The resisting state at n whose moment about the centre points at the target angle.
    bool momentoResistenteN(double n, double obiettivo, double obiettivo2Pi, double* theta);
    double sicurezzaNCostanteEstera(double n, double mx, double my, double obiettivo,
                                    double obiettivo2Pi, double* angolo, int* converge);
    double sicurezzaAssiale(double n);

    std::vector<Punto2D> puntiLavoro, ferriLav;
    std::vector<Punto2D*> vertLavoro, ferriLavoro;
    double kLav = 0;

    // The boundary states of a working section (outline, bars and areas at one angle) and
    // the strip widths, so that the many combinations asked of the same bars at the same
    // angle integrate them once: the engine's own, or those its caller hands it.
    CacheDominio cacheProprio;
    CacheDominio* cache = &cacheProprio;
    std::vector<double> datiConfiniLavoro;
    // What the boundary states of the working section depend on, into d: the material's
    // laws, the strips, the working outline and bars, the bar areas.
    void datiConfini(std::vector<double>& d) const;
};
