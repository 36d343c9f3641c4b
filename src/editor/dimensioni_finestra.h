#pragma once
// The size of the editor's windows on a screen: 85% of its height, and a share of its
// width that shrinks as the screen grows, so reports keep a readable line length; and
// their place.
struct DimensioniFinestra {
    int larghezza = 0;
    int altezza = 0;
};

DimensioniFinestra dimensioniFinestra(int larghezzaSchermo, int altezzaSchermo);

// Where the window of the editor that holds place number posto (0 the first of those open,
// PostoEditor) stands on a screen, its top-left corner from the screen's: the first one
// centred, each next one a step right and down from the one before, coming back to the
// screen's left or top edge where it would leave the screen. A new window never lies
// exactly over the one before it.
struct PostoFinestra {
    int x = 0;
    int y = 0;
};

PostoFinestra postoFinestra(int posto, int larghezzaSchermo, int altezzaSchermo, DimensioniFinestra d);
