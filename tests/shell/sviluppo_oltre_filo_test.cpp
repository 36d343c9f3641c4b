// A foreign low footing's bottom bars developed beyond the column face through the whole run:
// the jobs of tests/shell/sviluppo_oltre_filo/ and their variants through the design driver,
// judged from the results summary, the job's bars, the bill and the DXF.
//
// 240 x 240 x 60 on a 40 x 40 column (overhangs of 100 cm), cover 5 cm, f'c 28 MPa (sqrt
// 5.2915026), fy 420 MPa, 8 No. 22 (22.225 mm, 3.879479 cm² each, As,prov 31.035833 cm²) each
// way, 230 / 7 = 32.9 cm apart: ld = 420 x 22.225 / (1.7 x 5.2915026) = 1037.68 mm (ACI 318M-08
// 12.2.2, No. 22 and larger, 2 db clear and db of cover). The critical section is the column
// face of the largest moment (15.6.3, 15.4.2), here both alike: 100 - 5 - 2.2225 / 2 = 93.89 cm
// of straight bar beyond it, to the axis of the end leg. The section at the face carries Mu =
// 577.65 kN·m (the whole base beyond the face, 15.4.1, 15.4.2, whatever footprint the job
// asks): by the rectangular block of 10.2.7, As fy (d - As fy / (1.7 f'c b)) = Mu / 0.9, the y
// bars (d = 600 - 50 - 22.2 - 11.1 = 516.7 mm, on the x ones) need As,req = 30.226 cm², the x
// bars (d = 538.9 mm) 28.928 (12.2.5: As,req of the bars laid, at their depth). So the y bars
// must run ld As,req / As,prov = 103.77 x 30.226 / 31.036 = 101.06 cm, the x bars 96.72: 93.89
// is short. With a standard hook (a 90° bend of 6 db inside diameter, 7.2.1, radius 3.5 db =
// 7.78 cm at the axis, and a leg of 12 db = 26.67 cm beyond it, 7.1.2, rising 34.45 cm within
// 60 - 2 x 6.11 = 47.78 cm) they develop over ldh = 0.24 x 420 x 22.225 / 5.2915026 = 423.37
// mm (12.5.2) x 30.226 / 31.036 = 41.23 cm (12.5.3(d); 318M-05 12.5.3(c)), within the 100 - 5
// = 95 cm from the face to the hook's outer edge. The drawing lays such a bar as 34 + 227 + 34
// = 295 cm (the runs whole: 34.45 up each end, 240 - 2 x 6.11 = 227.78 along the base).
#include "footing/aree_richieste.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "common/fixtures.h"
#include "ganci_dxf.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string lavoro(const std::string& nome)
{
    const std::string l = lavoroDiProva("sviluppo_oltre_filo", nome);
    EXPECT_FALSE(l.empty()) << nome;
    return l;
}

std::string sostituisci(std::string l, const std::string& da, const std::string& a)
{
    const size_t i = l.find(da);
    EXPECT_NE(i, std::string::npos) << da;
    if (i != std::string::npos)
        l.replace(i, da.size(), a);
    return l;
}

// The leg the straight bars end in after the run, and whether each direction's straight bars
// develop straight and by a hook, as the check recorded them.
void sviluppiAttesi(const EsitoLavoro& e, double gamba, bool dritto, bool uncino)
{
    EXPECT_EQ(e.ancorDritti, gamba);
    const auto s = sviluppiOltreFiloDi(e.risul);
    ASSERT_TRUE(s);
    for (const SviluppiOltreFilo& d : *s) {
        EXPECT_EQ(d.dritti.drittoOk(), dritto);
        EXPECT_EQ(d.dritti.uncinoOk(), uncino);
    }
}

const double ld22 = 103.767923, ldh22 = 42.337312, asProv22 = 31.035833;

struct Codice {
    int codice, acciaio;
    const char* eccesso;   // the hook's factor for excess reinforcement
    const char* altri;
};
// ACI 318-08 and 318-05 on Grade 60, CIRSOC 201 on ADN 420, NCh 430 on A63-42H: fy 420.
const Codice codici[] = {{108, 21, "12.5.3(d)", "12.5.3(a)-(c)"},
                         {105, 21, "12.5.3(c)", "12.5.3(a)-(b)"},
                         {200, 42, "12.5.3(c)", "12.5.3(a)-(b)"},
                         {300, 62, "12.5.3(c)", "12.5.3(a)-(b)"}};

