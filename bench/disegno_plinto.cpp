// The construction drawing is rebuilt on every request of the drawing window, preview,
// print, DXF export, report and bill of bars: a truncated-pyramid footing with bent bars
// and a socket, drawn whole into an emptied drawing; and that drawing written as DXF 2000
// (assembled in memory, with one geometry block per dimension).
#include "data/dati_arma_quz.h"
#include "drawing/disegno.h"
#include "drawing/opzioni_cad.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "materials/materiale.h"
#include "output/dis_bicchiere.h"
#include "output/dis_quzet.h"

#include "common/fixtures.h"

#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
// Times two jobs on one fixed footing: rebuilding its drawing in memory, and writing that drawing
// to a DXF file. A Plinto holds the reinforcement, socket, material and drawing; impostaArmatura
// fills the reinforcement once, on construction, and disegna empties and redraws the same drawing
// on every call. Both benchmarks draw once and check the outcome before their timed loop, so an
// incomplete drawing stops them instead of yielding a time.
void impostaArmatura(DatiArmaQuz& arma)
{
    arma.ferriL = 1, arma.numFilePunz = 2, arma.valoreRisultati = 720;
    for (ArmaturaDirezione* d : {&arma.armaturaX, &arma.armaturaY}) {
        d->numStaffoni = 4, d->diamStaffoni = 10, d->numDritti = 12, d->diamDritti = 14;
        d->numTaglio = 5, d->diamTaglio = 14;
        // Entries 1 to 3 become 15, 30 and 45. Entry 0 is not written here, whereas the tabPunz
        // tables below are filled from index 0.
        for (int i = 1; i <= 3; ++i)
            d->tabTaglio1[i] = d->tabTaglio2[i] = 15.0 * i;
        d->numPunzonamento = 3, d->diamPunzonamento = 12;
        d->tabPunz1[0] = d->tabPunz2[0] = 25;
        d->tabPunz1[1] = d->tabPunz2[1] = 35;
    }
    // Closed wall stirrups in the socket: its eight wall details.
    arma.staffeOrizChiuseBicc = true;
    DatiBicc& s = arma.datiBicc;
    s.diamVertPilastrini = s.diamOrizzSup1 = s.diamOrizzSup2 = 12;
    s.diamOrizzInf = 10, s.nOrizzInf = 3;
    for (ArmaturaBicchiere* b : {&arma.barreBicc1, &arma.barreBicc2})
        b->nVertPilastrini = 3, b->nVertPareti = 4, b->diamVertPareti = 14,
        b->nOrizz1 = b->nOrizz2 = b->nOrizz3 = b->nOrizz4 = 2;
}

struct Plinto {
    // The order of the members matters: p comes before arma and bicchiere, which take its address,
    // and opzioni before disegno, so each is constructed ahead of its users and destroyed after
    // them.
    CartellaTemporanea cartella;
    Proprietario p;
    DatiArmaQuz arma{&p};
    BicchiereElemQuze bicchiere{&p, nullptr};
    Materiale materiale;
    OpzioniCad opzioni;
    Disegno disegno{nullptr, nullptr, nullptr, &opzioni};

    Plinto()
    {
        // A global, not a member: the method chosen here stays in force after this object is gone.
        metodoCalcolo = MetodoCalcolo::statiLimite;
        p.dirProgramma = cartella.percorso();
        impostaArmatura(arma);
        bicchiere.presente = 1;
        materiale.fyd = 3913, materiale.fbd = 27;
    }

    void disegna()
    {
        // Without this, each call would add another copy of the footing and the rounds would grow
        // slower as they went.
        disegno.svuota();
        for (const char* nome : {"CLS", "QUOTECLS", "SOTTOQUZETO", "BARRE", "QUOTEFERRI", "TESTO1", "TESTO2"})
            disegno.nuovoLayer(nome, 0, 7, 0, 0);
        // The socket gets the same four lists that d gets below, so both end up in one drawing;
        // disegno goes on owning them.
        DisBicchiere socket(&arma, &bicchiere, 80, 0, 50, 2, disegno.linee.get(), disegno.quote.get(),
                            disegno.cerchi.get(), disegno.archi.get());
        DatiDisQuzet d;
        d.datiArma = &arma;
        d.materiale = &materiale;
        d.disBicchiere = &socket;
        // Four corners and the first one again, to close the outline. It spans 0.4 from -0.2 to
        // 0.2 where larghPilX says 40: the outline is in metres, the widths in centimetres.
        d.xPil = {-0.2, -0.2, 0.2, 0.2, -0.2};
        d.yPil = {-0.2, 0.2, 0.2, -0.2, -0.2};
        d.nomeSezione = "40x40";
        d.larghPilX = d.larghPilY = 40;
        d.forma = FormaPlinto::troncoPiramide;
        d.As = d.Ad = d.Bs = d.Bg = 130;
        d.as = d.ad = d.bs = d.bg = 60;
        d.Htot = 80, d.Hmin = 40, d.sp = 15;
        for (double& s : d.sporgenza)
            s = 8;
        d.composMagrone = 150;
        d.heBicchiere = bicchiere.He, d.aeiBicchiere = bicchiere.Aei, d.beiBicchiere = bicchiere.Bei;
        d.nomeLavoro = "plinto";
        d.linee = disegno.linee.get(), d.quote = disegno.quote.get();
        d.cerchi = disegno.cerchi.get(), d.archi = disegno.archi.get();
        // d holds only the addresses of the socket, the reinforcement, the material and the lists,
        // so they must all live until this call returns.
        DisQuzet(d).disegna(true);
    }
};

void DisegnoPlintoConBicchiere(benchmark::State& stato)
{
    Plinto plinto;
    plinto.disegna();
    if (!uscitaAttesa(stato, plinto.disegno.linee->conta() > 0 && plinto.disegno.quote->conta() > 0 &&
                                 plinto.disegno.cerchi->conta() > 0,
                      "the drawing lacks lines, dimensions or bar sections"))
        return;
    for (auto _ : stato) {
        plinto.disegna();
        benchmark::DoNotOptimize(plinto.disegno.linee->conta());
    }
    // Each round starts from an emptied drawing, so these are the counts of a single drawing, not
    // sums over the iterations.
    stato.counters["linee"] = plinto.disegno.linee->conta();
    stato.counters["quote"] = plinto.disegno.quote->conta();
}

void DxfPlintoConBicchiere(benchmark::State& stato)
{
    Plinto plinto;
    plinto.disegna();
    const std::string file = plinto.cartella / "plinto.dxf";
    plinto.disegno.scriviDxf(file, 2000.0f);
    const std::string dxf = contenutoFile(file);
    // The leading newline keeps a name such as POLYLINE from being counted, and the two searches
    // accept either line ending without counting a line twice.
    if (!uscitaAttesa(stato, occorrenze(dxf, "\nLINE\r\n") + occorrenze(dxf, "\nLINE\n") > 0 &&
                                 dxf.find("40x40") != std::string::npos && dxf.find("EOF") != std::string::npos,
                      "the DXF lacks the drawing's lines, the column's name or its end"))
        return;
    // The drawing was made before the loop, so a round holds the writing alone, to the same path
    // each time.
    for (auto _ : stato)
        plinto.disegno.scriviDxf(file, 2000.0f);
    stato.counters["byte"] = static_cast<double>(std::filesystem::file_size(file));
}
}

BENCHMARK(DisegnoPlintoConBicchiere)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfPlintoConBicchiere)->Unit(benchmark::kMillisecond);
