/*
 * Checks how a site's coordinates become ag, F0 and TC* at four return periods, starting from the
 * building blocks: distance, reference period, return period, logarithmic interpolation and
 * inverse distance averaging. The grid tests then run the whole path: node records are written to
 * a temporary file, read back, searched for the cell around the site, and averaged from its
 * corners. The last tests use the shipped tables, so they depend on the data directory set at
 * build time. ag is kept in tenths of g throughout.
 */
#include "common/fixtures.h"
#include "seismic/pericolosita_sito.h"
#include "seismic/reticolo_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Passes the nodes through a real file, so each grid test also exercises the record layout that
// leggiReticolo decodes. The check is EXPECT_TRUE because gtest's ASSERT macros return without a
// value and do not compile in a function that returns one; a failed read therefore shows up again
// as an empty or short vector in the caller.
std::vector<NodoReticolo> carica(const std::vector<NodoProva>& nodi)
{
    CartellaTemporanea cartella;
    scriviByteFile(cartella / "TabCoordGeo.dat", immagineReticolo(nodi));
    std::vector<NodoReticolo> letti;
    EXPECT_TRUE(leggiReticolo(cartella / "TabCoordGeo.dat", letti));
    return letti;
}

// The order is SLO, SLD, SLV, SLC, and results come back under the same index: ag[2] is the value
// at TR 475.
const std::array<double, 4> trStandard = {30, 50, 475, 975};

const std::string tabellaReticolo = QUZ_SOURCE_DATA_DIR "/TabCoordGeo.dat";

} // namespace

TEST(DistanzaGeografica, CerchioMassimoConRaggio6350)
{
    const double grado = 6350 * M_PI / 180; // 110.828 km
    EXPECT_NEAR(distanzaGeografica(0, 0, 1, 0), grado, 1e-9);
    // The longitudes differ by 358° as plain numbers but by 2° on the sphere, so a flat difference
    // would fail here.
    EXPECT_NEAR(distanzaGeografica(179, 0, -179, 0), 2 * grado, 1e-6); // across 180°
    EXPECT_NEAR(distanzaGeografica(10, 45, 10, 46), grado, 1e-6);
    // Exact zero matters: the averaging treats distance 0 as a case of its own, and a rounding
    // residue or NaN would miss it.
    EXPECT_EQ(distanzaGeografica(11.791, 45.362, 11.791, 45.362), 0.0);
}

TEST(PeriodoRiferimento, MinimoPerVitaNominaleEClasse)
{
    // vr is the expected result and vrMin the expected output argument. With VN 10 and CU 0.7 the
    // product 7 is raised to the minimum 35, while rimuovi leaves 7 and reports a minimum of 0.
    // Without a class, VN 49.9 still reports 35 but VN 50 reports 0.
    struct Caso { double vn, cu; int classe; bool rimuovi; double vr, vrMin; };
    const Caso casi[] = {
        {50, 2.0, 3, false, 100, 100}, // class IV: VN × CU equals the minimum
        {10, 0.7, 1, false, 35, 35},   {10, 0.7, 1, true, 7, 0},
        {50, 0.7, 0, false, 35, 35},   {50, 1.0, 2, false, 75, 75},
        {100, 1.0, 1, false, 100, 100}, {100, 0.7, 0, false, 70, 70},
        {200, 2.0, 3, false, 400, 200}, {50, 1.0, -1, false, 50, 0}, // no class: no minimum
        {49.9, 1.0, -1, false, 49.9, 35},
    };
    for (const Caso& c : casi) {
        // No case expects -1, so a call that leaves the output argument unset fails.
        double vrMin = -1;
        EXPECT_DOUBLE_EQ(calcolaPeriodoRiferimento(c.vn, c.cu, c.classe, c.rimuovi, vrMin), c.vr)
            << c.vn << " " << c.classe;
        EXPECT_EQ(vrMin, c.vrMin) << c.vn << " " << c.classe;
    }
}

