// Saving and loading a job's data file with the eight load tables full.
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
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "seismic/dati_sismici2.h"
#include "shell/file_dati_lavoro.h"

#include "common/fixtures.h"

#include "comune/fault_pagina.h"
#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times saving a whole job and loading it back, the two together in each round. Lavoro links the
// job's data objects to one Proprietario and fills eight load tables with 5000 combinations each;
// SalvaECaricaLavoro writes them through scriviFileSicuro and reads them back into the same
// objects. Before the timed loop it spoils part of the last table and reloads it, to prove that
// the values come from the file.
struct Lavoro {
    explicit Lavoro(const std::string& cartella)
    {
        p.dirProgramma = cartella;
        p.dirDatiLavoro = cartella;
        p.dirLibreria = cartella;
        p.datiSismici = &sismici;
        p.datiArma = &arma;
        p.datiMate = &mate;
        p.datiForm = &forma;
        p.datiDime = &dime;
        p.datiVari = &vari;
        p.bicchiere = &bicchiere;
        p.datiPrez = &prez;
        for (int i = 0; i < 8; ++i) {
            soll[i] = std::make_unique<DatiSoll>(&p, 1, 0, 5000);
            soll[i]->numComb = 5000;
            // Each load equals its own index, so a value read back tells which combination it
            // belongs to: N[4999] must be 4999.
            for (int c = 0; c < 5000; ++c)
                soll[i]->N[c] = soll[i]->Mx[c] = soll[i]->My[c] = soll[i]->Tx[c] = soll[i]->Ty[c] = c;
            p.datiSoll[i] = soll[i].get();
        }
    }
    Proprietario p;
    int aperto = 0, abilitato = 1;
    DatiSismici2 sismici{&p};
    DatiArmaQuz arma{&p};
    DatiMate2 mate{&p};
    DatiForm forma{&p, &aperto, &abilitato};
    DatiDime dime{&p, &forma, &abilitato, &aperto};
    DatiVari vari{&p};
    BicchiereElemQuze bicchiere{&p, &abilitato};
    DatiPrez prez{&p};
    std::unique_ptr<DatiSoll> soll[8];
};

void SalvaECaricaLavoro(benchmark::State& stato)
{
    CartellaTemporanea cartella;
    {
        Lavoro lavoro(cartella.percorso());
        const std::string percorso = cartella / "dati.qz2";
        auto salvaCarica = [&] {
            bool scritto = scriviFileSicuro(percorso, [&](FileBin& f) {
                f.scriviFloat(versioneDati);
                return FileDatiLavoro::di(lavoro.p).scrivi(f) == 1;
            });
            FileBin f;
            f.apri(percorso, "rb");
            // Skips the four bytes of versioneDati, written ahead of the data, so that leggi
            // starts where scrivi did.
            f.salta(4);
            // The load alone would not reveal a failed save, since it could still read the file of
            // an earlier round; hence both results count.
            return scritto && FileDatiLavoro::di(lavoro.p).leggi(f);
        };
        // The rounds time the whole job: the last table's combinations come back from the
        // file, not from memory.
        DatiSoll& ultima = *lavoro.soll[7];
        // Puts the full tables on disk before the two values below are cleared in memory; only the
        // load that follows can restore them.
        salvaCarica();
        ultima.numComb = 0;
        ultima.N[4999] = 0;
        FileBin f;
        f.apri(percorso, "rb");
        f.salta(4);
        const bool letto = FileDatiLavoro::di(lavoro.p).leggi(f);
        if (!uscitaAttesa(stato, letto && ultima.numComb == 5000 && ultima.N[4999] == 4999,
                          "the job's last load table did not come back from the file"))
            return;
        // Created after the tables are built and the first round trip is done, so their page
        // faults stay out of the count.
        const FaultPagina fault;
        for (auto _ : stato)
            if (!salvaCarica())
                stato.SkipWithError("the job did not round-trip");
        fault.registra(stato);
    }
}
BENCHMARK(SalvaECaricaLavoro)->Unit(benchmark::kMillisecond);

}
