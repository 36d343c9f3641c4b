#pragma once
// The common dialogs of the settings forms: a colour, a font, a program to start. Each
// goes through a replaceable chooser, so that a driven form never waits for the user.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

struct FontScelto {
    std::string nome;
    int dimensione = 10;
    uint8_t stile = 0;    // bit 0 bold, 1 italic, 2 underline, 3 strikeout
    int colore = 0;       // 0x00BBGGRR
    bool effetti = true;  // false: the dialog offers no colour
};

namespace dialoghiComuni {
// Each returns false when the user cancelled; the value is then left as it was.
using SceltaColore = std::function<bool(uint32_t& colore, QWidget* genitore)>;
using SceltaFont = std::function<bool(FontScelto& font, QWidget* genitore)>;
using SceltaProgramma = std::function<bool(std::string& percorso, const std::string& titolo, QWidget* genitore)>;

bool scegliColore(uint32_t& colore, QWidget* genitore);
bool scegliFont(FontScelto& font, QWidget* genitore);
// Any file: the programs of the desktop carry no extension.
bool scegliProgramma(std::string& percorso, const std::string& titolo, QWidget* genitore);

// Replace the choosers (an empty function restores the standard dialog).
void sostituisci(SceltaColore colore, SceltaFont font, SceltaProgramma programma);
}
