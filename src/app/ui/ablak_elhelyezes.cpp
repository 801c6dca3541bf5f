#include "app/ui/ablak_elhelyezes.h"
#include "platform/utvonal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "app/ui/ablak_segedek.h"
#include "platform/ablakkezelo.h"

namespace kvx {

namespace {

// How long after a plan the window manager may still be framing the window:
// a frame that changes later is its user's doing (a maximised window loses
// its borders).
constexpr qint64 kKeretezesIdo = 3000;
// A window shown moments ago may not be on the screen yet: activations
// of the others meanwhile are what came before it.
constexpr qint64 kFrissMegjelenes = 1500;
// How long after the program asked for a window's frame the window manager
// may still answer: a frame that comes later, or otherwise than asked, is
// its user's doing.
constexpr qint64 kValaszIdo = 1500;
// How often a window the window manager placed elsewhere as it mapped it
// asks again for its place.
constexpr int kUjraKeresek = 2;

qint64 monotonMs()
{
    static const QElapsedTimer ora = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return ora.elapsed();
}

// A pixel of the scale's rounding apart: the same.
bool kozel(int x, int y) { return std::abs(x - y) <= 1; }
bool kozeli(QPoint a, QPoint b) { return kozel(a.x(), b.x()) && kozel(a.y(), b.y()); }

Teglalap teglalap(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The corner that puts a window of that outer size on the area, as near to
// `hely` as it goes (the area's top left where the window is the larger).
QPoint teruletre(QPoint hely, QSize meret, const QRect& terulet)
{
    return {std::clamp(hely.x(), terulet.left(), std::max(terulet.left(), terulet.right() + 1 - meret.width())),
            std::clamp(hely.y(), terulet.top(), std::max(terulet.top(), terulet.bottom() + 1 - meret.height()))};
}

bool programAblak(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Tool;
}

// A window of the program that stands in the window manager's order now.
bool rendben(const QWidget* w)
{
    return w->isVisible() && programAblak(w) && !w->isMinimized() && w->windowHandle();
}

QRect kepernyoMunkaTerulete(const QWidget* w)
{
    const QScreen* s = ProgramKepernyo(w);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The monitor by FoablakMonitora among the screens Qt knows.
QScreen* kepernyoValasztas(const std::optional<QRect>& mentett, const std::optional<QRect>& ablak)
{
    const QList<QScreen*> kepernyok = QGuiApplication::screens();
    QScreen* elsodleges = QGuiApplication::primaryScreen();
    if (kepernyok.isEmpty())
        return elsodleges;
    std::vector<Teglalap> monitorok;
    std::size_t fo = 0;
    for (qsizetype i = 0; i < kepernyok.size(); ++i) {
        monitorok.push_back(teglalap(kepernyok[i]->geometry()));
        if (kepernyok[i] == elsodleges)
            fo = static_cast<std::size_t>(i);
    }
    const auto t = [](const std::optional<QRect>& r) -> std::optional<Teglalap> {
        if (!r)
            return std::nullopt;
        return teglalap(*r);
    };
    return kepernyok[static_cast<qsizetype>(FoablakMonitora(monitorok, fo, t(mentett), t(ablak)))];
}

// The frame a window manager has drawn around the window's client area;
// none before it has (or without a window manager). A hidden window keeps
// the frame it had: it gets the same one when it shows again. The native
// window knows it as soon as the window manager has told it; the widget's
// own frame geometry only learns it with the window's next move.
QMargins sajatKeret(const QWidget* w)
{
    if (const QWindow* h = w->windowHandle(); h && h->handle())
        return h->frameMargins();
    const QRect k = w->frameGeometry();
    const QRect g = w->geometry();
    return {g.left() - k.left(), g.top() - k.top(), k.right() - g.right(), k.bottom() - g.bottom()};
}

// The buttons of a window in screen coordinates, as far as they are in
// sight (a page that scrolls shows part of its own).
std::vector<Teglalap> gombok(const QWidget* ablak)
{
    std::vector<Teglalap> ki;
    for (const QAbstractButton* b : ablak->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b))
            continue;
        if (!b->isVisibleTo(ablak) || b->window() != ablak || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        for (const QWidget* p = b->parentWidget(); p && p != ablak && !r.isEmpty(); p = p->parentWidget())
            r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (!r.isEmpty())
            ki.push_back(teglalap(r));
    }
    // A window's own menu bar is commands as its buttons are.
    for (const QMenuBar* m : ablak->findChildren<QMenuBar*>())
        if (m->isVisibleTo(ablak) && m->window() == ablak)
            ki.push_back(teglalap(QRect(m->mapToGlobal(QPoint(0, 0)), m->size())));
    // A list's number column is what one finds its rows by: it counts as
    // its buttons do.
    for (const QTableView* t : ablak->findChildren<QTableView*>()) {
        if (!t->property(kSorszamOszlop).toBool() || !t->isVisibleTo(ablak) || !t->model() ||
            t->model()->columnCount() == 0)
            continue;
        const QRect v(t->viewport()->mapToGlobal(QPoint(t->columnViewportPosition(0), 0)),
                      QSize(t->columnWidth(0), t->viewport()->height()));
        const QRect r = v & QRect(t->viewport()->mapToGlobal(QPoint(0, 0)), t->viewport()->size());
        if (!r.isEmpty())
            ki.push_back(teglalap(r));
    }
    return ki;
}

// A ticket's grid of numbers in sight, in screen coordinates (none for a
// window without one).
std::vector<Teglalap> szamRacs(const QWidget* ablak)
{
    std::vector<Teglalap> ki;
    for (const QWidget* w : ablak->findChildren<QWidget*>()) {
        const QRect racs = w->property(kSzamRacs).toRect();
        if (racs.isEmpty() || !w->isVisibleTo(ablak) || w->window() != ablak)
            continue;
        QRect r(w->mapToGlobal(racs.topLeft()), racs.size());
        for (const QWidget* p = w->parentWidget(); p && p != ablak && !r.isEmpty(); p = p->parentWidget())
            r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (!r.isEmpty())
            ki.push_back(teglalap(r));
    }
    return ki;
}

// A list's rows in sight: the table that numbers its rows, inside its
// frame (its cells, their headers and the scroll bars one reaches the
// others by).
std::vector<Teglalap> sorok(const QWidget* ablak)
{
    std::vector<Teglalap> ki;
    for (const QTableView* t : ablak->findChildren<QTableView*>()) {
        if (!t->property(kSorszamOszlop).toBool() || !t->isVisibleTo(ablak))
            continue;
        if (const QRect c = t->contentsRect(); !c.isEmpty())
            ki.push_back(teglalap(QRect(t->mapToGlobal(c.topLeft()), c.size())));
    }
    return ki;
}

bool felul(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The window is the auxiliary ticket of the list.
bool sajatSzelvenye(const QWidget* szelveny, const QWidget* lista)
{
    const AblakFajta sz = AblakFajtaNevbol(kvx::UtvonalBajtok(szelveny->objectName()));
    const AblakFajta l = AblakFajtaNevbol(kvx::UtvonalBajtok(lista->objectName()));
    return (sz == AblakFajta::BontSzelveny && l == AblakFajta::BontLista) ||
           (sz == AblakFajta::HuzSzelveny && l == AblakFajta::HuzLista);
}

// The open list whose own ticket the window is; none for another window.
QWidget* nyitottListaja(const QWidget* szelveny)
{
    for (QWidget* l : QApplication::topLevelWidgets())
        if (l != szelveny && l->isVisible() && sajatSzelvenye(szelveny, l))
            return l;
    return nullptr;
}

bool normalAllapotu(const QWidget* w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// A window may come in front unless a question is open that it would
// cover: one that stands over the window itself goes along with it.
bool elolreJohet(const QWidget* w)
{
    const QWidget* modalis = QApplication::activeModalWidget();
    if (!modalis || !modalis->isVisible())
        return true;
    for (const QWidget* m = modalis; m; m = m->parentWidget())
        if (m == w)
            return true;
    return false;
}

bool modalis(const QWidget* w) { return w->isModal() || w == QApplication::activeModalWidget(); }

}  // namespace

QRect KeretTeglalap(const QWidget* ablak)
{
    if (const AblakElhelyezes* e = AblakElhelyezes::Keres(ablak))
        return e->KeretHelye(ablak);
    return ablak->geometry().marginsAdded(sajatKeret(ablak));
}

QMargins AblakKeret(const QWidget* ablak)
{
    if (const AblakElhelyezes* e = AblakElhelyezes::Keres(ablak))
        return e->Keret(ablak);
    return sajatKeret(ablak);
}

void KeretHelyre(QWidget* ablak, const QPoint& sarok)
{
    const QMargins m = AblakKeret(ablak);
    const QPoint kliens = sarok + QPoint(m.left(), m.top());
    if (ablak->geometry().topLeft() != kliens)
        ablak->setGeometry(QRect(kliens, ablak->size()));
}

QScreen* ProgramKepernyo(const QWidget* ablak)
{
    if (!ablak)
        return QGuiApplication::primaryScreen();
    const AblakElhelyezes* e = AblakElhelyezes::Keres(ablak);
    const QWidget* fo = e ? static_cast<const QWidget*>(e->Foablak()) : ablak->window();
    if (fo->isVisible())
        return kepernyoValasztas(std::nullopt, KeretTeglalap(fo));
    // Not shown yet: where it was put, as a saved place is taken.
    if (fo->testAttribute(Qt::WA_Moved))
        return kepernyoValasztas(fo->geometry().marginsAdded(AblakKeret(fo)), std::nullopt);
    return QGuiApplication::primaryScreen();
}

QScreen* InditasiKepernyo(const std::optional<QRect>& mentett) { return kepernyoValasztas(mentett, std::nullopt); }

// ---------------------------------------------------------------------------
// The window's record and the waits for the window manager.

AblakElhelyezes::Allapot& AblakElhelyezes::allapot(const QWidget* w)
{
    auto [i, uj] = allapotok_.try_emplace(w);
    if (uj)
        connect(w, &QObject::destroyed, this, [this, w] { allapotok_.erase(w); });
    return i->second;
}

const AblakElhelyezes::Allapot* AblakElhelyezes::talal(const QWidget* w) const
{
    const auto i = allapotok_.find(w);
    return i == allapotok_.end() ? nullptr : &i->second;
}

void AblakElhelyezes::varas(Varas mit, QObject* kontextus, const std::function<void()>& utana)
{
    // A window manager frames a window it maps within moments, but tells the
    // frame with no event where the client area keeps its place: the frame
    // is looked at a few times, the last when a frame can still be its doing.
    // It stacks a window as it maps it, after the program asked for its
    // order, and some reorder the others when they raise one: the order is
    // looked at again a moment later. A frame that came otherwise than
    // planned may still show in steps: what stands a moment later counts.
    // The main window is fitted once its user (or the window manager
    // restoring it) has let it be, and its windows follow from where they
    // stood until it has been still for a while.
    switch (mit) {
    case Varas::Keretezes:
        for (qint64 ms : {qint64{100}, qint64{400}, qint64{1200}, kKeretezesIdo})
            QTimer::singleShot(ms, kontextus, utana);
        return;
    case Varas::Stacking:
        for (int ms : {0, 150, 500})
            QTimer::singleShot(ms, kontextus, utana);
        return;
    case Varas::KeretIgazitas:
        QTimer::singleShot(150, kontextus, utana);
        return;
    case Varas::FoablakNyugszik:
        QTimer::singleShot(0, kontextus, utana);
        return;
    }
}

bool AblakElhelyezes::Mozgatja(const QWidget* ablak) const
{
    const Allapot* a = talal(ablak);
    return a && a->Mozgatas;
}

Qt::WindowType KiseroAblakTipus()
{
    return platform::AblakkezeloNeve().compare(QStringLiteral("KWin"), Qt::CaseInsensitive) == 0 ? Qt::Dialog
                                                                                                 : Qt::Tool;
}

bool ElhelyezesAlatt(const QWidget* ablak)
{
    const AblakElhelyezes* e = ablak ? AblakElhelyezes::Keres(ablak) : nullptr;
    return e && e->Mozgatja(ablak);
}

void AblakElhelyezes::mozgatas(QWidget* w, const QRect& kliens)
{
    Allapot& a = allapot(w);
    const bool volt = std::exchange(a.Mozgatas, true);
    keresFeljegyzes(a, kliens);
    w->setGeometry(kliens);
    allapot(w).Mozgatas = volt;
}

void AblakElhelyezes::keresFeljegyzes(Allapot& a, const QRect& kliens)
{
    const qint64 most = monotonMs();
    if (most - a.KeresIdo > kValaszIdo)
        a.Keresek.clear();
    a.KeresIdo = most;
    a.Keresek.push_back(kliens);
    a.KertHely = kliens.topLeft();
}

void AblakElhelyezes::kivantMeret(QWidget* w, QSize meret)
{
    Allapot& a = allapot(w);
    if (!a.KivantKeret)
        return;
    // Where the room holds it (its content asks for more than the area
    // under the band gives), it still wants what it wanted.
    const QSize szoba = LegnagyobbMeret(w).grownBy(keret(w));
    const QSize regi = a.KivantKeret->Hely.size();
    if (meret.width() >= szoba.width() && regi.width() > meret.width())
        meret.setWidth(regi.width());
    if (meret.height() >= szoba.height() && regi.height() > meret.height())
        meret.setHeight(regi.height());
    a.KivantKeret->Hely.setSize(meret);
}

bool AblakElhelyezes::kovetesValasz(const Allapot& a) const { return monotonMs() - a.KovetesIdo <= kValaszIdo; }

void AblakElhelyezes::kivantRogzites(QWidget* w, const QRect& keret)
{
    allapot(w).KivantKeret =
        Allapot::Kivant{keret, KeretTeglalap(foablak_), ProgramKepernyo(foablak_), AblakTerulet().contains(keret)};
}

void AblakElhelyezes::idegenValtozas(QWidget* w, QEvent* e)
{
    Allapot& a = allapot(w);
    if (a.Mozgatas || !w->isVisible() || a.Rejtve || !normalAllapotu(w))
        return;
    // Told where the window system has it (a request refused, a monitor
    // gone from under it): it shows so, and still wants what it wanted.
    if (platform::GeometriaEgyeztetes())
        return;
    const QRect keret = KeretTeglalap(w);
    if (!e->spontaneous()) {
        // The window's own code sized it (its content changed) or put it
        // somewhere: it wants that, and the window manager's answer that
        // follows is no move of its user's.
        // Its answer to the follow moments ago (a layout for the room it
        // got) is not what it wants.
        const bool valasz = kovetesValasz(a);
        keresFeljegyzes(a, w->geometry());
        if (!a.KivantKeret || (e->type() == QEvent::Move && !valasz))
            kivantRogzites(w, QRect(keret.topLeft(), a.KivantKeret ? a.KivantKeret->Hely.size() : keret.size()));
        else if (e->type() == QEvent::Resize && !valasz)
            kivantMeret(w, keret.size());
        return;
    }
    // The window manager's first word on a window the program shows is
    // where it placed it as it mapped it, however late it comes: no user has
    // moved it yet. A place other than the one asked for, or a maximisation
    // one way (kwin's, for a window that came as tall as the area), is a
    // rule of the window manager's own, and the place is asked for again
    // while the window is framed.
    if (e->type() == QEvent::Move && std::exchange(a.Mapolas, false)) {
        if ((a.KertHely && !kozeli(w->geometry().topLeft(), *a.KertHely)) ||
            platform::FelMaximalt(w->windowHandle()))
            a.Athelyezve = kUjraKeresek;
        return;
    }
    // The window manager's answer to what the program asked (a frame it
    // would not give, a place it keeps the title bar on the screen at): the
    // window shows so, and still wants what it wanted.
    if (monotonMs() - a.KeresIdo <= kValaszIdo ||
        std::find(a.Keresek.begin(), a.Keresek.end(), w->geometry()) != a.Keresek.end())
        return;
    // Moved or sized by its user: it wants to stand there.
    kivantRogzites(w, keret);
}

// The service moves a window by its frame: the corner where the frame goes,
// the client size, the frame's margins; that is the frame seen from now on.
void AblakElhelyezes::keretAthelyezes(QWidget* w, const QPoint& keretSarok, const QSize& meret, const QMargins& m)
{
    mozgatas(w, QRect(keretSarok + QPoint(m.left(), m.top()), meret));
    latottKeret(w, QRect(keretSarok, meret.grownBy(m)), m);
}

// What the frame of a shown window is now, as the window manager drew it.
void AblakElhelyezes::latottKeret(QWidget* w, const QRect& keret, const QMargins& m)
{
    Allapot& a = allapot(w);
    a.Latott = keret;
    a.LatottMargo = m;
}

void AblakElhelyezes::keretFeljegyzes(QWidget* w)
{
    const Allapot* a = talal(w);
    if (!w->isVisible() || (a && a->Rejtve) || !normalAllapotu(w))
        return;
    // Not framed yet: the position is the client area's, not the frame's;
    // moved meanwhile by someone else than the service (no window manager
    // frames it), it stands there with the frame it will get.
    if (const QMargins m = sajatKeret(w); !m.isNull())
        latottKeret(w, w->geometry().marginsAdded(m), m);
    else if (a && a->Latott && !a->Mozgatas && w->testAttribute(Qt::WA_Moved))
        latottKeret(w, w->geometry().marginsAdded(keret(w)), keret(w));
}

// The frame's corner goes where the plan puts it: the window is placed by
// its client area, around which the window manager draws the frame. Before
// the window manager has told the frame, `m` is the main window's, and the
// window is placed again with its own once it is known (see eventFilter).
void AblakElhelyezes::kliensHelyre(QWidget* w, const QPoint& keretSarok, const QMargins& m)
{
    const QPoint kliens = keretSarok + QPoint(m.left(), m.top());
    if (w->geometry().topLeft() != kliens)
        mozgatas(w, QRect(kliens, w->size()));
}

// The frame the placement planned for the window (screen coordinates) and
// the frame margins it planned with; the window manager's own frame is
// checked against them as it comes (keretEllenorzes).
void AblakElhelyezes::tervRogzites(QWidget* w, const QRect& terv, const QMargins& m)
{
    Allapot& a = allapot(w);
    a.Terv = terv;
    a.TervKeret = m;
    a.TervIdo = monotonMs();
    // Placed by the program: it wants to stand there.
    kivantRogzites(w, terv);
    varas(Varas::Keretezes, w, [this, w] { keretEllenorzes(w, true); });
}

void AblakElhelyezes::alkalmaz(QWidget* w, const Teglalap& t, const QMargins& m, const QRect& munka)
{
    const QSize meret(t.Width - m.left() - m.right(), t.Height - m.top() - m.bottom());
    Allapot& a = allapot(w);
    // A window that keeps the size its user gave it tells this resize apart.
    const bool volt = std::exchange(a.Mozgatas, true);
    if (meret != w->size()) {
        keresFeljegyzes(a, QRect(w->pos(), meret));
        w->resize(meret);
    }
    // A window that would not take the size planned (its own limits) still
    // stays on the work area.
    const int fw = w->width() + m.left() + m.right();
    const int fh = w->height() + m.top() + m.bottom();
    const QPoint sarok = teruletre(QPoint(t.Left, t.Top), QSize(fw, fh), munka);
    kliensHelyre(w, sarok, m);
    tervRogzites(w, QRect(sarok, QSize(fw, fh)), m);
    latottKeret(w, QRect(sarok, QSize(fw, fh)), m);
    allapot(w).Mozgatas = volt;
}

QRect AblakElhelyezes::KeretHelye(const QWidget* ablak) const
{
    const QMargins m = keret(ablak);
    const Allapot* a = talal(ablak);
    // Shown and framed: where the window manager drew it.
    if (ablak->isVisible() && !(a && a->Rejtve) && !sajatKeret(ablak).isNull())
        return ablak->geometry().marginsAdded(m);
    // Hidden, or shown again and not yet framed: where it was last seen.
    if (a && a->Latott)
        return {a->Latott->topLeft(), ablak->size().grownBy(m)};
    // Never framed: its client area where it was put, the frame around it.
    const QPoint kliens = ablak->isVisible() || ablak->testAttribute(Qt::WA_Moved) ? ablak->geometry().topLeft()
                                                                                   : QPoint(m.left(), m.top());
    return {kliens - QPoint(m.left(), m.top()), ablak->size().grownBy(m)};
}

AblakElhelyezes::AblakElhelyezes(QMainWindow* foablak) : QObject(foablak), foablak_(foablak)
{
    setObjectName(QStringLiteral("AblakElhelyezes"));
    foablak_->installEventFilter(this);
    // A mouse button pressed in a window brings it in front, with or
    // without the keyboard.
    qApp->installEventFilter(this);
    // A list's own ticket takes no keyboard: raised by a click on its title
    // bar, only the window manager's order says so.
    platform::RakasFigyeles(this, [this] { rakasValtozott(); });
    // A list's own ticket offered the keyboard by the window manager (its
    // user clicked it, on its title bar too): the keyboard goes to its list.
    platform::BillentyuzetAjanlas(this, [this](QWindow* ablak) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == ablak && w->isVisible() && talal(w) && nyitottListaja(w)) {
                elolJott(w);
                listajaAktiv(w);
                return;
            }
    });
    // The window manager drew or dropped the main window's borders after it
    // moved or sized it (openbox as it maximises or restores it): its frame
    // is another one, and its windows follow that.
    platform::KeretFigyeles(this, [this](QWindow* ablak) {
        if (ablak != foablak_->windowHandle() || !foablak_->isVisible() || Mozgatja(foablak_))
            return;
        foablakKeretezes();
        emit foablakKeretValtozott();
    });
    // The main window's first order waits until the program is the one in
    // use, whichever of its windows the window manager gives the keyboard
    // first (openbox may give it to the window mapped last, once all are up).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState allapot) {
        if (allapot == Qt::ApplicationActive && elsoSorrend_)
            varas(Varas::FoablakNyugszik, this, [this] { ElolreHozas(); });
    });
    illesztesIdozito_.setSingleShot(true);
    illesztesIdozito_.setInterval(300);
    connect(&illesztesIdozito_, &QTimer::timeout, this, [this] {
        // Not while the user still holds it (a drag across monitors).
        if (platform::EgerGombLenyomva()) {
            illesztesIdozito_.start();
            return;
        }
        if (foablak_->isVisible() && normalAllapotu(foablak_))
            FoablakIllesztes();
    });
    // The main window is fitted again when the monitor under it changes its
    // size, its scale or its work area (a panel added), or goes.
    const auto kepernyoFigyeles = [this](QScreen* s) {
        const auto valtozott = [this, s] {
            if (foablak_->isVisible() && ProgramKepernyo(foablak_) == s)
                illesztesIdozito_.start();
        };
        connect(s, &QScreen::geometryChanged, this, valtozott);
        connect(s, &QScreen::availableGeometryChanged, this, valtozott);
    };
    for (QScreen* s : QGuiApplication::screens())
        kepernyoFigyeles(s);
    connect(qApp, &QGuiApplication::screenAdded, this, kepernyoFigyeles);
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        if (foablak_->isVisible())
            illesztesIdozito_.start();
    });
    // Still for a second after its fit: the next change of the main window
    // moves its windows from where they stand then.
    kovetesIdozito_.setSingleShot(true);
    kovetesIdozito_.setInterval(1000);
    connect(&kovetesIdozito_, &QTimer::timeout, this, [this] {
        // Once the main window stands, a window that answered the follow with
        // a size of its own (a layout for the room it got) and so came off
        // the area or over the band shows on the area under it again: what
        // it shows, not what it wants.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const Allapot* a = talal(w);
            if (a && a->KivantKeret && a->KivantKeret->Teruleten && w != foablak_ && w->isVisible() &&
                !w->isMinimized() && !a->Rejtve && monotonMs() - a->KovetesIdo < 5000) {
                allapot(w).KovetesIdo = monotonMs();
                teruletenTartas(w);
                savAlol(w);
            }
        }
        // The window manager may restack the main window's windows as the
        // user lets it go (kwin raises its whole group): the order is
        // checked again once it stands.
        sorrendKell();
    });
}

