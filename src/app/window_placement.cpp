#include "app/window_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace kvx {

namespace {

int jobb(const Teglalap& t) { return t.Left + t.Width; }
int alja(const Teglalap& t) { return t.Top + t.Height; }

Teglalap foablakKeret(const FoablakMeretek& f) { return {f.Left, f.Top, f.Width, f.Height}; }

std::optional<Teglalap> nyitott(const ElhelyezesiKep& k, AblakFajta a)
{
    for (const NyitottAblak& n : k.Nyitott)
        if (n.Fajta == a)
            return n.Hely;
    return std::nullopt;
}

// Edge-to-edge distance of two rectangles, 0 when they touch or overlap.
int tavolsag(const Teglalap& a, const Teglalap& b)
{
    const int dx = std::max({0, b.Left - jobb(a), a.Left - jobb(b)});
    const int dy = std::max({0, b.Top - alja(a), a.Top - alja(b)});
    return dx + dy;
}

// The auxiliary ticket of a list at its first showing: at the list's top,
// left of it while that stays inside the main window, else right of it
// when that fits the main window, else at the main window's left. A side
// where another window or the toolbar stands is passed over for a free one.
Teglalap listaMelle(const ElhelyezesiKep& k, const Teglalap& lista, Teglalap t)
{
    const FoablakMeretek& f = k.Fo;
    const auto szabad = [&k](const Teglalap& r) {
        if (Atfedes(r, k.Eszkoztar) > 0)
            return false;
        for (const NyitottAblak& n : k.Nyitott)
            if (Atfedes(r, n.Hely) > 0)
                return false;
        return true;
    };
    t.Top = lista.Top;
    Teglalap bal = t, jobbra = t;
    bal.Left = lista.Left - 15 - t.Width;
    jobbra.Left = jobb(lista) + 15;
    const bool balFer = bal.Left >= f.Left;
    const bool jobbFer = jobb(jobbra) <= f.Left + f.ClientWidth;
    if (balFer && szabad(bal))
        return bal;
    if (jobbFer && szabad(jobbra))
        return jobbra;
    if (balFer)
        return bal;
    if (jobbFer)
        return jobbra;
    t.Left = f.Left + 15;
    return t;
}

Teglalap jobbraIgazitva(const ElhelyezesiKep& k, Teglalap t)
{
    t = FormSetLeft(k.Fo, t);
    t.Left -= 4 * k.KarakterSzelesseg;
    return t;
}

struct Akadaly {
    Teglalap Hely;
    int Suly = 1;
    std::vector<Teglalap> Gombok{};
    bool Felul = false;
    // A window the new one works with: its buttons count as the new one's.
    bool Tars = false;
    // The main ticket: its numbers count before other buttons.
    bool Foszelveny = false;
    // Another ticket's numbers: they count after every button.
    std::vector<Teglalap> Szamok{};
};

// The buttons of the window being placed (relative to its frame) and
// whether it stays above the windows that do not.
struct SajatGombok {
    const std::vector<Teglalap>* Gombok = nullptr;
    bool Felul = false;
};

Teglalap eltolva(const Teglalap& g, const Teglalap& ablak)
{
    return {ablak.Left + g.Left, ablak.Top + g.Top, g.Width, g.Height};
}

// The button area hidden with the window at `t` (RejtettGombok).
RejtettTerulet rejtett(const Teglalap& t, const std::vector<Akadaly>& foglalt, const SajatGombok& s)
{
    RejtettTerulet r;
    for (const Akadaly& a : foglalt) {
        if (Atfedes(t, a.Hely) == 0)
            continue;
        if (s.Gombok)
            for (const Teglalap& g : *s.Gombok) {
                const long long x = Atfedes(eltolva(g, t), a.Hely);
                if (a.Felul && !s.Felul)
                    r.Sajat += x;
                else
                    r.Masok += x;
            }
        for (const Teglalap& g : a.Gombok) {
            const long long x = Atfedes(g, t);
            if (a.Tars)
                r.Sajat += x;
            else if (a.Foszelveny)
                r.Foszelveny += x;
            else
                r.Masok += x;
        }
        // A ticket with half its numbers in sight is still read and raised
        // by a click; what hides more than that hides it as it would hide
        // buttons.
        long long szamok = 0, mind = 0;
        for (const Teglalap& g : a.Szamok) {
            szamok += Atfedes(g, t);
            mind += static_cast<long long>(g.Width) * g.Height;
        }
        const long long folott = std::max(0LL, szamok - mind / 2);
        r.Masok += folott;
        r.Szamok += szamok - folott;
    }
    return r;
}

}  // namespace

