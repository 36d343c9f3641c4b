// The configuration file "Dati_cfg": format 130, 2626 bytes, older formats read with the
// defaults of what they lack.
#include "drawing/colori_grafici.h"
#include "drawing/dati_cad.h"
#include "drawing/fdc.h"
#include "foundation/errore_scrittura.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "platform/cp1252.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/configurazione_formato.h"
#include "shell/prog_quzeto.h"

#include <filesystem>

namespace {

// Compared for exact equality on reading, which works because 5.5 has an exact binary form.
// Changing it makes files written earlier be refused.
constexpr float versioneConfig = 5.5f;
constexpr uint16_t marcaFine = 12;

// The order of this table is the order of the colours in the file, for writing and reading alike.
// Moving an entry would swap colours in files already written.
TColor* const coloriGrafici[8] = {&coloreSfondoGrafico, &coloreAssi, &coloreLineeCls, &coloreTratteggio,
                                  &coloreSfondo, &coloreTestoQuote, &coloreLineeQuote, &colorePuntatore};

// A fixed text field as the program's arrays hold it: at most n - 1 bytes, whatever the
// file holds in its last byte.
std::string testoCampo(FileBin& f, size_t n)
{
    std::string campo(n, '\0');
    f.leggiByte(campo.data(), n);
    // The forced zero guarantees that the search below finds an end. Without it a full field would
    // give npos, and the resize would throw. A 20-byte field holding "EUR" and zeros becomes 3
    // characters.
    campo.back() = '\0';
    campo.resize(campo.find('\0'));
    // Converted after the cut, since the field length counts Windows-1252 bytes; the UTF-8 result
    // may be longer than the field.
    return utf8DaCp1252(campo);
}

// The grid block of the main drawing context; the scale-10 preset when there is none.
struct Griglia {
    double passo = 10, passoSnap = 1;
    uint8_t attiva = 1, snapAttivo = 1;
    int32_t piano = 0;
    double limiti[4] = {-60, 60, 60, -60};
    double terza = 0;
};

// Copies the grid out of the drawing, or gives the defaults without one, so the block written has
// the same length either way.
Griglia grigliaDi(const FDC* fdc)
{
    Griglia g;
    if (!fdc)
        return g;
    g.passo = fdc->passoGriglia;
    g.passoSnap = fdc->passoSnap;
    g.attiva = fdc->grigliaAttiva;
    g.snapAttivo = fdc->snapAttivo;
    g.piano = fdc->piano;
    for (int i = 0; i < 4; ++i)
        g.limiti[i] = fdc->limitiGriglia[i];
    g.terza = fdc->terzaCoordinata;
    return g;
}

// Written value by value, never as a whole struct, whose padding would enter the file: 8 + 8 + 1 +
// 1 + 4 + 32 + 8 = 62 bytes. The order must match leggiGriglia.
void scriviGriglia(FileBin& f, const Griglia& g)
{
    f.scriviDouble(g.passo);
    f.scriviDouble(g.passoSnap);
    f.scriviUint8(g.attiva);
    f.scriviUint8(g.snapAttivo);
    f.scriviInt32(g.piano);
    for (double l : g.limiti)
        f.scriviDouble(l);
    f.scriviDouble(g.terza);
}

void leggiGriglia(FileBin& f, FDC* fdc)
{
    Griglia g;
    g.passo = f.reale64();
    g.passoSnap = f.reale64();
    g.attiva = f.uint8();
    g.snapAttivo = f.uint8();
    g.piano = f.int32();
    for (double& l : g.limiti)
        l = f.reale64();
    g.terza = f.reale64();
    // Tested only after the whole block has been read: without a drawing the values are dropped,
    // but the file position still moves on to the next item.
    if (!fdc)
        return;
    fdc->passoGriglia = g.passo;
    fdc->passoSnap = g.passoSnap;
    fdc->grigliaAttiva = g.attiva;
    fdc->snapAttivo = g.snapAttivo;
    fdc->piano = g.piano;
    for (int i = 0; i < 4; ++i)
        fdc->limitiGriglia[i] = g.limiti[i];
    fdc->terzaCoordinata = g.terza;
}

// Items 32-45: the CAD settings in the configuration's own order.
void scriviCad(FileBin& f, const DatiCad& c)
{
    f.scriviTesto(c.nomeCad, 256);
    f.scriviFloat(c.versAcad);
    for (float v : c.txtQuote)
        f.scriviFloat(v);
    for (float v : c.scala)
        f.scriviFloat(v);
    f.scriviInt32(c.estremiQuote);
    f.scriviInt32(c.posizioneTestoQuote);
    for (int32_t v : c.colDxf)
        f.scriviInt32(v);
    // 28 bytes of zeros hold this place; leggiCad skips the same number. The two functions must
    // change together, or every later item shifts.
    f.scriviZeri(7 * 4);
    for (TColor v : c.colSchermo)
        f.scriviInt32(static_cast<int32_t>(v));
    f.scriviZeri(7 * 4);
    for (int v : {c.riservatoCad1, c.posizioneFoglio, c.origineX, c.origineY, c.rotazione})
        f.scriviInt32(v);
    f.scriviUint8(c.disegnoAColori);
    f.scriviUint8(c.fontWindows);
    f.scriviInt32(c.riservatoCad2);
    f.scriviTesto(c.fontCad, 256);
    f.scriviUint8(c.creaSempreDxf);
}

// Takes the items in the exact order and widths of scriviCad, including the two gaps of 28 bytes.
void leggiCad(FileBin& f, DatiCad& c)
{
    c.nomeCad = testoCampo(f, 256);
    c.versAcad = f.reale32();
    for (float& v : c.txtQuote)
        v = f.reale32();
    for (float& v : c.scala)
        v = f.reale32();
    c.estremiQuote = f.int32();
    c.posizioneTestoQuote = f.int32();
    for (int32_t& v : c.colDxf)
        v = f.int32();
    f.salta(7 * 4);
    for (TColor& v : c.colSchermo)
        v = static_cast<TColor>(f.int32());
    f.salta(7 * 4);
    for (int* v : {&c.riservatoCad1, &c.posizioneFoglio, &c.origineX, &c.origineY, &c.rotazione})
        *v = f.int32();
    c.disegnoAColori = f.uint8();
    c.fontWindows = f.uint8();
    c.riservatoCad2 = f.int32();
    c.fontCad = testoCampo(f, 256);
    c.creaSempreDxf = f.uint8();
}

}  // namespace

