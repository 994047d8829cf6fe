// A game service for tests that answers as it is told: at once (inside the call), late (at
// the start of a later frame, through the main-thread queue, as a phone's service calls
// back), or never (a service that hangs). It keeps what it confirmed, like a real service:
// the best score of each leaderboard and each achievement's progress.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/game_services.h"

namespace engine::backends::headless {

class ScriptedGameServices final : public engine::backends::GameServices {
public:
    enum class Answer { Now, Late, Never };
    struct Script {
        Answer answer = Answer::Now;
        bool succeed = true;
        int lateFrames = 1;  // frames a late answer waits, at least 1
        std::string error = "the service said no";
    };

    ScriptedGameServices();
    ~ScriptedGameServices() override;

    Script signInScript;
    Script reportScript;  // scores and achievements
    Script loadScript;

    void signIn(Done done) override;
    bool signedIn() const override { return *signedIn_; }
    std::string playerName() const override { return *signedIn_ ? "Scripted Player" : ""; }
    void reportScore(const std::string& leaderboard, long long score, Done done) override;
    void reportAchievement(const std::string& id, double percent, Done done) override;
    void loadAchievements(Loaded done) override;
    bool showLeaderboard(const std::string& leaderboard) override;
    bool showAchievements() override;

    // Told of every call as it is made (a test looks at the game's state at that moment).
    std::function<void(const std::string& call)> onCall;
    // Every call, in order: "signIn", "score ID 120", "achievement ID 50", "load",
    // "showLeaderboard ID", "showAchievements".
    const std::vector<std::string>& calls() const { return calls_; }
    // Answers asked for and not given yet (late ones on their way, and the never-answered).
    int unanswered() const { return *unanswered_; }
    const std::map<std::string, long long>& bestScores() const { return state_->best; }
    const std::map<std::string, double>& progress() const { return state_->percent; }

private:
    struct State {
        std::map<std::string, long long> best;
        std::map<std::string, double> percent;
    };
    void record(std::string call);
    // Runs `answer` now, later or never, as the script says.
    void deliver(const Script& script, std::function<void()> answer);

    std::vector<std::string> calls_;
    std::shared_ptr<bool> signedIn_ = std::make_shared<bool>(false);
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<int> unanswered_ = std::make_shared<int>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::function<void()>> neverAnswered_;  // held, as a hung service holds them
};

}  // namespace engine::backends::headless
