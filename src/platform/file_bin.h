#pragma once
// An open binary file of little-endian fields, as the records write and read their bodies.
// Every field is put at its own offset, byte by byte: a record never dumps its memory.
// A short read or a failed write sets a sticky failure flag, so a reader can read a whole
// body and then ask once whether every field was there.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class FileBin {
public:
    FileBin() = default;
    ~FileBin();
    FileBin(const FileBin&) = delete;
    FileBin& operator=(const FileBin&) = delete;

    // Opens a file: mode "rb" reads, "wb" creates or truncates. false when it cannot.
    bool apri(const std::string& percorso, const char* modo);
    void chiudi();                    // flushes; a failed flush sets the failure flag
    // Flushes to the disk itself (a power loss keeps what was written); a failure sets
    // the failure flag.
    bool sincronizza();
    bool aperto() const { return file_ != nullptr || memoria_; }

    // A file held in memory: reading from given bytes, or writing into a buffer.
    static FileBin daByte(std::vector<uint8_t> byte);
    static FileBin inMemoria();
    // The same with room for the given bytes reserved, for large images written field by
    // field.
    static FileBin inMemoria(size_t capacita);
    const std::vector<uint8_t>& byte() const { return buffer_; }
    // The bytes of a file in memory handed over; the file holds none after.
    std::vector<uint8_t> prendiByte() && { return std::move(buffer_); }

    FileBin(FileBin&& altro) noexcept;
    FileBin& operator=(FileBin&& altro) noexcept;

    bool fallito() const { return fallito_; }
    // The system's error number of the first failure of a file on disk (ENOSPC for a full
    // disk); 0 when there was none or it gave none.
    int errore() const { return errore_; }
    bool fineFile();                  // true when no byte is left to read
    long posizione();
    // Moves to an absolute position; writing past the end fills the gap with zeros.
    bool posiziona(long posizione);

    void scriviByte(const void* dati, size_t n);
    void scriviZeri(size_t n);
    void scriviInt8(int8_t v) { scriviByte(&v, 1); }
    void scriviUint8(uint8_t v) { scriviByte(&v, 1); }
    void scriviInt16(int16_t v);
    void scriviInt32(int32_t v);
    void scriviFloat(float v);
    void scriviDouble(double v);
    // A fixed-length text field: the UTF-8 text in Windows-1252, cut to n - 1 bytes,
    // terminated and padded with zeros to exactly n bytes.
    void scriviTesto(const std::string& testo, size_t n);

    bool leggiByte(void* dati, size_t n);   // false (and failure set) on a short read
    bool salta(size_t n);
    bool leggiInt8(int8_t& v) { return leggiByte(&v, 1); }
    bool leggiUint8(uint8_t& v) { return leggiByte(&v, 1); }
    bool leggiInt16(int16_t& v);
    bool leggiInt32(int32_t& v);
    bool leggiFloat(float& v);
    bool leggiDouble(double& v);
    // Reads an n-byte text field: up to the first zero byte, at most massimo bytes (all n
    // when not given), Windows-1252 turned into UTF-8.
    bool leggiTesto(std::string& testo, size_t n, size_t massimo = SIZE_MAX);

    // Value-returning readers for bodies read field by field (0 on a short read).
    int32_t int32() { int32_t v = 0; leggiInt32(v); return v; }
    int16_t int16() { int16_t v = 0; leggiInt16(v); return v; }
    float reale32() { float v = 0; leggiFloat(v); return v; }
    double reale64() { double v = 0; leggiDouble(v); return v; }
    uint8_t uint8() { uint8_t v = 0; leggiUint8(v); return v; }
    std::string testo(size_t n) { std::string s; leggiTesto(s, n); return s; }

private:
    std::FILE* file_ = nullptr;
    bool memoria_ = false;
    std::vector<uint8_t> buffer_;
    size_t cursore_ = 0;
    bool fallito_ = false;
    int errore_ = 0;
    void fallisce();
};

// Little-endian fields in a byte buffer, for tests and for records read from an image.
namespace le {
int16_t i16(const uint8_t* p);
int32_t i32(const uint8_t* p);
float f32(const uint8_t* p);
double f64(const uint8_t* p);
void put(std::vector<uint8_t>& b, size_t offset, int32_t v);
void put(std::vector<uint8_t>& b, size_t offset, int16_t v);
void put(std::vector<uint8_t>& b, size_t offset, float v);
void put(std::vector<uint8_t>& b, size_t offset, double v);
}
