// The tickets shown beside their lists (the draws ticket and the variation
// ticket) at a large text size, given less room than their grid: the grid
// fits the room with smaller cells, each still holding its two digits, so
// that every number is in sight without scrolling; given the room back, the
// cells are as large as before.
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_grid.h"
#include "app/game_table.h"
#include "app/main_state.h"
#include "app/settings.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/program.h"
#include "draws/draws_list.h"
#include "tickets/ticket_layout.h"
#include "tickets/ui/bontszelveny.h"
#include "tickets/ui/huzszelveny.h"

using namespace kvx;

namespace {

constexpr int kMeret = 20;

// The info texts as the lists write them: a ten-column game's draws ticket
// shows the hits on the left and the line's properties on the right.
const char* const kSzoveg =
    " 1. - 3. húzások\r\n   5 találat:       0\r\n   4 találat:       0\r\n   3 találat:       0\r\n"
    "   2 találat:       0\r\n   1 találat:       0\r\n   0 találat:       2\r\n\r\n Ssz:      7 720 143.\r\n"
    " Összeg: 116\r\n Szórás: 15,4984";
const char* const kSzoveg2 =
    "Terjedelem      : 39\r\nIkerszám        :  1\r\nTükör számpár   :  0\r\nPrímszám        :  3\r\n"
    "Szomszédos szám :  0\r\n\r\nPáros\r\n - számvégződés :  1\r\n - számcsoport  :  3";

struct Eset {
    int Jatek;
    int Fajta;         // FajtaHuzSzelveny or FajtaBontSzelveny
    QSize Terulet;     // the work area
    double Szelesseg;  // the room beside the list, as a share of the width asked for
    std::vector<int> Jeloltek;
};

std::string nev(const Eset& e)
{
    return "game " + std::to_string(e.Jatek) + (e.Fajta == FajtaHuzSzelveny ? " draws" : " variation") +
           " ticket, area " + std::to_string(e.Terulet.width()) + "x" + std::to_string(e.Terulet.height()) +
           ", room " + std::to_string(e.Szelesseg);
}

class SzelvenyIllesztesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont betu = QApplication::font();
        betu.setPointSize(kMeret);
        foablak_.setFont(betu);
        SzelvIniAlap(settings(), game(), mainState(), QFontMetrics(betu).boundingRect(QStringLiteral("Í")).height());
        settings().BetuMeret = kMeret;
        for (auto& sor : settings().SzelvenyBeallitas)
            sor[SzeletBetuMeret] = kMeret;
        elhelyezes_ = new AblakElhelyezes(&foablak_);
    }

    // The ticket of the case, shown with the case's numbers marked and its
    // info texts.
    std::unique_ptr<TSzelveny> szelveny(const Eset& e)
    {
        elhelyezes_->SetMunkaTerulet(QRect(QPoint(0, 0), e.Terulet));
        foablak_.setGeometry(0, 0, e.Terulet.width(), e.Terulet.height());
        game().LottoIndex = e.Jatek;
        std::unique_ptr<TSzelveny> t;
        if (e.Fajta == FajtaHuzSzelveny) {
            auto* h = new THuzSzelveny(&foablak_);
            t.reset(h);
            h->show();
            TTombByte1D szamok;
            for (int n : e.Jeloltek)
                szamok.push_back(static_cast<std::uint8_t>(n));
            h->Kijelzes(szamok, {}, HLRiport{" 3. húzás", kSzoveg, kSzoveg2});
        } else {
            auto* b = new TBontSzelveny(&foablak_);
            t.reset(b);
            b->show();
            std::vector<SegedJeloles> j(static_cast<std::size_t>(game().OsszesSzam), SegedJeloles::Nincs);
            for (int n : e.Jeloltek)
                j[static_cast<std::size_t>(n - 1)] = SegedJeloles::Szam;
            b->Kijelzes(j, " 1. számsor", kSzoveg, kSzoveg2);
        }
        QApplication::processEvents();
        return t;
    }

    // Every number panel whole in the scroll area's view, its two digits
    // (bold where marked) with their margins in its cell.
    static void mindLathato(TSzelveny* t, const std::string& hol)
    {
        auto* lap = t->findChild<QScrollArea*>();
        ASSERT_NE(lap, nullptr);
        const QWidget* nezet = lap->viewport();
        for (const TSzamPanel* p : t->SzamPanelek) {
            const QRect r(p->mapTo(nezet, QPoint(0, 0)), p->size());
            ASSERT_TRUE(nezet->rect().contains(r))
                << hol << ": number " << p->Tag << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                << r.height() << " out of the view " << nezet->width() << "x" << nezet->height();
            const QMargins m = p->contentsMargins();
            const int kell = QFontMetrics(p->font()).horizontalAdvance(p->text()) + m.left() + m.right();
            ASSERT_GE(p->width(), kell) << hol << ": number " << p->Tag << " cut";
            ASSERT_GE(p->font().pointSize(), 6) << hol;
        }
        // The info lines stay whole (they may scroll).
        for (const QLabel* l : {t->InfoCimke, t->InfoCimke2}) {
            if (l && l->isVisibleTo(t) && !l->text().isEmpty()) {
                EXPECT_LE(l->x() + l->sizeHint().width(), l->parentWidget()->width()) << hol << ": info line cut";
            }
        }
    }

    // A fresh program state for every test.
    kvx::Program program_;
    QMainWindow foablak_;
    AblakElhelyezes* elhelyezes_ = nullptr;
};

