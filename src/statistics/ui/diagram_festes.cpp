/*
 * Paints the statistics chart, its header band and the statistics menu icons with QPainter. For
 * each bar, OszlopSzerepe chooses a role from the model and the painting data, and OszlopSzinek
 * maps that role to one fixed palette. DiagramFestes clears the area and paints the header through
 * FejlecFestes. It then walks the model's table and paints, for each visible column, the bar
 * outline, its theoretical and actual parts, the value above it and the key below it. The window's
 * other paint modes also call FejlecFestes alone. StatMenuKep draws the 32×32 pictures, in plain
 * and filled variants, for the text and chart menu items.
 */
#include "statistics/ui/diagram_festes.h"
#include "platform/utvonal.h"

#include <QFontMetrics>
#include <QPalette>
#include <cmath>

#include "app/ui/szinek.h"

using namespace kvx;

namespace {

// Fixed colours shared by the header band, the fill right of the last bar and the key labels. The
// key labels pass through OlvashatoSzin against kCimkeHatter before use.
const QColor kGombSzin(240, 240, 240);      // button face
const QColor kSotetArnyek(105, 105, 105);   // dark shadow: the header text
const QColor kCimkeSzin(132, 132, 132);
const QColor kPluszCimkeSzin(173, 90, 121);
const QColor kCimkeHatter(254, 254, 255);

// Rounds to the nearest integer, halves away from zero. For example, the header height at font
// size 10 is 23 × 1.25 = 28.75, which rounds to 29.
int kerek(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Each palette is a function-local static built on first use, so the returned reference stays
// valid for the whole program. Any role not listed in the switch, Normal included, gets the normal
// palette.
const DiagramSzinek& OszlopSzinek(OszlopSzerep sz)
{
    static const DiagramSzinek normal{{93, 138, 168}, {143, 188, 218}, {163, 208, 228}, {113, 158, 188}};
    static const DiagramSzinek zoom{{124, 145, 124}, {174, 195, 174}, {194, 215, 194}, {144, 165, 144}};
    static const DiagramSzinek kijelolt{{53, 98, 128}, {73, 118, 148}, {93, 138, 168}, {113, 158, 188}};
    static const DiagramSzinek allando{{145, 84, 84}, {185, 114, 114}, {195, 134, 134}, {155, 94, 94}};
    static const DiagramSzinek fix{{94, 115, 94}, {124, 145, 124}, {144, 165, 144}, {104, 125, 104}};
    static const DiagramSzinek veletlen{{94, 94, 115}, {134, 134, 155}, {154, 154, 175}, {114, 114, 135}};
    switch (sz) {
    case OszlopSzerep::Zoom: return zoom;
    case OszlopSzerep::Kijelolt: return kijelolt;
    case OszlopSzerep::Allando: return allando;
    case OszlopSzerep::Fix: return fix;
    case OszlopSzerep::Veletlen: return veletlen;
    default: return normal;
    }
}

// The checks run in priority order. An active zoom colours every bar the same. Tags above 3 whose
// bars do not stand for numbers, and a missing number list, give Normal. Otherwise the bar's key
// is tested as constant, fixed, random and selected, in that order, so a number that is both fixed
// and selected gets the Fix role.
OszlopSzerep OszlopSzerepe(const DiagramModell& m, const DiagramFestesAdatok& a, std::int32_t i)
{
    if (m.ZoomAktiv())
        return OszlopSzerep::Zoom;
    if ((a.Tag > 3 && !a.SzamSzerep) || !a.Szamok)
        return OszlopSzerep::Normal;
    const int n = m.Kulcs(i);
    if (AllandoE(*a.Szamok, n))
        return OszlopSzerep::Allando;
    if (FixE(*a.Szamok, n))
        return OszlopSzerep::Fix;
    if (VeletlenE(*a.Szamok, n))
        return OszlopSzerep::Veletlen;
    if (KijeloltE(*a.Szamok, n))
        return OszlopSzerep::Kijelolt;
    return OszlopSzerep::Normal;
}

void FejlecFestes(QPainter& p, std::int32_t szelesseg, const DiagramFestesAdatok& a)
{
    // The header band is 23 px high at font size 8 and scales with MeretSzorzo.
    p.fillRect(QRect(0, 0, szelesseg, kerek(23 * a.MeretSzorzo)), kGombSzin);
    QFont f = p.font();
    f.setPointSize(a.BetuMeret);
    p.setFont(f);
    p.setPen(kSotetArnyek);
    // The text's top offset grows with MeretIndex. For MeretIndex 1 it is lround(1.5) + 3 = 5. The
    // ascent is added because drawText at a point places the baseline there.
    const int y = kerek(a.MeretIndex * 1.5) + 3;
    p.drawText(QPoint(a.MeretIndex + 10, y + QFontMetrics(f).ascent()), a.Fejlec);
    // Resets the pen to dark grey, so later text drawn by the caller does not keep the header's
    // colour.
    p.setPen(QColor(33, 33, 33));
}

void DiagramFestes(QPainter& p, QSize meret, const DiagramModell& m, const DiagramFestesAdatok& a)
{
    // Clears the whole area first, so nothing from an earlier frame survives where no bar is
    // painted.
    p.fillRect(QRect(QPoint(0, 0), meret), Qt::white);
    FejlecFestes(p, meret.width(), a);
    QFont f = p.font();
    f.setPointSize(a.BetuMeret);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int n = static_cast<int>(m.Tabla().size());
    // Nano bars are too narrow for an inset. Otherwise the actual part is drawn 5 px in from each
    // side of the bar.
    const int belso = a.Nano ? 0 : 5;  // the actual part sits inside the bar
    for (int i = 0; i < n; ++i) {
        // Geometry depends on the scroll offset and the widget width. Columns scrolled out of view
        // come back as not visible and are skipped, labels included.
        const Oszlop o = m.OszlopGeometria(i, a.Gorgetes, meret.width());
        if (!o.Lathato)
            continue;
        const DiagramSzinek& sz = OszlopSzinek(OszlopSzerepe(m, a, i));
        // A zero-height bar gets no rectangle, but it still gets its value and key labels below.
        if (o.Magassag > 0) {
            // The model's X1 and Alj are exclusive ends, while a QRect built from two points
            // includes both corners, hence the −1.
            const QRect r(QPoint(o.X0, o.Teto), QPoint(o.X1 - 1, o.Alj - 1));
            p.fillRect(r, sz.Ecset);
            p.setPen(sz.Toll);
            p.setBrush(Qt::NoBrush);
            // A 1‑px pen outline of a QRect covers one pixel past the right and bottom edges.
            // Shrinking it by one keeps the outline on the filled area.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            const OszlopReszek resz = m.Reszek(i, o);
            // The theoretical span is filled across the full bar width in the pen colour, and only
            // when it is non-empty (second > first).
            if (resz.Elmeleti && resz.Elmeleti->second > resz.Elmeleti->first)
                p.fillRect(QRect(QPoint(o.X0, resz.Elmeleti->first), QPoint(o.X1 - 1, resz.Elmeleti->second - 1)),
                           sz.Toll);
            // The actual span is drawn inset by belso on both sides. Bars not wider than 2 × belso
            // skip it, because the inset rectangle would be empty or inverted.
            if (resz.Tenyleges && resz.Tenyleges->second > resz.Tenyleges->first && o.X1 - o.X0 > 2 * belso)
                p.fillRect(QRect(QPoint(o.X0 + belso, resz.Tenyleges->first),
                                 QPoint(o.X1 - 1 - belso, resz.Tenyleges->second - 1)),
                           sz.Masodik);
        }
        // Without labels, painting stops at the bars.
        if (!m.Cimkek())
            continue;
        const TTombInt1D& sor = m.Tabla()[static_cast<std::size_t>(i)];
        // Opaque background mode paints each label's background in kCimkeHatter. It is switched
        // back to transparent at the end of the iteration, so the next bar's fills are unaffected.
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(kCimkeHatter);
        // The value above the bar; at the top of the chart when the bar is
        // taller, after eleven blanks whose background wipes the values of
        // the tall bars before it there.
        const QString ertek = QString::number(sor[1]);
        // Converts the bar height to pixels through the model's unit. A bar taller than the
        // drawing height H counts as tall.
        const std::int64_t hpx = o.Magassag * m.Egyseg();
        const bool magas = hpx > m.H();
        const QString elotag = magas ? QString(11, QLatin1Char(' ')) : QString();
        // Centres the number over the bar, then moves left by the blank prefix's width, so the
        // digits themselves stay centred.
        const int ex = o.X0 + (o.X1 - o.X0 - fm.horizontalAdvance(ertek)) / 2 - fm.horizontalAdvance(elotag);
        // A tall bar's value sits just below the header, at 28 × scale − 4. Otherwise it sits
        // above the bar top: header height + H + MeretIndex − hpx. For example, scale 1, H 300,
        // MeretIndex 0 and hpx 100 give 23 + 300 − 100 = 223.
        const int ey = magas ? kerek(28 * a.MeretSzorzo) - 4
                             : static_cast<int>(kerek(23 * a.MeretSzorzo) + m.H() + a.MeretIndex - hpx);
        // Values and keys stand out from their ground as every text does.
        p.setPen(OlvashatoSzin(sz.Betu, kCimkeHatter));
        p.drawText(QPoint(ex, ey + fm.ascent()), elotag + ertek);
        // The key under the bar; extra-pool numbers renumbered in their own colour.
        const OszlopCimke c = m.Cimke(i);
        const QString cimke = kvx::UtvonalQ(c.Szoveg);
        p.setPen(OlvashatoSzin(c.Plusz ? kPluszCimkeSzin : kCimkeSzin, kCimkeHatter));
        // The gap under the bar is a third of a line for the larger sizes (MeretIndex ≥ 2) and a
        // quarter otherwise.
        const int ky = o.Alj + (a.MeretIndex >= 2 ? a.SorMagassag / 3 : a.SorMagassag / 4);
        p.drawText(QPoint(o.X0 + (o.X1 - o.X0 - fm.horizontalAdvance(cimke)) / 2, ky + fm.ascent()), cimke);
        p.setBackgroundMode(Qt::TransparentMode);
    }
    // The strip right of the last bar is painted in the button colour, from the header's bottom
    // down.
    if (a.MindKitoltes) {
        // The last column's right end, clamped at 0 when it is scrolled off to the left. With no
        // bars the strip starts at the left edge.
        const int x = n > 0 ? std::max(0, m.OszlopGeometria(n - 1, a.Gorgetes, meret.width()).X1) : 0;
        if (x < meret.width())
            p.fillRect(QRect(x, kerek(23 * a.MeretSzorzo), meret.width() - x, meret.height()), kGombSzin);
    }
}

QIcon StatMenuKep(int index, const QColor& szin)
{
    // The icon starts as a transparent 32×32 pixmap and is drawn antialiased with round-capped
    // 2.5‑px lines in the given colour.
    QPixmap kep(32, 32);
    kep.fill(Qt::transparent);
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    const bool kesz = index == kKepSzovegesKesz || index == kKepDiagramKesz;
    p.setPen(QPen(szin, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (index == kKepSzoveges || index == kKepSzovegesKesz) {
        // A page of lines; kept: filled as the chart's bars are, the lines
        // in the report's value colour.
        p.setBrush(kesz ? QBrush(OszlopSzinek(OszlopSzerep::Normal).Ecset) : QBrush(Qt::NoBrush));
        // The page outline is a pentagon whose top-right corner is cut off. The polyline drawn
        // next is the folded corner.
        p.drawPolygon(QPolygonF{QPointF(7, 4), QPointF(19, 4), QPointF(25, 10), QPointF(25, 28), QPointF(7, 28)});
        p.drawPolyline(QPolygonF{QPointF(19, 4), QPointF(19, 10), QPointF(25, 10)});
        // Only the kept variant changes the pen colour of the text lines. The plain one keeps the
        // outline pen.
        if (kesz)
            p.setPen(QPen(QColor(0, 102, 153), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Three text lines at evenly spaced heights, 4.5 px apart.
        for (const qreal y : {15.0, 19.5, 24.0})
            p.drawLine(QPointF(11, y), QPointF(21, y));
    } else {
        // Three bars on a base line; kept: the bars in the chart's colours.
        const DiagramSzinek& sz = OszlopSzinek(OszlopSzerep::Normal);
        // Rectangles as x, y, width, height. All three bottoms end at y = 27, one pixel above the
        // base line drawn at 28.
        const QRectF oszlopok[] = {{6, 16, 5, 11}, {13.5, 7, 5, 20}, {21, 12, 5, 15}};
        for (const QRectF& o : oszlopok) {
            // Only the kept variant sets a pen and brush. The plain one draws the outlines with
            // the initial pen and the painter's default empty brush.
            if (kesz) {
                p.setPen(QPen(sz.Betu, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                p.setBrush(sz.Ecset);
            }
            p.drawRect(o);
        }
        // The base line always uses the caller's colour, even in the kept variant where the bars'
        // pen was changed.
        p.setPen(QPen(szin, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 28), QPointF(29, 28));
    }
    // The painter is ended before the pixmap is wrapped into the icon.
    p.end();
    return QIcon(kep);
}
