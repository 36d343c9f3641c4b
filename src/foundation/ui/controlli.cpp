/*
 * Fills and reads the plain controls of dialogs, converting between std::string or numbers and
 * what Qt shows. Captions and tool tips come from numbered texts, while the range hint of a field
 * is stored on the control itself, where CampoEdit::controlla later picks it up for its error
 * message. The shorter setters pass an empty hint to the fuller ones, which leaves a hint set
 * earlier in place. Setting button captions again is harmless, because the help shortcut is
 * created once per button.
 */
#include "foundation/ui/controlli.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/gruppo_radio.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QShortcut>
#include <QPushButton>
#include <QTableWidget>
#include <QVariant>

namespace {
// Key of the dynamic property that holds the hint; writer and reader must use the same one, or the
// hint reads back empty.
const char* const proprietaHint = "quzHint";

QString testoQt(int numero)
{
    return QString::fromStdString(caricaTesto(numero));
}

void impostaPulsante(QAbstractButton* b, const QString& testo, int numeroHint)
{
    if (!b)
        return;
    b->setText(testo);
    b->setToolTip(testoQt(numeroHint));
}

// F1 anywhere in the form presses its help button. The captions are set again when a
// dialog is placed or shown, and a second F1 shortcut would make both ambiguous and mute.
void tastoGuida(QAbstractButton* aiuto)
{
    // The object name marks the shortcut, so that a later call finds it among the button's direct
    // children and adds no other.
    const QString nome = QStringLiteral("tastoGuida");
    if (!aiuto || aiuto->findChild<QShortcut*>(nome, Qt::FindDirectChildrenOnly))
        return;
    // The button is the shortcut's parent: both are destroyed together, so the pointer captured
    // below cannot outlive the button.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), aiuto);
    f1->setObjectName(nome);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, aiuto, [aiuto] {
        if (aiuto->isEnabled())
            aiuto->click();
    });
}
}

void impostaSuggerimento(QWidget* controllo, const std::string& testo)
{
    controllo->setProperty(proprietaHint, QString::fromStdString(testo));
}

std::string suggerimento(const QWidget* controllo)
{
    // A control that was given no hint yields an empty string, since an unset property converts to
    // one.
    return controllo->property(proprietaHint).toString().toStdString();
}

void impostaLunghezzaMassima(QLineEdit* edit, int lunghezza)
{
    // 32767 is QLineEdit's own default limit; zero and negative lengths both restore it.
    edit->setMaxLength(lunghezza > 0 ? lunghezza : 32767);
}

void impostaCheckBox(QCheckBox* casella, bool stato)
{
    casella->setChecked(stato);
}

void impostaRadioGroupHint(GruppoRadio* gruppo, const std::string& hint, int indice)
{
    // The index is applied in any case; an empty hint means "leave the present one", so a hint
    // cannot be cleared through this call.
    gruppo->setItemIndex(indice);
    if (!hint.empty())
        impostaSuggerimento(gruppo, hint);
}

void impostaRadioGroup(GruppoRadio* gruppo, int indice)
{
    impostaRadioGroupHint(gruppo, "", indice);
}

void impostaEditTestoHint(QLineEdit* edit, const std::string& hint, const std::string& testo,
                          int lunghezzaMassima)
{
    edit->setText(QString::fromStdString(testo));
    impostaLunghezzaMassima(edit, lunghezzaMassima);
    if (!hint.empty())
        impostaSuggerimento(edit, hint);
}

void impostaEditTesto(QLineEdit* edit, const std::string& testo, int lunghezzaMassima)
{
    impostaEditTestoHint(edit, "", testo, lunghezzaMassima);
}

void impostaEditNumero(QLineEdit* edit, double valore, double minimo, double massimo,
                       int lunghezzaMassima, int decimali)
{
    edit->setText(QString::fromStdString(testoValore(valore, decimali)));
    impostaLunghezzaMassima(edit, lunghezzaMassima);
    // The range goes only into the hint: typing a value outside it is not prevented here, and the
    // readers below do not compare against it.
    impostaSuggerimento(edit, suggerimentoIntervallo(minimo, massimo, decimali));
}

double leggiEditDouble(const QLineEdit* edit)
{
    return valoreCampo(edit->text().toStdString());
}

