#include "app/main_state.h"

#include "common/binary_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace kvx {

std::optional<MentettAllomany> AllomanyJegyei(const std::string& ut)
{
    struct stat st {};
    if (::stat(ut.c_str(), &st) != 0)
        return std::nullopt;
    MentettAllomany a;
    a.Ut = ut;
    a.Meret = static_cast<std::uintmax_t>(st.st_size);
    a.Eszkoz = static_cast<std::uint64_t>(st.st_dev);
    a.Inode = static_cast<std::uint64_t>(st.st_ino);
    a.ModositvaNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    a.ValtozvaNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return a;
}

namespace {

// FAT keeps a file's times in steps of two seconds, ext2 and exFAT in whole
// seconds or less; the kernel's clock that stamps them may run a tick
// behind. A change later than this after the stamp a file carries gets a
// stamp of its own on any of them.
constexpr std::int64_t kIdoLepesNs = 3'000'000'000;

std::int64_t mostNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The file's times were old enough when its state was taken: a change since
// then shows in them.
bool idokDontenek(const MentettAllomany& a)
{
    return a.RogzitveNs - std::max(a.ModositvaNs, a.ValtozvaNs) >= kIdoLepesNs;
}

bool ugyanaz(const MentettAllomany& a, const MentettAllomany& b)
{
    return a.Meret == b.Meret && a.Eszkoz == b.Eszkoz && a.Inode == b.Inode && a.ModositvaNs == b.ModositvaNs &&
           a.ValtozvaNs == b.ValtozvaNs;
}

// The file's notes, size and FNV-1a digest of its content, and when they
// were taken; nothing when it cannot be read.
std::optional<MentettAllomany> allomanyAllapota(const std::string& ut, const AllomanyJegyekOlvaso& olvaso)
{
    // The clock is read first: the notes are no older than this.
    const std::int64_t most = mostNs();
    std::optional<MentettAllomany> jegyek = olvaso ? olvaso(ut) : AllomanyJegyei(ut);
    if (!RendesAllomany(ut))
        return std::nullopt;
    std::ifstream f(ut, std::ios::binary);
    if (!jegyek || !f)
        return std::nullopt;
    MentettAllomany a = *jegyek;
    a.RogzitveNs = most;
    a.Meret = 0;
    std::uint64_t h = 14695981039346656037ull;
    std::vector<char> puffer(1 << 16);
    while (f) {
        f.read(puffer.data(), static_cast<std::streamsize>(puffer.size()));
        const std::streamsize n = f.gcount();
        for (std::streamsize i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(puffer[static_cast<std::size_t>(i)]);
            h *= 1099511628211ull;
        }
        a.Meret += static_cast<std::uintmax_t>(n);
    }
    if (f.bad())
        return std::nullopt;
    a.Lenyomat = h;
    return a;
}

}  // namespace

void MentettAllomanyRogzitese(MainState& ms, const std::string& ut, const AllomanyJegyekOlvaso& jegyek)
{
    ms.Mentve = true;
    const std::optional<MentettAllomany> a = allomanyAllapota(ut, jegyek);
    // A file that cannot be read back cannot vouch for the work: the next
    // check finds it missing.
    ms.Allomany = a ? *a : MentettAllomany{ut, 0, 0};
}

bool MentveEllenorzes(MainState& ms, const AllomanyJegyekOlvaso& olvaso)
{
    if (!ms.Mentve || ms.Allomany.Ut.empty())
        return ms.Mentve;
    // Asked before every clear: the content is read only when the file
    // system says the file may have changed since, or its times cannot tell.
    const std::optional<MentettAllomany> jegyek = olvaso ? olvaso(ms.Allomany.Ut) : AllomanyJegyei(ms.Allomany.Ut);
    if (jegyek && ugyanaz(*jegyek, ms.Allomany) && idokDontenek(ms.Allomany))
        return true;
    const std::optional<MentettAllomany> a = jegyek ? allomanyAllapota(ms.Allomany.Ut, olvaso) : std::nullopt;
    if (!a || a->Meret != ms.Allomany.Meret || a->Lenyomat != ms.Allomany.Lenyomat)
        ms.Mentve = false;
    else
        ms.Allomany = *a;  // touched or copied back unchanged
    return ms.Mentve;
}

}  // namespace kvx
