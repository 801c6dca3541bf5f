/*
 * Builds and runs the Spec tab's two panels: the number-lines distribution, with its ranges and
 * patterns, and the series condition. Every handler reads the controls into the condition record
 * reached through the window's Allapot.Feltetelek. It then lets a normalisation function bring the
 * record within its limits and shows it again through tartomanyMutat, mintaMutat or sorozatMutat,
 * before calling the window's feltetelValtozott. While those show functions run, mutat_ is set and
 * the change handlers return at once. kornyezet_ holds the full variation size ABSZ and its
 * divisor list; both combo boxes are filled from that list, so a combo index is an index into it.
 */
#include "conditions/ui/spec_lap.h"
#include "platform/utvonal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <limits>

#include "common/delphi_format.h"
#include "conditions/ui/feltetelek.h"

using namespace kvx;
using namespace kvx::lap;

namespace {

// A condition's own check box, in bold so it reads as the heading of the controls under it.
QCheckBox* felteteles(const char* felirat, const char* nev, QWidget* p)
{
    auto* b = new QCheckBox(QString::fromUtf8(felirat), p);
    b->setObjectName(nev);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

// A bold label for a panel's title; the series panel keeps its title in szamokEloszlasa_ so
// sorozatCBAction can enable it.
QLabel* felcim(const char* s, QWidget* p)
{
    QLabel* l = cimke(s, p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A typed number of the record's int32 range; empty stays 0 for the
// normalisation to fill in.
std::int32_t szam(const QLineEdit* e)
{
    // The text goes to SorszamErtek as bytes; a value above the int32 maximum is held at that
    // maximum, so "9999999999" is stored as 2147483647, and text that gives no value is stored as
    // 0.
    const std::optional<std::int64_t> v = SorszamErtek(kvx::UtvonalBajtok(e->text()));
    return v ? static_cast<std::int32_t>(std::min<std::int64_t>(*v, std::numeric_limits<std::int32_t>::max())) : 0;
}

void szoveg(QLineEdit* e, std::int64_t v)
{
    // The blocker keeps text-change signals from firing while a record value is written back into
    // the edit.
    const QSignalBlocker b(e);
    e->setText(QString::number(v));
}

// The double click of the first end of a range: the last's text when they
// differ, else `also`; of the last end: the first's text, else `felso`.
void ElsoDupla(QLineEdit* elso, const QLineEdit* utolso, const QString& also)
{
    // For example, with first "5" and last "20" the first becomes "20"; if both read "20", the
    // first becomes `also`. setText emits no editingFinished, so each caller runs the change
    // handler itself.
    elso->setText(elso->text() != utolso->text() ? utolso->text() : also);
}

void UtolsoDupla(const QLineEdit* elso, QLineEdit* utolso, const QString& felso)
{
    utolso->setText(utolso->text() != elso->text() ? elso->text() : felso);
}

}  // namespace

TSpecLap::TSpecLap(TFeltetelek& ablak, QWidget* lap) : QObject(lap), w_(ablak)
{
    auto* sor = new QVBoxLayout(lap);
    sor->setContentsMargins(4, 4, 4, 4);
    // Each value edit starts at 1 to 10; the show functions replace the range with the limits the
    // normalisation gives.
    auto edit = [](QWidget* p, const char* nev) {
        auto* e = new TErtekEdit(p);
        e->setObjectName(nev);
        e->setMinimumWidth(56);
        e->setRange(1, 10);
        return e;
    };
    auto gomb = [](QWidget* p, const char* nev, const char* felirat) {
        auto* b = new QPushButton(QString::fromUtf8(felirat), p);
        b->setObjectName(nev);
        b->setAutoDefault(false);
        return b;
    };
    // One validator object, owned by the tab, is shared by every typed number edit: only digits,
    // at most 19 of them and no sign or separator, and an empty text is accepted.
    auto* szamok = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), this);
    auto beiras = [&](QWidget* p, const char* nev) {
        auto* e = new QLineEdit(p);
        e->setObjectName(nev);
        e->setValidator(szamok);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(110);
        return e;
    };

    // Számsorok eloszlása.
    Panel21 = new QFrame(lap);
    Panel21->setObjectName("Panel21");
    Panel21->setFrameShape(QFrame::StyledPanel);
    sor->addWidget(Panel21);
    // The "~" marker of the distribution panel; its hint is set only while the condition is on.
    SzamsorokIL = cimke("~", Panel21);
    SzamsorokIL->setObjectName("SzamsorokIL");
    SzamsorokTartomanyBox = felteteles(" Tartományok", "SzamsorokTartomanyBox", Panel21);
    SzamsorokSorozatokBox = felteteles(" Sorozatok", "SzamsorokSorozatokBox", Panel21);
    SzamsorokDbTartomanyEdit = edit(Panel21, "SzamsorokDbTartomanyEdit");
    SzamsorokAktTartomanyEdit = edit(Panel21, "SzamsorokAktTartomanyEdit");
    SzamsorokDbMintaEdit = edit(Panel21, "SzamsorokDbMintaEdit");
    SzamsorokAktMintaEdit = edit(Panel21, "SzamsorokAktMintaEdit");
    // Button ids follow the item order. Types give Tipus = 1 for id 1 ("Keresett"), while modes
    // give Mod = 1 for id 0 ("tartományok"). The handlers and show functions rely on this mapping.
    SzamsorokTartomanyTipusGroup =
        radioCsoport(Panel21, "SzamsorokTartomanyTipusGroup", "  Típus  ", {"Kizárt", "Keresett"});
    SzamsorokTartomanyModGroup =
        radioCsoport(Panel21, "SzamsorokTartomanyModGroup", "  Mód  ", {"tartományok", "számsorok"});
    SzamsorokSorozatokModGroup =
        radioCsoport(Panel21, "SzamsorokSorozatokModGroup", "  Mód  ", {"tartományának", "számsorának"});
    SzamsorokSorozatokTipusGroup =
        radioCsoport(Panel21, "SzamsorokSorozatokTipusGroup", "  Típus  ", {"kizárása", "keresése"});
    SzamsorokTartomanyMinEdit = beiras(Panel21, "SzamsorokTartomanyMinEdit");
    SzamsorokTartomanyMaxEdit = beiras(Panel21, "SzamsorokTartomanyMaxEdit");
    SzamsorokTartomanyMin = beiras(Panel21, "SzamsorokTartomanyMin");
    SzamsorokTartomanyMax = beiras(Panel21, "SzamsorokTartomanyMax");
    SzamsorokTartomanyMin->setToolTip(QStringLiteral(" Első tartomány sorszáma "));
    SzamsorokTartomanyMax->setToolTip(QStringLiteral(" Utolsó tartomány sorszáma "));
    SzamsorokSorozatokEdit = beiras(Panel21, "SzamsorokSorozatokEdit");
    SzamsorokTartomanyCB = new QComboBox(Panel21);
    SzamsorokTartomanyCB->setObjectName("SzamsorokTartomanyCB");
    SzamsorokSorozatokCB = new QComboBox(Panel21);
    SzamsorokSorozatokCB->setObjectName("SzamsorokSorozatokCB");
    SzamsorokTartomanyKotojel = cimke("-", Panel21);
    SzamsorokTartomanyokRendezesGomb = gomb(Panel21, "SzamsorokTartomanyokRendezesGomb", "Rendez");
    SzamsorokSorozatokRendezesGomb = gomb(Panel21, "SzamsorokSorozatokRendezesGomb", "Rendez");
    {
        // The grid rows carry meaning: rows 2 to 5 hold the range controls and rows 7 and up the
        // pattern controls, and szamsorokEngedelyezes enables the panel's widgets by these row
        // numbers. A widget moved to another row changes which condition switches it.
        auto* g = new QGridLayout(Panel21);
        g->addWidget(felcim("Számsorok eloszlása", Panel21), 0, 0, 1, 3);
        g->addWidget(SzamsorokIL, 0, 6, Qt::AlignRight);
        g->addWidget(SzamsorokTartomanyBox, 1, 0, 1, 2);
        g->addWidget(SzamsorokDbTartomanyEdit, 2, 0);
        g->addWidget(cimke("   tartomány alkalmazása", Panel21), 2, 1);
        g->addWidget(SzamsorokAktTartomanyEdit, 3, 0);
        g->addWidget(cimke("   -dik tartomány", Panel21), 3, 1);
        g->addWidget(SzamsorokTartomanyTipusGroup.Doboz, 2, 2, 2, 2);
        g->addWidget(SzamsorokTartomanyModGroup.Doboz, 2, 4, 2, 2);
        g->addWidget(SzamsorokTartomanyokRendezesGomb, 2, 6);
        g->addWidget(cimke("sorszáma", Panel21), 4, 0, Qt::AlignRight);
        g->addWidget(SzamsorokTartomanyMinEdit, 4, 1);
        g->addWidget(cimke("-", Panel21), 4, 2, Qt::AlignCenter);
        g->addWidget(SzamsorokTartomanyMaxEdit, 4, 3);
        g->addWidget(SzamsorokTartomanyCB, 5, 1);
        g->addWidget(SzamsorokTartomanyMin, 5, 2);
        g->addWidget(SzamsorokTartomanyKotojel, 5, 3, Qt::AlignCenter);
        g->addWidget(SzamsorokTartomanyMax, 5, 4);
        g->addWidget(SzamsorokSorozatokBox, 6, 0, 1, 2);
        g->addWidget(SzamsorokDbMintaEdit, 7, 0);
        g->addWidget(cimke("   minta alkalmazása", Panel21), 7, 1);
        g->addWidget(SzamsorokAktMintaEdit, 8, 0);
        g->addWidget(cimke("   -dik minta", Panel21), 8, 1);
        g->addWidget(SzamsorokSorozatokModGroup.Doboz, 7, 2, 2, 2);
        g->addWidget(SzamsorokSorozatokTipusGroup.Doboz, 7, 4, 2, 2);
        g->addWidget(SzamsorokSorozatokRendezesGomb, 7, 6);
        g->addWidget(cimke("Teljes variáció minden", Panel21), 9, 0, 1, 1, Qt::AlignRight);
        g->addWidget(SzamsorokSorozatokEdit, 9, 1);
        g->addWidget(cimke("- dik", Panel21), 9, 2);
        g->addWidget(SzamsorokSorozatokCB, 9, 3);
        g->setColumnStretch(5, 1);
    }

    // Számok eloszlása - Sorozatok.
    Panel23 = new QFrame(lap);
    Panel23->setObjectName("Panel23");
    Panel23->setFrameShape(QFrame::StyledPanel);
    sor->addWidget(Panel23);
    sor->addStretch(1);
    SorozatAllapotBox = felteteles(" Sorozatok", "SorozatAllapotBox", Panel23);
    DbSorozatEdit = edit(Panel23, "DbSorozatEdit");
    AktSorozatEdit = edit(Panel23, "AktSorozatEdit");
    SMintaMinEdit = edit(Panel23, "SMintaMinEdit");
    SMintaMaxEdit = edit(Panel23, "SMintaMaxEdit");
    SEsetekMinEdit = edit(Panel23, "SEsetekMinEdit");
    SEsetekMaxEdit = edit(Panel23, "SEsetekMaxEdit");
    SDbMintaMinEdit = edit(Panel23, "SDbMintaMinEdit");
    SDbMintaMaxEdit = edit(Panel23, "SDbMintaMaxEdit");
    MindenSorozatGomb = gomb(Panel23, "MindenSorozatGomb", "Mind");
    SSorozatSorrendBox =
        new QCheckBox(QStringLiteral(" Az eloszlások a kijelölt minták sorrendje szerint teljesülnek."), Panel23);
    SSorozatSorrendBox->setObjectName("SSorozatSorrendBox");
    Panel23IL = cimke("~", Panel23);
    Panel23IL->setObjectName("Panel23IL");
    // Hidden until the series condition is on and the markers report KijeloltNemSzomszedos.
    Panel23IL->setVisible(false);
    SDbMintaMinCimke = cimke("Minimum", Panel23);
    SDbMintaMaxCimke = cimke("   maximum", Panel23);
    {
        auto* g = new QGridLayout(Panel23);
        szamokEloszlasa_ = felcim("Számok eloszlása", Panel23);
        g->addWidget(szamokEloszlasa_, 0, 0, 1, 3);
        g->addWidget(Panel23IL, 0, 6, Qt::AlignRight);
        g->addWidget(SorozatAllapotBox, 1, 0, 1, 2);
        g->addWidget(DbSorozatEdit, 2, 1);
        g->addWidget(cimke("   minta alkalmazása", Panel23), 2, 2, 1, 2);
        g->addWidget(AktSorozatEdit, 3, 1);
        g->addWidget(cimke("   -dik minta", Panel23), 3, 2);
        g->addWidget(cimke("Egymást követő 2 szám között minimum", Panel23), 4, 0);
        g->addWidget(SMintaMinEdit, 4, 1);
        g->addWidget(cimke("   maximum", Panel23), 4, 2);
        g->addWidget(SMintaMaxEdit, 4, 3);
        g->addWidget(cimke("   szám távolság lehet.", Panel23), 4, 4);
        g->addWidget(cimke("A minta minimum", Panel23), 5, 0, Qt::AlignRight);
        g->addWidget(SEsetekMinEdit, 5, 1);
        g->addWidget(cimke("   maximum", Panel23), 5, 2);
        g->addWidget(SEsetekMaxEdit, 5, 3);
        g->addWidget(cimke("   esetben fordulhat elő.", Panel23), 5, 4);
        g->addWidget(MindenSorozatGomb, 5, 5);
        g->addWidget(SDbMintaMinCimke, 6, 0, Qt::AlignRight);
        g->addWidget(SDbMintaMinEdit, 6, 1);
        g->addWidget(SDbMintaMaxCimke, 6, 2);
        g->addWidget(SDbMintaMaxEdit, 6, 3);
        g->addWidget(cimke("   minta fordulhat elő egy számsorban.", Panel23), 6, 4, 1, 2);
        g->addWidget(SSorozatSorrendBox, 7, 0, 1, 6);
        g->setColumnStretch(4, 1);
    }

    connect(SzamsorokTartomanyBox, &QCheckBox::clicked, this, &TSpecLap::SzamsorokTartomanyBoxClick);
    connect(SzamsorokSorozatokBox, &QCheckBox::clicked, this, &TSpecLap::SzamsorokSorozatokBoxClick);
    // The count and the current-range edits go to one handler, which reads both values each time.
    connect(SzamsorokDbTartomanyEdit, &QSpinBox::valueChanged, this, &TSpecLap::SzamsorokAktTartomanyEditChange);
    connect(SzamsorokAktTartomanyEdit, &QSpinBox::valueChanged, this, &TSpecLap::SzamsorokAktTartomanyEditChange);
    // Radio and combo changes pass no field (Nincs); the typed edits below pass their own field,
    // so the normalisation knows which value the user changed.
    for (QButtonGroup* b : {SzamsorokTartomanyTipusGroup.Gombok, SzamsorokTartomanyModGroup.Gombok})
        connect(b, &QButtonGroup::idClicked, this, [this] { SzamsorokTartomanyValtozas(SzamsorokMezo::Nincs); });
    connect(SzamsorokTartomanyCB, &QComboBox::activated, this,
            [this] { SzamsorokTartomanyValtozas(SzamsorokMezo::Nincs); });
    const std::pair<QLineEdit*, SzamsorokMezo> beirasok[] = {{SzamsorokTartomanyMinEdit, SzamsorokMezo::Elso},
                                                             {SzamsorokTartomanyMaxEdit, SzamsorokMezo::Utolso},
                                                             {SzamsorokTartomanyMin, SzamsorokMezo::OsztasMin},
                                                             {SzamsorokTartomanyMax, SzamsorokMezo::OsztasMax}};
    // The binding is copied into a plain local so the lambda can capture it by value.
    for (const auto& [e, m] : beirasok) {
        const SzamsorokMezo mezo = m;
        connect(e, &QLineEdit::editingFinished, this, [this, mezo] { SzamsorokTartomanyValtozas(mezo); });
    }
    connect(SzamsorokTartomanyokRendezesGomb, &QPushButton::clicked, this,
            &TSpecLap::SzamsorokTartomanyokRendezesGombClick);
    // Each double-click filter is parented to its edit, so it lives and dies with that edit.
    new DuplaKattintas(SzamsorokTartomanyMinEdit, [this] { SzamsorokTartomanyMinEditDblClick(); });
    new DuplaKattintas(SzamsorokTartomanyMaxEdit, [this] { SzamsorokTartomanyMaxEditDblClick(); });
    new DuplaKattintas(SzamsorokTartomanyMin, [this] { SzamsorokTartomanyMinDblClick(); });
    new DuplaKattintas(SzamsorokTartomanyMax, [this] { SzamsorokTartomanyMaxDblClick(); });
    new DuplaKattintas(SzamsorokSorozatokEdit, [this] { SzamsorokSorozatokEditDblClick(); });
    connect(SzamsorokDbMintaEdit, &QSpinBox::valueChanged, this, &TSpecLap::SzamsorokAktMintaEditChange);
    connect(SzamsorokAktMintaEdit, &QSpinBox::valueChanged, this, &TSpecLap::SzamsorokAktMintaEditChange);
    for (QButtonGroup* b : {SzamsorokSorozatokModGroup.Gombok, SzamsorokSorozatokTipusGroup.Gombok})
        connect(b, &QButtonGroup::idClicked, this, &TSpecLap::SzamsorokMintaValtozas);
    connect(SzamsorokSorozatokCB, &QComboBox::activated, this, &TSpecLap::SzamsorokMintaValtozas);
    connect(SzamsorokSorozatokEdit, &QLineEdit::editingFinished, this, &TSpecLap::SzamsorokMintaValtozas);
    connect(SzamsorokSorozatokRendezesGomb, &QPushButton::clicked, this,
            &TSpecLap::SzamsorokSorozatokRendezesGombClick);

    connect(SorozatAllapotBox, &QCheckBox::clicked, this, &TSpecLap::SorozatAllapotBoxClick);
    // Every value edit of the series panel runs SorozatValtozas with its own field; that handler
    // reads all of them.
    const std::pair<TErtekEdit*, SorozatMezo> mezok[] = {
        {DbSorozatEdit, SorozatMezo::Db},           {AktSorozatEdit, SorozatMezo::Akt},
        {SMintaMinEdit, SorozatMezo::TavolsagMin},  {SMintaMaxEdit, SorozatMezo::TavolsagMax},
        {SEsetekMinEdit, SorozatMezo::EsetMin},     {SEsetekMaxEdit, SorozatMezo::EsetMax},
        {SDbMintaMinEdit, SorozatMezo::MintaDbMin}, {SDbMintaMaxEdit, SorozatMezo::MintaDbMax}};
    for (const auto& [e, m] : mezok) {
        const SorozatMezo mezo = m;
        connect(e, &QSpinBox::valueChanged, this, [this, mezo] { SorozatValtozas(mezo); });
    }
    connect(SSorozatSorrendBox, &QCheckBox::clicked, this, [this] { SorozatValtozas(SorozatMezo::Sorrend); });
    connect(MindenSorozatGomb, &QPushButton::clicked, this, &TSpecLap::MindenSorozatGombClick);
    // The new value goes through setValue, so valueChanged runs SorozatValtozas and the record
    // takes it like a typed change.
    connect(SMintaMinEdit, &TErtekEdit::duplaKattintas, this,
            [this] { SMintaMinEdit->setValue(SMintaMinDupla(SMintaMinEdit->value(), SMintaMaxEdit->value())); });
    connect(SMintaMaxEdit, &TErtekEdit::duplaKattintas, this, [this] {
        SMintaMaxEdit->setValue(
            SMintaMaxDupla(SMintaMinEdit->value(), SMintaMaxEdit->value(), SMintaMaxEdit->maximum()));
    });

    // At creation the series box is registered with its panel, and the distribution rows are
    // enabled from the records as they stand.
    sorozatCBAction();
    szamsorokEngedelyezes();
}

// ---------------------------------------------------------------- Számsorok eloszlása

void TSpecLap::szamsorokKornyezet()
{
    // The divisor list is rebuilt only when ABSZ changed or the list is still empty, so a repeated
    // call with the same lists keeps it.
    const FeltetelekAllapot& a = w_.Allapot;
    const std::uint64_t absz = TeljesVariacioMeret(*a.Listak, *a.Jatek);
    if (absz != kornyezet_.ABSZ || kornyezet_.Lista.empty()) kornyezet_.Lista = kvx::OsztoLista(absz);
    kornyezet_.ABSZ = absz;
    kornyezet_.KijeloltSzamDb = a.Listak->KijeloltSzamDb();
    kornyezet_.VariacioMeret = a.Listak->VariacioMeret;
    // Both combos are refilled on every call, with thousands separators in the shown text; their
    // signals are blocked so the refill runs no handler.
    const QSignalBlocker b1(SzamsorokTartomanyCB), b2(SzamsorokSorozatokCB);
    for (QComboBox* c : {SzamsorokTartomanyCB, SzamsorokSorozatokCB}) {
        c->clear();
        for (std::int64_t d : kornyezet_.Lista) c->addItem(q(FormatThousands(d)));
    }
}

// This condition has no check box of its own: it is on when its range or its pattern part is on.
// Only when on is the environment refreshed and the record's divisor choice handed to
// SzamsorokOsztoBeallitas.
void TSpecLap::SzamsorokAllapotBoxClick()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    r.Allapot = (r.Tartomany || r.Sorozat) ? 1 : 0;
    SzamsorokIL->setToolTip(r.Allapot ? QString::fromUtf8(kSzamsorokJelzoTipp) : QString());
    if (!r.Allapot) return;
    szamsorokKornyezet();
    SzamsorokOsztoBeallitas(r, kornyezet_);
}

