#include "app/ui/asztali_megnyitas.h"

#include <memory>

#include "app/ui/uzenetek.h"
#include "platform/desktop_open.h"

namespace kvx {

void MegnyitasUzenettel(const QObject* kontextus, const QUrl& cim, const QString& hibaSzoveg, const QString& sikerSzoveg)
{
    // Whether the answer comes while the call runs: then the command that
    // asked still holds the user's attention and the box opens at once.
    auto hivasAlatt = std::make_shared<bool>(true);
    platform::AsztaliMegnyitas(cim, kontextus, [kontextus, hivasAlatt, hibaSzoveg, sikerSzoveg](bool megnyitotta) {
        const QString szoveg = megnyitotta ? sikerSzoveg : hibaSzoveg;
        if (szoveg.isEmpty())
            return;
        if (*hivasAlatt)
            InformacioUzenet(szoveg);
        else
            DobozNelkul(kontextus, [szoveg] { InformacioUzenet(szoveg); });
    });
    *hivasAlatt = false;
}

}  // namespace kvx
