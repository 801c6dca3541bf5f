/*
 * A dialog that computes one statistic at a time on a worker thread and shows it either as a
 * horizontally scrolling bar chart or as a text report. StatisztikaKeszites snapshots the inputs
 * into a FutasBemenet, disables the other windows and starts the run through Megszakitas. The
 * run's end handler stores the result in the shared cache (statMasolat) only when the data-change
 * counter torlesek_ did not move meanwhile, and then StatisztikaKeszitesVege picks the layout.
 * mod_ drives painting, mouse handling and sizing: 0 is a blank box, 1 the progress band, 2 the
 * chart, 3 the text report. Signals of the variation and draws controllers drop cached results,
 * and some of them also close or refresh the window.
 */
#include "statistics/ui/statisztika.h"
#include "platform/utvonal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/settings.h"
#include "app/shell_state.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/ablak_segedek.h"
#include "app/ui/megszakitas.h"
#include "app/ui/program.h"
#include "app/ui/sugo.h"
#include "app/ui/uzenetek.h"
#include "app/main_menu.h"
#include "conditions/markers.h"
#include "draws/ui/huzasok_vezerlo.h"
#include "platform/taskbar_progress.h"
#include "statistics/chart_hints.h"
#include "statistics/ui/diagram_festes.h"
#include "statistics/line_stats_engine.h"
#include "statistics/neighbour_stats.h"
#include "statistics/number_set_stats.h"
#include "tickets/number_statistics.h"
#include "variation/generation_run.h"
#include "variation/ui/variacio_vezerlo.h"

using namespace kvx;

namespace {

// Shorthand for the std::string to QString conversion used for every text coming from the
// statistics code.
QString q(const std::string& s) { return kvx::UtvonalQ(s); }

// The tip shown on opening while settings().UzenetekLog[10] is set (see showEvent).
const char* const kTipp10 =
    "A statisztikai adatok gyűjtése a háttérben történik.\r\nLeállíthatja a folyamatot, ha a Kilépés menüpontra "
    "kattint.\r\n\r\nAz alábbi statisztikák esetében kétszer kattintva a diagram kiválasztott elemére, a program "
    "kijelöli/törli az aktuális számot - a váltóbillentyűk használatával a fix és az állandó számokat:\r\n  - "
    "Főszelvény statisztikák\r\n  - Variáció számainak gyakorisági eloszlása\r\n  - Szomszédos számok tételes "
    "kimutatása\r\n  - Számkészletek\r\n\r\nA diagram aktuális eleme fölé húzva az egérkurzort:\r\n- ha nyomva "
    "tartja a SHIFT + CTRL billentyűket majd kétszer kattint, a listában utoljrára előforduló esetre (húzásra) "
    "pozicionál a program \r\n- a súgóbuborék további információkat jelenít meg\r\n\r\nA számsorokat érintő "
    "statisztikák csak a törzsszámokat vizsgálják.\r\n\r\nA diagramok és a program főablakának méretétől függően "
    "módosíthatja a Statisztika ablak szélességét - az egér görgőjével vízszintesen görgetheti az ablak tartalmát.";

// The tip shown after a distribution or consecutive-lines chart while settings().UzenetekLog[11]
// is set.
const char* const kTipp11 =
    "Kiválasztható tartományok maximuma: 10 000\r\n\r\nA több száz elemből álló diagramok könnyebb "
    "áttekinhetősége érdekében, aktiválja a Mikro opciót.";

const QColor kHaladasSzin(0, 102, 153);

// Rounds to nearest with halves away from zero, as in the painting code.
int kerek(double v) { return static_cast<int>(std::lround(v)); }

// What one run computes with, taken on the GUI thread before it starts.
struct FutasBemenet {
    // The worker gets this through a shared_ptr captured by both the work and the end handler. The
    // worker fills Eredmeny, Mutat, Azonos, Tulajdonsagok and the tables in Helyi, and the end
    // handler reads them on the GUI thread after the run.
    int Tag = 0;
    StatMasolat Helyi;          // the slot and the tables the run may read
    GyakorisagBemenet Gyakorisag;
    SzamsorBejarasBemenet Bejaras;
    NumberingDims Dims;
    // The number of ordinals of the full numbering for the line-ordinal statistics. It is
    // TeljesMeret when that is known, otherwise computed from Dims (0 when the size is
    // unavailable).
    std::int64_t N = 0;
    // Index of the chosen range or position, always clamped into the valid choices, with 0 when
    // none is valid.
    std::int32_t Valasztas = 0;
    std::shared_ptr<const SorszamTablak> Sorszam;
    std::shared_ptr<const TTombInt2D> Szamkeszlet;
    std::shared_ptr<const SzomszedosEredmeny> Szomszed;
    // Draw range for tags 1 and 2, whose worker computes the draw statistics itself.
    std::int32_t FoElso = 1, FoUtolso = 0;
    SzamsorBemenet Szamsor;     // even/odd, repetition, events
    TalalatiAranyBemenet Talalat;  // hit ratios
    SzamTulajdonsagok Tulajdonsagok;
    AzonosLista Azonos;
    bool AzonosUj = false;      // the hit ratios were computed, not loaded
    StatEredmeny Eredmeny;
    bool Mutat = false;         // not cancelled: show and store
};

// The computation of a statistic of the line-counting and hit-ratio
// families; false for the others.
bool SzamsorSzamitas(FutasBemenet& be, StatMasolat& c, const DrawsState& d, const VariacioSorForras& src,
                     StatFutas& f)
{
    // Tags 4 and 12 are the hit-ratio family. AzonosUj is decided before the computation: it is
    // true only when the slot held no kept result, so the computation did not load the list.
    switch (be.Tag) {
    case 4:
    case 12:
        be.AzonosUj = !c.Van(be.Tag);
        be.Mutat = TalalatiAranyok(be.Tag, c, be.Talalat, d, src, f, be.Eredmeny, be.Azonos);
        return true;
    case 5: case 6: case 7: case 10: case 11: case 13:
        be.Mutat = SzamsorTulajdonsagStatisztika(be.Tag, c, be.Szamsor, d, src, f, be.Eredmeny, be.Tulajdonsagok);
        return true;
    default:
        return false;
    }
}

}  // namespace

TDiagramDoboz::TDiagramDoboz(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking delivers moves without a pressed button, which the bar hints need. The
    // opaque-paint attribute holds because paintEvent always covers the whole area.
    setObjectName(QStringLiteral("SelectionSortBox"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDiagramDoboz::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The owner sets Festes to its own painter. Until then the box is plain white.
    if (Festes)
        Festes(p);
    else
        p.fillRect(rect(), Qt::white);
}

void TDiagramDoboz::mouseMoveEvent(QMouseEvent* e)
{
    // Keeps the last position for the owner before forwarding it. The event filter also updates it
    // for moves over the marker label.
    UtolsoEger = e->position().toPoint();
    emit egerMozgas(UtolsoEger);
}

void TDiagramDoboz::mouseDoubleClickEvent(QMouseEvent* e)
{
    UtolsoEger = e->position().toPoint();
    emit duplaKattintas(UtolsoEger);
}

TStatisztika::TStatisztika(VariacioVezerlo& variacio, HuzasokVezerlo& huzasok, QWidget* parent)
    : QDialog(parent), variacio_(variacio), huzasok_(huzasok)
{
    setObjectName(QStringLiteral("Statisztika"));
    FormCreate();
}

TStatisztika::~TStatisztika()
{
    // A run still going stops at its next line; its end finds no window.
    futas_->Leallitas();
}

void TStatisztika::FormCreate()
{
    setWindowTitle(QStringLiteral(" Statisztika"));
    kvx::Sugo::KontextusBeallitas(this, kvx::kSugoStatisztika);
    const int betu = settings().BetuMeret;
    // Font size to size step: 8 → 0, 10 → 1, 12 → 2, clamped to 0..6.
    const int meretIndex = std::clamp((betu - 8) / 2, 0, 6);
    // The base width grows 105 px per step up to step 1 and 210 px per step after. For example,
    // step 1 gives 1020, step 2 gives 915 + 105 × 3 = 1230, and step 6 gives 2070.
    alapSzelesseg_ = meretIndex <= 1 ? 915 + 105 * meretIndex : 915 + 105 * (2 * meretIndex - 1);

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);
    MainMenu2 = new QMenuBar(this);
    MainMenu2->setObjectName(QStringLiteral("MainMenu2"));
    fo->setMenuBar(MainMenu2);
    SelectionSortBox = new TDiagramDoboz(this);
    // The paint box delegates all painting to SelectionSortBoxPaint, which branches on mod_.
    SelectionSortBox->Festes = [this](QPainter& p) { SelectionSortBoxPaint(p); };
    connect(SelectionSortBox, &TDiagramDoboz::duplaKattintas, this, &TStatisztika::SelectionSortBoxDblClick);
    connect(SelectionSortBox, &TDiagramDoboz::egerMozgas, this, &TStatisztika::SelectionSortBoxMouseMove);
    // The chart scrolls up and down where the area under the main window's
    // toolbar cannot hold the window whole: the controls under it stay in
    // sight.
    diagramTer_ = new TartalomGorgeto(SelectionSortBox, 3, this);
    diagramTer_->setObjectName(QStringLiteral("DiagramTer"));
    // Chart mode first: the scroll area starts with its default policy, so this call applies the
    // settings rather than returning early.
    diagramTerBeallitas(false);
    fo->addWidget(diagramTer_, 1);
    // A 1×1 label on the paint box, shown only in nano mode as the carrier of a bar's hint. Its
    // mouse events are redirected to the paint box by eventFilter.
    StaticText1 = new QLabel(SelectionSortBox);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFixedSize(1, 1);
    StaticText1->setAutoFillBackground(true);
    StaticText1->setMouseTracking(true);
    StaticText1->installEventFilter(this);
    SelectionSortBox->installEventFilter(this);
    StaticText1->hide();
    // Each value change goes through ScrollBar1Change, which snaps it to whole columns before
    // repainting.
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TStatisztika::ScrollBar1Change);
    fo->addWidget(ScrollBar1);
    PanelEpites();
    fo->addWidget(Panel2);
    const QColor szin = MainMenu2->palette().color(QPalette::ButtonText);
    // Four pictures, indexed [chart?][kept?], drawn in the menu bar's button text colour.
    // MenuEpites and MenuKepek pick from them.
    for (int diagram : {0, 1})
        for (int kesz : {0, 1})
            kepek_[diagram][kesz] =
                StatMenuKep(diagram ? (kesz ? kKepDiagramKesz : kKepDiagram) : (kesz ? kKepSzovegesKesz : kKepSzoveges),
                            szin);
    MenuEpites();

    // A one-second timer that refreshes the progress percentage. It is handed to Megszakitas with
    // each run.
    Timer3 = new QTimer(this);
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &TStatisztika::Timer3Timer);

    // The chart height is the base width divided by 2.36. For example, 1020 / 2.36 ≈ 432.2 gives
    // 432.
    SelectionSortBox->setFixedHeight(kerek(alapSzelesseg_ / 2.36));
    // The option panel is 2.55 font lines high. panelSorai doubles it when the controls need two
    // rows.
    panelMagassag_ = kerek(QFontMetrics(font()).height() * 5.1 / 2);
    Panel2->setFixedHeight(panelMagassag_);
    Panel2->installEventFilter(this);
    setMinimumWidth(minimalisSzelesseg());
    resize(alapSzelesseg_, sizeHint().height());
    // The first chart comes in the default width.
    diagramSzelesseg_ = alapSzelesseg_;
    // The scroll bar and the options exist only for a chart and are hidden until one is shown.
    ScrollBar1->hide();
    Panel2->hide();

    // The cache follows the data behind it; a window showing the lines'
    // figures closes when the lines go, are edited or are made anew.
    for (auto jel : {&VariacioVezerlo::torles, &VariacioVezerlo::szerkesztesElott, &VariacioVezerlo::futasIndul})
        connect(&variacio_, jel, this, [this] {
            VMasolatTorles();
            // StatForras 1 is the variation source, so only a window showing variation figures
            // closes.
            if (isVisible() && v_.StatForras == 1)
                KilepesClick();
        });
    // A plain change of the variation only drops the cache, without closing or refreshing.
    connect(&variacio_, &VariacioVezerlo::valtozott, this, &TStatisztika::VMasolatTorles);
    connect(&huzasok_, &HuzasokVezerlo::lezaras, this, [this] {
        AMasolatTorles();
        A1MasolatTorles();
        // StatForras 0 is the draws source, so closing the draws closes only a window fed by them.
        if (isVisible() && v_.StatForras == 0)
            KilepesClick();
    });
    connect(&huzasok_, &HuzasokVezerlo::betoltve, this, [this] {
        AMasolatTorles();
        A1MasolatTorles();
    });
    connect(&huzasok_, &HuzasokVezerlo::valtozott, this, [this] {
        AMasolatTorles();
        A1MasolatTorles();
    });
    // Mode 1 is the main-ticket range and refreshes a visible statistic of tags 1 to 3. Mode 3 is
    // the database range and refreshes a statistic whose slot belongs to the database page. Other
    // modes do nothing.
    connect(&huzasok_, &HuzasokVezerlo::tartomanyokValtoztak, this, [this](int mod) {
        if (mod == 1) {
            A1MasolatTorles();
            if (isVisible() && formTag_ <= 2)
                StatisztikaAktiv(false);
        } else if (mod == 3) {
            AMasolatTorles();
            if (isVisible() && SlotOldala(formTag_) == StatOldal::Adatbazis)
                StatisztikaAktiv(false);
        }
    });
}

