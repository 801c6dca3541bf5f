// What a user can find where the program keeps its files: a folder where a
// file should be (a restore that made one), and a program folder or a file
// named in Latin-2 bytes (a stick written on an older system). The program
// says what it cannot read and goes on, and keeps working in its own folder.
#include "app/folders.h"
#include "app/game_table.h"
#include "app/main_state.h"
#include "app/settings.h"
#include "app/ui/program.h"
#include "conditions/condition_records.h"
#include "conditions/markers.h"
#include "conditions/number_set_file.h"
#include "draws/draws_table.h"
#include "platform/instance.h"
#include "platform/utvonal.h"
#include "shell/foablak.h"
#include "shell/formok.h"
#include "tickets/number_lists.h"
#include "tickets/ui/foszelveny.h"
#include "tickets/ui/szelvenyek.h"
#include "variation/variation_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "ismetles.h"
#include "valaszolo.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr long kExt4 = 0xEF53;

bool ext4(const std::string& ut)
{
    struct statfs s {};
    return ::statfs(ut.c_str(), &s) == 0 && s.f_type == kExt4;
}

// Every entry under a folder with its kind and, for a file, its content.
std::map<std::string, std::string> tartalom(const fs::path& k)
{
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(k)) {
        std::string leiras = e.is_directory() ? "mappa" : "allomany:";
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            leiras += std::string(std::istreambuf_iterator<char>(f), {});
        }
        m[fs::relative(e.path(), k).string()] = leiras;
    }
    return m;
}

// ---- A folder where one of the program's files should be ----

struct MappaEset {
    const char* Nev;
    const char* Ut;  // under the program folder
    // The boxes at start and at the close, %1 the path: those of a file by
    // the name that cannot be read.
    std::vector<const char*> Inditas;
    std::vector<const char*> Bezaras;
    // Reading a folder as a stream asks for memory up to its end position,
    // which lies far out on ext4 (the start died of std::bad_alloc there)
    // and at 0 on tmpfs: elsewhere the old fault does not show.
    bool CsakExt4;
};

class MappaAllomanyHelyenTest : public ::testing::TestWithParam<MappaEset> {
protected:
    kvx::Program program_;
    QTemporaryDir dir_;
    std::unique_ptr<TFoablak> window_;
    QStringList dobozok_;
};

