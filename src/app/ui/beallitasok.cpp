/*
 * The settings dialog builds its three tabs in code, fills them from the current program's
 * settings in BeallitasokStart, and writes them back through BeallitasokAlkalmazasa after each
 * click, slider move or finished price edit. The betoltes_ flag is raised while the code itself
 * moves the slider, so that half-loaded values are never written back. The slider counts steps up
 * to maximum_, which is worked out again from free memory and the size of the full variation each
 * time the dialog is loaded. The price field passes through an event filter that lets in only the
 * keys and pastes the price rules accept.
 */
#include "app/ui/beallitasok.h"
#include "platform/utvonal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <iterator>

#include "app/shell_state.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/billentyuzet.h"
#include "app/ui/sugo.h"
#include "app/settings_dialog.h"
#include "app/ui/program.h"
#include "app/ui/uzenetek.h"
#include "common/delphi_format.h"
#include "platform/system_info.h"

using namespace kvx;

namespace {

// Turns the byte strings from the shared text helpers into QString through UtvonalQ, the
// counterpart of the UtvonalBajtok calls that turn the field's text back into bytes.
QString q(const std::string& s)
{
    return kvx::UtvonalQ(s);
}

// Read from the shared format settings on every call, so the key filter, the length limit and the
// parsing all use the same separator.
char tizedesJel()
{
    return formatSettings().decimalSeparator;
}

// Shown only when the user unchecks "Jóváhagyás kérése" while the dialog is visible.
constexpr const char* kJovahagyasFigyelmeztetes =
    "Akkor kapcsolja ki a szolgáltatást, ha gyakorlott felhasználó.\r\nA szolgáltatás védelmet biztosít a variációra "
    "kijelölt számsorok, a beállított feltételek, a variációk és az adatbázisok részére. \r\n\r\nA szolgáltatás "
    "használatával elkerülhető a véletlen adatvesztés.\r\nNem minden művelet tartozik a beállítás hatálya alá.";
// Shown only when the user unchecks the backup option while the dialog is visible.
constexpr const char* kBackLogFigyelmeztetes =
    "Amennyiben letiltja a biztonsági másolatok készítése szolgáltatást, visszavonhatatlanul törlődik az utoljára "
    "kijelölt számsor és az ahhoz rendelt feltételek - a variáció adatai. \r\n\r\nA szolgáltatás használatával "
    "elkerülhető a véletlen adatvesztés.";
constexpr const char* kBackTipusTipp =
    " Ha kijelölt az opció, maximum 100 000 számsorig készít biztonsági másolatot a program, \r\n különben csak a "
    "variációra kijelölt számsor és a kapcsolódó beállítások kerülnek mentésre. \r\n A beállítás a Visszatöltés "
    "funkció működését is szabályozza. \r\n További információk, Súgó: Tartalom - Beállítások - Általános ";
constexpr const char* kMemo1 =
    "Ha több számsort engedélyezne, a Windows csak a virtuális memóriában tudná tárolni a variáció adatait. Abban az "
    "esetben nem csak a variáció készítése tartana tovább, hanem az egyéb alkalmazások működése is bizonytalanná "
    "válhatna.";
constexpr const char* kMemo2 =
    "Jelentősen növekedhet a variáció készítésének időtartama.\n\r\n\rA program nem teszi lehetővé 1 milliónál több "
    "számsor listázását és mentését, a 10 000 számsort meghaladó listák nyomtatását, több mint 1 000 számsor esetén, "
    "a segédsorsjegyek nyomtatóval történő kitöltését.";

// Each check box gets an object name equal to its member's name, so it can be found by that name.
QCheckBox* doboz(const char* felirat, const char* nev, QWidget* szulo)
{
    auto* c = new QCheckBox(QString::fromUtf8(felirat), szulo);
    c->setObjectName(QString::fromUtf8(nev));
    return c;
}

}  // namespace

// SzabadMemoria defaults to the platform query and can be replaced before BeallitasokStart. The
// controls stay empty until BeallitasokStart fills them.
TBeallitasok::TBeallitasok(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Beallitasok"));
    SzabadMemoria = [] { return kvx::platform::SzabadMemoria(); };
    FormCreate();
}

