/*
 * Coordinates the variation's stored lines and its extension state with the ticket, the draws, the
 * conditions and the views. Program::Variacio creates the controller on first use, and its
 * constructor installs callbacks on the ticket and draw controllers so they consult it before
 * changing numbers or editing draws. Most editing methods return early while a run is active
 * (fut_), and after changing the store they emit valtozott and often listaFrissites so views
 * redraw. Deletion and permission checks go through kvx helpers that get a TorlesKornyezet built
 * on each call. FutasKezdete/FutasVege and TarMunkaKezdete/TarMunkaVege bracket runs and store
 * jobs with paired signals.
 */
#include "variation/ui/variacio_vezerlo.h"
#include "platform/utvonal.h"

#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "app/ui/variacio_statusz.h"
#include "app/settings_dialog.h"
#include "conditions/markers.h"
#include "draws/ui/huzasok_vezerlo.h"
#include "tickets/ui/szelveny_vezerlo.h"
#include "tickets/ui/szelvenyek.h"
#include "variation/line_entry.h"
#include "variation/list_editing.h"
#include "variation/store_jobs.h"
#include "variation/variation_file.h"

#include <algorithm>
#include <ostream>

using namespace kvx;

VariacioVezerlo& Program::Variacio()
{
    // The controller is built once and kept by Megtart, so later calls return the same instance.
    if (!variacio_)
        variacio_ = Megtart(std::make_unique<VariacioVezerlo>(*this, Szelveny()));
    return *variacio_;
}

VariacioVezerlo::VariacioVezerlo(Program& program, SzelvenyVezerlo& szelveny, QObject* parent)
    : QObject(parent), p_(program)
{
    // A change of the main ticket's numbers must first be agreed here: the
    // stored lines are positions in the selection and stand for other
    // numbers once it changes.
    szelveny.ValtozasEngedelyezes = [this] { return TorlesEng2(); };
    // The marking rules work under the extension: its numbers and counts.
    szelveny.BovitesLekerdezes = [this] {
        // The extension fields are read on each query, so the rules see the values set by the
        // latest Import_log_true or Import_log_false.
        const BontasEgyseg& u = p_.Bontas;
        return BovitesAllapot{u.BontasBovites, u.BovitesKijeloltSzamDb, u.BovitesFixSzamDb, u.BovitesPluszSzamDb};
    };
    // The draws' edits and loads keep what the hit-ratio condition and the
    // variation hold on to in the table.
    p_.HuzasokV().FoglaltsagLekerdezes = [this] {
        // A fresh snapshot is built on every query, so the draws controller never keeps references
        // into the conditions or the store.
        FeltetelRekordok& f = p_.Feltetelek;
        TTalalatiAranyFeltetel& ta = f.TalalatiAranyFeltetel;
        HuzasFoglaltsag h;
        h.TalAr = {ta.ElsoHuzas, ta.UtolsoHuzas, f.TalArAktiv};
        h.DbTartomany = ta.DbTartomany;
        // The hit ratio counts as marked only when both the condition flag and the ratio's own
        // switch are on.
        h.TalalatiAranyKijelolve = f.FeltetelJelzo && f.TalArAktiv;
        h.HuzasSzamsorVariacio = f.HuzasSzamsorVariacio;
        h.BontSzelvszam = p_.Tar.BontSzelvszam;
        h.BontMatrixMeret = p_.Tar.BontMatrixMeret;
        return h;
    };
    connect(&szelveny, &SzelvenyVezerlo::bovitesSzamokVisszaalltak, this, &VariacioVezerlo::BovitesSzamokVisszaalltak);
}

void VariacioVezerlo::StatuszFrissites()
{
    const VariationStore& t = p_.Tar;
    const BontasEgyseg& u = p_.Bontas;
    // While a run goes the worker owns the store: only its published count is read.
    const std::int64_t n = u.Vezerles.BontSzelvszam.load();
    // During a run the worker's published count stands in for both the allocated size and the line
    // count.
    const VariacioAllapot v = fut_ ? VariacioAllapotMost(n, n, u)
                                   : VariacioAllapotMost(t.BontMatrixMeret, t.BontSzelvszam, u);
    p_.VariacioStatusza().Kiiras(v, !u.BontMegszAktiv.load(), true);
}

