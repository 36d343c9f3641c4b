#include "shell/ui/relazione_finestra.h"

#include "drawing/ui/paint_box_fdc.h"
#include "output/ui/dlg_out_tens.h"
#include "shell/ui/tquzeto2.h"

#include <QCoreApplication>
#include <QImage>

RelazioneFinestra::RelazioneFinestra(TQuzeto2* finestra) : OutQuzetRtf(finestra), finestra_(finestra) {}

void RelazioneFinestra::aggiornaImpostazioni()
{
    impostazioni.parti = finestra_->partiRelazione;
    impostazioni.intestazione = finestra_->righeIntestazione;
    impostazioni.editorRelazione = finestra_->editorRelazione;
    impostazioni.pathElaboratoreTesti = finestra_->pathElaboratoreTesti;
    impostazioni.programmaEditor = QCoreApplication::applicationDirPath().toStdString() + "/pelmarex";
}

bool RelazioneFinestra::catturaSchizzo(const std::string& percorso)
{
    if (!finestra_->PaintBox1)
        return false;
    finestra_->PaintBox1->repaint();
    const QImage& schermo = finestra_->PaintBox1->immagine();
    if (schermo.isNull() || schermo.width() <= 0)
        return false;
    // 750 pixels wide, the height in the paint box's proportion.
    const QImage immagine = schermo.scaled(750, 750 * schermo.height() / schermo.width(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB888);
    return immagine.save(QString::fromStdString(percorso), "BMP");
}

void RelazioneFinestra::ridisegnaForm()
{
    if (finestra_->PaintBox1)
        finestra_->PaintBox1->update();
}

void RelazioneFinestra::dialogoTensioni(std::vector<CombinazioneTensioni>& lista)
{
    TDlgOutTens dialogo(finestra_, lista, *this);
    dialogo.ShowModal();
}