void TStatisztika::MenuEpites()
{
    const QString nemElerheto = QString::fromUtf8(kNemElerheto);
    // Builds one menu from its item list. Every created action is registered in pontok_ under its
    // tag and carries the tag as its data.
    auto epit = [&](StatMenu m, const QString& felirat) {
        QMenu* menu = MainMenu2->addMenu(felirat);
        menu->setToolTipsVisible(true);
        for (std::int32_t tag : StatMenuPontok(m)) {
            // The separators hidden in the menu's layout are shown too: they
            // set "Számpárok" apart from the line charts above it.
            if (tag == kElvalaszto || tag == kRejtettElvalaszto) {
                menu->addSeparator();
                continue;
            }
            QAction* a = nullptr;
            // The range items emit tartomanyKerve with 1 for the main ticket and 3 for the
            // database, the modes the range handler in FormCreate answers.
            if (tag == kFoszelvenyTartomany || tag == kAdatbazisTartomany) {
                a = menu->addAction(QStringLiteral("Húzások száma"));
                const QString t = QStringLiteral(" Húzások számának (keresési tartomány) beállítása ");
                a->setToolTip(t);
                a->setStatusTip(t);
                // The same keys as the main window's two range items.
                if (const FomenuPont* p = FomenuPontKeres(tag == kFoszelvenyTartomany ? ParancsId::Hzsokszma1 : ParancsId::Hzsokszma2))
                    a->setShortcut(QKeySequence(QString::fromUtf8(p->Gyorsbillentyu)));
                const int mod = tag == kFoszelvenyTartomany ? 1 : 3;
                connect(a, &QAction::triggered, this, [this, mod] { emit tartomanyKerve(mod); });
            } else if (tag >= kAdatbazisReset) {
                a = menu->addAction(QStringLiteral("Reset"));
                const char* t = tag == kVariacioReset    ? " Variáció - tárolt statisztikai adatok törlése "
                                : tag == kAdatbazisReset ? " Adatbázis - tárolt statisztikai adatok törlése  "
                                                         : " Főszelvény - tárolt statisztikai adatok törlése ";
                a->setToolTip(QString::fromUtf8(t));
                a->setStatusTip(QString::fromUtf8(t));
                a->setEnabled(false);
                connect(a, &QAction::triggered, this, [this, tag] { Reset1Click(tag); });
            } else {
                const StatLeiras* l = StatLeirasTag(tag);
                a = menu->addAction(QString::fromUtf8(l->Felirat));
                // Statistics not built yet stay disabled and say so.
                a->setEnabled(l->Kesz);
                a->setToolTip(l->Kesz ? QString() : nemElerheto);
                a->setStatusTip(l->Kesz ? QString() : nemElerheto);
                // Only tags 1 and 2 are checkable. StatisztikaKeszites checks whichever of them is
                // shown.
                if (tag <= 2)
                    a->setCheckable(true);
                // Starts with the plain picture. MenuKepek swaps in the kept one once the
                // statistic is cached.
                a->setIcon(kepek_[l->Diagram ? 1 : 0][0]);
                connect(a, &QAction::triggered, this, [this, tag] { StatisztikaKeszites(tag); });
            }
            a->setData(tag);
            pontok_[tag] = a;
        }
        return menu;
    };
    Fszelvny1 = epit(StatMenu::Foszelveny, QStringLiteral("     Főszelvény     "));
    Fszelvny1->setObjectName(QStringLiteral("Fszelvny1"));
    Varici1 = epit(StatMenu::Variacio, QStringLiteral("     Variáció     "));
    Varici1->setObjectName(QStringLiteral("Varici1"));
    Adatbzis1 = epit(StatMenu::Adatbazis, QStringLiteral("     ") + q(adatbazisFajta().AdatbazisFelirat) +
                                              QStringLiteral("     "));
    Adatbzis1->setObjectName(QStringLiteral("Adatbzis1"));
    // The main-ticket statistics' captions and hints are the main window's.
    for (const auto& [tag, tipp] : {std::pair<int, const char*>{1, " Hányszor húzták a számokat "},
                                    std::pair<int, const char*>{2, " Hány húzás óta nem sorsolták a számokat "}}) {
        pontok_[tag]->setToolTip(QString::fromUtf8(tipp));
        pontok_[tag]->setStatusTip(QString::fromUtf8(tipp));
    }
    // Leaves through close(), so closeEvent cancels a run.
    Kilepes = MainMenu2->addAction(QStringLiteral("     Kilépés     "));
    Kilepes->setObjectName(QStringLiteral("Kilepes"));
    connect(Kilepes, &QAction::triggered, this, &TStatisztika::KilepesClick);
}

void TStatisztika::PanelEpites()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // A direction-switchable box layout: the check boxes and combo in one row and the buttons in
    // another, placed side by side or stacked by panelSorai.
    panelSorok_ = new QBoxLayout(QBoxLayout::LeftToRight, Panel2);
    panelSorok_->setContentsMargins(6, 2, 6, 2);
    auto* sor = new QHBoxLayout;
    sor->setContentsMargins(0, 0, 0, 0);
    auto* gombSor = new QHBoxLayout;
    gombSor->setContentsMargins(0, 0, 0, 0);
    panelSorok_->addLayout(sor, 1);
    panelSorok_->addLayout(gombSor);
    panelDobozok_ = sor;
    panelGombok_ = gombSor;
    // Every control of the panel has its own help topic for "Mi ez?".
    auto doboz = [&](QCheckBox*& cb, const char* nev, const QString& felirat, int tag, bool be, int sugo) {
        cb = new QCheckBox(felirat, Panel2);
        cb->setObjectName(QString::fromUtf8(nev));
        cb->setChecked(be);
        kvx::Sugo::KontextusBeallitas(cb, sugo);
        sor->addWidget(cb);
        // Each box passes its own sender code to Start. Codes 1, 7 and 8 (Zoom, Mikro, nano) also
        // scroll the chart back to its start.
        connect(cb, &QCheckBox::clicked, this, [this, tag] { Start(tag); });
    };
    doboz(ZoomCheckBox, "ZoomCheckBox", QStringLiteral(" Zoom"), 1, false, kvx::kSugoStatZoom);
    doboz(InverzCheckBox, "InverzCheckBox", QStringLiteral(" Inverz"), 2, false, kvx::kSugoStatInverz);
    doboz(MindCheckBox, "MindCheckBox", QStringLiteral(" Mind"), 3, true, kvx::kSugoStatMind);
    doboz(MicroCheckBox, "MicroCheckBox", QStringLiteral("Mikro"), 7, false, kvx::kSugoStatMikro);
    doboz(NanoCheckBox, "NanoCheckBox", QStringLiteral("nano"), 8, false, kvx::kSugoStatNano);
    doboz(ElmeletiCheckBox, "ElmeletiCheckBox", QStringLiteral(" Elméleti"), 4, true, kvx::kSugoStatElmeleti);
    doboz(TenylegesCheckBox, "TenylegesCheckBox", QStringLiteral(" Tényleges"), 5, true, kvx::kSugoStatTenyleges);
    doboz(TimeCheckBox, "TimeCheckBox", QStringLiteral(" Húzás"), 6, false, kvx::kSugoStatHuzas);
    SzomszedosSzamokCB = new QComboBox(Panel2);
    SzomszedosSzamokCB->setObjectName(QStringLiteral("SzomszedosSzamokCB"));
    kvx::Sugo::KontextusBeallitas(SzomszedosSzamokCB, kvx::kSugoStatValaszto);
    SzomszedosSzamokCB->hide();
    // Wide enough for its longest item ("2 szomszédos szám ").
    SzomszedosSzamokCB->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sor->addWidget(SzomszedosSzamokCB);
    // Another number of ranges: the counts are kept, only the chart changes.
    connect(SzomszedosSzamokCB, &QComboBox::activated, this, [this] {
        // Ignored while a run is going, so a choice cannot start a second run.
        if (fut_)
            return;
        // In a shown neighbour chart, a chain length only rebuilds the model from the result
        // already held. Entry 0 ("Tételes"), a choice before the chart is shown, and the
        // line-ordinal and number-set statistics all recompute through StatisztikaKeszites.
        if (v_.SzomszedosDiagramStat && SzomszedosSzamokCB->currentIndex() > 0 && mod_ == 2) {
            // A chain length only changes the view of the counts; the new
            // view is shown from its start.
            modell_.Ujrakezdes(szomszedosNezet(eredmeny_.SortArray));
            ScrollBar1->setValue(0);
            Start(0);
        } else if (SorszamStatTag(formTag_) || SzamkeszletStatTag(formTag_) || v_.SzomszedosDiagramStat) {
            StatisztikaKeszites(formTag_);
        }
        // Focus goes back to Inverz when it is usable, leaving the combo.
        if (InverzCheckBox->isVisibleTo(this) && InverzCheckBox->isEnabled())
            InverzCheckBox->setFocus();
    });
    sor->addStretch(1);
    auto gomb = [&](QToolButton*& b, const char* nev, const QString& felirat, const QString& tipp, int sugo) {
        b = new QToolButton(Panel2);
        b->setObjectName(QString::fromUtf8(nev));
        b->setText(felirat);
        b->setToolTip(tipp);
        kvx::Sugo::KontextusBeallitas(b, sugo);
        gombSor->addWidget(b);
    };
    gomb(EredetiGomb, "EredetiGomb", QStringLiteral("Eredeti"), QStringLiteral(" Eredeti sorrend "), kvx::kSugoStatSorrend);
    gomb(NovekvoGomb, "NovekvoGomb", QStringLiteral("Növekvő"), QStringLiteral(" Növekvő sorrend "), kvx::kSugoStatSorrend);
    gomb(CsokkenoGomb, "CsokkenoGomb", QStringLiteral("Csökkenő"), QStringLiteral(" Csökkenő sorrend "),
         kvx::kSugoStatSorrend);
    // Sort order codes are 0 original, 1 ascending and 2 descending. They are stored in
    // opciok_.Rendezes and applied by redrawing.
    connect(EredetiGomb, &QToolButton::clicked, this, [this] { EredetiGombClick(0); });
    connect(NovekvoGomb, &QToolButton::clicked, this, [this] { EredetiGombClick(1); });
    connect(CsokkenoGomb, &QToolButton::clicked, this, [this] { EredetiGombClick(2); });
    gomb(SpeedButton1, "SpeedButton1", QStringLiteral("<>"), QStringLiteral(" Szélesség a főablakhoz "),
         kvx::kSugoStatFoablakSzelesseg);
    gomb(SpeedButton2, "SpeedButton2", QStringLiteral("><"), QStringLiteral(" Alapértelmezett szélesség "),
         kvx::kSugoStatAlapSzelesseg);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        resize(alapSzelesseg_, height());
        AblakElhelyezese(this, true);
    });
    // Matches the parent's width less 30 px, never below the minimum, and starts 15 px in from the
    // parent's left. The vertical position is kept. Without a parent nothing happens.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (QWidget* f = parentWidget()) {
            resize(std::max(minimumWidth(), f->width() - 30), height());
            move(f->x() + 15, y());
        }
    });
}