void VariacioVezerlo::TarBetoltve()
{
    emit valtozott();
}

std::ostream& operator<<(std::ostream& o, BontasGomb g)
{
    // The enumerator's own spelling; a button without a case warns (-Wswitch).
#define KVX_GOMB(n) \
    case BontasGomb::n: return o << #n;
    switch (g) {
        KVX_GOMB(Nincs)
        KVX_GOMB(Ellenorzes)
        KVX_GOMB(Lista)
        KVX_GOMB(Mentes)
        KVX_GOMB(Modositas)
        KVX_GOMB(Teszt)
        KVX_GOMB(Torles)
        KVX_GOMB(Megszakitas)
        KVX_GOMB(Bovites)
        KVX_GOMB(Info)
        KVX_GOMB(Statisztika)
    }
#undef KVX_GOMB
    // A value outside the listed enumerators falls through the switch, so a cast 42 prints as
    // BontasGomb(42).
    return o << "BontasGomb(" << static_cast<int>(g) << ')';
}

void VariacioVezerlo::BovitesSzamokVisszaalltak()
{
    // This needs extension mode, at least one allocated line and no run, the same guards as
    // BovitesListazas.
    if (fut_ || !p_.Bontas.BontasBovites || p_.Tar.BontMatrixMeret < 1)
        return;
    // The selection has the extended variation's numbers again: the lines
    // are counted afresh and shown as they are.
    BovitesListazas();
    SzamsorModositasUtan();
}

void VariacioVezerlo::BovitesListazas()
{
    VariationStore& t = p_.Tar;
    if (fut_ || !p_.Bontas.BontasBovites || t.BontMatrixMeret < 1)
        return;
    BontasListazasTorlesUtan(t, p_.Szamok.KijeloltSzamDb());
    emit valtozott();
    // The list is asked to redraw from row 1 only when it has between 1 and kBontListaMaxSor-1
    // lines; an empty or very long list gets only valtozott.
    if (t.BontSzelvszam > 0 && t.BontSzelvszam < kBontListaMaxSor)
        emit listaFrissites(1);
}

// Offers to turn back on the conditions that TorlesEng2 switched off; after confirmation it clears
// the flag and hands out the mask saved at that moment.
void VariacioVezerlo::SzamsorModositasUtan()
{
    FeltetelRekordok& f = p_.Feltetelek;
    if (!f.LetiltottFeltetelek)
        return;
    if (!JovahagyasKerese(QStringLiteral(
            "Letiltott feltételek aktiválása\r\n\r\nFigyelem!\r\n- Nincs több lehetőség az automatikus aktiválásra.\r\n"
            "- A program nem ellenőrzi a feltételek érvényességét.\r\n\r\nAktiválja a letiltott feltételeket?")))
        return;
    f.LetiltottFeltetelek = false;
    emit letiltottFeltetelekAktivalasa(letiltottMaszk_);
}

void VariacioVezerlo::FutasKezdete()
{
    // The version is stamped before fut_ turns on, and stamped again at the end of the run.
    kvx::VersionBeallitas(p_.VariacioAllomany);
    fut_ = true;
    emit futasIndul();
}

void VariacioVezerlo::FutasVege()
{
    // A second end call does nothing; fut_ is cleared before the signals so receivers already see
    // the store as free.
    if (!fut_)
        return;
    fut_ = false;
    // The lines are this run's: its version and date go into the next save.
    kvx::VersionBeallitas(p_.VariacioAllomany);
    emit futasVege();
    emit valtozott();
}

void VariacioVezerlo::TarMunkaKezdete()
{
    tarMunka_ = true;
    emit tarMunkaElott();
}

void VariacioVezerlo::TarMunkaVege()
{
    tarMunka_ = false;
    emit tarMunkaUtan();
}

