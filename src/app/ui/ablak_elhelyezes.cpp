#include "app/ui/ablak_elhelyezes.h"
#include "platform/utvonal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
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
#include <QElapsedTimer>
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

// Set on a window once it has been placed: later showings keep its place.
constexpr char kElhelyezve[] = "kvxElhelyezve";
// Set on a window the service watches for growing out of its place.
constexpr char kFigyelve[] = "kvxFigyelve";
// Set while the service itself moves or resizes a window.
constexpr char kElhelyezes[] = "kvxElhelyezes";
// The frame the last placement gave a window (screen coordinates), and the
// frame margins it was placed with.
constexpr char kTerv[] = "kvxTerv";
constexpr char kTervKeret[] = "kvxTervKeret";
// When the plan was made (ms on the monotonic clock): the window manager
// frames a window within moments; what changes the frame later is the
// user's doing (a maximised window loses its borders).
constexpr char kTervIdo[] = "kvxTervIdo";
constexpr qint64 kKeretezesIdo = 3000;

qint64 monotonMs()
{
    static const QElapsedTimer ora = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return ora.elapsed();
}
// The main window's frame when the window was placed by its measures.
constexpr char kFoKeret[] = "kvxFoKeret";
// The window's frame (screen coordinates) and its margins as they were last
// seen, or planned, while it was shown. A hidden window stands there for the
// placement: the window system may have lost its frame (a window shown again
// is framed anew), and nothing moves a hidden window.
constexpr char kLatottKeret[] = "kvxLatottKeret";
constexpr char kLatottMargo[] = "kvxLatottMargo";
// Set while a window the program hid is hidden, until it is placed again as
// it shows: the window manager's own hiding (a minimised main window takes
// its windows along) leaves it unset, and the window comes back where it was.
constexpr char kRejtve[] = "kvxRejtve";
// Set while the window shows again by the window manager's doing.
constexpr char kVisszaallitva[] = "kvxVisszaallitva";
// Set from a window's placement as it opens until the events of its opening
// are done: what it grows by meanwhile (its content arriving) is part of
// its opening, and it is placed again by its rules. Later growth only keeps
// it on the area.
constexpr char kNyitasban[] = "kvxNyitasban";
// Whether the window's last placement was its first showing's.
constexpr char kTervElso[] = "kvxTervElso";
// The order the windows were placed in as they opened: placed again while
// it opens, a window makes room for those placed before it only, as it did.
constexpr char kSorszam[] = "kvxSorszam";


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

