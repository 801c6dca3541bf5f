/*
 * Loads and saves the program's settings in its INI file and supplies their defaults. SzelvIniAlap
 * fills Settings with start values first. KavarexIniOlvas then reads the file over them, each read
 * falling back on the value already present. It also recognises two older layouts: a file without
 * Start, or with a Bontas/Penznem key, goes to KavarexIniOlvasOld, and a file without DirTO0 has
 * its Dir keys migrated. On the way it deletes obsolete keys, fits the window rectangle with
 * AblakIllesztes, limits prices, currencies and margins, removes cached installers and saves the
 * file again if anything changed. KavarexIniIras loads the existing file before writing, so keys
 * it does not write are kept.
 */
#include "app/settings.h"

#include "app/ini_file.h"
#include "app/version.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace kvx {

namespace fs = std::filesystem;

namespace {

// Section names shared by the reader and the writer; a spelling that differs between them would
// make every read fall back to its default.
constexpr const char* kKavarex = "Kavarex";
constexpr const char* kHI = "HI";
constexpr const char* kPrice = "Price";
constexpr const char* kCurrency = "Currency";
// Key prefixes of the last used folders, by kind.
constexpr const char* kFajtaKulcs[4] = {"DirTO", "DirTS", "DirPO", "DirPS"};

std::string str(int n)
{
    return std::to_string(n);
}

// For example, kind 3 with margin 1 gives "PTC31".
std::string ptcKulcs(int i, int j)
{
    return "PTC" + str(i) + str(j);
}

// Games 8 to 16 take the Keno price in AlapJegyAr.
bool keno(int jatek)
{
    return jatek >= 8 && jatek <= 16;
}

// Ticket look defaults per kind. Kinds 1..5 start from kind 0's values and
// change the slots listed here.
void szelvenyBeallitasAlap(Settings& s, std::int32_t sorMagassag)
{
    // Slot 1 scales with the row height, for example 20 × 2.39 = 47.8 rounds to 48. Slot 4 copies
    // s.BetuMeret, so the font size must be set before this runs.
    const std::array<std::int32_t, kSzelvenyErtekek> alap = {
        kSzurkeSzoveg,                                            // 0 form
        static_cast<std::int32_t>(std::lround(sorMagassag * 2.39)),  // 1 cell size
        RGB(255, 255, 255),                                       // 2 cell
        RGB(231, 230, 227),                                       // 3 marked cell
        s.BetuMeret,                                              // 4 number font size
        RGB(0, 0, 0),                                             // 5 number font
        RGB(255, 255, 255),                                       // 6
        RGB(255, 250, 240),                                       // 7 info panel
        RGB(16, 16, 16),                                          // 8 info panel font
        RGB(0, 0, 0),                                             // 9 selected
        RGB(0, 128, 128),                                         // 10 fixed
        RGB(255, 0, 0),                                           // 11 constant
        RGB(0, 120, 180),                                         // 12 extra-number font
        RGB(128, 0, 128),                                         // 13 random
        RGB(255, 255, 255),                                       // 14 extra-number cell
    };
    // Every kind starts as a full copy of kind 0; the blocks below overwrite only the slots they
    // name, and all other slots keep kind 0's values.
    for (auto& fajta : s.SzelvenyBeallitas)
        fajta = alap;

    auto& v = s.SzelvenyBeallitas[1];  // variation
    v[0] = RGB(130, 100, 10);
    v[2] = RGB(255, 250, 240);
    v[3] = RGB(240, 220, 165);
    v[6] = RGB(240, 220, 165);
    v[7] = RGB(255, 255, 255);
    v[14] = RGB(255, 240, 185);

    auto& e = s.SzelvenyBeallitas[2];  // variation check
    e[0] = RGB(130, 100, 10);
    e[2] = RGB(255, 253, 254);
    e[3] = RGB(240, 220, 165);
    e[7] = RGB(255, 255, 225);

    auto& h = s.SzelvenyBeallitas[3];  // draws
    h[0] = RGB(105, 115, 95);
    h[2] = RGB(250, 255, 240);
    h[3] = RGB(210, 220, 200);
    h[6] = RGB(210, 220, 200);
    h[7] = RGB(255, 255, 255);
    h[14] = RGB(230, 240, 220);

    auto& b = s.SzelvenyBeallitas[4];  // draw entry
    b[2] = RGB(255, 255, 245);
    b[3] = RGB(210, 220, 200);
    b[5] = RGB(0, 0, 128);

    auto& k = s.SzelvenyBeallitas[5];  // draw search
    k[0] = RGB(105, 115, 95);
    k[2] = RGB(255, 255, 245);
    k[3] = RGB(210, 220, 200);
    k[5] = RGB(0, 0, 128);
    k[7] = RGB(255, 255, 225);
}

// The older layout of the last used folders wrote, for G games, kind 0 as
// keys Dir0 .. Dir(G-1) and kind 1 as DirG .. Dir(2G-1). G is recovered
// from the highest key present: an odd highest index H gives G = (H+1)/2.
// An even highest index means a key is missing and G cannot be told, so no
// folder is taken rather than giving one game's folder to another. Every
// Dir0 .. Dir87 key is removed either way.
void regiKonyvtarKulcsok(IniFile& ini, Folders& f)
{
    // With two keys for each game, the highest possible index is 2G-1.
    constexpr int kMaxKulcs = 2 * kJatekokSzama - 1;
    int legfelso = -1;
    // Scanning down from the top finds the highest key present and stops there.
    for (int i = kMaxKulcs; i >= 0; --i) {
        if (ini.ValueExists(kKavarex, "Dir" + str(i))) {
            legfelso = i;
            break;
        }
    }
    if (legfelso >= 0 && legfelso % 2 == 1) {
        // For example, a highest key of Dir7 gives 4 games: Dir0 to Dir3 are the open folders and
        // Dir4 to Dir7 the save folders.
        const int jatekok = (legfelso + 1) / 2;
        for (int g = 0; g < jatekok; ++g) {
            auto& megnyit = f.UtolsoKonyvtarak[kSzamsorMegnyitas][static_cast<std::size_t>(g)];
            auto& ment = f.UtolsoKonyvtarak[kSzamsorMentes][static_cast<std::size_t>(g)];
            // Passing the current value as the default means a missing key keeps the start value.
            megnyit = ini.ReadPath(kKavarex, "Dir" + str(g), megnyit);
            ment = ini.ReadPath(kKavarex, "Dir" + str(jatekok + g), ment);
        }
    }
    for (int i = 0; i <= kMaxKulcs; ++i)
        ini.DeleteKey(kKavarex, "Dir" + str(i));
}

// Removes a downloaded installer named in the file. Only a plain file name
// inside the cache folder is followed: any path in front is dropped and "."
// or ".." are refused, so nothing outside the cache folder is ever deleted.
void cacheTakaritas(const std::string& nev, const Folders& f)
{
    std::error_code ec;
    // Only the part after the last slash or backslash is kept, so "..\x\setup.exe" becomes
    // "setup.exe".
    const std::size_t vag = nev.find_last_of("/\\");
    const std::string allomany = vag == std::string::npos ? nev : nev.substr(vag + 1);
    if (!allomany.empty() && allomany != "." && allomany != "..") {
        const fs::path p = fs::path(f.CacheKonyvtar) / allomany;
        // symlink_status does not follow links, so a link by that name is not a regular file and
        // stays. Errors go into ec and are ignored.
        if (fs::is_regular_file(fs::symlink_status(p, ec)))
            fs::remove(p, ec);
    }
    // Also removes the fixed installer names built from "Kavarex20", a digit 0 to 2 and a digit 0
    // to 9: thirty names from "Kavarex2000.exe" to "Kavarex2029.exe", whatever the file names.
    for (int a = 0; a <= 2; ++a) {
        for (int b = 0; b <= 9; ++b) {
            const fs::path p = fs::path(f.CacheKonyvtar) / ("Kavarex20" + str(a) + str(b) + ".exe");
            if (fs::is_regular_file(fs::symlink_status(p, ec)))
                fs::remove(p, ec);
        }
    }
}

}  // namespace

