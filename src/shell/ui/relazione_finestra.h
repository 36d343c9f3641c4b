#pragma once
// The report writer of the main window: the sketch picture from the window's paint box,
// the window's report options and repainting.
#include "output/out_quzet_rtf.h"

class PaintBoxFDC;
class ProgQuzeto;
class QWidget;

class RelazioneFinestra : public OutQuzetRtf {
public:
    // lavoro: the job and the report options; finestra: the parent of the report's dialogs;
    // schizzo: the window's sketch.
    RelazioneFinestra(ProgQuzeto& lavoro, QWidget* finestra, PaintBoxFDC* schizzo);
    // Takes the window's report options before each command.
    void aggiornaImpostazioni();
    void ridisegnaForm() override;

protected:
    bool catturaSchizzo(const std::string& percorso) override;
    void dialogoTensioni(std::vector<CombinazioneTensioni>& lista) override;

private:
    ProgQuzeto& lavoro_;
    QWidget* finestra_;
    PaintBoxFDC* schizzo_;
};