AblakElhelyezes* AblakElhelyezes::Keres(const QWidget* ablak)
{
    for (const QWidget* w = ablak; w; w = w->parentWidget())
        if (auto* e = w->findChild<AblakElhelyezes*>(QString(), Qt::FindDirectChildrenOnly))
            return e;
    return nullptr;
}

QRect AblakElhelyezes::MunkaTerulet() const
{
    if (munkaTerulet_)
        return *munkaTerulet_;
    const QScreen* s = ProgramKepernyo(foablak_);
    QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // At a fractional scale a window's client area and each side of its
    // frame are rounded to device pixels apart: the frame may come out a
    // device pixel larger than its logical size says.
    if (const qreal arany = s ? s->devicePixelRatio() : foablak_->devicePixelRatioF(); arany != std::floor(arany))
        r.adjust(0, 0, -1, -1);
    return r;
}

void AblakElhelyezes::SetMunkaTerulet(std::optional<QRect> r) { munkaTerulet_ = r; }

QRect AblakElhelyezes::AblakTerulet() const
{
    const Teglalap t = kvx::AblakTerulet(teglalap(MunkaTerulet()), teglalap(EszkoztarSav()));
    return {t.Left, t.Top, t.Width, t.Height};
}

QMargins AblakElhelyezes::keret(const QWidget* ablak) const
{
    if (const QMargins m = sajatKeret(ablak); !m.isNull())
        return m;
    // Not framed now: it will be framed as it was last time, or like the
    // program's other windows (a maximised main window may have lost its
    // borders).
    if (const Allapot* a = talal(ablak); a && !a->LatottMargo.isNull())
        return a->LatottMargo;
    return ablakKeret_.isNull() ? sajatKeret(foablak_) : ablakKeret_;
}

