// A foreign footing's punching is also its own code's two-way shear at d/2 from the column:
// the jobs of tests/shell/taglio_bidirezionale/ through the design driver, judged from the
// results, their lists and the results summary.
//
// 260 x 260 x 60 on a 40 x 40 column, f'c = 35 MPa, Grade 60, cover 40 mm, 350 t centred (Vu =
// 3,433,500 N). By the clauses (mm, N, MPa), with d the punching check's mean depth 600 - 40 - db:
//   38 Ø24 each way (rho about 1.2 %): d = 536, b0 = 4 (400 + 536) = 3744 (ACI 318M-08
//     11.11.1.2), vc = min(0.17 x 3, 0.083 (40 x 536 / 3744 + 2), 0.33) sqrt(35) = 0.33 x
//     5.916080 = 1.952306 (11.11.2.1(c)); Vu,rid = Vu (1 - 936² / 2600²) = 2,988,518.4, vu =
//     Vu,rid / (b0 d) = 1.489208 > phi vc = 1.464230: ratio 1.0171, the slab too thin.
//     318M-05 11.12.2.1 (CIRSOC 201-05, NCh 430): (1/3) sqrt(35) = 1.972027, ratio 1.0069.
//   24 Ø16 each way (rho about 0.3 %) under 300 t (Vu = 2,943,000 N): d = 544, b0 = 3776, Vu,rid
//     = Vu (1 - 944² / 2600²) = 2,555,039.5, vu = 1.243846 <= 1.464230: ratio 0.8495, EN's control
//     perimeters within a few per cent of it.
#include "footing/risul_quz.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string lavoro(const std::string& nome)
{
    const std::filesystem::path f =
        std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell/taglio_bidirezionale" / (nome + ".job");
    std::ifstream in(f);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << f;
    return s.str();
}

std::string conCodice(std::string l, const std::string& codice, const std::string& acciaio)
{
    l.replace(l.find("normativa 108"), 13, "normativa " + codice);
    l.replace(l.find("estero 35 21"), 12, "estero 35 " + acciaio);
    return l;
}

std::string formatta(const char* f, double a, double b = 0)
{
    char s[300];
    std::snprintf(s, sizeof s, f, a, b);
    return s;
}

const double vu = 350000 * 9.81;

}  // namespace

// With heavy bottom steel EN's rho_l lifts vRd,c: the control perimeters pass, the edition's
// own two-way shear does not, and the verdict takes both.
TEST(TaglioBidirezionaleLavori, AcciaioPesanteOgniEdizioneColProprioArticolo)
{
    struct Caso {
        const char* codice;
        const char* acciaio;
        double vc;              // MPa
        const char* intestazione;
        const char* limiti;
    };
    const double r = std::sqrt(35.0);
    const Caso casi[] = {
        {"108", "21", 0.33 * r, "- Verifica a taglio bidirezionale a d/2 dal pilastro, ACI 318-08 11.11.2.1 (",
         "vc=min(0.17•(1+2/βc); 0.083•(αs•d/b0+2); 0.33)•λ•(f'c/M)^0.5•M=min(3.0172 N/mm²; 3.7940 N/mm²; 1.9523 N/mm²)=1.9523 N/mm²;"},
        {"105", "21", r / 3, "- Verifica a taglio bidirezionale a d/2 dal pilastro, ACI 318-05 11.12.2.1 (",
         "vc=min((1/6)•(1+2/βc); (1/12)•(αs•d/b0+2); (1/3))•(f'c/M)^0.5•M=min(2.9580 N/mm²; 3.8092 N/mm²; 1.9720 N/mm²)=1.9720 N/mm²;"},
        {"200", "42", r / 3, "- Verifica a taglio bidirezionale a d/2 dal pilastro, CIRSOC 201-05 11.12.2.1 (", ""},
        {"300", "62", r / 3, "- Verifica a taglio bidirezionale a d/2 dal pilastro, NCh 430 11.12.2.1 (", ""},
    };
    const double b0 = 4 * 936.0, vuRid = vu * (1 - 936.0 * 936 / (2600.0 * 2600)), tensione = vuRid / (b0 * 536);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        CartellaTemporanea t;
        const EsitoLavoro e = eseguiLavoro("unita 0\n" + conCodice(lavoro("aci_318_08_acciaio_pesante"), k.codice, k.acciaio),
                                           t / "l/");
        ASSERT_TRUE(e.risultati);
        // EN's control perimeters alone would pass.
        EXPECT_LT(e.risul.punzU.rapporto, 1);
        EXPECT_LT(e.risul.punzU0.vEdTens, e.risul.vRdMaxPunz);
        const auto inv = taglioBidirezionaleDi(e.risul);
        ASSERT_TRUE(inv);
        const TaglioBidirezionale& tb = inv->taglio;
        EXPECT_EQ(inv->comb, 1);
        EXPECT_NEAR(tb.d, 536, 1e-9);
        EXPECT_NEAR(tb.b0, b0, 1e-4);   // the column's outline as its section archive keeps it
        EXPECT_NEAR(tb.vuRid, vuRid, 0.05);
        EXPECT_NEAR(tb.vc, k.vc, 1e-9);
        EXPECT_NEAR(tb.rapporto, tensione / (0.75 * k.vc), 1e-7);
        EXPECT_GT(tb.rapporto, 1);
        EXPECT_TRUE(e.nelRiepilogo(k.intestazione)) << e.riepilogo;
        if (*k.limiti) {
            EXPECT_TRUE(e.nelRiepilogo(k.limiti)) << e.riepilogo;
        }
        EXPECT_TRUE(e.nelRiepilogo("b0=3744 mm. Perimetro della sezione critica a d/2 dal pilastro, dentro la base")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("pilastro interno: αs=40; βc=lato lungo/lato corto del pilastro=1.0000; φ=0.75;")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(formatta("Vu=%.1f N; Vu rid=Vu•(1-A/Ab)=", vu) +
                                   formatta("%.1f N, A=876096 mm² della base dentro b0, Ab=6760000 mm²;", vuRid)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(formatta("vu=Vu rid/(b0•d)=%.4f N/mm² > φ•vc=", tensione) +
                                   formatta("%.4f N/mm² *** VERIFICA NEGATIVA ***", 0.75 * k.vc)))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("Lo spessore della base è insufficiente per il taglio bidirezionale del calcestruzzo"))
            << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    }
}

