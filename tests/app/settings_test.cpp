/*
 * Tests for reading, writing and checking the settings INI file, plus the window fitting,
 * screen-based text size and version helpers. The fixture gives each test its own temporary
 * program folder, fills the folder paths and remembered folders under it, and resets settings to
 * defaults with text size 16. Most tests write raw INI text, call the reader (KavarexIniOlvas) or
 * writer (KavarexIniIras), then inspect the fields or reload the file through IniFile. A false
 * Rendben with an empty HibaUzenet marks a file that was read but rejected as outdated. A message
 * marks a load or save that failed.
 */
#include "app/settings.h"

#include "app/ini_file.h"
#include "app/version.h"
#include "common/binary_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

namespace kvx {
namespace {

namespace fs = std::filesystem;

// Shared state for the INI tests: s, g and f are what the reader fills and the writer saves, and k
// holds the window limits the reader applies.
class SettingsIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id plus the test name keeps concurrent runs and different tests from sharing
        // a folder.
        dir_ = fs::temp_directory_path() /
               ("kvx_settings_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that got the same process id and test name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The folder roots must be set before the remembered-folder defaults, which are built from
        // them, e.g. game 30's save folder becomes <dir>/Lotto/EJ.
        KonyvtarakBeallitasa(f, (dir_ / "kavarex").string());
        UtolsoKonyvtarakAlap(f);
        ASSERT_TRUE(KonyvtarakLetrehozasa(f));
        // Defaults with text size 16; FoldersAndDefaults relies on this for the cell size 38.
        SzelvIniAlap(s, g, m, 16);
        // A 1600x1000 work area with a 1024x720 minimum; the reader applies these, so a stored
        // width of 900 comes back as 1024.
        k.MunkaTerulet = {0, 0, 1600, 1000};
        k.MinSzelesseg = 1024;
        k.MinMagassag = 720;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The ASSERT here ends only this helper on failure, and the calling test goes on.
    void writeIni(const std::string& text) { ASSERT_TRUE(writeFileAtomic(f.IniAllomany, std::string_view(text))); }
    // Reads into the fixture's own s, g and f, so callers inspect those fields afterwards.
    IniEredmeny read() { return KavarexIniOlvas(s, g, f, k); }
    // The file read back into fresh settings, the remembered folders
    // reset first.
    void visszaolvasas(Settings& r, GameParams& rg, Folders& rf)
    {
        MainState rm;
        // Copying f keeps the same INI path and folder roots. Resetting then means any remembered
        // folder that still matches f must have come from the file.
        rf = f;
        UtolsoKonyvtarakAlap(rf);
        SzelvIniAlap(r, rg, rm, 16);
        // Callers wrap this in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT only returns from
        // this helper.
        ASSERT_TRUE(KavarexIniOlvas(r, rg, rf, k).Rendben);
    }
    IniFile fileNow()
    {
        IniFile ini;
        // Reloaded on every call so the test sees the file as it is on disk now, including
        // rewrites done by the reader.
        ini.LoadFromFile(f.IniAllomany);
        return ini;
    }

    fs::path dir_;
    Folders f;
    Settings s;
    GameParams g;
    MainState m;
    // Window limits passed to the reader. m is only handed to the defaults routine.
    AblakKorlatok k;
};

// Under a file-size limit (ulimit -f) the writer fails like on a full disk:
// the program lives on to show the message, the old file is intact, and no
// temporary file is left. The limit's signal would end the child at once.
TEST_F(SettingsIni, AWritePastTheFileSizeLimitFailsLikeAnyOtherWrite)
{
    // These 17 bytes must survive the failed write unchanged.
    writeIni("[Kavarex]\nGame=3\n");
    // Runs in the child: 0 when everything is as it should be.
    const auto korlatMellett = [this] {
        // This runs inside the death-test child, so neither this call nor the limit reaches the
        // parent test process.
        FajlmeretJelzesKikapcsolasa();
        rlimit korlat{};
        // 1024 bytes is below the size of a full settings file, with its Price, HI and per-game
        // folder keys, so the write must hit the limit.
        korlat.rlim_cur = korlat.rlim_max = 1024;
        if (::setrlimit(RLIMIT_FSIZE, &korlat) != 0)
            return 10;
        const IniEredmeny r = KavarexIniIras(s, g, f, 1920, 1080);
        int hiba = 0;
        // Bit 1: the write must report failure with the same message the code builds for this file
        // when the flag is true.
        if (r.Rendben || r.HibaUzenet != IniAllomanyHibaUzenet(f.IniAllomany, true))
            hiba |= 1;
        std::vector<std::uint8_t> adat;
        // Bit 2: the earlier file is compared byte for byte.
        if (!readWholeFile(f.IniAllomany, adat) || std::string(adat.begin(), adat.end()) != "[Kavarex]\nGame=3\n")
            hiba |= 2;
        // Bit 4: any other regular file directly in the program folder counts as a leftover. The
        // Lotto, Dat and other subfolders are skipped, since they are not regular files.
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.is_regular_file() && e.path() != fs::path(f.IniAllomany))
                hiba |= 4;
        return hiba;
    };
    // EXPECT_EXIT runs the lambda in a child process. _Exit ends it with the lambda's code without
    // running exit handlers. The empty pattern matches any stderr output.
    EXPECT_EXIT(std::_Exit(korlatMellett()), ::testing::ExitedWithCode(0), "");
}

TEST_F(SettingsIni, FoldersAndDefaults)
{
    // Every folder is expected under the program folder with '/' separators and a trailing slash.
    const std::string p = dir_.generic_string() + "/";
    EXPECT_EQ(f.ProgramKonyvtar, p);
    EXPECT_EQ(f.LottoKonyvtar, p + "Lotto/");
    EXPECT_EQ(f.PrivateKonyvtar, p + "Dat/Private/");
    EXPECT_EQ(f.CacheKonyvtar, p + "Dat/Cache/");
    EXPECT_EQ(f.BackKonyvtar, p + "Back/");
    EXPECT_EQ(f.ListKonyvtar, p + "List/");
    EXPECT_EQ(f.IniAllomany, p + "kavarex.ini");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][30], p + "Lotto/EJ");
    EXPECT_EQ(f.UtolsoKonyvtarak[kPrivateMegnyitas][22], p + "Dat/Private/Uk542");

    // Game index 30 is passed. The checks show the call creates directories on disk and fills the
    // current database paths.
    JatekKonyvtarakBeallitasa(f, 30);
    EXPECT_TRUE(fs::is_directory(f.LottoKonyvtar + "EJ"));
    EXPECT_TRUE(fs::is_directory(f.PrivateKonyvtar + "Keno7"));
    EXPECT_EQ(f.AktualisAdatbazis[12], p + "Dat/Keno.ldb");

    EXPECT_DOUBLE_EQ(s.JegyAr[2], 350);
    EXPECT_DOUBLE_EQ(s.JegyAr[16], 300);
    // Index 17 defaults to 2.0 with currency 1, whereas index 16 defaults to 300 with currency 0.
    EXPECT_DOUBLE_EQ(s.JegyAr[17], 2.0);
    EXPECT_EQ(s.PenznemIndex[16], 0);
    EXPECT_EQ(s.PenznemIndex[17], 1);
    EXPECT_EQ(s.SzelvenyOrigoX[2], 26);
    EXPECT_EQ(s.SzelvenyOrigoY[3], 24);

    // Ticket look: cell size from the text height, the derived colours are
    // their kind's base colour plus a fixed offset.
    const auto& t = s.SzelvenyBeallitas;
    EXPECT_EQ(t[0][1], 38);  // 16 * 2.39 rounded
    EXPECT_EQ(t[3][4], s.BetuMeret);
    EXPECT_EQ(t[0][0], kSzurkeSzoveg);
    EXPECT_EQ(t[1][3], RGB(130 + 110, 100 + 120, 10 + 155));
    EXPECT_EQ(t[1][14], RGB(240 + 15, 220 + 20, 165 + 20));
    EXPECT_EQ(t[2][2], RGB(255, 250 + 3, 240 + 14));
    EXPECT_EQ(t[2][6], RGB(255, 255, 255));
    EXPECT_EQ(t[3][2], RGB(105 + 145, 115 + 140, 95 + 145));
    EXPECT_EQ(t[3][14], RGB(210 + 20, 220 + 20, 200 + 20));
    EXPECT_EQ(t[4][2], RGB(250 + 5, 255, 240 + 5));
    EXPECT_EQ(t[4][0], kSzurkeSzoveg);
    EXPECT_EQ(t[4][7], RGB(255, 250, 240));
    EXPECT_EQ(t[5][5], RGB(0, 0, 128));
    EXPECT_EQ(t[5][12], RGB(0, 120, 180));
}

