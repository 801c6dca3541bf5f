/*
 * Tests the platform layer: detecting a running instance over a named local socket and asking it
 * to quit, choosing X11 under a Wayland session, reading free memory and disk space, writing the
 * file-type registration under a redirected XDG data folder, and taskbar progress over D-Bus. One
 * QCoreApplication, made by a global test environment, serves every test. The sockets and child
 * processes only make progress while its event loop runs. So the tests wait through varj, which
 * pumps events until a condition holds or time runs out. Tests that change environment variables
 * put the old values back afterwards.
 */
#include <QCoreApplication>
#include <QLocalSocket>
#include <functional>
#include <thread>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ablakkezelo.h"
#include "platform/file_types.h"
#include "platform/instance.h"
#include "platform/system_info.h"
#include "platform/taskbar_progress.h"

namespace kvx::platform {
namespace {

// The platform stand-ins need a Qt core application for their sockets.
class QtKornyezet : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QCoreApplication needs argc and argv to stay valid for its whole lifetime, so they are
        // statics rather than locals of SetUp.
        static int argc = 1;
        static char nev[] = "platform_tests";
        static char* argv[] = {nev, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QCoreApplication* app_ = nullptr;
};
// Registered during static initialisation so that the application exists before any test runs;
// googletest takes ownership of the environment object.
const auto* const kKornyezet = ::testing::AddGlobalTestEnvironment(new QtKornyezet);

// Polls felt, serving events for up to 10 ms between checks, and gives up with false once more
// than ms milliseconds have passed; varj with a condition that is never true is a plain pause that
// still serves the event loop.
template <class F>
bool varj(F felt, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!felt()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(FutoPeldanyTest, SecondInstanceSeesTheFirstAndAsksItToQuit)
{
    // The process id in the socket name keeps test runs that overlap from sharing a socket.
    const QString nev = QStringLiteral("kavarex-test-%1").arg(QCoreApplication::applicationPid());
    FutoPeldany elso(nev);
    ASSERT_TRUE(elso.Figyel());
    int kerve = 0;
    QObject::connect(&elso, &FutoPeldany::KilepesKerve, [&] { ++kerve; });

    FutoPeldany masodik(nev);
    EXPECT_TRUE(masodik.MasikPeldanyFut());
    // The second object only sees the first one; it cannot listen under the same name while the
    // first holds it.
    EXPECT_FALSE(masodik.Figyel());  // the name is taken
    // The request is sent from a helper thread, which waits for the answer:
    // the first instance's socket is served by this thread's event loop.
    BezarasEredmeny e = BezarasEredmeny::Bezart;
    // The helper thread's own FutoPeldany sends the request and blocks for up to 5000 ms; the main
    // thread meanwhile pumps events in varj, so the first instance can read the request and raise
    // KilepesKerve.
    std::thread t([&] { e = FutoPeldany(nev).BezarasKerese(5000); });
    EXPECT_TRUE(varj([&] { return kerve == 1; }));
    // While the sender waits for an answer, the first instance counts a requester as waiting.
    EXPECT_TRUE(elso.KilepesKeroVar());
    // The first instance stays: the one waiting hears so.
    elso.KilepesElutasitas();
    t.join();
    EXPECT_EQ(e, BezarasEredmeny::Elutasitva);
    EXPECT_FALSE(elso.KilepesKeroVar());

    // Garbage is not a quit request.
    std::thread t2([&] {
        QLocalSocket s;
        s.connectToServer(nev);
        if (s.waitForConnected(1000)) {
            s.write("kill\n");
            s.waitForBytesWritten(1000);
        }
    });
    t2.join();
    // Gives the first instance 100 ms of event processing to read the garbage line; the count must
    // stay at the single earlier request.
    varj([] { return false; }, 100);
    EXPECT_EQ(kerve, 1);
}

// A request read only after its sender gave up waiting (the first instance
// served nothing meanwhile, as when its process was stopped) is dropped: it
// is not reported and nobody counts as waiting. A later one that waits is.
TEST(FutoPeldanyTest, ARequestWhoseSenderGaveUpIsDropped)
{
    const QString nev = QStringLiteral("kavarex-gaveup-%1").arg(QCoreApplication::applicationPid());
    FutoPeldany elso(nev);
    ASSERT_TRUE(elso.Figyel());
    int kerve = 0;
    QObject::connect(&elso, &FutoPeldany::KilepesKerve, [&] { ++kerve; });

    BezarasEredmeny e = BezarasEredmeny::Bezart;
    // The main thread blocks in join without serving events, so nothing answers within 300 ms and
    // the sender gives up with NemZart.
    std::thread t([&] { e = FutoPeldany(nev).BezarasKerese(300); });
    t.join();
    EXPECT_EQ(e, BezarasEredmeny::NemZart);
    // The first instance serves its socket again: the request is there,
    // its sender is not.
    varj([] { return false; }, 200);
    EXPECT_EQ(kerve, 0);
    EXPECT_FALSE(elso.KilepesKeroVar());

    // A second request with a 5000 ms wait is served while the main thread pumps events, and it is
    // reported once.
    std::thread t2([&] { e = FutoPeldany(nev).BezarasKerese(5000); });
    EXPECT_TRUE(varj([&] { return kerve >= 1; }));
    elso.KilepesElutasitas();
    t2.join();
    EXPECT_EQ(kerve, 1);
    EXPECT_EQ(e, BezarasEredmeny::Elutasitva);
}

TEST(FutoPeldanyTest, StaleSocketIsTakenOver)
{
    const QString nev = QStringLiteral("kavarex-stale-%1").arg(QCoreApplication::applicationPid());
    {
        // The first listener lives only inside this block and is destroyed before the new object
        // looks for it.
        FutoPeldany regi(nev);
        ASSERT_TRUE(regi.Figyel());
    }
    FutoPeldany uj(nev);
    // With the earlier listener gone, no other instance is found within 100 ms, waiting for one to
    // quit succeeds at once, and the name can be listened on again.
    EXPECT_FALSE(uj.MasikPeldanyFut(100));
    EXPECT_TRUE(uj.VarakozasKilepesre(200));
    EXPECT_TRUE(uj.Figyel());
}

// Where its windows stand is part of how the program works: a Wayland
// session with an X server takes the X11 platform, the user's own choice of
// platform stands.
TEST(Ablakkezelo, WaylandSessionRunsThroughXWaylandUnlessAPlatformIsChosen)
{
    struct Eset {
        const char *Platform, *Wayland, *Munkamenet, *Kijelzo;
        bool X11;
    };
    // Fields are the chosen platform, the Wayland display, the session type and the X display. An
    // empty platform with a Wayland display or a wayland session, plus an X display, gives X11. An
    // explicit platform, or no X display, never does.
    for (const Eset& e : {Eset{"", "wayland-0", "wayland", ":0", true},
                          Eset{"", "", "wayland", ":0", true},
                          Eset{"", "wayland-0", "", ":0", true},
                          Eset{"", "", "x11", ":0", false},
                          Eset{"", "", "", ":0", false},
                          Eset{"wayland", "wayland-0", "wayland", ":0", false},
                          Eset{"offscreen", "", "", "", false},
                          Eset{"", "wayland-0", "wayland", "", false}}) {
        SCOPED_TRACE(std::string(e.Platform) + "|" + e.Wayland + "|" + e.Munkamenet + "|" + e.Kijelzo);
        EXPECT_EQ(X11Valasztando(e.Platform, e.Wayland, e.Munkamenet, e.Kijelzo), e.X11);
    }
}

TEST(RendszerInfo, MemoryAndDisk)
{
    // The kB figure is multiplied by 1024: 2048 kB becomes 2097152 bytes.
    EXPECT_EQ(memAvailableBol("MemTotal: 100 kB\nMemAvailable:   2048 kB\n"), 2048u * 1024u);
    EXPECT_FALSE(memAvailableBol("MemTotal: 100 kB\n"));
    // Without a MemAvailable line the MemFree value is used instead; with neither, or with a value
    // that is not a number or does not fit, no result is given.
    EXPECT_EQ(memAvailableBol("MemTotal: 8000 kB\nMemFree:   100 kB\n"), 100u * 1024u);
    EXPECT_EQ(memAvailableBol("MemFree: 100 kB\nMemAvailable: 2048 kB\n"), 2048u * 1024u);
    EXPECT_FALSE(memAvailableBol("MemAvailable: x kB\n"));
    EXPECT_FALSE(memAvailableBol("MemAvailable: 99999999999999999999 kB\n"));
    const auto mem = SzabadMemoria();
    ASSERT_TRUE(mem);
    EXPECT_GT(*mem, 0u);
    EXPECT_TRUE(SzabadLemezterulet("/tmp"));
    // A path that does not exist gives no free space figure rather than zero.
    EXPECT_FALSE(SzabadLemezterulet("/nincs/ilyen/utvonal"));
}

// XDG_DATA_HOME (and PATH, for the desktop tools) point elsewhere while
// one test runs.
class Fajltipusok : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Both variables are saved even though only XDG_DATA_HOME changes here, because single
        // tests replace PATH too.
        regiXdg_ = qgetenv("XDG_DATA_HOME");
        regiPath_ = qgetenv("PATH");
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("xdg")).toUtf8());
    }
    void TearDown() override
    {
        const auto vissza = [](const char* nev, const QByteArray& ertek) {
            // A null saved value means the variable was unset, so it is removed rather than set to
            // an empty string.
            if (ertek.isNull())
                qunsetenv(nev);
            else
                qputenv(nev, ertek);
        };
        vissza("XDG_DATA_HOME", regiXdg_);
        vissza("PATH", regiPath_);
    }
    // An executable file of the test's folder.
    QString program(const QString& nev, const QByteArray& tartalom = "#!/bin/sh\n")
    {
        const QString ut = dir_.filePath(nev);
        // Creates the parent folders first, so names such as a/kavarex or bin/update-mime-database
        // work.
        QDir().mkpath(QFileInfo(ut).absolutePath());
        QFile f(ut);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tartalom);
        f.close();
        // Adds the owner's execute bit to the existing permissions so the file counts as an
        // executable.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return ut;
    }
    static QByteArray olvas(const QString& ut)
    {
        QFile f(ut);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
    QByteArray regiXdg_, regiPath_;
};