TEST(PeriodoRitorno, DallaProbabilitaDiSuperamento)
{
    // Both the probability and the result are text. TR is rounded to a whole year: 474.6 gives
    // 475. Without rimuovi it stays within 30 and 2475, so 5% in 200 years gives 2475 instead of
    // 3899. Text that is no number, and probabilities of 0, 100 or more, give 30 even with the
    // limits removed; "10x" is read up to the x.
    struct Caso { const char* pvr; double vr; bool rimuovi; const char* tr; };
    const Caso casi[] = {
        {"81", 50, false, "30"},   {"63", 50, false, "50"},  // -50 / ln 0.37 = 50.3
        {"10", 50, false, "475"},  {"5", 50, false, "975"},   // 474.6, 974.8
        {"10", 100, false, "949"}, {"0", 50, false, "30"},   {"0", 50, true, "30"},
        {"101", 50, true, "30"},   {"100", 50, false, "30"},
        {"5", 200, false, "2475"}, {"5", 200, true, "3899"}, {"90", 50, true, "22"},
        {"abc", 50, false, "30"},  {"10x", 50, false, "475"},
        {"2,5", 50, false, "1975"},   // typed with a comma: -50 / ln 0.975 = 1974.9
    };
    for (const Caso& c : casi)
        EXPECT_EQ(calcolaTR(c.pvr, c.vr, c.rimuovi), c.tr) << c.pvr << " " << c.vr;
}

TEST(InterpolazioneNodo, LogaritmicaTraIPeriodiDellaTabella)
{
    NodoReticolo n;
    const double ag[9] = {0.26297, 0.34013, 0.3944, 0.46949, 0.54488, 0.63955, 0.94255, 1.2666, 1.7672};
    for (int k = 0; k < 9; ++k) {
        n.ag[k] = ag[k];
        n.F0[k] = 2.5;
        // TC* grows by 0.01 per column, so the result tells which column was read: TR 475 is
        // column 6, hence 0.2 + 0.06 = 0.26. F0 is constant, and interpolating between equal
        // values must give it back.
        n.TCstar[k] = 0.2 + 0.01 * k;
    }
    double a, f, t;
    ASSERT_TRUE(interpolaPeriodoRitorno(n, 475, a, f, t));
    EXPECT_DOUBLE_EQ(a, 0.94255);
    EXPECT_DOUBLE_EQ(t, 0.26);
    // TR 51 lies in (50, 72): 10^(log 0.34013 + log(0.3944/0.34013) log(51/50) / log(72/50)).
    ASSERT_TRUE(interpolaPeriodoRitorno(n, 51, a, f, t));
    EXPECT_NEAR(a, 0.342875, 1e-6);
    EXPECT_NEAR(f, 2.5, 1e-12);
    // TR 712 lies in (475, 975).
    ASSERT_TRUE(interpolaPeriodoRitorno(n, 712, a, f, t));
    // The exponent is log(712/475) / log(975/475) = 0.563, so ag = 0.94255 ×
    // (1.2666/0.94255)^0.563 = 1.1131.
    EXPECT_NEAR(a, 1.113112, 1e-6);
    ASSERT_TRUE(interpolaPeriodoRitorno(n, 30, a, f, t));
    EXPECT_DOUBLE_EQ(a, 0.26297);
    // The marker proves that a refused period leaves the output alone. TR 30 is still accepted, 29
    // and 2476 are not.
    a = -1;
    EXPECT_FALSE(interpolaPeriodoRitorno(n, 29, a, f, t));
    EXPECT_FALSE(interpolaPeriodoRitorno(n, 2476, a, f, t));
    EXPECT_EQ(a, -1);
}

TEST(MediaInversaDistanza, PesiEDistanzaNulla)
{
    const double v[4] = {1, 2, 3, 4};
    const double d[4] = {1, 2, 4, 4};
    // The sum of v/d is 1 + 1 + 0.75 + 1 = 3.75 and the sum of the weights 1/d is 1 + 0.5 + 0.25 +
    // 0.25 = 2.
    EXPECT_DOUBLE_EQ(mediaInversaDistanza(d, v), 3.75 / 2.0);
    // A corner at distance 0 would have an infinite weight, so its own value is returned without
    // averaging.
    const double zeroDue[4] = {1, 2, 0, 4};
    EXPECT_EQ(mediaInversaDistanza(zeroDue, v), 3);
    const double dueZeri[4] = {1, 0, 4, 0};
    EXPECT_EQ(mediaInversaDistanza(dueZeri, v), 2); // the first corner at distance 0
}