QMargins AblakElhelyezes::Keret(const QWidget* ablak) const { return keret(ablak); }

QSize AblakElhelyezes::LegnagyobbMeret(const QWidget* ablak) const
{
    const QMargins m = keret(ablak);
    const QRect t = AblakTerulet();
    return {std::max(1, t.width() - m.left() - m.right()), std::max(1, t.height() - m.top() - m.bottom())};
}

// ---------------------------------------------------------------------------
// Events.

bool AblakElhelyezes::eventFilter(QObject* o, QEvent* e)
{
    if (o == foablak_) {
        foablakEsemeny(e);
        return QObject::eventFilter(o, e);
    }
    if (!o->isWidgetType())
        return QObject::eventFilter(o, e);
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::MouseButtonPress) {
        // Pressed in one of the program's windows: the window manager raises
        // it, with or without the keyboard, and it comes first in the order.
        QWidget* ablak = w->window();
        if (ablak != foablak_ && talal(ablak) && programAblak(ablak) && !modalis(ablak)) {
            elolJott(ablak);
            listajaAktiv(ablak);
        }
        return QObject::eventFilter(o, e);
    }
    // A window closed (a question answered among them): the keyboard goes
    // back to another one, which the window manager may raise with it.
    if (e->type() == QEvent::Hide && w->isWindow() &&
        (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
        bezarasIdo_ = monotonMs();
    const Allapot* a = talal(w);
    // A window that shows without asking for a place (the about box) has
    // its turn in the order all the same: it came in front as it opened.
    // Its place is the window manager's, and where it is put, or its user
    // puts it, is where it wants to stand by the main window: unless it
    // asks for a place as it shows, it follows the main window as the others
    // do from there.
    if (!(a && a->Figyelve) && e->type() == QEvent::Show && !e->spontaneous() && w->isWindow() && w != foablak_ &&
        programAblak(w) && !modalis(w) && Keres(w) == this) {
        elolJott(w);
        QTimer::singleShot(0, w, [this, w] {
            if (w->isVisible())
                allapot(w).Figyelve = true;
        });
        return QObject::eventFilter(o, e);
    }
    if (!a || !w->isWindow())
        return QObject::eventFilter(o, e);
    // Its place is the service's to keep: its moves and sizes count.
    const bool helye = a->Figyelve;
    switch (e->type()) {
    case QEvent::Show:
        // Shown again by the window manager (its main window restored): it
        // stands where it stood, and what the window manager does to its
        // frame meanwhile is no move of its user's.
        if (helye) {
            allapot(w).Visszaallitva = e->spontaneous();
            if (e->spontaneous())
                allapot(w).KeresIdo = monotonMs();
        }
        if (!e->spontaneous()) {
            elolJott(w);
            megjelent_ = w;
            megjelenesIdo_ = monotonMs();
            varas(Varas::Stacking, w, [this, w] { ujElol(w); });
        }
        break;
    case QEvent::WindowActivate:
        // Raised by the window manager as the user went to it (its title
        // bar clicked, a key that cycles the windows). An activation that
        // gives the keyboard without raising changes no order, nor one of
        // another window that comes while a window just shown is still on
        // its way to the screen (a late one, on a busy desktop).
        if (w == megjelent_ || monotonMs() - megjelenesIdo_ > kFrissMegjelenes) {
            if (legfelso(w)) {
                elolJott(w);
            } else if (monotonMs() - bezarasIdo_ > kFrissMegjelenes) {
                // kwin may tell of the activation before it raises the
                // window clicked: its raise, when it comes, is its user's.
                kesoAktivalas_ = w;
                kesoAktivalasIdo_ = monotonMs();
            }
        }
        break;
    case QEvent::Hide:
        if (helye)
            keretFeljegyzes(w);
        if (!e->spontaneous())
            allapot(w).Rejtve = true;
        // A question gone, or a window closed: the others stand in their
        // order again.
        sorrendKell();
        break;
    case QEvent::Resize:
        // A window that grew out of its place after it was placed (its
        // content arrived, a longer text) comes back on the area, as little
        // moved as it can be: not one its main window took partly off the
        // screen with it, nor on the window manager's word.
        if (helye && w->isVisible() && !a->Mozgatas && !e->spontaneous() && !platform::GeometriaEgyeztetes() &&
            !AblakTerulet().contains(KeretTeglalap(w)) && MunkaTerulet().contains(KeretTeglalap(foablak_)))
            QTimer::singleShot(0, w, [this, w] {
                const Allapot* x = talal(w);
                if (w->isVisible() && !(x && x->Rejtve))
                    teruletenTartas(w);
            });
        break;
    default:
        break;
    }
    if (!helye)
        return QObject::eventFilter(o, e);
    // A move tells where the client area had to give way to the frame, a
    // paint that the window is on the screen.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Paint) && a->Terv)
        keretEllenorzes(w);
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
        keretFeljegyzes(w);
        idegenValtozas(w, e);
    }
    return QObject::eventFilter(o, e);
}

