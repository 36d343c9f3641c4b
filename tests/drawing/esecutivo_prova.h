/*
 * Lets the tests run EsecBase with no real window, printer or main form. A test sets the fields
 * that decide the answers, gives a command, then reads the counters and records left behind.
 * EsecProva rebuilds the same known drawing at each call, while the other types implement the
 * interfaces through which the output asks for folders, dialogs and pages. Records pile up until
 * the test clears them.
 */
#pragma once
#include <set>
// A construction drawing for the tests: a 200 x 100 outline with a dimension, a bar
// section and a bend, built by an output that counts its builds; a main form, a window
// and a printer that record what the output asks of them.
#include "drawing/carta_stampa.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "drawing/esec_base.h"
#include "drawing/fdc_ogl.h"

#include <functional>
#include <string>
#include <vector>

struct EsecProva : EsecBase {
    using EsecBase::EsecBase;
    int costruzioni = 0;
    // Returned by costruisciDisegno whatever was drawn: the drawing is filled even when a test
    // sets another result.
    int esito = 1;
    int costruisciDisegno(int) override
    {
        ++costruzioni;
        // Emptying first keeps repeated builds from adding up: after any number of them there are
        // still four outline lines.
        disegno->svuota();
        disegno->nuovoLayer("CLS", 0x00FFFF, 1, 0, 2);
        disegno->nuovoLayer("BARRE", 0x0000FF, 5, 0, 1);
        disegno->nuovoLayer("QUOTE", 0x00FF00, 3, 0, 1);
        auto& l = *disegno->linee;
        l.setLayerCorrente("CLS");
        // The pen goes round (200, 0), (200, 100), (0, 100) and back to (0, 0), so the outline
        // closes.
        l.spostaPenna(0, 0);
        l.lineaRelativa(200, 0);
        l.lineaRelativa(0, 100);
        l.lineaRelativa(-200, 0);
        l.lineaRelativa(0, -100);
        disegno->cerchi->inserisciCerchio(50, 50, 5, "BARRE");
        disegno->archi->setLayerCorrente("BARRE");
        disegno->archi->inserisci_(100, 20, 120, 20, 10);
        disegno->quote->setStileQuota("QUOTE", 0, 10, 10, 6, 8);
        // Lies 30 below the outline, which makes the whole drawing 200 x 130 instead of 200 x 100.
        disegno->quote->inserisciQuota(0, -30, 200, -30, 1, "200", 1);
        return esito;
    }
};

struct PrincipaleProva : PrincipaleEsecutivo {
    // The folder starts empty, so a test that writes files must set it first.
    std::string cartella, nome = "Prova";
    int configurazioni = 0, schizzi = 0, invalidazioni = 0;
    std::string dirDatiLavoro() const override { return cartella; }
    std::string nomeLavoro() const override { return nome; }
    void scriviConfigurazione() override { ++configurazioni; }
    void mostraSchizzo() override { ++schizzi; }
    void invalida() override { ++invalidazioni; }
    // Markers of the install folder, kept only when asked for.
    bool conMarcatori = false;
    std::set<std::string> marcatori;
    // With conMarcatori false the answer is false and nothing is recorded. Otherwise insert
    // reports true the first time a marker is seen and false on repeats.
    bool primaVolta(const std::string& m) override { return conMarcatori && marcatori.insert(m).second; }
    std::vector<int> guide;  // the program's help entries asked for, by their row
    void guida(int voce) override { guide.push_back(voce); }
};

