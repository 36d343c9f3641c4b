/*
 * Test fixture that owns the storage a CalcSl engine is given by pointer, so it must outlive that
 * engine. A test picks one outline, sets the material, then adds bars and load combinations one at
 * a time. Bars and combinations are appended at a running count, and the engine writes its outcome
 * into the results record held here.
 */
#pragma once
// A section with its bars, material, loads and results record, as the footing code
// builds them for one engine run.
#include "data/dati_soll.h"
#include "foundation/punto2d.h"
#include "section_engine/calc_comm.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <cmath>
#include <numbers>
#include <vector>

struct SezioneProva {
    FormaSez forma;
    RisulSez2 risul;
    DatiSoll soll{nullptr, 1, 1, 20};
    MaterialeSezione mat;
    OpzioniCalcComm opz;
    int32_t nFerri = 0;
    std::vector<Punto2D> ferri = std::vector<Punto2D>(CalcComm::maxFerri);
    // Points into ferri, so that vector must never be resized, and a copied fixture would still
    // point at the original's bars.
    std::vector<Punto2D*> pFerri;
    std::vector<double> aree = std::vector<double>(CalcComm::maxFerri, 0.0);
    double diametri[3] = {10, 12, 16};

    SezioneProva()
    {
        for (Punto2D& p : ferri)
            pFerri.push_back(&p);
        opz.nDiametri = 3;
        opz.diametri = diametri;
    }
    void rettangolo(double b, double h)
    {
        forma.tipoSezione = sezRettangolare;
        forma.base = b;
        forma.altezza = h;
        forma.costruisciRettangolo();
    }
    void cerchio(double r)
    {
        forma.tipoSezione = sezCircolare;
        // For a round section the base field carries the radius, not the diameter.
        forma.base = r;
        forma.costruisciCerchio();
    }
    // A free polygon from its points; the closing point is added.
    void poligono(std::initializer_list<Vertice> punti)
    {
        // The list must not be empty, because its first point is read again to close the outline.
        // Six points give 7 vertices and 6 sides.
        forma.tipoSezione = sezGenerica;
        forma.nVertici = 0;
        for (const Vertice& v : punti)
            forma.aggiungiVertice(v.x, v.y);
        forma.aggiungiVertice(punti.begin()->x, punti.begin()->y);
        forma.nLati = forma.nVertici - 1;
    }
    void ferro(double x, double y, double diametroMm)
    {
        ferri[nFerri] = {x, y};
        // Millimetres to cm²: pi/4 divided by 100 is 0.0025 pi, so a 10 mm bar gives 0.785 cm².
        aree[nFerri] = diametroMm * diametroMm * std::numbers::pi * 0.0025;
        ++nFerri;
    }
    void combinazione(double n, double mx, double my, double tx = 0, double ty = 0, double mt = 0)
    {
        int i = soll.numComb++;
        soll.N[i] = n;
        soll.Mx[i] = mx;
        soll.My[i] = my;
        soll.Tx[i] = tx;
        soll.Ty[i] = ty;
        soll.Mt[i] = mt;
    }
    // NTC 2008 C25/30 with B450C in kg/cm² (1 MPa = 10.1937 kg/cm²).
    void materialeNtc2008()
    {
        const double k = 10.19367991845056;
        mat.fck = 25 * k;
        mat.fcd = 0.85 * 25 / 1.5 * k;
        mat.fcdDominio = mat.fcd;
        mat.fyk = 450 * k;
        mat.fyd = 450 / 1.15 * k;
        mat.fywd = mat.fyd;
        mat.esAcciaio = 200000 * k;
        mat.epsCu = 0.0035;
        mat.epsC2 = 0.002;
        mat.epsUd = 0.0675;
        mat.rapportoFtFy = 1.0;
        // The three tensile strengths build on each other in this order: 2.565 MPa is 26.1 kg/cm²,
        // then 18.3, then 12.2.
        mat.fctm = 0.3 * std::pow(25.0, 2.0 / 3) * k;
        mat.fctk = 0.7 * mat.fctm;
        mat.fctd = mat.fctk / 1.5;
        mat.resistenzaCubica = 30 * k;
    }
};