bool felul(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The window is the auxiliary ticket of the list.
bool sajatSzelvenye(const QWidget* szelveny, const QWidget* lista)
{
    const AblakFajta sz = AblakFajtaNevbol(kvx::UtvonalBajtok(szelveny->objectName()));
    const AblakFajta l = AblakFajtaNevbol(kvx::UtvonalBajtok(lista->objectName()));
    return (sz == AblakFajta::BontSzelveny && l == AblakFajta::BontLista) ||
           (sz == AblakFajta::HuzSzelveny && l == AblakFajta::HuzLista);
}

// The frame the placement planned for the window (screen coordinates) and
// the frame margins it planned with; the window manager's own frame is
// checked against them as it comes (AblakElhelyezes::keretEllenorzes).
void tervRogzites(QWidget* w, const QRect& terv, const QMargins& m);

QList<int> keretKep(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }

QMargins margoKepbol(const QVariant& v)
{
    const QList<int> l = v.value<QList<int>>();
    return l.size() == 4 ? QMargins(l[0], l[1], l[2], l[3]) : QMargins();
}

bool normalAllapotu(const QWidget* w)
{
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// What the frame of a shown window is now, as the window manager drew it.
void latottKeret(QWidget* w, const QRect& keret, const QMargins& m)
{
    w->setProperty(kLatottKeret, keret);
    w->setProperty(kLatottMargo, QVariant::fromValue(keretKep(m)));
}

void keretFeljegyzes(QWidget* w)
{
    if (!w->isVisible() || w->property(kRejtve).toBool() || !normalAllapotu(w))
        return;
    // Not framed yet: the position is the client area's, not the frame's.
    if (const QMargins m = sajatKeret(w); !m.isNull())
        latottKeret(w, w->geometry().marginsAdded(m), m);
}

// The frame's corner goes where the plan puts it: the window is placed by
// its client area, around which the window manager draws the frame. Before
// the window manager has told the frame, `m` is the main window's, and the
// window is placed again with its own once it is known (see eventFilter).
void kliensHelyre(QWidget* w, const QPoint& keretSarok, const QMargins& m)
{
    const QPoint kliens = keretSarok + QPoint(m.left(), m.top());
    if (w->geometry().topLeft() != kliens)
        w->setGeometry(QRect(kliens, w->size()));
}

void tervRogzites(QWidget* w, const QRect& terv, const QMargins& m)
{
    w->setProperty(kTerv, terv);
    w->setProperty(kTervKeret, QVariant::fromValue(keretKep(m)));
    w->setProperty(kTervIdo, monotonMs());
    // The window manager tells the frame with no event to the window where
    // the client area keeps its place: looked at a few times as well.
    if (AblakElhelyezes* e = AblakElhelyezes::Keres(w))
        for (qint64 ms : {qint64{100}, qint64{400}, qint64{1200}, kKeretezesIdo})
            QTimer::singleShot(ms, w, [e, w] { e->keretEllenorzes(w, true); });
}

void alkalmaz(QWidget* w, const Teglalap& t, const QMargins& m, const QRect& munka)
{
    const QSize meret(t.Width - m.left() - m.right(), t.Height - m.top() - m.bottom());
    // A window that keeps the size its user gave it tells this resize apart.
    w->setProperty(kElhelyezes, true);
    if (meret != w->size())
        w->resize(meret);
    // A window that would not take the size planned (its own limits) still
    // stays on the work area.
    const int fw = w->width() + m.left() + m.right();
    const int fh = w->height() + m.top() + m.bottom();
    const QPoint sarok = teruletre(QPoint(t.Left, t.Top), QSize(fw, fh), munka);
    kliensHelyre(w, sarok, m);
    tervRogzites(w, QRect(sarok, QSize(fw, fh)), m);
    latottKeret(w, QRect(sarok, QSize(fw, fh)), m);
    w->setProperty(kElhelyezes, false);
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

void KeretHelyre(QWidget* ablak, const QPoint& sarok) { kliensHelyre(ablak, sarok, AblakKeret(ablak)); }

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

QRect AblakElhelyezes::KeretHelye(const QWidget* ablak) const
{
    const QMargins m = keret(ablak);
    // Shown and framed: where the window manager drew it.
    if (ablak->isVisible() && !ablak->property(kRejtve).toBool() && !sajatKeret(ablak).isNull())
        return ablak->geometry().marginsAdded(m);
    // Hidden, or shown again and not yet framed: where it was last seen.
    if (const QVariant v = ablak->property(kLatottKeret); v.isValid())
        return {v.toRect().topLeft(), ablak->size().grownBy(m)};
    // Never framed: its client area where it was put, the frame around it.
    const QPoint kliens = ablak->isVisible() || ablak->testAttribute(Qt::WA_Moved) ? ablak->geometry().topLeft()
                                                                                  : QPoint(m.left(), m.top());
    return {kliens - QPoint(m.left(), m.top()), ablak->size().grownBy(m)};
}

AblakElhelyezes::AblakElhelyezes(QMainWindow* foablak) : QObject(foablak), foablak_(foablak)
{
    setObjectName(QStringLiteral("AblakElhelyezes"));
    foablak_->installEventFilter(this);
    illesztesIdozito_.setSingleShot(true);
    illesztesIdozito_.setInterval(300);
    connect(&illesztesIdozito_, &QTimer::timeout, this, [this] {
        if (foablak_->isVisible() && normalAllapotu(foablak_))
            FoablakIllesztes();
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
    if (const QMargins m = margoKepbol(ablak->property(kLatottMargo)); !m.isNull())
        return m;
    return ablakKeret_.isNull() ? sajatKeret(foablak_) : ablakKeret_;
}

QMargins AblakElhelyezes::Keret(const QWidget* ablak) const { return keret(ablak); }

QSize AblakElhelyezes::LegnagyobbMeret(const QWidget* ablak) const
{
    const QMargins m = keret(ablak);
    const QRect t = AblakTerulet();
    return {std::max(1, t.width() - m.left() - m.right()), std::max(1, t.height() - m.top() - m.bottom())};
}

bool AblakElhelyezes::eventFilter(QObject* o, QEvent* e)
{
    if (o == foablak_) {
        foablakEsemeny(e);
        return QObject::eventFilter(o, e);
    }
    if (!o->isWidgetType())
        return QObject::eventFilter(o, e);
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::Show:
        // Shown again by the window manager (its main window restored): it
        // stands where it stood.
        w->setProperty(kVisszaallitva, e->spontaneous());
        if (!e->spontaneous())
            elolJott(w);
        break;
    case QEvent::WindowActivate:
        elolJott(w);
        break;
    case QEvent::Hide:
        keretFeljegyzes(w);
        if (!e->spontaneous())
            w->setProperty(kRejtve, true);
        break;
    case QEvent::Resize:
        // A window that grew out of its place after it was placed (its
        // content arrived, a longer text) comes back on the area, as little
        // moved as it can be.
        if (w->isVisible() && !w->property(kElhelyezes).toBool() && !AblakTerulet().contains(KeretTeglalap(w)))
            QTimer::singleShot(0, w, [this, w] {
                if (w->isVisible() && !w->property(kRejtve).toBool())
                    teruletenTartas(w);
            });
        break;
    default:
        break;
    }
    // A move tells where the client area had to give way to the frame, a
    // paint that the window is on the screen.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Paint) && w->property(kTerv).isValid())
        keretEllenorzes(w);
    // A list brought forward brings its own ticket along.
    if (e->type() == QEvent::WindowActivate)
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isVisible() && sajatSzelvenye(t, w))
                t->raise();
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
        keretFeljegyzes(w);
    return QObject::eventFilter(o, e);
}

void AblakElhelyezes::ujraElhelyezes(QWidget* w)
{
    const bool nyitasban = w->property(kNyitasban).toBool();
    w->setProperty(kNyitasban, true);
    Elhelyez(w, w->property(kTervElso).toBool());
    w->setProperty(kNyitasban, nyitasban);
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
    const QPoint sarok = teruletre(most.topLeft(), meret.grownBy(m), terulet);
    w->setProperty(kElhelyezes, true);
    w->setGeometry(QRect(sarok + QPoint(m.left(), m.top()), meret));
    latottKeret(w, QRect(sarok, meret.grownBy(m)), m);
    w->setProperty(kElhelyezes, false);
}

void AblakElhelyezes::keretEllenorzes(QWidget* w, bool helyIs)
{
    if (!w->isVisible() || w->property(kElhelyezes).toBool() || !w->property(kTerv).isValid())
        return;
    if (monotonMs() - w->property(kTervIdo).toLongLong() > kKeretezesIdo ||
        (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        w->setProperty(kTerv, QVariant());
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
    if (w->property(kTervKeret).value<QList<int>>() == keretKep(m)) {
        // A window manager may let a move go by while it maps the window,
        // and the window keeps the place it asked for: it asks again.
        if (helyIs)
            if (const std::optional<QPoint> valodi = platform::KliensHelye(w->windowHandle());
                valodi && *valodi != w->geometry().topLeft())
                platform::KliensHelyKerese(w->windowHandle(), w->geometry().topLeft());
        return;
    }
    w->setProperty(kTervKeret, QVariant::fromValue(keretKep(m)));
    QTimer::singleShot(150, w, [this, w, terv = w->property(kTerv).toRect(), m] { keretIgazitas(w, terv, m); });
}

void AblakElhelyezes::keretIgazitas(QWidget* w, const QRect& terv, const QMargins& m)
{
    if (!w->isVisible() || sajatKeret(w) != m)
        return;
    // A window the rules placed as it opened is placed again by them, now
    // with the frame it really got: it stands as it would had the frame
    // been known (a variation opened at start-up as one opened later).
    if (w->property(kTervElso).isValid() && w->isVisible()) {
        ujraElhelyezes(w);
        return;
    }
    teruletreSzukites(w);
    const QSize meret = terv.size()
                            .shrunkBy(m)
                            .boundedTo(LegnagyobbMeret(w))
                            .expandedTo(w->minimumSize())
                            .boundedTo(w->maximumSize());
    const QRect terulet = AblakTerulet();
    const QSize keret = meret.grownBy(m);
    const QPoint sarok = teruletre(terv.topLeft(), keret, terulet);
    w->setProperty(kElhelyezes, true);
    w->setGeometry(QRect(sarok + QPoint(m.left(), m.top()), meret));
    w->setProperty(kElhelyezes, false);
}

void AblakElhelyezes::foablakEsemeny(QEvent* e)
{
    if (e->type() == QEvent::Show) {
        // The windows shown before the main window are transient for it,
        // but the window manager put it, mapped last, over them. (Restored
        // from the task bar, every window stands as it stood.)
        if (!e->spontaneous())
            QTimer::singleShot(0, this, &AblakElhelyezes::ElolreHozas);
        return;
    }
    if (e->type() != QEvent::Move && e->type() != QEvent::Resize && e->type() != QEvent::WindowStateChange)
        return;
    if (!foablak_->isVisible() || foablak_->property(kElhelyezes).toBool())
        return;
    // Restored, moved or resized by its user: once the window manager has
    // done, the main window with its frame is on the work area again (a
    // window manager may restore it to a size it never fitted at).
    if (normalAllapotu(foablak_))
        illesztesIdozito_.start();
    if (e->type() == QEvent::WindowStateChange)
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
    QTimer::singleShot(0, this, [this] {
        FoablakIllesztes();
        const QVariant most = QVariant::fromValue(keretKep(foKeret_));
        std::vector<QWidget*> ablakok;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != foablak_ && w->isVisible() && programAblak(w) && w->property(kElhelyezve).toBool() &&
                w->property(kFoKeret) != most)
                ablakok.push_back(w);
        std::sort(ablakok.begin(), ablakok.end(), [](const QWidget* a, const QWidget* b) {
            return a->property(kSorszam).toLongLong() < b->property(kSorszam).toLongLong();
        });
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
    const QRect k = KeretTeglalap(foablak_);
    if (munka.contains(k))
        return;
    const QSize keret(std::min(k.width(), munka.width()), std::min(k.height(), munka.height()));
    const QPoint sarok = teruletre(k.topLeft(), keret, munka);
    foablak_->setProperty(kElhelyezes, true);
    foablak_->setGeometry(QRect(sarok + QPoint(m.left(), m.top()),
                                keret.shrunkBy(m).expandedTo(foablak_->minimumSize())));
    foablak_->setProperty(kElhelyezes, false);
}

void AblakElhelyezes::elolJott(QWidget* w)
{
    std::erase_if(elolSorrend_, [w](const QPointer<QWidget>& x) { return !x || x == w; });
    elolSorrend_.emplace_back(w);
}

void AblakElhelyezes::ElolreHozas()
{
    // The program's other windows in front of the main window, in the order
    // they came in front, a question in front of them all.
    std::vector<QWidget*> ablakok, modalisak;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == foablak_ || !w->isVisible() || !programAblak(w))
            continue;
        // Shown before the main window, it was taken for a window of its own.
        if (QWindow* h = w->windowHandle())
            platform::TartozasMegerositese(h);
        if (w->isModal() || w == QApplication::activeModalWidget())
            modalisak.push_back(w);
        else
            ablakok.push_back(w);
    }
    const auto hely = [this](const QWidget* w) {
        return std::find(elolSorrend_.begin(), elolSorrend_.end(), w) - elolSorrend_.begin();
    };
    std::stable_sort(ablakok.begin(), ablakok.end(), [&](const QWidget* a, const QWidget* b) { return hely(a) < hely(b); });
    for (QWidget* w : ablakok)
        w->raise();
    for (QWidget* w : modalisak)
        w->raise();
}

bool ElhelyezesAlatt(const QWidget* ablak) { return ablak && ablak->property(kElhelyezes).toBool(); }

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

void AblakElhelyezes::Elhelyez(QWidget* ablak, bool elolrol)
{
    if (!ablak || ablak == foablak_)
        return;
    if (!ablak->property(kFigyelve).toBool()) {
        ablak->setProperty(kFigyelve, true);
        ablak->installEventFilter(this);
    }
    // Back from the window manager's hiding (its main window restored): it
    // stands where it stood.
    if (ablak->isVisible() && ablak->property(kVisszaallitva).toBool()) {
        ablak->setProperty(kVisszaallitva, false);
        return;
    }
    // A dialog as wide as its title: the window manager cuts a title wider
    // than the window.
    if (qobject_cast<QDialog*>(ablak) && ablak->width() < CimSzelesseg(ablak->windowTitle())) {
        const int w = std::min({CimSzelesseg(ablak->windowTitle()), ablak->maximumWidth(), MunkaTerulet().width()});
        if (w > ablak->width())
            ablak->resize(w, ablak->height());
    }
    const bool ujraMutatva = ablak->property(kRejtve).toBool();
    if (ablak->isVisible())
        ablak->setProperty(kRejtve, false);
    const AblakFajta fajta = AblakFajtaNevbol(kvx::UtvonalBajtok(ablak->objectName()));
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
        ablak->setProperty(kElhelyezes, true);
        kliensHelyre(ablak, QPoint(t.Left, t.Top), m);
        tervRogzites(ablak, QRect(QPoint(t.Left, t.Top), ablak->size().grownBy(m)), m);
        latottKeret(ablak, QRect(QPoint(t.Left, t.Top), ablak->size().grownBy(m)), m);
        ablak->setProperty(kElhelyezes, false);
        ablak->setProperty(kElhelyezve, true);
        ablak->setProperty(kFoKeret, QVariant::fromValue(keretKep(sajatKeret(foablak_))));
        return;
    }
    // Shown and placed already: its content changed, and it only stays on
    // the area; the user's place for it stands.
    const bool nyitasAlatt = ablak->property(kNyitasban).toBool();
    if (!elolrol && ablak->isVisible() && !ujraMutatva && ablak->property(kElhelyezve).toBool() && !nyitasAlatt) {
        teruletenTartas(ablak);
        return;
    }
    if (!nyitasAlatt) {
        ablak->setProperty(kNyitasban, true);
        QTimer::singleShot(0, ablak, [ablak] { ablak->setProperty(kNyitasban, false); });
    }
    if (ablak->layout())
        ablak->layout()->activate();
    const QRect terulet = AblakTerulet();
    if (const QSize max = teruletreSzukites(ablak); ablak->width() > max.width() || ablak->height() > max.height()) {
        ablak->setProperty(kElhelyezes, true);
        ablak->resize(ablak->size().boundedTo(max));
        ablak->setProperty(kElhelyezes, false);
    }

    // A question is answered and gone in a moment: it takes no place.
    if (!nyitasAlatt || !ablak->property(kSorszam).isValid())
        ablak->setProperty(kSorszam, ++sorszam_);
    const qint64 sajatSorszam = ablak->property(kSorszam).toLongLong();
    std::vector<QWidget*> nyitott;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == ablak || w == foablak_ || !w->isVisible() || !programAblak(w) || w->isModal() ||
            w == QApplication::activeModalWidget())
            continue;
        if (nyitasAlatt && w->property(kSorszam).toLongLong() > sajatSorszam)
            continue;
        NyitottAblak n{AblakFajtaNevbol(kvx::UtvonalBajtok(w->objectName())), teglalap(KeretTeglalap(w))};
        // The main ticket is its numbers: all of it is what one clicks.
        n.Gombok = n.Fajta == AblakFajta::Foszelveny ? std::vector<Teglalap>{n.Hely} : gombok(w);
        n.Felul = felul(w);
        k.Nyitott.push_back(n);
        nyitott.push_back(w);
    }

    const QMargins m = keret(ablak);
    const int kw = m.left() + m.right();
    const int kh = m.top() + m.bottom();
    // Where its frame stands, or stood when it was last shown.
    const QPoint hol = KeretHelye(ablak).topLeft();
    // A list's ticket asks for its whole width, and may become narrower
    // down to its smallest where its list leaves it no more room beside it.
    const bool szukulhet = fajta == AblakFajta::BontSzelveny || fajta == AblakFajta::HuzSzelveny;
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
    const bool elso = elolrol || !ablak->property(kElhelyezve).toBool() ||
                      (nyitasAlatt && ablak->property(kTervElso).toBool());
    ablak->setProperty(kTervElso, elso);
    const Elhelyezes e = AblakHelyeAtrendezessel(fajta, k, most, elso, minSzelesseg, most.Height);
    ablak->setProperty(kElhelyezve, true);
    const QVariant foKeret = QVariant::fromValue(keretKep(sajatKeret(foablak_)));
    ablak->setProperty(kFoKeret, foKeret);
    alkalmaz(ablak, e.Hely, m, terulet);
    // The open windows that make room for it.
    for (const auto& [i, hely] : e.Kiteresek) {
        nyitott[i]->setProperty(kFoKeret, foKeret);
        alkalmaz(nyitott[i], hely, keret(nyitott[i]), terulet);
    }
    // The window just placed is in front: where it had to lie over another,
    // its own buttons are in sight. Never over an open question, though.
    // Placed again as it opens, it comes in front only if it is still the
    // last to have come.
    if (nyitasAlatt) {
        ujraElore(ablak);
    } else if (ablak->isVisible() && elolreJohet(ablak)) {
        eloreHoz(ablak);
        elolJott(ablak);
        for (int ms : {150, 500})
            QTimer::singleShot(ms, ablak, [this, ablak] { ujraElore(ablak); });
    }
}

void AblakElhelyezes::eloreHoz(QWidget* w)
{
    w->raise();
    // A list comes with its own ticket over it: the two are worked together.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && sajatSzelvenye(t, w))
            t->raise();
}

void AblakElhelyezes::ujraElore(QWidget* w)
{
    // Only while the program is the one in use (never over another
    // program's window the user went to meanwhile), while the window or its
    // list is still the last to have come in front, and over no open
    // question: a list's ticket that the window manager put under its list
    // comes over it.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || !w->isVisible())
        return;
    const QWidget* utolso = elolSorrend_.empty() ? nullptr : elolSorrend_.back().data();
    if (!utolso || (utolso != w && !sajatSzelvenye(w, utolso)))
        return;
    for (QWidget* masik : QApplication::topLevelWidgets()) {
        if (masik == w || !masik->isVisible())
            continue;
        QWidget* szelveny = sajatSzelvenye(w, masik) ? w : sajatSzelvenye(masik, w) ? masik : nullptr;
        QWidget* lista = szelveny == w ? masik : w;
        if (szelveny && elolreJohet(szelveny) &&
            platform::AlattaVan(szelveny->windowHandle(), lista->windowHandle()).value_or(false))
            szelveny->raise();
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
    if (elolrol && !ablak->isVisible()) {
        ablak->setProperty(kElhelyezve, false);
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