int leggiEditIntero(const QLineEdit* edit)
{
    return interoCampo(edit->text().toStdString());
}

void adattaLarghezzaColonna(QTableWidget* griglia, int colonna, int primaRiga)
{
    // Widths are measured with the grid's font, so a cell with a larger font of its own is not
    // accounted for.
    QFontMetrics misura(griglia->font());
    int massima = 0;
    for (int r = primaRiga; r < griglia->rowCount(); ++r)
        if (const QTableWidgetItem* cella = griglia->item(r, colonna))
            massima = std::max(massima, misura.horizontalAdvance(cella->text()));
    // The heading rows above as they show: a formatted heading by its label's width (its
    // widest line), a plain one by its text; a column of empty cells under "Descrizione"
    // was 12 pixels wide.
    for (int r = 0; r < std::min(primaRiga, griglia->rowCount()); ++r) {
        // A cell can hold both a widget and an item; the widget is what shows, so it decides the
        // width.
        if (const QWidget* etichetta = griglia->cellWidget(r, colonna))
            massima = std::max(massima, etichetta->sizeHint().width());
        else if (const QTableWidgetItem* cella = griglia->item(r, colonna))
            massima = std::max(massima, misura.horizontalAdvance(cella->text()));
    }
    // A widest text of 80 pixels gives a column of 92.
    int larghezza = massima + 12;
    // The header's own minimum would widen a narrow column.
    QHeaderView* intestazione = griglia->horizontalHeader();
    // The minimum belongs to the whole header, so it is only ever lowered: with 30 and a column of
    // 20 it becomes 20. Raising it for a wide column would widen the narrow ones.
    if (intestazione->minimumSectionSize() > larghezza)
        intestazione->setMinimumSectionSize(larghezza);
    griglia->setColumnWidth(colonna, larghezza);
}

void impostaPulsantiStandard(QAbstractButton* ok, QAbstractButton* annulla,
                             QAbstractButton* aiuto)
{
    impostaPulsante(ok, testoQt(10241), 10242);
    impostaPulsante(annulla, testoQt(10246), 10247);
    // The ampersand makes Alt+? press the button, in addition to the F1 set up next.
    impostaPulsante(aiuto, "&?", 10249);
    tastoGuida(aiuto);
    // Return presses OK wherever the focus is (the modal-form base keeps the other
    // buttons from taking it); Escape cancels through the form itself.
    if (auto* pulsante = qobject_cast<QPushButton*>(ok))
        pulsante->setDefault(true);
}

void impostaPulsantiSequenza(QAbstractButton* indietro, QAbstractButton* okAvanti,
                             QAbstractButton* annullaAvanti, QAbstractButton* aiuto)
{
    // Unlike the standard set, no button is made the default here.
    impostaPulsante(indietro, testoQt(10262), 10263);
    impostaPulsante(okAvanti, testoQt(10258), 10259);
    impostaPulsante(annullaAvanti, testoQt(10260), 10261);
    impostaPulsante(aiuto, "&?", 10249);
    tastoGuida(aiuto);
}

void impostaVoceBarra(int numero, QAction* voce, int comando, bool mostra)
{
    if (!voce)
        return;
    // Leaves before the texts and the command are touched, so a hidden item keeps those it had.
    if (!mostra) {
        voce->setVisible(false);
        voce->setEnabled(false);
        return;
    }
    // Texts go in pairs, the hint right after its caption: item 100 would take 100 and 101.
    QString hint = testoQt(numero + 1);
    voce->setText(testoQt(numero));
    voce->setToolTip(hint);
    voce->setStatusTip(hint);
    voce->setData(comando);
}

void impostaVoceBarra2(int numero, QAction* voce1, QAction* voce2, int comando, bool mostra)
{
    // Since null items are skipped, a command present in only one of the two places can pass null
    // for the other.
    impostaVoceBarra(numero, voce1, comando, mostra);
    impostaVoceBarra(numero, voce2, comando, mostra);
}

void impostaNomePulsante(QAbstractButton* pulsante, const std::string& testo)
{
    pulsante->setAccessibleName(QString::fromStdString(testo));
    pulsante->setToolTip(QString::fromStdString(testo));
}
