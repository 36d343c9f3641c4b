/*
 * Keeps the reinforcement options and the designed bars of the footing and its socket, and moves
 * them between the fields, a versioned file body and the binary results of two designs. Writing
 * produces the newest layout. Reading fills a copy, takes the blocks the body's version has, lets
 * aggiornaVersione supply what older versions lack, and replaces the record only if the counts are
 * valid. Defaults come from arma.def or, failing that, from built-in values, which are then
 * written there when there is an owner.
 */
#include "data/dati_arma_quz.h"

#include "foundation/proprietario.h"
#include "platform/file_bin.h"

#include <algorithm>

DatiArmaQuz::DatiArmaQuz(Proprietario* formPrincipale) : BaseFile(formPrincipale)
{
    // Cleared here because neither the built-in defaults nor bodies before version 129 set the
    // socket bars.
    azzeraBarreBicchiere();
    leggiDefault();
}

int DatiArmaQuz::scriviDati(FileBin& f)
{
    f.scriviDouble(copriferro);
    for (int i = 0; i < 5; ++i)
        f.scriviDouble(diamBarre[i]);
    for (double v : {ancorPiegati, ancorAltro, ancorFerriL, ancorFerriRipresa, ancorDritti,
                     diamFerriRipresa, distMinBarre, distMaxBarre, sporgenzaFerriRipresa})
        f.scriviDouble(v);
    // The closing 0 fills a place that the reader skips with salta(4).
    for (int v : {staffoniChiusi, numMinStaffoni, ferriL, numFerriRipresa, ferriU,
                  numDiamBarre, opzioneAltra, numDiamPunz, 0})
        f.scriviInt32(v);
    f.scriviDouble(diamFerriL);
    f.scriviZeri(16);
    f.scriviDouble(marcatore);
    f.scriviInt32(versione);

    f.scriviInt32(numDiamBicc);
    for (double v : diamBicc)
        f.scriviDouble(v);
    f.scriviDouble(copriferroBicc);
    f.scriviDouble(distMaxFerriOrizzBicc);
    f.scriviDouble(distMaxFerriVertBicc);
    for (bool v : {staffeVertChiuseBicc, staffeOrizChiuseBicc, armaturaSimmBicc})
        f.scriviUint8(v ? 1 : 0);
    for (int i = 0; i < 5; ++i)
        f.scriviDouble(diamPunz[i]);

    armaturaX.scrivi(f);
    armaturaY.scrivi(f);
    f.scriviInt32(numFilePunz);
    f.scriviDouble(inclinazionePunz);
    datiBicc.scrivi(f);
    barreBicc1.scrivi(f);
    barreBicc2.scrivi(f);
    f.scriviZeri(8);
    // The bending counts go last, outside the direction blocks: ArmaturaDirezione::scrivi leaves
    // them out to keep its block at 4,864 bytes.
    for (int v : {armaturaX.numTaglioFlex, armaturaX.numPunzFlex, armaturaY.numTaglioFlex,
                  armaturaY.numPunzFlex})
        f.scriviInt32(v);
    return !f.fallito();
}

int DatiArmaQuz::leggiDati(FileBin& f)
{
    // A cut or refused body leaves the record unchanged. Members the body does not carry, such as
    // valoreRisultati, keep their present values through the copy.
    DatiArmaQuz letto(*this);
    DatiArmaQuz& r = letto;
    f.leggiDouble(r.copriferro);
    for (int i = 0; i < 5; ++i)
        f.leggiDouble(r.diamBarre[i]);
    for (double* v : {&r.ancorPiegati, &r.ancorAltro, &r.ancorFerriL, &r.ancorFerriRipresa,
                      &r.ancorDritti, &r.diamFerriRipresa, &r.distMinBarre, &r.distMaxBarre,
                      &r.sporgenzaFerriRipresa})
        f.leggiDouble(*v);
    for (int* v : {&r.staffoniChiusi, &r.numMinStaffoni, &r.ferriL, &r.numFerriRipresa,
                   &r.ferriU, &r.numDiamBarre, &r.opzioneAltra, &r.numDiamPunz})
        f.leggiInt32(*v);
    f.salta(4);
    f.leggiDouble(r.diamFerriL);
    f.salta(16);
    // The marker tells whether a version and further blocks follow. Without it reading ends here,
    // and the socket options and the bars of both directions take built-in values.
    double marca = f.reale64();
    if (marca == marcatore) {
        r.leggiDalla192(f, f.int32());
    } else {
        r.impostaOpzioniBicchiere();
        r.azzeraArmature();
    }
    // Failure is tested once, after all the reads. A count out of range refuses the whole body
    // even when no byte is missing.
    if (f.fallito() || !r.contiValidi())
        return 0;
    *this = letto;
    return 1;
}

