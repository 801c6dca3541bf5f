/*
 * Each placement wrapper reads the window's frame as a Teglalap through KeretTeglalap, passes it
 * to the FormSet* overload of the same name that takes a Teglalap, and moves the frame's corner to
 * the result with KeretHelyre. foablakMeretek fills in the main window's measures that those rules
 * read, FormHeightSizeWarning asks about an oversized window at most once at a time, and the
 * title-bar helpers size a window's title.
 */
#include "app/ui/ablak_segedek.h"
#include "platform/utvonal.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/uzenetek.h"

namespace kvx {

namespace {

// The frame KeretTeglalap gives stays right while the window is hidden, unlike frameGeometry.
Teglalap keret(const QWidget* w)
{
    const QRect r = KeretTeglalap(w);
    return {r.x(), r.y(), r.width(), r.height()};
}

// Only Left and Top are applied, so the window keeps its size whatever size the rule computed.
void alkalmaz(QWidget* w, const Teglalap& t) { KeretHelyre(w, QPoint(t.Left, t.Top)); }

}  // namespace

FoablakMeretek foablakMeretek(const QWidget* foablak, int toolBarMagassag, int image1Teto,
                              double meretSzorzo)
{
    FoablakMeretek f;
    if (!foablak) return f;
    // Left, Top, Width and Height include the window manager's frame; ClientWidth and ClientHeight
    // below are the widget's own size.
    const QRect r = KeretTeglalap(foablak);
    f.Left = r.x();
    f.Top = r.y();
    f.Width = r.width();
    f.Height = r.height();
    f.ClientWidth = foablak->width();
    f.ClientHeight = foablak->height();
    f.ToolBarHeight = toolBarMagassag;
    f.Image1Top = image1Teto;
    f.MeretSzorzo = meretSzorzo;
    return f;
}

void FormSetTop(const FoablakMeretek& f, QWidget* form, bool megtart)
{
    if (form) alkalmaz(form, FormSetTop(f, keret(form), megtart));
}

void FormSetLeft(const FoablakMeretek& f, QWidget* form)
{
    if (form) alkalmaz(form, FormSetLeft(f, keret(form)));
}

void FormSetTopLeftCenter(const FoablakMeretek& f, QWidget* form, bool fuggoleges)
{
    if (form) alkalmaz(form, FormSetTopLeftCenter(f, keret(form), fuggoleges));
}

void FormSetLeftCustom(const FoablakMeretek& f, QWidget* form, int eltolas)
{
    if (form) alkalmaz(form, FormSetLeftCustom(f, keret(form), eltolas));
}

void FormHeightSizeWarning(QWidget* form, bool meretezheto, int foablakBetuMeret,
                           std::uint8_t& tippJelzo, std::optional<QSize> meret)
{
    // One box at a time: what happens to the windows while it stands (a
    // restore, a fit) asks nothing again.
    static bool kerdez = false;
    // A tip flag of 0 means the user turned the warning off, so nothing is asked.
    if (!form || tippJelzo == 0 || kerdez) return;
    QScreen* s = ProgramKepernyo(form);
    if (!s) return;
    KepernyoMeretek k;
    k.MunkaTerSzelesseg = s->availableGeometry().width();
    k.MunkaTerMagassag = s->availableGeometry().height();
    k.KepernyoSzelesseg = s->geometry().width();
    k.KepernyoMagassag = s->geometry().height();
    const QSize r = meret.value_or(KeretTeglalap(form).size());
    const auto szoveg = formMeretFigyelmeztetes(kvx::UtvonalBajtok(form->windowTitle()), r.width(),
                                                r.height(), meretezheto, k, foablakBetuMeret);
    if (!szoveg) return;
    kerdez = true;
    // Declining stores 0, which stops every later warning through the check above.
    tippJelzo = FigyelmeztetoKerdes(kvx::UtvonalQ(*szoveg)) ? 1 : 0;
    kerdez = false;
}

int GetWindowState(const QWidget* ablak)
{
    if (!ablak) return -1;
    // Minimised is tested first, so a maximised window that is minimised reports 2.
    if (ablak->isMinimized()) return 2;
    if (ablak->isMaximized()) return 3;
    return 1;
}

QFont CimsorBetu()
{
    QFont f = QApplication::font();
    f.setBold(true);
    if (f.pointSizeF() < 10)
        f.setPointSizeF(10);
    return f;
}

int CimsorSzelesseg(const QString& cim, int gombok)
{
    const QFontMetrics fm(QApplication::font());
    const QFontMetrics c(CimsorBetu());
    // One of Breeze's buttons with its gap, a little over two lines high.
    const int gomb = static_cast<int>(std::lround(2.2 * c.height()));
    const int mellette = 5 * c.height();
    return std::max(fm.horizontalAdvance(cim) + 8 * fm.height(),
                    c.horizontalAdvance(cim) + std::max(2 * gombok * gomb, mellette) + c.height());
}

}  // namespace kvx