std::string conCodice(const Codice& k, const std::string& l)
{
    return sostituisci(sostituisci(l, "normativa 108", "normativa " + std::to_string(k.codice)), "estero 28 21",
                       "estero 28 " + std::to_string(k.acciaio));
}

}  // namespace

// Bars typed with the usual end leg of 5 db run 93.89 cm beyond the face where they need
// 101.04: the verification is negative, and says why; ending them in a standard hook passes.
TEST(SviluppoOltreFilo, IFerriTroppoCortiOltreIlFiloNonPassanoIlGancioLiAncora)
{
    for (const Codice& k : codici)
        for (const bool gancio : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.codice << (gancio ? ", gancio" : ""));
            CartellaTemporanea t;
            const EsitoLavoro e =
                eseguiLavoro(conCodice(k, lavoro("n22_verifica")) + (gancio ? "ancoraggio 12\n" : ""), t / "v/");
            ASSERT_TRUE(e.risultati);
            // The y bars lie on the x ones, 2.22 cm less deep: their section needs more.
            const AreeRichieste richieste = areeRichiesteDi(e.risul);
            // The engine finds the section's factor to about 1e-4: the area to 5e-4 of it.
            EXPECT_NEAR(richieste[0], 28.928, 0.02);
            EXPECT_NEAR(richieste[1], 30.226, 0.02);
            // With the hook the development passes; the punching check, whose candidates on
            // this base (every edge 1000 mm off, within 2d = 1056) include Fig. 6.15's towards
            // a corner (EN 1992-1-1 6.4.2(4)), asks for bars the job does not lay: the summary
            // is not all positive either way.
            std::vector<std::string> righe = {"VERIFICHE NON TUTTE POSITIVE"};
            for (const char* d : {"x", "y"})
                righe.push_back(formatta("Sezione critica dello sviluppo: il filo del pilastro verso -%s e verso +%s, con lo "
                                         "stesso momento massimo (15.6.3, 15.4.2); lo sbalzo più corto 100.00 cm",
                                         d, d));
            for (const double richiesta : richieste) {
                const double rapporto = richiesta / asProv22;
                const std::string diritti = formatta("Diritti oltre il filo l=93.89 cm < max(ld•As,req/As,prov; 30 cm)=max(103.77•%.4f; "
                                                     "30) cm=%.2f cm",
                                                     rapporto, ld22 * rapporto);
                // λ where the edition's text has it (2008), or where it is not 1.
                const bool l = k.codice == 108;
                righe.push_back(std::string("Sviluppo dei ferri diritti Ø22 oltre il filo del pilastro (15.6.3): fy=420.00 N/mm²; f'c=28.00 "
                                            "N/mm²; M=1.0000 N/mm² (un MPa); (f'c/M)^0.5=5.2915 (al più 8.3, 12.1.2)") +
                                (l ? "; λ=1.00" : "") + "; db=2.2225 cm");
                righe.push_back(std::string("ld=max((fy/M)•db/(k•") + (l ? "λ•" : "") + "(f'c/M)^0.5); 30 cm)=max(420.00•2.2225/(1.7•" +
                                (l ? "1.00•" : "") +
                                "5.2915); 30) cm=103.77 cm (12.2.2, 12.2.1; k=1.7: No. 22 e maggiori, interferro netto >= 2db e "
                                "copriferro >= db)");
                righe.push_back(formatta("As,req/As,prov=%.2f/31.04=%.4f: armatura in eccesso su quella richiesta dal calcolo "
                                         "(12.2.5)",
                                         richiesta, rapporto));
                if (!gancio) {
                    righe.push_back(diritti + " *** VERIFICA NEGATIVA ***");
                    continue;
                }
                righe.push_back(diritti + ": i ferri si ancorano con il gancio");
                righe.push_back(std::string("ldh=max(0.24•(fy/M)•db/(") + (l ? "λ•" : "") +
                                "(f'c/M)^0.5)•As,req/As,prov; 8•db; 15 cm)=max(0.24•420.00•2.2225/(" + (l ? "1.00•" : "") +
                                formatta("5.2915)•%.4f; 17.78; 15) cm=%.2f cm (12.5.2, ", rapporto, ldh22 * rapporto) +
                                k.eccesso + ", 12.5.1; i fattori di " + k.altri + " presi pari a 1)");
                righe.push_back(formatta("Dal filo al bordo esterno del gancio 95.00 cm >= ldh=%.2f cm   => VERIFICA POSITIVA",
                                         ldh22 * rapporto));
            }
            righe.push_back(gancio ? "Gancio a 90° con piega di diametro interno 6 db (7.2.1) e gamba di 12 db >= 12 db oltre la "
                                     "piega (7.1.2):"
                                   : "I ferri diritti non si sviluppano oltre il filo del pilastro: occorrono ferri di diametro "
                                     "minore, una base più larga o un gancio a 90° con gamba di 12 db (7.1.2)");
            for (const std::string& r : righe)
                EXPECT_TRUE(e.nelRiepilogo(r)) << r << "\n" << e.riepilogo;
            const auto s = sviluppiOltreFiloDi(e.risul);
            ASSERT_TRUE(s);
            for (const SviluppiOltreFilo& d : *s) {
                EXPECT_NEAR(d.dritti.ld, ld22, 1e-5);
                EXPECT_NEAR(d.dritti.dritto, 93.88875, 1e-6);
                EXPECT_EQ(d.dritti.uncino, gancio);
                EXPECT_EQ(d.ok(), gancio);
            }
        }
}

