// Whether saved work still counts as saved: it follows the file it was saved
// to, whatever another program does to it afterwards.
#include "app/main_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

using namespace kvx;
namespace fs = std::filesystem;

namespace {

void ir(const fs::path& p, const std::string& tartalom)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << tartalom;
}

}  // namespace

TEST(MentettAllomany, SavedOnlyWhileTheFileHoldsWhatWasSaved)
{
    struct Eset {
        const char* nev;
        std::function<void(const fs::path&)> utana;
        bool mentve;
    };
    const Eset esetek[] = {
        {"left alone", [](const fs::path&) {}, true},
        {"touched, same content",
         [](const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5)); }, true},
        {"copied back under a new inode",
         [](const fs::path& p) {
             ir(p.string() + ".uj", "ABCDEFGH");
             fs::rename(p.string() + ".uj", p);
         },
         true},
        {"rewritten with the same size", [](const fs::path& p) { ir(p, "ABCDEFGX"); }, false},
        {"grown", [](const fs::path& p) { ir(p, "ABCDEFGHI"); }, false},
        {"deleted", [](const fs::path& p) { fs::remove(p); }, false},
        {"replaced by a folder",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         false},
    };
    const fs::path mappa = fs::path(::testing::TempDir()) / "mentett_allomany";
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        fs::remove_all(mappa);
        fs::create_directories(mappa);
        const fs::path p = mappa / "v.top";
        ir(p, "ABCDEFGH");
        MainState ms;
        MentettAllomanyRogzitese(ms, p.string());
        ASSERT_TRUE(ms.Mentve);
        e.utana(p);
        EXPECT_EQ(MentveEllenorzes(ms), e.mentve);
        EXPECT_EQ(ms.Mentve, e.mentve);
        // Once found changed, the work stays unsaved even if the file comes back.
        if (!e.mentve) {
            fs::remove_all(p);
            ir(p, "ABCDEFGH");
            EXPECT_FALSE(MentveEllenorzes(ms));
        }
    }
    fs::remove_all(mappa);
}

TEST(MentettAllomany, WorkWithoutAFileKeepsItsFlag)
{
    MainState ms;
    EXPECT_FALSE(MentveEllenorzes(ms));
    ms.Mentve = true;
    EXPECT_TRUE(MentveEllenorzes(ms));
    // A file that could not be read back when saved does not vouch for the work.
    MentettAllomanyRogzitese(ms, (fs::path(::testing::TempDir()) / "nincs" / "x.top").string());
    EXPECT_TRUE(ms.Mentve);
    EXPECT_FALSE(MentveEllenorzes(ms));
}

// On a file system with coarse times (ext2 keeps whole seconds, FAT steps of
// two) a same-size rewrite soon after the save leaves every note the file
// system gives as it was: then the content tells. Such a file system is
// stood in for by this one's notes cut to its steps.
TEST(MentettAllomany, ARewriteWithinTheTimeStepOfACoarseFileSystemIsSeen)
{
    struct Eset {
        const char* nev;
        int lepesMp;     // the file system's time step
        int utanaMs;     // the rewrite comes this long after the save
        const char* uj;  // what is written then (nothing: left alone)
        bool mentve;
    };
    const Eset esetek[] = {
        {"whole seconds, rewritten at once", 1, 0, "ABCDEFGX", false},
        {"two-second steps, rewritten a second later", 2, 1100, "ABCDEFGX", false},
        {"whole seconds, the same content written again", 1, 0, "ABCDEFGH", true},
        {"whole seconds, left alone", 1, 0, nullptr, true},
    };
    const fs::path mappa = fs::path(::testing::TempDir()) / "durva_idok";
    fs::remove_all(mappa);
    fs::create_directories(mappa);
    const fs::path p = mappa / "v.tip";
    const auto mostNs = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        const std::int64_t lepes = std::int64_t{e.lepesMp} * 1'000'000'000;
        const AllomanyJegyekOlvaso durva = [lepes](const std::string& ut) {
            std::optional<MentettAllomany> j = AllomanyJegyei(ut);
            if (j) {
                j->ModositvaNs -= j->ModositvaNs % lepes;
                j->ValtozvaNs -= j->ValtozvaNs % lepes;
            }
            return j;
        };
        // Saved just after a step began, so that what follows stays in it. A
        // busy machine can still carry the rewrite into the next step: then
        // the case did not happen, and it is tried again.
        bool megtortent = false;
        for (int proba = 0; proba < 10 && !megtortent; ++proba) {
            while (mostNs() % lepes > 200'000'000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ir(p, "ABCDEFGH");
            MainState ms;
            MentettAllomanyRogzitese(ms, p.string(), durva);
            std::this_thread::sleep_for(std::chrono::milliseconds(e.utanaMs));
            if (e.uj)
                ir(p, e.uj);
            const std::optional<MentettAllomany> most = durva(p.string());
            ASSERT_TRUE(most);
            ASSERT_EQ(most->Inode, ms.Allomany.Inode);
            if (most->ModositvaNs != ms.Allomany.ModositvaNs
                || most->ValtozvaNs != ms.Allomany.ValtozvaNs)
                continue;
            megtortent = true;
            EXPECT_EQ(MentveEllenorzes(ms, durva), e.mentve);
        }
        EXPECT_TRUE(megtortent) << "the rewrite never fell within the save's time step";
    }
    fs::remove_all(mappa);
}