TEST_P(MappaAllomanyHelyenTest, IsReportedLikeAnUnreadableFileAndTheProgramComesUpWithoutIt)
{
    const MappaEset& e = GetParam();
    ASSERT_TRUE(dir_.isValid());
    const fs::path program = dir_.path().toStdString();
    if (e.CsakExt4 && !ext4(program.string()))
        GTEST_SKIP() << "the fault shows where the temporary folder is on ext4";
    const fs::path mappa = program / e.Ut;
    fs::create_directories(mappa / "belso");
    std::ofstream(mappa / "belso" / "sajat.txt") << "a felhasznalo adata";
    const auto elotte = tartalom(mappa);

    program_.HibaUzenet = [this](const QString& s) { dobozok_ << s; };
    kvx::teszt::Valaszolo valaszolo(QStringList(5, QStringLiteral("OK")));
    window_ = std::make_unique<TFoablak>(QString::fromStdString((program / "kavarex").string()), QStringList{});
    FormokLetrehozasa(*window_);
    for (const kvx::teszt::LatottDoboz& d : valaszolo.Latott)
        dobozok_ << d.Szoveg;

    const auto szovegek = [&](const std::vector<const char*>& l) {
        QStringList s;
        for (const char* u : l) {
            const QString t = QString::fromUtf8(u);
            s << (t.contains(QStringLiteral("%1")) ? t.arg(QString::fromStdString(mappa.string())) : t);
        }
        return s.replaceInStrings(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    EXPECT_FALSE(kvx::mainState().Kilepes);
    // Said as for an unreadable file: the folder is not a damaged file, and
    // the program goes on without it, on its defaults.
    dobozok_.replaceInStrings(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(dobozok_, szovegek(e.Inditas)) << dobozok_.join(u'|').toStdString();
    EXPECT_FALSE(kvx::draws().AdatbazisBetoltve);
    EXPECT_EQ(kvx::game().LottoIndex, 0);
    // The folder and what it holds stay the user's, through the close too.
    dobozok_.clear();
    kvx::teszt::Valaszolo bezaras(QStringList(5, QStringLiteral("OK")));
    window_->close();
    window_.reset();
    for (const kvx::teszt::LatottDoboz& d : bezaras.Latott)
        dobozok_ << d.Szoveg;
    dobozok_.replaceInStrings(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(dobozok_, szovegek(e.Bezaras)) << dobozok_.join(u'|').toStdString();
    EXPECT_TRUE(fs::is_directory(mappa));
    EXPECT_EQ(tartalom(mappa), elotte);
    EXPECT_FALSE(fs::exists(program / "kavarex.ini.bak"));
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, MappaAllomanyHelyenTest,
    ::testing::Values(
        // The settings cannot be kept either: each write says so.
        MappaEset{"Ini", "kavarex.ini",
                  {"Hiba történt a %1 állományának betöltése során.", "Hiba történt a %1 állományának mentése során."},
                  {"Hiba történt a %1 állományának mentése során."}, true},
        MappaEset{"OnlineTabla", "Dat/Online.odb",
                  {"Hiba történt: %1 megnyitása.",
                   "Érvénytelen állomány: Online.odb\r\n\r\nJavaslat:\r\n  - kattintson az Online fogadás - Elérések "
                   "frissítése menüpontra\r\n  - vagy telepítse újra a programot"},
                  {}, true},
        // A database named by a folder was passed over without a word.
        MappaEset{"Adatbazis", "Dat/Huzas5.ldb", {"Hiba történt az adatbázis állományának betöltése során."}, {}, false}),
    [](const ::testing::TestParamInfo<MappaEset>& i) { return std::string(i.param.Nev); });

// ---- A program folder and a variation file named in Latin-2 bytes ----

// The program body as a process of its own (tests/app/peldany_seged.cpp),
// copied into the folder and started there as a user starts the program:
// it finds its folder by itself and takes its arguments as bytes. Qt's
// QProcess would pass the names through a lossy decoding, so the process is
// started with posix_spawn.
class Latin2KonyvtarTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(szulo_.isValid()); }
    void TearDown() override
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (kimenet_ >= 0)
            ::close(kimenet_);
        // QTemporaryDir reaches names by a lossy decoding: the folder named
        // in Latin-2 goes by its bytes.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(szulo_.path().toStdString(), ec))
            fs::remove_all(e.path(), ec);
    }

    // munka: KAVAREX_SEGED_MUNKA, the helper's work once its window shows.
    void indit(const std::string& program, const std::vector<std::string>& args, const std::string& munka = {})
    {
        szoveg_.clear();
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string s(*e);
            if (!s.starts_with("KAVAREX_SEGED_") && !s.starts_with("QT_QPA_PLATFORM=") && !s.starts_with("XDG_DATA_HOME="))
                env.push_back(s);
        }
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("XDG_DATA_HOME=" + szulo_.path().toStdString() + "/xdg");
        // A close with a variation on the ticket asks whether to clear it.
        env.push_back("KAVAREX_SEGED_VALASZOK=Igen|Igen|Igen");
        env.push_back("KAVAREX_SEGED_MUNKA=" + munka);
        for (const char* v : {"KAVAREX_NO_DESKTOP_TOOLS", "KAVAREX_NO_STARTUP_BOXES", "KAVAREX_NO_STARTUP_CHECKS",
                              "KAVAREX_NO_DOWNLOAD_OFFER"})
            env.push_back(std::string(v) + "=1");
        std::vector<char*> envp;
        for (std::string& s : env)
            envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> argvS{program};
        argvS.insert(argvS.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : argvS)
            argv.push_back(s.data());
        argv.push_back(nullptr);

        int cso[2];
        ASSERT_EQ(::pipe2(cso, O_CLOEXEC), 0);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, cso[1], 1);
        // It runs from the temporary folder, so that no path of it comes
        // from where the tests run.
        const std::string cwd = szulo_.path().toStdString();
        const std::string regi = fs::current_path().string();
        fs::current_path(cwd);
        const int r = ::posix_spawn(&pid_, program.c_str(), &fa, nullptr, argv.data(), envp.data());
        fs::current_path(regi);
        posix_spawn_file_actions_destroy(&fa);
        ::close(cso[1]);
        kimenet_ = cso[0];
        ASSERT_EQ(r, 0);
    }

    // Reads the output until a line starting with `elotag` or the end.
    bool var(const std::string& elotag, int ms = 90000)
    {
        const auto hatar = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!sor(elotag)) {
            const auto maradt = std::chrono::duration_cast<std::chrono::milliseconds>(hatar - std::chrono::steady_clock::now());
            if (maradt.count() <= 0)
                return false;
            pollfd p{kimenet_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(std::min<long long>(maradt.count(), 200))) > 0) {
                char b[4096];
                const ssize_t n = ::read(kimenet_, b, sizeof b);
                if (n <= 0)
                    return sor(elotag).has_value();
                szoveg_.append(b, static_cast<std::size_t>(n));
            }
        }
        return true;
    }
    // Asks the program of `mappa` to close as a second start asks it, and
    // reads its output to the end: its boxes follow its close.
    void bezar(const std::string& mappa)
    {
        kvx::platform::FutoPeldany masik(kvx::platform::peldanyNev(kvx::UtvonalQ(mappa)));
        EXPECT_TRUE(masik.MasikPeldanyFut(2000));
        EXPECT_EQ(masik.BezarasKerese(30000, [] { QThread::msleep(5); }), kvx::platform::BezarasEredmeny::Bezart)
            << (var("\x01", 500), szoveg_);
        var("KILEP ", 30000);
        int allapot = 0;
        for (int i = 0; i < 3000 && ::waitpid(pid_, &allapot, WNOHANG) == 0; ++i)
            QThread::msleep(10);
        var("\x01", 500);  // the rest of the output: the boxes seen
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        ::close(kimenet_);
        kimenet_ = -1;
    }

    std::optional<std::string> sor(const std::string& elotag) const
    {
        std::size_t i = 0;
        while (i < szoveg_.size()) {
            std::size_t v = szoveg_.find('\n', i);
            if (v == std::string::npos)
                break;
            const std::string s = szoveg_.substr(i, v - i);
            if (s.starts_with(elotag))
                return s.substr(elotag.size());
            i = v + 1;
        }
        return std::nullopt;
    }

    QTemporaryDir szulo_;
    pid_t pid_ = -1;
    int kimenet_ = -1;
    std::string szoveg_;
};

