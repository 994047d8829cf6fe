// Touch elements under scripted fingers: press and lift, slide off, slide on, one-frame taps,
// lifts of fingers that came down elsewhere, cancelled touches, input switched off mid-press,
// posted data and the press sound; and a popup's button over a screen's.
#include "ui/menu_touch_component.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/recording_audio.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_text.h"

#include <optional>
#include <string>
#include <vector>

#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "flow/templates.h"
#include "screens/popups/popup_message.h"
#include "services/sound_manager.h"
#include "test_support.h"
#include "ui/menu_camera.h"
#include "ui/popup_manager.h"

namespace {

using Phase = engine::TouchPhase;

// Writes down every notification it hears, with its data.
class Listener final : public engine::Component {
public:
    // A null message, or one of another type, makes the cast give null, so only the name is
    // written. With data the line is the name, then both string keys and the number of entries: a
    // touch whose first key is "popup_7" and whose second is empty reads "NTF_T_UP [popup_7||2]".
    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        std::string line(name);
        if (const auto* n = dynamic_cast<const clNotification*>(message); n && !n->pData.empty()) {
            line += " [" + n->mGetString(clMenuTouchComponent::HASHTABLE_STR) + "|" +
                    n->mGetString(clMenuTouchComponent::HASHTABLE_STR2) + "|" + std::to_string(n->pData.size()) + "]";
        }
        heard.push_back(line);
        return true;
    }
    // Kept in order of arrival and never emptied by the listener itself, so a test that plays
    // several scripts either clears it between them or expects the whole run.
    std::vector<std::string> heard;
};

// One frame of the first finger: a phase at a place, or no finger at all.
struct Frame {
    // Left empty, the frame hands the input an empty touch list, and onElement then has no effect.
    std::optional<Phase> phase;
    bool onElement = true;
};

class TouchComponentTest : public test::RuntimeTest {
protected:
    // The element: a 2 x 1 box in front of an orthographic menu camera at the origin.
    void build(bool withCamera = true) {
        // Left out only for the test of an element that finds no menu camera.
        if (withCamera) {
            engine::Node* eye = scene().createNode("MenuCamera");
            auto* camera = eye->addComponent<engine::Camera>();
            camera->projection = engine::Camera::Projection::Orthographic;
            camera->orthographicSize = 5.0f;
            eye->addComponent<clMenuCamera>();
        }
        engine::Node* soundNode = scene().createNode("Sound");
        clGameRefs::pSoundManager = soundNode->addComponent<clSoundManager>();
        engine::Node* node = scene().createNode("Button");
        node->transform().setLocalPosition({0.0f, 0.0f, 10.0f});
        collider = node->addComponent<engine::BoxCollider>();
        collider->size = {2.0f, 1.0f, 0.2f};
        // The overlap queries in these tests ask for this layer, so a box on another one would not
        // be found by them.
        collider->layer = clMenuTouchComponent::cMENU_LAYER;
        touch = node->addComponent<clMenuTouchComponent>();
        touch->touchDownNotification = "NTF_T_DOWN";
        touch->touchUpNotification = "NTF_T_UP";
        touch->touchDownSoundID = 7;
        listener = scene().createNode("Listener")->addComponent<Listener>();
        clNotificationCenter::AddObserver(listener, "NTF_T_DOWN");
        clNotificationCenter::AddObserver(listener, "NTF_T_UP");
        // The source stays installed for the whole test and reads the member `next` on each call,
        // so a script only has to change `next` before a step. A new Touch is built each time with
        // just its phase and position set; its other fields keep their defaults from frame to
        // frame, as for one and the same finger.
        rt().setInputSource([this](engine::Input& input) {
            std::vector<engine::Touch> touches;
            if (next.phase) {
                engine::Touch t;
                t.phase = *next.phase;
                // Screen centre is the element's centre; 200 px up is well clear of it.
                t.position = next.onElement ? engine::Vec2{270.0f, 480.0f} : engine::Vec2{270.0f, 680.0f};
                touches.push_back(t);
            }
            // Called with an empty list too, so that a frame without a phase takes the previous
            // frame's finger away.
            input.setTouches(touches);
        });
    }
    // Runs exactly one step for each entry. Clearing `next` at the end runs no step of its own, so
    // the element stays as the last scripted frame left it. A script that needs the element to
    // notice that the finger has gone must end with an empty frame; one that wants to look at a
    // held press simply stops early.
    void play(const std::vector<Frame>& frames) {
        for (const Frame& f : frames) {
            next = f;
            step();
        }
        next = {};
    }
    Frame next;
    engine::BoxCollider* collider = nullptr;
    clMenuTouchComponent* touch = nullptr;
    Listener* listener = nullptr;
};

