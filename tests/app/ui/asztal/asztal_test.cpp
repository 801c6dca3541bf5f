// The program's windows on a desktop with a window manager: an X server of
// the test's own (Xvfb), a window manager on it (openbox, xfwm4 or
// metacity), and the program body in a process of its own
// (kavarex_asztal_seged), worked with the X server's mouse and keyboard as
// a user works it. What the tests read is what the window manager made of
// the windows: their stacking order, their states and their frames. Some
// screens are scaled as a desktop scales them (an Xft.dpi resource, or
// QT_SCALE_FACTOR): the helper tells every place in the X server's pixels.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <csignal>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window manager: a plain, standards-following one; one that frames
// dialogs with borders of their own and maximises a main window as large as
// the screen; one that keeps a newly mapped window from taking the focus
// (and the front) unless the user asked for it.
// And one of the tests' own that refuses every move and resize the program
// asks for once a window is mapped, and says nothing of it (as some do while
// their user moves a window).
enum class Ablakkezelo { Openbox, Xfwm4, Metacity, Kwin, Merev };

// The desktop's sans-serif family (tests/fixtures/fontconfig): Debian's
// default, or the one a machine with fonts-noto-core installed resolves to.
enum class Betuk { DejaVu, Noto, Cantarell };

struct Kepernyo {
    int Meret;  // text size
    int Szel, Mag;
    Ablakkezelo Kezelo = Ablakkezelo::Openbox;
    // A scaled screen: the desktop's Xft.dpi resource (144 for 150%), or
    // Qt's own scale factor from the environment.
    int Dpi = 0;
    int Skala = 0;
    Betuk Betu = Betuk::DejaVu;

    double Arany() const { return Skala ? Skala : Dpi ? Dpi / 96.0 : 1.0; }
};

const char* kezeloNeve(Ablakkezelo a)
{
    switch (a) {
    case Ablakkezelo::Openbox: return "openbox";
    case Ablakkezelo::Xfwm4: return "xfwm4";
    case Ablakkezelo::Metacity: return "metacity";
    case Ablakkezelo::Kwin: return "kwin";
    case Ablakkezelo::Merev: return "merev";
    }
    return "";
}

void PrintTo(const Kepernyo& k, std::ostream* os)
{
    *os << "size " << k.Meret << " on " << k.Szel << "x" << k.Mag << " under " << kezeloNeve(k.Kezelo);
    if (k.Dpi)
        *os << ", Xft.dpi " << k.Dpi;
    if (k.Skala)
        *os << ", QT_SCALE_FACTOR " << k.Skala;
    if (k.Betu == Betuk::Noto)
        *os << ", Noto Sans";
    if (k.Betu == Betuk::Cantarell)
        *os << ", Cantarell";
}

std::string nev(const ::testing::TestParamInfo<Kepernyo>& i)
{
    const Kepernyo& k = i.param;
    std::string n = "Meret" + std::to_string(k.Meret) + "_" + std::to_string(k.Szel) + "x" + std::to_string(k.Mag);
    if (k.Kezelo != Ablakkezelo::Openbox)
        n += std::string("_") + kezeloNeve(k.Kezelo);
    if (k.Dpi)
        n += "_dpi" + std::to_string(k.Dpi);
    if (k.Skala)
        n += "_skala" + std::to_string(k.Skala);
    if (k.Betu == Betuk::Noto)
        n += "_Noto";
    if (k.Betu == Betuk::Cantarell)
        n += "_Cantarell";
    return n;
}

std::string teglalap(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

// How a failed comparison shows a frame.
QT_BEGIN_NAMESPACE
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << teglalap(r);
}

void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << "x" << s.height();
}
QT_END_NAMESPACE

namespace {

// Waits until the condition holds; false when it did not in time.
bool varj(const std::function<bool()>& feltetel, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!feltetel()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A window of the program as the program tells it.
struct ProgramAblak {
    QString Nev;
    xcb_window_t Id = 0;
    bool Modalis = false;
    QString Cim;
};

// The test's side of the X server: what the window manager says of the
// windows, and the server's mouse and keyboard.
class XSzerver {
public:
    explicit XSzerver(const QByteArray& kijelzo)
    {
        c_ = xcb_connect(kijelzo.constData(), nullptr);
        if (xcb_connection_has_error(c_))
            return;
        gyoker_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~XSzerver()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    XSzerver(const XSzerver&) = delete;
    XSzerver& operator=(const XSzerver&) = delete;

    bool Rendben() const { return c_ && !xcb_connection_has_error(c_); }
    xcb_window_t Gyoker() const { return gyoker_; }

    xcb_atom_t Atom(const char* n)
    {
        if (auto i = atomok_.find(n); i != atomok_.end())
            return i->second;
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(n)), n), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        atomok_[n] = a;
        return a;
    }

    // A property of 32-bit values.
    std::vector<uint32_t> Tulajdonsag(xcb_window_t w, const char* n, xcb_atom_t tipus)
    {
        std::vector<uint32_t> ertek;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, Atom(n), tipus, 0, 4096), nullptr);
        if (r && r->format == 32) {
            const auto* p = static_cast<const uint32_t*>(xcb_get_property_value(r));
            ertek.assign(p, p + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return ertek;
    }

    // The managed windows, bottom first, as the window manager says.
    std::vector<xcb_window_t> EwmhSorrend()
    {
        const std::vector<uint32_t> t = Tulajdonsag(gyoker_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
        return {t.begin(), t.end()};
    }

    // The managed windows, bottom first, as the server stacks them: the
    // order of their frames under the root window. Some window managers
    // update their own list late or out of order.
    std::vector<xcb_window_t> Sorrend()
    {
        const std::vector<xcb_window_t> keretek = Gyerekek(gyoker_);
        std::vector<std::pair<std::size_t, xcb_window_t>> v;
        for (uint32_t w : Tulajdonsag(gyoker_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
            const auto i = std::find(keretek.begin(), keretek.end(), KeretAblak(w));
            if (i != keretek.end())
                v.emplace_back(static_cast<std::size_t>(i - keretek.begin()), w);
        }
        std::sort(v.begin(), v.end());
        std::vector<xcb_window_t> s;
        for (const auto& [i, w] : v)
            s.push_back(w);
        return s;
    }

    // The window's ancestor right under the root: the frame the window
    // manager put it in (or the window itself, unframed).
    xcb_window_t KeretAblak(xcb_window_t w)
    {
        for (int melyseg = 0; melyseg < 16; ++melyseg) {
            xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
            if (!r)
                return w;
            const xcb_window_t szulo = r->parent;
            std::free(r);
            if (szulo == gyoker_ || szulo == XCB_WINDOW_NONE)
                return w;
            w = szulo;
        }
        return w;
    }

    // Shown: mapped, and so are the windows it lies in.
    bool Lathato(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool igen = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return igen;
    }

    // The time of the user's last action in the window as its program told
    // the window manager (on the window named for it, where there is one);
    // none when the program told none.
    std::optional<uint32_t> FelhasznaloIdo(xcb_window_t w)
    {
        const std::vector<uint32_t> idoAblak = Tulajdonsag(w, "_NET_WM_USER_TIME_WINDOW", XCB_ATOM_WINDOW);
        const std::vector<uint32_t> t =
            Tulajdonsag(idoAblak.empty() ? w : idoAblak.front(), "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL);
        if (t.empty())
            return std::nullopt;
        return t.front();
    }

    // From now on the server tells this connection of every window a
    // program hides (withdraws: its program tells the root window so).
    void ElrejtesFigyeles()
    {
        const uint32_t maszk[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_change_window_attributes(c_, gyoker_, XCB_CW_EVENT_MASK, maszk);
        xcb_flush(c_);
    }

    // How often the window was hidden since the last call.
    int Elrejtesek(xcb_window_t w)
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_UNMAP_NOTIFY)
                ++elrejtve_[reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window];
            std::free(e);
        }
        return std::exchange(elrejtve_[w], 0);
    }

    // Minimised as its title bar's button does it.
    void Ikonizalas(xcb_window_t w)
    {
        Kerelem(w, "WM_CHANGE_STATE", {3});  // IconicState
    }

    bool Ikonizalt(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        const std::vector<uint32_t> wm = Tulajdonsag(w, "WM_STATE", Atom("WM_STATE"));
        return std::find(t.begin(), t.end(), Atom("_NET_WM_STATE_HIDDEN")) != t.end() ||
               (!wm.empty() && wm.front() == 3);
    }

    bool Felul(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        return std::find(t.begin(), t.end(), Atom("_NET_WM_STATE_ABOVE")) != t.end();
    }

    xcb_window_t Tartozik(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
        return t.empty() ? 0 : t.front();
    }

    // The window with the frame the window manager drew around it, in
    // screen coordinates.
    QRect Keret(xcb_window_t w)
    {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, gyoker_, 0, 0), nullptr);
        QRect r;
        if (g && t) {
            const std::vector<uint32_t> k = Tulajdonsag(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
            const int bal = k.size() == 4 ? static_cast<int>(k[0]) : 0;
            const int jobb = k.size() == 4 ? static_cast<int>(k[1]) : 0;
            const int fent = k.size() == 4 ? static_cast<int>(k[2]) : 0;
            const int lent = k.size() == 4 ? static_cast<int>(k[3]) : 0;
            r = QRect(t->dst_x - bal, t->dst_y - fent, g->width + bal + jobb, g->height + fent + lent);
        }
        std::free(g);
        std::free(t);
        return r;
    }

    QRect MunkaTerulet()
    {
        const std::vector<uint32_t> t = Tulajdonsag(gyoker_, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
        if (t.size() >= 4)
            return QRect(static_cast<int>(t[0]), static_cast<int>(t[1]), static_cast<int>(t[2]),
                         static_cast<int>(t[3]));
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        return QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
    }

    bool AblakkezeloFut() { return AblakkezeloAblak() != 0; }

    // The window the running window manager names itself by; 0 without one.
    uint32_t AblakkezeloAblak()
    {
        const std::vector<uint32_t> t = Tulajdonsag(gyoker_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        return t.empty() ? 0 : t.front();
    }

    void Kattintas(QPoint p)
    {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, gyoker_, static_cast<int16_t>(p.x()),
                            static_cast<int16_t>(p.y()), 0);
        xcb_flush(c_);
        QThread::msleep(60);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        QThread::msleep(30);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        QThread::msleep(60);
    }

    // Two clicks in quick succession, as a double-click.
    void KetszeresKattintas(QPoint p)
    {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, gyoker_, static_cast<int16_t>(p.x()),
                            static_cast<int16_t>(p.y()), 0);
        xcb_flush(c_);
        QThread::msleep(60);
        for (int i = 0; i < 2; ++i) {
            xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c_);
            QThread::msleep(20);
            xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c_);
            QThread::msleep(40);
        }
    }

    void Billentyu(uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int db = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(db)), nullptr);
        xcb_keycode_t kod = 0;
        if (r) {
            const xcb_keysym_t* s = xcb_get_keyboard_mapping_keysyms(r);
            for (int i = 0; i < db * r->keysyms_per_keycode && !kod; ++i)
                if (s[i] == keysym)
                    kod = static_cast<xcb_keycode_t>(setup->min_keycode + i / r->keysyms_per_keycode);
        }
        std::free(r);
        ASSERT_NE(kod, 0);
        xcb_test_fake_input(c_, XCB_KEY_PRESS, kod, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, kod, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        QThread::msleep(60);
    }

    // Another program's window, shown and then activated as a task bar
    // activates it.
    xcb_window_t IdegenAblak(const QRect& hely)
    {
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const xcb_window_t w = xcb_generate_id(c_);
        const uint32_t ertekek[] = {s->white_pixel};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, gyoker_, static_cast<int16_t>(hely.x()),
                          static_cast<int16_t>(hely.y()), static_cast<uint16_t>(hely.width()),
                          static_cast<uint16_t>(hely.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual,
                          XCB_CW_BACK_PIXEL, ertekek);
        const char cim[] = "Egy másik program";
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof cim - 1, cim);
        xcb_map_window(c_, w);
        xcb_flush(c_);
        return w;
    }

    // A panel along the screen's bottom edge, `magassag` pixels high, that
    // the window manager keeps the windows off (a task bar coming on).
    xcb_window_t Panel(int magassag)
    {
        const QRect k = KepernyoTeglalap();
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const xcb_window_t w = xcb_generate_id(c_);
        const uint32_t ertekek[] = {s->black_pixel};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, gyoker_, 0, static_cast<int16_t>(k.height() - magassag),
                          static_cast<uint16_t>(k.width()), static_cast<uint16_t>(magassag), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, XCB_CW_BACK_PIXEL, ertekek);
        const uint32_t dokk = Atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dokk);
        const uint32_t sav[] = {0, 0, 0, static_cast<uint32_t>(magassag)};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, Atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, sav);
        const uint32_t resz[] = {0, 0, 0, static_cast<uint32_t>(magassag), 0, 0, 0, 0, 0, 0, 0,
                                 static_cast<uint32_t>(k.width() - 1)};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                            resz);
        xcb_map_window(c_, w);
        xcb_flush(c_);
        return w;
    }

    // Closed as its title bar's close button closes it (from a pager).
    void BezarasKerese(xcb_window_t w) { Kerelem(w, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2}); }

    // The window manager offers to close the window (its title bar shows a
    // close button).
    // The window the window manager shows active.
    xcb_window_t AktivAblak()
    {
        const std::vector<uint32_t> t = Tulajdonsag(gyoker_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        return t.empty() ? 0 : t.front();
    }

    bool Bezarhato(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM);
        return std::find(t.begin(), t.end(), Atom("_NET_WM_ACTION_CLOSE")) != t.end();
    }

    // The window's own word on its close button (the Motif hints some
    // window managers draw their buttons by): with the functions named,
    // close among them (with "all", close not taken away).
    bool CsukoGombja(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "_MOTIF_WM_HINTS", Atom("_MOTIF_WM_HINTS"));
        constexpr uint32_t kFunkciok = 1, kMind = 1, kBezaras = 32;
        if (t.size() < 2 || !(t[0] & kFunkciok))
            return true;
        return (t[1] & kMind) ? !(t[1] & kBezaras) : (t[1] & kBezaras) != 0;
    }

    void Aktivalas(xcb_window_t w)
    {
        // From a pager or task bar.
        Kerelem(w, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
    }

    // Maximised or restored as its title bar's button does it.
    void Maximalas(xcb_window_t w, bool be)
    {
        Kerelem(w, "_NET_WM_STATE",
                {be ? 1u : 0u, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
    }

    bool Maximalt(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        return std::find(t.begin(), t.end(), Atom("_NET_WM_STATE_MAXIMIZED_VERT")) != t.end();
    }

    // Maximised both ways, as its title bar's button shows it (kwin holds a
    // window as tall as its screen maximised vertically only, and shows it
    // as a normal one).
    bool TeljesenMaximalt(xcb_window_t w)
    {
        const std::vector<uint32_t> t = Tulajdonsag(w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        return Maximalt(w) && std::find(t.begin(), t.end(), Atom("_NET_WM_STATE_MAXIMIZED_HORZ")) != t.end();
    }

    // The window's frame to the top-left corner and its client area to the
    // size, as a pager asks it.
    void Meretezes(xcb_window_t w, QPoint sarok, QSize meret)
    {
        // North-west gravity, x, y, width and height given, from a pager.
        Kerelem(w, "_NET_MOVERESIZE_WINDOW",
                {1u | 0xfu << 8 | 2u << 12, static_cast<uint32_t>(sarok.x()), static_cast<uint32_t>(sarok.y()),
                 static_cast<uint32_t>(meret.width()), static_cast<uint32_t>(meret.height())});
    }

    // The window's client area to the size, where it stands (a pager's
    // request gives a place by a gravity some window managers move the
    // window by).
    void Atmeretezes(xcb_window_t w, QSize meret)
    {
        const uint32_t ertekek[] = {static_cast<uint32_t>(meret.width()), static_cast<uint32_t>(meret.height())};
        xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, ertekek);
        xcb_flush(c_);
    }

    // A drag with the mouse's first button held.
    void Huzas(QPoint honnan, QPoint hova)
    {
        const auto mozgas = [&](QPoint p) {
            xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, gyoker_, static_cast<int16_t>(p.x()),
                                static_cast<int16_t>(p.y()), 0);
            xcb_flush(c_);
            QThread::msleep(40);
        };
        mozgas(honnan);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        QThread::msleep(60);
        for (int i = 1; i <= 10; ++i)
            mozgas(honnan + (hova - honnan) * i / 10);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        QThread::msleep(100);
    }

    // The screen in the server's pixels.
    QRect KepernyoTeglalap()
    {
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        return QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
    }

    // The client area of the window in screen coordinates.
    QRect Kliens(xcb_window_t w)
    {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, gyoker_, 0, 0), nullptr);
        QRect r;
        if (g && t)
            r = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return r;
    }

    // The window's children, bottom first.
    std::vector<xcb_window_t> Gyerekek(xcb_window_t w)
    {
        std::vector<xcb_window_t> v;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
        if (r) {
            const xcb_window_t* g = xcb_query_tree_children(r);
            v.assign(g, g + xcb_query_tree_children_length(r));
        }
        std::free(r);
        return v;
    }

private:
    // A request to the window manager about the window.
    void Kerelem(xcb_window_t w, const char* tipus, std::initializer_list<uint32_t> adatok)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = Atom(tipus);
        std::copy(adatok.begin(), adatok.end(), e.data.data32);
        xcb_send_event(c_, 0, gyoker_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t gyoker_ = 0;
    std::map<std::string, xcb_atom_t> atomok_;
    std::map<xcb_window_t, int> elrejtve_;
};

