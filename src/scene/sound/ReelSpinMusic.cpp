/*
 * Plays a list of tracks one after another and refills the pass when it runs out. A track that
 * ends by itself reaches _onStop, which starts the next one unless m_isStopping is set, as stop
 * and stopAfterDelay do. A new play clears that flag and the waiting timer, so music that still
 * lingers from the last spin carries on unbroken.
 */
#include "scene/sound/ReelSpinMusic.h"

#include "core/common/CommonModuleUtils.h"
#include "core/sound/SoundsHandler.h"
#include "engine/base/Clock.h"

namespace zx {
namespace {

constexpr std::string_view kPauseTimer = "pause";
constexpr const char* kDefaultTrack = "reelspin2";

} // namespace

void ReelSpinMusic::setData(const SoundsBank::SpinMusicData& data) {
    const std::string sequence = CommonModuleUtils::toLower(data.sequence);
    if (sequence == "in_order" || sequence == "random")
        m_sequence = sequence == "random" ? eSequence::Random : eSequence::InOrder;
    const std::string continuation = CommonModuleUtils::toLower(data.continuation);
    if (continuation == "continue" || continuation == "restart")
        m_continuation = continuation == "restart" ? eContinuation::Restart : eContinuation::Continue;
    if (data.residual != -1)
        m_residualMilliseconds = data.residual;
    // The old list must go first, since addTracks brings in the default track only when m_tracks
    // is empty. This also stops the music.
    clear();
    addTracks(data.tracks);
}

void ReelSpinMusic::addTrack(const std::string& name) {
    if (std::string file = SoundsHandler::getMusicFilename(name); !file.empty())
        m_tracks.push_back(std::move(file));
}

void ReelSpinMusic::addTracks(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        addTrack(name);
    if (m_tracks.empty())
        addTrack(kDefaultTrack);
}

void ReelSpinMusic::clear() {
    stop(false);
    m_timers.cancelAll();
    m_tracks.clear();
    m_remaining.clear();
}

engine::SoundId ReelSpinMusic::play(float volume, bool loop) {
    m_timers.cancel(kPauseTimer);
    m_isStopping = false;
    if (state() == State::Paused && m_continuation == eContinuation::Continue) {
        setVolume(volume);
        resume(kVideoPauseLevel);
    }
    return state() == State::Playing ? audioId() : playNextTrack(volume, loop);
}

engine::SoundId ReelSpinMusic::playNextTrack(float volume, bool loop) {
    selectNextTrack();
    return Sound::play(volume, loop);
}

void ReelSpinMusic::selectNextTrack() {
    if (m_remaining.empty())
        m_remaining = m_tracks;
    if (m_remaining.empty())
        return setFile({});
    // With A, B and C left and a random draw of 1, B plays and A and C remain, so no entry comes
    // twice in one pass.
    const int last = static_cast<int>(m_remaining.size()) - 1;
    const auto next = m_remaining.begin() + (m_sequence == eSequence::Random ? engine::randomInt(0, last) : 0);
    setFile(*next);
    m_remaining.erase(next);
}

bool ReelSpinMusic::stop(bool uncache) {
    // Set before the base class stops the track, so that _onStop does not take it for a natural
    // end and start the next.
    m_isStopping = true;
    return Sound::stop(uncache);
}

void ReelSpinMusic::stopAfterDelay() {
    constexpr double kSecondsPerMillisecond = 0.001;
    // A residual of 1500 gives a timer of 1.5 seconds, and 0 ends the music at once. While the
    // flag is set, another call starts no second timer.
    if (m_residualMilliseconds < 1)
        onPauseSelector();
    else if (!std::exchange(m_isStopping, true))
        m_timers.once(kPauseTimer, m_residualMilliseconds * kSecondsPerMillisecond, [this] { onPauseSelector(); });
}

void ReelSpinMusic::onPauseSelector() {
    if (m_continuation == eContinuation::Restart)
        stop(false);
    else
        pause(kAppPauseLevel);
    // It is no longer among the live music, so a return to the app does not wake it.
    SoundsHandler::music().onSoundFinished(this);
}

void ReelSpinMusic::_onStop() {
    if (m_isStopping)
        return Sound::_onStop();
    markStopped();
    playNextTrack(volume(), isLooping());
}

} // namespace zx
