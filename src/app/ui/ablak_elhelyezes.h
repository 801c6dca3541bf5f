#pragma once
// The window placement service: one per main window, made by it as its
// child. A secondary window asks it for its place when it shows; the
// service measures the main window, its toolbar band and every other open
// window, and applies what app/window_placement.* computes.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QTimer>

#include <optional>
#include <vector>

#include "app/window_placement.h"

class QMainWindow;
class QScreen;
class QWidget;

namespace kvx {

class AblakElhelyezes : public QObject {
    Q_OBJECT
public:
    explicit AblakElhelyezes(QMainWindow* foablak);

    // The service of the main window the window belongs to; none for a
    // window built without a main window.
    static AblakElhelyezes* Keres(const QWidget* ablak);
    QMainWindow* Foablak() const { return foablak_; }

    // Places the window by its kind's rule. At its first showing, or when
    // `elolrol` is set, the kind's first-showing rule gives its spot; later
    // it keeps its place while that is free.
    void Elhelyez(QWidget* ablak, bool elolrol = false);

    // The work area the windows are placed in: the main window's screen's,
    // unless one was given (a test's screen of a set size).
    QRect MunkaTerulet() const;
    void SetMunkaTerulet(std::optional<QRect> r);
    // The part of it a secondary window may take: under the main window's
    // toolbar band.
    QRect AblakTerulet() const;
    // The largest client size a window may take there (its frame less).
    QSize LegnagyobbMeret(const QWidget* ablak) const;

    // The window with its frame (screen coordinates, logical pixels): where
    // the window manager drew it, or, hidden, where it stood when last
    // shown; a window never framed with the frame it will get.
    QRect KeretHelye(const QWidget* ablak) const;
    // The frame the window manager draws around the window, or will draw.
    QMargins Keret(const QWidget* ablak) const;

    // Whether the window manager has framed a window placed moments ago
    // otherwise than its plan counted with; if so, its frame goes where the
    // plan put it.
    // With `helyIs`, also whether the window stands where it asked to.
    void keretEllenorzes(QWidget* w, bool helyIs = false);

    // The main window's measures as the placement rules read them.
    FoablakMeretek Meretek() const;
    // The main window's title, menu and toolbar band (frame, screen coordinates).
    QRect EszkoztarSav() const;
    // The screen's height (with a work area given: that area's) and the
    // height of the main window's status bar (0 without one).
    int KepernyoMagassag() const;
    int StatusSorMagassag() const;

    // The main window with its frame on the work area (the window manager
    // frames it around the size it was given).
    void FoablakIllesztes();
    // The program's other windows in front of the main window, an open
    // question in front of them all.
    void ElolreHozas();

signals:
    // The window manager has framed the main window: what was placed by
    // its measures before is placed by the true ones.
    void foablakKeretezve();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void foablakEsemeny(QEvent* e);
    // A window framed otherwise than planned: its frame where the plan put
    // it (`terv`), on the area, its client area within the frame `m`.
    void keretIgazitas(QWidget* w, const QRect& terv, const QMargins& m);
    QMargins keret(const QWidget* ablak) const;
    // The window came in front of the program's others.
    void elolJott(QWidget* w);
    // A window brought in front as it opened is raised again a moment
    // later: a window manager stacks a window as it maps it, after the
    // program asked (one that keeps new windows from the focus puts them
    // under the active one).
    void ujraElore(QWidget* w);
    // Raises the window, a list with its own ticket over it.
    void eloreHoz(QWidget* w);
    // A shown window that no longer fits the area goes back on it, as
    // little moved and cut as it can be.
    void teruletenTartas(QWidget* w);
    // A window placed as it opened is placed again by the rule it opened
    // with, among the windows that were placed before it.
    void ujraElhelyezes(QWidget* w);
    // Lowers the window's smallest size to the largest the area allows,
    // which it returns.
    QSize teruletreSzukites(QWidget* w) const;

    QMainWindow* foablak_;
    std::optional<QRect> munkaTerulet_;
    // The main window's frame as the window manager last drew it, and the
    // frame it drew around a secondary window last.
    QMargins foKeret_;
    QMargins ablakKeret_;
    // When the main window was first framed (monotonic ms; -1 not yet).
    qint64 foKeretIdo_ = -1;
    // The main window is fitted on the work area a moment after its user (or
    // the window manager restoring it) is done with it.
    QTimer illesztesIdozito_;
    // The program's windows in the order they came in front, the last in
    // front.
    std::vector<QPointer<QWidget>> elolSorrend_;
    // How many placements were made as windows opened.
    qint64 sorszam_ = 0;
};

// Set on a list's table whose first column numbers its rows: the placement
// keeps it in sight as it keeps buttons.
inline constexpr char kSorszamOszlop[] = "kvxSorszamOszlop";

// The screen (monitor) the program's windows go on, whichever window asks:
// the one that holds the larger part of the main window's frame (see
// FoablakMonitora), its work area and device pixel ratio the ones every
// window is placed and sized by. Before the main window shows, the monitor
// of the place it was moved to; never moved, the primary monitor. A window
// without a main window goes by itself the same way.
QScreen* ProgramKepernyo(const QWidget* ablak);
// The monitor a main window not yet shown goes on, given the place (frame,
// screen coordinates) it was saved at: that place's monitor while it is
// still there, otherwise the primary one.
QScreen* InditasiKepernyo(const std::optional<QRect>& mentett);

// The service is moving or sizing the window now (not its user).
bool ElhelyezesAlatt(const QWidget* ablak);

// The frame the window manager draws around the window, or will draw
// (AblakElhelyezes::Keret; without a service, what the window knows).
QMargins AblakKeret(const QWidget* ablak);

// Puts the window's frame's top-left corner at `sarok` (screen coordinates),
// with the frame it has or will get.
void KeretHelyre(QWidget* ablak, const QPoint& sarok);

// The window with the frame the window manager drew around it, in screen
// coordinates (AblakElhelyezes::KeretHelye). Unlike the widget's frame
// geometry, it is right as soon as the window manager has told the frame,
// and stays right while the window is hidden.
QRect KeretTeglalap(const QWidget* ablak);

// The width a title bar needs for the title and the window manager's
// buttons beside it.
int CimSzelesseg(const QString& cim);

// A scroll area that asks for its content's full size: its window shows the
// content whole where the screen has room, and may be made smaller by the
// placement where it has not (the content then scrolls).
class TartalomGorgeto : public QScrollArea {
public:
    // Takes `tartalom` over; `minSorok` text lines stay visible at the least.
    TartalomGorgeto(QWidget* tartalom, int minSorok, QWidget* szulo);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int minSorok_;
};

// What a window calls when it shows (and the main window when a window must
// go beside a changed ticket): placement through the service of its main
// window. With `elolrol` the window is placed afresh, at once when it is
// showing, else at its next showing. Without a service the window is only
// kept on its screen.
void AblakElhelyezese(QWidget* ablak, bool elolrol = false);

}  // namespace kvx
