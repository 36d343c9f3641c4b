#include "shell/common_sez_quz.h"

#include "footing/risul_aggiunti.h"
#include "footing/verifica_dati.h"
#include "foundation/errore_scrittura.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"
#include "drawing/fdc.h"
#include "data/dati_vari.h"
#include "foundation/globali.h"
#include "foundation/impronta.h"
#include "foundation/metodo_configurato.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "platform/interfaccia_utente.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"
#include "shell/copie_archivio.h"
#include "shell/intestazione_lavoro.h"
#include "shell/documenti_superati.h"
#include "shell/impronta_risultati.h"
#include "shell/nomi_lavoro.h"
#include "shell/prog_gen.h"
#include "shell/sostituzione_lavoro.h"
#include "shell/vista_lavoro.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

void CommonSezQuz::aggiornaComandi()
{
    StatoComandi& c = form_.comandi;
    for (int n : {104, 107, 105})
        c.abilita(Menu::File, n, true);
    if (eSenzanome(form_.nomeLavoro))
        c.abilita(Menu::File, 105, false);
}

void CommonSezQuz::abilitaComandiMetodo()
{
    if (edizione != 0)
        return;
    bool sl = metodoConfigurato() == MetodoCalcolo::statiLimite;
    StatoComandi& c = form_.comandi;
    c.abilita(Menu::Calcoli, 432, !sl);
    c.abilita(Menu::Calcoli, 437, !sl);
    c.abilita(Menu::Calcoli, 433, sl);
    c.abilita(Menu::Calcoli, 438, sl);
}

void CommonSezQuz::metodoImpostato()
{
    abilitaComandiMetodo();
    // The results of the other method leave their documents behind, and those of this one
    // take theirs back.
    documenti_superati::allinea(form_, std::time(nullptr));
}

void CommonSezQuz::impostaComandiEdizione()
{
    if (edizione == 0)
        return;
    StatoComandi& c = form_.comandi;
    auto nascondi = [&c](Menu menu, int numero) {
        c.mostra(menu, numero, false);
        c.abilita(menu, numero, false);
    };
    nascondi(Menu::Calcoli, 432);
    nascondi(Menu::Calcoli, 436);
    nascondi(Menu::Utilita, 550);
    nascondi(Menu::Risultati, 503);
    if (edizione == 1)
        for (int n : {7, 9, 10})
            nascondi(Menu::Guida, n);
}

void CommonSezQuz::cambiaMetodo()
{
    impostaMetodoConfigurato(altroMetodo(metodoConfigurato()));
    metodoImpostato();
    form_.aggiornaComandi();
    form_.scriviConfigurazione();
    // The job's code may refuse the new method: said at the switch, not first at the next
    // calculation.
    if (metodoConfigurato() != MetodoCalcolo::tensioniAmmissibili || !form_.datiVari)
        return;
    const Normativa codice = form_.datiVari->codiceNormativa;
    if (normativa::normeTecniche(codice) || normativa::estera(codice))
        avvisoId(21804, nomeCodice(codice));
}

bool CommonSezQuz::metodoDelComando(int numero)
{
    // The foreign editions have one design command, for their one method.
    if (edizione != 0)
        return true;
    const MetodoCalcolo metodo =
        numero == 432 || numero == 437 ? MetodoCalcolo::tensioniAmmissibili : MetodoCalcolo::statiLimite;
    if (metodo == metodoConfigurato())
        return true;
    erroreId(21313, nomeMetodo(metodo), nomeMetodo(metodoConfigurato()));
    abilitaComandiMetodo();
    form_.aggiornaComandi();
    return false;
}

void CommonSezQuz::comandoFile(int numero)
{
    if (numero >= 1 && numero <= 11) {
        form_.apriRecente(numero);
        return;
    }
    switch (numero) {
    case 101: form_.nuovoLavoro(); break;
    case 102: form_.apriLavoro(); break;
    case 104:
        // The backup tells its own failure; the message only when both were done.
        if (form_.salvaLavoro() && form_.backupLavoro())
            form_.mostraMessaggio(10297, 500);
        break;
    case 105: form_.salvaLavoroConNome(false); break;
    case 107: form_.esci(); break;
    default: break;
    }
}

DialogoFile CommonSezQuz::dialogoLavoro(int titolo, const std::string& cartella) const
{
    DialogoFile d;
    d.titolo = caricaTesto(titolo);
    d.estensione = form_.estLavoro.substr(1);
    std::string maiuscola = form_.estLavoro;
    for (char& ch : maiuscola)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    d.filtro = caricaTesto(20644, form_.estLavoro, maiuscola);
    d.cartella = cartella;
    return d;
}

