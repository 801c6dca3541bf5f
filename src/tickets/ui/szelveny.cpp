#include "tickets/ui/szelveny.h"
#include "platform/utvonal.h"
#include "app/ui/szinek.h"
#include "app/ui/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "app/game_table.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/ablak_segedek.h"
#include "app/ui/sugo.h"
#include "app/shell_state.h"
#include "app/settings.h"

using namespace kvx;

namespace {

QColor szin(std::int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void hatter(QWidget* w, std::int32_t rgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, szin(rgb));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The text colour of a label on the ticket's own ground `hatterRgb`: the
// look's colour, made to stand out from that ground where it would not.
void betuSzin(QWidget* w, std::int32_t rgb, std::int32_t hatterRgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, OlvashatoSzin(szin(rgb), szin(hatterRgb)));
    w->setPalette(p);
}

// The smallest number font a ticket fitting a narrow room goes down to:
// still read at a glance.
constexpr int kLegkisebbPont = 7;

int kozeli(double x)
{
    return static_cast<int>(std::nearbyint(x));  // halves to even
}

}  // namespace

TSzamPanel::TSzamPanel(int tag, QWidget* parent) : QLabel(parent), Tag(tag)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void TSzamPanel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        balLenyomva_ = true;
    e->accept();
}

void TSzamPanel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool kattintas = e->button() == Qt::LeftButton && balLenyomva_ && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        balLenyomva_ = false;
    e->accept();
    emit EgerFel();
    if (kattintas)
        emit Kattintas(this);
}

void TSzamPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::RightButton)
        emit JobbGombMozgas(e->globalPosition().toPoint());
    e->accept();
}

TSzelveny::TSzelveny(const QString& name, int kind, bool torlesGomb, bool kilepesGomb, bool infoPanel,
                     const QString& caption, QWidget* foablak)
    : QDialog(foablak, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           (kilepesGomb ? Qt::WindowCloseButtonHint : Qt::WindowType{}))
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    SzelvenyTipus = std::clamp(kind, 0, kSzelvenyFajtak - 1);
    if (foablak)
        setFont(foablak->font());
    sorMagassag_ = QFontMetrics(font()).boundingRect(QStringLiteral("Í")).height();
    keretSzelesseg_ = kozeli(3 * MeretSzorzo());
    Bezaras = false;
    setWindowTitle(caption);
    setSizeGripEnabled(false);
    // The grid and the info panels scroll where the area a window may take
    // cannot hold them; the buttons stay under them in sight.
    gorgeto_ = new QScrollArea(this);
    gorgeto_->setFrameShape(QFrame::NoFrame);
    gorgeto_->setFocusPolicy(Qt::NoFocus);
    gorgeto_->setWidgetResizable(false);
    lap_ = new QWidget;
    gorgeto_->setWidget(lap_);

    const GameParams& g = game();
    const SzelvenySor& look = Look();

    InfoLathato = infoPanel;
    InfoPanel = new QFrame(lap_);
    InfoPanel->setFrameShape(QFrame::NoFrame);
    InfoCimke = new QLabel(InfoPanel);
    QFont fix(QStringLiteral("Courier New"));
    fix.setStyleHint(QFont::Monospace);
    fix.setPointSize(font().pointSize() > 0 ? font().pointSize() : 9);
    InfoCimke->setFont(fix);
    InfoCimke->move(keretSzelesseg_, keretSzelesseg_);
    hatter(InfoPanel, look[SzeletInfo]);
    betuSzin(InfoCimke, look[SzeletInfoBetu], look[SzeletInfo]);
    InfoPanel->setVisible(InfoLathato);
    // Right-click on the panel: "Mi ez?" opens the help at the ticket's info.
    kvx::Sugo::KontextusBeallitas(InfoPanel, kSugoSzelvenyInfo);

    TizesRacs = TizesRacsJatek(g.LottoIndex);
    PluszPanel = PluszPanelJatek(g.LottoIndex);

    if (MasodikInfoPanel(SzelvenyTipus, g, kvx::JatekRacs(g.LottoIndex).PotSzamTalalat)) {
        const bool sajat = PluszPanel || kvx::JatekRacs(g.LottoIndex).PotSzamTalalat;
        InfoPanel2 = new QFrame(sajat ? lap_ : InfoPanel);
        InfoPanel2->setFrameShape(QFrame::NoFrame);
        if (!sajat) {
            ElvalasztoVonal = new QLabel(InfoPanel2);
            ElvalasztoVonal->setFixedWidth(1);
            hatter(ElvalasztoVonal, RGB(227, 227, 227));
        }
        hatter(InfoPanel2, look[SzeletInfo]);
        InfoCimke2 = new QLabel(InfoPanel2);
        InfoCimke2->setFont(fix);
        betuSzin(InfoCimke2, look[SzeletInfoBetu], look[SzeletInfo]);
        // On ten-column games the right half's text starts on the same line
        // as the left half's.
        InfoCimke2->move(sajat ? keretSzelesseg_ : 2, keretSzelesseg_);
    }

    racsAlatt_ = new QFrame(lap_);
    racsAlatt_->setFrameShape(QFrame::NoFrame);
    racsAlatt_->hide();

    GombPanel = new QFrame(this);
    GombPanel->setFrameShape(QFrame::NoFrame);
    KilepesGomb = new QPushButton(QStringLiteral("Kilépés"), GombPanel);
    TorlesGomb = new QPushButton(QStringLiteral("Törlés"), GombPanel);
    TorlesGomb->setToolTip(QStringLiteral(" Számok törlése "));
    KilepesGomb->setVisible(kilepesGomb);
    TorlesGomb->setVisible(torlesGomb);
    GombPanel->setVisible(torlesGomb || kilepesGomb);

    // Every kind but the draw entry derives the game parameters again.
    if (SzelvenyTipus != FajtaHuzBeSzelveny)
        JatekParameterek(game());
    JatekRacs();

    for (int i = 0; i < game().OsszesSzam; ++i) {
        auto* p = new TSzamPanel(i + 1, lap_);
        p->setText(kvx::UtvonalQ(SzamFelirat(game(), i)));
        SzamPanelek.push_back(p);
    }

    Elrendezes();
    Tag = 1000;
}