double AlapJegyAr(int jatek)
{
    // Games 0 to 2 cost 350, Keno games 300 and every other game 2.0.
    if (jatek >= 0 && jatek <= 2)
        return 350.0;
    if (keno(jatek))
        return 300.0;
    return 2.0;
}

std::int32_t AlapPenznem(int jatek)
{
    // Games 0 to 16 default to currency index 0, the rest to 1.
    return jatek >= 0 && jatek <= 16 ? 0 : 1;
}

void SzelvenyMeretekBeallitasa(Settings& s, std::int32_t cella)
{
    // Sets the same cell size and the current BetuMeret in every kind, so BetuMeret must be
    // updated before this call.
    for (auto& fajta : s.SzelvenyBeallitas) {
        fajta[1] = cella;
        fajta[4] = s.BetuMeret;
    }
}

void SzelvIniAlap(Settings& s, GameParams& g, MainState& m, std::int32_t sorMagassag)
{
    // KavarexIniOlvas reads each key with the current value as its default, so these are the
    // values an absent key leaves. Mentve is cleared and every tip flag is set to 1, still to be
    // shown.
    g.LottoIndex = 0;
    s.Jovahagyas = true;
    s.JovahagyasVariacio = true;
    s.AutomatikusNev = true;
    s.Inform = true;
    s.Hangjelzes = true;
    s.UjVerzioKereses = true;
    s.BiztonsagiMentes = true;
    m.Mentve = false;
    s.SzamsorrendMod = 0;
    s.SzamsorrendAlkalmaz = true;
    s.ShowHint = true;
    s.UzenetekLog.fill(1);
    s.InditasokSzama = 0;

    for (int i = 0; i < kJatekokSzama; ++i) {
        s.JegyAr[static_cast<std::size_t>(i)] = AlapJegyAr(i);
        s.PenznemIndex[static_cast<std::size_t>(i)] = AlapPenznem(i);
    }
    s.SzelvenyOrigoX = {21, 21, 26, 20, 30};
    s.SzelvenyOrigoY = {16, 16, 16, 24, 16};
    for (auto& sor : s.NyomtatasiMargok)
        sor.fill(0.0);

    szelvenyBeallitasAlap(s, sorMagassag);
}

