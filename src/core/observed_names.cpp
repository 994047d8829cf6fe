/*
 * Records in pNames what it registers with the notification center, so dropping needs no list from
 * the caller; the component is not stored, so both calls must be given the same one.
 */
#include "core/observed_names.h"

#include <algorithm>

#include "core/notification_center.h"

void clObservedNames::mObserve(engine::Component* aObserver, std::span<const std::string_view> aNames) {
    for (std::string_view name : aNames) {
        if (std::find(pNames.begin(), pNames.end(), name) != pNames.end()) continue;
        clNotificationCenter::AddObserver(aObserver, name);
        pNames.emplace_back(name);
    }
}

void clObservedNames::mStopObserving(engine::Component* aObserver) {
    for (const std::string& name : pNames) clNotificationCenter::RemoveObserver(aObserver, name);
    pNames.clear();
}
