#include "shell/driver_calcolo.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "drawing/dati_cad.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/calcolatori.h"
#include "footing/progetta_bicchieri.h"
#include "footing/record_combinazioni.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "footing/snapshot_lavoro.h"
#include "footing/verifica_dati.h"
#include "foundation/diagnostica.h"
#include "foundation/errore_scrittura.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/una_segnalazione_per_causa.h"
#include "materials/dati_mate2.h"
#include "materials/gamma_c_diverso.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "seismic/dati_sismici2.h"
#include "shell/file_dimensioni_fisse.h"
#include "shell/impronta_risultati.h"
#include "shell/vista_lavoro.h"

#include <cstdio>

namespace {

constexpr double pi = 3.141592653589793;

double areaBarre(int numero, double diametro)
{
    return numero * pi * diametro * diametro * 0.0025;
}

double areaInferiore(const ArmaturaDirezione& a, bool staffoniChiusi)
{
    double area = areaBarre(a.numDritti, a.diamDritti);
    if (staffoniChiusi)
        area += areaBarre(a.numStaffoni, a.diamStaffoni);
    return area;
}

// The verification needs bottom bars in both directions; without them it stops with 10389,
// by either method.
bool armaturaInferiorePresente(const DatiArmaQuz& arma, double& areaX, double& areaY)
{
    areeArmaturaInferiore(arma, areaX, areaY);
    if (areaX == 0 || areaY == 0) {
        erroreId(10389);
        return false;
    }
    return true;
}

// The records of the passes: the results of the last pass, which the run writes; the bar
// record each pass starts from and gives back (the job's at first, then with the designed
// bars); and the per-combination files, a later pass's over an earlier one's.
struct RecordPassi {
    RisulQuz risul;
    DatiArmaQuz arma{nullptr};
    FileRisultatiCombinazioni file;
};

// What a pass gives back: its messages shown as it returns, before anything the driver says
// next; its records kept for the next pass and the results files.
int ricevi(PassoArmatura passo, RecordPassi& r)
{
    mostraDiagnostiche(passo.diagnostiche);
    r.risul = std::move(passo.risul);
    r.arma = passo.barre;
    r.file.unisci(std::move(passo.file));
    return passo.esito;
}

// The designed bars of both directions go into the calculator's copy of the bar record, on
// which the verification pass runs; the L-bars take the first listed diameter. A pass
// follows a design, and writes results of its own: the design's go before it runs.
void memorizzaProgetto(RecordPassi& r)
{
    r.arma.copiaDaRisulQuz(r.risul.immagine());
    r.arma.diamFerriL = r.arma.diamBarre[0];
    r.risul = RisulQuz();
}

// The per-combination files of a calculation, as one group: each written whole to a temporary
// name, and only once all of them are whole renamed over the old ones, so that a full disk or
// a folder that cannot be written leaves the old results' files as they were, never some of
// them replaced; a path the run leaves without a file loses its old one only then. false,
// after saying why, when they could not be written.
bool scriviFileCombinazioni(const FileRisultatiCombinazioni& file)
{
    std::vector<FileDaScrivere> daScrivere;
    for (const FileCombinazioni& f : file.file()) {
        if (!f.byte)
            continue;
        const std::vector<uint8_t>& byte = *f.byte;
        daScrivere.push_back({f.percorso, [&byte](FileBin& b) {
                                  b.scriviByte(byte.data(), byte.size());
                                  return true;
                              }});
    }
    if (!daScrivere.empty() && !scriviFileSicuri(daScrivere)) {
        const std::string& percorso = daScrivere.front().percorso;
        const std::string cartella = percorso.substr(0, percorso.find_last_of('/') + 1);
        // A full disk or a folder that cannot be written is said as such; otherwise the
        // results are not complete, and the run cannot go on.
        if (!spiegaErroreCartella(cartella, erroreUltimaScrittura()))
            erroreId(20097);
        return false;
    }
    for (const FileCombinazioni& f : file.file())
        if (!f.byte)
            std::remove(f.percorso.c_str());
    return true;
}

// Any negative result is a failed pass: the calculators use -1 and lower codes alike.
int passiSL(PassiArmatura& c, Proprietario& p, const DatiCalcolo& d, int progetto, RecordPassi& r)
{
    int esito = 1;
    double areaX = 0, areaY = 0;
    if (progetto) {
        esito = ricevi(c.calcolaSL(r.arma, 1, 0, 0, 0), r);
        p.segnaModificato();
        // Past the 1996 code the punching check runs only when bottom areas are given.
        if (esito >= 0 && d.normativa != normativa::dm1996) {
            memorizzaProgetto(r);
            areeArmaturaInferiore(r.arma, areaX, areaY);
            esito = ricevi(c.calcolaSL(r.arma, 1, areaX, areaY, 0), r);
        }
        if (esito >= 0)
            memorizzaProgetto(r);
    }
    if (esito < 0)
        return esito;
    if (!armaturaInferiorePresente(r.arma, areaX, areaY))
        return -1;
    return ricevi(c.calcolaSL(r.arma, 0, areaX, areaY, 1), r);
}

int passiTA(PassiArmatura& c, int progetto, RecordPassi& r)
{
    int esito = 1;
    if (progetto) {
        esito = ricevi(c.calcolaTA(r.arma, 1, 0), r);
        if (esito >= 0)
            memorizzaProgetto(r);
    }
    if (esito < 0)
        return esito;
    double areaX = 0, areaY = 0;
    if (!armaturaInferiorePresente(r.arma, areaX, areaY))
        return -1;
    return ricevi(c.calcolaTA(r.arma, 0, 1), r);
}

// The footing passes of the input's method, from the input's bar record; negative when one
// failed. r takes the records of the last pass.
int passiArmatura(Proprietario& p, const DatiCalcolo& d, int progetto, RecordPassi& r)
{
    std::unique_ptr<PassiArmatura> calcolo = calcolatori().armatura(d);
    if (!calcolo)
        return -1;
    r.arma = d.barre;
    return d.metodo == MetodoCalcolo::statiLimite ? passiSL(*calcolo, p, d, progetto, r)
                                                  : passiTA(*calcolo, progetto, r);
}

void aggiungiTabella(CombinazioniBicchiere& c, const DatiSoll* t, FamigliaCarichi famiglia, double moltiplicatore)
{
    if (!t)
        return;
    for (int i = 0; i < t->numComb; ++i) {
        const auto k = static_cast<size_t>(i);
        c.famiglia.push_back(famiglia);
        c.indice.push_back(i + 1);
        c.N.push_back(t->N[k]);
        c.Mx.push_back(t->Mx[k]);
        c.My.push_back(t->My[k]);
        c.Tx.push_back(k < t->Tx.size() ? t->Tx[k] : 0);
        c.Ty.push_back(k < t->Ty.size() ? t->Ty[k] : 0);
        c.moltiplicatore.push_back(moltiplicatore);
    }
}

// Ultimate combinations, then the seismic ones with the overstrength factor; the static
// table alone under allowable stresses.
CombinazioniBicchiere combinazioniBicchiere(const Proprietario& p, MetodoCalcolo metodo)
{
    CombinazioniBicchiere c;
    if (metodo != MetodoCalcolo::statiLimite) {
        aggiungiTabella(c, p.datiSoll[2], FamigliaCarichi::ta, 1.0);
        return c;
    }
    aggiungiTabella(c, p.datiSoll[2], FamigliaCarichi::slu, 1.0);
    const DatiSismici2* s = p.datiSismici;
    if (s && s->inZonaSismica && p.datiSoll[4] && p.datiSoll[4]->numComb > 0)
        aggiungiTabella(c, p.datiSoll[4], FamigliaCarichi::slv, s->fattoreSovraresistenza);
    return c;
}

// The socket's run, made before any file of the calculation is written: its results, the
// outcome of the design (0: no bars could be designed) and whether it checked the bars the job
// holds.
struct PassoBicchiere {
    RisulBicc risul;
    int esito = 1;
    bool verifica = false;
};

// Designs the socket, or in a verification checks the socket bars of the record given (the
// footing's run's, with its designed bars); false after a message when the socket material
// is missing or the run failed. A verification of a job without socket bars designs them,
// and the results say so.
bool calcolaBicchiere(const Proprietario& p, const DatiCalcolo& d, int progetto, const DatiArmaQuz& arma, PassoBicchiere& b)
{
    RisulBicc& risul = b.risul;
    risul.volumeCls = p.bicchiere->calcVolume();
    DatiProgettoBicchiere dp;
    dp.materiale = materialeBicchiere(vistaLavoro(p));
    if (!dp.materiale) {
        erroreId(10386, p.datiMate->nomeMaterialeBicchiere);
        return false;
    }
    b.verifica = !progetto && barreBicchierePresenti(arma);
    if (b.verifica)
        barreBicchiereDaArchivio(arma, risul);
    risul.origineBarre = b.verifica ? RisulBicc::Verificate
                         : progetto ? RisulBicc::Progettate
                                    : RisulBicc::ProgettateInVerifica;
    dp.soloVerifica = b.verifica ? 1 : 0;
    dp.metodo = d.metodo;
    dp.barre = arma;
    dp.bicchiere = *p.bicchiere;
    const DatiVari& v = *p.datiVari;
    dp.alfa = v.alfaBic, dp.alfa1 = v.alfa1Bic, dp.alfa2 = v.alfa2Bic;
    dp.ambiente = v.ambiente, dp.sensibArma = v.sensibArma;
    dp.avvisiInterni = d.avvisiInterni;
    dp.metodoBicchiere = v.normaBicchiere;
    dp.normativa = v.codiceNormativa;
    dp.Htot = p.datiDime->Htot;
    dp.ingPilX = d.ingPilX;
    dp.ingPilY = d.ingPilY;
    if (metodoBicchiereNoto(dp.metodoBicchiere)) {
        dp.combinazioni = combinazioniBicchiere(p, d.metodo);
        dp.risultati = risul;
        const EsitoBicchiere e = calcolatori().progettaBicchiere(dp);
        mostraDiagnostiche(e.diagnostiche);
        if (e.esito < 0)
            return false;
        b.esito = e.esito;
        risul = e.risul;
    }
    // A verification that could not be run stays one of the typed bars, which it keeps.
    if (b.esito == 0 && !b.verifica && risul.origineBarre != RisulBicc::NonProgettabileDimensioni)
        risul.origineBarre = RisulBicc::NonProgettabile;
    risul.marcatore = RisulBicc::marcatoreRisultati;
    return true;
}

// Writes the socket's results beside the footing's and stores its bars; false after a
// message when the file could not be written. A design that gives up stores no bars and
// takes out those the job held.
bool scriviBicchiere(Proprietario& p, const PassoBicchiere& b)
{
    const std::string percorso = RisulBicc::nomeFile(p.dirDatiLavoro);
    if (!b.risul.scriviFile(percorso)) {
        std::remove(percorso.c_str());
        erroreId(20963, percorso);
        return false;
    }
    if (b.esito == 0 && !b.verifica) {
        // The bars of the last design step never passed, and those the job holds were
        // verified by no calculation of these data: none is stored, so that the drawing,
        // its DXF and the bill show the socket's outline and say that it has no bars. A
        // verification that could not be made keeps the bars the engineer typed: they are
        // data, and its report says that they were not checked.
        if (p.datiArma->haBarreBicchiere()) {
            p.datiArma->azzeraBarreBicchiere();
            p.segnaModificato();
        }
        erroreId(20988);
    } else if (b.esito != 0 && !b.verifica) {
        p.datiArma->copiaDaRisulBicc(b.risul.immagine());
        p.segnaModificato();
    }
    return true;
}

// The fixed dimensions the user confirms, starting from the ones stored for the job; OK
// changes the job, whose work folder keeps them for the next run (a file that cannot be
// written is said, and the sizing goes on with them). false when cancelled.
bool dimensioniFisseConfermate(FormCalcolo& form, const DatiCalcolo& d, DimensioniFisse& fisse)
{
    DomandaDimensioniFisse domanda{d.formaQuzeto, d.ingPilX, d.ingPilY, leggiDimensioniFisse(d.cartellaLavoro)};
    if (!form.chiediDimensioniFisse(domanda))
        return false;
    form.lavoro().segnaModificato();
    scriviDimensioniFisse(d.cartellaLavoro, domanda.valori);
    fisse = domanda.valori;
    return true;
}

// The data check's message or question; true when the calculation may start.
bool datiPronti(FormCalcolo& form, MetodoCalcolo metodo, BarreDelCalcolo barre)
{
    const EsitoVerificaDati e = form.verificaDatiPerCalcolo(metodo, barre);
    mostraDiagnostiche(e.diagnostiche);
    if (!e.valido)
        return false;
    return !e.chiedeGammaC() || confermaGammaCDiverso(e.gammaC, e.gammaCNorma);
}

// The question after a run says what the report concludes, so that a failed check is never
// passed over by answering no; and, first, the documents that could not be written, so that
// a missing summary or bill is never taken for one written.
int chiediRisultati(const EsitoVerifiche& esito, const std::vector<std::string>& mancanti)
{
    const DomandaRisultati domanda = domandaRisultati(esito);
    if (mancanti.empty())
        return domandaEsitoTesto(domanda.buona, domanda.testo, domanda.testoCompleto());
    return domandaBoxId(domanda.testo, 5, caricaTesto(21630, elencoFrase(mancanti)) + "\n" + domanda.testoCompleto());
}

// The calculation's input from the job's records; false after its message.
bool datiCalcolo(const Proprietario& p, MetodoCalcolo metodo, uint8_t progetto, DatiCalcolo& d)
{
    Diagnostiche diagnostiche;
    const bool raccolti = raccogliDatiCalcolo(vistaLavoro(p), metodo, progetto, d, diagnostiche);
    mostraDiagnostiche(diagnostiche);
    return raccolti;
}

}  // namespace

