#pragma once
// How many records each per-combination file of a run holds, kept with its results in the
// lists "RECORD <file name>" of RisulQuz::aggiunti. The bearing-capacity file leaves out the
// combinations that lift the footing or carry no load past its last one checked, so its
// length alone cannot tell a file cut at the end of a record from a whole one: the count the
// run wrote can.
#include "footing/lista_registrata.h"

#include <string>

class FileRisultatiCombinazioni;
class RisulQuz;

// The counts of the files the run writes, in place of any an earlier run left in r.
void registraRecordCombinazioni(const FileRisultatiCombinazioni& file, RisulQuz& r);
// The records the run wrote to the file at percorso; -1 where the results do not say (results
// of an earlier version, a file the run did not write, a damaged value).
int recordRegistrati(const RisulQuz& r, const std::string& percorso);

// "RECORD <file name>": the records the run wrote into one of its per-combination files.
struct ListaRecord : Descrizione<"RECORD ", int32_t, senzaVersione> {
    template <class V, class C>
    static void campi(V& n, C& c)
    {
        c("record", n);
    }
};
