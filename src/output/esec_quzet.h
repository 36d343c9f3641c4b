#pragma once
// The construction drawing of the job's footing and socket: rebuilt from the job's
// records on every request into the main form's drawing, on seven layers.
#include "drawing/esec_base.h"
#include "footing/bande_disegno.h"

#include <functional>
#include <vector>

class BicchiereElemQuze;
class DatiArmaQuz;
class DatiDime;
class DatiForm;
class DatiMate2;
class DatiVari;
class GestMateriali;
struct DatiDisQuzet;

struct RecordEsecQuzet {
    DatiForm* datiForm = nullptr;
    DatiDime* datiDime = nullptr;
    BicchiereElemQuze* bicchiere = nullptr;
    DatiMate2* datiMate = nullptr;
    DatiArmaQuz* datiArma = nullptr;
    DatiVari* datiVari = nullptr;
    GestMateriali* materiali = nullptr;
    // The column's outline as drawn (centred, turned; first vertex repeated), asked of the
    // caller, which reads the sections archive, on every rebuild; none: no column outline.
    std::function<bool(std::vector<double>& x, std::vector<double>& y)> contornoPilastro;
};

class EsecQuzet : public EsecBase {
public:
    EsecQuzet(PrincipaleEsecutivo* principale, DatiCad* datiCad, Disegno* disegno, Stampante* stampante,
              const RecordEsecQuzet& record);

    // 1 when built; 0, with a message naming it, when a material is missing from the
    // archive (the drawing is then left empty).
    int costruisciDisegno(int modo) override;
    // Extents of the built drawing, arcs not counted; the number of points counted.
    int calcEstensione(double* xMax, double* yMax, double* xMin, double* yMin) const;
    int leggiDatiFoglio();

    double sporgenzeMagrone[4] = {};

private:
    void creaLayer();
    // Where a foreign code's straight bars lie in the footing of the drawing d, and how long
    // its bars develop, by the results in the job's work folder (footing/bande_disegno.h,
    // footing/sviluppi_disegno.h): into d.
    void barreEstereLavoro(DatiDisQuzet& d) const;
    RecordEsecQuzet r_;
};