// The counter-case: the bars a design lays reach far enough beyond the face, straight.
TEST(SviluppoOltreFilo, IFerriAbbastanzaLunghiPassanoDiritti)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro("n19_progetto"), t / "p/");
    ASSERT_TRUE(e.risultati);
    sviluppiAttesi(e, 5, true, false);
    // The y bars, on the 100 - 20 = 80 cm overhangs: No. 19, 80 - 5 - 1.905 / 2 = 74.05 cm.
    EXPECT_EQ(e.armatura[1].diamDritti, 19.05);
    EXPECT_TRUE(e.nelRiepilogo("Diritti oltre il filo l=74.05 cm >= ")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// A design whose bars do not develop straight ends them in a standard hook, drawn and billed;
// one whose hook cannot rise within the height says that it found no bars that pass.
TEST(SviluppoOltreFilo, IlProgettoAggancaIFerriODiceCheNonPuo)
{
    {
        // gancio_n22_progetto: n22_verifica designed with No. 22 bars alone.
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro(lavoro("gancio_n22_progetto"), t / "a/");
        ASSERT_TRUE(e.risultati);
        sviluppiAttesi(e, 12, false, true);
        EXPECT_TRUE(e.nelRiepilogo("Gancio a 90° con piega di diametro interno 6 db (7.2.1) e gamba di 12 db >= 12 db oltre la "
                                   "piega (7.1.2):"))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
        // The drawing's bar, 34 + 227 + 34 cm, into the bill and into the DXF's schedule.
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(e.armatura[k].lungDritti, 295);
        const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
        const std::string barre = formatta("%2dØ22 |  295", e.armatura[0].numDritti);
        for (const std::string& riga : {" 3 | Inferiori dir. A-A | " + barre, " 4 | Inferiori dir. B-B | " + barre})
            EXPECT_NE(distinta.find(riga), std::string::npos) << riga << "\n" << distinta;
        const std::vector<std::string> dxf = testiDxf(e.cartella + "Lavoro.dxf");
        for (const char* p : {"pos. 3  L=295", "pos. 4  L=295"})
            EXPECT_TRUE(std::any_of(dxf.begin(), dxf.end(),
                                    [&](const std::string& x) {
                                        return x.find(std::to_string(e.armatura[0].numDritti) + "@22 " + std::string(p)) !=
                                               std::string::npos;
                                    }))
                << p << "\n" << testing::PrintToString(dxf);
        // The hook the check credits, in the DXF as ezdxf reads it: each straight bar, in its
        // schedule and in its section, bent at both ends at 3.5 db = 7.77875 cm at the axis (6
        // db inside), then 12 db = 26.67 cm straight to its end.
        const std::vector<double> gambe = gambeOltreLePieghe(e.cartella + "Lavoro.dxf", 3.5 * 2.2225);
        EXPECT_EQ(gambe.size(), 8u);
        for (const double g : gambe)
            EXPECT_NEAR(g, 12 * 2.2225, 0.005);
    }
    {
        // 108 x 108 x 30 on a 40 x 40 column, Ø20: 34 - 4 - 1 = 29 cm of straight bar, under the
        // 30 cm of 12.2.1 whatever the bars' excess; a standard hook, 3.5 x 2 = 7 cm of bend at
        // the axis and a leg of 12 x 2 = 24 cm, does not rise within 30 - 4 - 4 - 2 = 20 cm.
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                                           "dimensioni 54 54 54 54 30\nterreno 30 20 1800 30\ncoesione 5\ntensamm 1 0\n"
                                           "copriferro 4\ndiametri 20\nprogetto 1\ncomb 2 20000 0 0 0 0\n",
                                           t / "n/");
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.ancorDritti, 12);
        EXPECT_TRUE(e.mostrato("Il progetto non ha trovato armature che superino tutte le verifiche della direzione 1: le "
                               "armature progettate sono conservate e la relazione riporta le verifiche non superate."));
        for (const std::string& r : {std::string("Diritti oltre il filo l=29.00 cm < "),
                                     std::string("Il gancio (piega di diametro interno 6 db e gamba di 12 db) non sale "
                                                 "diritto nell'altezza del bordo"),
                                     std::string("VERIFICHE NON TUTTE POSITIVE")})
            EXPECT_TRUE(e.nelRiepilogo(r)) << r << "\n" << e.riepilogo;
    }
}

