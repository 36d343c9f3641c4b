/*
 * Turns a position over tables laid end to end into a load family and a 1-based index, subtracting
 * the counts of the preceding tables.
 */
#include "footing/decodifica_combinazione.h"

void decodificaCombinazione(bool sismico, ApproccioTabelle tabelle, int k, int c1, int c2, int& indice,
                            ApproccioGeotecnico& approccio, int& gruppo, FamigliaCarichi& famiglia)
{
    if (tabelle != ApproccioGeotecnico::approccio1) {
        // With no approach, approccio keeps the caller's value, as gruppo does throughout this
        // branch.
        if (tabelle)
            approccio = ApproccioGeotecnico::approccio2;
        bool slv = sismico && k > c1;
        indice = slv ? k - c1 : k;
        famiglia = slv ? FamigliaCarichi::slv : FamigliaCarichi::slu;
    } else {
        approccio = ApproccioGeotecnico::approccio1;
        // Tested first because k > c1 holds here too: c1=3, c2=2, k=6 gives index 1.
        if (sismico && k > c1 + c2) {
            indice = k - c1 - c2;
            famiglia = FamigliaCarichi::slv;
            gruppo = 1;
        } else if (k > c1) {
            indice = k - c1;
            famiglia = FamigliaCarichi::slu;
            gruppo = 2;
        } else {
            indice = k;
            famiglia = FamigliaCarichi::slu;
            gruppo = 1;
        }
    }
}
