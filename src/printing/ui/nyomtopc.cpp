/*
 * The options window of coupon filling: it builds its controls once, and each Start refills them
 * from the program's state and the kept sheet range and shows the window while every other window
 * is disabled. Moving the three calibration sliders writes offsets straight into settings() for
 * the current coupon type. The print buttons turn the controls into a
 * NyomtatasVezerlo::SzelvenyOpciok and hand it to SzelvenyekNyomtatasa. The range Tol..Ig survives
 * between openings. NyomtTartomanyReset, set by the variation's signals or a changed
 * BontSzelvszam, makes the next Start offer every sheet again.
 */
#include "printing/ui/nyomtopc.h"
#include "platform/utvonal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/shell_state.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/ablak_segedek.h"
#include "app/ui/sugo.h"
#include "app/game_table.h"
#include "app/settings_dialog.h"
#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "common/delphi_format.h"
#include "variation/ui/variacio_vezerlo.h"

using namespace kvx;

namespace {

// The track bars: position 42 is no offset, one step is 0.1 mm.
constexpr int kKozep = 42;

// Shown when the range holds more than 100 sheets; NyomtatasGombClick then prints nothing and the
// window stays open.
const char* const kTobbMint100 =
    "Több mint 100 segédsorsjegy kitöltésére tett kísérletet.\r\n\r\nAz aktuális verzió ezt nem teszi lehetővé.\r\n\r\n"
    "Javaslat: Használja a \"Nyomtatási tartomány\" beállításának lehetőségét. Nyomtatandó oldalak (segédsorsjegyek) "
    "száma: 1-30-ig, 31-60-ig stb.";
// Asked when the range holds 31 to 100 sheets; answering no opens the range dialog instead of
// printing.
const char* const kTobbMint30 =
    "Több mint 30 segédsorsjegy kitöltésére készül.\r\n\r\nJavaslat:\r\n- Ellenőrizze a nyomtató tálcájába helyezett "
    "segédsorsjegyek számát, pozícióját.\r\n- Használja a \"Nyomtatási tartomány\" beállításának lehetőségét. "
    "Nyomtatandó oldalak (segédsorsjegyek) száma: 1-30-ig, 31-60-ig stb.\r\n\r\nMégis folytatja a nyomtatást?";

// Rounds to one decimal before formatting with the settings' decimal separator, e.g. 12.345 →
// 123.45 → 123 → 12.3.
QString mm(double v)
{
    return kvx::UtvonalQ(ArSzoveg(std::round(v * 10.0) / 10.0, formatSettings().decimalSeparator));
}

// Positions run from 2 to 82 with the centre at kKozep, so an arrow step of 2 moves the offset by
// 0.2 mm across −4.0 to +4.0 mm, e.g. 52 → +1.0 mm. The "Tag" property is the index into
// NyomtatasiMargok that TrackBarTopLeftChange writes.
QSlider* csuszka(const char* nev, int tag, const char* tipp, QWidget* szulo)
{
    auto* s = new QSlider(Qt::Horizontal, szulo);
    s->setObjectName(QString::fromUtf8(nev));
    s->setProperty("Tag", tag);
    s->setRange(2, 82);
    s->setSingleStep(2);
    s->setPageStep(2);
    s->setTickInterval(2);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(kKozep);
    s->setToolTip(QString::fromUtf8(tipp));
    return s;
}

}  // namespace

// The reset flag set by these connections takes effect only at the next Start, so a window that is
// already open keeps its range.
TNyomtOpc::TNyomtOpc(NyomtatasVezerlo* nyomtatas, QWidget* parent) : QDialog(parent), nyomtatas_(nyomtatas)
{
    setObjectName(QStringLiteral("NyomtOpc"));
    FormCreate();
    // Lines deleted, edited (in place too) or generated anew: the next
    // filling offers every sheet again.
    VariacioVezerlo& v = Program::aktualis().Variacio();
    for (auto jel : {&VariacioVezerlo::torles, &VariacioVezerlo::szerkesztesElott, &VariacioVezerlo::futasIndul})
        connect(&v, jel, this, [this] { NyomtTartomanyReset = true; });
}

