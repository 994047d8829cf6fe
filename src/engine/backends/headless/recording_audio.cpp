/*
 * Plays nothing, but keeps the state of a fixed set of sources and a log of calls. loadClip works
 * out a clip's length, play claims the first stopped source, and update moves delays and positions
 * on until a clip that does not loop runs out and frees its source. Music lives beside the sources
 * as a path and two flags, and update does not touch it.
 */
#include "engine/backends/headless/recording_audio.h"

#include <cstring>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace engine::backends::headless {

using engine::backends::SourceState;

namespace {
// Builds the number from its lowest byte up, so the host's byte order does not matter: 10 B1 02 00
// in hex gives 0x0002B110, or 176400. The caller must have checked that four bytes are there.
std::uint32_t readU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t readU16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
}  // namespace

// Walks the chunks after the 12-byte header and divides the size of "data" by the byte rate found
// in "fmt ": 176400 bytes at 88200 per second last 2 seconds. With no "fmt " ahead of "data" the
// rate is still 0 and so is the result.
float wavLength(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return 0;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = readU32(b, at + 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            // The byte rate sits 8 bytes into the chunk's body, after the format tag, the channel
            // count and the sample rate.
            byteRate = readU32(b, at + 8 + 8);
            (void)readU16(b, at + 8);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            std::size_t available = b.size() - (at + 8);
            // A chunk may claim more than the file holds, as in a file cut short; only the bytes
            // present count.
            std::size_t data = size < available ? size : available;
            return byteRate ? static_cast<float>(data) / static_cast<float>(byteRate) : 0.0f;
        }
        // Chunks start on even offsets, so an odd size has a padding byte after it: size 5 moves
        // on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return 0;
}

RecordingAudio::RecordingAudio(int sources) : sources_(static_cast<std::size_t>(sources)) {
    // This is the size at which record() drops the older half, so the list stays within its first
    // allocation.
    calls_.reserve(2 * kKeptCalls);
}

// Nodes of a std::set stay where they are as others are added, so the views handed out here remain
// valid.
std::string_view RecordingAudio::keep(std::string_view path) {
    auto it = paths_.find(path);
    if (it == paths_.end()) it = paths_.emplace(path).first;
    return *it;
}

engine::backends::ClipHandle RecordingAudio::loadClip(std::string_view resourcePath) {
    std::vector<std::uint8_t> bytes;
    for (const char* ext : {"", ".wav", ".ogg"}) {
        std::string path = std::string(resourcePath) + ext;
        // A file that is found but cannot be read also moves on to the next extension.
        if (!engine::resources().find(path) || !engine::resources().readBytes(path, bytes)) continue;
        engine::backends::ClipHandle id = nextClip_++;
        std::string_view kept = keep(resourcePath);
        // The path is kept as the caller gave it, without the extension that matched, and the log
        // shows the same text.
        clips_[id] = {kept, wavLength(bytes)};
        record("load", engine::backends::kNoSource, kept);
        return id;
    }
    engine::log().warning("Sound not found: \"" + std::string(resourcePath) + "\"");
    return engine::backends::kNoClip;
}

void RecordingAudio::releaseClip(engine::backends::ClipHandle clip) {
    // Sources on this clip are reset before it goes. Left alone, they would get length 0 from
    // clipLength and play on until stopped.
    for (Source& s : sources_) {
        if (s.clip == clip) s = Source{};
    }
    clips_.erase(clip);
}

float RecordingAudio::clipLength(engine::backends::ClipHandle clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? 0.0f : it->second.length;
}

// An id is an index into sources_. One outside the range gives null, which the callers take as
// nothing to do, or as Stopped.
RecordingAudio::Source* RecordingAudio::find(engine::backends::SourceId id) {
    return id >= 0 && static_cast<std::size_t>(id) < sources_.size() ? &sources_[static_cast<std::size_t>(id)] : nullptr;
}
const RecordingAudio::Source* RecordingAudio::find(engine::backends::SourceId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < sources_.size() ? &sources_[static_cast<std::size_t>(id)] : nullptr;
}

void RecordingAudio::record(std::string_view what, engine::backends::SourceId source, std::string_view clip,
                            engine::backends::PlayParams params) {
    // Full: the older half goes in one move, so the list never grows past what was reserved.
    if (calls_.size() == 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
    // `what` and `clip` are stored as views: pass literals or text from keep(), never a temporary
    // string.
    calls_.push_back({engine::time().realTimeSinceStart(), what, clip, source, params});
}

engine::backends::SourceId RecordingAudio::play(engine::backends::ClipHandle clip, const engine::backends::PlayParams& params) {
    auto it = clips_.find(clip);
    // An unknown or released clip takes no source and leaves no entry in the log; the same goes
    // for a play that finds every source busy.
    if (it == clips_.end()) return engine::backends::kNoSource;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        Source& s = sources_[i];
        if (s.state != SourceState::Stopped) continue;
        s = Source{};
        s.clip = clip;
        s.params = params;
        s.delayLeft = params.delay > 0.0f ? params.delay : 0.0f;
        s.position = params.offset > 0.0f ? params.offset : 0.0f;
        // A delayed source is already taken, so no other play can claim it while it waits.
        s.state = s.delayLeft > 0.0f ? SourceState::Delayed : SourceState::Playing;
        record("play", static_cast<engine::backends::SourceId>(i), it->second.path, params);
        return static_cast<engine::backends::SourceId>(i);
    }
    return engine::backends::kNoSource;
}

