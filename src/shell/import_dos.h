#pragma once
// Jobs of the DOS edition: one binary file with the footing material's main values, the
// soil data, the dimensions, the column, the reinforcement choices, the first load table
// and five unit prices, read into the open job's records.
#include "foundation/fuori_intervallo.h"

#include <string>
#include <vector>

class Proprietario;

// The largest load table the file may carry.
constexpr int massimoCombinazioniDos = 5000;

// 1 when the file was read (as far as it goes); 0 when it is not a DOS job, cannot be opened,
// carries an impossible load-table count or a value no record can hold (a thickness that is
// not a number, a column 1e300 wide, an unknown shape kind, a load that is infinite, a steel
// grade that is none of 22, 32, 38 and 44), those
// then listed in rifiutati by dialog and field; the records and the material archive are then
// left as they were.
// The material block goes into a new archive material, named after the file, that the job
// then uses: the material it was copied from is never changed.
// With applica false the file is only read and checked: nothing changes, the result and the
// list are those the import would give.
// A file that ends before its layout does is read as far as it goes; the values beyond keep
// those of the records (a new job's, on import), and mancanti lists the parts of the job it
// lacks by their dialogs' names, those it holds in part marked so.
int importaDatiDos(const std::string& percorso, Proprietario& p, ElencoFuoriIntervallo* rifiutati = nullptr,
                   bool applica = true, std::vector<std::string>* mancanti = nullptr);
