// Writing the whole calculation report of a job with eight load tables of 50
// combinations, every single combination listed.
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "output/out_quzet_rtf.h"
#include "platform/file_bin.h"
#include "seismic/dati_sismici2.h"

#include "common/fixtures.h"
#include "comune/uscita_attesa.h"
#include "foundation/testi.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times the writing of the report from results already on disk: no calculation is run.
// LavoroRelazione builds the job's data objects, links them to one Proprietario and writes
// invented results where the report looks for them; BM_RelazioneCompleta gives that Proprietario
// to the writer, checks a first report and then times the following ones.
constexpr int combinazioni = 50;

struct LavoroRelazione {
    explicit LavoroRelazione(const std::string& cartella)
    {
        p.dirProgramma = p.dirDatiLavoro = p.dirLibreria = cartella;
        p.nomeLavoro = "Prova";
        archivio.creaMaterialeBase();
        p.gestMateriali = &archivio;
        p.datiMate = &mate;
        p.datiForm = &forma;
        p.datiDime = &dime;
        p.datiVari = &vari;
        p.datiPrez = &prez;
        p.datiArma = &arma;
        p.datiSismici = &sismici;
        p.bicchiere = &bicchiere;
        for (int i = 0; i < 8; ++i) {
            // soll owns the table and p.datiSoll gets its bare address, so the tables must last as
            // long as p is in use.
            soll[i] = std::make_unique<DatiSoll>(&p, 1, 0, combinazioni);
            soll[i]->numComb = combinazioni;
            for (int c = 0; c < combinazioni; ++c)
                soll[i]->N[c] = 50000 + 100 * c;
            p.datiSoll[i] = soll[i].get();
        }
        vari.approccioGeotecnico = ApproccioGeotecnico::approccio1;
        vari.verificheSLE = true;
        vari.visualizzaRisTutteComb = true;
        sismici.inZonaSismica = 1;
        RisulQuz r;
        // The report prints the results of the method they were computed by: one without a
        // method lists no combination.
        r.metodo = 1;
        r.tensVertici = {1.2, 1.6, 2.0, 1.4};
        r.esitoCarLim = 1;
        r.caricoLimite = 260000;
        r.fattoreSicurezza = 2.3;
        r.scriviFile(RisulQuz::nomeFile(cartella));
        // Two kinds of result, two families and two groups make eight files, each with 50 copies
        // of the same r under the indices 0 to 49.
        for (const char* base : {nomeRisultCarLim, nomeRisultSigPunz})
            for (FamigliaCarichi famiglia : {FamigliaCarichi::slu, FamigliaCarichi::slv})
                for (int gruppo : {1, 2}) {
                    FileBin f;
                    f.apri(nomeFileRisulComb(cartella, base, famiglia, gruppo), "wb");
                    for (int i = 0; i < combinazioni; ++i)
                        scriviRisulComb(f, i, r);
                }
    }
    // Comes first because the members below take its address, or that of its disegnoAbilitato,
    // while they are constructed; likewise aperto and forma precede dime, which points to both.
    Proprietario p;
    int aperto = 0;
    GestMateriali archivio{&p};
    DatiMate2 mate{&p};
    DatiForm forma{&p, &aperto, &p.disegnoAbilitato};
    DatiDime dime{&p, &forma, &p.disegnoAbilitato, &aperto};
    DatiVari vari{&p};
    DatiPrez prez{&p};
    DatiArmaQuz arma{&p};
    DatiSismici2 sismici{&p};
    BicchiereElemQuze bicchiere{&p, &p.disegnoAbilitato};
    std::unique_ptr<DatiSoll> soll[8];
};

void BM_RelazioneCompleta(benchmark::State& state)
{
    CartellaTemporanea cartella;
    metodoCalcolo = MetodoCalcolo::statiLimite;
    LavoroRelazione lavoro(cartella.percorso());
    OutQuzetRtf writer(&lavoro.p);
    // Two families (SLU, SLV) of two groups, each of all its combinations.
    const int attese = 4 * combinazioni;
    writer.scriviRelazione(0);
    // The report's file name is itself text 10102, so the string table must be loaded by now, as
    // the benchmarks' main does. Each listed combination is counted by its closing words.
    const int elencate =
        occorrenze(contenutoFile(cartella / caricaTesto(10102)), "Fine comb. nro");
    // An exact match with 4 * 50 = 200 catches combinations listed twice as well as missing ones.
    if (!uscitaAttesa(state, elencate == attese,
                      "the report lists " + std::to_string(elencate) + " combinations, not " +
                          std::to_string(attese)))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.scriviRelazione(0));
}
BENCHMARK(BM_RelazioneCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
