#pragma once
// The marker file "calcoliInProgress.txt" in the current folder switches on the internal
// warnings of the element archives and of the bond-stress formula.

bool calcoliInCorso();
