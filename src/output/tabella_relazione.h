#pragma once
// A report table whose first row is one title over all the columns: row 0 the title in
// one merged cell, row 1 the column headings, the value rows below them.
#include "output/file_rtf.h"

#include <string>
#include <vector>

void scriviTabellaTitolata(FileRtf* doc, const std::string& titolo, int larghezza,
                           const std::vector<int>& larghezzeColonne, const CelleTabella& righe);

// Widens every column to its longest word or number at its font size, so that no cell
// breaks a number over two lines; the width comes from the columns with room to spare
// while the table fits the page. Merged cells are not measured.
void allargaColonne(Tabella& t, int larghezzaPagina);

// A text of the string table without its '&' accelerators.
std::string togliAmpersand(std::string testo);
