/*
 * Builds and runs the dialog in which the user selects the conditions and options of a variation.
 * The dialog writes into program-wide records it reaches through the pointers in
 * FeltetelekAllapot, and never owns them. The constructor builds an eight-tab notebook, the
 * distribution panels, the options panel and the button row, then loads the records into the
 * widgets. Each widget change writes its values back into a record, runs that record's normalizing
 * function and redisplays the record with signals blocked, so a change never feeds itself. A
 * programmatic show reloads everything and picks edit mode or listing mode from the variation
 * state. The betoltes_ flag keeps the change handlers out while loading is under way.
 */
#include "conditions/ui/feltetelek.h"
#include "platform/utvonal.h"
#include "app/ui/program.h"

#include <QShowEvent>
#include <QTimer>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QMetaMethod>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

#include "app/main_menu.h"
#include "app/main_state.h"
#include "app/settings.h"
#include "app/settings_dialog.h"
#include "app/shell_state.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/ablak_segedek.h"
#include "app/ui/uzenetek.h"
#include "conditions/consistency_check.h"
#include "conditions/ui/math_lap.h"
#include "conditions/ui/spec_lap.h"
#include "conditions/ui/talarany_lap.h"
#include "conditions/ui/esemenyek_lap.h"
#include "conditions/ui/szamkeszlet_panel.h"
#include "conditions/ui/tetel_ful.h"

using namespace kvx;

