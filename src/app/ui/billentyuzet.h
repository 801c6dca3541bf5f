#pragma once
// The program's keyboard. What a key does depends as little as it can on
// which of the program's windows holds the keyboard, and the keyboard stays
// with the program as its windows come and go:
// - the main menu's shortcuts work from every window of the program (the
//   tickets, the lists, the statistics, the conditions ...) except where the
//   window has a shortcut of its own on the same keys; none works while a
//   modal box is open or while the main window is switched off;
// - a window the user opens takes the keyboard (the tickets, which are
//   worked with the mouse, do not);
// - Alt pressed and let go alone in a window without a menu bar of its own
//   opens the main menu bar, as it does in the main window;
// - a window that held the keyboard hands it back, as it goes, to the window
//   it was opened from (or the nearest one of that window's openers still
//   in sight, at last the main window), never to another program.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMainWindow;
class QWidget;

namespace kvx {

class Billentyuzet : public QObject {
    Q_OBJECT
public:
    // Serves the program windows of foablak (the windows it holds, and
    // theirs); it is a child of foablak.
    explicit Billentyuzet(QMainWindow* foablak);
    ~Billentyuzet() override;

    // The window's own control that takes the keyboard when the window is
    // activated and no other of its controls has it (a list's table): the
    // arrows then move its rows, not its tool buttons.
    static void BillentyuCel(QWidget* ablak, QWidget* cel);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ProgramAblak(const QWidget* w) const;
    // The main menu's commands that have keys.
    QList<QAction*> FomenuGyorsbillentyui() const;
    void GyorsbillentyukAblakra(QWidget* w);
    void Megjelent(QWidget* w);
    // The window itself when it is in sight, else the nearest of its
    // openers that is.
    QWidget* LathatoNyito(QWidget* w) const;
    void Eltunt(QWidget* w);
    // Gives the keyboard back to cel, and asks again a few times a moment
    // later when the window manager gave it to another window of the
    // program instead (its own choice as a window goes) or turned the
    // request down, while the user has done nothing meanwhile.
    void Visszaadas(QWidget* cel);
    void VisszaadasUjra(quint64 sorszam, quint64 megjelenes);
    // The main window's menu bar takes the keyboard, as Alt gives it.
    void FomenuBillentyuzettel();

    QMainWindow* foablak_;
    // The window each window was opened from.
    QHash<const QWidget*, QPointer<QWidget>> nyitok_;
    // The program window that held the keyboard last.
    QPointer<QWidget> utolsoAktiv_;
    QSet<QAction*> orzott_;
    // The window where Alt is held alone.
    QPointer<QWidget> menuAlt_;
    // The main menu bar is to take the keyboard once its window has it.
    bool menuKeres_ = false;
    // A window opened that is about to take the keyboard.
    QPointer<QWidget> fuggo_;
    // Counts the windows that took the keyboard as they opened.
    quint64 megjelenesek_ = 0;
    // The window the keyboard was last given back to; cleared by the
    // user's next key or click.
    QPointer<QWidget> visszaCel_;
    quint64 visszaadasok_ = 0;
};

// A key that edits text in an editable field (select all, select to the
// start or end, copy, cut, paste, undo, word moves): the field's own use
// of the key, whatever modifiers it has.
bool SzerkesztoBillentyu(const QObject* fogado, const QKeyEvent& k);

// Enter or Return in the field (a line edit or a spin box) presses the
// button when it is enabled and does nothing else when it is not: the
// dialog's default button (a Mégse) never takes an Enter typed there.
void EnterGombra(QWidget* mezo, QAbstractButton* gomb);

}  // namespace kvx
