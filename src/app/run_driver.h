// Drives a trip from the command line: starts it as soon as the main menu is up, through the
// map's own trip start (`clSubMap::mStartTrip`), so it sets out as a trip from the map does;
// follows the run frame by frame, records an event trace (state changes of the runner, ladder
// and dispenser), and reports the run's outcome for the headless summary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct RunSummary {
    std::string outcome = "running";  // "death" | "trip_end" (prompt up) | "decision" | "running"
    int nextScreen = -1;              // with "decision": the screen the answer led to
    int metersLeft = 0;
    int score = 0;  // the run's score: the metres it covered
    std::string phase = "EASY";
    int patterns = 0;
    int placed = 0;
    float speed = 0.0f;
    int kills = 0;
    int shots = 0;
    int ammo[4] = {0, 0, 0, 0};  // pistol, shotgun, machine gun, grenades left
    std::string damageTakenBy;  // what ended the run in a death, "" otherwise
    int boxes = 0;
    int crates = 0;
    int grenadesThrown = 0;  // grenades that left the hand
    std::string boss;        // the boss met ("Enemy_M" the truck, "Enemy_H" the zombie boss), "" when none came
    bool bossBeaten = false;  // its phase ended with the road clear again
};

class RunDriver {
public:
    // `tutorial`: the tutorial run first, as the options' reset tutorial would have it; the
    // driver follows the trip that comes after it. Without it the trip is played whatever the
    // profile's tutorial flag says, and the flag is left as it was.
    explicit RunDriver(int tripMeters, bool tutorial = false) : tripMeters_(tripMeters), tutorial_(tutorial) {}
    // The gun the trip sets out with (a weapon id); -1 (the default) keeps the player's own.
    void setWeapon(int weaponId) { weapon_ = weaponId; }
    // The weapon id of a --weapon name ("pistol", "shotgun", "machinegun"), -1 for any other.
    static int weaponOfName(const std::string& name);
    // Before each frame: starts the trip once the menu can take it.
    void beforeFrame();
    // After each frame: follows the run and records changes.
    void afterFrame(std::uint64_t frame);
    bool started() const { return started_; }
    // The run has ended one way or the other: a death, or the end-of-trip prompt answered.
    bool decided() const { return summary_.outcome == "death" || summary_.outcome == "decision"; }
    // Decided, and the game flow has left play (it saves the profile as it does).
    bool ended() const { return ended_; }
    // At the end of the trip with the prompt still unanswered.
    bool waiting() const { return summary_.outcome == "trip_end"; }
    const RunSummary& summary() const { return summary_; }
    const std::vector<std::string>& trace() const { return trace_; }

private:
    void note(std::uint64_t frame, const std::string& what);
    int tripMeters_;
    bool tutorial_ = false;
    int weapon_ = -1;
    bool started_ = false;
    bool sawRun_ = false;
    bool ended_ = false;
    RunSummary summary_;
    std::vector<std::string> trace_;
    int lastGrenades_ = -1;
    int lastRunner_ = -1000, lastLadder_ = -1000, lastDispenser_ = -1000, lastPhase_ = -1, lastPatterns_ = -1;
};

// The "run" object of the headless JSON line.
std::string toJson(const RunSummary& run);

}  // namespace app
