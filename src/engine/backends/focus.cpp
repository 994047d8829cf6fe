// Focus changes fanned out to the game's handlers.
#include "engine/backends/focus.h"

#include <utility>
#include <vector>

namespace engine::backends {

namespace {
struct FocusState {
    bool focused = true;
    int nextId = 1;
    std::vector<std::pair<int, FocusHandler>> handlers;
};
FocusState& state() {
    static FocusState s;
    return s;
}
}  // namespace

int addFocusHandler(FocusHandler handler) {
    int id = state().nextId++;
    state().handlers.emplace_back(id, std::move(handler));
    return id;
}

void removeFocusHandler(int id) {
    auto& handlers = state().handlers;
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

bool hasFocus() { return state().focused; }

void reportFocus(bool focused) {
    if (state().focused == focused) return;
    state().focused = focused;
    // A copy: a handler may add or remove handlers.
    auto handlers = state().handlers;
    for (auto& [id, handler] : handlers) {
        if (handler) handler(focused);
    }
}

}  // namespace engine::backends
