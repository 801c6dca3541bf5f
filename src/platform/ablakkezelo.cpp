#include "platform/ablakkezelo.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QPointF>
#include <QRect>
#include <QScreen>
#include <QSizeF>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <map>
#include <set>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kvx::platform {

// What the window manager did not carry out, for a reader of the program's
// output (QT_LOGGING_RULES="kavarex.ablak.debug=true").
Q_LOGGING_CATEGORY(lcAblak, "kavarex.ablak", QtWarningMsg)

bool X11Valasztando(const QByteArray& qpaPlatform,
                    const QByteArray& waylandDisplay,
                    const QByteArray& sessionTipus,
                    const QByteArray& display)
{
    if (!qpaPlatform.isEmpty() || display.isEmpty())
        return false;
    return !waylandDisplay.isEmpty() || sessionTipus == "wayland";
}

void PlatformValasztas()
{
    if (X11Valasztando(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
                       qgetenv("DISPLAY")))
        // Wayland itself only where the X11 platform cannot start (no
        // XWayland after all, or no xcb plugin): a program that runs with
        // its windows unplaced is better than none.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

namespace {

// The X connection, where the program runs on X11.
xcb_connection_t* x11Kapcsolat()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The server's atom of the name (XCB_ATOM_NONE where it cannot tell).
xcb_atom_t atomja(xcb_connection_t* c, const char* nev)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nev)), nev), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The X server counts device pixels, Qt's geometry logical ones: a scaled
// screen keeps its top-left corner and scales the distances from it. A
// point goes by the screen it lies on (a window being moved to another
// monitor is still the old one's), by the window's own screen where it
// lies on none.
const QScreen* eszkozPontKepernyoje(const QWindow* ablak, const QPoint& eszkoz)
{
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const QRect nativ(g.topLeft(), (QSizeF(g.size()) * s->devicePixelRatio()).toSize());
        if (nativ.contains(eszkoz))
            return s;
    }
    return ablak->screen();
}

const QScreen* logikaiPontKepernyoje(const QWindow* ablak, const QPoint& logikai)
{
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry().contains(logikai))
            return s;
    return ablak->screen();
}

qreal ablakArany(const QWindow* a) { return a->devicePixelRatio() > 0 ? a->devicePixelRatio() : 1.0; }

qreal arany(const QWindow* ablak, const QScreen* s)
{
    if (s && s != ablak->screen())
        return s->devicePixelRatio() > 0 ? s->devicePixelRatio() : 1.0;
    return ablakArany(ablak);
}

// A point of the window's own place in the server's pixels and back. Qt
// maps a window's place by the screen it has the window on, wherever the
// point lies: a window that hangs over the edge of its monitor has its
// corner in the other monitor's logical pixels.
QPointF sajatEszkoz(const QWindow* ablak, QPointF logikai)
{
    const QPointF o = ablak->screen() ? QPointF(ablak->screen()->geometry().topLeft()) : QPointF();
    return (logikai - o) * arany(ablak, nullptr) + o;
}

QPointF sajatLogikai(const QWindow* ablak, QPointF eszkoz)
{
    const QPointF o = ablak->screen() ? QPointF(ablak->screen()->geometry().topLeft()) : QPointF();
    return (eszkoz - o) / arany(ablak, nullptr) + o;
}

}  // namespace

void IdoFrissitese(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak)
        return;
    // An empty append to a property of the program's own window: the
    // server answers with a property notification stamped with its time,
    // which the platform takes as the program's time.
    static constexpr char kNev[] = "_KAVAREX_IDO";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kNev - 1, kNev), nullptr);
    if (!r)
        return;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(ablak->winId()), r->atom,
                        XCB_ATOM_CARDINAL, 32, 0, nullptr);
    std::free(r);
    xcb_flush(c);
}