// The joker buttons get ids 0, 1 and 2 in the order listed. Those ids are what JokerValasztas
// holds and what Start checks again through button(JokerValasztas).
void TNyomtOpc::FormCreate()
{
    setWindowTitle(QStringLiteral(" Szelvények kitöltése nyomtatóval"));
    kvx::Sugo::KontextusBeallitas(this, kvx::kSugoSzelvenyKitoltes);
    auto* fo = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    fo->addWidget(Label1);
    NyomtTulGomb = new QPushButton(QStringLiteral("Nyomtatási tartomány    -    Nyomtató tulajdonsága"), this);
    NyomtTulGomb->setObjectName(QStringLiteral("NyomtTulGomb"));
    fo->addWidget(NyomtTulGomb);

    JokerGroup = new QGroupBox(QStringLiteral("  Joker  "), this);
    JokerGroup->setObjectName(QStringLiteral("JokerGroup"));
    JokerGroup->setToolTip(QStringLiteral(" Joker jelölése a szelvényen "));
    auto* jl = new QHBoxLayout(JokerGroup);
    JokerGombok = new QButtonGroup(this);
    int i = 0;
    for (const char* t : {" Igen", " Nem", " Jelöletlen"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), JokerGroup);
        JokerGombok->addButton(r, i++);
        jl->addWidget(r);
    }
    fo->addWidget(JokerGroup);

    auto* racs = new QGridLayout;
    SorszamBox = new QCheckBox(QStringLiteral(" Segédsorsjegyek sorszámozása"), this);
    SorszamBox->setObjectName(QStringLiteral("SorszamBox"));
    SorszamBox->setChecked(true);
    OtHetesBox = new QCheckBox(QStringLiteral(" 5 hetes"), this);
    OtHetesBox->setObjectName(QStringLiteral("OtHetesBox"));
    OtHetesBox->setToolTip(QStringLiteral(" Szelvény 5 hetes előfizetése "));
    TovabbiJokerBox = new QCheckBox(QStringLiteral(" További Joker játék"), this);
    TovabbiJokerBox->setObjectName(QStringLiteral("TovabbiJokerBox"));
    TovabbiJokerBox->setToolTip(QStringLiteral(" További Joker játék lehetősége "));
    TetUpDown = new QSpinBox(this);
    TetUpDown->setObjectName(QStringLiteral("TetUpDown"));
    TetUpDown->setRange(1, 5);
    TetUpDown->setToolTip(QStringLiteral(" Megjátszott tét szorzója "));
    SorsolasUpDown = new QSpinBox(this);
    SorsolasUpDown->setObjectName(QStringLiteral("SorsolasUpDown"));
    SorsolasUpDown->setRange(1, 14);
    SorsolasUpDown->setToolTip(QStringLiteral(" Ahány sorsolásra (napra) fogad "));
    for (QSpinBox* s : {TetUpDown, SorsolasUpDown}) {
        // Read-only text: the value changes through the arrows only.
        s->setReadOnly(false);
        s->setKeyboardTracking(false);
        // The spin box itself stays editable so its arrows step, while its inner line edit refuses
        // typed text.
        s->findChild<QLineEdit*>()->setReadOnly(true);
    }
    racs->addWidget(SorszamBox, 0, 0, 1, 2);
    racs->addWidget(OtHetesBox, 1, 0, 1, 2);
    racs->addWidget(TovabbiJokerBox, 2, 0, 1, 2);
    racs->addWidget(new QLabel(QStringLiteral("Tét "), this), 0, 2);
    racs->addWidget(TetUpDown, 0, 3);
    racs->addWidget(new QLabel(QStringLiteral("Sorsolások száma "), this), 1, 2);
    racs->addWidget(SorsolasUpDown, 1, 3);
    fo->addLayout(racs);

    GroupBox2 = new QGroupBox(QStringLiteral("  Segédsorsjegy kalibráció  "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* gl = new QGridLayout(GroupBox2);
    TBTopLeftLabel = new QLabel(QStringLiteral("Bal felső margó: "), GroupBox2);
    TBTopRightLabel = new QLabel(QStringLiteral("Jobb felső margó: "), GroupBox2);
    TBLeftLabel = new QLabel(QStringLiteral("Bal margó: "), GroupBox2);
    TBTopLeftLabel->setObjectName(QStringLiteral("TBTopLeftLabel"));
    TBTopRightLabel->setObjectName(QStringLiteral("TBTopRightLabel"));
    TBLeftLabel->setObjectName(QStringLiteral("TBLeftLabel"));
    TrackBarTopLeft = csuszka("TrackBarTopLeft", 1, " Első szelvény 1. sorába nyomtatott karakter pozíciója. ", GroupBox2);
    TrackBarTopRight =
        csuszka("TrackBarTopRight", 2, " Utolsó szelvény 1. sorába nyomtatott karakter pozíciója. ", GroupBox2);
    TrackBarLeft = csuszka("TrackBarLeft", 0, " Első szelvény 1. oszlopába nyomtatott karakter pozíciója. ", GroupBox2);
    gl->addWidget(TBTopLeftLabel, 0, 0);
    gl->addWidget(TrackBarTopLeft, 1, 0);
    gl->addWidget(TBTopRightLabel, 0, 1);
    gl->addWidget(TrackBarTopRight, 1, 1);
    gl->addWidget(TBLeftLabel, 2, 0);
    gl->addWidget(TrackBarLeft, 3, 0);
    fo->addWidget(GroupBox2);

    auto* gombok = new QHBoxLayout;
    TesztGomb = new QPushButton(QStringLiteral("Tesztoldal nyomtatása"), this);
    TesztGomb->setObjectName(QStringLiteral("TesztGomb"));
    NyomtatasGomb = new QPushButton(QStringLiteral("Nyomtatás"), this);
    NyomtatasGomb->setObjectName(QStringLiteral("NyomtatasGomb"));
    MegseGomb = new QPushButton(QStringLiteral("Mégse"), this);
    MegseGomb->setObjectName(QStringLiteral("MegseGomb"));
    gombok->addWidget(TesztGomb);
    gombok->addStretch();
    gombok->addWidget(NyomtatasGomb);
    gombok->addWidget(MegseGomb);
    fo->addLayout(gombok);

    // Enter prints; no other button takes it.
    NyomtatasGomb->setDefault(true);
    for (QPushButton* b : {TesztGomb, MegseGomb, NyomtTulGomb})
        b->setAutoDefault(false);
    connect(NyomtatasGomb, &QPushButton::clicked, this, &TNyomtOpc::NyomtatasGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TNyomtOpc::MegseGombClick);
    connect(NyomtTulGomb, &QPushButton::clicked, this, &TNyomtOpc::NyomtTulGombClick);
    connect(TesztGomb, &QPushButton::clicked, this, &TNyomtOpc::TesztGombClick);
    // Every change passes through SorsolasEditChange, which snaps the value onto the allowed
    // choices.
    connect(SorsolasUpDown, &QSpinBox::valueChanged, this, &TNyomtOpc::SorsolasEditChange);
    for (QSlider* s : {TrackBarTopLeft, TrackBarTopRight, TrackBarLeft})
        connect(s, &QSlider::valueChanged, this, [this, s] { TrackBarTopLeftChange(s); });
    // NyomtTartomanyReset starts true, so the first Start offers every sheet.
    JokerValasztas = kJokerNem;
    SegedSorszamozas = true;
    NyomtTartomanyReset = true;
}

// Without a controller the sheet count is 0, and the clamps still leave a range of 1..1. Example
// with 20 sheets: a kept 15..40 becomes 15..20, and a kept 25..30 becomes 20..20, because Tol is
// clamped to the already reduced Ig.
void TNyomtOpc::Start()
{
    const Program& p = Program::aktualis();
    const std::int32_t lapok = nyomtatas_ ? nyomtatas_->SzelvenyLapokSzama() : 0;
    // A changed variation offers every sheet again; a kept range never
    // reaches past the sheets there are now.
    if (p.Tar.BontSzelvszam != utolsoSorok_)
        NyomtTartomanyReset = true;
    utolsoSorok_ = p.Tar.BontSzelvszam;
    if (NyomtTartomanyReset) {
        Tol = 1;
        Ig = lapok;
        NyomtTartomanyReset = false;
    }
    Ig = std::clamp(Ig, 1, std::max(lapok, 1));
    Tol = std::clamp(Tol, 1, Ig);
    if (QAbstractButton* b = JokerGombok->button(JokerValasztas))
        b->setChecked(true);
    SorszamBox->setChecked(SegedSorszamozas);
    // Only coupon type 3 uses the stake and draw-count boxes, and only types up to 2 use the
    // 5-week box. Opciok drops OtHetes while its box is disabled, but it still reads the disabled
    // spin boxes.
    const int t = SzelvenyTipus(p.Jatek.LottoIndex);
    TetUpDown->setEnabled(t == 3);
    SorsolasUpDown->setEnabled(t == 3);
    OtHetesBox->setEnabled(t <= 2);
    // The game index is clamped into the name table, so an out-of-range LottoIndex shows the first
    // or last name.
    Label1->setText(QString::fromUtf8(JatekNev[static_cast<std::size_t>(std::clamp(p.Jatek.LottoIndex, 0, kJatekokSzama - 1))]) +
                    QStringLiteral(" - normál szelvény kitöltése"));
    // The options print the variation's lines: nothing may change them while
    // the window is open.
    tiltas_ = kvx::AblakTiltas::MindenMasAblak(this);
    // A window the screen cannot hold says so before it opens: the size it
    // will open in (what its controls need at least), with its frame once
    // it has one.
    const QSize kivant = (testAttribute(Qt::WA_Resized) ? size() : sizeHint())
                             .expandedTo(minimumSize())
                             .expandedTo(layout()->totalMinimumSize());
    Settings& b = settings();
    kvx::FormHeightSizeWarning(this, false, b.BetuMeret, b.UzenetekLog[17],
                               kivant.grownBy(kvx::AblakKeret(this)));
    show();
    raise();
    activateWindow();
}

// Placement runs before FormShow loads the sliders, so the sliders are filled with the window
// already in its final place.
void TNyomtOpc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Placed before the window system shows it: it never opens elsewhere first.
    kvx::AblakElhelyezese(this);
    FormShow();
}

