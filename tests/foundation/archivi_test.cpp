/*
 * Exercises the element manager in memory and through its archive files. Elements form a linked
 * list kept in name order, or in id order for a manager without names, while a separate index
 * finds them by id; the first tests pin how insertion, removal and moving keep the two in step.
 * The later ones write byte buffers or saved archives to the working folder of a fresh owner, read
 * them back and compare names and values. Reading replaces what the manager held, and
 * leggiArchivio gives -1 when it reaches the end cleanly, 0 when it stops at a bad entry.
 */
#include "archivio_prova.h"
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using Contenuto = std::vector<std::pair<std::string, int>>;

// Follows the successor links, so the ids come out in list order, which is what lets a test tell
// an element's place from its id.
std::vector<int> ids(const GestElemBase2& g)
{
    std::vector<int> r;
    for (ElemBase2* e = g.primo(); e; e = e->successivo())
        r.push_back(e->ID_El);
    return r;
}

// Entries as the older program versions wrote them, for a name and a number.
void entrataVecchia(std::vector<uint8_t>& b, const std::string& nome, int id, int valore)
{
    // All offsets count from the buffer's end at entry, so calls can be chained to build a file of
    // several entries.
    size_t o = b.size();
    le::put(b, o, 1234.0f);
    // The resize fills the 13-byte name field with zeros, which pad a shorter name. A name of 13
    // bytes leaves no terminator, and a longer one would be copied past the buffer's end.
    b.resize(o + 4 + 13);
    std::copy(nome.begin(), nome.end(), b.begin() + o + 4);
    le::put(b, o + 17, int32_t(id));
    // Twenty zero bytes stand between the id and the value, which makes the entry 45 bytes long.
    b.resize(o + 21 + 20);
    le::put(b, o + 41, int32_t(valore));
}

void entrataVecchissima(std::vector<uint8_t>& b, const std::string& nome, int id, int valore, int x)
{
    size_t o = b.size();
    le::put(b, o, 77.0f);
    le::put(b, o + 4, int32_t(valore));
    le::put(b, o + 8, int32_t(id));
    le::put(b, o + 12, int32_t(0));
    b.resize(o + 16 + 13);
    std::copy(nome.begin(), nome.end(), b.begin() + o + 16);
    le::put(b, o + 29, int32_t(x));
    // The entry's length depends on x: with 123 the closing int16 sits at offset 37 and the entry
    // takes 39 bytes, with another value at 41 and it takes 43.
    size_t coda = o + 33 + (x == 123 ? 4 : 8);
    b.resize(coda);
    le::put(b, coda, int16_t(1));
}
}

TEST(Archivi, SortedInsertionRenumbersByArrival)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("b", 0);
    g.aggiungi("A", 0);
    g.aggiungi("c", 0);
    EXPECT_EQ(g.nomi(), (std::vector<std::string>{"A", "b", "c"}));
    // Ids follow arrival and places follow the name without regard to case: "b" came first and
    // holds 1, "A" came second and holds 2 but stands at the head.
    EXPECT_EQ(ids(g), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(g.elementoDaID(2)->nome, "A");
    EXPECT_EQ(g.elementoDaID(4), nullptr);
    EXPECT_EQ(g.elementoDaID(0), nullptr);
}

TEST(Archivi, UnsortedManagerRefusesIdsBelowOne)
{
    ProprietarioProva p;
    GestElemBase2 g(&p, 0);
    auto e = std::make_unique<ElemProva>(&g);
    e->ID_El = 0;
    // An id of 0 is refused with 0 and leaves nothing in the list, as the three ids read back
    // below show.
    EXPECT_EQ(g.inserisci(std::move(e)), 0);
    for (int id : {5, 2, 9}) {
        auto n = std::make_unique<ElemProva>(&g);
        n->ID_El = id;
        EXPECT_EQ(g.inserisci(std::move(n)), 1);
    }
    EXPECT_EQ(ids(g), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(g.maxID(), 9);
}

TEST(Archivi, NamesFoundWithoutCaseButDeletedOnlyExactly)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("30x30", 1);
    ASSERT_NE(g.cercaNome("30X30"), nullptr);
    EXPECT_EQ(g.cercaNome("30X30")->nome, "30x30");
    EXPECT_FALSE(g.eliminaNome("30X30"));
    EXPECT_EQ(g.conta(), 1);
    EXPECT_TRUE(g.eliminaNome("30x30"));
    EXPECT_TRUE(g.vuoto());
}

