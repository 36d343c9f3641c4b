#include "drawing/esec_base.h"

#include "drawing/colori_grafici.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/fdc_ogl.h"
#include "foundation/file_cartelle.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi_informazione.h"
#include "platform/interfaccia_utente.h"

#include <cmath>
#include <filesystem>
#include <exception>
#include <vector>

namespace {
EsecBase::CreaFinestra& creatore()
{
    static EsecBase::CreaFinestra crea;
    return crea;
}
constexpr TColor clAppWorkSpace = 0xABABAB;
}  // namespace

int stampaInterrotta = 0;

// Up to 1:100, the largest scale the CAD settings take.
const int scaleDisegno[9] = {1, 2, 5, 10, 20, 25, 50, 75, 100};

OpzioniCad opzioniDa(const DatiCad& d)
{
    OpzioniCad o;
    o.versAcad = d.versAcad;
    o.scala = d.scala[0];
    o.txtQuote = d.txtQuote[0];
    for (int i = 0; i < DatiCad::numeroStrati; ++i)
        o.colDxf[i] = d.colDxf[i];
    o.creaSempreDxf = d.creaSempreDxf;
    o.estremiQuote = d.estremiQuote;
    o.posTestoQuote = d.posizioneTestoQuote;
    o.origineCoordinate = d.posizioneFoglio;
    o.rotazione = d.rotazione;
    o.origineX = d.origineX;
    o.origineY = d.origineY;
    o.stampaColori = d.disegnoAColori;
    o.fontWindows = d.fontWindows;
    o.fontCad = d.fontCad;
    return o;
}

int unitaFoglio(int millimetri, float scala)
{
    // The product in extended precision, truncated once: 211 mm at 1:33 is 696 units.
    return static_cast<int>(static_cast<long double>(millimetri) * scala * 0.1L);
}

void EsecBase::impostaCreaFinestra(CreaFinestra crea)
{
    creatore() = std::move(crea);
}

EsecBase::EsecBase(PrincipaleEsecutivo* principale, DatiCad* datiCad, Disegno* disegno, Stampante* stampante)
    : principale(principale), disegno(disegno), datiCad(datiCad), stampante(stampante)
{
    aggiornaOpzioni();
    if (disegno)
        disegno->impostaOpzioni(&opzioni_);
}

void EsecBase::aggiornaOpzioni()
{
    if (datiCad)
        opzioni_ = opzioniDa(*datiCad);
    if (scalaDiStampa_ > 0)
        opzioni_.scala = scalaDiStampa_;
    opzioni_.rotazione = (opzioni_.rotazione + quartiDiStampa_) % 4;
}

int EsecBase::larghezzaDisegno() const { return unitaFoglio(larghezzaFoglio, opzioni_.scala); }
int EsecBase::altezzaDisegno() const { return unitaFoglio(altezzaFoglio, opzioni_.scala); }

int EsecBase::ricostruisci()
{
    aggiornaOpzioni();
    return costruisciDisegno(0);
}

void EsecBase::ridisegnaFinestra()
{
    if (finestra)
        finestra->ridisegna();
}

int EsecBase::mostraEsecutivo(uint8_t modo)
{
    if (!creatore())
        return 1;
    std::unique_ptr<FinestraEsecutivo> f = creatore()(*this, modo);
    finestra = f.get();
    if (disegno)
        disegno->collegaDispositivo(finestra->dispositivo());
    inAnteprima = false;
    const int costruito = ricostruisci();
    if (costruito) {
        aggiornaAvvisoDati();
        finestra->mostraModale();
    }
    // Nothing draws through the device once the window is gone.
    if (disegno)
        disegno->collegaDispositivo(nullptr);
    finestra = nullptr;
    f.reset();
    if (principale)
        principale->invalida();
    return costruito ? 1 : 0;
}

bool EsecBase::comando(int numero)
{
    switch (numero) {
    case 851: case 853: case 854: case 855: case 856: case 990: case 991: case 992: break;
    default: return false;
    }
    // The main window can route these with no drawing window open: nothing to act on.
    if (!finestra)
        return true;
    switch (numero) {
    case 851: esportaDxf(); break;
    case 853: anteprima(); break;
    case 854: fineAnteprima(); break;
    case 855: stampa(); break;
    case 856: azzeraDisegno(); break;
    case 990: configura(); break;
    case 991: ruotaOrigine(); break;
    case 992: impostaStampante(); break;
    }
    return true;
}

