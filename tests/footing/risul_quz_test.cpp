#include "common/fixtures.h"
#include "footing/file_combinazioni.h"
#include "footing/letture_registrate.h"
#include "footing/ribaltamento_bordi.h"
#include "footing/risul_quz.h"
#include "platform/file_bin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <limits>

TEST(RisulQuz, ImagePutsFieldsWhereReadersLookForThem)
{
    RisulQuz r;
    r.metodo = 1;
    r.progetto = 1;
    r.risulDirX.numStaffoni = 7;
    r.risulDirX.diamStaffoni = 12.0;
    r.risulDirX.tabTaglio1[0] = 33.5;
    r.risulDirX.diamPunzonamento = 14.0;
    r.risulDirX.tabPunz2[49] = 91.0;
    r.risulDirX.fessRara[12] = 0.002;
    r.risulDirY.numDritti = 9;
    r.risulDirY.diamDritti = 16.0;
    r.dPunz = 512.5;
    r.punzU.comb = 4;
    r.punzUAsw.rapporto = 0.75;
    r.nFilePunz = 3;
    r.angoloPunz = 45.0;
    r.qamm = 2.25;
    r.idCombPunzTA = {ApproccioGeotecnico::approccio1, 1, FamigliaCarichi::ta};
    r.fattoriSismici[2] = 0.9;
    r.quzetoAlto = 1;
    // The hogging overhang in slots the layout leaves reserved.
    RisulDir& x = r.risulDirX;
    x.esitoNegativo = RisulDir::armaturaSuperioreInsufficiente;
    x.idCombNegativo = {ApproccioGeotecnico::approccio1, 2, FamigliaCarichi::slu};
    x.momentoNegativo = -36125;
    x.combNegativo = 2;
    x.sicNegativo = 0.8;
    x.latoNegativo = 3;
    x.tensClsNegativo = 1.5;

    auto b = r.immagine();
    ASSERT_EQ(b.size(), 7056u);
    EXPECT_EQ(le::i32(&b[0]), 0);
    EXPECT_EQ(le::i32(&b[8]), 1);
    EXPECT_EQ(b[12], 1);
    EXPECT_EQ(le::i32(&b[312]), 7);
    EXPECT_EQ(le::f64(&b[316]), 12.0);
    EXPECT_EQ(le::f64(&b[380]), 33.5);
    EXPECT_EQ(le::f64(&b[1188]), 14.0);
    EXPECT_EQ(le::f64(&b[1604 + 49 * 8]), 91.0);
    EXPECT_EQ(le::f64(&b[20 + 2496 + 12 * 8]), 0.002);
    EXPECT_EQ(le::i32(&b[2600 + 336]), 9);
    EXPECT_EQ(le::f64(&b[2600 + 340]), 16.0);
    EXPECT_EQ(le::i32(&b[20 + 48]), -1000);
    EXPECT_EQ(le::i32(&b[2620 + 48]), -1000);
    EXPECT_EQ(le::f64(&b[5292]), 512.5);
    EXPECT_EQ(le::i32(&b[5364]), 4);
    EXPECT_EQ(le::f64(&b[5964 + 192]), 0.75);
    EXPECT_EQ(le::i32(&b[6188]), 3);
    EXPECT_EQ(le::f64(&b[6196]), 45.0);
    EXPECT_EQ(le::f64(&b[6868]), 2.25);
    EXPECT_EQ(le::i32(&b[7016]), 5);
    EXPECT_EQ(le::f64(&b[7036]), 0.9);
    EXPECT_EQ(le::i32(&b[7048]), 1);
    EXPECT_EQ(le::i32(&b[20 + 288]), 3);
    EXPECT_EQ(le::i32(&b[20 + 308]), 2);
    EXPECT_EQ(le::f64(&b[20 + 328]), -36125.0);
    EXPECT_EQ(le::i32(&b[20 + 336]), 2);
    EXPECT_EQ(le::f64(&b[20 + 352]), 0.8);
    EXPECT_EQ(le::i32(&b[20 + 1160]), 3);
    EXPECT_EQ(le::f64(&b[20 + 1984]), 1.5);

    RisulQuz letto;
    letto.caricaImmagine(b.data(), b.size());
    EXPECT_EQ(letto.immagine(), b);
    EXPECT_EQ(letto.risulDirX.tabPunz2[49], 91.0);
}