AblakFajta AblakFajtaNevbol(const std::string& n)
{
    static const std::pair<const char*, AblakFajta> kNevek[] = {
        {"FSz", AblakFajta::Foszelveny},           {"Feltetelek", AblakFajta::Feltetelek},
        {"Bontas", AblakFajta::Bontas},            {"BontLista", AblakFajta::BontLista},
        {"BSz", AblakFajta::BontSzelveny},         {"BESz", AblakFajta::BontEllSzelveny},
        {"HuzLista", AblakFajta::HuzLista},        {"HSz", AblakFajta::HuzSzelveny},
        {"HKSz", AblakFajta::HuzKeresSzelveny},    {"HuzBe", AblakFajta::HuzBe},
        {"HBSz", AblakFajta::HuzBeSzelveny},       {"HuzSzama", AblakFajta::HuzSzama},
        {"Statisztika", AblakFajta::Statisztika},
    };
    for (const auto& [nev, fajta] : kNevek)
        if (n == nev)
            return fajta;
    return AblakFajta::Egyeb;
}

bool SzelvenyFajta(AblakFajta a)
{
    switch (a) {
    case AblakFajta::Foszelveny:
    case AblakFajta::BontSzelveny:
    case AblakFajta::BontEllSzelveny:
    case AblakFajta::HuzSzelveny:
    case AblakFajta::HuzKeresSzelveny:
    case AblakFajta::HuzBeSzelveny: return true;
    default: return false;
    }
}

std::vector<AblakFajta> AblakTarsai(AblakFajta a)
{
    switch (a) {
    case AblakFajta::Feltetelek: return {AblakFajta::Foszelveny};
    case AblakFajta::Bontas: return {AblakFajta::Feltetelek, AblakFajta::Foszelveny};
    case AblakFajta::BontLista: return {AblakFajta::Bontas, AblakFajta::Feltetelek};
    case AblakFajta::BontSzelveny:
    case AblakFajta::BontEllSzelveny: return {AblakFajta::BontLista};
    case AblakFajta::HuzSzelveny:
    case AblakFajta::HuzKeresSzelveny:
    case AblakFajta::HuzBe: return {AblakFajta::HuzLista};
    case AblakFajta::HuzBeSzelveny: return {AblakFajta::HuzBe};
    default: return {};
    }
}