QAction* TStatisztika::MenuPont(int tag) const
{
    // Returns nullptr for a tag that has no action.
    const auto it = pontok_.find(tag);
    return it == pontok_.end() ? nullptr : it->second;
}

StatKornyezet TStatisztika::kornyezet() const
{
    Program& p = Program::aktualis();
    StatKornyezet k;
    k.Jatek = p.Jatek;
    HuzSzamaState& r = p.HuzSzama;
    // The per-page row counts and extra-number counts are read only with a loaded database.
    // Otherwise they keep StatKornyezet's defaults.
    if (p.Huzasok.AdatbazisBetoltve) {
        k.FoSorok = GetAktHuzSzama(r, p.Huzasok, p.Jatek, 0);
        k.FoPlusz = r.GetAktPluszSzam(0);
        k.AdbSorok = GetAktHuzSzama(r, p.Huzasok, p.Jatek, 1);
        k.AdbPlusz = r.GetAktPluszSzam(1);
    }
    k.FoElso = r.GetHuzSzamaElso();
    // The last row of each range is clamped to the number of draws actually loaded.
    k.FoUtolso = std::min(r.GetHuzSzamaUtolso(), p.Huzasok.HuzasokSzama);
    k.AdbElso = r.GetLHuzSzamaElso();
    k.AdbUtolso = std::min(r.GetLHuzSzamaUtolso(), p.Huzasok.HuzasokSzama);
    k.BontSzelvszam = p.Tar.BontSzelvszam;
    k.HuzasSzamsorVariacio = p.Feltetelek.HuzasSzamsorVariacio;
    k.FixSzamDb = p.Szamok.FixSzamDb();
    k.VariacioMeret = p.Szamok.VariacioMeret;
    k.VariacioFoMeret = p.Szamok.VariacioFoMeret;
    k.KijeloltPluszSzamDb = p.Szamok.KijeloltPluszSzamDb;
    k.ABSZ = p.Tar.ABSZ;
    k.HuzasMeret = p.Jatek.HuzottFoSzamok;
    // Lines of the game's full variation, in the numbering the line
    // distribution uses for the draws.
    k.TeljesVariacioMeret = static_cast<std::int64_t>(fullVariationSize(gameNumberingDims(p.Jatek)).value_or(0));
    // The expected values of a variation hold for a selection of
    // neighbouring numbers only.
    SzamJelzok j;
    // The selection's ordering flags are computed here only to learn whether the selected numbers
    // are non-neighbouring.
    GetSzamsorRendezes(j, p.Szamok, p.Jatek, 0);
    k.KijeloltNemSzomszedos = j.KijeloltNemSzomszedos;
    return k;
}

void TStatisztika::MunkavaltozokBeallitasa()
{
    // v_ is derived from formTag_ and kornyezet_, so kornyezet_ must be refreshed before this is
    // called.
    v_ = kvx::MunkavaltozokBeallitasa(formTag_, kornyezet_);
}

void TStatisztika::menukAllapota(bool futas)
{
    // During a run every statistics menu is off. The main-ticket and database menus need a loaded
    // database, and the variation menu needs a non-empty breakdown matrix.
    const bool adatbazis = draws().AdatbazisBetoltve;
    Fszelvny1->setEnabled(!futas && adatbazis);
    Adatbzis1->setEnabled(!futas && adatbazis);
    Varici1->setEnabled(!futas && variationStore().BontMatrixMeret > 0 && variationStore().BontSzelvszam > 0);
    // Each reset item is on only when its menu is usable and its page holds at least one stored
    // result.
    MenuPont(kVariacioReset)->setEnabled(Varici1->isEnabled() && statMasolat().OldalonVan(StatOldal::Variacio));
    MenuPont(kAdatbazisReset)->setEnabled(Adatbzis1->isEnabled() && statMasolat().OldalonVan(StatOldal::Adatbazis));
    MenuPont(kFoszelvenyReset)->setEnabled(Fszelvny1->isEnabled() && statMasolat().OldalonVan(StatOldal::Foszelveny));
    MenuKepek();
}

void TStatisztika::MenuKepek()
{
    // A statistic whose result is kept shows it; a drop puts the plain
    // picture back.
    const StatMasolat& c = statMasolat();
    // Separators, range items and resets have no description and keep no picture.
    for (const auto& [tag, a] : pontok_)
        if (const StatLeiras* l = StatLeirasTag(tag))
            a->setIcon(kepek_[l->Diagram ? 1 : 0][c.Van(tag) ? 1 : 0]);
}

void TStatisztika::panelSorai(int legszelesebb)
{
    // Measured on the captions, fonts and items the controls have now (the
    // layouts learn of a change only when they are laid out again), with
    // the fonts they will be shown with.
    Panel2->ensurePolished();
    // Sums the minimum widths of the visible controls of one row and adds the layout spacing
    // between them. For example, three controls of 80 px with spacing 6 give 252.
    const auto sorSzelesseg = [](const QBoxLayout* l) {
        int w = 0, db = 0;
        for (int i = 0; i < l->count(); ++i) {
            const QWidget* c = l->itemAt(i)->widget();
            if (!c || c->isHidden())
                continue;
            w += std::max(c->minimumSizeHint().width(), c->minimumWidth());
            ++db;
        }
        return w + std::max(0, db - 1) * std::max(0, l->spacing());
    };
    const QMargins m = panelSorok_->contentsMargins();
    // The width of a single row: the margins, both rows' widths (each at least its layout's own
    // minimum) and the spacing between them.
    const int egySor = m.left() + m.right() +
                       std::max(panelDobozok_->minimumSize().width(), sorSzelesseg(panelDobozok_)) +
                       panelSorok_->spacing() +
                       std::max(panelGombok_->minimumSize().width(), sorSzelesseg(panelGombok_));
    const bool ket = egySor > legszelesebb;
    const QBoxLayout::Direction irany = ket ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // Nothing to do when the direction already fits, which avoids re-laying the window on every
    // call.
    if (panelSorok_->direction() == irany)
        return;
    panelSorok_->setDirection(irany);
    // The buttons stay at the right in their row of their own.
    panelSorok_->setAlignment(panelGombok_, ket ? Qt::AlignRight : Qt::Alignment());
    Panel2->setFixedHeight(ket ? 2 * panelMagassag_ : panelMagassag_);
    panelSorok_->activate();
    // The window's height is measured from its layout right after this.
    layout()->invalidate();
    layout()->activate();
}

// The panel layout's minimum width without its right margin, plus one SpeedButton2 width.
int TStatisztika::minimalisSzelesseg() const
{
    const QLayout* l = Panel2->layout();
    return l->minimumSize().width() - l->contentsMargins().right() + SpeedButton2->sizeHint().width();
}

void TStatisztika::valasztoTipp()
{
    // The combo is shown only for the neighbour, distribution, consecutive-lines and number-set
    // charts. Its hint is chosen in that priority.
    const bool lathato =
        v_.SzomszedosDiagramStat || v_.EloszlasStat || v_.EgymastKovetoSorStat || v_.SzamkeszletDiagramStat;
    SzomszedosSzamokCB->setVisible(lathato);
    if (!lathato)
        return;
    const char* t = v_.SzomszedosDiagramStat     ? " Szomszédos számok "
                    : v_.SzamkeszletDiagramStat  ? " Számkészletek "
                    : v_.EgymastKovetoSorStat    ? " Egymást követő számsorok "
                                                 : " Számsorok eloszlása ";
    SzomszedosSzamokCB->setToolTip(QString::fromUtf8(t));
}

