#include "platform/help.h"

#include "platform/utvonal.h"

namespace kvx::platform {

QUrl SugoCim(const QString& allomany, int kontextus)
{
    // Made of the path's bytes: a folder named outside UTF-8 is reached.
    QUrl cim = HelyiUrl(allomany);
    if (kontextus > 0) cim.setFragment(QStringLiteral("k%1").arg(kontextus));
    return cim;
}

}  // namespace kvx::platform
