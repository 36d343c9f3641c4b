#include "output/out_quzet_rtf.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "output/documenti_scritti.h"
#include "data/dati_vari.h"
#include "data/metodo_car_lim.h"
#include "drawing/esec_base.h"
#include "footing/record_combinazioni.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "output/opzioni_relazione.h"
#include "output/righe_armatura.h"
#include "output/righe_verifica.h"
#include "platform/file_bin.h"
#include "seismic/dati_sismici2.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

namespace {

const char* const nomiMetodoCarLim[] = {"Terzaghi", "Meyerhof", "Hansen", "Brinch-Hansen", "Vesic", "EC7"};

// Byte ranges (both ends included) of the bearing-capacity results that a
// per-combination soil-stress record takes from the bearing-capacity record.
constexpr std::pair<size_t, size_t> campiCarLim[] = {
    {6436, 6444}, {6452, 6603}, {6620, 6899}, {6908, 6959}, {7020, 7043}};

bool leggiRecord(std::ifstream& f, int i, RisulQuz& r)
{
    std::vector<uint8_t> b(RisulQuz::dimensione);
    f.clear();
    f.seekg(static_cast<std::streamoff>(i) * static_cast<std::streamoff>(RisulQuz::dimensione));
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    r.caricaImmagine(b.data(), static_cast<size_t>(std::max<std::streamsize>(f.gcount(), 0)));
    return f.gcount() == static_cast<std::streamsize>(b.size());
}

}  // namespace

OutQuzetRtf::OutQuzetRtf(Proprietario* form_) : form(form_) {}

const Materiale* OutQuzetRtf::materialeDi(const std::string& nome) const
{
    if (!form->gestMateriali)
        return nullptr;
    return dynamic_cast<const Materiale*>(form->gestMateriali->cercaNome(nome));
}

const DatiSoll* OutQuzetRtf::tabellaCarichi(int k) const
{
    return k >= 0 && k < 6 ? form->datiSoll[k + 2] : nullptr;
}

int OutQuzetRtf::numeroCombinazioni(int k) const
{
    const DatiSoll* t = tabellaCarichi(k);
    return t ? t->numComb : 0;
}

double OutQuzetRtf::nCombinazione(int numero, const IdCombinazione& id) const
{
    const int k = id.famiglia == FamigliaCarichi::slv ? 2 : (id.famiglia == FamigliaCarichi::slu && id.gruppo == 2 ? 1 : 0);
    const DatiSoll* t = tabellaCarichi(k);
    if (!t || numero < 1 || numero > t->numComb || static_cast<size_t>(numero) > t->N.size())
        return 0;
    return t->N[static_cast<size_t>(numero) - 1];
}

void OutQuzetRtf::leggiDatiDime()
{
    sporgenzeMagrone.fill(form->datiDime ? form->datiDime->st : 0);
}

bool OutQuzetRtf::leggiRisultati()
{
    std::ifstream f(RisulQuz::nomeFile(form->dirDatiLavoro), std::ios::binary);
    std::vector<uint8_t> b;
    if (f)
        b.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // A short file is what a run that failed half-way leaves: it holds no results.
    if (b.size() < RisulQuz::dimensione) {
        erroreId(10343);
        return false;
    }
    risultati = RisulQuz();
    risultati.caricaImmagine(b.data(), RisulQuz::dimensione);
    risultati.leggiAggiunti(RisulQuz::nomeFile(form->dirDatiLavoro));
    return true;
}

// The closing verdict: every check made and passed, some failed, or all those made passed
// and some could not be made; the checks not made are counted either way.
void OutQuzetRtf::scriviVerdetto(FileRtf* doc, int esito, int nonEseguite)
{
    if (esito == 0 && nonEseguite == 0) {
        doc->scriviParagrafo(2, "VERIFICHE TUTTE POSITIVE");
        return;
    }
    const std::string quante = nonEseguite == 1 ? std::string("una verifica non è stata eseguita")
                                                : formatta("%d verifiche non sono state eseguite", nonEseguite);
    doc->setStileAvviso();
    if (esito == 0) {
        doc->scriviParagrafo(2, "********* VERIFICHE NON TUTTE ESEGUITE **********");
        doc->scriviParagrafo(1, "Le verifiche eseguite sono tutte positive; %s (il motivo è detto sopra).", quante);
    } else {
        doc->scriviParagrafo(2, "********* VERIFICHE NON TUTTE POSITIVE **********");
        if (nonEseguite > 0)
            doc->scriviParagrafo(1, "Inoltre %s (il motivo è detto sopra).", quante);
    }
    doc->resetStileAvviso();
}

