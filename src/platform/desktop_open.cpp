#include "platform/desktop_open.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace kvx::platform {

void AsztaliMegnyitas(const QUrl& cim, const QObject* kontextus, std::function<void(bool)> valasz)
{
    // The window tests start no desktop program: what they open goes to the
    // URL handler a test sets through Qt, or nowhere.
    const QString megnyito = qEnvironmentVariableIsSet("KAVAREX_NO_DESKTOP_TOOLS")
                                 ? QString()
                                 : QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (megnyito.isEmpty()) {
        valasz(QDesktopServices::openUrl(cim));
        return;
    }
    // The process belongs to the application, not to the window that asked:
    // a window that closes meanwhile does not end the opener.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(megnyito);
    p->setArguments({QString::fromUtf8(cim.toEncoded())});
    p->setStandardInputFile(QProcess::nullDevice());
    // What the opened program writes goes nowhere, where a buffer would grow
    // for as long as it runs; the opener's own complaints reach the
    // program's error output.
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto vege = std::make_shared<std::function<void(bool)>>(
        [p, ctx = QPointer<const QObject>(kontextus), valasz = std::move(valasz)](bool ok) {
            p->deleteLater();
            if (ctx)
                valasz(ok);
        });
    QObject::connect(p, &QProcess::finished, p, [vege](int kod, QProcess::ExitStatus allapot) {
        (*vege)(allapot == QProcess::NormalExit && kod == 0);
    });
    // A start that failed ends with no finished signal.
    QObject::connect(p, &QProcess::errorOccurred, p, [vege](QProcess::ProcessError hiba) {
        if (hiba == QProcess::FailedToStart)
            (*vege)(false);
    });
    p->start();
}

}  // namespace kvx::platform