// Only direct children of the panel that sit in its grid are touched, apart from the two condition
// boxes. Rows 0, 1 and 6 stay as they are, and controls inside a group box follow the group box.
void TSpecLap::szamsorokEngedelyezes()
{
    const TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    const bool t = r.Allapot && r.Tartomany, s = r.Allapot && r.Sorozat;
    for (QWidget* x : Panel21->findChildren<QWidget*>()) {
        if (x->parentWidget() != Panel21 || x == SzamsorokTartomanyBox || x == SzamsorokSorozatokBox) continue;
        int sor = 0, o = 0, ss = 0, os = 0;
        auto* g = static_cast<QGridLayout*>(Panel21->layout());
        const int i = g->indexOf(x);
        if (i < 0) continue;
        g->getItemPosition(i, &sor, &o, &ss, &os);
        if (sor >= 2 && sor <= 5) x->setEnabled(t);
        if (sor >= 7) x->setEnabled(s);
    }
    // With no divisor list the first mode ("tartományok" / "tartományának") cannot be chosen,
    // since it needs a divisor from the combo.
    SzamsorokTartomanyModGroup.SetEnabled(0, !kornyezet_.Lista.empty());
    SzamsorokSorozatokModGroup.SetEnabled(0, !kornyezet_.Lista.empty());
    SzamsorokTartomanyokRendezesGomb->setToolTip(t ? QStringLiteral(" Kijelölt tartományok rendezése ") : QString());
    SzamsorokSorozatokRendezesGomb->setToolTip(s ? QStringLiteral(" Kijelölt minták rendezése ") : QString());
}