int OutQuzetRtf::scriviRelazione(int kind)
{
    return componi(kind, true);
}

int OutQuzetRtf::valutaRelazione(int kind)
{
    return componi(kind, false);
}

int OutQuzetRtf::componi(int kind, bool salva)
{
    verdetti_[kind != 0 ? 1 : 0] = {};
    fileMancanti.clear();
    documentoMancanti_ = caricaTesto(kind != 0 ? 10101 : 10102);
    if (!leggiRisultati())
        return 0;
    const DatiMate2& mate = *form->datiMate;
    const Materiale* materiale = materialeDi(mate.nomeMaterialeFondazione);
    if (!materiale) {
        erroreId(10386, mate.nomeMaterialeFondazione);
        return 0;
    }
    const bool bicchiere = form->bicchiere && form->bicchiere->presente;
    if (bicchiere && !materialeDi(mate.nomeMaterialeBicchiere)) {
        erroreId(10386, mate.nomeMaterialeBicchiere);
        return 0;
    }
    const OpzioniRelazione& o = opzioniRelazione();
    const std::string percorso = form->dirDatiLavoro + caricaTesto(kind != 0 ? 10101 : 10102);
    FileRtf doc(&vistaRelazione(), percorso, o.numeroPrimaPagina, o.righePerPaginaRelazione,
                o.inserisciNumeroPagina, o.distanzaNumeroPagina);
    const int metodo = form->datiVari->metodoCarl;
    if (metodoCarLimNoto(metodo))
        nomeMetodoCarLim = nomiMetodoCarLim[metodo];
    fattoreForze = sollecitazioniK ? 0.001 : 1.0;
    decimaliForze = sollecitazioniK ? 2 : 0;
    umForzaRelazione = sollecitazioniK ? umForzaK : umForza;

    scriviDatiGenerali(&doc, kind, materiale);
    int esito = 0;
    const bool verifiche = impostazioni.parti[3] || kind != 0;
    if (verifiche) {
        doc.scriviParagrafo(kind == 0 ? 2 : 0, risultati.quzetoAlto == 0
                                                   ? "VERIFICHE DEL QUZETO BASSO (¥a < 45°). (Tens. e deform. "
                                                     "positive se di compressione)"
                                                   : "VERIFICHE DEL QUZETO ALTO (¥a > 45°). (tens. e deform. "
                                                     "positive se di compressione)");
        if (kind == 0)
            doc.scriviParagrafo(1, "       (tra parentesi la combinazione piu' gravosa)");
        esito = scriviVerificheTerreno(&doc, risultati, kind, materiale, false, nullptr);
        // The single combinations detail the checks the governing ones stand for: their
        // verdicts are recorded as detail, not as checks of their own, and no total counts
        // them.
        if (form->datiVari->visualizzaRisTutteComb) {
            doc.verdetti.dettaglio(true);
            scriviFamiglieCombinazioni(&doc, materiale, kind);
            doc.verdetti.dettaglio(false);
        }
    }
    // Building the construction drawing leaves the socket bars' marks and lengths in the
    // reinforcement record, which the socket section prints: fresh ones, then empty again.
    const bool disegnato = esec && esec->costruisciDisegno(0);
    scriviRigheArmatura(&doc);
    if (disegnato)
        esec->svuotaDisegno();
    // The socket section comes before the closing verdict so that its failures count in it;
    // a socket whose results are missing or cut says so and counts as not checked.
    if (bicchiere) {
        risultatiBicc = RisulBicc();
        risultatiBicc.leggiFile(RisulBicc::nomeFile(form->dirDatiLavoro));
        if (scriviVerificheBicchiere(&doc, kind != 0, risultatiBicc))
            esito = 1;
    }
    // A results record holding a value that is not a number checks nothing with it: no
    // verdict is positive over it.
    bool nonFiniti = false;
    for (const CampoNominato& c : risultati.campiNominati())
        nonFiniti = nonFiniti || !std::isfinite(c.valore);
    if (verifiche && nonFiniti) {
        verifica::Verifica valori(&doc, NomeVerifica::valoriNumerici);
        verifica::nonEseguita(&doc, 2, "I risultati del calcolo contengono valori non numerici: le verifiche che li usano non sono valide.");
    }
    // Without the checks no verdict exists, so none is written. The verdict follows from the
    // records: a check recorded failed fails it, whatever its writer returned; a check that
    // could not be made is no failure, but the verdict is positive only when every check was
    // made. A writer that returned a failure it recorded neither way still keeps the verdict
    // from being positive.
    const int nonEseguite = verifiche ? doc.verdetti.nonEseguite() : 0;
    if (doc.verdetti.negative() > 0)
        esito = 1;
    else if (nonEseguite > 0)
        esito = 0;
    verdetti_[kind != 0 ? 1 : 0] = {verifiche, verifiche && esito == 0 && nonEseguite == 0, doc.verdetti.negative(),
                                    nonEseguite, verifiche && esito == 0, doc.verdetti.verdetti()};
    if (verifiche)
        scriviVerdetto(&doc, esito, nonEseguite);
    if (!salva)
        return 1;
    if (!doc.salva())
        return 0;
    // The documents may be edited in the report editor: what the program wrote is recorded,
    // so that notes added since are never written over without a question.
    documenti_scritti::registra(percorso);
    return 1;
}