// The environment is rebuilt on each call so its counts and flags are current; its lambdas capture
// this and must not be called after the controller is gone.
kvx::TorlesKornyezet VariacioVezerlo::TorlesKornyezet()
{
    kvx::TorlesKornyezet k;
    k.BackFigyelmeztetes = kvx::BackFigyelmeztetesSzoveg(p_.Beallitasok.BiztonsagiMentes);
    k.AblakokBezarasa = [this] { emit torles(); };
    k.ParancsokFrissitese = [this] { emit valtozott(); };
    k.StatuszFrissites = [this] { emit valtozott(); };
    k.VersionBeallitas = [this] { kvx::VersionBeallitas(p_.VariacioAllomany); };
    k.JovahagyasKerese = [](const std::string& s) { return JovahagyasKerese(kvx::UtvonalQ(s)); };
    k.KijeloltSzamDb = p_.Szamok.KijeloltSzamDb();
    k.Allomany = &p_.VariacioAllomany;
    k.LottoIndex = p_.Jatek.LottoIndex;
    k.FeltetelJelzo = p_.Feltetelek.FeltetelJelzo;
    k.FeltetelekTorlese = [this] { FeltetelekTorlese(); };
    k.Import_log_false = [this] { Import_log_false(); };
    const BontasEgyseg& u = p_.Bontas;
    const SzamListak& l = p_.Szamok;
    // For example, with 10 selected and 2 fixed numbers recorded at Import_log_true, 10 and 2 now
    // give true, while 11 and 2 give false; the plus-number count is not compared.
    k.BovitesAzonosSzamok = u.BontasBovites && l.KijeloltSzamDb() == u.BovitesKijeloltSzamDb &&
                            l.FixSzamDb() == u.BovitesFixSzamDb;
    // The two hooks are copied only when set, otherwise k keeps its defaults.
    if (NagyFeladat)
        k.NagyFeladat = NagyFeladat;
    if (BackMentese)
        k.BackMentese = BackMentese;
    // The receivers report through the pointer whether a conditions window was open; if none
    // writes it, the result is false.
    k.FeltetelAblakBezarasa = [this] {
        bool nyitva = false;
        emit feltetelAblakBezarasa(&nyitva);
        return nyitva;
    };
    k.FeltetelAblakMegnyitasa = [this] { emit feltetelAblakMegnyitasa(); };
    return k;
}

void VariacioVezerlo::FeltetelekTorlese()
{
    FeltetelTorlesHelyzet h;
    // The helper gets a snapshot of the backup setting and the extension and import flags, not the
    // live units.
    h.BackMentesEngedely = p_.Beallitasok.BiztonsagiMentes;
    h.BontasBovites = p_.Bontas.BontasBovites;
    h.ImportFolyamatban = p_.Bontas.ImportFolyamatban;
    kvx::FeltetelekTorlese(p_.Feltetelek, h);
    emit feltetelekTorolve();
}

bool VariacioVezerlo::TorlesEng1()
{
    if (fut_)
        return false;
    // A file deleted or replaced behind the program no longer holds the lines.
    kvx::MentveEllenorzes(p_.Fo);
    // Mentve is refreshed just above, so the helper decides on the file's current state; valtozott
    // follows whatever the answer.
    const bool r = kvx::BontTorlesEng1(p_.Tar, p_.Bontas, p_.Fo.Mentve, TorlesKornyezet());
    emit valtozott();
    return r;
}

bool VariacioVezerlo::TorlesEng2()
{
    if (fut_)
        return false;
    // What is selected now is what a switch-off for the change of the
    // numbers takes away, and what the re-activation gives back.
    TFeltetelMaszk most;
    GetDbFeltetel(p_.Feltetelek, most);
    const bool letiltva = p_.Feltetelek.LetiltottFeltetelek;
    kvx::MentveEllenorzes(p_.Fo);
    const bool r =
        kvx::BontTorlesEng2(p_.Tar, p_.Bontas, p_.Fo.Mentve, p_.Feltetelek.LetiltottFeltetelek, TorlesKornyezet());
    // The mask is recorded only when this call did the switch-off, so a mask saved earlier
    // survives a repeated refusal.
    if (!letiltva && p_.Feltetelek.LetiltottFeltetelek)
        letiltottMaszk_ = most;
    emit valtozott();
    return r;
}

