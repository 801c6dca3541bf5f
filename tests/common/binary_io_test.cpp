#include "common/binary_io.h"
#include "fajlmeret_korlat.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace kvx {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("kvx_binio_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string file(const char* name) const { return (dir_ / name).string(); }
    std::string olvas(const std::string& p) const
    {
        std::vector<std::uint8_t> d;
        EXPECT_TRUE(readWholeFile(p, d));
        return std::string(d.begin(), d.end());
    }
    std::vector<std::string> nevek() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir_))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    static unsigned mod(const std::string& p)
    {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
    fs::path dir_;
};

// A link planted at the old fixed temporary name points at a file of
// someone else: the write must not go through it.
TEST_F(AtomicWrite, LinkAtTheTemporaryNameIsNeverFollowed)
{
    const std::string cel = file("idegen.txt");
    ASSERT_TRUE(writeFileAtomic(cel, std::string_view("marad")));
    const std::string adat = file("adat.ldb");
    fs::create_symlink(cel, adat + ".tmp");

    ASSERT_TRUE(writeFileAtomic(adat, std::string_view("uj tartalom")));
    EXPECT_EQ(olvas(adat), "uj tartalom");
    EXPECT_EQ(olvas(cel), "marad");
    EXPECT_TRUE(fs::is_symlink(adat + ".tmp"));
    EXPECT_EQ(nevek(), (std::vector<std::string>{"adat.ldb", "adat.ldb.tmp", "idegen.txt"}));
}

