/*
 * Runs a number ticket window that checks the variation's lines or enters one line for it.
 * BontEllSzelvenyBekotes registers build and teardown hooks in the shared ticket state, and the
 * constructor connects the controller's signals and the number panels. A click goes through
 * BontEllSzamClick into Jelolesek. Szinezes then repaints, and Ellenorzes and EllenorzesKijelzes
 * have the controller count and show the hits. ModBeallitas picks the mode (check, modify or new
 * line), and koteg_ batches scripted clicks so the count runs once, after the last one.
 */
#include "variation/ui/bontellszelveny.h"
#include "platform/utvonal.h"
#include "app/ui/program.h"
#include "variation/ui/variacio_vezerlo.h"

#include <QPointer>
#include <QPushButton>

#include <random>

#include "app/game_table.h"
#include "app/messages.h"
#include "app/settings.h"
#include "app/ui/uzenetablak.h"
#include "app/ui/uzenetek.h"
#include "app/wait_jobs.h"
#include "tickets/number_lists.h"
#include "tickets/ui/szelvenyek.h"
#include "variation/variation_store.h"
#include "draws/draws_table.h"
#include "draws/draw_editing.h"

using namespace kvx;

namespace {

// Wraps a UTF-8 C string as a QString; the shared label and tooltip constants go through it.
QString q(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kPeldabontasTipp =
    "Egy példabontás (variáció) ellenőrzését végzi.\r\n\r\nA variáció egyetlen - a Főszelvényen más színnel "
    "jelölt - számsor tulajdonságai alapján készült.\r\nAz ellenőrzés során a program hatékonyságát, annak helyes "
    "működését vizsgálja.";

// A selected number that occurs in no line of the variation.
constexpr std::int32_t kNemSzereploSzin = 160 | (160 << 8) | (164 << 16);
// Added to the bonus mark's font colour of such a number.
constexpr std::int32_t kNemSzereploPluszSzin = 130 | (60 << 8) | (20 << 16);
// Above this many lines the count shows the wait window.
constexpr std::int32_t kVarakozasSorok = 100000;

}  // namespace

// Stores two lambdas in the ticket state instead of building the window now; when called, the
// build hook hands the window the current program's variation controller.
void BontEllSzelvenyBekotes()
{
    SzelvenyekAllapot& s = szelvenyek();
    s.BontEllEpites = [](QWidget* foablak) {
        szelvenyek().BontEllSzelveny = new TBontEllSzelveny(Program::aktualis().Variacio(), foablak);
    };
    s.BontEllLebontas = [] {
        // The window is held through a QPointer, so one that is already destroyed reads as null
        // and is skipped; the pointer is cleared in both cases.
        QPointer<TBontEllSzelveny>& p = szelvenyek().BontEllSzelveny;
        if (p)
            SzelvenyLebontasa(p.data());
        p = nullptr;
    };
}

TBontEllSzelveny::TBontEllSzelveny(VariacioVezerlo& vezerlo, QWidget* foablak)
    : TSzelveny(QStringLiteral("BESz"), kvx::FajtaBontEllSzelveny, true, true, true, QStringLiteral(" Variáció ellenőrzés"), foablak),
      vezerlo_(vezerlo)
{
    // The list's editing commands open this ticket for a line; an edit or a
    // deletion of the lines starts it anew.
    connect(&vezerlo, &VariacioVezerlo::szamsorBevitelKerve, this, &TBontEllSzelveny::SzamsorBevitel);
    connect(&vezerlo, &VariacioVezerlo::ellenorzesKerve, this, &TBontEllSzelveny::EllenorzesInditas);
    connect(&vezerlo, &VariacioVezerlo::szerkesztesElott, this, &TBontEllSzelveny::Torles);
    connect(&vezerlo, &VariacioVezerlo::torles, this, &TBontEllSzelveny::Torles);
    // A run changes the lines under a check: the check ends with it.
    connect(&vezerlo, &VariacioVezerlo::futasIndul, this, &TBontEllSzelveny::Torles);
    // Each number panel's click goes to SzamClick; the exit button only hides and clears through
    // Torles.
    for (TSzamPanel* p : SzamPanelek)
        connect(p, &TSzamPanel::Kattintas, this, &TBontEllSzelveny::SzamClick);
    if (TorlesGomb)
        connect(TorlesGomb, &QPushButton::clicked, this, &TBontEllSzelveny::TorlesGombClick);
    if (KilepesGomb)
        connect(KilepesGomb, &QPushButton::clicked, this, &TBontEllSzelveny::Torles);
}

// Rebuilds every panel's text, tooltip and colours from the marks, the number lists and the store;
// it is called after each change of marks or mode.
void TBontEllSzelveny::Szinezes()
{
    const SzelvenySor& look = Look();
    const SzamListak& l = szamListak();
    const GameParams& g = game();
    const VariationStore& t = variationStore();
    const BontListaNezet nezet = vezerlo_.ListaNezet();
    for (std::size_t i = 0; i < SzamPanelek.size(); ++i) {
        TSzamPanel* p = SzamPanelek[i];
        const int n = p->Tag;
        // The number's role picks the base font colour; Nincs keeps the default letter colour.
        const SzamSzerep sz = SzamSzerepe(l, n);
        std::int32_t betu = look[SzeletBetuSzin];
        switch (sz) {
        case SzamSzerep::Kijelolt: betu = look[SzeletKijelolt]; break;
        case SzamSzerep::Allando: betu = look[SzeletAllando]; break;
        case SzamSzerep::Veletlen: betu = look[SzeletVeletlen]; break;
        case SzamSzerep::Fix: betu = look[SzeletFix]; break;
        case SzamSzerep::Nincs: break;
        }
        const bool kattinthato = BontEllKattinthato(l, n);
        bool nemSzerepel = false;
        if (kattinthato) {
            // Grey when no line of the variation holds the number.
            const auto pos = std::find(l.KijeloltSzamok.begin(), l.KijeloltSzamok.end(), static_cast<std::uint8_t>(n)) -
                             l.KijeloltSzamok.begin();
            nemSzerepel = static_cast<std::size_t>(pos) < t.BontSzamGyakorisag.size() &&
                          t.BontSzamGyakorisag[static_cast<std::size_t>(pos)] == 0;
            if (nemSzerepel)
                betu = kNemSzereploSzin;
        }
        // In the check mode of a game with bonus numbers the fixed numbers
        // are underlined: they count in every line, bonus hits included.
        const bool alahuzott = sz == SzamSzerep::Fix && Jelolesek.Mod == BontEllEllenorzes && g.VanPotSzam;
        // The label comes from the panel's index i, not from Tag; a number that is neither
        // clickable nor fixed shows "-".
        p->setText(kattinthato || sz == SzamSzerep::Fix ? kvx::UtvonalQ(SzamFelirat(g, static_cast<int>(i)))
                                                        : QStringLiteral("-"));
        p->setToolTip(kvx::UtvonalQ(BontEllSzamTipp(Jelolesek, nezet, n)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // A bonus mark wins over a normal mark, which wins over no mark; a bonus-marked number
        // absent from every line gets the plus font colour shifted by the constant.
        if (Jelolesek.PotJelolt(n))
            PanelSzinezes(p, {look[SzeletJelolt],
                              nemSzerepel ? SzinOsszeg(look[SzeletPluszBetu], kNemSzereploPluszSzin)
                                          : look[SzeletPluszBetu],
                              true, alahuzott});
        else if (Jelolesek.Jelolt(n))
            PanelSzinezes(p, {look[SzeletJelolt], betu, true, alahuzott});
        else
            PanelSzinezes(p, {look[SzeletCellaSzin], betu, false, alahuzott});
    }
}

void TBontEllSzelveny::ModBeallitas(int mod)
{
    // Torles acts only while the window is visible, so the mode, the bonus slots and the pending
    // line are also reset here directly.
    Torles();
    Jelolesek.Mod = mod;
    peldaTippVolt_ = false;
    // One slot per bonus number of the game; a negative count gives an empty list.
    Jelolesek.PotSzamok.assign(static_cast<std::size_t>(std::max(game().PotSzamok, 0)), 0);
    SzamsorTomb.clear();
    TorlesGomb->setText(q(kBontEllTorles));
    TorlesGomb->setToolTip(q(kTippSzamokTorlese));
    QString felirat, tipp;
    if (mod == BontEllEllenorzes) {
        felirat = bontasEgyseg().Peldabontas ? QStringLiteral(" Példabontás ellenőrzés")
                                             : QStringLiteral(" Variáció ellenőrzés");
        tipp = QStringLiteral(" Számsor keresése a variáció listájában ");
    } else if (mod == BontEllModositas) {
        felirat = kvx::UtvonalQ(ModositasFelirat(vezerlo_.ModositottSzamsorIndex + 1));
        tipp = felirat + QStringLiteral(" ");
    } else {
        felirat = q(kFeliratSzamsorBeolvasas);
        tipp = q(kTippSzamsorBeillesztese);
    }
    setWindowTitle(felirat);
    InfoPanel->setToolTip(tipp);
    if (InfoPanel2)
        InfoPanel2->setToolTip(tipp);
    // The window is shown before the display, because EllenorzesKijelzes raises it only when it is
    // visible.
    Szinezes();
    show();
    EllenorzesKijelzes();
}

void TBontEllSzelveny::EllenorzesInditas(const TTombByte1D& szamok, const TTombByte1D& potSzamok, const QString& felirat)
{
    ModBeallitas(BontEllEllenorzes);
    // With both lists empty the window stays in the empty check state that ModBeallitas left.
    if (szamok.empty() && potSzamok.empty())
        return;
    // One batch: the lines are counted once, after the last mark.
    const GameParams& g = game();
    for (std::uint8_t n : szamok)
        if (n >= 1)
            BontEllSzamClick(Jelolesek, szamListak(), g, n, 0);
    // Bonus numbers go in with mode 50 instead of 0; entries of 0 are skipped in both lists.
    for (std::uint8_t n : potSzamok)
        if (n >= 1)
            BontEllSzamClick(Jelolesek, szamListak(), g, n, 50);
    Szinezes();
    // A caller's title replaces the one ModBeallitas set.
    if (!felirat.isEmpty())
        setWindowTitle(felirat);
    Ellenorzes();
}

void TBontEllSzelveny::Ellenorzes()
{
    // Only check mode counts here; the entry modes count inside EllenorzesKijelzes.
    if (Jelolesek.Mod == BontEllEllenorzes)
        szamlalas();
    EllenorzesKijelzes();
}

void TBontEllSzelveny::szamlalas()
{
    // A long count shows the wait window while it runs.
    struct Varakozas {
        QPointer<TUzenetAblak> w;
        // The destructor closes the wait window on every exit, including an exception; the window
        // is used only above 100000 lines.
        ~Varakozas()
        {
            if (w)
                w->UzenetVege();
        }
    } v{variationStore().BontSzelvszam > kVarakozasSorok ? Program::aktualis().VarakozoAblak : nullptr};
    if (v.w)
        v.w->UzenetKi(QStringLiteral("Találati arányok beállítása"), 0, kFeladatNincs, false);
    vezerlo_.Ellenorzes(Jelolesek);
}

void TBontEllSzelveny::Torles()
{
    // A hidden window makes this a no-op, so the edit, delete and run signals can all fire in turn
    // without harm.
    if (!isVisible())
        return;
    hide();
    Jelolesek.Torles();
    SzamsorTomb.clear();
    Szinezes();
    vezerlo_.EllenorzesTorles();
}

void TBontEllSzelveny::SzamClick(TSzamPanel* panel)
{
    if (!panel)
        return;
    // Batched clicks pass mode 0 so a held key cannot change scripted marks.
    const int mod = koteg_ ? 0 : GetBillentyuMod();
    const BontEllKattintas k = BontEllSzamClick(Jelolesek, szamListak(), game(), panel->Tag, mod);
    if (k == BontEllKattintas::Elutasitva)
        return;
    // All bonus slots used on the program's own database: how Shift marks them.
    if (k == BontEllKattintas::PotJelolve && !koteg_ && Jelolesek.PotDb == game().PotSzamok &&
        settings().UzenetekLog[kTippPluszSzam] && adatbazisFajta().AdatbazisTipus)
        PluszSzamTipp(false, game().LottoIndex, huzLista().KivRekord);
    Szinezes();
    // In the entry modes the button follows every click; in a batch the count is skipped and the
    // caller shows the result once.
    if (Jelolesek.Mod != BontEllEllenorzes)
        GombBeallitas();
    if (!koteg_)
        Ellenorzes();
}

void TBontEllSzelveny::GombBeallitas()
{
    const SzamListak& l = szamListak();
    // A complete line is stored in SzamsorTomb and turns the button into insert; otherwise
    // SzamsorTomb is emptied, so the button click restarts the mode instead.
    if (BontEllKesz(Jelolesek, l)) {
        SzamsorTomb = BontEllSzamsorTomb(Jelolesek, l);
        TorlesGomb->setText(q(kBontEllBeillesztes));
        TorlesGomb->setToolTip(q(Jelolesek.Mod == BontEllModositas ? kTippModositott : kTippUjSzamsor));
    } else {
        SzamsorTomb.clear();
        if (Jelolesek.Mod == BontEllModositas) {
            TorlesGomb->setText(q(kBontEllKijeloles));
            TorlesGomb->setToolTip(q(kTippAktualisBeolvasas));
        } else {
            TorlesGomb->setText(q(kBontEllTorles));
            TorlesGomb->setToolTip(q(kTippSzamokTorlese));
        }
    }
    TorlesGomb->setEnabled(true);
}

void TBontEllSzelveny::TorlesGombClick()
{
    // A complete line goes into the store; otherwise the mode starts again.
    const TTombByte1D sor = SzamsorTomb;
    if (Jelolesek.Mod == BontEllEllenorzes) {
        // The check starts again through the main window's command.
        vezerlo_.EllenorzesParancs();
    } else if (Jelolesek.Mod == BontEllModositas) {
        if (!sor.empty())
            vezerlo_.BontSzamsorModositas(sor);
        else
            vezerlo_.BontSzamsorModositasStart(vezerlo_.ModositottSzamsorIndex + 1);
    } else {
        if (!sor.empty())
            vezerlo_.BontSzamsorHozzaadas(sor);
        else
            vezerlo_.BontSzamsorHozzaadasStart();
    }
}

void TBontEllSzelveny::SzamsorBevitel(int mod)
{
    ModBeallitas(mod);
    // Shift+Ctrl: a random line of the selection goes in at once.
    if (VariacioVezerlo::BillentyuMod() == 200) {
        VeletlenSzamsor(false);
        if (!SzamsorTomb.empty())
            TorlesGombClick();
        return;
    }
    // Modify mode starts with the current line's numbers already marked.
    if (mod == BontEllModositas)
        AktSzamsorKijeloles();
    else
        EllenorzesKijelzes();
}

void TBontEllSzelveny::VeletlenSzamsor(bool force)
{
    // Runs only with key mode 200; in check mode it also needs force.
    if (VariacioVezerlo::BillentyuMod() != 200 || (!force && Jelolesek.Mod == BontEllEllenorzes))
        return;
    std::mt19937 gen{std::random_device{}()};
    // The picker gets an inclusive range lo..hi, drawn from a generator seeded anew on each call.
    const TTombByte1D v = BontEllVeletlenSzamsor(szamListak(), [&gen](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(gen);
    });
    koteg_ = true;
    // Number n maps to panel n-1; values outside 1..panel count are dropped.
    for (std::uint8_t n : v)
        if (n >= 1 && static_cast<std::size_t>(n) <= SzamPanelek.size())
            SzamClick(SzamPanelek[n - 1]);
    koteg_ = false;
    EllenorzesKijelzes();
}

void TBontEllSzelveny::AktSzamsorKijeloles()
{
    const TTombByte1D v = BontEllSorSzamai(variationStore(), szamListak(), vezerlo_.ModositottSzamsorIndex);
    koteg_ = true;
    // Numbers that are already marked are skipped, so each number of the line is clicked only
    // once.
    for (std::uint8_t n : v)
        if (n >= 1 && static_cast<std::size_t>(n) <= SzamPanelek.size() && !Jelolesek.Jelolt(n))
            SzamClick(SzamPanelek[n - 1]);
    koteg_ = false;
    // Called again after the batch so the button also fits a line that brought no clicks.
    GombBeallitas();
    EllenorzesKijelzes();
}

void TBontEllSzelveny::EllenorzesKijelzes()
{
    const BontListaNezet n = vezerlo_.ListaNezet();
    const bool ellenorzes = Jelolesek.Mod == BontEllEllenorzes;
    // Empty means no normal mark and no bonus mark.
    const bool ures = Jelolesek.Jeloltek.empty() && Jelolesek.PotDb == 0;
    // The check mode shows the controller's count; the entry modes count
    // the line being entered here, and the list's search follows it too.
    if (!ures && !ellenorzes)
        szamlalas();
    TTombInt1D talalatok;
    if (!ures)
        talalatok = vezerlo_.BontEllTalalatok();
    // The hit list stays empty when nothing is marked, so the info text shows no counts.
    const BontEllInfo info = BontEllInfoKeszites(Jelolesek, n, game().PotSzamTalalat, talalatok);
    InfoCimke->setText(InfoSzoveg(info.Szoveg));
    if (InfoCimke2)
        InfoCimke2->setText(InfoSzoveg(info.Szoveg2));
    // The tip shows at most once per ModBeallitas, and the answer is written back to
    // UzenetekLog[0], so declining turns it off.
    if (ellenorzes && !ures && !peldaTippVolt_ && bontasEgyseg().Peldabontas && settings().UzenetekLog[0]) {
        // The first check of an example wheel says what is being checked.
        peldaTippVolt_ = true;
        settings().UzenetekLog[0] = HasznosInformacio(QString::fromUtf8(kPeldabontasTipp)) ? 1 : 0;
    }
    // Nothing marked: no search in the list, and nothing to clear or take.
    if (ures)
        vezerlo_.EllenorzesTorles();
    // With nothing marked the button has nothing to clear or insert, so it is disabled.
    TorlesGomb->setEnabled(!ures);
    MagassagIgazitas();
    if (isVisible())
        raise();
}