TEST_F(Fajltipusok, WrittenWhenMissingWithTheDescriptionsAndTheQuotedExecutable)
{
    // The folder name has a space, a double quote and a percent sign, so the Exec line must quote
    // and escape the path.
    const QString exe = program(QStringLiteral("Kavarex 1/ka\"va%rex"));
    const FajltipusEredmeny e = FajltipusokRegisztralasa(exe);
    EXPECT_TRUE(e.Irva);
    EXPECT_TRUE(e.MimeIrva);
    EXPECT_TRUE(e.AsztaliIrva);
    EXPECT_EQ(e.MimeCsomag, dir_.filePath(QStringLiteral("xdg/mime/packages/kavarex.xml")));

    const QString m = QString::fromUtf8(olvas(e.MimeCsomag));
    EXPECT_TRUE(m.contains(QStringLiteral("<glob pattern=\"*.tip\"/>")));
    EXPECT_TRUE(m.contains(QStringLiteral("<glob pattern=\"*.top\"/>")));
    EXPECT_TRUE(m.contains(QString::fromUtf8("<comment>Kavarex: számsor</comment>")));
    EXPECT_TRUE(m.contains(QString::fromUtf8("<comment>Kavarex: variáció</comment>")));

    const QString d = QString::fromUtf8(olvas(e.AsztaliBejegyzes));
    QString idezett = exe;
    // The expected escaping turns each double quote into two backslashes and a quote, and each
    // percent into two: ka"va%rex becomes ka\\"va%%rex inside the quotes.
    idezett.replace(QStringLiteral("\""), QStringLiteral("\\\\\"")).replace(QStringLiteral("%"), QStringLiteral("%%"));
    EXPECT_TRUE(d.contains(QStringLiteral("Exec=\"") + idezett + QStringLiteral("\" %f\n"))) << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("MimeType=application/x-kavarex-tip;application/x-kavarex-top;")));
}