void OutQuzetRtf::scriviRigheArmatura(FileRtf* doc)
{
    ContestoArmatura c;
    c.progetto = risultati.progetto != 0;
    c.metodoCalcolo = metodoRisultati();
    c.codiceNormativa = form->datiVari->codiceNormativa;
    c.fileArmPunz = form->datiArma->numFilePunz;
    ::scriviRigheArmatura(doc, *form->datiArma, *form->datiDime, c);
}

void OutQuzetRtf::scriviFamiglieCombinazioni(FileRtf* doc, const Materiale* materiale, int kind)
{
    const DatiVari& v = *form->datiVari;
    const int s1 = numeroCombinazioni(0), s2 = numeroCombinazioni(1), s3 = numeroCombinazioni(2);
    const bool sism = form->datiSismici && form->datiSismici->inZonaSismica;
    struct Famiglia {
        const char* titolo;
        FamigliaCarichi famiglia;
        int gruppo, numero;
    };
    std::vector<Famiglia> famiglie;
    int totale = 0;
    const MetodoCalcolo metodo = metodoRisultati();
    if (metodo == MetodoCalcolo::tensioniAmmissibili || v.codiceNormativa == normativa::dm1996) {
        totale = s1 + (metodo == MetodoCalcolo::statiLimite && sism ? s3 : 0);
        if (metodo == MetodoCalcolo::tensioniAmmissibili) {
            famiglie.push_back({"Combinazioni TA", FamigliaCarichi::ta, 1, s1});
        } else {
            famiglie.push_back({"Combinazioni SLU", FamigliaCarichi::slu, 1, s1});
            if (sism && s3 > 0)
                famiglie.push_back({"Combinazioni SLV", FamigliaCarichi::slv, 1, s3});
        }
    } else if (v.approccioGeotecnico != ApproccioGeotecnico::approccio1) {
        totale = s1 + (sism ? s3 : 0);
        famiglie.push_back({"Combinazioni SLU Approccio 2 - Combinazioni: A1+M1+R3", FamigliaCarichi::slu, 1, s1});
        if (sism && s3 > 0)
            famiglie.push_back({"Combinazioni SLV Approccio 2 - Combinazioni: sismica+M1+R3", FamigliaCarichi::slv, 1, s3});
    } else {
        totale = s1 + s2 + (sism ? 2 * s3 : 0);
        famiglie.push_back({"Combinazioni SLU Approccio 1 - Combinazioni 1: A1+M1+R1", FamigliaCarichi::slu, 1, s1});
        famiglie.push_back({"Combinazioni SLU Approccio 1 - Combinazioni 2: A2+M2+R2", FamigliaCarichi::slu, 2, s2});
        if (sism && s3 > 0) {
            // The seismic combinations take no A factors: their headings say what their
            // lines say, "SLV sismica+M1+R1".
            famiglie.push_back({"Combinazioni SLV Approccio 1 - Combinazioni 1: sismica+M1+R1", FamigliaCarichi::slv, 1, s3});
            famiglie.push_back({"Combinazioni SLV Approccio 1 - Combinazioni 2: sismica+M2+R2", FamigliaCarichi::slv, 2, s3});
        }
    }
    if (totale <= 1)
        return;
    doc->scriviParagrafo(3, "------------- Verifiche geotecniche delle singole combinazioni ----------");
    for (const Famiglia& f : famiglie) {
        doc->scriviParagrafo(2, f.titolo);
        scriviVerificheCombinazioni(doc, materiale, kind != 0, f.famiglia, f.gruppo, f.numero);
    }
    doc->scriviParagrafo(1, "----------Fine verifiche geotecniche delle singole combinazioni ---------");
}

