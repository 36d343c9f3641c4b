// The job runner's items reach the job's records as the dialogs leave them.
#include "lavoro_descritto.h"

#include "data/dati_arma_quz.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr const char* base = R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)";

TEST(LavoroDescritto, ItemsReachTheRecords)
{
    const std::string voci = R"(unita 1
cls 25
pilastro 40 60
copriferro 5
staffoni y 3 12
chiusi 0
tensamm 0 0
ridecc 0
sle 1
ambiente 2
sensibile 1
)";
    bool visto = false;
    eseguiLavoro(voci + base, "descritto/", [&](FormaProva& f) {
        visto = true;
        EXPECT_EQ(sistemaUnita, SistemaUnita::tecnico);
        // The column's box as the calculation takes it: B along x, H along y.
        double lx = 0, ly = 0, xc = 0, yc = 0;
        EXPECT_EQ(f.datiForm->calcIngombroPilastro(lx, ly, xc, yc), 1);
        EXPECT_EQ(f.datiForm->nomeSezione, "40x60");
        EXPECT_DOUBLE_EQ(lx, 40);
        EXPECT_DOUBLE_EQ(ly, 60);
        // C20/25 after the job's code (NTC 2018, given before the item or after it): Rck
        // 25 MPa = 250 kg/cm² in technical units, fck = 0.83·Rck, the technical unit weight.
        const auto* m = dynamic_cast<const Materiale*>(f.gestMateriali->cercaNome(f.datiMate->nomeMaterialeFondazione));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->codiceClasseCls, 2025);
        EXPECT_DOUBLE_EQ(m->rck, 250);
        EXPECT_DOUBLE_EQ(m->fck, 207.5);
        EXPECT_DOUBLE_EQ(m->pesoSpecifico, 2500);
        const DatiArmaQuz& a = *f.datiArma;
        EXPECT_EQ(a.copriferro, 5);
        EXPECT_EQ(a.armaturaY.numStaffoni, 3);
        EXPECT_EQ(a.armaturaY.diamStaffoni, 12);
        EXPECT_EQ(a.armaturaX.numStaffoni, 0);
        EXPECT_EQ(a.staffoniChiusi, 0);
        const DatiVari& v = *f.datiVari;
        EXPECT_FALSE(v.insSigTAMano);
        EXPECT_FALSE(v.sigTLimMin);
        EXPECT_FALSE(v.ridEcc);
        EXPECT_EQ(v.ambiente, 2);
        EXPECT_EQ(v.sensibArma, 1);
    });
    EXPECT_TRUE(visto);
    EXPECT_EQ(sistemaUnita, SistemaUnita::si) << "the unit system is put back after the run";
}

TEST(LavoroDescritto, RefusesWhatNoDialogOffers)
{
    for (const char* voce : {"cls 26\n", "barre z 5 10\n", "staffoni 3 10\n", "unita 2\n"}) {
        SCOPED_TRACE(voce);
        EXPECT_THROW(eseguiLavoro(std::string(base) + voce, "rifiutato/"), std::runtime_error);
    }
}

}  // namespace