class AsztalTest : public ::testing::TestWithParam<Kepernyo> {
protected:
    void SetUp() override
    {
        const Kepernyo k = GetParam();
        ASSERT_TRUE(mappa_.isValid());
        // An X server of its own, on a free display. It keeps what was set
        // on it (the desktop's resources) when a client leaves.
        xvfb_.setProgram(QStringLiteral("Xvfb"));
        xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(k.Szel).arg(k.Mag),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
        xvfb_.start();
        ASSERT_TRUE(xvfb_.waitForStarted(10000)) << "Xvfb";
        QByteArray szam;
        ASSERT_TRUE(varj([&] {
            xvfb_.waitForReadyRead(100);
            szam += xvfb_.readAllStandardOutput();
            return szam.contains('\n');
        })) << "Xvfb gave no display";
        kijelzo_ = ":" + szam.trimmed();
        x_ = std::make_unique<XSzerver>(kijelzo_);
        ASSERT_TRUE(x_->Rendben());
        x_->ElrejtesFigyeles();
        // The monitors the screen is split into, before any client looks.
        for (const QStringList& m : Monitorok) {
            QProcess xrandr;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kijelzo_));
            xrandr.setProcessEnvironment(e);
            xrandr.start(QStringLiteral("xrandr"), QStringList{QStringLiteral("--setmonitor")} + m);
            ASSERT_TRUE(xrandr.waitForFinished(10000)) << "xrandr";
            ASSERT_EQ(xrandr.exitCode(), 0) << xrandr.readAllStandardError().constData();
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kijelzo_));
        // The desktop's fonts, the window manager's titles' as well as the
        // program's: the same whatever the machine has installed.
        env.insert(QStringLiteral("FONTCONFIG_FILE"),
                   QStringLiteral(KAVAREX_BETUK) +
                       (k.Betu == Betuk::Noto        ? QStringLiteral("/noto.conf")
                        : k.Betu == Betuk::Cantarell ? QStringLiteral("/cantarell.conf")
                                                     : QStringLiteral("/fonts.conf")));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mappa_.filePath(QStringLiteral("run")));
        // No accessibility bus to start, and the desktop settings the window
        // managers read are their defaults, kept in memory.
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        QDir().mkpath(mappa_.filePath(QStringLiteral("run")));
        QFile::setPermissions(mappa_.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        if (k.Dpi) {
            // The desktop's font resolution, as a settings daemon or
            // ~/.Xresources sets it, before any program starts.
            QProcess xrdb;
            xrdb.setProcessEnvironment(env);
            xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
            ASSERT_TRUE(xrdb.waitForStarted(10000)) << "xrdb";
            xrdb.write(QStringLiteral("Xft.dpi: %1\n").arg(k.Dpi).toLatin1());
            xrdb.closeWriteChannel();
            ASSERT_TRUE(xrdb.waitForFinished(10000));
            ASSERT_EQ(xrdb.exitCode(), 0) << xrdb.readAllStandardError().constData();
        }

        ablakkezelo_.setProcessEnvironment(env);
        switch (k.Kezelo) {
        case Ablakkezelo::Openbox: {
            QStringList argumentumok{QStringLiteral("--sm-disable")};
            if (UjAblakBillentyuzetNelkul) {
                QFile alap(QStringLiteral("/etc/xdg/openbox/rc.xml"));
                ASSERT_TRUE(alap.open(QIODevice::ReadOnly)) << "no openbox configuration to start from";
                QByteArray rc = alap.readAll();
                ASSERT_TRUE(rc.contains("<focusNew>yes</focusNew>"));
                rc.replace("<focusNew>yes</focusNew>", "<focusNew>no</focusNew>");
                QFile f(mappa_.filePath(QStringLiteral("openbox-rc.xml")));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(rc);
                argumentumok << QStringLiteral("--config-file") << f.fileName();
            }
            ablakkezelo_.start(QStringLiteral("openbox"), argumentumok);
            break;
        }
        case Ablakkezelo::Xfwm4:
            // Its settings come over a session bus of its own.
            ablakkezelo_.start(QStringLiteral("dbus-run-session"),
                               {QStringLiteral("--"), QStringLiteral("xfwm4"), QStringLiteral("--compositor=off")});
            break;
        case Ablakkezelo::Metacity:
            ablakkezelo_.start(QStringLiteral("dbus-run-session"),
                               {QStringLiteral("--"), QStringLiteral("metacity"), QStringLiteral("--no-composite"),
                                QStringLiteral("--sm-disable")});
            break;
        case Ablakkezelo::Kwin: {
            // Its settings in a folder of the test's own (the defaults: a
            // desktop as Plasma's X11 session starts it), drawn without a
            // compositor (no OpenGL on the virtual screen).
            QProcessEnvironment kwin = env;
            kwin.insert(QStringLiteral("XDG_CONFIG_HOME"), mappa_.filePath(QStringLiteral("config")));
            kwin.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
            ablakkezelo_.setProcessEnvironment(kwin);
            ablakkezelo_.start(QStringLiteral("dbus-run-session"), {QStringLiteral("--"), QStringLiteral("kwin_x11")});
            break;
        }
        case Ablakkezelo::Merev: ablakkezelo_.start(QStringLiteral(KAVAREX_MEREV_ABLAKKEZELO), {}); break;
        }
        ASSERT_TRUE(ablakkezelo_.waitForStarted(10000)) << "the window manager";
        ASSERT_TRUE(varj([&] { return x_->AblakkezeloFut(); })) << "the window manager did not take the screen";
        ablakkezeloAblak_ = x_->AblakkezeloAblak();

        // The program in a folder of its own, with its help and 600 draws
        // of the Hungarian 5/90.
        konyvtar_ = mappa_.filePath(QStringLiteral("kavarex"));
        QDir().mkpath(konyvtar_ + QStringLiteral("/Help"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVAREX_SUGO), konyvtar_ + QStringLiteral("/Help/kavarex.html")));
        env.insert(QStringLiteral("KAVAREX_SEGED_KONYVTAR"), konyvtar_);
        env.insert(QStringLiteral("KAVAREX_SEGED_HUZASOK"), QStringLiteral("600"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (k.Skala)
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(k.Skala));
        if (!MonitorSzorzok.isEmpty())
            env.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), MonitorSzorzok);
        if (!UtvonalElotag.isEmpty())
            env.insert(QStringLiteral("PATH"), UtvonalElotag + u':' + env.value(QStringLiteral("PATH")));
        program_.setProcessEnvironment(env);
        ASSERT_NO_FATAL_FAILURE(Inditas());
    }

    // The program started, its tips of the start answered, and the scale it
    // draws at as the screen asks.
    // Without arguments it starts as its restart starts it, at the
    // screen's text size; a plain start takes the size it last had.
    void Inditas(const std::optional<QStringList>& argumentumok = std::nullopt)
    {
        program_.setProcessChannelMode(QProcess::SeparateChannels);
        program_.start(QStringLiteral(KAVAREX_ASZTAL_SEGED),
                       argumentumok.value_or(QStringList{QStringLiteral("-r"), QString::number(GetParam().Meret)}));
        ASSERT_TRUE(program_.waitForStarted(10000));
        ASSERT_TRUE(varj([&] { return sor().startsWith("KESZ"); }, 30000)) << "the program did not start";
        const QList<QByteArray> arany = Kerdes(QStringLiteral("ARANY")).split(' ');
        ASSERT_EQ(arany.size(), 2);
        ASSERT_NEAR(arany[1].toDouble(), VartArany.value_or(GetParam().Arany()), 0.01)
            << "the program does not draw at the screen's scale";
        // The places the program tells are the server's: its main window's
        // client area is where the server has it (to a pixel the scaling
        // rounds).
        const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
        ASSERT_TRUE(fo);
        const QList<QByteArray> k = Kerdes(QStringLiteral("KLIENS Foablak")).split(' ');
        ASSERT_EQ(k.size(), 5);
        const QRect kliens = x_->Kliens(fo->Id);
        EXPECT_LE(std::abs(k[1].toInt() - kliens.x()) + std::abs(k[2].toInt() - kliens.y()), 2)
            << "the program tells " << k[1].toInt() << "," << k[2].toInt() << ", the server has "
            << teglalap(kliens);
        // The tips of the first start.
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    }

    // The program ends as a test's end ends it (without its questions).
    void Leallitas()
    {
        program_.closeWriteChannel();
        if (!program_.waitForFinished(5000))
            program_.kill();
        program_.waitForFinished(2000);
    }

    void TearDown() override
    {
        // The test ran under its own window manager throughout: no other
        // one took its display.
        if (x_ && ablakkezeloAblak_) {
            EXPECT_EQ(x_->AblakkezeloAblak(), ablakkezeloAblak_) << "another window manager took the display";
        }
        Kep("end");
        // What the program shows and said on its way, for a failure's reader.
        if (HasFailure() && program_.state() == QProcess::Running) {
            std::fprintf(stderr, "--- the program's windows, bottom first:\n");
            const std::vector<xcb_window_t> sorrend = x_ ? x_->Sorrend() : std::vector<xcb_window_t>{};
            const std::vector<xcb_window_t> ewmh = x_ ? x_->EwmhSorrend() : std::vector<xcb_window_t>{};
            std::vector<ProgramAblak> ablakok = Ablakok();
            std::sort(ablakok.begin(), ablakok.end(), [&](const ProgramAblak& a, const ProgramAblak& b) {
                return std::find(sorrend.begin(), sorrend.end(), a.Id) < std::find(sorrend.begin(), sorrend.end(), b.Id);
            });
            for (const ProgramAblak& a : ablakok) {
                const QRect k = x_ ? x_->Keret(a.Id) : QRect();
                std::fprintf(stderr, "%s (%s)%s at %d,%d %dx%d, stacked %d (by the window manager's list %d)\n",
                             qPrintable(a.Nev), qPrintable(a.Cim), a.Modalis ? " modal" : "", k.x(), k.y(), k.width(),
                             k.height(),
                             static_cast<int>(std::find(sorrend.begin(), sorrend.end(), a.Id) - sorrend.begin()),
                             static_cast<int>(std::find(ewmh.begin(), ewmh.end(), a.Id) - ewmh.begin()));
            }
        }
        // KAVAREX_NAPLO=1 shows it after a passing test too.
        if (HasFailure() || qEnvironmentVariableIsSet("KAVAREX_NAPLO"))
            std::fprintf(stderr, "--- the program's own output:\n%s\n",
                         program_.readAllStandardError().right(200000).constData());
        if (program_.state() != QProcess::NotRunning)
            Leallitas();
        x_.reset();
        // The window manager's processes end while their display is still
        // there: kwin that loses its display takes itself for crashed, and
        // its crash handler starts it again, detached, on whatever test's
        // display gets that number next.
        if (ablakkezelo_.state() != QProcess::NotRunning) {
            const std::vector<pid_t> ag = Leszarmazottak(static_cast<pid_t>(ablakkezelo_.processId()));
            for (pid_t p : ag)
                ::kill(p, SIGTERM);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 5000 && std::any_of(ag.begin(), ag.end(), [](pid_t p) { return ::kill(p, 0) == 0; }))
                QThread::msleep(50);
            for (pid_t p : ag)
                ::kill(p, SIGKILL);
        }
        // Then the server, and the session bus started for the window
        // manager ends with it.
        for (QProcess* p : {&xvfb_, &ablakkezelo_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            if (p == &xvfb_)
                p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
    }

    // Every process started under the given one, the deepest first.
    static std::vector<pid_t> Leszarmazottak(pid_t szulo)
    {
        std::vector<std::pair<pid_t, pid_t>> szulok;
        for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool szam = false;
            const pid_t p = static_cast<pid_t>(n.toInt(&szam));
            if (!szam)
                continue;
            QFile f(QStringLiteral("/proc/%1/stat").arg(n));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // pid (name) state ppid ...: the name may hold blanks and parentheses.
            const QByteArray stat = f.readAll();
            const QList<QByteArray> utana = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (utana.size() > 1)
                szulok.emplace_back(p, static_cast<pid_t>(utana[1].toInt()));
        }
        std::vector<pid_t> ki;
        const std::function<void(pid_t)> bejar = [&](pid_t sz) {
            for (const auto& [p, pp] : szulok)
                if (pp == sz) {
                    bejar(p);
                    ki.push_back(p);
                }
        };
        bejar(szulo);
        return ki;
    }

    // One line the program wrote, waiting a little for it.
    QByteArray sor(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!program_.canReadLine()) {
            if (t.elapsed() > ms || !program_.waitForReadyRead(100))
                if (t.elapsed() > ms || program_.state() == QProcess::NotRunning)
                    return {};
        }
        return program_.readLine().trimmed();
    }

    QByteArray Kerdes(const QString& k)
    {
        program_.write((k + u'\n').toUtf8());
        program_.waitForBytesWritten(2000);
        return sor();
    }

    std::vector<ProgramAblak> Ablakok()
    {
        program_.write("ABLAKOK\n");
        program_.waitForBytesWritten(2000);
        std::vector<ProgramAblak> v;
        for (QByteArray s = sor(); !s.isEmpty() && s != "VEGE"; s = sor()) {
            const QStringList r = QString::fromUtf8(s.mid(6)).split(u'|');
            if (r.size() >= 4)
                v.push_back({r[0], static_cast<xcb_window_t>(r[1].toULong()), r[2] == QStringLiteral("1"), r[3]});
        }
        return v;
    }

    std::optional<ProgramAblak> Ablak(const QString& n)
    {
        for (const ProgramAblak& a : Ablakok())
            if (a.Nev == n)
                return a;
        return std::nullopt;
    }

    std::optional<ProgramAblak> Modalis()
    {
        for (const ProgramAblak& a : Ablakok())
            if (a.Modalis)
                return a;
        return std::nullopt;
    }

    // Where the program says a thing is on the screen.
    std::optional<QPoint> Hol(const QString& k)
    {
        const QList<QByteArray> r = Kerdes(k).split(' ');
        if (r.size() != 3 || r[0] != "HOL")
            return std::nullopt;
        return QPoint(r[1].toInt(), r[2].toInt());
    }

    bool Kattint(const QString& k)
    {
        const std::optional<QPoint> p = Hol(k);
        if (p)
            x_->Kattintas(*p);
        return p.has_value();
    }

    // A command from the toolbar where its button is in sight, otherwise
    // from its menu.
    void Parancs(const QString& id)
    {
        if (Kattint(QStringLiteral("GOMB ") + id))
            return;
        ASSERT_TRUE(Kattint(QStringLiteral("MENU ") + id)) << id.toStdString();
        std::optional<QPoint> p;
        ASSERT_TRUE(varj([&] { return (p = Hol(QStringLiteral("PONT ") + id)).has_value(); }, 5000))
            << id.toStdString();
        x_->Kattintas(*p);
    }

    // Answers every box that opens (No, or OK where that is its only
    // button) until none has come for a second.
    void DobozokMegvalaszolasa()
    {
        QElapsedTimer csend;
        csend.start();
        int kattintasok = 0;
        while (csend.elapsed() < 1000) {
            if (const std::optional<ProgramAblak> doboz = Modalis()) {
                std::optional<QPoint> p = Hol(QStringLiteral("FELIRAT Nem"));
                if (!p)
                    p = Hol(QStringLiteral("FELIRAT OK"));
                // A box that a click cannot answer (it lies under another
                // window, or off the screen) stays however often it is
                // clicked; no walk meets this many boxes.
                ASSERT_LT(++kattintasok, 40)
                    << "a box cannot be answered with the mouse: its button "
                    << (p ? teglalap(QRect(*p, QSize(1, 1))) : std::string("not in sight")) << ", the box "
                    << teglalap(x_->Kliens(doboz->Id)) << ", its window as Qt sees it "
                    << Kerdes(QStringLiteral("DOBOZ")).toStdString();
                if (p)
                    x_->Kattintas(*p);
                csend.restart();
            }
            QThread::msleep(100);
        }
    }

    std::optional<ProgramAblak> Megjelenik(const QString& n)
    {
        std::optional<ProgramAblak> a;
        varj([&] { return (a = Ablak(n)).has_value(); });
        return a;
    }

    // The program's window highest in the window manager's stacking order.
    std::optional<ProgramAblak> Legfelso()
    {
        const std::vector<ProgramAblak> ablakok = Ablakok();
        const std::vector<xcb_window_t> s = x_->Sorrend();
        for (auto i = s.rbegin(); i != s.rend(); ++i)
            for (const ProgramAblak& a : ablakok)
                if (a.Id == *i)
                    return a;
        return std::nullopt;
    }

    int Helye(xcb_window_t w)
    {
        const std::vector<xcb_window_t> s = x_->Sorrend();
        const auto i = std::find(s.begin(), s.end(), w);
        return i == s.end() ? -1 : static_cast<int>(i - s.begin());
    }

    // Waits until the window is the program's front one: the window
    // manager stacks asynchronously.
    bool ElolLesz(const QString& n)
    {
        return varj([&] {
            const std::optional<ProgramAblak> a = Legfelso();
            return a && a->Nev == n;
        }, 5000);
    }

    QString LegfelsoNeve()
    {
        const std::optional<ProgramAblak> a = Legfelso();
        return a ? a->Nev + QStringLiteral(" (") + a->Cim + u')' : QStringLiteral("-");
    }

    // What holds for every window of the program: none stays above other
    // programs, each secondary one belongs to a window of the program (the
    // main window; a box the window that asked), no frame lies over the
    // main window's menu and toolbar band, the main window fits the work
    // area. What breaks it, one line each.
    std::vector<std::string> Sertesek()
    {
        std::vector<std::string> v;
        const std::vector<ProgramAblak> ablakok = Ablakok();
        xcb_window_t fo = 0;
        for (const ProgramAblak& a : ablakok)
            if (a.Nev == QStringLiteral("Foablak"))
                fo = a.Id;
        const QList<QByteArray> sav = Kerdes(QStringLiteral("SAV")).split(' ');
        if (!fo || sav.size() != 5)
            return {"no main window"};
        const QRect band(sav[1].toInt(), sav[2].toInt(), sav[3].toInt(), sav[4].toInt());
        const QRect foKeret = x_->Keret(fo);
        if (FoablakTeruleten && !x_->MunkaTerulet().contains(foKeret))
            v.push_back("the main window runs off the work area: " + std::to_string(foKeret.x()) + "," +
                        std::to_string(foKeret.y()) + " " + std::to_string(foKeret.width()) + "x" +
                        std::to_string(foKeret.height()));
        for (const ProgramAblak& a : ablakok) {
            const std::string n = (a.Nev + u' ' + a.Cim).toStdString();
            if (x_->Felul(a.Id))
                v.push_back(n + " stays above other programs");
            if (a.Id == fo)
                continue;
            const xcb_window_t t = x_->Tartozik(a.Id);
            if (std::none_of(ablakok.begin(), ablakok.end(), [&](const ProgramAblak& b) { return b.Id == t; }))
                v.push_back(n + " belongs to no window of the program");
            const QRect k = x_->Keret(a.Id);
            if (!a.Modalis && k.intersects(band))
                v.push_back(n + " lies over the menu and toolbar band: frame top " + std::to_string(k.top()) +
                            ", band bottom " + std::to_string(band.bottom()));
            if (!x_->MunkaTerulet().contains(k))
                v.push_back(n + " runs off the work area: " + std::to_string(k.x()) + "," + std::to_string(k.y()) +
                            " " + std::to_string(k.width()) + "x" + std::to_string(k.height()));
        }
        // On a desktop of several monitors: every window on the main
        // window's monitor, none across a seam.
        if (FoMonitor)
            for (const ProgramAblak& a : ablakok)
                if (const QRect k = x_->Keret(a.Id); !FoMonitor->contains(k))
                    v.push_back(nevVel(a) + " runs off the main window's monitor " + teglalap(*FoMonitor) + ": " +
                                teglalap(k));
        return v;
    }

    // The window manager frames and stacks asynchronously: the rules are to
    // hold once it has done so.
    void AsztalSzabalyok(const char* hol) { Szabalyok(hol, [this] { return Sertesek(); }, 3000); }

    // Each breach the check still finds once it has had its time.
    template <typename Ellenorzes>
    void Szabalyok(const char* hol, Ellenorzes ellenorzes, int ms)
    {
        SCOPED_TRACE(hol);
        std::vector<std::string> v;
        varj([&] { return (v = ellenorzes()).empty(); }, ms);
        for (const std::string& s : v)
            ADD_FAILURE() << s;
    }

    // Twelve numbers clicked on the main ticket, which stays where it is
    // while it is clicked.
    void SzamokKijelolese()
    {
        const std::optional<ProgramAblak> szelveny = Ablak(QStringLiteral("FSz"));
        ASSERT_TRUE(szelveny);
        // On a busy machine the start's layout can still be settling when
        // the first number is clicked (the ticket then takes its place
        // under the tool bar as it stands): from there on it stays put.
        ASSERT_TRUE(Kattint(QStringLiteral("SZAM 3")));
        AllandoKeretek();
        const QRect hely = x_->Keret(szelveny->Id);
        for (int n : {7, 12, 18, 25, 33, 41, 47, 56, 62, 77, 85})
            ASSERT_TRUE(Kattint(QStringLiteral("SZAM %1").arg(n))) << n;
        ASSERT_TRUE(varj([&] { return Kerdes(QStringLiteral("KIJELOLT")) == "KIJELOLT 12"; }, 5000))
            << "the clicks did not mark 12 numbers";
        EXPECT_EQ(x_->Keret(szelveny->Id), hely) << "the main ticket moved while it was clicked";
    }

    // A point of the window's title bar that no window above it covers.
    // With `szeletIs` unset, only where the window manager's borders of
    // the windows above leave it clear.
    std::optional<QPoint> SzabadCim(const ProgramAblak& a, bool szeletIs = true)
    {
        const std::vector<xcb_window_t> sorrend = x_->Sorrend();
        const auto sajat = std::find(sorrend.begin(), sorrend.end(), a.Id);
        if (sajat == sorrend.end())
            return std::nullopt;
        // Clear of the window menu's icon at the left and the buttons at the
        // right, in the middle of the title bar, clear of the border a
        // window manager sizes the window by.
        const QRect k = x_->Keret(a.Id);
        const int y = (k.top() + std::max(k.top() + 10, x_->Kliens(a.Id).top())) / 2;
        // Clear of the windows above by 12 px too where it can be: kwin
        // sizes a window by a border outside its frame.
        for (const int margo : {12, 0}) {
            if (margo == 0 && !szeletIs)
                break;
            for (int x = k.left() + 40; x < k.right() - 80; x += 10) {
                const QPoint p(x, y);
                if (std::none_of(sajat + 1, sorrend.end(), [&](xcb_window_t f) {
                        return x_->Keret(f).adjusted(-margo, -margo, margo, margo).contains(p);
                    }))
                    return p;
            }
        }
        return std::nullopt;
    }

    // A run of the marked numbers from the toolbar's Start, then its list.
    void FutasEsLista()
    {
        Parancs(QStringLiteral("Start1"));
        ASSERT_TRUE(varj([&] { return Hol(QStringLiteral("GOMBJA Bontas Lista")).has_value(); }))
            << "the run did not end";
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Bontas Lista")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
    }

    // A command that opens a window: the window open, its boxes answered.
    void Megnyitas(const QString& parancs, const QString& ablak)
    {
        Parancs(parancs);
        ASSERT_TRUE(Megjelenik(ablak)) << ablak.toStdString();
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    }

    // Numbers marked and run, the variation list and the draws list open,
    // each with its ticket.
    void KetLista()
    {
        ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
        ASSERT_NO_FATAL_FAILURE(FutasEsLista());
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        Parancs(QStringLiteral("Listzs3"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    }

    // Another game chosen from the Játék menu by the items named in turn
    // (a submenu's, then its item): the switch's confirmations answered
    // Yes, anything else (an offer to download) No; `dobozonkent` sees
    // each box first. The main window's title then names the game.
    void JatekValtas(const QStringList& pontok, const QString& cimben,
                     const std::function<void()>& dobozonkent = {})
    {
        ASSERT_TRUE(Kattint(QStringLiteral("MENUCIM Foablak Játék")));
        for (const QString& p : pontok) {
            std::optional<QPoint> pont;
            ASSERT_TRUE(varj([&] { return (pont = Hol(QStringLiteral("MENUSZOVEG ") + p)).has_value(); }, 5000))
                << p.toStdString();
            x_->Kattintas(*pont);
        }
        QThread::msleep(500);
        std::optional<ProgramAblak> doboz;
        for (int i = 0; i < 8 && varj([&] { return (doboz = Modalis()).has_value(); }, 1500); ++i) {
            if (dobozonkent)
                dobozonkent();
            if (!(doboz->Cim.contains(QStringLiteral("Jóváhagyás")) && Kattint(QStringLiteral("FELIRAT Igen"))) &&
                !Kattint(QStringLiteral("FELIRAT Nem"))) {
                ASSERT_TRUE(Kattint(QStringLiteral("FELIRAT OK")));
            }
            QThread::msleep(300);
        }
        EXPECT_TRUE(varj([&] { return Ablak(QStringLiteral("Foablak"))->Cim.contains(cimben); }, 5000))
            << "the game did not switch";
    }

    // Where the program says a rectangle is on the screen.
    std::optional<QRect> Tegla(const QString& k)
    {
        return teglaSor(Kerdes(k));
    }

    static std::optional<QRect> teglaSor(const QByteArray& s)
    {
        const QList<QByteArray> r = s.split(' ');
        if (r.size() < 5 || (r[0] != "TEGLA" && r[0] != "SAVJA"))
            return std::nullopt;
        return QRect(r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt());
    }

    // The buttons the program lists (GOMBOK, ESZKOZTAR): each with its
    // caption. A first line that is no button's (the tool bar's own) goes
    // to `elso`.
    std::vector<std::pair<QRect, std::string>> Gombok(const QString& k, QByteArray* elso = nullptr)
    {
        program_.write((k + u'\n').toUtf8());
        program_.waitForBytesWritten(2000);
        std::vector<std::pair<QRect, std::string>> v;
        for (QByteArray s = sor(); !s.isEmpty() && s != "VEGE"; s = sor()) {
            if (!s.startsWith("TEGLA ")) {
                if (elso)
                    *elso = s;
                continue;
            }
            if (const std::optional<QRect> r = teglaSor(s))
                v.emplace_back(*r, s.split(' ').mid(5).join(' ').toStdString());
        }
        return v;
    }

    static std::string nevVel(const ProgramAblak& a)
    {
        return (a.Nev.isEmpty() ? a.Cim.trimmed() : a.Nev + QStringLiteral(" (") + a.Cim.trimmed() + u')')
            .toStdString();
    }

    // The program's windows, bottom first, as the server stacks them.
    std::vector<ProgramAblak> Rend()
    {
        const std::vector<ProgramAblak> ablakok = Ablakok();
        std::vector<ProgramAblak> v;
        for (xcb_window_t w : x_->Sorrend())
            for (const ProgramAblak& a : ablakok)
                if (a.Id == w)
                    v.push_back(a);
        return v;
    }

    static std::string nevek(const std::vector<ProgramAblak>& v)
    {
        std::string s;
        for (const ProgramAblak& a : v)
            s += (s.empty() ? "" : ", ") + (a.Nev.isEmpty() ? a.Cim.trimmed() : a.Nev).toStdString();
        return s;
    }

    // The frames of the program's windows (by object name, boxes left out)
    // once the window manager and the program have left them alone for two
    // seconds: the program checks a frame it asked for up to three seconds
    // after it asked.
    std::map<QString, QRect> Keretek()
    {
        std::map<QString, QRect> m;
        for (const ProgramAblak& a : Ablakok())
            if (!a.Nev.isEmpty() && !a.Modalis)
                m[a.Nev] = x_->Keret(a.Id);
        return m;
    }

    std::map<QString, QRect> AllandoKeretek(int ms = 10000)
    {
        std::map<QString, QRect> elozo = Keretek();
        QElapsedTimer t, csend;
        t.start();
        csend.start();
        while (t.elapsed() < ms && csend.elapsed() < 2000) {
            QThread::msleep(100);
            std::map<QString, QRect> most = Keretek();
            if (most != elozo) {
                elozo = std::move(most);
                csend.restart();
            }
        }
        return elozo;
    }

    // The variation's statistics, from its information window, with the
    // boxes that come with it answered.
    void StatisztikaMegnyitasa()
    {
        Parancs(QStringLiteral("InfoGomb"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("Info")));
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Info Diagram")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("Statisztika")));
        QThread::msleep(300);
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    }

    // The program's windows stacked over the window (by the server's order)
    // whose frames lie over part of the rectangle, one line each.
    std::vector<std::string> Takarok(const ProgramAblak& alatta, const QRect& r)
    {
        const std::vector<ProgramAblak> rend = Rend();
        std::vector<std::string> v;
        bool felette = false;
        for (const ProgramAblak& a : rend) {
            if (felette && x_->Lathato(a.Id) && x_->Keret(a.Id).intersects(r))
                v.push_back(nevVel(a) + " at " + teglalap(x_->Keret(a.Id)));
            felette = felette || a.Id == alatta.Id;
        }
        return v;
    }

    // A part of a window the user must reach: whole on the screen, and no
    // other window of the program over it.
    void Szabad(const ProgramAblak& ablak, const QRect& r, const std::string& mi)
    {
        EXPECT_TRUE(x_->KepernyoTeglalap().contains(r)) << mi << " runs off the screen: " << teglalap(r);
        for (const std::string& t : Takarok(ablak, r))
            ADD_FAILURE() << mi << " (" << teglalap(r) << ") lies under " << t;
    }

    // What a window manager reads from the windows: no shown window tells
    // it a user time of 0 (the time that marks a window the user did not
    // ask for), and every box stands wholly on the screen.
    std::vector<std::string> EwmhSertesek()
    {
        std::vector<std::string> v;
        for (const ProgramAblak& a : Ablakok()) {
            if (!x_->Lathato(a.Id))
                continue;
            if (x_->FelhasznaloIdo(a.Id) == std::optional<uint32_t>(0))
                v.push_back(nevVel(a) + " carries _NET_WM_USER_TIME 0");
            const QRect k = x_->Keret(a.Id);
            if (a.Modalis && !x_->KepernyoTeglalap().contains(k))
                v.push_back(nevVel(a) + " runs off the screen: " + teglalap(k));
        }
        return v;
    }

    void EwmhSzabalyok(const char* hol) { Szabalyok(hol, [this] { return EwmhSertesek(); }, 2000); }

    // After a click in the window `kattintott` (which the click raised)
    // opened the windows `ujak`: they come in front of the program's other
    // windows, and those keep the order they had behind them.
    void ElolAzUj(const std::vector<ProgramAblak>& elotte, const QString& kattintott, const QStringList& ujak,
                  const char* hol)
    {
        std::vector<QString> vart;
        for (const ProgramAblak& a : elotte)
            if (a.Nev != kattintott && !ujak.contains(a.Nev) && !a.Modalis)
                vart.push_back(a.Nev);
        if (kattintott != QStringLiteral("Foablak") &&
            std::any_of(elotte.begin(), elotte.end(), [&](const ProgramAblak& a) { return a.Nev == kattintott; }))
            vart.push_back(kattintott);
        std::vector<ProgramAblak> most;
        const bool rendben = varj([&] {
            most = Rend();
            if (most.size() < static_cast<std::size_t>(ujak.size()))
                return false;
            for (std::size_t i = most.size() - static_cast<std::size_t>(ujak.size()); i < most.size(); ++i)
                if (!ujak.contains(most[i].Nev))
                    return false;
            std::vector<QString> regiek;
            for (const ProgramAblak& a : most)
                if (std::find(vart.begin(), vart.end(), a.Nev) != vart.end())
                    regiek.push_back(a.Nev);
            std::vector<QString> maradt;
            for (const QString& n : vart)
                if (std::find(regiek.begin(), regiek.end(), n) != regiek.end())
                    maradt.push_back(n);
            return regiek == maradt;
        }, 5000);
        EXPECT_TRUE(rendben) << hol << ": " << ujak.join(u',').toStdString()
                             << " opened last; bottom first, the windows were " << nevek(elotte) << ", now they are "
                             << nevek(most) << " (the window manager's own list: " << nevek(EwmhRend()) << ")";
    }

    std::vector<ProgramAblak> EwmhRend()
    {
        const std::vector<ProgramAblak> ablakok = Ablakok();
        std::vector<ProgramAblak> v;
        for (xcb_window_t w : x_->EwmhSorrend())
            for (const ProgramAblak& a : ablakok)
                if (a.Id == w)
                    v.push_back(a);
        return v;
    }

    // Answers the boxes until the window of that object name is the modal
    // one; false when it did not come.
    bool ModalisigValaszol(const QString& n)
    {
        for (int i = 0; i < 20; ++i) {
            std::optional<ProgramAblak> m;
            if (!varj([&] { return (m = Modalis()).has_value(); }, 5000))
                return false;
            if (m->Nev == n)
                return true;
            if (!Kattint(QStringLiteral("FELIRAT Nem")) && !Kattint(QStringLiteral("FELIRAT OK")))
                return false;
            QThread::msleep(300);
        }
        return false;
    }

    // The text typed on the server's keyboard (lower-case letters, digits
    // and dots), then Enter.
    void Gepeles(const std::string& szoveg)
    {
        for (char c : szoveg)
            ASSERT_NO_FATAL_FAILURE(x_->Billentyu(static_cast<uint32_t>(static_cast<unsigned char>(c))));
        ASSERT_NO_FATAL_FAILURE(x_->Billentyu(0xff0d));  // Return
    }

    // The main road: a run from the conditions, its list, the information
    // and the statistics of the variation, its test, the settings and the
    // deletion's question. Each window the user opens comes in front of the
    // program's other windows, and a question in front of the window that
    // asked.
    void FoUt()
    {
        ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
        AsztalSzabalyok("start");

        Parancs(QStringLiteral("Listzs1"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("Feltetelek")));
        // Larger than the screen at a large text, it asks about its size.
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        EXPECT_TRUE(ElolLesz(QStringLiteral("Feltetelek"))) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("conditions");

        // Clicked where it stays: on a busy machine it may still be framed.
        AllandoKeretek();
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Feltetelek Variáció")));
        ASSERT_TRUE(varj([&] { return Hol(QStringLiteral("GOMBJA Bontas Lista")).has_value(); })) << "no run";
        EXPECT_TRUE(ElolLesz(QStringLiteral("Bontas"))) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("run");
        // A tip may follow the run's end.
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());

        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Bontas Lista")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("BSz")));

        Parancs(QStringLiteral("InfoGomb"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("Info")));
        EXPECT_TRUE(ElolLesz(QStringLiteral("Info"))) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("information");

        // The statistics of the variation: a tip or a size warning comes in
        // front of the statistics window, which itself comes in front of the
        // rest once they are answered. Clicked where the button stays.
        AllandoKeretek();
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Info Diagram")));
        const std::optional<ProgramAblak> stat = Megjelenik(QStringLiteral("Statisztika"));
        ASSERT_TRUE(stat);
        QThread::msleep(300);
        for (int i = 0; i < 5; ++i) {
            const std::optional<ProgramAblak> doboz = Modalis();
            if (!doboz)
                break;
            EXPECT_TRUE(varj([&] { return Helye(doboz->Id) > Helye(stat->Id); }, 5000))
                << doboz->Cim.toStdString() << " lies under the statistics window";
            EXPECT_TRUE(ElolLesz(doboz->Nev)) << LegfelsoNeve().toStdString();
            AsztalSzabalyok("statistics' box");
            if (!Kattint(QStringLiteral("FELIRAT Nem"))) {
                ASSERT_TRUE(Kattint(QStringLiteral("FELIRAT OK")));
            }
            QThread::msleep(300);
        }
        EXPECT_TRUE(ElolLesz(QStringLiteral("Statisztika"))) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("statistics");

        Parancs(QStringLiteral("eszt1"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("BontTeszt")));
        EXPECT_TRUE(ElolLesz(QStringLiteral("BontTeszt"))) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("test");
        // Its Kilépés comes on once the test has run.
        ASSERT_TRUE(varj([&] { return Hol(QStringLiteral("GOMBJA BontTeszt Kilépés")).has_value(); }));
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA BontTeszt Kilépés")));

        Parancs(QStringLiteral("BELLTSOK1"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("Beallitasok")));
        EXPECT_TRUE(ElolLesz(QStringLiteral("Beallitasok"))) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("settings");
        x_->Billentyu(0xff1b);  // Escape
        ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("Beallitasok")); }));

        // The variation's deletion asked with the statistics window open: the
        // question stands in front of every window, and No keeps the variation.
        ASSERT_TRUE(Ablak(QStringLiteral("Statisztika")));
        Parancs(QStringLiteral("rls2"));
        std::optional<ProgramAblak> kerdes;
        ASSERT_TRUE(varj([&] { return (kerdes = Modalis()).has_value(); })) << "no question";
        EXPECT_TRUE(ElolLesz(kerdes->Nev)) << LegfelsoNeve().toStdString();
        AsztalSzabalyok("deletion's question");
        ASSERT_TRUE(Kattint(QStringLiteral("FELIRAT Nem")));
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        EXPECT_TRUE(Ablak(QStringLiteral("BontLista")));
    }
    // The columns of the window's table in `oszlopok`: each is in sight at
    // least in part (the first one always), and no window lies over it;
    // every button of the window is in sight too.
    void ListaLathato(const QString& n, const std::vector<int>& oszlopok, const std::string& mikor)
    {
        SCOPED_TRACE(n.toStdString() + " " + mikor);
        const std::optional<ProgramAblak> lista = Ablak(n);
        ASSERT_TRUE(lista);
        for (int o : oszlopok) {
            const std::optional<QRect> r = Tegla(QStringLiteral("OSZLOP %1 %2").arg(n).arg(o));
            if (o == oszlopok.front()) {
                EXPECT_TRUE(r) << "the column " << o << " is scrolled out of sight";
            }
            if (r)
                Szabad(*lista, *r, "the column " + std::to_string(o));
        }
        const std::vector<std::pair<QRect, std::string>> gombok = Gombok(QStringLiteral("GOMBOK ") + n);
        EXPECT_FALSE(gombok.empty());
        for (const auto& [r, felirat] : gombok)
            Szabad(*lista, r, "the button " + felirat);
        // The title bar's right end, where the window manager puts its
        // close button.
        const QRect keret = x_->Keret(lista->Id);
        const int cimsor = x_->Kliens(lista->Id).top() - keret.top();
        Szabad(*lista, QRect(keret.right() + 1 - 3 * cimsor, keret.top(), 3 * cimsor, cimsor),
               "the title bar's buttons");
    }

    // Every number of the ticket window wholly in sight in it (none
    // scrolled away), none under another window.
    void SzamokLathatok(const QString& n, const std::string& mikor)
    {
        SCOPED_TRACE(n.toStdString() + " " + mikor);
        const std::optional<ProgramAblak> szelveny = Ablak(n);
        ASSERT_TRUE(szelveny);
        const std::vector<std::pair<QRect, std::string>> szamok = Gombok(QStringLiteral("SZAMOK ") + n);
        EXPECT_FALSE(szamok.empty()) << "the ticket shows no numbers";
        for (const auto& [r, sor] : szamok) {
            const std::string szam = sor.substr(0, sor.find(' '));
            const bool egesz = sor.ends_with(" 1");
            EXPECT_TRUE(egesz) << "the number " << szam << " is scrolled out of sight";
            if (egesz)
                Szabad(*szelveny, r, "the number " + szam);
        }
    }

    // The window that has the keyboard and its widget taking the keys.
    std::pair<QString, QString> Billentyuzet()
    {
        const QList<QByteArray> r = Kerdes(QStringLiteral("BILLENTYUZET")).split(' ');
        if (r.size() != 3)
            return {};
        return {QString::fromUtf8(r[1]), QString::fromUtf8(r[2])};
    }
    bool BillentyuzetNala(const QString& ablak)
    {
        return varj([&] { return Billentyuzet().first == ablak; }, 5000);
    }
    int AktSor(const QString& ablak)
    {
        const QList<QByteArray> r = Kerdes(QStringLiteral("AKTSOR ") + ablak).split(' ');
        return r.size() == 2 ? r[1].toInt() : -2;
    }

    // The list's first (number) column and its buttons clear of its own
    // ticket's frame.
    void SajatSzelvenyeMellett(const QString& lista, const QString& szelveny, const std::string& mikor)
    {
        SCOPED_TRACE(lista.toStdString() + " " + mikor);
        const std::optional<ProgramAblak> sz = Ablak(szelveny);
        ASSERT_TRUE(sz);
        const QRect k = x_->Keret(sz->Id);
        if (const std::optional<QRect> o = Tegla(QStringLiteral("OSZLOP %1 0").arg(lista))) {
            EXPECT_FALSE(o->intersects(k))
                << "its number column " << teglalap(*o) << " lies under its ticket at " << teglalap(k);
        } else {
            ADD_FAILURE() << "its number column is not in sight";
        }
        for (const auto& [r, felirat] : Gombok(QStringLiteral("GOMBOK ") + lista))
            EXPECT_FALSE(r.intersects(k))
                << "its button " << felirat << " " << teglalap(r) << " lies under its ticket at " << teglalap(k);
    }

    // The frames the program takes its windows to have (by object name, in
    // the X server's pixels), against the frames the X server has: one line
    // for each that is off by more than 2 pixels.
    std::vector<std::string> KeretElteresek()
    {
        program_.write("KERETEK\n");
        program_.waitForBytesWritten(2000);
        std::map<QString, QRect> program;
        for (QByteArray s = sor(); !s.isEmpty() && s != "VEGE"; s = sor()) {
            const QStringList r = QString::fromUtf8(s.mid(6)).split(u'|');
            const QStringList t = r.size() == 2 ? r[1].split(u' ') : QStringList{};
            if (t.size() == 4)
                program[r[0]] = QRect(t[0].toInt(), t[1].toInt(), t[2].toInt(), t[3].toInt());
        }
        std::vector<std::string> v;
        for (const ProgramAblak& a : Ablakok()) {
            const auto i = program.find(a.Nev);
            if (a.Nev.isEmpty() || i == program.end() || !x_->Lathato(a.Id))
                continue;
            const QRect szerver = x_->Keret(a.Id);
            const QRect& p = i->second;
            if (std::max({std::abs(p.left() - szerver.left()), std::abs(p.top() - szerver.top()),
                          std::abs(p.right() - szerver.right()), std::abs(p.bottom() - szerver.bottom())}) > 2)
                v.push_back(nevVel(a) + " stands at " + teglalap(szerver) + " on the X server, the program takes it to be at " +
                            teglalap(p));
        }
        return v;
    }

    void KeretekEgyeznek(const char* hol) { Szabalyok(hol, [this] { return KeretElteresek(); }, 3000); }

    // Each window within 2 px of where it was, in place and size. A mouse
    // drag on a busy machine may leave the main window a few pixels from
    // where it was: the others are then where they were beside it.
    void Visszajottek(const std::map<QString, QRect>& elotte, const std::map<QString, QRect>& most,
                      const std::string& mikor)
    {
        SCOPED_TRACE(mikor);
        const QPoint o =
            most.at(QStringLiteral("Foablak")).topLeft() - elotte.at(QStringLiteral("Foablak")).topLeft();
        EXPECT_LE(o.manhattanLength(), 8) << "the main window did not come back: " << o.x() << "," << o.y();
        for (const auto& [n, r0] : elotte) {
            const auto j = most.find(n);
            if (j == most.end()) {
                ADD_FAILURE() << n.toStdString() << " has gone";
                continue;
            }
            if (n == QStringLiteral("Foablak"))
                continue;
            const QRect r = r0.translated(o);
            const QRect& k = j->second;
            EXPECT_LE(std::max({std::abs(k.x() - r.x()), std::abs(k.y() - r.y()), std::abs(k.width() - r.width()),
                                std::abs(k.height() - r.height())}),
                      2)
                << n.toStdString() << " stood at " << teglalap(r) << ", now at " << teglalap(k);
        }
    }

    // KAVAREX_KEP=<folder>: the screen now, for a reader to look at
    // (ImageMagick's import), named after the test and `mikor`.
    void Kep(const std::string& mikor)
    {
        const QString kep = qEnvironmentVariable("KAVAREX_KEP");
        if (kep.isEmpty() || !x_)
            return;
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        QString nev = QString::fromStdString(std::string(t->test_suite_name()) + "." + t->name() + "." + mikor);
        nev.replace(u'/', u'_').replace(u' ', u'_').replace(u',', u'_');
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-display"), QString::fromLatin1(kijelzo_),
                                                     QStringLiteral("-window"), QStringLiteral("root"),
                                                     kep + u'/' + nev + QStringLiteral(".png")});
    }

    // The main window's "Feltételek" menu, opened by a click on its title
    // where the X server has it, opens right under its title.
    void MenuACimeAlatt(const std::string& mikor)
    {
        SCOPED_TRACE(mikor);
        const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
        ASSERT_TRUE(fo);
        const std::optional<QRect> hely = teglaSor(Kerdes(QStringLiteral("MENUCIMJE Feltételek")));
        ASSERT_TRUE(hely) << "no Feltételek menu";
        const QRect cim = hely->translated(x_->Kliens(fo->Id).topLeft());
        ASSERT_TRUE(x_->KepernyoTeglalap().contains(cim)) << "the menu's title " << teglalap(cim) << " is off the screen";
        x_->Kattintas(cim.center());
        xcb_window_t menu = 0;
        ASSERT_TRUE(varj([&] {
            const QList<QByteArray> r = Kerdes(QStringLiteral("NYITOTTMENU")).split(' ');
            menu = r.size() == 2 ? static_cast<xcb_window_t>(r[1].toULong()) : 0;
            return menu != 0 && x_->Lathato(menu);
        }, 5000)) << "a click on the title " << teglalap(cim) << " opened no menu";
        const QRect m = x_->Kliens(menu);
        // A menu that would run off its monitor's right edge comes in by as
        // much; under a title that hangs over the left edge, it starts at
        // that edge.
        const QRect monitor = FoMonitor.value_or(x_->KepernyoTeglalap());
        const int bal = std::max(monitor.left(), std::min(cim.left(), monitor.right() + 1 - m.width()));
        EXPECT_TRUE(std::abs(m.left() - bal) <= 3 && std::abs(m.top() - (cim.bottom() + 1)) <= 3)
            << "the menu opened at " << teglalap(m) << ", its title stands at " << teglalap(cim);
        Kep(mikor + " menu");
        x_->Billentyu(0xff1b);  // Escape
        EXPECT_TRUE(varj([&] { return Kerdes(QStringLiteral("NYITOTTMENU")) == "NINCS"; }, 5000))
            << "Escape left the menu open";
    }

    // A folder the program finds its programs in first (set before SetUp).
    QString UtvonalElotag;
    // The monitors of the screen (xrandr --setmonitor's arguments, each
    // set before the window manager starts), and Qt's scale per monitor.
    std::vector<QStringList> Monitorok;
    QString MonitorSzorzok;
    // The scale the main window draws at where its monitor sets its own.
    std::optional<double> VartArany;
    // The monitor every window of the program is to stand on wholly (X
    // server's pixels), checked with the desktop's rules.
    std::optional<QRect> FoMonitor;
    // The main window is to stand on the work area (unset where the user
    // has dragged it partly off the screen).
    bool FoablakTeruleten = true;
    // Under openbox: a window that appears takes the keyboard only where its
    // user gives it (focusNew switched off, as a user may have it).
    bool UjAblakBillentyuzetNelkul = false;

    QTemporaryDir mappa_;
    QProcess xvfb_, ablakkezelo_, program_;
    uint32_t ablakkezeloAblak_ = 0;
    QByteArray kijelzo_;
    QString konyvtar_;
    std::unique_ptr<XSzerver> x_;
};

