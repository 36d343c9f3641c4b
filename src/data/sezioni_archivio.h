#pragma once
// The program's section archive seen by the shape record and the footing sketch.
#include "data/sezioni_colonna.h"

class GestFormaSez;

class SezioniArchivio : public SezioniColonna {
public:
    explicit SezioniArchivio(GestFormaSez* archivio = nullptr) : archivio(archivio) {}

    bool ingombroRuotato(const std::string& nome, double angolo,
                         IngombroSezione& ingombro) const override;
    bool contorno(const std::string& nome, std::vector<double>& x,
                  std::vector<double>& y) const override;

private:
    GestFormaSez* archivio;
};
