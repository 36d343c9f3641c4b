/*
 * Connects the report writer to the main window: it takes over the job's report options, makes the
 * bitmap of the sketch and opens the stress dialog. For the bitmap a guard object changes the
 * global drawing colours, the paint box repaints into its image, and the image is scaled and
 * saved. The guard then puts the screen colours back, whichever way the capture ends.
 */
#include "shell/ui/relazione_finestra.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "output/ui/dlg_out_tens.h"
#include "foundation/testi.h"
#include "shell/elaboratore_testi.h"
#include "shell/prog_quzeto.h"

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
    // getenv gives null when the variable is not set, and a string cannot be built from null.
    const char* percorso = std::getenv("PATH");
    const std::string trovato = trovaProgramma("pelmarex", percorso ? percorso : "");
    // When the search finds nothing, the path beside the program is returned all the same, so the
    // result is never empty but may name a file that is not there.
    return trovato.empty() ? cartella + "/pelmarex" : trovato;
}

}  // namespace

RelazioneFinestra::RelazioneFinestra(ProgQuzeto& lavoro, QWidget* finestra, PaintBoxFDC* schizzo)
    : OutQuzetRtf(&lavoro), lavoro_(lavoro), finestra_(finestra), schizzo_(schizzo)
{
}

void RelazioneFinestra::aggiornaImpostazioni()
{
    impostazioni.parti = lavoro_.partiRelazione;
    impostazioni.intestazione = lavoro_.righeIntestazione;
    impostazioni.editorRelazione = lavoro_.editorRelazione;
    impostazioni.pathElaboratoreTesti = lavoro_.pathElaboratoreTesti;
    impostazioni.programmaEditor = programmaEditor();
}

namespace {

// The sketch in the report's colours on white, with larger dimension texts, for as long
// as the snapshot takes.
class ColoriRelazione {
public:
    ColoriRelazione(ProgQuzeto& f, PaintBoxFDC& schizzo) : f_(f), schizzo_(schizzo)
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
        // The indexes follow the order of the initialiser of salvati_. The drawing flag and the
        // font size go to the fixed values 1 and 10.
        coloreSfondoGrafico = salvati_[0];
        coloreAssi = salvati_[1];
        coloreTestoQuote = salvati_[2];
        coloreLineeQuote = salvati_[3];
        coloreLineeCls = salvati_[4];
        f_.disegnoAbilitato = 1;
        if (f_.fdc)
            f_.fdc->dimensioneFont = 10;
        schizzo_.repaint();
    }

private:
    ProgQuzeto& f_;
    PaintBoxFDC& schizzo_;
    // Filled before the constructor's body runs, so it holds the colours from before the change.
    TColor salvati_[5] = {coloreSfondoGrafico, coloreAssi, coloreTestoQuote, coloreLineeQuote, coloreLineeCls};
};

}  // namespace

bool RelazioneFinestra::catturaSchizzo(const std::string& percorso)
{
    if (!schizzo_)
        return false;
    // Lives to the end of the function, so the colours return after the save and on the early
    // return as well.
    ColoriRelazione colori(lavoro_, *schizzo_);
    // repaint() paints at once; update() would only queue it, and the image read next would still
    // have the screen colours.
    schizzo_->repaint();
    const QImage& schermo = schizzo_->immagine();
    // The width is a divisor below, so zero must stop here. An image of 1000 by 600 becomes 750 by
    // 750 * 600 / 1000 = 450.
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
    if (schizzo_)
        schizzo_->update();
}

void RelazioneFinestra::dialogoTensioni(std::vector<CombinazioneTensioni>& lista)
{
    // The combinations whose file is missing or cut are not in the list: said first.
    if (const std::string avviso = avvisoFileMancanti(); !avviso.empty())
        avvisoTesto(avviso);
    TDlgOutTens dialogo(finestra_, lista, *this);
    dialogo.ShowModal();
}
