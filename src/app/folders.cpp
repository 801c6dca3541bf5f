/*
 * Works out the program's folder layout from the executable's path. It also remembers each game's
 * last used dialog folders and moves what older versions left in the program folder into the new
 * layout. KonyvtarakBeallitasa fills the Folders paths, and the other functions build on them, so
 * it must run first. Folders are moved by rename; when the target lies on another file system they
 * are copied through a temporary folder instead. The file-system calls report errors through
 * std::error_code rather than exceptions.
 */
#include "app/folders.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace kvx {

namespace fs = std::filesystem;

namespace {

// Success is judged by is_directory afterwards, not by create_directories, which returns false for
// a folder that already exists; an existing folder therefore counts as success.
bool letrehoz(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

// An error in either check, such as a missing or unreadable folder, gives false, so only a folder
// found to be empty counts.
bool uresKonyvtar(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec) && fs::is_empty(p, ec) && !ec;
}

// Copies a folder across file systems: into a temporary folder beside the
// target first, renamed into place only when every file arrived.
bool atmasolas(const fs::path& forras, const fs::path& cel)
{
    std::error_code ec;
    // The temporary name is the target plus ".tmp" and the process id, for example
    // "/x/Lotto/Otos.tmp1234". It lies beside the target, on the target's file system, so the
    // final rename stays on one device.
    fs::path ideiglenes = cel;
    ideiglenes += ".tmp" + std::to_string(::getpid());
    // A leftover of an earlier attempt with the same name is removed first; its outcome is
    // ignored, since fs::copy reports any real trouble.
    fs::remove_all(ideiglenes, ec);
    ec.clear();
    // copy_symlinks copies links as links instead of following them into their targets.
    fs::copy(forras, ideiglenes, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec)
        fs::rename(ideiglenes, cel, ec);
    // On a copy or rename failure the partial copy is removed with its own error code, so the
    // source stays untouched.
    if (ec) {
        std::error_code ec2;
        fs::remove_all(ideiglenes, ec2);
        return false;
    }
    // The source is removed only once the copy is in place; a failure here returns false although
    // the target is complete.
    fs::remove_all(forras, ec);
    return !ec;
}

}  // namespace

// Each entry gives 196 candidate names through RegiAllomanyNev, one for every a and b in 0..13.
const std::array<RegiAllomany, 6> RegiAllomanyNevek = {{
    {"teszt", "tip"},
    {"back", "tip"},
    {"back", "top"},
    {"bontlist", "rtf"},
    {"huzlist", "rtf"},
    {"infolist", "rtf"},
}};

// Worked names: a=0, b=0 gives "teszt.tip"; a=0, b=3 gives "teszt02.tip"; a=5, b=0 gives
// "teszt4.tip"; a=12, b=13 gives "teszt1112.tip".
std::string RegiAllomanyNev(const std::string& alap, const std::string& kiterjesztes, int a, int b)
{
    std::string A;
    if (a == 0)
        A = b > 0 ? "0" : "";
    else
        A = std::to_string(a - 1);
    const std::string B = b == 0 ? std::string() : std::to_string(b - 1);
    return alap + A + B + "." + kiterjesztes;
}

void RegiAllomanyokTorlese(const Folders& f)
{
    for (const RegiAllomany& r : RegiAllomanyNevek) {
        // Only the "rtf" entries are lists to preserve; "tip" and "top" files are deleted
        // outright.
        const bool lista = std::string(r.Kiterjesztes) == "rtf";
        for (int a = 0; a <= 13; ++a) {
            for (int b = 0; b <= 13; ++b) {
                const std::string nev = RegiAllomanyNev(r.Alap, r.Kiterjesztes, a, b);
                const fs::path regi = fs::path(f.ProgramKonyvtar) / nev;
                std::error_code ec;
                // A name that is missing or is not a regular file, a folder for instance, is
                // skipped with a status check only.
                if (!fs::is_regular_file(regi, ec))
                    continue;
                if (lista) {
                    // The list goes only once it is safely in the list folder.
                    const fs::path uj = fs::path(f.ListKonyvtar) / nev;
                    if (fs::exists(uj, ec) || !fs::copy_file(regi, uj, fs::copy_options::none, ec) || ec)
                        continue;
                }
                fs::remove(regi, ec);
            }
        }
    }
}