void RecordingAudio::setGain(engine::backends::SourceId id, float gain) {
    if (Source* s = find(id)) {
        s->params.gain = gain;
        record("gain", id);
    }
}

void RecordingAudio::pause(engine::backends::SourceId id) {
    Source* s = find(id);
    if (!s || (s->state != SourceState::Playing && s->state != SourceState::Delayed)) return;
    // Remembered so that a source paused during its delay goes back to waiting. The check above
    // ignores a second pause, which would otherwise store Paused here and leave resume with no way
    // out.
    s->stateBeforePause = s->state;
    s->state = SourceState::Paused;
    record("pause", id);
}

void RecordingAudio::resume(engine::backends::SourceId id) {
    Source* s = find(id);
    if (!s || s->state != SourceState::Paused) return;
    s->state = s->stateBeforePause;
    record("resume", id);
}

void RecordingAudio::stop(engine::backends::SourceId id) {
    Source* s = find(id);
    if (!s || s->state == SourceState::Stopped) return;
    *s = Source{};
    record("stop", id);
}

SourceState RecordingAudio::state(engine::backends::SourceId id) const {
    const Source* s = find(id);
    return s ? s->state : SourceState::Stopped;
}

bool RecordingAudio::playMusic(std::string_view resourcePath, bool loop, float gain) {
    for (const char* ext : {"", ".ogg", ".wav"}) {
        if (engine::resources().find(std::string(resourcePath) + ext)) {
            music_ = keep(resourcePath);
            musicPlaying_ = true;
            // Starting new music drops an earlier pause, so a later resumeMusic does nothing. When
            // no file is found, the previous music state stays as it was.
            musicPausedByGame_ = false;
            engine::backends::PlayParams params;
            params.loop = loop;
            params.gain = gain;
            record("music", engine::backends::kNoSource, music_, params);
            return true;
        }
    }
    engine::log().warning("Music not found: \"" + std::string(resourcePath) + "\"");
    return false;
}

void RecordingAudio::stopMusic() {
    // Paused music can be stopped too. music_ is left alone, so musicPath() still names the last
    // track.
    if (!musicPlaying_ && !musicPausedByGame_) return;
    musicPlaying_ = false;
    musicPausedByGame_ = false;
    record("stopMusic");
}

void RecordingAudio::pauseMusic() {
    // The two flags are never both set: pausing moves the mark from playing to paused, and
    // resuming moves it back.
    if (musicPlaying_) {
        musicPlaying_ = false;
        musicPausedByGame_ = true;
    } else {
        return;
    }
    record("pauseMusic", engine::backends::kNoSource, music_);
}

void RecordingAudio::resumeMusic() {
    if (!musicPausedByGame_) return;
    musicPausedByGame_ = false;
    musicPlaying_ = true;
    record("resumeMusic", engine::backends::kNoSource, music_);
}

void RecordingAudio::update(float seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative steps.
    if (!(seconds > 0.0f)) return;
    for (Source& s : sources_) {
        float left = seconds;
        if (s.state == SourceState::Delayed) {
            if (s.delayLeft > left) {
                s.delayLeft -= left;
                continue;
            }
            // What remains of the step after the delay is played at once: a delay of 0.02 s in a
            // step of 0.05 s leaves the clip 0.03 s in.
            left -= s.delayLeft;
            s.delayLeft = 0.0f;
            s.state = SourceState::Playing;
        }
        if (s.state != SourceState::Playing) continue;
        float length = clipLength(s.clip);
        if (length <= 0.0f) continue;  // unknown length: until stopped
        // Position counts seconds of the clip, so pitch 2 covers 0.1 s of it in a 0.05 s step. A
        // pitch of zero or less counts as 1.
        s.position += left * (s.params.pitch > 0.0f ? s.params.pitch : 1.0f);
        if (s.position >= length) {
            // A loop keeps its overshoot: with a length of 0.5, position 1.3 becomes 0.3.
            if (s.params.loop) {
                while (s.position >= length) s.position -= length;
            } else {
                // The reset makes the source free for the next play; the log gets no "stop" entry
                // for an end reached this way.
                s = Source{};
            }
        }
    }
}

}  // namespace engine::backends::headless
