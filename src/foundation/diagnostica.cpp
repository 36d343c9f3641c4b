/*
 * Collects messages as data and later turns them into boxes. Diagnostiche stores each one with its
 * severity, text number and arguments; mostraDiagnostiche walks the list and picks the box.
 * Numbered texts get their arguments back as typed values through conArgomenti, whether shown or
 * only composed by testoMostrato.
 */
#include "foundation/diagnostica.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <algorithm>

namespace {

// f called with the text's number and its arguments as the values they hold.
template <typename F>
void conArgomenti(const Diagnostica& d, F f)
{
    const auto& a = d.argomenti;
    // The visit compiles f for every mix of the three argument types, 27 for three arguments. The
    // default case reads a[2] and ignores anything after it.
    switch (a.size()) {
    case 0:
        f();
        break;
    case 1:
        std::visit([&](const auto& x) { f(x); }, a[0]);
        break;
    case 2:
        std::visit([&](const auto& x, const auto& y) { f(x, y); }, a[0], a[1]);
        break;
    default:
        std::visit([&](const auto& x, const auto& y, const auto& z) { f(x, y, z); }, a[0], a[1], a[2]);
        break;
    }
}

}  // namespace

std::string Diagnostica::testoMostrato() const
{
    if (testo == 0)
        return messaggio;
    std::string t;
    conArgomenti(*this, [&](const auto&... x) { t = caricaTesto(testo, x...); });
    return t;
}

void Diagnostiche::aggiungi(Gravita g, std::string verifica, int testo, std::vector<ArgomentoTesto> argomenti)
{
    Diagnostica d;
    d.gravita = g;
    d.testo = testo;
    d.argomenti = std::move(argomenti);
    d.verifica = std::move(verifica);
    elenco_.push_back(std::move(d));
}

void Diagnostiche::testoPronto(Gravita g, std::string verifica, std::string testo)
{
    aggiungi(g, std::move(verifica), 0, {});
    // aggiungi has just appended the entry, so back() is the one to complete.
    elenco_.back().messaggio = std::move(testo);
}

void Diagnostiche::erroreInterno(std::string messaggio)
{
    // A loop that meets one fault each time would otherwise keep it thousands of times.
    auto stessa = [&](const Diagnostica& d) {
        return d.gravita == Gravita::erroreInterno && d.messaggio == messaggio;
    };
    if (std::any_of(elenco_.begin(), elenco_.end(), stessa))
        return;
    aggiungi(Gravita::erroreInterno, {}, 0, {});
    elenco_.back().messaggio = std::move(messaggio);
}

void Diagnostiche::accoda(const Diagnostiche& altre)
{
    // altre must be a different list: appending to the one being walked would invalidate its
    // iterators.
    for (const Diagnostica& d : altre) {
        if (d.gravita == Gravita::erroreInterno)
            erroreInterno(d.messaggio);
        else
            elenco_.push_back(d);
    }
}

void mostraDiagnostiche(const Diagnostiche& elenco)
{
    for (const Diagnostica& d : elenco) {
        // Severity is tested before the text number, because internal faults also carry 0 and
        // would otherwise appear as plain error boxes.
        if (d.gravita == Gravita::erroreInterno)
            segnalaErroreTesto(0, d.messaggio);
        else if (d.gravita == Gravita::avvisoErrore)
            interfacciaUtente().mostraBox(TipoBox::Avviso, titoloErrore, d.testoMostrato());
        else if (d.testo == 0)
            d.gravita == Gravita::avviso ? avvisoTesto(d.messaggio) : erroreTesto(d.messaggio);
        else if (d.gravita == Gravita::avviso)
            conArgomenti(d, [&](const auto&... x) { avvisoId(d.testo, x...); });
        else
            conArgomenti(d, [&](const auto&... x) { erroreId(d.testo, x...); });
    }
}
