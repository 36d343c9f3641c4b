// The soil pressures of every combination for the soil-stress dialog, their colour scale
// and the plan with the pressure bands.
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "drawing/fdc.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/out_quzet_rtf.h"
#include "seismic/dati_sismici2.h"

#include <fstream>

namespace {

// The name the report gives the family: the seismic combinations are "SLV" after NTC and
// "sism" after the 1996 code and by allowable stresses, as the report labels them.
const char* nomeFamiglia(FamigliaCarichi famiglia, bool vecchiaNorma)
{
    if (famiglia == FamigliaCarichi::slv)
        return vecchiaNorma ? "sism" : "SLV";
    return famiglia == FamigliaCarichi::ta ? "TA" : "SLU";
}

// Record i of a file of results records, as much of it as the file holds; true when whole.
bool leggiRecord(std::ifstream& f, int i, RisulQuz& r)
{
    std::vector<uint8_t> b(RisulQuz::dimensione);
    f.clear();
    f.seekg(static_cast<std::streamoff>(i) * static_cast<std::streamoff>(RisulQuz::dimensione));
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    const std::streamsize letti = std::max<std::streamsize>(f.gcount(), 0);
    r.caricaImmagine(b.data(), static_cast<size_t>(letti));
    return letti == static_cast<std::streamsize>(b.size());
}

}  // namespace

int OutQuzetRtf::leggiCombinazioniTensioni(FamigliaCarichi famiglia, int gruppo, int numero,
                                           std::vector<CombinazioneTensioni>& lista, bool conGruppo)
{
    if (numero <= 0)
        return 0;
    const std::string percorso = nomeFileRisulComb(form->dirDatiLavoro, nomeRisultSigPunz, famiglia, gruppo);
    const size_t primo = fileMancanti.size();
    const int interi = recordLeggibili(percorso, numero, combinazioniSulFile(famiglia, gruppo, numero));
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        if (interi >= 0)
            fileMancanti.push_back({percorso, false, 1, numero});
        return 0;
    }
    // A file cut short lists what it holds whole; the rest is said missing.
    const int fino = fileMancanti.size() > primo ? fileMancanti.back().primaMancante - 1 : numero;
    const bool vecchia = metodoRisultati() == MetodoCalcolo::tensioniAmmissibili || (form->datiVari && form->datiVari->codiceNormativa == normativa::dm1996);
    const EquilibriCombinazioni equilibri = equilibriCombinazioniDi(risultati).value_or(EquilibriCombinazioni{});
    for (int i = 0; i < fino; ++i) {
        RisulQuz r;
        leggiRecord(f, i, r);
        const char* nome = nomeFamiglia(famiglia, vecchia);
        const std::string etichetta = conGruppo ? formatta("%s%d %d", nome, gruppo, i + 1) : formatta("%s %d", nome, i + 1);
        // Whether it lifts the footing takes the water's factor the run took; results of an
        // earlier version, which keep none, the code of the job.
        const EquilibrioCombinazione* e = cercaEquilibrio(equilibri, famiglia, gruppo, i + 1);
        lista.push_back({r.tensVertici, etichetta, e ? r.sollevato(e->gAcquaSollevamento) : form->datiVari && sollevata(r)});
    }
    return 1;
}

int OutQuzetRtf::leggiTensioniServizio(int tabella, int numero, std::vector<CombinazioneTensioni>& lista)
{
    static const char* const nomi[] = {"SLE rara %d", "SLE freq. %d", "SLE q.p. %d"};
    const std::string percorso = nomeFileTensioniServizio(form->dirDatiLavoro, tabella + 1);
    if (numero <= 0)
        return 0;
    // The run writes every service combination.
    const int interi = recordLeggibili(percorso, numero, numero);
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        if (interi >= 0)
            fileMancanti.push_back({percorso, false, 1, numero});
        return 0;
    }
    for (int i = 0; i < numero; ++i) {
        RisulQuz r;
        if (!leggiRecord(f, i, r))
            break;
        lista.push_back({r.tensVertici, formatta(nomi[tabella], i + 1)});
    }
    return 1;
}