// A combination's identifier keeps the record's order of slots, which differs between the
// governing bending (approach, group, family, index) and the largest axial force (index,
// family, approach, group); a family number no table has, as a file from elsewhere may
// hold, comes back as it was and is listed as it stands.
TEST(RisulQuz, CombinationIdentifiersKeepTheirSlotsAndNumbers)
{
    RisulQuz r;
    r.risulDirX.idCombFlessione = {ApproccioGeotecnico::approccio1, 2, FamigliaCarichi::slv, 7};
    r.idNMax = {{ApproccioGeotecnico::approccio2, 2, FamigliaCarichi::ta}, 9};
    r.risulDirY.famigliaPiegati = FamigliaCarichi::ta;
    r.punzU.famiglia = FamigliaCarichi::slv;
    auto b = r.immagine();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(le::i32(&b[20 + 2024 + 4 * i]), (std::array{0, 2, 100, 7}[i])) << i;
        EXPECT_EQ(le::i32(&b[5228 + 4 * i]), (std::array{9, 5, 1, 2}[i])) << i;
    }
    EXPECT_EQ(le::i32(&b[2620 + 2052]), 5);
    EXPECT_EQ(le::i32(&b[5364 + 4]), 100);

    le::put(b, 5232, int32_t{42});
    RisulQuz letto;
    letto.caricaImmagine(b.data(), b.size());
    EXPECT_EQ(letto.risulDirX.idCombFlessione.famiglia, FamigliaCarichi::slv);
    EXPECT_EQ(letto.risulDirX.idCombFlessione.indice, 7);
    EXPECT_EQ(letto.idNMax.gruppo, 2);
    EXPECT_EQ(letto.immagine(), b);
    const CampiNominati campi = letto.campiNominati();
    const auto nMax = std::find_if(campi.begin(), campi.end(), [](const CampoNominato& c) { return c.nome == "idNMax[1]"; });
    ASSERT_NE(nMax, campi.end());
    EXPECT_EQ(nMax->valore, 42.0);
}

TEST(RisulQuz, ResetGivesTheStartingValuesAndKeepsWhatItMust)
{
    RisulQuz r;
    r.metodo = 1;
    r.risulDirX.areaInf = 8.5;
    r.risulDirY.idCombRibaltamento = {ApproccioGeotecnico::approccio2, 2, FamigliaCarichi::slv};
    r.punzU0.famiglia = FamigliaCarichi::slv;
    r.combCarLim = 3;
    r.qlim = 2.0;
    r.risulDirX.verPressoflessione = 1;
    r.punzU.beta = 1.4;
    r.azzera();

    EXPECT_EQ(r.metodo, 1);
    EXPECT_EQ(r.combCarLim, -1);
    EXPECT_EQ(r.esitoCarLim, 1);
    EXPECT_EQ(r.qlim, 1e10);
    EXPECT_EQ(r.qamm, 1e10);
    EXPECT_EQ(r.risulDirX.areaInf, 8.5);
    EXPECT_EQ(r.risulDirY.idCombRibaltamento.famiglia, FamigliaCarichi::slv);
    EXPECT_EQ(r.punzU0.famiglia, FamigliaCarichi::slv);
    auto b = r.immagine();
    EXPECT_EQ(le::f64(&b[6388]), -1000.0);
    for (size_t dir : {20u, 2620u})
        EXPECT_EQ(le::i32(&b[dir + 48]), -1000);
    for (size_t punz : {5364u, 5564u, 5764u, 5964u}) {
        EXPECT_EQ(le::f64(&b[punz + 96]), 1.0) << punz;
        EXPECT_EQ(le::f64(&b[punz + 120]), 1.0) << punz;
        EXPECT_EQ(le::f64(&b[punz + 128]), 1.0) << punz;
    }
}

TEST(RisulQuz, PerimeterCopyTakesValuesNotTheCombination)
{
    RisulPunz da, a;
    da.comb = 5;
    da.famiglia = FamigliaCarichi::slv;
    da.u = 3200.0;
    da.rapporto = 0.8;
    a.comb = 2;
    a.copiaValori(da);
    EXPECT_EQ(a.comb, 2);
    EXPECT_EQ(a.famiglia, FamigliaCarichi::nessuna);
    EXPECT_EQ(a.u, 3200.0);
    EXPECT_EQ(a.rapporto, 0.8);
}

