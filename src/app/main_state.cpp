#include "app/main_state.h"

#include <fstream>
#include <optional>
#include <vector>

namespace kvx {

namespace {

// Size and FNV-1a digest of a file's content; nothing when it cannot be read.
std::optional<MentettAllomany> allomanyAllapota(const std::string& ut)
{
    std::ifstream f(ut, std::ios::binary);
    if (!f)
        return std::nullopt;
    MentettAllomany a;
    a.Ut = ut;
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
    const std::optional<MentettAllomany> a = allomanyAllapota(ms.Allomany.Ut);
    if (!a || a->Meret != ms.Allomany.Meret || a->Lenyomat != ms.Allomany.Lenyomat)
        ms.Mentve = false;
    return ms.Mentve;
}

}  // namespace kvx
