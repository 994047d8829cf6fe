#include "app/bot/bot.h"

#include <algorithm>
#include <cmath>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/time.h"
#include "progression/loot_manager.h"
#include "progression/risk_decision_manager.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/left_arm.h"
#include "run/player_hud.h"
#include "run/road/road_manager.h"
#include "run/throwable.h"
#include "run/tutorial.h"
#include "run/weapon.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace app {

namespace {
using Kind = RoadThing::Kind;

constexpr float kRunnerHalfWidth = 0.7f;
constexpr float kSidewaysSpeed = clJumper::cMAX_DELTA_X * 60.0f;  // units per second at full finger
// How far ahead the steering weighs what it sees.
constexpr float kSteerAhead = 45.0f;
// From the choice to the tap on the weapon panel: the frames of the toggle, then the panel
// sliding in until its buttons take a press (11 frames), then the tap.
constexpr float kPanelTime = 0.28f;
// A crouch stands the road still about this long: the panel's time and the half second the
// runner waits after the tap before it gets up.
constexpr float kCrouchStill = kPanelTime + 0.5f;
// After getting up the runner needs this long to steer clear of anything in its way.
constexpr float kRecover = 0.9f;
// The throw clip lets go of the grenade this long after the choice.
constexpr float kThrowRelease = 0.5f;
constexpr float kThrowDistance = 45.0f;
// Blast reach the bot trusts: the grenade's radius less this, for the guesses in its sums.
constexpr float kBlastMargin = 1.5f;
// A toggle the runner did not take (it tripped meanwhile) is given up after this many frames.
constexpr int kToggleFrames = 4;
// Seconds to spare for a kill: the shots' flight, and the gun turning to the next one.
constexpr float kKillMargin = 0.0f;
// Zombies further to the side than this are not counted against the gun's time.
constexpr float kQueueSide = 10.0f;
// Pistol rounds left when it hands over to the machine gun.
constexpr int kPistolReserve = 4;
// How much a throwing spot draws the runner: less than any hazard near the way.
constexpr float kGrenadeSpotPull = 2.0f;
// Where the gun's barrel sits from the runner, before the weapon's own muzzle offset.
constexpr engine::Vec3 kMuzzle{0.45f, 0.0f, 0.2f};

float roadSpeed() { return std::max(1.0f, -clRoadManager::cDEFAULT_ROAD_SCROLL_SPEED * clEngine::scrollFactor); }

clEngine* currentRun() { return clGameRefs::pEngine.pScript.get(); }

int ammoOf(int weapon) {
    const int* ammo = clWeapon::mAmmoOf(weapon);
    return ammo ? *ammo : 0;
}

// Where the menu camera shows a HUD element, in screen pixels.
bool screenOf(const engine::Node& node, engine::Vec2& out) {
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    const engine::Camera* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    if (!camera) return false;
    const engine::Vec3 at = camera->worldToScreen(node.transform().position());
    out = {at.x, at.y};
    return true;
}

// The HUD button that picks a runner's weapon id.
int hudIdOf(int weapon) {
    for (int id = 0; id < clPlayerHud::cHUD_WEAPON_COUNT; ++id) {
        if (clPlayerHud::mRunnerWeaponOf(id) == weapon) return id;
    }
    return -1;
}

engine::Vec3 handOf(const clJumper& runner) {
    if (const clLeftArm* arm = runner.leftArm.get()) {
        if (const engine::Node* hand = arm->handTransform.get()) return hand->transform().position();
    }
    return runner.transform().position();
}
}  // namespace