void TBeallitasok::FormCreate()
{
    setWindowTitle(QStringLiteral(" Program beállítások"));
    auto* fo = new QVBoxLayout(this);
    Lapok = new QTabWidget(this);
    Lapok->setObjectName(QStringLiteral("PageControl1"));
    fo->addWidget(Lapok);

    // "Általános"
    auto* altalanos = new QWidget(Lapok);
    auto* al = new QVBoxLayout(altalanos);
    JovahagyasCheck = doboz(" Jóváhagyás kérése", "JovahagyasCheck", altalanos);
    BuborekKiBeBox = doboz(" Súgóbuborék engedélyezése ", "BuborekKiBeBox", altalanos);
    InformCheck = doboz(" Hasznos információk", "InformCheck", altalanos);
    InformAllapotCheck = doboz(" Minden üzenet engedélyezése", "InformAllapotCheck", altalanos);
    InformAllapotCheck->setToolTip(QStringLiteral(" Letiltott információs üzenetek engedélyezése "));
    NewVersionCheck = doboz(" Új verzió keresése", "NewVersionCheck", altalanos);
    SoundCheckBox = doboz(" Hangjelzések", "SoundCheckBox", altalanos);
    BackLogCheck = doboz(" Biztonsági másolat készítése", "BackLogCheck", altalanos);
    BackTipusaGomb = doboz(" Variáció mentése", "BackTipusaGomb", altalanos);
    BackTipusaGomb->setToolTip(QString::fromUtf8(kBackTipusTipp));
    AllomanyNeveBox = doboz(" Automatikus névadás", "AllomanyNeveBox", altalanos);
    for (QCheckBox* c : {JovahagyasCheck, BuborekKiBeBox, InformCheck, InformAllapotCheck, NewVersionCheck,
                         SoundCheckBox, BackLogCheck, BackTipusaGomb, AllomanyNeveBox})
        al->addWidget(c);
    // The two indented boxes depend on the box above them: each is enabled only while InformCheck
    // or BackLogCheck is checked.
    InformAllapotCheck->setContentsMargins(20, 0, 0, 0);
    BackTipusaGomb->setContentsMargins(20, 0, 0, 0);
    auto* arSor = new QHBoxLayout;
    arSor->addWidget(new QLabel(QStringLiteral("Szelvény ára"), altalanos));
    SzelvArEdit = new QLineEdit(altalanos);
    SzelvArEdit->setObjectName(QStringLiteral("SzelvArEdit"));
    // This is the starting limit; SzelvArEditChange changes it once a decimal separator is typed.
    SzelvArEdit->setMaxLength(6);
    // The dialog filters the field's keys in eventFilter before the field sees them.
    SzelvArEdit->installEventFilter(this);
    arSor->addWidget(SzelvArEdit);
    ComboBox1 = new QComboBox(altalanos);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position in this list is what PenznemIndex stores for each game, so the order must stay
    // as it is.
    for (const char* p : {" forint", " euro", " kuna", " lei", " dinar", " hrivnya", " dollar", " korona", " litas"})
        ComboBox1->addItem(QString::fromUtf8(p));
    arSor->addWidget(ComboBox1);
    al->addLayout(arSor);
    auto* meretSor = new QHBoxLayout;
    meretSor->addWidget(new QLabel(QStringLiteral("Szöveg-és ablak méretek módosítása"), altalanos));
    MeretvaltasBox = new QComboBox(altalanos);
    MeretvaltasBox->setObjectName(QStringLiteral("MeretvaltasBox"));
    // The index matches meretIndex: BetuMeret 8 gives index 0 ("100%"), and 12 gives (12-8)/2 = 2
    // ("150%").
    for (const char* p : {"100%", "125%", "150%", "175%", "200%", "225%", "250%"})
        MeretvaltasBox->addItem(QString::fromUtf8(p));
    meretSor->addWidget(MeretvaltasBox);
    al->addLayout(meretSor);
    Button1 = new QPushButton(QStringLiteral("Nyomtató beállítás"), altalanos);
    Button1->setObjectName(QStringLiteral("Button1"));
    al->addWidget(Button1);
    al->addStretch();
    Lapok->addTab(altalanos, QStringLiteral("Általános"));

    // "Variáció"
    auto* variacio = new QWidget(Lapok);
    auto* vl = new QVBoxLayout(variacio);
    auto* csoport = new QGroupBox(QStringLiteral("   Erőforrások védelme   "), variacio);
    auto* cl = new QVBoxLayout(csoport);
    cl->addWidget(new QLabel(QStringLiteral("Variáció engedélyezett mérete:"), csoport));
    BontMaxMereteTB = new QSlider(Qt::Horizontal, csoport);
    BontMaxMereteTB->setObjectName(QStringLiteral("BontMaxMereteTB"));
    BontMaxMereteTB->setTickPosition(QSlider::TicksBelow);
    BontMaxMereteTB->setPageStep(10);
    cl->addWidget(BontMaxMereteTB);
    Label2 = new QLabel(csoport);
    Label2->setObjectName(QStringLiteral("Label2"));
    cl->addWidget(Label2);
    Memo1Label = new QLabel(QString::fromUtf8(kMemo1), csoport);
    Memo1Label->setObjectName(QStringLiteral("Memo1Label"));
    // kMemo2 separates its paragraphs with "\n\r"; in a label only the "\n" is kept.
    Memo2Label = new QLabel(QString::fromUtf8(kMemo2).replace(QStringLiteral("\n\r"), QStringLiteral("\n")), csoport);
    Memo2Label->setObjectName(QStringLiteral("Memo2Label"));
    for (QLabel* l : {Memo1Label, Memo2Label}) {
        l->setWordWrap(true);
        cl->addWidget(l);
    }
    JovahagyasCheckVariation = doboz(" Jóváhagyás kérése", "JovahagyasCheckVariation", csoport);
    cl->addWidget(JovahagyasCheckVariation);
    vl->addWidget(csoport);
    vl->addStretch();
    Lapok->addTab(variacio, QStringLiteral("Variáció"));

    // "Információk"
    auto* info = new QWidget(Lapok);
    auto* il = new QVBoxLayout(info);
    auto* ics = new QGroupBox(QStringLiteral("   Könyvtárstruktúra   "), info);
    auto* icl = new QVBoxLayout(ics);
    Memo3Label = new QLabel(ics);
    Memo3Label->setObjectName(QStringLiteral("Memo3Label"));
    Memo3Label->setWordWrap(true);
    Memo3Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    icl->addWidget(Memo3Label);
    il->addWidget(ics);
    il->addStretch();
    Lapok->addTab(info, QStringLiteral("Információk"));

    // Each tab has its help topic; the rest of the window (tab bar, buttons)
    // takes the topic of the tab shown.
    const int temak[] = {kvx::kSugoBeallitasAltalanos, kvx::kSugoBeallitasVariacio, kvx::kSugoBeallitasInformaciok};
    // temak has three entries, one for each tab added above; a new tab needs a new topic here, or
    // this loop reads past the array.
    for (int i = 0; i < Lapok->count(); ++i)
        kvx::Sugo::KontextusBeallitas(Lapok->widget(i), temak[i]);
    kvx::Sugo::KontextusBeallitas(this, temak[0]);
    connect(Lapok, &QTabWidget::currentChanged, this, [this, temak](int i) {
        // currentChanged reports -1 when no tab is left, so the index is checked before use.
        if (i >= 0 && i < static_cast<int>(std::size(temak)))
            kvx::Sugo::KontextusBeallitas(this, temak[i]);
    });

    auto* gombok = new QHBoxLayout;
    ResetGomb = new QPushButton(QStringLiteral("Reset"), this);
    ResetGomb->setObjectName(QStringLiteral("ResetGomb"));
    ResetGomb->setToolTip(QStringLiteral(" Alapértelmezett beállítások alkalmazása "));
    KilepesGomb = new QPushButton(QStringLiteral("Kilépés"), this);
    KilepesGomb->setObjectName(QStringLiteral("KilepesGomb"));
    gombok->addWidget(ResetGomb);
    gombok->addStretch();
    gombok->addWidget(KilepesGomb);
    fo->addLayout(gombok);

    // Every change applies at once: Enter, as Kilépés, only closes, with
    // the price typed taken; no other button takes it.
    KilepesGomb->setDefault(true);
    // Without this, Enter in a field could press Reset or the printer button as the dialog's
    // default.
    ResetGomb->setAutoDefault(false);
    Button1->setAutoDefault(false);
    connect(KilepesGomb, &QPushButton::clicked, this, &TBeallitasok::KilepesGombClick);
    connect(ResetGomb, &QPushButton::clicked, this, &TBeallitasok::ResetGombClick);
    connect(Button1, &QPushButton::clicked, this, [this] { emit nyomtatoBeallitas(); });
    connect(JovahagyasCheck, &QCheckBox::clicked, this, &TBeallitasok::JovahagyasCheckClick);
    connect(BackLogCheck, &QCheckBox::clicked, this, &TBeallitasok::BackLogCheckClick);
    connect(InformCheck, &QCheckBox::clicked, this, &TBeallitasok::InformCheckClick);
    // These controls have no rule of their own; each click only writes all settings back.
    for (QCheckBox* c : {BuborekKiBeBox, InformAllapotCheck, NewVersionCheck, SoundCheckBox, BackTipusaGomb,
                         AllomanyNeveBox, JovahagyasCheckVariation})
        connect(c, &QCheckBox::clicked, this, &TBeallitasok::BuborekKiBeBoxClick);
    // activated fires only on a user's choice, so setCurrentIndex during loading does not write
    // anything back.
    connect(ComboBox1, &QComboBox::activated, this, &TBeallitasok::BuborekKiBeBoxClick);
    connect(MeretvaltasBox, &QComboBox::activated, this, &TBeallitasok::MeretvaltasBoxChange);
    // valueChanged also fires on setRange and setValue while loading or resetting. betoltes_ keeps
    // those calls from writing, while the label still follows.
    connect(BontMaxMereteTB, &QSlider::valueChanged, this, [this] {
        BontMaxMereteTBChange();
        if (!betoltes_)
            BeallitasokAlkalmazasa();
    });
    // textEdited fires only on user edits, not on setText, so the rewrite in SzelvArEditChange
    // does not call itself again. editingFinished fires on Enter or when the field loses focus.
    connect(SzelvArEdit, &QLineEdit::textEdited, this, &TBeallitasok::SzelvArEditChange);
    connect(SzelvArEdit, &QLineEdit::editingFinished, this, &TBeallitasok::SzelvArEditExit);
}