void TNyomtOpc::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Closed (not minimised): the other windows are usable again.
    if (!isVisible())
        tiltas_.Vege();
}

// Loads the three sliders from the current coupon type's margins. Index 1 goes to top-left, 2 to
// top-right and 0 to left. Example: a margin of 0.35 gives lround(3.5 + 42) = 46.
void TNyomtOpc::FormShow()
{
    const Program& p = Program::aktualis();
    const auto t = static_cast<std::size_t>(SzelvenyTipus(p.Jatek.LottoIndex));
    const auto& m = p.Beallitasok.NyomtatasiMargok[t];
    const std::pair<QSlider*, double> sorrend[] = {{TrackBarTopLeft, m[1]}, {TrackBarTopRight, m[2]}, {TrackBarLeft, m[0]}};
    for (const auto& [s, v] : sorrend) {
        // With valueChanged blocked, the handler is called directly once per slider; it updates
        // the label and stores (46 − 42) / 10 = 0.4 back into settings(), so the stored value
        // follows the slider's 0.1 mm grid.
        const QSignalBlocker b(s);
        s->setValue(static_cast<int>(std::lround(v * 10.0 + kKozep)));
        TrackBarTopLeftChange(s);
    }
}

// Stores the offset (value − kKozep) / 10 at the slider's Tag index for the current coupon type.
// The label shows origin + offset, and the tooltip gives the bare origin as the default. Tags 1
// and 2 both use the Y origin; any other tag uses X. Example: an origin of 10.0 with value 47
// reads 10.5 mm.
void TNyomtOpc::TrackBarTopLeftChange(QSlider* kuldo)
{
    Settings& s = settings();
    const int lotto = game().LottoIndex;
    const int t = SzelvenyTipus(lotto);
    const auto ti = static_cast<std::size_t>(t);
    const int tag = kuldo->property("Tag").toInt();
    const double eltolas = (kuldo->value() - kKozep) / 10.0;
    s.NyomtatasiMargok[ti][static_cast<std::size_t>(tag)] = eltolas;
    const double oy = s.SzelvenyOrigoY[ti], ox = s.SzelvenyOrigoX[ti];
    const QString sor = QStringLiteral("\r\n");
    switch (tag) {
    case 1:
        TBTopLeftLabel->setText(QStringLiteral("Bal felső margó: ") + mm(oy + eltolas) + QStringLiteral(" mm"));
        kuldo->setToolTip(QStringLiteral(" 1. szelvény első sorába nyomtatott karakter pozíciója. ") + sor +
                          QStringLiteral(" Alapértelmezett érték: ") + mm(oy) + QStringLiteral(" mm"));
        break;
    case 2:
        TBTopRightLabel->setText(QStringLiteral("Jobb felső margó: ") + mm(oy + eltolas) + QStringLiteral(" mm"));
        // The ordinal in this tooltip comes from SzelvenyElsoSorPanelDb(t).
        kuldo->setToolTip(QStringLiteral(" ") + QString::number(SzelvenyElsoSorPanelDb(t)) +
                          QStringLiteral(". szelvény első sorába nyomtatott karakter pozíciója. ") + sor +
                          QStringLiteral(" Alapértelmezett érték: ") + mm(oy) + QStringLiteral(" mm"));
        break;
    default:
        TBLeftLabel->setText(QStringLiteral("Bal margó: ") + mm(ox + eltolas) + QStringLiteral(" mm"));
        // For coupon type 3 the left slider's tooltip describes the game-type and stake boxes
        // instead of the first column.
        kuldo->setToolTip((t == 3 ? QStringLiteral(" 1. szelvény Játék típusa és a Tét jelölőnégyzetekbe nyomtatott "
                                                   "karakter pozíciója. ")
                                  : QStringLiteral(" 1. szelvény első oszlopába nyomtatott karakter pozíciója. ")) +
                          sor + QStringLiteral(" Alapértelmezett érték: ") + mm(ox) + QStringLiteral(" mm"));
        break;
    }
}

