// The jobs of the further roads (lavori_strade.cpp) run end to end through the design
// driver in SI and in technical units: every check passes, the numbers worked by hand hold
// in both, and both unit systems compute the same results record and socket record.
#include "foundation/testi.h"
#include "lavori_strade.h"
#include "materials/unita.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

void PrintTo(const LavoroStrada& l, std::ostream* os) { *os << l.nome; }

namespace {

class LavoriStrade : public ::testing::TestWithParam<LavoroStrada> {};

// The job made in SI and run in unit system unita, chosen once the job is made: both runs
// then work on the same material (the built-in one takes its Rck from the unit system it is
// made in), the hand numbers hold in both and the records are equal byte for byte. The
// documents of the job made in technical units are the expected files'.
EsitoLavoro esegui(const LavoroStrada& l, int unita)
{
    const SistemaUnita prima = sistemaUnita;
    sistemaUnita = SistemaUnita::si;
    impostaEtichetteUnita();
    const std::string cartella = "lavori_strade/" + std::string(l.nome) + (unita ? "/tecniche/" : "/si/");
    std::filesystem::remove_all(cartella);
    EsitoLavoro e = eseguiLavoro(l.lavoro, cartella, [unita](FormaProva&) {
        sistemaUnita = sistemaUnitaDaNumero(unita);
        impostaEtichetteUnita();
    });
    sistemaUnita = prima;
    impostaEtichetteUnita();
    return e;
}

TEST_P(LavoriStrade, NumeriCalcolatiAManoNeiDueSistemiDiUnita)
{
    const LavoroStrada& l = GetParam();
    const EsitoLavoro si = esegui(l, 0), tecniche = esegui(l, 1);
    for (const EsitoLavoro* e : {&si, &tecniche}) {
        SCOPED_TRACE(e == &si ? "SI" : "unità tecniche");
        ASSERT_TRUE(e->risultati);
        EXPECT_EQ(e->nelRiepilogo("VERIFICHE TUTTE POSITIVE"), l.positivo) << e->riepilogo;
        for (const ControlloIndipendente& c : l.controlli)
            EXPECT_NEAR(c.programma(*e), c.valore, std::max(scartoAmmesso, c.scarto) * std::abs(c.valore))
                << c.grandezza << ": " << c.calcolo;
    }
    EXPECT_TRUE(si.risul.immagine() == tecniche.risul.immagine());
    EXPECT_EQ(si.risultatiBicc, tecniche.risultatiBicc);
    if (si.risultatiBicc) {
        EXPECT_TRUE(si.nelRiepilogo("VERIFICHE BICCHIERE: TUTTE LE VERIFICHE SONO POSITIVE."));
        EXPECT_TRUE(si.risulBicc.immagine() == tecniche.risulBicc.immagine());
    }
}

std::string nomeProva(const ::testing::TestParamInfo<LavoroStrada>& i)
{
    std::string n;
    for (const char* c = i.param.nome; *c; ++c)
        n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Strade, LavoriStrade, ::testing::ValuesIn(lavoriStrade()), nomeProva);

}  // namespace