QPoint LogikaiHely(const QWindow* ablak, const QPoint& eszkoz)
{
    const QScreen* s = eszkozPontKepernyoje(ablak, eszkoz);
    const QPointF o = s ? QPointF(s->geometry().topLeft()) : QPointF();
    return ((QPointF(eszkoz) - o) / arany(ablak, s) + o).toPoint();
}

QPoint EszkozHely(const QWindow* ablak, const QPoint& logikai)
{
    const QScreen* s = logikaiPontKepernyoje(ablak, logikai);
    const QPointF o = s ? QPointF(s->geometry().topLeft()) : QPointF();
    return ((QPointF(logikai) - o) * arany(ablak, s) + o).toPoint();
}

std::optional<QPoint> KliensHelye(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return std::nullopt;
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(ablak->winId()), gyoker, 0, 0), nullptr);
    if (!r)
        return std::nullopt;
    const QPoint p(r->dst_x, r->dst_y);
    std::free(r);
    return sajatLogikai(ablak, p).toPoint();
}

std::optional<QMargins> VartKeret(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak)
        return std::nullopt;
    const auto atom = [c](const char* n) { return atomja(c, n); };
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t keres = atom("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t keret = atom("_NET_FRAME_EXTENTS");
    // Only a window manager that says it answers the question is asked.
    bool tamogatja = false;
    if (xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, gyoker, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr)) {
        const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_atom_t));
        tamogatja = std::find(a, a + n, keres) != a + n;
        std::free(r);
    }
    if (!tamogatja || keres == XCB_ATOM_NONE || keret == XCB_ATOM_NONE)
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(ablak->winId());
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = keres;
    xcb_send_event(c, 0, gyoker, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    // The window manager sets the property on the window in a moment.
    for (int i = 0; i < 50; ++i) {
        if (xcb_get_property_reply_t* r =
                xcb_get_property_reply(c, xcb_get_property(c, 0, w, keret, XCB_ATOM_CARDINAL, 0, 4), nullptr)) {
            const bool van = r->format == 32 && xcb_get_property_value_length(r) == 16;
            QMargins m;
            if (van) {
                const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
                const qreal k = ablakArany(ablak);
                const auto l = [k](uint32_t x) { return static_cast<int>(std::lround(x / k)); };
                m = QMargins(l(v[0]), l(v[2]), l(v[1]), l(v[3]));
            }
            std::free(r);
            if (van)
                return m;
        }
        usleep(10000);
    }
    return std::nullopt;
}

void KliensHelyKerese(QWindow* ablak, const QPoint& hely, std::optional<QSize> meret)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return;
    const QPoint p = sajatEszkoz(ablak, hely).toPoint();
    uint16_t mit = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    std::vector<uint32_t> ertekek{static_cast<uint32_t>(p.x()), static_cast<uint32_t>(p.y())};
    if (meret) {
        const QSize m = (QSizeF(*meret) * ablakArany(ablak)).toSize();
        mit |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        ertekek.push_back(static_cast<uint32_t>(std::max(1, m.width())));
        ertekek.push_back(static_cast<uint32_t>(std::max(1, m.height())));
    }
    xcb_configure_window(c, static_cast<xcb_window_t>(ablak->winId()), mit, ertekek.data());
    xcb_flush(c);
}

namespace {

// The window's ancestor right under the root: the frame the window manager
// put it in, or the window itself.
xcb_window_t legfelsoOs(xcb_connection_t* c, xcb_window_t w)
{
    for (int melyseg = 0; melyseg < 16; ++melyseg) {
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!r)
            return w;
        const xcb_window_t szulo = r->parent;
        const xcb_window_t gyoker = r->root;
        std::free(r);
        if (szulo == gyoker || szulo == XCB_WINDOW_NONE)
            return w;
        w = szulo;
    }
    return w;
}

}  // namespace

namespace {

// The frames under the root window, the lowest first.
std::optional<std::vector<xcb_window_t>> gyokerSorrend(xcb_connection_t* c)
{
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, gyoker), nullptr);
    if (!r)
        return std::nullopt;
    const xcb_window_t* gyerekek = xcb_query_tree_children(r);
    std::vector<xcb_window_t> v(gyerekek, gyerekek + xcb_query_tree_children_length(r));
    std::free(r);
    return v;
}

