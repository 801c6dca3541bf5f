#include "app/main_state.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <vector>

namespace kvx {

namespace {

// The file's identity and times; nothing when it is not there.
std::optional<MentettAllomany> allomanyJegyei(const std::string& ut)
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

bool ugyanaz(const MentettAllomany& a, const MentettAllomany& b)
{
    return a.Meret == b.Meret && a.Eszkoz == b.Eszkoz && a.Inode == b.Inode && a.ModositvaNs == b.ModositvaNs &&
           a.ValtozvaNs == b.ValtozvaNs;
}

// Size and FNV-1a digest of a file's content; nothing when it cannot be read.
std::optional<MentettAllomany> allomanyAllapota(const std::string& ut)
{
    std::optional<MentettAllomany> jegyek = allomanyJegyei(ut);
    std::ifstream f(ut, std::ios::binary);
    if (!jegyek || !f)
        return std::nullopt;
    MentettAllomany a = *jegyek;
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

void MentettAllomanyRogzitese(MainState& ms, const std::string& ut)
{
    ms.Mentve = true;
    const std::optional<MentettAllomany> a = allomanyAllapota(ut);
    // A file that cannot be read back cannot vouch for the work: the next
    // check finds it missing.
    ms.Allomany = a ? *a : MentettAllomany{ut, 0, 0};
}

bool MentveEllenorzes(MainState& ms)
{
    if (!ms.Mentve || ms.Allomany.Ut.empty())
        return ms.Mentve;
    // Asked on every change of the tickets: the content is read only when
    // the file system says the file may have changed since.
    const std::optional<MentettAllomany> jegyek = allomanyJegyei(ms.Allomany.Ut);
    if (jegyek && ugyanaz(*jegyek, ms.Allomany))
        return true;
    const std::optional<MentettAllomany> a = jegyek ? allomanyAllapota(ms.Allomany.Ut) : std::nullopt;
    if (!a || a->Meret != ms.Allomany.Meret || a->Lenyomat != ms.Allomany.Lenyomat)
        ms.Mentve = false;
    else
        ms.Allomany = *a;  // touched or copied back unchanged
    return ms.Mentve;
}

}  // namespace kvx
