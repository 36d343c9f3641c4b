#pragma once
// The construction drawing of the main window: the drawing, the printer and the footing
// drawing's output, made once for the whole run over the job's records. The window's
// sketch is repainted when the drawing asks.
#include "drawing/esec_base.h"

#include <memory>

class Disegno;
class EsecQuzet;
class PaintBoxFDC;
class ProgGen;
class QWidget;
class StampanteQt;

class EsecutivoPrincipale : public PrincipaleEsecutivo {
public:
    // lavoro: the job's records and folders; finestra: the window, owner of the drawing
    // and parent of the printer; schizzo: the window's sketch.
    EsecutivoPrincipale(ProgGen& lavoro, QWidget* finestra, PaintBoxFDC* schizzo);
    ~EsecutivoPrincipale() override;

    std::string dirDatiLavoro() const override;
    std::string nomeLavoro() const override;
    void scriviConfigurazione() override;
    void mostraSchizzo() override;
    bool primaVolta(const std::string& marcatore) override;
    void invalida() override;
    StatoRisultati statoRisultati() override;
    void documentoScritto(const std::string& percorso) override;
    bool documentoDelProgramma(const std::string& percorso) override;
    void guida(int voce) override;

    EsecQuzet& esec() { return *esec_; }

private:
    ProgGen& f_;
    PaintBoxFDC* schizzo_;
    std::unique_ptr<Disegno> disegno_;
    std::unique_ptr<StampanteQt> stampante_;
    std::unique_ptr<EsecQuzet> esec_;
};
