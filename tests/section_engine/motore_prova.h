#pragma once
// The limit-state engine of a test section, without service tables.
#include "section_engine/calc_sl.h"
#include "sezione_prova.h"

#include <memory>

inline std::unique_ptr<CalcSl> creaMotore(SezioneProva& s, const OpzioniCalcSl& o = {})
{
    return std::make_unique<CalcSl>(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(),
                                    &s.mat, &s.forma, &s.soll, nullptr, nullptr, nullptr, o,
                                    s.opz);
}
