/*
 * Stores the unit prices of the cost estimate as a fixed body without marker or version, loads and
 * saves them as defaults, and compares two sets of them. The read and write sequences must
 * therefore stay in step, field by field.
 */
#include "data/dati_prez.h"

#include "foundation/proprietario.h"
#include "platform/file_bin.h"

DatiPrez::DatiPrez(Proprietario* formPrincipale) : BaseFile(formPrincipale)
{
    leggiDefault();
}

int DatiPrez::scriviDati(FileBin& f)
{
    for (double v : {prezzoCls, prezzoMagrone, prezzoAcciaio, prezzoCasseratura, prezzoScavo})
        f.scriviDouble(v);
    // The two zero blocks hold places in the layout; leggiDati skips the same 16 bytes at each, so
    // changing one side alone would shift the socket prices.
    f.scriviZeri(16);
    f.scriviDouble(prezzoAcciaioBicchiere);
    f.scriviDouble(prezzoClsBicchiere);
    f.scriviZeri(16);
    return !f.fallito();
}

int DatiPrez::leggiDati(FileBin& f)
{
    DatiPrez letto(*this);
    for (double* v : {&letto.prezzoCls, &letto.prezzoMagrone, &letto.prezzoAcciaio,
                      &letto.prezzoCasseratura, &letto.prezzoScavo})
        f.leggiDouble(*v);
    f.salta(16);
    f.leggiDouble(letto.prezzoAcciaioBicchiere);
    f.leggiDouble(letto.prezzoClsBicchiere);
    f.salta(16);
    if (f.fallito())
        return 0;
    *this = letto;
    return 1;
}

void DatiPrez::leggiDefault()
{
    if (proprietario && leggiFile(proprietario->dirProgramma, "prez", ".def"))
        return;
    // Without a readable default file every price starts at 0, and those zeros are saved as the
    // new defaults.
    prezzoCls = prezzoMagrone = prezzoAcciaio = prezzoCasseratura = prezzoScavo = 0;
    prezzoAcciaioBicchiere = prezzoClsBicchiere = 0;
    if (proprietario)
        scriviFile(proprietario->dirProgramma, "prez", ".def");
}

void DatiPrez::salvaDefault()
{
    if (proprietario)
        scriviFile(proprietario->dirProgramma, "prez", ".def");
}

bool DatiPrez::ugualePrezzi(const DatiPrez& altro) const
{
    // The comparison is exact, without tolerance; a price that is not a number makes even a record
    // and its own copy differ.
    return prezzoCls == altro.prezzoCls && prezzoMagrone == altro.prezzoMagrone &&
           prezzoAcciaio == altro.prezzoAcciaio &&
           prezzoCasseratura == altro.prezzoCasseratura && prezzoScavo == altro.prezzoScavo &&
           prezzoAcciaioBicchiere == altro.prezzoAcciaioBicchiere &&
           prezzoClsBicchiere == altro.prezzoClsBicchiere;
}