std::int32_t AlapBetuMeret(std::int32_t kepernyoSzelesseg, std::int32_t pontPerHuvelyk)
{
    // Traced: a screen wider than 2559 or above 120 dpi gives 14, and 1920 wide gives 12. At 96
    // dpi, 1600 wide gives 8 and 1680 wide gives 10. At 1366 wide and 120 dpi, no earlier test
    // matches, so the result is 12.
    if (kepernyoSzelesseg > 2559 || pontPerHuvelyk > 120)
        return 14;
    if (kepernyoSzelesseg > 1919)
        return 12;
    if (pontPerHuvelyk < 101)
        return kepernyoSzelesseg < 1601 ? 8 : 10;
    return 12;
}

void AblakMinimum(std::int32_t kepernyoSzelesseg, std::int32_t kepernyoMagassag, const KepernyoTeglalap& munkaTerulet,
                  std::int32_t meretIndex, std::int32_t& minSzelesseg, std::int32_t& minMagassag)
{
    // dx and dy are the parts of the screen outside the work area. They are subtracted so the
    // minimum fits in the work area: 1920×1080 with a 1920×1040 work area gives 1024×680.
    const std::int32_t dx = kepernyoSzelesseg - munkaTerulet.Szelesseg;
    const std::int32_t dy = kepernyoMagassag - munkaTerulet.Magassag;
    if (kepernyoSzelesseg >= 1024) {
        minSzelesseg = 1024 - dx;
        minMagassag = 720 - dy;
    } else {
        minSzelesseg = 800 - dx;
        minMagassag = 600 - dy;
    }
    // Text size indexes above 1 need a wider window, but only on screens at least 1280 wide.
    if (meretIndex > 1 && kepernyoSzelesseg >= 1280)
        minSzelesseg = 1280 - dx;
}