// The blocker stops the corrective setValue from re-entering this handler. Traces: 7 stepped up
// gives 8, which becomes 14; 14 stepped down gives 13, which becomes 7; nothing else above 7
// survives.
void TNyomtOpc::SorsolasEditChange(int ertek)
{
    // The choices are 1 to 7 and 14: a step past 7 jumps.
    const QSignalBlocker b(SorsolasUpDown);
    if (ertek == 13)
        SorsolasUpDown->setValue(7);
    else if (ertek > 7)
        SorsolasUpDown->setValue(14);
}

NyomtatasVezerlo::SzelvenyOpciok TNyomtOpc::Opciok() const
{
    NyomtatasVezerlo::SzelvenyOpciok o;
    o.Tol = Tol;
    o.Ig = Ig;
    // A checkedId of −1 means no button is checked and becomes kJokerNem.
    o.JokerValasztas = JokerGombok->checkedId() < 0 ? kJokerNem : JokerGombok->checkedId();
    o.OtHetes = OtHetesBox->isEnabled() && OtHetesBox->isChecked();
    o.TovabbiJoker = TovabbiJokerBox->isChecked();
    o.Sorsolasok = SorsolasUpDown->value();
    o.Tet = TetUpDown->value();
    o.Sorszamozas = SorszamBox->isChecked();
    return o;
}

