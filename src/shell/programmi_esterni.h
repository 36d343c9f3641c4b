#pragma once
// What the shell asks of the desktop around it: the program's own folder and file year,
// the day count of the update check, and the Help menu's dispatcher.
#include <string>

class ProgGen;

// The folder of the running program, with its trailing '/'.
std::string cartellaEseguibile();
// The year of the running program file's last write (the web addresses' medium tag).
int annoFileProgramma();
// Today as whole days since 30 December 1899.
int giornoOggi();

// The Help menu by its item number; numbers without an action do nothing.
void comandoGuida(int numero, ProgGen& form);
