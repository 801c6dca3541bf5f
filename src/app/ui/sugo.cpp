/*
 * Finds, labels and opens the help per main window. Keres walks up from a widget to the first
 * ancestor that has a Sugo as a direct child. KontextusBeallitas keeps a widget's topic in a
 * dynamic property and, on its first call, hooks the widget's custom context menu to Felugro. That
 * menu carries the "Mi ez?" action and records the control it was opened on. Kontextus walks up
 * the parents for the first positive topic, and Megnyitas opens the page at it after checking the
 * file exists.
 */
#include "app/ui/sugo.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QVariant>
#include <QWidget>

#include "app/shell_state.h"
#include "app/ui/asztali_megnyitas.h"
#include "app/ui/uzenetek.h"
#include "platform/help.h"
#include "platform/utvonal.h"

#include <filesystem>

namespace kvx {

namespace {

const char* const kKontextus = "SugoKontextus";

}  // namespace

Sugo::Sugo(QWidget* foablak, QAction* miEz) : QObject(foablak), miEz_(miEz)
{
    setObjectName(QStringLiteral("Sugo"));
}

Sugo* Sugo::Keres(const QWidget* w)
{
    // The widget itself is checked first, then each parent in turn.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* s = p->findChild<Sugo*>(QString(), Qt::FindDirectChildrenOnly))
            return s;
    return nullptr;
}

bool Sugo::Megnyitas(int kontextus) const
{
    if (Allomany.isEmpty())
        return false;
    // Without a viewer the command would do nothing visible: the user is
    // told where the page is, to open it by hand.
    std::error_code ec;
    // Any error from absolute or exists is only recorded in ec, not raised.
    const std::string bajtok = std::filesystem::absolute(kvx::UtvonalBajtok(Allomany), ec).string();
    const QString ut = kvx::Olvashato(bajtok);
    if (!std::filesystem::exists(bajtok, ec)) {
        InformacioUzenet(QString::fromUtf8(kSugoOldalHianyzik) + ut);
        return false;
    }
    // true means the opening was handed on, not that a viewer appeared.
    MegnyitasUzenettel(this, platform::SugoCim(Allomany, kontextus),
                       QString::fromUtf8(kSugoNincsMegjelenito) + ut);
    return true;
}

bool Sugo::MiEz(const QWidget* w) const { return Megnyitas(Kontextus(w)); }

void Sugo::KontextusBeallitas(QWidget* w, int kontextus)
{
    if (!w) return;
    // Only the first call connects the menu; later calls just change the topic, so no duplicate
    // connections form.
    const bool elso = !w->property(kKontextus).isValid();
    w->setProperty(kKontextus, kontextus);
    if (!elso) return;
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, w, [w](const QPoint& pos) {
        if (Sugo* s = Sugo::Keres(w)) s->Felugro(w, pos);
    });
}

int Sugo::Kontextus(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(kKontextus);
        // A topic of 0 or less counts as none, and the search goes on to the parent.
        if (v.isValid() && v.toInt() > 0) return v.toInt();
    }
    return 0;
}

QMenu* Sugo::Felugro(QWidget* w, const QPoint& pos, bool mutat)
{
    // Without the help page the item is hidden: no pop-up at all.
    if (!w || !miEz_ || !miEz_->isVisible()) return nullptr;
    const QWidget* alatta = w->childAt(pos);
    // The child under the cursor, or w itself when there is none.
    celpont_ = alatta ? alatta : w;
    auto* menu = new QMenu(w);
    // The menu is also a child of w, so it goes with w even if it is never shown.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(miEz_);
    if (mutat) menu->popup(w->mapToGlobal(pos));
    return menu;
}

}  // namespace kvx
