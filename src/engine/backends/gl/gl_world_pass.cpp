/*
 * Collects one camera's draws in CPU lists and turns them into GL calls in one go. The order is
 * begin, then any number of mesh, sprite, triangles and text calls, then draw. Sprites and glyphs
 * are moved to world space on submission, so quads with different model matrices can share a draw
 * call, while meshes keep their matrix as instance data. Textures are resolved to GL names on
 * submission but meshes are looked up in draw, so both must stay alive until draw has run.
 */
#include "engine/backends/gl/gl_world_pass.h"

#include <algorithm>
#include <cstring>

#include "engine/backends/gl/gl_program.h"

namespace engine::backends::gl {

using engine::Color;

// A program that is 0 makes ok() false, so check that before drawing.
WorldPass::WorldPass(const GlResources& resources, FrameStats& stats, std::string& problems)
    : resources_(resources), stats_(stats) {
    meshProgram_ = buildProgram(kMeshVertex, kMeshFragment, "mesh", problems);
    mergedProgram_ = buildProgram(kMergedVertex, kMeshFragment, "merged mesh", problems);
    worldProgram_ = buildProgram(kWorldVertex, kWorldFragment, "world", problems);

    glGenVertexArrays(1, &worldVao_);
    glGenBuffers(1, &worldVbo_);
    glBindVertexArray(worldVao_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
    // Position, texture coordinates and colour: 9 floats, 36 bytes. The sizes must follow the
    // member order of WorldVertexGl.
    setFloatLayout({3, 2, 4}, sizeof(WorldVertexGl));
    glBindVertexArray(0);

    meshUniforms_ = findWorldUniforms(meshProgram_);
    mergedUniforms_ = findWorldUniforms(mergedProgram_);
    worldUniforms_ = findWorldUniforms(worldProgram_);
    if (meshProgram_) {
        lightDirectionUniform_ = glGetUniformLocation(meshProgram_, "uLightDirection");
        lightColorUniform_ = glGetUniformLocation(meshProgram_, "uLightColor");
        ambientUniform_ = glGetUniformLocation(meshProgram_, "uAmbient");
        fillColorUniform_ = glGetUniformLocation(meshProgram_, "uFillColor");
    }
    if (worldProgram_) {
        additiveUniform_ = glGetUniformLocation(worldProgram_, "uAdditive");
        // glUniform1i writes to the program in use, so this has to come first. The sampler's unit
        // is set once and matches the GL_TEXTURE0 that draw activates.
        glUseProgram(worldProgram_);
        glUniform1i(glGetUniformLocation(worldProgram_, "uTexture"), 0);
    }
}

WorldPass::~WorldPass() {
    glDeleteBuffers(1, &worldVbo_);
    glDeleteVertexArrays(1, &worldVao_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(mergedProgram_);
    glDeleteProgram(worldProgram_);
}

void WorldPass::begin(const engine::backends::CameraView& camera) {
    camera_ = camera;
    meshItems_.clear();
    triangleItems_.clear();
    worldVertices_.clear();
}

// Unknown ids are dropped here because draw looks the mesh up with a call that throws when it is
// missing.
void WorldPass::mesh(const engine::backends::MeshDraw& mesh) {
    if (!resources_.hasMesh(mesh.mesh)) return;
    MeshItem item{mesh.sortingLayer, mesh.mesh, {}};
    std::memcpy(item.instance.model, mesh.model.m, sizeof item.instance.model);
    item.instance.tint[0] = mesh.tint.r;
    item.instance.tint[1] = mesh.tint.g;
    item.instance.tint[2] = mesh.tint.b;
    item.instance.tint[3] = mesh.tint.a;
    meshItems_.push_back(item);
}

// Adds the vertices as one item. The count should be a multiple of 3: items are later joined end
// to end, so a stray vertex would shift the corners of the triangles after it.
void WorldPass::addTriangles(GLuint texture, bool additive, int layer, const WorldVertexGl* vertices,
                             std::size_t count) {
    if (count < 3) return;
    // Kept as an index, not a pointer, because the vector may move its storage as it grows.
    std::size_t first = worldVertices_.size();
    worldVertices_.insert(worldVertices_.end(), vertices, vertices + count);
    triangleItems_.push_back({layer, texture, additive, static_cast<int>(triangleItems_.size()), first, count});
}

// Builds a quad centred on the model's origin: a size of 2 by 1 puts the corners at x = -1 and 1,
// y = -0.5 and 0.5 before the transform.
void WorldPass::sprite(const engine::backends::SpriteDraw& sprite) {
    float hw = sprite.size.x * 0.5f, hh = sprite.size.y * 0.5f;
    const engine::Rect& uv = sprite.uv;
    const Color& c = sprite.tint;
    auto corner = [&](float x, float y, float u, float v) {
        engine::Vec3 p = sprite.model.transformPoint({x, y, 0.0f});
        return WorldVertexGl{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    };
    // Rows top first: the bottom edge samples the bottom of the uv rectangle (v = y + height).
    WorldVertexGl a = corner(-hw, -hh, uv.x, uv.y + uv.height);
    WorldVertexGl b = corner(hw, -hh, uv.x + uv.width, uv.y + uv.height);
    WorldVertexGl d = corner(hw, hh, uv.x + uv.width, uv.y);
    WorldVertexGl e = corner(-hw, hh, uv.x, uv.y);
    // Two triangles sharing the diagonal from bottom left (a) to top right (d).
    WorldVertexGl quad[6] = {a, b, d, a, d, e};
    addTriangles(resources_.textureName(sprite.texture), false, sprite.sortingLayer, quad, 6);
}

// Unlike sprites, these vertices get no transform, so their positions must already be in world
// space.
void WorldPass::triangles(const engine::backends::WorldTriangles& triangles) {
    if (triangles.vertices.size() < 3) return;
    std::size_t first = worldVertices_.size();
    // Rounds down to whole triangles: of 8 vertices the first 6 are kept.
    std::size_t count = triangles.vertices.size() - triangles.vertices.size() % 3;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& v = triangles.vertices[i];
        worldVertices_.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r, v.color.g,
                                  v.color.b, v.color.a});
    }
    triangleItems_.push_back({triangles.sortingLayer, resources_.textureName(triangles.texture), triangles.additive,
                              static_cast<int>(triangleItems_.size()), first, count});
}

// Turns each glyph quad into an item of its own, with the texture its quad names. Draw joins
// neighbours that share a texture, so a text whose glyphs lie on one texture need not cost a call
// per glyph.
void WorldPass::text(const engine::backends::WorldTextDraw& text, TextAtlas& atlas) {
    glyphs_.clear();
    atlas.layout(text.text, engine::TextFont::Display, text.align, text.height, glyphs_);
    const Color& c = text.color;
    for (const GlyphQuad& g : glyphs_) {
        auto corner = [&](float x, float y, float u, float v) {
            engine::Vec3 p = text.model.transformPoint({x, y, 0.0f});
            return WorldVertexGl{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
        };
        WorldVertexGl a = corner(g.x0, g.y0, g.u0, g.v0), b = corner(g.x1, g.y0, g.u1, g.v0);
        WorldVertexGl d = corner(g.x1, g.y1, g.u1, g.v1), e = corner(g.x0, g.y1, g.u0, g.v1);
        WorldVertexGl quad[6] = {a, b, d, a, d, e};
        addTriangles(g.texture, false, text.sortingLayer, quad, 6);
    }
}

// A uniform the program lacks stays at -1, a location that glUniform calls silently ignore.
WorldPass::WorldUniforms WorldPass::findWorldUniforms(GLuint program) {
    WorldUniforms u;
    if (!program) return u;
    u.view = glGetUniformLocation(program, "uView");
    u.projection = glGetUniformLocation(program, "uProjection");
    u.bend = glGetUniformLocation(program, "uBend");
    u.bendScale = glGetUniformLocation(program, "uBendScale");
    u.fogColor = glGetUniformLocation(program, "uFogColor");
    u.fogRange = glGetUniformLocation(program, "uFogRange");
    return u;
}

// Leaves the program in use, which the glUniform calls that follow in draw rely on. Uniform values
// belong to a program, so each of the three needs its own copy.
void WorldPass::setCommonWorldUniforms(GLuint program, const WorldUniforms& u,
                                       const engine::backends::WorldLighting& lighting,
                                       const engine::backends::BendValues& bend) {
    glUseProgram(program);
    glUniformMatrix4fv(u.view, 1, GL_FALSE, camera_.view.m);
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, camera_.projection.m);
    glUniform2f(u.bend, bend.horizontal, bend.vertical);
    glUniform1f(u.bendScale, engine::backends::kBendDepthScale);
    const Color& fog = lighting.fogColor;
    glUniform3f(u.fogColor, fog.r, fog.g, fog.b);
    glUniform2f(u.fogRange, lighting.fogStart, lighting.fogEnd);
}

// Sorts both lists, uploads instances and vertices once each, then walks the lists side by side.
// With meshes in layers 0 and 2 and triangles in layer 1, the order is meshes, triangles, meshes.
void WorldPass::draw(const PixelRect& r, const engine::backends::WorldLighting& lighting,
                     const engine::backends::BendValues& bend, int cameraIndex) {
    glViewport(r.x, r.y, r.width, r.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);

    // Batch: meshes by layer then mesh, triangles by layer, blend and texture.
    std::stable_sort(meshItems_.begin(), meshItems_.end(), [](const MeshItem& a, const MeshItem& b) {
        // Puts instances of one mesh next to each other within a layer, so they form a run that
        // can be drawn together.
        return a.layer != b.layer ? a.layer < b.layer : a.mesh < b.mesh;
    });
    // Texture outranks submission order. Within a layer and blend mode, sprites submitted with
    // textures 5, 3, 5 draw as 3, 5, 5; overlapping sprites that need a fixed order belong in
    // different layers. The order field settles ties, since std::sort is not stable.
    std::sort(triangleItems_.begin(), triangleItems_.end(), [](const TriangleItem& a, const TriangleItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.additive != b.additive) return !a.additive;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.order < b.order;
    });
    instances_.clear();
    // Must follow the sort: instances_[i] belongs to meshItems_[i], so mi below serves as an index
    // into both and into the buffer.
    for (const MeshItem& m : meshItems_) instances_.push_back(m.instance);
    if (!instances_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, resources_.instanceBuffer());
        // Replaces the buffer's whole contents for this camera. The buffer name stays the same, so
        // the vertex arrays that refer to it remain valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                     instances_.data(), GL_STREAM_DRAW);
    }
    // Triangles re-packed in draw order so each batch is one contiguous range.
    std::vector<WorldVertexGl>& ordered = orderedVertices_;
    std::vector<Batch>& batches = batches_;
    ordered.clear();
    batches.clear();
    for (const TriangleItem& t : triangleItems_) {
        // Comparing with the last batch is enough because equal keys are adjacent after the sort.
        // Items of 6, 6 and 9 vertices, the first two with equal keys, give batches with first 0,
        // count 12 and first 12, count 9.
        if (batches.empty() || batches.back().layer != t.layer || batches.back().texture != t.texture ||
            batches.back().additive != t.additive) {
            batches.push_back({t.layer, t.texture, t.additive, ordered.size(), 0});
        }
        ordered.insert(ordered.end(), worldVertices_.begin() + static_cast<std::ptrdiff_t>(t.first),
                       worldVertices_.begin() + static_cast<std::ptrdiff_t>(t.first + t.count));
        batches.back().count += t.count;
    }
    if (!ordered.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered.size() * sizeof(WorldVertexGl)), ordered.data(),
                     GL_STREAM_DRAW);
    }

    glEnable(GL_DEPTH_TEST);
    // Fragments at equal depth pass, so something drawn later on the same plane still shows. Depth
    // is not cleared between layers here: a nearer mesh in a lower layer still hides what lies
    // behind it in a higher one.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // low-poly art is authored without a fixed winding
    std::size_t mi = 0, bi = 0;
    while (mi < meshItems_.size() || bi < batches.size()) {
        // Takes the lower layer at the heads of the two lists. With a mesh at 2 and a batch at 1,
        // this round draws just the triangles of layer 1. Once the meshes run out, the loop
        // condition guarantees that a batch is left.
        int layer = mi < meshItems_.size() ? meshItems_[mi].layer : batches[bi].layer;
        if (bi < batches.size()) layer = std::min(layer, batches[bi].layer);
        if (mi < meshItems_.size() && meshItems_[mi].layer == layer) {
            // Set again for each layer with meshes, because the triangles of an earlier layer
            // leave blending on and depth writes off.
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            setCommonWorldUniforms(meshProgram_, meshUniforms_, lighting, bend);
            engine::Vec3 dir = lighting.lightDirection;
            glUniform3f(lightDirectionUniform_, dir.x, dir.y, dir.z);
            glUniform3f(lightColorUniform_, lighting.lightColor.r, lighting.lightColor.g, lighting.lightColor.b);
            glUniform3f(ambientUniform_, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
            glUniform3f(fillColorUniform_, lighting.fillColor.r, lighting.fillColor.g, lighting.fillColor.b);
            merger_.beginLayer(camera_, bend, lighting, r.width, r.height, cameraIndex);
            while (mi < meshItems_.size() && meshItems_[mi].layer == layer) {
                // Finds the end of the run of equal meshes. It covers at least the item at mi, so
                // the outer loop moves forward.
                std::size_t run = mi;
                while (run < meshItems_.size() && meshItems_[run].layer == layer &&
                       meshItems_[run].mesh == meshItems_[mi].mesh) {
                    ++run;
                }
                const GlMesh& mesh = resources_.mesh(meshItems_[mi].mesh);
                // CPU vertices mark a small mesh, which goes to the merger; the others are drawn
                // at once. The list instances_ does not change again during this call, so the
                // pointer passed stays valid throughout.
                if (!mesh.vertices.empty()) {
                    merger_.addRun(meshItems_[mi].mesh, mesh, layer, &instances_[mi], run - mi);
                } else {
                    // pointInstances captures whichever buffer is bound here, and the vertex
                    // upload above may have left worldVbo_ bound.
                    glBindBuffer(GL_ARRAY_BUFFER, resources_.instanceBuffer());
                    glBindVertexArray(mesh.vao);
                    // The offset stays in the vertex array afterwards, so it is set anew before
                    // each instanced draw.
                    pointInstances(mi);
                    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                            static_cast<GLsizei>(run - mi));
                    ++stats_.drawCalls;
                    stats_.triangles += static_cast<int>(mesh.indexCount / 3 * static_cast<GLsizei>(run - mi));
                }
                mi = run;
            }
            // Comes before the layer's triangles, which blend with the colours already drawn and
            // are tested against the meshes' depth.
            if (!merger_.empty()) {
                setCommonWorldUniforms(mergedProgram_, mergedUniforms_, lighting, bend);
                merger_.draw(stats_);
            }
        }
        if (bi < batches.size() && batches[bi].layer == layer) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);  // see-through things never hide what is behind them
            setCommonWorldUniforms(worldProgram_, worldUniforms_, lighting, bend);
            glBindVertexArray(worldVao_);
            glActiveTexture(GL_TEXTURE0);
            while (bi < batches.size() && batches[bi].layer == layer) {
                const Batch& b = batches[bi];
                if (b.additive) {
                    // Adds to the background without dimming it.
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                } else {
                    // Alpha has its own factors so that the target's coverage is kept: alpha 0.5
                    // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
                    // 0.75.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                }
                glUniform1f(additiveUniform_, b.additive ? 1.0f : 0.0f);
                glBindTexture(GL_TEXTURE_2D, b.texture);
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
                ++stats_.drawCalls;
                stats_.triangles += static_cast<int>(b.count / 3);
                ++bi;
            }
        }
    }
    glBindVertexArray(0);
    // Depth writes must be back on, or a later glClear of the depth buffer would have no effect.
    // The scissor test goes off below so that it does not confine later clears and draws to this
    // rectangle.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::backends::gl