KepernyoTeglalap AblakIllesztes(KepernyoTeglalap r, const AblakKorlatok& k)
{
    const KepernyoTeglalap& w = k.MunkaTerulet;
    // The steps run in order: negative origins go to 0, the size grows to the minimum and then
    // shrinks to the work area. On a small work area, the work area wins over the minimum.
    r.Felso = std::max(r.Felso, 0);
    r.Bal = std::max(r.Bal, 0);
    r.Magassag = std::max(r.Magassag, k.MinMagassag);
    r.Szelesseg = std::max(r.Szelesseg, k.MinSzelesseg);
    r.Szelesseg = std::min(r.Szelesseg, w.Szelesseg);
    r.Magassag = std::min(r.Magassag, w.Magassag);
    // Move the rectangle in rather than stretch it: it keeps its size and
    // lies within the work area.
    r.Bal = std::clamp(r.Bal, w.Bal, w.Bal + w.Szelesseg - r.Szelesseg);
    r.Felso = std::clamp(r.Felso, w.Felso, w.Felso + w.Magassag - r.Magassag);
    return r;
}

std::string IniAllomanyHibaUzenet(const std::string& path, bool mentes)
{
    return std::string("Hiba történt ") + "a " + path + " állományának " + (mentes ? "mentése" : "betöltése") +
           " során.";
}

std::string IniSerultUzenet(const std::string& path)
{
    return "Sérült a " + path + " állománya.";
}

bool SerultIniEltavolitasa(const std::string& path, bool olvashatatlan)
{
    // Only files are moved or removed: a folder, device or pipe by the name
    // is the user's and stays as it is.
    std::error_code ec;
    // symlink_status reports a link as a link, so a link named like the file is not followed and
    // counts as not being a file.
    if (fs::symlink_status(path, ec).type() != fs::file_type::regular)
        return false;
    // When the file could not be read it is renamed to .bak; a file that was read but is damaged
    // is removed.
    if (olvashatatlan) {
        // A file that could not be read is never lost: where no copy can be
        // kept (a folder holds the copy's name, the folder is not writable)
        // it stays as it is.
        const std::string bak = path + ".bak";
        // An older copy is replaced only when it is a file itself.
        const fs::file_type bakFajta = fs::symlink_status(bak, ec).type();
        if (bakFajta != fs::file_type::not_found && bakFajta != fs::file_type::regular &&
            bakFajta != fs::file_type::symlink)
            return false;
        // rename replaces an existing .bak file, or the link itself; on failure the file stays
        // where it is and false is returned.
        fs::rename(path, bak, ec);
        return !ec;
    }
    fs::remove(path, ec);
    return !ec;
}

void KavarexIniOlvasOld(const IniFile& ini, Settings& s, GameParams& g, Folders& f)
{
    // The older layout stored the game as 5 to 12, and a missing key reads as 5, which is game 0.
    // Any other value leaves every setting untouched.
    const std::int32_t jatek = ini.ReadInteger(kKavarex, "Jatek", 5);
    if (jatek < 5 || jatek > 12)
        return;
    g.LottoIndex = jatek - 5;
    s.Jovahagyas = ini.ReadBool(kKavarex, "Jovahagyas", true);
    s.Inform = ini.ReadBool(kKavarex, "Inform", true);
    s.Hangjelzes = ini.ReadBool(kKavarex, "Sound", true);
    s.BiztonsagiMentes = ini.ReadBool(kKavarex, "BackLog", true);
    s.ShowHint = ini.ReadBool(kKavarex, "HintStatus", true);
    // Only the first eight games had open folders in this layout, under keys IniDir0 to IniDir7.
    for (int i = 0; i < 8; ++i) {
        // An empty entry names no folder: the start value stays.
        const std::string dir = ini.ReadPath(kKavarex, "IniDir" + str(i), "");
        if (!dir.empty())
            f.UtolsoKonyvtarak[kSzamsorMegnyitas][static_cast<std::size_t>(i)] = dir;
    }
}