namespace {

// The "~" of a position-based condition: its positions follow the order the
// numbers were selected in.
constexpr const char* kNemNovekvoTipp =
    " Nem növekvő a variációra kijelölt számok sorrendje. \r\n Indexek számkészlete: kijelölt számok sorrendje "
    "szerint. ";

// Every text that comes from the records or from the normalizing functions reaches a widget
// through UtvonalQ, so all of them are converted the same way.
QString q(const std::string& s) { return kvx::UtvonalQ(s); }
// Hints keep the program's "\r\n" line breaks; a tooltip breaks on "\n".
QString tipp(const std::string& s) { return q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Sets a spin box to a record's range and value without firing its handlers. The valueChanged
// handlers write back into the records and normalize them, so a redisplay that fired them would
// feed into itself.
void ertek(QSpinBox* e, const Korlat& k, std::int32_t v)
{
    // Blocks every signal of the edit until the function returns, valueChanged among them.
    const QSignalBlocker b(e);
    // A reversed limit collapses to one value. For example {Min 3, Max 1} gives the range 3..3,
    // and setValue then clamps any v to 3.
    e->setRange(k.Min, std::max(k.Min, k.Max));
    e->setValue(v);
}

// Makes a label from a UTF-8 literal, owned by the given parent widget.
QLabel* cimke(const char* s, QWidget* p)
{
    auto* l = new QLabel(QString::fromUtf8(s), p);
    return l;
}

}  // namespace

// A spin box whose text cannot be typed into; a double click on its text reports through
// duplaKattintas instead. The filter is installed on the spin box's own line edit, which is where
// the double clicks arrive.
TErtekEdit::TErtekEdit(QWidget* parent) : QSpinBox(parent)
{
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    setAlignment(Qt::AlignRight);
}

// Reports only double clicks on the line edit, and only while the box is enabled. Returning true
// consumes the click, so the line edit does not select its text. Every other event goes on to the
// base class.
bool TErtekEdit::eventFilter(QObject* o, QEvent* e)
{
    if (o == lineEdit() && e->type() == QEvent::MouseButtonDblClick && isEnabled()) {
        emit duplaKattintas();
        return true;
    }
    return QSpinBox::eventFilter(o, e);
}

// Collects pointers to the program-wide game data, lists, condition records, option values,
// markers, main state, settings and draws. Most methods dereference Jatek, Listak, Feltetelek,
// Opciok and Jelzok without a check. Beallitasok and SzamsorrendMod are tested before use in
// several places.
FeltetelekAllapot FeltetelekAllapot::Program()
{
    FeltetelekAllapot a;
    a.Jatek = &game();
    a.Listak = &szamListak();
    a.Feltetelek = &feltetelRekordok();
    a.Opciok = &variacioOpcioErtekek();
    a.Jelzok = &szamJelzok();
    a.Foallapot = &mainState();
    a.SzamsorrendMod = &settings().SzamsorrendMod;
    a.Huzasok = &draws();
    a.Beallitasok = &settings();
    return a;
}

// The state is copied before FormCreate runs, because building the form already loads the records
// through it.
TFeltetelek::TFeltetelek(QWidget* parent, const FeltetelekAllapot& allapot) : QDialog(parent), Allapot(allapot)
{
    setObjectName(QStringLiteral("Feltetelek"));
    FormCreate();
}

// Prefers the injected Uzenet callback. Without one, Informacio goes to an information box and
// every other kind goes to a warning box.
void TFeltetelek::uzenet(UzenetFajta f, const QString& s)
{
    if (Uzenet) {
        Uzenet(f, s);
        return;
    }
    if (f == UzenetFajta::Informacio)
        InformacioUzenet(s);
    else
        FigyelmeztetoUzenet(s);
}

// Without a Variacio callback the dialog works from a default-constructed variation state.
FeltetelekVariacio TFeltetelek::variacio() const
{
    return Variacio ? Variacio() : FeltetelekVariacio{};
}

// The order matters. The pages and the distribution panels come first, then the number-pool panel
// and the tab helpers, the options panel, the buttons and their connections, and then the
// remaining pages. Initial record data and loading come last, once every widget they touch exists.
void TFeltetelek::FormCreate()
{
    setWindowTitle(QStringLiteral(" Feltételek kijelölése"));
    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(4, 4, 4, 4);
    fo->setSpacing(4);

    // Each page is created without a parent and handed to a TartalomGorgeto. As a result
    // FeltetelekPC->widget(i) is that wrapper, not the page: SetScroll casts it to a scroll area,
    // and FormShow enables or disables it.
    FeltetelekPC = new QTabWidget(this);
    FeltetelekPC->setObjectName("FeltetelekPC");
    struct Lap {
        QWidget** w;
        const char* nev;
        const char* cim;
    };
    const Lap lapok[] = {{&EloszlasTS, "EloszlasTS", " Eloszlás "},       {&SzamcsoportTS, "SzamcsoportTS", " Számcsoport "},
                         {&TalaranyTS, "TalaranyTS", " Találati arány "}, {&SzamvegzodesTS, "SzamvegzodesTS", " Számvégződés "},
                         {&EsemenyekTS, "EsemenyekTS", " Események "},   {&SzamjegyTS, "SzamjegyTS", " Számjegy "},
                         {&MathTS, "MathTS", " Math "},                   {&SpecTS, "SpecTS", " Spec "}};
    // The table binds each member pointer to its object name and tab caption, so the tabs appear
    // in the table's order.
    for (const Lap& l : lapok) {
        *l.w = new QWidget;
        (*l.w)->setObjectName(l.nev);
        // A page shows whole where the screen has room; where it has not,
        // the placement makes the window lower and the page scrolls.
        FeltetelekPC->addTab(new kvx::TartalomGorgeto(*l.w, 8, FeltetelekPC), QString::fromUtf8(l.cim));
    }
    // Every tab caption stays readable: the window is as wide as the tabs
    // where the screen has room; a narrower one scrolls the tabs.
    FeltetelekPC->setUsesScrollButtons(true);
    // With scroll buttons on and eliding off, a caption is never cut short; a bar wider than the
    // widget scrolls instead.
    FeltetelekPC->setElideMode(Qt::ElideNone);
    // The tab widget's resize events reach eventFilter, which resizes the caption font through
    // FulBetuIgazitas.
    FeltetelekPC->installEventFilter(this);
    fo->addWidget(FeltetelekPC, 1);
    EloszlasLapEpites();
    // The number-pool panel lives on the distribution page.
    SzamkeszletPanel = new TSzamkeszletPanel(*this, EloszlasTS);
    // The page layout ends with the stretch added at the end of EloszlasLapEpites, so inserting at
    // count() - 1 puts the pool panel below the last distribution panel but above that stretch.
    if (auto* sor = qobject_cast<QVBoxLayout*>(EloszlasTS->layout()))
        sor->insertWidget(sor->count() - 1, SzamkeszletPanel);
    // The three itemized tabs share one class and are told apart by the TetelLap value; each one
    // gets the dialog and its page.
    SzamcsoportLap = new TTetelFul(*this, TetelLap::Szamcsoport, SzamcsoportTS);
    SzamvegzodesLap = new TTetelFul(*this, TetelLap::Szamvegzodes, SzamvegzodesTS);
    SzamjegyLap = new TTetelFul(*this, TetelLap::Szamjegy, SzamjegyTS);
    EsemenyekLap = new TEsemenyekLap(*this, EsemenyekTS);

    OpcioPanelEpites();
    fo->addWidget(Panel8);

    Panel15 = new QFrame(this);
    Panel15->setObjectName("Panel15");
    auto* gombok = new QHBoxLayout(Panel15);
    gombok->setContentsMargins(0, 0, 0, 0);
    BontasGomb = new QPushButton(QStringLiteral("Variáció"), Panel15);
    BontasGomb->setObjectName("BontasGomb");
    KilepesGomb = new QPushButton(QStringLiteral("Kilépés"), Panel15);
    KilepesGomb->setObjectName("KilepesGomb");
    TorlesGomb = new QPushButton(QStringLiteral("Törlés"), Panel15);
    TorlesGomb->setObjectName("TorlesGomb");
    EllenorzesGomb = new QPushButton(QStringLiteral("Ellenőrzés"), Panel15);
    EllenorzesGomb->setObjectName("EllenorzesGomb");
    // With auto-default off, Enter in an edit does not press one of these buttons.
    for (QPushButton* b : {BontasGomb, KilepesGomb, TorlesGomb, EllenorzesGomb}) {
        b->setAutoDefault(false);
        gombok->addWidget(b);
    }
    fo->addWidget(Panel15);
    // The same button makes or deletes the variation, depending on the mode (see
    // VariacioBontasKerese).
    connect(BontasGomb, &QPushButton::clicked, this, &TFeltetelek::VariacioBontasKerese);
    connect(KilepesGomb, &QPushButton::clicked, this, &TFeltetelek::KilepesGombClick);
    connect(TorlesGomb, &QPushButton::clicked, this, &TFeltetelek::FeltetelekTorlese);
    connect(EllenorzesGomb, &QPushButton::clicked, this, &TFeltetelek::FeltetelekEllenorzese);
    // Changing tabs re-sizes the window to the new page.
    connect(FeltetelekPC, &QTabWidget::currentChanged, this, &TFeltetelek::FeltetelekPCChange);

    TalArLap = new TTalalatiAranyLap(*this, TalaranyTS);
    MathLap = new TMathLap(*this, MathTS);
    SpecLap = new TSpecLap(*this, SpecTS);

    // Initial data of the records (the hit-ratio ranges and the flags).
    FeltetelekKezdoertekei(*Allapot.Feltetelek, *Allapot.Jatek);
    FeltetelekPC->setCurrentIndex(0);
    // At this point the boxes are still unticked, so each panel's controls start disabled. The
    // call also registers each box's extra click handler in feltetelDobozok_. The box's parent
    // widget is the panel frame, because the panel lambda creates the box inside its frame.
    for (QCheckBox* b : {FavAllapotBox, AllandoAllapotBox, MobAllapotBox, FixAllapotBox, SzamcsoportAllapotBox})
        CBAction(b, qobject_cast<QFrame*>(b->parentWidget()), true);
    // The loads run in order: pool panel, the three itemized tabs, the events tab, and finally the
    // options, which depend on the others.
    SzamkeszletPanel->Betoltes();
    for (TTetelFul* lap : {SzamcsoportLap, SzamvegzodesLap, SzamjegyLap}) lap->Betoltes();
    EsemenyekLap->Betoltes();
    OpcioBetoltes();
}

// Builds the five distribution panels, from top to bottom: favored numbers, constant numbers,
// mobile groups, fixed groups and number groups. Each panel is a frame with a checkbox and a grid
// of labels and TErtekEdits. Each edit's valueChanged goes to a handler that also learns which
// field moved.
void TFeltetelek::EloszlasLapEpites()
{
    auto* lap = new QVBoxLayout(EloszlasTS);
    lap->setContentsMargins(4, 4, 4, 4);
    lap->setSpacing(4);
    // Appends a framed panel to the page layout and creates its checkbox inside the frame. The
    // panels therefore stack in the order they are created, and CBAction can find a box's panel as
    // its parent widget.
    auto panel = [&](const char* nev, QCheckBox*& box, const char* boxNev, const char* felirat) {
        auto* p = new QFrame(EloszlasTS);
        p->setObjectName(nev);
        p->setFrameShape(QFrame::StyledPanel);
        box = new QCheckBox(QString::fromUtf8(felirat), p);
        box->setObjectName(boxNev);
        lap->addWidget(p);
        return p;
    };
    // All value edits get the same minimum width, so they line up across panels.
    auto edit = [](QFrame* p, const char* nev) {
        auto* e = new TErtekEdit(p);
        e->setObjectName(nev);
        e->setMinimumWidth(56);
        return e;
    };

    // The first-column labels of every panel share one width, so the value
    // edits of the panels stand in one column.
    std::vector<QLabel*> elsoOszlop;

    // Favorizált számok.
    Panel1 = panel("Panel1", FavAllapotBox, "FavAllapotBox", " Favorizált számok");
    // The four favored edits: first and last position of the group, then the minimum and maximum
    // hits.
    FavSzamaiEdit = edit(Panel1, "FavSzamaiEdit");
    FavSzamaiMaxEdit = edit(Panel1, "FavSzamaiMaxEdit");
    FavTalalatEdit = edit(Panel1, "FavTalalatEdit");
    FavTalalatMaxEdit = edit(Panel1, "FavTalalatMaxEdit");
    // favMegjelenites replaces this text with the one the normalized view supplies.
    Label2 = cimke("A favorizált számcsoportból minimum", Panel1);
    Label2->setObjectName("Label2");
    // Hidden until favMegjelenites finds the condition selected and the number markers not in
    // increasing order.
    Panel1IL = cimke("~", Panel1);
    Panel1IL->setObjectName("Panel1IL");
    Panel1IL->setVisible(false);
    {
        // Row 0 holds the box across two columns and the marker at the far right. Rows 1 and 2
        // read as sentences, with the edits in columns 1 and 3, and column 4 takes the spare
        // width.
        auto* g = new QGridLayout(Panel1);
        g->addWidget(FavAllapotBox, 0, 0, 1, 2);
        g->addWidget(Panel1IL, 0, 5, Qt::AlignRight);
        auto* l6 = cimke("csoportja a(z)", Panel1);
        l6->setObjectName("Label6");
        g->addWidget(l6, 1, 0);
        g->addWidget(FavSzamaiEdit, 1, 1);
        g->addWidget(cimke("   -dik számtól a(z)", Panel1), 1, 2);
        g->addWidget(FavSzamaiMaxEdit, 1, 3);
        g->addWidget(cimke("   -dik számig terjed.", Panel1), 1, 4);
        g->addWidget(Label2, 2, 0);
        g->addWidget(FavTalalatEdit, 2, 1);
        g->addWidget(cimke("    maximum", Panel1), 2, 2);
        g->addWidget(FavTalalatMaxEdit, 2, 3);
        g->addWidget(cimke("   találat elérése.", Panel1), 2, 4);
        g->setColumnStretch(4, 1);
    }
    connect(FavAllapotBox, &QCheckBox::clicked, this, &TFeltetelek::FavAllapotBoxClick);
    // Each edit names its field, so FavNormalizalas knows which value the user moved and can
    // adjust the others around it.
    connect(FavSzamaiEdit, &QSpinBox::valueChanged, this, [this] { FavValtozas(FavMezo::Elso); });
    connect(FavSzamaiMaxEdit, &QSpinBox::valueChanged, this, [this] { FavValtozas(FavMezo::Utolso); });
    connect(FavTalalatEdit, &QSpinBox::valueChanged, this, [this] { FavValtozas(FavMezo::TalalatMin); });
    connect(FavTalalatMaxEdit, &QSpinBox::valueChanged, this, [this] { FavValtozas(FavMezo::TalalatMax); });
    // Only the two position edits answer a double click; the hit edits do not.
    connect(FavSzamaiEdit, &TErtekEdit::duplaKattintas, this, &TFeltetelek::FavSzamaiEditDblClick);
    connect(FavSzamaiMaxEdit, &TErtekEdit::duplaKattintas, this, &TFeltetelek::FavSzamaiMaxEditDblClick);

    // Állandó számok.
    Panel19 = panel("Panel19", AllandoAllapotBox, "AllandoAllapotBox", " Állandó számok");
    // Minimum and maximum hits from the constant numbers; they go to AllandoNormalizalas as
    // MinMaxMezo::Min and MinMaxMezo::Max.
    AllandoTalalatEdit = edit(Panel19, "AllandoTalalatEdit");
    AllandoTalalatMaxEdit = edit(Panel19, "AllandoTalalatMaxEdit");
    {
        auto* g = new QGridLayout(Panel19);
        g->addWidget(AllandoAllapotBox, 0, 0, 1, 2);
        elsoOszlop.push_back(cimke("Az állandó számokból minimum", Panel19));
        g->addWidget(elsoOszlop.back(), 1, 0);
        g->addWidget(AllandoTalalatEdit, 1, 1);
        g->addWidget(cimke("    maximum", Panel19), 1, 2);
        g->addWidget(AllandoTalalatMaxEdit, 1, 3);
        g->addWidget(cimke("   találat elérése.", Panel19), 1, 4);
        g->setColumnStretch(4, 1);
    }
    connect(AllandoAllapotBox, &QCheckBox::clicked, this, &TFeltetelek::AllandoAllapotBoxClick);
    connect(AllandoTalalatEdit, &QSpinBox::valueChanged, this, [this] { AllandoValtozas(MinMaxMezo::Min); });
    connect(AllandoTalalatMaxEdit, &QSpinBox::valueChanged, this, [this] { AllandoValtozas(MinMaxMezo::Max); });

    // Mobil and Fix számcsoportok.
    auto csoportPanel = [&](QFrame* p, QCheckBox* box, TErtekEdit* w, TErtekEdit* k) {
        auto* g = new QGridLayout(p);
        g->addWidget(box, 0, 0, 1, 2);
        elsoOszlop.push_back(cimke("számainak mennyisége ", p));
        g->addWidget(elsoOszlop.back(), 1, 0);
        g->addWidget(w, 1, 1);
        elsoOszlop.push_back(cimke("Egy számcsoportból maximum", p));
        g->addWidget(elsoOszlop.back(), 2, 0);
        g->addWidget(k, 2, 1);
        g->addWidget(cimke("   találat elérése.", p), 2, 2);
        g->setColumnStretch(2, 1);
    };
    Panel12 = panel("Panel12", MobAllapotBox, "MobAllapotBox", " Mobil számcsoportok");
    MobSzamaiEdit = edit(Panel12, "MobSzamaiEdit");
    MobTalalatMaxEdit = edit(Panel12, "MobTalalatMaxEdit");
    csoportPanel(Panel12, MobAllapotBox, MobSzamaiEdit, MobTalalatMaxEdit);
    Panel11 = panel("Panel11", FixAllapotBox, "FixAllapotBox", " Fix számcsoportok");
    FixSzamaiEdit = edit(Panel11, "FixSzamaiEdit");
    FixTalalatMaxEdit = edit(Panel11, "FixTalalatMaxEdit");
    csoportPanel(Panel11, FixAllapotBox, FixSzamaiEdit, FixTalalatMaxEdit);
    // Their FocusIn events reach eventFilter, which checks again, through MobAllapotBoxEnter and
    // FixAllapotBoxEnter, whether the ticked condition can still be interpreted.
    MobAllapotBox->installEventFilter(this);
    FixAllapotBox->installEventFilter(this);
    connect(MobAllapotBox, &QCheckBox::clicked, this, &TFeltetelek::MobAllapotBoxClick);
    connect(FixAllapotBox, &QCheckBox::clicked, this, &TFeltetelek::FixAllapotBoxClick);
    // Both mobile edits share one handler, which rereads both values whichever of them moved; the
    // fixed pair works the same way.
    for (TErtekEdit* e : {MobSzamaiEdit, MobTalalatMaxEdit})
        connect(e, &QSpinBox::valueChanged, this, &TFeltetelek::MobValtozas);
    for (TErtekEdit* e : {FixSzamaiEdit, FixTalalatMaxEdit})
        connect(e, &QSpinBox::valueChanged, this, &TFeltetelek::FixValtozas);
    connect(MobSzamaiEdit, &TErtekEdit::duplaKattintas, this, &TFeltetelek::MobSzamaiEditDblClick);
    connect(FixSzamaiEdit, &TErtekEdit::duplaKattintas, this, &TFeltetelek::FixSzamaiEditDblClick);

    // Számcsoportok.
    Panel16 = panel("Panel16", SzamcsoportAllapotBox, "SzamcsoportAllapotBox", " Számcsoportok");
    // Number of groups in use, the group shown, its first and last position, and its minimum and
    // maximum hits. The last four always show the group selected in AktSzamcsoportEdit.
    DbSzamcsoportEdit = edit(Panel16, "DbSzamcsoportEdit");
    AktSzamcsoportEdit = edit(Panel16, "AktSzamcsoportEdit");
    AktSzamcsoportElsoEdit = edit(Panel16, "AktSzamcsoportElsoEdit");
    AktSzamcsoportUtolsoEdit = edit(Panel16, "AktSzamcsoportUtolsoEdit");
    AktSzamcsoportMinEdit = edit(Panel16, "AktSzamcsoportMinEdit");
    AktSzamcsoportMaxEdit = edit(Panel16, "AktSzamcsoportMaxEdit");
    SzamcsoportokMindenGomb = new QPushButton(QStringLiteral("Mind"), Panel16);
    SzamcsoportokMindenGomb->setObjectName("SzamcsoportokMindenGomb");
    SzamcsoportokMindenGomb->setAutoDefault(false);
    SzamcsoportMinLabel = cimke("A számcsoportból minimum", Panel16);
    SzamcsoportMinLabel->setObjectName("SzamcsoportMinLabel");
    // This marker follows the same rule as Panel1IL, as applied in szamcsoportMegjelenites.
    Panel3IL = cimke("~", Panel16);
    Panel3IL->setObjectName("Panel3IL");
    Panel3IL->setVisible(false);
    {
        // The last-position edit sits on its own row under the first-position edit (column 3), and
        // the "Mind" button ends the hits row.
        auto* g = new QGridLayout(Panel16);
        g->addWidget(SzamcsoportAllapotBox, 0, 0, 1, 2);
        g->addWidget(Panel3IL, 0, 5, Qt::AlignRight);
        g->addWidget(DbSzamcsoportEdit, 1, 1);
        g->addWidget(cimke("   számcsoport alkalmazása", Panel16), 1, 2, 1, 3);
        g->addWidget(AktSzamcsoportEdit, 2, 1);
        g->addWidget(cimke("   -dik számcsoport a(z)", Panel16), 2, 2);
        g->addWidget(AktSzamcsoportElsoEdit, 2, 3);
        g->addWidget(cimke("   -dik számtól a(z)", Panel16), 2, 4);
        g->addWidget(AktSzamcsoportUtolsoEdit, 3, 3);
        g->addWidget(cimke("   -dik számig terjed.", Panel16), 3, 4);
        g->addWidget(SzamcsoportMinLabel, 4, 0);
        g->addWidget(AktSzamcsoportMinEdit, 4, 1);
        g->addWidget(cimke("maximum   ", Panel16), 4, 2);
        g->addWidget(AktSzamcsoportMaxEdit, 4, 3);
        g->addWidget(cimke("találat elérése.", Panel16), 4, 4);
        g->addWidget(SzamcsoportokMindenGomb, 4, 5);
        g->setColumnStretch(4, 1);
    }
    connect(SzamcsoportAllapotBox, &QCheckBox::clicked, this, &TFeltetelek::SzamcsoportAllapotBoxClick);
    // Maps each edit to the field it reports, so one loop can connect all six.
    const std::pair<TErtekEdit*, SzamcsoportMezo> mezok[] = {
        {DbSzamcsoportEdit, SzamcsoportMezo::Db},          {AktSzamcsoportEdit, SzamcsoportMezo::Akt},
        {AktSzamcsoportElsoEdit, SzamcsoportMezo::Elso},   {AktSzamcsoportUtolsoEdit, SzamcsoportMezo::Utolso},
        {AktSzamcsoportMinEdit, SzamcsoportMezo::TalalatMin}, {AktSzamcsoportMaxEdit, SzamcsoportMezo::TalalatMax}};
    for (const auto& [e, m] : mezok) {
        // The field is copied out of the structured binding, because a lambda cannot capture a
        // structured binding before C++20. Each lambda then holds its own field by value.
        const SzamcsoportMezo mezo = m;
        connect(e, &QSpinBox::valueChanged, this, [this, mezo] { SzamcsoportValtozas(mezo); });
    }
    connect(AktSzamcsoportElsoEdit, &TErtekEdit::duplaKattintas, this, &TFeltetelek::AktSzamcsoportElsoEditDblClick);
    connect(AktSzamcsoportUtolsoEdit, &TErtekEdit::duplaKattintas, this,
            &TFeltetelek::AktSzamcsoportUtolsoEditDblClick);
    connect(SzamcsoportokMindenGomb, &QPushButton::clicked, this, &TFeltetelek::SzamcsoportokMindenGombClick);
    // The minimum labels change with the group size: room for the longest.
    const int szeles = fontMetrics().horizontalAdvance(QStringLiteral("A számcsoport 10 számából minimum")) + 8;
    Label2->setMinimumWidth(szeles);
    SzamcsoportMinLabel->setMinimumWidth(szeles);
    // Every first-column label gets the same minimum, so the value edits of all panels stand in
    // one column.
    for (QLabel* l : elsoOszlop) l->setMinimumWidth(szeles);
    // The form's starting values, within each edit's own lower limit, until
    // a selected condition brings its record.
    const struct {
        TErtekEdit* e;
        Korlat k;
        std::int32_t v;
    } kezdo[] = {{FavSzamaiEdit, {1, 99}, 1},          {FavSzamaiMaxEdit, {1, 99}, 1},
                 {MobSzamaiEdit, {2, 99}, 2},          {MobTalalatMaxEdit, {1, 9}, 1},
                 {FixSzamaiEdit, {2, 99}, 2},          {FixTalalatMaxEdit, {1, 9}, 1},
                 {DbSzamcsoportEdit, {1, 10}, 1},      {AktSzamcsoportEdit, {1, 10}, 1},
                 {AktSzamcsoportElsoEdit, {1, 99}, 1}, {AktSzamcsoportUtolsoEdit, {1, 99}, 5}};
    // ertek blocks the signals, so these starting values never reach the records.
    for (const auto& x : kezdo) ertek(x.e, x.k, x.v);
    // The stretch keeps the panels packed at the top of the page; the pool panel is inserted just
    // before it.
    lap->addStretch(1);
}

// Builds the options panel below the tabs: error points, overwrite by hits, itemized and series,
// then the optimisation boxes. Every box click and spin change goes to OpcioValtozas together with
// its OpcioForras.
void TFeltetelek::OpcioPanelEpites()
{
    Panel8 = new QFrame(this);
    Panel8->setObjectName("Panel8");
    Panel8->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(Panel8);
    g->setContentsMargins(6, 4, 6, 4);
    // The tooltip is optional; a null hint leaves the box without one, until opcioMegjelenites
    // gives some boxes their tooltips.
    auto box = [&](QCheckBox*& b, const char* nev, const char* felirat, const char* hint) {
        b = new QCheckBox(QString::fromUtf8(felirat), Panel8);
        b->setObjectName(nev);
        if (hint) b->setToolTip(QString::fromUtf8(hint));
    };
    // Every spin box here starts at 0. The error-point, overwrite and itemized ranges are replaced
    // later by the limits opcioMegjelenites receives; the mode edit keeps 0..10.
    auto spin = [&](QSpinBox*& s, const char* nev, int max) {
        s = new QSpinBox(Panel8);
        s->setObjectName(nev);
        s->setRange(0, max);
        s->setMinimumWidth(56);
        s->setAlignment(Qt::AlignRight);
    };
    spin(HibapontBeEdit, "HibapontBeEdit", 10);
    HibapontBeEdit->setToolTip(QStringLiteral(" Variáció hibapontja "));
    box(TulirasBontBox, "TulirasBontBox", " Találat", " Hibapont felülírása ");
    spin(TulirasEdit, "TulirasEdit", 10);
    box(TulirasTetelesBox, "TulirasTetelesBox", " Tételes", nullptr);
    spin(TulirasTetelesEdit, "TulirasTetelesEdit", 999999);
    spin(TulirasTetelesMaxEdit, "TulirasTetelesMaxEdit", 999999);
    box(TulirasSorozatBox, "TulirasSorozatBox", " Sorozat", nullptr);
    box(GyakorisagiEloszlasBox, "GyakorisagiEloszlasBox", " Gyakorisági eloszlás",
        " Számok eloszlási arányának javítása ");
    box(OptimalizaltBox, "OptimalizaltBox", " Optimalizált", " Számsorok optimalizált kiválasztása ");
    box(VeletlenSzamsorokBox, "VeletlenSzamsorokBox", " Véletlen számsorok",
        " Variáció készítése véletlen számsorokból ");
    box(OptBontNovelBox, "OptBontNovelBox", " Növel", " Variáció számsorainak növelése ");
    box(OptBontCsokkentBox, "OptBontCsokkentBox", " Csökkent", " Variáció számsorainak csökkentése ");
    box(OptBontFelulirasBox, "OptBontFelulirasBox", " Felülírás", " Módosított variáció felülírása ");
    box(OptBontRendezBox, "OptBontRendezBox", " Rendez", " Variáció számsorainak rendezése ");
    box(OptBontModBox, "OptBontModBox", " Mód", " Gyorskeresés engedélyezése ");
    spin(OptBontModEdit, "OptBontModEdit", 10);
    OptBontModEdit->setToolTip(QStringLiteral(" Arányérték: 0 <= 1%  ...  10 <= 100% "));
    // The filter sits on the spin box itself, and eventFilter answers its double click without
    // consuming it.
    OptBontModEdit->installEventFilter(this);
    // The itemized edits are filtered on their inner line edit, where double clicks land.
    // eventFilter recognises them by that line edit's parent.
    for (QSpinBox* e : {TulirasTetelesEdit, TulirasTetelesMaxEdit})
        if (QLineEdit* l = e->findChild<QLineEdit*>())
            l->installEventFilter(this);

    g->addWidget(cimke("Hibapont ", Panel8), 0, 0);
    g->addWidget(HibapontBeEdit, 0, 1);
    g->addWidget(TulirasBontBox, 0, 2);
    g->addWidget(TulirasEdit, 0, 3);
    g->addWidget(cimke("   találat", Panel8), 0, 4);
    g->addWidget(TulirasTetelesBox, 0, 5);
    g->addWidget(TulirasTetelesEdit, 0, 6);
    g->addWidget(TulirasTetelesMaxEdit, 0, 7);
    g->addWidget(TulirasSorozatBox, 0, 8);
    g->addWidget(GyakorisagiEloszlasBox, 1, 0, 1, 3);
    g->addWidget(OptimalizaltBox, 1, 3, 1, 2);
    g->addWidget(VeletlenSzamsorokBox, 1, 5, 1, 3);
    g->addWidget(OptBontNovelBox, 2, 0, 1, 2);
    g->addWidget(OptBontCsokkentBox, 2, 2);
    g->addWidget(OptBontFelulirasBox, 2, 3, 1, 2);
    g->addWidget(OptBontRendezBox, 2, 5);
    g->addWidget(OptBontModBox, 2, 6);
    g->addWidget(OptBontModEdit, 2, 7);
    // Column 9 is empty and takes all spare width, so the option rows stay packed to the left.
    g->setColumnStretch(9, 1);

    // clicked fires only on user action, not on setChecked, so the boxes' redisplay cannot start
    // OpcioValtozas. The mode box and the mode edit both report as OpcioForras::Mod.
    const std::pair<QCheckBox*, OpcioForras> dobozok[] = {
        {TulirasBontBox, OpcioForras::TulirasBont},      {TulirasTetelesBox, OpcioForras::TulirasTeteles},
        {TulirasSorozatBox, OpcioForras::Sorozat},       {GyakorisagiEloszlasBox, OpcioForras::Gyakorisagi},
        {OptimalizaltBox, OpcioForras::Optimalizalt},   {VeletlenSzamsorokBox, OpcioForras::Veletlen},
        {OptBontNovelBox, OpcioForras::Novel},           {OptBontCsokkentBox, OpcioForras::Csokkent},
        {OptBontFelulirasBox, OpcioForras::Feluliras},   {OptBontRendezBox, OpcioForras::Rendez},
        {OptBontModBox, OpcioForras::Mod}};
    for (const auto& [b, f] : dobozok) {
        const OpcioForras forras = f;
        connect(b, &QCheckBox::clicked, this, [this, forras] { OpcioValtozas(forras); });
    }
    const std::pair<QSpinBox*, OpcioForras> ertekek[] = {{HibapontBeEdit, OpcioForras::Hibapont},
                                                          {TulirasEdit, OpcioForras::Tuliras},
                                                          {TulirasTetelesEdit, OpcioForras::TulirasTetelesMin},
                                                          {TulirasTetelesMaxEdit, OpcioForras::TulirasTetelesMax},
                                                          {OptBontModEdit, OpcioForras::Mod}};
    // valueChanged also fires on programmatic setValue, which is why opcioMegjelenites blocks the
    // panel's signals while it redisplays.
    for (const auto& [s, f] : ertekek) {
        const OpcioForras forras = f;
        connect(s, &QSpinBox::valueChanged, this, [this, forras] { OpcioValtozas(forras); });
    }
}

// ---------------------------------------------------------------- frame

bool TFeltetelek::Listazas() const
{
    // Listing mode means the variation has lines and is not being extended; in any other case the
    // conditions are editable.
    const FeltetelekVariacio v = variacio();
    return v.SzamsorDb > 0 && !v.BontasBovites;
}

void TFeltetelek::FeltetelekPosition()
{
    // Beside the main ticket, afresh: now if showing, else at the next showing.
    kvx::AblakElhelyezese(this, true);
}

// Opens the dialog for the current conditions. Listeners of megnyitasElott act first, then the
// fixed-number tip may appear, then FeltetelStart shows the window.
void TFeltetelek::FeltetelekParancs()
{
    // Conditions changed for a stopped, paused, unfinished or edited
    // variation apply to the lines still to come: it is edited as an
    // extension, and the window shows it so.
    emit megnyitasElott();
    // The advice on fixed numbers, once after fixed numbers were marked.
    if (Allapot.Beallitasok && Allapot.Listak) {
        SzamListak& l = *Allapot.Listak;
        auto& jelzo = Allapot.Beallitasok->UzenetekLog[kFixSzamTippIndex];
        // The tip shows only while FixSzamUzenet is set, the tip's log entry is 1 and there is at
        // least one fixed number. The entry stays 1 only if HasznosInformacio returns true.
        // Clearing FixSzamUzenet keeps the tip from showing again until the flag is set again.
        if (l.FixSzamUzenet && jelzo == 1 && l.FixSzamDb() > 0) {
            jelzo = HasznosInformacio(QString::fromUtf8(kFixSzamTipp)) ? 1 : 0;
            l.FixSzamUzenet = false;
        }
    }
    FeltetelStart();
}

void TFeltetelek::FeltetelStart()
{
    // The markers are brought up to date before show(), because the showing reloads the form from
    // them through FormShow.
    SzamJelzoBeallitas(*Allapot.Jelzok, *Allapot.Listak, *Allapot.Jatek, *Allapot.Feltetelek,
                       Allapot.SzamsorrendMod ? *Allapot.SzamsorrendMod : 0);
    // show() on a hidden dialog runs FormShow through showEvent; raise and activateWindow bring an
    // open one to the front.
    show();
    raise();
    activateWindow();
}

void TFeltetelek::showEvent(QShowEvent* e)
{
    // The base class runs first, so the dialog is visible when FormShow runs; FeltetelekPCChange
    // and the messages depend on that.
    QDialog::showEvent(e);
    // Shown again by the window manager (the main window restored): nothing
    // changed, it stands as it stood.
    if (!e->spontaneous())
        FormShow();
}

void TFeltetelek::FormShow()
{
    // Listeners of megjelent run before the records are read into the form.
    emit megjelent();
    // Reloads every condition and option from the records; a condition that no longer fits the
    // selection is switched off here.
    BeolvFeltKijelolese();
    // A game without an extra pool shows no extra-pool limits.
    TalArLap->PluszSzamKijelzes();
    // Sets the mode texts: menu entry, button caption and tooltip, and window title.
    SetFeltetelekKijelzes();
    const bool szerkesztheto = !Listazas();
    // In listing mode the options and every page wrapper are disabled, while the button row stays
    // usable.
    Panel8->setEnabled(szerkesztheto);
    for (int i = 0; i < FeltetelekPC->count(); ++i) FeltetelekPC->widget(i)->setEnabled(szerkesztheto);
    // The window is sized after the mode is set, because enabling and relabelling the controls can
    // change their size hints.
    FeltetelekPCChange();
    if (BontasGomb->isEnabled()) BontasGomb->setFocus();
}

// Sizes and places the window to the current page. It does nothing while hidden; FormShow calls it
// once the dialog is visible.
void TFeltetelek::FeltetelekPCChange()
{
    if (!isVisible()) return;
    // The window is as large as the page on show, not as the largest page.
    for (int i = 0; i < FeltetelekPC->count(); ++i) {
        // A stacked page with the Ignored policy does not count toward the tab widget's size hint,
        // so only the current page decides it.
        const QSizePolicy::Policy p = i == FeltetelekPC->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        FeltetelekPC->widget(i)->setSizePolicy(p, p);
    }
    // The whole page where the screen has room (adjustSize would stop at two
    // thirds of the screen); the placement makes it smaller where it has not.
    SetScroll(sizeHint().height());
    // sizeHint is bounded by the maximum that SetScroll may just have set, so a tall page makes a
    // window only as tall as the limit, and the page scrolls.
    resize(sizeHint().boundedTo(maximumSize()));
    // Grown or shrunk with the page: it still leaves the others free.
    kvx::AblakElhelyezese(this);
    // Asked by the size its page needs, not by the size the screen or the
    // window manager gave it: as wide as its page's columns and its rows of
    // options need without scrolling sideways or cutting a text (narrower
    // than it would like, it still shows them whole), as high as its page
    // within the height beyond which it scrolls; once it stands on the
    // screen, in front of the others.
    if (Allapot.Beallitasok && Allapot.Listak->KijeloltSzamDb() > 0)
        QTimer::singleShot(0, this, [this] {
            // The window may have closed or the settings may have gone in the meantime.
            if (!isVisible() || !Allapot.Beallitasok)
                return;
            // The width needed is the minimum size hint's width. The height needed is the size
            // hint within the maximum and minimum. Growing both by the frame compares them with
            // the window as the desktop shows it.
            const QSize kell(minimumSizeHint().width(),
                             sizeHint().boundedTo(maximumSize()).expandedTo(minimumSize()).height());
            FormHeightSizeWarning(this, false, Allapot.Beallitasok->BetuMeret, Allapot.Beallitasok->UzenetekLog[17],
                                  kell.grownBy(kvx::AblakKeret(this)));
        });
}

// Sets the dialog's maximum height from the screen, and the wheel step of every page. For example,
// with a work area of 1040, a screen of 1080 and a status bar of 20, the limit is 2*1040 - 1080 -
// 4*20 = 920, less a frame of 30 + 8, which gives 882. A page needing 900 then scrolls.
void TFeltetelek::SetScroll(int h)
{
    // The limit: twice the work area's height less the screen's height (the
    // work area less what the desktop's bars take, twice) less four status
    // bars of the main window.
    const kvx::AblakElhelyezes* e = kvx::AblakElhelyezes::Keres(this);
    int hatar = QWIDGETSIZE_MAX;
    if (e) {
        const QRect munka = e->MunkaTerulet();
        hatar = 2 * munka.height() - e->KepernyoMagassag() - 4 * e->StatusSorMagassag();
    } else if (const QScreen* k = kvx::ProgramKepernyo(this)) {
        // Without a placement record, the screen's available and full heights stand in, without
        // the status-bar term. Without a screen too, the limit stays at QWIDGETSIZE_MAX and
        // nothing scrolls.
        hatar = 2 * k->availableGeometry().height() - k->geometry().height();
    }
    // Frame height: the limit is on the window as the desktop shows it.
    const QMargins keret = kvx::AblakKeret(this);
    hatar -= keret.top() + keret.bottom();
    // One wheel step scrolls a page by the button panel's height.
    const int lepes = std::max(1, Panel15->sizeHint().height() / std::max(1, QApplication::wheelScrollLines()));
    // Only the scroll-area wrappers get a step; a tab page that is not a scroll area is passed
    // over.
    for (int i = 0; i < FeltetelekPC->count(); ++i)
        if (auto* g = qobject_cast<QAbstractScrollArea*>(FeltetelekPC->widget(i)))
            g->verticalScrollBar()->setSingleStep(lepes);
    if (h <= hatar) {
        // Within the limit the maximum is lifted again, so a page that shrank back is not held to
        // an earlier limit.
        setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // The page scrolls above the options and the buttons, which keep their
    // places at the bottom.
    setMaximumHeight(std::max(minimumSizeHint().height(), hatar));
}

// Backtab arrives with Shift held, so it is answered false before the modifier test. Any other key
// counts true only when Shift, Alt or Control is down.
bool TFeltetelek::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (key == Qt::Key_Backtab)
        return false;
    return mods & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
}

// Toggles the lower itemized value between the upper value and the lowest allowed. For example,
// with min 5 and max 20 a double click gives 20; a second one (20 is not above 20) gives 0.
void TFeltetelek::TulirasTetelesEditDblClick()
{
    if (!TulirasTetelesEdit->isEnabled()) return;
    const int max = TulirasTetelesMaxEdit->value();
    TulirasTetelesEdit->setValue(max > TulirasTetelesEdit->value() ? max : TulirasTetelesEdit->minimum());
}

// Toggles the upper itemized value between its limit and the lower value. For example, with limit
// 1000 and value 20 a double click gives 1000, and a second one returns to the lower edit's value.
void TFeltetelek::TulirasTetelesMaxEditDblClick()
{
    if (!TulirasTetelesMaxEdit->isEnabled()) return;
    const int limit = TulirasTetelesMaxEdit->maximum();
    TulirasTetelesMaxEdit->setValue(TulirasTetelesMaxEdit->value() < limit ? limit : TulirasTetelesEdit->value());
}

// Sets the mode texts and the variation button. Edit mode offers making the variation; listing
// mode offers deleting it so the conditions can be edited again.
void TFeltetelek::SetFeltetelekKijelzes()
{
    const FeltetelekVariacio v = variacio();
    const QString nemElerheto = QString::fromUtf8(kNemElerheto);
    if (!Listazas()) {
        // For example, 5 main numbers per line with 4 selected main numbers and 2 fixed numbers
        // gives 5 < 6, so the menu entry offers the conditions; with no such surplus it says no
        // line is selected.
        const bool van = Allapot.Jatek->SzamsorFoSzamDb <
                         Allapot.Listak->KijeloltFoSzamDb + Allapot.Listak->FixSzamDb();
        emit menuPont(QStringLiteral("Kijelölés"), van ? QStringLiteral(" Feltételek kijelölése, hibapont beállítása ")
                                                       : QStringLiteral(" Nincs kijelölt számsor "));
        // A run to be finished says so as the main window's Start does.
        const bool folytatas = (v.SzamsorDb > 0 && v.Pause) || v.Szerkesztett || v.Befejezetlen ||
                               (v.BontasBovites && v.Leallitott);
        // The button works only when some receiver is connected to the request signal; otherwise
        // it stays disabled with the not-available tooltip.
        const bool start = isSignalConnected(QMetaMethod::fromSignal(&TFeltetelek::variacioKeszitesKerve));
        BontasGomb->setText(QStringLiteral("Variáció"));
        BontasGomb->setEnabled(start);
        // The continuation tooltip is used only when startTipp_ holds a text; otherwise a
        // continued run gets the plain tooltip too.
        BontasGomb->setToolTip(!start                              ? nemElerheto
                               : folytatas && !startTipp_.isEmpty() ? startTipp_
                                                                    : QStringLiteral(" Variáció készítése "));
        setWindowTitle(QStringLiteral(" Feltételek kijelölése"));
        FeltetelekPC->setToolTip(QString());
    } else {
        emit menuPont(QStringLiteral("Listázás"), QStringLiteral(" Feltételek listája, módosítása "));
        // In listing mode the same button sends the delete request, so it also needs a connected
        // receiver.
        const bool torles = isSignalConnected(QMetaMethod::fromSignal(&TFeltetelek::variacioTorlesKerve));
        BontasGomb->setText(QStringLiteral("Módosítás"));
        BontasGomb->setEnabled(torles);
        BontasGomb->setToolTip(torles ? QStringLiteral(
                                                    " Variáció törlése, feltételek szerkesztésének engedélyezése ")
                                              : nemElerheto);
        setWindowTitle(QStringLiteral(" Feltételek listája"));
        FeltetelekPC->setToolTip(QStringLiteral(" Feltételek szerkesztése: kattintson a [Módosítás] gombra "));
    }
}

// Brings a panel in line with its box and updates the conditions flag. Only direct children of the
// panel follow the box, because findChildren also returns grandchildren such as the spin boxes'
// line edits. The box itself always stays enabled, so it can be ticked again.
void TFeltetelek::CBAction(QCheckBox* box, QFrame* panel, bool engedelyez)
{
    const bool be = box->isChecked();
    if (engedelyez && panel) {
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            if (w == box || w->parentWidget() != panel) continue;
            w->setEnabled(be);
            // An unticked panel drops the tooltips of its labels and buttons; its edits keep
            // theirs.
            if (!be && (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))) w->setToolTip(QString());
        }
    }
    box->setToolTip(be ? QStringLiteral(" Feltétel törlése ") : QStringLiteral(" Feltétel kijelölése "));
    box->setEnabled(true);
    // Also refreshes the delete and check buttons through SetFeltetelJelzo.
    SetFeltetelJelzo(VanKijeloltFeltetel(*Allapot.Feltetelek));
    // A box comes here before the user can untick it (ticked by hand or by
    // loading); the click that unticks it runs after the box's own handler,
    // with the record already cleared. Loading never clicks.
    if (!feltetelDobozok_.contains(box)) {
        feltetelDobozok_.append(box);
        connect(box, &QCheckBox::clicked, this, [this](bool bejelolve) {
            if (!bejelolve)
                InfoListaKezeles();
        });
    }
}

