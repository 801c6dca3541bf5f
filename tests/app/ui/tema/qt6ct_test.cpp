// The program under the qt6ct platform theme, as desktops outside KDE give
// Qt programs their fonts and colours: the theme's configuration (a font
// of 11 points, the "airy" colour scheme) is written into a folder of the
// test's own before the application starts, and the theme is asked for
// through QT_QPA_PLATFORMTHEME. qt6ct sets its font once more after the
// program has started; every window opened after that keeps the program's
// text size 20, and the texts the program shows on its own grounds, the
// switched-off ones too, stay readable on them.
#include "app/main_state.h"
#include "app/settings.h"
#include "app/ui/beallitasok.h"
#include "app/ui/harom_huzas.h"
#include "app/ui/nevjegy.h"
#include "app/ui/program.h"
#include "app/ui/qt_nyelv.h"
#include "app/ui/szinek.h"
#include "app/ui/uzenetek.h"
#include "app/ui/valaszolo.h"
#include "app/workers.h"
#include "conditions/condition_records.h"
#include "conditions/ui/feltetelek.h"
#include "conditions/ui/info.h"
#include "draws/ui/huzlista.h"
#include "draws/ui/velszam.h"
#include "shell/foablak.h"
#include "shell/formok.h"
#include "printing/ui/nyomtopc.h"
#include "statistics/ui/statisztika.h"
#include "tickets/number_lists.h"
#include "tickets/ui/szamsor_parancsok.h"
#include "tickets/ui/szelvenyek.h"
#include "variation/ui/bontas.h"
#include "variation/ui/bontlista.h"
#include "variation/ui/bontteszt.h"
#include "variation/ui/teszt_vezerlo.h"
#include "ui_test_kornyezet.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace kvx;

// qt6ct's font in its configuration: a size the program uses nowhere at
// text size 20.
constexpr int kTemaBetu = 11;
constexpr int kMeret = 20;

// The text widgets of the window (not those of windows it holds) at the
// theme's size or below the smallest the program uses at text size 20 (its
// menus' 15 points): "class name: size" each.
std::set<std::string> idegenBetuk(const QWidget* ablak)
{
    std::set<std::string> idegen;
    for (const QWidget* w : ablak->findChildren<QWidget*>()) {
        if (w->window() != ablak || !w->isVisibleTo(ablak))
            continue;
        if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w) &&
            !qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w) &&
            !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QTabBar*>(w))
            continue;
        if (w->font().pointSize() == kTemaBetu || w->font().pointSize() < 12)
            idegen.insert(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + ": " +
                          std::to_string(w->font().pointSize()));
    }
    return idegen;
}

