/*
 * Appends lines, circles, arcs, texts and dimensions to one of two outputs and saves the result
 * when the object is destroyed. The version chooses the output once; from then on the drawing
 * operations go to flusso_ or fileDiretto_, whichever is set, and write nothing when neither is.
 * Current layer, text height and the open dimension block are state shared between calls, so
 * setLayer and setTesto must come before the entities they concern. A dimension first closes its
 * own block and then writes itself among the entities.
 */
#include "drawing/fdc_dxf_dxflib.h"

#include "drawing/scrittore_dxf_memoria.h"
#include "foundation/errore_scrittura.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cctype>
#include <cstdlib>
#include <numbers>

namespace {
constexpr std::size_t lunghezzaLayer = 29;
}

const char* nomeTipoLineaDxf(int tipo)
{
    switch (tipo) {
    case 1: return "DASHED";
    case 2: return "DOT";
    case 3: return "DASHDOT";
    default: return "CONTINUOUS";
    }
}

std::string FDCDxf_dxflib::completaNome(const std::string& nome)
{
    std::size_t n = nome.size();
    // The length test comes first so that n - 4 cannot wrap around. "pianta.DXF" is kept, while
    // "pianta.v2" becomes "pianta.v2.dxf". The casts matter because tolower is undefined for a
    // negative char.
    bool haEstensione = n >= 4 && nome[n - 4] == '.' && std::tolower(static_cast<unsigned char>(nome[n - 3])) == 'd'
        && std::tolower(static_cast<unsigned char>(nome[n - 2])) == 'x'
        && std::tolower(static_cast<unsigned char>(nome[n - 1])) == 'f';
    return haEstensione ? nome : nome + ".dxf";
}

FDCDxf_dxflib::FDCDxf_dxflib(const std::string& nomeFile, float versione, int posTesto, int estremiQuote,
                             GestLayersOGL* layers, const MisuraTesto* misura, double altezzaDisegno,
                             double larghezzaDisegno)
    : misura_(misura), versione(versione), altezzaDisegno(altezzaDisegno),
      larghezzaDisegno(larghezzaDisegno), posTesto(posTesto), estremiQuote(estremiQuote),
      nomeFile_(completaNome(nomeFile))
{
    // nomeFile_ already has its extension here, as the header writers need it. fileAperto repeats
    // this version test, so the two must change together.
    if (versione >= 2000.0f)
        scriviTestataLib(layers);
    else
        scriviTestataDiretta(layers);
}

FDCDxf_dxflib::~FDCDxf_dxflib()
{
    // A header that could not be started leaves these pointers null, and then nothing is completed
    // or saved.
    if (memoria_)
        completaLib();
    if (fileDiretto_)
        completaDiretto();
}

void FDCDxf_dxflib::completaLib()
{
    // Must come first: with a dimension block still open, the section end and the EOF would land
    // among the dimension blocks instead of after the entities.
    chiudiBloccoQuota();
    flusso_->sectionEnd();
    dxf_.writeObjects(*flusso_, "MY_OBJECTS");
    dxf_.writeObjectsEnd(*flusso_);
    flusso_->dxfEOF();
    std::string file;
    // The parts are joined in the order of the enum, which is not the order in which they were
    // filled.
    for (const std::string& parte : parti_)
        file += parte;
    scriviSuDisco(file);
}

void FDCDxf_dxflib::completaDiretto()
{
    std::fputs("0\nENDSEC\n0\nEOF", fileDiretto_);
    // The error flag has to be read before fclose, after which the stream no longer exists. It
    // stays set after an earlier failed write, so this one test covers the whole text.
    bool integro = !std::ferror(fileDiretto_);
    std::fclose(fileDiretto_);
    if (integro)
        scriviSuDisco(std::string(testoDiretto_, lunghezzaDiretto_));
    else
        erroreId(10317, nomeFile_);
    std::free(testoDiretto_);
}

bool FDCDxf_dxflib::scriviSuDisco(const std::string& contenuto)
{
    bool scritto = scriviFileSicuro(nomeFile_, [&](FileBin& f) {
        f.scriviByte(contenuto.data(), contenuto.size());
        return !f.fallito();
    });
    if (!scritto)
        erroreScritturaFile(nomeFile_);
    // The destructor leads here, so the caller's flag must outlive this object.
    if (esitoScrittura)
        *esitoScrittura = scritto;
    return scritto;
}