// Along the main road each window the user opens comes in front of the
// program's other windows, and a question in front of the window that asked.
TEST_P(AsztalTest, EachWindowOpenedComesInFrontOfTheOthers)
{
    FoUt();
}

// Another program's window, activated, is in front of every window of this
// one; a click on a window of this program brings that one forward again.
TEST_P(AsztalTest, AnotherProgramsWindowComesInFront)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    AsztalSzabalyok("list");

    const QRect munka = x_->MunkaTerulet();
    const xcb_window_t idegen =
        x_->IdegenAblak(QRect(munka.x() + munka.width() / 4, munka.y() + munka.height() / 4, munka.width() / 2,
                              munka.height() / 2));
    x_->Aktivalas(idegen);
    const auto elol = [&] {
        const int i = Helye(idegen);
        for (const ProgramAblak& a : Ablakok())
            if (Helye(a.Id) > i)
                return false;
        return i >= 0;
    };
    EXPECT_TRUE(varj(elol, 5000)) << "a window of the program stays over the other program's";

    // A title bar of the program's windows where no window above it covers it.
    std::optional<ProgramAblak> kattintott;
    std::optional<QPoint> cim;
    for (const ProgramAblak& a : Ablakok()) {
        if (a.Nev != QStringLiteral("Foablak") && !cim && (cim = SzabadCim(a)))
            kattintott = a;
    }
    ASSERT_TRUE(cim);
    x_->Kattintas(*cim);
    EXPECT_TRUE(varj([&] { return Helye(kattintott->Id) > Helye(idegen); }, 5000))
        << "a click did not bring " << kattintott->Cim.toStdString() << " forward";
}

// A row chosen in the draws list brings its ticket in front of the list;
// Escape closes the list and its ticket.
TEST_P(AsztalTest, DrawsTicketComesInFrontOnARowSelection)
{
    Parancs(QStringLiteral("Listzs3"));
    const std::optional<ProgramAblak> lista = Megjelenik(QStringLiteral("HuzLista"));
    ASSERT_TRUE(lista);
    const std::optional<ProgramAblak> szelveny = Megjelenik(QStringLiteral("HSz"));
    ASSERT_TRUE(szelveny);
    AsztalSzabalyok("draws list");
    for (int sor : {2, 5}) {
        // The click brings the list forward first, then the choice its ticket.
        ASSERT_TRUE(Kattint(QStringLiteral("SOR HuzLista %1").arg(sor)));
        EXPECT_TRUE(varj([&] { return Ablak(QStringLiteral("HSz"))->Cim.contains(QStringLiteral("%1.").arg(sor + 1)); },
                         5000))
            << Ablak(QStringLiteral("HSz"))->Cim.toStdString();
        EXPECT_TRUE(varj([&] { return Helye(szelveny->Id) > Helye(lista->Id); }, 5000))
            << "the draws ticket stays under its list";
    }
    x_->Billentyu(0xff1b);  // Escape, in the list
    EXPECT_TRUE(varj([&] { return !Ablak(QStringLiteral("HuzLista")) && !Ablak(QStringLiteral("HSz")); }, 5000))
        << "Escape left " << (Ablak(QStringLiteral("HSz")) ? "the ticket" : "the list");
}

// A window the user has moved stays there while the main window is
// maximised and restored, though the window manager redraws its frame.
TEST_P(AsztalTest, AWindowMovedByTheUserStaysWhenTheMainWindowIsMaximised)
{
    Parancs(QStringLiteral("Listzs3"));
    const std::optional<ProgramAblak> lista = Megjelenik(QStringLiteral("HuzLista"));
    ASSERT_TRUE(lista);
    // Past the moments in which the window manager frames new windows.
    QThread::msleep(3500);
    const QRect elotte = x_->Keret(lista->Id);
    const QRect munka = x_->MunkaTerulet();
    const std::optional<QPoint> cim = SzabadCim(*lista);
    ASSERT_TRUE(cim) << "no part of the list's title bar is in sight";
    const QPoint hova(std::clamp(cim->x() - 200, munka.left() + 40, munka.right() - 40),
                      std::clamp(cim->y() + 80, munka.top() + 40, munka.bottom() - 40));
    ASSERT_GE((hova - *cim).manhattanLength(), 100);
    x_->Huzas(*cim, hova);
    QRect mozgatva;
    ASSERT_TRUE(varj([&] { return (mozgatva = x_->Keret(lista->Id)).topLeft() == elotte.topLeft() + (hova - *cim); },
                     5000))
        << "the drag did not move the list: " << x_->Keret(lista->Id).x() << "," << x_->Keret(lista->Id).y();
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    for (bool be : {true, false}) {
        SCOPED_TRACE(be ? "maximised" : "restored");
        x_->Maximalas(fo->Id, be);
        EXPECT_TRUE(varj([&] { return x_->Maximalt(fo->Id) == be; }, 5000));
        QThread::msleep(1000);
        // The main window's client area may shift by its border, and the
        // windows follow it.
        const QPoint most = x_->Keret(lista->Id).topLeft();
        EXPECT_LE((most - mozgatva.topLeft()).manhattanLength(), 12)
            << "the list moved from " << mozgatva.x() << "," << mozgatva.y() << " to " << most.x() << "," << most.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, AsztalTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{20, 1600, 1000}, Kepernyo{8, 1366, 768},
                                           Kepernyo{20, 1366, 768}, Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4}),
                         nev);

// At the largest text size on a small screen a statistics text report wider
// than the window scrolls sideways: no column is cut off.
class SzovegesJelentesTest : public AsztalTest {};

TEST_P(SzovegesJelentesTest, StatisticsTextReportScrollsSideways)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
    ASSERT_TRUE(Kattint(QStringLiteral("MENUCIM Statisztika Variáció")));
    std::optional<QPoint> pont;
    ASSERT_TRUE(varj([&] { return (pont = Hol(QStringLiteral("MENUSZOVEG Páros-páratlan"))).has_value(); }, 5000));
    x_->Kattintas(*pont);
    ASSERT_TRUE(varj([&] { return Ablak(QStringLiteral("Statisztika"))->Cim.contains(QStringLiteral("Páros")); }));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    QList<QByteArray> g;
    EXPECT_TRUE(varj([&] {
        g = Kerdes(QStringLiteral("GORGETO Statisztika")).split(' ');
        return g.size() == 4 && g[2].toInt() > 0;
    }, 5000)) << "the report does not scroll sideways";
    // Scrolled to its right end, the last column is in sight.
    ASSERT_EQ(g.size(), 4);
    EXPECT_GT(g[2].toInt() + g[3].toInt(), g[3].toInt());
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, SzovegesJelentesTest, ::testing::Values(Kepernyo{20, 1366, 768}), nev);

// The main road on scaled screens (125% and 150% from the desktop's font
// resolution, 200% from Qt's own scale factor), and under a window manager
// that keeps a window mapped without the user's asking behind the active
// one: no window over the main window's menu and tool bar band, none off the
// screen, each window opened in front.
class FoUtTest : public AsztalTest {};

TEST_P(FoUtTest, EachWindowOpenedComesInFrontOfTheOthers)
{
    FoUt();
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, FoUtTest,
                         ::testing::Values(Kepernyo{8, 2400, 1500, Ablakkezelo::Openbox, 144},
                                           Kepernyo{8, 2560, 1440, Ablakkezelo::Openbox, 144},
                                           Kepernyo{14, 2560, 1440, Ablakkezelo::Xfwm4, 120},
                                           Kepernyo{8, 3200, 2000, Ablakkezelo::Openbox, 0, 2},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Metacity},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Metacity},
                                           Kepernyo{8, 1366, 768, Ablakkezelo::Openbox, 0, 0, Betuk::Noto},
                                           Kepernyo{20, 1600, 1000, Ablakkezelo::Xfwm4, 0, 0, Betuk::Noto},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Kwin},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin}),
                         nev);