void CommonSezQuz::eliminaLavoro()
{
    std::string scelto = form_.scegliFile(dialogoLavoro(20643, form_.dirLavoro));
    if (!scelto.empty() && !uguali(scelto, form_.fileLavoro)) {
        if (domandaId(10268, scelto) == IDYES)
            form_.cancellaLavoro(scelto);
        if (form_.aggiornaListaRecenti(scelto, 0))
            form_.scriviListaRecenti();
        form_.aggiornaMenuRecenti();
    } else if (!scelto.empty()) {
        erroreId(10330);
    }
    form_.ridisegna();
}

std::string CommonSezQuz::fileDati() const
{
    return form_.dirDatiLavoro + "dati" + form_.estDati;
}

namespace {
std::string nomiDi(const std::vector<std::string>& percorsi)
{
    std::vector<std::string> nomi;
    for (const std::string& p : percorsi)
        nomi.push_back(fs::path(p).filename().string());
    return elencoFrase(nomi);
}
}  // namespace

std::vector<std::string> CommonSezQuz::fileDelSalvataggio() const
{
    const std::string& d = form_.dirDatiLavoro;
    return {fileDati(), IntestazioneLavoro::nomeFile(d), d + fileCopiaSezioni, d + fileCopiaMateriali,
            d + fileFattoriZDigitati, FDC::fileVista(d, "dati")};
}

std::vector<std::string> CommonSezQuz::cambiatiDaAltri() const
{
    std::vector<std::string> cambiati;
    if (cartellaNota_ != form_.dirDatiLavoro)
        return cambiati;
    for (const std::string& p : fileDelSalvataggio()) {
        const auto nota = improntaNote_.find(p);
        const std::string ora = improntaFile(p);
        // A data file gone is no other program's save: the folder moved, or the job was
        // deleted under the window, and the save puts it back.
        if (p == fileDati() && ora.empty())
            continue;
        if (ora != (nota == improntaNote_.end() ? std::string() : nota->second))
            cambiati.push_back(p);
    }
    return cambiati;
}

void CommonSezQuz::ricordaFileDati()
{
    cartellaNota_ = form_.dirDatiLavoro;
    improntaNote_.clear();
    for (const std::string& p : fileDelSalvataggio())
        improntaNote_[p] = improntaFile(p);
}

void CommonSezQuz::ricordaFile(const std::string& percorso)
{
    if (improntaNote_.count(percorso) && cartellaNota_ == form_.dirDatiLavoro)
        improntaNote_[percorso] = improntaFile(percorso);
}

bool CommonSezQuz::scriviFileDati()
{
    form_.fileDatiScritto = false;
    form_.salvataggioRifiutato = false;
    if (const std::vector<std::string> cambiati = cambiatiDaAltri(); !cambiati.empty()) {
        const int risposta = cambiati.size() == 1 && cambiati.front() == fileDati()
                                 ? domandaNoId(21447, fileDati())
                                 : domandaNoId(21950, form_.dirDatiLavoro, nomiDi(cambiati));
        if (risposta != IDYES) {
            form_.salvataggioRifiutato = true;
            return false;
        }
    }
    const FileDaScrivere dati{fileDati(), [&](FileBin& f) {
                                  f.scriviFloat(versioneDati);
                                  form_.scriviDatiLavoro(f);
                                  return true;
                              }};
    // The header goes in the same step, so it never lags a save behind the data; one that
    // cannot be written does not hold the data back, and is not written without them.
    auto intestazione = intestazioneDaSalvare();
    bool ok = intestazione && scriviFileSicuri({dati, *intestazione});
    if (!ok)
        ok = scriviFileSicuri({dati});
    if (!ok)
        erroreScritturaFile(fileDati());
    form_.fileDatiScritto = ok;
    return ok;
}

int CommonSezQuz::provaFileDati(const std::string& cartella, const std::string& nome)
{
    // Older programs named the data file after the job: it takes the name the load gives it.
    const std::string file = cartella + "dati" + form_.estDati, vecchio = cartella + nome + form_.estDati;
    std::error_code ec;
    if (!fs::exists(file, ec) && fs::exists(vecchio, ec))
        fs::rename(vecchio, file, ec);
    FileBin f;
    const int aperto = apriFileDati(f, file);
    if (aperto <= 0)
        return aperto;
    return form_.provaDatiLavoro(f) > 0 ? 1 : 0;
}

int CommonSezQuz::apriFileDati(FileBin& f, const std::string& file)
{
    if (!f.apri(file, "rb"))
        return -1;
    float versione = 0;
    if (!f.leggiFloat(versione))
        return -1;
    form_.versioneDatiLetta = versione;
    return versione > versioneDati ? 0 : 1;
}

