/*
 * Writes DXF drawings through FDCDxf_dxflib, reads them back from disk and checks them as pairs of
 * group code and value. The finished file takes its place when the writer is destroyed, so each
 * test closes the writer's scope before reading. The Dxf2000 fixture supplies three layers and a
 * helper that opens the writer, lets a callback draw and returns the groups. The remaining tests
 * deal with file names, the choice of version, a path that can't be written, the replacement of an
 * existing file, and the in-memory writer compared with dxflib's own.
 */
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/layer_ogl.h"
#include "drawing/scrittore_dxf_memoria.h"
#include "platform/scrittura_sicura.h"
#include "common/fixtures.h"
#include "drawing/gruppi_dxf.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
struct Dxf2000 : ::testing::Test {
    CartellaTemporanea cartella;
    GestLayersOGL layers{nullptr};
    // Built from cartella, so it has to stay declared after it.
    std::string percorso = cartella / "esecutivo.dxf";
    void SetUp() override
    {
        // The third argument comes back as the layer's colour number, group 62; the fourth selects
        // the line type, where 0 and 7 give CONTINUOUS and 1 gives DASHED.
        layers.nuovoLayer("CLS", 0xFFFFFF, 1, 0, 1, 0);
        layers.nuovoLayer("QUOTECLS", 0x00FF00, 4, 7, 1, 0);
        layers.nuovoLayer("BARRE", 0x0000FF, 5, 1, 1, 0);
    }
    // entita is a plain function pointer, so only lambdas without captures fit and a callback
    // can't use the variables of its test.
    std::vector<GruppoDxf> scrivi(int posTesto, int estremi, double altezza, double larghezza,
                                  void (*entita)(FDCDxf_dxflib&) = nullptr)
    {
        {
            // The name goes in without its extension while the result is read from percorso, which
            // has it. The inner scope destroys the writer before that reading.
            FDCDxf_dxflib dxf(cartella / "esecutivo", 2000.0f, posTesto, estremi, &layers, nullptr, altezza, larghezza);
            EXPECT_TRUE(dxf.fileAperto());
            if (entita)
                entita(dxf);
        }
        return leggiGruppiDxf(percorso);
    }
};

// One value per record, in file order, so comparing the list also checks the order of the records.
std::vector<std::string> valori(const std::vector<std::vector<GruppoDxf>>& record, int codice)
{
    std::vector<std::string> v;
    for (const auto& r : record)
        v.push_back(valoreDxf(r, codice));
    return v;
}

// std::stod throws when the value isn't a number, and the test then fails.
double reale(const std::vector<GruppoDxf>& r, int codice)
{
    return std::stod(valoreDxf(r, codice));
}
}

TEST(NomeDxf, EstensioneAggiuntaSoloQuandoManca)
{
    // Case doesn't matter but the dot does: "a_dxf" and "dxf" still gain the ending, while ".dxf"
    // alone already counts as having it.
    const std::pair<const char*, const char*> casi[] = {
        {"c/esecutivo", "c/esecutivo.dxf"}, {"c/a.DXF", "c/a.DXF"}, {"c/a.dXf", "c/a.dXf"},
        {"c/a_dxf", "c/a_dxf.dxf"}, {"dxf", "dxf.dxf"}, {".dxf", ".dxf"}};
    for (auto [nome, atteso] : casi)
        EXPECT_EQ(FDCDxf_dxflib::completaNome(nome), atteso);
}