// Two points per step from 8, clamped: BetuMeret 9 gives 0 by integer division, and 22 would give
// 7 but is clamped to 6.
int TBeallitasok::meretIndex() const
{
    return std::clamp((settings().BetuMeret - 8) / 2, 0, 6);
}

void TBeallitasok::MeretIndexKijelzes()
{
    // The box's signals stay blocked while it is set from the settings.
    const QSignalBlocker b(MeretvaltasBox);
    MeretvaltasBox->setCurrentIndex(meretIndex());
}

void TBeallitasok::BeallitasokStart(bool mutat)
{
    Program& p = Program::aktualis();
    const Settings& s = p.Beallitasok;
    betoltes_ = true;
    // Without Teljes there is no bound from the game: the largest int64 leaves only the memory
    // bound.
    const std::int64_t teljes =
        VariacioMeret.Teljes ? VariacioMeret.Teljes(p.Jatek) : std::numeric_limits<std::int64_t>::max();
    // When free memory is unknown (no function, or an empty answer), the largest value stands in
    // for it, so memory does not limit the slider.
    const std::uint64_t szabad = SzabadMemoria ? SzabadMemoria().value_or(UINT64_MAX) : UINT64_MAX;
    maximum_ = BontMaxMaximum(szabad, teljes);
    memoriaKorlat_ = BontMemoriaKorlat(szabad, teljes);
    // The range can shrink or grow between loads, so it is set again before the value.
    BontMaxMereteTB->setRange(1, CsuszkaLepesDb(maximum_));
    BontMaxMereteTB->setTickInterval(1);
    // Without Olvasas the slider starts at its largest size.
    const std::int64_t engedelyezett = VariacioMeret.Olvasas ? VariacioMeret.Olvasas() : maximum_;
    // A stored size above today's maximum is shown as the maximum.
    BontMaxMereteTB->setValue(CsuszkaAllas(std::min(engedelyezett, maximum_), maximum_));
    // Called directly, because valueChanged does not fire when the position is unchanged, and the
    // label must still follow the new maximum.
    BontMaxMereteTBChange();

    JovahagyasCheck->setChecked(s.Jovahagyas);
    JovahagyasCheckVariation->setChecked(s.JovahagyasVariacio);
    BuborekKiBeBox->setChecked(s.ShowHint);
    InformCheck->setChecked(s.Inform);
    NewVersionCheck->setChecked(s.UjVerzioKereses);
    SoundCheckBox->setChecked(s.Hangjelzes);
    BackLogCheck->setChecked(s.BiztonsagiMentes);
    // Only "top" checks the box; any other stored value shows it unchecked, and a write-back
    // stores "top" or "tip".
    BackTipusaGomb->setChecked(s.BackTipus == "top");
    BackTipusaGomb->setEnabled(s.BiztonsagiMentes);
    AllomanyNeveBox->setChecked(s.AutomatikusNev);
    MeretIndexKijelzes();
    // Checked only when no message is switched off; an empty log also counts as all on.
    InformAllapotCheck->setChecked(std::all_of(s.UzenetekLog.begin(), s.UzenetekLog.end(),
                                               [](std::uint8_t v) { return v != 0; }));
    InformAllapotCheck->setEnabled(s.Inform);
    // The game index is clamped into the arrays' range, and so is the currency index read for it.
    const auto j = static_cast<std::size_t>(std::clamp(p.Jatek.LottoIndex, 0, kJatekokSzama - 1));
    ComboBox1->setCurrentIndex(std::clamp(s.PenznemIndex[j], 0, kPenznemekSzama - 1));
    ArSzovegKiiras(s.JegyAr[j]);
    Memo3Label->setText(q(KonyvtarStrukturaSzoveg(p.Konyvtarak.ProgramKonyvtar, p.Jatek.LottoIndex))
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Cleared before show, so the user's later moves write through.
    betoltes_ = false;
    if (mutat) {
        Lapok->setCurrentIndex(0);
        // Open already: it comes forward with the keyboard, as it does when
        // it opens.
        const bool nyitva = isVisible();
        show();
        raise();
        if (nyitva)
            activateWindow();
    }
}

void TBeallitasok::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Placed before the window system shows it: it never opens elsewhere first.
    kvx::AblakElhelyezese(this);
}

