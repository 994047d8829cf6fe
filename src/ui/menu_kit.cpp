/*
 * Builds the menus' pieces in code: plain and rounded rectangles, covers, icons, texts, buttons
 * and sliding pivots. New nodes come from mNode, which puts them on the menu layer, and most
 * pieces add to what mRect or mText made. A text keeps its wanted height, box and place in a
 * clTextFit, so mSetText can fit each later string from the same start. Rounded pictures are drawn
 * pixel by pixel once per size and shared through a cache tied to the current renderer.
 */
#include "ui/menu_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/backends/renderer.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/spring_2d.h"
#include "ui/theme_manager.h"

namespace {

constexpr int kLayer = clMenuTouchComponent::cMENU_LAYER;
// The display face draws a line's capitals a little above the line's middle: texts are moved
// down by this part of their height so they sit in the middle of their box.
constexpr float kTextDrop = 0.06f;

// Rounded pictures already made, by size and corner (they belong to one renderer).
struct RoundedCache {
    // An id means something to the renderer that gave it and to no other, so this is compared
    // before each lookup.
    const engine::backends::Renderer* renderer = nullptr;
    std::map<std::uint64_t, engine::TextureId> textures;
};
RoundedCache& roundedCache() {
    static RoundedCache cache;
    return cache;
}

// The UTF-8 code points of a text, one at a time.
std::uint32_t nextCode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    std::uint32_t c = byte(i);
    // The lead byte tells how many bytes follow, and the mask strips its marker bits. For é, bytes
    // C3 A9, 0xC3 leaves 3 and one byte to come: 3 shifted by 6, joined with 0x29, gives 0xE9.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    c &= extra == 3 ? 0x07u : extra == 2 ? 0x0fu : extra == 1 ? 0x1fu : 0x7fu;
    ++i;
    // Stops at the end of the text, so a character cut short can't read past it. The caller must
    // pass an i inside the text; it moves on by at least one byte, which is what ends the caller's
    // loop.
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) c = (c << 6) | (byte(i) & 0x3fu);
    return c;
}

// Advance of one character at line height 1 in the display face (measured on its glyphs).
float advanceOf(std::uint32_t c) {
    if (c >= 0x2e80) return 0.86f;  // Chinese and full-width forms
    if (c == ' ') return 0.16f;
    if (c == 'i' || c == 'I' || c == 'l' || c == 'j' || c == 'J' || c == '1' || c == '.' || c == ',' || c == ':' ||
        c == ';' || c == '!' || c == '\'' || c == '|') {
        return 0.17f;
    }
    if (c == 'm' || c == 'M' || c == 'w' || c == 'W') return 0.48f;
    return 0.33f;
}

}  // namespace

// The theme is read at the moment of the call, so a piece already built keeps the colour it was
// given.
engine::Color clMenuKit::mButtonColor() { return clThemeManager::themeMenuButtonColor; }
engine::Color clMenuKit::mTextColor() { return clThemeManager::themeMenuTextColor; }
engine::Color clMenuKit::mFaderColor() { return clThemeManager::themeMenuFaderColor; }
engine::Color clMenuKit::mAccentColor() { return clThemeManager::themeMenuCurrencyColor; }

// Clears the renderer pointer along with the ids, so the next rounded panel draws its picture
// anew.
void clMenuKit::mResetStatics() { roundedCache() = {}; }

