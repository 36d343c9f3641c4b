// The fingerprint a calculation leaves beside its results is that of the job's own data: the
// same job run in one process after another job, which made archive elements of its own,
// leaves the same bytes (the colours of the elements a job makes, which the fingerprint holds
// with the rest of each element, start their sequence again with each job).
#include "lavoro_descritto.h"
#include "shell/impronta_risultati.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string contenuto(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string lavoroA = "metodo 1\nnormativa 3\ndimensioni 96 200 100 100 45\nterreno 30 20 1800 4\n"
                            "comb 2 60000 0 40000 0 0\n";
const std::string lavoroB = "metodo 1\nnormativa 3\npilastro 40 50\ncls 30\ndimensioni 120 120 110 110 60\n"
                            "terreno 32 22 1900 3\ncomb 2 90000 1000 3000 500 200\nbicchiere 1\n";

}  // namespace

TEST(ImprontaTraLavori, LoStessoLavoroDopoUnAltroLasciaLaStessaImpronta)
{
    CartellaTemporanea t;
    const EsitoLavoro primo = eseguiLavoro(lavoroA, t / "primo/");
    const EsitoLavoro altro = eseguiLavoro(lavoroB, t / "altro/");
    const EsitoLavoro secondo = eseguiLavoro(lavoroA, t / "secondo/");
    ASSERT_TRUE(primo.risultati && altro.risultati && secondo.risultati);
    const std::string a = contenuto(primo.cartella + impronta_risultati::nomeFile);
    // 16 hexadecimal digits and the mark of the calculation's version.
    ASSERT_EQ(a.size(), 16u + impronta_risultati::marcaVersione().size());
    EXPECT_EQ(a, contenuto(secondo.cartella + impronta_risultati::nomeFile));
    EXPECT_NE(a, contenuto(altro.cartella + impronta_risultati::nomeFile));
}
