#pragma once
// The footing library's view of the open job, taken from its owner at the command.
#include "footing/vista_lavoro.h"

class Proprietario;

VistaLavoro vistaLavoro(const Proprietario& lavoro);
