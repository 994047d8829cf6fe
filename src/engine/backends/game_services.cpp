/*
 * Answers requests inside the call with a failure, giving the same fixed reason or, for
 * achievements, an empty list; an empty callback is skipped instead of called.
 */
#include "engine/backends/game_services.h"

namespace engine::backends {

namespace {
constexpr const char* kNone = "no game service on this machine";
}

void NoGameServices::signIn(Done done) {
    if (done) done(false, kNone);
}

void NoGameServices::reportScore(const std::string&, long long, Done done) {
    if (done) done(false, kNone);
}

void NoGameServices::reportAchievement(const std::string&, double, Done done) {
    if (done) done(false, kNone);
}

void NoGameServices::loadAchievements(Loaded done) {
    if (done) done(false, {});
}

}  // namespace engine::backends