void TStatisztika::StatisztikaKeszites(int tag)
{
    const StatLeiras* l = StatLeirasTag(tag);
    // Unknown or unfinished statistics and requests during a run are ignored.
    if (!l || !l->Kesz || fut_)
        return;
    kornyezet_ = kornyezet();
    // A refusal reason is shown as a message, and nothing is started or changed.
    if (const std::string ok = InditasElutasitas(tag, kornyezet_); !ok.empty()) {
        InformacioUzenet(q(ok));
        return;
    }
    // A new statistic starts with its own defaults of Inverz.
    if (tag != formTag_ && !fut_) {
        // Inverz is turned off for tags up to 3 and those listed. It is turned on for the second
        // list only when the Húzás box is enabled and unchecked.
        const std::int32_t ki[] = {19, 21, 22, 23, 24, 25, 28, 29, 32, 33};
        const bool kiKell = tag <= 3 || std::find(std::begin(ki), std::end(ki), tag) != std::end(ki);
        const std::int32_t be[] = {8, 9, 14, 15, 16, 17, 26, 27};
        if (InverzCheckBox->isChecked() && kiKell)
            InverzCheckBox->setChecked(false);
        else if (!InverzCheckBox->isChecked() && std::find(std::begin(be), std::end(be), tag) != std::end(be) &&
                 TimeCheckBox->isEnabled() && !TimeCheckBox->isChecked())
            InverzCheckBox->setChecked(true);
    }
    aktualisMenupont_ = tag;
    menukAllapota(false);
    // The decision may show a message, replace the tag with another one, or cancel with tag 0
    // after the menus were already refreshed.
    const InditasDontes d = TalalatiAranyDontes(tag, formTag_, kornyezet_);
    if (!d.Uzenet.empty())
        InformacioUzenet(q(d.Uzenet));
    if (d.Tag == 0)
        return;
    // The width of a shown chart is remembered before the switch, and StatisztikaKeszitesVege
    // restores it for the next chart.
    if (mod_ == 2)
        diagramSzelesseg_ = width();
    formTag_ = d.Tag;
    aktualisMenupont_ = d.Tag;
    MunkavaltozokBeallitasa();
    for (int t : {1, 2})
        MenuPont(t)->setChecked(formTag_ == t);
    setWindowTitle(q(StatAblakFelirat(formTag_, v_, adatbazisFajta().AdatbazisFelirat)));
    Adatbzis1->setTitle(QStringLiteral("     ") + q(adatbazisFajta().AdatbazisFelirat) + QStringLiteral("     "));

    // The progress layout: a narrow band with the progress text.
    mod_ = 1;
    diagramTerBeallitas(false);
    szazalek_ = 0;
    StaticText1->hide();
    eredmeny_.FinalizeSortArray();
    Panel2->hide();
    ScrollBar1->hide();
    ScrollBar1->setValue(0);
    valasztoTipp();
    // The progress band: as narrow as a chart may be, as high as its text.
    SelectionSortBox->setFixedHeight(kerek(60 * settings().BetuMeret / 8.0));
    AblakMeretBeallitas();
    fejlec_ = q(FejlecSzoveg(formTag_, v_, kornyezet_, 0, ""));
    if (!isVisible())
        show();
    SelectionSortBox->update();

    platform::SetTaskbarProgressState(2);
    // The other windows stay disabled until the end of the run, or until a failed start ends the
    // block.
    tiltas_ = AblakTiltas::MindenMasAblak(this);
    fut_ = true;
    menukAllapota(true);
    // The shared progress and cycle counters are reset before the worker can read them.
    futas_->Haladas.store(0);
    futas_->Ciklus.store(1);
    futas_->CiklusDb.store(1);
    futas_->StatisztikaFut.store(true);

    // What the worker reads: the slot and tables of this statistic, copied,
    // and the lines or draws, which no window changes while it runs.
    auto be = std::make_shared<FutasBemenet>();
    be->Tag = formTag_;
    const StatMasolat& c = statMasolat();
    // The line distribution and the steps are made by one walk: the pair's
    // slot tells the run that the kept tables still hold.
    for (const std::int32_t t : {formTag_, SorszamStatPar(formTag_)})
        if (c.Van(t)) {
            // Only kept slots are copied. The other slots stay empty, so the worker computes them.
            be->Helyi.Tablak[static_cast<std::size_t>(t)] = c.Tablak[static_cast<std::size_t>(t)];
            be->Helyi.Ertekek[static_cast<std::size_t>(t)] = c.Ertekek[static_cast<std::size_t>(t)];
        }
    be->Helyi.GyakorisagTabla = c.GyakorisagTabla;
    Program& p = Program::aktualis();
    GyakorisagBemenet& g = be->Gyakorisag;
    g.Jatek = p.Jatek;
    g.HuzasSzamsorVariacio = p.Feltetelek.HuzasSzamsorVariacio;
    g.KijeloltSzamok = p.Szamok.KijeloltSzamok;
    g.VariacioMeretFelso = p.Szamok.VariacioMeretFelso;
    // The range end is passed only for the variation source. The draws source gets 0.
    g.TartomanyUtolso = v_.StatForras == 1 ? v_.TartomanyUtolso : 0;
    SzamsorBemenet& sz = be->Szamsor;
    sz.Jatek = p.Jatek;
    sz.StatForras = v_.StatForras;
    sz.K = v_.VizsgaltSzamDb;
    sz.TartomanyElso = v_.TartomanyElso;
    sz.TartomanyUtolso = v_.TartomanyUtolso;
    sz.HuzasSzamsorVariacio = p.Feltetelek.HuzasSzamsorVariacio;
    sz.KijeloltSzamok = p.Szamok.KijeloltSzamok;
    sz.KijeloltFoSzamDb = p.Szamok.KijeloltFoSzamDb;
    TalalatiAranyBemenet& ta = be->Talalat;
    ta.Jatek = p.Jatek;
    ta.StatForras = v_.StatForras;
    ta.K = v_.VizsgaltSzamDb;
    ta.TalalatLepes = v_.TalalatLepes;
    // The fixed-number count applies only to a variation that is not built from draw lines.
    ta.FixSzamDb = v_.StatForras == 1 && !p.Feltetelek.HuzasSzamsorVariacio ? p.Szamok.FixSzamDb() : 0;
    ta.TartomanyElso = v_.TartomanyElso;
    ta.TartomanyUtolso = v_.TartomanyUtolso;
    be->FoElso = p.HuzSzama.GetHuzSzamaElso();
    be->FoUtolso = p.HuzSzama.GetHuzSzamaUtolso();
    // The change counter is captured by value. The end handler compares it with torlesek_ to tell
    // whether the data changed during the run.
    const std::uint64_t torlesek = torlesek_;
    // The draws and the variation store are passed as pointers to the live objects, not copied.
    const DrawsState* huzasok = &p.Huzasok;
    const VariationStore* tar = &p.Tar;
    if (SorszamStatTag(formTag_)) {
        be->Bejaras = SzamsorBejarasBeallitasa(v_, p.Jatek, g.HuzasSzamsorVariacio, g.KijeloltSzamok,
                                               p.Szamok.KijeloltFoSzamDb);
        be->Bejaras.SoronkentiHuzasok = true;
        // Draws and draw-line variations use the game's own numbering. Other variations are
        // numbered by positions within the selection, and the main count then excludes the extra
        // numbers.
        const bool sajat = v_.StatForras == 0 || g.HuzasSzamsorVariacio;
        be->Bejaras.Poziciok = !sajat;
        if (v_.StatForras == 0)
            be->Bejaras.Huzasok = huzasok;
        be->Dims = sajat ? gameNumberingDims(p.Jatek)
                         : variationNumberingDims(p.Szamok.KijeloltFoSzamDb,
                                                  v_.VizsgaltSzamDb - (p.Jatek.VanPluszSzam ? p.Jatek.PluszSzamDb : 0),
                                                  p.Szamok.KijeloltPluszSzamDb, p.Jatek.PluszSzamDb,
                                                  p.Jatek.VanPluszSzam);
        be->N = v_.TeljesMeret > 0 ? v_.TeljesMeret
                                   : static_cast<std::int64_t>(fullVariationSize(be->Dims).value_or(0));
        // The source's earlier ordinal tables are handed over for reuse. The end handler stores
        // back the ones the run left in be->Sorszam.
        be->Sorszam = sorszamTablak_[static_cast<std::size_t>(v_.StatForras == 1 ? 1 : 0)];
        const int i = SzomszedosSzamokCB->currentIndex();
        // The range choice is the combo index when it is valid for the table, otherwise 0, and 0
        // when there is no table.
        be->Valasztas = be->Sorszam && i >= 0 && i < static_cast<int>(be->Sorszam->Valasztek.size()) ? i : 0;
    }
    if (SzamkeszletStatTag(formTag_)) {
        be->Bejaras = SzamsorBejarasBeallitasa(v_, p.Jatek, g.HuzasSzamsorVariacio, g.KijeloltSzamok,
                                               p.Szamok.KijeloltFoSzamDb);
        be->Bejaras.Poziciok = true;
        if (v_.StatForras == 0)
            be->Bejaras.Huzasok = huzasok;
        be->Szamkeszlet = szamkeszletTablak_[static_cast<std::size_t>(v_.StatForras == 1 ? 1 : 0)];
        // The text report lists every position; the chart the one chosen.
        const int i = v_.SzamkeszletDiagramStat ? SzomszedosSzamokCB->currentIndex() : 0;
        // The position index must be below the number of examined numbers, else 0.
        be->Valasztas = i >= 0 && i < v_.VizsgaltSzamDb ? i : 0;
    }
    if (SzamsorStatTag(formTag_)) {
        be->Bejaras = SzamsorBejarasBeallitasa(v_, p.Jatek, g.HuzasSzamsorVariacio, g.KijeloltSzamok,
                                               p.Szamok.KijeloltFoSzamDb);
        if (v_.StatForras == 0)
            be->Bejaras.Huzasok = huzasok;
        be->Szomszed = szomszedosTablak_[static_cast<std::size_t>(v_.StatForras == 1 ? 1 : 0)];
    }

    MegszakitasLeiras m;
    m.Form = this;
    m.Idozito = Timer3;
    std::shared_ptr<StatFutas> futas = futas_;
    m.Munka = [futas, be, huzasok, tar](std::stop_token st) {
        // A stop request on the thread's token also stops the shared run, so the computation's
        // checks see it.
        std::stop_callback leallit(st, [futas] { futas->Leallitas(); });
        TTombInt2D aktiv;
        // Tags 1 and 2 first compute the draw statistics for the main range and keep only the
        // table that tag charts.
        if (be->Tag <= 2) {
            SzamStatisztikaState s;
            HuzasStatisztika(s, *huzasok, be->Gyakorisag.Jatek, be->FoElso, be->FoUtolso);
            aktiv = be->Tag == 1 ? std::move(s.HanyszorHuztak) : std::move(s.HanyHuzasOta);
        }
        // A view over the store's breakdown matrix. It is used as the line source for every
        // statistic family below.
        const BlokkSorForras forras(tar->FBontasMatrix, tar->BontSzelvszam, tar->BontMatrixSorHossz);
        // The line-counting and hit-ratio families finish here. The chain below handles ordinal,
        // number-set, neighbour and all remaining chart statistics, in that order.
        if (SzamsorSzamitas(*be, be->Helyi, *huzasok, forras, *futas))
            return;
        if (SorszamStatTag(be->Tag)) {
            be->Bejaras.Variacio = &forras;
            be->Mutat = SorszamStatLekerdezes(be->Tag, be->Helyi, be->Bejaras, be->Dims, be->N, be->Valasztas,
                                              be->Sorszam, *futas, be->Eredmeny);
        } else if (SzamkeszletStatTag(be->Tag)) {
            be->Bejaras.Variacio = &forras;
            be->Mutat = SzamkeszletStatLekerdezes(be->Tag, be->Helyi, be->Bejaras, be->Valasztas, be->Szamkeszlet,
                                                  *futas, be->Eredmeny);
        } else if (SzamsorStatTag(be->Tag)) {
            be->Bejaras.Variacio = &forras;
            be->Mutat = SzamsorStatLekerdezes(be->Tag, be->Helyi, be->Bejaras, *futas, be->Eredmeny, &be->Szomszed);
        } else
            be->Mutat = DiagramLekerdezes(be->Tag, be->Helyi, aktiv, forras, be->Gyakorisag, *futas, be->Eredmeny);
    };
    // The end handler captures this, but it returns when the window was destroyed meanwhile.
    QPointer<TStatisztika> ablak(this);
    m.VegeKezelo = [this, ablak, be, torlesek](bool sikeres) {
        if (!ablak)
            return;
        // Stored only when the data did not change while it ran.
        if (sikeres && be->Mutat && futas_->StatisztikaFut.load() && torlesek == torlesek_) {
            StatMasolat& c = statMasolat();
            c.Tarolas(be->Tag, be->Eredmeny);
            // Tag 3 also keeps the frequency table the run filled.
            if (be->Tag == 3)
                c.GyakorisagTabla = be->Helyi.GyakorisagTabla;
            if (SorszamStatTag(be->Tag))
                sorszamTablak_[static_cast<std::size_t>(be->Tag == 25 || be->Tag == 32 ? 1 : 0)] = be->Sorszam;
        }
        // The line properties are taken even when the result is not cached. The identical-line
        // list is replaced only when it was newly computed and shown.
        tulajdonsagok_ = be->Tulajdonsagok;
        if (be->AzonosUj && be->Mutat)
            azonos_[be->Tag == 12 ? 1 : 0] = std::move(be->Azonos);
        const std::size_t forras = SlotOldala(be->Tag) == StatOldal::Variacio ? 1 : 0;
        // A cancelled number-sets run empties its table; a finished one keeps it.
        if (SzamkeszletStatTag(be->Tag) && torlesek == torlesek_)
            szamkeszletTablak_[forras] = sikeres && be->Mutat ? be->Szamkeszlet : nullptr;
        // A neighbour build keeps the line table of its source.
        if (SzomszedosStatTag(be->Tag) && torlesek == torlesek_ && sikeres && be->Mutat)
            szomszedosTablak_[forras] = be->Szomszed;
        // The result is always taken over. A failed or cancelled run leads to
        // StatisztikaKeszitesVege(false), which shows a blank box instead.
        eredmeny_ = std::move(be->Eredmeny);
        sorszamValasztek();
        StatisztikaKeszitesVege(sikeres && be->Mutat);
    };
    szal_ = Megszakitas::Indit(std::move(m));
    // A start that failed undoes the run state set above: the flags are cleared, the other windows
    // are enabled again and the menus come back.
    if (!szal_) {
        fut_ = false;
        futas_->Leallitas();
        tiltas_.Vege();
        menukAllapota(false);
    }
}

