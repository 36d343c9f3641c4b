#include "foundation/ui/campo_edit.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"

#include <QLabel>
#include <QLineEdit>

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
    if (etichetta)
        etichetta->setBuddy(edit);
    mostraValore(v);
    impostaSuggerimento(edit, suggerimentoIntervallo(minimo, massimo, decimali));
}

void CampoEdit::mostraValore(double v)
{
    edit->setText(QString::fromStdString(testoValore(v, decimali)));
    impostaLunghezzaMassima(edit, lunghezzaMassima);
}

bool CampoEdit::controlla() const
{
    std::string nome = etichetta ? etichetta->text().toStdString() : std::string();
    if (etichettaUnita)
        nome += etichettaUnita->text().toStdString();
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
    return testoDouble(edit->text().toStdString());
}

int32_t CampoEdit::leggiIntero() const
{
    return testoIntero(edit->text().toStdString());
}
