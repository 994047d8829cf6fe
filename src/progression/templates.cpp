// Templates of progression: the profile manager, and the run's two panels (the crate panel
// and the end-of-trip prompt), laid out for the menu camera.
#include "progression/templates.h"

#include <string>

#include "art/icons.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/risk_decision_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/spring_2d.h"

namespace {

// Taken from the touch component, so the nodes and the button colliders built here stay on the
// same layer as it.
constexpr int kLayer = clMenuTouchComponent::cMENU_LAYER;
const engine::Color kPanel{0.12f, 0.11f, 0.10f, 0.92f};
const engine::Color kPaper{0.96f, 0.93f, 0.85f, 1.0f};
const engine::Color kRust{0.72f, 0.33f, 0.16f, 1.0f};
const engine::Color kMoss{0.36f, 0.55f, 0.27f, 1.0f};
const engine::Color kSlate{0.35f, 0.37f, 0.40f, 1.0f};

// The position is local to the parent, so whatever hangs under a pivot slides along with it. The
// layer is set on each node by itself.
engine::Node* menuNode(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 at) {
    engine::Node* node = scene.createNode(name, parent);
    node->setLayer(kLayer);
    node->transform().setLocalPosition(at);
    return node;
}

// The size goes into the sprite and not into the node's scale, so children such as a button's
// label are not stretched by it.
engine::SpriteRenderer* box(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 at,
                            engine::Vec2 size, engine::Color color, int order) {
    engine::Node* node = menuNode(scene, name, parent, at);
    auto* sprite = node->addComponent<engine::SpriteRenderer>();
    sprite->size = size;
    sprite->color = color;
    sprite->sortingLayer = order;
    return sprite;
}

// A text at most `height` high, shrunk to `width` (translations run longer than English).
engine::WorldText* label(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 at,
                         const std::string& text, float height, int order, float width = 0.0f) {
    engine::Node* node = menuNode(scene, name, parent, at);
    auto* t = node->addComponent<engine::WorldText>();
    t->text = text;
    // A width of 0 means no limit and keeps the height as given. The fit is worked out once, for
    // the text passed in; a text set later is not refitted here.
    t->height = width > 0.0f ? clMenuKit::mFitHeight(text, height, {width, 0.0f}) : height;
    t->color = kPaper;
    t->sortingLayer = order;
    return t;
}

// A sliding pivot: starts hidden, slides to `showing`.
clMenuPositionComponent* pivot(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 showing,
                               engine::Vec3 hidden) {
    engine::Node* node = menuNode(scene, name, parent, hidden);
    node->addComponent<clSpring2D>();
    auto* position = node->addComponent<clMenuPositionComponent>();
    // The node is created at the hidden place and the component is told it is hiding, so position
    // and state agree from the start and nothing slides until the panel is shown.
    position->showingPosition = showing;
    position->hiddenPosition = hidden;
    position->isHidding = true;
    return position;
}

// A touch button posting `notification` when the finger lifts over it.
clMenuTouchComponent* button(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 at,
                             const std::string& text, engine::Color color, const std::string& notification) {
    engine::SpriteRenderer* face = box(scene, name, parent, at, {2.2f, 0.8f}, color, 2);
    engine::Node* node = &face->node();
    // The label is a child of the face, drawn one order above it. Its 2.0 limit on a 2.2 wide face
    // leaves 0.1 free at either side.
    label(scene, "Label", node, {0.0f, -0.12f, -0.01f}, text, 0.34f, 3, 2.0f);
    auto* collider = node->addComponent<engine::BoxCollider>();
    // Same width and height as the face above, so the area that answers is the area seen; change
    // the two together.
    collider->size = {2.2f, 0.8f, 0.2f};
    collider->layer = kLayer;
    auto* touch = node->addComponent<clMenuTouchComponent>();
    touch->touchUpNotification = notification;
    // Input starts off because the panel starts hidden. The button stays deaf until isInputEnabled
    // is switched on.
    touch->isInputEnabled = false;
    return touch;
}

}  // namespace