void VariacioVezerlo::BontasTorlese(bool truncate)
{
    // There is no run guard here; truncate is passed through to the store helper unchanged.
    kvx::BontasTorlese(p_.Tar, p_.Bontas, truncate, p_.Fo.Mentve, TorlesKornyezet());
    emit valtozott();
}

void VariacioVezerlo::SzerkesztettVariacioBeallitas(bool e)
{
    kvx::SzerkesztettVariacioBeallitas(p_.Tar, p_.Bontas, e, p_.Fo.Mentve, TorlesKornyezet());
    emit valtozott();
}

kvx::ParancsHelyzet VariacioVezerlo::ParancsHelyzet() const
{
    // During a run the store is the worker's: the commands wait for its end.
    kvx::ParancsHelyzet h;
    // While running, h stays default-built apart from the game name.
    if (!fut_) {
        const VariationStore& t = p_.Tar;
        h = BontasParancsHelyzet(t, p_.Bontas, p_.Szamok, p_.Feltetelek.HuzasSzamsorVariacio, t.BontSzelvszam > 0);
    }
    // LottoIndex is used directly as an index into JatekNev and has to be within its range.
    h.JatekNev = JatekNev[static_cast<std::size_t>(p_.Jatek.LottoIndex)];
    return h;
}

void VariacioVezerlo::Import_log_true()
{
    BontasEgyseg& u = p_.Bontas;
    const SzamListak& l = p_.Szamok;
    // The option change is marked only if lines already exist when extension mode begins.
    u.OpcioModosulas = p_.Tar.BontSzelvszam > 0;
    // The index goes back to its original order before the counts that describe the base variation
    // are recorded.
    BontListEredetiSorrend(p_.Tar);
    u.BontasBovites = true;
    u.BovitesKijeloltSzamDb = l.KijeloltSzamDb();
    u.BovitesPluszSzamDb = l.KijeloltPluszSzamDb;
    u.BovitesFixSzamDb = l.FixSzamDb();
    emit bovitesValtozott();
    emit valtozott();
}

void VariacioVezerlo::Import_log_false()
{
    BontasEgyseg& u = p_.Bontas;
    BontListEredetiSorrend(p_.Tar);
    u.BontasBovites = false;
    // Zeroed counts make BovitesAzonosSzamok false until the next Import_log_true.
    u.BovitesKijeloltSzamDb = 0;
    u.BovitesPluszSzamDb = 0;
    u.BovitesFixSzamDb = 0;
    emit bovitesValtozott();
    emit valtozott();
}

void VariacioVezerlo::FeltetelAblakMegjelent()
{
    BontasEgyseg& u = p_.Bontas;
    // Opening the conditions window counts as an option change only in extension mode.
    if (u.BontasBovites)
        u.OpcioModosulas = true;
}

int VariacioVezerlo::BillentyuMod()
{
    // A non-zero mode held by the main unit takes precedence; 0 means unset and falls back to
    // GetBillentyuMod.
    if (const int mod = Program::aktualis().Fo.BillentyuMod; mod != 0)
        return mod;
    return GetBillentyuMod();
}

void VariacioVezerlo::BontSzamsorHozzaadasStart()
{
    if (!fut_)
        emit szamsorBevitelKerve(BontEllUjSzamsor);
}

void VariacioVezerlo::EllenorzesStart(const TTombByte1D& szamok, const TTombByte1D& potSzamok, const QString& felirat)
{
    // Checking needs at least one stored line.
    if (fut_ || p_.Tar.BontSzelvszam < 1)
        return;
    emit ellenorzesKerve(szamok, potSzamok, felirat);
}

void VariacioVezerlo::Ellenorzes(const BontEllJelolesek& j)
{
    if (fut_)
        return;
    ellenorzoJelek_ = j;
    // The hits are computed against the list view as it is now, so they go stale after later edits
    // until Ellenorzes runs again.
    bontEllTalalatok_ = kvx::BontEllTalalatok(j, ListaNezet());
    emit ellenorzesKesz();
}

