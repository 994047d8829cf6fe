// The gun in hand, as the runner's eye sees it: it leaves the lane ahead clear, so a walker
// coming down the runner's lane is never behind it, on a phone and on a tablet.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/models/palette.h"
#include "art/models/weapons.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "run/combat_fixture.h"
#include "run/enemies/slot_table.h"
#include "run/main_camera.h"
#include "run/weapon.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Box {
    Vec2 min, max;
};

// Separating axes: the box's two and the triangle's three edge normals.
bool triangleMeetsBox(const std::array<Vec2, 3>& t, const Box& b) {
    auto separated = [&](Vec2 axis) {
        float tMin = 1e30f, tMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
        for (const Vec2& p : t) {
            const float d = p.x * axis.x + p.y * axis.y;
            tMin = std::min(tMin, d);
            tMax = std::max(tMax, d);
        }
        for (Vec2 c : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
            const float d = c.x * axis.x + c.y * axis.y;
            bMin = std::min(bMin, d);
            bMax = std::max(bMax, d);
        }
        return tMax < bMin || bMax < tMin;
    };
    if (separated({1, 0}) || separated({0, 1})) return false;
    for (int i = 0; i < 3; ++i) {
        const Vec2 e{t[static_cast<std::size_t>((i + 1) % 3)].x - t[static_cast<std::size_t>(i)].x,
                     t[static_cast<std::size_t>((i + 1) % 3)].y - t[static_cast<std::size_t>(i)].y};
        if (separated({-e.y, e.x})) return false;
    }
    return true;
}

class HeldGunView : public testing_run::CombatFixture {};

TEST_F(HeldGunView, NoGunCoversAWalkerInTheRunnersLane) {
    struct Size {
        int width, height;
    };
    struct Held {
        int weapon;
        art::Gun look;
    };
    const Held guns[] = {{clWeapon::cWEAPON_ID_PISTOL, art::Gun::Pistol},
                         {clWeapon::cWEAPON_ID_SHOTGUN, art::Gun::Shotgun},
                         {clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, art::Gun::MachineGun}};
    // The runner's own eye, as the main camera places it (without the run's bob).
    engine::Node* eyeNode = runtime.scene().createNode("Eye");
    auto* eye = eyeNode->addComponent<engine::Camera>();
    eye->fieldOfView = clMainCamera::cFIELD_OF_VIEW;
    eye->lensShift = {0.0f, clMainCamera::cLENS_SHIFT_Y};
    clWeapon::ammoBuffer = {50, 50, 50, 2};
    const Vec3 walker = enemies::slotSize(clEnemyFactory::cENEMY_A);
    for (const Size size : {Size{540, 960}, Size{1536, 2048}}) {
        runtime.setInputSource([size](engine::Input& input) { input.setScreenSize(size.width, size.height); });
        frames(1);
        for (const Held& held : guns) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " weapon " +
                         std::to_string(held.weapon));
            runner()->LoadWeapon(held.weapon, false);
            frames(45);  // past the change pose: the gun is shown, at rest
            const Vec3 body = runner()->transform().position();
            eyeNode->transform().setPosition(body + Vec3{0.0f, clMainCamera::cEYE_HEIGHT, -clMainCamera::cEYE_BEHIND});
            const int modelIndex = clWeapon::cWeaponDefs[static_cast<std::size_t>(held.weapon)].modelIndex;
            engine::Node* gunNode = runner()->weapon->weaponModels[static_cast<std::size_t>(modelIndex)].get();
            ASSERT_TRUE(gunNode && gunNode->activeInHierarchy());
            ASSERT_FALSE(gunNode->children().empty());
            const engine::Mat4& toWorld = gunNode->children().front()->transform().worldMatrix();
            const engine::MeshData mesh = art::heldGun(held.look, art::duskRoad());
            // A walker lined up on the runner, or half a step to either side, anywhere from six
            // units out (a third of a second before it reaches the runner) to far down the road.
            int covered = 0;
            for (float aside : {-0.5f, 0.0f, 0.5f}) {
                for (float ahead = 6.0f; ahead <= 60.0f; ahead += 1.0f) {
                    Box box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
                    for (float dx : {-0.5f * walker.x, 0.5f * walker.x}) {
                        for (float y : {0.0f, walker.y}) {
                            for (float dz : {-0.5f * walker.z, 0.5f * walker.z}) {
                                const Vec3 s = eye->worldToScreen(body + Vec3{aside + dx, y, ahead + dz});
                                box.min = {std::min(box.min.x, s.x), std::min(box.min.y, s.y)};
                                box.max = {std::max(box.max.x, s.x), std::max(box.max.y, s.y)};
                            }
                        }
                    }
                    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                        std::array<Vec2, 3> tri{};
                        for (std::size_t k = 0; k < 3; ++k) {
                            const Vec3 s = eye->worldToScreen(toWorld.transformPoint(mesh.vertices[mesh.indices[i + k]].position));
                            tri[k] = {s.x, s.y};
                        }
                        if (triangleMeetsBox(tri, box)) {
                            ++covered;
                            break;
                        }
                    }
                }
            }
            EXPECT_EQ(covered, 0) << "walkers in the lane ahead partly behind the gun";
        }
    }
}

}  // namespace
