/*
 * TBontas is the run window of a variation generation. BontasIndul checks the input, performs the
 * first allocation, wires callbacks and starts a worker thread that runs munka → BontasFuttatas.
 * Worker and GUI share BontasEgyseg: the worker writes atomic counters in Vezerles, Timer1Timer
 * reads them each second, and the worker reaches the GUI only through the TarolasKornyezet and
 * Vezerles callbacks or posted lambdas. When the worker ends, vegeKezelo → Vege sets the buttons
 * and reports. Buttons carry a "Tag" property; closing the window hands the chosen tag to
 * VariacioVezerlo::BontasAblakBezarva.
 */
#include "variation/ui/bontas.h"
#include "platform/utvonal.h"
#include "app/ui/szinek.h"
#include "app/ui/program.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <random>
#include <utility>

#include "app/game_table.h"
#include "app/main_menu.h"
#include "app/main_state.h"
#include "app/settings.h"
#include "app/ui/ablak_elhelyezes.h"
#include "app/ui/megszakitas.h"
#include "app/ui/uzenetek.h"
#include "app/wait_jobs.h"
#include "variation/ui/variacio_vezerlo.h"
#include "conditions/condition_records.h"
#include "conditions/markers.h"
#include "draws/draws_table.h"
#include "platform/system_info.h"
#include "platform/taskbar_progress.h"
#include "tickets/number_lists.h"
#include "variation/condition_filter.h"
#include "variation/generation_run.h"
#include "variation/hit_ratio_check.h"
#include "variation/line_condition_check.h"
#include "variation/list_editing.h"

using namespace kvx;

namespace {

// Every text that comes from the store layer as a byte string passes through this conversion.
QString q(const std::string& s)
{
    return kvx::UtvonalQ(s);
}

// Only differences of these values are used, such as elapsed run time and question time, so the
// clock's epoch does not matter.
double most()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Indicator boxes of the run window: the conditions, then the options.
struct Jelzo {
    const char* Felirat;
    // Negative codes select an option in jelzokBeallitasa's switch instead of a condition bit.
    int Bit;     // condition bit, -1 for an option
};
// The order of entries is the order of the check boxes: Jelzok[i] in jelzokBeallitasa matches
// kJelzok[i], laid out three per grid row.
constexpr Jelzo kJelzok[] = {
    {"Mobil számcsoportok", BitMob},          {"Fix számcsoportok", BitFix},
    {"Számcsoport - Páros-páratlan", BitSzcsParos}, {"Számcsoport - Ismétlődés", BitSzcsIsmet},
    {"Tükör számpár", BitTukorszam},          {"Számvégződés - Páros-páratlan", BitSzvParos},
    {"Számvégződés - Ismétlődés", BitSzvIsmet}, {"Összeg", BitOsszeg},
    {"Favorizált számok", BitFav},            {"Ikerszám", BitIkerszam},
    {"Találati arány", BitTalalatiArany},    {"Szórás", BitSzoras},
    {"Terjedelem", BitTerjedelem},            {"Prímszám", BitPrimszam},
    {"Számcsoportok", BitSzamcsoportok},      {"Szomszédos számok", BitSzomszedos},
    {"Állandó számok", BitAllando},           {"Számok eloszlása", BitSorozat},
    {"Számcsoport - Tételes", BitSzamcsoportTeteles}, {"Számjegy - Tételes", BitSzJTeteles},
    {"Számvégződés - Tételes", BitSzamvegzodesTeteles}, {"Számjegy - Páros-páratlan", BitSzJParos},
    {"Számjegy - Ismétlődés", BitSzJIsmet},   {"Számkészletek", BitSzamkeszlet},
    {"Számsorok eloszlása", BitSzamsorok},    {"Gyakorisági eloszlás", -1},
    {"Optimalizált", -2},                     {"Véletlen számsorok", -3},
    {"Találat", -4},
    // The optimisation's options, ticked only while it is switched on.
    {"Felülírás", -5},                        {"Növel", -6},
    {"Csökkent", -7},                         {"Rendez", -8},
    {"Mód ", -9},
};

// The line-count label in grey while the optimisation search goes.
const QColor kOptSzurke(128, 128, 128);

}  // namespace

TBontas::TBontas(VariacioVezerlo& vezerlo, QWidget* parent) : QDialog(parent), vezerlo_(vezerlo)
{
    setObjectName(QStringLiteral("Bontas"));
    FormCreate();
}

TBontas::~TBontas()
{
    // munka reads bemenet_, kornyezet_ and the test objects owned by this window. So the run is
    // stopped and its thread waited for before those members are destroyed.
    BontasMegszakitasa();
    if (szal_)
        szalak().Bevar(szal_);
}

void TBontas::BontasPosition() { kvx::AblakElhelyezese(this); }

void TBontas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    BontasPosition();
}

void TBontas::gombBeallitas(QPushButton* b, int tag, const char* tipp)
{
    // Click handlers route by this value, and a tag means different things per button. PauseGomb's
    // 4 goes to PauseGombClick, while ModositGomb's 4 goes to EllenorzesGombClick.
    b->setProperty("Tag", tag);
    b->setToolTip(QString::fromUtf8(tipp));
}