void AblakElhelyezes::ujraElhelyezes(QWidget* w)
{
    Allapot& a = allapot(w);
    const bool nyitasban = std::exchange(a.Nyitasban, true);
    Elhelyez(w, a.TervElso.value_or(false));
    allapot(w).Nyitasban = nyitasban;
}

QSize AblakElhelyezes::teruletreSzukites(QWidget* w) const
{
    // No window is wider or taller at its smallest than the area it may
    // take (with the frame the window manager really drew): a larger
    // content scrolls inside it.
    const QSize max = LegnagyobbMeret(w);
    if (w->minimumWidth() > max.width())
        w->setMinimumWidth(max.width());
    if (w->minimumHeight() > max.height())
        w->setMinimumHeight(max.height());
    return max;
}

void AblakElhelyezes::teruletenTartas(QWidget* w)
{
    teruletreSzukites(w);
    const QRect terulet = AblakTerulet();
    const QRect most = KeretTeglalap(w);
    if (terulet.contains(most))
        return;
    const QMargins m = keret(w);
    const QSize meret = w->size().boundedTo(LegnagyobbMeret(w)).expandedTo(w->minimumSize());
    keretAthelyezes(w, teruletre(most.topLeft(), meret.grownBy(m), terulet), meret, m);
}

std::optional<QRect> AblakElhelyezes::savAlatt(const QWidget* w, const QRect& keret, QSize meret,
                                               const QMargins& m) const
{
    // A window over the main window's menus and tool bar goes under them,
    // as little moved as it can be, and no taller than the room under them
    // on the work area.
    const QRect sav = EszkoztarSav();
    if (!keret.intersects(sav))
        return std::nullopt;
    const QRect munka = MunkaTerulet();
    const QRect alatta(munka.left(), sav.bottom() + 1, munka.width(), munka.bottom() - sav.bottom());
    if (alatta.height() <= 0)
        return std::nullopt;
    meret = meret.boundedTo(alatta.size().shrunkBy(m)).expandedTo(w->minimumSize());
    return QRect(teruletre(QPoint(keret.left(), alatta.top()), meret.grownBy(m), alatta), meret);
}

void AblakElhelyezes::savAlol(QWidget* w)
{
    const QMargins m = keret(w);
    // Its smallest size, set by the room it had before the band came down,
    // gives way to the room there is now.
    teruletreSzukites(w);
    if (const std::optional<QRect> hova =
            savAlatt(w, KeretTeglalap(w), w->size().boundedTo(LegnagyobbMeret(w)).expandedTo(w->minimumSize()), m))
        keretAthelyezes(w, hova->topLeft(), hova->size(), m);
}

