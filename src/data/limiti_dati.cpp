// What a job file or a DOS import may bring into the records, in two tiers. A value the
// drawing of the job reads (the sketch: dimensions, column, socket; the construction drawing:
// covers, anchorages, starter bars), or that no dialog shows and corrects, must be one no
// dialog could ever hold to be refused (not a number, infinite, a footing side of 1e300, a
// shape kind 32767): the file is refused, and the refusal names the dialog and the field.
// Any other value is listed like a value out of range: the soil, design-code and seismic
// records, the prices, the loads, the available diameters and spacings. A number outside
// the range its dialog lets through today (saved by an older program, typed before the
// range was there) opens with the job and is listed; the calculation waits until it is
// corrected. Values are in the units the records keep; the list shows them as the dialogs do.
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/metodo_car_lim.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "materials/unita.h"

#include <tuple>
#include <utility>

namespace {
enum class Unita { Nessuna, Forza, Tensione };

double mostrato(double v, Unita u)
{
    return u == Unita::Forza ? convertiForzaOut(v) : u == Unita::Tensione ? convertiTensOut(v) : v;
}

// A numeric field of a dialog over DatiVari: its caption (a text number, with the unit
// or the direction it is formatted with), the member, the range in stored units.
struct CampoVari {
    int testo;
    const char* argomento;   // "F" the force unit, "T" the stress unit, else as it is
    double DatiVari::* membro;
    Unita unita;
    double minimo, massimo;
    int decimali;
};

// The soil, lean-concrete, pre-dimensioning and socket fields of the other-data dialog.
constexpr CampoVari campiAltriDati[] = {
    {20524, "", &DatiVari::angAttrTer, Unita::Nessuna, 0, 89.99, 4},
    {20525, "", &DatiVari::angAttrTerFond, Unita::Nessuna, 0, 89.99, 4},
    {20526, "F", &DatiVari::psTerreno, Unita::Forza, 0, 10000, 2},
    {20527, "F", &DatiVari::psTerrenoSaturo, Unita::Forza, 0, 10000, 2},
    {20537, "T", &DatiVari::coesione, Unita::Tensione, 0, 1000, 4},
    {20538, "T", &DatiVari::coesioneNDre, Unita::Tensione, 0, 1000, 4},
    {20539, "T", &DatiVari::aderenzaTerrFond, Unita::Tensione, 0, 1000, 4},
    {20540, "", &DatiVari::quotaRelTerr, Unita::Nessuna, -1000, 1000, 2},
    {20541, "F", &DatiVari::sovrSulTerr, Unita::Forza, 0, 100000, 2},
    {20542, "F", &DatiVari::sovrSulFondazione, Unita::Forza, 0, 100000, 2},
    {20562, "X", &DatiVari::inclPendB, Unita::Nessuna, 0, 90, 4},
    {20563, "X", &DatiVari::inclPiaFondB, Unita::Nessuna, 0, 90, 4},
    {20562, "Y", &DatiVari::inclPendL, Unita::Nessuna, 0, 90, 4},
    {20563, "Y", &DatiVari::inclPiaFondL, Unita::Nessuna, 0, 90, 4},
    {20534, "T", &DatiVari::tensAmmTerr, Unita::Tensione, 0, 100, 4},
    {20545, "", &DatiVari::profFalda, Unita::Nessuna, -10000, 1000000, 2},
    {20546, "", &DatiVari::consNastrif, Unita::Nessuna, 1, 1000, 2},
    {20530, "", &DatiVari::composMagrone, Unita::Nessuna, 0, 10000, 2},
    {20532, "", &DatiVari::maxRappLati, Unita::Nessuna, 1, 10, 2},
    {20533, "", &DatiVari::hMinima, Unita::Nessuna, 10, 200, 2},
    {0, "\xce\xb1", &DatiVari::alfaBic, Unita::Nessuna, 0, 1, 3},
    {0, "\xce\xb1" "1", &DatiVari::alfa1Bic, Unita::Nessuna, 0, 1, 3},
    {0, "\xce\xb1" "2", &DatiVari::alfa2Bic, Unita::Nessuna, 0, 1, 3},
};

// The partial factors of the design-code dialog, with the column they sit in.
struct FattoreNorma {
    int testo;
    const char* colonna;
    double DatiVari::* membro;
    double minimo, massimo;
};
constexpr FattoreNorma fattoriNorma[] = {
    {20484, "", &DatiVari::coeffSicSigT, 1, 10},     {20487, "", &DatiVari::coefSicRibalt, 1, 10},
    {20486, "", &DatiVari::coefSicSlitt, 1, 10},     {20488, "", &DatiVari::gammaPPDM96Sfav, 0, 2},
    {20489, "", &DatiVari::gammaPPDM96Fav, 0, 2},    {20495, "M1", &DatiVari::cpTanfiM1, 1, 10},
    {20496, "M1", &DatiVari::cpCoesM1, 1, 10},       {20497, "M1", &DatiVari::cpCoesNDreM1, 1, 10},
    {20498, "M1", &DatiVari::cpGammaM1, 1, 10},      {20495, "M2", &DatiVari::cpTanfiM2, 1, 10},
    {20496, "M2", &DatiVari::cpCoesM2, 1, 10},       {20497, "M2", &DatiVari::cpCoesNDreM2, 1, 10},
    {20498, "M2", &DatiVari::cpGammaM2, 1, 10},      {20500, "R1", &DatiVari::cpSLUCapPortR1, 1, 10},
    {20501, "R1", &DatiVari::cpSLUScorR1, 1, 10},    {20502, "R1", &DatiVari::cpSLURibR1, 0, 10},
    {20500, "R2", &DatiVari::cpSLUCapPortR2, 1, 10}, {20501, "R2", &DatiVari::cpSLUScorR2, 1, 10},
    {20502, "R2", &DatiVari::cpSLURibR2, 0, 10},     {20500, "R3", &DatiVari::cpSLUCapPortR3, 1, 10},
    {20501, "R3", &DatiVari::cpSLUScorR3, 1, 10},    {20502, "R3", &DatiVari::cpSLURibR3, 0, 10},
    {20504, "A1", &DatiVari::gammaPPNTCSfavA1, 0, 10}, {20505, "A1", &DatiVari::gammaPPNTCFavA1, 0, 10},
    {20504, "A2", &DatiVari::gammaPPNTCSfavA2, 0, 10}, {20505, "A2", &DatiVari::gammaPPNTCFavA2, 0, 10},
};

std::string etichetta(const CampoVari& c)
{
    if (c.testo == 0)
        return c.argomento;
    const std::string a = c.argomento;
    return caricaTesto(c.testo, a == "F" ? umForza : a == "T" ? umTensione : a);
}

// The dimensions dialog's fields, in the record's order.
std::string campoDimensione(size_t i)
{
    const char* const nomi[] = {"As", "Ad", "Bs", "Bg", "as", "ad", "bs", "bg", "Htot", "Hmin", "sp", "st"};
    return std::string(nomi[i]) + " (cm)";
}

}  // namespace

