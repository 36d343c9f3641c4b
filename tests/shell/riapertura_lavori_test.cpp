// A job the program designed and saved opens again, whatever bars the design laid.
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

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