TSzelveny::~TSzelveny() { Bezaras = true; }

void TSzelveny::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Laid out before the area it may take was known (made before its main
    // window placed anything, the draw entry's): its grid fits it now.
    if ((illeszkedo() || ellenorzo()) && !e->spontaneous() && masTerulet())
        Elrendezes();
    kvx::AblakElhelyezese(this);
}

const SzelvenySor& TSzelveny::Look() const
{
    return settings().SzelvenyBeallitas[static_cast<std::size_t>(SzelvenyTipus)];
}

double TSzelveny::MeretSzorzo() const { return settings().BetuMeret / 8.0; }

void TSzelveny::JatekRacs()
{
    const JatekRacsAdat r = kvx::JatekRacs(game().LottoIndex);
    Oszlopok = r.Oszlopok;
    Sorok = r.Sorok;
    ElsoSorEltolas = r.ElsoSorEltolas;
    game().PotSzamTalalat = r.PotSzamTalalat;
}

void TSzelveny::PanelSzinezes(TSzamPanel* panel, const PanelSzin& sz)
{
    panel->Szin = sz;
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, szin(sz.Cella));
    p.setColor(QPalette::WindowText, OlvashatoSzin(szin(sz.Betu), szin(sz.Cella)));
    panel->setPalette(p);
    QFont f = panel->font();
    if (f.bold() != sz.Vastag || f.underline() != sz.Alahuzott) {
        f.setBold(sz.Vastag);
        f.setUnderline(sz.Alahuzott);
        panel->setFont(f);
    }
}

void TSzelveny::Szinezes()
{
    SzinekAlaphelyzet();
}

void TSzelveny::SzinekAlaphelyzet()
{
    const PanelSzin sz = AlapPanelSzin(Look());
    for (TSzamPanel* p : SzamPanelek)
        PanelSzinezes(p, sz);
}

TSzamPanel* TSzelveny::PanelItt(QPoint globalPos) const
{
    QWidget* w = childAt(mapFromGlobal(globalPos));
    return qobject_cast<TSzamPanel*>(w);
}

