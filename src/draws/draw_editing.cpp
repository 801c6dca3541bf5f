/*
 * Edits the draws table in place and keeps an undo stack of row snapshots. The *Kezdes functions
 * set MuveletKod and, for append and insert, add an empty row. AdatbazisModositas then either
 * writes HuzRekord into it or removes it again, pushes the edit when the entry form called it, and
 * resets the ranges. Undo and redo replay stack entries through the same row primitives, so every
 * path renumbers rows and moves the selection the same way. The edits share KivRekord, CelSor,
 * TorlendoSor and HuzRekord, which each start function must set before AdatbazisModositas reads
 * them.
 */
#include "draws/draw_editing.h"

#include "common/delphi_format.h"

#include <algorithm>

namespace kvx {

const char* const kTorlesTipp =
    "Kijelölt húzás törlése\r\n\r\nA törölt húzásokat az adatbázis mentéséig vonhatja vissza.\r\nLista ablaka: "
    "Eszköztár - Művelet visszavonása gomb";
const char* const kTalArModosultUzenet =
    "A beállításoknak megfelelően módosult(ak) a Találati arány feltételben kijelölt tartomány(ok).";

namespace {

// Converts a 1-based row to a vector index; callers must pass sor >= 1, since 0 would wrap to a
// huge size_t.
std::size_t ix(std::int32_t sor) { return static_cast<std::size_t>(sor - 1); }

void Szamozas(DrawsState& d, std::int32_t tol)
{
    // Starts at row 1 at the lowest, so tol 0 is harmless; a row that has no columns keeps no
    // sequence.
    for (std::int32_t r = std::max(tol, 1); r <= d.HuzasokSzama; ++r) {
        TTombInt1D& sor = d.Huzasok[ix(r)];
        if (!sor.empty())
            sor[0] = r;
    }
}

void Meretek(DrawsState& d)
{
    d.HuzasokSzama = static_cast<std::int32_t>(d.Huzasok.size());
    // Both an empty and a one-row table give last index 0.
    d.HuzasokUtolsoIndex = d.HuzasokSzama > 0 ? d.HuzasokSzama - 1 : 0;
}

void Rovid(std::int32_t& elso, std::int32_t& utolso, std::int32_t n, bool& rovidult)
{
    const std::int32_t felso = std::max(n, 1);
    if (utolso > felso) {
        utolso = felso;
        rovidult = true;
    }
    if (elso > utolso) {
        elso = utolso;
        rovidult = true;
    }
}

// Every edit ends with the whole-range step of the main-ticket and
// draws-list ranges.
void MindenHuzasTartomany(HuzSzamaState& r, std::int32_t n)
{
    // An empty table still gets the range 1..1.
    const std::int32_t u = std::max(n, 1);
    r.SetHuzSzamaElso(1);
    r.SetHuzSzamaUtolso(u);
    r.SetLHuzSzamaElso(1);
    r.SetLHuzSzamaUtolso(u);
}

void RekordToltes(THuzRekord& rek, const TTombInt1D& e, std::int32_t oszlopok)
{
    // Reset first so number bytes past the row's columns, or past the 21 of a record, end up 0.
    // Values are narrowed to the record's byte and word fields.
    rek = THuzRekord{};
    rek.Sorszam = e.empty() ? 0 : e[0];
    rek.Ev = static_cast<std::uint16_t>(e.size() > 1 ? e[1] : 0);
    rek.Het = static_cast<std::uint8_t>(e.size() > 2 ? e[2] : 0);
    for (std::int32_t c = 3; c < oszlopok && static_cast<std::size_t>(c - 3) < rek.Szamok.size(); ++c)
        rek.Szamok[static_cast<std::size_t>(c - 3)] =
            static_cast<std::uint8_t>(static_cast<std::size_t>(c) < e.size() ? e[static_cast<std::size_t>(c)] : 0);
}

// Swaps the stored modification entry with the row's current values and
// writes the entry's old content (undo and redo of a modification alike).
void ModositasCsere(HuzListaState& s, DrawsState& d, TTombInt1D& e)
{
    const std::int32_t r = e[0];
    if (r < 1 || r > d.HuzasokSzama)
        return;
    // The order matters: the entry's values go into HuzRekord before e is overwritten with the
    // row's current values. A second call therefore swaps them back.
    RekordToltes(s.HuzRekord, e, d.Oszlopszam);
    const TTombInt1D& sor = d.Huzasok[ix(r)];
    // Stops one short of e's end, so the trailing operation code survives the copy.
    for (std::size_t c = 0; c < sor.size() && c + 1 < e.size(); ++c)
        e[c] = sor[c];
    s.MuveletKod = MuveletModositas;
    s.KivRekord = r;
    RekordBeillesztes(s, d);
}

// Puts the entry's row back at its place (inserting it, or appending it
// when it lay past the end).
SzerkesztesEredmeny Visszahelyezes(HuzListaState& s, DrawsState& d, const TTombInt1D& e, HuzSzamaState& r,
                                   TalalatiAranyTartomanyok* talAr)
{
    RekordToltes(s.HuzRekord, e, d.Oszlopszam);
    const std::int32_t hol = e[0];
    // CelSor is taken before RekordBeszuras moves KivRekord to the new row.
    s.CelSor = s.KivRekord;
    // A row number past the current end (its rows were deleted since) appends instead.
    if (hol >= 1 && hol <= d.HuzasokSzama) {
        s.MuveletKod = MuveletBeszuras;
        s.TorlendoSor = hol;
        RekordBeszuras(s, d, hol);
    } else {
        s.MuveletKod = MuveletBovites;
        s.TorlendoSor = d.HuzasokSzama + 1;
        RekordBeszuras(s, d, d.HuzasokSzama + 1);
    }
    // Accepted, but not from the entry form: the row is filled and nothing is pushed.
    return AdatbazisModositas(s, d, true, false, r, talAr);
}

// Replays one undo entry. Undoing an insertion and redoing a deletion take
// the row out again; undoing a deletion and redoing an insertion put the
// saved row back; a modification swaps its values either way. False for an
// entry of unknown kind.
bool BejegyzesVisszajatszas(HuzListaState& s, DrawsState& d, TTombInt1D& e, bool visszavonas, HuzSzamaState& r,
                            TalalatiAranyTartomanyok* talAr, SzerkesztesEredmeny& x)
{
    // The operation code that RekordPMentes appended as the last value.
    const std::int32_t kod = e.back();
    bool beszurt = false;
    switch (kod) {
    case MuveletBovites:
    case MuveletBeszuras:
        beszurt = true;
        break;
    case MuveletTorles:
        break;
    case MuveletModositas:
        ModositasCsere(s, d, e);
        return true;
    default:
        return false;
    }
    // Undo of a deletion (false, true) and redo of an insertion (true, false) put the row back.
    // The other two combinations remove it.
    if (beszurt != visszavonas) {
        x = Visszahelyezes(s, d, e, r, talAr);
        return true;
    }
    const std::int32_t sor = e[0];
    s.KivRekord = sor;
    // The selection stays at the removed row's place, clamped by RekordTorles.
    s.CelSor = sor;
    RekordTorles(s, d, sor);
    x.TalArErtesites = TartomanyokRovidites(r, d.HuzasokSzama, talAr);
    MindenHuzasTartomany(r, d.HuzasokSzama);
    return true;
}

}  // namespace

void RekordBeszuras(HuzListaState& s, DrawsState& d, std::int32_t hol)
{
    // Clamped to 1..HuzasokSzama+1, so any out-of-range position inserts at the front or appends.
    hol = std::clamp(hol, 1, d.HuzasokSzama + 1);
    // At least sequence, year and week columns; the new row's sequence stays 0 until
    // RekordBeillesztes fills it.
    const std::size_t oszlopok = static_cast<std::size_t>(std::max(d.Oszlopszam, 3));
    d.Huzasok.insert(d.Huzasok.begin() + static_cast<std::ptrdiff_t>(hol - 1), TTombInt1D(oszlopok, 0));
    d.Oszlopszam = static_cast<std::int32_t>(oszlopok);
    Meretek(d);
    Szamozas(d, hol + 1);
    s.KivRekord = hol;
}

void RekordTorles(HuzListaState& s, DrawsState& d, std::int32_t hol)
{
    // Out-of-range rows are ignored and the selection is left as it was.
    if (hol < 1 || hol > d.HuzasokSzama)
        return;
    d.Huzasok.erase(d.Huzasok.begin() + static_cast<std::ptrdiff_t>(hol - 1));
    Meretek(d);
    Szamozas(d, hol);
    // Selection goes to CelSor, or to the last row when CelSor is past the end; it is 1 for an
    // empty table.
    s.KivRekord = std::clamp(s.CelSor, 1, std::max(d.HuzasokSzama, 1));
}

void RekordBeillesztes(HuzListaState& s, DrawsState& d)
{
    const std::int32_t r = s.KivRekord;
    if (r < 1 || r > d.HuzasokSzama)
        return;
    TTombInt1D& sor = d.Huzasok[ix(r)];
    // The sequence column is the row number, never the value held in HuzRekord.
    sor[0] = r;
    if (sor.size() > 1)
        sor[1] = s.HuzRekord.Ev;
    if (sor.size() > 2)
        sor[2] = s.HuzRekord.Het;
    for (std::size_t c = 3; c < sor.size(); ++c)
        sor[c] = c - 3 < s.HuzRekord.Szamok.size() ? s.HuzRekord.Szamok[c - 3] : 0;
}

// The three main ranges are shortened even without talAr, but that never makes the result true.
// Only a changed hit-ratio range counts, and only when the condition is active.
bool TartomanyokRovidites(HuzSzamaState& r, std::int32_t n, TalalatiAranyTartomanyok* talAr)
{
    bool x = false;
    Rovid(r.HuzSzamaElso, r.HuzSzamaUtolso, n, x);
    Rovid(r.LHuzSzamaElso, r.LHuzSzamaUtolso, n, x);
    Rovid(r.VariacioTesztSzamsorElso, r.VariacioTesztSzamsorUtolso, n, x);
    if (!talAr)
        return false;
    bool talAr_ = false;
    const std::size_t db = std::min(talAr->ElsoHuzas.size(), talAr->UtolsoHuzas.size());
    for (std::size_t i = 0; i < db; ++i)
        Rovid(talAr->ElsoHuzas[i], talAr->UtolsoHuzas[i], n, talAr_);
    return talAr->TalArAktiv && talAr_;
}

void RekordPMentes(HuzListaState& s, const DrawsState& d, std::int32_t sor)
{
    if (sor < 1 || sor > d.HuzasokSzama)
        return;
    // The redo steps go: a saved table among them can no longer be reached.
    if (s.MentettPoz > s.VisszavonasPoz)
        s.MentettPoz = -1;
    // The resize drops every redo entry above the position and opens one slot. At position 3 with
    // 5 entries it gives position 4 with 4 entries, and the new entry lands at index 3.
    ++s.VisszavonasPoz;
    s.VisszavonasTar.resize(static_cast<std::size_t>(s.VisszavonasPoz));
    // A snapshot of the row as it is now plus the operation code, so a modification must be pushed
    // before the row is overwritten.
    TTombInt1D e = d.Huzasok[ix(sor)];
    e.push_back(s.MuveletKod);
    s.VisszavonasTar.back() = std::move(e);
}

void RekordPTorles(HuzListaState& s)
{
    s.SzerkesztesSzamlalo = 0;
    // Swapping with an empty table releases the storage, not just the contents.
    TTombInt2D().swap(s.VisszavonasTar);
    s.VisszavonasPoz = 0;
    // Equal to the position, so the table counts as unmodified right after a load or save.
    s.MentettPoz = 0;
}

void TablaMentve(HuzListaState& s)
{
    s.MentettPoz = s.VisszavonasPoz;
    s.HuzasokModositva = false;
}

bool TablaModositva(const HuzListaState& s)
{
    // For example, after a save at position 2, one edit (3) is modified and undoing it (2) is
    // unmodified again.
    return s.VisszavonasPoz != s.MentettPoz;
}

bool BovitesKezdes(HuzListaState& s, DrawsState& d)
{
    // The table is full: nothing is inserted and the state is untouched.
    if (d.HuzasokSzama >= kMaxHuzasDb)
        return false;
    s.MuveletKod = MuveletBovites;
    // Cancelling the append removes the empty row and returns the selection here.
    s.CelSor = s.KivRekord;
    s.TorlendoSor = d.HuzasokSzama + 1;
    RekordBeszuras(s, d, d.HuzasokSzama + 1);
    return true;
}

bool BeszurasKezdes(HuzListaState& s, DrawsState& d)
{
    if (d.HuzasokSzama >= kMaxHuzasDb)
        return false;
    s.MuveletKod = MuveletBeszuras;
    // On an empty table the selection becomes 1, so the insert lands at row 1.
    s.KivRekord = std::clamp(s.KivRekord, 1, std::max(d.HuzasokSzama, 1));
    s.CelSor = s.KivRekord;
    s.TorlendoSor = s.KivRekord;
    RekordBeszuras(s, d, s.KivRekord);
    return true;
}

void ModositasKezdes(HuzListaState& s)
{
    s.MuveletKod = MuveletModositas;
    s.CelSor = s.KivRekord;
}

SzerkesztesEredmeny AdatbazisModositas(HuzListaState& s, DrawsState& d, bool megerositett, bool bevitelbol,
                                       HuzSzamaState& r, TalalatiAranyTartomanyok* talAr)
{
    SzerkesztesEredmeny e;
    switch (s.MuveletKod) {
    case MuveletBovites:
    case MuveletBeszuras:
        if (megerositett) {
            RekordBeillesztes(s, d);
            if (bevitelbol)
                RekordPMentes(s, d, s.KivRekord);
        } else {
            RekordTorles(s, d, s.TorlendoSor);
            e.TalArErtesites = TartomanyokRovidites(r, d.HuzasokSzama, talAr);
        }
        break;
    case MuveletModositas:
        if (megerositett) {
            // Pushed before the write, so undo restores the old values.
            if (bevitelbol)
                RekordPMentes(s, d, s.KivRekord);
            RekordBeillesztes(s, d);
        }
        break;
    // A deletion is always pushed, whatever megerositett and bevitelbol say.
    case MuveletTorles:
        RekordPMentes(s, d, s.KivRekord);
        s.CelSor = s.KivRekord;
        RekordTorles(s, d, s.KivRekord);
        e.TalArErtesites = TartomanyokRovidites(r, d.HuzasokSzama, talAr);
        break;
    default:
        // An unknown operation leaves the ranges unchanged.
        return e;
    }
    MindenHuzasTartomany(r, d.HuzasokSzama);
    return e;
}

SzerkesztesEredmeny HuzasTorles(HuzListaState& s, DrawsState& d, HuzSzamaState& r, TalalatiAranyTartomanyok* talAr)
{
    // Nothing selected: the table and ranges are unchanged.
    if (s.KivRekord < 1 || s.KivRekord > d.HuzasokSzama)
        return {};
    s.MuveletKod = MuveletTorles;
    s.CelSor = s.KivRekord;
    return AdatbazisModositas(s, d, true, false, r, talAr);
}

bool RekordPVissza(HuzListaState& s, DrawsState& d, HuzSzamaState& r, TalalatiAranyTartomanyok* talAr,
                   SzerkesztesEredmeny* eredmeny)
{
    // Position 0 means nothing to undo.
    if (s.VisszavonasPoz <= 0 || s.VisszavonasPoz > static_cast<std::int32_t>(s.VisszavonasTar.size()))
        return false;
    TTombInt1D& e = s.VisszavonasTar[static_cast<std::size_t>(s.VisszavonasPoz - 1)];
    // An entry needs sequence, year, week and code; a shorter one is not undone and the position
    // stays put.
    if (e.size() < 4)
        return false;
    SzerkesztesEredmeny x;
    // An entry of unknown kind also keeps the position, so undo stops at it.
    if (!BejegyzesVisszajatszas(s, d, e, true, r, talAr, x))
        return false;
    --s.VisszavonasPoz;
    if (eredmeny)
        *eredmeny = x;
    return true;
}

bool RekordPMegse(HuzListaState& s, DrawsState& d, HuzSzamaState& r, TalalatiAranyTartomanyok* talAr,
                  SzerkesztesEredmeny* eredmeny)
{
    // Position equal to the stack size means no redo entry is left.
    if (s.VisszavonasPoz < 0 || s.VisszavonasPoz >= static_cast<std::int32_t>(s.VisszavonasTar.size()))
        return false;
    ++s.VisszavonasPoz;
    TTombInt1D& e = s.VisszavonasTar[static_cast<std::size_t>(s.VisszavonasPoz - 1)];
    if (e.size() < 4)
        return false;
    SzerkesztesEredmeny x;
    // Redo steps over an entry of unknown kind rather than sticking at it.
    BejegyzesVisszajatszas(s, d, e, false, r, talAr, x);
    if (eredmeny)
        *eredmeny = x;
    return true;
}

ListaAktivAllapot ListaAktiv(HuzListaState& s, bool modositott, bool adatbazisBetoltve, bool bovitesEngedelyezett,
                             bool emlekeztetoLehet)
{
    ListaAktivAllapot a;
    s.HuzasokModositva = modositott;
    a.Mentes = adatbazisBetoltve && modositott;
    a.MentesTipp = a.Mentes ? " Módosított adatbázis mentése " : " Nincs mentésre váró adat ";
    const std::int32_t hossz = static_cast<std::int32_t>(s.VisszavonasTar.size());
    // The tip depends only on the position, while the button also needs the append button enabled.
    a.Vissza = s.VisszavonasPoz > 0 && bovitesEngedelyezett;
    a.VisszaTipp = s.VisszavonasPoz > 0 ? " Művelet visszavonása " : " Nincs visszavonható művelet ";
    if (s.VisszavonasPoz >= hossz) {
        a.Megse = false;
        a.MegseTipp = " Nincs visszavonható művelet ";
    } else {
        a.Megse = bovitesEngedelyezett;
        a.MegseTipp = " Visszavonás törlése ";
    }
    // The counter runs only with more than 81 entries; every 20th call (counter 20, 40, ...) makes
    // the reminder due.
    if (hossz > 81 && emlekeztetoLehet && (a.Vissza || a.Megse)) {
        if (s.SzerkesztesSzamlalo < 0)
            s.SzerkesztesSzamlalo = 0;
        ++s.SzerkesztesSzamlalo;
        a.Emlekezteto = s.SzerkesztesSzamlalo % 20 == 0;
    }
    return a;
}

std::string MentesEmlekeztetoKerdes(const HuzListaState& s)
{
    const auto hossz = static_cast<std::int64_t>(s.VisszavonasTar.size());
    // Prints the entry count less one; with 82 entries the text says more than 81.
    return "Több mint " + FormatThousands(hossz - 1) + " húzást törölt/módosított az adatbázisban.\r\n\r\n"
           "Menti az adatbázist jelenlegi állapota szerint?\r\nTörli a visszavonható műveleteket?";
}

std::string HuzTorlesEngKerdes(const HuzListaState& s, bool adatbazisBetoltve, const std::string& felirat,
                               const std::string& privatUtvonal)
{
    // Nothing is asked when no database is loaded or no edit is outstanding.
    if (!adatbazisBetoltve || !s.HuzasokModositva)
        return {};
    std::string k = "Módosította, de nem mentette:" + felirat;
    if (!privatUtvonal.empty())
        k += "\r\n" + privatUtvonal;
    return k + "\r\n\r\nMenti a módosított adatbázist?";
}

}  // namespace kvx
