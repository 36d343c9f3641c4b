#pragma once
// The socket that receives a precast column, in the construction drawing: its walls in
// sections A-A and B-B and in plan, its bars in place, and a labelled detail of every
// bar group. It numbers the socket bars on from the footing's last mark and writes each
// group's mark and length into the reinforcement record.
#include "drawing/ferri_sagomati.h"

#include <string>

class DatiArmaQuz;
class BicchiereElemQuze;
class GestLineeOGL;
class GestQuoteOGL;
class GestCerchiOGL;
class GestArchiOGL;

class DisBicchiere {
public:
    DisBicchiere(DatiArmaQuz* datiArma, const BicchiereElemQuze* bicchiere, double Htot, int modo, float scala,
                 float txtQuote, GestLineeOGL* linee, GestQuoteOGL* quote, GestCerchiOGL* cerchi,
                 GestArchiOGL* archi);

    // (x, y): the reference point of the detail; the socket marks start at contatore + 1.
    void disegna(double x, double y, int contatore);
    // (x, y): lower-left corner of the outer bottom outline; c: dimension spacing.
    void disegnaPianta(double x, double y, int senzaQuote, double c);
    // (x, y): left end of the outer bottom side, on the footing's top face.
    void disegnaSezione(double x, double y, int senzaQuote, double c, int direzioneA);
    // Returns one pillar bar's length; lungPareti, when given, takes one wall bar's.
    double disegnaVerticali(double x, double y, int direzioneA, int nP, double dP, int nW, double dW, int aperte,
                            int posP, int posW, int senzaEtichette, double* lungPareti = nullptr);
    double disegnaStaffaOrizz(double x, double y, int superiore, int n, double diam, int inferiore, int pos,
                              int senzaEtichette);
    double disegnaSagomatiOrizz(double x, double y, int superiore, int nLaterali, double diamLaterali,
                                int nFrontali, double diamFrontali, int inferiore, int pos, int senzaEtichette,
                                double* lungFrontale = nullptr);
    double disegnaStaffaParete(double x, double y, double larghezza, double altezza, int n, double diam, int nInf,
                               double diamInf, int superiore, int pos, int posInf, int senzaEtichette);

    double h = 0;

private:
    void stileFerri();
    void staffeChiuse(double xP, double yV, double xB, double yD, int p);
    void sagomatiEAnelli(double xP, double yV, double xB, double yD, int p);
    void etichetta(double x1, double y, double x2, const std::string& testo);
    // A labelled bar shape, for the bill: n bars of diameter diam, each of that length.
    void segnaSagoma(const char* descrizione, int pos, int n, double diam, double lunghezza);
    std::string nomeLayer(int indice) const;
    ListeFerro liste() const;

    DatiArmaQuz* arma_;
    const BicchiereElemQuze* b_;
    double Htot_;
    int modo_;
    float scala_, txtQuote_;
    GestLineeOGL* linee_;
    GestQuoteOGL* quote_;
    GestCerchiOGL* cerchi_;
    GestArchiOGL* archi_;
};
