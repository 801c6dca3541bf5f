/*
 * Turns the stored variation lines into text in one of four layouts (csv, txt, html, tmb) and
 * writes that text to a file. ExportSzoveg maps the format name to a code and builds three value
 * groups for each row: main numbers, fixed numbers and extra-pool numbers. It then appends the
 * groups in that layout, with a header and footer for html and tmb. ExportKiiras accepts only the
 * four names, writes the text through writeFileAtomic and builds the user message when that fails.
 * Number texts come from one table, built on first use and shared by every call.
 */
#include "variation/variation_export.h"

#include <cerrno>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/binary_io.h"

namespace kvx {


namespace {

// Nincs stands for any unrecognised name; ExportSzoveg returns empty text for it.
enum class Formatum { Csv, Txt, Html, Tmb, Nincs };

// Only exact lowercase names match, so "CSV" yields Nincs.
Formatum formatumKod(const std::string& f)
{
    if (f == "csv") return Formatum::Csv;
    if (f == "txt") return Formatum::Txt;
    if (f == "html") return Formatum::Html;
    if (f == "tmb") return Formatum::Tmb;
    return Formatum::Nincs;
}

// Decimal and two-wide ("%2s") texts of every byte value.
struct SzamSzovegek {
    // Slot v + 255 holds value v: -255 is slot 0 and 255 is slot 510, and slot 511 stays empty. In
    // ketjegyu a one-character text gets a leading space: 7 gives " 7", while 12 and -3 keep their
    // text.
    std::array<std::string, 512> decimalis, ketjegyu;  // values -255 .. 255
    SzamSzovegek()
    {
        for (int v = -255; v <= 255; ++v) {
            std::string s = std::to_string(v);
            decimalis[static_cast<std::size_t>(v + 255)] = s;
            ketjegyu[static_cast<std::size_t>(v + 255)] = s.size() < 2 ? " " + s : s;
        }
    }
    // Values outside -255..255 are clamped before lookup, so 300 prints as "255".
    const std::string& d(int v) const { return decimalis[static_cast<std::size_t>(std::clamp(v, -255, 255) + 255)]; }
    const std::string& k(int v) const { return ketjegyu[static_cast<std::size_t>(std::clamp(v, -255, 255) + 255)]; }
};

// A function-local static is built once, on the first call; C++ makes that first initialisation
// thread-safe.
const SzamSzovegek& szamSzovegek()
{
    static const SzamSzovegek s;
    return s;
}

}  // namespace

std::string ExportSzoveg(const VariationStore& t, const SzamListak& l, const GameParams& g, const std::string& formatum,
                         const ExportFejlec& fejlec)
{
    const Formatum f = formatumKod(formatum);
    if (f == Formatum::Nincs)
        return {};
    const SzamSzovegek& sz = szamSzovegek();
    const std::string crlf = "\r\n";
    std::string ki;

    const int W = t.BontMatrixSorHossz;
    // k is the variation size clamped to the row width. kf is the main-number part, and it equals
    // k when the game has no extra number.
    const int k = std::clamp(l.VariacioMeret, 0, W);
    const int kf = g.VanPluszSzam ? std::clamp(l.VariacioFoMeret, 0, k) : k;
    const int fixDb = l.FixSzamDb();
    // When the first draw serial is non-negative, the rows hold the numbers themselves rather than
    // indexes into the selection.
    const bool huzasokbol = !t.BontHuzasSorszam.empty() && t.BontHuzasSorszam[0] >= 0;
    // This offset is subtracted from extra-pool values so they print in their own pool's
    // numbering. For example, with FoSzamKeszlet 90 and PluszSzamEltolas 0, a stored 92 prints as
    // 2.
    const int eltolas = g.FoSzamKeszlet + g.PluszSzamEltolas;
    // The row count never goes past the allocated matrix size.
    const std::int32_t sorDb = std::min(t.BontSzelvszam, t.BontMatrixMeret);

    if (f == Formatum::Html) {
        // The generator meta line carries the variation's version and the short form of its date.
        const std::string gen = "Kavarex Personal " + fejlec.VariacioVerzio + " - " + RovidDatum(fejlec.VariacioDatum);
        const std::size_t jatek = static_cast<std::size_t>(std::clamp(g.LottoIndex, 0, kJatekokSzama));
        for (const std::string& s : {std::string("<!DOCTYPE HTML>"), std::string("<html>"), std::string("<head>"),
                                     "<meta name=\"generator\" content=\"" + gen + "\" />",
                                     std::string("<meta charset=\"utf-8\">"),
                                     "<title>" + std::string(JatekNev[jatek]) + "</title>",
                                     std::string("<style type=\"text/css\"> ol li {font-family:\"Courier New\", "
                                                 "Courier, monospace; white-space:pre; font-size:14px; "
                                                 "margin-left:30px;}</style>"),
                                     std::string("</head>"), std::string("<body>"), std::string("<ol>")})
            ki += s + crlf;
    } else if (f == Formatum::Tmb) {
        // tmb output is one "Array(" ... ");" expression: the values of all rows are
        // comma-separated, with no line break between rows.
        ki = "Array(";
    }
    // Typical line of up to ~50 characters.
    ki.reserve(ki.size() + static_cast<std::size_t>(sorDb) * static_cast<std::size_t>(k + fixDb) *
                               (f == Formatum::Csv || f == Formatum::Tmb ? 3 : 5) +
               static_cast<std::size_t>(sorDb) * (f == Formatum::Html ? 16 : 2) + 64);

    // The three group buffers are sized once and overwritten for each row.
    std::vector<int> fo(static_cast<std::size_t>(kf)), fix(static_cast<std::size_t>(fixDb)),
        extra(static_cast<std::size_t>(k - kf));
    for (std::int32_t r = 0; r < sorDb; ++r) {
        const std::uint8_t* sor = t.sor(r);
        // In draw mode the byte is the number. Otherwise it indexes KijeloltSzamok, and an index
        // past its end yields 0.
        auto ertek = [&](int j) -> int {
            if (huzasokbol)
                return sor[j];
            const std::uint8_t i = sor[j];
            return i < l.KijeloltSzamok.size() ? l.KijeloltSzamok[i] : 0;
        };
        for (int j = 0; j < kf; ++j)
            fo[static_cast<std::size_t>(j)] = ertek(j);
        // In draw mode the fixed numbers come from the columns after k, with 0 past the row width.
        // Otherwise every row gets the same FixSzamok.
        for (int j = 0; j < fixDb; ++j) {
            if (huzasokbol)
                fix[static_cast<std::size_t>(j)] = k + j < W ? sor[k + j] : 0;
            else
                fix[static_cast<std::size_t>(j)] = l.FixSzamok[static_cast<std::size_t>(j)];
        }
        for (int j = kf; j < k; ++j)
            extra[static_cast<std::size_t>(j - kf)] = ertek(j) - eltolas;

        switch (f) {
        // Values are joined by semicolons with no trailing separator. For example, main 3, 17, 45
        // and extra 2 give "3;17;45;2\r\n".
        case Formatum::Csv: {
            bool elso = true;
            auto tesz = [&](int v) {
                if (!elso)
                    ki += ';';
                elso = false;
                ki += sz.d(v);
            };
            for (int v : fo) tesz(v);
            for (int v : fix) tesz(v);
            for (int v : extra) tesz(v);
            ki += crlf;
            break;
        }
        case Formatum::Txt:
        case Formatum::Html: {
            const bool html = f == Formatum::Html;
            // The txt row for the same values is " 3 - 17 - 45 -  2". Html wraps the row in <li>,
            // puts each fixed number in its own <em>, and uses three spaces instead of " - "
            // before the extra group.
            if (html)
                ki += "<li>  ";
            for (std::size_t j = 0; j < fo.size(); ++j) {
                ki += sz.k(fo[j]);
                // A separator follows the last main number only when fixed numbers come after it.
                // The extra group adds its own leading separator.
                if (j + 1 < fo.size() || !fix.empty())
                    ki += " - ";
            }
            for (std::size_t j = 0; j < fix.size(); ++j) {
                const bool utolso = j + 1 == fix.size();
                if (html) {
                    ki += "<em>";
                    ki += sz.k(fix[j]);
                    if (!utolso)
                        ki += " - ";
                    ki += "</em>";
                } else {
                    ki += sz.k(fix[j]);
                    if (!utolso)
                        ki += " - ";
                }
            }
            // The extra group and its leading separator are written only for games that have an
            // extra number.
            if (g.VanPluszSzam) {
                ki += html ? "   " : " - ";
                for (std::size_t j = 0; j < extra.size(); ++j) {
                    if (j > 0)
                        ki += " - ";
                    ki += sz.k(extra[j]);
                }
            }
            if (html)
                ki += "</li>";
            ki += crlf;
            break;
        }
        case Formatum::Tmb:
            // Each value is followed by a comma; the final comma is removed after the loop.
            for (int v : fo) (ki += sz.d(v)) += ',';
            for (int v : fix) (ki += sz.d(v)) += ',';
            for (int v : extra) (ki += sz.d(v)) += ',';
            break;
        case Formatum::Nincs: break;
        }
    }
    if (f == Formatum::Html) {
        ki += "</ol>" + crlf + "</body>" + crlf + "</html>" + crlf;
    } else if (f == Formatum::Tmb) {
        // With no rows the text is still "Array(", so nothing is popped and the result is
        // "Array();".
        if (ki.back() == ',')
            ki.pop_back();  // the last ","
        ki += ");" + crlf;
    }
    return ki;
}

// An unknown format fails before any write and gives the message without a cause. A failed write
// appends the text MentesHibaOka gives for errno, when that text is not empty.
bool ExportKiiras(const std::string& nev, const std::string& formatum, const VariationStore& t, const SzamListak& l,
                  const GameParams& g, const ExportFejlec& fejlec, std::string& uzenet)
{
    const bool ismert = formatum == "csv" || formatum == "txt" || formatum == "html" || formatum == "tmb";
    if (!ismert || !writeFileAtomic(nev, ExportSzoveg(t, l, g, formatum, fejlec))) {
        const std::string ok = ismert ? MentesHibaOka(errno) : std::string();
        uzenet = "Nem sikerült létrehozni az állományt.\r\n\r\n" + nev;
        if (!ok.empty())
            uzenet += "\r\n\r\n" + ok;
        return false;
    }
    return true;
}

}  // namespace kvx
