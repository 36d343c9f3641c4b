#pragma once
// The editor's main window with its common dialogs answered by the test, an own profile
// folder and the editor's string table.
#include "common/fixtures.h"
#include "editor/documento_rtf.h"
#include "editor/ui/dlg_pelmarex.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

class QTextDocument;
class QTextTable;
class QTextTableCell;

class PelmarexProva : public TDlgPelmarex {
public:
    using TDlgPelmarex::TDlgPelmarex;
    std::deque<SceltaFile> scelte;  // answers of the open and save dialogs
    int dialoghiSalvataggio = 0;
    std::string immagine;           // answer of the picture dialog
    std::string pdf;                // where "printing" goes; empty: the print dialog is cancelled

protected:
    SceltaFile chiediFileApertura(const std::string&, const QStringList&) override { return prossima(); }
    SceltaFile chiediFileSalvataggio(const std::string&, const QStringList&) override
    {
        ++dialoghiSalvataggio;
        return prossima();
    }
    std::string chiediImmagine(const std::string&, const QStringList&) override { return immagine; }
    bool chiediStampante(QPrinter& stampante) override;

private:
    SceltaFile prossima()
    {
        if (scelte.empty())
            return {};
        SceltaFile s = scelte.front();
        scelte.pop_front();
        return s;
    }
};

// The window shown and active with the caret in its text, as the user finds it before
// typing; null when it never became the active window.
std::unique_ptr<PelmarexProva> finestraAttiva();

// A profile folder of its own for each test, and the editor's texts.
class ProvaEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // The profile entry the program writes at start.
    void impostaArgomento(const std::string& argomento);
    std::string scriviFile(const std::string& nome, const std::string& contenuto);
    // Loads the rich text, checks it, saves it and checks it loaded again; gives the saved file.
    std::string caricaSalvaRicarica(const std::string& rtf, const std::function<void(QTextDocument&)>& verifica);

    CartellaTemporanea cartella;
    std::string xdgPrecedente;
};

// A file as LibreOffice converts it to HTML into the output folder; empty when LibreOffice is
// not installed.
std::string htmlLibreOffice(const std::string& file, const std::string& cartellaUscita);

// The document's first table; null when it has none.
QTextTable* primaTabella(QTextDocument& doc);
QString testoCella(const QTextTableCell& cella);
// The first table of a rich-text file as it reads back; empty when it has none.
Tabella primaTabellaRtf(const std::string& percorso);