void OutQuzetRtf::impostaScala(const std::vector<CombinazioneTensioni>& lista)
{
    pressioneMax = -1e7;
    pressioneMin = 1e7;
    for (const CombinazioneTensioni& c : lista)
        for (double p : c.pressioni) {
            pressioneMax = std::max(pressioneMax, p);
            pressioneMin = std::min(pressioneMin, p);
        }
    // A corner in tension does not react: the scale starts at 0.
    pressioneMin = std::max(pressioneMin, 0.0);
    passoScala = (pressioneMax - pressioneMin) / 7;
    for (int k = 0; k < 8; ++k)
        soglieScala[static_cast<size_t>(k)] = pressioneMin + k * passoScala;
}

void OutQuzetRtf::mostraTensioniTerreno()
{
    fileMancanti.clear();
    documentoMancanti_.clear();
    if (!leggiRisultati())
        return;
    leggiDatiDime();
    std::vector<CombinazioneTensioni> lista{{risultati.tensVertici, caricaTesto(20581)}};
    const DatiVari& v = *form->datiVari;
    const int s1 = numeroCombinazioni(0), s2 = numeroCombinazioni(1), s3 = numeroCombinazioni(2);
    const bool sism = form->datiSismici && form->datiSismici->inZonaSismica;
    const bool sl = metodoRisultati() == MetodoCalcolo::statiLimite;
    if (!sl || v.codiceNormativa == normativa::dm1996) {
        // The seismic combinations of either method: the one that governs is listed too.
        if (s1 + (sism ? s3 : 0) > 1) {
            leggiCombinazioniTensioni(sl ? FamigliaCarichi::slu : FamigliaCarichi::ta, 1, s1, lista, false);
            if (sism && s3 > 0)
                leggiCombinazioniTensioni(FamigliaCarichi::slv, 1, s3, lista, false);
        }
    } else if (v.approccioGeotecnico != ApproccioGeotecnico::approccio1) {
        if (s1 + (sism ? s3 : 0) > 1) {
            leggiCombinazioniTensioni(FamigliaCarichi::slu, 1, s1, lista, false);
            if (sism && s3 > 0)
                leggiCombinazioniTensioni(FamigliaCarichi::slv, 1, s3, lista, false);
        }
    } else if (s1 + s2 + (sism ? 2 * s3 : 0) > 1) {
        leggiCombinazioniTensioni(FamigliaCarichi::slu, 1, s1, lista, true);
        leggiCombinazioniTensioni(FamigliaCarichi::slu, 2, s2, lista, true);
        if (sism && s3 > 0) {
            leggiCombinazioniTensioni(FamigliaCarichi::slv, 1, s3, lista, true);
            leggiCombinazioniTensioni(FamigliaCarichi::slv, 2, s3, lista, true);
        }
    }
    // The service pressures of a limit-state run, which no report table holds.
    if (sl)
        for (int t = 0; t < 3; ++t)
            leggiTensioniServizio(t, numeroCombinazioni(3 + t), lista);
    form->modoDisegno = 3;
    impostaScala(lista);
    dialogoTensioni(lista);
    schizzoSollevato = false;
    form->modoDisegno = 1;
    ridisegnaForm();
}

void OutQuzetRtf::disegnaSchizzo()
{
    DatiDime& d = *form->datiDime;
    d.disegnaPianta();
    if (!form->fdc)
        return;
    const double angoli[12] = {-d.As, -d.Bg, pressioniSchizzo[0], -d.As, d.Bs, pressioniSchizzo[1],
                               d.Ad,  d.Bs,  pressioniSchizzo[2], d.Ad,  -d.Bg, pressioniSchizzo[3]};
    // A footing lifted off the ground presses no soil: no band is drawn.
    if (!schizzoSollevato)
        form->fdc->disegnaQuadrilatero(angoli, soglieScala.data(), coloriScala.data(), 7, 0);
    // The outline again, over the bands, and the column the pressures are read against.
    d.disegnaPianta();
    d.disegnaColonnaInPianta();
}
