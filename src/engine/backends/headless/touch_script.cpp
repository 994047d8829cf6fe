/*
 * Turns a text script into one finger's touches and wheel turns. parse fills the event list and
 * rewinds the counter; each call of the script then applies the events that are due, has
 * FingerFeed write the touch list, and steps the frame. FingerFeed finds the phase by comparing
 * the finger with its own previous write, so it has to be written once per frame.
 */
#include "engine/backends/headless/touch_script.h"

#include <charconv>
#include <sstream>

namespace engine::backends::headless {

using engine::Touch;
using engine::TouchPhase;

void FingerFeed::write(engine::Input& input) {
    touches_.clear();
    if (touches_.capacity() == 0) touches_.reserve(1);  // at the first write: a later first press never allocates
    if (down_) {
        Touch t;
        // A press at (10, 10) gives Began, a move to (10, 15) gives Moved with delta (0, 5), and a
        // frame without change gives Stationary.
        t.phase = wasDown_ ? (position_ == last_ ? TouchPhase::Stationary : TouchPhase::Moved) : TouchPhase::Began;
        t.position = position_;
        t.deltaPosition = wasDown_ ? engine::Vec2{position_.x - last_.x, position_.y - last_.y} : engine::Vec2{};
        touches_.push_back(t);
        last_ = position_;
    } else if (wasDown_) {
        Touch t;
        t.phase = TouchPhase::Ended;
        // The end is reported where the finger was last written, and for one frame only, since
        // wasDown_ turns false below.
        t.position = last_;
        touches_.push_back(t);
    }
    wasDown_ = down_;
    input.setTouches(touches_);
}

bool TouchScript::parse(std::string_view text, std::string* error) {
    events_.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    std::uint64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::uint64_t frame = 0;
        std::string frameText, verb;
        if (!(words >> frameText)) continue;  // blank or comment only
        // Digits only: a stream would read "-1" as the last frame there is.
        auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), frame);
        // Reading must reach the end of the word, so "12x" is refused too.
        if (ec != std::errc{} || end != frameText.data() + frameText.size()) {
            if (error) *error = "line " + std::to_string(lineNo) + ": expected a frame number, not \"" + frameText + "\"";
            return false;
        }
        // Equal frames are allowed: several actions may share a frame and are applied in line
        // order.
        if (frame < lastFrame || !(words >> verb)) {
            if (error) *error = "line " + std::to_string(lineNo) + ": bad frame or missing action";
            return false;
        }
        Event e;
        e.frame = frame;
        if (verb == "down" || verb == "move") {
            e.down = true;
            if (!(words >> e.position.x >> e.position.y)) {
                if (error) *error = "line " + std::to_string(lineNo) + ": expected X Y";
                return false;
            }
        } else if (verb == "wheel") {
            // A turn of the mouse wheel that frame, in notches; the finger stays as it is.
            e.wheel = true;
            if (!(words >> e.notches)) {
                if (error) *error = "line " + std::to_string(lineNo) + ": expected NOTCHES";
                return false;
            }
        } else if (verb != "up") {
            if (error) *error = "line " + std::to_string(lineNo) + ": unknown action \"" + verb + "\"";
            return false;
        }
        lastFrame = frame;
        events_.push_back(e);
    }
    next_ = 0;
    frame_ = 0;
    return true;
}

void TouchScript::operator()(engine::Input& input) {
    float notches = 0.0f;
    // Takes every event that is due, so a "down" and a "wheel" on frame 3 both act in the fourth
    // call.
    while (next_ < events_.size() && events_[next_].frame <= frame_) {
        const Event& e = events_[next_++];
        if (e.wheel) {
            // Turns in the same frame add up: 1 and 2 reach the input as one turn of 3.
            notches += e.notches;
        } else if (e.down) {
            finger_.press(e.position);
        } else {
            finger_.release();
        }
    }
    finger_.write(input);
    if (notches != 0.0f) input.setWheel(notches);
    ++frame_;
}

}  // namespace engine::backends::headless
