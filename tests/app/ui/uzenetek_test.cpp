/*
 * Tests for the program's message boxes, driven without a person: a teszt::Valaszolo is given the
 * captions to press in turn and records each box it saw (title, text, buttons, object name, font,
 * frame). The fixture keeps a copy of the message settings and swaps the tip log for its own
 * array, so each test may change sizes and gates freely. Questions are asked from worker threads,
 * during a run, with texts too large for the screen and with owners partly off it. Boxes put off
 * until later, and the Program's own question and error hooks, are tested too.
 */
#include "app/ui/uzenetek.h"
#include "app/ui/program.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QScreen>
#include <QMessageBox>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/workers.h"
#include "valaszolo.h"

namespace kvx {
namespace {

using teszt::varj;

using teszt::Valaszolo;

// Each test gets its own Program, message settings it may overwrite, and a tip log where every tip
// starts switched on.
class UzenetekTest : public ::testing::Test {
protected:
    // A fresh program state for every test.
    kvx::Program program_;

protected:
    void SetUp() override
    {
        // Copied before the log pointer is redirected, so TearDown can restore the real log too.
        mentett_ = uzenetBeallitasok();
        uzenetBeallitasok().UzenetekLog = &tippek_;
        // All 36 tip flags are set to 1, so every tip counts as still wanted until a test clears
        // one.
        tippek_.fill(1);
    }
    void TearDown() override { uzenetBeallitasok() = mentett_; }