TEST_F(SettingsIni, WrittenSettingsReadBackEqual)
{
    // Each value differs from its default, so a key that the writer or the reader drops shows up
    // as a mismatch.
    s.BetuMeret = 12;
    s.Inform = false;
    s.UjVerzioKereses = false;
    s.ShowHint = false;
    s.BackTipus = "tip";
    s.InditasokSzama = 6;
    s.AblakFelso = 10;
    s.AblakBal = 20;
    s.AblakSzelesseg = 1200;
    s.AblakMagassag = 800;
    s.UzenetekLog[3] = 0;
    s.UzenetekLog[35] = 0;
    s.JegyAr[30] = 2.5;
    s.JegyAr[0] = 400;
    s.PenznemIndex[3] = 7;
    // A negative margin checks that the sign survives the round trip.
    s.NyomtatasiMargok[1][2] = -1.5;
    s.NyomtatasiMargok[4][0] = 3.25;
    g.LottoIndex = 30;
    // A UTF-8 path with a non-ASCII letter must come back unchanged.
    f.UtolsoKonyvtarak[kPrivateMentes][5] = "/home/user/Lottó";
    ASSERT_TRUE(KavarexIniIras(s, g, f, 1920, 1080).Rendben);

    Settings r;
    GameParams rg;
    Folders rf;
    ASSERT_NO_FATAL_FAILURE(visszaolvasas(r, rg, rf));

    Settings expected = s;
    // Each read adds one start: 6 is written and 7 is read back.
    expected.InditasokSzama = 7;  // one more start
    EXPECT_EQ(r, expected);
    EXPECT_EQ(rg.LottoIndex, 30);
    EXPECT_EQ(rf.UtolsoKonyvtarak, f.UtolsoKonyvtarak);

    // Reading and writing again changes nothing but the start counter.
    const std::string first = fileNow().ToString();
    ASSERT_TRUE(KavarexIniIras(r, rg, rf, 1920, 1080).Rendben);
    IniFile again = fileNow();
    // The second write stores 7. Putting 6 back makes the two texts equal only if key order and
    // number formatting are stable between writes.
    again.WriteInteger("Kavarex", "Start", 6);
    EXPECT_EQ(again.ToString(), first);
}