bool TStatisztika::szamKulcsu() const
{
    // The number sets' bars and the neighbours chart's bars of all numbers
    // stand for numbers of the main ticket, as the main-ticket charts' do.
    return v_.SzamkeszletDiagramStat || (v_.SzomszedosDiagramStat && SzomszedosSzamokCB->currentIndex() <= 0);
}

TTombInt2D TStatisztika::szomszedosNezet(const TTombInt2D& t) const
{
    const int i = SzomszedosSzamokCB->currentIndex();
    // Combo entry 0 is "Tételes" and gives L = 0, the itemised view. Entry i > 0 maps to
    // szomszedHossz_[i − 1]. An index out of range also gives 0.
    const int L = i > 0 && i <= static_cast<int>(szomszedHossz_.size()) ? szomszedHossz_[static_cast<std::size_t>(i - 1)] : 0;
    TTombInt2D n = SzomszedosNezet(t, v_.VizsgaltSzamDb, L);
    if (L > 0)
        SzomszedosLancKezdet(n);
    return n;
}

// The range choices of the line-distribution charts in the combo box, the
// one shown selected; the box is hidden for every other statistic.
void TStatisztika::sorszamValasztek()
{
    // Repopulating the combo emits none of its signals, so the chart does not react to the
    // intermediate indexes.
    const QSignalBlocker b(SzomszedosSzamokCB);
    const auto& t = sorszamTablak_[static_cast<std::size_t>(v_.StatForras == 1 ? 1 : 0)];
    // For the neighbour chart, the entries are rebuilt from the result's chain lengths, with
    // szomszedHossz_ parallel to entries 1 onward, and the choice starts at "Tételes".
    if (v_.SzomszedosDiagramStat) {
        SzomszedosSzamokCB->clear();
        SzomszedosSzamokCB->addItem(QStringLiteral("Tételes"));
        szomszedHossz_.clear();
        for (const std::int32_t L : SzomszedHosszLista(eredmeny_.SortArray, v_.VizsgaltSzamDb)) {
            szomszedHossz_.push_back(L);
            SzomszedosSzamokCB->addItem(QString::number(L) + QStringLiteral(" szomszédos szám "));
        }
        SzomszedosSzamokCB->setCurrentIndex(0);
        SzomszedosSzamokCB->setMinimumWidth(SzomszedosSzamokCB->sizeHint().width());
        valasztoTipp();
        return;
    }
    if (v_.SzamkeszletDiagramStat) {
        // Positions 1..VizsgaltSzamDb are listed, keeping the previous choice while it is still in
        // range.
        const int i = SzomszedosSzamokCB->currentIndex();
        SzomszedosSzamokCB->clear();
        for (int p = 1; p <= v_.VizsgaltSzamDb; ++p)
            SzomszedosSzamokCB->addItem(QStringLiteral("Számsor ") + QString::number(p) + QStringLiteral(". száma "));
        SzomszedosSzamokCB->setCurrentIndex(i >= 0 && i < SzomszedosSzamokCB->count() ? i : 0);
        valasztoTipp();
        return;
    }
    // Line-ordinal statistics without a table of their source, and every other statistic, hide the
    // combo.
    if (!SorszamStatTag(formTag_) || !t) {
        SzomszedosSzamokCB->hide();
        return;
    }
    // Lists the table's range counts, keeping the previous index while it is still in range.
    const int i = SzomszedosSzamokCB->currentIndex();
    SzomszedosSzamokCB->clear();
    for (const TartomanyValasztas& c : t->Valasztek)
        SzomszedosSzamokCB->addItem(QString::number(c.L) + QStringLiteral(" tartomány "));
    SzomszedosSzamokCB->setCurrentIndex(i >= 0 && i < SzomszedosSzamokCB->count() ? i : 0);
    valasztoTipp();
}

void TStatisztika::Timer3Timer()
{
    // Ignores ticks outside a run or after a stop.
    if (!fut_ || !futas_->StatisztikaFut.load())
        return;
    // The percentage is progress divided by the unit, clamped to 0..100. For example, progress
    // 4500 with unit 50 gives 90. A unit of 0 or less leaves the display unchanged.
    if (v_.SzazalekEgyseg > 0) {
        szazalek_ = std::clamp(futas_->Haladas.load() / v_.SzazalekEgyseg, 0, 100);
        SelectionSortBox->update();
        platform::SetTaskbarProgressValue(szazalek_, 100);
    }
}

void TStatisztika::StatisztikaKeszitesVege(bool sikeres)
{
    platform::SetTaskbarProgressValue(0, 100);
    platform::SetTaskbarProgressState(0);
    // The run counts as finished only when it succeeded and was not stopped by Esc, closing or the
    // destructor.
    const bool kesz = sikeres && futas_->StatisztikaFut.load();
    fut_ = false;
    // The run flag is cleared at every end, so any later check sees the run as stopped.
    futas_->Leallitas();
    tiltas_.Vege();
    menukAllapota(false);
    if (!kesz) {
        // A failed or cancelled run leaves a blank box and shows no partial result.
        mod_ = 0;
        SelectionSortBox->update();
        return;
    }
    // Statistics without a chart go to the text report (mode 3).
    if (const StatLeiras* l = StatLeirasTag(formTag_); l && !l->Diagram) {
        mod_ = 3;
        jelentesKeszites();
        return;
    }
    mod_ = 2;
    jelentes_ = {};
    diagramTerBeallitas(false);
    SelectionSortBox->setFixedHeight(kerek(alapSzelesseg_ / 2.36));
    Panel2->show();
    ScrollBar1->show();
    AblakMeretBeallitas();
    // Returns to the width the previous chart had when it was left.
    if (diagramSzelesseg_ > 0)
        resize(diagramSzelesseg_, height());
    // Grown with its result: it keeps off the windows beside it (the run
    // window above all).
    if (isVisible())
        AblakElhelyezese(this);
    // The model starts over on the new result, or on the neighbour chart's view of it.
    modell_.Ujrakezdes(v_.SzomszedosDiagramStat ? szomszedosNezet(eredmeny_.SortArray) : eredmeny_.SortArray);
    // The main-ticket charts recompute the draw statistics on the GUI thread, because their bar
    // hints read both tables (diagramTippBemenet).
    if (formTag_ <= 2) {
        Program& p = Program::aktualis();
        HuzasStatisztika(foszelvenyStat_, p.Huzasok, p.Jatek, p.HuzSzama.GetHuzSzamaElso(),
                         p.HuzSzama.GetHuzSzamaUtolso());
    }
    // Start builds the model's bars and the header for the current options.
    Start(0);
    // A neighbour chart with no neighbours to chart: the text report of the
    // same source shows the lines instead.
    const std::size_t forras = v_.StatForras == 1 ? 1 : 0;
    if (v_.SzomszedosDiagramStat && szomszedosTablak_[forras] && !szomszedosTablak_[forras]->VanSzomszed) {
        // Tag 21 falls back to report 20, every other neighbour chart to report 18. The callback
        // re-checks visibility and that no run is going before starting it.
        const int szoveges = formTag_ == 21 ? 20 : 18;
        DobozNelkul(this, [this, szoveges, forras] {
            InformacioUzenet(forras == 0 ? QStringLiteral("Nincs szomszédos szám a kijelölt tartományon belül. ")
                                         : QStringLiteral("Nincs szomszédos szám a variáció listájában. "));
            if (isVisible() && !fut_)
                StatisztikaKeszites(szoveges);
        });
    } else if ((v_.EloszlasStat || v_.EgymastKovetoSorStat) && settings().UzenetekLog[11]) {
        DobozNelkul(this, [this] {
            std::uint8_t& t = settings().UzenetekLog[11];
            if (t && isVisible())
                t = HasznosInformacio(QString::fromUtf8(kTipp11)) ? 1 : 0;
        });
    }
}

void TStatisztika::opciokOlvasasa()
{
    // Copies the check boxes into opciok_. Rendezes is not touched, because the sort buttons set
    // it.
    opciok_.Zoom = ZoomCheckBox->isChecked();
    opciok_.Inverz = InverzCheckBox->isChecked();
    opciok_.Mind = MindCheckBox->isChecked();
    opciok_.Mikro = MicroCheckBox->isChecked();
    opciok_.Nano = NanoCheckBox->isChecked();
    opciok_.Elmeleti = ElmeletiCheckBox->isChecked();
    opciok_.Tenyleges = TenylegesCheckBox->isChecked();
    opciok_.Huzas = TimeCheckBox->isChecked();
}

void TStatisztika::opciokKiirasa()
{
    // The model may have adjusted the options it was given. They are written back with each box's
    // signals blocked, so this triggers nothing.
    const DiagramEngedelyek& e = modell_.Engedelyek();
    const std::pair<QCheckBox*, bool> allapot[] = {
        {ZoomCheckBox, opciok_.Zoom},         {InverzCheckBox, opciok_.Inverz},
        {MindCheckBox, opciok_.Mind},         {MicroCheckBox, opciok_.Mikro},
        {NanoCheckBox, opciok_.Nano},         {ElmeletiCheckBox, opciok_.Elmeleti},
        {TenylegesCheckBox, opciok_.Tenyleges}, {TimeCheckBox, opciok_.Huzas}};
    for (const auto& [cb, be] : allapot) {
        const QSignalBlocker b(cb);
        cb->setChecked(be);
    }
    // Only the boxes the model rules on are enabled or disabled here. Inverz, Mikro and nano keep
    // their state.
    ZoomCheckBox->setEnabled(e.Zoom);
    MindCheckBox->setEnabled(e.Mind);
    ElmeletiCheckBox->setEnabled(e.Elmeleti);
    TenylegesCheckBox->setEnabled(e.Tenyleges);
    TimeCheckBox->setEnabled(e.Huzas);
    // The same box is labelled for lines in the variation source and for draws otherwise.
    TimeCheckBox->setText(v_.StatForras == 1 ? QStringLiteral(" Számsor") : QStringLiteral(" Húzás"));
}

DiagramMeretek TStatisztika::meretek() const
{
    DiagramMeretek m;
    m.BetuMeret = settings().BetuMeret;
    // The same scale derivation as in SelectionSortBoxPaint, so the model and the painter agree on
    // sizes.
    m.MeretSzorzo = m.BetuMeret / 8.0;
    m.MeretIndex = std::clamp((m.BetuMeret - 8) / 2, 0, 6);
    m.SorMagassag = QFontMetrics(font()).height();
    m.FestoMagassag = SelectionSortBox->height();
    return m;
}

