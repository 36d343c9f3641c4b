// The soil-stress list: the governing combination first, then every combination of the
// families the job's method and approach give, with their labels.
#include "lavoro_relazione.h"

#include "foundation/globali.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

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

TEST_F(ListaTensioni, NoResultsNoDialog)
{
    lavoro.modoDisegno = 1;
    writer.mostraTensioniTerreno();
    EXPECT_TRUE(writer.vista.empty());
    EXPECT_EQ(utente.ultimo()->testo, "Risultati mancanti. Eseguire i calcoli.");
    EXPECT_EQ(lavoro.modoDisegno, 1);
}

}  // namespace