// feltetelKiveve goes out before feltetelekValtoztak, so listeners of the latter see the condition
// already removed.
void TFeltetelek::InfoListaKezeles()
{
    emit feltetelKiveve();
    // After the test went: the description no longer quotes its report.
    emit feltetelekValtoztak();
}

// Unticks a box whose condition cannot be interpreted. The caller has already cleared the record.
// Signals are blocked so toggled handlers stay quiet, and the message shows only while the window
// is visible.
void TFeltetelek::NemErtFelt(QCheckBox* box)
{
    {
        const QSignalBlocker b(box);
        box->setChecked(false);
    }
    if (isVisible()) {
        uzenet(UzenetFajta::Informacio, QString::fromUtf8(kNemErtelmezhetoFeltetel));
        // Focus goes to the variation button only if it is enabled; otherwise it stays where it
        // was.
        if (BontasGomb->isEnabled()) BontasGomb->setFocus();
    }
}

// ---------------------------------------------------------------- loading and flags

void TFeltetelek::BeolvFeltKijelolese()
{
    // Loads every condition record into the form. The markers come first, because the display
    // methods normalize against them.
    FeltetelRekordok& f = *Allapot.Feltetelek;
    const int mod = Allapot.SzamsorrendMod ? *Allapot.SzamsorrendMod : 0;
    SzamJelzoBeallitas(*Allapot.Jelzok, *Allapot.Listak, *Allapot.Jatek, f, mod);
    // While betoltes_ is set, the distribution and option change handlers return at once.
    betoltes_ = true;
    // Pairs each box with its record's state byte and with the display method, which returns false
    // when the record cannot be interpreted under the current selection.
    struct Elem {
        QCheckBox* box;
        std::uint8_t* allapot;
        bool (TFeltetelek::*mutat)();
    };
    const Elem elemek[] = {{FavAllapotBox, &f.FavFeltetel.Allapot, &TFeltetelek::favMegjelenites},
                           {AllandoAllapotBox, &f.AllandoFeltetel.Allapot, &TFeltetelek::allandoMegjelenites},
                           {MobAllapotBox, &f.MobFeltetel.Allapot, &TFeltetelek::mobMegjelenites},
                           {FixAllapotBox, &f.FixFeltetel.Allapot, &TFeltetelek::fixMegjelenites},
                           {SzamcsoportAllapotBox, &f.SzamcsoportokFeltetel.Allapot,
                            &TFeltetelek::szamcsoportMegjelenites}};
    // Every load shows the first number group.
    aktSzamcsoport_ = 1;
    for (const Elem& e : elemek) {
        {
            const QSignalBlocker b(e.box);
            e.box->setChecked(*e.allapot != 0);
        }
        // A record that is not selected keeps its values and its controls.
        if (*e.allapot && !(this->*e.mutat)()) {
            *e.allapot = 0;
            // A selected record that its display method refuses is cleared, and its box is
            // unticked, with the message if the window is visible.
            NemErtFelt(e.box);
        }
        // Whether kept or refused, the panel follows the box's final state.
        CBAction(e.box, qobject_cast<QFrame*>(e.box->parentWidget()), true);
    }
    // The "~" of a condition that is not selected is off.
    if (!f.FavFeltetel.Allapot) Panel1IL->setVisible(false);
    if (!f.SzamcsoportokFeltetel.Allapot) Panel3IL->setVisible(false);
    // The flag is cleared before the other pages load; they go through their own objects.
    betoltes_ = false;
    // The other conditions in their fixed order, so that the refusals of a
    // selection that no longer fits them come in that order too.
    SzamcsoportLap->Betoltes();
    TalArLap->Betoltes();
    SzamvegzodesLap->Betoltes();
    EsemenyekLap->Betoltes();
    SzamjegyLap->Betoltes();
    MathLap->Betoltes();
    SpecLap->SorozatBetoltes();
    SzamkeszletPanel->Betoltes();
    SpecLap->SzamsorokBetoltes();
    // The markers are set again once the pages have loaded, so they follow what those loads left
    // in the records.
    SzamJelzoBeallitas(*Allapot.Jelzok, *Allapot.Listak, *Allapot.Jatek, f, mod);
    jelzokFrissitese();
    SetFeltetelJelzo(VanKijeloltFeltetel(f));

    // The options come last, because their limits depend on the conditions just loaded.
    OpcioBetoltes();
}

