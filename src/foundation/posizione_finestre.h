#pragma once
// Where dialogs and windows reopen: integer entries of the program's profile file, in
// pixels of the primary screen. The data dialogs share the section "DIMDLG" (top, left,
// width); larger windows keep their own section (top, left, "heigh", width, "Winstato").
#include <string>

// The place of a data dialog of the given size, from "DIMDLG", held on the screen.
void posizioneDialogo(int larghezza, int altezza, int& top, int& left);
// Whether "DIMDLG" holds a place already (a data dialog was closed before).
bool posizioneDialogoSalvata();
// Stores a data dialog's place into "DIMDLG".
void salvaPosizioneDialogoValori(int top, int left, int larghezza);

void salvaPosizioneFinestra(int top, int left, int altezza, int larghezza,
                            const std::string& sezione);
// Writes the state (0 normal, 1 minimised, 2 maximised); the position only for state 0,
// so that a maximised window reopens where it last was normal.
void salvaPosizioneFinestraStato(int top, int left, int altezza, int larghezza,
                                 unsigned char stato, const std::string& sezione);

// Reads the place with the caller's values as defaults and centres what lies off screen.
void leggiPosizioneFinestra(int& top, int& left, int& altezza, int& larghezza,
                            const std::string& sezione);
// Reads the place; what is missing or off screen becomes a centred window of 65 % of
// the screen's height and 75 % of its width.
void leggiPosizioneFinestraDefault(int& top, int& left, int& altezza, int& larghezza,
                                   const std::string& sezione);
// Reads the state with the caller's as default; for a normal window the place as
// leggiPosizioneFinestraDefault does, otherwise the four values stay untouched.
void leggiPosizioneFinestraStato(int& top, int& left, int& altezza, int& larghezza,
                                 unsigned char& stato, const std::string& sezione);