// A start finds the files in place and leaves them: the entry of another
// copy whose executable still exists keeps naming it; an entry whose
// executable is gone, and a package of an older text, are written anew.
TEST_F(Fajltipusok, RewrittenOnlyWhenMissingOrTheirExecutableIsGone)
{
    // Two executables: the first registration names elso; later calls are made from masik.
    const QString elso = program(QStringLiteral("a/kavarex"));
    const QString masik = program(QStringLiteral("b/kavarex"));
    const FajltipusEredmeny e = FajltipusokRegisztralasa(elso);
    ASSERT_TRUE(e.Irva);
    const QByteArray mime = olvas(e.MimeCsomag);
    const QByteArray bejegyzes = olvas(e.AsztaliBejegyzes);

    // The cases run in order over the same files, each after its elotte step. The mime package
    // must always end up as the first registration wrote it. A file that is not rewritten must
    // stay byte for byte as it was, and exec is the copy the desktop entry must name afterwards.
    const struct {
        const char* eset;
        std::function<void()> elotte;
        bool mimeIrva, asztaliIrva;
        const QString* exec;  // the copy the entry names afterwards
    } esetek[] = {
        {"both in place", [] {}, false, false, &elso},
        {"the package of an older text",
         [&] {
             QFile f(e.MimeCsomag);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(mime).replace("Kavarex: ", "Kavarex "));
         },
         true, false, &elso},
        {"the package missing", [&] { QFile::remove(e.MimeCsomag); }, true, false, &elso},
        {"the entry missing", [&] { QFile::remove(e.AsztaliBejegyzes); }, false, true, &masik},
        {"the entry's executable gone",
         [&] {
             // The entry is rewritten from elso so that it names elso again, and then elso is
             // deleted, leaving an entry whose executable is gone.
             ASSERT_TRUE(FajltipusokRegisztralasa(elso).Irva);
             QFile::remove(e.AsztaliBejegyzes);
             ASSERT_TRUE(FajltipusokRegisztralasa(elso).AsztaliIrva);
             QFile::remove(elso);
         },
         false, true, &masik},
    };
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.eset);
        c.elotte();
        // Snapshots taken after the case's setup, so a file reported as not written can be checked
        // to be unchanged.
        const QByteArray mimeElotte = olvas(e.MimeCsomag);
        const QByteArray asztaliElotte = olvas(e.AsztaliBejegyzes);
        const FajltipusEredmeny r = FajltipusokRegisztralasa(masik);
        EXPECT_TRUE(r.Irva);
        EXPECT_EQ(r.MimeIrva, c.mimeIrva);
        EXPECT_EQ(r.AsztaliIrva, c.asztaliIrva);
        EXPECT_EQ(olvas(e.MimeCsomag), mime);
        if (!c.asztaliIrva) {
            EXPECT_EQ(olvas(e.AsztaliBejegyzes), asztaliElotte);
        }
        if (!c.mimeIrva) {
            EXPECT_EQ(olvas(e.MimeCsomag), mimeElotte);
        }
        EXPECT_TRUE(QString::fromUtf8(olvas(e.AsztaliBejegyzes)).contains(QStringLiteral("Exec=\"") + *c.exec))
            << olvas(e.AsztaliBejegyzes).toStdString();
    }
    // By the end the entry names masik, so it differs from the first one written.
    EXPECT_NE(bejegyzes, olvas(e.AsztaliBejegyzes));
}

