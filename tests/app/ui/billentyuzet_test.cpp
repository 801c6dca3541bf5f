// The program worked with the keyboard: the main menu's keys from every
// window, the keyboard going to the window opened and back to the window
// that opened it, Enter in the dialogs, the edit keys in the fields of the
// conditions and range windows, and a modified click on the main ticket
// that a question interrupts. Keys go where the keyboard is: to the focus
// widget of the active window, through the shortcut map first.
#include "shell/foablak.h"
#include "shell/formok.h"

#include "app/main_state.h"
#include "app/settings.h"
#include "app/ui/beallitasok.h"
#include "app/ui/ablak_tiltas.h"
#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "conditions/ui/feltetelek.h"
#include "draws/ui/huzbe.h"
#include "draws/ui/huzlista.h"
#include "draws/ui/huzszama.h"
#include "draws/ui/velszam.h"
#include "statistics/ui/statisztika.h"
#include "tickets/number_lists.h"
#include "variation/ui/bontas.h"
#include "variation/ui/bontlista.h"
#include "tickets/ui/foszelveny.h"
#include "tickets/ui/huzbeszelveny.h"
#include "tickets/ui/szelveny_vezerlo.h"
#include "tickets/ui/szelvenyek.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/ui/harom_huzas.h"
#include "app/ui/valaszolo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using kvx::teszt::varj;

// A key pressed where the keyboard is.
void nyom(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* cel = QApplication::focusWidget();
    if (!cel)
        cel = QApplication::activeWindow();
    ASSERT_NE(cel, nullptr) << "the keyboard is nowhere";
    QTest::keyClick(cel, static_cast<Qt::Key>(key), mods);
}

QString aktivNeve()
{
    const QWidget* w = QApplication::activeWindow();
    return w ? w->objectName() : QStringLiteral("-");
}

// The line edit of a spin box, or the field itself.
QLineEdit* szoveg(QWidget* mezo)
{
    if (auto* e = qobject_cast<QLineEdit*>(mezo))
        return e;
    return mezo->findChild<QLineEdit*>();
}

class BillentyuzetTest : public ::testing::Test {
protected:
    kvx::Program program_;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_FALSE(kvx::teszt::haromHuzasAdatbazis(dir_.path(), 20).empty());
        window_ = std::make_unique<TFoablak>(dir_.filePath("kavarex"));
        kvx::Program::aktualis().Kerdes = [](const QString&) { return true; };
        FormokLetrehozasa(*window_);
        kvx::uzenetBeallitasok().Inform = false;
        kvx::settings().UzenetekLog.fill(0);
        window_->show();
        ASSERT_TRUE(aktival(window_.get()));
    }
    void TearDown() override { window_.reset(); }

    QAction* akcio(kvx::ParancsId id) const { return window_->Akcio(id); }
    TFoszelveny* szelveny() const { return szelvenyek().Foszelveny; }
    THuzLista* lista() const { return formok().HuzLista; }

    // The window takes the keyboard as a click on it gives it.
    static bool aktival(QWidget* w)
    {
        w->activateWindow();
        return varj([w] { return QApplication::activeWindow() == w; }, 3000);
    }
    // Waits until the window holds the keyboard.
    static bool aktiv(const QWidget* w)
    {
        return varj([w] { return QApplication::activeWindow() == w; }, 3000);
    }
    void szamokTorlese()
    {
        akcio(kvx::ParancsId::Mind1)->trigger();
        ASSERT_EQ(kvx::szamListak().KijeloltSzamDb(), 0);
        // A window the clearing closed has handed the keyboard on.
        varj([] { return false; }, 100);
    }
    void tizenketSzam()
    {
        for (int n : {3, 9, 14, 22, 27, 31, 40, 48, 55, 61, 77, 88})
            szelveny()->SzamJeloles(n, kvx::ModKijelolt, false);
        kvx::Program::aktualis().Szelveny().Valtozott();
    }

    QTemporaryDir dir_;
    std::unique_ptr<TFoablak> window_;
};

