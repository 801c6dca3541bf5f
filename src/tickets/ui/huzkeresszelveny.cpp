/*
 * A number search ticket: the user marks numbers and bonus numbers, the draws controller counts
 * the draws that match, and the result appears in the info labels. A search opens through
 * GombokBeallitasa, reached from the controller's keresesKerve (KeresesInditas) or from the delete
 * button when the search command is unavailable. It first ends any running search, then marks the
 * search active and shows the window. KeresesTorlese does the reverse and does nothing while the
 * window is hidden, so repeated end signals are harmless. Every change to the marks in Jelolesek
 * is followed by a recolour and, outside koteg_, a recount.
 */
#include "tickets/ui/huzkeresszelveny.h"
#include "platform/utvonal.h"

#include <QAction>
#include <QPushButton>

#include "app/messages.h"
#include "app/settings.h"
#include "app/ui/parancs_tar.h"
#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "draws/ui/huzasok_vezerlo.h"
#include "tickets/ui/szelvenyek.h"

using namespace kvx;

THuzKeresSzelveny::THuzKeresSzelveny(HuzasokVezerlo& vezerlo, QWidget* foablak)
    : TSzelveny(QStringLiteral("HKSz"), kvx::FajtaHuzKeresSzelveny, true, true, true, QStringLiteral(" Számsor keresés"),
                foablak),
      vezerlo_(vezerlo)
{
    Jelolesek.Torles(game());
    for (TSzamPanel* p : SzamPanelek)
        connect(p, &TSzamPanel::Kattintas, this, &THuzKeresSzelveny::SzamClick);
    if (TorlesGomb)
        connect(TorlesGomb, &QPushButton::clicked, this, &THuzKeresSzelveny::TorlesGombClick);
    if (KilepesGomb)
        connect(KilepesGomb, &QPushButton::clicked, this, &THuzKeresSzelveny::KeresesTorlese);
    // keresesKerve can carry preset marks and a caption into a fresh search.
    connect(&vezerlo, &HuzasokVezerlo::keresesKerve, this, &THuzKeresSzelveny::KeresesInditas);
    // The table goes: so does the search. The table (an undo) or the list's
    // range changes: the rows are counted again.
    connect(&vezerlo, &HuzasokVezerlo::lezaras, this, &THuzKeresSzelveny::KeresesTorlese);
    connect(&vezerlo, &HuzasokVezerlo::keresVege, this, &THuzKeresSzelveny::KeresesTorlese);
    // A table change recounts only while the search is shown and a database is loaded.
    connect(&vezerlo, &HuzasokVezerlo::valtozott, this, [this] {
        if (isVisible() && draws().AdatbazisBetoltve)
            TalalatokSzamolasa();
    });
    // Among the range changes, only mode 3 recounts the rows.
    connect(&vezerlo, &HuzasokVezerlo::tartomanyokValtoztak, this, [this](int mod) {
        if (mod == 3 && isVisible())
            TalalatokSzamolasa();
    });
}

void THuzKeresSzelveny::Szinezes()
{
    const SzelvenySor& look = Look();
    const GameParams& g = game();
    for (TSzamPanel* p : SzamPanelek) {
        const int n = p->Tag;
        if (Jelolesek.PotJelolt(n)) {
            PanelSzinezes(p, {look[SzeletJelolt], look[SzeletPluszBetu], true});
            p->setToolTip(QStringLiteral(" Keresett plusz szám "));
        } else if (Jelolesek.Jelolt(n)) {
            PanelSzinezes(p, {look[SzeletJelolt], look[SzeletKijelolt], true});
            // A marked number above FoSzamKeszlet counts as a plus number only in games that have
            // plus numbers.
            const bool plusz = g.VanPluszSzam && n > g.FoSzamKeszlet;
            p->setToolTip(QStringLiteral(" Keresett") + (plusz ? kvx::UtvonalQ(g.PluszSzamNev) : QString()) +
                          QStringLiteral(" szám "));
        } else {
            PanelSzinezes(p, {look[SzeletCellaSzin], look[SzeletBetuSzin], false});
            p->setToolTip(QString());
        }
    }
}

