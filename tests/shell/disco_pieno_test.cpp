// A full disk during a design is said as such: not "bearing capacity not completed".
#include "foundation/testi.h"
#include "lavori_riferimento.h"
#include "platform/scrittura_sicura.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(DiscoPieno, TheDesignSaysTheDiskIsFullWhereItCouldNotWrite)
{
    for (const auto& [erroreCaso, testo] : {std::pair{ENOSPC, 21607}, std::pair{EROFS, 21608}}) {
        const int errore = erroreCaso;   // a lambda captures a variable, not a binding
        std::string fileRifiutato;
        const EsitoLavoro e = eseguiLavoro(lavoriRiferimento().front().lavoro, "disco_pieno/",
                                           [&, errore](FormaProva&) {
                                               guastoScrittura() = [&, errore](const std::string& p) {
                                                   if (p.find("risultCarLim") == std::string::npos)
                                                       return 0;
                                                   fileRifiutato = p;
                                                   return errore;
                                               };
                                           },
                                           [](FormaProva&) { guastoScrittura() = nullptr; });
        ASSERT_FALSE(fileRifiutato.empty());
        EXPECT_TRUE(e.mostrato(caricaTesto(testo, fileRifiutato)));
        EXPECT_FALSE(e.mostrato(caricaTesto(20097)));
        EXPECT_FALSE(e.risultati);
    }
}
