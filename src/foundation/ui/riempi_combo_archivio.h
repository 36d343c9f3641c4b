#pragma once
// A combo box listing the names of an archive.
class QComboBox;
class GestElemBase2;

// Refills the combo's list with the element names in list order; the text stays.
void riempiComboBox(const GestElemBase2& gestore, QComboBox* combo);
