/*
 * Finds parts by name and places them at rest by adding up pivots along the parent chain.
 */
#include "art/models/parts.h"

#include "art/models/shapes.h"

namespace art {

// With duplicate names the first part wins.
int PartModel::find(const std::string& name) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

engine::Vec3 PartModel::restPivot(int index) const {
    engine::Vec3 at{};
    // Parents come before their children, so the walk up always ends.
    while (index >= 0 && index < static_cast<int>(parts.size())) {
        const ModelPart& part = parts[static_cast<std::size_t>(index)];
        at += part.pivot;
        // A parent index that is not lower ends the walk. For the tank's gun, y sums to 0.38 +
        // 1.25 + 0 = 1.63.
        index = part.parent < index ? part.parent : -1;
    }
    return at;
}

engine::MeshData PartModel::assembled() const {
    engine::MeshData out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        shapes::append(out, parts[i].mesh, {restPivot(static_cast<int>(i)), {}});
    }
    return out;
}

}  // namespace art