// Reads the option boxes from the records (not from the widgets), computes them with no source
// field, and shows the result. OpcioForras::Nincs means no option is treated as the one just
// changed.
void TFeltetelek::OpcioBetoltes()
{
    FeltetelRekordok& f = *Allapot.Feltetelek;
    const OpcioDobozok d = OpcioDobozokBetoltese(f, *Allapot.Opciok);
    const OpcioEredmeny r = VariacioOpciokSzamitasa(d, OpcioForras::Nincs, opcioKornyezet(), f, *Allapot.Opciok);
    opcioMegjelenites(r);
    // Refused silently while the window is not showing, as the conditions are.
    if (!r.Hiba.empty() && isVisible()) uzenet(UzenetFajta::Informacio, q(r.Hiba));
    EllenorzesGombBeallitas();
}

// The overwrite tooltip depends on whether overwrite is on and on how many lines are protected.
void TFeltetelek::OptBontFelulirasHint()
{
    const TVariacioOpciok& vo = Allapot.Feltetelek->VariacioOpciok;
    OptBontFelulirasBox->setToolTip(tipp(kvx::OptBontFelulirasHint(vo.Feluliras != 0, vo.VedettSzamsorDb())));
}

// Like OpcioBetoltes, but the boxes are cleared by kvx::VariacioOpcioinakTorlese first, and no
// refusal message is shown.
void TFeltetelek::VariacioOpcioinakTorlese()
{
    FeltetelRekordok& f = *Allapot.Feltetelek;
    const OpcioDobozok d = kvx::VariacioOpcioinakTorlese(OpcioDobozokBetoltese(f, *Allapot.Opciok));
    const OpcioEredmeny r = VariacioOpciokSzamitasa(d, OpcioForras::Nincs, opcioKornyezet(), f, *Allapot.Opciok);
    opcioMegjelenites(r);
    EllenorzesGombBeallitas();
}