// Given a room narrower or lower than its grid, as the placement gives it
// beside its list: the window keeps that width, and its grid fits it.
TEST_F(SzelvenyIllesztesTest, NarrowRoomShowsEveryNumber)
{
    const QSize kicsi(1366, 700), nagy(1600, 930);
    const Eset esetek[] = {
        {0, FajtaHuzSzelveny, kicsi, 0.5, {4, 13, 23, 33, 43}},   // 5/90: ten columns, info halves under it
        {0, FajtaHuzSzelveny, kicsi, 0.7, {81, 85, 90}},
        {0, FajtaHuzSzelveny, nagy, 0.6, {4, 13, 23, 33, 43}},
        {0, FajtaBontSzelveny, kicsi, 0.9, {3, 9, 14, 22, 27}},  // all columns, but the last row was lost
        {0, FajtaBontSzelveny, kicsi, 0.5, {3, 9, 14, 22, 27}},
        {35, FajtaHuzSzelveny, kicsi, 0.5, {1, 20, 59}},         // UK Lotto: ten columns, six rows
        {1, FajtaHuzSzelveny, kicsi, 0.5, {1, 2, 3, 44, 45}},    // 6/45: info on the right
        {1, FajtaBontSzelveny, kicsi, 0.6, {7, 8, 45}},
        {8, FajtaHuzSzelveny, kicsi, 0.6, {1, 80}},               // Keno: five columns, sixteen rows
        {24, FajtaBontSzelveny, nagy, 0.5, {1, 50, 51, 62}},     // EuroMillions: extra pool under the grid
        {37, FajtaHuzSzelveny, kicsi, 0.5, {1, 49, 50, 59}},     // German 6/49: super numbers, second panel
    };
    for (const Eset& e : esetek) {
        const std::string hol = nev(e);
        SCOPED_TRACE(hol);
        std::unique_ptr<TSzelveny> t = szelveny(e);
        const int kert = t->maximumWidth();
        const int hely = std::max(t->minimumWidth(), static_cast<int>(kert * e.Szelesseg));
        t->resize(hely, t->height());
        QApplication::processEvents();
        EXPECT_EQ(t->width(), hely) << "the ticket changed the width it was given";
        EXPECT_LE(t->height(), elhelyezes_->LegnagyobbMeret(t.get()).height());
        mindLathato(t.get(), hol);
        // Ten-column games: the halves of the info lines one under the
        // other rather than scrolling sideways.
        if (TizesRacsJatek(e.Jatek)) {
            EXPECT_EQ(t->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
        }
    }
}

// Given its room back, the cells are as large as the ticket makes them with
// room enough; on a large screen that is the size set (or the size its info
// lines ask for), in the number font set.
TEST_F(SzelvenyIllesztesTest, RoomEnoughKeepsTheCellsSet)
{
    for (const Eset& e : {Eset{0, FajtaHuzSzelveny, {3000, 2000}, 0.5, {4}}, Eset{1, FajtaBontSzelveny, {3000, 2000}, 0.5, {7}},
                          Eset{0, FajtaHuzSzelveny, {1366, 700}, 0.5, {4}}}) {
        const std::string hol = nev(e);
        SCOPED_TRACE(hol);
        std::unique_ptr<TSzelveny> t = szelveny(e);
        const int szeles = t->width();
        const int cella = t->SzamPanelek.front()->width();
        const bool nagyKepernyo = e.Terulet.width() >= 3000;
        if (nagyKepernyo) {
            EXPECT_GE(cella, settings().SzelvenyBeallitas[static_cast<std::size_t>(e.Fajta)][SzeletCella]);
            for (const TSzamPanel* p : t->SzamPanelek)
                ASSERT_EQ(p->font().pointSize(), kMeret);
        }
        t->resize(static_cast<int>(szeles * e.Szelesseg), t->height());
        QApplication::processEvents();
        EXPECT_LT(t->SzamPanelek.front()->width(), cella);
        t->resize(t->maximumWidth(), t->height());
        QApplication::processEvents();
        EXPECT_EQ(t->width(), szeles);
        for (const TSzamPanel* p : t->SzamPanelek)
            ASSERT_EQ(p->width(), cella) << "number " << p->Tag;
        if (nagyKepernyo) {
            auto* lap = t->findChild<QScrollArea*>();
            EXPECT_EQ(lap->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(lap->verticalScrollBar()->maximum(), 0);
        }
    }
}

// Where not even the smallest readable cells fit, the grid scrolls, and the
// marked numbers of the line shown are in sight: the first of them at least.
TEST_F(SzelvenyIllesztesTest, TinyRoomScrollsToTheMarkedNumbers)
{
    const Eset e{0, FajtaHuzSzelveny, {1366, 120}, 0.2, {77, 85, 90}};
    std::unique_ptr<TSzelveny> t = szelveny(e);
    t->resize(t->minimumWidth(), t->height());
    QApplication::processEvents();
    auto* lap = t->findChild<QScrollArea*>();
    ASSERT_NE(lap, nullptr);
    ASSERT_GT(lap->verticalScrollBar()->maximum(), 0) << "the grid fits: no case for scrolling";
    const TSzamPanel* p = t->SzamPanelek[76];
    const QRect r(p->mapTo(lap->viewport(), QPoint(0, 0)), p->size());
    EXPECT_TRUE(lap->viewport()->rect().contains(r)) << "77 at " << r.y() << " out of a view "
                                                     << lap->viewport()->height() << " high";
    EXPECT_GE(p->font().pointSize(), 6);
}

}  // namespace
