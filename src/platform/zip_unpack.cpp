#include "platform/zip_unpack.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kvx::platform {

namespace {

struct ZipZaro {
    zip_t* z;
    ~ZipZaro() { if (z) zip_discard(z); }
};

// A member's name: a plain name, not hidden (the set's own working names in
// the folder are hidden, so no member can take one of them), with room for
// the longest of those.
bool tiszta_nev(const std::string& n)
{
    if (n.empty() || n.size() > 240 || n[0] == '.')
        return false;
    for (const char c : n)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

bool mindentIr(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// The renames of a folder reach the disk (best effort: a folder that cannot
// be opened for it only loses the ordering after a power cut).
void konyvtarSzinkron(const std::filesystem::path& cel)
{
    const int fd = ::open(cel.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes one member to ut (created exclusively, never through a link).
ZipHiba kiir(zip_t* z, zip_uint64_t index, zip_uint64_t meret, const std::string& ut)
{
    ::unlink(ut.c_str());
    const int fd = ::open(ut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return ZipHiba::Iras;
    zip_file_t* zf = zip_fopen_index(z, index, 0);
    if (!zf) {
        ::close(fd);
        return ZipHiba::Serult;
    }
    ZipHiba hiba = ZipHiba::Nincs;
    zip_uint64_t osszes = 0;
    char puffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(zf, puffer, sizeof puffer);
        if (n < 0) {
            hiba = ZipHiba::Serult;
            break;
        }
        if (n == 0)
            break;
        osszes += static_cast<zip_uint64_t>(n);
        if (osszes > meret) {  // more than the directory announced
            hiba = ZipHiba::Serult;
            break;
        }
        if (!mindentIr(fd, puffer, static_cast<std::size_t>(n))) {
            hiba = ZipHiba::Iras;
            break;
        }
    }
    // Closing checks the CRC of what was read.
    if (zip_fclose(zf) != 0 && hiba == ZipHiba::Nincs)
        hiba = ZipHiba::Serult;
    if (hiba == ZipHiba::Nincs && osszes != meret)
        hiba = ZipHiba::Serult;
    if (hiba == ZipHiba::Nincs && ::fsync(fd) != 0)
        hiba = ZipHiba::Iras;
    if (::close(fd) != 0 && hiba == ZipHiba::Nincs)
        hiba = ZipHiba::Iras;
    if (hiba != ZipHiba::Nincs)
        ::unlink(ut.c_str());
    return hiba;
}

struct Tag {
    zip_uint64_t index;
    zip_uint64_t meret;
    std::string nev;
};

// ---- The set and its journal ----
//
// A set takes its names in this order, each step leaving the folder in a
// state the start-up settles:
//  1. the journal ("keszul") names the members; then each member is written
//     whole under its new-file name, and each file it replaces gets a
//     second name (a hard link, so it keeps its own name as well);
//  2. the journal is rewritten ("helyere"): from here on the set goes in;
//  3. the members take their names, one rename each;
//  4. the second names go, then the journal.
// A kill before step 2 leaves every file at its name: the start-up removes
// the set's own files. After it, the start-up renames the members still
// waiting. When a member cannot take its name, the journal says "vissza"
// and the files come back from their second names, the new names go.

constexpr const char* kNaplo = ".kicsomagolas.naplo";
constexpr const char* kNaploIdeiglenes = ".kicsomagolas.naplo.tmp";

enum class Allapot { Keszul, Helyere, Vissza };

struct NaploTag {
    std::string nev;
    bool regi = false;  // a file of its name was there and has a second name
};

struct Naplo {
    Allapot allapot = Allapot::Keszul;
    std::vector<NaploTag> tagok;
};

const char* allapotSzo(Allapot a)
{
    switch (a) {
    case Allapot::Keszul: return "keszul";
    case Allapot::Helyere: return "helyere";
    case Allapot::Vissza: return "vissza";
    }
    return "";
}

std::string helyNev(const std::filesystem::path& cel, const std::string& n) { return (cel / n).string(); }
// Where a member waits until it takes its name.
std::string ujNev(const std::filesystem::path& cel, const std::string& n) { return (cel / ("." + n + ".uj.tmp")).string(); }
// The second name of the file a member replaces.
std::string regiNev(const std::filesystem::path& cel, const std::string& n)
{
    return (cel / ("." + n + ".regi.tmp")).string();
}

bool letezik(const std::string& p)
{
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// A hard link; where the folder allows none, a whole copy of a plain file.
bool masodikNevKeszites(const std::string& honnan, const std::string& hova)
{
    if (::link(honnan.c_str(), hova.c_str()) == 0)
        return true;
    struct stat st;
    if (errno == EEXIST || ::lstat(honnan.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int be = ::open(honnan.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (be < 0)
        return false;
    const int ki = ::open(hova.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (ki < 0) {
        ::close(be);
        return false;
    }
    bool ok = true;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(be, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!mindentIr(ki, puffer, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    ok = ok && ::fsync(ki) == 0;
    ok = ::close(ki) == 0 && ok;
    ::close(be);
    if (!ok)
        ::unlink(hova.c_str());
    return ok;
}

struct Muveletek {
    const ZipMuveletek& m;
    bool atnevez(const std::string& a, const std::string& b) const
    {
        return m.Atnevezes ? m.Atnevezes(a, b) : std::rename(a.c_str(), b.c_str()) == 0;
    }
    bool masodikNev(const std::string& a, const std::string& b) const
    {
        return m.MasodikNev ? m.MasodikNev(a, b) : masodikNevKeszites(a, b);
    }
    void torol(const std::string& p) const
    {
        if (m.Torles)
            m.Torles(p);
        else
            ::unlink(p.c_str());
    }
};

// Written whole under a temporary name, then renamed over the journal.
bool naploIras(const std::filesystem::path& cel, const Naplo& n, const Muveletek& m)
{
    std::string szoveg = std::string(allapotSzo(n.allapot)) + "\n";
    for (const NaploTag& t : n.tagok)
        szoveg += (t.regi ? "1 " : "0 ") + t.nev + "\n";
    const std::string ideiglenes = (cel / kNaploIdeiglenes).string();
    ::unlink(ideiglenes.c_str());
    const int fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = mindentIr(fd, szoveg.data(), szoveg.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || !m.atnevez(ideiglenes, (cel / kNaplo).string())) {
        ::unlink(ideiglenes.c_str());
        return false;
    }
    konyvtarSzinkron(cel);
    return true;
}

enum class NaploOlvasas { Nincs, Rendben, Hibas };

// The journal is checked like any outside file: only plain member names.
NaploOlvasas naploOlvasas(const std::filesystem::path& cel, Naplo& n)
{
    const std::string ut = (cel / kNaplo).string();
    const int fd = ::open(ut.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? NaploOlvasas::Nincs : NaploOlvasas::Hibas;
    std::string szoveg;
    char puffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t r = ::read(fd, puffer, sizeof puffer);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            ok = r == 0;
            break;
        }
        szoveg.append(puffer, static_cast<std::size_t>(r));
        if (szoveg.size() > 65536) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok || szoveg.empty() || szoveg.back() != '\n')
        return NaploOlvasas::Hibas;
    std::vector<std::string> sorok;
    for (std::size_t i = 0; i < szoveg.size();) {
        const std::size_t v = szoveg.find('\n', i);
        sorok.push_back(szoveg.substr(i, v - i));
        i = v + 1;
    }
    if (sorok[0] == "keszul")
        n.allapot = Allapot::Keszul;
    else if (sorok[0] == "helyere")
        n.allapot = Allapot::Helyere;
    else if (sorok[0] == "vissza")
        n.allapot = Allapot::Vissza;
    else
        return NaploOlvasas::Hibas;
    for (std::size_t i = 1; i < sorok.size(); ++i) {
        const std::string& s = sorok[i];
        if (s.size() < 3 || (s[0] != '0' && s[0] != '1') || s[1] != ' ' || !tiszta_nev(s.substr(2)))
            return NaploOlvasas::Hibas;
        n.tagok.push_back({s.substr(2), s[0] == '1'});
    }
    return NaploOlvasas::Rendben;
}

// Before the set took any name: its own files go, the folder's stay.
void elvetes(const std::filesystem::path& cel, const Naplo& n, const Muveletek& m)
{
    for (const NaploTag& t : n.tagok)
        for (const std::string& p : {ujNev(cel, t.nev), regiNev(cel, t.nev)})
            if (letezik(p))
                m.torol(p);
    m.torol((cel / kNaplo).string());
}

// The members still waiting take their names; false at the first that
// cannot (those placed stay placed, for visszavetel).
bool helyere(const std::filesystem::path& cel, const Naplo& n, const Muveletek& m)
{
    for (const NaploTag& t : n.tagok) {
        const std::string uj = ujNev(cel, t.nev);
        if (letezik(uj) && !m.atnevez(uj, helyNev(cel, t.nev)))
            return false;
    }
    konyvtarSzinkron(cel);
    for (const NaploTag& t : n.tagok)
        if (letezik(regiNev(cel, t.nev)))
            m.torol(regiNev(cel, t.nev));
    m.torol((cel / kNaplo).string());
    return true;
}

// Every name of the set back as it was: a replaced file returns from its
// second name (a rename onto the same file changes nothing), a name that
// was free is freed again. False when a file could not come back: the
// journal stays, and the next start tries again.
bool visszavetel(const std::filesystem::path& cel, const Naplo& n, const Muveletek& m)
{
    bool ok = true;
    for (auto it = n.tagok.rbegin(); it != n.tagok.rend(); ++it) {
        const std::string hely = helyNev(cel, it->nev);
        if (it->regi) {
            const std::string regi = regiNev(cel, it->nev);
            if (letezik(regi) && !m.atnevez(regi, hely))
                ok = false;
        } else if (!letezik(ujNev(cel, it->nev)) && letezik(hely)) {
            // The member had taken the free name.
            m.torol(hely);
        }
    }
    if (!ok)
        return false;
    konyvtarSzinkron(cel);
    for (const NaploTag& t : n.tagok)
        for (const std::string& p : {ujNev(cel, t.nev), regiNev(cel, t.nev)})
            if (letezik(p))
                m.torol(p);
    m.torol((cel / kNaplo).string());
    return true;
}

// Settles what the journal of the folder says; false when a set remains.
bool rendezes(const std::filesystem::path& cel, const Muveletek& m)
{
    Naplo n;
    switch (naploOlvasas(cel, n)) {
    case NaploOlvasas::Nincs:
        break;
    case NaploOlvasas::Hibas:
        // Not a journal this program wrote: nothing can be settled by it.
        m.torol((cel / kNaplo).string());
        break;
    case NaploOlvasas::Rendben:
        switch (n.allapot) {
        case Allapot::Keszul:
            elvetes(cel, n, m);
            break;
        case Allapot::Helyere:
            if (helyere(cel, n, m))
                break;
            n.allapot = Allapot::Vissza;
            naploIras(cel, n, m);
            if (!visszavetel(cel, n, m))
                return false;
            break;
        case Allapot::Vissza:
            if (!visszavetel(cel, n, m))
                return false;
            break;
        }
        break;
    }
    const std::string ideiglenes = (cel / kNaploIdeiglenes).string();
    if (letezik(ideiglenes))
        m.torol(ideiglenes);
    return true;
}

}  // namespace

ZipEredmeny Kicsomagolas(const std::string& archive, const std::string& celKonyvtar, const ZipKorlatok& k,
                         const ZipMuveletek& m)
{
    ZipEredmeny e;
    int hibakod = 0;
    ZipZaro z{zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &hibakod)};
    if (!z.z) {
        e.Hiba = ZipHiba::Megnyitas;
        return e;
    }
    const zip_int64_t n = zip_get_num_entries(z.z, 0);
    if (n < 0) {
        e.Hiba = ZipHiba::Megnyitas;
        return e;
    }
    if (n > k.MaxTagok) {
        e.Hiba = ZipHiba::Tul_nagy;
        return e;
    }

    std::vector<Tag> tagok;
    std::uint64_t osszes = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto idx = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.z, idx, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            e.Hiba = ZipHiba::Megnyitas;
            return e;
        }
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(z.z, idx, 0, &opsys, &attr) == 0 && opsys == ZIP_OPSYS_UNIX) {
            const mode_t mod = static_cast<mode_t>(attr >> 16);
            if ((mod & S_IFMT) != 0 && !S_ISREG(mod)) {
                e.Hiba = S_ISDIR(mod) ? ZipHiba::Tagnev : ZipHiba::Hivatkozas;
                return e;
            }
        }
        const std::string nev = st.name;
        if (!tiszta_nev(nev)) {
            e.Hiba = ZipHiba::Tagnev;
            return e;
        }
        if (!k.Nevek.empty() && std::find(k.Nevek.begin(), k.Nevek.end(), nev) == k.Nevek.end()) {
            e.Hiba = ZipHiba::Tagnev;
            return e;
        }
        for (const Tag& t : tagok)
            if (t.nev == nev) {
                e.Hiba = ZipHiba::Tagnev;
                return e;
            }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            e.Hiba = ZipHiba::Serult;
            return e;
        }
        if (st.size > k.MaxKibontott || osszes + st.size > k.MaxKibontott) {
            e.Hiba = ZipHiba::Tul_nagy;
            return e;
        }
        osszes += st.size;
        tagok.push_back({idx, st.size, nev});
    }

    const std::filesystem::path cel(celKonyvtar);
    const Muveletek muv{m};
    // A set a killed run left here comes first: a journal serves one set.
    if (!rendezes(cel, muv)) {
        e.Hiba = ZipHiba::Iras;
        return e;
    }
    Naplo naplo;
    for (const Tag& t : tagok)
        naplo.tagok.push_back({t.nev, false});
    const auto elvet = [&](ZipHiba h) {
        elvetes(cel, naplo, muv);
        e.Hiba = h;
        return e;
    };
    if (!naploIras(cel, naplo, muv)) {
        e.Hiba = ZipHiba::Iras;
        return e;
    }
    // Every member whole under its new-file name first, so a bad member
    // replaces nothing.
    for (const Tag& t : tagok) {
        const ZipHiba h = kiir(z.z, t.index, t.meret, ujNev(cel, t.nev));
        if (h != ZipHiba::Nincs)
            return elvet(h);
    }
    // The files the members replace keep a second name until the set is in.
    for (NaploTag& t : naplo.tagok) {
        const std::string hely = helyNev(cel, t.nev);
        struct stat st;
        if (::lstat(hely.c_str(), &st) != 0) {
            if (errno == ENOENT)
                continue;
            return elvet(ZipHiba::Iras);
        }
        // Only a file (or a link) is replaced; a folder in the way stays.
        if (!(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) || !muv.masodikNev(hely, regiNev(cel, t.nev)))
            return elvet(ZipHiba::Iras);
        t.regi = true;
    }
    naplo.allapot = Allapot::Helyere;
    if (!naploIras(cel, naplo, muv))
        return elvet(ZipHiba::Iras);
    if (!helyere(cel, naplo, muv)) {
        // A member could not take its name: the set is taken back. Should
        // the journal not take the new word, the files still come back now.
        naplo.allapot = Allapot::Vissza;
        naploIras(cel, naplo, muv);
        visszavetel(cel, naplo, muv);
        e.Hiba = ZipHiba::Iras;
        return e;
    }
    for (const Tag& t : tagok)
        e.Kibontott.push_back(t.nev);
    return e;
}

bool KicsomagolasRendezese(const std::string& celKonyvtar, const ZipMuveletek& m)
{
    return rendezes(std::filesystem::path(celKonyvtar), Muveletek{m});
}

bool KicsomagolasAllomanya(const std::string& ut)
{
    const std::filesystem::path p(ut);
    const std::string n = p.filename().string();
    const auto tag = [&n](std::string_view veg) { return n.size() > veg.size() + 1 && n.ends_with(veg); };
    if (n.empty() || n[0] != '.' || !(tag(".uj.tmp") || tag(".regi.tmp")))
        return false;
    return letezik((p.parent_path() / kNaplo).string());
}

}  // namespace kvx::platform
