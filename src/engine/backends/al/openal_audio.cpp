/*
 * Plays short sounds from fully decoded buffers on a fixed pool of OpenAL sources, and streams one
 * music track through a small ring of buffers on a source of its own. A SourceId is an index into
 * the pool, and a voice is free again once its state reads Stopped. Delays and music refills
 * advance only in update, so it has to be called regularly with the elapsed seconds. OpenAL holds
 * the playing and paused states, while the flags kept here cover what it cannot know: a delay
 * still running and music paused on request.
 */
#include "engine/backends/al/openal_audio.h"

#include <algorithm>

#include "engine/backends/headless/recording_audio.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::backends::al {

using engine::backends::SourceState;

namespace {
bool readSound(std::string_view resourcePath, std::initializer_list<const char*> extensions,
               std::vector<std::uint8_t>& bytes) {
    // Extensions are tried in the order given, and a file that is found but cannot be read falls
    // through to the next. Clips prefer .wav over .ogg, music the reverse.
    for (const char* ext : extensions) {
        std::string path = std::string(resourcePath) + ext;
        if (engine::resources().find(path) && engine::resources().readBytes(path, bytes)) return true;
    }
    return false;
}

ALenum formatFor(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }
}  // namespace

// The result is not null: without a device the caller gets the silent recorder with the same
// number of sources. warning is written only in that case.
std::unique_ptr<engine::backends::Audio> openAudio(std::string& warning, int sources) {
    std::string error;
    if (auto audio = OpenAlAudio::open(sources, error)) return audio;
    warning = "No audio device (" + error + "): the game runs silent";
    return std::make_unique<backends::headless::RecordingAudio>(sources);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(int sources, std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no OpenAL output";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // No object owns these handles yet, so they are released by hand, the context before the
        // device it was made on.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "no OpenAL context";
        return nullptr;
    }
    // From here on the destructor releases the device, context and voices.
    std::unique_ptr<OpenAlAudio> audio(new OpenAlAudio(device, context));
    for (int i = 0; i < sources; ++i) {
        Source s;
        alGenSources(1, &s.name);
        if (alGetError() != AL_NO_ERROR) break;  // fewer voices than asked: use what there is
        audio->sources_.push_back(s);
    }
    alGenSources(1, &audio->musicSource_);
    alGenBuffers(kMusicBuffers, audio->musicBuffers_.data());
    // A chunk of 8192 samples is 4096 stereo frames, about 93 ms at 44100 Hz, so the four buffers
    // hold roughly 370 ms of music between updates.
    audio->chunk_.resize(kMusicChunkSamples);
    return audio;
}

OpenAlAudio::OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

