// The older DXF (AC1006) written as plain text: a fixed header and tables, the drawing's
// layers and two text styles, then entity records formatted one by one.
#include "drawing/fdc_dxf_dxflib.h"

#include "drawing/layer_ogl.h"
#include "foundation/testi.h"
#include "platform/cp1252.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
// One header variable as it will be printed: a line pair for its name, then one pair for each
// group. The strings are plain pointers that the struct doesn't own, so they must outlive it, as
// the literals in the table do.
struct Variabile {
    const char* nome;
    // Code and value are both kept as text and printed verbatim in this order, so the number
    // format and any leading space, as in " 40" or " 0", reach the file unchanged.
    std::vector<std::pair<const char*, const char*>> gruppi;
    // An entry may override this with a third initialiser, as $LIMMAX does with " 9"; the others
    // keep the default.
    const char* codiceNome = "9";
};

// The order of the table is the order in the file. An empty value string still takes up a line,
// because DXF is read as alternating lines of code and value.
const std::vector<Variabile>& variabiliTestata()
{
    // Static, so the vectors are built on the first call and the returned reference stays valid
    // for later ones.
    static const std::vector<Variabile> v = {
        {"$ACADVER", {{"1", "AC1006"}}},
        {"$INSBASE", {{"10", "0.0"}, {"20", "0.0"}, {"30", "0.0"}}},
        {"$EXTMIN", {{"10", "1.000000E+20"}, {"20", "1.000000E+20"}}},
        {"$EXTMAX", {{"10", "-1.000000E+20"}, {"20", "-1.000000E+20"}}},
        {"$LIMMIN", {{"10", "0.0"}, {"20", "0.0"}}},
        {"$LIMMAX", {{"10", "12.0"}, {"20", "9.0"}}, " 9"},
        {"$ORTHOMODE", {{"70", "0"}}}, {"$REGENMODE", {{"70", "1"}}},
        {"$FILLMODE", {{"70", "1"}}}, {"$QTEXTMODE", {{"70", "0"}}},
        {"$MIRRTEXT", {{"70", "1"}}}, {"$DRAGMODE", {{"70", "2"}}},
        {"$LTSCALE", {{"40", "15.0"}}}, {"$OSMODE", {{"70", "0"}}},
        {"$ATTMODE", {{"70", "1"}}}, {"$TEXTSIZE", {{"40", "0.2"}}},
        {"$TRACEWID", {{"40", "0.05"}}}, {"$TEXTSTYLE", {{"7", "STANDARD"}}},
        {"$CLAYER", {{"8", "0"}}}, {"$CELTYPE", {{"6", "BYLAYER"}}},
        {"$CECOLOR", {{"62", "256"}}}, {"$DIMSCALE", {{"40", "1.0"}}},
        {"$DIMASZ", {{"40", "0.18"}}}, {"$DIMEXO", {{" 40", "0.0625"}}},
        {"$DIMDLI", {{"40", "0.38"}}}, {"$DIMRND", {{"40", "0.0"}}},
        {"$DIMDLE", {{"40", "0.0"}}}, {"$DIMEXE", {{"40", "0.18"}}},
        {"$DIMTP", {{"40", "0.0"}}}, {"$DIMTM", {{"40", "0.0"}}},
        {"$DIMTXT", {{"40", "0.18"}}}, {"$DIMCEN", {{"40", "0.09"}}},
        {"$DIMTSZ", {{"40", "0.0"}}}, {"$DIMTOL", {{"70", "0"}}},
        {"$DIMLIM", {{"70", "0"}}}, {"$DIMTIH", {{"70", "1"}}},
        {"$DIMTOH", {{"70", "1"}}}, {"$DIMSE1", {{"70", "0"}}},
        {"$DIMSE2", {{"70", "0"}}}, {"$DIMTAD", {{"70", "0"}}},
        {"$DIMZIN", {{"70", "0"}}}, {"$DIMBLK", {{"1", ""}}},
        {"$DIMASO", {{"70", "1"}}}, {"$DIMSHO", {{"70", "0"}}},
        {"$DIMPOST", {{"1", ""}}}, {"$DIMAPOST", {{"1", ""}}},
        {"$DIMALT", {{"70", "0"}}}, {"$DIMALTD", {{"70", "2"}}},
        {"$DIMALTF", {{"40", "25.4"}}}, {"$DIMLFAC", {{"40", "1.0"}}},
        {"$DIMTOFL", {{"70", "0"}}}, {"$DIMTVP", {{"40", "0.0"}}},
        {"$DIMTIX", {{"70", "0"}}}, {"$DIMSOXD", {{"70", "0"}}},
        {"$DIMSAH", {{"70", "0"}}}, {"$DIMBLK1", {{"1", ""}}},
        {"$DIMBLK2", {{"1", ""}}}, {"$LUNITS", {{"70", "2"}}},
        {"$LUPREC", {{"70", "4"}}}, {"$AXISMODE", {{"70", "0"}}},
        {"$AXISUNIT", {{"10", "0.0"}, {"20", "0.0"}}}, {"$SKETCHINC", {{"40", "0.1"}}},
        {"$FILLETRAD", {{"40", "0.0"}}}, {"$AUNITS", {{"70", "0"}}},
        {"$AUPREC", {{"70", "0"}}}, {"$MENU", {{"1", "acad"}}},
        {"$ELEVATION", {{"40", "0.0"}}}, {"$THICKNESS", {{"40", "0.0"}}},
        {"$LIMCHECK", {{"70", "0"}}}, {"$BLIPMODE", {{"70", "1"}}},
        {"$CHAMFERA", {{"40", "0.0"}}}, {"$CHAMFERB", {{"40", "0.0"}}},
        {"$SKPOLY", {{"70", "0"}}}, {"$TDCREATE", {{"40", "2451141.4490489583"}}},
        {"$TDUPDATE", {{"40", "2451141.4490489583"}}}, {"$TDINDWG", {{"40", "0.0000000000"}}},
        {"$TDUSRTIMER", {{"40", "0.0000000000"}}}, {"$USRTIMER", {{"70", "1"}}},
        {"$ANGBASE", {{"50", "0.0"}}}, {"$ANGDIR", {{"70", "0"}}},
        {"$PDMODE", {{"70", "0"}}}, {"$PDSIZE", {{"40", "0.0"}}},
        {"$PLINEWID", {{"40", "0.0"}}}, {"$COORDS", {{"70", " 0"}}},
        {"$SPLFRAME", {{"70", "0"}}}, {"$SPLINETYPE", {{"70", "6"}}},
        {"$SPLINESEGS", {{"70", "8"}}}, {"$ATTDIA", {{"70", "0"}}},
        {"$ATTREQ", {{"70", "1"}}}, {"$HANDLING", {{"70", "0"}}},
        {"$HANDSEED", {{"5", "0"}}}, {"$SURFTAB1", {{"70", "6"}}},
        {"$SURFTAB2", {{"70", "6"}}}, {"$SURFTYPE", {{"70", "6"}}},
        {"$SURFU", {{"70", "6"}}}, {"$SURFV", {{"70", "6"}}},
        {"$FLATLAND", {{"70", "0"}}}, {"$UCSNAME", {{"2", ""}}},
        {"$UCSORG", {{"10", "0.0"}, {"20", "0.0"}, {"30", "0.0"}}},
        {"$UCSXDIR", {{"10", "1.0"}, {"20", "0.0"}, {"30", "0.0"}}},
        {"$UCSYDIR", {{"10", "0.0"}, {"20", "1.0"}, {"30", "0.0"}}}, {"$USERI1", {{"70", "0"}}},
        {"$USERI2", {{"70", "0"}}}, {"$USERI3", {{"70", "0"}}},
        {"$USERI4", {{"70", "0"}}}, {"$USERI5", {{"70", "0"}}},
        {"$USERR1", {{"40", "0.0"}}}, {"$USERR2", {{"40", "0.0"}}},
        {"$USERR3", {{"40", "0.0"}}}, {"$USERR4", {{"40", "0.0"}}},
        {"$USERR5", {{"40", "0.0"}}}, {"$WORLDVIEW", {{"70", "1"}}},
    };
    return v;
}