// Ctrl+M ("Kijelölés mind") from each of the program's windows selects every
// number; the main ticket, the active window after every number click, too.
TEST_F(BillentyuzetTest, MainMenuKeysWorkFromEveryWindowOfTheProgram)
{
    tizenketSzam();
    akcio(kvx::ParancsId::Listzs1)->trigger();
    TFeltetelek* feltetelek = formok().Feltetelek;
    ASSERT_TRUE(feltetelek->isVisible());
    akcio(kvx::ParancsId::Listzs3)->trigger();
    ASSERT_TRUE(lista()->isVisible());
    ASSERT_TRUE(aktiv(lista()));
    // The platform's own activations of the windows shown have come.
    varj([] { return false; }, 300);
    const std::vector<QWidget*> ablakok{szelveny(), lista(), feltetelek, window_.get()};
    for (QWidget* w : ablakok) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(szamokTorlese());
        tizenketSzam();
        // Cleared numbers closed the conditions window.
        if (w == feltetelek && !w->isVisible())
            akcio(kvx::ParancsId::Listzs1)->trigger();
        ASSERT_TRUE(aktival(w)) << aktivNeve().toStdString();
        ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_M, Qt::ControlModifier));
        EXPECT_EQ(kvx::szamListak().KijeloltSzamDb(), 90);
    }

    // The statistics window: Ctrl+M works there too; its own Ctrl+H (its
    // range item) keeps its meaning there, neither taken over nor made
    // ambiguous by the main menu's.
    TStatisztika* statisztika = formok().Statisztika;
    statisztika->show();
    // Its first statistic holds the other windows while it is computed.
    ASSERT_TRUE(varj([&] { return !statisztika->Fut() && window_->isEnabled() && statisztika->isEnabled(); }, 30000));
    ASSERT_NO_FATAL_FAILURE(szamokTorlese());
    ASSERT_TRUE(aktival(statisztika)) << aktivNeve().toStdString();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_M, Qt::ControlModifier));
    EXPECT_EQ(kvx::szamListak().KijeloltSzamDb(), 90);
    QSignalSpy tartomany(statisztika, &TStatisztika::tartomanyKerve);
    // The range dialog it asks for is closed again.
    QTimer::singleShot(0, statisztika, [] {
        varj([] { return QApplication::activeModalWidget() != nullptr; }, 3000);
        if (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_H, Qt::ControlModifier));
    EXPECT_EQ(tartomany.count(), 1);

    // Ctrl+A ("Listázás") from the main ticket opens the draws list.
    lista()->reject();
    ASSERT_FALSE(lista()->isVisible());
    ASSERT_TRUE(aktival(szelveny()));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    EXPECT_TRUE(lista()->isVisible());

    // No key of the main menu works while the main window is switched off
    // (a draw entry, a run holds it), nor while a box is open.
    ASSERT_NO_FATAL_FAILURE(szamokTorlese());
    {
        const kvx::AblakTiltas tiltas = kvx::AblakTiltas::MindenMasAblak(lista());
        ASSERT_TRUE(aktival(lista()));
        ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_M, Qt::ControlModifier));
        EXPECT_EQ(kvx::szamListak().KijeloltSzamDb(), 0);
    }
    QMessageBox doboz(QMessageBox::Information, QStringLiteral(" Információ"), QStringLiteral("x"),
                      QMessageBox::NoButton, lista());
    doboz.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QTimer::singleShot(0, &doboz, [&] {
        if (!aktiv(&doboz))
            ADD_FAILURE() << "the box did not take the keyboard";
        nyom(Qt::Key_M, Qt::ControlModifier);
        nyom(Qt::Key_Escape);
    });
    doboz.exec();
    EXPECT_EQ(kvx::szamListak().KijeloltSzamDb(), 0);
}

