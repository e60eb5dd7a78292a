/*
 * Keeps the sounds of one kind that are playing or paused, and turns short names into files. A
 * sound joins m_live once it has started, and leaves through onSoundFinished, which the sound
 * calls as its delegate. The list holds references, so a playing sound stays alive without its
 * caller keeping it.
 */
#include "core/sound/SoundChannel.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

#include <algorithm>

namespace zx {

template <class Predicate>
Sound* SoundChannel::findIf(Predicate matches) const {
    const auto found = std::ranges::find_if(m_live, matches);
    return found == m_live.end() ? nullptr : found->get();
}

// With ".ogg" as the only extension, "reel-stop.ogg" is returned as it is, without a look at the
// disk. "reel-stop" and "reel-stop.wav" both become "reel-stop.ogg", provided that file exists.
// The extensions are tried in their order, and the first file found wins.
std::string SoundChannel::_getAudioFilename(std::string_view name) const {
    const std::string given = engine::fileExtension(name);
    if (std::ranges::count(m_extensions, given) > 0)
        return std::string(name);

    const std::string base(given.empty() ? name : name.substr(0, name.find(given)));
    for (const std::string& extension : m_extensions) {
        if (engine::files().exists(base + extension))
            return base + extension;
    }
    return {};
}

engine::SoundId SoundChannel::play(std::string_view name, bool loop) {
    std::string file = _getAudioFilename(name);
    if (file.empty() && !name.empty())
        engine::log::error("There is no sound \"{}\"", engine::log::excerpt(name));
    return _playSound(Sound::create(std::move(file)), loop);
}

engine::SoundId SoundChannel::_playSound(Sound* sound, bool loop) {
    // A sound that is already live is started afresh and must not be listed twice.
    if (find(sound))
        return sound->play(m_volume, loop);

    // The delegate has to be in place before play, or the end of the sound would not take it off
    // the list.
    sound->setDelegate(this);
    const engine::SoundId id = sound->play(m_muted ? 0 : m_volume, loop);
    if (id != engine::kNoSound)
        m_live.emplace_back(sound);
    return id;
}

Sound* SoundChannel::find(std::string_view name) const {
    const std::string file = _getAudioFilename(name);
    // Compares resolved files, so a name matches with or without its extension. If the file is
    // playing more than once, the sound that joined first is returned.
    return file.empty() ? nullptr : findIf([&](const Sound* live) { return live->file() == file; });
}

Sound* SoundChannel::find(engine::SoundId id) const {
    return id == engine::kNoSound ? nullptr : findIf([id](const Sound* live) { return live->audioId() == id; });
}

Sound* SoundChannel::find(const Sound* sound) const {
    return findIf([sound](const Sound* live) { return live == sound; });
}

void SoundChannel::setVolume(float volume) {
    m_volume = volume;
    applyVolume(volume);
}

// Leaves m_volume alone: at a volume of 0.6, muting takes the live sounds to 0 and unmuting brings
// them back to 0.6.
void SoundChannel::setMuted(bool muted) {
    m_muted = muted;
    applyVolume(muted ? 0 : m_volume);
}

void SoundChannel::preload(const Names& names, const PreloadCallback& onLoaded) const {
    for (const std::string& name : names) {
        if (const std::string file = _getAudioFilename(name); !file.empty())
            engine::audio().preload(file,
                                    [file, onLoaded](bool loaded) { engine::invokeCopy(onLoaded, file, loaded); });
    }
}

void SoundChannel::uncache(const Names& names) const {
    for (const std::string& name : names) {
        // A live sound still needs its file, so it is only marked here, and Sound::end drops the
        // file later.
        if (Sound* live = find(name))
            live->setUncacheWhenFinished(true);
        else if (const std::string file = _getAudioFilename(name); !file.empty())
            engine::audio().uncache(file);
    }
}

void SoundChannel::onSoundFinished(Sound* sound) {
    // Its stop callback may have started it again.
    if (sound->state() != Sound::State::Playing)
        std::erase_if(m_live, [sound](const Sound* live) { return live == sound; });
}

void SoundChannel::applyVolume(float volume) const {
    for (Sound* sound : m_live)
        sound->setVolume(volume);
}

} // namespace zx