// Light steel: EN's control perimeters and ACI 318M-08 11.11.2.1 agree, and both pass.
TEST(TaglioBidirezionaleLavori, AcciaioLeggeroLeDueVerificheConcordano)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("unita 0\n" + lavoro("aci_318_08_acciaio_leggero"), t / "l/");
    ASSERT_TRUE(e.risultati);
    const auto inv = taglioBidirezionaleDi(e.risul);
    ASSERT_TRUE(inv);
    const double b0 = 4 * 944.0, vuRid = 300000 * 9.81 * (1 - 944.0 * 944 / (2600.0 * 2600));
    const double rapporto = vuRid / (b0 * 544) / (0.75 * 0.33 * std::sqrt(35.0));
    EXPECT_NEAR(inv->taglio.rapporto, rapporto, 1e-7);
    EXPECT_LT(rapporto, 1);
    EXPECT_NEAR(e.risul.punzU.rapporto, rapporto, 0.05);
    EXPECT_TRUE(e.nelRiepilogo(formatta("vu=Vu rid/(b0•d)=%.4f N/mm² <= φ•vc=", vuRid / (b0 * 544)) + "1.4642 N/mm²   => VERIFICA POSITIVA"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// A design of the footing under 380 t lays EN's punching bars where its perimeters need them
// (its vu at d/2 some 8 % above phi vc = 1.464 MPa, as the 350 t verification's is 2 %); the
// concrete alone must carry its own code's two-way shear, which no bar of the design helps:
// the report says the slab is too thin.
TEST(TaglioBidirezionaleLavori, ProgettoDiceCheLaBaseESottile)
{
    std::string l = lavoro("aci_318_08_acciaio_pesante");
    l = l.substr(0, l.find("progetto 0")) + "progetto 1\n";
    l.replace(l.find("comb 2 350000"), 13, "comb 2 380000");
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("unita 0\n" + l, t / "l/");
    ASSERT_TRUE(e.risultati);
    const auto inv = taglioBidirezionaleDi(e.risul);
    ASSERT_TRUE(inv);
    EXPECT_GT(inv->taglio.rapporto, 1);
    EXPECT_TRUE(e.nelRiepilogo("Lo spessore della base è insufficiente per il taglio bidirezionale del calcestruzzo"))
        << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// ACI 318M-08 15.9.1 with 11.11.1.2: the frustum's section at d/2 lies on its slope, at
// s = d(s)/2 (taglio_bidirezionale_test.cpp works the figures: s 289.8 mm, d 579.6 mm, b0
// 4,318.5 mm, vu 1.3298 MPa > phi vc 1.3096, ratio 1.015); at the column's d = 634 mm it
// would pass (vu 1.1325). A design cannot cure it with bars: the slab is too thin.
TEST(TaglioBidirezionaleLavori, TroncoSezioneSullaPendenzaAllaSuaAltezza)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro("tronco_t500"), t / "l/");
    ASSERT_TRUE(e.risultati);
    const auto inv = taglioBidirezionaleDi(e.risul);
    ASSERT_TRUE(inv);
    const TaglioBidirezionale& tb = inv->taglio;
    EXPECT_TRUE(tb.tronco);
    EXPECT_NEAR(tb.s, 289.81, 0.01);
    EXPECT_NEAR(tb.d, 579.63, 0.01);
    EXPECT_NEAR(tb.b0, 4318.5, 0.1);
    EXPECT_NEAR(tb.tensione, 1.3298, 5e-5);
    EXPECT_NEAR(tb.rapporto, 1.0154, 5e-5);
    EXPECT_TRUE(e.nelRiepilogo("b0=4319 mm. Perimetro della sezione critica a s=d/2=289.8 mm dal pilastro, sulla pendenza della base"))
        << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("d=579.6 mm, l'altezza utile che la base ha a s;")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("vu=Vu rid/(b0•d)=1.3298 N/mm² > φ•vc=1.3096 N/mm² *** VERIFICA NEGATIVA ***")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// ACI 318M-05 11.12.6.2 with 13.5.3.2 eq. 13-1 on a frustum's far section that the base leaves
// as one straight cut 1.3 cm inside the +x edge, b0 = 4500 mm along y, d = 324.1 mm there: no
// width across the span of Mu,x, so gamma_f = 1/(1 + (2/3) sqrt(b1/b2)) tends to 0 and gamma_v
// to 1. Jc = d b0³/12 + b0 d³/12 = 2.474094e12 mm4 with c = 2250 mm; vu = 9,808.6/(4500 x
// 324.1) + 1.864665e9 x 2250/2.474094e12 = 0.0067 + 1.6958 = 1.7025 N/mm² > phi vc = 0.75 x
// 1.51714 = 1.1379. The cut has a width of a rounding in one image and none in its mirror in
// x, which read gamma_v 0 there: another section governed and passed (vu 1.0482 <= phi vc
// 1.0516). Both images now read the same.
TEST(TaglioBidirezionaleLavori, UnTaglioRettoTrasferisceIlMomentoPerTaglio)
{
    CartellaTemporanea t;
    for (const char* nome : {"taglio_retto", "taglio_retto_x"}) {
        SCOPED_TRACE(nome);
        const EsitoLavoro e = eseguiLavoro(lavoro(nome), t / nome);
        ASSERT_TRUE(e.risultati);
        const auto inv = taglioBidirezionaleDi(e.risul);
        ASSERT_TRUE(inv);
        const TaglioBidirezionale& tb = inv->taglio;
        EXPECT_NEAR(tb.b0, 4500, 0.05);
        EXPECT_NEAR(tb.momenti[0].gammaV, 1, 1e-6);
        EXPECT_NEAR(tb.momenti[0].jc, 2.474094e12, 5e6);
        EXPECT_NEAR(tb.tensione, 1.7025, 5e-5);
        EXPECT_NEAR(tb.rapporto, 1.7025 / (0.75 * 1.51714), 1e-4);
        EXPECT_TRUE(e.nelRiepilogo("vu=Vu rid/(b0•d)+Σγv•Mu•c/Jc=1.7025 N/mm² > φ•vc=1.1379 N/mm² *** VERIFICA NEGATIVA ***"))
            << e.riepilogo;
    }
}

// ACI 318M-05 11.12.6.2: the moment about the critical section's centroid by statics, the
// soil's reaction at the centroid of the area it acts on: Mu,y = 231.09 kN·m (not 212.17 with
// the reaction at the column's axis), ratio 0.8406; the axis without moment prints nothing.
TEST(TaglioBidirezionaleLavori, MomentoConLaReazioneNelBaricentroDellArea)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro("reazione_baricentro_bordo_s05"), t / "l/");
    ASSERT_TRUE(e.risultati);
    const auto inv = taglioBidirezionaleDi(e.risul);
    ASSERT_TRUE(inv);
    const TaglioBidirezionale& tb = inv->taglio;
    EXPECT_EQ(tb.lati, 3);
    EXPECT_NEAR(tb.momenti[1].m / 1e6, 231.09, 0.005);
    EXPECT_EQ(tb.momenti[0].m, 0);
    EXPECT_NEAR(tb.rapporto, 0.8406, 5e-5);
    EXPECT_FALSE(e.nelRiepilogo("Mu,x=")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("Mu,y=")) << e.riepilogo;
}

