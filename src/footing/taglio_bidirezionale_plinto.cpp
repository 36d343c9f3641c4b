#include "footing/taglio_bidirezionale_plinto.h"

#include "footing/risul_quz.h"
#include "footing/ruota_punti.h"
#include "footing/verifica_punzonamento.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

TaglioBidirezionale taglioBidirezionaleDelPlinto(const DatiPunzonamento& dati, double d, double N, double Mx,
                                                 double My, const PianoTerreno* piano)
{
    if (!dati.sezPilastro || !dati.materiale)
        return {};
    const Materiale& m = *dati.materiale;
    const Dimensioni& D = dati.dimensioni;
    DatiTaglioBidirezionale t;
    t.codice = dati.normativa;
    const double rot = dati.rotPilastro * std::numbers::pi / 180;
    contornoPilastro(*dati.sezPilastro, t.pilastro);
    t.base = baseNelPilastro(D, rot);
    t.d = d;
    // sqrt(f'c) in MPa, at most 8.3 where the material asks (11.1.2), and lambda by the
    // code's edition, as the one-way shear takes them.
    t.radiceFc = std::sqrt(convKgcm2MpaEsatta(m.fck));
    if (m.limitaRadiceFc)
        t.radiceFc = std::min(t.radiceFc, 8.3);
    t.lambda = calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, dati.normativa);
    t.phi = m.phiTaglio != 0 ? m.phiTaglio : 0.75;
    t.vu = convTonKn(N);
    // The moments as a vector into the column's frame: x about the x axis, y about the y axis.
    double mm[2] = {convTonKn(Mx) * 1000, convTonKn(My) * 1000};
    ruotaPuntiInversa(1, &mm[0], &mm[1], 0, 0, rot, &mm[0], &mm[1]);
    t.mx = mm[0];
    t.my = mm[1];
    t.reazione = reazioneTerreno(D, rot, N, piano);
    if (dati.tronco && D.Htot > D.Hmin) {
        ProfiloTronco& p = t.tronco;
        p.presente = true;
        p.rot = rot;
        p.As = 10 * D.As, p.Ad = 10 * D.Ad, p.Bs = 10 * D.Bs, p.Bg = 10 * D.Bg;
        p.as = 10 * D.as, p.ad = 10 * D.ad, p.bs = 10 * D.bs, p.bg = 10 * D.bg;
        p.calo = 10 * (D.Htot - D.Hmin);
    }
    return taglioBidirezionale(t);
}

InviluppoTaglioBidirezionale piegaTaglioBidirezionale(InviluppoTaglioBidirezionale inv, const TaglioBidirezionale& t,
                                                      int indice, const IdCombinazione& id)
{
    // A column that pulls punches nothing: as for the control perimeters, no check.
    if (!(t.vu > 0))
        return inv;
    if (!t.eseguita) {
        // A load that presses the slab and could not be checked.
        inv.nonEseguita = true;
        return inv;
    }
    if (inv.comb == 0 || t.rapporto > inv.taglio.rapporto) {
        inv.taglio = t;
        inv.comb = indice;
        inv.id = id;
    }
    return inv;
}

void scriviTaglioBidirezionale(const InviluppoTaglioBidirezionale& inv, RisulQuz& r)
{
    if (inv.comb == 0 && !inv.nonEseguita)
        return;
    lista_registrata::scrivi<ListaTaglioBidirezionale>(r.aggiunti, inv);
}

std::optional<InviluppoTaglioBidirezionale> taglioBidirezionaleDi(const RisulQuz& r)
{
    if (auto inv = lista_registrata::leggi<ListaTaglioBidirezionale>(r.aggiunti))
        return inv;
    return lista_registrata::leggi<ListaTaglioBidirezionaleDellaVersione<2>>(r.aggiunti);
}