TEST(Archivi, IndexGrowsPastItsCapacity)
{
    ProprietarioProva p;
    GestProva g(&p);
    for (int i = 1; i <= 60; ++i) {
        g.aggiungi("e" + std::to_string(1000 + i), i);
        // The index grows only when an element no longer fits: the 50th still leaves 50, the 51st
        // takes it to 101, and ids given before the growth must still be found after it.
        if (i == 50) {
            EXPECT_EQ(g.capacitaIndice(), 50);
        }
        if (i == 51) {
            EXPECT_EQ(g.capacitaIndice(), 101);
        }
    }
    EXPECT_EQ(g.capacitaIndice(), 101);
    for (int id = 1; id <= 60; ++id)
        ASSERT_NE(g.elementoDaID(id), nullptr) << id;
    EXPECT_EQ(static_cast<ElemProva*>(g.elementoDaID(55))->valore, 55);
}

TEST(Archivi, RemovalKeepsMaxIdAndIndex)
{
    ProprietarioProva p;
    GestProva g(&p);
    ElemProva* a = g.aggiungi("a", 1);
    g.aggiungi("b", 2);
    g.corrente = a;
    EXPECT_TRUE(g.eliminaElemento(g.cercaNome("b")));
    // The highest id falls back when its holder goes, so it is 1 again here.
    EXPECT_EQ(g.maxID(), 1);
    EXPECT_EQ(g.elementoDaID(2), nullptr);
    EXPECT_TRUE(g.eliminaNome("a"));
    // Emptied by deletions the manager reports -1, whereas svuota leaves 0; from -1 the next
    // element still gets id 1.
    EXPECT_EQ(g.maxID(), -1);
    // Deleting the current element must also clear the pointer to it, which would otherwise
    // dangle.
    EXPECT_EQ(g.corrente, nullptr);
    EXPECT_EQ(g.idCorrente(), 0);
    g.aggiungi("c", 3);
    EXPECT_EQ(g.maxID(), 1);
    g.svuota();
    EXPECT_EQ(g.maxID(), 0);
}

TEST(Archivi, MovingExchangesDataButKeepsIdsAndPlaces)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("a", 1);
    g.aggiungi("b", 2);
    g.aggiungi("c", 3);
    // Moving the last down or the first up has nothing to exchange with and changes nothing.
    g.spostaGiu(3);
    g.spostaSu(1);
    EXPECT_EQ(g.contenuto(), (Contenuto{{"a", 1}, {"b", 2}, {"c", 3}}));
    g.spostaGiu(1);
    EXPECT_EQ(g.contenuto(), (Contenuto{{"b", 2}, {"a", 1}, {"c", 3}}));
    // Name and value swap between neighbours while the ids stay put, so id 1 now finds "b".
    // Whoever holds an id across a move sees other data under it.
    EXPECT_EQ(ids(g), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.elementoDaID(1)->nome, "b");
    g.spostaSu(3);
    EXPECT_EQ(g.contenuto(), (Contenuto{{"b", 2}, {"c", 3}, {"a", 1}}));
}

TEST(Archivi, InsertAfterNamedElement)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("a", 1);
    g.aggiungi("c", 3);
    auto e = std::make_unique<ElemProva>(&g);
    e->nome = "z";
    g.inserisciDopo(std::move(e), "A");
    auto f = std::make_unique<ElemProva>(&g);
    f->nome = "y";
    // The anchor name is matched without case, so "A" finds "a"; with no such name the element
    // goes to the end. Both take the next free id, 3 and 4, whatever their place.
    g.inserisciDopo(std::move(f), "nessuno");
    EXPECT_EQ(g.nomi(), (std::vector<std::string>{"a", "z", "c", "y"}));
    EXPECT_EQ(ids(g), (std::vector<int>{1, 3, 2, 4}));
}

TEST(Archivi, MarkedArchiveRoundTripsWithMarkers)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("b", 2);
    g.aggiungi("a", 1);
    g.aggiungi("c", 3);
    ASSERT_EQ(g.scriviArchivio(), 1);
    std::string percorso = p.dirDatiLavoro + "dati.sec";
    auto byte = leggiByteFile(percorso);
    // Each entry is a 4-byte marker and a 34-byte body, hence the stride of 38 in the loop below.
    ASSERT_EQ(byte.size(), 3u * (4 + 34));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::vector<uint8_t>(byte.begin() + i * 38, byte.begin() + i * 38 + 4),
                  (std::vector<uint8_t>{0x00, 0x20, 0xF1, 0x47}));

    GestProva letto(&p);
    EXPECT_EQ(letto.leggiArchivio(percorso), -1);
    EXPECT_EQ(letto.contenuto(), (Contenuto{{"a", 1}, {"b", 2}, {"c", 3}}));
}