void AblakElhelyezes::keretEllenorzes(QWidget* w, bool helyIs)
{
    Allapot& a = allapot(w);
    if (!w->isVisible() || a.Mozgatas || !a.Terv)
        return;
    if (monotonMs() - a.TervIdo > kKeretezesIdo ||
        (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        a.Terv.reset();
        a.MapolasVarasa(false);
        return;
    }
    // The window manager has framed the window otherwise than it was
    // planned with: the frame goes where the plan put it, as large as the
    // plan made it. While it frames, the frame may show in steps: what
    // still stands a moment later is its frame.
    const QMargins m = sajatKeret(w);
    if (m.isNull())
        return;
    ablakKeret_ = m;
    if (a.TervKeret == m) {
        // Put elsewhere by the window manager's own rule as it was mapped:
        // it asks again for the place it asked for. A window manager that
        // keeps it there is asked no more, and the window stays as it put it.
        if (!helyIs)
            return;
        if (a.Athelyezve > 0 && a.KertHely) {
            // The window manager's maximisation is let go of first: under
            // it, it keeps that side's size and place whatever is asked. It
            // gives the window a size of its own then: the planned one is
            // asked with the place.
            const bool felMax = platform::FelMaximalasFeloldasa(w->windowHandle());
            if (felMax || !kozeli(w->geometry().topLeft(), *a.KertHely)) {
                --a.Athelyezve;
                const QRect hova(*a.KertHely, felMax ? tervMerete(w, *a.Terv, m) : w->size());
                keresFeljegyzes(a, hova);
                platform::KliensHelyKerese(w->windowHandle(), hova.topLeft(),
                                           felMax ? std::optional<QSize>(hova.size()) : std::nullopt);
                return;
            }
            a.Athelyezve = 0;
        }
        // A window manager may let a move go by while it maps the window,
        // and the window keeps the place it asked for: it asks again.
        if (const std::optional<QPoint> valodi = platform::KliensHelye(w->windowHandle());
            valodi && *valodi != w->geometry().topLeft())
            platform::KliensHelyKerese(w->windowHandle(), w->geometry().topLeft());
        // Placed right under the menus and tool bar, it still pokes a few
        // pixels into them: the band grew since (buttons that came with
        // what opened the window), or the frame came otherwise than it was
        // measured while the window opened. It goes under the band.
        savAlol(w);
        return;
    }
    a.TervKeret = m;
    varas(Varas::KeretIgazitas, w, [this, w, m] { keretIgazitas(w, m); });
}

QSize AblakElhelyezes::tervMerete(const QWidget* w, const QRect& terv, const QMargins& m) const
{
    return terv.size().shrunkBy(m).boundedTo(LegnagyobbMeret(w)).expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

void AblakElhelyezes::keretIgazitas(QWidget* w, const QMargins& m)
{
    // By the plan that stands now: placed again meanwhile (its main window
    // framed and put elsewhere), it goes where the last placement put it,
    // never back where an earlier one did.
    const Allapot* a = talal(w);
    if (!w->isVisible() || sajatKeret(w) != m || !a || !a->Terv)
        return;
    const QRect terv = *a->Terv;
    // A window the rules placed as it opened is placed again by them, now
    // with the frame it really got: it stands as it would had the frame
    // been known (a variation opened at start-up as one opened later).
    if (allapot(w).TervElso) {
        ujraElhelyezes(w);
        return;
    }
    teruletreSzukites(w);
    const QSize meret = tervMerete(w, terv, m);
    const QRect terulet = AblakTerulet();
    const QSize keret = meret.grownBy(m);
    const QPoint sarok = teruletre(terv.topLeft(), keret, terulet);
    mozgatas(w, QRect(sarok + QPoint(m.left(), m.top()), meret));
}

// ---------------------------------------------------------------------------
// The main window.

void AblakElhelyezes::foablakEsemeny(QEvent* e)
{
    if (e->type() == QEvent::Show) {
        // The windows shown before the main window are transient for it,
        // but the window manager put it, mapped last, over them. Restored
        // from the task bar, every window stands as it stood, in its order.
        if (!e->spontaneous()) {
            varas(Varas::FoablakNyugszik, this, [this] { ElolreHozas(); });
            // An X window manager that frames it where its client area
            // already stands tells the frame with no move or resize: framed
            // so that it runs off the work area, it is looked at.
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                varas(Varas::Keretezes, this, [this] {
                    if (foablak_->isVisible() && !Mozgatja(foablak_) && foKeretIdo_ < 0 &&
                        !sajatKeret(foablak_).isNull() && !MunkaTerulet().contains(KeretTeglalap(foablak_)))
                        foablakKeretezes();
                });
        } else {
            sorrendKell();
        }
        return;
    }
    if (e->type() == QEvent::ApplicationActivate || e->type() == QEvent::WindowActivate)
        sorrendKell();
    if (e->type() != QEvent::Move && e->type() != QEvent::Resize && e->type() != QEvent::WindowStateChange)
        return;
    // Moved, resized, restored by its user or the window manager: it stays
    // as they left it, partly off the screen or not.
    if (!foablak_->isVisible() || Mozgatja(foablak_) || e->type() == QEvent::WindowStateChange)
        return;
    foablakKeretezes();
}

bool AblakElhelyezes::foablakAllando() const
{
    const std::optional<platform::SzerverAllas> a = platform::SzerverAllasa(foablak_->windowHandle());
    if (!a)
        return true;
    const QRect g = foablak_->geometry();
    if (!kozel(g.left(), a->Kliens.left()) || !kozel(g.top(), a->Kliens.top()) ||
        !kozel(g.width(), a->Kliens.width()) || !kozel(g.height(), a->Kliens.height()))
        return false;
    if (!a->Keret)
        return true;
    const QMargins m = sajatKeret(foablak_);
    return kozel(m.left(), a->Keret->left()) && kozel(m.top(), a->Keret->top()) &&
           kozel(m.right(), a->Keret->right()) && kozel(m.bottom(), a->Keret->bottom());
}

void AblakElhelyezes::foablakKeretezes()
{
    if (!foablakAllando())
        return;
    const QMargins m = sajatKeret(foablak_);
    if (m.isNull() || m == foKeret_)
        return;
    if (foKeretIdo_ < 0)
        foKeretIdo_ = monotonMs();
    foKeret_ = m;
    // Later the frame changes by the user's doing (maximised, the window
    // manager drops the borders): the windows stay where the user has put
    // them.
    if (monotonMs() - foKeretIdo_ > kKeretezesIdo) {
        emit foablakKeretezve();
        return;
    }
    // The window manager has just framed the main window: with its frame it
    // stays on the work area, and the windows placed by its measures before
    // are placed by the true ones.
    varas(Varas::FoablakNyugszik, this, [this] {
        FoablakIllesztes();
        std::vector<QWidget*> ablakok;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const Allapot* a = talal(w);
            if (w != foablak_ && w->isVisible() && programAblak(w) && a && a->Elhelyezve && a->FoKeret != foKeret_)
                ablakok.push_back(w);
        }
        std::sort(ablakok.begin(), ablakok.end(),
                  [this](const QWidget* a, const QWidget* b) { return talal(a)->Sorszam < talal(b)->Sorszam; });
        for (QWidget* w : ablakok)
            ujraElhelyezes(w);
        emit foablakKeretezve();
        ElolreHozas();
    });
}

void AblakElhelyezes::FoablakIllesztes()
{
    const QMargins m = sajatKeret(foablak_);
    const QRect munka = MunkaTerulet();
    // Never larger than the work area with its frame, whatever its own
    // smallest size (a screen scaled to a small logical size).
    const QSize legfeljebb = munka.size().shrunkBy(m);
    if (foablak_->minimumWidth() > legfeljebb.width() || foablak_->minimumHeight() > legfeljebb.height())
        foablak_->setMinimumSize(foablak_->minimumSize().boundedTo(legfeljebb));
    const QRect k = KeretTeglalap(foablak_);
    if (munka.contains(k))
        return;
    // A window manager that holds it maximised one way (kwin, with a window
    // as tall as its screen: on a desktop of monitors it does not tell
    // apart, as tall as all of them) keeps that side's size against the fit:
    // it lets go of it first.
    platform::FelMaximalasFeloldasa(foablak_->windowHandle());
    const QSize keret(std::min(k.width(), munka.width()), std::min(k.height(), munka.height()));
    const QPoint sarok = teruletre(k.topLeft(), keret, munka);
    mozgatas(foablak_, QRect(sarok + QPoint(m.left(), m.top()), keret.shrunkBy(m).expandedTo(foablak_->minimumSize())));
}

void AblakElhelyezes::FoablakValtozas(bool kovet)
{
    // Taken from where it stands, not from a step of the window manager's
    // change that the program has not yet heard the rest of.
    if (!foablakAllando())
        return;
    const QRect most = KeretTeglalap(foablak_);
    const QMargins margo = sajatKeret(foablak_);
    const std::optional<QRect> elozo = std::exchange(foHely_, most);
    const QMargins elozoMargo = std::exchange(foMargo_, margo);
    // Framed for the first time: the frame it was reckoned with before was
    // its client area's, no place of its own. Later the window manager draws
    // or drops its borders as it maximises or restores it, or draws them at
    // another monitor's scale: the frame is where the main window stands,
    // and its windows follow it as they follow any change.
    const bool elsoKeret = elozoMargo.isNull() && !margo.isNull();
    QScreen* kepernyo = ProgramKepernyo(foablak_);
    QScreen* const elozoKepernyo = std::exchange(foKepernyo_, kepernyo);
    const bool masikMonitor = elozoKepernyo && kepernyo != elozoKepernyo;
    // On another monitor it is fitted to that one's work area once the user
    // has let it go.
    if (masikMonitor && foablak_->isVisible() && normalAllapotu(foablak_))
        illesztesIdozito_.start();
    if (!elozo || !foablak_->isVisible() || (most == *elozo && !masikMonitor))
        return;
    std::vector<QWidget*> ablakok;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != foablak_ && w->isVisible() && programAblak(w) && !modalis(w) && !w->isMinimized())
            ablakok.push_back(w);
    // Changed under a question or while the program closes: the windows
    // stay where they are, and want to stand there by the main window's new
    // frame.
    if (!kovet) {
        for (QWidget* w : ablakok)
            if (allapot(w).Figyelve)
                kivantRogzites(w, KeretTeglalap(w));
        return;
    }
    // Framed for the first time: nothing moved, the windows want what they
    // wanted, by the main window's true frame.
    if (elsoKeret) {
        for (QWidget* w : ablakok)
            if (Allapot& a = allapot(w); a.Figyelve && a.KivantKeret)
                a.KivantKeret->Foablak = most;
        return;
    }
    kovetesIdozito_.start();
    // Each where it wants to be, moved by the main window's difference since.
    std::vector<KovetoKivant> kivant;
    std::vector<QSize> meretek;
    const QRect terulet = AblakTerulet();
    for (QWidget* w : ablakok) {
        Allapot& a = allapot(w);
        // A window that has not stood anywhere yet (its window manager has
        // not told where it put it) wants to stand where it stands now.
        if (!a.KivantKeret) {
            const QRect hely = KeretTeglalap(w);
            a.KivantKeret = Allapot::Kivant{hely, *elozo, elozoKepernyo ? elozoKepernyo : kepernyo,
                                            terulet.contains(hely)};
        }
        // The size it wants, no larger than the room on the main window's
        // monitor (the main ticket's size is that room's, laid out by itself).
        const bool foszelveny = AblakFajtaNevbol(w->objectName().toStdString()) == AblakFajta::Foszelveny;
        const QMargins m = keret(w);
        teruletreSzukites(w);
        QSize meret = foszelveny ? w->size() : a.KivantKeret->Hely.size().shrunkBy(m);
        meret = meret.boundedTo(LegnagyobbMeret(w)).expandedTo(w->minimumSize());
        // A window that capped itself for a smaller room it was given on the
        // way may take the size it wants again: it lays itself out for it.
        if (!foszelveny && (meret.width() > w->maximumWidth() || meret.height() > w->maximumHeight()))
            w->setMaximumSize(w->maximumSize().expandedTo(meret));
        meretek.push_back(meret);
        kivant.push_back({teglalap(QRect(a.KivantKeret->Hely.topLeft(), meretek.back().grownBy(m))),
                          teglalap(a.KivantKeret->Foablak), foszelveny, -1, a.KivantKeret->Teruleten});
    }
    for (std::size_t sz = 0; sz < ablakok.size(); ++sz)
        for (std::size_t l = 0; l < ablakok.size(); ++l)
            if (sajatSzelvenye(ablakok[sz], ablakok[l]))
                kivant[sz].Listaja = static_cast<int>(l);
    const std::vector<Teglalap> hova =
        KovetoKeretek(Meretek(), teglalap(MunkaTerulet()), teglalap(terulet), kivant);
    for (std::size_t i = 0; i < ablakok.size(); ++i) {
        QWidget* w = ablakok[i];
        const Allapot& a = allapot(w);
        const QMargins m = keret(w);
        QPoint sarok(hova[i].Left, hova[i].Top);
        QSize meret = meretek[i];
        // Wanted on another monitor: on this one it shows within the area.
        if (a.KivantKeret->Kepernyo != kepernyo)
            sarok = teruletre(sarok, meret.grownBy(m), terulet);
        // Never over the main window's band, not for a moment: under a main
        // window lowered on the screen the area is the whole work area.
        if (a.KivantKeret->Teruleten)
            if (const std::optional<QRect> alatta = savAlatt(w, QRect(sarok, meret.grownBy(m)), meret, m)) {
                sarok = alatta->topLeft();
                meret = alatta->size();
            }
        const QRect cel(sarok + QPoint(m.left(), m.top()), meret);
        if (cel != w->geometry()) {
            allapot(w).KovetesIdo = monotonMs();
            keretAthelyezes(w, sarok, meret, m);
        }
    }
}

