// Every text the run window and the variation list paint stands out from
// its ground by at least 4.5:1 (relative luminance, as WCAG counts it), in
// a light and in a dark palette: the run window's condition indicators
// (switched off, they only show) with their ticks, its line count in its
// colours of state, the list's cells, header and search label, the wait
// window's text and the about box. What is read is what the user sees: the pixels of the widget as it
// paints itself, or the colours the list hands its view.
#include "variation/ui/bontas_alap.h"
#include "variation/ui/futas_segedek.h"
#include "variation/ui/variacio_ablakok.h"
#include "variation/ui/bontas.h"
#include "variation/ui/bontlista.h"

#include "app/ui/nevjegy.h"
#include "app/ui/uzenetablak.h"
#include "draws/ui/keres_panel.h"
#include "app/ui/valaszolo.h"
#include "conditions/condition_records.h"
#include "tickets/number_lists.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using namespace kvx;
using kvx::teszt::Valaszolo;

double csatorna(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double fenyesseg(const QColor& c)
{
    return 0.2126 * csatorna(c.red()) + 0.7152 * csatorna(c.green()) + 0.0722 * csatorna(c.blue());
}

double kontraszt(const QColor& a, const QColor& b)
{
    const double x = fenyesseg(a), y = fenyesseg(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

std::string szoveg(const QColor& c) { return c.name().toStdString(); }

// A dark palette as a dark desktop theme gives it: light text on dark
// grounds, its disabled texts a mid grey.
QPalette sotetPaletta()
{
    QPalette p;
    const QColor ablak(53, 53, 53), alap(35, 35, 35), feher(230, 230, 230), szurke(127, 127, 127);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, ablak);
        p.setColor(g, QPalette::Base, alap);
        p.setColor(g, QPalette::AlternateBase, ablak);
        p.setColor(g, QPalette::Button, ablak);
        p.setColor(g, QPalette::Light, QColor(80, 80, 80));
        p.setColor(g, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(g, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(g, QPalette::Dark, QColor(30, 30, 30));
        p.setColor(g, QPalette::Shadow, Qt::black);
        p.setColor(g, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        const QColor betu = g == QPalette::Disabled ? szurke : feher;
        p.setColor(g, QPalette::WindowText, betu);
        p.setColor(g, QPalette::Text, betu);
        p.setColor(g, QPalette::ButtonText, betu);
    }
    return p;
}

struct Paletta {
    const char* Nev;
    bool Sotet;
};

void PrintTo(const Paletta& p, std::ostream* os) { *os << p.Nev; }

class SzinKontrasztTest : public kvx::teszt::BontasAlap<kvx::teszt::VariacioAblakok>,
                          public ::testing::WithParamInterface<Paletta> {
protected:
    void SetUp() override
    {
        regi_ = QApplication::palette();
        // The palette is the desktop's before any window is made.
        QApplication::setPalette(GetParam().Sotet ? sotetPaletta() : QApplication::style()->standardPalette());
        BontasAlap::SetUp();
    }
    void TearDown() override
    {
        BontasAlap::TearDown();
        QApplication::setPalette(regi_);
    }

    // A run of twelve numbers, its window shown with its indicators.
    void futas()
    {
        jelol({3, 9, 14, 22, 27, 31, 40, 48, 55, 61, 77, 88});
        feltetelRekordok().Hibapont = 1;
        Valaszolo v(QStringList{});
        a(ParancsId::Start1)->trigger();
        ASSERT_TRUE(vegeVar());
        ASSERT_TRUE(bontas_->isVisible());
    }

    // The most frequent colour of the image's part: the ground.
    static QColor alap(const QImage& k, const QRect& r)
    {
        std::map<QRgb, int> db;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++db[k.pixel(x, y)];
        return QColor(std::max_element(db.begin(), db.end(), [](auto& a, auto& b) { return a.second < b.second; })
                          ->first);
    }

    // The contrast of the part's most distinct pixel to the ground: the
    // full colour of its text (a glyph's stem covers whole pixels).
    static double legnagyobb(const QImage& k, const QRect& r, const QColor& hatter, QColor* szin = nullptr)
    {
        double m = 1.0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (const double c = kontraszt(k.pixelColor(x, y), hatter); c > m) {
                    m = c;
                    if (szin)
                        *szin = k.pixelColor(x, y);
                }
        return m;
    }

    QPalette regi_;
};

// The condition indicators: their captions on the ground they are painted
// on, and the tick of a ticked one on the box it is drawn in.
TEST_P(SzinKontrasztTest, RunWindowIndicatorsAreReadableAndTheirTicksShow)
{
    ASSERT_NO_FATAL_FAILURE(futas());
    ASSERT_FALSE(bontas_->Jelzok.empty());
    int latott = 0;
    for (QCheckBox* c : bontas_->Jelzok) {
        if (!c->isVisible())
            continue;
        ++latott;
        const QImage kep = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        const qreal arany = kep.width() / static_cast<qreal>(c->width());
        const auto kepen = [&](const QRect& r) {
            return QRect((QRectF(r).topLeft() * arany).toPoint(), (QSizeF(r.size()) * arany).toSize()) & kep.rect();
        };
        const QRect felirat = kepen(c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c));
        const QColor hatter = alap(kep, kep.rect());
        QColor betu;
        EXPECT_GE(legnagyobb(kep, felirat, hatter, &betu), 4.5)
            << "\"" << c->text().toStdString() << "\": " << szoveg(betu) << " on " << szoveg(hatter);
    }
    EXPECT_GT(latott, 10);

    // A tick: what a ticked box shows more than an empty one.
    QCheckBox* c = bontas_->Jelzok.front();
    c->setChecked(false);
    const QImage ures = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
    c->setChecked(true);
    const QImage pipa = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStyleOptionButton o;
    o.initFrom(c);
    const qreal arany = ures.width() / static_cast<qreal>(c->width());
    const QRect r = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c);
    const QRect doboz = QRect((QRectF(r).topLeft() * arany).toPoint(), (QSizeF(r.size()) * arany).toSize()) & ures.rect();
    // The box's own ground: its inside, a few pixels in from its frame.
    const QColor dobozAlap = alap(ures, doboz.adjusted(3, 3, -3, -3));
    double legjobb = 1.0;
    for (int y = doboz.top(); y <= doboz.bottom(); ++y)
        for (int x = doboz.left(); x <= doboz.right(); ++x)
            if (pipa.pixel(x, y) != ures.pixel(x, y))
                legjobb = std::max(legjobb, kontraszt(pipa.pixelColor(x, y), dobozAlap));
    EXPECT_GE(legjobb, 4.5) << "the tick hardly shows on its box of " << szoveg(dobozAlap);
}

// The run window's line count, in its usual, extension and search colours.
TEST_P(SzinKontrasztTest, RunWindowLineCountReadsInEveryState)
{
    ASSERT_NO_FATAL_FAILURE(futas());
    QLabel* l = bontas_->SzelvSzamCimke;
    const auto ellenorzes = [&](const char* mikor) {
        const QImage kep = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor hatter = alap(kep, kep.rect());
        QColor betu;
        EXPECT_GE(legnagyobb(kep, kep.rect(), hatter, &betu), 4.5)
            << mikor << ": " << szoveg(betu) << " on " << szoveg(hatter);
    };
    ellenorzes("after the run");
    bontas_->kiterjesztesKijelzes(true);
    ellenorzes("while the store is extended");
    bontas_->kiterjesztesKijelzes(false);
    ellenorzes("back");
}

// The variation list hands its view a ground and a text colour per cell:
// each pair reads, and so does its header on the header's ground.
TEST_P(SzinKontrasztTest, VariationListCellsAndHeaderRead)
{
    ASSERT_NO_FATAL_FAILURE(futas());
    TBontLista* lista = ablakok_->BontLista;
    ASSERT_NE(lista, nullptr);
    bontas_->ListaGomb->click();
    ASSERT_TRUE(kvx::teszt::varj([&] { return lista->isVisible(); }, 10000));
    const QAbstractItemModel* m = lista->BontTabla->model();
    ASSERT_GT(m->rowCount(), 0);
    for (int sor = 0; sor < std::min(m->rowCount(), 12); ++sor)
        for (int o = 0; o < m->columnCount(); ++o) {
            const QModelIndex i = m->index(sor, o);
            const QVariant h = m->data(i, Qt::BackgroundRole), b = m->data(i, Qt::ForegroundRole);
            const QColor hatter = h.isValid() ? h.value<QColor>() : lista->BontTabla->palette().color(QPalette::Base);
            const QColor betu = b.isValid() ? b.value<QColor>() : lista->BontTabla->palette().color(QPalette::Text);
            EXPECT_GE(kontraszt(betu, hatter), 4.5) << "row " << sor + 1 << ", column " << o << ": " << szoveg(betu)
                                                     << " on " << szoveg(hatter);
        }
    for (int o = 0; o < m->columnCount(); ++o) {
        const QVariant b = m->headerData(o, Qt::Horizontal, Qt::ForegroundRole);
        const QColor betu = b.isValid() ? b.value<QColor>() : QApplication::palette().color(QPalette::ButtonText);
        const QColor hatter = QApplication::palette().color(QPalette::Button);
        EXPECT_GE(kontraszt(betu, hatter), 4.5) << "header " << o << ": " << szoveg(betu) << " on " << szoveg(hatter);
    }
}

// The wait window's texts on the window's ground.
TEST_P(SzinKontrasztTest, WaitWindowTextReads)
{
    TUzenetAblak* w = ablakok_->UzenetAblak;
    ASSERT_NE(w, nullptr);
    for (QWidget* x : QList<QWidget*>{w} + w->findChildren<QWidget*>()) {
        const QColor betu = x->palette().color(QPalette::WindowText);
        const QColor hatter = x->palette().color(QPalette::Window);
        EXPECT_GE(kontraszt(betu, hatter), 4.5)
            << x->objectName().toStdString() << ": " << szoveg(betu) << " on " << szoveg(hatter);
    }
}

// The list's search panel lights its label on a hit in a colour of its
// own, and mutes it otherwise: its text reads either way.
TEST_P(SzinKontrasztTest, SearchPanelLabelReadsLitAndMuted)
{
    ASSERT_NO_FATAL_FAILURE(futas());
    bontas_->ListaGomb->click();
    TBontLista* lista = ablakok_->BontLista;
    ASSERT_TRUE(kvx::teszt::varj([&] { return lista->isVisible(); }, 10000));
    TKeresPanel* k = lista->findChild<TKeresPanel*>();
    ASSERT_NE(k, nullptr);
    for (bool talalat : {true, false}) {
        k->CimkeKiemeles(talalat);
        const QPalette p = k->Label1->palette();
        EXPECT_GE(kontraszt(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5)
            << (talalat ? "lit: " : "muted: ") << szoveg(p.color(QPalette::WindowText)) << " on "
            << szoveg(p.color(QPalette::Window));
    }
}

// The about box: its texts on its own dark panel and on the window's
// ground beside it.
TEST_P(SzinKontrasztTest, AboutBoxTextsRead)
{
    TNevjegy n(nullptr, QStringLiteral("1.0.0"), QStringLiteral("1"), 1.0);
    for (QLabel* l : n.findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        const QPalette p = l->palette();
        const QColor hatter = l->autoFillBackground() ? p.color(QPalette::Window) : n.palette().color(QPalette::Window);
        EXPECT_GE(kontraszt(p.color(QPalette::WindowText), hatter), 4.5)
            << l->objectName().toStdString() << ": " << szoveg(p.color(QPalette::WindowText)) << " on "
            << szoveg(hatter);
    }
}

INSTANTIATE_TEST_SUITE_P(Palettak, SzinKontrasztTest,
                         ::testing::Values(Paletta{"Vilagos", false}, Paletta{"Sotet", true}),
                         [](const ::testing::TestParamInfo<Paletta>& i) { return std::string(i.param.Nev); });

}  // namespace