void TSpecLap::tartomanyMutat()
{
    // Shows the range at AktTartomany, which is 0-based; the current edit shows it 1-based and is
    // limited to 1..DbTartomany.
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    mutat_ = true;
    const auto a = static_cast<std::size_t>(r.AktTartomany);
    ertek(SzamsorokDbTartomanyEdit, {1, 10}, r.DbTartomany);
    ertek(SzamsorokAktTartomanyEdit, {1, r.DbTartomany}, r.AktTartomany + 1);
    SzamsorokTartomanyTipusGroup.SetItemIndex(r.Tipus[a] ? 1 : 0);
    SzamsorokTartomanyModGroup.SetItemIndex(r.Mod[a] ? 0 : 1);
    const bool tart = r.Mod[a] != 0;
    // Typed serial numbers have the digits of the full variation; the
    // sub-range numbers those of D. (A shorter limit would cut the computed
    // serial numbers shown in sub-range mode.)
    const int hossz = static_cast<int>(std::to_string(kornyezet_.ABSZ).size());
    SzamsorokTartomanyMinEdit->setMaxLength(std::max(hossz, 1));
    SzamsorokTartomanyMaxEdit->setMaxLength(std::max(hossz, 1));
    szoveg(SzamsorokTartomanyMinEdit, r.Elso[a]);
    szoveg(SzamsorokTartomanyMaxEdit, r.Utolso[a]);
    const int dHossz = static_cast<int>(std::to_string(Oszto(kornyezet_, r.Osztas[a])).size());
    SzamsorokTartomanyMin->setMaxLength(std::max(dHossz, 1));
    SzamsorokTartomanyMax->setMaxLength(std::max(dHossz, 1));
    // In sub-range mode the serial edits are read-only and the combo, its two edits and the dash
    // show; in serial mode those four are hidden.
    SzamsorokTartomanyMinEdit->setReadOnly(tart);
    SzamsorokTartomanyMaxEdit->setReadOnly(tart);
    for (QWidget* x : {static_cast<QWidget*>(SzamsorokTartomanyCB), static_cast<QWidget*>(SzamsorokTartomanyMin),
                       static_cast<QWidget*>(SzamsorokTartomanyMax), static_cast<QWidget*>(SzamsorokTartomanyKotojel)})
        x->setVisible(tart);
    if (tart) {
        const QSignalBlocker b(SzamsorokTartomanyCB);
        SzamsorokTartomanyCB->setCurrentIndex(r.Osztas[a]);
        // The combo's hint comes from ABSZ and the chosen divisor D, looked up by the stored combo
        // index.
        SzamsorokTartomanyCB->setToolTip(tipp(SzamsorokOsztoTipp(kornyezet_.ABSZ, Oszto(kornyezet_, r.Osztas[a]))));
        szoveg(SzamsorokTartomanyMin, r.OsztasMin[a]);
        szoveg(SzamsorokTartomanyMax, r.OsztasMax[a]);
    }
    // Sorting makes sense only with more than one range, and the count edit's hint lists the
    // ranges.
    SzamsorokTartomanyokRendezesGomb->setVisible(r.DbTartomany > 1);
    SzamsorokDbTartomanyEdit->setToolTip(tipp(SzamsorokTartomanyokListaja(r, kornyezet_.Lista)));
    mutat_ = false;
}

