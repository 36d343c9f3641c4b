/*
 * Checks how DatiVari writes its 529-byte body and reads bodies of older and newer versions. The
 * marker at 80 and the version at 84 steer the read: older versions end sooner, and what they lack
 * is reset to defaults or derived from other fields. Tests make an old body by writing a current
 * one, patching the version and cutting the tail. Version 152 also passes a value on to DatiDime
 * through the owner, so dimensions have to be read after it.
 */
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// An owner with the records DatiVari hands the lean concrete to.
struct Lavoro {
    // DatiVari is given just the owner, so this link is how a read reaches dime. It must be set
    // before a version 152 body is read.
    Lavoro() { p.datiDime = &dime; }
    ProprietarioProva p;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    DatiDime dime{&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto};
    DatiVari vari{&p};
};

// Every field away from its built-in value, each at a different value.
void valoriDistinti(DatiVari& v)
{
    // The doubles run 2.5, 3.5 and so on, always ending in .5, while the integers count up from
    // 20; a value landing in the wrong field therefore shows.
    double x = 1.5;
    for (double* d : {&v.tensAmmTerr, &v.angAttrTerFond, &v.maxRappLati, &v.hMinima,
                      &v.composMagrone, &v.quotaRelTerr, &v.psTerreno, &v.coefSicRibalt,
                      &v.coefSicSlitt, &v.angAttrTer, &v.sovrSulTerr, &v.coesione,
                      &v.inclPendB, &v.inclPiaFondB, &v.coeffSicSigT, &v.inclPiaFondL,
                      &v.inclPendL, &v.cpTanfiM1, &v.cpCoesM1, &v.cpCoesNDreM1, &v.cpGammaM1,
                      &v.coesioneNDre, &v.cpSLUCapPortR3, &v.cpSLUScorR3, &v.cpSLURibR3,
                      &v.profFalda, &v.psTerrenoSaturo, &v.aderenzaTerrFond, &v.cpTanfiM2,
                      &v.cpCoesM2, &v.cpCoesNDreM2, &v.cpGammaM2, &v.gammaPPDM96Sfav,
                      &v.gammaPPDM96Fav, &v.cpSLUCapPortR1, &v.cpSLUScorR1, &v.cpSLURibR1,
                      &v.cpSLUCapPortR2, &v.cpSLUScorR2, &v.cpSLURibR2, &v.gammaPPNTCSfavA1,
                      &v.gammaPPNTCFavA1, &v.gammaPPNTCSfavA2, &v.gammaPPNTCFavA2,
                      &v.alfaBic, &v.alfa1Bic, &v.alfa2Bic, &v.consNastrif,
                      &v.sovrSulFondazione})
        *d = x += 1;
    v.codiceNormativa = Normativa(20);
    int n = 21;
    for (int* i : {&v.normaBarre, &v.metodoCarl})
        *i = n++;
    v.approccioGeotecnico = approccioDaNumero(n++);
    v.normaBicchiere = metodoBicchiereDaNumero(n++);
    for (int* i : {&v.riservatoBicchiere, &v.ambiente, &v.sensibArma})
        *i = n++;
    for (bool* b : {&v.insSigTAMano, &v.ridEcc, &v.sigTLimMin, &v.consiSconH})
        *b = false;
    for (bool* b : {&v.verifSempreSigT, &v.presFalda, &v.verifFsBase,
                    &v.visualizzaRisTutteComb, &v.verificheSLE, &v.nonConsTerraSopra})
        *b = true;
}

bool uguali(const DatiVari& a, const DatiVari& b)
{
    // Compares the written bytes, so a field that the body does not carry goes unnoticed.
    return corpoDi(const_cast<DatiVari&>(a)) == corpoDi(const_cast<DatiVari&>(b));
}
}

TEST(DatiVari, CurrentBodyRoundTripsWithItsSparesZero)
{
    Lavoro l;
    valoriDistinti(l.vari);
    auto b = corpoDi(l.vari);
    ASSERT_EQ(b.size(), 529u);
    EXPECT_EQ(le::i32(&b[80]), 125678);
    EXPECT_EQ(le::i32(&b[84]), 155);
    EXPECT_EQ(le::f64(&b[0]), l.vari.tensAmmTerr);
    EXPECT_EQ(le::i32(&b[144]), l.vari.metodoCarl);
    EXPECT_EQ(le::f64(&b[222]), l.vari.cpSLURibR3);
    EXPECT_EQ(le::i32(&b[385]), numeroApproccio(l.vari.approccioGeotecnico));
    EXPECT_EQ(le::f64(&b[423]), l.vari.consNastrif);
    // These two lie past 442, where a version 152 body ends.
    EXPECT_EQ(le::f64(&b[442]), l.vari.sovrSulFondazione);
    EXPECT_EQ(b[450], 1);
    // Offset 32 is spare now, but version 152 kept the lean concrete thickness there.
    EXPECT_EQ(le::f64(&b[32]), 0);
    EXPECT_EQ(b[389], 0);
    for (size_t i = 451; i < 529; ++i)
        EXPECT_EQ(b[i], 0) << i;

    Lavoro letto;
    // Reading a current body must leave dime alone, so 11 has to survive.
    letto.dime.sp = 11;
    ASSERT_EQ(leggiCorpo(letto.vari, b), 1);
    EXPECT_TRUE(uguali(letto.vari, l.vari));
    EXPECT_EQ(letto.vari.sovrSulFondazione, l.vari.sovrSulFondazione);
    EXPECT_EQ(letto.dime.sp, 11);
}

