#pragma once
// A form larger than the area (a screen's free area, with room for the window's frame)
// would put its buttons out of reach: its contents then scroll inside a form that fits, the
// row of buttons at the bottom of its layout staying outside the scrolled part. The modal
// forms do it at each ShowModal for the screen they open on; a form that fits is left alone.
class QRect;
class QWidget;

void adattaAllArea(QWidget& forma, const QRect& area);
