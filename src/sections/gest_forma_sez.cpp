/*
 * Manages the list of section shapes on top of a generic archive class, which supplies the
 * reading, the browser and the name search. The elements created here are FormaSez objects, and
 * the casts from ElemBase2 rest on that. Shape records hold no bounding box, so reading or
 * browsing the archive ends in calcIngombroTutti. controllaModifica keeps the column section name
 * held by the Proprietario in step with a rename. The grid is rebuilt from the list in one pass,
 * one row for each shape.
 */
#include "sections/gest_forma_sez.h"

#include "foundation/griglia_archivio.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace {
bool stessoNome(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string intestazione(const std::string& testo)
{
    return formatta("<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">%s</FONT></P>", testo);
}

std::string senzaAmpersand(int numero)
{
    std::string t = caricaTesto(numero);
    return togliAmpersand(t);
}

// Column 3 of the grid: the dimensions of a concrete family, the designation of a
// steel profile.
std::string misure(const FormaSez& s)
{
    switch (s.tipoSezione) {
    case sezGenerica: return formatta("Nv=%3d, Nl=%3d", s.nVertici, s.nLati);
    case sezRettangolare:
        return formatta("b=%5.1f, h=%5.1f, r=%5.1f", s.base, s.altezza, s.angoloRotazione);
    case sezRettangolareCava:
        return formatta("b=%5.1f, h=%5.1f, ss=%5.1f, si=%5.1f, r=%5.1f", s.base, s.altezza,
                        s.spessoreSup, s.spessoreInf, s.angoloRotazione);
    case sezCircolare: return formatta("r=%5.1f", s.base);
    case sezCircolareCava: return formatta("r=%5.1f, sp=%5.1f", s.base, s.spessoreSup);
    case sezPoligonale:
        return formatta("Nl=%3d, l=%5.1f, r=%5.1f", s.nLati, s.base, s.angoloRotazione);
    case sezPoligonaleCava:
        return formatta("Nl=%3d, l=%5.1f, sp=%5.1f, r=%5.1f", s.nLati, s.base, s.spessoreSup,
                        s.angoloRotazione);
    case sezTrapezoidale:
        return formatta("bs=%5.1f, bi=%5.1f, h=%5.1f, r=%5.1f", s.baseSup, s.baseInf, s.altezza,
                        s.angoloRotazione);
    case sezT:
        return formatta("a=%5.1f, h=%5.1f, sp=%5.1f, la=%5.1f, r=%5.1f", s.base, s.altezza,
                        s.spessoreSup, s.baseSup, s.angoloRotazione);
    case sezI:
        return formatta("a=%5.1f, h=%5.1f, ls=%5.1f, ss=%5.1f, li=%5.1f, si=%5.1f, r=%5.1f",
                        s.base, s.altezza, s.baseSup, s.spessoreSup, s.baseInf, s.spessoreInf,
                        s.angoloRotazione);
    case sezC:
        return formatta("a=%5.1f, h=%5.1f, la=%5.1f, sa=%5.1f, r=%5.1f", s.base, s.altezza,
                        s.baseSup, s.spessoreInf, s.angoloRotazione);
    case sezL:
        return formatta("a=%5.1f, h=%5.1f, la=%5.1f, sa=%5.1f, r=%5.1f", s.base, s.altezza,
                        s.baseInf, s.spessoreInf, s.angoloRotazione);
    case sezV:
        return formatta("ls=%5.1f, ss=%5.1f, ld=%5.1f, sd=%5.1f, i=%5.1f, r=%5.1f)", s.altezza,
                        s.base, s.baseInf, s.spessoreInf, s.angoloV, s.angoloRotazione);
    case sezTRovescia:
        return formatta("a=%5.1f, H=%5.1f, hp=%5.1f, hi=%5.1f, als=%5.1f, ald=%5.1f", s.base,
                        s.altezza, s.spessoreSup, s.spessoreInf, s.baseSup, s.baseInf);
    default:
        // This test relies on the steel families lying together in the enum between these two
        // values; a family outside them, with no case above, gets an empty text.
        if (s.tipoSezione >= profTubo && s.tipoSezione <= profQuattroLCroce)
            return s.nomeProfilo;
        return "";
    }
}
}

GestFormaSez::GestFormaSez(Proprietario* proprietario) : GestElemArcBaseNew(proprietario)
{
    codiceTipo = "sec";
    titolo = caricaTesto(11408);
    nomeSingolare = caricaTesto(11409);
    nomePlurale = caricaTesto(11410);
    testoPulsanteNuovo = caricaTesto(11375);
    sezionePosizione = "FormaSezDimWArch2";
    contestoAiuto = 153;
}

std::unique_ptr<GestElemArcBaseNew> GestFormaSez::nuovoGestore() const
{
    return std::make_unique<GestFormaSez>(proprietario());
}

std::unique_ptr<ElemBase2> GestFormaSez::getNewPoint()
{
    return std::make_unique<FormaSez>(this);
}

int GestFormaSez::leggiArchivio(const std::string& percorso)
{
    int esito = GestElemArcBaseNew::leggiArchivio(percorso);
    calcIngombroTutti();
    return esito;
}

int GestFormaSez::apriArchivio()
{
    int esito = apriDialogoArchivio(0, 0, 0);
    calcIngombroTutti();
    return esito;
}

FormaSez* GestFormaSez::cercaSezione(const std::string& nome) const
{
    return static_cast<FormaSez*>(cercaNome(nome));
}

const Vertice* GestFormaSez::cercaVertici(const std::string& nome) const
{
    FormaSez* s = cercaSezione(nome);
    // The pointer leads into the shape's own array, so it is good only while that shape exists.
    return s ? s->vertici.data() : nullptr;
}

void GestFormaSez::calcIngombroTutti()
{
    for (ElemBase2* e = primo(); e; e = e->successivo())
        static_cast<FormaSez*>(e)->calcIngombro();
}

void GestFormaSez::creaSezioneBase()
{
    if (cercaNome(nomeSezioneBase))
        return;
    auto e = std::make_unique<FormaSez>(this);
    e->tipoSezione = sezRettangolare;
    e->nome = nomeSezioneBase;
    e->base = 30;
    e->altezza = 30;
    e->costruisciRettangolo();
    inserisci(std::move(e));
}

bool GestFormaSez::controllaModifica(const std::string& nome, bool rinomina,
                                     const std::string& nuovoNome)
{
    Proprietario* p = proprietario();
    std::string pilastro = p ? p->nomeSezionePilastro() : std::string();
    // With no owner, or no column section named, pilastro is empty and diPilastro stays false, so
    // p is not null wherever diPilastro is true.
    bool diPilastro = !pilastro.empty() && stessoNome(nome, pilastro);
    if (rinomina) {
        // The built-in name is tested before the column's, so a job whose column uses "30x30"
        // keeps that name when the rename is refused.
        if (stessoNome(nome, nomeSezioneBase)) {
            erroreId(10421, nome);
            return false;
        }
        if (diPilastro) {
            // The job refers to its section by name, so the new name must be stored there too, or
            // the job would go on naming a shape the archive no longer has.
            p->impostaNomeSezionePilastro(nuovoNome);
            p->segnaModificato();
        }
        return true;
    }
    // Without a rename the answer is no for both protected names, and no error box is opened here.
    return !diPilastro && !stessoNome(nome, nomeSezioneBase);
}

void GestFormaSez::riempiGriglia(GrigliaArchivio& g)
{
    g.pulisci();
    // Row 0 is the heading and at least one row follows it: an empty archive gives max(0 + 1, 2) =
    // 2 rows, three shapes give 4.
    g.impostaDimensioni(5, std::max(conta() + 1, 2), 1, 1);
    // The sizes scale with the character unit, taken as positive: at 13 a row is 22 high, the
    // heading 38, and a default column 45 wide, cut from 45.5.
    int px = std::abs(g.unitaCarattere());
    g.impostaAltezzaRigheDefault(px + 9);
    g.impostaAltezzaRiga(0, px + 25);
    g.impostaLarghezzaColonneDefault(static_cast<int>(px * 3.5));
    g.impostaLarghezzaColonna(0, 12 * px);
    g.impostaLarghezzaColonna(1, 15 * px);
    g.impostaLarghezzaColonna(2, 9 * px);
    g.impostaLarghezzaColonna(3, 30 * px);
    g.impostaCella(0, 0, formatta("<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">%5s</FONT></P>",
                                  senzaAmpersand(10307)));
    g.impostaCella(1, 0, intestazione(senzaAmpersand(10308)));
    g.impostaCella(2, 0, intestazione(caricaTesto(11092)));
    g.impostaCella(4, 0, intestazione("Col."));
    // The grid numbers the archive in list order.
    numeraInOrdine();
    int riga = 1;
    for (ElemBase2* e = primo(); e; e = e->successivo(), ++riga) {
        auto& s = *static_cast<FormaSez*>(e);
        g.impostaCella(0, riga, s.nome);
        g.impostaCella(1, riga, s.descrizione);
        g.impostaCella(2, riga, etichettaFamiglia(s.tipoSezione));
        g.impostaCella(3, riga, misure(s));
        g.impostaCella(4, riga, "   ");
        g.impostaColoreCella(4, riga, s.coloreElemento);
    }
    g.adattaLarghezzaColonna(0, 1);
}
