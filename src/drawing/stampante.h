#pragma once
// The printer as the construction drawing sees it: its page, the print and set-up
// dialogs, and one print job whose pages the figures paint on. The forms give one over
// Qt's printer (paper or PDF); tests give a recorder.
#include <functional>
#include <stdexcept>
#include <string>

class CartaStampa;

struct PaginaStampante {
    int larghezzaMm = 0, altezzaMm = 0;  // printable area
    int larghezzaPx = 0, altezzaPx = 0;
};

class Stampante {
public:
    virtual ~Stampante() = default;
    // The printable area of the printer in use; false when there is none.
    virtual bool leggiPagina(PaginaStampante& pagina) = 0;
    // The print dialog: false when cancelled, else the copies asked for. The job then
    // goes to the printer chosen there.
    virtual bool dialogoStampa(int& copie) = 0;
    // The file a print to file proposes, without its extension: the job's, in its folder; and
    // which files the program wrote itself, as it wrote them (printing one again replaces
    // the same drawing: the question before it has Sì as its default, No for any other file).
    virtual void proponiFile(const std::string& /*percorso*/,
                             std::function<bool(const std::string&)> /*delProgramma*/ = {}) {}
    virtual void dialogoImpostazione() = 0;
    // The job; every step false when refused.
    virtual bool iniziaDocumento() = 0;
    virtual bool iniziaPagina() = 0;
    // The page's painter: logical units larghezza x altezza fill the printable area
    // isotropically, x to the right and y upward from its lower-left corner.
    virtual CartaStampa* carta(int larghezza, int altezza) = 0;
    virtual bool finePagina() = 0;
    virtual bool fineDocumento() = 0;
    // Drops the job after a failure: nothing of it is printed.
    virtual void annulla() = 0;
    // The file the last job went to (printed to a PDF); empty on paper.
    virtual std::string fileStampato() const { return {}; }

    // The stop dialog "PrintDlgBox" over the pages of a job ("Per fermare la stampa premere
    // Annulla."), which keeps the rest of the program out of reach while it is open.
    virtual void apriDialogoInterruzione(int /*pagine*/) {}
    virtual void chiudiDialogoInterruzione() {}
    // The abort procedure, after each page: lets the program's events through (the dialog's
    // button among them) and answers 1 to go on, 0 when the user has stopped the print.
    virtual int procAbortStampa(int /*pagineFatte*/) { return 1; }
};
