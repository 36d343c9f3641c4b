#pragma once
// One named material of the material archive: concrete class and strengths, steel types
// and strengths, limit-state and allowable-stress parameters, the factors of the foreign
// codes, elastic constants and a timber block the archive keeps.
#include "foundation/elem_arc_base_new.h"
#include "foundation/normativa.h"
#include "materials/valori_materiale.h"

class Proprietario;

class Materiale : public ElemArcBaseNew, public ValoriMateriale {
public:
    static constexpr int versioneRecord = 145;

    explicit Materiale(GestElemBase2* gestore = nullptr);

    int inputPropElemento(const ElemBase2& altro) override;
    int scriviDatiElementoVar(FileBin& f) override;
    int leggiDatiElementoVar(FileBin& f) override;
    int leggiDatiElementoVarVecchio(FileBin& f) override;
    int primaDiEliminare() override { return 0; }
    int impostaDefault() override;
    int modificaProprieta(int esistente, std::string& nome, int nomeModificabile) override;

    void impostaDatiGeneraliCls();
    void calcDerivatiCls();
    void calcDerivatiAcciaio();
    void calcDerivati();
    void impostaDefaultLegno();
    void impostaDefaultLamellare();
    // Rescales the concrete stresses of records written before the exact SI factor.
    void convertiUnitaVecchie();

    // Every number finite and within ±valoreLimite: an archive entry that fails it is left
    // out of the archive (a NaN allowable stress would pass any check made against it).
    bool valoriAmmessi();
    // Every data field equal, the name and the id aside; user names without case.
    bool uguale(const Materiale& altro) const;
    // ACI strength-reduction factor for a net tensile strain.
    double calcPhiACI(double epsT, int spirale) const;
    // The steels by the names of the job's code (formule_materiali.h tipoAcciaioDellaNorma).
    std::string creaNomeAcciaio() const;
    std::string creaNomeAcciaioStaffe() const;
    int tipoAcciaioBarreDellaNorma() const;
    int tipoAcciaioStaffeDellaNorma() const;
    // The concrete as a bill or a title block names it: "Rck 30" by the Italian codes, by
    // its specified strength "f'c 28" by the foreign ones, in the output stress unit, which
    // follows it when asked ("f'c 28 N/mm²"; an Italian class is named without);
    // separatore goes between the symbol and the number.
    std::string resistenzaCls(const char* separatore, bool conUnita = false) const;

    int dialogoNomeDescrizione(std::string& nome, int nomeModificabile);
    int modificaCls();

    std::string nomeAltroCls;         // at most 19 characters kept in the archive
    std::string nomeAltroAccBarre;    // name of a user steel (type 100) of the bars
    std::string nomeAltroAccStaffe;   // the same for the stirrups

private:
    Proprietario* principale() const;
    Normativa normativa() const;
    void segnaModificato() const;
    void copiaCostantiElastiche();
    void acciaioEsteroDiNorma(Normativa codice);
    // ammessi set: nothing is read or written, only every number checked (valoriAmmessi).
    void corpo(FileBin& f, bool scrittura, int versione, bool marcato, bool* ammessi = nullptr);
    void aggiornaMarcato(int versione);
    void aggiornaVecchio(int versione);
    void aggiornaLeggiVecchie(Normativa codice);
};
