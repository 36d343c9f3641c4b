#pragma once
// The close of the three dialogs on the soil and other data: the working copy goes back into
// the job's record only when it would write another body, and the job is then marked
// modified.
class DatiVari;

void riportaDatiVari(DatiVari& dati, DatiVari& copia);