// ---------------------------------------------------------------------------
// The order of the windows.

bool AblakElhelyezes::csoportotRendez()
{
    if (ablakkezelo_.isEmpty())
        ablakkezelo_ = platform::AblakkezeloNeve();
    return ablakkezelo_.compare(QStringLiteral("KWin"), Qt::CaseInsensitive) == 0;
}

bool AblakElhelyezes::legfelso(const QWidget* w) const
{
    std::vector<QWindow*> ablakok;
    for (QWidget* x : QApplication::topLevelWidgets())
        if (rendben(x))
            ablakok.push_back(x->windowHandle());
    const std::optional<std::vector<QWindow*>> most = platform::Rendezes(ablakok);
    return most && !most->empty() && most->back() == w->windowHandle();
}

void AblakElhelyezes::elolJott(QWidget* w)
{
    elolreTesz(w);
    sorrendKell();
}

void AblakElhelyezes::elolreTesz(QWidget* w)
{
    // A list's own ticket comes in front with its list right under it.
    if (QWidget* l = nyitottListaja(w); l && talal(l))
        allapot(l).Elol = ++elolSzamlalo_;
    allapot(w).Elol = ++elolSzamlalo_;
}

void AblakElhelyezes::listajaAktiv(QWidget* szelveny)
{
    QWidget* l = nyitottListaja(szelveny);
    if (!l || !l->isEnabled() || l->isMinimized() || QApplication::activeWindow() == l ||
        QApplication::activeModalWidget() || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    platform::IdoFrissitese(l->windowHandle());
    l->activateWindow();
}

QWidget* AblakElhelyezes::kesoAktivalasa() const
{
    QWidget* w = kesoAktivalas_.data();
    return w && w == QApplication::activeWindow() && w->isVisible() && !modalis(w) && talal(w) &&
                   monotonMs() - kesoAktivalasIdo_ < 2 * kFrissMegjelenes
               ? w
               : nullptr;
}

void AblakElhelyezes::rakasValtozott()
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || !foablak_->isVisible() ||
        foablak_->isMinimized())
        return;
    std::vector<QWindow*> ablakok;
    const QWidget* legutobbi = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == foablak_ || !rendben(w) || modalis(w))
            continue;
        ablakok.push_back(w->windowHandle());
        if (const Allapot* a = talal(w); a && (!legutobbi || a->Elol > talal(legutobbi)->Elol))
            legutobbi = w;
    }
    const std::optional<std::vector<QWindow*>> most = platform::Rendezes(ablakok);
    if (!most || most->empty())
        return;
    // A window on top that the program did not bring there, activated by
    // its user before it was raised (kwin), or a list's ticket (which takes
    // no keyboard): its user raised it by its title bar. Not while the
    // window manager is still stacking a window just shown or closed, nor
    // the program's own repair (kwin reverses the group on its way).
    const qint64 ido = monotonMs();
    const bool nyugodt = ido - megjelenesIdo_ > kFrissMegjelenes && ido - bezarasIdo_ > kFrissMegjelenes &&
                         ido - javitasIdo_ > kFrissMegjelenes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != most->back() || w == legutobbi || !talal(w))
            continue;
        const QWidget* lista = nyitottListaja(w);
        if (w == kesoAktivalasa() || (nyugodt && lista && lista != legutobbi)) {
            elolJott(w);
            listajaAktiv(w);
            return;
        }
    }
    sorrendKell();
}

void AblakElhelyezes::parokEgyutt(const std::vector<QWidget*>& kivant, const std::vector<QWindow*>& most)
{
    const auto hol = [&](const QWidget* w) {
        return std::find(most.begin(), most.end(), w->windowHandle()) - most.begin();
    };
    const auto felso = static_cast<std::ptrdiff_t>(most.size()) - 1;
    for (QWidget* sz : kivant) {
        QWidget* l = nyitottListaja(sz);
        if (!l)
            continue;
        const auto il = hol(l), isz = hol(sz);
        if (isz == il + 1 || il > felso || isz > felso)
            continue;
        // The one its user raised stays where it came, the other joins it:
        // on top both raised in their order (a window manager may take a
        // restack under a sibling for a plain lower), elsewhere the one
        // restacked by the other.
        javitasIdo_ = monotonMs();
        if (std::max(il, isz) == felso) {
            if (!elolreJohet(l) || !elolreJohet(sz))
                continue;
            if (isz == felso)
                l->raise();
            sz->raise();
        } else if (isz > il) {
            platform::AlaRendezes(l->windowHandle(), sz->windowHandle());
        } else {
            platform::AlaRendezes(sz->windowHandle(), most[static_cast<std::size_t>(il + 1)]);
        }
    }
}

void AblakElhelyezes::sorrendKell()
{
    if (sorrendVar_)
        return;
    sorrendVar_ = true;
    varas(Varas::Stacking, this, [this] {
        sorrendVar_ = false;
        sorrendEllenorzes();
    });
}

void AblakElhelyezes::ujElol(QWidget* w)
{
    // A window manager may map a window the program opened without a user
    // event of its own (a command from elsewhere, a late answer) under the
    // window in use, or let a raise asked before the map go by: the window
    // just opened comes in front all the same once it is on the screen,
    // its list under it or its own ticket over it. Under kwin the whole
    // order is kept by the repair.
    if (csoportotRendez() || QGuiApplication::applicationState() != Qt::ApplicationActive || !w->isVisible() ||
        w->isMinimized() || !elolreJohet(w))
        return;
    const Allapot* a = talal(w);
    if (!a)
        return;
    std::vector<QWidget*> csoport{w};
    std::vector<QWindow*> ablakok;
    for (QWidget* x : QApplication::topLevelWidgets()) {
        if (x == foablak_ || !rendben(x) || modalis(x))
            continue;
        ablakok.push_back(x->windowHandle());
        if (x == w)
            continue;
        if (sajatSzelvenye(x, w))
            csoport.push_back(x);
        else if (sajatSzelvenye(w, x))
            csoport.insert(csoport.begin(), x);
        // Another window came in front since: that one's turn.
        else if (const Allapot* b = talal(x); b && b->Elol > a->Elol)
            return;
    }
    const std::optional<std::vector<QWindow*>> most = platform::Rendezes(ablakok);
    if (!most || most->size() < csoport.size())
        return;
    bool fent = true;
    for (std::size_t i = 0; i < csoport.size(); ++i)
        fent = fent && (*most)[most->size() - csoport.size() + i] == csoport[i]->windowHandle();
    if (fent)
        return;
    for (QWidget* x : csoport)
        x->raise();
}

void AblakElhelyezes::ElolreHozas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != foablak_ && w->isVisible() && programAblak(w))
            // Shown before the main window, it was taken for a window of its own.
            if (QWindow* h = w->windowHandle())
                platform::TartozasMegerositese(h);
    elsoSorrend_ = QGuiApplication::applicationState() != Qt::ApplicationActive;
    // Put right until it holds: a window manager may let the first way of
    // repairing go by (openbox a restack, with a list rather than the main
    // window given the keyboard), and the other way is tried a moment later.
    sorrendJavitando_ = !elsoSorrend_;
    sorrendEllenorzes(true);
    if (sorrendJavitando_)
        sorrendKell();
}