TEST(ReticoloProva, VicinieMaglie)
{
    // Nodes are stored row by row from the south, three to a row, so index 4 is the centre, id
    // 111.
    auto nodi = carica(grigliaTreXTre());
    ASSERT_EQ(nodi.size(), 9u);
    int i;
    // The second argument is the direction: 0 north and 1 south here, 2 west and 3 east in
    // cercaNodoEstOvest. The neighbour comes back as an index into the vector, not as an id.
    EXPECT_TRUE(cercaNodoNordSud(4, 0, nodi, i));
    EXPECT_EQ(nodi[i].id, 121);
    EXPECT_TRUE(cercaNodoNordSud(4, 1, nodi, i));
    EXPECT_EQ(nodi[i].id, 101);
    EXPECT_TRUE(cercaNodoEstOvest(4, 2, nodi, i));
    EXPECT_EQ(nodi[i].id, 110);
    EXPECT_TRUE(cercaNodoEstOvest(4, 3, nodi, i));
    EXPECT_EQ(nodi[i].id, 112);
    // Index 7 is the middle of the north row and has no node above it; index 3, further down, is
    // in the west column. A failed search sets the index to -1, which must not be used to access
    // the vector.
    EXPECT_FALSE(cercaNodoNordSud(7, 0, nodi, i));
    EXPECT_EQ(i, -1);
    EXPECT_FALSE(cercaNodoEstOvest(3, 2, nodi, i));

    PericolositaSito p;
    // Within 0.001° of the centre node: its values, the four rows show it.
    ASSERT_TRUE(pericolositaDaCoordinate(nodi, 10.0505, 45.0495, trStandard, p));
    for (const AngoloMaglia& a : p.angoli)
        EXPECT_EQ(a.id, 111);
    EXPECT_DOUBLE_EQ(p.ag[2], 2.0);
    EXPECT_NEAR(p.angoli[3].distanza, distanzaGeografica(10.0505, 45.0495, 10.05, 45.05), 1e-12);

    // On the edge from the centre to its north node, shared by the NW and NE cells:
    // the NE cell (corners N, C, E, NE) gives the values.
    const double lon = 10.05, lat = 45.07;
    ASSERT_TRUE(pericolositaDaCoordinate(nodi, lon, lat, trStandard, p));
    EXPECT_EQ(p.angoli[0].id, 121);
    EXPECT_EQ(p.angoli[1].id, 111);
    EXPECT_EQ(p.angoli[2].id, 112);
    EXPECT_EQ(p.angoli[3].id, 122);
    // Values of the corners in the order just checked: 121 and 111 are in the middle column (2),
    // 112 and 122 in the east one (3).
    double d[4], v[4] = {2, 2, 3, 3};
    for (int k = 0; k < 4; ++k)
        d[k] = distanzaGeografica(lon, lat, p.angoli[k].longitudine, p.angoli[k].latitudine);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(p.calcolato[s]);
        EXPECT_NEAR(p.ag[s], mediaInversaDistanza(d, v), 1e-12);
    }
    // Separates the two cells sharing the edge: the NW one has corners of value 1 and 2 and would
    // give less than 2.
    EXPECT_GT(p.ag[0], 2.0);

    // Inside the south-west cell only.
    ASSERT_TRUE(pericolositaDaCoordinate(nodi, 10.03, 45.03, trStandard, p));
    EXPECT_EQ(p.angoli[0].id, 111);
    EXPECT_EQ(p.angoli[2].id, 100);
    EXPECT_LT(p.ag[0], 2.0);
}

TEST(ReticoloProva, SitoFuoriDalReticolo)
{
    auto nodi = carica(grigliaTreXTre());
    PericolositaSito p;
    // Just west of the first column at 10.00, then beyond the north-east corner at (10.10, 45.10),
    // then no nodes at all.
    EXPECT_FALSE(pericolositaDaCoordinate(nodi, 9.99, 45.02, trStandard, p));
    EXPECT_FALSE(pericolositaDaCoordinate(nodi, 10.12, 45.12, trStandard, p));
    EXPECT_FALSE(pericolositaDaCoordinate({}, 10.05, 45.05, trStandard, p));
}

