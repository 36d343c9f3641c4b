/*
 * Holds the settings of the construction drawings, resets them to defaults, stores them as a fixed
 * record of 732 bytes and hands them to a registered dialog for editing. The record carries no
 * field names or tags, so scriviDati and leggiDati must go through the same fields, widths and
 * gaps in the same order; a change in one needs the same change in the other. The dialog is shared
 * by all instances and must be registered before inputDati can edit anything.
 */
#include "drawing/dati_cad.h"

#include "platform/cp1252.h"
#include "platform/file_bin.h"

namespace {
DatiCad::Dialogo& dialogoRegistrato()
{
    // Built at the first call, so a form may register its dialog even during static
    // initialisation.
    static DatiCad::Dialogo d;
    return d;
}
constexpr int annullato = 2;
}

const std::array<int32_t, DatiCad::numeroStrati> DatiCad::colDxfDefault = {1, 5, 9, 4, 3, 7};
// red, blue, silver, aqua, lime, white
const std::array<TColor, DatiCad::numeroStrati> DatiCad::colSchermoDefault = {
    0x0000FF, 0xFF0000, 0xC0C0C0, 0xFFFF00, 0x00FF00, 0xFFFFFF};

DatiCad::DatiCad(Proprietario* proprietario, int mostraDisStaffe)
    : BaseFile(proprietario), mostraDisStaffe(mostraDisStaffe)
{
    // The arrays start at zero in the class; this call gives them usable values. mostraDisStaffe
    // is left out of the defaults, so a later reset keeps the constructor's choice.
    valoriDefault();
}

void DatiCad::valoriDefault()
{
    // No CAD program comes with the desktop: the user names one.
    nomeCad.clear();
    versAcad = 2000;
    disStaffe = 1;
    creaSempreDxf = 1;
    txtQuote = {2, 2, 2};
    scala = {50, 50, 50};
    estremiQuote = 1;
    posizioneTestoQuote = 1;
    metQuot = 0;
    colDxf = colDxfDefault;
    colSchermo = colSchermoDefault;
    posizioneFoglio = 0;
    rotazione = 0;
    origineX = 0;
    origineY = 50;
    disegnoAColori = 1;
    riservatoCad1 = 1;
    fontWindows = 1;
    fontCad = "Arial";
    riservatoCad2 = 10;
}

int DatiCad::scriviDati(FileBin& f)
{
    f.scriviTesto(nomeCad, 256);
    f.scriviFloat(versAcad);
    for (float v : txtQuote)
        f.scriviFloat(v);
    for (float v : scala)
        f.scriviFloat(v);
    f.scriviInt32(estremiQuote);
    f.scriviInt32(posizioneTestoQuote);
    for (int32_t c : colDxf)
        f.scriviInt32(c);
    // Six colours take 24 bytes and 28 zero bytes follow; leggiDati skips the same 28 to stay
    // aligned.
    f.scriviZeri(7 * 4);
    for (TColor c : colSchermo)
        f.scriviInt32(static_cast<int32_t>(c));
    f.scriviZeri(7 * 4);
    f.scriviInt32(disStaffe);
    f.scriviInt32(posizioneFoglio);
    f.scriviInt32(origineX);
    f.scriviInt32(origineY);
    f.scriviInt32(rotazione);
    f.scriviUint8(disegnoAColori);
    f.scriviZeri(3);
    // The slot of fontWindows carries the font name's first three bytes after it, as the
    // stored files have it.
    std::string inizio = cp1252DaUtf8(fontCad).substr(0, 3);
    // "Arial" leaves "Ari" here; a shorter name is filled with zeros, because the slot must stay
    // four bytes wide.
    inizio.resize(3, '\0');
    f.scriviUint8(fontWindows);
    f.scriviByte(inizio.data(), 3);
    f.scriviInt32(riservatoCad2);
    f.scriviTesto(fontCad, 256);
    f.scriviUint8(creaSempreDxf);
    f.scriviZeri(3);
    f.scriviInt32(metQuot);
    f.scriviZeri(2 * 4 + 4 * 8);
    return 1;
}

int DatiCad::leggiDati(FileBin& f)
{
    nomeCad = f.testo(256);
    versAcad = f.reale32();
    for (float& v : txtQuote)
        v = f.reale32();
    for (float& v : scala)
        v = f.reale32();
    estremiQuote = f.int32();
    posizioneTestoQuote = f.int32();
    for (int32_t& c : colDxf)
        c = f.int32();
    f.salta(7 * 4);
    for (TColor& c : colSchermo)
        c = static_cast<TColor>(f.int32());
    f.salta(7 * 4);
    disStaffe = f.int32();
    posizioneFoglio = f.int32();
    origineX = f.int32();
    origineY = f.int32();
    rotazione = f.int32();
    disegnoAColori = f.uint8();
    f.salta(3);
    fontWindows = f.uint8();
    // The three bytes of the font name are passed over, since the whole name is read further on.
    f.salta(3);
    riservatoCad2 = f.int32();
    fontCad = f.testo(256);
    creaSempreDxf = f.uint8();
    f.salta(3);
    metQuot = f.int32();
    f.salta(2 * 4 + 4 * 8);
    return 1;
}

void DatiCad::impostaDialogo(Dialogo dialogo)
{
    // Replaces any earlier dialog; an empty function removes it, and inputDati then answers as if
    // cancelled.
    dialogoRegistrato() = std::move(dialogo);
}

int DatiCad::inputDati()
{
    const Dialogo& d = dialogoRegistrato();
    return d ? d(*this) : annullato;
}