TEST_F(TouchComponentTest, ScriptedFingersPostDownAndUpAsAPlayerExpects) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        V heard;
    };
    const Frame none{};
    // All the cases share one element, so each script ends with an empty frame to bring it back to
    // rest for the next. Two of them show the element a finger for the first time in its Ended
    // phase, with opposite results: a finger never seen before is a whole tap and posts both down
    // and up, while one already seen elsewhere posts nothing.
    const Case cases[] = {
        {"press and lift on it", {{Phase::Began}, {Phase::Stationary}, {Phase::Ended}, none}, V{"NTF_T_DOWN", "NTF_T_UP"}},
        {"press, slide off, lift", {{Phase::Began}, {Phase::Moved, false}, {Phase::Ended, false}, none}, V{"NTF_T_DOWN"}},
        {"slide on, lift", {{Phase::Began, false}, {Phase::Moved, true}, {Phase::Ended, true}, none}, V{"NTF_T_DOWN", "NTF_T_UP"}},
        {"one-frame tap", {{Phase::Ended}, none, none}, V{"NTF_T_DOWN", "NTF_T_UP"}},
        {"cancelled", {{Phase::Began}, {Phase::Canceled}, none}, V{"NTF_T_DOWN"}},
        {"elsewhere", {{Phase::Began, false}, {Phase::Ended, false}, none}, V{}},
        // Down elsewhere, lifted over it on the first frame it is seen there: no press.
        {"lifted over it from elsewhere", {{Phase::Began, false}, {Phase::Stationary, false}, {Phase::Ended}, none}, V{}},
    };
    build();
    // An idle frame, so that the first case starts as the later ones do, just after a frame
    // without a finger.
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener->heard.clear();
        play(c.frames);
        // Comparing the whole list also checks order and repeats: the Stationary frame of "press
        // and lift on it" must not add a second NTF_T_DOWN.
        EXPECT_EQ(listener->heard, c.heard);
        // The finger has gone: the element is back to its own size.
        EXPECT_FALSE(touch->isRollOverStateOn);
        EXPECT_EQ(touch->transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
    }
}

TEST_F(TouchComponentTest, RestingFingerEnlargesTheElementATenth) {
    build();
    // The script stops with the finger still down, so the checks below see the held state.
    play({{Phase::Began}, {Phase::Stationary}});
    EXPECT_TRUE(touch->isRollOverStateOn);
    const engine::Vec3 s = touch->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 1.1f);
    EXPECT_FLOAT_EQ(s.y, 1.1f);
    // The touch came in at pixel (270, 480) and is stored as about (0, 0), so lastTouchPosition is
    // in world units, not in pixels.
    EXPECT_NEAR(touch->lastTouchPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(touch->lastTouchPosition.y, 0.0f, 1e-3f);
}

