#include "footing/progetta_bicchieri.h"

#include "data/dati_arma_quz.h"
#include "footing/dimensioni_bicchiere.h"
#include "footing/materiale_sezione_quz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Spare passes beyond the ones every group needs to run through its diameters.
constexpr int passiRiserva = 20;
}

ProgettaBicchieri::ProgettaBicchieri(const MaterialeSezione& materiale, const DatiArmaQuz& arma,
                                     const MisureBicchiere& bicchiere, const ParametriBicchiere& parametri)
    : mat(materiale), par(parametri), bic(bicchiere)
{
    if (par.metodo == MetodoCalcolo::statiLimite) {
        fcd = mat.fcd;
        fctd = mat.fctd;
        fyd = mat.fyd;
    } else {
        fcd = mat.tensAmmCls;
        fctd = 0.1 * mat.tensAmmCls;
        fyd = mat.tensAmmAcc;
    }
    alfaC = mat.ec > 0 ? mat.esAcciaio / mat.ec : 0;
    const int n = std::clamp(arma.numDiamBicc, 0, static_cast<int>(std::size(arma.diamBicc)));
    diametri.assign(arma.diamBicc, arma.diamBicc + n);
    copriferro = arma.copriferroBicc;
    passoOrizz = arma.distMaxFerriOrizzBicc;
    passoVert = arma.distMaxFerriVertBicc;
    stesseBarre = arma.armaturaSimmBicc;
    std::copy(arma.parBicc, arma.parBicc + 3, parBicc);
}

double ProgettaBicchieri::areaBarre(int n, double d) const
{
    return n * std::numbers::pi * d * d / 400.0;
}

void ProgettaBicchieri::aumentaBarre(double rapporto, int limite, int ripresa, int& indice,
                                     int32_t& numero, double& diametro, double& area,
                                     int& cambiato) const
{
    if (rapporto >= 1)
        return;
    if (numero + 1 < limite) {
        ++numero;
    } else if (indice + 1 < static_cast<int>(diametri.size())) {
        ++indice;
        numero = ripresa;
        diametro = diametri[static_cast<size_t>(indice)];
    } else if (numero < limite) {
        ++numero;
    } else {
        // The walls hold no more bars of the largest diameter: the group stays as it is,
        // and the check it answers is said failing when the design ends.
        return;
    }
    area = areaBarre(numero, diametro);
    cambiato = 1;
}

int ProgettaBicchieri::passiMassimi(int nLim, int limPilastrini, int limVertA,
                                    int limVertB) const
{
    // A group that fails grows by one bar or one diameter each pass: its limit times the
    // listed diameters bounds the passes it can use. Two frontal, four lateral, two
    // pillar and two vertical groups may need them one after the other.
    const int nDiam = std::max(static_cast<int>(diametri.size()), 1);
    const auto passi = [nDiam](int limite) { return (std::max(limite, 1) + 1) * nDiam; };
    return 6 * passi(nLim) + 2 * passi(limPilastrini) + passi(limVertA) + passi(limVertB) +
           passiRiserva;
}

void ProgettaBicchieri::iniziaGruppi(RisulBicc& r)
{
    const double u = std::trunc(lp / (2 * passoOrizz));
    C = std::max(static_cast<int>(std::trunc(u / 2)), 1);
    nLim = static_cast<int>(std::trunc(lp / 6 + 1));
    const double primo = diametri.empty() ? 0 : diametri[0];
    if (primo == 0)
        diagnostiche.errore("bicchiere", 10329);
    r.diamFrontA = r.diamFrontB = r.diamPilastrini = r.diamPrimo = primo;
    for (RisulBiccDir* d : {&r.direzioneA, &r.direzioneB}) {
        d->nBarreFront = d->nBarreFront2 = d->nBarreLat = d->nBarreLat2 = C;
        d->areaBarreFront = d->areaBarreFront2 = d->areaBarreLat = d->areaBarreLat2 =
            areaBarre(C, primo);
        d->nBarrePilastrini = 0;
        d->areaBarrePilastrini = 0;
        d->diamBarreVert = primo;
    }
    const double wA = (bic.Aes - bic.Ais) / 2 - 2 * copriferro;
    const double wB = (bic.Bes - bic.Bis) / 2 - 2 * copriferro;
    ripresaPil = static_cast<int>(std::trunc(std::max(std::max(wA, wB) / passoVert, 1.0)));
    limPil = static_cast<int>(std::trunc(std::min(wA / 2, wB / 2)));
    ripresaVertA = static_cast<int>(std::trunc(std::max(bic.Aii / passoVert, 2.0)));
    ripresaVertB = static_cast<int>(std::trunc(std::max(bic.Bii / passoVert, 2.0)));
    limVertA = static_cast<int>(std::trunc(bic.Aii / 4));
    limVertB = static_cast<int>(std::trunc(bic.Bii / 4));
    r.direzioneA.nBarreVert = ripresaVertA;
    r.direzioneB.nBarreVert = ripresaVertB;
    for (RisulBiccDir* d : {&r.direzioneA, &r.direzioneB})
        d->areaBarreVert = 2 * areaBarre(d->nBarreVert, d->diamBarreVert);
    r.nStaffeOrizz = std::max(static_cast<int>(u), 2);
    indFrontA = indFrontB = indPil = indVertA = indVertB = 0;
}

