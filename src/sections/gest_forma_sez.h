#pragma once
// The archive of cross-section shapes, from which the job's column section is chosen by
// name. It protects the built-in "30x30" and the job's column section, keeps the
// bounding boxes of its shapes current, and fills the browser's grid.
#include "foundation/gest_elem_arc_base_new.h"
#include "sections/forma_sez.h"

class GestFormaSez : public GestElemArcBaseNew {
public:
    static constexpr const char* nomeSezioneBase = "30x30";

    explicit GestFormaSez(Proprietario* proprietario);

    int leggiArchivio(const std::string& percorso = "") override;
    std::unique_ptr<ElemBase2> getNewPoint() override;
    std::unique_ptr<GestElemArcBaseNew> nuovoGestore() const override;
    void riempiGriglia(GrigliaArchivio& griglia) override;
    bool controllaModifica(const std::string& nome, bool rinomina,
                           const std::string& nuovoNome) override;

    // Opens the browser on the archive, then brings the bounding boxes up to date.
    int apriArchivio();
    // The outline of the named shape (any case), or null.
    const Vertice* cercaVertici(const std::string& nome) const;
    FormaSez* cercaSezione(const std::string& nome) const;
    void calcIngombroTutti();
    // Adds the built-in 30 x 30 square section unless the archive has it.
    void creaSezioneBase();
};