TEST_F(AtomicWrite, ReplacedFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask)
{
    const std::string regi = file("sajat.ini");
    ASSERT_TRUE(writeFileAtomic(regi, std::string_view("a=1\n")));
    ASSERT_EQ(::chmod(regi.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomic(regi, std::string_view("a=2\n")));
    EXPECT_EQ(mod(regi), 0640u);
    EXPECT_EQ(olvas(regi), "a=2\n");

    const mode_t elozo = ::umask(022);
    const std::string uj = file("uj.ini");
    const bool ok = writeFileAtomic(uj, std::string_view("b=1\n"));
    ::umask(elozo);
    ASSERT_TRUE(ok);
    EXPECT_EQ(mod(uj), 0644u);
}

TEST_F(AtomicWrite, FailedRenameKeepsTheOldEntryAndLeavesNoTemporaryFile)
{
    // A folder stands where the file should go: the rename fails.
    const std::string hely = file("mappa");
    fs::create_directories(hely + "/belso");
    EXPECT_FALSE(writeFileAtomic(hely, std::string_view("x")));
    EXPECT_TRUE(fs::is_directory(hely + "/belso"));
    EXPECT_EQ(nevek(), (std::vector<std::string>{"mappa"}));

    // A folder that does not exist: nothing is created.
    EXPECT_FALSE(writeFileAtomic(file("nincs/adat.ldb"), std::string_view("x")));
    EXPECT_EQ(nevek(), (std::vector<std::string>{"mappa"}));
}

// A writer that opens the file by a name and never says whether its writes
// failed writes through the pipe's name: the bytes take the target's name
// only when all of them reached the disk. Under a write fault (the first
// write, one in the middle, the very last byte) the writer itself writes on
// unhindered, the fault is seen, and the old file and its folder stay as
// they were.
TEST_F(AtomicWrite, AWriterByNameTakesTheTargetsNameOnlyWhenEveryByteWasWritten)
{
    const std::string cel = file("lista.pdf");
    const std::string regi = "%PDF-1.4 the old file\n";
    std::string uj;
    for (int i = 0; i < 3000; ++i)
        uj += "line " + std::to_string(i) + " of the new file, long enough to need more than one pipe's worth\n";
    ASSERT_GT(uj.size(), 3u * 65536);
    // Writes `uj` by the name in chunks, as a library would: true when every
    // write went through.
    const auto nevenIr = [&uj](const std::string& nev) {
        const int fd = ::open(nev.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return false;
        bool ok = true;
        for (std::size_t p = 0; p < uj.size() && ok; p += 10000) {
            const std::size_t n = std::min<std::size_t>(10000, uj.size() - p);
            ok = ::write(fd, uj.data() + p, n) == static_cast<ssize_t>(n);
        }
        return ::close(fd) == 0 && ok;
    };
    const struct {
        const char* nev;
        rlim_t korlat;  // the file-size limit
    } esetek[] = {
        {"the first write fails", 0},
        {"a write in the middle fails", 100000},
        {"only the last byte fails", uj.size() - 1},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        ASSERT_TRUE(writeFileAtomic(cel, regi));
        bool rendben = false;
        int hiba = 0;
        {
            testing::FajlmeretKorlat korlat(e.korlat);
            ASSERT_TRUE(korlat.Beallitva());
            AtomiCsatornaIras iras(cel);
            ASSERT_TRUE(iras.Nyitva());
            EXPECT_TRUE(nevenIr(iras.Nev()));
            rendben = iras.Befejezes();
            hiba = errno;
        }
        EXPECT_FALSE(rendben);
        EXPECT_EQ(hiba, EFBIG);
        EXPECT_EQ(olvas(cel), regi);
        EXPECT_EQ(nevek(), std::vector<std::string>{"lista.pdf"});
    }
    // Without a fault the new bytes replace the old ones.
    AtomiCsatornaIras iras(cel);
    ASSERT_TRUE(iras.Nyitva());
    EXPECT_TRUE(nevenIr(iras.Nev()));
    EXPECT_TRUE(iras.Befejezes());
    EXPECT_EQ(olvas(cel), uj);
    EXPECT_EQ(nevek(), std::vector<std::string>{"lista.pdf"});
    // One that is dropped leaves nothing behind.
    {
        AtomiCsatornaIras eldobott(cel);
        EXPECT_TRUE(nevenIr(eldobott.Nev()));
    }
    EXPECT_EQ(olvas(cel), uj);
    EXPECT_EQ(nevek(), std::vector<std::string>{"lista.pdf"});
}

// A name the file system takes is saved whatever its length: the temporary
// file beside it gets a short name of its own where the target's name and
// the temporary tail together would pass the 255-byte limit.
TEST_F(AtomicWrite, NamesUpToTheFileSystemsLimitAreSavedAndReadBack)
{
    for (const std::size_t hossz : {200u, 230u, 250u, 255u}) {
        const std::string nev = std::string(hossz - 4, 'a') + ".tip";
        const std::string ut = file(nev.c_str());
        const std::string adat = "szamsor " + std::to_string(hossz);
        ASSERT_TRUE(writeFileAtomic(ut, std::string_view(adat))) << hossz << ": " << std::strerror(errno);
        EXPECT_EQ(olvas(ut), adat);
        // Written again over itself, and nothing else is left in the folder.
        ASSERT_TRUE(writeFileAtomic(ut, std::string_view(adat + "!"))) << hossz;
        EXPECT_EQ(olvas(ut), adat + "!");
        EXPECT_EQ(nevek(), std::vector<std::string>{nev});
        fs::remove(ut);
    }
}

// A name past the limit is refused, and the reason is one the user can read.
TEST_F(AtomicWrite, NamePastTheLimitFailsWithItsReason)
{
    const std::string ut = file((std::string(252, 'b') + ".tip").c_str());
    errno = 0;
    EXPECT_FALSE(writeFileAtomic(ut, std::string_view("x")));
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(MentesHibaOka(errno), "Az állomány neve túl hosszú.");
    EXPECT_TRUE(nevek().empty());
}

// What is not a regular file is never read, opened, truncated or replaced:
// a folder (whose end position on ext4 lies far out: reading it as a stream
// asked for that much memory), a pipe (opening it waits for a writer) and a
// device.
TEST_F(AtomicWrite, WhatIsNotARegularFileIsRefusedAndLeftAsItIs)
{
    const std::string mappa = file("kavarex.ini");
    fs::create_directories(mappa + "/belso");
    const std::string cso = file("Online.odb");
    ASSERT_EQ(::mkfifo(cso.c_str(), 0644), 0);
    for (const std::string& ut : {mappa, cso, std::string("/dev/null"), std::string("/dev/zero")}) {
        SCOPED_TRACE(ut);
        EXPECT_FALSE(RendesAllomany(ut));
        std::vector<std::uint8_t> d{1, 2, 3};
        EXPECT_FALSE(readWholeFile(ut, d));
        EXPECT_EQ(d, (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_LT(RendesAllomanyMegnyitasa(ut), 0);
        for (const char* mod : {"rb", "r+b", "w+b", "ab"})
            EXPECT_EQ(RendesAllomanyFopen(ut, mod), nullptr) << mod;
    }
    EXPECT_FALSE(writeFileAtomic(cso, std::string_view("x")));
    EXPECT_TRUE(fs::is_fifo(cso));
    EXPECT_TRUE(fs::is_directory(mappa + "/belso"));
    EXPECT_EQ(nevek(), (std::vector<std::string>{"Online.odb", "kavarex.ini"}));

    // A regular file, and a link to one, are read as before.
    const std::string rendes = file("rendes.tip");
    ASSERT_TRUE(writeFileAtomic(rendes, std::string_view("abc")));
    fs::create_symlink(rendes, file("link.tip"));
    EXPECT_TRUE(RendesAllomany(file("link.tip")));
    EXPECT_EQ(olvas(file("link.tip")), "abc");
    std::FILE* f = RendesAllomanyFopen(rendes, "r+b");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

}  // namespace
}  // namespace kvx