int OutQuzetRtf::scriviVerificheCombinazioni(FileRtf* doc, const Materiale* materiale, bool riepilogo,
                                             FamigliaCarichi famiglia, int gruppo, int numero)
{
    // A table without an evaluated combination (none, or rows without actions, which the run
    // skips) leaves nothing to read: said here, its checks counted not made above.
    if (numero <= 0 || combinazioniSulFile(famiglia, gruppo, numero) == 0) {
        doc->scriviParagrafo(1, "  Nessuna combinazione valutata: la tabella non ha combinazioni con azioni (le "
                                "verifiche con queste combinazioni sono dette non eseguite sopra)");
        return 1;
    }
    const std::string pa = nomeFileRisulComb(form->dirDatiLavoro, nomeRisultCarLim, famiglia, gruppo);
    const std::string pb = nomeFileRisulComb(form->dirDatiLavoro, nomeRisultSigPunz, famiglia, gruppo);
    // The bearing-capacity file leaves out the combinations that lift the footing, wherever
    // they stand: the results say how many records the run wrote to it (results of an
    // earlier version do not, and only a record cut in two tells it short). The soil-stress
    // file holds every combination up to the last one with loads.
    const size_t primo = fileMancanti.size();
    const int na = recordLeggibili(pa, numero, std::max(recordRegistrati(risultati, pa), 0));
    const int nb = recordLeggibili(pb, numero, combinazioniSulFile(famiglia, gruppo, numero));
    std::ifstream fa(pa, std::ios::binary);
    std::ifstream fb(pb, std::ios::binary);
    if (!fa || !fb) {
        // A file there that cannot be opened is as good as missing.
        for (auto [f, n, p] : {std::tuple{&fa, na, &pa}, std::tuple{&fb, nb, &pb}})
            if (!*f && n >= 0)
                fileMancanti.push_back({*p, false, 1, numero});
        for (size_t k = primo; k < fileMancanti.size(); ++k)
            if (!fileMancanti[k].presente)
                scriviCombinazioniMancanti(doc, fileMancanti[k]);
        return 0;
    }
    // A file cut short: the combinations past its last whole record are said missing.
    int fino = numero;
    for (size_t k = primo; k < fileMancanti.size(); ++k)
        fino = std::min(fino, fileMancanti[k].primaMancante - 1);
    // Each combination's equilibrium checks as the run made them; none in results of an
    // earlier version.
    const EquilibriCombinazioni equilibri = equilibriCombinazioniDi(risultati).value_or(EquilibriCombinazioni{});
    for (int i = 0; i < fino; ++i) {
        RisulQuz a, b;
        leggiRecord(fa, i, a);
        leggiRecord(fb, i, b);
        std::vector<uint8_t> ia = a.immagine(), ib = b.immagine();
        for (auto [da, a_] : campiCarLim)
            std::copy(ia.begin() + static_cast<long>(da), ia.begin() + static_cast<long>(a_) + 1,
                      ib.begin() + static_cast<long>(da));
        b.caricaImmagine(ib.data(), ib.size());
        doc->scriviParagrafo(2, "----------- Comb. nro %d", i + 1);
        const CombinazioneVerdetto prima = doc->verdetti.combinazione();
        doc->verdetti.combinazione({CombinazioneVerdetto::singola, famiglia, gruppo, i + 1});
        scriviVerificheTerreno(doc, b, riepilogo ? 1 : 0, materiale, true, cercaEquilibrio(equilibri, famiglia, gruppo, i + 1));
        doc->verdetti.combinazione(prima);
        doc->scriviParagrafo(1, "-------Fine comb. nro %d", i + 1);
    }
    for (size_t k = primo; k < fileMancanti.size(); ++k)
        scriviCombinazioniMancanti(doc, fileMancanti[k]);
    return fino == numero ? 1 : 0;
}
