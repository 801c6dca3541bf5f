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