TEST_F(TouchComponentTest, InputSwitchedOffMidPressDropsThePressWithoutARelease) {
    build();
    play({{Phase::Began}, {Phase::Stationary}});
    ASSERT_TRUE(touch->isRollOverStateOn);
    // No step runs between this call and the checks after it: the roll-over, the scale and the
    // collider must all change within the call, without waiting for the next frame.
    touch->SetInputEnabled(false);
    EXPECT_FALSE(touch->isRollOverStateOn);
    EXPECT_EQ(touch->transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(collider->enabled());
    // A disabled collider is left out of the overlap query, so the element cannot be found under a
    // finger while its input is off.
    EXPECT_EQ(engine::physics().overlapPoint2D({0.0f, 0.0f}, clMenuTouchComponent::cMENU_LAYER), nullptr);
    // The finger lifts while disabled, input comes back, and a later touch lands elsewhere:
    // nothing of the dropped press may post.
    play({{Phase::Stationary}, {Phase::Ended}, {}});
    // Goes back to the state from before SetInputEnabled(false), which was enabled, and brings the
    // collider back with it.
    touch->RestorePreviousInputState();
    EXPECT_TRUE(touch->isInputEnabled);
    EXPECT_TRUE(collider->enabled());
    play({{Phase::Began, false}, {Phase::Ended, false}, {}});
    // The single entry is from the first press. An NTF_T_UP here would mean that the dropped press
    // was remembered, either through the lift made while disabled or through the later touch
    // elsewhere.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"NTF_T_DOWN"});
}

// Three one-frame taps, each adding a down and an up to the same list. With no first key the
// notifications carry no data at all. With "popup_7" set they carry two entries even though the
// second string is still empty, hence "[popup_7||2]"; setting the second changes only its text,
// not the count.
TEST_F(TouchComponentTest, PostedDataCarriesBothKeysOnlyWhenTheFirstIsSet) {
    build();
    step();
    play({{Phase::Ended}, {}});
    touch->touchNotificationHash = "popup_7";
    play({{Phase::Ended}, {}});
    touch->touchNotificationHash2 = "yes";
    play({{Phase::Ended}, {}});
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"NTF_T_DOWN", "NTF_T_UP", "NTF_T_DOWN [popup_7||2]",
                                                         "NTF_T_UP [popup_7||2]", "NTF_T_DOWN [popup_7|yes|2]",
                                                         "NTF_T_UP [popup_7|yes|2]"}));
}

