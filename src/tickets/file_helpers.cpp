/*
 * Builds the pipe-separated label|pattern filter strings of the open and save dialogs, and splits
 * them into pairs. It picks the dialog's title, filter and default extension, then maps the chosen
 * filter index and the name's last three letters to what is opened or saved. It also composes an
 * automatic file name from the selection and variation settings, and reports free disk space. The
 * open, create and close helpers share one FILE* held in KozosAllomanyAllapot: each open or create
 * first closes the handle already held, and the destructor closes whatever is left.
 */
#include "tickets/file_helpers.h"

#include "common/binary_io.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace kvx {

const char* const kSzamsorSzuro = "Számsor állománya (*.tip)|*.tip";
const char* const kVariacioSzuro =
    "Variáció állománya (*.top)|*.top|Variáció export állománya csv (*.csv)|*.csv|Variáció export állománya txt "
    "(*.txt)|*.txt|Variáció export állománya html (*.html)|*.html|Variáció export állománya fejlesztői "
    "(*.tmb)|*.tmb";
const char* const kMegnyitasSzuro =
    "Számsor állománya (*.tip)|*.tip|Variáció állománya (*.top)|*.top|Variáció import állománya (*.csv)|*.csv|"
    "Variáció import állománya (*.txt)|*.txt";

// The number-sequence entry comes first, so in the combined filter index 1 is .tip, index 2 is
// .top and the export formats follow one place later than in kVariacioSzuro.
std::string MentesSzuro() { return std::string(kSzamsorSzuro) + "|" + kVariacioSzuro; }

