#pragma once
// The find bar under the editor: a text to look for, the next and previous place it stands
// in the document (from the caret, round the end), and a word when it stands nowhere.
// Enter goes to the next place, Shift+Enter to the previous one, Escape closes the bar and
// gives the editor back its caret.
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

class BarraTrova : public QWidget {
    Q_OBJECT
public:
    BarraTrova(QTextEdit* editor, QWidget* genitore);

    // Shows the bar with the field ready for typing; a short selection of one line is the
    // text proposed.
    void apri();
    void chiudi();
    // Selects the next (or previous) place of the text; false when it stands nowhere.
    bool trova(bool avanti = true);

    QLineEdit* campo;
    QToolButton* successivo;
    QToolButton* precedente;
    QToolButton* chiusura;
    QLabel* esito;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QTextEdit* editor_;
};