bool lekepezve(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool igen = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return igen;
}

}  // namespace

std::optional<bool> AlattaVan(QWindow* ablak, QWindow* masik)
{
    if (!ablak || !masik)
        return std::nullopt;
    const std::optional<std::vector<QWindow*>> s = Rendezes({ablak, masik});
    if (!s || s->size() != 2)
        return std::nullopt;
    return s->front() == ablak;
}

std::optional<std::vector<QWindow*>> Rendezes(const std::vector<QWindow*>& ablakok)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c)
        return std::nullopt;
    const std::optional<std::vector<xcb_window_t>> gyerekek = gyokerSorrend(c);
    if (!gyerekek)
        return std::nullopt;
    std::vector<std::pair<std::ptrdiff_t, QWindow*>> hely;
    for (QWindow* a : ablakok) {
        if (!a || !a->handle())
            continue;
        const auto w = static_cast<xcb_window_t>(a->winId());
        if (!lekepezve(c, w))
            continue;
        const auto i = std::find(gyerekek->begin(), gyerekek->end(), legfelsoOs(c, w));
        if (i != gyerekek->end())
            hely.emplace_back(i - gyerekek->begin(), a);
    }
    std::sort(hely.begin(), hely.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<QWindow*> v;
    for (const auto& [i, a] : hely)
        v.push_back(a);
    return v;
}

void AlaRendezes(QWindow* ablak, QWindow* felette)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !felette || !ablak->handle() || !felette->handle())
        return;
    const xcb_screen_t* kepernyo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const char nev[] = "_NET_RESTACK_WINDOW";
    xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nev - 1, nev), nullptr);
    if (!a)
        return;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(ablak->winId());
    e.type = a->atom;
    std::free(a);
    e.data.data32[0] = 1;  // from an application
    e.data.data32[1] = static_cast<uint32_t>(felette->winId());
    e.data.data32[2] = XCB_STACK_MODE_BELOW;
    xcb_send_event(c, 0, kepernyo->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

void TartozasMegerositese(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->transientParent() || !ablak->handle())
        return;
    const auto szulo = static_cast<xcb_window_t>(ablak->transientParent()->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ablak->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &szulo);
    xcb_flush(c);
}

namespace {

// Set while the widget is told its window's place and size.
bool egyeztetesAlatt = false;

// The widget's place and size against its window's, which Qt reckons from
// the server's at the window's present scale.
void widgetEgyeztetes(QWidget* w)
{
    QWindow* ablak = w->windowHandle();
    if (!ablak || !ablak->handle() || !w->isVisible())
        return;
    const bool volt = std::exchange(egyeztetesAlatt, true);
    const QRect g = ablak->geometry();
    if (g.size() != w->size()) {
        QResizeEvent e(g.size(), w->size());
        QCoreApplication::sendEvent(ablak, &e);
    }
    // A window's pos() is its frame's; its geometry() is its client area's,
    // as its window's is.
    if (const QPoint p = w->geometry().topLeft(); g.topLeft() != p) {
        QMoveEvent e(g.topLeft(), p);
        QCoreApplication::sendEvent(ablak, &e);
    }
    egyeztetesAlatt = volt;
}

// The window's client area in the X server's pixels, as the server has it.
std::optional<QRect> szerverTeglalap(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_get_geometry_cookie_t gk = xcb_get_geometry(c, w);
    const xcb_translate_coordinates_cookie_t hk = xcb_translate_coordinates(c, w, gyoker, 0, 0);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, gk, nullptr);
    xcb_translate_coordinates_reply_t* h = xcb_translate_coordinates_reply(c, hk, nullptr);
    std::optional<QRect> r;
    if (g && h)
        r = QRect(h->dst_x, h->dst_y, g->width, g->height);
    std::free(g);
    std::free(h);
    return r;
}


