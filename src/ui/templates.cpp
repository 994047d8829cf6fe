/*
 * Registers builders that make their nodes when run: backgrounds and mission feedback come from
 * their own code, while the shadow is assembled here.
 */
#include "ui/templates.h"

#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "ui/background_templates.h"
#include "ui/fade_shadow.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_kit.h"
#include "ui/menu_touch_component.h"
#include "ui/mission_feedback.h"

void registerUiTemplates(engine::TemplateRegistry& aRegistry) {
    registerBackgroundTemplates(aRegistry);
    aRegistry.add(std::string(clMissionFeedback::cTEMPLATE), [](engine::Scene& s) { return clMissionFeedback::mBuildTemplate(s); });
    // A dark veil over the whole frame, in the theme's fader colour; its collider stops a finger
    // reaching what lies behind it.
    aRegistry.add(std::string(clMenuKit::cSHADOW_TEMPLATE), [](engine::Scene& scene) {
        engine::Node* node = clMenuKit::mNode(scene, "Shadow", nullptr, {0.0f, 0.0f, 0.0f});
        // Read when the builder runs, not at registration, so a shadow takes the colour current at
        // that moment.
        const engine::Color shade = clMenuKit::mFaderColor();
        engine::SpriteRenderer* veil = clMenuKit::mRect(scene, "Veil", node, {}, {80.0f, 80.0f},
                                                        {shade.r, shade.g, shade.b, 0.0f}, clMenuKit::cLAYER_SCREEN_SHADOW);
        auto* fader = veil->node().addComponent<clMenuColorFader>();
        fader->fadeSprite = veil;
        // Both ends share one red, green and blue, so a fade changes only alpha: from 0, as the
        // veil starts, to 0.62.
        fader->fadedOutColor = {shade.r, shade.g, shade.b, 0.0f};
        fader->fadedInColor = {shade.r, shade.g, shade.b, 0.62f};
        fader->interpolationTime = 0.2f;
        auto* blocker = node->addComponent<engine::BoxCollider>();
        // Matches the veil's 80 by 80; change both together, or the dimmed and blocked areas
        // differ.
        blocker->size = {80.0f, 80.0f, 0.1f};
        blocker->layer = clMenuTouchComponent::cMENU_LAYER;
        // The fader sits on the veil's node, so the root's component is handed it here.
        node->addComponent<clFadeShadow>()->fader = fader;
        return node;
    });
}