Teglalap KivantHely(AblakFajta a, const ElhelyezesiKep& k, Teglalap t, bool elso)
{
    const FoablakMeretek& f = k.Fo;
    const auto szokott = [&](Teglalap r) { return FormSetTop(f, FormSetLeftCustom(f, r, 15), true); };
    switch (a) {
    case AblakFajta::Foszelveny:
        t.Left = f.Left + 20;
        t.Top = GetFormSetTop(f);
        return t;
    case AblakFajta::Feltetelek:
        if (!elso)
            return szokott(t);
        t.Left = FeltetelekBal(foablakKeret(f), nyitott(k, AblakFajta::Foszelveny), t.Width);
        return FormSetTop(f, t, false);
    case AblakFajta::BontLista:
    case AblakFajta::HuzLista:
        if (elso)
            return FormSetTop(f, jobbraIgazitva(k, t), false);
        t = FormSetLeftCustom(f, t, 15);
        if (jobb(t) > f.Left + f.Width - 20)
            t = jobbraIgazitva(k, t);
        return FormSetTop(f, t, true);
    case AblakFajta::BontSzelveny:
    case AblakFajta::HuzSzelveny: {
        const auto lista = nyitott(k, a == AblakFajta::BontSzelveny ? AblakFajta::BontLista : AblakFajta::HuzLista);
        if (elso && lista)
            return listaMelle(k, *lista, t);
        return FormSetLeftCustom(f, t, 15);
    }
    case AblakFajta::HuzBe:
        // Left of the draws list at its top, but never further left than
        // the main window's left + 15.
        if (const auto lista = nyitott(k, AblakFajta::HuzLista); elso && lista) {
            t.Left = std::max(lista->Left - t.Width - 15, f.Left + 15);
            t.Top = lista->Top;
            return t;
        }
        return szokott(t);
    case AblakFajta::HuzBeSzelveny:
        // Under the draw entry it belongs to while it ends above the main
        // window's status bar, or when right of the entry it would not fit
        // the main window; else right of the entry, at its top.
        if (const auto be = nyitott(k, AblakFajta::HuzBe)) {
            const int statusSor = k.StatusSorTeto > 0 ? k.StatusSorTeto : f.Top + f.Height;
            Teglalap alatta = t, mellette = t;
            alatta.Left = be->Left;
            alatta.Top = alja(*be) + 15;
            mellette.Left = jobb(*be) + 15;
            mellette.Top = be->Top;
            return alja(alatta) <= statusSor || jobb(mellette) > f.Left + f.Width ? alatta : mellette;
        }
        return szokott(t);
    case AblakFajta::Bontas:
        // Centred on the main window at every showing, under its toolbar.
        t.Left = f.Left + f.Width / 2 - t.Width / 2;
        return FormSetTop(f, t, true);
    case AblakFajta::HuzSzama:
        if (elso)
            return FormSetTop(f, FormSetTopLeftCenter(f, t, false), false);
        return szokott(t);
    case AblakFajta::BontEllSzelveny:
    case AblakFajta::HuzKeresSzelveny:
        // The check tickets come back where they were put while that lies
        // wholly inside the main window; otherwise they are centred on it.
        if (elso || t.Left < f.Left || t.Top < f.Top || t.Left + t.Width > f.Left + f.Width ||
            t.Top + t.Height > f.Top + f.Height) {
            t.Left = f.Left + f.Width / 2 - t.Width / 2;
            t.Top = f.Top + f.Height / 2 - t.Height / 2;
        }
        return t;
    case AblakFajta::Statisztika:
    case AblakFajta::Egyeb:
        if (elso) {
            t.Left = f.Left + f.Width / 2 - t.Width / 2;
            t.Top = f.Top + f.Height / 2 - t.Height / 2;
        }
        return FormSetTopLeftCenter(f, t, true);
    }
    return t;
}

Teglalap AblakTerulet(const Teglalap& m, const Teglalap& sav)
{
    const int also = alja(sav);
    // Under the band where it stands at the top of the work area and leaves
    // it half its height; a main window lowered on the screen leaves room
    // above it, and the band is just one more place to keep off.
    const bool felul = sav.Height > 0 && sav.Left < jobb(m) && jobb(sav) > m.Left && sav.Top - m.Top <= sav.Height;
    if (!felul || also <= m.Top || alja(m) - also < m.Height / 2)
        return m;
    return {m.Left, also, m.Width, alja(m) - also};
}

long long Atfedes(const Teglalap& a, const Teglalap& b)
{
    const long long dx = std::min(jobb(a), jobb(b)) - std::max(a.Left, b.Left);
    const long long dy = std::min(alja(a), alja(b)) - std::max(a.Top, b.Top);
    return dx > 0 && dy > 0 ? dx * dy : 0;
}

