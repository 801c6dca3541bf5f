/*
 * Edits the rows of the variation store by hand: it appends a block of rows, overwrites one row,
 * deletes a range of rows, and drops the last extension part. Import_Count holds the cumulative
 * part boundaries as row counts, and its last entry equals BontMatrixMeret. A range deletion
 * shifts the boundaries through Import_Count_Rendezes. UtolsoBovitmenyTorlese cuts the store back
 * to the previous boundary by reusing the range deletion. The add, replace and delete paths drop
 * the saved sort order, set SzerkesztettVariacio, and end with BontasListazasTorlesUtan.
 */
#include "variation/list_editing.h"

#include <algorithm>
#include <cstring>

#include "variation/generation_run.h"
#include "variation/store_jobs.h"

namespace kvx {

namespace {

// A zero FBontasMatrixEredetiSorok means no order is saved, because UtolsoBovitmenyTorlese treats
// the list as sorted only when this count equals the row count.
void mentettSorrendEldobasa(VariationStore& t)
{
    t.FBontasMatrixEredeti.clear();
    t.FBontasMatrixEredetiSorok = 0;
}

}  // namespace

bool BontSzamsorHozzaadasEllenorzes(const VariationStore& t, std::int64_t db, std::string& uzenet)
{
    // A negative ABSZ skips the limit. The sum is widened to 64 bits so that it cannot overflow.
    // Example: ABSZ 100, BontSzelvszam 95, db 6 gives 101 > 100, so the check fails.
    if (t.ABSZ >= 0 && static_cast<std::int64_t>(t.BontSzelvszam) + db > t.ABSZ) {
        uzenet = kSzovegTeljesVariacioFelett;
        return false;
    }
    return true;
}

void BontSorokHozzaadasa(VariationStore& t, BontasEgyseg& u, const std::uint8_t* sorok, std::int32_t db,
                         std::int32_t KijeloltSzamDb)
{
    if (db <= 0)
        return;
    mentettSorrendEldobasa(t);
    const std::int32_t c = t.BontMatrixMeret;
    // A store that holds rows but no boundaries first records its base part. Example: c=50, db=10
    // gives boundaries [50, 60].
    if (t.Import_Count.empty() && c > 0)
        t.Import_Count.push_back(c);
    if (!SetBontasMatrix(t, static_cast<std::int64_t>(c) + db, t.BontMatrixSorHossz, nullptr))
        return;
    // The new rows start at row index c, the old row count, and take db full rows.
    std::memcpy(t.sor(c), sorok, static_cast<std::size_t>(db) * static_cast<std::size_t>(t.BontMatrixSorHossz));
    t.Import_Count.push_back(t.BontMatrixMeret);
    u.BontasBovites = true;
    u.SzerkesztettVariacio = true;
    BontasListazasTorlesUtan(t, KijeloltSzamDb);
}

void BontSzamsorCsere(VariationStore& t, BontasEgyseg& u, std::int32_t m, const std::uint8_t* sor,
                      std::int32_t KijeloltSzamDb)
{
    // m is 0-based; an index outside the rows leaves the store untouched.
    if (m < 0 || m >= t.BontMatrixMeret)
        return;
    mentettSorrendEldobasa(t);
    std::memcpy(t.sor(m), sor, static_cast<std::size_t>(t.BontMatrixSorHossz));
    u.SzerkesztettVariacio = true;
    BontasListazasTorlesUtan(t, KijeloltSzamDb);
}

void Import_Count_Rendezes(VariationStore& t, std::int32_t f, std::int32_t l)
{
    TTombInt1D& b = t.Import_Count;
    // Every boundary except the last, which the caller has already set, is shifted here. One at or
    // after l moves down by d. One inside f..l-1 ends at f-1. Example: [50,60,80] with f=55, l=65
    // (d=11) gives 50, 54, and a last boundary of 69.
    const std::int32_t d = l - f + 1;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if (b[i] >= l)
            b[i] -= d;
        else if (b[i] >= f)
            b[i] = f - 1;
    }
    // Zero boundaries and equal neighbours are erased one per pass until a pass finds none.
    if (b.size() >= 2) {
        bool volt = true;
        while (volt && b.size() >= 2) {
            volt = false;
            for (std::size_t i = 0; i < b.size(); ++i) {
                if (b[i] == 0 || (i + 1 < b.size() && b[i] == b[i + 1])) {
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(i));
                    volt = true;
                    break;
                }
            }
        }
    }
    // A boundary above the row count becomes the row count and cuts off everything after it.
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] > t.BontMatrixMeret) {
            b[i] = t.BontMatrixMeret;
            b.resize(i + 1);
            break;
        }
    if (!b.empty() && b.back() < t.BontMatrixMeret)
        b.back() = t.BontMatrixMeret;
}

