// The rubber band and the mouse side of the interactive inputs of the 2D context; the
// event loops with their tool windows are built with the forms.
#include "drawing/fdc.h"

#include "foundation/testi.h"

namespace {
bool senzaAncora(PixelPunto p) { return p.x == FDC::senzaAncora && p.y == FDC::senzaAncora; }
}

void FDC::azzeraInput()
{
    tipoElastico = 0;
    tastoPremuto = puntoDato = annullaInput = 0;
    for (double& c : ultimoPunto)
        c = -1e9;
    pixelAncora = {senzaAncora, senzaAncora};
    elasticoVisibile = 0;
}

void FDC::iniziaElastico(double x, double y, double z)
{
    tipoElastico = 1;
    elasticoAncorato = 1;
    puntoAncora[0] = x;
    puntoAncora[1] = y;
    puntoAncora[2] = z;
    pixelAncora = mondoSchermo3D(x, y, z);
    // Until the pointer moves, the band has no length and a click gives the anchor.
    puntoCorrente[0] = x;
    puntoCorrente[1] = y;
    puntoCorrente[2] = z;
    pixelCorrente = pixelAncora;
}

// Drawn with an inverting pen, so drawing the same line again restores the screen.
void FDC::disegnaLineaElastica()
{
    if (::senzaAncora(pixelAncora))
        return;
    elasticoVisibile = 1;
    inizioElastico = pixelAncora;
    fineElastico = pixelCorrente;
    tela->setPenna(colorePenna, psDot, 1);
    tela->setSfondoTrasparente(true);
    ModoPenna prima = tela->modoPenna();
    tela->setModoPenna(ModoPenna::inverti);
    tela->spostaA(inizioElastico.x, inizioElastico.y);
    tela->lineaA(fineElastico.x, fineElastico.y);
    tela->setModoPenna(prima);
    tela->setPenna(colorePenna, psSolid, 1);
    if (aggiornaSchermo)
        aggiornaSchermo();
}

void FDC::cancellaLineaElastica()
{
    if (::senzaAncora(pixelAncora) || !elasticoVisibile)
        return;
    PixelPunto fine = pixelCorrente;
    pixelCorrente = fineElastico;
    PixelPunto ancora = pixelAncora;
    pixelAncora = inizioElastico;
    disegnaLineaElastica();
    pixelAncora = ancora;
    pixelCorrente = fine;
    elasticoVisibile = 0;
}

void FDC::cancellaElastico()
{
    if (inputAttivo == 1 && tipoElastico == 1)
        cancellaLineaElastica();
}

void FDC::ridisegnaElastico()
{
    bool visibile = elasticoVisibile;
    elasticoVisibile = 0;
    if (inputAttivo && tipoElastico == 1 && visibile) {
        pixelAncora = mondoSchermo3D(puntoAncora[0], puntoAncora[1], puntoAncora[2]);
        disegnaLineaElastica();
    }
}

void FDC::mouseMove(int, int x, int y)
{
    if (!inputAttivo)
        return;
    pixelCorrente = {x, y};
    double* p = puntoCorrente;
    schermoPiano(x, y, p[0], p[1], p[2]);
    if (snapAttivo) {
        agganciaSnap(p[0], p[1], p[2]);
        pixelCorrente = mondoSchermo3D(p[0], p[1], p[2]);
    }
    if (p[0] == ultimoPunto[0] && p[1] == ultimoPunto[1] && p[2] == ultimoPunto[2])
        return;
    if ((tastoPremuto || elasticoAncorato) && tipoElastico == 1) {
        cancellaLineaElastica();
        disegnaLineaElastica();
    }
    for (int i = 0; i < 3; ++i)
        ultimoPunto[i] = p[i];
    testoStato = modo2D ? formatta("X= %-.2f, Y= %-.2f  ", p[0], p[1])
                        : formatta("X= %-.2f, Y= %-.2f, Z= %-.2f", p[0], p[1], p[2]);
}

void FDC::mouseDown(int pulsante, int, int x, int y)
{
    tastoPremuto = 0;
    if (pulsante == pulsanteSinistro && inputAttivo == 1) {
        tastoPremuto = 1;
        if (tipoElastico == 1 && !elasticoAncorato)
            pixelAncora = {x, y};
    } else {
        testoStato.clear();
    }
}

// The point given is the one under the release pixel (snapped), whether or not the
// pointer's moves were forwarded before it.
void FDC::mouseUp(int pulsante, int shift, int x, int y)
{
    if (pulsante == pulsanteDestro) {
        annullaInput = 1;
        if (svegliaInput)
            svegliaInput();
        return;
    }
    if (!inputAttivo || !(tastoPremuto || elasticoAncorato))
        return;
    tastoPremuto = 0;
    mouseMove(shift, x, y);
    if (!(PixelPunto{x, y} == pixelAncora) && tipoElastico == 1)
        cancellaLineaElastica();
    puntoDato = 1;
    if (svegliaInput)
        svegliaInput();
}