void areeArmaturaInferiore(const DatiArmaQuz& arma, double& areaX, double& areaY)
{
    areaX = areaInferiore(arma.armaturaX, arma.staffoniChiusi != 0);
    areaY = areaInferiore(arma.armaturaY, arma.staffoniChiusi != 0);
}

void predimensiona(FormCalcolo& form)
{
    UnaSegnalazionePerCausa unaPerCausa;
    const MetodoCalcolo metodo = form.metodo();
    if (!datiPronti(form, metodo, BarreDelCalcolo::posate))
        return;
    Proprietario& p = form.lavoro();
    DatiCalcolo d;
    if (!datiCalcolo(p, metodo, 1, d))
        return;
    // The user's own dimensions come back when the calculated ones are cancelled.
    const DatiDime dimensioniUtente(*p.datiDime);
    p.disegnoAbilitato = 0;
    p.ridisegna();
    // The sizing runs on the fixed dimensions the user confirms; its messages show once it
    // is over.
    DimensioniFisse fisse;
    if (!dimensioniFisseConfermate(form, d, fisse)) {
        p.disegnoAbilitato = 1;
        p.ridisegna();
        return;
    }
    Diagnostiche diagnostiche;
    const EsitoPredimensionamento esito = calcolatori().predimensiona(d, fisse, diagnostiche);
    mostraDiagnostiche(diagnostiche);
    if (esito.dimensionato)
        scriviDimensioni(esito.dimensioni, *p.datiDime);
    if (esito.modificato)
        p.segnaModificato();
    p.disegnoAbilitato = 1;
    if (esito.esito == 0 && !form.mostraDimensioniCalcolate())
        *p.datiDime = dimensioniUtente;
    p.ridisegna();
}