// A column on the base's edge (filo_bordo, the -x face on it): that face has no overhang and
// develops nothing, which the report says once, without a verdict; the x bars develop beyond
// the +x face, where the moment is largest, over 220 - 20 - 20 = 180 cm of overhang: 180 - 5 -
// db/2 of straight bar. The edge column designs under every foreign code, as it does 40 cm in
// (filo_dentro_40, 140 cm beyond the +x face). The y faces take the same moment: the shorter
// overhang, 100 - 20 = 80 cm, both alike.
TEST(SviluppoOltreFilo, UnaFacciaSenzaSbalzoNonSviluppaNulla)
{
    for (const Codice& k : codici)
        for (const auto& [nome, sbalzoMeno] : {std::pair{"filo_bordo", 0.0}, std::pair{"filo_dentro_40", 40.0}}) {
            SCOPED_TRACE(testing::Message() << k.codice << ", " << nome);
            CartellaTemporanea t;
            const std::string l = sostituisci(sostituisci(lavoro(nome), "normativa 108", "normativa " + std::to_string(k.codice)),
                                              "estero 28 60", "estero 28 " + std::to_string(k.acciaio));
            const EsitoLavoro e = eseguiLavoro(l, t / "v/");
            ASSERT_TRUE(e.risultati);
            EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
            const auto s = sviluppiOltreFiloDi(e.risul);
            ASSERT_TRUE(s);
            const SviluppiOltreFilo& x = (*s)[0];
            EXPECT_EQ(x.faccia.sbalzi, (std::array<double, 2>{sbalzoMeno, 220 - sbalzoMeno - 40}));
            EXPECT_EQ(x.faccia.critiche, (std::array<bool, 2>{false, true}));
            EXPECT_NEAR(x.dritti.dritto, 180 - sbalzoMeno - 5 - e.armatura[0].diamDritti / 20, 1e-6);
            EXPECT_TRUE(x.ok());
            const SviluppiOltreFilo& y = (*s)[1];
            EXPECT_EQ(y.faccia.critiche, (std::array<bool, 2>{true, true}));
            EXPECT_NEAR(y.dritti.dritto, 80 - 5 - e.armatura[1].diamDritti / 20, 1e-6);
            const std::string filo = "Nessuno sviluppo oltre il filo del pilastro verso -x: il pilastro è a filo del bordo della "
                                     "base, senza sbalzo oltre il filo (15.6.3)";
            size_t volte = 0;
            for (size_t i = e.riepilogo.find(filo); i != std::string::npos; i = e.riepilogo.find(filo, i + 1))
                ++volte;
            EXPECT_EQ(volte, sbalzoMeno > 0 ? 0u : 1u) << e.riepilogo;
            EXPECT_TRUE(e.nelRiepilogo(formatta("Sezione critica dello sviluppo: il filo del pilastro verso +x, dove il momento è "
                                                "massimo (15.6.3, 15.4.2); sbalzo %.2f cm",
                                                180 - sbalzoMeno)))
                << e.riepilogo;
        }
}

