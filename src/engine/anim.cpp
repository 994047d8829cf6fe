// Animator: parameters, transitions, key-frame sampling and clip events.
#include "engine/anim.h"

#include <algorithm>
#include <cstring>

#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/time.h"

namespace engine {

using engine::Vec3;

namespace {
// Active tracks step (a key holds until the next); the others interpolate linearly.
Keyframe sample(const std::vector<Keyframe>& keys, float t, bool stepped) {
    if (keys.empty()) return {};
    // Clamping at both ends also keeps the search below in range: past these two lines t lies
    // strictly inside the keys, so next is neither begin nor end and prev exists.
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    auto prev = next - 1;
    if (stepped) return *prev;
    float span = next->time - prev->time;
    // With keys at 1 and 3 and t = 1.5, f is 0.5 / 2 = 0.25. A t exactly on a key makes that key
    // prev with f = 0, so a stepped track switches right at the key's time.
    float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
    Keyframe out;
    out.time = t;
    out.value = prev->value + (next->value - prev->value) * f;
    out.w = engine::lerp(prev->w, next->w, f);
    return out;
}
}  // namespace

void Animator::setInteger(std::string_view name, int value) {
    auto it = integers_.find(name);
    // Setting the value already held does nothing, so a clip is not restarted by repeated calls.
    // The first set of a name counts as a change even when it is 0, although getInteger already
    // read 0 for it.
    if (it != integers_.end() && it->second == value) return;
    if (it == integers_.end()) {
        integers_.emplace(std::string(name), value);  // only the first time a name is set
    } else {
        it->second = value;
    }
    // The value is stored before this loop because play can fire events at time 0, and their
    // handlers may read the parameter. Among matching transitions the one added first wins.
    for (const Transition& t : transitions_) {
        if (t.parameter == name && t.value == value) {
            play(t.clip);
            break;
        }
    }
}

int Animator::getInteger(std::string_view name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

// Floats are stored and read back without looking at transitions_, so no clip starts from here.
void Animator::setFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // The current clip's name is kept in place: room for the longest now, so playing never allocates.
    if (clip->name.size() > clip_.capacity()) clip_.reserve(clip->name.size());
    // Sharing ownership here is what keeps current_, a plain pointer to one of these clips, valid
    // during playback.
    clips_.push_back(std::move(clip));
}

void Animator::addTransition(std::string_view parameter, int value, std::string_view clip) {
    transitions_.push_back({std::string(parameter), value, std::string(clip)});
}

void Animator::play(std::string_view clip) {
    current_ = nullptr;
    for (const auto& c : clips_) {
        // The loop runs to the end, so of two clips with the same name the one added last plays.
        if (c->name == clip) current_ = c.get();
    }
    // Assigned in place: a short-lived clip change allocates nothing.
    if (current_) {
        clip_.assign(clip.data(), clip.size());
    } else {
        clip_.clear();
    }
    clipTime_ = 0.0f;
    if (current_) {
        // The first pose is written before the events fire, so their handlers see the node already
        // in the clip's starting state.
        apply();
        fireEvents(-1.0f, 0.0f);  // events at time 0 fire as the clip starts
    }
}

void Animator::onUpdate() { advance(time().frameTime() * speed); }

void Animator::advance(float seconds) {
    // A zero or negative step leaves the clock alone and writes no pose, so other code can move
    // the nodes while speed is 0.
    if (!current_ || seconds <= 0.0f) return;
    const AnimationClip* clip = current_;
    float from = clipTime_;
    float to = from + seconds;
    if (clip->loop && clip->length > 0.0f) {
        // Events of every pass the clock makes this step, then wrap.
        while (to > clip->length && current_ == clip) {
            fireEvents(from, clip->length);
            // fireEvents leaves out its lower bound, so a new pass starts just below 0 to include
            // events at time 0. Length 1, clock 0.8 and a step of 1.5 give to = 2.3: the passes
            // fire (0.8, 1], then up to 1, then up to 0.3, where the clock ends.
            from = 0.0f - 1e-6f;
            to -= clip->length;
        }
        if (current_ != clip) return;  // an event changed the clip
        fireEvents(from, to);
        if (current_ != clip) return;
        clipTime_ = to;
    } else {
        // At the end from equals to, so no event fires twice; current_ stays set and the last pose
        // is written again on each step.
        to = std::min(to, clip->length);
        fireEvents(from, to);
        // After a clip change play has already set the clock and pose of the new clip; going on
        // would overwrite its time with the old clip's.
        if (current_ != clip) return;
        clipTime_ = to;
    }
    apply();
}

void Animator::fireEvents(float from, float to) {
    const AnimationClip* clip = current_;
    for (const ClipEvent& e : clip->events) {
        // The range excludes from and includes to, so steps that meet at an event's time fire it
        // once.
        if (e.time <= from || e.time > to) continue;
        if (receivers_.empty()) {
            node().sendMessage(e.method);
        } else {
            // Walked by index because a handler may add a receiver and move the vector's storage.
            // The clip check comes after this loop, so the remaining receivers still get an event
            // whose handler changed the clip.
            for (std::size_t i = 0; i < receivers_.size(); ++i) {
                if (Component* r = receivers_[i].get()) r->receiveMessage(e.method, nullptr);
            }
        }
        if (current_ != clip) return;
    }
}

Node* Animator::target(const std::string& path) { return path.empty() ? &node() : node().findPath(path); }

// Needs a current clip. A rebuild also drops the cached rotations, since they belong to the tracks
// of the previous lookup.
void Animator::refreshTargets() {
    if (targetsClip_ == current_ && targetsStamp_ == node().shapeStamp()) return;
    targetsClip_ = current_;
    targetsStamp_ = node().shapeStamp();
    targets_.clear();
    for (const Track& track : current_->tracks) {
        Node* n = target(track.path);
        // A path that leads nowhere still gets an entry, because apply pairs targets_ with tracks
        // by index.
        targets_.push_back({n ? n->ref() : NodeRef{}, {}, {}, false});
    }
}

void Animator::apply() {
    refreshTargets();
    for (std::size_t i = 0; i < current_->tracks.size(); ++i) {
        const Track& track = current_->tracks[i];
        Target& target = targets_[i];
        Node* n = target.node.get();
        if (!n || track.keys.empty()) continue;
        // Active must step: blended from 0 at time 0 to 1 at time 2, it would pass 0.5 and switch
        // the node on at 1 instead of 2.
        Keyframe k = sample(track.keys, clipTime_, track.property == TrackProperty::Active);
        switch (track.property) {
            case TrackProperty::Position: n->transform().setLocalPosition(k.value); break;
            case TrackProperty::Rotation:
                // Angles are blended as plain numbers, so halfway from 350 to 10 degrees is 180,
                // not 0. hasRotation forces the first conversion, when euler does not yet hold a
                // sampled value.
                if (!target.hasRotation || std::memcmp(&target.euler, &k.value, sizeof k.value) != 0) {
                    target.euler = k.value;
                    target.rotation = engine::Quat::fromEulerDegrees(k.value.x, k.value.y, k.value.z);
                    target.hasRotation = true;
                }
                n->transform().setLocalRotation(target.rotation);
                break;
            case TrackProperty::Scale: n->transform().setLocalScale(k.value); break;
            case TrackProperty::Active: n->setActive(k.value.x > 0.5f); break;
            case TrackProperty::Color:
                if (auto* mesh = n->getComponent<MeshRenderer>()) mesh->color = {k.value.x, k.value.y, k.value.z, k.w};
                break;
        }
    }
}

}  // namespace engine
