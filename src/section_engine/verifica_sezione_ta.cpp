#include "section_engine/verifica_sezione_ta.h"

#include "section_engine/calc_ta.h"
#include "sections/risul_sez2.h"

#include <algorithm>

namespace {

// The engine's bar arrays, with room for every bar a design may place, filled with the
// first bars given and zeros after them.
struct FerriLavoro {
    int32_t n = 0;
    std::vector<Punto2D> posizioni = std::vector<Punto2D>(CalcComm::maxFerri);
    std::vector<Punto2D*> pPosizioni;
    std::vector<double> aree = std::vector<double>(CalcComm::maxFerri, 0.0);

    explicit FerriLavoro(const Barre& barre)
    {
        for (Punto2D& p : posizioni)
            pPosizioni.push_back(&p);
        n = std::min(static_cast<int>(barre.aree.size()), CalcComm::maxFerri);
        std::copy_n(barre.posizioni.begin(), n, posizioni.begin());
        std::copy_n(barre.aree.begin(), n, aree.begin());
    }
    Barre barre() const { return Barre::prime(n, pPosizioni.data(), aree.data()); }
};

}  // namespace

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
    FerriLavoro ferri(Barre{});
    MaterialeSezione m = materiale;
    ProgettoSezioneTa p;
    EsitoSezione& e = p.esito;
    CalcTa calc(&e.risultati, &ferri.n, ferri.pPosizioni.data(), ferri.aree.data(), &m,
                &combinazioni, forma, opzioni);
    e.esito = calc.progetta();
    e.messaggi = calc.messaggi();
    p.barre = ferri.barre();
    p.areeLati = calc.areeFerriIntermedi();
    p.areeSpigoli = calc.areeFerriSpigoli();
    return p;
}
