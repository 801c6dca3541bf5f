/*
 * Works out pixel sizes from a font's measured metrics: widths scale with the width of "88",
 * heights with the line height, each rounded to whole pixels.
 */
#include "app/ui/betu_meretek.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kvx {

double KetJegySzelesseg(const QFont& f)
{
    return QFontMetricsF(f).horizontalAdvance(QStringLiteral("88"));
}

int SzelvenyCella(const QFont& f)
{
    const QFontMetrics m(f);
    // The cell takes the larger of the two lengths, so it holds both the digits and the line
    // height.
    return std::max(static_cast<int>(std::lround(2.2 * KetJegySzelesseg(f))), m.height() + m.height() / 2);
}

int SzamOszlop(const QFont& f)
{
    return static_cast<int>(std::lround(2.1 * KetJegySzelesseg(f)));
}

int ListaSor(const QFont& f)
{
    return static_cast<int>(std::lround(1.65 * QFontMetrics(f).height()));
}

}  // namespace kvx
