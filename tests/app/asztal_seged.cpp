// Test helper: the program body in a process of its own on a real X server,
// for the tests of its windows under a window manager. It runs on the
// folder the test gives it (KAVAREX_SEGED_KONYVTAR) with the command-line
// arguments given, and tells the test where things are on the screen, so
// that the test works the program with the mouse and the keyboard of the X
// server, as a user does. It does nothing to the windows itself.
//
// KAVAREX_SEGED_HUZASOK=<n> writes a database of n draws of the Hungarian
// 5/90 (the same ones every time) into the folder's Dat before the start.
//
// Once the main window shows it prints "KESZ <pid>". Then it answers one
// line on its standard input with one line (or a block ended by "VEGE") on
// its standard output. Every place and rectangle it tells is in the X
// server's pixels (what a click or a frame read from X uses), whatever
// scale Qt draws the program at:
//   ABLAKOK             the program's visible windows, one "ABLAK <object
//                       name>|<X window>|<modal 0/1>|<title>" line each, then
//                       "VEGE"
//   SAV                 "SAV x y w h": the main window's menu and toolbar band
//                       (its client area's top down to the toolbar's bottom)
//   GOMB <command>      the toolbar button of a command
//   MENU <command>      the title in the menu bar of the menu holding it
//   PONT <command>      the command's item in the menu that is open
//   SZAM <n>            the main ticket's number n
//   FELIRAT <caption>   a visible, enabled button with that caption, in the
//                       modal window when one is open
//   GOMBJA <window> <caption>  a visible, enabled button with that caption in
//                       the window of that object name
//   MENUCIM <window> <title>  the title in that window's own menu bar
//   MENUSZOVEG <text>   the item of that text in the menu that is open
//   KIJELOLT            "KIJELOLT <n>": the numbers marked on the main ticket
//   SOR <window> <row>  a row of the table in the window of that object name
//                       (its last column in sight)
//   ELEM <window> <name>  a widget of that object name in that window
//   FUL <window> <tab>  a tab of that caption in that window
//   SOROK <window>      "SOROK <n>": the rows of the table in that window
//   GORGETO <window>    "GORGETO <min> <max> <page>": its widest horizontal
//                       scroll bar that shows
//   ARANY               "ARANY <ratio>": the main window's device pixel ratio
//   KLIENS <window>     the client area of the window of that object name
//   KERETEK             the frame (with the window manager's frame around it)
//                       the program takes each of its visible windows to have,
//                       one "KERET <object name>|<x> <y> <w> <h>" line each,
//                       then "VEGE"
//   MENUCIMJE <title>   "TEGLA x y w h": the title in the main window's menu
//                       bar, from the top-left corner of the main window's
//                       client area (so that the test finds it by the frame
//                       the X server has)
//   NYITOTTMENU         "NYITOTTMENU <X window>" of the menu that is open
//                       ("NINCS" without one)
//   TEGLA <window> <name>  a widget of that object name in that window
//   OSZLOP <window> <column>  that column of the table in that window: its
//                       header and the part of it in sight
//   SZAMOK <window>     every number panel of that ticket window, one
//                       "TEGLA x y w h <caption> <1 when wholly in sight
//                       within its window>" line each, then "VEGE"
//   CELLAK <window> <table>  the first row of that table: one "TEGLA x y w
//                       h <text or -> <1 when wholly in sight>" line each
//                       cell, then "VEGE"
//   FULAK <window>      every tab of that window's tab bars: one "TEGLA x y
//                       w h <caption> <1 when wholly in sight>" line each,
//                       then "VEGE"
//   GOMBOK <window>     every button in sight in that window (tool buttons
//                       too), one "TEGLA ... <caption>" line each, then "VEGE"
//   ESZKOZTAR           the main window's tool bar: "SAVJA x y w h <X window
//                       of the menu of its hidden buttons> <1 when that menu
//                       is open>", then the menu's items, or without it the
//                       tool bar's buttons in sight, as GOMBOK, then "VEGE"
//   BOVITES             the tool bar's extension button (the » that opens
//                       the menu of the buttons it has no room for)
//   MENTES <file>       saves the variation in that file, as Mentés does
//                       after its file dialog: "MENTVE <1 or 0>"
//   UZENET              "UZENET <text>": the text of the box that is open,
//                       its line breaks as "|" ("NINCS" without a box)
//   BILLENTYUZET        "BILLENTYUZET <window> <widget>": the object names of
//                       the window that has the keyboard and of its widget
//                       that takes the keys ("-" for none)
//   AKTSOR <window>     "AKTSOR <row>": the current row of the table in that
//                       window (-1 for none)
//   ERTEK <window> <name>  "ERTEK <text>": the text the spin box or line edit
//                       of that object name in that window shows
//   KERESEK             "KERESEK <n>": how often the program has moved or
//                       sized one of its visible windows itself since it
//                       started (each is a request to the window manager)
//   DOBOZ               the box that is open: "DOBOZ TEGLA <x> <y> <w> <h>
//                       <w>x<h> on <screen> at <scale>", its rectangle on the
//                       screen, then its size in Qt's logical pixels, its
//                       screen and the scale it draws at ("NINCS" without one)
// A place is answered "HOL <x> <y>" (screen coordinates, the middle of the
// thing), a rectangle "TEGLA <x> <y> <w> <h>", either "NINCS" when it is
// not in sight.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScreen>
#include <QRegion>
#include <QTableView>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