void TStatisztika::Start(int kuldo)
{
    // Only a shown chart can be redrawn, and not during a run.
    if (mod_ != 2 || fut_)
        return;
    StaticText1->hide();
    opciokOlvasasa();
    // Zoom, Mikro and nano change the bar widths, so the scroll position is reset to the start.
    if (kuldo == 1 || kuldo == 7 || kuldo == 8)
        ScrollBar1->setValue(0);
    DiagramBemenet b;
    b.Tag = formTag_;
    b.V = v_;
    b.Jatek = game();
    const StatMasolat& c = statMasolat();
    // A cached result of this tag takes precedence over the last run's result.
    if (c.Van(formTag_)) {
        b.Gyorsitotar = c.Tablak[static_cast<std::size_t>(formTag_)];
        b.Ertekek = c.Ertekek[static_cast<std::size_t>(formTag_)];
    } else {
        b.Gyorsitotar = eredmeny_.SortArray;
        b.Ertekek = eredmeny_.StatErtekek;
    }
    if (v_.SzomszedosDiagramStat) {
        b.Gyorsitotar = szomszedosNezet(b.Gyorsitotar);
        b.SzomszedosElem = std::max(0, SzomszedosSzamokCB->currentIndex());
    }
    // The last argument is true only when the Mikro box sent the call.
    modell_.Start(opciok_, b, meretek(), kuldo == 7);
    opciokKiirasa();
    // The header states the number of bars. Tag 3 adds a breakdown header built from the selection
    // and the game.
    fejlec_ = q(FejlecSzoveg(formTag_, v_, kornyezet_, static_cast<std::int32_t>(modell_.Tabla().size()),
                             formTag_ == 3 ? BontasFejlec(szamListak().KijeloltFoSzamDb, szamListak().FixSzamDb(),
                                                          game().VanPluszSzam, szamListak().KijeloltPluszSzamDb,
                                                          game().PluszSzamNev, false)
                                           : std::string()));
    // A new bar count or width changes the chart's full width and therefore the scroll range.
    AblakMeretBeallitas();
    SelectionSortBox->update();
}

void TStatisztika::EredetiGombClick(int rend)
{
    opciok_.Rendezes = rend;
    Start(0);
}

void TStatisztika::AblakMeretBeallitas()
{
    // No wider than the work area (the frame beside the client area known
    // once the window is shown); as high as what it shows.
    const QScreen* k = ProgramKepernyo(this);
    const QMargins m = AblakKeret(this);
    const int keret = m.left() + m.right();
    const AblakElhelyezes* e = AblakElhelyezes::Keres(this);
    // The work area comes from the window's placement record when there is one, else from the
    // screen's available area. With neither, there is no limit.
    const QRect munka = e ? e->AblakTerulet() : k ? k->availableGeometry() : QRect();
    const int legszelesebb = munka.isValid() ? std::max(1, munka.width() - keret) : QWIDGETSIZE_MAX;
    // Only the chart shows the option panel, so only then may it switch between one and two rows
    // before the height is measured.
    if (mod_ == 2)
        panelSorai(legszelesebb);
    // Never higher than the area under the main window's toolbar either:
    // the chart then scrolls.
    const int keretMagassag = m.top() + m.bottom();
    // The scroll area's wish follows its content's size, which the layout
    // does not learn by itself.
    diagramTer_->updateGeometry();
    // The full wish, frame included, is kept for the size warning in resizeEvent even when it
    // cannot be granted.
    kivantMagassag_ = layout()->totalSizeHint().height() + keretMagassag;
    // The height is fixed to the layout's wish, capped by the work area less the frame.
    const int magassag = std::min(layout()->totalSizeHint().height(),
                                  munka.isValid() ? std::max(1, munka.height() - keretMagassag) : QWIDGETSIZE_MAX);
    setMinimumHeight(magassag);
    setMaximumHeight(magassag);
    if (mod_ != 2) {
        // The progress band and the text report keep the width of their text.
        const int w = std::min(mod_ == 3 ? std::max(jelentes_.Szelesseg, minimumSizeHint().width()) : minimalisSzelesseg(),
                               legszelesebb);
        setMinimumWidth(w);
        setMaximumWidth(w);
        return;
    }
    // A chart may be resized freely between the minimal width and the work area's width.
    setMinimumWidth(std::min(minimalisSzelesseg(), legszelesebb));
    setMaximumWidth(legszelesebb);
    const int cw = std::max(1, modell_.OszlopSzelesseg());
    const int teljes = modell_.TeljesSzelesseg();
    const int kliens = SelectionSortBox->width();
    ScrollBar1->setPageStep(cw);
    ScrollBar1->setSingleStep(cw);
    // One step is one column. The range is 0 when the chart fits. Otherwise the range runs to the
    // full width plus one column minus the visible width. For example, 2000 + 20 − 1000 gives
    // 1020.
    ScrollBar1->setRange(0, teljes <= kliens ? 0 : teljes + cw - kliens);
}

void TStatisztika::diagramTerBeallitas(bool szoveges)
{
    // The window keeps the width of the report where the work area lets it
    // (AblakMeretBeallitas); narrower, every line stays whole to scroll to.
    const Qt::ScrollBarPolicy p = szoveges ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    // Chart mode returns early when already set. Text mode always re-applies, because each report
    // has its own width.
    if (!szoveges && diagramTer_->horizontalScrollBarPolicy() == p)
        return;
    // The box is at least as wide as the report, so lines are scrolled to rather than cut. The
    // area itself may shrink to 20 average characters.
    SelectionSortBox->setMinimumWidth(szoveges ? jelentes_.Szelesseg : 0);
    diagramTer_->setMinimumWidth(szoveges ? fontMetrics().averageCharWidth() * 20 : 0);
    diagramTer_->setHorizontalScrollBarPolicy(p);
}

void TStatisztika::RandomizeArrays()
{
    SelectionSortBox->update();
    AblakMeretBeallitas();
}

void TStatisztika::ScrollBar1Change(int pos)
{
    // A width of 0 is treated as 1, so the modulo below never divides by zero.
    const int cw = std::max(1, modell_.OszlopSzelesseg());
    // Snaps the position down to a whole column, for example 47 with columns of 20 goes to 40. The
    // setValue call re-enters with the snapped value, and that call repaints.
    if (pos % cw != 0) {
        ScrollBar1->setValue(pos - pos % cw);
        return;
    }
    SelectionSortBox->update();
}

void TStatisztika::SelectionSortBoxPaint(QPainter& p)
{
    DiagramFestesAdatok a;
    a.Fejlec = fejlec_;
    a.Tag = formTag_;
    a.BetuMeret = settings().BetuMeret;
    a.MeretSzorzo = a.BetuMeret / 8.0;
    a.MeretIndex = std::clamp((a.BetuMeret - 8) / 2, 0, 6);
    a.SorMagassag = QFontMetrics(font()).height();
    // The report is drawn first and its header painted on top of it.
    if (mod_ == 3) {
        SelectionSortBoxPaint_2(p);
        FejlecFestes(p, SelectionSortBox->width(), a);
        return;
    }
    if (mod_ != 2) {
        p.fillRect(SelectionSortBox->rect(), Qt::white);
        if (mod_ == 1) {
            FejlecFestes(p, SelectionSortBox->width(), a);
            QFont f = p.font();
            f.setPointSize(a.BetuMeret);
            p.setFont(f);
            p.setPen(kHaladasSzin);
            // The cycle counts are shown only when the run has more than one cycle.
            const int ciklusDb = futas_->CiklusDb.load();
            const QString t = ciklusDb <= 1
                                  ? QStringLiteral(" Adatgyűjtés:  %1%").arg(szazalek_)
                                  : QStringLiteral(" Adatgyűjtés %1/%2 ciklus:  %3%")
                                        .arg(futas_->Ciklus.load())
                                        .arg(ciklusDb)
                                        .arg(szazalek_);
            // The progress text sits below the header, 32 px down at font size 8, scaled.
            p.drawText(QPoint(a.MeretIndex + 10, kerek(32 * a.MeretSzorzo) + QFontMetrics(f).ascent()), t);
        }
        return;
    }
    a.Gorgetes = ScrollBar1->value();
    a.Nano = NanoCheckBox->isChecked();
    // The empty strip right of the bars is filled when Mind is checked or cannot be changed.
    a.MindKitoltes = MindCheckBox->isChecked() || !MindCheckBox->isEnabled();
    a.Jatek = game();
    a.Szamok = &szamListak();
    a.SzamSzerep = szamKulcsu();
    DiagramFestes(p, SelectionSortBox->size(), modell_, a);
}

void TStatisztika::jelentesKeszites()
{
    Program& p = Program::aktualis();
    JelentesBemenet b;
    b.Tag = formTag_;
    b.Jatek = p.Jatek;
    b.V = v_;
    b.Tabla = eredmeny_.SortArray;
    b.Tul = tulajdonsagok_;
    // The identical-line list of the current source, as stored by the hit-ratio runs.
    b.Azonos = azonos_[v_.StatForras == 1 ? 1 : 0];
    b.FixSzamDb = p.Feltetelek.HuzasSzamsorVariacio ? 0 : p.Szamok.FixSzamDb();
    b.VariacioMeret = p.Feltetelek.HuzasSzamsorVariacio ? p.Jatek.SzamsorHossz : p.Szamok.VariacioMeret;
    b.HuzasokSzama = p.Huzasok.HuzasokSzama;
    b.BontMatrixMeret = p.Tar.BontMatrixMeret;
    const std::size_t forras = v_.StatForras == 1 ? 1 : 0;
    // The neighbour and number-set tables are added only for their own report kinds and only when
    // the source has one.
    if (v_.SzomszedosListaStat && szomszedosTablak_[forras])
        b.SzomszedosTabla = szomszedosTablak_[forras]->SzomszedosTabla;
    if (v_.SzamkeszletListaStat && szamkeszletTablak_[forras])
        b.SzamkeszletOsszesito = SzamkeszletOsszesites(*szamkeszletTablak_[forras], v_.VizsgaltSzamDb, forras == 0);
    // Measured with the same Courier New, one point above the setting, that
    // SelectionSortBoxPaint_2 draws with, so the computed widths match the drawn text.
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(settings().BetuMeret + 1);
    const QFontMetrics fm(f);
    JelentesMeretek m;
    m.MeretSzorzo = settings().BetuMeret / 8.0;
    m.MeretIndex = std::clamp((settings().BetuMeret - 8) / 2, 0, 6);
    if (const QScreen* k = ProgramKepernyo(this))
        m.KepernyoMagassag = k->geometry().height();
    m.Szelesseg = [&fm](const std::string& s) { return fm.horizontalAdvance(q(s)); };
    jelentes_ = SzovegesJelentes(b, m);
    Panel2->hide();
    ScrollBar1->hide();
    // The box holds the whole report, but is never lower than the 60 px band scaled by the font.
    SelectionSortBox->setFixedHeight(std::max(jelentes_.Magassag, kerek(60 * m.MeretSzorzo)));
    diagramTerBeallitas(true);
    AblakMeretBeallitas();
    if (isVisible())
        AblakElhelyezese(this);
    SelectionSortBox->update();
}

