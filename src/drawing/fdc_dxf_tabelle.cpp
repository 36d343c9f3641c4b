// Header, tables and blocks of a DXF 2000 file, up to the open ENTITIES section. Fixed
// handles name the tables, the dimension styles and the two arrow blocks; the library's
// counter hands out the rest.
#include "drawing/fdc_dxf_dxflib.h"

#include "drawing/layer_ogl.h"
#include "drawing/scrittore_dxf_memoria.h"
#include "foundation/testi.h"
#include "platform/scrittura_sicura.h"

#include <string>

namespace {
// Handle of the block record table itself, also written as the owner of the records that name one.
constexpr int handleBlockRecord = 0x1;
// Each arrow handle is used in three places that must agree: the block record, the owner of the
// block's parts and the dimension style's arrow reference.
constexpr int handleOblique = 0x10DB4;
constexpr int handleOpen60 = 0x115CC;

// Leaves the table open: the caller adds the rows and then ends it.
void apriTabella(DL_WriterA& dw, const char* nome, int handle, int conta)
{
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, nome);
    dw.dxfHex(5, handle);
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, conta);
}

void scriviTipiLinea(DL_Dxf& dxf, DL_WriterA& dw)
{
    apriTabella(dw, "LTYPE", 0x5, 6);
    // Positive lengths are strokes, negative ones gaps and zero a dot. The last number given with
    // each pattern below is its total length: 0.05 + 0.2 = 0.25, 0.25 + 0.25 = 0.5, and 0.5 + 0.25
    // + 0 + 0.25 = 1.0. Change both together.
    double punti[] = {0.05, -0.2};
    double tratti[] = {0.25, -0.25};
    double trattoPunto[] = {0.5, -0.25, 0.0, -0.25};
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    // These names must match the ones nomeTipoLineaDxf returns, because the layers refer to their
    // line type by name.
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("DOT", std::string(47, '.'), 64, 2, 0.25, punti));
    dxf.writeLinetype(dw, DL_LinetypeData(
        "DASHED", "__  __  __  __  __  __  __  __  __  __  __  __  __  __  __  __", 64, 2, 0.5, tratti));
    dxf.writeLinetype(dw, DL_LinetypeData(
        "DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", 64, 4, 1.0, trattoPunto));
    dw.tableEnd();
}

void scriviLayers(DL_Dxf& dxf, DL_WriterA& dw, GestLayersOGL* layers)
{
    int n = layers ? layers->conta() : 0;
    // One more than the drawing's own layers, for layer 0. With a null layers that is the one row
    // written.
    apriTabella(dw, "LAYER", 0x2, n + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0, false), DL_Attributes("", 250, 100, "CONTINUOUS", 1.0));
    for (LayerOGL* l = layers ? layers->primoLayer() : nullptr; l; l = prossimoLayer(l))
        dxf.writeLayer(dw, DL_LayerData(l->nome, 0, false),
                       DL_Attributes("", l->coloreDxf, 100, nomeTipoLineaDxf(l->tipoLinea), 1.0));
    dw.tableEnd();
}