// A window moves only when the user moves it or as it opens: reopened, it
// stands where it stood, to the pixel; opening another window or switching
// the statistics to a text report moves no window in sight.
class HelyTartasTest : public AsztalTest {
protected:
    // The window opened five times from the main window's command and
    // closed with its own Kilépés: one frame each time.
    void OtszorNyitva(const QString& parancs, const QString& nev)
    {
        SCOPED_TRACE(nev.toStdString());
        std::vector<QRect> helyek;
        for (int i = 0; i < 5; ++i) {
            ASSERT_NO_FATAL_FAILURE(Parancs(parancs));
            ASSERT_TRUE(Megjelenik(nev)) << "opening " << i + 1;
            // Larger than the screen, it asks about its size as it opens.
            ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
            helyek.push_back(AllandoKeretek()[nev]);
            ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA ") + nev + QStringLiteral(" Kilépés")));
            ASSERT_TRUE(varj([&] { return !Ablak(nev); }, 5000)) << "Kilépés left it open";
        }
        for (std::size_t i = 1; i < helyek.size(); ++i)
            EXPECT_EQ(helyek[i], helyek[0]) << "opened the " << i + 1 << ". time at " << teglalap(helyek[i])
                                            << ", the first time at " << teglalap(helyek[0]);
    }

    // The windows of `elotte` that are still open stand where they stood.
    void Helyukon(const std::map<QString, QRect>& elotte, const std::map<QString, QRect>& utana, const char* mikor,
                  bool meretIs = true)
    {
        for (const auto& [n, r] : elotte) {
            const auto i = utana.find(n);
            if (i == utana.end())
                continue;
            const bool ugyanott = meretIs ? i->second == r : i->second.topLeft() == r.topLeft();
            EXPECT_TRUE(ugyanott) << n.toStdString() << " moved from " << teglalap(r) << " to "
                                  << teglalap(i->second) << " " << mikor;
        }
    }
};

TEST_P(HelyTartasTest, AWindowStaysWhereItStands)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(OtszorNyitva(QStringLiteral("InfoGomb"), QStringLiteral("Info")));
    ASSERT_NO_FATAL_FAILURE(OtszorNyitva(QStringLiteral("Listzs1"), QStringLiteral("Feltetelek")));

    // The variation's list, its information and its statistics.
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
    const std::map<QString, QRect> elotte = AllandoKeretek();

    // The statistics shows a text report in the same window (while its
    // menu is in sight: on a small screen the draws list and its ticket
    // take the whole of it).
    ASSERT_TRUE(Kattint(QStringLiteral("MENUCIM Statisztika Variáció")));
    std::optional<QPoint> pont;
    ASSERT_TRUE(varj([&] { return (pont = Hol(QStringLiteral("MENUSZOVEG Páros-páratlan"))).has_value(); }, 5000));
    x_->Kattintas(*pont);
    ASSERT_TRUE(varj([&] { return Ablak(QStringLiteral("Statisztika"))->Cim.contains(QStringLiteral("Páros")); }));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    // The report may take another size; its place stays.
    const std::map<QString, QRect> jelentessel = AllandoKeretek();
    Helyukon(elotte, jelentessel, "when the statistics switched to a text report", false);

    // The draws list opens beside them.
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    Helyukon(jelentessel, AllandoKeretek(), "when the draws list opened");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, HelyTartasTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Metacity},
                                           Kepernyo{8, 2400, 1500, Ablakkezelo::Openbox, 144}),
                         nev);

// Under any window manager that follows the desktop standards: the window
// opened last is in front of the program's other windows, and those keep
// their order behind it; no shown window tells the window manager a user
// time of 0; every box stands wholly on the screen (a game switch's error
// too).
class SorrendTest : public AsztalTest {};

TEST_P(SorrendTest, TheWindowOpenedLastIsInFrontAndTheOthersKeepTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    EwmhSzabalyok("start");

    std::vector<ProgramAblak> elotte = Rend();
    Parancs(QStringLiteral("Listzs1"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Feltetelek")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ElolAzUj(elotte, QStringLiteral("Foablak"), {QStringLiteral("Feltetelek")}, "conditions");
    EwmhSzabalyok("conditions");

    // Clicked where it stays: on a busy machine it may still be framed.
    AllandoKeretek();
    elotte = Rend();
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Feltetelek Variáció")));
    ASSERT_TRUE(varj([&] { return Hol(QStringLiteral("GOMBJA Bontas Lista")).has_value(); })) << "no run";
    ElolAzUj(elotte, QStringLiteral("Feltetelek"), {QStringLiteral("Bontas")}, "run");
    EwmhSzabalyok("run");
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());

    elotte = Rend();
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Bontas Lista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BSz")));
    ElolAzUj(elotte, QStringLiteral("Bontas"), {QStringLiteral("BontLista"), QStringLiteral("BSz")}, "list");
    EwmhSzabalyok("list");

    elotte = Rend();
    Parancs(QStringLiteral("InfoGomb"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Info")));
    ElolAzUj(elotte, QStringLiteral("Foablak"), {QStringLiteral("Info")}, "information");
    EwmhSzabalyok("information");

    // The statistics: its boxes first, each wholly on the screen.
    elotte = Rend();
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Info Diagram")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Statisztika")));
    QThread::msleep(300);
    for (int i = 0; i < 5 && Modalis(); ++i) {
        EwmhSzabalyok("statistics' box");
        if (!Kattint(QStringLiteral("FELIRAT Nem"))) {
            ASSERT_TRUE(Kattint(QStringLiteral("FELIRAT OK")));
        }
        QThread::msleep(300);
    }
    ElolAzUj(elotte, QStringLiteral("Info"), {QStringLiteral("Statisztika")}, "statistics");
    EwmhSzabalyok("statistics");

    elotte = Rend();
    Parancs(QStringLiteral("Listzs3"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
    ElolAzUj(elotte, QStringLiteral("Foablak"), {QStringLiteral("HuzLista"), QStringLiteral("HSz")}, "draws list");
    EwmhSzabalyok("draws list");

    elotte = Rend();
    Parancs(QStringLiteral("BELLTSOK1"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Beallitasok")));
    ElolAzUj(elotte, QStringLiteral("Foablak"), {QStringLiteral("Beallitasok")}, "settings");
    EwmhSzabalyok("settings");
    x_->Billentyu(0xff1b);  // Escape
    if (!varj([&] { return !Ablak(QStringLiteral("Beallitasok")); }, 3000)) {
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Beallitasok Mégsem")));
    }
    ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("Beallitasok")); }));

    // A game without its database: the switch's boxes stand on the screen.
    JatekValtas({QStringLiteral("Magyar 6/45")}, QStringLiteral("6/45"), [&] { EwmhSzabalyok("game switch's box"); });
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, SorrendTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Metacity},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Kwin},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin}),
                         nev);

// The main ticket stays in sight: after each of twenty starts on a small
// screen at the largest text size, and through ten clicks on the tool bar's
// » (the menu of the buttons it has no room for opened and closed). The open
// menu lies over every window of the program, and opening or closing it
// raises no window.
class FoszelvenyTest : public AsztalTest {
protected:
    // The main ticket in sight, never hidden to be laid out again: a window
    // hidden and shown in quick succession may stay hidden under some
    // window managers.
    void FoszelvenyLathato(const std::string& mikor)
    {
        std::optional<ProgramAblak> fsz;
        EXPECT_TRUE(varj([&] { return (fsz = Ablak(QStringLiteral("FSz"))) && x_->Lathato(fsz->Id); }, 3000))
            << "the main ticket is not in sight " << mikor
            << (fsz ? " (the program shows it, the window manager left it unmapped)" : " (the program hides it)");
        if (fsz) {
            EXPECT_TRUE(x_->KepernyoTeglalap().contains(x_->Keret(fsz->Id)))
                << "the main ticket runs off the screen " << mikor << ": " << teglalap(x_->Keret(fsz->Id));
            EXPECT_EQ(x_->Elrejtesek(fsz->Id), 0) << "the main ticket was hidden and shown again " << mikor;
        }
    }
};

TEST_P(FoszelvenyTest, TheMainTicketStaysInSight)
{
    FoszelvenyLathato("after the 1. start");
    for (int i = 2; i <= 20; ++i) {
        Leallitas();
        ASSERT_NO_FATAL_FAILURE(Inditas());
        FoszelvenyLathato("after the " + std::to_string(i) + ". start");
    }

    // Windows beside the main ticket, under the tool bar.
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs1"), QStringLiteral("Feltetelek")));
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    AllandoKeretek();
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    FoszelvenyLathato("with the conditions and the draws list open");

    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE("click " + std::to_string(i) + " on »");
        const bool nyit = i % 2 == 1;
        const std::vector<ProgramAblak> elotte = Rend();
        ASSERT_TRUE(Kattint(QStringLiteral("BOVITES"))) << "the tool bar has no » at this size";
        QByteArray sav;
        ASSERT_TRUE(varj([&] {
            Gombok(QStringLiteral("ESZKOZTAR"), &sav);
            return sav.endsWith(nyit ? " 1" : " 0");
        }, 5000)) << "the tool bar's menu did not " << (nyit ? "open" : "close");
        AllandoKeretek();
        FoszelvenyLathato("after " + std::to_string(i) + " clicks on »");
        // No window was raised: the program's windows stand in the order
        // they stood.
        const std::vector<ProgramAblak> utana = Rend();
        EXPECT_EQ(nevek(utana), nevek(elotte));
        if (!nyit)
            continue;
        // The menu stands over every window of the program, its items on
        // the screen.
        const QList<QByteArray> reszek = sav.split(' ');
        ASSERT_GE(reszek.size(), 7);
        const auto menu = static_cast<xcb_window_t>(reszek[5].toULong());
        const std::vector<xcb_window_t> fent = x_->Gyerekek(x_->Gyoker());
        const auto hol = [&](xcb_window_t w) {
            return std::find(fent.begin(), fent.end(), x_->KeretAblak(w)) - fent.begin();
        };
        for (const ProgramAblak& a : utana)
            EXPECT_GT(hol(menu), hol(a.Id)) << "the tool bar's menu lies under " << nevVel(a);
        const auto elemek = Gombok(QStringLiteral("ESZKOZTAR"));
        EXPECT_FALSE(elemek.empty());
        for (const auto& [r, felirat] : elemek)
            EXPECT_TRUE(x_->KepernyoTeglalap().contains(r)) << "the menu's item " << felirat << " runs off the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, FoszelvenyTest,
                         ::testing::Values(Kepernyo{20, 1366, 768}, Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4}),
                         nev);

// A list and its own ticket: after a row choice the list's number column
// and its buttons are in sight, not under its ticket, and the list stands
// whole on the screen.
class ListaSzelvenyTest : public AsztalTest {
protected:
    void ListakEsSzelvenyeik()
    {
        ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
        ASSERT_NO_FATAL_FAILURE(FutasEsLista());
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        ASSERT_TRUE(Megjelenik(QStringLiteral("BSz")));
        for (int sor : {2, 5}) {
            ASSERT_TRUE(Kattint(QStringLiteral("SOR BontLista %1").arg(sor)));
            AllandoKeretek();
            ASSERT_NO_FATAL_FAILURE(ListaLathato(QStringLiteral("BontLista"), {0}, "after row " + std::to_string(sor + 1)));
            AsztalSzabalyok("variation list");
            SzamokLathatok(QStringLiteral("BSz"), "after row " + std::to_string(sor + 1));
        }

        // The draws list: its draw numbers, the year and week, the numbers drawn.
        Parancs(QStringLiteral("Listzs3"));
        ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
        for (int sor : {2, 5}) {
            ASSERT_TRUE(Kattint(QStringLiteral("SOR HuzLista %1").arg(sor)));
            EXPECT_TRUE(varj([&] { return Ablak(QStringLiteral("HSz"))->Cim.contains(QStringLiteral("%1.").arg(sor + 1)); },
                             5000));
            AllandoKeretek();
            ASSERT_NO_FATAL_FAILURE(
                ListaLathato(QStringLiteral("HuzLista"), {0, 3, 4, 5, 6, 7}, "after row " + std::to_string(sor + 1)));
            AsztalSzabalyok("draws list");
            SzamokLathatok(QStringLiteral("HSz"), "after row " + std::to_string(sor + 1));
        }
    }
};

TEST_P(ListaSzelvenyTest, AListsTicketLeavesItsNumbersAndButtonsInSight) { ListakEsSzelvenyeik(); }

// Under Noto Sans too, whose lines are a sixth taller than DejaVu Sans's
// and whose digits are narrower, and under Cantarell; at 200%
// at the largest size as well.
INSTANTIATE_TEST_SUITE_P(Kepernyok, ListaSzelvenyTest,
                         ::testing::Values(Kepernyo{20, 1366, 768}, Kepernyo{8, 1600, 1000},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1366, 768, Ablakkezelo::Openbox, 0, 0, Betuk::Noto},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Openbox, 0, 0, Betuk::Noto},
                                           Kepernyo{8, 2560, 1440, Ablakkezelo::Openbox, 168},
                                           Kepernyo{20, 2560, 1440, Ablakkezelo::Openbox, 192},
                                           Kepernyo{14, 1600, 1000, Ablakkezelo::Openbox, 0, 0, Betuk::Cantarell}),
                         nev);

// The draws list opened after the run's list and the information or the
// test window, which take the room beside it: its ticket, shown on a row
// choice, stays off the list's rows, whose number column and numbers drawn
// stay in sight with the list's buttons, and shows all its own numbers.
class ListaSzelvenyMasikAblakkalTest : public AsztalTest {
protected:
    void MasikAblakUtan(const QString& parancs, const QString& ablak)
    {
        ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
        ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs1"), QStringLiteral("Feltetelek")));
        ASSERT_NO_FATAL_FAILURE(FutasEsLista());
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        ASSERT_NO_FATAL_FAILURE(Megnyitas(parancs, ablak));
        // The test window's test has run.
        if (ablak == QStringLiteral("BontTeszt")) {
            ASSERT_TRUE(varj([&] { return Hol(QStringLiteral("GOMBJA BontTeszt Kilépés")).has_value(); }));
        }
        ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
        for (int sor : {2, 5}) {
            const std::string mikor = "after row " + std::to_string(sor + 1);
            ASSERT_TRUE(Kattint(QStringLiteral("SOR HuzLista %1").arg(sor)));
            EXPECT_TRUE(varj([&] { return Ablak(QStringLiteral("HSz"))->Cim.contains(QStringLiteral("%1.").arg(sor + 1)); },
                             5000))
                << mikor << ": the ticket shows " << Ablak(QStringLiteral("HSz"))->Cim.toStdString();
            AllandoKeretek();
            Kep(mikor);
            ListaLathato(QStringLiteral("HuzLista"), {0, 3, 4, 5, 6, 7}, mikor);
            SajatSzelvenyeMellett(QStringLiteral("HuzLista"), QStringLiteral("HSz"), mikor);
            SzamokLathatok(QStringLiteral("HSz"), mikor);
            AsztalSzabalyok("draws list");
        }
    }
};

TEST_P(ListaSzelvenyMasikAblakkalTest, TheDrawsTicketStaysOffItsListBesideTheInformation)
{
    MasikAblakUtan(QStringLiteral("InfoGomb"), QStringLiteral("Info"));
}

TEST_P(ListaSzelvenyMasikAblakkalTest, TheDrawsTicketStaysOffItsListBesideTheTest)
{
    MasikAblakUtan(QStringLiteral("eszt1"), QStringLiteral("BontTeszt"));
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, ListaSzelvenyMasikAblakkalTest,
                         ::testing::Values(Kepernyo{14, 1600, 1000, Ablakkezelo::Openbox, 0, 0, Betuk::Cantarell}), nev);

// The check tickets at a large text on a scaled screen: the variation
// check from the variation list's Ellenőrzés, the draw search from the
// draws list's Keresés, each with all its numbers in sight.
class EllenorzoSzelvenyTest : public AsztalTest {};

TEST_P(EllenorzoSzelvenyTest, EveryNumberOfTheCheckTicketsIsInSight)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA BontLista Ellenőrzés")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BESz")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    AllandoKeretek();
    Kep("variation check");
    SzamokLathatok(QStringLiteral("BESz"), "as the variation check opens");
    AsztalSzabalyok("variation check");
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA BESz Kilépés")));
    ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("BESz")); }));

    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA HuzLista Keresés")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HKSz")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    AllandoKeretek();
    Kep("draw search");
    SzamokLathatok(QStringLiteral("HKSz"), "as the draw search opens");
    AsztalSzabalyok("draw search");
}

// At 200% (Qt's own scale) and at 175% (the desktop's font resolution).
INSTANTIATE_TEST_SUITE_P(Kepernyok, EllenorzoSzelvenyTest,
                         ::testing::Values(Kepernyo{20, 2560, 1440, Ablakkezelo::Openbox, 0, 2},
                                           Kepernyo{20, 2560, 1440, Ablakkezelo::Openbox, 168}),
                         nev);


// The main window maximised and restored stays as the window manager
// restored it; minimised and restored, it brings every window back where it
// was, in the order it was.
class AllapotTest : public AsztalTest {};

TEST_P(AllapotTest, MaximiseAndMinimiseLeaveTheWindowsWhereTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
    AllandoKeretek();
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);

    QRect visszaallitva;
    for (bool be : {true, false}) {
        x_->Maximalas(fo->Id, be);
        ASSERT_TRUE(varj([&] { return x_->Maximalt(fo->Id) == be; }, 5000)) << (be ? "not maximised" : "not restored");
        visszaallitva = x_->Keret(fo->Id);
        AllandoKeretek();
    }
    // Restored, the main window stays as the window manager restored it
    // (some restore it a little larger than the work area, or past its
    // edge); the other windows stand on the area under its band.
    EXPECT_EQ(x_->Keret(fo->Id), visszaallitva) << "the program moved the main window the window manager restored";
    FoablakTeruleten = false;
    AsztalSzabalyok("restored");
    KeretekEgyeznek("restored");

    const std::map<QString, QRect> elotte = AllandoKeretek();
    const std::vector<ProgramAblak> rend = Rend();
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("minimised and restored " + std::to_string(i) + " times");
        x_->Ikonizalas(fo->Id);
        ASSERT_TRUE(varj([&] { return x_->Ikonizalt(fo->Id) && !x_->Lathato(fo->Id); }, 5000)) << "not minimised";
        x_->Aktivalas(fo->Id);
        ASSERT_TRUE(varj([&] { return !x_->Ikonizalt(fo->Id) && x_->Lathato(fo->Id); }, 5000)) << "not restored";
        const std::map<QString, QRect> utana = AllandoKeretek();
        for (const auto& [n, r] : elotte) {
            const auto j = utana.find(n);
            ASSERT_NE(j, utana.end()) << n.toStdString() << " has gone";
            EXPECT_EQ(j->second, r) << n.toStdString() << " moved from " << teglalap(r) << " to "
                                    << teglalap(j->second);
        }
        for (const ProgramAblak& a : Rend())
            EXPECT_TRUE(x_->Lathato(a.Id)) << nevVel(a) << " stays minimised";
        EXPECT_EQ(nevek(Rend()), nevek(rend)) << "the windows came back in another order";
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, AllapotTest,
                         ::testing::Values(Kepernyo{8, 1366, 768}, Kepernyo{8, 1600, 1000},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Metacity},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Kwin}),
                         nev);

// Minimised by the title bar's button and restored as a task bar restores
// it, with the variation list, the draws list, the test, the statistics and
// the information open: every window comes back where it stood, in the
// order it stood (read from the root window's children), a list's ticket
// right over its list.
class VisszaallitasSorrendTest : public AsztalTest {};

TEST_P(VisszaallitasSorrendTest, MinimiseAndRestoreKeepTheWindowsOrder)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("eszt1"), QStringLiteral("BontTeszt")));
    ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    const std::map<QString, QRect> elotte = AllandoKeretek();
    QThread::msleep(1000);
    const std::string rend = nevek(Rend());
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("minimised and restored " + std::to_string(i) + " times");
        x_->Ikonizalas(fo->Id);
        ASSERT_TRUE(varj([&] { return x_->Ikonizalt(fo->Id) && !x_->Lathato(fo->Id); }, 5000)) << "not minimised";
        x_->Aktivalas(fo->Id);
        ASSERT_TRUE(varj([&] { return !x_->Ikonizalt(fo->Id) && x_->Lathato(fo->Id); }, 5000)) << "not restored";
        EXPECT_TRUE(varj([&] { return nevek(Rend()) == rend; }, 5000))
            << "bottom first, the windows stood " << rend << ", now they stand " << nevek(Rend());
        const std::map<QString, QRect> utana = AllandoKeretek();
        for (const auto& [n, r] : elotte)
            if (const auto j = utana.find(n); j != utana.end()) {
                EXPECT_EQ(j->second, r) << n.toStdString() << " moved";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, VisszaallitasSorrendTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{20, 1366, 768},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Metacity}),
                         nev);

// The main window dragged by its title bar and back: every window follows
// it by the difference its place really made (but where a correction of the
// follow's takes it: past the main window's sides, a top off the work area,
// off the work area or over the band, a list's ticket kept beside its list),
// and back where it started every window stands where it stood, in the
// order it had.
class KovetesTest : public AsztalTest {
protected:
    // The windows' frames now, each checked against where it stood before
    // moved by the main window's difference; the names of those that a
    // correction took elsewhere. Those that a correction took elsewhere
    // before (`javitottak`) follow from where they want to be, not from
    // where they were held: they are only checked on the area.
    std::set<QString> Kovettek(const std::map<QString, QRect>& elotte, const std::map<QString, QRect>& most,
                               const std::string& mikor, const std::set<QString>& javitottak = {})
    {
        SCOPED_TRACE(mikor);
        std::set<QString> tartva;
        // A window manager may size the main window as it moves (kwin gives
        // one as large as the work area its earlier size): the windows then
        // follow its sides by the program's rules.
        const bool meret = most.at(QStringLiteral("Foablak")).size() == elotte.at(QStringLiteral("Foablak")).size();
        const QPoint d = most.at(QStringLiteral("Foablak")).topLeft() - elotte.at(QStringLiteral("Foablak")).topLeft();
        const QRect fo = most.at(QStringLiteral("Foablak"));
        const QRect munka = x_->MunkaTerulet();
        const QList<QByteArray> r = Kerdes(QStringLiteral("SAV")).split(' ');
        EXPECT_EQ(r.size(), 5) << "no band";
        const std::optional<QRect> sav =
            r.size() == 5 ? std::optional<QRect>(QRect(r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt()))
                          : std::nullopt;
        for (const auto& [n, r] : elotte) {
            if (n == QStringLiteral("Foablak"))
                continue;
            const auto j = most.find(n);
            if (j == most.end()) {
                ADD_FAILURE() << n.toStdString() << " has gone";
                continue;
            }
            const QRect vart = r.translated(d);
            const bool par = n == QStringLiteral("BontLista") || n == QStringLiteral("BSz") ||
                             n == QStringLiteral("HuzLista") || n == QStringLiteral("HSz");
            const bool javitva = javitottak.contains(n) || !meret || !munka.contains(vart) ||
                                 (sav && vart.intersects(*sav)) ||
                                 vart.left() < fo.left() || vart.right() > fo.right() || (par && j->second != vart);
            if (javitva) {
                tartva.insert(n);
                EXPECT_TRUE(munka.contains(j->second))
                    << n.toStdString() << " left the work area: " << teglalap(j->second);
            } else if (n == QStringLiteral("FSz")) {
                // The main ticket's size is the room under the tool bar.
                EXPECT_EQ(j->second.topLeft(), vart.topLeft())
                    << "the main ticket stands at " << teglalap(j->second) << ", not moved by the main window's "
                    << d.x() << "," << d.y() << " from " << teglalap(r);
            } else {
                EXPECT_EQ(j->second, vart) << n.toStdString() << " stands at " << teglalap(j->second)
                                           << ", not moved by the main window's " << d.x() << "," << d.y()
                                           << " from " << teglalap(r);
            }
        }
        AsztalSzabalyok(mikor.c_str());
        SajatSzelvenyeMellett(QStringLiteral("BontLista"), QStringLiteral("BSz"), mikor);
        SajatSzelvenyeMellett(QStringLiteral("HuzLista"), QStringLiteral("HSz"), mikor);
        return tartva;
    }