void TStatisztika::SelectionSortBoxPaint_2(QPainter& p)
{
    p.fillRect(SelectionSortBox->rect(), Qt::white);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(settings().BetuMeret + 1);
    p.setFont(f);
    const int emelkedes = QFontMetrics(f).ascent();
    for (const JelentesLepes& l : jelentes_.Lepesek) {
        switch (l.Szin) {
        case JelentesSzin::Sav1:
        case JelentesSzin::Sav2: {
            // A band with SavAlja 0 runs to the bottom of the box. Band steps draw no text.
            const int alja = l.SavAlja > 0 ? l.SavAlja : SelectionSortBox->height();
            p.fillRect(QRect(0, l.Y, SelectionSortBox->width(), alja - l.Y),
                       l.Szin == JelentesSzin::Sav1 ? QColor(245, 245, 248) : QColor(235, 235, 238));
            continue;
        }
        case JelentesSzin::Szoveg: p.setPen(QColor(33, 33, 33)); break;
        case JelentesSzin::Ertek: p.setPen(QColor(0, 102, 153)); break;
        case JelentesSzin::Szazalek: p.setPen(QColor(0, 102, 102)); break;
        }
        p.drawText(QPoint(l.X, l.Y + emelkedes), q(l.Szoveg));
    }
}

void TStatisztika::SelectionSortBoxDblClick(QPoint hol)
{
    // Double clicks act only on a shown chart, not during a run.
    if (mod_ != 2 || fut_)
        return;
    const int i = modell_.OszlopItt(hol.x(), ScrollBar1->value());
    // Nothing happens outside the bars or while zoomed, since a zoomed bar stands for a value, not
    // a key.
    if (i < 0 || modell_.ZoomAktiv())
        return;
    // The widget is rendered and the pixel under the mouse tested: white means the click missed
    // the bar's painted part.
    if (SelectionSortBox->grab().toImage().pixelColor(hol) == QColor(Qt::white))
        return;
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    const TTombInt1D& sor = modell_.Tabla()[static_cast<std::size_t>(i)];
    // With Shift+Ctrl the click jumps to the row where the key last occurred, taken from the
    // column the Húzás option selects.
    if (mods.testFlag(Qt::ShiftModifier) && mods.testFlag(Qt::ControlModifier)) {
        // The row where the key last occurred.
        const int r = opciok_.Huzas ? sor[static_cast<std::size_t>(1 - modell_.InverzOszlop())] : sor[2];
        if (v_.StatForras == 0) {
            // The row must lie within the loaded draws, or within the variation's lines for the
            // variation source.
            if (r >= 1 && r <= draws().HuzasokSzama)
                emit huzasSorKerve(r, HuzasUgrasOszlop(formTag_, modell_.Kulcs(i),
                                                       draws().Huzasok[static_cast<std::size_t>(r - 1)], game()));
        } else if (r >= 1 && r <= variationStore().BontMatrixMeret) {
            emit variacioSorKerve(r);
        }
        return;
    }
    const int szam = modell_.Kulcs(i);
    // Marks numbers only where bars stand for numbers, and only keys within 1..OsszesSzam.
    if ((formTag_ < 4 || szamKulcsu()) && szam >= 1 && szam <= game().OsszesSzam) {
        emit szamJelolesKerve(szam);
        SelectionSortBox->update();
    }
}

bool TStatisztika::eventFilter(QObject* o, QEvent* e)
{
    // The marker stands under the mouse: its moves and double clicks are
    // the paint box's.
    if (o == StaticText1 && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonDblClick)) {
        // Marker coordinates are mapped into the paint box, so the handlers see the same positions
        // as for direct moves.
        const QPoint hol = StaticText1->mapToParent(static_cast<QMouseEvent*>(e)->position().toPoint());
        SelectionSortBox->UtolsoEger = hol;
        if (e->type() == QEvent::MouseMove)
            SelectionSortBoxMouseMove(hol);
        else
            SelectionSortBoxDblClick(hol);
        return true;
    }
    // The paint box's own hint is off in the nano display: the mouse rests
    // on the marker, whose hint is shown.
    // The option panel's captions grew or shrank (their font came with the
    // showing, a caption changed): one row or two again, the window's size
    // with it.
    if (o == Panel2 && e->type() == QEvent::LayoutRequest && mod_ == 2 && !panelIgazitas_) {
        panelIgazitas_ = true;
        QTimer::singleShot(0, this, [this] {
            panelIgazitas_ = false;
            if (mod_ == 2)
                AblakMeretBeallitas();
        });
    }
    // Shows the marker's hint in place of the paint box's own hint when the marker is visible and
    // has a hint.
    if (o == SelectionSortBox && e->type() == QEvent::ToolTip && StaticText1->isVisible() &&
        !StaticText1->toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), StaticText1->toolTip(), StaticText1);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TStatisztika::SelectionSortBoxMouseMove(QPoint hol)
{
    // Each move first clears both hints and hides the marker, so a stale hint never stays on a
    // different bar.
    SelectionSortBox->setToolTip(QString());
    StaticText1->hide();
    StaticText1->setToolTip(QString());
    if (mod_ != 2 || fut_)
        return;
    // The header's bottom at this font size: 28 px at size 8, scaled.
    const int fejlecAlja = kerek(28 * settings().BetuMeret / 8.0);
    const int i = modell_.OszlopItt(hol.x(), ScrollBar1->value());
    const StatLeiras* l = StatLeirasTag(formTag_);
    const bool vanTipp = l && l->Diagram;
    if (hol.y() < fejlecAlja || i < 0 || !vanTipp) {
        // Over the header, the statistic's caption is offered as a hint only when the window is
        // narrower than the chart's full width.
        if (hol.y() < fejlecAlja && width() < modell_.TeljesSzelesseg() && l)
            SelectionSortBox->setToolTip(QStringLiteral(" ") + QString::fromUtf8(l->Felirat) + QStringLiteral(" "));
        return;
    }
    // Only the pixel under the mouse is rendered. White means no bar there, so no hint.
    const QColor szin = SelectionSortBox->grab(QRect(hol, QSize(1, 1))).toImage().pixelColor(0, 0);
    if (szin == QColor(Qt::white))
        return;
    const QString tipp = q(DiagramTipp(diagramTippBemenet(i)));
    if (!NanoCheckBox->isChecked()) {
        SelectionSortBox->setToolTip(tipp);
        return;
    }
    // Nano bars are three pixels wide: the hint rides on a marker placed at
    // the mouse, so each bar brings its own.
    QPalette pal = StaticText1->palette();
    // The marker takes the bar's colour, so it does not show on top of the bar.
    pal.setColor(QPalette::Window, szin);
    StaticText1->setPalette(pal);
    StaticText1->setToolTip(tipp);
    StaticText1->move(hol);
    StaticText1->show();
}

