/*
 * Keeps the string table in one map shared by the whole program and turns its entries into
 * formatted texts, message boxes and error reports. caricaTabellaTesti fills the map and
 * testoGrezzo reads it, so the load must come first: until then each number counts as missing.
 * Boxes and reports receive text already formatted and hand it to the user interface object.
 * Reports pass through segnalaErroreTesto, which drops repeats while a UnaSegnalazionePerCausa is
 * alive.
 */
#include "foundation/testi.h"

#include "foundation/globali.h"
#include "foundation/una_segnalazione_per_causa.h"
#include "platform/interfaccia_utente.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_map>
#include <vector>

namespace {
std::unordered_map<int, std::string>& tabella()
{
    // Built at the first call, so code that runs during static initialisation already finds a
    // constructed map.
    static std::unordered_map<int, std::string> t;
    return t;
}

std::string togliEscape(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash that ends the text stays as it is; before a character other than t or n it
        // vanishes and that character is kept, so a doubled backslash gives one.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            r += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            r += s[i];
        }
    }
    return r;
}
}

bool caricaTabellaTesti(const std::string& percorso)
{
    std::ifstream in(percorso);
    if (!in)
        return false;
    std::string riga;
    while (std::getline(in, riga)) {
        // A file with CRLF line ends can leave the carriage return here, and it would become part
        // of the text.
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        auto tab = riga.find('\t');
        if (riga.empty() || riga[0] == '#' || tab == std::string::npos)
            continue;
        try {
            // Only the first tab separates, later ones belong to the text. A repeated number
            // replaces the earlier entry, and a second file adds to the table without emptying it.
            // stoi throws when the line does not start with a number that fits an int; that line
            // alone is skipped.
            tabella()[std::stoi(riga.substr(0, tab))] = togliEscape(riga.substr(tab + 1));
        } catch (...) {
            continue;
        }
    }
    return true;
}

std::string testoGrezzo(int numero)
{
    // Looked up with find because operator[] would insert an empty entry for each unknown number.
    auto it = tabella().find(numero);
    return it == tabella().end() ? std::string() : it->second;
}

namespace dettaglio {
std::string formattaV(const char* formato, ...)
{
    va_list a;
    va_start(a, formato);
    va_list b;
    // The measuring pass uses up its argument list, so the writing pass needs a copy taken
    // beforehand.
    va_copy(b, a);
    int n = std::vsnprintf(nullptr, 0, formato, a);
    va_end(a);
    std::string r;
    if (n > 0) {
        // vsnprintf counts without the terminator: "%d" with 42 gives n = 2 and needs 3 bytes. A
        // zero or negative n (a formatting error) leaves the result empty.
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), formato, b);
        r.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(b);
    return r;
}

std::string senzaArgomenti(const std::string& formato)
{
    std::string r;
    for (size_t i = 0; i < formato.size(); ++i) {
        r += formato[i];
        // The second sign of a pair is skipped, so "50%%" becomes "50%"; a lone "%" is kept.
        if (formato[i] == '%' && i + 1 < formato.size() && formato[i + 1] == '%')
            ++i;
    }
    return r;
}
}

bool testoMancante(int numero, const char* sezione)
{
    // Worded from literals, not from the table, so that reporting a missing text cannot meet
    // another missing one.
    std::string msg = sezione ? formatta("Section=%s; Key=%d", sezione, numero)
                              : formatta("Key=%d", numero);
    segnalaErroreTesto(2, msg);
    return true;
}

// Each static loader keeps its text in a buffer of its own, so two texts can be held at once.
static const char* caricaInBuffer(std::string& buffer, int numero)
{
    // Overwrites the previous text, so a pointer returned earlier by the same loader must no
    // longer be used.
    buffer = testoGrezzo(numero);
    if (buffer.empty()) {
        testoMancante(numero, nullptr);
        buffer = "Not Assigned";
    }
    return buffer.c_str();
}

const char* caricaTestoStatico(int numero)
{
    static std::string buffer;
    return caricaInBuffer(buffer, numero);
}

const char* caricaTestoStatico2(int numero)
{
    static std::string buffer;
    return caricaInBuffer(buffer, numero);
}

