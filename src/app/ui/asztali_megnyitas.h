#pragma once
// A file or an address opened through the desktop, with the user told the
// outcome: every command that hands something to the desktop (the help, the
// printouts written into files) says so when the desktop did not open it,
// whether that is known at once or only when the desktop's opener has ended.
#include <QObject>
#include <QString>
#include <QUrl>

namespace kvx {

// Opens `cim`. When the desktop did not open it, an information box shows
// `hibaSzoveg`; when it did, `sikerSzoveg` (none when empty). A box known at
// once is shown before the call returns; one that comes later waits until
// no other box is open. Nothing is shown once `kontextus` is gone.
void MegnyitasUzenettel(const QObject* kontextus, const QUrl& cim, const QString& hibaSzoveg,
                        const QString& sikerSzoveg = {});

}  // namespace kvx