void THuzKeresSzelveny::GombokBeallitasa()
{
    // The running search ends before the marks are cleared, so SetKeresAktiv(false) inside
    // KeresesTorlese comes before the true set here.
    KeresesTorlese();
    Jelolesek.Torles(game());
    vezerlo_.SetKeresAktiv(true);
    // Both panels say which database is searched, as "Keresés" does.
    const QString tipp = kvx::UtvonalQ(KeresesTipp(adatbazisFajta()));
    InfoPanel->setToolTip(tipp);
    if (InfoPanel2)
        InfoPanel2->setToolTip(tipp);
    setWindowTitle(QStringLiteral(" Számsor keresés"));
    Szinezes();
    show();
    InfoKijelzes();
}

void THuzKeresSzelveny::TorlesGombClick()
{
    // The search starts again as "Keresés" starts it (Shift+Ctrl: on a random
    // line of a drawing's shape); without the command, with no marks.
    const ParancsTar* t = ParancsTar::aktualis();
    // The registry's search command runs when it exists and is enabled; otherwise the ticket
    // reopens itself empty.
    if (QAction* keres = t ? t->Keres(kvx::ParancsId::Keress1) : nullptr; keres && keres->isEnabled())
        keres->trigger();
    else
        GombokBeallitasa();
}

void THuzKeresSzelveny::KeresesInditas(const TTombByte1D& szamok, const TTombByte1D& potSzamok, const QString& felirat)
{
    GombokBeallitasa();
    // With nothing preset, the window stays open and empty, with no count.
    if (szamok.empty() && potSzamok.empty())
        return;
    const GameParams& g = game();
    // Zero entries are skipped. Main numbers pass mode 0 to HuzKeresSzamClick, bonus numbers pass
    // 50.
    for (std::uint8_t n : szamok)
        if (n >= 1)
            HuzKeresSzamClick(Jelolesek, g, n, 0);
    for (std::uint8_t n : potSzamok)
        if (n >= 1)
            HuzKeresSzamClick(Jelolesek, g, n, 50);
    Szinezes();
    if (!felirat.isEmpty())
        setWindowTitle(felirat);
    TalalatokSzamolasa();
}

void THuzKeresSzelveny::KeresesTorlese()
{
    // A hidden window has no search to end.
    if (!isVisible())
        return;
    hide();
    Jelolesek.Torles(game());
    Szinezes();
    vezerlo_.SetKeresAktiv(false);
    vezerlo_.KeresesTorlese();
}

void THuzKeresSzelveny::SzamClick(TSzamPanel* panel)
{
    if (!panel)
        return;
    // While koteg_ is set, key modifiers are ignored and no recount follows the click.
    const int mod = koteg_ ? 0 : GetBillentyuMod();
    const KeresKattintas k = HuzKeresSzamClick(Jelolesek, game(), panel->Tag, mod);
    // A rejected click changes no mark, so nothing is recoloured.
    if (k == KeresKattintas::Elutasitva)
        return;
    // All bonus slots used on the program's own database: how Shift marks them.
    if (k == KeresKattintas::PotJelolve && !koteg_ && Jelolesek.PotDb == game().PotSzamok &&
        settings().UzenetekLog[kTippPluszSzam] && adatbazisFajta().AdatbazisTipus)
        PluszSzamTipp(true, game().LottoIndex, huzLista().KivRekord);
    Szinezes();
    if (!koteg_)
        TalalatokSzamolasa();
}

void THuzKeresSzelveny::TalalatokSzamolasa()
{
    // With no marks, the controller's search is cleared instead of counted.
    if (Jelolesek.Ures())
        vezerlo_.KeresesTorlese();
    else
        vezerlo_.TalalatokSzamolasa(Jelolesek);
    InfoKijelzes();
}

void THuzKeresSzelveny::InfoKijelzes()
{
    const HuzSzamaState& r = huzSzama();
    TTombInt1D t = vezerlo_.HuzKeresTalalatok();
    // The hits are padded with zeros or trimmed to the game's size. A negative size becomes 0. For
    // example, 3 hits against a size of 6 give three trailing zeros.
    t.resize(static_cast<std::size_t>(std::max(0, HuzKeresTalalatokMeret(game()))), 0);
    const HuzKeresInfo info = HuzKeresInfoKeszites(game(), Jelolesek, t, r.GetLHuzSzamaElso(), r.GetLHuzSzamaUtolso());
    InfoCimke->setText(InfoSzoveg(info.Szoveg));
    if (InfoCimke2)
        InfoCimke2->setText(InfoSzoveg(info.Szoveg2));
    MagassagIgazitas();
    if (isVisible())
        raise();
}
