// The fold of the shear outcomes of the combinations into the last one.
#include "section_engine/risultato_taglio.h"

void aggiornaTaglio(RisultatoTaglio& ultimo, const RisultatoTaglio& nuovo)
{
    RisultatoTaglio prima = ultimo;
    ultimo = nuovo;
    if (!nuovo.conVRdc) {
        ultimo.conVRdc = prima.conVRdc;
        ultimo.cls = prima.cls;
    }
    if (!nuovo.conBielle) {
        ultimo.conBielle = prima.conBielle;
        ultimo.vRdMax25 = prima.vRdMax25;
        ultimo.cotTheta = prima.cotTheta;
    }
    if (!nuovo.conResistenzaDate) {
        ultimo.conResistenzaDate = prima.conResistenzaDate;
        ultimo.vRdStaffe = prima.vRdStaffe;
        ultimo.vRdPiegati = prima.vRdPiegati;
    }
}