int erroreTesto(const std::string& testo)
{
    return interfacciaUtente().mostraBox(TipoBox::Errore, titoloErrore, testo);
}

int avvisoTesto(const std::string& testo)
{
    return interfacciaUtente().mostraBox(TipoBox::Avviso, titoloAvviso, testo);
}

// The number plays no part here. Type 0 is an error, every other value a warning, and the box's
// answer is discarded.
void mostraBoxId(int, int tipo, const std::string& testo)
{
    if (tipo == 0)
        erroreTesto(testo);
    else
        avvisoTesto(testo);
}

int domandaBoxId(int, int tipo, const std::string& testo)
{
    // The types match the numbers passed by the question templates of the header; 0, from
    // domandaId, takes the default branch like any unlisted value.
    switch (tipo) {
    case 1:
        return interfacciaUtente().mostraBox(TipoBox::DomandaErrore, titoloErrore, testo);
    case 2:
        return interfacciaUtente().mostraBox(TipoBox::DomandaAnnulla, titoloAvviso, testo);
    case 3:
        return interfacciaUtente().mostraBox(TipoBox::DomandaNo, titoloAvviso, testo);
    case 4:
        return interfacciaUtente().mostraBox(TipoBox::DomandaInformazione, titoloAvviso, testo);
    case 5:
        return interfacciaUtente().mostraBox(TipoBox::DomandaAvviso, titoloAvviso, testo);
    default:
        return interfacciaUtente().mostraBox(TipoBox::Domanda, titoloAvviso, testo);
    }
}

namespace {
// The reports shown while a UnaSegnalazionePerCausa lives; none: every report is shown.
std::set<std::string>* segnalazioniMostrate = nullptr;
}

// Only the outermost object creates the set. esterna_ is settled before the body runs, so a nested
// object sees the existing set and shares it.
UnaSegnalazionePerCausa::UnaSegnalazionePerCausa() : esterna_(segnalazioniMostrate != nullptr)
{
    if (!esterna_)
        segnalazioniMostrate = new std::set<std::string>;
}

UnaSegnalazionePerCausa::~UnaSegnalazionePerCausa()
{
    if (esterna_)
        return;
    // The null pointer brings back the showing of every report; nested objects must be gone by
    // then, as block scopes ensure.
    delete segnalazioniMostrate;
    segnalazioniMostrate = nullptr;
}

void segnalaErroreTesto(int tipo, const std::string& messaggio)
{
    // insert gives false for a message already in the set. The type is not compared, so equal
    // words under another type are dropped too.
    if (segnalazioniMostrate && !segnalazioniMostrate->insert(messaggio).second)
        return;
    interfacciaUtente().mostraSegnalazione(tipo, messaggio);
}

int messaggioDebugTesto(int tipo, const std::string& messaggio)
{
    std::error_code ec;
    // With the error code given, exists does not throw on a file system error; a failed check
    // counts as no file.
    if (!std::filesystem::exists("eseguiDebug.txt", ec))
        return 0;
    segnalaErroreTesto(tipo, messaggio);
    return 1;
}

int erroreVirtuale(const std::string& operazione)
{
    segnalaErrore(0, "Virtual function called: %s", operazione);
    return -1;
}

char* duplicaStringa(const char* testo)
{
    if (!testo)
        return nullptr;
    // The count includes the terminator, so memcpy copies it as well.
    size_t n = std::strlen(testo) + 1;
    char* copia = new char[n];
    std::memcpy(copia, testo, n);
    return copia;
}

std::string& togliAmpersand(std::string& testo)
{
    std::string r;
    // Pairs go too: "A&&B" becomes "AB", whereas nomeCampoPulito keeps one "&".
    for (char c : testo)
        if (c != '&')
            r += c;
    testo = r;
    return testo;
}

std::string elencoFrase(const std::vector<std::string>& voci, const std::string& separatore)
{
    std::string r;
    // The first position is tested before the last, so a single item gets no " e " in front.
    for (size_t i = 0; i < voci.size(); ++i)
        r += (i == 0 ? "" : i + 1 == voci.size() ? " e " : separatore) + voci[i];
    return r;
}