void TSpecLap::SzamsorokTartomanyBoxClick()
{
    // The order matters. The flag is written, then the derived state and the environment are
    // refreshed, so the ABSZ check below reads a current size. With ABSZ 0 the tick is refused:
    // the flag goes back, NemErtFelt is told, and the state is derived again.
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    r.Tartomany = SzamsorokTartomanyBox->isChecked() ? 1 : 0;
    SzamsorokAllapotBoxClick();
    if (r.Tartomany && kornyezet_.ABSZ == 0) {
        r.Tartomany = 0;
        w_.NemErtFelt(SzamsorokTartomanyBox);
        SzamsorokAllapotBoxClick();
    }
    // The box is handed to CBAction with no panel; the enabling of its rows is done by
    // szamsorokEngedelyezes.
    w_.CBAction(SzamsorokTartomanyBox, nullptr, false);
    if (r.Tartomany) {
        // A newly ticked range part starts at its first range.
        r.AktTartomany = 0;
        SzamsorokTartomanyNormalizalas(r, kornyezet_);
        tartomanyMutat();
    }
    szamsorokEngedelyezes();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokTartomanyValtozas(SzamsorokMezo mezo)
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // Nothing is written while the records are being shown or while the range part is off.
    if (mutat_ || !r.Allapot || !r.Tartomany) return;
    const auto a = static_cast<std::size_t>(r.AktTartomany);
    // Every control of the current range is read, not only the changed one; a combo with no item
    // (index -1) leaves the stored divisor.
    r.Tipus[a] = SzamsorokTartomanyTipusGroup.ItemIndex() == 1 ? 1 : 0;
    r.Mod[a] = SzamsorokTartomanyModGroup.ItemIndex() == 0 ? 1 : 0;
    if (SzamsorokTartomanyCB->currentIndex() >= 0) r.Osztas[a] = SzamsorokTartomanyCB->currentIndex();
    r.Elso[a] = szam(SzamsorokTartomanyMinEdit);
    r.Utolso[a] = szam(SzamsorokTartomanyMaxEdit);
    r.OsztasMin[a] = szam(SzamsorokTartomanyMin);
    r.OsztasMax[a] = szam(SzamsorokTartomanyMax);
    // In sub-range mode an empty minimum becomes 1 and an empty maximum takes the minimum, so two
    // empty edits give the range 1 to 1.
    if (r.Mod[a] && r.OsztasMin[a] == 0) r.OsztasMin[a] = 1;
    if (r.Mod[a] && r.OsztasMax[a] == 0) r.OsztasMax[a] = r.OsztasMin[a];
    SzamsorokTartomanyNormalizalas(r, kornyezet_, mezo);
    tartomanyMutat();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokAktTartomanyEditChange()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    if (mutat_ || !r.Allapot || !r.Tartomany) return;
    // The current edit is 1-based and the record 0-based: the third range shown is stored as
    // AktTartomany 2.
    r.DbTartomany = SzamsorokDbTartomanyEdit->value();
    r.AktTartomany = SzamsorokAktTartomanyEdit->value() - 1;
    SzamsorokTartomanyNormalizalas(r, kornyezet_);
    tartomanyMutat();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokTartomanyokRendezesGombClick()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // The ranges are sorted first, then normalised, because the current index may now point at
    // other values.
    SzamsorokTartomanyokRendezese(r);
    SzamsorokTartomanyNormalizalas(r, kornyezet_);
    tartomanyMutat();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokTartomanyMinEditDblClick()
{
    // Computed from the sub-ranges in range mode.
    if (SzamsorokTartomanyMinEdit->isReadOnly()) return;
    ElsoDupla(SzamsorokTartomanyMinEdit, SzamsorokTartomanyMaxEdit, QStringLiteral("1"));
    SzamsorokTartomanyValtozas(SzamsorokMezo::Elso);
}

void TSpecLap::SzamsorokTartomanyMaxEditDblClick()
{
    if (SzamsorokTartomanyMaxEdit->isReadOnly()) return;
    // The last serial's default is ABSZ: first "1" and last "1" give a last of ABSZ.
    UtolsoDupla(SzamsorokTartomanyMinEdit, SzamsorokTartomanyMaxEdit, QString::number(kornyezet_.ABSZ));
    SzamsorokTartomanyValtozas(SzamsorokMezo::Utolso);
}

void TSpecLap::SzamsorokTartomanyMinDblClick()
{
    // The sub-range minimum falls back to 1, like the serial minimum.
    ElsoDupla(SzamsorokTartomanyMin, SzamsorokTartomanyMax, QStringLiteral("1"));
    SzamsorokTartomanyValtozas(SzamsorokMezo::OsztasMin);
}

void TSpecLap::SzamsorokTartomanyMaxDblClick()
{
    const TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // The sub-range maximum falls back to D, the divisor stored for the current range.
    const std::int64_t d = Oszto(kornyezet_, r.Osztas[static_cast<std::size_t>(r.AktTartomany)]);
    UtolsoDupla(SzamsorokTartomanyMin, SzamsorokTartomanyMax, QString::number(d));
    SzamsorokTartomanyValtozas(SzamsorokMezo::OsztasMax);
}

void TSpecLap::SzamsorokSorozatokEditDblClick()
{
    const TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // Works only while the pattern part is on.
    if (!r.Allapot || !r.Sorozat) return;
    const auto a = static_cast<std::size_t>(r.AktMinta);
    QString uj;
    // In sub-range mode the edit toggles between D and the divisor list's first entry; an empty
    // edit also gets that first entry.
    if (r.MintaMod[a] && !kornyezet_.Lista.empty()) {
        // Every D-th sub-range, or the smallest D offered.
        const QString d = QString::number(Oszto(kornyezet_, r.MintaOsztas[a]));
        const QString most = SzamsorokSorozatokEdit->text();
        uj = most == d || most.isEmpty() ? QString::number(kornyezet_.Lista.front()) : d;
    } else {
        // Otherwise a value below half of ABSZ becomes the half and any other becomes 2: with ABSZ
        // 1000, a stored 2 becomes 500 and a stored 500 becomes 2.
        const std::uint64_t fel = kornyezet_.ABSZ / 2;
        uj = static_cast<std::uint64_t>(r.MintaErtek[a]) < fel ? QString::number(fel) : QStringLiteral("2");
    }
    SzamsorokSorozatokEdit->setText(uj);
    SzamsorokMintaValtozas();
}

void TSpecLap::mintaMutat()
{
    // Shows the pattern at AktMinta, 0-based, the same way tartomanyMutat shows a range.
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    mutat_ = true;
    const auto a = static_cast<std::size_t>(r.AktMinta);
    ertek(SzamsorokDbMintaEdit, {1, 10}, r.DbMinta);
    ertek(SzamsorokAktMintaEdit, {1, r.DbMinta}, r.AktMinta + 1);
    SzamsorokSorozatokModGroup.SetItemIndex(r.MintaMod[a] ? 0 : 1);
    SzamsorokSorozatokTipusGroup.SetItemIndex(r.MintaTipus[a] ? 1 : 0);
    // The edit allows the digits of half of ABSZ: 1000 gives 500, so 3 digits. The limit is held
    // at 10 once the half reaches 999999999.
    const std::uint64_t fel = kornyezet_.ABSZ / 2;
    SzamsorokSorozatokEdit->setMaxLength(
        fel < 999999999 ? std::max<int>(1, static_cast<int>(std::to_string(fel).size())) : 10);
    szoveg(SzamsorokSorozatokEdit, r.MintaErtek[a]);
    // The divisor combo is shown only in sub-range mode.
    SzamsorokSorozatokCB->setVisible(r.MintaMod[a] != 0);
    if (r.MintaMod[a]) {
        const QSignalBlocker b(SzamsorokSorozatokCB);
        SzamsorokSorozatokCB->setCurrentIndex(r.MintaOsztas[a]);
        SzamsorokSorozatokCB->setToolTip(
            tipp(SzamsorokOsztoTipp(kornyezet_.ABSZ, Oszto(kornyezet_, r.MintaOsztas[a]))));
    }
    SzamsorokSorozatokRendezesGomb->setVisible(r.DbMinta > 1);
    SzamsorokDbMintaEdit->setToolTip(tipp(SzamsorokSorozatokListaja(r, kornyezet_.Lista)));
    mutat_ = false;
}

void TSpecLap::SzamsorokSorozatokBoxClick()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // Same refusal path as the range box: with ABSZ 0 the pattern part cannot be ticked.
    r.Sorozat = SzamsorokSorozatokBox->isChecked() ? 1 : 0;
    SzamsorokAllapotBoxClick();
    if (r.Sorozat && kornyezet_.ABSZ == 0) {
        r.Sorozat = 0;
        w_.NemErtFelt(SzamsorokSorozatokBox);
        SzamsorokAllapotBoxClick();
    }
    w_.CBAction(SzamsorokSorozatokBox, nullptr, false);
    if (r.Sorozat) {
        // Every pattern value is raised to at least 2 before the first pattern is normalised and
        // shown.
        for (std::int32_t& n : r.MintaErtek) n = std::max(n, 2);
        r.AktMinta = 0;
        SzamsorokMintaNormalizalas(r, kornyezet_);
        mintaMutat();
    }
    szamsorokEngedelyezes();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokMintaValtozas()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // Mirrors the range handler: all of the current pattern's controls are read back, and no field
    // is passed to the normalisation.
    if (mutat_ || !r.Allapot || !r.Sorozat) return;
    const auto a = static_cast<std::size_t>(r.AktMinta);
    r.MintaMod[a] = SzamsorokSorozatokModGroup.ItemIndex() == 0 ? 1 : 0;
    r.MintaTipus[a] = SzamsorokSorozatokTipusGroup.ItemIndex() == 1 ? 1 : 0;
    if (SzamsorokSorozatokCB->currentIndex() >= 0) r.MintaOsztas[a] = SzamsorokSorozatokCB->currentIndex();
    r.MintaErtek[a] = szam(SzamsorokSorozatokEdit);
    SzamsorokMintaNormalizalas(r, kornyezet_);
    mintaMutat();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokAktMintaEditChange()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    if (mutat_ || !r.Allapot || !r.Sorozat) return;
    // Count and current pattern are read together; the current one is stored 0-based.
    r.DbMinta = SzamsorokDbMintaEdit->value();
    r.AktMinta = SzamsorokAktMintaEdit->value() - 1;
    SzamsorokMintaNormalizalas(r, kornyezet_);
    mintaMutat();
    w_.feltetelValtozott();
}

