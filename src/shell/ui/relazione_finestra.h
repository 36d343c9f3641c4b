#pragma once
// The report writer of the main window: the sketch picture from the window's paint box,
// the window's report options and repainting.
#include "output/out_quzet_rtf.h"

class TQuzeto2;

class RelazioneFinestra : public OutQuzetRtf {
public:
    explicit RelazioneFinestra(TQuzeto2* finestra);
    // Takes the window's report options before each command.
    void aggiornaImpostazioni();
    void ridisegnaForm() override;

protected:
    bool catturaSchizzo(const std::string& percorso) override;
    void dialogoTensioni(std::vector<CombinazioneTensioni>& lista) override;

private:
    TQuzeto2* finestra_;
};