    // The windows that follow the main window: the variation's list and
    // ticket, the draws list and its ticket, the statistics.
    void KovetoAblakok()
    {
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ASSERT_TRUE(Megjelenik(QStringLiteral("BSz")));
    Parancs(QStringLiteral("Listzs3"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
    }
};

TEST_P(KovetesTest, TheWindowsFollowTheMainWindowDraggedAndBack)
{
    ASSERT_NO_FATAL_FAILURE(KovetoAblakok());
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    // Smaller than the work area, so that no window manager takes it for
    // a maximised one and the drag keeps it on the area.
    const QRect munka = x_->MunkaTerulet();
    if (x_->Maximalt(fo->Id)) {
        x_->Maximalas(fo->Id, false);
        AllandoKeretek();
    }
    x_->Meretezes(fo->Id, munka.topLeft(), munka.size() - QSize(160, 120));
    QThread::msleep(500);
    const std::map<QString, QRect> elotte = AllandoKeretek();
    AsztalSzabalyok("the main window made smaller");
    // No smaller than its least size (at the largest text size on a small
    // screen it stays nearly as large as the area), it may be dragged
    // partly off the area, and stays there.
    FoablakTeruleten = false;
    const std::string rend = nevek(Rend());

    std::optional<QPoint> cim = SzabadCim(*fo);
    ASSERT_TRUE(cim) << "no part of the main window's title bar is in sight";
    x_->Huzas(*cim, *cim + QPoint(100, 60));
    const std::map<QString, QRect> oda = AllandoKeretek();
    const std::set<QString> tartva = Kovettek(elotte, oda, "dragged by 100,60");

    ASSERT_TRUE(cim = SzabadCim(*fo)) << "no part of the main window's title bar is in sight";
    x_->Huzas(*cim, *cim - QPoint(100, 60));
    const std::map<QString, QRect> vissza = AllandoKeretek();
    Kovettek(oda, vissza, "dragged back", tartva);
    EXPECT_EQ(vissza.at(QStringLiteral("Foablak")), elotte.at(QStringLiteral("Foablak")))
        << "the main window did not come back where it stood";
    for (const auto& [n, r] : elotte)
        if (vissza.contains(n)) {
            EXPECT_EQ(vissza.at(n), r) << n.toStdString() << " did not come back where it stood";
        }
    EXPECT_EQ(nevek(Rend()), rend) << "the windows came back in another order";
}

// At 1366x768 under kwin the drag back brings the title bar to the
// screen's top, where kwin maximises the window instead.
INSTANTIATE_TEST_SUITE_P(Kepernyok, KovetesTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{20, 1366, 768}, Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4}),
                         nev);

// The main window dragged by its title bar as a user drags it: partly off
// the screen, then far right, then back. It stays where the drag left it
// (the program does not put it back on the work area), the program takes
// every window to stand where the X server has it, a menu opens at its
// title, and the other windows follow it by the difference it really made,
// kept on the work area under its band.
class HuzasTest : public KovetesTest {
protected:
    // The windows a correction of the follow took elsewhere on the way.
    std::set<QString> javitottak_;

    void SetUp() override
    {
        // A drag back to the screen's top is a drag: kwin's quick maximise
        // at that edge is off, as a user may have it.
        ASSERT_TRUE(mappa_.isValid());
        QDir().mkpath(mappa_.filePath(QStringLiteral("config")));
        QFile f(mappa_.filePath(QStringLiteral("config/kwinrc")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Windows]\nElectricBorderMaximize=false\nElectricBorderTiling=false\n");
        f.close();
        FoablakTeruleten = false;
        KovetesTest::SetUp();
    }

    // The main window un-maximised as the user does it: by the title bar's
    // button, under kwin by a double-click on the title.
    void Kimaximalas()
    {
        const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
        ASSERT_TRUE(fo);
        if (!x_->Maximalt(fo->Id))
            return;
        if (GetParam().Kezelo == Ablakkezelo::Kwin) {
            const std::optional<QPoint> cim = SzabadCim(*fo);
            ASSERT_TRUE(cim);
            x_->KetszeresKattintas(*cim);
        } else {
            x_->Maximalas(fo->Id, false);
        }
        ASSERT_TRUE(varj([&] { return !x_->Maximalt(fo->Id); }, 5000)) << "not restored";
    }

    // The main window dragged by `d` from a point of its title bar: the
    // frames once they stand, each checked.
    std::map<QString, QRect> Huzas(QPoint d, const std::map<QString, QRect>& elotte, const std::string& mikor)
    {
        SCOPED_TRACE(mikor);
        const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
        EXPECT_TRUE(fo);
        const std::optional<QPoint> cim = fo ? SzabadCim(*fo) : std::nullopt;
        EXPECT_TRUE(cim) << "no part of the main window's title bar is in sight";
        if (!cim)
            return elotte;
        EXPECT_TRUE(x_->KepernyoTeglalap().contains(*cim + d)) << "the drag would leave the screen";
        x_->Huzas(*cim, *cim + d);
        const std::map<QString, QRect> most = AllandoKeretek();
        const QRect vart = elotte.at(QStringLiteral("Foablak")).translated(d);
        const QRect fohely = most.at(QStringLiteral("Foablak"));
        EXPECT_LE(std::max(std::abs(fohely.x() - vart.x()), std::abs(fohely.y() - vart.y())), 2)
            << "the main window stands at " << teglalap(fohely) << ", the drag left it at " << teglalap(vart);
        KeretekEgyeznek(mikor.c_str());
        MenuACimeAlatt(mikor);
        const std::set<QString> t = Kovettek(elotte, most, mikor, javitottak_);
        javitottak_.insert(t.begin(), t.end());
        ListakSzelvenyei(mikor);
        return AllandoKeretek();
    }

    // The numbers of a ticket scrolled out of its sight.
    std::string Gorgetett(const QString& szelveny)
    {
        std::string v;
        for (const auto& [r, sor] : Gombok(QStringLiteral("SZAMOK ") + szelveny))
            if (!sor.ends_with(" 1"))
                v += sor.substr(0, sor.find(' ')) + " ";
        return v;
    }

    // The main ticket and each list's ticket show all their numbers in the
    // room the move left them (lower under a tool bar moved down, higher
    // again when it came back), and the next line of a list shown does not
    // widen its ticket over the list.
    void ListakSzelvenyei(const std::string& mikor)
    {
        if (const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("FSz"))) {
            EXPECT_EQ(Gorgetett(QStringLiteral("FSz")), "")
                << mikor << ": numbers of the main ticket scrolled out of sight, its frame "
                << teglalap(x_->Keret(fo->Id));
        }
        for (const auto& [lista, szelveny] : {std::pair{QStringLiteral("BontLista"), QStringLiteral("BSz")},
                                              std::pair{QStringLiteral("HuzLista"), QStringLiteral("HSz")}}) {
            SCOPED_TRACE(szelveny.toStdString() + " " + mikor);
            const std::optional<ProgramAblak> l = Ablak(lista);
            const std::optional<ProgramAblak> sz = Ablak(szelveny);
            ASSERT_TRUE(l && sz);
            const auto rejtett = [&] { return Gorgetett(szelveny); };
            EXPECT_EQ(rejtett(), "") << "numbers scrolled out of sight, its frame " << teglalap(x_->Keret(sz->Id));
            const QRect elotte = x_->Keret(sz->Id);
            x_->Aktivalas(l->Id);
            ASSERT_TRUE(BillentyuzetNala(lista)) << "the list did not take the keyboard";
            // (The draws list stands on its last line.)
            const int sor = AktSor(lista);
            const int vart = sor > 0 ? sor - 1 : sor + 1;
            x_->Billentyu(sor > 0 ? 0xff52 : 0xff54);  // Up, Down
            ASSERT_TRUE(varj([&] { return AktSor(lista) == vart; }, 3000)) << "the key did not move the row " << sor;
            AllandoKeretek();
            const QRect utana = x_->Keret(sz->Id);
            const QRect listaKerete = x_->Keret(l->Id);
            EXPECT_EQ(utana.width(), elotte.width()) << "the ticket stood at " << teglalap(elotte) << ", now at "
                                                      << teglalap(utana);
            EXPECT_LE((utana & listaKerete).width(), (elotte & listaKerete).width())
                << "the ticket came further over its list " << teglalap(listaKerete) << ": from "
                << teglalap(elotte) << " to " << teglalap(utana);
            EXPECT_EQ(rejtett(), "") << "numbers scrolled out of sight after the row change, its frame "
                                     << teglalap(utana);
        }
    }
};

TEST_P(HuzasTest, TheMainWindowStaysWhereTheUserDragsItAndTheProgramKnowsWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(KovetoAblakok());
    ASSERT_NO_FATAL_FAILURE(Kimaximalas());
    const std::map<QString, QRect> elotte = AllandoKeretek();
    AsztalSzabalyok("un-maximised");
    KeretekEgyeznek("un-maximised");

    const std::map<QString, QRect> oda = Huzas(QPoint(100, 60), elotte, "dragged by 100,60");
    // Half the screen's width, or less where the window manager restored
    // the main window further right: its Feltételek menu stays in sight.
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    const std::optional<QRect> menu = teglaSor(Kerdes(QStringLiteral("MENUCIMJE Feltételek")));
    ASSERT_TRUE(menu) << "no Feltételek menu";
    const int jobbra = std::min(x_->KepernyoTeglalap().width() / 2,
                                x_->KepernyoTeglalap().right() - 20 - (x_->Kliens(fo->Id).left() + menu->right()));
    const std::map<QString, QRect> jobb = Huzas(QPoint(jobbra, 0), oda, "dragged far right");
    const std::map<QString, QRect> vissza = Huzas(QPoint(-100 - jobbra, -60), jobb, "dragged back");
    // The main window back where it stood: every window is back where it
    // stood (the main ticket, its size the room's, at its place).
    if (vissza.at(QStringLiteral("Foablak")) == elotte.at(QStringLiteral("Foablak")))
        for (const auto& [n, r] : elotte)
            if (vissza.contains(n) && n != QStringLiteral("FSz")) {
                EXPECT_EQ(vissza.at(n), r) << n.toStdString() << " did not come back where it stood";
            }
}

// The main ticket alone under the main window dragged down and back: its
// cells fit the room left under the tool bar, and back where it stood it is
// as large as it was.
class FoszelvenyHuzasTest : public HuzasTest {};

TEST_P(FoszelvenyHuzasTest, TheMainTicketFitsTheRoomTheMainWindowsMoveLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(Kimaximalas());
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    const std::optional<ProgramAblak> fsz = Ablak(QStringLiteral("FSz"));
    ASSERT_TRUE(fo && fsz);
    const QRect elotte = AllandoKeretek().at(QStringLiteral("FSz"));
    EXPECT_EQ(Gorgetett(QStringLiteral("FSz")), "") << "at start, in " << teglalap(elotte);
    for (const QPoint d : {QPoint(100, 60), QPoint(-100, -60)}) {
        SCOPED_TRACE("dragged by " + std::to_string(d.x()) + "," + std::to_string(d.y()));
        const std::optional<QPoint> cim = SzabadCim(*fo);
        ASSERT_TRUE(cim);
        x_->Huzas(*cim, *cim + d);
        const QRect most = AllandoKeretek().at(QStringLiteral("FSz"));
        EXPECT_EQ(Gorgetett(QStringLiteral("FSz")), "") << "numbers scrolled out of sight in " << teglalap(most);
        if (d.y() < 0) {
            EXPECT_EQ(most.size(), elotte.size()) << "back where it stood, the main ticket is " << teglalap(most)
                                                  << ", it was " << teglalap(elotte);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, FoszelvenyHuzasTest,
                         ::testing::Values(Kepernyo{20, 1366, 768}, Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4}), nev);

// The windows that follow the main window come back where they were, to
// the pixel, whatever way the main window took: dragged far right, partly
// off the screen, and back; maximised and restored; minimised and restored.
class OdaVisszaTest : public HuzasTest {};

TEST_P(OdaVisszaTest, EveryWindowComesBackWhereItWasAfterTheMainWindowsWayThereAndBack)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs1"), QStringLiteral("Feltetelek")));
    ASSERT_NO_FATAL_FAILURE(Kimaximalas());
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    const std::map<QString, QRect> elotte = AllandoKeretek();

    // Dragged far right, partly off the screen, and back by what it moved.
    std::optional<QPoint> cim = SzabadCim(*fo);
    ASSERT_TRUE(cim) << "no part of the main window's title bar is in sight";
    x_->Huzas(*cim, *cim + QPoint(880, 0));
    const std::map<QString, QRect> kint = AllandoKeretek();
    Kep("dragged far right");
    const QPoint d = kint.at(QStringLiteral("Foablak")).topLeft() - elotte.at(QStringLiteral("Foablak")).topLeft();
    EXPECT_GT(d.x(), 400) << "the drag did not take the main window far right";
    // Out there, the windows stand on the work area, each list's ticket
    // beside its list.
    AsztalSzabalyok("dragged far right");
    SajatSzelvenyeMellett(QStringLiteral("BontLista"), QStringLiteral("BSz"), "dragged far right");
    SajatSzelvenyeMellett(QStringLiteral("HuzLista"), QStringLiteral("HSz"), "dragged far right");
    ASSERT_TRUE(cim = SzabadCim(*fo)) << "no part of the main window's title bar is in sight";
    x_->Huzas(*cim, *cim - d);
    Visszajottek(elotte, AllandoKeretek(), "dragged far right and back");
    Kep("dragged back");

    // Maximised and restored.
    x_->Maximalas(fo->Id, true);
    ASSERT_TRUE(varj([&] { return x_->Maximalt(fo->Id); }, 5000)) << "not maximised";
    AllandoKeretek();
    Kep("maximised");
    x_->Maximalas(fo->Id, false);
    ASSERT_TRUE(varj([&] { return !x_->Maximalt(fo->Id); }, 5000)) << "not restored";
    Visszajottek(elotte, AllandoKeretek(), "maximised and restored");
    Kep("un-maximised");

    // Minimised and restored.
    x_->Ikonizalas(fo->Id);
    ASSERT_TRUE(varj([&] { return x_->Ikonizalt(fo->Id) && !x_->Lathato(fo->Id); }, 5000)) << "not minimised";
    x_->Aktivalas(fo->Id);
    ASSERT_TRUE(varj([&] { return !x_->Ikonizalt(fo->Id) && x_->Lathato(fo->Id); }, 5000)) << "not restored";
    Visszajottek(elotte, AllandoKeretek(), "minimised and restored");
    Kep("minimised and restored");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, OdaVisszaTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{20, 1366, 768},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Kwin},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Metacity},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Metacity}),
                         nev);

// The main window in the middle of the screen, both lists with their
// tickets, the information and the statistics open: maximised and restored
// twice as a pager or the title bar's button asks it, then twice by a
// double-click on its title bar. Each time it is restored every window
// stands where it stood, within 2 px, from cycle to cycle; maximised, the
// program takes every frame to be the X server's; and on the way no window
// lies over the main window's title, menu and tool bar for longer than the
// program takes to answer a move.
class MaximalasTest : public OdaVisszaTest {
protected:
    // How long a window may be seen over the band while the program answers
    // the main window's change.
    static constexpr int kValaszMs = 400;

    // The main window maximised (`be`) or restored, by a request or by a
    // double-click on its title bar; the frames watched until it is done.
    void Valtas(xcb_window_t fo, bool be, bool ketszeres, const std::string& mikor)
    {
        SCOPED_TRACE(mikor);
        const std::vector<ProgramAblak> ablakok = Ablakok();
        const QList<QByteArray> sav = Kerdes(QStringLiteral("SAV")).split(' ');
        ASSERT_EQ(sav.size(), 5) << "no band";
        // The title bar and the band under it, from the main window's frame.
        const int savAlja = sav[2].toInt() + sav[4].toInt() - x_->Keret(fo).top();
        if (ketszeres) {
            const std::optional<ProgramAblak> a = Ablak(QStringLiteral("Foablak"));
            ASSERT_TRUE(a);
            const std::optional<QPoint> cim = SzabadCim(*a);
            ASSERT_TRUE(cim) << "no part of the main window's title bar is in sight";
            x_->KetszeresKattintas(*cim);
        } else {
            x_->Maximalas(fo, be);
        }
        std::map<xcb_window_t, qint64> felette;
        std::set<xcb_window_t> jelentve;
        QElapsedTimer t;
        t.start();
        bool kesz = false;
        while (t.elapsed() < 2500) {
            kesz = kesz || x_->TeljesenMaximalt(fo) == be;
            const QRect k = x_->Keret(fo);
            const QRect band(k.left(), k.top(), k.width(), savAlja);
            for (const ProgramAblak& a : ablakok) {
                if (a.Id == fo || a.Modalis || a.Nev.isEmpty())
                    continue;
                const QRect r = x_->Keret(a.Id);
                if (!r.intersects(band)) {
                    felette.erase(a.Id);
                    continue;
                }
                const auto [i, uj] = felette.try_emplace(a.Id, t.elapsed());
                if (!uj && t.elapsed() - i->second > kValaszMs && jelentve.insert(a.Id).second)
                    ADD_FAILURE() << nevVel(a) << " lay over the main window's band " << teglalap(band)
                                  << " for more than " << kValaszMs << " ms: " << teglalap(r);
            }
            QThread::msleep(40);
        }
        ASSERT_TRUE(kesz || varj([&] { return x_->TeljesenMaximalt(fo) == be; }, 3000))
            << (be ? "not maximised" : "not restored");
    }

    // The main window, not maximised, made of the client size and dragged
    // by its title bar so that its frame stands at `hely` on the work
    // area, as its user does it.
    void FoablakHelyre(xcb_window_t fo, QPoint hely, QSize meret)
    {
        x_->Maximalas(fo, false);
        ASSERT_TRUE(varj([&] { return !x_->Maximalt(fo); }, 5000));
        x_->Atmeretezes(fo, meret);
        ASSERT_TRUE(varj([&] { return x_->Kliens(fo).size() == meret; }, 5000))
            << "the main window was not sized: " << teglalap(x_->Kliens(fo));
        AllandoKeretek();
        const QPoint cel = x_->MunkaTerulet().topLeft() + hely;
        const std::optional<ProgramAblak> a = Ablak(QStringLiteral("Foablak"));
        ASSERT_TRUE(a);
        const std::optional<QPoint> cim = SzabadCim(*a);
        ASSERT_TRUE(cim) << "no part of the main window's title bar is in sight";
        x_->Huzas(*cim, *cim + cel - x_->Keret(fo).topLeft());
        ASSERT_TRUE(varj([&] { return (x_->Keret(fo).topLeft() - cel).manhattanLength() <= 4; }, 5000))
            << "the main window did not go to " << cel.x() << "," << cel.y() << ": " << teglalap(x_->Keret(fo));
    }

    // Twice maximised and restored; every window back where it stood.
    void Ciklusok(xcb_window_t fo, bool ketszeres, const std::map<QString, QRect>& elotte)
    {
        const std::string hogyan = ketszeres ? "by a double-click on the title" : "by a request";
        for (int i = 1; i <= 2; ++i) {
            const std::string mikor = hogyan + ", cycle " + std::to_string(i);
            ASSERT_NO_FATAL_FAILURE(Valtas(fo, true, ketszeres, "maximised " + mikor));
            AllandoKeretek();
            Kep("maximised " + mikor);
            KeretekEgyeznek(("maximised " + mikor).c_str());
            AsztalSzabalyok(("maximised " + mikor).c_str());
            ASSERT_NO_FATAL_FAILURE(Valtas(fo, false, ketszeres, "restored " + mikor));
            Visszajottek(elotte, AllandoKeretek(), "restored " + mikor);
            Kep("restored " + mikor);
        }
    }
};

TEST_P(MaximalasTest, MaximiseAndRestoreFromTheMiddleOfTheScreenBringEveryWindowBack)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    ASSERT_NO_FATAL_FAILURE(FoablakHelyre(fo->Id, QPoint(100, 50), QSize(1200, 800)));
    // The about box too, which the window manager places.
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Nvjegy1"), QStringLiteral("Nevjegy")));
    const std::map<QString, QRect> elotte = AllandoKeretek();
    Kep("in the middle");
    AsztalSzabalyok("in the middle");
    for (const char* n : {"BontLista", "BSz", "HuzLista", "HSz", "Info", "Statisztika", "Nevjegy"})
        ASSERT_TRUE(elotte.contains(QString::fromLatin1(n))) << n << " is not open";

    ASSERT_NO_FATAL_FAILURE(Ciklusok(fo->Id, false, elotte));
    ASSERT_NO_FATAL_FAILURE(Ciklusok(fo->Id, true, elotte));

    // Then dragged far right, partly off the screen, and back by what it
    // moved.
    std::optional<QPoint> cim = SzabadCim(*fo);
    ASSERT_TRUE(cim) << "no part of the main window's title bar is in sight";
    x_->Huzas(*cim, *cim + QPoint(std::min(800, x_->KepernyoTeglalap().right() - 20 - cim->x()), 0));
    const QPoint d = AllandoKeretek().at(QStringLiteral("Foablak")).topLeft() - elotte.at(QStringLiteral("Foablak")).topLeft();
    EXPECT_GT(d.x(), 400) << "the drag did not take the main window far right";
    Kep("dragged far right");
    ASSERT_TRUE(cim = SzabadCim(*fo)) << "no part of the main window's title bar is in sight";
    x_->Huzas(*cim, *cim - d);
    Visszajottek(elotte, AllandoKeretek(), "dragged far right and back");
}

// The information opened over a maximised main window, which restores to
// a smaller frame lowered on the screen (as kwin restores a main window as
// large as the work area it was started at): maximised and restored by
// double-clicks on its title bar, twice. The information, too tall for the
// room under the restored main window's band, goes under the band at once,
// and back at its size when the main window is maximised again.
TEST_P(MaximalasTest, TheInformationKeepsOffTheBandOfARestoredMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    ASSERT_NO_FATAL_FAILURE(FoablakHelyre(fo->Id, QPoint(288, 220), QSize(1024, 720)));
    AllandoKeretek();
    x_->Maximalas(fo->Id, true);
    ASSERT_TRUE(varj([&] { return x_->TeljesenMaximalt(fo->Id); }, 5000)) << "not maximised";
    AllandoKeretek();
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("InfoGomb"), QStringLiteral("Info")));
    const std::map<QString, QRect> elotte = AllandoKeretek();
    Kep("the information opened");
    for (int i = 1; i <= 4; ++i) {
        const bool be = i % 2 == 0;
        const std::string mikor = std::string(be ? "maximised" : "restored") + ", double-click " + std::to_string(i);
        ASSERT_NO_FATAL_FAILURE(Valtas(fo->Id, be, true, mikor));
        const std::map<QString, QRect> most = AllandoKeretek();
        Kep(mikor);
        KeretekEgyeznek(mikor.c_str());
        AsztalSzabalyok(mikor.c_str());
        if (be)
            Visszajottek(elotte, most, mikor);
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, MaximalasTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Metacity}),
                         nev);

INSTANTIATE_TEST_SUITE_P(Kepernyok, HuzasTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{20, 1366, 768},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Kwin}),
                         nev);

// The variation's check ticket, opened from the Variáció menu and from the
// list's Ellenőrzés, has a Kilépés: the window manager offers to close it,
// and its close (the title bar's button) closes it as Kilépés does.
class CimsorBezarasTest : public AsztalTest {};

TEST_P(CimsorBezarasTest, TheWindowManagersCloseClosesATicketAsItsKilepesDoes)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    for (const QString& honnan : {QStringLiteral("menu"), QStringLiteral("list")}) {
        SCOPED_TRACE(honnan.toStdString());
        if (honnan == QStringLiteral("menu")) {
            Parancs(QStringLiteral("Ellenrzs1"));
        } else {
            ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA BontLista Ellenőrzés")));
        }
        const std::optional<ProgramAblak> sz = Megjelenik(QStringLiteral("BESz"));
        ASSERT_TRUE(sz);
        EXPECT_TRUE(varj([&] { return x_->Bezarhato(sz->Id); }, 5000)) << sz->Cim.toStdString() << " has no close button";
        x_->BezarasKerese(sz->Id);
        EXPECT_TRUE(varj([&] { return !Ablak(QStringLiteral("BESz")); }, 5000))
            << sz->Cim.toStdString() << " stays open after the window manager's close";
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    }
}

// The draw entry ("Húzás beolvasása") has the close button every dialog
// has, and the window manager's close closes it.
TEST_P(CimsorBezarasTest, TheDrawEntryHasACloseButtonThatClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA HuzLista Hozzáadás")));
    const std::optional<ProgramAblak> be = Megjelenik(QStringLiteral("HuzBe"));
    ASSERT_TRUE(be);
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    EXPECT_TRUE(varj([&] { return x_->Bezarhato(be->Id); }, 5000)) << be->Cim.toStdString() << " has no close button";
    EXPECT_TRUE(x_->CsukoGombja(be->Id)) << be->Cim.toStdString() << " asks for no close button";
    x_->BezarasKerese(be->Id);
    EXPECT_TRUE(varj([&] {
        if (Modalis())
            DobozokMegvalaszolasa();
        return !Ablak(QStringLiteral("HuzBe"));
    }, 5000)) << be->Cim.toStdString() << " stays open after the window manager's close";
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, CimsorBezarasTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin}),
                         nev);

