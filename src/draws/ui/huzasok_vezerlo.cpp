/*
 * Sits between the program's shared draw state and the windows. Each operation calls a kvx
 * function on `p_` (its table, game, list state, entry row and range counter) and then emits a
 * signal that the windows follow. It remembers the path and game a table was loaded for
 * (`utvonal_`, `jatek_`), so saving and the discard question still use them after the current game
 * has changed. Entry runs in order: `BevitelInditas`, then number clicks through
 * `HuzBeSzamBevitel`, then `BevitelVege`, which applies the edit. Search keeps its marks and
 * counted hits here for `KeresLepes` to hand out.
 */
#include "draws/ui/huzasok_vezerlo.h"
#include "platform/utvonal.h"

#include "app/ui/program.h"
#include "app/messages.h"
#include "app/ui/uzenetek.h"

using namespace kvx;

// Created on the first call; later calls return the same object as long as `huzasok_` stays set.
HuzasokVezerlo& kvx::Program::HuzasokV()
{
    if (!huzasok_)
        huzasok_ = Megtart(std::make_unique<HuzasokVezerlo>(*this));
    return *huzasok_;
}

HuzasokVezerlo::HuzasokVezerlo(kvx::Program& program, QObject* parent) : QObject(parent), p_(program)
{
    // The writer is a replaceable member: whatever is assigned to `AllomanyIro` is used by both
    // `TablaIrasa` and `AdatbazisMentese`. By default it hands the path and the whole image to
    // `writeFileAtomic`.
    AllomanyIro = [](const std::string& utvonal, const std::vector<std::uint8_t>& kep) {
        return writeFileAtomic(utvonal, kep);
    };
}

bool HuzasokVezerlo::TablaIrasa(const kvx::DrawsState& d, const std::string& utvonal)
{
    try {
        // Unlike `AdatbazisMentese`, this writes any given state with the current game
        // (`p_.Jatek`) to any path. Running out of memory while building the image yields false;
        // other exceptions pass through.
        return AllomanyIro(utvonal, AdatbazisKep(d, p_.Jatek, HuzasIroVerzio()));
    } catch (const std::bad_alloc&) {
        return false;
    }
}

BetoltesEredmeny HuzasokVezerlo::HuzasokBetoltese(const std::string& utvonal,
                                                  const std::function<bool(const std::string&)>& kerdes)
{
    BetoltesBeallitasok b;
    // The built-in database's dates are corrected and its draw size kept;
    // the user's own databases are taken as they are.
    b.AdatbazisTipus = p_.Adatbazis.AdatbazisTipus;
    b.Kerdes = kerdes;
    // On failure it returns before anything below runs, so the remembered path, game, entry flag
    // and list state stay those of the previous table.
    const BetoltesEredmeny r = HuzasokBe(p_.Huzasok, p_.Jatek, utvonal, b, &p_.HuzSzama);
    if (!r.sikeres())
        return r;
    // Kept for `AdatbazisMentese` and `HuzTorlesEng`, which must target this file and game even
    // after `p_.Jatek` moves on.
    utvonal_ = utvonal;
    jatek_ = p_.Jatek;
    bevitel_ = false;
    p_.HuzLista = HuzListaState{};  // a new table: no selection, no undo
    // The hit-ratio ranges start as the whole table unless a selected
    // condition or a variation depends on the ones set.
    HuzasFoglaltsag f = Foglaltsag();
    Ini(p_.HuzSzama, p_.Huzasok.HuzasokSzama, f.BontMatrixMeret, &f.TalAr);
    // `valtozott` makes the list reload its model; `betoltve` then only flags that the list's next
    // `Start` jumps to the last draw.
    emit valtozott();
    emit betoltve();
    return r;
}

void HuzasokVezerlo::AdatbazisLezaras(bool kerdez)
{
    if (kerdez)
        HuzTorlesEng();
    // `lezaras` closes the list window while the table still exists; `FinalizeHuzasok` runs only
    // after that.
    emit lezaras();
    FinalizeHuzasok(p_.Huzasok);
    utvonal_.clear();
    bevitel_ = false;
    emit valtozott();
}

