// At text size 8 the program's narrow windows are as wide as their titles
// need under the common window managers, which write a title in a font of
// their own: openbox's default theme in 8 points bold, xfwm4's in 9 points
// bold beside an icon and three buttons of some 20 pixels; kwin's Breeze in
// 10 points, centred between the window's buttons (some 34 pixels each with
// their gaps) and a space as wide on the other side. A window narrower than
// that shows its title cut ("Véletl…zámok", "F…y").
#include "app/settings.h"
#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "draws/ui/velszam.h"
#include "shell/foablak.h"
#include "shell/formok.h"
#include "tickets/ui/foszelveny.h"
#include "tickets/ui/szelvenyek.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace kvx;

// The room a title takes in the widest of those title bars, for a window
// with `gombok` buttons in it.
int cimsorHely(const QString& cim, int gombok)
{
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPointSize(10);
    return QFontMetrics(f).horizontalAdvance(cim) + std::max(2 * gombok * 34, 4 * 20);
}

class CimsorTest : public ::testing::Test {
protected:
    kvx::Program program_;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        window_ = std::make_unique<TFoablak>(dir_.filePath("kavarex"), QStringList{"-r", "8"});
        kvx::Program::aktualis().Kerdes = [](const QString&) { return true; };
        FormokLetrehozasa(*window_);
        window_->show();
        uzenetBeallitasok().Jovahagyas = false;
        settings().UzenetekLog.fill(0);
        ASSERT_EQ(settings().BetuMeret, 8);
    }
    void TearDown() override { window_.reset(); }

    QTemporaryDir dir_;
    std::unique_ptr<TFoablak> window_;
};

TEST_F(CimsorTest, NarrowWindowsHoldTheirTitles)
{
    // The count dialog of "Véletlen számok", read while it is open.
    TVelSzam* d = formok().VelSzam;
    int szelesseg = 0;
    QString cim;
    QTimer::singleShot(0, d, [&] {
        szelesseg = d->width();
        cim = d->windowTitle();
        d->reject();
    });
    window_->Akcio(ParancsId::Vletlenszmok1)->trigger();
    ASSERT_EQ(cim, QStringLiteral(" Véletlen számok"));
    EXPECT_GE(szelesseg, cimsorHely(cim, 3)) << "the count dialog";

    // Keno's main ticket: five columns of numbers.
    window_->LottoSelect(8);
    const TFoszelveny* fo = szelvenyek().Foszelveny;
    ASSERT_NE(fo, nullptr);
    ASSERT_EQ(fo->windowTitle(), QStringLiteral(" Főszelvény"));
    // Its title bar holds one button where the title is centred.
    EXPECT_GE(fo->width(), cimsorHely(fo->windowTitle(), 1)) << "Keno's main ticket";
}

}  // namespace
