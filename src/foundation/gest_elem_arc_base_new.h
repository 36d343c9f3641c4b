#pragma once
// The base of every archive the archive browser shows: sorted by name, with the texts,
// help topic and window-placement section of its browser, and the name chosen in it.
#include <functional>

#include "foundation/gest_elem_base2.h"

class GrigliaArchivio;

class GestElemArcBaseNew : public GestElemBase2 {
public:
    static constexpr int lunghezzaNomeScelto = 31;

    explicit GestElemArcBaseNew(Proprietario* proprietario);

    // Fills the browser's grid: the header in row 0, one element a row, the name in column 0.
    virtual void riempiGriglia(GrigliaArchivio& griglia) = 0;
    // Whether the element named nome may be deleted (rinomina false), or may take the name
    // nuovoNome (rinomina true, which carries the new name into the job's data).
    virtual bool controllaModifica(const std::string& nome, bool rinomina,
                                   const std::string& nuovoNome) = 0;

    // A new, empty manager of the same kind and owner, into which the browser reads the
    // archive files the user imports from or exports to; null for a kind that has none.
    virtual std::unique_ptr<GestElemArcBaseNew> nuovoGestore() const { return nullptr; }

    // Opens the archive browser on this manager, modally; its modal result.
    int apriDialogoArchivio(int pulsanteIndietro, int nascondiPulsantiFile, int selezione = 0);
    // The browser is a form: its library installs the function that opens it.
    using ApriDialogo = std::function<int(GestElemArcBaseNew&, int indietro, int nascondiFile,
                                          int selezione)>;
    static void impostaApriDialogo(ApriDialogo apri);

    const std::string& nomeScelto() const { return nomeScelto_; }
    void impostaNomeScelto(const std::string& nome);   // at most 31 characters

    int contestoAiuto = 0;
    std::string nomeSingolare;
    std::string nomePlurale;
    std::string testoPulsanteNuovo;
    std::string sezionePosizione;

private:
    std::string nomeScelto_;
};
