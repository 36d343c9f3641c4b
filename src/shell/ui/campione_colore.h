#pragma once
// A colour sample of the settings forms: a filled rectangle, optionally with a thin bar of
// a second colour across it, so that a line colour is seen on its background.
#include <QWidget>

#include <cstdint>

class CampioneColore : public QWidget {
    Q_OBJECT
public:
    explicit CampioneColore(QWidget* genitore = nullptr, bool conBarra = false);
    void impostaSfondo(uint32_t colore);  // 0x00BBGGRR
    void impostaBarra(uint32_t colore);
    uint32_t sfondo() const { return sfondo_; }
    uint32_t barra() const { return barra_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool conBarra_;
    uint32_t sfondo_ = 0xFFFFFF;
    uint32_t barra_ = 0;
};

QColor coloreQt(uint32_t colorRef);