std::optional<std::int32_t> IniBetuMeret(const std::string& path)
{
    IniFile ini;
    if (!ini.LoadFromFile(path))
        return std::nullopt;
    const std::int32_t meret = ini.ReadInteger(kKavarex, "Size", 0);
    // A file that cannot be loaded, or a size that is not even within 8 to 20 (such as 13 or 22),
    // gives nothing.
    if (meret >= 8 && meret <= 20 && meret % 2 == 0)
        return meret;
    return std::nullopt;
}

std::optional<KepernyoTeglalap> IniAblakHelye(const std::string& path)
{
    IniFile ini;
    if (!ini.LoadFromFile(path))
        return std::nullopt;
    KepernyoTeglalap r;
    r.Felso = ini.ReadInteger(kKavarex, "FT", 0);
    r.Bal = ini.ReadInteger(kKavarex, "FL", 0);
    r.Szelesseg = ini.ReadInteger(kKavarex, "FW", 0);
    r.Magassag = ini.ReadInteger(kKavarex, "FH", 0);
    // A zero or negative size, which includes absent keys, gives nothing; the rectangle is not
    // fitted to the work area here.
    if (r.Szelesseg <= 0 || r.Magassag <= 0)
        return std::nullopt;
    return r;
}

IniEredmeny KavarexIniOlvas(Settings& s, GameParams& g, Folders& f, const AblakKorlatok& k)
{
    IniFile ini;
    // A file that cannot be loaded leaves every value as it was and returns a load error message.
    if (!ini.LoadFromFile(f.IniAllomany))
        return {false, IniAllomanyHibaUzenet(f.IniAllomany, false)};

    const std::int32_t start = ini.ReadInteger(kKavarex, "Start", -1);
    const std::int32_t penznem = ini.ReadInteger("Bontas", "Penznem", -1);
    // Set and Version are dropped whatever the layout.
    ini.DeleteKey(kKavarex, "Set");
    ini.DeleteKey(kKavarex, "Version");
    // A missing Start, or a Penznem key in the Bontas section, marks the older layout: only its
    // few keys are read and no message is given.
    if (start == -1 || penznem != -1) {
        KavarexIniOlvasOld(ini, s, g, f);
        return {false, {}};
    }

    const std::int32_t jatek = ini.ReadInteger(kKavarex, "Game", 0);
    // A game index outside 0 to kJatekokSzama-1 falls back to game 0.
    g.LottoIndex = (jatek >= 0 && jatek < kJatekokSzama) ? jatek : 0;
    s.Jovahagyas = ini.ReadBool(kKavarex, "Approve", s.Jovahagyas);
    s.JovahagyasVariacio = ini.ReadBool(kKavarex, "ApproveVari", s.JovahagyasVariacio);
    s.Inform = ini.ReadBool(kKavarex, "Info", s.Inform);
    s.Hangjelzes = ini.ReadBool(kKavarex, "Sound", s.Hangjelzes);
    s.AutomatikusNev = ini.ReadBool(kKavarex, "AutoName", s.AutomatikusNev);
    s.UjVerzioKereses = ini.ReadBool(kKavarex, "Search", s.UjVerzioKereses);
    s.ShowHint = ini.ReadBool(kKavarex, "Hint", s.ShowHint);
    // Counts this start: a stored 7 becomes 8, and a negative stored value gives 1.
    s.InditasokSzama = start < 0 ? 1 : start + 1;
    const std::int32_t meret = ini.ReadInteger(kKavarex, "Size", 0);
    if (meret >= 8 && meret <= 20 && meret % 2 == 0)
        s.BetuMeret = meret;

    KepernyoTeglalap ablak;
    ablak.Felso = ini.ReadInteger(kKavarex, "FT", 0);
    ablak.Bal = ini.ReadInteger(kKavarex, "FL", 0);
    ablak.Szelesseg = ini.ReadInteger(kKavarex, "FW", 0);
    ablak.Magassag = ini.ReadInteger(kKavarex, "FH", 0);
    // Absent keys give a 0,0,0,0 rectangle, which AblakIllesztes grows to the minimum size at the
    // work area's top left corner.
    ablak = AblakIllesztes(ablak, k);
    s.AblakFelso = ablak.Felso;
    s.AblakBal = ablak.Bal;
    s.AblakSzelesseg = ablak.Szelesseg;
    s.AblakMagassag = ablak.Magassag;

    s.BiztonsagiMentes = ini.ReadBool(kKavarex, "BackLog", s.BiztonsagiMentes);
    s.BackTipus = ini.ReadString(kKavarex, "Back", s.BackTipus);
    // An empty Back value becomes "top".
    if (s.BackTipus.empty())
        s.BackTipus = "top";
    for (int i = 0; i < kUzenetekSzama; ++i) {
        auto& jelzo = s.UzenetekLog[static_cast<std::size_t>(i)];
        // Each flag is stored as 0 or 1, and an absent key keeps the current flag.
        jelzo = ini.ReadBool(kHI, "HI" + str(i), jelzo != 0) ? 1 : 0;
    }

    // DirTO0 marks the newer folder keys: four kinds per game, each a kFajtaKulcs prefix followed
    // by the game index.
    if (ini.ValueExists(kKavarex, "DirTO0")) {
        for (int g2 = 0; g2 < kJatekokSzama; ++g2)
            for (int fajta = 0; fajta < 4; ++fajta) {
                auto& dir = f.UtolsoKonyvtarak[static_cast<std::size_t>(fajta)][static_cast<std::size_t>(g2)];
                dir = ini.ReadPath(kKavarex, kFajtaKulcs[fajta] + str(g2), dir);
            }
    } else {
        // Without those keys the file has the older folder layout: tips 5, 14, 15, 24 and 28 are
        // set to show again and the Dir keys are migrated.
        for (int tipp : {5, 14, 15, 24, 28})
            s.UzenetekLog[static_cast<std::size_t>(tipp)] = 1;
        regiKonyvtarKulcsok(ini, f);
    }

    // Without a Price section, the Currency entries are removed and the section is dropped once
    // empty; prices and currencies keep their current values.
    if (!ini.SectionExists(kPrice)) {
        ini.DeleteKey(kCurrency, "Currency");
        for (int i = 0; i < kJatekokSzama; ++i)
            ini.DeleteKey(kCurrency, str(i));
        if (ini.ReadSection(kCurrency).empty())
            ini.EraseSection(kCurrency);
    } else {
        for (int i = 0; i < kJatekokSzama; ++i) {
            const auto gi = static_cast<std::size_t>(i);
            double ar = ini.ReadFloat(kPrice, str(i), s.JegyAr[gi]);
            // A price outside 0 to 999999 becomes 2.0 for every game, not the game's AlapJegyAr.
            if (ar < 0 || ar > 999999)
                ar = 2.0;
            s.JegyAr[gi] = ar;
            // Only an index of the currency list is usable.
            const std::int32_t penz = ini.ReadInteger(kCurrency, str(i), s.PenznemIndex[gi]);
            s.PenznemIndex[gi] = (penz >= 0 && penz < kPenznemekSzama) ? penz : AlapPenznem(i);
        }
    }

    for (int i = 0; i < kSzelvenyTipusok; ++i)
        for (int j = 0; j < 3; ++j) {
            double v = ini.ReadFloat(kKavarex, ptcKulcs(i, j), 0.0);
            // Margins beyond ±4 are set back to 0.
            if (v > 4 || v < -4)
                v = 0;
            s.NyomtatasiMargok[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = v;
        }

    // An absent Cache key gives an empty name; cacheTakaritas then removes only the fixed
    // installer names.
    cacheTakaritas(ini.ReadPath(kKavarex, "Cache", ""), f);

    // Keys removed above stay removed; the file is written again at the end
    // of the run anyway, so a failure here changes nothing that matters.
    if (ini.Modified())
        ini.SaveToFile(f.IniAllomany);

    // The first field is true exactly when the Ticket section has no SetColor key, which reads as
    // the -1 default.
    return {ini.ReadInteger("Ticket", "SetColor", -1) == -1, {}};
}

IniEredmeny KavarexIniIras(const Settings& s, const GameParams& g, const Folders& f, std::int32_t kepernyoSzelesseg,
                           std::int32_t kepernyoMagassag)
{
    IniFile ini;
    std::error_code ec;
    // The existing file is loaded first so sections and keys this function does not write are
    // kept; without a file, writing starts from an empty one.
    if (fs::exists(f.IniAllomany, ec))
        ini.LoadFromFile(f.IniAllomany);

    ini.WriteInteger(kKavarex, "Game", g.LottoIndex);
    ini.WriteBool(kKavarex, "Approve", s.Jovahagyas);
    ini.WriteBool(kKavarex, "ApproveVari", s.JovahagyasVariacio);
    ini.WriteBool(kKavarex, "Info", s.Inform);
    ini.WriteBool(kKavarex, "Sound", s.Hangjelzes);
    ini.WriteBool(kKavarex, "AutoName", s.AutomatikusNev);
    ini.WriteBool(kKavarex, "Search", s.UjVerzioKereses);
    ini.WriteBool(kKavarex, "Hint", s.ShowHint);
    ini.WriteInteger(kKavarex, "Start", s.InditasokSzama);
    ini.WriteInteger(kKavarex, "Size", s.BetuMeret);
    // The screen size is stored next to the window rectangle; KavarexIniOlvas here does not read
    // SW or SH back.
    ini.WriteInteger(kKavarex, "SW", kepernyoSzelesseg);
    ini.WriteInteger(kKavarex, "SH", kepernyoMagassag);
    ini.WriteInteger(kKavarex, "FT", s.AblakFelso);
    ini.WriteInteger(kKavarex, "FL", s.AblakBal);
    ini.WriteInteger(kKavarex, "FW", s.AblakSzelesseg);
    ini.WriteInteger(kKavarex, "FH", s.AblakMagassag);
    ini.WriteInteger(kKavarex, "VersionI", VerzioSzam());
    ini.WriteBool(kKavarex, "BackLog", s.BiztonsagiMentes);
    ini.WriteString(kKavarex, "Back", s.BackTipus);
    ini.WriteString(kKavarex, "Dir", f.ProgramKonyvtar);
    // Folders are always written in the newer DirTO/DirTS/DirPO/DirPS form, so the next read takes
    // the newer branch and skips migration.
    for (int i = 0; i < kJatekokSzama; ++i) {
        const auto gi = static_cast<std::size_t>(i);
        ini.WriteString(kKavarex, "DirTO" + str(i), f.UtolsoKonyvtarak[kSzamsorMegnyitas][gi]);
        ini.WriteString(kKavarex, "DirTS" + str(i), f.UtolsoKonyvtarak[kSzamsorMentes][gi]);
        ini.WriteString(kKavarex, "DirPO" + str(i), f.UtolsoKonyvtarak[kPrivateMegnyitas][gi]);
        ini.WriteString(kKavarex, "DirPS" + str(i), f.UtolsoKonyvtarak[kPrivateMentes][gi]);
    }
    for (int i = 0; i < kJatekokSzama; ++i) {
        const auto gi = static_cast<std::size_t>(i);
        ini.WriteInteger(kCurrency, str(i), s.PenznemIndex[gi]);
        ini.WriteFloat(kPrice, str(i), s.JegyAr[gi]);
    }
    for (int i = 0; i < kUzenetekSzama; ++i)
        ini.WriteBool(kHI, "HI" + str(i), s.UzenetekLog[static_cast<std::size_t>(i)] != 0);
    for (int i = 0; i < kSzelvenyTipusok; ++i)
        for (int j = 0; j < 3; ++j)
            ini.WriteFloat(kKavarex, ptcKulcs(i, j),
                           s.NyomtatasiMargok[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);

    // Only the save's result is checked: a failed write returns the save error message, a
    // successful one a default-constructed result.
    if (!ini.SaveToFile(f.IniAllomany))
        return {false, IniAllomanyHibaUzenet(f.IniAllomany, true)};
    return {};
}

}  // namespace kvx
