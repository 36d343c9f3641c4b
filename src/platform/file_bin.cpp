/*
 * Reads and writes binary fields over either a stdio file or a byte buffer, chosen by memoria_.
 * The typed readers and writers all pass through leggiByte and scriviByte, which advance the
 * position and set the sticky failure flag. A caller can therefore handle a whole record and test
 * fallito() once. For a file being written that test belongs after chiudi or sincronizza, because
 * stdio may hold bytes back until then.
 */
#include "platform/file_bin.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cerrno>
#include <bit>
#include <cstring>
#include <unistd.h>

// The numeric fields are copied as they lie in memory, so the machine's byte order is the file's.
static_assert(std::endian::native == std::endian::little,
              "the field writers assume a little-endian machine");

FileBin::~FileBin() { chiudi(); }

FileBin::FileBin(FileBin&& o) noexcept
    : file_(o.file_), memoria_(o.memoria_), buffer_(std::move(o.buffer_)),
      cursore_(o.cursore_), fallito_(o.fallito_), errore_(o.errore_)
{
    // The source must let go of the FILE, or both destructors would close it.
    o.file_ = nullptr;
    o.memoria_ = false;
}

FileBin& FileBin::operator=(FileBin&& o) noexcept
{
    if (this != &o) {
        chiudi();
        file_ = o.file_;
        memoria_ = o.memoria_;
        buffer_ = std::move(o.buffer_);
        cursore_ = o.cursore_;
        fallito_ = o.fallito_;
        errore_ = o.errore_;
        o.file_ = nullptr;
        o.memoria_ = false;
    }
    return *this;
}

// Keeps the error number of the first failure only. Callers set errno to 0 before the operation,
// so that a stale number is not taken for its cause.
void FileBin::fallisce()
{
    if (!fallito_ && file_)
        errore_ = errno;
    fallito_ = true;
}

bool FileBin::apri(const std::string& percorso, const char* modo)
{
    // Closing comes before the reset, so a failed flush of the previous file does not mark the new
    // one.
    chiudi();
    fallito_ = false;
    errno = 0;
    file_ = std::fopen(percorso.c_str(), modo);
    errore_ = file_ ? 0 : errno;
    return file_ != nullptr;
}

void FileBin::chiudi()
{
    if (file_) {
        errno = 0;
        // fclose writes out what stdio still buffers, so a full disk may show only here. The
        // destructor also closes, but then nobody can ask for the result.
        if (std::fclose(file_) != 0 && !fallito_) {
            errore_ = errno;
            fallito_ = true;
        }
        file_ = nullptr;
    }
}

bool FileBin::sincronizza()
{
    errno = 0;
    // fflush comes first, since fsync reaches only what the kernel already has. An earlier failure
    // also makes the result false.
    if (file_ && (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0))
        fallisce();
    return !fallito_;
}

FileBin FileBin::daByte(std::vector<uint8_t> byte)
{
    FileBin f;
    f.memoria_ = true;
    f.buffer_ = std::move(byte);
    return f;
}

FileBin FileBin::inMemoria(size_t capacita)
{
    FileBin f = inMemoria();
    f.buffer_.reserve(capacita);
    return f;
}

FileBin FileBin::inMemoria()
{
    FileBin f;
    f.memoria_ = true;
    return f;
}

bool FileBin::fineFile()
{
    if (memoria_)
        return cursore_ >= buffer_.size();
    if (!file_)
        return true;
    // stdio knows of the end only after a read has failed, so one byte is read and put back.
    int c = std::fgetc(file_);
    if (c == EOF)
        return true;
    std::ungetc(c, file_);
    return false;
}

long FileBin::posizione()
{
    if (memoria_)
        return static_cast<long>(cursore_);
    return file_ ? std::ftell(file_) : -1;
}

bool FileBin::posiziona(long posizione)
{
    if (posizione < 0)
        return false;
    if (memoria_) {
        cursore_ = static_cast<size_t>(posizione);
        return true;
    }
    return file_ && std::fseek(file_, posizione, SEEK_SET) == 0;
}

void FileBin::scriviByte(const void* dati, size_t n)
{
    if (n == 0)
        return;
    if (memoria_) {
        const auto* p = static_cast<const uint8_t*>(dati);
        // The cursor may stand past the end after posiziona. With 4 bytes held and the cursor at
        // 10, writing 2 resizes to 12 and leaves bytes 4-9 zero.
        if (cursore_ + n > buffer_.size())
            buffer_.resize(cursore_ + n);
        std::memcpy(buffer_.data() + cursore_, p, n);
        cursore_ += n;
        return;
    }
    errno = 0;
    if (!file_ || std::fwrite(dati, 1, n, file_) != n)
        fallisce();
}