// The fixed tables and the empty BLOCKS section that follow the header.
const char* const tabelleFisse =
    "0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
    "0\nTABLE\n2\nVPORT\n70\n2\n"
    "0\nVPORT\n2\n*ACTIVE\n70\n0\n10\n0.0\n20\n0.0\n11\n1.0\n21\n1.0\n12\n7.360658\n22\n5.331017\n"
    "13\n0.0\n23\n0.0\n14\n1.0\n24\n1.0\n15\n0.0\n25\n0.0\n16\n0.0\n26\n0.0\n36\n1.0\n17\n0.0\n"
    "27\n0.0\n37\n0.0\n40\n10.662035\n41\n1.380723\n 42\n50.0\n43\n0.0\n44\n0.0\n50\n0.0\n51\n0.0\n"
    "71\n0\n72\n100\n73\n1\n74\n1\n75\n0\n76\n0\n77\n0\n78\n0\n0\nENDTAB\n"
    "0\nTABLE\n2\nLTYPE\n70\n4\n"
    "0\nLTYPE\n2\nCONTINUOUS\n70\n64\n3\nSolid line\n72\n65\n73\n0\n40\n0.0\n"
    "0\nLTYPE\n2\nDASHED\n70\n64\n3\n__ __ __ __ __ __ __ __ __ __ __ __ __ __ __\n72\n65\n73\n2\n"
    "40\n0.50\n49\n0.25\n49\n-0.25\n"
    "0\nLTYPE\n2\nDOT\n70\n64\n3\n...............................................\n72\n65\n 73\n2\n"
    "40\n0.25\n49\n0.05\n49\n-0.20\n"
    "0\nLTYPE\n2\nDASHDOT\n70\n64\n3\n__ . __ . __ . __ . __ . __ . __ . __ . __ . __\n72\n65\n73\n4\n"
    "40\n1.0\n49\n0.5\n49\n-0.25\n49\n0.0\n49\n-0.25\n"
    "0\nENDTAB\n"
    "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n"
    "0\nTABLE\n2\nSTYLE\n70\n1\n0\nSTYLE\n2\nSTANDARD\n70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n"
    "42\n0.2\n3\ntxt\n4\n\n0\nENDTAB\n"
    "0\nTABLE\n2\nVIEW\n70\n0\n0\nENDTAB\n"
    "0\nTABLE\n2\nUCS\n70\n0\n0\nENDTAB\n"
    "0\nTABLE\n2\nDWGMGR\n70\n0\n0\nENDTAB\n"
    "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n";
}

