#pragma once
// The picture of the splash and of the about box, drawn by the program itself: the
// product title on a footing in section.
#include <QPixmap>

QPixmap immagineProgramma();
