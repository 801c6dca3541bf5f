/*
 * Asks for a count between 1 and a maximum in a modal dialog, in one of two modes. Start asks for
 * random lines (Tag 2, up to five digits, keyboard on the count). SzamokStart asks for random
 * numbers (Tag 1, up to two digits, keyboard on "Kijelölés"). Both run through Futtatas, which
 * resets the range, tip and edit, places and runs the dialog, and returns the count or 0.
 * SzamlaloUD lets any digits be typed and clamps them when read. keyPressEvent passes digits typed
 * elsewhere into the count's edit.
 */
#include "draws/ui/velszam.h"

#include "app/shell_state.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/sugo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>

namespace {

// The count edit takes any number of up to its length while typing and puts
// a value beyond the limits to the nearest limit when it is read.
class SzamlaloUD : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Digits pass without a range check: with maximum 90, "250" is Acceptable while typed, and
    // valueFromText puts it to 90.
    QValidator::State validate(QString& szoveg, int&) const override
    {
        if (szoveg.isEmpty())
            return QValidator::Intermediate;
        for (QChar c : szoveg)
            if (!c.isDigit())
                return QValidator::Invalid;
        return QValidator::Acceptable;
    }
    int valueFromText(const QString& szoveg) const override
    {
        bool ok = false;
        const qlonglong v = szoveg.toLongLong(&ok);
        // Text that does not parse, such as too many digits for a qlonglong, counts as the
        // minimum.
        if (!ok)
            return minimum();
        return static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum()));
    }
    void fixup(QString& szoveg) const override
    {
        // The text is rewritten to the clamped value, so "250" becomes "90" in the range 1..90.
        szoveg = textFromValue(valueFromText(szoveg));
    }
};

}  // namespace

TVelSzam::TVelSzam(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VelSzam"));
    FormCreate();
}

void TVelSzam::FormCreate()
{
    setWindowTitle(QStringLiteral(" Véletlen számok"));
    setModal(true);
    VelSzamBeCimke = new QLabel(this);
    VelSzamBeCimke->setObjectName(QStringLiteral("VelSzamBeCimke"));
    VelSzamBeUD = new SzamlaloUD(this);
    VelSzamBeUD->setObjectName(QStringLiteral("VelSzamBeUD"));
    VelSzamBeUD->setRange(1, 90);
    VelSzamBeUD->setValue(1);
    VelSzamBeUD->setGroupSeparatorShown(false);
    // Both the spin box and its line edit are filtered, so a double click on either reaches
    // eventFilter.
    VelSzamBeUD->installEventFilter(this);
    VelSzamBeUD->findChild<QLineEdit*>()->installEventFilter(this);
    VelSzamBeCimke->setBuddy(VelSzamBeUD);
    KijelolesGomb = new QPushButton(QStringLiteral("Kijelölés"), this);
    KijelolesGomb->setObjectName(QStringLiteral("KijelolesGomb"));
    MegseGomb = new QPushButton(QStringLiteral("Mégse"), this);
    MegseGomb->setObjectName(QStringLiteral("MegseGomb"));
    // Enter takes the count typed.
    KijelolesGomb->setDefault(true);
    auto* g = new QGridLayout(this);
    g->addWidget(VelSzamBeCimke, 0, 0, 1, 2);
    g->addWidget(VelSzamBeUD, 1, 0, 1, 2);
    g->addWidget(KijelolesGomb, 2, 0);
    g->addWidget(MegseGomb, 2, 1);
    connect(KijelolesGomb, &QPushButton::clicked, this, &TVelSzam::KijelolesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TVelSzam::MegseGombClick);
}

int TVelSzam::Start(int maximum, bool ketHuzas)
{
    Tag = 2;
    setWindowTitle(QStringLiteral(" Véletlen számsorok"));
    kvx::Sugo::KontextusBeallitas(this, kvx::kSugoVeletlenSzamsorok);
    VelSzamBeCimke->setText(ketHuzas ? QStringLiteral("Véletlen húzások mennyisége")
                                     : QStringLiteral("Véletlen számsorok mennyisége"));
    return Futtatas(maximum, 5, VelSzamBeUD);
}

