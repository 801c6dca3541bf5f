// Test helper: the program body in a process of its own, for the tests of
// two instances over one folder. It runs on the folder the test gives it and
// answers its own boxes as a user would, in the order given:
//   KAVAREX_SEGED_KONYVTAR   the program folder (the executable's name in it
//                            is "kavarex"; the file need not exist); unset:
//                            the folder this helper runs from, found as the
//                            program finds its own, with the command line's
//                            arguments taken as the program takes them
//   KAVAREX_SEGED_VALASZOK   captions of the buttons to click, '|' between
//   KAVAREX_SEGED_MUNKA      "jeloles": seven numbers are marked once the
//                            main window shows (unsaved work, so a close
//                            asks); "ujrainditas": the program restarts
//                            itself at text size 16 (settings window's way);
//                            "letoltes": the current game's database update
//                            starts (by hand under Xvfb: the window system's
//                            close of the main window during the download);
//                            "beallitas": the user switches to the game
//                            "Hatos" (index 1), whose remembered number-set
//                            folder becomes "sajat/" (as an open from there
//                            leaves it); both are written at the close only;
//                            "mentes": Variáció -> Mentés saves the variation
//                            as "uj.top" in the folder its dialog offers;
//                            "megnyitas": Fájl -> Megnyitás, its dialog
//                            cancelled
//   KAVAREX_SEGED_UJRA_KIMENET  the file a restarted instance writes its
//                            output to
//   KAVAREX_SEGED_BEZARAS_MS how long it waits for an earlier instance it
//                            asked to close (unset: the program's own time)
// Output lines: "KESZ <ms> <pid> <main window id> <game index> <remembered
// folder>" once the main window shows (and the work is done), then "TICKET
// <selected numbers, ',' between> <variation lines>" and "FOLDER <the
// program folder's bytes in hexadecimal>", "LATOTT <text>" as soon as a box
// is seen, "DIALOGUS <the real bytes of the folder the file dialog showed, in
// hexadecimal>" once a "mentes" or "megnyitas" command has returned, "KILEP <ms>"
// when the event loop ends, then one "DOBOZ <text>" per box seen (line
// breaks as "\n"). The exit code is the program's.
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main_menu.h"
#include "app/settings.h"
#include "app/ui/parancs_tar.h"
#include "app/ui/internet_vezerlo.h"
#include "app/ui/kavarex_application.h"
#include "app/ui/program.h"
#include "shell/foablak.h"
#include "shell/inditas.h"
#include "platform/utvonal.h"
#include "tickets/number_lists.h"
#include "variation/variation_store.h"
#include "tickets/ui/foszelveny.h"
#include "tickets/ui/szelvenyek.h"
#include "valaszolo.h"

