// Design then verification of a footing from the Calculation menu's driver: limit states,
// NTC 2018, Approach 1 in a seismic zone with service checks, eight load tables of 50
// combinations each, every question answered yes; and the same with 800 combinations a
// table, whose per-combination files outgrow what a small job keeps from run to run; the
// small job with its column near a corner of the base, off both edges, whose punching check
// weighs the corner, edge and inner readings of beta; the small job with its column near one
// edge, whose control perimeters reach far across the base to the opposite edge; and the job
// of 800 combinations a table with its column near that edge, whose searches ask for many
// more perimeters than the inner column's; and both jobs with the column's face on the edge,
// where every perimeter is cut by the edge.
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "shell/driver_calcolo.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"
#include "seismic/dati_sismici2.h"
#include "shell/prog_quzeto.h"

#include "common/fixtures.h"
#include "comune/fault_pagina.h"
#include "comune/fuori_cpu.h"
#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// n combinations over the same range of loads: the 50 of the small job, and for a larger n
// as many again between each two of them, so that no two combinations are alike.
void riempi(DatiSoll& t, double scala, int n)
{
    t.numComb = n;
    for (int c = 0; c < n; ++c) {
        const auto i = static_cast<size_t>(c);
        const double v = c % 50 + static_cast<double>(c / 50) / (n / 50);
        t.N[i] = scala * (50000 + 600 * v);
        t.Mx[i] = scala * (1500 - 60 * v);
        t.My[i] = scala * (40 * v - 800);
        t.Tx[i] = scala * (10 * v);
        t.Ty[i] = scala * (500 - 10 * v);
    }
}

// Where the column stands on the base.
enum class Posizione { centro, angolo, bordo, sulBordo };

struct Lavoro : ProgQuzeto {
    Lavoro(const std::string& cartella, int combinazioni, Posizione posizione)
    {
        nomeProgramma = "Quzeto";
        dirProgramma = cartella;
        inizializza();
        creaOggettiLavoro();
        nuovoLavoro();
        nomeLavoro = "Plinto";
        dirLavoro = cartella;
        fileLavoro = cartella + "Plinto.quz";
        dirDatiLavoro = cartella + "Plinto.lav/";
        std::filesystem::create_directories(dirDatiLavoro);
        datiVari->codiceNormativa = normativa::ntc2018;
        datiVari->approccioGeotecnico = ApproccioGeotecnico::approccio1;
        datiVari->verificheSLE = true;
        datiSismici->inZonaSismica = 1;
        for (int i = 0; i < 8; ++i)
            riempi(*datiSoll[i], i >= 5 ? 0.7 : 1.0, combinazioni);
        // The 30 x 30 column's faces 150 mm from the left and bottom edges of the 140 x 140
        // base: within the limit of both near edges, not on them.
        if (posizione == Posizione::angolo) {
            datiDime->As = datiDime->Bg = 30;
            datiDime->Ad = datiDime->Bs = 110;
        }
        // The column's left face 150 mm from the left edge, centred along it.
        if (posizione == Posizione::bordo) {
            datiDime->As = 30;
            datiDime->Ad = 110;
        }
        // The column's left face on the left edge, centred along it.
        if (posizione == Posizione::sulBordo) {
            datiDime->As = 15;
            datiDime->Ad = 125;
        }
    }
};

// What the run must have done for the benchmark to time a whole design and verification: a
// limit-state design of both directions with bars laid, the bearing and the service crack
// widths of both directions checked (NTC 2018 sets no limit for the rare combination's).
std::string mancante(const std::string& dirLavoro)
{
    RisulQuz r;
    if (!r.leggiFile(RisulQuz::nomeFile(dirLavoro)))
        return "the design wrote no results";
    if (r.metodo != 1 || r.progetto != 1)
        return "the results are not of a limit-state design";
    if (r.combCarLim == 0)
        return "the bearing capacity was not checked";
    for (const RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        if (d->numDritti == 0)
            return "a direction has no bars";
        if (d->combServizio[4] == 0 || d->combServizio[5] == 0)
            return "a direction's quasi-permanent or frequent crack width was not checked";
    }
    return "";
}

void progettoEVerifica(benchmark::State& stato, int combinazioni, Posizione posizione = Posizione::centro)
{
    InterfacciaRegistrata ui;
    ui.rispostaDomanda = IDYES;
    impostaInterfacciaUtente(&ui);
    metodoCalcolo = MetodoCalcolo::statiLimite;
    CartellaTemporanea cartella;
    {
        Lavoro lavoro(cartella.percorso(), combinazioni, posizione);
        progettaVerifica(lavoro.calcoli, 1);
        // One footing after another in one process, as an engineer designs them: what the
        // first run leaves allocated is there for the next.
        if (uscitaAttesa(stato, mancante(lavoro.dirDatiLavoro).empty(), mancante(lavoro.dirDatiLavoro))) {
            const FaultPagina fault;
            const FuoriCpu fuori;
            for (auto _ : stato) {
                ui.pulisci();
                progettaVerifica(lavoro.calcoli, 1);
            }
            fault.registra(stato);
            fuori.registra(stato);
        }
        if (std::getenv("QUZ_BENCH_EVENTI"))
            for (const EventoUtente& e : ui.eventi)
                std::fprintf(stderr, "%s\n", e.testo.c_str());
        lavoro.distruggiOggettiLavoro();
    }
    FaultPagina::registraResidente(stato);
    impostaInterfacciaUtente(nullptr);
}
void ProgettoEVerificaPlinto(benchmark::State& stato)
{
    progettoEVerifica(stato, 50);
}
BENCHMARK(ProgettoEVerificaPlinto)->Unit(benchmark::kMillisecond);

void ProgettoEVerificaPlinto16(benchmark::State& stato)
{
    progettoEVerifica(stato, 800);
}
BENCHMARK(ProgettoEVerificaPlinto16)->Unit(benchmark::kMillisecond);

void ProgettoEVerificaPlintoAngolo(benchmark::State& stato)
{
    progettoEVerifica(stato, 50, Posizione::angolo);
}
BENCHMARK(ProgettoEVerificaPlintoAngolo)->Unit(benchmark::kMillisecond);

void ProgettoEVerificaPlintoBordo(benchmark::State& stato)
{
    progettoEVerifica(stato, 50, Posizione::bordo);
}
BENCHMARK(ProgettoEVerificaPlintoBordo)->Unit(benchmark::kMillisecond);

void ProgettoEVerificaPlintoBordo16(benchmark::State& stato)
{
    progettoEVerifica(stato, 800, Posizione::bordo);
}
BENCHMARK(ProgettoEVerificaPlintoBordo16)->Unit(benchmark::kMillisecond);

void ProgettoEVerificaPlintoSulBordo(benchmark::State& stato)
{
    progettoEVerifica(stato, 50, Posizione::sulBordo);
}
BENCHMARK(ProgettoEVerificaPlintoSulBordo)->Unit(benchmark::kMillisecond);

void ProgettoEVerificaPlintoSulBordo16(benchmark::State& stato)
{
    progettoEVerifica(stato, 800, Posizione::sulBordo);
}
BENCHMARK(ProgettoEVerificaPlintoSulBordo16)->Unit(benchmark::kMillisecond);

}  // namespace