void DatiDime::valoriRifiutati(ElencoFuoriIntervallo& elenco) const
{
    const double valori[] = {As, Ad, Bs, Bg, as, ad, bs, bg, Htot, Hmin, sp, st};
    for (size_t i = 0; i < std::size(valori); ++i)
        controllaLimite(elenco, caricaTesto(20436), campoDimensione(i), valori[i], misuraLimite);
}

void DatiDime::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    const double valori[] = {As, Ad, Bs, Bg, as, ad, bs, bg, Htot, Hmin, sp, st};
    for (size_t i = 0; i < std::size(valori); ++i)
        controllaIntervallo(elenco, caricaTesto(20436), campoDimensione(i), valori[i], 0, misuraMassima, 1);
}

void DatiForm::valoriRifiutati(ElencoFuoriIntervallo& elenco) const
{
    // The offsets and the column sizes of the earlier version are not shown: named for what
    // they are.
    const std::string dialogo = caricaTesto(20418);
    const std::pair<std::string, double> misure[] = {{caricaTesto(20422), rotazione},
                                                     {caricaTesto(21625), dx},
                                                     {caricaTesto(21626), dy},
                                                     {caricaTesto(21623), larghezzaPilastro},
                                                     {caricaTesto(21624), altezzaPilastro}};
    for (const auto& [campo, v] : misure)
        controllaLimite(elenco, dialogo, campo, v, misuraLimite);
    controllaCodice(elenco, dialogo, caricaTesto(20428), numeroFormaPlinto(tipoForma),
                    tipoForma == FormaPlinto::parallelepipedo || tipoForma == FormaPlinto::troncoPiramide);
    controllaCodice(elenco, dialogo, caricaTesto(20425), improntaMensola, improntaMensola == 0 || improntaMensola == 1);
}

void DatiForm::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    // The offsets are not shown by the dialog: only the rotation can be corrected there.
    controllaIntervallo(elenco, caricaTesto(20418), caricaTesto(20422), rotazione, -180, 180, 5);
}

void DatiPrez::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    // In the dialog's order: its captions are texts 20445 on.
    const double prezzi[] = {prezzoCls,   prezzoCasseratura,  prezzoMagrone,         prezzoScavo,
                             prezzoAcciaio, prezzoClsBicchiere, prezzoAcciaioBicchiere};
    for (size_t i = 0; i < std::size(prezzi); ++i)
        controllaIntervallo(elenco, "Prezzi Unitari", caricaTesto(20445 + int(i), unitaMonetaria), prezzi[i], 0,
                            prezzoMassimo, 3);
}