std::vector<SzuroElem> SzuroElemek(const std::string& szuro)
{
    std::vector<std::string> reszek;
    std::size_t p = 0;
    for (;;) {
        const std::size_t q = szuro.find('|', p);
        // When no '|' follows, substr with npos takes the rest of the string, so the last piece is
        // never lost.
        reszek.push_back(szuro.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    std::vector<SzuroElem> r;
    // Consecutive pieces pair up as label and pattern; an odd trailing piece is dropped. For
    // "A|*.a|B" this gives one pair, and an empty string gives none.
    for (std::size_t i = 0; i + 1 < reszek.size(); i += 2) r.push_back({reszek[i], reszek[i + 1]});
    return r;
}

MentesBeallitas MentesDialogusBeallitas(const std::string& fajta, std::int64_t bontMatrixMeret)
{
    // The last field is the 1-based filter index to preselect: 2 in the combined filter lands on
    // the first variation entry, just as 1 does in the variation-only filter.
    if (fajta == "top" && bontMatrixMeret > 0) return {kVariacioMentesCim, kVariacioSzuro, "top", 1};
    if (fajta.empty() && bontMatrixMeret > 0) return {kAllomanyMentesCim, MentesSzuro(), "top", 2};
    return {kSzamsorMentesCim, kSzamsorSzuro, "tip", 1};
}

std::string AutomatikusNev(const AutomatikusNevAdatok& a)
{
    // For 10 main numbers, 2 plus numbers, 3 fixed numbers and no variation this yields
    // "10+2+3f_sz_".
    std::string s = std::to_string(a.KijeloltFoSzamDb);
    if (a.VanPluszSzam) {
        s += '+';
        s += std::to_string(a.KijeloltPluszSzamDb);
    }
    if (a.FixSzamDb > 0) {
        s += '+';
        s += std::to_string(a.FixSzamDb);
        s += "f_";
    }
    s += "sz_";
    if (a.Variacio) {
        s += std::to_string(a.BontMatrixMeret);
        if (a.VeletlenSzamsorok) s += "v";
        s += "szs";
        if (!a.TulirasBont) {
            s += '_';
            s += std::to_string(a.Hibapont);
            s += 'h';
        }
        if (a.GyakorisagiEloszlas) s += "_Gy";
        if (a.Optimalizalt) s += "_O";
        if (a.Optimalizalas) {
            s += a.Csokkent ? "_Cs" : "_N";
            if (a.Feluliras) s += "f";
            if (a.Rendez) s += "r";
            if (a.Mod) s += "gy";
            s += 'm';
            s += std::to_string(a.Arany);
        }
        if (a.TulirasBont) {
            s += "_T";
            s += std::to_string(a.Tuliras);
            if (a.TulirasTeteles) s += "t";
            if (a.TulirasSorozat) s += "s";
        }
        // Any status other than empty or "Ready" is appended, with its first " - " turned into
        // '_'.
        if (!a.VariacioAllapot.empty() && a.VariacioAllapot != "Ready") {
            std::string allapot = a.VariacioAllapot;
            const std::size_t p = allapot.find(" - ");
            // Built anew rather than replaced in place: GCC 12 warns wrongly
            // about overlap in std::string::replace here.
            if (p != std::string::npos) allapot = allapot.substr(0, p) + '_' + allapot.substr(p + 3);
            s += '_';
            s += allapot;
        }
    }
    if (a.Peldabontas) s = "p_" + s;
    return s;
}

std::string AllomanyVegzodes(const std::string& nev)
{
    // Names shorter than three characters are lowercased whole; the dot is not checked, so "xtip"
    // also gives "tip".
    std::string v = nev.size() >= 3 ? nev.substr(nev.size() - 3) : nev;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return v;
}

namespace {

std::string kisbetus(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

MegnyitasCel MegnyitasDontes(const std::string& nev)
{
    const std::string k = kisbetus(nev);
    bool van = false;
    // A known extension must appear somewhere in the lowercased name; the last three letters then
    // decide, so "a.tip.bak" returns Egyeb.
    for (const char* e : {".tip", ".top", ".csv", ".txt"})
        if (k.find(e) != std::string::npos) van = true;
    if (!van) return MegnyitasCel::Valasszon;
    const std::string v = AllomanyVegzodes(nev);
    if (v == "top") return MegnyitasCel::Variacio;
    if (v == "tip") return MegnyitasCel::Szamsor;
    if (v == "csv" || v == "txt") return MegnyitasCel::Import;
    return MegnyitasCel::Egyeb;
}

MentesDontesEredmeny MentesDontes(const std::string& fajta, int szuroIndex, const std::string& szuro,
                                  const std::string& nev, std::int64_t bontMatrixMeret)
{
    MentesDontesEredmeny r;
    const std::string v = AllomanyVegzodes(nev);
    // With a variation present, a .tip name skips this branch and can only be saved as a number
    // sequence below.
    if (bontMatrixMeret > 0 && v != "tip") {
        // The variation entry was chosen, at index 1 alone or index 2 in the combined filter. Only
        // a .top name is accepted; otherwise r keeps its default target.
        if ((fajta == "top" && szuroIndex == 1) || (fajta.empty() && szuroIndex == 2)) {
            if (v == "top") r.Cel = MentesCel::Variacio;
            return r;
        }
        if (fajta != "tip" && szuroIndex > 1) {
            int i = szuroIndex;
            // The leading .tip entry of the combined filter shifts every index by one. For
            // example, combined index 4 becomes i = 3, which maps to "txt".
            if (szuro.find("*.tip") != std::string::npos) --i;
            static constexpr const char* kFormatum[] = {"csv", "txt", "html", "tmb"};
            if (i >= 2 && i <= 5) {
                const std::string fmt = kFormatum[i - 2];
                // "html" ends in "tml"
                if (v == fmt.substr(fmt.size() - 3)) {
                    r.Cel = MentesCel::Export;
                    r.ExportFormatum = fmt;
                }
            }
            // An export filter returns here whether or not the extension matched, so it never
            // falls through to the number-sequence case.
            return r;
        }
    }
    // A number sequence is saved only with filter index 1, a .tip name and kind "tip" or empty.
    if ((fajta == "tip" || fajta.empty()) && szuroIndex == 1 && v == "tip") r.Cel = MentesCel::Szamsor;
    return r;
}

bool VariacioMentesMegengedett(std::int64_t bontMatrixMeret) { return bontMatrixMeret <= kMaxMentettSzamsor; }

std::int64_t SzabadHely(const std::string& konyvtar)
{
    std::error_code ec;
    // An empty directory means the current one; any error returns -1, so callers can tell failure
    // from a full disk.
    const auto s = std::filesystem::space(std::filesystem::path(konyvtar.empty() ? std::string(".") : konyvtar), ec);
    if (ec) return -1;
    return static_cast<std::int64_t>(s.available);
}

int UtolsoKonyvtarFajtaja(int mod) { return std::clamp(mod, 0, 3); }

KozosAllomanyAllapot::~KozosAllomanyAllapot()
{
    if (KozosAllomany) std::fclose(KozosAllomany);
}

bool AllomanyMegnyitasa(KozosAllomanyAllapot& k, const std::string& nev, std::string& uzenet)
{
    if (k.KozosAllomany) std::fclose(k.KozosAllomany);
    // Read-write is tried first; the read-only fallback still opens files that cannot be written.
    k.KozosAllomany = RendesAllomanyFopen(nev, "r+b");
    if (!k.KozosAllomany) k.KozosAllomany = RendesAllomanyFopen(nev, "rb");
    if (k.KozosAllomany) return true;
    uzenet = "Hiba történt: " + nev + " megnyitása.";
    return false;
}

bool AllomanyLetrehozasa(KozosAllomanyAllapot& k, const std::string& nev, bool mentes, std::string& uzenet)
{
    if (k.KozosAllomany) std::fclose(k.KozosAllomany);
    // "w+b" creates the file, or empties an existing one.
    k.KozosAllomany = RendesAllomanyFopen(nev, "w+b");
    if (k.KozosAllomany) return true;
    uzenet = "Hiba történt: " + nev + (mentes ? " mentése." : " megnyitása.");
    return false;
}

bool AllomanyLezarasa(KozosAllomanyAllapot& k, const std::string& nev, std::string& uzenet)
{
    // The handle is cleared before fclose, so the state never keeps a stream that was closed or
    // failed to close; a null handle reports failure.
    std::FILE* f = k.KozosAllomany;
    k.KozosAllomany = nullptr;
    if (f && std::fclose(f) == 0) return true;
    uzenet = "Hiba történt: " + nev + " lezárása.";
    return false;
}

std::string FoglaltAllomanySzoveg(const std::string& nev)
{
    return "Foglalt állomány\r\n\r\nAz alábbi néven és útvonalon lett megnyitva:\r\n" + nev + "\r\n\r\n" +
           "Nevezze át és/vagy zárja be az állományt.";
}

bool AllomanyHozzaferheto(const std::string& nev, std::string& uzenet)
{
    std::error_code ec;
    // A name that does not exist, or whose existence cannot be checked, counts as accessible.
    if (!std::filesystem::exists(nev, ec)) return true;
    // An existing file is probed by opening it read-write and closing it again; if either step
    // fails, the busy-file text is returned.
    std::FILE* f = RendesAllomanyFopen(nev, "r+b");
    if (f && std::fclose(f) == 0) return true;
    uzenet = FoglaltAllomanySzoveg(nev);
    return false;
}

}  // namespace kvx