// The remembered folders are paths: one named in Latin-2 bytes (a stick
// written on an older system) comes back as those bytes, beside one in
// UTF-8.
TEST_F(SettingsIni, FoldersNamedOutsideUtf8ReadBackAsTheirBytes)
{
    // \xF5 never occurs in valid UTF-8, so any conversion to or from UTF-8 on the way would change
    // these bytes.
    const std::string latin2 = "/media/Kavarex caf\xE9 \xF5";
    f.UtolsoKonyvtarak[kSzamsorMegnyitas][0] = latin2 + "/Saj\xE1t";
    f.UtolsoKonyvtarak[kSzamsorMentes][0] = latin2 + "/Saj\xE1t";
    f.UtolsoKonyvtarak[kPrivateMegnyitas][43] = latin2 + "/Dat/Private/VL";
    f.UtolsoKonyvtarak[kPrivateMentes][5] = "/home/user/Lottó";
    ASSERT_TRUE(KavarexIniIras(s, g, f, 1920, 1080).Rendben);

    Settings r;
    GameParams rg;
    Folders rf;
    ASSERT_NO_FATAL_FAILURE(visszaolvasas(r, rg, rf));
    EXPECT_EQ(rf.UtolsoKonyvtarak, f.UtolsoKonyvtarak);
}

TEST_F(SettingsIni, WriterKeyOrder)
{
    ASSERT_TRUE(KavarexIniIras(s, g, f, 1600, 1000).Rendben);
    const IniFile ini = fileNow();
    // The writer puts the sections in this fixed order.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Kavarex", "Currency", "Price", "HI"}));

    // Kavarex keys in written order, then four folder keys per game (TO, TS, PO, PS plus the game
    // index), then the margins PTC00 to PTC42.
    std::vector<std::string> expected = {"Game", "Approve", "ApproveVari", "Info", "Sound", "AutoName", "Search",
                                         "Hint", "Start", "Size", "SW", "SH", "FT", "FL", "FW", "FH", "VersionI",
                                         "BackLog", "Back", "Dir"};
    for (int gi = 0; gi < kJatekokSzama; ++gi)
        for (const char* kind : {"DirTO", "DirTS", "DirPO", "DirPS"})
            expected.push_back(kind + std::to_string(gi));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            expected.push_back("PTC" + std::to_string(i) + std::to_string(j));
    EXPECT_EQ(ini.ReadSection("Kavarex"), expected);
    // 44 Price keys, one for each price index the writer saves.
    EXPECT_EQ(ini.ReadSection("Price").size(), 44u);
    // The HI keys run up to HI35, matching the highest UzenetekLog index used in
    // WrittenSettingsReadBackEqual.
    EXPECT_EQ(ini.ReadSection("HI").back(), "HI35");
    EXPECT_EQ(ini.ReadString("Kavarex", "VersionI", ""), std::to_string(VerzioSzam()));
    EXPECT_EQ(ini.ReadString("Price", "0", ""), "350");
    EXPECT_EQ(ini.ReadString("Kavarex", "Dir", ""), f.ProgramKonyvtar);
}

