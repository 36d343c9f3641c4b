#pragma once
// Set-up both programs and the test mains run right after the application object exists.
#include <string>

// Numbers are printed and parsed with a '.', whatever the desktop's language.
void impostaLocaleNumerico();
// Qt's own dialogs and buttons (file, font, colour, print and page dialogs; Yes, No and
// Cancel) in Italian, from the distribution's Qt translations. false when they are missing.
bool installaTraduzioniQt();
// The folder of the shipped read-only data (strings, tables, profile library): the
// "share/quzeto" folder beside the executable's folder, or the source tree's data folder
// when the program runs from its build.
std::string cartellaDatiInstallati();
// The folder of what the build makes for the install (the printable manual): the shipped
// data folder once installed, the build's own folder when the program runs from its build.
std::string cartellaDatiGenerati();

class QWidget;
// When the environment holds QUZ_ANNUNCIA_FINESTRA, writes "finestra visibile: <title>"
// on the standard output once the window is on the screen (the start-up test waits for it).
void annunciaFinestraVisibile(QWidget& finestra);
// The same for a message box: "box mostrato: <text>", its line breaks as blanks.
void annunciaBoxMostrato(QWidget& box, const std::string& testo);