int CommonSezQuz::leggiFileDati()
{
    std::string vecchio = form_.dirDatiLavoro + form_.nomeLavoro + form_.estDati;
    std::error_code ec;
    if (fs::exists(vecchio, ec)) {
        if (!fs::exists(fileDati(), ec))
            fs::rename(vecchio, fileDati(), ec);
        fs::remove(vecchio, ec);
    }
    // A save that never ended (a crash, a power loss) left its temporary beside the file:
    // put into place with the header when both were whole, otherwise removed.
    completaScrittureInsieme(form_.dirDatiLavoro);
    rimuoviTemporaneo(fileDati());
    FileBin f;
    const int aperto = apriFileDati(f, fileDati());
    if (aperto <= 0)
        return aperto;
    // A file cut inside a record is refused whole (text 10400 through the caller).
    if (form_.leggiDatiLavoro(f) <= 0)
        return 0;
    ricordaFileDati();
    return 1;
}

bool CommonSezQuz::salvaDatiLavoro()
{
    bool scritto = scriviFileDati();
    // A save the user refused writes nothing at all.
    if (form_.salvataggioRifiutato)
        return false;
    // The job file goes beside its work folder once the data are there, never while the job
    // is written into a folder still to take that name ("Salva con nome").
    if (scritto && form_.dirDatiLavoro == cartellaLavoroDi(form_.dirLavoro, form_.nomeLavoro))
        if (std::FILE* f = std::fopen(form_.fileLavoro.c_str(), "wb"))
            std::fclose(f);
    // Whether the seismic factors are the user's own goes beside the data file.
    if (scritto && form_.datiSismici)
        scritto = scriviFattoriZDigitati(form_.dirDatiLavoro, form_.datiSismici->fattoriZDigitati);
    // The modified marker goes only once the data are whole on disk.
    if (scritto)
        form_.cancellaSegnaleModifica();
    // The drawing's view goes with the data, never into a folder whose data were not written.
    if (scritto && form_.fdc)
        form_.fdc->scriviVista(form_.dirDatiLavoro, "dati");
    return scritto;
}

std::optional<FileDaScrivere> CommonSezQuz::intestazioneDaSalvare()
{
    // Saves made while the program starts carry no header of their own.
    if (form_.avvioCompletato)
        form_.intestazione.abilitata = 1;
    int maggiore = 0, minore = 0;
    form_.versioneProgramma(maggiore, minore);
    std::array<int32_t, 3> data = form_.intestazione.dataProgramma;
    IntestazioneLavoro::dataFile("/proc/self/exe", data);
    return form_.intestazione.daSalvare(form_.dirDatiLavoro, {maggiore, minore, 0, 0}, data);
}

int CommonSezQuz::caricaLavoro()
{
    // What an import or a save that never ended (the program killed) left of the job.
    recuperaImportazioni(form_.dirLavoro, form_.nomeLavoro, form_.estLavoro);
    rimuoviTemporaneiLavoro(form_.dirDatiLavoro);
    int esito = leggiFileDati();
    if (esito <= 0)
        return esito;
    if (form_.datiSismici)
        form_.datiSismici->fattoriZDigitati = leggiFattoriZDigitati(form_.dirDatiLavoro);
    form_.intestazione.leggi(form_.dirDatiLavoro);
    form_.cancellaSegnaleModifica();
    form_.lavoroAperto = 1;
    scriviUltimoLavoro(form_.fileInstallazione("Prec_nom"), form_.fileLavoro);
    return 1;
}

void CommonSezQuz::cancellaRisultati(bool risultatiNuovi)
{
    // A report, summary or bill the engineer changed since it was written stays: the
    // calculation asks about it before it writes the new one.
    // The record of the results goes first: a kill on the way leaves files no record calls
    // current, never a record whose files are gone.
    std::error_code ec;
    for (const std::string& p : {form_.dirDatiLavoro + impronta_risultati::nomeFile, impronta_risultati::percorsoAccantonato(form_)})
        if (fs::exists(p, ec))
            rimuoviFile(p);
    const std::string modificabili[] = {caricaTesto(10102), caricaTesto(10101), caricaTesto(10103)};
    for (const std::string& nome : {modificabili[0], modificabili[1], std::string("risult.ris"), std::string(risul_aggiunti::nome), modificabili[2],
                                    caricaTesto(10099), caricaTesto(10098), caricaTesto(10100)}) {
        const std::string percorso = form_.dirDatiLavoro + nome;
        if (risultatiNuovi && (nome == "risult.ris" || nome == risul_aggiunti::nome))
            continue;
        if (std::find(std::begin(modificabili), std::end(modificabili), nome) == std::end(modificabili) ||
            !documenti_scritti::modificato(percorso))
            std::remove(percorso.c_str());
    }
}

EsitoVerificaDati CommonSezQuz::verificaDatiPerCalcolo(MetodoCalcolo metodo, BarreDelCalcolo barre) const
{
    return ::verificaDatiPerCalcolo(vistaLavoro(form_), form_.lavoroAperto, metodo, barre);
}