// A file dialog and clicks on the windows' titles: while the dialog is
// open the other windows stand in the order they stood, the dialog over
// them all, and after it they are as before; a click on a title brings that
// window (a list with its own ticket right over it) in front and leaves the
// others in their order. kwin restacks a main window's transients as one
// group, by when each was mapped.
class CimKattintasSorrendTest : public AsztalTest {
protected:
    // The program's windows bottom first, those named in `ki` left out.
    std::vector<QString> Nevsor(std::initializer_list<QString> ki = {})
    {
        std::vector<QString> v;
        for (const ProgramAblak& a : Rend())
            if (std::find(ki.begin(), ki.end(), a.Nev) == ki.end())
                v.push_back(a.Nev.isEmpty() ? a.Cim.trimmed() : a.Nev);
        return v;
    }
    static std::string szoveg(const std::vector<QString>& v)
    {
        return QStringList(v.begin(), v.end()).join(QStringLiteral(", ")).toStdString();
    }
    // The order stays `v` for a second and a half (a window manager that
    // restacks late has done so by then).
    void Marad(const std::vector<QString>& v, std::initializer_list<QString> ki, const char* mikor)
    {
        EXPECT_TRUE(varj([&] { return Nevsor(ki) == v; }, 5000))
            << mikor << ": bottom first, the windows should stand " << szoveg(v) << ", they stand "
            << szoveg(Nevsor(ki));
        for (int i = 0; i < 6; ++i) {
            QThread::msleep(250);
            if (Nevsor(ki) != v) {
                ADD_FAILURE() << mikor << ": the order changed to " << szoveg(Nevsor(ki)) << " from " << szoveg(v);
                return;
            }
        }
    }
    // The order after a click on `n`'s title: `csoport` (bottom first)
    // taken out of it and put on top.
    static std::vector<QString> Elore(std::vector<QString> v, const std::vector<QString>& csoport)
    {
        for (const QString& c : csoport)
            std::erase(v, c);
        v.insert(v.end(), csoport.begin(), csoport.end());
        return v;
    }
    // A window wholly covered (at the largest size on a small screen) is
    // not clicked unless `kell`.
    void CimreKattintas(const QString& n, const std::vector<QString>& csoport, bool kell = true)
    {
        const std::optional<ProgramAblak> a = Ablak(n);
        ASSERT_TRUE(a) << n.toStdString();
        const std::vector<QString> vart = Elore(Nevsor(), csoport);
        const std::optional<QPoint> cim = SzabadCim(*a, false);
        if (!cim && !kell)
            return;
        ASSERT_TRUE(cim) << "no part of " << nevVel(*a) << "'s title bar is in sight";
        x_->Kattintas(*cim);
        Marad(vart, {}, ("after a click on " + nevVel(*a) + "'s title").c_str());
    }
};

TEST_P(CimKattintasSorrendTest, ADialogOrAClickLeavesTheOtherWindowsInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("InfoGomb"), QStringLiteral("Info")));
    AllandoKeretek();
    const std::vector<QString> rend = Nevsor();
    ASSERT_EQ(rend.back(), QStringLiteral("Info")) << szoveg(rend);

    Parancs(QStringLiteral("Megnyits1"));
    ASSERT_TRUE(ModalisigValaszol(QStringLiteral("OpenDialog1"))) << "no file dialog";
    Marad(rend, {QStringLiteral("OpenDialog1")}, "with the file dialog open");
    EXPECT_EQ(Nevsor().back(), QStringLiteral("OpenDialog1")) << "the file dialog is not on top: " << szoveg(Nevsor());
    x_->Billentyu(0xff1b);  // Escape
    ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("OpenDialog1")); }, 5000)) << "the file dialog stays";
    Marad(rend, {}, "after the file dialog");

    ASSERT_NO_FATAL_FAILURE(CimreKattintas(QStringLiteral("HuzLista"), {QStringLiteral("HuzLista"), QStringLiteral("HSz")}));
    ASSERT_NO_FATAL_FAILURE(CimreKattintas(QStringLiteral("HSz"), {QStringLiteral("HuzLista"), QStringLiteral("HSz")}));
    ASSERT_NO_FATAL_FAILURE(CimreKattintas(QStringLiteral("Info"), {QStringLiteral("Info")}, false));
    ASSERT_NO_FATAL_FAILURE(
        CimreKattintas(QStringLiteral("BSz"), {QStringLiteral("BontLista"), QStringLiteral("BSz")}, false));
    ASSERT_NO_FATAL_FAILURE(CimreKattintas(QStringLiteral("FSz"), {QStringLiteral("FSz")}, false));
}

// Súgó → Névjegy opens over every window of the program, its buttons in
// sight, and stays there.
TEST_P(CimKattintasSorrendTest, TheAboutBoxOpensOverTheOtherWindows)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    AllandoKeretek();
    const std::vector<QString> rend = Nevsor();
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Nvjegy1"), QStringLiteral("Nevjegy")));
    Marad(Elore(rend, {QStringLiteral("Nevjegy")}), {}, "with the about box open");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, CimKattintasSorrendTest,
                         ::testing::Values(Kepernyo{20, 1366, 768, Ablakkezelo::Kwin},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin}, Kepernyo{8, 1600, 1000}),
                         nev);

// The draw entry (the draws list's Hozzáadás) stands clear of its own
// ticket: all 90 numbers of the ticket in sight, and the five numbers
// clicked on it all in sight in the entry's Számsor row.
class HuzasBevitelTest : public AsztalTest {};

TEST_P(HuzasBevitelTest, TheDrawEntryLeavesItsTicketAndItsNumbersInSight)
{
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA HuzLista Hozzáadás")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzBe")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HBSz")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    AllandoKeretek();
    SzamokLathatok(QStringLiteral("HBSz"), "as the entry opens");
    const std::vector<std::pair<QRect, std::string>> szamok = Gombok(QStringLiteral("SZAMOK HBSz"));
    ASSERT_GE(szamok.size(), 90u);
    for (const int n : {7, 23, 45, 68, 90}) {
        const auto i = std::find_if(szamok.begin(), szamok.end(),
                                    [&](const auto& s) { return s.second.starts_with(std::to_string(n) + " "); });
        ASSERT_NE(i, szamok.end()) << n;
        x_->Kattintas(i->first.center());
        QThread::msleep(200);
    }
    std::vector<std::pair<QRect, std::string>> cellak;
    const auto beirva = [&] {
        cellak = Gombok(QStringLiteral("CELLAK HuzBe Szamsor1Lista"));
        return std::count_if(cellak.begin(), cellak.end(), [](const auto& c) { return !c.second.starts_with("-"); });
    };
    ASSERT_TRUE(varj([&] { return beirva() == 5; }, 5000)) << "the clicks did not enter five numbers";
    const std::optional<ProgramAblak> be = Ablak(QStringLiteral("HuzBe"));
    ASSERT_TRUE(be);
    for (const auto& [r, c] : cellak) {
        EXPECT_TRUE(c.ends_with(" 1")) << "the Számsor row's cell " << c << " is not wholly in sight";
        Szabad(*be, r, "the Számsor row's cell " + c);
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, HuzasBevitelTest,
                         ::testing::Values(Kepernyo{14, 1366, 768, Ablakkezelo::Openbox, 0, 0, Betuk::Noto},
                                           Kepernyo{20, 1366, 768}, Kepernyo{8, 1600, 1000}),
                         nev);

// The week the draw entry proposes is there to be typed over: at every
// opening from the draws list's Hozzáadás, the first one too, the week field
// has the keyboard with its text selected, so the digits typed replace it.
class HuzasBevitelHetTest : public AsztalTest {};

TEST_P(HuzasBevitelHetTest, EveryOpeningOfTheDrawEntryTakesATypedWeek)
{
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    for (const char* hanyadik : {"first", "second"}) {
        SCOPED_TRACE(std::string("the ") + hanyadik + " opening");
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA HuzLista Hozzáadás")));
        ASSERT_TRUE(Megjelenik(QStringLiteral("HuzBe")));
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        // The week proposed after the last of the 600 draws (week 28).
        ASSERT_EQ(Kerdes(QStringLiteral("ERTEK HuzBe HetBe")), "ERTEK 29");
        const std::pair<QString, QString> het(QStringLiteral("HuzBe"), QStringLiteral("HetBe"));
        std::pair<QString, QString> b;
        EXPECT_TRUE(varj([&] { return (b = Billentyuzet()) == het; }, 5000))
            << "the keyboard is with " << b.first.toStdString() << " " << b.second.toStdString();
        ASSERT_NO_FATAL_FAILURE(x_->Billentyu('2'));
        ASSERT_NO_FATAL_FAILURE(x_->Billentyu('3'));
        QByteArray ertek;
        EXPECT_TRUE(varj([&] { return (ertek = Kerdes(QStringLiteral("ERTEK HuzBe HetBe"))) == "ERTEK 23"; }, 3000))
            << "typed 2 and 3 over the week 29, the field shows " << ertek.constData();
        ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA HuzBe Mégse")));
        ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("HuzBe")); }, 5000)) << "Mégse left the draw entry open";
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, HuzasBevitelHetTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin}),
                         nev);

// Keno's main ticket, five columns at the smallest size: the window is
// wider than its grid for its title and info text, and the grid stands in
// the middle of it, no empty strip at one side.
class KenoFoszelvenyTest : public AsztalTest {};

TEST_P(KenoFoszelvenyTest, TheMainTicketsGridStandsInTheMiddleOfItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(
        JatekValtas({QStringLiteral("Magyar Kenó "), QStringLiteral("10 számra")}, QStringLiteral("Kenó")));
    ASSERT_FALSE(HasFailure());
    AllandoKeretek();
    const std::optional<ProgramAblak> fsz = Ablak(QStringLiteral("FSz"));
    ASSERT_TRUE(fsz);
    const std::vector<std::pair<QRect, std::string>> szamok = Gombok(QStringLiteral("SZAMOK FSz"));
    ASSERT_EQ(szamok.size(), 80u);
    QRect racs;
    for (const auto& [r, sz] : szamok)
        racs |= r;
    const QRect kliens = x_->Kliens(fsz->Id);
    const int bal = racs.left() - kliens.left();
    const int jobb = kliens.right() - racs.right();
    EXPECT_LE(std::abs(bal - jobb), 2) << "the grid " << teglalap(racs) << " in the window " << teglalap(kliens);
    SzamokLathatok(QStringLiteral("FSz"), "in Keno");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, KenoFoszelvenyTest, ::testing::Values(Kepernyo{8, 1600, 1000}), nev);

// The conditions' tabs at the largest text size on a small or scaled
// screen: every caption whole, none under the bar's scroll buttons.
class FulakTest : public AsztalTest {};

TEST_P(FulakTest, EveryTabCaptionOfTheConditionsIsWhole)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs1"), QStringLiteral("Feltetelek")));
    AllandoKeretek();
    const std::vector<std::pair<QRect, std::string>> fulak = Gombok(QStringLiteral("FULAK Feltetelek"));
    ASSERT_EQ(fulak.size(), 8u);
    for (const auto& [r, f] : fulak)
        EXPECT_TRUE(f.ends_with(" 1")) << "the tab " << f.substr(0, f.size() - 2) << " is cut";
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, FulakTest,
                         ::testing::Values(Kepernyo{20, 2560, 1440, Ablakkezelo::Openbox, 192}, Kepernyo{20, 1366, 768}),
                         nev);

// The conditions ask about their size only where a page cannot show whole
// on the screen: where every page fits (narrower than the window would
// like, but nothing cut and nothing to scroll sideways) they ask nothing,
// whichever tab shows; at the largest text on a small screen they ask as
// they open.
class FeltetelMeretTest : public AsztalTest {
protected:
    // The conditions opened, then each tab clicked: the boxes that came.
    std::vector<std::string> Kerdesek()
    {
        std::vector<std::string> v;
        const auto doboz = [&](const std::string& mikor) {
            if (!varj([&] { return Modalis().has_value(); }, 1500))
                return;
            v.push_back(mikor + ": " + Kerdes(QStringLiteral("UZENET")).toStdString());
            if (!Kattint(QStringLiteral("FELIRAT Igen")))
                Kattint(QStringLiteral("FELIRAT OK"));
            varj([&] { return !Modalis().has_value(); }, 3000);
        };
        SzamokKijelolese();
        Parancs(QStringLiteral("Listzs1"));
        EXPECT_TRUE(Megjelenik(QStringLiteral("Feltetelek")));
        doboz("opened");
        AllandoKeretek();
        const std::vector<std::pair<QRect, std::string>> fulak = Gombok(QStringLiteral("FULAK Feltetelek"));
        EXPECT_EQ(fulak.size(), 8u);
        for (const auto& [r, f] : fulak) {
            x_->Kattintas(r.center());
            doboz("the tab " + f.substr(0, f.size() - 2));
        }
        return v;
    }
};

TEST_P(FeltetelMeretTest, NoQuestionWhereEveryPageFits)
{
    for (const std::string& k : Kerdesek())
        ADD_FAILURE() << k;
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, FeltetelMeretTest,
                         ::testing::Values(Kepernyo{20, 1600, 1000, Ablakkezelo::Openbox, 0, 0, Betuk::Noto},
                                           Kepernyo{14, 2560, 1440, Ablakkezelo::Openbox, 0, 2}),
                         nev);

class FeltetelMeretKicsiTest : public FeltetelMeretTest {};

TEST_P(FeltetelMeretKicsiTest, TheQuestionComesWhereAPageDoesNotFit)
{
    const std::vector<std::string> k = Kerdesek();
    ASSERT_FALSE(k.empty()) << "no question on the conditions' size";
    EXPECT_TRUE(k.front().starts_with("opened: ") &&
                k.front().find("Feltételek kijelölése ablak szélessége meghaladja") != std::string::npos)
        << k.front();
}

// At 200% and the largest text, where the draws list, its ticket, the main
// ticket and the draw search ticket cannot stand side by side: the search
// ticket, which picks the rows the list shows, leaves the list's drawn
// numbers in sight.
class KeresSzelvenyTest : public AsztalTest {};

TEST_P(KeresSzelvenyTest, TheSearchTicketLeavesTheDrawsListsNumbersInSight)
{
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    AllandoKeretek();
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Keress1"), QStringLiteral("HKSz")));
    AllandoKeretek();
    Kep("the search ticket opened");
    const std::optional<ProgramAblak> lista = Ablak(QStringLiteral("HuzLista"));
    ASSERT_TRUE(lista);
    for (int o = 3; o <= 7; ++o) {
        const std::optional<QRect> r = Tegla(QStringLiteral("OSZLOP HuzLista %1").arg(o));
        EXPECT_TRUE(r) << "the column " << o << " is scrolled out of sight";
        if (r)
            Szabad(*lista, *r, "the column " + std::to_string(o));
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, KeresSzelvenyTest,
                         ::testing::Values(Kepernyo{20, 2560, 1440, Ablakkezelo::Openbox, 0, 2}), nev);

INSTANTIATE_TEST_SUITE_P(Kepernyok, FeltetelMeretKicsiTest, ::testing::Values(Kepernyo{20, 1366, 768}), nev);

// A panel that comes on at the screen's bottom takes part of the work area:
// the main window is fitted into the area left, and its windows stay on it.
class PanelTest : public AsztalTest {};

TEST_P(PanelTest, TheMainWindowIsFittedWhenTheWorkAreaShrinks)
{
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
    AllandoKeretek();
    AsztalSzabalyok("opened");
    const QRect elotte = x_->MunkaTerulet();
    x_->Panel(60);
    ASSERT_TRUE(varj([&] { return x_->MunkaTerulet().height() == elotte.height() - 60; }, 5000))
        << "the window manager kept the work area at " << teglalap(x_->MunkaTerulet());
    AllandoKeretek();
    AsztalSzabalyok("the panel came on");
    KeretekEgyeznek("the panel came on");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, PanelTest, ::testing::Values(Kepernyo{8, 1600, 1000}), nev);

// Under a window manager that leaves undone every move the program asks for
// and says nothing of it: the main window moved by its user takes the
// others along as far as the window manager lets them go, and the program
// takes every window to stand where the X server has it; a menu opens at
// its title.
class MerevTest : public AsztalTest {};

TEST_P(MerevTest, ARefusedRequestChangesNothingTheProgramBelieves)
{
    Parancs(QStringLiteral("Listzs3"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    AllandoKeretek();
    KeretekEgyeznek("opened");
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    const QRect kliens = x_->Kliens(fo->Id);
    x_->Meretezes(fo->Id, kliens.topLeft() + QPoint(100, 60), kliens.size());
    ASSERT_TRUE(varj([&] { return x_->Kliens(fo->Id).topLeft() == kliens.topLeft() + QPoint(100, 60); }, 5000))
        << "the window manager did not move the main window";
    AllandoKeretek();
    EXPECT_EQ(x_->Kliens(fo->Id).topLeft(), kliens.topLeft() + QPoint(100, 60)) << "the main window did not stay";
    KeretekEgyeznek("the main window moved by its user");
    MenuACimeAlatt("the main window moved by its user");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, MerevTest, ::testing::Values(Kepernyo{8, 1600, 1000, Ablakkezelo::Merev}), nev);

// A variation named on the command line (as the desktop's file association
// names it) places its windows as Fájl → Megnyitás places them.
class ParancssorTest : public AsztalTest {
protected:
    int Keresek() { return Kerdes(QStringLiteral("KERESEK")).split(' ').value(1).toInt(); }

    // For 10 s: no box, and no move or resize asked for (a reaction that
    // feeds itself asks again and again).
    void Nyugalom(const std::string& mikor)
    {
        SCOPED_TRACE(mikor);
        const int keresek = Keresek();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (const std::optional<ProgramAblak> d = Modalis()) {
                ADD_FAILURE() << "a box came: " << Kerdes(QStringLiteral("UZENET")).toStdString();
                return;
            }
            QThread::msleep(250);
        }
        EXPECT_EQ(Keresek(), keresek) << "the program moved or sized its windows itself";
    }

    // The frames of the variation's list and ticket once they stand.
    std::map<QString, QRect> ListaEsSzelveny(const char* hogyan)
    {
        EXPECT_TRUE(Megjelenik(QStringLiteral("BontLista"))) << hogyan;
        EXPECT_TRUE(Megjelenik(QStringLiteral("BSz"))) << hogyan;
        std::map<QString, QRect> k = AllandoKeretek();
        AsztalSzabalyok(hogyan);
        SajatSzelvenyeMellett(QStringLiteral("BontLista"), QStringLiteral("BSz"), hogyan);
        std::map<QString, QRect> v;
        for (const QString& n : {QStringLiteral("BontLista"), QStringLiteral("BSz")})
            v[n] = k[n];
        return v;
    }

    // A variation made and saved by the program at `allomany`, then Fájl →
    // Kilépés: the program keeps its settings (its text size, its tips
    // answered), and the starts that follow show no tip before the variation.
    void MentesEsKilepes(const QString& allomany)
    {
        ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
        ASSERT_NO_FATAL_FAILURE(FutasEsLista());
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(allomany).path()));
        ASSERT_EQ(Kerdes(QStringLiteral("MENTES ") + allomany), "MENTVE 1");
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        Parancs(QStringLiteral("Kilps1"));
        ASSERT_TRUE(varj([&] {
            if (program_.state() == QProcess::NotRunning)
                return true;
            if (Modalis() && !Kattint(QStringLiteral("FELIRAT Nem")))
                Kattint(QStringLiteral("FELIRAT OK"));
            return program_.waitForFinished(300);
        }, 20000)) << "the program did not end";
    }

    static std::ptrdiff_t Hanyadik(const std::vector<ProgramAblak>& v, const QString& n)
    {
        return std::find_if(v.begin(), v.end(), [&](const ProgramAblak& a) { return a.Nev == n; }) - v.begin();
    }

    // The main ticket stands over the main window, as after a plain start.
    static bool FoszelvenyFelul(const std::vector<ProgramAblak>& rend)
    {
        const std::ptrdiff_t fsz = Hanyadik(rend, QStringLiteral("FSz"));
        return fsz > Hanyadik(rend, QStringLiteral("Foablak")) && fsz < static_cast<std::ptrdiff_t>(rend.size());
    }
};

TEST_P(ParancssorTest, AVariationNamedOnTheCommandLineIsPlacedAsMegnyitasPlacesIt)
{
    const QString allomany = konyvtar_ + QStringLiteral("/Lotto/Otos/proba.top");
    ASSERT_NO_FATAL_FAILURE(MentesEsKilepes(allomany));

    // Opened through Fájl → Megnyitás in a new start (at the text size the
    // program keeps): the dialog opens in the game's folder.
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{}));
    Parancs(QStringLiteral("Megnyits1"));
    ASSERT_TRUE(ModalisigValaszol(QStringLiteral("OpenDialog1"))) << "no file dialog";
    ASSERT_NO_FATAL_FAILURE(Gepeles("proba.top"));
    ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("OpenDialog1")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    const std::map<QString, QRect> megnyitva = ListaEsSzelveny("opened through Megnyitás");

    // Named on the command line.
    Leallitas();
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
    const std::map<QString, QRect> parancssor = ListaEsSzelveny("named on the command line");
    std::vector<ProgramAblak> rend;
    EXPECT_TRUE(varj([&] { return FoszelvenyFelul(rend = Rend()); }, 3000))
        << "bottom first, the windows stand " << nevek(rend);
    for (const auto& [n, r] : megnyitva)
        EXPECT_EQ(parancssor.at(n), r) << n.toStdString() << " stands at " << teglalap(parancssor.at(n))
                                       << " named on the command line, at " << teglalap(r)
                                       << " opened through Megnyitás";
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, ParancssorTest,
                         ::testing::Values(Kepernyo{20, 1366, 768}, Kepernyo{20, 1600, 1000}, Kepernyo{14, 1366, 768}),
                         nev);

