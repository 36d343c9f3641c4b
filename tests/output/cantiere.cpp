/*
 * Builds the foundation job that the output tests draw and print. SetUp prepares the material, the
 * section and the drawing settings; a test then picks a shape with parallelepipedo or
 * troncoDiPiramide, which fill in dimensions and bars, and letturaDxf writes the drawing and
 * returns its texts. The second shape starts from the first and overrides part of it.
 */
#include "cantiere.h"

#include <algorithm>

// The whole line must match, spaces included; a line that merely contains the text does not count.
bool contiene(const std::vector<std::string>& righe, const std::string& riga)
{
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

void Cantiere::SetUp()
{
    principale.cartella = p.radice.percorso();
    // The base material has to exist before the lookup by the job's foundation name. If none is
    // found the cast gives null, and the assertion stops SetUp before the pointer is used.
    materiali.creaMaterialeBase();
    materiale = dynamic_cast<Materiale*>(materiali.cercaNome(mate.nomeMaterialeFondazione));
    ASSERT_NE(materiale, nullptr);
    // lb = 12 x 4000 / (40 x 25) = 48 cm for a 12 mm bar.
    materiale->fyd = 4000;
    materiale->fbd = 25;
    sezioni.creaSezioneBase();
    p.gestFormaSez = &sezioni;
    form.nomeSezione = "30x30";
    // The defaults come first, because they would overwrite the scale and the text height set
    // below.
    cad.valoriDefault();
    cad.scala[0] = 50;
    cad.txtQuote[0] = 2;   // h = 2 x 50 x 0.1 = 10 cm
    metodoCalcolo = MetodoCalcolo::statiLimite;
}

void Cantiere::parallelepipedo()
{
    form.tipoForma = FormaPlinto::parallelepipedo;
    dime.As = 50, dime.Ad = 90, dime.Bs = 70, dime.Bg = 70;
    dime.Htot = 40, dime.sp = 15, dime.st = 8;
    arma.copriferro = 4;
    arma.ancorDritti = 5;
    arma.staffoniChiusi = 1;
    arma.ferriL = 1;
    arma.diamFerriL = 10;
    arma.numFerriRipresa = 4;
    // The loop runs over pointers because a braced list of the objects themselves would hold
    // copies, and the bars would be lost.
    for (ArmaturaDirezione* d : {&arma.armaturaX, &arma.armaturaY}) {
        d->numStaffoni = 3, d->diamStaffoni = 10;
        d->numDritti = 9, d->diamDritti = 12;
    }
}

void Cantiere::troncoDiPiramide()
{
    // Called first, since it sets the shape and dimensions that the next lines replace. What they
    // leave alone, such as sp, st, copriferro and the 9 straight bars of 12, is kept.
    parallelepipedo();
    form.tipoForma = FormaPlinto::troncoPiramide;
    dime.As = dime.Ad = dime.Bs = dime.Bg = 110;
    dime.as = dime.ad = dime.bs = dime.bg = 50;
    dime.Htot = 80, dime.Hmin = 40;
    arma.ferriL = 0;
    arma.numFilePunz = 2;
    arma.valoreRisultati = 720;
    for (ArmaturaDirezione* d : {&arma.armaturaX, &arma.armaturaY}) {
        d->numStaffoni = 0;
        d->numTaglio = 3, d->diamTaglio = 14;
        // tabTaglio is filled from entry 1, leaving entry 0 as it was, while tabPunz is filled
        // from entry 0.
        d->tabTaglio1[1] = d->tabTaglio2[1] = 20;
        d->tabTaglio1[2] = d->tabTaglio2[2] = 45;
        d->numPunzonamento = 2, d->diamPunzonamento = 12;
        d->tabPunz1[0] = d->tabPunz2[0] = 25;
        d->tabPunz1[1] = d->tabPunz2[1] = 35;
    }
    bicchiere.presente = 1;
    arma.copriferroBicc = 2;
    arma.datiBicc.diamVertPilastrini = 12;
    arma.datiBicc.diamOrizzSup1 = arma.datiBicc.diamOrizzSup2 = 10;
    arma.datiBicc.diamOrizzInf = 8;
    arma.datiBicc.nOrizzInf = 2;
    for (ArmaturaBicchiere* b : {&arma.barreBicc1, &arma.barreBicc2}) {
        b->nVertPilastrini = 2, b->nVertPareti = 3, b->diamVertPareti = 12;
        b->nOrizz1 = b->nOrizz2 = 2, b->nOrizz3 = b->nOrizz4 = 1;
    }
}

std::vector<std::string> Cantiere::letturaDxf(float versione)
{
    // The path is the same on each call, so a test that compares versions must keep the returned
    // texts, not the file.
    std::string file = p.radice / "disegno.dxf";
    disegno.scriviDxf(file, versione);
    return testiDxf(file);
}
