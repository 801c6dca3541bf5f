/*
 * A ticket window for entering a draw's numbers. Clicking a number panel passes its number and the
 * current key modifier to the draws controller's entry. When the controller reports that the entry
 * or its line changed, the window recolours itself. The window keeps no marks of its own: each
 * colour is read back from the controller's entry through huzBe().
 */
#include "tickets/ui/huzbeszelveny.h"
#include "platform/utvonal.h"
#include "app/ui/program.h"

#include "app/game_table.h"
#include "draws/draw_entry.h"
#include "draws/ui/huzasok_vezerlo.h"
#include "tickets/ui/szelvenyek.h"

using namespace kvx;

THuzBeSzelveny::THuzBeSzelveny(HuzasokVezerlo& vezerlo, QWidget* foablak)
    : TSzelveny(QStringLiteral("HBSz"), FajtaHuzBeSzelveny, false, false, false, QStringLiteral(" Számsor beolvasás"), foablak),
      vezerlo_(vezerlo)
{
    // Its numbers are clicked while the entry dialog keeps the keyboard:
    // the year, the week and Enter go on there, whatever the window manager
    // does with a click.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Every number panel reports its clicks to SzamClick, which forwards the panel's Tag as the
    // number.
    for (TSzamPanel* p : SzamPanelek)
        connect(p, &TSzamPanel::Kattintas, this, &THuzBeSzelveny::SzamClick);
    connect(&vezerlo_, &HuzasokVezerlo::huzBeValtozott, this, &THuzBeSzelveny::Szinezes);
    connect(&vezerlo_, &HuzasokVezerlo::huzBeSorValtozott, this, &THuzBeSzelveny::Szinezes);
}

void THuzBeSzelveny::Szinezes()
{
    const SzelvenySor& look = Look();
    // The unmarked colours are built once, outside the loop, and shared by every panel whose
    // number has no role in the entry.
    const PanelSzin szabad{look[SzeletCellaSzin], look[SzeletBetuSzin], false};
    for (TSzamPanel* p : SzamPanelek) {
        switch (HuzBeSzamSzerepe(huzBe(), p->Tag)) {
        case HuzBeSzerep::Szam:
            PanelSzinezes(p, {look[SzeletJelolt], look[SzeletKijelolt], true});
            // A main number from the plus set gets the game's plus-number name in its tip.
            p->setToolTip(kvx::UtvonalQ(" Kijelölt" + (PluszSzamE(game(), p->Tag) ? game().PluszSzamNev : "") + " szám "));
            break;
        case HuzBeSzerep::PotSzam:
            PanelSzinezes(p, {look[SzeletJelolt], look[SzeletPluszBetu], true});
            p->setToolTip(QStringLiteral(" Kijelölt plusz szám "));
            break;
        case HuzBeSzerep::Nincs:
            PanelSzinezes(p, szabad);
            p->setToolTip(QString());
            break;
        }
    }
}

void THuzBeSzelveny::SzamClick(TSzamPanel* panel)
{
    // A click that arrives without a panel is ignored.
    if (panel)
        vezerlo_.HuzBeSzamBevitel(panel->Tag, GetBillentyuMod());
}
