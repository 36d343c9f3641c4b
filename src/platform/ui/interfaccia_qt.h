#pragma once
// The user interface of the programs: Qt message boxes, the desktop's handlers and
// detached programs. The error-report dialog is given by the program (it lives above
// this layer), through a function.
#include "platform/interfaccia_utente.h"

#include <functional>

class QUrl;
class QWidget;

// The owner of a message box: the open modal dialog, else the active window, else a visible
// main window; never a hidden or closing one.
QWidget* genitoreBox();

// What apriIndirizzo hands the desktop: an existing file or folder as a file address (its
// name is never read as an address), anything else as an address.
QUrl indirizzoUrl(const std::string& indirizzo);

class InterfacciaQt : public InterfacciaUtente {
public:
    using Segnalatore = std::function<void(int, const std::string&)>;
    explicit InterfacciaQt(Segnalatore segnalatore) : segnalatore_(std::move(segnalatore)) {}
    // Told, some time after apriIndirizzo returned true, that the desktop had no handler for
    // the address after all (xdg-open started and ended with a failure).
    using NonAperto = std::function<void(const std::string& indirizzo)>;
    void impostaNonAperto(NonAperto nonAperto) { nonAperto_ = std::move(nonAperto); }

    int mostraBox(TipoBox tipo, const std::string& titolo, const std::string& testo) override;
    void mostraSegnalazione(int tipoSpiegazione, const std::string& messaggio) override;
    bool apriIndirizzo(const std::string& indirizzo) override;
    bool avviaProgramma(const std::string& programma,
                        const std::vector<std::string>& argomenti) override;

private:
    Segnalatore segnalatore_;
    NonAperto nonAperto_;
};