void VariacioVezerlo::EllenorzesTorles()
{
    ellenorzoJelek_ = {};
    bontEllTalalatok_.clear();
    emit ellenorzesTorolve();
}

void VariacioVezerlo::BontSzamsorModositasStart(int sor)
{
    if (fut_ || p_.Tar.BontMatrixMeret < 1)
        return;
    // sor is 1-based and is clamped before turning 0-based: with 300 lines, 0 gives index 0 and
    // 500 gives index 299.
    ModositottSzamsorIndex = std::clamp(sor, 1, p_.Tar.BontMatrixMeret) - 1;
    emit szamsorBevitelKerve(BontEllModositas);
}

namespace {

// The line is checked again before the store takes it.
bool sorErvenyes(const TTombByte1D& sor, const SzamListak& l, const VariationStore& t)
{
    // Besides the range check, the line must be exactly as long as the store's row length.
    if (SzamsorTombErvenyes(sor, l) && static_cast<std::int32_t>(sor.size()) == t.BontMatrixSorHossz)
        return true;
    InformacioUzenet(QStringLiteral("A variáció egyik száma érvénytelen tartományba esik."));
    return false;
}

}  // namespace

bool VariacioVezerlo::BontSzamsorHozzaadas(const TTombByte1D& sor)
{
    VariationStore& t = p_.Tar;
    if (fut_)
        return false;
    // The range of lines to add must fit below the full variation.
    const std::int64_t db = static_cast<std::int64_t>(p_.HuzSzama.GetBontBovitesSzamsorUtolso()) -
                            p_.HuzSzama.GetBontBovitesSzamsorElso() + 1;
    std::string uzenet;
    if (!kvx::BontSzamsorHozzaadasEllenorzes(t, db, uzenet)) {
        InformacioUzenet(kvx::UtvonalQ(uzenet));
        return false;
    }
    if (!sorErvenyes(sor, p_.Szamok, t))
        return false;
    emit szerkesztesElott();
    // The first hand-entered line switches to extension mode, recording the current counts as the
    // base variation.
    if (!p_.Bontas.BontasBovites)
        Import_log_true();
    BontSorokHozzaadasa(t, p_.Bontas, sor.data(), 1, p_.Szamok.KijeloltSzamDb());
    emit valtozott();
    emit listaFrissites(t.BontMatrixMeret);
    // The insert mode goes on for the next line, unless Shift+Ctrl added a
    // random one.
    if (BillentyuMod() != 200) {
        p_.HuzSzama.SetBontBovitesSzamsorElso(1);
        p_.HuzSzama.SetBontBovitesSzamsorUtolso(1);
        // Entry restarts only if there is no limit (ABSZ at most 0) or the count is still below
        // it; with ABSZ 100 and 100 lines it stops.
        if (t.ABSZ <= 0 || t.BontSzelvszam < t.ABSZ)
            BontSzamsorHozzaadasStart();
    }
    return true;
}

bool VariacioVezerlo::BontSzamsorModositas(const TTombByte1D& sor)
{
    VariationStore& t = p_.Tar;
    const int m = ModositottSzamsorIndex;
    // The index from BontSzamsorModositasStart is checked again, since lines may have been deleted
    // since the entry window opened.
    if (fut_ || m < 0 || m >= t.BontMatrixMeret || !sorErvenyes(sor, p_.Szamok, t))
        return false;
    emit szerkesztesElott();
    BontSzamsorCsere(t, p_.Bontas, m, sor.data(), p_.Szamok.KijeloltSzamDb());
    emit valtozott();
    // The view is refreshed at the edited line's 1-based row.
    emit listaFrissites(m + 1);
    return true;
}

