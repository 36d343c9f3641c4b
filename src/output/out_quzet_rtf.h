#pragma once
// The report writer: from the results files of the last calculation it builds the
// calculation report "Relaz.rtf", the results summary "Ris.rtf" and the bill of bars
// "Distinta.rtf" on the report view, opens them in the report editor or the word
// processor, and collects the soil pressures of every combination for the soil-stress
// dialog. What only the screen can do (the sketch snapshot, the dialog, repainting) is a
// virtual step the window's writer supplies.
#include "footing/confronti_ammissibili.h"
#include "footing/equilibrio.h"
#include "footing/equilibrio_combinazioni.h"
#include "footing/equilibrio_registrato.h"
#include "footing/inviluppi_sl.h"
#include "footing/regole_estere.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "foundation/metodo_calcolo.h"
#include "output/output_base.h"
#include "output/registro_verdetti.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class EsecBase;
class FileRtf;
class Materiale;
class Proprietario;
class DatiSoll;
struct ArmaturaDirezione;
struct BarreDisegno;
struct PressioneAdottata;
namespace verifica {
struct Forze;
}

// What the writer takes of the main form beyond the job's records.
struct ImpostazioniRelazione {
    std::array<uint8_t, 5> parti{1, 1, 1, 1, 1};  // heading, data, loads, checks, vertex pressures
    std::array<std::string, 4> intestazione;        // heading lines
    int editorRelazione = 3;                        // 3: the report editor program
    std::string pathElaboratoreTesti;               // the configured word processor
    std::string programmaEditor;                    // the report editor program
};

// The four vertex pressures (kg/cm²) of one combination and its label; a combination that
// lifts the footing presses no soil and has none.
struct CombinazioneTensioni {
    std::array<double, 4> pressioni{};
    std::string etichetta;
    bool sollevata = false;
};

// A per-combination file a document or the soil-stress list needed and could not read whole:
// missing (deleted after the run, or never written), or cut short, its combinations from
// primaMancante (1-based) to ultima not read.
struct FileCombinazioniMancante {
    std::string percorso;
    bool presente = false;
    int primaMancante = 0, ultima = 0;
};

class OutQuzetRtf : public OutputBase {
public:
    explicit OutQuzetRtf(Proprietario* form);

    void leggiDatiDime();
    // The Results commands: write the document, then open it.
    void apriRelazione();
    void apriValidazione();
    void apriRisultati();
    void apriDistinta();

    // kind 0 the report, 1 the results summary; 1 when saved. A per-combination file it
    // needed and could not read is said where its combinations go, and kept in fileMancanti.
    int scriviRelazione(int kind) override;
    // The same document made from the current results and not written, for its verdict: a
    // report the engineer chose to keep as it is still gets the verdict of these results.
    int valutaRelazione(int kind);
    // The closing verdict of the last document of that kind written with its checks.
    struct Verdetto {
        bool scritto = false;   // the document printed its checks and their verdict
        bool positive = false;  // "VERIFICHE TUTTE POSITIVE": every check made and passed
        int negative = 0;       // checks made and failed, as recorded
        int nonEseguite = 0;    // checks not made, as recorded
        bool eseguitePositive = false;  // every check made passed (some may not be made)
        // One record for each check the document wrote, the single combinations' as detail.
        std::vector<VerdettoVerifica> verifiche;
    };
    Verdetto verdetto(int kind) const { return verdetti_[kind != 0 ? 1 : 0]; }
    int scriviDistinta() override;
    int scriviVerificheCombinazioni(FileRtf* doc, const Materiale* materiale, bool riepilogo,
                                    FamigliaCarichi famiglia, int gruppo, int numero);

    // Heading and input data (report only).
    void scriviDatiGenerali(FileRtf* doc, int kind, const Materiale* materiale);
    int scriviTabellaCarichi(FileRtf* doc, const DatiSoll* tabella, int idTesto);

