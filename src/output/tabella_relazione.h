#pragma once
// A report table whose first row is one title over all the columns: the title as a boxed
// row of the table's width, the heading and value rows below it.
#include "output/file_rtf.h"

#include <string>
#include <vector>

void scriviTabellaTitolata(FileRtf* doc, const std::string& titolo, int larghezza,
                           const std::vector<int>& larghezzeColonne, const CelleTabella& righe,
                           int righeTitolo = 1);

// A text of the string table without its '&' accelerators.
std::string togliAmpersand(std::string testo);
