// The game's sound effects, one renderer per sound id, in id order.
#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace sfx {

struct EffectDef {
    std::string_view constant;  // clGameDefs name of the id
    bool loop;                  // engine and rotor sounds loop seamlessly
    Buffer (*render)();
};

// Position in the list is the sound id.
const std::vector<EffectDef>& effectList();

}  // namespace sfx