    // Geotechnical checks, with the structural ones unless soloGeotecniche: a single
    // combination's record (soloGeotecniche) with its equilibrium checks as the run recorded
    // them (none: results of an earlier version, which say these lines were not recorded).
    int nomeCombinazione(std::string& testo, int numero, const IdCombinazione& id) const;
    int scriviVerificheTerreno(FileRtf* doc, const RisulQuz& r, int kind, const Materiale* materiale,
                               bool soloGeotecniche, const EquilibrioCombinazione* combinazione);
    // A single combination that lifts the footing has no soil under it: its uplift check
    // fails it, and neither its bearing capacity nor its sliding is checked (true). Without
    // its record (eq), whether it lifts is told by the factor its code gives the water
    // today, which decides no verdict: the uplift line is not recorded.
    bool scriviCombinazioneSollevata(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato* eq);
    // The soil-pressure check against the allowable pressure as the run took it (none:
    // results of an earlier version, the check said not recorded), with the load tables
    // without combinations that ask it (not soloGeotecniche); 1 when it failed.
    int scriviVerificaPressioni(FileRtf* doc, const RisulQuz& r, const std::optional<PressioneAdottata>& adottata,
                                bool soloGeotecniche, bool perFamiglia);
    // The neutral axis where it cuts the base, with the governing combination.
    void scriviAsseNeutro(FileRtf* doc, const RisulQuz& r);
    // The soil pressures at the base's corners.
    void scriviPressioniVertici(FileRtf* doc, const RisulQuz& r);
    // The overturning, uplift and sliding checks as eq records them, with the load tables
    // without combinations that ask them (not soloGeotecniche); 1 when one failed.
    int scriviEquilibrio(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq, int kind, bool soloGeotecniche,
                         bool perFamiglia);
    // The overturning check, one verdict about every edge it is worked about; 1 when it failed.
    int scriviRibaltamento(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq, bool soloGeotecniche);
    // The overturning of a single combination in direction 0 (x) or 1 (y): about the edge its
    // factor was taken about, with the terms the check recorded. 1 when it failed.
    int scriviRibaltamentoCombinazione(FileRtf* doc, int direzione, const RisulQuz& r, const EquilibrioRegistrato& eq);
    // The overturning checks as the calculation recorded them (equilibrio_registrato.h): each
    // direction's governing edge, or both where some combination turns the footing about
    // each, with the terms of Kr; a combination that lifts the footing said once to have none.
    // The verdict counts once, however many edges fail. 1 when it failed.
    int scriviRibaltamentoRegistrato(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq);
    int scriviBordoRegistrato(FileRtf* doc, int bordo, const InviluppoRibaltamento& b, const TerminiRibaltamento& t,
                              bool nominato);
    // The soil-pressure check of the largest pressure pMax against the allowable one as the run
    // took it (a). 1 when it failed.
    int scriviPressioneAmmissibile(FileRtf* doc, const RisulQuz& r, double pMax, const PressioneAdottata& a);
    // The sliding and the uplift checks: their factors as the calculation recorded them.
    int scriviScorrimento(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq);
    // The favourable factor of the weights of the governing bearing-capacity combination.
    double fattorePesiCarLim(const RisulQuz& r) const;
    // The uplift check of the combination that comes nearest to lifting the footing out of
    // the ground, with the water's pressure on the base where there is any; nothing when
    // nothing lifts it. 1 when the footing lifts.
    int scriviSollevamento(FileRtf* doc, const RisulQuz& r, const EquilibrioRegistrato& eq);
    // Whether the uplift combination of r lifts the footing, the water's pressure with the
    // factor recorded in eq, or else its code's and family's.
    bool sollevata(const RisulQuz& r, const EquilibrioRegistrato* eq = nullptr) const;
    // N (kg) of a combination of the job's load tables, by its number and identifier; 0 when
    // the table has no such combination.
    double nCombinazione(int numero, const IdCombinazione& id) const;

