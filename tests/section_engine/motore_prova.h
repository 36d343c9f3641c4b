#pragma once
// The limit-state engine of a test section, without service tables, and its verification
// as a value.
#include "section_engine/calc_sl.h"
#include "section_engine/verifica_sezione.h"
#include "sezione_prova.h"

#include <memory>
#include <optional>

inline std::unique_ptr<CalcSl> creaMotore(SezioneProva& s, const OpzioniCalcSl& o = {})
{
    return std::make_unique<CalcSl>(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(),
                                    &s.mat, &s.forma, &s.soll, nullptr, nullptr, nullptr, o,
                                    s.opz);
}

// The verification as a value of a test section, its ultimate combinations only.
inline EsitoSezione verificaComeValore(const SezioneProva& s, const OpzioniCalcSl& o = {})
{
    return verificaSezione(s.forma, Barre::prime(s.nFerri, s.pFerri.data(), s.aree.data()), s.mat,
                           {s.soll, std::nullopt, std::nullopt, std::nullopt}, o, s.opz);
}
