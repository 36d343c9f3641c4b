/*
 * Describes the numeric fields of the material form in one constant table and answers questions
 * about them from it. ordineCampiMateriale derives the list of a form from the table, and the
 * caption search and the range check both walk that list. The check converts a value and its
 * limits to the units on display before comparing them, so its result follows the unit system in
 * use. The lists hold pointers into the table, which lives as long as the program, so they never
 * dangle.
 */
#include "materials/campi_materiale.h"

#include "foundation/testi.h"
#include "materials/unita.h"

#include <algorithm>
#include <string>

using namespace campoMateriale;

namespace {
using V = ValoriMateriale;
using U = Unita;
constexpr double dieciMilioni = 10000000;

// In the order the NTC form checks them.
const CampoMateriale campiNtc[] = {
    {"EditPoi", &V::poisson, U::Nessuna, 0, 0.4999, 9, 4, 10998, Cls, false},
    {"EditE", &V::moduloE, U::TensioneSenzaIntervallo, 0.1, dieciMilioni, 12, 2, 10997, Cls, false},
    {"EditPS", &V::pesoSpecifico, U::Forza, 0, dieciMilioni, 12, 2, 10999, Cls, false},
    {"EditGi", &V::moduloG, U::TensioneSenzaIntervallo, 0, dieciMilioni, 12, 2, 11002, Cls, true},
    {"EditGammaC", &V::gammaC, U::Nessuna, 1, 3, 8, 2, 10986, PaginaSL, false},
    {"EditGammaS", &V::gammaS, U::Nessuna, 1, 3, 8, 2, 10987, PaginaSL, false},
    {"EditTerm", &V::dilatTermica, U::Nessuna, 0, 1, 9, 7, 11000, Cls, false},
    {"EditRck", &V::rck, U::Tensione, 50, 10000, 8, 2, 10984, Cls, false},
    {"EditRcm", &V::rcm, U::Tensione, 50, 10000, 8, 2, 10985, Cls, false},
    {"EditFck", &V::fck, U::Tensione, 5, 10000, 8, 2, 11006, PaginaSL, false},
    {"EditFcm", &V::fcm, U::Tensione, 5, 10000, 8, 2, 11007, PaginaSL, false},
    {"EditFcd", &V::fcd, U::Tensione, 5, 10000, 8, 2, 11008, PaginaSL, false},
    {"EditFctk", &V::fctk, U::Tensione, 1, 10000, 8, 2, 11009, PaginaSL, false},
    {"EditFctd", &V::fctd, U::Tensione, 1, 10000, 8, 2, 11010, PaginaSL, false},
    {"EditFctm", &V::fctm, U::Tensione, 1, 10000, 8, 2, 11011, PaginaSL, false},
    {"EditFcfm", &V::fcfm, U::Tensione, 1, 10000, 8, 2, 11012, PaginaSL, false},
    {"EditF2", &V::f2, U::Tensione, 5, 10000, 8, 2, 11013, PaginaSL, false},
    {"EditEpsCu", &V::epsCu, U::Nessuna, 0, 1, 9, 5, 11014, PaginaSL, false},
    {"EditEpsC0", &V::epsC2, U::Nessuna, 0, 1, 9, 5, 11015, PaginaSL, false},
    {"EditFyk", &V::fyk, U::Tensione, 100, 70000, 8, 2, 11018, AccBar, false},
    {"EditFyd", &V::fyd, U::Tensione, 100, 70000, 8, 2, 11019, PaginaSL, false},
    {"EditFbd", &V::fbd, U::Tensione, 1, 70000, 8, 2, 11020, PaginaSL, false},
    {"EditEs", &V::es, U::Tensione, 1, 3000000, 12, 1, 11021, AccBar, false},
    {"EditK", &V::coeffK, U::Nessuna, 0.1, 2, 8, 2, 11022, PaginaSL, false},
    {"EditEpsSu", &V::epsSu, U::Nessuna, 0, 1, 8, 5, 11023, PaginaSL, false},
    {"EditFyks", &V::fyks, U::Tensione, 100, 70000, 8, 2, 20615, AccSta, false},
    {"EditFyds", &V::fyds, U::Tensione, 100, 70000, 8, 2, 20616, PaginaSL, false},
    {"EditPercTor", &V::percTorLimite, U::Nessuna, 0, 100, 11, 2, 11028, PaginaSL, true},
    {"EditTACls", &V::tensAmmCls, U::Tensione, 60, 410, 9, 2, 11030, PaginaTA, false},
    {"EditTAAcc", &V::tensAmmAcc, U::Tensione, 100, 50000, 9, 2, 11033, PaginaTA, false},
    {"EditTASta", &V::tensAmmAccPiegati, U::Tensione, 100, 5000, 9, 2, 11034, PaginaTA, false},
    {"EditCoeN", &V::coeffOmog, U::Nessuna, 10, 15, 8, 0, 11029, PaginaTA, false},
    {"EditTauC0", &V::tauC0, U::Tensione, 1, 500, 9, 2, 11031, PaginaTA, false},
    {"EditTauC1", &V::tauC1, U::Tensione, 1, 500, 9, 2, 11032, PaginaTA, false},
    {"EditDimTr", &V::dimMinPilastro, U::Nessuna, 1, 25, 6, 2, 11041, PaginaTA, false},
    {"EditTauTorTA", &V::tauTorLimite, U::TensioneSenzaIntervallo, 0, 1000000, 11, 2, 11042, PaginaTA, true},
};

}  // namespace

