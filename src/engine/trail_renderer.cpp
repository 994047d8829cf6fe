// Trails: the node's world positions over the last `time` seconds, one point every
// `minVertexDistance`, aged by the frame time.
#include <algorithm>

#include "platform/render.h"
#include "platform/time.h"

namespace engine {

void TrailRenderer::onLateUpdate() {
    // The last point is the head: it follows the node every frame and is replaced, while
    // the points before it were recorded `minVertexDistance` apart and age until they go.
    if (!points_.empty()) points_.pop_back();
    float dt = engine::time().frameTime();
    for (Point& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= time; }),
                  points_.end());
    platform::Vec3 here = transform().position();
    if (points_.empty() || (points_.back().position - here).length() >= minVertexDistance) {
        points_.push_back({here, 0.0f});
    }
    points_.push_back({here, 0.0f});
}

}  // namespace engine