bool FDCDxf_dxflib::cartellaScrivibile() const
{
    // The probe opens the temporary name, so a drawing already saved under the final name is not
    // truncated.
    std::FILE* prova = std::fopen(percorsoTemporaneo(nomeFile_).c_str(), "wb");
    if (prova) {
        std::fclose(prova);
        rimuoviTemporaneo(nomeFile_);
    } else {
        erroreId(10317, nomeFile_);
    }
    return prova != nullptr;
}

bool FDCDxf_dxflib::fileAperto() const
{
    return versione >= 2000.0f ? flusso_ != nullptr : fileDiretto_ != nullptr;
}

void FDCDxf_dxflib::setLayer(const std::string& nome)
{
    // The length check reports and does not shorten: once erroreTesto returns, the name is stored
    // whole.
    if (nome.size() > lunghezzaLayer)
        erroreTesto(caricaTesto(10319));
    layerCorrente = nome;
}

const std::string& FDCDxf_dxflib::layerDi(const char* nome) const
{
    if (!nome || !*nome)
        return layerCorrente;
    // The result refers to a member, so the next call with a name of its own overwrites it. Use it
    // before calling again.
    layerScelto_ = nome;
    return layerScelto_;
}

DL_Attributes FDCDxf_dxflib::attributi(const std::string& layer) const
{
    // A dimension's block draws on layer 0 by block, so it takes the dimension's layer.
    if (inBlocco_)
        return DL_Attributes("0", 0, -2, "BYBLOCK", 1.0);
    // 256 and -1 are DXF's by-layer colour and line weight; 0 and -2 above are their by-block
    // counterparts.
    return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
}

void FDCDxf_dxflib::scriviLinea(double x1, double y1, double x2, double y2, const char* layer)
{
    const std::string& l = layerDi(layer);
    if (flusso_) {
        dxf_.writeLine(*flusso_, DL_LineData(x1, y1, 0, x2, y2, 0), attributi(l));
        return;
    }
    if (!fileDiretto_)
        return;
    if (std::fprintf(fileDiretto_, "0\nLINE\n8\n%s\n10\n%f\n20\n%f\n30\n%f\n11\n%f\n21\n%f\n31\n%f\n",
                     l.c_str(), x1, y1, 0.0, x2, y2, 0.0) < 0)
        erroreId(10317, "dxf");
}

void FDCDxf_dxflib::scriviCerchio(double cx, double cy, double raggio, const char* layer)
{
    const std::string& l = layerDi(layer);
    if (flusso_)
        dxf_.writeCircle(*flusso_, DL_CircleData(cx, cy, 0, raggio), attributi(l));
    else if (fileDiretto_)
        std::fprintf(fileDiretto_, "0\nCIRCLE\n8\n%s\n10\n%f\n20\n%f\n30\n%f\n40\n%f\n", l.c_str(), cx, cy,
                     0.0, raggio);
}

void FDCDxf_dxflib::scriviArco(double cx, double cy, double inizio, double fine, double raggio,
                               const char* layer)
{
    const std::string& l = layerDi(layer);
    // The angles are in degrees and go out unconverted. DL_ArcData wants the radius before them,
    // unlike this method's own parameters.
    if (flusso_)
        dxf_.writeArc(*flusso_, DL_ArcData(cx, cy, 0, raggio, inizio, fine), attributi(l));
    else if (fileDiretto_)
        std::fprintf(fileDiretto_, "0\nARC\n8\n%s\n10\n%f\n20\n%f\n30\n0.0\n40\n%f\n50\n%f\n51\n%f\n",
                     l.c_str(), cx, cy, raggio, inizio, fine);
}

void FDCDxf_dxflib::scriviTestoLib(double x, double y, const std::string& testo, double angolo,
                                   int orizzontale)
{
    // The point is given twice because DXF places justified text by its second, alignment point.
    // The 2 centres it vertically. The library takes the angle in radians, so 90 degrees is passed
    // as about 1.5708.
    DL_TextData dati(x, y, 0, x, y, 0, altezzaTesto, 1.0, 0, orizzontale, 2, testo, "Standard",
                     angolo * std::numbers::pi / 180.0);
    dxf_.writeText(*flusso_, dati, attributi(layerCorrente));
}