void AblakElhelyezes::sorrendEllenorzes(bool mindig)
{
    mindig = mindig || sorrendJavitando_;
    // Only while the program is the one in use: never over another
    // program's window the user went to meanwhile.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || !foablak_->isVisible() ||
        foablak_->isMinimized())
        return;
    // A window activated by its user before the window manager raised it
    // (kwin), on top now: it came in front.
    if (QWidget* aktiv = kesoAktivalasa(); aktiv && legfelso(aktiv)) {
        kesoAktivalas_.clear();
        elolreTesz(aktiv);
    }
    // The program's order: the main window under its windows, those in the
    // order they came in front, a list's own ticket right above its list,
    // an open question above them all.
    std::vector<QWidget*> ablakok, kerdesek;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == foablak_ || !rendben(w))
            continue;
        (modalis(w) ? kerdesek : ablakok).push_back(w);
    }
    const auto elol = [this](const QWidget* w) {
        const Allapot* a = talal(w);
        return a ? a->Elol : 0;
    };
    const auto rendez = [&](std::vector<QWidget*>& v) {
        std::stable_sort(v.begin(), v.end(), [&](const QWidget* a, const QWidget* b) { return elol(a) < elol(b); });
    };
    rendez(ablakok);
    rendez(kerdesek);
    std::vector<QWidget*> kivant{foablak_};
    for (QWidget* w : ablakok) {
        bool szelveny = false;
        for (QWidget* l : ablakok)
            szelveny = szelveny || (l != w && sajatSzelvenye(w, l));
        if (szelveny)
            continue;
        kivant.push_back(w);
        for (QWidget* sz : ablakok)
            if (sajatSzelvenye(sz, w))
                kivant.push_back(sz);
    }
    kivant.insert(kivant.end(), kerdesek.begin(), kerdesek.end());

    std::vector<QWindow*> kivantAblakok;
    for (QWidget* w : kivant)
        kivantAblakok.push_back(w->windowHandle());
    const std::optional<std::vector<QWindow*>> most = platform::Rendezes(kivantAblakok);
    if (!most || most->size() != kivantAblakok.size())
        return;
    if (*most == kivantAblakok) {
        javitva_ = false;
        probak_ = 0;
        sorrendJavitando_ = false;
        return;
    }
    // kwin raises a window's whole group (the main window's transients) with
    // it and stacks the group by when each was mapped: every window opened
    // or activated sinks the ones opened before. Under it the program keeps
    // its order itself; the others leave the order as the user made it, and
    // it is only put right as the main window is first shown.
    if (!mindig && !csoportotRendez()) {
        parokEgyutt(kivant, *most);
        return;
    }
    // A window manager that keeps an order of its own against both ways is
    // left to it until the program's order changes: the windows do not
    // shuffle at every click.
    if (kivantAblakok != utolsoKivant_) {
        utolsoKivant_ = kivantAblakok;
        probak_ = 0;
    }
    if (probak_ >= 4) {
        sorrendJavitando_ = false;
        return;
    }
    ++probak_;
    javitasIdo_ = monotonMs();
    // The last repair brought no more windows into their places from the
    // top down: the window manager takes the other way.
    std::size_t helyen = 0;
    while (helyen < most->size() && (*most)[most->size() - 1 - helyen] == kivantAblakok[most->size() - 1 - helyen])
        ++helyen;
    // (kwin raises the main window's whole group with a window raised, in
    // reverse: there the restack is the only way.)
    if (javitva_ && helyen <= helyenVolt_ && !csoportotRendez())
        emeles_ = !emeles_;
    javitva_ = true;
    helyenVolt_ = helyen;
    if (emeles_) {
        // Each from the lowest one out of its place up raised in turn: a
        // window manager that keeps its own order among siblings restacked
        // under one another still raises a window to the top.
        std::size_t i = 1;
        while (i < kivantAblakok.size() && (*most)[i] == kivantAblakok[i])
            ++i;
        for (; i < kivant.size(); ++i)
            if (elolreJohet(kivant[i]))
                kivant[i]->raise();
        return;
    }
    // The top one raised where it is not on top, the others each put right
    // under the one above it, from the top down (a raise moves other windows
    // along under some window managers, a restack under a sibling does not).
    std::vector<QWindow*> v = *most;
    if (v.back() != kivantAblakok.back() && elolreJohet(kivant.back())) {
        kivant.back()->raise();
        std::erase(v, kivantAblakok.back());
        v.push_back(kivantAblakok.back());
    }
    for (std::size_t i = kivantAblakok.size() - 1; i-- > 0;) {
        QWindow* ez = kivantAblakok[i];
        QWindow* felette = kivantAblakok[i + 1];
        const auto hol = std::find(v.begin(), v.end(), ez);
        const auto felso = std::find(v.begin(), v.end(), felette);
        // kwin keeps the main window's windows over it in an order of its
        // own once a raise took the main window over them in its list (a
        // click on one of them): a restack among them holds only when the
        // main window is put under them too, though it shows there.
        if (hol + 1 == felso && !(i == 0 && csoportotRendez()))
            continue;
        platform::AlaRendezes(ez, felette);
        v.erase(hol);
        v.insert(std::find(v.begin(), v.end(), felette), ez);
    }
}

int AblakElhelyezes::KepernyoMagassag() const
{
    if (munkaTerulet_)
        return munkaTerulet_->height();
    const QScreen* s = ProgramKepernyo(foablak_);
    return s ? s->geometry().height() : MunkaTerulet().height();
}

int AblakElhelyezes::StatusSorMagassag() const
{
    const QStatusBar* s = foablak_->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return s && s->isVisible() ? s->height() : 0;
}

QRect AblakElhelyezes::EszkoztarSav() const
{
    const QRect k = KeretTeglalap(foablak_);
    int also = foablak_->mapToGlobal(QPoint(0, 0)).y();
    if (QMenuBar* m = foablak_->menuBar(); m && m->isVisible())
        also = std::max(also, m->mapToGlobal(QPoint(0, m->height())).y());
    for (const QToolBar* t : foablak_->findChildren<QToolBar*>())
        if (t->isVisible() && t->parentWidget() == foablak_)
            also = std::max(also, t->mapToGlobal(QPoint(0, t->height())).y());
    // At a fractional scale the band's bottom and a frame's top are rounded
    // to device pixels apart: a window placed right under the band could
    // come out a device pixel over it.
    if (const qreal arany = foablak_->devicePixelRatioF(); arany != std::floor(arany))
        ++also;
    return {k.left(), k.top(), k.width(), std::max(0, also - k.top())};
}

FoablakMeretek AblakElhelyezes::Meretek() const
{
    // The client area of the placement rules lies under the menu bar: the
    // toolbar is its top.
    const QRect k = KeretTeglalap(foablak_);
    int kliensTeto = foablak_->mapToGlobal(QPoint(0, 0)).y();
    if (QMenuBar* m = foablak_->menuBar(); m && m->isVisible())
        kliensTeto = m->mapToGlobal(QPoint(0, m->height())).y();
    FoablakMeretek f;
    f.Left = k.left();
    f.Top = k.top();
    f.Width = k.width();
    f.Height = k.height();
    f.ClientWidth = foablak_->width();
    f.ClientHeight = k.top() + k.height() - kliensTeto;
    const QRect sav = EszkoztarSav();
    f.ToolBarHeight = std::max(0, sav.top() + sav.height() - kliensTeto);
    f.Image1Top = f.ToolBarHeight;
    const int pont = foablak_->font().pointSize();
    f.MeretSzorzo = pont > 0 ? pont / 8.0 : 1.0;
    return f;
}

// ---------------------------------------------------------------------------
// Placing a window.

void AblakElhelyezes::Elfelejt(QWidget* ablak) { allapot(ablak).Elhelyezve = false; }

