// The reference job of a foreign code: the ACI 318-08 footing the tests work by hand.
#include "lavori_riferimento.h"

// Base 2000 x 2000 x 500 mm on a 400 x 400 column, Pu = 80 t centred, f'c = 28 MPa, Grade
// 60 bars, 10 Ø16 each way, the allowable soil stress of 3 kg/cm² checked by limit states.
const char* const lavoroEstero = R"(metodo 1
normativa 108
approccio 1
pilastro 40 40
estero 28 21
dimensioni 100 100 100 100 50
terreno 30 20 1800 3
tensamm 1 0
sigtsl 1
ridecc 0
sismico 0
comb 2 80000 0 0 0 0
progetto 0
barre x 10 16
barre y 10 16
)";
