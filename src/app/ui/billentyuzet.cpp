#include "app/ui/billentyuzet.h"
#include "platform/utvonal.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <vector>

#include "app/window_placement.h"
#include "platform/ablakkezelo.h"

namespace kvx {

namespace {

constexpr char kBillentyuCel[] = "kvxBillentyuCel";

// The tickets are worked with the mouse: they do not take the keyboard as
// they open, and a ticket a list shows beside itself never takes it.
bool szelveny(const QWidget* w)
{
    return SzelvenyFajta(AblakFajtaNevbol(kvx::UtvonalBajtok(w->objectName())));
}

bool modalis(const QWidget* w)
{
    return w->isModal() || w->windowModality() != Qt::NonModal;
}

bool atveheti(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

void menuGyorsbillentyui(const QList<QAction*>& akciok, QList<QAction*>& ki)
{
    for (QAction* a : akciok) {
        if (a->isSeparator())
            continue;
        if (QMenu* m = a->menu())
            menuGyorsbillentyui(m->actions(), ki);
        else if (!a->shortcuts().isEmpty() && !ki.contains(a))
            ki.push_back(a);
    }
}

// An Enter typed in a field goes to its button.
class EnterSzuro : public QObject {
public:
    EnterSzuro(QWidget* mezo, QAbstractButton* gomb) : QObject(mezo), gomb_(gomb) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) ||
            (k->modifiers() & ~(Qt::KeypadModifier)) != Qt::NoModifier)
            return false;
        // What is typed counts as it is shown.
        if (auto* sb = qobject_cast<QAbstractSpinBox*>(o))
            sb->interpretText();
        if (gomb_ && gomb_->isVisible() && gomb_->isEnabled())
            gomb_->click();
        return true;
    }

private:
    QPointer<QAbstractButton> gomb_;
};

}  // namespace

Billentyuzet::Billentyuzet(QMainWindow* foablak) : QObject(foablak), foablak_(foablak)
{
    setObjectName(QStringLiteral("Billentyuzet"));
    qApp->installEventFilter(this);
}

Billentyuzet::~Billentyuzet()
{
    qApp->removeEventFilter(this);
}

void Billentyuzet::BillentyuCel(QWidget* ablak, QWidget* cel)
{
    ablak->setProperty(kBillentyuCel, QVariant::fromValue(QPointer<QWidget>(cel)));
}

bool Billentyuzet::ProgramAblak(const QWidget* w) const
{
    if (!w || !w->isWindow() || w == foablak_)
        return false;
    const Qt::WindowType t = w->windowType();
    if (t != Qt::Window && t != Qt::Dialog && t != Qt::Tool)
        return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == foablak_)
            return true;
    return false;
}

QList<QAction*> Billentyuzet::FomenuGyorsbillentyui() const
{
    QList<QAction*> ki;
    if (QMenuBar* m = foablak_->menuBar())
        menuGyorsbillentyui(m->actions(), ki);
    return ki;
}

void Billentyuzet::GyorsbillentyukAblakra(QWidget* w)
{
    const QList<QAction*> fomenu = FomenuGyorsbillentyui();
    // The keys the window uses for commands of its own keep their meaning
    // there.
    QList<QKeySequence> sajat;
    for (const QAction* a : w->findChildren<QAction*>())
        if (!fomenu.contains(a))
            sajat += a->shortcuts();
    for (const QShortcut* s : w->findChildren<QShortcut*>())
        sajat += s->keys();
    const QList<QAction*> meglevo = w->actions();
    for (QAction* a : fomenu) {
        if (meglevo.contains(a))
            continue;
        bool utkozik = false;
        for (const QKeySequence& k : a->shortcuts())
            utkozik = utkozik || sajat.contains(k);
        if (utkozik)
            continue;
        w->addAction(a);
        if (!orzott_.contains(a)) {
            orzott_.insert(a);
            a->installEventFilter(this);
            connect(a, &QObject::destroyed, this, [this, a] { orzott_.remove(a); });
        }
    }
}

