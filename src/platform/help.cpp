#include "platform/help.h"

#include <QFileInfo>

namespace kvx::platform {

QUrl SugoCim(const QString& allomany, int kontextus)
{
    QUrl cim = QUrl::fromLocalFile(QFileInfo(allomany).absoluteFilePath());
    if (kontextus > 0) cim.setFragment(QStringLiteral("k%1").arg(kontextus));
    return cim;
}

}  // namespace kvx::platform
