#pragma once
#include <string>

// The marker file "calcoliInProgress.txt", placed by hand, switches on internal warnings:
// in the current folder those of the element archives and of the bond-stress formula, in
// the program folder those of the NTC torsion. No part of the program writes it.

bool calcoliInCorso();
// The marker in the given folder (a path ending in its separator).
bool calcoliInCorso(const std::string& cartella);