// Alt pressed and let go alone on the main ticket opens the main menu, as
// it does in the main window; not while a key is pressed with it.
TEST_F(BillentyuzetTest, AltOnTheMainTicketOpensTheMainMenu)
{
    ASSERT_TRUE(aktival(szelveny()));
    QTest::keyPress(szelveny(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(szelveny(), Qt::Key_5, Qt::AltModifier);
    QTest::keyRelease(szelveny(), Qt::Key_Alt, Qt::NoModifier);
    varj([] { return false; }, 300);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyPress(szelveny(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(szelveny(), Qt::Key_Alt, Qt::NoModifier);
    ASSERT_TRUE(varj([] { return QApplication::activePopupWidget() != nullptr; }, 3000)) << "no menu opened";
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().remove(u'&'), QStringLiteral("Fájl"));
    EXPECT_EQ(QApplication::activeWindow(), window_.get());
    menu->close();
}

// The draws list takes the keyboard on its table: the arrows move its rows,
// Escape closes it. A box or a window opened from it gives the keyboard back
// to it when it closes; the list, closed, gives it back to the window it was
// opened from.
TEST_F(BillentyuzetTest, TheKeyboardGoesBackToTheWindowThatOpenedTheOneThatCloses)
{
    ASSERT_TRUE(aktival(szelveny()));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(lista()->isVisible());
    ASSERT_TRUE(aktiv(lista())) << aktivNeve().toStdString();
    QTableView* tabla = lista()->HuzTabla;
    EXPECT_EQ(QApplication::focusWidget(), tabla);
    const int sor = tabla->currentIndex().row();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Up));
    EXPECT_EQ(tabla->currentIndex().row(), sor - 1);

    // A box asked from the list.
    QMessageBox doboz(QMessageBox::Question, QStringLiteral(" Kérdés"), QStringLiteral("?"), QMessageBox::NoButton,
                      lista());
    doboz.addButton(QStringLiteral("Igen"), QMessageBox::YesRole);
    doboz.addButton(QStringLiteral("Nem"), QMessageBox::NoRole);
    QTimer::singleShot(0, &doboz, [&] {
        if (aktiv(&doboz))
            nyom(Qt::Key_Escape);
    });
    doboz.exec();
    EXPECT_TRUE(aktiv(lista())) << aktivNeve().toStdString();

    // The range dialog by the list's Ctrl+H: its field keeps its edit keys,
    // Escape closes it.
    THuzSzama* tartomany = formok().HuzSzama;
    QTimer::singleShot(0, tartomany, [&] {
        if (!aktiv(tartomany)) {
            ADD_FAILURE() << "the range dialog did not take the keyboard";
            tartomany->reject();
            return;
        }
        QLineEdit* e = tartomany->UtolsoHuzBe;
        e->setFocus();
        e->setText(QStringLiteral("15"));
        nyom(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(e->selectedText(), QStringLiteral("15"));
        nyom(Qt::Key_End);
        nyom(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_EQ(e->selectedText(), QStringLiteral("15"));
        nyom(Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(tartomany->isVisible());
    EXPECT_TRUE(aktiv(lista())) << aktivNeve().toStdString();

    // The draw entry: the five numbers on its ticket, then the year typed and
    // Enter: the draw is taken (Mégse is the window's default button) and
    // the keyboard is back in the list.
    const int sorok = tabla->model()->rowCount();
    lista()->BovitesGomb->trigger();
    THuzBe* be = formok().HuzBe;
    ASSERT_TRUE(be->isVisible());
    ASSERT_TRUE(aktiv(be)) << aktivNeve().toStdString();
    for (int n : {4, 17, 33, 58, 90})
        QTest::mouseClick(szelvenyek().HuzBeSzelveny->SzamPanelek[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
    ASSERT_TRUE(be->RendbenGomb->isEnabled());
    ASSERT_TRUE(aktival(be));
    be->EvBe->setFocus();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    QTest::keyClicks(be->EvBe, QStringLiteral("2031"));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Return));
    EXPECT_FALSE(be->isVisible());
    EXPECT_EQ(tabla->model()->rowCount(), sorok + 1);
    EXPECT_EQ(kvx::draws().Huzasok.back()[1], 2031);
    EXPECT_TRUE(aktiv(lista())) << aktivNeve().toStdString();

    // Enter in the week of an incomplete draw does not throw the entry away.
    lista()->BovitesGomb->trigger();
    ASSERT_TRUE(be->isVisible());
    QTest::mouseClick(szelvenyek().HuzBeSzelveny->SzamPanelek[6], Qt::LeftButton);
    ASSERT_TRUE(aktival(be));
    be->HetBe->setFocus();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Return));
    EXPECT_TRUE(be->isVisible());
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Escape));
    EXPECT_FALSE(be->isVisible());
    EXPECT_EQ(tabla->model()->rowCount(), sorok + 1);
    EXPECT_TRUE(aktiv(lista())) << aktivNeve().toStdString();

    // Escape closes the list; the main ticket it was opened from has the
    // keyboard.
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Escape));
    EXPECT_FALSE(lista()->isVisible());
    EXPECT_TRUE(aktiv(szelveny())) << aktivNeve().toStdString();
}

