// The text reports at the text sizes 8, 14 and 20: a percentage stands a
// blank of the report's font after its count, however wide the letters.
#include "statistics/ui/statisztika.h"
#include "statistics/ui/statisztika_ablak.h"

#include "app/settings.h"
#include "shell/foablak.h"
#include "statistics/text_reports.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kvx;

class JelentesMeret : public kvx::teszt::StatisztikaAblakAlap, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        inditas_ = QStringList{QStringLiteral("-r"), QString::number(GetParam())};
        StatisztikaAblakAlap::SetUp();
    }
};

TEST_P(JelentesMeret, APercentageStandsABlankAfterItsCount)
{
    ASSERT_EQ(settings().BetuMeret, GetParam());
    // Hit ratios of the three draws: the 0-hit row holds every draw,
    // 100%, a percentage without a leading blank of its own.
    s_->StatisztikaKeszites(4);
    ASSERT_TRUE(kvx::teszt::statisztikaVarj([this] { return !s_->Fut() && szalak().Tetlen(); }));
    // The report's font as it is painted.
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(settings().BetuMeret + 1);
    const QFontMetrics fm(f);
    const int szokoz = fm.horizontalAdvance(QLatin1Char(' '));
    const auto& l = s_->Jelentes().Lepesek;
    int szaz = 0, db = 0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        if (l[i].Sav || l[i].Szoveg != " db" || l[i + 1].Sav || l[i + 1].Y != l[i].Y ||
            l[i + 1].Szin != JelentesSzin::Szazalek)
            continue;
        const QString ertek = QString::fromStdString(l[i + 1].Szoveg);
        const int ures = static_cast<int>(ertek.size() - ertek.trimmed().size());
        const int dbVege = l[i].X + fm.horizontalAdvance(QStringLiteral(" db"));
        const int szamEleje = l[i + 1].X + fm.horizontalAdvance(QString(ures, QLatin1Char(' ')));
        EXPECT_GE(szamEleje - dbVege, szokoz)
            << "\"db" << ertek.toStdString() << "\" at size " << GetParam() << ": " << szamEleje - dbVege
            << " px between, a blank is " << szokoz;
        ++db;
        if (ertek.startsWith(QStringLiteral("100")))
            ++szaz;
    }
    EXPECT_GT(db, 0);
    EXPECT_GT(szaz, 0) << "no 100% row";
}

INSTANTIATE_TEST_SUITE_P(Meretek, JelentesMeret, ::testing::Values(8, 14, 20));

}  // namespace