engine::TextureId clMenuKit::mRoundedTexture(engine::Vec2 aSize) {
    // Corners of the same size on every panel, big or small: a fixed radius in world units,
    // never more than a quarter of the short side; about 64 pixels a unit, 512 at most.
    const float w = std::max(aSize.x, 0.05f), h = std::max(aSize.y, 0.05f);
    // A panel of 4 by 2 keeps 64 pixels a unit and becomes 256 by 128; one of 16 by 4 drops to 32
    // and becomes 512 by 128.
    const float perUnit = std::min(64.0f, 512.0f / std::max(w, h));
    const int width = std::clamp(static_cast<int>(std::lround(w * perUnit)), 8, 512);
    const int height = std::clamp(static_cast<int>(std::lround(h * perUnit)), 8, 512);
    const float radius = std::min(cCORNER_RADIUS * perUnit, 0.25f * static_cast<float>(std::min(width, height)));
    // Width, height and the radius in quarter pixels each get their own 16 bits; none goes above
    // 512, so they can't run into one another. The colour isn't in the key, because the picture is
    // grey and the sprite's colour tints it.
    const std::uint64_t key = (static_cast<std::uint64_t>(width) << 32) | (static_cast<std::uint64_t>(height) << 16) |
                              static_cast<std::uint64_t>(std::lround(radius * 4.0f));
    auto& cache = roundedCache();
    // Ids made by another renderer are dropped before the lookup, not after, or a stale one could
    // be returned.
    if (cache.renderer != &engine::backends::renderer()) {
        cache.textures.clear();
        cache.renderer = &engine::backends::renderer();
    }
    if (auto it = cache.textures.find(key); it != cache.textures.end()) return it->second;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    // About 2.2 pixels at 64 a unit; the floor of 1.5 keeps the rim visible on large panels, which
    // get fewer pixels a unit.
    const float rim = std::max(1.5f, 0.035f * perUnit);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Distance outside the rounded rectangle (negative inside).
            const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
            const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
            // (cx, cy) is the nearest point of the rectangle shrunk by the radius. Along a
            // straight side one of the two differences is zero, so the same formula serves sides
            // and corners.
            const float d = std::hypot(px - cx, py - cy) - radius;
            // Fades over one pixel across the outline: d of -0.5 is solid, 0 is half, 0.5 is
            // clear. This smooths the corners.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            // A darker rim and a lighter top half: the face reads as a raised button.
            const float edge = d > -rim ? 0.78f : 1.0f;
            const float shade = py < static_cast<float>(height) * 0.5f ? 1.0f : 0.9f;
            // Rim and lower half multiply: 255 x 0.78 x 0.9 gives 179 at the bottom rim, against
            // 255 on the upper face.
            const auto level = static_cast<std::uint32_t>(std::lround(255.0f * edge * shade));
            const auto alpha = static_cast<std::uint32_t>(std::lround(255.0f * coverage));
            // Alpha goes in the top byte. The three colour bytes are equal, so their order makes
            // no difference.
            pixels[static_cast<std::size_t>(y * width + x)] = (alpha << 24) | (level << 16) | (level << 8) | level;
        }
    }
    const engine::TextureId id = engine::backends::renderer().createTexture(width, height, pixels);
    cache.textures[key] = id;
    return id;
}

engine::Node* clMenuKit::mNode(engine::Scene& aScene, const std::string& aName, engine::Node* aParent, engine::Vec3 aAt) {
    engine::Node* node = aScene.createNode(aName, aParent);
    node->setLayer(kLayer);
    node->transform().setLocalPosition(aAt);
    return node;
}

engine::SpriteRenderer* clMenuKit::mCover(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                          engine::Vec3 aAt, engine::Vec2 aSize, engine::Color aColor, int aLayer) {
    engine::SpriteRenderer* cover = mRect(aScene, aName, aParent, aAt, aSize, aColor, aLayer);
    // The collider has no touch component beside it: it is there to be hit, not to send a
    // notification.
    auto* blocker = cover->node().addComponent<engine::BoxCollider>();
    blocker->size = {aSize.x, aSize.y, 0.1f};
    blocker->layer = clMenuTouchComponent::cMENU_LAYER;
    return cover;
}

engine::SpriteRenderer* clMenuKit::mRect(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                         engine::Vec3 aAt, engine::Vec2 aSize, engine::Color aColor, int aLayer) {
    auto* sprite = mNode(aScene, aName, aParent, aAt)->addComponent<engine::SpriteRenderer>();
    sprite->size = aSize;
    sprite->color = aColor;
    sprite->sortingLayer = aLayer;
    return sprite;
}

engine::SpriteRenderer* clMenuKit::mPanel(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                          engine::Vec3 aAt, engine::Vec2 aSize, engine::Color aColor, int aLayer) {
    engine::SpriteRenderer* sprite = mRect(aScene, aName, aParent, aAt, aSize, aColor, aLayer);
    // The picture is made for this size; changing the sprite's size later stretches it, corners
    // included, unless a new one is fetched.
    sprite->texture = mRoundedTexture(aSize);
    return sprite;
}

float clMenuKit::mTextWidth(std::string_view aText) {
    float widest = 0.0f, line = 0.0f;
    for (std::size_t i = 0; i < aText.size();) {
        const std::uint32_t c = nextCode(aText, i);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            continue;
        }
        line += advanceOf(c);
    }
    // The last line has no break after it, so it is compared here.
    return std::max(widest, line);
}

// Shrinks the wanted height until the text fits and never enlarges it. A box side of 0 or less
// sets no limit. "ok!" at height 1 in a box 0.415 wide comes down to 0.5; two lines at 0.5 in a
// box 0.8 high come down to 0.4. An empty text has width 0, fails the first test and so is never
// divided by.
float clMenuKit::mFitHeight(std::string_view aText, float aHeight, engine::Vec2 aBox) {
    float height = aHeight;
    const float width = mTextWidth(aText);
    if (aBox.x > 0.0f && width * height > aBox.x) height = aBox.x / width;
    const int lines = 1 + static_cast<int>(std::count(aText.begin(), aText.end(), '\n'));
    if (aBox.y > 0.0f && height * static_cast<float>(lines) > aBox.y) height = aBox.y / static_cast<float>(lines);
    return height;
}

