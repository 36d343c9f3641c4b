#pragma once
// Setters and readers for the plain controls of dialogs, the captions and hints of the
// standard buttons and of menu and tool-bar items, and a grid column fitter.
//
// A control's "hint" here is the text a field's range message quotes: it is kept on the
// control, not shown as a tool tip. Buttons and bar items show theirs as tool tips.
#include <string>

class GruppoRadio;
class QAbstractButton;
class QAction;
class QCheckBox;
class QLineEdit;
class QTableWidget;
class QWidget;

void impostaSuggerimento(QWidget* controllo, const std::string& testo);
std::string suggerimento(const QWidget* controllo);

// The edit's maximum number of characters; 0 means no limit.
void impostaLunghezzaMassima(QLineEdit* edit, int lunghezza);
void impostaCheckBox(QCheckBox* casella, bool stato);
// Selects the item; sets the hint when the text is not empty.
void impostaRadioGroupHint(GruppoRadio* gruppo, const std::string& hint, int indice);
void impostaRadioGroup(GruppoRadio* gruppo, int indice);
void impostaEditTestoHint(QLineEdit* edit, const std::string& hint, const std::string& testo,
                          int lunghezzaMassima);
void impostaEditTesto(QLineEdit* edit, const std::string& testo, int lunghezzaMassima);
// Writes the value with the decimals and sets the range hint " (min ÷ max)".
void impostaEditNumero(QLineEdit* edit, double valore, double minimo, double massimo,
                       int lunghezzaMassima, int decimali);
double leggiEditDouble(const QLineEdit* edit);
int leggiEditIntero(const QLineEdit* edit);

// A button that shows only an arrow or a picture: the text is its name for the accessibility
// tools and its tool tip.
void impostaNomePulsante(QAbstractButton* pulsante, const std::string& testo);

// The widest text of the column from the first row to the last, plus 12 pixels.
void adattaLarghezzaColonna(QTableWidget* griglia, int colonna, int primaRiga);

// Captions and hints of OK, Cancel and Help (texts 10241/10242, 10246/10247, "&?"/10249);
// each button may be null. OK becomes the form's default button.
void impostaPulsantiStandard(QAbstractButton* ok, QAbstractButton* annulla,
                             QAbstractButton* aiuto);
// The guided sequence's back, OK-and-next, cancel-and-next and Help buttons.
void impostaPulsantiSequenza(QAbstractButton* indietro, QAbstractButton* okAvanti,
                             QAbstractButton* annullaAvanti, QAbstractButton* aiuto);

// With mostra set: caption text N, hint and description text N+1, and the command number
// as the item's data; otherwise the item is hidden and disabled. Items may be null.
void impostaVoceBarra(int numero, QAction* voce, int comando, bool mostra);
void impostaVoceBarra2(int numero, QAction* voce1, QAction* voce2, int comando, bool mostra);
