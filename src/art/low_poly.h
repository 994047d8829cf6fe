// Low-poly, flat-shaded shapes with vertex colours, built in code: boxes and wedges that the
// placeholder models of the road, its objects and the runner are made of.
#pragma once

#include "platform/render.h"

namespace art {

// Appends an axis-aligned box (centre, full size) with one flat colour per face.
void addBox(platform::MeshData& mesh, const platform::Vec3& center, const platform::Vec3& size,
            const platform::Color& color);
// Darkens a colour for side faces, so flat shading reads even without lighting.
platform::Color shade(const platform::Color& color, float factor);

}  // namespace art
