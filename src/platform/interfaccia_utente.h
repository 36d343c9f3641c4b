#pragma once
// What the Qt-free code asks of the user interface: message boxes, the error-report
// dialog, opening an address with the desktop and starting a program. The programs
// install the Qt implementation at start; tests install a recorder that answers boxes
// from a queue and keeps everything that was shown.
#include <deque>
#include <string>
#include <vector>

// Answers of the message boxes, with their Windows numbers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class TipoBox {
    Errore,         // error icon, OK
    Avviso,         // warning icon, OK
    Informazione,   // information icon, OK
    Domanda,        // question icon, Yes and No
    DomandaErrore,  // error icon, Yes and No
    DomandaAnnulla, // question icon, Yes, No and Cancel
    DomandaNo,      // question icon, Yes and No, No the default: Return does not agree to a loss
    DomandaInformazione,  // information icon, Yes and No: a question after an outcome that is good
    DomandaAvviso,        // warning icon, Yes and No: a question after an outcome that is not
};

class InterfacciaUtente {
public:
    virtual ~InterfacciaUtente() = default;
    // Shows a modal box; returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int mostraBox(TipoBox tipo, const std::string& titolo, const std::string& testo) = 0;
    // The error-report dialog: the message and the explanation type (0, 1 or 2).
    virtual void mostraSegnalazione(int tipoSpiegazione, const std::string& messaggio) = 0;
    // A file, folder, web address or "mailto:" link, with the desktop's handler.
    virtual bool apriIndirizzo(const std::string& indirizzo) = 0;
    // Starts a program detached with an argument list, never through a shell.
    virtual bool avviaProgramma(const std::string& programma,
                                const std::vector<std::string>& argomenti) = 0;
};

InterfacciaUtente& interfacciaUtente();
// nullptr puts back the built-in recorder.
void impostaInterfacciaUtente(InterfacciaUtente* interfaccia);

// Everything the recorder saw, in order.
struct EventoUtente {
    enum Genere { Box, Segnalazione, Indirizzo, Programma } genere;
    TipoBox tipoBox = TipoBox::Errore;
    int tipoSpiegazione = 0;
    std::string titolo;
    std::string testo;           // box text, report message, address or program
    std::vector<std::string> argomenti;
};

// Answers boxes from a queue (when empty: IDOK for OK boxes, the default answer for
// questions) and records every event. Used headless and by tests.
class InterfacciaRegistrata : public InterfacciaUtente {
public:
    int mostraBox(TipoBox tipo, const std::string& titolo, const std::string& testo) override;
    void mostraSegnalazione(int tipoSpiegazione, const std::string& messaggio) override;
    bool apriIndirizzo(const std::string& indirizzo) override;
    bool avviaProgramma(const std::string& programma,
                        const std::vector<std::string>& argomenti) override;

    std::vector<EventoUtente> eventi;
    std::deque<int> risposte;       // answers for the next boxes
    int rispostaDomanda = IDNO;     // answer of a question box when the queue is empty
    bool esitoAvvio = true;         // what avviaProgramma and apriIndirizzo return

    void pulisci() { eventi.clear(); risposte.clear(); }
    int contaBox() const;
    int contaSegnalazioni() const;
    const EventoUtente* ultimo() const { return eventi.empty() ? nullptr : &eventi.back(); }
};

// Installs a fresh recorder for the lifetime of the object (tests).
class RegistratoreUtente : public InterfacciaRegistrata {
public:
    RegistratoreUtente();
    ~RegistratoreUtente() override;
    RegistratoreUtente(const RegistratoreUtente&) = delete;
    RegistratoreUtente& operator=(const RegistratoreUtente&) = delete;
    // How many queued answers the recorders ended since the last call left unasked: a
    // test that queues an answer to a box that never shows has not tested what it meant.
    static int prendiRisposteAvanzate();
private:
    InterfacciaUtente* precedente_;
};
