/*
 * Starts, times and stops sounds on the game's thread, while the device's thread decodes and mixes
 * them. play() wraps a cached clip in a Voice shared with the mixer and files it under a new id,
 * through which volume, pause and stop reach the voice's atomics. advance() has to run regularly:
 * it counts down game time, answers preloads and runs finish callbacks. When the mixer goes,
 * sounds pass from the device's end signal to that countdown.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OggClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/files/FileSystem.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

float toGain(float volume) {
    // NaN fails the comparison and becomes 0, as does a negative volume; 1.5 becomes 1.
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

} // namespace

struct Audio::Playing {
    // The mixer may still hold the voice, so this only raises the flag; the device's thread then
    // fades the voice out and drops it.
    ~Playing() { voice->ended = true; }

    // What is heard ends when the device has played it; the rest, on game time.
    bool isOver() const { return !voice->paused && (isHeard ? voice->ended.load() : secondsLeft <= 0); }

    std::shared_ptr<Voice> voice;
    bool isHeard = false;
    double secondsLeft = 0;
    std::function<void()> onFinished;
};

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!m_mixer)
        m_mixer = std::make_unique<Mixer>();
    // A mixer that failed to open is dropped, so a non-null m_mixer means an open device, and a
    // later call tries again.
    if (!m_mixer->isOpen())
        m_mixer.reset();
    return m_mixer != nullptr;
}

void Audio::closeDevice() {
    // With the mixer gone nothing would set `ended` at a sound's end, so heard sounds switch to
    // secondsLeft, which advance() has been lowering while they played.
    m_mixer.reset();
    for (const auto& [id, playing] : m_playing)
        playing->isHeard = false;
}

void Audio::setSuspended(bool suspended) {
    if (m_mixer)
        m_mixer->setSuspended(suspended);
}

std::shared_ptr<const OggClip> Audio::clip(std::string_view file) {
    const std::string path = files().resolve(file);
    const auto [entry, isNew] = m_clips.try_emplace(path.empty() ? std::string(file) : path);
    if (!isNew)
        return entry->second;
    if (auto parsed = OggClip::load(path))
        entry->second = std::make_shared<const OggClip>(std::move(*parsed));
    else
        log::error("{}: {}", log::excerpt(file),
                   path.empty() ? "no such sound" : "not a whole Ogg Vorbis file within the bounds of a sound");
    return entry->second;
}

Audio::Playing* Audio::find(SoundId id) const {
    const auto found = m_playing.find(id);
    return found == m_playing.end() ? nullptr : found->second.get();
}

SoundId Audio::play(std::string_view file, bool loop, float volume) {
    const auto sound = clip(file);
    if (!sound)
        return kNoSound;
    auto playing = std::make_unique<Playing>();
    playing->voice = std::make_shared<Voice>(sound, loop, toGain(volume));
    // Infinity stays infinite whatever advance() subtracts, so an unheard loop never runs out.
    playing->secondsLeft = loop ? std::numeric_limits<double>::infinity() : sound->seconds;
    playing->isHeard = m_mixer != nullptr;
    if (m_mixer)
        m_mixer->add(playing->voice);
    m_playing.emplace(m_nextId, std::move(playing));
    return m_nextId++;
}

void Audio::setFinishCallback(SoundId id, std::function<void()> onFinished) {
    if (Playing* playing = find(id))
        playing->onFinished = std::move(onFinished);
}

void Audio::setVolume(SoundId id, float volume) {
    if (const Playing* playing = find(id))
        playing->voice->volume = toGain(volume);
}

void Audio::pause(SoundId id) {
    if (const Playing* playing = find(id))
        playing->voice->paused = true;
}

void Audio::resume(SoundId id) {
    if (const Playing* playing = find(id))
        playing->voice->paused = false;
}

// Sounds leave the map before they are destroyed, because what their callbacks hold may stop other sounds.
void Audio::stop(SoundId id) {
    const auto stopped = m_playing.extract(id);
}

void Audio::stopAll() {
    const auto stopped = std::exchange(m_playing, {});
}

Audio::State Audio::state(SoundId id) const {
    const Playing* playing = find(id);
    if (!playing)
        return State::Stopped;
    return playing->voice->paused ? State::Paused : State::Playing;
}

void Audio::preload(std::string_view file, std::function<void(bool)> onDone) {
    const bool loaded = clip(file) != nullptr;
    if (onDone)
        m_preloadReplies.emplace_back([onDone = std::move(onDone), loaded] { onDone(loaded); });
}

void Audio::uncache(std::string_view file) {
    m_clips.erase(files().resolve(file));
}

void Audio::advance(double seconds) {
    // Ids are collected first because replies and callbacks may start or stop sounds, which would
    // upset a loop over the map. A sound that one of them starts is not in the list and can't end
    // in this step.
    std::vector<SoundId> over;
    for (const auto& [id, playing] : m_playing) {
        if (!playing->voice->paused)
            playing->secondsLeft -= seconds;
        if (playing->isOver())
            over.push_back(id);
    }
    // The list is emptied first, so a reply that preloads again is queued for the next call.
    for (const auto& reply : std::exchange(m_preloadReplies, {}))
        reply();
    for (const SoundId id : over) {
        // An earlier callback may have stopped this one.
        if (const auto ended = m_playing.extract(id))
            invokeOnce(ended.mapped()->onFinished);
    }
}

Audio& audio() {
    return immortal<Audio>();
}

} // namespace engine