// The trapezoidal footprint under a foreign code (n22_trapezio): the face sections take the
// whole base beyond the face all the same (ACI 318M-08 15.4.1, 15.4.2, 15.5.2), the face moments
// of n22_verifica's rectangular footprint (the trapezoid's soil gave 417 against 578 kN·m), and
// the bars fall short as there (101.06 > 93.89 cm); the report says that the footprint was not
// taken.
TEST(SviluppoOltreFilo, LImprontaTrapezoidaleNonRiduceLeSezioniEstere)
{
    CartellaTemporanea r;
    const EsitoLavoro rettangolo = eseguiLavoro(lavoro("n22_verifica"), r / "r/");
    ASSERT_TRUE(rettangolo.risultati);
    for (const Codice& k : codici) {
        SCOPED_TRACE(k.codice);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro(conCodice(k, lavoro("n22_trapezio")), t / "v/");
        ASSERT_TRUE(e.risultati);
        EXPECT_NEAR(e.risul.risulDirX.momentoFilo, rettangolo.risul.risulDirX.momentoFilo, 1e-3);
        EXPECT_NEAR(e.risul.risulDirY.momentoFilo, rettangolo.risul.risulDirY.momentoFilo, 1e-3);
        const auto s = sviluppiOltreFiloDi(e.risul);
        ASSERT_TRUE(s);
        EXPECT_NEAR((*s)[1].dritti.ldRichiesto(), ld22 * 30.226 / asProv22, 0.07);
        EXPECT_FALSE((*s)[1].ok());
        for (const char* r : {"Impronta trapezoidale della mensola non adottata: le sezioni al filo del pilastro prendono "
                              "l'intera area della base da un lato della sezione (15.4.1, 15.4.2, 15.5.2)",
                              "VERIFICHE NON TUTTE POSITIVE"})
            EXPECT_TRUE(e.nelRiepilogo(r)) << r << "\n" << e.riepilogo;
    }
}

// filo_sollevato, the column on the +x edge, then 1 mm in from it: its 0.1 cm overhang lies
// within the 4 cm cover at which the bars end, so no bar runs beyond the +x face and there is
// nothing to develop there (ACI 318M-08 15.6.3: the bars develop beyond the critical section
// they cross), as with the face on the edge. The -x face, the only one the bars run beyond,
// has its 305 cm overhang lifted: no combination sags it (its face moment hogs), the bottom
// bars carry no tension at either face and no section is critical (15.4.2, the largest
// moment): nothing develops, said once without a verdict, in both. Before, the face on the edge
// took -x as critical at no moment; the tie of two faces at no moment took the shorter
// overhang, which failed by 30 cm (seed 88127 no. 430).
TEST(SviluppoOltreFilo, UnoSbalzoEntroIlCopriferroNonSviluppaNulla)
{
    for (const auto& [sposta, sbalzoPiu] : {std::pair{false, 0.0}, std::pair{true, 0.1}}) {
        SCOPED_TRACE(sbalzoPiu);
        CartellaTemporanea t;
        std::string l = lavoro("filo_sollevato");
        if (sposta)
            l = sostituisci(l, "dimensioni 322.5 17.5", "dimensioni 322.4 17.6");
        const EsitoLavoro e = eseguiLavoro(l, t / "v/");
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
        const auto s = sviluppiOltreFiloDi(e.risul);
        ASSERT_TRUE(s);
        const SviluppiOltreFilo& x = (*s)[0];
        EXPECT_NEAR(x.faccia.sbalzi[1], sbalzoPiu, 1e-6);
        EXPECT_EQ(x.faccia.critiche, (std::array<bool, 2>{false, false}));
        EXPECT_TRUE(x.faccia.senzaMomento());
        EXPECT_FALSE(x.dritti.esiste);
        EXPECT_TRUE(x.ok());
        const std::string entro = "Nessuno sviluppo oltre il filo del pilastro verso +x: lo sbalzo di 0.10 cm non supera il "
                                  "copriferro di 4.00 cm, nessun ferro si estende oltre il filo (15.6.3)";
        EXPECT_EQ(e.nelRiepilogo(entro), sposta) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo("Sezione critica dello sviluppo: il filo del pilastro verso -x")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("Nessuno sviluppo oltre il filo del pilastro: nessun momento positivo al filo in alcuna "
                                   "combinazione, i ferri non sono tesi al filo (15.6.3, 15.4.2)"))
            << e.riepilogo;
    }
}