TEST(ReticoloProva, NodiAllaStessaDistanzaVinceIlSuccessivo)
{
    // Both nodes are 0.0005° from the site, inside the 0.001° within which a node's own values are
    // taken. On equal distance the later one in the file wins.
    auto nodi = carica({{7, -0.0005, 45.0, 1.0}, {8, 0.0005, 45.0, 2.0}});
    PericolositaSito p;
    ASSERT_TRUE(pericolositaDaCoordinate(nodi, 0.0, 45.0, trStandard, p));
    EXPECT_EQ(p.angoli[0].id, 8);
    EXPECT_EQ(p.ag[3], 2.0);
}

TEST(ReticoloProva, PeriodoFuoriTabellaNonCalcolato)
{
    auto nodi = carica(grigliaTreXTre());
    PericolositaSito p;
    // 22 is below the table and 3899 above it. The call still succeeds because the site is in the
    // grid, so a caller must look at calcolato for each limit state; the skipped ones hold zeros.
    ASSERT_TRUE(pericolositaDaCoordinate(nodi, 10.03, 45.03, {22, 50, 475, 3899}, p));
    EXPECT_FALSE(p.calcolato[0]);
    EXPECT_EQ(p.ag[0], 0.0);
    EXPECT_TRUE(p.calcolato[1]);
    EXPECT_FALSE(p.calcolato[3]);
    EXPECT_EQ(p.TCstar[3], 0.0);
}

TEST(ReticoloProva, FileMancanteOTroncato)
{
    CartellaTemporanea cartella;
    std::vector<NodoReticolo> nodi;
    EXPECT_FALSE(leggiReticolo(cartella / "TabCoordGeo.dat", nodi));
    auto byte = immagineReticolo(grigliaTreXTre());
    byte.resize(byte.size() - 1); // the last record is cut: not read
    scriviByteFile(cartella / "TabCoordGeo.dat", byte);
    // A cut tail is not an error: the eight whole records of 248 bytes are kept and the call
    // returns true.
    EXPECT_TRUE(leggiReticolo(cartella / "TabCoordGeo.dat", nodi));
    EXPECT_EQ(nodi.size(), 8u);
}

// The shipped grid: L'Aquila (13.3995 E, 42.3498 N) lies in the cell of nodes 26306,
// 26305, 26527, 26528. At TR 475 (SLV of VN 50, class II) the published hazard is
// ag = 0.261 g, F0 = 2.364, TC* = 0.347 s.
TEST(ReticoloNazionale, LAquila)
{
    std::vector<NodoReticolo> nodi;
    ASSERT_TRUE(leggiReticolo(tabellaReticolo, nodi));
    // The five records beyond the grid nodes match the ids 1 to 5 that idIsola returns for the
    // islands.
    ASSERT_EQ(nodi.size(), 10751u + 5u);
    PericolositaSito p;
    ASSERT_TRUE(pericolositaDaCoordinate(nodi, 13.3995, 42.3498, trStandard, p));
    EXPECT_EQ(p.angoli[0].id, 26306);
    EXPECT_EQ(p.angoli[1].id, 26305);
    EXPECT_EQ(p.angoli[2].id, 26527);
    EXPECT_EQ(p.angoli[3].id, 26528);
    EXPECT_NEAR(p.angoli[3].distanza, 2.5044, 5e-5);
    // Divided by 10 to get g. The tolerance is half a unit of the third decimal, the precision of
    // the published figures.
    EXPECT_NEAR(p.ag[2] / 10, 0.261, 5e-4);
    EXPECT_NEAR(p.F0[2], 2.364, 5e-4);
    EXPECT_NEAR(p.TCstar[2], 0.347, 5e-4);
    // SLO, SLD, SLC worked the same way from the four corners.
    EXPECT_NEAR(p.ag[0], 0.787809, 1e-6);
    EXPECT_NEAR(p.F0[1], 2.332239, 1e-6);
    EXPECT_NEAR(p.TCstar[3], 0.363833, 1e-6);
}

