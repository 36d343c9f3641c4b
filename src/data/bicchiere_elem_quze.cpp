/*
 * Keeps the sizes of the socket: stores them, derives the plan sides from a column, works out
 * volume and weight, and lists the sizes out of range. Reading and writing share one list of
 * fields, campiCorpo, so their order cannot drift apart. Both ways of adapting to a column reduce
 * its outline to a box and pass that to adattaAlRettangolo. The sides it derives are stored, so a
 * later change of a gap or wall thickness reaches them only through another adapting call.
 */
#include "data/bicchiere_elem_quze.h"

#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "data/sezioni_colonna.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "platform/file_bin.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {
// The order of the calls is the order on file, so moving a field changes the format. The field
// presente stays outside because older bodies lack it.
template <class V, class R> void campiCorpo(V& c, R& r)
{
    c(r.superfici);
    for (double* v : {&r.He, &r.Hi, &r.Aes, &r.Ais, &r.Bes, &r.Bis, &r.Aei, &r.Aii, &r.Bei,
                      &r.Bii})
        c(*v);
    c(r.adattaPilastro);
    for (double* v : {&r.SpazioInf, &r.SpessInf, &r.SpessSup, &r.SpazioSup, &r.SpazioSotto})
        c(*v);
}

// Volume of a frustum from its height and two end areas. Equal ends reduce it to a prism: height
// 30 and areas 100 and 100 give 10 * 300 = 3000.
double tronco(double h, double base, double cima)
{
    return h / 3.0 * (base + cima + std::sqrt(base * cima));
}
}

BicchiereElemQuze::BicchiereElemQuze(Proprietario* proprietario, int* disegnoAbilitato)
    : BaseFile(proprietario), disegnoAbilitato(disegnoAbilitato)
{
    estensione = "bcp";
    leggiDefault();
}

int BicchiereElemQuze::scriviDati(FileBin& f)
{
    f.scriviInt32(versioneCorpo);
    auto scrivi = [&f](auto& v) {
        // The size of the field's type picks the width on file: one byte, four bytes, or a double
        // for anything else.
        if constexpr (sizeof(v) == 1)
            f.scriviUint8(v);
        else if constexpr (sizeof(v) == 4)
            f.scriviInt32(v);
        else
            f.scriviDouble(v);
    };
    campiCorpo(scrivi, *this);
    f.scriviUint8(presente);
    return f.fallito() ? 0 : 1;
}

int BicchiereElemQuze::leggiDati(FileBin& f)
{
    // The copy starts from the present record so that members the body does not carry, such as
    // disegnoAbilitato, survive the assignment at the end.
    BicchiereElemQuze letto(*this);
    const int32_t versione = f.int32();
    auto leggi = [&f](auto& v) {
        if constexpr (sizeof(v) == 1)
            f.leggiUint8(v);
        else if constexpr (sizeof(v) == 4)
            f.leggiInt32(v);
        else
            f.leggiDouble(v);
    };
    campiCorpo(leggi, letto);
    // Bodies up to version 127 end before this byte and come back without a socket. The failure
    // test comes after it, so a body cut just here is refused too.
    letto.presente = versione > 127 ? f.uint8() : 0;
    if (f.fallito())
        return 0;
    *this = letto;
    return 1;
}

void BicchiereElemQuze::impostaDefault()
{
    presente = 0;
    superfici = 0;
    He = Hi = 50;
    Aes = 70, Ais = 50, Bes = 60, Bis = 40;
    Aei = 80, Aii = 45, Bei = 70, Bii = 35;
    SpazioSotto = 0;
    adattaPilastro = 0;
    SpazioInf = 3, SpazioSup = 5;
    SpessInf = SpessSup = 10;
}

void BicchiereElemQuze::leggiDefault()
{
    // Without an owner there is no install folder to read from or write to.
    if (!proprietario) {
        impostaDefault();
        return;
    }
    if (leggiFile(proprietario->dirProgramma, "bicch", ".def"))
        return;
    // The file could not be read: the built-ins are set and written out for the next start. The
    // result of the write is ignored, so the record has its values even when the folder cannot be
    // written.
    impostaDefault();
    scriviFile(proprietario->dirProgramma, "bicch", ".def");
}

int BicchiereElemQuze::salvaDefault()
{
    if (!proprietario)
        return 0;
    return scriviFile(proprietario->dirProgramma, "bicch", ".def");
}

// Measures the box around the turned outline. At 90 degrees the outline stays as it is, so a
// column 30 wide in x and 50 in y gives du = 30 and dv = 50; at 0 degrees the two swap.
void BicchiereElemQuze::adattaAlPilastro(const std::vector<double>& x,
                                         const std::vector<double>& y,
                                         double angoloPilastroGradi)
{
    const double h = (angoloPilastroGradi - 90.0) * std::numbers::pi / 180.0;
    // Start values beyond any real outline in cm, so the first vertex replaces them. The outline
    // needs at least one vertex for the box to mean anything.
    double uMin = 1000000, uMax = -1000000, vMin = 1000000, vMax = -1000000;
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        const double u = x[i] * std::cos(h) + y[i] * std::sin(h);
        const double v = -x[i] * std::sin(h) + y[i] * std::cos(h);
        uMin = std::min(uMin, u);
        uMax = std::max(uMax, u);
        vMin = std::min(vMin, v);
        vMax = std::max(vMax, v);
    }
    adattaAlRettangolo(uMax - uMin, vMax - vMin);
}

