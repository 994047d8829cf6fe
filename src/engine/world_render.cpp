/*
 * Turns the scene's drawables into renderer calls, walking the scene once per frame however many
 * cameras there are. render() empties the lists, collect() sorts the active components into them
 * by kind, and submit() replays the lists for each camera. Meshes and sprites are copied out, but
 * texts, trails, particle systems and cameras are kept as raw pointers, so the scene must not lose
 * any of them before the last submit() returns. All cameras share the one light and bend, set
 * before the first of them.
 */
#include "engine/world_render.h"

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/stable_order.h"
#include "engine/trail_renderer.h"
#include "engine/world_bend.h"
#include "engine/world_light.h"
#include "engine/world_text.h"

#include <algorithm>

namespace engine {

using engine::Color;
using engine::Vec3;

namespace {
// Alpha is blended along with the colour: a trail whose end colour has alpha 0 thins out towards
// its tail.
Color mix(const Color& a, const Color& b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t),
            engine::lerp(a.a, b.a, t)};
}

// Writes one quad's six vertices at `out`, which has room for them.
engine::backends::WorldVertex* putQuad(engine::backends::WorldVertex* out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                               const Color& ca, const Color& cb, const Color& cc, const Color& cd) {
    // a-b-c-d counter-clockwise; uv spans the whole texture.
    out[0] = {a, {0, 0}, ca};
    out[1] = {b, {1, 0}, cb};
    out[2] = {c, {1, 1}, cc};
    // The second triangle, a-c-d, repeats the two corners of the diagonal. Quads go out as plain
    // triangles, which is why callers size their buffers at six vertices each.
    out[3] = {a, {0, 0}, ca};
    out[4] = {c, {1, 1}, cc};
    out[5] = {d, {0, 1}, cd};
    return out + 6;
}

// Layer 3 gives 8. Outside 0 to 31 the shift would be undefined, so such a layer gets 0, which
// matches no mask.
std::uint32_t layerBit(const Component& c) {
    const int layer = c.node().layer();
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}
}  // namespace

void WorldRender::collect(const Scene& scene) {
    const auto& drawables = scene.worldDrawables();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        // Components eight ahead, their nodes four ahead (the component is in by then).
        if (i + 8 < drawables.size()) __builtin_prefetch(drawables[i + 8]);
        if (i + 4 < drawables.size()) drawables[i + 4]->node().prefetch();
        const Component* p = drawables[i];
        // This holds for cameras, lights and bends too: a disabled first light leaves its place to
        // the next active one.
        if (!p->enabled() || !p->node().activeInHierarchy() || p->node().isDestroying()) continue;
        const std::uint32_t bit = layerBit(*p);
        // The casts below are unchecked: they rely on each class passing its own kind to the
        // Component constructor.
        switch (p->drawKind()) {
            case DrawKind::Mesh:
                if (auto* mesh = static_cast<const MeshRenderer*>(p); mesh->visible && mesh->mesh != engine::kNoMesh) {
                    // A reused entry still holds what an earlier frame put there, so a field not
                    // assigned here would show another mesh's value.
                    Packed<engine::backends::MeshDraw>& packed = meshes_.next();
                    packed.draw.mesh = mesh->mesh;
                    packed.draw.model = mesh->transform().worldMatrix();
                    packed.draw.tint = mesh->color;
                    packed.draw.sortingLayer = mesh->sortingLayer;
                    packed.layerBit = bit;
                }
                break;
            case DrawKind::Sprite:
                if (auto* sprite = static_cast<const SpriteRenderer*>(p); sprite->visible) {
                    Packed<engine::backends::SpriteDraw>& packed = sprites_.next();
                    packed.draw.texture = sprite->texture;
                    packed.draw.model = sprite->transform().worldMatrix();
                    packed.draw.size = sprite->size;
                    packed.draw.uv = engine::backends::SpriteDraw{}.uv;  // the whole texture, as a new draw has it
                    packed.draw.tint = sprite->color;
                    packed.draw.sortingLayer = sprite->sortingLayer;
                    packed.layerBit = bit;
                }
                break;
            case DrawKind::WorldText:
                if (auto* text = static_cast<const WorldText*>(p); text->visible && !text->text.empty()) {
                    texts_.push_back({text, bit});
                }
                break;
            case DrawKind::Trail:
                // submit() counts on at least two points: it reads the first one unasked, and with
                // none size() - 1 would wrap round to a huge vertex count.
                if (auto* trail = static_cast<const TrailRenderer*>(p); trail->visible && trail->points().size() >= 2) {
                    trails_.push_back({trail, bit});
                }
                break;
            case DrawKind::Particles:
                if (auto* system = static_cast<const ParticleSystem*>(p); !system->particles().empty()) {
                    particles_.push_back({system, bit});
                }
                break;
            case DrawKind::Camera:
                cameras_.push_back(static_cast<const Camera*>(p));
                break;
            case DrawKind::Bend:
                if (!bend_) bend_ = static_cast<const WorldBend*>(p);
                break;
            case DrawKind::Light:
                if (!light_) light_ = static_cast<const WorldLight*>(p);
                break;
            default:
                break;
        }
    }
}