int TVelSzam::SzamokStart(int maximum)
{
    Tag = 1;
    setWindowTitle(QStringLiteral(" Véletlen számok"));
    kvx::Sugo::KontextusBeallitas(this, kvx::kSugoVeletlenSzamok);
    VelSzamBeCimke->setText(QStringLiteral("Véletlen számok mennyisége"));
    return Futtatas(maximum, 2, KijelolesGomb);
}

int TVelSzam::Futtatas(int maximum, int hossz, QWidget* fokusz)
{
    // A maximum below 1 still gives the range 1..1, while the tip shows the maximum as passed.
    VelSzamBeUD->setRange(1, std::max(1, maximum));
    VelSzamBeUD->setValue(1);
    const QString tipp = QStringLiteral(" Minimum: 1\r\n Maximum: %1 ").arg(maximum);
    VelSzamBeUD->setToolTip(tipp);
    // hossz is 5 from Start and 2 from SzamokStart, so "73" is as far as the numbers' mode lets
    // one type.
    VelSzamBeUD->findChild<QLineEdit*>()->setMaxLength(hossz);
    // Selected so that the first key typed replaces the 1 shown.
    VelSzamBeUD->selectAll();
    beirva_ = false;
    // The label changed: the dialog takes its width, and is placed afresh
    // when it shows.
    adjustSize();
    kvx::AblakElhelyezese(this, true);
    fokusz->setFocus();
    // Any close but "Kijelölés", such as Esc or the title bar's button, leaves Tag 0 and so
    // returns 0.
    if (exec() != QDialog::Accepted)
        Tag = 0;
    return Tag == 0 ? 0 : VelSzamBeUD->value();
}

void TVelSzam::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    kvx::AblakElhelyezese(this);
}

void TVelSzam::KijelolesGombClick()
{
    // An edit left half typed counts as it is shown.
    VelSzamBeUD->interpretText();
    accept();
}

void TVelSzam::MegseGombClick()
{
    Tag = 0;
    reject();
}

void TVelSzam::VelSzamBeEditDblClick()
{
    // The count flips to the other end: in 1..90, 37 becomes 90 and 90 becomes 1.
    VelSzamBeUD->setValue(VelSzamBeUD->value() == VelSzamBeUD->maximum() ? VelSzamBeUD->minimum()
                                                                          : VelSzamBeUD->maximum());
}

void TVelSzam::keyPressEvent(QKeyEvent* event)
{
    QLineEdit* mezo = VelSzamBeUD->findChild<QLineEdit*>();
    // A digit counts only without Ctrl, Alt or Meta, so shortcuts keep their meaning.
    const bool szamjegy = !event->text().isEmpty() && event->text().front().isDigit() &&
                          (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    // Keys reach here only when the focused control lets them through. When the count has focus,
    // or the key is neither a digit nor Backspace, the dialog handles it as usual.
    if (!mezo || VelSzamBeUD->hasFocus() || (!szamjegy && event->key() != Qt::Key_Backspace)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The first key replaces the count shown, as typing into the field just
    // opened does; later ones go on from where the count ends.
    if (!beirva_) {
        beirva_ = true;
        // Backspace as the first key moves to the end without selecting, so it takes off the last
        // digit: "45" becomes "4".
        if (szamjegy)
            mezo->selectAll();
        else
            mezo->end(false);
    }
    // A copy with the same key, text, modifiers, repeat and count goes to the edit. Accepting the
    // original stops it going further up.
    QKeyEvent masolat(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                      static_cast<ushort>(event->count()));
    QCoreApplication::sendEvent(mezo, &masolat);
    event->accept();
}

bool TVelSzam::eventFilter(QObject* watched, QEvent* event)
{
    // Only the spin box and its edit install this filter; their double clicks are consumed and
    // never reach the edit itself.
    if (event->type() == QEvent::MouseButtonDblClick) {
        VelSzamBeEditDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