namespace {

void sor(const QString& s)
{
    std::fputs((s + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString most() { return QString::number(QDateTime::currentMSecsSinceEpoch()); }

// Runs a command and answers its file dialog: the name typed into it is
// saved, an empty one cancels. Writes the folder the dialog showed, as the
// file system names it (the dialog may reach it through a link).
void dialogusParancs(kvx::ParancsId id, const QString& nev)
{
    kvx::settings().UzenetekLog.fill(0);  // no once-only tips
    std::string mappa;
    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        figyelo.stop();
        if (char* valodi = ::realpath(kvx::UtvonalBajtok(d->directory().absolutePath()).c_str(), nullptr)) {
            mappa = valodi;
            std::free(valodi);
        }
        if (nev.isEmpty()) {
            d->reject();
            return;
        }
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(nev);
        QMetaObject::invokeMethod(d, "accept");
    });
    figyelo.start(10);
    kvx::Parancs(id)->trigger();
    sor(QStringLiteral("DIALOGUS ") + QString::fromLatin1(QByteArray::fromStdString(mappa).toHex()));
}

}  // namespace

int main(int argc, char** argv)
{
    const QString konyvtar = qEnvironmentVariable("KAVAREX_SEGED_KONYVTAR");
    const QStringList valaszok =
        qEnvironmentVariable("KAVAREX_SEGED_VALASZOK").split(u'|', Qt::SkipEmptyParts);
    const QString munka = qEnvironmentVariable("KAVAREX_SEGED_MUNKA");
    const QString ujraKimenet = qEnvironmentVariable("KAVAREX_SEGED_UJRA_KIMENET");
    // A restarted instance has nothing more to do.
    qunsetenv("KAVAREX_SEGED_MUNKA");
    qunsetenv("KAVAREX_SEGED_VALASZOK");

    kvx::Program program;
    kvx::KavarexApplication app(argc, argv);
    kvx::teszt::Valaszolo valaszolo(valaszok);

    kvx::FuttatasBeallitasok b;
    if (!konyvtar.isEmpty())
        b.ProgramAllomany = QDir(konyvtar).filePath(QStringLiteral("kavarex"));
    if (const int ms = qEnvironmentVariableIntValue("KAVAREX_SEGED_BEZARAS_MS"); ms > 0)
        b.PeldanyBezarasMs = ms;
    b.ProgramInditas = [ujraKimenet](const QString&, const QStringList& param) {
        QProcess p;
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments(param);
        p.setStandardInputFile(QProcess::nullDevice());
        p.setStandardOutputFile(ujraKimenet.isEmpty() ? QProcess::nullDevice() : ujraKimenet);
        p.setStandardErrorFile(QProcess::nullDevice());
        return p.startDetached();
    };

    QTimer dobozFigyelo;
    qsizetype kiirt = 0;
    QObject::connect(&dobozFigyelo, &QTimer::timeout, [&] {
        for (; kiirt < valaszolo.Latott.size(); ++kiirt) {
            QString szoveg = valaszolo.Latott[kiirt].Szoveg;
            szoveg.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n"));
            sor(QStringLiteral("LATOTT ") + szoveg + QStringLiteral(" [") + valaszolo.Latott[kiirt].Gombok.join(u'/') + u']');
        }
    });
    dobozFigyelo.start(50);
    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        TFoablak* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fo = qobject_cast<TFoablak*>(w); fo && fo->isVisible())
                f = fo;
        if (!f)
            return;
        figyelo.stop();
        if (munka == QStringLiteral("jeloles")) {
            for (int n : {4, 8, 15, 16, 23, 42, 77})
                szelvenyek().Foszelveny->SzamJeloles(n, kvx::ModKijelolt, false);
        }
        if (munka == QStringLiteral("beallitas")) {
            f->LottoSelect(1);
            kvx::folders().UtolsoKonyvtarak[0][1] = QDir(konyvtar).filePath(QStringLiteral("sajat/")).toStdString();
        }
        const int jatek = kvx::game().LottoIndex;
        sor(QStringLiteral("KESZ ") + most() + u' ' + QString::number(QCoreApplication::applicationPid()) + u' ' +
            QString::number(f->winId()) + u' ' + QString::number(jatek) + u' ' +
            QString::fromStdString(kvx::folders().UtolsoKonyvtarak[0][static_cast<std::size_t>(jatek)]));
        QStringList szamok;
        for (const std::uint8_t n : kvx::szamListak().KijeloltSzamok)
            szamok << QString::number(n);
        sor(QStringLiteral("TICKET ") + szamok.join(u',') + u' ' +
            QString::number(kvx::variationStore().BontSzelvszam));
        sor(QStringLiteral("FOLDER ") +
            QString::fromLatin1(QByteArray::fromStdString(kvx::folders().ProgramKonyvtar).toHex()));
        if (munka == QStringLiteral("ujrainditas"))
            QTimer::singleShot(0, f, [f] { f->MeretValtas(4); });
        if (munka == QStringLiteral("mentes"))
            QTimer::singleShot(0, f, [] { dialogusParancs(kvx::ParancsId::Ments2, QStringLiteral("uj.top")); });
        if (munka == QStringLiteral("megnyitas"))
            QTimer::singleShot(0, f, [] { dialogusParancs(kvx::ParancsId::Megnyits1, {}); });
        if (munka == QStringLiteral("letoltes"))
            QTimer::singleShot(0, f, [] { kvx::Program::aktualis().InternetV().InternetMegszStart(kvx::InternetMuvelet::AktualisAdatbazis); });
    });
    figyelo.start(20);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { sor(QStringLiteral("KILEP ") + most()); });

    const QStringList args = konyvtar.isEmpty() ? kvx::ProgramArgumentumok(argc, argv) : app.arguments().mid(1);
    const int kod = kvx::ProgramFuttatas(program, args, b);
    for (const kvx::teszt::LatottDoboz& d : valaszolo.Latott) {
        QString szoveg = d.Szoveg;
        szoveg.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n"));
        sor(QStringLiteral("DOBOZ ") + szoveg);
    }
    return kod;
}
