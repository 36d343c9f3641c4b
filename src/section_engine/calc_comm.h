#pragma once
// The common part of the reinforced-concrete section engine: one object analyses one
// cross-section. It holds the outline, the bars, the material, the load combinations,
// the design-code identifiers and the per-side layout of the bar design, and writes its
// results into a RisulSez2 the caller owns. CalcSl (limit states) and CalcTa (allowable
// stresses) derive from it.
//
// Units: cm, cm², kg, kg·cm, kg/cm²; bar and stirrup diameters in mm. The caller owns
// the shape, the material, the load table, the results record and the bar arrays.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/diagnostica.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"
#include "foundation/punto2d.h"
#include "section_engine/classe_duttilita.h"
#include "section_engine/faccia_arma.h"
#include "section_engine/layout_lati.h"
#include "section_engine/materiale_sezione.h"
#include "section_engine/modo_staffe.h"
#include "section_engine/modo_verifica.h"
#include "section_engine/sezione_analizzata.h"
#include "sections/forma_sez.h"
#include "sections/tipo_elemento.h"

class DatiSoll;
class FDC;
class FormaSez;
class RisulSez2;

// The option values of an engine, with the values the footing code gives.
struct OpzioniCalcComm {
    // The method of the calculation the section belongs to: the steel strength of the
    // minimum areas and the axial limit of a beam follow it.
    MetodoCalcolo metodo = MetodoCalcolo::statiLimite;
    int32_t nDiametri = 0;
    const double* diametri = nullptr;     // ascending, mm; null = none
    double diamLongRichiesto = 0;
    double copriferro = 4.0;
    // The cover of the bars a crack opens to, when that layer lies deeper than copriferro
    // (the upper of two crossed layers); 0: copriferro.
    double copriferroFessure = 0;
    // How much higher (cm) than the cover the bars a design lays along the section's base
    // lie: the upper of two crossed layers rests on the lower one. 0: at the cover.
    double rialzoFerriBase = 0;
    double interferroMin = 2.0, interferroMin2 = 2.0;
    int32_t nBracciX = 0, nBracciY = 0, nBracciX2 = 0, nBracciY2 = 0;
    int32_t nSpilliX = 0, nSpilliY = 0, nSpilliX2 = 0, nSpilliY2 = 0;
    int32_t staffeAffiancate = 0;
    int32_t modoSpilli = 1;
    double passoSpilliX = 0, passoSpilliY = 0, passoSpilliX2 = 0, passoSpilliY2 = 0;
    double distMinFerroSpillo = 3.0;
    double dimMinBracci = 100.0;
    double dimLatoMinFerri = 100.0;
    uint8_t simmetriaLati24 = 0, simmetriaLati13 = 0, simmetriaTutti = 0, simmetriaSoloPilastri = 0;
    double eccLimiteTrave = 1000.0;
    TipoElemento tipoElemento = TipoElemento::plinto;
    FacciaArma facciaArma = FacciaArma::prima;
    Normativa codiceNormativa = normativa::ntc2008;
    uint8_t sismicaDM96 = 0;
    int32_t zonaSismica = 0;
    int32_t latoArma2Dato = -1, latoArma1Dato = -1;
    ModoStaffe modoStaffe = ModoStaffe::ordinarie;
    int32_t modoStaffe2 = 0;
    int32_t regola12Diametri = 0;
    double diamStaffe = 8.0;
    double passoStaffe = 0;
    int32_t nBracciStaffe = 0;
    double alfaStaffe = 90.0, alfaPiegati = 45.0;
    int32_t nPiegati = 1;
    uint8_t conStaffe = 0, conPiegati = 1;
    double passoPiegati = 50.0;
    double quotaStaffe = 0.0, quotaPiegati = 100.0;
    uint8_t armTaglioTipo2 = 0;
    ClasseDuttilita classeDuttilita = ClasseDuttilita::nessuna;
    int32_t spirale = 0;
    uint8_t opzioneArmaMin = 0;
    uint8_t saltaRegoleDuttilita = 0;
    uint8_t consentiSenzaArmTaglio = 1;
    uint8_t senzaRegoleSismiche = 0;
    // The NTC torsion names the step of a zero denominator as an internal error: a
    // switch for the program's own developers, which the caller turns on.
    bool avvisiInterni = false;
};