// Begins at byte 192: the cover 8, diameters 40, nine doubles 72, nine integers 36, diamFerriL 8,
// zeros 16, marker 8 and version 4.
void DatiArmaQuz::leggiDalla192(FileBin& f, int v)
{
    f.leggiInt32(numDiamBicc);
    for (double& d : diamBicc)
        f.leggiDouble(d);
    f.leggiDouble(copriferroBicc);
    f.leggiDouble(distMaxFerriOrizzBicc);
    f.leggiDouble(distMaxFerriVertBicc);
    for (bool* b : {&staffeVertChiuseBicc, &staffeOrizChiuseBicc, &armaturaSimmBicc})
        *b = f.uint8() != 0;
    // Each block only from the version that added it; the first one missing ends the body.
    if (v >= 127) {
        for (int i = 0; i < 5; ++i)
            f.leggiDouble(diamPunz[i]);
        if (v >= 128) {
            armaturaX.leggi(f);
            armaturaY.leggi(f);
            f.leggiInt32(numFilePunz);
            f.leggiDouble(inclinazionePunz);
            if (v >= 129) {
                datiBicc.leggi(f);
                barreBicc1.leggi(f);
                barreBicc2.leggi(f);
                // Version 130 added no bytes, so bodies of 129 and 130 both end before this point.
                if (v >= 131) {
                    f.salta(8);
                    if (v >= 132)
                        for (int* n : {&armaturaX.numTaglioFlex, &armaturaX.numPunzFlex,
                                       &armaturaY.numTaglioFlex, &armaturaY.numPunzFlex})
                            f.leggiInt32(*n);
                }
            }
        }
    }
    // Must follow the reads, because it also replaces values that older bodies do carry.
    aggiornaVersione(v);
}

// The tests add up: version 125 passes through every one of them, version 131 only through the
// last.
void DatiArmaQuz::aggiornaVersione(int v)
{
    if (v < 126)
        opzioneAltra = 1;
    // These bodies have no diamPunz, so the count read earlier is replaced to match the two
    // diameters given here.
    if (v < 127) {
        numDiamPunz = 2;
        const double vecchi[5] = {12, 14, 0, 0, 0};
        std::copy(vecchi, vecchi + 5, diamPunz);
    }
    // The direction blocks, numFilePunz and inclinazionePunz arrived together with 128, and
    // azzeraArmature resets all of them.
    if (v < 128) {
        azzeraArmature();
        diamFerriL = 10;
    }
    if (v < 130)
        diamFerriL = 10;
    // Versions 128 to 131 have the direction blocks without these counts; unless zeroed, they
    // would keep the values of the record being replaced.
    if (v < 132)
        armaturaX.numTaglioFlex = armaturaX.numPunzFlex = armaturaY.numTaglioFlex =
            armaturaY.numPunzFlex = 0;
}

bool DatiArmaQuz::contiValidi() const
{
    // A count may equal the table size, since it is a number of entries and not an index: 50
    // punching rows pass, 51 are refused.
    auto inTabella = [](int n, int dimensione) { return n >= 0 && n <= dimensione; };
    // Punching rows take one entry each of the 50-entry row tables.
    return inTabella(numDiamBarre, 6) && inTabella(numDiamPunz, 6) &&
           inTabella(numDiamBicc, 6) && inTabella(numFilePunz, 50) &&
           armaturaX.contiValidi() && armaturaY.contiValidi();
}

// Five diameters are in use and the sixth place stays 0. parBicc and flagBicc are not in the file
// body, so reading a body with the marker leaves them as they were.
void DatiArmaQuz::impostaOpzioniBicchiere()
{
    numDiamBicc = 5;
    const double diametri[6] = {8, 10, 12, 14, 18, 0};
    std::copy(diametri, diametri + 6, diamBicc);
    copriferroBicc = 2;
    distMaxFerriOrizzBicc = 10;
    distMaxFerriVertBicc = 10;
    staffeVertChiuseBicc = staffeOrizChiuseBicc = armaturaSimmBicc = false;
    parBicc[0] = 2;
    parBicc[1] = 8;
    parBicc[2] = 1;
    std::fill(flagBicc, flagBicc + 3, false);
}