bool Bot::safeToCrouch(const clJumper& runner) const {
    const engine::Vec3 me = runner.transform().position();
    for (const RoadThing& t : view_.things()) {
        // What kills, and what trips the runner into what kills.
        if (!t.deadly && t.kind != Kind::Hazard) continue;
        if (t.slot == clEnemyFactory::cENEMY_J) continue;  // the tank ride carries, it does not hurt
        bool reaches = false;
        // A walking zombie turns after the runner: give it a wider berth than a still hazard.
        const float berth = t.kind == Kind::Zombie ? 3.0f : 0.8f;
        RoadView::follow(t, kCrouchStill + kRecover, kCrouchStill, roadSpeed(), me, [&](float, const engine::Vec3& p) {
            reaches = std::fabs(p.x - me.x) < t.halfWidth + kRunnerHalfWidth + berth && p.z - me.z < t.halfDepth + 1.5f &&
                      p.z - me.z > -t.halfDepth - 1.0f;
            return reaches;
        });
        if (reaches) return false;
    }
    return true;
}

float Bot::blastReach(const clJumper& runner) {
    const float radius = clWeapon::mLevelEntry(clWeapon::cMETA_ID_WEAPON_GRENADE, clWeapon::weaponLevel.grenadeLevel).damage;
    // The blast reaches from the grenade's height down to the zombies' feet.
    const float height = handOf(runner).y;
    return std::sqrt(std::max(0.0f, radius * radius - height * height)) - kBlastMargin;
}

void Bot::predictLandings(const clJumper& runner) {
    const engine::Vec3 me = runner.transform().position();
    const float landing = kPanelTime + kThrowRelease + clThrowable::cFLIGHT_TIME / std::max(0.1f, clEngine::scrollFactor);
    landingCount_ = 0;
    for (const RoadThing& t : view_.things()) {
        if (t.kind != Kind::Zombie || !t.deadly || landingCount_ >= landings_.size()) continue;
        landings_[landingCount_++] = RoadView::predict(t, landing, kCrouchStill, roadSpeed(), me);
    }
}

int Bot::catchAt(float handX, float landZ, float reach) const {
    int caught = 0;
    for (std::size_t i = 0; i < landingCount_; ++i) {
        const float dx = landings_[i].x - handX, dz = landings_[i].z - landZ;
        if (dx * dx + dz * dz <= reach * reach) ++caught;
    }
    return caught;
}

bool Bot::worthAGrenade(int caught, int coming) { return caught >= kCrowd || (caught >= 2 && coming >= kHorde); }

int Bot::grenadeCatch(const clJumper& runner) const {
    const engine::Vec3 hand = handOf(runner);
    return catchAt(hand.x, hand.z + kThrowDistance, blastReach(runner));
}

