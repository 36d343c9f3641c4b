#pragma once
// The screen's cursors by number, as the desktop keeps them: a form registers the drawing
// cursors 5 to 9 at its start, and the paint boxes and OpenGL panels take them by number.
// The drawings of the five cursor resources are made here.
#include <QCursor>

// Registers the cursors "ZOOMDIN", "RUOTA", "PAN1", "PAN2" and "CROSS1" as 5 to 9.
void caricaCursoriDisegno();
// The registered cursor; the default arrow for 0 and for a number nobody registered.
QCursor cursoreSchermo(int numero);
