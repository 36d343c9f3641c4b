/*
 * Manages the built-in and default values of the seismic record and opens its dialog. A full reset
 * covers every member of MembriSismici, while the group resets serve the body reader when an old
 * body lacks a group. New-job values come from the defaults file, which is written from the
 * built-ins when it cannot be read. The dialog is reached through a hook that must be installed
 * beforehand.
 */
#include "seismic/dati_sismici2.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "seismic/dialoghi_sismici.h"

DatiSismici2::DatiSismici2(Proprietario* proprietario) : BaseFile(proprietario)
{
    estensione = "ssm";
}

void DatiSismici2::impostaDefault()
{
    // Only the MembriSismici part is replaced; the owner, the extension, accGravita and
    // ricalcolaSpettri keep their values.
    static_cast<MembriSismici&>(*this) = MembriSismici{};
}

void DatiSismici2::impostaDefaultSito()
{
    const MembriSismici d;
    PVR = d.PVR;
    TR = d.TR;
    sitoDaCoordinate = d.sitoDaCoordinate;
    indiceComune = d.indiceComune;
    indiceIsola = d.indiceIsola;
    longitudine = d.longitudine;
    latitudine = d.latitudine;
    ag = d.ag;
    F0 = d.F0;
    TCstar = d.TCstar;
    catTopogr = d.catTopogr;
    smorzConv = d.smorzConv;
    S = d.S;
    TB = d.TB;
    TC = d.TC;
    TD = d.TD;
    Fv = d.Fv;
    c33731 = d.c33731;
}

void DatiSismici2::impostaDefaultSpettri()
{
    const MembriSismici d;
    c896 = d.c896;
    c26750 = d.c26750;
    c26660 = d.c26660;
    c26668 = d.c26668;
    c932 = d.c932;
    c319 = d.c319;
}

void DatiSismici2::impostaDefaultSpettriY()
{
    const MembriSismici d;
    qOrizzY = d.qOrizzY;
    // impostaDefaultSpettri resets this member too, since bodies of versions 138 to 141 need it
    // reset without losing the spectra they hold.
    c26750 = d.c26750;
    c33190 = d.c33190;
    c26758 = d.c26758;
}

void DatiSismici2::impostaDefaultCoefficienti()
{
    const MembriSismici d;
    inZonaSismica = d.inZonaSismica;
    zc = d.zc;
    zq = d.zq;
    zg = d.zg;
    fattoriZDigitati = d.fattoriZDigitati;
    amax = d.amax;
    betaS = d.betaS;
    kh = d.kh;
    kv = d.kv;
}

void DatiSismici2::leggiDefault()
{
    const std::string cartella = proprietario ? proprietario->dirProgramma : std::string();
    // Built-ins first: a defaults file of an old or unreadable body then leaves them, not
    // the values of the job open before.
    impostaDefault();
    if (leggiFile(cartella, "sism", ".def"))
        return;
    // A file refused after its body (no trailer) has been read into the record already.
    impostaDefault();
    scriviFile(cartella, "sism", ".def");
}

int DatiSismici2::salvaDefault()
{
    return salvaDati("glo", std::string());
}

int DatiSismici2::inputDati()
{
    // With no dialog installed the caller gets the same answer as for a cancelled one.
    if (!dialoghiSismici().datiSismici) {
        erroreVirtuale("inputDati");
        return IDCANCEL;
    }
    return dialoghiSismici().datiSismici(*this);
}
