#pragma once
// The records a job data file holds, as the file stores them. The main form's records are
// bound here once; the file code sees each as a body writer and reader with its new-job
// values, which is also how tests give it records of their own.
#include <array>
#include <functional>

class BaseFile;
class FileBin;
class Proprietario;

struct VoceLavoro {
    BaseFile* record = nullptr;
    std::function<void()> nuovoLavoro;   // the record's new-job values
    // For a record that holds more than its body gives back: takes what it holds and
    // returns how to put it back, for a read that is refused.
    std::function<std::function<void()>()> conserva;
};

// The shape record's reader zeroes the column offsets: a refused job puts them back.
class DatiForm;
std::function<std::function<void()>()> conservaForma(DatiForm* forma);

struct VociLavoro {
    // The old materials block at the head of the file: written for older readers, read
    // and discarded.
    std::function<void(FileBin&)> scriviMaterialiVecchi;
    std::function<void(FileBin&)> leggiMaterialiVecchi;
    VoceLavoro vari, forma, dime, arma, prez, sismici, bicchiere, materiali;
    std::array<VoceLavoro, 8> soll;      // load tables by index
};