// A user who switched the hints and tips off starts the program with a
// variation: nothing comes before the variation's windows, and the main
// ticket still stands over the main window once the start is over.
class TippekNelkulTest : public ParancssorTest {
protected:
    // A variation saved at `allomany`, the settings left with hints and
    // every tip switched off, the table of online links installed: the
    // next start asks nothing.
    void TippekNelkul(const QString& allomany)
    {
        ASSERT_NO_FATAL_FAILURE(MentesEsKilepes(allomany));
        ASSERT_NO_FATAL_FAILURE(IniSzerkesztes([](QString& szoveg) {
            ASSERT_TRUE(szoveg.contains(QStringLiteral("\nHint=1"))) << szoveg.toStdString();
            szoveg.replace(QStringLiteral("\nHint=1"), QStringLiteral("\nHint=0"))
                .replace(QRegularExpression(QStringLiteral("\n(HI\\d+)=1")), QStringLiteral("\n\\1=0"));
        }));
        QFile::remove(konyvtar_ + QStringLiteral("/Dat/Online.odb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVAREX_ONLINE_ODB), konyvtar_ + QStringLiteral("/Dat/Online.odb")));
    }

    // The settings file as `szerkesztes` leaves its text.
    void IniSzerkesztes(const std::function<void(QString&)>& szerkesztes)
    {
        QFile f(konyvtar_ + QStringLiteral("/kavarex.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString szoveg = QString::fromUtf8(f.readAll());
        f.close();
        ASSERT_NO_FATAL_FAILURE(szerkesztes(szoveg));
        const QByteArray uj = szoveg.toUtf8();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(uj), uj.size());
    }

    // Such a start with the variation named on the command line, its list
    // and ticket standing.
    void ValtozattalInditas()
    {
        const QString allomany = konyvtar_ + QStringLiteral("/Lotto/Otos/x.top");
        ASSERT_NO_FATAL_FAILURE(TippekNelkul(allomany));
        ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
        ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
        AllandoKeretek();
    }
};

TEST_P(TippekNelkulTest, TheMainTicketStandsOverTheMainWindowAfterTheStart)
{
    const QString allomany = konyvtar_ + QStringLiteral("/Lotto/Otos/x.top");
    ASSERT_NO_FATAL_FAILURE(TippekNelkul(allomany));
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("FSz")));
    EXPECT_FALSE(Modalis().has_value()) << Kerdes(QStringLiteral("UZENET")).toStdString();
    QThread::msleep(5000);
    const std::vector<ProgramAblak> rend = Rend();
    EXPECT_TRUE(FoszelvenyFelul(rend)) << "bottom first, the windows stand " << nevek(rend);
    Kep("5 s after the start");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, TippekNelkulTest,
                         ::testing::Values(Kepernyo{20, 1366, 768}, Kepernyo{8, 1600, 1000}), nev);

// The same start under a window manager that gives a new window the
// keyboard only where its user gives it, another program's window in use:
// the program first has the keyboard when its user clicks one of its
// windows once all are up, a list's among them; the main ticket then comes
// over the main window all the same.
class KesoBillentyuzetTest : public TippekNelkulTest {
protected:
    void SetUp() override
    {
        UjAblakBillentyuzetNelkul = true;
        TippekNelkulTest::SetUp();
    }
};

TEST_P(KesoBillentyuzetTest, TheMainTicketComesOverTheMainWindowWhenTheProgramIsFirstUsed)
{
    const QString allomany = konyvtar_ + QStringLiteral("/Lotto/Otos/x.top");
    ASSERT_NO_FATAL_FAILURE(TippekNelkul(allomany));
    const QRect munka = x_->MunkaTerulet();
    const xcb_window_t idegen = x_->IdegenAblak(QRect(munka.right() - 200, munka.bottom() - 150, 180, 130));
    x_->Aktivalas(idegen);
    ASSERT_TRUE(varj([&] { return x_->AktivAblak() == idegen; }, 5000)) << "the other program did not take the keyboard";
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("FSz")));
    AllandoKeretek();
    x_->Aktivalas(idegen);
    ASSERT_TRUE(varj([&] { return x_->AktivAblak() == idegen; }, 5000)) << "the other program did not take the keyboard";
    QThread::msleep(1000);
    // The user goes to the program by a row of the variation's list.
    ASSERT_TRUE(Kattint(QStringLiteral("SOR BontLista 3")));
    EXPECT_TRUE(BillentyuzetNala(QStringLiteral("BontLista"))) << Billentyuzet().first.toStdString();
    std::vector<ProgramAblak> rend;
    EXPECT_TRUE(varj([&] { return FoszelvenyFelul(rend = Rend()); }, 5000))
        << "bottom first, the windows stand " << nevek(rend);
}

// The variation named on the command line, the draws list with its ticket
// beside it, then the information opened on a crowded screen: it may cover
// a column of a ticket's numbers, but never a ticket whole.
class InfoSzelvenyTest : public TippekNelkulTest {};

TEST_P(InfoSzelvenyTest, TheInformationLeavesTheDrawsTicketInSight)
{
    ASSERT_NO_FATAL_FAILURE(ValtozattalInditas());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HSz")));
    AllandoKeretek();
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("InfoGomb"), QStringLiteral("Info")));
    AllandoKeretek();
    Kep("the information opened");
    const std::optional<ProgramAblak> szelveny = Ablak(QStringLiteral("HSz"));
    ASSERT_TRUE(szelveny);
    const std::vector<std::pair<QRect, std::string>> szamok = Gombok(QStringLiteral("SZAMOK HSz"));
    ASSERT_EQ(szamok.size(), 90u);
    std::size_t latszik = 0;
    for (const auto& [r, sor] : szamok)
        latszik += Takarok(*szelveny, r).empty() ? 1 : 0;
    EXPECT_GE(latszik, szamok.size() / 2) << "of the draws ticket's numbers, " << latszik
                                          << " are in sight, the others under other windows";
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, InfoSzelvenyTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin}, Kepernyo{8, 1600, 1000},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4}),
                         nev);

// A window manager that places the tickets by a rule of its own as it maps
// them (a kwin rule that ignores the place a window asks for as it maps it,
// as a busy kwin now and then does without one): the draws ticket still
// comes right beside its list, at every opening, and off the variation
// list's numbers.
class SajatElhelyezesTest : public TippekNelkulTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mappa_.isValid());
        QDir().mkpath(mappa_.filePath(QStringLiteral("config")));
        QFile f(mappa_.filePath(QStringLiteral("config/kwinrulesrc")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\ncount=1\nrules=1\n\n[1]\nDescription=tickets\n"
                "title=(szelv\xc3\xa9nye|sz\xc3\xa1msora)$\ntitlematch=3\n"
                "ignoregeometry=true\nignoregeometryrule=3\nwmclassmatch=0\n");
        f.close();
        TippekNelkulTest::SetUp();
    }
};

TEST_P(SajatElhelyezesTest, TheDrawsTicketComesBesideItsListWhereverTheWindowManagerPutIt)
{
    ASSERT_NO_FATAL_FAILURE(ValtozattalInditas());
    for (int i = 1; i <= 2; ++i) {
        const std::string mikor = "opening " + std::to_string(i);
        SCOPED_TRACE(mikor);
        ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HSz")));
        std::map<QString, QRect> k = AllandoKeretek();
        Kep(mikor);
        // Right beside its list, left or right of it, as the program places it.
        const QRect hsz = k[QStringLiteral("HSz")];
        const QRect lista = k[QStringLiteral("HuzLista")];
        const int hezag = hsz.left() > lista.right() ? hsz.left() - lista.right() : lista.left() - hsz.right();
        EXPECT_TRUE(hezag > 0 && hezag <= 30 && hsz.top() <= lista.bottom() && lista.top() <= hsz.bottom())
            << "the draws ticket at " << teglalap(hsz) << " is not beside its list at " << teglalap(lista);
        if (const std::optional<QRect> o = Tegla(QStringLiteral("OSZLOP BontLista 0"))) {
            EXPECT_FALSE(o->intersects(hsz)) << "the draws ticket at " << teglalap(hsz)
                                             << " lies over the variation list's numbers at " << teglalap(*o);
        }
        SajatSzelvenyeMellett(QStringLiteral("HuzLista"), QStringLiteral("HSz"), mikor);
        AsztalSzabalyok("draws list");
        const std::optional<ProgramAblak> huzLista = Ablak(QStringLiteral("HuzLista"));
        ASSERT_TRUE(huzLista);
        x_->BezarasKerese(huzLista->Id);
        ASSERT_TRUE(varj([&] { return !Ablak(QStringLiteral("HuzLista")) && !Ablak(QStringLiteral("HSz")); }, 5000))
            << "the draws list did not close";
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, SajatElhelyezesTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Kwin}),
                         nev);

// The main window kept at a place where, at a large text size, it does not
// fit the screen: the window manager moves it as it maps it, and the main
// ticket, placed by the place asked for, comes with it under its left edge.
class AthelyezettFoablakTest : public TippekNelkulTest {};

TEST_P(AthelyezettFoablakTest, TheMainTicketStandsUnderTheMainWindowTheWindowManagerMoved)
{
    const QString allomany = konyvtar_ + QStringLiteral("/Lotto/Otos/x.top");
    ASSERT_NO_FATAL_FAILURE(TippekNelkul(allomany));
    ASSERT_NO_FATAL_FAILURE(IniSzerkesztes([](QString& ini) {
        ini.replace(QRegularExpression(QStringLiteral("\nFL=\\d+")), QStringLiteral("\nFL=150"))
            .replace(QRegularExpression(QStringLiteral("\nFT=\\d+")), QStringLiteral("\nFT=60"));
    }));
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("FSz")));
    std::map<QString, QRect> k = AllandoKeretek();
    Kep("started");
    const QRect fo = k[QStringLiteral("Foablak")];
    ASSERT_NE(fo.left(), 150) << "the window manager left the main window where it was asked";
    EXPECT_NEAR(k[QStringLiteral("FSz")].left(), fo.left() + 20, 2)
        << "the main ticket at " << teglalap(k[QStringLiteral("FSz")]) << ", the main window at " << teglalap(fo);
}

// Kept in the middle of the screen at a size it has outgrown at this text
// size: the variation's windows come before the window manager has framed
// any window, sized to the whole area (kwin then holds them maximised one
// way, over the main window's band). They stand under the band, the program
// knows where, and it asks nothing more once they stand.
TEST_P(AthelyezettFoablakTest, TheVariationsWindowsStandUnderTheBandOfAMainWindowThatNoLongerFits)
{
    const QString allomany = konyvtar_ + QStringLiteral("/Lotto/Otos/x.top");
    ASSERT_NO_FATAL_FAILURE(TippekNelkul(allomany));
    ASSERT_NO_FATAL_FAILURE(IniSzerkesztes([](QString& ini) {
        for (const auto& [kulcs, ertek] : {std::pair{"FL", 273}, {"FT", 154}, {"FW", 820}, {"FH", 460}})
            ini.replace(QRegularExpression(QStringLiteral("\n%1=\\d+").arg(QLatin1String(kulcs))),
                        QStringLiteral("\n%1=%2").arg(QLatin1String(kulcs)).arg(ertek));
    }));
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
    ListaEsSzelveny("started");
    Kep("started");
    KeretekEgyeznek("started");
    Nyugalom("once they stand");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, AthelyezettFoablakTest,
                         ::testing::Values(Kepernyo{20, 1366, 768, Ablakkezelo::Kwin},
                                           Kepernyo{20, 1366, 768, Ablakkezelo::Metacity}),
                         nev);

INSTANTIATE_TEST_SUITE_P(Kepernyok, KesoBillentyuzetTest,
                         ::testing::Values(Kepernyo{20, 1366, 768}, Kepernyo{8, 1600, 1000}), nev);
// The conditions list wider than the screen, opened from a variation named
// on the command line: its size is asked about as it opens, and a minimise
// and restore of the main window leaves it be: no question, no move or
// resize the program asks for, and the program idle.
class FeltetelListaTest : public ParancssorTest {};

TEST_P(FeltetelListaTest, ARestoreAsksNothingAndMovesNothing)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    const QString mappa = konyvtar_ + QStringLiteral("/Lotto/Otos");
    ASSERT_TRUE(QDir().mkpath(mappa));
    const QString allomany = mappa + QStringLiteral("/x.top");
    ASSERT_EQ(Kerdes(QStringLiteral("MENTES ") + allomany), "MENTVE 1");
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    Leallitas();
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{allomany}));
    ASSERT_TRUE(Megjelenik(QStringLiteral("BontLista")));
    AllandoKeretek();

    // The conditions list: as it opens, its width is asked about, and the
    // question is to come again next time.
    Parancs(QStringLiteral("Listzs1"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Feltetelek")));
    ASSERT_TRUE(varj([&] { return Modalis().has_value(); }, 5000)) << "no question on the list's size";
    EXPECT_TRUE(Kerdes(QStringLiteral("UZENET")).contains("Feltételek listája ablak szélessége meghaladja"))
        << Kerdes(QStringLiteral("UZENET")).toStdString();
    ASSERT_TRUE(Kattint(QStringLiteral("FELIRAT Igen")));
    ASSERT_TRUE(varj([&] { return !Modalis().has_value(); }, 5000));
    AllandoKeretek();
    ASSERT_NO_FATAL_FAILURE(Nyugalom("opened"));

    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    for (int i = 1; i <= 2; ++i) {
        x_->Ikonizalas(fo->Id);
        ASSERT_TRUE(varj([&] { return x_->Ikonizalt(fo->Id) && !x_->Lathato(fo->Id); }, 5000)) << "not minimised";
        ASSERT_NO_FATAL_FAILURE(Nyugalom("minimised " + std::to_string(i)));
        x_->Aktivalas(fo->Id);
        ASSERT_TRUE(varj([&] { return !x_->Ikonizalt(fo->Id) && x_->Lathato(fo->Id); }, 5000)) << "not restored";
        ASSERT_NO_FATAL_FAILURE(Nyugalom("restored " + std::to_string(i)));
        Kep("restored " + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, FeltetelListaTest,
                         ::testing::Values(Kepernyo{20, 1366, 768, Ablakkezelo::Metacity}, Kepernyo{20, 1366, 768}),
                         nev);

// A start whose settings cannot be read (a folder by the settings file's
// name): its messages answered, the main window opens on the work area with
// its title bar in sight, as every start fits it.
class OlvashatatlanBeallitasTest : public AsztalTest {
protected:
    // The program started again on a folder by the settings file's name,
    // each of its messages answered with Return once its text is taken
    // down in `uzenetek`: its main window once it stands.
    std::optional<ProgramAblak> MappaIniInditas(std::vector<std::string>* uzenetek = nullptr,
                                                std::vector<QRect>* dobozok = nullptr)
    {
        Leallitas();
        const QString ini = konyvtar_ + QStringLiteral("/kavarex.ini");
        QFile::remove(ini);
        EXPECT_TRUE(QDir().mkpath(ini));
        program_.setProcessChannelMode(QProcess::SeparateChannels);
        program_.start(QStringLiteral(KAVAREX_ASZTAL_SEGED), QStringList{});
        EXPECT_TRUE(program_.waitForStarted(10000));
        // The messages on the settings come before the main window.
        std::optional<ProgramAblak> fo;
        const bool megjelent = varj([&] {
            if (const std::optional<ProgramAblak> d = Modalis()) {
                const QByteArray szoveg = Kerdes(QStringLiteral("UZENET"));
                if (uzenetek && szoveg != "NINCS" && (uzenetek->empty() || uzenetek->back() != szoveg.toStdString())) {
                    uzenetek->push_back(szoveg.toStdString());
                    // Where the box stands once the window manager has
                    // framed and placed it.
                    if (dobozok) {
                        QThread::msleep(500);
                        dobozok->push_back(x_->Keret(d->Id));
                    }
                }
                x_->Billentyu(0xff0d);  // Return
            }
            fo = Ablak(QStringLiteral("Foablak"));
            return fo && !Modalis();
        }, 30000);
        EXPECT_TRUE(megjelent) << "the main window did not show";
        if (!megjelent)
            return std::nullopt;
        AllandoKeretek();
        return fo;
    }
};

TEST_P(OlvashatatlanBeallitasTest, TheMainWindowOpensOnTheWorkArea)
{
    const std::optional<ProgramAblak> fo = MappaIniInditas();
    ASSERT_TRUE(fo);
    const QRect k = x_->Keret(fo->Id);
    EXPECT_TRUE(x_->MunkaTerulet().contains(k)) << "the main window stands at " << teglalap(k) << ", the work area is "
                                                << teglalap(x_->MunkaTerulet());
}

// Settings that cannot be read leave the program on its defaults: the main
// window opens as at a first start (on a screen narrower than 1920 it fills
// the work area), not at its smallest size, and the user has been told why
// the settings were not taken.
TEST_P(OlvashatatlanBeallitasTest, TheMainWindowOpensAsAtAFirstStart)
{
    std::vector<std::string> uzenetek;
    const std::optional<ProgramAblak> fo = MappaIniInditas(&uzenetek);
    ASSERT_TRUE(fo);
    for (const char* mi : {"betöltése", "mentése"})
        EXPECT_TRUE(std::any_of(uzenetek.begin(), uzenetek.end(),
                                [&](const std::string& u) {
                                    return u.find(std::string("kavarex.ini állományának ") + mi + " során") !=
                                           std::string::npos;
                                }))
            << "no message said the settings' " << mi << " failed; the messages: " << ::testing::PrintToString(uzenetek);
    ASSERT_LT(x_->KepernyoTeglalap().width(), 1920);
    const QRect munka = x_->MunkaTerulet();
    const QRect k = x_->Keret(fo->Id);
    EXPECT_LE(std::max({std::abs(k.left() - munka.left()), std::abs(k.top() - munka.top()),
                        std::abs(k.right() - munka.right()), std::abs(k.bottom() - munka.bottom())}),
              4)
        << "the main window stands at " << teglalap(k) << ", a first start fills the work area " << teglalap(munka);
}

// The boxes of the start come before the main window is on the screen:
// they stand in the middle of the work area, not where the main window or
// the main ticket has yet to come.
TEST_P(OlvashatatlanBeallitasTest, TheStartUpMessagesStandInTheMiddleOfTheWorkArea)
{
    std::vector<std::string> uzenetek;
    std::vector<QRect> dobozok;
    ASSERT_TRUE(MappaIniInditas(&uzenetek, &dobozok));
    const QPoint kozep = x_->MunkaTerulet().center();
    int beallitasrol = 0;
    for (std::size_t i = 0; i < dobozok.size(); ++i) {
        if (uzenetek[i].find("kavarex.ini") == std::string::npos)
            continue;
        ++beallitasrol;
        EXPECT_LE((dobozok[i].center() - kozep).manhattanLength(), 40)
            << "\"" << uzenetek[i] << "\" stands at " << teglalap(dobozok[i]) << ", the work area's middle is "
            << kozep.x() << "," << kozep.y();
    }
    EXPECT_EQ(beallitasrol, 2) << "the messages: " << ::testing::PrintToString(uzenetek);
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, OlvashatatlanBeallitasTest, ::testing::Values(Kepernyo{8, 1600, 1000}), nev);

// A desktop whose opener has no program for the help page: xdg-open starts
// well and ends with a failure (3, as where no program is set for the
// type). The opener here records the address it was handed.
class NincsMegjelenitoTest : public AsztalTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mappa_.isValid());
        const QString bin = mappa_.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile f(bin + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit 3\n").arg(Naplo()).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        UtvonalElotag = bin;
        AsztalTest::SetUp();
    }
    QString Naplo() const { return mappa_.filePath(QStringLiteral("megnyitott")); }
    QStringList Megnyitottak() const
    {
        QFile f(Naplo());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

// F1 hands the help page to the opener, and when the opener has ended
// without showing it, a box names the page's path: the user is not left
// with nothing.
TEST_P(NincsMegjelenitoTest, F1SaysSoWhenTheDesktopHasNoProgramForTheHelp)
{
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    ASSERT_TRUE(fo);
    // The key goes to the main window, as the user's does after a click
    // on it (its tickets stay over it).
    x_->Aktivalas(fo->Id);
    QThread::msleep(300);
    x_->Billentyu(0xffbe);  // F1
    ASSERT_TRUE(varj([&] { return Megnyitottak().size() == 1; })) << "F1 handed nothing to the opener";
    const QString oldal = mappa_.filePath(QStringLiteral("kavarex/Help/kavarex.html"));
    EXPECT_EQ(Megnyitottak().front(), QStringLiteral("file://") + oldal + QStringLiteral("#k501"));
    QByteArray uzenet;
    EXPECT_TRUE(varj([&] { return (uzenet = Kerdes(QStringLiteral("UZENET"))) != "NINCS"; }, 5000))
        << "the opener failed and nothing was said";
    EXPECT_TRUE(uzenet.endsWith(("||" + oldal).toUtf8())) << uzenet.constData();
    EXPECT_TRUE(QString::fromUtf8(uzenet).contains(QStringLiteral("A Súgó nem nyitható meg"))) << uzenet.constData();
    ASSERT_TRUE(Kattint(QStringLiteral("FELIRAT OK")));
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, NincsMegjelenitoTest, ::testing::Values(Kepernyo{8, 1600, 1000}), nev);

// Two monitors side by side, the primary one on the right (a laptop's
// screen left of the desk's monitor set as primary): the program opens on
// the primary monitor, and along the main road every window stands wholly
// on it, none across the seam nor on the other monitor.
class KetMonitorTest : public AsztalTest {
protected:
    void SetUp() override
    {
        const Kepernyo k = GetParam();
        const int fel = k.Szel / 2;
        const QString meret = QStringLiteral("%1/423x%2/265").arg(fel).arg(k.Mag);
        Monitorok = {{QStringLiteral("L"), meret + QStringLiteral("+0+0"), QStringLiteral("screen")},
                     {QStringLiteral("*R"), meret + QStringLiteral("+%1+0").arg(fel), QStringLiteral("none")}};
        FoMonitor = QRect(fel, 0, k.Szel - fel, k.Mag);
        AsztalTest::SetUp();
    }

    // The main window opened wholly on the primary monitor.
    void FoMonitoron()
    {
        const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
        ASSERT_TRUE(fo);
        EXPECT_TRUE(FoMonitor->contains(x_->Keret(fo->Id)))
            << "the main window opened at " << teglalap(x_->Keret(fo->Id)) << ", not on the primary monitor "
            << teglalap(*FoMonitor);
    }
};

TEST_P(KetMonitorTest, TheProgramOpensOnThePrimaryMonitorAndItsWindowsStayOnIt)
{
    ASSERT_NO_FATAL_FAILURE(FoMonitoron());
    FoUt();
    // The draws list and its ticket, opened over all that, too.
    Parancs(QStringLiteral("Listzs3"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
    AsztalSzabalyok("draws list");
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, KetMonitorTest,
                         ::testing::Values(Kepernyo{8, 3200, 1000}, Kepernyo{20, 2732, 768},
                                           Kepernyo{20, 2732, 768, Ablakkezelo::Openbox, 0, 0, Betuk::Noto}),
                         nev);

// The primary monitor at 200% beside one at 100% (Qt's scale per monitor):
// the program draws at the primary monitor's scale, and its windows stand
// on it by its logical pixels.
class KetMonitorSkalaTest : public KetMonitorTest {
protected:
    void SetUp() override
    {
        MonitorSzorzok = QStringLiteral("L=1;R=2");
        VartArany = 2.0;
        KetMonitorTest::SetUp();
    }
};

TEST_P(KetMonitorSkalaTest, TheProgramOpensOnThePrimaryMonitorAndItsWindowsStayOnIt)
{
    ASSERT_NO_FATAL_FAILURE(FoMonitoron());
    FoUt();
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, KetMonitorSkalaTest, ::testing::Values(Kepernyo{8, 4800, 1500}), nev);

// The main window dragged onto a second monitor, smaller than the first
// (or at twice its scale): every window of the program comes along and
// stands wholly on that monitor, made smaller where it was larger, and the
// program takes each to stand where the X server has it.
class MonitorValtasTest : public AsztalTest {
protected:
    void SetUp() override
    {
        Monitorok = {{QStringLiteral("*L"), QStringLiteral("1600/423x1000/265+0+0"), QStringLiteral("screen")},
                     {QStringLiteral("R"), Masik.isEmpty() ? QStringLiteral("1366/361x768/203+1600+0") : Masik,
                      QStringLiteral("none")}};
        FoMonitor = QRect(0, 0, 1600, 1000);
        AsztalTest::SetUp();
    }
    // The main window dragged from the first monitor onto the second.
    void Atvitel()
    {
        ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
        ASSERT_NO_FATAL_FAILURE(FutasEsLista());
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
        ASSERT_NO_FATAL_FAILURE(StatisztikaMegnyitasa());
        ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("Listzs3"), QStringLiteral("HuzLista")));
        AllandoKeretek();
        AsztalSzabalyok("on the first monitor");

        ASSERT_NO_FATAL_FAILURE(MasikMonitorra());
        KeretekEgyeznek("dragged onto the other monitor");
        MenuACimeAlatt("dragged onto the other monitor");
        // xfwm4 lets a window onto the second monitor by its user's drag
        // only: every move the program asks for there ends 29 pixels short
        // of it (its title bar's height). Its windows stay where it leaves
        // them, and the program knows where that is.
        if (GetParam().Kezelo != Ablakkezelo::Xfwm4)
            AsztalSzabalyok("dragged onto the other monitor");
    }

    // The main window dragged by its title bar from the first monitor onto
    // the second, which every window is then to stand on.
    void MasikMonitorra()
    {
        const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
        ASSERT_TRUE(fo);
        // A maximised window stays where it is under some window managers;
        // one that kwin holds maximised vertically only (as tall as the
        // screen) shows as a normal one, and its user drags it as it is.
        if (x_->TeljesenMaximalt(fo->Id)) {
            x_->Maximalas(fo->Id, false);
            AllandoKeretek();
        }
        const std::optional<QPoint> cim = SzabadCim(*fo);
        ASSERT_TRUE(cim) << "no part of the main window's title bar is in sight";
        const QRect masik = x_->KepernyoTeglalap().adjusted(1600, 0, 0, 0);
        x_->Huzas(*cim, QPoint(masik.left() + 200, cim->y()));
        AllandoKeretek(20000);
        FoMonitor = Masik.isEmpty() ? QRect(1600, 0, 1366, 768) : masik;
        Kep("dragged onto the other monitor");
    }

    // xrandr run on the test's display.
    void Xrandr(const QStringList& argumentumok)
    {
        QProcess xrandr;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kijelzo_));
        xrandr.setProcessEnvironment(e);
        xrandr.start(QStringLiteral("xrandr"), argumentumok);
        ASSERT_TRUE(xrandr.waitForFinished(10000)) << "xrandr";
        ASSERT_EQ(xrandr.exitCode(), 0) << xrandr.readAllStandardError().constData();
    }

    // The second monitor (xrandr's geometry) where it is not the smaller one.
    QString Masik;
};

TEST_P(MonitorValtasTest, TheWindowsComeAlongOntoTheOtherMonitor) { Atvitel(); }

class MonitorValtasSkalaTest : public MonitorValtasTest {
protected:
    void SetUp() override
    {
        Masik = QStringLiteral("2560/677x1440/381+1600+0");
        MonitorSzorzok = QStringLiteral("L=1;R=2");
        MonitorValtasTest::SetUp();
    }
};

TEST_P(MonitorValtasSkalaTest, TheWindowsComeAlongOntoTheOtherMonitor) { Atvitel(); }

// Under kwin the main window, as tall as the first monitor, is held
// maximised vertically: it is fitted on the smaller one all the same.
INSTANTIATE_TEST_SUITE_P(Kepernyok, MonitorValtasTest,
                         ::testing::Values(Kepernyo{8, 2966, 1000}, Kepernyo{20, 2966, 1000},
                                           Kepernyo{8, 2966, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{8, 2966, 1000, Ablakkezelo::Kwin}),
                         nev);
INSTANTIATE_TEST_SUITE_P(Kepernyok, MonitorValtasSkalaTest, ::testing::Values(Kepernyo{8, 4160, 1440}), nev);

// The monitor at 200% the main window and the draws list were dragged onto
// goes (unplugged: xrandr --delmonitor): every window comes back on the
// monitor left, within its work area, at its own size, and the program
// takes each to stand where the X server has it.
class MonitorElvetelTest : public MonitorValtasSkalaTest {};

TEST_P(MonitorElvetelTest, EveryWindowComesBackOnTheMonitorLeft)
{
    Parancs(QStringLiteral("Listzs3"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HSz")));
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    const std::map<QString, QRect> elotte = AllandoKeretek();
    AsztalSzabalyok("on the left monitor");
    ASSERT_NO_FATAL_FAILURE(MasikMonitorra());
    KeretekEgyeznek("dragged onto the right monitor");

    ASSERT_NO_FATAL_FAILURE(Xrandr({QStringLiteral("--delmonitor"), QStringLiteral("R")}));
    AllandoKeretek(20000);
    Kep("the right monitor gone");
    FoMonitor = QRect(0, 0, 1600, 1000);
    AsztalSzabalyok("the right monitor gone");
    KeretekEgyeznek("the right monitor gone");
    // At the scale they had there: a list no larger than it was.
    const std::map<QString, QRect> utana = AllandoKeretek();
    for (const QString& n : {QStringLiteral("HuzLista"), QStringLiteral("HSz")}) {
        EXPECT_LE(utana.at(n).width(), elotte.at(n).width() + 2)
            << n.toStdString() << " stood at " << teglalap(elotte.at(n)) << ", now at " << teglalap(utana.at(n));
        EXPECT_LE(utana.at(n).height(), elotte.at(n).height() + 2)
            << n.toStdString() << " stood at " << teglalap(elotte.at(n)) << ", now at " << teglalap(utana.at(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, MonitorElvetelTest,
                         ::testing::Values(Kepernyo{8, 4160, 1440, Ablakkezelo::Kwin},
                                           Kepernyo{8, 4160, 1440, Ablakkezelo::Xfwm4}),
                         nev);

// xfwm4 on one screen split into monitors knows the first monitor only (its
// _NET_DESKTOP_GEOMETRY is that monitor's size): the main window dragged
// onto the second one at 200% stays 29 px short of it, hanging over into
// the first, and a window the program maps there it keeps on the first.
// Its menus open right under their titles on the main window's monitor,
// at its scale, and a question has its own size on the monitor xfwm4 puts
// it on, not twice that.
class XfwmSkalaTest : public MonitorValtasSkalaTest {
protected:
    // Fájl → Kilépés with numbers marked: its question, its size in the
    // program's pixels (the box's scale to the server's checked), then No.
    QSize KilepesKerdese(const std::string& mikor)
    {
        SCOPED_TRACE(mikor);
        Parancs(QStringLiteral("Kilps1"));
        std::optional<ProgramAblak> kerdes;
        EXPECT_TRUE(varj([&] { return (kerdes = Modalis()).has_value(); })) << "no question";
        if (!kerdes)
            return {};
        AllandoKeretek();
        const QList<QByteArray> d = Kerdes(QStringLiteral("DOBOZ")).split(' ');
        // DOBOZ TEGLA x y w h <w>x<h> on <screen> at <scale>
        EXPECT_EQ(d.size(), 11) << d.join(' ').toStdString();
        QSize meret;
        if (d.size() == 11) {
            const QList<QByteArray> m = d[6].split('x');
            meret = QSize(m.value(0).toInt(), m.value(1).toInt());
            const QRect k = x_->Kliens(kerdes->Id);
            const double arany = d[10].toDouble();
            EXPECT_LE(std::abs(k.width() - meret.width() * arany) + std::abs(k.height() - meret.height() * arany), 4)
                << "the question is " << teglalap(k) << " on the X server, " << meret.width() << "x" << meret.height()
                << " at " << arany << " in the program";
            EXPECT_TRUE(x_->KepernyoTeglalap().contains(x_->Keret(kerdes->Id)));
        }
        Kep(mikor + " question");
        EXPECT_TRUE(Kattint(QStringLiteral("FELIRAT Nem")));
        // A tip on the question may follow.
        DobozokMegvalaszolasa();
        return meret;
    }
};

TEST_P(XfwmSkalaTest, MenusAndQuestionsOpenAtTheirSizeWhereTheMainWindowIs)
{
    ASSERT_TRUE(Kattint(QStringLiteral("SZAM 3")));
    ASSERT_TRUE(varj([&] { return Kerdes(QStringLiteral("KIJELOLT")) == "KIJELOLT 1"; }, 5000));
    const QSize elotte = KilepesKerdese("on the left monitor");
    ASSERT_NO_FATAL_FAILURE(MasikMonitorra());
    KeretekEgyeznek("dragged onto the right monitor");
    MenuACimeAlatt("dragged onto the right monitor");
    EXPECT_EQ(KilepesKerdese("dragged onto the right monitor"), elotte) << "the question changed its size";
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, XfwmSkalaTest, ::testing::Values(Kepernyo{8, 4160, 1440, Ablakkezelo::Xfwm4}), nev);

// Started with the settings the program saved on the right monitor at 200%
// (Fájl → Kilépés there), under kwin: the main window opens on that monitor
// fitted on its work area, its status bar in sight, though kwin holds a
// window as tall as its screen maximised vertically.
class MentettMonitorTest : public MonitorValtasSkalaTest {};

TEST_P(MentettMonitorTest, TheMainWindowOpensFittedOnTheMonitorItWasSavedOn)
{
    ASSERT_NO_FATAL_FAILURE(MasikMonitorra());
    AsztalSzabalyok("dragged onto the right monitor");
    Parancs(QStringLiteral("Kilps1"));
    ASSERT_TRUE(varj([&] {
        if (program_.state() == QProcess::NotRunning)
            return true;
        if (Modalis() && !Kattint(QStringLiteral("FELIRAT Nem")))
            Kattint(QStringLiteral("FELIRAT OK"));
        return program_.waitForFinished(300);
    }, 20000)) << "the program did not end";

    VartArany = 2.0;
    ASSERT_NO_FATAL_FAILURE(Inditas(QStringList{}));
    AllandoKeretek();
    Kep("started again");
    AsztalSzabalyok("started again");
    KeretekEgyeznek("started again");
    const std::optional<QRect> statusz = Tegla(QStringLiteral("TEGLA Foablak StatusBar1"));
    ASSERT_TRUE(statusz) << "no status bar";
    EXPECT_TRUE(FoMonitor->contains(*statusz)) << "the status bar stands at " << teglalap(*statusz) << ", the monitor is "
                                               << teglalap(*FoMonitor);
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, MentettMonitorTest, ::testing::Values(Kepernyo{8, 4160, 1440, Ablakkezelo::Kwin}),
                         nev);

// The keyboard on the desktop: keys held with others, as the user presses
// them (Ctrl held, the key pressed and let go, Ctrl let go), and where the
// program has the keyboard.
class BillentyuzetAsztalTest : public AsztalTest {
protected:
    // The keys of the X server's keyboard: a key pressed with the modifiers
    // held (keysyms, e.g. Control_L 0xffe3).
    void Kombinacio(std::initializer_list<uint32_t> modositok, uint32_t keysym)
    {
        xcb_connection_t* c = xcb_connect(kijelzo_.constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c));
        const xcb_setup_t* setup = xcb_get_setup(c);
        const int db = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(db)), nullptr);
        const auto kod = [&](uint32_t sym) {
            xcb_keycode_t k = 0;
            const xcb_keysym_t* s = r ? xcb_get_keyboard_mapping_keysyms(r) : nullptr;
            for (int i = 0; s && i < db * r->keysyms_per_keycode && !k; ++i)
                if (s[i] == sym)
                    k = static_cast<xcb_keycode_t>(setup->min_keycode + i / r->keysyms_per_keycode);
            return k;
        };
        std::vector<xcb_keycode_t> mods;
        for (uint32_t m : modositok)
            mods.push_back(kod(m));
        const xcb_keycode_t k = kod(keysym);
        std::free(r);
        for (xcb_keycode_t m : mods)
            ASSERT_NE(m, 0);
        ASSERT_NE(k, 0);
        const auto kuld = [&](uint8_t tipus, xcb_keycode_t kc) {
            xcb_test_fake_input(c, tipus, kc, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            QThread::msleep(30);
        };
        for (xcb_keycode_t m : mods)
            kuld(XCB_KEY_PRESS, m);
        kuld(XCB_KEY_PRESS, k);
        kuld(XCB_KEY_RELEASE, k);
        for (auto i = mods.rbegin(); i != mods.rend(); ++i)
            kuld(XCB_KEY_RELEASE, *i);
        xcb_disconnect(c);
        QThread::msleep(60);
    }

};

// After a number click the main ticket has the keyboard; the main menu's
// Ctrl+A ("Listázás") works there.
TEST_P(BillentyuzetAsztalTest, AShortcutWorksWithTheMainTicketActive)
{
    ASSERT_TRUE(Kattint(QStringLiteral("SZAM 3")));
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("FSz"))) << Billentyuzet().first.toStdString();
    ASSERT_NO_FATAL_FAILURE(Kombinacio({0xffe3}, 'a'));  // Ctrl+A
    EXPECT_TRUE(Megjelenik(QStringLiteral("HuzLista"))) << "Ctrl+A did nothing on the main ticket";
}

// The draws list opened by its command takes the keyboard on its table:
// the arrows move its rows, Escape closes it, and the keyboard stays with
// the program.
class ListaBillentyuzetTest : public BillentyuzetAsztalTest {};

TEST_P(ListaBillentyuzetTest, AListOpenedByItsCommandTakesTheArrows)
{
    Parancs(QStringLiteral("Listzs3"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("HuzLista"))) << Billentyuzet().first.toStdString();
    EXPECT_EQ(Billentyuzet().second, QStringLiteral("HuzTabla"));
    const int sor = AktSor(QStringLiteral("HuzLista"));
    ASSERT_GT(sor, 1);
    x_->Billentyu(0xff52);  // Up
    x_->Billentyu(0xff52);
    EXPECT_TRUE(varj([&] { return AktSor(QStringLiteral("HuzLista")) == sor - 2; }, 3000))
        << "the arrows did not move the rows: row " << AktSor(QStringLiteral("HuzLista")) << ", was " << sor;

    // Left for the main window and activated again by its title bar, the
    // list has the arrows on its rows, not on its tool buttons.
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    const std::optional<ProgramAblak> lista = Ablak(QStringLiteral("HuzLista"));
    ASSERT_TRUE(fo && lista);
    x_->Aktivalas(fo->Id);
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("Foablak"))) << Billentyuzet().first.toStdString();
    const std::optional<QPoint> cim = SzabadCim(*lista);
    ASSERT_TRUE(cim);
    x_->Kattintas(*cim);
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("HuzLista"))) << Billentyuzet().first.toStdString();
    EXPECT_EQ(Billentyuzet().second, QStringLiteral("HuzTabla"));
    x_->Billentyu(0xff54);  // Down
    EXPECT_TRUE(varj([&] { return AktSor(QStringLiteral("HuzLista")) == sor - 1; }, 3000))
        << "the arrows did not move the rows: row " << AktSor(QStringLiteral("HuzLista")) << ", was " << sor - 2;

    x_->Billentyu(0xff1b);  // Escape
    EXPECT_TRUE(varj([&] { return !Ablak(QStringLiteral("HuzLista")); }, 5000)) << "Escape did not close the list";
    EXPECT_TRUE(BillentyuzetNala(QStringLiteral("Foablak"))) << "the keyboard went to " << Billentyuzet().first.toStdString();
}

