// The section editor's buttons and the vertex tools of the free polygon.
#include "sections/ui/tdlg_input_form4.h"

#include "drawing/fdc.h"
#include "drawing/ui/paint_box_fdc.h"
#include "foundation/geometria_piana.h"
#include "foundation/gest_elem_base2.h"
#include "foundation/proprietario.h"
#include "foundation/punto2d.h"
#include "foundation/testi.h"
#include "sections/forma_sez.h"
#include "sections/geometria_poligono.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
std::string tx(int n) { return caricaTesto(n); }
}

void TDlgInputForm4::Buttons(int tag)
{
    // Tag 0 is ignored, and so is a click that arrives before the form is ready.
    if (!formPronta || tag == 0)
        return;
    FormaSez& s = *sezione;
    switch (tag) {
    case 1: aggiungiVertici(); break;
    case 2: modificaVertici(); break;
    case 3: eliminaVertici(); break;
    case 4: s.eliminaTuttiVertici(); break;
    case 5: s.chiudiContorno(); break;
    case 6: s.importaVertici(); break;
    case 7: s.centraBaricentroEVista(); break;
    case 8: traslaSezione(); break;
    case 9: s.operazioneVuota(); break;
    // The braces give p its own scope; without them the later case labels would jump over its
    // initialisation.
    case 10: {
        fdc->dialogoGriglia(1);
        Proprietario* p = s.gestore() ? s.gestore()->proprietario() : nullptr;
        if (p)
            fdc->scriviGriglia(p->dirDatiLavoro, fileVista);
        break;
    }
    case 11: annullaModifiche(); break;
    default: break;
    }
    // This runs after each command, so the vertex tools may return without bringing the side count
    // up to date themselves.
    s.nLati = s.calcNumLati();
    ridisegna();
}

// Returns copies of the first nVertici vertices only; the slots beyond that count are not part of
// the outline.
std::vector<Punto2D> TDlgInputForm4::puntiContorno() const
{
    std::vector<Punto2D> p;
    for (int i = 0; i < sezione->nVertici; ++i)
        p.push_back({sezione->vertici[i].x, sezione->vertici[i].y});
    return p;
}

// The commands that could start another input, or end the editor, wait for the input.
void TDlgInputForm4::comandiDuranteInput(bool abilitati)
{
    // All these controls get the same state and their earlier one is not remembered. ButtonGrid is
    // not among them, so the grid can still be changed during an input. The list type is spelled
    // out because the pointers have different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             TreeView1, Edit[7], ButtonAggVert, ButtonModifVert, ButtonElimVert,
             ButtonElimTuttVert, ButtonChiudiSez, ButtonImportaSez, ButtonAssBar, ButtonTras,
             ButtonRuo, ButtonAnn, ButtonOk, ButtonCancel})
        w->setEnabled(abilitati);
}

void TDlgInputForm4::disabilitaComandi() { comandiDuranteInput(false); }

void TDlgInputForm4::abilitaComandi() { comandiDuranteInput(true); }

// Points are appended until the user ends; a full outline refuses more with a message.
void TDlgInputForm4::aggiungiVertici()
{
    if (!formPronta)
        return;
    FormaSez& s = *sezione;
    disabilitaComandi();
    double x = 0, y = 0;
    // The input starts from the last vertex, or from the origin when the outline is empty.
    if (s.nVertici > 0) {
        x = s.vertici[s.nVertici - 1].x;
        y = s.vertici[s.nVertici - 1].y;
    }
    for (;;) {
        int r = fdc->inputPunto(this, tx(11216), formatta(tx(11217), s.nVertici + 1), tx(11218),
                                tx(11219), tx(11220), tx(11221), tx(11222), 145, x, y,
                                s.nVertici > 0 ? 1 : 0, 1);
        // A result other than 1 ends the input; the points already added stay.
        if (r != 1)
            break;
        // A point closer than 0.001 to the last vertex is dropped without a message: after (10,
        // 5), the point (10, 5.0005) is 0.0005 away and adds nothing. The first test also keeps
        // the index from becoming -1 on an empty outline.
        bool lontano = s.nVertici == 0
            || distanza2D(x, y, s.vertici[s.nVertici - 1].x, s.vertici[s.nVertici - 1].y) >= 0.001;
        // This test keeps the append below within the vertex array. The loop goes on after the
        // message, so the user still ends the input.
        if (lontano && s.nVertici >= maxVerticiSezione) {
            erroreId(testoVerticiPieni);
        } else if (lontano) {
            s.vertici[s.nVertici++] = {x, y};
            s.nLati = s.calcNumLati();
            ridisegna();
        }
    }
    abilitaComandi();
}

