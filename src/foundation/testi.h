#pragma once
// Every visible text is a numbered entry of the string table; these load a text by number,
// format it printf-style and show message boxes by number. A missing or empty text never
// fails silently: it opens the error-report dialog with its number.
#include <string>
#include <type_traits>
#include <vector>

// Loads "NUMBER<TAB>TEXT" lines (UTF-8; escapes \t, \n, \\). false when unreadable.
bool caricaTabellaTesti(const std::string& percorso);
// The raw text of a number, empty when the table has none.
std::string testoGrezzo(int numero);

namespace dettaglio {
template <typename T>
auto argomentoC(const T& v)
{
    if constexpr (std::is_same_v<std::decay_t<T>, std::string>)
        return v.c_str();
    else
        return v;
}
// printf of a loaded text; a text with no arguments comes out as it is ("%%" aside). The
// format is a pointer: va_start on a reference parameter is undefined behaviour.
std::string formattaV(const char* formato, ...);
std::string senzaArgomenti(const std::string& formato);
}

// Formats like printf; std::string arguments are passed as their characters.
template <typename... A>
std::string formatta(const std::string& formato, const A&... argomenti)
{
    if constexpr (sizeof...(A) == 0)
        return dettaglio::senzaArgomenti(formato);
    else
        return dettaglio::formattaV(formato.c_str(), dettaglio::argomentoC(argomenti)...);
}

// The text of a number formatted with the arguments; "Not Assigned" when missing.
bool testoMancante(int numero, const char* sezione);  // reports a missing text
template <typename... A>
std::string caricaTesto(int numero, const A&... argomenti)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) {
        testoMancante(numero, nullptr);
        return "Not Assigned";
    }
    return formatta(t, argomenti...);
}

// caricaTesto into the caller's text, which it returns.
template <typename... A>
std::string& caricaTestoBuf(int numero, std::string& buffer, const A&... argomenti)
{
    buffer = caricaTesto(numero, argomenti...);
    return buffer;
}

// Unformatted texts in two buffers of their own, so a caller can hold two at once.
const char* caricaTestoStatico(int numero);
const char* caricaTestoStatico2(int numero);

// Message boxes with a ready text or a format.
int erroreTesto(const std::string& testo);
int avvisoTesto(const std::string& testo);
template <typename... A>
int erroreFmt(const std::string& formato, const A&... a) { return erroreTesto(formatta(formato, a...)); }
template <typename... A>
int avvisoFmt(const std::string& formato, const A&... a) { return avvisoTesto(formatta(formato, a...)); }

// Boxes by text number. A missing text opens the error-report dialog with
// "Section=Errors|Warnings; Key=N" and shows no box; the questions then answer IDNO.
void mostraBoxId(int numero, int tipo, const std::string& testo);
int domandaBoxId(int numero, int tipo, const std::string& testo);
template <typename... A>
void erroreId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Errors"); return; }
    mostraBoxId(numero, 0, formatta(t, a...));
}
template <typename... A>
void avvisoId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Warnings"); return; }
    mostraBoxId(numero, 1, formatta(t, a...));
}
template <typename... A>
int domandaId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Warnings"); return 7; }
    return domandaBoxId(numero, 0, formatta(t, a...));
}
template <typename... A>
int domandaErroreId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Errors"); return 7; }
    return domandaBoxId(numero, 1, formatta(t, a...));
}
// A yes/no question whose default is No, for an answer that loses data: Return keeps them.
template <typename... A>
int domandaNoId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Warnings"); return 7; }
    return domandaBoxId(numero, 3, formatta(t, a...));
}
// A yes/no question after an outcome, its icon the outcome's: information when it is good,
// a warning when it is not.
template <typename... A>
int domandaEsitoId(bool buono, int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Warnings"); return 7; }
    return domandaBoxId(numero, buono ? 4 : 5, formatta(t, a...));
}
// The same with its text already made.
inline int domandaEsitoTesto(bool buono, int numero, const std::string& testo)
{
    return domandaBoxId(numero, buono ? 4 : 5, testo);
}
// A yes/no/cancel question by number (IDYES, IDNO, IDCANCEL); missing text answers IDCANCEL.
template <typename... A>
int domandaAnnullaId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) { testoMancante(numero, "Warnings"); return 2; }
    return domandaBoxId(numero, 2, formatta(t, a...));
}

// The error-report dialog with an explanation type (0, 1 internal; 2 missing text).
template <typename... A>
void segnalaErrore(int tipo, const std::string& formato, const A&... a);
void segnalaErroreTesto(int tipo, const std::string& messaggio);
template <typename... A>
void segnalaErrore(int tipo, const std::string& formato, const A&... a)
{
    segnalaErroreTesto(tipo, formatta(formato, a...));
}
// Shows the report only while "eseguiDebug.txt" exists in the current folder; 1 when shown.
int messaggioDebugTesto(int tipo, const std::string& messaggio);
template <typename... A>
int messaggioDebug(int tipo, const std::string& formato, const A&... a)
{
    return messaggioDebugTesto(tipo, formatta(formato, a...));
}
// Default body of a base operation a derived class has not supplied; returns -1.
int erroreVirtuale(const std::string& operazione);

// A new copy of the text, to be freed with delete[]; null for null.
char* duplicaStringa(const char* testo);

// The items as a sentence lists them: "a", "a e b", "a, b e c" (the separator before the
// last but one given).
std::string elencoFrase(const std::vector<std::string>& voci, const std::string& separatore = ", ");

// Removes every '&' of a caption, in place, and returns it.
std::string& togliAmpersand(std::string& testo);