void TBontas::FormCreate()
{
    setWindowTitle(QStringLiteral(" Variáció készítése"));
    auto* fo = new QVBoxLayout(this);
    const auto cimke = [this](const char* nev, const QString& szoveg) {
        auto* l = new QLabel(szoveg, this);
        l->setObjectName(QString::fromUtf8(nev));
        return l;
    };
    VariacioFejlec = cimke("VariacioFejlec", QString());
    QFont f = VariacioFejlec->font();
    f.setBold(true);
    VariacioFejlec->setFont(f);
    SzelvSzamCimke = cimke("SzelvSzamCimke", QStringLiteral("0 számsor"));
    SzelvSzamCimke->setFont(f);
    TarolvaCimke = cimke("TarolvaCimke", QString());
    IdoCimke = cimke("IdoCimke", QStringLiteral("Időtartam: 00:00:00"));
    KoltsegCimke = cimke("KoltsegCimke", QStringLiteral("Variáció költsége: 0"));
    Label5 = cimke("Label5", QStringLiteral("Hibapont: 1"));
    Label4 = cimke("Label4", QStringLiteral("Folyamat: 0 %"));
    BontFolyamatPB = new QProgressBar(this);
    BontFolyamatPB->setObjectName(QStringLiteral("BontFolyamatPB"));
    BontFolyamatPB->setRange(0, 100);
    BontFolyamatPB->setTextVisible(false);
    for (QLabel* l : {VariacioFejlec, SzelvSzamCimke, TarolvaCimke, IdoCimke, KoltsegCimke, Label5})
        fo->addWidget(l);
    fo->addWidget(Label4);
    fo->addWidget(BontFolyamatPB);

    // The condition indicators scroll where the screen leaves the window
    // no room for them all, a few rows of them always in sight.
    auto* jelzoLap = new QWidget;
    auto* racs = new QGridLayout(jelzoLap);
    racs->setContentsMargins(0, 0, 0, 0);
    // Switched off (they only show), the indicators keep their text and
    // tick readable: a ground and text colours of their own, the same in
    // every palette.
    kvx::SajatSzinek(jelzoLap);
    int i = 0;
    for (const Jelzo& j : kJelzok) {
        auto* c = new QCheckBox(QString::fromUtf8(j.Felirat), jelzoLap);
        c->setEnabled(false);
        // Three indicators per row; for example the fifth entry (i=4) sits at row 1, column 1.
        // They stay disabled because they only display the run's settings.
        racs->addWidget(c, i / 3, i % 3);
        Jelzok.push_back(c);
        ++i;
    }
    fo->addWidget(new kvx::TartalomGorgeto(jelzoLap, 4, this));

    const auto gomb = [this](const char* nev, const char* felirat) {
        auto* b = new QPushButton(QString::fromUtf8(felirat), this);
        b->setObjectName(QString::fromUtf8(nev));
        b->setAutoDefault(false);
        return b;
    };
    StopGomb = gomb("StopGomb", "Stop");
    PauseGomb = gomb("PauseGomb", "Pause");
    BreakGomb = gomb("BreakGomb", "Break");
    KilepesGomb = gomb("KilepesGomb", "Háttérben");
    ListaGomb = gomb("ListaGomb", "Lista");
    EllenorzesGomb = gomb("EllenorzesGomb", "Ellenőrzés");
    ModositGomb = gomb("ModositGomb", "Módosítás");
    MentesGomb = gomb("MentesGomb", "Mentés");
    TesztGomb = gomb("TesztGomb", "Teszt");
    TorlesGomb = gomb("TorlesGomb", "Törlés");
    BovitesGomb = gomb("BovitesGomb", "Bővítés");
    InfoGomb = gomb("InfoGomb", "Info");
    gombBeallitas(StopGomb, 0, " Folyamat leállítása ");
    gombBeallitas(PauseGomb, 4, " Folyamat felfüggesztése ");
    // Break starts with tag 7, a pause-style request. Vege turns it into Statisztika with tag 10,
    // which the lambda below routes to EllenorzesGombClick instead.
    gombBeallitas(BreakGomb, 7, " Folyamat megszakítása ");
    gombBeallitas(KilepesGomb, 0, " Variáció készítése a háttérben ");
    gombBeallitas(EllenorzesGomb, 1, " Variáció ellenőrzése ");
    gombBeallitas(ListaGomb, 2, " Variáció listája ");
    gombBeallitas(MentesGomb, 3, " Variáció, export állományok mentése ");
    gombBeallitas(ModositGomb, 4, " Feltételek, hibapont módosítása - variáció listájának törlése ");
    gombBeallitas(TesztGomb, 5, " Variáció tesztje ");
    gombBeallitas(TorlesGomb, 6, " Variáció törlése ");
    gombBeallitas(BovitesGomb, 8, " Számsor és/vagy variáció módosítása ");
    gombBeallitas(InfoGomb, 9, " Információk a variációról ");
    auto* sor1 = new QHBoxLayout;
    for (QPushButton* b : {StopGomb, PauseGomb, BreakGomb, KilepesGomb})
        sor1->addWidget(b);
    auto* sor2 = new QHBoxLayout;
    for (QPushButton* b : {ListaGomb, EllenorzesGomb, ModositGomb, MentesGomb, TesztGomb, TorlesGomb, BovitesGomb,
                           InfoGomb})
        sor2->addWidget(b);
    fo->addLayout(sor1);
    fo->addLayout(sor2);

    connect(StopGomb, &QPushButton::clicked, this, &TBontas::StopGombClick);
    connect(KilepesGomb, &QPushButton::clicked, this, &TBontas::KilepesGombClick);
    connect(PauseGomb, &QPushButton::clicked, this, [this] { PauseGombClick(PauseGomb->property("Tag").toInt()); });
    connect(BreakGomb, &QPushButton::clicked, this, [this] {
        const int tag = BreakGomb->property("Tag").toInt();
        if (tag == 7)
            PauseGombClick(tag);
        else
            EllenorzesGombClick(tag);
    });
    for (QPushButton* b : {ListaGomb, EllenorzesGomb, ModositGomb, MentesGomb, TesztGomb, TorlesGomb, BovitesGomb,
                           InfoGomb})
        connect(b, &QPushButton::clicked, this, [this, b] { EllenorzesGombClick(b->property("Tag").toInt()); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer fires once a second; it is handed to Megszakitas as the run's timer in
    // BontasIndul.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TBontas::Timer1Timer);

    BontasEgyseg& u = bontasEgyseg();
    u.SzamsorHossz = game().SzamsorHossz;
    // A fresh window clears any pause and marks the status running. Every button stays disabled
    // until BontasIndul or Vege enables the ones that apply.
    BontasPauseTorlese(u);
    u.Vezerles.FBontStatus.store(true);
    for (QPushButton* b : {StopGomb, PauseGomb, BreakGomb, ListaGomb, EllenorzesGomb, ModositGomb, MentesGomb,
                           TesztGomb, TorlesGomb, BovitesGomb, InfoGomb})
        b->setEnabled(false);
}

bool TBontas::Fut() const
{
    // munka sets BontMegszAktiv on entry and clears it on return or on an exception, so a finished
    // worker no longer counts as running.
    return szal_ && bontasEgyseg().BontMegszAktiv.load();
}

void TBontas::Bevar()
{
    QElapsedTimer t;
    t.start();
    // Events are pumped for at most 600000 ms while a worker exists and the thread log is above
    // zero. The loop leaves early once the run is inactive and the window hidden. The 2 ms sleep
    // keeps the wait from spinning.
    while (szal_ && (szalak().FThreadLog() > 0) && t.elapsed() < 600000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!bontasEgyseg().BontMegszAktiv.load() && !isVisible())
            break;
        QThread::msleep(2);
    }
}

bool TBontas::GetBontStatus() const
{
    return bontasEgyseg().Vezerles.FBontStatus.load();
}

void TBontas::BontasMegszakitasa()
{
    bontasEgyseg().Vezerles.BontasMegszakitasa();
}

void TBontas::szelvSzamKiiras(std::int64_t n, const QString& elotag)
{
    // In Sorozat mode the two labels swap roles: TarolvaCimke shows the line count and
    // SzelvSzamCimke the current cycle within TulirasTetelesMin..Max.
    if (bemenet_ && bemenet_->TulirasSorozat) {
        // The cycle on the line-count label, the lines beside it.
        TarolvaCimke->setText(q(SzelvSzamSzoveg(n)));
        SzelvSzamCimke->setText(q(SorozatCiklusSzoveg(bontasEgyseg().Vezerles.TulirasSorozatAkt.load(),
                                                      bemenet_->TulirasTetelesMin, bemenet_->TulirasTetelesMax)));
        return;
    }
    SzelvSzamCimke->setText(elotag + q(SzelvSzamSzoveg(n)));
}

void TBontas::koltsegKiiras(std::int64_t n)
{
    const Settings& s = settings();
    // Price and currency are both taken per game, indexed by LottoIndex.
    const auto j = static_cast<std::size_t>(game().LottoIndex);
    KoltsegCimke->setText(q(KoltsegSzoveg(n, s.JegyAr[j], s.PenznemIndex[j])));
}

namespace {

// A resumed run keeps its Tételes window when every value lies within it.
bool folytatasElott(const BontasAllapot& a, const BontasBemenet& b)
{
    // The result is true only while a pause is pending and every value lies in the window.
    // Example: window 3..6 with a current value of 7 gives false, so the cycle restarts at the
    // minimum.
    const auto bent = [&](std::int32_t x) { return x >= b.TulirasTetelesMin && x <= b.TulirasTetelesMax; };
    return bontasEgyseg().Vezerles.BontasPause.load() && bent(a.TulirasAktMin) && bent(a.TulirasAktMax) &&
           bent(a.TulirasSorozatAkt);
}

}  // namespace

void TBontas::jelzokBeallitasa(const BontasBemenet& b)
{
    const TFeltetelMaszk& m = bontasEgyseg().KijeloltFeltetelek;
    const TVariacioOpciok& o = feltetelRekordok().VariacioOpciok;
    const bool opt = b.Opt != nullptr;
    // Shown where the work area holds the window with its indicators
    // scrolling (a few lines of them in sight), not only with all of them.
    const QScreen* scr = kvx::ProgramKepernyo(this);
    // All indicators are hidden when the screen's available height is below the window's minimum
    // size hint; without a screen they are shown.
    const bool latszik = !scr || scr->availableGeometry().height() >= minimumSizeHint().height();
    for (std::size_t i = 0; i < Jelzok.size(); ++i) {
        const int bit = kJelzok[i].Bit;
        bool be = false;
        switch (bit) {
        case -1: be = b.GyakorisagiEloszlas; break;
        case -2: be = b.Optimalizalt; break;
        case -3: be = b.VeletlenSzamsorok; break;
        case -4: be = b.TulirasBont; break;
        case -5: be = opt && o.Feluliras; break;
        // Növel and Csökkent tick from the same flag, so while the optimisation is on exactly one
        // of them is ticked.
        case -6: be = opt && !o.Csokkent; break;
        case -7: be = opt && o.Csokkent; break;
        case -8: be = opt && o.Rendez; break;
        case -9:
            // The caption is rewritten each run so that it shows the current Arany value.
            Jelzok[i]->setText(QStringLiteral("Mód %1").arg(o.Arany));
            be = opt && o.Mod;
            break;
        default: be = m.Feltetel(bit);
        }
        Jelzok[i]->setVisible(latszik);
        Jelzok[i]->setChecked(be);
    }
}

bool TBontas::BontasIndul()
{
    // A second start while a worker is active is refused.
    if (Fut())
        return false;
    // Clearing the previous input makes the szelvSzamKiiras calls below take the plain path until
    // the new input is stored near the end.
    bemenet_.reset();
    BontasEgyseg& u = bontasEgyseg();
    VariationStore& t = variationStore();
    const SzamListak& l = szamListak();
    const GameParams& g = game();
    FeltetelRekordok& f = feltetelRekordok();
    MainState& ms = mainState();

    // 1. Markers and the snapshot the worker reads.
    ms.Mentve = false;
    SzamJelzoBeallitas(szamJelzok(), l, g, f, settings().SzamsorrendMod);
    const std::int32_t dbFeltetel = GetDbFeltetel(f, u.KijeloltFeltetelek);
    // The line-condition test is rebuilt on every start from the current conditions and number
    // markers.
    sorTeszt_ = std::make_unique<SorFeltetelTeszt>();
    sorTeszt_->Elokeszites(f, szamJelzok(), l, g, settings().SzamsorrendMod, false);
    BontasBemenetKornyezet bk;
    bk.BontasBovites = u.BontasBovites;
    bk.AdatbazisBetoltve = draws().AdatbazisBetoltve;
    bk.VanSorFeltetel = sorTeszt_->VanFeltetel;
    bk.HuzasokSzama = draws().HuzasokSzama;
    const VariacioOpcioErtekek& o = variacioOpcioErtekek();
    if (o.VeletlenSzamsorok)
        bk.VeletlenMag = std::random_device{}();
    auto b = std::make_unique<BontasBemenet>(BontasBemenetKeszites(l, f, o, g, bk));
    // The Csökkent / Növel search follows the run and keeps its state in the options record.
    if (f.VariacioOpciok.Optimalizalas)
        b->Opt = &f.VariacioOpciok;
    if (b->TalArAktiv) {
        talarTeszt_ = std::make_unique<TalalatiAranyTeszt>();
        talarTeszt_->Elokeszites(f.TalalatiAranyFeltetel, draws(), g, l.KijeloltSzamok, l.KijeloltFoSzamDb,
                                 l.VariacioMeret, l.VariacioFoMeret);
    } else {
        // With no hit-ratio condition the test is absent, and FeltetelSzuro in munka gets a null
        // pointer for it.
        talarTeszt_.reset();
    }
    // A rejected input stops the start before any allocation, and the window is not shown.
    if (BontasBemenetEllenorzes(*b) != BontasHiba::Nincs) {
        HibaUzenet(QStringLiteral("A kijelölt számokból nem készíthető variáció."));
        return false;
    }
    // This is read before the pause flag is cleared further down; it decides resume versus new run
    // throughout this method.
    const bool folytatas = u.Vezerles.BontasPause.load();

    // The store's questions and messages reach the GUI thread from the worker.
    auto env = std::make_unique<TarolasKornyezet>();
    env->SzabadMemoria = [] {
        const auto m = platform::SzabadMemoria();
        // Free memory is capped at INT64_MAX, and an unknown amount is reported as INT64_MAX.
        return m ? static_cast<std::int64_t>(std::min<std::uint64_t>(*m, INT64_MAX)) : INT64_MAX;
    };
    env->JovahagyasKerdes = [](const std::string& s) {
        // Once SajatLeallitasKerve reports true, the question is not shown and the answer is no.
        return !SzalNyilvantartas::SajatLeallitasKerve() && JovahagyasKerdes(q(s));
    };
    env->InformacioUzenet = [](const std::string& s) { InformacioUzenet(q(s)); };
    env->HibaUzenet = [](const std::string& s) { HibaUzenet(q(s)); };
    env->JovahagyasVariacio = settings().JovahagyasVariacio;
    env->OptimalizaltKereses = b->Opt != nullptr;
    env->NovelesJelzo = [this](NovelesJelzes j) { novelesJelzes(j); };

    // 6, 11. The first allocation: when it does not fit the run does not
    // start and nothing else changes. A large one runs behind the wait window.
    const std::int32_t regiSorok = t.BontMatrixMeret;
    const bool bovitett = VanBovitmeny(t);
    const auto foglalo = [this](std::int64_t sorok, const std::function<bool()>& munka) {
        // Allocations up to kBontAblakosMeret rows, or with no NagyFeladat hook, run directly.
        // Larger ones run inside NagyFeladat; if it ran nothing, the allocation still runs here.
        if (!vezerlo_.NagyFeladat || sorok <= kBontAblakosMeret)
            return munka();
        bool futott = false, ok = false;
        vezerlo_.NagyFeladat(kFeladatBontMatrixFoglalas, [&] {
            ok = munka();
            futott = true;
        });
        // The wait window runs nothing while another worker is busy.
        return futott ? ok : munka();
    };
    if (BontasElsoFoglalas(t, *b, folytatas, *env, foglalo) != BontasHiba::Nincs)
        return false;
    // This is set only after the first allocation succeeded; a failure above has already returned.
    u.Allapot.ElsoFoglalasKesz = true;
    // A variation of drawn lines: the drawings the candidates meet are the
    // lines (the draws table does not change while a run goes).
    if (talarTeszt_ && b->HuzasSzamsorVariacio)
        talarTeszt_->HuzasModBeallitas(HuzasTaroloKeszites(t, draws().Huzasok, *b, *env, u.Vezerles, u.Allapot));

    // 2. Not resuming: nothing fulfilled yet; a new run starts its time anew.
    if (!folytatas) {
        // A resumed run keeps its fulfilled-condition masks and accumulated duration.
        u.Allapot.TeljesultFeltetelekA = 0;
        u.Allapot.TeljesultFeltetelekB = 0;
        u.BontasIdotartam = 0;
    }
    // 4. Buttons.
    StopGomb->setEnabled(true);
    // A variation of drawn lines can only be stopped, never paused or broken.
    PauseGomb->setEnabled(!f.HuzasSzamsorVariacio);
    BreakGomb->setEnabled(!f.HuzasSzamsorVariacio);
    for (QPushButton* gb : {ListaGomb, ModositGomb, EllenorzesGomb, MentesGomb, TorlesGomb, BovitesGomb, TesztGomb,
                            InfoGomb})
        gb->setEnabled(false);
    KilepesGomb->setEnabled(true);
    // 8. Labels. The stored lines are shown for the optimisation's best
    // copy and for the Sorozat cycles.
    SzelvSzamCimke->setPalette(QPalette());
    // A negative previous row count is shown as 0.
    szelvSzamKiiras(std::max<std::int64_t>(regiSorok, 0));
    TarolvaCimke->setVisible(b->Opt != nullptr || b->TulirasSorozat);
    TarolvaCimke->setText(QStringLiteral("Tárolva: ") + q(SzelvSzamSzoveg(t.BontSzelvszam)));
    if (b->TulirasSorozat) {
        // A resumed run keeps its cycle when it lies within the window.
        const BontasAllapot& a = u.Allapot;
        const bool bent = folytatasElott(a, *b);
        // The cycle is stored in the atomic so that the worker and the timer start from the same
        // value.
        const std::int32_t akt = bent ? a.TulirasSorozatAkt : b->TulirasTetelesMin;
        u.Vezerles.TulirasSorozatAkt.store(akt);
        SzelvSzamCimke->setText(q(SorozatCiklusSzoveg(akt, b->TulirasTetelesMin, b->TulirasTetelesMax)));
    }
    koltsegKiiras(regiSorok);
    VariacioFejlec->setText(q(BontasFejlec(l.KijeloltFoSzamDb, l.FixSzamDb(), g.VanPluszSzam, l.KijeloltPluszSzamDb,
                                           g.PluszSzamNev, bovitett)));
    Label5->setText(QStringLiteral("Hibapont: %1").arg(b->Hibapont));
    jelzokBeallitasa(*b);
    (void)dbFeltetel;
    // 10. Duration.
    IdoCimke->setText(q(VariacioIdotartama(u.BontasIdotartam)));
    // These two values feed FolyamatSzazalek in every timer tick.
    SetABSZV(l.KijeloltFoSzamDb, l.VariacioFoMeret, absvAlap_, absvOszto_);
    // 14. Button captions.
    BreakGomb->setText(QStringLiteral("Break"));
    BreakGomb->setToolTip(QStringLiteral(" Folyamat megszakítása "));
    BreakGomb->setProperty("Tag", 7);
    MentesGomb->setText(QStringLiteral("Mentés"));
    MentesGomb->setToolTip(QStringLiteral(" Variáció, export állományok mentése "));
    KilepesGomb->setText(QStringLiteral("Háttérben"));
    KilepesGomb->setToolTip(QStringLiteral(" Variáció készítése a háttérben "));
    // 15, 16. Run status, the pause moved into the resume flag, caption.
    u.Vezerles.FBontStatus.store(true);
    // The resume flag is handed to the worker through Allapot before the pause flag is cleared,
    // since both are read at the worker's start.
    u.Allapot.BontasFolytatas = folytatas;
    u.Vezerles.BontasPause.store(false);
    // The progress of the last run is not this one's.
    u.Vezerles.BontSzelvszam.store(t.BontSzelvszam);
    u.Vezerles.FFolyamatAlap.store(0);
    // A sample run is shown under the caption its builder gave; any other
    // run is an ordinary one.
    mentettFelirat_ = q(u.PeldabontasFelirat);
    setWindowTitle(mentettFelirat_.isEmpty() ? QStringLiteral(" Variáció készítése") : mentettFelirat_);
    // The sample-run flag follows the caption: a non-empty caption means a sample run.
    u.Peldabontas = !mentettFelirat_.isEmpty();
    Label4->setText(QStringLiteral("Folyamat: 0%"));
    BontFolyamatPB->setValue(0);
    // A window closed without pressing a command hands Nincs to the controller.
    gomb_ = BontasGomb::Nincs;

    // The window takes ownership only now that the start is certain; munka and the callbacks read
    // these members.
    kornyezet_ = std::move(env);
    bemenet_ = std::move(b);
    const bool bovites = bemenet_->BontasBovites;
    // Both values are captured by value in StopVizsgalat, so a later change of the options record
    // does not alter the stop question.
    const bool aktualisSorok = StopAktualisSorok(bovites, f.VariacioOpciok);
    // The time a question is open does not count as run time. With
    // confirmations off Pause and Break take effect without a question.
    const bool jovahagyas = uzenetBeallitasok().Jovahagyas;
    // The worker calls this on a Pause or Break request and gets back whether to pause. The label
    // refresh runs on the GUI thread. The question's duration is added to BontasKezdoIdo: a 30 s
    // question moves the start 30 s later, so the shown run time excludes it.
    u.Vezerles.PauseVizsgalat = [this, jovahagyas] {
        if (SzalNyilvantartas::SajatLeallitasKerve())
            return false;
        // The question quotes where the run stands: the line count shows it
        // first (the timer stops refreshing once the pause is asked).
        const auto felirat = [this] {
            const BontasVezerles& v = bontasEgyseg().Vezerles;
            std::int32_t n = v.BontSzelvszam.load();
            // During the optimisation search: the cycles so far, the one
            // its best copy came from, and that copy's lines.
            QString elotag;
            // The optimisation prefix and its best copy's line count are shown only after the
            // search's first cycle.
            if (bemenet_ && bemenet_->Opt && v.OptFut.load() && v.OptCiklus.load() > 0) {
                elotag = q(OptMegszakitasElotag(v.OptTrillio.load(), v.OptCiklus.load(), v.OptLegjobbCiklus.load()));
                n = v.OptLegjobb.load();
            }
            szelvSzamKiiras(n, elotag);
            koltsegKiiras(n);
        };
        GuiSzalonFuttatas(felirat, false);
        if (!jovahagyas) {
            // Without confirmations the same taskbar state is set as when a question is answered
            // yes, and the request is granted.
            platform::SetTaskbarProgressState(4);
            return true;
        }
        const double kezdet = most();
        // gombTag_ is the atomic copy of the pressed button's tag written by PauseGombClick, so
        // the worker thread can read it safely.
        const bool igen = JovahagyasKerdes(q(MegszakitasUzenet(gombTag_.load())));
        bontasEgyseg().BontasKezdoIdo += most() - kezdet;
        if (igen)
            platform::SetTaskbarProgressState(4);
        return igen;
    };
    // The optimisation's proposal: the taskbar shows the run paused and the
    // time the question is open is no run time.
    javaslatFut_.store(false);
    // The search flags are cleared before the worker starts, so the timer does not show a stale
    // search.
    u.Vezerles.OptFut.store(false);
    u.Vezerles.OptTesztFut.store(false);
    u.Vezerles.OptJavaslatKerdes = [this](const std::string& s) {
        if (SzalNyilvantartas::SajatLeallitasKerve())
            return false;
        GuiSzalonFuttatas([] { platform::SetTaskbarProgressState(4); }, false);
        // While javaslatFut_ is set, Timer1Timer stops refreshing, so the labels hold still during
        // the proposal.
        javaslatFut_.store(true);
        const double kezdet = most();
        const bool igen = JovahagyasKerdes(q(s));
        bontasEgyseg().BontasKezdoIdo += most() - kezdet;
        javaslatFut_.store(false);
        // After the answer the taskbar goes back to the state set at the start of the run.
        GuiSzalonFuttatas([] { platform::SetTaskbarProgressState(2); }, false);
        return igen;
    };
    u.Vezerles.StopVizsgalat = [bovites, aktualisSorok] {
        // A stop requested by the window's own shutdown is granted without a question.
        if (SzalNyilvantartas::SajatLeallitasKerve())
            return true;
        const double kezdet = most();
        const bool igen = JovahagyasKerese(q(StopUzenet(bovites, aktualisSorok)));
        bontasEgyseg().BontasKezdoIdo += most() - kezdet;
        return igen;
    };

    // 18. Show the window and start the worker.
    vezerlo_.FutasKezdete();
    resize(sizeHint());
    show();
    BontasPosition();
    KilepesGomb->setFocus();
    platform::SetTaskbarProgressState(2);
    MegszakitasLeiras m;
    m.Form = this;
    m.Idozito = Timer1;
    m.Munka = [this](std::stop_token st) { munka(st); };
    m.VegeKezelo = [this](bool) { vegeKezelo(); };
    // The window is already shown; the method's result says whether a worker thread started at
    // all.
    szal_ = Megszakitas::Indit(std::move(m));
    return szal_ != nullptr;
}

void TBontas::munka(std::stop_token st)
{
    BontasEgyseg& u = bontasEgyseg();
    // Fut reports a running worker from this flag.
    u.BontMegszAktiv.store(true);
    // A stop request on the thread's token is turned into the run's own stop, which the run loop
    // checks.
    std::stop_callback leallit(st, [&u] { u.Vezerles.BontasMegszakitasa(); });
    u.BontasKezdoIdo = most();
    u.BontasZaroIdo = u.BontasKezdoIdo.load();
    try {
        FeltetelSzuro szuro{sorTeszt_.get(), talarTeszt_.get()};
        BontasFuttatas(variationStore(), *bemenet_, u.Allapot, u.Vezerles, *kornyezet_, szuro);
        szuro.TeljesultBeirasa(u.Allapot);
    } catch (...) {
        // The flag is cleared before the exception is rethrown, so Fut and Bevar do not wait for a
        // worker that is gone.
        u.BontMegszAktiv.store(false);
        throw;
    }
    // The run counts as unfinished when it ended paused or stopped.
    u.Allapot.BontasBefejezetlen = u.Vezerles.BontasPause.load() || !u.Vezerles.FBontStatus.load();
    u.BontMegszAktiv.store(false);
    u.BontasZaroIdo = most();
    // Only a finished run clears the hand-edited mark that list editing sets.
    if (!u.Allapot.BontasBefejezetlen)
        u.SzerkesztettVariacio = false;
    // Question and growth times have already moved BontasKezdoIdo forward, so only working time is
    // added.
    u.BontasIdotartam += u.BontasZaroIdo - u.BontasKezdoIdo;
}

void TBontas::novelesJelzes(NovelesJelzes j)
{
    // The worker touches no widget: the window's changes are posted to the
    // GUI thread, in order.
    switch (j) {
    case NovelesJelzes::Kezdet:
        // The growth's length is added to BontasKezdoIdo at Vege, and novelesFut_ holds the
        // timer's refresh meanwhile.
        novelesKezdet_ = most();
        novelesFut_.store(true);
        break;
    case NovelesJelzes::FoglalasKezdet:
        GuiSzalonKuldes(this, [this] { kiterjesztesKijelzes(true); });
        break;
    case NovelesJelzes::FoglalasVege:
        GuiSzalonKuldes(this, [this] { kiterjesztesKijelzes(false); });
        break;
    case NovelesJelzes::Vege:
        // The growth, its questions included, does not count as run time.
        bontasEgyseg().BontasKezdoIdo += most() - novelesKezdet_;
        novelesFut_.store(false);
        break;
    }
}

void TBontas::kiterjesztesKijelzes(bool be)
{
    if (be) {
        // During the array expansion the run cannot be stopped, paused or sent to the background,
        // so those buttons are disabled.
        SzelvSzamCimke->setText(QStringLiteral("Variáció tömbjének kiterjesztése..."));
        QPalette p = SzelvSzamCimke->palette();
        p.setColor(QPalette::WindowText, kvx::OlvashatoSzin(QColor(0, 128, 128), p.color(QPalette::Window)));
        SzelvSzamCimke->setPalette(p);
        for (QPushButton* b : {StopGomb, PauseGomb, BreakGomb, KilepesGomb})
            b->setEnabled(false);
        return;
    }
    // Back to the line count; while the optimisation search goes, grey and
    // after its cycle counter.
    const BontasVezerles& v = bontasEgyseg().Vezerles;
    QPalette p;
    QString elotag;
    // A default palette here removes the expansion colour unless the optimisation search is
    // running.
    if (bemenet_ && bemenet_->Opt && v.OptFut.load()) {
        p.setColor(QPalette::WindowText, kvx::OlvashatoSzin(kOptSzurke, p.color(QPalette::Window)));
        elotag = q(OptCiklusElotag(v.OptTrillio.load(), v.OptCiklus.load()));
    }
    SzelvSzamCimke->setPalette(p);
    szelvSzamKiiras(v.BontSzelvszam.load(), elotag);
    if (!Fut())
        return;  // the end of the run sets the buttons
    // Drawn-line variations get Pause and Break back only disabled, matching BontasIndul.
    const bool huzas = feltetelRekordok().HuzasSzamsorVariacio;
    StopGomb->setEnabled(true);
    KilepesGomb->setEnabled(true);
    PauseGomb->setEnabled(!huzas);
    BreakGomb->setEnabled(!huzas);
}

void TBontas::vegeKezelo()
{
    // The worker has ended: the store is the GUI thread's again.
    vezerlo_.FutasVege();
    Vege();
    // A cleared status, which Vege sets when nothing was stored, closes the window; a finished run
    // with lines may show the statistics tip.
    if (!GetBontStatus())
        KilepesGombClick();
    else if (variationStore().BontSzelvszam > 0)
        BontStatVizsg();
}

void TBontas::BontStatVizsg()
{
    auto& naplo = settings().UzenetekLog;
    // The tip is shown only while its message-log entry is non-zero. The entry is then rewritten
    // from the dialog's result, 1 or 0, so a 0 stops later tips.
    if (!naplo[kHianyzoSzamTippIndex])
        return;
    const VariationStore& t = variationStore();
    const BontasEgyseg& u = bontasEgyseg();
    const SzamListak& l = szamListak();
    const GameParams& g = game();
    const FeltetelRekordok& f = feltetelRekordok();
    BontStatBemenet be;
    // The draws-source flag is set only for an active hit-ratio condition with source 1.
    be.TalArHuzasForras = f.TalalatiAranyFeltetel.Allapot != 0 && f.TalalatiAranyFeltetel.Forras == 1;
    be.VanTeljesult = u.Allapot.TeljesultFeltetelekA != 0;
    be.PeldabontasInfo = ProbabontasPBInfo(peldabontasInfo(), false);
    be.KijeloltSzamok = l.KijeloltSzamok;
    be.KijeloltFoSzamDb = l.KijeloltFoSzamDb;
    be.BontSzamGyakorisag = t.BontSzamGyakorisag;
    be.VanPluszSzam = g.VanPluszSzam;
    be.PluszSzamNev = g.PluszSzamNev;
    be.FoSzamKeszlet = g.FoSzamKeszlet;
    be.PluszSzamEltolas = g.PluszSzamEltolas;
    const std::string s = BontStatVizsgSzoveg(be);
    if (!s.empty())
        naplo[kHianyzoSzamTippIndex] = HasznosInformacio(q(s)) ? 1 : 0;
}

PeldabontasInfoBemenet TBontas::peldabontasInfo() const
{
    const GameParams& g = game();
    const SzamListak& l = szamListak();
    PeldabontasInfoBemenet p;
    p.Peldabontas = bontasEgyseg().Peldabontas;
    p.VanPluszSzam = g.VanPluszSzam;
    p.Hibapont = feltetelRekordok().Hibapont;
    // All numbers count as selected when selected plus fixed numbers reach the game's total.
    p.MindenSzamKijelolt = l.KijeloltSzamDb() + l.FixSzamDb() >= g.OsszesSzam;
    p.SzamsorFoSzamDb = g.SzamsorFoSzamDb;
    p.PluszSzamDb = g.PluszSzamDb;
    p.PluszSzamKeszlet = g.PluszSzamKeszlet;
    p.BontSzelvszam = variationStore().BontSzelvszam;
    return p;
}

void TBontas::veletlenTipp()
{
    auto& naplo = settings().UzenetekLog;
    // The random-lines tip follows the same log rule as the statistics tip, but under its own
    // entry.
    if (bemenet_ && bemenet_->VeletlenSzamsorok && naplo[kVeletlenTippIndex])
        naplo[kVeletlenTippIndex] = HasznosInformacio(QString::fromUtf8(kVeletlenTipp)) ? 1 : 0;
}

void TBontas::Vege()
{
    BontasEgyseg& u = bontasEgyseg();
    VariationStore& t = variationStore();
    // The run flags are read once, so every branch below sees the same end state.
    const bool status = u.Vezerles.FBontStatus.load();
    const bool pause = u.Vezerles.BontasPause.load();
    const bool vanSor = t.BontSzelvszam > 0;
    // 1.
    BontFolyamatPB->setValue(100);
    StopGomb->setEnabled(false);
    PauseGomb->setEnabled(false);
    KilepesGomb->setText(QStringLiteral("Kilépés"));
    KilepesGomb->setToolTip(QString());
    Label4->setText(QStringLiteral("Folyamat: 100%"));
    platform::SetTaskbarProgressState(0);
    // 2.
    if (vanSor && status) {
        BreakGomb->setText(QStringLiteral("Statisztika"));
        BreakGomb->setToolTip(statisztikaElerheto_ ? QString() : QString::fromUtf8(kNemElerheto));
        // Tag 10 makes the Break button's lambda route to EllenorzesGombClick, and Statisztika is
        // enabled only when statisztikaElerheto_ allows it.
        BreakGomb->setProperty("Tag", 10);
        BreakGomb->setEnabled(statisztikaElerheto_);
        // The stored lines of a finished run close their part of the boundary list in
        // Import_Count.
        ImportCountVege(t);
    } else {
        BreakGomb->setEnabled(false);
        // The lines that the store kept when it ended the run close their
        // part of the variation like the lines of a finished run.
        if (vanSor && u.Allapot.TarolasLeallitas)
            ImportCountVege(t);
    }
    // 3.
    u.BefejezetlenVariacio = vanSor && (pause || !status || u.Allapot.BontasBefejezetlen);
    vezerlo_.Ertesites();
    // 4.
    const FeltetelRekordok& f = feltetelRekordok();
    VegeBemenet be;
    be.BontSzelvszam = t.BontSzelvszam;
    be.ABSZ = t.ABSZ;
    be.BontasPause = pause;
    be.BontStatus = status;
    be.BontasBefejezetlen = u.Allapot.BontasBefejezetlen;
    // GetDbFeltetel fills be.Kijelolt with the selected conditions and returns their count.
    be.KijeloltDb = GetDbFeltetel(f, be.Kijelolt);
    be.Teljesult = TeljesultMaszk(u.Allapot);
    be.Hibapont = f.Hibapont;
    be.Felirat = kvx::UtvonalBajtok(mentettFelirat_);
    if (bemenet_) {
        be.TalalatTeteles = bemenet_->TulirasBont && bemenet_->TulirasTeteles;
        be.TulirasTetelesMin = bemenet_->TulirasTetelesMin;
        be.TulirasTetelesMax = bemenet_->TulirasTetelesMax;
        be.TulirasTetelesLimit = static_cast<std::int32_t>(kTetelesLimitTalalattal);
    }
    const TVariacioOpciok& vo = f.VariacioOpciok;
    be.Optimalizalas = vo.Optimalizalas != 0;
    be.Csokkent = vo.Csokkent != 0;
    be.Bovites = u.BontasBovites;
    be.Feluliras = vo.Feluliras != 0;
    be.OptVedettSzamsor = vo.VedettSzamsorDb();
    be.OptMod = vo.Arany;
    be.OptGyorskereses = vo.Mod != 0;
    // The first-cycle flag is true when the best copy came from cycle 0 or 1 with no
    // trillion-block count.
    be.OptElsoCiklus = vo.OptLegjobbCiklus <= 1 && vo.OptLegjobbTrillio == 0;
    const VegeJelentes j = VegeJelentesKeszites(be);
    UtolsoJelentes = q(j.Szoveg);
    UtolsoJelentesHiba = j.HibaDoboz;
    IdoCimke->setText(q(VariacioIdotartama(u.BontasIdotartam)));
    if (!vanSor) {
        // 5. Nothing stored: the worker closes the window.
        KilepesGomb->setFocus();
        // Clearing the status makes vegeKezelo call KilepesGombClick. StopGomb is already
        // disabled, so the window hides.
        u.Vezerles.FBontStatus.store(false);
        if (!u.Allapot.BontasBefejezetlen)
            veletlenTipp();
        if (!j.Szoveg.empty())
            HibaUzenet(UtolsoJelentes);
        return;
    }
    // 6. Lines stored.
    u.OpcioModosulas = false;
    szelvSzamKiiras(t.BontSzelvszam);
    if (bemenet_ && bemenet_->Opt && t.OptLegjobbSzamsorDb > 0) {
        // The search's cycles, and the cycle its best variation came from.
        SzelvSzamCimke->setText(q(OptCiklusSzoveg(vo.OptTrillio, vo.OptCiklus)));
        TarolvaCimke->setText(q(OptTaroltSzoveg(vo.OptLegjobbTrillio, vo.OptLegjobbCiklus, t.BontSzelvszam)));
        TarolvaCimke->setVisible(true);
    }
    koltsegKiiras(t.BontSzelvszam);
    TorlesGomb->setEnabled(true);
    VanNincsBontas(true);
    // The lines can be extended at once, unless they are an extension
    // already or are the draws' own lines.
    BovitesGomb->setEnabled(!u.BontasBovites && !f.HuzasSzamsorVariacio);
    ListaGomb->setFocus();
    veletlenTipp();
    if (!j.Szoveg.empty() && status)
        InformacioUzenet(UtolsoJelentes);
    // The message about lines kept by the store appears only when the run was stopped.
    if (!status && u.Allapot.TarolasLeallitas)
        InformacioUzenet(q(TarolasLeallitasSzoveg(t.BontSzelvszam)));
    if (pause)
        KilepesGombClick();
}

void TBontas::Timer1Timer()
{
    BontasEgyseg& u = bontasEgyseg();
    const BontasVezerles& v = u.Vezerles;
    // The refresh is skipped before the run starts and while it is stopped, paused, growing its
    // array or asking the optimisation proposal question.
    if (!Timer1->isActive() || v.FHibapontMenet.load() < 0 || !v.FBontStatus.load() || v.BontasPause.load() ||
        novelesFut_.load() || javaslatFut_.load())
        return;
    // The shown time adds the current segment to the earlier ones, so a resumed run continues from
    // its stored duration.
    IdoCimke->setText(q(VariacioIdotartama(most() - u.BontasKezdoIdo + u.BontasIdotartam)));
    // The loads are relaxed because they are only for display; the values may come from slightly
    // different moments of the worker.
    const std::int32_t n = v.BontSzelvszam.load(std::memory_order_relaxed);
    // The optimisation search: after its first cycle the label counts the
    // cycles, and the stored-lines label and the cost follow its best copy;
    // its trial of a rewritable variation says so.
    const bool opt = bemenet_ && bemenet_->Opt && v.OptFut.load(std::memory_order_relaxed);
    const bool teszt = opt && v.OptTesztFut.load(std::memory_order_relaxed);
    const std::int64_t ciklus = v.OptCiklus.load(std::memory_order_relaxed);
    const std::int64_t trillio = v.OptTrillio.load(std::memory_order_relaxed);
    // Cycle counting starts after the first cycle, or once the trillion counter is non-zero.
    const bool ciklusok = opt && (ciklus > 1 || trillio > 0);
    szelvSzamKiiras(n, ciklusok ? q(OptCiklusElotag(trillio, ciklus)) : QString());
    if (teszt)
        SzelvSzamCimke->setText(SzelvSzamCimke->text() + QStringLiteral(" tesztje"));
    if (!ciklusok || teszt) {
        koltsegKiiras(n);
    } else {
        SzelvSzamCimke->setText(SzelvSzamCimke->text() + QStringLiteral(" vizsgálata"));
        // The best copy is shown only while its line count lies in 1..999999999.
        if (const std::int32_t b = v.OptLegjobb.load(std::memory_order_relaxed); b >= 1 && b <= 999999999) {
            TarolvaCimke->setText(q(OptTaroltSzoveg(v.OptLegjobbTrillio.load(std::memory_order_relaxed),
                                                    v.OptLegjobbCiklus.load(std::memory_order_relaxed), b)));
            koltsegKiiras(b);
        }
    }
    const std::int32_t kf = bemenet_ ? bemenet_->VariacioFoMeret : 0;
    std::uint8_t sor[kMaxVariacioMeret]{};
    // The worker's current line is copied element by element into a local buffer, limited to
    // kMaxVariacioMeret entries.
    for (std::int32_t i = 0; i < kf && i < kMaxVariacioMeret; ++i)
        sor[i] = v.FAktSzamsor[static_cast<std::size_t>(i)].load(std::memory_order_relaxed);
    // The percentage comes from the current line's position, using the base and divisor prepared
    // by SetABSZV at start.
    const std::int32_t p = FolyamatSzazalek(sor, kf, absvAlap_, absvOszto_, v.FFolyamatAlap.load());
    BontFolyamatPB->setValue(p);
    Label4->setText(QStringLiteral("Folyamat: %1%").arg(p));
    platform::SetTaskbarProgressValue(100, static_cast<std::uint64_t>(p));
}

void TBontas::StopGombClick()
{
    BontasEgyseg& u = bontasEgyseg();
    // Stop is ignored once the run has ended or while a pause is already pending.
    if (u.Vezerles.FBontStatus.load() && !u.Vezerles.BontasPause.load())
        u.Vezerles.BontasMegszakitasa();
}

void TBontas::PauseGombClick(int tag)
{
    BontasEgyseg& u = bontasEgyseg();
    if (!u.Vezerles.FBontStatus.load() || u.Vezerles.BontasPause.load())
        return;
    // The tag is kept twice: gomb_ is handed to the controller at close, and the atomic gombTag_
    // lets the worker's question name the request.
    gomb_ = static_cast<BontasGomb>(tag);
    gombTag_.store(tag);
    u.Vezerles.PauseKeres();
}

void TBontas::EllenorzesGombClick(int tag)
{
    gomb_ = static_cast<BontasGomb>(tag);
    KilepesGombClick();
}

void TBontas::KilepesGombClick()
{
    // While the run goes on, the main window is minimised and this window stays; otherwise the
    // window hides and passes the chosen button on.
    if (StopGomb->isEnabled() && isVisible() && GetBontStatus()) {
        // The run goes on in the background.
        if (QWidget* fo = parentWidget())
            fo->showMinimized();
        return;
    }
    hide();
    vezerlo_.BontasAblakBezarva(gomb_);
}

void TBontas::closeEvent(QCloseEvent* e)
{
    // The window closes only through its buttons while a run goes on.
    if (Fut()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TBontas::reject()
{
    // Esc does nothing while a worker runs; afterwards it acts like Kilépés.
    if (!Fut())
        KilepesGombClick();
}

ParancsHelyzet TBontas::ParancsHelyzetKeszites(bool e) const
{
    ParancsHelyzet h = BontasParancsHelyzet(variationStore(), bontasEgyseg(), szamListak(),
                                            feltetelRekordok().HuzasSzamsorVariacio, e);
    // The game name is added to the command state by the game's LottoIndex.
    h.JatekNev = JatekNev[static_cast<std::size_t>(game().LottoIndex)];
    return h;
}

void TBontas::VanNincsBontas(bool e)
{
    const ParancsHelyzet h = ParancsHelyzetKeszites(e);
    // The shared command table decides Check, Modify, Info and Test. A key missing from the table
    // leaves its button as it was.
    const std::vector<ParancsAllapot> tabla = kvx::VanNincsBontas(h);
    // Check, modify and info hand their action to the main window when the
    // window closes; they follow the menu items they stand for.
    const std::pair<QPushButton*, kvx::ParancsKulcs> gombok[] = {
        {EllenorzesGomb, ParancsId::Ellenrzs1}, {ModositGomb, VariacioGomb::BontasModositGomb}, {InfoGomb, VariacioGomb::BontasInfoGomb}};
    for (const auto& [b, nev] : gombok) {
        if (const ParancsAllapot* p = ParancsKeres(tabla, nev)) {
            b->setEnabled(p->Engedelyezett);
            b->setToolTip(q(p->Tipp));
        }
    }
    // With no lines Bovites is disabled; with lines it keeps the state Vege gave it.
    if (!e)
        BovitesGomb->setEnabled(false);
    if (const ParancsAllapot* p = ParancsKeres(tabla, VariacioGomb::BontasTesztGomb)) {
        TesztGomb->setEnabled(p->Engedelyezett);
        TesztGomb->setToolTip(q(p->Tipp));
    }
    TorlesGomb->setEnabled(e);
    ListaGomb->setEnabled(e);
    MentesGomb->setEnabled(e);
    // The controller is notified after the buttons change, the same as at the end of Vege's step
    // 3.
    vezerlo_.Ertesites();
}