#include "app/game_table.h"
#include "app/main_menu.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/kavarex_application.h"
#include "app/ui/parancs_tar.h"
#include "app/ui/program.h"
#include "common/binary_io.h"
#include "draws/database_file.h"
#include "shell/foablak.h"
#include "shell/inditas.h"
#include "tickets/number_lists.h"
#include "tickets/ui/foszelveny.h"
#include "tickets/ui/szelveny.h"
#include "tickets/ui/szelvenyek.h"
#include "variation/ui/filedialogs.h"

namespace {

// The program's own moves and resizes of its visible windows (the window
// manager's and the user's come as spontaneous events).
int keresek = 0;

class KeresSzamlalo : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !e->spontaneous() && o->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(o);
            if (w->isWindow() && w->isVisible())
                ++keresek;
        }
        return false;
    }
};

void sor(const QString& s)
{
    std::fputs((s + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A point of the screen as Qt places it (its logical pixels) in the X
// server's pixels: the screen keeps its origin, and the rest is scaled by
// the device pixel ratio Qt draws the window at.
QPointF eszkozPont(const QWidget* w, QPointF logikai)
{
    const QPointF origo = w->screen()->geometry().topLeft();
    return origo + (logikai - origo) * w->devicePixelRatioF();
}

// A rectangle of the widget (its own coordinates) on the X server's screen.
QRect eszkozTeglalap(const QWidget* w, const QRect& r)
{
    const QPointF a = eszkozPont(w, w->mapToGlobal(QPointF(r.topLeft())));
    const QPointF b = eszkozPont(w, w->mapToGlobal(QPointF(r.topLeft()) + QPointF(r.width(), r.height())));
    const QPoint fent(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())));
    const QPoint lent(static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
    return QRect(fent, QSize(lent.x() - fent.x(), lent.y() - fent.y()));
}

void hol(const QWidget* w, const QRect& r)
{
    if (!w || !w->isVisible() || r.isEmpty()) {
        sor(QStringLiteral("NINCS"));
        return;
    }
    const QPointF p = eszkozPont(w, w->mapToGlobal(QPointF(r.topLeft()) + QPointF(r.width(), r.height()) / 2));
    sor(QStringLiteral("HOL %1 %2").arg(std::lround(p.x())).arg(std::lround(p.y())));
}

QString teglalapSzoveg(const QWidget* w, const QRect& r)
{
    const QRect e = eszkozTeglalap(w, r);
    return QStringLiteral("TEGLA %1 %2 %3 %4").arg(e.x()).arg(e.y()).arg(e.width()).arg(e.height());
}

void tegla(const QWidget* w, const QRect& r)
{
    sor(!w || !w->isVisible() || r.isEmpty() ? QStringLiteral("NINCS") : teglalapSzoveg(w, r));
}

// The buttons in sight in the widget, one line each.
void gombok(const QWidget* w)
{
    for (const QAbstractButton* b : w ? w->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
        if (b->isVisible() && b->objectName() != QStringLiteral("qt_toolbar_ext_button"))
            sor(teglalapSzoveg(b, b->rect()) + u' ' + b->text().remove(u'&'));
    sor(QStringLiteral("VEGE"));
}

void hol(const QWidget* w) { hol(w, w ? w->rect() : QRect()); }

TFoablak* foablak()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFoablak*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

QWidget* ablak(const QString& nev)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == nev)
            return w;
    return nullptr;
}

bool programAblak(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    return w->isVisible() && (t == Qt::Window || t == Qt::Dialog || t == Qt::Tool);
}

// The menu or one of its submenus holds the item.
bool tartalmazza(const QMenu* m, const QAction* a)
{
    if (m->actions().contains(const_cast<QAction*>(a)))
        return true;
    for (const QMenu* al : m->findChildren<QMenu*>())
        if (al->actions().contains(const_cast<QAction*>(a)))
            return true;
    return false;
}

QAction* parancs(const QString& nev)
{
    const std::optional<kvx::ParancsId> id = kvx::ParancsIdNevbol(nev.toStdString());
    return id ? kvx::Parancs(*id) : nullptr;
}

void valasz(const QString& keres)
{
    const QString utasitas = keres.section(u' ', 0, 0);
    const QString arg = keres.section(u' ', 1);
    TFoablak* f = foablak();
    if (utasitas == QStringLiteral("ABLAKOK")) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (programAblak(w))
                sor(QStringLiteral("ABLAK %1|%2|%3|%4")
                        .arg(w->objectName())
                        .arg(w->winId())
                        .arg(w->isModal() || w == QApplication::activeModalWidget() ? 1 : 0)
                        .arg(w->windowTitle()));
        sor(QStringLiteral("VEGE"));
    } else if (utasitas == QStringLiteral("SAV") && f) {
        int also = f->mapToGlobal(QPoint(0, 0)).y();
        if (f->menuBar() && f->menuBar()->isVisible())
            also = std::max(also, f->menuBar()->mapToGlobal(QPoint(0, f->menuBar()->height())).y());
        if (QToolBar* t = f->EszkoztarSav(); t && t->isVisible())
            also = std::max(also, t->mapToGlobal(QPoint(0, t->height())).y());
        const QRect sav = eszkozTeglalap(f, QRect(0, 0, f->width(), also - f->mapToGlobal(QPoint(0, 0)).y()));
        sor(QStringLiteral("SAV %1 %2 %3 %4").arg(sav.x()).arg(sav.y()).arg(sav.width()).arg(sav.height()));
    } else if (utasitas == QStringLiteral("GOMB") && f) {
        QAction* a = parancs(arg);
        hol(a && f->EszkoztarSav() ? f->EszkoztarSav()->widgetForAction(a) : nullptr);
    } else if (utasitas == QStringLiteral("MENU") && f) {
        QAction* a = parancs(arg);
        QAction* cim = nullptr;
        for (QAction* m : f->menuBar()->actions())
            if (m->menu() && a && tartalmazza(m->menu(), a))
                cim = m;
        hol(cim ? f->menuBar() : nullptr, cim ? f->menuBar()->actionGeometry(cim) : QRect());
    } else if (utasitas == QStringLiteral("PONT")) {
        QAction* a = parancs(arg);
        QMenu* nyitott = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible() && a && m->actions().contains(a))
                nyitott = m;
        hol(nyitott, nyitott ? nyitott->actionGeometry(a) : QRect());
    } else if (utasitas == QStringLiteral("SZAM")) {
        TFoszelveny* sz = szelvenyek().Foszelveny.data();
        const int n = arg.toInt();
        hol(sz && n >= 1 && n <= static_cast<int>(sz->SzamPanelek.size()) ? sz->SzamPanelek[static_cast<std::size_t>(n - 1)]
                                                                           : nullptr);
    } else if (utasitas == QStringLiteral("FELIRAT") || utasitas == QStringLiteral("GOMBJA")) {
        const bool ablakban = utasitas == QStringLiteral("GOMBJA");
        const QString felirat = ablakban ? arg.section(u' ', 1) : arg;
        QAbstractButton* talalt = nullptr;
        const auto keres_ = [&](QWidget* w) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && b->text().remove(u'&') == felirat)
                    talalt = b;
        };
        if (ablakban) {
            if (QWidget* w = ablak(arg.section(u' ', 0, 0)))
                keres_(w);
        } else if (QWidget* modalis = QApplication::activeModalWidget()) {
            keres_(modalis);
        } else {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (programAblak(w) && !talalt)
                    keres_(w);
        }
        hol(talalt);
    } else if (utasitas == QStringLiteral("DOBOZ")) {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) {
            sor(QStringLiteral("NINCS"));
            return;
        }
        sor(QStringLiteral("DOBOZ %1 %2x%3 on %4 at %5").arg(teglalapSzoveg(m, m->rect()))
                .arg(m->width()).arg(m->height())
                .arg(m->screen() ? m->screen()->name() : QStringLiteral("-"))
                .arg(m->devicePixelRatioF()));
    } else if (utasitas == QStringLiteral("MENUCIM")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        const QString cim = arg.section(u' ', 1).trimmed();
        QMenuBar* sav = w ? w->findChild<QMenuBar*>() : nullptr;
        QAction* talalt = nullptr;
        for (QAction* a : sav ? sav->actions() : QList<QAction*>())
            if (a->text().remove(u'&').trimmed() == cim)
                talalt = a;
        hol(talalt ? sav : nullptr, talalt ? sav->actionGeometry(talalt) : QRect());
    } else if (utasitas == QStringLiteral("MENUSZOVEG")) {
        QMenu* nyitott = nullptr;
        QAction* talalt = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                for (QAction* a : m->actions())
                    if (a->text().remove(u'&').trimmed() == arg.trimmed() && !talalt) {
                        nyitott = m;
                        talalt = a;
                    }
        hol(nyitott, nyitott ? nyitott->actionGeometry(talalt) : QRect());
    } else if (utasitas == QStringLiteral("KIJELOLT")) {
        sor(QStringLiteral("KIJELOLT %1").arg(kvx::Program::aktualis().Szamok.KijeloltSzamDb()));
    } else if (utasitas == QStringLiteral("SOR") || utasitas == QStringLiteral("SOROK")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        QAbstractItemView* t = w ? w->findChild<QAbstractItemView*>() : nullptr;
        if (utasitas == QStringLiteral("SOROK")) {
            sor(QStringLiteral("SOROK %1").arg(t && t->model() ? t->model()->rowCount() : -1));
            return;
        }
        const int r = arg.section(u' ', 1, 1).toInt();
        if (t && t->model() && r < t->model()->rowCount()) {
            // The right end of the row: its left part may lie under the
            // list's ticket.
            const QModelIndex i = t->model()->index(r, t->model()->columnCount() - 1);
            t->scrollTo(i);
            hol(t->viewport(), t->visualRect(i).intersected(t->viewport()->rect()));
        } else {
            sor(QStringLiteral("NINCS"));
        }
    } else if (utasitas == QStringLiteral("ELEM")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        hol(w ? w->findChild<QWidget*>(arg.section(u' ', 1, 1)) : nullptr);
    } else if (utasitas == QStringLiteral("FUL")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        const QString cim = arg.section(u' ', 1);
        QTabBar* talalt = nullptr;
        int index = -1;
        for (QTabBar* b : w ? w->findChildren<QTabBar*>() : QList<QTabBar*>())
            for (int i = 0; i < b->count(); ++i)
                if (b->isVisible() && b->tabText(i).remove(u'&').trimmed() == cim.trimmed()) {
                    talalt = b;
                    index = i;
                }
        hol(talalt, talalt ? talalt->tabRect(index) : QRect());
    } else if (utasitas == QStringLiteral("FULAK")) {
        // Every tab of the window's tab bars: whole in sight, or cut by the
        // bar's end or under its scroll buttons.
        QWidget* w = ablak(arg);
        for (QTabBar* b : w ? w->findChildren<QTabBar*>() : QList<QTabBar*>()) {
            if (!b->isVisible())
                continue;
            QRegion lathato(b->rect());
            for (const QToolButton* g : b->findChildren<QToolButton*>())
                if (g->isVisible())
                    lathato -= g->geometry();
            for (int i = 0; i < b->count(); ++i) {
                const QRect r = b->tabRect(i);
                sor(teglalapSzoveg(b, r) + u' ' + b->tabText(i).trimmed() + u' ' +
                    (lathato.intersected(r) == QRegion(r) ? u'1' : u'0'));
            }
        }
        sor(QStringLiteral("VEGE"));
    } else if (utasitas == QStringLiteral("GORGETO")) {
        QWidget* w = ablak(arg);
        QScrollBar* legszelesebb = nullptr;
        for (QScrollBar* s : w ? w->findChildren<QScrollBar*>() : QList<QScrollBar*>())
            if (s->orientation() == Qt::Horizontal && s->isVisible() &&
                (!legszelesebb || s->maximum() > legszelesebb->maximum()))
                legszelesebb = s;
        if (legszelesebb)
            sor(QStringLiteral("GORGETO %1 %2 %3")
                    .arg(legszelesebb->minimum())
                    .arg(legszelesebb->maximum())
                    .arg(legszelesebb->pageStep()));
        else
            sor(QStringLiteral("GORGETO 0 0 0"));
    } else if (utasitas == QStringLiteral("ARANY") && f) {
        sor(QStringLiteral("ARANY %1").arg(f->devicePixelRatioF()));
    } else if (utasitas == QStringLiteral("KLIENS")) {
        QWidget* w = ablak(arg);
        tegla(w, w ? w->rect() : QRect());
    } else if (utasitas == QStringLiteral("KERETEK")) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (programAblak(w)) {
                const QRect k = kvx::KeretTeglalap(w);
                const QPointF a = eszkozPont(w, QPointF(k.topLeft()));
                const QPointF b = eszkozPont(w, QPointF(k.topLeft()) + QPointF(k.width(), k.height()));
                sor(QStringLiteral("KERET %1|%2 %3 %4 %5")
                        .arg(w->objectName())
                        .arg(std::lround(a.x()))
                        .arg(std::lround(a.y()))
                        .arg(std::lround(b.x() - a.x()))
                        .arg(std::lround(b.y() - a.y())));
            }
        sor(QStringLiteral("VEGE"));
    } else if (utasitas == QStringLiteral("MENUCIMJE") && f) {
        QAction* talalt = nullptr;
        for (QAction* a : f->menuBar()->actions())
            if (a->text().remove(u'&').trimmed() == arg.trimmed())
                talalt = a;
        if (!talalt) {
            sor(QStringLiteral("NINCS"));
            return;
        }
        // The menu bar's place in its window does not depend on where the
        // window stands.
        const QRect r = f->menuBar()->actionGeometry(talalt).translated(f->menuBar()->mapTo(f, QPoint(0, 0)));
        const qreal arany = f->devicePixelRatioF();
        const QPoint fent(static_cast<int>(std::lround(r.x() * arany)), static_cast<int>(std::lround(r.y() * arany)));
        const QPoint lent(static_cast<int>(std::lround((r.x() + r.width()) * arany)),
                          static_cast<int>(std::lround((r.y() + r.height()) * arany)));
        sor(QStringLiteral("TEGLA %1 %2 %3 %4").arg(fent.x()).arg(fent.y()).arg(lent.x() - fent.x()).arg(lent.y() - fent.y()));
    } else if (utasitas == QStringLiteral("NYITOTTMENU")) {
        QMenu* nyitott = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                nyitott = m;
        sor(nyitott ? QStringLiteral("NYITOTTMENU %1").arg(nyitott->winId()) : QStringLiteral("NINCS"));
    } else if (utasitas == QStringLiteral("TEGLA")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        QWidget* e = w ? w->findChild<QWidget*>(arg.section(u' ', 1, 1)) : nullptr;
        tegla(e, e ? e->rect() : QRect());
    } else if (utasitas == QStringLiteral("OSZLOP")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        QTableView* t = w ? w->findChild<QTableView*>() : nullptr;
        const int o = arg.section(u' ', 1, 1).toInt();
        QRect r;
        if (t && t->model() && o < t->model()->columnCount() && !t->isColumnHidden(o)) {
            // The column's cells in sight, with its header above them.
            const int x = t->columnViewportPosition(o);
            r = QRect(x, 0, t->columnWidth(o), t->viewport()->height()).intersected(t->viewport()->rect());
            r.translate(t->viewport()->mapTo(t, QPoint(0, 0)));
            if (t->horizontalHeader()->isVisible())
                r.setTop(t->horizontalHeader()->mapTo(t, QPoint(0, 0)).y());
        }
        tegla(t, r);
    } else if (utasitas == QStringLiteral("SZAMOK")) {
        if (QWidget* w = ablak(arg))
            for (const TSzamPanel* p : w->findChildren<TSzamPanel*>())
                if (p->isVisibleTo(w))
                    sor(teglalapSzoveg(p, p->rect()) + u' ' + p->text() + u' ' +
                        (p->isVisible() && p->visibleRegion() == QRegion(p->rect()) ? u'1' : u'0'));
        sor(QStringLiteral("VEGE"));
    } else if (utasitas == QStringLiteral("CELLAK")) {
        // A table's first row: each cell's part in sight, its text, and
        // whether it is in sight whole.
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        auto* t = w ? w->findChild<QTableWidget*>(arg.section(u' ', 1, 1)) : nullptr;
        if (t && t->isVisible())
            for (int o = 0; o < t->columnCount(); ++o) {
                const QRect cella(t->columnViewportPosition(o), t->rowViewportPosition(0), t->columnWidth(o),
                                  t->rowHeight(0));
                const QRect lathato = cella.intersected(t->viewport()->rect());
                const QTableWidgetItem* it = t->item(0, o);
                sor(teglalapSzoveg(t->viewport(), lathato.isEmpty() ? cella : lathato) + u' ' +
                    (it && !it->text().isEmpty() ? it->text() : QStringLiteral("-")) + u' ' +
                    (lathato == cella ? u'1' : u'0'));
            }
        sor(QStringLiteral("VEGE"));
    } else if (utasitas == QStringLiteral("GOMBOK")) {
        gombok(ablak(arg));
    } else if (utasitas == QStringLiteral("ESZKOZTAR") && f && f->EszkoztarSav()) {
        QToolBar* t = f->EszkoztarSav();
        QMenu* tobbi = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w);
                m && m->isVisible() && m->objectName() == QStringLiteral("EszkoztarTobbi"))
                tobbi = m;
        sor(QStringLiteral("SAVJA") + teglalapSzoveg(t, t->rect()).mid(5) +
            (tobbi ? QStringLiteral(" %1 1").arg(tobbi->winId()) : QStringLiteral(" 0 0")));
        if (tobbi) {
            for (QAction* a : tobbi->actions())
                if (!a->isSeparator())
                    sor(teglalapSzoveg(tobbi, tobbi->actionGeometry(a)) + u' ' + a->text().remove(u'&'));
            sor(QStringLiteral("VEGE"));
        } else {
            gombok(t);
        }
    } else if (utasitas == QStringLiteral("BOVITES") && f && f->EszkoztarSav()) {
        hol(f->EszkoztarSav()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")));
    } else if (utasitas == QStringLiteral("MENTES") && f) {
        auto* d = f->findChild<TAllomanyDialogusok*>();
        sor(QStringLiteral("MENTVE %1").arg(d && d->VariacioMentese(arg) ? 1 : 0));
    } else if (utasitas == QStringLiteral("UZENET")) {
        QWidget* m = QApplication::activeModalWidget();
        QString szoveg;
        if (auto* mb = qobject_cast<QMessageBox*>(m))
            szoveg = mb->text();
        else if (QLabel* l = m ? m->findChild<QLabel*>(QStringLiteral("Message")) : nullptr)
            szoveg = l->text();
        if (szoveg.isEmpty())
            sor(QStringLiteral("NINCS"));
        else
            sor(QStringLiteral("UZENET ") + szoveg.remove(u'\r').replace(u'\n', u'|'));
    } else if (utasitas == QStringLiteral("BILLENTYUZET")) {
        const QWidget* a = QApplication::activeWindow();
        const QWidget* f = QApplication::focusWidget();
        const auto nev = [](const QWidget* w) {
            return !w ? QStringLiteral("-") : w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        };
        sor(QStringLiteral("BILLENTYUZET %1 %2").arg(nev(a), nev(f)));
    } else if (utasitas == QStringLiteral("KERESEK")) {
        sor(QStringLiteral("KERESEK %1").arg(keresek));
    } else if (utasitas == QStringLiteral("ERTEK")) {
        QWidget* w = ablak(arg.section(u' ', 0, 0));
        QWidget* e = w ? w->findChild<QWidget*>(arg.section(u' ', 1, 1)) : nullptr;
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(e))
            sor(QStringLiteral("ERTEK ") + sp->text());
        else if (auto* le = qobject_cast<QLineEdit*>(e))
            sor(QStringLiteral("ERTEK ") + le->text());
        else
            sor(QStringLiteral("NINCS"));
    } else if (utasitas == QStringLiteral("AKTSOR")) {
        QWidget* w = ablak(arg);
        QAbstractItemView* t = w ? w->findChild<QAbstractItemView*>() : nullptr;
        sor(QStringLiteral("AKTSOR %1").arg(t ? t->currentIndex().row() : -1));
    } else {
        sor(QStringLiteral("NINCS"));
    }
}