QString TSzelveny::InfoSzoveg(const std::string& s)
{
    QString q = kvx::UtvonalQ(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return q;
}

int TSzelveny::InfoMagassag()
{
    if (!InfoLathato)
        return 0;
    const int n = InfoSorokSzama(SzelvenyTipus, game(), InfoPanel2 != nullptr);
    const QFontMetrics fm(InfoCimke->font());
    return std::max(0, (n + 1) * fm.lineSpacing() - 2 * sorMagassag_);
}

int TSzelveny::Info2Magassag()
{
    if (!InfoPanel2)
        return 0;
    const int n = (game().LottoIndex == 41 || game().LottoIndex == 42) ? 14 : 8;
    const QFontMetrics fm(InfoCimke2->font());
    return std::max(0, (n + 1) * fm.lineSpacing() - 2 * sorMagassag_);
}

void TSzelveny::Elrendezes()
{
    // Laid out in place, shown or not: a window withdrawn and mapped again
    // at once may be left unmapped by the window manager.
    JatekRacs();
    const SzelvenySor& look = Look();
    hatter(this, look[SzeletAblak]);
    hatter(lap_, look[SzeletAblak]);
    hatter(InfoPanel, look[SzeletInfo]);
    betuSzin(InfoCimke, look[SzeletInfoBetu], look[SzeletInfo]);
    szovegSzerint_ = false;
    // A list's ticket laid out again where its list left it narrower keeps
    // that width; otherwise it takes the width its content asks for.
    const bool szukitett = illeszkedo() && isVisible() && width() < maximumWidth();
    elrendezesben_ = true;
    racsElrendezes(szukitett ? width() : -1);
    elrendezesben_ = false;
    if (InfoLathato && SzelvenyTipus != FajtaFoszelveny)
        InfoCimke->clear();
    if (InfoPanel2)
        InfoCimke2->clear();
    illesztettSzelesseg_ = width();
}

bool TSzelveny::illeszkedo() const
{
    return SzelvenyTipus == FajtaBontSzelveny || SzelvenyTipus == FajtaHuzSzelveny ||
           SzelvenyTipus == FajtaHuzBeSzelveny;
}

bool TSzelveny::ellenorzo() const
{
    return SzelvenyTipus == FajtaBontEllSzelveny || SzelvenyTipus == FajtaHuzKeresSzelveny;
}

void TSzelveny::racsElrendezes(int hely)
{
    if (const kvx::AblakElhelyezes* e = kvx::AblakElhelyezes::Keres(this))
        elrendezesTerulete_ = e->LegnagyobbMeret(this);
    const GameParams& g = game();
    const SzelvenySor& look = Look();
    const JatekRacsAdat racs = kvx::JatekRacs(g.LottoIndex);
    QFont szamBetu = font();
    if (look[SzeletBetuMeret] > 0)
        szamBetu.setPointSize(look[SzeletBetuMeret]);
    // A cell holds its two-digit number with a margin on each side, whatever
    // the cell size set.
    const int alapMargo = std::max(1, kozeli(2 * MeretSzorzo()));
    const int legkisebb = QFontMetrics(szamBetu).horizontalAdvance(QStringLiteral("88")) + 2 * alapMargo;
    int S = std::max({look[SzeletCella], 8, legkisebb});
    // A ticket whose info text is known at its widest (the main ticket,
    // info under the grid) has smaller cells rather than a scrolling grid,
    // as long as they hold their numbers and the text its lines.
    if (const int infoKell = InfoSzelesseg(); infoKell > 0 && InfoLathato && !JobbInfoPanel(SzelvenyTipus, g)) {
        if (const kvx::AblakElhelyezes* e = kvx::AblakElhelyezes::Keres(this)) {
            const int hely = e->LegnagyobbMeret(this).height();
            const int sorok = g.VanPluszSzam ? 6 : 5;
            const int info = std::max(sorok * sorMagassag_ + 2 * keretSzelesseg_,
                                      sorok * QFontMetrics(InfoCimke->font()).lineSpacing() + 3 * keretSzelesseg_);
            const auto szeles = [this](int s) {
                return RacsSzelesseg(Oszlopok, s) + (Oszlopok < 5 ? (5 - Oszlopok) * (s + 2) : 0);
            };
            while (S > legkisebb && RacsAlja(SzamElrendezes(g, racs, S), S) + info > hely &&
                   szeles(S - 1) >= infoKell + 2 * keretSzelesseg_)
                --S;
        }
    }
    // An info panel under the grid is as wide as the grid: the cells grow
    // where their font is narrower than the info text's (two halves of
    // lines side by side on ten-column games).
    jobbInfo_ = InfoLathato && JobbInfoPanel(SzelvenyTipus, g);
    int infoSor = 0;
    if (InfoLathato) {
        const QFontMetrics infoBetu(InfoCimke->font());
        for (const QString& s : {QStringLiteral(" Szomszédos szám :  0"), QStringLiteral("  - több esetben : 88"),
                                 QStringLiteral("  - számvégződés : 88")})
            infoSor = std::max(infoSor, infoBetu.horizontalAdvance(s));
    }
    const bool felek = InfoPanel2 && InfoPanel2->parentWidget() != lap_;
    int alattaSzelesseg = 0;
    if (InfoLathato && !jobbInfo_ && SzelvenyTipus != FajtaFoszelveny) {
        const auto hely = [&](int s) {
            const int w = RacsSzelesseg(Oszlopok, s);
            return felek ? w / 2 - keretSzelesseg_ - 2 : w - keretSzelesseg_;
        };
        while (hely(S) < infoSor + keretSzelesseg_ && S < 4 * legkisebb)
            ++S;
        // The width its lines need whole, however narrow the grid.
        alattaSzelesseg = felek ? 2 * (infoSor + 2 * keretSzelesseg_ + 2) : infoSor + 2 * keretSzelesseg_;
    }

    const int h1 = !InfoLathato ? 0
                   : SzelvenyTipus == FajtaFoszelveny
                       ? (g.VanPluszSzam ? 6 : 5) * sorMagassag_ + 2 * keretSzelesseg_
                       : InfoMagassag();
    const int h2 = InfoPanel2 ? Info2Magassag() : 0;

    // Buttons under everything (their height known before the grid is
    // fitted into what they leave).
    if (GombPanel->isVisibleTo(this))
        GombPanel->resize(GombPanel->width(), 2 * sorMagassag_);

    // A list's ticket fits its grid into its room: the width its list left
    // it and the height of the area, with smaller cells (and a smaller
    // number font where its two digits no longer fit) rather than numbers
    // out of sight: all of it at the cells set where it fits; else the grid
    // whole in sight, its info text scrolling; only where not even the
    // smallest readable cells fit does the grid scroll. A check ticket fits
    // its grid into the whole area so, at the width it asks for: one marks
    // and reads every number on it.
    QFont betu = szamBetu;
    int margo = alapMargo;
    if (illeszkedo() || ellenorzo()) {
        // (Marked numbers are bold, and wider.)
        const auto ketJegy = [](QFont f) {
            const int normal = QFontMetrics(f).horizontalAdvance(QStringLiteral("88"));
            f.setBold(true);
            return std::max(normal, QFontMetrics(f).horizontalAdvance(QStringLiteral("88")));
        };
        const auto margoja = [alapMargo](int s) { return std::max(1, std::min(alapMargo, s / 10)); };
        QFont legkisebbBetu = szamBetu;
        if (legkisebbBetu.pointSize() > kLegkisebbPont)
            legkisebbBetu.setPointSize(kLegkisebbPont);
        int olvashato = 8;
        while (ketJegy(legkisebbBetu) + 2 * margoja(olvashato) > olvashato)
            ++olvashato;
        olvashato = std::min(olvashato, S);

        QSize max(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (const kvx::AblakElhelyezes* e = kvx::AblakElhelyezes::Keres(this))
            max = e->LegnagyobbMeret(this);
        const int gh = GombPanel->isVisibleTo(this) ? GombPanel->height() : 0;
        const int magas = max.height() - gh;
        const int fuggoleges = gorgeto_->verticalScrollBar()->sizeHint().width();
        const int vizszintes = gorgeto_->horizontalScrollBar()->sizeHint().height();
        const int jobbMin = jobbInfo_ ? infoSor + 3 * keretSzelesseg_ : 0;
        const int alattaMagassag = std::max(jobbInfo_ ? 0 : h1, InfoPanel2 && !felek ? h2 : 0);
        const RacsKornyezet egesz{jobbInfo_, jobbMin, h1, alattaSzelesseg, alattaMagassag};
        const RacsKornyezet racsEsJobb{jobbInfo_, jobbMin, 0, 0, 0};
        // The halves of the info lines stand one under the other where the
        // grid is narrower than both side by side: one half's width then.
        const int infoLap = felek ? infoSor + 2 * keretSzelesseg_ + 2 : alattaSzelesseg;
        const auto illesztes = [&](int szeles) {
            if (TartalomSzelesseg(g, racs, S, egesz) <= szeles && TartalomMagassag(g, racs, S, egesz) <= magas)
                return S;
            const int lap = szeles - fuggoleges;
            // The info panel beside the grid stays in sight while the
            // numbers keep the font set; with smaller numbers the grid
            // takes the width, the info text scrolling beside it.
            const auto mellette = LegnagyobbCella(g, racs, olvashato, S, lap,
                                                  magas - (infoLap > lap ? vizszintes : 0), racsEsJobb);
            if (mellette && *mellette >= legkisebb)
                return *mellette;
            const auto egyedul = LegnagyobbCella(g, racs, olvashato, S, lap, magas - vizszintes);
            return std::max({olvashato, mellette.value_or(0), egyedul.value_or(0)});
        };
        // The narrowest it may become: its grid at the smallest readable
        // cells, the info text scrolling.
        legkisebbSzelesseg_ = TartalomSzelesseg(g, racs, olvashato, RacsKornyezet{});
        // What it asks for: the whole width of the area at most.
        const int kert = illesztes(max.width());
        termeszetesCella_ = kert;
        termeszetesSzelesseg_ = TartalomSzelesseg(g, racs, kert, egesz);
        termeszetesMagassag_ = TartalomMagassag(g, racs, kert, egesz);
        const int teljesCella = S;
        S = hely > 0 ? illesztes(hely) : kert;
        if (S < teljesCella && ketJegy(betu) + 2 * margo > S) {
            margo = margoja(S);
            while (betu.pointSize() > kLegkisebbPont && ketJegy(betu) + 2 * margo > S)
                betu.setPointSize(betu.pointSize() - 1);
        }
    }

    const int racsSzelesseg = RacsSzelesseg(Oszlopok, S);
    int szelesseg = racsSzelesseg;
    // A list's ticket whose grid is narrower than the two halves of its
    // info lines side by side (ten-column games in a narrow room) has the
    // second half under the first: its lines whole, in sight as the
    // window scrolls down.
    egymasAlatt_ = felek && illeszkedo() && racsSzelesseg < alattaSzelesseg;
    if (egymasAlatt_)
        alattaSzelesseg = infoSor + 2 * keretSzelesseg_ + 2;

    // The info panel beside the grid holds its lines whole in its own font,
    // however narrow the cells' font made the grid.
    int jobbSzelesseg = 0;
    if (jobbInfo_)
        jobbSzelesseg = std::max(JobbInfoSzelesseg(g, S, racsSzelesseg), infoSor + 3 * keretSzelesseg_);
    szelesseg = std::max(szelesseg + jobbSzelesseg, alattaSzelesseg);

    const std::vector<Cella> cellak = SzamElrendezes(g, racs, S);
    for (std::size_t i = 0; i < SzamPanelek.size() && i < cellak.size(); ++i) {
        SzamPanelek[i]->setGeometry(cellak[i].Bal, cellak[i].Felso, S, S);
        SzamPanelek[i]->setContentsMargins(margo, 0, margo, 0);
        SzamPanelek[i]->setFont(betu);
    }
    Szinezes();
    grafikaAlja_ = RacsAlja(cellak, S);

    // The main ticket keeps room for its info text on narrow grids.
    if (SzelvenyTipus == FajtaFoszelveny && Oszlopok < 5)
        szelesseg += (5 - Oszlopok) * (S + 2);
    // ... and for its title: the window manager cuts a title wider than the
    // window (Keno's five columns at the smallest size). A ticket's title
    // bar holds one button under a window manager that centres the title;
    // others show the window menu's icon and three buttons, each about as
    // wide as the title bar is high, beside a title they may not centre.
    if (SzelvenyTipus == FajtaFoszelveny) {
        const QFontMetrics c(kvx::CimsorBetu());
        int cimsor = 0;
        if (const kvx::AblakElhelyezes* e = kvx::AblakElhelyezes::Keres(this))
            cimsor = e->Keret(this).top();
        if (cimsor <= 0)
            cimsor = c.height() * 3 / 2;
        szelesseg = std::max({szelesseg, kvx::CimsorSzelesseg(windowTitle(), 1),
                              c.horizontalAdvance(windowTitle()) + 6 * cimsor});
        // The grid in the middle of the room its title and info text made.
        if (!jobbInfo_ && szelesseg > racsSzelesseg)
            for (TSzamPanel* p : SzamPanelek)
                p->move(p->x() + (szelesseg - racsSzelesseg) / 2, p->y());
    }

    // The numbers are what one clicks: a window placed over the ticket
    // keeps off them where it can.
    QRect racsTerulet;
    for (const TSzamPanel* p : SzamPanelek)
        racsTerulet |= p->geometry();
    lap_->setProperty(kvx::kSzamRacs, racsTerulet);

    int magassag = grafikaAlja_;
    if (InfoLathato) {
        if (jobbInfo_) {
            InfoPanel->setGeometry(racsSzelesseg, 0, jobbSzelesseg, std::max(h1, grafikaAlja_));
            magassag = std::max(grafikaAlja_, h1);
        } else {
            InfoPanel->setGeometry(0, grafikaAlja_, szelesseg, h1 + (egymasAlatt_ ? h2 : 0));
            magassag = grafikaAlja_ + InfoPanel->height();
        }
    }
    if (InfoPanel2) {
        if (InfoPanel2->parentWidget() == lap_) {
            // Extra pool or bonus classes: a panel of its own below the grid.
            InfoPanel2->setGeometry(0, grafikaAlja_, racsSzelesseg, h2);
            magassag = std::max(magassag, grafikaAlja_ + h2);
        } else if (egymasAlatt_) {
            // Ten-column games in a narrow room: the second half under the
            // first, a line between them.
            InfoPanel2->setGeometry(0, h1, InfoPanel->width(), h2);
            InfoCimke2->move(keretSzelesseg_, keretSzelesseg_);
            if (ElvalasztoVonal) {
                ElvalasztoVonal->setMinimumSize(0, 0);
                ElvalasztoVonal->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                ElvalasztoVonal->setGeometry(0, 0, InfoPanel->width(), 1);
            }
        } else {
            // Ten-column games: the right half of the info panel.
            const int w2 = InfoPanel->width() / 2 - keretSzelesseg_ + 1;
            InfoPanel2->setGeometry(InfoPanel->width() - w2, 0, w2, InfoPanel->height());
            InfoCimke2->move(2, keretSzelesseg_);
            if (ElvalasztoVonal) {
                ElvalasztoVonal->setFixedWidth(1);
                ElvalasztoVonal->setGeometry(0, 0, 1, InfoPanel->height());
            }
        }
    }

    racsAlattKitoltes(magassag);

    ablakMeret(szelesseg, std::max(magassag, grafikaAlja_));
    if (szovegSzerint_)
        MagassagIgazitas();
    JeloltLatoterbe();
}

void TSzelveny::ablakMeret(int szelesseg, int magassag)
{
    lap_->setFixedSize(szelesseg, magassag);
    const int gh = GombPanel->isVisibleTo(this) ? GombPanel->height() : 0;
    // The area the window may take; the content scrolls beyond it.
    QSize max(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const kvx::AblakElhelyezes* e = kvx::AblakElhelyezes::Keres(this))
        max = e->LegnagyobbMeret(this);
    const int fuggoleges = gorgeto_->verticalScrollBar()->sizeHint().width();
    const int vizszintes = gorgeto_->horizontalScrollBar()->sizeHint().height();
    // The width it asks for: a list's ticket its content's at the cells it
    // has with the whole width of the area, whatever room its list left it.
    const int kertSzelesseg = illeszkedo() ? termeszetesSzelesseg_ : szelesseg;
    const int kertMagassag = illeszkedo() ? termeszetesMagassag_ : magassag;
    bool v = kertMagassag > max.height() - gh;
    const bool h = kertSzelesseg + (v ? fuggoleges : 0) > max.width();
    v = v || kertMagassag + (h ? vizszintes : 0) > max.height() - gh;
    const int w = std::min(kertSzelesseg + (v ? fuggoleges : 0), max.width());
    // A list's ticket may become narrower where the screen has no room for
    // it beside its list, down to its grid at the smallest readable cells
    // (its grid then fits the room): a large text on a small screen leaves
    // little beside the list, and a ticket over its list hides both. Every
    // other ticket keeps its width.
    const bool szukulhet = SzelvenyTipus != FajtaFoszelveny;
    const int cella = illeszkedo()         ? termeszetesCella_
                      : SzamPanelek.empty() ? 0
                                            : SzamPanelek.front()->width();
    int legkisebb = szukulhet ? std::min(w, std::max(w / 2, 5 * cella + fuggoleges)) : w;
    if (szukulhet && illeszkedo())
        legkisebb = std::min(legkisebb, legkisebbSzelesseg_ + fuggoleges);
    // A ticket standing at its full width keeps it when that changes (a
    // scroll bar came or went with its height); one the placement made
    // narrower keeps its width, and so does one fitting its grid into the
    // width it was just given.
    const bool teljes = width() >= maximumWidth();
    const int most = szelessegMarad_ || (isVisible() && !teljes) ? std::clamp(width(), legkisebb, w) : w;
    // Its height: the content's, with a scroll bar under it where the
    // content is wider than the window.
    bool vm = magassag > max.height() - gh;
    const bool hm = szelesseg > most - (vm ? fuggoleges : 0);
    vm = vm || magassag + (hm ? vizszintes : 0) > max.height() - gh;
    const int lathato = std::max(1, std::min(magassag + (hm ? vizszintes : 0), max.height() - gh));
    setMinimumSize(legkisebb, lathato + gh);
    setMaximumSize(w, lathato + gh);
    resize(most, lathato + gh);
    belsoElrendezes();
}

bool TSzelveny::masTerulet() const
{
    const kvx::AblakElhelyezes* hely = kvx::AblakElhelyezes::Keres(this);
    return hely && hely->LegnagyobbMeret(this) != elrendezesTerulete_;
}

bool TSzelveny::foszelvenyIgazitas()
{
    // The main ticket's room is the area under the main window's tool bar,
    // and its cells are as large as that room takes: a move of the main
    // window that left it more or less room lays it out for the new one,
    // its numbers whole in sight (its size is never its user's).
    if (SzelvenyTipus != FajtaFoszelveny || !isVisible() || elrendezesben_ || !masTerulet())
        return false;
    // Its info text keeps the height its lines take. It stays where the
    // move put it.
    const bool szoveg = szovegSzerint_;
    szelessegMarad_ = true;
    Elrendezes();
    if (szoveg)
        MagassagIgazitas();
    szelessegMarad_ = false;
    return true;
}

void TSzelveny::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    foszelvenyIgazitas();
}

void TSzelveny::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (foszelvenyIgazitas())
        return;
    // Given another width (beside its list), or made lower as the main
    // window's move left less room under its tool bar: the grid fits it,
    // the window keeps its width. A grid laid out for the earlier room would
    // hide its last rows.
    if (illeszkedo() && !szelessegMarad_ && !elrendezesben_ &&
        (width() != illesztettSzelesseg_ || (isVisible() && masTerulet()))) {
        szelessegMarad_ = true;
        illesztettSzelesseg_ = width();
        racsElrendezes(width());
        szelessegMarad_ = false;
    }
    belsoElrendezes();
}