// The handle under which the style was written, for the dimension styles.
unsigned long scriviStile(DL_Dxf& dxf, DL_WriterA& dw)
{
    apriTabella(dw, "STYLE", 0x3, 1);
    // This reads the counter without advancing it, so it must come right before writeStyle, which
    // uses up that same handle.
    unsigned long handle = dw.getNextHandle();
    DL_StyleData stile("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "SIMPLEX", "");
    dxf.writeStyle(dw, stile);
    dw.tableEnd();
    return handle;
}

// Handle 0: the next of the stream's counter.
void scriviRigaBlockRecord(DL_WriterA& dw, const char* nome, int handle, int layout, bool conProprietario)
{
    dw.dxfString(0, "BLOCK_RECORD");
    if (handle)
        dw.dxfHex(5, handle);
    else
        dw.handle();
    // Group 330 names the owner, here the block record table.
    if (conProprietario)
        dw.dxfHex(330, handleBlockRecord);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbBlockTableRecord");
    dw.dxfString(2, nome);
    // Group 340 points to the record's layout; 0 means that the block has none.
    dw.dxfHex(340, layout);
}

// One stroke of an arrow block, in the block's own coordinates, with the fixed handle it is
// written under.
struct LineaBlocco {
    int handle;
    double x1, y1, x2, y2;
};

// Handle 0: the next of the stream's counter.
void apriBlocco(DL_WriterA& dw, const char* nome, int record, int handle, int flag)
{
    dw.dxfString(0, "BLOCK");
    if (handle)
        dw.dxfHex(5, handle);
    else
        dw.handle();
    // record must be the handle under which the block's BLOCK_RECORD row was written, since this
    // links the two.
    dw.dxfHex(330, record);
    dw.dxfString(100, "AcDbEntity");
    // Group 8 is a layer name; the integer is printed as the text 0, which names layer 0.
    dw.dxfInt(8, 0);
    dw.dxfString(100, "AcDbBlockBegin");
    dw.dxfString(2, nome);
    dw.dxfInt(70, flag);
    dw.dxfReal(10, 0.0);
    dw.dxfReal(20, 0.0);
    dw.dxfReal(30, 0.0);
    dw.dxfString(3, nome);
    dw.dxfString(1, "");
}

void scriviBlocco(DL_WriterA& dw, const char* nome, int record, int inizio, int fine,
                  std::initializer_list<LineaBlocco> linee)
{
    apriBlocco(dw, nome, record, inizio, 0);
    for (const LineaBlocco& l : linee) {
        dw.dxfString(0, "LINE");
        dw.dxfHex(5, l.handle);
        dw.dxfHex(330, record);
        dw.dxfString(100, "AcDbEntity");
        dw.dxfInt(8, 0);
        // Line type, colour 0 and weight -2 all mean by block, so an arrow takes the look of the
        // dimension that uses it.
        dw.dxfString(6, "ByBlock");
        dw.dxfInt(62, 0);
        dw.dxfInt(370, -2);
        dw.dxfString(100, "AcDbLine");
        dw.dxfReal(10, l.x1);
        dw.dxfReal(20, l.y1);
        dw.dxfReal(30, 0.0);
        dw.dxfReal(11, l.x2);
        dw.dxfReal(21, l.y2);
        dw.dxfReal(31, 0.0);
    }
    dw.dxfString(0, "ENDBLK");
    // The end marker has a handle of its own, but the same owner as the block's start and lines.
    dw.dxfHex(5, fine);
    dw.dxfHex(330, record);
    dw.dxfString(100, "AcDbEntity");
    dw.dxfInt(8, 0);
    dw.dxfString(100, "AcDbBlockEnd");
}

void scriviIntestazione(DL_Dxf& dxf, DL_WriterA& dw, double larghezza, double altezza)
{
    dxf.writeHeader(dw);
    // Texts are written in this code page (see ScrittoreDxfMemoria).
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    // The extents are left out when neither size is known. One nonzero size is enough to write
    // them: 800 by 600 gives $EXTMAX 800, 600, 0.
    if (altezza != 0 || larghezza != 0) {
        const double estremi[3][3] = {{0, 0, 0}, {0, 0, 0}, {larghezza, altezza, 0}};
        const char* nomi[3] = {"$INSBASE", "$EXTMIN", "$EXTMAX"};
        for (int i = 0; i < 3; ++i) {
            dw.dxfString(9, nomi[i]);
            dw.dxfReal(10, estremi[i][0]);
            dw.dxfReal(20, estremi[i][1]);
            dw.dxfReal(30, estremi[i][2]);
        }
    }
    dw.dxfString(9, "$LTSCALE");
    dw.dxfReal(40, 15.0);
    // writeHeader leaves its section open, which is what lets the variables above be added.
    dw.sectionEnd();
}
}

void FDCDxf_dxflib::scriviTestataLib(GestLayersOGL* layers)
{
    // Opening the library's stream sets its version and proves the folder writable; the
    // file itself is assembled in memory.
    DL_WriterA* prova = dxf_.out(percorsoTemporaneo(nomeFile_).c_str(), DL_Codes::AC1015);
    // The library may return null instead of a stream, so the pointer is tested before it is asked
    // anything.
    bool scrivibile = prova && !prova->openFailed();
    // Deleting the stream closes the file, which has to happen before the removal: Windows does
    // not delete an open file.
    delete prova;
    rimuoviTemporaneo(nomeFile_);
    if (!scrivibile) {
        erroreId(10317, nomeFile_);
        // Leaving here keeps memoria_ and flusso_ null, so later drawing calls write nothing and
        // the destructor has nothing to complete.
        return;
    }
    memoria_ = std::make_unique<ScrittoreDxfMemoria>(DL_Codes::AC1015);
    flusso_ = memoria_.get();
    memoria_->scriviIn(parti_[testata]);
    DL_WriterA& dw = *flusso_;
    scriviIntestazione(dxf_, dw, larghezzaDisegno, altezzaDisegno);
    dw.sectionTables();
    scriviTabellaVPort(dxf_, dw, larghezzaDisegno, altezzaDisegno);
    scriviTipiLinea(dxf_, dw);
    scriviLayers(dxf_, dw, layers);
    // Must come before the dimension styles, which refer to the text style by this handle.
    unsigned long stileTesto = scriviStile(dxf_, dw);
    dxf_.writeView(dw);
    dxf_.writeUcs(dw);
    apriTabella(dw, "APPID", 0x9, 1);
    // The scale override that scriviQuota attaches to a dimension is stored under this application
    // name, which must be registered here.
    dxf_.writeAppid(dw, "ACAD");
    dw.tableEnd();
    // Arrow, text and offsets are sized for a text height of 1 and scaled by each dimension. The
    // two conditions choose where the text sits and whether the ends are oblique strokes.
    scriviTabellaStiliQuota(dxf_, dw, stileTesto, 1.0, 1.0, 0.5, 0.15, 1.0, posTesto == 1 ? 1 : 0, 0, 0, 0,
                            estremiQuote == 1);
    scriviTabellaBlockRecord(dxf_, dw);
    // The block record table is still open at this switch, and its end goes into the next part.
    // Rows added later for the dimensions are joined between the two, and so fall inside the
    // table.
    memoria_->scriviIn(parti_[blocchi]);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    // The layout blocks carry the same names as the first three block records.
    for (const char* nome : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf_.writeBlock(dw, DL_BlockData(nome, 0, 0.0, 0.0, 0.0));
        dxf_.writeEndBlock(dw, nome);
    }
    scriviBloccoOblique(dxf_, dw);
    scriviBloccoOpen60(dxf_, dw);
    // What follows, and the entities drawn later, go to the last part. The blocks section is ended
    // there so that the dimension blocks, joined just before, still belong to it.
    memoria_->scriviIn(parti_[entita]);
    dw.sectionEnd();
    dw.sectionEntities();
}