void TFeltetelek::TalalatiAranyElerheto(bool adatbazis)
{
    // Both the page object and its panel may be null; the call then does nothing.
    if (TalArLap && TalArLap->Panel) TalArLap->Panel->setEnabled(adatbazis);
}

void TFeltetelek::SetFeltetelJelzo(bool value)
{
    // The record's flag is decided by kvx::SetFeltetelJelzo, which also takes extension mode into
    // account.
    kvx::SetFeltetelJelzo(*Allapot.Feltetelek, value, variacio().BontasBovites);
    // The delete button's enabled state follows the record's flag, while its tooltip follows the
    // value passed in.
    TorlesGomb->setEnabled(Allapot.Feltetelek->FeltetelJelzo);
    TorlesGomb->setToolTip(value ? QStringLiteral(" Feltételek törlése ") : QStringLiteral(" Nincs kijelölt feltétel "));
    EllenorzesGombBeallitas();
}

// Enables the check button and reports both command buttons to listeners.
void TFeltetelek::EllenorzesGombBeallitas()
{
    const FeltetelRekordok& f = *Allapot.Feltetelek;
    const VariacioOpcioErtekek& o = *Allapot.Opciok;
    // Checking is offered when a condition is selected, or when optimisation is on without
    // overwrite, or when itemized overwrite by hits is set up with a positive minimum and no
    // reserved lines.
    const bool be = f.FeltetelJelzo || (f.VariacioOpciok.Optimalizalas && !f.VariacioOpciok.Feluliras) ||
                    (o.TulirasBont && o.TulirasTeteles && variacio().LefoglaltSorok == 0 && o.TulirasTetelesMin > 0);
    EllenorzesGomb->setEnabled(be);
    // When disabled, the check button borrows the delete button's tooltip.
    EllenorzesGomb->setToolTip(be ? QStringLiteral(" Feltételek ellenőrzése ") : TorlesGomb->toolTip());
    emit feltetelParancsok(TorlesGomb->isEnabled(), TorlesGomb->toolTip(), be, EllenorzesGomb->toolTip());
}