void FDCDxf_dxflib::scriviTesto(double x, double y, const std::string& testo, double angolo)
{
    if (flusso_)
        scriviTestoLib(x, y, testo, angolo, 1);
    else if (fileDiretto_)
        scriviTestoDiretto(x, y, testo, angolo);
}

void FDCDxf_dxflib::scriviTestoAllineato(double x, double y, const std::string& testo, double angolo,
                                         int allineamento)
{
    // The older format has no such text: dimensions draw their own texts there.
    if (!flusso_)
        return;
    int orizzontale = allineamento == 0 ? 0 : allineamento == 2 ? 2 : 1;
    scriviTestoLib(x, y, testo, angolo, orizzontale);
}

void FDCDxf_dxflib::scriviQuota(double x1, double y1, double x2, double y2, double xLinea, double yLinea,
                                double xTesto, double yTesto, const std::string& testo, int stile,
                                int conTesto)
{
    if (!flusso_)
        return;
    // Written group by group as the library writes an aligned dimension, because its
    // own writer names every dimension's style "Standard" and the text-only dimensions
    // would show their lines.
    std::string blocco = inBlocco_ ? "*D" + std::to_string(numeroQuote_) : std::string();
    // The block name had to be taken before this call, which clears inBlocco_. The call also sends
    // the output back to the entities, where the DIMENSION record belongs.
    chiudiBloccoQuota();
    DL_WriterA& dw = *flusso_;
    dw.dxfString(0, "DIMENSION");
    dw.handle();
    dw.dxfString(100, "AcDbEntity");
    dw.dxfString(8, layerCorrente);
    dw.dxfInt(62, 256);
    dw.dxfInt(370, -1);
    dw.dxfReal(48, 1.0);
    dw.dxfString(6, "BYLAYER");
    dw.dxfString(100, "AcDbDimension");
    // Without a block opened beforehand there is no name to refer to, and group 2 is left out.
    if (!blocco.empty())
        dw.dxfString(2, blocco);
    const double punti[2][2] = {{xLinea, yLinea}, {xTesto, yTesto}};
    // The first pass writes the dimension line's point in groups 10, 20 and 30, the second the
    // text's point in 11, 21 and 31.
    for (int i = 0; i < 2; ++i) {
        dw.dxfReal(10 + i, punti[i][0]);
        dw.dxfReal(20 + i, punti[i][1]);
        dw.dxfReal(30 + i, 0.0);
    }
    dw.dxfInt(70, 1);
    dw.dxfInt(71, 5);
    dw.dxfInt(72, 2);
    dw.dxfInt(74, 0);
    dw.dxfInt(75, 0);
    dw.dxfReal(41, 1.0);
    dw.dxfReal(42, 0.0);
    // The text is cut to 99 characters and is passed on just when conTesto is exactly 1.
    dw.dxfString(1, conTesto == 1 ? testo.substr(0, 99) : std::string());
    // A zero stile selects the style that suppresses the dimension and extension lines. Both names
    // must match those in scriviTabellaStiliQuota.
    dw.dxfString(3, stile ? "Standard" : "Standard2");
    dw.dxfString(100, "AcDbAlignedDimension");
    // The measured points take groups 13, 23, 33 and then 14, 24, 34.
    const double origini[2][2] = {{x1, y1}, {x2, y2}};
    for (int i = 0; i < 2; ++i) {
        dw.dxfReal(13 + i, origini[i][0]);
        dw.dxfReal(23 + i, origini[i][1]);
        dw.dxfReal(33 + i, 0.0);
    }
    // The text height goes in as the dimension's overall scale. The styles hold sizes for a height
    // of 1, so a height of 2.5 turns an arrow of 1.0 into 2.5 and an offset of 0.5 into 1.25.
    dxf_.writeDimStyleOverrides(dw, DL_DimensionData(xLinea, yLinea, 0, xTesto, yTesto, 0, 1, 5, 2, 1.0, "",
                                                     "", 0, 1.0, altezzaTesto));
}
