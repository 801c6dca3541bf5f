#pragma once
// Hands a file or an address to the desktop, which opens it with the
// program the user chose for its type.
//
// Where the freedesktop opener (xdg-open) is on the PATH, it runs as a
// process of its own, and only its exit status says whether a program took
// the file: a type no program is set for ends the opener with a failure,
// though it started well. The opener may take its time (some wait for the
// program they start), so the program goes on meanwhile and the answer
// comes when the opener has ended. Elsewhere Qt's desktop services answer
// at once, with whether they could hand the address on.
#include <QObject>
#include <QUrl>

#include <functional>

namespace kvx::platform {

// `valasz` runs on the GUI thread with true when the desktop opened `cim`:
// before the call returns where the answer is known at once, later where
// the opener runs. It does not run once `kontextus` is gone.
void AsztaliMegnyitas(const QUrl& cim, const QObject* kontextus, std::function<void(bool megnyitotta)> valasz);

}  // namespace kvx::platform
