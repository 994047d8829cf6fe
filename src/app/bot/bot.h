// The built-in player for headless runs: it reads the road ahead (what stands where, how soon
// it arrives), picks the safest place across the road like a careful player, and steers there
// with the same finger a player uses, through the runtime's input source. It fights like one
// too: it crouches with the HUD's toggle to throw a grenade into a crowd it can reach or to
// take the gun that suits what is coming, and it goes for crates when nothing would catch it
// while it opens one.
#pragma once

#include "app/bot/bot_menus.h"
#include "app/bot/bot_road_view.h"
#include "app/bot/bot_tutorial.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/input.h"

class clJumper;
class clMenuTouchComponent;

namespace app {

class Bot {
public:
    // What the bot crouches for.
    enum class Choice { None, Grenade, Weapon, AirStrike };

    // Called as the runtime's input source, once per frame before the scene updates.
    void operator()(engine::Input& input);
    float target() const { return target_; }
    // Times it crouched for a grenade and for another gun this run.
    int grenadesLaunched() const { return grenadesLaunched_; }
    int weaponChanges() const { return weaponChanges_; }

    // How far ahead the bot looks, in road units.
    static constexpr float kLookAhead = 60.0f;
    // Where the finger rests on the screen when it touches down (pixels).
    static constexpr float kFingerX = 270.0f;
    static constexpr float kFingerY = 240.0f;
    // A grenade is worth its place only among at least this many zombies.
    static constexpr int kCrowd = 3;
    // With this many live zombies ahead, two in the blast are worth a grenade too.
    static constexpr int kHorde = 6;
    // Seconds between two changes of gun: each change keeps the gun quiet for a while.
    static constexpr float kChangeInterval = 2.0f;

    // The road as the bot last read it, and the checks it crouches on (public for its tests).
    const RoadView& view() const { return view_; }
    // Nothing deadly reaches the runner while it crouches and gets going again.
    bool safeToCrouch(const clJumper& runner) const;
    // Live zombies a grenade thrown now would catch in its blast.
    int grenadeCatch(const clJumper& runner) const;
    // Seconds before a thing ahead reaches the runner's depth, as the steering counts them.
    static float arrival(const RoadThing& thing, float roadSpeed);
    // The gun it wants in hand now (a weapon id), -1 when none has ammunition.
    int wantedWeapon(const clJumper& runner) const;

private:
    // Where each live zombie will stand when a grenade thrown now lands.
    void predictLandings(const clJumper& runner);
    // Live zombies whose landing-time places lie within `reach` of a blast at (handX, landZ).
    int catchAt(float handX, float landZ, float reach) const;
    static float blastReach(const clJumper& runner);
    // A crowd in the blast is worth a grenade; so are two out of a horde the gun cannot hold.
    static bool worthAGrenade(int caught, int coming);
    float chooseTarget(float runnerX) const;
    void fight(clJumper& runner);
    // Presses the HUD's weapon toggle: the steering finger lifts for a frame first, so the
    // press is a touch of its own and not a drag across the screen.
    void pressToggle(clJumper& runner, engine::Input& input);
    void actCrouched(clJumper& runner, engine::Input& input);
    // Taps a HUD button once it takes presses: down one frame, up the next.
    bool tapButton(const clMenuTouchComponent* button, engine::Input& input);
    // At a crate: taps away from the panel's buttons, one tap every two frames.
    void pumpCrate(engine::Input& input);
    // At the end of a trip: taps YES once the prompt takes answers.
    void answerPrompt(engine::Input& input);
    void steer(clJumper& runner, engine::Input& input);
    // The tutorial run: the lesson's gesture, else steering (and no crouch of its own).
    void followLesson(clJumper& runner, const clTutorial& lesson, engine::Input& input);
    // One stroke of the finger in progress: frame by frame down, along, up.
    void stroke(engine::Input& input);
    engine::backends::headless::FingerFeed finger_;
    BotMenus menus_;  // between trips
    RoadView view_;
    std::array<engine::Vec3, 512> landings_{};
    std::size_t landingCount_ = 0;
    const clJumper* runner_ = nullptr;  // while steering
    float target_ = 5.0f;
    engine::Vec2 down_{kFingerX, kFingerY};
    Choice choice_ = Choice::None;
    int choiceWeapon_ = -1;
    int toggleFrames_ = 0;
    // 1: lifting the steering finger, 2: pressing the toggle, 3: holding it until the runner
    // crouches, 0: not pressing it.
    int toggleStage_ = 0;
    bool tapDown_ = false;  // a HUD button is being tapped
    // The gun in hand as the steering sees it (no reach when it has no ammunition).
    struct GunReach {
        float detectX = 0.0f, detectZ = 0.0f, muzzleX = 0.0f, muzzleZ = 0.0f;
        float damagePerSecond = 0.0f;
    };
    GunReach gun_;  // frames since the toggle was posted
    float sinceChange_ = kChangeInterval;
    float sinceThrow_ = 100.0f;  // seconds since the last grenade was picked
    int grenadesLaunched_ = 0;
    int weaponChanges_ = 0;
    BotTutorial tutorial_;
    BotTutorial::Gesture stroke_ = BotTutorial::Gesture::None;
    int strokeFrame_ = 0;
    // A place the lesson wants the runner at (NaN: none, steer freely).
    bool lessonPlace_ = false;
    float lessonX_ = 0.0f;
};

}  // namespace app
