#pragma once
// The construction drawing of the main window: the drawing, the printer and the footing
// drawing's output, made once for the whole run over the job's records.
#include "drawing/esec_base.h"

#include <memory>

class Disegno;
class EsecQuzet;
class StampanteQt;
class TQuzeto2;

class EsecutivoPrincipale : public PrincipaleEsecutivo {
public:
    explicit EsecutivoPrincipale(TQuzeto2& finestra);
    ~EsecutivoPrincipale() override;

    std::string dirDatiLavoro() const override;
    std::string nomeLavoro() const override;
    void scriviConfigurazione() override;
    void mostraSchizzo() override;
    bool primaVolta(const std::string& marcatore) override;
    void invalida() override;

    EsecQuzet& esec() { return *esec_; }

private:
    TQuzeto2& f_;
    std::unique_ptr<Disegno> disegno_;
    std::unique_ptr<StampanteQt> stampante_;
    std::unique_ptr<EsecQuzet> esec_;
};