// The contrast of the part's most distinct pixel to its most frequent one
// (its ground): the full colour of its text, whose stems are whole pixels
// at this size.
double kontraszt(const QImage& k, const QRect& r)
{
    std::map<QRgb, int> db;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++db[k.pixel(x, y)];
    if (db.empty())
        return 0;
    const QColor alap(std::max_element(db.begin(), db.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    double m = 1.0;
    for (const auto& [szin, n] : db)
        m = std::max(m, Kontraszt(QColor(szin), alap));
    return m;
}

// Every switched-off text of the window as the user sees it: a label's
// text, a check box's caption, a number field's figures, a button's
// caption, read from a picture of the whole window (a label is painted on
// the ground of what it stands in).
void olvashatoKikapcsolt(QWidget* ablak, const char* nev)
{
    const QImage k = ablak->grab().toImage();
    const qreal arany = k.devicePixelRatio();
    int db = 0;
    for (QWidget* w : ablak->findChildren<QWidget*>()) {
        if (w->window() != ablak || !w->isVisibleTo(ablak) || w->isEnabled())
            continue;
        QRect r;
        QString szoveg;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && l->pixmap().isNull()) {
            r = l->contentsRect();
            szoveg = l->text();
        } else if (auto* c = qobject_cast<QCheckBox*>(w); c && !c->text().isEmpty()) {
            QStyleOptionButton o;
            o.initFrom(c);
            o.text = c->text();
            r = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
            szoveg = c->text();
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty()) {
            r = e->rect().adjusted(3, 3, -3, -3);
            szoveg = e->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w);
                   b && !b->text().isEmpty() && !qobject_cast<QRadioButton*>(w) &&
                   !(qobject_cast<QToolButton*>(w) && !b->icon().isNull() &&
                     qobject_cast<QToolButton*>(w)->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
            const QFontMetrics fm(b->font());
            const QSize t(fm.horizontalAdvance(b->text().remove(u'&')), fm.height());
            r = QRect(b->rect().center() - QPoint(t.width() / 2, t.height() / 2), t);
            szoveg = b->text();
        } else {
            continue;
        }
        // Only what is in sight of it (a page scrolls).
        r = r.intersected(w->visibleRegion().boundingRect());
        if (r.isEmpty())
            continue;
        const QRect a(w->mapTo(ablak, r.topLeft()) * arany, r.size() * arany);
        const QRect resz = a.intersected(k.rect());
        if (resz.isEmpty())
            continue;
        ++db;
        EXPECT_GE(kontraszt(k, resz), kOlvashatoKontraszt)
            << nev << ": switched-off " << w->metaObject()->className() << " \"" << szoveg.toStdString() << "\"";
    }
    EXPECT_GT(db, 0) << nev << " shows no switched-off text";
}

class Qt6ctTest : public ::testing::Test {
protected:
    kvx::Program program_;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_FALSE(teszt::haromHuzasAdatbazis(dir_.path()).empty());
        window_ = std::make_unique<TFoablak>(dir_.filePath("kavarex"), QStringList{"-r", QString::number(kMeret)});
        kvx::Program::aktualis().Kerdes = [](const QString&) { return true; };
        FormokLetrehozasa(*window_);
        window_->show();
        settings().JovahagyasVariacio = false;
        settings().UzenetekLog.fill(0);
        uzenetBeallitasok().Inform = false;
        // qt6ct sets its font from the event queue once the program runs.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void TearDown() override
    {
        program_.Teszt().Leallitas();
        if (TBontas* b = formok().Bontas)
            b->BontasMegszakitasa();
        teszt::varj([] { return szalak().Tetlen(); }, 60000);
        window_.reset();
    }
    QAction* a(kvx::ParancsId nev) const { return window_->Akcio(nev); }

    void betuk(QWidget* w, const char* nev)
    {
        ASSERT_TRUE(w && w->isVisible()) << nev;
        QApplication::processEvents();
        EXPECT_EQ(w->font().pointSize(), kMeret) << nev;
        const std::set<std::string> idegen = idegenBetuk(w);
        std::string sorok;
        for (const std::string& s : idegen)
            sorok += "\n  " + s;
        EXPECT_TRUE(idegen.empty()) << nev << " has texts at the theme's size:" << sorok;
        const QString d = qEnvironmentVariable("KAVAREX_KEPEK");
        if (!d.isEmpty())
            w->grab().save(QDir(d).filePath(QStringLiteral("qt6ct_") + w->objectName() + QStringLiteral(".png")));
    }

    QTemporaryDir dir_;
    std::unique_ptr<TFoablak> window_;
};

TEST_F(Qt6ctTest, WindowsOpenedLaterKeepTheTextSize)
{
    ASSERT_EQ(settings().BetuMeret, kMeret);
    // The theme is in place: the application's palette is qt6ct's "airy".
    ASSERT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    // The commands not yet available: the tool bar's captions read.
    olvashatoKikapcsolt(window_.get(), "main window");

    for (int n : {3, 9, 14, 22, 27, 31, 40, 48})
        SzamJeloles(szamListak(), game(), mainState(), n, 0, false);
    kvx::Program::aktualis().SzamsorParancsai().FeltMenuAll(SzamsorTulteli(szamListak(), game()));

    // The random-count dialog, modal: read while it is open.
    {
        bool latta = false;
        QTimer figyelo;
        figyelo.setInterval(20);
        QObject::connect(&figyelo, &QTimer::timeout, [&] {
            auto* d = qobject_cast<TVelSzam*>(QApplication::activeModalWidget());
            if (!d || latta)
                return;
            latta = true;
            betuk(d, "random numbers");
            d->reject();
        });
        figyelo.start();
        a(ParancsId::Vletlenszmok1)->trigger();
        ASSERT_TRUE(teszt::varj([&] { return latta; }, 10000));
    }

    a(ParancsId::Listzs1)->trigger();
    betuk(formok().Feltetelek, "conditions");
    // No condition set: the conditions' fields are switched off.
    olvashatoKikapcsolt(formok().Feltetelek, "conditions");

    feltetelRekordok().Hibapont = 1;
    {
        teszt::Valaszolo v(QStringList{});
        a(ParancsId::Start1)->trigger();
        TBontas* b = formok().Bontas;
        ASSERT_TRUE(teszt::varj([b] { return !b->Fut() && szalak().Tetlen(); }, 60000));
        betuk(b, "run window");
        b->KilepesGomb->click();
    }
    a(ParancsId::Listzs2)->trigger();
    betuk(formok().BontLista, "variation list");
    a(ParancsId::InfoGomb)->trigger();
    betuk(formok().Info, "information");
    formok().Info->Button4->click();
    ASSERT_TRUE(teszt::varj([] { return szalak().Tetlen(); }, 60000));
    betuk(formok().Statisztika, "statistics");
    a(ParancsId::eszt1)->trigger();
    ASSERT_TRUE(teszt::varj([this] { return !program_.Teszt().Fut() && szalak().Tetlen(); }, 60000));
    betuk(formok().BontTeszt, "variation test");
    a(ParancsId::Listzs3)->trigger();
    betuk(formok().HuzLista, "draws list");
    a(ParancsId::BELLTSOK1)->trigger();
    betuk(formok().Beallitasok.data(), "settings");
    {
        teszt::Valaszolo v(QStringList{QStringLiteral("Igen"), QStringLiteral("Igen")});
        a(ParancsId::Szelvnyek1)->trigger();
        betuk(formok().NyomtOpc.data(), "print options");
    }
    a(ParancsId::Nvjegy1)->trigger();
    betuk(formok().Nevjegy.data(), "about box");
}

}  // namespace

// The theme's configuration before the application starts; otherwise as
// every window test starts (ui_teszt::UiTesztKornyezet).
int main(int argc, char** argv)
{
    QTemporaryDir xdg;
    ui_teszt::UiTesztKornyezet(xdg);
    QTemporaryDir beallitasok;
    if (!QDir(beallitasok.path()).mkpath(QStringLiteral("qt6ct")))
        return 2;
    QFile conf(QDir(beallitasok.path()).filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text))
        return 2;
    conf.write(QStringLiteral("[Appearance]\n"
                              "color_scheme_path=/usr/share/qt6ct/colors/airy.conf\n"
                              "custom_palette=true\n"
                              "standard_dialogs=default\n"
                              "style=Fusion\n"
                              "\n[Fonts]\n"
                              "fixed=\"Liberation Mono,%1,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                              "general=\"DejaVu Sans,%1,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n")
                   .arg(kTemaBetu)
                   .toUtf8());
    conf.close();
    qputenv("XDG_CONFIG_HOME", beallitasok.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication app(argc, argv);
    kvx::QtMagyarNyelv();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