namespace {
// The record of the results goes first (cancellaRisultati), then the files it owns.
void cancellaRisultatiVecchi(FormCalcolo& form, const std::string& percorso)
{
    form.cancellaRisultati(false);
    std::remove(percorso.c_str());
    std::remove(risul_aggiunti::accanto(percorso).c_str());
}

// A run that stopped says so once its own messages are shown: it wrote nothing, and the
// results of the run before are as they were, current for these data or not.
void calcoloFermato(FormCalcolo& form, int fase)
{
    Proprietario& p = form.lavoro();
    const int risultati = !RisulQuz::presenti(p.dirDatiLavoro) ? 21814
                          : impronta_risultati::aggiornati(p) ? 21815
                                                              : 21816;
    erroreId(21812, caricaTesto(fase), caricaTesto(risultati));
}

// The results files of a run that passed: the per-combination files, then the results record
// and the list beside it, then the socket's, the bars stored as each is in. The fingerprint of
// the old results is set aside before the first file lands, so that a run stopped half-way (the
// program killed) never leaves its files beside it; it is put back when nothing was written (a
// full disk), and the new one is written after the documents' removal by risultatiScritti.
// false when they could not all be written: the old results, or what is left of them, are
// then never current.
bool scriviRisultati(FormCalcolo& form, int progetto, RecordPassi& r, const PassoBicchiere* bicchiere)
{
    Proprietario& p = form.lavoro();
    const std::string percorso = RisulQuz::nomeFile(p.dirDatiLavoro);
    const bool accantonata = impronta_risultati::accantona(p);
    if (!scriviFileCombinazioni(r.file)) {
        if (accantonata)
            impronta_risultati::rimetti(p);
        return false;
    }
    if (!r.risul.scriviFile(percorso)) {
        erroreId(20963, percorso);
        // The per-combination files are this run's already: the old results are no more whole.
        cancellaRisultatiVecchi(form, percorso);
        return false;
    }
    form.cancellaRisultati(true);
    if (progetto) {
        *p.datiArma = r.arma;
        p.segnaModificato();
    }
    return !bicchiere || scriviBicchiere(p, *bicchiere);
}
}  // namespace