TEST(ReticoloNazionale, IsoleMinori)
{
    struct Caso { int indice; int32_t id; double ag475, f0475, tc475; };
    // Annex B, table 2 at TR 475: group 1 (Sardinia ...) 0.050 g, 2.88, 0.34 s.
    const Caso casi[] = {{0, 1, 0.500, 2.88, 0.340}, {8, 1, 0.500, 2.88, 0.340}};
    for (const Caso& c : casi) {
        ASSERT_EQ(idIsola(c.indice), c.id);
        NodoReticolo nodo;
        bool trovato = false;
        ASSERT_TRUE(cercaNodoId(tabellaReticolo, c.id, nodo, trovato));
        ASSERT_TRUE(trovato);
        PericolositaSito p;
        pericolositaIsola(nodo, trStandard, p);
        EXPECT_NEAR(p.ag[2], c.ag475, 1e-9);
        EXPECT_NEAR(p.F0[2], c.f0475, 1e-9);
        EXPECT_NEAR(p.TCstar[2], c.tc475, 1e-9);
        // An island takes its values from one record, without a cell, so no corner id is set.
        EXPECT_EQ(p.angoli[0].id, 0);
    }
    EXPECT_STREQ(nomiIsole[12], "Tremiti");
    EXPECT_EQ(idIsola(9), 2);
    EXPECT_EQ(idIsola(12), 3);
    EXPECT_EQ(idIsola(14), 4);
    EXPECT_EQ(idIsola(19), 5);
    EXPECT_EQ(idIsola(20), 0);
    EXPECT_EQ(idIsola(-1), 0);

    NodoReticolo nodo;
    // Starts true so that the search has to clear it. The return value only says whether the file
    // could be read; an absent id is reported through trovato.
    bool trovato = true;
    ASSERT_TRUE(cercaNodoId(tabellaReticolo, 6, nodo, trovato));
    EXPECT_FALSE(trovato);
    CartellaTemporanea vuota;
    EXPECT_FALSE(cercaNodoId(vuota / "TabCoordGeo.dat", 1, nodo, trovato));
}

TEST(TabellaComuni, RecordDa80Byte)
{
    std::vector<RecordComune> comuni;
    ASSERT_TRUE(leggiComuni(QUZ_SOURCE_DATA_DIR "/TabComuni.dat", comuni));
    ASSERT_EQ(comuni.size(), 7899u);
    EXPECT_EQ(comuni[0].nome, "Abano Terme (PD)");
    bool aquila = false;
    std::set<std::string> nomi;
    for (const RecordComune& c : comuni) {
        EXPECT_TRUE(nomi.insert(c.nome).second) << c.nome; // repeated names carry the province
        if (c.nome == "L'Aquila (AQ)") {
            aquila = true;
            EXPECT_NEAR(c.longitudine, 13.3995, 0.05);
            EXPECT_NEAR(c.latitudine, 42.3498, 0.05);
        }
    }
    EXPECT_TRUE(aquila);

    CartellaTemporanea cartella;
    // Two whole 80-byte records and half of a third. The first stays zero and must read as an
    // empty name, not be skipped, so that positions are kept.
    std::vector<uint8_t> b(2 * 80 + 40, 0);
    const char nome[] = "Forl\xec (FC)"; // Windows-1252 ì
    // The name starts at byte 11 of the record. Its terminator is not copied; the zeros already in
    // the buffer end it.
    std::copy(nome, nome + sizeof nome - 1, b.begin() + 80 + 11);
    le::put(b, 80 + 64, 12.04);
    le::put(b, 80 + 72, 44.22);
    scriviByteFile(cartella / "TabComuni.dat", b);
    ASSERT_TRUE(leggiComuni(cartella / "TabComuni.dat", comuni));
    // The vector still held the shipped municipalities, so this also shows that reading replaces
    // the contents instead of appending.
    ASSERT_EQ(comuni.size(), 2u); // the cut third record is not read
    EXPECT_EQ(comuni[0].nome, "");
    EXPECT_EQ(comuni[1].nome, "Forl\u00ec (FC)");
    EXPECT_EQ(comuni[1].longitudine, 12.04);
    EXPECT_EQ(comuni[1].latitudine, 44.22);
    EXPECT_FALSE(leggiComuni(cartella / "manca.dat", comuni));
}