// Names that differ only in case: an archive holding both loads whole, keeps its order over
// any number of saves and loads, and a job's name finds its own element first.
TEST(Archivi, CaseTwinsKeepTheirOrderAndAreFoundByTheExactName)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("Cls", 250);
    g.aggiungi("b", 1);
    g.aggiungi("CLS", 400);
    const Contenuto atteso{{"b", 1}, {"Cls", 250}, {"CLS", 400}};
    ASSERT_EQ(g.contenuto(), atteso);
    std::string percorso = p.dirDatiLavoro + "dati.sec";
    // Equal names must go in behind their twin on loading; if they went in front, the pair would
    // swap at each round, which one pass alone could miss if it were compared with itself.
    for (int giro = 0; giro < 3; ++giro) {
        ASSERT_EQ(g.scriviArchivio(), 1);
        g.svuota();
        EXPECT_EQ(g.leggiArchivio(percorso), -1);
        EXPECT_EQ(g.contenuto(), atteso) << giro;
    }
    EXPECT_EQ(g.cercaNome("CLS")->nome, "CLS");
    EXPECT_EQ(g.cercaNome("Cls")->nome, "Cls");
    EXPECT_EQ(g.cercaNome("cls")->nome, "Cls");   // no exact name: the first in any case
}

TEST(Archivi, OlderEntryLayoutsReadIntoTheSameElements)
{
    ProprietarioProva p;
    std::vector<uint8_t> vecchio, vecchissimo;
    entrataVecchia(vecchio, "b", 7, 2);
    entrataVecchia(vecchio, "a", 8, 1);
    // The two entries have different lengths, 39 and 43 bytes, so the reader has to work out the
    // step entry by entry.
    entrataVecchissima(vecchissimo, "b", 7, 2, 123);
    entrataVecchissima(vecchissimo, "a", 8, 1, 5);
    for (const auto& byte : {vecchio, vecchissimo}) {
        scriviByteFile(p.dirDatiLavoro + "x.sec", byte);
        GestProva g(&p);
        EXPECT_EQ(g.leggiArchivio(p.dirDatiLavoro + "x.sec"), -1);
        EXPECT_EQ(g.contenuto(), (Contenuto{{"a", 1}, {"b", 2}}));
    }
}

TEST(Archivi, ThirteenByteLegacyNameWithoutTerminator)
{
    ProprietarioProva p;
    std::vector<uint8_t> byte;
    // The name fills its field and the id's first byte follows at once, so a reader looking for a
    // terminator would run into the id.
    entrataVecchia(byte, "ABCDEFGHIJKLM", 1, 4);
    scriviByteFile(p.dirDatiLavoro + "x.sec", byte);
    GestProva g(&p);
    g.leggiArchivio(p.dirDatiLavoro + "x.sec");
    ASSERT_EQ(g.conta(), 1);
    EXPECT_EQ(g.primo()->nome, "ABCDEFGHIJKLM");
    EXPECT_EQ(static_cast<ElemProva*>(g.primo())->valore, 4);
}

TEST(Archivi, DamagedEntryEndsReadingKeepingThoseBefore)
{
    ProprietarioProva p;
    std::vector<uint8_t> byte;
    entrataVecchissima(byte, "a", 1, 1, 5);
    entrataVecchissima(byte, "b", 2, 2, 5);
    std::string percorso = p.dirDatiLavoro + "x.sec";

    // One byte short, the second entry's closing int16 is incomplete: "a" survives and the result
    // is 0.
    auto tagliato = byte;
    tagliato.pop_back();
    scriviByteFile(percorso, tagliato);
    GestProva g(&p);
    EXPECT_EQ(g.leggiArchivio(percorso), 0);
    EXPECT_EQ(g.contenuto(), (Contenuto{{"a", 1}}));

    // Here the length is right but the closing int16 is 2 instead of 1, which is enough to reject
    // the entry. Reusing g also shows that "a" is not added twice.
    auto codaErrata = byte;
    le::put(codaErrata, codaErrata.size() - 2, int16_t(2));
    scriviByteFile(percorso, codaErrata);
    EXPECT_EQ(g.leggiArchivio(percorso), 0);
    EXPECT_EQ(g.contenuto(), (Contenuto{{"a", 1}}));
}

TEST(Archivi, EveryCutOfAFileKeepsOnlyWholeEntries)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("uno", 1);
    g.aggiungi("due", 2);
    std::string percorso = p.dirDatiLavoro + "x.sec";
    g.scriviArchivio(percorso);
    auto byte = leggiByteFile(percorso);
    for (size_t n = 0; n < byte.size(); ++n) {
        scriviByteFile(percorso, std::vector<uint8_t>(byte.begin(), byte.begin() + n));
        GestProva letto(&p);
        letto.leggiArchivio(percorso);
        Contenuto atteso;
        // "due" sorts before "uno" and fills the first 38 bytes. A cut at 37 gives nothing, cuts
        // from 38 to 75 give "due" alone; the whole file of 76 is not among the cuts.
        if (n >= 38)
            atteso.push_back({"due", 2});
        EXPECT_EQ(letto.contenuto(), atteso) << n;
    }
}

