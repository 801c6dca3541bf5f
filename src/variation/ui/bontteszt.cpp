/*
 * Runs a test of the variation on a worker thread and shows its progress and final report.
 * Beallitas loads the controls from the main window, and Start prepares teszt_ and hands
 * teszt_.Futtatas to Megszakitas. Timer2 then polls teszt_ every half second for counts, the time
 * estimate and the interim report. When the worker ends, vegeKezelo either shows the result
 * through TesztVege or hides the window. Closing through KilepesGombClick asks for a restart if
 * the options differ from those the test ran with, or for insertion after the Beillesztés button,
 * which marks Tag as -1. The worker and the dialog share kesz_, which the worker writes and the
 * end handler reads.
 */
#include "variation/ui/bontteszt.h"
#include "platform/utvonal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/shell_state.h"
#include "app/settings.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/ablak_segedek.h"
#include "app/ui/megszakitas.h"
#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "common/delphi_format.h"
#include "platform/taskbar_progress.h"
#include "variation/ui/teszt_vezerlo.h"
#include "variation/ui/variacio_vezerlo.h"
#include "draws/draws_table.h"

using namespace kvx;

namespace {

// Every text coming from the test model passes through UtvonalQ before it reaches a widget.
QString q(const std::string& s) { return kvx::UtvonalQ(s); }

// The report texts use "\r\n"; the text area wants plain line breaks.
QString sorok(const std::string& s)
{
    QString t = q(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

double most()
{
    using namespace std::chrono;
    // Seconds since an arbitrary steady-clock epoch; only differences between two readings mean
    // anything, and they do not jump when the wall clock is changed.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int TesztSpinBox::valueFromText(const QString& s) const
{
    // "3+1" is class 3 x stride + 1: the position is kept, the text only shows it.
    bool ok = false;
    const int v = s.toInt(&ok);
    // Typed digits count only when no Szoveg formatter is set; with one, any text keeps the
    // current value, because the edit shows the class text, not the number.
    return ok && !Szoveg ? v : value();
}

bool TesztSpinBox::eventFilter(QObject* o, QEvent* e)
{
    // Double clicks land on the spin box's line edit, where showEvent installs this filter; the
    // event is consumed only when a DuplaKattintas callback is set.
    if (e->type() == QEvent::MouseButtonDblClick && DuplaKattintas) {
        DuplaKattintas();
        return true;
    }
    return QSpinBox::eventFilter(o, e);
}

void TesztSpinBox::showEvent(QShowEvent* e)
{
    lineEdit()->installEventFilter(this);
    QSpinBox::showEvent(e);
}

TBontTeszt::TBontTeszt(TesztVezerlo& teszt, VariacioVezerlo& variacio, QWidget* parent)
    : QDialog(parent), teszt_(teszt), variacio_(variacio)
{
    setObjectName(QStringLiteral("BontTeszt"));
    // All timing (start, end, elapsed) reads Ora, set here to the steady clock.
    Ora = most;
    FormCreate();
}

TBontTeszt::~TBontTeszt()
{
    // The test is told to stop, then the destructor waits for the worker, because the worker's
    // lambdas use this dialog and teszt_.
    teszt_.Leallitas();
    if (szal_)
        szalak().Bevar(szal_);
}

void TBontTeszt::FormCreate()
{
    setWindowTitle(QStringLiteral(" Variáció tesztje"));
    auto* fo = new QVBoxLayout(this);
    TesztFejlec = new QLabel(this);
    TesztFejlec->setObjectName(QStringLiteral("TesztFejlec"));
    QFont vastag = TesztFejlec->font();
    vastag.setBold(true);
    TesztFejlec->setFont(vastag);
    fo->addWidget(TesztFejlec);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Folyamat: 0%"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    BontFolyamatTesztPB = new QProgressBar(Panel2);
    BontFolyamatTesztPB->setObjectName(QStringLiteral("BontFolyamatTesztPB"));
    BontFolyamatTesztPB->setRange(0, 100);
    BontFolyamatTesztPB->setTextVisible(false);
    ElteltIdoLabel = new QLabel(QStringLiteral("Időtartam: 0:00:00"), Panel2);
    ElteltIdoLabel->setObjectName(QStringLiteral("ElteltIdoLabel"));
    HatralevoIdoLabel = new QLabel(QStringLiteral("Hátralévő: 0:00:00"), Panel2);
    HatralevoIdoLabel->setObjectName(QStringLiteral("HatralevoIdoLabel"));
    p2->addWidget(Label1);
    p2->addWidget(BontFolyamatTesztPB, 1);
    p2->addWidget(ElteltIdoLabel);
    p2->addWidget(HatralevoIdoLabel);
    fo->addWidget(Panel2);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    // Courier New with a monospace hint keeps the report's columns aligned. At BetuMeret 10 the
    // size is 9*10/8 = 11.25 points, and any setting below 8 stays at 9 points.
    QFont kod(QStringLiteral("Courier New"));
    kod.setStyleHint(QFont::Monospace);
    // The report's columns take the text size like every other text.
    kod.setPointSizeF(9.0 * std::max(8, settings().BetuMeret) / 8.0);
    RichEdit1->setFont(kod);
    // The 2 * 8 terms in the height and width calculations below count this margin on both sides.
    RichEdit1->document()->setDocumentMargin(8);
    fo->addWidget(RichEdit1, 1);

    auto* opciok = new QHBoxLayout;
    UpDown1 = new TesztSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // These are defaults; Beallitas replaces the range and position from the main window.
    UpDown1->setRange(2, 20);
    UpDown1->setValue(20);
    UpDown1->setToolTip(QStringLiteral(" Variáció számsorából kisorsolt számok mennyisége "));
    TesztListDbTalalatraUpDown = new TesztSpinBox(this);
    TesztListDbTalalatraUpDown->setObjectName(QStringLiteral("TesztListDbTalalatraUpDown"));
    TesztListDbTalalatraUpDown->setRange(0, 20);
    TesztListDbTalalatraUpDown->setValue(5);
    // With Szoveg set the box shows TesztListPositionText instead of the bare number, and
    // valueFromText stops accepting typed values.
    TesztListDbTalalatraUpDown->Szoveg = [this](int v) {
        return q(TesztListPositionText(v, teszt_.Beallitas));
    };
    opciok->addWidget(UpDown1);
    opciok->addWidget(new QLabel(QStringLiteral("találat"), this));
    opciok->addSpacing(12);
    opciok->addWidget(TesztListDbTalalatraUpDown);
    opciok->addWidget(new QLabel(QStringLiteral("találatos számsorok"), this));
    opciok->addSpacing(12);
    FeltetelekLogCB = new QCheckBox(QStringLiteral(" Feltételek vizsgálata"), this);
    FeltetelekLogCB->setObjectName(QStringLiteral("FeltetelekLogCB"));
    FeltetelekLogCB->setToolTip(QStringLiteral(" Feltételek tételes vizsgálatának engedélyezése/tiltása "));
    FeltetelekLogCB->setChecked(true);
    HuzasokLogCB = new QCheckBox(QStringLiteral(" Húzások számsoraival"), this);
    HuzasokLogCB->setObjectName(QStringLiteral("HuzasokLogCB"));
    HuzasokLogCB->setToolTip(QStringLiteral(" Variáció tesztjének indítása/tiltása a húzások számsoraival "));
    HuzasokLogCB->setChecked(true);
    ReszletekCheckBox = new QCheckBox(QStringLiteral(" Részletek"), this);
    ReszletekCheckBox->setObjectName(QStringLiteral("ReszletekCheckBox"));
    ReszletekCheckBox->setToolTip(QStringLiteral(" Találati arányok megjelenítése/tiltása "));
    ReszletekCheckBox->setChecked(true);
    opciok->addWidget(FeltetelekLogCB);
    opciok->addWidget(HuzasokLogCB);
    opciok->addWidget(ReszletekCheckBox);
    opciok->addStretch(1);
    fo->addLayout(opciok);

    auto* gombok = new QHBoxLayout;
    const auto gomb = [this](const char* nev, const char* felirat, const char* tipp) {
        auto* b = new QPushButton(QString::fromUtf8(felirat), this);
        b->setObjectName(QString::fromUtf8(nev));
        // With autoDefault off, a focused button does not become the dialog's default, so Enter
        // does not press it.
        b->setAutoDefault(false);
        if (tipp)
            b->setToolTip(QString::fromUtf8(tipp));
        return b;
    };
    BovitesTesztGomb = gomb("BovitesTesztGomb", "Beillesztés", nullptr);
    // Both start disabled; TesztVege and BovitesGombStatus enable them once a report exists.
    BovitesTesztGomb->setEnabled(false);
    HuzasokSzamaGomb = gomb("HuzasokSzamaGomb", "Húzások száma", " Húzások számának beállítása ");
    HuzasokSzamaGomb->setEnabled(false);
    StopGomb = gomb("StopGomb", "Stop", " Teszt leállítása, ablak bezárása ");
    HatterbenGomb = gomb("HatterbenGomb", "Háttérben", " Teszt folyamata a háttérben ");
    KilepesGomb = gomb("KilepesGomb", "Kilépés", nullptr);
    for (QPushButton* b : {BovitesTesztGomb, HuzasokSzamaGomb})
        gombok->addWidget(b);
    gombok->addStretch(1);
    for (QPushButton* b : {StopGomb, HatterbenGomb, KilepesGomb})
        gombok->addWidget(b);
    fo->addLayout(gombok);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);

    connect(Timer2, &QTimer::timeout, this, &TBontTeszt::Timer2Timer);
    connect(StopGomb, &QPushButton::clicked, this, &TBontTeszt::StopGombClick);
    connect(KilepesGomb, &QPushButton::clicked, this, &TBontTeszt::KilepesGombClick);
    connect(HatterbenGomb, &QPushButton::clicked, this, &TBontTeszt::HatterbenGombClick);
    connect(HuzasokSzamaGomb, &QPushButton::clicked, this, &TBontTeszt::HuzasokSzamaGombClick);
    connect(BovitesTesztGomb, &QPushButton::clicked, this, &TBontTeszt::BovitesTesztGombClick);
    // Both option boxes share one handler: any change stops the test and closes the window, which
    // leads to a restart.
    connect(FeltetelekLogCB, &QCheckBox::clicked, this, &TBontTeszt::FeltetelekLogCBClick);
    connect(HuzasokLogCB, &QCheckBox::clicked, this, &TBontTeszt::FeltetelekLogCBClick);
    connect(ReszletekCheckBox, &QCheckBox::clicked, this, &TBontTeszt::ReszletekCheckBoxClick);
    connect(UpDown1, &QSpinBox::valueChanged, this, &TBontTeszt::UpDown1Click);
    UpDown1->DuplaKattintas = [this] { LabeledEdit1DblClick(); };
    // The values change through the arrows only.
    UpDown1->Szerkeszto()->setReadOnly(true);
    TesztListDbTalalatraUpDown->Szerkeszto()->setReadOnly(true);
    connect(TesztListDbTalalatraUpDown, &QSpinBox::valueChanged, this, [this](int v) {
        // UDIrany records the direction of the last step, compared with the previous position; for
        // example, 4 to 5 gives +1. TesztListDbTalalatraUpDownClick uses it to step past
        // impossible classes.
        UDIrany = v >= elozoOsztaly_ ? 1 : -1;
        TesztListDbTalalatraUpDownClick();
    });
    resize(640, 480);
}

void TBontTeszt::Beallitas(const TesztElokeszites& e)
{
    // The handlers stay detached while the main window sets the controls.
    const QSignalBlocker b1(HuzasokLogCB), b2(FeltetelekLogCB), b3(UpDown1), b4(TesztListDbTalalatraUpDown);
    HuzasokLogCB->setEnabled(e.HuzasokLogEngedelyezett);
    HuzasokLogCB->setChecked(e.HuzasokLogPipa);
    UpDown1->setToolTip(q(e.SzamTipp));
    UpDown1->setRange(e.SzamMin, e.SzamMax);
    UpDown1->setValue(e.SzamPozicio);
    FeltetelekLogCB->setEnabled(e.FeltetelekLogEngedelyezett);
    TesztListDbTalalatraUpDown->setRange(0, e.ListaMax);
    TesztListDbTalalatraUpDown->setValue(e.ListaPozicio);
    // Keeps the next arrow step's direction relative to the position set here.
    elozoOsztaly_ = e.ListaPozicio;
    TesztListDbTalalatraHint();
    // The class can be chosen only while a finished test is on show; Start and TesztVege enable it
    // again.
    TesztListDbTalalatraUpDown->setEnabled(false);
}

void TBontTeszt::TesztListDbTalalatraHint()
{
    const int c = TesztListDbTalalatraUpDown->value();
    const QString tipp = q(TesztListDbTalalatraTipp(c, teszt_.Beallitas));
    TesztListDbTalalatraUpDown->setToolTip(tipp);
    // The edit shows the class text (the stride may have changed).
    TesztListDbTalalatraUpDown->Szerkeszto()->setText(q(TesztListPositionText(c, teszt_.Beallitas)));
}

void TBontTeszt::BontTesztBetoltes()
{
    // Clears the previous run's header, report and elapsed time.
    TesztFejlec->setText(q(teszt_.TesztFejlec()));
    RichEdit1->clear();
    ElteltIdoLabel->setText(QStringLiteral("Időtartam: ") + q(TesztIdoSzoveg(0)));
}

void TBontTeszt::Start()
{
    // Does nothing while either this test or the variation's own worker is running.
    if (teszt_.Fut() || variacio_.Fut())
        return;
    Tag = 0;
    // A disabled conditions box counts as off even when ticked; opcioValtozott uses the same rule.
    const bool feltetelek = FeltetelekLogCB->isChecked() && FeltetelekLogCB->isEnabled();
    if (!teszt_.PeldabontasLog().empty()) {
        // A finished test is on show: only the class can be chosen again.
        TesztListDbTalalatraUpDown->setEnabled(true);
        meretFigyelmeztetes();
        BontTesztHeightBeallitas();
        // Open already: it comes forward with the keyboard.
        const bool nyitva = isVisible();
        show();
        raise();
        if (nyitva)
            activateWindow();
        return;
    }
    // The test gets its options and the chosen class before the worker starts.
    teszt_.Elokeszites(feltetelek, TesztListDbTalalatraUpDown->value());
    // Makes the first timer tick size the window once.
    FMeretIgazitas = true;
    BontTesztBetoltes();
    HatralevoIdoLabel->setText(QStringLiteral("Hátralévő: 0:00:00 "));
    Label1->setText(QStringLiteral("Folyamat: 0%"));
    BontFolyamatTesztPB->setValue(0);
    TesztListDbTalalatraUpDownClick();
    // While the test runs only Stop, Háttérben and Részletek are active; Kilépés waits for the
    // end.
    KilepesGomb->setEnabled(false);
    HuzasokSzamaGomb->setEnabled(false);
    BovitesTesztGomb->setEnabled(false);
    StopGomb->setEnabled(true);
    HatterbenGomb->setEnabled(true);
    ReszletekCheckBox->setEnabled(true);
    // Clears a previous run's result; the worker stores this run's outcome of Futtatas here.
    kesz_.store(false);
    kezdoIdo_ = Ora();
    // The end time equals the start until vegeKezelo records the real end.
    zaroIdo_ = kezdoIdo_;
    meretFigyelmeztetes();
    BontTesztHeightBeallitas();
    show();
    raise();
    HatterbenGomb->setFocus();
    // The taskbar progress is set to state 2 for the run; TesztVege, KilepesGombClick and
    // closeEvent set it back to 0.
    platform::SetTaskbarProgressState(2);
    MegszakitasLeiras m;
    m.Form = this;
    m.Idozito = Timer2;
    m.Munka = [this](std::stop_token st) {
        // When a stop is requested on the token, teszt_.Leallitas runs and tells the running test
        // to stop; the callback is removed when Munka returns.
        std::stop_callback leallit(st, [this] { teszt_.Leallitas(); });
        kesz_.store(teszt_.Futtatas());
    };
    // The test counts as finished only if Megszakitas reports success and Futtatas returned true.
    m.VegeKezelo = [this](bool sikeres) { vegeKezelo(sikeres && kesz_.load()); };
    szal_ = Megszakitas::Indit(std::move(m));
    // If no worker could be started, the end handler runs at once with failure, so the controls do
    // not stay in the running state.
    if (!szal_)
        vegeKezelo(false);
}

void TBontTeszt::vegeKezelo(bool kesz)
{
    // The timer stops before the end time is read, so no tick runs after the test has ended.
    Timer2->stop();
    zaroIdo_ = Ora();
    ReszletekCheckBox->setEnabled(false);
    teszt_.Befejezes(kesz);
    // With a report, the result is shown; a stopped test has had its report cleared by
    // StopGombClick, so the window hides instead.
    if (!teszt_.PeldabontasLog().empty())
        TesztVege();
    else
        KilepesGombClick();
}

void TBontTeszt::Timer2Timer()
{
    const std::int64_t db = teszt_.TesztSzamsorDb();
    // Until the test has counted lines there is nothing to estimate from, and the labels keep the
    // values Start gave them.
    if (db <= 0)
        return;
    const double eltelt = Ora() - kezdoIdo_;
    ElteltIdoLabel->setText(QStringLiteral("Időtartam: ") + q(TesztIdoSzoveg(eltelt)));
    const TesztIdoBecsles b = TesztIdoBecslese(db, teszt_.ABSZTEST, eltelt);
    if (b.TobbMintEgyNap) {
        HatralevoIdoLabel->setText(QStringLiteral("Hátralévő: több mint 1 nap"));
        // Only an estimate above one day can stop the test; shorter runs just show the remaining
        // time.
        if (b.Leallitas) {
            // The test stops first, then the user reads why.
            Timer2->stop();
            platform::SetTaskbarProgressState(3);
            StopGombClick();
            FigyelmeztetoUzenet(q(EgyNapUzenet(b.HatralevoNap)));
            return;
        }
    } else {
        // The estimate is in days; 0.5 days becomes 43200 seconds for the text.
        HatralevoIdoLabel->setText(QStringLiteral("Hátralévő: ") + q(TesztIdoSzoveg(b.HatralevoNap * 86400.0)));
    }
    // With details on, every tick replaces the text with the interim report.
    if (FReszletek)
        RichEdit1->setPlainText(sorok(teszt_.KozbensoRiport()));
    // Sizing happens once after Start or after the details box changes; with details off, a
    // placeholder line and the minimum height are used.
    if (FMeretIgazitas) {
        if (FReszletek) {
            BontTesztHeightBeallitas();
        } else {
            RichEdit1->setPlainText(QStringLiteral("\nVariáció tesztje..."));
            legkisebbMagassag();
            magassagBeallitas(minimumHeight());
        }
        FMeretIgazitas = false;
    }
    BontFolyamatTesztPB->setValue(b.Szazalek);
    Label1->setText(QStringLiteral("Folyamat: %1%").arg(b.Szazalek));
    // The taskbar progress is given out of a total of 100, matching the percentage.
    platform::SetTaskbarProgressValue(100, static_cast<std::uint64_t>(b.Szazalek));
}

void TBontTeszt::TesztVege()
{
    // TesztVege is also reached from the class spin box, so it needs this guard when there is no
    // report.
    if (teszt_.PeldabontasLog().empty())
        return;
    HatterbenGomb->setEnabled(false);
    KilepesGomb->setEnabled(true);
    StopGomb->setEnabled(false);
    // The draws-count button first needs the draws database; BovitesGombStatus narrows this
    // further below.
    HuzasokSzamaGomb->setEnabled(Program::aktualis().Huzasok.AdatbazisBetoltve);
    const Program& p = Program::aktualis();
    // A snapshot of the variation's state for GetMNBString, whose text goes into the list; the
    // atomic flags are read once here.
    VariacioAllapot v;
    v.BontMatrixMeret = p.Tar.BontMatrixMeret;
    v.BontSzelvszam = p.Tar.BontSzelvszam;
    v.BontStatus = p.Bontas.Vezerles.FBontStatus.load();
    v.BontasPause = p.Bontas.Vezerles.BontasPause.load();
    v.BontasBefejezetlen = p.Bontas.Allapot.BontasBefejezetlen;
    v.SzerkesztettVariacio = p.Bontas.SzerkesztettVariacio;
    const TesztLista l = teszt_.Lista(TesztListDbTalalatraUpDown->value(), GetMNBString(v));
    // The list follows the report on a line of its own.
    RichEdit1->setPlainText(sorok(teszt_.PeldabontasLog() + "\r\n" + l.Szoveg));
    BovitesTesztGomb->setToolTip(q(l.BeillesztTipp));
    BontFolyamatTesztPB->setValue(100);
    Label1->setText(QStringLiteral("Folyamat: 100%"));
    // Uses the run's recorded end time, so rebuilding the list for another class later shows the
    // same duration.
    ElteltIdoLabel->setText(QStringLiteral("Időtartam: ") + q(TesztIdoSzoveg(zaroIdo_ - kezdoIdo_)));
    HatralevoIdoLabel->setText(QStringLiteral("Hátralévő: ") + q(TesztIdoSzoveg(0)));
    BovitesGombStatus();
    TesztListDbTalalatraUpDown->setEnabled(true);
    platform::SetTaskbarProgressState(0);
    BontTesztHeightBeallitas();
}

bool TBontTeszt::opcioValtozott() const
{
    const bool feltetelek = FeltetelekLogCB->isChecked() && FeltetelekLogCB->isEnabled();
    // Compares the boxes with the options the existing report was made with; any difference makes
    // that report stale.
    return feltetelek != teszt_.FeltetelekTeszt || HuzasokLogCB->isChecked() != teszt_.Beallitas.HuzasokTeszt ||
           UpDown1->value() != teszt_.Beallitas.TesztSzamsorHossz;
}

void TBontTeszt::KilepesGombClick()
{
    if (teszt_.Fut())
        return;
    // The dialog only hides; its report stays for Start to show again.
    hide();
    platform::SetTaskbarProgressState(0);
    // Changed options: the stale report is dropped and a restart is requested. Otherwise Tag -1
    // (set by the Beillesztés button) asks for insertion of the chosen class, and Tag is reset so
    // a later close does not repeat it.
    if (opcioValtozott()) {
        teszt_.PeldabontasLogTorles();
        emit ujrainditasKerve();
    } else if (Tag == -1) {
        Tag = 0;
        emit beillesztesKerve(TesztListDbTalalatraUpDown->value());
    }
}

void TBontTeszt::BovitesGombStatus()
{
    const Program& p = Program::aktualis();
    const int c = TesztListDbTalalatraUpDown->value();
    // Whether insertion is allowed depends on the chosen class, as teszt_ decides.
    BovitesTesztGomb->setEnabled(teszt_.BeillesztesEngedelyezett(c));
    // The draws count needs the database, a report, and test lines as long as the game's drawn
    // main numbers.
    HuzasokSzamaGomb->setEnabled(p.Huzasok.AdatbazisBetoltve && !teszt_.PeldabontasLog().empty() &&
                                 teszt_.Beallitas.TesztSzamsorHossz == p.Jatek.HuzottFoSzamok);
}

void TBontTeszt::StopGombClick()
{
    // Clearing the report makes the end handler hide the window rather than show a partial result.
    teszt_.Leallitas();
    teszt_.PeldabontasLogTorles();
}

void TBontTeszt::HatterbenGombClick()
{
    // Only while a test runs with Stop active and this window visible does the main window go to
    // the taskbar.
    if (StopGomb->isEnabled() && isVisible() && teszt_.Fut())
        if (QWidget* fo = parentWidget())
            fo->showMinimized();
}

void TBontTeszt::FeltetelekLogCBClick()
{
    // Read before stopping; a test that is still running closes the window itself through
    // vegeKezelo once its worker ends.
    const bool befejezett = !teszt_.Fut();
    StopGombClick();
    // A running test ends first and closes the window, which restarts it.
    if (befejezett)
        KilepesGombClick();
}

void TBontTeszt::UpDown1Click()
{
    // The draw test takes whole draws.
    if (UpDown1->value() < UpDown1->maximum()) {
        // Below the maximum the draw test is unticked; the blocker keeps the box's signals quiet
        // while it changes.
        const QSignalBlocker b(HuzasokLogCB);
        HuzasokLogCB->setChecked(false);
    }
    // Then it proceeds like any option change: stop, close, restart.
    FeltetelekLogCBClick();
}

void TBontTeszt::LabeledEdit1DblClick()
{
    const QSignalBlocker b(UpDown1);
    // A double click flips between the ends of the range; with 2..20, 20 becomes 2 and any other
    // value becomes 20. The blocker stops valueChanged here, so UpDown1Click runs only once,
    // explicitly.
    UpDown1->setValue(UpDown1->value() == UpDown1->maximum() ? UpDown1->minimum() : UpDown1->maximum());
    UpDown1Click();
}

void TBontTeszt::HuzasokSzamaGombClick()
{
    if (Program::aktualis().Huzasok.AdatbazisBetoltve)
        emit tartomanyKerve();
}

void TBontTeszt::BovitesTesztGombClick()
{
    // Marks the close as an insertion request; KilepesGombClick emits it unless the options
    // changed.
    Tag = -1;
    KilepesGombClick();
}

void TBontTeszt::TesztListDbTalalatraUpDownClick()
{
    const GameParams& g = Program::aktualis().Jatek;
    const TesztBeallitas& b = teszt_.Beallitas;
    int c = TesztListDbTalalatraUpDown->value();
    // Only draw tests of games with a bonus number, no plus number and a stride above 1 have
    // classes that cannot occur.
    if (b.HuzasokTeszt && g.VanPotSzam && !g.VanPluszSzam && b.TesztTalalatSzorzo > 1) {
        const int max = TesztListDbTalalatraUpDown->maximum();
        const int s = b.TesztTalalatSzorzo;
        const int sorHossz = Program::aktualis().Szamok.VariacioMeret + Program::aktualis().Szamok.FixSzamDb();
        // Classes that cannot occur are stepped over: a bonus hit counts
        // only one below a full hit where it forms no classes of its own.
        const auto lehetetlen = [&](int x) {
            if (g.PotSzamTalalat)
                return g.PotSzamok > 1 && x == max;
            // Example with stride 2 and a line of 6: 4 is valid, 5 (2 hits plus 1) is impossible,
            // and 11 (5 hits plus 1) is valid.
            return x % s != 0 && !(x / s == sorHossz - 1 && x % s == 1);
        };
        if (lehetetlen(c)) {
            const int uj = std::clamp(c + UDIrany, 0, max);
            // Steps at most twice in the direction of travel, clamped to the range; in the example
            // above, going up from 4 to 5 moves to 6. The blocker keeps setValue from re-entering
            // this handler.
            c = lehetetlen(uj) ? std::clamp(uj + UDIrany, 0, max) : uj;
            const QSignalBlocker bl(TesztListDbTalalatraUpDown);
            TesztListDbTalalatraUpDown->setValue(c);
        }
    }
    // Remembered so the next step's direction compares with the position actually shown.
    elozoOsztaly_ = c;
    TesztListDbTalalatraHint();
    // A finished test's list is rebuilt for the new class; a running test is left alone.
    if (!teszt_.Fut())
        TesztVege();
}

void TBontTeszt::ReszletekCheckBoxClick()
{
    // The timer reads FReszletek and re-sizes the window on its next tick.
    FReszletek = ReszletekCheckBox->isChecked();
    FMeretIgazitas = true;
    HatterbenGomb->setFocus();
}

QRect TBontTeszt::munkaTerulet() const
{
    // Uses the placement service's area when it knows this window, else the screen's available
    // geometry, else a fixed 1024 x 768.
    if (const AblakElhelyezes* e = AblakElhelyezes::Keres(this))
        return e->AblakTerulet();
    const QScreen* s = ProgramKepernyo(this);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The layout's minimum height minus the report's own minimum.
int TBontTeszt::jelentesNelkuliMagassag() const
{
    // Everything but the report: header, progress panel, options, buttons
    // and the margins between them.
    return layout()->totalMinimumSize().height() - RichEdit1->minimumSizeHint().height();
}

void TBontTeszt::legkisebbMagassag()
{
    // The report keeps ten lines in sight at the least (with the scroll bar
    // its long lines bring).
    const int sor = QFontMetrics(RichEdit1->font()).lineSpacing();
    // Example: 200 for the rest, line spacing 15, frame 1 and scroll bar 17 give 200 + 150 + 2 +
    // 16 + 17 = 385.
    const int min = jelentesNelkuliMagassag() + 10 * sor + 2 * RichEdit1->frameWidth() + 2 * 8 +
                    RichEdit1->horizontalScrollBar()->sizeHint().height();
    // Capped at the work area minus the frame, so the minimum never exceeds the screen.
    setMinimumHeight(std::min(min, munkaTerulet().height() - keretMagassag()));
}

int TBontTeszt::keretMagassag() const
{
    const QMargins m = AblakKeret(this);
    // The frame's top and bottom turn client heights into outer heights.
    return m.top() + m.bottom();
}

void TBontTeszt::magassagBeallitas(int magassag)
{
    // Within the work area, centred vertically on the main window.
    const QRect munka = munkaTerulet();
    const int keret = keretMagassag();
    // The outer maximum is guarded so that a minimum taller than the work area still gives a valid
    // range.
    magassag = std::clamp(magassag, minimumHeight(), std::max(minimumHeight(), munka.height() - keret));
    resize(width(), magassag);
    int teto = y();
    if (const QWidget* fo = parentWidget(); fo && fo->isVisible()) {
        const QRect f = KeretTeglalap(fo);
        // Example: main frame at top 100 and height 800, dialog 500 plus frame 30 gives a top of
        // 100 + (800 - 530) / 2 = 235.
        teto = f.top() + (f.height() - magassag - keret) / 2;
    }
    // Then it is pulled back inside the work area.
    teto = std::clamp(teto, munka.top(), std::max(munka.top(), munka.bottom() + 1 - magassag - keret));
    KeretHelyre(this, QPoint(KeretTeglalap(this).left(), teto));
    // Grown or shrunk, it still leaves the other windows free where it can.
    if (isVisible())
        kvx::AblakElhelyezese(this);
}

void TBontTeszt::BontTesztHeightBeallitas()
{
    // Room for the table: one text line per class and some twenty more.
    const Program& p = Program::aktualis();
    // Keno games have one class per number of the line; the others take the class spin box's
    // maximum.
    const int m = p.Jatek.KenoJatek ? p.Jatek.SzamsorHossz : TesztListDbTalalatraUpDown->maximum();
    const int sorMagassag = QFontMetrics(RichEdit1->font()).lineSpacing();
    // Example: 5 classes with stride 2 need (5 + 1) * 2 + 20 = 32 lines.
    const int kell = (m + 1) * std::max(teszt_.Beallitas.TesztTalalatSzorzo, 1) + 20;
    legkisebbMagassag();
    const int magassag = jelentesNelkuliMagassag() + kell * sorMagassag;
    // As wide as the longest line of the text (the conditions columns), but
    // never wider than the work area.
    const QFontMetrics fm(RichEdit1->font());
    int szeles = 0;
    for (const QString& sor : RichEdit1->toPlainText().split(QLatin1Char('\n')))
        szeles = std::max(szeles, fm.horizontalAdvance(sor));
    const QRect munka = munkaTerulet();
    const QMargins keret = AblakKeret(this);
    const int keretSzelesseg = keret.left() + keret.right();
    // The current window width minus the viewport gives the chrome; the longest line, both
    // document margins and 4 pixels of slack are added.
    const int szelesseg = std::min(width() - RichEdit1->viewport()->width() + szeles + 2 * 8 + 4,
                                   munka.width() - keretSzelesseg);
    // Width changes only when the window is too narrow or wider than the work area; otherwise it
    // is never narrowed. The left edge is then kept on screen.
    if (width() < szelesseg || width() > munka.width() - keretSzelesseg) {
        resize(std::min(std::max(width(), szelesseg), munka.width() - keretSzelesseg), height());
        const QRect k = KeretTeglalap(this);
        KeretHelyre(this, QPoint(std::clamp(k.left(), munka.left(), std::max(munka.left(), munka.right() + 1 - k.width())),
                                 k.top()));
    }
    // Height only grows to the need, or is refitted when the frame sticks out of the work area.
    if (const QRect k = KeretTeglalap(this); height() < magassag || k.bottom() > munka.bottom() || k.top() < munka.top())
        magassagBeallitas(std::max(height(), magassag));
}

void TBontTeszt::meretFigyelmeztetes()
{
    Settings& b = settings();
    // Runs the font-size height warning check before each show.
    FormHeightSizeWarning(this, true, b.BetuMeret, b.UzenetekLog[17]);
}

void TBontTeszt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Places the window after the base class has shown it.
    kvx::AblakElhelyezese(this);
}

void TBontTeszt::closeEvent(QCloseEvent* e)
{
    // While the test runs closing means Stop: the window closes when the
    // worker has ended.
    if (teszt_.Fut()) {
        StopGombClick();
        // The close is refused; vegeKezelo hides the window once the worker has stopped.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
    platform::SetTaskbarProgressState(0);
}

void TBontTeszt::reject()
{
    // Escape during a run means Stop; otherwise it goes through KilepesGombClick, which hides the
    // window and may request a restart or insertion, instead of calling QDialog::reject.
    if (teszt_.Fut()) {
        StopGombClick();
        return;
    }
    KilepesGombClick();
}