    UzenetBeallitasok mentett_;
    // The tip log the settings point at during a test; it must outlive every box shown, which
    // being a fixture member guarantees.
    std::array<std::uint8_t, 36> tippek_{};
};

TEST_F(UzenetekTest, QuestionFromWorkerIsAnsweredOnTheGuiThread)
{
    // Size index 0 at multiplier 1.0 and index 2 at multiplier 1.5; the expected object name at
    // the end of the loop depends on which one is in use.
    for (int meret : {0, 2}) {
        uzenetBeallitasok().MeretIndex = meret;
        uzenetBeallitasok().MeretSzorzo = meret == 0 ? 1.0 : 1.5;
        for (const char* felirat : {"Nem", "Igen"}) {
            Valaszolo v({QString::fromUtf8(felirat)});
            SzalNyilvantartas ny;
            std::atomic<int> valasz{-1};
            // Starts true, so the check below fails if the worker never reached its first line.
            std::atomic<bool> guiSzalonKerdezett{true};
            ny.Indit([&](std::stop_token) {
                guiSzalonKerdezett = QThread::currentThread() == qApp->thread();
                valasz = JovahagyasKerdes(QStringLiteral("Biztosan?")) ? 1 : 0;
            });
            ASSERT_TRUE(varj([&] { return valasz.load() >= 0; })) << meret << felirat;
            // The question is asked from a worker thread, yet the answer reaches it.
            EXPECT_FALSE(guiSzalonKerdezett.load());
            EXPECT_EQ(valasz.load(), QString::fromUtf8(felirat) == "Igen" ? 1 : 0);
            ASSERT_EQ(v.Latott.size(), 1);
            EXPECT_EQ(v.Latott[0].Cim, QStringLiteral(" Jóváhagyás kérése"));
            EXPECT_TRUE(v.Latott[0].Gombok.contains("Igen"));
            EXPECT_TRUE(v.Latott[0].Gombok.contains("Nem"));
            EXPECT_TRUE(v.Latott[0].Szoveg.startsWith("Biztosan?"));
            // At size index 0 the box carries no object name; at size index 2 it is the program's
            // own "msgdlg" dialog.
            EXPECT_EQ(v.Latott[0].ObjektumNev, meret == 0 ? QString() : QStringLiteral("msgdlg"));
            EXPECT_EQ(uzenetekAllapot().MsgEredmeny.load(),
                      QString::fromUtf8(felirat) == "Igen" ? mrYes : mrNo);
            // Joins this round's worker before the next round, so each round sees exactly one box.
            ny.MindetLeallit();
        }
    }
}

TEST_F(UzenetekTest, BoxOnGuiThreadDuringARunDoesNotWait)
{
    uzenetBeallitasok().MeretIndex = 1;
    SzalNyilvantartas ny;
    // Busy-waits until stopped, which keeps the register not idle (checked below) for the whole
    // test.
    ny.Indit([](std::stop_token st) {
        while (!st.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_FALSE(ny.Tetlen());
    Valaszolo v({QStringLiteral("Igen"), QStringLiteral("Mégse")});
    // Both boxes are answered on the GUI thread while the worker is still running, so neither
    // waits for the run to end.
    EXPECT_TRUE(FigyelmeztetoKerdes(QStringLiteral("Folytatja?")));
    EXPECT_EQ(IgenNemMegseKerdes(QStringLiteral("Menti?")), mrCancel);
    EXPECT_EQ(v.Latott.size(), 2);
    ny.MindetLeallit();
}

// A box too large for the screen at the text size in use is not left
// unseen (answered by its default): it comes as the system-style box and the
// user's answer counts.
TEST_F(UzenetekTest, BoxThatDoesNotFitComesAsTheSystemBox)
{
    // Index 3 at multiplier 1.75: 400 lines cannot fit on the screen at this size.
    uzenetBeallitasok().MeretIndex = 3;
    uzenetBeallitasok().MeretSzorzo = 1.75;
    QString hosszu;
    // Lines end in CR LF, as the program's own texts do.
    for (int i = 0; i < 400; ++i) hosszu += QStringLiteral("Sor %1\r\n").arg(i);
    Valaszolo v({QStringLiteral("Igen"), QStringLiteral("Igen"), QStringLiteral("Mégse")});
    EXPECT_TRUE(HibaKerdes(hosszu));
    EXPECT_TRUE(JovahagyasKerdes(hosszu));
    EXPECT_EQ(IgenNemMegseKerdes(hosszu), mrCancel);
    QCoreApplication::processEvents();
    ASSERT_EQ(v.Latott.size(), 3);
    for (const auto& l : v.Latott) {
        EXPECT_TRUE(l.ObjektumNev.isEmpty()) << l.ObjektumNev.toStdString();
        EXPECT_TRUE(l.Szoveg.startsWith(QStringLiteral("Sor 0")));
        // In the system's text size, not the program's larger one it would
        // not fit in either.
        EXPECT_EQ(l.BetuMeret, 8);
    }
    // A box that fits is still the program's own.
    Valaszolo r({QStringLiteral("Igen")});
    // Only the too-large boxes fall back to the system box; this short one at the same size stays
    // the program's "msgdlg".
    EXPECT_TRUE(HibaKerdes(QStringLiteral("Rövid kérdés?")));
    ASSERT_EQ(r.Latott.size(), 1);
    EXPECT_EQ(r.Latott[0].ObjektumNev, QStringLiteral("msgdlg"));
}

// A box stands wholly on the screen, though its owner lies partly off it
// or its text would make it wider than the screen, and it is as wide as its
// title needs, at every text size.
TEST_F(UzenetekTest, ABoxStandsOnTheScreenWithItsWholeTitle)
{
    const QRect ter = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget gazda;
    // The owner starts 600 pixels left of the usable area, so 600 of its 800 pixels of width lie
    // off the screen; a box centred on it would stick out.
    gazda.setGeometry(ter.left() - 600, ter.top() + 40, 800, 400);
    gazda.show();
    // Boxes are placed relative to this owner until it is cleared at the end of the test.
    uzenetekAllapot().Tulajdonos = &gazda;
    QString hosszu;
    for (int i = 0; i < 60; ++i)
        hosszu += QStringLiteral("Hosszú szó%1 ").arg(i);
    for (int meret : {0, 3, 6}) {
        uzenetBeallitasok().MeretIndex = meret;
        // Multipliers 1.0, 1.75 and 2.5 for indexes 0, 3 and 6.
        uzenetBeallitasok().MeretSzorzo = (8 + 2 * meret) / 8.0;
        Valaszolo v({QStringLiteral("OK"), QStringLiteral("Igen")});
        HibaUzenet(hosszu);
        JovahagyasKerdes(QStringLiteral("Jó?"));
        ASSERT_EQ(v.Latott.size(), 2) << meret;
        for (const auto& d : v.Latott) {
            EXPECT_TRUE(ter.contains(d.Keret)) << meret << " " << d.Cim.toStdString() << " at " << d.Keret.x() << ","
                                               << d.Keret.y() << " " << d.Keret.width() << "x" << d.Keret.height();
            // The title's width in the application font plus 100 pixels, which leaves room for the
            // frame's buttons.
            EXPECT_GE(d.Keret.width(), QFontMetrics(QApplication::font()).horizontalAdvance(d.Cim) + 100)
                << meret << " " << d.Cim.toStdString();
        }
    }
    // Cleared so that no later box is placed relative to this stack widget once it is destroyed.
    uzenetekAllapot().Tulajdonos = nullptr;
}

// A box a window puts off to later waits until the box open now is
// answered: two boxes never lie over each other. Its window gone, it never
// comes.
TEST_F(UzenetekTest, ABoxPutOffWaitsUntilTheOpenOneIsAnswered)
{
    auto* ablak = new QWidget;
    bool kesobbi = false, nyitottMellett = true;
    QMessageBox nyitott(QMessageBox::Information, QStringLiteral("Első"), QStringLiteral("Első doboz"));
    DobozNelkul(ablak, [&] {
        kesobbi = true;
        // Records whether the open box was still showing when this put-off box came.
        nyitottMellett = nyitott.isVisible();
    });
    bool elmaradt = false;
    auto* eltunik = new QWidget;
    DobozNelkul(eltunik, [&] { elmaradt = true; });
    // Runs inside the modal loop of the open box: nothing put off may have come by now.
    QTimer::singleShot(300, &nyitott, [&] {
        EXPECT_FALSE(kesobbi) << "it came over the open box";
        // This window's put-off box must be dropped along with the window.
        delete eltunik;
        nyitott.accept();
    });
    nyitott.exec();
    EXPECT_TRUE(varj([&] { return kesobbi; }));
    // The put-off box came only after the open one had closed.
    EXPECT_FALSE(nyitottMellett);
    QCoreApplication::processEvents();
    // Extra events are processed so that a dropped box would have had its chance to come.
    EXPECT_FALSE(elmaradt);
    delete ablak;
}

// The program's own question and error box are the warning question and the
// error box until the Program is told otherwise; then no box appears.
TEST_F(UzenetekTest, ProgramQuestionAndErrorGoToTheProgramsAnswerWhenSet)
{
    {
        Valaszolo v({QStringLiteral("Nem"), QStringLiteral("OK")});
        EXPECT_FALSE(ProgramKerdes(QStringLiteral("Folytatja?")));
        ProgramHibaUzenet(QStringLiteral("Hiba."));
        ASSERT_EQ(v.Latott.size(), 2);
        EXPECT_EQ(v.Latott[0].Cim, QStringLiteral(" Figyelmeztetés"));
        EXPECT_EQ(v.Latott[0].Szoveg, QStringLiteral("Folytatja?"));
        EXPECT_EQ(v.Latott[1].Szoveg, QStringLiteral("Hiba."));
    }
    QStringList kerdesek, hibak;
    // The lambdas capture this test's local lists, so they are reset to null before the lists go
    // out of scope.
    program_.Kerdes = [&](const QString& q) {
        kerdesek << q;
        return true;
    };
    program_.HibaUzenet = [&](const QString& q) { hibak << q; };
    Valaszolo v({QStringLiteral("Nem"), QStringLiteral("OK")});
    EXPECT_TRUE(ProgramKerdes(QStringLiteral("Folytatja?")));
    ProgramHibaUzenet(QStringLiteral("Hiba."));
    QCoreApplication::processEvents();
    // With both hooks set, the question and the error go to the hooks, and no box is shown.
    EXPECT_TRUE(v.Latott.isEmpty());
    EXPECT_EQ(kerdesek, QStringList{QStringLiteral("Folytatja?")});
    EXPECT_EQ(hibak, QStringList{QStringLiteral("Hiba.")});
    program_.Kerdes = nullptr;
    program_.HibaUzenet = nullptr;
}

TEST_F(UzenetekTest, GatesAnswerWithoutAWindow)
{
    // With both gates off, each call returns true without a box, and the tip flag is left
    // untouched.
    uzenetBeallitasok().Jovahagyas = false;
    uzenetBeallitasok().Inform = false;
    Valaszolo v({});
    EXPECT_TRUE(JovahagyasKerese(QStringLiteral("x")));
    EXPECT_TRUE(HasznosInformacio(QStringLiteral("tipp")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(v.Latott.isEmpty());
    EXPECT_EQ(tippek_[kTippJovahagyas], 1);
}

TEST_F(UzenetekTest, ConfirmationThenItsTipOnce)
{
    uzenetBeallitasok().MeretIndex = 1;
    // Yes to the question, No to the tip: the tip flag clears.
    Valaszolo v({QStringLiteral("Igen"), QStringLiteral("Nem")});
    EXPECT_TRUE(JovahagyasKerese(QStringLiteral("Töröl?")));
    ASSERT_EQ(v.Latott.size(), 2);
    EXPECT_EQ(v.Latott[1].Cim, QStringLiteral(" Hasznos információ"));
    EXPECT_TRUE(v.Latott[1].Szoveg.contains("Erre legközelebb is emlékeztesse a program?"));
    // Answering No to the tip clears its flag, so the next question comes without it.
    EXPECT_EQ(tippek_[kTippJovahagyas], 0);
    Valaszolo v2({QStringLiteral("Nem")});
    // A No to the question makes it return false, and with the flag cleared only that one box is
    // shown.
    EXPECT_FALSE(JovahagyasKerese(QStringLiteral("Töröl?")));
    EXPECT_EQ(v2.Latott.size(), 1);
}

TEST_F(UzenetekTest, UnfinishedVariationNoticeComesOnceUntilDeclined)
{
    uzenetBeallitasok().MeretIndex = 1;
    // The confirmation tip is switched off, so only the notice's own boxes show.
    tippek_[kTippJovahagyas] = 0;
    bool befejezetlen = true;
    const BontasAllapotJelzok leallitott{false, true, false};
    Valaszolo v({QStringLiteral("Nem"), QStringLiteral("Igen")});
    EXPECT_FALSE(BefejezetlenVariacioUzenet(befejezetlen, leallitott, QStringLiteral("[Stop]"), true,
                                            QStringLiteral("Mégis ellenőrzi a variációt?")));
    // Declining leaves the flag set, so the notice will come again.
    EXPECT_TRUE(befejezetlen);
    EXPECT_TRUE(BefejezetlenVariacioUzenet(befejezetlen, leallitott, QStringLiteral("[Stop]"), true,
                                           QStringLiteral("Mégis ellenőrzi a variációt?")));
    // Accepting clears the flag.
    EXPECT_FALSE(befejezetlen);
    // With the flag cleared this returns true without a box, so the count stays at the two boxes
    // shown before.
    EXPECT_TRUE(BefejezetlenVariacioUzenet(befejezetlen, leallitott, QStringLiteral("[Stop]"), true,
                                           QStringLiteral("?")));
    EXPECT_EQ(v.Latott.size(), 2);
    EXPECT_EQ(v.Latott[0].Szoveg.left(6), QStringLiteral("[Stop]"));
}

}  // namespace
}  // namespace kvx