void EsecBase::azzeraDisegno()
{
    svuotaDisegno();
    if (principale)
        principale->mostraSchizzo();
}

void EsecBase::svuotaDisegno()
{
    if (disegno)
        disegno->svuota();
}

void EsecBase::disegna()
{
    if (!disegno) {
        erroreId(10342);
        return;
    }
    aggiornaOpzioni();
    FDCOGL* d = disegno->dispositivo;
    if (inAnteprima && d) {
        double w = larghezzaDisegno(), h = altezzaDisegno();
        d->setColore(0xFFFFFF);
        d->quadrilatero({0, 0, -1}, {w, 0, -1}, {w, h, -1}, {0, h, -1});
    }
    disegno->disegna(inAnteprima);
}

void EsecBase::aggiornaAvvisoDati()
{
    if (!finestra)
        return;
    const StatoRisultati stato = principale ? principale->statoRisultati() : StatoRisultati::aggiornati;
    finestra->mostraAvvisoDati(stato == StatoRisultati::aggiornati           ? std::string()
                               : stato == StatoRisultati::altroMetodo        ? testoAltroMetodo(21442)
                               : stato == StatoRisultati::versionePrecedente ? caricaTesto(21962)
                                                                             : caricaTesto(stato == StatoRisultati::mancanti ? 21420 : 21421));
}

bool EsecBase::risultatiUtilizzabili()
{
    const StatoRisultati stato = principale ? principale->statoRisultati() : StatoRisultati::aggiornati;
    if (stato == StatoRisultati::aggiornati)
        return true;
    // The texts of the Results menu's own refusals.
    if (stato == StatoRisultati::altroMetodo)
        erroreTesto(testoAltroMetodo(21441));
    else if (stato == StatoRisultati::versionePrecedente)
        erroreId(21961);
    else
        erroreId(stato == StatoRisultati::mancanti ? 10343 : 21400);
    return false;
}

void EsecBase::esportaDxf()
{
    if (!finestra || !principale || !disegno || !risultatiUtilizzabili())
        return;
    std::string cartella = principale->dirDatiLavoro();
    std::string proposto = cartella + principale->nomeLavoro() + ".dxf", scelto, file;
    for (;;) {
        if (!finestra->scegliFileDxf(proposto, cartella, scelto))
            return;
        // With the extension the writer gives it. The DXF the program wrote (after the
        // calculation, the one proposed) is the same drawing: written again without a
        // question. Any other file is replaced only when the user agrees; No, the default,
        // goes back to the choice.
        file = FDCDxf_dxflib::completaNome(scelto);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec) || principale->documentoDelProgramma(file) ||
            domandaNoId(21443, file) == IDYES)
            break;
        proposto = file;
    }
    // The user is told where the file went.
    if (ricostruisci() && disegno->scriviDxf(scelto, opzioni_.versAcad)) {
        principale->documentoScritto(file);
        informazioneId(21404, file);
    }
}

void EsecBase::posizionaSulFoglio()
{
    disegno->posizionaSuFoglio(opzioni_.origineCoordinate, opzioni_.origineX, opzioni_.origineY,
                               opzioni_.rotazione, larghezzaDisegno(), altezzaDisegno());
    // After the placement, so that a centred drawing is centred on the sheet itself.
    if (inAnteprima)
        disegnaBordoPagina();
}

void EsecBase::configura()
{
    if (finestra && disegno && datiCad && finestra->dialogoDatiCad(*datiCad))
        ricostruisciConImpostazioni(true);
}

void EsecBase::ruotaOrigine()
{
    if (finestra && disegno && datiCad && finestra->dialogoRotOrig(*datiCad))
        ricostruisciConImpostazioni(false);
}

void EsecBase::ricostruisciConImpostazioni(bool colori)
{
    if (principale)
        principale->scriviConfigurazione();
    disegno->svuota();
    if (!leggiFoglio())
        return;
    ricostruisci();
    if (inAnteprima)
        posizionaSulFoglio();
    else if (colori)
        finestra->setColoreFinestra(coloreSfondo);
    ridisegnaFinestra();
}

void EsecBase::anteprima()
{
    if (!finestra || !disegno || !leggiFoglio())
        return;
    inAnteprima = true;
    // Rebuilt first: a drawing already placed by a print would turn once more.
    ricostruisci();
    posizionaSulFoglio();
    if (FDCOGL* d = finestra->dispositivo())
        d->zoomTutto();
    finestra->setColoreFinestra(clAppWorkSpace);
    ridisegnaFinestra();
    finestra->mostraStatoAnteprima(true);
}