void TFeltetelek::SetDbFeltetel(const TFeltetelMaszk& kijeloltFeltetelek)
{
    // Applies the mask to the records, then reloads the whole form from them.
    FeltetelekMaszkbol(*Allapot.Feltetelek, kijeloltFeltetelek);
    BeolvFeltKijelolese();
}

// ---------------------------------------------------------------- buttons

void TFeltetelek::VariacioBontasKerese()
{
    // Listing mode is decided afresh at each click, so the button always does what its current
    // caption says.
    if (!Listazas()) {
        emit variacioKeszitesKerve();
    } else {
        emit variacioTorlesKerve();
    }
}

void TFeltetelek::KilepesGombClick() { close(); }

// Deletes the conditions, and the variation lines made from them, after a confirmation. It does
// nothing while a variation is running.
void TFeltetelek::FeltetelekTorlese()
{
    FeltetelRekordok& f = *Allapot.Feltetelek;
    const FeltetelekVariacio v = variacio();
    if (VariacioFut && VariacioFut()) return;
    // With backups off the question says that nothing is kept.
    const std::string elotag = Allapot.Beallitasok ? BackFigyelmeztetesSzoveg(Allapot.Beallitasok->BiztonsagiMentes)
                                                   : std::string();
    // Prefers the injected Kerdes callback, and puts the backup notice before each question.
    const auto kerdes = [this, &elotag](const char* szoveg) {
        const QString q = kvx::UtvonalQ(elotag + szoveg);
        return Kerdes ? Kerdes(q) : JovahagyasKerese(q);
    };
    // The lines were made for the conditions and go with them (in extension
    // mode they stay for the numbers to come back to).
    const bool sorok = v.SzamsorDb > 0 && !v.BontasBovites;
    bool tovabb;
    if (MentveEllenorzes(*Allapot.Foallapot)) {
        // A saved variation's lines are in its file; still they go only
        // after the question.
        tovabb = !sorok || kerdes(f.FeltetelJelzo ? "Biztos törli a feltételeket és a variáció listáját?"
                                                  : "Biztos törli a variáció listáját?");
    } else if (!sorok) {
        tovabb = !f.FeltetelJelzo || kerdes("Biztos törli a feltételeket?");
    } else {
        // Unsaved lines: the variation controller asks, keeps them in the
        // Back folder, and deletes them with the conditions.
        tovabb = VariacioTorlesEng && VariacioTorlesEng();
    }
    if (!tovabb) return;
    // The window shows the cleared conditions afresh: in the mode of the
    // variation left (no lines: the conditions are set anew).
    if (isVisible()) KilepesGombClick();
    FeltetelTorlesHelyzet h;
    // SzamsorDb is read afresh after the window closed, while the extension flag comes from the
    // state read at the start.
    h.VariacioVanSzamsor = variacio().SzamsorDb > 0 && !v.BontasBovites;
    h.BontasBovites = v.BontasBovites;
    h.TulirasBont = Allapot.Opciok->TulirasBont;
    const FeltetelTorlesEredmeny r = kvx::FeltetelekTorlese(f, h);
    // The variation is deleted only when kvx::FeltetelekTorlese asks for it and a VariacioTorles
    // callback exists.
    if (r.VariacioTorlendo && VariacioTorles) VariacioTorles();
    if (r.HibapontTorolve) {
        // Signals are blocked so these resets do not start OpcioValtozas halfway;
        // HibapontBeEditChange then runs it once on the cleared form.
        const QSignalBlocker b1(HibapontBeEdit), b2(TulirasBontBox);
        HibapontBeEdit->setValue(0);
        TulirasBontBox->setChecked(false);
    }
    // Reloads the form from the cleared records before the options are recomputed and the two
    // signals go out.
    BeolvFeltKijelolese();
    HibapontBeEditChange();
    emit torolve();
    emit torlesVege();
}

void TFeltetelek::FeltetelekEllenorzeseShow(int lap)
{
    // A hidden window is started first, with markers and a full reload.
    if (!isVisible()) FeltetelStart();
    // The page index is clamped to the tabs that exist. With eight tabs, 12 gives 7 and -1 gives
    // 0.
    FeltetelekPC->setCurrentIndex(std::clamp(lap, 0, FeltetelekPC->count() - 1));
    // Called directly, because setCurrentIndex emits nothing when the index does not change.
    FeltetelekPCChange();
}

void TFeltetelek::FeltetelekEllenorzese()
{
    const VariacioOpcioErtekek& o = *Allapot.Opciok;
    // The check works on the records, with the variation's line count and reserved lines set from
    // the current variation state.
    EllenorzesBemenet be =
        EllenorzesBemenetKeszites(*Allapot.Feltetelek, *Allapot.Jatek, *Allapot.Listak, *Allapot.Jelzok, o);
    const FeltetelekVariacio v = variacio();
    be.SzamsorDb = v.SzamsorDb;
    be.LefoglaltSorok = v.LefoglaltSorok;
    const EllenorzesEredmeny r = kvx::FeltetelekEllenorzese(be, true);
    if (r.Ok) {
        uzenet(UzenetFajta::Informacio, QString::fromUtf8(kEllenorzesRendben));
        return;
    }
    // On failure the window opens on the page the check names, before the warning.
    FeltetelekEllenorzeseShow(r.EllenorzesLap);
    uzenet(UzenetFajta::Figyelmeztetes, q(r.EllenorzesUzenet));
    // A positive counter adds a second message after the warning.
    if (r.EllenorzesSzamlalo > 0) uzenet(UzenetFajta::Informacio, QString::fromUtf8(kNemEllenorzottMinden));
}

// ---------------------------------------------------------------- options panel

OpcioKornyezet TFeltetelek::opcioKornyezet() const
{
    // A snapshot of the counts and flags that the option computation needs. It is rebuilt at each
    // call, so it follows the current selection.
    const SzamListak& l = *Allapot.Listak;
    const GameParams& g = *Allapot.Jatek;
    const FeltetelRekordok& f = *Allapot.Feltetelek;
    const FeltetelekVariacio v = variacio();
    OpcioKornyezet e;
    e.KijeloltFoSzamDb = l.KijeloltFoSzamDb;
    e.VariacioFoMeret = l.VariacioFoMeret;
    e.VariacioMeretFelso = l.VariacioMeretFelso;
    e.PluszSzamDb = g.PluszSzamDb;
    e.KijeloltPluszSzamDb = l.KijeloltPluszSzamDb;
    e.VanPluszSzam = g.VanPluszSzam;
    e.SzamsorFoSzamDb = g.SzamsorFoSzamDb;
    e.SzamsorHosszMax = g.SzamsorHosszMax;
    // True only when the hit-ratio condition is selected and its source is 1.
    e.TalArHuzasForras = f.TalalatiAranyFeltetel.Allapot && f.TalalatiAranyFeltetel.Forras == 1;
    e.HuzasSzamsorVariacio = f.HuzasSzamsorVariacio;
    e.BontasBovites = v.BontasBovites;
    e.SzamsorDb = v.SzamsorDb;
    // Lets the computation tell whether the window is showing.
    e.FormLathato = isVisible();
    return e;
}

OpcioDobozok TFeltetelek::opcioDobozok() const
{
    OpcioDobozok d;
    // Reads the option widgets as they stand. The itemized values are taken as text and turned
    // back into numbers in opcioMegjelenites.
    d.HibapontBe = HibapontBeEdit->value();
    d.TulirasBontBox = TulirasBontBox->isChecked();
    d.TulirasUD = TulirasEdit->value();
    d.TulirasTetelesBox = TulirasTetelesBox->isChecked();
    d.TulirasTetelesEdit = kvx::UtvonalBajtok(TulirasTetelesEdit->text());
    d.TulirasTetelesMaxEdit = kvx::UtvonalBajtok(TulirasTetelesMaxEdit->text());
    d.TulirasSorozatBox = TulirasSorozatBox->isChecked();
    d.GyakorisagiEloszlasBox = GyakorisagiEloszlasBox->isChecked();
    d.OptimalizaltBox = OptimalizaltBox->isChecked();
    d.VeletlenSzamsorokBox = VeletlenSzamsorokBox->isChecked();
    d.OptBontNovelBox = OptBontNovelBox->isChecked();
    d.OptBontCsokkentBox = OptBontCsokkentBox->isChecked();
    d.OptBontFelulirasBox = OptBontFelulirasBox->isChecked();
    d.OptBontRendezBox = OptBontRendezBox->isChecked();
    d.OptBontModBox = OptBontModBox->isChecked();
    d.OptBontModUD = OptBontModEdit->value();
    return d;
}

void TFeltetelek::opcioMegjelenites(const OpcioEredmeny& r)
{
    const OpcioDobozok& d = r.Dobozok;
    // Blocks the signals of every widget in the options panel for the whole function; the blockers
    // release when the vector goes out of scope. Without this, each setValue would start
    // OpcioValtozas again.
    QList<QWidget*> mind = Panel8->findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blokkok;
    for (QWidget* w : mind) blokkok.push_back(std::make_unique<QSignalBlocker>(w));
    // The range is set before the value so the value is not clamped by the old range. For example,
    // with an old range of 0..10, a new maximum of 15 and a value of 12, setting the value first
    // would keep 10.
    HibapontBeEdit->setRange(0, r.HibapontMax);
    HibapontBeEdit->setValue(d.HibapontBe);
    HibapontBeEdit->setEnabled(r.HibapontEnabled);
    TulirasBontBox->setChecked(d.TulirasBontBox);
    TulirasEdit->setRange(0, r.HibapontMax);
    TulirasEdit->setValue(d.TulirasUD);
    TulirasEdit->setEnabled(r.TulirasEnabled);
    TulirasTetelesBox->setChecked(d.TulirasTetelesBox);
    TulirasTetelesBox->setEnabled(r.TulirasEnabled);
    const int limit = static_cast<int>(r.TetelesLimit);
    TulirasTetelesEdit->setRange(0, limit);
    TulirasTetelesMaxEdit->setRange(0, limit);
    // QString::toInt gives 0 for text that is not a number, and setValue then clamps the result
    // into the new range.
    TulirasTetelesEdit->setValue(kvx::UtvonalQ(d.TulirasTetelesEdit).toInt());
    TulirasTetelesMaxEdit->setValue(kvx::UtvonalQ(d.TulirasTetelesMaxEdit).toInt());
    TulirasTetelesEdit->setEnabled(r.TetelesEditsEnabled);
    TulirasTetelesMaxEdit->setEnabled(r.TetelesEditsEnabled);
    TulirasSorozatBox->setChecked(d.TulirasSorozatBox);
    TulirasSorozatBox->setEnabled(r.SorozatEnabled);
    GyakorisagiEloszlasBox->setChecked(d.GyakorisagiEloszlasBox);
    GyakorisagiEloszlasBox->setEnabled(r.GyakorisagiEnabled);
    OptimalizaltBox->setChecked(d.OptimalizaltBox);
    OptimalizaltBox->setEnabled(r.OptimalizaltEnabled);
    VeletlenSzamsorokBox->setChecked(d.VeletlenSzamsorokBox);
    VeletlenSzamsorokBox->setEnabled(r.VeletlenEnabled);
    OptBontNovelBox->setChecked(d.OptBontNovelBox);
    OptBontNovelBox->setEnabled(r.NovelEnabled);
    OptBontCsokkentBox->setChecked(d.OptBontCsokkentBox);
    OptBontCsokkentBox->setEnabled(r.CsokkentEnabled);
    OptBontFelulirasBox->setChecked(d.OptBontFelulirasBox);
    OptBontFelulirasBox->setEnabled(r.FelulirasEnabled);
    OptBontFelulirasBox->setToolTip(tipp(r.OptBontFelulirasTipp));
    OptBontRendezBox->setChecked(d.OptBontRendezBox);
    OptBontRendezBox->setEnabled(r.RendezEnabled);
    OptBontModBox->setChecked(d.OptBontModBox);
    OptBontModBox->setEnabled(r.ModEnabled);
    OptBontModEdit->setValue(d.OptBontModUD);
    OptBontModEdit->setEnabled(r.ModEnabled);
    TulirasEdit->setToolTip(q(r.TulirasEditTipp));
    TulirasTetelesBox->setToolTip(q(r.TulirasTetelesBoxTipp));
    TulirasTetelesEdit->setToolTip(q(r.TulirasTetelesEditTipp));
    TulirasTetelesMaxEdit->setToolTip(q(r.TulirasTetelesMaxEditTipp));
    TulirasSorozatBox->setToolTip(q(r.TulirasSorozatBoxTipp));
    // Keeps the caption text the computation made for the variation options.
    BontasOpcioFelirat = q(r.BontasOpcioFelirat);
}