class CalcComm {
public:
    static constexpr int maxLati = LayoutLati::maxLati;
    static constexpr int maxFerri = 1000;
    static constexpr int posizioniLato = 600;
    static constexpr double fineLista = -1000000.0;

    CalcComm(MaterialeSezione* materiale, const FormaSez* formaSez,
             int32_t* nFerri, Punto2D* const* coordFerri, double* areeFerri, DatiSoll* soll,
             RisulSez2* risul, const OpzioniCalcComm& opzioni, FDC* fdc = nullptr);
    // The same on the shape's section as analysed already.
    CalcComm(MaterialeSezione* materiale, const FormaSez* formaSez, SezioneAnalizzata analizzata,
             int32_t* nFerri, Punto2D* const* coordFerri, double* areeFerri, DatiSoll* soll,
             RisulSez2* risul, const OpzioniCalcComm& opzioni, FDC* fdc = nullptr);
    virtual ~CalcComm() = default;
    CalcComm(const CalcComm&) = delete;
    CalcComm& operator=(const CalcComm&) = delete;

    // --- what the engine gives its caller besides the record
    // What the analysis has to tell the user, in order; its caller hands it on.
    const Diagnostiche& messaggi() const { return diagnostiche; }
    const SezioneAnalizzata& sezioneAnalizzata() const { return sezione; }
    // The options as the constructor's diameter rules left them.
    const OpzioniCalcComm& opzioni() const { return opz; }
    // The engine's own copy of the material, with the values its code derives.
    const MaterialeSezione& materialeLavoro() const { return *materiale; }
    // The smallest stirrup and longitudinal diameters (mm), and the longitudinal one of
    // the faces of a seismic section.
    double diametroMinimoStaffe() const { return diamMinStaffe; }
    double diametroMinimoLong() const { return diamMinLong; }
    double diametroLongSismico() const { return diamLongSismico; }
    const LayoutLati& layoutLati() const { return perLato; }
    // The bars by side a design laid, in place of those the constructor set out.
    void impostaLayoutLati(const LayoutLati& l) { perLato = l; }
    // Forgets the messages so far: those of a section whose set-up was reported already.
    void dimenticaMessaggi() { diagnostiche.svuota(); }
    // The outline moved inwards by the last calcVerticiInterni.
    const std::vector<Punto2D>& contornoInterno() const { return puntiInterni; }
    // The area side lato (from 0) asks, and the area of the corner bar at point vertice,
    // as the minimum areas and the design set them.
    void chiediAreaLato(int lato, double area) { perLato.areaMinLato[lato] = area; }
    void impostaFerroSpigolo(int vertice, double area) { perLato.areaFerroLato[vertice] = area; }

    // The seismic detailing rules of the section hold.
    bool sismica() const;
    bool circolare() const { return sezione.circolare(); }

    void impostaTipoElemento();
    void calcDimMinMax(double* minimo, double* massimo) const;
    void impostaFerriSpigoli();
    void impostaSpilli();
    int trovaLatoArma1() const;
    int trovaLatoArma2() const;

    // Outline moved inwards by d into verticiInterni, turned into the outline's own order
    // when asked (entry j the image of vertex j); 0 when it cannot be built.
    int calcVerticiInterni(double d, bool ordineContorno);
    void calcNumFerriStaffe();
    int calcPosFerriStaffe();
    int posizionaReggiSpilloni();
    // false when a leg is too thin for a bar on each of its faces
    bool posFerriStaffeL(const std::vector<Punto2D>& B);
    void posFerriStaffeTRovescia(const std::vector<Punto2D>& B);
    void staffeCostola();
    bool rettangoloCostola(Punto2D R[5]) const;
    // True when every laid point of the rows is a number inside the concrete.
    bool puntiNellaSezione(const std::vector<std::vector<Punto2D>>& righe) const;
    // 1 when every tie end lies inside the concrete; else all are emptied and 0.
    int spilliNellaSezione();
    void mostraFerri(uint32_t colore);