bool KonyvtarAthelyezese(const std::string& forras, const std::string& cel)
{
    const auto utvonal = [](const std::string& s) {
        fs::path p(s);
        // "dir/" names the folder itself.
        return p.has_filename() ? p : p.parent_path();
    };
    const fs::path honnan = utvonal(forras);
    const fs::path hova = utvonal(cel);
    std::error_code ec;
    if (!fs::is_directory(honnan, ec))
        return false;
    // symlink_status makes a link at the target count as existing even when it dangles, and the
    // is_symlink test below then refuses it.
    if (fs::exists(fs::symlink_status(hova, ec))) {
        // An empty folder (made for the current game at start) holds nothing
        // to lose; anything else stays as it is.
        if (!uresKonyvtar(hova) || fs::is_symlink(hova, ec) || !fs::remove(hova, ec))
            return false;
    }
    // A failure to create the parent is not checked here; the rename below then fails and returns
    // false.
    fs::create_directories(hova.parent_path(), ec);
    fs::rename(honnan, hova, ec);
    if (!ec)
        return true;
    // rename cannot cross file systems; only that error falls back to copying, and any other
    // failure leaves the source where it is.
    if (ec == std::errc::cross_device_link)
        return atmasolas(honnan, hova);
    return false;
}

std::string AthelyezesHibaUzenet(const Folders& f, int jatek)
{
    // The message names the old location: ProgramKonyvtar followed by the game's folder name.
    return f.ProgramKonyvtar + JatekMappa[static_cast<std::size_t>(jatek)] + " könyvtár áthelyezése sikertelen.";
}

AthelyezesEredmeny MentettKonyvtarakAthelyezese(Folders& f, bool elsoInditas)
{
    AthelyezesEredmeny e;
    std::error_code ec;
    bool regiMaradt = false;
    // The scan stops at the first game folder still found in the program folder.
    for (int g = 0; g < kJatekokSzama && !regiMaradt; ++g)
        regiMaradt = fs::is_directory(fs::path(f.ProgramKonyvtar) / JatekMappa[static_cast<std::size_t>(g)], ec);
    // A game folder left in the program folder is moved even when the new
    // layout exists already (start-up makes the current game's folder).
    if (!elsoInditas && !regiMaradt && fs::is_directory(f.LottoKonyvtar, ec) &&
        fs::is_directory(f.LottoKonyvtar + "Otos", ec))
        return e;
    // From here the result reports a run, even when no folder needs moving.
    e.Lefutott = true;
    letrehoz(f.LottoKonyvtar);
    for (int g = 0; g < kJatekokSzama; ++g) {
        // Each game's last used folders are reset before its folder is checked, so every game's
        // dialogs start in the new layout, even a game with nothing to move.
        UtolsoKonyvtarakAlap(f, g);
        const std::string mappa = JatekMappa[static_cast<std::size_t>(g)];
        const fs::path regi = fs::path(f.ProgramKonyvtar) / mappa;
        if (!fs::is_directory(regi, ec))
            continue;
        // A failed move only records a message; the remaining games are still tried.
        if (!KonyvtarAthelyezese(regi.string(), f.LottoKonyvtar + mappa))
            e.Hibak.push_back(AthelyezesHibaUzenet(f, g));
    }
    return e;
}

Folders::Folders()
{
    // Each game's database starts as its bare built-in name; JatekKonyvtarakBeallitasa later puts
    // DatKonyvtar in front of it.
    for (int i = 0; i < kJatekokSzama; ++i)
        AktualisAdatbazis[static_cast<std::size_t>(i)] = AdatbazisAllomany[static_cast<std::size_t>(i)];
}

void KonyvtarakBeallitasa(Folders& f, const std::string& programAllomany)
{
    const fs::path exe(programAllomany);
    std::string dir = exe.parent_path().generic_string();
    // The trailing '/' lets every folder below be formed by appending: "/opt/kvx/kvx" gives
    // "/opt/kvx/" and "/opt/kvx/Lotto/".
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    f.ProgramKonyvtar = dir;
    f.LottoKonyvtar = dir + "Lotto/";
    f.DatKonyvtar = dir + "Dat/";
    f.PrivateKonyvtar = f.DatKonyvtar + "Private/";
    f.BackKonyvtar = dir + "Back/";
    f.ListKonyvtar = dir + "List/";
    f.CacheKonyvtar = f.DatKonyvtar + "Cache/";
    fs::path ini = exe;
    // The executable's extension is replaced, or ".ini" is added when it has none: "/opt/kvx/kvx"
    // gives "/opt/kvx/kvx.ini".
    ini.replace_extension(".ini");
    f.IniAllomany = ini.generic_string();
}