void TDlgInputForm4::modificaVertici()
{
    FormaSez& s = *sezione;
    if (!formPronta || s.nVertici == 0)
        return;
    disabilitaComandi();
    for (;;) {
        // The points are copied again on each pass because the last one may have moved a vertex.
        // The pointers lead into this copy, which must therefore outlive the call to inputNodo.
        auto punti = puntiContorno();
        std::vector<const Punto2D*> puntatori;
        for (const auto& p : punti)
            puntatori.push_back(&p);
        int k = 0;
        int r = fdc->inputNodo(this, tx(11241), tx(11238), tx(11242), 146, tx(11240), 0, 0,
                               s.nVertici, k, 0, 0, puntatori.data());
        if (r == 3)
            break;
        // Node numbers start at 1, so k = 3 means vertici[2]. A result that gives no usable node
        // asks again; only 3 ends the tool.
        if (r != 1 || k < 1 || k > s.nVertici)
            continue;
        // The input starts from the vertex's present position and works on copies, so anything but
        // a confirmed point leaves the vertex where it was.
        double x = s.vertici[k - 1].x, y = s.vertici[k - 1].y;
        if (fdc->inputPunto(this, tx(11241), formatta(tx(11217), k), tx(11226), tx(11219),
                            tx(11220), tx(11221), tx(11222), 147, x, y, 1, 0) == 1) {
            s.vertici[k - 1] = {x, y};
            ridisegna();
        }
    }
    abilitaComandi();
}

void TDlgInputForm4::eliminaVertici()
{
    FormaSez& s = *sezione;
    if (!formPronta || s.nVertici == 0)
        return;
    disabilitaComandi();
    // The tool ends by itself once the last vertex is gone, since there would be nothing left to
    // pick.
    while (s.nVertici > 0) {
        auto punti = puntiContorno();
        std::vector<const Punto2D*> puntatori;
        for (const auto& p : punti)
            puntatori.push_back(&p);
        int k = 0;
        int r = fdc->inputNodo(this, tx(11237), tx(11238), tx(11249), 148, tx(11240), 0, 0,
                               s.nVertici, k, 0, 0, puntatori.data());
        if (r == 3)
            break;
        if (r != 1 || k < 1 || k > s.nVertici)
            continue;
        // The vertices after the chosen one move down a place: with five vertices and k = 2, slots
        // 2 to 4 move to 1 to 3, then slot 4 is cleared and four remain. For the last vertex the
        // range is empty and only the clearing happens.
        std::copy(s.vertici.begin() + k, s.vertici.begin() + s.nVertici, s.vertici.begin() + k - 1);
        s.vertici[--s.nVertici] = Vertice{};
        if (s.nVertici > 0)
            s.nLati = s.calcNumLati();
        ridisegna();
    }
    abilitaComandi();
}

void TDlgInputForm4::traslaSezione()
{
    FormaSez& s = *sezione;
    if (!formPronta || s.nVertici == 0)
        return;
    disabilitaComandi();
    // The point entered is read as a displacement from (0, 0): entering (2, -1) moves a vertex at
    // (4, 3) to (6, 2).
    double dx = 0, dy = 0;
    if (fdc->inputPunto(this, tx(11227), "", tx(11228), tx(11219), tx(11229), tx(11230),
                        tx(11231), 149, dx, dy, 1, 1) == 1) {
        for (int i = 0; i < s.nVertici; ++i) {
            s.vertici[i].x += dx;
            s.vertici[i].y += dy;
        }
        ridisegna();
        // The stored centroid still refers to the old position, so it is worked out again from the
        // moved vertices.
        calcAreaBaricentro(s.vertici.data(), s.nVertici, s.xBaricentro, s.yBaricentro, s.area);
    }
    abilitaComandi();
}