bool VariacioVezerlo::BontSzamsorTesztHozzaadas(const std::uint8_t* sorok, std::int32_t db)
{
    VariationStore& t = p_.Tar;
    // This follows BontSzamsorHozzaadas for a whole buffer of db lines, without the per-line check
    // and without reopening entry.
    if (fut_ || db <= 0)
        return false;
    std::string uzenet;
    if (!kvx::BontSzamsorHozzaadasEllenorzes(t, db, uzenet)) {
        InformacioUzenet(kvx::UtvonalQ(uzenet));
        return false;
    }
    emit szerkesztesElott();
    if (!p_.Bontas.BontasBovites)
        Import_log_true();
    BontSorokHozzaadasa(t, p_.Bontas, sorok, db, p_.Szamok.KijeloltSzamDb());
    emit valtozott();
    emit listaFrissites(t.BontMatrixMeret);
    return true;
}

bool VariacioVezerlo::IndexRendezes()
{
    VariationStore& t = p_.Tar;
    // Sorting needs 2 to kBontRendezesMax lines and an index not sorted already.
    if (fut_ || t.BontMatrixMeret <= 1 || t.BontMatrixMeret > kBontRendezesMax || BontListRendezett(t))
        return false;
    bool ok = false;
    const bool huzas = p_.Feltetelek.HuzasSzamsorVariacio;
    TVariacioOpciok* opt = &p_.Feltetelek.VariacioOpciok;
    // ok is written only by the lambda and stays false if it never runs.
    const auto rendezes = [&] { ok = BontListRendezes(t, 0, t.BontMatrixMeret, huzas, opt); };
    if (NagyFeladat)
        NagyFeladat(kFeladatBontListRendezes, rendezes);
    else
        rendezes();
    emit valtozott();
    return ok;
}

bool VariacioVezerlo::IndexEredetiSorrend()
{
    if (fut_)
        return false;
    const bool ok = BontListEredetiSorrend(p_.Tar);
    emit valtozott();
    return ok;
}

bool VariacioVezerlo::IndexSorrendRogzitese()
{
    VariationStore& t = p_.Tar;
    if (fut_ || !BontListRendezett(t))
        return false;
    if (VanBovitmeny(t)) {
        // With extensions the fixed order is the merged variation's.
        BovitmenyEgyesites();
    } else {
        BontListSorrendRogzitese(t);
        // The lines now stand in another order than the one saved or loaded.
        p_.Fo.Mentve = false;
    }
    BontasPauseTorlese(p_.Bontas);
    emit valtozott();
    // Returns true when the index no longer counts as sorted after the order is fixed.
    return !BontListRendezett(t);
}

void VariacioVezerlo::UtolsoBovitmenyTorles()
{
    VariationStore& t = p_.Tar;
    if (fut_ || !VanBovitmeny(t))
        return;
    if (!JovahagyasKerese(QString::fromUtf8(kSzovegBovitmenyTorlesKerdes)))
        return;
    // Receivers of torles are signalled before the last extension is removed.
    emit torles();
    UtolsoBovitmenyTorlese(t, p_.Bontas, p_.VariacioAllomany.BontIdegenSzamsorDb, p_.Szamok.KijeloltSzamDb());
    // The random-trial counter is reset in both the plain state and the worker's atomic copy.
    p_.Bontas.Allapot.VeletlenKiserletek = 0;
    p_.Bontas.Vezerles.VeletlenKiserletek.store(0);
    SzerkesztettVariacioBeallitas(true);
}

void VariacioVezerlo::BovitmenyEgyesites()
{
    VariationStore& t = p_.Tar;
    if (fut_ || !VanBovitmeny(t))
        return;
    if (!JovahagyasKerese(QStringLiteral("A bővítmény(ek) egyesítése nem visszavonható.\r\nAz indexek aktuális "
                                         "sorrendje szerint történik az egyesítés.\r\n\r\nBiztos egyesíti a "
                                         "bővítmény(eke)t a variáció törzsével?")))
        return;
    BontListSorrendRogzitese(t);
    // The extension counts collapse into one entry covering all lines, so the merged list counts
    // as a single base.
    t.Import_Count.assign(1, t.BontMatrixMeret);
    BontasTorlese(true);
}

