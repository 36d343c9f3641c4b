// The simplified punching check (a 45-degree cone at h/2 from the column, D.M. 1996 by
// limit states and allowable stresses) in the report when no combination made it: not
// needed where the column presses nothing or the cone leaves the base, not made where a
// pressing column's cone within the base was never checked; no figure either way, and a
// check not made is no failure and no pass.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "footing/confronti_ammissibili.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "output/file_rtf.h"

#include <gtest/gtest.h>

namespace {

// What the checks wrote: their result, the text from the punching heading on, and the
// checks said not made.
struct Scritto {
    int esito = 0;
    std::string testo, punzonamento;
    int nonEseguite = 0;
};

struct ConoPunzonamento : ::testing::Test {
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    RisulQuz r = LavoroRelazione::risultatiTipici();

    void SetUp() override
    {
        lavoro.vari.codiceNormativa = normativa::dm1996;
        writer.umForzaRelazione = "kg";
    }
    // The checks of the results r by the method of r.metodo (1 limit states, 0 allowable
    // stresses), as the report writes them.
    Scritto scrivi()
    {
        const Materiale& m = lavoro.materiale();
        // The allowable-stress pass records its comparisons, as the calculation does.
        if (r.metodo == 0)
            registraConfrontiAmmissibili(r, m);
        writer.risultati = r;
        VistaRelazione vista;
        FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
        Scritto s;
        s.esito = r.metodo == 1 ? writer.scriviVerificheSL(&doc, &m, r) : writer.scriviVerificheTA(&doc, &m, r);
        s.testo = testoParagrafi(vista);
        size_t p = s.testo.find("- Verifica al punz");
        for (const char* titolo : {"- Verifica punz", "- Impossibile eseguire la verifica a punz"})
            p = p == std::string::npos ? s.testo.find(titolo) : p;
        s.punzonamento = p == std::string::npos ? s.testo : s.testo.substr(p);
        s.nonEseguite = doc.verdetti.nonEseguite();
        return s;
    }
    // A combination's check as the calculation records it: FSu over the cone's surface.
    void conoVerificato(double forza, double superficie)
    {
        r.combPunzTA = 1;
        r.idCombPunzTA.famiglia = r.metodo == 1 ? FamigliaCarichi::slu : FamigliaCarichi::ta;
        r.forzaPunz = forza;
        r.superficiePunz = superficie;
    }
};

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

// The figures of a check no combination made, which the report printed before: "FSu = 0.00
// kg > FRes=0.00 kg" followed by "AfpIns (0) = 0.00 > Afpx" twice, counted as passes.
void senzaCifre(const std::string& t)
{
    for (const char* cifra : {"FSu", "FRes", "AfpIns", "u•h", "¥tmax", "tmax", "POSITIVA", "NEGATIVA"})
        EXPECT_FALSE(contiene(t, cifra)) << cifra << "\n" << t;
}

TEST_F(ConoPunzonamento, UnPilastroCheTiraNonPunzona)
{
    // The one ultimate combination pulls the column out of the base (N = -2000 kg).
    lavoro.soll[2]->N[0] = -2000;
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        r.metodo = metodo;
        const Scritto s = scrivi();
        EXPECT_EQ(s.esito, 0);
        EXPECT_TRUE(contiene(s.punzonamento, metodo == 1 ? "Il pilastro non comprime la base in alcuna combinazione S.L.U. "
                                                           "(nessuna N di compressione): nessun cono di punzonamento, "
                                                           "verifica non necessaria."
                                                         : "Il pilastro non comprime la base in alcuna combinazione "
                                                           "(nessuna N di compressione): nessun cono di punzonamento, "
                                                           "verifica non necessaria."))
            << s.testo;
        EXPECT_FALSE(contiene(s.testo, "Impossibile")) << s.testo;
        EXPECT_EQ(s.nonEseguite, 0);
        senzaCifre(s.punzonamento);
    }
}

// A 30 x 30 column under a base 200 x 200 x 90: the perimeter lies h/2 + c/2 = 60 cm from
// the axis and its cone reaches h/2 beyond it, 105 cm > 100 on every side: u = 0, no
// lateral surface in the base. Results of an earlier version still named the combination.
TEST_F(ConoPunzonamento, UnConoFuoriDallaBaseNonPunzona)
{
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        r.metodo = metodo;
        conoVerificato(0, 0);
        const Scritto s = scrivi();
        EXPECT_EQ(s.esito, 0);
        EXPECT_TRUE(contiene(s.punzonamento, "Il cono a 45° dal pilastro esce dalla base su ogni lato (il suo piede, a h "
                                             "dalle facce del pilastro, cade oltre i bordi): nessuna superficie di "
                                             "punzonamento nella base, verifica non necessaria."))
            << s.testo;
        EXPECT_EQ(s.nonEseguite, 0);
        senzaCifre(s.punzonamento);
    }
}

// A column that presses a cone within the base that no combination checked, and a check
// whose combination cannot be named: not made, counted apart, never a failure (before, the
// latter closed the report "NON TUTTE POSITIVE" with no negative verdict).
TEST_F(ConoPunzonamento, UnConoNonVerificatoNonEseguito)
{
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        r.metodo = metodo;
        r.combPunzTA = 0;
        r.superficiePunz = 18000;
        Scritto s = scrivi();
        EXPECT_EQ(s.esito, 0);
        EXPECT_TRUE(contiene(s.punzonamento, "Verifica non eseguita: il cono di punzonamento nella base non è stato "
                                             "verificato in alcuna combinazione."))
            << s.testo;
        EXPECT_EQ(s.nonEseguite, 1);
        senzaCifre(s.punzonamento);

        conoVerificato(30000, 18000);
        r.idCombPunzTA.famiglia = FamigliaCarichi::nessuna;
        s = scrivi();
        EXPECT_EQ(s.esito, 0);
        EXPECT_TRUE(contiene(s.punzonamento, "- Impossibile eseguire la verifica a punzonamento")) << s.testo;
        EXPECT_EQ(s.nonEseguite, 1);
        senzaCifre(s.punzonamento);
    }
}

// FSu = FRes: the calculation lays no bars (D.M. 9/1/1996: bars where FSu > 0.5 u h fctd),
// and the report says none are needed instead of checking none against none.
TEST_F(ConoPunzonamento, ForzaPariAllaResistenzaSenzaArmatura)
{
    r.metodo = 1;
    conoVerificato(72000, 18000);
    r.forzaPunzRes = 72000;
    r.risulDirX.areaPunzSempl = r.risulDirY.areaPunzSempl = 0;
    const Scritto s = scrivi();
    EXPECT_EQ(s.esito, 0);
    EXPECT_TRUE(contiene(s.testo, "- Verifica punzonamento (comb. 1);  Superficie laterale u•h=18000.00 cm²")) << s.testo;
    EXPECT_TRUE(contiene(s.testo, "FSu = 72000.00 kg < FRes= 0.5•u•h•fctd=72000.00 kg => armat. non necessaria"))
        << s.testo;
    EXPECT_FALSE(contiene(s.testo, "AfpIns")) << s.testo;
}

}  // namespace
