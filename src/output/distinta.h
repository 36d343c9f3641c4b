#pragma once
// The bill of bars: every bar group with its mark, count, diameter and length, the bars
// summed by steel and diameter with their weights, the job's quantities and their costs.
#include "data/dati_arma_quz.h"

#include <string>
#include <vector>

class FileRtf;
class Materiale;
class DatiDime;
class DatiForm;
class DatiPrez;
class BicchiereElemQuze;

// One bar group: n bars of diameter d (mm) and of length L (cm) each.
struct GruppoDistinta {
    std::string descrizione;
    int numero = 0;
    double lunghezza = 0;
    double diametro = 0;
    int posizione = 0;   // mark, 0 none
    int tipoAcciaio = 0; // steel type code
};

// Marks and one-bar lengths of the footing's groups, as the construction drawing finds them.
// A group of bent bars holds bars of several shapes: each row of its schedule, with the
// row's count and one bar's length.
struct BarreDisegno {
    struct Gruppo {
        double lunghezza = 0;
        int posizione = 0;
        std::vector<DatiArmaQuz::SagomaPiegato> sagome;
    };
    // Per direction x, y: stirrups or top bars, straight bottom, bent shear, bent punching.
    Gruppo staffoni[2], dritti[2], piegTaglio[2], piegPunz[2];
    Gruppo ferriL;
    // The column's starter bars as the drawing's detail labels them (none under a socket).
    DatiArmaQuz::SagomaPiegato ripresa;
    // The socket's bar shapes, as its details label them, in the order of their marks.
    std::vector<DatiArmaQuz::SagomaBicchiere> bicchiere;
};

// The rows of the footing in bill order; a bent-bar group gives one row per bar shape.
std::vector<GruppoDistinta> gruppiDistinta(const DatiArmaQuz& arma, const BarreDisegno& disegno, const Materiale& mat);

// The socket's rows, one per bar shape its drawing labels; acciaio is the socket
// material's bar steel.
void aggiungiGruppiBicchiere(std::vector<GruppoDistinta>& gruppi,
                             const std::vector<DatiArmaQuz::SagomaBicchiere>& sagome, int acciaio);

struct ContestoDistinta {
    const Materiale* materiale = nullptr;        // footing
    const Materiale* materialeBicchiere = nullptr;
    const DatiDime* dime = nullptr;
    const DatiForm* forma = nullptr;
    const DatiPrez* prezzi = nullptr;
    const BicchiereElemQuze* bicchiere = nullptr; // null or absent: no socket
    double quotaRelTerr = 0;
    double sporgenzeMagrone[4] = {};             // left, right, top, bottom
};

// The four tables into an open document.
void scriviCorpoDistinta(FileRtf* doc, const std::vector<GruppoDistinta>& gruppi, const ContestoDistinta& c);

// |x| / step rounded to a whole number, an exact half down; the sign of x kept.
double arrotondaDistinta(double x, double passo);
