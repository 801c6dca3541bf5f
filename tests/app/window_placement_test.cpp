#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace kvx {
namespace {

const Teglalap kMunka{0, 0, 1600, 1000};

bool benne(const Teglalap& t, const Teglalap& m)
{
    return t.Left >= m.Left && t.Top >= m.Top && t.Left + t.Width <= m.Left + m.Width &&
           t.Top + t.Height <= m.Top + m.Height;
}

// Main window filling a 1600 x 1000 screen; toolbar band 0..70.
ElhelyezesiKep kep()
{
    ElhelyezesiKep k;
    k.Fo = {0, 0, 1600, 1000, 1600, 975, 45, 45, 1.0};
    k.MunkaTerulet = kMunka;
    k.Eszkoztar = {0, 0, 1600, 70};
    k.Nyitott = {{AblakFajta::Foszelveny, {20, 80, 300, 350}}};
    return k;
}

TEST(AblakElhelyezes, FreeSpotsTable)
{
    const std::vector<Teglalap> ures;
    struct Eset {
        const char* mit;
        Teglalap kivant;
        std::vector<Teglalap> foglalt;
        Teglalap vart;
    };
    const Eset esetek[] = {
        {"a free spot is kept", {400, 100, 200, 100}, {{0, 0, 300, 300}}, {400, 100, 200, 100}},
        {"off the right edge: pulled in", {1500, 100, 200, 100}, {}, {1400, 100, 200, 100}},
        {"off the top-left: pulled in", {-50, -20, 200, 100}, {}, {0, 0, 200, 100}},
        {"over a window: beside it, nearest to the spot", {100, 100, 200, 100}, {{0, 0, 400, 300}}, {100, 310, 200, 100}},
    };
    for (const Eset& e : esetek) {
        const Teglalap t = SzabadHely(e.kivant, e.kivant.Width, e.kivant.Height, e.foglalt, ures, kMunka, 10);
        EXPECT_EQ(t, e.vart) << e.mit;
    }
}

TEST(AblakElhelyezes, BesideItsPartnerBeforeItsOwnSpot)
{
    // The spot is free, but the partner stands elsewhere: the window goes
    // beside the partner, 10 pixels off.
    const Teglalap tars{800, 400, 200, 200};
    const Teglalap t = SzabadHely({0, 0, 100, 100}, 100, 100, {tars}, {tars}, kMunka, 10);
    EXPECT_EQ(Atfedes(t, tars), 0);
    const int dx = std::max(t.Left - (tars.Left + tars.Width), tars.Left - (t.Left + t.Width));
    const int dy = std::max(t.Top - (tars.Top + tars.Height), tars.Top - (t.Top + t.Height));
    EXPECT_EQ(std::max(dx, dy), 10);
}

TEST(AblakElhelyezes, NoRoomShrinksLeastOverlapNeverOffScreen)
{
    // Only a 300-pixel band is free under the obstacle.
    const std::vector<Teglalap> foglalt{{0, 0, 1600, 700}};
    // A window that may shrink takes the band, made lower.
    const Teglalap kicsi = SzabadHely({100, 100, 500, 500}, 500, 200, foglalt, {}, kMunka, 10);
    EXPECT_EQ(kicsi, (Teglalap{100, 710, 500, 290}));
    // One that may not covers the least it can and stays on the screen.
    const Teglalap merev = SzabadHely({100, 100, 500, 500}, 500, 500, foglalt, {}, kMunka, 10);
    EXPECT_TRUE(benne(merev, kMunka));
    EXPECT_EQ(merev.Top, 500);
    EXPECT_EQ(merev.Height, 500);
    // Larger than the work area: cut to it.
    const Teglalap nagy = SzabadHely({0, 0, 2000, 1200}, 2000, 1200, {}, {}, kMunka, 10);
    EXPECT_EQ(nagy, kMunka);
}

TEST(AblakElhelyezes, ConditionsBesideTicketOffToolbar)
{
    ElhelyezesiKep k = kep();
    // The conditions window's first spot is beside the ticket; it never
    // covers the toolbar band.
    const Teglalap t = AblakHelye(AblakFajta::Feltetelek, k, {0, 0, 700, 600}, true, 700, 600);
    EXPECT_GT(t.Left, 20 + 300);
    EXPECT_LE(t.Left, 20 + 300 + 20);
    EXPECT_GE(t.Top, 70);
    EXPECT_EQ(Atfedes(t, k.Nyitott[0].Hely), 0);

    // The run window then goes beside the conditions window, over neither.
    k.Nyitott.push_back({AblakFajta::Feltetelek, t});
    const Teglalap b = AblakHelye(AblakFajta::Bontas, k, {0, 0, 500, 400}, true, 500, 400);
    for (const NyitottAblak& n : k.Nyitott)
        EXPECT_EQ(Atfedes(b, n.Hely), 0);
    EXPECT_EQ(Atfedes(b, k.Eszkoztar), 0);
    EXPECT_TRUE(benne(b, kMunka));
}

// A window that opens moves no open window: where the room is short it
// takes the place that hides the fewest buttons, and, with that, covers
// the least. (The one exception, a list making room for its ticket, is
// below.)
TEST(AblakElhelyezes, OpenWindowsStayWhereTheyAre)
{
    {
        ElhelyezesiKep k = kep();
        k.Nyitott.push_back({AblakFajta::Bontas, {330, 80, 1270, 500}});
        k.Nyitott.push_back({AblakFajta::BontLista, {1000, 590, 400, 300}});
        const Elhelyezes e = AblakHelyeAtrendezessel(AblakFajta::Feltetelek, k, {0, 0, 1100, 300}, true, 1100, 300);
        EXPECT_TRUE(e.Kiteresek.empty());
        EXPECT_TRUE(benne(e.Hely, {0, 70, 1600, 930}));
        EXPECT_EQ(Atfedes(e.Hely, k.Nyitott[0].Hely), 0) << "over the main ticket";
    }
    {
        // Nearly as large as the area, over a small list with its buttons
        // and a window at the top left: the list keeps its place, and the
        // new window keeps off the list's buttons where it can.
        ElhelyezesiKep k = kep();
        k.Nyitott = {{AblakFajta::Egyeb, {0, 70, 450, 300}}, {AblakFajta::BontLista, {600, 400, 400, 200}}};
        k.Nyitott[1].Gombok = {{600, 560, 400, 40}};
        const Teglalap uj{0, 0, 1200, 450};
        const Elhelyezes e = AblakHelyeAtrendezessel(AblakFajta::Egyeb, k, uj, true, uj.Width, uj.Height);
        EXPECT_TRUE(e.Kiteresek.empty());
        EXPECT_EQ(Atfedes(e.Hely, k.Nyitott[1].Gombok[0]), 0);
    }
}

TEST(AblakElhelyezes, LaterShowingKeepsAFreePlace)
{
    const ElhelyezesiKep k = kep();
    const Teglalap hol{900, 500, 300, 200};
    EXPECT_EQ(AblakHelye(AblakFajta::HuzLista, k, hol, false, 300, 200), hol);
    // The first showing puts a list at the main window's right.
    const Teglalap elso = AblakHelye(AblakFajta::HuzLista, k, hol, true, 300, 200);
    EXPECT_EQ(elso.Left + elso.Width, 1600);
}

TEST(AblakElhelyezes, PartnerRulesTable)
{
    // Main window 0..1600 x 0..1000, toolbar band to 70, first row under
    // the toolbar 80, status bar from 975; the main ticket at the left.
    const Teglalap fo{20, 80, 300, 350};
    struct Eset {
        const char* mit;
        AblakFajta fajta;
        std::vector<NyitottAblak> nyitott;  // besides the main ticket
        Teglalap ablak;
        bool elso;
        Teglalap vart;
    };
    const Teglalap lista{900, 80, 400, 500};
    const Eset esetek[] = {
        {"draw entry: left of the list, at its top", AblakFajta::HuzBe, {{AblakFajta::HuzLista, lista}},
         {0, 0, 300, 200}, true, {585, 80, 300, 200}},
        {"draw entry: never further left than the main window + 15", AblakFajta::HuzBe,
         {{AblakFajta::HuzLista, {200, 80, 400, 500}}}, {0, 0, 300, 200}, true, {15, 80, 300, 200}},
        {"entry ticket: under the entry while it ends above the status bar", AblakFajta::HuzBeSzelveny,
         {{AblakFajta::HuzBe, {585, 80, 300, 200}}}, {0, 0, 320, 360}, true, {585, 295, 320, 360}},
        {"entry ticket: right of the entry when under it reaches the status bar", AblakFajta::HuzBeSzelveny,
         {{AblakFajta::HuzBe, {585, 500, 300, 200}}}, {0, 0, 320, 360}, true, {900, 500, 320, 360}},
        {"entry ticket: under the entry when right of it leaves the main window", AblakFajta::HuzBeSzelveny,
         {{AblakFajta::HuzBe, {1300, 500, 300, 200}}}, {0, 0, 320, 360}, true, {1300, 715, 320, 360}},
        {"auxiliary ticket: left of the list when that is free", AblakFajta::HuzSzelveny,
         {{AblakFajta::HuzLista, lista}}, {0, 0, 320, 360}, true, {565, 80, 320, 360}},
        {"auxiliary ticket: right of the list when the left holds the main ticket", AblakFajta::BontSzelveny,
         {{AblakFajta::BontLista, {500, 80, 400, 500}}}, {0, 0, 320, 360}, true, {915, 80, 320, 360}},
        {"auxiliary ticket: left of the list when the right does not fit either", AblakFajta::BontSzelveny,
         {{AblakFajta::BontLista, {500, 80, 1000, 500}}}, {0, 0, 320, 360}, true, {165, 80, 320, 360}},
        {"auxiliary ticket: at the main window's left + 15 when neither side fits", AblakFajta::HuzSzelveny,
         {{AblakFajta::HuzLista, {100, 80, 1400, 500}}}, {0, 0, 320, 360}, true, {15, 80, 320, 360}},
        {"run window: centred on the main window at every showing, its top kept", AblakFajta::Bontas,
         {}, {30, 600, 500, 400}, false, {550, 600, 500, 400}},
        {"main ticket: under the toolbar at the main window's left + 20", AblakFajta::Foszelveny, {},
         {400, 400, 300, 350}, false, {20, 80, 300, 350}},
        {"check ticket: centred at its first showing", AblakFajta::BontEllSzelveny, {},
         {100, 500, 400, 300}, true, {600, 350, 400, 300}},
        {"check ticket: back where it stood inside the main window", AblakFajta::BontEllSzelveny, {},
         {100, 500, 400, 300}, false, {100, 500, 400, 300}},
        {"check ticket: centred when it stood partly outside", AblakFajta::BontEllSzelveny, {},
         {1400, 100, 400, 300}, false, {600, 350, 400, 300}},
        {"draw search ticket: centred at its first showing, not beside the list", AblakFajta::HuzKeresSzelveny,
         {{AblakFajta::HuzLista, lista}}, {100, 500, 400, 300}, true, {600, 350, 400, 300}},
        {"draw search ticket: back where it stood inside the main window", AblakFajta::HuzKeresSzelveny,
         {{AblakFajta::HuzLista, lista}}, {100, 500, 400, 300}, false, {100, 500, 400, 300}},
        {"draw search ticket: centred when it stood partly outside", AblakFajta::HuzKeresSzelveny, {},
         {-50, 500, 400, 300}, false, {600, 350, 400, 300}},
    };
    for (const Eset& e : esetek) {
        ElhelyezesiKep k = kep();
        k.StatusSorTeto = 975;
        k.Nyitott.front().Hely = fo;
        for (const NyitottAblak& n : e.nyitott)
            k.Nyitott.push_back(n);
        EXPECT_EQ(KivantHely(e.fajta, k, e.ablak, e.elso), e.vart) << e.mit;
    }
}

TEST(AblakElhelyezes, AListAtTheLeftMovesRightForItsTicket)
{
    // The draws list stands at the main window's left, its ticket fits on
    // neither side: the list goes to the main window's right, the ticket
    // left of it.
    ElhelyezesiKep k = kep();
    k.Nyitott.front().Hely = {20, 80, 300, 350};
    k.Nyitott.push_back({AblakFajta::HuzLista, {300, 500, 1000, 400}});
    const Elhelyezes e = AblakHelyeAtrendezessel(AblakFajta::HuzSzelveny, k, {0, 0, 320, 360}, true, 320, 360);
    ASSERT_EQ(e.Kiteresek.size(), 1u);
    EXPECT_EQ(e.Kiteresek[0].first, 1u);
    const Teglalap lista = e.Kiteresek[0].second;
    EXPECT_EQ(lista, (Teglalap{600, 500, 1000, 400}));
    EXPECT_EQ(e.Hely, (Teglalap{265, 500, 320, 360}));
    EXPECT_EQ(Atfedes(e.Hely, k.Nyitott.front().Hely), 0);
}

// A list's ticket too wide for the room beside its list stands there
// narrower rather than over the list's number column and buttons; where
// even its smallest width does not fit, it takes the place it would.
TEST(AblakElhelyezes, AListsTicketStandsNarrowerBesideItsList)
{
    ElhelyezesiKep k = kep();
    k.Nyitott.front().Hely = {20, 80, 560, 650};
    k.Nyitott.front().Gombok = {k.Nyitott.front().Hely};
    k.Nyitott.push_back({AblakFajta::BontLista, {740, 80, 860, 650}});
    // Its tool buttons along the top, its number column at the left.
    k.Nyitott.back().Gombok = {{740, 100, 860, 40}, {740, 150, 150, 560}};
    struct Eset {
        const char* mit;
        int minSzelesseg;
        Teglalap vart;
    };
    const Eset esetek[] = {
        {"narrower, left of the list", 380, {0, 80, 725, 650}},
        {"its smallest does not fit: as it was", 760, {}},
    };
    for (const Eset& e : esetek) {
        const Elhelyezes h = AblakHelyeAtrendezessel(AblakFajta::BontSzelveny, k, {0, 0, 770, 650}, true,
                                                     e.minSzelesseg, 650);
        if (e.vart.Width > 0) {
            EXPECT_EQ(h.Hely, e.vart) << e.mit;
        } else {
            EXPECT_EQ(h.Hely.Width, 770) << e.mit;
        }
        EXPECT_TRUE(h.Kiteresek.empty()) << e.mit;
    }
}

// A list's own ticket with no free room beside its list keeps off the
// list's rows, whose numbers one reads beside it, as it keeps off the
// list's buttons and number column: it lies over the other windows
// instead. Only the list's frame around them it may cover rather than the
// main ticket's numbers.
TEST(AblakElhelyezes, AListsTicketWithNoFreeRoomKeepsOffItsListsRows)
{
    // What the ticket at `t` hides of the list's buttons and rows.
    const auto rejtve = [](const Teglalap& t, const NyitottAblak& n) {
        long long s = 0;
        for (const std::vector<Teglalap>* v : {&n.Gombok, &n.Sorok})
            for (const Teglalap& r : *v)
                s += Atfedes(t, r);
        return s;
    };
    {
        // The information window and the other list with its ticket take
        // the room right of the list, the main ticket the room left of it
        // (at 1600 x 1000, size 14, the draws ticket stood over the five
        // numbers drawn). Its smallest width fits beside the list, or only
        // its full width does.
        const NyitottAblak lista{AblakFajta::Egyeb,
                                 {513, 92, 589, 755},
                                 {{518, 116, 430, 66}, {514, 183, 229, 610}},
                                 false,
                                 {{514, 183, 571, 610}}};
        struct Eset {
            const char* mit;
            AblakFajta szelveny, sajatLista, masikLista, masikSzelveny;
            int minSzelesseg;
        };
        const Eset esetek[] = {
            {"draws ticket, its smallest width fits beside the list", AblakFajta::HuzSzelveny, AblakFajta::HuzLista,
             AblakFajta::BontLista, AblakFajta::BontSzelveny, 300},
            {"draws ticket at its full width only", AblakFajta::HuzSzelveny, AblakFajta::HuzLista,
             AblakFajta::BontLista, AblakFajta::BontSzelveny, 513},
            {"variation ticket at its full width only", AblakFajta::BontSzelveny, AblakFajta::BontLista,
             AblakFajta::HuzLista, AblakFajta::HuzSzelveny, 513},
        };
        for (const Eset& e : esetek) {
            ElhelyezesiKep k = kep();
            k.Eszkoztar = {0, 0, 1600, 92};
            k.Nyitott.front().Hely = {20, 110, 493, 588};
            k.Nyitott.front().Gombok = {k.Nyitott.front().Hely};
            k.Nyitott.push_back({e.masikLista, {1103, 110, 451, 771}, {{1108, 120, 440, 100}}, false,
                                 {{1108, 230, 440, 600}}});
            k.Nyitott.push_back({e.masikSzelveny, {575, 110, 513, 813}});
            // The information window, its buttons along its bottom.
            k.Nyitott.push_back({AblakFajta::Egyeb, {399, 265, 1201, 735}, {{400, 960, 1190, 35}}});
            k.Nyitott.push_back(lista);
            k.Nyitott.back().Fajta = e.sajatLista;
            const Elhelyezes h = AblakHelyeAtrendezessel(e.szelveny, k, {0, 0, 513, 813}, true, e.minSzelesseg, 813);
            EXPECT_EQ(rejtve(h.Hely, lista), 0)
                << e.mit << ": at " << h.Hely.Left << "," << h.Hely.Top << " " << h.Hely.Width << "x" << h.Hely.Height;
            EXPECT_GE(h.Hely.Width, e.minSzelesseg) << e.mit;
            EXPECT_TRUE(benne(h.Hely, {0, 92, 1600, 908})) << e.mit;
            EXPECT_TRUE(h.Kiteresek.empty()) << e.mit;
        }
    }
    {
        // The room between the main ticket and the list is a few pixels
        // short of the ticket: it covers the list's frame, not the main
        // ticket, and none of the list's rows.
        ElhelyezesiKep k = kep();
        k.Nyitott.front().Hely = {20, 80, 545, 616};
        k.Nyitott.front().Gombok = {k.Nyitott.front().Hely};
        k.Nyitott.push_back(
            {AblakFajta::BontLista, {1107, 80, 480, 800}, {{1112, 100, 470, 40}}, false, {{1112, 150, 470, 700}}});
        const Elhelyezes h = AblakHelyeAtrendezessel(AblakFajta::BontSzelveny, k, {0, 0, 545, 819}, true, 545, 819);
        EXPECT_EQ(Atfedes(h.Hely, k.Nyitott.front().Hely), 0) << h.Hely.Left << "," << h.Hely.Top;
        EXPECT_EQ(rejtve(h.Hely, k.Nyitott.back()), 0) << h.Hely.Left << "," << h.Hely.Top;
    }
}

// The draw entry's ticket with no room under or beside the entry at its
// full width (a large text on a small screen) stands beside it narrower,
// over no part of the entry: its week, year and numbers row are what one
// works with, though they are no buttons.
TEST(AblakElhelyezes, TheDrawEntrysTicketStandsNarrowerBesideTheEntry)
{
    ElhelyezesiKep k = kep();
    k.MunkaTerulet = {0, 0, 1366, 768};
    k.Fo = {0, 0, 1366, 768, 1366, 743, 45, 45, 1.0};
    k.Eszkoztar = {0, 0, 1366, 115};
    k.Nyitott = {{AblakFajta::HuzLista, {456, 115, 910, 653}},
                 {AblakFajta::HuzSzelveny, {0, 115, 441, 653}},
                 {AblakFajta::HuzBe, {645, 222, 721, 331}}};
    k.Nyitott.back().Gombok = {{1115, 490, 250, 40}};
    const Teglalap ablak{0, 0, 693, 653};
    const Elhelyezes h = AblakHelyeAtrendezessel(AblakFajta::HuzBeSzelveny, k, ablak, true, 330, 653);
    EXPECT_EQ(Atfedes(h.Hely, k.Nyitott.back().Hely), 0) << h.Hely.Left << "," << h.Hely.Top << " " << h.Hely.Width;
    EXPECT_GE(h.Hely.Width, 330);
    EXPECT_TRUE(benne(h.Hely, {0, 115, 1366, 653}));
    // Its full width where the room takes it.
    k.Nyitott.back().Hely = {900, 222, 450, 331};
    k.Nyitott.back().Gombok = {{1100, 490, 250, 40}};
    EXPECT_EQ(AblakHelyeAtrendezessel(AblakFajta::HuzBeSzelveny, k, ablak, true, 330, 653).Hely.Width, 693);
}

TEST(AblakElhelyezes, EntryWindowsAndAGrownWindowLeaveTheOthersFree)
{
    ElhelyezesiKep k = kep();
    k.StatusSorTeto = 975;
    // The draws list with its auxiliary ticket at its left: the draw entry
    // and its ticket go where they cover neither.
    k.Nyitott.push_back({AblakFajta::HuzLista, {1100, 80, 400, 500}});
    k.Nyitott.push_back({AblakFajta::HuzSzelveny, {765, 80, 320, 360}});
    const Teglalap be = AblakHelye(AblakFajta::HuzBe, k, {0, 0, 300, 200}, true, 300, 200);
    EXPECT_GE(be.Left, 15);
    for (const NyitottAblak& n : k.Nyitott)
        EXPECT_EQ(Atfedes(be, n.Hely), 0);
    k.Nyitott.push_back({AblakFajta::HuzBe, be});
    const Teglalap t = AblakHelye(AblakFajta::HuzBeSzelveny, k, {0, 0, 320, 360}, true, 320, 360);
    for (const NyitottAblak& n : k.Nyitott)
        EXPECT_EQ(Atfedes(t, n.Hely), 0);

    // A window that grew over the run window where it stood (a statistic's
    // chart arrived) is moved off it at its next placement.
    ElhelyezesiKep s = kep();
    s.Nyitott.push_back({AblakFajta::Bontas, {550, 80, 500, 400}});
    const Teglalap nott{400, 300, 700, 500};
    ASSERT_GT(Atfedes(nott, s.Nyitott.back().Hely), 0);
    const Teglalap uj = AblakHelye(AblakFajta::Statisztika, s, nott, false, 700, 500);
    for (const NyitottAblak& n : s.Nyitott)
        EXPECT_EQ(Atfedes(uj, n.Hely), 0);
    EXPECT_TRUE(benne(uj, kMunka));

    // No free place is left for the statistics window (it may only become
    // lower): it covers the lists at the right rather than the run window.
    ElhelyezesiKep z = kep();
    z.Nyitott.push_back({AblakFajta::Bontas, {147, 425, 704, 461}});
    z.Nyitott.push_back({AblakFajta::HuzSzelveny, {857, 80, 321, 480}});
    z.Nyitott.push_back({AblakFajta::HuzLista, {1193, 80, 383, 428}});
    const Teglalap stat = AblakHelye(AblakFajta::Statisztika, z, {761, 547, 839, 453}, true, 839, 300);
    EXPECT_EQ(Atfedes(stat, z.Nyitott[1].Hely), 0);
    EXPECT_TRUE(benne(stat, kMunka));
    // Any other window takes the least overlap, the run window's too.
    const Teglalap egyeb = AblakHelye(AblakFajta::Egyeb, z, {761, 547, 839, 453}, true, 839, 300);
    EXPECT_GT(Atfedes(egyeb, z.Nyitott[1].Hely), 0);
}

TEST(AblakElhelyezes, WindowsStayUnderTheToolbarBandAtTheTop)
{
    struct Eset {
        const char* mit;
        Teglalap sav;
        Teglalap vart;
    };
    const Eset esetek[] = {
        {"under the band at the top", {0, 0, 1600, 70}, {0, 70, 1600, 930}},
        {"a main window lowered on the screen: the whole area", {0, 150, 1600, 70}, {0, 0, 1600, 1000}},
        {"a band leaving less than half the area: the whole area", {0, 0, 1600, 600}, {0, 0, 1600, 1000}},
        {"no band", {0, 0, 0, 0}, {0, 0, 1600, 1000}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(AblakTerulet(kMunka, e.sav), e.vart) << e.mit;
}

// Where a window must lie over another, it keeps off that one's buttons,
// keeps its own out from under a window that stays above it, and spares the
// buttons of the window it works with before any other's (where covering
// the least would do otherwise).
TEST(AblakElhelyezes, WhereItMustOverlapItHidesNoButton)
{
    {
        // An open window with its buttons along its bottom fills the right:
        // the new one, too wide for the room at the left, lies over its
        // upper part, not low over the buttons.
        ElhelyezesiKep k = kep();
        const Teglalap gombok{420, 930, 1160, 40};
        k.Nyitott.push_back({AblakFajta::Egyeb, {400, 80, 1200, 900}});
        k.Nyitott.back().Gombok = {gombok};
        const Teglalap t = AblakHelye(AblakFajta::Egyeb, k, {0, 0, 500, 400}, true, 500, 400);
        EXPECT_TRUE(benne(t, {0, 70, 1600, 930}));
        EXPECT_GT(Atfedes(t, k.Nyitott.back().Hely), 0);
        EXPECT_EQ(Atfedes(t, gombok), 0);
    }
    {
        // A window that stays above it at the top, another one at the
        // bottom: its buttons along its top go under the upper one's bottom,
        // though it then covers more of the lower one.
        ElhelyezesiKep k = kep();
        k.Nyitott = {{AblakFajta::Egyeb, {300, 70, 1300, 600}}, {AblakFajta::Egyeb, {0, 700, 1600, 300}}};
        k.Nyitott[0].Felul = true;
        k.SajatGombok = {{0, 0, 400, 30}};
        const Teglalap t = AblakHelye(AblakFajta::Egyeb, k, {0, 0, 400, 300}, true, 400, 300);
        EXPECT_EQ(Atfedes({t.Left, t.Top, 400, 30}, k.Nyitott[0].Hely), 0);
    }
    {
        // Two lists with their buttons along their tops share the screen; an
        // auxiliary ticket of the full height lies over the other's buttons,
        // more of them, not over those of its own list.
        ElhelyezesiKep k = kep();
        k.Nyitott = {{AblakFajta::BontLista, {0, 70, 800, 930}}, {AblakFajta::HuzLista, {800, 70, 800, 930}}};
        k.Nyitott[0].Gombok = {{0, 70, 800, 20}};
        k.Nyitott[1].Gombok = {{800, 70, 800, 60}};
        const Teglalap t = AblakHelye(AblakFajta::BontSzelveny, k, {0, 0, 500, 930}, true, 500, 930);
        EXPECT_GE(t.Left, 800);
    }
    {
        // The main ticket at the left, a list with its buttons along its top
        // at the right, and a window too wide to keep off both: an
        // auxiliary ticket of the list covers the main ticket rather than
        // the buttons of its list; any other window the list's buttons
        // rather than the main ticket.
        ElhelyezesiKep k = kep();
        k.Nyitott = {{AblakFajta::Foszelveny, {0, 70, 700, 930}}, {AblakFajta::BontLista, {700, 70, 900, 930}}};
        k.Nyitott[0].Gombok = {k.Nyitott[0].Hely};
        k.Nyitott[1].Gombok = {{700, 70, 900, 40}};
        const Teglalap jegy = AblakHelye(AblakFajta::BontSzelveny, k, {0, 0, 800, 930}, true, 800, 930);
        EXPECT_EQ(jegy.Left, 0);
        const Teglalap mas = AblakHelye(AblakFajta::Egyeb, k, {0, 0, 800, 930}, true, 800, 930);
        EXPECT_GE(mas.Left, 700);
    }
    {
        // The variation ticket at the left, its numbers over all its
        // height, a list with a row of buttons along its top at the right,
        // and a window of the full height that must lie over one of them.
        // The draws ticket lies over the other ticket, as tickets do,
        // rather than over the list's buttons; the information keeps half
        // the ticket's numbers in sight, though it hides buttons for it.
        ElhelyezesiKep k = kep();
        k.Nyitott = {{AblakFajta::BontSzelveny, {0, 70, 700, 930}}, {AblakFajta::BontLista, {750, 70, 850, 930}}};
        k.Nyitott[0].Szamok = {{20, 100, 660, 880}};
        k.Nyitott[1].Gombok = {{750, 70, 850, 40}};
        const Teglalap jegy = AblakHelye(AblakFajta::HuzSzelveny, k, {0, 0, 750, 930}, true, 750, 930);
        EXPECT_EQ(Atfedes(jegy, k.Nyitott[1].Gombok[0]), 0);
        const Teglalap info = AblakHelye(AblakFajta::Egyeb, k, {0, 0, 750, 930}, true, 750, 930);
        EXPECT_LE(Atfedes(info, k.Nyitott[0].Szamok[0]), 660 * 880 / 2);
    }
    {
        // A ticket over the whole work area, its numbers in its upper half:
        // a window that must lie over it keeps off the numbers.
        ElhelyezesiKep k = kep();
        k.Nyitott = {{AblakFajta::HuzSzelveny, {0, 70, 1600, 930}}};
        k.Nyitott[0].Szamok = {{0, 70, 1600, 500}};
        const Teglalap t = AblakHelye(AblakFajta::Egyeb, k, {0, 0, 600, 400}, true, 600, 400);
        EXPECT_EQ(Atfedes(t, k.Nyitott[0].Szamok[0]), 0);
    }
}

TEST(AblakElhelyezes, KnownNames)
{
    EXPECT_EQ(AblakFajtaNevbol("FSz"), AblakFajta::Foszelveny);
    EXPECT_EQ(AblakFajtaNevbol("Feltetelek"), AblakFajta::Feltetelek);
    EXPECT_EQ(AblakFajtaNevbol("BSz"), AblakFajta::BontSzelveny);
    EXPECT_EQ(AblakFajtaNevbol("msgdlg"), AblakFajta::Egyeb);
}

// The monitor the windows go on. Two 1600 x 1000 monitors side by side, a
// third (200%, logical 800 x 500) right of them; the primary one given per
// case.
TEST(AblakElhelyezes, MonitorOfTheMainWindowTable)
{
    const std::vector<Teglalap> ketto{{0, 0, 1600, 1000}, {1600, 0, 1600, 1000}};
    const std::vector<Teglalap> harom{{0, 0, 1600, 1000}, {1600, 0, 1600, 1000}, {3200, 0, 800, 500}};
    const std::optional<Teglalap> nincs;
    struct Eset {
        const char* mit;
        std::vector<Teglalap> monitorok;
        std::size_t elsodleges;
        std::optional<Teglalap> mentett, foablak;
        std::size_t vart;
    };
    const Eset esetek[] = {
        {"first start: the primary monitor, on the right", ketto, 1, nincs, nincs, 1},
        {"first start: the primary monitor, on the left", ketto, 0, nincs, nincs, 0},
        {"saved on the non-primary monitor, still there: it", ketto, 1, Teglalap{100, 50, 1200, 800}, nincs, 0},
        {"saved across the seam: the larger part's", ketto, 0, Teglalap{1000, 0, 1400, 900}, nincs, 1},
        {"saved across the seam, equal parts: the primary", ketto, 1, Teglalap{900, 0, 1400, 900}, nincs, 1},
        {"saved on a monitor no longer there: the primary", ketto, 1, Teglalap{3300, 100, 1200, 800}, nincs, 1},
        {"saved left of every monitor: the primary", ketto, 0, Teglalap{-2000, 0, 1200, 800}, nincs, 0},
        {"shown: the main window's monitor, not the saved one", ketto, 1, Teglalap{1700, 0, 1200, 800},
         Teglalap{200, 0, 1200, 800}, 0},
        {"shown across the seam: its larger part's", ketto, 1, Teglalap{1700, 0, 1200, 800},
         Teglalap{500, 0, 1400, 900}, 0},
        {"shown across the seam, the larger part right", ketto, 0, nincs, Teglalap{1500, 0, 1400, 900}, 1},
        {"shown on the small scaled monitor", harom, 1, nincs, Teglalap{3300, 50, 600, 400}, 2},
        {"shown in the gap under the small monitor: the nearest", harom, 0, nincs, Teglalap{3300, 600, 400, 300}, 2},
        {"no monitor known", {}, 0, nincs, Teglalap{0, 0, 100, 100}, 0},
        {"a primary index out of range: the first", ketto, 7, nincs, nincs, 0},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(FoablakMonitora(e.monitorok, e.elsodleges, e.mentett, e.foablak), e.vart) << e.mit;
}

}  // namespace
}  // namespace kvx
