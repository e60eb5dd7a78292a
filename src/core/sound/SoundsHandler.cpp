/*
 * Sends calls made by name, id or Sound to one of two channels, effects or music, which the single
 * handler owns. The channels do the playing, while this code picks their file types by platform
 * and loads and saves their volumes. Muting and pausing act on both channels together.
 */
#include "core/sound/SoundsHandler.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/UserDefaultsDataStorageManager.h"
#include "core/sound/CommonSounds.h"
#include "engine/files/FileSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace zx {
namespace {

constexpr char kSoundVolumeKey[] = "game_sound_volume_key";
constexpr char kMusicVolumeKey[] = "game_music_volume_key";
constexpr float kFullVolume = 1;
// At or below this volume, effects are not started at all. Music still is, so it can be heard as
// soon as the player turns it up.
constexpr float kInaudibleVolume = 0.01F;

struct sAudioFormat {
    SoundsHandler::Names effects;
    SoundsHandler::Names music;
};

const sAudioFormat& platformAudioFormat() {
    static const std::map<std::string, sAudioFormat> s_PlatformsAudioFormats{
        {"ios", {{".aiff"}, {".aiff"}}},
        {"android", {{".ogg"}, {".ogg"}}},
        {"windows_phone", {{".ogg"}, {".ogg"}}},
    };
    // at() throws for a platform that is not in the table, and the constructor needs this result,
    // so a new platform must get its entry here first.
    return s_PlatformsAudioFormats.at(CommonModuleUtils::getDevicePlatform());
}

} // namespace

// m_storage has to be declared ahead of the two channels, because storedVolume reads from it while
// they are being built.
SoundsHandler::SoundsHandler()
    : m_storage(std::make_shared<UserDefaultsDataStorageManager>()),
      m_effects(platformAudioFormat().effects, storedVolume(kSoundVolumeKey)),
      m_music(platformAudioFormat().music, storedVolume(kMusicVolumeKey)) {}

SoundsHandler* SoundsHandler::getInstance() {
    return &engine::immortal<SoundsHandler>();
}

void SoundsHandler::initialize() {
    // The path must be known before the preload, which looks each file up and skips those it
    // cannot find.
    engine::files().addSearchPath("ModuleSoundsResources");
    preloadSfxs({kCommonSounds.begin(), kCommonSounds.end()});
}

engine::SoundId SoundsHandler::playSfx(std::string_view name, bool loop) {
    return areEffectsAudible() ? effects().play(name, loop) : engine::kNoSound;
}

engine::SoundId SoundsHandler::playSfx(Sound* sound, bool loop) {
    return areEffectsAudible() ? effects()._playSound(sound, loop) : engine::kNoSound;
}

void SoundsHandler::stopAllSfxs(bool uncache) {
    // Stopping a sound removes it from the channel's list, so the loop runs over the copy that
    // liveSounds returns.
    for (Sound* sound : effects().liveSounds())
        sound->stop(uncache);
}

void SoundsHandler::stopAllMusics(bool uncache) {
    for (Sound* sound : music().liveSounds())
        sound->stop(uncache);
}

void SoundsHandler::stopAll() {
    stopAllMusics();
    stopAllSfxs();
}

void SoundsHandler::setSoundVolume(float volume) {
    effects().setVolume(volume);
    getInstance()->backupSettings();
}

void SoundsHandler::setMusicVolume(float volume) {
    music().setVolume(volume);
    getInstance()->backupSettings();
}

void SoundsHandler::mute() {
    effects().setMuted(true);
    music().setMuted(true);
}

void SoundsHandler::unmute() {
    effects().setMuted(false);
    music().setMuted(false);
}

// Pausing reaches only the sounds that are live now. The mute covers those that start during the
// pause, which then play at volume 0.
void SoundsHandler::pauseAll(int level) {
    mute();
    for (const SoundChannel* channel : {&effects(), &music()}) {
        for (Sound* sound : channel->liveSounds())
            sound->pause(level);
    }
}

void SoundsHandler::resumeAll(int level) {
    unmute();
    for (const SoundChannel* channel : {&effects(), &music()}) {
        // Each sound decides for itself: one that was paused at kVideoPauseLevel ignores a resume
        // at kAppPauseLevel.
        for (Sound* sound : channel->liveSounds())
            sound->resume(level);
    }
}

void SoundsHandler::preloadSfxs(const Names& names, const PreloadCallback& onLoaded) {
    effects().preload(names, onLoaded);
}

void SoundsHandler::preloadMusics(const Names& names, const PreloadCallback& onLoaded) {
    music().preload(names, onLoaded);
}

void SoundsHandler::stop(Sound* sound, bool uncache) {
    // Null is what a channel's find gives for a sound that is not live.
    if (sound)
        sound->stop(uncache);
}

bool SoundsHandler::areEffectsAudible() {
    return getSoundVolume() > kInaudibleVolume;
}

// from_chars leaves `volume` untouched when the text is no number or is out of range, so full
// volume is the fallback. "0.5" gives 0.5, "3" is cut to 1 and "-2" to 0. "nan" does parse, and
// clamp would let it through, hence the isfinite test.
float SoundsHandler::storedVolume(const std::string& key) const {
    const std::string text = m_storage->getStringForKey(key, "");
    float volume = kFullVolume;
    std::from_chars(text.data(), text.data() + text.size(), volume);
    return std::isfinite(volume) ? std::clamp(volume, 0.0F, kFullVolume) : kFullVolume;
}

// Saves the channels' own volumes, which muting does not change, so a mute is never stored as
// silence.
void SoundsHandler::backupSettings() const {
    m_storage->saveStringForKey(kSoundVolumeKey, CommonModuleUtils::getStringFromfloat(m_effects.volume()));
    m_storage->saveStringForKey(kMusicVolumeKey, CommonModuleUtils::getStringFromfloat(m_music.volume()));
}

} // namespace zx
