#pragma once
// Text colours the program chooses itself. Where a window paints its own
// ground (a ticket, a list's cells, a report, the run window's indicators),
// it paints its own text colour too, readable on that ground whatever the
// desktop's palette is: light or dark, the palette's text colour belongs
// to the palette's ground, not to the program's.
#include <QColor>

class QPalette;

class QWidget;

namespace kvx {

// Contrast of two colours by their relative luminance (sRGB), 1 to 21.
double Kontraszt(const QColor& a, const QColor& b);

// The least contrast of a text to its ground the program allows.
inline constexpr double kOlvashatoKontraszt = 4.5;

// The colour itself where it stands out enough from the ground; otherwise
// the nearest colour of its hue that does: darker on a light ground,
// lighter on a dark one.
QColor OlvashatoSzin(const QColor& szin, const QColor& hatter, double arany = kOlvashatoKontraszt);

// A table header's muted text: the palette's disabled text colour, made to
// read on the header's ground however the style shades the button colour
// there (a little lighter or darker).
QColor FejlecSzoveg(const QPalette& p);

// The palette with its texts readable on their grounds, in every state:
// a window's text on the window's ground, an edit field's on its base, a
// button's on the button. A switched-off text counts on the ground of its
// own state and on that of an enabled window too, since a switched-off
// label is painted on the ground of the window it stands in. Colours that
// read already stay as they are; the others go darker or lighter only as
// far as they must (some themes' schemes give white on white).
QPalette OlvashatoPaletta(const QPalette& p);

// The ground and text of the program's own light panels (the run window's
// indicators, the search panel's label), the same in every palette.
inline const QColor kSajatHatter{250, 250, 250};
inline const QColor kSajatSzoveg{33, 33, 33};

// Gives the widget (and the children that take its palette) its own ground
// and text colour, in every state: enabled or not, active or not. The
// check boxes' and edit fields' own grounds go white with the same text.
void SajatSzinek(QWidget* w, const QColor& hatter = kSajatHatter, const QColor& szoveg = kSajatSzoveg);

}  // namespace kvx