// Qt's idea of the window's client area, in the server's pixels.
QRect qtTeglalap(const QWindow* a)
{
    const QRect g = a->geometry();
    return {sajatEszkoz(a, g.topLeft()).toPoint(), (QSizeF(g.size()) * ablakArany(a)).toSize()};
}

// Apart by more than a scale's rounding.
bool elter(const QRect& a, const QRect& b)
{
    constexpr int kTures = 2;
    return std::abs(a.x() - b.x()) > kTures || std::abs(a.y() - b.y()) > kTures ||
           std::abs(a.width() - b.width()) > kTures || std::abs(a.height() - b.height()) > kTures;
}

// What a window manager that leaves a request undone is to send: a
// synthetic ConfigureNotify with the client area's place on the screen and
// its size (server's pixels). Qt takes the place of a synthetic one as it
// stands.
void bejelentes(xcb_connection_t* c, xcb_window_t w, const QRect& r)
{
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = w;
    e.window = w;
    e.above_sibling = XCB_WINDOW_NONE;
    e.x = static_cast<int16_t>(r.x());
    e.y = static_cast<int16_t>(r.y());
    e.width = static_cast<uint16_t>(r.width());
    e.height = static_cast<uint16_t>(r.height());
    // The server sends an event of 32 bytes whatever its kind.
    char puffer[32] = {};
    static_assert(sizeof e <= sizeof puffer);
    std::memcpy(puffer, &e, sizeof e);
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_STRUCTURE_NOTIFY, puffer);
    xcb_flush(c);
}

// A window the window manager places (not a menu, a tool tip or another
// window that goes round it).
bool kezelt(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    return w->isVisible() && !w->isMinimized() && t != Qt::Popup && t != Qt::ToolTip && t != Qt::Desktop &&
           !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint) && w->windowHandle() &&
           w->windowHandle()->handle();
}

class GeometriaKoveto : public QObject {
public:
    explicit GeometriaKoveto(QObject* szulo) : QObject(szulo) { setObjectName(QStringLiteral("kvxGeometriaKoveto")); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show)
            w->setProperty(kArany, w->devicePixelRatioF());
        // Placed, about to be mapped.
        if (e->type() == QEvent::Show && w->windowType() == Qt::Popup)
            if (auto* m = qobject_cast<QMenu*>(w))
                menuHelyre(m);
        // Sent once the screen change is handled, which follows the place
        // and size it came with; the widget still has the size it had.
        if (e->type() == QEvent::ScreenChangeInternal)
            QTimer::singleShot(0, w, [this, w, meret = w->size()] { kepernyoValtas(w, meret); });
        // A move or resize of the program's own is sent at once; the window
        // system's answer comes as a spontaneous one.
        else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !e->spontaneous() && kezelt(w))
            kerelem(w);
        return false;
    }