void UtolsoKonyvtarakAlap(Folders& f, int jatek)
{
    // The game goes straight into the arrays as an index, so an out-of-range value is ignored.
    if (jatek < 0 || jatek >= kJatekokSzama)
        return;
    const auto g = static_cast<std::size_t>(jatek);
    const std::string mappa = JatekMappa[g];
    f.UtolsoKonyvtarak[kSzamsorMegnyitas][g] = f.LottoKonyvtar + mappa;
    f.UtolsoKonyvtarak[kSzamsorMentes][g] = f.LottoKonyvtar + mappa;
    f.UtolsoKonyvtarak[kPrivateMegnyitas][g] = f.PrivateKonyvtar + mappa;
    f.UtolsoKonyvtarak[kPrivateMentes][g] = f.PrivateKonyvtar + mappa;
}

void UtolsoKonyvtarakAlap(Folders& f)
{
    for (int g = 0; g < kJatekokSzama; ++g)
        UtolsoKonyvtarakAlap(f, g);
}

std::string AlapKonyvtar(const Folders& f, int fajta, int jatek)
{
    // An out-of-range game gives the kind's root folder; the two number-set kinds use
    // LottoKonyvtar, the private kinds PrivateKonyvtar.
    const std::string mappa = jatek >= 0 && jatek < kJatekokSzama ? JatekMappa[static_cast<std::size_t>(jatek)] : "";
    return (fajta <= kSzamsorMentes ? f.LottoKonyvtar : f.PrivateKonyvtar) + mappa;
}

std::string KezdoKonyvtar(const Folders& f, int fajta, int jatek)
{
    if (jatek >= 0 && jatek < kJatekokSzama) {
        const std::string& u = f.UtolsoKonyvtarak[static_cast<std::size_t>(fajta)][static_cast<std::size_t>(jatek)];
        // An empty remembered folder falls back to the kind's default.
        if (!u.empty()) return u;
    }
    return AlapKonyvtar(f, fajta, jatek);
}

void UtolsoKonyvtarFrissites(Folders& f, int fajta, int jatek, bool elfogadva, const std::string& nev)
{
    if (jatek < 0 || jatek >= kJatekokSzama) return;
    std::string& u = f.UtolsoKonyvtarak[static_cast<std::size_t>(fajta)][static_cast<std::size_t>(jatek)];
    // The current starting folder is passed on, so an empty name keeps the folder the dialog
    // started in.
    u = elfogadva ? AllomanyKonyvtara(nev, KezdoKonyvtar(f, fajta, jatek)) : AlapKonyvtar(f, fajta, jatek);
}

void MegnyitottAllomanyKonyvtara(Folders& f, int jatek, const std::string& allomany)
{
    if (jatek < 0 || jatek >= kJatekokSzama || allomany.empty())
        return;
    std::error_code ec;
    // A relative name is resolved against the current working folder.
    const fs::path ut = fs::absolute(allomany, ec);
    if (ec)
        return;
    const std::string mappa = AllomanyKonyvtara(ut.string(), std::string());
    if (!fs::is_directory(mappa, ec))
        return;
    const auto g = static_cast<std::size_t>(jatek);
    // Only the two number-set kinds follow the opened file; the private-database kinds keep their
    // folders.
    f.UtolsoKonyvtarak[kSzamsorMegnyitas][g] = mappa;
    f.UtolsoKonyvtarak[kSzamsorMentes][g] = mappa;
}

std::string AllomanyKonyvtara(const std::string& nev, const std::string& kezdoKonyvtar)
{
    if (nev.empty()) return kezdoKonyvtar;
    const std::size_t p = nev.find_last_of("/\\");
    if (p == std::string::npos) return nev;
    return nev.substr(0, p);
}

bool KonyvtarakLetrehozasa(const Folders& f)
{
    bool ok = true;
    for (const std::string* p : {&f.DatKonyvtar, &f.PrivateKonyvtar, &f.CacheKonyvtar, &f.BackKonyvtar, &f.ListKonyvtar})
        ok = letrehoz(*p) && ok;
    return ok;
}

void JatekKonyvtarakBeallitasa(Folders& f, int lottoIndex)
{
    // Only the current game's saved-files folder is created here, while the loop creates each
    // game's private folder.
    if (lottoIndex >= 0 && lottoIndex < kJatekokSzama)
        letrehoz(f.LottoKonyvtar + JatekMappa[static_cast<std::size_t>(lottoIndex)]);
    for (int i = 0; i < kJatekokSzama; ++i) {
        const auto g = static_cast<std::size_t>(i);
        f.AktualisAdatbazis[g] = f.DatKonyvtar + AdatbazisAllomany[g];
        letrehoz(f.PrivateKonyvtar + JatekMappa[g]);
    }
}

}  // namespace kvx