TEST(DatiVari, Version152HandsTheLeanConcreteToDatiDime)
{
    Lavoro l;
    valoriDistinti(l.vari);
    auto b = corpoDi(l.vari);
    le::put(b, 84, int32_t{152});
    // The 25 placed at 32 must arrive in dime.sp, with st coming out as 7.
    le::put(b, 32, 25.0);
    b.resize(442);

    Lavoro letto;
    // Set away from the expected 0 and false, to prove that the read resets fields the shorter
    // body does not contain.
    letto.vari.sovrSulFondazione = 9;
    letto.vari.nonConsTerraSopra = true;
    EXPECT_EQ(byteLetti(letto.vari, b), 442);
    EXPECT_EQ(letto.vari.sovrSulFondazione, 0);
    EXPECT_FALSE(letto.vari.nonConsTerraSopra);
    EXPECT_EQ(letto.vari.ambiente, l.vari.ambiente);
    EXPECT_EQ(letto.dime.sp, 25);
    EXPECT_EQ(letto.dime.st, 7);

    // The current dimensions body read after it overwrites both.
    Lavoro altro;
    altro.dime.sp = 18;
    altro.dime.st = 6;
    ASSERT_EQ(leggiCorpo(letto.dime, corpoDi(altro.dime)), 1);
    EXPECT_EQ(letto.dime.sp, 18);
    EXPECT_EQ(letto.dime.st, 6);
}

TEST(DatiVari, Version138EndsAfterOffset148AndConvertsTheTangent)
{
    Lavoro l;
    valoriDistinti(l.vari);
    l.vari.angAttrTerFond = 0.5;
    auto b = corpoDi(l.vari);
    le::put(b, 84, int32_t{138});
    b.resize(149);

    Lavoro letto;
    // letto starts with distinct values too, so a field that the short body lacks and the reader
    // forgets to reset would keep one of them.
    valoriDistinti(letto.vari);
    EXPECT_EQ(byteLetti(letto.vari, b), 149);
    // This version stored the tangent, the current one degrees: atan(0.5) = 26.565.
    EXPECT_NEAR(letto.vari.angAttrTerFond, 26.565, 0.001);
    EXPECT_EQ(letto.vari.angAttrTer, 22);
    EXPECT_EQ(letto.vari.coeffSicSigT, 3);   // read at 136, then reset with the factors
    // The body holds 22 at offset 144, inside the 149 bytes, yet the result is the default 3.
    EXPECT_EQ(letto.vari.metodoCarl, 3);
    EXPECT_EQ(letto.vari.cpTanfiM2, 1.25);
    EXPECT_EQ(letto.vari.gammaPPNTCSfavA1, 1.3);
    EXPECT_EQ(letto.vari.coesione, 0);
    // Has no value of its own in this version, so it is taken from the soil weight just read.
    EXPECT_EQ(letto.vari.psTerrenoSaturo, l.vari.psTerreno);
    EXPECT_EQ(letto.vari.alfa1Bic, 0.35);
    EXPECT_FALSE(letto.vari.consiSconH);
    EXPECT_EQ(letto.vari.ambiente, 0);
    EXPECT_EQ(letto.vari.hMinima, l.vari.hMinima);
}

TEST(DatiVari, MarkersDecideTheDesignCode)
{
    struct Caso {
        int32_t marca, versione, codiceAtteso;
    };
    // Without the marker the version is not trusted: even 155 gives code 3 and normaBarre 0. With
    // it, version 135 keeps the stored code 20 but still resets normaBarre, which is honoured from
    // 136 on.
    for (Caso c : {Caso{0, 155, 3}, Caso{125678, 135, 20}, Caso{125678, 155, 20}}) {
        Lavoro l;
        valoriDistinti(l.vari);   // codiceNormativa 20, normaBarre 21
        auto b = corpoDi(l.vari);
        le::put(b, 80, c.marca);
        le::put(b, 84, c.versione);
        Lavoro letto;
        ASSERT_EQ(leggiCorpo(letto.vari, b), 1);
        EXPECT_EQ(letto.vari.codiceNormativa.numero(), c.codiceAtteso) << c.marca << " " << c.versione;
        // The || binds tighter than ?:, so either condition selects 0 and otherwise 21 is
        // expected.
        EXPECT_EQ(letto.vari.normaBarre, c.versione < 136 || c.marca == 0 ? 0 : 21);
    }
}

TEST(DatiVari, NewerVersionReadsLikeTheCurrentOneWithoutFixUps)
{
    Lavoro l;
    valoriDistinti(l.vari);
    auto b = corpoDi(l.vari);
    le::put(b, 84, int32_t{160});
    // A version above 155 must not trigger the old handling of offset 32: the 25 is ignored and
    // dime.sp stays at its default 15.
    le::put(b, 32, 25.0);
    Lavoro letto;
    EXPECT_EQ(byteLetti(letto.vari, b), 529);
    EXPECT_EQ(letto.vari.sovrSulFondazione, l.vari.sovrSulFondazione);
    EXPECT_EQ(letto.dime.sp, 15);
}

TEST(DatiVari, MissingDefaultsFileIsCreatedWithTheBuiltIns)
{
    // No file exists in the owner's program folder yet, so the constructor has to supply the
    // values and write vari.def itself. No DatiDime is linked here, and construction must manage
    // without one.
    ProprietarioProva p;
    DatiVari v(&p);
    ASSERT_TRUE(esisteFile(p.dirProgramma + "vari.def"));
    EXPECT_EQ(v.codiceNormativa, normativa::ntc2018);
    EXPECT_EQ(v.psTerrenoSaturo, 1900);
    EXPECT_EQ(v.cpCoesNDreM2, 1.4);
    EXPECT_EQ(v.riservatoBicchiere, 1);
    EXPECT_TRUE(v.ridEcc);
}