private:
    // The window manager answers within moments; one busy with its user's
    // move, animating, or on a loaded machine may take a few. The server's
    // geometry counts once two reads agree.
    static constexpr int kElsoOlvasas = 250;
    static constexpr int kUjraOlvasas = 400;
    static constexpr int kOlvasasok = 6;
    static constexpr int kEgyeztetes = 150;

    struct Kerelem {
        int Sorszam = 0;
        int Olvasas = 0;
        int Bejelentesek = 0;
        std::optional<QRect> Elozo;
    };

    void kerelem(QWidget* w)
    {
        auto [i, uj] = kerelmek_.try_emplace(w);
        if (uj)
            connect(w, &QObject::destroyed, this, [this, w] { kerelmek_.erase(w); });
        Kerelem& k = i->second;
        k.Olvasas = 0;
        k.Bejelentesek = 0;
        k.Elozo.reset();
        QTimer::singleShot(kElsoOlvasas, w, [this, w, n = ++k.Sorszam] { olvasas(w, n); });
    }

    void olvasas(QWidget* w, int sorszam)
    {
        const auto i = kerelmek_.find(w);
        // A later request has a read of its own.
        if (i == kerelmek_.end() || i->second.Sorszam != sorszam)
            return;
        Kerelem& k = i->second;
        xcb_connection_t* c = x11Kapcsolat();
        QWindow* a = w->windowHandle();
        if (!c || !kezelt(w) || !a)
            return;
        const auto id = static_cast<xcb_window_t>(a->winId());
        const std::optional<QRect> szerver = szerverTeglalap(c, id);
        if (!szerver)
            return;
        if (!elter(*szerver, qtTeglalap(a))) {
            egyeztetes(w);
            return;
        }
        if (k.Elozo != szerver && ++k.Olvasas < kOlvasasok) {
            k.Elozo = szerver;
            QTimer::singleShot(kUjraOlvasas, w, [this, w, sorszam] { olvasas(w, sorszam); });
            return;
        }
        // Told once and again, Qt keeps its own: nothing more to do.
        if (k.Bejelentesek++ >= 2)
            return;
        qCDebug(lcAblak) << "the window manager left" << w->objectName() << "at" << *szerver << "not at"
                         << qtTeglalap(a) << "(server pixels)";
        bejelentes(c, id, *szerver);
        // Qt gives its window the geometry, then the widget takes it from
        // the window (it may keep the one it asked for where the window was
        // last told the same).
        QTimer::singleShot(kEgyeztetes, w, [this, w, sorszam] { olvasas(w, sorszam); });
    }

    // Where the window system took a shown window to a monitor of another
    // scale (the window manager placed it there, its monitor went), Qt
    // keeps its size in the server's pixels, so that it comes twice as
    // large or half as large in the program's: it keeps the size it had in
    // the program's, as a window the program moves there does. Not while
    // its user drags it across, which the window manager's answer follows.
    void kepernyoValtas(QWidget* w, QSize meret)
    {
        const QVariant elozo = w->property(kArany);
        w->setProperty(kArany, w->devicePixelRatioF());
        egyeztetes(w);
        if (elozo.isValid() && elozo.toReal() != w->devicePixelRatioF() && kezelt(w) &&
            w->testAttribute(Qt::WA_Mapped) && w->size() != meret && !EgerGombLenyomva()) {
            qCDebug(lcAblak) << w->objectName() << "keeps its size" << meret << "on" << w->screen()->name();
            // No size of its own code's: it keeps the one it had.
            const bool volt = std::exchange(egyeztetesAlatt, true);
            w->resize(meret);
            egyeztetesAlatt = volt;
        }
    }

    static constexpr char kArany[] = "kvxArany";

    // A window that hangs over the edge of its monitor into a monitor of
    // another scale has its corner in that monitor's logical pixels: Qt
    // maps its points to the screen by that monitor, and a menu of its menu
    // bar comes off its title by the difference, or on the other monitor at
    // that one's scale. It opens right under its title on the window's
    // monitor, coming in at that monitor's sides.
    static void menuHelyre(QMenu* menu)
    {
        QWidget* ablak = menu->parentWidget() ? menu->parentWidget()->window() : nullptr;
        const QWindow* h = ablak ? ablak->windowHandle() : nullptr;
        QScreen* s = h ? h->screen() : nullptr;
        if (!s || !ablak->isVisible())
            return;
        const QPoint sarok = h->geometry().topLeft();
        const QScreen* masik = QGuiApplication::screenAt(sarok);
        if (!masik || masik == s || masik->devicePixelRatio() == s->devicePixelRatio())
            return;
        QMenuBar* sav = nullptr;
        for (QMenuBar* b : ablak->findChildren<QMenuBar*>())
            if (b->isVisible() && b->window() == ablak && b->actions().contains(menu->menuAction()))
                sav = b;
        if (!sav)
            return;
        // The title's bottom left from the window's corner, in the server's
        // pixels by the window's own scale, and the menu's size at it.
        const QRect cim = sav->actionGeometry(menu->menuAction());
        const qreal k = ablakArany(h);
        const QPointF o = s->geometry().topLeft();
        const QPointF eszkoz =
            o + (QPointF(sarok) - o) * k + QPointF(sav->mapTo(ablak, cim.bottomLeft() + QPoint(0, 1))) * k;
        const QSizeF meret = QSizeF(menu->size()) * k;
        const QRectF monitor(o, QSizeF(s->geometry().size()) * k);
        const qreal x =
            std::clamp(eszkoz.x(), monitor.left(), std::max(monitor.left(), monitor.right() - meret.width()));
        const qreal y =
            std::clamp(eszkoz.y(), monitor.top(), std::max(monitor.top(), monitor.bottom() - meret.height()));
        const QPoint hely = (o + (QPointF(x, y) - o) / k).toPoint();
        if (menu->screen() != s)
            menu->setScreen(s);
        if (menu->pos() != hely)
            menu->move(hely);
    }

    void egyeztetes(QWidget* w)
    {
        if (const QWindow* a = w->windowHandle(); a && a->geometry() != w->geometry())
            qCDebug(lcAblak) << w->objectName() << "stands at" << a->geometry() << "not at" << w->geometry();
        widgetEgyeztetes(w);
    }

    std::map<const QWidget*, Kerelem> kerelmek_;
};

}  // namespace