// The length a complete file of the given format must have, trailer included. Each format adds its
// items to the earlier ones: 2173 bytes before 126, 2177 for 126, 2625 for 127 and 2626 from 128
// on. A new item needs its own step here, or the trailer is looked for in the wrong place.
long dimensioneConfigurazione(int formato)
{
    long n = 2171 + 2;
    if (formato >= 126)
        n += 4;
    if (formato >= 127)
        n += 4 * 100 + 4 * 4 + 4 + 7 * 4;
    if (formato >= 128)
        n += 1;
    return n;
}

bool ProgQuzeto::scriviConfigurazione()
{
    // Stands in when there are no CAD settings, so that their block is still written at full
    // length.
    DatiCad predefiniti(nullptr, 0);
    const DatiCad& cad = datiCad ? *datiCad : predefiniti;
    bool ok = scriviFileSicuro(fileConfig, [&](FileBin& f) {
        // The format number and the two versions come first, because the reader decides on them
        // before it takes anything else.
        f.scriviInt32(formatoConfigurazione);
        f.scriviFloat(versioneDati);
        f.scriviFloat(versioneConfig);
        f.scriviTesto(pathElaboratoreTesti, 256);
        f.scriviTesto(dirLavoro, 256);
        f.scriviInt32(numeroRighe);
        f.scriviInt32(0);
        f.scriviInt32(distanzaNumeroPagina);
        f.scriviUint8(paginazione);
        f.scriviInt32(numeroPrimaPagina);
        f.scriviInt32(margineSinistro);
        f.scriviInt32(editorRelazione);
        f.scriviTesto(dirImportSoll, 256);
        f.scriviZeri(3 * 4 + 4 * 8);
        // The unit system and the method are stored as numbers through conversion functions; the
        // reader turns them back with the opposite ones.
        for (int v : {numeroSistemaUnita(sistemaUnita), numeroMetodoCalcolo(metodoConfigurato()), larghezzaPannello, visibilitaPannello, posizionePannello})
            f.scriviInt32(v);
        for (TColor* c : coloriGrafici)
            f.scriviInt32(static_cast<int32_t>(*c));
        f.scriviZeri(3 * 4);
        f.scriviTesto(unitaMonetaria, 20);
        for (int v : {unitaDiametri, sollecitazioniK, unitaTensioniMPa})
            f.scriviInt32(v);
        f.scriviZeri(7 * 4);
        for (const std::string& r : righeIntestazione)
            f.scriviTesto(r, 80);
        for (uint8_t p : partiRelazione)
            f.scriviUint8(p);
        f.scriviZeri(10 * 4 + 6 * 8);
        scriviCad(f, cad);
        f.scriviZeri(3 * 4 + 4 * 8);
        scriviGriglia(f, grigliaDi(fdc));
        // From here on come the items added by later formats, in the order they were added. Older
        // files have their trailer at this point.
        f.scriviInt32(temaGrafico);
        for (int i = 0; i < 4; ++i)
            f.scriviTesto(fontRelazione[i], 100);
        for (int i = 0; i < 4; ++i)
            f.scriviInt32(dimFontRelazione[i]);
        for (int i = 0; i < 4; ++i)
            f.scriviUint8(stileFontRelazione[i]);
        for (int c : coloriRelazione)
            f.scriviInt32(c);
        f.scriviUint8(centraTabelle);
        // Must stay the last item: the reader expects it in the final two bytes of the length
        // computed for the format.
        f.scriviInt16(static_cast<int16_t>(marcaFine));
        return true;
    });
    if (!ok)
        erroreScritturaFile(fileConfig);
    return ok;
}