void TSzelveny::belsoElrendezes()
{
    const int gh = GombPanel->isVisibleTo(this) ? GombPanel->height() : 0;
    const int w = width();
    const int lathato = std::max(1, height() - gh);
    gorgeto_->setGeometry(0, 0, w, lathato);
    // At a fractional scale the window may get a logical pixel less than it
    // asked for: a content larger than its room by that pixel (its empty
    // margin) shows no scroll bar for it, which would take a column's room.
    constexpr int kKerekites = 1;
    const QSize tartalom = lap_->size();
    const int fuggoleges = gorgeto_->verticalScrollBar()->sizeHint().width();
    const int vizszintes = gorgeto_->horizontalScrollBar()->sizeHint().height();
    bool h = tartalom.width() > w + kKerekites;
    bool v = tartalom.height() > lathato - (h ? vizszintes : 0) + kKerekites;
    h = h || (v && tartalom.width() > w - fuggoleges + kKerekites);
    v = v || (h && tartalom.height() > lathato - vizszintes + kKerekites);
    gorgeto_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    gorgeto_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (gh > 0) {
        const int bh = kozeli(1.7 * sorMagassag_);
        const int kw = w / 2 - kozeli(6 * MeretSzorzo());
        KilepesGomb->setGeometry(4, (gh - bh) / 2, kw, bh);
        TorlesGomb->setGeometry(kozeli(9 * MeretSzorzo()) + kw, (gh - bh) / 2, kw, bh);
        GombPanel->setGeometry(0, lathato, w, gh);
    }
}