QWidget* Billentyuzet::LathatoNyito(QWidget* w) const
{
    // A window that has just gone (a box answered as the next opens) stands
    // for the window it was opened from.
    for (int i = 0; i < 32 && w && !w->isVisible(); ++i)
        w = nyitok_.value(w).data();
    return w && w->isVisible() ? w : nullptr;
}

void Billentyuzet::Megjelent(QWidget* w)
{
    QWidget* aktiv = QApplication::activeWindow();
    // A window opened keeps the keyboard it takes from one closed just
    // before (a ticket shown beside a list takes none).
    if (!szelveny(w))
        ++megjelenesek_;
    if (modalis(w)) {
        // A box made for a window belongs to it, even when that window has
        // not had the keyboard yet (a window that asks as it opens); the
        // forms, all made for the main window, belong to the window in use.
        QWidget* szulo = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        nyitok_[w] = LathatoNyito(szulo && szulo != foablak_ && szulo->isVisible() ? szulo
                                  : aktiv                                           ? aktiv
                                                                                    : utolsoAktiv_.data());
        return;
    }
    if (aktiv != w)
        nyitok_[w] = LathatoNyito(aktiv ? aktiv : utolsoAktiv_.data());
    GyorsbillentyukAblakra(w);
    // A window the user opens takes the keyboard, once it is in sight,
    // while the program is the one in use. The window manager may leave it
    // to the window that was active (it does not focus a tool window as it
    // maps it).
    if (szelveny(w) || (!aktiv && QGuiApplication::applicationState() != Qt::ApplicationActive))
        return;
    fuggo_ = w;
    const quint64 megjelenes = megjelenesek_;
    const QPointer<QWidget> elotte(aktiv);
    QTimer::singleShot(0, w, [this, w, elotte, megjelenes] {
        if (fuggo_ == w)
            fuggo_ = nullptr;
        // Not when the user has gone to another window meanwhile, nor when
        // a later window has opened. The window that was active may have
        // gone as this one came (a run's window as its list opens).
        QWidget* most = QApplication::activeWindow();
        if (megjelenes != megjelenesek_ ||
            (most && most != elotte && most->isVisible() &&
             !most->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)))
            return;
        if (atveheti(w) && most != w && !QApplication::activeModalWidget())
            w->activateWindow();
    });
}