// Each entry pairs a name with a function that builds a new node tree in the scene it is given and
// returns the root. The functions capture nothing, so one build shares no nodes with the next.
// Localized texts are looked up during the build, in the language current at that moment.
void registerProgressionTemplates(engine::TemplateRegistry& aRegistry) {
    aRegistry.add("Managers/ProfileManager", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("ProfileManager");
        node->addComponent<clProfileManager>();
        return node;
    });

    aRegistry.add("Run/LootPanel", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("LootPanel");
        node->setLayer(kLayer);
        auto* loot = node->addComponent<clLootManager>();
        // The main part rests low on the screen and hides further down, 6.4 units from -2.6 to
        // -9.0. Everything the player works with hangs under it.
        clMenuPositionComponent* main = pivot(scene, "Main", node, {0.0f, -2.6f, 0.0f}, {0.0f, -9.0f, 0.0f});
        engine::Node* m = &main->node();
        box(scene, "Back", m, {0.0f, 0.0f, 0.1f}, {5.2f, 3.0f}, kPanel, 0);
        engine::WorldText* hint = label(scene, "TapHint", m, {0.0f, 0.9f, 0.0f},
                                        clLocStrings::mGet(clLocStrings::cLST_LOOT_TAP_TO_OPEN), 0.36f, 3, 4.8f);
        // 4.1 wide against a full gauge of 4.0, so a rim of 0.05 shows at either end, from -2.05
        // to 2.05.
        box(scene, "GaugeBack", m, {0.0f, 0.25f, 0.05f}, {4.1f, 0.5f}, kSlate, 1);
        // One unit wide and placed at the gauge's left end, x -2.0. A horizontal scale of 4.0
        // makes it exactly as wide as gaugeWidth, so the two numbers belong together.
        engine::SpriteRenderer* fill = box(scene, "GaugeFill", m, {-2.0f, 0.25f, 0.0f}, {1.0f, 0.36f}, kRust, 2);
        loot->gauge = fill->node().ref();
        loot->gaugeWidth = 4.0f;
        loot->tcBtnCrowbar = button(scene, "Crowbar", m, {-1.3f, -0.8f, 0.0f}, clLocStrings::mGet(clLocStrings::cLST_LOOT_CROWBAR),
                                    kMoss, "NTF_LOOT_CROWBAR");
        loot->tcBtnGiveUp = button(scene, "GiveUp", m, {1.3f, -0.8f, 0.0f}, clLocStrings::mGet(clLocStrings::cLST_LOOT_BTN_GIVE_UP),
                                   kSlate, "NTF_LOOT_GIVEUP");
        // The manager gets each button twice: the touch component above for its input, and here
        // the node that carries it.
        loot->btnCrowbar = loot->tcBtnCrowbar->node().ref();
        loot->btnGiveUp = loot->tcBtnGiveUp->node().ref();
        auto* fader = hint->node().addComponent<clMenuColorFader>();
        fader->textObject = hint;
        fader->fadedInColor = kPaper;
        // The same colour as the faded-in one with alpha 0.2, so only the transparency pulses and
        // the hint never vanishes completely.
        fader->fadedOutColor = {kPaper.r, kPaper.g, kPaper.b, 0.2f};
        fader->style = clMenuColorFader::STYLE_LOOP;
        fader->interpolationTime = 0.5f;
        loot->faderTap = fader;
        engine::Node* tapNode = menuNode(scene, "TapParticles", m, {0.0f, 0.25f, -0.1f});
        auto* tap = tapNode->addComponent<engine::ParticleSystem>();
        // Both particle systems sit over the gauge and stay quiet until played. This one loops
        // once started, while the crowbar's gives a single burst.
        tap->playOnAwake = false;
        tap->looping = true;
        tap->startColor = kPaper;
        tap->startSize = 0.12f;
        tap->gravity = {0.0f, -1.0f, 0.0f};
        loot->parTap = tap;
        engine::Node* crowbarNode = menuNode(scene, "CrowbarParticles", m, {0.0f, 0.25f, -0.1f});
        auto* burst = crowbarNode->addComponent<engine::ParticleSystem>();
        burst->playOnAwake = false;
        // With no steady emission, the 30 particles of the burst at time 0 are all that one play
        // gives.
        burst->emissionRate = 0.0f;
        burst->bursts = {{0.0f, 30}};
        burst->startColor = kRust;
        loot->parCrowbar = burst;

        // A second pivot beside the main one, not under it, so the strip can come down from the
        // top while the main part stays or leaves.
        clMenuPositionComponent* strip = pivot(scene, "LootStrip", node, {0.0f, 3.4f, 0.0f}, {0.0f, 9.0f, 0.0f});
        engine::Node* s = &strip->node();
        box(scene, "Back", s, {0.0f, 0.0f, 0.1f}, {5.0f, 1.0f}, kPanel, 0);
        loot->srLootDispalyIco = box(scene, "Icon", s, {-2.0f, 0.0f, 0.0f}, {0.7f, 0.7f}, kRust, 1);
        // Empty until there is loot to describe. Taken around its centre, the 3.9 wide area runs
        // from -1.55 to 2.35: clear of the icon, which ends at -1.65, and inside the back's edge
        // at 2.5.
        loot->txtLootDesc = clMenuKit::mText(scene, "Text", s, {0.4f, 0.0f, 0.0f}, "", 0.4f, kPaper, 2, {3.9f, 0.8f});
        // The strip's pictures, by kind.
        loot->sprLootCrowbar = art::iconTexture(art::Icon::Crowbar);
        // The pictures go into one named field per kind, while lootColors below goes by position.
        // A new kind needs both, and its colour must stand at the right index.
        loot->sprLootGold = art::iconTexture(art::Icon::Gold);
        loot->sprLootParts = art::iconTexture(art::Icon::Parts);
        loot->sprLootTools = art::iconTexture(art::Icon::Tools);
        loot->sprLootFood = art::iconTexture(art::Icon::Food);
        loot->sprLootClothes = art::iconTexture(art::Icon::Clothes);
        loot->pivotMain = main;
        loot->pivotLoot = strip;
        // crowbar, gold, parts, tools, food, clothes
        loot->lootColors = {kSlate, engine::Color{0.93f, 0.75f, 0.2f, 1.0f}, engine::Color{0.55f, 0.6f, 0.68f, 1.0f},
                            kRust, kMoss, engine::Color{0.45f, 0.35f, 0.6f, 1.0f}};
        return node;
    });

    aRegistry.add("Run/DecisionPanel", [](engine::Scene& scene) {
        using K = clMenuKit;
        using L = clLocStrings;
        engine::Node* node = scene.createNode("DecisionPanel");
        node->setLayer(kLayer);
        auto* decision = node->addComponent<clRiskDecisionManager>();
        // The question, the risk and what it means, then what the trip brought.
        clMenuPositionComponent* top = pivot(scene, "Top", node, {0.0f, 1.9f, 0.0f}, {0.0f, 9.0f, 0.0f});
        engine::Node* t = &top->node();
        // 4.3 high around the pivot, so it covers y -2.15 to 2.15; the texts and the trip box
        // below are placed within that span.
        K::mPanel(scene, "Back", t, {0.0f, 0.0f, 0.1f}, {5.6f, 4.3f}, K::cPANEL, K::cLAYER_SCREEN);
        K::mText(scene, "Title", t, {0.0f, 1.55f, 0.0f}, L::mGet(L::cLST_DECISION_TITLE), 0.55f, K::cPAPER,
                 K::cLAYER_SCREEN + 3, {5.2f, 0.7f});
        // The risk and the trip report start empty because their figures are known only when the
        // trip ends. The title and the risk's meaning are fixed at build.
        decision->txtRiskFactor = K::mText(scene, "Risk", t, {0.0f, 0.9f, 0.0f}, "", 0.45f, K::cGOLD, K::cLAYER_SCREEN + 3,
                                           {5.2f, 0.55f});
        decision->txtRiskMeaning = K::mText(scene, "RiskMeaning", t, {0.0f, 0.3f, 0.0f}, L::mGet(L::cLST_DECISION_RISK_MEANS),
                                            0.26f, K::cPAPER, K::cLAYER_SCREEN + 3, {5.2f, 0.62f});
        // Covers y -2.0 to -0.4 within the back. The report's 1.4 height leaves 0.1 free above and
        // below it.
        K::mPanel(scene, "TripBack", t, {0.0f, -1.2f, 0.05f}, {5.2f, 1.6f}, K::cPANEL_LIGHT, K::cLAYER_SCREEN + 1);
        decision->txtTripReport = K::mText(scene, "Trip", t, {0.0f, -1.2f, 0.0f}, "", 0.32f, K::cPAPER, K::cLAYER_SCREEN + 3,
                                           {4.9f, 1.4f});
        // The question drops from above and the answers rise from below, each on its own pivot. At
        // rest the top panel ends at 1.9 - 2.15 = -0.25 and the buttons begin at -1.3 + 0.5 =
        // -0.8, so they do not overlap.
        clMenuPositionComponent* bottom = pivot(scene, "Bottom", node, {0.0f, -1.3f, 0.0f}, {0.0f, -9.0f, 0.0f});
        engine::Node* b = &bottom->node();
        // The notification strings carry the same names as the manager's two handlers, so a rename
        // must cover both. At 2.6 wide and centred on -1.4 and 1.4, the buttons leave a gap of 0.2
        // between them.
        decision->tcBtnYes = K::mButton(scene, "Yes", b, {-1.4f, 0.0f, 0.0f}, {2.6f, 1.0f}, L::mGet(L::cLST_BTN_YES), K::cMOSS,
                                        "NTF_BTN_DECISION_YES", K::cLAYER_SCREEN + 2);
        decision->tcBtnNo = K::mButton(scene, "No", b, {1.4f, 0.0f, 0.0f}, {2.6f, 1.0f}, L::mGet(L::cLST_BTN_NO), K::cRUST,
                                       "NTF_BTN_DECISION_NO", K::cLAYER_SCREEN + 2);
        // Asleep until the panel is asked for.
        decision->tcBtnYes->isInputEnabled = false;
        decision->tcBtnNo->isInputEnabled = false;
        // Sits below the buttons, whose lower edge is at -0.5. It is built empty and without a
        // width limit, so the text put in later is not shrunk here.
        decision->txtKeysHint = label(scene, "KeysHint", b, {0.0f, -0.75f, 0.0f}, "", 0.26f, 2);
        decision->topPivot = top;
        decision->bottomPivot = bottom;
        return node;
    });
}
