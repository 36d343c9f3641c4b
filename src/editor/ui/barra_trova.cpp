/*
 * Searches the editor's document from a small bar and shows the result as the editor's selection.
 * The buttons and the keys caught by the event filter all end in trova, which keeps no position of
 * its own: each search starts from the editor's cursor, so moving the caret moves the search.
 */
#include "editor/ui/barra_trova.h"

#include "editor/ui/pulsante_barra.h"
#include "foundation/testi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace {
QString testo(int numero)
{
    return QString::fromStdString(caricaTesto(numero));
}
}  // namespace

BarraTrova::BarraTrova(QTextEdit* editor, QWidget* genitore) : QWidget(genitore), editor_(editor)
{
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(4, 2, 4, 2);
    auto* etichetta = new QLabel(testo(10119), this);
    riga->addWidget(etichetta);
    campo = new QLineEdit(this);
    campo->setMinimumWidth(240);
    etichetta->setBuddy(campo);
    riga->addWidget(campo);
    successivo = pulsanteBarra(this, riga, testo(10121));
    precedente = pulsanteBarra(this, riga, testo(10122));
    esito = new QLabel(this);
    riga->addWidget(esito);
    riga->addStretch();
    chiusura = pulsanteBarra(this, riga, testo(10123));
    // The filter sees Enter and Escape before the field handles them.
    campo->installEventFilter(this);
    connect(successivo, &QToolButton::clicked, this, [this] { trova(true); });
    connect(precedente, &QToolButton::clicked, this, [this] { trova(false); });
    connect(chiusura, &QToolButton::clicked, this, [this] { chiudi(); });
    // A new text is a new search: the old word goes.
    connect(campo, &QLineEdit::textEdited, esito, &QLabel::clear);
    // Hidden explicitly, the bar stays hidden when its parent is shown, until apri.
    hide();
}

void BarraTrova::apri()
{
    QString scelto = editor_->textCursor().selectedText();
    // A selection across paragraphs holds a paragraph separator: no text to look for.
    if (!scelto.isEmpty() && scelto.size() <= 80 && !scelto.contains(QChar::ParagraphSeparator))
        campo->setText(scelto);
    // setText doesn't emit textEdited, so the old outcome must be cleared here.
    esito->clear();
    show();
    campo->setFocus();
    campo->selectAll();
}

void BarraTrova::chiudi()
{
    hide();
    editor_->setFocus();
}

bool BarraTrova::trova(bool avanti)
{
    const QString cercato = campo->text();
    esito->clear();
    if (cercato.isEmpty())
        return false;
    QTextDocument* doc = editor_->document();
    const QTextDocument::FindFlags verso = avanti ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
    // The search leaves from the end of the selection going forward and from its start going back,
    // so repeating it moves past the match just selected. No case flag is given: upper and lower
    // case match alike.
    QTextCursor c = doc->find(cercato, editor_->textCursor(), verso);
    if (c.isNull()) {
        // Round the end: from the start going forward, from the end going back.
        QTextCursor capo(doc);
        if (!avanti)
            capo.movePosition(QTextCursor::End);
        // This second pass covers the whole document, so a single match that is already selected
        // is found again and still counts as a success.
        c = doc->find(cercato, capo, verso);
    }
    if (c.isNull()) {
        esito->setText(testo(10120));
        return false;
    }
    // The match becomes the selection, which is where the next call starts.
    editor_->setTextCursor(c);
    editor_->ensureCursorVisible();
    return true;
}

bool BarraTrova::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == campo && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            trova(!(tasto->modifiers() & Qt::ShiftModifier));
            // The key stops here, so it can't also reach the field or the window.
            return true;
        }
        if (tasto->key() == Qt::Key_Escape) {
            chiudi();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