// A window manager that passes the keyboard to the main window as a window
// goes, after the program asked for the opener: the program asks again, and
// the keyboard is back with the opener. A click of the user's meanwhile
// ends the asking.
TEST_F(BillentyuzetTest, TheKeyboardGoesBackEvenWhereTheWindowManagerChoosesTheMainWindow)
{
    for (const bool kattintas : {false, true}) {
        SCOPED_TRACE(kattintas);
        ASSERT_TRUE(aktival(szelveny()));
        ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(aktiv(lista())) << aktivNeve().toStdString();
        varj([] { return false; }, 300);
        ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Escape));
        ASSERT_FALSE(lista()->isVisible());
        ASSERT_TRUE(aktiv(szelveny())) << aktivNeve().toStdString();
        // The window manager's own choice, late.
        window_->activateWindow();
        if (kattintas)
            QTest::mouseClick(window_->centralWidget() ? window_->centralWidget() : window_.get(), Qt::LeftButton);
        varj([] { return false; }, 1500);
        EXPECT_EQ(QApplication::activeWindow(), kattintas ? static_cast<QWidget*>(window_.get()) : szelveny())
            << aktivNeve().toStdString();
    }
}

// "Véletlen számok" by Ctrl+W: the count typed and Enter takes that many
// numbers; Escape takes none.
TEST_F(BillentyuzetTest, EnterInTheRandomCountTakesTheCountTyped)
{
    TVelSzam* d = formok().VelSzam;
    for (const auto& [billentyu, vart] : std::vector<std::pair<int, int>>{{Qt::Key_Return, 7}, {Qt::Key_Escape, 0}}) {
        SCOPED_TRACE(vart);
        ASSERT_NO_FATAL_FAILURE(szamokTorlese());
        ASSERT_TRUE(aktival(szelveny()));
        bool latta = false;
        QTimer::singleShot(0, d, [&, billentyu = billentyu] {
            if (!aktiv(d))
                return d->reject();
            latta = true;
            // Into the field, as a click there puts the keyboard.
            d->VelSzamBeUD->setFocus(Qt::MouseFocusReason);
            nyom(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
            nyom(billentyu);
            if (d->isVisible())
                d->reject();
        });
        ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_W, Qt::ControlModifier));
        EXPECT_TRUE(latta);
        EXPECT_EQ(kvx::szamListak().KijeloltSzamDb(), vart);
    }
}

// "Véletlen számok" keeps the keyboard on "Kijelölés" as it opens; the
// digits typed there go into the count all the same, Backspace takes the
// last one back, and Enter marks that many numbers.
TEST_F(BillentyuzetTest, DigitsTypedInTheRandomCountGoIntoTheCount)
{
    TVelSzam* d = formok().VelSzam;
    struct Eset {
        std::vector<int> billentyuk;
        int vart;
    };
    const std::vector<Eset> esetek{
        {{Qt::Key_7, Qt::Key_Return}, 7},
        {{Qt::Key_1, Qt::Key_5, Qt::Key_Backspace, Qt::Key_2, Qt::Key_Enter}, 12},
        {{Qt::Key_4, Qt::Key_0, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_9, Qt::Key_Return}, 9},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.vart);
        ASSERT_NO_FATAL_FAILURE(szamokTorlese());
        ASSERT_TRUE(aktival(szelveny()));
        bool latta = false;
        QTimer::singleShot(0, d, [&] {
            if (!aktiv(d))
                return d->reject();
            latta = true;
            EXPECT_EQ(QApplication::focusWidget(), d->KijelolesGomb);
            for (int b : e.billentyuk) {
                if (!d->isVisible())
                    break;
                // The keyboard stays on the button until Enter presses it.
                EXPECT_EQ(QApplication::focusWidget(), d->KijelolesGomb);
                nyom(b, b == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
            if (d->isVisible())
                d->reject();
        });
        ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_W, Qt::ControlModifier));
        EXPECT_TRUE(latta);
        EXPECT_EQ(kvx::szamListak().KijeloltSzamDb(), e.vart);
    }
}

