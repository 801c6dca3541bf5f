#include "platform/ablakkezelo.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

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
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void TartozasMegerositese(QWindow* ablak)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !ablak || !ablak->transientParent() || !ablak->handle())
        return;
    xcb_connection_t* c = x11->connection();
    const auto szulo = static_cast<xcb_window_t>(ablak->transientParent()->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ablak->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &szulo);
    xcb_flush(c);
}

}  // namespace kvx::platform