TEST_F(SettingsIni, WriterKeepsKeysItDoesNotWriteAndFloatsUseAPoint)
{
    // Cache and the comment are keys the writer does not produce. Their survival shows the writer
    // updates the existing file rather than starting from an empty one.
    writeIni("[Kavarex]\nCache=setup.exe\n; note\n");
    s.JegyAr[30] = 2.5;
    s.NyomtatasiMargok[0][1] = -0.5;
    ASSERT_TRUE(KavarexIniIras(s, g, f, 1600, 1000).Rendben);
    const IniFile ini = fileNow();
    EXPECT_EQ(ini.ReadString("Kavarex", "Cache", ""), "setup.exe");
    // Decimals are written with a point. The reader also takes a comma, as RangeRules checks.
    EXPECT_EQ(ini.ReadString("Price", "30", ""), "2.5");
    EXPECT_EQ(ini.ReadString("Kavarex", "PTC01", ""), "-0.5");
    EXPECT_NE(ini.ToString().find("; note"), std::string::npos);
}

TEST_F(SettingsIni, RangeRules)
{
    struct Case {
        const char* name;
        std::string body;  // added to a valid file
        std::function<void(const Settings&, const GameParams&)> check;
    };
    // Each case is written after a fresh header, so a body starting with [Kavarex] repeats that
    // section, and the reader must still see its keys.
    const std::vector<Case> cases = {
        {"game 44", "[Kavarex]\nGame=44\n", [](auto&, auto& gp) { EXPECT_EQ(gp.LottoIndex, 0); }},
        {"game -1", "[Kavarex]\nGame=-1\n", [](auto&, auto& gp) { EXPECT_EQ(gp.LottoIndex, 0); }},
        {"game 43", "[Kavarex]\nGame=43\n", [](auto&, auto& gp) { EXPECT_EQ(gp.LottoIndex, 43); }},
        {"size 9", "[Kavarex]\nSize=9\n", [](auto& st, auto&) { EXPECT_EQ(st.BetuMeret, 10); }},
        {"size 22", "[Kavarex]\nSize=22\n", [](auto& st, auto&) { EXPECT_EQ(st.BetuMeret, 10); }},
        {"size 6", "[Kavarex]\nSize=6\n", [](auto& st, auto&) { EXPECT_EQ(st.BetuMeret, 10); }},
        {"size 16", "[Kavarex]\nSize=16\n", [](auto& st, auto&) { EXPECT_EQ(st.BetuMeret, 16); }},
        {"start", "[Kavarex]\nStart=3\n", [](auto& st, auto&) { EXPECT_EQ(st.InditasokSzama, 4); }},
        {"negative start", "[Kavarex]\nStart=-7\n", [](auto& st, auto&) { EXPECT_EQ(st.InditasokSzama, 1); }},
        {"empty back", "[Kavarex]\nBack=\n", [](auto& st, auto&) { EXPECT_EQ(st.BackTipus, "top"); }},
        {"flags", "[Kavarex]\nSound=0\nHint=0\n[HI]\nHI7=0\n",
         [](auto& st, auto&) {
             EXPECT_FALSE(st.Hangjelzes);
             EXPECT_FALSE(st.ShowHint);
             EXPECT_EQ(st.UzenetekLog[7], 0);
             EXPECT_EQ(st.UzenetekLog[8], 1);
         }},
        {"price too high", "[Price]\n5=1000000\n", [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.JegyAr[5], 2.0); }},
        {"price negative", "[Price]\n0=-5\n", [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.JegyAr[0], 2.0); }},
        {"price comma", "[Price]\n30=2,5\n", [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.JegyAr[30], 2.5); }},
        {"price point", "[Price]\n30=2.5\n", [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.JegyAr[30], 2.5); }},
        {"price garbage", "[Price]\n1=abc\n", [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.JegyAr[1], 350); }},
        {"currency 7 and 8", "[Price]\n0=1\n[Currency]\n3=7\n4=8\n",
         [](auto& st, auto&) {
             EXPECT_EQ(st.PenznemIndex[3], 7);
             EXPECT_EQ(st.PenznemIndex[4], 8);
         }},
        {"currency out of list", "[Price]\n0=1\n[Currency]\n3=9\n30=9\n31=-1\n",
         [](auto& st, auto&) {
             EXPECT_EQ(st.PenznemIndex[3], 0);
             EXPECT_EQ(st.PenznemIndex[30], 1);
             EXPECT_EQ(st.PenznemIndex[31], 1);
         }},
        {"currency without price", "[Currency]\n3=7\n", [](auto& st, auto&) { EXPECT_EQ(st.PenznemIndex[3], 0); }},
        {"PTC above 4", "[Kavarex]\nPTC12=4.5\n",
         [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.NyomtatasiMargok[1][2], 0); }},
        {"PTC -4", "[Kavarex]\nPTC12=-4\n", [](auto& st, auto&) { EXPECT_DOUBLE_EQ(st.NyomtatasiMargok[1][2], -4); }},
        {"PTC comma", "[Kavarex]\nPTC40=1,5\nPTC41=-2.25\n",
         [](auto& st, auto&) {
             EXPECT_DOUBLE_EQ(st.NyomtatasiMargok[4][0], 1.5);
             EXPECT_DOUBLE_EQ(st.NyomtatasiMargok[4][1], -2.25);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh defaults. The size is forced to 10 so that a refused Size
        // shows as 10 rather than as the default 16.
        SzelvIniAlap(s, g, m, 16);
        s.BetuMeret = 10;
        const bool ownStart = c.body.find("Start=") != std::string::npos;
        // A Start key is added unless the case brings its own, and DirTO0 adds a key of the
        // current folder layout, so the file is not taken for one of the older layouts.
        writeIni(std::string("[Kavarex]\n") + (ownStart ? "" : "Start=0\n") + "DirTO0=x\n" + c.body);
        const IniEredmeny r = read();
        // Bad values are corrected key by key; none of them makes the whole file be rejected.
        EXPECT_TRUE(r.Rendben);
        EXPECT_TRUE(r.HibaUzenet.empty());
        c.check(s, g);
    }
}