DiagramTippBemenet TStatisztika::diagramTippBemenet(int i) const
{
    Program& p = Program::aktualis();
    const GameParams& g = p.Jatek;
    DiagramTippBemenet b;
    b.Tag = formTag_;
    b.Jatek = g;
    const std::int32_t inv = modell_.InverzOszlop();
    const TTombInt1D& d = modell_.Tabla()[static_cast<std::size_t>(i)];
    // The bar's own values are looked up by its key in the result (the
    // neighbours chart: in the view of its table the combo box chose).
    const StatMasolat& c = statMasolat();
    // Values come from the cached table when there is one, else from the last result, the same
    // choice Start made for the chart.
    const TTombInt2D& gyorsitotar =
        c.Van(formTag_) ? c.Tablak[static_cast<std::size_t>(formTag_)] : eredmeny_.SortArray;
    const TTombInt2D nezet = v_.SzomszedosDiagramStat ? szomszedosNezet(gyorsitotar) : TTombInt2D{};
    const TTombInt2D& t = v_.SzomszedosDiagramStat ? nezet : gyorsitotar;
    b.Zoom = modell_.ZoomAktiv();
    b.Huzas = opciok_.Huzas;
    b.Inverz = inv == 1;
    const TippSor ts = DiagramTippSor(d, formTag_, inv, b.Huzas);
    // Tags up to 3 take the key from the model, the others from the displayed row.
    b.Kulcs = static_cast<std::int32_t>(formTag_ <= 3 ? modell_.Kulcs(i) : ts.Kulcs);
    b.Ertek = ts.Darab;
    b.Utolso = static_cast<std::int32_t>(ts.Utolso);
    // Statistics with the key in front search column 0, the others column 1.
    const std::size_t kulcsOszlop = KulcsElol(formTag_) ? 0 : 1;
    const TTombInt1D* sor = nullptr;
    // The first row with the bar's key wins. When none matches, the displayed row's own count and
    // last occurrence stay.
    for (const TTombInt1D& r : t)
        if (r.size() > kulcsOszlop && r[kulcsOszlop] == b.Kulcs) {
            sor = &r;
            break;
        }
    // A missing row or a short row reads as 0.
    auto cella = [&](std::size_t k) -> std::int64_t { return sor && k < sor->size() ? (*sor)[k] : 0; };
    if (sor) {
        b.Ertek = cella(1 - kulcsOszlop);
        b.Utolso = static_cast<std::int32_t>(cella(2));
    }
    // In zoom the displayed row's own columns replace anything found by key.
    if (b.Zoom) {
        // One bar per value: its label counts the rows that share it.
        b.Csoport = d.empty() ? 0 : d[0];
        b.Ertek = d.size() > 1 ? d[1] : 0;
        b.Utolso = d.size() > 2 ? d[2] : 0;
    }
    b.R = v_.VizsgaltSorDb;
    b.VizsgaltPluszDb = v_.VizsgaltPluszDb;
    b.K = v_.VizsgaltSzamDb;
    b.TartomanyUtolso = v_.TartomanyUtolso;
    b.OsszesSor = static_cast<std::int32_t>(t.size());
    b.Ertekek = modell_.Ertekek();
    b.Elmeleti = modell_.ElmeletiMutat();
    b.Tenyleges = modell_.TenylegesMutat();
    b.Mind = MindCheckBox->isChecked();
    b.PluszSorok = modell_.PluszOszlopok();
    b.FoSorok = static_cast<std::int32_t>(modell_.Tabla().size()) - b.PluszSorok;
    if (v_.SzorasStat) {
        // Counted by the 0.001 classes of the deviation, not by the bars.
        b.Alatta = std::llround(b.Ertekek[3]);
        b.Atlagos = std::llround(b.Ertekek[4]);
        b.Felette = std::llround(b.Ertekek[5]);
    } else {
        const AtlagSzamlalo a = DiagramAtlagSzamlalok(modell_.Tabla(), formTag_, inv, b.Huzas, g, b.Ertekek[2]);
        b.Alatta = a.Alatta;
        b.Atlagos = a.Atlagos;
        b.Felette = a.Felette;
    }
    RendezettsegBemenet& r = b.Rendezettseg;
    r.Kulcsok = RendezettsegKulcsok(modell_.Tabla(), formTag_, inv);
    r.PluszOszlopok = modell_.PluszOszlopok();
    r.K = v_.VizsgaltSzamDb;
    // The number sets' scale ends at the first cell of the source's last row, or at 1 when there
    // is no table.
    std::int64_t szamkeszletUtolso = 1;
    if (const auto& k = szamkeszletTablak_[static_cast<std::size_t>(v_.StatForras == 1 ? 1 : 0)];
        k && !k->empty() && !k->back().empty())
        szamkeszletUtolso = k->back()[0];
    r.Skala = RendezettsegSkala(formTag_, g, p.Szamok.KijeloltPluszSzamDb, r.Kulcsok, r.K, szamkeszletUtolso);

    // Key minus one as an index. Each use below first checks Kulcs ≥ 1, so key 0 is never used as
    // an index.
    const std::size_t x = static_cast<std::size_t>(b.Kulcs - 1);
    if (formTag_ <= 2) {
        if (b.Kulcs >= 1 && x < foszelvenyStat_.HanyHuzasOta.size() && !foszelvenyStat_.HanyHuzasOta[x].empty())
            b.HanyHuzasOta = foszelvenyStat_.HanyHuzasOta[x][0];
        if (b.Kulcs >= 1 && x < foszelvenyStat_.HanyszorHuztak.size() && !foszelvenyStat_.HanyszorHuztak[x].empty())
            b.HanyszorHuztak = foszelvenyStat_.HanyszorHuztak[x][0];
    }
    // Tags 3 and 19 add the number's own summary and whether it is selected or fixed.
    if (formTag_ == 3 || formTag_ == 19) {
        b.SzamTipp = SzamTipp(szamStatisztika(), szamListak(), g, b.Kulcs - 1, false);
        b.KijeloltVagyFix = KijeloltE(szamListak(), b.Kulcs) || FixE(szamListak(), b.Kulcs);
    }
    if (v_.SzamparStat) {
        b.Par1 = static_cast<std::int32_t>(cella(3));
        b.Par2 = static_cast<std::int32_t>(cella(4));
    }
    if (v_.EgymastKovetoSorStat) {
        b.Csokkeno = cella(3);
        b.Novekvo = cella(4);
    }
    if (v_.SzamkeszletDiagramStat)
        b.Pozicio = std::max(0, SzomszedosSzamokCB->currentIndex()) + 1;
    if (v_.SzomszedosDiagramStat) {
        const int ci = SzomszedosSzamokCB->currentIndex();
        b.Lanc = ci > 0 && ci <= static_cast<int>(szomszedHossz_.size()) ? szomszedHossz_[static_cast<std::size_t>(ci - 1)]
                                                                          : 0;
        b.LancSzoveg = kvx::UtvonalBajtok(SzomszedosSzamokCB->currentText());
        // Pairs with the lower and the upper neighbour, from the full table.
        for (const TTombInt1D& rr : gyorsitotar)
            if (rr.size() > 3 && rr[0] == b.Kulcs) {
                b.Elozo = rr[2];
                b.Kovetkezo = rr[3];
                break;
            }
        // Only the itemised view outside zoom adds the separate occurrences. They need the
        // per-number occurrence counts, computed on first use.
        if (b.Lanc == 0 && !b.Zoom && b.Kulcs >= 1) {
            const std::vector<std::int64_t>& db = szomszedElofordulas();
            if (x < db.size())
                b.Kulonallo = KulonalloElofordulas(gyorsitotar, v_.VizsgaltSzamDb, b.Kulcs, db[x]);
        }
    }
    if (v_.EloszlasStat || v_.EgymastKovetoSorStat) {
        const bool variacio = v_.StatForras == 1;
        const bool sajat = !variacio || p.Feltetelek.HuzasSzamsorVariacio;
        if (const auto& st = sorszamTablak_[variacio ? 1 : 0]) {
            const int ci = SzomszedosSzamokCB->currentIndex();
            const std::size_t f =
                ci >= 0 && static_cast<std::size_t>(ci) < st->Valasztek.size() ? static_cast<std::size_t>(ci) : 0;
            b.TeljesMeret = st->N;
            b.OlvasottSorok = st->Sorok;
            if (f < st->Valasztek.size())
                b.Szelesseg = st->Valasztek[f].W;
        }
        b.IndexAlapu = !sajat;
        b.VeletlenSzamsorok = variacio && variacioOpcioErtekek().VeletlenSzamsorok;
        // Bar k covers ordinals W(k − 1) + 1 to Wk. For example, W = 100 and k = 3 cover 201..300,
        // and the first and last of these are shown as lines.
        if (v_.EloszlasStat && b.Kulcs >= 1) {
            const NumberingDims dims =
                sajat ? gameNumberingDims(g)
                      : variationNumberingDims(p.Szamok.KijeloltFoSzamDb,
                                               v_.VizsgaltSzamDb - (g.VanPluszSzam ? g.PluszSzamDb : 0),
                                               p.Szamok.KijeloltPluszSzamDb, g.PluszSzamDb, g.VanPluszSzam);
            const std::int32_t plusz = dims.VanPluszSzam ? dims.e : 0;
            // The line of an ordinal, as the numbers of the game.
            auto szamsor = [&](std::int64_t o) {
                std::vector<std::int32_t> v(static_cast<std::size_t>(std::max(0, dims.lineLength())), 0);
                // Ordinals below 1 and ordinals the numbering rejects give an empty line.
                if (o < 1 || !SorszamSzamsoraTV(static_cast<std::uint64_t>(o), dims, v))
                    return std::vector<std::int32_t>{};
                const TTombByte1D& ksz = p.Szamok.KijeloltSzamok;
                for (std::size_t j = 0; j < v.size(); ++j) {
                    const bool extra = static_cast<std::int32_t>(j) >= dims.m;
                    std::int32_t szam = v[j];
                    if (!sajat) {
                        // Variation positions index the selected numbers, and the extra part
                        // starts after the KijeloltFoSzamDb main numbers.
                        const std::size_t hol = static_cast<std::size_t>((extra ? p.Szamok.KijeloltFoSzamDb : 0) + v[j] - 1);
                        szam = hol < ksz.size() ? ksz[hol] : 0;
                        if (extra)
                            szam = g.PluszSzamKijelzes(szam);
                    } else if (extra) {
                        // In the game's own numbering, extra numbers are offset by the main pool
                        // size before display.
                        szam = g.PluszSzamKijelzes(g.FoSzamKeszlet + v[j]);
                    }
                    v[j] = szam;
                }
                return v;
            };
            const std::int64_t W = std::max<std::int64_t>(1, b.Szelesseg);
            b.ElsoSzamsor = szamsor(W * (b.Kulcs - 1) + 1);
            b.UtolsoSzamsor = szamsor(W * b.Kulcs);
            b.SzamsorPluszDb = plusz;
        }
    }
    return b;
}

const std::vector<std::int64_t>& TStatisztika::szomszedElofordulas() const
{
    // The counts are memoised per statistic and per change counter, so any cache drop or tag
    // change recomputes them.
    if (szomszedElofordulasTag_ == formTag_ && szomszedElofordulasTorles_ == torlesek_)
        return szomszedElofordulas_;
    Program& p = Program::aktualis();
    SzamsorBejarasBemenet be = SzamsorBejarasBeallitasa(v_, p.Jatek, p.Feltetelek.HuzasSzamsorVariacio,
                                                        p.Szamok.KijeloltSzamok, p.Szamok.KijeloltFoSzamDb);
    const BlokkSorForras forras(p.Tar.FBontasMatrix, p.Tar.BontSzelvszam, p.Tar.BontMatrixSorHossz);
    if (v_.StatForras == 0)
        be.Huzasok = &p.Huzasok;
    else
        be.Variacio = &forras;
    // A fresh run object with its flag set, so this synchronous pass on the GUI thread always runs
    // to the end.
    StatFutas f;
    f.StatisztikaFut.store(true);
    szomszedElofordulas_ = SzamSorElofordulas(be, f, p.Jatek.OsszesSzam);
    szomszedElofordulasTag_ = formTag_;
    szomszedElofordulasTorles_ = torlesek_;
    return szomszedElofordulas_;
}

void TStatisztika::StatisztikaAktiv(bool kerdes)
{
    // Only a visible, idle window refreshes. kerdes asks for confirmation first.
    if (!isVisible() || fut_)
        return;
    if (kerdes && !JovahagyasKerese(QStringLiteral("Frissíti a") + windowTitle() + QStringLiteral(" ablak tartalmát?")))
        return;
    StatisztikaKeszites(formTag_);
}

void TStatisztika::VMasolatTorles()
{
    // Bumping the counter keeps a run already going from caching its result, and invalidates the
    // occurrence memo.
    ++torlesek_;
    szomszedosTablak_[1].reset();
    statMasolat().VMasolatTorles();
    menukAllapota(fut_);
}

void TStatisztika::AMasolatTorles()
{
    ++torlesek_;
    // The database source also drops its neighbour table. A1MasolatTorles below keeps it.
    szomszedosTablak_[0].reset();
    statMasolat().AMasolatTorles();
    menukAllapota(fut_);
}

void TStatisztika::A1MasolatTorles()
{
    ++torlesek_;
    statMasolat().A1MasolatTorles();
    menukAllapota(fut_);
}

void TStatisztika::Reset1Click(int tag)
{
    if (tag == kVariacioReset)
        VMasolatTorles();
    else if (tag == kAdatbazisReset)
        AMasolatTorles();
    else
        A1MasolatTorles();
    if (QAction* a = MenuPont(tag))
        a->setEnabled(false);
    // The combo goes back to its first entry, or to −1 when it is empty, before the refresh
    // without a question.
    SzomszedosSzamokCB->setCurrentIndex(SzomszedosSzamokCB->count() > 0 ? 0 : -1);
    StatisztikaAktiv(false);
}

void TStatisztika::KilepesClick()
{
    close();
}

void TStatisztika::closeEvent(QCloseEvent* e)
{
    // Closing cancels a run; the result of a cancelled run is not kept.
    futas_->Leallitas();
    QDialog::closeEvent(e);
}

void TStatisztika::reject()
{
    // Esc hides the dialog without a close event: it cancels a run too.
    futas_->Leallitas();
    QDialog::reject();
}

void TStatisztika::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Placed before the window system shows it: it never opens elsewhere first.
    AblakElhelyezese(this);
    // Re-applies the menu states, which may have changed while the window was hidden.
    menukAllapota(fut_);
    // The tip comes as the window opens, not each time the window manager
    // gives it back (the main window restored).
    if (e->spontaneous())
        return;
    // The tip's flag is turned off when HasznosInformacio returns false, so it stops appearing.
    std::uint8_t& tipp = settings().UzenetekLog[10];
    if (tipp) {
        DobozNelkul(this, [this] {
            std::uint8_t& t = settings().UzenetekLog[10];
            if (t && isVisible())
                t = HasznosInformacio(QString::fromUtf8(kTipp10)) ? 1 : 0;
        });
    }
}

void TStatisztika::wheelEvent(QWheelEvent* e)
{
    // Scrolls one column per notch: down moves the chart right, up moves it left. Without a
    // visible chart scroll bar the dialog handles the wheel.
    if (mod_ == 2 && ScrollBar1->isVisible()) {
        const int cw = std::max(1, modell_.OszlopSzelesseg());
        ScrollBar1->setValue(ScrollBar1->value() + (e->angleDelta().y() < 0 ? cw : -cw));
        e->accept();
        return;
    }
    QDialog::wheelEvent(e);
}

void TStatisztika::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // A resized chart needs its panel rows and scroll range recomputed.
    if (mod_ == 2)
        AblakMeretBeallitas();
    // Once per statistic: a window the work area cannot hold says so.
    const QScreen* k = ProgramKepernyo(this);
    // Warns at most once per statistic and only for a shown window on a known screen.
    if (!isVisible() || !k || figyelmeztetettTag_ == formTag_)
        return;
    const QRect munka = k->availableGeometry();
    // The window is kept on the work area; what it would need is asked about.
    const QSize r = KeretTeglalap(this).size().expandedTo(QSize(0, kivantMagassag_));
    if (r.height() <= munka.height() && r.width() <= munka.width())
        return;
    figyelmeztetettTag_ = formTag_;
    // The warning is deferred, and it is skipped if the window is hidden by then.
    DobozNelkul(this, [this] {
        if (isVisible())
            FormHeightSizeWarning(this, false, settings().BetuMeret, settings().UzenetekLog[17],
                                  KeretTeglalap(this).size().expandedTo(QSize(0, kivantMagassag_)));
    });
}
