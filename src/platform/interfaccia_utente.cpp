/*
 * Holds the current user interface and the recorder that stands in when none is installed. Calls
 * through interfacciaUtente() reach the installed object, or a built-in recorder that stores each
 * request as an event and answers without showing anything. RegistratoreUtente installs itself
 * when built and puts the previous interface back when it ends, so nested ones must end in reverse
 * order. The current pointer and the count of unused answers are plain globals without a lock.
 */
#include "platform/interfaccia_utente.h"

namespace {
InterfacciaRegistrata& predefinita()
{
    // Built at the first request, so it does not depend on the order in which static objects of
    // other files start.
    static InterfacciaRegistrata registro;
    return registro;
}
// Not owned: an installed interface must outlive its use here or be replaced first.
InterfacciaUtente* corrente = nullptr;
}

InterfacciaUtente& interfacciaUtente()
{
    return corrente ? *corrente : predefinita();
}

void impostaInterfacciaUtente(InterfacciaUtente* interfaccia)
{
    corrente = interfaccia;
}

int InterfacciaRegistrata::mostraBox(TipoBox tipo, const std::string& titolo,
                                     const std::string& testo)
{
    EventoUtente e{EventoUtente::Box};
    e.tipoBox = tipo;
    e.titolo = titolo;
    e.testo = testo;
    eventi.push_back(e);
    // A queued answer goes to the next box of whatever type, even one with only OK, and is not
    // checked against its buttons.
    if (!risposte.empty()) {
        int r = risposte.front();
        risposte.pop_front();
        return r;
    }
    switch (tipo) {
    case TipoBox::Domanda:
    case TipoBox::DomandaErrore:
    case TipoBox::DomandaAnnulla:
    case TipoBox::DomandaNo:
    case TipoBox::DomandaInformazione:
    case TipoBox::DomandaAvviso:
        return rispostaDomanda;
    default:
        return IDOK;
    }
}

void InterfacciaRegistrata::mostraSegnalazione(int tipoSpiegazione, const std::string& messaggio)
{
    EventoUtente e{EventoUtente::Segnalazione};
    e.tipoSpiegazione = tipoSpiegazione;
    e.testo = messaggio;
    eventi.push_back(e);
}

bool InterfacciaRegistrata::apriIndirizzo(const std::string& indirizzo)
{
    EventoUtente e{EventoUtente::Indirizzo};
    e.testo = indirizzo;
    eventi.push_back(e);
    return esitoAvvio;
}

bool InterfacciaRegistrata::avviaProgramma(const std::string& programma,
                                           const std::vector<std::string>& argomenti)
{
    EventoUtente e{EventoUtente::Programma};
    e.testo = programma;
    e.argomenti = argomenti;
    eventi.push_back(e);
    return esitoAvvio;
}

int InterfacciaRegistrata::contaBox() const
{
    int n = 0;
    for (const auto& e : eventi)
        n += e.genere == EventoUtente::Box;
    return n;
}

int InterfacciaRegistrata::contaSegnalazioni() const
{
    int n = 0;
    for (const auto& e : eventi)
        n += e.genere == EventoUtente::Segnalazione;
    return n;
}

// The previous interface is read before this one is installed; the other order would save a
// pointer to itself.
RegistratoreUtente::RegistratoreUtente() : precedente_(&interfacciaUtente())
{
    impostaInterfacciaUtente(this);
}

namespace {
int risposteAvanzate = 0;
}

RegistratoreUtente::~RegistratoreUtente()
{
    impostaInterfacciaUtente(precedente_);
    // Answers left in the queue add up over all recorders until prendiRisposteAvanzate reads and
    // clears the sum: two ending with 1 and 2 left give 3.
    risposteAvanzate += static_cast<int>(risposte.size());
}

int RegistratoreUtente::prendiRisposteAvanzate()
{
    int n = risposteAvanzate;
    risposteAvanzate = 0;
    return n;
}