TEST_F(SettingsIni, MissingPriceDropsCurrencyKeys)
{
    writeIni("[Kavarex]\nStart=0\nDirTO0=x\n[Currency]\n3=7\n40=8\n");
    ASSERT_TRUE(read().Rendben);
    // The reader rewrites the file: without a Price section the Currency section is removed from
    // disk.
    EXPECT_FALSE(fileNow().SectionExists("Currency"));
}

TEST_F(SettingsIni, TicketSetColorMarksAnOutdatedFile)
{
    // A SetColor other than -1 makes the reader reject the file as outdated, with no error
    // message.
    writeIni("[Kavarex]\nStart=0\nDirTO0=x\n[Ticket]\nSetColor=3\n");
    const IniEredmeny bad = read();
    EXPECT_FALSE(bad.Rendben);
    EXPECT_TRUE(bad.HibaUzenet.empty());
    writeIni("[Kavarex]\nStart=0\nDirTO0=x\n[Ticket]\nSetColor=-1\n");
    EXPECT_TRUE(read().Rendben);
}

TEST_F(SettingsIni, OldestLayoutIsTakenOverAndReportedForReplacement)
{
    // A file with the old key names and no start counter: its values are taken over, yet it is
    // reported for replacement.
    writeIni("[Kavarex]\nJatek=8\nSound=0\nHintStatus=0\nIniDir2=/old/hk\nIniDir3=\nSet=1\n");
    const IniEredmeny r = read();
    EXPECT_FALSE(r.Rendben);
    EXPECT_TRUE(r.HibaUzenet.empty());
    // Old game code 8 becomes game index 3, and Set=1 turns Jovahagyas on.
    EXPECT_EQ(g.LottoIndex, 3);
    EXPECT_FALSE(s.Hangjelzes);
    EXPECT_FALSE(s.ShowHint);
    EXPECT_TRUE(s.Jovahagyas);
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][2], "/old/hk");
    // An empty IniDir entry leaves that game's default folder.
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][3], f.LottoKonyvtar + "Sk535");

    // An old game code outside 5..12 takes nothing.
    SzelvIniAlap(s, g, m, 16);
    writeIni("[Kavarex]\nJatek=13\nSound=0\n");
    EXPECT_FALSE(read().Rendben);
    EXPECT_EQ(g.LottoIndex, 0);
    // With game code 13 even Sound=0 is ignored, so the sound flag keeps its default.
    EXPECT_TRUE(s.Hangjelzes);

    // [Bontas] Penznem marks the old layout even with a start counter.
    writeIni("[Kavarex]\nStart=4\nGame=30\n[Bontas]\nPenznem=1\n");
    EXPECT_FALSE(read().Rendben);
    EXPECT_EQ(g.LottoIndex, 0);
}

