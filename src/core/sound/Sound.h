#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Object.h"

#include <functional>
#include <string>

namespace zx {

class Sound;

// Hears what happens to a Sound.
class ISoundDelegate {
public:
    virtual ~ISoundDelegate() = default;

    virtual void onSoundStarted(Sound* /*sound*/) {}
    // At its natural end, and when it is stopped.
    virtual void onSoundFinished(Sound* /*sound*/) {}
    virtual void onSoundPaused(Sound* /*sound*/) {}
    virtual void onSoundResumed(Sound* /*sound*/) {}
};

// A pause is lifted only by a resume of the same level or a higher one, so a video outlasts a return to the app.
inline constexpr int kAppPauseLevel = 0;
inline constexpr int kVideoPauseLevel = 1;

// One sound file and the state of its playing. Play it through SoundsHandler, which knows the volumes.
class Sound : public engine::Object {
public:
    using State = engine::Audio::State;
    using Callback = std::function<void(Sound*)>;

    explicit Sound(std::string file = {}, ISoundDelegate* delegate = nullptr)
        : m_file(std::move(file)), m_delegate(delegate) {}
    static Sound* create(std::string file, ISoundDelegate* delegate = nullptr);

    // From the start, in place of any earlier playing. kNoSound when it cannot be played.
    virtual engine::SoundId play(float volume, bool loop);
    // Each is false when there was nothing to do.
    virtual bool stop(bool uncache);
    virtual bool pause(int level);
    virtual bool resume(int level);

    const std::string& file() const { return m_file; }
    engine::SoundId audioId() const { return m_audioId; }
    State state() const { return m_state; }
    bool isLooping() const { return m_loop; }
    float volume() const { return m_volume; }
    void setVolume(float volume);
    void setUncacheWhenFinished(bool uncache) { m_uncacheWhenFinished = uncache; }

    // The stop callback is told first, then the delegate.
    void setDelegate(ISoundDelegate* delegate) { m_delegate = delegate; }
    void setStopCallback(Callback callback) { m_onStop = std::move(callback); }

protected:
    virtual void _onStart();
    virtual void _onStop();
    virtual void _onPause();
    virtual void _onResume();

    void setFile(std::string file) { m_file = std::move(file); }
    // What _onStop does short of telling the delegate, for a playlist that stays live between its tracks.
    void markStopped();

private:
    void end(bool uncache);

    std::string m_file;
    ISoundDelegate* m_delegate;
    engine::SoundId m_audioId = engine::kNoSound;
    State m_state = State::Stopped;
    float m_volume = 1;
    int m_pauseLevel = kAppPauseLevel;
    bool m_loop = false;
    bool m_uncacheWhenFinished = false;

    Callback m_onStop;
};

} // namespace zx