std::size_t FoablakMonitora(const std::vector<Teglalap>& monitorok, std::size_t elsodleges,
                            const std::optional<Teglalap>& mentett, const std::optional<Teglalap>& foablak)
{
    if (monitorok.empty())
        return 0;
    const std::size_t fo = elsodleges < monitorok.size() ? elsodleges : 0;
    const std::optional<Teglalap>& ablak = foablak ? foablak : mentett;
    if (!ablak)
        return fo;
    // The larger part; the primary monitor first among equals.
    std::size_t legjobb = fo;
    long long legtobb = Atfedes(*ablak, monitorok[fo]);
    for (std::size_t i = 0; i < monitorok.size(); ++i)
        if (const long long a = Atfedes(*ablak, monitorok[i]); a > legtobb) {
            legjobb = i;
            legtobb = a;
        }
    if (legtobb > 0 || !foablak)
        return legjobb;
    // A shown main window on no monitor (in a gap between monitors of
    // different sizes): the one nearest to its middle.
    const long long kx = 2LL * foablak->Left + foablak->Width;
    const long long ky = 2LL * foablak->Top + foablak->Height;
    const auto tavolsag = [&](const Teglalap& m) {
        const long long dx = std::max({2LL * m.Left - kx, kx - 2LL * (m.Left + m.Width), 0LL});
        const long long dy = std::max({2LL * m.Top - ky, ky - 2LL * (m.Top + m.Height), 0LL});
        return dx * dx + dy * dy;
    };
    std::size_t kozeli = fo;
    for (std::size_t i = 0; i < monitorok.size(); ++i)
        if (tavolsag(monitorok[i]) < tavolsag(monitorok[kozeli]))
            kozeli = i;
    return kozeli;
}

