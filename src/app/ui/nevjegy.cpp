/*
 * Builds the about box: a dark left panel of clickable link labels, and a right column with the
 * version lines and three buttons, all placed by hand and scaled by one size factor. Every link
 * click goes through Label4Click, which emits internetKerve only while internet_ is set.
 * allapotFrissites switches the links on or off by internet_, and the licence button by whether a
 * help service can be found. NevjegyBekotese ties the menu commands to Start and Tamogatas.
 */
#include "app/ui/szinek.h"
#include "platform/utvonal.h"
#include "app/ui/nevjegy.h"
#include "app/ui/program.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/maker_info.h"
#include "app/messages.h"
#include "app/shell_state.h"
#include "app/ui/parancs_tar.h"
#include "app/ui/sugo.h"
#include "app/ui/uzenetek.h"

namespace kvx {

namespace {

// A label that reports clicks with the internet action it stands for.
class LinkCimke : public QLabel {
public:
    LinkCimke(const QString& szoveg, InternetMuvelet muvelet, QWidget* p, std::function<void(InternetMuvelet)> katt)
        : QLabel(szoveg, p), muvelet_(muvelet), katt_(std::move(katt))
    {
        setCursor(Qt::PointingHandCursor);
        // The "Tag" property carries the action's integer value alongside the stored action.
        setProperty("Tag", static_cast<int>(muvelet));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A press that is dragged off the label and released outside it reports nothing; the base
        // handler still runs either way.
        if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
            katt_(muvelet_);
        QLabel::mouseReleaseEvent(e);
    }

private:
    InternetMuvelet muvelet_;
    std::function<void(InternetMuvelet)> katt_;
};

// A label's text colour on its own ground, or, without one, on the
// palette's (dark or light), as dark or light as that ground needs.
void szin(QLabel* l, const QColor& szoveg, const QColor* hatter = nullptr)
{
    QPalette p = l->palette();
    // Without a ground of its own, the text is checked against the palette's Window colour. With
    // one, autofill is switched on so the label paints that ground at all.
    p.setColor(QPalette::WindowText, OlvashatoSzin(szoveg, hatter ? *hatter : p.color(QPalette::Window)));
    if (hatter) {
        p.setColor(QPalette::Window, *hatter);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
}

}  // namespace

TNevjegy::TNevjegy(QWidget* parent, const QString& verzioSzoveg, const QString& onlineSorszam,
                   double meretSzorzo)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Nevjegy"));
    setWindowTitle(QStringLiteral(" Névjegy"));
    const GyartoCimek& c = gyartoCimek();
    // All four links share this callback, so every link click ends in Label4Click.
    auto katt = [this](InternetMuvelet m) { Label4Click(m); };

