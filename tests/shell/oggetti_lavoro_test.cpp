#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "forma_prova.h"
#include "platform/interfaccia_utente.h"
#include "seismic/dati_sismici2.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(OggettiLavoro, IlLavoroSalvatoTornaConTuttiIRecord)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    f.creaOggettiLavoro();
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(f.datiSoll[i]);
    ASSERT_TRUE(f.datiDime && f.datiForm && f.datiVari && f.datiPrez && f.datiArma && f.datiMate &&
                f.datiSismici && f.bicchiere && f.gestFormaSez && f.gestMateriali);

    f.nuovoLavoro();
    f.datiDime->As = 123;
    f.bicchiere->presente = 1;
    f.bicchiere->He = 77;
    fs::create_directories(t / "lavori");
    f.risposteFile = {t / "lavori/Plinto.quz"};
    ASSERT_EQ(f.salvaLavoro(), 1);

    f.nuovoLavoro();  // new-job values
    EXPECT_NE(f.datiDime->As, 123);
    EXPECT_EQ(f.bicchiere->He, 50);
    ASSERT_EQ(f.apriLavoro(t / "lavori/Plinto.quz"), 1);
    EXPECT_EQ(f.datiDime->As, 123);
    EXPECT_EQ(f.bicchiere->presente, 1);
    EXPECT_EQ(f.bicchiere->He, 77);
    EXPECT_TRUE(esisteFile(t / "inst/Library/dati.sec"));
    EXPECT_TRUE(esisteFile(t / "inst/Library/dati.mtr"));

    f.distruggiOggettiLavoro();
    EXPECT_EQ(f.datiDime, nullptr);
    EXPECT_EQ(f.datiSoll[7], nullptr);
    EXPECT_EQ(f.gestMateriali, nullptr);
}

// The shape dialog asks the main form to fit a socket that follows the column.
TEST(OggettiLavoro, IlBicchiereSegueIlPilastroSoloSeRichiesto)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    ASSERT_EQ(f.datiForm->nomeSezione, "30x30");
    f.adattaBicchiere();
    EXPECT_EQ(f.bicchiere->Aii, 45);   // not set to follow: unchanged
    f.bicchiere->adattaPilastro = 1;
    f.adattaBicchiere();
    // 30 cm column + 2 × 3 cm gap at the base, + 2 × 10 cm walls.
    EXPECT_EQ(f.bicchiere->Aii, 36);
    EXPECT_EQ(f.bicchiere->Bei, 56);
    EXPECT_EQ(f.bicchiere->Ais, 40);   // + 2 × 5 cm gap at the top
}

// A refused job changes nothing, not even what a record's reader sets whatever it reads.
TEST(OggettiLavoro, UnLavoroRifiutatoTieneGliSpostamentiDelPilastro)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    creaLavoro(f, t / "lavori/", "Plinto");
    auto b = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    b.resize(b.size() - 3);
    scriviByteFile(f.dirDatiLavoro + "dati.qz2", b);
    f.datiForm->dx = 3;
    f.datiForm->dy = -4;
    EXPECT_EQ(f.caricaLavoro(), 0);
    EXPECT_EQ(f.datiForm->dx, 3);
    EXPECT_EQ(f.datiForm->dy, -4);
    f.distruggiOggettiLavoro();
}

// The job's design code is set where the calculation reads it; only a change marks the job.
TEST(OggettiLavoro, LaNormativaImpostataEQuellaLettaESoloUnCambioSegnaIlLavoro)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    f.setNormativa(normativa::ntc2008);  // no job objects yet: nothing to set
    EXPECT_EQ(f.getNormativa(), normativa::ntc2018);
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    ASSERT_EQ(f.getNormativa(), normativa::ntc2018);
    ASSERT_EQ(f.modificato, 0);

    f.setNormativa(normativa::ntc2018);
    f.setNormativa(Normativa(7));  // no such code: it would leave the required safety factors at 0
    EXPECT_EQ(f.getNormativa(), normativa::ntc2018);
    EXPECT_EQ(f.modificato, 0);
    f.setNormativa(normativa::ntc2008);
    EXPECT_EQ(f.datiVari->codiceNormativa, normativa::ntc2008);
    EXPECT_EQ(f.modificato, 1);
    EXPECT_TRUE(esisteFile(f.fileSegnaleModifica()));
}
