// The limit-state design of the longitudinal bars: from the minimum layout, a
// verification and one reinforcing step where the first failed check points, until
// every check that bars can cure passes or no more bars can be placed.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "section_engine/sezione_insufficiente.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <cmath>
#include <utility>

namespace {
// A loop whose steps leave the bar area unchanged this many times in a row can never
// pass: the largest diameter cannot grow further on the side the checks point at.
constexpr int passiSenzaEffettoMax = 60;

bool attiva(const DatiSoll& t, int i)
{
    for (const auto* v : {&t.N, &t.Mx, &t.My, &t.Mt, &t.Tx, &t.Ty})
        if (std::fabs((*v)[i]) >= 0.001)
            return true;
    return false;
}
}

int CalcSl::progetta()
{
    for (int i = 0; i < maxFerri; ++i) {
        *coordFerri[i] = Punto2D{};
        areeFerri[i] = 0;
    }
    *nFerri = 0;
    calcAreeMinime();
    int r = layoutIniziale();
    if (r > 0) {
        DatiSoll& t = *soll;
        if (t.numComb > 10 && opz.tipoElemento != TipoElemento::plinto) {
            r = eseguiCiclo(t.numComb);
        } else {
            bool qualcuna = false;
            for (int i = 0; i < t.numComb && !qualcuna; ++i)
                qualcuna = attiva(t, i);
            if (qualcuna)
                r = cicloProgetto();
        }
    }
    if (r == -2)
        return r;
    if (r != 0 && risul->coefficienteSicurezza >= 1.0)
        verifInversioneTaglio();
    // A larger section, not more bars, cures what still fails: the record says so to the
    // caller (richiedeSezioneMaggiore), the design fails.
    return richiedeSezioneMaggiore(*risul) ? -1 : r;
}

// The envelope run of a table of many combinations: the loop first on the six extreme
// combinations of N, Mx and My, then on all of them from the bars found. The extremes are
// those of the principal frame; the trials take the same combinations in the shape's.
int CalcSl::eseguiCiclo(int n)
{
    DatiSoll& t = *soll;
    DatiSoll& f = *combinazioniForma;
    using Colonna = std::vector<double> DatiSoll::*;
    const Colonna colonne[6] = {&DatiSoll::N, &DatiSoll::Mx, &DatiSoll::My,
                                &DatiSoll::Tx, &DatiSoll::Ty, &DatiSoll::Mt};
    std::vector<double> copie[6], copieForma[6];
    for (int c = 0; c < 6; ++c) {
        copie[c] = t.*colonne[c];
        copieForma[c] = f.*colonne[c];
    }
    double minimo[3] = {1e20, 1e20, 1e20}, massimo[3] = {-1e20, -1e20, -1e20};
    int iMin[3] = {0, 0, 0}, iMax[3] = {0, 0, 0};
    bool considerata = false;
    for (int i = 0; i < n; ++i) {
        const double v[3] = {t.N[i], t.Mx[i], t.My[i]};
        if (std::fabs(v[0]) < 0.001 && std::fabs(v[1]) < 0.001 && std::fabs(v[2]) < 0.001)
            continue;
        considerata = true;
        for (int k = 0; k < 3; ++k) {
            if (v[k] < minimo[k]) minimo[k] = v[k], iMin[k] = i;
            if (v[k] > massimo[k]) massimo[k] = v[k], iMax[k] = i;
        }
    }
    int r = 1;
    if (considerata) {
        const int scelte[6] = {iMin[0], iMax[0], iMin[1], iMax[1], iMin[2], iMax[2]};
        for (int k = 0; k < 6; ++k)
            for (int c = 0; c < 6; ++c) {
                (t.*colonne[c])[k] = copie[c][scelte[k]];
                (f.*colonne[c])[k] = copieForma[c][scelte[k]];
            }
        t.numComb = f.numComb = 6;
        r = cicloProgetto();
    }
    t.numComb = f.numComb = n;
    for (int c = 0; c < 6; ++c) {
        t.*colonne[c] = copie[c];
        f.*colonne[c] = copieForma[c];
    }
    if (r > 0 && considerata)
        r = cicloProgetto();
    return r;
}

