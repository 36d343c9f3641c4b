#include "output/documenti_scritti.h"

#include "common/fixtures.h"
#include "foundation/impronta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The fingerprint the record holds for a document written with these bytes.
std::string improntaRegistrata(const CartellaTemporanea& c, const std::vector<uint8_t>& byte)
{
    scriviByteFile(c / "Relaz.rtf", byte);
    EXPECT_TRUE(documenti_scritti::registra(c / "Relaz.rtf"));
    return documenti_scritti::leggiRegistro(c.percorso())["Relaz.rtf"].impronta;
}

TEST(DocumentiScritti, ImprontaDiTuttiIByteLettiABlocchi)
{
    CartellaTemporanea c;
    // 64-bit FNV-1a of "a" and of "foobar", as its authors list them; of nothing, the offset basis.
    EXPECT_EQ(improntaRegistrata(c, {'a'}), "af63dc4c8601ec8c");
    EXPECT_EQ(improntaRegistrata(c, {'f', 'o', 'o', 'b', 'a', 'r'}), "85944171f73967e8");
    EXPECT_EQ(improntaRegistrata(c, {}), "cbf29ce484222325");

    // A report of several blocks and a part: every byte counts, each once, in order.
    std::vector<uint8_t> lungo(200003);
    for (size_t i = 0; i < lungo.size(); ++i)
        lungo[i] = static_cast<uint8_t>(i * 7 + i / 251);
    EXPECT_EQ(improntaRegistrata(c, lungo), improntaEsadecimale(fnv1a(lungo.data(), lungo.size())));
    lungo.back() ^= 1;
    scriviByteFile(c / "Relaz.rtf", lungo);
    EXPECT_TRUE(documenti_scritti::modificato(c / "Relaz.rtf"));
}

// A record whose lines end in CR LF (it went through an editor of another system) reads as
// the same record: no line is taken for one naming a file that is no document, and no
// fingerprint or name gets the CR.
TEST(DocumentiScritti, UnaRigaCheFinisceConCrELaRigaCheE)
{
    CartellaTemporanea c;
    const std::string righe[] = {"Relaz.rtf\tabc\tdef\t", "Ris.rtf\tabc",
                                 "Relaz - non aggiornato.rtf\t123\t456\tRelaz.rtf"};
    std::string lf, crlf;
    for (const std::string& r : righe) {
        lf += r + "\n";
        crlf += r + "\r\n";
    }
    scriviByteFile(c / documenti_scritti::nomeFile, {lf.begin(), lf.end()});
    const documenti_scritti::Registro atteso = documenti_scritti::leggiRegistro(c.percorso());
    ASSERT_EQ(atteso.size(), 3u);
    scriviByteFile(c / documenti_scritti::nomeFile, {crlf.begin(), crlf.end()});
    std::vector<std::string> scartati;
    EXPECT_EQ(documenti_scritti::leggiRegistro(c.percorso(), &scartati), atteso);
    EXPECT_TRUE(scartati.empty());
}

}  // namespace