void TSzelveny::MagassagIgazitas()
{
    if (!InfoLathato || !InfoPanel)
        return;
    InfoCimke->adjustSize();
    const int G = grafikaAlja_;
    int magassag = G;
    if (jobbInfo_) {
        magassag = std::max(G, InfoCimke->y() + InfoCimke->height() + 2 * keretSzelesseg_);
        InfoPanel->resize(InfoPanel->width(), magassag);
    } else if (egymasAlatt_) {
        // The second half under the first.
        const int h1 = InfoCimke->y() + InfoCimke->height() + keretSzelesseg_;
        InfoCimke2->adjustSize();
        const int h2 = InfoCimke2->y() + InfoCimke2->height() + 2 * keretSzelesseg_;
        InfoPanel->setGeometry(0, G, lap_->width(), h1 + h2);
        InfoPanel2->setGeometry(0, h1, lap_->width(), h2);
        if (ElvalasztoVonal)
            ElvalasztoVonal->setGeometry(0, 0, lap_->width(), 1);
        magassag = G + h1 + h2;
    } else {
        // A second panel inside the info panel (ten-column games) shares its height.
        int szoveg = InfoCimke->height();
        if (InfoPanel2 && InfoPanel2->parentWidget() != lap_) {
            InfoCimke2->adjustSize();
            szoveg = std::max(szoveg, InfoCimke2->y() + InfoCimke2->height());
        }
        const int h = szoveg + 3 * keretSzelesseg_;
        InfoPanel->setGeometry(0, G, lap_->width(), h);
        magassag = G + h;
        if (InfoPanel2 && InfoPanel2->parentWidget() != lap_) {
            InfoPanel2->resize(InfoPanel2->width(), h);
            if (ElvalasztoVonal)
                ElvalasztoVonal->resize(1, h);
        }
    }
    if (InfoPanel2 && InfoPanel2->parentWidget() == lap_) {
        InfoCimke2->adjustSize();
        const int h2 = std::max(InfoCimke2->height() + 2 * keretSzelesseg_, Info2Magassag());
        InfoPanel2->setGeometry(0, G, InfoPanel2->width(), h2);
        magassag = std::max(magassag, G + h2);
    }
    racsAlattKitoltes(magassag);
    szovegSzerint_ = true;
    const int regi = height();
    ablakMeret(lap_->width(), std::max(magassag, G));
    // Grown with its text after it was placed: it keeps off the windows
    // beside it (not while it fits a width just given: the placement is
    // placing it).
    if (isVisible() && height() > regi && !szelessegMarad_)
        kvx::AblakElhelyezese(this);
    JeloltLatoterbe();
}