void AblakElhelyezes::Elhelyez(QWidget* ablak, bool elolrol)
{
    if (!ablak || ablak == foablak_)
        return;
    if (!allapot(ablak).Figyelve) {
        allapot(ablak).Figyelve = true;
        ablak->installEventFilter(this);
    }
    // Back from the window manager's hiding (its main window restored): it
    // stands where it stood.
    if (ablak->isVisible() && allapot(ablak).Visszaallitva) {
        allapot(ablak).Visszaallitva = false;
        return;
    }
    const AblakFajta fajta = AblakFajtaNevbol(kvx::UtvonalBajtok(ablak->objectName()));
    // A list's ticket (and the draw entry's) may be narrower than it asks,
    // down to its smallest, where its list leaves it no more room beside it.
    const bool szukulhet = fajta == AblakFajta::BontSzelveny || fajta == AblakFajta::HuzSzelveny ||
                           fajta == AblakFajta::HuzBeSzelveny;
    // A dialog as wide as its title: the window manager cuts a title wider
    // than the window. Not such a ticket standing beside its list: a longer
    // title of the line it shows would take it over the list.
    if (qobject_cast<QDialog*>(ablak) && ablak->width() < CimSzelesseg(ablak->windowTitle()) &&
        !(szukulhet && ablak->isVisible() && allapot(ablak).Elhelyezve)) {
        const int w = std::min({CimSzelesseg(ablak->windowTitle()), ablak->maximumWidth(), MunkaTerulet().width()});
        if (w > ablak->width())
            ablak->resize(w, ablak->height());
    }
    // Showing now: the window manager has yet to map it and tell its place.
    if (const QWindow* h = ablak->windowHandle(); !h || !h->isExposed()) {
        allapot(ablak).MapolasVarasa(true);
    }
    const bool ujraMutatva = allapot(ablak).Rejtve;
    if (ablak->isVisible())
        allapot(ablak).Rejtve = false;
    ElhelyezesiKep k;
    k.Fo = Meretek();
    k.MunkaTerulet = teglalap(MunkaTerulet());
    k.Eszkoztar = teglalap(EszkoztarSav());
    k.KarakterSzelesseg = QFontMetrics(foablak_->font()).averageCharWidth();
    if (const QStatusBar* s = foablak_->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        s && s->isVisible())
        k.StatusSorTeto = s->mapToGlobal(QPoint(0, 0)).y();
    // The main ticket has its one place under the toolbar at the main
    // window's left; the other windows keep off it.
    if (fajta == AblakFajta::Foszelveny) {
        Teglalap t = KivantHely(fajta, k, {}, true);
        // As high as the area (its numbers scroll beyond): a little higher
        // up then, so that its bottom stays on the screen.
        const QRect a = AblakTerulet();
        const QMargins m = keret(ablak);
        t.Top = std::max(a.top(), std::min(t.Top, a.bottom() + 1 - (ablak->height() + m.top() + m.bottom())));
        kliensHelyre(ablak, QPoint(t.Left, t.Top), m);
        tervRogzites(ablak, QRect(QPoint(t.Left, t.Top), ablak->size().grownBy(m)), m);
        latottKeret(ablak, QRect(QPoint(t.Left, t.Top), ablak->size().grownBy(m)), m);
        Allapot& all = allapot(ablak);
        all.Elhelyezve = true;
        all.FoKeret = sajatKeret(foablak_);
        return;
    }
    // Shown and placed already: its content changed, and it only stays on
    // the area; the user's place for it stands.
    const bool nyitasAlatt = allapot(ablak).Nyitasban;
    if (!elolrol && ablak->isVisible() && !ujraMutatva && allapot(ablak).Elhelyezve && !nyitasAlatt) {
        // It wants the size its content gave it (not one it took for the
        // room the follow gave it moments ago).
        if (Allapot& a = allapot(ablak); a.KivantKeret && !kovetesValasz(a) && !a.Mozgatas)
            kivantMeret(ablak, KeretTeglalap(ablak).size());
        teruletenTartas(ablak);
        return;
    }
    if (!nyitasAlatt) {
        allapot(ablak).Nyitasban = true;
        QTimer::singleShot(0, ablak, [this, ablak] { allapot(ablak).Nyitasban = false; });
    }
    if (ablak->layout())
        ablak->layout()->activate();
    const QRect terulet = AblakTerulet();
    if (const QSize max = teruletreSzukites(ablak); ablak->width() > max.width() || ablak->height() > max.height()) {
        Allapot& a = allapot(ablak);
        const bool volt = std::exchange(a.Mozgatas, true);
        ablak->resize(ablak->size().boundedTo(max));
        allapot(ablak).Mozgatas = volt;
    }

    // A question is answered and gone in a moment: it takes no place.
    if (!nyitasAlatt || allapot(ablak).Sorszam == 0)
        allapot(ablak).Sorszam = ++sorszam_;
    const qint64 sajatSorszam = allapot(ablak).Sorszam;
    std::vector<QWidget*> nyitott;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == ablak || w == foablak_ || !w->isVisible() || !programAblak(w) || modalis(w))
            continue;
        if (const Allapot* a = talal(w); nyitasAlatt && a && a->Sorszam > sajatSorszam)
            continue;
        NyitottAblak n{AblakFajtaNevbol(kvx::UtvonalBajtok(w->objectName())), teglalap(KeretTeglalap(w))};
        // The main ticket is its numbers: all of it is what one clicks.
        // Another window has its buttons, and another ticket its numbers
        // beside them, kept in sight after the buttons.
        n.Gombok = n.Fajta == AblakFajta::Foszelveny ? std::vector<Teglalap>{n.Hely} : gombok(w);
        if (n.Fajta != AblakFajta::Foszelveny)
            n.Szamok = szamRacs(w);
        n.Felul = felul(w);
        n.Sorok = sorok(w);
        k.Nyitott.push_back(n);
        nyitott.push_back(w);
    }

    const QMargins m = keret(ablak);
    const int kw = m.left() + m.right();
    const int kh = m.top() + m.bottom();
    // Where its frame stands, or stood when it was last shown.
    const QPoint hol = KeretHelye(ablak).topLeft();
    // Such a ticket asks for its whole width, and may become narrower.
    const int szelesseg = szukulhet && ablak->maximumWidth() < QWIDGETSIZE_MAX ? ablak->maximumWidth() : ablak->width();
    const Teglalap most{hol.x(), hol.y(), szelesseg + kw, ablak->height() + kh};
    const int minSzelesseg = szukulhet ? std::min(most.Width, ablak->minimumWidth() + kw) : most.Width;
    // Its own buttons, from its frame's corner.
    const QPoint sarok = ablak->mapToGlobal(QPoint(0, 0)) - QPoint(m.left(), m.top());
    for (Teglalap g : gombok(ablak)) {
        g.Left -= sarok.x();
        g.Top -= sarok.y();
        k.SajatGombok.push_back(g);
    }
    k.Felul = felul(ablak);
    // A window keeps the size its content needs: it is never squeezed to
    // make room (only the area caps it, its content then scrolls).
    // Placed again while it opens (its content arrived, its frame came):
    // by the rule it opened with.
    const bool elso = elolrol || !allapot(ablak).Elhelyezve || (nyitasAlatt && allapot(ablak).TervElso.value_or(false));
    allapot(ablak).TervElso = elso;
    const Elhelyezes e = AblakHelyeAtrendezessel(fajta, k, most, elso, minSzelesseg, most.Height);
    allapot(ablak).Elhelyezve = true;
    const QMargins foKeret = sajatKeret(foablak_);
    allapot(ablak).FoKeret = foKeret;
    alkalmaz(ablak, e.Hely, m, terulet);
    // The open windows that make room for it.
    for (const auto& [i, hely] : e.Kiteresek) {
        allapot(nyitott[i]).FoKeret = foKeret;
        alkalmaz(nyitott[i], hely, keret(nyitott[i]), terulet);
    }
    // A list placed again as it opens, after its own ticket came: the
    // ticket takes its place again too, and the list makes room for it as
    // it did, so that the list stands beside its ticket whatever opened it.
    if (nyitasAlatt)
        for (QWidget* sz : QApplication::topLevelWidgets())
            if (const Allapot* a = talal(sz);
                a && a->Elhelyezve && a->Sorszam > sajatSorszam && sz->isVisible() && sajatSzelvenye(sz, ablak))
                ujraElhelyezes(sz);
    // The window just placed comes in front (a list with its own ticket):
    // where it had to lie over another, its own buttons are in sight. Never
    // over an open question, though. Placed again as it opens, it keeps its
    // turn in the order.
    if (!nyitasAlatt && ablak->isVisible() && elolreJohet(ablak)) {
        ablak->raise();
        elolJott(ablak);
    } else {
        sorrendKell();
    }
}

TartalomGorgeto::TartalomGorgeto(QWidget* tartalom, int minSorok, QWidget* szulo)
    : QScrollArea(szulo), minSorok_(minSorok)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(tartalom);
}

QSize TartalomGorgeto::sizeHint() const
{
    // A content of a set size (no layout of its own) asks for that size.
    const QSize t = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSize()) : QSize();
    const int f = 2 * frameWidth();
    return {t.width() + f + verticalScrollBar()->sizeHint().width(), t.height() + f};
}

QSize TartalomGorgeto::minimumSizeHint() const
{
    const QSize t = widget() ? widget()->minimumSizeHint().expandedTo(QSize(0, widget()->minimumHeight())) : QSize();
    const int f = 2 * frameWidth();
    const int sor = fontMetrics().height();
    // Its whole width: a window is never made so narrow that a column of
    // its content is cut off (the work area caps it, see Elhelyez).
    return {t.width() + f + verticalScrollBar()->sizeHint().width(), std::min(t.height(), minSorok_ * sor) + f};
}

int CimSzelesseg(const QString& cim)
{
    return CimsorSzelesseg(cim);
}

void AblakElhelyezese(QWidget* ablak, bool elolrol)
{
    if (!ablak)
        return;
    if (AblakElhelyezes* e = AblakElhelyezes::Keres(ablak); e && elolrol && !ablak->isVisible()) {
        e->Elfelejt(ablak);
        return;
    }
    if (AblakElhelyezes* e = AblakElhelyezes::Keres(ablak)) {
        e->Elhelyez(ablak, elolrol);
        return;
    }
    // Without a main window the window only stays on its screen.
    const QRect m = kepernyoMunkaTerulete(ablak);
    const QRect r = KeretTeglalap(ablak);
    ablak->move(teruletre(r.topLeft(), r.size(), m));
}

}  // namespace kvx
