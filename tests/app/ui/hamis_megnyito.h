#pragma once
// Test helper: an opener of the test's own in the place of the desktop's.
// While it lives, an `xdg-open` script stands first on the PATH and the
// program's desktop tools are switched on, so the program's real opening
// path runs: the script records the address it was handed and ends with the
// exit status the test chose (3 is what xdg-open ends with where no program
// is set for the file's type). Held, it ends only once the test lets it go,
// as an opener that waits for the program it started.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace kvx::teszt {

class HamisMegnyito {
public:
    explicit HamisMegnyito(int kilepesKod, bool tartva = false)
        : regiPath_(qgetenv("PATH")), voltTiltas_(qEnvironmentVariableIsSet("KAVAREX_NO_DESKTOP_TOOLS"))
    {
        const QString naplo = dir_.filePath(QStringLiteral("naplo"));
        const QString mehet = dir_.filePath(QStringLiteral("mehet"));
        QString szkript = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(naplo);
        if (tartva)
            szkript += QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done\n").arg(mehet);
        szkript += QStringLiteral("exit %1\n").arg(kilepesKod);
        QFile f(dir_.filePath(QStringLiteral("xdg-open")));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(szkript.toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        mehet_ = mehet;
        naplo_ = naplo;
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + regiPath_);
        qunsetenv("KAVAREX_NO_DESKTOP_TOOLS");
    }
    ~HamisMegnyito()
    {
        Enged();
        qputenv("PATH", regiPath_);
        if (voltTiltas_)
            qputenv("KAVAREX_NO_DESKTOP_TOOLS", "1");
    }
    HamisMegnyito(const HamisMegnyito&) = delete;
    HamisMegnyito& operator=(const HamisMegnyito&) = delete;

    // The addresses the opener was handed, in order.
    QStringList Cimek() const
    {
        QFile f(naplo_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Lets a held opener end.
    void Enged() const
    {
        QFile f(mehet_);
        f.open(QIODevice::WriteOnly);
    }

private:
    QTemporaryDir dir_;
    QString naplo_, mehet_;
    QByteArray regiPath_;
    bool voltTiltas_;
};

}  // namespace kvx::teszt
