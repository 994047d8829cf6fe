// The notification names one component hears, taken together and dropped together: taking a
// name already heard adds nothing, and dropping twice drops nothing, so a screen or popup whose
// life calls these more than once never hears a press twice nor leaves an observer behind.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"

class clObservedNames {
public:
    // Observes each of `aNames` not heard yet, for `aObserver`.
    void mObserve(engine::Component* aObserver, std::span<const std::string_view> aNames);
    // Drops every name taken so far.
    void mStopObserving(engine::Component* aObserver);
    bool mObserving() const { return !pNames.empty(); }

private:
    std::vector<std::string> pNames;
};
