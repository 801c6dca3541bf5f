// At text size 8 the program's narrow windows are as wide as their titles
// need under the common window managers, which write a title in a font of
// their own: openbox's default theme in 8 points bold, xfwm4's in 9 points
// bold, kwin's Breeze in 10 points, beside three or four buttons (Breeze's
// are the widest, some 24 pixels with their gaps). A window narrower than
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

#include <memory>

namespace {

using namespace kvx;

// The room a title takes in the largest of those title bars.
int cimsorHely(const QString& cim)
{
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPointSize(10);
    return QFontMetrics(f).horizontalAdvance(cim) + 4 * 24 + 16;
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
    EXPECT_GE(szelesseg, cimsorHely(cim)) << "the count dialog";

    // Keno's main ticket: five columns of numbers.
    window_->LottoSelect(8);
    const TFoszelveny* fo = szelvenyek().Foszelveny;
    ASSERT_NE(fo, nullptr);
    ASSERT_EQ(fo->windowTitle(), QStringLiteral(" Főszelvény"));
    EXPECT_GE(fo->width(), cimsorHely(fo->windowTitle())) << "Keno's main ticket";
}

}  // namespace