int ProgettaBicchieri::progetta(RisulBicc& r, int soloVerifica, const FamigliaCarichi* famiglie,
                                int nComb, const int*, const double* N, const double* Mx,
                                const double* My, const double* Tx, const double* Ty,
                                const double* fattori)
{
    lp = bic.Hi - bic.SpazioSotto;
    r.lp = lp;
    r.direzioneA.eccMax = r.direzioneB.eccMax = -1000000.0;
    Azioni a, b;
    for (int i = 0; i < nComb; ++i) {
        const double k = fattori ? fattori[i] : 1.0;
        for (Azioni* x : {&a, &b}) {
            x->famiglia.push_back(famiglie ? famiglie[i] : FamigliaCarichi::slu);
            x->N.push_back(N[i] * k);
        }
        a.M.push_back(100 * Mx[i] * k);
        a.V.push_back(Ty[i] * k);
        b.M.push_back(100 * My[i] * k);
        b.V.push_back(Tx[i] * k);
    }
    const Lati latiA{bic.Aei, bic.Aes, bic.Aii, bic.Ais};
    const Lati latiB{bic.Bei, bic.Bes, bic.Bii, bic.Bis};
    const auto geometria = [&] {
        verificaGeometria(r.direzioneA, a, latiA, latiB, par.latoPilastroA);
        verificaGeometria(r.direzioneB, b, latiB, latiA, par.latoPilastroB);
    };
    // Divisions by the embedded length and by the spacings below.
    if (lp <= 0) {
        diagnostiche.errore("bicchiere", 10385);
        geometria();
        return 0;
    }
    if (passoOrizz <= 0 || passoVert <= 0) {
        diagnostiche.errore("bicchiere", 20971);
        geometria();
        return 0;
    }
    if (par.metodoBicchiere == MetodoBicchiere::cnr98) {
        calcForze98(r.direzioneA, a);
        calcForze98(r.direzioneB, b);
    }
    int esito = 1;
    if (soloVerifica == 0) {
        // No bar mends a dimensional check: a socket that fails one is not designed.
        geometria();
        if (const VerificaDimensionaleFallita f = primaVerificaDimensionaleFallita(r, par.metodoBicchiere);
            f.presente()) {
            diagnostiche.errore("bicchiere", 21800, f.verifica, f.direzione);
            r.origineBarre = RisulBicc::NonProgettabileDimensioni;
            return 0;
        }
        iniziaGruppi(r);
        const int massimo = passiMassimi(nLim, limPil, limVertA, limVertB);
        int passi = 0;
        while (passoProgetto(r, a, b)) {
            if (++passi >= massimo) {
                diagnostiche.errore("bicchiere", 20972, passi);
                esito = 0;
                break;
            }
        }
        // A pass checks its bars before it adds any: the corner pillars' least bars, which
        // start no new pass, and the groups the last pass grew were never checked. The
        // results are those of the bars they list, as a verification of them gives; the
        // frontal beam's messages were given by the pass that checked its bars.
        const Diagnostiche date = diagnostiche;
        verificaBarre(r, a, b);
        diagnostiche = date;
        // Checks that no bar group answers (the concrete ones, and the frontal beam under
        // allowable stresses) can still fail when the bars stop growing.
        const char* direzione = nullptr;
        if (const char* verifica = esito == 1 ? verificaNonSoddisfatta(r, direzione) : nullptr) {
            diagnostiche.errore("bicchiere", 20989, verifica, direzione);
            esito = 0;
        }
    } else {
        verificaBarre(r, a, b);
    }
    geometria();
    return esito;
}