void TSpecLap::SzamsorokSorozatokRendezesGombClick()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // Sorted, then normalised and shown from the current index.
    SzamsorokSorozatokRendezese(r);
    SzamsorokMintaNormalizalas(r, kornyezet_);
    mintaMutat();
    w_.feltetelValtozott();
}

// ---------------------------------------------------------------- Sorozatok

void TSpecLap::sorozatCBAction()
{
    // Whatever CBAction does to the panel, the title label ends up enabled.
    w_.CBAction(SorozatAllapotBox, Panel23, true);
    szamokEloszlasa_->setEnabled(true);
}

SorozatKornyezet TSpecLap::sorozatKornyezet() const
{
    // A fresh copy of the selected numbers and sizes is built on every call, so the normalisation
    // sees the lists as they are now.
    const FeltetelekAllapot& a = w_.Allapot;
    SorozatKornyezet e;
    e.KijeloltSzamok = a.Listak->KijeloltSzamok;
    e.KijeloltFoSzamDb = a.Listak->KijeloltFoSzamDb;
    e.VariacioFoMeret = a.Listak->VariacioFoMeret;
    e.VariacioMeret = a.Listak->VariacioMeret;
    e.FixSzamDb = a.Listak->FixSzamDb();
    return e;
}

bool TSpecLap::sorozatMutat(SorozatMezo mezo)
{
    FeltetelRekordok& f = *w_.Allapot.Feltetelek;
    TSorozatFeltetel& r = f.SorozatFeltetel;
    // The record is normalised before anything is shown. If the view comes back invalid, the
    // controls are left as they are and false is returned, so the caller can refuse the condition.
    const SorozatNezet v = SorozatNormalizalas(r, f.SorozatSorrend, aktSorozat_, SSorozatSorrendBox->isChecked(),
                                               sorozatKornyezet(), mezo);
    if (v.Ervenytelen) return false;
    mutat_ = true;
    // aktSorozat_ is 1-based and picks the shown pattern, while the minimum and maximum pattern
    // counts belong to the whole condition.
    const TMinta& m = r.Minta[static_cast<std::size_t>(aktSorozat_ - 1)];
    ertek(DbSorozatEdit, v.Db, r.DbMinta);
    ertek(AktSorozatEdit, v.Akt, aktSorozat_);
    ertek(SMintaMinEdit, v.Tavolsag, m.TavolsagMin);
    ertek(SMintaMaxEdit, v.Tavolsag, m.TavolsagMax);
    ertek(SEsetekMinEdit, v.Eset, m.EsetMin);
    ertek(SEsetekMaxEdit, v.Eset, m.EsetMax);
    ertek(SDbMintaMinEdit, v.MintaDb, r.MintaDbMin);
    ertek(SDbMintaMaxEdit, v.MintaDb, r.MintaDbMax);
    {
        const QSignalBlocker b(SSorozatSorrendBox);
        // The order box is usable only when the view allows it and the condition is on; its
        // caption comes from the view too.
        SSorozatSorrendBox->setEnabled(v.SorrendEngedelyezett && r.Allapot);
        SSorozatSorrendBox->setText(q(v.SorrendFelirat));
    }
    // When the view hides the minimum pattern count, its label goes with it and the maximum's
    // label is blanked.
    SDbMintaMinEdit->setVisible(v.MintaDbMinLathato);
    SDbMintaMinCimke->setVisible(v.MintaDbMinLathato);
    SDbMintaMaxCimke->setText(v.MintaDbMinLathato ? QStringLiteral("   maximum") : QString());
    DbSorozatEdit->setToolTip(tipp(v.Lista));
    Panel23IL->setVisible(r.Allapot && w_.Allapot.Jelzok->KijeloltNemSzomszedos);
    Panel23IL->setToolTip(tipp(kSorozatNemSzomszedosTipp));
    MindenSorozatGomb->setToolTip(tipp(kMindenSorozatTipp));
    mutat_ = false;
    return true;
}