// Memo1 is enabled only at the largest step when memory set that limit; Memo2 only above one
// million lines, the limit its text names.
void TBeallitasok::BontMaxMereteTBChange()
{
    const std::int64_t meret = CsuszkaMeret(BontMaxMereteTB->value(), maximum_);
    Label2->setText(q(BontMeretSzoveg(meret)));
    Memo1Label->setEnabled(meret == maximum_ && memoriaKorlat_);
    Memo2Label->setEnabled(meret > 1000000);
}

// Does nothing while hidden, so loading or resetting a hidden dialog never changes the settings.
void TBeallitasok::BeallitasokAlkalmazasa()
{
    if (!isVisible())
        return;
    Program& p = Program::aktualis();
    Settings& s = p.Beallitasok;
    // Without Iras, the slider's size stays in the dialog.
    if (VariacioMeret.Iras)
        VariacioMeret.Iras(CsuszkaMeret(BontMaxMereteTB->value(), maximum_));
    s.ShowHint = BuborekKiBeBox->isChecked();
    // A checked box switches every message back on; an unchecked one leaves the log as it is.
    if (InformAllapotCheck->isChecked())
        s.UzenetekLog.fill(1);
    s.Jovahagyas = JovahagyasCheck->isChecked();
    s.JovahagyasVariacio = JovahagyasCheckVariation->isChecked();
    s.AutomatikusNev = AllomanyNeveBox->isChecked();
    s.Inform = InformCheck->isChecked();
    s.BiztonsagiMentes = BackLogCheck->isChecked();
    s.Hangjelzes = SoundCheckBox->isChecked();
    s.UjVerzioKereses = NewVersionCheck->isChecked();
    s.BackTipus = BackTipusaGomb->isChecked() ? "top" : "tip";
    // Currency and price are stored for the current game only, at the same clamped index that
    // BeallitasokStart read.
    const auto j = static_cast<std::size_t>(std::clamp(p.Jatek.LottoIndex, 0, kJatekokSzama - 1));
    s.PenznemIndex[j] = ComboBox1->currentIndex();
    // Only a typed change moves the price: the games that share it keep
    // their stored prices otherwise.
    const double ar = ArErtek(kvx::UtvonalBajtok(SzelvArEdit->text()), tizedesJel(), s.JegyAr[j]);
    if (ar != s.JegyAr[j])
        JegyArBeallitas(s.JegyAr, p.Jatek.LottoIndex, ar);
    // Emitted after every write, including ones that changed nothing.
    emit alkalmazva();
}

