/*
 * Turns the socket's check flags, already set in the results, into the text of the first one that
 * failed; the numbers are only printed here, not compared again.
 */
#include "footing/dimensioni_bicchiere.h"

#include "foundation/testi.h"

namespace {

std::string fallitaIn(const RisulBiccDir& d, double lp, MetodoBicchiere norma)
{
    // The report's symbols: the embedded length and the column size of each standard.
    const bool cnr84 = norma == MetodoBicchiere::cnr84;
    // The letter h changes meaning: the column size under cnr84, the embedded length otherwise.
    const char* l1 = cnr84 ? "lp" : "h";
    const char* l2 = cnr84 ? "h" : "a";
    // With a ratio of 1.5 and a column side of 40 cm, the limit printed is 60.00 cm.
    if (!d.verAlloggio)
        return formatta("altezza %s alloggiamento (%s=%.2f < %.4f*%s=%.2f cm)", l1, l1, lp, d.rapportoAlloggio, l2,
                        d.rapportoAlloggio * d.latoPilastro);
    if (!d.verAltezzaMin)
        return formatta("altezza minima alloggiamento (%s=%.2f < %.0f cm)", l1, lp, d.altezzaMinAlloggio);
    if (!d.verSpessoreFrontale)
        return formatta("spessore pareti frontali (tfi=%.2f, tfs=%.2f; minimo 10 cm)", d.tfi, d.tfs);
    if (!d.verSpessoreLaterale)
        return formatta("spessore pareti laterali (tpi=%.2f, bpi/3=%.2f; tps=%.2f, bps/3=%.2f cm)", d.tpi,
                        d.terzoLatoIntBase, d.tps, d.terzoLatoIntSommita);
    if (!d.verGiocoBase)
        return formatta("lati interni alla base (%.2f-%.2f=%.2f < 6 cm)", d.latoIntBase, d.latoPilastro,
                        d.latoIntBase - d.latoPilastro);
    if (!d.verGiocoSommita)
        return formatta("lati interni in sommità (%.2f-%.2f=%.2f < %.0f cm)", d.latoIntSommita, d.latoPilastro2,
                        d.latoIntSommita - d.latoPilastro2, d.giocoMinSommita);
    // Empty text means every flag held, which the caller takes as a pass.
    return {};
}

}  // namespace

VerificaDimensionaleFallita primaVerificaDimensionaleFallita(const RisulBicc& r, MetodoBicchiere norma)
{
    // The pairs hold addresses, so the direction records are not copied; B is looked at only when
    // A gives no text.
    for (const auto& [d, nome] : {std::pair{&r.direzioneA, "A"}, std::pair{&r.direzioneB, "B"}})
        if (std::string v = fallitaIn(*d, r.lp, norma); !v.empty())
            return {std::move(v), nome};
    return {};
}
