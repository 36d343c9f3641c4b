#pragma once
// Writes a layered drawing as a DXF file: from version 2000 through dxflib, below it as
// the older text format. The constructor writes everything up to the open ENTITIES
// section, the entity operations append, and the destructor completes the file. The file
// is built in memory and reaches the disk whole, through a temporary name, at the end.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <dxflib/dl_dxf.h>

class GestLayersOGL;
class ScrittoreDxfMemoria;

// Measures texts in pixels for the older format's fitted texts.
class MisuraTesto {
public:
    virtual ~MisuraTesto() = default;
    virtual int larghezza(const std::string& testo) const = 0;
    virtual int altezza(const std::string& testo) const = 0;
};

class FDCDxf_dxflib {
public:
    FDCDxf_dxflib(const std::string& nomeFile, float versione, int posTesto, int estremiQuote,
                  GestLayersOGL* layers, const MisuraTesto* misura = nullptr,
                  double altezzaDisegno = 0, double larghezzaDisegno = 0);
    virtual ~FDCDxf_dxflib();
    FDCDxf_dxflib(const FDCDxf_dxflib&) = delete;
    FDCDxf_dxflib& operator=(const FDCDxf_dxflib&) = delete;

    bool fileAperto() const;
    // Set, when given, to whether the file was written whole on disk (which happens when
    // the object goes).
    bool* esitoScrittura = nullptr;
    float getVersione() const { return versione; }
    const std::string& nomeCompleto() const { return nomeFile_; }
    // The file name with ".dxf" unless it already ends so, in any case.
    static std::string completaNome(const std::string& nome);

    void setLayer(const std::string& nome);
    void setTesto(double altezza) { altezzaTesto = altezza; }
    // A null or empty layer name means the current layer.
    void scriviLinea(double x1, double y1, double x2, double y2, const char* layer = nullptr);
    void scriviCerchio(double cx, double cy, double raggio, const char* layer = nullptr);
    void scriviArco(double cx, double cy, double inizio, double fine, double raggio,
                    const char* layer = nullptr);
    // Texts and dimensions lie on the current layer.
    void scriviTesto(double x, double y, const std::string& testo, double angolo);
    // 0 left, 2 right, anything else centred.
    void scriviTestoAllineato(double x, double y, const std::string& testo, double angolo,
                              int allineamento);
    // The lines and texts written between iniziaBloccoQuota and the next scriviQuota form
    // that dimension's geometry block, which readers show when they do not rebuild it.
    void iniziaBloccoQuota();
    void scriviQuota(double x1, double y1, double x2, double y2, double xLinea, double yLinea,
                     double xTesto, double yTesto, const std::string& testo, int stile, int conTesto);

    // Tables and blocks of a DXF 2000 file.
    static void scriviTabellaVPort(DL_Dxf& dxf, DL_WriterA& dw, double larghezza, double altezza);
    static void scriviTabellaStiliQuota(DL_Dxf& dxf, DL_WriterA& dw, unsigned long stileTesto,
                                        double freccia, double oltre, double scostamento,
                                        double distacco, double altezza, int posizione1,
                                        int posizione2, int decimali1, int decimali2, bool obliqui);
    static void scriviTabellaBlockRecord(DL_Dxf& dxf, DL_WriterA& dw);
    static void scriviBloccoOblique(DL_Dxf& dxf, DL_WriterA& dw);
    static void scriviBloccoOpen60(DL_Dxf& dxf, DL_WriterA& dw);

private:
    void scriviTestataLib(GestLayersOGL* layers);
    void scriviTestataDiretta(GestLayersOGL* layers);
    void scriviLayerDiretto(const std::string& nome, const char* tipoLinea, int colore, int flag);
    void scriviStileDiretto(const char* nome, const char* font);
    void scriviTestoDiretto(double x, double y, const std::string& testo, double angolo);
    const std::string& layerDi(const char* nome) const;
    DL_Attributes attributi(const std::string& layer) const;
    void scriviTestoLib(double x, double y, const std::string& testo, double angolo, int orizzontale);
    void chiudiBloccoQuota();
    bool cartellaScrivibile() const;
    bool scriviSuDisco(const std::string& contenuto);
    void completaLib();
    void completaDiretto();

    // The file's text in the order it is assembled: the tables up to the block records,
    // the dimensions' block records, the rest of the tables and the blocks, the
    // dimensions' blocks, and the entities to the end.
    enum Parte { testata, recordQuote, blocchi, blocchiQuote, entita, numeroParti };

    const MisuraTesto* misura_ = nullptr;
    std::FILE* fileDiretto_ = nullptr;
    char* testoDiretto_ = nullptr;
    std::size_t lunghezzaDiretto_ = 0;
    DL_Dxf dxf_;
    std::unique_ptr<ScrittoreDxfMemoria> memoria_;
    DL_WriterA* flusso_ = nullptr;
    std::string parti_[numeroParti];
    int numeroQuote_ = 0;
    bool inBlocco_ = false;
    float versione = 2000.0f;
    double altezzaTesto = 0;
    std::string layerCorrente;
    double altezzaDisegno = 0;
    double larghezzaDisegno = 0;
    int posTesto = 1;
    int estremiQuote = 1;
    std::string nomeFile_;
    mutable std::string layerScelto_;
};

// DXF name of a line type code; unknown codes are continuous.
const char* nomeTipoLineaDxf(int tipo);