void EsecBase::fineAnteprima()
{
    if (!finestra)
        return;
    inAnteprima = false;
    leggiFoglio();
    ricostruisci();
    finestra->setColoreFinestra(coloreSfondo);
    if (FDCOGL* d = finestra->dispositivo())
        d->zoomTutto();
    ridisegnaFinestra();
    finestra->mostraStatoAnteprima(false);
}

int EsecBase::disegnaBordoPagina()
{
    if (!disegno)
        return 1;
    int coloreDxf = opzioni_.colDxf[5];
    disegno->nuovoLayer("BORDOANTEPRIMA", 0x0000FF, coloreDxf, 0, 0);
    disegno->nuovoLayer("TESTOBORDOANTEPRIMA", 0xFF0000, coloreDxf, 0, 0);
    disegno->linee2->setLayerCorrente("BORDOANTEPRIMA");
    float h = float(opzioni_.txtQuote * 2.5 * opzioni_.scala * 0.1);
    disegno->quote2->setStileQuota("TESTOBORDOANTEPRIMA", 0, h, h, 0, 8);
    float w = float(larghezzaDisegno()), a = float(altezzaDisegno());
    disegno->linee2->spostaPenna(0, 0);
    disegno->linee2->lineaRelativa(w, 0);
    disegno->linee2->lineaRelativa(0, a);
    disegno->linee2->lineaRelativa(-w, 0);
    disegno->linee2->lineaRelativa(0, -a);
    disegno->quote2->inserisciTestoH(0, a + 0.5f * h, caricaTesto(10284, larghezzaFoglio, altezzaFoglio), 0);
    return 1;
}

bool EsecBase::creaDxfAutomatico()
{
    if (!disegno)
        return false;
    bool scritto = false;
    if (ricostruisci() && principale) {
        const std::string nome = principale->dirDatiLavoro() + principale->nomeLavoro();
        scritto = disegno->scriviDxf(nome, opzioni_.versAcad);
        if (scritto)
            principale->documentoScritto(FDCDxf_dxflib::completaNome(nome));
    }
    disegno->svuota();
    return scritto;
}

int EsecBase::leggiFoglio()
{
    PaginaStampante p;
    if (!stampante || !stampante->leggiPagina(p))
        return 0;
    larghezzaFoglio = p.larghezzaMm;
    altezzaFoglio = p.altezzaMm;
    larghezzaFoglioPx = p.larghezzaPx;
    altezzaFoglioPx = p.altezzaPx;
    return 1;
}

int EsecBase::stampa()
{
    if (!finestra || !risultatiUtilizzabili())
        return 1;
    if (!stampaPagine())
        erroreId(10333);
    if (FDCOGL* d = finestra->dispositivo())
        d->zoomTutto();
    ridisegnaFinestra();
    return 1;
}

bool EsecBase::stampaPagine()
{
    const bool ok = stampaLavoro();
    if (scalaDiStampa_ > 0 || quartiDiStampa_ != 0) {
        // Printed at a scale or turned of its own: the drawing is the settings' again, placed
        // as after any print.
        scalaDiStampa_ = 0;
        quartiDiStampa_ = 0;
        ricostruisci();
        posizionaSulFoglio();
    }
    return ok;
}