namespace {

// Looks at the X events of one kind that reach the program, beside Qt,
// for as long as its context lives; it never takes one from Qt.
class XcbFigyelo : public QObject, public QAbstractNativeEventFilter {
public:
    XcbFigyelo(QObject* kontextus, std::uint8_t fajta) : QObject(kontextus), fajta_(fajta)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~XcbFigyelo() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& tipus, void* uzenet, qintptr*) override
    {
        if (tipus != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(uzenet);
        if ((e->response_type & 0x7f) == fajta_)
            esemeny(e);
        return false;
    }

protected:
    virtual void esemeny(const xcb_generic_event_t* e) = 0;

private:
    std::uint8_t fajta_;
};

// Calls back, queued, when a property of a window changes: one call for the
// burst of changes one act of the window manager makes.
class TulajdonsagFigyelo : public XcbFigyelo {
public:
    // `ablak` names the window whose property counts; XCB_WINDOW_NONE any.
    TulajdonsagFigyelo(QObject* kontextus, xcb_window_t ablak, xcb_atom_t nev, std::function<void(xcb_window_t)> valtozott)
        : XcbFigyelo(kontextus, XCB_PROPERTY_NOTIFY), ablak_(ablak), nev_(nev), valtozott_(std::move(valtozott))
    {
    }

protected:
    void esemeny(const xcb_generic_event_t* e) override
    {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom != nev_ || (ablak_ != XCB_WINDOW_NONE && p->window != ablak_))
            return;
        // Called once Qt has handled the event itself (it reads the
        // property anew when asked next).
        if (varva_.insert(p->window).second)
            QTimer::singleShot(0, this, [this, w = p->window] {
                varva_.erase(w);
                valtozott_(w);
            });
    }

private:
    xcb_window_t ablak_;
    xcb_atom_t nev_;
    std::function<void(xcb_window_t)> valtozott_;
    std::set<xcb_window_t> varva_;
};

}  // namespace

void RakasFigyeles(QObject* kontextus, std::function<void()> valtozott)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !kontextus)
        return;
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t lista = atomja(c, "_NET_CLIENT_LIST_STACKING");
    if (lista == XCB_ATOM_NONE)
        return;
    // The root window's property changes come to the program as well as
    // the events Qt already asked for there.
    if (xcb_get_window_attributes_reply_t* t =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, gyoker), nullptr)) {
        if (!(t->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const uint32_t maszk = t->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, gyoker, XCB_CW_EVENT_MASK, &maszk);
            xcb_flush(c);
        }
        std::free(t);
    }
    new TulajdonsagFigyelo(kontextus, gyoker, lista, [valtozott = std::move(valtozott)](xcb_window_t) { valtozott(); });
}

