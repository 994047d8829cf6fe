// Trails: the node's world positions over the last `time` seconds, one point every
// `minVertexDistance`, aged by the frame time.
#include "engine/trail_renderer.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/time.h"

namespace engine {

void TrailRenderer::onLateUpdate() {
    // The last point is the head: it follows the node every frame and is replaced, while
    // the points before it were recorded `minVertexDistance` apart and age until they go.
    if (!points_.empty()) points_.pop_back();
    float dt = engine::time().frameTime();
    for (Point& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= time; }),
                  points_.end());
    // At most one point a frame lives `time` seconds: room for that at a 60 Hz step is taken
    // in one go, not by growing the list a point at a time.
    const auto room = static_cast<std::size_t>(std::max(0.0f, time) * 60.0f) + 3;
    if (points_.capacity() < room) points_.reserve(std::max<std::size_t>(room, 64));
    engine::Vec3 here = transform().position();
    if (points_.empty() || (points_.back().position - here).length() >= minVertexDistance) {
        points_.push_back({here, 0.0f});
    }
    points_.push_back({here, 0.0f});
}

}  // namespace engine