const char* ProgettaBicchieri::verificaNonSoddisfatta(const RisulBicc& r, const char*& direzione) const
{
    struct Rapporto {
        double RisulBiccDir::*campo;
        const char* nome;
    };
    // The ratios of each method, capacity over demand, with the symbols the report prints;
    // the frontal beam first.
    static const Rapporto cnr84[] = {
        {&RisulBiccDir::cs1, "Mr/Ms trave frontale"},   {&RisulBiccDir::csTensAcc, "σf trave frontale"},
        {&RisulBiccDir::csTensAccComp, "σ'f trave frontale"}, {&RisulBiccDir::csTensCls, "σc trave frontale"},
        {&RisulBiccDir::csSup, "F'Rd/F'Sd"},            {&RisulBiccDir::csBase, "FRd/FSd"},
        {&RisulBiccDir::csTiranti, "Ft/(F'Sd/2)"},      {&RisulBiccDir::csPuntoni, "NcRd/NcSd"},
        {&RisulBiccDir::cs6, "NsRd/NsSd"}};
    static const Rapporto cnr98[] = {
        {&RisulBiccDir::cs1, "FS1 barre frontali"},   {&RisulBiccDir::cs2, "FS1 cls in sommità"},
        {&RisulBiccDir::cs3, "FS2 base"},             {&RisulBiccDir::cs4, "FS1 pareti laterali esterne"},
        {&RisulBiccDir::cs5, "FS1 pareti laterali interne"}, {&RisulBiccDir::cs6, "FS1 pilastrini"},
        {&RisulBiccDir::cs7, "FS1 cls pareti laterali"}};
    const bool c98 = par.metodoBicchiere == MetodoBicchiere::cnr98;
    const Rapporto* inizio = c98 ? std::begin(cnr98) : std::begin(cnr84);
    const Rapporto* fine = c98 ? std::end(cnr98) : std::end(cnr84);
    for (const auto& [d, nome] : {std::pair{&r.direzioneA, "A"}, std::pair{&r.direzioneB, "B"}})
        for (const Rapporto* k = inizio; k != fine; ++k)
            if (!(d->*(k->campo) >= 1)) {
                direzione = nome;
                return k->nome;
            }
    return nullptr;
}

void ProgettaBicchieri::uguagliaFrontali(RisulBicc& r) const
{
    RisulBiccDir& A = r.direzioneA;
    RisulBiccDir& B = r.direzioneB;
    if (A.areaBarreFront == B.areaBarreFront)
        return;
    RisulBiccDir& da = A.areaBarreFront > B.areaBarreFront ? A : B;
    RisulBiccDir& a = &da == &A ? B : A;
    a.nBarreFront = a.nBarreFront2 = da.nBarreFront;
    a.areaBarreFront = a.areaBarreFront2 = da.areaBarreFront;
}

void ProgettaBicchieri::uguagliaLaterali(RisulBicc& r) const
{
    RisulBiccDir& A = r.direzioneA;
    RisulBiccDir& B = r.direzioneB;
    const auto uguaglia = [](int32_t& nA, double& aA, int32_t& nB, double& aB) {
        if (aA > aB) {
            nB = nA;
            aB = aA;
        } else if (aB > aA) {
            nA = nB;
            aA = aB;
        }
    };
    uguaglia(A.nBarreLat, A.areaBarreLat, B.nBarreLat, B.areaBarreLat);
    uguaglia(A.nBarreLat2, A.areaBarreLat2, B.nBarreLat2, B.areaBarreLat2);
}

void ProgettaBicchieri::verificaBarre(RisulBicc& r, const Azioni& a, const Azioni& b) const
{
    const Lati latiA{bic.Aei, bic.Aes, bic.Aii, bic.Ais};
    const Lati latiB{bic.Bei, bic.Bes, bic.Bii, bic.Bis};
    if (par.metodoBicchiere == MetodoBicchiere::cnr98) {
        verifica98(r.direzioneA, latiA, latiB, par.latoPilastroB, r.diamFrontA);
        verifica98(r.direzioneB, latiB, latiA, par.latoPilastroA, r.diamFrontB);
    } else {
        verifica84(r.direzioneA, a, latiA, latiB, r.diamFrontA);
        verifica84(r.direzioneB, b, latiB, latiA, r.diamFrontB);
    }
}