TEST(RisulQuz, CombinationFileLeavesSkippedSlotsZero)
{
    ProprietarioProva p;
    const std::string percorso = nomeFileRisulComb(p.dirDatiLavoro, nomeRisultCarLim, FamigliaCarichi::slu, 1);
    RisulQuz r;
    r.qamm = 3.5;
    {
        FileBin f;
        ASSERT_TRUE(f.apri(percorso, "wb"));
        scriviRisulComb(f, 3, r);
        r.qamm = 1.5;
        scriviRisulComb(f, 1, r);
    }
    auto b = leggiByteFile(percorso);
    ASSERT_EQ(b.size(), 4u * 7056u);
    EXPECT_TRUE(std::all_of(b.begin(), b.begin() + 7056, [](uint8_t x) { return x == 0; }));
    EXPECT_TRUE(std::all_of(b.begin() + 2 * 7056, b.begin() + 3 * 7056,
                            [](uint8_t x) { return x == 0; }));
    EXPECT_EQ(le::f64(&b[7056 + 6868]), 1.5);
    EXPECT_EQ(le::f64(&b[3 * 7056 + 6868]), 3.5);
}

// A run writes its files in memory, in room an earlier run's files held and not zeroed
// again: the reserved bytes of each record, the slots it skips and the end of the file are
// those a file on disk gets, nothing of the longer file that was there before.
TEST(RisulQuz, CombinationFileInKeptRoomAsOnDisk)
{
    ProprietarioProva p;
    const std::string percorso = nomeFileRisulComb(p.dirDatiLavoro, nomeRisultCarLim, FamigliaCarichi::slu, 1);
    RisulQuz r;
    r.qamm = 3.5;
    r.punzU.comb = 2;
    r.risulDirY.fessRara.fill(0.5);
    {
        FileBin f;
        ASSERT_TRUE(f.apri(percorso, "wb"));
        scriviRisulComb(f, 3, r);
        r.qamm = 1.5;
        scriviRisulComb(f, 1, r);
    }
    r.qamm = 3.5;
    FileRisulComb f(4, std::vector<uint8_t>(6 * RisulQuz::dimensione, 0xA5));
    f.scrivi(3, r);
    r.qamm = 1.5;
    f.scrivi(1, r);
    const std::vector<uint8_t> memoria = f.prendiByte(), disco = leggiByteFile(percorso);
    ASSERT_EQ(memoria.size(), disco.size());
    const auto diversi = std::mismatch(memoria.begin(), memoria.end(), disco.begin());
    EXPECT_EQ(diversi.first - memoria.begin(), std::ssize(memoria)) << "the first byte that differs";
}