// Each window closed hands the keyboard back to the window it was opened
// from, whatever the window manager would focus itself (one gives it to the
// main window the program's windows belong to, or turns the program's
// request down as older than the click on its close button): the
// conditions opened from the main ticket, the draws list from the
// conditions, a draw entry from the list; closed by Escape and by the
// close button of the window's title bar.
class VisszaadasTest : public BillentyuzetAsztalTest {
protected:
    enum class Mod { Escape, CimsorGomb, Gomb };

    // The window that has the keyboard closed (with Mod::Gomb by its button
    // of that caption): the keyboard is back in the window named, and stays
    // there.
    void Bezaras(const QString& ablak, const QString& vissza, Mod mod, const QString& gomb = {})
    {
        SCOPED_TRACE(ablak.toStdString());
        ASSERT_TRUE(BillentyuzetNala(ablak)) << Billentyuzet().first.toStdString();
        const std::optional<ProgramAblak> a = Ablak(ablak);
        ASSERT_TRUE(a);
        if (mod == Mod::Escape) {
            x_->Billentyu(0xff1b);
        } else if (mod == Mod::Gomb) {
            ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA ") + ablak + u' ' + gomb)) << gomb.toStdString();
        } else {
            // The title bar's last button at the right, in the middle of
            // the title bar's height, once the windows stand still.
            AllandoKeretek();
            const QRect k = x_->Keret(a->Id);
            const QRect kl = x_->Kliens(a->Id);
            x_->Kattintas(QPoint(k.right() - std::max(6, (kl.top() - k.top()) / 2), (k.top() + kl.top()) / 2));
        }
        ASSERT_TRUE(varj([&] { return !Ablak(ablak); }, 5000)) << "it did not close";
        EXPECT_TRUE(BillentyuzetNala(vissza)) << "the keyboard went to " << Billentyuzet().first.toStdString();
        // The window manager's own choice comes late on a busy machine.
        QThread::msleep(1000);
        EXPECT_EQ(Billentyuzet().first.toStdString(), vissza.toStdString());
    }
};

TEST_P(VisszaadasTest, TheKeyboardGoesBackToTheWindowThatOpenedTheOneClosed)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("FSz"))) << Billentyuzet().first.toStdString();
    for (const Mod mod : {Mod::CimsorGomb, Mod::Escape}) {
        SCOPED_TRACE(mod == Mod::Escape ? "Escape" : "the title bar's close button");
        ASSERT_NO_FATAL_FAILURE(Kombinacio({0xffe3}, 'f'));  // Ctrl+F
        ASSERT_TRUE(Megjelenik(QStringLiteral("Feltetelek")));
        ASSERT_TRUE(BillentyuzetNala(QStringLiteral("Feltetelek"))) << Billentyuzet().first.toStdString();
        ASSERT_NO_FATAL_FAILURE(Kombinacio({0xffe3}, 'a'));  // Ctrl+A
        ASSERT_TRUE(Megjelenik(QStringLiteral("HuzLista")));
        ASSERT_TRUE(BillentyuzetNala(QStringLiteral("HuzLista"))) << Billentyuzet().first.toStdString();
        // The draw entry, which has no close button of its own (Mégse).
        if (mod == Mod::Escape) {
            ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA HuzLista Hozzáadás")));
            ASSERT_TRUE(Megjelenik(QStringLiteral("HuzBe")));
            ASSERT_NO_FATAL_FAILURE(Bezaras(QStringLiteral("HuzBe"), QStringLiteral("HuzLista"), mod));
        }
        ASSERT_NO_FATAL_FAILURE(Bezaras(QStringLiteral("HuzLista"), QStringLiteral("Feltetelek"), mod));
        ASSERT_NO_FATAL_FAILURE(Bezaras(QStringLiteral("Feltetelek"), QStringLiteral("FSz"), mod));
    }
}

// From the variation list: the conditions (Ctrl+F), the random count
// (Ctrl+W) and the draws list (Ctrl+A), each closed by Escape, by its own
// button and by the title bar's close button. The keyboard comes back to
// the list, the window manager shows the list active, and Down moves its
// row.
TEST_P(VisszaadasTest, TheKeyboardGoesBackToTheVariationList)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("BontLista"))) << Billentyuzet().first.toStdString();
    const std::optional<ProgramAblak> lista = Ablak(QStringLiteral("BontLista"));
    ASSERT_TRUE(lista);
    struct Nyitott {
        uint32_t Billentyu;
        QString Nev, Gomb;
    };
    for (const Mod mod : {Mod::Escape, Mod::Gomb, Mod::CimsorGomb})
        for (const Nyitott& n : {Nyitott{'f', QStringLiteral("Feltetelek"), QStringLiteral("Kilépés")},
                                 Nyitott{'w', QStringLiteral("VelSzam"), QStringLiteral("Mégse")},
                                 Nyitott{'a', QStringLiteral("HuzLista"), QStringLiteral("Kilépés")}}) {
            SCOPED_TRACE(n.Nev.toStdString() + (mod == Mod::Escape ? " by Escape"
                                                : mod == Mod::Gomb ? " by " + n.Gomb.toStdString()
                                                                   : " by the title bar's close button"));
            ASSERT_NO_FATAL_FAILURE(Kombinacio({0xffe3}, n.Billentyu));
            ASSERT_TRUE(Megjelenik(n.Nev));
            ASSERT_NO_FATAL_FAILURE(Bezaras(n.Nev, QStringLiteral("BontLista"), mod, n.Gomb));
            EXPECT_TRUE(varj([&] { return x_->AktivAblak() == lista->Id; }, 3000))
                << "the window manager shows " << x_->AktivAblak() << " active, not the variation list "
                << lista->Id;
            const int sor = AktSor(QStringLiteral("BontLista"));
            x_->Billentyu(0xff54);  // Down
            EXPECT_TRUE(varj([&] { return AktSor(QStringLiteral("BontLista")) == sor + 1; }, 3000))
                << "Down did not move the variation list's row " << sor;
        }
}

// A click on a list's ticket, on its title as on its numbers, brings the
// list with it and gives the list the keyboard: the arrows go on moving its
// rows, whichever window had the keyboard before.
TEST_P(ListaBillentyuzetTest, AClickOnAListsTicketGivesItsListTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    ASSERT_NO_FATAL_FAILURE(Megnyitas(QStringLiteral("InfoGomb"), QStringLiteral("Info")));
    AllandoKeretek();
    const std::optional<ProgramAblak> info = Ablak(QStringLiteral("Info"));
    const std::optional<ProgramAblak> szelveny = Ablak(QStringLiteral("HSz"));
    ASSERT_TRUE(info && szelveny);
    const auto elotte = [&](const char* mikor) {
        const std::optional<QPoint> cim = SzabadCim(*info);
        ASSERT_TRUE(cim) << mikor;
        x_->Kattintas(*cim);
        ASSERT_TRUE(BillentyuzetNala(QStringLiteral("Info"))) << mikor << ": " << Billentyuzet().first.toStdString();
        // The window manager's restacking of that click over before the
        // next one (a restack within moments of another is not taken for
        // the user's).
        QThread::msleep(2000);
    };
    const auto listanal = [&](const char* mikor) {
        EXPECT_TRUE(BillentyuzetNala(QStringLiteral("HuzLista")))
            << mikor << ": the keyboard is with " << Billentyuzet().first.toStdString();
        const int sor = AktSor(QStringLiteral("HuzLista"));
        x_->Billentyu(0xff52);  // Up
        EXPECT_TRUE(varj([&] { return AktSor(QStringLiteral("HuzLista")) == sor - 1; }, 3000))
            << mikor << ": Up did not move the list's rows: row " << AktSor(QStringLiteral("HuzLista")) << ", was "
            << sor;
    };

    ASSERT_NO_FATAL_FAILURE(elotte("before the title click"));
    const std::optional<QPoint> cim = SzabadCim(*szelveny);
    ASSERT_TRUE(cim) << "no part of the draws ticket's title bar is in sight";
    x_->Kattintas(*cim);
    listanal("after a click on the draws ticket's title");

    ASSERT_NO_FATAL_FAILURE(elotte("before the number click"));
    const std::vector<std::pair<QRect, std::string>> szamok = Gombok(QStringLiteral("SZAMOK HSz"));
    const QRect infoKeret = x_->Keret(info->Id);
    const auto szam = std::find_if(szamok.begin(), szamok.end(),
                                   [&](const auto& sz) { return !infoKeret.contains(sz.first.center()); });
    ASSERT_NE(szam, szamok.end()) << "no number of the draws ticket in sight";
    x_->Kattintas(szam->first.center());
    listanal("after a click on a number of the draws ticket");
}

// A list's ticket already over every other window, its title bar clicked
// after the main window had the keyboard: the window manager restacks
// nothing, and the list still takes the keyboard.
TEST_P(ListaBillentyuzetTest, ATitleClickOnATicketAlreadyOnTopGivesItsListTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(KetLista());
    AllandoKeretek();
    const std::optional<ProgramAblak> fo = Ablak(QStringLiteral("Foablak"));
    const std::optional<ProgramAblak> szelveny = Ablak(QStringLiteral("BSz"));
    ASSERT_TRUE(fo && szelveny);
    const auto cimre = [&](const ProgramAblak& a) {
        const std::optional<QPoint> cim = SzabadCim(a);
        ASSERT_TRUE(cim) << "no part of " << nevVel(a) << "'s title bar is in sight";
        x_->Kattintas(*cim);
    };
    // The variation's ticket and list in front of the others.
    ASSERT_NO_FATAL_FAILURE(cimre(*szelveny));
    ASSERT_TRUE(BillentyuzetNala(QStringLiteral("BontLista"))) << Billentyuzet().first.toStdString();
    ASSERT_TRUE(ElolLesz(QStringLiteral("BSz"))) << LegfelsoNeve().toStdString();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("click " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(cimre(*fo));
        ASSERT_TRUE(BillentyuzetNala(QStringLiteral("Foablak"))) << Billentyuzet().first.toStdString();
        EXPECT_TRUE(ElolLesz(QStringLiteral("BSz"))) << LegfelsoNeve().toStdString();
        ASSERT_NO_FATAL_FAILURE(cimre(*szelveny));
        EXPECT_TRUE(BillentyuzetNala(QStringLiteral("BontLista")))
            << "the keyboard is with " << Billentyuzet().first.toStdString();
        const int sor = AktSor(QStringLiteral("BontLista"));
        x_->Billentyu(0xff54);  // Down
        EXPECT_TRUE(varj([&] { return AktSor(QStringLiteral("BontLista")) == sor + 1; }, 3000))
            << "Down did not move the list's rows: row " << AktSor(QStringLiteral("BontLista")) << ", was " << sor;
    }
}

INSTANTIATE_TEST_SUITE_P(Kepernyok, BillentyuzetAsztalTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{14, 1600, 1000, Ablakkezelo::Xfwm4}), nev);
// A window manager that does not give the keyboard to a tool window as it
// maps it.
INSTANTIATE_TEST_SUITE_P(Kepernyok, ListaBillentyuzetTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{14, 1600, 1000}), nev);

// A window manager that passes the keyboard to the main window as a window
// goes, and turns down a request older than the user's last click (xfwm4);
// and the others, which leave it to the program.
INSTANTIATE_TEST_SUITE_P(Kepernyok, VisszaadasTest,
                         ::testing::Values(Kepernyo{8, 1600, 1000}, Kepernyo{8, 1600, 1000, Ablakkezelo::Kwin},
                                           Kepernyo{8, 1600, 1000, Ablakkezelo::Xfwm4},
                                           Kepernyo{14, 1600, 1000, Ablakkezelo::Xfwm4}),
                         nev);

}  // namespace
