#pragma once
// An owner with the job's soil record, a seismic record of built-in values and the
// shipped site tables in its install folder.
#include "common/fixtures.h"
#include "data/dati_vari.h"
#include "seismic/dati_sismici2.h"

#include <filesystem>

struct LavoroSismico : ProprietarioProva {
    explicit LavoroSismico(bool conTabelle = true) : vari(this), sismici(this)
    {
        datiVari = &vari;
        datiSismici = &sismici;
        sismici.impostaDefault();
        if (conTabelle)
            for (const char* nome : {"TabCoordGeo.dat", "TabComuni.dat"})
                std::filesystem::copy_file(std::string(QUZ_SOURCE_DATA_DIR "/") + nome,
                                           dirProgramma + nome);
    }
    DatiVari vari;
    DatiSismici2 sismici;
};

// L'Aquila's hazard of SLO..SLC from its four grid nodes (VN 50, class II).
constexpr double agLAquila[4] = {0.787809, 1.038915, 2.607429, 3.340758};
