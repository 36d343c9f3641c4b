#include "shell/ui/relazione_finestra.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "output/ui/dlg_out_tens.h"
#include "shell/ui/tquzeto2.h"

#include "shell/elaboratore_testi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <QImage>

namespace {

// The report editor beside this program (installed), in the build tree's own folder, or on
// the search path.
std::string programmaEditor()
{
    const std::string cartella = QCoreApplication::applicationDirPath().toStdString();
    for (const std::string& p : {cartella + "/pelmarex", cartella + "/../pelmarex/pelmarex"})
        if (QFileInfo(QString::fromStdString(p)).isExecutable())
            return p;
    const char* percorso = std::getenv("PATH");
    const std::string trovato = trovaProgramma("pelmarex", percorso ? percorso : "");
    return trovato.empty() ? cartella + "/pelmarex" : trovato;
}

}  // namespace

RelazioneFinestra::RelazioneFinestra(TQuzeto2* finestra) : OutQuzetRtf(finestra), finestra_(finestra) {}

void RelazioneFinestra::aggiornaImpostazioni()
{
    impostazioni.parti = finestra_->partiRelazione;
    impostazioni.intestazione = finestra_->righeIntestazione;
    impostazioni.editorRelazione = finestra_->editorRelazione;
    impostazioni.pathElaboratoreTesti = finestra_->pathElaboratoreTesti;
    impostazioni.programmaEditor = programmaEditor();
}

namespace {

// The sketch in the report's colours on white, with larger dimension texts, for as long
// as the snapshot takes.
class ColoriRelazione {
public:
    ColoriRelazione(TQuzeto2& f) : f_(f)
    {
        coloreLineeCls = 0x0000FF;
        coloreSfondoGrafico = 0xFFFFFF;
        coloreAssi = 0x808000;
        coloreTestoQuote = 0xFF0000;
        coloreLineeQuote = 0x008000;
        f_.disegnoAbilitato = 0;
        if (f_.fdc)
            f_.fdc->dimensioneFont = 20;
    }
    ~ColoriRelazione()
    {
        coloreSfondoGrafico = salvati_[0];
        coloreAssi = salvati_[1];
        coloreTestoQuote = salvati_[2];
        coloreLineeQuote = salvati_[3];
        coloreLineeCls = salvati_[4];
        f_.disegnoAbilitato = 1;
        if (f_.fdc)
            f_.fdc->dimensioneFont = 10;
        f_.PaintBox1->repaint();
    }

private:
    TQuzeto2& f_;
    TColor salvati_[5] = {coloreSfondoGrafico, coloreAssi, coloreTestoQuote, coloreLineeQuote, coloreLineeCls};
};

}  // namespace

bool RelazioneFinestra::catturaSchizzo(const std::string& percorso)
{
    if (!finestra_->PaintBox1)
        return false;
    ColoriRelazione colori(*finestra_);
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
