#pragma once
// What the accessibility tools (screen readers, test drivers) read of a shown window: every
// control the focus can reach needs a name, no name or value may carry markup ("<Br>",
// "<sub>"), and no number may read as a negative zero ("Mx=-0.0"). Each page of a tab widget
// is visited in turn.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

#include <string>
#include <vector>

namespace nomiAccessibili {

inline bool conMarcatori(const QString& t)
{
    static const QRegularExpression marcatore("<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*[^<>]*>");
    return marcatore.match(t).hasMatch();
}

// "-0", "-0.0", "-0,00" standing as a number of their own, not "-0.05" nor "10-0.5".
inline bool zeroNegativo(const QString& t)
{
    // A number stands alone: "-0" inside a word (a temporary folder "quzeto-test-0s6WwV" in
    // a title) is no number.
    static const QRegularExpression meno("(^|[^0-9.,\\w])-0([.,]0*)?(?![0-9\\w]|[.,][0-9])");
    return meno.match(t).hasMatch();
}

// The roles of the cells of a grid or a list: an empty cell is no fault.
inline bool cella(QAccessible::Role r)
{
    return r == QAccessible::Cell || r == QAccessible::ColumnHeader || r == QAccessible::RowHeader
           || r == QAccessible::ListItem || r == QAccessible::TreeItem;
}

inline std::string descrivi(QAccessibleInterface* i)
{
    QObject* o = i->object();
    std::string d = o ? std::string(o->metaObject()->className()) : std::string("(item)");
    if (o && !o->objectName().isEmpty())
        d += " \"" + o->objectName().toStdString() + "\"";
    else if (!o)
        d += " of role " + std::to_string(int(i->role()));
    if (const QString v = i->text(QAccessible::Value); !v.isEmpty())
        d += " showing \"" + v.toStdString() + "\"";
    return d;
}

// A name of its own, or a caption that labels it (a label whose buddy it is). A list box's
// name is the text it shows: only a caption or a name of its own names it.
inline bool nominato(QAccessibleInterface* i, QWidget* widget)
{
    if (widget && !widget->accessibleName().trimmed().isEmpty())
        return true;
    for (const auto& r : i->relations(QAccessible::Label))
        if (r.first && !r.first->text(QAccessible::Name).trimmed().isEmpty())
            return true;
    return i->role() != QAccessible::ComboBox && !i->text(QAccessible::Name).trimmed().isEmpty();
}

inline void visita(QAccessibleInterface* i, const std::string& finestra, std::vector<std::string>& difetti,
                   int profondita = 0)
{
    if (!i || !i->isValid() || profondita > 40)
        return;
    const QAccessible::State s = i->state();
    if (s.invisible)
        return;
    const QAccessible::Role ruolo = i->role();
    const QString nome = i->text(QAccessible::Name), valore = i->text(QAccessible::Value);
    const bool finestraStessa = ruolo == QAccessible::Window || ruolo == QAccessible::Dialog;
    // A control disabled now is reached once enabled; a widget that hands its focus on (a tab
    // widget to its tabs) is never reached itself.
    auto* widget = qobject_cast<QWidget*>(i->object());
    const bool raggiunto = widget ? widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy() : s.focusable;
    // The edit line of a list box is read as the list box.
    const bool dellaLista = widget && qobject_cast<QComboBox*>(widget->parentWidget());
    if (raggiunto && !finestraStessa && !cella(ruolo) && !dellaLista && !nominato(i, widget))
        difetti.push_back(finestra + ": " + descrivi(i) + " has no accessible name");
    for (const QString& t : {nome, valore}) {
        if (conMarcatori(t))
            difetti.push_back(finestra + ": " + descrivi(i) + " reads \"" + t.toStdString() + "\" with markup");
        if (zeroNegativo(t))
            difetti.push_back(finestra + ": " + descrivi(i) + " reads \"" + t.toStdString() + "\", a negative zero");
    }
    for (int k = 0; k < i->childCount(); ++k)
        visita(i->child(k), finestra, difetti, profondita + 1);
}

// The faults of the window as it is shown now, on each page of its tab widgets.
inline std::vector<std::string> difetti(QWidget& w)
{
    const std::string finestra = std::string(w.metaObject()->className()) + " \"" + w.windowTitle().toStdString() + "\"";
    std::vector<std::string> r;
    auto una = [&] {
        QApplication::processEvents();
        visita(QAccessible::queryAccessibleInterface(&w), finestra, r);
    };
    una();
    for (QTabWidget* schede : w.findChildren<QTabWidget*>()) {
        const int prima = schede->currentIndex();
        for (int p = 0; p < schede->count(); ++p)
            if (p != prima && schede->isTabEnabled(p) && schede->isTabVisible(p)) {
                schede->setCurrentIndex(p);
                una();
            }
        schede->setCurrentIndex(prima);
    }
    // A fault seen on several pages is one fault.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

}  // namespace nomiAccessibili