// A command whose window is open already brings it forward with the
// keyboard: Ctrl+A from the main ticket with the draws list open behind it
// gives the list the arrows again; the settings and the about box asked for
// from the main window's menu take the keyboard from it.
TEST_F(BillentyuzetTest, ACommandWhoseWindowIsOpenGivesItTheKeyboard)
{
    ASSERT_TRUE(aktival(szelveny()));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(lista()->isVisible());
    ASSERT_TRUE(aktiv(lista())) << aktivNeve().toStdString();
    // The platform's own activations of the window shown have come.
    varj([] { return false; }, 300);
    ASSERT_TRUE(aktival(szelveny()));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    EXPECT_TRUE(aktiv(lista())) << aktivNeve().toStdString();
    QTableView* tabla = lista()->HuzTabla;
    EXPECT_EQ(QApplication::focusWidget(), tabla);
    const int sor = tabla->currentIndex().row();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Up));
    EXPECT_EQ(tabla->currentIndex().row(), sor - 1) << "the arrows moved " << aktivNeve().toStdString();

    for (const kvx::ParancsId id : {kvx::ParancsId::BELLTSOK1, kvx::ParancsId::Nvjegy1}) {
        SCOPED_TRACE(static_cast<int>(id));
        akcio(id)->trigger();
        QWidget* ablak = QApplication::activeWindow();
        ASSERT_TRUE(varj([&] {
            ablak = QApplication::activeWindow();
            return ablak && ablak != window_.get() && ablak != lista();
        }, 3000)) << aktivNeve().toStdString();
        varj([] { return false; }, 300);
        ASSERT_TRUE(aktival(window_.get()));
        akcio(id)->trigger();
        EXPECT_TRUE(aktiv(ablak)) << aktivNeve().toStdString();
        ablak->close();
    }
}

// The draw entry's ticket is worked with the mouse: the entry dialog keeps
// the keyboard while numbers are clicked on the ticket, even where a window
// manager hands the keyboard to a window clicked on, and gets it back when
// the main window it holds switched off is activated; the year typed then
// and Enter take the draw.
TEST_F(BillentyuzetTest, TheDrawEntrysTicketLeavesTheKeyboardWithTheEntry)
{
    ASSERT_TRUE(aktival(szelveny()));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(aktiv(lista())) << aktivNeve().toStdString();
    const int sorok = lista()->HuzTabla->model()->rowCount();
    lista()->BovitesGomb->trigger();
    THuzBe* be = formok().HuzBe;
    ASSERT_TRUE(be->isVisible());
    ASSERT_TRUE(aktiv(be)) << aktivNeve().toStdString();
    THuzBeSzelveny* jegy = szelvenyek().HuzBeSzelveny;
    ASSERT_TRUE(jegy->isVisible());
    for (int n : {4, 17, 33, 58, 90}) {
        // What a window manager that focuses the window clicked on does.
        jegy->activateWindow();
        QTest::mouseClick(jegy->SzamPanelek[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
        varj([] { return false; }, 50);
        EXPECT_EQ(QApplication::activeWindow(), be) << aktivNeve().toStdString();
    }
    ASSERT_TRUE(be->RendbenGomb->isEnabled());
    // Alt+Tab to the main window, which the entry holds switched off, leads
    // back to the entry.
    ASSERT_FALSE(window_->isEnabled());
    window_->activateWindow();
    varj([] { return false; }, 300);
    EXPECT_TRUE(aktiv(be)) << aktivNeve().toStdString();
    be->EvBe->setFocus();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_2));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_0));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_3));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_2));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Return));
    EXPECT_FALSE(be->isVisible());
    EXPECT_EQ(lista()->HuzTabla->model()->rowCount(), sorok + 1);
    EXPECT_EQ(kvx::draws().Huzasok.back()[1], 2032);
}

// The conditions window takes no other key pressed with a modifier, but its
// fields keep their edit keys: select all, select to the start, copy, paste.
TEST_F(BillentyuzetTest, TheConditionsFieldsKeepTheirEditKeys)
{
    tizenketSzam();
    akcio(kvx::ParancsId::Listzs1)->trigger();
    TFeltetelek* f = formok().Feltetelek;
    ASSERT_TRUE(aktival(f));
    QAbstractSpinBox* mezo = nullptr;
    for (QAbstractSpinBox* s : f->findChildren<QAbstractSpinBox*>())
        if (!mezo && s->isVisible() && s->isEnabled() && !s->isReadOnly())
            mezo = s;
    ASSERT_NE(mezo, nullptr) << "no field to type in";
    QLineEdit* e = szoveg(mezo);
    mezo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), mezo);
    const QString ertek = e->text();
    ASSERT_FALSE(ertek.isEmpty());

    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(e->selectedText(), ertek);
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_End));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Home, Qt::ShiftModifier));
    EXPECT_EQ(e->selectedText(), ertek);
    QApplication::clipboard()->clear();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QApplication::clipboard()->text(), ertek);
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_X, Qt::ControlModifier));
    EXPECT_TRUE(e->text().isEmpty());
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(e->text(), ertek);
    // A modified key that edits nothing is still taken by the window.
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_5, Qt::AltModifier));
    EXPECT_EQ(e->text(), ertek);
}

