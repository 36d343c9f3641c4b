#pragma once
// The lists, trees and grids of a form by the names the accessibility tools read. Qt names
// an edit or a list box after the caption whose buddy it is, or after the box it sits in,
// but gives a list, tree or grid only a name set on it: such a view without one takes the
// caption's text (without "&" and the closing colon), or else its box's title. The modal
// forms do it at each ShowModal, once their texts are set.
class QWidget;

void nominaViste(QWidget& forma);