int CalcSl::cicloProgetto()
{
    int tesiDiSeguito = 0, ultimoTeso = 1, alternanza = 0, falliti = 0, senzaEffetto = 0;
    double areaPrima = -1;
    RisulSez2& r = *risul;
    for (;;) {
        if (provaProgetto() == 0) {
            if (r.esitoTensioni == -2 || falliti >= 5)   // verArmaLong
                return 0;
            ++falliti;
            r.esitoPressoflessione = 0;
            regioneFinale = 1;
        }
        int passo = 0;
        int esito = passoDaRegole(&passo, &tesiDiSeguito, &ultimoTeso, &alternanza);
        if (passo == 0)
            return 1;
        if (esito <= 0)
            return esito;
        double area = 0;
        for (int i = 0; i < numeroFerri(); ++i)
            area += areeFerri[i];
        senzaEffetto = area > areaPrima + 1e-9 ? 0 : senzaEffetto + 1;
        areaPrima = std::max(area, areaPrima);
        if (senzaEffetto >= passiSenzaEffettoMax) {
            diagnostiche.errore("ferriLongitudinali", 20070, numeroFerri());
            return 0;
        }
    }
}

int CalcSl::provaProgetto()
{
    auto copia = [](const DatiSoll* t) { return t ? std::optional<DatiSoll>(*t) : std::nullopt; };
    const StatoDiProgetto stato{*risul, perLato, *cache};
    EsitoSezione e = verificaSezione({*formaSez, sezione, materialeDato},
                                     Barre::prime(numeroFerri(), coordFerri, areeFerri),
                                     {*combinazioniForma, copia(sollRare), copia(sollFrequenti),
                                      copia(sollQuasiPerm)},
                                     {opzSl, opzioniDate, true}, &stato);
    *risul = std::move(e.risultati);
    diagnostiche.accoda(e.messaggi);
    // What the steps read of the last trial besides its record (the strain region of its
    // last plane, whether a combination found no stirrup legs), and who reads the engine
    // after a design, is what that trial ended with.
    regioneFinale = e.regioneFinale;
    esitoComb.senzaBracci = e.senzaBracci;
    esitoComb.ultimi = std::move(e.ultimi);
    // The service combinations without actions stay marked for the next trial.
    for (auto [t, v] : {std::pair{sollRare, &e.rare}, std::pair{sollFrequenti, &e.frequenti},
                        std::pair{sollQuasiPerm, &e.quasiPermanenti}})
        if (t)
            *t = std::move(**v);
    return e.esito;
}

