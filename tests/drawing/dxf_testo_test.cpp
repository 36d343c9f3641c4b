/*
 * Checks the text of the DXF files that FDCDxf_dxflib writes. Each test draws through the writer
 * inside an inner block and reads the file back after that block, since nothing else closes it and
 * the end of the file is expected to be there. At version 12 a text carries the centring codes 72
 * and 73; at version 10 it carries two baseline points worked out from its measured size.
 */
#include "common/fixtures.h"
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/layer_ogl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
std::string leggiTesto(const std::string& percorso)
{
    // Binary mode keeps the line endings as they are on disk. A file that cannot be opened gives
    // an empty string, not an error.
    std::ifstream f(percorso, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Ten units per byte and a fixed height let the expected coordinates be worked out without a font.
struct MisuraFissa : MisuraTesto {
    int larghezza(const std::string& t) const override { return 10 * int(t.size()); }
    int altezza(const std::string&) const override { return 20; }
};
}

TEST(DxfTesto, PiccoloDisegnoBytePerByte)
{
    CartellaTemporanea cartella;
    GestLayersOGL layers(nullptr);
    // The third argument returns as code 62 in the layer table. The fourth picks the line type: 1
    // gives DASHED, while 0 and the 9 of TESTO1 both give CONTINUOUS.
    layers.nuovoLayer("CLS", 0xFFFFFF, 1, 0, 1, 0);
    layers.nuovoLayer("BARRE", 0xFF, 5, 1, 1, 0);
    layers.nuovoLayer("TESTO1", 0xFF, 7, 9, 1, 0);
    {
        FDCDxf_dxflib dxf(cartella / "a", 12.0f, 1, 1, &layers);
        ASSERT_TRUE(dxf.fileAperto());
        dxf.scriviLinea(0, 0, 100, 50, "CLS");
        // The empty layer name comes out as layer 0.
        dxf.scriviCerchio(10, 20, 0.8, "");
        dxf.scriviArco(5, 6, 30, 120, 2, "BARRE");
        dxf.setLayer("TESTO1");
        dxf.setTesto(2.5);
        dxf.scriviTesto(10, 5, "50", 90);
    }
    std::string file = leggiTesto(cartella / "a.dxf");
    EXPECT_EQ(file.rfind("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1006\n9\n$INSBASE\n10\n0.0\n", 0), 0u);
    EXPECT_NE(file.find("\n 9\n$LIMMAX\n10\n12.0\n20\n9.0\n"), std::string::npos);
    EXPECT_NE(file.find("\n9\n$DIMEXO\n 40\n0.0625\n"), std::string::npos);
    EXPECT_NE(file.find("\n9\n$COORDS\n70\n 0\n"), std::string::npos);
    EXPECT_NE(file.find("\n42\n.12\n"), std::string::npos);

    const std::string coda =
        "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n4\n"
        "0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n"
        "0\nLAYER\n2\nCLS\n70\n0\n62\n1\n6\nCONTINUOUS\n"
        "0\nLAYER\n2\nBARRE\n70\n0\n62\n5\n6\nDASHED\n"
        "0\nLAYER\n2\nTESTO1\n70\n0\n62\n7\n6\nCONTINUOUS\n"
        "0\nENDTAB\n0\nTABLE\n2\nSTYLE\n70\n2\n"
        "0\nSTYLE\n2\nSTANDARD\n70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n.12\n3\nTXT\n4\n\n"
        "0\nSTYLE\n2\nSTANDARD\n70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n.12\n3\nSIMPLEX\n4\n\n"
        "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n8\nCLS\n10\n0.000000\n20\n0.000000\n30\n0.000000\n11\n100.000000\n21\n50.000000\n31\n0.000000\n"
        "0\nCIRCLE\n8\n0\n10\n10.000000\n20\n20.000000\n30\n0.000000\n40\n0.800000\n"
        "0\nARC\n8\nBARRE\n10\n5.000000\n20\n6.000000\n30\n0.0\n40\n2.000000\n50\n30.000000\n51\n120.000000\n"
        "0\nTEXT\n8\nTESTO1\n10\n10.000000\n20\n5.000000\n11\n10.000000\n21\n5.000000\n40\n2.500000\n"
        "50\n90.000000\n1\n50\n73\n2\n72\n1\n7\nSTANDARD\n"
        "0\nENDSEC\n0\nEOF";
    // Without this check a file shorter than the tail would wrap the unsigned subtraction below,
    // and substr would throw.
    ASSERT_GE(file.size(), coda.size());
    EXPECT_EQ(file.substr(file.size() - coda.size()), coda);

    // DXF alternates a code line and a value line, so reading them in pairs keeps a value of 9
    // from counting as a variable.
    int variabili = 0;
    std::istringstream righe(file.substr(0, file.find("0\nENDSEC\n")));
    for (std::string codice, valore; std::getline(righe, codice) && std::getline(righe, valore);)
        variabili += (codice == "9" || codice == " 9");
    EXPECT_EQ(variabili, 112);
}

TEST(DxfTesto, TestoAllineatoSottoLaVersione11)
{
    CartellaTemporanea cartella;
    GestLayersOGL layers(nullptr);
    MisuraFissa misura;
    // The width written is the height 2 times the measured width over height: 2 * 15 / 10 = 3,
    // from -1.1 to 1.9, and 2 * 20 / 20 = 2, from -0.6 to 1.4. Both are centred on 0.4.
    struct Caso { const MisuraTesto* misura; const char* atteso; };
    // Without a canvas the text counts as 15 by 10 pixels; with one, "AB" is 20 by 20.
    const Caso casi[] = {
        {nullptr, "0\nTEXT\n8\n0\n10\n-1.100000\n20\n-1.000000\n11\n1.900000\n21\n-1.000000\n40\n2.000000\n"
                  "50\n0.000000\n1\nAB\n72\n3\n"},
        {&misura, "0\nTEXT\n8\n0\n10\n-0.600000\n20\n-1.000000\n11\n1.400000\n21\n-1.000000\n40\n2.000000\n"
                  "50\n0.000000\n1\nAB\n72\n3\n"},
    };
    for (const Caso& c : casi) {
        {
            FDCDxf_dxflib dxf(cartella / "b.dxf", 10.0f, 1, 1, &layers, c.misura);
            dxf.setTesto(2);
            dxf.scriviTesto(0, 0, "AB", 0);
        }
        std::string file = leggiTesto(cartella / "b.dxf");
        EXPECT_NE(file.find(c.atteso), std::string::npos) << file.substr(file.size() - 200);
    }
}
