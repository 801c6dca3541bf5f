#include "platform/ablakkezelo.h"

#include <QGuiApplication>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace kvx::platform {

bool X11Valasztando(const QByteArray& qpaPlatform, const QByteArray& waylandDisplay,
                    const QByteArray& sessionTipus, const QByteArray& display)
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

qreal arany(const QWindow* ablak, const QScreen* s)
{
    if (s && s != ablak->screen())
        return s->devicePixelRatio() > 0 ? s->devicePixelRatio() : 1.0;
    return ablak->devicePixelRatio() > 0 ? ablak->devicePixelRatio() : 1.0;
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
    return LogikaiHely(ablak, p);
}

void KliensHelyKerese(QWindow* ablak, const QPoint& hely)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->handle())
        return;
    const QPoint p = EszkozHely(ablak, hely);
    const uint32_t ertekek[] = {static_cast<uint32_t>(p.x()), static_cast<uint32_t>(p.y())};
    xcb_configure_window(c, static_cast<xcb_window_t>(ablak->winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         ertekek);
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

std::optional<bool> AlattaVan(QWindow* ablak, QWindow* masik)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !masik || !ablak->handle() || !masik->handle())
        return std::nullopt;
    const xcb_window_t a = legfelsoOs(c, static_cast<xcb_window_t>(ablak->winId()));
    const xcb_window_t b = legfelsoOs(c, static_cast<xcb_window_t>(masik->winId()));
    const xcb_window_t gyoker = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, gyoker), nullptr);
    if (!r)
        return std::nullopt;
    const xcb_window_t* gyerekek = xcb_query_tree_children(r);
    const int n = xcb_query_tree_children_length(r);
    int ia = -1, ib = -1;
    for (int i = 0; i < n; ++i) {
        if (gyerekek[i] == a)
            ia = i;
        if (gyerekek[i] == b)
            ib = i;
    }
    std::free(r);
    if (ia < 0 || ib < 0)
        return std::nullopt;
    return ia < ib;
}

void TartozasMegerositese(QWindow* ablak)
{
    xcb_connection_t* c = x11Kapcsolat();
    if (!c || !ablak || !ablak->transientParent() || !ablak->handle())
        return;
    const auto szulo = static_cast<xcb_window_t>(ablak->transientParent()->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ablak->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &szulo);
    xcb_flush(c);
}

}  // namespace kvx::platform