TEST_F(TouchComponentTest, EachPressPlaysItsSoundOnceUnlessSwitchedOff) {
    build();
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    // Loading goes on over repeated calls until one returns true, so it has to finish before a
    // press can be expected to play its clip.
    while (!sound->mLoadAudio()) {
    }
    // Presses heard through the sound output: plays of effect 7's clip.
    auto& audio = static_cast<engine::backends::headless::RecordingAudio&>(rt().audio());
    // Counts over the whole recording on every call, so the numbers are running totals: 1 after
    // the first press, and still 1 after a silent one. A result of 0 from find means that the
    // clip's name begins with the prefix, and each match adds one to the count.
    auto presses = [&audio] {
        int count = 0;
        for (const auto& call : audio.calls()) count += call.what == "play" && call.clip.find("Sounds/07_") == 0;
        return count;
    };
    // The finger is held for two more frames, which must not play the sound again.
    play({{Phase::Began}, {Phase::Stationary}, {Phase::Stationary}, {Phase::Ended}, {}});
    EXPECT_EQ(presses(), 1);
    touch->soundOnTouchDown = false;
    play({{Phase::Ended}, {}});
    EXPECT_EQ(presses(), 1);
    // This switch stops the notifications themselves, where soundOnTouchDown stopped only the
    // sound. The list is cleared first because the taps above did post.
    touch->touchEventsEnabled = false;
    listener->heard.clear();
    play({{Phase::Ended}, {}});
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(TouchComponentTest, WithoutACameraTheElementStaysInertAndSaysSo) {
    build(false);
    play({{Phase::Began}, {Phase::Ended}, {}});
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_FALSE(touch->isRollOverStateOn);
    // Three frames were played, so a count of one also shows that the missing camera is not
    // reported again on each frame.
    EXPECT_EQ(log().errorCount(), 1);
    bool said = false;
    for (const std::string& line : log().lines()) said = said || line.find("No Menu Camera Found!") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace

namespace {

// A popup open over a screen's button, the popup made first as the menu manager makes its
// popup layer before any screen: the lift that presses the popup's button closes the popup,
// and that same lift must press nothing left uncovered behind it.
class PopupOverButtonTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        registerGameTemplates(rt().templates());
        engine::Node* eye = scene().createNode("MenuCamera");
        camera = eye->addComponent<engine::Camera>();
        camera->projection = engine::Camera::Projection::Orthographic;
        camera->orthographicSize = 5.0f;
        eye->addComponent<clMenuCamera>();
        popups = scene().createNode("PopupManager")->addComponent<clPopupManager>();
        // A popup's type id is its index in this list, so the one name here has to stand where
        // POPUP_ID_OK_A points. The list is filled before Initialize.
        popups->pPopupDefinitions = {"OkA"};
        popups->Initialize();
        engine::Node* node = scene().createNode("ScreenButton");
        node->transform().setLocalPosition({0.0f, 0.0f, 10.0f});
        auto* collider = node->addComponent<engine::BoxCollider>();
        collider->size = {8.0f, 8.0f, 0.2f};  // wide: whatever lies under the popup's button
        collider->layer = clMenuTouchComponent::cMENU_LAYER;
        screenButton = node->addComponent<clMenuTouchComponent>();
        screenButton->touchDownNotification = "NTF_T_DOWN";
        screenButton->touchUpNotification = "NTF_T_UP";
        // No sound manager is made in this set-up, so the button is told to press without its
        // sound.
        screenButton->soundOnTouchDown = false;
        listener = scene().createNode("Listener")->addComponent<Listener>();
        // One listener hears all three names, so a stray press of the screen's button would show
        // up in the same list as the popup's answer.
        for (const char* name : {"NTF_T_DOWN", "NTF_T_UP", "NTF_TEST_RESULT"}) clNotificationCenter::AddObserver(listener, name);
        rt().setInputSource([this](engine::Input& input) {
            std::vector<engine::Touch> touches;
            if (phase) {
                engine::Touch t;
                t.phase = *phase;
                t.position = finger;
                touches.push_back(t);
            }
            input.setTouches(touches);
        });
        step();
    }
    // A popup with one button, settled in its place; the finger goes over that button.
    clMenuTouchComponent* openPopup() {
        const int id = popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, "", "message", "ok", "NTF_TEST_RESULT", false);
        auto* popup = dynamic_cast<clPopupOk*>(popups->GetPopupInstanceByID(id));
        if (!popup) return nullptr;
        steps(120);
        const engine::Vec3 at = camera->worldToScreen(popup->buttonA->transform().position());
        finger = {at.x, at.y};
        return popup->buttonA.get();
    }
    void play(const std::vector<std::optional<Phase>>& frames) {
        for (const auto& f : frames) {
            phase = f;
            step();
        }
        // Only the phase is cleared. The finger's position stays, so a later script touches the
        // same spot without opening a popup again.
        phase.reset();
    }
    engine::Camera* camera = nullptr;
    clPopupManager* popups = nullptr;
    clMenuTouchComponent* screenButton = nullptr;
    Listener* listener = nullptr;
    std::optional<Phase> phase;
    engine::Vec2 finger;
};

TEST_F(PopupOverButtonTest, TheLiftThatClosesThePopupPressesNothingBehindIt) {
    using V = std::vector<std::string>;
    // The empty frames after the lift give the uncovered screen button time to answer; a press
    // that came a frame late would still be heard.
    const std::vector<std::optional<Phase>> kPressAndLift = {Phase::Began, Phase::Stationary, Phase::Ended, std::nullopt,
                                                             std::nullopt};
    const std::vector<std::optional<Phase>> kOneFrameTap = {Phase::Ended, std::nullopt, std::nullopt};
    for (const auto* frames : {&kPressAndLift, &kOneFrameTap}) {
        SCOPED_TRACE(frames == &kOneFrameTap ? "one-frame tap" : "press and lift");
        listener->heard.clear();
        ASSERT_NE(openPopup(), nullptr);
        play(*frames);
        EXPECT_EQ(popups->mOpenCount(), 0);
        // The popup's answer carries one entry, under neither of the two touch keys, so both
        // strings print empty: "[||1]". The absence of NTF_T_DOWN and NTF_T_UP is the point of the
        // test.
        EXPECT_EQ(listener->heard, V{"NTF_TEST_RESULT [||1]"});  // the popup answered
        EXPECT_FALSE(screenButton->isRollOverStateOn);
    }
    // With the popup gone, the same tap presses the screen's button.
    listener->heard.clear();
    // The finger is still where the popup's button was, and the wide box of the screen's button
    // covers that spot. This shows that the silence before came from the popup and not from a
    // button out of reach.
    play(kOneFrameTap);
    EXPECT_EQ(listener->heard, (V{"NTF_T_DOWN", "NTF_T_UP"}));
    play(kPressAndLift);
    EXPECT_EQ(listener->heard, (V{"NTF_T_DOWN", "NTF_T_UP", "NTF_T_DOWN", "NTF_T_UP"}));
}

