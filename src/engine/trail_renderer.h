// A ribbon drawn behind a moving node.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A ribbon behind a moving node: points older than `time` fade out and go.
class TrailRenderer : public Component {
public:
    TrailRenderer() : Component(DrawKind::Trail) {}
    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    int sortingLayer = 0;
    bool visible = true;

    struct Point {
        engine::Vec3 position;
        float age = 0.0f;
    };
    const std::vector<Point>& points() const { return points_; }
    void clear() { points_.clear(); }

protected:
    void onLateUpdate() override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