engine::WorldText* clMenuKit::mText(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                    engine::Vec3 aAt, const std::string& aText, float aHeight, engine::Color aColor,
                                    int aLayer, engine::Vec2 aBox, engine::TextAlign aAlign) {
    engine::Node* node = mNode(aScene, aName, aParent, aAt);
    // Filled in before mSetText below, which reads it to find the height and place.
    auto* fit = node->addComponent<clTextFit>();
    fit->pHeight = aHeight;
    fit->pBox = aBox;
    fit->pAt = aAt;
    auto* text = node->addComponent<engine::WorldText>();
    text->color = aColor;
    text->sortingLayer = aLayer;
    text->align = aAlign;
    mSetText(text, aText);
    return text;
}

void clMenuKit::mSetText(engine::WorldText* aText, const std::string& aValue) {
    if (!aText) return;
    aText->text = aValue;
    const clTextFit* fit = aText->node().getComponent<clTextFit>();
    // A text without a clTextFit gets the new string and keeps its height and place.
    if (!fit) return;
    aText->height = mFitHeight(aValue, fit->pHeight, fit->pBox);
    // Counted from the stored place, not the present one, so repeated calls don't sink the text
    // further: at height 0.5 it lies 0.03 below pAt each time. A move made directly on the node is
    // undone by the next call.
    aText->node().transform().setLocalPosition({fit->pAt.x, fit->pAt.y - kTextDrop * aText->height, fit->pAt.z});
}

clMenuTouchComponent* clMenuKit::mButton(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                         engine::Vec3 aAt, engine::Vec2 aSize, const std::string& aLabel,
                                         engine::Color aFace, const std::string& aNotification, int aLayer) {
    engine::Node* node = mNode(aScene, aName, aParent, aAt);
    auto* face = node->addComponent<engine::SpriteRenderer>();
    face->size = aSize;
    face->color = aFace;
    face->sortingLayer = aLayer;
    face->texture = mRoundedTexture(aSize);
    // Half the face's height, at most 0.5, before the box below shrinks it for a long label.
    const float height = std::min(aSize.y * 0.5f, 0.5f);
    // mLabelOf finds the text by the name "Label", so the two must change together. It sits one
    // layer above the face.
    mText(aScene, "Label", node, {0.0f, 0.0f, -0.01f}, aLabel, height, cPAPER, aLayer + 1,
          {aSize.x * 0.86f, aSize.y * 0.8f});
    auto* collider = node->addComponent<engine::BoxCollider>();
    // As wide and high as the face, so the whole face takes the touch. clMenuFocus also needs this
    // collider, to accept the button and to size its frame.
    collider->size = {aSize.x, aSize.y, 0.2f};
    collider->layer = kLayer;
    auto* touch = node->addComponent<clMenuTouchComponent>();
    touch->touchUpNotification = aNotification;
    return touch;
}

engine::WorldText* clMenuKit::mLabelOf(const clMenuTouchComponent* aButton) {
    if (!aButton) return nullptr;
    // Gives null for a button that has no child of that name, so callers have to check.
    engine::Node* label = aButton->node().findChild("Label");
    return label ? label->getComponent<engine::WorldText>() : nullptr;
}

engine::SpriteRenderer* clMenuKit::mFaceOf(const clMenuTouchComponent* aButton) {
    return aButton ? aButton->node().getComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer* clMenuKit::mIcon(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                         engine::Vec3 aAt, engine::Vec2 aSize, engine::TextureId aTexture, int aLayer) {
    // White leaves the picture's own colours as they are.
    engine::SpriteRenderer* sprite = mRect(aScene, aName, aParent, aAt, aSize, engine::Color::white(), aLayer);
    sprite->texture = aTexture;
    return sprite;
}

clMenuPositionComponent* clMenuKit::mPivot(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                           engine::Vec3 aShowing, engine::Vec3 aHidden) {
    // Placed at the hidden position, to agree with isHidding set below: the piece starts out of
    // the way until it is told to show.
    engine::Node* node = mNode(aScene, aName, aParent, aHidden);
    node->addComponent<clSpring2D>();
    auto* position = node->addComponent<clMenuPositionComponent>();
    position->showingPosition = aShowing;
    position->hiddenPosition = aHidden;
    position->isHidding = true;
    return position;
}

// Adds the same amount to the sprites, texts and meshes of the whole subtree, so their order among
// themselves stays. The shift adds up over calls; the same amount with the opposite sign takes it
// back. Pieces attached afterwards keep their own layers.
void clMenuKit::mShiftLayers(engine::Node& aRoot, int aDelta) {
    for (const auto& component : aRoot.components()) {
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(component.get())) sprite->sortingLayer += aDelta;
        if (auto* text = dynamic_cast<engine::WorldText*>(component.get())) text->sortingLayer += aDelta;
        if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(component.get())) mesh->sortingLayer += aDelta;
    }
    for (engine::Node* child : aRoot.children()) mShiftLayers(*child, aDelta);
}