void TSzelveny::JeloltLatoterbe()
{
    if (!illeszkedo() || !gorgeto_)
        return;
    // The numbers of the line shown, where the grid has to scroll: the last
    // one first, then the first, so that from the first on as many as the
    // view holds are in it.
    const std::int32_t jelolt = Look()[SzeletJelolt];
    const TSzamPanel* elso = nullptr;
    const TSzamPanel* utolso = nullptr;
    for (const TSzamPanel* p : SzamPanelek) {
        if (p->Szin.Cella != jelolt)
            continue;
        if (!elso)
            elso = p;
        utolso = p;
    }
    if (!elso)
        return;
    gorgeto_->ensureWidgetVisible(const_cast<TSzamPanel*>(utolso), 0, 0);
    gorgeto_->ensureWidgetVisible(const_cast<TSzamPanel*>(elso), 0, 0);
}

void TSzelveny::racsAlattKitoltes(int magassag)
{
    if (!racsAlatt_)
        return;
    // The form colour draws the lines between the cells; a whole area of it
    // below a short grid looks like a hole in the window.
    const bool kell = jobbInfo_ && InfoPanel && magassag > grafikaAlja_;
    racsAlatt_->setVisible(kell);
    if (!kell)
        return;
    hatter(racsAlatt_, Look()[SzeletInfo]);
    racsAlatt_->setGeometry(0, grafikaAlja_, InfoPanel->x(), magassag - grafikaAlja_);
    racsAlatt_->lower();
}

void TSzelveny::closeEvent(QCloseEvent* e)
{
    // Only destruction closes a ticket itself. The window manager's close (its
    // title bar's button) does what the window's own Kilépés does, where it
    // has one; a ticket without one stays.
    if (Bezaras) {
        e->accept();
        return;
    }
    e->ignore();
    if (e->spontaneous() && KilepesGomb && KilepesGomb->isVisibleTo(this) && KilepesGomb->isEnabled())
        KilepesGomb->click();
}

void TSzelveny::reject()
{
    if (Bezaras)
        QDialog::reject();
    // Escape does what the window's own Kilépés does, where it has one.
    else if (KilepesGomb && KilepesGomb->isVisible() && KilepesGomb->isEnabled())
        KilepesGomb->click();
}

void TSzelveny::keyPressEvent(QKeyEvent* e)
{
    if ((e->modifiers() & Qt::AltModifier) && GombPanel && GombPanel->isVisible()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
