#include "drawing/colori_grafici.h"

TColor coloreSfondoGrafico = 0xFFFFFF;  // white
TColor coloreAssi = 0x808000;           // teal
TColor coloreLineeCls = 0x008000;       // green
TColor coloreTratteggio = 0x800000;     // navy
TColor coloreTestoQuote = 0xFF00FF;     // fuchsia
TColor coloreLineeQuote = 0x0000FF;     // red
TColor coloreSfondo = 0x000000;         // black
TColor colorePuntatore = 0x00FF00;      // lime
