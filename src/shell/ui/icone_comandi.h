#pragma once
// The icons of the tool buttons: the desktop theme's where it has a fitting one (new, open,
// save, exit, help), else our own pictogram from the shipped "icone" folder; each button
// has its own.
#include <QIcon>
#include <string>

// The shipped pictogram file of a button, empty for a name without one.
std::string fileIconaComando(const std::string& pulsante);
QIcon iconaComando(const std::string& pulsante);