// Leaves one punching row, not zero. The socket bars are not touched; azzeraBarreBicchiere clears
// those.
void DatiArmaQuz::azzeraArmature()
{
    armaturaX.azzera();
    armaturaY.azzera();
    numFilePunz = 1;
    inclinazionePunz = 45;
}

void DatiArmaQuz::azzeraBarreBicchiere()
{
    barreBicc1 = {};
    barreBicc2 = {};
    datiBicc = {};
}

// A group counts only when both its number and its diameter are above zero. The four horizontal
// counts are added and tested against the larger of the two upper diameters, so 2 bars with
// diameters 0 and 8 are enough.
bool DatiArmaQuz::haBarreBicchiere() const
{
    const DatiBicc& d = datiBicc;
    auto barre = [](int n, double diam) { return n > 0 && diam > 0; };
    for (const ArmaturaBicchiere* r : {&barreBicc1, &barreBicc2}) {
        const int orizz = r->nOrizz1 + r->nOrizz2 + r->nOrizz3 + r->nOrizz4;
        if (barre(r->nVertPilastrini, d.diamVertPilastrini) || barre(r->nVertPareti, r->diamVertPareti) ||
            barre(orizz, std::max(d.diamOrizzSup1, d.diamOrizzSup2)))
            return true;
    }
    return barre(d.nOrizzInf, d.diamOrizzInf);
}

void DatiArmaQuz::leggiDefault()
{
    if (proprietario && leggiFile(proprietario->dirProgramma, "arma", ".def"))
        return;
    // Reached without an owner or when arma.def could not be read. The counts of 3 match the three
    // diameters above zero in the list.
    copriferro = 4;
    numDiamBarre = numDiamPunz = 3;
    const double diametri[5] = {10, 12, 16, 0, 0};
    std::copy(diametri, diametri + 5, diamBarre);
    std::copy(diametri, diametri + 5, diamPunz);
    ancorPiegati = ancorAltro = ancorFerriL = 10;
    ancorDritti = ancorFerriRipresa = 5;
    diamFerriRipresa = 12;
    diamFerriL = 10;
    distMinBarre = 2;
    distMaxBarre = 40;
    sporgenzaFerriRipresa = 50;
    staffoniChiusi = 1;
    numMinStaffoni = 2;
    ferriL = 1;
    numFerriRipresa = 4;
    ferriU = 0;
    opzioneAltra = 1;
    azzeraArmature();
    impostaOpzioniBicchiere();
    if (proprietario)
        scriviFile(proprietario->dirProgramma, "arma", ".def");
}

// Writes the file that leggiDefault reads, so the present values become the start of new records;
// does nothing without an owner.
void DatiArmaQuz::salvaDefault()
{
    if (proprietario)
        scriviFile(proprietario->dirProgramma, "arma", ".def");
}

// The length is checked before any field is touched, as the offsets below are not checked one by
// one. Marks, cut lengths and the two bending counts are not taken from the results and keep their
// values.
int DatiArmaQuz::copiaDaRisulQuz(const std::vector<uint8_t>& risultati)
{
    if (risultati.size() < dimensioneRisulQuz)
        return 0;
    const uint8_t* b = risultati.data();
    // The second direction repeats the first one's layout 2600 bytes further on, so its
    // numStaffoni is read at 312 + 2600 = 2912.
    for (auto [a, scarto] : {std::pair{&armaturaX, 0}, {&armaturaY, 2600}}) {
        const int s = scarto;   // a copy the lambdas can take (clang 14 takes no binding)
        auto i = [&](int o) { return le::i32(b + o + s); };
        auto d = [&](int o) { return le::f64(b + o + s); };
        a->numStaffoni = i(312);
        a->diamStaffoni = d(316);
        a->numDritti = i(336);
        a->diamDritti = d(340);
        a->numTaglio = i(360);
        a->diamTaglio = d(364);
        // Each table is 50 doubles, 400 bytes: tabTaglio1 starts at 380 and tabTaglio2 follows at
        // 780.
        for (int k = 0; k < 50; ++k) {
            a->tabTaglio1[k] = d(380 + 8 * k);
            a->tabTaglio2[k] = d(780 + 8 * k);
            a->tabPunz1[k] = d(1204 + 8 * k);
            a->tabPunz2[k] = d(1604 + 8 * k);
        }
        a->diamPunzonamento = d(1188);
        a->numPunzonamento = i(1196);
    }
    // Stored once for both directions, so these offsets take no shift.
    valoreRisultati = le::f64(b + 5292);
    numFilePunz = le::i32(b + 6188);
    inclinazionePunz = le::f64(b + 6196);
    return 1;
}

