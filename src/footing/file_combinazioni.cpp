#include "footing/file_combinazioni.h"

#include "foundation/scorta.h"

namespace {

// A run of eight tables of 50 combinations holds 18 files of 353 KB at once, one of 800
// combinations a table 16 times as much: the room kept is what the larger of the last two
// runs held at once, at least 8 MB and at most 512 MB, so that a job of long tables finds
// its room again and a job after it does not hold on to that peak for good. The room is
// given as it was left, bytes and all: the files' writer writes every byte of a file
// (FileRisulComb). Never destroyed: records destroyed at the program's exit still give their
// room back to it.
Scorta<uint8_t>& scortaImmagini()
{
    static Scorta<uint8_t>* scorta =
        new Scorta<uint8_t>(8u << 20, Scorta<uint8_t>::Contenuto::comeLasciato, 512u << 20);
    return *scorta;
}

}  // namespace

std::vector<uint8_t> spazioImmagini(size_t n)
{
    return scortaImmagini().prendi(n);
}

void restituisciSpazioImmagini(std::vector<uint8_t>&& byte)
{
    scortaImmagini().rendi(std::move(byte));
}

FileRisultatiCombinazioni::~FileRisultatiCombinazioni()
{
    for (FileCombinazioni& f : file_)
        if (f.byte)
            restituisciSpazioImmagini(std::move(*f.byte));
}