// The mime database tool runs after a write, but the registration does not
// wait for it: here the tool goes on only once the test lets it, after the
// call returned (a waiting caller would have ended it at its time limit).
TEST_F(Fajltipusok, TheMimeToolRunsOnItsOwnWithoutBeingWaitedFor)
{
    if (qEnvironmentVariableIsSet("KAVAREX_NO_DESKTOP_TOOLS"))
        GTEST_SKIP() << "desktop tools are switched off";
    const QString jelek = dir_.filePath(QStringLiteral("jelek"));
    QDir().mkpath(jelek);
    // A fake tool that polls for the mehet file for up to 30 s (600 rounds of 0.05 s). It then
    // records its first argument through a temporary file and a rename, so kesz never appears half
    // written.
    program(QStringLiteral("bin/update-mime-database"),
            QStringLiteral("#!/bin/sh\ni=0\nwhile [ ! -e '%1/mehet' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                           "echo \"$1\" > '%1/kesz.uj' && mv '%1/kesz.uj' '%1/kesz'\n")
                .arg(jelek)
                .toUtf8());
    // The bin folder goes first in PATH, so the fake is found before any installed tool.
    qputenv("PATH", dir_.filePath(QStringLiteral("bin")).toUtf8() + ':' + regiPath_);
    const FajltipusEredmeny e = FajltipusokRegisztralasa(program(QStringLiteral("a/kavarex")));
    ASSERT_TRUE(e.MimeIrva);
    // The registration has already returned while the fake is still waiting for mehet, so the call
    // did not wait for the tool.
    EXPECT_FALSE(QFile::exists(jelek + QStringLiteral("/kesz")));
    QFile mehet(jelek + QStringLiteral("/mehet"));
    ASSERT_TRUE(mehet.open(QIODevice::WriteOnly));
    mehet.close();
    EXPECT_TRUE(varj([&] { return QFile::exists(jelek + QStringLiteral("/kesz")); }, 20000));
    // The tool is run on the mime folder under the redirected XDG data folder.
    EXPECT_EQ(olvas(jelek + QStringLiteral("/kesz")).trimmed(), dir_.filePath(QStringLiteral("xdg/mime")).toUtf8());
}

