/*
 * Each frame, render() draws the world first, then the scene's GUI pictures and texts, then the
 * quads that registered passes submit, all between one beginFrame and endFrame. The GUI items and
 * quads go through member lists that are emptied and refilled every frame, while the pass list
 * persists between frames.
 */
#include "engine/render_front_end.h"

#include "engine/backends/renderer.h"
#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/immediate_pass.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/stable_order.h"

#include <algorithm>

namespace engine {

using engine::QuadDraw;
using engine::TextDraw;

void RenderFrontEnd::addPass(engine::ImmediatePass* pass) {
    // Null and repeated passes are ignored, so a pass draws once per frame. The pointer is not
    // owned: the pass must be removed before it is destroyed.
    if (pass && std::find(passes_.begin(), passes_.end(), pass) == passes_.end()) passes_.push_back(pass);
}

void RenderFrontEnd::removePass(engine::ImmediatePass* pass) {
    passes_.erase(std::remove(passes_.begin(), passes_.end(), pass), passes_.end());
}

void RenderFrontEnd::collect(const Scene& scene) {
    for (const Component* c : scene.guiDrawables()) {
        if (!c->enabled() || !c->node().activeInHierarchy() || c->node().isDestroying()) continue;
        if (c->drawKind() == DrawKind::GuiPicture) {
            if (const auto* picture = static_cast<const GuiPicture*>(c); picture->visible) {
                gui_.push_back({picture->depth, static_cast<int>(gui_.size()), picture});
            }
        } else if (const auto* text = static_cast<const GuiText*>(c); text->visible) {
            gui_.push_back({text->depth, static_cast<int>(gui_.size()), text});
        }
    }
}

void RenderFrontEnd::render(Scene& scene, engine::backends::Renderer& renderer) {
    renderer.beginFrame();
    world_.render(scene, renderer);
    gui_.clear();
    collect(scene);
    // Larger depth is farther back: draw it first.
    stableOrder(gui_, [](const GuiItem& a, const GuiItem& b) { return a.depth > b.depth; });
    for (const GuiItem& item : gui_) {
        if (item.element->drawKind() == DrawKind::GuiPicture) {
            const auto* picture = static_cast<const GuiPicture*>(item.element);
            QuadDraw quad;
            // The position is the picture's centre and the rect starts at its corner: x 0.5 with
            // scale 0.4 gives a left edge of 0.3.
            quad.screenRect = {picture->position.x - picture->scale.x * 0.5f,
                               picture->position.y - picture->scale.y * 0.5f, picture->scale.x, picture->scale.y};
            quad.texture = picture->texture;
            quad.tint = picture->color;
            quad.depth = picture->depth;
            renderer.drawQuad(quad);
        } else {
            const auto* text = static_cast<const GuiText*>(item.element);
            TextDraw draw;
            draw.text = text->text;
            draw.position = text->position;
            draw.height = text->scale.y;
            draw.color = text->color;
            draw.align = text->align;
            draw.depth = text->depth;
            draw.font = text->font;
            renderer.drawText(draw);
        }
    }
    quads_.clear();
    // Indexing rereads the size, so a pass may add another while drawing, and the new one draws
    // this frame too.
    for (std::size_t i = 0; i < passes_.size(); ++i) passes_[i]->drawImmediate(quads_);
    // Sorted apart from the GUI: a quad at depth 100 is still submitted after a picture at depth
    // 0.
    stableOrder(quads_, [](const QuadDraw& a, const QuadDraw& b) { return a.depth > b.depth; });
    for (const QuadDraw& quad : quads_) renderer.drawQuad(quad);
    renderer.endFrame();
}

}  // namespace engine