// ACI 318M-08 11.11, EN 1992-1-1 6.4.4(2): the soil inside the section is what the pressure
// plane puts there, 0.1018 N/mm² at the section's centroid less the weights' 0.0195: 73,340 N,
// not the mean's 114,618; vu = 1.3216 > phi vc = 1.3096. EN's perimeters take the same.
TEST(TaglioBidirezionaleLavori, ReazioneDelPianoDentroLaSezione)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro("reazione_dentro_eccentrico_118t"), t / "l/");
    ASSERT_TRUE(e.risultati);
    const auto inv = taglioBidirezionaleDi(e.risul);
    ASSERT_TRUE(inv);
    const TaglioBidirezionale& tb = inv->taglio;
    EXPECT_FALSE(tb.media);
    EXPECT_NEAR(tb.reazione, 73340, 30);
    EXPECT_NEAR(tb.tensione, 1.3216, 5e-5);
    EXPECT_GT(tb.rapporto, 1);
    EXPECT_TRUE(e.nelRiepilogo("vu=Vu rid/(b0•d)+Σγv•Mu•c/Jc=1.3216 N/mm² > φ•vc=1.3096 N/mm²")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
    // The control perimeter u1 takes the plane too: less than the mean pressure's deduction.
    const RisulPunz& u = e.risul.punzU;
    ASSERT_NE(u.comb, 0);
    const double media = u.vEd * u.area / 9e6;
    EXPECT_LT(u.vEd - u.vEdRid, media * 0.9);
}

