/*
 * Moves the socket bars between the fields, the body of a file and the binary image of the socket
 * results. Writing and reading go through the same fields in the same order, with no tags or
 * lengths between them, so a change to one needs the same change in the other. The image has a
 * layout of its own, picked apart by byte offset.
 */
#include "data/armatura_bicchiere.h"

#include "platform/file_bin.h"

// Twelve integers and eleven doubles, 48 + 88 = 136 bytes, the value of dimensioneFile.
void ArmaturaBicchiere::scrivi(FileBin& f) const
{
    f.scriviInt32(nVertPilastrini);
    f.scriviInt32(nVertPareti);
    for (double v : {lungVertPareti, lungVertPilastrini, diamVertPareti})
        f.scriviDouble(v);
    for (int v : {posVertPilastrini, posVertPareti, nOrizz1, nOrizz2})
        f.scriviInt32(v);
    f.scriviDouble(areaOrizz1);
    f.scriviDouble(areaOrizz2);
    f.scriviInt32(nOrizz3);
    f.scriviInt32(nOrizz4);
    // The lengths go in the order 1, 3, 2, 4, and the reader relies on it.
    for (double v : {areaOrizz3, areaOrizz4, lungOrizz1, lungOrizz3, lungOrizz2, lungOrizz4})
        f.scriviDouble(v);
    for (int v : {posOrizz1, posOrizz2, posOrizz3, posOrizz4})
        f.scriviInt32(v);
}

// Fills the fields directly and does not test for failure: a caller that must keep its old values
// reads into a copy, as DatiArmaQuz::leggiDati does.
void ArmaturaBicchiere::leggi(FileBin& f)
{
    f.leggiInt32(nVertPilastrini);
    f.leggiInt32(nVertPareti);
    for (double* v : {&lungVertPareti, &lungVertPilastrini, &diamVertPareti})
        f.leggiDouble(*v);
    for (int* v : {&posVertPilastrini, &posVertPareti, &nOrizz1, &nOrizz2})
        f.leggiInt32(*v);
    f.leggiDouble(areaOrizz1);
    f.leggiDouble(areaOrizz2);
    f.leggiInt32(nOrizz3);
    f.leggiInt32(nOrizz4);
    for (double* v : {&areaOrizz3, &areaOrizz4, &lungOrizz1, &lungOrizz3, &lungOrizz2,
                      &lungOrizz4})
        f.leggiDouble(*v);
    for (int* v : {&posOrizz1, &posOrizz2, &posOrizz3, &posOrizz4})
        f.leggiInt32(*v);
}

// The shift is added to every offset, so one list serves both directions: with 968,
// nVertPilastrini comes from 604 + 968 = 1572. The length is not known here, so the caller checks
// it first.
void ArmaturaBicchiere::copiaDaImmagine(const uint8_t* b, int s)
{
    auto i = [&](int o) { return le::i32(b + o + s); };
    auto d = [&](int o) { return le::f64(b + o + s); };
    nVertPilastrini = i(604);
    nVertPareti = i(588);
    lungVertPareti = d(484);
    lungVertPilastrini = d(492);
    diamVertPareti = d(580);
    posVertPilastrini = i(460);
    posVertPareti = i(464);
    nOrizz1 = i(532);
    nOrizz2 = i(536);
    areaOrizz1 = d(540);
    areaOrizz2 = d(548);
    nOrizz3 = i(556);
    nOrizz4 = i(560);
    areaOrizz3 = d(564);
    areaOrizz4 = d(572);
    lungOrizz1 = d(500);
    lungOrizz3 = d(508);
    lungOrizz2 = d(516);
    lungOrizz4 = d(524);
    posOrizz1 = i(468);
    posOrizz2 = i(472);
    posOrizz3 = i(476);
    posOrizz4 = i(480);
}

// Three integers and six doubles, 12 + 48 = 60 bytes.
void DatiBicc::scrivi(FileBin& f) const
{
    f.scriviDouble(diamVertPilastrini);
    f.scriviInt32(nOrizzInf);
    for (double v : {lungOrizzInfB, lungOrizzInfA, diamOrizzInf, diamOrizzSup1, diamOrizzSup2})
        f.scriviDouble(v);
    f.scriviInt32(posOrizzInfB);
    f.scriviInt32(posOrizzInfA);
}

void DatiBicc::leggi(FileBin& f)
{
    f.leggiDouble(diamVertPilastrini);
    f.leggiInt32(nOrizzInf);
    for (double* v : {&lungOrizzInfB, &lungOrizzInfA, &diamOrizzInf, &diamOrizzSup1,
                      &diamOrizzSup2})
        f.leggiDouble(*v);
    f.leggiInt32(posOrizzInfB);
    f.leggiInt32(posOrizzInfA);
}

// Takes no shift, as these bars are stored once for both directions; the last byte read is 2015.
void DatiBicc::copiaDaImmagine(const uint8_t* b)
{
    diamVertPilastrini = le::f64(b + 1972);
    nOrizzInf = le::i32(b + 2012);
    lungOrizzInfB = le::f64(b + 1988);
    lungOrizzInfA = le::f64(b + 1996);
    diamOrizzInf = le::f64(b + 2004);
    posOrizzInfB = le::i32(b + 1980);
    posOrizzInfA = le::i32(b + 1984);
    diamOrizzSup1 = le::f64(b + 1956);
    diamOrizzSup2 = le::f64(b + 1964);
}