    Label1 = new QLabel(this);
    VersionCimke = new QLabel(QStringLiteral("Kavarex Personal"), this);
    VersionLabel = new QLabel(QStringLiteral("Verzió: ") + verzioSzoveg, this);
    VariantLabel = new QLabel(QStringLiteral("Online: ") + onlineSorszam, this);
    KeszultCimke = new QLabel(QStringLiteral("Lottójátékosok számsor- és variációkészítő programja"), this);
    Label2 = new QLabel(QString(), this);
    Label3 = new LinkCimke(kvx::UtvonalQ(c.Honlap), InternetMuvelet::KavarexHonlap, this, katt);
    Label4 = new LinkCimke(QStringLiteral("Kavarex kalkulátor"), InternetMuvelet::Kalkulator, this, katt);
    Label6 = new LinkCimke(QStringLiteral("Kavarex szimulátor"), InternetMuvelet::Szimulator, this, katt);
    MailCimke = new LinkCimke(kvx::UtvonalQ(c.Email), InternetMuvelet::Level, this, katt);
    OKButton = new QPushButton(QStringLiteral("Bezárás"), this);
    LicencButton = new QPushButton(QStringLiteral("Licenc"), this);
    TamogatasGomb = new QPushButton(QStringLiteral("Támogatás"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label6->setObjectName(QStringLiteral("Label6"));
    MailCimke->setObjectName(QStringLiteral("MailCimke"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    LicencButton->setObjectName(QStringLiteral("LicencButton"));
    TamogatasGomb->setObjectName(QStringLiteral("TamogatasGomb"));

    connect(OKButton, &QPushButton::clicked, this, &TNevjegy::OKButtonClick);
    connect(LicencButton, &QPushButton::clicked, this, &TNevjegy::LicencButtonClick);
    connect(TamogatasGomb, &QPushButton::clicked, this, &TNevjegy::TamogatasGombClick);
    // Runs after every child exists: FormCreate measures the button captions, and allapotFrissites
    // sets the enabled states of the finished widgets.
    FormCreate(meretSzorzo);
    allapotFrissites();
}

void TNevjegy::FormCreate(double meretSzorzo)
{
    // Factors at or below 1.0 give 1.0; larger ones are rounded to two decimals. For example,
    // 1.256 gives round(125.6)/100 = 1.26, and then px(70) = lround(88.2) = 88.
    const double skala = meretSzorzo > 1.0 ? std::round(meretSzorzo * 100) / 100.0 : 1.0;
    auto px = [skala](int v) { return static_cast<int>(std::lround(v * skala)); };
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.0 * skala);
    setFont(f);
    // The three buttons side by side in the right column, each as wide as
    // its caption with a line's height of room: the box widens where the
    // column cannot hold them at the font it got.
    const QFontMetrics fm(font());
    const auto gombSzel = [&](const QPushButton* b) {
        // Each button is at least px(70) wide, or its caption's width plus one line height if that
        // is more.
        return std::max(px(70), fm.horizontalAdvance(b->text()) + fm.height());
    };
    const int tamogatasSzel = gombSzel(TamogatasGomb), licencSzel = gombSzel(LicencButton),
              bezarasSzel = gombSzel(OKButton), gombKoz = px(6);
    // At scale 1 with all three buttons 70 wide: 170+14+210+12+10 = 416, which beats 408. So the
    // box is 416 wide.
    const int szel = std::max(px(408), px(170) + px(14) + tamogatasSzel + licencSzel + bezarasSzel + 2 * gombKoz +
                                           px(10));
    setFixedSize(szel, px(186));

    const QColor sotet(44, 65, 82), cim(36, 100, 156), szoveg(24, 45, 62), link(54, 75, 92);
    const QColor feher(Qt::white);
    szin(Label1, feher, &sotet);
    QFont cf = f;
    cf.setBold(true);
    cf.setPointSizeF(12.0 * skala);
    VersionCimke->setFont(cf);
    szin(VersionCimke, cim);
    // Plain texts take their colour against the palette's ground, since they get no ground of
    // their own.
    for (QLabel* l : {VersionLabel, VariantLabel, KeszultCimke, Label2}) szin(l, szoveg);
    for (QLabel* l : {Label3, Label4, Label6, MailCimke}) {
        szin(l, feher, &link);
        l->setIndent(px(6));
    }

    // Left column: the dark panel with the links stacked 1 pixel apart.
    const int panelSzel = px(170);
    Label1->setGeometry(0, 0, panelSzel, px(186));
    const int linkMag = px(20);
    // Label4 comes first, at y 70. Each next link sits one link height plus 1 below it: 70, 91,
    // 112 and 133 at scale 1.
    Label4->setGeometry(px(8), px(70), panelSzel - px(16), linkMag);
    Label6->setGeometry(px(8), Label4->y() + Label4->height() + 1, panelSzel - px(16), linkMag);
    Label3->setGeometry(px(8), Label6->y() + Label6->height() + 1, panelSzel - px(16), linkMag);
    MailCimke->setGeometry(px(8), Label3->y() + Label3->height() + 1, panelSzel - px(16), linkMag);

    const int x = panelSzel + px(14);
    // The right column runs from x to 10 pixels short of the right edge.
    const int w = szel - x - px(10);
    VersionCimke->setGeometry(x, px(10), w, px(24));
    VersionLabel->setGeometry(x, px(40), w, px(16));
    VariantLabel->setGeometry(x, px(58), w, px(16));
    KeszultCimke->setGeometry(x, px(80), w, px(36));
    KeszultCimke->setWordWrap(true);
    Label2->setGeometry(x, px(118), w, px(16));
    // At scale 1 the buttons' top is 186-25-10 = 151.
    const int gombMag = px(25), gombTeto = px(186) - gombMag - px(10);
    TamogatasGomb->setGeometry(x, gombTeto, tamogatasSzel, gombMag);
    LicencButton->setGeometry(x + tamogatasSzel + gombKoz, gombTeto, licencSzel, gombMag);
    // Bezárás is aligned to the right edge; the other two buttons run left to right from the
    // column's start.
    OKButton->setGeometry(szel - px(10) - bezarasSzel, gombTeto, bezarasSzel, gombMag);
    // Makes Enter trigger Bezárás.
    OKButton->setDefault(true);
}

void TNevjegy::allapotFrissites()
{
    const QString hint = QString::fromUtf8(kNemErhetoEl);
    for (QLabel* l : {Label3, Label4, Label6, MailCimke}) {
        // The hint tooltip shows only while a link is switched off.
        l->setEnabled(internet_);
        l->setToolTip(internet_ ? QString() : hint);
    }
    // Without a main window there is no help to open.
    const bool sugo = Sugo::Keres(this) != nullptr;
    // Decided at each call. Keres walks the parents, so the answer depends on the parent the box
    // was given.
    LicencButton->setEnabled(sugo);
    LicencButton->setToolTip(sugo ? QString() : hint);
}

void TNevjegy::InternetElerheto()
{
    internet_ = true;
    allapotFrissites();
}

void TNevjegy::Start(bool ujVerzioGombLathato)
{
    // Open already: it comes forward with the keyboard, as it does when it
    // opens.
    const bool nyitva = isVisible();
    show();
    raise();
    if (nyitva)
        activateWindow();
    // The new-version request goes out only when both the flag and internet_ allow it.
    if (ujVerzioGombLathato && internet_) emit internetKerve(InternetMuvelet::UjVerzio);
}

void TNevjegy::OnlineSorszam(const QString& sorszam)
{
    // Only the label's text changes.
    VariantLabel->setText(QStringLiteral("Online: ") + sorszam);
}

void TNevjegy::OKButtonClick() { close(); }

void TNevjegy::LicencButtonClick()
{
    // The help of the main window this box belongs to, at the licence.
    const Sugo* sugo = Sugo::Keres(this);
    // An empty Allomany means the help page was not found, which is reported as an error instead
    // of being opened.
    if (!sugo || sugo->Allomany.isEmpty())
        HibaUzenet(QString::fromUtf8(kSugoHianyzik));
    else
        sugo->Megnyitas(kSugoLicenc);
}

void TNevjegy::Label4Click(InternetMuvelet muvelet)
{
    // Set to 0 before the signal, as Tamogatas sets it to 1, so the value already matches the path
    // taken when internetKerve goes out.
    TamogatasGombTag = 0;
    if (internet_) emit internetKerve(muvelet);
}

void TNevjegy::TamogatasGombClick() { Tamogatas(); }

void TNevjegy::Tamogatas()
{
    TamogatasGombTag = 1;
    // Declining the question ends here. Otherwise the mail request is emitted, or, without
    // internet, a notice is shown.
    if (!JovahagyasKerdes(kvx::UtvonalQ(tamogatasKerdes(gyartoCimek())))) return;
    if (internet_)
        emit internetKerve(InternetMuvelet::Level);
    else
        InformacioUzenet(QString::fromUtf8(kNemErhetoEl));
}

void NevjegyBekotese(TNevjegy& nevjegy)
{
    // Assumes a current command store exists. The handlers capture the box by reference and pass
    // it as the owner object.
    ParancsTar& t = *ParancsTar::aktualis();
    t.Kezelo(ParancsId::Nvjegy1, &nevjegy, [&nevjegy] { nevjegy.Start(); });
    // "Támogatás" asks and mails exactly as the box's button does.
    t.Kezelo(ParancsId::mogats1, &nevjegy, [&nevjegy] { nevjegy.Tamogatas(); });
}

}  // namespace kvx