// The lines of a 5/90 variation file as the program reads it; -1 when it
// does not read.
int variacioSorai(const std::string& nev)
{
    kvx::GameParams g;
    g.LottoIndex = 0;
    kvx::JatekParameterek(g);
    kvx::FeltetelRekordok jelenlegi;
    kvx::FeltetelekKezdoertekei(jelenlegi, g);
    kvx::SzamsorOlvasasKornyezet env;
    env.Jatek = &g;
    env.Feltetelek = &jelenlegi;
    std::vector<std::uint8_t> adat;
    const kvx::SzamsorOlvasasEredmeny r = kvx::SzamsorBetoltese(nev, env, &adat);
    if (!r.Ok)
        return -1;
    const kvx::TorzsOlvasasEredmeny b = kvx::VariacioTorzsBetoltese(adat, r.Vege, r.Kep, g);
    return b.Ok ? b.Torzs.SzamsorDb : -1;
}

// The seven numbers and three lines of a 5/90 variation, as the program
// writes it.
void variacioAllomany(const std::string& nev)
{
    kvx::GameParams g;
    g.LottoIndex = 0;
    kvx::JatekParameterek(g);
    kvx::SzamListak l;
    l.KijeloltSzamok = {4, 8, 15, 16, 23, 42, 77};
    kvx::VariacioMeretBeallitas(l, g, 5);
    l.KijeloltFoSzamDb = 7;
    kvx::FeltetelRekordok f;
    kvx::FeltetelekKezdoertekei(f, g);
    const kvx::SzamsorKep kep = kvx::SzamsorKepKeszites(l, g, f, 0, {});
    kvx::VariacioTorzs t;
    t.SorHossz = 5;
    t.VariacioMeret = 5;
    t.SzamsorDb = 3;
    t.Sorok = {0, 1, 2, 3, 4, 0, 1, 2, 5, 6, 2, 3, 4, 5, 6};
    t.BontSzamGyakorisag = {2, 2, 3, 2, 2, 2, 2};
    t.PauseSzamsor = {0, 0, 0, 0, 0};
    // The frequency groups of seven numbers on lines of five: three.
    t.FCsoportFelso = 2;
    t.FCsoportSzamsorok.assign(15, 0);
    t.FCsoportAktiv.assign(3, 1);
    std::string uzenet;
    ASSERT_TRUE(kvx::VariacioAllomanyIras(nev, kep, t, uzenet)) << uzenet;
    // It reads back whole.
    ASSERT_EQ(variacioSorai(nev), 3);
}

