// The foreign codes' rules on the bars, recorded with the results: see regole_registrate.h.
#include "footing/regole_registrate.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_quz.h"
#include "materials/formule_aci.h"

// Works one direction's rules on the bars in place. Any dir other than 1 takes the y bars, so
// callers pass only 1 or 2.
RegoleEstere regoleEstere(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                          const Materiale& m, double areaRichiesta)
{
    RegoleEstere r;
    const double fy = aci::fy(m);
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    double area = 0;
    int barre = 0;
    // The area and number of bars found here feed armaturaMinima, so this call must come first.
    barreLungoBase(a, arma.staffoniChiusi != 0, area, barre);
    r.minima = armaturaMinima(d, forma, dir, fy, area, barre, arma.copriferro);
    r.banda = bandaDelleBarre(d, forma, dir, arma, m, areaRichiesta);
    // A short direction's bars lie closer in its band than beside it: the larger spacing
    // is the one 10.5.4 limits.
    if (r.banda.banda) {
        // This overwrites the spacing armaturaMinima gave, so it has to follow that call;
        // passoBanda records that the figure comes from the band.
        r.minima.passo = r.banda.passoMassimo;
        r.minima.passoBanda = true;
    }
    r.deformazione = deformazioneNettaSezione(d, forma, dir, arma, m);
    return r;
}

// Writes the same lists as the registra functions, so the same readers serve both routes.
void RegoleRegistrate::scriviIn(RisulQuz& r) const
{
    lista_registrata::scrivi<ListaRegoleEstere>(r.aggiunti, regole);
    lista_registrata::scrivi<ListaSviluppi>(r.aggiunti, sviluppi);
    // An empty oltreFilo writes nothing, and a list already in r.aggiunti is not removed here.
    if (oltreFilo)
        lista_registrata::scrivi<ListaOltreFilo>(r.aggiunti, *oltreFilo);
}

void registraRegoleEstere(RisulQuz& r, const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma,
                          const Materiale& m, const AreeRichieste& aree)
{
    // Index 0 holds direction 1 and index 1 direction 2, in aree as in the recorded array.
    lista_registrata::scrivi<ListaRegoleEstere>(
        r.aggiunti, {regoleEstere(d, forma, 1, arma, m, aree[0]), regoleEstere(d, forma, 2, arma, m, aree[1])});
}

std::optional<std::array<RegoleEstere, 2>> regoleEstereDi(const RisulQuz& r)
{
    // The result may be empty, so callers must test it before use.
    return lista_registrata::leggi<ListaRegoleEstere>(r.aggiunti);
}

void registraSviluppi(RisulQuz& r, const Dimensioni& d, const DatiArmaQuz& arma, const Materiale& m,
                      Normativa codice, const BandeDritti& bande)
{
    // bande follows the same order: bande[0] goes with direction 1.
    lista_registrata::scrivi<ListaSviluppi>(
        r.aggiunti, {sviluppoBarre(d, 1, arma, m, codice, bande[0]), sviluppoBarre(d, 2, arma, m, codice, bande[1])});
}

std::optional<std::array<SviluppoBarre, 2>> sviluppiDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaSviluppi>(r.aggiunti);
}

// Nothing is worked out here, unlike registraSviluppi: s is recorded as the caller found it.
void registraSviluppiOltreFilo(RisulQuz& r, const std::array<SviluppiOltreFilo, 2>& s)
{
    lista_registrata::scrivi<ListaOltreFilo>(r.aggiunti, s);
}

std::optional<std::array<SviluppiOltreFilo, 2>> sviluppiOltreFiloDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaOltreFilo>(r.aggiunti);
}
