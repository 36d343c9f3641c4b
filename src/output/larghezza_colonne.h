#pragma once
// The widths of a report table's columns, from what their cells hold.
#include "editor/documento_rtf.h"

// Widens every column to its longest word or number at its font size, so that no cell
// breaks a number over two lines; the width comes from the columns with room to spare
// while the table fits the page. Merged cells are not measured.
void allargaColonne(Tabella& t, int larghezzaPagina);
