#pragma once
// The material archive ("mtr"): its browser texts, new materials, the built-in material
// every archive holds, the browser's grid and the guard of the names the job uses.
#include "foundation/gest_elem_arc_base_new.h"

class GestMateriali : public GestElemArcBaseNew {
public:
    explicit GestMateriali(Proprietario* proprietario);

    std::unique_ptr<ElemBase2> getNewPoint() override;
    std::unique_ptr<GestElemArcBaseNew> nuovoGestore() const override;
    void riempiGriglia(GrigliaArchivio& griglia) override;
    bool controllaModifica(const std::string& nome, bool rinomina,
                           const std::string& nuovoNome) override;

    // Adds the built-in material "C25/30_B450C" when the archive lacks it. The shell
    // calls it once the library archive is loaded.
    void creaMaterialeBase();
};
