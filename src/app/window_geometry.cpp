/*
 * Placement arithmetic on Teglalap frames in screen coordinates: each function takes the main
 * window's measures (FoablakMeretek) and a window's frame and returns the adjusted frame, keeping
 * no state between calls. The FormSet* helpers snap a frame under the toolbar or inside the main
 * window's sides. WindowPosChanging moves following windows by the main window's change, using
 * KovetesVizszintesEltolas for the horizontal shift. KovetoKeretek and ParEltolas reuse it on
 * single frames and on the rectangle around a list and its ticket, and formMeretFigyelmeztetes
 * builds the oversize warning text.
 */
#include "app/window_geometry.h"

#include <algorithm>
#include <cmath>

#include "app/messages.h"

namespace kvx {

int GetFormSetTop(const FoablakMeretek& f)
{
    // Height - ClientHeight is the frame-to-client difference. Example: Top 100, Height 800,
    // ClientHeight 760, ToolBarHeight 30, MeretSzorzo 1.0 gives 100 + 800 + 30 + 10 - 760 = 180.
    return f.Height + f.Top + f.ToolBarHeight + static_cast<int>(std::lround(f.MeretSzorzo * 10)) -
           f.ClientHeight;
}

Teglalap FormSetTop(const FoablakMeretek& f, Teglalap form, bool megtart)
{
    // The kept top is reset when megtart is false, when it lies above the picture's first row, or
    // when it lies below the client bottom.
    if (!megtart || form.Top < f.Height + f.Top + f.Image1Top - f.ClientHeight ||
        form.Top > f.ClientHeight + f.Top)
        form.Top = GetFormSetTop(f);
    // A window whose bottom would pass the main frame's bottom goes up to just under the toolbar,
    // using ToolBarHeight alone rather than GetFormSetTop.
    if (form.Top + form.Height > f.Top + f.Height) form.Top = f.Top + f.ToolBarHeight;
    return form;
}

Teglalap FormSetLeft(const FoablakMeretek& f, Teglalap form)
{
    // Right-aligns to the client area. Example: Left 100, ClientWidth 1000, Width 300 gives Left
    // 800.
    form.Left = f.ClientWidth + f.Left - form.Width;
    return form;
}

Teglalap FormSetTopLeftCenter(const FoablakMeretek& f, Teglalap form, bool fuggoleges)
{
    // The window is centred horizontally only when it sticks out on either side; the vertical
    // check runs only when fuggoleges is set.
    if (form.Left < f.Left || form.Left + form.Width > f.Left + f.Width)
        form.Left = f.Left + f.Width / 2 - form.Width / 2;
    if (fuggoleges && (form.Top < f.Top || form.Top + form.Height > f.Top + f.Height)) {
        form.Top = f.Top + f.Height / 2 - form.Height / 2;
        // A window taller than the main window would be centred above its top, so it is put under
        // the toolbar instead.
        if (form.Top < f.Top) form.Top = f.Top + f.ToolBarHeight;
    }
    return form;
}

Teglalap FormSetLeftCustom(const FoablakMeretek& f, Teglalap form, int eltolas)
{
    // A window out on the left goes eltolas pixels inside; one out on the right is right-aligned
    // to the client area.
    if (form.Left < f.Left)
        form.Left = f.Left + eltolas;
    else if (form.Left + form.Width > f.Left + f.Width)
        form = FormSetLeft(f, form);
    return form;
}

int menuBetuMeret(int foablakBetuMeret, int meretIndex)
{
    // Indexes 0 and 1 keep the main font size; each step above shrinks it by one. Example: size 10
    // with index 3 gives 8.
    return meretIndex > 1 ? foablakBetuMeret + 1 - meretIndex : foablakBetuMeret;
}

std::optional<std::string> formMeretFigyelmeztetes(const std::string& felirat, int szelesseg,
                                                   int magassag, bool meretezheto,
                                                   const KepernyoMeretek& k,
                                                   int foablakBetuMeret)
{
    std::string a, b;
    // tipus is 1 when the height is too large, 2 for the width, and 3 for both, in which case a
    // and b join as "magassága és szélessége".
    int tipus = 0;
    if (k.MunkaTerMagassag < magassag) {
        a = "magassága";
        tipus = 1;
    }
    if (k.MunkaTerSzelesseg < szelesseg) {
        b = tipus == 1 ? " és szélessége" : "szélessége";
        tipus += 2;
    }
    if (tipus == 0) return std::nullopt;

    const std::string kerdes = std::string("\r\n\r\n") + kEmlekeztetoKerdes;
    const std::string szoveg = "A(z)" + felirat + " ablak " + a + b +
                               " meghaladja a kijelző aktuális felbontásából következő korlátokat." +
                               "\r\n\r\n";
    // Below 769 rows of screen height, the only advice given is to raise the resolution, whatever
    // else applies.
    if (k.KepernyoMagassag < 769)
        return szoveg + "Kijelző aktuális felbontása: " + std::to_string(k.KepernyoSzelesseg) +
               " x " + std::to_string(k.KepernyoMagassag) + " képpont." + "\r\n\r\n" +
               "Javaslat: növelje a kijelző felbontását." + kerdes;

    // The resize hint is given only for a resizable window that is too tall but not too wide.
    const bool csakMagassag = meretezheto && tipus == 1;
    const std::string tanacs =
        csakMagassag ? "A program ablaka méretezhető. Húzza az egérkuzort az ablak tetejéhez vagy "
                       "aljához, és módosítsa az ablak magasságát."
                     : "Válassza a Windows alapértelmezett beállításait.";
    // A main font size under 9 is reported as the likely cause, ahead of the other advice.
    if (foablakBetuMeret < 9)
        return szoveg + "Lehetséges oka: a Windows alapértelmezett betűméretétől eltérő beállítás." +
               "\r\n" + tanacs + kerdes;
    if (csakMagassag) return szoveg + "\r\n" + tanacs + kerdes;
    return szoveg +
           "Csökkentse a Beállítások - Általános - Szöveg-és ablak méretek opció százalékos "
           "értékét, vagy növelje a kijelző felbontását." +
           kerdes;
}

Teglalap egerMelleHelyezes(const FoablakMeretek& f, Teglalap ablak, int egerX, int egerY)
{
    // The window's current Left and Top are compared against the main window's width and height.
    // If it would not fit, it goes 20 (horizontally) or 40 (vertically) pixels inside; otherwise
    // it is placed 30 pixels up and left of the mouse.
    if (f.Width - ablak.Left < ablak.Width)
        ablak.Left = f.Width - ablak.Width - 20;
    else
        ablak.Left = egerX - 30;
    if (f.Height - ablak.Top < ablak.Height)
        ablak.Top = f.Height - ablak.Height - 40;
    else
        ablak.Top = egerY - 30;
    return ablak;
}

int KovetesVizszintesEltolas(int dT, int dL, int dW, int dH)
{
    // With top and height unchanged, only a horizontal edge moved. Example: the left edge dragged
    // in by 50 gives dL 50, dW -50, so 0; the right edge dragged out by 100 gives 100.
    if (dT == 0 && dH == 0) {
        if (dL > 0 && dW < 0) return dL + dW;
        if (dL < 0 && dW > 0) return 0;
        return dW;
    }
    // Both axes changing together, as on a corner drag, gives dL + dW. Example: the top-left
    // corner dragged by (-20, -30) gives -20 + 20 = 0.
    if ((dT == 0 || dL == 0) && (dH == 0 || dW == 0)) return dW;
    return dL + dW;
}

std::vector<Teglalap> WindowPosChanging(const Teglalap& elozo, const FoablakMeretek& uj,
                                        const Teglalap& munkaTerulet, const std::vector<KovetoAblak>& ablakok)
{
    const int dT = uj.Top - elozo.Top;
    const int dL = uj.Left - elozo.Left;
    const int dW = uj.Width - elozo.Width;
    const int dH = uj.Height - elozo.Height;
    const int e = KovetesVizszintesEltolas(dT, dL, dW, dH);
    std::vector<Teglalap> ki;
    ki.reserve(ablakok.size());
    for (const KovetoAblak& a : ablakok) ki.push_back(a.Hely);
    // A change of height alone, or any change that leaves the shift at 0 without moving the main
    // window, returns the frames untouched.
    if (dT == 0 && dL == 0 && e == 0) return ki;

    const int munkaJobb = munkaTerulet.Left + munkaTerulet.Width;
    const int munkaAlja = munkaTerulet.Top + munkaTerulet.Height;
    for (std::size_t i = 0; i < ablakok.size(); ++i) {
        Teglalap& t = ki[i];
        t.Top += dT;
        const int eltolt = t.Left + e;
        // The shift applies only when the width changed and the shifted window stays strictly
        // inside the work area. Example: a right-edge drag of +100 moves a window at 500 (width
        // 200, work area 0 to 1920) to 600.
        if (!ablakok[i].Foszelveny && dW != 0 && eltolt > munkaTerulet.Left && eltolt + t.Width < munkaJobb)
            t.Left = eltolt;
        else
            t.Left += dL;
        // A window's top pushed above or below the work area is reset under the toolbar of the new
        // main window.
        if (t.Top < munkaTerulet.Top || t.Top > munkaAlja) t.Top = GetFormSetTop(uj);
        if (t.Left < uj.Left)
            t.Left = uj.Left + 20;
        else if (t.Left + t.Width > uj.Left + uj.Width)
            t.Left = uj.Left + uj.Width - 20 - t.Width;
    }
    return ki;
}

namespace {

bool atfedik(const Teglalap& a, const Teglalap& b)
{
    // Strict comparisons, so frames that only touch do not overlap.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

// The rectangle moved as little as it can be onto the area (its top-left
// corner first where it is larger).
Teglalap teruletre(Teglalap t, const Teglalap& terulet)
{
    // Example: an area at Left 0, Width 1000 and a frame at Left 900, Width 300 give min(900, 700)
    // = 700.
    t.Left = std::max(terulet.Left, std::min(t.Left, terulet.Left + terulet.Width - t.Width));
    t.Top = std::max(terulet.Top, std::min(t.Top, terulet.Top + terulet.Height - t.Height));
    return t;
}

}  // namespace

std::vector<Teglalap> KovetoKeretek(const FoablakMeretek& most, const Teglalap& munkaTerulet,
                                    const Teglalap& terulet, const std::vector<KovetoKivant>& ablakok)
{
    // The frame's wanted main-window frame serves as the previous position, so the result depends
    // only on where the main window is now. The single-element list makes front() the window's own
    // result.
    const auto egy = [&](const Teglalap& hely, const Teglalap& foablak, bool foszelveny, bool teruleten) {
        const Teglalap t = WindowPosChanging(foablak, most, munkaTerulet, {{hely, foszelveny}}).front();
        return teruleten ? teruletre(t, terulet) : t;
    };
    std::vector<Teglalap> ki;
    ki.reserve(ablakok.size());
    for (const KovetoKivant& a : ablakok)
        ki.push_back(egy(a.Hely, a.Foablak, a.Foszelveny, a.Teruleten));
    // A list and its own ticket wanted apart (by the same main window) that
    // came over each other go as the one rectangle holding both, each at its
    // place in it.
    for (std::size_t sz = 0; sz < ablakok.size(); ++sz) {
        // A ticket without a list (-1) or with an index out of range is left as placed.
        const int li = ablakok[sz].Listaja;
        if (li < 0 || static_cast<std::size_t>(li) >= ablakok.size())
            continue;
        const KovetoKivant& l = ablakok[static_cast<std::size_t>(li)];
        const KovetoKivant& t = ablakok[sz];
        // A pair is merged only when both follow the same main-window frame, were apart as wanted,
        // and overlap after placement.
        if (l.Foablak != t.Foablak || atfedik(l.Hely, t.Hely) || !atfedik(ki[static_cast<std::size_t>(li)], ki[sz]))
            continue;
        // par is the bounding rectangle of the two wanted frames.
        const int bal = std::min(l.Hely.Left, t.Hely.Left);
        const int fent = std::min(l.Hely.Top, t.Hely.Top);
        const Teglalap par{bal, fent, std::max(l.Hely.Left + l.Hely.Width, t.Hely.Left + t.Hely.Width) - bal,
                           std::max(l.Hely.Top + l.Hely.Height, t.Hely.Top + t.Hely.Height) - fent};
        // The box follows like an ordinary window and is kept on the area only when both windows
        // want that.
        const Teglalap uj = egy(par, l.Foablak, false, l.Teruleten && t.Teruleten);
        // Each window keeps its offset inside the box, and its width and height are taken from ki.
        // Example: list at 100, ticket at 400, box moved to 150: list 150, ticket 450.
        for (const auto& [i, hely] : {std::pair{static_cast<std::size_t>(li), l.Hely}, std::pair{sz, t.Hely}}) {
            ki[i].Left = uj.Left + hely.Left - par.Left;
            ki[i].Top = uj.Top + hely.Top - par.Top;
        }
    }
    return ki;
}

std::optional<int> ParEltolas(const Teglalap& elozo, const FoablakMeretek& uj, const Teglalap& munkaTerulet,
                              const Teglalap& lista, int listaBal, const Teglalap& szelveny, int szelvenyBal)
{
    const auto atfed = [](const Teglalap& a, const Teglalap& b) {
        return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
               b.Top < a.Top + a.Height;
    };
    const auto balra = [](Teglalap t, int bal) {
        t.Left = bal;
        return t;
    };
    // Only the left edges are replaced in the second test; the tops stay as given.
    if (atfed(lista, szelveny) || !atfed(balra(lista, listaBal), balra(szelveny, szelvenyBal)))
        return std::nullopt;
    const int bal = std::min(lista.Left, szelveny.Left);
    const int fent = std::min(lista.Top, szelveny.Top);
    const Teglalap par{bal, fent, std::max(lista.Left + lista.Width, szelveny.Left + szelveny.Width) - bal,
                       std::max(lista.Top + lista.Height, szelveny.Top + szelveny.Height) - fent};
    // The shift is the box's new left edge minus its old one.
    return WindowPosChanging(elozo, uj, munkaTerulet, {{par, false}}).front().Left - par.Left;
}

int FeltetelekBal(const Teglalap& foablak, const std::optional<Teglalap>& szelveny, int sajatSzelesseg)
{
    // On a main window 800 pixels wide or less, the window is right-aligned 20 pixels inside.
    // Example: Left 0, Width 800, own width 300 gives 480.
    if (foablak.Width <= 800)
        return foablak.Left + foablak.Width - sajatSzelesseg - 20;
    if (szelveny) {
        // 20 pixels right of the main ticket, used only when the window's right edge then stays
        // within the main frame.
        const int bal = szelveny->Left + szelveny->Width + 20;
        if (bal + sajatSzelesseg <= foablak.Left + foablak.Width)
            return bal;
    }
    return foablak.Left + 20;
}

}  // namespace kvx
