#pragma once
// The size of the editor's windows on a screen: 85% of its height, and a share of its
// width that shrinks as the screen grows, so reports keep a readable line length.
struct DimensioniFinestra {
    int larghezza = 0;
    int altezza = 0;
};

DimensioniFinestra dimensioniFinestra(int larghezzaSchermo, int altezzaSchermo);
