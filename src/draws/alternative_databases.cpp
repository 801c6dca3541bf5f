/*
 * Handles alternative and private draw databases: it builds the prompts and save names, fills draw
 * rows with random numbers, and turns an imported text file into a private database image.
 * HianyzoReszekVizsgalata reports whether second drawings or bonus numbers are missing, and the
 * two Feltoltes questions ask about filling them. VeletlenHuzasokHozzaadasa appends zeroed rows
 * that VeletlenSzamsorGeneralasa can then overwrite through huzasKitoltes and kulonbozo. An import
 * is done in two calls. HuzasokImportBeolvasasa parses the lines and keeps the database image in
 * memory without touching the disk, and HuzasokImportIrasa writes that image, refusing any read
 * that did not succeed.
 */
#include "draws/alternative_databases.h"

#include "app/messages.h"
#include "common/binary_io.h"
#include "common/delphi_format.h"
#include "draws/result_parsers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace kvx {

const char* const kKlonozasTipp =
    "Minden adatbázist klónozhat\r\n\r\nAlternatív adatbázisba: Adatbázis - Alternatív adatbázis - Mentés\r\n"
    "Privát adatbázisba: Adatbázis - Alternatív adatbázis - Mentés másként";
const char* const kVeletlenAdatbazisTipp =
    "Véletlen számsorokkal módosított adatbázis\r\n\r\nLehetséges, hogy több azonos számsort generál a program, "
    "ezért automatikusan meghívásra kerül az ezt ellenőrző eljárás:\r\nStatisztika - [Aktuális adatbázis] - "
    "Találati arányok";
const char* const kAllomanyLetrehozasHiba = "Nem sikerült létrehozni az állományt.";
const char* const kPrivatMegnyitasSzuro =
    "Privát adatbázis (*.pdb)|*.pdb|Import adatbázis csv (*.csv)|*.csv|Import adatbázis txt (*.txt)|*.txt";
const char* const kPrivatMentesSzuro = "Privát adatbázis (*.pdb)|*.pdb";

// Builds the suggested file name from the draw count alone, so 1234 draws give "1234_huzas".
std::string PrivatMentesAutomatikusNev(std::int32_t huzasokSzama)
{
    return std::to_string(huzasokSzama) + "_huzas";
}

