// The platform's game service: the local player's sign-in, leaderboards and achievements.
// A phone has its own (the Android one); a desktop keeps them in a file in the save folder;
// tests use a scripted one. Answers come on the main thread, either inside the call (a
// service that knows at once) or at the start of a later frame, or never (a service that
// hangs); callers must not rely on either.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::backends {

struct Achievement {
    std::string id;
    double percent = 0.0;  // 0..100
    bool completed = false;
};

class GameServices {
public:
    // `ok` false comes with an `error` for the log.
    using Done = std::function<void(bool ok, const std::string& error)>;
    using Loaded = std::function<void(bool ok, const std::vector<Achievement>& achievements)>;

    virtual ~GameServices() = default;
    virtual void signIn(Done done) = 0;
    virtual bool signedIn() const = 0;
    // The signed-in player's name; "" before sign-in.
    virtual std::string playerName() const = 0;
    // Keeps the best score of each leaderboard.
    virtual void reportScore(const std::string& leaderboard, long long score, Done done) = 0;
    // Progress of an achievement in percent; 100 completes it. Progress never goes back.
    virtual void reportAchievement(const std::string& id, double percent, Done done) = 0;
    virtual void loadAchievements(Loaded done) = 0;
    // Opens the service's own view; false where it has none.
    virtual bool showLeaderboard(const std::string& leaderboard) = 0;
    virtual bool showAchievements() = 0;
};

// No game service on this machine (headless runs): sign-in fails at once, so nothing is ever
// reported.
class NoGameServices final : public GameServices {
public:
    void signIn(Done done) override;
    bool signedIn() const override { return false; }
    std::string playerName() const override { return {}; }
    void reportScore(const std::string& leaderboard, long long score, Done done) override;
    void reportAchievement(const std::string& id, double percent, Done done) override;
    void loadAchievements(Loaded done) override;
    bool showLeaderboard(const std::string&) override { return false; }
    bool showAchievements() override { return false; }
};

// The running engine's game service.
GameServices& gameServices();

}  // namespace engine::backends
