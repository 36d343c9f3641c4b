/*
 * Lets a set of radio buttons be read and set by position on top of a Qt button group.
 * aggiungiVoce gives each button the count so far as its id, so ids run 0, 1, 2 in the order of
 * adding, and every lookup rests on that. The signal follows clicks, so setItemIndex does not
 * raise it.
 */
#include "foundation/ui/gruppo_radio.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

GruppoRadio::GruppoRadio(QWidget* genitore) : QGroupBox(genitore), gruppo_(new QButtonGroup(this))
{
    // Built on the group box, the layout becomes its own; aggiungiVoce finds it through layout().
    new QVBoxLayout(this);
    connect(gruppo_, &QButtonGroup::idClicked, this, &GruppoRadio::cambiato);
}

GruppoRadio::GruppoRadio(const QString& titolo, const QStringList& voci, QWidget* genitore)
    : GruppoRadio(genitore)
{
    setTitle(titolo);
    for (const auto& v : voci)
        aggiungiVoce(v);
}

QRadioButton* GruppoRadio::aggiungiVoce(const QString& testo)
{
    auto* r = new QRadioButton(testo, this);
    // The count is taken before the button joins, so the third item gets id 2.
    gruppo_->addButton(r, conteggio());
    layout()->addWidget(r);
    return r;
}

int GruppoRadio::conteggio() const
{
    return static_cast<int>(gruppo_->buttons().size());
}

QRadioButton* GruppoRadio::voce(int indice) const
{
    return qobject_cast<QRadioButton*>(gruppo_->button(indice));
}

int GruppoRadio::itemIndex() const
{
    return gruppo_->checkedId();
}

void GruppoRadio::setItemIndex(int indice)
{
    // An index with no button, such as -1, gives null and falls through to clearing.
    if (QRadioButton* r = voce(indice)) {
        r->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: lift the rule to clear it.
    gruppo_->setExclusive(false);
    for (auto* b : gruppo_->buttons())
        b->setChecked(false);
    gruppo_->setExclusive(true);
}
