#pragma once

#include "core/sound/Sound.h"
#include "engine/base/Timers.h"
#include "slotengine/level/assets/LevelAssetsData.h"

namespace zx {

// The playlist that plays while the reels turn. It lingers a while after they stop, and then pauses or ends its track.
class ReelSpinMusic final : public Sound {
public:
    // Whether the next spin takes a paused track up again, or starts the next.
    enum class eContinuation { Continue, Restart };
    enum class eSequence { InOrder, Random };

    // What the data leaves out stays as it is, but for the tracks.
    void setData(const SoundsBank::SpinMusicData& data);
    // Without a single playable one, it takes the default track.
    void addTracks(const std::vector<std::string>& names);
    void clear();

    // Music that is playing plays on.
    engine::SoundId play(float volume, bool loop) override;
    bool stop(bool uncache) override;
    void stopAfterDelay();

private:
    void addTrack(const std::string& name);
    engine::SoundId playNextTrack(float volume, bool loop);
    void selectNextTrack();
    void onPauseSelector();
    void _onStop() override;

    int m_residualMilliseconds = 2000;
    eContinuation m_continuation = eContinuation::Continue;
    eSequence m_sequence = eSequence::InOrder;
    std::vector<std::string> m_tracks;
    // The tracks not yet played in this pass through the list.
    std::vector<std::string> m_remaining;
    // Whether the end of a track is the end of the music.
    bool m_isStopping = false;
    engine::Timers m_timers;
};

} // namespace zx