bool EsecBase::stampaLavoro()
{
    try {
        int copie = 0;
        if (stampante && principale)
            stampante->proponiFile(principale->dirDatiLavoro() + principale->nomeLavoro(),
                                   [this](const std::string& file) { return principale->documentoDelProgramma(file); });
        if (!stampante || !stampante->dialogoStampa(copie))
            return stampante != nullptr;
        leggiFoglio();
        ricostruisci();
        if (disegno) {
            if (!controllaFoglio())
                return true;  // the user chose not to print: no failure
            if (inAnteprima)
                disegnaBordoPagina();
        }
        stampaInterrotta = 0;
        bool ok = stampante->iniziaDocumento();
        if (ok)
            stampante->apriDialogoInterruzione(copie);
        for (int i = 0; ok && i < copie; ++i) {
            if (!stampante->iniziaPagina()) {
                ok = false;
                break;
            }
            scalaStampa = 10;
            long double s = static_cast<long double>(opzioni_.scala) * 0.1L * scalaStampa;
            mappaPagina(larghezzaFoglioPx, altezzaFoglioPx, static_cast<int>(larghezzaFoglio * s),
                        static_cast<int>(altezzaFoglio * s));
            ok = stampante->finePagina();
            if (ok && stampante->procAbortStampa(i + 1) == 0) {
                stampaInterrotta = 1;
                break;
            }
        }
        stampante->chiudiDialogoInterruzione();
        if (ok && !stampaInterrotta)
            ok = stampante->fineDocumento();
        else
            stampante->annulla();
        if (ok && !stampaInterrotta && principale && !stampante->fileStampato().empty())
            principale->documentoScritto(stampante->fileStampato());
        return ok && !stampaInterrotta;
    } catch (const std::exception& e) {
        // A failed print is never reported as printed.
        erroreTesto(e.what());
        stampante->chiudiDialogoInterruzione();
        stampante->annulla();
        return false;
    }
}

bool EsecBase::piazzaEVerifica()
{
    const int w = larghezzaDisegno(), h = altezzaDisegno();
    disegno->posizionaSuFoglio(opzioni_.origineCoordinate, opzioni_.origineX, opzioni_.origineY,
                               opzioni_.rotazione, w, h);
    double xMin, yMin, xMax, yMax;
    disegno->calcEstensione(xMin, yMin, xMax, yMax);
    if (xMin > xMax)
        return true;  // nothing drawn
    // Half a drawing unit of slack: the centring truncates to whole units.
    const double margine = 0.5;
    return xMin >= -margine && yMin >= -margine && xMax <= w + margine && yMax <= h + margine;
}

int EsecBase::scalaCheEntra(float scelta, int quarti)
{
    // The settings' scale, then the larger ones offered, up to 1:100.
    std::vector<float> scale = {scelta};
    for (int s : scaleDisegno)
        if (s > scelta)
            scale.push_back(float(s));
    int trovata = 0;
    quartiDiStampa_ = quarti;
    for (float s : scale) {
        scalaDiStampa_ = s;
        ricostruisci();
        if (piazzaEVerifica()) {
            trovata = int(std::lround(s));
            break;
        }
    }
    scalaDiStampa_ = 0;
    quartiDiStampa_ = 0;
    aggiornaOpzioni();
    return trovata;
}

bool EsecBase::controllaFoglio()
{
    if (piazzaEVerifica() || !datiCad)
        return true;
    const float scelta = opzioni_.scala;
    const int attuale = int(std::lround(scelta));
    // A larger scale on the sheet as it is (Return takes it: the page reads as it did), else
    // the same sheet turned a quarter (the drawing turned on it, as the print options turn it)
    // at the scale that holds it, else nothing up to 1:100 holds it. A drawing turned on the
    // page, or printed cut, is never what Return gives.
    int risposta;
    if (const int proposta = scalaCheEntra(scelta, 0)) {
        risposta = domandaAnnullaId(11934, attuale, proposta, attuale, attuale);
        if (risposta == IDYES)
            scalaDiStampa_ = float(proposta);
    } else if (const int girata = scalaCheEntra(scelta, 1)) {
        risposta = domandaNoId(11942, attuale, girata) == IDYES ? IDYES : IDCANCEL;
        if (risposta == IDYES) {
            scalaDiStampa_ = float(girata);
            quartiDiStampa_ = 1;
        }
    } else {
        risposta = domandaNoId(11935, attuale) == IDYES ? IDNO : IDCANCEL;
    }
    // The drawing is built at the scale it is printed at, its title block and graphic scale
    // included; the settings and the configuration file keep the user's scale and turn.
    ricostruisci();
    piazzaEVerifica();
    return risposta != IDCANCEL;
}

void EsecBase::mappaPagina(int, int, int larghezza, int altezza)
{
    if (!disegno) {
        erroreId(10342);
        return;
    }
    if (CartaStampa* c = stampante->carta(larghezza, altezza))
        disegno->disegnaSuDC(c);
}

int EsecBase::impostaStampante()
{
    if (!finestra || !stampante || !disegno)
        return 1;
    try {
        stampante->dialogoImpostazione();
        if (!leggiFoglio())
            return 1;
        ricostruisci();
        posizionaSulFoglio();
        ridisegnaFinestra();
    } catch (const std::exception& e) {
        erroreTesto(e.what());
    }
    return 1;
}
