/*
 * Stores the places of dialogs and windows as integers in the profile file nomeFileIni and reads
 * them back. Every access goes through leggi and scrivi, and the places read are checked against
 * the present screen size, which may differ from the one they were saved on. Dialogs share one
 * section, while windows pass the name of their own.
 */
#include "foundation/posizione_finestre.h"

#include "foundation/globali.h"
#include "foundation/schermo.h"
#include "platform/profilo.h"

namespace {
const char* const sezioneDialoghi = "DIMDLG";

int leggi(const std::string& sezione, const char* chiave, int predefinito)
{
    return leggiProfiloIntero(sezione, chiave, predefinito, nomeFileIni);
}

void scrivi(const std::string& sezione, const char* chiave, int valore)
{
    scriviProfiloIntero(sezione, chiave, valore, nomeFileIni);
}
}

void posizioneDialogo(int larghezza, int altezza, int& top, int& left)
{
    DimensioniSchermo s = dimensioniSchermo();
    top = leggi(sezioneDialoghi, "top", 95);
    left = leggi(sezioneDialoghi, "left", s.larghezza - larghezza);
    // A width of 0 means none was saved and turns off the shift below. On a 1024 wide screen, a
    // saved left of 600 and width of 400 put a dialog 300 wide at 700, so its right edge is again
    // at 1000.
    int salvata = leggi(sezioneDialoghi, "width", 0);
    if (top < 0)
        top = 95;
    else if (top + altezza > s.altezza)
        top = s.altezza - altezza;
    if (left < 0)
        left = 0;
    // A dialog on the right half keeps its right edge where the last saved one had it.
    if (s.larghezza * 0.5 < left + larghezza / 2 && salvata != 0)
        left = left + salvata - larghezza;
    // Checked last, because the shift above moves left further right when the saved dialog was
    // wider than this one.
    if (left > s.larghezza - larghezza)
        left = s.larghezza - larghezza;
}

bool posizioneDialogoSalvata()
{
    // A default far outside any screen tells a missing entry from a stored one, 0 and small
    // negative positions included.
    constexpr int assente = -1000000;
    return leggi(sezioneDialoghi, "left", assente) != assente && leggi(sezioneDialoghi, "top", assente) != assente;
}

void salvaPosizioneDialogoValori(int top, int left, int larghezza)
{
    scrivi(sezioneDialoghi, "top", top);
    scrivi(sezioneDialoghi, "left", left);
    scrivi(sezioneDialoghi, "width", larghezza);
}

void salvaPosizioneFinestra(int top, int left, int altezza, int larghezza,
                            const std::string& sezione)
{
    scrivi(sezione, "top", top);
    scrivi(sezione, "left", left);
    scrivi(sezione, "heigh", altezza);
    scrivi(sezione, "width", larghezza);
}

void salvaPosizioneFinestraStato(int top, int left, int altezza, int larghezza,
                                 unsigned char stato, const std::string& sezione)
{
    scrivi(sezione, "Winstato", stato);
    // For the other states the entries of the last normal place stay in the section as they were.
    if (stato == 0)
        salvaPosizioneFinestra(top, left, altezza, larghezza, sezione);
}

void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza,
                            const std::string& sezione)
{
    DimensioniSchermo s = dimensioniSchermo();
    top = leggi(sezione, "top", top);
    left = leggi(sezione, "left", left);
    altezza = leggi(sezione, "heigh", altezza);
    larghezza = leggi(sezione, "width", larghezza);
    // The height tested is the one just read, so a saved height too large for the screen also
    // leads to centring.
    if (top < 0 || top + altezza > s.altezza)
        top = (s.altezza - altezza) / 2;
    if (left < 0 || left + larghezza > s.larghezza)
        left = (s.larghezza - larghezza) / 2;
}

void leggiPosizioneFinestraDefault(int& top, int& left, int& altezza, int& larghezza,
                                   const std::string& sezione)
{
    DimensioniSchermo s = dimensioniSchermo();
    // The default -1 fails the tests below, so a missing entry and an unusable one take the same
    // path.
    top = leggi(sezione, "top", -1);
    left = leggi(sezione, "left", -1);
    altezza = leggi(sezione, "heigh", -1);
    larghezza = leggi(sezione, "width", -1);
    // A size missing on its own (a hand-edited file) counts as missing too.
    if (top < 0 || altezza <= 0 || top + altezza > s.altezza) {
        // Height and width are judged apart, so a good top and height survive a bad left. A 768
        // high screen gives 499 and a top of 134.
        altezza = static_cast<int>(s.altezza * 0.65);
        top = (s.altezza - altezza) / 2;
    }
    if (!(left >= 0 && larghezza > 0 && left + larghezza <= s.larghezza)) {
        larghezza = static_cast<int>(s.larghezza * 0.75);
        left = (s.larghezza - larghezza) / 2;
    }
}

void leggiPosizioneFinestraStato(int& top, int& left, int& altezza, int& larghezza,
                                 unsigned char& stato, const std::string& sezione)
{
    // Read before the place, since the state decides whether the place is read at all.
    stato = static_cast<unsigned char>(leggi(sezione, "Winstato", stato));
    if (stato == 0)
        leggiPosizioneFinestraDefault(top, left, altezza, larghezza, sezione);
}
