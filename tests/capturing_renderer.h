// A headless renderer whose screen is a solid colour it can write as a PNG, for tests of what
// saves pictures (sharing, store pictures): everything else as the null renderer does.
#pragma once

#include <string>
#include <vector>

#include "engine/backends/renderer.h"

namespace test {

class CapturingRenderer final : public engine::backends::Renderer {
public:
    engine::TextureId loadTexture(std::string_view) override { return next_++; }
    engine::TextureId createTexture(int, int, std::span<const std::uint32_t>) override { return next_++; }
    void releaseTexture(engine::TextureId) override {}
    engine::MeshId createMesh(const engine::MeshData&) override { return next_++; }
    void beginFrame() override {}
    void drawQuad(const engine::QuadDraw&) override {}
    void drawText(const engine::TextDraw&) override {}
    void endFrame() override {}
    // An 8 x 8 picture (`scale` times that for captureLarge); false once `fail` is set.
    bool capture(const std::string& pngPath) override;
    bool captureLarge(const std::string& pngPath, int scale) override;

    bool fail = false;
    std::vector<std::string> captured;  // paths written, in order
    std::vector<int> scales;

private:
    bool write(const std::string& pngPath, int scale);
    engine::TextureId next_ = 1;
};

}  // namespace test
