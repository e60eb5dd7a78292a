/*
 * Plays one file through the engine's audio player and keeps a matching state. play obtains the
 * audio id without which stop, pause and resume do nothing and return false. A natural finish and
 * a call to stop both pass through end, which tells the stop callback and then the delegate.
 */
#include "core/sound/Sound.h"

#include <algorithm>

namespace zx {

using engine::audio;
using engine::kNoSound;

Sound* Sound::create(std::string file, ISoundDelegate* delegate) {
    return engine::create<Sound>(std::move(file), delegate);
}

engine::SoundId Sound::play(float volume, bool loop) {
    m_volume = volume;
    m_loop = loop;
    audio().stop(m_audioId);
    m_audioId = m_file.empty() ? kNoSound : audio().play(m_file, loop, volume);
    if (m_audioId != kNoSound) {
        // The player may report the finish after this object has gone, so the callback is tied to
        // its lifetime.
        audio().setFinishCallback(m_audioId, engine::whileAlive(this, [this] { end(m_uncacheWhenFinished); }));
        _onStart();
    }
    return m_audioId;
}

bool Sound::stop(bool uncache) {
    if (m_audioId == kNoSound)
        return false;
    audio().stop(m_audioId);
    end(uncache);
    return true;
}

bool Sound::pause(int level) {
    if (m_audioId == kNoSound)
        return false;
    audio().pause(m_audioId);
    if (audio().state(m_audioId) == State::Paused)
        _onPause();
    // The highest level wins: after pauses at 1 and then 0, the level stays 1, so resume(0) is
    // refused and resume(1) plays on.
    m_pauseLevel = std::max(m_pauseLevel, level);
    return true;
}

bool Sound::resume(int level) {
    if (m_audioId == kNoSound || level < m_pauseLevel)
        return false;
    audio().resume(m_audioId);
    m_pauseLevel = kAppPauseLevel;
    if (audio().state(m_audioId) == State::Playing)
        _onResume();
    return true;
}

void Sound::setVolume(float volume) {
    m_volume = volume;
    audio().setVolume(m_audioId, volume);
}

void Sound::_onStart() {
    m_state = State::Playing;
    if (m_delegate)
        m_delegate->onSoundStarted(this);
}

void Sound::_onStop() {
    markStopped();
    if (m_delegate)
        m_delegate->onSoundFinished(this);
}

void Sound::_onPause() {
    m_state = State::Paused;
    if (m_delegate)
        m_delegate->onSoundPaused(this);
}

void Sound::_onResume() {
    m_state = State::Playing;
    if (m_delegate)
        m_delegate->onSoundResumed(this);
}

void Sound::markStopped() {
    m_state = State::Stopped;
    m_pauseLevel = kAppPauseLevel;
    engine::invokeCopy(m_onStop, this);
}

void Sound::end(bool uncache) {
    // Cleared before _onStop, because the stop callback may call play again, and clearing the id
    // afterwards would lose the new one.
    m_audioId = kNoSound;
    m_pauseLevel = kAppPauseLevel;
    if (uncache)
        audio().uncache(m_file);
    _onStop();
}

} // namespace zx
