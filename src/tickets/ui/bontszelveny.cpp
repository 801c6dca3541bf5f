/*
 * Shows, on a ticket of its own, the line chosen in the variation list. Kijelzes stores each
 * number's mark from the list, repaints the panels, sets the title and both info texts, then
 * refits the height.
 */
#include "tickets/ui/bontszelveny.h"
#include "platform/utvonal.h"

using namespace kvx;

TBontSzelveny::TBontSzelveny(QWidget* foablak)
    : TSzelveny(QStringLiteral("BSz"), kvx::FajtaBontSzelveny, false, false, true, QStringLiteral(" Variáció szelvénye"), foablak)
{
    // It shows the line chosen in its list and comes in front of the list
    // with every choice, without taking the keyboard from it: the list's
    // arrows and Escape keep working.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

void TBontSzelveny::Szinezes()
{
    const SzelvenySor& look = Look();
    const PanelSzin alap = AlapPanelSzin(look);
    for (std::size_t i = 0; i < SzamPanelek.size(); ++i) {
        // Panels beyond the stored marks are painted unmarked, so a short or empty list clears the
        // ticket.
        const SegedJeloles j = i < jelolesek_.size() ? jelolesek_[i] : SegedJeloles::Nincs;
        switch (j) {
        case SegedJeloles::Nincs: PanelSzinezes(SzamPanelek[i], alap); break;
        // A plain number uses the marked cell with the ordinary font colour, bold; the other roles
        // use their own font slot.
        case SegedJeloles::Szam: PanelSzinezes(SzamPanelek[i], {look[SzeletJelolt], look[SzeletBetuSzin], true}); break;
        case SegedJeloles::Allando:
            PanelSzinezes(SzamPanelek[i], {look[SzeletJelolt], look[SzeletAllando], true});
            break;
        case SegedJeloles::Veletlen:
            PanelSzinezes(SzamPanelek[i], {look[SzeletJelolt], look[SzeletVeletlen], true});
            break;
        case SegedJeloles::Fix: PanelSzinezes(SzamPanelek[i], {look[SzeletJelolt], look[SzeletFix], true}); break;
        }
    }
}

void TBontSzelveny::Kijelzes(const std::vector<SegedJeloles>& jelolesek, const std::string& felirat,
                             const std::string& szoveg, const std::string& szoveg2)
{
    // The marks are kept so that a later Szinezes, for example after a look change, repaints the
    // same line.
    jelolesek_ = jelolesek;
    Szinezes();
    setWindowTitle(kvx::UtvonalQ(felirat));
    if (InfoCimke)
        InfoCimke->setText(InfoSzoveg(szoveg));
    if (InfoCimke2)
        InfoCimke2->setText(InfoSzoveg(szoveg2));
    // Runs last, after both info texts have changed, so the window fits their new length.
    MagassagIgazitas();
}
