/*
 * Builds the contents of the program's message boxes. A fixed table maps each box routine to its
 * title, type, buttons, fallback result, beep and system-box flags, and small helpers turn a
 * button bit set into captions, results and display order. The other functions build Hungarian
 * message texts from pieces, such as file errors, import-line diagnostics and extra-number history
 * notes, and separate paragraphs with CRLF pairs. The last group is plain arithmetic for the
 * program's own dialog: label width, scale, button centring and a fit check. These take measured
 * sizes as integers, so the window code can call them in any order and tests need no window.
 */
#include "app/messages.h"

#include <algorithm>
#include <cmath>

#include "app/game_table.h"
#include "common/text_codec.h"

namespace kvx {

namespace {

// Two levels are needed: the outer macro expands its argument first, so
// KVX_STR(KAVAREX_VERSION_MAJOR) gives the defined value as a string literal rather than the
// macro's name.
#define KVX_STR2(x) #x
#define KVX_STR(x) KVX_STR2(x)

}  // namespace

std::string UzenetBeallitasok::defaultVerzioSzoveg()
{
    // Adjacent string literals join at compile time into one dotted four-part string, so the build
    // must define all four KAVAREX_VERSION_* macros.
    return KVX_STR(KAVAREX_VERSION_MAJOR) "." KVX_STR(KAVAREX_VERSION_MINOR) "." KVX_STR(
        KAVAREX_VERSION_PATCH) "." KVX_STR(KAVAREX_VERSION_TWEAK);
}

UzenetLeiras uzenetLeiras(UzenetRutin rutin)
{
    // Only JovahagyasKerdes and IgenNemMegseKerdes carry a beep value; every other routine uses
    // -1. AlapEredmeny is set per routine and is not always the last button's result: HibaKerdes
    // shows Igen and Nem but answers mrYes.
    switch (rutin) {
    case UzenetRutin::HibaUzenet:
        return {" Hiba", UzenetTipus::Hiba, GombOk, mrOk, -1, 0x10};
    case UzenetRutin::HibaKerdes:
        return {" Hiba", UzenetTipus::Hiba, GombIgen | GombNem, mrYes, -1, 0x114};
    case UzenetRutin::FigyelmeztetoKerdes:
        return {" Figyelmeztetés", UzenetTipus::Figyelmeztetes, GombIgen | GombNem, mrYes, -1,
                0x134};
    case UzenetRutin::FigyelmeztetoUzenet:
        return {" Figyelmeztetés", UzenetTipus::Figyelmeztetes, GombOk, mrOk, -1, 0x30};
    case UzenetRutin::JovahagyasKerese:
        return {" Jóváhagyás kérése", UzenetTipus::Jovahagyas, GombIgen | GombNem, mrYes, -1,
                0x124};
    case UzenetRutin::JovahagyasKerdes:
        return {" Jóváhagyás kérése", UzenetTipus::Jovahagyas, GombIgen | GombNem, mrYes, 4,
                0x124};
    case UzenetRutin::IgenNemMegseKerdes:
        return {" Jóváhagyás kérése", UzenetTipus::Jovahagyas, GombIgen | GombNem | GombMegse,
                mrCancel, 3, 0x223};
    case UzenetRutin::InformacioUzenet:
        return {" Információ", UzenetTipus::Informacio, GombOk, mrOk, -1, 0x40};
    case UzenetRutin::HasznosInformacio:
        return {" Hasznos információ", UzenetTipus::Informacio, GombIgen | GombNem, mrYes, -1,
                0x144};
    }
    // Reached only for a value outside the enumerators, such as a cast integer. It falls back to
    // the plain error box, so every caller gets a filled description.
    return {" Hiba", UzenetTipus::Hiba, GombOk, mrOk, -1, 0x10};
}

const char* gombFelirat(UzenetGomb gomb)
{
    switch (gomb) {
    case GombIgen: return "Igen";
    case GombNem: return "Nem";
    case GombOk: return "OK";
    case GombMegse: return "Mégse";
    }
    // A value that is not exactly one button bit, such as a combined set, gets an empty caption.
    return "";
}

int gombEredmeny(UzenetGomb gomb)
{
    switch (gomb) {
    case GombIgen: return mrYes;
    case GombNem: return mrNo;
    case GombOk: return mrOk;
    case GombMegse: return mrCancel;
    }
    // Anything that is not a single button counts as Cancel.
    return mrCancel;
}

namespace {
// Yes, No, OK, Cancel. Both the counting and the indexing helpers walk this array, so reordering
// it changes which button is last and therefore what sikertelenEredmeny answers.
constexpr std::array<UzenetGomb, 4> kGombSorrend = {GombIgen, GombNem, GombOk, GombMegse};
}

int gombokSzama(std::uint16_t gombok)
{
    int n = 0;
    for (UzenetGomb g : kGombSorrend)
        if (gombok & g) ++n;
    return n;
}

// Returns the index-th set bit in display order; for GombIgen|GombMegse, index 1 is GombMegse. An
// index at or past the count, or a negative one, never matches n and falls through to GombOk.
UzenetGomb gombSorrendben(std::uint16_t gombok, int index)
{
    int n = 0;
    for (UzenetGomb g : kGombSorrend) {
        if (!(gombok & g)) continue;
        if (n == index) return g;
        ++n;
    }
    return GombOk;
}

// Traced: Igen|Nem gives two buttons, the last is Nem, so the answer is mrNo; Ok alone gives mrOk;
// an empty set gives mrCancel without looking up the order.
int sikertelenEredmeny(std::uint16_t gombok)
{
    const int n = gombokSzama(gombok);
    if (n == 0) return mrCancel;
    return gombEredmeny(gombSorrendben(gombok, n - 1));
}

const char* const kEmlekeztetoKerdes = "Erre legközelebb is emlékeztesse a program?";
const char* const kMegnyitasTipp =
    "Elsőként azt a könyvtárat nyitja meg a program, ahonnan utoljára töltötte be az aktuális játék "
    "állományát.\r\nAmennyiben ez az útvonal nem felel meg, zárja be a Megnyitás ablakot és nyissa azt meg újra - "
    "vagy válassza/jelölje ki az útvonalat.\r\n\r\nMinden egyéb esetben, az aktuális játék könyvtára lesz "
    "alapértelmezett.";
const char* const kMentesTipp =
    "Elsőként azt a könyvtárat nyitja meg a program, ahova utoljára mentette az aktuális játék "
    "állományát.\r\nAmennyiben ez az útvonal nem felel meg, zárja be a Mentés ablakot és nyissa azt meg újra - "
    "vagy válassza/jelölje ki az útvonalat.\r\n\r\nMinden egyéb esetben, az aktuális játék könyvtára lesz "
    "alapértelmezett.";

const char* const kJovahagyasTipp =
    "A Jóváhagyás kérése szolgáltatás, a programmal ismerkedő felhasználók számára lehet "
    "hasznos.\r\nA szolgáltatást a Beállítások - Általános lapon tudja engedélyezni/tiltani.";
const char* const kNemErhetoEl = "Ez a funkció még nem érhető el.";

std::string hasznosInformacioSzoveg(const std::string& tipp, bool rendszerDoboz)
{
    // The system box gets three empty lines between the tip and the question. The own dialog gets
    // one, then an empty line after the question, the same tail sajatDobozSzoveg adds to other
    // messages.
    if (rendszerDoboz) return tipp + "\r\n\r\n" + "\r\n\r\n" + kEmlekeztetoKerdes;
    return tipp + "\r\n\r\n" + kEmlekeztetoKerdes + "\r\n\r\n";
}

std::string sajatDobozSzoveg(const std::string& uzenet) { return uzenet + "\r\n\r\n"; }

std::string ervenytelenAllomanySzoveg(const std::string& allomany, const std::string& szoveg,
                                      bool altalanos)
{
    // With altalanos the caller's szoveg is ignored in favour of the general invalid, damaged or
    // locked file sentence; either way the file name follows after an empty line.
    const std::string eleje =
        altalanos ? std::string("Érvénytelen, sérült vagy foglalt állomány - esetleg módosult a "
                                "játék számkészlete, szabályzata.")
                  : szoveg;
    return eleje + "\r\n\r\n" + allomany;
}

const char* const kNincsSzabadHely = "Nincs elég szabad hely a kiválasztott meghajtón.";
const char* const kHianyzoHuzasLista =
    "A kijelölt állomány a húzások listájára hivatkozik.\r\n\r\nA húzások listája hiányzik.";
const char* const kSerultHuzasLista =
    "Sérült vagy hiányzik a húzások listája.\r\n\r\nLetölti a húzások listáját a program "
    "honlapjáról?";
const char* const kNincsInternet = "Nincs internetkapcsolat.";

std::string allomanyHibaSzoveg(int objektum, int muvelet, const std::string& iniAllomany)
{
    std::string obj;
    // Any objektum other than 0, 1 or 2, not only 3, names the INI file, and any muvelet other
    // than 0 reads as a save.
    switch (objektum) {
    case 0: obj = "a számsor"; break;
    case 1: obj = "a variáció"; break;
    case 2: obj = "az adatbázis"; break;
    default: obj = "a " + iniAllomany; break;
    }
    const std::string muv = muvelet == 0 ? "betöltése" : "mentése";
    return "Hiba történt " + obj + " állományának " + muv + " során.";
}

std::string ujabbVerzioAllomanySzoveg(const std::string& verzioSzoveg,
                                      const std::string& allomanyVerzio)
{
    return std::string("Aktuális verzió: Kavarex Personal ") + verzioSzoveg + "\r\n\r\n" + "A " +
           "Kavarex Personal" + " " + allomanyVerzio + " verzió állományát tölti be." +
           "\r\n\r\n" +
           "Az állomány olyan adatokat tartalmazhat, amelyeket nem tud értelmezni az aktuális "
           "verzió." +
           "\r\n\r\n" +
           "Javaslat: Frissítse a programot. Kattintson az Internet - Új verzió keresése menüpontra";
}

std::string masikJatekAllomanySzoveg(const std::string& allomany, bool hiba, int lottoIndex)
{
    std::string szoveg = "Nem az aktuális játékhoz tartozó állomány";
    // With hiba the cause is widened to a changed number set or rules and the text returns without
    // naming a game; otherwise the sentence is closed and the game name from JatekNev may follow.
    if (hiba)
        return szoveg + " - vagy módosult a játék számkészlete, szabályzata" + "\r\n\r\n" +
               allomany;
    szoveg += ".";
    if (lottoIndex >= 0 && lottoIndex <= kJatekokSzama)
        szoveg += std::string("\r\n\r\n") + "A program megkísérli betölteni: " +
                  JatekNev[static_cast<std::size_t>(lottoIndex)];
    return szoveg + "\r\n\r\n" + allomany;
}

namespace {

// "5 különböző szám 1 és 90 között"; nev is an extra pool's name (" Euro")
// or empty.
std::string szamok(int db, const std::string& nev, int also, int felso)
{
    // The word "különböző" appears only for more than one number, and nev goes before " szám": (2,
    // " Euro", 1, 12) gives "2 különböző Euro szám 1 és 12 között", while (1, "", 1, 20) gives "1
    // szám 1 és 20 között".
    return std::to_string(db) + (db > 1 ? " különböző" : "") + nev + " szám " + std::to_string(also) + " és " +
           std::to_string(felso) + " között";
}

}  // namespace

// For a draw the main count is the drawn count without extras, for a variation line it is the
// ticket count; bonus (pot) numbers and repeated drawings appear only for draws. Traced for a
// 5-of-90 draw with no extras, no bonus numbers and one drawing: "5 különböző szám 1 és 90 között,
// például: 1;2;3;4;5".
std::string importSorLeiras(const GameParams& g, bool huzas, int minimum)
{
    const int fo = huzas ? g.HuzottFoSzamokPluszNelkul : g.SzamsorFoSzamDb;
    const int plusz = g.VanPluszSzam ? g.PluszSzamDb : 0;
    const int pot = huzas ? g.PotSzamok : 0;
    // Lowest extra number as the ticket shows it: with PluszSzamEltolas 1 the pool runs from 0 to
    // PluszSzamKeszlet-1, with 0 it runs from 1 to PluszSzamKeszlet.
    const int pluszAlso = 1 - g.PluszSzamEltolas;
    // A range is described only when minimum is positive and below the main count. Minimum 10 with
    // 20 main numbers gives "minimum 10, maximum 20 különböző szám …" and an example of 1 to 10.
    const bool tartomany = minimum > 0 && minimum < fo;
    std::string leiras = (tartomany ? "minimum " + std::to_string(minimum) + ", maximum " : std::string()) +
                         szamok(fo, "", 1, g.FoSzamKeszlet);
    if (plusz > 0)
        leiras += ", majd " + szamok(plusz, g.PluszSzamNev, pluszAlso, g.PluszSzamKeszlet - g.PluszSzamEltolas);
    if (pot > 0)
        leiras += ", majd " + szamok(pot, " plusz", 1, g.FoSzamKeszlet) + " (elhagyható)";
    // A SorsolasokSzama below 1 still counts as one drawing.
    const int sorsolasok = huzas ? std::max(1, g.SorsolasokSzama) : 1;
    if (sorsolasok > 1)
        leiras += ", majd a " + std::to_string(sorsolasok) + ". sorsolás számai ugyanígy (elhagyható)";
    if (!huzas)
        leiras += ", elválasztójellel";
    // The example: the smallest numbers of each part.
    std::string pelda;
    const auto hozzaad = [&pelda](int v) {
        if (!pelda.empty()) pelda += ';';
        pelda += std::to_string(v);
    };
    for (int s = 0; s < sorsolasok; ++s) {
        for (int i = 1; i <= (tartomany ? minimum : fo); ++i) hozzaad(i);
        for (int i = 0; i < plusz; ++i) hozzaad(pluszAlso + i);
        // Bonus numbers in the example start just above the main count (fo 5, pot 1 gives 6), so
        // they never repeat a main number of the example.
        for (int i = 1; i <= pot; ++i) hozzaad(fo + i);
    }
    return leiras + ", például: " + pelda;
}

std::string importHibasSor(std::int64_t sor, std::string_view szoveg, const std::string& leiras,
                           const std::string& megjegyzes)
{
    constexpr std::size_t kMaxKarakter = 60;
    // The counting loop treats the converted text as UTF-8 and skips continuation bytes
    // (10xxxxxx), so a multibyte letter counts as one character.
    std::string idezet = toUtf8Detect(szoveg);
    std::size_t karakterek = 0, vag = std::string::npos;
    for (std::size_t i = 0; i < idezet.size(); ++i) {
        if ((static_cast<unsigned char>(idezet[i]) & 0xC0) == 0x80) continue;
        // vag becomes the byte where the 61st character starts, so the cut never splits a
        // multibyte character and the ellipsis follows exactly 60 characters.
        if (++karakterek > kMaxKarakter) {
            vag = i;
            break;
        }
    }
    if (vag != std::string::npos) idezet = idezet.substr(0, vag) + "…";
    // An empty line, or one of only spaces and tabs, is reported as "üres" instead of an empty
    // quote.
    const bool ures = idezet.find_first_not_of(" \t") == std::string::npos;
    return "\r\n\r\n" + std::to_string(sor) + ". sor: " + (ures ? std::string("üres") : "„" + idezet + "”") +
           (megjegyzes.empty() ? std::string() : "\r\n" + megjegyzes) + "\r\nEgy sorban: " + leiras;
}

namespace {

std::string sorSzamai(std::int32_t db)
{
    // A count of zero or below reads as "the line holds no number".
    return db > 0 ? "A sor " + std::to_string(db) + " számot tartalmaz" : std::string("A sor nem tartalmaz számot");
}

}  // namespace

std::string importSorMeretMegjegyzes(std::int32_t sorSzamaiDb, std::int32_t huzasMeret)
{
    return sorSzamai(sorSzamaiDb) + ", az állomány 1. sora szerint egy húzás " + std::to_string(huzasMeret) +
           " számból áll.";
}

std::string importElsoSorMegjegyzes(std::int32_t sorSzamaiDb, std::int32_t minimum, std::int32_t maximum)
{
    return sorSzamai(sorSzamaiDb) + ", egy húzás minimum " + std::to_string(minimum) + ", maximum " +
           std::to_string(maximum) + " számból állhat.";
}

std::string pluszSzamTortenet(int lottoIndex, int sor)
{
    // Five games have a note, each tied to a range of draws-list rows. Games 1 and 7 use rows from
    // the threshold on, games 4, 6 and 38 use rows before it. Every other game or row gives an
    // empty string, which pluszSzamTippSzoveg treats as no note.
    if (lottoIndex < 0 || lottoIndex >= kJatekokSzama) return "";
    const std::string nev = JatekNev[static_cast<std::size_t>(lottoIndex)];
    switch (lottoIndex) {
    case 1:
        if (sor >= 795) return "2007. 30. játékhetéig sorsoltak plusz számot a " + nev + " lottón.";
        break;
    case 4:
        if (sor < 1023) return "1977. 1. játékhetétől sorsolnak plusz számot a " + nev + " lottón.";
        break;
    case 6:
        if (sor < 332) return "1995. 11. játékhetétől sorsolnak plusz számot a " + nev + " lottón.";
        break;
    case 7:
        if (sor >= 1898)
            return "1995. 11. - 2015. 39. játékhetéig sorsoltak, majd 2018. 41. játékhetétől "
                   "ismét sorsolnak plusz számot a " +
                   nev + " lottón.";
        break;
    case 38:
        if (sor < 866)
            return "2022. 20. játékhetétől 3 plusz számot sorsolnak az " + nev + " játékon.";
        break;
    default: break;
    }
    return "";
}

std::string pluszSzamTippSzoveg(bool tortenettel, bool tortenetTipp, const std::string& tortenet)
{
    std::string szoveg =
        "A SHIFT billentyűt nyomva tartva jelölhető ki plusz szám - váltóbillentyű használata "
        "nélkül, a program értelemszerűen jelöli/törli a plusz számo(ka)t.";
    // The history is added only when both flags are set and there is a note.
    if (tortenettel && tortenetTipp && !tortenet.empty()) szoveg += "\r\n\r\n" + tortenet;
    return szoveg;
}

bool befejezetlenVariacioErtesitendo(bool befejezetlenVariacio, const BontasAllapotJelzok& a)
{
    if (!befejezetlenVariacio) return false;
    // Without an unfinished variation nothing is due, whatever the run flags say; with one, any
    // single flag is enough.
    return a.BontasPause || a.Leallitott || a.BontasBefejezetlen;
}

int cimkeMaxSzelesseg(double meretSzorzo, int munkaTerSzelesseg)
{
    // Traced: scale 1.5 gives lround(744.0) = 744. A work area of 700 is narrower, so the result
    // is 700 - 40 = 660, which keeps a margin inside the work area.
    const int max = static_cast<int>(std::lround(meretSzorzo * 496));
    if (munkaTerSzelesseg < max) return munkaTerSzelesseg - 40;
    return max;
}

// For example, 1.256 becomes 125.6, rounds to 126 and gives 1.26.
double dialogusSkala(double meretSzorzo) { return std::round(meretSzorzo * 100) / 100.0; }

int gombSorEltolas(int elsoGombBal, int utolsoGombBal, int utolsoGombSzelesseg,
                   int kliensSzelesseg)
{
    // res is the right margin left after the last button; when it already equals the left margin,
    // the row is centred.
    const int res = kliensSzelesseg - (utolsoGombBal + utolsoGombSzelesseg);
    if (res == elsoGombBal) return 0;
    // Half the difference moves the row. With left 10, the last button ending at 300 and a client
    // width of 400, res is 100 and the shift is +45, leaving 55 on each side. An odd difference
    // loses its half pixel toward zero.
    return -((elsoGombBal - res) / 2);  // C++ division rounds toward zero
}

bool dialogusElfogadhato(const DialogusMeretek& m)
{
    // Any label size below 10 pixels is refused.
    if (m.CimkeTeto < 10 || m.CimkeSzelesseg < 10 || m.CimkeMagassag < 10) return false;
    if (m.DialogusSzelesseg > m.KepernyoSzelesseg || m.DialogusMagassag > m.KepernyoMagassag)
        return false;
    // The last button's bottom edge must lie within the client height.
    return m.KliensMagassag >= m.UtolsoGombAlja;
}

}  // namespace kvx