void Billentyuzet::Eltunt(QWidget* w)
{
    // Only a window that held the keyboard hands it on; a window that goes
    // while another program is in use leaves the keyboard where it is.
    if (utolsoAktiv_ != w || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    // A window opening just now takes the keyboard itself.
    if (fuggo_ && fuggo_ != w && fuggo_->isVisible())
        return;
    // The window it goes back to is chosen once the closing has run its
    // course (the windows it switched off are on again); a window opened
    // meanwhile keeps the keyboard.
    const QPointer<QWidget> nyito = nyitok_.value(w);
    // The keyboard is the opener's from now: a box that opens as this one
    // goes belongs to it.
    utolsoAktiv_ = LathatoNyito(nyito.data());
    const quint64 megjelenes = megjelenesek_;
    QTimer::singleShot(0, this, [this, nyito, megjelenes] {
        if (megjelenes != megjelenesek_)
            return;
        QWidget* cel = nyito.data();
        for (int i = 0; i < 32 && cel && !atveheti(cel); ++i)
            cel = nyitok_.value(cel).data();
        if (!atveheti(cel))
            cel = foablak_;
        if (!atveheti(cel))
            return;
        if (const QWidget* m = QApplication::activeModalWidget(); m && m != cel)
            return;
        Visszaadas(cel);
    });
}

void Billentyuzet::Visszaadas(QWidget* cel)
{
    visszaCel_ = cel;
    const quint64 sorszam = ++visszaadasok_;
    // The request carries the server's present time, not that of the
    // program's last event: the user may have closed the window with the
    // window manager's own close button since.
    platform::IdoFrissitese(cel->windowHandle());
    if (QApplication::activeWindow() != cel)
        cel->activateWindow();
    // A window manager may pass the keyboard to a window of its own choice
    // as the window goes (the main window the program's windows belong
    // to), after the program asked; or it read the request before the new
    // time had come in.
    const quint64 megjelenes = megjelenesek_;
    for (int ms : {100, 300, 700, 1200})
        QTimer::singleShot(ms, this, [this, sorszam, megjelenes] { VisszaadasUjra(sorszam, megjelenes); });
}

void Billentyuzet::VisszaadasUjra(quint64 sorszam, quint64 megjelenes)
{
    QWidget* cel = visszaCel_.data();
    if (sorszam != visszaadasok_ || megjelenes != megjelenesek_ || !atveheti(cel) ||
        QApplication::activeModalWidget())
        return;
    // Only from another window of the program: a keyboard gone to another
    // program stays there.
    QWidget* most = QApplication::activeWindow();
    if (!most || (most != cel && most != foablak_ && !ProgramAblak(most)))
        return;
    if (most == cel) {
        // The keys come to it, but the window manager may show another
        // window of the program active (xfwm4 activates the main window as
        // a window goes, after it gave the keyboard to the one asked for):
        // it is asked again, so that the window shown active is the one
        // that takes the keys.
        std::vector<QWindow*> ablakok;
        for (QWidget* w : QApplication::topLevelWidgets())
            if ((w == foablak_ || ProgramAblak(w)) && w->isVisible() && w->windowHandle())
                ablakok.push_back(w->windowHandle());
        const std::optional<QWindow*> mutatott = platform::AblakkezeloAktivAblaka(ablakok);
        if (!mutatott || !*mutatott || *mutatott == cel->windowHandle())
            return;
    }
    platform::IdoFrissitese(cel->windowHandle());
    cel->windowHandle()->requestActivate();
}

void Billentyuzet::FomenuBillentyuzettel()
{
    QMenuBar* sav = foablak_->menuBar();
    if (!sav || !foablak_->isEnabled() || QApplication::activeModalWidget())
        return;
    // Once the main window has the keyboard.
    if (QApplication::activeWindow() != foablak_) {
        menuKeres_ = true;
        foablak_->activateWindow();
        return;
    }
    // Its first menu opens: the arrows go on from there as from an Alt
    // pressed in the main window.
    for (QAction* a : sav->actions())
        if (a->isVisible() && a->isEnabled() && a->menu()) {
            sav->setActiveAction(a);
            break;
        }
}

bool Billentyuzet::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Alt pressed and let go alone, in a window without a menu of its
        // own, opens the main menu bar as it does in the main window.
        const auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        QWidget* ablak = w ? w->window() : nullptr;
        // Enter on a button that has the keyboard presses it, as Space does,
        // in every window of the program (a dialog's own default buttons
        // press themselves).
        if (auto* b = qobject_cast<QPushButton*>(o);
            b && e->type() == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !b->autoDefault() && !b->isDefault() &&
            b->isVisible() && b->isEnabled() && (ablak == foablak_ || ProgramAblak(ablak))) {
            if (!k->isAutoRepeat())
                b->click();
            return true;
        }
        const bool alt = k->key() == Qt::Key_Alt && (k->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        if (e->type() == QEvent::KeyPress) {
            visszaCel_ = nullptr;
            menuAlt_ = alt && !k->isAutoRepeat() && ProgramAblak(ablak) && !modalis(ablak) &&
                               !ablak->findChild<QMenuBar*>() ? ablak : nullptr;
        } else if (alt && !k->isAutoRepeat() && menuAlt_ && menuAlt_ == ablak) {
            menuAlt_ = nullptr;
            FomenuBillentyuzettel();
        }
        break;
    }
    case QEvent::MouseButtonPress:
        menuAlt_ = nullptr;
        menuKeres_ = false;
        // The user chose where to work on.
        visszaCel_ = nullptr;
        break;
    case QEvent::Shortcut:
        // A main-menu shortcut waits while a box is open or the main window
        // is switched off (a draw entry, a run): it would act past them.
        if (auto* a = qobject_cast<QAction*>(o); a && orzott_.contains(a))
            if (QApplication::activeModalWidget() || !foablak_->isEnabled())
                return true;
        break;
    case QEvent::Show:
        // Shown by the program; a window the window manager gives back
        // (restored from the task bar) is not opened.
        if (auto* w = qobject_cast<QWidget*>(o); w && !e->spontaneous() && ProgramAblak(w))
            Megjelent(w);
        break;
    case QEvent::Hide:
        if (auto* w = qobject_cast<QWidget*>(o); w && !e->spontaneous() && ProgramAblak(w))
            Eltunt(w);
        break;
    case QEvent::WindowActivate:
        if (o == foablak_ && menuKeres_) {
            menuKeres_ = false;
            // After the focus changes the activation brings (they would
            // take the menu bar out of its keyboard mode).
            QTimer::singleShot(100, this, [this] { FomenuBillentyuzettel(); });
        }
        // A window that takes no keyboard (a list's ticket) never holds it,
        // whatever a platform makes of it.
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && (w == foablak_ || ProgramAblak(w)) &&
                                                 !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
            if (!w->isEnabled()) {
                // A window switched off while another is answered (the main
                // window under a draw entry) hands the keyboard straight
                // back to the window in use, as a window under a box does:
                // Alt+Tab to it leads back there.
                const QPointer<QWidget> vissza = utolsoAktiv_;
                if (vissza && vissza != w && atveheti(vissza) && !QApplication::activeModalWidget())
                    QTimer::singleShot(0, this, [vissza] {
                        if (!atveheti(vissza.data()) || QApplication::activeWindow() == vissza ||
                            QApplication::activeModalWidget())
                            return;
                        platform::IdoFrissitese(vissza->windowHandle());
                        vissza->activateWindow();
                    });
                break;
            }
            utolsoAktiv_ = w;
            // The window's own keyboard control takes the keys where none
            // of its other controls that work with keys has them.
            const QVariant v = w->property(kBillentyuCel);
            QWidget* cel = v.isValid() ? v.value<QPointer<QWidget>>().data() : nullptr;
            QWidget* f = w->focusWidget();
            const bool mezo = qobject_cast<QLineEdit*>(f) || qobject_cast<QAbstractSpinBox*>(f) ||
                              qobject_cast<QComboBox*>(f) || qobject_cast<QTextEdit*>(f) ||
                              qobject_cast<QPlainTextEdit*>(f) || f == cel;
            if (cel && cel->isVisible() && cel->isEnabled() && (!f || !f->isVisible() || !mezo))
                cel->setFocus(Qt::ActiveWindowFocusReason);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

bool SzerkesztoBillentyu(const QObject* fogado, const QKeyEvent& k)
{
    const auto* w = qobject_cast<const QWidget*>(fogado);
    if (!w)
        return false;
    const bool mezo = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                      qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
                      (qobject_cast<const QComboBox*>(w) && static_cast<const QComboBox*>(w)->isEditable()) ||
                      (w->parentWidget() && (qobject_cast<const QTextEdit*>(w->parentWidget()) ||
                                             qobject_cast<const QPlainTextEdit*>(w->parentWidget())));
    if (!mezo)
        return false;
    static const QKeySequence::StandardKey kulcsok[] = {
        QKeySequence::SelectAll,          QKeySequence::Copy,
        QKeySequence::Cut,                QKeySequence::Paste,
        QKeySequence::Undo,               QKeySequence::Redo,
        QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,
        QKeySequence::SelectNextChar,     QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,     QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
        QKeySequence::MoveToNextWord,     QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::DeleteStartOfWord,  QKeySequence::DeleteEndOfWord,
    };
    for (QKeySequence::StandardKey s : kulcsok)
        if (k.matches(s))
            return true;
    return false;
}

void EnterGombra(QWidget* mezo, QAbstractButton* gomb)
{
    mezo->installEventFilter(new EnterSzuro(mezo, gomb));
}

}  // namespace kvx
