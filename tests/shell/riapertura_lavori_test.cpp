// A job the program designed and saved opens again, whatever bars the design laid.
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "shell/driver_calcolo.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A tall footing by allowable stresses (D.M. 1996) on a 35 x 50 column, 830 cm along y with
// the column 25.5 cm from one edge: the long overhang's shear asks for more bent bars along
// y than the 49 rows of two of the design's table hold. The design keeps their count (107)
// and says that they do not fit; the saved job holds that count and must open as it was.
TEST(RiaperturaLavori, PiuPiegatiDiQuantiNeStannoNelleFile)
{
    const std::string lavoro =
        "metodo 0\nprogetto 1\nnormativa 0\napproccio 1\npilastro 35 50\n"
        "dimensioni 145 145 25.5 404.5 150\ncls 30\ngammac 1.6\nterreno 33 20 1900 4\n"
        "tensamm 1 0\nridecc 1\nquota 80\ncomb 2 225742 180485 0 0 0\ncomb 2 257235 -185220 0 0 0\n"
        "comb 2 247356 -83423 85359 -27034 -21924\nsismico 0\nbicchiere 0\ncopriferro 4\nchiusi 1\nsle 0\n";
    CartellaTemporanea t;
    int piegatiY = -1, riaperto = -1, piegatiRiaperti = -1;
    RisulQuz risul;
    bool risultati = false;
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "alto/", {}, [&](FormaProva& f) {
        risultati = risul.leggiFile(RisulQuz::nomeFile(f.dirDatiLavoro));
        piegatiY = f.datiArma->armaturaY.numTaglio;
        const std::string file = f.fileLavoro;
        ASSERT_TRUE(f.salvaLavoro());
        f.datiArma->armaturaY.numTaglio = 0;
        riaperto = f.apriLavoro(file);
        piegatiRiaperti = f.datiArma->armaturaY.numTaglio;
    });
    ASSERT_TRUE(risultati);
    EXPECT_EQ(risul.troppiPiegatiTaglio, 1);
    EXPECT_GT(piegatiY, 2 * 49);
    EXPECT_EQ(riaperto, 1);
    EXPECT_EQ(piegatiRiaperti, piegatiY);
    for (const EventoUtente& u : e.eventi)
        EXPECT_EQ(u.testo.find("Dati non validi"), std::string::npos) << u.testo;
}

// A socket under an axial load alone, by allowable stresses (CNR 10025/98): no check asks
// for corner-pillar bars, and the design gives direction A its least bar on each face after
// that pass's checks. Its results are those of the bars it stored, as the verification of
// those bars gives once the job is opened again. Direction A, one Ø8 on each face:
//   Av = 2·π·0.8²/4 = 1.00531 cm²; σs = 255 N/mm² = 2599.39 kg/cm² (1 kg = 9.81 N)
//   tfs = (122 − 70)/2 = 26, do = 120 − 26/2 = 107, co = min(0.2·107, 145/2) = 21.4
//   λo = (3·80/4 + 21.4)/107 = 0.760748; FRd = 2·Av·σs/λo = 6870.06 kg
// Direction B has no pillar bar, and no capacity.
TEST(RiaperturaLavori, BicchiereSoloAssialeRiapertoDaLeStesseVerifiche)
{
    const std::string lavoro =
        "metodo 0\nprogetto 0\nnormativa 0\napproccio 0\npilastro 60 40\n"
        "dimensioni 185 185 225 225 145\ncls 35\ngammac 1.6\nterreno 27 17 1750 1.5\n"
        "tensamm 1 1\nridecc 1\nquota 70\ncomb 2 47915 0 0 0 0\nsismico 0\nbicchiere 1\ncnr 1\n"
        "bicch 80 80 122 70 102 50 120 66 100 46\ncopriferro 5\nbarre x 20 14\nbarre y 43 16\n"
        "chiusi 0\nsle 0\n";
    CartellaTemporanea t;
    RisulBicc prima, dopo;
    bool letti = false;
    int riaperto = -1;
    eseguiLavoro(lavoro, t / "bicchiere/", {}, [&](FormaProva& f) {
        const std::string risultati = RisulBicc::nomeFile(f.dirDatiLavoro);
        letti = prima.leggiFile(risultati);
        const std::string file = f.fileLavoro;
        ASSERT_TRUE(f.salvaLavoro());
        riaperto = f.apriLavoro(file);
        std::filesystem::remove(risultati);
        progettaVerifica(f.calcoli, 0);
        letti = letti && dopo.leggiFile(risultati);
    });
    ASSERT_TRUE(letti);
    ASSERT_EQ(riaperto, 1);
    EXPECT_EQ(prima.origineBarre, RisulBicc::ProgettateInVerifica);
    EXPECT_EQ(dopo.origineBarre, RisulBicc::Verificate);
    const RisulBiccDir& a = prima.direzioneA;
    EXPECT_EQ(a.nBarrePilastrini, 1);
    EXPECT_EQ(prima.diamPilastrini, 8);
    EXPECT_NEAR(a.lambdaO, 0.760748, 1e-6);
    EXPECT_NEAR(a.fRdPilastrini, 6870.06, 0.01);
    EXPECT_EQ(prima.direzioneB.nBarrePilastrini, 0);
    EXPECT_EQ(prima.direzioneB.fRdPilastrini, 0);
    const CampiNominati x = prima.campiNominati(), y = dopo.campiNominati();
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].nome != "origineBarre") {
            EXPECT_EQ(x[i].valore, y[i].valore) << x[i].nome;
        }
    }
}
