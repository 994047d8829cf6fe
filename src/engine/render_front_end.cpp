#include "engine/render_front_end.h"

#include <algorithm>

namespace engine {

using platform::QuadDraw;
using platform::TextDraw;

void RenderFrontEnd::addPass(platform::ImmediatePass* pass) {
    if (pass && std::find(passes_.begin(), passes_.end(), pass) == passes_.end()) passes_.push_back(pass);
}

void RenderFrontEnd::removePass(platform::ImmediatePass* pass) {
    passes_.erase(std::remove(passes_.begin(), passes_.end(), pass), passes_.end());
}

void RenderFrontEnd::collect(const Node& node) {
    if (!node.activeSelf() || node.isDestroying()) return;
    for (const auto& c : node.components()) {
        if (!c->enabled()) continue;
        if (const auto* picture = dynamic_cast<const GuiPicture*>(c.get()); picture && picture->visible) {
            gui_.push_back({picture->depth, static_cast<int>(gui_.size()), picture});
        } else if (const auto* text = dynamic_cast<const GuiText*>(c.get()); text && text->visible) {
            gui_.push_back({text->depth, static_cast<int>(gui_.size()), text});
        }
    }
    for (const Node* child : node.children()) collect(*child);
}

void RenderFrontEnd::render(Scene& scene, platform::Renderer& renderer) {
    renderer.beginFrame();
    world_.render(scene, renderer);
    gui_.clear();
    for (const Node* root : scene.roots()) collect(*root);
    // Larger depth is farther back: draw it first.
    std::stable_sort(gui_.begin(), gui_.end(), [](const GuiItem& a, const GuiItem& b) { return a.depth > b.depth; });
    for (const GuiItem& item : gui_) {
        if (const auto* picture = dynamic_cast<const GuiPicture*>(item.element)) {
            QuadDraw quad;
            quad.screenRect = {picture->position.x - picture->scale.x * 0.5f,
                               picture->position.y - picture->scale.y * 0.5f, picture->scale.x, picture->scale.y};
            quad.texture = picture->texture;
            quad.tint = picture->color;
            quad.depth = picture->depth;
            renderer.drawQuad(quad);
        } else if (const auto* text = dynamic_cast<const GuiText*>(item.element)) {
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
    for (std::size_t i = 0; i < passes_.size(); ++i) passes_[i]->drawImmediate(quads_);
    std::stable_sort(quads_.begin(), quads_.end(), [](const QuadDraw& a, const QuadDraw& b) { return a.depth > b.depth; });
    for (const QuadDraw& quad : quads_) renderer.drawQuad(quad);
    renderer.endFrame();
}

}  // namespace engine