TEST(RisulQuz, CombinationFileNames)
{
    struct Caso {
        const char* base;
        FamigliaCarichi famiglia;
        int gruppo;
        const char* nome;
    } casi[] = {
        {nomeRisultCarLim, FamigliaCarichi::slu, 1, "risultCarLimNCmb_SLU_1.ris"},
        {nomeRisultCarLim, FamigliaCarichi::slu, 2, "risultCarLimNCmb_SLU_2.ris"},
        {nomeRisultSigPunz, FamigliaCarichi::slv, 1, "risultatiSigPunzNCmb_SLV_1.ris"},
        {nomeRisultSigPunz, FamigliaCarichi::slv, 3, "risultatiSigPunzNCmb_SLV_2.ris"},
        {nomeRisultCarLim, FamigliaCarichi::ta, 1, "risultCarLimNCmb_TA_1.ris"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(nomeFileRisulComb("/lav/", c.base, c.famiglia, c.gruppo),
                  std::string("/lav/") + c.nome);
    EXPECT_EQ(RisulQuz::nomeFile("/lav/"), "/lav/risult.ris");
}

TEST(RisulQuz, ResultsFileShortOrMissing)
{
    ProprietarioProva p;
    const std::string percorso = RisulQuz::nomeFile(p.dirDatiLavoro);
    RisulQuz r;
    EXPECT_FALSE(r.leggiFile(percorso));

    RisulQuz scritto;
    scritto.risulDirX.numDritti = 6;
    scritto.qlim = 4.0;
    scritto.combCarLim = 2;
    ASSERT_TRUE(scritto.scriviFile(percorso));
    EXPECT_EQ(leggiByteFile(percorso).size(), 7056u);
    ASSERT_TRUE(r.leggiFile(percorso));
    EXPECT_EQ(r.immagine(), scritto.immagine());

    auto b = leggiByteFile(percorso);
    b.resize(6000);
    scriviByteFile(percorso, b);
    RisulQuz corto;
    ASSERT_TRUE(corto.leggiFile(percorso));
    EXPECT_EQ(corto.risulDirX.numDritti, 6);
    EXPECT_EQ(corto.qlim, 1e10);
    EXPECT_EQ(corto.combCarLim, -1);
    EXPECT_EQ(corto.esitoCarLim, 1);
}

// The lists beyond the image go and come back with it, and never with another run's image.
TEST(RisulQuz, ListsBesideTheImageGoWithItsOwnRunOnly)
{
    ProprietarioProva p;
    const std::string percorso = RisulQuz::nomeFile(p.dirDatiLavoro);
    RisulQuz scritto;
    scritto.qlim = 4.0;
    scritto.aggiunti["BETA"] = {1.25, -3.0};
    scritto.aggiunti["R"] = {};
    ASSERT_TRUE(scritto.scriviFile(percorso));
    const std::string accanto = risul_aggiunti::nomeFile(p.dirDatiLavoro);
    EXPECT_EQ(risul_aggiunti::accanto(percorso), accanto);

    // "QZAG", version 1, CRC-32 of the image, 2 lists; "BETA": 4, its name, 2, two doubles;
    // "R": 1, its name, 0.
    const std::vector<uint8_t> b = leggiByteFile(accanto);
    ASSERT_EQ(b.size(), 4u + 4 + 4 + 4 + (1 + 4 + 4 + 16) + (1 + 1 + 4));
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "QZAG");
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(b[16], 4);
    EXPECT_EQ(std::string(b.begin() + 17, b.begin() + 21), "BETA");
    EXPECT_EQ(b[21], 2);
    double primo;
    std::memcpy(&primo, b.data() + 25, 8);
    EXPECT_EQ(primo, 1.25);

    RisulQuz letto;
    ASSERT_TRUE(letto.leggiFile(percorso));
    EXPECT_EQ(letto.aggiunti, scritto.aggiunti);

    // Results of another run beside these lists (a results file put back from elsewhere), the
    // lists cut short, or none at all: no list is taken.
    RisulQuz altro = scritto;
    altro.qlim = 5.0;
    scriviByteFile(percorso, altro.immagine());
    ASSERT_TRUE(letto.leggiFile(percorso));
    EXPECT_TRUE(letto.aggiunti.empty());
    scriviByteFile(percorso, scritto.immagine());
    scriviByteFile(accanto, std::vector<uint8_t>(b.begin(), b.end() - 1));
    ASSERT_TRUE(letto.leggiFile(percorso));
    EXPECT_TRUE(letto.aggiunti.empty());
    std::filesystem::remove(accanto);
    ASSERT_TRUE(letto.leggiFile(percorso));
    EXPECT_TRUE(letto.aggiunti.empty());

    // A reset clears them with the run's values.
    scritto.azzera();
    EXPECT_TRUE(scritto.aggiunti.empty());
}

// The readings of beta of the critical perimeter and of u0 (its u1's) go beside the image as
// the lists "BETA_U" and "BETA_U1" and come back with their perimeters; a perimeter that was
// not checked keeps none, and results without the lists (an earlier version's) read none.
TEST(RisulQuz, ReadingsOfBetaGoAndComeBackWithTheirPerimeters)
{
    ProprietarioProva p;
    const std::string percorso = RisulQuz::nomeFile(p.dirDatiLavoro);
    RisulQuz scritto;
    scritto.punzU.comb = 2;
    scritto.punzU0.comb = 1;
    for (RisulPunz* r : {&scritto.punzU, &scritto.punzU0, &scritto.punzUout}) {
        LettureBeta& l = r->letture;
        l.registrate = true;
        l.forma = FormaBeta::angoloStaccato;
        l.lunghezza = r == &scritto.punzU ? 2748.5 : 3100.25;
        l.letture[2].termini.presi = {false, true};
        l.letture[2].termini.k[1] = 0.45;
        l.letture[3].circolare = true;
        l.eq639Oltre = true;
        l.classe.registrata = true;
        l.classe.altro = -1;
        l.classe.luci = {100, 1500, 100, 1100};
        l.classe.pesi = {0.2, 1.0 / 3};
    }
    scritto.punzUout.comb = 1;
    ASSERT_TRUE(scritto.scriviFile(percorso));
    RisulQuz letto;
    ASSERT_TRUE(letto.leggiFile(percorso));
    ASSERT_EQ(letto.aggiunti.size(), 2u);
    EXPECT_EQ(letto.aggiunti.count("BETA_U"), 1u);
    EXPECT_EQ(letto.aggiunti.count("BETA_U1"), 1u);
    for (auto [a, b] : {std::pair{&letto.punzU, &scritto.punzU}, std::pair{&letto.punzU0, &scritto.punzU0}}) {
        const LettureBeta &x = a->letture, &y = b->letture;
        EXPECT_TRUE(x.registrate);
        EXPECT_EQ(x.forma, FormaBeta::angoloStaccato);
        EXPECT_EQ(x.lunghezza, y.lunghezza);
        EXPECT_EQ(x.letture[2].termini.presi, y.letture[2].termini.presi);
        EXPECT_EQ(x.letture[2].termini.k[1], 0.45);
        EXPECT_TRUE(x.letture[3].circolare);
        EXPECT_TRUE(x.eq639Oltre);
        EXPECT_EQ(x.classe.altro, -1);
        EXPECT_EQ(x.classe.luci, y.classe.luci);
        EXPECT_EQ(x.classe.pesi, y.classe.pesi);
    }
    EXPECT_FALSE(letto.punzUout.letture.registrate);

    // A list of another length, or none: the perimeter has no readings.
    RisulQuz corto = letto;
    corto.punzU.letture = {};
    corto.aggiunti["BETA_U"].pop_back();
    ASSERT_TRUE(corto.scriviFile(percorso));
    ASSERT_TRUE(letto.leggiFile(percorso));
    EXPECT_FALSE(letto.punzU.letture.registrate);
    std::filesystem::remove(risul_aggiunti::nomeFile(p.dirDatiLavoro));
    ASSERT_TRUE(letto.leggiFile(percorso));
    EXPECT_FALSE(letto.punzU0.letture.registrate);
}

// A damaged file may hold, where a list keeps a flag, a kind, an edge or a combination, a
// number no such field can take (half a flag, NaN, 1e300 past every whole number, an edge
// past the four): the whole list is refused, as one of another length, and nothing is cast.
TEST(RisulQuz, AListWithANumberItsFieldCannotHoldIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RisulPunz u;
    u.letture.registrate = true;
    u.letture.forma = FormaBeta::bordoStaccato;
    u.letture.classe.vicino = 2;
    const std::vector<double> buona = letture_registrate::conLetture({}, u, RisulPunz{}).at("BETA_U");
    // Where the nearest edge lies in the list: the field a record with another edge moves.
    RisulPunz w = u;
    w.letture.classe.vicino = 3;
    const std::vector<double> altra = letture_registrate::conLetture({}, w, RisulPunz{}).at("BETA_U");
    const size_t vicino = static_cast<size_t>(std::mismatch(buona.begin(), buona.end(), altra.begin()).first - buona.begin());
    ASSERT_EQ(buona[vicino], 2.0);
    RisulPunz letto, u0;
    letture_registrate::leggi({{"BETA_U", buona}}, letto, u0);
    EXPECT_TRUE(letto.letture.registrate);
    EXPECT_EQ(letto.letture.forma, FormaBeta::bordoStaccato);
    EXPECT_EQ(letto.letture.classe.vicino, 2);
    // After the version: the flag "recorded", then the form.
    const struct { size_t campo; double valore; } danni[] = {
        {1, 0.5}, {1, nan}, {2, 6}, {2, -1}, {2, nan}, {vicino, 4}, {vicino, -1}, {vicino, 1e300}, {vicino, 2.5}};
    for (const auto& d : danni) {
        std::vector<double> v = buona;
        v[d.campo] = d.valore;
        letture_registrate::leggi({{"BETA_U", v}}, letto, u0);
        EXPECT_FALSE(letto.letture.registrate) << d.campo << " = " << d.valore;
    }

    // The overturning about each edge: its combination, approach, group and family.
    RisulQuz r;
    RibaltamentoBordi b = ribaltamentoBordiIniziali();
    b[1].combRibaltamento = 3;
    b[1].krRibaltamento = 2.5;
    scriviRibaltamentoBordi(b, r);
    ASSERT_TRUE(ribaltamentoBordiDi(r).has_value());
    EXPECT_EQ((*ribaltamentoBordiDi(r))[1].combRibaltamento, 3);
    EXPECT_EQ((*ribaltamentoBordiDi(r))[1].krRibaltamento, 2.5);
    const std::vector<double> bordi = r.aggiunti.at("RIBALTAMENTO");
    // Edge +x: values 8-15, its index the fifth, then approach, group and family.
    for (const auto& d : {std::pair{12, nan}, {13, 3e9}, {14, 1.5}, {15, -1e300}}) {
        r.aggiunti["RIBALTAMENTO"] = bordi;
        r.aggiunti["RIBALTAMENTO"][d.first] = d.second;
        EXPECT_FALSE(ribaltamentoBordiDi(r).has_value()) << d.first << " = " << d.second;
    }
}
