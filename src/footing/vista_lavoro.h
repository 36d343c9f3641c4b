#pragma once
// The job as the footing library reads it: its records, read only, the archives its column
// section and materials are looked up in, and the two folders a calculation needs. The
// shell builds it from the job at the command; nothing past it reaches the job's owner,
// marks the job modified or repaints it.
#include <string>

class BicchiereElemQuze;
class DatiArmaQuz;
class DatiDime;
class DatiForm;
class DatiMate2;
class DatiPrez;
class DatiSismici2;
class DatiSoll;
class DatiVari;
class GestFormaSez;
class GestMateriali;

struct VistaLavoro {
    std::string dirProgramma;    // install folder: the marker of a calculation under way
    std::string dirDatiLavoro;   // the job's work folder, which takes the results
    const DatiForm* datiForm = nullptr;
    const DatiDime* datiDime = nullptr;
    const DatiVari* datiVari = nullptr;
    const DatiPrez* datiPrez = nullptr;
    const DatiSoll* datiSoll[8] = {};
    const DatiArmaQuz* datiArma = nullptr;
    const DatiMate2* datiMate = nullptr;
    const DatiSismici2* datiSismici = nullptr;
    const BicchiereElemQuze* bicchiere = nullptr;
    const GestFormaSez* gestFormaSez = nullptr;
    const GestMateriali* gestMateriali = nullptr;
};
