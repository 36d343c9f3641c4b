/*
 * Checks the materials archive as its owner and its grid see it: sorted entries, the built-in
 * material, the guard on deleting or renaming materials a job uses, and the table of properties.
 * ProprietarioMateriali supplies the archive together with the job's material names, the socket
 * flag and a counter of changes, so a test sets the job up and then reads both the answer and the
 * side effects. GrigliaProva takes the place of the visible grid and keeps the cell texts for
 * inspection.
 */
#include "foundation/globali.h"
#include "foundation/griglia_archivio.h"
#include "platform/interfaccia_utente.h"
#include "proprietario_materiali.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Records what riempiGriglia writes, keyed by column and then row. Calls the tests don't look at
// have empty bodies. Clearing drops only the cells, so row heights and the list of fitted columns
// carry over to a second fill.
class GrigliaProva : public GrigliaArchivio {
public:
    void pulisci() override { celle.clear(); }
    void impostaDimensioni(int c, int r, int, int) override { colonne = c, righe = r; }
    int unitaCarattere() const override { return -10; }
    void impostaAltezzaRigheDefault(int) override {}
    void impostaAltezzaRiga(int riga, int pixel) override { altezze[riga] = pixel; }
    void impostaLarghezzaColonneDefault(int) override {}
    void impostaLarghezzaColonna(int, int) override {}
    void impostaCella(int c, int r, const std::string& t) override { celle[{c, r}] = t; }
    std::string cella(int c, int r) const override
    {
        // Looks up with find because the method is const and operator[] would insert; a cell that
        // was not written reads as empty.
        auto i = celle.find({c, r});
        return i == celle.end() ? "" : i->second;
    }
    void adattaLarghezzaColonna(int c, int) override { adattate.push_back(c); }

    int colonne = 0, righe = 0;
    std::map<std::pair<int, int>, std::string> celle;
    std::map<int, int> altezze;
    std::vector<int> adattate;
};
}

TEST(GestMateriali, IdentityOfTheArchive)
{
    ProprietarioMateriali p;
    EXPECT_EQ(p.archivio.codiceTipo, "mtr");
    EXPECT_EQ(p.archivio.titolo, "Archivio Materiali");
    EXPECT_EQ(p.archivio.nomePlurale, "materiali");
    EXPECT_EQ(p.archivio.sezionePosizione, "MaterialDimWArch3");
    EXPECT_EQ(p.archivio.contestoAiuto, 122);
    EXPECT_TRUE(p.archivio.ordinato());
}

TEST(GestMateriali, BuiltInMaterialIsAddedInItsPlace)
{
    UnitaProva u(1);
    ProprietarioMateriali p;
    p.aggiungi("A");
    p.aggiungi("Z")->rck = 1;
    p.archivio.scriviArchivio(p.dirLibreria + "dati.mtr");
    // The entries go through a file first, so the built-in material is added to an archive that
    // was just read, and it must land between A and Z.
    p.archivio.leggiArchivio(p.dirLibreria + "dati.mtr");
    p.archivio.creaMaterialeBase();
    EXPECT_EQ(p.archivio.nomi(), (std::vector<std::string>{"A", "C25/30_B450C", "Z"}));
    auto* base = static_cast<Materiale*>(p.archivio.cercaNome("C25/30_B450C"));
    EXPECT_EQ(base->codiceClasseCls, 2530);
    EXPECT_EQ(base->tipoAcciaioBarre, 5);
    EXPECT_DOUBLE_EQ(base->fcm, 329);
    // A second call finds the name already there and adds no duplicate.
    p.archivio.creaMaterialeBase();
    EXPECT_EQ(p.archivio.conta(), 3);
}

TEST(GestMateriali, MaterialsInUseCannotBeDeletedUnderAnySpelling)
{
    ProprietarioMateriali p;
    p.mate.nomeMaterialeFondazione = "Cls30";
    p.mate.nomeMaterialeBicchiere = "Cls40";
    // The second argument tells a rename (true) from a deletion (false). Names are matched without
    // regard to case, so another spelling can't get round the guard.
    EXPECT_FALSE(p.archivio.controllaModifica("CLS30", false, ""));
    EXPECT_FALSE(p.archivio.controllaModifica("Cls30", false, ""));
    EXPECT_TRUE(p.archivio.controllaModifica("cls40", false, ""));   // no socket
    p.socket = true;
    EXPECT_FALSE(p.archivio.controllaModifica("cls40", false, ""));
    EXPECT_TRUE(p.archivio.controllaModifica("Altro", false, ""));
    // The built-in material is refused although this job does not name it.
    EXPECT_FALSE(p.archivio.controllaModifica("c25/30_b450c", false, ""));
    EXPECT_EQ(p.modifiche, 0);
}

