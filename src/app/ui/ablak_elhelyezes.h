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

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/window_placement.h"

class QMainWindow;
class QScreen;
class QWidget;
class QWindow;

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
    // The window's next showing places it by its first-showing rule.
    void Elfelejt(QWidget* ablak);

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
    // The service is moving or sizing the window now (not its user).
    bool Mozgatja(const QWidget* ablak) const;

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
    // frames it around the size it was given), never larger than it: as it
    // opens and when the monitor under it changes, never after its user's
    // own move.
    void FoablakIllesztes();
    // The main window moved or changed its size, whatever made it: with
    // `kovet` the windows that follow it show where they want to be, moved
    // by the main window's difference since they wanted it and kept on the
    // area (KovetoKeretek), no larger than the room, on another monitor than
    // they were wanted on within that monitor's area; what they want stays.
    // Without `kovet`, or framed anew, they stay where they are and want to.
    void FoablakValtozas(bool kovet);
    // The program's windows in the order they came in front (a list's own
    // ticket just above its list, an open question above them all), all
    // over the main window, as the window manager stacks them; a window
    // manager that reorders them asked to put them back.
    void ElolreHozas();

signals:
    // The window manager has framed the main window: what was placed by
    // its measures before is placed by the true ones.
    void foablakKeretezve();
    // The window manager changed the main window's frame without a move or
    // resize of its client area: it stands elsewhere all the same.
    void foablakKeretValtozott();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // What the service keeps of one window, from its first placement until
    // it is destroyed.
    struct Allapot {
        // Its events come to the service.
        bool Figyelve = false;
        // Placed since it was made or told to start afresh: later showings
        // keep its place.
        bool Elhelyezve = false;
        // The service is moving or sizing it now: the resize and move events
        // that follow are not its user's.
        bool Mozgatas = false;
        // Hidden by the program, until it is placed again as it shows (the
        // window manager's own hiding, a minimised main window taking its
        // windows along, leaves it unset: the window comes back where it was).
        bool Rejtve = false;
        // Shown again by the window manager's doing.
        bool Visszaallitva = false;
        // From its placement as it opens until the events of its opening are
        // done: what it grows by meanwhile (its content arriving) is part of
        // its opening, and it is placed again by its rules.
        bool Nyitasban = false;
        // Its last placement was its first showing's (unset: never placed by
        // the rules).
        std::optional<bool> TervElso;
        // The order it was placed in as it opened: placed again while it
        // opens, it makes room for those placed before it only, as it did.
        qint64 Sorszam = 0;
        // The frame the last placement gave it, the margins it was planned
        // with and when (monotonic ms): the window manager frames a window
        // within moments, what changes the frame later is the user's doing.
        std::optional<QRect> Terv;
        QMargins TervKeret;
        qint64 TervIdo = 0;
        // The main window's frame margins when the window was placed by the
        // main window's measures.
        std::optional<QMargins> FoKeret;
        // The frame and margins as last seen, or planned, while it was shown.
        // A hidden window stands there: the window system may have lost its
        // frame, and nothing moves a hidden window.
        std::optional<QRect> Latott;
        QMargins LatottMargo;
        // Where it wants to stand: the frame the program placed it at or its
        // user last put it at (its size the one its content last asked for),
        // the main window's frame then, and that one's monitor. What it
        // shows is worked out from this afresh at every change of the main
        // window and never written back into it.
        struct Kivant {
            QRect Hely;
            QRect Foablak;
            QPointer<QScreen> Kepernyo;
            // It was wanted on the area under the band: it shows on it.
            bool Teruleten = true;
        };
        std::optional<Kivant> KivantKeret;
        // When the program last asked the window manager for its frame (or
        // the window manager showed it again), and the frames it asked for
        // then: the window manager's answer to them, even a late one or one
        // that differs, is no move of its user's.
        qint64 KeresIdo = -1000000;
        std::vector<QRect> Keresek;
        // Where the program last asked its client area to stand. Shown by
        // the program, the window manager has not told its place yet
        // (`Mapolas`); where it told another place than the one asked for, a
        // rule of its own put it there as it mapped it, and the place is asked
        // for again (`Athelyezve` times more) while the window is framed.
        std::optional<QPoint> KertHely;
        bool Mapolas = false;
        int Athelyezve = 0;
        // Shown anew (`varja`: still to be mapped) or framed: nothing asked
        // again for an earlier mapping.
        void MapolasVarasa(bool varja)
        {
            Mapolas = varja;
            Athelyezve = 0;
        }
        // When the follow last moved or sized it: what its own code does
        // to it in the moments after (a layout for the room it got) is its
        // answer to the follow, not what it wants.
        qint64 KovetesIdo = -1000000;
        // When it last came in front (0: never): the program's order.
        qint64 Elol = 0;
    };
    // The moments the window manager is given to answer a request: a frame
    // drawn, a window mapped and stacked, a main window the user let go.
    enum class Varas { Keretezes, Stacking, KeretIgazitas, FoablakNyugszik };
    void varas(Varas mit, QObject* kontextus, const std::function<void()>& utana);

    Allapot& allapot(const QWidget* w);
    const Allapot* talal(const QWidget* w) const;

    void foablakEsemeny(QEvent* e);
    // The program's idea of the main window's client area and frame is the
    // X server's now. A window manager changes them in steps the program
    // hears apart (openbox sizes a window it maximises, then moves it, then
    // drops its borders): what lies between is no place the window stood.
    bool foablakAllando() const;
    // The main window's frame as the window manager drew it: the first time,
    // it is fitted on the work area and the windows placed by its measures
    // before are placed by the true ones.
    void foablakKeretezes();
    // The client size a planned frame gives the window, as it may take it.
    QSize tervMerete(const QWidget* w, const QRect& terv, const QMargins& m) const;
    // A window framed otherwise than planned: its frame where its plan now
    // puts it, on the area, its client area within the frame `m`.
    void keretIgazitas(QWidget* w, const QMargins& m);
    QMargins keret(const QWidget* ablak) const;
    // The window came in front of the program's others.
    void elolJott(QWidget* w);
    // Only its turn in the program's order (and its list's, for a ticket).
    void elolreTesz(QWidget* w);
    // A list's own ticket takes no keyboard: clicked, it hands the keyboard
    // to its list, which came in front with it.
    void listajaAktiv(QWidget* szelveny);
    // The window stands over the program's other windows now.
    bool legfelso(const QWidget* w) const;
    // The window manager restacked the windows: one raised by its user
    // that the program heard nothing of comes first in the order.
    void rakasValtozott();
    // The window activated before it was raised, while that is fresh and it
    // still has the keyboard.
    QWidget* kesoAktivalasa() const;
    // Where the window manager keeps the order as its user made it, a list
    // and its own ticket still stand together: the one raised last stays,
    // the other joins it (`most` is `kivant` as the server stacks it).
    void parokEgyutt(const std::vector<QWidget*>& kivant, const std::vector<QWindow*>& most);
    // The windows stacked as the program's order says, checked now and a
    // few moments later (a window manager stacks after it maps a window).
    void sorrendKell();
    // With `mindig` under any window manager (the main window first shown).
    void sorrendEllenorzes(bool mindig = false);
    void ujElol(QWidget* w);
    // The window manager restacks the program's windows as a group on its
    // own (kwin), so the program keeps their order.
    bool csoportotRendez();
    // A shown window that no longer fits the area goes back on it, as
    // little moved and cut as it can be.
    void teruletenTartas(QWidget* w);
    // A window over the band (the main window's frame grew, or it came
    // back from maximised to another place) goes down under it, nothing
    // else moved.
    void savAlol(QWidget* w);
    // Where a window of the frame `keret` (the client size `meret` in the
    // margins `m`) goes to keep off the band: its frame's corner and its
    // client size; none where it keeps off already.
    std::optional<QRect> savAlatt(const QWidget* w, const QRect& keret, QSize meret, const QMargins& m) const;
    // A window placed as it opened is placed again by the rule it opened
    // with, among the windows that were placed before it.
    void ujraElhelyezes(QWidget* w);
    // Lowers the window's smallest size to the largest the area allows,
    // which it returns.
    QSize teruletreSzukites(QWidget* w) const;
    // The window's frame at `keretSarok` with the client size `meret`, kept
    // on the area; the service's own move.
    void alkalmaz(QWidget* w, const Teglalap& t, const QMargins& m, const QRect& munka);
    void mozgatas(QWidget* w, const QRect& kliens);
    void kliensHelyre(QWidget* w, const QPoint& keretSarok, const QMargins& m);
    void tervRogzites(QWidget* w, const QRect& terv, const QMargins& m);
    void latottKeret(QWidget* w, const QRect& keret, const QMargins& m);
    void keretAthelyezes(QWidget* w, const QPoint& keretSarok, const QSize& meret, const QMargins& m);
    void keretFeljegyzes(QWidget* w);
    // Where the window wants to stand is where it stands now (placed by the
    // program, or put there by its user).
    void kivantRogzites(QWidget* w, const QRect& keret);
    // What the window's own code does to it now answers the follow's move
    // or resize of moments ago.
    bool kovetesValasz(const Allapot& a) const;
    // The window's own code gave it this frame size: the size it wants.
    void kivantMeret(QWidget* w, QSize meret);
    // The program asks the window manager for the window's client area now.
    void keresFeljegyzes(Allapot& a, const QRect& kliens);
    // A move or resize of a window not by the service: its user's, the
    // window manager's answer, or the window's own code.
    void idegenValtozas(QWidget* w, QEvent* e);

    QMainWindow* foablak_;
    std::map<const QWidget*, Allapot> allapotok_;
    std::optional<QRect> munkaTerulet_;
    // The main window's frame as the window manager last drew it, and the
    // frame it drew around a secondary window last.
    QMargins foKeret_;
    QMargins ablakKeret_;
    // When the main window was first framed (monotonic ms; -1 not yet).
    qint64 foKeretIdo_ = -1;
    // The main window's frame and margins at its last change, and the
    // monitor it stood on.
    std::optional<QRect> foHely_;
    QMargins foMargo_;
    QPointer<QScreen> foKepernyo_;
    // The main window is fitted on the work area a moment after the monitor
    // under it changed (another monitor, size, scale or work area); the
    // order is checked once it has been still for a while.
    QTimer illesztesIdozito_;
    QTimer kovetesIdozito_;
    // Counters of the placements made as windows opened and of the windows
    // come in front.
    qint64 sorszam_ = 0;
    qint64 elolSzamlalo_ = 0;
    // The window the program showed last, and when (monotonic ms).
    QPointer<QWidget> megjelent_;
    qint64 megjelenesIdo_ = -1000000;
    bool sorrendVar_ = false;
    // The main window's first order is still to be put right: the program
    // was not yet the one in use when it was asked for (a window manager
    // gives the keyboard to a window mapped at the start a moment later).
    bool elsoSorrend_ = false;
    // The first order asked for is being put right: under any window
    // manager, until it holds or its repairs run out.
    bool sorrendJavitando_ = false;
    // When a window of the program last closed, and when the program last
    // asked for its order (monotonic ms).
    qint64 bezarasIdo_ = -1000000;
    qint64 javitasIdo_ = -1000000;
    // A window its user activated that was not yet on top, and when: the
    // window manager's raise that follows is its user's.
    QPointer<QWidget> kesoAktivalas_;
    qint64 kesoAktivalasIdo_ = 0;
    // How the order is put right: each window out of place raised in turn,
    // or each restacked under the one above it (a window manager that
    // raises a window's whole group with it); the other way is tried when
    // a repair did not hold.
    bool emeles_ = false;
    bool javitva_ = false;
    // The order last asked for and how many repairs it has had.
    std::vector<QWindow*> utolsoKivant_;
    int probak_ = 0;
    QString ablakkezelo_;
    // How many stood in their places from the top down before the last repair.
    std::size_t helyenVolt_ = 0;
};

// Set on a list's table whose first column numbers its rows: the placement
// keeps it in sight as it keeps buttons.
inline constexpr char kSorszamOszlop[] = "kvxSorszamOszlop";
// Set on the widget that holds a ticket's grid of numbers, as the grid's
// rectangle in it: a window placed over the ticket keeps off the numbers as
// it keeps off buttons.
inline constexpr char kSzamRacs[] = "kvxSzamRacs";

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

// The window type of a list or entry that stays beside the main window: a
// tool window, or a dialog under a window manager that unmaps a program's
// tool windows while another program is in use (kwin).
Qt::WindowType KiseroAblakTipus();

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
