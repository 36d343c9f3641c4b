#pragma once
// The fixed dimensions of the pre-dimensioning kept for a job, in "dati.vin" of its work
// folder: a whole-record file, the float header 5.0, the ten doubles As, Ad, Bs, Bg, as, ad,
// bs, bg, Htot, Hmin (cm, 0 free) and the int16 trailer 1. The command reads them to ask the
// user and writes the ones confirmed; the sizing only takes them as a value.
#include "footing/dati_calcolo.h"

#include <string>

// The path of the file in a work folder.
std::string nomeFileDimensioniFisse(const std::string& cartella);
// The stored fixed dimensions; all free when there is no whole file (one cut short before its
// trailer is removed, as any record's).
DimensioniFisse leggiDimensioniFisse(const std::string& cartella);
// Writes them to a temporary name renamed over the old file; false after saying why with the
// path (a full disk, a folder that cannot be written, else text 10317), the old file left as
// it was.
bool scriviDimensioniFisse(const std::string& cartella, const DimensioniFisse& fisse);
