#pragma once
// Outlines and a perimeter block for the punching tests (mm, N, MPa).
#include "footing/valuta_perimetro.h"
#include "sections/forma_sez.h"

// Closed clockwise rectangle bx x by centred at (xc, yc).
inline Punti rettangolo(double bx, double by, double xc = 0, double yc = 0)
{
    Punti p;
    p.aggiungi(xc - bx / 2, yc - by / 2);
    p.aggiungi(xc - bx / 2, yc + by / 2);
    p.aggiungi(xc + bx / 2, yc + by / 2);
    p.aggiungi(xc + bx / 2, yc - by / 2);
    p.chiudi();
    return p;
}

// Closed clockwise square base centred on the origin, from its top-left corner as the
// check builds it: edge 0 top, 1 right, 2 bottom, 3 left.
inline Punti base(double lato)
{
    double h = lato / 2;
    Punti p;
    p.aggiungi(-h, h);
    p.aggiungi(h, h);
    p.aggiungi(h, -h);
    p.aggiungi(-h, -h);
    p.chiudi();
    return p;
}

// Column c x c at (xc, yc) on a square base, d = 400, C25/30, rho_l 0.005, VEd 1000 kN
// spread over the base.
inline DatiPerimPunz blocco(double c, double lato, double xc = 0, double yc = 0)
{
    DatiPerimPunz b;
    b.tipoPilastro = sezRettangolare;
    b.pilastro = rettangolo(c, c, xc, yc);
    dimensioniContorno(b.pilastro, b.cx, b.cy);
    b.base = base(lato);
    b.posizione = posizionePilastro(b.pilastro, b.base, b.bordiToccati, b.indiceBordo);
    b.d = 400;
    b.fck = 25;
    b.gammaC = 1.5;
    b.rhoL = 0.005;
    b.vEd = 1e6;
    b.reazione.media = b.vEd / (lato * lato);
    b.perimetro.azzera();
    return b;
}
