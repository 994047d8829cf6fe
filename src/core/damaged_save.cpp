/*
 * Preserves a damaged save file and reports it in a single warning. The held-value count is worded
 * once by heldText and joined to whichever message applies.
 */
#include "core/damaged_save.h"

#include "engine/log.h"
#include "engine/storage.h"

namespace damaged_save {

std::string heldText(int aHeld) {
    return std::to_string(aHeld) + (aHeld == 1 ? " value" : " values") + " out of range held to their meaning";
}

void keep(const std::string& aPath, std::string_view aSuffix, bool aMoveAside, int aHeld, std::string_view aWho) {
    const std::string who(aWho);
    const std::string held = aHeld > 0 ? "; " + heldText(aHeld) : std::string();
    // With nothing to keep, a warning is still due if values were held; otherwise it returns
    // silently.
    if (!engine::fileExists(aPath) || !engine::storage().canWrite(aPath)) {
        if (aHeld > 0) engine::log().warning(who + " -> " + heldText(aHeld));
        return;
    }
    std::string kept;
    std::string error;
    const std::string base = aPath + std::string(aSuffix);
    // Either call fills kept with the name used, or error with the reason it failed.
    if (aMoveAside ? engine::moveAside(aPath, base, &kept, &error) : engine::keepCopy(aPath, base, &kept, &error)) {
        engine::log().warning(who + " -> damaged file kept as \"" + kept + "\"" + held);
    } else {
        engine::log().warning(who + " -> cannot keep the damaged file: " + error + held);
    }
}

}  // namespace damaged_save