std::int32_t BontSzamsorTartomanyTorlese(VariationStore& t, BontasEgyseg& u, std::int32_t f, std::int32_t l,
                                         std::int32_t& BontIdegenSzamsorDb, std::int32_t KijeloltSzamDb)
{
    const std::int32_t n = t.BontMatrixMeret;
    // The range is clamped to 1..n. If nothing is left, no edit happens and a row to select is
    // returned; with n=0 that row is 1.
    f = std::max(f, 1);
    l = std::min(l, n);
    if (f > l)
        return std::max(1, std::min(f, n));
    mentettSorrendEldobasa(t);
    const std::int32_t d = l - f + 1;
    // The last boundary must hold the new row count before Import_Count_Rendezes runs, so an empty
    // list first gets one entry.
    if (t.Import_Count.empty())
        t.Import_Count.push_back(n);
    t.Import_Count.back() = n - d;
    if (l < n) {
        const std::size_t L = static_cast<std::size_t>(t.BontMatrixSorHossz);
        // The rows after l slide down to row f (index f-1). memmove is used because the source and
        // target overlap.
        std::memmove(t.sor(f - 1), t.sor(l), static_cast<std::size_t>(n - l) * L);
    }
    // BontHuzasSorszam is trimmed only while it holds exactly one entry per row.
    if (t.BontHuzasSorszam.size() == static_cast<std::size_t>(n))
        t.BontHuzasSorszam.erase(t.BontHuzasSorszam.begin() + (f - 1), t.BontHuzasSorszam.begin() + l);
    SetBontasMatrix(t, n - d, t.BontMatrixSorHossz, nullptr);
    t.BontSzelvszam = t.BontMatrixMeret;
    Import_Count_Rendezes(t, f, l);
    // A count inside the deleted range shrinks to f-1, and one beyond it drops by d. Example: f=5,
    // l=8, count 10 gives 6.
    if (BontIdegenSzamsorDb > 0 && BontIdegenSzamsorDb >= f)
        BontIdegenSzamsorDb = BontIdegenSzamsorDb < l ? f - 1 : BontIdegenSzamsorDb - d;
    u.SzerkesztettVariacio = true;
    BontasListazasTorlesUtan(t, KijeloltSzamDb);
    return t.BontMatrixMeret < f ? t.BontMatrixMeret : f;
}

bool UtolsoBovitmenyTorlese(VariationStore& t, BontasEgyseg& u, std::int32_t& BontIdegenSzamsorDb,
                            std::int32_t KijeloltSzamDb)
{
    if (!VanBovitmeny(t))
        return false;
    const std::int32_t n = t.BontMatrixMeret;
    // The extension is the rows after the boundary in the order they were
    // stored: a sorted list goes back to that order before the cut, and is
    // sorted again afterwards as the user had it.
    const bool rendezett = t.FBontasMatrixEredetiSorok > 0 && t.FBontasMatrixEredetiSorok == n;
    if (rendezett)
        BontListEredetiSorrend(t);
    // VanBovitmeny guarantees at least two boundaries, so back() exists after the pop.
    t.Import_Count.pop_back();
    const std::int32_t hatar = std::clamp(t.Import_Count.back(), 0, n);
    if (hatar < n)
        BontSzamsorTartomanyTorlese(t, u, hatar + 1, n, BontIdegenSzamsorDb, KijeloltSzamDb);
    else
        BontasListazasTorlesUtan(t, KijeloltSzamDb);
    if (rendezett && t.BontMatrixMeret > 0)
        BontListRendezes(t, 0, t.BontMatrixMeret, false);
    return true;
}

}  // namespace kvx
