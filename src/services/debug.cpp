/*
 * Draws a developer's list of named values over the game, in a box with a title and one block of
 * text. mLog only stores a value, making the overlay on first use; onUpdate then turns the entries
 * into text and mLayout resizes and places the three parts each frame. All callers share the one
 * overlay held in pInstance, which a duplicate must not replace or clear.
 */
#include "services/debug.h"

#include <algorithm>

#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/render_types.h"
#include "engine/scene.h"

engine::ComponentRef<clDebug> clDebug::pInstance;

namespace {
// In front of every screen and popup.
constexpr int kDepth = -1000;
}  // namespace

// A scene must be current at the first call, since the node is made in it.
clDebug& clDebug::mInstance() {
    if (clDebug* debug = pInstance.get()) return *debug;
    engine::Scene* scene = engine::Scene::current();
    engine::Node* node = scene->createNode(std::string(cNODE_NAME));
    return *node->addComponent<clDebug>();
}

void clDebug::mLog(const std::string& aName, const std::string& aValue) {
    clDebug& debug = mInstance();
    auto it = debug.pIndex.find(aName);
    if (it == debug.pIndex.end()) {
        // The index holds positions, not pointers, so a growing pEntries leaves it valid. The size
        // is taken before the push: the third name gets index 2. Entries must not be removed or
        // reordered without rebuilding pIndex.
        it = debug.pIndex.emplace(aName, debug.pEntries.size()).first;
        debug.pEntries.push_back({aName, {}});
    }
    debug.pEntries[it->second].mLog(aValue);
}

std::string clDebug::mFormat(const std::vector<clDebugEntry>& aEntries) {
    std::string out = "\n\n";
    for (const clDebugEntry& e : aEntries) out += e.pName + " Value: " + e.pValue + "\n";
    return out;
}

void clDebug::onCreate() {
    if (pInstance && pInstance.get() != this) {
        // One overlay: a second one goes at once.
        node().destroy();
        return;
    }
    pInstance = this;
    auto part = [this](const char* name) { return node().scene().createNode(name, &node()); };
    engine::GuiPicture* box = part("Box")->addComponent<engine::GuiPicture>();
    box->color = {0.05f, 0.05f, 0.08f, 0.85f};
    box->depth = kDepth;
    pBox = box;
    engine::GuiText* title = part("Title")->addComponent<engine::GuiText>();
    title->text = "Debug";
    title->font = engine::TextFont::Body;
    title->color = {1.0f, 0.85f, 0.3f, 1.0f};
    title->depth = kDepth - 1;
    pTitle = title;
    engine::GuiText* text = part("Text")->addComponent<engine::GuiText>();
    text->font = engine::TextFont::Body;
    text->align = engine::TextAlign::Left;
    // A smaller depth lies nearer the viewer, so title and text stay in front of the box.
    text->depth = kDepth - 1;
    pText = text;
    mLayout();
}

void clDebug::onUpdate() {
    pResults = mFormat(pEntries);
    mLayout();
}

void clDebug::mLayout() {
    const engine::Input& in = engine::input();
    const float w = static_cast<float>(std::max(1, in.screenWidth()));
    const float h = static_cast<float>(std::max(1, in.screenHeight()));
    // The text starts with two empty lines (the title sits in the first), then one per entry;
    // the last line break ends the block.
    const auto lines = static_cast<float>(std::max<std::ptrdiff_t>(1, std::count(pResults.begin(), pResults.end(), '\n')));
    // Six entries give 8 line breaks: 8 * 16 + 2 * 6 = 140 pixels, more than the 100 of
    // pDisplayRect. Two entries need only 76, so the box stays at 100.
    const float height = std::max(pDisplayRect.height, lines * cLINE_PIXELS + 2.0f * cPADDING_PIXELS);
    const float left = pDisplayRect.x / w, width = pDisplayRect.width / w;
    // Positions are fractions of the screen with y upwards, while pDisplayRect counts pixels
    // downwards: y = 50 on a 1000-pixel screen gives 0.95.
    const float top = 1.0f - pDisplayRect.y / h, boxHeight = height / h;
    if (engine::GuiPicture* box = pBox.get()) {
        box->position = {left + width * 0.5f, top - boxHeight * 0.5f};
        box->scale = {width, boxHeight};
        box->visible = pVisible;
    }
    const float line = cLINE_PIXELS / h;
    if (engine::GuiText* title = pTitle.get()) {
        title->position = {left + width * 0.5f, top - (cPADDING_PIXELS / h) - line * 0.5f};
        title->scale = {line, line};
        title->visible = pVisible;
    }
    if (engine::GuiText* text = pText.get()) {
        // A block of text is centred on its anchor.
        text->text = pResults;
        // The last break adds an empty row, so 4 breaks make 5 rows and the centre lies 2.5 lines
        // below the padding.
        text->position = {left + cPADDING_PIXELS / w, top - (cPADDING_PIXELS / h) - line * (lines + 1.0f) * 0.5f};
        text->scale = {line, line};
        text->visible = pVisible;
    }
}

void clDebug::onQuit() {
    if (pInstance.get() == this) pInstance.reset();
}

void clDebug::onDestroy() {
    // Only the registered overlay clears the pointer; a rejected duplicate being destroyed leaves
    // the first one in place.
    if (pInstance.get() == this) pInstance.reset();
}

void clDEBUG_DisableOnAwake::onCreate() { node().setActive(false); }