void progettaVerifica(FormCalcolo& form, int progetto)
{
    // However often the run meets one internal fault, the user is told once.
    UnaSegnalazionePerCausa unaPerCausa;
    const MetodoCalcolo metodo = form.metodo();
    if (!datiPronti(form, metodo, progetto ? BarreDelCalcolo::posate : BarreDelCalcolo::date))
        return;
    Proprietario& p = form.lavoro();
    if (form.senzaNome())
        form.salvaLavoro();
    DatiCalcolo dati;
    if (!datiCalcolo(p, metodo, static_cast<uint8_t>(progetto), dati))
        return;
    const DatiCalcolo& d = dati;
    // The passes give their records back to the driver: nothing reaches the disk, nor the job's
    // bars, before every pass has succeeded, so that a run that stops leaves the last results
    // whole, and none of its own files.
    RecordPassi r;
    bool fallito = passiArmatura(p, d, progetto, r) < 0;
    PassoBicchiere bicchiere;
    const bool conBicchiere = p.bicchiere && p.bicchiere->presente;
    // The socket is run on the footing's bars as the run leaves them.
    if (!fallito && conBicchiere && !calcolaBicchiere(p, d, progetto, progetto ? r.arma : *p.datiArma, bicchiere)) {
        calcoloFermato(form, 21818);
        return;
    }
    if (fallito) {
        // Rebuilt after a design, so that the bar marks follow the stored bars.
        if (progetto)
            form.costruisciDisegno();
        calcoloFermato(form, 21817);
        return;
    }
    // The per-combination files of tables the job no longer has (or of the other method) go
    // with the run's own: the report and the soil-stress list read only this run's.
    for (const std::string& nome : nomiFileCombinazioni(p.dirDatiLavoro))
        if (!r.file.cerca(nome))
            r.file.togli(nome);
    r.risul.metodo = numeroMetodoCalcolo(metodo);
    r.risul.progetto = static_cast<uint8_t>(progetto);
    // The results say how many records each file holds: a file cut at a record's end is
    // then told from one that leaves out the combinations that lift the footing.
    registraRecordCombinazioni(r.file, r.risul);
    fallito = !scriviRisultati(form, progetto, r, conBicchiere ? &bicchiere : nullptr);
    // Rebuilt after a design, so that the bar marks follow the stored bars.
    if (progetto)
        form.costruisciDisegno();
    if (fallito)
        return;
    form.risultatiScritti();
    const std::vector<std::string> mancanti = form.scriviDocumenti(p.datiCad && p.datiCad->creaSempreDxf);
    // The question says what the report concludes, so that a failed check is never passed
    // over by answering no.
    if (chiediRisultati(form.esitoVerifiche(), mancanti) == IDYES)
        mostraRisultati(form);
}