TEST_F(SettingsIni, OlderDirKeysFor44Games)
{
    // The older layout holds one open key and one save key per game. The highest key here is
    // Dir87, and (87+1)/2 gives 44 games: Dir0..Dir43 open and Dir44..Dir87 save.
    std::string body = "[Kavarex]\nStart=2\nDir=/prog/\n";
    for (int i = 0; i < 44; ++i)
        body += "Dir" + std::to_string(i) + "=/open/" + std::to_string(i) + "\n";
    for (int i = 0; i < 44; ++i)
        body += "Dir" + std::to_string(44 + i) + "=/save/" + std::to_string(i) + "\n";
    writeIni(body + "[HI]\nHI5=0\nHI14=0\nHI6=0\n");
    ASSERT_TRUE(read().Rendben);
    for (int gi : {0, 17, 43}) {
        EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][static_cast<std::size_t>(gi)], "/open/" + std::to_string(gi));
        EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][static_cast<std::size_t>(gi)], "/save/" + std::to_string(gi));
    }
    // Moving off the older layout sets HI5 and HI14 back to 1, while HI6 keeps its stored 0.
    EXPECT_EQ(s.UzenetekLog[5], 1);  // tips about the new features show again
    EXPECT_EQ(s.UzenetekLog[14], 1);
    EXPECT_EQ(s.UzenetekLog[6], 0);
    // The numbered Dir keys are removed from the file once taken over; the program folder's plain
    // Dir key stays.
    const IniFile after = fileNow();
    for (int i = 0; i < 88; ++i)
        EXPECT_FALSE(after.ValueExists("Kavarex", "Dir" + std::to_string(i))) << i;
    EXPECT_TRUE(after.ValueExists("Kavarex", "Dir"));
}

TEST_F(SettingsIni, OlderDirKeysForFewerGames)
{
    // Eight games: Dir0..Dir7 open, Dir8..Dir15 save.
    std::string body = "[Kavarex]\nStart=2\n";
    // Highest key Dir15 gives (15+1)/2 = 8 games, so Dir8 is game 0's save folder, not game 8's
    // open folder.
    for (int i = 0; i < 16; ++i)
        body += "Dir" + std::to_string(i) + "=/d/" + std::to_string(i) + "\n";
    writeIni(body);
    ASSERT_TRUE(read().Rendben);
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][0], "/d/0");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][0], "/d/8");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][7], "/d/7");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][7], "/d/15");
    // Game 8's folders are not another game's.
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][8], f.LottoKonyvtar + "Keno10");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][8], f.LottoKonyvtar + "Keno10");
}

TEST_F(SettingsIni, OlderDirKeysWithAnEvenHighestKeyTakeNothing)
{
    // The highest key is Dir44, an even number, so the keys cannot split into open and save pairs;
    // nothing is taken, yet both keys are still removed.
    writeIni("[Kavarex]\nStart=2\nDir0=/a\nDir44=/b\n");
    ASSERT_TRUE(read().Rendben);
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMegnyitas][0], f.LottoKonyvtar + "Otos");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][0], f.LottoKonyvtar + "Otos");
    EXPECT_EQ(f.UtolsoKonyvtarak[kSzamsorMentes][22], f.LottoKonyvtar + "Uk542");
    const IniFile after = fileNow();
    EXPECT_FALSE(after.ValueExists("Kavarex", "Dir0"));
    EXPECT_FALSE(after.ValueExists("Kavarex", "Dir44"));
}

TEST_F(SettingsIni, CacheNameIsAFileNameInsideTheCacheFolder)
{
    // Files placed outside and inside the cache folder, to see which ones a Cache entry may
    // delete.
    const auto touch = [](const std::string& p) { ASSERT_TRUE(writeFileAtomic(p, std::string_view("x"))); };
    touch(f.DatKonyvtar + "outside.txt");
    touch(f.CacheKonyvtar + "setup.exe");
    touch(f.CacheKonyvtar + "Kavarex2015.exe");
    touch(f.CacheKonyvtar + "keep.txt");

    // Names that point outside the cache folder, at the folder itself, or at nothing. None of them
    // may remove the outside file, the folder or keep.txt.
    for (const char* bad : {"../outside.txt", "..", ".", "", "/"}) {
        SCOPED_TRACE(bad);
        writeIni(std::string("[Kavarex]\nStart=0\nDirTO0=x\nCache=") + bad + "\n");
        ASSERT_TRUE(read().Rendben);
        EXPECT_TRUE(fs::exists(f.DatKonyvtar + "outside.txt"));
        EXPECT_TRUE(fs::is_directory(f.CacheKonyvtar));
        EXPECT_TRUE(fs::exists(f.CacheKonyvtar + "keep.txt"));
    }
    // Across the reads above Kavarex2015.exe has been removed, while setup.exe is still present
    // for the next step.
    EXPECT_FALSE(fs::exists(f.CacheKonyvtar + "Kavarex2015.exe"));

    // A path in front is dropped: the file of that name in the cache folder goes.
    writeIni("[Kavarex]\nStart=0\nDirTO0=x\nCache=C:\\Program Files\\Kavarex\\Dat\\Cache\\setup.exe\n");
    ASSERT_TRUE(read().Rendben);
    EXPECT_FALSE(fs::exists(f.CacheKonyvtar + "setup.exe"));
    EXPECT_TRUE(fs::exists(f.CacheKonyvtar + "keep.txt"));
}