// Recomputes the options after a widget changed and shows the result. The source says which
// control moved. Nothing happens while the form is loading.
void TFeltetelek::OpcioValtozas(OpcioForras forras)
{
    if (betoltes_) return;
    const OpcioEredmeny r =
        VariacioOpciokSzamitasa(opcioDobozok(), forras, opcioKornyezet(), *Allapot.Feltetelek, *Allapot.Opciok);
    opcioMegjelenites(r);
    // Refused silently while the window is not showing, as the conditions are.
    if (!r.Hiba.empty() && isVisible()) uzenet(UzenetFajta::Informacio, q(r.Hiba));
    // The once-only tips of the optimisation options the user just ticked.
    auto& naplo = settings().UzenetekLog;
    for (const int t : r.Tippek) {
        const std::string szoveg = OpcioTippSzoveg(t);
        // A tip shows only if its index is within the log, its entry is nonzero and it has a text.
        // The entry stays 1 only if HasznosInformacio returns true, so a tip the user turns down
        // does not appear again.
        if (t >= 0 && t < static_cast<int>(naplo.size()) && naplo[static_cast<std::size_t>(t)] && !szoveg.empty())
            naplo[static_cast<std::size_t>(t)] = HasznosInformacio(q(szoveg)) ? 1 : 0;
    }
    EllenorzesGombBeallitas();
    // Listeners learn of the change after the buttons are updated.
    emit feltetelekValtoztak();
}

// Recomputes the options from the widgets with no source field, as after a deletion.
void TFeltetelek::HibapontBeEditChange() { OpcioValtozas(OpcioForras::Nincs); }

void TFeltetelek::OptBontModEditDblClick()
{
    if (!OptBontModEdit->isEnabled()) return;
    // Toggles between the ends of the range: 0 jumps to 10, 10 back to 0, and any value below 10
    // to 10.
    OptBontModEdit->setValue(OptBontModEdit->value() == OptBontModEdit->maximum() ? OptBontModEdit->minimum()
                                                                                   : OptBontModEdit->maximum());
}

void TFeltetelek::FulBetuIgazitas()
{
    // Every caption whole in the room the window gives the tabs: a large
    // text on a small screen gives the captions a smaller font (down to the
    // smallest readable) before they scroll.
    QTabBar* b = FeltetelekPC->tabBar();
    const QFont alap = font();
    // Estimates the bar's width in a font as each tab's present width, less its caption's width in
    // the bar's present font, plus its width in the candidate font.
    const auto szelesseg = [&](const QFont& f) {
        const QFontMetrics most(b->font()), uj(f);
        int w = 0;
        for (int i = 0; i < b->count(); ++i)
            w += b->tabRect(i).width() - most.horizontalAdvance(b->tabText(i)) + uj.horizontalAdvance(b->tabText(i));
        return w;
    };
    QFont f = alap;
    constexpr qreal kLegkisebb = 8;
    // Steps down one point at a time, never below 8. For example, at 12 points, with the captions
    // too wide at 12 and at 11 but fitting at 10, the bar gets 10. A font sized in pixels reports
    // a point size of -1, so the loop does not run.
    while (f.pointSizeF() > kLegkisebb && szelesseg(f) > FeltetelekPC->width())
        f.setPointSizeF(std::max(kLegkisebb, f.pointSizeF() - 1));
    // At the window's own size the bar takes its font again, and follows a
    // change of the text size.
    if (f != b->font())
        b->setFont(f == alap ? QFont() : f);
}

