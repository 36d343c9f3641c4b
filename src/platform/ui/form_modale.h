#pragma once
// Base of the modal forms: ShowModal with the modal results of the form library
// (1 OK, 2 Cancel, 6 Yes, 7 No), a close query run before the form closes, and a test
// hook that drives the next modal form without blocking.
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

class QAbstractButton;

class FormModale : public QDialog {
    Q_OBJECT
public:
    explicit FormModale(QWidget* genitore = nullptr);

    // Shows the form modally and returns its modal result.
    int ShowModal();
    // Asks to close with a result: runs the close query; the form stays open when it
    // answers false. True when the form closed.
    bool chiudiCon(int risultato);
    // A button that closes the form with the given result.
    void collegaRisultato(QAbstractButton* pulsante, int risultato);

    int ModalResult = mrNone;
    bool chiusa() const { return chiusa_; }

protected:
    // Called when the form is about to close with ModalResult set; false keeps it open.
    virtual bool FormCloseQuery() { return true; }
    // Called right before the form is shown.
    virtual void FormShow() {}
    // Return presses the default button wherever the focus is: no other button takes it.
    void soloPredefinitoConInvio();
    void verificaEtichette();
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool chiusa_ = false;
    bool inEsecuzione_ = false;
};

// Test hook: the next ShowModal runs the pilot instead of waiting for the user. The
// pilot sets fields and presses buttons (or calls chiudiCon); when it leaves the form
// open, ShowModal returns mrCancel without the close query.
namespace gancioTest {
using Pilota = std::function<void(FormModale&)>;
void pilotaProssima(Pilota pilota);
bool attivo();
// Pilots queued and never run: each one is a form a test expected and that never opened.
int inattesi();
void azzera();
// Forms shown through ShowModal since the last azzera, by class name.
int mostrate(const char* nomeClasse);
// Faults of the forms shown since the last azzera, one line each: a form with buttons
// and no default one, a label with a mnemonic and no control to move to.
std::vector<std::string> difetti();
}