    // Structural checks by method.
    int scriviVerificheTA(FileRtf* doc, const Materiale* materiale, const RisulQuz& r);
    // Direction i (0 x, 1 y) by allowable stresses: the bending, a tall footing's tie, the
    // hogging overhang and a low footing's shear, against the comparisons the check
    // recorded (none: results of an earlier version). 1 (3 where bent bars are short) when
    // one failed.
    int scriviDirezioneTA(FileRtf* doc, const Materiale& m, const RisulQuz& r, int i,
                          const std::optional<ConfrontiAmmissibili>& confronti);
    int scriviTaglioTA(FileRtf* doc, const RisulQuz& r, int i, const ConfrontiSezioneTA& s);
    // The simplified punching cone by allowable stresses; 1 (3) when it failed.
    int scriviPunzonamentoTA(FileRtf* doc, const RisulQuz& r, const std::optional<ConfrontiAmmissibili>& confronti);
    // The hogging overhang of a direction checked on its top bars; 1 when it failed or
    // could not be checked.
    int scriviSbalzoNegativo(FileRtf* doc, const RisulQuz& r, int direzione);
    int scriviVerificheSL(FileRtf* doc, const Materiale* materiale, const RisulQuz& r);
    int scriviDirezioneSL(FileRtf* doc, const Materiale* materiale, const RisulQuz& r, const RisulDir& d,
                          const ArmaturaDirezione& a, int direzione);
    Dimensioni dimensioniPlinto() const;
    // A tall footing's tie of direction dir (1 x, 2 y) on its lever arm as the calculation
    // recorded it: its force and node printed; 1 when the node fails. Results without the
    // record (an earlier version's) say the model is not shown.
    int scriviModelloTirante(FileRtf* doc, const RisulQuz& r, int dir, const Materiale& m, MetodoCalcolo metodo);
    // Its struts and nodes as the calculation checked and recorded them (output/righe_puntoni.h);
    // 1 when one fails.
    int scriviPuntoniTirante(FileRtf* doc, const RisulQuz& r, int dir, const Materiale& m, MetodoCalcolo metodo);
    // The name of a combination as the report gives it.
    std::string etichettaCombinazione(const IdCombinazioneIndice& id) const;
    // The name of the combination of the largest tie of direction dir as recorded; altrimenti
    // where the results hold no record of it.
    std::string etichettaTirante(const RisulQuz& r, int dir, const std::string& altrimenti) const;
    int scriviPunzonamentoSLU(FileRtf* doc, const RisulQuz& r);
    // A foreign code's own two-way shear at d/2, beside the control perimeters.
    int scriviTaglioBidirezionaleSLU(FileRtf* doc, const RisulQuz& r, const verifica::Forze& fr);
    int scriviArmaturaPunzonamentoSLU(FileRtf* doc, const RisulQuz& r);
    // The 45-degree cone's bars (D.M. 1996, allowable stresses): the areas asked for, and
    // the bars laid against them as the check compared them; 3 where a direction's are
    // short, 1 where too many bent bars left them out.
    static int scriviArmaturaCono(FileRtf* doc, const RisulQuz& r);
    // No combination's control perimeters were checked: why, with no figure of a check.
    void scriviPunzonamentoNonEseguito(FileRtf* doc, const RisulQuz& r);
    // Whether some ultimate combination presses the column on the base (N > 0).
    bool pilastroPremeLaBase() const;
    // A column that presses no combination on the base punches nothing: said, true; false
    // (nothing written) when some combination presses.
    bool scriviPilastroNonComprime(FileRtf* doc);
    // Whether a combination checked the simplified punching cone (D.M. 1996 and allowable
    // stresses).
    // The simplified check that no combination made, under its heading (righe line breaks
    // before it): why, with no figure.
    void scriviConoNonVerificato(FileRtf* doc, const RisulQuz& r, int righe);
    // Service checks of one direction (0 x, 1 y); 1 when one failed. A tall footing's
    // (tirante) steel stress is its tie's, printed with the tie's force.
    int scriviVerificheSLE(FileRtf* doc, const RisulDir& d, const Materiale* materiale, int direzione,
                           bool tirante = false);
    // A tall footing's (tirante) cracks are its tie's.
    int scriviFessurazione(FileRtf* doc, const RisulDir& d, const Materiale* materiale, const std::array<double, 3>& w,
                           int direzione, bool tirante = false);
    int scriviEsitoFessure(FileRtf* doc, const RisulDir& d, const Materiale* materiale, int tipo, int comb, double wN,
                           const char* oltre, const char* entro);
    // c: the cover of the direction's lower bars, the one its crack widths take.
    // areaTirante: a tall footing's tie's bars (cm²), 0 for a section.
    void scriviCombinazioneFessure(FileRtf* doc, bool& fessurata, const RisulDir& d, const Materiale* materiale, int comb,
                                   double c, double areaTirante = 0);
    // The combination line of a tall footing's tie: its force, the bars' stress and the
    // stress its effective area would carry uncracked.
    void scriviCombinazioneTirante(FileRtf* doc, const RisulDir& d, const Materiale* materiale, int comb, double As);
    void scriviFessuraEc2(FileRtf* doc, const std::array<double, 13>& f, const Materiale* materiale, double c);

    // Repaints the main window, whose sketch follows the chosen combination.
    virtual void ridisegnaForm() {}

    // Socket checks; 1 when one of them failed.
    int scriviVerificheBicchiere(FileRtf* doc, bool riepilogo, const RisulBicc& r);
    void scriviVerificheDimensionali(FileRtf* doc, const RisulBicc& r, const RisulBiccDir& d, int& fallito);
    int scriviResistenzaCnr84(FileRtf* doc, const RisulBicc& r, const RisulBiccDir& d, double D1, double D2);
    int scriviResistenzaCnr98(FileRtf* doc, const RisulBicc& r, const RisulBiccDir& d, double D1, double D2);