namespace {

Teglalap szabadHely(const Teglalap& kivant, int minSzelesseg, int minMagassag, const std::vector<Akadaly>& foglalt,
                    const std::vector<Teglalap>& tarsak, const Teglalap& m, int hezag, const SajatGombok& sajat = {})
{
    const int W = std::max(1, std::min(kivant.Width, m.Width));
    const int H = std::max(1, std::min(kivant.Height, m.Height));
    const int minW = std::clamp(minSzelesseg, 1, W);
    const int minH = std::clamp(minMagassag, 1, H);

    std::vector<int> xek{kivant.Left, m.Left, jobb(m) - W, jobb(m) - minW};
    std::vector<int> yok{kivant.Top, m.Top, alja(m) - H, alja(m) - minH};
    const auto szelek = [&](const Teglalap& r) {
        for (int x : {jobb(r) + hezag, r.Left - hezag - W, r.Left - hezag - minW, r.Left, jobb(r) - W})
            xek.push_back(x);
        for (int y : {alja(r) + hezag, r.Top - hezag - H, r.Top - hezag - minH, r.Top, alja(r) - H})
            yok.push_back(y);
    };
    for (const Akadaly& a : foglalt)
        szelek(a.Hely);
    for (const Teglalap& r : tarsak)
        szelek(r);
    // The places that just clear a button of another window, and those
    // where its own buttons just clear another window.
    for (const Akadaly& a : foglalt) {
        if (sajat.Gombok)
            for (const Teglalap& g : *sajat.Gombok) {
                xek.push_back(jobb(a.Hely) - g.Left);
                xek.push_back(a.Hely.Left - jobb(g));
                yok.push_back(alja(a.Hely) - g.Top);
                yok.push_back(a.Hely.Top - alja(g));
            }
        for (const std::vector<Teglalap>* v : {&a.Gombok, &a.Szamok})
            for (const Teglalap& g : *v) {
                xek.push_back(jobb(g));
                xek.push_back(g.Left - W);
                yok.push_back(alja(g));
                yok.push_back(g.Top - H);
            }
    }
    for (int& x : xek)
        x = std::clamp(x, m.Left, jobb(m) - minW);
    for (int& y : yok)
        y = std::clamp(y, m.Top, alja(m) - minH);
    for (std::vector<int>* v : {&xek, &yok}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }

    // The overlap with the open windows, weighed.
    const auto atfedes = [&](const Teglalap& t) {
        long long s = 0;
        for (const Akadaly& a : foglalt)
            s += Atfedes(t, a.Hely) * a.Suly;
        return s;
    };

    // Lower is better: the buttons hidden (RejtettGombok), overlap, whether
    // the window had to shrink, the area it lost, the distance to its
    // partners, the distance to its own spot.
    using Pont = std::tuple<RejtettTerulet, long long, int, long long, int, int>;
    const bool zsugorodhat = minW < W || minH < H;
    std::optional<Pont> legjobbPont;
    Teglalap legjobb{};
    for (int x0 : xek) {
        for (int y0 : yok) {
            Teglalap t{x0, y0, 0, 0};
            t.Width = std::min(W, jobb(m) - t.Left);
            t.Height = std::min(H, alja(m) - t.Top);
            // The buttons come first: a place that hides more of them than
            // the best so far is not looked at further.
            const RejtettTerulet elore = zsugorodhat ? RejtettTerulet{} : rejtett(t, foglalt, sajat);
            if (legjobbPont && std::get<0>(*legjobbPont) < elore)
                continue;
            // A window that may shrink gives way to what lies right of or
            // under its top-left corner, as far as its smallest size allows.
            for (std::size_t lepes = 0; lepes < foglalt.size(); ++lepes) {
                const Akadaly* utban = nullptr;
                for (const Akadaly& a : foglalt)
                    if (Atfedes(t, a.Hely) > 0) {
                        utban = &a;
                        break;
                    }
                if (!utban)
                    break;
                const int w = utban->Hely.Left - hezag - t.Left;
                const int h = utban->Hely.Top - hezag - t.Top;
                const bool wJo = w >= minW && w < t.Width;
                const bool hJo = h >= minH && h < t.Height;
                if (!wJo && !hJo)
                    break;
                if (wJo && (!hJo || static_cast<long long>(w) * t.Height >= static_cast<long long>(h) * t.Width))
                    t.Width = w;
                else
                    t.Height = h;
            }
            int tars = 0;
            if (!tarsak.empty()) {
                tars = tavolsag(t, tarsak.front());
                for (const Teglalap& r : tarsak)
                    tars = std::min(tars, tavolsag(t, r));
            }
            const bool kisebb = t.Width < W || t.Height < H;
            const Pont p{zsugorodhat ? rejtett(t, foglalt, sajat) : elore, atfedes(t), kisebb ? 1 : 0,
                         static_cast<long long>(W) * H - static_cast<long long>(t.Width) * t.Height, tars,
                         std::abs(t.Left - kivant.Left) + std::abs(t.Top - kivant.Top)};
            if (!legjobbPont || p < *legjobbPont) {
                legjobbPont = p;
                legjobb = t;
            }
        }
    }
    return legjobb;
}

}  // namespace

Teglalap SzabadHely(const Teglalap& kivant, int minSzelesseg, int minMagassag, const std::vector<Teglalap>& foglalt,
                    const std::vector<Teglalap>& tarsak, const Teglalap& munkaTerulet, int hezag)
{
    std::vector<Akadaly> a;
    for (const Teglalap& t : foglalt)
        a.push_back({t, 1});
    return szabadHely(kivant, minSzelesseg, minMagassag, a, tarsak, munkaTerulet, hezag);
}