namespace {

// Calls back, queued, when the window manager offers one of the program's
// windows the keyboard (the ICCCM's WM_TAKE_FOCUS message).
class FokuszFigyelo : public XcbFigyelo {
public:
    FokuszFigyelo(QObject* kontextus, xcb_atom_t protokollok, xcb_atom_t fokusz, std::function<void(QWindow*)> ajanlat)
        : XcbFigyelo(kontextus, XCB_CLIENT_MESSAGE), protokollok_(protokollok), fokusz_(fokusz),
          ajanlat_(std::move(ajanlat))
    {
    }

protected:
    void esemeny(const xcb_generic_event_t* e) override
    {
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->format != 32 || m->type != protokollok_ || m->data.data32[0] != fokusz_)
            return;
        QTimer::singleShot(0, this, [this, w = m->window] {
            for (QWindow* a : QGuiApplication::allWindows())
                if (a->handle() && static_cast<xcb_window_t>(a->winId()) == w) {
                    ajanlat_(a);
                    return;
                }
        });
    }

private:
    xcb_atom_t protokollok_;
    xcb_atom_t fokusz_;
    std::function<void(QWindow*)> ajanlat_;
};

}  // namespace

void BillentyuzetAjanlas(QObject* kontextus, std::function<void(QWindow*)> ajanlat)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !kontextus)
        return;
    const xcb_atom_t protokollok = atomja(c, "WM_PROTOCOLS");
    const xcb_atom_t fokusz = atomja(c, "WM_TAKE_FOCUS");
    if (protokollok == XCB_ATOM_NONE || fokusz == XCB_ATOM_NONE)
        return;
    new FokuszFigyelo(kontextus, protokollok, fokusz, std::move(ajanlat));
}

void KeretFigyeles(QObject* kontextus, std::function<void(QWindow*)> valtozott)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !kontextus)
        return;
    const xcb_atom_t keret = atomja(c, "_NET_FRAME_EXTENTS");
    if (keret == XCB_ATOM_NONE)
        return;
    // The program's windows tell their property changes to Qt, and so to
    // the program, from the start.
    new TulajdonsagFigyelo(kontextus, XCB_WINDOW_NONE, keret, [valtozott = std::move(valtozott)](xcb_window_t w) {
        for (QWindow* a : QGuiApplication::allWindows())
            if (a->handle() && static_cast<xcb_window_t>(a->winId()) == w) {
                valtozott(a);
                return;
            }
    });
}

bool GeometriaEgyeztetes() { return egyeztetesAlatt; }

void GeometriaKovetes()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!x11Kapcsolat() || !app ||
        app->findChild<GeometriaKoveto*>(QStringLiteral("kvxGeometriaKoveto"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new GeometriaKoveto(app));
}

std::optional<QRect> SzerverKliens(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return std::nullopt;
    const std::optional<QRect> r = szerverTeglalap(c, static_cast<xcb_window_t>(ablak->winId()));
    if (!r)
        return std::nullopt;
    return QRect(LogikaiHely(ablak, r->topLeft()), (QSizeF(r->size()) / ablakArany(ablak)).toSize());
}

std::optional<SzerverAllas> SzerverAllasa(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(ablak->winId());
    const xcb_atom_t nev = atomja(c, "_NET_FRAME_EXTENTS");
    const xcb_get_property_cookie_t kk = xcb_get_property(c, 0, w, nev, XCB_ATOM_CARDINAL, 0, 4);
    const std::optional<QRect> r = szerverTeglalap(c, w);
    SzerverAllas a;
    if (xcb_get_property_reply_t* k = xcb_get_property_reply(c, kk, nullptr)) {
        if (k->format == 32 && xcb_get_property_value_length(k) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(k));
            const qreal arany = ablakArany(ablak);
            const auto l = [arany](uint32_t x) { return static_cast<int>(std::lround(x / arany)); };
            a.Keret = QMargins(l(v[0]), l(v[2]), l(v[1]), l(v[3]));
        }
        std::free(k);
    }
    if (!r)
        return std::nullopt;
    a.Kliens = QRect(sajatLogikai(ablak, r->topLeft()).toPoint(), (QSizeF(r->size()) / ablakArany(ablak)).toSize());
    return a;
}