void FDCDxf_dxflib::iniziaBloccoQuota()
{
    if (!memoria_)
        return;
    // A block begun without a scriviQuota after it is ended here, so blocks cannot nest.
    chiudiBloccoQuota();
    std::string nome = "*D" + std::to_string(++numeroQuote_);
    memoria_->scriviIn(parti_[recordQuote]);
    // The next handle is read before the row below consumes it, then given to the block as its
    // owner. Writing anything that takes a handle in between would break the link.
    const int record = static_cast<int>(flusso_->getNextHandle());
    scriviRigaBlockRecord(*flusso_, nome.c_str(), 0, 0, true);
    memoria_->scriviIn(parti_[blocchiQuote]);
    // Block flag 1 marks an anonymous block, the kind that has a generated name such as *D1.
    constexpr int anonimo = 1;
    apriBlocco(*flusso_, nome.c_str(), record, 0, anonimo);
    inBlocco_ = true;
}

void FDCDxf_dxflib::chiudiBloccoQuota()
{
    if (!inBlocco_)
        return;
    // The end marker must be written before the switch, while the output still goes to the
    // dimension blocks.
    dxf_.writeEndBlock(*flusso_, "*D" + std::to_string(numeroQuote_));
    memoria_->scriviIn(parti_[entita]);
    inBlocco_ = false;
}

void FDCDxf_dxflib::scriviTabellaVPort(DL_Dxf&, DL_WriterA& dw, double w, double h)
{
    // With no size given the view falls back to 500 by 250: its centre, in groups 12 and 22, is
    // then 250, 125 and its height, in group 40, is 250.
    if (w == 0.0 && h == 0.0) {
        w = 500.0;
        h = 250.0;
    }
    apriTabella(dw, "VPORT", 0x8, 1);
    dw.dxfString(0, "VPORT");
    dw.handle();
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbViewportTableRecord");
    dw.dxfString(2, "*Active");
    dw.dxfInt(70, 0);
    const std::pair<int, double> reali[] = {
        {10, 0.0}, {20, 0.0}, {11, 1.0}, {21, 1.0}, {12, w / 2}, {22, h / 2}, {13, 0.0}, {23, 0.0},
        {14, 10.0}, {24, 10.0}, {15, 10.0}, {25, 10.0}, {16, 0.0}, {26, 0.0}, {36, 1.0}, {17, 0.0},
        {27, 0.0}, {37, 0.0}, {40, h}, {41, 2.685834502103786}, {42, 50.0}, {43, 0.0}, {44, 0.0},
        {50, 0.0}, {51, 0.0}};
    for (auto [codice, valore] : reali)
        dw.dxfReal(codice, valore);
    const std::pair<int, int> interi[] = {{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 1},
                                          {76, 1}, {77, 0}, {78, 0}, {281, 0}, {65, 1}};
    for (auto [codice, valore] : interi)
        dw.dxfInt(codice, valore);
    const std::pair<int, double> assi[] = {{110, 0.0}, {120, 0.0}, {130, 0.0}, {111, 1.0}, {121, 0.0},
                                           {131, 0.0}, {112, 0.0}, {122, 1.0}, {132, 0.0}};
    for (auto [codice, valore] : assi)
        dw.dxfReal(codice, valore);
    dw.dxfInt(79, 0);
    dw.dxfReal(146, 0.0);
    dw.tableEnd();
}