bool TFeltetelek::eventFilter(QObject* o, QEvent* e)
{
    // The tab widget's resize is passed on afterwards, as are all the events below except the two
    // double clicks that return true.
    if (o == FeltetelekPC && e->type() == QEvent::Resize)
        FulBetuIgazitas();
    // Focus on a group box rechecks whether its ticked condition can still be interpreted.
    if (e->type() == QEvent::FocusIn) {
        if (o == MobAllapotBox) MobAllapotBoxEnter();
        if (o == FixAllapotBox) FixAllapotBoxEnter();
    }
    // The mode edit's double click is handled and then still passes on.
    if (o == OptBontModEdit && e->type() == QEvent::MouseButtonDblClick) OptBontModEditDblClick();
    // The watched object here is the itemized edit's inner line edit, so its parent identifies the
    // spin box. Consuming the event keeps the line edit from selecting its text.
    if (e->type() == QEvent::MouseButtonDblClick && o->parent() == TulirasTetelesEdit) {
        TulirasTetelesEditDblClick();
        return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick && o->parent() == TulirasTetelesMaxEdit) {
        TulirasTetelesMaxEditDblClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- distribution tab

EloszlasKornyezet TFeltetelek::eloszlasKornyezet() const
{
    // A snapshot of the selection that the distribution normalizing functions take.
    const SzamListak& l = *Allapot.Listak;
    EloszlasKornyezet e;
    e.KijeloltFoSzamDb = l.KijeloltFoSzamDb;
    e.VariacioFoMeret = l.VariacioFoMeret;
    e.VariacioMeret = l.VariacioMeret;
    e.AllandoSzamDb = l.AllandoSzamDb();
    e.KijeloltSzamok = l.KijeloltSzamok;
    return e;
}

// The common tail of every distribution change: markers, the pages' marker hints, the check
// button, then the signal.
void TFeltetelek::feltetelValtozott()
{
    SzamJelzoBeallitas(*Allapot.Jelzok, *Allapot.Listak, *Allapot.Jatek, *Allapot.Feltetelek,
                       Allapot.SzamsorrendMod ? *Allapot.SzamsorrendMod : 0);
    jelzokFrissitese();
    EllenorzesGombBeallitas();
    emit feltetelekValtoztak();
}

void TFeltetelek::jelzokFrissitese()
{
    // The number pools and the Math tab's fixed range each name the other's
    // positions in their markers' hints.
    if (MathLap) MathLap->Panel17ILHint();
    // Both pages are checked for null before use.
    if (SzamkeszletPanel) SzamkeszletPanel->Panel26ILHint();
}

bool TFeltetelek::LapKerdes(const QString& s)
{
    // Prefers the Kerdes callback; without one, a warning question is asked.
    return Kerdes ? Kerdes(s) : FigyelmeztetoKerdes(s);
}

// Normalizes the favored record against the selection. If the result cannot be interpreted, it
// returns false and leaves the widgets as they were. Otherwise each edit takes its range from the
// view and its value from the normalized record, with signals blocked.
bool TFeltetelek::favMegjelenites()
{
    TFavFeltetel& r = Allapot.Feltetelek->FavFeltetel;
    const FavNezet v = FavNormalizalas(r, eloszlasKornyezet());
    if (v.Ervenytelen) return false;
    ertek(FavSzamaiEdit, v.Elso, r.ElsoIndex);
    ertek(FavSzamaiMaxEdit, v.Utolso, r.UtolsoIndex);
    ertek(FavTalalatEdit, v.TalalatMin, r.TalalatMin);
    ertek(FavTalalatMaxEdit, v.TalalatMax, r.TalalatMax);
    Label2->setText(q(v.Label2));
    FavSzamaiEdit->setToolTip(tipp(v.PozicioTipp));
    FavSzamaiMaxEdit->setToolTip(tipp(v.PozicioTipp));
    // The "~" shows only while the condition is selected and the markers are not in increasing
    // order.
    Panel1IL->setVisible(r.Allapot && !Allapot.Jelzok->Novekvo);
    Panel1IL->setToolTip(tipp(kNemNovekvoTipp));
    return true;
}

void TFeltetelek::FavAllapotBoxClick()
{
    TFavFeltetel& r = Allapot.Feltetelek->FavFeltetel;
    // The record follows the box first, so a refused condition is switched off in both.
    r.Allapot = FavAllapotBox->isChecked() ? 1 : 0;
    if (r.Allapot && !favMegjelenites()) {
        r.Allapot = 0;
        NemErtFelt(FavAllapotBox);
    }
    // A condition that ended unticked, by hand or by refusal, hides its marker.
    if (!r.Allapot) Panel1IL->setVisible(false);
    CBAction(FavAllapotBox, Panel1, true);
    feltetelValtozott();
}

void TFeltetelek::FavValtozas(FavMezo mezo)
{
    if (betoltes_) return;
    TFavFeltetel& r = Allapot.Feltetelek->FavFeltetel;
    // All four edits are written back, whichever moved, so the record matches the form before
    // FavNormalizalas adjusts it around the moved field.
    r.ElsoIndex = FavSzamaiEdit->value();
    r.UtolsoIndex = FavSzamaiMaxEdit->value();
    r.TalalatMin = FavTalalatEdit->value();
    r.TalalatMax = FavTalalatMaxEdit->value();
    FavNormalizalas(r, eloszlasKornyezet(), mezo);
    // The redisplay normalizes once more and sets the edits with signals blocked, so it does not
    // run this handler again.
    favMegjelenites();
    feltetelValtozott();
}

void TFeltetelek::FavSzamaiEditDblClick()
{
    // The new value comes from ElsoPozicioDupla. The setValue is not blocked, so FavValtozas
    // writes it into the record, unless the value did not change.
    FavSzamaiEdit->setValue(ElsoPozicioDupla(FavSzamaiEdit->value(), FavSzamaiMaxEdit->value()));
}

void TFeltetelek::FavSzamaiMaxEditDblClick()
{
    // The last position's double-click value also depends on the number of selected main numbers.
    FavSzamaiMaxEdit->setValue(
        UtolsoPozicioDupla(FavSzamaiEdit->value(), FavSzamaiMaxEdit->value(), Allapot.Listak->KijeloltFoSzamDb));
}

bool TFeltetelek::allandoMegjelenites()
{
    TMinMaxFeltetel& r = Allapot.Feltetelek->AllandoFeltetel;
    // Like favMegjelenites, for the constant numbers' minimum and maximum hits.
    const AllandoNezet v = AllandoNormalizalas(r, eloszlasKornyezet());
    if (v.Ervenytelen) return false;
    ertek(AllandoTalalatEdit, v.Min, r.Min);
    ertek(AllandoTalalatMaxEdit, v.Max, r.Max);
    return true;
}

void TFeltetelek::AllandoAllapotBoxClick()
{
    TMinMaxFeltetel& r = Allapot.Feltetelek->AllandoFeltetel;
    r.Allapot = AllandoAllapotBox->isChecked() ? 1 : 0;
    // A refused tick is undone in the record and the box, and the message shows if the window is
    // visible.
    if (r.Allapot && !allandoMegjelenites()) {
        r.Allapot = 0;
        NemErtFelt(AllandoAllapotBox);
    }
    CBAction(AllandoAllapotBox, Panel19, true);
    feltetelValtozott();
}

void TFeltetelek::AllandoValtozas(MinMaxMezo mezo)
{
    if (betoltes_) return;
    TMinMaxFeltetel& r = Allapot.Feltetelek->AllandoFeltetel;
    r.Min = AllandoTalalatEdit->value();
    r.Max = AllandoTalalatMaxEdit->value();
    // The moved field tells AllandoNormalizalas which value to keep when the two conflict.
    AllandoNormalizalas(r, eloszlasKornyezet(), mezo);
    allandoMegjelenites();
    feltetelValtozott();
}

bool TFeltetelek::mobMegjelenites()
{
    TCsoportFeltetel& r = Allapot.Feltetelek->MobFeltetel;
    // Mobile and fixed groups show a size and a maximum of hits per group, each with its own
    // normalizing function.
    const CsoportNezet v = MobNormalizalas(r, eloszlasKornyezet());
    if (v.Ervenytelen) return false;
    ertek(MobSzamaiEdit, v.Meret, r.Meret);
    ertek(MobTalalatMaxEdit, v.TalalatMax, r.TalalatMax);
    return true;
}

bool TFeltetelek::fixMegjelenites()
{
    TCsoportFeltetel& r = Allapot.Feltetelek->FixFeltetel;
    const CsoportNezet v = FixNormalizalas(r, eloszlasKornyezet());
    if (v.Ervenytelen) return false;
    ertek(FixSzamaiEdit, v.Meret, r.Meret);
    ertek(FixTalalatMaxEdit, v.TalalatMax, r.TalalatMax);
    return true;
}

// The group rules are checked whenever the box ends ticked (by the user or
// by loading), not only when it takes the focus.
void TFeltetelek::MobAllapotBoxClick()
{
    TCsoportFeltetel& r = Allapot.Feltetelek->MobFeltetel;
    // Handled the same way as the favored and constant boxes.
    r.Allapot = MobAllapotBox->isChecked() ? 1 : 0;
    if (r.Allapot && !mobMegjelenites()) {
        r.Allapot = 0;
        NemErtFelt(MobAllapotBox);
    }
    CBAction(MobAllapotBox, Panel12, true);
    feltetelValtozott();
}

void TFeltetelek::MobAllapotBoxEnter()
{
    // Only a ticked box that no longer fits the selection is switched off. Unlike the click
    // handler, it does not run feltetelValtozott.
    if (!MobErtelmezheto(eloszlasKornyezet()) && MobAllapotBox->isChecked()) {
        Allapot.Feltetelek->MobFeltetel.Allapot = 0;
        NemErtFelt(MobAllapotBox);
        CBAction(MobAllapotBox, Panel12, true);
    }
}

void TFeltetelek::MobValtozas()
{
    if (betoltes_) return;
    TCsoportFeltetel& r = Allapot.Feltetelek->MobFeltetel;
    // No field is named: mobMegjelenites normalizes the record as it displays it.
    r.Meret = MobSzamaiEdit->value();
    r.TalalatMax = MobTalalatMaxEdit->value();
    mobMegjelenites();
    feltetelValtozott();
}

void TFeltetelek::MobSzamaiEditDblClick()
{
    // The double-click value comes from CsoportMeretDupla within the edit's own current range; the
    // fixed edit works the same way.
    MobSzamaiEdit->setValue(
        CsoportMeretDupla(MobSzamaiEdit->value(), {MobSzamaiEdit->minimum(), MobSzamaiEdit->maximum()}));
}

void TFeltetelek::FixAllapotBoxClick()
{
    TCsoportFeltetel& r = Allapot.Feltetelek->FixFeltetel;
    // The fixed counterpart of MobAllapotBoxClick.
    r.Allapot = FixAllapotBox->isChecked() ? 1 : 0;
    if (r.Allapot && !fixMegjelenites()) {
        r.Allapot = 0;
        NemErtFelt(FixAllapotBox);
    }
    CBAction(FixAllapotBox, Panel11, true);
    feltetelValtozott();
}

void TFeltetelek::FixAllapotBoxEnter()
{
    // The fixed counterpart of MobAllapotBoxEnter.
    if (!FixErtelmezheto(eloszlasKornyezet()) && FixAllapotBox->isChecked()) {
        Allapot.Feltetelek->FixFeltetel.Allapot = 0;
        NemErtFelt(FixAllapotBox);
        CBAction(FixAllapotBox, Panel11, true);
    }
}

void TFeltetelek::FixValtozas()
{
    if (betoltes_) return;
    TCsoportFeltetel& r = Allapot.Feltetelek->FixFeltetel;
    r.Meret = FixSzamaiEdit->value();
    r.TalalatMax = FixTalalatMaxEdit->value();
    fixMegjelenites();
    feltetelValtozott();
}

void TFeltetelek::FixSzamaiEditDblClick()
{
    FixSzamaiEdit->setValue(
        CsoportMeretDupla(FixSzamaiEdit->value(), {FixSzamaiEdit->minimum(), FixSzamaiEdit->maximum()}));
}

bool TFeltetelek::szamcsoportMegjelenites()
{
    TSzamcsoportokFeltetel& r = Allapot.Feltetelek->SzamcsoportokFeltetel;
    // Normalizes the groups record for the group shown, then reads that group's values into the
    // four edits.
    const SzamcsoportNezet v = SzamcsoportNormalizalas(r, aktSzamcsoport_, eloszlasKornyezet());
    if (v.Ervenytelen) return false;
    const TCsoport& c = r.Csoport[static_cast<std::size_t>(aktSzamcsoport_ - 1)];
    ertek(DbSzamcsoportEdit, v.Db, r.Db);
    // The group edit shows aktSzamcsoport_, the form's own choice, not a record field.
    ertek(AktSzamcsoportEdit, v.Akt, aktSzamcsoport_);
    ertek(AktSzamcsoportElsoEdit, v.Elso, c.ElsoIndex);
    ertek(AktSzamcsoportUtolsoEdit, v.Utolso, c.UtolsoIndex);
    ertek(AktSzamcsoportMinEdit, v.TalalatMin, c.TalalatMin);
    ertek(AktSzamcsoportMaxEdit, v.TalalatMax, c.TalalatMax);
    SzamcsoportMinLabel->setText(q(v.MinLabel));
    AktSzamcsoportElsoEdit->setToolTip(tipp(v.PozicioTipp));
    AktSzamcsoportUtolsoEdit->setToolTip(tipp(v.PozicioTipp));
    DbSzamcsoportEdit->setToolTip(tipp(v.DbTipp));
    SzamcsoportokMindenGomb->setToolTip(
        tipp(" Minden kijelölt számcsoport találati arányainak értékadása, \r\n az aktuálisan beállított minimum és "
             "maximum értékek szerint. "));
    // Follows the same marker rule as the favored panel.
    Panel3IL->setVisible(r.Allapot && !Allapot.Jelzok->Novekvo);
    Panel3IL->setToolTip(tipp(kNemNovekvoTipp));
    return true;
}

void TFeltetelek::SzamcsoportAllapotBoxClick()
{
    TSzamcsoportokFeltetel& r = Allapot.Feltetelek->SzamcsoportokFeltetel;
    r.Allapot = SzamcsoportAllapotBox->isChecked() ? 1 : 0;
    // Each tick or untick starts again at the first group.
    aktSzamcsoport_ = 1;
    if (r.Allapot && !szamcsoportMegjelenites()) {
        r.Allapot = 0;
        NemErtFelt(SzamcsoportAllapotBox);
    }
    if (!r.Allapot) Panel3IL->setVisible(false);
    CBAction(SzamcsoportAllapotBox, Panel16, true);
    feltetelValtozott();
}

void TFeltetelek::SzamcsoportValtozas(SzamcsoportMezo mezo)
{
    if (betoltes_) return;
    TSzamcsoportokFeltetel& r = Allapot.Feltetelek->SzamcsoportokFeltetel;
    // The group count is written at every change.
    r.Db = DbSzamcsoportEdit->value();
    if (mezo == SzamcsoportMezo::Akt) {
        // Another group is shown: its own values are loaded, nothing is written.
        aktSzamcsoport_ = AktSzamcsoportEdit->value();
    } else if (mezo != SzamcsoportMezo::Db) {
        // Writes the four edits into the group shown, with its number clamped to 1..10: 0 writes
        // group 1 and 12 writes group 10.
        TCsoport& c = r.Csoport[static_cast<std::size_t>(std::clamp(aktSzamcsoport_, 1, 10) - 1)];
        c.ElsoIndex = AktSzamcsoportElsoEdit->value();
        c.UtolsoIndex = AktSzamcsoportUtolsoEdit->value();
        c.TalalatMin = AktSzamcsoportMinEdit->value();
        c.TalalatMax = AktSzamcsoportMaxEdit->value();
    }
    // The moved field guides the normalization; the redisplay then shows the group that
    // aktSzamcsoport_ names.
    SzamcsoportNormalizalas(r, aktSzamcsoport_, eloszlasKornyezet(), mezo);
    szamcsoportMegjelenites();
    feltetelValtozott();
}

void TFeltetelek::AktSzamcsoportElsoEditDblClick()
{
    // The number groups use the same double-click rules as the favored positions.
    AktSzamcsoportElsoEdit->setValue(
        ElsoPozicioDupla(AktSzamcsoportElsoEdit->value(), AktSzamcsoportUtolsoEdit->value()));
}

void TFeltetelek::AktSzamcsoportUtolsoEditDblClick()
{
    AktSzamcsoportUtolsoEdit->setValue(UtolsoPozicioDupla(
        AktSzamcsoportElsoEdit->value(), AktSzamcsoportUtolsoEdit->value(), Allapot.Listak->KijeloltFoSzamDb));
}

void TFeltetelek::SzamcsoportokMindenGombClick()
{
    TSzamcsoportokFeltetel& r = Allapot.Feltetelek->SzamcsoportokFeltetel;
    // Gives every selected group the minimum and maximum now shown, through SzamcsoportokMinden,
    // then redisplays the current group.
    SzamcsoportokMinden(r, AktSzamcsoportMinEdit->value(), AktSzamcsoportMaxEdit->value());
    szamcsoportMegjelenites();
    feltetelValtozott();
}