void DatiVari::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    for (const CampoVari& c : campiAltriDati)
        controllaIntervallo(elenco, caricaTesto(20511), etichetta(c), mostrato(this->*c.membro, c.unita),
                            mostrato(c.minimo, c.unita), mostrato(c.massimo, c.unita), c.decimali);
    for (const FattoreNorma& f : fattoriNorma) {
        std::string campo = caricaTesto(f.testo);
        if (*f.colonna)
            campo = conColonna(campo, f.colonna);
        controllaIntervallo(elenco, caricaTesto(20470), campo, this->*f.membro, f.minimo, f.massimo, 2);
    }
    controllaCodice(elenco, caricaTesto(20470), caricaTesto(20471), codiceNormativa.numero(),
                    normativa::nota(codiceNormativa));
    controllaCodice(elenco, caricaTesto(20511), caricaTesto(20519), metodoCarl, metodoCarLimNoto(metodoCarl));
    controllaCodice(elenco, caricaTesto(20511), caricaTesto(20548), ambiente, ambiente >= 0 && ambiente <= 2);
    controllaCodice(elenco, caricaTesto(20511), caricaTesto(11425), numeroMetodoBicchiere(normaBicchiere),
                    metodoBicchiereNoto(normaBicchiere));
}

void DatiSoll::valoriRifiutati(ElencoFuoriIntervallo& elenco) const
{
    // The loads themselves are listed by the job's state, under the pages that show them.
    controllaIntervallo(elenco, caricaTesto(20305), caricaTesto(21629), numComb, 0, maxComb, 0);
}

void DatiArmaQuz::valoriRifiutati(ElencoFuoriIntervallo& elenco) const
{
    // What the construction drawing reads, and what no dialog shows (named for what it is).
    // The available diameters and the spacings only reach the design: fuoriIntervallo lists
    // them. The L bars' diameter and the rows of punching bars are fields of the bars placed.
    const std::string dialogo = caricaTesto(20718), inserita = caricaTesto(20756);
    const std::tuple<std::string, std::string, double> misure[] = {
        {dialogo, caricaTesto(20727), copriferro},
        {dialogo, conColonna(caricaTesto(20727), caricaTesto(20717)), copriferroBicc},
        {dialogo, caricaTesto(20733), ancorPiegati},
        {dialogo, caricaTesto(20734), ancorDritti},
        {dialogo, caricaTesto(20735), ancorFerriL},
        {dialogo, caricaTesto(20737), diamFerriRipresa},
        {dialogo, caricaTesto(20738), sporgenzaFerriRipresa},
        {dialogo, caricaTesto(20739), ancorFerriRipresa},
        {dialogo, caricaTesto(21627), ancorAltro},
        {inserita, caricaTesto(21637), diamFerriL}};
    for (const auto& [finestra, campo, v] : misure)
        controllaLimite(elenco, finestra, campo, v, misuraLimite);
    const std::tuple<std::string, std::string, int, int> conteggi[] = {
        {dialogo, caricaTesto(20731), numMinStaffoni, 99},
        {dialogo, caricaTesto(20736), numFerriRipresa, 99},
        {inserita, caricaTesto(20768), numFilePunz, 99},
        {dialogo, conColonna(caricaTesto(21635), caricaTesto(20720)), numDiamBarre, 6},
        {dialogo, conColonna(caricaTesto(21635), caricaTesto(20721)), numDiamPunz, 6},
        {dialogo, conColonna(caricaTesto(21635), caricaTesto(20719)), numDiamBicc, 6}};
    for (const auto& [finestra, campo, n, massimo] : conteggi)
        controllaIntervallo(elenco, finestra, campo, n, 0, massimo, 0);
    controllaIntervallo(elenco, caricaTesto(20763), caricaTesto(21628), inclinazionePunz, 0, 90, 0);
}

void DatiArmaQuz::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    // The design dialog checks all of these together when it closes.
    const std::string dialogo = caricaTesto(20718);
    auto campo = [&](int testo, double v, double minimo, double massimo, int decimali) {
        controllaIntervallo(elenco, dialogo, caricaTesto(testo), v, minimo, massimo, decimali);
    };
    const std::pair<int, const double*> diametri[] = {{20720, diamBarre}, {20721, diamPunz}, {20719, diamBicc}};
    for (const auto& [gruppo, d] : diametri)
        for (int i = 0; i < 5; ++i)
            controllaIntervallo(elenco, dialogo, conColonna(caricaTesto(20722 + i), caricaTesto(gruppo)), d[i], 0,
                                50, 1);
    campo(20727, copriferro, 0, 50, 1);
    campo(20728, distMinBarre, 2, 300, 1);
    campo(20729, distMaxBarre, 2, 300, 1);
    campo(20731, numMinStaffoni, 0, 99, 0);
    campo(20733, ancorPiegati, 0, 200, 1);
    campo(20734, ancorDritti, 0, 200, 1);
    campo(20735, ancorFerriL, 0, 200, 1);
    campo(20736, numFerriRipresa, 0, 99, 0);
    campo(20737, diamFerriRipresa, 0, 20, 0);
    campo(20738, sporgenzaFerriRipresa, 0, 500, 1);
    campo(20739, ancorFerriRipresa, 0, 50, 1);
    campo(20746, distMaxFerriOrizzBicc, 2, 300, 1);
    campo(20747, distMaxFerriVertBicc, 2, 300, 1);
    controllaIntervallo(elenco, dialogo, conColonna(caricaTesto(20727), caricaTesto(20717)), copriferroBicc,
                        0, 50, 1);
}