// Builds everything that comes before the entities, in file order: HEADER, fixed tables and
// BLOCKS, then a TABLES section with the drawing's layers and the text styles, then the start of
// ENTITIES. It has to run before the other direct writers, which print to fileDiretto_ without
// testing it.
void FDCDxf_dxflib::scriviTestataDiretta(GestLayersOGL* layers)
{
    if (!cartellaScrivibile())
        return;
    // The text gathers in memory, not on disk. The stream allocates and moves the buffer as it
    // grows, so testoDiretto_ and lunghezzaDiretto_ can be relied on only after a flush or close,
    // and the buffer must be released with free after the stream is closed.
    fileDiretto_ = open_memstream(&testoDiretto_, &lunghezzaDiretto_);
    if (!fileDiretto_) {
        erroreId(10317, nomeFile_);
        return;
    }
    std::FILE* f = fileDiretto_;
    std::fputs("0\nSECTION\n2\nHEADER\n", f);
    // For example, $LIMMAX comes out as the six lines " 9", "$LIMMAX", "10", "12.0", "20", "9.0".
    for (const Variabile& v : variabiliTestata()) {
        std::fprintf(f, "%s\n%s\n", v.codiceNome, v.nome);
        for (auto [codice, valore] : v.gruppi)
            std::fprintf(f, "%s\n%s\n", codice, valore);
    }
    // This text begins with the ENDSEC that closes HEADER, which is why the loop above doesn't
    // write one. It also closes its own BLOCKS section, so a new SECTION can follow directly.
    std::fputs(tabelleFisse, f);
    std::fputs("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n4\n", f);
    // Layer 0 is written whatever the drawing holds; with a null layers pointer it is the only one
    // in this table.
    scriviLayerDiretto("0", "CONTINUOUS", 7, 0);
    for (LayerOGL* l = layers ? layers->primoLayer() : nullptr; l; l = prossimoLayer(l))
        scriviLayerDiretto(l->nome, nomeTipoLineaDxf(l->tipoLinea), l->coloreDxf, 0);
    std::fputs("0\nENDTAB\n0\nTABLE\n2\nSTYLE\n70\n2\n", f);
    scriviStileDiretto("STANDARD", "TXT");
    scriviStileDiretto("STANDARD", "SIMPLEX");
    // ENTITIES is left open on purpose: the entity records are appended to the same stream after
    // this function returns.
    std::fputs("0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", f);
    // The entities start on the layer written first above, until another one is set.
    setLayer("0");
}