void TSpecLap::SorozatAllapotBoxClick()
{
    TSorozatFeltetel& r = w_.Allapot.Feltetelek->SorozatFeltetel;
    r.Allapot = SorozatAllapotBox->isChecked() ? 1 : 0;
    const FeltetelekAllapot& a = w_.Allapot;
    // The number-order arrangement is refreshed on every click, ticking or unticking, with mode 0
    // when no mode is given.
    GetSzamsorRendezes(*a.Jelzok, *a.Listak, *a.Jatek, a.SzamsorrendMod ? *a.SzamsorrendMod : 0);
    if (r.Allapot) {
        // A newly ticked condition shows its first pattern; if the normalisation refuses it, the
        // tick goes back and NemErtFelt is told.
        aktSorozat_ = 1;
        if (!sorozatMutat(SorozatMezo::Nincs)) {
            r.Allapot = 0;
            w_.NemErtFelt(SorozatAllapotBox);
        }
    }
    sorozatCBAction();
    // Shown once more after CBAction, so the enabled states sorozatMutat sets are the last ones
    // set.
    if (r.Allapot) sorozatMutat(SorozatMezo::Nincs);
    Panel23IL->setVisible(r.Allapot && w_.Allapot.Jelzok->KijeloltNemSzomszedos);
    w_.feltetelValtozott();
}

