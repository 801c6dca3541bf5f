#include "app/ui/tema_orzo.h"
#include "app/ui/szinek.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace kvx {

TemaOrzo::TemaOrzo(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

TemaOrzo::~TemaOrzo()
{
    if (!qApp)
        return;
    qApp->removeEventFilter(this);
    if (eredetiPaletta_) {
        folyik_ = true;
        QApplication::setPalette(*eredetiPaletta_);
    }
}

void TemaOrzo::Beallitas(const QFont& alap, const QFont& menu)
{
    alap_ = alap;
    menu_ = menu;
    beallitva_ = true;
    alkalmazas();
}

void TemaOrzo::alkalmazas()
{
    folyik_ = true;
    // Without a class the application's font also drops the per-class fonts
    // a theme gave; the pop-up menus then get theirs.
    QApplication::setFont(alap_);
    QApplication::setFont(menu_, "QMenu");
    folyik_ = false;
    palettaJavitas();
}

void TemaOrzo::palettaJavitas()
{
    const QPalette most = QApplication::palette();
    const QPalette javitott = OlvashatoPaletta(most);
    if (javitott == most) {
        eredetiPaletta_.reset();
        return;
    }
    eredetiPaletta_ = most;
    folyik_ = true;
    QApplication::setPalette(javitott);
    folyik_ = false;
}

void TemaOrzo::kesobb()
{
    // A theme change reaches every window one by one, and the theme's fonts
    // are in place once it has gone round: the program's go back after it.
    if (varakozik_)
        return;
    varakozik_ = true;
    QTimer::singleShot(0, this, [this] {
        varakozik_ = false;
        alkalmazas();
    });
}

bool TemaOrzo::eventFilter(QObject* o, QEvent* e)
{
    if (!beallitva_ || folyik_)
        return false;
    if (e->type() == QEvent::ApplicationFontChange && o == qApp) {
        // Someone else set the application's font (a theme, from its
        // queue): the program's comes back before any window takes it.
        if (QApplication::font() != alap_ || QApplication::font("QMenu") != menu_)
            alkalmazas();
    } else if (e->type() == QEvent::ApplicationPaletteChange && o == qApp) {
        palettaJavitas();
    } else if (e->type() == QEvent::ThemeChange && qobject_cast<QWindow*>(o)) {
        kesobb();
    }
    return false;
}

}  // namespace kvx
