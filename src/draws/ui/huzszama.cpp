/*
 * A modal dialog for choosing a range of draws: a first and a last draw number, each with up and
 * down arrows, and an all-draws box, while the range rules themselves live in the kvx functions it
 * calls. Every handler follows one pattern: Olvas copies the edits and the box into mezok_, a kvx
 * step updates allapot_ and mezok_ using kornyezet_, and Mutat writes mezok_ back into every
 * widget. Start sets Tag, kornyezet_ and the field contents for each opening, so it runs before
 * the dialog is shown. Keys, focus loss and double clicks in the edits reach the handlers through
 * eventFilter, and each table load re-applies the edits' length limit through MezoHossz.
 */
#include "draws/ui/huzszama.h"
#include "platform/utvonal.h"
#include "app/ui/program.h"

#include "app/ui/billentyuzet.h"
#include "app/ui/uzenetek.h"

#include "draws/draws_table.h"
#include "draws/ui/huzasok_vezerlo.h"

#include <algorithm>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kvx;

namespace {

// Converts a byte string to a QString through UtvonalQ; every caption, title and label text taken
// from mezok_ passes through it.
QString utf8(const std::string& s)
{
    return kvx::UtvonalQ(s);
}

// Message texts use CRLF line breaks; a Qt label wants plain line feeds.
QString uzenetSzoveg(const std::string& s)
{
    // The replacement runs after conversion, so "a\r\nb" becomes "a\nb", while a lone "\r" is left
    // as it is.
    QString q = utf8(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return q;
}

// An empty optional gives an empty field rather than "0": 42 shows as "42", and no value shows as
// "".
QString mezoSzoveg(const std::optional<std::int32_t>& v)
{
    return v ? QString::number(*v) : QString();
}

}  // namespace

// The up and down arrow pair beside each edit, stacked with no margin or spacing so that together
// they fill the height FormCreate fixes for them.
THuzSzamaUD::THuzSzamaUD(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Fel = new QToolButton(this);
    Le = new QToolButton(this);
    for (QToolButton* b : {Fel, Le}) {
        // Auto-repeat keeps a held arrow stepping, and NoFocus leaves the focus in the edit, so
        // clicking an arrow does not make the edit lose focus and run its exit step.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The Ignored vertical policy lets the two buttons share whatever height the pair is
        // given.
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        // As wide as a line of the text is high, its arrow beside it.
        b->setFixedWidth(std::max(16, b->fontMetrics().height() + 3));
        l->addWidget(b);
    }
    Fel->setArrowType(Qt::UpArrow);
    Le->setArrowType(Qt::DownArrow);
}

THuzSzama::THuzSzama(HuzasokVezerlo& vezerlo, QWidget* parent)
    : QDialog(parent), vezerlo_(vezerlo), allapot_(huzSzama())
{
    setObjectName("HuzSzama");
    // FormCreate ends by calling Ini with no arguments, so the state is initialized before the
    // load signal is connected.
    FormCreate();
    // A load has reset the stored ranges to the new table.
    connect(&vezerlo_, &HuzasokVezerlo::betoltve, this, &THuzSzama::MezoHossz);
}

void THuzSzama::FormCreate()
{
    setWindowTitle(QStringLiteral("  Húzások száma"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    HuzSzamaFejlec = new QLabel(this);
    HuzSzamaFejlec->setObjectName("HuzSzamaFejlec");
    HuzSzamaFejlec->setAlignment(Qt::AlignCenter);
    QFont fejlecBetu = HuzSzamaFejlec->font();
    fejlecBetu.setBold(true);
    HuzSzamaFejlec->setFont(fejlecBetu);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);

    // One validator is shared by both edits: it accepts digits only, and it also accepts an empty
    // text, which Olvas then passes on to MezoErtek.
    auto* szamjegyek = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // Builds an edit with its label and arrow pair, and makes this dialog the edit's event filter,
    // which is how eventFilter receives the edit's keys, focus changes and double clicks; the
    // reference parameters set the members directly.
    auto mezo = [&](const char* nev, const char* cimkeNev, const QString& cimke, QLineEdit*& edit,
                    QLabel*& label, THuzSzamaUD*& ud, const char* udNev) {
        // The initial "1" does not last: Start calls Mutat before the dialog shows, and Mutat
        // replaces it with the value from mezok_.
        edit = new QLineEdit(QStringLiteral("1"), Panel2);
        edit->setObjectName(nev);
        edit->setValidator(szamjegyek);
        edit->setAlignment(Qt::AlignRight);
        edit->installEventFilter(this);
        label = new QLabel(cimke, Panel2);
        label->setObjectName(cimkeNev);
        label->setBuddy(edit);
        ud = new THuzSzamaUD(Panel2);
        ud->setObjectName(udNev);
    };
    mezo("ElsoHuzBe", "ElsoHuzBeCimke", QStringLiteral("Első húzás "), ElsoHuzBe, ElsoHuzBeCimke, ElsoHuzBeUD,
         "ElsoHuzBeUD");
    mezo("UtolsoHuzBe", "UtolsoHuzBeCimke", QStringLiteral("Utolsó húzás "), UtolsoHuzBe, UtolsoHuzBeCimke,
         UtolsoHuzBeUD, "UtolsoHuzBeUD");

    MindHuzBox = new QCheckBox(QStringLiteral("  Minden húzás  "), Panel2);
    MindHuzBox->setObjectName("MindHuzBox");
    // This initial check state is also replaced by Mutat from mezok_.MindHuz.
    MindHuzBox->setChecked(true);

    Label3 = new QLabel(Panel2);
    Label3->setObjectName("Label3");

    RendbenGomb = new QPushButton(QStringLiteral("Rendben"), this);
    RendbenGomb->setObjectName("RendbenGomb");
    MegseGomb = new QPushButton(QStringLiteral("Mégse"), this);
    MegseGomb->setObjectName("MegseGomb");
    // Enter is handled by the edits themselves: no button takes it over.
    for (QPushButton* b : {RendbenGomb, MegseGomb}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The arrows take the edits' height.
    for (THuzSzamaUD* ud : {ElsoHuzBeUD, UtolsoHuzBeUD})
        ud->setFixedHeight(ElsoHuzBe->sizeHint().height());

    // Column 2 stays empty as a gap of at least 24 pixels between the two fields; columns 0 and 3
    // take the stretch, so the edits widen while the arrows keep their fixed width.
    auto* mezok = new QGridLayout(Panel2);
    mezok->setHorizontalSpacing(2);
    mezok->addWidget(ElsoHuzBeCimke, 0, 0, 1, 2);
    mezok->addWidget(UtolsoHuzBeCimke, 0, 3, 1, 2);
    mezok->addWidget(ElsoHuzBe, 1, 0);
    mezok->addWidget(ElsoHuzBeUD, 1, 1);
    mezok->addWidget(UtolsoHuzBe, 1, 3);
    mezok->addWidget(UtolsoHuzBeUD, 1, 4);
    mezok->setColumnMinimumWidth(2, 24);
    mezok->setColumnStretch(0, 1);
    mezok->setColumnStretch(3, 1);
    mezok->addWidget(MindHuzBox, 2, 0, 1, 5);
    mezok->addWidget(Label3, 3, 0, 1, 5);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch(1);
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);

    auto* fo = new QVBoxLayout(this);
    fo->addWidget(HuzSzamaFejlec);
    fo->addWidget(Panel2);
    fo->addLayout(gombok);
    // SetFixedSize sizes the dialog to its layout, so when Mutat changes the header or a label,
    // the window resizes itself and the user cannot resize it.
    fo->setSizeConstraint(QLayout::SetFixedSize);

    connect(ElsoHuzBeUD->Fel, &QToolButton::clicked, this, [this] { ElsoHuzBeUDClick(true); });
    connect(ElsoHuzBeUD->Le, &QToolButton::clicked, this, [this] { ElsoHuzBeUDClick(false); });
    connect(UtolsoHuzBeUD->Fel, &QToolButton::clicked, this, [this] { UtolsoHuzBeUDClick(true); });
    connect(UtolsoHuzBeUD->Le, &QToolButton::clicked, this, [this] { UtolsoHuzBeUDClick(false); });
    // The clicked signal carries the box's new check state, and MindHuzBoxClick acts only when
    // that state is checked.
    connect(MindHuzBox, &QCheckBox::clicked, this, [this](bool b) { MindHuzBoxClick(b); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { MegseGombClick(); });

    Ini();
}

// The environment used when the caller gives none: the draw count of the loaded table and the
// thousands separator of the default locale.
HuzSzamaKornyezet THuzSzama::Kornyezet()
{
    HuzSzamaKornyezet k;
    k.N = draws().HuzasokSzama;
    k.EzresElvalaszto = QLocale().groupSeparator().toStdString();
    return k;
}

// Resets allapot_ for the current draw count with the given matrix size and hit-ratio ranges, then
// limits the edits to the length of that count.
void THuzSzama::Ini(std::int32_t bontMatrixMeret, TalalatiAranyTartomanyok* talAr)
{
    kvx::Ini(allapot_, draws().HuzasokSzama, bontMatrixMeret, talAr);
    MezoHossz();
}

void THuzSzama::MezoHossz()
{
    // The limit is the digit count of the draw count, so 3456 draws allow 4 characters; a negative
    // count is clamped to 0, which still allows 1 character. The next Mutat replaces this limit
    // with mezok_.MaxHossz.
    const int hossz = static_cast<int>(QString::number(std::max(draws().HuzasokSzama, 0)).size());
    ElsoHuzBe->setMaxLength(hossz);
    UtolsoHuzBe->setMaxLength(hossz);
}

bool THuzSzama::Start(int mode)
{
    // Opens the dialog with the environment of the loaded table.
    return Start(mode, Kornyezet());
}

bool THuzSzama::Start(int mode, const HuzSzamaKornyezet& kornyezet)
{
    Tag = mode;
    kornyezet_ = kornyezet;
    const HuzSzamaStartEredmeny e = kvx::Start(allapot_, kornyezet_, mode, mezok_);
    // The fields are shown even when the dialog will not open, so mezok_ and the widgets agree in
    // either case.
    Mutat();
    if (!e.Megjelenit) {
        if (!e.Figyelmeztetes.empty()) {
            FigyelmeztetoUzenet(uzenetSzoveg(e.Figyelmeztetes));
        }
        return false;
    }
    // The first edit gets the focus with its text selected, so typing replaces the old value.
    ElsoHuzBe->setFocus();
    ElsoHuzBe->selectAll();
    exec();
    // Success is read from mezok_.MegseGombTag, which the kvx steps set, and not from the result
    // of exec. Only when that tag equals the mode is the controller told that the ranges of this
    // mode changed.
    if (mezok_.MegseGombTag != mode)
        return false;
    vezerlo_.TartomanyokModositva(mode);
    return true;
}

// Sets the range of a mode to all draws without opening the dialog: Start prepares mezok_ for the
// mode and its result is ignored, then the all-draws step runs, and finally the widgets are
// refreshed.
void THuzSzama::MindenHuzas(int mode)
{
    Tag = mode;
    kornyezet_ = Kornyezet();
    kvx::Start(allapot_, kornyezet_, mode, mezok_);
    kvx::MindenHuzas(allapot_, kornyezet_, mezok_);
    Mutat();
}

// Runs before every step: the text of each edit is converted to bytes and parsed by MezoErtek, and
// the box's check state is copied into mezok_.
void THuzSzama::Olvas()
{
    mezok_.Elso = MezoErtek(kvx::UtvonalBajtok(ElsoHuzBe->text()));
    mezok_.Utolso = MezoErtek(kvx::UtvonalBajtok(UtolsoHuzBe->text()));
    mezok_.MindHuz = MindHuzBox->isChecked();
}

// Writes all of mezok_ into the widgets; each tooltip goes to both an edit and its arrow pair, and
// the length limit set here replaces the one MezoHossz set.
void THuzSzama::Mutat()
{
    HuzSzamaFejlec->setText(utf8(mezok_.Fejlec));
    setWindowTitle(utf8(mezok_.Felirat));
    MindHuzBox->setText(utf8(mezok_.BoxFelirat));
    ElsoHuzBeCimke->setText(utf8(mezok_.ElsoCimke));
    UtolsoHuzBeCimke->setText(utf8(mezok_.UtolsoCimke));
    ElsoHuzBe->setMaxLength(mezok_.MaxHossz);
    UtolsoHuzBe->setMaxLength(mezok_.MaxHossz);
    ElsoHuzBe->setText(mezoSzoveg(mezok_.Elso));
    UtolsoHuzBe->setText(mezoSzoveg(mezok_.Utolso));
    const QString elsoTipp = uzenetSzoveg(mezok_.ElsoTipp), utolsoTipp = uzenetSzoveg(mezok_.UtolsoTipp);
    for (QWidget* w : {static_cast<QWidget*>(ElsoHuzBe), static_cast<QWidget*>(ElsoHuzBeUD)})
        w->setToolTip(elsoTipp);
    for (QWidget* w : {static_cast<QWidget*>(UtolsoHuzBe), static_cast<QWidget*>(UtolsoHuzBeUD)})
        w->setToolTip(utolsoTipp);
    MindHuzBox->setChecked(mezok_.MindHuz);
    MindHuzBox->setEnabled(mezok_.MindHuzEngedelyezett);
    Label3->setText(utf8(mezok_.Label3));
}

// Runs when the first edit loses focus within the dialog, as eventFilter arranges; UtolsoHuzBeExit
// does the same for the second edit.
void THuzSzama::ElsoHuzBeExit()
{
    Olvas();
    kvx::ElsoHuzBeExit(allapot_, kornyezet_, mezok_);
    Mutat();
}

void THuzSzama::UtolsoHuzBeExit()
{
    Olvas();
    kvx::UtolsoHuzBeExit(allapot_, kornyezet_, mezok_);
    Mutat();
}

void THuzSzama::ElsoHuzBeUDClick(bool fel)
{
    Olvas();
    // The fourth argument picks the field (true for the first one), and fel picks the direction of
    // the step.
    NyilLepes(allapot_, kornyezet_, mezok_, true, fel);
    Mutat();
}

void THuzSzama::UtolsoHuzBeUDClick(bool fel)
{
    Olvas();
    NyilLepes(allapot_, kornyezet_, mezok_, false, fel);
    Mutat();
}

void THuzSzama::ElsoHuzBeDblClick()
{
    Olvas();
    kvx::ElsoHuzBeDblClick(allapot_, kornyezet_, mezok_);
    Mutat();
}

void THuzSzama::UtolsoHuzBeDblClick()
{
    Olvas();
    kvx::UtolsoHuzBeDblClick(allapot_, kornyezet_, mezok_);
    Mutat();
}

void THuzSzama::MindHuzBoxClick(bool bejelolve)
{
    Olvas();
    // Unchecking the box only reads the fields and shows them again; checking it sets the range to
    // all draws.
    if (bejelolve)
        kvx::MindenHuzas(allapot_, kornyezet_, mezok_);
    Mutat();
}

void THuzSzama::RendbenGombClick()
{
    Olvas();
    kvx::RendbenGombClick(allapot_, kornyezet_, mezok_);
    Mutat();
    // Rendben always closes the dialog with accept after its step has run; whether the range
    // counts is decided afterwards by the MegseGombTag check in Start.
    accept();
}

void THuzSzama::MegseGombClick()
{
    reject();
}

void THuzSzama::done(int r)
{
    // Closing after Rendben: the box is usable again at the next opening.
    if (mezok_.MegseGombTag != -1) {
        mezok_.MindHuzEngedelyezett = true;
        MindHuzBox->setEnabled(true);
    }
    QDialog::done(r);
}

// Only the two edits are handled here; the steps below run and the event is consumed where the
// code returns true, while everything else goes on to the default handling.
bool THuzSzama::eventFilter(QObject* watched, QEvent* event)
{
    const bool elso = watched == ElsoHuzBe;
    if (!elso && watched != UtolsoHuzBe)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        // Keys with Shift, Ctrl or Alt are swallowed; focus moves and the
        // edit keys (select, copy, paste ...) still work.
        if ((k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
            k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && !kvx::SzerkesztoBillentyu(watched, *k))
            return true;
        switch (k->key()) {
        // Up and Down step the field just as its arrows do, and the key is consumed so the edit
        // does not act on it.
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (elso)
                ElsoHuzBeUDClick(k->key() == Qt::Key_Up);
            else
                UtolsoHuzBeUDClick(k->key() == Qt::Key_Up);
            return true;
        // Enter in the first edit moves the focus to the second one; because the reason is not
        // ActiveWindowFocusReason or PopupFocusReason, the first edit's exit step runs. Enter in
        // the second edit presses Rendben.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (elso)
                UtolsoHuzBe->setFocus(Qt::TabFocusReason);
            else
                RendbenGomb->click();
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Leaving the field within the dialog; not when the window merely
        // loses activation or a popup opens.
        const Qt::FocusReason ok = static_cast<QFocusEvent*>(event)->reason();
        if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason) {
            if (elso)
                ElsoHuzBeExit();
            else
                UtolsoHuzBeExit();
        }
        break;
    }
    // A double click runs the field's own step and is consumed, so the edit does not also handle
    // it.
    case QEvent::MouseButtonDblClick:
        if (elso)
            ElsoHuzBeDblClick();
        else
            UtolsoHuzBeDblClick();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
