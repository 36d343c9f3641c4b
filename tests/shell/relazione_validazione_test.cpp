// The shipped validation report is the one the reference jobs give today, and LibreOffice
// reads it.
#include "relazione_validazione.h"

#include "common/fixtures.h"
#include "output/testo_documento.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

std::string contenuto(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// QUZ_AGGIORNA_ATTESI=1 (tools/genera_validazione.sh) writes the report into data/Valid/.
TEST(RelazioneValidazione, QuellaSpeditaEQuellaCheIlProgrammaDaOggi)
{
    CartellaTemporanea cartella;
    const std::string generata = cartella / "ValidQuz.rtf";
    ASSERT_TRUE(scriviValidazione(generata, cartella / "lavori"));
    const std::string spedita = QUZ_SOURCE_DATA_DIR "/Valid/ValidQuz.rtf";
    if (std::getenv("QUZ_AGGIORNA_ATTESI")) {
        std::filesystem::copy_file(generata, spedita,
                                   std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "written " << spedita;
    }
    EXPECT_TRUE(contenuto(spedita) == contenuto(generata))
        << spedita << " differs from the reference jobs' results: run tools/genera_validazione.sh";

    // The editor's reader finds a job, a hand value and the program's value beside it.
    const std::string testo = testoRtf(generata);
    EXPECT_NE(testo.find("Lavoro \"contatto parziale\""), std::string::npos);
    EXPECT_NE(testo.find("2.55896 | 2.55896"), std::string::npos) << testo;
    // It speaks to the engineer: the job's loads in their unit, no safety factor where the
    // method gives none, no tool of the program's sources.
    EXPECT_NE(testo.find("Mx My (kg·m)"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("sicurezza minima a flessione | 0 | 0"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("tools/"), std::string::npos) << testo;
    // The reference socket of default size is too narrow for a design: the report does not
    // pass it off as designed.
    const size_t bicchiere = testo.find("Lavoro \"bicchiere\"");
    ASSERT_NE(bicchiere, std::string::npos);
    const std::string lavoro = testo.substr(bicchiere, testo.find("Lavoro \"", bicchiere + 1) - bicchiere);
    EXPECT_NE(lavoro.find("Bicchiere non progettato"), std::string::npos) << lavoro;

    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    const std::string lo = testoLibreOffice(std::filesystem::absolute(generata).string());
    EXPECT_NE(lo.find("QUZETO - RELAZIONE DI VALIDAZIONE"), std::string::npos);
    EXPECT_NE(lo.find("1.92378"), std::string::npos);
}

}  // namespace