void TSpecLap::SorozatValtozas(SorozatMezo mezo)
{
    TSorozatFeltetel& r = w_.Allapot.Feltetelek->SorozatFeltetel;
    // The count is always written; a change of the current pattern only switches which pattern is
    // shown.
    if (mutat_ || !r.Allapot) return;
    r.DbMinta = DbSorozatEdit->value();
    if (mezo == SorozatMezo::Akt) {
        // Another pattern is shown: its own values are loaded, nothing is written.
        aktSorozat_ = AktSorozatEdit->value();
    } else if (mezo != SorozatMezo::Db) {
        // Any other field writes all six edits back: the current pattern's distances and cases,
        // and the condition's pattern counts. The index is held to 1..10.
        TMinta& m = r.Minta[static_cast<std::size_t>(std::clamp(aktSorozat_, 1, 10) - 1)];
        m.TavolsagMin = SMintaMinEdit->value();
        m.TavolsagMax = SMintaMaxEdit->value();
        m.EsetMin = SEsetekMinEdit->value();
        m.EsetMax = SEsetekMaxEdit->value();
        r.MintaDbMin = SDbMintaMinEdit->value();
        r.MintaDbMax = SDbMintaMaxEdit->value();
    }
    sorozatMutat(mezo);
    w_.feltetelValtozott();
}

