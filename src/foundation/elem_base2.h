#pragma once
// One named element of an archive. The manager links it into its list and gives it its id;
// a concrete element class writes and reads its own data through the virtual operations.
#include <cstdint>
#include <string>

class FileBin;
class GestElemBase2;

class ElemBase2 {
public:
    static constexpr int lunghezzaNome = 83;     // characters of a name in memory
    static constexpr float marcatore = 123456.0f;        // current archive entry
    static constexpr float marcatoreVecchio = 1234.0f;   // legacy archive entry

    explicit ElemBase2(GestElemBase2* gestore = nullptr);
    virtual ~ElemBase2();
    ElemBase2(const ElemBase2&) = delete;
    ElemBase2& operator=(const ElemBase2&) = delete;

    // Takes over all data of another element of the same kind.
    virtual int inputPropElemento(const ElemBase2& altro);
    // What an element's reader returns for an entry read whole whose values it refuses:
    // the archive leaves that element out and goes on after it.
    static constexpr int elementoRifiutato = -2;
    virtual int scriviDatiElementoVar(FileBin& f);
    virtual int leggiDatiElementoVar(FileBin& f);          // > 0 when read
    virtual int leggiDatiElementoVarVecchio(FileBin& f);   // non-zero when read
    virtual int scriviDatiElementoVarNew(FileBin& f);
    virtual int leggiDatiElementoVarNew(FileBin& f);       // > 0 when read
    // Called right before the manager removes and deletes the element.
    virtual int primaDiEliminare();
    // A fresh random colour; with the flag set, the new-element dialog (flag cleared).
    virtual int inizializzaNuovo(int& flag);
    virtual int dialogoNuovo(int modo, const std::string& testo);

    // The marked entry: marker then the element's data.
    int scriviMarcato(FileBin& f);
    // Reads one entry of a marked archive in any of its three layouts: -1 at the end of
    // the file, 0 when the entry is damaged or cut short, 1 when read, letturaRifiutata
    // when read whole but refused by the element (the next entry follows it).
    static constexpr int letturaRifiutata = 2;
    int leggiMarcato(FileBin& f);

    ElemBase2* successivo() const { return successivo_; }
    GestElemBase2* gestore() const { return gestore_; }
    void impostaNome(const std::string& nuovo);   // cut to lunghezzaNome characters
    void nuovoColore();

    int32_t ID_El = 0;
    std::string nome;
    std::string descrizione;
    int32_t coloreElemento = 0;   // 0x00BBGGRR
    // Taken from the copy an open job keeps of the elements it names, because the user's
    // archive lacks it: the job computes with it, and the user's archive file is written
    // without it (unless the user adds it).
    bool copiaDelLavoro = false;

protected:
    GestElemBase2* gestore_;

private:
    friend class GestElemBase2;
    int leggiVecchio(FileBin& f);
    int leggiVecchissimo(FileBin& f);
    ElemBase2* successivo_ = nullptr;
};

// A text cut to at most n characters, never inside a UTF-8 sequence.
std::string taglioCaratteri(const std::string& testo, size_t n);