// Returns 1 when the configuration was read and 0 when it was not. The header, the length and the
// trailer are checked first; only then are the items assigned, in the order scriviConfigurazione
// writes them.
int ProgQuzeto::leggiConfigurazione()
{
    FileBin f;
    if (!f.apri(fileConfig, "rb"))
        return 0;
    int formato = f.int32();
    if (f.reale32() != versioneDati || f.reale32() != versioneConfig)
        return 0;
    // A newer format or a file cut short is refused before any value changes.
    std::error_code ec;
    auto dimensione = std::filesystem::file_size(fileConfig, ec);
    // The length is a minimum, so a longer file passes. The error code is tested before the
    // length, which means nothing when file_size fails.
    if (f.fallito() || formato > formatoConfigurazione || ec ||
        static_cast<long>(dimensione) < dimensioneConfigurazione(formato))
        return 0;
    // So is a file without its trailer: looked at first, so that a refused file leaves
    // every value, the program-wide ones too, as it was.
    const long inizio = f.posizione();
    int16_t marca = 0;
    // For format 130 the trailer is read at 2626 - 2 = 2624. The last condition goes back to just
    // after the three header values, where the items begin.
    if (!f.posiziona(dimensioneConfigurazione(formato) - 2) || !f.leggiInt16(marca)
        || static_cast<uint16_t>(marca) != marcaFine || !f.posiziona(inizio))
        return 0;

    pathElaboratoreTesti = testoCampo(f, 256);
    dirLavoro = testoCampo(f, 256);
    numeroRighe = f.int32();
    f.salta(4);
    distanzaNumeroPagina = f.int32();
    paginazione = f.uint8();
    numeroPrimaPagina = f.int32();
    margineSinistro = f.int32();
    editorRelazione = f.int32();
    dirImportSoll = testoCampo(f, 256);
    f.salta(3 * 4 + 4 * 8);
    sistemaUnita = sistemaUnitaDaNumero(f.int32());
    impostaMetodoConfigurato(metodoCalcoloDaNumero(f.int32()));
    for (int* v : {&larghezzaPannello, &visibilitaPannello, &posizionePannello})
        *v = f.int32();
    for (TColor* c : coloriGrafici)
        *c = static_cast<TColor>(f.int32());
    f.salta(3 * 4);
    unitaMonetaria = testoCampo(f, 20);
    for (int* v : {&unitaDiametri, &sollecitazioniK, &unitaTensioniMPa})
        *v = f.int32();
    f.salta(7 * 4);
    for (std::string& r : righeIntestazione)
        r = testoCampo(f, 80);
    for (uint8_t& p : partiRelazione)
        p = f.uint8();
    f.salta(10 * 4 + 6 * 8);
    // Receives the CAD block when there are no settings to fill, so that the grid after it is read
    // from the right place.
    DatiCad scartato(nullptr, 0);
    leggiCad(f, datiCad ? *datiCad : scartato);
    f.salta(3 * 4 + 4 * 8);
    leggiGriglia(f, fdc);
    // Each block is read only if the format has it. A file of format 126 gives the theme and stops
    // there; reading on would take the trailer for a font name.
    if (formato >= 126)
        temaGrafico = f.int32();
    if (formato >= 127) {
        for (int i = 0; i < 4; ++i)
            fontRelazione[i] = testoCampo(f, 100);
        for (int i = 0; i < 4; ++i)
            dimFontRelazione[i] = f.int32();
        for (int i = 0; i < 4; ++i)
            stileFontRelazione[i] = f.uint8();
        for (int& c : coloriRelazione)
            c = f.int32();
    }
    if (formato >= 128)
        centraTabelle = f.uint8();

    if (formato < 126)
        temaGrafico = 3;
    // This also sets centraTabelle to 1, so the test for formats before 128 must come after it to
    // leave 0.
    if (formato < 127)
        stiliRelazioneDefault();
    if (formato < 128)
        centraTabelle = 0;
    // These values are in the older files too and were read above to keep the position; here the
    // defaults replace them, even for format 128.
    if (formato < 129) {
        editorRelazione = 3;
        coloriDefault();
    }
    // The single reads are not checked one by one; their failure is asked for once, here.
    return f.fallito() ? 0 : 1;
}