int DatiArmaQuz::copiaDaRisulBicc(const std::vector<uint8_t>& risultati)
{
    // The one length check for the three copies below, which do not test bounds themselves.
    if (risultati.size() < dimensioneRisulBicc)
        return 0;
    barreBicc1.copiaDaImmagine(risultati.data(), 0);
    barreBicc2.copiaDaImmagine(risultati.data(), 968);
    datiBicc.copiaDaImmagine(risultati.data());
    return 1;
}

// Compares the options and the bar counts and diameters of both directions. Marks, cut lengths,
// bend tables and socket bars are left out, so records that differ only in those count as equal.
bool DatiArmaQuz::stessiDati(const DatiArmaQuz& o) const
{
    bool uguali = copriferro == o.copriferro && ancorPiegati == o.ancorPiegati &&
                  ancorAltro == o.ancorAltro && ancorDritti == o.ancorDritti &&
                  ancorFerriL == o.ancorFerriL && ancorFerriRipresa == o.ancorFerriRipresa &&
                  distMinBarre == o.distMinBarre && distMaxBarre == o.distMaxBarre &&
                  sporgenzaFerriRipresa == o.sporgenzaFerriRipresa &&
                  staffoniChiusi == o.staffoniChiusi && numMinStaffoni == o.numMinStaffoni &&
                  ferriL == o.ferriL && diamFerriL == o.diamFerriL &&
                  numFerriRipresa == o.numFerriRipresa && ferriU == o.ferriU &&
                  opzioneAltra == o.opzioneAltra && diamFerriRipresa == o.diamFerriRipresa &&
                  std::equal(diamBarre, diamBarre + 5, o.diamBarre) &&
                  std::equal(diamPunz, diamPunz + 5, o.diamPunz) &&
                  numDiamBicc == o.numDiamBicc &&
                  std::equal(diamBicc, diamBicc + 5, o.diamBicc) &&
                  copriferroBicc == o.copriferroBicc &&
                  distMaxFerriOrizzBicc == o.distMaxFerriOrizzBicc &&
                  distMaxFerriVertBicc == o.distMaxFerriVertBicc &&
                  staffeVertChiuseBicc == o.staffeVertChiuseBicc &&
                  staffeOrizChiuseBicc == o.staffeOrizChiuseBicc &&
                  armaturaSimmBicc == o.armaturaSimmBicc && numFilePunz == o.numFilePunz;
    auto stesseBarre = [](const ArmaturaDirezione& a, const ArmaturaDirezione& b) {
        return a.numDritti == b.numDritti && a.diamDritti == b.diamDritti &&
               a.numStaffoni == b.numStaffoni && a.diamStaffoni == b.diamStaffoni &&
               a.numPunzonamento == b.numPunzonamento &&
               a.diamPunzonamento == b.diamPunzonamento && a.numTaglio == b.numTaglio &&
               a.diamTaglio == b.diamTaglio && a.numTaglioFlex == b.numTaglioFlex &&
               a.numPunzFlex == b.numPunzFlex;
    };
    return uguali && stesseBarre(armaturaX, o.armaturaX) && stesseBarre(armaturaY, o.armaturaY);
}

// Direction 2 lies above the straight bars of X, so their diameter is added, divided by 10 to go
// from mm to cm: cover 4 with 16 mm bars gives 5.6. Any other direction gets the plain cover.
double DatiArmaQuz::copriferroInferiore(int direzione) const
{
    return copriferro + (direzione == 2 ? armaturaX.diamDritti / 10 : 0);
}

// The X stirrups add their diameter for direction 2 only when there are at least two: cover 4 with
// 10 mm stirrups gives 5, and with a single one it stays 4.
double DatiArmaQuz::copriferroSuperiore(int direzione) const
{
    const bool sotto = direzione == 2 && armaturaX.numStaffoni >= 2;
    return copriferro + (sotto ? armaturaX.diamStaffoni / 10 : 0);
}
