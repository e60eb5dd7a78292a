#pragma once

#include "core/sound/Sound.h"

#include <string_view>
#include <vector>

namespace zx {

// The live sounds of one kind, effects or music, with their volume and the file types that they come in.
class SoundChannel final : public ISoundDelegate {
public:
    using Names = std::vector<std::string>;
    using PreloadCallback = std::function<void(const std::string& file, bool loaded)>;

    SoundChannel(Names extensions, float volume) : m_extensions(std::move(extensions)), m_volume(volume) {}

    const Names& extensions() const { return m_extensions; }
    // The file of a short name; "" when there is none.
    std::string _getAudioFilename(std::string_view name) const;

    // A name without a file is logged, unless it is empty.
    engine::SoundId play(std::string_view name, bool loop);
    engine::SoundId _playSound(Sound* sound, bool loop);

    // Each is null unless the sound is live here.
    Sound* find(std::string_view name) const;
    Sound* find(engine::SoundId id) const;
    Sound* find(const Sound* sound) const;
    // A copy, since stopping a sound takes it off the list.
    std::vector<engine::Ref<Sound>> liveSounds() const { return m_live; }

    float volume() const { return m_volume; }
    // The live sounds follow, even while muted.
    void setVolume(float volume);
    void setMuted(bool muted);

    void preload(const Names& names, const PreloadCallback& onLoaded) const;
    // A file that is playing goes when it ends.
    void uncache(const Names& names) const;

    void onSoundFinished(Sound* sound) override;

private:
    template <class Predicate>
    Sound* findIf(Predicate matches) const;
    void applyVolume(float volume) const;

    Names m_extensions;
    std::vector<engine::Ref<Sound>> m_live;
    float m_volume;
    bool m_muted = false;
};

} // namespace zx
