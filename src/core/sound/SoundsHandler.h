#pragma once

#include "core/common/IDataStorageManager.h"
#include "core/sound/SoundChannel.h"

#include <memory>

namespace zx {

// Plays effects and music by short name ("btn-click"), and remembers the player's two volumes.
class SoundsHandler {
public:
    using Names = SoundChannel::Names;
    using PreloadCallback = SoundChannel::PreloadCallback;

    SoundsHandler();
    static SoundsHandler* getInstance();
    // Puts the shared sounds on the search paths and starts loading them.
    static void initialize();

    // Playing. Each gives kNoSound when nothing plays; effects do not play at all while they are turned down.
    static engine::SoundId playSfx(std::string_view name, bool loop = false);
    static engine::SoundId playSfx(Sound* sound, bool loop = false);
    static engine::SoundId playMusic(std::string_view name, bool loop) { return music().play(name, loop); }
    static engine::SoundId playMusic(Sound* sound, bool loop) { return music()._playSound(sound, loop); }
    static void playButtonClickSfx() { playSfx("btn-click"); }

    // Stopping, by name, by id or by Sound. One that is not playing is left alone.
    static void stopSfx(const auto& which, bool uncache = false) { stop(effects().find(which), uncache); }
    static void stopMusic(const auto& which, bool uncache = false) { stop(music().find(which), uncache); }
    static void stopAllSfxs(bool uncache = false);
    static void stopAllMusics(bool uncache = false);
    static void stopAll();

    // Volumes, from 0 to 1
    static float getSoundVolume() { return effects().volume(); }
    static float getMusicVolume() { return music().volume(); }
    static void setSoundVolume(float volume);
    static void setMusicVolume(float volume);
    static void mute();
    static void unmute();
    // These mute and unmute too. The level is kAppPauseLevel or kVideoPauseLevel.
    static void pauseAll(int level);
    static void resumeAll(int level);

    // Files. Names that have none are skipped.
    static void preloadSfxs(const Names& names, const PreloadCallback& onLoaded = {});
    static void preloadMusics(const Names& names, const PreloadCallback& onLoaded = {});
    static void uncacheSfxs(const Names& names) { effects().uncache(names); }
    static void uncacheMusics(const Names& names) { music().uncache(names); }
    static std::string getSfxFilename(std::string_view name) { return effects()._getAudioFilename(name); }
    static std::string getMusicFilename(std::string_view name) { return music()._getAudioFilename(name); }
    static const Names& getSfxAudioFormats() { return effects().extensions(); }
    static const Names& getMusicAudioFormats() { return music().extensions(); }

    static SoundChannel& effects() { return getInstance()->m_effects; }
    static SoundChannel& music() { return getInstance()->m_music; }

private:
    static void stop(Sound* sound, bool uncache);
    static bool areEffectsAudible();
    float storedVolume(const std::string& key) const;
    void backupSettings() const;

    std::shared_ptr<IDataStorageManager> m_storage;
    SoundChannel m_effects;
    SoundChannel m_music;
};

} // namespace zx
