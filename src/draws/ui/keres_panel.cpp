/*
 * Searches by hit ratio. A label sits over a row of first, back, forward and last buttons around a
 * combo box of ratios. Feltoltes loads the table and the box's items and picks a starting entry.
 * kivalasztas runs from there or from the user's choice, turns the entry into the min_/max_ range
 * and emits valasztas. The caller then reports through TovabbAllapot and VisszaAllapot whether a
 * step is possible each way.
 */
#include "draws/ui/keres_panel.h"
#include "platform/utvonal.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/szinek.h"
#include "app/settings.h"
#include "app/ui/program.h"

using namespace kvx;

TKeresPanel::TKeresPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("KeresPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(2, 2, 2, 2);
    fo->setSpacing(2);
    Label1 = new QLabel(QStringLiteral("Keresett találati arány"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    fo->addWidget(Label1);
    auto* sor = new QHBoxLayout;
    sor->setSpacing(2);
    // Each button carries a "Tag" property: 0 for the jumps to an end, 1 for single steps.
    const auto gomb = [this](const char* nev, const char* felirat, const char* tipp, int tag) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(nev));
        b->setText(QString::fromUtf8(felirat));
        b->setToolTip(QString::fromUtf8(tipp));
        b->setProperty("Tag", tag);
        return b;
    };
    ElsoreKeresGomb = gomb("ElsoreKeresGomb", "|<", " Ugrás az első találatra. ", 0);
    VisszaKeresGomb = gomb("VisszaKeresGomb", "<", " Előző találat ", 1);
    TovabbKeresGomb = gomb("TovabbKeresGomb", ">", " Következő találat ", 1);
    UtolsoraKeresGomb = gomb("UtolsoraKeresGomb", ">|", " Ugrás az utolsó találatra. ", 0);
    KeresBox = new QComboBox(this);
    KeresBox->setObjectName(QStringLiteral("KeresBox"));
    KeresBox->setToolTip(QStringLiteral(" Keresett találati arány "));
    KeresBox->addItem(QStringLiteral("Tételes"));
    sor->addWidget(ElsoreKeresGomb);
    sor->addWidget(VisszaKeresGomb);
    sor->addWidget(KeresBox, 1);
    sor->addWidget(TovabbKeresGomb);
    sor->addWidget(UtolsoraKeresGomb);
    fo->addLayout(sor);
    // activated comes only from the user's choice, not from kivalasztas setting the index itself.
    connect(KeresBox, &QComboBox::activated, this, &TKeresPanel::kivalasztas);
    connect(ElsoreKeresGomb, &QToolButton::clicked, this, &TKeresPanel::elsore);
    connect(VisszaKeresGomb, &QToolButton::clicked, this, &TKeresPanel::vissza);
    connect(TovabbKeresGomb, &QToolButton::clicked, this, &TKeresPanel::tovabb);
    connect(UtolsoraKeresGomb, &QToolButton::clicked, this, &TKeresPanel::utolsora);
    CimkeKiemeles(true);
}

void TKeresPanel::Feltoltes(const GameParams& g, const TTombInt1D& tabla)
{
    tabla_ = tabla;
    elemek_ = KeresBoxElemek(g, tabla);
    // The box stays silent while it is rebuilt; the one valasztas from kivalasztas reports the new
    // choice.
    const QSignalBlocker b(KeresBox);
    KeresBox->clear();
    for (const KeresElem& e : elemek_)
        KeresBox->addItem(kvx::UtvonalQ(e.Szoveg));
    // With two or more entries index 1 is chosen, otherwise entry 0, which kivalasztas maps to the
    // whole table's range. For example, three entries pick 1 and one entry picks 0.
    kivalasztas(elemek_.size() >= 2 ? 1 : 0);
}

// True for entry 0 and also for -1, the index of an empty box.
bool TKeresPanel::Minden() const { return KeresBox->currentIndex() < 1; }

void TKeresPanel::kivalasztas(int index)
{
    // An index outside the items, including -1, falls back to entry 0.
    if (index < 0 || static_cast<std::size_t>(index) >= elemek_.size())
        index = 0;
    {
        const QSignalBlocker b(KeresBox);
        KeresBox->setCurrentIndex(index);
    }
    if (index >= 1) {
        // A chosen ratio is a range of one value: min_ and max_ both take its Ertek.
        min_ = max_ = elemek_[static_cast<std::size_t>(index)].Ertek;
    } else {
        // Entry 0 takes the bounds MindenKerTal gives for the whole table.
        const auto [lo, hi] = MindenKerTal(tabla_);
        min_ = lo;
        max_ = hi;
    }
    emit valasztas();
}

void TKeresPanel::TovabbAllapot(bool engedelyezett, bool hang)
{
    // The first argument true asks for the forward pair's tips, which depend on the step being
    // possible, on the whole range being searched, and on the box's text.
    const KeresTippek t =
        KeresGombTippek(true, engedelyezett, Minden(), kvx::UtvonalBajtok(KeresBox->currentText()));
    TovabbKeresGomb->setEnabled(engedelyezett);
    UtolsoraKeresGomb->setEnabled(engedelyezett);
    TovabbKeresGomb->setToolTip(kvx::UtvonalQ(t.Lepes));
    UtolsoraKeresGomb->setToolTip(kvx::UtvonalQ(t.Vege));
    // It beeps only when the step is blocked, the caller asks for sound and the settings allow it.
    if (!engedelyezett && hang && settings().Hangjelzes)
        QApplication::beep();
}

void TKeresPanel::VisszaAllapot(bool engedelyezett, bool hang)
{
    const KeresTippek t =
        KeresGombTippek(false, engedelyezett, Minden(), kvx::UtvonalBajtok(KeresBox->currentText()));
    VisszaKeresGomb->setEnabled(engedelyezett);
    ElsoreKeresGomb->setEnabled(engedelyezett);
    VisszaKeresGomb->setToolTip(kvx::UtvonalQ(t.Lepes));
    ElsoreKeresGomb->setToolTip(kvx::UtvonalQ(t.Vege));
    if (!engedelyezett && hang && settings().Hangjelzes)
        QApplication::beep();
}

void TKeresPanel::TovabbVisszaAllapot()
{
    // A hidden panel keeps its buttons as they are.
    if (!isVisible())
        return;
    TovabbAllapot(true);
    VisszaAllapot(true);
}

void TKeresPanel::CimkeKiemeles(bool talalat)
{
    QPalette p = Label1->palette();
    const QPalette app = QApplication::palette();
    // A hit lights the label in a colour of its own, with its own text
    // colour; otherwise it takes the palette's light shade and a muted text
    // that still reads on it.
    const QColor hatter = talalat ? QColor(185, 209, 234) : app.color(QPalette::Midlight);
    const QColor szoveg = talalat ? kSajatSzoveg : app.color(QPalette::Disabled, QPalette::Text);
    // All three colour groups get the same colours, so the label looks alike in an inactive or
    // disabled window.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, hatter);
        p.setColor(g, QPalette::WindowText, OlvashatoSzin(szoveg, hatter));
    }
    Label1->setPalette(p);
    Label1->setProperty("Kiemelt", talalat);
}