int Bot::wantedWeapon(const clJumper& runner) const {
    const clWeapon* gun = runner.weapon.get();
    const int current = gun ? gun->currentWeaponIndex : -1;
    const int machineGun = ammoOf(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
    const int shotgun = ammoOf(clWeapon::cWEAPON_ID_SHOTGUN);
    const int pistol = ammoOf(clWeapon::cWEAPON_ID_PISTOL);
    // A pack closing in on the runner's lane is what the shotgun's spread is for; the gun keeps
    // it while zombies are still in front.
    const float x = runner.transform().position().x;
    int pack = 0, ahead = 0;
    for (const RoadThing& t : view_.things()) {
        if (t.kind != Kind::Zombie || !t.deadly || std::fabs(t.position.x - x) > 3.5f) continue;
        if (t.position.z > 0.0f && t.position.z < kSteerAhead) ++ahead;
        if (t.position.z > 15.0f && t.position.z < 40.0f) ++pack;
    }
    if (shotgun > 0 && (pack >= kCrowd || (current == clWeapon::cWEAPON_ID_SHOTGUN && ahead > 0))) {
        return clWeapon::cWEAPON_ID_SHOTGUN;
    }
    // A pistol round drops a plain zombie, the machine gun needs four: the pistol while it
    // lasts, the machine gun after. The change is made before the pistol is dry, since it
    // waits for a moment with nothing walking up, and an empty gun cannot make one.
    if (pistol > (machineGun > 0 ? kPistolReserve : 0)) return clWeapon::cWEAPON_ID_PISTOL;
    if (machineGun > 0) return clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1;
    if (shotgun > 0) return clWeapon::cWEAPON_ID_SHOTGUN;
    return -1;
}

float Bot::arrival(const RoadThing& thing, float roadSpeed) {
    // A walker that has sensed the runner closes at its own pace on top of the road's: it is
    // in the way of a crossing sooner than the road alone brings it.
    const float closing = thing.kind == Kind::Zombie && thing.deadly && thing.sensed ? thing.walkSpeed : 0.0f;
    return std::max(0.0f, thing.position.z) / (roadSpeed + closing);
}

float Bot::chooseTarget(float runnerX) const {
    // What is on the road ahead, weighed for steering.
    struct Seen {
        float x, z, halfWidth, weight, arrival;
        int kind;  // 0 keep clear, 1 zombie the gun drops, 2 pickup
        bool isCrate, crateSafe, isZombie;
    };
    std::array<Seen, 512> seen;
    std::size_t count = 0;
    const auto things = view_.things();
    // One gun drops one zombie at a time: in the order they arrive, each waits for those before
    // it. One it cannot drop before it walks up is kept clear of, like a barrel.
    struct Queued {
        float arrival, kill;
        std::size_t index;
    };
    std::array<Queued, 512> queue;
    std::array<bool, 512> dropped{};
    std::size_t queued = 0;
    for (std::size_t i = 0; i < things.size() && i < queue.size(); ++i) {
        const RoadThing& t = things[i];
        if (t.kind != Kind::Zombie || !t.deadly || t.position.z > kSteerAhead || gun_.damagePerSecond <= 0.0f) continue;
        // Those far to the side never come to the gun: they need none of its time.
        if (std::fabs(t.position.x - runnerX) > kQueueSide) {
            queue[queued++] = {0.0f, 0.0f, i};
            continue;
        }
        queue[queued++] = {std::max(0.0f, t.position.z) / (roadSpeed() + t.walkSpeed), t.life / gun_.damagePerSecond, i};
    }
    std::sort(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(queued),
              [](const Queued& a, const Queued& b) { return a.arrival < b.arrival; });
    float busy = 0.0f;
    for (std::size_t q = 0; q < queued; ++q) {
        if (queue[q].kill == 0.0f && queue[q].arrival == 0.0f) {
            // Off to the side: judged alone, as it has the gun to itself.
            const RoadThing& t = things[queue[q].index];
            dropped[queue[q].index] =
                t.life / gun_.damagePerSecond < std::max(0.0f, t.position.z) / (roadSpeed() + t.walkSpeed) - kKillMargin;
            continue;
        }
        const float done = busy + queue[q].kill;
        if (done < queue[q].arrival - kKillMargin) {
            dropped[queue[q].index] = true;
            busy = done;
        }
    }
    for (std::size_t i = 0; i < things.size(); ++i) {
        const RoadThing& t = things[i];
        if (t.position.z > kSteerAhead || count >= seen.size()) continue;
        int kind = -1;
        if (t.kind == Kind::Hazard) kind = 0;
        if (t.kind == Kind::Zombie && t.deadly) kind = i < dropped.size() && dropped[i] ? 1 : 0;
        if (t.kind == Kind::Crate || t.kind == Kind::Box) kind = 2;
        if (kind < 0) continue;
        // A zombie walks at the runner: keep well clear of one the gun will not stop in time.
        const float margin = t.kind == Kind::Zombie && kind == 0 ? 2.5f : 0.4f;
        Seen s{t.position.x, t.position.z, t.halfWidth + kRunnerHalfWidth + margin,
               1.0f / (1.0f + 0.15f * std::max(0.0f, t.position.z)), arrival(t, roadSpeed()), kind,
               t.kind == Kind::Crate, true, t.kind == Kind::Zombie && t.deadly};
        if (s.isCrate) {
            // Opening a crate stands the runner still: only when no live zombie would sense it
            // and walk up meanwhile.
            for (const RoadThing& z : things) {
                if (z.kind == Kind::Zombie && z.deadly && z.position.z - t.position.z < z.senseRange + 2.0f) s.crateSafe = false;
            }
        }
        seen[count++] = s;
    }
    float best = runnerX;
    float bestCost = 1e9f;
    const bool aimGrenades = clWeapon::ammoBuffer.grenadesAmmo > 0 && runner_;
    const engine::Vec3 handOffset =
        runner_ ? handOf(*runner_) - runner_->transform().position() + engine::Vec3{0, 0, kThrowDistance} : engine::Vec3{};
    const float reach = runner_ ? blastReach(*runner_) : 0.0f;
    // Candidate places across the road, half a unit apart.
    for (float x = clJumper::cPLAYER_MIN_X; x <= clJumper::cPLAYER_MAX_X + 1e-3f; x += 0.5f) {
        const float travel = std::fabs(x - runnerX) / kSidewaysSpeed;  // seconds to get there
        const float lo = std::min(runnerX, x), hi = std::max(runnerX, x);
        float cost = 0.02f * std::fabs(x - runnerX);
        for (std::size_t i = 0; i < count; ++i) {
            const Seen& o = seen[i];
            const bool atTarget = std::fabs(o.x - x) < o.halfWidth;
            // On the way there: between here and the target when it arrives before we are past it.
            bool onTheWay = o.arrival < travel && o.x > lo - o.halfWidth && o.x < hi + o.halfWidth;
            if (o.z < 1.0f) {
                // Beside the runner already: only a move towards it runs into it.
                const float move = x - runnerX, side = o.x - runnerX;
                onTheWay = move * side > 0.0f && (std::fabs(o.x - x) < o.halfWidth || std::fabs(side) < std::fabs(move));
            }
            if (o.kind == 0) {
                if (atTarget) cost += 100.0f * o.weight;
                if (onTheWay) cost += 60.0f * o.weight;
            } else if (o.kind == 1) {
                // A zombie the gun drops: step aside once it is close.
                if (o.z <= 9.0f) {
                    if (atTarget) cost += 60.0f * o.weight;
                    if (onTheWay) cost += 30.0f * o.weight;
                }
            } else if (o.isCrate && !o.crateSafe) {
                if (atTarget) cost += 50.0f * o.weight;
                if (onTheWay) cost += 25.0f * o.weight;
            } else if (atTarget && o.arrival >= travel) {
                // A crate or box still reachable in time draws the runner in; a crate is worth more.
                cost -= (o.isCrate ? 12.0f : 4.0f) * o.weight;
            }
        }
        // With a grenade in stock, a place from where one would land among a crowd draws the
        // runner over to throw it.
        if (aimGrenades && worthAGrenade(catchAt(x + handOffset.x, handOffset.z, reach), static_cast<int>(landingCount_))) {
            cost -= kGrenadeSpotPull;
        }
        // The gun fires at the nearest zombie within its reach: stand where it has one.
        if (gun_.detectX > 0.0f) {
            const Seen* aim = nullptr;
            for (std::size_t i = 0; i < count; ++i) {
                const Seen& o = seen[i];
                if (!o.isZombie || o.z <= gun_.muzzleZ || o.z - gun_.muzzleZ >= gun_.detectZ) continue;
                if (std::fabs(o.x - (x + gun_.muzzleX)) >= gun_.detectX - 0.3f) continue;
                if (!aim || o.z < aim->z) aim = &o;
            }
            if (aim) cost -= 8.0f * aim->weight;
        }
        // On ties the nearer place wins: no needless steering.
        if (cost < bestCost - 1e-4f || (std::fabs(cost - bestCost) <= 1e-4f && std::fabs(x - runnerX) < std::fabs(best - runnerX))) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

void Bot::fight(clJumper& runner) {
    if (choice_ != Choice::None) return;  // the toggle is being pressed
    // A grenade on its way: another crouch would stand the road still under its aim.
    if (sinceThrow_ < kThrowRelease + clThrowable::cFLIGHT_TIME / std::max(0.1f, clEngine::scrollFactor) + 0.1f) return;
    clWeapon* gun = runner.weapon.get();
    if (!gun) return;
    Choice choice = Choice::None;
    const int caught = clWeapon::ammoBuffer.grenadesAmmo > 0 ? grenadeCatch(runner) : 0;
    // An air strike from a power-up goes in as soon as zombies come within a grenade's reach.
    if (clEngine::airStrikesReady > 0 && grenadeCatch(runner) > 0) {
        choice = Choice::AirStrike;
    } else if (worthAGrenade(caught, static_cast<int>(landingCount_))) {
        choice = Choice::Grenade;
    } else {
        const int want = wantedWeapon(runner);
        const bool empty = ammoOf(gun->currentWeaponIndex) <= 0;
        if (want >= 0 && want != gun->currentWeaponIndex && (empty || sinceChange_ >= kChangeInterval)) {
            choice = Choice::Weapon;
            choiceWeapon_ = want;
        }
    }
    if (choice == Choice::None || !safeToCrouch(runner) || !runner.playerHud) return;
    choice_ = choice;
    toggleFrames_ = 0;
    toggleStage_ = finger_.isDown() ? 1 : 2;
}

void Bot::pressToggle(clJumper& runner, engine::Input& input) {
    clPlayerHud* hud = runner.playerHud.get();
    clMenuPositionComponent* pivot = hud ? hud->weaponSelectHudToggle.get() : nullptr;
    const clMenuTouchComponent* toggle = pivot ? pivot->node().getComponentInChildren<clMenuTouchComponent>() : nullptr;
    engine::Vec2 at;
    if (!toggle || !screenOf(toggle->node(), at) || toggleStage_ == 1) {
        finger_.release();
        toggleStage_ = toggle ? 2 : 0;
        if (!toggle) choice_ = Choice::None;
    } else if (toggleStage_ == 2) {
        finger_.press(at);
        toggleStage_ = 3;
        toggleFrames_ = 0;
    } else if (++toggleFrames_ > kToggleFrames) {
        // Held on the toggle: the runner crouches on the next frame unless it stumbled meanwhile.
        finger_.release();
        toggleStage_ = 0;
        choice_ = Choice::None;
    }
    finger_.write(input);
}

bool Bot::tapButton(const clMenuTouchComponent* button, engine::Input& input) {
    engine::Vec2 at;
    if (tapDown_) {
        // Lifted over the button: the release is the press.
        finger_.release();
        tapDown_ = false;
        finger_.write(input);
        return true;
    }
    if (button && button->isInputEnabled && screenOf(button->node(), at)) {
        finger_.press(at);
        tapDown_ = true;
    } else {
        finger_.release();
    }
    finger_.write(input);
    return false;
}

void Bot::actCrouched(clJumper& runner, engine::Input& input) {
    clPlayerHud* hud = runner.playerHud.get();
    // Already getting up, or the panel gone: nothing to press; the finger stays off the screen.
    if (runner.stopCrouchingRequestFlag || !hud || !hud->weaponSelectActive) {
        finger_.release();
        tapDown_ = false;
        finger_.write(input);
        return;
    }
    // The weapon panel's buttons: a weapon loads that gun for good, the grenade is thrown, and
    // either ends the crouch half a second later; cancel gets up sooner. A choice that no
    // longer stands (its ammunition ran out meanwhile) is cancelled.
    const clMenuTouchComponent* button = hud->cancelWeaponButton.get();
    int hudId = -1;
    if (choice_ == Choice::Grenade && clWeapon::ammoBuffer.grenadesAmmo > 0) hudId = clPlayerHud::cHUD_WEAPON_ID_GRENADE;
    if (choice_ == Choice::Weapon && ammoOf(choiceWeapon_) > 0) hudId = hudIdOf(choiceWeapon_);
    // In a lesson the panel offers one thing (the lesson's weapon, or the air strike): take it.
    if (BotTutorial::lesson()) {
        hudId = BotTutorial::offeredButton();
        if (hudId >= 0) button = hud->weaponSelectButtons[static_cast<std::size_t>(hudId)].get();
        if (tapButton(button, input)) choice_ = Choice::None;
        return;
    }
    // An air strike from a power-up is called in at the first opening of the panel.
    if (clMenuTouchComponent* strike = hud->airStrikeButton.get();
        clEngine::airStrikesReady > 0 && strike && strike->isInputEnabled) {
        if (tapButton(strike, input)) choice_ = Choice::None;
        return;
    }
    if (hudId >= 0) button = hud->weaponSelectButtons[static_cast<std::size_t>(hudId)].get();
    if (!tapButton(button, input)) return;
    if (hudId == clPlayerHud::cHUD_WEAPON_ID_GRENADE) {
        ++grenadesLaunched_;
        sinceThrow_ = 0.0f;
    } else if (hudId >= 0) {
        ++weaponChanges_;
        sinceChange_ = 0.0f;
    }
    choice_ = Choice::None;
}

void Bot::pumpCrate(engine::Input& input) {
    clEngine* run = currentRun();
    const clLootManager* loot = run ? run->lootManager.get() : nullptr;
    // Like a player, it starts tapping once it sees the panel in place.
    const clMenuPositionComponent* panel = loot ? loot->pivotMain.get() : nullptr;
    const bool inPlace = !panel || panel->IsNearEnough();
    if (loot && loot->currentState == clLootManager::cSTATE_ACTIVE && inPlace && !finger_.isDown()) {
        // High on the screen: clear of the panel and its buttons at the bottom.
        finger_.press({kFingerX, static_cast<float>(input.screenHeight()) * 0.8f});
    } else {
        finger_.release();
    }
    finger_.write(input);
}

void Bot::answerPrompt(engine::Input& input) {
    clEngine* run = currentRun();
    const clRiskDecisionManager* prompt = run ? run->riskDecisionManager.get() : nullptr;
    const clMenuTouchComponent* yes = prompt ? prompt->tcBtnYes.get() : nullptr;
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    const engine::Camera* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    if (yes && camera && prompt->currentState == clRiskDecisionManager::cSTATE_WAIT_DECISION && !finger_.isDown()) {
        const engine::Vec3 at = camera->worldToScreen(yes->node().transform().position());
        finger_.press({at.x, at.y});
    } else {
        finger_.release();
    }
    finger_.write(input);
}

void Bot::steer(clJumper& runner, engine::Input& input) {
    const float x = runner.transform().localPosition().x;
    runner_ = &runner;
    gun_ = {};
    if (const clWeapon* gun = runner.weapon.get(); gun && ammoOf(gun->currentWeaponIndex) > 0) {
        gun_.detectX = gun->currentWeapon.detectX;
        gun_.detectZ = gun->currentWeapon.detectZ;
        gun_.muzzleZ = kMuzzle.z + gun->currentWeapon.muzzleOffset.z - runner.transform().position().z;
        gun_.muzzleX = kMuzzle.x;
        const float interval = clWeapon::GetWeaponRateOfFireValueForCurrentLevel(gun->currentWeaponIndex);
        if (interval > 0.0f) {
            gun_.damagePerSecond = clWeapon::GetWeaponDamageValueForCurrentLevel(gun->currentWeaponIndex) / interval;
        }
    }
    target_ = lessonPlace_ ? lessonX_ : chooseTarget(x);
    runner_ = nullptr;
    const float gap = target_ - x;
    if (std::fabs(gap) < 0.05f) {
        finger_.release();
    } else {
        // The runner moves by the finger's offset from where it touched down, times the frame
        // time and a tenth: aim the offset at exactly the step still needed.
        const float dt = std::max(engine::time().unscaledFrameTime(), 1.0f / 240.0f);
        const float step = std::clamp(gap, -clJumper::cMAX_DELTA_X, clJumper::cMAX_DELTA_X);
        const float offset = step / (dt * clJumper::cDELTA_MULTIPLIER);
        if (!finger_.isDown()) {
            // Touch down first; the offset follows from the next frame on.
            down_ = {kFingerX, kFingerY};
            finger_.press(down_);
        } else {
            finger_.press({down_.x + offset, down_.y});
        }
    }
    finger_.write(input);
}

void Bot::operator()(engine::Input& input) {
    clEngine* run = currentRun();
    clJumper* runner = run ? run->jumper.get() : nullptr;
    sinceChange_ += engine::time().frameTime();
    sinceThrow_ += engine::time().frameTime();
    if (runner && runner->currentState == clJumper::ePlayerState::OPEN_OBJECT) {
        pumpCrate(input);
        return;
    }
    if (runner && runner->currentState == clJumper::ePlayerState::WAIT_DECISION) {
        answerPrompt(input);
        return;
    }
    if (runner && runner->currentState == clJumper::ePlayerState::CROUCH) {
        // The weapon panel wants every finger off the screen before it takes a choice.
        toggleStage_ = 0;
        actCrouched(*runner, input);
        return;
    }
    if (!run) {
        // No trip on: the camp, the map and the screens after a trip.
        menus_(input);
        return;
    }
    tapDown_ = false;
    if (!runner || runner->currentState != clJumper::ePlayerState::RUN) {
        toggleStage_ = 0;
        finger_.release();
        finger_.write(input);
        return;
    }
    clEnemyFactory* factory = run->enemyFactory.get();
    if (!factory) return;
    view_.read(*factory, kLookAhead);
    predictLandings(*runner);
    if (toggleStage_ > 0) {
        pressToggle(*runner, input);
        return;
    }
    if (const clTutorial* lesson = BotTutorial::lesson()) {
        followLesson(*runner, *lesson, input);
        return;
    }
    fight(*runner);
    steer(*runner, input);
}

void Bot::stroke(engine::Input& input) {
    // Down at the resting place, then along the gesture's way, then up.
    const float step = BotTutorial::kStrokeLength / static_cast<float>(BotTutorial::kStrokeFrames - 2);
    engine::Vec2 way{};
    switch (stroke_) {
        case BotTutorial::Gesture::Left: way = {-1.0f, 0.0f}; break;
        case BotTutorial::Gesture::Right: way = {1.0f, 0.0f}; break;
        case BotTutorial::Gesture::Up: way = {0.0f, 1.0f}; break;
        case BotTutorial::Gesture::Down: way = {0.0f, -1.0f}; break;
        case BotTutorial::Gesture::None: break;
    }
    // A stroke down starts higher up: the finger must not end on the HUD's toggle.
    const engine::Vec2 start{kFingerX, kFingerY + (stroke_ == BotTutorial::Gesture::Down ? 200.0f : 0.0f)};
    if (strokeFrame_ == 0 && finger_.isDown()) {
        finger_.release();  // the steering finger lifts first: the stroke is a touch of its own
    } else if (strokeFrame_ < BotTutorial::kStrokeFrames - 1) {
        const float along = step * static_cast<float>(strokeFrame_);
        finger_.press({start.x + way.x * along, start.y + way.y * along});
        ++strokeFrame_;
    } else {
        finger_.release();
        stroke_ = BotTutorial::Gesture::None;
        strokeFrame_ = 0;
        tutorial_.made();
    }
    finger_.write(input);
}

void Bot::followLesson(clJumper& runner, const clTutorial& lesson, engine::Input& input) {
    tutorial_.tick(lesson);
    if (stroke_ == BotTutorial::Gesture::None) stroke_ = tutorial_.wanted(lesson);
    if (stroke_ != BotTutorial::Gesture::None) {
        stroke(input);
        return;
    }
    lessonPlace_ = BotTutorial::placeFor(lesson, lessonX_);
    steer(runner, input);
    lessonPlace_ = false;
}

}  // namespace app