int ProgettaBicchieri::passoProgetto(RisulBicc& r, const Azioni& a, const Azioni& b)
{
    RisulBiccDir& A = r.direzioneA;
    RisulBiccDir& B = r.direzioneB;
    const bool cnr98 = par.metodoBicchiere == MetodoBicchiere::cnr98;
    int cambiato = 0;

    if (stesseBarre)
        r.diamFrontA = r.diamFrontB = std::max(r.diamFrontA, r.diamFrontB);
    verificaBarre(r, a, b);

    // Frontal groups; the copies follow. By allowable stresses (CNR 10025/84) the frontal
    // beam answers with its steel stresses: its bars grow while one is beyond its limit,
    // as they grow under limit states while Mr/Ms is below 1. Its concrete stress, which
    // bars hardly lower, and a beam whose stresses cannot be worked out (csTensAcc 0) are
    // left to the closing check, which says them.
    const auto frontale = [&](const RisulBiccDir& d) {
        if (cnr98 || par.metodo == MetodoCalcolo::statiLimite)
            return d.cs1;
        return d.csTensAcc == 0 ? nessunRapporto : std::min(d.csTensAcc, d.csTensAccComp);
    };
    aumentaBarre(frontale(A), nLim, C, indFrontA, A.nBarreFront, r.diamFrontA, A.areaBarreFront,
                 cambiato);
    aumentaBarre(frontale(B), nLim, C, indFrontB, B.nBarreFront, r.diamFrontB, B.areaBarreFront,
                 cambiato);
    for (RisulBiccDir* d : {&A, &B}) {
        d->nBarreFront2 = d->nBarreFront;
        d->areaBarreFront2 = d->areaBarreFront;
    }
    if (stesseBarre)
        uguagliaFrontali(r);

    // Lateral groups: one direction's lateral walls are the other's frontal walls, so
    // they take that direction's diameter.
    if (cnr98) {
        aumentaBarre(A.cs5, nLim, C, indFrontB, A.nBarreLat2, r.diamFrontB, A.areaBarreLat2,
                     cambiato);
        aumentaBarre(A.cs4, nLim, C, indFrontB, A.nBarreLat, r.diamFrontB, A.areaBarreLat,
                     cambiato);
        aumentaBarre(B.cs5, nLim, C, indFrontA, B.nBarreLat2, r.diamFrontA, B.areaBarreLat2,
                     cambiato);
        aumentaBarre(B.cs4, nLim, C, indFrontA, B.nBarreLat, r.diamFrontA, B.areaBarreLat,
                     cambiato);
    } else {
        aumentaBarre(A.csTiranti, nLim, C, indFrontB, A.nBarreLat, r.diamFrontB,
                     A.areaBarreLat, cambiato);
        aumentaBarre(B.csTiranti, nLim, C, indFrontA, B.nBarreLat, r.diamFrontA,
                     B.areaBarreLat, cambiato);
        for (RisulBiccDir* d : {&A, &B}) {
            d->nBarreLat2 = d->nBarreLat;
            d->areaBarreLat2 = d->areaBarreLat;
        }
    }
    if (stesseBarre)
        uguagliaLaterali(r);
    // A group that moved to the next diameter moved every group that shares it (a
    // direction's frontal bars and the other direction's lateral bars): their areas are
    // their bars of that diameter, as drawn, checked and printed.
    for (RisulBiccDir* d : {&A, &B}) {
        const double frontale = d == &A ? r.diamFrontA : r.diamFrontB;
        const double laterale = d == &A ? r.diamFrontB : r.diamFrontA;
        d->areaBarreFront = areaBarre(d->nBarreFront, frontale);
        d->areaBarreFront2 = areaBarre(d->nBarreFront2, frontale);
        d->areaBarreLat = areaBarre(d->nBarreLat, laterale);
        d->areaBarreLat2 = areaBarre(d->nBarreLat2, laterale);
    }

    // Corner pillars: bars on two faces.
    for (RisulBiccDir* d : {&A, &B})
        aumentaBarre(d->cs6, limPil, ripresaPil, indPil, d->nBarrePilastrini,
                     r.diamPilastrini, d->areaBarrePilastrini, cambiato);
    if (A.nBarrePilastrini < 2 && B.nBarrePilastrini == 0)
        ++A.nBarrePilastrini;
    if (A.nBarrePilastrini == 0 && B.nBarrePilastrini < 2)
        ++B.nBarrePilastrini;
    for (RisulBiccDir* d : {&A, &B})
        d->areaBarrePilastrini = 2 * areaBarre(d->nBarrePilastrini, r.diamPilastrini);
    if (stesseBarre) {
        RisulBiccDir& da = A.areaBarrePilastrini >= B.areaBarrePilastrini ? A : B;
        for (RisulBiccDir* d : {&A, &B}) {
            d->nBarrePilastrini = da.nBarrePilastrini;
            d->areaBarrePilastrini = da.areaBarrePilastrini;
        }
    }

    // Vertical wall bars, checked by the base force of CNR 10025/98 only.
    if (cnr98) {
        int cA = 0, cB = 0;
        aumentaBarre(A.cs3, limVertA, ripresaVertA, indVertA, A.nBarreVert, A.diamBarreVert,
                     A.areaBarreVert, cA);
        aumentaBarre(B.cs3, limVertB, ripresaVertB, indVertB, B.nBarreVert, B.diamBarreVert,
                     B.areaBarreVert, cB);
        if (cA)
            A.areaBarreVert *= 2;
        if (cB)
            B.areaBarreVert *= 2;
        cambiato = cambiato || cA || cB;
        if (stesseBarre) {
            RisulBiccDir& da = A.areaBarreVert >= B.areaBarreVert ? A : B;
            RisulBiccDir& a2 = &da == &A ? B : A;
            a2.nBarreVert = da.nBarreVert;
            a2.areaBarreVert = da.areaBarreVert;
        }
    }
    return cambiato;
}