// Prints one LAYER record: name, flags (70), colour number (62) and line type (6). The line type
// has to be a name defined in the LTYPE table of tabelleFisse, and the layer name must be a single
// line, or the pairing of codes and values would shift for the rest of the file.
void FDCDxf_dxflib::scriviLayerDiretto(const std::string& nome, const char* tipoLinea, int colore, int flag)
{
    std::fprintf(fileDiretto_, "0\nLAYER\n2\n%s\n70\n%d\n62\n%d\n6\n%s\n", nome.c_str(), flag, colore,
                 tipoLinea);
}

// Height 0.0 under group 40 leaves the style without a fixed height, so each TEXT record brings
// its own. The record ends with code 4 and an empty line: that blank is the value of the pair and
// must stay.
void FDCDxf_dxflib::scriviStileDiretto(const char* nome, const char* font)
{
    std::fprintf(fileDiretto_, "0\nSTYLE\n2\n%s\n70\n0\n40\n0.0\n41\n1.0\n50\n0.0\n71\n0\n42\n.12\n3\n%s\n4\n\n",
                 nome, font);
}

// Places the text around (x, y) in one of two ways, chosen by versione. The angle is in degrees,
// as group 50 wants it.
void FDCDxf_dxflib::scriviTestoDiretto(double x, double y, const std::string& testo, double angolo)
{
    const char* layer = layerCorrente.c_str();
    double h = altezzaTesto;
    // A text DXF is read in the Windows code page, as the program wrote it.
    const std::string cp = cp1252DaUtf8(testo);
    // From 11 on, groups 72 = 1 and 73 = 2 ask the reader to centre the text on the point both
    // ways. The alignment point 11/21 is therefore (x, y) itself and no measuring is needed here.
    if (versione >= 11.0f) {
        std::fprintf(fileDiretto_,
                     "0\nTEXT\n8\n%s\n10\n%f\n20\n%f\n11\n%f\n21\n%f\n40\n%f\n50\n%f\n1\n%s\n73\n2\n72\n1\n7\nSTANDARD\n",
                     layer, x, y, x, y, h, angolo, cp.c_str());
        return;
    }
    // Fitted between two points around (x, y), in the proportions the screen font gives.
    double w = misura_ ? misura_->larghezza(testo) : 15;
    double hH = misura_ ? misura_->altezza("H") : 10;
    // Half the text width in drawing units: the measured width is scaled by h over the measured
    // height of "H". A height of 0 would divide by zero, so meta becomes 0 and the two points
    // coincide.
    double meta = hH > 0 ? 0.5 * w * h / hH : 0;
    double t = angolo * std::numbers::pi / 180.0;
    double c = std::cos(t), s = std::sin(t);
    // The ends lie meta to either side, both pushed 0.2 h forward along the text and 0.5 h below
    // it, since they mark the baseline while (x, y) is mid-height. With h = 2, meta = 1.5, angle 0
    // and the point at the origin, they are (-1.1, -1) and (1.9, -1). At 90 degrees the 0.5 h
    // shift goes to the right instead.
    double x1 = x - (meta - 0.2 * h) * c + 0.5 * h * s;
    double y1 = y - (meta - 0.2 * h) * s - 0.5 * h * c;
    double x2 = x + (meta + 0.2 * h) * c + 0.5 * h * s;
    double y2 = y + (meta + 0.2 * h) * s - 0.5 * h * c;
    // Justification 72 = 3 aligns the text between the points 10/20 and 11/21, so both pairs must
    // be given. No style is named, which leaves the reader's default, STANDARD.
    std::fprintf(fileDiretto_, "0\nTEXT\n8\n%s\n10\n%f\n20\n%f\n11\n%f\n21\n%f\n40\n%f\n50\n%f\n1\n%s\n72\n3\n",
                 layer, x1, y1, x2, y2, h, angolo, cp.c_str());
}