namespace {

struct FelMaximalasAtomok {
    xcb_atom_t Allapot, Fuggoleges, Vizszintes;
};

std::optional<FelMaximalasAtomok> felMaximalasAtomok(xcb_connection_t* c)
{
    const FelMaximalasAtomok a{atomja(c, "_NET_WM_STATE"), atomja(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                               atomja(c, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    if (a.Allapot == XCB_ATOM_NONE || a.Fuggoleges == XCB_ATOM_NONE || a.Vizszintes == XCB_ATOM_NONE)
        return std::nullopt;
    return a;
}

// Maximised in one direction only, as the window's _NET_WM_STATE has it.
bool felMaximalt(xcb_connection_t* c, xcb_window_t w, const FelMaximalasAtomok& a)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, a.Allapot, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (!r)
        return false;
    const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    const int n = r->format == 32 ? xcb_get_property_value_length(r) / static_cast<int>(sizeof(xcb_atom_t)) : 0;
    const bool fel = (std::find(v, v + n, a.Fuggoleges) != v + n) != (std::find(v, v + n, a.Vizszintes) != v + n);
    std::free(r);
    return fel;
}

}  // namespace

bool FelMaximalt(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return false;
    const std::optional<FelMaximalasAtomok> a = felMaximalasAtomok(c);
    return a && felMaximalt(c, static_cast<xcb_window_t>(ablak->winId()), *a);
}

bool FelMaximalasFeloldasa(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return false;
    const std::optional<FelMaximalasAtomok> a = felMaximalasAtomok(c);
    const auto w = static_cast<xcb_window_t>(ablak->winId());
    if (!a || !felMaximalt(c, w, *a))
        return false;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = a->Allapot;
    e.data.data32[0] = 0;  // remove
    e.data.data32[1] = a->Fuggoleges;
    e.data.data32[2] = a->Vizszintes;
    e.data.data32[3] = 1;  // from an application
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, gyoker, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}

bool EgerGombLenyomva()
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c)
        return false;
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, gyoker), nullptr);
    const bool lenyomva =
        r && (r->mask & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3));
    std::free(r);
    return lenyomva;
}

std::optional<QWindow*> AblakkezeloAktivAblaka(const std::vector<QWindow*>& ablakok)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c)
        return std::nullopt;
    static constexpr char kNev[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kNev - 1, kNev), nullptr);
    const xcb_atom_t atom = a ? a->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(a);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, gyoker, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!r || r->format != 32 || xcb_get_property_value_length(r) < 4) {
        std::free(r);
        return std::nullopt;
    }
    xcb_window_t aktiv = 0;
    std::memcpy(&aktiv, xcb_get_property_value(r), sizeof aktiv);
    std::free(r);
    for (QWindow* w : ablakok)
        if (w && w->handle() && static_cast<xcb_window_t>(w->winId()) == aktiv)
            return w;
    return nullptr;
}

QString AblakkezeloNeve()
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c)
        return {};
    const auto atom = [c](const char* nev) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(nev), nev), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    };
    const auto tulajdonsag = [c](xcb_window_t w, xcb_atom_t nev, xcb_atom_t tipus) {
        QByteArray v;
        if (xcb_get_property_reply_t* r =
                xcb_get_property_reply(c, xcb_get_property(c, 0, w, nev, tipus, 0, 256), nullptr)) {
            v = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            std::free(r);
        }
        return v;
    };
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QByteArray w = tulajdonsag(gyoker, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (w.size() < 4)
        return {};
    xcb_window_t ablak = 0;
    std::memcpy(&ablak, w.constData(), sizeof ablak);
    return QString::fromUtf8(tulajdonsag(ablak, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

}  // namespace kvx::platform