void huzasok(const QString& konyvtar, int db)
{
    kvx::GameParams g;
    g.LottoIndex = 0;
    kvx::JatekParameterek(g);
    std::mt19937 veletlen(5090);
    kvx::TTombInt2D sorok;
    for (int i = 0; i < db; ++i) {
        std::vector<int> szamok(90);
        for (int n = 0; n < 90; ++n)
            szamok[static_cast<std::size_t>(n)] = n + 1;
        std::shuffle(szamok.begin(), szamok.end(), veletlen);
        std::sort(szamok.begin(), szamok.begin() + 5);
        kvx::TTombInt1D s{i + 1, 1960 + i / 52, i % 52 + 1};
        s.insert(s.end(), szamok.begin(), szamok.begin() + 5);
        s.resize(static_cast<std::size_t>(g.HuzottSzamok + 3), 0);
        sorok.push_back(s);
    }
    QDir(konyvtar).mkpath(QStringLiteral("Dat"));
    kvx::writeFileAtomic(QDir(konyvtar).filePath(QStringLiteral("Dat/")).toStdString() + kvx::AdatbazisAllomany[0],
                         kvx::AdatbazisKep(sorok, g, kvx::HuzasIroVerzio()));
}

}  // namespace

int main(int argc, char** argv)
{
    const QString konyvtar = qEnvironmentVariable("KAVAREX_SEGED_KONYVTAR");
    if (const int db = qEnvironmentVariableIntValue("KAVAREX_SEGED_HUZASOK"); db > 0)
        huzasok(konyvtar, db);
    kvx::Program program;
    kvx::KavarexApplication app(argc, argv);
    KeresSzamlalo szamlalo;
    app.installEventFilter(&szamlalo);

    kvx::FuttatasBeallitasok b;
    b.ProgramAllomany = QDir(konyvtar).filePath(QStringLiteral("kavarex"));
    // A restart is not part of these tests.
    b.ProgramInditas = [](const QString&, const QStringList&) { return false; };

    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        if (!foablak())
            return;
        figyelo.stop();
        sor(QStringLiteral("KESZ ") + QString::number(QCoreApplication::applicationPid()));
    });
    figyelo.start(20);

    QByteArray puffer;
    QSocketNotifier bemenet(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&bemenet, &QSocketNotifier::activated, [&] {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            // The test has gone: so does the program, without a question.
            bemenet.setEnabled(false);
            std::_Exit(0);
        }
        puffer.append(buf, static_cast<int>(n));
        for (int i; (i = static_cast<int>(puffer.indexOf('\n'))) >= 0;) {
            const QString keres = QString::fromUtf8(puffer.left(i)).trimmed();
            puffer.remove(0, i + 1);
            valasz(keres);
        }
    });

    return kvx::ProgramFuttatas(program, app.arguments().mid(1), b);
}
