// The lines of a perimeter's beta in the punching check of the report, written from a
// perimeter's record as the calculation leaves it.
#include "footing/letture_beta.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/risul_punz.h"
#include "output/file_rtf.h"
#include "output/righe_punzonamento.h"
#include "output/vista_relazione.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

#include <string>

// A circular column (D = 400 mm) 200 mm off an edge, w = 200/400 = 0.5, whose perimeter at a
// = 200 mm the base leaves whole, as the check records it: the moment is the column's own, Mx
// = -30e6 N·mm across the edge, pointing inwards, with VEd,red = 500,000 N. The edge reading
// takes u/u* = 2800/2500 = 1.12 (no W); the inner one is EN 1992-1-1 eq. 6.42, e = 30e6 /
// 500,000 = 60 mm, beta_i = 1 + 0.6 pi 60 / (400 + 2 x 200) = 1.141372; beta = max(0.5 x
// 1.12 + 0.5 x 1.141372, u/u*) = 1.130686. The lines print the record's numbers, whatever
// the job's geometry: none is at hand here.
TEST(RighePunzonamento, CerchioInteroStaccatoDalBordoEq642)
{
    RisulPunz p;
    p.posizione = pilastroBordo;
    p.mEd = {-30e6, 0};
    p.k12 = {-1, -1};
    p.w12 = {-1, -1};
    p.beta = 1.130686;
    LettureBeta& l = p.letture;
    l.registrate = true;
    l.forma = FormaBeta::bordoStaccato;
    l.lunghezza = 2800;
    l.ridotto = 2500;
    l.azione = 500000;
    l.a = 200;
    l.diametro = 400;
    l.rapporto = l.betaA = 1.12;
    l.M = {30e6, 0};
    l.fuori = {true, false};
    l.conMomento = {true, false};
    l.letture[0].peso = 0.5;
    l.letture[0].valore = 1.12;
    l.letture[3].peso = 0.5;
    l.letture[3].valore = 1.141372;
    l.letture[3].circolare = true;
    l.letture[3].e = 60;
    l.classe.registrata = true;
    l.classe.conPeso = {true, false};
    l.classe.pesi = {0.5, 0};
    l.classe.luce = {200, 0};
    l.classe.limite = {400, 0};
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    scriviBetaPunzonamento(&doc, {p, "u", "VEd rid", "  ", false}, {1, "N"});
    const std::string t = testoParagrafi(vista);
    // β and π come out of the Symbol font as the letters b and p.
    EXPECT_NE(t.find("b_b=u/u*=1.1200; b_i=1+0.6*p*e/(D+2a)=1+0.6*p*60.000/(400.0+2*200.0)=1.1414, "
                     "e=sqrt(M1²+M2²)/VEd rid: eq. 6.42"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("b=max[(1-w)*b_b+w*b_i; u/u*]=1.1307"), std::string::npos) << t;
    EXPECT_NE(t.find("w=200.0/400.0=0.5000: pilastro staccato dal bordo"), std::string::npos) << t;
}
