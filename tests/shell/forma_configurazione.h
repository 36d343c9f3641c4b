#pragma once
// A main form without a window that keeps its configuration in a temporary install folder,
// with the CAD settings and a drawing context as the program has them. The settings
// dialogs are counted; what they answer is up to the test.
#include "common/fixtures.h"
#include "drawing/dati_cad.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "foundation/globali.h"
#include "shell/prog_quzeto.h"

#include <array>
#include <filesystem>
#include <functional>

class FormaConfigurazione : public ProgQuzeto {
public:
    explicit FormaConfigurazione(const CartellaTemporanea& radice)
    {
        nomeProgramma = "Quzeto";
        dirProgramma = radice / "inst/";
        std::filesystem::create_directories(dirProgramma);
        inizializza();
        fileConfig = dirProgramma + "Dati_cfg.qz2";
        datiCad = &cad;
        fdc = &contesto;
    }
    ~FormaConfigurazione() override { DatiCad::impostaDialogo({}); }

    int dialogoConfigurazione() override { ++configurazioni; return 2; }
    int dialogoOpzioniRelazione() override { ++opzioniRelazione; return 2; }
    void impostaTimer() override { ++timerImpostati; }

    int statoFinestra() const override { return stato; }
    void impostaStatoFinestra(int s) override { stato = s; }
    void posizioneFinestra(int& top, int& left, int& altezza, int& larghezza) const override
    {
        top = posizione[0], left = posizione[1], altezza = posizione[2], larghezza = posizione[3];
    }
    void impostaPosizioneFinestra(int top, int left, int altezza, int larghezza) override
    {
        posizione = {top, left, altezza, larghezza};
    }

    int stato = 0;
    std::array<int, 4> posizione{10, 20, 300, 400};  // top, left, height, width
    int configurazioni = 0;
    int opzioniRelazione = 0;
    int timerImpostati = 0;
    DatiCad cad{this, 0};
    TelaRegistro tela{{0, 0, 400, 400}};
    FDC contesto{nullptr, &tela, -20, 20, 20, -20};
};