// Returns the path to save to, or an empty string when the name is refused. Only the part after
// the last slash or backslash is examined, so a dot in a directory name does not count. For
// example, "dir/adat" becomes "dir/adat.pdb", "a.PDB" is kept as given, and "a.csv", "x." and
// "dir/" all give an empty string.
std::string PrivatMentesCel(const std::string& nev)
{
    const std::size_t per = nev.find_last_of("/\\");
    const std::string allomany = per == std::string::npos ? nev : nev.substr(per + 1);
    if (allomany.empty())
        return {};
    const std::size_t pont = allomany.find_last_of('.');
    if (pont == std::string::npos)
        return nev + ".pdb";
    std::string kiterjesztes = allomany.substr(pont + 1);
    std::transform(kiterjesztes.begin(), kiterjesztes.end(), kiterjesztes.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kiterjesztes == "pdb" ? nev : std::string();
}

std::string PrivatMentesNemPdbUzenet(const std::string& nev)
{
    return "Privát adatbázis csak \"pdb\" kiterjesztésű állományba menthető.\r\n\r\nAz adatbázis nem került "
           "mentésre:\r\n" + nev;
}

// Caps random rows so that rows times drawings stays within 10000, and so that the table stays
// within kMaxHuzasok. With 2 drawings per row the cap is 5000, but if only 3000 more rows fit
// under kMaxHuzasok, 3000 is returned. A drawing count of zero or less is treated as 1, and the
// result is never negative.
std::int32_t VeletlenHuzasokMaximum(std::int32_t huzasokSzama, std::int32_t sorsolasokSzama)
{
    const std::int32_t max = 10000 / std::max<std::int32_t>(1, sorsolasokSzama);
    if (huzasokSzama + max > kMaxHuzasok)
        return std::max<std::int32_t>(0, kMaxHuzasok - huzasokSzama);
    return max;
}

// Builds the confirmation text for a database action from its tag. Szoveg stays empty for an
// unknown tag, and also for kAlternativMentes when the source is neither built-in nor private.
AdatbazisKerdes AdatbazisKerdesSzoveg(const AdatbazisKerdesAdatok& a)
{
    const std::string q = "\r\n\r\nBiztos felülírja az adatbázist?";
    // The warning that names the file is given only where there is a file to lose.
    std::string w = "\r\n\r\nAz adatbázis már létezik - felülírása nem visszavonható:\r\n" + a.AlternativUtvonal +
                    "\r\n\r\nSzükség esetén mentse privát adatbázisba:\r\nAdatbázis - Alternatív adatbázis - "
                    "Mentés másként" + q;
    if (!a.AlternativLetezik)
        w.clear();
    std::string mit;
    // A random overwrite keeps only the bare question, whether or not an alternative file exists.
    if (a.Tag == kVeletlenFeluliras) {
        w = q;
        mit = "véletlen számsorokkal";
    } else if (a.BeepitettVagyPrivat) {
        mit = "a " + a.AdatbazisFelirat + " tartalmával";
    }
    AdatbazisKerdes k;
    switch (a.Tag) {
    case kAlternativUj:
        k.Szoveg = "Alternatív adatbázis létrehozása" + w;
        break;
    case kAlternativMentes:
        if (a.BeepitettVagyPrivat)
            k.Szoveg = "Alternatív adatbázis felülírása " + mit + w;
        break;
    case kVeletlenFeluliras:
        k.Szoveg = "Adatbázis felülírása " + mit + w;
        break;
    case kVeletlenBovites:
        // Extending the database never carries the file warning; the row count is grouped in
        // thousands.
        k.Szoveg = "Adatbázis bővítése " + FormatThousands(a.VeletlenSorok) + " véletlen számsorral" + q;
        break;
    default:
        break;
    }
    // Mindig is set only for creating or saving an alternative database, and only when that file
    // already exists.
    k.Mindig = (a.Tag == kAlternativUj || a.Tag == kAlternativMentes) && a.AlternativLetezik;
    return k;
}

// Compares the parts a full table would hold, rows times drawings, with the parts actually
// present. A drawing counts as present when its first main column is non-zero, and a bonus number
// counts when its first bonus column is non-zero. For example, 10 rows with 2 drawings need 20; if
// 3 rows lack a second drawing, sorok is 17 and Szamsorok is set.
HianyzoReszek HianyzoReszekVizsgalata(const DrawsState& d, const GameParams& g)
{
    HianyzoReszek h;
    // A game with neither a second drawing nor bonus numbers can miss nothing, so both flags stay
    // false.
    if (!g.TobbSorsolas && !g.VanPotSzam)
        return h;
    const std::int64_t kell = std::int64_t{d.HuzasokSzama} * std::max<std::int32_t>(1, g.SorsolasokSzama);
    std::int64_t sorok = 0;
    std::int64_t pluszos = 0;
    const auto masodik = static_cast<std::size_t>(g.MasodikHuzasOszlop);
    // Columns 0 to 2 hold serial, year and week, and main numbers start at 3. pot1 is therefore
    // the first bonus column of the first drawing, and pot2 is the same offset taken from the
    // second drawing's start column.
    const auto pot1 = static_cast<std::size_t>(3 + g.HuzottFoSzamok);
    const auto pot2 = static_cast<std::size_t>(g.MasodikHuzasOszlop + g.HuzottFoSzamok);
    for (const TTombInt1D& sor : d.Huzasok) {
        // Columns past the row's end read as 0, so a short row counts its absent parts as missing.
        auto at = [&](std::size_t c) { return c < sor.size() ? sor[c] : 0; };
        ++sorok;
        if (g.TobbSorsolas && at(masodik) > 0)
            ++sorok;
        if (g.VanPotSzam) {
            pluszos += at(pot1) > 0 ? 1 : 0;
            if (g.TobbSorsolas)
                pluszos += at(pot2) > 0 ? 1 : 0;
        }
    }
    h.Szamsorok = g.TobbSorsolas && sorok < kell;
    h.PluszSzamok = g.VanPotSzam && pluszos < kell;
    return h;
}

std::string MasodikFeltoltesKerdes(std::int32_t tag)
{
    if (tag == kVeletlenFeluliras)
        return "Kitölti véletlen számokkal a hiányzó számsorok helyét?";
    return "Kitölti véletlen számokkal a 2. számsorokat?";
}

std::string PluszFeltoltesKerdes(std::int32_t tag)
{
    if (tag == kVeletlenFeluliras)
        return "Kitölti véletlen számokkal a hiányzó plusz számok helyét?";
    return "Kitölti véletlen számokkal a plusz számokat?";
}

// Appends darab rows with zero numbers, each carrying the given year and week. Serials continue
// the count, so after 5 rows the new ones are numbered 6, 7 and so on. A negative count, or one
// that would pass kMaxHuzasok, returns false and leaves d untouched; darab 0 succeeds and changes
// only the column count and last index.
bool VeletlenHuzasokHozzaadasa(DrawsState& d, const GameParams& g, std::int32_t darab, std::int32_t ev,
                               std::int32_t het)
{
    if (darab < 0 || d.HuzasokSzama + darab > kMaxHuzasok)
        return false;
    // A table without a column count takes the game's width: drawn numbers plus the three leading
    // columns.
    const std::int32_t oszlopok = d.Oszlopszam > 0 ? d.Oszlopszam : g.HuzottSzamok + 3;
    d.Oszlopszam = oszlopok;
    d.Huzasok.reserve(static_cast<std::size_t>(d.HuzasokSzama + darab));
    for (std::int32_t i = 0; i < darab; ++i) {
        TTombInt1D sor(static_cast<std::size_t>(oszlopok), 0);
        sor[0] = d.HuzasokSzama + 1;
        sor[1] = ev;
        sor[2] = het;
        d.Huzasok.push_back(std::move(sor));
        ++d.HuzasokSzama;
    }
    // The last index is 0 both for an empty table and for one row.
    d.HuzasokUtolsoIndex = d.HuzasokSzama > 0 ? d.HuzasokSzama - 1 : 0;
    return true;
}

namespace {

// `db` distinct values in lo..hi (inclusive) that are not in `kizart`,
// chosen among the free values so the draw always ends.
std::vector<std::int32_t> kulonbozo(std::int32_t db, std::int32_t lo, std::int32_t hi,
                                    const std::vector<std::int32_t>& kizart, const VeletlenFn& veletlen)
{
    // Lists every value in lo..hi that is not excluded. Each pick then takes the value at index
    // veletlen(n) and removes it, so values never repeat and the loop always ends. Example: with
    // lo 1, hi 5 and 2 excluded, the free list is {1,3,4,5}, and a random 2 picks 4. When fewer
    // free values remain than db, fewer are returned; db of zero or less returns none.
    std::vector<std::int32_t> szabad;
    for (std::int32_t v = lo; v <= hi; ++v)
        if (std::find(kizart.begin(), kizart.end(), v) == kizart.end())
            szabad.push_back(v);
    std::vector<std::int32_t> ki;
    for (std::int32_t i = 0; i < db && !szabad.empty(); ++i) {
        const std::int32_t n = static_cast<std::int32_t>(szabad.size());
        // Clamping keeps an out-of-range result from the random function inside the free list.
        const std::int32_t j = std::clamp<std::int32_t>(veletlen(n), 0, n - 1);
        ki.push_back(szabad[static_cast<std::size_t>(j)]);
        szabad.erase(szabad.begin() + j);
    }
    std::sort(ki.begin(), ki.end());
    return ki;
}

// One drawing from column c0: main numbers, extra-pool numbers, then `pot`
// bonus numbers.
void huzasKitoltes(TTombInt1D& sor, std::size_t c0, const GameParams& g, std::int32_t pot, const VeletlenFn& veletlen)
{
    // Main numbers come from 1..keszlet, and when FoSzamKeszlet is not set keszlet is the whole
    // OsszesSzam range. Extra-pool numbers come from keszlet+1..OsszesSzam. Bonus numbers come
    // from the main range but exclude this drawing's main numbers. Each group is sorted and
    // written one after another from column c0, and values past the row's end are dropped.
    const std::int32_t foSzamok = g.HuzottFoSzamok - g.PluszSzamDb;
    const std::int32_t keszlet = g.FoSzamKeszlet > 0 ? g.FoSzamKeszlet : g.OsszesSzam;
    const std::vector<std::int32_t> fo = kulonbozo(foSzamok, 1, keszlet, {}, veletlen);
    const std::vector<std::int32_t> plusz =
        g.VanPluszSzam ? kulonbozo(g.PluszSzamDb, keszlet + 1, g.OsszesSzam, {}, veletlen) : std::vector<std::int32_t>{};
    const std::vector<std::int32_t> potSzamok = kulonbozo(pot, 1, keszlet, fo, veletlen);
    std::size_t c = c0;
    auto ir = [&](const std::vector<std::int32_t>& v) {
        for (std::int32_t x : v)
            if (c < sor.size())
                sor[c++] = x;
    };
    ir(fo);
    ir(plusz);
    // Declined bonus numbers stay empty.
    for (std::int32_t i = 0; i < g.PotSzamok && pot == 0; ++i)
        if (c < sor.size())
            sor[c++] = 0;
    ir(potSzamok);
}

}  // namespace

// Overwrites each row from ElsoSor (at least 0) to the end. The stop token is checked once per
// row, so a stop returns false with earlier rows already rewritten. SorIndex, when given,
// publishes the current row with relaxed ordering for progress display only.
bool VeletlenSzamsorGeneralasa(DrawsState& d, const GameParams& g, const VeletlenGeneralas& p,
                               const VeletlenFn& veletlen)
{
    const auto pot1 = static_cast<std::size_t>(3 + g.HuzottFoSzamok);
    const auto masodik = static_cast<std::size_t>(g.MasodikHuzasOszlop);
    const auto pot2 = static_cast<std::size_t>(g.MasodikHuzasOszlop + g.HuzottFoSzamok);
    for (std::int32_t r = std::max<std::int32_t>(0, p.ElsoSor); r < d.HuzasokSzama; ++r) {
        if (p.Leallitas.stop_requested())
            return false;
        if (p.SorIndex)
            p.SorIndex->store(r, std::memory_order_relaxed);
        TTombInt1D& sor = d.Huzasok[static_cast<std::size_t>(r)];
        auto at = [&](std::size_t c) { return c < sor.size() ? sor[c] : 0; };
        // Bonus presence and second-drawing presence are read before huzasKitoltes overwrites the
        // row, so the decision reflects the row as it stood. Without PluszFeltoltes, a drawing
        // whose bonus column was empty gets no bonus numbers.
        std::int32_t pot = g.VanPotSzam ? g.PotSzamok : 0;
        if (!p.PluszFeltoltes && at(pot1) == 0)
            pot = 0;
        const bool vanMasodik = g.TobbSorsolas && at(masodik) > 0;
        std::int32_t pot2Db = g.VanPotSzam ? g.PotSzamok : 0;
        if (!p.PluszFeltoltes && at(pot2) == 0)
            pot2Db = 0;
        huzasKitoltes(sor, 3, g, pot, veletlen);
        // A second drawing is drawn where the row has one, and where it has
        // none only when filling was asked for.
        if (g.TobbSorsolas && (p.MasodikFeltoltes || vanMasodik))
            huzasKitoltes(sor, masodik, g, pot2Db, veletlen);
    }
    return true;
}

// Drops the last four characters of the file name, which removes a dot and a three-letter
// extension such as ".csv" or ".txt", then places name.pdb under the private folder's game folder.
// A name of four characters or fewer becomes just ".pdb".
std::string ImportCelUtvonal(const std::string& privateKonyvtar, const std::string& jatekMappa,
                             const std::string& importAllomany)
{
    std::string nev = std::filesystem::path(importAllomany).filename().string();
    nev = nev.size() > 4 ? nev.substr(0, nev.size() - 4) : std::string();
    return (std::filesystem::path(privateKonyvtar) / jatekMappa / (nev + ".pdb")).string();
}

// Parses the import file with the same line parser used for updates. The Iras callback captures
// the finished image into e.Kep instead of writing a file. On failure the message names the bad
// line, 1-based, with its text and what such a line must hold.
HuzasImportEredmeny HuzasokImportBeolvasasa(const std::string& importAllomany, const GameParams& g, std::int32_t ev,
                                       std::int32_t ho, std::int32_t nap)
{
    HuzasImportEredmeny e;
    std::vector<std::string> sorok;
    if (!AllomanySorai(importAllomany, sorok)) {
        e.Uzenet = "Hiba történt: " + importAllomany + " megnyitása.";
        return e;
    }
    // Blank lines closing the file are no draws.
    while (!sorok.empty() && sorok.back().find_first_not_of(" \t") == std::string::npos)
        sorok.pop_back();
    // A file of no draws would make an empty database that looks imported.
    if (sorok.empty()) {
        e.Uzenet = ImportHibaUzenet(importAllomany);
        return e;
    }
    // The file is a database of the game as it draws, whatever draw size a
    // user's database loaded before gave it.
    GameParams jatek = g;
    SorsolasMeretVisszaallitas(jatek);
    FrissitesKornyezet k;
    k.Jatek = &jatek;
    k.AdatbazisUtvonal = importAllomany;
    k.FajlNev = importAllomany;
    k.AdatbazisTipus = false;
    k.Ma = Datum{ev, ho, nap};
    // The parser's write step only copies the image, so nothing reaches the disk until
    // HuzasokImportIrasa.
    k.Iras = [&e](const std::vector<std::uint8_t>& kep) {
        e.Kep = kep;
        return true;
    };
    const FrissitesEredmeny r = HuzasokFrissitesKenoHU(k, sorok, 0, true);
    if (r.Siker) {
        e.Siker = true;
        e.Huzasok = r.KilepesGombTag;
        return e;
    }
    // Clears any image captured before the failure, so an unsuccessful result never carries data.
    e.Kep.clear();
    e.Uzenet = ImportHibaUzenet(importAllomany);
    // HibasSor is used as an index into sorok only when it lies within the read lines.
    if (r.HibasSor >= 0 && r.HibasSor < static_cast<std::int32_t>(sorok.size())) {
        // After the first line of a user's Keno or 5/40 file a line holds as
        // many numbers as that one: the message asks for that many.
        GameParams leirt = jatek;
        std::string megjegyzes;
        if (r.ImportHuzasMeret > 0) {
            SorsolasMeretBeallitas(leirt, r.ImportHuzasMeret, r.ImportHuzasMeret);
            if (r.ImportSorSzamai >= 0)
                megjegyzes = importSorMeretMegjegyzes(r.ImportSorSzamai, r.ImportHuzasMeret);
        } else if (r.ImportElsoSorMax > 0) {
            // The first line itself sets the draw: the message says what it
            // may hold.
            SorsolasMeretBeallitas(leirt, r.ImportElsoSorMax, r.ImportElsoSorMax);
            if (r.ImportSorSzamai >= 0)
                megjegyzes = importElsoSorMegjegyzes(r.ImportSorSzamai, r.ImportElsoSorMin, r.ImportElsoSorMax);
        }
        e.Uzenet += importHibasSor(r.HibasSor + 1, sorok[static_cast<std::size_t>(r.HibasSor)],
                                   importSorLeiras(leirt, true, r.ImportElsoSorMin), megjegyzes);
    }
    return e;
}

// Copies the draw count in every case. Parent directories are created first, and their errors are
// ignored through ec, so such a problem surfaces as a failed write. The image is written
// atomically, and only when the read succeeded.
HuzasImportEredmeny HuzasokImportIrasa(const HuzasImportEredmeny& beolvasott, const std::string& cel)
{
    HuzasImportEredmeny e;
    e.Huzasok = beolvasott.Huzasok;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(cel).parent_path(), ec);
    if (!beolvasott.Siker || !writeFileAtomic(cel, beolvasott.Kep)) {
        e.Uzenet = kAdatbazisMentesHiba;
        return e;
    }
    e.Siker = true;
    return e;
}

}  // namespace kvx