namespace {

int hezagMeret(const ElhelyezesiKep& k) { return std::max(4, static_cast<int>(std::lround(6 * k.Fo.MeretSzorzo))); }

std::vector<Akadaly> akadalyok(const ElhelyezesiKep& k, AblakFajta a = AblakFajta::Egyeb,
                               std::optional<std::size_t> kiveve = std::nullopt)
{
    // Covering the toolbar takes the commands away, covering the window one
    // works with hides what one works on: both weigh more than covering part
    // of another window.
    // The statistics window never covers the run window whose progress and
    // buttons it would hide, while any other place is left.
    // A list's own ticket shows one of the list's rows, the draw search
    // ticket picks the rows the list shows: the rows, read beside it, count
    // as the list's buttons do.
    // Another window over a ticket keeps half its numbers in sight as it
    // keeps buttons, and the rest where that hides no button; a ticket
    // lies over another ticket as before, rather than over the buttons of
    // a list it does not belong to.
    const std::vector<AblakFajta> tarsai = AblakTarsai(a);
    const bool szelveny = SzelvenyFajta(a);
    // The band is all menus and commands: buttons, every part of it.
    std::vector<Akadaly> foglalt{{k.Eszkoztar, 4, {k.Eszkoztar}}};
    for (std::size_t i = 0; i < k.Nyitott.size(); ++i)
        if (i != kiveve) {
            const AblakFajta f = k.Nyitott[i].Fajta;
            const bool tars = std::find(tarsai.begin(), tarsai.end(), f) != tarsai.end();
            const bool sajatLista = (a == AblakFajta::BontSzelveny && f == AblakFajta::BontLista) ||
                                    ((a == AblakFajta::HuzSzelveny || a == AblakFajta::HuzKeresSzelveny) &&
                                     f == AblakFajta::HuzLista);
            const int suly = a == AblakFajta::Statisztika && f == AblakFajta::Bontas ? 100 : tars ? 4 : 1;
            std::vector<Teglalap> gombok = k.Nyitott[i].Gombok;
            if (sajatLista)
                gombok.insert(gombok.end(), k.Nyitott[i].Sorok.begin(), k.Nyitott[i].Sorok.end());
            foglalt.push_back({k.Nyitott[i].Hely, suly, std::move(gombok), k.Nyitott[i].Felul, tars,
                               f == AblakFajta::Foszelveny,
                               szelveny ? std::vector<Teglalap>{} : k.Nyitott[i].Szamok});
        }
    return foglalt;
}

std::vector<Teglalap> tarsHelyek(const ElhelyezesiKep& k, AblakFajta a)
{
    std::vector<Teglalap> tarsak;
    for (AblakFajta t : AblakTarsai(a))
        if (const auto r = nyitott(k, t))
            tarsak.push_back(*r);
    return tarsak;
}

long long fedes(const Teglalap& t, const std::vector<Akadaly>& foglalt)
{
    long long s = 0;
    for (const Akadaly& a : foglalt)
        s += Atfedes(t, a.Hely) * a.Suly;
    return s;
}

}  // namespace

namespace {

// The window's own spot is taken as it is when it lies on the work area
// and covers neither the toolbar band nor an open window.
bool sajatHelySzabad(const Teglalap& t, const ElhelyezesiKep& k)
{
    const Teglalap m = AblakTerulet(k.MunkaTerulet, k.Eszkoztar);
    if (t.Left < m.Left || t.Top < m.Top || jobb(t) > jobb(m) || alja(t) > alja(m))
        return false;
    return fedes(t, akadalyok(k)) == 0;
}

}  // namespace

RejtettTerulet RejtettGombok(const Teglalap& hely, const ElhelyezesiKep& k)
{
    return rejtett(hely, akadalyok(k), {&k.SajatGombok, k.Felul});
}

Teglalap AblakHelye(AblakFajta a, const ElhelyezesiKep& k, const Teglalap& ablak, bool elso, int minSzelesseg,
                    int minMagassag)
{
    if (const Teglalap kivant = KivantHely(a, k, ablak, elso); sajatHelySzabad(kivant, k))
        return kivant;
    return szabadHely(KivantHely(a, k, ablak, elso), minSzelesseg, minMagassag, akadalyok(k, a), tarsHelyek(k, a),
                      AblakTerulet(k.MunkaTerulet, k.Eszkoztar), hezagMeret(k), {&k.SajatGombok, k.Felul});
}