void WorldRender::render(const Scene& scene, engine::backends::Renderer& renderer) {
    cameras_.clear();
    // Only the count goes back to zero: the entries stay allocated for next() to hand out again.
    meshes_.count = 0;
    sprites_.count = 0;
    texts_.clear();
    trails_.clear();
    particles_.clear();
    bend_ = nullptr;
    light_ = nullptr;
    collect(scene);
    if (cameras_.empty()) return;
    // Lower orders are submitted first, so a camera at 100 can lay its picture over that of one at
    // 0.
    stableOrder(cameras_,
                     [](const Camera* a, const Camera* b) { return a->order < b->order; });
    // Set even when the scene has no light or bend, so that values from an earlier frame do not
    // linger.
    renderer.setLighting(light_ ? light_->lighting : engine::backends::WorldLighting{});
    renderer.setBend(bend_ ? bend_->values : engine::backends::BendValues{});
    for (const Camera* camera : cameras_) submit(*camera, renderer);
}

void WorldRender::submit(const Camera& camera, engine::backends::Renderer& renderer) {
    engine::backends::CameraView view;
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix();
    view.position = camera.transform().position();
    view.viewport = camera.viewport;
    view.clearColor = camera.clearColor;
    view.background = camera.background;
    view.order = camera.order;
    renderer.beginCamera(view);
    const std::uint32_t mask = camera.cullingMask;
    // What lies well behind the camera, or well past its far plane, is never drawn: parked pool
    // objects wait thousands of units behind the road, and each one would cost the renderer
    // its vertices every frame. The margins exceed the largest piece of the world (a road
    // block is 30 units long and stands on its near end).
    const Vec3 eye = view.position;
    const Vec3 ahead = camera.transform().rotation().rotate({0.0f, 0.0f, 1.0f});
    // With a far plane of 100, depths from -60 to 160 are kept; a mesh 70 units behind the eye, at
    // -70, is skipped.
    const float nearest = -kCullBehind, farthest = camera.farPlane + kCullBeyond;
    auto inDepth = [&](const engine::Mat4& model) {
        // Elements 12 to 14 are the matrix's translation: only the origin is tested, so no mesh or
        // sprite may reach further from its origin than the margins allow.
        const Vec3 at{model.m[12] - eye.x, model.m[13] - eye.y, model.m[14] - eye.z};
        // The dot product with the view direction gives the signed distance along it; an offset to
        // the side or upwards does not count.
        const float depth = at.x * ahead.x + at.y * ahead.y + at.z * ahead.z;
        return depth >= nearest && depth <= farthest;
    };

    for (const auto& [draw, bit] : meshes_.drawn()) {
        if ((mask & bit) && inDepth(draw.model)) renderer.drawMesh(draw);
    }
    for (const auto& [draw, bit] : sprites_.drawn()) {
        if ((mask & bit) && inDepth(draw.model)) renderer.drawSprite(draw);
    }
    // Texts, trails and particle systems are chosen by layer alone, without the depth test.
    for (const auto& [t, bit] : texts_) {
        if (!(mask & bit)) continue;
        // Assigning into the kept draw reuses its text buffer: no allocation per text per frame.
        textScratch_.text = t->text;
        textScratch_.model = t->transform().worldMatrix();
        textScratch_.height = t->height;
        textScratch_.color = t->color;
        textScratch_.align = t->align;
        textScratch_.sortingLayer = t->sortingLayer;
        renderer.drawWorldText(textScratch_);
    }

    // Ribbons and particles face the camera: built from its right and up axes.
    engine::Quat rotation = camera.transform().rotation();
    Vec3 right = rotation.rotate({1, 0, 0});
    Vec3 up = rotation.rotate({0, 1, 0});
    Vec3 forward = rotation.rotate({0, 0, 1});
    for (const auto& drawnTrail : trails_) {
        if (!(mask & drawnTrail.layerBit)) continue;
        const TrailRenderer* trail = drawnTrail.component;  // a plain name: the edge lambda captures it
        scratch_.vertices.clear();
        scratch_.texture = engine::kNoTexture;
        scratch_.additive = false;
        scratch_.sortingLayer = trail->sortingLayer;
        const auto& pts = trail->points();
        // A time of zero or less would spoil the division by life below, so ages are then measured
        // against one second.
        float life = trail->time > 0.0f ? trail->time : 1.0f;
        // One edge pair per point, across the average direction there: segments join up.
        auto edge = [&](std::size_t i, Vec3& left, Vec3& rightEdge, Color& color) {
            // An end point stands in for its missing neighbour: of three points, the first looks
            // along 0 to 1, the middle one along 0 to 2, the last along 1 to 2.
            const Vec3& before = pts[i > 0 ? i - 1 : i].position;
            const Vec3& after = pts[i + 1 < pts.size() ? i + 1 : i].position;
            // Square to both the path and the view direction, so the ribbon turns its flat side to
            // the camera.
            Vec3 side = cross((after - before).normalized(), forward).normalized();
            // A path running straight along the view has no such side; the camera's right axis
            // keeps the ribbon's width there.
            if (side.length() == 0.0f) side = right;
            // With a life of 0.5, an age of 0.25 gives t = 0.5; widths 0.3 to 0 then give 0.15, so
            // each edge lies 0.075 from the point.
            float t = std::min(1.0f, pts[i].age / life);  // 1 at the tail, 0 at the head
            float half = engine::lerp(trail->startWidth, trail->endWidth, t) * 0.5f;
            left = pts[i].position - side * half;
            rightEdge = pts[i].position + side * half;
            color = mix(trail->startColor, trail->endColor, t);
        };
        Vec3 la, ra, lb, rb;
        Color ca, cb;
        edge(0, la, ra, ca);
        // Four points make three quads, 18 vertices. The resize must come before data() is taken,
        // since growing can move the buffer.
        scratch_.vertices.resize((pts.size() - 1) * 6);
        engine::backends::WorldVertex* out = scratch_.vertices.data();
        for (std::size_t i = 1; i < pts.size(); ++i) {
            edge(i, lb, rb, cb);
            out = putQuad(out, la, ra, rb, lb, ca, ca, cb, cb);
            // The far edge becomes the next quad's near edge, so neighbouring quads share exact
            // corners and each edge is worked out once.
            la = lb;
            ra = rb;
            ca = cb;
        }
        renderer.drawTriangles(scratch_);
    }
    for (const auto& [system, bit] : particles_) {
        if (!(mask & bit)) continue;
        // No clear is needed first: the loop writes six vertices per particle and so overwrites
        // everything kept from the previous draw.
        scratch_.vertices.resize(system->particles().size() * 6);
        engine::backends::WorldVertex* out = scratch_.vertices.data();
        scratch_.texture = system->texture;
        scratch_.additive = system->additive;
        scratch_.sortingLayer = system->sortingLayer;
        for (const auto& p : system->particles()) {
            float t = p.age / p.lifetime;
            float half = system->startSize * engine::lerp(1.0f, system->endSizeFactor, t) * 0.5f;
            Color c = mix(system->startColor, system->endColor, t);
            Vec3 r = right * half, u = up * half;
            // Corners run lower left, lower right, upper right, upper left as the camera sees
            // them, the order putQuad() expects.
            out = putQuad(out, p.position - r - u, p.position + r - u, p.position + r + u,
                     p.position - r + u, c, c, c, c);
        }
        renderer.drawTriangles(scratch_);
    }
    renderer.endCamera();
}

}  // namespace engine
