#pragma once
// What the program needs of the desktop's window manager. Its windows stand
// where the program puts them, each secondary window over the main window
// and under every other program's, which only an X11 window manager lets a
// program arrange (a Wayland compositor places windows itself).
#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWindow;

namespace kvx::platform {

// Whether the program is to run on the X11 platform (through XWayland in a
// Wayland session) given the environment: the user's own choice of
// platform (QT_QPA_PLATFORM) stands; otherwise a Wayland session with an
// X server (DISPLAY) to reach takes it.
bool X11Valasztando(const QByteArray& qpaPlatform,
                    const QByteArray& waylandDisplay,
                    const QByteArray& sessionTipus,
                    const QByteArray& display);

// Applies X11Valasztando to this process's environment; called before the
// application object is made.
void PlatformValasztas();

// Tells the window manager again which window `ablak` belongs to (its
// transient parent). A window mapped before the window it belongs to was
// taken by the window manager for a window of its own; from now on it
// stays over that one. Nothing off X11.
void TartozasMegerositese(QWindow* ablak);

// Brings the X server time that the program's next requests carry up to
// the server's present time: a request for the keyboard made just after the
// user clicked a part of the window manager's own (the close button of a
// title bar) is then not older than that click, which a window manager
// that keeps windows from taking the focus turns down. The time is the
// program's once the server's answer has been read, a moment later.
// Nothing off X11.
void IdoFrissitese(QWindow* ablak);

// A point of the window's screen in the window system's device pixels and
// in Qt's logical pixels, by the screen's device pixel ratio.
QPoint LogikaiHely(const QWindow* ablak, const QPoint& eszkoz);
QPoint EszkozHely(const QWindow* ablak, const QPoint& logikai);

// Where the window manager has put the window's client area (screen
// coordinates, logical pixels by the screen Qt has the window on, as Qt
// counts its place), read from the X server itself; nothing off X11.
std::optional<QPoint> KliensHelye(QWindow* ablak);

// Asks the window manager again to put the client area at `hely` (logical
// pixels, as Qt counts the window's place), and where given, to make it
// `meret` large: one may let a move go by while it maps the window.
void KliensHelyKerese(QWindow* ablak, const QPoint& hely, std::optional<QSize> meret = std::nullopt);

// Whether the window manager stacks the window under the other one (read
// from the X server's own order); nothing off X11.
std::optional<bool> AlattaVan(QWindow* ablak, QWindow* masik);

// The windows as the window manager stacks them, the lowest first, read
// from the X server's own order of their frames; a window that is not
// mapped is left out. Nothing off X11.
std::optional<std::vector<QWindow*>> Rendezes(const std::vector<QWindow*>& ablakok);

// Asks the window manager to stack the window right under the other one, by
// the desktop standard's restack request (a framed window's own restack
// request cannot name a sibling): unlike a raise, it moves no other window.
void AlaRendezes(QWindow* ablak, QWindow* felette);

// Keeps Qt's idea of every window's place and size in step with the X
// server's from now on. A window's geometry asked for is only a plan: Qt
// records it at once and corrects it only from the window manager's
// ConfigureNotify, and a window manager that refuses a request (xfwm4 while
// and after its user moves the window, kwin for a window it keeps where the
// user left it) may send none, though the ICCCM asks for a synthetic one.
// Once the window manager has had its moment to answer, the server's
// geometry is read; where it stays other than Qt's, the window is told it
// by that synthetic ConfigureNotify, so that what the program places by and
// where its menus open are where the window really is.
// Also: Qt hears of a window's new place and size (in the server's pixels)
// before it hears that the window stands on another monitor, and gives them
// to the widget at the scale of the monitor it left; after each screen
// change the widget takes the window's place and size at the new scale. A
// window that the window system took to a monitor of another scale (not
// its user's drag) then keeps the size it had in the program's pixels. And
// a menu of a window's menu bar opens under its title on the window's
// monitor where the window hangs over into a monitor of another scale (Qt
// maps such a window's points by the other one).
void GeometriaKovetes();

// The move or resize event being handled now is the geometry keeping's: it
// tells a widget where the window system has its window (after a request
// refused, or on another monitor), which no code of the window asked for.
bool GeometriaEgyeztetes();

// The window's client area as the X server has it (screen coordinates,
// logical pixels); none off X11 or before the window exists there.
std::optional<QRect> SzerverKliens(QWindow* ablak);

// The window as the X server has it now, in logical pixels counted as Qt
// counts the window's own place: its client area, and the frame the window
// manager says it drew around it (none where it says nothing). None off X11
// or before the window exists there.
struct SzerverAllas {
    QRect Kliens;
    std::optional<QMargins> Keret;
};
std::optional<SzerverAllas> SzerverAllasa(QWindow* ablak);

// The frame the window manager will draw around the window, asked before
// the window is mapped (logical pixels); none off X11, or where the window
// manager does not answer in a moment.
std::optional<QMargins> VartKeret(QWindow* ablak);

// Asks the window manager to let go of a maximisation of the window in one
// direction only (kwin holds a window as tall as its screen maximised
// vertically), which Qt takes for a normal window and under which the
// window manager keeps that side's size whatever the program asks. True
// where it asked; false off X11 or where the window has no such state.
bool FelMaximalasFeloldasa(QWindow* ablak);
// Whether the window manager holds the window maximised in one direction
// only; false off X11.
bool FelMaximalt(QWindow* ablak);

// Whether a mouse button is held down on the X server's pointer (the user
// is dragging something, perhaps a window by its title bar); false off X11.
bool EgerGombLenyomva();

// The window the window manager shows active (its _NET_ACTIVE_WINDOW): the
// one of `ablakok` it names, nullptr for another one or none; nothing off
// X11 or where the window manager does not say.
std::optional<QWindow*> AblakkezeloAktivAblaka(const std::vector<QWindow*>& ablakok);

// Calls `valtozott` (queued, in `kontextus`'s thread) each time the window
// manager restacks the windows of the screen (its stacking list on the root
// window changes), for as long as `kontextus` lives: a window raised by a
// click on its title bar that takes no keyboard is seen by no other event.
// Nothing off X11.
void RakasFigyeles(QObject* kontextus, std::function<void()> valtozott);

// Calls `valtozott` (queued, in `kontextus`'s thread) with the program's
// window whose frame the window manager changed (its _NET_FRAME_EXTENTS),
// for as long as `kontextus` lives; by then Qt's frame margins of the
// window are the new ones. A window manager may draw or drop a frame apart
// from any move or resize of the window (openbox drops a maximised
// window's borders last), which no other event tells. Nothing off X11.
void KeretFigyeles(QObject* kontextus, std::function<void(QWindow*)> valtozott);

// Calls `ajanlat` (queued, in `kontextus`'s thread) with the program's
// window each time the window manager offers it the keyboard, as it does
// when its user clicks a window that takes no keyboard itself (its title
// bar too, where nothing else tells of the click on a window already on
// top). Nothing off X11.
void BillentyuzetAjanlas(QObject* kontextus, std::function<void(QWindow*)> ajanlat);

// The name the running window manager gives itself (its supporting window's
// _NET_WM_NAME); empty off X11 or without one.
QString AblakkezeloNeve();

}  // namespace kvx::platform