// f and l are 1-based and inclusive; with 300 lines, f 0 and l 5000 clamp to 1 and 300, the whole
// range, which goes to TorlesEng1 instead.
void VariacioVezerlo::BontSzamsorTartomanyTorles(int f, int l, bool bovitmeny)
{
    VariationStore& t = p_.Tar;
    BontasEgyseg& u = p_.Bontas;
    const std::int32_t n = t.BontMatrixMeret;
    if (fut_ || n < 1)
        return;
    f = std::clamp(f, 1, n);
    l = std::clamp(l, f, n);
    if (f == 1 && l == n) {
        TorlesEng1();
        return;
    }
    const std::int32_t kijelolt = p_.Szamok.KijeloltSzamDb();
    std::int32_t& idegen = p_.VariacioAllomany.BontIdegenSzamsorDb;
    if (bovitmeny) {
        // The extension check comes after the confirmation, so the question can appear even when
        // there is nothing to remove.
        if (!JovahagyasKerese(QString::fromUtf8(kSzovegBovitmenyTorlesKerdes)) || !VanBovitmeny(t))
            return;
        // What shows the lines lets them go before the extension does.
        emit szerkesztesElott();
        UtolsoBovitmenyTorlese(t, u, idegen, kijelolt);
    } else {
        if (!JovahagyasKerese(QString::fromUtf8(kSzovegTorlesKerdes)))
            return;
        emit szerkesztesElott();
        const auto torles = [&] { BontSzamsorTartomanyTorlese(t, u, f, l, idegen, kijelolt); };
        // A long deletion works behind the wait window.
        if (NagyFeladat && l - f > 10000)
            NagyFeladat(kFeladatSzamsorTorles, torles);
        else
            torles();
    }
    emit valtozott();
    // The list redraws at the first deleted row, or at the last remaining one: deleting 290..300
    // of 300 leaves 289 lines and refreshes row 289.
    emit listaFrissites(t.BontMatrixMeret < f ? t.BontMatrixMeret : f);
}

kvx::BontListaNezet VariacioVezerlo::ListaNezet() const
{
    const VariationStore& t = p_.Tar;
    const SzamListak& l = p_.Szamok;
    BontListaNezet n;
    n.Tar = &t;
    n.Jatek = &p_.Jatek;
    n.KijeloltSzamok = l.KijeloltSzamok;
    n.FixSzamok = l.FixSzamok;
    n.AllandoSzamok = l.AllandoSzamok;
    n.VeletlenSzamok = l.VeletlenSzamok;
    n.VariacioMeret = l.VariacioMeret;
    n.VariacioFoMeret = l.VariacioFoMeret;
    n.KijeloltFoSzamDb = l.KijeloltFoSzamDb;
    n.KijeloltPluszSzamDb = l.KijeloltPluszSzamDb;
    n.HuzasMod = p_.Feltetelek.HuzasSzamsorVariacio;
    // The index counts as sorted only if it holds original positions for every allocated line.
    n.Rendezett = t.FBontasMatrixEredetiSorok > 0 && t.FBontasMatrixEredetiSorok == t.BontMatrixMeret;
    return n;
}

VariacioKep VariacioVezerlo::Kep() const
{
    const VariationStore& t = p_.Tar;
    const BontasEgyseg& u = p_.Bontas;
    VariacioKep v;
    v.Pause = u.Vezerles.BontasPause.load();
    v.BontasBovites = u.BontasBovites;
    // During a run only the atomics are read; the edit, unfinished and stopped flags keep their
    // defaults.
    if (fut_) {
        v.SzamsorDb = u.Vezerles.BontSzelvszam.load();
        v.LefoglaltSorok = v.SzamsorDb;
        return v;
    }
    v.SzamsorDb = t.BontSzelvszam;
    v.LefoglaltSorok = t.BontMatrixMeret;
    v.Szerkesztett = u.SzerkesztettVariacio;
    v.Befejezetlen = u.Allapot.BontasBefejezetlen;
    // The variation counts as stopped whenever the worker's status flag is false.
    v.Leallitott = !u.Vezerles.FBontStatus.load();
    return v;
}