// ACI 318M-08 11.11 where the base lifts in part: the eccentrico_118t footing under My 200
// t·m. The base carries N + weights = 1,333,080 N (the weights 175,500 N, 0.0195 MPa) at e =
// 92,017,800 / 1,333,080 = 69.0265 cm from its centre (the bearing check's figures), more than
// 50: a triangle over 3 (150 - 69.0265) = 242.9205 cm from the +x edge, q = 2 x 1,333,080 /
// (2429.205 x 3000) = 0.365858 MPa there; nought 2.9205 cm on the -x side of the column's axis
// (x = -29.205 mm). The 944 x 944 section about the column keeps in contact x from -29.205 to
// 472: Ac = 501.205 x 944 = 473,137.5 mm², centroid x = 221.3975, the plane there 0.365858 x
// 250.6025 / 2429.205 = 0.037743 MPa: 17,857.4 N; less the weights over the whole 891,136 mm²
// (17,377.2 N): 480.2 N, where the mean would take off 114,617.9 N. The report prints the
// figures the reaction recomputes from: Ru = qc Ac - qp A.
TEST(TaglioBidirezionaleLavori, ReazioneDellaParteInContattoDentroLaSezione)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro("reazione_parziale_200t"), t / "l/");
    ASSERT_TRUE(e.risultati);
    const auto inv = taglioBidirezionaleDi(e.risul);
    ASSERT_TRUE(inv);
    const TaglioBidirezionale& tb = inv->taglio;
    EXPECT_TRUE(tb.parziale);
    EXPECT_FALSE(tb.media);
    EXPECT_NEAR(tb.areaContatto, 473137.5, 5);
    EXPECT_NEAR(tb.pressioneContatto, 0.037743, 5e-6);
    EXPECT_NEAR(tb.reazione, 480.2, 3);
    EXPECT_NEAR(tb.reazione, tb.pressioneContatto * tb.areaContatto - tb.pesi * tb.area, 1e-6);
    EXPECT_TRUE(e.nelRiepilogo("Ru=qc•Ac-qp•A=479.9 N, reazione netta del terreno dentro b0, minore di Vu•A/Ab, con la base in "
                               "contatto col terreno solo in parte: qc=0.037742 N/mm² pressione del terreno nel baricentro di Ac, "
                               "Ac=473139 mm² della parte di A in contatto, qp=0.019500 N/mm² dei pesi propri, A=891136 mm²"))
        << e.riepilogo;
}

// Results of the version before the figures of a base in contact only in part: the same list
// less those four numbers (its 40th to 43rd), led by 2. They still read, and print as their run
// found them; a list of no known version reads as none.
TEST(TaglioBidirezionaleLavori, RisultatiDellaVersionePrecedenteSiLeggonoAncora)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoro("reazione_dentro_eccentrico_118t"), t / "l/");
    ASSERT_TRUE(e.risultati);
    std::vector<double> lista = e.risul.aggiunti.at("TAGLIO_BIDIREZIONALE");
    ASSERT_EQ(lista.size(), 49u);
    ASSERT_EQ(lista[0], 3);
    RisulQuz vecchi = e.risul;
    lista[0] = 2;
    lista.erase(lista.begin() + 40, lista.begin() + 44);
    vecchi.aggiunti["TAGLIO_BIDIREZIONALE"] = lista;
    const auto inv = taglioBidirezionaleDi(vecchi);
    ASSERT_TRUE(inv);
    EXPECT_FALSE(inv->taglio.parziale);
    EXPECT_NEAR(inv->taglio.reazione, 73340, 30);
    EXPECT_NEAR(inv->taglio.tensione, 1.3216, 5e-5);
    EXPECT_EQ(inv->comb, taglioBidirezionaleDi(e.risul)->comb);
    lista[0] = 1;
    vecchi.aggiunti["TAGLIO_BIDIREZIONALE"] = lista;
    EXPECT_FALSE(taglioBidirezionaleDi(vecchi));
}