struct FinestraProva : FinestraEsecutivo {
    FDCOGL dispositivo_;
    TColor colore = 0;
    int ridisegni = 0;
    bool statoAnteprima = false;
    // Empty means that the user cancelled the file dialog.
    std::string fileScelto;
    // Answers both settings dialogs. A test can replace it to edit the data in place, or to return
    // false as a cancel does; by default it accepts without changes.
    std::function<bool(DatiCad&)> risposta = [](DatiCad&) { return true; };
    FDCOGL* dispositivo() override { return &dispositivo_; }
    int mostraModale() override { return 1; }
    void setColoreFinestra(TColor c) override { colore = c; }
    void ridisegna() override { ++ridisegni; }
    void mostraStatoAnteprima(bool a) override { statoAnteprima = a; }
    bool scegliFileDxf(const std::string&, const std::string&, std::string& scelto) override
    {
        scelto = fileScelto;
        return !fileScelto.empty();
    }
    bool dialogoDatiCad(DatiCad& d) override { return risposta(d); }
    bool dialogoRotOrig(DatiCad& d) override { return risposta(d); }
};

// A page that keeps the lines it was given, in logical units.
struct CartaRegistrata : CartaStampa {
    struct Segmento { int x1, y1, x2, y2; };
    std::vector<Segmento> segmenti;
    int x = 0, y = 0;
    void selezionaPenna(int, int, TColor) override {}
    void ripristinaPenna() override {}
    void spostaA(int a, int b) override { x = a; y = b; }
    // The segment starts where the pen was, and the pen then moves to its end, so calls chain:
    // from (0, 0), lineaA(10, 0) and lineaA(10, 5) record 0,0-10,0 and 10,0-10,5.
    void lineaA(int a, int b) override { segmenti.push_back({x, y, a, b}); x = a; y = b; }
    void pixel(int, int, TColor) override {}
    void ellisse(int, int, int, int) override {}
    void arco(int, int, int, int, int, int, int, int) override {}
    void testo(int, int, const std::string&, const std::string&, int, int, int, TColor) override {}
};

struct StampanteProva : Stampante {
    // The first two values are the sheet in millimetres.
    PaginaStampante pagina{287, 200, 6780, 4724};
    bool presente = true, scelta = true, paginaRifiutata = false, lancia = false;
    int copie = 1;
    // Calls in the order they came. A step is noted before its result is returned, so a refused
    // page still appears as "pagina".
    std::vector<std::string> passi;
    CartaRegistrata foglio;
    int larghezzaLogica = 0, altezzaLogica = 0;
    bool leggiPagina(PaginaStampante& p) override
    {
        // With no printer the caller's page is left untouched.
        if (presente)
            p = pagina;
        return presente;
    }
    bool dialogoStampa(int& c) override
    {
        c = copie;
        return scelta;
    }
    void dialogoImpostazione() override { passi.push_back("impostazione"); }
    bool iniziaDocumento() override
    {
        passi.push_back("documento");
        return presente;
    }
    bool iniziaPagina() override
    {
        passi.push_back("pagina");
        return !paginaRifiutata;
    }
    CartaStampa* carta(int l, int a) override
    {
        // Throws before the sizes are stored, so they keep the values of the last page that
        // succeeded.
        if (lancia)
            throw std::runtime_error("guasto della stampante");
        larghezzaLogica = l;
        altezzaLogica = a;
        // The same sheet serves every page, so the segments of several copies accumulate.
        return &foglio;
    }
    bool finePagina() override
    {
        passi.push_back("fine pagina");
        return true;
    }
    bool fineDocumento() override
    {
        passi.push_back("fine documento");
        return true;
    }
    void annulla() override { passi.push_back("annulla"); }
    // The stop dialog: its pages, whether it is open, and the page after which the user
    // presses its button (0: never).
    int pagineDialogo = -1, interrompiDopo = 0;
    bool dialogoAperto = false;
    void apriDialogoInterruzione(int pagine) override
    {
        pagineDialogo = pagine;
        dialogoAperto = true;
    }
    // Leaves pagineDialogo alone, so the page count can still be checked after the dialog has
    // closed.
    void chiudiDialogoInterruzione() override { dialogoAperto = false; }
    // Zero asks for a stop. With interrompiDopo at 1 and three copies, the call made after the
    // first page returns 0 and the second is not started.
    int procAbortStampa(int fatte) override { return fatte == interrompiDopo ? 0 : 1; }
};
