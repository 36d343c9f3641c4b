// The interactive inputs of the 2D context: a tool window and an event loop that ends
// when the user gives a point or node, or ends the input.
#include "drawing/fdc.h"
#include "drawing/ui/tdlg_select_pos_2d_new.h"
#include "drawing/ui/tdlg_select_punto.h"
#include "foundation/punto2d.h"
#include "foundation/ui/controlli.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// Runs the loop until esito gives a result. A loop left because the program is quitting
// gives the cancel result: the point fields may hold anything then.
int ciclo(FDC& f, FinestraStrumento2D& w, int annullato, const std::function<int()>& esito)
{
    QEventLoop loop;
    int r = 0;
    auto verifica = [&] {
        if (f.annullaInput) {
            w.annullaPremuto = 1;
            f.annullaInput = 0;
        }
        if (!r && (r = esito()))
            loop.quit();
    };
    auto prima = f.svegliaInput;
    f.svegliaInput = verifica;
    f.puntoDato = 0;
    f.annullaInput = 0;
    w.mostra();
    loop.exec();
    f.svegliaInput = prima;
    return r ? r : annullato;
}

// Starts the input unless one is running; true when this call started it. The cross
// shows over the drawing while the input runs.
bool apriInput(FDC& f)
{
    if (f.inputAttivo)
        return false;
    f.inputAttivo = 1;
    f.azzeraInput();
    f.getTela()->cursore(cursoreCroce);
    return true;
}

// Hides the tool window; the input that started the cross puts the default back.
void chiudiInput(FDC& f, FinestraStrumento2D& w, bool nuovo)
{
    w.hide();
    if (nuovo)
        f.getTela()->cursore(cursoreNormale);
}
}  // namespace

int FDC::inputPunto(void*, const std::string& titolo, const std::string& msg1,
                    const std::string& msg2, const std::string& msg3, const std::string& gruppo,
                    const std::string& etichettaX, const std::string& etichettaY,
                    int contestoAiuto, double& x, double& y, int inizio, int modoStrumento)
{
    bool nuovo = apriInput(*this);
    puntoCorrente[0] = x;
    puntoCorrente[1] = y;
    if (inizio == 1)
        iniziaElastico(x, y, 0);
    TDlgSelectPos2DNew& w = DlgSelectPos2DNew();
    w.collegaVista(this, contestoAiuto, modoStrumento);
    w.setWindowTitle(q(titolo));
    w.LabelMsg1->setText(q(msg1));
    w.LabelMsg2->setText(q(msg2));
    w.LabelMsg3->setText(q(msg3));
    w.GroupBox1->setTitle(q(gruppo));
    w.LabelX->setText(q(etichettaX));
    w.LabelY->setText(q(etichettaY));
    impostaEditNumero(w.EditX, x, -10000, 10000, 9, 3);
    impostaEditNumero(w.EditY, y, -10000, 10000, 9, 3);
    int r = ciclo(*this, w, 2, [&] {
        if (puntoDato) {
            puntoDato = 0;
            x = puntoCorrente[0];
            y = puntoCorrente[1];
            return 1;
        }
        if (w.okPremuto) {
            x = leggiEditDouble(w.EditX);
            y = leggiEditDouble(w.EditY);
            return 1;
        }
        return w.annullaPremuto ? 2 : 0;
    });
    puntoDato = 0;
    elasticoAncorato = 0;
    if (nuovo) {
        cancellaLineaElastica();
        inputAttivo = 0;
    }
    chiudiInput(*this, w, nuovo);
    return r;
}

int FDC::inputNodo(void*, const std::string& titolo, const std::string& msg1,
                   const std::string& msg2, int contestoAiuto, const std::string& etichettaNodo,
                   int valore, int minimo, int massimo, int& numero, int inizio, int indice,
                   const Punto2D* const* punti)
{
    bool nuovo = apriInput(*this);
    uint8_t snapPrima = snapAttivo;
    snapAttivo = 0;
    if (inizio == 1 && indice != 0)
        iniziaElastico(punti[indice - 1]->x, punti[indice - 1]->y, 0);
    TDlgSelectPunto& w = DlgSelectPunto();
    w.collegaVista(this, contestoAiuto);
    w.setWindowTitle(q(titolo));
    w.LabelMsg1->setText(q(msg1));
    w.LabelMsg2->setText(q(msg2));
    w.LabelNodo->setText(q(etichettaNodo));
    impostaEditNumero(w.EditNodo, valore, minimo, massimo, 5, 0);
    int r = ciclo(*this, w, 3, [&] {
        if (puntoDato) {
            puntoDato = 0;
            numero = cercaPuntoVicino(puntoCorrente[0], puntoCorrente[1], punti, massimo, 20.0);
            w.activateWindow();
            return 1;
        }
        if (w.okPremuto) {
            numero = leggiEditIntero(w.EditNodo);
            return 1;
        }
        return w.annullaPremuto ? 3 : 0;
    });
    puntoDato = 0;
    snapAttivo = snapPrima ? 1 : 0;
    if (nuovo) {
        inputAttivo = 0;
        if (elasticoAncorato) {
            cancellaLineaElastica();
            elasticoAncorato = 0;
        }
    }
    chiudiInput(*this, w, nuovo);
    if (r == 3)
        numero = 0;
    return r;
}
