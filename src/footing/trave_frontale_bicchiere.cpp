// The frontal beam of the socket's top frame (CNR 10025/84) verified by the limit-state
// section engine as a beam: a b x h rectangle with its two bar groups.
#include "data/dati_soll.h"
#include "footing/progetta_bicchieri.h"
#include "materials/barre.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <cmath>

bool ProgettaBicchieri::verificaTraveFrontale(double b, double h, double copriferroAsse,
                                              double as, double as1, double ms,
                                              double& sicurezza, double& momentoRes) const
{
    sicurezza = momentoRes = 0;
    if (b <= 0 || h <= 2 * copriferroAsse || as + as1 <= 0)
        return false;
    FormaSez forma;
    forma.tipoSezione = sezGenerica;
    double vertici[5][2];
    creaPoligonoRett(b, h, vertici);
    forma.nVertici = 0;
    for (const auto& v : vertici)
        forma.aggiungiVertice(v[0], v[1]);
    forma.nLati = 4;
    forma.base = b;
    forma.altezza = h;

    const double y = h / 2 - copriferroAsse;
    Punto2D ferri[2] = {{0, y}, {0, -y}};
    Punto2D* pFerri[2] = {&ferri[0], &ferri[1]};
    double aree[2] = {as1, as};
    int32_t nFerri = 2;

    DatiSoll soll(nullptr, 1, 1, 1);
    soll.numComb = 1;
    soll.N[0] = 0;
    soll.Mx[0] = ms;

    OpzioniCalcComm o;
    o.metodo = par.metodo;
    o.tipoElemento = TipoElemento::trave;
    o.nDiametri = static_cast<int32_t>(diametri.size());
    o.diametri = diametri.empty() ? nullptr : diametri.data();
    o.copriferro = copriferro;
    o.diamLongRichiesto = 8;
    o.interferroMin = o.interferroMin2 = 2.0;
    o.modoSpilli = 1;
    o.passoSpilliX = 33.0;
    o.distMinFerroSpillo = 3.0;
    o.dimMinBracci = o.dimLatoMinFerri = 200.0;
    o.modoStaffe = ModoStaffe::ordinarie;
    o.conStaffe = 1;
    o.conPiegati = 0;
    o.quotaStaffe = 100.0;
    o.quotaPiegati = 0.0;
    o.diamStaffe = parBicc[1];
    o.alfaStaffe = 90.0;
    o.passoStaffe = 0;
    o.alfaPiegati = 45.0;
    o.nPiegati = 1;
    o.passoPiegati = 50.0;
    o.latoArma1Dato = o.latoArma2Dato = -1;
    o.codiceNormativa = par.codiceNormativa;
    o.saltaRegoleDuttilita = par.saltaRegoleDuttilita;
    // A socket wall is designed without the seismic detailing of the members.
    o.zonaSismica = 0;
    o.sismicaDM96 = 0;
    o.classeDuttilita = ClasseDuttilita::nessuna;
    o.eccLimiteTrave = 1000.0;
    o.avvisiInterni = par.avvisiInterni;
    OpzioniCalcSl oSl;
    oSl.classeAmbiente = par.ambiente;
    oSl.sensibilitaArmature = par.sensibArma;

    const EsitoSezione v = verificaSezione(forma, Barre::prime(nFerri, pFerri, aree), mat,
                                           {soll, std::nullopt, std::nullopt, std::nullopt}, oSl, o);
    const int esito = v.esito;
    const RisulSez2& rs = v.risultati;
    diagnostiche.accoda(v.messaggi);
    sicurezza = rs.coefficienteSicurezza;
    // The engine turns the loads into the principal frame, where the beam's bending may
    // lie about either axis: the resisting moment is the magnitude of both components.
    momentoRes = std::hypot(rs.mxResistente, rs.myResistente);
    return esito > 0;
}