TEST_F(Latin2KonyvtarTest, ProgramWorksInItsOwnFolderAndLoadsTheVariationNamedOnTheCommandLine)
{
    // "Kavarex café ő" and "válogatás.top" in Latin-2: é 0xE9, ő 0xF5, á 0xE1.
    const std::string szulo = szulo_.path().toStdString();
    const std::string mappa = szulo + "/Kavarex caf\xE9 \xF5";
    ASSERT_EQ(::mkdir(mappa.c_str(), 0755), 0);
    const std::string program = mappa + "/kavarex";
    fs::copy_file(KAVAREX_PELDANY_SEGED, program);
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
    const std::string top = mappa + "/v\xE1logat\xE1s.top";
    variacioAllomany(top);
    std::set<std::string> elotte;
    for (const auto& e : fs::directory_iterator(szulo))
        elotte.insert(e.path().filename().string());

    indit(program, {top});
    ASSERT_TRUE(var("KESZ ", 60000)) << szoveg_;
    ASSERT_TRUE(var("FOLDER ")) << szoveg_;
    EXPECT_EQ(*sor("FOLDER "), QByteArray::fromStdString(mappa + "/").toHex().toStdString());
    // The variation is on the main ticket with its lines.
    EXPECT_EQ(sor("TICKET ").value_or(""), "4,8,15,16,23,42,77 3") << szoveg_;

    // Asked to close as a second start asks it, the program writes its
    // settings and ends.
    bezar(mappa);

    // Nothing was refused: the only boxes are the close's question and the
    // tip that follows a first confirmation.
    int dobozok = 0;
    for (std::size_t i = szoveg_.find("\nDOBOZ "); i != std::string::npos; i = szoveg_.find("\nDOBOZ ", i + 1)) {
        const std::string d = szoveg_.substr(i + 7, szoveg_.find('\n', i + 1) - i - 7);
        EXPECT_TRUE(d == "Biztos törli a kijelölt számokat és a variáció listáját?" ||
                    d.starts_with("A Jóváhagyás kérése szolgáltatás"))
            << d;
        ++dobozok;
    }
    EXPECT_GE(dobozok, 1) << szoveg_;
    // Its settings and folders are in its folder...
    EXPECT_TRUE(fs::is_regular_file(mappa + "/kavarex.ini"));
    for (const char* k : {"Lotto", "Dat", "List", "Back"})
        EXPECT_TRUE(fs::is_directory(mappa + "/" + k)) << k;
    // ... and nothing was made beside it.
    std::set<std::string> utana;
    for (const auto& e : fs::directory_iterator(szulo))
        utana.insert(e.path().filename().string());
    utana.erase("xdg");
    EXPECT_EQ(utana, elotte);
}

std::string hex(const std::string& bajtok) { return QByteArray::fromStdString(bajtok).toHex().toStdString(); }

// The bytes of a key's value in a settings file, in hexadecimal.
std::string iniErtek(const std::string& ut, const std::string& kulcs)
{
    std::ifstream f(ut, std::ios::binary);
    for (std::string sor; std::getline(f, sor);)
        if (sor.starts_with(kulcs + "="))
            return hex(sor.substr(kulcs.size() + 1));
    return "nincs";
}

// Started with a variation that lies in a folder of its own, the program
// offers that folder to save in and saves there. The settings keep the
// folder by its bytes: the next start's open dialog starts in it as well,
// and its close writes it back as it was. Each start runs from the folder
// above the program folder, where a dialog that cannot reach its folder
// would end up.
TEST_F(Latin2KonyvtarTest, TheDialogsStartInTheFolderOfTheVariationNamedOnTheCommandLine)
{
    // "Kavarex café ő", "Saját" and "válogatás.top" in Latin-2.
    const std::string szulo = szulo_.path().toStdString();
    const std::string mappa = szulo + "/Kavarex caf\xE9 \xF5";
    const std::string sajat = mappa + "/Saj\xE1t";
    ASSERT_EQ(::mkdir(mappa.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(sajat.c_str(), 0755), 0);
    const std::string program = mappa + "/kavarex";
    fs::copy_file(KAVAREX_PELDANY_SEGED, program);
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
    const std::string top = sajat + "/v\xE1logat\xE1s.top";
    variacioAllomany(top);
    const std::string ini = mappa + "/kavarex.ini";
    const std::string valodi = fs::canonical(sajat).string();

    // Variáció -> Mentés, "uj.top" typed into its dialog.
    indit(program, {top}, "mentes");
    ASSERT_TRUE(var("DIALOGUS ")) << szoveg_;
    EXPECT_EQ(*sor("DIALOGUS "), hex(valodi));
    bezar(mappa);
    EXPECT_EQ(variacioSorai(sajat + "/uj.top"), 3) << szoveg_;
    EXPECT_FALSE(fs::exists(szulo + "/uj.top"));
    EXPECT_FALSE(fs::exists(mappa + "/Lotto/Otos/uj.top"));
    EXPECT_EQ(szoveg_.find("\nDOBOZ Hiba"), std::string::npos) << szoveg_;
    EXPECT_EQ(iniErtek(ini, "DirTO0"), hex(sajat));
    EXPECT_EQ(iniErtek(ini, "DirTS0"), hex(sajat));

    // Fájl -> Megnyitás without a file on the command line, cancelled (which
    // sends the next open dialog back to the game's folder); the save
    // dialog's folder is written back as it was read.
    indit(program, {}, "megnyitas");
    ASSERT_TRUE(var("DIALOGUS ")) << szoveg_;
    EXPECT_EQ(*sor("DIALOGUS "), hex(valodi));
    bezar(mappa);
    EXPECT_EQ(iniErtek(ini, "DirTS0"), hex(sajat));
}

// ---- The file dialogs in a folder named in Latin-2 bytes ----

// Fills the file name of the visible file dialog and accepts it.
void dialogusKitoltese(const QString& nev)
{
    kvx::teszt::ismetlesAmigSikerul([=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d || !d->isVisible()) continue;
            d->findChild<QLineEdit*>("fileNameEdit")->setText(nev);
            QMetaObject::invokeMethod(d, "accept");
            return true;
        }
        return false;
    });
}