TEST(FajltipusokIras, HarmlessWhenTheFolderCannotBeWritten)
{
    const QByteArray regi = qgetenv("XDG_DATA_HOME");
    // A folder under /proc cannot be created, so every write of the registration fails.
    qputenv("XDG_DATA_HOME", "/proc/nem/irhato");
    const FajltipusEredmeny e = FajltipusokRegisztralasa(QStringLiteral("/usr/bin/kavarex"));
    // The old value is restored before checking, so the variable does not stay changed for later
    // tests.
    if (regi.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", regi);
    EXPECT_FALSE(e.Irva);
}

TEST(TaskbarHaladas, WithoutABusEveryCallIsRefused)
{
    // Drops any connection a previous test left, so every call below runs without a bus.
    DoneTaskbar();
    EXPECT_FALSE(TaskbarAvailable());
    EXPECT_FALSE(SetTaskbarProgressState(2));
    EXPECT_FALSE(SetTaskbarProgressValue(100, 50));
    // An address with no bus behind it makes initialisation fail.
    EXPECT_FALSE(InitTaskbar(QStringLiteral("unix:path=/nincs/ilyen/busz")));
}

TEST(TaskbarHaladas, LauncherEntrySignalOnAPrivateBus)
{
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (dbus.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed";
    QProcess daemon;
    // A private session bus; with --print-address the daemon writes its address as the first line
    // of its output.
    daemon.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString cim = QString::fromUtf8(daemon.readLine()).trimmed();
    ASSERT_FALSE(cim.isEmpty());

    // dbus-monitor, where installed, shows what the launcher would receive.
    QProcess monitor;
    const QString mon = QStandardPaths::findExecutable(QStringLiteral("dbus-monitor"));
    if (!mon.isEmpty()) {
        // The monitor is filtered to the launcher entry interface; the 300 ms pause gives it time
        // to subscribe before any signal is sent.
        monitor.start(mon, {QStringLiteral("--address"), cim,
                            QStringLiteral("type='signal',interface='com.canonical.Unity.LauncherEntry'")});
        ASSERT_TRUE(monitor.waitForStarted(5000));
        varj([] { return false; }, 300);
    }

    DoneTaskbar();
    ASSERT_TRUE(InitTaskbar(cim));
    EXPECT_TRUE(TaskbarAvailable());
    EXPECT_TRUE(SetTaskbarProgressState(2));
    // The stored value is the ratio of the two numbers, 50 out of 200, giving 0.25; the state
    // change after it leaves that value in place.
    EXPECT_TRUE(SetTaskbarProgressValue(200, 50));
    EXPECT_TRUE(SetTaskbarProgressState(0));
    EXPECT_DOUBLE_EQ(taskbarAllapot().Ertek, 0.25);
    DoneTaskbar();
    if (!mon.isEmpty()) {
        QByteArray kimenet;
        // Output is collected until three Update signals have arrived or the default 5000 ms wait
        // runs out.
        varj([&] {
            kimenet += monitor.readAllStandardOutput();
            return kimenet.count("member=Update") >= 3;
        });
        // Exactly three Update signals are expected from the calls above, carrying the desktop
        // entry's application id, the progress-visible key and the 0.25 value.
        EXPECT_EQ(kimenet.count("member=Update"), 3);
        EXPECT_TRUE(kimenet.contains("application://kavarex.desktop"));
        EXPECT_TRUE(kimenet.contains("progress-visible"));
        EXPECT_TRUE(kimenet.contains("double 0.25"));
        monitor.terminate();
        monitor.waitForFinished(3000);
    }
    daemon.terminate();
    daemon.waitForFinished(3000);
}

}  // namespace
}  // namespace kvx::platform