    // Soil-stress results: the list, the colour scale and the plan drawn in mode 3.
    void mostraTensioniTerreno();
    int leggiCombinazioniTensioni(FamigliaCarichi famiglia, int gruppo, int numero,
                                  std::vector<CombinazioneTensioni>& lista, bool conGruppo);
    // The service pressures of table 0 rare, 1 frequent, 2 quasi-permanent of a
    // limit-state run; 0 without their file.
    int leggiTensioniServizio(int tabella, int numero, std::vector<CombinazioneTensioni>& lista);
    void impostaScala(const std::vector<CombinazioneTensioni>& lista);
    void disegnaSchizzo();

    // The per-combination files the last document or soil-stress list lacked, and what the
    // user is told of them: the text of the box, empty when nothing was missing.
    std::vector<FileCombinazioniMancante> fileMancanti;
    std::string avvisoFileMancanti() const;

    // The results file "risult.ris" read whole into `risultati`; false (after 10343) when
    // it is missing or shorter than one record.
    bool leggiRisultati();
    // The method the printed results were calculated by, which their record keeps: a
    // document never mixes the checks of one method with the texts of the other.
    MetodoCalcolo metodoRisultati() const { return metodoCalcoloDaNumero(risultati.metodo); }
    // Load table k of the report: 0 static or SLU A1, 1 SLU A2, 2 seismic or SLV, 3 SLE
    // rare, 4 SLE frequent, 5 SLE quasi-permanent (the job's tables 2 to 7).
    const DatiSoll* tabellaCarichi(int k) const;
    int numeroCombinazioni(int k) const;

    Proprietario* form;
    // The main form's construction drawing, whose build leaves the bars' marks and lengths
    // in the reinforcement record; none: the bill cannot be written.
    EsecBase* esec = nullptr;
    ImpostazioniRelazione impostazioni;
    RisulQuz risultati;
    RisulBicc risultatiBicc;
    std::array<double, 4> sporgenzeMagrone{};
    std::string nomeMetodoCarLim;
    std::string umForzaRelazione;
    double fattoreForze = 1;
    int decimaliForze = 0;

    double pressioneMax = 0, pressioneMin = 0, passoScala = 0;
    std::array<double, 8> soglieScala{};
    // Windows colours 0x00BBGGRR, from aqua (lowest) to navy (highest).
    std::array<uint32_t, 7> coloriScala{0xFFFF00, 0x40FF00, 0x00FFFF, 0x0000FF, 0x0000B3, 0xA600A6, 0x800000};
    std::array<double, 4> pressioniSchizzo{};
    // The combination shown lifts the footing: the plan is drawn with no pressures.
    bool schizzoSollevato = false;

protected:
    // Writes the main window's footing sketch as a picture file; false when none.
    virtual bool catturaSchizzo(const std::string& /*percorso*/) { return false; }
    // Shows the soil-stress dialog on the list.
    virtual void dialogoTensioni(std::vector<CombinazioneTensioni>& /*lista*/) {}
    // The marks and one-bar lengths of the construction drawing, rebuilt for them and
    // emptied again; false when it cannot be built.
    virtual bool misureBarre(BarreDisegno& disegno);

private:
    std::array<Verdetto, 2> verdetti_{};
    void inserisciSchizzo(FileRtf* doc);
    void scriviVerdetto(FileRtf* doc, int esito, int nonEseguite);
    int componi(int kind, bool salva);
    void apriDocumento(const std::string& percorso, bool sempreEditor);
    // Writes the document with scrivi and opens it; a document the engineer changed since it
    // was written is asked about first (and opened as it is when so chosen).
    void scriviEApri(const std::string& percorso, bool sempreEditor, const std::function<int()>& scrivi);
    void scriviFamiglieCombinazioni(FileRtf* doc, const Materiale* materiale, int kind);
    // How many leading records the run writes to the soil-stress file of a family: up to its
    // last combination that is not empty.
    int combinazioniSulFile(FamigliaCarichi famiglia, int gruppo, int numero) const;
    // The whole records a per-combination file holds from the start, for numero combinations
    // of which the run writes attesi; a file missing or cut short is kept in fileMancanti.
    // -1 when it cannot be read.
    int recordLeggibili(const std::string& percorso, int numero, int attesi);
    // What the document says where a family's combinations are missing.
    void scriviCombinazioniMancanti(FileRtf* doc, const FileCombinazioniMancante& f);
    // The document the files were missing from; empty for the soil-stress list.
    std::string documentoMancanti_;
    void scriviRigheArmatura(FileRtf* doc);
    const Materiale* materialeDi(const std::string& nome) const;
};

// Opens a document in the configured word processor: 10341 when it is missing, 10344 when
// the document is; 1 when the program was started.
int apriConElaboratoreTesti(const std::string& programma, const std::string& documento);