TEST(GestMateriali, RenameCarriesIntoTheJob)
{
    ProprietarioMateriali p;
    p.mate.nomeMaterialeFondazione = "Cls30";
    p.mate.nomeMaterialeBicchiere = "Cls30";
    // Renaming a material the job doesn't use is allowed and leaves the job unchanged.
    EXPECT_TRUE(p.archivio.controllaModifica("Altro", true, "Nuovo"));
    EXPECT_EQ(p.modifiche, 0);
    // Here the name is in use, so the new one is written into the job and counted as one change.
    // The socket's name follows only when there is a socket.
    EXPECT_TRUE(p.archivio.controllaModifica("CLS30", true, "Cls 30/37"));
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "Cls 30/37");
    EXPECT_EQ(p.mate.nomeMaterialeBicchiere, "Cls30");   // no socket
    EXPECT_EQ(p.modifiche, 1);
}

TEST(GestMateriali, GridRowsAndIds)
{
    UnitaProva u(1);
    ProprietarioMateriali p;
    // Added in reverse order to show that rows and ids follow the sorted names.
    p.aggiungi("b");
    Materiale* a = p.aggiungi("a");
    a->descrizione = "prima";
    a->gAssegnato = 1;
    a->moduloG = 1000;
    GrigliaProva g;
    p.archivio.riempiGriglia(g);
    EXPECT_EQ(g.colonne, 12);
    // One header row plus one row for each of the two materials.
    EXPECT_EQ(g.righe, 3);
    EXPECT_EQ(g.altezze[0], 35);
    EXPECT_EQ(g.cella(0, 1), "a");
    EXPECT_EQ(g.cella(1, 1), "prima");
    // An assigned shear modulus is shown as a number; otherwise the cell holds the formula it is
    // derived from.
    EXPECT_EQ(g.cella(4, 1), "1000.0");
    EXPECT_EQ(g.cella(4, 2), "E/2(1+v)");
    EXPECT_EQ(g.cella(3, 2), "0.200");
    EXPECT_EQ(g.cella(5, 2), "2500.0");
    EXPECT_EQ(g.cella(6, 2), "1e-05");
    EXPECT_EQ(g.cella(7, 2), "C25/30");
    EXPECT_EQ(g.cella(8, 2), "300.0");
    EXPECT_EQ(g.cella(9, 2), "B450C");
    EXPECT_EQ(g.cella(10, 2), "249.00");
    EXPECT_EQ(g.cella(11, 2), " 4587.16");
    EXPECT_EQ(g.cella(0, 0), "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">Nome</FONT></P>");
    EXPECT_EQ(a->ID_El, 1);
    // Ids run with the rows, so b has id 2 although it was added first.
    EXPECT_EQ(p.archivio.elementoDaID(2)->nome, "b");
    EXPECT_EQ(g.adattate.back(), 0);

    GrigliaProva vuota;
    ProprietarioMateriali q;
    q.archivio.riempiGriglia(vuota);
    // An empty archive still gets one blank row under the header.
    EXPECT_EQ(vuota.righe, 2);
}

TEST(GestMateriali, GridHeadersInSiUnits)
{
    UnitaProva u(0, 0, 1);
    ProprietarioMateriali p;
    p.aggiungi("a");
    GrigliaProva g;
    p.archivio.riempiGriglia(g);
    for (int c : {2, 4, 8, 10, 11})
        EXPECT_NE(g.cella(c, 0).find("(MPa)"), std::string::npos) << c;
    EXPECT_EQ(g.cella(5, 0), "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">PS</FONT><Br>"
                             "<FONT face=\"Arial\" color=\"clred\">(N/m³)</FONT></P>");
    EXPECT_EQ(g.cella(2, 0), "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">E</FONT> <Br> "
                             "<FONT face=\"Arial\" color=\"clred\">(MPa)</FONT></P>");
    // The calculation method is a global, so it is saved and put back straight after the fill;
    // otherwise later tests would run with allowable stresses.
    MetodoCalcolo metodo = metodoCalcolo;
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    p.archivio.riempiGriglia(g);
    metodoCalcolo = metodo;
    // Under allowable stresses column 10 changes its heading to sigma c: the letter s in the
    // Symbol font is drawn as a sigma.
    EXPECT_EQ(g.cella(10, 0), "<P align=\"center\"> <FONT face=\"Symbol\" color=\"clred\">s</FONT><sub>"
                              "<FONT face=\"Arial\" color=\"clred\">c</FONT></sub><Br> "
                              "<FONT face=\"Arial\" color=\"clred\">(MPa)</FONT></P>");
}