void TBeallitasok::KilepesGombClick()
{
    close();
}

// Only the size slider, the check boxes and the message log are reset; the text size, price and
// currency stay as they are.
void TBeallitasok::ResetGombClick()
{
    betoltes_ = true;
    // The slider moves with betoltes_ raised, so BeallitasokAlkalmazasa runs once, at the end,
    // with every control reset.
    BontMaxMereteTB->setValue(CsuszkaAllas(kBontMeretLepes, maximum_));
    BontMaxMereteTBChange();
    betoltes_ = false;
    for (QCheckBox* c : {BuborekKiBeBox, JovahagyasCheck, InformCheck, InformAllapotCheck, BackLogCheck, BackTipusaGomb,
                         SoundCheckBox, AllomanyNeveBox, NewVersionCheck, JovahagyasCheckVariation}) {
        c->setChecked(true);
        // Re-enabled too, since each box's dependant is switched off while its parent box is
        // unchecked.
        c->setEnabled(true);
    }
    // Written directly, because BeallitasokAlkalmazasa does nothing while the dialog is hidden.
    settings().UzenetekLog.fill(1);
    BeallitasokAlkalmazasa();
}

bool TBeallitasok::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == SzelvArEdit && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        // Navigation, deletion, Tab, Enter and Escape pass unchecked; the dialog handles Enter and
        // Escape itself.
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return QDialog::eventFilter(obj, e);
        default:
            break;
        }
        // The edit keys work; a paste only when every character pasted would
        // have been taken as typed.
        if (k->matches(QKeySequence::Paste)) {
            // The text the paste would produce is built first: the selection is replaced, or the
            // text goes in at the cursor.
            QString most = SzelvArEdit->text();
            int hely = SzelvArEdit->cursorPosition();
            if (SzelvArEdit->hasSelectedText()) {
                hely = SzelvArEdit->selectionStart();
                most.remove(hely, SzelvArEdit->selectedText().size());
            }
            most.insert(hely, QApplication::clipboard()->text().trimmed());
            std::string ervenyes;
            // Each character is checked as if it were typed onto the text before it. A single
            // refused or non-ASCII character drops the whole paste.
            for (QChar c : most) {
                if (c.unicode() > 127 || !ArBillentyuElfogadva(ervenyes, static_cast<char>(c.unicode()), tizedesJel()))
                    return true;
                ervenyes += static_cast<char>(c.unicode());
            }
            return QDialog::eventFilter(obj, e);
        }
        // Other standard edit shortcuts (select all, copy, undo and so on) pass.
        if (kvx::SzerkesztoBillentyu(obj, *k))
            return QDialog::eventFilter(obj, e);
        // Any other key held with Shift, Alt or Ctrl is dropped.
        if (k->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier))
            return true;
        const QString t = k->text();
        // Keys that produce no text, more than one character, or a non-ASCII character are
        // dropped.
        if (t.size() != 1 || t[0].unicode() > 127)
            return true;
        // The text is checked without the selection the key would replace; the cursor position is
        // not passed.
        QString most = SzelvArEdit->text();
        if (SzelvArEdit->hasSelectedText())
            most.remove(SzelvArEdit->selectionStart(), SzelvArEdit->selectedText().size());
        if (!ArBillentyuElfogadva(kvx::UtvonalBajtok(most), t[0].toLatin1(), tizedesJel()))
            return true;
    }
    // Other widgets' events, and every accepted key, go on to the default handling.
    return QDialog::eventFilter(obj, e);
}