OpenAlAudio::~OpenAlAudio() {
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source. The context goes last, since the al calls need it current.
    for (Source& s : sources_) {
        alSourceStop(s.name);
        alDeleteSources(1, &s.name);
    }
    alSourceStop(musicSource_);
    alSourcei(musicSource_, AL_BUFFER, 0);
    alDeleteSources(1, &musicSource_);
    alDeleteBuffers(kMusicBuffers, musicBuffers_.data());
    for (auto& [id, clip] : clips_) alDeleteBuffers(1, &clip.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

engine::backends::ClipHandle OpenAlAudio::loadClip(std::string_view resourcePath) {
    std::vector<std::uint8_t> bytes;
    if (!readSound(resourcePath, {"", ".wav", ".ogg"}, bytes)) {
        engine::log().warning("Sound not found: \"" + std::string(resourcePath) + "\"");
        return engine::backends::kNoClip;
    }
    Pcm pcm;
    std::string error;
    if (!decodeSound(bytes, pcm, error)) {
        engine::log().warning("Sound unreadable: \"" + std::string(resourcePath) + "\": " + error);
        return engine::backends::kNoClip;
    }
    Clip clip;
    clip.length = pcm.seconds();
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, formatFor(pcm.channels), pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
        // A refused upload gives its buffer back and uses up no handle.
        alDeleteBuffers(1, &clip.buffer);
        engine::log().warning("Sound refused by OpenAL: \"" + std::string(resourcePath) + "\"");
        return engine::backends::kNoClip;
    }
    // Handles count up and are not reused, so one kept after releaseClip does not come to mean a
    // later clip.
    engine::backends::ClipHandle id = nextClip_++;
    clips_[id] = clip;
    return id;
}

void OpenAlAudio::releaseClip(engine::backends::ClipHandle clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    for (Source& s : sources_) {
        // Finished and stopped voices match too, because they keep their clip and its buffer
        // attached. Each must let go of the buffer before it can be deleted.
        if (s.clip != clip) continue;
        alSourceStop(s.name);
        alSourcei(s.name, AL_BUFFER, 0);
        s = Source{s.name};
    }
    alDeleteBuffers(1, &it->second.buffer);
    clips_.erase(it);
}

OpenAlAudio::Source* OpenAlAudio::find(engine::backends::SourceId id) {
    // An id outside the pool gives null, which the control calls ignore and state reports as
    // Stopped.
    return id >= 0 && static_cast<std::size_t>(id) < sources_.size() ? &sources_[static_cast<std::size_t>(id)] : nullptr;
}
const OpenAlAudio::Source* OpenAlAudio::find(engine::backends::SourceId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < sources_.size() ? &sources_[static_cast<std::size_t>(id)] : nullptr;
}

engine::backends::SourceId OpenAlAudio::play(engine::backends::ClipHandle clip, const engine::backends::PlayParams& params) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return engine::backends::kNoSource;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        auto id = static_cast<engine::backends::SourceId>(i);
        // The first stopped voice is taken; one waiting out a delay counts as busy. With none free
        // the sound is dropped rather than cutting off another. An id is good until its sound
        // ends, after which the same number may be given to a new sound.
        if (state(id) != SourceState::Stopped) continue;
        Source& s = sources_[i];
        s = Source{s.name};
        s.clip = clip;
        alSourceStop(s.name);
        alSourcei(s.name, AL_BUFFER, static_cast<ALint>(it->second.buffer));
        alSourcef(s.name, AL_GAIN, std::clamp(params.gain, 0.0f, 1.0f));
        alSourcef(s.name, AL_PITCH, std::clamp(params.pitch, 0.05f, 4.0f));
        alSourcei(s.name, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
        // Relative to the listener at distance zero, a mono clip is neither panned nor made
        // quieter by distance.
        alSourcei(s.name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s.name, AL_POSITION, 0.0f, 0.0f, 0.0f);
        float offset = std::clamp(params.offset, 0.0f, it->second.length);
        if (params.delay > 0.0f) {
            // The source is left unstarted, and update starts it when the delay has run out.
            s.delayed = true;
            s.delayLeft = params.delay;
        } else {
            alSourcePlay(s.name);
        }
        // The offset applies when it starts: now, or when the delay is over.
        if (offset > 0.0f) alSourcef(s.name, AL_SEC_OFFSET, offset);
        return id;
    }
    return engine::backends::kNoSource;
}

