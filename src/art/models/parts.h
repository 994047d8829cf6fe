// A model made of moving parts, for key-frame clips: each part's mesh is built round its own
// pivot (the joint it turns about), and the pivot is given relative to its parent's pivot, or
// to the model's origin for parts without a parent. At rest no part is turned, so the model is
// assembled by moving every part to its pivot.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render_types.h"

namespace art {

struct ModelPart {
    std::string name;
    engine::MeshData mesh;  // round the pivot
    engine::Vec3 pivot;     // relative to the parent's pivot
    int parent = -1;          // index of an earlier part, or -1 for the model's origin
};

struct PartModel {
    std::vector<ModelPart> parts;
    // The index of the part called `name`, or -1.
    int find(const std::string& name) const;
    // A part's pivot in the model's space, at rest.
    engine::Vec3 restPivot(int index) const;
    // Every part at rest in one mesh (the model sheet and the tests look at it whole).
    engine::MeshData assembled() const;
};

}  // namespace art
