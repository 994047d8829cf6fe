/*
 * Records each request, copies the script in force and wraps the reply in a closure that deliver()
 * runs at once, posts to the main-thread queue or holds. Sign-in state, confirmed progress and the
 * unanswered count are shared pointers captured by those closures. Success is decided when the
 * answer runs, not when the request is made.
 */
#include "fakes/scripted_game_services.h"

#include <algorithm>
#include <cstdio>

#include "engine/main_thread_queue.h"

namespace engine::backends::headless {

namespace {
// Posts `work` to run `frames` frame starts from now.
void postAfter(int frames, std::shared_ptr<bool> alive, std::function<void()> work) {
    // Each hop posts the next with one frame less: 3 goes 3, 2, 1 and runs the work in the third
    // post. The flag is checked at every hop, so destroying the service drops what is on its way.
    engine::mainThreadQueue().post([frames, alive, work = std::move(work)]() mutable {
        if (!*alive) return;
        if (frames <= 1) {
            work();
        } else {
            postAfter(frames - 1, alive, std::move(work));
        }
    });
}

// %g drops trailing zeros, so 50.0 is recorded as "50" and 12.5 as "12.5".
std::string percentText(double percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", percent);
    return text;
}
}  // namespace

ScriptedGameServices::ScriptedGameServices() = default;

ScriptedGameServices::~ScriptedGameServices() { *alive_ = false; }

void ScriptedGameServices::record(std::string call) {
    calls_.push_back(call);
    // Runs before the request is answered, so the hook sees the state from before it.
    if (onCall) onCall(calls_.back());
}

void ScriptedGameServices::deliver(const Script& script, std::function<void()> answer) {
    ++*unanswered_;
    auto counted = [unanswered = unanswered_, answer = std::move(answer)] {
        // Counted down before the answer runs, so a callback reading unanswered() no longer finds
        // itself included.
        --*unanswered;
        answer();
    };
    switch (script.answer) {
        case Answer::Now: counted(); break;
        case Answer::Late: postAfter(std::max(1, script.lateFrames), alive_, std::move(counted)); break;
        case Answer::Never: neverAnswered_.push_back(std::move(counted)); break;
    }
}

void ScriptedGameServices::signIn(Done done) {
    record("signIn");
    Script s = signInScript;
    deliver(s, [s, signedIn = signedIn_, done = std::move(done)] {
        // A failed sign-in leaves an earlier successful one in place.
        if (s.succeed) *signedIn = true;
        if (done) done(s.succeed, s.succeed ? std::string() : s.error);
    });
}

void ScriptedGameServices::reportScore(const std::string& leaderboard, long long score, Done done) {
    record("score " + leaderboard + " " + std::to_string(score));
    Script s = reportScript;
    deliver(s, [s, leaderboard, score, state = state_, signedIn = signedIn_, done = std::move(done)] {
        const bool ok = s.succeed && *signedIn;
        if (ok) {
            auto [it, added] = state->best.emplace(leaderboard, score);
            // Only the best is kept: 120 followed by 80 stays 120.
            if (!added) it->second = std::max(it->second, score);
        }
        if (done) done(ok, ok ? std::string() : (*signedIn ? s.error : "not signed in"));
    });
}

void ScriptedGameServices::reportAchievement(const std::string& id, double percent, Done done) {
    record("achievement " + id + " " + percentText(percent));
    Script s = reportScript;
    deliver(s, [s, id, percent, state = state_, signedIn = signedIn_, done = std::move(done)] {
        const bool ok = s.succeed && *signedIn;
        if (ok) {
            double& kept = state->percent[id];
            // Progress never falls and stays within 0 to 100: 40 after 50 keeps 50, and 130
            // becomes 100.
            kept = std::clamp(std::max(kept, percent), 0.0, 100.0);
        }
        if (done) done(ok, ok ? std::string() : (*signedIn ? s.error : "not signed in"));
    });
}

void ScriptedGameServices::loadAchievements(Loaded done) {
    record("load");
    Script s = loadScript;
    deliver(s, [s, state = state_, signedIn = signedIn_, done = std::move(done)] {
        std::vector<engine::backends::Achievement> list;
        const bool ok = s.succeed && *signedIn;
        if (ok) {
            for (const auto& [id, percent] : state->percent) list.push_back({id, percent, percent >= 100.0});
        }
        if (done) done(ok, list);
    });
}

bool ScriptedGameServices::showLeaderboard(const std::string& leaderboard) {
    record("showLeaderboard " + leaderboard);
    return *signedIn_;
}

bool ScriptedGameServices::showAchievements() {
    record("showAchievements");
    return *signedIn_;
}

}  // namespace engine::backends::headless
