#include "app/ui/szinek.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kvx {

namespace {

double csatorna(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double fenyesseg(const QColor& c)
{
    const QColor r = c.toRgb();
    return 0.2126 * csatorna(r.red()) + 0.7152 * csatorna(r.green()) + 0.0722 * csatorna(r.blue());
}

QColor kevert(const QColor& a, const QColor& b, double t)
{
    const QColor x = a.toRgb(), y = b.toRgb();
    const auto k = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return QColor(k(x.red(), y.red()), k(x.green(), y.green()), k(x.blue(), y.blue()));
}

}  // namespace

double Kontraszt(const QColor& a, const QColor& b)
{
    const double la = fenyesseg(a), lb = fenyesseg(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor OlvashatoSzin(const QColor& szin, const QColor& hatter, double arany)
{
    if (Kontraszt(szin, hatter) >= arany)
        return szin;
    // Towards black on a light ground, towards white on a dark one: the
    // side that can reach the contrast at all.
    const QColor cel = Kontraszt(Qt::black, hatter) >= Kontraszt(Qt::white, hatter) ? QColor(Qt::black)
                                                                                     : QColor(Qt::white);
    for (int i = 1; i <= 40; ++i)
        if (const QColor c = kevert(szin, cel, i / 40.0); Kontraszt(c, hatter) >= arany)
            return c;
    return cel;
}

namespace {

// The colour readable on every ground given where one colour can be; where
// the grounds lie on both sides, readable on the first.
QColor mindenAlapon(const QColor& szin, std::initializer_list<QColor> alapok)
{
    QColor c = szin;
    for (int kor = 0; kor < 2; ++kor)
        for (const QColor& a : alapok)
            c = OlvashatoSzin(c, a);
    for (const QColor& a : alapok)
        if (Kontraszt(c, a) < kOlvashatoKontraszt)
            return OlvashatoSzin(szin, *alapok.begin());
    return c;
}

}  // namespace

QPalette OlvashatoPaletta(const QPalette& p)
{
    QPalette u = p;
    const QColor aktivAblak = p.color(QPalette::Active, QPalette::Window);
    const QColor inaktivAblak = p.color(QPalette::Inactive, QPalette::Window);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ablak = p.color(g, QPalette::Window);
        const bool ki = g == QPalette::Disabled;
        const auto javit = [&](QPalette::ColorRole szerep, std::initializer_list<QColor> alapok) {
            const QColor regi = p.color(g, szerep);
            const QColor uj = mindenAlapon(regi, alapok);
            if (uj != regi)
                u.setColor(g, szerep, uj);
            return uj;
        };
        if (ki)
            javit(QPalette::WindowText, {ablak, aktivAblak, inaktivAblak});
        else
            javit(QPalette::WindowText, {ablak});
        javit(QPalette::Text, {p.color(g, QPalette::Base)});
        // A button's caption stands on the window's ground too (a tool bar's
        // flat buttons): it reads there first. Where the button's own ground
        // lies on the other side (a scheme's dark switched-off buttons in a
        // light window), that ground gives way, as far as a style's shading
        // of it a little either way still leaves the caption readable.
        const QColor felirat = ki ? javit(QPalette::ButtonText, {ablak, aktivAblak})
                                  : javit(QPalette::ButtonText, {ablak});
        const QColor gomb = p.color(g, QPalette::Button);
        const auto olvashato = [&](const QColor& b) {
            return Kontraszt(felirat, b) >= kOlvashatoKontraszt &&
                   Kontraszt(felirat, b.lighter(130)) >= kOlvashatoKontraszt &&
                   Kontraszt(felirat, b.darker(110)) >= kOlvashatoKontraszt;
        };
        if (!olvashato(gomb)) {
            QColor b = gomb;
            for (double arany = kOlvashatoKontraszt; arany <= 21.0 && !olvashato(b); arany += 0.5)
                b = OlvashatoSzin(gomb, felirat, arany);
            u.setColor(g, QPalette::Button, b);
        }
    }
    return u;
}

QColor FejlecSzoveg(const QPalette& p)
{
    const QColor gomb = p.color(QPalette::Button);
    const QColor szoveg = OlvashatoSzin(p.color(QPalette::Disabled, QPalette::Text), gomb.darker(110));
    return OlvashatoSzin(szoveg, gomb.lighter(130));
}

void SajatSzinek(QWidget* w, const QColor& hatter, const QColor& szoveg)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, hatter);
        p.setColor(g, QPalette::WindowText, szoveg);
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::AlternateBase, hatter);
        p.setColor(g, QPalette::Text, szoveg);
        p.setColor(g, QPalette::Button, hatter);
        p.setColor(g, QPalette::ButtonText, szoveg);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace kvx