// The reinforcing step the checks of the last verification ask for (passo 0: none) and
// its outcome.
int CalcSl::passoDaRegole(int* passo, int* tesi, int* ultimoTeso, int* alternanza)
{
    RisulSez2& r = *risul;
    int lato = 0;
    auto esegui = [&](int tipo) {
        *passo = tipo;
        return aggiungiFerriLato(tipo, &lato);
    };
    auto tesa = [&] {
        ++*tesi;
        *ultimoTeso = 1;
        return esegui(1);
    };
    auto compressa = [&] {
        *tesi = 0;
        *ultimoTeso = 0;
        return esegui(2);
    };
    auto sulLato = [&](int l) {
        *passo = 3;
        return aumentaAreaLato(l, 1, true, 1.0f);
    };
    const TipoElemento tipo = opz.tipoElemento;
    // richiedeArmaCompressa, verDeformTraz
    if (r.richiedeArmaCompressa || r.verDeformTraz == 0)
        return esegui(2);
    if (r.esitoDominio == -1)   // verArmaMin
        return esegui(1);
    const bool nm0 = r.esitoPressoflessione == 0, comp0 = r.esitoCompressione == 0;
    const bool traz0 = r.esitoTrazione == 0, armaLong1 = r.esitoTensioni == -1;
    if ((nm0 || comp0 || traz0 || armaLong1) && tipo == TipoElemento::pilastro && r.flagTaglioPresente == 0) {
        *passo = 3;
        return aumentaTuttiLati();
    }
    if (nm0 && (regioneFinale == 1 || (regioneFinale == 2 && *tesi < 7)))
        return tesa();
    if ((comp0 || traz0) && !*ultimoTeso)
        return tesa();
    const bool senzaArmTaglio = tipo == TipoElemento::dueFacce ? !opz.armTaglioTipo2 : consentiSenzaArmTaglio();
    if (senzaArmTaglio && r.esitoArmaturaTaglio == 0)   // statoArmTaglio
        return tesa();
    if (nm0 || (comp0 && *ultimoTeso))
        return compressa();
    if ((armaLong1 && tipo == TipoElemento::pilastro && *alternanza == 0) || r.esitoDuttilita <= 0) {
        *alternanza = 1;
        return esegui(2);
    }
    if ((armaLong1 && tipo == TipoElemento::trave) || (traz0 && *ultimoTeso) ||
        (armaLong1 && tipo == TipoElemento::pilastro && *alternanza == 1)) {
        *alternanza = 0;
        return esegui(1);
    }
    const bool ntc = normativa::ntc(opz.codiceNormativa);
    int k = 0;
    if (ntc && r.tipoVerifica == TipoElemento::pilastro)
        if (int l = progArmLongTorMax30(&k); l > 0)
            return sulLato(l);
    const double armaLongTors = r.torsione.armaLongTorsRichiesta;
    if ((r.combTaglioTorsione != 0 || r.combTorsione != 0) && armaLongTors > 0.1)
        if (int l = progArmLongTorMax35(armaLongTors, &k); l > 0)
            return sulLato(l);
    if (r.esitoSleTensioniRara == 0 || r.esitoSleTensioniQp == 0)
        return esegui(2);
    const bool fessure = r.fessure[sleRara].esito == 0 ||
                         r.fessure[sleQuasiPermanente].esito == 0 ||
                         r.fessure[sleFrequente].esito == 0;
    if (r.esitoSleTensioniAcciaio == 0 || fessure)
        return esegui(1);
    if (normativa::esteraDa70(opz.codiceNormativa))
        return 1;
    if (verifArmaAppoggio() == 0 && tipo != TipoElemento::plinto)
        return sulLato(opz.facciaArma == FacciaArma::prima ? r.latoArma1 : r.latoArma2);
    if (verifTaglioFerri().esito == 0 && tipo != TipoElemento::plinto) {
        *passo = 3;
        return aumentaTuttiLati();
    }
    return 1;
}

int CalcSl::aggiungiFerriLato(int tipo, int* lato)
{
    if (tipo != 1 && tipo != 2)
        return 1;
    *lato = tipo == 2 ? latoVerticeMin() : latoVerticeMax();
    int r = aumentaAreaLato(*lato, 1, true, 1.0f);
    return r > 0 ? 1 : r;
}

namespace {
// The side next to vertex a toward its more extreme neighbour; `massimo` picks the
// largest value, else the smallest (which takes the later side on a tie).
int latoVertice(const std::vector<double>& v, int s, TipoSezione tipoSezione, bool massimo)
{
    int a = 0;
    double estremo = massimo ? -1e6 : 1e6;
    for (int i = 0; i <= s && i < static_cast<int>(v.size()); ++i)
        if (massimo ? v[i] > estremo : v[i] < estremo)
            estremo = v[i], a = i;
    if (tipoSezione == sezV && a > 0 && a < 6) {
        static const int lati[6] = {0, 1, 3, 0, 4, 6};
        return a == 3 ? (v[2] < v[4] ? 3 : 4) : lati[a];
    }
    if (a > 0 && a < s) {
        if (massimo)
            return v[a - 1] > v[a + 1] ? a : a + 1;
        return v[a - 1] >= v[a + 1] ? a + 1 : a;
    }
    if (massimo)
        return v[1] > v[s - 1] ? 1 : s;
    return v[1] >= v[s - 1] ? s : 1;
}
}

int CalcSl::latoVerticeMax() const
{
    return latoVertice(risul->valVertici, nLati, tipoSezione, true);
}

int CalcSl::latoVerticeMin() const
{
    return latoVertice(risul->valVertici, nLati, tipoSezione, false);
}