class Latin2DialogusTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        window_.reset();
        if (regiTemp_)
            qputenv("TMPDIR", *regiTemp_);
        else
            qunsetenv("TMPDIR");
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir_.path().toStdString(), ec))
            fs::remove_all(e.path(), ec);
    }
    // The program's temporary files go into a folder of this test's own:
    // tests running beside it have theirs in the common one.
    std::string SajatTemp()
    {
        if (!regiTemp_ && qEnvironmentVariableIsSet("TMPDIR"))
            regiTemp_ = qgetenv("TMPDIR");
        const std::string t = dir_.path().toStdString() + "/tmp";
        fs::create_directory(t);
        qputenv("TMPDIR", QByteArray::fromStdString(t));
        return t;
    }
    kvx::Program program_;
    QTemporaryDir dir_;
    std::optional<QByteArray> regiTemp_;
    std::unique_ptr<TFoablak> window_;
    QStringList hibak_;
};

// Qt's dialogs cannot enter a folder whose name is not valid UTF-8: they
// start in the game's folder all the same, and a number set is saved where
// the dialog showed it and opened from there.
TEST_F(Latin2DialogusTest, NumberSetsAreSavedAndOpenedInTheGamesFolder)
{
    ASSERT_TRUE(dir_.isValid());
    const std::string temp = SajatTemp();
    const std::string mappa = dir_.path().toStdString() + "/Kavarex caf\xE9";
    ASSERT_EQ(::mkdir(mappa.c_str(), 0755), 0);
    program_.HibaUzenet = [this](const QString& s) { hibak_ << s; };
    program_.Kerdes = [](const QString&) { return true; };
    window_ = std::make_unique<TFoablak>(kvx::UtvonalQ(mappa + "/kavarex"), QStringList{});
    FormokLetrehozasa(*window_);
    kvx::settings().UzenetekLog[20] = 0;
    kvx::settings().UzenetekLog[21] = 0;
    const std::string otos = mappa + "/Lotto/Otos/";
    ASSERT_TRUE(fs::is_directory(otos));

    for (int n : {3, 14, 15, 42, 65, 35})
        szelvenyek().Foszelveny->SzamJeloles(n, kvx::ModKijelolt, false);
    const kvx::TTombByte1D mentett = kvx::szamListak().KijeloltSzamok;
    dialogusKitoltese(QStringLiteral("sajat.tip"));
    window_->Akcio(kvx::ParancsId::Ments3)->trigger();
    EXPECT_TRUE(fs::is_regular_file(otos + "sajat.tip")) << hibak_.join(u'|').toStdString();

    window_->Akcio(kvx::ParancsId::Mind1)->trigger();
    ASSERT_EQ(kvx::szamListak().KijeloltSzamDb(), 0);
    dialogusKitoltese(QStringLiteral("sajat.tip"));
    window_->Akcio(kvx::ParancsId::Megnyits1)->trigger();
    EXPECT_EQ(kvx::szamListak().KijeloltSzamok, mentett);
    EXPECT_TRUE(hibak_.isEmpty()) << hibak_.join(u'|').toStdString();
    // The dialog's way into the folder is gone with the dialog.
    window_.reset();
    for (const auto& e : fs::directory_iterator(temp))
        EXPECT_FALSE(e.path().filename().string().starts_with("kavarex-dialogus-")) << e.path();
}

}  // namespace
