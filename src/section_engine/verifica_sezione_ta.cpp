/*
 * Runs the allowable-stress engine CalcTa, either to verify given bars or to lay new ones. Both
 * functions lend it local copies through pointers and read the messages after the run; the design
 * also reads the bars back from the arrays the engine worked on.
 */
#include "section_engine/verifica_sezione_ta.h"

#include "section_engine/calc_ta.h"
#include "sections/risul_sez2.h"


EsitoSezione verificaSezioneTa(const FormaSez& forma, const Barre& barre,
                               const MaterialeSezione& materiale, DatiSoll combinazioni,
                               const OpzioniCalcComm& opzioni)
{
    FerriLavoro ferri(barre);
    MaterialeSezione m = materiale;
    EsitoSezione e;
    CalcTa calc(&e.risultati, &ferri.n, ferri.pPosizioni.data(), ferri.aree.data(), &m,
                &combinazioni, forma, opzioni);
    e.esito = calc.verifica();
    e.messaggi = calc.messaggi();
    return e;
}

ProgettoSezioneTa progettaSezioneTa(const FormaSez& forma, const MaterialeSezione& materiale,
                                    DatiSoll combinazioni, const OpzioniCalcComm& opzioni)
{
    // The design starts from a count of 0, but the arrays already have room for maxFerri bars.
    FerriLavoro ferri(Barre{});
    MaterialeSezione m = materiale;
    ProgettoSezioneTa p;
    EsitoSezione& e = p.esito;
    CalcTa calc(&e.risultati, &ferri.n, ferri.pPosizioni.data(), ferri.aree.data(), &m,
                &combinazioni, forma, opzioni);
    e.esito = calc.progetta();
    e.messaggi = calc.messaggi();
    // Only after progetta do the lent count and arrays describe the laid bars; barre() copies out
    // the first n.
    p.barre = ferri.barre();
    p.areeLati = calc.areeFerriIntermedi();
    p.areeSpigoli = calc.areeFerriSpigoli();
    return p;
}
