#include "app/ui/uzenetek.h"
#include "platform/utvonal.h"

#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QSpacerItem>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <vector>

#include "app/workers.h"
#include "app/ui/megszakitas.h"

namespace kvx {

namespace {

UzenetekAllapot g_uzenetekAllapot;

QString qs(const std::string& s) { return kvx::UtvonalQ(s); }

// Line breaks of the texts are "\r\n"; the labels want "\n". A path's
// bytes outside UTF-8 show as the characters they most likely are.
QString megjelenitheto(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return kvx::Olvashato(s);
}

bool guiSzalon()
{
    return QCoreApplication::instance() != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A window of the program that a box may belong to: one of the main
// window's (the wait window is none: it goes when its job ends).
bool dobozGazda(const QWidget* w)
{
    if (!w || !w->isWindow() || !w->isVisible())
        return false;
    const Qt::WindowType t = w->windowType();
    if (t != Qt::Window && t != Qt::Dialog && t != Qt::Tool)
        return false;
    return w == g_uzenetekAllapot.Tulajdonos || w->parentWidget() != nullptr;
}

class ElolKoveto : public QObject {
public:
    explicit ElolKoveto(QObject* szulo) : QObject(szulo) { setObjectName(QStringLiteral("kvxElolKoveto")); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (dobozGazda(w))
                g_uzenetekAllapot.Elol = w;
        }
        return false;
    }
};

QWidget* tulajdonos() { return DobozTulajdonos(); }

// A minimised program is restored first, so the box is not hidden.
void alkalmazasVisszaallitas(QWidget* w)
{
    if (w && w->isMinimized()) w->showNormal();
}

QStyle::StandardPixmap ikon(UzenetTipus t)
{
    switch (t) {
    case UzenetTipus::Hiba: return QStyle::SP_MessageBoxCritical;
    case UzenetTipus::Figyelmeztetes: return QStyle::SP_MessageBoxWarning;
    case UzenetTipus::Jovahagyas: return QStyle::SP_MessageBoxQuestion;
    case UzenetTipus::Informacio: return QStyle::SP_MessageBoxInformation;
    }
    return QStyle::SP_MessageBoxInformation;
}

QMessageBox::Icon rendszerIkon(UzenetTipus t)
{
    switch (t) {
    case UzenetTipus::Hiba: return QMessageBox::Critical;
    case UzenetTipus::Figyelmeztetes: return QMessageBox::Warning;
    case UzenetTipus::Jovahagyas: return QMessageBox::Question;
    case UzenetTipus::Informacio: return QMessageBox::Information;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButton rendszerGomb(UzenetGomb g)
{
    switch (g) {
    case GombIgen: return QMessageBox::Yes;
    case GombNem: return QMessageBox::No;
    case GombOk: return QMessageBox::Ok;
    case GombMegse: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QRect munkaTer(QWidget* w)
{
    QScreen* s = w ? ProgramKepernyo(w) : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A box at start-up, before the main window is on the screen: its owner
// has no place of its own yet (the main window), or stands where the main
// window has yet to come (the main ticket).
bool indulasiDoboz(const QWidget* szulo)
{
    const QWidget* fo = g_uzenetekAllapot.Tulajdonos;
    return szulo && (!szulo->isVisible() || (fo && !fo->isVisible()));
}

// A box centred on its owner (or the work area, a box at start-up too),
// with its frame wholly on the work area.
void dobozHelyre(QDialog& dlg, QWidget* szulo, const QRect& ter)
{
    const AblakElhelyezes* e = szulo ? AblakElhelyezes::Keres(szulo) : nullptr;
    const QMargins m = e ? e->Keret(&dlg) : QMargins();
    const QRect kozep = szulo && !indulasiDoboz(szulo) ? KeretTeglalap(szulo) : ter;
    const QSize keret = dlg.size().grownBy(m);
    const int x = std::clamp(kozep.left() + (kozep.width() - keret.width()) / 2, ter.left(),
                             std::max(ter.left(), ter.right() + 1 - keret.width()));
    const int y = std::clamp(kozep.top() + (kozep.height() - keret.height()) / 2, ter.top(),
                             std::max(ter.top(), ter.bottom() + 1 - keret.height()));
    dlg.setGeometry(QRect(QPoint(x + m.left(), y + m.top()), dlg.size()));
}

// Qt centres the system-style box on its owner, which at start-up is not
// in its place: such a box goes to the middle of the work area once it has
// taken its final size as it shows, before it is on the screen.
class RendszerDoboz : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (QWidget* szulo = parentWidget(); !e->spontaneous() && indulasiDoboz(szulo))
            dobozHelyre(*this, szulo, munkaTer(szulo));
    }
};

// The system-style box (text size 8).
int rendszerDoboz(QWidget* szulo, const UzenetLeiras& l, const QString& szoveg)
{
    RendszerDoboz mb(rendszerIkon(l.Tipus), QString::fromUtf8(l.Cim), megjelenitheto(szoveg),
                     QMessageBox::NoButton, szulo);
    // The system's box speaks in the system's text size, whatever size the
    // program's windows take: it stands in for the program's own box where
    // that one would not fit the screen.
    QFont rendszerBetu = QApplication::font();
    rendszerBetu.setPointSize(8);
    mb.setFont(rendszerBetu);
    const int n = gombokSzama(l.Gombok);
    QAbstractButton* utolso = nullptr;
    std::vector<std::pair<QAbstractButton*, int>> eredmenyek;
    for (int i = 0; i < n; ++i) {
        const UzenetGomb g = gombSorrendben(l.Gombok, i);
        QPushButton* b = mb.addButton(rendszerGomb(g));
        b->setText(QString::fromUtf8(gombFelirat(g)));
        eredmenyek.emplace_back(b, gombEredmeny(g));
        utolso = b;
    }
    if (auto* pb = qobject_cast<QPushButton*>(utolso)) mb.setDefaultButton(pb);
    mb.setEscapeButton(utolso);
    // A short question still shows its whole title: the box is as wide as
    // the title bar needs.
    if (auto* racs = qobject_cast<QGridLayout*>(mb.layout()))
        racs->addItem(new QSpacerItem(CimSzelesseg(mb.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      racs->rowCount(), 0, 1, racs->columnCount());
    mb.exec();
    for (auto& [b, e] : eredmenyek)
        if (mb.clickedButton() == b) return e;
    return sikertelenEredmeny(l.Gombok);
}

// The program's own dialog (every other text size). Returns the answer; a
// dialog that does not fit the screen is shown as the system-style box.
int sajatDoboz(QWidget* szulo, const UzenetLeiras& l, const QString& szoveg, double meretSzorzo)
{
    const int hiba = sikertelenEredmeny(l.Gombok);
    const double skala = dialogusSkala(meretSzorzo);
    auto px = [skala](double v) { return static_cast<int>(std::lround(v * skala)); };

    QDialog dlg(szulo, Qt::Dialog | Qt::WindowTitleHint |
                           Qt::CustomizeWindowHint);
    dlg.setObjectName(QStringLiteral("msgdlg"));
    dlg.setWindowTitle(QString::fromUtf8(l.Cim));
    dlg.setAutoFillBackground(true);
    QPalette pal = dlg.palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
    dlg.setPalette(pal);
    QFont betu(QStringLiteral("Tahoma"));
    betu.setPointSizeF(8.0 * skala);
    dlg.setFont(betu);

    const int margo = px(10);
    const int ikonMeret = px(32);
    auto* kep = new QLabel(&dlg);
    kep->setPixmap(dlg.style()->standardIcon(ikon(l.Tipus)).pixmap(ikonMeret, ikonMeret));
    kep->setGeometry(margo, margo, ikonMeret, ikonMeret);

    auto* cimke = new QLabel(&dlg);
    cimke->setObjectName(QStringLiteral("Message"));
    cimke->setTextFormat(Qt::PlainText);
    cimke->setWordWrap(true);
    const QString megj = megjelenitheto(qs(sajatDobozSzoveg(kvx::UtvonalBajtok(szoveg))));
    cimke->setText(megj);

    const int gombSzel = px(75);
    const int gombMag = px(25);
    const QRect ter = munkaTer(szulo);
    const int cimkeBal = margo + ikonMeret + margo;
    // The box with its frame fits the work area: the text wraps sooner.
    const AblakElhelyezes* elhelyezes = szulo ? AblakElhelyezes::Keres(szulo) : nullptr;
    const QMargins keret = elhelyezes ? elhelyezes->Keret(&dlg) : QMargins();
    const int maxSzel = std::min(cimkeMaxSzelesseg(meretSzorzo, ter.width()),
                                 ter.width() - cimkeBal - margo - keret.left() - keret.right());
    const int minSzel = 4 * gombSzel;
    const QFontMetrics fm(betu);
    const QRect termeszetes =
        fm.boundingRect(QRect(0, 0, std::max(maxSzel, minSzel), 100000), Qt::TextWordWrap, megj);
    const int cimkeSzel = std::clamp(termeszetes.width(), minSzel, std::max(maxSzel, minSzel));
    const int cimkeMag = std::max(cimke->heightForWidth(cimkeSzel), termeszetes.height());
    const int cimkeTeto = margo;
    cimke->setGeometry(cimkeBal, cimkeTeto, cimkeSzel, cimkeMag);

    const int kliensSzel = std::min(std::max(cimkeBal + cimkeSzel + margo, CimSzelesseg(dlg.windowTitle())),
                                    std::max(cimkeBal + cimkeSzel + margo, ter.width() - keret.left() - keret.right()));
    const int gombTeto = cimkeTeto + cimkeMag;
    const int kliensMag = gombTeto + static_cast<int>(std::lround(gombMag * 1.5));

    // Buttons first right-aligned, then the row moved to the centre.
    const int n = gombokSzama(l.Gombok);
    const int koz = px(6);
    std::vector<QPushButton*> gombok;
    int x = kliensSzel - margo - n * gombSzel - (n - 1) * koz;
    for (int i = 0; i < n; ++i) {
        const UzenetGomb g = gombSorrendben(l.Gombok, i);
        auto* b = new QPushButton(QString::fromUtf8(gombFelirat(g)), &dlg);
        b->setGeometry(x, gombTeto, gombSzel, gombMag);
        const int e = gombEredmeny(g);
        QObject::connect(b, &QPushButton::clicked, &dlg, [&dlg, e] { dlg.done(e); });
        gombok.push_back(b);
        x += gombSzel + koz;
    }
    if (!gombok.empty()) {
        const int d = gombSorEltolas(gombok.front()->x(), gombok.back()->x(), gombSzel, kliensSzel);
        for (QPushButton* b : gombok) b->move(b->x() + d, b->y());
        gombok.back()->setDefault(true);
        gombok.back()->setFocus();
    }
    dlg.setFixedSize(kliensSzel, kliensMag);

    DialogusMeretek m;
    m.CimkeTeto = cimkeTeto;
    m.CimkeSzelesseg = cimkeSzel;
    m.CimkeMagassag = cimkeMag;
    m.DialogusSzelesseg = kliensSzel;
    m.DialogusMagassag = kliensMag;
    m.KliensMagassag = kliensMag;
    m.UtolsoGombAlja = gombTeto + gombMag;
    m.KepernyoSzelesseg = ter.width();
    m.KepernyoMagassag = ter.height();
    // A dialog too large for the screen at this text size is still a message
    // the user must see: the system-style box, which the window system fits.
    if (!dialogusElfogadhato(m)) return rendszerDoboz(szulo, l, szoveg);

    // Centred on the owner window, or on the work area.
    dobozHelyre(dlg, szulo, ter);

    const int e = dlg.exec();
    // Closing the window without a button counts as the last button.
    if (e == mrOk || e == mrCancel || e == mrYes || e == mrNo) return e;
    return hiba;
}

// Shows one box on the GUI thread; never throws.
int dobozGuiSzalon(UzenetRutin rutin, const QString& szoveg)
{
    const UzenetLeiras l = uzenetLeiras(rutin);
    try {
        const UzenetBeallitasok& b = uzenetBeallitasok();
        QWidget* szulo = tulajdonos();
        alkalmazasVisszaallitas(szulo);
        if (b.MeretIndex < 1) return rendszerDoboz(szulo, l, szoveg);
        return sajatDoboz(szulo, l, szoveg, b.MeretSzorzo);
    } catch (...) {
        return sikertelenEredmeny(l.Gombok);
    }
}

// Runs fn on the GUI thread and returns its answer: directly when called
// there, otherwise the calling worker waits until the GUI thread answered.
// A worker asking while the program shuts down gets the failure answer.
int guiSzalonValasz(const std::function<int()>& fn, int hibaEredmeny)
{
    if (guiSzalon()) {
        try {
            return fn();
        } catch (...) {
            return hibaEredmeny;
        }
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || szalak().Leall() || SzalNyilvantartas::SajatLeallitasKerve()) return hibaEredmeny;
    g_uzenetekAllapot.MsgEredmeny.store(kMsgFuggoben);
    int eredmeny = hibaEredmeny;
    // The GUI thread reads this thread's data (the text on its stack) and
    // this thread reads the answer, in the order the blocking call gives.
    const bool ok = GuiSzalonFuttatas(
        [&] {
            try {
                eredmeny = fn();
            } catch (...) {
                eredmeny = hibaEredmeny;
            }
        },
        true);
    if (!ok) eredmeny = hibaEredmeny;
    g_uzenetekAllapot.MsgEredmeny.store(eredmeny);
    return eredmeny;
}

int doboz(UzenetRutin rutin, const QString& szoveg)
{
    const UzenetLeiras l = uzenetLeiras(rutin);
    return guiSzalonValasz([&] { return dobozGuiSzalon(rutin, szoveg); },
                           sikertelenEredmeny(l.Gombok));
}

bool hangjelzes(int hang)
{
    if (hang >= 0 && uzenetBeallitasok().Hangjelzes) QApplication::beep();
    return true;
}

std::uint8_t* tippJelzo(int index)
{
    auto* log = uzenetBeallitasok().UzenetekLog;
    if (!log || index < 0 || index >= static_cast<int>(log->size())) return nullptr;
    return &(*log)[static_cast<std::size_t>(index)];
}

}  // namespace

UzenetekAllapot& uzenetekAllapot() { return g_uzenetekAllapot; }

void ElolKovetes()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<ElolKoveto*>(QStringLiteral("kvxElolKoveto"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new ElolKoveto(app));
}

void DobozNelkul(const QObject* kontextus, std::function<void()> teendo)
{
    QTimer::singleShot(0, kontextus, [kontextus, teendo = std::move(teendo)]() mutable {
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(100, kontextus, [kontextus, teendo = std::move(teendo)]() mutable {
                DobozNelkul(kontextus, std::move(teendo));
            });
            return;
        }
        teendo();
    });
}

QWidget* DobozTulajdonos()
{
    if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible())
        return m;
    if (dobozGazda(g_uzenetekAllapot.Elol))
        return g_uzenetekAllapot.Elol;
    if (QWidget* a = QApplication::activeWindow(); dobozGazda(a))
        return a;
    return g_uzenetekAllapot.Tulajdonos;
}

int UzenetDialogus(UzenetRutin rutin, const QString& szoveg) { return doboz(rutin, szoveg); }

void HibaUzenet(const QString& szoveg) { doboz(UzenetRutin::HibaUzenet, szoveg); }

bool ProgramKerdes(const QString& szoveg)
{
    const Program& p = Program::aktualis();
    return p.Kerdes ? p.Kerdes(szoveg) : FigyelmeztetoKerdes(szoveg);
}

bool ProgramJovahagyas(const QString& szoveg)
{
    // Confirmations off: the user has agreed beforehand, and the program's
    // own answerer hears of no question either.
    if (!uzenetBeallitasok().Jovahagyas)
        return true;
    const Program& p = Program::aktualis();
    return p.Kerdes ? p.Kerdes(szoveg) : JovahagyasKerese(szoveg);
}

void ProgramHibaUzenet(const QString& szoveg)
{
    const Program& p = Program::aktualis();
    if (p.HibaUzenet)
        p.HibaUzenet(szoveg);
    else
        HibaUzenet(szoveg);
}

bool InditasiDobozok() { return qEnvironmentVariableIsEmpty("KAVAREX_NO_STARTUP_BOXES"); }

bool HibaKerdes(const QString& szoveg) { return doboz(UzenetRutin::HibaKerdes, szoveg) == mrYes; }

bool FigyelmeztetoKerdes(const QString& szoveg)
{
    return doboz(UzenetRutin::FigyelmeztetoKerdes, szoveg) == mrYes;
}

void FigyelmeztetoUzenet(const QString& szoveg) { doboz(UzenetRutin::FigyelmeztetoUzenet, szoveg); }

bool JovahagyasKerese(const QString& szoveg)
{
    return guiSzalonValasz(
               [&] {
                   if (!uzenetBeallitasok().Jovahagyas) return mrYes;
                   const int e = dobozGuiSzalon(UzenetRutin::JovahagyasKerese, szoveg);
                   if (std::uint8_t* tipp = tippJelzo(kTippJovahagyas); tipp && *tipp != 0)
                       *tipp = HasznosInformacio(QString::fromUtf8(kJovahagyasTipp)) ? 1 : 0;
                   return e;
               },
               mrNo) == mrYes;
}

bool JovahagyasKerdes(const QString& szoveg)
{
    return guiSzalonValasz(
               [&] {
                   hangjelzes(uzenetLeiras(UzenetRutin::JovahagyasKerdes).Hang);
                   return dobozGuiSzalon(UzenetRutin::JovahagyasKerdes, szoveg);
               },
               mrNo) == mrYes;
}

int IgenNemMegseKerdes(const QString& szoveg)
{
    return guiSzalonValasz(
        [&] {
            hangjelzes(uzenetLeiras(UzenetRutin::IgenNemMegseKerdes).Hang);
            return dobozGuiSzalon(UzenetRutin::IgenNemMegseKerdes, szoveg);
        },
        mrCancel);
}

void InformacioUzenet(const QString& szoveg) { doboz(UzenetRutin::InformacioUzenet, szoveg); }

bool HasznosInformacio(const QString& szoveg)
{
    return guiSzalonValasz(
               [&] {
                   const UzenetBeallitasok& b = uzenetBeallitasok();
                   if (!b.Inform) return mrYes;
                   const std::string t =
                       hasznosInformacioSzoveg(kvx::UtvonalBajtok(szoveg), b.MeretIndex < 1);
                   return dobozGuiSzalon(UzenetRutin::HasznosInformacio, qs(t));
               },
               mrNo) == mrYes;
}

void ErvenytelenAllomanyUzenet(const QString& allomany, const QString& szoveg, bool altalanos)
{
    HibaUzenet(qs(ervenytelenAllomanySzoveg(kvx::UtvonalBajtok(allomany), kvx::UtvonalBajtok(szoveg), altalanos)));
}

void NincsSzabadHelyUzenet() { HibaUzenet(QString::fromUtf8(kNincsSzabadHely)); }

void HianyzoHuzasListaUzenet() { HibaUzenet(QString::fromUtf8(kHianyzoHuzasLista)); }

void AllomanyHibaUzenet(int objektum, int muvelet)
{
    HibaUzenet(qs(allomanyHibaSzoveg(objektum, muvelet, uzenetBeallitasok().IniAllomany)));
}

void SerultHuzasListaUzenet()
{
    if (!HibaKerdes(QString::fromUtf8(kSerultHuzasLista))) return;
    guiSzalonValasz(
        [] {
            if (g_uzenetekAllapot.AktualisAdatbazisFrissites)
                g_uzenetekAllapot.AktualisAdatbazisFrissites();
            else
                dobozGuiSzalon(UzenetRutin::InformacioUzenet, QString::fromUtf8(kNemErhetoEl));
            return mrOk;
        },
        mrOk);
}

bool BefejezetlenVariacioUzenet(bool& befejezetlenVariacio, const BontasAllapotJelzok& allapot,
                                const QString& ertesites, bool kerdez, const QString& kerdes)
{
    if (!befejezetlenVariacioErtesitendo(befejezetlenVariacio, allapot)) return true;
    bool eredmeny = true;
    if (kerdez) {
        eredmeny = JovahagyasKerese(ertesites + QStringLiteral("\r\n\r\n") + kerdes);
    } else {
        FigyelmeztetoUzenet(ertesites);
    }
    befejezetlenVariacio = !eredmeny;
    return eredmeny;
}

void UjabbVerzioAllomanyUzenet(const QString& allomanyVerzio)
{
    FigyelmeztetoUzenet(qs(
        ujabbVerzioAllomanySzoveg(uzenetBeallitasok().VerzioSzoveg, kvx::UtvonalBajtok(allomanyVerzio))));
}

void MasikJatekAllomanyUzenet(const QString& allomany, bool hiba, int lottoIndex)
{
    const QString t = qs(masikJatekAllomanySzoveg(kvx::UtvonalBajtok(allomany), hiba, lottoIndex));
    if (hiba)
        HibaUzenet(t);
    else
        FigyelmeztetoUzenet(t);
}

void NincsInternetUzenet() { HibaUzenet(QString::fromUtf8(kNincsInternet)); }

void PluszSzamTipp(bool tortenettel, int lottoIndex, int huzTablaSor)
{
    guiSzalonValasz(
        [&] {
            const std::uint8_t* tortenetTipp = tippJelzo(kTippPluszSzamTortenet);
            const std::string t = pluszSzamTippSzoveg(
                tortenettel, tortenetTipp && *tortenetTipp != 0,
                pluszSzamTortenet(lottoIndex, huzTablaSor));
            const bool ujra = HasznosInformacio(qs(t));
            if (std::uint8_t* tipp = tippJelzo(kTippPluszSzam)) *tipp = ujra ? 1 : 0;
            return mrOk;
        },
        mrOk);
}

}  // namespace kvx