void OpenAlAudio::setGain(engine::backends::SourceId id, float gain) {
    if (Source* s = find(id)) alSourcef(s->name, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void OpenAlAudio::pause(engine::backends::SourceId id) {
    Source* s = find(id);
    if (!s) return;
    if (s->delayed) {
        // OpenAL has nothing to pause yet, so holding the delay just stops update from counting it
        // down.
        s->heldDelay = true;
    } else if (state(id) == SourceState::Playing) {
        alSourcePause(s->name);
    }
}

void OpenAlAudio::resume(engine::backends::SourceId id) {
    Source* s = find(id);
    // Requiring Paused keeps a finished or stopped sound from starting over. A held delay goes on
    // with the time it had left.
    if (!s || state(id) != SourceState::Paused) return;
    if (s->heldDelay) {
        s->heldDelay = false;
    } else {
        alSourcePlay(s->name);
    }
}

void OpenAlAudio::stop(engine::backends::SourceId id) {
    Source* s = find(id);
    if (!s) return;
    // Stopping also cancels a pending delay, but the clip handle is kept because the buffer stays
    // attached and releaseClip has to find this voice.
    alSourceStop(s->name);
    *s = Source{s->name, s->clip};
}

SourceState OpenAlAudio::state(engine::backends::SourceId id) const {
    const Source* s = find(id);
    if (!s) return SourceState::Stopped;
    // The delay is checked before asking OpenAL, which would report such a voice as not playing
    // and let play hand it out again.
    if (s->delayed) return s->heldDelay ? SourceState::Paused : SourceState::Delayed;
    ALint st = AL_STOPPED;
    alGetSourcei(s->name, AL_SOURCE_STATE, &st);
    if (st == AL_PLAYING) return SourceState::Playing;
    if (st == AL_PAUSED) return SourceState::Paused;
    return SourceState::Stopped;
}

// Fills one unqueued buffer and queues it. False means the track has no more to give, and the
// buffer then stays out of the queue.
bool OpenAlAudio::refill(ALuint buffer) {
    if (!music_) return false;
    int got = music_->read(chunk_.data(), static_cast<int>(chunk_.size()));
    // The rewind is tried once, so a looping track with no samples ends instead of spinning here.
    if (got == 0 && musicLoop_) {
        music_->rewind();
        got = music_->read(chunk_.data(), static_cast<int>(chunk_.size()));
    }
    if (got <= 0) return false;
    // got counts 16-bit samples over all channels, hence two bytes each: a full chunk of 8192 is
    // 16384 bytes.
    alBufferData(buffer, formatFor(music_->channels()), chunk_.data(), static_cast<ALsizei>(got * 2), music_->rate());
    alSourceQueueBuffers(musicSource_, 1, &buffer);
    return true;
}

bool OpenAlAudio::playMusic(std::string_view resourcePath, bool loop, float gain) {
    // Comes first so that the buffers are out of the queue before they are filled again. It also
    // means a failed load still ends the previous track.
    stopMusic();
    std::vector<std::uint8_t> bytes;
    if (!readSound(resourcePath, {"", ".ogg", ".wav"}, bytes)) {
        engine::log().warning("Music not found: \"" + std::string(resourcePath) + "\"");
        return false;
    }
    std::string error;
    music_ = openMusic(std::move(bytes), error);
    if (!music_) {
        engine::log().warning("Music unreadable: \"" + std::string(resourcePath) + "\": " + error);
        return false;
    }
    musicLoop_ = loop;
    alSourcef(musicSource_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
    alSourcei(musicSource_, AL_SOURCE_RELATIVE, AL_TRUE);
    for (ALuint buffer : musicBuffers_) {
        // A track shorter than four chunks queues fewer buffers, and the rest stay idle until the
        // next playMusic.
        if (!refill(buffer)) break;
    }
    alSourcePlay(musicSource_);
    musicPlaying_ = true;
    return true;
}

void OpenAlAudio::stopMusic() {
    alSourceStop(musicSource_);
    alSourcei(musicSource_, AL_BUFFER, 0);  // unqueues everything
    music_.reset();
    musicPlaying_ = false;
    musicPausedByGame_ = false;
}

void OpenAlAudio::pauseMusic() {
    if (!musicPlaying_) return;
    alSourcePause(musicSource_);
    // Clearing this makes update leave the music alone; otherwise it would see a source that is
    // not playing with buffers queued and start it again.
    musicPlaying_ = false;
    musicPausedByGame_ = true;
}

void OpenAlAudio::resumeMusic() {
    // The separate flag lets a paused track continue while one that ended or was stopped stays
    // silent.
    if (!musicPausedByGame_) return;
    musicPausedByGame_ = false;
    alSourcePlay(musicSource_);
    musicPlaying_ = true;
}

void OpenAlAudio::update(float seconds) {
    for (Source& s : sources_) {
        if (!s.delayed || s.heldDelay) continue;
        // A delay of 0.05 with frames of 0.016 leaves 0.034, 0.018, 0.002 and then -0.014, so the
        // sound starts on the fourth update.
        s.delayLeft -= seconds;
        if (s.delayLeft <= 0.0f) {
            s.delayed = false;
            alSourcePlay(s.name);
        }
    }
    if (!musicPlaying_ || !music_) return;
    ALint processed = 0;
    alGetSourcei(musicSource_, AL_BUFFERS_PROCESSED, &processed);
    bool more = true;
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(musicSource_, 1, &buffer);
        // After the first failed refill the other played buffers are still taken out but not
        // filled, so the queue drains to zero, which marks the end of the track below.
        if (more) more = refill(buffer);
    }
    ALint st = AL_STOPPED, queued = 0;
    alGetSourcei(musicSource_, AL_SOURCE_STATE, &st);
    alGetSourcei(musicSource_, AL_BUFFERS_QUEUED, &queued);
    if (st != AL_PLAYING) {
        if (queued > 0) {
            alSourcePlay(musicSource_);  // ran dry after a long frame: carry on
        } else {
            musicPlaying_ = false;  // the track is over
        }
    }
}

}  // namespace engine::backends::al
