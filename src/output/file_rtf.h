#pragma once
// Builds one report document on the report view: printf-style lines as paragraphs, an
// optional page number in every page's footer, Greek letters through an in-line escape
// ("¥" before a Latin letter), boxed headers, report tables and pictures; saves it as
// rich text.
#include "foundation/testi.h"
#include "output/opzioni_relazione.h"
#include "output/registro_verdetti.h"
#include "output/vista_relazione.h"

#include <string>
#include <vector>

// Rows of column texts of a report table.
using CelleTabella = std::vector<std::vector<std::string>>;

template <typename T>
const T& senzaSegnoZero(const T& v) { return v; }
inline double senzaSegnoZero(double v) { return v + 0.0; }
inline double senzaSegnoZero(float v) { return v + 0.0; }

class FileRtf {
public:
    FileRtf(VistaRelazione* vista, const std::string& nomeFile, int numeroPagina, int righePerPagina,
            bool numeriPagina, int margineNumeroPagina);
    virtual ~FileRtf() = default;

    // Saves the document and clears the view; 1 when saved, 0 after saying why it could not
    // be (erroreScritturaFile).
    int salva();

    // Adds a paragraph after righeVuote line breaks: 0 continues the current line, 1 starts
    // a new one, 2 leaves one empty line first.
    // A zero worked out with a sign (a moment of 0 turned into the column's frame) prints as
    // 0.0, not -0.0.
    template <typename... A>
    void scriviParagrafo(int righeVuote, const std::string& fmt, const A&... a)
    {
        aggiungiTesto(righeVuote, formatta(fmt, senzaSegnoZero(a)...));
    }
    void aggiungiTesto(int righeVuote, const std::string& testo);

    // Whether the current line is empty or ends with a blank.
    bool rigaFinisceConSpazio() const;

    void setStileAvviso() { stileTesto = 4; }
    void resetStileAvviso() { stileTesto = 0; }

    void scriviTestata(const std::string& titolo, const std::vector<std::string>& righe, int larghezza,
                       int conProgramma);
    void scriviTitolo(const std::string& titolo, int larghezza, int conProgramma)
    {
        scriviTestata(titolo, {}, larghezza, conProgramma);
    }
    void scriviRiquadro(const std::string& testo, int larghezza);

    // Gives a table of righe x colonne empty cells the report look.
    Tabella impostaTabella(int righe, int colonne, int larghezza) const;
    // Formats a table and fills it from celle; paragrafiColonne may be null.
    Tabella compilaTabella(int righe, int colonne, int larghezza, const int* larghezzeColonne, int rigaLarghezze,
                           const int* paragrafiColonne, const CelleTabella& celle, int primaRigaTitolo,
                           int ultimaRigaTitolo) const;
    // Appends a table; one without cells adds nothing.
    void aggiungiTabella(Tabella t);
    // Formats a table, fills it and appends it.
    void scriviTabella(int righe, int colonne, int larghezza, const int* larghezzeColonne, int rigaLarghezze,
                       const int* paragrafiColonne, const CelleTabella& celle, int primaRigaTitolo,
                       int ultimaRigaTitolo)
    {
        aggiungiTabella(compilaTabella(righe, colonne, larghezza, larghezzeColonne, rigaLarghezze, paragrafiColonne,
                                       celle, primaRigaTitolo, ultimaRigaTitolo));
    }
    void scriviCella(Tabella& t, int riga, int colonna, const std::string& testo, int paragrafo) const;
    void scriviCellaMarkup(Tabella& t, int riga, int colonna, const std::string& testo, int paragrafo) const;

    // Adds a picture paragraph; error 10350 when the file is missing.
    void inserisciImmagine(const std::string& fileImmagine, int paragrafo);

    static CelleTabella allocaCelle(int righe, int colonne);
    static std::vector<int> allocaParagrafi(int n) { return std::vector<int>(n, 1); }

    int numeroPagina;      // the first page's number
    int righePerPagina;    // kept from the options: the word processor lays the pages out
    bool numeriPagina;
    int margineNumeroPagina;
    int righeVuote = 0;
    int stileTesto = 0;
    int stileSimbolo = 6;
    // The verdicts of the checks written so far, one for each check.
    RegistroVerdetti verdetti;

private:
    void costruisciStili();
    void aCapo();
    void numeraPagine();
    void nuovoParagrafo(int allineamento);
    void accoda(const std::string& testo, int stile);
    void scriviTestoSemplice(const std::string& testo);
    void scriviTestoMarkup(const std::string& testo);
    Segmento segmento(const std::string& testo, int stile) const;
    int allineamentoTabelle() const;

    VistaRelazione* vista;
    std::string nomeFile;
    // The report options in force when the document was begun.
    OpzioniRelazione opzioni_;
};

// Adds a paragraph to a document that may be absent.
template <typename... A>
void scriviParagrafoRelazione(FileRtf* doc, int righeVuote, const std::string& fmt, const A&... a)
{
    if (doc)
        doc->scriviParagrafo(righeVuote, fmt, a...);
}

// Adds a red warning paragraph and leaves the document in the normal style.
template <typename... A>
void scriviAvvisoRelazione(FileRtf* doc, int righeVuote, const std::string& fmt, const A&... a)
{
    if (!doc)
        return;
    doc->setStileAvviso();
    doc->scriviParagrafo(righeVuote, fmt, a...);
    doc->resetStileAvviso();
}