void TSpecLap::MindenSorozatGombClick()
{
    TSorozatFeltetel& r = w_.Allapot.Feltetelek->SorozatFeltetel;
    // MindenSorozat takes the case limits now in the edits; the result is shown as a change of the
    // minimum cases.
    MindenSorozat(r, SEsetekMinEdit->value(), SEsetekMaxEdit->value());
    sorozatMutat(SorozatMezo::EsetMin);
    w_.feltetelValtozott();
}

void TSpecLap::Betoltes()
{
    // The series condition loads first, then the number-lines distribution.
    SorozatBetoltes();
    SzamsorokBetoltes();
}

void TSpecLap::SorozatBetoltes()
{
    FeltetelRekordok& f = *w_.Allapot.Feltetelek;
    TSorozatFeltetel& s = f.SorozatFeltetel;
    {
        // The boxes are set with signals blocked, so no click handler runs; the order box is
        // ticked when the first pattern's Tartalek is above zero.
        const QSignalBlocker b(SorozatAllapotBox), b2(SSorozatSorrendBox);
        SorozatAllapotBox->setChecked(s.Allapot != 0);
        SSorozatSorrendBox->setChecked(s.Minta[0].Tartalek > 0);
    }
    aktSorozat_ = 1;
    // A loaded condition the normalisation refuses is switched off, as on a click.
    if (s.Allapot && !sorozatMutat(SorozatMezo::Nincs)) {
        s.Allapot = 0;
        w_.NemErtFelt(SorozatAllapotBox);
    }
    sorozatCBAction();
    if (s.Allapot) sorozatMutat(SorozatMezo::Nincs);
    Panel23IL->setVisible(s.Allapot && w_.Allapot.Jelzok->KijeloltNemSzomszedos);
}

void TSpecLap::SzamsorokBetoltes()
{
    TSzamsorokFeltetel& r = w_.Allapot.Feltetelek->SzamsorokFeltetel;
    // A part's box is ticked only when the condition and that part are both on.
    const bool t = r.Allapot && r.Tartomany, m = r.Allapot && r.Sorozat;
    {
        const QSignalBlocker b1(SzamsorokTartomanyBox), b2(SzamsorokSorozatokBox);
        SzamsorokTartomanyBox->setChecked(t);
        SzamsorokSorozatokBox->setChecked(m);
    }
    if (t || m) {
        // The environment is refreshed and the state derived again only when a part is on; each
        // part then starts at its first slot.
        SzamsorokAllapotBoxClick();
        if (t) {
            r.AktTartomany = 0;
            SzamsorokTartomanyNormalizalas(r, kornyezet_);
            tartomanyMutat();
        }
        if (m) {
            r.AktMinta = 0;
            SzamsorokMintaNormalizalas(r, kornyezet_);
            mintaMutat();
        }
    }
    // Both boxes go to CBAction whatever their state, so the window knows them even when unticked.
    w_.CBAction(SzamsorokTartomanyBox, nullptr, false);
    w_.CBAction(SzamsorokSorozatokBox, nullptr, false);
    szamsorokEngedelyezes();
}