namespace {

// A list's ticket at `hely` that would hide what one works with in its list
// (its buttons, its number column) stands beside the list narrower, where
// the room there holds its smallest width: left of it first, else right.
// So does the draw entry's ticket at a place over any part of the entry
// (its week, its year, its row of the numbers entered).
Teglalap listaSzelvenyHelye(AblakFajta a, const ElhelyezesiKep& k, const Teglalap& ablak, const Teglalap& hely,
                            int minSzelesseg)
{
    if (minSzelesseg >= ablak.Width ||
        (a != AblakFajta::BontSzelveny && a != AblakFajta::HuzSzelveny && a != AblakFajta::HuzBeSzelveny))
        return hely;
    const auto lista = nyitott(k, a == AblakFajta::BontSzelveny ? AblakFajta::BontLista
                                  : a == AblakFajta::HuzSzelveny ? AblakFajta::HuzLista
                                                                 : AblakFajta::HuzBe);
    if (!lista || (a == AblakFajta::HuzBeSzelveny ? Atfedes(hely, *lista) == 0
                                                  : rejtett(hely, akadalyok(k, a), {&k.SajatGombok, k.Felul}).Sajat == 0))
        return hely;
    const Teglalap m = AblakTerulet(k.MunkaTerulet, k.Eszkoztar);
    const int bal = lista->Left - 15 - m.Left;
    const int jobbra = jobb(m) - jobb(*lista) - 15;
    const int h = std::min(ablak.Height, m.Height);
    const int y = std::clamp(lista->Top, m.Top, alja(m) - h);
    if (bal >= minSzelesseg) {
        const int w = std::min(ablak.Width, bal);
        return {lista->Left - 15 - w, y, w, h};
    }
    if (jobbra >= minSzelesseg)
        return {jobb(*lista) + 15, y, std::min(ablak.Width, jobbra), h};
    return hely;
}

}  // namespace

Elhelyezes AblakHelyeAtrendezessel(AblakFajta a, const ElhelyezesiKep& k, const Teglalap& ablak, bool elso,
                                    int minSzelesseg, int minMagassag)
{
    // An auxiliary ticket that fits on neither side of its list: the list is
    // placed again at the main window's right first, when that leaves the
    // others free, and the ticket goes beside it there.
    if (elso && (a == AblakFajta::BontSzelveny || a == AblakFajta::HuzSzelveny)) {
        const AblakFajta listaFajta = a == AblakFajta::BontSzelveny ? AblakFajta::BontLista : AblakFajta::HuzLista;
        for (std::size_t i = 0; i < k.Nyitott.size(); ++i) {
            if (k.Nyitott[i].Fajta != listaFajta)
                continue;
            const Teglalap& lista = k.Nyitott[i].Hely;
            const bool balFer = lista.Left - 15 - ablak.Width >= k.Fo.Left;
            const bool jobbFer = jobb(lista) + 15 + ablak.Width <= k.Fo.Left + k.Fo.ClientWidth;
            const Teglalap jobbra = FormSetLeft(k.Fo, lista);
            if (balFer || jobbFer || jobbra == lista || fedes(jobbra, akadalyok(k, listaFajta, i)) > 0)
                break;
            ElhelyezesiKep k2 = k;
            k2.Nyitott[i].Hely = jobbra;
            return {listaSzelvenyHelye(a, k2, ablak, AblakHelye(a, k2, ablak, elso, ablak.Width, minMagassag),
                                       minSzelesseg),
                    {{i, jobbra}}};
        }
    }
    // The open windows stay where they are: the new one takes the best
    // place among them.
    return {listaSzelvenyHelye(a, k, ablak, AblakHelye(a, k, ablak, elso, ablak.Width, minMagassag), minSzelesseg),
            {}};
}

}  // namespace kvx
