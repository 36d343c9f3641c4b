/*
 * Gives the item views of a form their accessible names. Captions are first gathered by buddy,
 * then each focusable view still without a name takes its caption or else the title of the group
 * box directly around it.
 */
#include "platform/ui/nomi_viste.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocumentFragment>

namespace {
// A caption as it reads: rich text as plain text, "&" of a mnemonic and a closing colon dropped.
QString testoDidascalia(const QString& testo)
{
    QString t = Qt::mightBeRichText(testo) ? QTextDocumentFragment::fromHtml(testo).toPlainText() : testo;
    // The doubled "&&" is parked as U+0001 while single ones are removed, then returns as one "&":
    // "R&&D &list:" ends as "R&D list".
    t.replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), "&");
    t = t.simplified();
    if (t.endsWith(':'))
        t.chop(1);
    return t.trimmed();
}
}  // namespace

void nominaViste(QWidget& forma)
{
    QHash<QWidget*, QString> didascalie;
    for (QLabel* l : forma.findChildren<QLabel*>())
        if (l->buddy())
            didascalie[l->buddy()] = testoDidascalia(l->text());
    for (QAbstractItemView* v : forma.findChildren<QAbstractItemView*>()) {
        if (!v->accessibleName().isEmpty() || v->focusPolicy() == Qt::NoFocus)
            continue;
        QString nome = didascalie.value(v);
        if (nome.isEmpty())
            if (auto* gruppo = qobject_cast<QGroupBox*>(v->parentWidget()))
                nome = testoDidascalia(gruppo->title());
        if (!nome.isEmpty())
            v->setAccessibleName(nome);
    }
}