// The length limit follows where the separator stands. "1234,5" has it at 4, so the limit becomes
// 7, which lets in "1234,56"; without a separator the limit is 6.
void TBeallitasok::SzelvArEditChange()
{
    // Six digits, or two decimals after the separator.
    const std::string t = kvx::UtvonalBajtok(SzelvArEdit->text());
    const std::size_t p = t.find(tizedesJel());
    SzelvArEdit->setMaxLength(p == std::string::npos ? 6 : static_cast<int>(p) + 3);
    const std::string igazitott = ArSzovegIgazitas(t, tizedesJel());
    // Rewritten only when the helper's form differs from the typed text.
    if (igazitott != t)
        SzelvArEdit->setText(q(igazitott));
}

// After the text is set, SzelvArEditChange applies the limit that fits the shown price.
void TBeallitasok::ArSzovegKiiras(double ar)
{
    // The length limit of the text typed last must not cut the stored price.
    SzelvArEdit->setMaxLength(32767);
    SzelvArEdit->setText(q(ArSzoveg(ar, tizedesJel())));
    SzelvArEditChange();
}

// Runs on Enter or when the field loses focus.
void TBeallitasok::SzelvArEditExit()
{
    Program& p = Program::aktualis();
    const auto j = static_cast<std::size_t>(std::clamp(p.Jatek.LottoIndex, 0, kJatekokSzama - 1));
    const double tarolt = p.Beallitasok.JegyAr[j];
    const double ar = ArErtek(kvx::UtvonalBajtok(SzelvArEdit->text()), tizedesJel(), tarolt);
    // When the text parses to the stored price, the field is rewritten in its stored form, so a
    // half-typed equal value does not stay shown.
    if (ar == tarolt)
        ArSzovegKiiras(tarolt);
    BeallitasokAlkalmazasa();
}