void FDCDxf_dxflib::scriviTabellaStiliQuota(DL_Dxf&, DL_WriterA& dw, unsigned long stileTesto,
                                            double freccia, double oltre, double scostamento,
                                            double distacco, double altezza, int posizione1,
                                            int posizione2, int decimali1, int decimali2, bool obliqui)
{
    apriTabella(dw, "DIMSTYLE", 0xA, 2);
    dw.dxfString(100, "AcDbDimStyleTable");
    dw.dxfInt(71, 2);
    // The first pass writes the full style, the second the one that shows just the text.
    for (int s = 0; s < 2; ++s) {
        bool soloTesto = s == 1;
        dw.dxfString(0, "DIMSTYLE");
        // A dimension style carries its handle in group 105 instead of the usual 5.
        dw.dxfHex(105, soloTesto ? 0x28 : 0x27);
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbDimStyleTableRecord");
        dw.dxfString(2, soloTesto ? "Standard2" : "Standard");
        dw.dxfReal(41, freccia);
        dw.dxfReal(42, scostamento);
        dw.dxfReal(43, 3.75);
        dw.dxfReal(44, oltre);
        dw.dxfInt(70, 0);
        dw.dxfInt(73, 0);
        dw.dxfInt(74, 0);
        // Group 77 sets the text's vertical place: 0 centres it on the dimension line, 1 puts it
        // above.
        dw.dxfInt(77, soloTesto ? posizione2 : posizione1);
        dw.dxfInt(78, 8);
        dw.dxfReal(140, altezza);
        dw.dxfReal(141, 2.5);
        dw.dxfReal(143, 0.03937007874016);
        dw.dxfReal(147, distacco);
        dw.dxfInt(171, 3);
        dw.dxfInt(172, 1);
        if (soloTesto)
            dw.dxfInt(174, 1);
        dw.dxfInt(271, soloTesto ? decimali2 : decimali1);
        dw.dxfInt(272, 2);
        dw.dxfInt(274, 3);
        dw.dxfInt(278, 44);
        // Groups 75 and 76 suppress the two extension lines, 281 and 282 the two halves of the
        // dimension line. With 1 in all four, just the text remains.
        const int soppressi = soloTesto ? 1 : 0;
        dw.dxfInt(75, soppressi);
        dw.dxfInt(76, soppressi);
        dw.dxfInt(281, soppressi);
        dw.dxfInt(282, soppressi);
        dw.dxfInt(283, 0);
        dw.dxfInt(284, 8);
        dw.dxfHex(340, static_cast<int>(stileTesto));
        // The arrow is referred to by its block record's handle. The records are written after
        // this table, which works because their handles are fixed.
        if (!soloTesto)
            dw.dxfHex(342, obliqui ? handleOblique : handleOpen60);
    }
    dw.tableEnd();
}

// Does not end the table: the caller does so in the following part, leaving room for the
// dimensions' rows.
void FDCDxf_dxflib::scriviTabellaBlockRecord(DL_Dxf&, DL_WriterA& dw)
{
    apriTabella(dw, "BLOCK_RECORD", handleBlockRecord, 1);
    scriviRigaBlockRecord(dw, "*Model_Space", 0x1F, 0x22, false);
    scriviRigaBlockRecord(dw, "*Paper_Space", 0x1B, 0x1E, false);
    scriviRigaBlockRecord(dw, "*Paper_Space0", 0x23, 0x26, false);
    scriviRigaBlockRecord(dw, "_Oblique", handleOblique, 0, true);
    scriviRigaBlockRecord(dw, "_Open60", handleOpen60, 0, true);
}

void FDCDxf_dxflib::scriviBloccoOblique(DL_Dxf&, DL_WriterA& dw)
{
    // One stroke of unit width and height centred on the origin, which is where the dimension line
    // ends. The line, the block's start and its end take the three handles after the record's.
    scriviBlocco(dw, "_Oblique", handleOblique, 0x10DB6, 0x10DB7, {{0x10DB5, -0.5, -0.5, 0.5, 0.5}});
}

void FDCDxf_dxflib::scriviBloccoOpen60(DL_Dxf&, DL_WriterA& dw)
{
    // The three strokes meet at the origin, the arrow's tip, and extend one unit towards negative
    // x: two slanted sides and the shaft between them.
    scriviBlocco(dw, "_Open60", handleOpen60, 0x115D0, 0x115D1,
                 {{0x115CD, -1.0, 0.5, 0.0, 0.0}, {0x115CE, 0.0, 0.0, -1.0, -0.5},
                  {0x115CF, 0.0, 0.0, -1.0, 0.0}});
}
