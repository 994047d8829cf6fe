#include "engine/backends/gl/gl_frame_clear.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/math.h"

namespace engine::backends::gl {

namespace {
bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
}  // namespace

void FrameClear::begin() {
    pending_ = true;
    owedBlack_.clear();
    depthDrawn_.clear();
}

void FrameClear::clearDrawable(const engine::Color& colour) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, viewport_.drawableWidth, viewport_.drawableHeight);
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    pending_ = false;
}

void FrameClear::clearToBlack(const PixelRect& r) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void FrameClear::settle() {
    if (pending_) clearDrawable(engine::Color::black());  // the letterbox bars and what no camera covers
    for (const PixelRect& r : owedBlack_) clearToBlack(r);
    owedBlack_.clear();
}

void FrameClear::clearCamera(const PixelRect& r, bool clearColour, const engine::Color& background) {
    bool clearDepth = true;
    const PixelRect whole{0, 0, viewport_.drawableWidth, viewport_.drawableHeight};
    if (pending_) {
        // The first camera: when it covers most of the drawable its background is the frame's
        // clear, and the rest of the drawable is owed black until a later camera covers it.
        long long area = static_cast<long long>(r.width) * r.height;
        long long wholeArea = static_cast<long long>(whole.width) * whole.height;
        if (clearColour && 2 * area >= wholeArea) {
            clearDrawable(background);
            int top = r.y + r.height, right = r.x + r.width;
            for (PixelRect band : {PixelRect{0, 0, whole.width, r.y}, PixelRect{0, top, whole.width, whole.height - top},
                                   PixelRect{0, r.y, r.x, r.height}, PixelRect{right, r.y, whole.width - right, r.height}}) {
                if (band.width > 0 && band.height > 0) owedBlack_.push_back(band);
            }
            clearColour = false;
        } else {
            clearDrawable(engine::Color::black());
        }
        clearDepth = false;
    } else {
        // Black still owed where this camera draws without covering it all with its background.
        for (std::size_t i = 0; i < owedBlack_.size();) {
            if (clearColour && contains(r, owedBlack_[i])) {
                owedBlack_.erase(owedBlack_.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (overlaps(r, owedBlack_[i])) {
                clearToBlack(owedBlack_[i]);
                owedBlack_.erase(owedBlack_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        // The depth is still the frame's clear where no camera has drawn yet.
        clearDepth = std::any_of(depthDrawn_.begin(), depthDrawn_.end(),
                                 [&](const PixelRect& d) { return overlaps(d, r); });
    }
    depthDrawn_.push_back(r);
    if (!clearColour && !clearDepth) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    glDepthMask(GL_TRUE);
    if (clearColour) glClearColor(background.r, background.g, background.b, 1.0f);
    glClear((clearColour ? GL_COLOR_BUFFER_BIT : 0u) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
}

}  // namespace engine::backends::gl