    // design
    // The operations of the bar design: the required areas per side, the bars placed
    // along the sides and the single bar list the checks use.
    void calcAreeMinime();
    int layoutIniziale();
    int posizionaFerriIniziali();
    int progettaFerriCerchio();
    int aumentaAreaLato(int lato, int assembla, bool dividi, float frazione);
    int aumentaTuttiLati();
    int applicaSimmetrie(bool s24, bool s13, bool tutti, bool riposiziona);
    int uguagliaLati(int i, int j, bool riposiziona);
    int posizionaFerriLato(int lato);
    int posizionaFerriSuLato(int lato, double* dia, int* n, double g1, double g2);
    static double lunghezzaOccupata(const double* dia, int a, int b, double g);
    int assFerri();
    int leggiArmature(double* intermedi, double* angoli, double* totale) const;
    // Side by side, the area of the bars a design laid between the corners and of the bar
    // at each side's first corner; nothing for a circle.
    std::vector<double> areeFerriIntermedi() const;
    std::vector<double> areeFerriSpigoli() const;

    int progArmLongTor(bool controllo, double passoMax, int* tipo, int* lato, double* area);
    int progArmLongTorMax30(int* tipo);
    int progArmLongTorMax35(double areaRichiesta, int* tipo);
    double angoloAsseNeutro(int cmb, double a, double b) const;

    int numeroFerri() const { return nFerri ? *nFerri : 0; }
    double dimForma(int k) const;   // k-th family dimension (1-based) of the shape
    int latoSenzaIntermedi(int lato) const;
    int redirigiIncremento(int lato, int assembla, bool dividi, float x, int* esito);
    void simmetrieAttive(bool* s24, bool* s13, bool* tutti) const;

protected:
    // --- the section the checks of both engines read
    MaterialeSezione* materiale;
    int32_t* nFerri;
    // The outline, its constants and its principal frame, computed once.
    const SezioneAnalizzata sezione;
    int32_t nVertici = 0;
    std::vector<const Punto2D*> vertici;     // the points of sezione.contorno
    Punto2D* const* coordFerri;
    double* areeFerri;
    const FormaSez* formaSez;
    double nStrisce = 30.0;
    double tolleranza = 0.00001;
    TipoSezione tipoSezione = sezGenerica;
    int32_t nLati = 0;
    OpzioniCalcComm opz;
    DatiSoll* soll;
    RisulSez2* risul;
    double diamMinStaffe = 6.0;              // fixed at construction
    LayoutLati perLato;
    std::vector<double> angoliComb;          // per combination: the neutral axis's angle
    // What the analysis has to tell the user, in order. The checks that change nothing
    // else (const) append to it too.
    mutable Diagnostiche diagnostiche;

private:
    FDC* fdc;
    SottotipoTRovescia sottoTipoSezione = SottotipoTRovescia::aliAlteEntrambeInclinate;
    // --- rules fixed at construction
    double diamMinLong = 0;
    double diamLongSismico = 0;
    int32_t nVerticiInterni = 0;
    std::vector<Punto2D> puntiInterni;                   // storage of verticiInterni
    std::vector<Punto2D*> verticiInterni;                // the outline moved inwards
    double areaFerro = 0;                                // one bar of the diameter in work
    MaterialeSezione materialeProprio;                   // the engine's copy of the material
    int rinviiIncremento = 0;   // increments passed on from side to side in progress

    void copiaContorno();
    void regolaDiametri();
    void verificaDimensioni();
    double primoDiametroAlmeno(double minimo) const;
};