TEST_F(SettingsIni, WindowRectangleRule)
{
    // The stored width 900 is below the fixture's minimum and becomes 1024; the height 800 and the
    // position are kept.
    writeIni("[Kavarex]\nStart=0\nDirTO0=x\nFT=50\nFL=40\nFW=900\nFH=800\n");
    ASSERT_TRUE(read().Rendben);
    EXPECT_EQ(s.AblakSzelesseg, 1024);
    EXPECT_EQ(s.AblakMagassag, 800);
    EXPECT_EQ(s.AblakFelso, 50);
    EXPECT_EQ(s.AblakBal, 40);

    struct Case { KepernyoTeglalap in, out; };
    // The work area starts 30 down, is 1600x970, and has a minimum size of 1024x720.
    const AblakKorlatok wa{{0, 30, 1600, 970}, 1024, 720};
    for (const Case& c : {
             Case{{-10, -20, 1100, 750}, {0, 30, 1100, 750}},         // above and left of the screen
             Case{{0, 0, 0, 0}, {0, 30, 1024, 720}},                  // nothing stored
             Case{{0, 0, 5000, 4000}, {0, 30, 1600, 970}},            // larger than the work area
             Case{{1000, 600, 1200, 800}, {400, 200, 1200, 800}},     // past the right and bottom edges
         }) {
        const KepernyoTeglalap r = AblakIllesztes(c.in, wa);
        EXPECT_EQ(r.Bal, c.out.Bal);
        EXPECT_EQ(r.Felso, c.out.Felso);
        EXPECT_EQ(r.Szelesseg, c.out.Szelesseg);
        EXPECT_EQ(r.Magassag, c.out.Magassag);
        EXPECT_GE(r.Bal, wa.MunkaTerulet.Bal);
        EXPECT_LE(r.Felso + r.Magassag, wa.MunkaTerulet.Felso + wa.MunkaTerulet.Magassag);
    }

    std::int32_t w = 0, h = 0;
    // Screen size, work area and a mode value go in; width and height come back through w and h.
    AblakMinimum(1920, 1080, {0, 0, 1920, 1040}, 0, w, h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 680);
    AblakMinimum(1920, 1080, {0, 0, 1920, 1040}, 2, w, h);
    EXPECT_EQ(w, 1280);
    AblakMinimum(1000, 700, {0, 0, 1000, 700}, 3, w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

TEST_F(SettingsIni, UnreadableAndUnwritableFiles)
{
    // No INI file was written in this test, so the load fails with the load message.
    const IniEredmeny r = read();  // no file
    EXPECT_FALSE(r.Rendben);
    EXPECT_EQ(r.HibaUzenet, "Hiba történt a " + f.IniAllomany + " állományának betöltése során.");
    EXPECT_EQ(IniSerultUzenet(f.IniAllomany), "Sérült a " + f.IniAllomany + " állománya.");

    Folders nowhere = f;
    // The writer does not create the missing no/such folders, so the save fails with the save
    // message.
    nowhere.IniAllomany = (dir_ / "no" / "such" / "k.ini").string();
    const IniEredmeny w = KavarexIniIras(s, g, nowhere, 1600, 1000);
    EXPECT_FALSE(w.Rendben);
    EXPECT_EQ(w.HibaUzenet, "Hiba történt a " + nowhere.IniAllomany + " állományának mentése során.");
}

// Before a rejected file is written anew: a file that could not be read is
// kept aside (its own keys may matter, the failure may pass); a file read and
// found outdated is simply replaced.
TEST_F(SettingsIni, RejectedFileIsReplacedAndAnUnreadableOneKeptAsBak)
{
    const std::string sajat = "[Kavarex]\nStart=3\n[Sajat]\nKulcs=megmarad\n";
    const std::string bak = f.IniAllomany + ".bak";
    for (const bool olvashatatlan : {true, false}) {
        SCOPED_TRACE(olvashatatlan);
        // An earlier backup file is always present, so each pass shows whether it gets replaced.
        fs::remove_all(bak);
        ASSERT_TRUE(writeFileAtomic(bak, std::string_view("[Regi]\n")));
        writeIni(sajat);
        // With the flag true the file is moved over the .bak. With false it is deleted and the old
        // backup is left alone.
        EXPECT_TRUE(SerultIniEltavolitasa(f.IniAllomany, olvashatatlan));
        EXPECT_FALSE(fs::exists(f.IniAllomany));
        ASSERT_TRUE(KavarexIniIras(s, g, f, 1600, 1000).Rendben);
        // The new file is written from scratch, since nothing of the removed file's own Sajat
        // section is carried over.
        EXPECT_FALSE(fileNow().SectionExists("Sajat"));
        std::vector<std::uint8_t> d;
        ASSERT_TRUE(readWholeFile(bak, d));
        EXPECT_EQ(std::string(d.begin(), d.end()), olvashatatlan ? sajat : "[Regi]\n");
    }
}

// Folders are the user's: a folder by the backup's name is not emptied to
// make room for the copy, and a folder by the INI's name is not moved or
// removed. A file that could not be read and cannot be kept aside stays as
// it is, and nothing may be written over it.
TEST_F(SettingsIni, FoldersByTheIniOrItsBackupsNameAreLeftAsTheyAre)
{
    const std::string bak = f.IniAllomany + ".bak";
    // The backup's name is taken by a folder that holds a file.
    fs::create_directories(bak + "/mentes");
    ASSERT_TRUE(writeFileAtomic(bak + "/mentes/regi.ini", std::string_view("[Regi]\n")));
    writeIni("[Kavarex]\nStart=3\n");
    // The move is refused when the backup name is a folder, and the unreadable file stays where it
    // is.
    EXPECT_FALSE(SerultIniEltavolitasa(f.IniAllomany, true));
    std::vector<std::uint8_t> d;
    ASSERT_TRUE(readWholeFile(bak + "/mentes/regi.ini", d));
    EXPECT_EQ(std::string(d.begin(), d.end()), "[Regi]\n");
    ASSERT_TRUE(readWholeFile(f.IniAllomany, d)) << "the file that could not be read is gone";
    EXPECT_EQ(std::string(d.begin(), d.end()), "[Kavarex]\nStart=3\n");
    // One read and found outdated may go.
    EXPECT_TRUE(SerultIniEltavolitasa(f.IniAllomany, false));
    EXPECT_FALSE(fs::exists(f.IniAllomany));

    // Now the INI path itself is a folder with content; neither flag may move or delete it.
    fs::create_directories(f.IniAllomany + "/belso");
    for (const bool olvashatatlan : {true, false}) {
        EXPECT_FALSE(SerultIniEltavolitasa(f.IniAllomany, olvashatatlan));
        EXPECT_TRUE(fs::is_directory(f.IniAllomany + "/belso")) << olvashatatlan;
    }
    // An empty one too.
    fs::remove(f.IniAllomany + "/belso");
    EXPECT_FALSE(SerultIniEltavolitasa(f.IniAllomany, false));
    EXPECT_TRUE(fs::is_directory(f.IniAllomany));
    // Read, it is refused like a file that cannot be read.
    const IniEredmeny r = read();
    EXPECT_FALSE(r.Rendben);
    EXPECT_EQ(r.HibaUzenet, "Hiba történt a " + f.IniAllomany + " állományának betöltése során.");
}

TEST(Settings, ScreenBasedFontSizeAndVersion)
{
    // The size depends on both width and DPI: 1366 px gives 8 at 96 DPI but 12 at 110, and 1600 px
    // at 144 matches 2560 px at 96.
    EXPECT_EQ(AlapBetuMeret(2560, 96), 14);
    EXPECT_EQ(AlapBetuMeret(1600, 144), 14);
    EXPECT_EQ(AlapBetuMeret(1920, 96), 12);
    EXPECT_EQ(AlapBetuMeret(1700, 96), 10);
    EXPECT_EQ(AlapBetuMeret(1366, 96), 8);
    EXPECT_EQ(AlapBetuMeret(1366, 110), 12);

    const TVerzio v = ProgramVerzio();
    EXPECT_EQ(VerzioSzam(), v.major * 1000 + v.minor * 100 + v.release * 10 + v.build);
    EXPECT_EQ(VerzioSzoveg(), std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                                  std::to_string(v.release) + "." + std::to_string(v.build));
}

}  // namespace
}  // namespace kvx

namespace {

// The ticket sizes follow the text size chosen after the defaults were set:
// the cell measured on its font and the number font of the text size, every
// kind.
TEST(SzelvenyMeretek, FollowTheFinalTextSize)
{
    kvx::Settings s;
    kvx::GameParams g;
    kvx::MainState m;
    // The defaults are built from size 8 and 13, then the text size is changed to 12 before the
    // sizes are applied again with 45.
    s.BetuMeret = 8;
    kvx::SzelvIniAlap(s, g, m, 13);
    s.BetuMeret = 12;
    kvx::SzelvenyMeretekBeallitasa(s, 45);
    for (const auto& fajta : s.SzelvenyBeallitas) {
        EXPECT_EQ(fajta[1], 45);
        EXPECT_EQ(fajta[4], 12);
    }
}

}  // namespace