// Remembers the joker choice and the numbering for the next Start, then overrides the range. The
// controller shows any failure, so its result is not used here.
void TNyomtOpc::Nyomtatas(std::int32_t tol, std::int32_t ig)
{
    JokerValasztas = JokerGombok->checkedId() < 0 ? kJokerNem : JokerGombok->checkedId();
    SegedSorszamozas = SorszamBox->isChecked();
    NyomtatasVezerlo::SzelvenyOpciok o = Opciok();
    o.Tol = tol;
    o.Ig = ig;
    if (nyomtatas_)
        nyomtatas_->SzelvenyekNyomtatasa(o);
}

void TNyomtOpc::NyomtatasGombClick()
{
    // Example: 31..60 is 30 sheets and prints without a question, while 1..31 is 31 and asks
    // first.
    const std::int32_t n = Ig - Tol + 1;
    if (n > 100) {
        InformacioUzenet(QString::fromUtf8(kTobbMint100));
        return;
    }
    if (n > 30 && !FigyelmeztetoKerdes(QString::fromUtf8(kTobbMint30))) {
        NyomtTulGombClick();
        return;
    }
    // The window closes after the print call whatever its result.
    Nyomtatas(Tol, Ig);
    close();
}

void TNyomtOpc::TesztGombClick()
{
    // The test page is sheet 1 with the current options; the window stays open.
    Nyomtatas(1, 1);
}

void TNyomtOpc::MegseGombClick()
{
    close();
}

// Opens the controller's shared print dialog limited to the current sheet count and preset to the
// kept range. A cancel keeps the range.
void TNyomtOpc::NyomtTulGombClick()
{
    QPrintDialog* d = nyomtatas_ ? nyomtatas_->PrDialogCreate() : nullptr;
    if (!d)
        return;
    const std::int32_t lapok = nyomtatas_->SzelvenyLapokSzama();
    d->setOptions(QAbstractPrintDialog::PrintPageRange);
    d->setMinMax(1, std::max(lapok, 1));
    d->setFromTo(Tol, Ig);
    d->setPrintRange(QAbstractPrintDialog::PageRange);
    if (d->exec() != QDialog::Accepted)
        return;
    // An accepted page range is clamped to the sheets there are, e.g. 5–50 with 20 sheets gives
    // 5..20. Any other choice, or a from page of 0, selects every sheet.
    if (d->printRange() == QAbstractPrintDialog::PageRange && d->fromPage() > 0) {
        Tol = std::clamp(d->fromPage(), 1, std::max(lapok, 1));
        Ig = std::clamp(d->toPage(), Tol, std::max(lapok, 1));
    } else {
        Tol = 1;
        Ig = lapok;
    }
}

