#pragma once
// Window helpers the secondary windows call: placement relative to the main
// window and the oversize warning (switching windows off is AblakTiltas).
// The rectangles are computed in app/window_geometry.*; these functions only
// measure the windows and apply the result.
#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "app/window_geometry.h"

namespace kvx {

// The main window's measures. The toolbar height and the top of the picture
// under it are the main window's own; it passes them in.
FoablakMeretek foablakMeretek(const QWidget* foablak, int toolBarMagassag, int image1Teto,
                              double meretSzorzo);

void FormSetTop(const FoablakMeretek& f, QWidget* form, bool megtart);
void FormSetLeft(const FoablakMeretek& f, QWidget* form);
void FormSetTopLeftCenter(const FoablakMeretek& f, QWidget* form, bool fuggoleges);
void FormSetLeftCustom(const FoablakMeretek& f, QWidget* form, int eltolas);

// Asks, while the tip flag is set, about a window larger than the work area;
// the answer becomes the new flag value.
// `meret` is the frame size the window would need, where it was capped to
// the work area (its frame size otherwise). One box at a time.
void FormHeightSizeWarning(QWidget* form, bool meretezheto, int foablakBetuMeret,
                           std::uint8_t& tippJelzo, std::optional<QSize> meret = std::nullopt);

// The font the common window managers write a title in at its largest:
// the program's family, bold, at least 10 points (openbox's default theme
// writes 8 points bold, xfwm4's 9 points bold, kwin's Breeze 10 points).
QFont CimsorBetu();

// The width a window needs for its title whole in the title bar of the
// common window managers: written in CimsorBetu, either beside the buttons
// (openbox, xfwm4: an icon and three small ones) or centred between two
// groups as wide as the group of the window's `gombok` buttons (kwin's
// Breeze, whose buttons are the largest); and never less than the title
// with room in the program's own font.
int CimsorSzelesseg(const QString& cim, int gombok = 3);

// Show state of a window: 1 normal, 2 minimised, 3 maximised; -1 without a window.
int GetWindowState(const QWidget* ablak);

}  // namespace kvx