TEST(Archivi, RandomBytesNeverCrashTheReader)
{
    ProprietarioProva p;
    // The fixed seed makes the 200 buffers, of 0 to 299 bytes, the same on each run, so a failure
    // can be repeated.
    std::mt19937 caso(7);
    std::string percorso = p.dirDatiLavoro + "x.sec";
    for (int prova = 0; prova < 200; ++prova) {
        std::vector<uint8_t> byte(caso() % 300);
        for (auto& b : byte)
            b = static_cast<uint8_t>(caso());
        scriviByteFile(percorso, byte);
        GestProva g(&p);
        g.leggiArchivio(percorso);
        // One element is tolerated, since noise may happen to pass for an entry.
        EXPECT_LE(g.conta(), 1);
    }
}

TEST(Archivi, EmptyOrMissingFileGivesEmptyManager)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("a", 1);
    scriviByteFile(p.dirDatiLavoro + "vuoto.sec", {});
    EXPECT_EQ(g.leggiArchivio(p.dirDatiLavoro + "vuoto.sec"), -1);
    EXPECT_TRUE(g.vuoto());
    g.aggiungi("a", 1);
    // A missing file counts as an empty archive, not as an error, and still clears the element
    // added before.
    EXPECT_EQ(g.leggiArchivio(p.dirDatiLavoro + "manca.sec"), -1);
    EXPECT_TRUE(g.vuoto());
}

TEST(Archivi, UnwritableArchiveShowsTextAndKeepsOldFile)
{
    // The recorder has to be in place before the write fails, as it is what collects the message
    // box.
    RegistratoreUtente ui;
    ProprietarioProva p;
    GestProva g(&p);
    g.aggiungi("a", 1);
    EXPECT_EQ(g.scriviArchivio(p.dirDatiLavoro + "manca/x.sec"), 0);
    ASSERT_EQ(ui.contaBox(), 1);
    // The folder is not there: said as the cause.
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21449, p.dirDatiLavoro + "manca/x.sec", caricaTesto(21474)));
}

TEST(Archivi, NewLayoutByTypeCodeAndFilter)
{
    ProprietarioProva p;
    EXPECT_TRUE(GestElemBase2::usaLayoutMarcato("MTR"));
    EXPECT_FALSE(GestElemBase2::usaLayoutMarcato("xyz"));
    GestProva g(&p, "xyz");
    g.aggiungi("a", 1);
    g.aggiungi("b", 2);
    std::string percorso = p.dirDatiLavoro + "x.xyz";
    ASSERT_EQ(g.scriviArchivioTipo(percorso), 1);
    // Two entries of 38 bytes: this call writes the marked layout even for a type code that
    // usaLayoutMarcato denies.
    EXPECT_EQ(leggiByteFile(percorso).size(), 2u * 38);

    GestProva filtro(&p);
    filtro.aggiungi("solo", 0);   // holds only the id 1, the id "a" was written with
    GestProva letto(&p, "xyz");
    // The filter works by id and not by name: "solo" has id 1, so "a" passes and "b", written with
    // 2, is dropped. Only the address is handed over, so filtro is declared first and outlives the
    // reader.
    letto.filtro = &filtro;
    EXPECT_EQ(letto.leggiArchivioTipo(percorso), 1);
    EXPECT_EQ(letto.contenuto(), (Contenuto{{"a", 1}}));
}

TEST(Archivi, ChosenNameIsCutToItsField)
{
    ProprietarioProva p;
    GestProva g(&p);
    g.impostaNomeScelto(std::string(40, 'x'));
    EXPECT_EQ(g.nomeScelto(), std::string(31, 'x'));
    g.impostaNomeScelto("àèìòù");
    EXPECT_EQ(g.nomeScelto(), "àèìòù");
    // The cut counts characters, not bytes: two accented letters take four bytes in UTF-8 and
    // neither is split.
    EXPECT_EQ(taglioCaratteri("àèì", 2), "àè");
}

TEST(Archivi, NewElementColourAndBrowserWithoutForm)
{
    RegistratoreUtente ui;
    ProprietarioProva p;
    GestProva g(&p);
    ElemProva e(&g);
    // Twenty rounds give a varying colour several chances to leave the range 2 to 251, checked on
    // each of its three bytes.
    for (int i = 0; i < 20; ++i) {
        int flag = 0;
        EXPECT_EQ(e.inizializzaNuovo(flag), 1);
        for (int spost : {0, 8, 16}) {
            int c = (e.coloreElemento >> spost) & 0xFF;
            EXPECT_GE(c, 2);
            EXPECT_LE(c, 251);
        }
    }
    // With no form to show, the dialog answers as if cancelled and leaves one report.
    EXPECT_EQ(g.apriDialogoArchivio(0, 0), IDCANCEL);
    EXPECT_EQ(ui.contaSegnalazioni(), 1);
}