DomandaRisultati domandaRisultati(const EsitoVerifiche& e)
{
    DomandaRisultati d;
    d.notaDocumenti = e.notaDocumenti;
    if (!e.noto)
        return d;
    d.buona = e.positive;
    if (e.positive)
        d.testo = 21422;
    else if (e.negative > 0 && e.nonEseguite > 0)
        d.testo = e.negative == 1 ? 21963 : 21964, d.numero = e.negative, d.nonEseguite = e.nonEseguite;
    else if (e.negative > 0)
        d.testo = e.negative == 1 ? 21423 : 21424, d.numero = e.negative;
    else if (e.eseguitePositive && e.nonEseguite > 0)
        d.testo = 21450, d.numero = e.nonEseguite;
    else
        d.testo = 21425;
    return d;
}

// The documents kept as the engineer changed them are not of these results: said before the
// question, which stays last.
std::string DomandaRisultati::testoCompleto() const
{
    // The texts of failed and unmade checks take both counts, the failed first.
    std::string t = testo == 21963   ? caricaTesto(testo, nonEseguite)
                    : testo == 21964 ? caricaTesto(testo, numero, nonEseguite)
                                     : caricaTesto(testo, numero);
    if (notaDocumenti.empty())
        return t;
    const size_t domanda = t.rfind('\n');
    return domanda == std::string::npos ? t + "\n" + notaDocumenti
                                        : t.substr(0, domanda) + "\n" + notaDocumenti + t.substr(domanda);
}

void mostraRisultati(FormCalcolo& form)
{
    form.mostraTensioniTerreno();
    form.mostraEsecutivo();
    // Last: the report editor is another program, whose window would end behind the
    // drawing (or cover it) were it started before.
    form.apriRelazione();
}