TEST_F(Dxf2000, SezioniTabelleEStrati)
{
    auto g = scrivi(1, 1, 0, 0);
    std::vector<std::string> sezioni, tabelle;
    // The name is in the group after the SECTION or TABLE marker, so the loop ends one group
    // early. With i + 1 on the left an empty list is skipped too, where size() - 1 would wrap
    // around.
    for (std::size_t i = 0; i + 1 < g.size(); ++i) {
        if (g[i].codice == 0 && g[i].valore == "SECTION")
            sezioni.push_back(g[i + 1].valore);
        if (g[i].codice == 0 && g[i].valore == "TABLE")
            tabelle.push_back(g[i + 1].valore);
    }
    EXPECT_EQ(sezioni, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    EXPECT_EQ(tabelle, (std::vector<std::string>{"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID",
                                                 "DIMSTYLE", "BLOCK_RECORD"}));
    EXPECT_EQ(g.back().valore, "EOF");

    auto strati = recordDxf(g, "LAYER");
    EXPECT_EQ(valori(strati, 2), (std::vector<std::string>{"0", "CLS", "QUOTECLS", "BARRE"}));
    EXPECT_EQ(valori(strati, 62), (std::vector<std::string>{"250", "1", "4", "5"}));
    EXPECT_EQ(valori(strati, 6), (std::vector<std::string>{"CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "DASHED"}));
    // LAYER is the third table in the order checked above. Group 70 holds its count: the three
    // layers of the fixture plus "0", which the writer adds itself.
    auto tabellaLayer = recordDxf(g, "TABLE")[2];
    EXPECT_EQ(valoreDxf(tabellaLayer, 70), "4");
    EXPECT_EQ(valoreDxf(tabellaLayer, 5), "2");
    EXPECT_EQ(valori(recordDxf(g, "LTYPE"), 2),
              (std::vector<std::string>{"BYLAYER", "BYBLOCK", "CONTINUOUS", "DOT", "DASHED", "DASHDOT"}));
    EXPECT_FALSE(haGruppo(recordDxf(g, "SECTION")[0], 9) && valoreDxf(recordDxf(g, "SECTION")[0], 9) == "$EXTMAX");
}

TEST_F(Dxf2000, SenzaStratiSoloLoStratoZero)
{
    GestLayersOGL vuota(nullptr);
    { FDCDxf_dxflib dxf(percorso, 2000.0f, 1, 1, &vuota); }
    auto g = leggiGruppiDxf(percorso);
    EXPECT_EQ(valoreDxf(recordDxf(g, "TABLE")[2], 70), "1");
    EXPECT_EQ(recordDxf(g, "LAYER").size(), 1u);
}

TEST_F(Dxf2000, VistaEdEstremiDalleDimensioniDelDisegno)
{
    // With both sizes zero the view takes fixed values, centre (250, 125) and height 250, and the
    // header names no extents.
    auto g = scrivi(1, 1, 0, 0);
    auto vista = recordDxf(g, "VPORT")[0];
    EXPECT_EQ(valoreDxf(vista, 5), "30");
    EXPECT_EQ(reale(vista, 12), 250.0);
    EXPECT_EQ(reale(vista, 22), 125.0);
    EXPECT_EQ(reale(vista, 40), 250.0);
    // Group 9 introduces a header variable, so this lists the variables in the order written.
    auto nomi = [](const std::vector<GruppoDxf>& gruppi) {
        std::vector<std::string> v;
        for (const auto& x : gruppi)
            if (x.codice == 9)
                v.push_back(x.valore);
        return v;
    };
    // The code page the texts are written in is declared: ANSI_1252.
    EXPECT_EQ(nomi(g), (std::vector<std::string>{"$ACADVER", "$HANDSEED", "$DWGCODEPAGE", "$LTSCALE"}));

    // A width alone is enough to bring in the base point and the extents. The view is then worked
    // out from the sizes: centre (100 / 2, 0 / 2) = (50, 0), height 0.
    g = scrivi(1, 1, 0, 100);
    EXPECT_EQ(nomi(g), (std::vector<std::string>{"$ACADVER", "$HANDSEED", "$DWGCODEPAGE", "$INSBASE", "$EXTMIN", "$EXTMAX",
                                                 "$LTSCALE"}));
    vista = recordDxf(g, "VPORT")[0];
    EXPECT_EQ(reale(vista, 12), 50.0);
    EXPECT_EQ(reale(vista, 22), 0.0);
    EXPECT_EQ(reale(vista, 40), 0.0);
}

TEST_F(Dxf2000, StiliDiQuotaSeguonoLeOpzioni)
{
    struct Caso { int posizione, estremi; const char* dimtad; const char* dimblk; };
    // Text position 1 gives 77 = 1, above the dimension line, and 2 gives 0, centred on it. Ends 1
    // refer to 10DB4, the record of the _Oblique block, and ends 2 to 115CC, that of _Open60.
    const Caso casi[] = {{1, 1, "1", "10DB4"}, {2, 2, "0", "115CC"}};
    for (const Caso& c : casi) {
        auto g = scrivi(c.posizione, c.estremi, 0, 0);
        auto stili = recordDxf(g, "DIMSTYLE");
        ASSERT_EQ(stili.size(), 2u);
        EXPECT_EQ(valori(stili, 2), (std::vector<std::string>{"Standard", "Standard2"}));
        // DIMSTYLE records carry their handle in group 105, where other records use 5.
        EXPECT_EQ(valori(stili, 105), (std::vector<std::string>{"27", "28"}));
        EXPECT_EQ(valoreDxf(stili[0], 77), c.dimtad);
        // The second style follows neither option: in both cases its 77 stays 0 and it names no
        // arrow block.
        EXPECT_EQ(valoreDxf(stili[1], 77), "0");
        EXPECT_EQ(valoreDxf(stili[0], 342), c.dimblk);
        EXPECT_FALSE(haGruppo(stili[1], 342));
        EXPECT_FALSE(haGruppo(stili[0], 174));
        EXPECT_EQ(valoreDxf(stili[1], 174), "1");
        // The dimension styles name the text style by the handle it was written under.
        std::string stileTesto = valoreDxf(recordDxf(g, "STYLE")[0], 5);
        EXPECT_FALSE(stileTesto.empty());
        EXPECT_EQ(valoreDxf(stili[0], 340), stileTesto);
        EXPECT_EQ(valoreDxf(stili[1], 340), stileTesto);
    }
}

TEST_F(Dxf2000, BlocchiDelleFrecce)
{
    auto g = scrivi(1, 1, 0, 0);
    EXPECT_EQ(valori(recordDxf(g, "BLOCK_RECORD"), 5), (std::vector<std::string>{"1F", "1B", "23", "10DB4", "115CC"}));
    EXPECT_EQ(valori(recordDxf(g, "BLOCK"), 2),
              (std::vector<std::string>{"*Model_Space", "*Paper_Space", "*Paper_Space0", "_Oblique", "_Open60"}));
    // Nothing is drawn here, so these lines all belong to the arrow blocks: one for the oblique
    // stroke, three for the open arrow.
    auto linee = recordDxf(g, "LINE");
    ASSERT_EQ(linee.size(), 4u);
    // Handles are hexadecimal and run on from that of the block record: 10DB4 + 1, then 115CC + 1
    // to 115CC + 3.
    EXPECT_EQ(valori(linee, 5), (std::vector<std::string>{"10DB5", "115CD", "115CE", "115CF"}));
    EXPECT_EQ(reale(linee[0], 10), -0.5);
    EXPECT_EQ(reale(linee[0], 21), 0.5);
    // Group 330 names the owner by handle, here the block record of _Open60.
    EXPECT_EQ(valoreDxf(linee[1], 330), "115CC");
}

TEST_F(Dxf2000, EntitaSuiLoroStrati)
{
    auto g = scrivi(1, 1, 0, 0, [](FDCDxf_dxflib& d) {
        d.setLayer("QUOTECLS");
        d.setTesto(2.5);
        d.scriviLinea(0, 0, 100, 50, nullptr);
        // An empty layer name means the same as a null one: the layer of the last setLayer. A name
        // given in the call counts for that entity alone, so the arc after the two "BARRE"
        // entities is on QUOTECLS again.
        d.scriviLinea(1, 2, 3, 4, "");
        d.scriviLinea(1, 2, 3, 4, "BARRE");
        d.scriviCerchio(10, 20, 0.8, "BARRE");
        d.scriviArco(5, 6, 30, 120, 2, nullptr);
        d.scriviTesto(7, 8, "pos. 1", 90);
        d.scriviTestoAllineato(7, 8, "A", 0, 7);
        d.scriviTestoAllineato(7, 8, "B", 0, 2);
        d.scriviQuota(0, 0, 100, 0, 50, -10, 50, -10, "50", 1, 1);
        d.scriviQuota(0, 0, 100, 0, 50, -10, 50, -10, "50", 0, 0);
    });
    // Counting starts at the ENTITIES section because the arrow blocks before it hold four LINE
    // records of their own, which would make seven instead of three.
    std::size_t entita = 0;
    while (!(g[entita].codice == 2 && g[entita].valore == "ENTITIES"))
        ++entita;
    std::vector<GruppoDxf> corpo(g.begin() + entita, g.end());
    auto linee = recordDxf(corpo, "LINE");
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_EQ(valori(linee, 8), (std::vector<std::string>{"QUOTECLS", "QUOTECLS", "BARRE"}));
    // Colour 256 means "by layer", so the line takes the colour of QUOTECLS.
    EXPECT_EQ(valoreDxf(linee[0], 62), "256");
    EXPECT_EQ(reale(linee[0], 11), 100.0);
    EXPECT_EQ(reale(linee[0], 21), 50.0);
    auto cerchi = recordDxf(corpo, "CIRCLE");
    ASSERT_EQ(cerchi.size(), 1u);
    EXPECT_EQ(reale(cerchi[0], 40), 0.8);
    auto archi = recordDxf(corpo, "ARC");
    ASSERT_EQ(archi.size(), 1u);
    EXPECT_EQ(valoreDxf(archi[0], 8), "QUOTECLS");
    EXPECT_EQ(reale(archi[0], 50), 30.0);
    EXPECT_EQ(reale(archi[0], 51), 120.0);
    auto testi = recordDxf(corpo, "TEXT");
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(valori(testi, 1), (std::vector<std::string>{"pos. 1", "A", "B"}));
    EXPECT_EQ(reale(testi[0], 40), 2.5);
    EXPECT_NEAR(reale(testi[0], 50), 90.0, 1e-9);
    // Group 72 is the horizontal alignment: scriviTesto and code 7 give 1, centred, and code 2
    // gives 2, right aligned.
    EXPECT_EQ(valori(testi, 72), (std::vector<std::string>{"1", "1", "2"}));
    auto quote = recordDxf(corpo, "DIMENSION");
    ASSERT_EQ(quote.size(), 2u);
    // The dimension with both flags at 0 drops the "50" it was given, which leaves the text to the
    // measured length, and takes the second style.
    EXPECT_EQ(valori(quote, 1), (std::vector<std::string>{"50", ""}));
    EXPECT_EQ(valori(quote, 3), (std::vector<std::string>{"Standard", "Standard2"}));
    EXPECT_EQ(reale(quote[0], 14), 100.0);
    std::vector<double> sostituzioni;  // DIMLFAC 1 and DIMSCALE the text height
    // Codes from 1000 up are extended data, here overrides of the style for this dimension alone;
    // the 2.5 is the height passed to setTesto.
    for (const GruppoDxf& x : quote[0])
        if (x.codice == 1040)
            sostituzioni.push_back(std::stod(x.valore));
    EXPECT_EQ(sostituzioni, (std::vector<double>{1.0, 2.5}));
    EXPECT_EQ(reale(quote[0], 20), -10.0);
}

TEST_F(Dxf2000, StratoTroppoLungoSegnalatoEUsato)
{
    RegistratoreUtente ui;
    std::string lungo(30, 'Q');
    auto g = scrivi(1, 1, 0, 0, [](FDCDxf_dxflib& d) {
        // The name is built again because the callback can't capture lungo.
        d.setLayer(std::string(30, 'Q'));
        d.scriviTesto(0, 0, "x", 0);
    });
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Nome piano troppo lungo.");
    // The warning doesn't shorten the name: all 30 characters reach the file.
    EXPECT_EQ(valoreDxf(recordDxf(g, "TEXT")[0], 8), lungo);
}

TEST(DxfNonScrivibile, SegnalatoUnaVoltaENessunFile)
{
    // The two versions go through different writers, and both must report the failure in the same
    // way.
    for (float versione : {2000.0f, 12.0f}) {
        RegistratoreUtente ui;
        CartellaTemporanea cartella;
        GestLayersOGL layers(nullptr);
        // The folder "manca" is never created, so the file can't be opened.
        std::string nome = cartella / "manca/esecutivo";
        {
            FDCDxf_dxflib dxf(nome, versione, 1, 1, &layers);
            EXPECT_FALSE(dxf.fileAperto());
        }
        // Counted after the writer is gone, so a second message on closing would fail the test as
        // well.
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_NE(ui.ultimo()->testo.find("Impossibile scrivere il file: " + nome + ".dxf."), std::string::npos);
        EXPECT_FALSE(esisteFile(nome + ".dxf"));
    }
}

TEST(VersioneDxf, DuemilaEsattoLibreriaAltrimentiTesto)
{
    CartellaTemporanea cartella;
    GestLayersOGL layers(nullptr);
    // The match with 2000 is exact: 1999.9 already gives the older text format, marked AC1006.
    const std::pair<float, const char*> casi[] = {{2000.0f, "AC1015"}, {1999.9f, "AC1006"}};
    for (auto [versione, atteso] : casi) {
        { FDCDxf_dxflib dxf(cartella / "v", versione, 1, 1, &layers); }
        auto g = leggiGruppiDxf(cartella / "v.dxf");
        std::size_t i = 0;
        while (i < g.size() && g[i].valore != "$ACADVER")
            ++i;
        // Fails here if $ACADVER was not found or is the last group, before g[i + 1] is read.
        ASSERT_LT(i + 1, g.size());
        EXPECT_EQ(g[i + 1].valore, atteso);
    }
}

TEST_F(Dxf2000, QuotaConIlSuoBloccoAnonimo)
{
    auto g = scrivi(1, 1, 0, 0, [](FDCDxf_dxflib& d) {
        d.setLayer("QUOTECLS");
        d.setTesto(2.5);
        // From here until the next scriviQuota, lines and texts go into an anonymous block. That
        // call names the block in its dimension and closes it, so the line drawn afterwards is an
        // ordinary entity.
        d.iniziaBloccoQuota();
        d.scriviLinea(0, 0, 100, 0, nullptr);
        d.scriviTesto(50, 2.5, "100", 0);
        d.scriviQuota(0, 0, 100, 0, 100, 2.5, 50, 2.5, "100", 1, 0);
        d.scriviLinea(0, 5, 100, 5, nullptr);  // after the dimension: an entity again
        d.scriviQuota(0, 0, 100, 0, 100, 2.5, 50, 2.5, "100", 1, 0);  // no block of its own
    });
    // The records in file order, each "TYPE name-or-layer".
    std::vector<std::string> ordine;
    std::vector<std::string> handles;
    for (std::size_t i = 0; i < g.size(); ++i) {
        // The value of $HANDSEED is also written in group 5, so it must differ from the handles
        // too; those of DIMSTYLE, in group 105, are not collected.
        if (g[i].codice == 5)
            handles.push_back(g[i].valore);
        if (g[i].codice != 0 || (g[i].valore != "BLOCK_RECORD" && g[i].valore != "BLOCK" && g[i].valore != "LINE"
                                 && g[i].valore != "TEXT" && g[i].valore != "DIMENSION" && g[i].valore != "ENDTAB"))
            continue;
        std::string r = g[i].valore;
        // Adds the name (group 2) and the layer (group 8) up to the next record. The layer of a
        // BLOCK is left out so that it can be looked up as "BLOCK *D1"; an ENDTAB has neither and
        // stays bare.
        for (std::size_t j = i + 1; j < g.size() && g[j].codice != 0; ++j)
            if (g[j].codice == 2 || (g[j].codice == 8 && g[i].valore != "BLOCK"))
                r += " " + g[j].valore;
        ordine.push_back(r);
    }
    auto dopo = [&](const std::string& primo) { return std::find(ordine.begin(), ordine.end(), primo); };
    auto record = dopo("BLOCK_RECORD _Open60");
    ASSERT_NE(record, ordine.end());
    // The new record must come before the end of its table, right after the fixed ones.
    EXPECT_EQ(*(record + 1), "BLOCK_RECORD *D1");
    EXPECT_EQ(*(record + 2), "ENDTAB");
    auto blocco = dopo("BLOCK *D1");
    ASSERT_NE(blocco, ordine.end());
    // Inside the block the layer is "0" despite setLayer, so the parts take the layer of the
    // dimension that shows them. The line drawn after the dimension is back on QUOTECLS.
    EXPECT_EQ(std::vector<std::string>(blocco + 1, blocco + 5),
              (std::vector<std::string>{"LINE 0", "TEXT 0", "DIMENSION QUOTECLS *D1", "LINE QUOTECLS"}));
    EXPECT_EQ(ordine.back(), "DIMENSION QUOTECLS") << "a dimension without block names none";

    auto righe = recordDxf(g, "BLOCK_RECORD");
    auto riga = std::find_if(righe.begin(), righe.end(), [](auto& r) { return valoreDxf(r, 2) == "*D1"; });
    auto inizio = recordDxf(g, "BLOCK");
    auto b = std::find_if(inizio.begin(), inizio.end(), [](auto& r) { return valoreDxf(r, 2) == "*D1"; });
    EXPECT_EQ(valoreDxf(*riga, 330), "1");
    // The owner handles form a chain: the block points to its record, and the record to handle 1.
    EXPECT_EQ(valoreDxf(*b, 330), valoreDxf(*riga, 5));
    EXPECT_EQ(valoreDxf(*b, 70), "1") << "anonymous";
    EXPECT_EQ(valoreDxf(recordDxf(g, "TEXT")[0], 62), "0") << "by block";
    // adjacent_find compares neighbours only, so equal handles must first be sorted together.
    std::sort(handles.begin(), handles.end());
    EXPECT_EQ(std::adjacent_find(handles.begin(), handles.end()), handles.end()) << "handles unique";
}

TEST(DxfSuDisco, IlVecchioFileRestaFinoAlCompletamento)
{
    for (float versione : {2000.0f, 12.0f}) {
        CartellaTemporanea cartella;
        GestLayersOGL layers(nullptr);
        std::string nome = cartella / "esecutivo.dxf";
        {
            // The unnamed stream is destroyed at the end of the statement, so the old content is
            // on disk before the writer opens.
            std::ofstream(nome) << "vecchio";
        }
        {
            FDCDxf_dxflib dxf(nome, versione, 1, 1, &layers);
            dxf.setLayer("0");
            dxf.scriviLinea(0, 0, 1, 1);
            // Read while the writer is still open and has already received a line: the old content
            // must be untouched.
            std::ifstream f(nome);
            std::string letto((std::istreambuf_iterator<char>(f)), {});
            EXPECT_EQ(letto, "vecchio") << versione;
        }
        auto g = leggiGruppiDxf(nome);
        ASSERT_FALSE(g.empty());
        EXPECT_EQ(g.back().valore, "EOF") << versione;
        EXPECT_FALSE(recordDxf(g, "LINE").empty()) << versione;
        // The temporary file must not be left beside the finished one.
        EXPECT_FALSE(esisteFile(percorsoTemporaneo(nome)));
    }
}

TEST(ScrittoreDxfMemoria, GruppiComeLiScriveLaLibreria)
{
    CartellaTemporanea cartella;
    std::string nome = cartella / "gruppi.txt";
    std::string memoria;
    ScrittoreDxfMemoria m(DL_Codes::AC1015);
    m.scriviIn(memoria);
    {
        DL_WriterA file(nome.c_str(), DL_Codes::AC1015);
        // The list needs a single element type, so &m is cast to the base class; both writers then
        // receive the same calls through it.
        for (DL_WriterA* w : {static_cast<DL_WriterA*>(&m), &file}) {
            // Values that strain number formatting: zero, whole, negative, with many digits, very
            // small and very large. The last is the double next to -3, which rounding to fewer
            // digits would turn into -3.
            for (double v : {0.0, 1.0, -0.5, 2.685834502103786, 1e-20, 123456789.125, 1e20, -3.0000000000000004})
                w->dxfReal(10, v);
            w->dxfInt(5, 7);
            w->dxfInt(370, -2);
            w->dxfHex(5, 0x10DB4);
            w->dxfString(1000, "ACAD");
            // An empty string must still produce its value line, or the pairs of code and value
            // after it would shift.
            w->dxfString(1, std::string());
        }
        // Closed so that its buffer is on disk before the file is read for the comparison.
        file.close();
    }
    std::ifstream f(nome);
    EXPECT_EQ(memoria, std::string((std::istreambuf_iterator<char>(f)), {}));
}