void HuzasokVezerlo::HuzTorlesEng()
{
    // The question names the game the table belongs to, which during a game
    // change is no longer the current one.
    std::string felirat(" ");
    felirat.append(JatekNev[static_cast<std::size_t>(jatek_.LottoIndex)]).append(" ");
    // The file's path is passed only for a private database; for the built-in one the question
    // gets an empty string.
    const std::string privat = p_.Adatbazis.PrivatAdatbazis ? utvonal_ : std::string();
    const std::string k = kvx::HuzTorlesEngKerdes(p_.HuzLista, p_.Huzasok.AdatbazisBetoltve, felirat, privat);
    // An empty question means there is nothing to lose; saving happens only when the user confirms
    // the warning.
    if (!k.empty() && FigyelmeztetoKerdes(kvx::UtvonalQ(k)))
        AdatbazisMentese();
}

bool HuzasokVezerlo::AdatbazisMentese()
{
    // The table is written with the game it was loaded for, to the file it
    // came from: during a game change the current game is already the next one.
    bool ok = false;
    try {
        // An empty `utvonal_` (nothing loaded, or cleared by `AdatbazisLezaras`) counts as a
        // failure without calling the writer.
        ok = !utvonal_.empty() && AllomanyIro(utvonal_, AdatbazisKep(p_.Huzasok, jatek_, HuzasIroVerzio()));
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // On failure the undo records and the modified flag are left as they are, so the edits can
    // still be saved later.
    if (!ok) {
        AllomanyHibaUzenet(2, 1);
        SerultHuzasListaUzenet();
        return false;
    }
    // Only a successful write drops the undo records and clears the flag; `mentve` makes the list
    // show the save and undo buttons as idle.
    RekordPTorles(p_.HuzLista);
    p_.HuzLista.HuzasokModositva = false;
    emit mentve();
    return true;
}

void HuzasokVezerlo::SetAdatbazisTipusa(bool beepitett)
{
    kvx::SetAdatbazisTipusa(p_.Adatbazis, beepitett);
    emit valtozott();
}

bool HuzasokVezerlo::BovitesKezdes()
{
    // When the kvx call refuses, no signal is emitted and the caller does not start the entry.
    if (!kvx::BovitesKezdes(p_.HuzLista, p_.Huzasok))
        return false;
    emit valtozott();
    return true;
}

bool HuzasokVezerlo::BeszurasKezdes()
{
    if (!kvx::BeszurasKezdes(p_.HuzLista, p_.Huzasok))
        return false;
    emit valtozott();
    return true;
}

void HuzasokVezerlo::ModositasKezdes()
{
    // Emits nothing: the list disables its grid and calls `BevitelInditas` itself.
    kvx::ModositasKezdes(p_.HuzLista);
}

void HuzasokVezerlo::BevitelInditas()
{
    bevitel_ = true;
    emit bevitelKezdodik();
}

void HuzasokVezerlo::BevitelVege(bool elfogadva)
{
    bevitel_ = false;
    TalalatiAranyTartomanyok t = Foglaltsag().TalAr;
    // A copy of the current hit-ratio ranges is passed by pointer. The result's `TalArErtesites`
    // travels with `bevitelVege` so the list can tell the user.
    const SzerkesztesEredmeny e = kvx::AdatbazisModositas(p_.HuzLista, p_.Huzasok, elfogadva, true, p_.HuzSzama, &t);
    emit valtozott();
    emit bevitelVege(elfogadva, e.TalArErtesites);
}

SzerkesztesEredmeny HuzasokVezerlo::HuzasTorles()
{
    TalalatiAranyTartomanyok t = Foglaltsag().TalAr;
    const SzerkesztesEredmeny e = kvx::HuzasTorles(p_.HuzLista, p_.Huzasok, p_.HuzSzama, &t);
    emit valtozott();
    return e;
}

bool HuzasokVezerlo::Visszavonas(SzerkesztesEredmeny& e)
{
    TalalatiAranyTartomanyok t = Foglaltsag().TalAr;
    // Returns false without emitting when the kvx call reports nothing to undo; `e` is filled by
    // that call.
    if (!RekordPVissza(p_.HuzLista, p_.Huzasok, p_.HuzSzama, &t, &e))
        return false;
    emit valtozott();
    return true;
}

bool HuzasokVezerlo::Ujra(SzerkesztesEredmeny& e)
{
    TalalatiAranyTartomanyok t = Foglaltsag().TalAr;
    if (!RekordPMegse(p_.HuzLista, p_.Huzasok, p_.HuzSzama, &t, &e))
        return false;
    emit valtozott();
    return true;
}

void HuzasokVezerlo::HuzBeUj()
{
    UjHuzasBe(p_.HuzBe, p_.Jatek);
    emit huzBeValtozott();
}

HuzBeKattintas HuzasokVezerlo::HuzBeSzamBevitel(int n, int mod, bool tippek)
{
    const GameParams& g = p_.Jatek;
    // `mod` is passed straight to `HuzBeSzamClick`; callers filling rows in code pass `tippek`
    // false, so no tip box opens in the middle of a fill.
    const HuzBeKattintas k = HuzBeSzamClick(p_.HuzBe, g, n, mod);
    // The tip is decided on the row the number went to: the windows may move
    // the entry on to the next row when they show it.
    auto& naplo = p_.Beallitasok.UzenetekLog;
    // The tip's row is the list's selected draw, read after the click.
    const int sor = p_.HuzLista.KivRekord;
    const std::string tortenet = pluszSzamTortenet(g.LottoIndex, sor);
    const PluszSzamTippFajta tipp =
        tippek ? HuzBePluszSzamTipp(p_.HuzBe, g, k, p_.Adatbazis.AdatbazisTipus, naplo[kTippPluszSzam] != 0,
                                    naplo[kTippPluszSzamTortenet] != 0, bevitel_, !tortenet.empty())
               : PluszSzamTippFajta::Nincs;
    // The grids are updated before any tip box opens, so the number is already shown behind it.
    emit huzBeValtozott();
    switch (tipp) {
    case PluszSzamTippFajta::Tipp:
        PluszSzamTipp(true, g.LottoIndex, sor);
        // The box swallows the release of the Shift key.
        p_.Fo.BillentyuMod = 0;
        break;
    case PluszSzamTippFajta::Tortenet:
        // The history tip's flag is reset from the box's answer: it stays 1 only while
        // `HasznosInformacio` returns true.
        naplo[kTippPluszSzamTortenet] = HasznosInformacio(kvx::UtvonalQ(tortenet)) ? 1 : 0;
        break;
    case PluszSzamTippFajta::Nincs:
        break;
    }
    return k;
}

void HuzasokVezerlo::HuzBeSorValtas(int sor)
{
    // Later numbers go to this row of the entry (0 first drawing, 1 second).
    p_.HuzBe.HuzBeSor = sor;
    emit huzBeSorValtozott();
}

void HuzasokVezerlo::TartomanyokModositva(int mod)
{
    emit tartomanyokValtoztak(mod);
}

void HuzasokVezerlo::KeresesInditas(const kvx::TTombByte1D& szamok, const kvx::TTombByte1D& potSzamok,
                                    const QString& felirat)
{
    // Without a loaded table the request is dropped and no search window is asked for.
    if (!p_.Huzasok.AdatbazisBetoltve)
        return;
    emit keresesKerve(szamok, potSzamok, felirat);
}

void HuzasokVezerlo::TalalatokSzamolasa(const kvx::HuzKeresJelolesek& j)
{
    keresJelek_ = j;
    // Hits are counted only over the list's current range of draws, first to last; the marks are
    // kept for `KeresLepes`.
    huzKeresTalalatok_ = kvx::TalalatokSzamolasa(p_.Jatek, j, p_.Huzasok, p_.HuzSzama.GetLHuzSzamaElso(),
                                                 p_.HuzSzama.GetLHuzSzamaUtolso());
    emit keresValtozott();
}

void HuzasokVezerlo::KeresesTorlese()
{
    // Marks and hits are emptied together, so `KeresLepes` afterwards sees an empty search.
    keresJelek_ = {};
    huzKeresTalalatok_.clear();
    emit keresTorolve();
}

void HuzasokVezerlo::KeresesVege()
{
    emit keresVege();
}

kvx::HuzKeresLepes HuzasokVezerlo::KeresLepes(std::int32_t min, std::int32_t max, bool minden) const
{
    // The step holds pointers to the game, the table and `keresJelek_`, not copies: it reads
    // whatever they hold when it is used.
    kvx::HuzKeresLepes l;
    l.Jatek = &p_.Jatek;
    l.Huzasok = &p_.Huzasok;
    l.Jelolesek = &keresJelek_;
    l.Elso = p_.HuzSzama.GetLHuzSzamaElso();
    l.Utolso = p_.HuzSzama.GetLHuzSzamaUtolso();
    l.Min = min;
    l.Max = max;
    l.Minden = minden;
    return l;
}
