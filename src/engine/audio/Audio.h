#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mixer;
struct OggClip;

// Names one playing of a sound. Ids are never reused, and kNoSound or a stale one is harmless.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;

// Plays Ogg files found on the search paths. With no device nothing is heard, but sounds still end on time.
class Audio {
public:
    enum class State { Stopped, Playing, Paused };

    Audio();
    ~Audio();

    // False, with one logged line, when there is no sound card.
    bool openDevice();
    void closeDevice();
    // Silences the device and keeps every sound's place, for as long as the game is in the background.
    void setSuspended(bool suspended);

    // kNoSound, with a logged error, when the file is missing or broken.
    SoundId play(std::string_view file, bool loop = false, float volume = 1);
    // Called on the main thread, at a natural end only.
    void setFinishCallback(SoundId id, std::function<void()> onFinished);
    void setVolume(SoundId id, float volume);
    void pause(SoundId id);
    void resume(SoundId id);
    void stop(SoundId id);
    void stopAll();
    State state(SoundId id) const;

    // Calls back on a later step.
    void preload(std::string_view file, std::function<void(bool loaded)> onDone = {});
    void uncache(std::string_view file);

    // Ends the sounds whose time is up. The stage calls it every step.
    void advance(double seconds);

private:
    struct Playing;

    std::shared_ptr<const OggClip> clip(std::string_view file);
    Playing* find(SoundId id) const;

    std::unique_ptr<Mixer> m_mixer;
    // By resolved path; a broken file is kept as null, so that it is reported once.
    std::map<std::string, std::shared_ptr<const OggClip>> m_clips;
    std::map<SoundId, std::unique_ptr<Playing>> m_playing;
    std::vector<std::function<void()>> m_preloadReplies;
    SoundId m_nextId = 0;
};

Audio& audio();

} // namespace engine