void FileBin::scriviZeri(size_t n)
{
    std::vector<uint8_t> zeri(n, 0);
    scriviByte(zeri.data(), n);
}

void FileBin::scriviInt16(int16_t v) { scriviByte(&v, 2); }
void FileBin::scriviInt32(int32_t v) { scriviByte(&v, 4); }
void FileBin::scriviFloat(float v) { scriviByte(&v, 4); }
void FileBin::scriviDouble(double v) { scriviByte(&v, 8); }

void FileBin::scriviTesto(const std::string& testo, size_t n)
{
    if (n == 0)
        return;
    std::string campo = cp1252DaUtf8(testo);
    // Cut after the conversion, so that n counts Windows-1252 bytes. With n = 8, a 12-byte text
    // keeps 7 bytes and a 4-byte one is followed by 4 zeros.
    campo.resize(std::min(campo.size(), n - 1));
    campo.resize(n, '\0');
    scriviByte(campo.data(), n);
}

bool FileBin::leggiByte(void* dati, size_t n)
{
    if (n == 0)
        return true;
    if (memoria_) {
        // The comparison keeps the unsigned subtraction from wrapping when the cursor is past the
        // end.
        size_t disponibili = cursore_ < buffer_.size() ? buffer_.size() - cursore_ : 0;
        size_t presi = std::min(n, disponibili);
        if (presi > 0)  // an empty buffer's data() may be null, not valid even for 0 bytes
            std::memcpy(dati, buffer_.data() + cursore_, presi);
        cursore_ += presi;
        if (presi < n) {
            std::memset(static_cast<uint8_t*>(dati) + presi, 0, n - presi);
            fallito_ = true;
            return false;
        }
        return true;
    }
    size_t letti = file_ ? std::fread(dati, 1, n, file_) : 0;
    if (letti < n) {
        // The missing part is zeroed, so a field never holds leftover bytes. errore_ stays as it
        // was: reaching the end is not a system error.
        std::memset(static_cast<uint8_t*>(dati) + letti, 0, n - letti);
        fallito_ = true;
        return false;
    }
    return true;
}

bool FileBin::salta(size_t n)
{
    // Skipping reads the bytes and drops them, so a skip past the end fails as any short read
    // does, which a seek would not.
    std::vector<uint8_t> scarto(n);
    return leggiByte(scarto.data(), n);
}

bool FileBin::leggiInt16(int16_t& v) { return leggiByte(&v, 2); }
bool FileBin::leggiInt32(int32_t& v) { return leggiByte(&v, 4); }
bool FileBin::leggiFloat(float& v) { return leggiByte(&v, 4); }
bool FileBin::leggiDouble(double& v) { return leggiByte(&v, 8); }

bool FileBin::leggiTesto(std::string& testo, size_t n, size_t massimo)
{
    std::string campo(n, '\0');
    bool ok = leggiByte(campo.data(), n);
    // The string's own terminator bounds strlen when all n bytes are non-zero.
    campo.resize(std::min(std::strlen(campo.c_str()), massimo));
    testo = utf8DaCp1252(campo);
    return ok;
}

namespace le {
int16_t i16(const uint8_t* p) { int16_t v; std::memcpy(&v, p, 2); return v; }
int32_t i32(const uint8_t* p) { int32_t v; std::memcpy(&v, p, 4); return v; }
float f32(const uint8_t* p) { float v; std::memcpy(&v, p, 4); return v; }
double f64(const uint8_t* p) { double v; std::memcpy(&v, p, 8); return v; }

// Grows the buffer with zeros up to the end of the field, so fields can be put in any order.
// memcpy allows offsets that are not aligned for T.
template <typename T>
static void metti(std::vector<uint8_t>& b, size_t offset, T v)
{
    if (b.size() < offset + sizeof v)
        b.resize(offset + sizeof v);
    std::memcpy(b.data() + offset, &v, sizeof v);
}
void put(std::vector<uint8_t>& b, size_t offset, int32_t v) { metti(b, offset, v); }
void put(std::vector<uint8_t>& b, size_t offset, int16_t v) { metti(b, offset, v); }
void put(std::vector<uint8_t>& b, size_t offset, float v) { metti(b, offset, v); }
void put(std::vector<uint8_t>& b, size_t offset, double v) { metti(b, offset, v); }
}
