#pragma once
// Access keys of a window's menus: Alt and a letter reach one item of a menu, never the
// first of two. Each menu of the bar, and each of their submenus, is read as the user
// sees it (hidden items and separators have no key).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace tastiAccesso {

// "Menu: item | item" for each letter two visible items of one menu share.
inline void collisioni(QMenu* m, std::vector<std::string>& trovate)
{
    static const QRegularExpression tasto("&[^&]");
    std::map<QChar, QStringList> lettere;
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString t = a->text();
        const qsizetype i = t.indexOf(tasto);
        if (i >= 0)
            lettere[t.at(i + 1).toLower()] << t;
        if (a->menu())
            collisioni(a->menu(), trovate);
    }
    for (const auto& [lettera, voci] : lettere)
        if (voci.size() > 1)
            trovate.push_back(m->title().toStdString() + ": " + voci.join(" | ").toStdString());
}

inline std::vector<std::string> collisioni(QMenuBar* barra)
{
    std::vector<std::string> trovate;
    for (QAction* a : barra->actions())
        if (a->menu())
            collisioni(a->menu(), trovate);
    return trovate;
}

}  // namespace tastiAccesso
