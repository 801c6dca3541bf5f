/*
 * Stores the last variation state, replaces the shown text only when VariacioStatuszSzoveg yields
 * one (otherwise the old text stays), and emits kiirva on every call; Ujrakiiras repeats the
 * stored state as finished.
 */
#include "app/ui/variacio_statusz.h"
#include "platform/utvonal.h"

#include <optional>
#include <string>

namespace kvx {

VariacioStatusz::VariacioStatusz(QObject* parent) : QObject(parent) {}

void VariacioStatusz::Kiiras(const VariacioAllapot& v, bool befejezett, bool allapotSzoveg)
{
    allapot_ = v;
    if (const std::optional<std::string> s = VariacioStatuszSzoveg(v, befejezett, allapotSzoveg))
        szoveg_ = kvx::UtvonalQ(*s);
    emit kiirva();
}

void VariacioStatusz::Ujrakiiras()
{
    Kiiras(allapot_, true, true);
}

}  // namespace kvx
