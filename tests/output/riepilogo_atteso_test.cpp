// The results summary of the reference job against its text as approved: any change of
// wording, order or number shows here. QUZ_AGGIORNA_ATTESI=1 writes the text anew, to be
// read through before it is committed; the same switch writes the expected documents of the
// reference jobs (tests/shell/documenti_attesi_test.cpp):
//     QUZ_AGGIORNA_ATTESI=1 build/tests/test_output --gtest_filter='RiepilogoAtteso*'
//     QUZ_AGGIORNA_ATTESI=1 build/tests/test_shell --gtest_filter='*DocumentiAttesi*'
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(RiepilogoAtteso, TheReferenceJobReadsAsApproved)
{
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    metodoCalcolo = MetodoCalcolo::statiLimite;
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    lavoro.vari.approccioGeotecnico = ApproccioGeotecnico::approccio2;
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    OutQuzetRtf writer(&lavoro);
    ASSERT_EQ(writer.scriviRelazione(1), 1);
    const std::string testo = testoRtf(lavoro.dirDatiLavoro + "Ris.rtf");
    const std::string atteso = QUZ_SOURCE_DATA_DIR "/../tests/output/attesi/riepilogo.txt";
    if (std::getenv("QUZ_AGGIORNA_ATTESI")) {
        std::ofstream(atteso, std::ios::binary) << testo;
        GTEST_SKIP() << "written " << atteso;
    }
    std::ifstream f(atteso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(testo, s.str());
}

}  // namespace
