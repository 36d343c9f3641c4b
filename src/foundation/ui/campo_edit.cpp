#include "foundation/ui/campo_edit.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace {
// The property of a caption that lists the fields bound to it.
const char* const proprietaCampi = "quzCampiCollegati";
}

void CampoEdit::collega(QLineEdit* e, QLabel* et, double v, double min, double max,
                        int lunghezza, int dec)
{
    collegaConUnita(e, et, nullptr, v, min, max, lunghezza, dec);
}

void CampoEdit::collegaConUnita(QLineEdit* e, QLabel* et, QLabel* unita, double v, double min,
                                double max, int lunghezza, int dec)
{
    edit = e;
    etichetta = et;
    etichettaUnita = unita;
    valore = v;
    minimo = min;
    massimo = max;
    lunghezzaMassima = lunghezza;
    decimali = dec;
    for (QLabel* l : {etichetta, etichettaUnita})
        if (l)
            l->setAutoFillBackground(false);
    if (etichetta) {
        etichetta->setBuddy(edit);
        // The fields a caption names: more than one makes it a heading they share.
        QVariantList campi = etichetta->property(proprietaCampi).toList();
        const auto questo = QVariant::fromValue(reinterpret_cast<quintptr>(edit));
        if (!campi.contains(questo))
            campi.append(questo);
        etichetta->setProperty(proprietaCampi, campi);
    }
    mostraValore(v);
    impostaSuggerimento(edit, suggerimentoIntervallo(minimo, massimo, decimali));
}

void CampoEdit::mostraValore(double v)
{
    // The length limits typing, never the value shown: a value longer than the field
    // allows (5000 with a decimal in five characters, kept by an older job) would be cut
    // to "5000." or, worse, "12345.6" to "12345", which the close query reads back.
    const QString testo = QString::fromStdString(testoValore(v, decimali));
    impostaLunghezzaMassima(edit, lunghezzaMassima > 0 ? std::max<int>(lunghezzaMassima, testo.size()) : 0);
    edit->setText(testo);
}

namespace {

// The heading of the field's column in its grid: the nearest label above it in that column.
std::string intestazioneColonna(const QLineEdit* edit)
{
    QWidget* contenitore = edit->parentWidget();
    auto* griglia = contenitore ? qobject_cast<QGridLayout*>(contenitore->layout()) : nullptr;
    const int indice = griglia ? griglia->indexOf(const_cast<QLineEdit*>(edit)) : -1;
    if (indice < 0)
        return {};
    int riga = 0, colonna = 0, righe = 0, colonne = 0;
    griglia->getItemPosition(indice, &riga, &colonna, &righe, &colonne);
    for (int r = riga - 1; r >= 0; --r)
        if (QLayoutItem* i = griglia->itemAtPosition(r, colonna))
            if (auto* l = qobject_cast<QLabel*>(i->widget()))
                return nomeCampoPulito(l->text().toStdString());
    return {};
}

// A caption several fields share (the heading of a column: "N", "ø") names none of them:
// the group the field sits in and the caption of its row complete it.
std::string nomeCompleto(const QLineEdit* edit, const std::string& didascalia)
{
    std::vector<std::string> parti;
    QWidget* contenitore = edit->parentWidget();
    if (auto* gruppo = qobject_cast<QGroupBox*>(contenitore))
        parti.push_back(gruppo->title().toStdString());
    if (auto* griglia = contenitore ? qobject_cast<QGridLayout*>(contenitore->layout()) : nullptr) {
        int riga = 0, colonna = 0, righe = 0, colonne = 0;
        const int indice = griglia->indexOf(const_cast<QLineEdit*>(edit));
        if (indice >= 0) {
            griglia->getItemPosition(indice, &riga, &colonna, &righe, &colonne);
            QLayoutItem* prima = griglia->itemAtPosition(riga, 0);
            if (auto* l = prima ? qobject_cast<QLabel*>(prima->widget()) : nullptr)
                parti.push_back(l->text().toStdString());
        }
    }
    std::string nome;
    for (const std::string& p : parti) {
        const std::string parte = nomeCampoPulito(p);
        if (!parte.empty() && parte != didascalia)
            nome += parte + ", ";
    }
    return nome + didascalia;
}

}  // namespace

bool CampoEdit::controlla() const
{
    std::string nome = etichetta ? etichetta->text().toStdString() : std::string();
    if (etichettaUnita)
        nome += etichettaUnita->text().toStdString();
    // A caption outside the field's own box is a column heading the box's rows share; a
    // row caption several fields of a grid share takes the heading of the field's column.
    if (etichetta && etichetta->parentWidget() != edit->parentWidget()) {
        nome = nomeCompleto(edit, nomeCampoPulito(nome));
    } else if (etichetta && etichetta->property(proprietaCampi).toList().size() > 1) {
        const std::string colonna = intestazioneColonna(edit);
        // The caption is itself the heading of the field's column: its box and row name it.
        if (colonna == nomeCampoPulito(nome))
            nome = nomeCompleto(edit, colonna);
        else if (!colonna.empty())
            nome = nomeCampoPulito(nome) + " " + colonna;
    }
    std::string messaggio = controllaTestoCampo(edit->text().toStdString(), minimo, massimo,
                                                nome, suggerimento(edit), intero);
    if (messaggio.empty())
        return true;
    // The finished text is shown as it is: the field name may hold a '%' (a currency).
    erroreTesto(messaggio);
    return false;
}

double CampoEdit::leggiDouble() const
{
    return valoreCampo(edit->text().toStdString());
}

int32_t CampoEdit::leggiIntero() const
{
    return interoCampo(edit->text().toStdString());
}
