// The edit loop of a material: the name and description first, then the form of its kind.
#include "materials/dialoghi_materiale.h"
#include "materials/materiale.h"

#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

// Built at the first call and shared by reference, so a form installed through it is the one the
// edit methods below find.
DialoghiMateriale& dialoghiMateriale()
{
    static DialoghiMateriale dialoghi;
    return dialoghi;
}

int Materiale::dialogoNomeDescrizione(std::string& nome, int nomeModificabile)
{
    // With no form installed the error is reported and the edit ends as if cancelled, leaving the
    // loop in modificaProprieta.
    if (!dialoghiMateriale().nomeDescrizione) {
        erroreVirtuale("dialogoNomeDescrizione");
        return IDCANCEL;
    }
    return dialoghiMateriale().nomeDescrizione(*this, nome, nomeModificabile);
}

int Materiale::modificaCls()
{
    if (!dialoghiMateriale().cls) {
        erroreVirtuale("modificaCls");
        return IDCANCEL;
    }
    return dialoghiMateriale().cls(*this, normativa());
}

// A new concrete material is reset to the defaults after the name dialog; the description
// typed there is kept.
int Materiale::modificaProprieta(int esistente, std::string& nome, int nomeModificabile)
{
    // A form returning 4 leads back to the name dialog; any other result ends the loop and goes to
    // the caller.
    constexpr int indietro = 4;
    for (;;) {
        int esito = dialogoNomeDescrizione(nome, nomeModificabile);
        if (esito != IDOK)
            return esito;
        switch (tipoMateriale) {
        case 0: case 6: case 7:
            // Repeated on each pass, so a new material sent back to the name dialog starts again
            // from the defaults. An existing one keeps its values.
            if (!esistente) {
                std::string descritto = descrizione;
                impostaDefault();
                descrizione = descritto;
            }
            esito = modificaCls();
            break;
        case 1:
            if (!esistente) {
                // The modulus is held in kg/cm² in both systems: technical units take the round
                // figure, SI converts 206000 N/mm².
                moduloE = sistemaUnita == SistemaUnita::tecnico ? 2100000 : convMpaKgcm2Esatta(206000);
                poisson = 0.3;
                pesoSpecifico = 7850;
                dilatTermica = 0.000012;
                moduloG = 0;
                // Copied once the new constants are in place. No second form follows for this
                // kind, so the loop ends with IDOK.
                copiaCostantiElastiche();
                gAssegnato = 0;
            }
            esito = IDOK;
            break;
        case 2:
            if (!esistente) {
                // The same order as in aggiornaMarcato: the timber defaults proper come second.
                impostaDefaultLamellare();
                impostaDefaultLegno();
            }
            esito = IDOK;
            break;
        default:
            esito = IDOK;
            break;
        }
        if (esito != indietro)
            return esito;
    }
}
