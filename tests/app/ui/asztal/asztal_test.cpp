// The program's windows on a desktop with a window manager: an X server of
// the test's own (Xvfb), openbox on it, and the program body in a process
// of its own (kavarex_asztal_seged), worked with the X server's mouse and
// keyboard as a user works it. What the tests read is what the window
// manager made of the windows: their stacking order, their states and
// their frames.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Kepernyo {
    int Meret;  // text size
    int Szel, Mag;
    // The window manager: a plain, standards-following one, or one that
    // frames dialogs with borders of their own and maximises a main window
    // as large as the screen.
    bool Xfwm = false;
};

void PrintTo(const Kepernyo& k, std::ostream* os)
{
    *os << "size " << k.Meret << " on " << k.Szel << "x" << k.Mag << (k.Xfwm ? " under xfwm4" : " under openbox");
}

std::string nev(const ::testing::TestParamInfo<Kepernyo>& i)
{
    return "Meret" + std::to_string(i.param.Meret) + "_" + std::to_string(i.param.Szel) + "x" +
           std::to_string(i.param.Mag) + (i.param.Xfwm ? "_xfwm4" : "");
}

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

    // The managed windows, bottom first.
    std::vector<xcb_window_t> Sorrend()
    {
        const std::vector<uint32_t> t = Tulajdonsag(gyoker_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
        return {t.begin(), t.end()};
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

    bool AblakkezeloFut()
    {
        const std::vector<uint32_t> t = Tulajdonsag(gyoker_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        return !t.empty() && t.front() != 0;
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
};

class AsztalTest : public ::testing::TestWithParam<Kepernyo> {
protected:
    void SetUp() override
    {
        const Kepernyo k = GetParam();
        ASSERT_TRUE(mappa_.isValid());
        // An X server of its own, on a free display.
        xvfb_.setProgram(QStringLiteral("Xvfb"));
        xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(k.Szel).arg(k.Mag),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(kijelzo_));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mappa_.filePath(QStringLiteral("run")));
        QDir().mkpath(mappa_.filePath(QStringLiteral("run")));
        QFile::setPermissions(mappa_.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        ablakkezelo_.setProcessEnvironment(env);
        if (k.Xfwm)
            // Its settings come over a session bus of its own.
            ablakkezelo_.start(QStringLiteral("dbus-run-session"),
                               {QStringLiteral("--"), QStringLiteral("xfwm4"), QStringLiteral("--compositor=off")});
        else
            ablakkezelo_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(ablakkezelo_.waitForStarted(10000)) << "the window manager";
        ASSERT_TRUE(varj([&] { return x_->AblakkezeloFut(); })) << "the window manager did not take the screen";

        // The program in a folder of its own, with its help and 600 draws
        // of the Hungarian 5/90.
        const QString konyvtar = mappa_.filePath(QStringLiteral("kavarex"));
        QDir().mkpath(konyvtar + QStringLiteral("/Help"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KAVAREX_SUGO), konyvtar + QStringLiteral("/Help/kavarex.html")));
        env.insert(QStringLiteral("KAVAREX_SEGED_KONYVTAR"), konyvtar);
        env.insert(QStringLiteral("KAVAREX_SEGED_HUZASOK"), QStringLiteral("600"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!UtvonalElotag.isEmpty())
            env.insert(QStringLiteral("PATH"), UtvonalElotag + u':' + env.value(QStringLiteral("PATH")));
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::SeparateChannels);
        program_.start(QStringLiteral(KAVAREX_ASZTAL_SEGED), {QStringLiteral("-r"), QString::number(k.Meret)});
        ASSERT_TRUE(program_.waitForStarted(10000));
        ASSERT_TRUE(varj([&] { return sor().startsWith("KESZ"); }, 30000)) << "the program did not start";
        // The tips of the first start.
        ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
    }

    void TearDown() override
    {
        // What the program shows and said on its way, for a failure's reader.
        if (HasFailure() && program_.state() == QProcess::Running) {
            std::fprintf(stderr, "--- the program's windows, bottom first:\n");
            const std::vector<xcb_window_t> sorrend = x_ ? x_->Sorrend() : std::vector<xcb_window_t>{};
            for (const ProgramAblak& a : Ablakok()) {
                const QRect k = x_ ? x_->Keret(a.Id) : QRect();
                std::fprintf(stderr, "%s (%s)%s at %d,%d %dx%d, stacked %d\n", qPrintable(a.Nev), qPrintable(a.Cim),
                             a.Modalis ? " modal" : "", k.x(), k.y(), k.width(), k.height(),
                             static_cast<int>(std::find(sorrend.begin(), sorrend.end(), a.Id) - sorrend.begin()));
            }
        }
        if (HasFailure())
            std::fprintf(stderr, "--- the program's own output:\n%s\n",
                         program_.readAllStandardError().right(200000).constData());
        if (program_.state() != QProcess::NotRunning) {
            program_.closeWriteChannel();
            if (!program_.waitForFinished(5000))
                program_.kill();
            program_.waitForFinished(2000);
        }
        x_.reset();
        for (QProcess* p : {&ablakkezelo_, &xvfb_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(2000);
        }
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
            if (Modalis()) {
                // A box that a click cannot answer (it lies under another
                // window, or off the screen) stays however often it is
                // clicked; no walk meets this many boxes.
                ASSERT_LT(++kattintasok, 40) << "a box cannot be answered with the mouse";
                if (!Kattint(QStringLiteral("FELIRAT Nem")))
                    Kattint(QStringLiteral("FELIRAT OK"));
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
        if (!x_->MunkaTerulet().contains(foKeret))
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
        return v;
    }

    // The window manager frames and stacks asynchronously: the rules are to
    // hold once it has done so.
    void AsztalSzabalyok(const char* hol)
    {
        SCOPED_TRACE(hol);
        std::vector<std::string> v;
        varj([&] { return (v = Sertesek()).empty(); }, 3000);
        for (const std::string& s : v)
            ADD_FAILURE() << s;
    }

    // Twelve numbers clicked on the main ticket, which stays where it is
    // while it is clicked.
    void SzamokKijelolese()
    {
        const std::optional<ProgramAblak> szelveny = Ablak(QStringLiteral("FSz"));
        ASSERT_TRUE(szelveny);
        const QRect hely = x_->Keret(szelveny->Id);
        for (int n : {3, 7, 12, 18, 25, 33, 41, 47, 56, 62, 77, 85})
            ASSERT_TRUE(Kattint(QStringLiteral("SZAM %1").arg(n))) << n;
        ASSERT_TRUE(varj([&] { return Kerdes(QStringLiteral("KIJELOLT")) == "KIJELOLT 12"; }, 5000))
            << "the clicks did not mark 12 numbers";
        EXPECT_EQ(x_->Keret(szelveny->Id), hely) << "the main ticket moved while it was clicked";
    }

    // A point of the window's title bar that no window above it covers.
    std::optional<QPoint> SzabadCim(const ProgramAblak& a)
    {
        const std::vector<xcb_window_t> sorrend = x_->Sorrend();
        const auto sajat = std::find(sorrend.begin(), sorrend.end(), a.Id);
        if (sajat == sorrend.end())
            return std::nullopt;
        // Clear of the window menu's icon at the left and the buttons at the
        // right.
        const QRect k = x_->Keret(a.Id);
        for (int x = k.left() + 40; x < k.right() - 80; x += 10) {
            const QPoint p(x, k.top() + 5);
            if (std::none_of(sajat + 1, sorrend.end(), [&](xcb_window_t f) { return x_->Keret(f).contains(p); }))
                return p;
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

    // A folder the program finds its programs in first (set before SetUp).
    QString UtvonalElotag;

    QTemporaryDir mappa_;
    QProcess xvfb_, ablakkezelo_, program_;
    QByteArray kijelzo_;
    std::unique_ptr<XSzerver> x_;
};

// Along the main road each window the user opens comes in front of the
// program's other windows, and a question in front of the window that asked.
TEST_P(AsztalTest, EachWindowOpenedComesInFrontOfTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    AsztalSzabalyok("start");

    Parancs(QStringLiteral("Listzs1"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Feltetelek")));
    EXPECT_TRUE(ElolLesz(QStringLiteral("Feltetelek"))) << LegfelsoNeve().toStdString();
    AsztalSzabalyok("conditions");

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
    // rest once they are answered.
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
                                           Kepernyo{20, 1366, 768}, Kepernyo{8, 1600, 1000, true},
                                           Kepernyo{20, 1366, 768, true}),
                         nev);

// At the largest text size on a small screen a statistics text report wider
// than the window scrolls sideways: no column is cut off.
class SzovegesJelentesTest : public AsztalTest {};

TEST_P(SzovegesJelentesTest, StatisticsTextReportScrollsSideways)
{
    ASSERT_NO_FATAL_FAILURE(SzamokKijelolese());
    ASSERT_NO_FATAL_FAILURE(FutasEsLista());
    Parancs(QStringLiteral("InfoGomb"));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Info")));
    ASSERT_TRUE(Kattint(QStringLiteral("GOMBJA Info Diagram")));
    ASSERT_TRUE(Megjelenik(QStringLiteral("Statisztika")));
    QThread::msleep(300);
    ASSERT_NO_FATAL_FAILURE(DobozokMegvalaszolasa());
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

}  // namespace