// Two elements laid over each other: the front one (nearer the camera) takes the finger.
TEST(FrontElement, TheNearerOfTwoOverlappingBoxesAnswers) {
    resetGameStatics();
    engine::Runtime runtime;
    auto box = [&](const char* name, float z) {
        engine::Node* node = runtime.scene().createNode(name);
        node->transform().setLocalPosition({0.0f, 0.0f, z});
        auto* collider = node->addComponent<engine::BoxCollider>();
        collider->size = {2.0f, 2.0f, 0.1f};
        collider->layer = clMenuTouchComponent::cMENU_LAYER;
        return collider;
    };
    engine::BoxCollider* back = box("Back", 10.0f);
    engine::BoxCollider* front = box("Front", 6.0f);
    EXPECT_EQ(engine::physics().overlapPoint2D({0.0f, 0.0f}, clMenuTouchComponent::cMENU_LAYER), front);
    front->setEnabled(false);
    EXPECT_EQ(engine::physics().overlapPoint2D({0.0f, 0.0f}, clMenuTouchComponent::cMENU_LAYER), back);
    resetGameStatics();
}

}  // namespace

namespace {

// The desktop's mouse resting on a button draws it rolled over and posts nothing.
TEST(Hover, TheRestingMouseRollsTheButtonOverWithoutPressingIt) {
    resetGameStatics();
    engine::Runtime runtime;
    engine::Node* eye = runtime.scene().createNode("MenuCamera");
    auto* camera = eye->addComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = 5.0f;
    eye->addComponent<clMenuCamera>();
    engine::Node* node = runtime.scene().createNode("Button");
    node->transform().setLocalPosition({0.0f, 0.0f, 10.0f});
    auto* collider = node->addComponent<engine::BoxCollider>();
    collider->size = {2.0f, 1.0f, 0.2f};
    collider->layer = clMenuTouchComponent::cMENU_LAYER;
    auto* touch = node->addComponent<clMenuTouchComponent>();
    touch->touchUpNotification = "NTF_T_UP";
    touch->soundOnTouchDown = false;
    auto* listener = runtime.scene().createNode("Listener")->addComponent<Listener>();
    clNotificationCenter::AddObserver(listener, "NTF_T_UP");
    std::optional<engine::Vec2> pointer;
    // Reads `pointer` by reference on each step. While it is empty the input is told that there is
    // no pointer, and the position passed along is just a default. No touches are set, so any
    // roll-over comes from the pointer alone.
    runtime.setInputSource([&](engine::Input& input) {
        input.setPointer(pointer.has_value(), pointer.value_or(engine::Vec2{}));
    });
    runtime.step(1.0 / 60.0);
    pointer = engine::Vec2{270.0f, 480.0f};  // over it
    runtime.step(1.0 / 60.0);
    EXPECT_TRUE(touch->isHoverOn);
    // The same enlargement by a tenth as under a resting finger.
    EXPECT_FLOAT_EQ(node->transform().localScale().x, 1.1f);
    pointer = engine::Vec2{270.0f, 800.0f};  // off it
    runtime.step(1.0 / 60.0);
    EXPECT_FALSE(touch->isHoverOn);
    EXPECT_FLOAT_EQ(node->transform().localScale().x, 1.0f);
    // The mouse has now rested on the button, moved off it and vanished; none of the three may
    // count as a lift, so the list must still be empty.
    pointer.reset();
    runtime.step(1.0 / 60.0);
    EXPECT_TRUE(listener->heard.empty());
    // And Enter's tap posts what a finger's would.
    touch->mTap();
    // mTap posts within the call, with no step needed. Only the up notification was given a name
    // here, and it is the only one observed, so it is the only entry.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"NTF_T_UP"}));
    resetGameStatics();
}

}  // namespace