std::vector<const CampoMateriale*> ordineCampiMateriale(bool ntc)
{
    // The table is already in the NTC order, so that form takes it whole; the other one drops
    // EditFcm here and moves EditGi below.
    std::vector<const CampoMateriale*> ordine;
    for (const CampoMateriale& c : campiNtc)
        if (ntc || std::string(c.nome) != "EditFcm")
            ordine.push_back(&c);
    if (!ntc) {
        // The search cannot fail as long as the table has a row named EditGi, since the filter
        // above removes only EditFcm. Renaming that row would make the dereference below invalid.
        auto g = std::find_if(ordine.begin(), ordine.end(),
                              [](const CampoMateriale* c) { return std::string(c->nome) == "EditGi"; });
        // The pointer is copied out first because erase() invalidates the iterator.
        const CampoMateriale* gi = *g;
        ordine.erase(g);
        ordine.insert(ordine.begin() + 4, gi);
    }
    return ordine;
}

double valoreMostrato(const CampoMateriale& c, double v)
{
    // Both kinds of stress convert their value alike; they differ only in their limits, which
    // intervalloMostrato handles.
    switch (c.unita) {
    case Unita::Tensione:
    case Unita::TensioneSenzaIntervallo: return convertiTensOut(v);
    case Unita::Forza: return convertiForzaOut(v);
    case Unita::Nessuna: break;
    }
    return v;
}

void intervalloMostrato(const CampoMateriale& c, double& minimo, double& massimo)
{
    // Only a Tensione row has its limits converted with its value. The 50 to 10000 of EditRck are
    // converted, while the 0.1 to 10000000 of EditE apply as they stand to the number shown,
    // whatever its unit, and so do the limits of a Forza row.
    minimo = c.unita == Unita::Tensione ? convertiTensOut(c.minimo) : c.minimo;
    massimo = c.unita == Unita::Tensione ? convertiTensOut(c.massimo) : c.massimo;
}

std::string etichettaCampoMateriale(double ValoriMateriale::*membro)
{
    // Fields are matched by the member they point to, not by name, and the first match gives the
    // caption.
    for (bool ntc : {true, false})
        for (const CampoMateriale* c : ordineCampiMateriale(ntc))
            if (c->membro == membro)
                return caricaTesto(c->testo, c->unita == Unita::Forza ? umForza : umTensione);
    return {};
}

void fuoriIntervalloMateriale(const ValoriMateriale& m, Normativa codice, const std::string& dialogo,
                              ElencoFuoriIntervallo& elenco)
{
    // Strings rather than character pointers, so that std::find below compares the text of the
    // names and not their addresses.
    static const std::string nonDelleEstere[] = {"EditFctm", "EditFcfm", "EditFbd", "EditTASta"};
    // Old Italian codes take the same list as the foreign ones, without EditFcm; only the foreign
    // ones go on to skip the names above.
    for (const CampoMateriale* c : ordineCampiMateriale(normativa::ntc(codice))) {
        // The user cannot see or correct a hidden field, such as EditGi, so its value is not
        // reported.
        if (c->nascosto)
            continue;
        if (normativa::estera(codice) && std::find(std::begin(nonDelleEstere), std::end(nonDelleEstere), c->nome) !=
                                             std::end(nonDelleEstere))
            continue;
        double minimo = 0, massimo = 0;
        // Limits and value must be in the same unit when compared: these are the displayed limits,
        // and valoreMostrato below gives the displayed value.
        intervalloMostrato(*c, minimo, massimo);
        const std::string um = c->unita == Unita::Forza ? umForza : umTensione;
        // The member access binds before the pointer-to-member operator, so this reads the field
        // of m that the row c points to.
        controllaIntervallo(elenco, dialogo, caricaTesto(c->testo, um), valoreMostrato(*c, m.*c->membro), minimo,
                            massimo, c->decimali);
    }
}