void BicchiereElemQuze::adattaAlPilastro(const SezioniColonna& archivio, const std::string& nomeSezione,
                                         double rotazione)
{
    // The outline turned clockwise by (angle - 90) degrees is the one turned
    // counter-clockwise by (90 - angle).
    IngombroSezione box;
    const double angolo = (90.0 - rotazione) * std::numbers::pi / 180.0;
    if (!archivio.ingombroRuotato(nomeSezione, angolo, box))
        return;
    adattaAlRettangolo(box.larghezza, box.altezza);
}

// Inner sides come first because the outer ones add the walls to them. With du = 30, dv = 50, gaps
// of 3 and 5 and walls of 10, the base gets Aii 56, Bii 36, Aei 76, Bei 56 and the top Ais 60, Bis
// 40, Aes 80, Bes 60.
void BicchiereElemQuze::adattaAlRettangolo(double du, double dv)
{
    Aii = dv + 2 * SpazioInf;
    Bii = du + 2 * SpazioInf;
    Aei = Aii + 2 * SpessInf;
    Bei = Bii + 2 * SpessInf;
    Ais = dv + 2 * SpazioSup;
    Bis = du + 2 * SpazioSup;
    Aes = Ais + 2 * SpessSup;
    Bes = Bis + 2 * SpessSup;
}

// The outer frustum less the hollow, which is only Hi - SpazioSotto high. The built-in sizes give
// about 244,162 - 89,164, or 155,000 cm³.
double BicchiereElemQuze::calcVolume() const
{
    return tronco(He, Aei * Bei, Aes * Bes) - tronco(Hi - SpazioSotto, Aii * Bii, Ais * Bis);
}

// The factor turns cm³ into m³: 155,000 cm³ at 2500 kg/m³ weigh 387.5 kg.
double BicchiereElemQuze::calcPeso(double pesoSpecifico) const
{
    return pesoSpecifico * calcVolume() * 1e-6;
}

// With He = 50, Hi = 50 and SpazioSotto = 2, cnr98 gives 50 - 48 / 4 = 38; the other methods give
// 50.
double BicchiereElemQuze::calcAltezzaAzioni(MetodoBicchiere metodo) const
{
    return metodo == MetodoBicchiere::cnr98 ? He - (Hi - SpazioSotto) / 4.0 : He;
}

// Compares exactly, field by field. A field added to the body must be added here as well, or a
// change to it goes unnoticed.
bool BicchiereElemQuze::stessiDati(const BicchiereElemQuze& a) const
{
    return presente == a.presente && superfici == a.superfici && He == a.He && Hi == a.Hi &&
           Aes == a.Aes && Ais == a.Ais && Bes == a.Bes && Bis == a.Bis && Aei == a.Aei &&
           Aii == a.Aii && Bei == a.Bei && Bii == a.Bii && SpazioSotto == a.SpazioSotto &&
           adattaPilastro == a.adattaPilastro && SpazioInf == a.SpazioInf &&
           SpazioSup == a.SpazioSup && SpessInf == a.SpessInf && SpessSup == a.SpessSup;
}

void BicchiereElemQuze::valoriRifiutati(ElencoFuoriIntervallo& elenco) const
{
    // Whether the socket is present or not: the sketch draws it with these sizes as soon as
    // the user puts it in.
    const std::string dialogo = caricaTesto(11326);
    // These are all the doubles that campiCorpo carries; a new one belongs in this list too.
    const std::pair<std::string, double> misure[] = {
        {"He", He},   {"Hi", Hi},   {"Aei", Aei}, {"Bei", Bei}, {"Aii", Aii},
        {"Bii", Bii}, {"Aes", Aes}, {"Bes", Bes}, {"Ais", Ais}, {"Bis", Bis},
        {caricaTesto(11333), SpazioSotto}, {caricaTesto(11335), SpazioInf}, {caricaTesto(11336), SpazioSup},
        {caricaTesto(11337), SpessInf},    {caricaTesto(11338), SpessSup}};
    for (const auto& [campo, v] : misure)
        controllaLimite(elenco, dialogo, campo, v, misuraLimite);
}

void BicchiereElemQuze::fuoriIntervallo(ElencoFuoriIntervallo& elenco) const
{
    if (!presente)
        return;
    // Without an owner or its DatiVari the code is taken as not cnr98, which gives the higher
    // minimums.
    const DatiVari* vari = proprietario ? proprietario->datiVari : nullptr;
    const bool cnr98 = vari && vari->normaBicchiere == MetodoBicchiere::cnr98;
    const std::string dialogo = caricaTesto(11326);
    const std::pair<const char*, double> lati[] = {{"He", He},   {"Hi", Hi},   {"Aei", Aei}, {"Bei", Bei},
                                                   {"Aii", Aii}, {"Bii", Bii}, {"Aes", Aes}, {"Bes", Bes},
                                                   {"Ais", Ais}, {"Bis", Bis}};
    for (const auto& [nome, v] : lati) {
        // The first letter tells heights from plan sides, so a name added to the table must keep
        // to that.
        const bool altezza = nome[0] == 'H';
        controllaIntervallo(elenco, dialogo, nome, v, altezza ? (cnr98 ? 30 : 50) : 0, 1000, 1);
    }
    controllaIntervallo(elenco, dialogo, caricaTesto(11333), SpazioSotto, 0, 100, 1);
    // SpazioSotto is checked before this because it counts in the volume either way; the gaps and
    // walls matter only when the sides are derived from them.
    if (!adattaPilastro)
        return;
    const std::tuple<int, double, double> spazi[] = {{11335, SpazioInf, 3},
                                                      {11336, SpazioSup, cnr98 ? 3 : 5},
                                                      {11337, SpessInf, 10},
                                                      {11338, SpessSup, 10}};
    for (const auto& [testo, v, minimo] : spazi)
        controllaIntervallo(elenco, dialogo, caricaTesto(testo), v, minimo, 100, 1);
}