void TBeallitasok::JovahagyasCheckClick()
{
    // The warning comes before the write, and the write happens whatever the user answers.
    if (!JovahagyasCheck->isChecked() && isVisible())
        FigyelmeztetoUzenet(QString::fromUtf8(kJovahagyasFigyelmeztetes));
    BeallitasokAlkalmazasa();
}

void TBeallitasok::BackLogCheckClick()
{
    if (!BackLogCheck->isChecked() && isVisible())
        FigyelmeztetoUzenet(QString::fromUtf8(kBackLogFigyelmeztetes));
    // The backup type can be changed only while backups are on.
    BackTipusaGomb->setEnabled(BackLogCheck->isChecked());
    BeallitasokAlkalmazasa();
}

void TBeallitasok::InformCheckClick()
{
    // "Minden üzenet engedélyezése" works only while the information messages are on.
    InformAllapotCheck->setEnabled(InformCheck->isChecked());
    BeallitasokAlkalmazasa();
}

void TBeallitasok::BuborekKiBeBoxClick()
{
    BeallitasokAlkalmazasa();
}

// The box is put back to the current size right after emitting, so it shows the new size only once
// BetuMeret in the settings has changed.
void TBeallitasok::MeretvaltasBoxChange(int index)
{
    if (isVisible() && index != meretIndex())
        emit meretValtas(index);
    MeretIndexKijelzes();
}
