// The soil-stress list: the governing combination first, then every combination of the
// families the job's method and approach give, with their labels.
#include "lavoro_relazione.h"

#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "foundation/globali.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WriterLista : public OutQuzetRtf {
public:
    using OutQuzetRtf::OutQuzetRtf;
    std::vector<CombinazioneTensioni> vista;
    int modoDurante = 0;
    std::vector<std::string> etichette() const
    {
        std::vector<std::string> e;
        for (const auto& c : vista)
            e.push_back(c.etichetta);
        return e;
    }

protected:
    void dialogoTensioni(std::vector<CombinazioneTensioni>& lista) override
    {
        vista = lista;
        modoDurante = form->modoDisegno;
    }
};

void scriviFamiglia(const std::string& dir, FamigliaCarichi famiglia, int gruppo, int n, double base)
{
    FileBin f;
    ASSERT_TRUE(f.apri(nomeFileRisulComb(dir, nomeRisultSigPunz, famiglia, gruppo), "wb"));
    for (int i = 0; i < n; ++i) {
        RisulQuz r;
        r.tensVertici = {base + i, base, base, base};
        scriviRisulComb(f, i, r);
    }
}

struct ListaTensioni : ::testing::Test {
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    WriterLista writer{&lavoro};
};

TEST_F(ListaTensioni, ApproachOneInASeismicZoneListsEveryGroup)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    lavoro.vari.approccioGeotecnico = ApproccioGeotecnico::approccio1;
    lavoro.sismici.inZonaSismica = 1;
    lavoro.soll[2]->numComb = 2;
    lavoro.soll[3]->numComb = 2;
    lavoro.soll[4]->numComb = 1;
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slu, 1, 2, 1.0);
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slu, 2, 2, 3.0);
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slv, 1, 1, 0.5);
    // No file of the second SLV group: that family is left out.
    writer.mostraTensioniTerreno();
    EXPECT_EQ(writer.etichette(),
              (std::vector<std::string>{"Più gravosa", "SLU1 1", "SLU1 2", "SLU2 1", "SLU2 2", "SLV1 1"}));
    EXPECT_EQ(writer.vista[4].pressioni[0], 4.0);
    EXPECT_EQ(writer.modoDurante, 3);
    EXPECT_EQ(lavoro.modoDisegno, 1);
    EXPECT_EQ(writer.pressioneMax, 4.0);
    EXPECT_EQ(writer.pressioneMin, 0.5);
}

// The 1996 code has no SLV: its seismic combinations are "sism" in the list as in the
// report ("comb. 1 sism").
TEST_F(ListaTensioni, TheOldCodesSeismicCombinationsHaveTheReportsName)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    lavoro.vari.codiceNormativa = normativa::dm1996;
    lavoro.sismici.inZonaSismica = 1;
    lavoro.soll[2]->numComb = 1;
    lavoro.soll[4]->numComb = 1;
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slu, 1, 1, 1.0);
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slv, 1, 1, 0.5);
    writer.mostraTensioniTerreno();
    EXPECT_EQ(writer.etichette(), (std::vector<std::string>{"Più gravosa", "SLU 1", "sism 1"}));
}

TEST_F(ListaTensioni, OneCombinationShowsOnlyTheGoverningOne)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slu, 1, 1, 1.0);
    writer.mostraTensioniTerreno();
    ASSERT_EQ(writer.vista.size(), 1u);
    EXPECT_EQ(writer.vista[0].pressioni[2], 2.0);
}

// The plan of the pressures shows the column they are read against, where the job places
// it: the footing reaches As = 60 cm left and Ad = 140 cm right of the column's axis, the
// column's 30 x 30 outline lies from -15 to 15 about it.
TEST_F(ListaTensioni, ThePlanOfThePressuresDrawsTheColumn)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    scriviFamiglia(lavoro.dirDatiLavoro, FamigliaCarichi::slu, 1, 1, 1.0);
    TelaRegistro tela{{0, 0, 600, 800}};
    FDC fdc{nullptr, &tela, -200, 200, 200, -200};
    lavoro.fdc = lavoro.dime.fdc = &fdc;
    lavoro.dime.As = 60, lavoro.dime.Ad = 140, lavoro.dime.Bs = lavoro.dime.Bg = 50;
    writer.mostraTensioniTerreno();
    writer.disegnaSchizzo();
    auto haLinea = [&](double a1, double b1, double a2, double b2) {
        const PixelPunto p1 = fdc.pianoSchermo(a1, b1), p2 = fdc.pianoSchermo(a2, b2);
        return std::any_of(tela.linee.begin(), tela.linee.end(), [&](const auto& l) {
            return (l.da == p1 && l.a == p2) || (l.da == p2 && l.a == p1);
        });
    };
    EXPECT_TRUE(haLinea(-60, -50, -60, 50)) << "the footing's left side";
    EXPECT_TRUE(haLinea(-15, -15, 15, -15)) << "the column's lower side";
    EXPECT_TRUE(haLinea(15, -15, 15, 15)) << "the column's right side";
    lavoro.fdc = lavoro.dime.fdc = nullptr;
}

// The bands are drawn for a combination that presses the soil, none for one that lifts the
// footing: the plan alone, with its column.
TEST_F(ListaTensioni, UnaCombinazioneCheSollevaNonDisegnaFasce)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    lavoro.dime.As = lavoro.dime.Ad = lavoro.dime.Bs = lavoro.dime.Bg = 100;
    writer.impostaScala({{{1.0, 1.4, 2.4, 0.3}, "Più gravosa"}});
    writer.pressioniSchizzo = {1.0, 1.4, 2.4, 0.3};
    for (bool sollevata : {false, true}) {
        TelaRegistro tela{{0, 0, 600, 800}};
        FDC fdc{nullptr, &tela, -200, 200, 200, -200};
        lavoro.fdc = lavoro.dime.fdc = &fdc;
        writer.schizzoSollevato = sollevata;
        writer.disegnaSchizzo();
        EXPECT_EQ(tela.poligoni.empty(), sollevata) << sollevata;
        EXPECT_FALSE(tela.linee.empty()) << "the plan and its column";
        lavoro.fdc = lavoro.dime.fdc = nullptr;
    }
}

TEST_F(ListaTensioni, NoResultsNoDialog)
{
    lavoro.modoDisegno = 1;
    writer.mostraTensioniTerreno();
    EXPECT_TRUE(writer.vista.empty());
    EXPECT_EQ(utente.ultimo()->testo, "Risultati mancanti. Eseguire i calcoli.");
    EXPECT_EQ(lavoro.modoDisegno, 1);
}

}  // namespace