// A Shift- or Ctrl-click on the main ticket that a question interrupts (a
// variation to delete) counts with the keys held at the click: the user
// lets them go to answer.
TEST_F(BillentyuzetTest, AModifiedClickCountsWithTheKeysHeldAtTheClick)
{
    struct Eset {
        Qt::KeyboardModifiers Mod;
        std::function<int()> Db;
    };
    const std::vector<Eset> esetek{
        {Qt::ShiftModifier, [] { return kvx::szamListak().FixSzamDb(); }},
        {Qt::ControlModifier, [] { return kvx::szamListak().AllandoSzamDb(); }},
    };
    SzelvenyVezerlo& sz = kvx::Program::aktualis().Szelveny();
    int kerdesek = 0;
    sz.ValtozasEngedelyezes = [&] {
        ++kerdesek;
        QMessageBox doboz(QMessageBox::Question, QStringLiteral(" Jóváhagyás kérése"),
                          QStringLiteral("Biztos törli a variáció listáját?"), QMessageBox::NoButton, szelveny());
        QPushButton* igen = doboz.addButton(QStringLiteral("Igen"), QMessageBox::YesRole);
        doboz.addButton(QStringLiteral("Nem"), QMessageBox::NoRole);
        QTimer::singleShot(0, &doboz, [igen] { QTest::mouseClick(igen, Qt::LeftButton); });
        doboz.exec();
        return doboz.clickedButton() == igen;
    };
    for (const Eset& e : esetek) {
        ASSERT_NO_FATAL_FAILURE(szamokTorlese());
        kerdesek = 0;
        QTest::mouseClick(szelveny()->SzamPanelek[4], Qt::LeftButton, e.Mod);
        EXPECT_EQ(kerdesek, 1);
        EXPECT_EQ(e.Db(), 1) << "number 5 counted as a plain one after the question";
    }
    sz.ValtozasEngedelyezes = {};
}

// Enter on the button that has the keyboard presses it, as Space does: the
// conditions window opens on "Variáció", and Enter runs the variation; the
// run window's "Lista" then opens the list.
TEST_F(BillentyuzetTest, EnterPressesTheButtonThatHasTheKeyboard)
{
    tizenketSzam();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_F, Qt::ControlModifier));
    TFeltetelek* f = formok().Feltetelek;
    ASSERT_TRUE(aktiv(f));
    ASSERT_EQ(QApplication::focusWidget(), f->BontasGomb);
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Return));
    TBontas* b = formok().Bontas;
    ASSERT_TRUE(varj([b] { return b && b->isVisible() && b->ListaGomb->isEnabled(); }, 10000)) << "no run";
    ASSERT_TRUE(aktival(b));
    b->ListaGomb->setFocus();
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_TRUE(varj([] { return formok().BontLista && formok().BontLista->isVisible(); }, 5000))
        << "Enter on Lista opened no list";
}


// The settings: the price typed and Enter keeps the price and closes the
// window (every change applies at once; Enter is Kilépés, not Reset nor
// the printer set-up); its edit keys work, and a paste is taken only when
// it is a price.
TEST_F(BillentyuzetTest, EnterInTheSettingsKeepsThePriceTyped)
{
    TBeallitasok* b = formok().Beallitasok;
    ASSERT_NE(b, nullptr);
    akcio(kvx::ParancsId::BELLTSOK1)->trigger();
    ASSERT_TRUE(b->isVisible());
    ASSERT_TRUE(aktival(b));
    QLineEdit* ar = b->SzelvArEdit;
    ar->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), ar);
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(ar->selectedText(), ar->text());
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(ar->selectedText(), ar->text()) << "a paste that is no price was taken";
    QApplication::clipboard()->setText(QStringLiteral("37"));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(ar->text(), QStringLiteral("37"));
    ASSERT_NO_FATAL_FAILURE(nyom(Qt::Key_Return));
    EXPECT_FALSE(b->isVisible());
    EXPECT_DOUBLE_EQ(kvx::settings().JegyAr[0], 37.0);
}

}  // namespace