bool barreBicchierePresenti(const DatiArmaQuz& arma)
{
    return arma.datiBicc.diamOrizzSup1 > 0 && arma.datiBicc.diamOrizzSup2 > 0 &&
           arma.barreBicc1.nOrizz1 > 0 && arma.barreBicc2.nOrizz1 > 0;
}

void barreBicchiereDaArchivio(const DatiArmaQuz& arma, RisulBicc& r)
{
    const DatiBicc& t = arma.datiBicc;
    r.diamFrontA = t.diamOrizzSup1;
    r.diamFrontB = t.diamOrizzSup2;
    r.diamPilastrini = t.diamVertPilastrini;
    r.diamPrimo = t.diamOrizzInf;
    r.nStaffeOrizz = t.nOrizzInf;
    const auto area = [](int n, double d) { return n * std::numbers::pi * d * d / 400.0; };
    for (const auto& [d, b] : {std::pair{&r.direzioneA, &arma.barreBicc1}, std::pair{&r.direzioneB, &arma.barreBicc2}}) {
        d->nBarreFront = b->nOrizz1;
        d->nBarreFront2 = b->nOrizz2;
        d->areaBarreFront = b->areaOrizz1;
        d->areaBarreFront2 = b->areaOrizz2;
        d->nBarreLat = b->nOrizz3;
        d->nBarreLat2 = b->nOrizz4;
        d->areaBarreLat = b->areaOrizz3;
        d->areaBarreLat2 = b->areaOrizz4;
        d->nBarreVert = b->nVertPareti;
        d->diamBarreVert = b->diamVertPareti;
        d->areaBarreVert = 2 * area(b->nVertPareti, b->diamVertPareti);
        d->nBarrePilastrini = b->nVertPilastrini;
        d->areaBarrePilastrini = 2 * area(b->nVertPilastrini, t.diamVertPilastrini);
    }
}

int progettaBicchiereQuzeto(const Materiale& materiale, const DatiArmaQuz& arma, const MisureBicchiere& bicchiere,
                            const ParametriBicchiere& par, RisulBicc& r, int soloVerifica,
                            const FamigliaCarichi* famiglie, int nComb, const double* N, const double* Mx,
                            const double* My, const double* Tx, const double* Ty,
                            const double* fattori, Diagnostiche& diagnostiche)
{
    ProgettaBicchieri progetto(materialeSezioneDa(materiale, 0, 0), arma, bicchiere, par);
    const int esito = progetto.progetta(r, soloVerifica, famiglie, nComb, nullptr, N, Mx, My, Tx,
                                        Ty, fattori);
    diagnostiche.accoda(progetto.diagnostiche);
    return esito;
}
