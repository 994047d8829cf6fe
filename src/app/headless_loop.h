// The headless frame loop: steps a session at the fixed 1/60 s with the bot's or a touch
// script's input, starts and follows the asked-for trip through a run driver, and fills the
// JSON summary printed at exit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

class GameSession;
struct Summary;

struct TripOptions {
    std::optional<int> meters;  // no trip: the session only boots and idles in the menus
    bool bot = false;
    std::string touchScript;    // file of scripted touches, "" for none
    bool tutorial = false;      // the tutorial run before the trip
    int weapon = -1;            // the gun the trip sets out with (a weapon id), -1 the player's own
};

// Runs the session: `frames` frames, or without a count until a trip is decided (and at most
// ten simulated minutes). Fills the summary's run object when a trip was asked for.
// `trace`, when given, receives the run's event trace.
Summary runSession(GameSession& session, const TripOptions& options, std::optional<std::uint64_t> frames,
                   std::vector<std::string>* trace = nullptr);

}  // namespace app
